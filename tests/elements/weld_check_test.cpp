// Forces and stresses on the effective weld area and the weld check by the
// directional and the simplified method of EN 1993-1-8 4.5.3, checked
// against hand calculations (S235: f_u 360, beta_w 0.8; gamma_M2 1.25,
// gamma_M0 1.0 of the recommended values).

#include <cmath>
#include <string>

#include "oli/verdict.h"
#include "weld_fixture.h"

namespace {

const double kRoot2 = std::sqrt(2.0);

}  // namespace

using WeldForcesTest = WeldTest;

TEST_F(WeldForcesTest, ForcesPerLength) {
  struct Case {
    const char* name;
    int kind, full_penetration, sides, options;
    double theta, n, m_p, l_eff, t2;
    double sigma, tau_perp;  // N/m
  } cases[] = {
      // Two welds share N: F_N = 50 kN / 200 mm = 250 kN/m, phi 45°: 250/sqrt2 each.
      {"two welds", WELD_FILLET, 0, WELD_SIDES_BOTH, 0, 90, 100e3, 0, 200, 10, 250e3 / kRoot2, 250e3 / kRoot2},
      // In line (theta below 0.1): phi 90°, all on sigma.
      {"in line", WELD_FILLET, 0, WELD_SIDES_BOTH, 0, 0, 100e3, 0, 200, 10, 250e3, 0},
      // One weld of a pair: |N/2 + 1000 M_p/t2| = 50 + 100 kN on side 1, |50 - 100| on side 2.
      {"side 1", WELD_FILLET, 0, WELD_SIDE_1, 0, 90, 100e3, 1000, 200, 10, 750e3 / kRoot2, 750e3 / kRoot2},
      {"side 2", WELD_FILLET, 0, WELD_SIDE_2, 0, 90, 100e3, 1000, 200, 10, 250e3 / kRoot2, 250e3 / kRoot2},
      // Single weld with the eccentricity: dM = 10 kN * 10/2 = 50 000 Nmm, F_N = (10 + 50 000/5 / 1000) kN / 100 mm.
      {"eccentric", WELD_FILLET, 0, WELD_SIDE_1, WELD_OPT_ECCENTRICITY, 90, 10e3, 0, 100, 10, 200e3 / kRoot2,
       200e3 / kRoot2},
      // Compression on side 1 makes dM negative: no eccentricity, F_N = 10 kN / 100 mm.
      {"no root tension", WELD_FILLET, 0, WELD_SIDE_1, WELD_OPT_ECCENTRICITY, 90, -10e3, 0, 100, 10, 100e3 / kRoot2,
       100e3 / kRoot2},
      // Full penetration: phi = theta, N/l = 500 kN/m normal to the throat.
      {"butt", WELD_BUTT, 1, WELD_SIDES_BOTH, 0, 90, 100e3, 0, 200, 20, 500e3, 0},
  };
  for (const Case& c : cases) {
    WeldRecord r = Fillet(5, 200, c.theta, kS235, 10, c.t2);
    r.geometry.kind = c.kind;
    r.geometry.full_penetration = c.full_penetration;
    r.sides = c.sides;
    r.options = c.options;
    r.n_ed = c.n;
    r.m_p_ed_Nm = c.m_p;
    r.effective_length = c.l_eff;
    EXPECT_EQ(Weld_Root_Forces(&r, nullptr, 0), 0) << c.name;
    EXPECT_NEAR(r.f_sigma, c.sigma, 0.01) << c.name;
    EXPECT_NEAR(r.f_tau_perp, c.tau_perp, 0.01) << c.name;
  }
}

TEST_F(WeldForcesTest, HandValuesInThePrintout) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  r.n_ed = 100e3;
  r.effective_length = 200;
  Weld_Root_Forces(&r, doc.f, 1);
  EXPECT_TRUE(Printed_Has("F╬\\Ed╬r(╠╬\\s╬r) = 176.78 kN/m, F╬\\Ed╬r(Í╬\\s╬r) = 176.78 kN/m\n")) << Printed();

  DocCapture ecc;
  WeldRecord e = Fillet(5, 200, 90, kS235, 10, 10);
  e.sides = WELD_SIDE_1;
  e.options = WELD_OPT_ECCENTRICITY;
  e.n_ed = 10e3;
  e.effective_length = 100;
  Weld_Root_Forces(&e, ecc.f, 2);
  EXPECT_NE(ecc.Bytes().find("úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - M╬\\p,Ed╬r = 0.05 kNm\n"), std::string::npos)
      << ecc.Bytes();
  EXPECT_NE(ecc.Bytes().find("(N╬\\Ed╬r + úM╬\\p,Ed╬r/a) / l╬\\eff╬r = 200.00 kN/m"), std::string::npos);
  DocCapture neg;
  e.n_ed = -10e3;
  Weld_Root_Forces(&e, neg.f, 2);
  EXPECT_NE(neg.Bytes().find("Moment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)"),
            std::string::npos)
      << neg.Bytes();
}

