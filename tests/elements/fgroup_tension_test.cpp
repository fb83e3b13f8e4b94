// Tension of one fastener (EN 1993-1-8 Table 3.4; anchors: steel failure and
// pull-out after EN 1992-4, bond after EN 1992-1-1 8.4.2), punching shear
// (Table 3.4) and the concrete cone of EN 1992-4 7.2.1.4. The built-in annex
// set: γ_c 1.5, α_ct 1.0, v_min = 0.035·k^1.5·f_ck^0.5.

#include "elements/fgroup_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/textutil.h"
#include "fgroup_fixture.h"
#include "material/concgrade.h"

namespace {

// Concrete class indices.
constexpr int kC20 = 7, kC25 = 8, kC30 = 9, kC80 = 17;

class GroupTension : public FgroupTest {
 protected:
  // An anchor M20 in concrete of the class, 300 mm deep; material choice and
  // anchorage as given.
  FastenerGroupRecord Anchor(int material_choice, int grade, int anchorage, int concrete_class, double embedment) {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = FASTENER_ANCHOR;
    f.material_choice = material_choice;
    f.grade_index = grade;
    f.anchorage_kind = anchorage;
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
  double Tension_Of(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 2) {
    DocCapture doc;
    EXPECT_EQ(Fgroup_Tension_Resistance(&g, doc.f, detail), 0);
    if (text) *text = Lines_Of(doc);
    return g.f_t_rd;
  }
  double Punching_Of(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 2) {
    DocCapture doc;
    EXPECT_EQ(Fgroup_Punching_Resistance(&g, doc.f, detail), 0);
    if (text) *text = Lines_Of(doc);
    return g.b_p_rd;
  }
};

TEST_F(GroupTension, BoltsAndRivets) {
  // hand: 0.9·1000·244.8/1.25 = 176 256 N; the preload limit needs a slip-resistant bolt.
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_10_9, 1));
  std::string text;
  EXPECT_NEAR(Tension_Of(g, &text, 1), 176256.0, 1e-6);
  EXPECT_EQ(text, Marked("Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r@f╬\\ub╬r@A╬\\s╬r) / └╬\\M2╬r = 176.26 kN,  "
                         "k╬\\2╬r = 0.90\n"));
  // The k2 switch: fracture of the bolt, 1000·244.8/1.25 = 195 840 N.
  g.k2_switch = 1;
  EXPECT_NEAR(Tension_Of(g), 195840.0, 1e-6);
  // Rivet USt 36 in a 21 mm hole: 0.6·330·π·21²/4/1.25 = 54 864 N.
  FastenerRecord rivet;
  Fastener_Init(&rivet);
  rivet.kind = FASTENER_RIVET;
  rivet.plate.thickness = 21.0;
  Fastener_Validate(&rivet, nullptr, 0);
  g = Group(rivet);
  EXPECT_NEAR(Tension_Of(g, &text, 1), 0.6 * 330.0 * std::numbers::pi * 441.0 / 4.0 / 1.25, 1e-6);
  EXPECT_EQ(text.rfind("Zugtragfähigkeit eines Niets ", 0), 0u);
  // Injection bolts and pins: nothing stored.
  g.fastener.kind = FASTENER_INJECTION;
  g.f_t_rd = 7.0;
  EXPECT_EQ(Fgroup_Tension_Resistance(&g, nullptr, 0), 0);
  EXPECT_EQ(g.f_t_rd, 7.0);
  EXPECT_EQ(Fgroup_Tension_Resistance(nullptr, nullptr, 0), 0);
}

