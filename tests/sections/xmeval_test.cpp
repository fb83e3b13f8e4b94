// Convex hull of the strain limits, the registered section with its
// evaluations, the reinforced-concrete builder and the required-factor search.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>

#include "sections/xmeval.h"
#include "sections/xmhull.h"
#include "sections/xsfactor.h"
#include "sections/xsinteg.h"
#include "sections/xssolve.h"

namespace {

// A concrete rectangle (B25) of b x h with bars (BSt 500 SA) near one edge;
// the coordinates in m.
struct Rc {
  XmasqueSection* s = nullptr;
  ~Rc() { Xmasque_Free_Section(s); }
};

// Bars near the high-y edge: y from -0.25 to 0.25, bars at y = 0.2.
XmasqueSection* Rc_High_Y() {
  const double y[4] = {-0.25, 0.25, 0.25, -0.25}, z[4] = {-0.15, -0.15, 0.15, 0.15};
  const double by[2] = {0.2, 0.2}, bz[2] = {-0.1, 0.1}, ba[2] = {5e-4, 5e-4};
  return Xmasque_Build_Rc_Section(1, 4, y, z, 2, by, bz, ba, nullptr, nullptr);
}

// Bars near the high-z edge for bending about y: z from -0.25 to 0.25, bars at z = 0.2.
XmasqueSection* Rc_High_Z() {
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
  const double by[2] = {-0.1, 0.1}, bz[2] = {0.2, 0.2}, ba[2] = {5e-4, 5e-4};
  return Xmasque_Build_Rc_Section(1, 4, y, z, 2, by, bz, ba, nullptr, nullptr);
}

XsintegVector4 Plane(XmasqueSection* s, double a, double t) {
  const double r[2] = {a, t};
  XsintegVector4 out{};
  EXPECT_EQ(Xmasque_Limit_Strain_Plane(s, r, &out), 1);
  return out;
}

TEST(Hull, ConcreteRectangleWithBars) {
  Rc rc;
  rc.s = Rc_High_Y();
  ASSERT_NE(rc.s, nullptr);
  // t = 0: the uniform strain -2 of the pivot (EN 1992-1-1 6.1(5): 3/7 of the depth).
  XsintegVector4 p = Plane(rc.s, 0, 0);
  EXPECT_NEAR(p.v[1], -2.0, 1e-12);
  EXPECT_EQ(p.v[2], 0.0);
  ASSERT_NE(rc.s->hull, nullptr);
  bool pivot = false;
  for (int i = 0; i < rc.s->hull->count_1; ++i)
    if (!rc.s->hull->lower[i].node) {
      pivot = true;
      EXPECT_NEAR(rc.s->hull->lower[i].y, -0.25 + 3.0 / 7.0 * 0.5, 1e-12);
    }
  EXPECT_TRUE(pivot);
  // t = 16: the line through -3.5 at the low edge and +25 (epsu of BSt 500 SA) at the bars.
  p = Plane(rc.s, 0, 16);
  const double k = (25.0 + 3.5) / 0.45;
  EXPECT_NEAR(p.v[2], k, 1e-9);
  EXPECT_NEAR(p.v[1] + p.v[2] * -0.25, -3.5, 1e-9);
  EXPECT_NEAR(p.v[1] + p.v[2] * 0.2, 25.0, 1e-9);
  // t = 33: uniform +epsu.
  p = Plane(rc.s, 0, 33);
  EXPECT_NEAR(p.v[1], 25.0, 1e-12);
  EXPECT_EQ(p.v[2], 0.0);
  // Half way from t = 16 to 33 the slope halves, the line still touching the bars.
  p = Plane(rc.s, 0, 24.5);
  EXPECT_NEAR(p.v[2], k / 2.0, 1e-9);
  EXPECT_NEAR(p.v[1] + p.v[2] * 0.2, 25.0, 1e-9);
}

TEST(Hull, SteelPlateHasNoPivot) {
  XmasqueSection* s = Xmasque_New_Section(1, 0);
  ASSERT_NE(s, nullptr);
  XmasqueMaterial* m = Xmasque_Clone_Material(Xmasque_Find_Builtin_Material("BSt 500 SA"));
  m->header.refcount = 0;
  ASSERT_EQ(Xmasque_Add_Material(s, m), 1);
  XmasqueGroup* g = Xmasque_New_Polygon(1, m);
  Xmasque_Add_Group(s, g);
  const double y[4] = {0, 0.3, 0.3, 0}, z[4] = {0, 0, 0.02, 0.02};
  XmasqueNode* n[4];
  for (int i = 0; i < 4; ++i) Xmasque_Add_Node(s, n[i] = Xmasque_New_Node(i + 1, y[i], z[i]));
  for (int i = 0; i < 4; ++i) {
    XmasqueEdge* e = Xmasque_New_Edge(i + 1, n[i], n[(i + 1) % 4], 0);
    Xmasque_Add_Edge(s, e);
    Xmasque_Polygon_Add_Edge(g, e);
  }
  EXPECT_NEAR(Plane(s, 0, 0).v[1], -25.0, 1e-12);
  EXPECT_NEAR(Plane(s, 0, 33).v[1], 25.0, 1e-12);
  for (int i = 0; i < s->hull->count_1; ++i) EXPECT_NE(s->hull->lower[i].node, nullptr);
  // A second steel of epsu 5 (BSt 420 S): uniform tension stops at its limit, the smallest upper bound.
  XmasqueMaterial* low = Xmasque_Clone_Material(Xmasque_Find_Builtin_Material("BSt 420 S"));
  low->header.refcount = 0;
  Xmasque_Add_Material(s, low);
  XmasqueNode* bar = Xmasque_New_Node(9, 0.15, 0.01);
  Xmasque_Add_Node(s, bar);
  XmasqueGroup* pg = Xmasque_New_Point_Group(2, low);
  Xmasque_Point_Group_Add(pg, bar, 1e-4);
  Xmasque_Add_Group(s, pg);
  Xmasque_Invalidate(s, XMASQUE_CURVES_PREPARED);
  EXPECT_NEAR(Plane(s, 0, 33).v[1], 5.0, 1e-12);
  EXPECT_NEAR(Plane(s, 0, 0).v[1], -5.0, 1e-12);
  Xmasque_Free_Section(s);
}

TEST(Hull, AnAngleOffsetLeavesTheFrameAndCirclesTakeNoPart) {
  Rc rc;
  rc.s = Rc_High_Y();
  ASSERT_NE(rc.s, nullptr);
  const XsintegVector4 before = Plane(rc.s, 0, 16);
  const XsintegVector4 turned = Plane(rc.s, 0.5, 16);
  EXPECT_EQ(turned.v[0], 0.5);
  EXPECT_EQ(rc.s->frame[XMASQUE_FRAME_ANGLE], 0.0);
  EXPECT_NE(turned.v[2], before.v[2]);
  // A circle of steel in the middle changes nothing.
  XmasqueNode* c = Xmasque_New_Node(50, 0.0, 0.0);
  Xmasque_Add_Node(rc.s, c);
  Xmasque_Add_Group(rc.s, Xmasque_New_Circle(60, Xmasque_Material_At(rc.s, 1), c, 0.01));
  Xmasque_Invalidate(rc.s, XMASQUE_CURVES_PREPARED);
  const double ts[5] = {0.0, 8.0, 16.0, 25.0, 33.0};
  XsintegVector4 with[5];
  for (int i = 0; i < 5; ++i) with[i] = Plane(rc.s, 0, ts[i]);
  XmasqueGroup* circle = Xmasque_Remove_Group(rc.s, Xmasque_Group_Count(rc.s) - 1);
  Xmasque_Free_Group(circle);
  rc.s->flags &= ~XMASQUE_HULL_VALID;
  for (int i = 0; i < 5; ++i) {
    const XsintegVector4 b = Plane(rc.s, 0, ts[i]);
    EXPECT_NEAR(with[i].v[1], b.v[1], 1e-12) << ts[i];
    EXPECT_NEAR(with[i].v[2], b.v[2], 1e-12) << ts[i];
  }
  // A section without a hull record gives (a, 0, 0, 0).
  const double r[2] = {0.3, 10};
  XsintegVector4 out{};
  EXPECT_EQ(Xmasque_Limit_Strain_Plane(nullptr, r, &out), 0);
  XmasqueSection* empty = Xmasque_New_Section(1, 0);
  EXPECT_EQ(Xmasque_Limit_Strain_Plane(empty, r, &out), 1);
  EXPECT_EQ(out.v[0], 0.3);
  EXPECT_EQ(out.v[1], 0.0);
  EXPECT_EQ(out.v[2], 0.0);
  Xmasque_Free_Section(empty);
}

TEST(Registered, RegistrationAndReplace) {
  Rc a, b;
  a.s = Rc_High_Z();
  b.s = Rc_High_Z();
  Xmasque_Unregister_Section();
  XmasqueEvalResult r;
  const XmasqueEvalInput in = {{0, -3.5, -3.5, 1, 0, 0}};
  EXPECT_EQ(Xmasque_Evaluate(XMEVAL_FIBRE_STATE, &in, &r), 1);  // nothing registered: a zero record
  for (const double v : r.slot) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Xmasque_Register_Section(0, 0, 0, a.s, 1, 0), 1);
  EXPECT_EQ(Xmasque_Register_Section(0, 0, 0, nullptr, 1, 0), 0);
  EXPECT_EQ(Xmasque_Registered_Section(), a.s);  // kept
  EXPECT_EQ(Xmasque_Register_Section(0, 0, 0, nullptr, 1, 1), 0);
  EXPECT_EQ(Xmasque_Registered_Section(), nullptr);  // dropped
  EXPECT_EQ(Xmasque_Register_Section(0, 0, 0, b.s, 1, 1), 1);
  EXPECT_EQ(Xmasque_Evaluate(99, &in, &r), 1);
  EXPECT_EQ(r.slot[XMEVAL_CENTROID_Y], 0.0);
  EXPECT_EQ(Xmasque_Unregister_Section(), 1);
  EXPECT_EQ(Xmasque_Unregister_Section(), 0);
}

