// The component list of a side and its summary around the component driver
// and the joint resistance assembly.

#include "anschluss/jointsum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anschluss/gkcommon.h"
#include "anschluss/gkdriver.h"
#include "anschluss/gkselect.h"
#include "anschluss/gktable.h"
#include "anschluss/gkname.h"
#include "anschluss/jointresist.h"
#include "stiffness_fixture.h"

namespace {

class Summary : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Joint_Reset_Run_Flags();
    joint->do_checks = 1;
    joint->check_column_web_panel = 1;
    joint->calc_scope = CALC_SCOPE_COMPLETE;
    joint->partial_factors.gamma_M0 = 1.0;
    joint->partial_factors.gamma_M2 = 1.25;
  }
  void TearDown() override {
    Gk_Set_Calc_Hook(nullptr);
    Joint_Reset_Run_Flags();
    StiffnessTest::TearDown();
  }
  int Run(int detail = 2, int intermediate = 1) {
    return Joint_Summarise_Components(joint, 0, results, doc.f, detail, 0, intermediate, 0);
  }
};

TEST_F(Summary, ModeNoneReturnsAtOnce) {
  joint->calc_scope = CALC_SCOPE_NONE;
  r->components.beta = 0.8;
  EXPECT_EQ(Run(), SUMMARY_DONE);
  EXPECT_EQ(Text(), "");
  // The preliminary values are cleared all the same.
  EXPECT_EQ(r->components.beta, 0.0);
  EXPECT_EQ(g_components_listed, 0);
}

TEST_F(Summary, BoltedCompressionJointWithoutTensionRows) {
  const double pitches[] = {0.0};
  End_Plate_Side(1, pitches);
  r->combined_rows = r->individual_rows = 0;
  r->flange_force_case = 1;
  Run(1);
  EXPECT_EQ(g_component_tension_flag, 0);
  EXPECT_EQ(g_components_listed, 1);
  std::string t = Text();
  // End plate with column: 1, 2, 4, 3, 5, 7, 8, 10 less the tension components.
  EXPECT_NE(t.find("Normalkraftanschluss (Druck): 1, 2, 7\n"), std::string::npos) << t;
}

TEST_F(Summary, NothingToComputeIsANote) {
  joint->do_checks = 0;
  EXPECT_EQ(Run(2), SUMMARY_DONE);
  std::string t = Text();
  EXPECT_NE(t.find("Es werden keine Grundkomponenten berechnet"), std::string::npos) << t;
  EXPECT_EQ(t.find("Anschlusstragfähigkeit"), std::string::npos) << t;
}

// Records the components the driver is asked for.
std::string g_called;
void Record_Call(int n, int stage, void*) {
  if (stage == GK_HOOK_BEFORE_CALC) g_called += " " + std::to_string(n);
}

TEST_F(Summary, ListOrderOfAWeldedSide) {
  m->side[0].side_kind = SIDE_WELDED;
  m->column.stiffener_count = 1;  // no component 4 on a welded side
  g_called.clear();
  Gk_Set_Calc_Hook(Record_Call);
  Run(0, 0);
  // Each component may run its calculation more than once; the first calls
  // follow the list 1, 2, 3, 7.
  ASSERT_FALSE(g_called.empty());
  EXPECT_EQ(g_called.substr(0, 3), " 1 ") << g_called;
  EXPECT_EQ(g_called.find(" 4"), std::string::npos) << g_called;
  EXPECT_EQ(g_called.find(" 5"), std::string::npos) << g_called;
  EXPECT_EQ(g_component_tension_flag, 1);
}

std::vector<int> g_first_calls;
void Record_First_Call(int n, int stage, void*) {
  if (stage != GK_HOOK_BEFORE_CALC) return;
  for (int k : g_first_calls)
    if (k == n) return;
  g_first_calls.push_back(n);
}

