#pragma once
// Resistances of one fastener of a group in tension: F_t,Rd of bolts, rivets
// and anchor bolts (steel failure, bond and pull-out after EN 1992-4 and EN
// 1992-1-1), the punching shear resistance B_p,Rd of EN 1993-1-8 Table 3.4,
// and the characteristic concrete resistances of an anchor.

#include "elements/fgroup.h"
#include "platform/kvrogrft.h"

// F_t,Rd, stored (cleared first); 1 when it is below -0.001. Injection bolts
// and pins give 0 and store nothing.
int Fgroup_Tension_Resistance(FastenerGroupRecord* g, OliDoc* report, int detail);
// B_p,Rd, stored (cleared first); 1 when it is below -0.001. Anchor bolts, a
// bolt in a tapped hole and a rivet that is not countersunk give 0 and store
// nothing.
int Fgroup_Punching_Resistance(FastenerGroupRecord* g, OliDoc* report, int detail);

// Modes of Fgroup_Concrete_Cone_Resistance.
inline constexpr int CONE_BREAKOUT = 0;  // N_Rk,c of the concrete cone, printed
inline constexpr int CONE_BONDED = 1;    // N_Rk,p of a bonded anchor, never printed
// Anchorage kind of a bonded anchor; the record offers none so far.
inline constexpr int ANCHORAGE_BONDED = 2;

// N in N; written nowhere.
double Fgroup_Concrete_Cone_Resistance(const FastenerGroupRecord* g, int mode, OliDoc* report, int detail);
// γ_c·v_min of concrete without shear reinforcement (N/mm²), member depth h.
double Fgroup_Concrete_Shear_Strength(double h, double f_ck);
