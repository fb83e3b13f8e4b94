#pragma once
// The utilisation bookkeeping of the panel, buckling and stiffener checks of
// one side, over Nchw_Enter_Utilisation: a check raises its own utilisation
// and enters it into the side's U and the combination's U; a value below
// -0.001 marks a check that could not be made and is never replaced by a
// larger ordinary value. A utilisation that is no number counts as a marker.

#include "anschluss/nchw_results.h"

inline constexpr double CHECK_ERROR_MARK = -1.0;

// 1 for an error marker (or no number).
int Check_Is_Error_Mark(double u);
// Raises *slot to u by the rule above.
void Check_Raise_Utilisation(double* slot, double u);
// Enters a check's utilisation into the side's U and then the side's U into
// the combination's U (combination may be null). 1 when the check's
// utilisation is an error marker, else 0.
int Check_Enter_Utilisation(double check_u, SideResults* side, CombinationResults* combination);
