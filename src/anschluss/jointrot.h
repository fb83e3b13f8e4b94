#pragma once
// The rotational stiffness of one side of a joint in one load combination
// (EN 1993-1-8 6.3.1): S_j,ini = E z²/Σ(1/k_i), the stiffness ratio mu of
// Table 6.8, S_j = S_j,ini/mu and the rotation phi_j,Ed = M_j,Ed/S_j, with
// their derivation in the printout; the three values go into the side's
// results.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// side 0 or 1 of joint with the combination's blocks; the fourth argument is
// not read. detail is the run's report detail (1 or 2). 0 when done or
// skipped (a side not in bending, a thermal separation layer: nothing
// stored) and for null results; 1 after a calculation error (nothing
// stored).
int Joint_Rotational_Stiffness(const JointData* joint, int side, CombinationResults* results, int unused, OliDoc* doc,
                               int detail);
