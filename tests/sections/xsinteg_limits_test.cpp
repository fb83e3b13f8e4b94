// Extreme strains, the family of ultimate strain states, states from fibre
// strains, the strain utilisation, geometric section values, partial
// resultants and the mean prestrain.

#include <gtest/gtest.h>

#include <cmath>

#include "sections/xmasque.h"
#include "sections/xsinteg.h"
#include "xsection_fixture.h"

namespace {

using xstest::kPi;
using xstest::SectionTest;
using xstest::V4;

void Expect_State(const XsintegVector4& s, double theta, double e0, double k, double tol = 1e-12) {
  EXPECT_NEAR(s.v[0], theta, tol);
  EXPECT_NEAR(s.v[1], e0, tol);
  EXPECT_NEAR(s.v[2], k, tol);
  EXPECT_EQ(s.v[3], 0.0);
}

// Concrete 0.5 × 0.3 (A = -3.5, B = -2 per mille, EN 1992-1-1 Table 3.1) with
// one bar "BSt 500 S" (C = 5 per mille) at y = 0.45; the compressed side lies
// at low y for theta = 0.
class ReinforcedSection : public SectionTest {
 public:
  void SetUp() override {
    SectionTest::SetUp();
    concrete = Add_Builtin("C30/37");
    steel = Add_Builtin("BSt 500 S");
    Add_Rectangle(concrete, 0, 0, 0.5, 0.3);
    Add_Points(steel, {{{0.45, 0.15}, 1e-3}});
  }
  XsintegVector4 Limit(double theta, double t) {
    const double lp[2] = {theta, t};
    XsintegVector4 s = V4(9, 9, 9, 9);
    EXPECT_EQ(Xsinteg_Limit_Strain_State(section, lp, &s), 1);
    return s;
  }
  double Utilisation(const XsintegVector4& s) {
    double u[3];
    EXPECT_EQ(Xsinteg_Strain_Utilisation(section, &s, u), 1);
    EXPECT_EQ(u[2], u[1]);
    return u[1];
  }
  XmasqueMaterial* concrete = nullptr;
  XmasqueMaterial* steel = nullptr;
};

TEST_F(ReinforcedSection, LimitFamily) {
  Expect_State(Limit(0, 0), 0, -2.0, 0);          // uniform B
  Expect_State(Limit(0, -3), 0, -2.0, 0);         // t < 0 acts as 0
  Expect_State(Limit(0, 33), 0, 5.0, 0, 1e-12);   // uniform C
  Expect_State(Limit(0, 40), 0, 5.0, 0, 1e-12);   // t > 33 acts as 33
  Expect_State(Limit(0, 16), 0, -3.5, 8.5 / 0.45);  // A at the edge, C at the bar
  Expect_State(Limit(0, 2.5), 0, -2.75, 1.75 / 0.5);
  Expect_State(Limit(0, 5.5), 0, -3.5, 3.5 / 0.475);  // zero point half way from the edge to the bar
  Expect_State(Limit(0, 10), 0, -3.5, 5.5 / 0.45);
  Expect_State(Limit(0, 25), 0, 1.0, 4.0 / 0.45);
  // Turned by pi: the compressed side is the high-y edge, the bar 0.05 from it.
  XsintegVector4 s = Limit(kPi, 16);
  double e_edge, e_bar;
  Xsinteg_Strain_At_Point(section, &s, 0.5, 0.1, &e_edge);
  Xsinteg_Strain_At_Point(section, &s, 0.45, 0.15, &e_bar);
  EXPECT_NEAR(e_edge, -3.5, 1e-12);
  EXPECT_NEAR(e_bar, 5.0, 1e-12);
  EXPECT_NEAR(s.v[2], 8.5 / 0.05, 1e-9);
}

TEST_F(ReinforcedSection, UtilisationOfLimitStates) {
  for (double t : {0.0, 1.0, 2.5, 4.0, 5.0, 10.0, 16.0, 25.0, 33.0}) EXPECT_NEAR(Utilisation(Limit(0, t)), 1.0, 1e-12) << t;
  for (double t : {2.5, 16.0}) EXPECT_NEAR(Utilisation(Limit(1.1, t)), 1.0, 1e-12) << t;
  double u[3];
  XsintegVector4 s16 = Limit(0, 16);
  Xsinteg_Strain_Utilisation(section, &s16, u);
  EXPECT_NEAR(u[0], (-3.5 + 8.5 / 0.45 * 0.5) / -3.5, 1e-12);  // the tension edge against A
  // Half the strains, half the utilisation (outside the compression domain).
  XsintegVector4 half = V4(0, -1.75, 0.5 * 8.5 / 0.45, 0);
  EXPECT_NEAR(Utilisation(half), 0.5, 1e-12);
}

TEST_F(ReinforcedSection, ResultantsExtremesAndFibres) {
  const double lp[2] = {0, 0};
  XsintegVector4 r;
  ASSERT_EQ(Xsinteg_Limit_State_Resultants(section, lp, 1.0, &r), 1);
  // Hand: concrete -30000 · 0.15 m² (peak of the parabola at -2), bar E_s · (-2) · 0.001.
  EXPECT_NEAR(r.v[0], -30000 * 0.15 - 500000.0 / 2.381 * 2 * 1e-3, 1e-8);
  const double l16[2] = {0, 16};
  double x[9];
  ASSERT_EQ(Xsinteg_Limit_State_Extremes(section, l16, x), 1);
  EXPECT_NEAR(x[XSINTEG_EXT_C1_LOW], -3.5, 1e-12);
  EXPECT_NEAR(x[XSINTEG_EXT_C1_HIGH], -3.5 + 8.5 / 0.45 * 0.5, 1e-12);
  EXPECT_NEAR(x[XSINTEG_EXT_C2_LOW], 5.0, 1e-12);
  EXPECT_NEAR(x[XSINTEG_EXT_C2_HIGH], 5.0, 1e-12);
  EXPECT_EQ(x[XSINTEG_EXT_C1_LOW_Y], 0.0);
  EXPECT_EQ(x[XSINTEG_EXT_C2_HIGH_Y], 0.45);

  // The state with A at the concrete edge and C at the bar is the t = 16 state.
  const double in[3] = {0, -3.5, 5.0};
  XsintegVector4 f;
  ASSERT_EQ(Xsinteg_State_From_Fibre_Strains(section, in, 0, &f), 1);
  Expect_State(f, 0, -3.5, 8.5 / 0.45);
  // Both fibres of the concrete.
  const double in2[3] = {0, -3.5, -1.0};
  ASSERT_EQ(Xsinteg_State_From_Fibre_Strains(section, in2, XSINTEG_FIBRE2_CONCRETE, &f), 1);
  Expect_State(f, 0, -3.5, 2.5 / 0.5);

  // The hull route gives the same uniform compression at t = 0 (the pivot strain -2).
  Xmasque_Set_Hull_Mode(section, 1);
  XsintegVector4 s, rh;
  ASSERT_EQ(Xsinteg_Limit_Strain_State(section, lp, &s), 1);
  EXPECT_NEAR(s.v[1], -2.0, 1e-12);
  EXPECT_EQ(s.v[2], 0.0);
  ASSERT_EQ(Xsinteg_Limit_State_Resultants(section, lp, 1.0, &rh), 1);
  EXPECT_NEAR(rh.v[0], r.v[0], 1e-8);
  Xmasque_Set_Hull_Mode(section, 0);
  EXPECT_EQ(Xsinteg_Limit_Strain_State(section, nullptr, &s), 0);
}

// Compression domain of a wholly compressed concrete section, depth 1: the
// state (eps_lo at the compressed edge, S at the other) reaches the limit at
// u = (eps_lo + S (A - B)/B) / A, the strain B at (A - B)/A = 3/7 of the depth
// (EN 1992-1-1 6.1(5), Fig. 6.1) or A at the edge.
TEST_F(SectionTest, CompressionDomainRatio) {
  Add_Rectangle(Add_Builtin("C30/37"), 0, 0, 1.0, 0.2);
  struct Case {
    double e_lo, S, u;
  } cases[] = {
      {-3.0, -1.0, 3.75 / 3.5},  {-2.0, -0.5, 2.375 / 3.5}, {-6.0, -2.0, 7.5 / 3.5}, {-4.0, -1.0, 4.75 / 3.5},
      {-2.0, -2.0, 1.0},         {-3.5, 0.0, 1.0},          {-1.0, -1.0, 0.5},       {-2.8, -0.4, 3.1 / 3.5},
  };
  for (const Case& c : cases) {
    XsintegVector4 s = V4(0, c.e_lo, c.S - c.e_lo, 0);
    double u[3];
    ASSERT_EQ(Xsinteg_Strain_Utilisation(section, &s, u), 1);
    EXPECT_NEAR(u[1], c.u, 1e-12) << c.e_lo << " " << c.S;
    // The pivot: the scaled state has B at 3/7 of the depth (or A at the edge).
    double pivot = (c.e_lo + 3.0 / 7.0 * (c.S - c.e_lo)) / c.u;
    EXPECT_TRUE(std::fabs(pivot - -2.0) < 1e-12 || std::fabs(c.e_lo / c.u - -3.5) < 1e-12);
  }
}

TEST_F(SectionTest, FamilyWithoutSteelGroupsEndsInUniformTension) {
  Add_Builtin("BSt 500 S");  // a steel line in the section, on no group
  Add_Rectangle(Add_Builtin("C30/37"), 0, 0, 0.5, 0.3);
  const double lp[2] = {0, 33};
  XsintegVector4 s;
  ASSERT_EQ(Xsinteg_Limit_Strain_State(section, lp, &s), 1);
  Expect_State(s, 0, 5.0, 0);
  const double l16[2] = {0, 16};
  Xsinteg_Limit_Strain_State(section, l16, &s);
  Expect_State(s, 0, -3.5, 8.5 / 0.5);
}

TEST_F(SectionTest, StateFromCoincidingFibresFails) {
  Add_Points(Add_Bilinear(), {{{0.2, 0.1}, 1e-3}});
  const double in[3] = {0, -1.0, 1.0};
  XsintegVector4 s;
  EXPECT_EQ(Xsinteg_State_From_Fibre_Strains(section, in, 0, &s), 0);
  EXPECT_EQ(Xsinteg_State_From_Fibre_Strains(nullptr, in, 0, &s), 0);
}

TEST_F(SectionTest, ExtremesOfSteelOnlyAndHoles) {
  XmasqueMaterial* m = Add_Bilinear();
  Add_Circle(m, 0, 0, 0.1);
  Add_Circle(m, 0.5, 0, -0.05);  // a hole has no bounds
  Add_Points(m, {{{-0.2, 0.3}, 1e-4}});
  XsintegVector4 probe = V4(0, 0, 1, 0);
  double x[9];
  ASSERT_EQ(Xsinteg_Section_Extremes(section, &probe, x), 1);
  EXPECT_NEAR(x[XSINTEG_EXT_C2_LOW], -0.2, 1e-15);
  EXPECT_NEAR(x[XSINTEG_EXT_C2_HIGH], 0.1, 1e-15);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(x[i], x[i + 2]);
  for (int i = 5; i <= 6; ++i) EXPECT_EQ(x[i], x[i + 2]);
  // Turned by pi/2 the strain runs along z.
  probe = V4(kPi / 2, 0, 1, 0);
  Xsinteg_Section_Extremes(section, &probe, x);
  EXPECT_NEAR(x[XSINTEG_EXT_C2_HIGH], 0.3, 1e-12);
  EXPECT_NEAR(x[XSINTEG_EXT_C2_LOW], -0.1, 1e-12);
}

// A round concrete section with its bar in the centre: turning changes
// nothing, so the inverse slopes come from the t-derivatives alone. For
// 6 < t <= 16: eps0 = 0.1 (t - 6) C and kappa = (eps0 - A) / r, so
// dt/deps0 = 1 / (0.1 C) and dt/dkappa = r / (0.1 C).
TEST_F(SectionTest, InverseSlopesOfARoundSection) {
  Add_Circle(Add_Builtin("C30/37"), 0, 0, 0.3);
  Add_Points(Add_Builtin("BSt 500 S"), {{{0, 0}, 1e-3}});
  const double lp[2] = {0.4, 10};
  XsintegVector4 out;
  ASSERT_EQ(Xsinteg_Limit_State_Inverse_Slopes(section, lp, 0, &out), 1);
  EXPECT_EQ(out.v[0], 0.0);
  EXPECT_NEAR(out.v[1], 1 / 0.5, 1e-8);
  EXPECT_NEAR(out.v[2], 0.3 / 0.5, 1e-8);
  EXPECT_EQ(out.v[3], 0.0);
}

// ---------------------------------------------------------------------------
// Section values

TEST_F(SectionTest, SectionValuesOfRectangles) {
  XmasqueMaterial* m = Add_Bilinear();
  Add_Rectangle(m, 1, 2.5, 3, 3.5);  // b = 2 along y, h = 1 along z, centred at (2, 3)
  double v[XSINTEG_SV_COUNT];
  ASSERT_EQ(Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 2, v), 1);
  EXPECT_NEAR(v[XSINTEG_SV_AREA], 2.0, 1e-13);
  EXPECT_NEAR(v[XSINTEG_SV_YS], 2.0, 1e-13);
  EXPECT_NEAR(v[XSINTEG_SV_ZS], 3.0, 1e-13);
  EXPECT_NEAR(v[XSINTEG_SV_I1], 2.0 / 12, 1e-12);  // b h³/12
  EXPECT_NEAR(v[XSINTEG_SV_I2], 8.0 / 12, 1e-12);  // h b³/12
  EXPECT_EQ(v[XSINTEG_SV_ANGLE], 0.0);
  const double fixed[10] = {0, 0, 1, 1, 1, 1, 0, 1, 1, 1};
  for (int i = 10; i < 20; ++i) EXPECT_EQ(v[i], fixed[i - 10]) << i;
  // Level 1: area and centroid only.
  ASSERT_EQ(Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 1, v), 1);
  EXPECT_NEAR(v[XSINTEG_SV_AREA], 2.0, 1e-13);
  for (int i = 3; i <= 9; ++i) EXPECT_EQ(v[i], 0.0) << i;

  // The same rectangle with its side b turned by 30 degrees about its centre.
  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  std::vector<xstest::Corner> corners;
  for (auto [u, w] : {std::pair{-1.0, -0.5}, {1.0, -0.5}, {1.0, 0.5}, {-1.0, 0.5}})
    corners.push_back({2 + c * u - s * w, 3 + s * u + c * w});
  Add_Polygon(Add_Bilinear(), corners);
  Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 2, v);
  const double A = v[0], ys = v[1], zs = v[2];
  EXPECT_NEAR(v[XSINTEG_SV_ZZ] - A * zs * zs, 0.2917, 5e-5);  // I_y
  EXPECT_NEAR(v[XSINTEG_SV_YY] - A * ys * ys, 0.5417, 5e-5);  // I_z
  EXPECT_NEAR(v[XSINTEG_SV_YZ] - A * ys * zs, 0.2165, 5e-5);  // I_yz
  EXPECT_NEAR(v[XSINTEG_SV_ANGLE], kPi / 6, 1e-12);
  EXPECT_NEAR(v[XSINTEG_SV_I1], 1.0 / 6, 1e-12);
  EXPECT_NEAR(v[XSINTEG_SV_I2], 2.0 / 3, 1e-12);
}

