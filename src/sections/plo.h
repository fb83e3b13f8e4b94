#pragma once
// Plastic limit state of thin-walled outlines: the load factor λ by which
// the eight internal forces of a member section can be raised until the
// normal stresses of N, M_y, M_z (and, where warping counts, M_ω) just reach
// the plastic limit on the true plate outlines, each plate line's yield
// strength reduced by von Mises for λ times its shear stress; its printout
// with the limit strains and stresses at the nodes of a mesh of the outline.
//
// Forces in kN and kNcm (bimoment kNcm²), lengths cm, stresses kN/cm²; the
// outline section itself works in m, kN, kNm and kN/m².

#include "oli/olipara.h"
#include "sections/dwqbplast.h"
#include "sections/dwqbtri.h"
#include "sections/tsg.h"
#include "sections/tsv.h"
#include "sections/xssolve.h"

// Material record of a computation (kN/cm², per mille).
struct PloMaterial {
  double f_yk;       // carried, not read
  double f_y;        // design yield strength of every line before its shear reduction
  double E;
  double eps_u;      // limit strain, 150 when not above 0
  double hardening;  // E_h = hardening × f_y / ε_u
  double residual;   // residual-stiffness factor (above 0: calculation option 0x1)
  double level;      // strain utilisation handed to the solver (1.0: the limit strain)
};

struct PloParams {
  int flags;
  int reserved;
  double alpha;     // principal angle, rad
  double y_N, z_N;  // point at which N acts
  double y_M, z_M;  // shear centre
  double tolerance;
  double length;  // of the member, for the warping test
  double further;
};
// Parameter flags.
inline constexpr int PLO_WARPING_NEVER = 0x1;
inline constexpr int PLO_CHECK_MODE = 0x2;
inline constexpr int PLO_WARPING_ALWAYS = 0x4;
inline constexpr double PLO_DEFAULT_TOLERANCE = 0.001;
inline constexpr double PLO_DEFAULT_LENGTH = 100.0;
// Warping counts when I_ω > I_T L² times this.
inline constexpr double PLO_WARPING_FACTOR = 4.1666666666666667e-07;

struct PloResult {
  int flags;
  double lambda;        // load factor of the accepted state
  double lambda_sigma;  // ratio of the normal-stress resultants reached to those asked for
  double lambda_min;    // min(lambda, lambda_sigma)
  double U;             // 1 / lambda_min; -1.0 until computed
  double theta, eps0, kappa, e4;  // limit strain state
  double na_angle, na_y, na_z;    // neutral line, cm
  double N;
  double V_y, V_z, M_xp;  // λ times the given ones
  double M_y, M_z;        // of the limit state, about the point of N
  double M_xs;            // λ times the given one
  double M_w;             // bimoment of the limit state
};
// Result flags.
inline constexpr int PLO_COMPUTED = 0x10;
inline constexpr int PLO_NO_NORMAL = 0x1000;  // no normal-stress target, or shear alone governs
inline constexpr int PLO_NO_SHEAR = 0x2000;
inline constexpr int PLO_WARPING_OFF = 0x10000;
inline constexpr int PLO_CHECK_RESULT = 0x20000;
inline constexpr int PLO_SOLVED = 0x1000001;       // the last solve succeeded
inline constexpr int PLO_SOLVED_ZERO = 0x1001001;  // ... for a zero target
inline constexpr int PLO_SOLVED_BIT = 0x1000000;
inline constexpr double PLO_HUGE = 1000000.0;
// A line's utilisation λ U_τ is held below 1.
inline constexpr double PLO_LINE_CAP = 0.9999995;

// One line of the line-force table.
struct PloLineRecord {
  int line_id;
  int kind;  // 1 weld seam
  TsgLineRecord line;
  double t_eq;  // area / length of the line
};
struct PloLineArray {
  PloLineRecord* items;
  int count;
  int capacity;
};