// M20 of 4.6 with an anchor plate: N_Rk,s = 0.9·400·244.8 = 88.13 kN,
// γ_Ms,N = 1.2·400/240 = 2.0 (EN 1992-4 Table 4.1), N_Rd,s = 44.06 kN, not
// the 52.88 kN of the shear factor max(400/240, 1.25).
TEST_F(GroupTension, AnchorSteelFailureWithTheTensionFactor) {
  FastenerGroupRecord g = Anchor(FASTENER_MATERIAL_BOLT_GRADE, FASTENER_GRADE_4_6, ANCHORAGE_PLATE, kC20, 100.0);
  // A value left from a previous load combination does not enter.
  g.f_t_rd = 1000.0;
  std::string text;
  EXPECT_NEAR(Tension_Of(g, &text), 88128.0 / 2.0, 1e-6);
  EXPECT_NE(text.find(Marked("N╬\\Rk,s╬r = 0.9@f╬\\uk╬r@A╬\\s╬r = 88.13 kN")), std::string::npos) << text;
  EXPECT_NE(text.find(Marked("N╬\\Rd,s╬r = N╬\\Rk,s╬r/└╬\\Ms,N╬r = 44.06 kN,  └╬\\Ms,N╬r = max(1.2@f╬\\uk╬r/f╬\\yk╬r,1.4) = 2.00\n")),
            std::string::npos);
  // The pull-out of the plate, d_h' = min(100, 20 + 6·20) = 100: 7.5·π/4·(100² - 20²)·20/1.5
  // = 753 982 N, does not govern.
  EXPECT_NE(text.find("N╬\\Rd,p╬r = N╬\\Rk,p╬r/└╬\\Mc╬r = 753.98 kN"), std::string::npos);
  // 8.8 (f_ub/f_yb = 1.25): γ_Ms,N = 1.5, 0.9·800·244.8/1.5 = 117 504 N.
  g = Anchor(FASTENER_MATERIAL_BOLT_GRADE, FASTENER_GRADE_8_8, ANCHORAGE_PLATE, kC20, 100.0);
  EXPECT_NEAR(Tension_Of(g), 0.9 * 800.0 * 244.8 / 1.5, 1e-6);
}

TEST_F(GroupTension, AnchorBondAndPullOut) {
  // Rod of B500A, f_ck 25, ℓ_e 500: f_ctm = 0.30·25^(2/3) = 2.565, f_ctd = 1.197,
  // f_bd = 2.25·0.7·1.197 = 1.885, F_bd = 500·244.8·1.885·4/20 ≈ 46 151 N
  // governs the steel 0.9·525·244.8/1.25 = 92 534 N.
  FastenerGroupRecord g = Anchor(0, 0, ANCHORAGE_ROD, kC25, 500.0);
  const double f_bd = 2.25 * 0.7 * (0.7 * 0.30 * std::pow(25.0, 2.0 / 3.0) / 1.5);
  std::string text;
  EXPECT_NEAR(Tension_Of(g, &text), 500.0 * 244.8 * f_bd * 4.0 / 20.0, 1e-6);
  EXPECT_NEAR(g.f_t_rd, 46151.0, 1.0);
  EXPECT_NE(text.find("für F╬\\bd╬r < F╬\\t,Rd╬r: F╬\\t,Rd╬r = 46.15 kN\n"), std::string::npos) << text;
  // η2 = (132 - 40)/100 = 0.92 for a bar of 40 mm.
  g.fastener.diameter = 40.0;
  Tension_Of(g, &text);
  EXPECT_NE(text.find(", ┴╬\\2╬r = 0.92"), std::string::npos) << text;

  // Head stud d_h 100, t_h 10, d 20: d_h' = min(100, 80) = 80, A_h = 4712.4 mm²,
  // f_ck 30: N_Rk,p = 7.5·4712.4·30 ≈ 1 060 288 N.
  g = Anchor(FASTENER_MATERIAL_BOLT_GRADE, FASTENER_GRADE_4_6, ANCHORAGE_PLATE, kC30, 100.0);
  g.fastener.anchor_plate_thickness = 10.0;
  EXPECT_NEAR(7.5 * std::numbers::pi / 4.0 * (80.0 * 80.0 - 400.0) * 30.0, 1060288.0, 1.0);
  Tension_Of(g, &text, 0);
  EXPECT_EQ(text, "N╬\\Rk,s╬r = 88.13 kN,  N╬\\Rk,p╬r = 1060.29 kN\n");
  // A head smaller than the bar pulls out at once: the resistance is the pull-out's.
  g.fastener.anchor_plate_diameter = 21.0;
  const double A_h = std::numbers::pi / 4.0 * (21.0 * 21.0 - 400.0);
  EXPECT_NEAR(Tension_Of(g), 7.5 * A_h * 30.0 / 1.5, 1e-6);
}

