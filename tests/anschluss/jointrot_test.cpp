// The rotational stiffness of a side (EN 1993-1-8 6.3.1 (6.27), 6.3.1(6)
// Table 6.8): S_j,ini = E z²/Σ(1/k_i), the stiffness ratio mu and the
// rotation, checked by hand; members and bolts of stiffness_fixture.h.

#include "anschluss/jointrot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "anschluss/gk02.h"
#include "anschluss/jointstiff.h"
#include "stiffness_fixture.h"

namespace {

class Rotation : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    r->M_d = 200e6;
    r->M_j_Rd = 200e6;
  }
  // An end plate with one tension row at h_r = 300 mm whose only computed
  // coefficient is k3 = 0.7·l_eff·10/164 = 10 mm (l_eff 234.286):
  // Σ(1/k) = 0.1 mm⁻¹ and z = z_eq = 300 mm.
  void One_Row_End_Plate() {
    const double pitches[] = {0.0};
    End_Plate_Side(1, pitches);
    r->tension_rows = 1;
    r->h_r[0] = 300.0;
    r->components.fc_l_eff_row[0] = 10.0 * 164.0 / 7.0;
    r->components_mask = Bits({3});
  }
  int Run(int detail = 2) { return Joint_Rotational_Stiffness(joint, 0, results, 0, doc.f, detail); }
};

// E·z²/Σ(1/k) = 210000·300²/0.1 = 1.89e11 Nmm/rad = 189 000 kNm/rad.
TEST_F(Rotation, InitialStiffnessAndRatioByHand) {
  One_Row_End_Plate();
  struct Case {
    double M_Ed;  // of M_j,Rd
    int edition;
    int splice;
    int cleats;
    double mu;
  };
  const Case cases[] = {
      {1.0, 0, 0, 0, std::pow(1.5, 2.7)},  // 2.988: S_j = 189000/2.98845 = 63 243 kNm/rad
      {2.0 / 3.0, 0, 0, 0, 1.0},           // exactly at 2/3 M_j,Rd
      {0.5, 1, 0, 0, 1.0},
      {0.9, 1, 0, 0, std::pow(1.35, 2.7)},  // the 2025 rules away from splices as 2010
      {1.0, 1, 1, 0, 3.0},                  // beam splice, 2025 rules
      {1.0, 0, 1, 0, std::pow(1.5, 2.7)},   // beam splice, 2010 rules
  };
  for (const Case& c : cases) {
    Set_Ec3_Edition(c.edition);
    m->connection_type = c.splice ? JOINT_BEAM_SPLICE : JOINT_BEAM_COLUMN;
    if (c.splice) {
      // A splice sums 2/k5 + 1/k10: k5 = 0.9·l_eff·20³/40³ = 20 mm for
      // l_eff 177.78, k10 not computed.
      r->components.ep_l_eff_row[0] = 20.0 / (0.9 * 8000.0 / 64000.0);
      r->components.ep_m_row[0] = 40.0;
      r->components_mask = Bits({5});
    } else {
      r->components_mask = Bits({3});
    }
    r->M_d = c.M_Ed * r->M_j_Rd;
    r->S_j = r->S_j_ini = r->phi_j = -7.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(r->S_j_ini, 1.89e11, 1e3) << c.M_Ed << " " << c.splice;
    EXPECT_NEAR(r->S_j, 1.89e11 / c.mu, 1e3) << c.M_Ed << " " << c.splice;
    EXPECT_NEAR(r->phi_j, r->M_d / (1.89e11 / c.mu), 1e-12);
  }
  // The first case in kNm/rad: 189 000 and 63 243.4.
  Set_Ec3_Edition(0);
  m->connection_type = JOINT_BEAM_COLUMN;
  r->components_mask = Bits({3});
  r->M_d = r->M_j_Rd;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j * 1e-6, 63243.4, 0.1);
  std::string text = Text();
  EXPECT_NE(text.find("Anfangsrotationssteifigkeit: S╬\\j,ini╬r = (E╬/.╬rz²) / ▓(1/k╬\\i╬r) = 189000.0 kNm/rad,  z = "
                      "300.0 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ã = ((1.5╬/.╬rM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = 2.988,  © = 2.7\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Rotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = 63243.4 kNm/rad\n"), std::string::npos);
  EXPECT_NE(text.find("Verdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = 0.181°\n"), std::string::npos) << text;
  // k1 is taken (M_d differs from M_d2) but component 1 was not computed.
  EXPECT_NE(text.find("Summe der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\2╬r + 1/k╬\\3╬r + 1/k╬\\4╬r + "
                      "1/k╬\\5╬r + 1/k╬\\10╬r = 0.100 mm╬/-1╬r\n"),
            std::string::npos)
      << text;
}