TEST_F(SectionTest, SectionValuesOfCirclesLinesAndGroupSelection) {
  XmasqueMaterial* s = Add_Bilinear();
  XmasqueMaterial* c = Add_Builtin("C30/37");
  Add_Circle(c, 0, 0, 0.2);
  XmasqueGroup* line = Add_Line_Item(s, -0.1, 0.3, 0.1, 0.3, 0.01);
  double v[XSINTEG_SV_COUNT];
  // Concrete only: the circle, A = π r², I = π r⁴/4.
  ASSERT_EQ(Xsinteg_Section_Values(section, XSINTEG_SELECT_CONCRETE, 2, v), 1);
  EXPECT_NEAR(v[0], kPi * 0.04, 1e-14);
  EXPECT_NEAR(v[XSINTEG_SV_I1], kPi * 0.0016 / 4, 1e-14);
  EXPECT_NEAR(v[XSINTEG_SV_I2], kPi * 0.0016 / 4, 1e-14);
  // Steel with option flags: none yet; without flags: the line.
  Xsinteg_Section_Values(section, XSINTEG_SELECT_STEEL_FLAGGED, 2, v);
  EXPECT_EQ(v[0], 0.0);
  Xsinteg_Section_Values(section, XSINTEG_SELECT_STEEL_UNFLAGGED, 2, v);
  EXPECT_NEAR(v[0], 0.002, 1e-15);
  EXPECT_NEAR(v[XSINTEG_SV_ZS], 0.3, 1e-14);
  EXPECT_NEAR(v[XSINTEG_SV_I2], 0.01 * 0.2 * 0.2 * 0.2 / 12, 1e-15);
  line->options.flags = 1;
  line->options.value = 2.0;  // weighted by the options value
  Xsinteg_Section_Values(section, XSINTEG_SELECT_STEEL_FLAGGED, 1, v);
  EXPECT_NEAR(v[0], 0.004, 1e-15);
  line->options.value = 0.0;  // skipped
  Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 1, v);
  EXPECT_NEAR(v[0], kPi * 0.04, 1e-14);
  EXPECT_EQ(Xsinteg_Section_Values(nullptr, XSINTEG_SELECT_ALL, 1, v), 0);
  EXPECT_EQ(v[12], 1.0);
}

