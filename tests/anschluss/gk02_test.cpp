// Basic component 2, the column web in transverse compression: (6.9) to
// (6.13) of EN 1993-1-8 6.2.6.2 with omega of Table 6.3 and k_wc, web plates,
// stiffeners and their welds, the bearing mode, the text form.

#include <cmath>
#include <cstdio>
#include <string>

#include "anschluss/gk02.h"
#include "component_fixture.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

class Gk02Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Column();
  }
  // HE 280 A in S235 (d_wc 196, t_wc 8, t_fc 13, r 24, A_vz 3174 mm²) under a
  // welded beam flange t_fb 10.7 with a_b 5, beta 1, sigma 0, gamma_M0 =
  // gamma_M1 = 1.0.
  void Column() {
    Gk02_Init_Record(&gk);
    gk.factors_from_annex = 0;
    gk.gamma_M0 = 1.0;
    gk.gamma_M1 = 1.0;
    gk.gamma_M2 = 1.25;
    gk.d_wc = 196.0;
    gk.t_wc = 8.0;
    gk.A_vc = 3174.0;
    gk.t_fc = 13.0;
    gk.s_c = 24.0;
    gk.column_material = Grade(kGradeS235, 8.0);
    gk.kind = GK02_WELDED;
    gk.t_fb = 10.7;
    gk.a_b = 5.0;
    gk.beta = 1.0;
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk02_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk02_Calc_Resistance(&gk, report, detail);
  }
  // Full-height stiffeners 100 x 10 of S235, 200 apart, notch 20.
  void Stiffeners(double b_st, double t_st) {
    gk.stiffeners = 1;
    gk.stiffener = Plate(kGradeS235, t_st, b_st, 0.0);
    gk.d_st = 200.0;
    gk.c_st = 20.0;
  }
  Gk02Record gk;
};

// b_eff = 10.7 + 2·sqrt(2)·5 + 5·(13 + 24) = 209.84 mm (6.10); lambda_p =
// 0.932·sqrt(209.84·196·235/(210000·8²)) = 0.790, rho = 0.5904/0.6247 =
// 0.9451 (6.13); omega_1 = 1/sqrt(1 + 1.3·(209.84·8/3174)²) = 0.8563;
// F = 0.8563·209.84·8·235 = 337.83 kN, with rho 319.27 kN (6.9).
TEST_F(Gk02Test, WeldedBeamFlange) {
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.b_eff_c_wc, 209.84, 0.005);
  EXPECT_NEAR(gk.F_c_wc_Rd * 0.001, 319.27, 0.005);
  EXPECT_TRUE(Printed_Has("= 0.790")) << Printed();
  EXPECT_TRUE(Printed_Has("╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = 0.945")) << Printed();
  EXPECT_TRUE(Printed_Has(" ð = ð╬\\1╬r = 0.856\n")) << Printed();
  EXPECT_TRUE(Printed_Has("= 337.83 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("= 319.27 kN (maßgebend)\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  // Silently the same.
  double F = gk.F_c_wc_Rd;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.F_c_wc_Rd, F);
}

// A butt-welded flange (a_b >= t_fb - 0.01 becomes t_fb) drops the weld term.
TEST_F(Gk02Test, ButtWeldedFlangeAndFreeEnd) {
  gk.a_b = 10.695;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.a_b, 10.7);
  EXPECT_NEAR(gk.b_eff_c_wc, 10.7 + 185.0, 1e-9);
  // The line shows the width as computed, without the weld term.
  Gk02_Calc_Resistance(&gk, doc.f, 1);
  EXPECT_TRUE(Printed_Has("b╬\\eff,c╬r = t╬\\fb╬r + 5" + std::string(g_oli_mult_dot) + "(t╬\\fc╬r+s╬\\c╬r) = 195.7 mm\n"))
      << Printed();
  // e' = 50 limits one side: 10.7 + (7.07 + 92.5) + 50.
  Column();
  gk.e_free = 50.0;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_NEAR(gk.b_eff_c_wc, 10.7 + kSqrt2 * 5.0 + 92.5 + 50.0, 1e-9);
  EXPECT_TRUE(Printed_Has("+ e' = 160.3 mm")) << Printed();
}

