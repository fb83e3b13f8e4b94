// Powell's hybrid drivers: the calling contract, the accepted-step counter
// and its limit, the step hook, non-finite residuals, and known problems.

#include "sections/powell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// What the residual functions below saw; reset by every test.
struct Trace {
  int residual_calls = 0;
  int jacobian_calls = 0;
  int hook_calls = 0;
  int stop_on_first = 0;        // set -1 on the first residual call
  double tolerance = 0.0;       // set -1 when |f|² <= tolerance²
  int nan_after = -1;           // residuals NaN from this residual call on
  int quotient_flag = 0;        // flag the Fd residual leaves during difference quotients
  double hook_scale = 1.0;
  std::vector<std::vector<double>> hook_points;
};
Trace g_trace;

void finish_residuals(int n, const double* f, int* iflag) {
  double ss = 0.0;
  for (int i = 0; i < n; ++i) ss += f[i] * f[i];
  if (g_trace.tolerance > 0.0 && ss <= g_trace.tolerance * g_trace.tolerance) *iflag = POWELL_IFLAG_CONVERGED;
  if (g_trace.stop_on_first && g_trace.residual_calls == 1) *iflag = POWELL_IFLAG_CONVERGED;
}

void on_hook(int n, const double* x, double* p) {
  ++g_trace.hook_calls;
  g_trace.hook_points.emplace_back(x, x + n);
  for (int i = 0; i < n; ++i) p[i] *= g_trace.hook_scale;
}

// Rosenbrock's system, the first test problem of the MINPACK-1 user guide.
void rosenbrock(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag == POWELL_IFLAG_RESIDUALS) {
    ++g_trace.residual_calls;
    fvec[0] = 10.0 * (x[1] - x[0] * x[0]);
    fvec[1] = 1.0 - x[0];
    if (g_trace.nan_after >= 0 && g_trace.residual_calls >= g_trace.nan_after)
      fvec[0] = std::numeric_limits<double>::quiet_NaN();
    finish_residuals(*n, fvec, iflag);
  } else if (*iflag == POWELL_IFLAG_JACOBIAN) {
    ++g_trace.jacobian_calls;
    const int ld = *ldfjac;
    fjac[0] = -20.0 * x[0];
    fjac[1] = -1.0;
    fjac[ld] = 10.0;
    fjac[ld + 1] = 0.0;
  } else if (*iflag == POWELL_IFLAG_STEP) {
    on_hook(*n, x, fvec);
  }
}

void rosenbrock_fd(int* n, double* x, double* fvec, int* iflag) {
  const bool quotient = *iflag == POWELL_IFLAG_JACOBIAN;
  if (!quotient) ++g_trace.residual_calls;
  fvec[0] = 10.0 * (x[1] - x[0] * x[0]);
  fvec[1] = 1.0 - x[0];
  if (quotient) {
    ++g_trace.jacobian_calls;
    if (g_trace.quotient_flag != 0) *iflag = g_trace.quotient_flag;
    return;
  }
  finish_residuals(*n, fvec, iflag);
}

// (x1² + 1, x2): no root.
void no_root(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag == POWELL_IFLAG_RESIDUALS) {
    ++g_trace.residual_calls;
    fvec[0] = x[0] * x[0] + 1.0;
    fvec[1] = x[1];
    finish_residuals(*n, fvec, iflag);
  } else if (*iflag == POWELL_IFLAG_JACOBIAN) {
    ++g_trace.jacobian_calls;
    fjac[0] = 2.0 * x[0];
    fjac[1] = 0.0;
    fjac[*ldfjac] = 0.0;
    fjac[*ldfjac + 1] = 1.0;
  }
}

// 1 + 1e-9·x: every step is accepted and the reduction stays tiny, the
// slow-progress stall over ten steps.
void flat(int* n, double* x, double* fvec, double* fjac, int*, int* iflag) {
  if (*iflag == POWELL_IFLAG_RESIDUALS) {
    ++g_trace.residual_calls;
    fvec[0] = 1.0 + 1e-9 * x[0];
    finish_residuals(*n, fvec, iflag);
  } else if (*iflag == POWELL_IFLAG_JACOBIAN) {
    ++g_trace.jacobian_calls;
    fjac[0] = 1e-9;
  }
}

