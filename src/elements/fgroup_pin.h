#pragma once
// Formulas of a pin connection (EN 1993-1-8 Table 3.10 and its 2025 form):
// the force on eye bar 2, bending moment and shear force of the pin per load
// situation, the bearing resistance and the contact stress of an eye bar in
// the serviceability state with its limit; and the engagement length of a
// bolt screwed into a tapped hole. Eye bar 1 is plate 1, eye bar 2 plate 2
// (plate 2 selects it, any other number eye bar 1); serviceability 1 takes
// F_v,Ed,ser, 0 F_v,Ed.

#include "elements/fgroup.h"
#include "material/stbmat.h"
#include "platform/kvrogrft.h"

// L_t/d of the 2025 rules by bolt class (4.6, 5.6, 8.8, 10.9) and steel group
// (S235, S275, S355, S420 or high-strength).
inline constexpr int THREAD_BOLT_CLASSES = 4;
inline constexpr int THREAD_STEEL_GROUPS = 4;
extern const double ThreadEngagementTable[THREAD_BOLT_CLASSES][THREAD_STEEL_GROUPS];

// F_b,Ed of eye bar 2 = α·F (α 0.5 under the 2010 rules).
double Fgroup_Pin_Plate_Force(const FastenerGroupRecord* g, int serviceability, OliDoc* report, int detail);
// M_Ed (N·m) and the shear force (N) of the situation (0 to 3 under the 2025
// rules; any under 2010); either output may be null. Not a pin: both 0.
void Fgroup_Pin_Moment_And_Shear(const FastenerGroupRecord* g, int situation, int serviceability, double* m_ed_Nm,
                                 double* shear, OliDoc* report, int detail);
// Each stores its result for the eye bar (cleared first) and returns 1 when
// it is below -0.001 (the contact stress: when it cannot be computed, -1).
int Fgroup_Pin_Bearing_Resistance_Sls(FastenerGroupRecord* g, OliDoc* report, int detail, int plate);
int Fgroup_Pin_Bearing_Stress(FastenerGroupRecord* g, OliDoc* report, int detail, int plate);
int Fgroup_Pin_Bearing_Stress_Limit(FastenerGroupRecord* g, OliDoc* report, int detail, int plate);

// 0 when the engagement Δe of the bolt in the tapped plate suffices, 1 when
// it does not or the combination is not admitted; pins give 0.
int Fgroup_Check_Thread_Engagement(const MaterialRecord* tapped_plate, const FastenerGroupRecord* g, OliDoc* report,
                                   int detail);
