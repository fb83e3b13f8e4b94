// Strain-plane solver: limit state along a load ray, limit-parameter search,
// equilibrium plane, scaling and reach, modes, bad input and kept settings.
// Sections in m, S235 bilinear (E 210000 N/mm², f_y 235 N/mm², limit 150 ‰),
// forces in kN and kNm.

#include "sections/xssolve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "sections/powell.h"
#include "sections/xmasque.h"
#include "sections/xsinteg.h"
#include "xsection_fixture.h"

namespace {

using xstest::kPi;
// hand: f_y b h²/4 = 235000 · 0.01 · 0.1²/4 = 5.875 kNm; N_pl = 235000 · 0.001 = 235 kN
constexpr double kMpl = 5.875;
constexpr double kNpl = 235.0;
// hand: M_pl (1 − (ε_y/ε_u)²/3) with ε_y = 235/210000 = 1.1190476 ‰, ε_u = 150 ‰
const double kMlimit = kMpl * (1.0 - std::pow(235.0 / 210000.0 / 150.0 * 1000.0, 2) / 3.0);

XsintegVector4 vec(double n, double my, double mz, double r4 = 0.0) { return XsintegVector4{{n, my, mz, r4}}; }

class XssolveTest : public xstest::SectionTest {
 public:
  // S235, optionally with an own prestrain (per mille).
  XmasqueMaterial* Steel(double prestrain = 0.0) {
    double p[XMASQUE_PARAM_COUNT];
    Xmasque_Bilinear_Material_Params(210000.0, 235.0, 0.0, 0.0, p);
    p[XMASQUE_P_EPS_V] = prestrain;
    return Add_Line(2, XMASQUE_TYP_STEEL, p);
  }
  // Plate 0.01 m (y) × 0.1 m (z) centred at (yc, zc): My bends it about its strong axis.
  XmasqueGroup* Plate(double yc = 0.0, double zc = 0.0, XmasqueMaterial* m = nullptr) {
    return Add_Rectangle(m ? m : Steel(), yc - 0.005, zc - 0.05, yc + 0.005, zc + 0.05);
  }
  // IPE 300 without fillets: h 300, b 150, t_w 7.1, t_f 10.7 mm.
  void Ipe300() {
    const double a = 0.15, c = a - 0.0107, w = 0.0071 / 2, f = 0.075;
    Add_Polygon(Steel(), {{-f, -a}, {f, -a}, {f, -c}, {w, -c}, {w, c}, {f, c}, {f, a}, {-f, a}, {-f, c}, {-w, c},
                          {-w, -c}, {-f, -c}});
  }
  double Ratio(const XsintegVector4& t, const XsintegSolverControl* c = nullptr, int mode = 0,
               XsintegLimitResult* out = nullptr) {
    XsintegLimitResult r{};
    const int ok = Xsinteg_Solve_Limit_State(section, &t, 1.0, c, &r, mode);
    EXPECT_EQ(ok, r.status == XSSOLVE_CONVERGED ? 1 : 0);
    if (out) *out = r;
    return r.ratio;
  }
};

// ---- limit state ----

TEST_F(XssolveTest, PlateInStrongAxisBending) {
  Plate();
  XsintegLimitResult r{};
  const double ratio = Ratio(vec(0, 1, 0), nullptr, 0, &r);
  EXPECT_EQ(r.status, XSSOLVE_CONVERGED);
  EXPECT_NEAR(ratio, kMlimit, 1e-4 * kMpl);  // 5.8749 kNm
  EXPECT_NEAR(r.My, ratio, 1e-9);
  EXPECT_EQ(r.utilisation, 1.0);
  EXPECT_NEAR(r.theta, kPi / 2, 1e-6);  // the gradient along +z for a positive My
  EXPECT_NEAR(r.kappa * 0.05, 150.0, 0.1);  // the limit strain at both edges
}

TEST_F(XssolveTest, IpeOutlineReachesWplTimesFy) {
  Ipe300();
  // hand: W_pl = 150·10.7·289.3 + 7.1·278.6²/4 = 602 100 mm³; 602.1 cm³ × 23.5 kN/cm² = 141.5 kNm
  EXPECT_NEAR(Ratio(vec(0, 1, 0)), 602.1e-6 * 235000.0, 0.005 * 141.5);
}

TEST_F(XssolveTest, TargetOutsideTheCapacityGivesRatioBelowOne) {
  Plate();
  XsintegLimitResult r{};
  const double ratio = Ratio(vec(0, 10, 0), nullptr, 0, &r);
  EXPECT_NEAR(ratio, kMlimit / 10.0, 1e-5 * kMpl);
  EXPECT_LT(ratio, 1.0);
  EXPECT_EQ(r.utilisation, 1.0);
  double u[3];
  const XsintegVector4 st{{r.theta, r.eps0, r.kappa, r.e4}};
  ASSERT_EQ(Xsinteg_Strain_Utilisation(section, &st, u), 1);
  EXPECT_NEAR(u[XSINTEG_UTIL_POSITIVE], 1.0, 1e-4);
}

// Own check, EN 1993-1-1 6.2.9.1(4), eq. (6.32) for a rectangle: M_N = M_pl (1 − n²).
TEST_F(XssolveTest, RectangleInteractionOfEn1993) {
  Plate();
  // λ + λ²/4 = 1 → λ = 2(√2 − 1) = 0.8284
  EXPECT_NEAR(Ratio(vec(-0.5 * kNpl, kMpl, 0)), 2.0 * (std::sqrt(2.0) - 1.0), 0.001 * 0.8284);
  // 0.75 λ + λ²/4 = 1 → λ = 1
  EXPECT_NEAR(Ratio(vec(-0.5 * kNpl, 0.75 * kMpl, 0)), 1.0, 0.001);
}

// ---- scaling and reach ----

TEST_F(XssolveTest, ZeroTargetIsScaledByAMillion) {
  Plate();
  const XsintegVector4 zero = vec(0, 0, 0);
  XsintegVector4 reach{};
  double y = 1, z = 1;
  ASSERT_EQ(Xsinteg_Reach_And_Reference(section, &zero, 1.0, &reach, &y, &z), 1);
  EXPECT_EQ(Xsinteg_Target_Scale(&zero, &reach), 1e6);
  XsintegLimitResult r{};
  EXPECT_EQ(Xsinteg_Solve_Limit_State(section, &zero, 1.0, nullptr, &r, 0), 1);
  EXPECT_DOUBLE_EQ(r.ratio, 1e16);  // the capped 1e10 times k
}

TEST_F(XssolveTest, WarmStartAtTheZeroStateUpToRounding) {
  // What the load-ratio search hands the load-ray solve for a zero target:
  // the equilibrium of no force, zero but for rounding.
  Plate();
  const XsintegVector4 zero = vec(0, 0, 0);
  XsintegVector4 reach{};
  double y, z;
  Xsinteg_Reach_And_Reference(section, &zero, 1.0, &reach, &y, &z);
  XsintegLimitResult r{};
  r.theta = 3.1;
  r.eps0 = -3e-17;
  r.kappa = 4e-18;
  EXPECT_EQ(Xsinteg_Solve_Ultimate_Plane(section, &zero, nullptr, 1.0, &reach, y, z, &r, XSSOLVE_WARM_START, 1.0), 1);
  EXPECT_EQ(r.ratio, 1e10);
  EXPECT_NEAR(std::fabs(r.N), kNpl, 1e-3 * kNpl);  // a uniform limit state
}

TEST_F(XssolveTest, SmallTargetsAreScaledAndTheRatioRefersToTheCallersTarget) {
  Plate();
  XsintegVector4 reach{};
  double y, z;
  const XsintegVector4 unit = vec(0, 1, 0);
  Xsinteg_Reach_And_Reference(section, &unit, 1.0, &reach, &y, &z);
  double rn = 0.0;
  for (double v : reach.v) rn += v * v;
  rn = std::sqrt(rn);
  ASSERT_GT(rn, 100.0);  // the uniform limit state alone reaches N_pl
  // A million times smaller than the reach: k = 0.001 |R| / |T| = 1000.
  const XsintegVector4 tiny = vec(0, 1e-6 * rn, 0);
  EXPECT_NEAR(Xsinteg_Target_Scale(&tiny, &reach), 1000.0, 1e-9);
  EXPECT_NEAR(Ratio(tiny) * 1e-6 * rn, kMlimit, 1e-4 * kMpl);
  // 0.001 of the reach is left alone.
  const XsintegVector4 small = vec(0, 0.001 * rn, 0);
  EXPECT_EQ(Xsinteg_Target_Scale(&small, &reach), 1.0);
  // So small that 1e6 |T| <= 0.001 |R|: k = 1e6.
  const XsintegVector4 minute = vec(0, 1e-10 * rn, 0);
  EXPECT_EQ(Xsinteg_Target_Scale(&minute, &reach), 1e6);
}

TEST_F(XssolveTest, ReferencePointIsWhereTheUniformLimitStateHasNoMoment) {
  Plate(0.3, 0.2);
  const XsintegVector4 t = vec(-1, 0, 0);
  XsintegVector4 reach{};
  double y = 0, z = 0;
  Xsinteg_Reach_And_Reference(section, &t, 1.0, &reach, &y, &z);
  EXPECT_NEAR(y, 0.3, 1e-9);
  EXPECT_NEAR(z, 0.2, 1e-9);
  EXPECT_NEAR(reach.v[0], kNpl, 1e-6);
}

TEST_F(XssolveTest, UniformLimitStateWithoutAxialForceKeepsTheOrigin) {
  // A plate and an equal one counted negatively: a uniform strain gives no
  // axial force, only a moment.
  XmasqueMaterial* m = Steel();
  Plate(0.0, 0.2, m);
  XmasqueGroup* g = Plate(0.0, -0.2, m);
  XmasqueOptions negative{0, 0, -1.0}, old{};
  Xmasque_Swap_Group_Options(&old, g, &negative);
  const XsintegVector4 t = vec(-1, 0, 0);
  XsintegVector4 reach{};
  double y = 5, z = 5;
  Xsinteg_Reach_And_Reference(section, &t, 1.0, &reach, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

// ---- limit parameters ----

TEST_F(XssolveTest, GuessOfTheDomainParameter) {
  Plate();
  // The family member at (π/2, 20) of this steel plate: mostly tension, its
  // N far steeper than 24° above the moment plane.
  const double at20[2] = {kPi / 2, 20.0};
  XsintegVector4 r20{};
  ASSERT_EQ(Xsinteg_Limit_State_Resultants(section, at20, 1.0, &r20), 1);
  ASSERT_GT(std::atan2(r20.v[0], std::fabs(r20.v[1])), 24.0 * kPi / 180.0);
  struct Case {
    const char* what;
    XsintegVector4 t;
    double want_t;
  };
  const Case cases[] = {
      {"pure compression: 16 + (30/pi)(-pi/2)", vec(-1, 0, 0), 1.0},
      {"N steeper than 24 degrees", vec(r20.v[0], r20.v[1], 0), 20.0},
      {"pure moment", vec(0, 1, 0), 16.0},
      {"no target", vec(0, 0, 0), 16.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double tt[2] = {-1, -1};
    ASSERT_EQ(Xsinteg_Guess_Limit_Parameters(section, &c.t, tt, 1.0, 0.0, 0.0), 1);
    EXPECT_EQ(tt[1], c.want_t);
  }
  {
    // 25° above the moment plane starts at 20 too, but this plate's member
    // there points badly (cosine below 0.5): the walk goes down in steps of
    // 0.5 while the direction improves, here to pure bending at 16.
    const XsintegVector4 t = vec(std::tan(25.0 * kPi / 180.0), 1, 0);
    double tt[2];
    ASSERT_EQ(Xsinteg_Guess_Limit_Parameters(section, &t, tt, 1.0, 0.0, 0.0), 1);
    EXPECT_EQ(tt[1], 16.0);
    EXPECT_NEAR(tt[0], kPi / 2, 1e-12);
  }
}

TEST_F(XssolveTest, StepHookCutsTheStepNearTheEndsOfTheFamily) {
  struct Case {
    double t, pt, ptheta, want_t, want_theta;
  };
  const Case cases[] = {
      {15.0, 4.0, 0.0, 2.0, 0.0},   // c = 2
      {0.5, 4.0, 0.0, 0.5, 0.0},    // |d| < 1: c = 0.5
      {2.0, 4.0, 0.0, 1.0, 0.0},    // |d| < 4: c = d/2 = 1
      {31.5, 4.0, 0.0, 0.75, 0.0},  // d = 33 − t = 1.5: c = 0.75
      {15.0, 1.0, 0.1, 1.0, 0.1},   // inside the bound: unchanged
      {15.0, 0.0, 0.7, 0.0, 0.35},  // θ at most 0.35 rad
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    int n = 2, ld = 2, iflag = POWELL_IFLAG_STEP;
    double x[2] = {c.t, 0.0}, p[2] = {c.pt, c.ptheta}, fjac[4] = {};
    Xsinteg_Residual_Limit_Parameters(&n, x, p, fjac, &ld, &iflag);
    EXPECT_NEAR(p[0], c.want_t, 1e-12);
    EXPECT_NEAR(p[1], c.want_theta, 1e-12);
    EXPECT_EQ(iflag, POWELL_IFLAG_STEP);
  }
}

TEST_F(XssolveTest, LimitParameterAngleIsNormalisedAfterEverySolve) {
  Plate();
  const XsintegVector4 reach = vec(kNpl, kMpl, 0.6, 0);
  const XsintegVector4 t = vec(0, -1, 0);
  for (double start : {-0.3, -kPi / 2 - 0.2, 7.0, 13.0}) {
    SCOPED_TRACE(start);
    XsintegLimitParameters rec{};
    rec.theta = start;
    rec.t = 16.0;
    Xsinteg_Solve_Limit_Parameters(section, &t, nullptr, 1.0, &reach, 0.0, 0.0, &rec, XSSOLVE_WARM_START);
    EXPECT_GE(rec.theta, 0.0);
    EXPECT_LT(rec.theta, 2 * kPi);
  }
}

// ---- equilibrium ----

TEST_F(XssolveTest, AxialForceGivesTheUniformElasticStrain) {
  Plate();
  const XsintegVector4 t = vec(-0.5 * kNpl, 0, 0);
  XsintegStateResult r{};
  ASSERT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, nullptr, &r, 0), 1);
  EXPECT_EQ(r.status, XSSOLVE_CONVERGED);
  // hand: −117.5 / (0.001 m² · 210000) = −0.5595 ‰
  EXPECT_NEAR(r.eps0, -117.5 / (0.001 * 210000.0), 1e-6);
  EXPECT_NEAR(r.kappa, 0.0, 1e-6);
}

TEST_F(XssolveTest, ElasticMomentGivesMOverEI) {
  Plate();
  const XsintegVector4 t = vec(0, 1.0, 0);
  XsintegStateResult r{};
  ASSERT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, nullptr, &r, 0), 1);
  // hand: I = 0.01·0.1³/12 = 8.333e-7 m⁴; κ = 1 / (210000 · 8.333e-7) = 5.714 ‰/m
  EXPECT_NEAR(r.kappa, 1.0 / (210000.0 * 0.01 * 0.001 / 12.0), 1e-4);
  EXPECT_NEAR(r.theta, kPi / 2, 1e-6);
  EXPECT_NEAR(r.eps0, 0.0, 1e-8);
}