// Weak welds of a plate welded to the web limit the web (f_vw,d = 207.85
// N/mm², a_s 2, l_eff = b_eff = 209.84: 87.23 kN); short stiffeners that
// stop the web from buckling lift the limit of rho but not that of the welds.
TEST_F(Gk02Test, ShortStiffenersKeepTheWeldLimit) {
  gk.n_wp = 1;
  gk.web_plate.thickness = 8.0;
  gk.a_s = 2.0;
  gk.weld_check = 1;
  ASSERT_EQ(Compute(nullptr, 0), 0);
  const double welds = 207.84609690826528 * 2.0 * gk.b_eff_c_wc;
  EXPECT_NEAR(gk.F_c_wc_Rd, welds, 0.01);
  EXPECT_EQ(g_weld_governs, 1);
  gk.stiffeners = 1;
  gk.stiffener = Plate(kGradeS235, 10.0, 100.0, 200.0);
  gk.d_st = 50.0;
  gk.c_st = 20.0;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_TRUE(Printed_Has("Stegbeulen nicht relevant")) << Printed();
  EXPECT_NEAR(gk.F_c_wc_Rd, welds, 0.01);
}

// (6.11) end plate and (6.12) flange cleat; the bearing mode of the haunch:
// s_s + 5·(t_f + s).
TEST_F(Gk02Test, EffectiveWidthByConnection) {
  gk.kind = GK02_END_PLATE;
  gk.t_fb = 10.0;
  gk.a_b = 7.0;
  gk.s_p = 40.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.b_eff_c_wc, 10.0 + 2.0 * kSqrt2 * 7.0 + 185.0 + 40.0, 1e-9);
  Column();
  gk.kind = GK02_FLANGE_CLEAT;
  gk.t_fb = 10.0;  // t_a
  gk.a_b = 12.0;   // r_a
  gk.e_free = 30.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.e_free, 0.0);
  EXPECT_NEAR(gk.b_eff_c_wc, 20.0 + 7.2 + 185.0, 1e-9);
  Column();
  gk.bearing_mode = 1;
  gk.t_fb = 50.0;  // s_s
  gk.a_b = 0.0;
  gk.e_free = 20.0;  // not used in the bearing mode
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.b_eff_c_wc, 50.0 + 185.0, 1e-9);
}

// k_wc = 1 up to 0.7·f_y, then 1.7 - sigma/f_y, 0 above 1.7·f_y (6.2.6.2(2)).
TEST_F(Gk02Test, LongitudinalStress) {
  ASSERT_EQ(Compute(nullptr, 0), 0);
  const double F = gk.F_c_wc_Rd;
  struct Case {
    double sigma_over_fy, k_wc;
    int result;
  };
  const Case cases[] = {{0.7, 1.0, 0}, {0.8, 0.9, 0}, {-0.5, 1.0, 0}, {1.8, 0.0, 1}};
  for (const Case& c : cases) {
    Column();
    gk.sigma_com_Ed = c.sigma_over_fy * gk.column_material.yield_strength;
    EXPECT_EQ(Compute(doc.f, 1), c.result) << c.sigma_over_fy;
    EXPECT_NEAR(gk.F_c_wc_Rd, c.k_wc * F, 1e-6) << c.sigma_over_fy;
  }
  EXPECT_TRUE(Printed_Has("k╬\\w╬r = 1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = 0.900\n")) << Printed();
  EXPECT_TRUE(Printed_Has(" < 0  ê  k╬\\w╬r = 0 ")) << Printed();
  EXPECT_TRUE(Printed_Has("Widerstand = 0")) << Printed();
  EXPECT_TRUE(Printed_Has("(Zugspannungen)")) << Printed();
}

// omega of Table 6.3: beta 0.5, 1 and 2 give 1, omega_1 and omega_2; a beta
// outside 0 to 2 gives 1 with the note.
TEST_F(Gk02Test, ShearInteraction) {
  const double x = 209.84213562373094 * 8.0 / 3174.0;
  const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
  const double w2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
  gk.beta = 0.5;
  ASSERT_EQ(Compute(nullptr, 0), 0);
  const double F_1 = gk.F_c_wc_Rd;
  struct Case {
    double beta, omega;
  };
  for (const Case& c : {Case{1.0, w1}, Case{2.0, w2}, Case{2.5, 1.0}}) {
    Column();
    gk.beta = c.beta;
    EXPECT_EQ(Compute(doc.f, 1), 0);
    EXPECT_NEAR(gk.F_c_wc_Rd, c.omega * F_1, 1e-6) << c.beta;
  }
  EXPECT_TRUE(Printed_Has("(Tab. 6.3) wird nicht berücksichtigt, d.h. ð = 1.\n")) << Printed();
}