TEST(Registered, PointArraysOfCirclesAndLineGroups) {
  XmasqueSection* s = Xmasque_New_Section(1, 0);
  ASSERT_NE(s, nullptr);
  XmasqueMaterial* m = Xmasque_Clone_Material(Xmasque_Find_Builtin_Material("BSt 500 SA"));
  m->header.refcount = 0;
  Xmasque_Add_Material(s, m);
  XmasqueNode* c = Xmasque_New_Node(1, 0, 0);
  Xmasque_Add_Node(s, c);
  Xmasque_Add_Group(s, Xmasque_New_Circle(1, m, c, 0.05));
  const XsintegVector4 uniform{{0, -1.0, 0, 0}};
  XmasqueEvalResult r{};
  ASSERT_EQ(Xmasque_Fill_Point_Stresses(s, &uniform, &r), 1);
  // 32 corners with the stress of -1 per mille (E 200000 N/mm²: -200000 kN/m²), the 33rd slot free.
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(r.slot[XMEVAL_STRAINS + i], -1.0) << i;
    EXPECT_NEAR(r.slot[XMEVAL_STRESSES + i], -200000.0, 1e-6) << i;
  }
  EXPECT_EQ(r.slot[XMEVAL_STRAINS + 32], 0.0);
  // The 32-gon has the circle's area: radius r·sqrt((pi/16)/sin(pi/16)).
  const XsintegVector4 bend{{0, 0.0, 1.0, 0}};
  std::memset(&r, 0, sizeof r);
  ASSERT_EQ(Xmasque_Fill_Point_Stresses(s, &bend, &r), 1);
  EXPECT_NEAR(r.slot[XMEVAL_STRAINS + 0], 0.05 * std::sqrt((M_PI / 16) / std::sin(M_PI / 16)), 1e-12);
  // A line group: two points per line.
  XmasqueNode* a = Xmasque_New_Node(2, 0.1, 0);
  XmasqueNode* b = Xmasque_New_Node(3, 0.2, 0);
  Xmasque_Add_Node(s, a);
  Xmasque_Add_Node(s, b);
  XmasqueEdge* e = Xmasque_New_Edge(1, a, b, 0);
  Xmasque_Add_Edge(s, e);
  XmasqueGroup* lines = Xmasque_New_Line_Group(2, m);
  Xmasque_Line_Group_Add(lines, e, 0.01);
  Xmasque_Line_Group_Add(lines, e, 0.01);
  Xmasque_Add_Group(s, lines);
  std::memset(&r, 0, sizeof r);
  ASSERT_EQ(Xmasque_Fill_Point_Stresses(s, &bend, &r), 1);
  EXPECT_NEAR(r.slot[XMEVAL_STRAINS + 32], 0.1, 1e-12);
  EXPECT_NEAR(r.slot[XMEVAL_STRAINS + 33], 0.2, 1e-12);
  EXPECT_NEAR(r.slot[XMEVAL_STRAINS + 35], 0.2, 1e-12);
  EXPECT_EQ(r.slot[XMEVAL_STRAINS + 36], 0.0);
  // 300 points do not fit the arrays: the evaluation fails instead of cutting.
  XmasqueGroup* many = Xmasque_New_Point_Group(3, m);
  for (int i = 0; i < 270; ++i) Xmasque_Point_Group_Add(many, c, 1e-6);
  Xmasque_Add_Group(s, many);
  std::memset(&r, 0, sizeof r);
  EXPECT_EQ(Xmasque_Fill_Point_Stresses(s, &bend, &r), 0);
  Xmasque_Register_Section(0, 0, 0, s, 1, 1);
  const XmasqueEvalInput in = {{0, -1.0, -1.0, 0, 0, 0}};
  EXPECT_EQ(Xmasque_Evaluate(XMEVAL_FIBRE_STATE, &in, &r), 1);
  for (const double v : r.slot) ASSERT_EQ(v, 0.0);
  Xmasque_Unregister_Section();
  Xmasque_Free_Section(s);
}

