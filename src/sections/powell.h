#pragma once
// Powell's hybrid method for n non-linear equations in n unknowns, with the
// fixed settings every solver of the program uses. The iteration is our own;
// it calls only the linear-algebra blocks of cminpack. Unlike the published
// drivers it counts accepted steps, limits the solve by that count and lets
// the residual function shorten each step before it is tried.
//
// Arguments follow the MINPACK convention: scalars by address, the Jacobian
// column by column with leading dimension ldfjac.

// Residual function of Solve_Hybrid_Powell (n, x, fvec, fjac, ldfjac, iflag).
// iflag 1: residuals at x into fvec; iflag 2: Jacobian at x into fjac;
// iflag 3: the step about to be taken arrives in the fvec position (the trial
// point is x minus it) and may be scaled in place. A negative iflag left by
// the function ends the solve; -1 means the residuals are small enough.
using PowellFunction = void (*)(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// Residual function of Solve_Hybrid_Powell_Fd (n, x, fvec, iflag): residuals
// only, iflag 1 for the iterates and 2 for the difference quotients.
using PowellFunctionFd = void (*)(int* n, double* x, double* fvec, int* iflag);

// iflag values on entry of a residual function.
inline constexpr int POWELL_IFLAG_RESIDUALS = 1;
inline constexpr int POWELL_IFLAG_JACOBIAN = 2;
inline constexpr int POWELL_IFLAG_STEP = 3;
// iflag a residual function leaves when its residuals are small enough.
inline constexpr int POWELL_IFLAG_CONVERGED = -1;

// info values (a negative info is the flag the residual function left).
inline constexpr int POWELL_INFO_REJECTED = 0;     // arguments rejected, nothing done
inline constexpr int POWELL_INFO_XTOL = 1;         // relative change of x at most tol
inline constexpr int POWELL_INFO_LIMIT = 2;        // iteration limit reached
inline constexpr int POWELL_INFO_TOL_TOO_SMALL = 3; // no further improvement possible
inline constexpr int POWELL_INFO_NO_PROGRESS = 4;  // no progress (also a residual turned non-finite)

// Iteration limit used when the caller gives none (maxit below 1).
inline constexpr int POWELL_DEFAULT_MAXIT = 200;

// Work array sizes.
inline constexpr int Powell_Work_Size(int n) { return n * (n + 13) / 2; }
inline constexpr int Powell_Fd_Work_Size(int n) { return n * (3 * n + 13) / 2; }

// Solves with the Jacobian from fcn (iflag 2). x: start in, last accepted
// point out; fvec: residuals at x; fjac: n by n work; tol: relative tolerance
// on x; maxit: limit on accepted steps (in/out, below 1 becomes 200); iter:
// 1 after the first evaluation plus the accepted steps; wa: lwa doubles, at
// least n(n+13)/2. Returns 0 after a solve and n when the arguments are
// rejected (n > ldfjac, n <= 0, tol < 0, lwa too small; nothing changes then
// but info = iter = 0).
int Solve_Hybrid_Powell(PowellFunction fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                        double* tol, int* maxit, int* info, double* wa, int* lwa, int* iter);

// The same with a forward-difference Jacobian of relative step epsfcn
// (in/out; a negative value becomes 0); no step hook; wa at least n(3n+13)/2.
int Solve_Hybrid_Powell_Fd(PowellFunctionFd fcn, int* n, double* x, double* fvec, double* tol, int* maxit,
                           double* epsfcn, int* info, double* wa, int* lwa, int* iter);
