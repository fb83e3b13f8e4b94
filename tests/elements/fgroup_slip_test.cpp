// Slip resistance (EN 1993-1-8 3.9, Tables 3.6 and 3.7), block tearing
// (3.10.2, eq. 3.9 and 3.10 and the 2025 form) and angles connected by one leg
// (3.10.3, Table 3.8). M20 10.9: F_p,C = 0.7·1000·244.8 = 171 360 N.

#include "elements/fgroup_slip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/textutil.h"
#include "fgroup_fixture.h"

namespace {

class Slip : public FgroupTest {
 protected:
  FastenerGroupRecord Slip_Group() {
    FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_10_9, 1);
    f.slip_resistant = 1;
    Fastener_Validate(&f, nullptr, 0);
    EXPECT_EQ(f.slip_resistant, 1);
    return Group(f);
  }
  static double Uls(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 2) {
    DocCapture doc;
    EXPECT_EQ(Fgroup_Slip_Resistance(&g, doc.f, detail), 0);
    if (text) *text = Lines_Of(doc);
    return g.f_s_rd;
  }
  static double Sls(FastenerGroupRecord& g, std::string* text = nullptr, int detail = 2) {
    DocCapture doc;
    EXPECT_EQ(Fgroup_Slip_Resistance_Sls(&g, doc.f, detail), 0);
    if (text) *text = Lines_Of(doc);
    return g.f_s_rd_ser;
  }
  static double Block(int concentric, double l_nt, double l_nv, double l_gv, std::string* text = nullptr,
                      int detail = 2) {
    DocCapture doc;
    double V = Fgroup_Block_Tearing_Resistance(concentric, 10.0, l_nt, l_nv, l_gv, 235.0, 360.0, 1.0, 1.25, doc.f, detail);
    if (text) *text = Lines_Of(doc);
    return V;
  }
  static double Angle(int n, double p1, int block = 0, std::string* text = nullptr) {
    DocCapture doc;
    double N = Fgroup_Angle_Tension_Resistance(n, 40.0, p1, 40.0, 22.0, 10.0, 1000.0, 235.0, 360.0, 1.25, block, doc.f, 2);
    if (text) *text = Lines_Of(doc);
    return N;
  }
};

TEST_F(Slip, UltimateLimitState) {
  // k_s 1.0, n 1, μ 0.5 (class A), γM3 1.25: 0.5·171 360/1.25 = 68 544 N.
  FastenerGroupRecord g = Slip_Group();
  std::string text;
  EXPECT_NEAR(Uls(g, &text, 1), 68544.0, 1e-6);
  EXPECT_DOUBLE_EQ(g.f_p_c_used, 171360.0);
  EXPECT_EQ(text, Marked("Vorspannkraft F╬\\p,C╬r = 0.7@f╬\\ub╬r@A╬\\s╬r = 171.4 kN\n"
                         "Gleitwiderstand im GZT F╬\\s,Rd╬r = (k╬\\s╬r@n@ã@F╬\\p,C╬r) / └╬\\M3╬r = 68.54 kN,  "
                         "k╬\\s╬r = 1.00,  n = 1\n"));
  // With F_t,Ed = 50 kN (3.9.2): 0.5·(171 360 - 0.8·50 000)/1.25 = 52 544 N.
  g.f_t_ed = 50000.0;
  EXPECT_NEAR(Uls(g, &text), 52544.0, 1e-6);
  EXPECT_NE(text.find(",  Zugkraft F╬\\t,Ed╬r = 50.0 kN\n"), std::string::npos);
  // k_s of Table 3.6: short slot along 0.76, long slot across 0.70.
  g.f_t_ed = 0.0;
  g.fastener.hole_kind = HOLE_SHORT_SLOT_ALONG;
  EXPECT_NEAR(Uls(g, &text), 0.76 * 68544.0, 1e-6);
  EXPECT_NE(text.find("kurzes Langloch p zur Kraftrichtung  ê  Beiwert k╬\\s╬r = 0.76\n"), std::string::npos) << text;
  g.fastener.hole_kind = HOLE_LONG_SLOT_ACROSS;
  EXPECT_NEAR(Uls(g), 0.70 * 68544.0, 1e-6);
  g.fastener.hole_kind = 17;  // outside the table: the smallest factor
  EXPECT_NEAR(Uls(g), 0.63 * 68544.0, 1e-6);
  g.fastener.hole_kind = HOLE_NORMAL;

  // A user preload of 150 kN is used; one above F_p,C + 0.1 N is not.
  g.fastener.preload_force = 150000.0;
  EXPECT_NEAR(Uls(g, &text, 1), 0.5 * 150000.0 / 1.25, 1e-6);
  EXPECT_DOUBLE_EQ(g.f_p_c_used, 150000.0);
  EXPECT_NE(text.find("Vorspannkraft F╬\\p,C╬r = 150.0 kN\n"), std::string::npos);
  g.fastener.preload_force = 171360.2;
  EXPECT_NEAR(Uls(g), 68544.0, 1e-6);
  g.fastener.preload_force = 0.0;

  // Slip classes: the index is kept to the table of the edition, also without
  // the group validation.
  g.slip_class = 12;
  EXPECT_NEAR(Uls(g), 0.2 * 171360.0 / 1.25, 1e-6);
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Uls(g), 0.35 * 171360.0 / 1.25, 1e-6);
  g.slip_class = -4;
  EXPECT_NEAR(Uls(g), 68544.0, 1e-6);
  Set_Ec3_Edition(0);
  EXPECT_EQ(Fgroup_Slip_Class(4), 3);
  EXPECT_STREQ(SLIP_CLASS_LETTERS, "ABCDC");
}

