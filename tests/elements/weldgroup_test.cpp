// Weld group record and its check by the line cross-section method
// (EN 1993-1-8 4.5.3), with the printout and the drawing of the calculation
// section.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "core/codepage.h"
#include "weldgroup_fixture.h"

namespace {

// IPE 300 hand values (EN 10365 dimensions; line section of the fixture).
constexpr double kAw = 2 * 6 * 150.0 + 2 * 4 * 248.6;  // 3788.8 mm²
constexpr double kAwz = 2 * 4 * 248.6;                 // 1988.8 mm²
const double kIwy = 2 * 900 * 150.0 * 150.0 + 2 * 4 * std::pow(248.6, 3) / 12.0;  // 50 742 645 mm⁴

// --- Record -------------------------------------------------------------------------

TEST_F(WeldgroupTest, ClearLeavesThetaAndZeros) {
  WeldGroupRecord g;
  g.mode = 3;
  g.a_w[4] = 7.0;
  g.contact_share = 0.5;
  EXPECT_EQ(Weldgroup_Clear(&g), 0);
  EXPECT_DOUBLE_EQ(g.theta, 90.0);
  EXPECT_EQ(g.mode, 0);
  EXPECT_DOUBLE_EQ(g.a_w[4], 0.0);
  EXPECT_DOUBLE_EQ(g.contact_share, 0.0);
  EXPECT_EQ(g.profile.type, PROFILE_DEFAULT);
  EXPECT_EQ(Weldgroup_Clear(nullptr), 0);
}

TEST_F(WeldgroupTest, DefaultLinesPerType) {
  double l[WELDGROUP_POSITIONS];
  int n[WELDGROUP_POSITIONS];
  const ProfileRecord ipe = Ipe300();
  ASSERT_EQ(Weldgroup_Default_Lines(&ipe, l, n), 12);
  // Line table of the I-like types: position → line number.
  const int lines[12] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
  for (int pos = 0; pos < 12; ++pos) EXPECT_EQ(n[pos], lines[pos]) << pos;
  EXPECT_DOUBLE_EQ(l[0], 150.0);
  EXPECT_NEAR(l[2], 248.6, 1e-9);             // d_w = 300 - 2·10.7 - 2·15
  EXPECT_NEAR(l[1], (150.0 - 7.1) / 2 - 15.0, 1e-9);  // c_fo
  EXPECT_EQ(n[12], 0);

  ProfileRecord tube = Validated(Parametrised(PROFILE_TUBE, 88.9, 5.0, 0, 0, 0, 0, 0, 0));
  ASSERT_EQ(Weldgroup_Default_Lines(&tube, l, n), 1);
  EXPECT_NEAR(l[0], std::numbers::pi * 88.9, 1e-9);
  EXPECT_EQ(n[0], 1);

  for (int type : {PROFILE_BOX, PROFILE_TRAPEZOID, PROFILE_DEFAULT}) {
    ProfileRecord p;
    Profile_Init(&p);
    p.type = type;
    l[3] = 5.0;
    n[3] = 5;
    EXPECT_EQ(Weldgroup_Default_Lines(&p, l, n), -1) << type;
    EXPECT_DOUBLE_EQ(l[3], 0.0);
    EXPECT_EQ(n[3], 0);
  }
}

TEST_F(WeldgroupTest, LimitLengthsNeverRaises) {
  const ProfileRecord ipe = Ipe300();
  double l[WELDGROUP_POSITIONS] = {};
  l[0] = 500.0;  // beyond b_fo
  l[2] = 50.0;   // shorter than d_w
  Weldgroup_Limit_Lengths(&ipe, l);
  EXPECT_DOUBLE_EQ(l[0], 150.0);
  EXPECT_DOUBLE_EQ(l[2], 50.0);
  Weldgroup_Limit_Lengths(&ipe, nullptr);
}

TEST_F(WeldgroupTest, SingleWeldRaisesUtilisation) {
  WeldGroupRecord g = Group(Ipe300());
  g.gamma_m2 = 1.25;
  g.directional = 0;
  g.f_u_fm = 0.01;  // not a given filler metal
  PlateRecord plate = Plate(10.0);
  // Simplified method: U = τ / f_vw,d, f_vw,d = f_u/(√3 β_w γM2) = 360/(√3·0.8·1.25)
  // = 207.85 N/mm² (EN 1993-1-8 4.5.3.3): 100/207.85 = 0.481.
  EXPECT_EQ(Weldgroup_Check_Single_Weld(&g, 5.0, 10.0, 100.0, &plate.material, nullptr, 0), 0);
  EXPECT_NEAR(g.u_w, 0.481, 0.001);
  EXPECT_EQ(Weldgroup_Check_Single_Weld(nullptr, 5.0, 10.0, 100.0, &plate.material, nullptr, 0), 0);
}

TEST_F(WeldgroupTest, DefaultsFillTheDemonstrationGroup) {
  WeldGroupRecord g;
  EXPECT_EQ(Weldgroup_Defaults(&g), 0);
  EXPECT_EQ(g.mode, 1);
  EXPECT_EQ(g.directional, 1);
  EXPECT_EQ(g.all_round, 1);
  EXPECT_EQ(g.profile.type, PROFILE_H);
  EXPECT_EQ(g.profile.status, PROFILE_LIBRARY);
  EXPECT_DOUBLE_EQ(g.plate.thickness, 24.0);
  EXPECT_DOUBLE_EQ(g.a_w[2], 5.0);
  EXPECT_DOUBLE_EQ(g.n_ed, -1190000.0);
  EXPECT_GT(g.gamma_m2, 1.0);
}

// --- Hand-calculated I group ------------------------------------------------------------

TEST_F(WeldgroupTest, Ipe300SectionValues) {
  WeldGroupRecord g = Ipe300_Group();
  g.m_y_ed = 50e6;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 0, 0), 0);
  const std::string t = Text(doc);
  // A_w = 37.89 cm², A_w,z = 19.89 cm², I_w,y = 2·900·150² + 2·4·248.6³/12 = 5074 cm⁴.
  EXPECT_TRUE(Has(t, "▓A╬\\w╬r = 37.89 cm²,  A╬\\w,z╬r = 19.89 cm²,  ▓l╬\\w╬r = 79.7 cm\n")) << t;
  EXPECT_TRUE(Has(t, "I╬\\w,y╬r = 5074.26 cm╬/4╬r")) << t;
  EXPECT_TRUE(Has(t, "úz╬\\w╬r = 0.0 mm\n")) << t;

  // Only the top flange face and the webs: Δz_w = 900·(-150)/2888.8 = -46.7 mm,
  // I_w,y = 900·150² + 2·4·248.6³/12 - 2888.8·46.73² = 2418.38 cm⁴.
  WeldGroupRecord top = Ipe300_Group();
  top.a_w[3] = 0.0;
  top.m_y_ed = 50e6;
  DocCapture doc2;
  EXPECT_EQ(Weldgroup_Check(&top, doc2.f, 1, 0, 0, 0), 0);
  const std::string t2 = Text(doc2);
  EXPECT_TRUE(Has(t2, "I╬\\w,y╬r = 2418.38 cm╬/4╬r")) << t2;
  EXPECT_TRUE(Has(t2, "úz╬\\w╬r = -46.7 mm\n")) << t2;
}

