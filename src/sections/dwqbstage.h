#pragma once
// Stages of the outline model over the result tree: per part the first
// moments of area along every line in the principal axes of its part, turned
// into unit shear flows by the part-end step (sections/dwqbushear.h); the
// totals into the root; the unit-torque scaling of the cell flows; then the
// warping-mean stage. Also the St Venant torsion constant of one element with
// the haunches of its fillets.

#include "sections/dwqbcalc.h"

struct DwqbLine;
struct DwqbResultNode;
struct DwqbShearEntry;
struct DwqbWarpingMean;

// Context of the stage driver; fields in this order.
struct DwqbStageContext {
  DwqbOutlineValues section_values;  // of the whole section, from the root's outline sums
  // Of the part being walked: its outline values with the strip centroid,
  // the strip principal angle and moments, and I_y, I_z, I_yz about the
  // section's centroid.
  DwqbOutlineValues part_values;
  // int q_y dy, int q_z dy, int q_y dz, int q_z dz, int q_y^2/t ds,
  // int q_y q_z/t ds, int q_z^2/t ds, torque of the unit torsion flows.
  double totals[8];
  int totals_count;  // closed cells
};

// Node work bit: a line of the first-moment walk reached the node.
inline constexpr int DWQB_NODE_REACHED = 0x1000;

// The stage driver; returns 1.
int Dwqb_Outline_Stages(void);
int Dwqb_Stage_Root_Begin(DwqbResultNode* root, void* context);
int Dwqb_Stage_Part_Begin(DwqbResultNode* part, void* context);
int Dwqb_Line_First_Moments(DwqbShearEntry* entry, void* context);

// Mean of the part's omega: reduces the part's (and the root's) sectorial
// integrals and, on the first walk of several parts, collects the sums of the
// common pole. The wrapper is the part_begin step and returns 1.
void Dwqb_Part_Warping_Mean(DwqbResultNode* part, DwqbWarpingMean* context);
int Dwqb_Part_Warping_Mean_Step(DwqbResultNode* part, void* context);
// The seven sectorial integrals of omega - a from those of omega, with the
// strip sums (A, y, z, y^2, yz, z^2) of the same node.
void Dwqb_Reduce_Sectorials(double* sectorials, const double* strip, double a);

// Torsion constant of the element with the fillet haunches at joined ends; 0
// for a null line.
void Dwqb_Element_Torsion(const DwqbLine* line, double* out);
