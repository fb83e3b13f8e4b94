// Basic component 3, the column web in transverse tension (EN 1993-1-8
// 6.2.6.3): the effective width of a welded joint, ω, web plates and
// stiffeners, the beam-flange welds and the text form.

#include <algorithm>
#include <cmath>
#include <string>

#include "anschluss/gk03.h"
#include "component_fixture.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

class Gk03Test : public ComponentTest {
 protected:
  // HEB 240 S355: d_c 164, t_wc 10, A_vc 3323 mm², t_fc 17, r 21.
  static Gk03Record Column(int bolted) {
    Gk03Record r;
    Gk03_Init_Record(&r);
    r.factors_from_annex = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.d_c = 164.0;
    r.t_wc = 10.0;
    r.A_vc = 3323.0;
    r.t_fc = 17.0;
    r.s_c = 21.0;
    r.column_material = Grade(kGradeS355, 10.0);
    r.bolted = bolted;
    r.beta = 1.0;
    r.t_fb = 10.7;
    r.a_b = 7.0;
    r.b_eff_gk04 = 200.0;
    return r;
  }
};

// (6.16) with (6.10): t_fb 10, a_b 5, t_fc 15, s_c 18: b = 10 + 2√2·5 +
// 5·(15 + 18) = 189.14 mm; a column end 10 mm away (√2·a_b = 7.07 < 10 <
// 7.07 + 2.5·15) halves t_fc + s_c: 106.64 mm; 5 mm halves a_b too: 99.57
// mm; 60 mm (< 7.07 + 2.5·33) takes t_fc + s_c/2: 144.14 mm; a butt weld
// drops the weld term.
TEST_F(Gk03Test, EffectiveWidthWelded) {
  struct Case {
    double a_b, column_end, b;
  };
  const Case cases[] = {{5.0, 0.0, 10.0 + 10.0 * kSqrt2 + 165.0},
                        {5.0, 10.0, 10.0 + 10.0 * kSqrt2 + 82.5},
                        {5.0, 5.0, 10.0 + 5.0 * kSqrt2 + 82.5},
                        {5.0, 60.0, 10.0 + 10.0 * kSqrt2 + 120.0},
                        {10.0, 0.0, 10.0 + 165.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(Gk03_Effective_Width(nullptr, 0, 10.0, c.a_b, 15.0, 18.0, c.column_end), c.b, 1e-9) << c.a_b << c.column_end;
  Gk03_Effective_Width(doc.f, 2, 10.0, 10.0, 15.0, 18.0, 0.0);
  EXPECT_FALSE(Printed_Has("a╬\\b╬r")) << Printed();
  Gk03_Effective_Width(doc.f, 1, 10.0, 5.0, 15.0, 18.0, 10.0);
  EXPECT_TRUE(Printed_Has(" (Stützenende)")) << Printed();
}

// HEB 240 S355 under a welded IPE 300 flange (t_fb 10.7, a_b 7), β 1:
// b_eff,t,wc = 10.7 + 2√2·7 + 5·(17 + 21) = 220.50 mm ((6.16)); ω_1 =
// 1/√(1 + 1.3·(220.5·10/3323)²) = 0.7975 (Table 6.3); F_t,wc,Rd =
// 0.7975·220.5·10·355 = 624.24 kN ((6.15)). Directional welds √2·435.56·7·
// 220.5 = 950.9 kN carry the web's 782.8 kN.
TEST_F(Gk03Test, WeldedHeb240) {
  Gk03Record r = Column(0);
  r.weld_method = 0;
  ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk03_Calc_Resistance(&r, doc.f, 2), 0) << Printed();
  EXPECT_NEAR(r.b_eff_t_wc, 220.499, 1e-3);
  EXPECT_NEAR(r.F_t_wc_Rd, 624243.6, 1.0);
  // Simplified welds: 2·251.47·7·220.5 = 776.3 kN < 782.8 kN, U = 1.008 >
  // 1.001: the width method does not apply, and without a stiffener no
  // resistance.
  Gk03Record s = Column(0);
  s.weld_method = 1;
  ASSERT_EQ(Gk03_Prepare_Input(&s, nullptr, 0, 0), 0);
  DocCapture d;
  EXPECT_EQ(Gk03_Calc_Resistance(&s, d.f, 1), 1);
  EXPECT_EQ(s.b_eff_t_wc, 0.0);
  EXPECT_EQ(s.F_t_wc_Rd, 0.0);
  EXPECT_NE(d.Bytes().find(" = 1.008 "), std::string::npos) << d.Bytes();
  EXPECT_NE(d.Bytes().find("Verfahren nicht anwendbar"), std::string::npos);
}

TEST_F(Gk03Test, BeamFlangeWeldDecisions) {
  // A weld without resistance fails instead of passing with U = -1.
  Gk03Record r = Column(0);
  ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0);
  r.column_material.tensile_strength = 0.0;
  EXPECT_EQ(Gk03_Calc_Resistance(&r, doc.f, 1), 1);
  EXPECT_EQ(r.b_eff_t_wc, 0.0);
  EXPECT_TRUE(Printed_Has("Verfahren nicht anwendbar")) << Printed();
  // a_b = t_fb = 8 on a 10 mm web: the butt weld through the beam flange.
  Gk03Record b = Column(0);
  b.t_fb = 8.0;
  b.a_b = 8.0;
  ASSERT_EQ(Gk03_Prepare_Input(&b, nullptr, 0, 0), 0);
  DocCapture d;
  Gk03_Calc_Resistance(&b, d.f, 1);
  EXPECT_NE(d.Bytes().find("F╬\\Rd╬r = f╬\\sw,d╬r"), std::string::npos) << d.Bytes();
}

