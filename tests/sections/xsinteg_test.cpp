// Stress integration: areas, points, circles and lines against hand
// integration, the companion pass, the factor, the fourth resultant, the
// result scales, and the tangent against central differences.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "sections/xmasque.h"
#include "sections/xsinteg.h"
#include "xsection_fixture.h"

namespace {

using xstest::Corner;
using xstest::kPi;
using xstest::SectionTest;
using xstest::V4;

// S235: f_y = 235 N/mm² = 235000 kN/m², E = 210000 N/mm², eps_y = 1.1190476 per mille.
constexpr double kFy = 235000.0;
constexpr double kE = 210000.0;

using Integration = SectionTest;

TEST_F(Integration, RectangleUnderUniformElasticStrain) {
  XmasqueMaterial* m = Add_Bilinear();
  Add_Rectangle(m, 0.2, -0.1, 0.5, 0.3);
  // Hand: N = E eps b h = 210000 · 0.5 · 0.3 · 0.4 = 12600 kN at the centroid (0.35, 0.1).
  int status = 0;
  XsintegVector4 r = Integrate(V4(0, 0.5, 0, 0), 1.0, &status);
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(r.v[0], 12600.0, 1e-8);
  EXPECT_NEAR(r.v[1], 12600.0 * 0.1, 1e-8);
  EXPECT_NEAR(r.v[2], -12600.0 * 0.35, 1e-8);
  EXPECT_EQ(r.v[3], 0.0);
  // The same edges the other way round run clockwise: a hole.
  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  Add_Rectangle(Add_Bilinear(), 0.2, -0.1, 0.5, 0.3, true);
  r = Integrate(V4(0, 0.5, 0, 0));
  EXPECT_NEAR(r.v[0], -12600.0, 1e-8);
  EXPECT_NEAR(r.v[1], -1260.0, 1e-8);
  EXPECT_NEAR(r.v[2], 4410.0, 1e-8);
}

TEST_F(Integration, EdgeAlongTheSecondAxisAddsNothing) {
  XmasqueMaterial* m = Add_Bilinear();
  Xmasque_Prepare_Section(section, 0);
  XsintegCurve c = {0.5, 2.0, m->segment_count, m->segments};
  XsintegIntegral out = {};
  ASSERT_EQ(Xsinteg_Integrate_Edge(nullptr, &c, Node(0.3, -5), Node(0.3, 7), 1.0, &out, XSINTEG_REQ_TANGENT), 1);
  for (double v : out.v) EXPECT_EQ(v, 0.0);
}

// Plate 100 × 10 mm bent across its 100 mm side. Hand: elastic
// M = E κ b h³/12 = 210000 · 20 · 0.01 · 0.1³ / 12 = 3.500 kNm; plastic
// M_pl = f_y b h²/4 = 235000 · 0.01 · 0.1² / 4 = 5.875 kNm, with the elastic
// core M = M_pl (1 - (eps_y/eps_e)²/3) = 5.87489 kNm at ±150 per mille.
TEST_F(Integration, PlateInBendingAndCompression) {
  Add_Rectangle(Add_Bilinear(), -0.05, -0.005, 0.05, 0.005);
  XsintegVector4 r = Integrate(V4(0, 0, 20.0, 0));
  EXPECT_NEAR(r.v[0], 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(r.v[2]), 3.5, 1e-10);
  EXPECT_NEAR(r.v[1], 0.0, 1e-10);
  r = Integrate(V4(0, 0, 3000.0, 0));
  const double ey = 235.0 / 210.0;
  EXPECT_NEAR(std::fabs(r.v[2]), 5.875 * (1 - ey * ey / (150.0 * 150.0) / 3), 1e-9);
  EXPECT_NEAR(std::fabs(r.v[2]), 5.87489, 5e-6);
  // A positive gradient along y puts the tension at high y: Mz = -∫σ y dA < 0.
  EXPECT_LT(r.v[2], 0.0);
  // N_pl = b h f_y = 0.001 · 235000 = 235 kN.
  r = Integrate(V4(0, -5.0, 0, 0));
  EXPECT_NEAR(r.v[0], -235.0, 1e-9);
  // The weak axis through the state's direction: M_pl = f_y h b²/4 = 0.5875 kNm.
  r = Integrate(V4(kPi / 2, 0, 30000.0, 0));
  EXPECT_NEAR(r.v[1], 0.5875 * (1 - ey * ey / (150.0 * 150.0) / 3), 1e-9);  // My = ∫σ z dA > 0
  EXPECT_NEAR(r.v[2], 0.0, 1e-9);
}

TEST_F(Integration, ThetaZeroNeitherTurnsNorRestoresTheFrame) {
  Add_Rectangle(Add_Bilinear(), 0, 0, 0.1, 0.2);
  Xmasque_Set_Frame(section, 0.01, 0.02, 0.3, 0);
  Xmasque_Prepare_Section(section, 0);
  XmasqueNode* n = Xmasque_Node_At(section, 2);
  const double y = n->frame_y, z = n->frame_z;
  Integrate(V4(0, 0.3, 4.0, 0));
  EXPECT_EQ(n->frame_y, y);
  EXPECT_EQ(n->frame_z, z);
  EXPECT_EQ(section->applied_frame[2], 0.3);
  // A turned state restores the frame and leaves the turned coordinates behind.
  Integrate(V4(0.5, 0.3, 4.0, 0));
  EXPECT_EQ(section->frame[2], 0.3);
  EXPECT_NEAR(section->applied_frame[2], 0.8, 1e-15);
  Xmasque_Prepare_Section(section, 0);
  EXPECT_NEAR(n->frame_y, y, 1e-15);
  EXPECT_NEAR(n->frame_z, z, 1e-15);
}

TEST_F(Integration, PointCircleAndLineGroups) {
  XmasqueMaterial* m = Add_Bilinear();
  const double c0 = kFy;  // 5 per mille lies on the constant part
  const XsintegVector4 uniform = V4(0, 5.0, 0, 0);
  Add_Points(m, {{{0.1, 0.2}, 2.0}});
  XsintegVector4 r = Integrate(uniform);
  EXPECT_DOUBLE_EQ(r.v[0], 2 * c0);
  EXPECT_DOUBLE_EQ(r.v[1], 0.2 * r.v[0]);
  EXPECT_DOUBLE_EQ(r.v[2], -0.1 * r.v[0]);

  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  m = Add_Bilinear();
  XmasqueGroup* circle = Add_Circle(m, 0.3, -0.4, 0.05);
  r = Integrate(uniform);
  const double A = kPi * 0.05 * 0.05;
  EXPECT_NEAR(r.v[0], A * c0, 1e-9);
  EXPECT_NEAR(r.v[1], -0.4 * r.v[0], 1e-9);
  EXPECT_NEAR(r.v[2], -0.3 * r.v[0], 1e-9);
  // A hole of the same radius cancels it, also under a gradient.
  Add_Circle(m, 0.3, -0.4, -0.05);
  for (const XsintegVector4& s : {uniform, V4(0.4, 0.1, 30.0, 0)}) {
    r = Integrate(s);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.v[i], 0.0, 1e-9);
  }
  (void)circle;

  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  m = Add_Bilinear();
  // Length 0.5, thickness 0.01: N = c0 t L at the midpoint (0.15, 0.2).
  Add_Line_Item(m, 0, 0, 0.3, 0.4, 0.01);
  r = Integrate(uniform);
  EXPECT_NEAR(r.v[0], c0 * 0.005, 1e-9);
  EXPECT_NEAR(r.v[1], 0.2 * r.v[0], 1e-9);
  EXPECT_NEAR(r.v[2], -0.15 * r.v[0], 1e-9);
  // A line along z' carries its whole length.
  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  Add_Line_Item(Add_Bilinear(), 0.1, 0, 0.1, 0.5, 0.02);
  r = Integrate(uniform);
  EXPECT_NEAR(r.v[0], c0 * 0.01, 1e-9);
  EXPECT_NEAR(r.v[1], 0.25 * r.v[0], 1e-9);
}