TEST_F(WeldForcesTest, ForcesThatCannotBeDetermined) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  r.n_ed = 100e3;
  r.f_sigma = 1.0;
  r.effective_length = 0.0;
  EXPECT_EQ(Weld_Root_Forces(&r, doc.f, 1), 1);
  EXPECT_EQ(r.f_sigma, 0.0);
  EXPECT_TRUE(Printed_Has("wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar")) << Printed();

  DocCapture thin;
  r.effective_length = 200.0;
  r.geometry.throat = 0.0;
  EXPECT_EQ(Weld_Root_Stresses(&r, thin.f, 1), 1);
  EXPECT_EQ(r.sigma_perp, 0.0);
  EXPECT_NE(thin.Bytes().find("wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar"), std::string::npos);
  // Without forces a missing throat is no error.
  r.n_ed = 0.0;
  EXPECT_EQ(Weld_Root_Stresses(&r, nullptr, 0), 0);
  // The resultant needs a throat as well.
  r.n_ed = 100e3;
  EXPECT_EQ(Weld_Resultant_Force(&r, nullptr, 0), 1);
  EXPECT_EQ(r.f_w_ed, 0.0);
  // A moment over the plate thickness needs that thickness.
  r.geometry.throat = 5.0;
  r.plate2.thickness = 0.0;
  r.m_p_ed_Nm = 500.0;
  EXPECT_EQ(Weld_Root_Forces(&r, nullptr, 0), 1);
}

using WeldCheckTest = WeldTest;

// Double fillet weld a 5, l 200, theta 90, N 300 kN normal to the weld, S235.
// EN 1993-1-8 4.5.3.2: F_N = 750 kN/m per weld, sigma = tau = 750/sqrt2/5 =
// 106.07 N/mm², sigma_1 = 212.13 <= 360 -> 0.589, 106.07 <= 259.2 -> 0.409.
// 4.5.3.3: F_w,Rd = 360/sqrt3/(0.8*1.25)*5 = 1039.2 kN/m, 750/1039.2 = 0.722.
TEST_F(WeldCheckTest, DoubleFilletByBothMethods) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  r.n_ed = 300e3;
  r.options = WELD_OPT_DIRECTIONAL;
  r.summary = 1;
  ASSERT_EQ(Weld_Check(&r, doc.f, 2, 0, ""), 0);
  EXPECT_NEAR(r.sigma_perp, 106.066, 1e-3);
  EXPECT_NEAR(r.tau_perp, 106.066, 1e-3);
  EXPECT_NEAR(r.sigma_1, 212.132, 1e-3);
  EXPECT_NEAR(r.f_1w_d, 360.0, 1e-9);
  EXPECT_NEAR(r.f_2w_d, 259.2, 1e-9);
  EXPECT_NEAR(r.u_max, 212.132 / 360.0, 1e-5);
  EXPECT_EQ(r.result_flags, 0);
  EXPECT_TRUE(Printed_Has("╠╬\\2,w,Ed╬r = 106.1 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ê  U╬\\╬r = 0.409")) << Printed();
  EXPECT_TRUE(Printed_Has(Verdict_Proof_Ok_Text()));

  WeldRecord s = Fillet(5, 200, 90, kS235, 10, 10);
  s.n_ed = 300e3;
  ASSERT_EQ(Weld_Check(&s, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(s.f_w_ed, 750e3, 0.01);
  EXPECT_NEAR(s.f_w_rd, 1039230.5, 0.1);
  EXPECT_NEAR(s.u_max, 0.72169, 1e-5);
}

// sigma = tau = 100 N/mm² given on S235: sigma_1 = (100² + 3*100²)^1/2 = 200,
// 200/360 = 0.556; 100/259.2 = 0.386.
TEST_F(WeldCheckTest, GivenStresses) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  r.options = WELD_OPT_DIRECTIONAL;
  r.force_input = WELD_FORCES_STRESSES;
  r.sigma_perp = r.tau_perp = 100.0;
  ASSERT_EQ(Weld_Check(&r, doc.f, 1, 0, "w"), 0);
  EXPECT_NEAR(r.sigma_1, 200.0, 1e-9);
  EXPECT_NEAR(r.u_max, 200.0 / 360.0, 1e-9);
  EXPECT_NEAR(r.f_2w_d, 259.2, 1e-9);
  EXPECT_TRUE(Printed_Has("U╬\\w╬r = 0.556")) << Printed();
  EXPECT_TRUE(Printed_Has("U╬\\w╬r = 0.386")) << Printed();
}

