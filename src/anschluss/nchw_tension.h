#pragma once
// The tension plate ("Zuglasche") of a beam-to-column side: the plate in
// tension on its net section, its bolts at the beam flange in shear and in
// bearing, and the end-plate bolts that carry the web shear, in shear and in
// bearing. Works on the working copy g_joint_work.

#include "anschluss/nchw_results.h"
#include "platform/olidocfwd.h"

// One side (0 right, 1 left) of one combination: the checks with their
// printout (detail: the run's print level 0, 1 or 2), the largest
// utilisation in the side's U_z (-1 after any error) merged into the
// combination's U. A null document computes silently. Returns 0 when every
// check was made, 1 when one could not be (the combination is then not
// designed, as for any other step of the run).
int Nchw_Check_Tension_Plate(int side, CombinationResults* cr, OliDoc* doc, int detail);
