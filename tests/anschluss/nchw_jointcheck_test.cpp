// The joint resistance check of a side (EN 1993-1-8 6.2.7.1: M_j,Ed/M_j,Rd,
// with N_j,Ed/N_j,Rd added when the axial force exceeds 5 % of N_pl,Rd) and
// the bolt rows' shear with the tension they really carry (Table 3.4:
// F_v,Rd reduced by the factor 1 − F_t,Ed/(1.4·F_t,Rd)). Beam IPE 300 in
// S355: N_pl,Rd = 1910.26 kN (γ_M0 1.0), 5 % of it 95.51 kN; a welded side
// has its compression point at the bottom flange centre, 144.65 mm below
// the centroid.

#include "anschluss/nchw_jointcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fptraps.h"
#include "stiffness_fixture.h"

namespace {

class JointCheck : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
    joint->partial_factors.gamma_M0 = 1.0;
    joint->include_shear = 1;
    r->M_j_Rd = 200e6;
  }
  int Check(OliDoc* out = nullptr, int detail = 2) {
    return Nchw_Check_Joint_Resistance(joint, 0, results, nullptr, out, detail);
  }
};

// An axial force up to 5 % of N_pl,Rd = 95.51 kN is neglected (EN 1993-1-8
// 6.2.7.1(2)): the joint's moment is checked as it is, U = M_j,Ed/M_j,Rd.
// Compression N_d 50 kN would lower the moment about the compression centre
// (z_bu 144.65 mm) to 150 − 50·0.14465 = 142.77 kNm: M_Ed = M_d = 150 kNm,
// U = 150/200 = 0.750. A tension of 50 kN raises it to 157.23 kNm, which is
// kept: U = 0.786.
TEST_F(JointCheck, SmallAxialForceIsNeglectedAndNeverLowersTheMoment) {
  struct Case {
    double N_d, U;
    const char* line;
  };
  const Case cases[] = {
      {50e3, 0.75, "M╬\\Ed╬r = M╬\\d╬r = 150.00 kNm\n"},
      {-50e3, (150e6 + 50e3 * 144.65) / 200e6, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N_d);
    r->N_d = c.N_d;
    r->M_d = 150e6;
    DocCapture out;
    EXPECT_EQ(Check(out.f), JOINT_CHECK_DONE);
    Oli_End_Text_Block(out.f);
    EXPECT_NEAR(r->U_m, c.U, 1e-9);
    EXPECT_NEAR(r->U, r->U_m, 1e-12);
    EXPECT_NEAR(results->U, r->U_m, 1e-12);
    const std::string text = out.Bytes();
    EXPECT_NE(text.find("Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode"), std::string::npos) << text;
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
  // The moment a neglected axial force leaves (N compression positive).
  EXPECT_DOUBLE_EQ(Joint_Moment_Neglecting_Axial(150e6, 50e3, 144.65), 150e6);
  EXPECT_DOUBLE_EQ(Joint_Moment_Neglecting_Axial(150e6, -50e3, 144.65), 150e6 + 50e3 * 144.65);
  EXPECT_DOUBLE_EQ(Joint_Moment_Neglecting_Axial(-150e6, 50e3, 144.65), -150e6 - 50e3 * 144.65);
}

TEST_F(JointCheck, LargeTensionAddsToTheMoment) {
  // N_d −300 kN, N_j,t,Rd 1000 kN: 0.300 + 100/200 = 0.800.
  r->N_d = -300e3;
  r->M_d = 100e6;
  r->N_j_t_Rd = 1000e3;
  EXPECT_EQ(Check(doc.f), JOINT_CHECK_DONE);
  EXPECT_NEAR(r->U_m, 0.8, 1e-12);
  EXPECT_NE(Text().find("N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.300 + 0.500 = 0.800"), std::string::npos);
}

// EN 1993-1-8 6.2.7.1(3), (6.24): beyond 5 % of N_pl,Rd (95.51 kN) the
// axial force adds its share to the moment's, each loading under its own
// title. N_j,t,Rd = N_j,c,Rd = 1000 kN, M_j,Rd = 200 kNm: 300 kN gives
// 0.300, 100 kNm 0.500.
TEST_F(JointCheck, EachLoadingHasItsTitleAndItsSum) {
  struct Case {
    double N_d, M_d, U;
    const char* title;
    const char* line;
  };
  const Case cases[] = {
      {300e3, 100e6, 0.8, "╬HBiege-/Drucktragfähigkeit\n",
       "N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.300 + 0.500 = 0.800"},
      {-300e3, 100e6, 0.8, "╬HBiege-/Zugtragfähigkeit\n",
       "N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.300 + 0.500 = 0.800"},
      {0.0, 100e6, 0.5, "╬HBiegetragfähigkeit\n", "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.500"},
      {300e3, 0.0, 0.3, "╬HDrucktragfähigkeit\n", "N╬\\Ed╬r/N╬\\j,c,Rd╬r = 0.300"},
      {-300e3, 0.0, 0.3, "╬HZugtragfähigkeit\n", "N╬\\Ed╬r/N╬\\j,t,Rd╬r = 0.300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    *r = SideResults{};
    Ipe300(&r->member.connection_section);
    r->M_j_Rd = 200e6;
    r->N_j_t_Rd = r->N_j_c_Rd = 1000e3;
    r->N_d = c.N_d;
    r->M_d = c.M_d;
    DocCapture out;
    EXPECT_EQ(Check(out.f), JOINT_CHECK_DONE);
    Oli_End_Text_Block(out.f);
    EXPECT_NEAR(r->U_m, c.U, 1e-9);
    const std::string text = out.Bytes();
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
}

TEST_F(JointCheck, MissingResistances) {
  struct Case {
    double M_j_Rd;
    const char* text;
  };
  const Case cases[] = {{200e6, "Tragfähigkeit nicht vorhanden (Zug)"},
                        {0.0, "Tragfähigkeit nicht vorhanden (Biegung, Zug)"}};
  for (const Case& c : cases) {
    *r = SideResults{};
    Ipe300(&r->member.connection_section);
    r->N_d = -300e3;
    r->M_d = 100e6;
    r->M_j_Rd = c.M_j_Rd;
    results->U = 0.0;
    EXPECT_EQ(Check(doc.f), JOINT_CHECK_FAILED);
    EXPECT_EQ(r->U_m, -1.0);
    EXPECT_LT(results->U, -0.001);
    EXPECT_NE(Text().find(c.text), std::string::npos) << c.text;
  }
}

TEST_F(JointCheck, BothFlangesInCompressionWithoutTensionRows) {
  // N_b,c 300 kN, N_b,t −100 kN (N_d 200 kN, M_d 57.86 kNm), F_c,Rd 400 kN
  // at both flanges, no M_j,Rd: U = max(300/400, 100/400) = 0.750, where
  // N/N_j,c,Rd alone would give 0.500 and leave the moment unchecked.
  r->M_j_Rd = 0.0;
  r->flange_force_case = 1;
  r->N_d = 200e3;
  r->M_d = 57.86e6;
  r->N_bc = 300e3;
  r->N_bt = -100e3;
  r->N_j_c_Rd = 400e3;
  r->F_c_Rd_lower = r->F_c_Rd_upper = 400e3;
  EXPECT_EQ(Check(doc.f), JOINT_CHECK_DONE);
  EXPECT_NEAR(r->U_m, 0.75, 1e-12);
  EXPECT_NE(Text().find("N╬\\b,c╬r/F╬\\c,Rd,u╬r = 0.750,  |N╬\\b,t╬r|/F╬\\c,Rd,o╬r = 0.250"), std::string::npos);
  // With M_j,Rd the moment enters beside the axial force: 0.500 + 57.86/200.
  r->M_j_Rd = 200e6;
  Check();
  EXPECT_NEAR(r->U_m, 0.5 + 57.86 / 200.0, 1e-9);
}

TEST_F(JointCheck, AHairAboveOneCountsAsOne) {
  r->M_d = 200.1e6;  // 1.0005
  Check(doc.f);
  EXPECT_EQ(r->U_m, 1.0);
  std::string text = Text();
  EXPECT_NE(text.find("M╬\\Ed╬r/M╬\\j,Rd╬r = 1.000"), std::string::npos) << text;
  EXPECT_EQ(text.find(Verdict_Not_Ok_Mark()), std::string::npos) << text;
}

TEST_F(JointCheck, RowShearWithTheTensionTheRowsCarry) {
  // Three rows, the last two in shear with F_vr,Rd 100 kN each; row 2
  // carries F_tr,Rd = 50 kN of ΣF_t,Rd = 200 kN; U = 100/200 = 0.5:
  // f_v = 1 − 0.5·50/(1.4·200) = 0.9107, V_j,Rd = 91.07 + 100 = 191.07 kN;
  // V_Ed 120 kN: U_V = 0.628 instead of 120/150 = 0.800.
  m->side[0].side_kind = SIDE_END_PLATE;
  m->side[0].bolt_rows = 3;
  r->M_d = 100e6;
  r->V_d = 120e3;
  r->V_j_Rd = 150e3;
  r->n_b = 2;
  r->F_vr_Rd_unreduced[1] = r->F_vr_Rd_unreduced[2] = 100e3;
  r->F_tr_Rd[1] = 50e3;
  r->components.F_t_bolts_Rd = 200e3;
  EXPECT_EQ(Check(doc.f), JOINT_CHECK_DONE);
  const double f_v = 1.0 - 0.5 * 50.0 / (1.4 * 200.0);
  EXPECT_NEAR(r->F_vr_Rd[1], f_v * 100e3, 1e-6);
  EXPECT_NEAR(r->F_vr_Rd[2], 100e3, 1e-6);
  EXPECT_NEAR(r->V_j_Rd, (f_v + 1.0) * 100e3, 1e-6);
  EXPECT_NEAR(r->U_v, 120.0 / ((f_v + 1.0) * 100.0), 1e-9);
  std::string text = Text();
  EXPECT_NE(text.find("bei nur 50.0%-iger Ausnutzung der Biegetragfähigkeit"), std::string::npos) << text;
  EXPECT_NE(text.find("f╬\\v╬r = 1 - 0.500"), std::string::npos) << text;
}

TEST_F(JointCheck, NothingToCheck) {
  // A welded splice side and a run without components write nothing.
  r->M_d = 100e6;
  m->connection_type = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Check(doc.f), JOINT_CHECK_DONE);
  m->connection_type = JOINT_BEAM_COLUMN;
  joint->calc_scope = 2;
  EXPECT_EQ(Check(doc.f), JOINT_CHECK_DONE);
  joint->calc_scope = 0;
  r->M_d = 0.0;
  EXPECT_EQ(Check(doc.f), JOINT_CHECK_DONE);
  EXPECT_EQ(Text().find("Anschlusstragfähigkeit"), std::string::npos);
  EXPECT_EQ(r->U, 0.0);
}

TEST_F(JointCheck, HugeForcesStayFinite) {
  FloatingPointTraps traps;
  r->N_d = 1e15;
  r->M_d = 1e15;
  r->V_d = 1e15;
  r->N_j_c_Rd = 1e5;
  r->V_j_Rd = 1e5;
  Check(doc.f);
  EXPECT_TRUE(std::isfinite(r->U_m));
  EXPECT_GT(r->U_m, 1.0);
  EXPECT_TRUE(std::isfinite(r->U_v));
  EXPECT_TRUE(std::isfinite(r->U));
  EXPECT_TRUE(std::isfinite(results->U));
  std::string text = Text();
  EXPECT_NE(text.find(Verdict_Not_Ok_Mark()), std::string::npos);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

}  // namespace