TEST_F(WeldCheckTest, ResistancesOnly) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  r.check = 0;
  ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(r.f_w_rd, 1039230.5, 0.1);
  EXPECT_EQ(r.u_max, 0.0);
  r.options = WELD_OPT_DIRECTIONAL;
  ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(r.f_1w_d, 360.0, 1e-9);
  EXPECT_NEAR(r.f_2w_d, 259.2, 1e-9);
  EXPECT_EQ(r.u_max, 0.0);
}

// Two welds at 60°: the faces are checked at 60° and at 120°; with N alone
// condition 1 governs at phi 30°: 250/5*(1 + 2cos²30°)^1/2/360 = 0.2196.
TEST_F(WeldCheckTest, ObliqueWeldsOnBothFaces) {
  WeldRecord r = Fillet(5, 200, 60, kS235, 10, 10);
  r.n_ed = 100e3;
  r.options = WELD_OPT_DIRECTIONAL;
  ASSERT_EQ(Weld_Check(&r, doc.f, 1, 0, ""), 0);
  EXPECT_EQ(r.geometry.angle, 60.0);
  EXPECT_NEAR(r.u_max, 50.0 * std::sqrt(2.5) / 360.0, 1e-6);
  EXPECT_TRUE(Printed_Has("Schweißnahtwinkel ┌ = 60.0°:\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Schweißnahtwinkel ┌ = 120.0°:\n")) << Printed();
}

// A 45° fillet stays at 45° with the condition note and is designed with
// phi 22.5°, which gives more than the old lift to 60°.
TEST_F(WeldCheckTest, SharpAngleIsNotLifted) {
  WeldRecord r = Fillet(5, 200, 45, kS235, 10, 10);
  r.n_ed = 100e3;
  r.options = WELD_OPT_DIRECTIONAL;
  r.summary = 1;
  ASSERT_EQ(Weld_Check(&r, doc.f, 1, 0, ""), 0);
  EXPECT_EQ(r.geometry.angle, 45.0);
  double cos_phi = std::cos(22.5 * 3.14159265358979323846 / 180.0);
  EXPECT_NEAR(r.u_max, 50.0 * std::sqrt(1.0 + 2.0 * cos_phi * cos_phi) / 360.0, 1e-6);
  EXPECT_GT(r.u_max, 50.0 * std::sqrt(2.5) / 360.0);
  EXPECT_TRUE(Printed_Has("Bedingung nach EC 3-1-8 sollte eingehalten werden")) << Printed();
  EXPECT_EQ(g_ec3_condition_note_pending, 0);
}

// Plug weld d = l = 20 in a 10 mm plate: A_w = pi*20²/4 = 314.16 mm², u = pi*20
// = 62.83 mm, F_w,Rd = 207.85*314.16/62.83 = 1039.2 kN/m.
TEST_F(WeldCheckTest, PlugWeld) {
  WeldRecord r = Fillet(10, 0, 90, kS235, 10, 10);
  r.geometry.kind = WELD_PLUG;
  r.geometry.opening_diameter = 20.0;
  r.geometry.opening_length = 20.0;
  r.v_p_ed = 10e3;  // over l_eff = 20 mm: 500 kN/m
  ASSERT_EQ(Weld_Check(&r, doc.f, 1, 0, ""), 0);
  EXPECT_NEAR(r.plug_area, 314.159, 1e-3);
  EXPECT_NEAR(r.f_w_rd, 1039230.5, 0.1);
  EXPECT_NEAR(r.u_max, 500.0 / 1039.2305, 1e-6);
  EXPECT_TRUE(Printed_Has("A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 3.14 cm²")) << Printed();
  // A given force per length is designed too.
  r.force_input = WELD_FORCES_PER_LENGTH;
  r.f_w_ed_given = 519615.2;
  ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(r.u_max, 0.5, 1e-6);
}

