#pragma once
// What the cross-section check and its printout share: the check's result
// record, the module settings and their accessors, the member-data hook, the
// material look-ups by rule set, the accessors of the value-record slots the
// plastic methods own, the request words of a design-check record, the
// plastic interaction formulae of DIN 18800-1, and two stress helpers (the
// stresses of a shell element, the fibre stresses from section values).

#include <cstdio>

#include "platform/olidocfwd.h"
#include "sections/tsv.h"
#include "sections/tsvex.h"
#include "sections/xsvalues.h"

// The request of a check: code word and situation word (a null request is
// DIN 18800, situation 0).
struct XscheckRequest {
  int code;
  int situation;
};

// Code word.
inline constexpr int XSCHECK_CODE_MASK = 0xFFFF;
inline constexpr int XSCHECK_CODE_EN1993 = 1;
inline constexpr int XSCHECK_CODE_EN1999 = 2;
inline constexpr int XSCHECK_REQ_NO_BUCKLING_IN = 0x10000;
inline constexpr int XSCHECK_REQ_BUCKLING_ONLY = 0x20000;
inline constexpr int XSCHECK_REQ_NO_BUCKLING = 0x40000;
inline constexpr int XSCHECK_REQ_EDITION_2025 = 0x80000;
// Situation word.
inline constexpr int XSCHECK_SIT_ACCIDENTAL_MASK = 0xFFFF;
inline constexpr int XSCHECK_SIT_FIRE = 0x10000;

// The rule set of a request code.
inline constexpr int XSCHECK_RULES_DIN = 0;
inline constexpr int XSCHECK_RULES_EN1993 = 1;
inline constexpr int XSCHECK_RULES_EN1999 = 2;
int Xscheck_Rules_Of(const XscheckRequest* request);

// Result record of one check.
inline constexpr int XSCHECK_POINTS = 7;
inline constexpr int XSCHECK_EXT_DOUBLES = 18;
inline constexpr int XSCHECK_PLO_DOUBLES = 19;

struct XsCheckResult {
  int options_derived;
  int options_used;
  int status;
  int class_code;  // 0 class 1, 1 class 2, 2 class 3, -1 no class check
  int request_code;
  int request_situation;
  TsvResult tsv;
  int ext_flags;
  double ext[XSCHECK_EXT_DOUBLES];
  // Per point y - y_s, z - z_s (cm), sigma, tau, sigma_v (kN/cm²): smallest
  // sigma, largest sigma, largest |sigma|, smallest tau, largest tau, largest
  // |tau|, largest sigma_v.
  double points[XSCHECK_POINTS][5];
  double sigma_Rd, tau_Rd, sigma_v_Rd;  // kN/cm²
  double U_sigma, U_tau, U_sigma_v, U_elastic;
  int plo_flags;  // head of the strain iteration's result
  double plo[XSCHECK_PLO_DOUBLES];
  double U_ct_oo, U_ct_o;
  double U;
  double U_ct_max;
  double U_b;
  double U_max;
};

// A fresh record: all zero, class code -1.
XsCheckResult Xscheck_Result_Template(void);

// Symbols of the report (width-to-thickness, shear force, primary and
// secondary torsion, bimoment).
struct XscheckSymbols {
  const char* ct;
  const char* V;
  const char* T_t;
  const char* T_w;
  const char* B;
};
extern const XscheckSymbols g_xscheck_symbols_en;
extern const XscheckSymbols g_xscheck_symbols_din;
const XscheckSymbols* Xscheck_Symbols(void);
void Xscheck_Set_Symbols(const XscheckSymbols* table);
// The table of a rule set: EN, or DIN unless the symbol option's bit 0 asks for EN.
const XscheckSymbols* Xscheck_Symbols_For(int rules);

// Settings.
inline constexpr int XSCHECK_EVAL_AUTOMATIC = 4096;
double Xscheck_Get_Alu_C(void);
double Xscheck_Set_Alu_C(double c);
int Xscheck_Set_Symbol_Option(int value);
int Xscheck_Get_Symbol_Option(void);
int Xscheck_Set_Eval_Mode(int mode);
int Xscheck_Get_Eval_Mode(void);
int Xscheck_Eval_Mode_For(int model_type, int spatial);
int Xscheck_Set_Keep_Details(int flag);
int Xscheck_Get_Keep_Details(void);
void* Xscheck_Kept_Details(void);
// The kept detail lists: the strain iteration's and the extended method's.
void Xscheck_Keep_Detail_Lists(void* strain_iteration, void* extended);
void Xscheck_Clear_Kept_Details(void);

