#pragma once
// Utilisation bookkeeping of the joint checks of one side: a check keeps its
// own utilisation in the side's results, raises it to the largest value it
// finds and enters it into the side's U and the combination's U. A value
// below -0.001 marks a check that could not be made; once set it is never
// replaced by a larger ordinary value.

#include "anschluss/nchw_results.h"

// The level of the numbered check headings; the calculation run sets it.
extern int g_check_heading_number;

inline constexpr double CHECK_ERROR_MARK = -1.0;

// 1 for an error marker.
int Check_Is_Error_Mark(double u);
// Raises *slot to u; an error marker in u is taken over, one in *slot kept.
void Check_Raise_Utilisation(double* slot, double u);
// Enters a check's utilisation into the side's U and the combination's U
// (combination may be null): an error marker is copied into both; otherwise
// the larger value is taken where no error marker stands. 1 when the check's
// utilisation is an error marker, else 0.
int Check_Enter_Utilisation(double check_u, SideResults* side, CombinationResults* combination);