// Full penetration between 20 mm S235 plates: F_w,Rd = 235*20 = 4700 kN/m
// (EN 1993-1-8 4.7.1(1)); N 1000 kN over 200 mm = 5000 kN/m -> 1.064.
TEST_F(WeldCheckTest, FullPenetrationButtWeld) {
  WeldRecord r = Fillet(0, 200, 90, kS235, 20, 20);
  r.geometry.kind = WELD_BUTT;
  r.geometry.full_penetration = 1;
  r.n_ed = 1000e3;
  r.summary = 1;
  ASSERT_EQ(Weld_Check(&r, doc.f, 1, 0, ""), 0);
  EXPECT_NEAR(r.f_w_rd, 4.7e6, 1.0);
  EXPECT_NEAR(r.u_max, 5000.0 / 4700.0, 1e-6);
  EXPECT_EQ(r.geometry.throat, 0.0);
  EXPECT_TRUE(Printed_Has(Verdict_Not_Assured_Text())) << Printed();
  // A given force per length gets its utilisation.
  r.force_input = WELD_FORCES_PER_LENGTH;
  r.f_w_ed_given = 2.35e6;
  ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(r.u_max, 0.5, 1e-9);
}

// Filler plate 2 mm, a 5, theta 90, U_max 0.8: a_erf = 4, a1 = 4/cos45 = 5.66,
// a_req = (5.66 + 2)*cos45 = 5.41 mm > 5 mm.
TEST_F(WeldCheckTest, FillerPlate) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  r.force_input = WELD_FORCES_PER_LENGTH;
  r.f_w_ed_given = 0.8 * 1039230.48;
  r.filler_plate = 1;
  r.filler_plate_thickness = 2.0;
  r.summary = 1;
  ASSERT_EQ(Weld_Check(&r, doc.f, 2, 0, ""), 0);
  EXPECT_NEAR(r.u_max, 0.8, 1e-6);
  EXPECT_NEAR(r.a_required, (4.0 * kRoot2 + 2.0) / kRoot2, 1e-6);
  EXPECT_NEAR(r.a_required, 5.414, 1e-3);
  EXPECT_EQ(r.result_flags & WELD_RESULT_FAILED, WELD_RESULT_FAILED);
  EXPECT_TRUE(Printed_Has("Nahtdicke a = 5.0 mm  <  a╬\\erf╬r = 5.4 mm")) << Printed();
  EXPECT_TRUE(Printed_Has(Verdict_Not_Assured_Text()));
  // A filler plate thicker than the leg: separate welds of 2 x a_erf.
  DocCapture thick;
  r.filler_plate_thickness = 8.0;
  ASSERT_EQ(Weld_Check(&r, thick.f, 1, 0, ""), 0);
  EXPECT_NEAR(r.a_required, 4.0, 1e-6);
  EXPECT_EQ(r.result_flags, 0);
  EXPECT_NE(thick.Bytes().find("2 x a╬\\erf╬r = 2 x 4.0 mm."), std::string::npos) << thick.Bytes();
}

TEST_F(WeldCheckTest, InputErrorGivesOnlyTheVerdict) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 0, 10);
  r.n_ed = 100e3;
  r.summary = 1;
  EXPECT_EQ(Weld_Check(&r, doc.f, 1, 0, ""), 1);
  EXPECT_EQ(r.u_max, -1.0);
  EXPECT_EQ(r.result_flags & WELD_RESULT_FAILED, WELD_RESULT_FAILED);
  EXPECT_TRUE(Printed_Has(std::string("╬B") + Verdict_Not_Assured_Text())) << Printed();
  EXPECT_FALSE(Printed_Has("maximale Ausnutzung"));
  EXPECT_FALSE(Printed_Has("Nachweis erbracht"));
}

TEST_F(WeldCheckTest, ForcesThatFailInsideTheCheck) {
  WeldRecord r = Fillet(5, 0, 90, kS235, 10, 10);  // no length: l_eff 0
  r.n_ed = 100e3;
  r.options = WELD_OPT_NO_VALIDATION;
  EXPECT_EQ(Weld_Check(&r, doc.f, 1, 0, ""), 1);
  EXPECT_EQ(r.u_max, -1.0);
  EXPECT_EQ(r.result_flags, WELD_RESULT_FAILED | WELD_RESULT_CALC_ERROR);
}
