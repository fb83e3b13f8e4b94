#pragma once
// Per-line resultant records of the outline model and the small operations on
// them: the totals of a record (or of its arc pieces) about a reference point,
// the area-proportional correction of its shares, and the unit normal-stress
// coefficients at a point.

struct DwqbLineResultant;

// The arc pieces of a curved line; every piece is a full record.
struct DwqbResultantPieces {
  DwqbLineResultant* items;
  int count;
  int capacity;
};

// One record per element of the last outline-model calculation; fields in order.
struct DwqbLineResultant {
  int line_id;  // sort key
  int kind;
  double y, z;   // centroid of the element's outline area
  double angle;  // direction of the chord
  double vy_y, vz_y;  // y components of the shares of a unit V_y and V_z
  double vy_z, vz_z;  // z components
  double c_y, c_z;    // resultant of the warping shear flow
  double torsion_share;
  double t_y, t_z;  // share of a unit torque along the chord
  double area;      // weight of the correction
  double inv_area_y, inv_area_z, inv_torsion_modulus, omega_mean;
  double t_eq;  // area / length
  double length;
  DwqbResultantPieces* pieces;  // null, or the arc pieces
};

// The totals over records about a reference point.
inline constexpr int DWQB_RESULTANT_TOTALS = 16;

// Adds one record (or, when it has pieces, its pieces recursively) to the
// totals about (y_r, z_r) and its area to *weight.
void Dwqb_Add_Resultant_Totals(double* totals, double* weight, const DwqbLineResultant* record, double y_r,
                               double z_r);
// Adds f * area to the four shares of every piece (depth first) and then of the record.
void Dwqb_Correct_Resultant_Shares(DwqbLineResultant* record, double f_yy, double f_zy, double f_yz, double f_zz);
// Normal stresses at (y, z) per unit N and per unit moment about the two
// principal axes; zero without an outline-model result.
void Dwqb_Unit_Normal_Stress(double out[3], double y, double z);