// The faces of two plates whose centre lines meet at the origin at 60°:
// face 1 at 0.5 above the 0° line, face 2 at 0.4 right of the 60° line.
// Unknowns: the corner point (y, z); residuals: its distances to the faces.
constexpr double kPi = 3.14159265358979323846;
void faces_60(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  const double ny = std::sin(kPi / 3.0), nz = -std::cos(kPi / 3.0);
  if (*iflag == POWELL_IFLAG_RESIDUALS) {
    ++g_trace.residual_calls;
    fvec[0] = x[1] - 0.5;
    fvec[1] = ny * x[0] + nz * x[1] - 0.4;
    double ss = fvec[0] * fvec[0] + fvec[1] * fvec[1];
    if (ss <= 1e-10) *iflag = POWELL_IFLAG_CONVERGED;
    (void)n;
  } else if (*iflag == POWELL_IFLAG_JACOBIAN) {
    ++g_trace.jacobian_calls;
    fjac[0] = 0.0;
    fjac[1] = ny;
    fjac[*ldfjac] = 1.0;
    fjac[*ldfjac + 1] = nz;
  }
}

struct Call {
  int n = 2;
  double x[4] = {-1.2, 1.0, 0.0, 0.0};
  double fvec[4] = {};
  double fjac[16] = {};
  int ldfjac = 2;
  double tol = 1e-10;
  int maxit = 100;
  int info = -99;
  double wa[64] = {};
  int lwa = 15;
  int iter = -99;
  int solve(PowellFunction f) {
    return Solve_Hybrid_Powell(f, &n, x, fvec, fjac, &ldfjac, &tol, &maxit, &info, wa, &lwa, &iter);
  }
};

class PowellTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = Trace{}; }
};

