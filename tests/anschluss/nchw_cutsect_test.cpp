// The cross-section resistance at the cuts of the connection, on a flat bar
// 40 × 10 S235 with γ_M0 = 1.0 whose elastic utilisation under a moment M is
// by hand U = M/(W_el·f_y), W_el = 10·40²/6 = 2666.7 mm³ (EN 1993-1-1
// 6.2.1(5)): 0.5 kNm gives 0.798.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../members/csresist_fixture.h"
#include "anschluss/nchw_cutsect.h"
#include "anschluss/nchw_results.h"
#include "oli/olipara.h"

namespace {

constexpr double kWel = 10.0 * 40.0 * 40.0 / 6.0;  // mm³
constexpr double kFy = 235.0;

// The moment (Nmm) that gives the flat bar utilisation u.
double Moment_For(double u) { return u * kWel * kFy; }

class CutSections : public CsresistTest {
 protected:
  void SetUp() override {
    CsresistTest::SetUp();
    joint = JointData{};
    comb = CombinationResults{};
    joint.model.connection_type = JOINT_BEAM_COLUMN;
    joint.section_check_method = CSRESIST_ELASTIC;
    joint.check_members_too = 1;
    joint.checks_performed = 1;
    joint.partial_factors.gamma_M0 = 1.0;
    bar = Validated(Parametrised(PROFILE_FLAT, 40, 10, 0, 0, 0, 0, 1, 0));
    joint.model.column.profile = bar;
    comb.side[0].member.beam_profile = bar;
  }
  int Run(int mode = 1) {
    DocCapture doc;
    const int r = Nchw_Check_Cut_Sections(&joint, 0, &comb, doc.f, mode);
    Oli_End_Text_Block(doc.f);
    text = doc.Bytes();
    return r;
  }
  SideResults& sr() { return comb.side[0]; }
  JointData joint;
  CombinationResults comb;
  ProfileRecord bar;
  std::string text;
};

// A beam splice checks only the beam, under the heading without the label.
TEST_F(CutSections, BeamSpliceChecksTheBeamAlone) {
  joint.model.connection_type = JOINT_BEAM_SPLICE;
  sr().M_d = -0.5e6;
  sr().M_c = Moment_For(0.5);  // a splice has no column
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(text.find("Querschnittstragfähigkeit im Anschnitt"), std::string::npos) << text;
  EXPECT_EQ(text.find("Träger\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Stütze"), std::string::npos);
  EXPECT_NEAR(sr().cut_checks[CUT_BEAM][CUT_U], 0.5e6 / (kWel * kFy), 1e-6);
  EXPECT_NEAR(sr().cut_checks[CUT_BEAM][CUT_U], 0.798, 0.0005);
  EXPECT_EQ(sr().cut_checks[CUT_COLUMN][CUT_U], 0.0);
  EXPECT_NEAR(sr().U, 0.798, 0.0005);
  EXPECT_NEAR(comb.U, 0.798, 0.0005);
}

// Column below U 0.9, above U 0.3: the column group keeps 0.9 and the c/t
// value of the cut below; the beam has its label. A cut above without forces
// is passed over without its label.
TEST_F(CutSections, ColumnCutsMergeIntoOneGroup) {
  sr().M_c = Moment_For(0.9);
  sr().M_d = Moment_For(0.5);
  EXPECT_EQ(Run(), 0);
  const double ct_below = sr().cut_checks[CUT_COLUMN][CUT_CT];
  EXPECT_NE(text.find("Stütze unten\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Stütze oben"), std::string::npos);
  EXPECT_NE(text.find("Träger\n"), std::string::npos);

  sr() = SideResults{};
  sr().member.beam_profile = bar;
  comb.U = 0.0;
  sr().M_c = Moment_For(0.9);
  sr().M_c2 = Moment_For(0.3);
  sr().M_d = Moment_For(0.5);
  EXPECT_EQ(Run(), 0);
  EXPECT_LT(text.find("Stütze unten\n"), text.find("Stütze oben\n"));
  EXPECT_LT(text.find("Stütze oben\n"), text.find("Träger\n"));
  EXPECT_NEAR(sr().cut_checks[CUT_COLUMN][CUT_U], 0.9, 1e-6);
  EXPECT_EQ(sr().cut_checks[CUT_COLUMN][CUT_CT], ct_below);
  EXPECT_NEAR(sr().cut_checks[CUT_BEAM][CUT_U], 0.5, 1e-6);
  EXPECT_NEAR(sr().U, 0.9, 1e-6);
  EXPECT_NEAR(comb.U, 0.9, 1e-6);
}

// A computed U of 1.0005 with the check's largest value below 1.001 is
// stored as 1.0.
TEST_F(CutSections, JustAboveOneCountsAsOne) {
  joint.model.connection_type = JOINT_BEAM_SPLICE;
  sr().M_d = Moment_For(1.0005);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(sr().cut_checks[CUT_BEAM][CUT_U], 1.0);
  sr().M_d = Moment_For(1.01);
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(sr().cut_checks[CUT_BEAM][CUT_U], 1.01, 1e-6);
}

// The elastic check cannot be made at the cut below (no section values):
// the failure line, the cut above is skipped, the beam still checked, result
// 1 with U -1 for the side and the combination.
TEST_F(CutSections, FailedCutBelowSkipsTheCutAbove) {
  joint.model.column.profile.A = 0.0;
  sr().M_c = Moment_For(0.5);
  sr().M_c2 = Moment_For(0.5);
  sr().M_d = Moment_For(0.4);
  comb.U = 0.2;
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(text.find(std::string("Der Nachweis kann nicht geführt werden ") + Verdict_Failure_Mark()),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Stütze oben"), std::string::npos);
  EXPECT_NEAR(sr().cut_checks[CUT_BEAM][CUT_U], 0.4, 1e-6);
  EXPECT_EQ(sr().U, -1.0);
  EXPECT_EQ(comb.U, -1.0);
}

// Without checks the sections are printed, the utilisations stay 0.
TEST_F(CutSections, WithoutChecksNothingIsRaised) {
  joint.checks_performed = 0;
  sr().M_c = Moment_For(0.9);
  sr().M_d = Moment_For(0.5);
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(text.find("Stütze unten"), std::string::npos);
  EXPECT_EQ(sr().cut_checks[CUT_COLUMN][CUT_U], 0.0);
  EXPECT_EQ(sr().cut_checks[CUT_BEAM][CUT_U], 0.0);
  EXPECT_EQ(sr().U, 0.0);
  EXPECT_EQ(comb.U, 0.0);
}

// A haunched beam: the beam and the haunch-beam cut both labelled, in mode
// 2 in bold; the indent is back where it started. A failure mark already in
// the combination stays.
TEST_F(CutSections, HaunchBeamCutAndStickyFailure) {
  joint.check_members_too = 0;
  joint.check_additional = 1;
  joint.model.side[0].member.haunch = 1;
  sr().M_d = Moment_For(0.5);
  sr().M_vd = Moment_For(0.6);
  comb.U = -1.0;
  EXPECT_EQ(Run(2), 0);
  EXPECT_NE(text.find("╬HTräger\n"), std::string::npos) << text;
  EXPECT_NE(text.find("╬HTräger am Anschnitt Voute-Träger\n"), std::string::npos);
  EXPECT_NEAR(sr().cut_checks[CUT_HAUNCH][CUT_U], 0.6, 1e-6);
  EXPECT_NEAR(sr().U, 0.6, 1e-6);
  EXPECT_EQ(comb.U, -1.0);
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
}

// The merge rule itself: a failure replaces and sticks, a larger value
// replaces, a smaller one does not.
TEST(MergeUtilisation, FailureSticks) {
  double t = 0.3;
  Nchw_Enter_Utilisation(&t, 0.2);
  EXPECT_EQ(t, 0.3);
  Nchw_Enter_Utilisation(&t, 0.5);
  EXPECT_EQ(t, 0.5);
  Nchw_Enter_Utilisation(&t, -1.0);
  EXPECT_EQ(t, -1.0);
  Nchw_Enter_Utilisation(&t, 0.9);
  EXPECT_EQ(t, -1.0);
  Nchw_Enter_Utilisation(nullptr, 0.9);
}

}  // namespace
