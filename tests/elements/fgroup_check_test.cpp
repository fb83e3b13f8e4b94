// The complete check of a fastener group (EN 1993-1-8 section 3), the
// concrete checks of anchors (EN 1992-4) and the resin bearing of injection
// bolts (EN 1993-1-8 3.6.2). The built-in annex set: γ_c 1.5.

#include "elements/fgroup_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "elements/fgroup_pin_check.h"
#include "fgroup_fixture.h"
#include "material/concgrade.h"

namespace {

constexpr int kC20 = 7, kC80 = 17;
constexpr int kM16 = 5;

class GroupCheck : public FgroupTest {
 protected:
  void SetUp() override {
    FgroupTest::SetUp();
    factors_.gamma_M4 = 1.0;
  }
  // M20 8.8 bolts in two S235 plates of 10 mm, category A, spacing checks
  // off, with design forces and the summary.
  FastenerGroupRecord Bolts(int size = FASTENER_SIZE_M20, int grade = FASTENER_GRADE_8_8, int hv = 0) {
    FastenerGroupRecord g = Group(Bolt(size, grade, hv));
    g.no_spacing_check = 1;
    g.with_forces = 1;
    g.print_summary = 1;
    g.e1_1 = g.e1_2 = 50.0;
    g.e2_1 = g.e2_2 = 40.0;
    return g;
  }
  // An anchor of the size in concrete of the class, h_ef as given.
  FastenerGroupRecord Anchor(int size, int anchorage, int concrete_class, double h_ef) {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = FASTENER_ANCHOR;
    f.size_index = size;
    f.hv_set = 0;
    f.material_choice = FASTENER_MATERIAL_BOLT_GRADE;
    f.grade_index = FASTENER_GRADE_4_6;
    f.anchorage_kind = anchorage;
    f.anchor_plate_diameter = 60.0;
    f.anchor_plate_thickness = 10.0;
    f.thread_engagement = h_ef;
    Fastener_Validate(&f, nullptr, 0);
    FastenerGroupRecord g = Group(f, kGradeS235, 20.0);
    Concrete_Grade_Init(&g.plate2.material);
    g.plate2.material.grade = concrete_class;
    Concrete_Grade_Set_Values(&g.plate2.material);
    g.plate2.thickness = 300.0;
    g.tension_category = FGROUP_CATEGORY_D;
    g.no_spacing_check = 1;
    g.with_forces = 1;
    g.print_summary = 1;
    return g;
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
  }
  static int Check(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 1) {
    DocCapture doc;
    const int r = Fgroup_Check(&g, doc.f, detail);
    if (text) *text = Lines_Of(doc);
    return r;
  }
};

TEST_F(GroupCheck, WithoutDesignForces) {
  FastenerGroupRecord g = Bolts();
  g.options |= FGROUP_OPT_THREAD;
  g.with_forces = 0;
  std::string t;
  EXPECT_EQ(Check(g, &t, 0), 0);
  EXPECT_DOUBLE_EQ(g.u_max, 0.0);
  // F_v,Rd = 0.6·800·244.8/1.25 = 94.00 kN (EN 1993-1-8 Table 3.4, thread in the shear plane).
  EXPECT_TRUE(Has(t, "Abscheren: F╬\\v,Rd╬r = 94.00 kN\n")) << t;
  EXPECT_TRUE(Has(t, "Lochleibung: F╬\\b,Rd╬r = ")) << t;
  EXPECT_FALSE(Has(t, "Maximale Ausnutzung")) << t;
  EXPECT_FALSE(Has(t, "Nachweis erbracht")) << t;
}

TEST_F(GroupCheck, TwoShearPlanes) {
  FastenerGroupRecord g = Bolts();
  g.options |= FGROUP_OPT_THREAD;
  g.shear_planes = 2;
  g.f_v_ed = 100e3;
  std::string t;
  EXPECT_EQ(Check(g, &t, 0), 0);
  // Shear and plate 2 take F_v,Ed/2, plate 1 the full force.
  EXPECT_TRUE(Has(t, "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 94.00 kN  ê  U = 0.532")) << t;
  EXPECT_TRUE(Has(t, "Lochleibung: F╬\\v,Ed╬r = 100.0 kN  ")) << t;
  EXPECT_EQ(Count(t, "F╬\\v,Ed╬r/2 = 50.0 kN"), 2) << t;
  const double u_2 = 50e3 / g.f_b_rd_2, u_1 = 100e3 / g.f_b_rd_1;
  EXPECT_NEAR(g.u_max, std::max({50e3 / g.f_v_rd, u_1, u_2}), 1e-9);
  EXPECT_NEAR(g.f_v_rd, 0.6 * 800 * 244.8 / 1.25, 1e-6);
}

TEST_F(GroupCheck, CategoryCBearingOnlyUnder2010) {
  for (int edition : {0, 1}) {
    Set_Ec3_Edition(edition);
    FastenerGroupRecord g = Bolts(FASTENER_SIZE_M20, FASTENER_GRADE_10_9, 1);
    g.fastener.slip_resistant = 1;
    Fastener_Validate(&g.fastener, nullptr, 0);
    g.shear_category = FGROUP_CATEGORY_C;
    g.f_v_ed = 50e3;
    std::string t;
    Check(g, &t, 1);
    EXPECT_EQ(Has(t, "Lochleibung"), edition == 0) << t;
    EXPECT_EQ(g.f_b_rd_1 > 0.0, edition == 0);
    EXPECT_GT(g.f_s_rd, 0.0);
  }
}

TEST_F(GroupCheck, ClearanceConditionIsStrict) {
  // 3.6.1(5): M12 in a 2 mm clearance hole needs F_b,Rd > F_v,Rd.
  Set_Ec3_Edition(1);
  auto run = [this](double t1, std::string* text) {
    FastenerGroupRecord g = Bolts(FASTENER_SIZE_M12, FASTENER_GRADE_8_8);
    g.fastener.clearance_2mm = 1;
    g.plate1 = Plate(kGradeS235, t1);
    g.plate2 = Plate(kGradeS235, 20.0);
    g.f_v_ed = 10e3;
    Check(g, text, 0);
    return g;
  };
  std::string t;
  const FastenerGroupRecord first = run(10.0, &t);
  ASSERT_GT(first.f_v_rd, 0.0);
  ASSERT_GT(first.f_b_rd_1, first.f_v_rd);
  EXPECT_EQ(first.result_flags & 0x3, 0) << t;
  // Bearing grows with t1: at F_b just under F_v,Rd the condition fails.
  const double t_equal = 10.0 * first.f_v_rd / first.f_b_rd_1;
  FastenerGroupRecord below = run(t_equal * (1.0 - 1e-9), &t);
  EXPECT_LE(below.f_b_rd_1, below.f_v_rd);
  EXPECT_EQ(below.result_flags & 0x3, 0x3);
  EXPECT_TRUE(Has(t, " kN = F╬\\b,Rd╬r  " + std::string(Verdict_Not_Ok_Mark()))) << t;
  EXPECT_TRUE(Has(t, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: F╬\\v,Rd╬r = ")) << t;
  FastenerGroupRecord above = run(t_equal * (1.0 + 1e-6), &t);
  EXPECT_EQ(above.result_flags & 0x3, 0);
}

TEST_F(GroupCheck, InvalidInputIsNotDeterminable) {
  FastenerGroupRecord g = Bolts();
  g.plate1.thickness = 0.5;
  g.f_v_ed = 10e3;
  std::string t;
  EXPECT_EQ(Check(g, &t, 1), 1);
  EXPECT_DOUBLE_EQ(g.u_max, -1.0);
  EXPECT_TRUE(Has(t, "Maximale Ausnutzung nicht ermittelbar\n")) << t;
  EXPECT_TRUE(Has(t, std::string("╬B") + Verdict_Not_Assured_Text() + "\n")) << t;
  // A fastener kind outside the table is the same input error.
  FastenerGroupRecord k = Bolts();
  k.fastener.kind = 7;
  k.f_v_ed = 10e3;
  EXPECT_EQ(Check(k, &t, 2), 1);
  EXPECT_DOUBLE_EQ(k.u_max, -1.0);
  EXPECT_TRUE(Has(t, "Fehler in den Eingabedaten")) << t;
  EXPECT_FALSE(Has(t, "Nachweis erbracht")) << t;
}

TEST_F(GroupCheck, EarlyFailureKeepsUMax) {
  // Bearing of plate 1 fails first (e2 0.5 mm gives k1 = 2.8·0.5/22 - 1.7 < 0),
  // the tension check after it still gives a utilisation: U_max stays -1.
  FastenerGroupRecord g = Bolts();
  g.e2_1 = 0.5;
  g.f_v_ed = 10e3;
  g.f_t_ed = 50e3;
  std::string t;
  EXPECT_EQ(Check(g, &t, 0), 1);
  EXPECT_GT(g.f_t_rd, 0.0);
  EXPECT_DOUBLE_EQ(g.u_max, -1.0);
  EXPECT_EQ(g.result_flags & 0x101, 0x101);
  EXPECT_TRUE(Has(t, "╬HFehler╬r: F╬\\b,Rd╬r < 0 ")) << t;
  EXPECT_TRUE(Has(t, "Zugversagen: F╬\\t,Ed╬r = 50.0 kN  <  ")) << t;
  EXPECT_TRUE(Has(t, "Maximale Ausnutzung nicht ermittelbar\n")) << t;
}

TEST_F(GroupCheck, CategoryDKeepsThePreloadFlag) {
  // An HV 10.9 M20, slip-resistant and preloaded, in category D: F_t,Rd =
  // 0.9·1000·244.8/1.25 = 176.26 kN without the preload limit (Table 3.4).
  FastenerGroupRecord g = Bolts(FASTENER_SIZE_M20, FASTENER_GRADE_10_9, 1);
  g.fastener.slip_resistant = 1;
  Fastener_Validate(&g.fastener, nullptr, 0);
  ASSERT_EQ(g.fastener.preloaded, 1);
  g.shear_category = 0;
  g.tension_category = FGROUP_CATEGORY_D;
  g.check_punching = 0;
  g.f_t_ed = 100e3;
  std::string t;
  Check(g, &t, 1);
  EXPECT_NEAR(g.f_t_rd, 176256.0, 0.5);
  EXPECT_EQ(g.fastener.preloaded, 1);
}

TEST_F(GroupCheck, UtilisationBeyondTheRangeIsStillAValue) {
  FastenerGroupRecord g = Bolts();
  g.options |= FGROUP_OPT_THREAD;
  g.check_bearing = 0;
  g.f_v_ed = 1e9;  // U = 1e9/94 003.2 = 10 637.9
  std::string t;
  EXPECT_EQ(Check(g, &t, 1), 0);
  EXPECT_GT(g.u_max, 999.999);
  EXPECT_TRUE(Has(t, "Maximale Ausnutzung U╬\\max╬r = 10637.936  >  1  " + std::string(Verdict_Not_Ok_Mark()))) << t;
  EXPECT_TRUE(Has(t, Verdict_Not_Assured_Text())) << t;
}

TEST_F(GroupCheck, PinGroupReportsItsSituation) {
  Set_Ec3_Edition(1);
  FastenerRecord pin;
  Fastener_Init(&pin);
  pin.kind = FASTENER_PIN;
  pin.plate.width = 30.0;
  pin.plate.thickness = 31.0;
  Fastener_Validate(&pin, nullptr, 0);
  FastenerGroupRecord g = Group(pin, kGradeS235, 20.0);
  g.with_forces = 1;
  g.print_summary = 1;
  g.f_v_ed = 100e3;
  std::string t;
  EXPECT_EQ(Check(g, &t, 1), 0);
  EXPECT_TRUE(Has(t, "Maximale Ausnutzung (Situation ")) << t;
  EXPECT_EQ(g.shear_planes, 2);
}

// --- Concrete and resin ---------------------------------------------------------------

TEST_F(GroupCheck, ConeCharacteristicResistance) {
  // EN 1992-4 (7.2): N_Rk,c = k1·√f_ck·h_ef^1.5, edge factor 1: h_ef 100, C20/25:
  // 8.9·√20·1000 = 39.80 kN (head), 7.7·√20·1000 = 34.44 kN (rod); f_ck 80 counts as 60.
  FastenerGroupRecord g = Anchor(kM16, ANCHORAGE_PLATE, kC20, 100.0);
  EXPECT_NEAR(Fgroup_Anchor_Cone_Characteristic(&g), 8.9 * std::sqrt(20.0) * 1000.0, 1e-6);
  EXPECT_NEAR(Fgroup_Anchor_Cone_Characteristic(&g) / 1000.0, 39.80, 0.005);
  g.fastener.anchorage_kind = ANCHORAGE_ROD;
  EXPECT_NEAR(Fgroup_Anchor_Cone_Characteristic(&g) / 1000.0, 34.44, 0.005);
  FastenerGroupRecord high = Anchor(kM16, ANCHORAGE_ROD, kC80, 100.0);
  EXPECT_NEAR(Fgroup_Anchor_Cone_Characteristic(&high), 7.7 * std::sqrt(60.0) * 1000.0, 1e-6);
}

TEST_F(GroupCheck, AnchorConcreteChecks) {
  FastenerGroupRecord g = Anchor(kM16, ANCHORAGE_PLATE, kC20, 100.0);
  g.f_v_ed = 5e3;
  g.f_t_ed = 10e3;
  std::string t;
  Check(g, &t, 1);
  // N_Rd,c = V_Rd,cp = 39.80/1.5 = 26.53 kN (k8 = 1.0).
  EXPECT_NEAR(g.n_rd_c / 1000.0, 26.53, 0.005);
  EXPECT_NEAR(g.v_rd_cp / 1000.0, 26.53, 0.005);
  EXPECT_TRUE(Has(t, "F╬\\t,Ed╬r = 10.0 kN  <  N╬\\Rd,c╬r = 26.53 kN  ê  U = 0.377")) << t;
  EXPECT_TRUE(Has(t, "F╬\\v,Ed╬r = 5.0 kN  <  V╬\\Rd,cp╬r = 26.53 kN  ê  U = 0.188")) << t;
  // Interaction (7.54): β_V^1.5 + β_N^1.5 = 0.188^1.5 + 0.377^1.5 or (β_V + β_N)/1.2.
  const double bv = 5e3 / g.v_rd_cp, bn = 10e3 / g.n_rd_c;
  const double u1 = bv * std::sqrt(bv) + bn * std::sqrt(bn), u2 = (bv + bn) / 1.2;
  char line[80];
  std::snprintf(line, sizeof line, "Ausnutzung U = %.3f", std::min(u1, u2));
  EXPECT_TRUE(Has(t, line)) << t;
  EXPECT_TRUE(Has(t, "Kombination von Querlast mit Zug (Betonbruch)")) << t;
}

TEST_F(GroupCheck, GroutLayerLeverArm) {
  // Anchor plate, d 16: a grout of 10 mm > 0.5·16 + 0.001 gives the shear a
  // lever arm (no steel interaction); 8 mm gives β_V² + β_N².
  for (double grout : {10.0, 8.0}) {
    FastenerGroupRecord g = Anchor(kM16, ANCHORAGE_PLATE, kC20, 100.0);
    g.filler_layer = 1;
    g.filler_thickness = grout;
    g.f_v_ed = 5e3;
    g.f_t_ed = 10e3;
    std::string t;
    Check(g, &t, 1);
    ASSERT_GT(g.f_v_rd, 0.0);
    ASSERT_GT(g.f_t_rd, 0.0);
    if (grout > 9.0) {
      EXPECT_DOUBLE_EQ(g.u_vt, 0.0);
      EXPECT_TRUE(Has(t, "Querlast mit Hebelarm: Nachweis nicht erforderlich\n")) << t;
    } else {
      const double bv = 5e3 / g.f_v_rd, bn = 10e3 / g.f_t_rd;
      EXPECT_NEAR(g.u_vt, bv * bv + bn * bn, 1e-12);
      EXPECT_TRUE(Has(t, "Kombination von Querlast mit Zug (Stahlbruch)")) << t;
    }
  }
}

TEST_F(GroupCheck, ResinBearing) {
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.fastener.kind = FASTENER_INJECTION;
  g.fastener.plate.length = 130.0;  // f_b,resin
  g.plate1 = Plate(kGradeS235, 15.0);
  g.plate2 = Plate(kGradeS235, 10.0);
  // t1/t2 = 1.5: β = 1.6667 - 0.3333·1.5 = 1.1667, t_b,resin = min(15, 1.5·20) = 15
  // (Table 3.5); F_b,Rd,resin = 1.2·1·20·15·1.1667·130/1.0 = 54.60 kN.
  DocCapture doc;
  EXPECT_NEAR(Fgroup_Resin_Bearing_Resistance(&g, doc.f, 2), 54600.0, 0.01);
  std::string t = Lines_Of(doc);
  EXPECT_TRUE(Has(t, "Beiwerte für t╬\\1╬r/t╬\\2╬r = 1.50:  ╗ = 1.167,  t╬\\b,resin╬r = 15.0 mm\n")) << t;
  EXPECT_TRUE(Has(t, "mit k╬\\t╬r = 1.2  (GZT)\n")) << t;
  // Category B: k_t 1.0.
  g.shear_category = FGROUP_CATEGORY_B;
  EXPECT_NEAR(Fgroup_Resin_Bearing_Resistance(&g, nullptr, 0), 54600.0 / 1.2, 0.01);
  g.shear_category = FGROUP_CATEGORY_A;
  // An oversized hole 12 mm beyond Δd: k_s = 1 - 0.1·12 = -0.2, taken as 0.
  g.fastener.hole_kind = HOLE_OVERSIZED;
  g.fastener.large_clearance = g.fastener.clearance + 12.0;
  DocCapture doc2;
  EXPECT_DOUBLE_EQ(Fgroup_Resin_Bearing_Resistance(&g, doc2.f, 2), 0.0);
  t = Lines_Of(doc2);
  EXPECT_TRUE(Has(t, "übergroßes Loch") && Has(t, "= -0.200 < 0  ê  ks = 0\n")) << t;
}

TEST_F(GroupCheck, ResinNoteAndLongBolt) {
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.fastener.kind = FASTENER_INJECTION;
  g.fastener.plate.length = 0.0;  // no resin strength: the check is not performed
  g.with_forces = 1;
  g.print_summary = 1;
  g.no_spacing_check = 1;
  g.f_v_ed = 10e3;
  std::string t;
  Check(g, &t, 1);
  EXPECT_TRUE(Has(t, Marked("F╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt ~\n"))) << t;
  // No tension checks for injection bolts.
  EXPECT_FALSE(Has(t, "Zug")) << t;

  // Plates of 40 and 30 mm: L_b far beyond 3d. t_b,resin is already at most
  // 1.5 d = 30 mm, below 3 d, so the long-bolt limit of the 2025 rules
  // leaves it.
  for (int edition : {0, 1}) {
    Set_Ec3_Edition(edition);
    FastenerGroupRecord l = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
    l.fastener.kind = FASTENER_INJECTION;
    l.fastener.plate.length = 130.0;
    l.plate1 = Plate(kGradeS235, 40.0);
    l.plate2 = Plate(kGradeS235, 30.0);
    DocCapture doc;
    // t1/t2 = 1.333: β = 1.2222, t_b = min(40, 30) = 30: 1.2·20·30·1.2222·130 = 114.40 kN.
    EXPECT_NEAR(Fgroup_Resin_Bearing_Resistance(&l, doc.f, 2), 1.2 * 20 * 30 * (5.0 / 3 - 4.0 / 9) * 130, 0.01);
    EXPECT_FALSE(Has(Lines_Of(doc), "lange Injektionsschraube"));
  }
}

}  // namespace
