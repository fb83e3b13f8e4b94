#pragma once
// The resistances of one side of the joint for one load combination,
// assembled from the basic components in the side's results: the effective
// tension resistance of every bolt row (EN 1993-1-8 6.2.7.2(6) to (9)), the
// compression resistance of the flanges, M_j,Rd, N_j,t,Rd and N_j,c,Rd, the
// shear resistance of the bolt rows with the reduction for tension
// (Table 3.4) and the shear resistances of end plate, beam web, column
// flange, column web panel and member web. Forces in N, lengths in mm,
// moments in Nmm; the printout shows kN and kNm.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// lim F_t,Rd = 0.95·n_i·F_t,Rd/n_ref of each bolt row of the last assembly.
extern double g_bolt_row_limit[RESULT_ROWS];

// Returns of Joint_Assemble_Resistances.
inline constexpr int ASSEMBLY_DONE = 0;
inline constexpr int ASSEMBLY_FAILED = 1;  // M-N-V set-up failed, or the M12/M14 clearance condition

// joint: the working copy of the run; side 0 right, 1 left; results: the
// side's block of the combination; doc null computes only; detail 0, 1, 2.
int Joint_Assemble_Resistances(JointData* joint, int side, SideResults* results, OliDoc* doc, int detail);


// Kept by the component summary: 1 once a component was listed for
// computation; 1 while a component is listed for the tension side (0 for a
// bolted compression joint without tension rows). Reset at the start of
// every calculation run.
extern int g_components_listed;
extern int g_component_tension_flag;

// Only the plate and web shear resistances of the side (V_ep,Rd, V_bw,Rd,
// V_cf,Rd, V_wp,Rd, V_pl,Rd) with their section "Schubtragfähigkeit", for a
// joint whose bending check is off.
void Joint_Shear_Resistances(JointData* joint, int side, SideResults* results, OliDoc* doc, int detail);