TEST_F(WeldgroupTest, Ipe300GoverningStresses) {
  struct Case {
    const char* what;
    double N, M_y, V_z;
    double sigma, tau_z;  // at the governing point
  };
  const Case cases[] = {
      // N alone: σ = N/A_w = 200 000/3788.8 everywhere.
      {"N", 200e3, 0.0, 0.0, 200e3 / kAw, 0.0},
      // M_y alone: σ = M_y·z/I_w,y = -50e6·150/50.74e6 = -147.80 at the top flange face.
      {"M_y", 0.0, 50e6, 0.0, -50e6 * 150.0 / kIwy, 0.0},
      // V_z alone, conventional split: τ = V_z/A_w,z = 100 000/1988.8 = 50.28 on the webs.
      {"V_z", 0.0, 0.0, 100e3, 0.0, 100e3 / kAwz},
  };
  for (const Case& c : cases) {
    WeldGroupRecord g = Ipe300_Group();
    g.mode = 1;
    g.directional = 1;
    g.n_ed = c.N;
    g.m_y_ed = c.M_y;
    g.v_z_ed = c.V_z;
    EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0) << c.what;
    EXPECT_NEAR(g.governing[WG_SIGMA_X], c.sigma, 0.01) << c.what;
    EXPECT_NEAR(g.governing[WG_TAU_Z], c.tau_z, 0.01) << c.what;
    EXPECT_NEAR(g.governing[WG_TAU_Y], 0.0, 1e-9) << c.what;
    EXPECT_GT(g.u_w, 0.0) << c.what;
  }
  // N alone loads every point alike (lines mode gives each line's extremes).
  WeldGroupRecord lines = Ipe300_Group();
  lines.mode = -1;
  lines.no_throat_check = lines.no_length_check = 1;
  lines.n_ed = 200e3;
  EXPECT_EQ(Weldgroup_Check(&lines, nullptr, 0, 0, 0, 0), 0);
  for (int pos : {0, 2, 3, 6}) {
    EXPECT_NEAR(lines.sigma_max[pos], 200e3 / kAw, 1e-6) << pos;
    EXPECT_NEAR(lines.sigma_min[pos], 200e3 / kAw, 1e-6) << pos;
  }
}