// With maxit 1 the solve stops after the first evaluation and hands back its start.
XsintegStateResult Start_Of(XmasqueSection* s, const XsintegVector4& t) {
  const XsintegSolverControl one{1e-12, 1};
  XsintegStateResult r{};
  Xsinteg_Solve_Equilibrium_Plane(s, &t, &one, 1.0, &r, 0);
  EXPECT_EQ(r.status, XSSOLVE_ITERATION_LIMIT);
  EXPECT_EQ(r.iterations, 1);
  return r;
}

TEST_F(XssolveTest, StartOfAnAxialForceThroughTheCentroid) {
  Plate(0.3, 0.2);
  double v[XSINTEG_SV_COUNT];
  ASSERT_EQ(Xsinteg_Section_Values(section, XSINTEG_SELECT_ALL, 1, v), 1);
  const double ys = v[XSINTEG_SV_YS], zs = v[XSINTEG_SV_ZS];
  EXPECT_NEAR(ys, 0.3, 1e-12);
  EXPECT_NEAR(zs, 0.2, 1e-12);
  const XsintegStateResult r = Start_Of(section, vec(-10, -10 * zs, 10 * ys));
  EXPECT_EQ(r.kappa, 0.0);
  EXPECT_DOUBLE_EQ(r.eps0, -1e-4);  // −1e-4 − m with m = 0: no prestrain
}

