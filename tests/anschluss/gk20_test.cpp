// Basic component 20, the haunched beam in compression: the joint haunch-
// column as component 7 on the combined section (with the deep-section web
// and the flange-width limit of the annex groups), the joint haunch-beam as
// component 2 in bearing, the welds haunch-column and the text form.

#include <cmath>
#include <cstdio>
#include <string>

#include "anschluss/gk20.h"
#include "component_fixture.h"
#include "core/textutil.h"
#include "nad/nad.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kDeg = 0.017453292519943295;

class Gk20Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    g_dwqb_plastic_enabled = 1;
    Set_Ec3_Edition(0);
    Haunch();
  }
  // A case that switches to the 2025 rules must not leave them to the next.
  void TearDown() override {
    Set_Ec3_Edition(0);
    ComponentTest::TearDown();
  }
  // A beam 500 × 200 (t_w 10, t_f 16) with a haunch of the same web and
  // flange, all by dimensions and without corner sizes, 1200 mm long at
  // 10°, S235, class 1, gamma_M0 = gamma_M1 = 1.0, gamma_M2 1.25.
  void Haunch() {
    Gk20_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_M0 = gk.gamma_M1 = 1.0;
    gk.gamma_M2 = 1.25;
    gk.joint_column = 1;
    gk.joint_beam = 0;
    gk.h_b = 500.0;
    gk.t_wb = 10.0;
    gk.t_fb = 16.0;
    gk.b_fb = 200.0;
    gk.t_wv = 10.0;
    gk.t_fv = 16.0;
    gk.b_fv = 200.0;
    gk.L_v = 1200.0;
    gk.alpha_v = 10.0;
    gk.section_class = 1;
    Material_Set_Defaults(&gk.material);
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk20_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk20_Calc_Resistance(&gk, report, detail);
  }
  Gk20Record gk;
};

// h = 500 + 1200·tan 10° = 711.59 mm > 600 mm, t_f = 16/cos 10° = 16.247 mm;
// under the 2010 rules and the standard set the web counts with 0.2·t_w:
// W_pl = 200·16.247·695.35 + 2·679.10²/4 = 2490.02 cm³, F_c,fb,Rd = W_pl·235/
// (h - t_f) = 841.53 kN (EN 1993-1-8 6.2.6.7), referred to the haunch flange
// 841.53/cos 10° = 854.51 kN. The 2025 rules and the annex groups count the
// flange only, which carries its force along its own axis: at most b_f·t_f,v·
// f_y/gamma_M0 = 200·16·235 = 752.00 kN (EN 1993-1-1 6.2.4); the cut t_f
// referred back by 1/cos gave 200·16.247·235/cos 10° = 775.38 kN.
TEST_F(Gk20Test, CombinedSectionDeeperThan600) {
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 854.51, 0.0001 * 854.51) << gk.F_c_v_Rd;  // the plastic solver
  EXPECT_NEAR(gk.F_c_f_Rd_cos, gk.F_c_v_Rd, 1e-9);
  EXPECT_TRUE(Printed_Has("Höhe des Trägers einschließlich Voute h = h╬\\b╬r+h╬\\v╬r = 711.6 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("╬S(Grundkomponente 7: Trägerflansch und -steg mit Druck)╬r\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  Set_Annex_Group(1);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 752.00, 0.005);
  Set_Annex_Group(0);
  Set_Ec3_Edition(1);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 752.00, 0.005);
}

// The same section in class 3: the elastic modulus takes the web with 0.2·t_w
// as well (EN 1993-1-8 6.2.6.7(1), h = 711.59 mm > 600 mm). Symmetric welded
// I without corners, b_f = 200, t_f = 16.247, h - 2·t_f = 679.10, t_w' = 2:
// I = 200·711.59³/12 - (200 - 2)·679.10³/12 = 83 788.3 cm⁴, W_el = I/(h/2) =
// 2354.95 cm³, F_c,fb,Rd = W_el·235/(h - t_f) = 2354.95e3·235/695.35 =
// 795.88 kN, /cos 10° = 808.16 kN. The full web (t_w = 10) would give
// 2941.77 cm³ and 1009.54 kN: 25 % more than the rule allows. The 2025 rules
// and the annex groups keep the class-3 modulus of the whole section.
TEST_F(Gk20Test, Class3CombinedSectionDeeperThan600) {
  gk.section_class = 3;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 808.16, 0.005) << gk.F_c_v_Rd;
  EXPECT_TRUE(Printed_Has("h = 711.6 mm > 600 mm  ê  Annahme: t'╬\\w,v╬r = 0.2╬/.╬rt╬\\w,v╬r = 2.00 mm (für W╬\\el╬r, W╬\\pl╬r)\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("elastisches Widerstandsmoment W╬\\el,v╬r = 2354.952 cm·\n")) << Printed();
  Set_Annex_Group(1);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 1009.54, 0.005);
  Set_Annex_Group(0);
  Set_Ec3_Edition(1);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 1009.54, 0.005);
  Set_Ec3_Edition(0);
  // h = 500 + 500·tan 10° = 588.16 mm: the whole web, I = b·h³/12 -
  // (b - t_w)·(h - 2·t_f)³/12.
  gk.L_v = 500.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  const double h = 500.0 + 500.0 * std::tan(10.0 * kDeg), t_f = 16.0 / std::cos(10.0 * kDeg);
  const double I = 200.0 * h * h * h / 12.0 - 190.0 * std::pow(h - 2.0 * t_f, 3) / 12.0;
  EXPECT_NEAR(gk.F_c_v_Rd, I / (h / 2.0) * 235.0 / (h - t_f) / std::cos(10.0 * kDeg), 1e-6 * gk.F_c_v_Rd);
}

