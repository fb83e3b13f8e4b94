// Shear resistance F_v,Rd (EN 1993-1-8 Table 3.4, 3.6.1(5) and (12), 3.8;
// anchors EN 1992-4 7.2.2.3) and bearing resistance F_b,Rd (Table 3.4 in the
// forms of both editions, Table 3.10 for pins). Stress areas from the size
// table: M20 244.8 mm², M12 84.3 mm²; f_u of S235 360, of S355 490 N/mm².

#include "elements/fgroup_shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/textutil.h"
#include "fgroup_fixture.h"
#include "material/concgrade.h"

namespace {

class Shear : public FgroupTest {
 protected:
  double Shear_Of(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 2) {
    DocCapture doc;
    EXPECT_EQ(Fgroup_Shear_Resistance(&g, doc.f, detail), 0);
    if (text) *text = Lines_Of(doc);
    return g.f_v_rd;
  }
  double Bearing_Of(FastenerGroupRecord& g, int plate = 1, std::string* text = nullptr, int detail = 2) {
    DocCapture doc;
    Fgroup_Bearing_Resistance(&g, doc.f, detail, plate);
    if (text) *text = Lines_Of(doc);
    return plate == 2 ? g.f_b_rd_2 : g.f_b_rd_1;
  }
  // An anchor M20 of grade 4.6 (f_yb 240, f_ub 400) with an anchor plate in
  // concrete of the class, steel plate of 20 mm.
  FastenerGroupRecord Headed_Anchor(int concrete_class, double embedment) {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = FASTENER_ANCHOR;
    f.material_choice = FASTENER_MATERIAL_BOLT_GRADE;
    f.grade_index = FASTENER_GRADE_4_6;
    f.anchorage_kind = ANCHORAGE_PLATE;
    f.anchor_plate_diameter = 100.0;
    f.anchor_plate_thickness = 20.0;
    f.thread_engagement = embedment;
    Fastener_Validate(&f, nullptr, 0);
    FastenerGroupRecord g = Group(f, kGradeS235, 20.0);
    Concrete_Grade_Init(&g.plate2.material);
    g.plate2.material.grade = concrete_class;
    Concrete_Grade_Set_Values(&g.plate2.material);
    g.plate2.thickness = 300.0;
    return g;
  }
};

TEST_F(Shear, BoltsOfTable34) {
  struct Case {
    const char* name;
    int grade;
    bool thread;
    double expected;  // N
    const char* line;
  };
  const Case cases[] = {
      // hand: 0.6·800·244.8/1.25 = 94 003.2 N
      {"8.8 thread", FASTENER_GRADE_8_8, true, 94003.2, "Gewinde in der Scherfuge: ║╬\\v╬r = 0.6 für FK 8.8,  A = 2.45 cm²\n"},
      // hand: 0.5·1000·244.8/1.25 = 97 920 N
      {"10.9 thread", FASTENER_GRADE_10_9, true, 97920.0, "║╬\\v╬r = 0.5 für FK 10.9"},
      // hand: 0.5·700·244.8/1.25 = 68 544 N, stainless takes 0.5
      {"A70 thread", FASTENER_GRADE_A70, true, 68544.0, "║╬\\v╬r = 0.5 für FK 70"},
      // hand: 0.6·800·314.16/1.25 = 120 637 N
      {"8.8 shank", FASTENER_GRADE_8_8, false, 0.6 * 800.0 * std::numbers::pi * 100.0 / 1.25,
       "Schaft in der Scherfuge:  ║╬\\v╬r = 0.6,  A = 3.14 cm²\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, c.grade));
    if (c.thread) g.options = FGROUP_OPT_THREAD;
    std::string text;
    EXPECT_NEAR(Shear_Of(g, &text), c.expected, 1e-6);
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.options = FGROUP_OPT_THREAD;
  g.shear_planes = 2;
  std::string text;
  Shear_Of(g, &text, 1);
  EXPECT_EQ(text, Marked("Abschertragfähigkeit je Scherfuge F╬\\v,Rd╬r = ║╬\\v╬r@f╬\\ub╬r@A / └╬\\M2╬r = 94.00 kN,  "
                         "║╬\\v╬r = 0.60\n"));
  // No partial factors: no resistance.
  g.partial_factors = nullptr;
  EXPECT_EQ(Shear_Of(g), 0.0);
  EXPECT_EQ(Fgroup_Shear_Resistance(nullptr, nullptr, 0), 0);
}

TEST_F(Shear, ExemptionsOfOversizedAndSlottedHoles) {
  // Oversized hole M20 (Δd 4 of the table): with Δd_groß = Δd the bolt is
  // checked, 0.02 mm more exempts it with the note.
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  f.hole_kind = HOLE_OVERSIZED;
  Fastener_Validate(&f, nullptr, 0);
  ASSERT_DOUBLE_EQ(f.clearance, 4.0);
  ASSERT_DOUBLE_EQ(f.large_clearance, 4.0);
  FastenerGroupRecord g = Group(f);
  EXPECT_GT(Shear_Of(g), 120000.0);
  g.fastener.large_clearance = 4.02;
  std::string text;
  EXPECT_EQ(Shear_Of(g, &text, 1), 0.0);
  EXPECT_NE(text.find("Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen"),
            std::string::npos);

  // A slot in the force direction: a bolt is not checked, an injection bolt is.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.fastener.hole_kind = HOLE_LONG_SLOT_ALONG;
  EXPECT_EQ(Shear_Of(g, &text), 0.0);
  EXPECT_EQ(text, "Langloch in Kraftrichtung: Abschernachweis nicht erforderlich\n");
  g.fastener.kind = FASTENER_INJECTION;
  EXPECT_GT(Shear_Of(g), 120000.0);
}

TEST_F(Shear, AnchorRodAndFillerAndClearance) {
  // Anchor rod, thread in the shear plane: α_bc = 0.44 - 0.0003·235 = 0.3695
  // for f_yb 200 (EN 1993-1-8 6.2.6.12); 0.3695·400·244.8/1.25 = 28 944.96 N.
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.kind = FASTENER_ANCHOR;
  f.material_choice = FASTENER_MATERIAL_BOLT_GRADE;
  f.grade_index = FASTENER_GRADE_4_6;
  f.suitability_tests = 1;
  Fastener_Validate(&f, nullptr, 0);
  f.yield_strength = 200.0;
  FastenerGroupRecord g = Group(f);
  g.options = FGROUP_OPT_THREAD;
  EXPECT_NEAR(Shear_Of(g), 0.3695 * 400.0 * 244.8 / 1.25, 1e-6);
  // Without suitability tests 0.85 of it.
  g.fastener.suitability_tests = 0;
  std::string text;
  EXPECT_NEAR(Shear_Of(g, &text), 0.85 * 0.3695 * 400.0 * 244.8 / 1.25, 1e-6);
  EXPECT_NE(text.find("Ankerschraube aus Rundstahl ohne Eignungsprüfungen"), std::string::npos);

  // Filler plates (3.6.1(12)): none at t_p = d/3, β_p = 9d/(8d + 3d) = 9/11 at t_p = d.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  const double plain = Shear_Of(g);
  g.filler_layer = 1;
  g.filler_thickness = 20.0 / 3.0;
  EXPECT_DOUBLE_EQ(Shear_Of(g, &text), plain);
  EXPECT_NE(text.find("Futterblech mit t╬\\p╬r ¾ d/3 = 6.7 mm  ê  keine Abminderung\n"), std::string::npos);
  g.filler_thickness = 20.0;
  EXPECT_NEAR(Shear_Of(g), plain * 9.0 / 11.0, 1e-6);

  // M12 of user dimensions in a hole of 2 mm clearance: 0.85 F_v,Rd (3.6.1(5)).
  FastenerRecord m12 = Bolt(FASTENER_SIZE_M12, FASTENER_GRADE_8_8);
  m12.user_dimensions = 1;
  m12.clearance = 2.0;
  Fastener_Validate(&m12, nullptr, 0);
  g = Group(m12);
  double factor = 0.0;
  EXPECT_EQ(Fgroup_Clearance_Shear_Factor(&g, &factor), 1);
  EXPECT_DOUBLE_EQ(factor, 0.85);
  // hand: 0.85·0.6·800·π·12²/4/1.25 = 36 912.9 N
  EXPECT_NEAR(Shear_Of(g, &text), 0.85 * 0.6 * 800.0 * std::numbers::pi * 36.0 / 1.25, 1e-6);
  EXPECT_NE(text.find(Marked("F╬\\v,Rd╬r = 0.85@43.43 = 36.91 kN\n")), std::string::npos) << text;
  // 4.6 is not among the grades of the rule.
  g.fastener.grade_used = FASTENER_GRADE_4_6;
  EXPECT_EQ(Fgroup_Clearance_Shear_Factor(&g, nullptr), 0);
  EXPECT_EQ(Fgroup_Clearance_Shear_Factor(nullptr, &factor), 0);
  EXPECT_DOUBLE_EQ(factor, 1.0);
}

// 3.8: β_Lf = 1 - (L_j - 15d)/(200d), between 0.75 and 1.
TEST_F(Shear, LongJoints) {
  const double d = 20.0, F = 100000.0;
  EXPECT_DOUBLE_EQ(Fgroup_Long_Joint_Reduction("v", nullptr, 2, 70.0, 15.0 * d, d, F), F);
  EXPECT_DOUBLE_EQ(Fgroup_Long_Joint_Reduction("v", nullptr, 2, 70.0, 40.0 * d, d, F), 0.875 * F);
  EXPECT_DOUBLE_EQ(Fgroup_Long_Joint_Reduction("v", nullptr, 2, 70.0, 70.0 * d, d, F), 0.75 * F);
  // p1 = 0 disables the rule whatever L_j is.
  EXPECT_DOUBLE_EQ(Fgroup_Long_Joint_Reduction("v", nullptr, 2, 0.0, 70.0 * d, d, F), F);
  DocCapture doc;
  Fgroup_Long_Joint_Reduction("b", doc.f, 2, 70.0, 70.0 * d, d, F);
  Fgroup_Long_Joint_Reduction("v", doc.f, 2, 70.0, 15.0 * d, d, F);
  EXPECT_EQ(Lines_Of(doc), Marked("langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1-(L╬\\j╬r-15@d)/(200@d) = 0.725 < 0.75 = "
                                  "╗╬\\Lf╬r  ê  F╬\\b,Rd╬r = ╗╬\\Lf╬r@100.00 = 75.00 kN\n"
                                  "langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1-(L╬\\j╬r-15@d)/(200@d) = 1.000 ‗ 1  ê  "
                                  "keine Abminderung\n"));
  // Through the shear resistance, and for rivets with their hole diameter.
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  const double plain = Shear_Of(g);
  g.p1 = 70.0;
  g.l_j = 40.0 * d;
  EXPECT_NEAR(Shear_Of(g), 0.875 * plain, 1e-6);
  FastenerRecord rivet;
  Fastener_Init(&rivet);
  rivet.kind = FASTENER_RIVET;
  rivet.plate.thickness = 21.0;
  Fastener_Validate(&rivet, nullptr, 0);
  g = Group(rivet);
  // 0.6·330·π·21²/4/1.25 = 54 864 N for USt 36.
  const double rivet_plain = Shear_Of(g);
  EXPECT_NEAR(rivet_plain, 0.6 * 330.0 * std::numbers::pi * 441.0 / 4.0 / 1.25, 1e-6);
  g.p1 = 70.0;
  g.l_j = 40.0 * 21.0;
  EXPECT_NEAR(Shear_Of(g), 0.875 * rivet_plain, 1e-6);
}

// EN 1992-4 7.2.2.3: steel failure of a headed anchor without (t_m < d/2)
// and with a lever arm. M20 4.6: γ_Ms = max(400/240, 1.25) = 1.667.
TEST_F(Shear, HeadedAnchorSteelFailure) {
  FastenerGroupRecord g = Headed_Anchor(7, 80.0);  // C20/25, h_ef 80 < 5d
  g.filler_layer = 1;
  g.filler_thickness = 0.5 * 20.0 - 0.002;
  // V_Rk,s = k·k6·A_s·f_ub = 1.0·0.6·244.8·400 = 58 752 N; V_Rd,s = 35 251.2 N.
  std::string text;
  EXPECT_NEAR(Shear_Of(g, &text), 58752.0 / (400.0 / 240.0), 1e-6);
  EXPECT_NE(text.find("ohne Hebelarm"), std::string::npos);
  // C16/20 below 20 N/mm² and h_ef < 5d: k = 0.8.
  g = Headed_Anchor(6, 80.0);
  g.filler_layer = 1;
  g.filler_thickness = 9.998;
  EXPECT_NEAR(Shear_Of(g), 0.8 * 58752.0 / (400.0 / 240.0), 1e-6);
  // h_ef = 5d: k = 1.0 for any concrete.
  g = Headed_Anchor(6, 100.0);
  EXPECT_NEAR(Shear_Of(g), 58752.0 / (400.0 / 240.0), 1e-6);

  // t_m = d/2: lever arm l_a = 0.5·20 + 10 = 20 mm (no 0.5 d below C30);
  // M_Rk,s = 0.9·W_pl·f_yb = 0.9·(20³/6)·240 = 288 000 Nmm, V_Rk,s = M/l_a =
  // 14 400 N, V_Rd,s = 8 640 N. A negative tension counts as 0.
  g = Headed_Anchor(7, 80.0);
  g.filler_layer = 1;
  g.filler_thickness = 10.0;
  g.f_t_ed = -5000.0;
  EXPECT_NEAR(Shear_Of(g, &text), 8640.0, 1e-6);
  EXPECT_NE(text.find("mit Hebelarm"), std::string::npos);
  // With N_Ed = 20 kN: N_Rd,s = 0.9·400·244.8/γ_Ms,N, γ_Ms,N = 1.2·400/240 = 2.0
  // (EN 1992-4 Table 4.1) = 44 064 N; M = 288 000·(1 - 20 000/44 064).
  g.f_t_ed = 20000.0;
  EXPECT_NEAR(Shear_Of(g, &text), 288000.0 * (1.0 - 20000.0 / 44064.0) / 20.0 / (400.0 / 240.0), 1e-6);
  EXPECT_NE(text.find("N╬\\Rd,s╬r = N╬\\Rk,s╬r/└╬\\Ms,N╬r = 44.06 kN"), std::string::npos) << text;
  // A second call with a tension that exhausts the anchor: no resistance, and
  // nothing of the previous call stays.
  g.f_t_ed = 50000.0;
  EXPECT_EQ(Shear_Of(g), 0.0);
  // Grout in concrete of C30/37: the lever arm gains 0.5 d.
  g = Headed_Anchor(9, 80.0);
  g.filler_layer = 1;
  g.filler_thickness = 10.0;
  EXPECT_NEAR(Shear_Of(g), 288000.0 / 30.0 / (400.0 / 240.0), 1e-6);
}

TEST_F(Shear, BearingByEdition) {
  // 2010, M20 8.8 in S235, e1 = e2 = 1.2 d0, one bolt: α_b = 26.4/66 = 0.4,
  // k1 = 2.8·1.2 - 1.7 = 1.66; 1.66·0.4·360·20·10/1.25 = 38 246.4 N. The
  // 2010 text calls the factor k_1 (Table 3.4), the 2025 text k_m.
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = g.e2_1 = 26.4;
  std::string text;
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 38246.4, 1e-6);
  EXPECT_EQ(text, Marked("in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3@d╬\\0╬r) = 0.40  (am Rand liegende Schraube)\n"
                         "  ê  ║╬\\b╬r = 0.40  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)\n"
                         "quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8@e╬\\2╬r/d╬\\0╬r-1.7) = 1.66  "
                         "(am Rand liegende Schraube)\n"
                         "  ê  k╬\\1╬r = 1.66  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n"
                         "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r@║╬\\b╬r@f╬\\u╬r@d@t) / └╬\\M2╬r = 38.25 kN,  "
                         "f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"));
  // 2025: α_b = min(26.4/22, 3·800/360, 3) = 1.2, k_m 1.0: 69 120 N; the edge
  // bolt limit N_u,Rd = 2·(26.4 - 11)·10·360/1.25 = 88 704 N does not govern.
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 69120.0, 1e-6);
  EXPECT_NE(text.find(Marked("N╬\\u,Rd╬r = 2@(e╬\\2╬r-d╬\\0╬r/2)@t@f╬\\u╬r/└╬\\M2╬r = 88.70 kN > F╬\\b,Rd╬r  ")),
            std::string::npos)
      << text;
  // With e2 = 15 the edge bolt limit governs: 2·(15 - 11)·10·360/1.25 = 23 040 N.
  g.e2_1 = 15.0;
  EXPECT_NEAR(Bearing_Of(g), 23040.0, 1e-6);
  Set_Ec3_Edition(0);

  // 2010, M20 8.8 end bolt in 10 mm S355: α_b = min(50/66, 70/66 - 1/4, 800/490, 1)
  // = 0.758, k1 = min(2.8·40/22 - 1.7, 2.5) = 2.5: 2.5·0.758·490·20·10/1.25 = 148.48 kN.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8), kGradeS355);
  g.e1_1 = 50.0;
  g.p1 = 70.0;
  g.e2_1 = 40.0;
  EXPECT_NEAR(Bearing_Of(g), 2.5 * (50.0 / 66.0) * 490.0 * 20.0 * 10.0 / 1.25, 1e-6);
  EXPECT_NEAR(g.f_b_rd_1, 148484.8, 0.1);
  // The same in S235 with e1 = 40: α_b = 40/66 = 0.606, 2.5·0.606·360·200/1.25 = 87 272.7 N.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = 40.0;
  g.p1 = 70.0;
  g.e2_1 = 40.0;
  EXPECT_NEAR(Bearing_Of(g), 2.5 * (40.0 / 66.0) * 360.0 * 200.0 / 1.25, 1e-6);
  // Without any distance α_b keeps f_ub/f_u: a 4.6 bolt in S460 (f_u 540) takes 400/540.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_4_6), kGradeS460N);
  ASSERT_DOUBLE_EQ(g.plate1.material.tensile_strength, 540.0);
  EXPECT_NEAR(Bearing_Of(g), 2.5 * (400.0 / 540.0) * 540.0 * 200.0 / 1.25, 1e-6);
}

TEST_F(Shear, BearingSpecialCases) {
  // A slot in the force direction: a bolt 0, an injection bolt checked.
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = g.e2_1 = 40.0;
  g.f_b_rd_1 = 5.0;
  g.fastener.hole_kind = HOLE_SHORT_SLOT_ALONG;
  std::string text;
  EXPECT_EQ(Bearing_Of(g, 1, &text), 0.0);
  EXPECT_EQ(text, "Langloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n");
  g.fastener.kind = FASTENER_INJECTION;
  EXPECT_NEAR(Bearing_Of(g), 2.5 * (40.0 / 66.0) * 360.0 * 200.0 / 1.25, 1e-6);

  // A bolt screwed into plate 2 bears over the engagement Δe = 15 mm.
  FastenerRecord tapped = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  tapped.tapped_hole = 1;
  tapped.thread_engagement = 15.0;
  Fastener_Validate(&tapped, nullptr, 0);
  g = Group(tapped, kGradeS235, 30.0);
  g.e1_2 = g.e2_2 = 40.0;
  EXPECT_NEAR(Bearing_Of(g, 2), 2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 15.0 / 1.25, 1e-6);

  // Countersunk in double shear, t_k,s 4 and t_m,s 6: plate 1 keeps 10 mm,
  // plate 2 loses half the larger depth, 10 - 3 = 7 mm.
  FastenerRecord sunk = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  sunk.countersunk = 1;
  sunk.head_countersink = 4.0;
  sunk.nut_countersink = 6.0;
  Fastener_Validate(&sunk, nullptr, 0);
  g = Group(sunk);
  g.shear_planes = 2;
  g.e1_1 = g.e2_1 = g.e1_2 = g.e2_2 = 40.0;
  const double per_mm = 2.5 * (40.0 / 66.0) * 360.0 * 20.0 / 1.25;
  EXPECT_NEAR(Bearing_Of(g, 1), per_mm * 10.0, 1e-6);
  EXPECT_NEAR(Bearing_Of(g, 2, &text), per_mm * 7.0, 1e-6);
  EXPECT_NE(text.find("t = 7.0 mm (Senkschraube)\n"), std::string::npos) << text;
  // In single shear each plate loses half its own depth.
  g.shear_planes = 1;
  EXPECT_NEAR(Bearing_Of(g, 1), per_mm * 8.0, 1e-6);

  // Single lap with one bolt row (3.6.1(10)): k·α_b = 2.5·0.84 = 2.10 is limited to 1.5.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = 0.84 * 66.0;
  g.e2_1 = 50.0;
  g.options = FGROUP_OPT_SINGLE_LAP;
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 1.5 * 360.0 * 200.0 / 1.25, 1e-6);
  EXPECT_NE(text.find(Marked("k╬\\1╬r@║╬\\b╬r = 2.10 > 1.5  ê  k╬\\1╬r@║╬\\b╬r = 1.50\n")), std::string::npos) << text;

