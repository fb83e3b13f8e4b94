#pragma once
// Values of a joint that can only be wrong, found before anything is
// designed with them: a length, thickness, clearance or count below 0, a
// partial factor of 0 or below, an edition other than the two rule sets, a
// value that is no finite number, and a weld the check is asked to verify
// that has no throat. Each finding is one error line of the data check that
// names the field as the position file does ("s0.welds[1].throat"), its
// value and what is allowed; the check itself changes nothing.

#include "joint/checkout.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The real values of the model's parts that take part in the connection
// (the column unless it is a beam splice, the sides that `sides` names, the
// cover plates of a splice-plate splice, the strap when it is on); part of
// the data check of the connection, run first.
void Check_Model_Values(CheckRun* run, const ConnectionModel* model);
// While set, Check_Model_Values looks at this model instead, the record as
// its caller gave it before anything was mended; null ends it.
void Check_Values_As_Given(const ConnectionModel* as_given);

// The values of the record outside the model (edition, the partial factors in
// force) and the beam welds when the record asks for the weld check. report
// may be null; msgbox shows each error in a box too. 1 when an error was
// found, else 0.
int Check_Joint_Values(const JointData* joint, OliDoc* report, int msgbox);

// The finite-value test: 1 when every real of the record that its file holds
// is a finite number, of the model's parts taking part or not; otherwise 0
// with the first field that is not in *field (when given; a static buffer).
int Joint_Values_Finite(const JointData* joint, const char** field);
