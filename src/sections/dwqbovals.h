#pragma once
// Section values of the outline model from the raw area sums of a section or
// part: centroid, centroidal and principal second moments, principal angle,
// Wagner-type terms, fibre distances and moduli, and, over the outline points,
// the extremes in the principal frame and of the unit bending stresses. Also
// the extremes of the unit normal stresses for an eccentric load point.

struct DwqbLine;
struct DwqbResultNode;
struct DwqbOutlineValues;

// Entries of DwqbOutlineValues.
inline constexpr int DWQB_OV_A = 0;
inline constexpr int DWQB_OV_Y_S = 1;
inline constexpr int DWQB_OV_Z_S = 2;
inline constexpr int DWQB_OV_SY = 3;   // int y dA
inline constexpr int DWQB_OV_SZ = 4;   // int z dA
inline constexpr int DWQB_OV_ZZ0 = 5;  // int z^2 dA about the origin
inline constexpr int DWQB_OV_YY0 = 6;  // int y^2 dA
inline constexpr int DWQB_OV_YZ0 = 7;  // int yz dA
inline constexpr int DWQB_OV_I_Y = 8;
inline constexpr int DWQB_OV_I_Z = 9;
inline constexpr int DWQB_OV_I_YZ = 10;
inline constexpr int DWQB_OV_ALPHA = 11;
inline constexpr int DWQB_OV_I_ETA = 12;
inline constexpr int DWQB_OV_I_ZETA = 13;
inline constexpr int DWQB_OV_WAGNER_ETA = 14;   // int eta (eta^2 + zeta^2) dA / I_zeta
inline constexpr int DWQB_OV_WAGNER_ZETA = 15;  // int zeta (eta^2 + zeta^2) dA / I_eta
inline constexpr int DWQB_OV_E_Y_MIN = 16;      // box relative to the centroid: 16..19
inline constexpr int DWQB_OV_T_MIN = 20;
inline constexpr int DWQB_OV_T_MAX = 21;
inline constexpr int DWQB_OV_W_Y = 22;       // 22, 23: I_y / (z_min - z_s), I_y / (z_max - z_s)
inline constexpr int DWQB_OV_W_Z = 24;       // 24, 25
inline constexpr int DWQB_OV_W_MY = 26;      // 26, 27: 1 / sigma_My at its minimum and maximum
inline constexpr int DWQB_OV_W_MZ = 28;      // 28, 29
inline constexpr int DWQB_OV_ETA_MIN = 30;   // 30..33: eta_min, eta_max, zeta_min, zeta_max
inline constexpr int DWQB_OV_W_ETA = 34;     // 34, 35: I_eta / zeta_min, I_eta / zeta_max
inline constexpr int DWQB_OV_W_ZETA = 36;    // 36, 37: I_zeta / eta_min, I_zeta / eta_max

// Raw sums of a result node: its ten polygon sums, box and thickness extremes.
inline constexpr int DWQB_RAW_SUMS = 16;
void Dwqb_Node_Raw_Sums(const DwqbResultNode* node, double raw_sums[DWQB_RAW_SUMS]);

// Fills the record from raw sums; with a group given it also runs the
// outline pass over it (entries 26 to 37).
void Dwqb_Derive_Outline_Values(DwqbOutlineValues* values_out, const double* raw_sums,
                                const DwqbResultNode* outline_root);

// The outline pass of Dwqb_Derive_Outline_Values, depth first over the groups
// of the result tree; `context` is that routine's pass record.
void Dwqb_Outline_Extremes(const DwqbResultNode* group, void* context);

// Principal axes of a centroidal tensor: angle within [-pi/4, pi/4] and the
// moment about the axis at that angle first.
void Dwqb_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_eta, double* I_zeta);

// Load point references and angle references of the stress extremes.
inline constexpr int DWQB_POINT_CENTROID = 1;
inline constexpr int DWQB_POINT_SHEAR_CENTRE = 2;
inline constexpr int DWQB_ANGLE_PRINCIPAL = 1;

struct DwqbStressExtremes {
  int have_point;
  int point_reference;
  int angle_reference;
  double e_y, e_z;
  double angle;
  double* minimum;  // 3 doubles: sigma_N, sigma_1, sigma_2
  double* maximum;
};

// The element step of the stress-extremes walk; returns 1.
int Dwqb_Line_Stress_Extremes(DwqbLine* line, int element_kind, void* context);

// Calls back with every outline point of the present segments of a line:
// both ends of a straight segment, an arc in 2 * subdivisions pieces.
using DwqbOutlinePointCallback = void (*)(double y, double z, void* user);
void Dwqb_Line_Outline_Points(const DwqbLine* line, DwqbOutlinePointCallback callback, void* user);
