// The component selection check of a side and its list.

#include "anschluss/gkselect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "component_fixture.h"

namespace {

constexpr int Bit(int n) { return 1 << (n - 1); }

class SelectionTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    joint.reset(new JointData{});
    results.reset(new CombinationResults{});
    joint->check_column_web_panel = 1;
    joint->include_shear = 1;
  }
  void Side(int kind, int connection_type) {
    joint->model.connection_type = connection_type;
    joint->model.side[0].side_kind = kind;
  }
  int Check(int detail) { return Joint_Check_Component_Selection(joint.get(), 0, results.get(), doc.f, detail); }
  std::unique_ptr<JointData> joint;
  std::unique_ptr<CombinationResults> results;
};

TEST_F(SelectionTest, SelectedComponentsThatCannotCarryTheConnection) {
  struct Case {
    const char* what;
    int kind, type, mask, stiffeners, haunch, both, turned;
    int expected;
  } cases[] = {
      // Component 4 of a welded side needs an unstiffened column flange.
      {"welded, only 4, stiffened column", SIDE_WELDED, JOINT_BEAM_COLUMN, Bit(4), 1, 0, 0, 0, 1},
      {"welded, only 4, unstiffened column", SIDE_WELDED, JOINT_BEAM_COLUMN, Bit(4), 0, 0, 0, 0, 0},
      {"welded splice, nothing selected", SIDE_WELDED, JOINT_BEAM_SPLICE, 0, 0, 0, 0, 0, 0},
      {"welded, only 9", SIDE_WELDED, JOINT_BEAM_COLUMN, Bit(9), 1, 0, 0, 0, 0},
      {"end-plate splice, only 15", SIDE_END_PLATE, JOINT_BEAM_SPLICE, Bit(15), 0, 0, 0, 0, 0},
      {"end-plate splice, only 4", SIDE_END_PLATE, JOINT_BEAM_SPLICE, Bit(4), 0, 0, 0, 0, 1},
      {"end plate, only 4", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(4), 0, 0, 0, 0, 0},
      {"end plate, only 15", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(15), 0, 0, 0, 0, 1},
      // 7 or 20 by the haunch.
      {"end plate, only 7, no haunch", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(7), 0, 0, 0, 0, 0},
      {"end plate, only 7, two-sided haunch", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(7), 0, 1, 1, 0, 1},
      {"end plate, only 20, two-sided haunch", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(20), 0, 1, 1, 0, 0},
      {"end plate, only 7, haunch, turned", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(7), 0, 1, 0, 1, 0},
      {"end plate, only 20, haunch, turned", SIDE_END_PLATE, JOINT_BEAM_COLUMN, Bit(20), 0, 1, 0, 1, 1},
      {"cleats, only 6", SIDE_FLANGE_ANGLE, JOINT_BEAM_COLUMN, Bit(6), 0, 0, 0, 0, 0},
      {"cleats, only 5", SIDE_FLANGE_ANGLE, JOINT_BEAM_COLUMN, Bit(5), 0, 0, 0, 0, 1},
      {"splice plates, nothing", SIDE_SPLICE_PLATES, JOINT_BEAM_SPLICE, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    joint->calc_scope = CALC_SCOPE_SELECTED;
    joint->component_mask = c.mask;
    joint->model.column.stiffener_count = c.stiffeners;
    Side(c.kind, c.type);
    results->side[0].member.haunch = c.haunch;
    results->side[0].member.haunch_both_sides = c.both;
    results->side[0].turned = c.turned;
    EXPECT_EQ(Joint_Check_Component_Selection(joint.get(), 0, results.get(), nullptr, 2), c.expected);
  }
}

TEST_F(SelectionTest, NotUsableWritesBothLines) {
  joint->calc_scope = CALC_SCOPE_SELECTED;
  joint->component_mask = Bit(4);
  joint->model.column.stiffener_count = 1;
  Side(SIDE_WELDED, JOINT_BEAM_COLUMN);
  EXPECT_EQ(Check(1), SELECTION_NOT_USABLE);
  EXPECT_TRUE(Printed_Has("╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n"));
  EXPECT_TRUE(Printed_Has("╬HDie Berechnung kann nicht durchgeführt werden "));
}

TEST_F(SelectionTest, CompleteCalculationListsOnlyWithDetailTwo) {
  Side(SIDE_END_PLATE, JOINT_BEAM_COLUMN);
  EXPECT_EQ(Check(1), SELECTION_USABLE);
  EXPECT_EQ(Printed(), "");
  EXPECT_EQ(Check(2), SELECTION_USABLE);
  EXPECT_TRUE(Printed_Has("Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"))
      << Printed();
}

TEST_F(SelectionTest, HaunchOnATurnedModelListsComponentSeven) {
  Side(SIDE_END_PLATE, JOINT_BEAM_COLUMN);
  joint->include_shear = 0;
  joint->check_column_web_panel = 0;
  results->side[0].member.haunch = 1;
  results->side[0].turned = 1;
  EXPECT_EQ(Check(2), SELECTION_USABLE);
  EXPECT_TRUE(Printed_Has("╬tGrundkomponenten: 2, 3, 4, 5, 7, 8, 10\n")) << Printed();
  results->side[0].turned = 0;
  // Component 19 too: inclined by the haunch, simplified welds, no line
  // cross-section check.
  joint->weld_method = 1;
  joint->check_welds = 0;
  EXPECT_EQ(Check(2), SELECTION_USABLE);
  EXPECT_TRUE(Printed_Has("╬tGrundkomponenten: 2, 3, 4, 5, 8, 10, 19, 20\n")) << Printed();
}

TEST_F(SelectionTest, ListsOfTheOtherKinds) {
  struct Case {
    int kind, type, stiffeners, layer;
    const char* line;
  } cases[] = {
      {SIDE_WELDED, JOINT_BEAM_SPLICE, 0, 0, "Geschweißter Trägerstoß:╬r  ╬t-\n"},
      {SIDE_WELDED, JOINT_BEAM_COLUMN, 0, 0, "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 7\n"},
      {SIDE_WELDED, JOINT_BEAM_COLUMN, 1, 0, "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 7\n"},
      {SIDE_FLANGE_ANGLE, JOINT_BEAM_COLUMN, 0, 0,
       "Anschluss mit Flanschwinkeln:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 6, 10, 11, 12\n"},
      {SIDE_END_PLATE, JOINT_BEAM_SPLICE, 0, 1, "Trägerstoß mit Stirnblech:╬r  ╬tGrundkomponenten: 5, 7, 8, 10, 11, 12, 15\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Side(c.kind, c.type);
    joint->model.column.stiffener_count = c.stiffeners;
    joint->model.side[0].separation_layer_mode = c.layer;
    ASSERT_EQ(Check(2), SELECTION_USABLE);
    EXPECT_TRUE(Printed_Has(c.line)) << Printed();
  }
}

TEST_F(SelectionTest, SelectedComponentsListTheOnesThatApply) {
  joint->calc_scope = CALC_SCOPE_SELECTED;
  joint->component_mask = Bit(1) | Bit(2) | Bit(4) | Bit(7) | Bit(9) | Bit(19) | Bit(20);
  joint->model.column.stiffener_count = 1;
  Side(SIDE_WELDED, JOINT_BEAM_COLUMN);
  ASSERT_EQ(Check(2), SELECTION_USABLE);
  EXPECT_TRUE(Printed_Has("Geschweißter Trägeranschluss:╬r  ╬tgewählte Grundkomponente(n):  1, 2, 7, 9\n"))
      << Printed();
  // Any other mode: the connection text alone.
  joint->calc_scope = CALC_SCOPE_NONE;
  const size_t before = Printed().size();
  ASSERT_EQ(Check(2), SELECTION_USABLE);
  EXPECT_EQ(Printed().substr(Printed().find("Geschweißter", before)), "Geschweißter Trägeranschluss:╬r  ");
}

}  // namespace
