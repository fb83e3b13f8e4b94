#pragma once
// One weld: what the user types for it (WeldGeometry), the working record of
// one weld check (WeldRecord), the filler metals of high-strength plates, the
// design strengths of EN 1993-1-8 4.5, the throat, length and hole rules with
// those of the German annex, the forces and stresses on the throat, the check
// by the directional and the simplified method, and the printouts.
//
// Units inside both records: mm, N, N/mm², N/m for forces per length, degrees;
// the moments of a WeldRecord in N·m (numerically kN·mm). A null document
// computes without printing.

#include <cstdio>

#include "material/stbgamma.h"
#include "material/stbplate.h"
#include "nad/nadec3.h"
#include "platform/kvrogrft.h"

// Kinds of weld.
inline constexpr int WELD_FILLET = 0;  // "Kehlnaht"
inline constexpr int WELD_SLOT = 1;    // "Schlitznaht"
inline constexpr int WELD_BUTT = 2;    // "Stumpfnaht"
inline constexpr int WELD_PLUG = 3;    // "Lochschweißung"

struct WeldGeometry {
  int kind;
  double throat;            // a; for a plug weld the thickness of the plug
  double penetration;       // e of a deep-penetration fillet weld; 0 none
  double length;            // l_w
  double angle;             // theta between the plates; below 0.1 in line ("Stoß")
  double opening_diameter;  // d of the slot or hole
  double opening_length;    // l of the slot or hole
  int full_penetration;     // butt weld fully penetrated
  int full_length;          // fillet weld carried round the ends: no end deduction
  int filler_metal;         // the filler-metal rule of high-strength plates applies
  int filler_class;         // 0..3 of g_weld_filler_metals
  int filler_user;          // filler_strength is the user's, not the class's
  double filler_strength;   // f_u,FM
};

// Arrangement of the welds (WeldRecord::sides; also the mode of Weld_Validate).
inline constexpr int WELD_SIDES_BOTH = 0;  // one weld on each face, "je Naht"
inline constexpr int WELD_SIDE_1 = 1;      // only the weld on side 1 ("links")
inline constexpr int WELD_SIDE_2 = 2;      // only the weld on side 2 ("rechts")

// WeldRecord::options.
inline constexpr int WELD_OPT_NO_VALIDATION = 0x04;  // the input check skips Weld_Validate
inline constexpr int WELD_OPT_DIRECTIONAL = 0x08;    // else the simplified method
inline constexpr int WELD_OPT_SUMMARY_ONLY = 0x10;   // no calculation
inline constexpr int WELD_OPT_ECCENTRICITY = 0x20;   // single weld: moment of the load eccentricity
inline constexpr int WELD_OPT_NO_VERDICT = 0x40;     // check lines without verdict marks

// WeldRecord::force_input.
inline constexpr int WELD_FORCES_SECTIONAL = 0;
inline constexpr int WELD_FORCES_PER_LENGTH = 1;
inline constexpr int WELD_FORCES_STRESSES = 2;

// WeldRecord::result_flags.
inline constexpr int WELD_RESULT_FAILED = 0x01;      // input error or a check not fulfilled
inline constexpr int WELD_RESULT_CALC_ERROR = 0x02;

