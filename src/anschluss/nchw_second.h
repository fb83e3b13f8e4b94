#pragma once
// The second calculation model of two frame corners: the diagonal corner
// (variant 3), whose second model is the column-side splice, and the
// vertical corner with a welded right side whose beam has an end-plate
// splice and "Zusatznachweise" on, whose second model is that splice. The
// model lives in g_joint_mirror, is fed per combination from the working
// copy and merged back into it.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The second model of one run; replaced by the next run of such a corner.
// Its block is the one of the combination computed last; its own value
// blocks keep each combination.
extern JointData& g_joint_mirror;
extern CombinationResults& g_joint_mirror_block;

// 1 for a diagonal frame corner, 2 for the vertical corner with the beam's
// end-plate splice, 0 for every other connection.
int Nchw_Second_Model_Kind(const JointData* work);

// The shift (mm) of a plate face of the given thickness along the cut of a
// connection inclined at beta degrees: thickness / tan(beta - 90°); the
// second model moves the intermediate-plate coordinates by it.
double Nchw_Second_Model_Plate_Offset(double thickness, double beta);

// " mit einer Neigung von …° gegen die Horizontale" after a model line,
// when the beam is inclined by more than 0.1°.
void Nchw_Write_Inclination(OliDoc* doc, double beam_angle);

// Builds g_joint_mirror from the working copy (caller: the position's
// record, which decides the kind, and gives the column profile and the plate
// coordinates as entered). A diagonal corner's copy is always a beam splice
// cut at β = -α; the combinations refuse it when its data check cannot keep
// that β. Called for every run: a joint without a second model empties
// g_joint_mirror.
void Nchw_Build_Second_Model(const JointData* caller, const JointData* work);

// Combination i of the second model after the working copy's side: the
// open sections of the printout closed (open_sections of them), the copy's
// forces from the side's results in block (the working copy's block of
// combination i), its data check, its computation in g_joint_mirror_block
// (which the run clears before a combination's first side), its results
// merged into block and its values kept. For both sides the side's section
// is opened again so that its own closing balances. 1 when the combination
// failed. mode: the working results mode.
int Nchw_Second_Model_Combination(JointData* work, CombinationResults* block, int i, int side, int open_sections,
                                  OliDoc* doc, int mode, int interactive);

// After the loop (diagonal corner): the column-cut results and the smaller
// stiffness of the second model into the working copy.
void Nchw_Merge_Second_Model(JointData* work);
