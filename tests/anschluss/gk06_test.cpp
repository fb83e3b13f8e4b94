// Basic component 6, the flange cleat in bending: leg 1 as an equivalent
// T-stub of one bolt row with Σl_eff = 0.5·b_a and m after EN 1993-1-8
// Figure 6.13, the bending of the leg at its root, and the text form.

#include <string>

#include "anschluss/gk06.h"
#include "component_fixture.h"

namespace {

class Gk06Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Cleat();
  }
  // An angle 100 × 10 of S235 (r_a 12) 200 mm wide, leg 2 on the beam 10
  // thick, M20 10.9 in leg 1 40 mm from its edge, on a 13 mm column flange,
  // the standard method, gamma_M0 1.0, gamma_M2 1.25, gamma_M7 1.1.
  void Cleat() {
    Gk06_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_M0 = 1.0;
    gk.gamma_M2 = 1.25;
    gk.gamma_M7 = 1.1;
    gk.t_1a = 10.0;
    gk.l_1a = 100.0;
    gk.t_2a = 10.0;
    gk.r_a = 12.0;
    gk.b_a = 200.0;
    gk.g_a = 4.0;
    gk.e_1 = 40.0;
    gk.t_fc = 13.0;
    gk.material = Grade(kGradeS235, 10.0);
    Fastener_Defaults(&gk.fastener);
    gk.alternative_method = 0;
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk06_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk06_Calc_Resistance(&gk, report, detail);
  }
  Gk06Record gk;
};

