// The table of the basic components walked row by row: every row's
// functions are there and work, the summary runs the components in the
// table's order, the masks of a row nest as the summary and the selection
// check need them, and what the summary, the lists and the check with
// partial forces take from the rows is what the printouts of real
// positions show.

#include "anschluss/gktable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "anschluss/gkname.h"
#include "anschluss/gkselect.h"
#include "anschluss/jointgroups.h"
#include "anschluss/jointsum.h"
#include "anschluss/nchw_results.h"
#include "component_fixture.h"
#include "joint/jointdata.h"

namespace {

struct SideCase {
  int kind;
  bool splice;
  unsigned bit;
};
const SideCase kSides[] = {{SIDE_WELDED, false, GK_ON_WELDED},
                           {SIDE_WELDED, true, GK_ON_WELDED_SPLICE},
                           {SIDE_END_PLATE, false, GK_ON_END_PLATE},
                           {SIDE_END_PLATE, true, GK_ON_END_PLATE_SPLICE},
                           {SIDE_FLANGE_ANGLE, false, GK_ON_FLANGE_ANGLE}};

std::vector<const GkComponent*> Rows() {
  size_t count = 0;
  const GkComponent* table = Gk_Components(&count);
  std::vector<const GkComponent*> rows;
  for (size_t i = 0; i < count; ++i) rows.push_back(&table[i]);
  return rows;
}

std::string Saved(const GkRecordOps& ops, const void* record) {
  FILE* f = std::tmpfile();
  if (!f) return {};
  EXPECT_EQ(ops.save(f, record), 0);
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text;
}

// Numbers ascend without gaps in the rows, every row has its names, its
// driver section and the record operations; numbers without a row find none.
TEST(ComponentTable, RowsByNumberWithTheirFunctions) {
  int last = 0;
  for (const GkComponent* row : Rows()) {
    SCOPED_TRACE(row->n);
    EXPECT_GT(row->n, last);
    last = row->n;
    EXPECT_EQ(Gk_Component(row->n), row);
    ASSERT_NE(row->short_name, nullptr);
    EXPECT_LT(std::strlen(row->long_name ? row->long_name : row->short_name), size_t(GK_COMPONENT_NAME_SIZE));
    EXPECT_NE(row->drive, nullptr);
    ASSERT_NE(row->ops, nullptr);
    const GkRecordOps& o = *row->ops;
    EXPECT_GT(o.size, 0u);
    for (const void* f : {(const void*)o.init, (const void*)o.prepare, (const void*)o.calc, (const void*)o.clear_results,
                          (const void*)o.refresh_factors, (const void*)o.defaults, (const void*)o.copy,
                          (const void*)o.save, (const void*)o.load})
      EXPECT_NE(f, nullptr);
  }
  EXPECT_EQ(Rows().size(), 15u);
  for (int n : {0, 13, 14, 16, 17, 18, 21}) EXPECT_EQ(Gk_Component(n), nullptr) << n;
}

// The text of a record read back from text.
std::string Loaded_And_Saved(const GkRecordOps& o, const std::string& text, void* record) {
  o.init(record);
  FILE* f = std::tmpfile();
  if (!f) return {};
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  EXPECT_EQ(o.load(f, record), 0);
  std::fclose(f);
  return Saved(o, record);
}

// Each record goes through its operations: made, given its defaults and
// partial factors, copied, saved and read back. A record read back saves
// what it read (a reader may derive values, as component 9's net width:
// then the second round gives the same text), and clearing its results
// leaves the input it was saved with.
TEST(ComponentTable, RecordOperationsOfEveryRow) {
  for (const GkComponent* row : Rows()) {
    SCOPED_TRACE(row->n);
    const GkRecordOps& o = *row->ops;
    std::vector<std::max_align_t> a(o.size / sizeof(std::max_align_t) + 1), b(a.size()), c(a.size()), d(a.size());
    o.init(a.data());
    o.defaults(a.data());
    o.refresh_factors(a.data());
    o.copy(a.data(), b.data());
    const std::string text = Saved(o, b.data());
    EXPECT_FALSE(text.empty());
    const std::string once = Loaded_And_Saved(o, text, c.data());
    if (row->n != 9) {
      EXPECT_EQ(once, text);
    }
    const std::string twice = Loaded_And_Saved(o, once, d.data());
    EXPECT_EQ(twice, once);
    o.clear_results(d.data());
    EXPECT_EQ(Saved(o, d.data()), once);
  }
}

// The run's places are 1, 2, … without gaps, and Gk_Run_Order lists them in
// that order; only the plate (9) is not run by the summary.
TEST(ComponentTable, RunOrderHasEveryPlaceOnce) {
  int order[32];
  const int count = Gk_Run_Order(order, 32);
  int expected = 0;
  for (const GkComponent* row : Rows())
    if (row->run_order > 0) ++expected;
  ASSERT_EQ(count, expected);
  for (int i = 0; i < count; ++i) EXPECT_EQ(Gk_Component(order[i])->run_order, i + 1) << order[i];
  EXPECT_EQ(Gk_Component(9)->run_order, 0);
  const int fixed[] = {1, 2, 4, 3, 5, 6, 7, 8, 10, 11, 12, 19, 20, 15};
  ASSERT_EQ(count, int(std::size(fixed)));
  for (int i = 0; i < count; ++i) EXPECT_EQ(order[i], fixed[i]);
  // Capacity bounds the list.
  EXPECT_EQ(Gk_Run_Order(order, 3), 3);
}

// The masks of a row nest: what the summary runs on a side, a selection can
// carry there and its list shows; the tension zone's components (dropped
// under compression alone) are the ones that govern in tension.
TEST(ComponentTable, TheSideMasksOfARowNest) {
  for (const SideCase& s : kSides) {
    EXPECT_EQ(Gk_Side_Bit(s.kind, s.splice), s.bit);
    for (const GkComponent* row : Rows()) {
      SCOPED_TRACE(std::to_string(row->n) + " side " + std::to_string(s.bit));
      const bool runs = Gk_Runs_On(row->n, s.kind, s.splice);
      EXPECT_EQ(runs, (row->sides & s.bit) != 0u);
      // A welded splice has nothing to choose: its check passes at once.
      if (runs && !(s.kind == SIDE_WELDED && s.splice)) {
        EXPECT_TRUE(row->selectable & s.bit);
      }
      if (row->selectable & s.bit) {
        EXPECT_TRUE(row->listed & s.bit);
      }
      if (runs) {
        EXPECT_GT(row->run_order, 0);
      }
    }
  }
  EXPECT_EQ(Gk_Side_Bit(99, false), 0u);
  EXPECT_TRUE(Gk_Runs_On(1, 99, false));
  EXPECT_FALSE(Gk_Runs_On(13, SIDE_END_PLATE, false));
  std::string tension;
  for (const GkComponent* row : Rows())
    if ((row->governs & GK_GOVERNS_TENSION) && row->run_order > 0) tension += " " + std::to_string(row->n);
  EXPECT_EQ(tension, " 3 4 5 6 8 10");
}

// The line "Mögliches Versagen durch Grundkomponente" of a side's moment
// resistance names, of the components that reduced it, those of its kind of
// side: a welded side its column, flange-weld and beam components, an end
// plate also the plate, the beam web, the bolts and the layer, a cleat the
// column and the cleat; the bolts in shear, bearing and the weld component
// never (they limit V_j,Rd or the whole joint, not the tension rows).
TEST(ComponentTable, TheFailureLineNamesPerKindOfSide) {
  const char* expected[] = {" 1 2 3 4 7 9 20", " 1 2 3 4 7 9 20", " 1 2 3 4 5 7 8 10 15 20",
                            " 1 2 3 4 5 7 8 10 15 20", " 1 2 3 4 6"};
  for (size_t i = 0; i < std::size(kSides); ++i) {
    std::string named;
    for (const GkComponent* row : Rows())
      if (row->failure_named & kSides[i].bit) named += " " + std::to_string(row->n);
    EXPECT_EQ(named, expected[i]) << kSides[i].bit;
  }
}

// What the rows give the assembly of a side's resistances (EN 1993-1-8
// 6.2.7.2) per kind of side: the compression at a flange in the order of
// the check with partial forces, the tension at a welded flange or a
// cleat's row, and the single rows of an end plate, whose components form
// the groups of rows in the order of the groups' table.
TEST(ComponentTable, TheAssemblyFactsPerKindOfSide) {
  const char* compression[] = {" 1 2 7 20", " 1 2 7 20", " 1 2 7 20 15", " 1 2 7 20 15", " 1 2"};
  const char* flange_tension[] = {" 3 4 9", " 9", "", "", " 3 4 6"};
  const char* row_tension[] = {" 3 4", "", " 3 4 5 8", " 5 8", " 3 4"};
  int order[32];
  const int places = Gk_Check_Order(order, 32);
  for (size_t i = 0; i < std::size(kSides); ++i) {
    const unsigned bit = kSides[i].bit;
    std::string c, f, t;
    for (int j = 0; j < places; ++j) {
      const GkAssemblyFacts* a = Gk_Component(order[j])->assembly;
      if (a && a->compression && (a->compression_on & bit)) c += " " + std::to_string(order[j]);
    }
    for (const GkComponent* row : Rows()) {
      const GkAssemblyFacts* a = row->assembly;
      if (a && a->flange_tension && (a->flange_tension_on & bit)) f += " " + std::to_string(row->n);
      if (a && a->row_tension && (row->sides & bit)) t += " " + std::to_string(row->n);
    }
    EXPECT_EQ(c, compression[i]) << bit;
    EXPECT_EQ(f, flange_tension[i]) << bit;
    EXPECT_EQ(t, row_tension[i]) << bit;
  }
  int layer = 0;
  for (const GkComponent* row : Rows()) {
    const bool tension = row->assembly && row->assembly->row_tension;
    EXPECT_EQ(Row_Group_Layer(row->n), tension ? layer : -1) << row->n;
    if (tension) {
      EXPECT_NE(row->assembly->tension_symbol, nullptr) << row->n;
      ++layer;
    }
  }
  EXPECT_EQ(layer, ROW_GROUP_LAYERS);
  // Each role the assembly asks for is one row's.
  const unsigned roles[] = {GK_ROLE_WEB_PANEL, GK_ROLE_BOLTS_IN_TENSION, GK_ROLE_BEAM_COMPRESSION,
                            GK_ROLE_HAUNCH_COMPRESSION, GK_ROLE_BOLTS_IN_SHEAR, GK_ROLE_BEARING,
                            GK_ROLE_SEPARATION_LAYER};
  const int owners[] = {1, 10, 7, 20, 11, 12, 15};
  for (size_t k = 0; k < std::size(roles); ++k) {
    int count = 0;
    for (const GkComponent* row : Rows()) count += (row->roles & roles[k]) != 0;
    EXPECT_EQ(count, 1) << roles[k];
    ASSERT_NE(Gk_Component_With_Role(roles[k]), nullptr);
    EXPECT_EQ(Gk_Component_With_Role(roles[k])->n, owners[k]);
  }
}

// The lists of real positions, as their printouts (the golden printouts)
// show them in the selection's line of a complete run: the files V005,
// run-corner1-endplate-strap, V001, V006 and V004 of detail 2.
class PrintedLists : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    joint.reset(new JointData{});
    results.reset(new CombinationResults{});
    joint->do_checks = 1;
    joint->check_column_web_panel = 1;
    joint->include_shear = 1;
    joint->calc_scope = CALC_SCOPE_COMPLETE;
  }
  std::unique_ptr<JointData> joint;
  std::unique_ptr<CombinationResults> results;
};

