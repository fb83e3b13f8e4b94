#pragma once
// Printouts of the resistance of a group of n fasteners from the single
// resistances (N): the sum of a slip-resistant group, and the plastic or
// elastic distribution of a bearing-type group (EN 1993-1-8 3.7). They only
// print, and give back every indent they raise.

#include "platform/kvrogrft.h"

// Nothing for n < 2 or a missing array.
void Fgroup_Print_Slip_Group_Sum(int n, const double* f_s_rd, OliDoc* report, int detail);
// f_y of the plate decides the factor of the 2025 rules. Nothing for n < 2 or
// when the shear or the bearing array is missing; the tension array is
// optional.
void Fgroup_Print_Group_Distribution(int n, double f_y, const double* f_v_rd, const double* f_b_rd,
                                     const double* f_t_rd, int plastic_allowed, OliDoc* report, int detail);
