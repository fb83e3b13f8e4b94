// The elastic shear panel of the column web: a one-sided welded IPE 300 to
// HEB 240 joint with stiffeners 12 mm at both beam flanges (d_st = z = 289.3
// mm), checked by hand through the node forces, edge-member forces and shear
// flows of the ideal shear panel.

#include "anschluss/shearpanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "anschluss/checkutil.h"
#include "stiffness_fixture.h"

namespace {

class ShearPanel : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Welded_Joint_With_Column_Stiffeners();
    joint->check_shear_panel = 1;
    m->column.profile.material.yield_strength = 355.0;
  }
  static double Tau_Rd() { return 355.0 / std::sqrt(3.0); }  // 204.96 N/mm²
};

TEST_F(ShearPanel, OneSidedWeldedJoint) {
  // M_d 100 kNm, V_d 50 kN: M_4 = -(M_d + V_d·t_fc/2) = -100.425 kNm, F_b4 = M_4/l_r,
  // F_t4 = -M_4/l_r with l_r = d_st = 289.3; N_b = F_b4, N_t = F_t4, no column forces:
  // T_b = N_b = -347.13 kN, T_t = -N_t = -347.13 kN, T_l = 0, T_r = V_4 = 50 kN.
  // h_b = h_t = 240 - 34 = 206, h_r = h_l = 289.3 - 12 = 277.3, t = 10:
  // tau_b = 347.13e3/2060 = 168.5 N/mm², tau_r = 50e3/2773 = 18.0; U = 168.5/204.96.
  r->M_d = 100e6;
  r->V_d = 50e3;
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 2), 0);
  const double T = 100.425e6 / 289.3;
  EXPECT_NEAR(Value_After("T╬\\b╬r = "), -T * 0.001, 0.006) << Printed();
  EXPECT_NEAR(Value_After("T╬\\t╬r = "), -T * 0.001, 0.006);
  EXPECT_NEAR(Value_After("T╬\\l╬r = "), 0.0, 0.006);
  EXPECT_NEAR(Value_After("T╬\\r╬r = "), 50.0, 0.006);
  EXPECT_NEAR(Value_After("h╬\\r╬r = "), 277.3, 0.06);
  EXPECT_NEAR(Value_After("Í╬\\b╬r = "), T / 2060.0, 0.06);
  EXPECT_NEAR(Value_After("Í╬\\r╬r = "), 50e3 / 2773.0, 0.06);
  EXPECT_NEAR(r->U_sw, std::max(T / 2060.0 / Tau_Rd(), 0.0), 1e-6);
  // tau_max close to (M_d/z)/(h_w·t_wc) = (100e6/289.3)/2060 (within 5 %).
  EXPECT_NEAR(r->U_sw * Tau_Rd() / (100e6 / 289.3 / 2060.0), 1.0, 0.05);
  EXPECT_EQ(r->U, r->U_sw);
  EXPECT_EQ(results->U, r->U_sw);
  EXPECT_TRUE(Printed_Has("╬HStützensteg als ideales Schubfeld\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Spannungen in den Randsteifen:\n")) << Printed();
  EXPECT_EQ(g_lever_arm_approximate, 0);
  // Only members with a value print a line: member 4 but not 1, 2, 3.
  EXPECT_TRUE(Printed_Has("N╬\\4╬r = -N╬\\d╬r = ")) << Printed();
  EXPECT_FALSE(Printed_Has("N╬\\1╬r = "));
  EXPECT_FALSE(Printed_Has("N╬\\3╬r = "));
}

TEST_F(ShearPanel, PanelsWithoutTransverseStiffeners) {
  r->M_d = 100e6;
  m->column.stiffener_count = 2;
  m->column.diagonal_stiffener_on = 1;
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("Kraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich ")) << Printed();
  EXPECT_EQ(r->U_sw, 0.0);
  m->column.stiffener_count = 0;
  m->column.diagonal_stiffener_on = 0;
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1), 1);
  EXPECT_TRUE(Printed_Has("keine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ")) << Printed();
  EXPECT_TRUE(Printed_Has("kein Nachweis möglich")) << Printed();
}

TEST_F(ShearPanel, WebPlatesAndTheStiffenerSwitch) {
  // Two web plates of 8 mm: one counts, t = 10 + 8 = 18 mm.
  r->M_d = 100e6;
  m->column.web_plate_count = 2;
  Plate_Init(&m->column.web_plate);
  m->column.web_plate.thickness = 8.0;
  m->column.web_plate.material = Grade(kGradeS355, 8);
  m->column.web_plate_weld = 0.0;
  joint->check_web_stiffeners = 1;
  Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 2);
  EXPECT_TRUE(Printed_Has("Vergrößerung der Stegdicke auf t╬\\w╬r = 18.0 mm")) << Printed();
  EXPECT_NEAR(Value_After("Í╬\\b╬r = "), 100e6 / 289.3 / (206.0 * 18.0), 0.06);
  // With the stiffener check on, the edge members are left to it.
  EXPECT_FALSE(Printed_Has("Spannungen in den Randsteifen"));
  EXPECT_TRUE(Printed_Has("Anforderungen an die Steifen: s. Nachweis der Stegsteifen\n")) << Printed();
}

TEST_F(ShearPanel, ShearStressAtTheLimitPrintsOne) {
  // tau_b = tau_Rd + 0.0005 N/mm²: U = 1.000 exactly.
  r->M_d = (Tau_Rd() + 0.0005) * 2060.0 * 289.3;
  Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1);
  EXPECT_EQ(r->U_sw, 1.0);
  EXPECT_TRUE(Printed_Has("max Í╬\\Ed╬r = 205.0 N/mm²  ¾  Í╬\\Rd╬r = 205.0 N/mm²  ê  U = 1.000  ¾  1  ")) << Printed();
}