TEST_F(WeldgroupTest, GoverningValuesEqualASingleWeldCheck) {
  WeldGroupRecord g = Ipe300_Group();
  g.mode = 1;
  g.directional = 1;
  g.m_y_ed = 50e6;
  g.v_z_ed = 100e3;
  ASSERT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0);
  // The governing point is the top flange face: σ_w,x = -147.80, τ across 0,
  // φ = 45°: σ⊥ = τ⊥ = σ/√2; σ_1 = √(σ⊥² + 3τ⊥²) = √2·147.80 = 209.02 N/mm²
  // against f_u/(β_w γM2) = 360/(0.8·1.25) = 360 N/mm² (EN 1993-1-8 (4.1)): U = 0.581.
  const double sigma = g.governing[WG_SIGMA_X];
  ASSERT_NEAR(sigma, -147.80, 0.01);
  WeldRecord w;
  PartialFactorRecord f;
  Weld_Init(&w);
  Partial_Factors_Init(&f);
  f.gamma_M2 = 1.25;
  w.partial_factors = &f;
  w.geometry.kind = WELD_FILLET;
  w.geometry.angle = 90.0;
  w.geometry.full_length = 1;
  w.geometry.throat = 6.0;
  Plate_Copy(&g.plate, &w.plate1);
  Material_Copy(&g.profile.material, &w.plate2.material);
  w.plate2.thickness = 10.7;
  w.options = WELD_OPT_NO_VALIDATION | WELD_OPT_DIRECTIONAL;
  w.force_input = WELD_FORCES_STRESSES;
  w.sides = WELD_SIDE_1;
  w.check = 1;
  w.sigma_perp = sigma * std::cos(std::numbers::pi / 4);
  w.tau_perp = sigma * std::sin(std::numbers::pi / 4);
  ASSERT_EQ(Weld_Check(&w, nullptr, 0, 0, ""), 0);
  EXPECT_DOUBLE_EQ(g.governing[WG_SIGMA_1], w.sigma_1);
  EXPECT_DOUBLE_EQ(g.governing[WG_F_1W_D], w.f_1w_d);
  EXPECT_DOUBLE_EQ(g.governing[WG_SIGMA_PERP], w.sigma_perp);
  EXPECT_DOUBLE_EQ(g.u_w, w.u_max);
  EXPECT_NEAR(w.sigma_1, 209.02, 0.01);
  EXPECT_NEAR(w.f_1w_d, 360.0, 1e-9);
  EXPECT_NEAR(g.u_w, 0.581, 0.001);
  EXPECT_NEAR(g.u_position[0], g.u_w, 1e-12);
  EXPECT_LT(g.u_position[2], g.u_w);
}