TEST_F(SectionTest, FourthModeValue) {
  g_xsinteg_flags = XSINTEG_FOURTH_MODE;
  XmasqueMaterial* m = Add_Bilinear();
  XmasqueGroup* square = Add_Rectangle(m, 0, 0, 1, 1);
  XmasqueGroup* bars = Add_Points(m, {{{2, 0}, 0.5}, {{0, 3}, 0.25}});
  XmasqueGroup* circle = Add_Circle(m, 5, 5, 1);
  auto plane = [](double w0, double wy, double wz) {
    XsintegVector4 w = V4(w0, wy, wz, 0);
    Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
    return w;
  };
  XsintegVector4 w1 = plane(1, 1, 0), w2 = plane(0, 0, 1), w3 = plane(1, 0, 0);
  Xmasque_Set_Group_Strain(square, &w1);  // ∫(1 + y)² over the unit square = 7/3
  Xmasque_Set_Group_Strain(bars, &w2);    // 0.5 · 0² + 0.25 · 3² = 2.25
  Xmasque_Set_Group_Strain(circle, &w3);  // circles add nothing
  double v[XSINTEG_SV_COUNT];
  ASSERT_EQ(Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 0, v), 1);
  EXPECT_NEAR(v[XSINTEG_SV_FOURTH], 7.0 / 3 + 2.25, 1e-12);
  // In a turned section frame the planes keep their given coordinates.
  Xmasque_Set_Frame(section, 0.3, -0.2, 0.6, 0);
  Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 3, v);
  EXPECT_NEAR(v[XSINTEG_SV_FOURTH], 7.0 / 3 + 2.25, 1e-12);
  Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 2, v);
  EXPECT_EQ(v[XSINTEG_SV_FOURTH], 0.0);
}

