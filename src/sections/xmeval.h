#pragma once
// Registered general cross section and its five evaluations (state from two
// fibre strains, state for given forces, resistance along the forces,
// required steel factor with a safety factor, lever arm), and the builder of
// a reinforced-concrete section (a polygon of concrete and bars). Forces in
// kN and kNm with coordinates in m, strains per mille, stresses kN/m².

#include "sections/xmasque.h"

inline constexpr int XMEVAL_POINTS = 256;
inline constexpr int XMEVAL_SLOTS = 534;

// Slots of the result.
inline constexpr int XMEVAL_TARGET = 0;      // 0..2 target N, My, Mz about the centroid
inline constexpr int XMEVAL_RESULTANT = 3;   // 3..5 resultants about the centroid
inline constexpr int XMEVAL_RATIO = 6;
inline constexpr int XMEVAL_DIRECTION = 8;   // of the strain gradient, degrees
inline constexpr int XMEVAL_AXIS = 9;        // direction of the neutral axis, degrees
inline constexpr int XMEVAL_FOOT_Y = 10, XMEVAL_FOOT_Z = 11;
inline constexpr int XMEVAL_ORIGIN_STRAIN = 12;
inline constexpr int XMEVAL_STEEL_MIN = 14, XMEVAL_CONCRETE_MIN = 15, XMEVAL_CONCRETE_MAX = 16, XMEVAL_STEEL_MAX = 17;
inline constexpr int XMEVAL_FACTOR = 18;
inline constexpr int XMEVAL_CENTROID_Y = 20, XMEVAL_CENTROID_Z = 21;
inline constexpr int XMEVAL_STRESSES = 22;   // 22..277
inline constexpr int XMEVAL_STRAINS = 278;   // 278..533
// Type 5.
inline constexpr int XMEVAL_LEVER_ARM = 9;
inline constexpr int XMEVAL_AXIS_DEPTH = 10, XMEVAL_POINT_DEPTH = 11;

struct XmasqueEvalInput {
  double v[6];
};

struct XmasqueEvalResult {
  double slot[XMEVAL_SLOTS];
  int reserved;
};

// Evaluation types.
inline constexpr int XMEVAL_FIBRE_STATE = 1;
inline constexpr int XMEVAL_FORCES = 2;
inline constexpr int XMEVAL_LIMIT = 3;
inline constexpr int XMEVAL_REQUIRED_FACTOR = 4;
inline constexpr int XMEVAL_LEVER_ARM_TYPE = 5;

int Xmasque_Register_Section(int unused_a, int unused_b, int unused_c, XmasqueSection* section, int mode,
                             int replace);
int Xmasque_Unregister_Section(void);
XmasqueSection* Xmasque_Registered_Section(void);
// Always 1; a failed evaluation or an unknown type leaves the record all zero.
int Xmasque_Evaluate(int type, const XmasqueEvalInput* input, XmasqueEvalResult* result);

// The evaluations on a given section; 1 on success (the record then filled).
int Xmasque_Eval_Fibre_State(XmasqueSection* section, const XmasqueEvalInput* input, XmasqueEvalResult* result);
int Xmasque_Eval_Forces(XmasqueSection* section, const XmasqueEvalInput* input, XmasqueEvalResult* result);
int Xmasque_Eval_Limit(XmasqueSection* section, const XmasqueEvalInput* input, XmasqueEvalResult* result);
int Xmasque_Eval_Required_Factor(XmasqueSection* section, const XmasqueEvalInput* input, XmasqueEvalResult* result);
// Type 4 with the area A1 and the reference point given as (area, y, z); no search fallback.
int Xmasque_Eval_Required_Factor_At(XmasqueSection* section, const XmasqueEvalInput* input,
                                    const double reference[3], XmasqueEvalResult* result);
int Xmasque_Eval_Lever_Arm(XmasqueSection* section, const XmasqueEvalInput* input, XmasqueEvalResult* result);

XmasqueSection* Xmasque_Build_Rc_Section(int key, int n, const double* y, const double* z, int m,
                                         const double* bar_y, const double* bar_z, const double* bar_area,
                                         const XmasqueMaterial* concrete, const XmasqueMaterial* steel);
int Xmasque_Equilibrium_State(XmasqueSection* section, const XsintegVector4* target, XsintegVector4* out);
// The stresses and strains at the section points; 0 for a group of unknown
// type, an empty group, a missing item, or more points than the arrays hold.
int Xmasque_Fill_Point_Stresses(XmasqueSection* section, const XsintegVector4* state, XmasqueEvalResult* result);
// Points of least and greatest strain: out = (least, y, z, greatest, y, z); 1 when both were found.
int Xmasque_Extreme_Strain_Points(XmasqueSection* section, const XsintegVector4* state, double out[6]);