// --- Symmetry, lengths, contact ------------------------------------------------------------

TEST_F(WeldgroupTest, SymmetryBelowOneHundredthKnm) {
  for (double m_z : {5e3, 2e4}) {  // 0.005 kNm and 0.02 kNm
    WeldGroupRecord g = Ipe300_Group();
    g.a_w[1] = g.a_w[5] = g.a_w[4] = g.a_w[7] = 4.0;
    g.m_y_ed = 30e6;
    g.m_z_ed = m_z;
    DocCapture doc;
    EXPECT_EQ(Weldgroup_Check(&g, doc.f, 2, 0, 0, 1), 0);
    const std::string t = Text(doc);
    const bool symmetric = m_z < 1e4;
    // Lines 3, 5, 7 (positions 5, 6, 7) refer to lines 2, 4, 6.
    EXPECT_EQ(Has(t, "Naht 3: ╬tsiehe Naht 2"), symmetric) << t;
    EXPECT_EQ(Has(t, "Naht 5: ╬tsiehe Naht 4"), symmetric) << t;
    EXPECT_EQ(Has(t, "Naht 7: ╬tsiehe Naht 6"), symmetric) << t;
    EXPECT_EQ(Has(t, "M╬\\z,Ed╬r = 0.02 kNm"), !symmetric) << t;
  }
}

TEST_F(WeldgroupTest, EndsDeducted) {
  struct Case {
    double l_w;
    bool kept;
  };
  // a 6, l_eff = l_w - 2a: 60 → 48 (≥ 30 and ≥ 6a = 36: kept); 40 → 28 < 30: dropped
  // (EN 1993-1-8 4.5.1(1)).
  for (const Case c : {Case{60.0, true}, Case{40.0, false}}) {
    WeldGroupRecord g = Ipe300_Group();
    g.ends_deducted = 1;
    g.a_w[3] = 0.0;
    g.l_w[0] = c.l_w;
    g.n_ed = 100e3;
    DocCapture doc;
    EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 1, 0, 0), 0);
    const std::string t = Text(doc);
    EXPECT_EQ(Has(t, "Naht 1: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 48.0 mm\n"), c.kept) << t;
    EXPECT_EQ(Has(t, "Naht 1: ╬ta"), c.kept) << t;
    EXPECT_EQ(Has(t, "statisch nicht wirksam"), !c.kept) << t;
    // The webs lose 2a as well: 248.6 - 8.
    EXPECT_TRUE(Has(t, "Naht 4: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 240.6 mm\n")) << t;
  }
}

TEST_F(WeldgroupTest, ContactShare) {
  WeldGroupRecord g = Ipe300_Group();
  g.contact_share = 0.9;
  g.m_y_ed = 50e6;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(g.contact_share, 0.75);

  auto run = [this](double share) {
    WeldGroupRecord l = Ipe300_Group();
    l.mode = -1;
    l.no_throat_check = l.no_length_check = 1;
    l.contact_share = share;
    l.m_y_ed = 50e6;
    EXPECT_EQ(Weldgroup_Check(&l, nullptr, 0, 0, 0, 0), 0);
    return l;
  };
  const WeldGroupRecord none = run(0.0), half = run(0.5);
  ASSERT_LT(none.sigma_min[0], -100.0);
  // Compression at the top face halves; tension at the bottom stays.
  EXPECT_NEAR(half.sigma_min[0], 0.5 * none.sigma_min[0], 1e-9);
  EXPECT_NEAR(half.sigma_max[3], none.sigma_max[3], 1e-9);
  EXPECT_NEAR(half.sigma_min[2], 0.5 * none.sigma_min[2], 1e-9);
  EXPECT_NEAR(half.sigma_max[2], none.sigma_max[2], 1e-9);
}

// --- Special sections and failure paths -------------------------------------------------

