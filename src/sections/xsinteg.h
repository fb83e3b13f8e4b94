#pragma once
// Stress integration of a general cross section: the resultants N, My, Mz, R4
// of a plane strain state and their 4×4 tangent; the forms and transformations
// of strain states; the stress of the prepared curves; the extreme strains,
// ultimate strain states and strain utilisation; geometric section values and
// partial resultants.
//
// States are polar (theta, eps0, kappa, e4) unless said otherwise; resultants
// are taken about the origin of the section frame in its axes. An integration
// turns the section's frame while it runs and leaves the node coordinates of
// the turned frame behind (the frame itself is restored): prepare the section
// before reading node coordinates again. Nothing here allocates, and nothing
// is re-entrant.

#include <cstdint>

#include "sections/xmasque.h"
#include "sections/xsvector.h"

// Request bits of the integrators and the section loop.
inline constexpr int XSINTEG_REQ_RESULTANTS = 0x1;
inline constexpr int XSINTEG_REQ_TANGENT = 0x2;
inline constexpr int XSINTEG_WHAT_RESULTANTS = 0x1;
inline constexpr int XSINTEG_WHAT_ALL = 0xff;

// A prepared curve and the working strain eps + gradient y' of a group in a
// frame whose first axis points along the gradient (gradient >= 0).
struct XsintegCurve {
  double strain;
  double gradient;
  int segment_count;
  const XmasqueSegment* segments;
};

// ---------------------------------------------------------------------------
// Section integration

// Clears out, integrates without tangents; 1 when every group was integrated.
int Xsinteg_Integrate_Section(XmasqueSection* section, const XsintegVector4* state, double factor,
                              XsintegVector4* out);
// Clears all 20 slots, integrates with tangents.
int Xsinteg_Integrate_Section_Tangent(XmasqueSection* section, const XsintegVector4* state, double factor,
                                      XsintegIntegral* out);
// The common loop; adds into out. The factor weighs the steel-type groups
// whose option flags are non-zero; every group also weighs by its options value.
int Xsinteg_Integrate_Groups(XmasqueSection* section, const XsintegVector4* state, XsintegIntegral* out,
                             double factor, int what);

// ---------------------------------------------------------------------------
// Group integration and element integrators

// Adds one group's contribution, integrated with the given line (which may be
// a companion of the group's own), to out; the section frame is already
// turned by the state's theta.
int Xsinteg_Integrate_Group(XmasqueSection* section, XmasqueMaterial* material, const XsintegVector4* state,
                            const XmasqueGroup* group, double weight, XsintegIntegral* out, int request);
// Boundary integral of one edge of an area (Green's theorem, along the chord).
// With an active Cartesian plane in the frame of the nodes also R4 = ∫σ w dA.
int Xsinteg_Integrate_Edge(const XsintegVector4* plane, const XsintegCurve* curve, const XmasqueNode* start,
                           const XmasqueNode* end, double weight, XsintegIntegral* out, int request);
int Xsinteg_Integrate_Points(const XsintegVector4* plane, const XsintegCurve* curve, const PtrArray* items,
                             double weight, XsintegIntegral* out, int request);
int Xsinteg_Integrate_Circle(const XsintegCurve* curve, const XmasqueGroup* circle, XsintegIntegral* out,
                             double weight, int request);
// Resultants only (slots N, My, Mz of out are added to).
int Xsinteg_Integrate_Lines(const XsintegCurve* curve, const PtrArray* items, XsintegVector4* out, double weight);

// ---------------------------------------------------------------------------
// Extreme strains

// Slots of the extreme-strain record (9 doubles).
inline constexpr int XSINTEG_EXT_THETA = 0;
inline constexpr int XSINTEG_EXT_C1_LOW = 1;  // class 1: concrete-type lines
inline constexpr int XSINTEG_EXT_C1_HIGH = 2;
inline constexpr int XSINTEG_EXT_C2_LOW = 3;  // class 2: steel-type lines
inline constexpr int XSINTEG_EXT_C2_HIGH = 4;
inline constexpr int XSINTEG_EXT_C1_LOW_Y = 5;
inline constexpr int XSINTEG_EXT_C1_HIGH_Y = 6;
inline constexpr int XSINTEG_EXT_C2_LOW_Y = 7;
inline constexpr int XSINTEG_EXT_C2_HIGH_Y = 8;

