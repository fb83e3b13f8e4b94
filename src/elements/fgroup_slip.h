#pragma once
// Slip resistance of one preloaded bolt (EN 1993-1-8 3.9, ultimate and
// serviceability limit state, with a simultaneous tension), block tearing of
// a bolt group (3.10.2) and the tension resistance of an angle connected by
// one leg (3.10.3), each in the form of the edition in force.

#include "elements/fgroup.h"
#include "platform/kvrogrft.h"

// k_s by hole kind (Table 3.6).
extern const double SlipFactorTable[HOLE_KIND_COUNT];
// μ by slip class (Table 3.7 and the class of the 2025 rules); the letter
// printed is the character of SLIP_CLASS_LETTERS at the index.
inline constexpr int SLIP_CLASS_COUNT = 5;
extern const double SlipCoefficientTable[SLIP_CLASS_COUNT];
inline constexpr char SLIP_CLASS_LETTERS[] = "ABCDC";

// The slip class limited to the rows of the edition in force (0-3 under the
// 2010 rules, 0-4 under 2025), as the group validation keeps it.
int Fgroup_Slip_Class(int slip_class);

// F_s,Rd and F_s,Rd,ser per bolt, stored with the preload used (cleared
// first); 1 when below -0.001 or when the bolt is not slip-resistant.
// Rivets give 0 and store nothing.
int Fgroup_Slip_Resistance(FastenerGroupRecord* g, OliDoc* report, int detail);
int Fgroup_Slip_Resistance_Sls(FastenerGroupRecord* g, OliDoc* report, int detail);

// V_eff,Rd in N; concentric 1 for a symmetric group under concentric load.
// The areas are t times the lengths (callers that hold areas pass t = 1).
double Fgroup_Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double l_gv, double f_y,
                                       double f_u, double gamma_M0, double gamma_M2, OliDoc* report, int detail);
// N_u,Rd in N of an angle with n bolts in one row.
double Fgroup_Angle_Tension_Resistance(int n, double e1, double p1, double e2, double d0, double t, double A_net,
                                       double f_y, double f_u, double gamma_M2, int with_block_tearing,
                                       OliDoc* report, int detail);