TEST_F(WeldgroupTest, RoundTube) {
  const ProfileRecord tube = Validated(Parametrised(PROFILE_TUBE, 88.9, 5.0, 0, 0, 0, 0, 0, 0));
  struct Case {
    double N, M_y;
    double sigma_max, sigma_min;
  };
  const double r = 88.9 / 2.0, a = 4.0;
  const Case cases[] = {
      // N only: σ = N/(π·d·a) = 100 000/1117.15 = 89.51 at all four points.
      {100e3, 0.0, 100e3 / (std::numbers::pi * 88.9 * a), 100e3 / (std::numbers::pi * 88.9 * a)},
      // M_y only: σ = ±M·r/I, I = π·a·r³ = 1.1037e6 mm⁴: ±201.38.
      {0.0, 5e6, 5e6 * r / (std::numbers::pi * a * r * r * r), -5e6 * r / (std::numbers::pi * a * r * r * r)},
  };
  for (const Case& c : cases) {
    WeldGroupRecord g = Group(tube);
    g.a_w[0] = a;
    g.mode = -1;
    g.no_throat_check = 1;
    g.n_ed = c.N;
    g.m_y_ed = c.M_y;
    EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.sigma_max[0], c.sigma_max, 0.01);
    EXPECT_NEAR(g.sigma_min[0], c.sigma_min, 0.01);
  }
  // Without moment and shear the four points lie at the centre.
  WeldGroupRecord g = Group(tube);
  g.a_w[0] = a;
  g.n_ed = 100e3;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 2, 0, 0, 0), 0);
  const std::string t = Text(doc);
  EXPECT_TRUE(Has(t, "╬HMaximale Spannungen im Linienquerschnitt:\n")) << t;
  EXPECT_EQ(Count(t, "╬t╠╬\\w,x╬r = 89.51 N/mm² "), 4) << t;
}

TEST_F(WeldgroupTest, RectangularHollowCirculatingTorsion) {
  // RHS 200 × 100 × 8 without corner radius, a 5 all four faces:
  // W_w,t = 2·h·b·a = 200 000 mm³, τ_T = 10e6/200 000 = 50 N/mm².
  WeldGroupRecord g = Group(Validated(Parametrised(PROFILE_RHS, 200, 8, 100, 8, 100, 8, 1, 0)));
  for (int pos = 0; pos < 4; ++pos) g.a_w[pos] = 5.0;
  g.mode = -1;
  g.no_throat_check = g.no_length_check = 1;
  g.m_x_ed = 10e6;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(g.tau_y[0], 50.0, 1e-9);
  EXPECT_NEAR(g.tau_y[3], -50.0, 1e-9);
  EXPECT_NEAR(g.tau_z[1], 50.0, 1e-9);
  EXPECT_NEAR(g.tau_z[2], -50.0, 1e-9);
}

TEST_F(WeldgroupTest, TorsionWithoutModulusIsIgnored) {
  WeldGroupRecord g = Ipe300_Group();
  g.a_w[2] = g.a_w[6] = 0.0;  // only the outer flange faces
  g.mode = 1;
  g.m_x_ed = 5e6;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 2, 0, 0, 0), 0);
  const std::string t = Text(doc);
  EXPECT_TRUE(Has(t, std::string("M╬\\x,Ed╬r = 5.00 kNm\nDas Torsionsmoment kann von diesem Profil nicht aufgenommen "
                                 "werden  ê  ") +
                         Verdict_Color_Red() + "M╬\\x,Ed╬r wird ignoriert !!" + Verdict_Color_Reset() + "\n"))
      << t;
  EXPECT_FALSE(Has(t, "Í╬\\w,T╬r")) << t;
  EXPECT_DOUBLE_EQ(g.u_w, 0.0);
}

