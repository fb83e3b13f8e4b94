#pragma once
// Shear forces and shear utilisation of the plate lines of a thin-walled
// section: the per-line resultants of the calculator combined with V_y, V_z,
// M_xp and M_xs into a table of line forces with its equilibrium residuals.

#include "sections/dwqblres.h"
#include "sections/tsv.h"

// One line (or leaf line).
struct TsgLineRecord {
  int line_id;
  double y, z, angle;  // of the line record
  double Q_y, Q_z;     // shear force components
  double M_x;          // St. Venant torsion moment
  double tau;          // governing shear stress
  double U_tau;        // shear utilisation
};

// Header and records in one block; the capacity counts records.
struct TsgLineForces {
  TsgLineRecord* items;
  int count;
  int capacity;
  int status;  // the line array's cell count
  double U_max;
  double residual_y;  // ΣQ_y − V_y
  double residual_z;  // ΣQ_z − V_z
  double residual_0;  // 0
  double residual_t;  // Σ[Q_z (y − y_r) + M_x − Q_y (z − z_r)] − (M_xp + M_xs)
};

// Builds or refills *table for the forces; with `leaves` one record per
// leaf line. 1 on success; 0 without forces or lines (*table unchanged), on
// a missing line or when memory is short (*table null).
int Tsg_Build_Line_Forces(const XsForces* forces, const DwqbLineResultants* lines, double f_y,
                          TsgLineForces** table, int minimum, int leaves);
void Tsg_Free_Line_Forces(TsgLineForces* table);
int Tsg_Line_Count(const DwqbLineResultants* lines, int leaves);
// The line of an index: a top-level line, or with `leaves` the index-th leaf
// depth first with its top-level index and its position below it (-1 for a
// line that is its own leaf). Null outside the range.
const DwqbLineResultant* Tsg_Line_At(const DwqbLineResultants* lines, int index, int leaves, int* out_top,
                                     int* out_sub);
const DwqbLineResultant* Tsg_Line_At_Forward(const DwqbLineResultants* lines, int index, int leaves, int* out_top,
                                             int* out_sub);
int Tsg_Line_Forces_Forward(const XsForces* forces, const DwqbLineResultant* line, double f_y,
                            TsgLineRecord* out);
// Leaves of a sub-line array: an entry with more than one sub-line counts
// its sub-lines' leaves, any other entry 1.
int Tsg_Count_Leaves(const DwqbResultantPieces* sub_lines);
// The index-th leaf of a line; *out_count the leaves of the line.
const DwqbLineResultant* Tsg_Leaf_In_Node(const DwqbLineResultant* line, int index, int* out_count);