// The list the summary computes, asked for beforehand without changing
// anything: the components the summary then starts, in that order, for an
// end plate and a welded side, and for the bolted side in compression alone
// without the tension zone's components.
TEST_F(Summary, ItsListAskedForBeforehand) {
  joint->include_shear = 1;
  const double pitches[] = {100.0};
  for (int kind : {SIDE_END_PLATE, SIDE_WELDED, -1}) {
    SCOPED_TRACE(kind);
    End_Plate_Side(2, pitches);
    if (kind == SIDE_WELDED) m->side[0].side_kind = kind;
    if (kind < 0) {
      r->combined_rows = r->individual_rows = 0;
      r->flange_force_case = 1;
    }
    const int mask = joint->component_mask, listed = g_components_listed, tension = g_component_tension_flag;
    int list[32] = {};
    const int count = Joint_Summary_Components(joint, 0, r, list, 32);
    EXPECT_EQ(joint->component_mask, mask);
    EXPECT_EQ(g_components_listed, listed);
    EXPECT_EQ(g_component_tension_flag, tension);
    ASSERT_GT(count, 0);
    g_first_calls.clear();
    Gk_Set_Calc_Hook(Record_First_Call);
    Run(0, 0);
    Gk_Set_Calc_Hook(nullptr);
    std::vector<int> started;
    for (int n : g_first_calls)
      if (n != 0) started.push_back(n);
    // Components without a calculation of their own start none.
    std::vector<int> asked;
    for (int n : std::vector<int>(list, list + count))
      for (int k : started)
        if (k == n) asked.push_back(n);
    EXPECT_EQ(asked, started);
  }
  EXPECT_EQ(Joint_Summary_Components(joint, 2, r, nullptr, 0), 0);
}

TEST_F(Summary, ResetClearsTheRunFlags) {
  g_components_listed = g_component_tension_flag = g_weld_governs = 1;
  Joint_Reset_Run_Flags();
  EXPECT_EQ(g_components_listed, 0);
  EXPECT_EQ(g_component_tension_flag, 0);
  EXPECT_EQ(g_weld_governs, 0);
}

TEST_F(Summary, BadSideIsIgnored) {
  EXPECT_EQ(Joint_Summarise_Components(joint, 2, results, nullptr, 1, 0, 0, 0), SUMMARY_DONE);
  EXPECT_EQ(Joint_Summarise_Components(nullptr, 0, results, nullptr, 1, 0, 0, 0), SUMMARY_DONE);
}

// The summary of an end-plate and of a welded side starts the components'
// calculations in the table's order, only components the table runs there,
// and the driver heads each one with the table's name.
TEST_F(Summary, RunsInTheTableOrderUnderTheTableNames) {
  joint->include_shear = 1;
  const double pitches[] = {100.0};
  for (int kind : {SIDE_END_PLATE, SIDE_WELDED}) {
    SCOPED_TRACE(kind);
    End_Plate_Side(2, pitches);
    m->side[0].side_kind = kind;
    g_first_calls.clear();
    Gk_Set_Calc_Hook(Record_First_Call);
    Oli_End_Text_Block(doc.f);
    const size_t mark = doc.Bytes().size();
    Run(1, 1);
    Oli_End_Text_Block(doc.f);
    const std::string text = doc.Bytes().substr(mark);
    ASSERT_GE(g_first_calls.size(), 3u);
    int last_place = 0;
    for (int n : g_first_calls) {
      const GkComponent* row = Gk_Component(n);
      ASSERT_NE(row, nullptr) << n;
      EXPECT_TRUE(Gk_Runs_On(n, kind, false)) << n;
      EXPECT_GT(row->run_order, last_place) << n;
      last_place = row->run_order;
      const std::string heading = "Gk " + std::to_string(n) + ": " + (row->long_name ? row->long_name : row->short_name);
      EXPECT_NE(text.find(heading), std::string::npos) << heading;
      EXPECT_EQ(std::string(Gk_Component_Name(n, 1)), row->short_name);
    }
  }
}

}  // namespace
