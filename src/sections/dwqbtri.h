#pragma once
// Triangle mesh over the true outlines of the plate lines of the last
// outline-model calculation (caps, roundings and sides of every line), every
// mesh node with the unit stress coefficients of its point; the stresses at
// the nodes for given internal forces and their extremes.

#include "sections/dwqbpstress.h"

// One mesh node; the coefficients in the order σ per N, M_y, M_z; τ per
// V_y, V_z, M_xp; σ per bimoment; τ per M_xs.
inline constexpr int DWQBTRI_COEFFICIENTS = 8;
struct DwqbTriNode {
  int index;       // position in the node array
  int line_index;  // position of its line in the model's line list
  int line_id;
  double y, z;
  double t;       // plate thickness at the point
  double along;   // -1 .. 1 from the line's start to its end
  double across;  // -1 .. 1 from the right face to the left face
  double c[DWQBTRI_COEFFICIENTS];
};

struct DwqbTriangle {
  int index;
  int line_index;
  int line_id;
  int nodes[3];
};

// Both arrays grow by DWQBTRI_GROWTH entries; a node entry may be null.
inline constexpr int DWQBTRI_GROWTH = 20;
struct DwqbTriangulation {
  int node_count;
  int triangle_count;
  DwqbTriNode** nodes;
  DwqbTriangle* triangles;
  int node_capacity;
  int triangle_capacity;
};

// Slices of a line's middle part and of its end parts, refinement level (1
// none, 2 four sub-triangles, 3 nine), flags.
struct DwqbTriOptions {
  int middle_min, middle_max;
  int end_min, end_max;
  int refinement;
  int flags;
};
inline constexpr int DWQBTRI_WELD_SEAMS = 0x1;  // also the lines of kind 1
inline constexpr DwqbTriOptions DWQBTRI_DEFAULT_OPTIONS = {10, 20, 1, 10, 1, 0};

// References of the coefficients (Dwqb_Point_Stress_Coefficients): load
// point of the normal stresses, axes, centre of twist of the shear stresses.
struct DwqbTriPointRefs {
  int force_ref;
  double force_y, force_z;
  int axis_ref;
  double axis_angle;
  int twist_ref;
  double twist_y, twist_z;
};

// Null when the outline model is off, a line or its segments are missing, or
// memory runs out. Null references are all zero, null options the defaults.
DwqbTriangulation* Dwqbtri_Triangulate_Outline(const DwqbTriPointRefs* refs, const DwqbTriOptions* options);
void Dwqbtri_Free(DwqbTriangulation* triangulation);

// out: σ, τ, σ_V. 0 for a null argument.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DwqbTriNode* node, const DwqbForces* forces, double out[3]);
// Smallest and largest σ, τ, σ_V over the nodes (of one line index, of one
// line id); 0 after a node that failed, with the extremes of the others.
int Dwqbtri_Stresses_MinMax(const DwqbTriangulation* triangulation, const DwqbForces* forces, double minimum[3],
                            double maximum[3]);
int Dwqbtri_Stresses_MinMax_By_Index(const DwqbTriangulation* triangulation, int line_index,
                                     const DwqbForces* forces, double minimum[3], double maximum[3]);
int Dwqbtri_Stresses_MinMax_By_Line(const DwqbTriangulation* triangulation, int line_id, const DwqbForces* forces,
                                    double minimum[3], double maximum[3]);
