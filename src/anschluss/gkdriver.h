#pragma once
// The component driver: one basic component of EN 1993-1-8 for one side of
// the joint and one load combination. It builds the component's record from
// the working copy of the joint record and the side's results of the
// combination, runs the component's preparation and calculation, writes the
// component's section into the printout and stores the resistances and the
// per-row and per-group values in the side's component results, with bit
// n-1 of the side's computed-components mask. Forces N, lengths mm.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The level of the numbered headings of the checks; the calculation run sets
// it, the sections that write a heading raise it around their content.
extern int g_check_heading_number;

// Results of Gk_Calc_Component.
inline constexpr int GK_COMPONENT_DONE = 0;    // computed, not applicable, or a note says why not
inline constexpr int GK_COMPONENT_FAILED = 1;  // input error, calculation failed, a value missing

// n: the component (1 to 20); joint: the run's working copy; side 0 right,
// 1 left; results: the combination, the side's results at results->side[side];
// report null computes without printing; detail below 1 short, 1 standard,
// 2 and more detailed; sketches non-zero: the component's sketch as well.
int Gk_Calc_Component(int n, JointData* joint, int side, CombinationResults* results, OliDoc* report, int detail,
                      int sketches);

// Test hook: called with the component number and its record before
// (stage 0) and after (stage 1) every calculation the driver starts. Returns
// the hook it replaces; null switches it off.
inline constexpr int GK_HOOK_BEFORE_CALC = 0;
inline constexpr int GK_HOOK_AFTER_CALC = 1;
using GkCalcHook = void (*)(int n, int stage, void* record);
GkCalcHook Gk_Set_Calc_Hook(GkCalcHook hook);