// Lowest and highest y' of the group's nodes in the current frame.
int Xsinteg_Group_Bounds(const XmasqueGroup* group, double* low, double* high);
int Xsinteg_Group_Extreme_Strains(XmasqueSection* section, const XsintegVector4* state, const XmasqueGroup* group,
                                  double extremes[9]);
int Xsinteg_Section_Extremes(XmasqueSection* section, const XsintegVector4* state, double extremes[9]);

// ---------------------------------------------------------------------------
// Forms and transformations

int Xsinteg_Cartesian_To_Polar(const XsintegVector4* in, XsintegVector4* out);
int Xsinteg_Polar_To_Cartesian(const XsintegVector4* in, XsintegVector4* out);
// Polar form of the plane -s × in (in Cartesian); e4 of the result is 0.
int Xsinteg_Negated_Polar(const XsintegVector4* in, double s, XsintegVector4* out);
// Sum of two planes; a null input is the zero state.
int Xsinteg_Combine_States(const XsintegVector4* a, const XsintegVector4* b, XsintegVector4* out);
int Xsinteg_Strain_At_Point(const XmasqueSection* section, const XsintegVector4* state, double y, double z,
                            double* strain);
// out = (axis angle, foot y, foot z); the zero state gives 0 and zeros.
int Xsinteg_Neutral_Axis_Of_State(const XmasqueSection* section, const XsintegVector4* state, double out[3]);
// mode XMASQUE_FRAME_INVERT: the given frame is inverted first. in may be out.
int Xsinteg_State_To_Frame(const XsintegVector4* state, double y0, double z0, double angle, XsintegVector4* out,
                           int mode);
int Xsinteg_State_To_Stored_Frame(const XsintegVector4* state, const double frame[3], XsintegVector4* out, int mode);
int Xsinteg_Resultants_To_Frame(const XsintegVector4* vector, double y0, double z0, double angle,
                                XsintegVector4* out, int mode);
int Xsinteg_Resultants_To_Stored_Frame(const XsintegVector4* vector, const double frame[3], XsintegVector4* out,
                                       int mode);
int Xsinteg_Resultants_From_Frame(const XsintegVector4* vector, double y0, double z0, double angle,
                                  XsintegVector4* out, int mode);
int Xsinteg_Resultants_From_Stored_Frame(const XsintegVector4* vector, const double frame[3], XsintegVector4* out,
                                         int mode);
// (y_min, y_max, z_min, z_max) of the given (use_frame 0) or frame coordinates.
int Xsinteg_Node_Bounds(const XmasqueSection* section, double out[4], int use_frame);

// ---------------------------------------------------------------------------
// Curves

// Side-dependent factors on strains, stresses and tangents; no effect by default.
struct XsintegCurveModifier {
  double threshold;  // strains above it are on the upper side
  double lower_strain;
  double lower_stress;
  double lower_tangent;
  double upper_strain;
  double upper_stress;
  double upper_tangent;
  uint32_t flags;
};

inline constexpr uint32_t XSINTEG_MODIFY_LOWER = 0x1;
inline constexpr uint32_t XSINTEG_MODIFY_UPPER = 0x2;

extern XsintegCurveModifier g_xsinteg_curve_modifier;

double Xsinteg_Shape(int shape, double x, double p);
double Xsinteg_Shape_Slope(int shape, double x, double p);
int Xsinteg_Segment_Stress(const XmasqueSegment* segment, double factor, double strain, double* stress,
                           double* tangent);
// Above the last upper bound (or without segments) the outputs stay as they are.
int Xsinteg_Curve_Stress(const XsintegCurve* curve, double factor, double strain, double* stress, double* tangent);
int Xsinteg_Get_Curve_Modifier(XsintegCurveModifier* out);
int Xsinteg_Set_Curve_Modifier(const XsintegCurveModifier* modifier);
int Xsinteg_Modifier_Factors(double strain, double* stress_factor, double* tangent_factor);
// Stress of a line at a strain from a prepared copy; the line is not touched.
int Xsinteg_Material_Stress(const XmasqueMaterial* material, double strain, double* stress);
// Strain and stress at (y, z) of a group under a state; a stress asked of no
// group, or of a group without a line, is 0 with result 0.
int Xsinteg_Group_Point_Stress(const XmasqueGroup* group, const XsintegVector4* state, double y, double z,
                               double* strain, double* stress);