TEST_F(Slip, ServiceabilityShowsTheServiceabilityTension) {
  // γM3,ser 1.1, F_t,Ed,ser 30 kN: 0.5·(171 360 - 24 000)/1.1 = 66 981.8 N; the
  // printed tension is the one the formula uses.
  FastenerGroupRecord g = Slip_Group();
  g.f_t_ed = 50000.0;
  g.f_t_ed_ser = 30000.0;
  g.fastener.preload_force = 150000.0;  // not used at serviceability
  std::string text;
  EXPECT_NEAR(Sls(g, &text, 1), 0.5 * (171360.0 - 24000.0) / 1.1, 1e-6);
  EXPECT_EQ(text, Marked("Vorspannkraft F╬\\p,C╬r = 0.7@f╬\\ub╬r@A╬\\s╬r = 171.4 kN,  Zugkraft F╬\\t,Ed,ser╬r = 30.0 kN\n"
                         "Gleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)\n"
                         "  F╬\\s,Rd,ser╬r = (k╬\\s╬r@n@ã@(F╬\\p,C╬r-0.8@F╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = 66.98 kN,  "
                         "k╬\\s╬r = 1.00,  n = 1\n"));
  g.f_t_ed_ser = 0.0;
  EXPECT_NEAR(Sls(g, &text), 0.5 * 171360.0 / 1.1, 1e-6);
  EXPECT_NE(text.find("Bemessungswert des Gleitwiderstands im GZG:\nnormales Lochspiel"), std::string::npos);
}

TEST_F(Slip, NotSlipResistantAndRivets) {
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.f_s_rd = 5.0;
  DocCapture doc;
  EXPECT_EQ(Fgroup_Slip_Resistance(&g, doc.f, 0), 1);
  EXPECT_EQ(g.f_s_rd, 0.0);
  EXPECT_NE(Lines_Of(doc).find("Schraube nicht gleitfest (kontrolliert voll) vorgespannt"), std::string::npos);
  g.fastener.kind = FASTENER_RIVET;
  g.f_s_rd_ser = 5.0;
  EXPECT_EQ(Fgroup_Slip_Resistance_Sls(&g, nullptr, 0), 0);
  EXPECT_EQ(g.f_s_rd_ser, 5.0);
  // A preload smaller than 0.8 F_t,Ed gives a negative resistance and 1.
  g = Slip_Group();
  g.f_t_ed = 250000.0;
  EXPECT_EQ(Fgroup_Slip_Resistance(&g, nullptr, 0), 1);
  EXPECT_LT(g.f_s_rd, 0.0);
  EXPECT_EQ(Fgroup_Slip_Resistance(nullptr, nullptr, 0), 0);
}

