#pragma once
// Strain states, resultant vectors and integration records of the general
// cross section, and the settings every integration reads: the integration
// flag word, the result scales, the prestrain factor. Single-threaded: the
// settings are shared by every caller, who changes them around single calls
// and restores them; the module never restores them itself.

#include <cstdint>

struct XmasqueSection;

// Polar strain state (theta, eps0, kappa, e4): the strain at a point (y, z) of
// the section frame is eps0 + kappa (y cos theta + z sin theta) - e4 w_g(y, z)
// plus the line's prestrain. Cartesian form: (eps0, ky, kz, e4).
// Resultant vector: (N, My, Mz, R4) with My = ∫σ z dA, Mz = -∫σ y dA about the
// frame origin and R4 = ∫σ w dA.
// Group strain plane: (w0, wy, wz) in given coordinates and a flags word in
// the first half of the fourth slot (Xsinteg_Plane_Flags).
struct XsintegVector4 {
  double v[4];
};

inline constexpr int XSINTEG_THETA = 0;
inline constexpr int XSINTEG_EPS0 = 1;
inline constexpr int XSINTEG_KAPPA = 2;
inline constexpr int XSINTEG_E4 = 3;
inline constexpr int XSINTEG_N = 0;
inline constexpr int XSINTEG_MY = 1;
inline constexpr int XSINTEG_MZ = 2;
inline constexpr int XSINTEG_R4 = 3;

// Resultants (slots 0-3) and their derivatives by eps0 (4-7), ky (8-11),
// kz (12-15) and e4 (16-19), each row in the order N, My, Mz, R4.
struct XsintegIntegral {
  double v[20];
};

inline constexpr int XSINTEG_ROW_EPS0 = 4;
inline constexpr int XSINTEG_ROW_KY = 8;
inline constexpr int XSINTEG_ROW_KZ = 12;
inline constexpr int XSINTEG_ROW_E4 = 16;

// Integration flag word: group strain planes are active (fourth deformation mode).
inline constexpr uint32_t XSINTEG_FOURTH_MODE = 0x10000;
// Flag of a group strain plane: the plane is meant to be used.
inline constexpr uint32_t XSINTEG_PLANE_ACTIVE = 0x10000;

struct XsintegResultScales {
  XsintegVector4 values;  // s0 (eps0, N), s1 (kz, My), s2 (ky, Mz), s3 (e4, R4)
  int active;
};

extern uint32_t g_xsinteg_flags;
extern XsintegResultScales g_xsinteg_result_scales;
// Multiplies the strain and gradient of every line's prestrain plane wherever
// a group's strain state is formed; the equilibrium solver sets it for one call.
extern double g_xsinteg_prestrain_factor;

uint32_t Xsinteg_Get_Flags();
void Xsinteg_Set_Flags(uint32_t word);

// With a record: its values, scales on; null: 1.0 each, scales off. 1.
int Xsinteg_Set_Result_Scales(const XsintegVector4* scales);
// Copies the values into out when given; returns out (or the module's own
// record for a null out) while the scales are on, null while off, so that the
// returned pointer handed back to Xsinteg_Set_Result_Scales restores the setting.
XsintegVector4* Xsinteg_Get_Result_Scales(XsintegVector4* out);
int Xsinteg_Apply_Result_Scales(XsintegVector4* vector);
int Xsinteg_Multiply_Vectors(XsintegVector4* vector, const XsintegVector4* factors);
// A null a or b counts as zero; 0 only for a null out.
int Xsinteg_Add_Vectors(const XsintegVector4* a, const XsintegVector4* b, XsintegVector4* out);
int Xsinteg_Add_Integrals(const XsintegIntegral* a, const XsintegIntegral* b, XsintegIntegral* out);

// Flags word of a group plane (first four bytes of the fourth slot).
uint32_t Xsinteg_Plane_Flags(const XsintegVector4* plane);
void Xsinteg_Set_Plane_Flags(XsintegVector4* plane, uint32_t flags);
// Active: the fourth mode is on, the plane carries XSINTEG_PLANE_ACTIVE and a
// coefficient is non-zero.
int Xsinteg_Plane_Is_Active(const XsintegVector4* plane);
double Xsinteg_Plane_Value(const XsintegVector4* plane, double y, double z);
// The fourth mode is on and the section has at least one active group plane.
int Xsinteg_Section_Has_Group_Planes(const XmasqueSection* section);
