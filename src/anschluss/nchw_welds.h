#pragma once
// The welds that join the beam of a side's calculation model to its
// counterpart: all welds of the beam end as one group by the line
// cross-section method, then the flange welds under the deviation forces of
// inclined or haunched flanges.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "joint/jointparams.h"
#include "platform/olidocfwd.h"

// j: the working copy; member: the word before "flansch" and "steg" (null
// "Träger"); detail 0, 1 or 2; sketch: the explanatory-sketch flag. Stores
// the side's weld utilisation U_sb and raises the side's and the
// combination's U. Returns the weld group's result, or 1 when the weld
// utilisation marks a failure.
int Nchw_Check_Deviation_Forces(JointData* j, int side, CombinationResults* cr, const char* member, OliDoc* doc,
                                int detail, int sketch);

// The weld group of the side as the check above sets it up (no printout, no
// check): the throats a_w and lengths l_w of the eight welds in the order of
// the group, and the contact share. For the tests of the set-up.
struct WeldGroupRecord;
void Nchw_Beam_Weld_Group(const JointData* j, int side, const SideResults* sr, WeldGroupRecord* group);

// The lengths the weld group above gives the side's beam welds, from the
// connection model as given (not turned over); 0 for a side without beam
// welds. The parameter printout shows them (registered at start-up).
int Nchw_Beam_Weld_Lengths(const ConnectionModel* model, int side, BeamWeldLengths* out);