TEST_F(GroupTension, Punching) {
  // M20 8.8 (s 30, e 32.95) in a 10 mm S235 plate: d_m = 31.475,
  // B_p,Rd = 0.6·π·31.475·10·360/1.25 ≈ 170 867 N.
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  std::string text;
  EXPECT_NEAR(Punching_Of(g, &text), 0.6 * std::numbers::pi * 31.475 * 10.0 * 360.0 / 1.25, 1e-6);
  EXPECT_NEAR(g.b_p_rd, 170867.0, 1.0);
  EXPECT_EQ(text, Marked("Durchstanztragfähigkeit einer Schraube:  B╬\\p,Rd╬r = (0.6@╔@d╬\\m╬r@t╬\\p╬r@f╬\\u╬r) / └╬\\M2╬r = "
                         "170.87 kN,  d╬\\m╬r = 31.5 mm,  t╬\\p╬r = 10.0 mm\n"));
  Punching_Of(g, &text, 0);
  EXPECT_EQ(text, "B╬\\p,Rd╬r = 170.87 kN\n");
  // Single shear takes the plate of smaller t·f_u: 8 mm.
  g.plate1 = Plate(kGradeS235, 8.0);
  EXPECT_NEAR(Punching_Of(g), 0.6 * std::numbers::pi * 31.475 * 8.0 * 360.0 / 1.25, 1e-6);
  g.shear_planes = 2;
  EXPECT_NEAR(Punching_Of(g), 0.6 * std::numbers::pi * 31.475 * 10.0 * 360.0 / 1.25, 1e-6);

  // Countersunk: 2010 with d_m,s 25 < d_m; 2025 0.3·π·(d0 + t_p)·t_p·f_u/γM2.
  FastenerRecord sunk = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  sunk.countersunk = 1;
  sunk.head_countersink = 6.0;
  sunk.countersunk_head_diameter = 25.0;
  Fastener_Validate(&sunk, nullptr, 0);
  g = Group(sunk);
  EXPECT_NEAR(Punching_Of(g), 0.6 * std::numbers::pi * 25.0 * 10.0 * 360.0 / 1.25, 1e-6);
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Punching_Of(g, &text), 0.3 * std::numbers::pi * 32.0 * 10.0 * 360.0 / 1.25, 1e-6);
  EXPECT_NE(text.find(Marked("B╬\\p,Rd╬r = (0.3@╔@(d╬\\0╬r+t╬\\p╬r)@t╬\\p╬r@f╬\\u╬r) / └╬\\M2╬r = 86.86 kN,  d╬\\0╬r = 22.0 mm")),
            std::string::npos)
      << text;
  Set_Ec3_Edition(0);

  // A rivet that is not countersunk, a bolt in a tapped hole and an anchor
  // bolt leave B_p,Rd as it was.
  FastenerRecord rivet;
  Fastener_Init(&rivet);
  rivet.kind = FASTENER_RIVET;
  rivet.plate.thickness = 21.0;
  Fastener_Validate(&rivet, nullptr, 0);
  for (int which = 0; which < 3; ++which) {
    g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
    if (which == 0) g.fastener = rivet;
    if (which == 1) g.fastener.tapped_hole = 1;
    if (which == 2) g.fastener.kind = FASTENER_ANCHOR;
    g.b_p_rd = 5.0;
    DocCapture doc;
    EXPECT_EQ(Fgroup_Punching_Resistance(&g, doc.f, 2), 0) << which;
    EXPECT_EQ(g.b_p_rd, 5.0) << which;
    EXPECT_EQ(Lines_Of(doc), "") << which;
  }
}