TEST_F(WeldgroupTest, EquilibriumFailure) {
  // A single horizontal line has no I_w,y in weld mode: M_y cannot be carried.
  WeldGroupRecord g = Ipe300_Group();
  g.a_w[2] = g.a_w[6] = g.a_w[3] = 0.0;
  g.mode = 1;
  g.m_y_ed = 10e6;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 0, 0), 1);
  EXPECT_DOUBLE_EQ(g.u_w, -1.0);
  EXPECT_TRUE(Has(Text(doc), "Normalkraft/Momente können nicht aufgenommen werden, ")) << Text(doc);
  // Without a report the same result.
  WeldGroupRecord quiet = g;
  EXPECT_EQ(Weldgroup_Check(&quiet, nullptr, 1, 0, 0, 0), 1);
  EXPECT_DOUBLE_EQ(quiet.u_w, -1.0);
}

TEST_F(WeldgroupTest, ShearWithoutLinesOfItsDirection) {
  WeldGroupRecord g = Ipe300_Group();
  g.a_w[2] = g.a_w[6] = 0.0;
  g.mode = 1;
  g.v_z_ed = 50e3;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 0, 0), 1);
  EXPECT_DOUBLE_EQ(g.u_w, -1.0);
  EXPECT_TRUE(Has(Text(doc), "Querkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden"));
}

TEST_F(WeldgroupTest, LinesModeTwoStripSplice) {
  // Two flange strips 150 × 10 at z' = 0 and 300, N 100 kN, M_y 30 kNm; own
  // inertia l·a³/12 each: I = 2·1500·150² + 2·12 500 = 67.525e6 mm⁴;
  // σ_top = 33.33 - 30e6·150/67.525e6 = -33.31, σ_bottom = 99.98 N/mm².
  WeldGroupRecord g = Group(Ipe300());
  g.a_w[0] = g.a_w[3] = 10.0;
  g.mode = -1;
  g.no_throat_check = g.no_length_check = 1;
  g.n_ed = 100e3;
  g.m_y_ed = 30e6;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 2, 0, 0, 0), 0);
  EXPECT_NEAR(g.sigma_max[0], -33.309, 0.001);
  EXPECT_NEAR(g.sigma_min[0], -33.309, 0.001);
  EXPECT_NEAR(g.sigma_max[3], 99.975, 0.001);
  EXPECT_DOUBLE_EQ(g.u_w, 0.0);
  // Strip forces (σ_max + σ_min)/2·a·l ≈ N/2 ∓ M/h = 50 ∓ 100 kN.
  EXPECT_NEAR((g.sigma_max[0] + g.sigma_min[0]) / 2 * 1500 / 1000, -50.0, 0.1);
  const std::string t = Text(doc);
  EXPECT_TRUE(Has(t, "╬HQuerschnittslinien:\n")) << t;
  EXPECT_TRUE(Has(t, "Linie 1: ")) << t;
  EXPECT_FALSE(Has(t, "Naht")) << t;
}

TEST_F(WeldgroupTest, LinesBeyondTwelveAreChecked) {
  // Split halves whose numbers the caller gives beyond the table are welds of
  // the section too and get their check.
  WeldGroupRecord g = Ipe300_Group();
  g.distribution_mode = WELDGROUP_BY_STIFFNESS;
  g.a_w[12] = g.a_w[13] = 6.0;
  g.line_number[12] = 13;
  g.line_number[13] = 14;
  g.mode = 1;
  g.m_y_ed = 50e6;
  g.v_z_ed = 100e3;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_GT(g.u_position[12], 0.1);
  EXPECT_NEAR(g.u_position[12], g.u_position[0], 1e-9);
  EXPECT_NEAR(g.u_position[13], g.u_position[3], 1e-9);
}

TEST_F(WeldgroupTest, NoWeldIsNeverAPass) {
  WeldGroupRecord g = Group(Ipe300());
  g.mode = 1;
  g.m_y_ed = 10e6;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 1);
  EXPECT_DOUBLE_EQ(g.u_w, -1.0);
}

TEST_F(WeldgroupTest, ResultsOfAnEarlierCheckDoNotStick) {
  // A failed check leaves -1 per position; the next check of the record
  // starts afresh.
  WeldGroupRecord g = Ipe300_Group();
  g.mode = 1;
  g.u_position[0] = -1.0;
  g.governing[WG_SIGMA_X] = 999.0;
  g.m_y_ed = 50e6;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(g.u_position[0], g.u_w, 1e-12);
  EXPECT_NEAR(g.governing[WG_SIGMA_X], -147.80, 0.01);
}

