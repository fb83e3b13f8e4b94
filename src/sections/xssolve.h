#pragma once
// Strain-plane solver of the general cross section: the limit state along a
// load ray (by which ratio a vector of internal forces can be scaled until a
// strain utilisation is reached) and the equilibrium strain plane of given
// internal forces. Strains in per mille, forces in the section's units
// (kN, kNm with coordinates in m). All systems are solved with
// Solve_Hybrid_Powell.
//
// The module keeps one static working state: one solve at a time.

#include "sections/xmasque.h"
#include "sections/xsvector.h"

// Tolerance on the residual norm and limit on accepted iterations; a null
// control means 1e-4 and 100.
struct XsintegSolverControl {
  double tolerance;
  int max_iterations;
};

inline constexpr double XSSOLVE_DEFAULT_TOLERANCE = 1e-4;
inline constexpr int XSSOLVE_DEFAULT_ITERATIONS = 100;

// Status of the results: the Powell info of the last inner solve plus one.
inline constexpr int XSSOLVE_CONVERGED = 0;      // residual norm at most the tolerance
inline constexpr int XSSOLVE_NOT_SOLVED = 1;     // rejected, or returned before any solve
inline constexpr int XSSOLVE_XTOL = 2;           // unknowns stopped moving, tolerance not met
inline constexpr int XSSOLVE_ITERATION_LIMIT = 3;
inline constexpr int XSSOLVE_TOL_TOO_SMALL = 4;
inline constexpr int XSSOLVE_NO_PROGRESS = 5;

// Mode word of the entries.
inline constexpr int XSSOLVE_WARM_START = 1;      // the state in the result record is the start
inline constexpr int XSSOLVE_NO_FALLBACK = 2;     // return failure when the first solve fails
inline constexpr int XSSOLVE_SKIP_PARAMETERS = 4; // no limit-parameter search (the load-ratio search still runs)

// Result of the limit-state entries.
struct XsintegLimitResult {
  double theta;   // strain state: gradient direction in [0, 2π)
  double eps0;    // strain at the frame origin
  double kappa;   // gradient magnitude
  double e4;      // fourth mode, 0 without it
  double N, My, Mz, R4;  // resultants of that state
  double residual;       // norm of the last residual vector
  int iterations;        // accepted Powell iterations, summed over the call
  double ratio;          // load ratio λ = (T·R)/(T·T); -1 until a solve set it
  double utilisation;    // strain utilisation of the state, or the requested level
  int status;
};

// Result of the equilibrium entry.
struct XsintegStateResult {
  double theta, eps0, kappa, e4;
  double residual;
  int iterations;
  int status;
};

// Record of the limit-parameter search: a member (θ, t) of the family of
// ultimate strain states.
struct XsintegLimitParameters {
  double theta;  // in [0, 2π) after a solve
  double t;      // 0 uniform compression ... 33 uniform tension
  double N, My, Mz, R4;
  double residual;
  int iterations;
  double ratio;  // over N, My, Mz; 1e10 when T·T·1e10 <= |T·R|
  int status;
};

// Input and result of the required-factor search.
struct XsintegFactorControl {
  double lower_bound;
  double start;
  double unused;
  double safety_factor;  // not positive: from the strain of the limit state
};
struct XsintegFactorResult {
  XsintegLimitResult limit;
  double factor;
  int code;
};

// Entries.
int Xsinteg_Solve_Limit_State(XmasqueSection* section, const XsintegVector4* target, double factor,
                              const XsintegSolverControl* control, XsintegLimitResult* result, int mode);
int Xsinteg_Solve_Utilisation_State(XmasqueSection* section, const XsintegVector4* target, double factor,
                                    const XsintegSolverControl* control, XsintegLimitResult* result, int mode,
                                    double level);
int Xsinteg_Solve_Equilibrium(XmasqueSection* section, const XsintegVector4* target, double factor,
                              const XsintegSolverControl* control, XsintegStateResult* result, int mode);
