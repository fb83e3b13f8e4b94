#pragma once
// The complete check of a fastener group after EN 1993-1-8 section 3: shear,
// bearing and slip of a shear connection by its category, net section, the
// 2 mm clearance condition, resin bearing of injection bolts, tension and
// punching by the tension category, the interaction of shear and tension,
// block tearing, angles connected by one leg, thread engagement, and for
// anchor bolts the concrete checks of EN 1992-4; pins go to the pin
// connection check. With a printout its lines, and the summary.

#include "elements/fgroup.h"
#include "platform/kvrogrft.h"

// Bit 0x1 of the result flags: 1 when a check failed or the input is invalid.
// The caller reads U_max (-1: not determinable) and the resistances.
int Fgroup_Check(FastenerGroupRecord* group, OliDoc* report, int detail);

// N_Rk,c of an anchor (EN 1992-4 7.2.1.4, edge factor 1), N.
double Fgroup_Anchor_Cone_Characteristic(const FastenerGroupRecord* group);
// F_b,Rd,resin of an injection bolt (EN 1993-1-8 3.6.2), N; stored in the
// record.
double Fgroup_Resin_Bearing_Resistance(FastenerGroupRecord* group, OliDoc* report, int detail);