// Annex group: a haunch flange 260 × 6 (t_f = 6/cos 10° = 6.0925 mm) wider
// than 42·t_f·epsilon = 255.89 mm is reduced to it; the flange alone carries
// 255.89·6·235 = 360.80 kN along its axis (EN 1993-1-1 6.2.4; the cut
// thickness referred back by 1/cos gave 372.02 kN). The outstand (260 - 10 - 2·42)/2 = 83 mm,
// c/t = 13.8, is class 3 (EN 1993-1-1 Table 5.2).
TEST_F(Gk20Test, FlangeWidthLimitOfTheAnnexGroups) {
  Set_Annex_Group(1);
  gk.b_fv = 260.0;
  gk.t_fv = 6.0;
  gk.s_v = 42.0;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_NEAR(gk.F_c_v_Rd * 0.001, 360.80, 0.005);
  EXPECT_TRUE(Printed_Has("Flanschbreite der Voute b╬\\f,v╬r = 260.0 mm  >  max b╬\\f,v╬r = 255.9 mm  ê  b╬\\f,v╬r = 255.9 mm\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("Voraussetzung: Voutenflansch nicht beulgefährdet:  3 ")) << Printed();
}

// A haunch flange of class 4 ends the calculation with 1.
TEST_F(Gk20Test, SlenderHaunchFlange) {
  gk.b_fv = 300.0;
  gk.t_fv = 6.0;
  EXPECT_EQ(Compute(doc.f, 0), 1);
  EXPECT_EQ(gk.F_c_v_Rd, 0.0);
  EXPECT_TRUE(Printed_Has(std::string("Querschnittsklasse des Voutenflanschs 4 > 3  ") + Verdict_Not_Ok_Mark())) << Printed();
}

// Neither joint: 10^10 stands for none and becomes 0; alpha_v = 0 with only
// the joint haunch-beam: 1/sin alpha_v is 0, so F_c,v,Rd is 0.
TEST_F(Gk20Test, NoJointAndFlatHaunch) {
  gk.joint_column = 0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.F_c_v_Rd, 0.0);
  gk.joint_beam = 1;
  gk.alpha_v = 0.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.F_c_v_Rd, 0.0);
}

// Both joints of the defaults (HE 280 A, the tee cut from HE 300 A: t_w 8.5,
// b_f 300, t_f 14, r 27, 1200 mm at 20°): the beam web takes s_s =
// 14/sin 20° = 40.93 mm, b_eff,c = 40.93 + 5·(13 + 24) = 225.93 mm (6.10),
// and the smaller of F_c,f,Rd/cos alpha_v and F_c,w,Rd/sin alpha_v governs.
TEST_F(Gk20Test, DefaultsBothJoints) {
  Install_Profil();
  Start_Library();
  g_dwqb_plastic_enabled = 1;
  Gk20_Set_Defaults(&gk);
  EXPECT_EQ(gk.joint_beam, 1);
  EXPECT_EQ(gk.joint_column, 1);
  EXPECT_NEAR(gk.t_wv, 8.5, 1e-4);
  EXPECT_NEAR(gk.b_fv, 300.0, 1e-4);
  EXPECT_NEAR(gk.t_fv, 14.0, 1e-4);
  EXPECT_NEAR(gk.s_v, 27.0, 1e-4);
  EXPECT_NEAR(gk.h_b, 270.0, 1e-4);
  EXPECT_EQ(gk.gamma_M2, 1.25);
  EXPECT_EQ(Gk20_Prepare_Input(&gk, doc.f, 1, 0), 0);
  EXPECT_EQ(Gk20_Calc_Resistance(&gk, doc.f, 2), 0);
  const double beam = gk.F_c_w_Rd / std::sin(20.0 * kDeg);
  EXPECT_GT(gk.F_c_f_Rd_cos, 0.0);
  EXPECT_GT(gk.F_c_w_Rd, 0.0);
  EXPECT_NEAR(gk.F_c_v_Rd, std::min(gk.F_c_f_Rd_cos, beam), 1e-6);
  EXPECT_TRUE(Printed_Has(" = 225.9 mm,  s╬\\s╬r = 40.9 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\c,v,Rd╬r = min(F╬\\c,f,Rd╬r,F╬\\c,w,Rd╬r/sin(║╬\\v╬r)) = ")) << Printed();
  EXPECT_TRUE(Printed_Has("Stegblechdicke der Voute t╬\\wv╬r = 8.5 mm")) << Printed();
}

