#pragma once
// The stiffener checks of one joint side ("Nachweis der Stegsteifen"): the
// design force of every stiffening plate (tension, compression, intermediate
// and diagonal column stiffeners, the tension plate or head plate of a frame
// corner, the haunch-kink stiffener of the beam and the triangular rib) from
// the beam's forces and the inner lever arm, each handed to the plate checks
// of the member checks. Forces in N, lengths in mm, angles in degrees.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Share of the compression passed on by contact at most (at least a quarter
// goes through the welds).
inline constexpr double STIFFENER_CONTACT_SHARE_MAX = 0.75;

// The checks of side (0 right, 1 left) in one load combination;
// corner_variant_2: the joint checks pass 1 for a frame corner of variant 2.
// The largest utilisation goes into the side's U_ss, U and the combination's
// U (-1 marks an error). 1 when a needed stiffener is missing or a plate
// check reports an error, else 0.
int Nchw_Check_Stiffeners(JointData* joint, int side, CombinationResults* results, int corner_variant_2, OliDoc* doc,
                          int detail);