  // 2010, oversized hole: 0.8 F_b,Rd, except under the 0.85 rule of an M12 in a 2 mm hole.
  FastenerRecord m12 = Bolt(FASTENER_SIZE_M12, FASTENER_GRADE_8_8);
  m12.user_dimensions = 1;
  m12.clearance = 1.0;
  m12.hole_kind = HOLE_OVERSIZED;
  m12.large_clearance = 2.0;
  Fastener_Validate(&m12, nullptr, 0);
  g = Group(m12);
  g.e1_1 = g.e2_1 = 40.0;
  // d0 = 12 + 2 = 14: α_b = 40/42, k1 = 2.5.
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 2.5 * (40.0 / 42.0) * 360.0 * 120.0 / 1.25, 1e-6);
  EXPECT_EQ(text.find("0.8 abgemindert"), std::string::npos);
  g.fastener.large_clearance = 3.0;  // d0 = 15, no 0.85 rule
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 0.8 * 2.5 * (40.0 / 45.0) * 360.0 * 120.0 / 1.25, 1e-6);
  EXPECT_NE(text.find("Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert"), std::string::npos);
  // A slot across the force: 0.6 F_b,Rd.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = g.e2_1 = 40.0;
  g.fastener.hole_kind = HOLE_SHORT_SLOT_ACROSS;
  EXPECT_NEAR(Bearing_Of(g), 0.6 * 2.5 * (40.0 / 66.0) * 360.0 * 200.0 / 1.25, 1e-6);

  // 2025, limited deformation α_b·0.8 = 0.96, short slot across k_b 0.9.
  Set_Ec3_Edition(1);
  g.limit_bearing_deformation = 1;
  g.e1_1 = g.e2_1 = 26.4;
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 0.9 * 0.96 * 360.0 * 200.0 / 1.25, 1e-6);
  EXPECT_NE(text.find("kurzes Langloch  ê  k╬\\b╬r = 0.9  ê  k╬\\m╬r = 0.90\n"), std::string::npos) << text;
  Set_Ec3_Edition(0);

  // Stainless A70 in S235: f_u = min(360, 0.5·235 + 0.6·360) = 333.5 N/mm² (EN 1993-1-4).
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_A70));
  g.e1_1 = g.e2_1 = 26.4;
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 1.66 * 0.4 * 333.5 * 200.0 / 1.25, 1e-6);
  EXPECT_NE(text.find("= 333.5 N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"), std::string::npos);
}