// Mirroring the section in y = z and turning the gradient from y to z gives
// the same N with My and Mz exchanged (and negated, as Mz = -∫σ y).
TEST_F(Integration, QuarterTurnExchangesTheAxes) {
  auto build = [this](bool mirror) {
    auto P = [mirror](double y, double z) { return mirror ? Corner{z, y} : Corner{y, z}; };
    XmasqueMaterial* s = Add_Bilinear(210000, 235, 20, 5000);
    XmasqueMaterial* c = Add_Builtin("C30/37");
    std::vector<Corner> tri = {P(0, 0), P(0.4, 0.05), P(0.1, 0.3)};
    if (mirror) std::swap(tri[1], tri[2]);  // a mirror reverses the orientation
    Add_Polygon(c, tri);
    Corner b = P(0.3, 0.1);
    Add_Points(s, {{b, 3e-4}});
    Corner cc = P(0.05, 0.12);
    Add_Circle(s, cc.y, cc.z, 0.01);
    Corner a = P(0.0, 0.2), e = P(0.25, 0.28);
    Add_Line_Item(s, a.y, a.z, e.y, e.z, 0.004);
  };
  build(false);
  XsintegVector4 r0 = Integrate(V4(0, -2.5, 12.0, 0));
  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  build(true);
  XsintegVector4 r1 = Integrate(V4(kPi / 2, -2.5, 12.0, 0));
  const double tol = 1e-9 * std::fabs(r0.v[0]);
  EXPECT_NEAR(r1.v[0], r0.v[0], tol);
  EXPECT_NEAR(r1.v[1], -r0.v[2], tol);
  EXPECT_NEAR(r1.v[2], -r0.v[1], tol);
}

