#pragma once
// Whether the basic components the user selected can carry the connection of
// one side, and the list of the components the calculation will use.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Component calculation modes (JointData::calc_scope).
inline constexpr int CALC_SCOPE_COMPLETE = 0;
inline constexpr int CALC_SCOPE_SELECTED = 1;
inline constexpr int CALC_SCOPE_NONE = 2;

// Results of Joint_Check_Component_Selection.
inline constexpr int SELECTION_USABLE = 0;
inline constexpr int SELECTION_NOT_USABLE = 1;

// joint: the working copy; results: the combination, read at results->side[side].
// With mode 1 a selection that holds no component for the side's kind
// gives 1 and two lines in the report; the list of components is written
// with a report and detail >= 2.
int Joint_Check_Component_Selection(const JointData* joint, int side, const CombinationResults* results,
                                    OliDoc* report, int detail);