// Partial resultants. Hand, elastic rectangle in bending: each half carries
// sigma_max b h / 4 at h/3 from the centre (lever arm 2h/3).
TEST_F(SectionTest, PartialResultants) {
  Add_Rectangle(Add_Bilinear(), -0.05, 0, 0.05, 0.01);
  double p[6];
  const XsintegVector4 bending = V4(0, 0, 20.0, 0);
  ASSERT_EQ(Xsinteg_Partial_Resultants(section, &bending, 1.0, p), 1);
  EXPECT_NEAR(p[0], 210000 * 0.01 * 0.1 / 4, 1e-9);
  EXPECT_NEAR(p[1], 0.1 / 3, 1e-12);
  EXPECT_NEAR(p[2], 0.005, 1e-12);
  EXPECT_NEAR(p[3], -p[0], 1e-9);
  EXPECT_NEAR(p[4], -0.1 / 3, 1e-12);
  // Whole section in elastic compression: no tension resultant.
  XsintegVector4 comp = V4(0, -0.8, 2.0, 0);
  Xsinteg_Partial_Resultants(section, &comp, 1.0, p);
  EXPECT_EQ(p[0], 0.0);
  EXPECT_EQ(p[1], 0.0);
  EXPECT_EQ(p[2], 0.0);
  EXPECT_NEAR(p[3], 210000 * -0.8 * 0.001, 1e-9);
  // The curves are whole again afterwards.
  EXPECT_NEAR(Integrate(V4(0, 0.5, 0, 0)).v[0], 105.0, 1e-9);
  EXPECT_EQ(Xsinteg_Partial_Resultants(section, nullptr, 1.0, p), 0);
}

