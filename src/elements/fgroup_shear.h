#pragma once
// Shear and bearing resistance of one fastener of a group (EN 1993-1-8
// Table 3.4, 3.6.1, 3.8 and Table 3.10; anchors in shear after EN 1992-4),
// with the 0.85 factor of M12/M14 bolts in 2 mm clearance holes and the
// long-joint reduction β_Lf. Each routine stores its result in the group
// record (cleared first), writes its derivation into the report (null:
// compute only) and returns 1 only when the stored value is below -0.001.

#include "elements/fgroup.h"
#include "platform/kvrogrft.h"

// 1 and 0.85 when the 2 mm clearance rule of M12/M14 applies, else 0 and
// 1.0; factor may be null.
int Fgroup_Clearance_Shear_Factor(const FastenerGroupRecord* g, double* factor);
// F_v,Rd per fastener and shear plane.
int Fgroup_Shear_Resistance(FastenerGroupRecord* g, OliDoc* report, int detail);
// F reduced for a long joint of length L_j; subscript names the force ("v",
// "b") in the printed line.
double Fgroup_Long_Joint_Reduction(const char* subscript, OliDoc* report, int detail, double p1, double L_j,
                                   double d, double F);
// F_b,Rd in plate 2 (plate 2, with e1,2 and e2,2) or plate 1 (any other value).
int Fgroup_Bearing_Resistance(FastenerGroupRecord* g, OliDoc* report, int detail, int plate);