// 1 on success, 0 on failure. *lines (may be null) is the caller's previous
// array: reused when large enough, else freed; it receives the array of this
// computation, null after a failure.
int Plo_Calc_Limit_State(const XsForces* forces, const PloMaterial* material, const PloParams* params,
                         PloResult* result, PloLineArray** lines);
// The outline section for the key with every line of the table reduced for
// λ times its shear utilisation; null without it or when a line's
// stress-strain line cannot be reduced.
XmasqueSection* Get_DWQB_PLO_TSG_Querschnitt(const DwqbMaterialKey* key, const TsgLineForces* table,
                                             double lambda);
// Solves the reduced section's limit state for the normal-stress target of
// the forces (moved and turned into the section's axes); 1 on success.
int Plo_Solve_At_Factor(const XsForces* forces, const DwqbMaterialKey* key, const XsintegSolverControl* control,
                        double lambda, int warping, const TsgLineForces* table, double level,
                        XsintegLimitResult* out, int mode, int* out_status);
// Solves at a factor counted so far.
int Plo_Solver_Calls(void);

// 1, or 0 for a null document or result; `unused` is not read.
int Plo_Print_Result(OliDoc* doc, const void* unused, const char* prefix, const XsForces* forces,
                     const PloResult* result, const PloLineArray* lines);
// Strain and stresses (σ, τ, σ_V in kN/cm²) of the limit state at a mesh
// node; 0 (outputs 0) when the node, the current outline section, the
// node's group or the result is missing.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DwqbTriNode* node, const PloResult* result,
                                                    const PloLineArray* lines, double* out_strain,
                                                    double out_stresses[3]);
int Plo_Node_Stresses(const DwqbTriNode* node, const XmasqueSection* section, const XmasqueGroup* group,
                      const PloResult* result, const PloLineArray* lines, double* out_strain,
                      double out_stresses[3]);
// Extremes over the nodes (of one line id, of one line index); 0 after a
// node that failed, with the extremes of the others.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DwqbTriangulation* triangulation,
                                                           const PloResult* result, const PloLineArray* lines,
                                                           double* min_strain, double* max_strain,
                                                           double minimum[3], double maximum[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DwqbTriangulation* triangulation, int line_id,
                                                              const PloResult* result, const PloLineArray* lines,
                                                              double* min_strain, double* max_strain,
                                                              double minimum[3], double maximum[3]);
int Plo_Node_Result_MinMax_By_Index(const DwqbTriangulation* triangulation, int line_index,
                                    const PloResult* result, const PloLineArray* lines, double* min_strain,
                                    double* max_strain, double minimum[3], double maximum[3]);

// The value-record slot of the plastic limit state, parallel to that of the
// partial-internal-forces method (sections/tsvex.h).
struct PloSlotOptions {
  int flags;         // the kind word's flag bits (PloParams flags)
  double tolerance;  // 0.001
  double eps_u;      // 150 per mille
  double hardening;  // 0.001
  double level;      // 1.0
};
inline constexpr int PLO_SLOT_PREPARED = 4;
// 1 only while the plastic evaluation of the calculator is enabled: for
// imported sections and every catalogue class or parametric type but flat
// and round bars.
int Plo_Section_Supported(const XsmodelInput* input, int enabled, const char* name);
// Writes 1, 1, the four option values and the kind word into the slot;
// PLO_SLOT_PREPARED, or TSV_SECTION_NOT_HANDLED when refused.
int Plo_Prepare_Section(const PloSlotOptions* options, const XsmodelInput* input, XsmodelValues* values,
                        const char* name);
// The limit state with the slot's kind word as flags and its tolerance.
int Plo_Check_With_Slot(const XsForces* forces, const PloMaterial* material, const XsmodelInput* input,
                        XsmodelValues* values, PloResult* result, PloLineArray** lines);

void Plo_Free_Line_Array(PloLineArray* lines);
// The record of a line and its index (-1 when absent).
const PloLineRecord* Plo_Find_Line(const PloLineArray* lines, int line_id, int* out_index);