// Fillet welds a_f along l_w = 200 - 10/2 - 0 = 195 mm, simplified method:
// their resistance 2·195·a_f·f_vw,d (f_vw,d = 360/(sqrt(3)·0.8·1.25) =
// 207.85 N/mm², EN 1993-1-8 (4.4)); a_f is chosen for U = 1.2, which divides
// F_c,v,Rd by 1.2 and sets g_weld_governs; U = 1.0005 leaves it.
TEST_F(Gk20Test, WeldsScaleTheResistance) {
  gk.alpha_v = 20.0;
  gk.L_v = 400.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  const double F = gk.F_c_v_Rd;
  ASSERT_GT(F, 0.0);
  const double f_vw_d = 360.0 / (kSqrt3 * 0.8 * 1.25);
  gk.welds = 1;
  gk.a_f = F / (1.2 * 2.0 * 195.0 * f_vw_d);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_c_v_Rd, F / 1.2, 1e-6 * F);
  EXPECT_EQ(g_weld_governs, 1);
  EXPECT_TRUE(Printed_Has("╬HKontrolle der Schweißnähte Voute-Stütze ╬r(vereinfachtes Verfahren)\n")) << Printed();
  // The cap is said where it is taken, and the welds are checked at the
  // capped force: N_v,Ed = F/1.2, U = 1, not "nicht ok" at U = 1.2.
  char cap[160], force[80];
  std::snprintf(cap, sizeof cap,
                "Druckkraft begrenzt durch die Schweißnaht Voute-Stütze: F = F╬\\c,v,Rd╬r / max U = %.2lf kN  "
                "(ohne Druckkontakt)",
                F / 1.2 * 0.001);
  std::snprintf(force, sizeof force, "Druckkraft N╬\\v,Ed╬r = %.1lf kN\n", F / 1.2 * 0.001);
  EXPECT_TRUE(Printed_Has(cap)) << Printed();
  EXPECT_TRUE(Printed_Has(force)) << Printed();
  EXPECT_FALSE(Printed_Has("nicht ok")) << Printed();
  g_weld_governs = 0;
  gk.a_f = F / (1.0005 * 2.0 * 195.0 * f_vw_d);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_v_Rd, F, 1e-6 * F);
  EXPECT_EQ(g_weld_governs, 0);
}

// A weld check that reports an input error (no weld length left) gives no
// resistance, CALC returns 1 and g_weld_governs stays.
TEST_F(Gk20Test, WeldInputErrorFails) {
  gk.joint_column = 0;
  gk.joint_beam = 1;
  gk.s_b = 10.0;
  gk.s_v = 195.0;  // l_w = 200 - 5 - 195 = 0
  EXPECT_EQ(Compute(nullptr, 0), 0);
  ASSERT_GT(gk.F_c_v_Rd, 0.0);
  gk.welds = 1;
  gk.a_f = 5.0;
  EXPECT_EQ(Compute(doc.f, 2), 1);
  EXPECT_EQ(gk.F_c_v_Rd, 0.0);
  EXPECT_EQ(g_weld_governs, 0);
  EXPECT_FALSE(Printed_Has("max U")) << Printed();
  // Nor does it clear a flag an earlier component set.
  g_weld_governs = 1;
  EXPECT_EQ(Compute(nullptr, 0), 1);
  EXPECT_EQ(g_weld_governs, 1);
}

// Contact share 0.95: kept under the 2010 rules, 0.9 under the 2025 rules
// with an annex group. The angle 45.01° keeps its condition, 45.02° does not.
TEST_F(Gk20Test, ContactShareAndAngleCondition) {
  gk.contact_share = 0.95;
  Gk20_Prepare_Input(&gk, nullptr, 0, 0);
  EXPECT_EQ(gk.contact_share, 0.95);
  Set_Ec3_Edition(1);
  Set_Annex_Group(2);
  Gk20_Prepare_Input(&gk, nullptr, 0, 0);
  EXPECT_EQ(gk.contact_share, 0.9);
  Set_Ec3_Edition(0);
  Set_Annex_Group(0);

  gk.alpha_v = 45.01;
  EXPECT_EQ(Gk20_Prepare_Input(&gk, doc.f, 0, 0), 0);
  EXPECT_FALSE(Printed_Has("Winkel")) << Printed();
  EXPECT_EQ(g_ec3_condition_note_pending, 0);
  gk.alpha_v = 45.02;
  EXPECT_EQ(Gk20_Prepare_Input(&gk, doc.f, 0, 0), 0);
  EXPECT_TRUE(Printed_Has(std::string("Winkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = 45.0° > 45°  ") +
                          Verdict_Ec3_Condition_Mark()))
      << Printed();
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  // A thinner haunch web is a condition too; a negative angle an error.
  gk.alpha_v = -5.0;
  EXPECT_EQ(Gk20_Prepare_Input(&gk, nullptr, 0, 0), 1);
  EXPECT_EQ(gk.alpha_v, 5.0);
}

