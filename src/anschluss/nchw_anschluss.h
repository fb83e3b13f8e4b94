#pragma once
// The calculation run of a position: the one entry of the joint design. It
// prepares the position's record, computes a working copy for every load
// combination and side, picks the governing combination, copies the results
// back and, with a document, writes the whole calculation printout.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The working copy of one run, with its value blocks of every combination;
// replaced by the next run. The block is the one of the combination
// computed last (the reprinted one after a reprint).
extern JointData& g_joint_work;
extern CombinationResults& g_joint_work_block;

// The failure list of the run holds at most this many characters (" Lk 1,
// Lk 2, ... ..."), its buffer one more.
inline constexpr int NCHW_FAILURE_LIST_SIZE = 64;

// joint: the position's record; doc: the open printout, or null to compute
// without printing. The results (per combination and the governing block,
// with the proof-impossible flag) stay in joint.
void Nchw_Run_Calculation(JointData* joint, OliDoc* doc);

// 1 when the last run was asked for the checks but no combination produced a
// utilisation (every load missed the computed side, or none was given): its
// printout says that no check was made, and nothing was designed.
int Nchw_Run_Checked_Nothing(void);

// The failure list: " Lk n" (combination number from 1) is appended, after
// "," when the list is not empty, while the list is shorter than 50
// characters; the first one that cannot be appended adds " ..." once.
void Nchw_Append_Failure(char* list, int size, int combination);

// The governing combination of the record's result blocks (1-based, -1
// none) and max U: the ten side utilisations of each combination are
// visited in order (right U, U2, U3, U4, U5, then left); a value strictly
// above max U takes over, so equal values keep the earlier combination; the
// first value below -0.001 becomes max U with its combination and nothing
// after it counts.
int Nchw_Governing_Combination(const JointData* joint, double* max_u);
