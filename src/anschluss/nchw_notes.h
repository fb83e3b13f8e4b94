#pragma once
// The notes ("Hinweise") of the input record: checks the chosen connection
// and options leave out, simplifications of the model, conditions that may
// make the result incomplete.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The full list (short_form 0) or, in the final result (short_form 1), one
// reminder line when a note applies that may leave the resistance
// incomplete. Nothing for a null document or record, nor for the sibling
// programs 155, 167 and 168.
void Nchw_Print_Notes(const JointData* joint, OliDoc* doc, int short_form);
