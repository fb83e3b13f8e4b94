#pragma once
// The column stiffener at a beam flange of a two-sided joint and the clear
// lengths from it to the next stiffeners along the column (the driver of
// components 2, 3 and 4 places the flange force and the bolt rows between
// them). Lengths in mm.

#include "joint/jointdata.h"
#include "sections/profile.h"

// The stiffener positions of the column (the upper stiffener, the further
// levels p_1 and p_2 where given, the lower stiffener at the spacing d_st)
// measured from the side's upper beam flange; positions closer than 3·t_s
// are merged. Normal model: the stiffener at the upper flange; turned model
// (turned non-zero): at the lower flange of the beam profile, the lengths
// then run towards the top. lengths[0..2] receive up to three lengths and
// lengths[3] is 0. Returns 0 when no stiffener lies at the flange (always
// for a column without stiffeners), else the number of lengths counted + 1
// (a last remainder shorter than 3·t_s is written but not counted).
// *t_s: the merge thickness in, the column stiffener's thickness out when
// one was found; index (may be null) receives the position of the stiffener
// found in the merged list, -1 none.
int Joint_Column_Stiffener_Spacing(const ColumnBlock* column, const ProfileRecord* beam, int side, int turned,
                                   double* t_s, double lengths[4], int* index);