// Above M_j,Rd (6.28) no longer holds (6.3.1(6)): S_j and the rotation are
// still formed with mu = (1.5·1.2)^2.7 = 4.888 for the record, but both
// lines say that they lie outside the joint's range; at M_j,Rd they do not.
TEST_F(Rotation, StiffnessBeyondTheMomentResistanceIsMarked) {
  One_Row_End_Plate();
  const std::string mark = "  (außerhalb des Tragbereichs: M╬\\j,Ed╬r > M╬\\j,Rd╬r)\n";
  r->M_d = r->M_j_Rd;  // at M_j,Rd: no mark
  ASSERT_EQ(Run(), 0);
  r->M_d = 1.2 * r->M_j_Rd;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j, 1.89e11 / std::pow(1.8, 2.7), 1e3);
  const std::string text = Text();
  EXPECT_NE(text.find("kNm/rad" + mark), std::string::npos) << text;
  EXPECT_NE(text.find("°" + mark), std::string::npos) << text;
  size_t marks = 0;
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++marks;
  EXPECT_EQ(marks, 2u) << text;
}

TEST_F(Rotation, FlangeCleatsTakePsi31) {
  // Cleat leg 90 × 10, bolts 50 from its end: z = 300 + 90 − 50 + 5 = 345;
  // only k3 = 10 computed: S_j,ini = 210000·345²/0.1 = 2.49953e11.
  One_Row_End_Plate();
  ConnectionSide& s = m->side[0];
  s.side_kind = SIDE_FLANGE_ANGLE;
  s.angle_profile = ProfileTest::Parametrised(PROFILE_ANGLE, 90, 10, 90, 10, 0, 0, 1, 11);
  s.bolt_e_top = 50.0;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j_ini, 210000.0 * 345.0 * 345.0 / 0.1, 1e3);
  EXPECT_NEAR(r->S_j, r->S_j_ini / std::pow(1.5, 3.1), 1e3);  // mu 3.513
  Set_Ec3_Edition(1);
  m->connection_type = JOINT_BEAM_SPLICE;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j, r->S_j_ini / 3.5, 1e3);
}