TEST_F(WeldgroupTest, FullPenetrationWorkFlagRestored) {
  WeldGroupRecord g = Ipe300_Group();
  g.kind = WELD_BUTT;
  g.full_penetration = 1;
  g.no_throat_check = 1;
  g.full_penetration_work = 5;
  g.n_ed = 100e3;
  Weldgroup_Check(&g, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(g.full_penetration_work, 5);
}

// --- Printout -----------------------------------------------------------------------

TEST_F(WeldgroupTest, PrintoutByDetail) {
  struct Case {
    int detail;
    const char* present;
    const char* absent;
  };
  const Case cases[] = {
      {0, "Max:  ╬t╠╬\\1,w,Ed╬r = 209.03 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²", "╬HBemessungsgrößen"},
      {1, "Naht 1, ╬tPkt. 0: ╬t╠╬\\w,x╬r = -147.80 N/mm² ╬tê  U╬\\w╬r = 0.581  <  1  ", "╬HNachweis für"},
      {2, "╬HNachweis für Naht 1, Pkt. 0:\nSpannungen auf der wirksamen Nahtfläche (║ = 45°,  ╠╬\\w╬r = ╠╬\\w,x╬r):\n",
       "Extremale Spannungen:"},
  };
  for (const Case& c : cases) {
    WeldGroupRecord g = Ipe300_Group();
    g.mode = 1;
    g.directional = 1;
    g.m_y_ed = 50e6;
    g.v_z_ed = 100e3;
    const double indent = Oli_Para_Get_Left_Indent();
    DocCapture doc;
    EXPECT_EQ(Weldgroup_Check(&g, doc.f, c.detail, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), indent);
    const std::string t = Text(doc);
    EXPECT_TRUE(Has(t, c.present)) << c.detail << "\n" << t;
    EXPECT_FALSE(Has(t, c.absent)) << c.detail << "\n" << t;
    // Without a drawing the welds are listed (detail 1 and more).
    EXPECT_EQ(Has(t, "╬HSchweißnähte:\n"), c.detail >= 1) << t;
    EXPECT_FALSE(Has(t, "Berechnungsquerschnitt")) << t;
  }
  // Without a report the same results; the simplified method compares
  // σ_w,Ed = 147.80 with f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²: U = 0.711.
  WeldGroupRecord g = Ipe300_Group();
  g.mode = 1;
  g.directional = 1;
  g.m_y_ed = 50e6;
  g.v_z_ed = 100e3;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 2, 1, 1, 1), 0);
  EXPECT_NEAR(g.u_w, 0.581, 0.001);
  g.directional = 0;
  EXPECT_EQ(Weldgroup_Check(&g, nullptr, 2, 1, 1, 1), 0);
  EXPECT_NEAR(g.u_w, 147.80 / 207.85, 0.001);
}

TEST_F(WeldgroupTest, CallersStoredPositionSurvives) {
  WeldGroupRecord g = Ipe300_Group();
  g.n_ed = 100e3;
  DocCapture doc;
  const int slot = Oli_Store_Y_Slot(doc.f);
  ASSERT_GE(slot, 0);
  const size_t before = doc.Bytes().size();
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 1, 0, 0), 0);
  Oli_End_Text_Block(doc.f);
  const std::string during = doc.Bytes().substr(before);
  ASSERT_TRUE(Has(during, "#OLI_STORE_Y ")) << during;  // the labels of block 1
  EXPECT_FALSE(Has(during, "#OLI_STORE_Y " + std::to_string(slot) + "\n")) << during;
  EXPECT_FALSE(Has(during, "#OLI_RESTORE_Y " + std::to_string(slot) + "\n")) << during;
  Oli_Restore_Y_Slot(doc.f, slot);
  EXPECT_TRUE(Has(doc.Bytes().substr(before), "#OLI_RESTORE_Y " + std::to_string(slot) + "\n"));
}

