// The final result of the run: utilisation lines, the tolerance rule, the
// combinations the method does not apply to, the stiffness lines, the
// combination table and the equilibrium sums.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../joint/joint_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "anschluss/nchw_summary.h"
#include "joint/jointcheck.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

class FinalResult : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    Set_App(153);
  }
  // The working copy of a one-sided end-plate joint with count combinations,
  // checks performed, every option on that a warning note reports.
  JointData& Work(int count = 1) {
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = JOINT_BEAM_COLUMN;
    j->model.sides = SIDES_RIGHT;
    j->calc_scope = 0;
    j->equilibrium_check = 0;
    j->check_rotational_stiffness = 0;
    Load_Set_Alloc(&j->loads, count, LOADS_AT_CUT_SYSTEM_AXES);
    Copy_Joint_Data(j, &g_joint_work);
    g_joint_work.checks_performed = 1;
    g_joint_work.governing_combination = 1;
    return g_joint_work;
  }
  static std::string Summary(int mode = 1) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Print_Summary(f, mode);
      Oli_End_Text_Block(f);
    });
  }
  static std::string Positive() { return std::string("╬B") + Verdict_Proof_Ok_Text(); }
  static std::string Negative() { return std::string("╬B") + Verdict_Not_Assured_Text(); }
};

// The tolerance of the print control (5 %): 1.0499 passes with the
// tolerance remark, 1.05 fails, 1.0 passes plainly; a set proof-impossible
// flag fails also at 0.9.
TEST_F(FinalResult, VerdictAndTolerance) {
  struct Case {
    double u;
    int proof_failed;
    bool positive;
    bool tolerance_remark;
  };
  const Case cases[] = {
      {1.0499, 0, true, true}, {1.05, 0, false, false}, {1.0, 0, true, false}, {0.9, 1, false, false},
  };
  for (const Case& c : cases) {
    JointData& w = Work();
    w.print_control.tolerance = 5.0;
    w.governing_U = c.u;
    w.proof_failed = c.proof_failed;
    const std::string text = Summary();
    EXPECT_EQ(text.find(Positive()) != std::string::npos, c.positive) << c.u << "\n" << text;
    EXPECT_EQ(text.find(Negative()) != std::string::npos, !c.positive) << c.u;
    EXPECT_EQ(text.find("(5% Toleranz)") != std::string::npos, c.tolerance_remark) << c.u;
    char line[64];
    std::snprintf(line, sizeof line, "max U = %.3lf", c.u);
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
}

// A failed maximum is the calculation error and the negative verdict; mode 0
// writes the line without bold and no positive verdict.
TEST_F(FinalResult, CalculationErrorAndMinimalMode) {
  JointData& w = Work();
  w.governing_U = -1.0;
  std::string text = Summary();
  EXPECT_NE(text.find("der maximalen Ausnutzung"), std::string::npos) << text;
  EXPECT_NE(text.find(Negative()), std::string::npos);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);

  w.governing_U = 0.9;
  text = Summary(0);
  const size_t line = text.find("Maximale Ausnutzung");
  ASSERT_NE(line, std::string::npos) << text;
  EXPECT_EQ(text.find("╬HMaximale Ausnutzung"), std::string::npos);
  EXPECT_EQ(text.find(Positive()), std::string::npos);
  EXPECT_NE(Summary(1).find("╬HMaximale Ausnutzung:╬r ╬tmax U = 0.900"), std::string::npos);
}

// "Verfahren nicht anwendbar": the list with the not-ok mark, nine entries
// and ", ..." at most, and never the positive verdict, also when max U is
// at or below 0.001.
TEST_F(FinalResult, MethodNotApplicableList) {
  JointData& w = Work(12);
  w.governing_U = 0.5;
  w.results[0].side[1].components_mask = COMPONENTS_METHOD_NOT_APPLICABLE;
  std::string text = Summary();
  EXPECT_NE(text.find(std::string("Verfahren nicht anwendbar für╬r ╬tLk 1 ") + Verdict_Not_Ok_Mark()),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find(Positive()), std::string::npos);

  for (int i = 0; i < 12; ++i) w.results[i].side[0].components_mask = COMPONENTS_METHOD_NOT_APPLICABLE;
  w.governing_U = 0.0;
  text = Summary();
  EXPECT_NE(text.find("Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9, ... "), std::string::npos) << text;
  EXPECT_EQ(text.find("Lk 10"), std::string::npos);
  EXPECT_EQ(text.find(Positive()), std::string::npos);
}

