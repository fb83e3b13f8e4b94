#pragma once
// The calculation model of every computed side for every load combination:
// the side's member block, its three welds and its bolt rows copied into the
// combination's SideResults. The component method wants the tension flange
// on top, so a combination that bends the beam the other way gets the model
// turned over (flanges, haunch, angles, welds and rows exchanged) and its
// turned flag set.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"

// Magnitudes up to these count as no moment and no axial force when the
// model is turned or not (Nmm, N).
inline constexpr double MODEL_MOMENT_ZERO = 0.01;
inline constexpr double MODEL_FORCE_ZERO = 0.01;

// The model of one side (0 right, 1 left) for combination (0-based) in
// joint->results[combination].side[side]; each call starts again from the
// joint's own side, so a model is never turned twice. 1 when the record has
// no result block for the combination or the side is not 0 or 1, else 0.
int Nchw_Side_Model(JointData* joint, int combination, int side);

// Nchw_Side_Model for every combination of the record's result blocks and
// every side that takes part (right, left, or right then left).
void Nchw_Prepare_Combination_Models(JointData* joint);
// The same for result blocks left uncleared (Copy_Joint_Data_Uncleared):
// each block is cleared just before its models are set, while it is at hand;
// blocks beyond the combinations are cleared too. The blocks end as those of
// a clearing allocation followed by Nchw_Prepare_Combination_Models.
void Nchw_Prepare_Cleared_Combination_Models(JointData* joint);

// The same one combination at a time, while the run computes the
// combinations before it and changes its record: the models come from the
// record as it was when Nchw_Begin_Combination_Models was called, a copy
// that shares the record's result blocks and load arrays (the run changes
// neither the loads nor other combinations' blocks meanwhile) and is never
// freed. Blocks beyond the combinations are cleared at the beginning.
struct CombinationModels {
  JointData record;
  SideMemberBlock members[2];
  bool copied[2];
  int count;
};
void Nchw_Begin_Combination_Models(CombinationModels* models, const JointData* joint);
// Clears the block of combination (0-based) and sets its models; nothing
// for a combination without a block.
void Nchw_Prepare_Combination_Model(CombinationModels* models, int combination);
