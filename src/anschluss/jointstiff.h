#pragma once
// The lever arms and stiffness coefficients of one side of a joint in one
// load combination (EN 1993-1-8 6.2.7 and 6.3): the inner lever arm z, the
// coefficients k_i of the basic components (Table 6.11), the effective
// stiffness k_eff,r of a bolt row, the equivalent lever arm z_eq and the
// equivalent coefficient k_eq (6.3.3.1). They compute from the connection
// model and the side's results of the combination; nothing is stored.
// Lengths in mm, forces in N, moduli in N/mm². Every function prints its
// derivation when given a document and the detail asks for it.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// A coefficient of this value is infinitely stiff (or not part of the side's
// model) and is left out of every sum of 1/k.
inline constexpr double STIFFNESS_INFINITE = 1e20;
// A coefficient that could not be formed.
inline constexpr double STIFFNESS_ERROR = -1.0;

// Selectors of Joint_Stiffness_Coefficient besides the component numbers:
// the outer part of a row of four bolts in the column flange and in the end
// plate.
inline constexpr int STIFFNESS_COLUMN_FLANGE_OUTER = 41;
inline constexpr int STIFFNESS_END_PLATE_OUTER = 51;

// While 1, end-plate sides with several tension rows get the approximate
// lever arms instead of z_eq; the callers that need them set it around their
// call and reset it to 0.
extern int g_lever_arm_approximate;

// The bolt rows the lever arm, z_eq and k_eq run over: the tension-row count
// when at least 1, else the individual or the combined count by the joint's
// option; never above the 20 rows a side holds.
int Joint_Lever_Arm_Rows(const ConnectionModel* model, const SideResults* results);

// z of the side by its kind (welded, flange cleats, end plate; 0 for others
// and for null results). tension and compression (may be null) receive the
// distances of the tension and the compression centre from the beam's
// centroid (upwards and downwards; their sum is z). Prints with a document
// and detail >= 2.
double Joint_Inner_Lever_Arm(const ConnectionModel* model, int side, const SideResults* results, double* tension,
                             double* compression, OliDoc* doc, int detail);

// The joint moment where the axial force N_d (compression positive) is
// neglected (EN 1993-1-8 6.2.7.1(2)): M_d itself, or M_d − N_d·z about the
// compression centre at z from the axis when that is larger. The neglected
// force never lowers the moment.
double Joint_Moment_Neglecting_Axial(double M_d, double N_d, double z);

// k of basic component selector (a number with a row in the table of
// components, or the outer parts 41 and 51, 10·n + 1 of component n) for
// bolt row row (from 0): STIFFNESS_INFINITE also where the
// component was not computed for the side, STIFFNESS_ERROR when it cannot be
// formed, 0 for a row without bolts and an unknown selector. Detail 1 prints
// the formula line, 2 also the heading and the input values.
double Joint_Stiffness_Coefficient(const ConnectionModel* model, int side, int row, int selector,
                                   const SideResults* results, OliDoc* doc, int detail);

// k_n of each component that deforms (EN 1993-1-8 Table 6.11), named by the
// component's row (anschluss/gktable.h); as Joint_Stiffness_Coefficient
// for a computed component, n printed as the component's number.
using JointStiffnessFunction = double(int n, const ConnectionModel* model, int side, int row,
                                        const SideResults* results, OliDoc* doc, int detail);
JointStiffnessFunction Joint_Stiffness_Web_Panel;
JointStiffnessFunction Joint_Stiffness_Column_Web_Compression;
JointStiffnessFunction Joint_Stiffness_Column_Web_Tension;
JointStiffnessFunction Joint_Stiffness_Column_Flange;
JointStiffnessFunction Joint_Stiffness_Column_Flange_Outer;
JointStiffnessFunction Joint_Stiffness_End_Plate;
JointStiffnessFunction Joint_Stiffness_End_Plate_Outer;
JointStiffnessFunction Joint_Stiffness_Flange_Cleat;
JointStiffnessFunction Joint_Stiffness_Bolts_Tension;
JointStiffnessFunction Joint_Stiffness_Bolts_Shear;
JointStiffnessFunction Joint_Stiffness_Bearing;
JointStiffnessFunction Joint_Stiffness_Layer;

// k_eff,r = 1/Σ(1/k_i,r) of an end-plate row; 0 for other sides and rows
// without bolts, STIFFNESS_INFINITE when every term is infinite,
// STIFFNESS_ERROR when a coefficient it needs is not above 0.001.
double Joint_Row_Effective_Stiffness(const ConnectionModel* model, int side, int row, const SideResults* results,
                                     OliDoc* doc, int detail);

// z_eq = Σ k_eff,r h_r² / Σ k_eff,r h_r over the rows (infinite rows left
// out); STIFFNESS_ERROR when it cannot be formed.
double Joint_Equivalent_Lever_Arm(const ConnectionModel* model, int side, const SideResults* results, OliDoc* doc,
                                  int detail);

// Between these two calls (they nest) z_eq and the row stiffnesses computed
// without a document are kept with every value of the model and of the
// side's results they were formed from: asked again for the same side of
// the same model with none of those values changed, in the same
// combination or another, they are not computed again. Closing the
// outermost forgets them; outside every scope nothing is kept.
void Joint_Keep_Lever_Arm_Begin();
void Joint_Keep_Lever_Arm_End();

// k_eq = Σ k_eff,r h_r / z_eq of an end-plate side; 0 when it cannot be
// formed and for other sides.
double Joint_Equivalent_Stiffness(const ConnectionModel* model, int side, const SideResults* results, OliDoc* doc,
                                  int detail);

// The bolt-count-weighted mean distance of the tension rows of an end-plate
// side from the centre of the beam's bottom flange (0 for other sides and
// without bolts): from the side's model in results where given (end plate
// length and bolts per row from the record), else from the record.
double Joint_Mean_Tension_Row_Position(const ConnectionModel* model, int side, const SideResults* results);
