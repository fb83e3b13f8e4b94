#pragma once
// Values of the connection-element sheets: the change callbacks that keep
// three fields within their limits, and the compression T-stub in the
// sheet's units (forces in kN there, N in the record).

#include "anschluss/tstubc.h"

// The joint coefficient beta_j: below 0.01 it becomes 2/3; any other value stays.
double Elemdoc_Clamp_Beta_J(double* value);
// The number of bolt rows n_b: 1 ... 20 (the record holds the forces of 20 rows).
double Elemdoc_Clamp_Bolt_Rows(double* value);
// The restraint factor alpha_M of an anchor bolt: 1 ... 2.
double Elemdoc_Clamp_Alpha_M(double* value);

void Tstub_Comp_To_Sheet_Units(TstubCompressionRecord* tstub);
void Tstub_Comp_From_Sheet_Units(TstubCompressionRecord* tstub);