TEST_F(SectionTest, PartialResultantsOfCompressedConcrete) {
  Add_Rectangle(Add_Builtin("C30/37"), 0, 0, 0.5, 0.3);
  XsintegVector4 st = V4(0, -3.0, 2.0, 0);
  double p[6];
  ASSERT_EQ(Xsinteg_Partial_Resultants(section, &st, 1.0, p), 1);
  EXPECT_EQ(p[0], 0.0);
  EXPECT_EQ(p[1], 0.0);
  EXPECT_EQ(p[2], 0.0);
  EXPECT_NEAR(p[3], Integrate(st).v[0], 1e-9);
  EXPECT_NEAR(p[5], 0.15, 1e-12);
}

TEST_F(SectionTest, MeanPrestrain) {
  double prm[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 235, 0, 0, prm);
  prm[XMASQUE_P_EPS_V] = 0.5;
  Add_Rectangle(Add_Line(1, XMASQUE_TYP_STEEL, prm), -0.1, -0.05, 0.1, 0.05);
  XsintegVector4 out;
  ASSERT_EQ(Xsinteg_Mean_Prestrain(section, XSINTEG_SELECT_ALL, &out), 1);
  EXPECT_NEAR(out.v[1], 0.5, 1e-12);
  EXPECT_NEAR(out.v[2], 0.0, 1e-12);
  EXPECT_EQ(out.v[3], 0.0);
}

}  // namespace