TEST_F(Integration, UnknownGroupTypeFailsWhileTheOthersCount) {
  XmasqueMaterial* m = Add_Bilinear();
  Add_Points(m, {{{0, 0}, 1.0}});
  XmasqueGroup* bad = Add_Rectangle(m, 0, 0, 1, 1);
  bad->type = 5;
  int status = 1;
  XsintegVector4 r = Integrate(V4(0, 5.0, 0, 0), 1.0, &status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(r.v[0], kFy);
  bad->type = XMASQUE_GROUP_AREA;  // so that the section frees it as an area
  XsintegVector4 out = V4(1, 1, 1, 1);
  EXPECT_EQ(Xsinteg_Integrate_Section(nullptr, &r, 1.0, &out), 0);
  for (double v : out.v) EXPECT_EQ(v, 0.0);
}

TEST_F(Integration, FactorWeighsFlaggedSteelGroupsOnly) {
  XmasqueMaterial* s = Add_Bilinear();
  XmasqueMaterial* c = Add_Builtin("C30/37");
  XmasqueGroup* bars = Add_Points(s, {{{0, 0}, 1e-3}});
  Add_Points(c, {{{0, 0}, 0.1}});
  const XsintegVector4 st = V4(0, -3.0, 0, 0);
  // sigma_s = -235000, sigma_c = -30000 (EN 1992-1-1 3.1.7 plateau).
  const double Ns = -235.0, Nc = -3000.0;
  EXPECT_NEAR(Integrate(st, 0.0).v[0], Ns + Nc, 1e-9);  // option flags 0: no factor
  bars->options.flags = 1;
  EXPECT_NEAR(Integrate(st, 0.0).v[0], Nc, 1e-9);
  EXPECT_NEAR(Integrate(st, 2.5).v[0], 2.5 * Ns + Nc, 1e-9);
  bars->options.value = 0.5;
  EXPECT_NEAR(Integrate(st, 2.0).v[0], Ns + Nc, 1e-9);
}

// A bar that refers to the concrete with the default value -1 takes out the
// concrete it displaces: N = A_s (sigma_s - sigma_c).
TEST_F(Integration, CompanionLineSubtractsTheDisplacedConcrete) {
  XmasqueMaterial* s = Add_Builtin("BSt 500 S");
  XmasqueMaterial* c = Add_Builtin("C30/37");
  Add_Points(s, {{{0.1, 0.05}, 2e-3}});
  Xmasque_Set_Material_Reference(s, c, -1.0);
  const double Es = 500000.0 / 2.381;
  XsintegVector4 r = Integrate(V4(0, -1.0, 0, 0));
  EXPECT_NEAR(r.v[0], 2e-3 * (-Es * 1.0 - -22500.0), 1e-9);
  EXPECT_NEAR(r.v[1], 0.05 * r.v[0], 1e-9);
  // Value 0, or a line that refers to itself: no second pass.
  s->reference_value = 0.0;
  EXPECT_NEAR(Integrate(V4(0, -1.0, 0, 0)).v[0], -2e-3 * Es, 1e-9);
  Xmasque_Set_Material_Reference(s, s, -1.0);
  EXPECT_NEAR(Integrate(V4(0, -1.0, 0, 0)).v[0], -2e-3 * Es, 1e-9);
  Xmasque_Set_Material_Reference(s, nullptr, -1.0);
}

TEST_F(Integration, PrestrainOfTheLine) {
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(kE, 235, 0, 0, p);
  p[XMASQUE_P_EPS_V] = 0.5;
  XmasqueMaterial* m = Add_Line(1, XMASQUE_TYP_STEEL, p);
  Add_Rectangle(m, 0, 0, 0.1, 0.02);
  EXPECT_NEAR(Integrate(V4(0, 0, 0, 0)).v[0], kE * 0.5 * 0.002, 1e-9);
  g_xsinteg_prestrain_factor = 0.0;
  EXPECT_NEAR(Integrate(V4(0, 0, 0, 0)).v[0], 0.0, 1e-12);
  g_xsinteg_prestrain_factor = 1.0;
  XmasqueOptions o = {XMASQUE_OPT_NO_PRESTRAIN, 0, 0};
  Xmasque_Set_Calc_Options(section, &o);
  EXPECT_NEAR(Integrate(V4(0, 0, 0, 0)).v[0], 0.0, 1e-12);
}

TEST_F(Integration, GroupPlaneWithoutE4DefinesR4Only) {
  g_xsinteg_flags |= XSINTEG_FOURTH_MODE;
  XmasqueOptions o = {XMASQUE_OPT_FOURTH_MODE, 0, 0};
  Xmasque_Set_Calc_Options(section, &o);
  XmasqueGroup* g = Add_Rectangle(Add_Bilinear(), 0, 0, 0.1, 0.02);
  const XsintegVector4 st = V4(0.3, 0.2, 8.0, 0);
  XsintegVector4 plain = Integrate(st);
  XsintegVector4 w = V4(0.4, 3.0, -2.0, 0);
  Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
  Xmasque_Set_Group_Strain(g, &w);
  Xmasque_Invalidate(section, XMASQUE_GROUP_STRAINS_CHECKED);
  XsintegVector4 r = Integrate(st);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.v[i], plain.v[i], 1e-9 * std::fabs(plain.v[0]));
  EXPECT_NEAR(r.v[3], 0.4 * r.v[0] + -2.0 * r.v[1] - 3.0 * r.v[2], 1e-9 * std::fabs(r.v[0]));
  EXPECT_NE(r.v[3], 0.0);
  EXPECT_EQ(Xsinteg_Section_Has_Group_Planes(section), 1);
}

