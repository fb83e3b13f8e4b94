// Pin connection with eye bars: geometric requirements of EN 1993-1-8 Table
// 3.9 and the checks of Table 3.10 per load situation.

#include "elements/fgroup_pin_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "elements/fgroup_check.h"
#include "fgroup_fixture.h"

namespace {

class PinCheck : public FgroupTest {
 protected:
  // A pin of d 30 in a hole d0 30 with user strengths f_yp = f_up = 235, eye
  // bar 1 of t1, eye bar 2 of t2 (S235), γM0 1.0, γM2 1.25, γM6,ser 1.0.
  FastenerGroupRecord Pin(double t1 = 20.0, double t2 = 10.0, double d0 = 30.0) {
    FastenerRecord pin;
    Fastener_Init(&pin);
    pin.kind = FASTENER_PIN;
    pin.plate.width = 30.0;
    pin.plate.thickness = d0;
    pin.material_choice = FASTENER_MATERIAL_OWN;
    MaterialRecord& m = pin.plate.material;
    m.user_values = 1;
    m.fy_40 = m.fy_80 = m.fy_over_80 = 235.0;
    m.fu_40 = m.fu_80 = m.fu_over_80 = 235.0;
    EXPECT_EQ(Fastener_Validate(&pin, nullptr, 0), 0);
    FastenerGroupRecord g = Group(pin, kGradeS235, t1);
    g.plate2 = Plate(kGradeS235, t2);
    g.shear_planes = 2;
    g.with_forces = 1;
    g.print_summary = 1;
    return g;
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
  }
  // The pin check as Fgroup_Check starts it: results cleared.
  static int Run(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 1) {
    g.result_flags = 0;
    g.u_max = 0.0;
    DocCapture doc;
    int situation = -2;
    Fgroup_Pin_Check(&g, &situation, doc.f, detail);
    if (text) *text = Lines_Of(doc);
    return situation;
  }
};

// --- Geometric requirements ---------------------------------------------------------------

TEST_F(PinCheck, OptionA) {
  // F_Ed 100 kN, γM0 1.0, t 20, f_y 235, d0 30, e2 40 (EN 1993-1-8 Table 3.9 A):
  // c_min = 100 000/(2·20·235) + 30/3 = 20.64 mm, a_min = 10.64 + 20 = 30.64 mm.
  struct Case {
    double e1;
    bool met;
    const char* a_line;
  };
  const Case cases[] = {
      {45.0, false, "a = e╬\\1╬r-0.5@d╬\\0╬r = 30.0 mm  <  a╬\\min╬r = 30.6 mm  "},
      {45.64, true, "a = e╬\\1╬r-0.5@d╬\\0╬r = 30.6 mm  $  a╬\\min╬r = 30.6 mm  "},  // within 0.01: equal
      {45.6, false, "a = e╬\\1╬r-0.5@d╬\\0╬r = 30.6 mm  <  a╬\\min╬r = 30.6 mm  "},  // 0.038 short
  };
  for (const Case& c : cases) {
    FastenerGroupRecord g = Pin();
    g.options |= FGROUP_OPT_NO_PLATE2;
    g.f_v_ed = 100e3;
    g.eye_bar_option = FGROUP_EYE_BAR_A;
    g.e1_1 = c.e1;
    g.e2_1 = 40.0;
    std::string t;
    Run(g, &t);
    EXPECT_EQ(g.result_flags & 0x201, c.met ? 0 : 0x201) << c.e1;
    EXPECT_TRUE(Has(t, Marked(c.a_line) + (c.met ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark()) + "\n")) << t;
    EXPECT_TRUE(Has(t, Marked("c = e╬\\2╬r-0.5@d╬\\0╬r = 25.0 mm  >  c╬\\min╬r = 20.6 mm  "))) << t;
    EXPECT_TRUE(Has(t, "= 30.6 mm\n")) << t;  // the formula line of a_min
  }
}

TEST_F(PinCheck, OptionBPerEyeBar) {
  // Table 3.9 B: d0 ≤ 2.5 t for each plate. Eye bar 2 of 8 mm: 20 mm, so d0 30
  // fails; eye bar 1 of 20 mm: 50 mm.
  FastenerGroupRecord g = Pin(20.0, 8.0);
  g.f_v_ed = 100e3;
  g.eye_bar_option = FGROUP_EYE_BAR_B;
  g.e1_1 = 60.0;  // ≥ 1.6·30 = 48
  g.e2_1 = 40.0;  // ≥ 1.25·30 = 37.5, c = 25 ≥ 22.5, e1 - e2 = 20 ≥ 9
  std::string t;
  Run(g, &t);
  EXPECT_EQ(g.result_flags & 0x201, 0x201);
  EXPECT_TRUE(Has(t, Marked("Maximaler Lochdurchmesser d╬\\0,max╬r = 2.5@t = 20.0 mm\n"))) << t;
  EXPECT_TRUE(Has(t, "d╬\\0╬r = 30.0 mm  >  d╬\\0,max╬r = 20.0 mm  ")) << t;
  EXPECT_TRUE(Has(t, "d╬\\0╬r = 30.0 mm  <  d╬\\0,max╬r = 50.0 mm  ")) << t;
  // The distances are tested and printed once, under eye bar 1.
  EXPECT_EQ(Count(t, "min e╬\\1╬r = 1.6"), 1) << t;
  EXPECT_TRUE(Has(t, "Kontrolle der Abstände s. Augenstab 1\n")) << t;
  // t2 = 10: d0,max = 25 mm, still short of 30.
  g = Pin(20.0, 10.0);
  g.f_v_ed = 100e3;
  g.eye_bar_option = FGROUP_EYE_BAR_B;
  g.e1_1 = 60.0;
  g.e2_1 = 40.0;
  Run(g, &t);
  EXPECT_TRUE(Has(t, "d╬\\0╬r = 30.0 mm  >  d╬\\0,max╬r = 25.0 mm  ")) << t;
  // With eye bar 1 "ohne Nachweis" eye bar 2 checks the distances with F_Ed/2.
  g.options |= FGROUP_OPT_NO_PLATE1;
  g.e1_1 = 40.0;  // < 48
  Run(g, &t);
  EXPECT_TRUE(Has(t, "e╬\\1╬r = 40.0 mm  <  min e╬\\1╬r = 48.0 mm  ")) << t;
  EXPECT_FALSE(Has(t, "Kontrolle der Abstände")) << t;
}

TEST_F(PinCheck, NoRequirementsWithoutForcesOrOption) {
  for (int with_forces : {0, 1}) {
    FastenerGroupRecord g = Pin();
    g.f_v_ed = 100e3;
    g.with_forces = with_forces;
    g.eye_bar_option = with_forces ? FGROUP_EYE_BAR_NONE : FGROUP_EYE_BAR_A;
    g.e1_1 = g.e2_1 = 1.0;
    std::string t;
    Run(g, &t);
    EXPECT_FALSE(Has(t, "Geometrische Anforderungen")) << t;
    EXPECT_EQ(g.result_flags & 0x200, 0);
  }
}

TEST_F(PinCheck, OnlyPins) {
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.with_forces = 1;
  g.f_v_ed = 100e3;
  std::string t;
  EXPECT_EQ(Run(g, &t), -1);
  EXPECT_EQ(t, "");
  EXPECT_DOUBLE_EQ(g.u_max, 0.0);
}

// --- Resistances -------------------------------------------------------------------

TEST_F(PinCheck, BendingResistance) {
  // W_el = π·30³/32 = 2650.72 mm³ (EN 1993-1-8 Table 3.10): M_Rd = 1.5·235·W_el/1.0
  // = 934.38 N·m; a bolt through a separating layer: 0.9·235·W_pl, W_pl = d³/6 =
  // 4500 mm³: 951.75 N·m; of grade 10.9: 0.9·235·W_el = 560.63 N·m;
  // M_Rd,ser = 0.8·235·W_el/γM6,ser 1.0 = 498.34 N·m.
  FastenerGroupRecord g = Pin();
  EXPECT_NEAR(Fgroup_Pin_Bending_Resistance(&g, 0, nullptr, 0), 934.38, 0.005);
  EXPECT_NEAR(Fgroup_Pin_Bending_Resistance(&g, 1, nullptr, 0), 498.34, 0.005);
  g.options |= FGROUP_OPT_SEPARATING_LAYER;
  EXPECT_NEAR(Fgroup_Pin_Bending_Resistance(&g, 0, nullptr, 0), 951.75, 0.005);
  g.fastener.grade_used = FASTENER_GRADE_10_9;
  EXPECT_NEAR(Fgroup_Pin_Bending_Resistance(&g, 0, nullptr, 0), 560.63, 0.005);
}

TEST_F(PinCheck, UtilisationTolerance) {
  // Only eye bar 1 in bearing: F_b,Rd = 1.5·f_y·d·t/γM0 = 1.5·235·30·20 = 211.5 kN.
  struct Case {
    double U;
    const char* printed;
    bool ok;
    double u_max;
  };
  const Case cases[] = {{1.0005, "U = 1.000  $  1  ", true, 1.0}, {1.001, "U = 1.001  >  1  ", false, 1.001}};
  for (const Case& c : cases) {
    FastenerGroupRecord g = Pin();
    g.options |= FGROUP_OPT_NO_PIN_SHEAR | FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_NO_PLATE2;
    g.m_ed_Nm = 0.0;
    g.f_v_ed = c.U * 211500.0;
    std::string t;
    Run(g, &t, 0);
    EXPECT_TRUE(Has(t, Marked(c.printed) + (c.ok ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark()))) << t;
    EXPECT_NEAR(g.u_max, c.u_max, 1e-9);
  }
}

TEST_F(PinCheck, InteractionTolerances) {
  // F_Ed = F_v,Rd = 0.6·π·30²/4·235/1.25 = 79.73 kN: V/F_v,Rd = 0.5 under 2010 (k 0.5).
  const double F_v_Rd = 0.6 * std::numbers::pi * 900.0 / 4.0 * 235.0 / 1.25;
  const double M_Rd = 1.5 * 235.0 * std::numbers::pi * 27000.0 / 32.0 / 1000.0;
  struct Case {
    double u;
    bool ok;
    const char* printed;
  };
  const Case cases[] = {{1.0005, true, " = 1.000  $  1  "}, {1.008, false, " = 1.008  >  1  "}};
  for (const Case& c : cases) {
    // Shear and bending: 0.5² + (M/M_Rd)² = u with the moment given.
    FastenerGroupRecord g = Pin();
    g.f_v_ed = F_v_Rd;
    g.options |= FGROUP_OPT_PIN_MOMENT;
    g.m_ed_Nm = M_Rd * std::sqrt(c.u - 0.25);
    std::string t;
    Run(g, &t);
    EXPECT_TRUE(Has(t, Marked((std::string("(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²") + c.printed).c_str()) +
                           (c.ok ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark())))
        << t;
    EXPECT_NEAR(g.u_max, c.ok ? 1.0 : c.u, 1e-6);

    // Shear and tension: 0.5 + F_t,Ed/(1.4·F_t,Rd) = u, F_t,Rd given by the caller.
    FastenerGroupRecord h = Pin();
    h.f_v_ed = F_v_Rd;
    h.f_t_rd = 100e3;
    h.f_t_ed = (c.u - 0.5) * 140e3;
    Run(h, &t);
    EXPECT_TRUE(Has(t, Marked((std::string("F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4@F╬\\t,Rd╬r)") + c.printed).c_str()) +
                           (c.ok ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark())))
        << t;
    EXPECT_NEAR(h.u_max, c.ok ? 1.0 : c.u, 1e-6);
  }
}

TEST_F(PinCheck, ShearPerPlaneUnder2025) {
  // F_Ed 100 kN, situation 2 ("maximale Scherkraft"): F_v,Ed = F_Ed/2 = 50 kN per
  // shear plane against F_v,Rd = 0.6·706.86·235/1.25 = 79.73 kN: U = 0.627.
  Set_Ec3_Edition(1);
  FastenerGroupRecord g = Pin();
  g.f_v_ed = 100e3;
  std::string t;
  EXPECT_EQ(Run(g, &t), 1);
  EXPECT_NEAR(g.f_v_rd, 79733.6, 0.1);
  EXPECT_NEAR(g.u_max, 50e3 / 79733.6, 1e-4);
  EXPECT_TRUE(Has(t, "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 79.73 kN  ê  U = 0.627  <  1  ")) << t;
  EXPECT_EQ(Count(t, "Symmetrische Situation"), 2) << t;
  // Under 2010 the shear is k·F_Ed = 0.5·100 kN as well.
  Set_Ec3_Edition(0);
  g = Pin();
  g.f_v_ed = 100e3;
  EXPECT_EQ(Run(g, &t), 0);
  EXPECT_TRUE(Has(t, "F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 79.73 kN  ê  U = 0.627")) << t;
  EXPECT_FALSE(Has(t, "Situation")) << t;
}

TEST_F(PinCheck, GoverningSituation) {
  // 2025, bearing of a thin eye bar 1 governs (F_b,Rd = 1.5·235·30·5 = 52.88 kN,
  // U = 0.946) equally in all four situations: the first stays.
  Set_Ec3_Edition(1);
  FastenerGroupRecord g = Pin(5.0, 10.0);
  g.f_v_ed = 50e3;
  EXPECT_EQ(Run(g), 0);
  EXPECT_NEAR(g.u_max, 50e3 / 52875.0, 1e-6);
  // 2010: 0 after a recorded utilisation, -1 without design forces.
  Set_Ec3_Edition(0);
  g = Pin();
  g.f_v_ed = 50e3;
  EXPECT_EQ(Run(g), 0);
  g.with_forces = 0;
  EXPECT_EQ(Run(g), -1);
  EXPECT_DOUBLE_EQ(g.u_max, 0.0);
}

TEST_F(PinCheck, ZeroActionLines) {
  FastenerGroupRecord g = Pin();
  g.f_v_ed = 0.0;
  std::string t;
  Run(g, &t, 0);
  // The eye-bar headings stand at every level while both eye bars are checked.
  EXPECT_EQ(t, "Scherkraft F╬\\v,Ed╬r = 0\n╬_Augenstab 1 und Bolzen\nScherkraft F╬\\b,Ed╬r = 0\n"
               "╬_Augenstab 2 und Bolzen╬r\nF╬\\b,Ed╬r = 0\nM╬\\Ed╬r = 0\n");
  EXPECT_DOUBLE_EQ(g.f_v_rd, 0.0);
  EXPECT_DOUBLE_EQ(g.f_b_rd_1, 0.0);
  // Without design forces every resistance gets its line.
  g.with_forces = 0;
  Run(g, &t, 0);
  EXPECT_EQ(t, "F╬\\v,Rd╬r = 79.73 kN\n╬_Augenstab 1 und Bolzen\nF╬\\b,Rd╬r = 211.50 kN\n"
               "╬_Augenstab 2 und Bolzen╬r\nF╬\\b,Rd╬r = 105.75 kN\nM╬\\Rd╬r = 0.934 kNm\n");
}

TEST_F(PinCheck, ReplaceablePinWithGivenMoment) {
  FastenerGroupRecord g = Pin();
  g.fastener.pin_replaceable = 1;
  g.f_v_ed = 50e3;
  g.f_v_ed_ser = 30e3;
  g.options |= FGROUP_OPT_PIN_MOMENT;
  g.m_ed_Nm = 300.0;
  std::string t;
  Run(g, &t);
  EXPECT_FALSE(Has(t, "M╬\\Rd,ser")) << t;
  EXPECT_TRUE(Has(t, "F╬\\b,Rd,ser")) << t;
  EXPECT_DOUBLE_EQ(g.m_rd_ser_Nm, 0.0);
}

}  // namespace