// g_a = 0.4·t_1a exactly: m = l_1a - t_2a - 0.8·r_a - e_1 = 100 - 10 - 9.6 -
// 40 = 40.4 mm (Figure 6.13). Σl_eff = 100 mm, M_pl,Rd = 0.25·100·10²·235 =
// 0.5875 kNm; mode 1 4·M_pl/m = 58.17 kN, mode 2 (2·M_pl + 40·352.51)/(40.4
// + 40) = 190.0 kN, mode 3 2·176.26 = 352.51 kN (Table 6.2): F_a,Rd =
// 58.17 kN. A gap 0.001 mm wider takes m = 100 - 10 + 5 - 40 = 55 mm and
// 4·M_pl/55 = 42.73 kN.
TEST_F(Gk06Test, GapSwitchesTheFormulaForM) {
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_a_Rd * 0.001, 58.17, 0.005);
  EXPECT_EQ(gk.l_eff, 100.0);
  EXPECT_TRUE(Printed_Has("m = l╬\\1a╬r-t╬\\2a╬r-0.8")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 40.4 mm  für  g╬\\a╬r ¾ 0.4")) << Printed();
  EXPECT_TRUE(Printed_Has("▓l╬\\eff╬r = 0.5")) << Printed();
  EXPECT_TRUE(Printed_Has("b╬\\a╬r = 100.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\a,Rd╬r = 58.17 kN,  zugeh. l╬\\eff╬r = 100.0 mm\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  gk.g_a = 4.001;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_a_Rd * 0.001, 42.73, 0.005);
}

// The leg in bending over a = 100 - 12 - 10 - 40 = 38 mm with W_pl =
// 100·10²/4 = 2.5 cm³: F_T,f,Rd = 2·2500/38·235 = 30.92 kN governs.
TEST_F(Gk06Test, LegBendingGoverns) {
  gk.leg_bending = 1;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_a_Rd * 0.001, 30.92, 0.005);
  EXPECT_TRUE(Printed_Has("Nachweis am Anschnitt (Hebelarm a = 38.0 mm)\n")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 30.92 kN,  W╬\\pl╬r = 2.50 cm·  (maßgebend)\n")) << Printed();
  // The bolt at the root leaves no lever arm: no resistance.
  gk.e_1 = 78.0;
  EXPECT_EQ(Gk06_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk06_Calc_Resistance(&gk, nullptr, 0), 1);
  EXPECT_EQ(gk.F_a_Rd, 0.0);
}

// Missing dimensions are errors without a message; the column flange is
// needed unless the bolts are preloaded; the gap may not exceed t_1a.
TEST_F(Gk06Test, InputErrors) {
  gk.b_a = 0.0;
  EXPECT_EQ(Gk06_Prepare_Input(&gk, doc.f, 0, 0), 1);
  Cleat();
  gk.e_1 = 0.0;
  EXPECT_EQ(Gk06_Prepare_Input(&gk, doc.f, 0, 0), 1);
  EXPECT_FALSE(Printed_Has("!")) << Printed();
  // The default bolt has the HV set and is preloaded: no column flange is
  // needed, and the cleat still has its resistance.
  Cleat();
  gk.t_fc = 0.0;
  ASSERT_EQ(gk.fastener.preloaded, 1);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_a_Rd * 0.001, 58.17, 0.005);
  gk.fastener.hv_set = 0;
  ASSERT_EQ(Fastener_Validate(&gk.fastener, nullptr, 0), 0);
  ASSERT_EQ(gk.fastener.preloaded, 0);
  EXPECT_EQ(Gk06_Prepare_Input(&gk, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("Dicke des Stützenflanschs (T-Stummel) nicht angegeben")) << Printed();
  Cleat();
  gk.g_a = 10.002;
  DocCapture gap;
  EXPECT_EQ(Gk06_Prepare_Input(&gk, gap.f, 0, 0), 1);
  EXPECT_NE(gap.Bytes().find("Spaltabstand > Schenkeldicke des Winkels"), std::string::npos);
}

// Leg 1 is the T-stub flange: its yield strength is the one of t_1a even
// when leg 2 is in the next thickness range (S235: 235 up to 40 mm, 215
// above, EN 10025-2), whatever order the legs are validated in.
TEST_F(Gk06Test, LegOneKeepsItsStrength) {
  gk.t_2a = 45.0;
  gk.l_1a = 150.0;
  ASSERT_EQ(Gk06_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(gk.material.yield_strength, 235.0);
}

// Version 7 round trip; older versions keep the INIT values of the fields
// they lack; newer, cut and "nan" texts are refused.
TEST_F(Gk06Test, TextForm) {
  gk.leg_bending = 1;
  std::string text = Text_Of(gk, Gk06_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 7\n");
  Gk06Record back;
  Gk06_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk06_Load_Record), 0);
  EXPECT_EQ(back.r_a, 12.0);
  EXPECT_EQ(back.b_a, 200.0);
  EXPECT_EQ(back.t_1a, 10.0);
  EXPECT_EQ(back.l_1a, 100.0);
  EXPECT_EQ(back.t_2a, 10.0);
  EXPECT_EQ(back.g_a, 4.0);
  EXPECT_EQ(back.gamma_M0, 1.0);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.e_1, 40.0);
  EXPECT_EQ(back.fastener.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(back.material.grade, kGradeS235);
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.t_fc, 13.0);
  EXPECT_EQ(back.from_library, 0);
  EXPECT_EQ(back.gamma_M7, 1.1);
  EXPECT_EQ(back.leg_bending, 1);
  EXPECT_EQ(back.alternative_method, 0);

  // Older versions stop where their version ends; what they lack keeps
  // INIT's value: version 6 has no method, version 4 nothing after the
  // angle, version 1 nothing after the material.
  ASSERT_EQ(text.substr(text.size() - 14), " 1.100000 1 0\n");
  Gk06Record old;
  Gk06_Init_Record(&old);
  ASSERT_EQ(Read_Text(" 6" + text.substr(2, text.size() - 5) + "\n", &old, Gk06_Load_Record), 0);
  EXPECT_EQ(old.gamma_M7, 1.1);
  EXPECT_EQ(old.leg_bending, 1);
  EXPECT_EQ(old.alternative_method, 1);
  Gk06_Init_Record(&old);
  ASSERT_EQ(Read_Text(" 4" + text.substr(2, text.size() - 16), &old, Gk06_Load_Record), 0);
  EXPECT_EQ(old.t_fc, 13.0);
  EXPECT_EQ(old.from_library, 0);
  EXPECT_EQ(old.gamma_M7, 0.0);
  EXPECT_EQ(old.leg_bending, 0);
  const size_t after_material = text.find(" 0 13.000000 0\n");
  ASSERT_NE(after_material, std::string::npos) << text;
  Gk06_Init_Record(&old);
  ASSERT_EQ(Read_Text(" 1" + text.substr(2, after_material - 2), &old, Gk06_Load_Record), 0);
  EXPECT_EQ(old.e_1, 40.0);
  EXPECT_EQ(old.material.grade, kGradeS235);
  EXPECT_EQ(old.kind_word, 1);
  EXPECT_EQ(old.t_fc, 0.0);

  Gk06Record r;
  Gk06_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk06_Load_Record), 1);
  EXPECT_EQ(r.b_a, 0.0);
  EXPECT_EQ(Read_Text(" 7\n 12 200 10 100 nan\n", &r, Gk06_Load_Record), 1);
  EXPECT_EQ(r.l_1a, 100.0);
  EXPECT_EQ(r.t_2a, 0.0);
  Gk06_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.size() - 8), &r, Gk06_Load_Record), 1);
  EXPECT_EQ(r.t_fc, 13.0);
  EXPECT_EQ(r.alternative_method, 1);
}

TEST_F(Gk06Test, DefaultsCopyAndInputPrintout) {
  Install_Profil();
  Start_Library();
  Gk06_Set_Defaults(&gk);
  EXPECT_EQ(gk.b_a, 260.0);
  EXPECT_EQ(gk.e_1, 40.0);
  EXPECT_EQ(gk.t_fc, 13.0);
  EXPECT_NEAR(gk.t_1a, 10.0, 1e-4);
  EXPECT_NEAR(gk.l_1a, 100.0, 1e-4);
  EXPECT_NEAR(gk.g_a, 5.0, 1e-4);
  EXPECT_EQ(gk.gamma_M2, 1.25);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_GT(gk.F_a_Rd, 0.0);
  Gk06Record copy;
  Gk06_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_a_Rd, 0.0);
  EXPECT_EQ(copy.b_a, 260.0);
  Gk06_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Breite des Flanschwinkels b╬\\a╬r = 260.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("mit dem alternativen Verfahren.\n")) << Printed();
  EXPECT_TRUE(Printed_Has("└╬\\M7╬r = 1.10  (genormt)\n")) << Printed();
}

}  // namespace