// Own check, W_pl = d³/6 of a solid round section: M_pl = f_y d³/6 =
// (4/3) f_y r³ = 39.167 kNm for r = 0.05 m; the elastic core at ±150 per
// mille costs beta²/2 ≈ 3e-5. Elastic: M = E κ π r⁴/4 (I = π d⁴/64).
TEST_F(Integration, SolidRoundSection) {
  Add_Circle(Add_Bilinear(), 0.0, 0.0, 0.05);
  XsintegVector4 r = Integrate(V4(0, 0, 150.0 / 0.05, 0));
  const double Mpl = 4.0 / 3.0 * kFy * 0.05 * 0.05 * 0.05;
  EXPECT_NEAR(Mpl, 39.167, 5e-4);
  EXPECT_NEAR(std::fabs(r.v[2]), Mpl, 1e-4 * Mpl);
  EXPECT_LT(std::fabs(r.v[2]), Mpl);
  EXPECT_NEAR(r.v[0], 0.0, 1e-9);
  r = Integrate(V4(0, 0, 10.0, 0));
  EXPECT_NEAR(std::fabs(r.v[2]), kE * 10.0 * kPi * std::pow(0.05, 4) / 4, 1e-9 * std::fabs(r.v[2]));
  // A bar off the origin: N e and its own I.
  Xmasque_Free_Section(section);
  section = Xmasque_New_Section(1, 0);
  Add_Circle(Add_Bilinear(), 0.2, -0.1, 0.05);
  r = Integrate(V4(0, 0.1, 4.0, 0));
  const double A = kPi * 0.0025, I = kPi * std::pow(0.05, 4) / 4;
  // sigma = E (0.1 + 4 y): N = E (0.1 A + 4 · 0.2 A); -Mz = E (0.1 · 0.2 A + 4 (0.04 A + I)).
  EXPECT_NEAR(r.v[0], kE * (0.1 * A + 0.8 * A), 1e-9 * r.v[0]);
  EXPECT_NEAR(-r.v[2], kE * (0.02 * A + 4 * (0.04 * A + I)), 1e-9 * r.v[0]);
  EXPECT_NEAR(r.v[1], -0.1 * r.v[0], 1e-9 * r.v[0]);
}

