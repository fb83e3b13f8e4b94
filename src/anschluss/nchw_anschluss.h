#pragma once
// The calculation run of a position: the one entry of the joint design. The
// design itself is not part of this version of the program: the run checks
// the input, writes the head of the printout, the input record and a note
// that no check is made, and it prints no utilisation or verdict, so that
// nobody mistakes the printout for a design.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The note of the run, in the printout and once per program run on standard
// error.
inline constexpr const char* NCHW_DESIGN_NOT_BUILT =
    "Die Bemessung des Anschlusses ist in dieser Programmfassung noch nicht enthalten; es werden keine "
    "Nachweise geführt.";

// The working copy of one run; replaced by the next run.
extern JointData g_joint_work;

// joint: the position's record; doc: the open printout, or null to compute
// without printing.
void Nchw_Run_Calculation(JointData* joint, OliDoc* doc);