TEST_F(ShearPanel, WebPlateWeldInputErrorMarksTheSide) {
  // A web plate of a grade the tables do not hold: the weld's input check
  // refuses it, U_sw = -1, the side and the combination too.
  r->M_d = 100e6;
  m->column.web_plate_count = 1;
  Plate_Init(&m->column.web_plate);
  m->column.web_plate.thickness = 8.0;
  m->column.web_plate.material = Grade(kGradeS355, 8);
  m->column.web_plate.material.grade = 9999;
  m->column.web_plate_weld = 5.0;
  r->U = 0.2;
  results->U = 0.3;
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1), 1);
  EXPECT_TRUE(Printed_Has("Schweißnaht um das Stegblech herum:\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Fehler bei der Berechnung (Schweißnaht um das Stegblech)")) << Printed();
  EXPECT_EQ(r->U_sw, CHECK_ERROR_MARK);
  EXPECT_EQ(r->U, CHECK_ERROR_MARK);
  EXPECT_EQ(results->U, CHECK_ERROR_MARK);
  // A sound weld of 5 mm passes and enters its utilisation.
  r->U_sw = 0.0;
  r->U = 0.0;
  results->U = 0.0;
  m->column.web_plate.material = Grade(kGradeS355, 8);
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1), 0);
  EXPECT_GT(r->U_sw, 0.0);
}

TEST_F(ShearPanel, BeamSpliceIsNotChecked) {
  m->connection_type = JOINT_BEAM_SPLICE;
  const std::string before = Printed();
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1), 0);
  EXPECT_EQ(Printed(), before);
}

TEST_F(ShearPanel, HaunchWeb) {
  // A welded haunch 600 mm long: the plain beam 300 × 150 × 7.1 × 10.7, at the
  // column 500 deep; M_d 100 kNm, M_v,d 50 kNm, no inclination. l_l = 500, l_r =
  // 300 - 10.7 = 289.3; F_b4 = -M_d/l_l = -200 kN, F_b5 = -M_v,d/l_r = -172.83 kN;
  // N_b = F_b4 - F_b5 = -27.17 kN, N_t = F_t4 - F_t5 = 27.17 kN; T_b = -N_b, T_t = N_t;
  // h_b = h_t = L_v = 600, t = 7.1: tau_b = 27.17e3/4260 = 6.38 N/mm².
  joint->check_additional = 1;
  SideMemberBlock& b = r->member;
  b.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0);
  b.beam_profile.material = S355();
  b.connection_section = ProfileTest::Parametrised(PROFILE_I, 500, 7.1, 150, 10.7, 150, 10.7, 0, 0);
  b.connection_section.material = S355();
  b.haunch = 1;
  b.haunch_length = 600.0;
  b.haunch_flange_b = 150.0;
  b.haunch_flange_t = 10.7;
  r->M_d = 100e6;
  r->M_vd = 50e6;
  // Neither corner plated nor stiffened: the note, no failure.
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("╬HTrägersteg\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Nachweis wird nicht geführt ")) << Printed();
  // With the stiffener at the end of the haunch.
  b.stiffener_count = 1;
  b.stiffener_full_height = 1;
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 2), 0);
  const double N = 100e6 / 500.0 - 50e6 / 289.3;
  EXPECT_NEAR(Value_After("T╬\\b╬r = "), N * 0.001, 0.006) << Printed();
  EXPECT_NEAR(Value_After("T╬\\t╬r = "), N * 0.001, 0.006);
  EXPECT_NEAR(Value_After("Í╬\\b╬r = "), N / 4260.0, 0.06);
  EXPECT_TRUE(Printed_Has("╬HTrägersteg als ideales Schubfeld\n")) << Printed();
}

TEST_F(ShearPanel, TwoSidedJointCarriesTheMomentDifference) {
  // Both beams at the same level (g 0, equal flanges): l_r = l_l = d_st = 289.3;
  // M_d 100 kNm right, M_d2 60 kNm left, no axial forces: N_b = (M_d2 - M_d)/l,
  // N_t = (M_d - M_d2)/l, T_b = N_b, so tau_b = (M_d - M_d2)/z/(h_w·t_w), the
  // web-panel shear of EN 1993-1-8 5.3(3): 40e6/289.3/2060 = 67.1 N/mm².
  m->sides = SIDES_BOTH;
  m->side[1].side_kind = SIDE_WELDED;
  m->beam_level_offset = 0.0;
  r->t_fo_2 = r->member.connection_section.t_fo;
  r->M_d = 100e6;
  r->M_d2 = 60e6;
  EXPECT_EQ(Nchw_Check_Elastic_Shear_Panel(joint, 0, results, doc.f, 2), 0);
  EXPECT_NEAR(Value_After("l╬\\l╬r = "), 289.3, 0.06) << Printed();
  EXPECT_NEAR(Value_After("T╬\\b╬r = "), -40e6 / 289.3 * 0.001, 0.006) << Printed();
  EXPECT_NEAR(Value_After("Í╬\\b╬r = "), 40e6 / 289.3 / 2060.0, 0.06);
  EXPECT_NEAR(r->U_sw, 40e6 / 289.3 / 2060.0 / Tau_Rd(), 1e-6);
}

}  // namespace