TEST_F(XssolveTest, StartTakesTheMeanPrestrain) {
  Plate(0.0, 0.0, Steel(-0.5));
  const XsintegStateResult r = Start_Of(section, vec(-10, 0, 0));
  EXPECT_EQ(r.kappa, 0.0);
  EXPECT_DOUBLE_EQ(r.eps0, -1e-4 + 0.5);
}

TEST_F(XssolveTest, StartGradientStandsAtRightAnglesToTheMoment) {
  Plate();
  // A positive My needs strains growing with z, a positive Mz strains falling with y.
  const XsintegStateResult my = Start_Of(section, vec(0, 1, 0));
  EXPECT_NEAR(my.theta, kPi / 2, 1e-12);
  EXPECT_GT(my.kappa, 0.0);
  const XsintegStateResult mz = Start_Of(section, vec(0, 0, 0.1));
  EXPECT_NEAR(mz.theta, kPi, 1e-12);
}

TEST_F(XssolveTest, EquilibriumWithTheFourthMode) {
  // Two plates at z = ±0.2; the lower one has its own plane w = 1, so e4
  // shortens it alone. State ε0 = −0.3 ‰, e4 = 0.2: strains −0.3 and −0.5 ‰.
  // hand: N = 210·(−0.3) + 210·(−0.5) = −168 kN; My = −63·0.2 + (−105)·(−0.2)
  // = 8.4 kNm; R4 = ∫σ w dA = −105.
  g_xsinteg_flags |= XSINTEG_FOURTH_MODE;
  XmasqueOptions o = {XMASQUE_OPT_FOURTH_MODE, 0, 0};
  Xmasque_Set_Calc_Options(section, &o);
  XmasqueMaterial* m = Steel();
  Plate(0.0, 0.2, m);
  XmasqueGroup* lower = Plate(0.0, -0.2, m);
  XsintegVector4 w = vec(1.0, 0.0, 0.0);
  Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
  Xmasque_Set_Group_Strain(lower, &w);
  Xmasque_Invalidate(section, XMASQUE_GROUP_STRAINS_CHECKED);
  Xmasque_Prepare_Section(section, 0);
  ASSERT_EQ(Xsinteg_Section_Has_Group_Planes(section), 1);
  const XsintegVector4 t = vec(-168.0, 8.4, 0.0, -105.0);
  XsintegStateResult r{};
  ASSERT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, nullptr, &r, 0), 1);
  EXPECT_NEAR(r.eps0, -0.3, 1e-6);
  EXPECT_NEAR(r.e4, 0.2, 1e-6);
  EXPECT_NEAR(r.kappa, 0.0, 1e-6);
}