// Full-height stiffeners below I_st,min of EN 1993-1-5 9.3.3 are not
// effective: 1.5·(244·8)³/200² = 2.73e5 mm⁴ > (2·10+8)³·5/12 = 9147 mm⁴.
TEST_F(Gk02Test, WeakStiffenersLeaveTheUnstiffenedWeb) {
  ASSERT_EQ(Compute(nullptr, 0), 0);
  const double F = gk.F_c_wc_Rd;
  Stiffeners(10.0, 5.0);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_EQ(gk.F_c_wc_Rd, F);
  EXPECT_TRUE(Printed_Has(" ê Quersteifen nicht wirksam !")) << Printed();
}

// Effective stiffeners 100 x 10: A_st = 208·10, lambda = 0.043 < 0.2, so
// F_st = 2080·235 = 488.80 kN. Their welds (simplified method, a_st 4,
// l_w = 2·(100 - 20) = 160): 2·4·160·207.85 = 266.04 kN, the part that
// contact does not carry: /(1 - share).
TEST_F(Gk02Test, StiffenerWeldsCarryWhatContactDoesNot) {
  ASSERT_EQ(Compute(nullptr, 0), 0);
  const double unstiffened = gk.F_c_wc_Rd;  // 319.27 kN
  struct Case {
    double share;
    double F_kN;
    const char* line;
  };
  const Case cases[] = {
      {0.1, 319.27, "/(1-0.10) = 295.60 kN"},      // welds govern the stiffeners, the web is larger
      {0.9, 488.80, "/(1-0.90) = 2660.43 kN"},     // welds do not govern
      {0.0, 319.27, "b╬\\st╬r = 266.04 kN"},       // no contact
      {1.0, 488.80, "(Druckkontakt, nicht maßgebend)"},  // all by contact
  };
  for (const Case& c : cases) {
    Column();
    Stiffeners(100.0, 10.0);
    gk.weld_check = 1;
    gk.a_st = 4.0;
    gk.contact_share = c.share;
    Oli_End_Text_Block(nullptr);
    DocCapture out;
    EXPECT_EQ(Compute(out.f, 2), 0);
    EXPECT_NEAR(gk.F_c_wc_Rd * 0.001, c.F_kN, 0.005) << c.share;
    EXPECT_NE(out.Bytes().find(c.line), std::string::npos) << c.share << "\n" << out.Bytes();
  }
  EXPECT_NEAR(unstiffened * 0.001, 319.27, 0.005);
  // Under the 2025 rules with an annex group the share is limited to 0.9.
  Set_Ec3_Edition(1);
  Set_Annex_Group(1);
  Column();
  gk.contact_share = 0.95;
  Gk02_Prepare_Input(&gk, nullptr, 0, 0);
  EXPECT_EQ(gk.contact_share, 0.9);
}

// A throat of the stiffener's thickness is a butt weld; one of the column
// flange's thickness on a thicker stiffener is a fillet weld.
TEST_F(Gk02Test, StiffenerButtWeldByItsOwnThickness) {
  const std::string dot = g_oli_mult_dot;
  Stiffeners(100.0, 15.0);
  gk.weld_check = 1;
  gk.a_st = 13.0;  // = t_fc
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("F╬\\c,f,w,Rd╬r = 2" + dot + "f╬\\vw,d╬r")) << Printed();
  EXPECT_FALSE(Printed_Has("F╬\\c,f,w,Rd╬r = f╬\\sw,d╬r")) << Printed();
  Column();
  Stiffeners(100.0, 10.0);
  gk.weld_check = 1;
  gk.a_st = 10.0;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("F╬\\c,f,w,Rd╬r = f╬\\sw,d╬r")) << Printed();
}

