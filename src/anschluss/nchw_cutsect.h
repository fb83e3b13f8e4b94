#pragma once
// The cross-section resistance of the members at the cuts next to the
// connection ("Querschnittstragfähigkeit im Anschnitt"): column below and
// above, the beam at its cut and the beam at the end of a haunch.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Checks the cuts of one side (0 right, 1 left) of one combination with the
// forces the design values stored in its results, stores U, U_c/t and W per
// cut group and merges the group utilisations into the side's U and the
// combination's U. Returns 0, or 1 when a cut cannot be verified (the side's
// and the combination's U are then -1). mode: the working results mode.
int Nchw_Check_Cut_Sections(JointData* joint, int side, CombinationResults* comb, OliDoc* doc, int mode);
