// Basic component 1, the column web panel in shear: V_wp,Rd by (6.7) and
// (6.8) of EN 1993-1-8 6.2.6.1, the slenderness limit, web plates and their
// welds, stiffeners and the flange contribution of the 2025 rules, the text
// form and its older versions.

#include <cmath>
#include <cstdio>
#include <string>

#include "anschluss/gk01.h"
#include "component_fixture.h"
#include "sections/proflib.h"

namespace {

// 0.9/sqrt(3) of (6.7).
constexpr double kShear = 0.9 / 1.7320508075688772;

class Gk01Test : public ComponentTest {
 protected:
  // HE 280 A in S235 (d_c 196, t_w 8, t_f 13, b 280, h 270, A_vz 3174 mm²),
  // gamma_M0 1.0, bolted with h_r 200, no plates, no stiffeners.
  void SetUp() override {
    ComponentTest::SetUp();
    Column();
  }
  void Column() {
    Gk01_Init_Record(&gk);
    gk.factors_from_annex = 0;
    gk.gamma_M0 = 1.0;
    gk.gamma_M2 = 1.25;
    gk.d_c = 196.0;
    gk.t_wc = 8.0;
    gk.t_fc = 13.0;
    gk.b_fc = 280.0;
    gk.h_c = 270.0;
    gk.A_vc = 3174.0;
    gk.column_material = Grade(kGradeS235, 8.0);
    gk.bolted = 1;
    gk.h_r = 200.0;
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk01_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk01_Calc_Resistance(&gk, report, detail);
  }
  // The beam of the stiffened cases: IPE 200 flange 100 x 8.5 in S235.
  void Stiffeners(double t_st, double b_st, double d_st) {
    gk.stiffeners = 1;
    gk.stiffener = Plate(kGradeS235, t_st, b_st, 0.0);
    gk.d_st = d_st;
    gk.t_fb = 8.5;
    gk.b_fb = 100.0;
    gk.f_yb = 235.0;
    gk.h_b = 200.0;
  }
  Gk01Record gk;
};

// hand: 0.9·235·3174/(sqrt(3)·1.0) = 387.58 kN.
TEST_F(Gk01Test, UnstiffenedPanel) {
  EXPECT_EQ(Compute(doc.f, 2), GK01_OK);
  EXPECT_NEAR(gk.V_wp_Rd, 387575.81, 0.01);
  EXPECT_TRUE(Printed_Has("= 387.58 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("d╬\\c╬r/t╬\\wc╬r = 24.50")) << Printed();
  EXPECT_TRUE(Printed_Has("  ê  Verfahren anwendbar\n")) << Printed();
  EXPECT_EQ(g_weld_governs, 0);
}

// d_c/t_w <= 69·epsilon (6.2.6.1(1)); S235: epsilon = 1, the tolerance 0.001.
TEST_F(Gk01Test, SlendernessLimit) {
  gk.d_c = (69.0 + 0.002) * 8.0;
  EXPECT_EQ(Compute(doc.f, 1), GK01_NOT_APPLICABLE);
  EXPECT_EQ(gk.V_wp_Rd, 0.0);
  EXPECT_TRUE(Printed_Has("Verfahren nicht anwendbar")) << Printed();
  gk.d_c = (69.0 + 0.001) * 8.0;
  EXPECT_EQ(Compute(nullptr, 0), GK01_OK);
  EXPECT_GT(gk.V_wp_Rd, 0.0);
}

// The same resistance and result silently as in the fullest printout, for
// a case that runs every step (plates, welds, stiffeners).
TEST_F(Gk01Test, NullReportComputesTheSame) {
  for (int edition : {0, 1}) {
    Set_Ec3_Edition(edition);
    Column();
    gk.A_vc = edition ? 2160.0 : 3174.0;
    gk.n_wp = 1;
    gk.web_plate.thickness = 10.0;
    gk.a_s = 4.0;
    gk.weld_check = 1;
    Stiffeners(10.0, 100.0, 190.0);
    int silent = Compute(nullptr, 0);
    double V = gk.V_wp_Rd;
    int printed = Compute(doc.f, 2);
    EXPECT_EQ(silent, printed);
    EXPECT_EQ(gk.V_wp_Rd, V);
    EXPECT_GT(V, 0.0);
    // The printout's indentation is back where it started.
    EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  }
}

// EN 1993-1-8 6.2.6.1(6): one plate adds b_s·t_wc however thick it is.
TEST_F(Gk01Test, OneThickPlateUnderThe2010Rules) {
  gk.n_wp = 1;
  gk.web_plate.thickness = 12.0;  // 1.5·t_wc
  gk.web_plate.width = 196.0;
  EXPECT_EQ(Compute(doc.f, 2), GK01_OK);
  // hand: 0.9·235·(3174 + 196·8)/sqrt(3) = 579.04 kN.
  EXPECT_NEAR(gk.V_wp_Rd, kShear * 235.0 * 4742.0, 1e-6);
  EXPECT_TRUE(Printed_Has("t╬\\s╬r = t╬\\wc╬r = 8.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("d╬\\c╬r/t╬\\wc╬r = 12.25")) << Printed();  // 196/16
}

// 2025 rules: two plates between the flanges count 2·b_s·t_s with
// stiffeners, and nothing without; one such plate never.
TEST_F(Gk01Test, PlatesWithoutContactUnderThe2025Rules) {
  Set_Ec3_Edition(1);
  struct Case {
    int plates, stiffeners;
    double added;  // mm² over A_wp
  };
  // b_s > d_c becomes h_wc = 196 + 2·24 = 244.
  const Case cases[] = {{2, 1, 244.0 * 2.0 * 6.0}, {2, 0, 0.0}, {1, 1, 0.0}};
  for (const Case& c : cases) {
    Column();
    gk.A_vc = 2160.0;
    if (c.stiffeners) Stiffeners(10.0, 100.0, 190.0);
    ASSERT_EQ(Compute(nullptr, 0), GK01_OK);
    const double without = gk.V_wp_Rd;
    gk.n_wp = c.plates;
    gk.web_plate.thickness = 6.0;
    gk.web_plate.width = 300.0;
    ASSERT_EQ(Compute(doc.f, 1), GK01_OK);
    EXPECT_EQ(gk.web_plate.width, 244.0);
    EXPECT_NEAR(gk.V_wp_Rd - without, kShear * 235.0 * c.added, 1e-6) << c.plates << " " << c.stiffeners;
  }
  EXPECT_TRUE(Printed_Has("Stegblech wird nicht berücksichtigt")) << Printed();
}

// Welds weaker than the plate's share reduce V_wp,Rd by the difference:
// f_vw,d = 360/(sqrt(3)·0.8·1.25) = 207.85 N/mm², F_w = 207.85·3·196 =
// 122.21 kN; V = 579.04 kN, share V·1568/4742 = 191.47 kN, so V = 509.79 kN.
TEST_F(Gk01Test, WeakPlateWeldsGovern) {
  gk.n_wp = 1;
  gk.web_plate.thickness = 12.0;
  gk.web_plate.width = 196.0;
  gk.a_s = 3.0;
  gk.weld_check = 1;
  EXPECT_EQ(Compute(doc.f, 2), GK01_OK);
  EXPECT_NEAR(gk.V_wp_Rd, 509789.32, 0.05);
  EXPECT_EQ(g_weld_governs, 1);
  EXPECT_TRUE(Printed_Has("einschl. Schweißnähte:  V╬\\wp,Rd╬r = 509.79 kN")) << Printed();
}

// (6.8): V_wp,add,Rd = 4·M_pl,fc,Rd/d_s <= (2·M_pl,fc,Rd + 2·M_pl,st,Rd)/d_s.
// M_pl,fc = 235·280·13²/4 = 2.780 kNm, M_pl,st = 235·(2·100+8)·10²/4 = 1.222
// kNm, d_s = 200 - 10 = 190 (welded: h_b - t_fb whatever is given):
// 4·2.780/0.19 = 58.53 kN > 2·4.002/0.19 = 42.13 kN.
TEST_F(Gk01Test, StiffenersUnderThe2010Rules) {
  Stiffeners(10.0, 100.0, 500.0);
  gk.bolted = 0;
  gk.t_fb = 10.0;
  EXPECT_EQ(Compute(doc.f, 2), GK01_OK);
  EXPECT_EQ(gk.d_st, 190.0);
  EXPECT_NEAR(gk.V_wp_Rd, 387575.81 + 2.0 * (2780050.0 + 1222000.0) / 190.0, 0.01);
  EXPECT_TRUE(Printed_Has("mit Quersteifen V╬\\wp,Rd╬r = 429.70 kN")) << Printed();
}

// 2025 rules, bolted with stiffeners: the stiffener term is not added and
// not printed; the flange term 4·M_pl,fc,Rd/h_r counts once, with the
// stiffeners (the flange hinges of the frame action are the same ones).
TEST_F(Gk01Test, BoltedStiffenedPanelUnderThe2025Rules) {
  Set_Ec3_Edition(1);
  gk.A_vc = 2160.0;
  Stiffeners(10.0, 100.0, 190.0);
  EXPECT_EQ(Compute(doc.f, 2), GK01_OK);
  const double flange = 4.0 * 2780050.0 / 200.0;  // 55.60 kN
  EXPECT_NEAR(gk.V_wp_Rd, kShear * 235.0 * 2160.0 + flange, 1e-6);
  EXPECT_FALSE(Printed_Has("zzgl. Beitrag des Stützenflanschs")) << Printed();
  const std::string dot = g_oli_mult_dot;
  EXPECT_TRUE(Printed_Has("V╬\\wp,add,Rd╬r = 4" + dot + "M╬\\pl,fc,Rd╬r/h╬\\r╬r = 55.60 kN")) << Printed();
  EXPECT_FALSE(Printed_Has("M╬\\pl,st,Rd╬r)/h")) << Printed();
  // The moment of the stiffener stays in the printout as information.
  EXPECT_TRUE(Printed_Has("M╬\\pl,st,Rd╬r = (W╬\\pl,st╬r")) << Printed();
  // h_wc/t_w <= 72·epsilon/eta = 60 for S235.
  EXPECT_TRUE(Printed_Has("h╬\\wc╬r/t╬\\wc╬r = 30.50")) << Printed();
}

// 2025 rules, welded, stiffeners in both zones, one-sided: V_wp,add,Rd =
// (4·M_pl,fc + min(2·M_pl,fb, 4·M_pl,st))/d_st, which holds the flange term;
// M_pl,fb = 235·100·8.5²/4 = 0.4245 kNm.
TEST_F(Gk01Test, WeldedStiffenedPanelUnderThe2025Rules) {
  Set_Ec3_Edition(1);
  gk.A_vc = 2160.0;
  gk.bolted = 0;
  Stiffeners(10.0, 100.0, 0.0);
  EXPECT_EQ(Compute(doc.f, 2), GK01_OK);
  const double z = 200.0 - 8.5;
  const double M_fb = 235.0 * 100.0 * 8.5 * 8.5 / 4.0;
  const double expected = kShear * 235.0 * 2160.0 + (4.0 * 2780050.0 + 2.0 * M_fb) / z;
  EXPECT_NEAR(gk.V_wp_Rd, expected, 1e-6);
  const std::string dot = g_oli_mult_dot;
  EXPECT_TRUE(Printed_Has("+min(2" + dot + "M╬\\pl,fb,Rd╬r,4" + dot + "M╬\\pl,st,Rd╬r)/d╬\\st╬r")) << Printed();
  // One stiffener only: k_fb 1 one-sided, k_st 2, and the line shows them.
  gk.stiffener_zone = 1;
  EXPECT_EQ(Compute(doc.f, 1), GK01_OK);
  EXPECT_NEAR(gk.V_wp_Rd, kShear * 235.0 * 2160.0 + (4.0 * 2780050.0 + M_fb) / z, 1e-6);
  EXPECT_TRUE(Printed_Has("+min(1" + dot + "M╬\\pl,fb,Rd╬r,2" + dot + "M╬\\pl,st,Rd╬r)/d╬\\st╬r")) << Printed();
  EXPECT_TRUE(Printed_Has("nur eine Steife in der Zugzone\n")) << Printed();
}

// HEB 240 in S355 (A_vz 33.23 cm², d_c 164, t_w 10): 0.9·355·3323/(sqrt(3)·1.0)
// = 612.97 kN with d_c/t_w = 16.4 <= 69·epsilon = 56.14 (EN 1993-1-8 6.2.6.1, (6.7)).
TEST_F(Gk01Test, Heb240InS355) {
  gk.d_c = 164.0;
  gk.t_wc = 10.0;
  gk.t_fc = 17.0;
  gk.b_fc = 240.0;
  gk.h_c = 240.0;
  gk.A_vc = 3323.0;
  gk.column_material = Grade(kGradeS355, 10.0);
  EXPECT_EQ(Compute(doc.f, 1), GK01_OK);
  EXPECT_NEAR(gk.V_wp_Rd * 0.001, 612.97, 0.005);
  EXPECT_TRUE(Printed_Has("= 16.40")) << Printed();
  EXPECT_TRUE(Printed_Has("= 56.14")) << Printed();
}

TEST_F(Gk01Test, BadInputGivesNoResistance) {
  gk.t_wc = 0.0;
  EXPECT_EQ(Gk01_Prepare_Input(&gk, doc.f, 0, 1), 1);
  EXPECT_EQ(Gk01_Calc_Resistance(&gk, nullptr, 0), GK01_NO_RESISTANCE);
  EXPECT_EQ(gk.V_wp_Rd, 0.0);
  EXPECT_TRUE(Printed_Has("Stegdicke")) << Printed();
  EXPECT_GE(Log_Lines_With("MSG "), 1);
  // A welded panel under the 2025 rules needs its lever arm h_b - t_fb.
  Set_Ec3_Edition(1);
  Column();
  gk.bolted = 0;
  EXPECT_EQ(Gk01_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Set_Ec3_Edition(0);
  // Nothing happens for a null record.
  Gk01_Init_Record(nullptr);
  EXPECT_EQ(Gk01_Prepare_Input(nullptr, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk01_Calc_Resistance(nullptr, nullptr, 0), GK01_NO_RESISTANCE);
}

// Every field the text form writes comes back.
TEST_F(Gk01Test, TextFormRoundTrip) {
  Stiffeners(12.0, 110.0, 180.0);
  gk.n_wp = 2;
  gk.web_plate = Plate(kGradeS355, 9.0, 190.0, 0.0);
  gk.a_s = 4.5;
  gk.gamma_M0 = 1.05;
  gk.gamma_M2 = 1.3;
  gk.two_sided = 1;
  gk.weld_check = 1;
  gk.filler_rule = 1;
  gk.filler_class = 2;
  gk.filler_given = 1;
  gk.f_u_fm = 800.0;
  std::string text = Text_Of(gk, Gk01_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 5\n");
  Gk01Record back;
  Gk01_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk01_Load_Record), 0);
  EXPECT_EQ(back.d_c, 196.0);
  EXPECT_EQ(back.t_wc, 8.0);
  EXPECT_EQ(back.t_fc, 13.0);
  EXPECT_EQ(back.b_fc, 280.0);
  EXPECT_EQ(back.A_vc, 3174.0);
  EXPECT_EQ(back.gamma_M0, 1.05);
  EXPECT_EQ(back.stiffeners, 1);
  EXPECT_EQ(back.n_wp, 2);
  EXPECT_EQ(back.d_st, 180.0);
  EXPECT_EQ(back.a_s, 4.5);
  EXPECT_EQ(back.column_material.grade, kGradeS235);
  EXPECT_EQ(back.stiffener.thickness, 12.0);
  EXPECT_EQ(back.stiffener.width, 110.0);
  EXPECT_EQ(back.web_plate.thickness, 9.0);
  EXPECT_EQ(back.web_plate.material.grade, kGradeS355);
  EXPECT_EQ(back.factors_from_annex, 0);
  EXPECT_EQ(back.profiles_given, 0);
  EXPECT_EQ(back.h_c, 270.0);
  EXPECT_EQ(back.h_r, 200.0);
  EXPECT_EQ(back.f_yb, 235.0);
  EXPECT_EQ(back.t_fb, 8.5);
  EXPECT_EQ(back.b_fb, 100.0);
  EXPECT_EQ(back.h_b, 200.0);
  EXPECT_EQ(back.bolted, 1);
  EXPECT_EQ(back.two_sided, 1);
  EXPECT_EQ(back.weld_check, 1);
  EXPECT_EQ(back.gamma_M2, 1.3);
  EXPECT_EQ(back.filler_rule, 1);
  EXPECT_EQ(back.filler_class, 2);
  EXPECT_EQ(back.filler_given, 1);
  EXPECT_EQ(back.f_u_fm, 800.0);
  // The copy carries every input and no result.
  gk.V_wp_Rd = 5.0;
  Gk01Record copy;
  Gk01_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.V_wp_Rd, 0.0);
  EXPECT_EQ(copy.f_u_fm, 800.0);
  EXPECT_EQ(copy.web_plate.material.grade, kGradeS355);
}

// A form of version 3 knew no beam, welds or lever arm.
TEST_F(Gk01Test, OlderTextFormGetsDefaults) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fprintf(f, " 3\n %lf %lf %lf %lf %lf %lf\n %d %d %lf %lf %lf %lf\n", 196.0, 8.0, 13.0, 280.0, 3174.0, 1.0, 0, 0,
               190.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(Material_Write(f, &gk.column_material), 0);
  ASSERT_EQ(Plate_Write(f, &gk.stiffener), 0);
  ASSERT_EQ(Plate_Write(f, &gk.web_plate), 0);
  std::fprintf(f, " %d %d\n", 0, 0);
  ASSERT_EQ(Profile_Write(f, &gk.column_profile), 0);
  std::rewind(f);
  Gk01Record old;
  Gk01_Init_Record(&old);
  old.bolted = 1;
  old.weld_check = 1;
  ASSERT_EQ(Gk01_Load_Record(f, &old), 0);
  std::fclose(f);
  EXPECT_EQ(old.gamma_M2, 1.25);
  EXPECT_EQ(old.bolted, 0);
  EXPECT_EQ(old.weld_check, 0);
  EXPECT_EQ(old.h_c, 1.2 * 196.0 + 26.0);
  EXPECT_EQ(old.h_b, 13.0 + 190.0);
  EXPECT_EQ(old.h_r, 0.7 * old.h_b);
  EXPECT_EQ(old.t_fb, 13.0);
  EXPECT_EQ(old.b_fb, 280.0);
  EXPECT_EQ(old.f_yb, 235.0);
}

TEST_F(Gk01Test, NewerOrDamagedTextFormsAreRefused) {
  std::string text = Text_Of(gk, Gk01_Save_Record);
  Gk01Record r;
  for (const char* version : {" 6", " 9999"}) {
    Gk01_Init_Record(&r);
    EXPECT_EQ(Read_Text(version + text.substr(2), &r, Gk01_Load_Record), 1) << version;
    EXPECT_EQ(r.d_c, 0.0);
  }
  EXPECT_EQ(Log_Lines_With("Programmversion"), 2);
  // A value that is not a number stops the read; what came before stays.
  std::string damaged = " 5\n 196.0 8.0 nan 280 3174 1\n";
  Gk01_Init_Record(&r);
  EXPECT_EQ(Read_Text(damaged, &r, Gk01_Load_Record), 1);
  EXPECT_EQ(r.d_c, 196.0);
  EXPECT_EQ(r.t_wc, 8.0);
  EXPECT_EQ(r.t_fc, 0.0);
  // A form cut short.
  Gk01_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.size() / 2), &r, Gk01_Load_Record), 1);
  EXPECT_EQ(r.d_c, 196.0);
}

// The demo: HE 280 A and IPE 200 of the profile library, bolted.
TEST_F(Gk01Test, DemoValuesAndInputPrintout) {
  Install_Profil();
  Start_Library();
  Gk01_Set_Demo_Values(&gk);
  // The profile file keeps its values in single precision.
  EXPECT_EQ(gk.profiles_given, 1);
  EXPECT_NEAR(gk.d_c, 196.0, 1e-4);
  EXPECT_NEAR(gk.t_wc, 8.0, 1e-4);
  EXPECT_NEAR(gk.h_c, 270.0, 1e-4);
  EXPECT_NEAR(gk.h_b, 200.0, 1e-4);
  EXPECT_NEAR(gk.h_r, 140.0, 1e-4);
  EXPECT_GT(gk.gamma_M0, 0.0);
  EXPECT_EQ(Gk01_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk01_Calc_Resistance(&gk, nullptr, 0), GK01_OK);
  gk.profiles_given = 0;
  gk.n_wp = 1;
  gk.web_plate.thickness = 10.0;
  gk.a_s = 4.0;
  Gk01_Print_Input(&gk, doc.f, 0, 1);
  Gk01_Print_Input(nullptr, doc.f, 0, 1);
  EXPECT_TRUE(Printed_Has("Stütze:\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Stegdicke t╬\\wc╬r = 8.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("umlaufende Kehlnaht, Nahtdicke a╬\\s╬r = 4.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("(genormt)\n")) << Printed();
}

// The printout is written from the record: printing the steps of a silent
// run gives the printing run's text, with the record's V_wp,Rd.
TEST_F(Gk01Test, PrintedStepsAreTheRecordsValues) {
  Stiffeners(10.0, 100.0, 500.0);
  gk.bolted = 0;
  gk.t_fb = 10.0;
  for (int detail = 0; detail <= 2; ++detail) {
    Oli_End_Text_Block(nullptr);
    DocCapture printing;
    ASSERT_EQ(Compute(printing.f, detail), GK01_OK);
    ASSERT_EQ(Compute(nullptr, 0), GK01_OK);
    Oli_End_Text_Block(nullptr);
    DocCapture later;
    Gk01_Print_Steps(&gk, later.f, detail);
    EXPECT_EQ(later.Bytes(), printing.Bytes()) << detail;
  }
  // 0.9·235·3174/(sqrt(3)·1.0) = 387.58 kN (6.7)
  EXPECT_NEAR(gk.steps.V_plastic, 387575.81, 0.01);
  EXPECT_EQ(gk.V_wp_Rd, gk.steps.V_plastic + gk.steps.V_add);
}

}  // namespace
