#pragma once
// Point stresses of the last outline-model calculation: the stresses per
// unit value of each internal force at one point of a plate, combined with a
// set of internal forces into the normal, shear and equivalent stress; and
// the extremes of the unit normal stresses and of the warping values over
// the section.

// Bits of DwqbPointStress::flags: coefficients left out.
inline constexpr int DWQB_PS_NO_NORMAL = 1;
inline constexpr int DWQB_PS_NO_SHEAR = 2;
inline constexpr int DWQB_PS_NO_WARPING = 4;

// References of the load point and of the centre of twist.
inline constexpr int DWQB_REF_ABSOLUTE = 0;
inline constexpr int DWQB_REF_CENTROID = 1;
inline constexpr int DWQB_REF_SHEAR_CENTRE = 2;
// Axis reference: the angle is measured from the principal axes.
inline constexpr int DWQB_AXES_PRINCIPAL = 1;

struct DwqbPointStress {
  int flags;
  int line_id;
  double y, z;
  double s, n;  // along and across the line (n clamped to [-1, 1])
  int force_ref;
  int axis_ref;
  int twist_ref;
  double force_y, force_z;
  double axis_angle;
  double twist_y, twist_z;
  double force_y_abs, force_z_abs;
  double twist_y_abs, twist_z_abs;
  double t;
  double t_inv;
  double omega;
  double sn_n, sn_m1, sn_m2;
  double tau_v1, tau_v2, tau_t;
  double sn_b;
  double tau_tw;
};

// N, M1, M2, V1, V2, T (primary torque), B (bimoment), T_w (secondary torque).
struct DwqbForces {
  double N, M1, M2, V1, V2, T, B, T_w;
};

// 0 when out is null, or when the line does not exist while a coefficient is wanted.
int Dwqb_Point_Stress_Coefficients(int line_id, double y, double z, int flags, int force_ref, double force_y,
                                   double force_z, int axis_ref, double axis_angle, int twist_ref, double twist_y,
                                   double twist_z, DwqbPointStress* out);
// out: sigma, tau, sigma_v. 0 when an argument is null (out cleared when given).
int Dwqb_Point_Stresses_For_Forces(const DwqbPointStress* point, const DwqbForces* forces, double out[3]);

// Extremes of the unit normal stresses (per N at the point, per moment about
// the two axes at the angle) over all outline points; 3 doubles each.
int Dwqb_Unit_Stress_Extremes(int force_ref, double force_y, double force_z, int axis_ref, double axis_angle,
                              double* out_min, double* out_max);
// Extremes of the five warping point values at n points per line (n < 2
// becomes 11); 5 doubles each.
int Dwqb_Warping_Extremes(int reference, double y_p, double z_p, int n, double* out_min, double* out_max);
int Dwqb_Warping_Extremes_Normalised(int reference, double y_p, double z_p, int n, double* out_min,
                                     double* out_max);