// IPE 300 welded to HE 240 B, S355, a_b 7, one-sided (beta 1):
// z = 300 − 10.7 = 289.3 mm; b_eff,c,wc = b_eff,t,wc = 10.7 + 2·√2·7 +
// 5·(17 + 21) = 220.50 mm (6.2.6.2 (6.10), from component 2);
// k1 = 0.38·3323/(1·289.3) = 4.365 mm, k2 = k3 = 0.7·220.50·10/164 = 9.412 mm
// (Table 6.11); S_j,ini = 210000·289.3²/(1/4.365 + 2/9.412) = 39.80 MNm/rad
// (6.27); at M_j,Ed = M_j,Rd mu = 1.5^2.7 = 2.988 and S_j = 13.32 MNm/rad.
TEST_F(Rotation, WeldedIpe300OnHeb240) {
  Gk02Record gk;
  Gk02_Init_Record(&gk);
  gk.factors_from_annex = 0;
  gk.gamma_M0 = gk.gamma_M1 = 1.0;
  gk.gamma_M2 = 1.25;
  gk.d_wc = 164.0;
  gk.t_wc = 10.0;
  gk.A_vc = 3323.0;
  gk.t_fc = 17.0;
  gk.s_c = 21.0;
  gk.column_material = Grade(kGradeS355, 10.0);
  gk.kind = GK02_WELDED;
  gk.t_fb = 10.7;
  gk.a_b = 7.0;
  gk.beta = 1.0;
  ASSERT_EQ(Gk02_Prepare_Input(&gk, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk02_Calc_Resistance(&gk, nullptr, 0), 0);
  ASSERT_NEAR(gk.b_eff_c_wc, 220.50, 0.005);
  r->components.b_eff_c_wc = r->components.b_eff_t_wc = gk.b_eff_c_wc;
  r->components_mask = Bits({1, 2, 3});
  r->M_d2 = 0.0;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 1, r, nullptr, 0), 4.365, 5e-4);
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 2, r, nullptr, 0), 9.412, 5e-4);
  EXPECT_NEAR(r->S_j_ini * 1e-9, 39.80, 0.005);
  EXPECT_NEAR(r->S_j * 1e-9, 13.32, 0.005);
  std::string text = Text();
  EXPECT_NE(
      text.find("k╬\\1╬r = 0.38╬/.╬rA╬\\vc╬r / (╗╬/.╬rz) = 4.36 mm,  A╬\\vc╬r = 33.23 cm²,  ╗ = 1.0,  z = 289.3 mm\n"),
      std::string::npos)
      << text;
  // The same joint with M_d = M_d2 leaves the panel out.
  r->M_d2 = r->M_d;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j_ini / (210000.0 * 289.3 * 289.3 / (2.0 / 9.41159)), 1.0, 2e-5);
  EXPECT_NE(Text().find("▓(1/k╬\\i╬r) = 1/k╬\\2╬r + 1/k╬\\3╬r = 0.213 mm╬/-1╬r\n"), std::string::npos);
}

TEST_F(Rotation, SkipsAndTheirUntouchedResults) {
  One_Row_End_Plate();
  r->S_j = r->S_j_ini = r->phi_j = -7.0;
  m->side[0].separation_layer_mode = LAYER_APPROVED_2016;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(r->S_j, -7.0);
  EXPECT_EQ(r->S_j_ini, -7.0);
  EXPECT_EQ(r->phi_j, -7.0);
  EXPECT_NE(Text().find("Die Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht ermittelt"),
            std::string::npos);
  m->side[0].separation_layer_mode = LAYER_NONE;
  r->flange_force_case = 2;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(r->S_j_ini, -7.0);
  EXPECT_NE(Text().find("Die Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt"),
            std::string::npos);
  EXPECT_EQ(Joint_Rotational_Stiffness(joint, 0, nullptr, 0, doc.f, 2), 0);
}

TEST_F(Rotation, SmallMomentsNoResistanceAndRigidSides) {
  One_Row_End_Plate();
  // Below 0.1 kNm: S_j = phi = 0 with a valid S_j,ini.
  r->M_d = 0.09e6;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j_ini, 1.89e11, 1e3);
  EXPECT_EQ(r->S_j, 0.0);
  EXPECT_EQ(r->phi_j, 0.0);
  // About the compression centre there is no such limit.
  m->neglect_axial_in_moment = 1;
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(r->S_j, 1.89e11, 1e3);  // 0.09 kNm <= 2/3 M_j,Rd: mu 1
  m->neglect_axial_in_moment = 0;
  // M_j,Rd = 0: no S_j and no rotation.
  r->M_d = 100e6;
  r->M_j_Rd = 0.0;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(r->S_j, 0.0);
  EXPECT_NE(Text().find("M╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar"), std::string::npos);
  // Nothing computed at all: a rigid joint.
  r->M_j_Rd = 200e6;
  r->components_mask = 0;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(r->S_j_ini, STIFFNESS_INFINITE);
  EXPECT_EQ(r->S_j, STIFFNESS_INFINITE);
  EXPECT_EQ(r->phi_j, 0.0);
  // Splice plates are rigid.
  r->components_mask = Bits({3});
  m->side[0].side_kind = SIDE_SPLICE_PLATES;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(r->S_j_ini, STIFFNESS_INFINITE);
}