// The factor at which the load ratio of the limit state along the target
// equals the required safety factor (sections/xsfactor.h).
int Xsinteg_Solve_Required_Factor(XmasqueSection* section, const XsintegVector4* target,
                                  const XsintegFactorControl* factor_control, const XsintegSolverControl* control,
                                  XsintegFactorResult* result);

// Reach and reference point of a target: the magnitudes the section can
// reach in the target's components and the point about which the uniform
// limit state has no moment. Returns 1 (0 for null pointers).
int Xsinteg_Reach_And_Reference(XmasqueSection* section, const XsintegVector4* target, double factor,
                                XsintegVector4* reach, double* y_r, double* z_r);
// Factor k by which a target small against its reach is scaled (1 otherwise).
double Xsinteg_Target_Scale(const XsintegVector4* target, const XsintegVector4* reach);

// Inner solvers.
int Xsinteg_Solve_Ultimate_Plane(XmasqueSection* section, const XsintegVector4* target,
                                 const XsintegSolverControl* control, double factor, const XsintegVector4* reach,
                                 double y_r, double z_r, XsintegLimitResult* result, int mode, double level);
int Xsinteg_Solve_Limit_Parameters(XmasqueSection* section, const XsintegVector4* target,
                                   const XsintegSolverControl* control, double factor, const XsintegVector4* reach,
                                   double y_r, double z_r, XsintegLimitParameters* record, int mode);
int Xsinteg_Search_Limit_Parameters(XmasqueSection* section, const XsintegVector4* target, double factor,
                                    const XsintegSolverControl* control, XsintegLimitParameters* record, int mode);
int Xsinteg_Guess_Limit_Parameters(XmasqueSection* section, const XsintegVector4* target, double* theta_t,
                                   double factor, double y_r, double z_r);
int Xsinteg_Solve_Equilibrium_Plane(XmasqueSection* section, const XsintegVector4* target,
                                    const XsintegSolverControl* control, double factor, XsintegStateResult* record,
                                    int mode);
// These two work on the section and scales of the solve in progress.
int Xsinteg_Energy_Scales(const XsintegVector4* target);
int Xsinteg_Guess_Equilibrium_Plane(const XsintegVector4* target, XsintegStateResult* record);
// The two direction residuals of a resultant vector against the current
// target basis (its moments are shifted to the reference point in place).
int Xsinteg_Direction_Residuals(const XsintegLimitParameters* record, XsintegVector4* resultants, double* out);
// Orthonormal rows b0..b3, b0 along t.
void Xsinteg_Build_Target_Basis(const double* t, double basis[4][4]);

// Residual functions for Solve_Hybrid_Powell.
void Xsinteg_Residual_Ultimate(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Xsinteg_Residual_Ultimate4(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Xsinteg_Residual_Limit_Parameters(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Xsinteg_Residual_Equilibrium(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Xsinteg_Residual_Equilibrium4(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// The residual scales of a target on a section outside a solve in progress;
// the module's own working state is left as it was.
int Xsinteg_Energy_Scales_Of(XmasqueSection* section, const XsintegVector4* target, double scales[4]);
// Counts one residual (0) or Jacobian (1) evaluation of a solver outside this module.
void Xsinteg_Count_Evaluation(int jacobian);

// Diagnostics: evaluation counters, counted only while the switch is on.
void Xsinteg_Reset_Counters();
void Xsinteg_Get_Counters(int* function_count, int* jacobian_count);
int Xsinteg_Set_Counting(int on);

// The module's working state, copied out for inspection.
struct XsintegSolverState {
  XmasqueSection* section;
  double factor;
  double tolerance2;
  double y_r, z_r;
  double scales[4];
  const double* target;
  double basis[4][4];
  int basis_built;
  double level;
  int function_count, jacobian_count, counting;
};
void Xsinteg_Get_Solver_State(XsintegSolverState* out);