// Moment of resistance of the high-z rectangle by an own strip integration:
// B25 parabola-rectangle (17.5 MN/m², -2/-3.5 per mille), BSt 500 SA (500 MN/m², 2.5/25 per mille).
double Strip_Moment() {
  const double b = 0.3, h = 0.5, d = 0.45, As = 10e-4;
  auto concrete = [](double e) {
    if (e >= 0.0) return 0.0;
    if (e > -2.0) return -17500.0 * (1.0 - (1.0 + e / 2.0) * (1.0 + e / 2.0));
    return -17500.0;
  };
  auto steel = [](double e) { return std::clamp(200000.0 * e, -500000.0, 500000.0); };
  // Strains for a compression depth x from the top (z = -0.25): the utilisation 1 at either limit.
  auto plane = [&](double x, double* ec, double* es) {
    *ec = -3.5;
    *es = 3.5 * (d - x) / x;
    if (*es > 25.0) {
      *es = 25.0;
      *ec = -25.0 * x / (d - x);
    }
  };
  const int strips = 20000;
  auto forces = [&](double x, double* N, double* M) {
    double ec, es;
    plane(x, &ec, &es);
    *N = 0.0;
    *M = 0.0;
    for (int i = 0; i < strips; ++i) {
      const double depth = (i + 0.5) * h / strips;  // from the top
      const double e = ec + (es - ec) * depth / d;
      const double F = concrete(e) * b * h / strips;
      *N += F;
      *M += F * (depth - 0.25);  // z of the strip
    }
    const double Fs = steel(es) * As;
    *N += Fs;
    *M += Fs * 0.2;
  };
  double lo = 0.001, hi = 0.449, N = 0, M = 0;
  for (int it = 0; it < 100; ++it) {
    const double x = 0.5 * (lo + hi);
    forces(x, &N, &M);
    if (N < 0.0) hi = x; else lo = x;
  }
  return M;
}

