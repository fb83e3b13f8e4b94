#pragma once
// Partial internal forces per plate line through the evaluation extension of
// the thin-walled calculator: the call is prepared here (parameters, the
// warping test) and handed to the extension registered in the calculator's
// hook table (sections/dwqbhook.h), whose result this module prints. Without
// a registered extension every check returns 0 with U = -1.

#include "platform/olidocfwd.h"
#include "sections/xsvalues.h"

struct XsForces;
struct TsvMaterial;

inline constexpr int TSVEX_NO_WARPING = 0x1;  // warping does not count
inline constexpr int TSVEX_WARPING = 0x4;     // warping counts

struct TsvexParams {
  int flags;
  int reserved;
  double alpha;
  double y_N, z_N;
  double y_M, z_M;
  double L;  // member length of the warping test (cm)
  double further;
};

// Result flags.
inline constexpr int TSVEX_BEGUN = 0x10;
inline constexpr int TSVEX_WARPING_OPEN = 0x10000;  // warping not in equilibrium
inline constexpr int TSVEX_COMPLETE = 0x1000000;

struct TsvexResult {
  int flags;
  double lambda;
  double U;  // -1 until computed
  double further_a[7];
  double bimoment;  // of the limit state (kNcm²)
  double further_b;
  double V_y, V_z;
  double further_c;
  double M_y, M_z;
  double further_d[2];
};

inline constexpr int TSVEX_LINE_WELD = 1;

struct TsvexLineRecord {
  int id;
  int kind;  // TSVEX_LINE_WELD for a weld seam
  double further_a[3];
  double angle;  // rad
  double V_y, V_z, T;
  double further_b;
  double U_tau;
  double y_s, z_s;
  double omega_s;
  double t, b;
  double N, M_y, M_z;
  double U_sigma;
  double U;
  double further_c;
  int sub_line;  // -1 none, else 0, 1, ... (printed a, b, ...)
};

struct TsvexLineArray {
  TsvexLineRecord* items;
  int count;
  int capacity;
};

int Tsvex_Check_Default(const XsForces* forces, const TsvMaterial* material, const TsvexParams* params,
                        TsvexResult* result, TsvexLineArray** lines);
int Tsvex_Check(const XsForces* forces, const TsvMaterial* material, const TsvexParams* params, TsvexResult* result,
                TsvexLineArray** lines);
int Tsvex_Check_With_Slot(const XsForces* forces, const TsvMaterial* material, const XsmodelInput* input,
                          XsmodelValues* values, TsvexResult* result, TsvexLineArray** lines);
int Tsvex_Section_Supported(const XsmodelInput* input, int enabled, const char* name);
// 5 when prepared, 2 when refused.
int Tsvex_Prepare_Section(const XsmodelInput* input, XsmodelValues* values, const char* name, int options);
int Tsvex_Line_Array_Reserve(TsvexLineArray** lines, int count);
void Tsvex_Line_Array_Free(TsvexLineArray** lines);
TsvexLineRecord* Tsvex_Find_Line(const TsvexLineArray* lines, int id);
int Tsvex_Print_Lines(OliDoc* doc, const void* unused, const char* prefix);
int Tsvex_Print_Result(OliDoc* doc, const void* unused, const char* prefix, const XsForces* forces,
                       const TsvexResult* result, const TsvexLineArray* lines);
