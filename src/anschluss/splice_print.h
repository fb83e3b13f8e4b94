#pragma once
// The utilisation table "Ausnutzungen" of a cover-plate splice: one row per
// load combination with, per beam, the utilisation of the splice plates, the
// stress and the c/t utilisation of the beam, and the utilisation of the
// connection with the governing value marked.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// joint: the connection model and the load set (the combination count, at
// least 1); results: one block per combination as the splice design filled
// them; input_error: the run's flag that the data check failed (no value is
// then marked as governing). A null document, record or result array writes
// nothing.
void Splice_Print_Utilisation(const JointData* joint, const CombinationValues* results, int input_error, OliDoc* doc);