TEST_F(XssolveTest, ZeroTargetKeepsUnitScales) {
  Plate();
  const XsintegVector4 zero = vec(0, 0, 0);
  XsintegStateResult r{};
  EXPECT_EQ(Xsinteg_Solve_Equilibrium_Plane(section, &zero, nullptr, 1.0, &r, 0), 1);
  XsintegSolverState st{};
  Xsinteg_Get_Solver_State(&st);
  for (double s : st.scales) EXPECT_EQ(s, 1.0);
  EXPECT_NEAR(r.eps0, 0.0, 1e-6);
}

TEST_F(XssolveTest, EquilibriumAngleIsNormalised) {
  Plate();
  for (const XsintegVector4& t : {vec(0, -1, 0), vec(0, 0, -0.1), vec(-50, -1, -0.1)}) {
    XsintegStateResult r{};
    ASSERT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, nullptr, &r, 0), 1);
    EXPECT_GE(r.theta, 0.0);
    EXPECT_LT(r.theta, 2 * kPi);
  }
}

// ---- modes ----

TEST_F(XssolveTest, WarmStartAtTheSolutionStopsAtTheFirstResidual) {
  Plate();
  const XsintegVector4 t = vec(0, 1, 0);
  XsintegLimitResult r{};
  ASSERT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, nullptr, &r, 0), 1);
  XsintegLimitResult again = r;
  again.iterations = 99;
  ASSERT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, nullptr, &again, XSSOLVE_WARM_START), 1);
  EXPECT_EQ(again.status, XSSOLVE_CONVERGED);
  EXPECT_EQ(again.iterations, 0);
  EXPECT_EQ(again.ratio, r.ratio);
}

