#pragma once
// Search for the required factor: the factor on the steel-type groups at
// which the load ratio of the limit state along a target equals a required
// safety factor, given or from the steel strain of the limit state (1.75
// above 3 per mille, rising linearly to 2.1 at 0 per mille; DIN 1045). A
// regula falsi on the factor with the limit-state solver at each trial, and
// a direct solve of strain plane and factor together.
// Xsinteg_Solve_Required_Factor (sections/xssolve.h) is its entry.

#include "sections/xssolve.h"

// Search codes of XsintegFactorResult.
inline constexpr int XSFACTOR_FOUND = 0;
inline constexpr int XSFACTOR_AT_LOWER_BOUND = 1;
inline constexpr int XSFACTOR_START_INADEQUATE = 2;
inline constexpr int XSFACTOR_SOLVE_FAILED = 0x1000;  // also: no result within the pass limit
inline constexpr int XSFACTOR_MAX_PASSES = 100;

// gamma: the given one when positive, else the strain rule on the state's
// extreme strains; the result says whether those could be computed.
int Xsinteg_Required_Safety_Factor(XmasqueSection* section, const XsintegVector4* state, double given,
                                   double* gamma, double extremes[9]);
// The strain rule alone, from the largest strain of the steel-type groups.
double Xsinteg_Safety_Factor_Of_Strain(double eps_s);
// Residual function of the direct solve (unknowns -eps0, ky, kz, ln f).
void Xsinteg_Residual_Required_Factor(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