// t_w,eff of EN 1993-1-8 6.2.6.3(8) from F = t_w,eff·355·200 (bolted, β 0
// so that ω = 1) against t_wc = 10, S355.
TEST_F(Gk03Test, WebPlates) {
  struct Case {
    int edition, plates;
    double t_s, b_s, a_s, t_w_eff;
    const char* what;
  };
  const Case cases[] = {
      {0, 2, 8.0, 0.0, 8.0, 18.0, "2010 two butt-welded plates: t_wc + t_s"},
      {0, 1, 15.0, 0.0, 15.0, 15.0, "2010 butt weld, t_s = 1.5 t_wc: 1.5 t_wc, not 1.75"},
      {0, 1, 8.0, 0.0, 6.0, 13.2, "fillet a_s >= t_s/sqrt2 on S355: t_wc + 0.4 t_s"},
      {0, 2, 8.0, 0.0, 6.0, 13.2, "the same for two plates"},
      {0, 1, 8.0, 0.0, 4.0, 10.0, "a_s = 0.5 t_s: not effective"},
      {0, 1, 8.0, 0.0, 0.0, 10.0, "no throat: nothing"},
      {1, 1, 8.0, 206.0, 5.0, 10.0, "2025 one plate at the flanges: ignored"},
  };
  for (const Case& c : cases) {
    Set_Ec3_Edition(c.edition);
    Gk03Record r = Column(1);
    r.beta = 0.0;
    r.web_plates = c.plates;
    r.web_plate = Plate(kGradeS355, c.t_s, c.b_s, 0.0);
    r.a_s = c.a_s;
    ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0) << c.what;
    DocCapture d;
    ASSERT_EQ(Gk03_Calc_Resistance(&r, d.f, 1), 0) << c.what;
    EXPECT_NEAR(r.F_t_wc_Rd, c.t_w_eff * 355.0 * 200.0, 1e-6) << c.what;
    if (c.a_s == 0.0) {
      EXPECT_NE(d.Bytes().find("Verstärkung nicht wirksam)"), std::string::npos) << d.Bytes();
    }
  }
  // 2025, two plates welded to the flanges: each a welded web of width
  // 10.7 + 2√2·7 + 5·(17 + √2·5) = 150.85 mm, ΔF = 355·8·150.85 = 428.43 kN;
  // F = 710 + 2·428.43 = 1566.85 kN.
  Set_Ec3_Edition(1);
  Gk03Record r = Column(1);
  r.beta = 0.0;
  r.web_plates = 2;
  r.web_plate = Plate(kGradeS355, 8.0, 206.0, 0.0);
  r.a_s = 5.0;
  ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk03_Calc_Resistance(&r, doc.f, 2), 0) << Printed();
  EXPECT_NEAR(r.F_t_wc_Rd, 1566852.6, 1.0);
  EXPECT_TRUE(Printed_Has("Vergrößerung der Tragfähigkeit durch Stegbleche")) << Printed();
  Set_Ec3_Edition(0);
}