TEST_F(XssolveTest, NoFallbackReturnsTheScaledRatioOfTheFirstSolve) {
  Plate();
  // Small enough to be scaled, and two iterations are too few.
  const XsintegVector4 t = vec(-117.5e-6, 5.875e-6, 0);
  const XsintegSolverControl two{1e-4, 2};
  XsintegLimitResult r{};
  EXPECT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, &two, &r, XSSOLVE_NO_FALLBACK), 0);
  EXPECT_EQ(r.status, XSSOLVE_ITERATION_LIMIT);
  // The same first solve by hand.
  XsintegVector4 reach{};
  double y, z;
  Xsinteg_Reach_And_Reference(section, &t, 1.0, &reach, &y, &z);
  const double k = Xsinteg_Target_Scale(&t, &reach);
  EXPECT_GT(k, 1.0);
  const XsintegVector4 kt = vec(k * t.v[0], k * t.v[1], 0);
  XsintegLimitResult first{};
  EXPECT_EQ(Xsinteg_Solve_Ultimate_Plane(section, &kt, &two, 1.0, &reach, y, z, &first, 0, 1.0), 0);
  EXPECT_DOUBLE_EQ(r.ratio, k * first.ratio);
  EXPECT_EQ(r.iterations, first.iterations);
}

TEST_F(XssolveTest, SkippingTheParameterSearchStillRunsTheLoadRatioSearch) {
  Plate();
  const XsintegVector4 t = vec(-0.5 * kNpl, kMpl, 0);
  const XsintegSolverControl five{1e-4, 5};
  XsintegLimitResult all{}, skip{};
  ASSERT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, &five, &all, 0), 1);
  ASSERT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, &five, &skip, XSSOLVE_SKIP_PARAMETERS), 1);
  // The first solve fails with five iterations; both end in the load-ratio search.
  XsintegVector4 reach{};
  double y, z;
  Xsinteg_Reach_And_Reference(section, &t, 1.0, &reach, &y, &z);
  XsintegLimitResult first{};
  EXPECT_EQ(Xsinteg_Solve_Ultimate_Plane(section, &t, &five, 1.0, &reach, y, z, &first, 0, 1.0), 0);
  EXPECT_GT(skip.iterations, first.iterations);
  EXPECT_NEAR(skip.ratio, 2.0 * (std::sqrt(2.0) - 1.0), 0.001);
  // They differ by exactly the iterations of the parameter search.
  XsintegLimitParameters lp{};
  Xsinteg_Solve_Limit_Parameters(section, &t, &five, 1.0, &reach, y, z, &lp, 0);
  EXPECT_GE(lp.iterations, 1);
  EXPECT_EQ(all.iterations - skip.iterations, lp.iterations);
  EXPECT_EQ(all.ratio, skip.ratio);
}

