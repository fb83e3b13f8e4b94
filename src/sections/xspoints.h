#pragma once
// Stress points of the section held by the section model: per point its
// position and the stresses per unit internal force, per plate part its
// support type, width-to-thickness ratio and first and last point; the point
// stresses and their extremes for given internal forces, the transformation
// of internal forces by the section kind, and the look-up of one plate part.
// Forces in kN, moments in kNcm, stresses in kN/cm². The eight forces are
// always in the order N, V_1, V_2, T, M_1, M_2, T_2, B.

inline constexpr int XSMODEL_MAX_PARTS = 100;
inline constexpr int XSMODEL_STATIONS_PER_PART = 11;
inline constexpr int XSMODEL_POINTS_PER_STATION = 3;
inline constexpr int XSMODEL_POINTS_PER_PART = XSMODEL_STATIONS_PER_PART * XSMODEL_POINTS_PER_STATION;
inline constexpr int XSMODEL_MAX_STATIONS = XSMODEL_MAX_PARTS * XSMODEL_STATIONS_PER_PART;
inline constexpr int XSMODEL_MAX_POINTS = XSMODEL_MAX_PARTS * XSMODEL_POINTS_PER_PART;

// Section kinds: how the internal forces are applied.
inline constexpr int XSMODEL_KIND_NONE = 0;        // no usable section: every force 0
inline constexpr int XSMODEL_KIND_GIVEN = 1;       // forces as given (also 3)
inline constexpr int XSMODEL_KIND_SECTION_AXES = 2;  // shear forces and moments turned into the principal axes
inline constexpr int XSMODEL_KIND_GIVEN_3 = 3;
inline constexpr int XSMODEL_KIND_SPLIT = 4;       // M_1 and V_2 split onto the principal axes
inline constexpr int XSMODEL_KIND_ROUND_SHEAR = 5;  // shear resultant, |T|
inline constexpr int XSMODEL_KIND_ROUND_SHEAR_AXES = 6;  // as 5, moments turned
inline constexpr int XSMODEL_KIND_CIRCLE = 7;       // as 5, moment resultant

// Support types of a plate part.
inline constexpr int XSMODEL_PART_NONE = -2;
inline constexpr int XSMODEL_PART_TUBE = -1;        // whole circular wall
inline constexpr int XSMODEL_PART_FREE_FIRST = 0;   // outstand free at its first point
inline constexpr int XSMODEL_PART_FREE_LAST = 1;    // outstand free at its last point
inline constexpr int XSMODEL_PART_INTERNAL = 2;

struct XsmodelPoints {
  int section_kind;
  int part_count;
  int station_count;
  int point_count;
  int part_support[XSMODEL_MAX_PARTS];
  int part_points[XSMODEL_MAX_PARTS][2];  // first and last point of each part
  double principal_angle;
  double centroid_y, centroid_z;
  double shear_centre_y, shear_centre_z;
  double part_ct[XSMODEL_MAX_PARTS];
  double part_reduce[XSMODEL_MAX_PARTS][2];  // share taken off at the first and the last point
  double part_torsion_flow[XSMODEL_MAX_PARTS];
  double part_omega_start[XSMODEL_MAX_PARTS];
  double part_omega_end[XSMODEL_MAX_PARTS];
  double point_y[XSMODEL_MAX_POINTS];
  double point_z[XSMODEL_MAX_POINTS];
  double point_omega[XSMODEL_MAX_POINTS];
  double point_t[XSMODEL_MAX_POINTS];
  double station_q1[XSMODEL_MAX_STATIONS];
  double station_q2[XSMODEL_MAX_STATIONS];
  double station_q_omega[XSMODEL_MAX_STATIONS];
  double c_N[XSMODEL_MAX_POINTS];
  double c_M1[XSMODEL_MAX_POINTS];
  double c_M2[XSMODEL_MAX_POINTS];
  double c_B[XSMODEL_MAX_POINTS];
  double c_V1[XSMODEL_MAX_POINTS];
  double c_V2[XSMODEL_MAX_POINTS];
  double c_T[XSMODEL_MAX_POINTS];
  double c_T2[XSMODEL_MAX_POINTS];
  double rot_cos, rot_sin;
  double sigma[XSMODEL_MAX_POINTS];
  double tau[XSMODEL_MAX_POINTS];
  double sigma_v[XSMODEL_MAX_POINTS];
  double sigma_min, sigma_max;
  double tau_min, tau_max;
  double sigma_v_min, sigma_v_max;
  double sigma_abs, tau_abs, sigma_v_abs;  // largest absolute values
  int i_sigma_min, i_sigma_max;
  int i_tau_min, i_tau_max;
  int i_sigma_v_min, i_sigma_v_max;
  int i_sigma_abs, i_tau_abs, i_sigma_v_abs;
};

extern XsmodelPoints g_xsmodel_points;

// Evaluates every stress point of the held section; returns 0.
int Xsmodel_Point_Stresses(double N, double V_1, double V_2, double T, double M_1, double M_2, double T_2, double B);
int Xsmodel_Point_Stresses_No_T2(double N, double V_1, double V_2, double T, double M_1, double M_2, double B);
// Transforms the forces in place for the section kind with the given angle
// (rad); returns 1.
int Xsmodel_Transform_Forces(double* N, double* V_1, double* V_2, double* T, double* M_1, double* M_2,
                             double* T_2, double* B, double angle, int kind);
// The support type of the part (XSMODEL_PART_NONE for none, with zeros), its
// c/t (at least 1) and its edge stresses in N/mm²; each pointer may be null.
int Xsmodel_Plate_Part(int index, double* ct, double* sigma_first, double* sigma_last);
// The same on another table.
int Xsmodel_Plate_Part_Of(const XsmodelPoints* table, int index, double* ct, double* sigma_first,
                          double* sigma_last);
void Xsmodel_Clear_Points(void);

// The eight forces moved from their reference point to the point offset by
// (dy, dz) and turned by the angle (rad) into the new axes, and back again.
void Xsmodel_Transfer_Forces(double forces[8], double dy, double dz, double angle);
void Xsmodel_Transfer_Forces_Back(double forces[8], double dy, double dz, double angle);