TEST_F(PrintedLists, SummaryAndListNameWhatRealPositionsPrint) {
  struct Case {
    const char* position;
    int kind, type, stiffeners, haunch;
    const char* line;
    std::vector<int> run;  // the summary's order: column flange before column web in tension
  } cases[] = {
      {"V005", SIDE_WELDED, JOINT_BEAM_COLUMN, 0, 0, "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 7\n",
       {1, 2, 4, 3, 7}},
      {"run-corner1-endplate-strap", SIDE_WELDED, JOINT_BEAM_COLUMN, 2, 0,
       "Geschweißter Trägeranschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 7\n", {1, 2, 3, 7}},
      {"V001", SIDE_END_PLATE, JOINT_BEAM_COLUMN, 0, 0,
       "Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n",
       {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
      {"V006", SIDE_END_PLATE, JOINT_BEAM_COLUMN, 0, 1,
       "Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 8, 10, 11, 12, 20\n",
       {1, 2, 4, 3, 5, 8, 10, 11, 12, 20}},
      {"V004", SIDE_END_PLATE, JOINT_BEAM_SPLICE, 0, 0,
       "Trägerstoß mit Stirnblech:╬r  ╬tGrundkomponenten: 5, 7, 8, 10, 11, 12\n", {5, 7, 8, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    joint->model.connection_type = c.type;
    joint->model.side[0].side_kind = c.kind;
    joint->model.column.stiffener_count = c.stiffeners;
    results->side[0].member.haunch = c.haunch;
    Oli_End_Text_Block(doc.f);
    const size_t mark = doc.Bytes().size();
    ASSERT_EQ(Joint_Check_Component_Selection(joint.get(), 0, results.get(), doc.f, 2), SELECTION_USABLE);
    Oli_End_Text_Block(doc.f);
    EXPECT_NE(doc.Bytes().find(c.line, mark), std::string::npos) << doc.Bytes().substr(mark);
    int list[32] = {};
    const int count = Joint_Summary_Components(joint.get(), 0, &results->side[0], list, 32);
    EXPECT_EQ(std::vector<int>(list, list + count), c.run);
  }
}

// The check with partial forces of the end plate of position V003 (its
// printout, detail 0 to 4) names the components in this order.
TEST(ComponentTable, TheCheckOrderOfARealPosition) {
  int order[32];
  const int count = Gk_Check_Order(order, 32);
  const std::vector<int> printed = {1, 2, 4, 3, 5, 7, 8, 10, 11, 12};
  std::vector<int> on_end_plate;
  for (int i = 0; i < count; ++i)
    if (Gk_Runs_On(order[i], SIDE_END_PLATE, false) && order[i] != 19 && order[i] != 20) on_end_plate.push_back(order[i]);
  EXPECT_EQ(on_end_plate, printed);
}

}  // namespace
