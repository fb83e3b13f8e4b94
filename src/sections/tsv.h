#pragma once
// Partial-internal-forces method ("Teilschnittgrößenverfahren") of member
// sections: the section reduced to at most three rectangular plates (upper
// flange, web, lower flange), the internal forces split into the plates'
// partial forces, shear and torsion per plate with the yield strength reduced
// by the shear utilisation, and the admissible ranges of N and M_y from the
// plates' plastic states; round tubes and solid rectangles by closed
// interaction formulae; a load-increase search that turns the check into a
// load factor. Units kN and cm (moments kNcm, stresses kN/cm²); the printout
// shows moments in kNm.

#include <cstdio>

#include "platform/olidocfwd.h"
#include "sections/xsvalues.h"

// The eight internal forces of a member section; shear forces at the shear
// centre, N at the centroid, moments about the centroid (kN, kNcm, kNcm²).
struct XsForces {
  double N;
  double V_y, V_z;
  double M_xp;  // primary (St. Venant) torsion
  double M_y, M_z;
  double M_xs;     // secondary torsion
  double M_w;  // bimoment
};

// Material of a check: characteristic and design yield strength (kN/cm²);
// the check reads the second.
struct TsvMaterial {
  double f_y_k;
  double f_y;
};

// Section-kind word.
inline constexpr int TSV_KIND_MASK = 0xF;
inline constexpr int TSV_KIND_ROUND = 1;      // outer diameter and wall
inline constexpr int TSV_KIND_ONE_FLANGE = 2;
inline constexpr int TSV_KIND_TWO_FLANGES = 3;
inline constexpr int TSV_KIND_ROUND_HALF = 14;  // outer diameter and (D - d)/2
inline constexpr int TSV_KIND_RECTANGLE = 15;
inline constexpr int TSV_NUMBER_SHIFT = 4;
inline constexpr int TSV_NUMBER_MASK = 0xFFFFF;
inline constexpr int TSV_KIND_PREPARED = 0x1000000;

// Results of Tsv_Check_Section.
inline constexpr int TSV_SECTION_DONE = 3;
inline constexpr int TSV_SECTION_NOT_HANDLED = 2;

// Options of Tsv_Check_Section.
inline constexpr int TSV_OPT_TURNED = 0x1;      // the turned variants
inline constexpr int TSV_OPT_EQUIVALENT_I = 0x2;  // equivalent plates of a rolled I

// The plate model: 16 floats in the plate slot of the value record (cm).
// Coordinates relative to the profile's mid-height, z downwards.
struct TsvPlateModel {
  float y0, z0;  // reference point, the centre of the web
  float y_o, z_o;
  float y_s, z_s;
  float y_u, z_u;
  float b_o, t_o;
  float h_s, t_s;  // round: outer diameter and wall; rectangle: the two sides
  float b_u, t_u;
  float alpha_pl_y, alpha_pl_z;
};
static_assert(sizeof(TsvPlateModel) == XSVALUES_PLATE_COUNT * sizeof(float));

struct TsvSectionParams {
  int number;
  int kind;
  double alpha;     // principal angle (rad)
  double y_N, z_N;  // point of N (centroid)
  double y_M, z_M;  // shear centre
  double y0, z0, y_o, z_o, b_o, t_o, y_u, z_u, b_u, t_u, y_s, z_s, h_s, t_s;
};

// State flags of a result.
inline constexpr int TSV_SHEAR_OK = 0x1;
inline constexpr int TSV_LIMITS_KNOWN = 0x2;
inline constexpr int TSV_STAGE_4 = 0x4;
inline constexpr int TSV_STAGE_8 = 0x8;
inline constexpr int TSV_STAGES = 0xF;
inline constexpr int TSV_BEGUN = 0x10;
inline constexpr int TSV_RECTANGLE = 0x80000;
inline constexpr int TSV_UPPER_FLANGE = 0x100000;
inline constexpr int TSV_LOWER_FLANGE = 0x200000;
inline constexpr int TSV_WEB = 0x400000;
inline constexpr int TSV_ROUND = 0x800000;
inline constexpr int TSV_COMPLETE = 0x1000000;

struct TsvResult {
  int flags;
  double V_o, V_u, V_s;
  double M_xp_o, M_xp_u, M_xp_s;
  double M_Sa_o, M_Sa_u;
  double N, M_y, M_y_s;  // M_y about the reference point, M_y_s about the plate model's centroid
  double N_o_min, N_o_max, N_u_min, N_u_max, N_s_min, N_s_max;
  double N_min, N_max;
  double M_min, M_max, M_min_s, M_max_s;
  double f_y, tau_R;
  double rho_o, rho_u, rho_s;
  double U_tau, U_tau_o, U_tau_u, U_tau_s;
  double U_MS, U_MS_o, U_MS_u;
  double U_N, U_My, U;
};

int Tsv_Check_Section(int number, const XsmodelInput* input, XsmodelValues* values, const char* name,
                      int options);
int Tsv_Check_Section_Default(int number, const XsmodelInput* input, XsmodelValues* values, const char* name);
int Tsv_Check_Forces(const XsForces* forces, const TsvMaterial* material, const XsmodelInput* input,
                     XsmodelValues* values, const char* name, TsvResult* result);
int Tsv_Load_Factor_Check(const XsForces* forces, const TsvMaterial* material, const TsvSectionParams* params,
                          TsvResult* result);
int Tsv_Plate_Check(const XsForces* forces, const TsvMaterial* material, const TsvSectionParams* params,
                    TsvResult* result, int* search);
// The utilisation the load-increase search works with.
double Tsv_Effective_Utilisation(const TsvResult* result);
int Tsv_Print_Result(OliDoc* doc, const void* unused, const char* prefix, const TsvResult* result);
int Tsv_Section_Supported(const XsmodelInput* input, int enabled, const char* name, int turned);
int Tsv_Section_Checkable(const XsmodelInput* input, int enabled, const char* name);
void Tsv_Console_Note(const char* format, ...) __attribute__((format(printf, 1, 2)));