// Own check, EN 1992-1-1 3.1.7(1), Fig. 3.3 with eps_c2 = 2, eps_cu2 = 3.5 per
// mille: the parabola-rectangle block has the resultant
// alpha_R f b x = (1 - eps_c2 / (3 eps_cu2)) f b x = 0.8095 f b x acting
// k_a x = 0.416 x from the compressed fibre (k_a = (1/2 - r²/12)/(1 - r/3)
// from the neutral axis, r = 2/3.5).
TEST_F(Integration, ConcreteStressBlock) {
  Add_Rectangle(Add_Builtin("C30/37"), 0, 0, 0.5, 0.3);
  const double x = 0.2;
  XsintegVector4 r = Integrate(V4(0, -3.5, 3.5 / x, 0));
  const double alpha = 1 - 2.0 / (3 * 3.5);
  EXPECT_NEAR(alpha, 0.8095, 5e-5);
  EXPECT_NEAR(r.v[0], -alpha * 30000 * 0.3 * x, 1e-9);
  const double rr = 2.0 / 3.5;
  const double ka = 1 - (0.5 - rr * rr / 12) / (1 - rr / 3);
  EXPECT_NEAR(ka, 0.416, 5e-4);
  EXPECT_NEAR(-r.v[2] / r.v[0], ka * x, 1e-12);
  EXPECT_NEAR(r.v[1] / r.v[0], 0.15, 1e-12);
}

// ---------------------------------------------------------------------------
// Tangent against central differences of the resultants

struct TangentCase {
  const char* name;
  std::function<void(SectionTest*)> build;
  XsintegVector4 state;
  bool fourth;
};

class Tangent : public SectionTest {
 protected:
  XsintegVector4 At(const XsintegVector4& cartesian) {
    XsintegVector4 polar;
    Xsinteg_Cartesian_To_Polar(&cartesian, &polar);
    return Integrate(polar);
  }