// Report stream of the check and print stream of the parameter printout;
// each setter returns the stream it replaces. No stream, no output.
OliDoc* Xscheck_Set_Report_Stream(OliDoc* doc);
OliDoc* Xscheck_Report_Stream(void);
OliDoc* Xscheck_Set_Print_Stream(OliDoc* doc);
OliDoc* Xscheck_Print_Stream(void);
const char* Xscheck_Report_Prefix(void);
const char* Xscheck_Print_Prefix(void);
// One formatted piece into a stream (nothing for a null stream).
void Xscheck_Print(OliDoc* doc, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Member-data hook: (member, out model input, out value record, out name).
using XscheckMemberHook = int (*)(const void* member, XsmodelInput* input, XsmodelValues* values, char* name);
inline constexpr int XSCHECK_HOOK_SLOTS = 46;
inline constexpr int XSCHECK_HOOK_MEMBER = 0;
XscheckMemberHook Xscheck_Set_Member_Hook(XscheckMemberHook hook);
int Xscheck_Call_Member_Hook(const void* member, XsmodelInput* input, XsmodelValues* values, char* name);
void Xscheck_Reset_Hooks(void);

// Material by rule set (f_y and E in N/mm², t in mm).
double Xscheck_Fy(const XscheckRequest* request, int grade, double t);
double Xscheck_E(const XscheckRequest* request, int grade, double* G);
const char* Xscheck_Grade_Name(const XscheckRequest* request, int grade);
int Xscheck_Grade_Id(const XscheckRequest* request, int grade);
int Xscheck_Grade_Id_For_Code(int code, int grade);

// The slots of the value record the plastic methods own (the model input is not read).
int Xscheck_Set_Kind_Word(const XsmodelInput* input, XsmodelValues* values, int word);
int Xscheck_Kind_Word(const XsmodelInput* input, const XsmodelValues* values);
float* Xscheck_Plate_Model(const XsmodelInput* input, XsmodelValues* values);
void* Xscheck_Plate_Model_Pointer(const XsmodelInput* input, const XsmodelValues* values);

// Request words of a design-check record (sections/nchwdata.h).
struct NchwData;
struct NchwMember;
int Xscheck_Request_Of_Check(const NchwData* record);
// The code word and the situation word.
XscheckRequest Xscheck_Request_Pair_Of_Check(const NchwData* record);
int Xscheck_Request_Of_Member(const NchwMember* member);
XscheckRequest Xscheck_Request_Pair_Of_Member(const NchwMember* member);

// Plastic interaction of one section under N, M and V (kN, kNm): 0 with U
// and M_gr, an error 1 (N/N_pl), 2 (V/V_pl), 3 (N_0/N_pl) or 4 (M/M_pl) with
// the exceeding ratio and its limit in details, -1 for a type outside 1 to 5.
inline constexpr int XSCHECK_IA_ERR_N = 1;
inline constexpr int XSCHECK_IA_ERR_V = 2;
inline constexpr int XSCHECK_IA_ERR_N0 = 3;
inline constexpr int XSCHECK_IA_ERR_M = 4;
int Xscheck_Interaction_Check(const XscheckRequest* request, double N, double M, double V, const double inputs[6],
                              int type, double* M_gr, int* exceeded, double* U, double details[2]);

// Shear force components, St. Venant torsion moment, governing shear stress
// and its utilisation tau·sqrt(3)/limit (0 for a limit of 0) of one plate
// line from the line's unit coefficients. 1, or 0 for a null argument.
struct DwqbLineResultant;
struct TsgLineRecord;
int Xscheck_Line_Shear_Stress(const XsForces* forces, const DwqbLineResultant* line, double limit,
                              TsgLineRecord* out);

XsForces* Xscheck_Scale_Forces(XsForces* forces, double factor);
double Xscheck_Copy_Sign(double a, double b);

// Four fibre stresses (N/mm²) from section values: for model-input kinds 2,
// 5 and 8 only (the `kind` argument), with the value record's values when the
// model type is negative, else from the evaluated section.
int Xscheck_Fibre_Stresses(double N, double M_y, double M_z, const XsmodelInput* input, int kind, const char* name,
                           XsmodelValues* values, double out[4], int spatial, FILE* document, int document_option);

// Forces of a shell element per unit width (kN/m, kNm/m).
struct XscheckShellForces {
  double n_x, n_y, n_xy;
  double q_x, q_y;
  double m_x, m_y, m_xy;
};
// 26 doubles: the upper face (sigma_x, sigma_y, tau_xy, sigma_1, sigma_2, R,
// angle in degrees), the lower face the same, tau_xz and tau_yz, the largest
// sigma_1, the smallest sigma_2, the largest shear, the largest sigma_v, the
// largest magnitude of the extreme principal stresses, and where each of the
// last five occurs (-1 upper face, +1 lower face; 0 for the transverse shear;
// zeta for sigma_v). N/mm² for forces in kN/m and t in cm.
inline constexpr int XSCHECK_SHELL_VALUES = 26;
struct XscheckShellElement {
  int grade_id;
  double thickness;  // cm
  double gamma;
  int check_flags;  // 0x104 compression, 0x204 tension, 0x8 shear, 0x10 equivalent
};
int Xscheck_Shell_Stresses(const XscheckShellForces* forces, double thickness, double out[XSCHECK_SHELL_VALUES]);
int Xscheck_Shell_Stresses_For(const XscheckShellElement* element, const XscheckShellForces* forces,
                               double out[XSCHECK_SHELL_VALUES]);
// out: compression, tension, shear, equivalent, their maximum, the larger of
// compression and tension, and the position value of the governing one.
int Xscheck_Shell_Utilisation(int check_flags, const double strengths[4], const double stresses[XSCHECK_SHELL_VALUES],
                              double out[7]);
int Xscheck_Shell_Check(const XscheckShellElement* element, const XscheckShellForces* forces,
                        double stresses[XSCHECK_SHELL_VALUES], double utilisations[7]);
