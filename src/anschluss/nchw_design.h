#pragma once
// The design values of one side for one load combination ("Bemessungsgrößen"):
// the forces at the cuts stored in the side's results and turned with a
// turned model, the moment at the face of the end plate or angle, the
// partial internal forces of the flanges and the web, the loading class,
// the bolt rows that take part, and whether the component method may be
// used for the combination (EN 1993-1-8 6.2.7.1(2): the axial force within
// 5 % of N_pl,Rd). Forces in N, moments in Nmm, lengths in mm.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Results of Nchw_Design_Values.
inline constexpr int DESIGN_VALUES_DONE = 0;
// No bolt row lies in the elastic tension zone of the beam.
inline constexpr int DESIGN_VALUES_NO_TENSION_ROW = 1;
// The forces at the cuts need the column-cut distances, which the data
// check has not given: the combination is not computed.
inline constexpr int DESIGN_VALUES_NOT_CALCULATED = 2;

// joint: the working copy of the run (its method options and the side's
// bolts per row may change); results: the combination's block, whose side
// gets the values; combination 0-based; side 0 right, 1 left. Prints under
// the heading "Bemessungsgrößen" with a document when the printout control
// asks for design values; detail 1 short, 2 full; show_distances and
// show_steps go to the cut forces; variant the frame-corner or T-joint
// variant (0 for the second model).
int Nchw_Design_Values(JointData* joint, CombinationResults* results, int combination, int side, OliDoc* doc,
                       int detail, int show_distances, int show_steps, int variant);