struct WeldRecord {
  WeldGeometry geometry;
  int sides;
  PlateRecord plate1;
  PlateRecord plate2;  // in line: the plate whose thickness defines the throat
  int filler_plate;    // "Futterblech" between the parts (fillet welds)
  double filler_plate_thickness;  // t_p
  int options;
  int force_input;
  double n_ed;       // N
  double m_p_ed_Nm;  // about the weld axis, N·m
  double m_s_ed_Nm;  // about the axis normal to the weld in the plate plane, N·m
  double v_p_ed;     // parallel to the weld axis, N
  double v_s_ed;     // perpendicular to the weld axis, N
  double f_sigma;     // F_Ed(sigma_perp), N/m
  double f_tau_perp;  // F_Ed(tau_perp), N/m
  double f_tau_par;   // F_Ed(tau_par), N/m
  double sigma_perp;  // N/mm²
  double tau_perp;
  double tau_par;
  double f_w_ed_given;    // simplified method with force_input 1, N/m
  double tau_w_ed_given;  // simplified method with force_input 2, N/mm²
  int spare_int;
  double spare_double;
  // Set by the owner of the record.
  int common_material;
  int check;          // 0: resistances only
  int summary;        // print U_max and the final verdict
  int input_checked;  // Weld_Check skips Weld_Check_Input
  PartialFactorRecord* partial_factors;  // gamma_M2; not owned
  // Results.
  double effective_length;
  int result_flags;
  double sigma_1;  // (sigma_perp² + 3(tau_perp² + tau_par²))^1/2
  double sigma_2;  // |sigma_perp|
  double f_1w_d;
  double f_2w_d;
  double f_w_ed;  // N/m
  double f_w_rd;  // N/m
  double f_vw_d;
  double plug_area;   // A_w, mm²
  double a_required;  // with filler plates
  double u_max;       // -1 after an input error, 1000 after failed forces
};

// The four filler metals for high-strength plates.
struct WeldFillerMetal {
  const char* name;
  double f_u;     // f_u,FM
  double beta_w;
};
inline constexpr int WELD_FILLER_METAL_COUNT = 4;
extern const WeldFillerMetal g_weld_filler_metals[WELD_FILLER_METAL_COUNT];

// --- Records -----------------------------------------------------------------
// Each returns the record it was given (null in, null out).
WeldGeometry* Weld_Init_Geometry(WeldGeometry* geometry);
// The weld of every new input: fillet a 4, l_w 130, theta 90, carried round
// the ends, filler class 0.
WeldGeometry* Weld_Defaults(WeldGeometry* geometry);
WeldGeometry* Weld_Copy_Geometry(const WeldGeometry* source, WeldGeometry* target);
int Weld_Geometry_Equal(const WeldGeometry* a, const WeldGeometry* b);
// 1 for a record, 0 for null.
int Weld_Init(WeldRecord* record);

// Text form of the geometry (version 3): 0 on success, 1 on a null argument,
// a newer version or a short or unreadable value; the record keeps what was
// read before the failure.
int Weld_Save(FILE* file, const WeldGeometry* geometry);
int Weld_Load(FILE* file, WeldGeometry* geometry);

// Class name without trailing blanks (static buffer, overwritten by the next
// call); empty outside 0..3.
const char* Weld_Filler_Metal_Name(int filler_class);
double Weld_Filler_Metal_Strength(int user_flag, int filler_class, double user_value);

// --- Design strengths (N/mm²) and resistances per length ---------------------
// f_u,FM > 0.01 counts as a given filler metal. f_1w,d = f/(beta_w gamma_M2);
// 0 for gamma_M2 below 0.01.
double Weld_Fillet_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double f_u_fm, double gamma_m2,
                            OliDoc* report, int detail);
// f_vw,d = f/sqrt(3)/(beta_w gamma_M2); 0 for gamma_M2 below 0.01.
double Weld_Shear_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double f_u_fm, double gamma_m2,
                           OliDoc* report, int detail);
// f_sw,Rd of a full-penetration butt weld: 0.9 f_u/gamma_M2 of the weaker
// plate, never above its f_y/gamma_M0 (gamma_M0 of the annex set in force).
double Weld_Butt_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double f_u_fm, double gamma_m2,
                          OliDoc* report, int detail);
// Writes f_vw_d; gives it.
double Weld_Record_Shear_Strength(WeldRecord* record, OliDoc* report);
// Write f_w_rd (N/m); 1 when it is below -0.001.
int Weld_Simplified_Resistance(WeldRecord* record, OliDoc* report, int detail);
int Weld_Butt_Resistance_Per_Length(WeldRecord* record, OliDoc* report, int detail);
// Clears the results, then the resistance of the weld's kind (slot and plug
// welds: none, status 0).
int Weld_Resistance_Per_Length(WeldRecord* record, OliDoc* report, int detail);