TEST_F(Rotation, CoefficientsThatCannotBeFormed) {
  One_Row_End_Plate();
  // A zero coefficient: no stiffness, the error line and 1.
  r->components.fc_l_eff_row[0] = 0.0;
  r->S_j = r->S_j_ini = -7.0;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(r->S_j_ini, -7.0);
  EXPECT_NE(Text().find("Fehler bei der Berechnung"), std::string::npos);
  EXPECT_NE(Text().find("der Steifigkeitskoeffizienten"), std::string::npos);
  // Two rows without z_eq (the rows' coefficients cannot be formed).
  r->components.fc_l_eff_row[0] = 234.0;
  r->tension_rows = 2;
  r->components.ep_bolts_row[1] = 2;
  r->components.fc_bolts_row[1] = 2;  // k3 of row 2 is 0
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(r->S_j_ini, -7.0);
}

// A compression of 50 kN, below 5 % of N_pl,Rd = 95.51 kN, is neglected
// (EN 1993-1-8 6.2.7.1(2)): μ takes the joint's moment as it is, M_d =
// 160 + 50·0.14465 = 167.23 kNm, not 160 kNm about the compression centre
// (e_c = 150 − 5.35 mm): μ = (1.5·167.23/200)^2.7 and S_j = 1.89e11/μ
// (Table 6.8). Above 5 %, 100 kN, the moment about the compression centre
// stays: 160 kNm.
TEST_F(Rotation, SmallAxialForceLeavesTheMomentAsItIs) {
  One_Row_End_Plate();
  joint->do_checks = 1;
  joint->partial_factors.gamma_M0 = 1.0;
  struct Case {
    double N_d, M_j_Ed;
  };
  for (const Case& c : {Case{50e3, 160e6 + 50e3 * 144.65}, Case{100e3, 160e6}}) {
    r->N_d = c.N_d;
    r->M_d = 160e6 + c.N_d * (150.0 - 5.35);
    ASSERT_EQ(Run(), 0) << c.N_d;
    EXPECT_NEAR(r->S_j, 1.89e11 / std::pow(1.5 * c.M_j_Ed / 200e6, 2.7), 1e3) << c.N_d;
  }
}

TEST_F(Rotation, NormalForceNote) {
  One_Row_End_Plate();
  joint->do_checks = 1;
  // N_b,Ed = 100 kN against 5 % of N_pl,Rd = 0.05·5381·355/1.0 = 95.51 kN.
  joint->partial_factors.gamma_M0 = 1.0;
  r->N_d = 100e3;
  r->M_d = 200e6 + r->N_d * (150.0 - 5.35);  // M_j,Ed = M_d − N_d·e_c = 200 kNm
  ASSERT_EQ(Run(), 0);
  std::string text = Text();
  EXPECT_NE(
      text.find("|N╬\\b,Ed╬r| = 100.00 kN  >  5%╬/.╬rN╬\\pl,Rd╬r = 95.51 kN  ê  Rotationssteifigkeit ggf. ungenau"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("M╬\\j,Ed╬r = 200.00 kNm,  M╬\\j,Rd╬r = 200.00 kNm\n"), std::string::npos) << text;
  EXPECT_NEAR(r->S_j, 1.89e11 / std::pow(1.5, 2.7), 1e3);
  // Load-set kind 3 knows no normal force.
  joint->loads.kind = LOADS_NO_VALUES;
  DocCapture out;
  Joint_Rotational_Stiffness(joint, 0, results, 0, out.f, 2);
  Oli_End_Text_Block(out.f);
  EXPECT_EQ(out.Bytes().find("N╬\\pl,Rd"), std::string::npos);
}

}  // namespace