// 2025 rules, two plates between the flanges: each a welded web of its own
// with the weld leg s_w = sqrt(2)·a_s/2 and no k_wc; the web gains 2·F_p.
TEST_F(Gk02Test, PlatesWeldedToTheFlanges) {
  Set_Ec3_Edition(1);
  gk.A_vc = 2160.0;
  ASSERT_EQ(Compute(nullptr, 0), 0);
  const double web = gk.F_c_wc_Rd;
  gk.n_wp = 2;
  gk.web_plate.thickness = 8.0;
  gk.web_plate.width = 300.0;  // becomes h_wc = 244
  gk.a_s = 5.0;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_EQ(gk.web_plate.width, 244.0);
  const std::string dot = g_oli_mult_dot;
  EXPECT_TRUE(Printed_Has("s╬\\c╬r = 2╬/1/2╬r" + dot + "a╬\\s╬r/2 = 3.5 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("Tragfähigkeit eines Stegblechs úF╬\\c,w,Rd╬r = ð " + dot + " (")) << Printed();
  {
    const std::string s = Printed();
    size_t pos = s.find("Tragfähigkeit eines Stegblechs");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(s.substr(pos, s.find('\n', pos) - pos).find("k╬\\w╬r"), std::string::npos) << s;
  }
  EXPECT_TRUE(Printed_Has("Vergrößerung der Tragfähigkeit durch Stegbleche")) << Printed();
  EXPECT_GT(gk.F_c_wc_Rd, web);
  // One such plate is not counted.
  Column();
  gk.A_vc = 2160.0;
  gk.n_wp = 1;
  gk.web_plate.width = 300.0;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_NEAR(gk.F_c_wc_Rd, web, 1e-6);
}

// HEB 240 in S355 under a welded IPE 300 flange (t_fb 10.7, a_b 7), beta 1:
// b_eff = 10.7 + 2·sqrt(2)·7 + 5·(17 + 21) = 220.50 mm (6.10), lambda_p =
// 0.7287, rho = 0.9957 (6.13), omega_1 = 0.7975 (Table 6.3), F =
// min(624.24, 621.54) = 621.54 kN (6.9).
TEST_F(Gk02Test, Heb240InS355) {
  gk.d_wc = 164.0;
  gk.t_wc = 10.0;
  gk.A_vc = 3323.0;
  gk.t_fc = 17.0;
  gk.s_c = 21.0;
  gk.column_material = Grade(kGradeS355, 10.0);
  gk.a_b = 7.0;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.b_eff_c_wc, 220.50, 0.005);
  EXPECT_NEAR(gk.F_c_wc_Rd * 0.001, 621.54, 0.005);
  EXPECT_TRUE(Printed_Has("= 0.729")) << Printed();
  EXPECT_TRUE(Printed_Has("= 0.996  für")) << Printed();
  EXPECT_TRUE(Printed_Has("ð╬\\1╬r = 0.797")) << Printed();
  EXPECT_TRUE(Printed_Has("= 624.24 kN")) << Printed();
}

TEST_F(Gk02Test, BadInputGivesNoResistance) {
  gk.kind = 7;
  EXPECT_EQ(Compute(doc.f, 2), 1);
  EXPECT_EQ(gk.F_c_wc_Rd, 0.0);
  EXPECT_EQ(gk.b_eff_c_wc, 0.0);
  EXPECT_FALSE(Printed_Has("Widerstand")) << Printed();
  Column();
  gk.t_wc = 0.0;
  EXPECT_EQ(Gk02_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Column();
  gk.kind = GK02_END_PLATE;
  EXPECT_EQ(Gk02_Prepare_Input(&gk, nullptr, 0, 0), 1);  // no s_p
}

TEST_F(Gk02Test, TextForm) {
  Stiffeners(100.0, 10.0);
  gk.n_wp = 1;
  gk.web_plate = Plate(kGradeS355, 9.0, 190.0, 0.0);
  gk.a_s = 4.5;
  gk.sigma_com_Ed = 120.0;
  gk.s_p = 33.0;
  gk.weld_check = 1;
  gk.a_st = 6.0;
  gk.contact_share = 0.25;
  gk.filler_rule = 1;
  gk.filler_class = 3;
  gk.filler_given = 1;
  gk.f_u_fm = 900.0;
  std::string text = Text_Of(gk, Gk02_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 9\n");
  Gk02Record back;
  Gk02_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk02_Load_Record), 0);
  EXPECT_EQ(back.A_vc, 3174.0);
  EXPECT_EQ(back.d_wc, 196.0);
  EXPECT_EQ(back.t_wc, 8.0);
  EXPECT_EQ(back.sigma_com_Ed, 120.0);
  EXPECT_EQ(back.gamma_M0, 1.0);
  EXPECT_EQ(back.gamma_M1, 1.0);
  EXPECT_EQ(back.beta, 1.0);
  EXPECT_EQ(back.n_wp, 1);
  EXPECT_EQ(back.a_s, 4.5);
  EXPECT_EQ(back.kind, GK02_WELDED);
  EXPECT_EQ(back.t_fb, 10.7);
  EXPECT_EQ(back.a_b, 5.0);
  EXPECT_EQ(back.t_fc, 13.0);
  EXPECT_EQ(back.s_c, 24.0);
  EXPECT_EQ(back.s_p, 33.0);
  EXPECT_EQ(back.column_material.grade, kGradeS235);
  EXPECT_EQ(back.web_plate.material.grade, kGradeS355);
  EXPECT_EQ(back.web_plate.thickness, 9.0);
  EXPECT_EQ(back.factors_from_annex, 0);
  EXPECT_EQ(back.stiffeners, 1);
  EXPECT_EQ(back.stiffener.width, 100.0);
  EXPECT_EQ(back.d_st, 200.0);
  EXPECT_EQ(back.profiles_given, 0);
  EXPECT_EQ(back.c_st, 20.0);
  EXPECT_EQ(back.weld_check, 1);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.a_st, 6.0);
  EXPECT_EQ(back.contact_share, 0.25);
  EXPECT_EQ(back.filler_rule, 1);
  EXPECT_EQ(back.filler_class, 3);
  EXPECT_EQ(back.filler_given, 1);
  EXPECT_EQ(back.f_u_fm, 900.0);

  Gk02Record r;
  Gk02_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 10" + text.substr(2), &r, Gk02_Load_Record), 1);
  EXPECT_EQ(r.A_vc, 0.0);
  // Cut in the middle of the second line: the first values stay.
  Gk02_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.find('\n', 4) - 20), &r, Gk02_Load_Record), 1);
  EXPECT_EQ(r.A_vc, 3174.0);
  EXPECT_EQ(r.d_wc, 196.0);
  EXPECT_EQ(r.beta, 0.0);
  // A thickness that is not a number.
  Gk02_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9\n 3174 196 nan 0 0 1 1 1\n", &r, Gk02_Load_Record), 1);
  EXPECT_EQ(r.d_wc, 196.0);
  EXPECT_EQ(r.t_wc, 0.0);
  // Version 0 holds nothing.
  Gk02_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 0\n", &r, Gk02_Load_Record), 0);
}