// --- Validation and effective length ----------------------------------------
double Weld_Effective_Length(const WeldGeometry* geometry, OliDoc* report);
// 1 when the weld is statically not effective by its length (l_eff < 30 mm or < 6a).
int Weld_Check_Min_Length(int kind, int full_penetration, double throat, double effective_length, OliDoc* report,
                          const char* label, int print_all);
// mode: WELD_SIDES_BOTH, WELD_SIDE_1 or WELD_SIDE_2 (partial-penetration
// limits); hollow_section forces mode 1. 1 on an error; EN 1993-1-8
// conditions only mark their line and leave the note pending.
int Weld_Validate(WeldGeometry* geometry, double t1, double t2, int mode, int hollow_section, OliDoc* report,
                  int message_flag, const char* label, int print_all);
// The full input check of a record; sets effective_length and may change
// sides, force_input, the forces and the penetration; 1 on an input error.
// Without a report and message boxes, what a successful check of a fillet
// or butt weld between steel plates made of the record is kept and taken
// again for a record with the same bytes (the forces, the factors and the
// results aside) under the same edition and annex values.
int Weld_Check_Input(WeldRecord* record, OliDoc* report, int message_flag, int print_all);
// What a weld check kept without a report depends on besides its record:
// the bytes of the annex block (zeros without one), whether there is one,
// and the edition.
void Weld_Kept_Settings(unsigned char ec3[sizeof(NadEc3Block)], int* annex, int* edition);

// --- Forces and stresses on the effective weld area -------------------------
// 1 when l_eff is below 0.001 (or a needed plate thickness is missing).
int Weld_Root_Forces(WeldRecord* record, OliDoc* report, int detail);
int Weld_Root_Stresses(WeldRecord* record, OliDoc* report, int detail);
int Weld_Resultant_Force(WeldRecord* record, OliDoc* report, int detail);

// --- Check -------------------------------------------------------------------
// 0 when the calculation ran (fulfilment is in u_max and result_flags), 1 on
// an input or calculation error. detail: 0 results, 1 one line per formula,
// 2 and more full derivations; u_label is the subscript of U.
int Weld_Check(WeldRecord* record, OliDoc* report, int detail, int message_flag, const char* u_label);
int Weld_Check_Fillet(WeldRecord* record, OliDoc* report, int detail, const char* u_label);
int Weld_Check_Butt(WeldRecord* record, OliDoc* report, int detail, const char* u_label);

// --- The welded connection element ------------------------------------------
// Copies the input part; the owner's fields and the results stay initialised.
void Weld_Copy(const WeldRecord* source, WeldRecord* target);
// Text form (version 7): 0 on success, 1 on a null argument or an error.
int Weld_Save_Connection(FILE* file, const WeldRecord* record);
int Weld_Load_Connection(FILE* file, WeldRecord* record);
void Weld_Print_Connection(const WeldRecord* record, OliDoc* report, int detail);

// --- Description --------------------------------------------------------------
// Layouts of Weld_Print (mode): 0 and 2 start with the kind and show the
// arrangement and the second angle, 3 starts with the kind, 1 with the throat.
inline constexpr int WELD_PRINT_FULL = 0;
inline constexpr int WELD_PRINT_THROAT_FIRST = 1;  // fillet welds only
inline constexpr int WELD_PRINT_COMPONENT = 2;     // no slot and plug welds
inline constexpr int WELD_PRINT_SHORT = 3;         // no slot and plug welds
// sides as in WeldRecord, negative: no arrangement words.
void Weld_Print(const WeldGeometry* geometry, int sides, int filler_plate, int high_strength, OliDoc* report,
                int detail, int mode);
void Weld_Print_Description(const WeldGeometry* geometry, int sides, int filler_plate, int high_strength,
                            OliDoc* report, int detail, int mode);