// Text form version 8: every written field back; newer, cut and "nan" texts
// give 1 with the record as far as read.
TEST_F(Gk20Test, TextForm) {
  gk.joint_beam = 1;
  gk.V_Ed_v = 1000.0;
  gk.sigma_com_Ed = 80.0;
  gk.s_b = 12.0;
  gk.s_v = 8.0;
  gk.c_st = 15.0;
  gk.stiffeners = 1;
  gk.stiffener = Plate(kGradeS235, 10.0, 90.0, 400.0);
  gk.welds = 1;
  gk.a_f = 6.0;
  gk.contact_share = 0.4;
  gk.filler_rule = 1;
  gk.filler_class = 3;
  gk.filler_given = 1;
  gk.f_u_fm = 950.0;
  std::string text = Text_Of(gk, Gk20_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 8\n");
  Gk20Record back;
  Gk20_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk20_Load_Record), 0);
  EXPECT_EQ(back.t_wv, 10.0);
  EXPECT_EQ(back.t_fv, 16.0);
  EXPECT_EQ(back.b_fv, 200.0);
  EXPECT_EQ(back.alpha_v, 10.0);
  EXPECT_EQ(back.t_wb, 10.0);
  EXPECT_EQ(back.t_fb, 16.0);
  EXPECT_EQ(back.b_fb, 200.0);
  EXPECT_EQ(back.section_class, 1);
  EXPECT_EQ(back.gamma_M0, 1.0);
  EXPECT_EQ(back.gamma_M1, 1.0);
  EXPECT_EQ(back.material.grade, kGradeS235);
  EXPECT_EQ(back.joint_column, 1);
  EXPECT_EQ(back.L_v, 1200.0);
  EXPECT_EQ(back.s_v, 8.0);
  EXPECT_EQ(back.V_Ed_v, 1000.0);
  EXPECT_EQ(back.joint_beam, 1);
  EXPECT_EQ(back.sigma_com_Ed, 80.0);
  EXPECT_EQ(back.h_b, 500.0);
  EXPECT_EQ(back.c_st, 15.0);
  EXPECT_EQ(back.s_b, 12.0);
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.stiffeners, 1);
  EXPECT_EQ(back.stiffener.length, 400.0);
  EXPECT_EQ(back.beam_from_profile, 0);
  EXPECT_EQ(back.welds, 1);
  EXPECT_EQ(back.a_f, 6.0);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.contact_share, 0.4);
  EXPECT_EQ(back.haunch_from_profile, 0);
  EXPECT_EQ(back.filler_rule, 1);
  EXPECT_EQ(back.filler_class, 3);
  EXPECT_EQ(back.filler_given, 1);
  EXPECT_EQ(back.f_u_fm, 950.0);

  Gk20Record r;
  Gk20_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk20_Load_Record), 1);
  EXPECT_EQ(r.t_wv, 0.0);
  Gk20_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.size() / 2), &r, Gk20_Load_Record), 1);
  EXPECT_EQ(r.t_wv, 10.0);
  EXPECT_EQ(r.section_class, 1);
  Gk20_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 8\n 10 nan 200 10\n", &r, Gk20_Load_Record), 1);
  EXPECT_EQ(r.t_wv, 10.0);
  EXPECT_EQ(r.t_fv, 0.0);
}

TEST_F(Gk20Test, CopyAndInputPrintout) {
  gk.joint_beam = 1;
  gk.welds = 1;
  gk.a_f = 5.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  Gk20Record copy;
  Gk20_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_c_v_Rd, 0.0);
  EXPECT_EQ(copy.F_c_w_Rd, 0.0);
  EXPECT_EQ(copy.L_v, 1200.0);
  Gk20_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Länge, Neigungswinkel L╬\\v╬r = 1200.0 mm,  ║╬\\v╬r = 10.0°")) << Printed();
  EXPECT_TRUE(Printed_Has("Nahtdicke a╬\\f╬r = 5.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("└╬\\M1╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n")) << Printed();
}

}  // namespace