// --- Drawing --------------------------------------------------------------------------------

double g_scale = 0.0;
int g_drawn = 0;
double Test_Drawer(const ProfileRecord*, OliDoc*, int outline_slot) {
  EXPECT_EQ(outline_slot, 5);
  ++g_drawn;
  return g_scale;
}

TEST_F(WeldgroupTest, DrawingOfTheCalculationSection) {
  struct Case {
    double scale;
    bool drawn;
    bool beside;  // list beside the drawing: width/s + 2 < 13 cm
  };
  // IPE 300 (b 150): scale 20 → 9.5 cm, beside; scale 5 → 32 cm, below; 0 → nothing drawn.
  for (const Case c : {Case{20.0, true, true}, Case{5.0, true, false}, Case{0.0, false, false}}) {
    g_scale = c.scale;
    g_drawn = 0;
    Weldgroup_Set_Section_Drawer(Test_Drawer);
    WeldGroupRecord g = Ipe300_Group();
    g.n_ed = 100e3;
    DocCapture doc;
    EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 1, 0), 0);
    Oli_End_Text_Block(doc.f);
    const std::string bytes = doc.Bytes();
    EXPECT_EQ(g_drawn, 1);
    // One filled circle per used end point: 4 lines of 2 points.
    EXPECT_EQ(Count(bytes, "\n 18 32 "), c.drawn ? 8 : 0) << bytes;
    EXPECT_TRUE(Has(bytes, "╬HBerechnungsquerschnitt:")) << bytes;
    EXPECT_EQ(Has(bytes, "#OLI_YPOS 1 -0.7000"), c.drawn && !c.beside) << bytes;
    EXPECT_EQ(Has(bytes, "#OLI_YPOS 4 0.0000"), c.drawn && c.beside) << bytes;
    EXPECT_EQ(Has(bytes, "╬HSchweißnähte:"), !c.drawn) << bytes;
  }
  // Registered, but the caller asks for no drawing.
  Weldgroup_Set_Section_Drawer(Test_Drawer);
  g_drawn = 0;
  WeldGroupRecord g = Ipe300_Group();
  g.n_ed = 100e3;
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 0, 0), 0);
  EXPECT_EQ(g_drawn, 0);
  EXPECT_EQ(Count(doc.Bytes(), " 18 32 "), 0);
}

// --- Bad input -----------------------------------------------------------------------------

TEST_F(WeldgroupTest, BadInputEndsWithResultOne) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    int type;
    double a, l;
    int no_throat;
    double N;
    int line_number;
  };
  const Case cases[] = {
      {"largest throats and lengths", PROFILE_I, DBL_MAX, DBL_MAX, 0, 100e3, 1},
      {"largest, throat checks off", PROFILE_I, DBL_MAX, DBL_MAX, 1, 100e3, 1},
      {"profile type 0", PROFILE_DEFAULT, 6.0, 0.0, 0, 100e3, 1},
      {"NaN force", PROFILE_I, 6.0, 0.0, 0, nan, 1},
      {"odd line numbers", PROFILE_I, DBL_MAX, DBL_MAX, 1, 100e3, -2147483647},
  };
  for (const Case& c : cases) {
    WeldGroupRecord g = Ipe300_Group();
    g.profile.type = c.type;
    for (int i = 0; i < WELDGROUP_POSITIONS; ++i) {
      g.a_w[i] = c.a;
      g.l_w[i] = c.l;
      g.line_number[i] = c.line_number;
    }
    g.no_throat_check = c.no_throat;
    g.all_round = 0;
    g.mode = 1;
    g.n_ed = c.N;
    DocCapture doc;
    EXPECT_EQ(Weldgroup_Check(&g, doc.f, 2, 1, 1, 1), 1) << c.what;
    EXPECT_DOUBLE_EQ(g.u_w, -1.0) << c.what;
  }
  EXPECT_EQ(Weldgroup_Check(nullptr, nullptr, 0, 0, 0, 0), 1);
}

}  // namespace