TEST_F(XssolveTest, ParameterSearchAnswersOnlyARequestForItsLevel) {
  Plate();
  // One iteration: the load-ray solve fails at once, while the limit
  // parameters of pure bending are exact at their first residual.
  const XsintegVector4 t = vec(0, 1, 0);
  const XsintegSolverControl one{1e-4, 1};
  XsintegLimitResult r{};
  ASSERT_EQ(Xsinteg_Solve_Utilisation_State(section, &t, 1.0, &one, &r, 0, 1.0), 1);
  EXPECT_EQ(r.status, XSSOLVE_CONVERGED);
  EXPECT_NEAR(r.ratio, kMlimit, 1e-4 * kMpl);
  EXPECT_NEAR(r.utilisation, 1.0, 0.001);
  // Every member of the family has utilisation 1, so it is no answer at 0.5.
  XsintegLimitResult half{};
  const int ok = Xsinteg_Solve_Utilisation_State(section, &t, 1.0, &one, &half, 0, 0.5);
  if (ok) {
    EXPECT_LE(half.utilisation, 0.5 + 0.001);
  } else {
    EXPECT_NE(half.status, XSSOLVE_CONVERGED);
  }
}

TEST_F(XssolveTest, UtilisationLevelBelowOne) {
  Plate();
  const XsintegVector4 t = vec(0, 1, 0);
  XsintegLimitResult r{};
  ASSERT_EQ(Xsinteg_Solve_Utilisation_State(section, &t, 1.0, nullptr, &r, 0, 0.5), 1);
  // hand: edge strain 0.5 · 150 = 75 ‰; M = M_pl (1 − (1.1190/75)²/3) = 5.87456 kNm
  EXPECT_NEAR(r.kappa * 0.05, 75.0, 0.05);
  EXPECT_NEAR(r.ratio, kMpl * (1.0 - std::pow(235.0 / 210.0 / 75.0, 2) / 3.0), 1e-4 * kMpl);
  EXPECT_EQ(r.utilisation, 0.5);
}

TEST_F(XssolveTest, ConvergedOnTheOppositeRayIsNoSuccess) {
  Plate();
  // Start at the limit state of −T: its direction residuals vanish and its
  // utilisation is 1, but the resultant points away from T.
  const XsintegVector4 t = vec(0, 1, 0);
  XsintegLimitResult r{};
  r.theta = 3 * kPi / 2;
  r.kappa = 3000.0;  // 150 ‰ at z = ∓0.05
  EXPECT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, nullptr, &r, XSSOLVE_WARM_START | XSSOLVE_NO_FALLBACK), 0);
  EXPECT_NEAR(r.ratio, -kMlimit, 1e-4 * kMpl);
  EXPECT_NE(r.status, XSSOLVE_CONVERGED);
}

TEST_F(XssolveTest, ColdSolveMissedIsFoundFromTheLimitState) {
  Plate();
  // Three iterations are too few from the cold start near the plastic moment.
  const XsintegVector4 t = vec(0, 5.87, 0);
  const XsintegSolverControl three{1e-4, 3};
  XsintegStateResult cold{};
  EXPECT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, &three, &cold, XSSOLVE_NO_FALLBACK), 0);
  EXPECT_EQ(cold.status, XSSOLVE_ITERATION_LIMIT);
  XsintegStateResult r{};
  ASSERT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, &three, &r, 0), 1);
  EXPECT_EQ(r.status, XSSOLVE_CONVERGED);
  EXPECT_EQ(g_xsinteg_prestrain_factor, 1.0);
  EXPECT_GT(r.iterations, 0);
  EXPECT_NEAR(r.theta, kPi / 2, 1e-6);
  // hand: M = M_pl (1 − (ε_y/ε_e)²/3) with the edge strain ε_e = 0.05 κ
  const double edge = 0.05 * r.kappa;
  EXPECT_NEAR(kMpl * (1.0 - std::pow(235.0 / 210.0 / edge, 2) / 3.0), 5.87, 1e-4 * 5.87);
}