  void Check(const TangentCase& c) {
    SCOPED_TRACE(c.name);
    Xmasque_Free_Section(section);
    section = Xmasque_New_Section(1, 0);
    g_xsinteg_flags = c.fourth ? XSINTEG_FOURTH_MODE : 0;
    if (c.fourth) {
      XmasqueOptions o = {XMASQUE_OPT_FOURTH_MODE, 0, 0};
      Xmasque_Set_Calc_Options(section, &o);
    }
    c.build(this);
    if (c.fourth) {
      int k = 0;
      for (int i = 0; i < Xmasque_Group_Count(section); ++i, ++k) {
        XsintegVector4 w = V4(0.3 - 0.2 * k, 4.0 + k, -3.0 + 2 * k, 0);
        Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
        Xmasque_Set_Group_Strain(Xmasque_Group_At(section, i), &w);
      }
    }
    XsintegIntegral T;
    ASSERT_EQ(Xsinteg_Integrate_Section_Tangent(section, &c.state, 1.0, &T), 1);
    XsintegVector4 R = Integrate(c.state);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(T.v[i], R.v[i], 1e-12 * (1 + std::fabs(R.v[i])));
    XsintegVector4 cart;
    Xsinteg_Polar_To_Cartesian(&c.state, &cart);
    const double steps[4] = {1e-5, 1e-4, 1e-4, 1e-5};
    double fd[16];
    for (int p = 0; p < 4; ++p) {
      XsintegVector4 up = cart, down = cart;
      up.v[p] += steps[p];
      down.v[p] -= steps[p];
      XsintegVector4 ru = At(up), rd = At(down);
      for (int q = 0; q < 4; ++q) fd[4 * p + q] = (ru.v[q] - rd.v[q]) / (2 * steps[p]);
    }
    double largest = 0;
    for (int i = 0; i < 16; ++i) largest = std::fmax(largest, std::fabs(T.v[4 + i]));
    ASSERT_GT(largest, 0.0);
    for (int i = 0; i < 16; ++i) {
      double a = T.v[4 + i], n = fd[i];
      EXPECT_NEAR(a, n, 1e-6 * std::fmax(std::fabs(a), std::fabs(n)) + 1e-9 * largest)
          << "row " << i / 4 << " column " << i % 4;
    }
    if (c.fourth) {
      EXPECT_NE(T.v[XSINTEG_ROW_E4 + XSINTEG_R4], 0.0);
    }
  }
};

TEST_F(Tangent, MatchesCentralDifferences) {
  // Steel with hardening so that the tangent is not zero in the plastic parts.
  auto steel = [](SectionTest* t) { return t->Add_Bilinear(210000, 235, 20, 5000); };
  auto area = [steel](SectionTest* t) { t->Add_Rectangle(steel(t), -0.05, -0.01, 0.05, 0.03); };
  auto concrete = [](SectionTest* t) {
    t->Add_Polygon(t->Add_Builtin("C30/37"), {{0, 0}, {0.4, -0.05}, {0.35, 0.25}, {0.05, 0.3}});
  };
  auto points = [steel](SectionTest* t) {
    t->Add_Points(steel(t), {{{0.02, 0.01}, 3e-4}, {{-0.04, 0.05}, 2e-4}, {{0.07, -0.03}, 5e-4}});
  };
  auto circle = [steel](SectionTest* t) { t->Add_Circle(steel(t), 0.03, -0.02, 0.04); };
  auto lines = [steel](SectionTest* t) {
    XmasqueGroup* g = t->Add_Line_Item(steel(t), -0.05, -0.02, 0.06, 0.03, 0.008);
    t->Add_Line_Item(nullptr, 0.06, 0.03, 0.01, 0.08, 0.005, g);
  };
  auto mixed = [&](SectionTest* t) {
    concrete(t);
    t->Add_Points(t->Add_Builtin("BSt 500 S"), {{{0.05, 0.05}, 3e-4}, {{0.3, 0.03}, 3e-4}, {{0.3, 0.22}, 2e-4}});
  };
  // States cut the curves inside every group (yield, hardening, the concrete
  // parabola and its plateau, the stress-free tension side) away from points.
  const TangentCase cases[] = {
      {"area", area, V4(0, 0.3, 40.0, 0), false},
      {"area turned", area, V4(0.7, -0.2, 45.0, 0), false},
      {"area fourth mode", area, V4(2.1, 0.4, 35.0, 0.3), true},
      {"concrete", concrete, V4(0, -2.4, 9.0, 0), false},
      {"concrete turned", concrete, V4(5.5, -1.5, 10.0, 0), false},
      {"points", points, V4(0.3, 0.4, 30.0, 0), false},
      {"points fourth mode", points, V4(1.3, -0.3, 25.0, -0.4), true},
      {"circle", circle, V4(0, 0.2, 50.0, 0), false},
      {"circle turned", circle, V4(4.0, -0.5, 60.0, 0), false},
      {"circle fourth mode", circle, V4(0.9, 0.1, 55.0, 0.5), true},
      {"lines", lines, V4(0.5, 0.1, 40.0, 0), false},
      {"lines fourth mode", lines, V4(3.0, 0.2, 45.0, 0.6), true},
      {"mixed fourth mode", mixed, V4(0.2, -1.0, 12.0, 0.2), true},
  };
  for (const TangentCase& c : cases) Check(c);
}