TEST_F(Gk02Test, DemoValuesAndInputPrintout) {
  Install_Profil();
  Start_Library();
  Gk02_Set_Demo_Values(&gk);
  EXPECT_EQ(gk.kind, GK02_END_PLATE);
  EXPECT_NEAR(gk.t_fc, 13.0, 1e-4);  // single precision in the profile file
  EXPECT_NEAR(gk.s_c, 24.0, 1e-4);
  EXPECT_NEAR(gk.sigma_com_Ed, 0.8 * 235.0, 1e-9);
  EXPECT_EQ(Gk02_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk02_Calc_Resistance(&gk, nullptr, 0), 0);
  // (6.11): 10 + 2·sqrt(2)·7 + 5·(13 + 24) + 40.
  EXPECT_NEAR(gk.b_eff_c_wc, 254.80, 0.005);
  Gk02_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("s╬\\p╬r = 2")) << Printed();
  EXPECT_TRUE(Printed_Has("Übertragungsparameter ╗ = 1.00\n")) << Printed();
  Gk02Record copy;
  Gk02_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_c_wc_Rd, 0.0);
  EXPECT_EQ(copy.s_p, 40.0);
  EXPECT_EQ(copy.kind, GK02_END_PLATE);
}

// The printout is written from the record: printing the steps of a silent
// run gives the printing run's text, and the figures it shows are the
// record's (welds 295.60 kN over the stiffeners, unstiffened web 319.27 kN).
TEST_F(Gk02Test, PrintedStepsAreTheRecordsValues) {
  Stiffeners(100.0, 10.0);
  gk.weld_check = 1;
  gk.a_st = 4.0;
  gk.contact_share = 0.1;
  for (int detail = 0; detail <= 2; ++detail) {
    Oli_End_Text_Block(nullptr);
    DocCapture printing;
    ASSERT_EQ(Compute(printing.f, detail), 0);
    Oli_End_Text_Block(nullptr);
    DocCapture later;
    ASSERT_EQ(Compute(nullptr, 0), 0);
    Gk02_Print_Steps(&gk, later.f, detail);
    EXPECT_EQ(later.Bytes(), printing.Bytes()) << detail;
    EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  }
  EXPECT_NEAR(gk.steps.F_w_st * 0.001, 295.60, 0.005);
  EXPECT_NEAR(gk.steps.F_u * 0.001, 319.27, 0.005);
  EXPECT_EQ(gk.F_c_wc_Rd, gk.steps.F_u);
  DocCapture out;
  Gk02_Print_Steps(&gk, out.f, 2);
  char line[64];
  std::snprintf(line, sizeof line, "/(1-0.10) = %.2lf kN", gk.steps.F_w_st * 0.001);
  EXPECT_NE(out.Bytes().find(line), std::string::npos) << out.Bytes();
  std::snprintf(line, sizeof line, "F╬\\c,w,Rd╬r = %.1lf kN  (Tragfähigkeit ohne", gk.F_c_wc_Rd * 0.001);
  EXPECT_NE(out.Bytes().find(line), std::string::npos) << out.Bytes();
}

}  // namespace