// Stiffness lines: a rigid side, and a side with S_j, S_j,ini and φ_j
// (hand: 50e9 Nmm/rad = 50.0 MNm/rad; 0.001 rad = 0.057°); a smaller
// S_j,ini elsewhere by more than 0.1 MNm/rad adds its own line.
TEST_F(FinalResult, StiffnessLines) {
  JointData& w = Work();
  w.check_rotational_stiffness = 1;
  w.governing_U = 0.5;
  w.governing_S_j[0] = 2e19;
  std::string text = Summary();
  EXPECT_NE(text.find("Rotationssteifigkeit:╬r ╬tS╬\\j╬r = ý\n"), std::string::npos) << text;

  w.governing_S_j[0] = 50e9;
  w.governing_S_j_ini[0] = 80e9;
  w.governing_phi_j[0] = 0.001;
  w.governing_min_S_j_ini[0] = 90e9;
  text = Summary();
  EXPECT_NE(text.find("Minimale Rotationssteifigkeit:╬r ╬tmin S╬\\j╬r = 50.0 MNm/rad,  S╬\\j,ini╬r = 80.0 MNm/rad,  "
                      "┌╬\\j╬r = 0.057°\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Minimale Anfangsrotationssteifigkeit:╬r ╬tmin S╬\\j,ini╬r = 90.0 MNm/rad\n"), std::string::npos);
  w.governing_S_j[0] = -1.0;
  EXPECT_NE(Summary().find("der minimalen Rotationssteifigkeit"), std::string::npos);
}

// Two-sided joint, U_j 0.5, 0.6, 0.7: only the third row is blue and
// starred; with three equal values every row is.
TEST_F(FinalResult, CombinationTableMarksTheMaximum) {
  JointData& w = Work(3);
  w.model.sides = SIDES_BOTH;
  w.governing_U = 0.7;
  w.governing_combination = 3;
  const double u[] = {0.5, 0.6, 0.7};
  for (int i = 0; i < 3; ++i) w.results[i].U = u[i];
  std::string text = Summary();
  EXPECT_NE(text.find("╬HAusnutzung der Verbindung\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 1     0.500 "), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(Verdict_Color_Blue()) + "  0.700╬H*╬r"), std::string::npos) << text;
  size_t stars = 0;
  for (size_t p = text.find("╬H*╬r"); p != std::string::npos; p = text.find("╬H*╬r", p + 1)) ++stars;
  EXPECT_EQ(stars, 2u);  // the row and the legend
  for (int i = 0; i < 3; ++i) w.results[i].U = 0.7;
  text = Summary();
  stars = 0;
  for (size_t p = text.find("╬H*╬r"); p != std::string::npos; p = text.find("╬H*╬r", p + 1)) ++stars;
  EXPECT_EQ(stars, 4u);
}

// Equilibrium of the node forces. Hand: N_R = 1000 kN, e3 = 19 mm, no
// inclination, kind 0: ΣH = |−N_R| = 1000 kN, ΣV = 0, ΣM = |e3·(−N_R)| =
// 19 kNm. The statics kind 4 turns the signs of the beam's terms.
TEST_F(FinalResult, EquilibriumSums) {
  LoadCaseEntry e{};
  e.values[0] = 1e6;
  EquilibriumDistances d{0.0, 19.0, 0.0, 0.0, 0.0};
  double h = -1, v = -1, m = -1;
  Nchw_Equilibrium_Sums(&e, LOADS_AT_CUT_SYSTEM_AXES, 0.0, 0.0, d, &h, &v, &m);
  EXPECT_NEAR(h * 0.001, 1000.0, 1e-9);
  EXPECT_NEAR(v, 0.0, 1e-9);
  EXPECT_NEAR(m * 1e-6, 19.0, 1e-9);
  // 30° inclination, kind 2 ignores it: the same sums.
  Nchw_Equilibrium_Sums(&e, LOADS_AT_CUT_NORMAL, 30.0, 30.0, d, &h, &v, &m);
  EXPECT_NEAR(h * 0.001, 1000.0, 1e-9);
  EXPECT_NEAR(m * 1e-6, 19.0, 1e-9);
  // Kind 0 at 30°: ΣH = N_R·cos 30° = 866.03 kN, ΣV = N_R·sin 30° = 500 kN.
  Nchw_Equilibrium_Sums(&e, LOADS_AT_CUT_SYSTEM_AXES, 30.0, 0.0, d, &h, &v, &m);
  EXPECT_NEAR(h * 0.001, 866.025, 0.001);
  EXPECT_NEAR(v * 0.001, 500.0, 1e-6);
  // A balanced node: M_R = M_cb (kind 1, no distances) gives ΣM = 0.
  LoadCaseEntry b{};
  b.values[1] = 5e7;
  b.values[7] = 5e7;
  Nchw_Equilibrium_Sums(&b, LOADS_AT_AXES_INTERSECTION, 0.0, 0.0, d, &h, &v, &m);
  EXPECT_NEAR(m, 0.0, 1e-9);
  Nchw_Equilibrium_Sums(&b, LOADS_NO_VALUES, 0.0, 0.0, d, &h, &v, &m);
  EXPECT_EQ(h + v + m, 0.0);
}

// Nothing without a document; the pending method note is written once and
// cleared.
TEST_F(FinalResult, MethodValidityNote) {
  JointData& w = Work();
  w.governing_U = 0.5;
  g_method_validity_note_pending = 1;
  Nchw_Print_Summary(nullptr, 1);
  EXPECT_EQ(g_method_validity_note_pending, 1);
  EXPECT_NE(Summary().find("Die Gültigkeit des Verfahrens ist nicht gewährleistet !"), std::string::npos);
  EXPECT_EQ(g_method_validity_note_pending, 0);
  EXPECT_EQ(Summary().find("Die Gültigkeit des Verfahrens"), std::string::npos);
}

}  // namespace
