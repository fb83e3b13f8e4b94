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
// block->side[side]; each call starts again from the joint's own side, so a
// model is never turned twice. A cover-plate splice's side 0 sets the other
// side's member block as well. 1 without a block, for a side other than 0
// or 1 or a combination the load set does not hold, else 0.
int Nchw_Side_Model(const JointData* joint, int combination, int side, CombinationResults* block);

// 1 when the side's model for combination is turned over.
int Nchw_Side_Model_Turned(const JointData* joint, int combination, int side);

// The models of a run, one combination at a time, while the run computes
// the combinations before it and changes its record: the models come from
// the record as it was when Nchw_Begin_Combination_Models was called, a copy
// that shares the record's arrays (the run changes neither the loads nor
// their count meanwhile) and is never freed. A side's model depends on the
// combination only through its orientation: each side's model is made once
// for the combinations that bend it one way and once for the others.
struct PreparedModel {
  bool made;
  SideResults model;
  SideMemberBlock other_member;  // a cover-plate splice's other beam
};
struct CombinationModels {
  JointData record;
  PreparedModel side[2][2];  // [side][turned]
  bool ready;
};
void Nchw_Begin_Combination_Models(CombinationModels* models, const JointData* joint);
// Clears block and sets the models of combination (0-based) of every side
// that takes part; block ends as a cleared block after Nchw_Side_Model for
// those sides.
void Nchw_Set_Combination_Models(CombinationModels* models, int combination, CombinationResults* block);
// Makes the models of the first count combinations before any of them is
// computed (a printout's run: what making a model notes stands noted before
// the first combination is printed).
void Nchw_Make_Combination_Models(CombinationModels* models, int count);
