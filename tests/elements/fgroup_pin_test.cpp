// Pin formulas of EN 1993-1-8 Table 3.10 (and the load situations of the 2025
// form) and the engagement length of a bolt in a tapped hole.

#include "elements/fgroup_pin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/textutil.h"
#include "fgroup_fixture.h"

namespace {

class Pin : public FgroupTest {
 protected:
  // A pin of 30 mm (pin steel 4.8, f_yp 340) in a hole of d0, eye bars t1 and
  // t2 of S235, gap Δt.
  FastenerGroupRecord Pin_Group(double t1, double t2, double gap, double d0 = 31.0) {
    FastenerRecord pin;
    Fastener_Init(&pin);
    pin.kind = FASTENER_PIN;
    pin.plate.width = 30.0;
    pin.plate.thickness = d0;
    Fastener_Validate(&pin, nullptr, 0);
    FastenerGroupRecord g = Group(pin);
    g.plate1 = Plate(kGradeS235, t1);
    g.plate2 = Plate(kGradeS235, t2);
    g.gap = gap;
    g.shear_planes = 2;
    return g;
  }
  static int Engagement(const MaterialRecord& m, const FastenerGroupRecord& g, std::string* text = nullptr,
                        int detail = 2) {
    DocCapture doc;
    int r = Fgroup_Check_Thread_Engagement(&m, &g, doc.f, detail);
    if (text) *text = Lines_Of(doc);
    return r;
  }
};

TEST_F(Pin, ShareOfEyeBar2) {
  FastenerGroupRecord g = Pin_Group(10.0, 10.0, 0.0);
  g.f_v_ed = 100000.0;
  g.f_v_ed_ser = 60000.0;
  EXPECT_DOUBLE_EQ(Fgroup_Pin_Plate_Force(&g, 0, nullptr, 0), 50000.0);
  Set_Ec3_Edition(1);
  // α = (t1 + t2 + 4Δt)/(4Δt + 2(t1 + t2)) = 20/40 = 0.5; with Δt 5: 40/60 = 0.667.
  EXPECT_DOUBLE_EQ(Fgroup_Pin_Plate_Force(&g, 0, nullptr, 0), 50000.0);
  g.gap = 5.0;
  DocCapture doc;
  EXPECT_NEAR(Fgroup_Pin_Plate_Force(&g, 1, doc.f, 2), 60000.0 * 2.0 / 3.0, 1e-9);
  EXPECT_EQ(Lines_Of(doc), Marked("Scherkraft:  F╬\\b,Ed,ser╬r = 0.667@F╬\\Ed,ser╬r = 40.00 kN\n"));
}

TEST_F(Pin, MomentAndShear) {
  // 2010: M_Ed = F·(t1 + 4Δt + 2t2)/8 = 100 000·48/8 = 600 000 Nmm = 600 N·m.
  FastenerGroupRecord g = Pin_Group(20.0, 10.0, 2.0);
  g.f_v_ed = 100000.0;
  double M = -1.0, V = -1.0;
  DocCapture doc;
  Fgroup_Pin_Moment_And_Shear(&g, 3, 0, &M, &V, doc.f, 1);
  EXPECT_DOUBLE_EQ(M, 600.0);
  EXPECT_DOUBLE_EQ(V, 100000.0);
  EXPECT_EQ(Lines_Of(doc), Marked("Biegemoment M╬\\Ed╬r = F╬\\Ed╬r @ (t╬\\1╬r+4@út+2@t╬\\2╬r)/8 = 0.60 kNm, "
                                  "Scherkraft F╬\\v,Ed╬r = F╬\\Ed╬r = 100.00 kN\n"));

  Set_Ec3_Edition(1);
  struct Case {
    int situation;
    double M, V;
  };
  const double alpha = (30.0 + 8.0) / (8.0 + 60.0);  // (t1 + t2 + 4Δt)/(4Δt + 2(t1 + t2))
  const Case cases[] = {
      {0, 600.0, 0.0},                                   // shear 0 whatever F is
      {1, 100000.0 * 14.0 / 4.0 / 1000.0, 50000.0},      // F(t2 + 2Δt)/4, F/2
      {-1, 100000.0 * 14.0 / 4.0 / 1000.0, 50000.0},     // a negative situation is situation 1
      {2, alpha * 100000.0 * 5.0 / 1000.0, alpha * 100000.0},
      {3, (1.0 - alpha) * 100000.0 * 18.0 / 2.0 / 1000.0, (1.0 - alpha) * 100000.0},
      {4, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    M = V = -1.0;
    Fgroup_Pin_Moment_And_Shear(&g, c.situation, 0, &M, &V, nullptr, 0);
    EXPECT_NEAR(M, c.M, 1e-9);
    EXPECT_NEAR(V, c.V, 1e-9);
  }
  DocCapture doc0;
  Fgroup_Pin_Moment_And_Shear(&g, 0, 1, &M, &V, doc0.f, 1);
  EXPECT_EQ(Lines_Of(doc0), Marked("Biegemoment M╬\\Ed,ser╬r = F╬\\Ed,ser╬r@(t╬\\1╬r+4@út+2@t╬\\2╬r)/8 = 0.00 kNm\n"
                                   "Scherkraft F╬\\v,Ed,ser╬r = 0\n"));
  // Only one output asked for; not a pin: both 0.
  V = -1.0;
  Fgroup_Pin_Moment_And_Shear(&g, 1, 0, nullptr, &V, nullptr, 0);
  EXPECT_DOUBLE_EQ(V, 50000.0);
  g.fastener.kind = FASTENER_BOLT;
  Fgroup_Pin_Moment_And_Shear(&g, 1, 0, &M, &V, nullptr, 0);
  EXPECT_EQ(M, 0.0);
  EXPECT_EQ(V, 0.0);
  // A negative lever term writes nothing.
  g = Pin_Group(-40.0, 1.0, 0.0);
  M = V = 7.0;
  Fgroup_Pin_Moment_And_Shear(&g, 0, 0, &M, &V, nullptr, 0);
  EXPECT_EQ(M, 7.0);
  EXPECT_EQ(V, 7.0);
}

TEST_F(Pin, EyeBarsAtServiceability) {
  // F_b,Rd,ser = 0.6·f_y,min·d·t/γM6,ser = 0.6·235·30·20/1.0 = 84 600 N;
  // f_h,Rd = 2.5·235/1.0 = 587.5 N/mm².
  FastenerGroupRecord g = Pin_Group(20.0, 12.0, 0.0);
  EXPECT_EQ(Fgroup_Pin_Bearing_Resistance_Sls(&g, nullptr, 0, 1), 0);
  EXPECT_NEAR(g.f_b_rd_ser_1, 84600.0, 1e-9);
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress_Limit(&g, nullptr, 0, 2), 0);
  EXPECT_NEAR(g.f_h_rd_2, 587.5, 1e-9);

  // σ_h,Ed = 0.591·√(E·F·(d0 - d)/(d²·t)): E 210 000, F 50 kN, d0 - d = 1,
  // eye bar 1 of 20 mm: √(210 000·50 000/(900·20)) = 763.8, σ = 451.4 N/mm².
  g.f_v_ed_ser = 50000.0;
  DocCapture doc;
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress(&g, doc.f, 2, 1), 0);
  EXPECT_NEAR(g.sigma_h_ed_1, 0.591 * std::sqrt(210000.0 * 50000.0 / (900.0 * 20.0)), 1e-9);
  // Eye bar 2 of a double-shear pin carries F/2.
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress(&g, doc.f, 2, 2), 0);
  EXPECT_NEAR(g.sigma_h_ed_2, 0.591 * std::sqrt(210000.0 * 25000.0 / (900.0 * 12.0)), 1e-9);
  EXPECT_NE(Lines_Of(doc).find(", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2\n"), std::string::npos);
  // A hole of the pin's diameter: 0.
  g = Pin_Group(20.0, 12.0, 0.0, 30.0);
  g.f_v_ed_ser = 50000.0;
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress(&g, nullptr, 0, 1), 0);
  EXPECT_EQ(g.sigma_h_ed_1, 0.0);
  // d²·t = 0 cannot be computed: -1 and 1.
  g.plate1.thickness = 0.0;
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress(&g, nullptr, 0, 1), 1);
  EXPECT_EQ(g.sigma_h_ed_1, -1.0);
  // Not a pin: nothing stored.
  g.fastener.kind = FASTENER_BOLT;
  g.sigma_h_ed_2 = 3.0;
  g.f_h_rd_2 = 3.0;
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress(&g, nullptr, 0, 2), 0);
  EXPECT_EQ(Fgroup_Pin_Bearing_Stress_Limit(&g, nullptr, 0, 2), 0);
  EXPECT_EQ(g.sigma_h_ed_2, 3.0);
  EXPECT_EQ(g.f_h_rd_2, 3.0);
}