TEST(Registered, BendingResistanceAgainstStripIntegration) {
  Rc rc;
  rc.s = Rc_High_Z();
  ASSERT_NE(rc.s, nullptr);
  ASSERT_EQ(Xmasque_Register_Section(0, 0, 0, rc.s, 1, 1), 1);
  const XmasqueEvalInput in = {{0, 100, 0, 0, 0, 0}};
  XmasqueEvalResult r;
  ASSERT_EQ(Xmasque_Evaluate(XMEVAL_LIMIT, &in, &r), 1);
  const double M = Strip_Moment();
  EXPECT_GT(M, 150.0);  // hand: about As f_y (d - 0.416 x) = 500·0.40 = 200 kNm
  EXPECT_NEAR(r.slot[XMEVAL_RATIO] * 100.0, M, 0.005 * M);
  EXPECT_NEAR(r.slot[4], 100.0, 1e-6 * 100);  // resultants scaled back to the target
  EXPECT_NEAR(r.slot[3], 0.0, 1e-4);
  EXPECT_NEAR(r.slot[XMEVAL_CONCRETE_MIN], -3.5, 1e-3);
  EXPECT_EQ(r.slot[0], 0.0);
  EXPECT_EQ(r.slot[1], 100.0);
  // Type 1: the state from two fibre strains: -3.5 at the top and +10 at the bars.
  const XmasqueEvalInput fib = {{90, -3.5, 10.0, 0, 0, 0}};
  ASSERT_EQ(Xmasque_Evaluate(XMEVAL_FIBRE_STATE, &fib, &r), 1);
  EXPECT_NEAR(r.slot[XMEVAL_CONCRETE_MIN], -3.5, 1e-9);
  EXPECT_NEAR(r.slot[XMEVAL_STEEL_MAX], 10.0, 1e-9);
  EXPECT_NEAR(r.slot[XMEVAL_DIRECTION], 90.0, 1e-9);
  // Type 5: tension and compression forces equal for this state only when N = 0; the lever arm is their distance.
  ASSERT_EQ(Xmasque_Evaluate(XMEVAL_LEVER_ARM_TYPE, &fib, &r), 1);
  EXPECT_NEAR(r.slot[XMEVAL_LEVER_ARM], std::hypot(r.slot[4] - r.slot[7], r.slot[5] - r.slot[8]), 1e-12);
  EXPECT_NEAR(r.slot[XMEVAL_POINT_DEPTH], 0.5, 1e-9);  // from the top fibre to the bottom corners
  for (int i = 13; i <= 16; ++i) EXPECT_EQ(r.slot[i], 0.0);
  // Type 2: forces the section carries give back the target.
  const XmasqueEvalInput f2 = {{0, 60, 0, 0, 0, 0}};
  ASSERT_EQ(Xmasque_Evaluate(XMEVAL_FORCES, &f2, &r), 1);
  EXPECT_NEAR(r.slot[4], 60.0, 1e-3);
  Xmasque_Unregister_Section();
}