TEST_F(Shear, BearingOfRivetsAndPins) {
  // Rivet USt 36 (f_ur 330) in a 21 mm hole, e1 = e2 = 40 in S235: α_b =
  // min(40/63, 330/360, 1) = 0.635, k1 = 2.5: 2.5·0.635·360·21·10/1.25 = 96 000 N.
  FastenerRecord rivet;
  Fastener_Init(&rivet);
  rivet.kind = FASTENER_RIVET;
  rivet.plate.thickness = 21.0;
  Fastener_Validate(&rivet, nullptr, 0);
  FastenerGroupRecord g = Group(rivet);
  g.e1_1 = g.e2_1 = 40.0;
  std::string text;
  EXPECT_NEAR(Bearing_Of(g, 1, &text), 96000.0, 1e-6);
  EXPECT_NE(text.find("(am Rand liegender Niet)"), std::string::npos);
  // Pin of 30 mm (pin steel f_yp 340) in an eye bar of S235, 20 mm (Table 3.10):
  // 1.5·235·30·20/1.0 = 211 500 N.
  FastenerRecord pin;
  Fastener_Init(&pin);
  pin.kind = FASTENER_PIN;
  pin.plate.width = 30.0;
  pin.plate.thickness = 30.5;
  Fastener_Validate(&pin, nullptr, 0);
  g = Group(pin, kGradeS235, 20.0);
  EXPECT_NEAR(Bearing_Of(g, 2, &text), 211500.0, 1e-6);
  EXPECT_EQ(text, Marked("Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (1.5@f╬\\y,min╬r@d@t) / └╬\\M0╬r = 211.50 kN,  "
                         "f╬\\y,min╬r = 235.0 N/mm²,  t = 20.0 mm\n"));
  // An unknown kind stores nothing.
  g.fastener.kind = 9;
  g.f_b_rd_1 = 7.0;
  EXPECT_EQ(Fgroup_Bearing_Resistance(&g, nullptr, 0, 1), 0);
  EXPECT_EQ(g.f_b_rd_1, 7.0);
  EXPECT_EQ(Fgroup_Bearing_Resistance(nullptr, nullptr, 0, 1), 0);
}

}  // namespace