TEST_F(Pin, ThreadEngagement) {
  // 2010: min ℓe = d·600/f_u·(0.3 + 0.0008 f_ub) = 20·600/360·0.94 = 31.33 mm
  // for M20 8.8 into S235.
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  f.tapped_hole = 1;
  f.thread_engagement = 31.33;
  FastenerGroupRecord g = Group(f);
  const MaterialRecord s235 = Plate(kGradeS235, 40.0).material;
  std::string text;
  EXPECT_EQ(Engagement(s235, g, &text), 0);
  EXPECT_NE(text.find(Marked("min úe = d@600/f╬\\u╬r@(0.3+0.4@f╬\\ub╬r/500) = 31.33 mm  $  úe = 31.3 mm  ")),
            std::string::npos)
      << text;
  g.fastener.thread_engagement = 31.3;
  EXPECT_EQ(Engagement(s235, g, &text), 1);
  EXPECT_NE(text.find(Verdict_Not_Ok_Mark()), std::string::npos);
  // A plate stronger than the bolt is not admitted.
  g.fastener = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_4_6);
  const MaterialRecord s460 = Plate(kGradeS460N, 20.0).material;
  EXPECT_EQ(Engagement(s460, g, &text), 1);
  EXPECT_NE(text.find("Festigkeiten f╬\\u╬r = 540.0 N/mm² > f╬\\ub╬r = 400.0 N/mm² nicht zugelassen"), std::string::npos);

  // 2025, L_t/d of the table: M20 10.9 into S355, 1.26·20 = 25.2 mm.
  Set_Ec3_Edition(1);
  const MaterialRecord s355 = Plate(kGradeS355, 20.0).material;
  g.fastener = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_10_9);
  g.fastener.thread_engagement = 25.2;
  EXPECT_EQ(Engagement(s355, g, &text), 0);
  EXPECT_NE(text.find(Marked("min úe = d@L╬\\t╬r/d = 25.20 mm")), std::string::npos) << text;
  EXPECT_NE(text.find("L╬\\t╬r/d = 1.26\n"), std::string::npos);
  g.fastener.thread_engagement = 25.0;
  EXPECT_EQ(Engagement(s355, g), 1);
  // M10 and grade 6.8 are not admitted.
  g.fastener = Bolt(FASTENER_SIZE_M10, FASTENER_GRADE_8_8);
  g.fastener.thread_engagement = 50.0;
  EXPECT_EQ(Engagement(s355, g, &text), 1);
  EXPECT_EQ(text, Marked("Schraubengröße nicht zugelassen 10.0 mm < 12 mm #\n"));
  g.fastener = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_6_8);
  g.fastener.thread_engagement = 50.0;
  EXPECT_EQ(Engagement(s355, g, &text), 1);
  EXPECT_EQ(text, Marked("Schraubenfestigkeit nicht zugelassen #\n"));
  // User strengths f_ub 650 count as 8.8; a high-strength plate is group 4: 1.06·20.
  g.fastener = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  g.fastener.user_strengths = 1;
  g.fastener.tensile_strength = 650.0;
  g.fastener.thread_engagement = 21.2;
  EXPECT_EQ(Engagement(s460, g), 0);
  g.fastener.thread_engagement = 21.0;
  EXPECT_EQ(Engagement(s460, g), 1);
  // Pins are not screwed in.
  FastenerGroupRecord pins = Pin_Group(10.0, 10.0, 0.0);
  EXPECT_EQ(Engagement(s355, pins), 0);
  EXPECT_EQ(Fgroup_Check_Thread_Engagement(nullptr, &g, nullptr, 0), 1);
}

}  // namespace