TEST_F(XssolveTest, FallbackStateCarriesTheSectionsOwnPrestrain) {
  // The fallback solves with the prestrain scaled like its start; what it
  // returns must carry the target with the prestrain as it is.
  Plate(0.0, 0.0, Steel(-0.5));
  const XsintegVector4 t = vec(0, 5.87, 0);
  const XsintegSolverControl six{1e-4, 6};
  XsintegStateResult cold{};
  EXPECT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, &six, &cold, XSSOLVE_NO_FALLBACK), 0);
  XsintegStateResult r{};
  ASSERT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, &six, &r, 0), 1);
  EXPECT_EQ(g_xsinteg_prestrain_factor, 1.0);
  const XsintegVector4 res = Integrate(XsintegVector4{{r.theta, r.eps0, r.kappa, r.e4}});
  EXPECT_NEAR(res.v[0], 0.0, 1e-3 * kNpl);
  EXPECT_NEAR(res.v[1], 5.87, 1e-3 * 5.87);
  // The prestrain of −0.5 ‰ is made up by the plane: +0.5 ‰ at the centroid.
  EXPECT_NEAR(r.eps0, 0.5, 0.01);
}

TEST_F(XssolveTest, EquilibriumBeyondTheCapacityFails) {
  Plate();
  const XsintegVector4 t = vec(0, 2 * kMpl, 0);
  XsintegStateResult r{};
  EXPECT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, nullptr, &r, 0), 0);
  EXPECT_NE(r.status, XSSOLVE_CONVERGED);
  EXPECT_EQ(g_xsinteg_prestrain_factor, 1.0);
}

// ---- bad input, counters and kept settings ----

TEST_F(XssolveTest, BadInputReturnsBeforeAnySolve) {
  Plate();
  const XsintegVector4 t = vec(0, 1, 0);
  const int was = Xsinteg_Set_Counting(1);
  Xsinteg_Reset_Counters();
  XsintegLimitResult lr{};
  lr.status = 77;
  EXPECT_EQ(Xsinteg_Solve_Limit_State(nullptr, &t, 1.0, nullptr, &lr, 0), 0);
  EXPECT_EQ(Xsinteg_Solve_Limit_State(section, nullptr, 1.0, nullptr, &lr, 0), 0);
  EXPECT_EQ(Xsinteg_Solve_Limit_State(section, &t, 1.0, nullptr, nullptr, 0), 0);
  EXPECT_EQ(Xsinteg_Solve_Utilisation_State(nullptr, &t, 1.0, nullptr, &lr, 0, 0.5), 0);
  XsintegStateResult sr{};
  sr.status = 77;
  EXPECT_EQ(Xsinteg_Solve_Equilibrium(nullptr, &t, 1.0, nullptr, &sr, 0), 0);
  EXPECT_EQ(sr.status, XSSOLVE_NOT_SOLVED);
  sr.status = 77;
  EXPECT_EQ(Xsinteg_Solve_Equilibrium(section, nullptr, 1.0, nullptr, &sr, 0), 0);
  EXPECT_EQ(sr.status, XSSOLVE_NOT_SOLVED);
  EXPECT_EQ(Xsinteg_Solve_Equilibrium(section, &t, 1.0, nullptr, nullptr, 0), 0);
  XsintegLimitParameters lp{};
  EXPECT_EQ(Xsinteg_Search_Limit_Parameters(nullptr, &t, 1.0, nullptr, &lp, 0), 0);
  EXPECT_EQ(lp.status, XSSOLVE_NOT_SOLVED);
  int f = -1, j = -1;
  Xsinteg_Get_Counters(&f, &j);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(j, 0);
  Xsinteg_Set_Counting(was);
}

