#pragma once
// The component method for one side and one load combination: which basic
// components apply to the side, their calculation through the component
// driver, the report of components that failed or were not computed, and
// then the joint resistances of the side (or, without the bending check,
// only its shear resistances).

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Returns of Joint_Summarise_Components besides the non-zero result of the
// component selection check.
inline constexpr int SUMMARY_DONE = 0;
inline constexpr int SUMMARY_FAILED = 1;
// Of Joint_Summarise_Basic_Components: the joint resistances follow.
inline constexpr int SUMMARY_RESISTANCES = -1;

// joint: the working (or mirrored) copy; results: the combination, its
// side[side] is used; doc null computes only; detail 0, 1, 2; sketches:
// passed to the driver; intermediate: the printout's "Zwischenergebnisse"
// (the components print only then); message_box: a platform message on
// failure.
int Joint_Summarise_Components(JointData* joint, int side, CombinationResults* results, OliDoc* doc, int detail,
                               int sketches, int intermediate, int message_box);
// Its two parts: the basic components with their summary ("Fazit"), which
// answers SUMMARY_RESISTANCES where the joint resistances follow, and those
// resistances, assembled from the components.
int Joint_Summarise_Basic_Components(JointData* joint, int side, CombinationResults* results, OliDoc* doc,
                                     int detail, int sketches, int intermediate, int message_box);
int Joint_Summarise_Resistances(JointData* joint, int side, CombinationResults* results, OliDoc* doc, int detail);

// The basic components the summary computes for the side of the block
// (under the joint's component mask as the summary adjusts it for the
// side), in order, into components (at most size of them); their count.
// Changes nothing.
int Joint_Summary_Components(const JointData* joint, int side, const SideResults* results, int* components,
                             int size);

// The run-wide flags of the component method (g_components_listed,
// g_component_tension_flag, g_weld_governs) back to 0; the calculation run
// calls it at its start, so that one position never inherits them from the
// one before.
void Joint_Reset_Run_Flags(void);