// Full-depth stiffeners 10 × 100 of S355: F_st = (2·100 + 10)·10·355 =
// 745.5 kN, limited by their butt welds 0.9·490/1.25·10·210 = 740.88 kN
// (4.7.1); the larger of F_st and the unstiffened web (624.24 kN) governs,
// the width stays the unstiffened one.
TEST_F(Gk03Test, FullDepthStiffeners) {
  Gk03Record r = Column(0);
  r.weld_method = 0;
  r.stiffeners = 1;
  r.stiffener = Plate(kGradeS355, 10.0, 100.0, 0.0);
  r.a_st = 10.0;
  ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk03_Calc_Resistance(&r, doc.f, 1), 0) << Printed();
  EXPECT_NEAR(r.F_t_wc_Rd, 740880.0, 1e-6);
  EXPECT_NEAR(r.b_eff_t_wc, 220.499, 1e-3);
  EXPECT_TRUE(Printed_Has("ausgesteift F╬\\t,wc,Rd╬r = 740.88 kN  >  nicht ausgesteift")) << Printed();
  // A bolted joint ignores the stiffeners.
  Gk03Record b = Column(1);
  b.stiffeners = 1;
  ASSERT_EQ(Gk03_Prepare_Input(&b, nullptr, 0, 0), 0);
  EXPECT_EQ(b.stiffeners, 0);
}

TEST_F(Gk03Test, OmegaOutsideTable) {
  Gk03Record r = Column(1);
  r.beta = 2.5;
  ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk03_Calc_Resistance(&r, doc.f, 1), 0);
  EXPECT_NEAR(r.F_t_wc_Rd, 710000.0, 1e-6);
  EXPECT_TRUE(Printed_Has("wird nicht berücksichtigt, d.h. ð = 1.")) << Printed();
}

TEST_F(Gk03Test, TextForm) {
  Gk03Record r = Column(0);
  r.web_plates = 1;
  r.web_plate = Plate(kGradeS355, 8.0, 150.0, 0.0);
  r.a_s = 5.0;
  r.stiffeners = 1;
  r.stiffener = Plate(kGradeS235, 12.0, 110.0, 80.0);
  r.c_st = 20.0;
  r.a_st = 6.0;
  r.web_plate_weld_check = 1;
  r.filler_flag = 1;
  r.filler_class = 3;
  r.f_u_fm = 940.0;
  const std::string text = Text_Of(r, Gk03_Save_Record);
  Gk03Record back;
  Gk03_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk03_Load_Record), 0) << text;
  EXPECT_EQ(Text_Of(back, Gk03_Save_Record), text);
  EXPECT_EQ(back.stiffeners, 1);
  EXPECT_DOUBLE_EQ(back.c_st, 20.0);
  for (const char* version : {" 8\n", " 9999\n"}) {
    std::string newer = text;
    newer.replace(0, 3, version);
    EXPECT_EQ(Read_Text(newer, &back, Gk03_Load_Record), 1) << version;
  }
  std::string bad = text;
  const size_t at = bad.find(" 10.000000");
  ASSERT_NE(at, std::string::npos);
  bad.replace(at, 10, " nan");
  EXPECT_EQ(Read_Text(bad, &back, Gk03_Load_Record), 1);
}

// The printout is written from the record: printing the steps of a silent
// run gives the printing run's text, for partial-depth stiffeners (their
// length and rib checks) and full-depth ones (A_st·f_y/γ_M0 =
// (2·100+10)·10·355/1.0 = 745.50 kN, 6.2.6.3 with the stiffener area).
TEST_F(Gk03Test, PrintedStepsAreTheRecordsValues) {
  for (double l_st : {80.0, 0.0}) {
    Gk03Record r = Column(0);
    r.stiffeners = 1;
    r.stiffener = Plate(kGradeS355, 10.0, 100.0, l_st);
    r.a_st = 5.0;
    ASSERT_EQ(Gk03_Prepare_Input(&r, nullptr, 0, 0), 0);
    for (int detail = 0; detail <= 2; ++detail) {
      Gk03Record a = r;
      Oli_End_Text_Block(nullptr);
      DocCapture printing;
      const int result = Gk03_Calc_Resistance(&a, printing.f, detail);
      Gk03Record b = r;
      EXPECT_EQ(Gk03_Calc_Resistance(&b, nullptr, 0), result);
      Oli_End_Text_Block(nullptr);
      DocCapture later;
      Gk03_Print_Steps(&b, later.f, detail);
      EXPECT_EQ(later.Bytes(), printing.Bytes()) << l_st << " " << detail;
      EXPECT_EQ(b.F_t_wc_Rd, a.F_t_wc_Rd);
      EXPECT_EQ(b.F_t_wc_Rd, std::max(b.steps.F_st, b.steps.F_before_stiffeners));
    }
    if (l_st == 0.0) {
      Gk03Record c = r;
      Gk03_Calc_Resistance(&c, nullptr, 0);
      EXPECT_NEAR(c.steps.F_st_plate * 0.001, 745.50, 0.005);
    }
  }
}

}  // namespace