TEST_F(XssolveTest, RequiredFactorRefusesMissingArguments) {
  Plate();
  const XsintegVector4 t = vec(0, 1, 0);
  const XsintegFactorControl fc{0.0, 1.0, 0.0, 1.75};
  XsintegFactorResult r{};
  EXPECT_EQ(Xsinteg_Solve_Required_Factor(section, &t, nullptr, nullptr, &r), 0);
  EXPECT_EQ(r.limit.status, XSSOLVE_NOT_SOLVED);
  r.limit.status = XSSOLVE_CONVERGED;
  EXPECT_EQ(Xsinteg_Solve_Required_Factor(nullptr, &t, &fc, nullptr, &r), 0);
  EXPECT_EQ(r.limit.status, XSSOLVE_NOT_SOLVED);
  EXPECT_EQ(Xsinteg_Solve_Required_Factor(section, nullptr, &fc, nullptr, &r), 0);
  EXPECT_EQ(Xsinteg_Solve_Required_Factor(section, &t, &fc, nullptr, nullptr), 0);
}

TEST_F(XssolveTest, CountersCountOnlyWhileSwitchedOn) {
  Plate();
  const XsintegVector4 t = vec(-0.5 * kNpl, kMpl, 0);
  EXPECT_EQ(Xsinteg_Set_Counting(0), 0);  // off by default
  Xsinteg_Reset_Counters();
  XsintegLimitResult r{};
  Xsinteg_Solve_Limit_State(section, &t, 1.0, nullptr, &r, 0);
  int f = -1, j = -1;
  Xsinteg_Get_Counters(&f, &j);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(j, 0);
  EXPECT_EQ(Xsinteg_Set_Counting(1), 0);
  Xsinteg_Solve_Limit_State(section, &t, 1.0, nullptr, &r, 0);
  Xsinteg_Get_Counters(&f, nullptr);
  Xsinteg_Get_Counters(nullptr, &j);
  EXPECT_GT(f, r.iterations);
  EXPECT_GT(j, 0);
  EXPECT_EQ(Xsinteg_Set_Counting(0), 1);
}

bool same_state(const XsintegSolverState& a, const XsintegSolverState& b) {
  return a.section == b.section && a.factor == b.factor && a.tolerance2 == b.tolerance2 && a.y_r == b.y_r &&
         a.z_r == b.z_r && std::memcmp(a.scales, b.scales, sizeof a.scales) == 0 && a.target == b.target &&
         a.basis_built == b.basis_built && a.level == b.level && a.counting == b.counting;
}

TEST_F(XssolveTest, EveryEntryLeavesTheSettingsAsItFoundThem) {
  Plate();
  // Settings a caller might hold: scales on at 1, a flag bit without effect,
  // the prestrain factor at 1.
  const XsintegVector4 ones = vec(1, 1, 1, 1);
  Xsinteg_Set_Result_Scales(&ones);
  Xsinteg_Set_Flags(0x4);
  const XsintegSolverControl two{1e-4, 2}, three{1e-4, 3};
  struct Call {
    const char* what;
    XsintegVector4 t;
    const XsintegSolverControl* control;
    int mode;
    bool equilibrium;
  };
  const Call calls[] = {
      {"limit state", vec(0, 1, 0), nullptr, 0, false},
      {"limit state through the load-ratio search", vec(-0.5 * kNpl, kMpl, 0), &two, 0, false},
      {"failed limit state", vec(-0.5 * kNpl, kMpl, 0), &two, XSSOLVE_NO_FALLBACK, false},
      {"equilibrium", vec(-10, 1, 0), nullptr, 0, true},
      {"equilibrium through the fallback", vec(0, 5.87, 0), &three, 0, true},
      {"failed equilibrium", vec(0, 2 * kMpl, 0), nullptr, 0, true},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.what);
    XsintegSolverState before{}, after{};
    Xsinteg_Get_Solver_State(&before);
    const XsintegResultScales scales = g_xsinteg_result_scales;
    if (c.equilibrium) {
      XsintegStateResult r{};
      Xsinteg_Solve_Equilibrium(section, &c.t, 1.0, c.control, &r, c.mode);
    } else {
      XsintegLimitResult r{};
      Xsinteg_Solve_Limit_State(section, &c.t, 1.0, c.control, &r, c.mode);
    }
    Xsinteg_Get_Solver_State(&after);
    EXPECT_TRUE(same_state(before, after));
    EXPECT_EQ(after.section, nullptr);
    EXPECT_EQ(after.target, nullptr);
    EXPECT_EQ(after.level, 1.0);
    EXPECT_EQ(g_xsinteg_prestrain_factor, 1.0);
    EXPECT_EQ(g_xsinteg_flags, 0x4u);
    EXPECT_EQ(g_xsinteg_result_scales.active, scales.active);
    EXPECT_EQ(std::memcmp(&g_xsinteg_result_scales.values, &scales.values, sizeof scales.values), 0);
  }
}

}  // namespace