// Result scales: each entry takes the scales of its row's strain and its
// column's resultant; a switched-off conjugate pair keeps 1e-6 on the diagonal.
TEST_F(Tangent, ResultScales) {
  g_xsinteg_flags = XSINTEG_FOURTH_MODE;
  XmasqueOptions o = {XMASQUE_OPT_FOURTH_MODE, 0, 0};
  Xmasque_Set_Calc_Options(section, &o);
  XmasqueGroup* g = Add_Rectangle(Add_Bilinear(210000, 235, 20, 5000), -0.05, -0.01, 0.05, 0.03);
  XsintegVector4 w = V4(0.3, 4.0, -3.0, 0);
  Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
  Xmasque_Set_Group_Strain(g, &w);
  const XsintegVector4 st = V4(0.7, 0.2, 40.0, 0.3);
  XsintegIntegral plain, scaled;
  Xsinteg_Integrate_Section_Tangent(section, &st, 1.0, &plain);
  XsintegVector4 s = V4(2, 3, 5, 7);
  Xsinteg_Set_Result_Scales(&s);
  Xsinteg_Integrate_Section_Tangent(section, &st, 1.0, &scaled);
  const double col[4] = {2, 3, 5, 7}, row[4] = {2, 5, 3, 7};
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(scaled.v[c], col[c] * plain.v[c], 1e-12 * std::fabs(plain.v[0]));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double p = plain.v[4 + 4 * r + c];
      EXPECT_NEAR(scaled.v[4 + 4 * r + c], row[r] * col[c] * p, 1e-12 * (1 + std::fabs(p) * 100)) << r << c;
    }
  // (1, 1, 1, 0): no R4, e4 switched off.
  s = V4(1, 1, 1, 0);
  Xsinteg_Set_Result_Scales(&s);
  Xsinteg_Integrate_Section_Tangent(section, &st, 1.0, &scaled);
  EXPECT_EQ(scaled.v[XSINTEG_R4], 0.0);
  EXPECT_EQ(scaled.v[XSINTEG_ROW_E4 + XSINTEG_R4], 1e-6);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(scaled.v[XSINTEG_ROW_E4 + k], 0.0);
    EXPECT_EQ(scaled.v[4 + 4 * k + XSINTEG_R4], 0.0);
  }
  EXPECT_NEAR(scaled.v[XSINTEG_ROW_EPS0 + XSINTEG_N], plain.v[XSINTEG_ROW_EPS0 + XSINTEG_N], 1e-9);
  // Resultants only.
  XsintegVector4 r = Integrate(st);
  EXPECT_EQ(r.v[3], 0.0);
  EXPECT_NEAR(r.v[0], plain.v[0], 1e-9 * std::fabs(plain.v[0]));
}

}  // namespace