TEST_F(GroupTension, ConcreteCone) {
  // f_ck 80 is taken as 60: N_Rk,c = 7.7·√60·100^1.5 ≈ 59 644 N.
  FastenerGroupRecord g = Anchor(0, 0, ANCHORAGE_ROD, kC80, 100.0);
  EXPECT_NEAR(Fgroup_Concrete_Cone_Resistance(&g, CONE_BREAKOUT, nullptr, 0), 7.7 * std::sqrt(60.0) * 1000.0, 1e-6);
  EXPECT_NEAR(Fgroup_Concrete_Cone_Resistance(&g, CONE_BREAKOUT, nullptr, 0), 59644.0, 1.0);
  // Headed, k1 8.9, C20/25: 8.9·√20·1000 = 39 802 N.
  g = Anchor(FASTENER_MATERIAL_BOLT_GRADE, FASTENER_GRADE_4_6, ANCHORAGE_PLATE, kC20, 100.0);
  DocCapture doc;
  EXPECT_NEAR(Fgroup_Concrete_Cone_Resistance(&g, CONE_BREAKOUT, doc.f, 2), 8.9 * std::sqrt(20.0) * 1000.0, 1e-6);
  const std::string text = Lines_Of(doc);
  EXPECT_NE(text.find(Marked("N╬\\Rk,c╬/0╬r = k╬\\1╬r@f╬\\ck╬/1/2╬r@h╬\\ef╬/3/2╬r = 39.80 kN,  k╬\\1╬r = 8.9,  "
                             "f╬\\ck╬r = 20.0 N/mm²,  h╬\\ef╬r = 100.0 mm\n")),
            std::string::npos)
      << text;

  // The bonded anchor of the second mode: only for anchorage kind 2.
  EXPECT_EQ(Fgroup_Concrete_Cone_Resistance(&g, CONE_BONDED, nullptr, 0), 0.0);
  g.fastener.anchorage_kind = ANCHORAGE_BONDED;
  // τ_Rk = γ_c·v_min = 1.5·(0.0525/1.5)·k^1.5·√20 with k = 1 + √(200/300);
  // one anchor: N_Rk,p = 0.8·τ_Rk·π·20·100.
  const double k = 1.0 + std::sqrt(200.0 / 300.0);
  const double tau = 0.0525 * std::pow(k, 1.5) * std::sqrt(20.0);
  EXPECT_NEAR(Fgroup_Concrete_Shear_Strength(300.0, 20.0), tau, 1e-12);
  EXPECT_NEAR(Fgroup_Concrete_Cone_Resistance(&g, CONE_BONDED, nullptr, 0), 0.8 * tau * std::numbers::pi * 2000.0, 1e-6);
  // A group spacing raises it by ψ_g,Np ≥ 1.
  g.p1 = g.p2 = 100.0;
  EXPECT_GE(Fgroup_Concrete_Cone_Resistance(&g, CONE_BONDED, nullptr, 0), 0.8 * tau * std::numbers::pi * 2000.0);
  // k is at most 2 (h = 100: 1 + √2).
  EXPECT_NEAR(Fgroup_Concrete_Shear_Strength(100.0, 20.0), 0.0525 * std::pow(2.0, 1.5) * std::sqrt(20.0), 1e-12);
  EXPECT_NEAR(Fgroup_Concrete_Shear_Strength(0.0, 20.0), 0.0525 * std::pow(2.0, 1.5) * std::sqrt(20.0), 1e-12);
  EXPECT_EQ(Fgroup_Concrete_Cone_Resistance(nullptr, CONE_BREAKOUT, nullptr, 0), 0.0);
}

}  // namespace
