// The utilisation table of the tabular results mode.

#include <gtest/gtest.h>

#include <string>

#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_results.h"
#include "oli/verdict.h"
#include "stiffness_fixture.h"

namespace {

class Table : public StiffnessTest {
 protected:
  void Combinations(int count) {
    Load_Set_Alloc(&joint->loads, count, LOADS_AT_CUT_SYSTEM_AXES);
    Nchw_Alloc_Combination_Results(joint);
  }
  SideValues& Side(int k, int side = 0) { return joint->results[k].side[side]; }
  std::string Raw() {
    Oli_End_Text_Block(doc.f);
    return doc.Bytes();
  }
};

TEST_F(Table, OnlyTheWebPanelShowsTheNumberAndU) {
  Combinations(21);
  for (int k = 0; k < 21; ++k) Side(k).U = Side(k).U_wp = 0.5;
  Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
  std::string t = Raw();
  // One utilisation column (n = 1) is hidden; the geometry keeps n_U = 1:
  // a = 4.4, b = 4.6, c = 8 + 4.5, e1 = e2 = e3 = 16 + 4.5.
  EXPECT_NE(t.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 8 0 0 0 0 0 0 0 2\n4.4 4.6 4.4 4.6 12.5 20.5 20.5 20.5\n Lk     U    \n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("U╬\\wp╬r"), std::string::npos) << t;
  EXPECT_NE(t.find("U: Ausnutzung der Verbindung"), std::string::npos) << t;
}

TEST_F(Table, FewCombinationsWriteNoColumnRecord) {
  Combinations(2);
  Side(0).U = Side(0).U_m = 0.5;
  Side(1).U = Side(1).U_v = 0.4;
  Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
  std::string t = Raw();
  // Two columns: c = 16 + 4.5, e1 = e2 = 24 + 4.5, e3 = 24 + 4.5.
  EXPECT_NE(t.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 4.4 4.6 20.5 28.5 28.5 28.5\n"), std::string::npos) << t;
  EXPECT_NE(t.find("U╬\\m╬r: Ausnutzung aus Biegung"), std::string::npos) << t;
}

TEST_F(Table, EqualMaximaAreBothMarked) {
  Combinations(3);
  const double U[3] = {0.8, 0.5, 0.8};
  for (int k = 0; k < 3; ++k) Side(k).U = Side(k).U_m = U[k];
  Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
  std::string t = Raw();
  const std::string marked = std::string(Verdict_Color_Blue()) + "  0.800╬H*╬r";
  size_t first = t.find(marked);
  ASSERT_NE(first, std::string::npos) << t;
  EXPECT_NE(t.find(marked, first + 1), std::string::npos) << t;
  EXPECT_NE(t.find("╬H*╬r) maximale Ausnutzung"), std::string::npos) << t;
}

TEST_F(Table, MethodNotApplicableLine) {
  Combinations(2);
  Side(0).U = Side(0).U_m = 0.5;
  Side(1).components_mask = COMPONENTS_METHOD_NOT_APPLICABLE;
  Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
  std::string t = Raw();
  EXPECT_NE(t.find(std::string(" ") + Verdict_Color_Red() + "2     Verfahren nicht anwendbar" + Verdict_Color_Reset()),
            std::string::npos)
      << t;
}

TEST_F(Table, TwoSidedJointHasTwoTables) {
  m->sides = SIDES_BOTH;
  Combinations(1);
  Side(0).U = Side(0).U_m = 0.5;
  Side(0, 1).U = Side(0, 1).U_m = 0.6;
  Side(0).S_j_ini = Side(0).S_j = 1e20;
  Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
  std::string t = Raw();
  EXPECT_NE(t.find("Ausnutzung/Rotation je Anschlussseite (rechts)"), std::string::npos) << t;
  EXPECT_NE(t.find("Ausnutzung je Anschlussseite (links)"), std::string::npos) << t;
  EXPECT_NE(t.find("   ý       ý    "), std::string::npos) << t;
  EXPECT_EQ(t.find("╬H*╬r"), std::string::npos) << t;
}

TEST_F(Table, NoCombinationsIsBounded) {
  Combinations(1);
  joint->results_count = 0;
  Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
  EXPECT_NE(Raw().find("4.4 4.6 4.4 4.6 4.5 12.5 12.5 12.5"), std::string::npos);
  Nchw_Print_Utilisation_Table(nullptr, doc.f, nullptr);
  Nchw_Print_Utilisation_Table(joint, nullptr, nullptr);
}

}  // namespace