TEST(RequiredFactor, SafetyFactorOfTheSteelStrain) {
  // DIN 1045 (1988) 17.2.2: 1.75 above 3 per mille, 2.1 at 0 and below, linear between.
  EXPECT_EQ(Xsinteg_Safety_Factor_Of_Strain(5.0), 1.75);
  EXPECT_EQ(Xsinteg_Safety_Factor_Of_Strain(0.0), 2.1);
  EXPECT_EQ(Xsinteg_Safety_Factor_Of_Strain(-1.0), 2.1);
  EXPECT_NEAR(Xsinteg_Safety_Factor_Of_Strain(1.5), 1.925, 1e-12);
  EXPECT_NEAR(Xsinteg_Safety_Factor_Of_Strain(3.0), 1.75, 1e-12);
}

class FactorSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    s = Rc_High_Z();
    ASSERT_NE(s, nullptr);
    // The bars carry the factor: option flags on their groups.
    for (int i = 1; i < Xmasque_Group_Count(s); ++i) {
      XmasqueOptions o{1, 0, 1.0}, old{};
      Xmasque_Swap_Group_Options(&old, Xmasque_Group_At(s, i), &o);
    }
  }
  void TearDown() override { Xmasque_Free_Section(s); }
  // Load ratio of the limit state along T at the factor f.
  double Ratio(const XsintegVector4& T, double f) {
    XsintegLimitResult l{};
    EXPECT_EQ(Xsinteg_Solve_Limit_State(s, &T, f, nullptr, &l, 0), 1);
    return l.ratio;
  }
  XmasqueSection* s = nullptr;
};

