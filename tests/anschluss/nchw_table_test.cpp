// The utilisation table of the tabular results mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Each mark the table sets has its line in the legend: the underlined cell
// of the check that gives the row's U (only where the row shows checks
// beside U), the star of the maximum, the "!" of a U above 1 that is not the
// maximum (or of either side of a two-sided joint).
TEST_F(Table, LegendExplainsEveryMarkTheTableSets) {
  const std::string underline = "╬_unterstrichen╬r: maßgebender Nachweis der Zeile (gibt U)\n";
  const std::string over = "╬H!╬r) Ausnutzung über 1.0: Nachweis nicht erbracht\n";
  const struct {
    const char* what;
    int sides;
    std::vector<double> U;
    bool two_columns;
    bool underlined, over;
  } cases[] = {
      {"U alone", SIDES_RIGHT, {0.5, 0.4}, false, false, false},
      {"checks beside U", SIDES_RIGHT, {0.5, 0.4}, true, true, false},
      {"the maximum above 1 has its star", SIDES_RIGHT, {0.5, 1.2}, true, true, false},
      {"a further U above 1", SIDES_RIGHT, {1.3, 1.2}, true, true, true},
      {"two sides above 1", SIDES_BOTH, {1.2}, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m->sides = c.sides;
    Combinations(static_cast<int>(c.U.size()));
    for (size_t k = 0; k < c.U.size(); ++k) {
      for (int side = 0; side < 2; ++side) {
        SideValues& row = Side(static_cast<int>(k), side);
        row.U = row.U_m = c.U[k];
        if (c.two_columns) row.U_v = 0.1;
      }
    }
    const size_t from = Raw().size();
    Nchw_Print_Utilisation_Table(joint, doc.f, nullptr);
    const std::string t = Raw().substr(from);
    EXPECT_EQ(t.find(underline) != std::string::npos, c.underlined) << t;
    EXPECT_EQ(t.find(over) != std::string::npos, c.over) << t;
  }
}

}  // namespace