// t 10, l_nt 40, l_nv 100, f_y 235, f_u 360, γM0 1.0, γM2 1.25.
TEST_F(Slip, BlockTearing) {
  // 2010, eq. 3.9: 360·400/1.25 + 235·1000/(√3·1.0) = 115 200 + 135 677 = 250 877 N.
  std::string text;
  EXPECT_NEAR(Block(1, 40.0, 100.0, 0.0, &text), 115200.0 + 235000.0 / std::sqrt(3.0), 1e-6);
  EXPECT_NEAR(Block(1, 40.0, 100.0, 0.0), 250877.0, 1.0);
  EXPECT_EQ(text, Marked("symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                         "Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r@f╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r@f╬\\y╬r/3╬/1/2╬r) / "
                         "└╬\\M0╬r = 250.88 kN\n"
                         "  A╬\\nt╬r = 400.0 mm²,  A╬\\nv╬r = 1000.0 mm²,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"));
  // Eccentric, eq. 3.10: 57 600 + 135 677 = 193 277 N.
  EXPECT_NEAR(Block(0, 40.0, 100.0, 0.0), 57600.0 + 235000.0 / std::sqrt(3.0), 1e-6);
  // Only the tension part counts as concentric.
  EXPECT_NEAR(Block(0, 40.0, 0.0, 0.0, &text), 115200.0, 1e-6);
  EXPECT_NE(text.find("Zugwiderstand (ohne Schubanteil)"), std::string::npos);
  EXPECT_EQ(Block(1, 0.0, 0.0, 120.0), 0.0);
  EXPECT_EQ(Fgroup_Block_Tearing_Resistance(1, 10.0, 40.0, 100.0, 0.0, 235.0, 360.0, 0.0, 1.25, nullptr, 0), 0.0);
  EXPECT_EQ(Fgroup_Block_Tearing_Resistance(1, 10.0, 40.0, 100.0, 0.0, 235.0, 360.0, 1.0, 0.0, nullptr, 0), 0.0);

  // 2025 with l_gv 120: min(235·1200, 360·1000) = 282 000;
  // (144 000 + 282 000/√3)/1.25 ≈ 245 450 N.
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Block(1, 40.0, 100.0, 120.0), (144000.0 + 282000.0 / std::sqrt(3.0)) / 1.25, 1e-6);
  EXPECT_NEAR(Block(1, 40.0, 100.0, 120.0), 245450.0, 1.0);
  // l_nv without l_gv: A_gv = A_nv with the note, min(235·1000, 360·1000)/√3.
  EXPECT_NEAR(Block(1, 40.0, 100.0, 0.0, &text), (144000.0 + 235000.0 / std::sqrt(3.0)) / 1.25, 1e-6);
  EXPECT_EQ(text.rfind(Marked("A╬\\gv╬r nicht gegeben: A╬\\gv╬r = A╬\\nv╬r ~\n"), 0), 0u) << text;
  EXPECT_NE(text.find("A╬\\gv╬r = 1000.0 mm²"), std::string::npos);
  // l_gv alone has no net shear area: min(f_y A_gv, 0) = 0 and no tension part.
  EXPECT_EQ(Block(1, 0.0, 0.0, 120.0), 0.0);
  // Without γM0 the 2025 rules still give a value.
  EXPECT_GT(Fgroup_Block_Tearing_Resistance(1, 10.0, 40.0, 100.0, 120.0, 235.0, 360.0, 0.0, 1.25, nullptr, 0), 0.0);
}

// Table 3.8 with d0 22, A_net 1000 mm², f_u 360: β2 0.4 up to 2.5 d0 and 0.7
// from 5 d0; β3 0.5 and 0.7.
TEST_F(Slip, AnglesConnectedByOneLeg) {
  std::string text;
  EXPECT_NEAR(Angle(2, 2.5 * 22.0, 0, &text), 0.4 * 1000.0 * 360.0 / 1.25, 1e-6);
  EXPECT_NE(text.find("Abminderungsbeiwert ╗╬\\2╬r = 0.40 für p╬\\1╬r = 55.0 mm\n"), std::string::npos);
  EXPECT_NEAR(Angle(2, 3.75 * 22.0), 0.55 * 1000.0 * 360.0 / 1.25, 1e-6);
  EXPECT_NEAR(Angle(2, 5.0 * 22.0), 0.7 * 1000.0 * 360.0 / 1.25, 1e-6);
  EXPECT_NEAR(Angle(3, 3.75 * 22.0), 0.6 * 1000.0 * 360.0 / 1.25, 1e-6);
  // One bolt or p1 = 0: 2·(e2 - 0.5 d0)·t·f_u/γM2 = 2·29·10·360/1.25 = 167 040 N, both editions.
  EXPECT_NEAR(Angle(1, 70.0, 0, &text), 167040.0, 1e-6);
  EXPECT_EQ(text, Marked("Tragfähigkeit N╬\\u,Rd╬r = (2@(e╬\\2╬r-0.5@d╬\\0╬r)@t@f╬\\u╬r) / └╬\\M2╬r = 167.04 kN,  "
                         "f╬\\u╬r = 360.0 N/mm²\n"));
  EXPECT_NEAR(Angle(3, 0.0), 167040.0, 1e-6);
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Angle(2, 0.0), 167040.0, 1e-6);
  // 2025: 0.75·A_net·f_u/γM2 = 216 000 N.
  EXPECT_NEAR(Angle(2, 70.0), 216000.0, 1e-6);
  // With block tearing: l_gv = 40 + 70 = 110, l_nv = 110 - 22 - 11 = 77, l_nt =
  // 40 - 11 = 29: (360·290 + min(235·1100, 360·770)/√3)/1.25 = 202 916 N governs.
  const double V = (360.0 * 290.0 + 235.0 * 1100.0 / std::sqrt(3.0)) / 1.25;
  EXPECT_NEAR(Angle(2, 70.0, 1, &text), V, 1e-6);
  EXPECT_NE(text.find(Marked("Tragfähigkeit N╬\\u,Rd╬r = min(N╬\\t,Rd╬r,V╬\\eff,Rd╬r) = 202.92 kN\n")), std::string::npos)
      << text;
  EXPECT_NE(text.find(Marked("N╬\\t,Rd╬r = (0.75@A╬\\net,L╬r@f╬\\u╬r) / └╬\\M2╬r = 216.00 kN")), std::string::npos);
}

}  // namespace
