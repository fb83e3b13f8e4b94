#pragma once
// The section of the printout that lists the internal forces of all load
// combinations in the representation the user chose: a list for up to four
// combinations, a table for more, with the sketch of the sign convention.
// Forces in N and Nmm are printed in kN and kNm.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// detail 3 leaves the combination names out of the list. Nothing without a
// document or combinations, nor for a single combination without values.
void Print_Internal_Forces(const JointData* joint, OliDoc* doc, int detail);

// The utilisation U of a combination lives in the calculation run's results
// of the record. The run registers how to read it: 1 and *u when the record
// has results, 0 when it has none. Without a registered reader no U shows.
using CombinationUtilisationFn = int (*)(const JointData* joint, int combination, double* u);
void Joint_Register_Utilisation_Reader(CombinationUtilisationFn reader);