// ---------------------------------------------------------------------------
// Ultimate strain states and strain utilisation

// Limit parameters: (theta, t) with t from 0 (uniform compression) over 16
// (both limits reached) to 33 (uniform tension).
inline constexpr int XSINTEG_LIMIT_THETA = 0;
inline constexpr int XSINTEG_LIMIT_T = 1;

// Fibre choice of Xsinteg_State_From_Fibre_Strains.
inline constexpr int XSINTEG_FIBRE1_STEEL = 0x2;      // fibre 1 from the steel-type groups
inline constexpr int XSINTEG_FIBRE2_CONCRETE = 0x10;  // fibre 2 from the concrete-type groups

// Utilisation record: smallest negative ratio, largest positive ratio, and again the largest.
inline constexpr int XSINTEG_UTIL_NEGATIVE = 0;
inline constexpr int XSINTEG_UTIL_POSITIVE = 1;
inline constexpr int XSINTEG_UTIL_RESULT = 2;

int Xsinteg_Limit_Strain_State(XmasqueSection* section, const double limit[2], XsintegVector4* out);
int Xsinteg_Limit_State_Resultants(XmasqueSection* section, const double limit[2], double factor,
                                   XsintegVector4* out);
int Xsinteg_Limit_State_Extremes(XmasqueSection* section, const double limit[2], double extremes[9]);
// out = (0, dt/deps0, dt/dkappa, 0) from central differences of the family; h <= 0: 1e-4.
int Xsinteg_Limit_State_Inverse_Slopes(XmasqueSection* section, const double limit[2], double h,
                                       XsintegVector4* out);
// input = (theta, e1, e2): the state with e1 at fibre 1 and e2 at fibre 2.
int Xsinteg_State_From_Fibre_Strains(XmasqueSection* section, const double input[3], int mode, XsintegVector4* out);
int Xsinteg_Strain_Utilisation(XmasqueSection* section, const XsintegVector4* state, double out[3]);

// ---------------------------------------------------------------------------
// Geometric section values and partial resultants

// Group selection of the section values and the mean prestrain.
inline constexpr uint32_t XSINTEG_SELECT_CONCRETE = 0x1;
inline constexpr uint32_t XSINTEG_SELECT_STEEL_FLAGGED = 0x2;    // steel-type groups with option flags
inline constexpr uint32_t XSINTEG_SELECT_STEEL_UNFLAGGED = 0x4;  // steel-type groups without
inline constexpr uint32_t XSINTEG_SELECT_OTHER = 0x10000;
inline constexpr uint32_t XSINTEG_SELECT_ALL = 0x0FFFFFFF;

// Slots of the section-values record (20 doubles).
inline constexpr int XSINTEG_SV_AREA = 0;
inline constexpr int XSINTEG_SV_YS = 1;
inline constexpr int XSINTEG_SV_ZS = 2;
inline constexpr int XSINTEG_SV_ZZ = 3;  // ∫z'² about the frame origin
inline constexpr int XSINTEG_SV_YY = 4;  // ∫y'²
inline constexpr int XSINTEG_SV_YZ = 5;  // ∫y'z'
inline constexpr int XSINTEG_SV_I1 = 6;  // principal, about the axis nearer to y
inline constexpr int XSINTEG_SV_I2 = 7;
inline constexpr int XSINTEG_SV_ANGLE = 8;   // principal angle in [-pi/4, pi/4]
inline constexpr int XSINTEG_SV_FOURTH = 9;  // ∫w² of the group planes
inline constexpr int XSINTEG_SV_COUNT = 20;

// Levels: 1 area and centroid; 2 also the second moments; else (<= 0 as 1000) also the fourth mode.
int Xsinteg_Section_Values(XmasqueSection* section, uint32_t mode, int level, double out[XSINTEG_SV_COUNT]);
int Xsinteg_Group_Section_Values(XmasqueSection* section, const XmasqueGroup* group, int level,
                                 double out[XSINTEG_SV_COUNT]);
// out = (N_t, y_t, z_t, N_c, y_c, z_c): the tension and compression resultants and their points.
int Xsinteg_Partial_Resultants(XmasqueSection* section, const XsintegVector4* state, double factor, double out[6]);
int Xsinteg_Mean_Prestrain(XmasqueSection* section, uint32_t mode, XsintegVector4* out);