TEST_F(FactorSearch, CodesAtTheStartFactor) {
  const XsintegVector4 T{{0, 100, 0, 0}};
  const double r1 = Ratio(T, 1.0);
  ASSERT_GT(r1, 1.0);
  // Exactly adequate at the start: code 0 and the start factor.
  XsintegFactorResult res{};
  XsintegFactorControl fc{0.0, 1.0, 0.0, r1};
  ASSERT_EQ(Xsinteg_Solve_Required_Factor(s, &T, &fc, nullptr, &res), 1);
  EXPECT_EQ(res.code, XSFACTOR_FOUND);
  EXPECT_EQ(res.factor, 1.0);
  // Inadequate at the start: code 2, the factor never raised.
  fc.safety_factor = 1.1 * r1;
  ASSERT_EQ(Xsinteg_Solve_Required_Factor(s, &T, &fc, nullptr, &res), 1);
  EXPECT_EQ(res.code, XSFACTOR_START_INADEQUATE);
  EXPECT_EQ(res.factor, 1.0);
  // A lower bound of -1 acts as 0.
  fc = XsintegFactorControl{-1.0, 1.0, 0.0, r1};
  XsintegFactorResult res0{};
  ASSERT_EQ(Xsinteg_Solve_Required_Factor(s, &T, &fc, nullptr, &res0), 1);
  EXPECT_EQ(res0.code, XSFACTOR_FOUND);
  EXPECT_EQ(res0.factor, 1.0);
}

TEST_F(FactorSearch, FindsTheFactorOfTheRequiredSafety) {
  const XsintegVector4 T{{0, 100, 0, 0}};
  const double gamma = 0.75 * Ratio(T, 1.0);
  XsintegFactorControl fc{0.0, 1.0, 0.0, gamma};
  XsintegFactorResult res{};
  ASSERT_EQ(Xsinteg_Solve_Required_Factor(s, &T, &fc, nullptr, &res), 1);
  EXPECT_EQ(res.code, XSFACTOR_FOUND);
  EXPECT_GT(res.factor, 0.5);
  EXPECT_LT(res.factor, 0.9);
  // At the factor found the load ratio is the required one (within the search's 0.1 %).
  EXPECT_NEAR(Ratio(T, res.factor) / gamma, 1.0, 2e-3);
  // With the strain rule the ratio meets the rule of the limit state's steel strain.
  fc.safety_factor = 0.0;
  fc.start = 3.0;
  ASSERT_EQ(Xsinteg_Solve_Required_Factor(s, &T, &fc, nullptr, &res), 1);
  ASSERT_EQ(res.code, XSFACTOR_FOUND);
  const XsintegVector4 st{{res.limit.theta, res.limit.eps0, res.limit.kappa, res.limit.e4}};
  double g = 0.0;
  ASSERT_EQ(Xsinteg_Required_Safety_Factor(s, &st, 0.0, &g, nullptr), 1);
  EXPECT_NEAR(Ratio(T, res.factor) / g, 1.0, 2e-3);
  // A section without groups has no limit state: the solve fails, code 4096.
  XmasqueSection* empty = Xmasque_New_Section(2, 0);
  fc.safety_factor = 1.75;
  EXPECT_EQ(Xsinteg_Solve_Required_Factor(empty, &T, &fc, nullptr, &res), 0);
  EXPECT_EQ(res.code, XSFACTOR_SOLVE_FAILED);
  Xmasque_Free_Section(empty);
}

TEST_F(FactorSearch, RequiredSteelOfEvaluationType4) {
  // The bars at the factor found carry the target with the required safety factor 1.75.
  ASSERT_EQ(Xmasque_Register_Section(0, 0, 0, s, 1, 1), 1);
  const XmasqueEvalInput in = {{0, 80, 0, 1.75, 0.0, 0.1}};  // the search starts from 0.15·100·0.1 = 1.5
  XmasqueEvalResult r;
  ASSERT_EQ(Xmasque_Evaluate(XMEVAL_REQUIRED_FACTOR, &in, &r), 1);
  ASSERT_GT(r.slot[XMEVAL_FACTOR], 0.0);
  EXPECT_NEAR(r.slot[XMEVAL_RATIO] / 1.75, 1.0, 2e-3);
  // With slot 3 = 0 the safety factor follows the steel strain of the limit state.
  const XmasqueEvalInput rule = {{-50, 80, 0, 0.0, 0.0, 0.1}};
  ASSERT_EQ(Xmasque_Evaluate(XMEVAL_REQUIRED_FACTOR, &rule, &r), 1);
  ASSERT_GT(r.slot[XMEVAL_FACTOR], 0.0);
  EXPECT_NEAR(r.slot[XMEVAL_RATIO] / Xsinteg_Safety_Factor_Of_Strain(r.slot[XMEVAL_STEEL_MAX]), 1.0, 3e-3);
  Xmasque_Unregister_Section();
}

}  // namespace
