// A component that exists only in the tests (probe_component.h: its row and
// its module) takes part in the summary, the lists of the selection and the
// check with partial forces once its row is registered, with no other
// change; taken away, nothing of it is left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anschluss/gkname.h"
#include "anschluss/gkselect.h"
#include "anschluss/jointsum.h"
#include "anschluss/nchw_checks.h"
#include "one_row_end_plate.h"
#include "probe_component.h"
#include "stiffness_fixture.h"

namespace {

class ProbeSummary : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Joint_Reset_Run_Flags();
    joint->do_checks = 1;
    joint->check_column_web_panel = 1;
    joint->include_shear = 1;
    joint->calc_scope = CALC_SCOPE_COMPLETE;
    joint->partial_factors.gamma_M0 = 1.0;
    joint->partial_factors.gamma_M2 = 1.25;
    const double pitches[] = {100.0};
    End_Plate_Side(2, pitches);
  }
  void TearDown() override {
    Joint_Reset_Run_Flags();
    StiffnessTest::TearDown();
  }
  std::vector<int> Listed() {
    int list[32] = {};
    const int count = Joint_Summary_Components(joint, 0, r, list, 32);
    return std::vector<int>(list, list + count);
  }
};

TEST_F(ProbeSummary, RunsListsAndNamesTheRegisteredComponent) {
  const std::vector<int> before = Listed();
  ASSERT_FALSE(before.empty());
  const int mask = joint->component_mask;
  {
    probe::Registered probe;
    ASSERT_TRUE(probe.ok);
    EXPECT_STREQ(Gk_Component_Name(probe::kNumber, 0), "Probe mit Zugbeanspruchung");
    // Last in the run, after the built-in ones.
    std::vector<int> with = before;
    with.push_back(probe::kNumber);
    EXPECT_EQ(Listed(), with);
    Joint_Summarise_Components(joint, 0, results, doc.f, 2, 0, 1, 0);
    const std::string text = Text();
    EXPECT_GE(probe::g_drives, 1);
    EXPECT_NE(text.find("Gk 22: Probe mit Zugbeanspruchung"), std::string::npos) << text;
    EXPECT_NE(text.find("Probe F╬\\Rd╬r = 250.0 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 22\n"), std::string::npos) << text;
    EXPECT_NE(r->components_mask & Gk_Bit(probe::kNumber), 0);
    // Chosen alone it carries the end plate and is listed as chosen.
    joint->calc_scope = CALC_SCOPE_SELECTED;
    joint->component_mask = Gk_Bit(probe::kNumber);
    EXPECT_EQ(Listed(), std::vector<int>{probe::kNumber});
    EXPECT_EQ(Joint_Check_Component_Selection(joint, 0, results, doc.f, 2), SELECTION_USABLE);
    EXPECT_NE(Text().find("╬tgewählte Grundkomponente(n):  22\n"), std::string::npos) << Text();
    // In tension: a bolted side in compression alone drops it.
    r->combined_rows = r->individual_rows = 0;
    r->flange_force_case = 1;
    EXPECT_TRUE(Listed().empty());
    // Not on another kind of side.
    r->flange_force_case = 0;
    r->combined_rows = r->individual_rows = 2;
    m->side[0].side_kind = SIDE_FLANGE_ANGLE;
    EXPECT_TRUE(Listed().empty());
    m->side[0].side_kind = SIDE_END_PLATE;
    joint->calc_scope = CALC_SCOPE_COMPLETE;
    joint->component_mask = mask;
  }
  EXPECT_EQ(Gk_Component(probe::kNumber), nullptr);
  EXPECT_EQ(Listed(), before);
}

// The row keeps the numbers that are no component's and the built-in rows.
TEST(ProbeRegistration, RefusesNumbersItCannotHold) {
  GkComponent row = probe::Row();
  for (int n : {0, 21, 32}) {
    row.n = n;
    EXPECT_EQ(Gk_Register_Component(row), 0) << n;
    EXPECT_EQ(Gk_Component(n), nullptr) << n;
  }
  // A built-in row stays when asked to be taken away.
  Gk_Unregister_Component(7);
  ASSERT_NE(Gk_Component(7), nullptr);
  EXPECT_STREQ(Gk_Component(7)->short_name, "Trägerflansch und -steg mit Druck");
}

// The check with partial forces of a one-sided end plate with only the
// probe computed: F_Ed 100 kN against F_Rd 250 kN, U = 100/250 = 0.400.
class ProbeCheck : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    joint.loaded_combinations = 1;
    joint.model.connection_type = JOINT_BEAM_COLUMN;
    joint.model.side[0].side_kind = SIDE_END_PLATE;
    joint.partial_forces_method = 1;
    joint.check_component_method = 1;  // the shear checks are the component method's
    g_check_heading_number = 1;
    One_Row_End_Plate(joint, comb.side[0]);
    comb.side[0].components_mask = Gk_Bit(probe::kNumber);
  }
  std::string Partial_Forces() {
    DocCapture out;
    joint.check_component_method = 0;
    Nchw_Run_Checks(&joint, 0, &comb, 0, nullptr, out.f, 1, 0);
    Oli_End_Text_Block(out.f);
    return out.Bytes();
  }
  JointData joint{};
  CombinationResults comb{};
};

TEST_F(ProbeCheck, TheCheckTakesItsResistanceForceAndLabel) {
  EXPECT_EQ(Partial_Forces().find("Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"), std::string::npos)
      << "without its row the check has nothing to check";
  probe::Registered probe;
  ASSERT_TRUE(probe.ok);
  const std::string text = Partial_Forces();
  const size_t heading = text.find("Zugkraft in den Schraubenreihen: ");
  const size_t line = text.find("Gk 22╬r: ╬tProbe:╬t");
  ASSERT_NE(heading, std::string::npos) << text;
  ASSERT_NE(line, std::string::npos) << text;
  EXPECT_LT(heading, line);
  EXPECT_NE(text.find("F╬\\Rd╬r = 250.0 kN,  F╬\\Ed╬r = 100.0 kN", line), std::string::npos) << text;
  // The result line stands one tab further, under the label.
  EXPECT_NE(text.find("╬t╬tF╬\\Ed╬r = 100.0 kN", line), std::string::npos) << text;
  EXPECT_NE(text.find("U = 0.400", line), std::string::npos) << text;
  EXPECT_DOUBLE_EQ(comb.side[0].U_Gk, 0.4);
}

}  // namespace