TEST_F(PowellTest, ContractTable) {
  struct Case {
    const char* what;
    int n, ldfjac, lwa, maxit;
    double tol;
    int stop_on_first;
    int want_return, want_info, want_iter, want_maxit, want_calls;
  };
  const Case cases[] = {
      // maxit below 1 becomes 200 and the caller sees it.
      {"maxit 0", 2, 2, 15, 0, 1e-10, 1, 0, -1, 0, 200, 1},
      {"maxit -3", 2, 2, 15, -3, 1e-10, 1, 0, -1, 0, 200, 1},
      // Rejections touch nothing: not x, not maxit, not the residual.
      {"lwa 14 for n 2", 2, 2, 14, 0, 1e-10, 0, 2, 0, 0, 0, 0},
      {"n above ldfjac", 2, 1, 15, 7, 1e-10, 0, 2, 0, 0, 7, 0},
      {"n 0", 0, 2, 15, 7, 1e-10, 0, 0, 0, 0, 7, 0},
      {"negative tol", 2, 2, 15, 7, -1e-3, 0, 2, 0, 0, 7, 0},
      // -1 on the first call: info -1, and the counter was never raised.
      {"stop on first call", 2, 2, 15, 50, 1e-10, 1, 0, -1, 0, 50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_trace = Trace{};
    g_trace.stop_on_first = c.stop_on_first;
    Call call;
    call.n = c.n;
    call.ldfjac = c.ldfjac;
    call.lwa = c.lwa;
    call.maxit = c.maxit;
    call.tol = c.tol;
    EXPECT_EQ(call.solve(rosenbrock), c.want_return);
    EXPECT_EQ(call.info, c.want_info);
    EXPECT_EQ(call.iter, c.want_iter);
    EXPECT_EQ(call.maxit, c.want_maxit);
    EXPECT_EQ(g_trace.residual_calls, c.want_calls);
    EXPECT_EQ(g_trace.jacobian_calls, 0);
    EXPECT_EQ(call.x[0], -1.2);
    EXPECT_EQ(call.x[1], 1.0);
  }
}

TEST_F(PowellTest, LimitCountsAcceptedStepsOnly) {
  // Rosenbrock needs more than five steps; maxit m allows m - 1 of them.
  for (int m : {1, 2, 3, 6}) {
    SCOPED_TRACE(m);
    g_trace = Trace{};
    Call call;
    call.maxit = m;
    call.solve(rosenbrock);
    EXPECT_EQ(call.info, POWELL_INFO_LIMIT);
    EXPECT_EQ(call.iter, m);  // the first evaluation and m - 1 accepted steps
    EXPECT_EQ(call.maxit, m);
    // maxit 1: the first evaluation only, no Jacobian.
    if (m == 1) {
      EXPECT_EQ(g_trace.jacobian_calls, 0);
      EXPECT_EQ(g_trace.residual_calls, 1);
    }
  }
}

TEST_F(PowellTest, StallIsReportedAsNoProgress) {
  Call call;
  call.n = 1;
  call.ldfjac = 1;
  call.lwa = Powell_Work_Size(1);
  call.x[0] = 1.0;
  call.maxit = 1000;
  call.tol = 1e-12;
  call.solve(flat);
  EXPECT_EQ(call.info, POWELL_INFO_NO_PROGRESS);
  // Ten accepted steps without a reduction of 0.1 % end it, far below the limit.
  EXPECT_LE(call.iter, 12);
  EXPECT_TRUE(std::isfinite(call.x[0]));
}

TEST_F(PowellTest, RosenbrockFromTheGuideStart) {
  g_trace.tolerance = 1e-10;
  Call call;
  call.solve(rosenbrock);
  EXPECT_TRUE(call.info == -1 || call.info == 1) << call.info;
  EXPECT_NEAR(call.x[0], 1.0, 1e-8);
  EXPECT_NEAR(call.x[1], 1.0, 1e-8);
  EXPECT_GT(call.iter, 1);
}

TEST_F(PowellTest, RosenbrockWithoutResidualStopEndsOnTheStepTolerance) {
  Call call;
  call.solve(rosenbrock);
  EXPECT_EQ(call.info, POWELL_INFO_XTOL);
  EXPECT_NEAR(call.x[0], 1.0, 1e-8);
  EXPECT_NEAR(call.x[1], 1.0, 1e-8);
}

TEST_F(PowellTest, FaceIntersectionAsTheThinWalledCalculatorCallsIt) {
  Call call;
  call.x[0] = 0.0;
  call.x[1] = 0.0;
  call.tol = 0.001 * std::sqrt(1e-10);
  call.maxit = 50;
  call.lwa = 15;
  call.solve(faces_60);
  EXPECT_TRUE(call.info == -1 || call.info == 1) << call.info;
  // hand: z = 0.5; y = (0.4 + 0.5·cos 60°)/sin 60° = 1.3/√3 = 0.7505553
  EXPECT_NEAR(call.x[0], 1.3 / std::sqrt(3.0), 1e-5);
  EXPECT_NEAR(call.x[1], 0.5, 1e-5);
}

TEST_F(PowellTest, HookThatHalvesEveryStepStillConverges) {
  g_trace.tolerance = 1e-10;
  g_trace.hook_scale = 0.5;
  Call call;
  call.solve(rosenbrock);
  EXPECT_TRUE(call.info == -1 || call.info == 1) << call.info;
  EXPECT_NEAR(call.x[0], 1.0, 1e-8);
  EXPECT_NEAR(call.x[1], 1.0, 1e-8);
  // Accepted steps are the moves of x between hook calls, and the last move
  // after the last hook call; rejected steps leave x where it was.
  ASSERT_FALSE(g_trace.hook_points.empty());
  int moves = 0;
  for (size_t i = 1; i < g_trace.hook_points.size(); ++i)
    if (g_trace.hook_points[i] != g_trace.hook_points[i - 1]) ++moves;
  const std::vector<double> last(call.x, call.x + 2);
  if (last != g_trace.hook_points.back()) ++moves;
  EXPECT_EQ(call.iter, 1 + moves);
  EXPECT_GE(g_trace.hook_calls, moves);
}

TEST_F(PowellTest, HookThatZeroesTheStepEndsWithoutMoving) {
  g_trace.hook_scale = 0.0;
  Call call;
  call.maxit = 1000;
  call.solve(rosenbrock);
  EXPECT_GT(call.info, 0);
  EXPECT_EQ(call.iter, 1);
  EXPECT_EQ(call.x[0], -1.2);
  EXPECT_EQ(call.x[1], 1.0);
  // Only the start was evaluated, and the hook ran a bounded number of times.
  EXPECT_EQ(g_trace.residual_calls, 1);
  EXPECT_LT(g_trace.hook_calls, 50);
}

TEST_F(PowellTest, ResidualTurningNanEndsAtTheLastAcceptedPoint) {
  g_trace.tolerance = 1e-10;
  g_trace.nan_after = 5;
  Call call;
  call.solve(rosenbrock);
  EXPECT_EQ(call.info, POWELL_INFO_NO_PROGRESS);
  EXPECT_TRUE(std::isfinite(call.x[0]) && std::isfinite(call.x[1]));
  EXPECT_TRUE(std::isfinite(call.fvec[0]) && std::isfinite(call.fvec[1]));
  // x and fvec belong together.
  EXPECT_DOUBLE_EQ(call.fvec[0], 10.0 * (call.x[1] - call.x[0] * call.x[0]));
  EXPECT_DOUBLE_EQ(call.fvec[1], 1.0 - call.x[0]);
  EXPECT_EQ(g_trace.residual_calls, 5);
}

TEST_F(PowellTest, NanAtTheStartEndsAtOnce) {
  g_trace.nan_after = 1;
  Call call;
  call.solve(rosenbrock);
  EXPECT_EQ(call.info, POWELL_INFO_NO_PROGRESS);
  EXPECT_EQ(call.x[0], -1.2);
  EXPECT_EQ(g_trace.jacobian_calls, 0);
}

TEST_F(PowellTest, SystemWithoutRootEndsWithinTheLimit) {
  g_trace.tolerance = 1e-4;
  Call call;
  call.x[0] = 3.0;
  call.x[1] = 2.0;
  call.maxit = 100;
  call.solve(no_root);
  EXPECT_GE(call.info, 1);
  EXPECT_LE(call.info, 4);
  EXPECT_LE(call.iter, 100);
  EXPECT_LT(g_trace.residual_calls, 1000);
  EXPECT_TRUE(std::isfinite(call.x[0]) && std::isfinite(call.x[1]));
  // The best it can do is the minimum of |f| at (0, 0).
  EXPECT_LT(std::fabs(call.x[0]), 0.1);
}

struct FdCall {
  int n = 2;
  double x[2] = {-1.2, 1.0};
  double fvec[2] = {};
  double tol = 1e-10;
  int maxit = 100;
  double epsfcn = 0.0;
  int info = -99;
  double wa[64] = {};
  int lwa = Powell_Fd_Work_Size(2);
  int iter = -99;
  int solve() { return Solve_Hybrid_Powell_Fd(rosenbrock_fd, &n, x, fvec, &tol, &maxit, &epsfcn, &info, wa, &lwa, &iter); }
};

TEST_F(PowellTest, DifferenceDriverSolvesRosenbrock) {
  g_trace.tolerance = 1e-10;
  FdCall call;
  call.maxit = 0;
  call.epsfcn = -1.0;
  EXPECT_EQ(call.solve(), 0);
  EXPECT_EQ(call.maxit, 200);
  EXPECT_EQ(call.epsfcn, 0.0);
  EXPECT_TRUE(call.info == -1 || call.info == 1) << call.info;
  EXPECT_NEAR(call.x[0], 1.0, 1e-7);
  EXPECT_NEAR(call.x[1], 1.0, 1e-7);
  EXPECT_GT(g_trace.jacobian_calls, 0);
}

TEST_F(PowellTest, DifferenceDriverFlagsDuringQuotients) {
  {
    // -1 during the difference quotients is not a stop.
    g_trace = Trace{};
    g_trace.tolerance = 1e-10;
    g_trace.quotient_flag = POWELL_IFLAG_CONVERGED;
    FdCall call;
    call.solve();
    EXPECT_TRUE(call.info == -1 || call.info == 1) << call.info;
    EXPECT_NEAR(call.x[0], 1.0, 1e-7);
  }
  {
    // Below -1 it ends the solve with that flag at the start point.
    g_trace = Trace{};
    g_trace.quotient_flag = -7;
    FdCall call;
    call.solve();
    EXPECT_EQ(call.info, -7);
    EXPECT_EQ(call.iter, 1);
    EXPECT_EQ(call.x[0], -1.2);
    EXPECT_EQ(call.x[1], 1.0);
  }
}

TEST_F(PowellTest, DifferenceDriverRejections) {
  {
    FdCall call;
    call.lwa = Powell_Fd_Work_Size(2) - 1;
    call.epsfcn = -1.0;
    call.maxit = 0;
    EXPECT_EQ(call.solve(), 2);
    EXPECT_EQ(call.info, 0);
    EXPECT_EQ(call.iter, 0);
    EXPECT_EQ(call.maxit, 0);
    EXPECT_EQ(call.epsfcn, -1.0);
    EXPECT_EQ(g_trace.residual_calls, 0);
  }
  {
    FdCall call;
    call.tol = -1.0;
    EXPECT_EQ(call.solve(), 2);
    EXPECT_EQ(call.info, 0);
  }
  {
    FdCall call;
    call.n = -1;
    EXPECT_EQ(call.solve(), -1);
    EXPECT_EQ(call.info, 0);
  }
  EXPECT_EQ(g_trace.residual_calls, 0);
}

TEST_F(PowellTest, NullArgumentsAreRejected) {
  Call call;
  int n = 2;
  EXPECT_EQ(Solve_Hybrid_Powell(nullptr, &n, call.x, call.fvec, call.fjac, &call.ldfjac, &call.tol, &call.maxit,
                                &call.info, call.wa, &call.lwa, &call.iter),
            2);
  EXPECT_EQ(call.info, 0);
  EXPECT_EQ(Solve_Hybrid_Powell(rosenbrock, nullptr, call.x, call.fvec, call.fjac, &call.ldfjac, &call.tol,
                                &call.maxit, &call.info, call.wa, &call.lwa, &call.iter),
            0);
  EXPECT_EQ(g_trace.residual_calls, 0);
}

TEST(PowellWorkSize, MatchesTheTable) {
  EXPECT_EQ(Powell_Work_Size(2), 15);
  EXPECT_EQ(Powell_Work_Size(3), 24);
  EXPECT_EQ(Powell_Work_Size(4), 34);
  EXPECT_EQ(Powell_Fd_Work_Size(2), 19);
}

}  // namespace
