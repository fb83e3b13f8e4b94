#pragma once
// The M-N-V interaction of one end-plate side: the side's bolt rows and
// compression points become a linear programme (kN and m), its solution
// the row forces, the compression forces, the resultants and the
// utilisation of the side's results (N, mm). Rows below a strong row are
// limited to a linear distribution (EN 1993-1-8 6.2.7.2(9)) by solving again
// about each pivot row.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"

// 0 when the results were written or the side is not an end plate, has both
// flanges in compression (without g_component_tension_flag of the component
// summary, anschluss/jointresist.h) or carries no forces; 1
// when the programme could not be built or solved, or λ was 0 (U_m is then
// 0). Prints nothing.
int Joint_Nmv_Interaction(const ConnectionModel* model, int side, SideResults* results);
