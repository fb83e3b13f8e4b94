#pragma once
// The column bracket ("Konsole"): a short cantilever welded or bolted to the
// flange of a column on the right, the left or both sides, loaded by a
// transverse load on its top flange and a horizontal load. Its whole input is
// one record: the connection part, the load combinations of the ultimate limit
// state ("GZT") and of fatigue ("GZE") with their text form and the
// conversion between bracket loads and joint forces, and the conversion of the
// part into a joint model the sketch can draw. Lengths in mm, angles in
// degrees, forces in N, moments in Nmm.

#include <cstdio>

#include "elements/fastener.h"
#include "elements/weld.h"
#include "joint/jointdata.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "oli/oliprops.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int KONSOLE_RIGHT = 0;  // sides: the right bracket only
inline constexpr int KONSOLE_LEFT = 1;   // the left bracket only
inline constexpr int KONSOLE_BOTH = 2;

// Pitch slots of a side: p_1-2 ... p_20-21.
inline constexpr int KONSOLE_PITCHES = 20;
inline constexpr int KONSOLE_MAX_ROWS = KONSOLE_PITCHES + 1;

// Load representations.
inline constexpr int KONSOLE_LOADS_BRACKET = 0;  // F and H given ("Konsolbelastung")
inline constexpr int KONSOLE_LOADS_JOINT = 1;    // N, M, V at the intersection of the system axes

inline constexpr int KONSOLE_NAME_SIZE = 48;
inline constexpr int KONSOLE_NAME_WRITTEN = 40;  // characters a file holds of a name

// Slip-surface classes; the bracket files store the index.
struct KonsoleSlipClass {
  const char* name;
  double mu;
};
inline constexpr int KONSOLE_SLIP_CLASS_COUNT = 5;
extern const KonsoleSlipClass g_konsole_slip_classes[KONSOLE_SLIP_CLASS_COUNT];

// One bracket with its connection.
struct KonsoleSide {
  ProfileRecord profile;
  double haunch_length;  // L_v, also the length up to which the load may stand
  double angle;          // α_b against the horizontal
  double haunch_angle;   // α_v
  double haunch_web_t;
  double haunch_flange_b;
  double haunch_flange_t;
  double haunch_weld;         // a_v of a welded haunch
  double haunch_root_radius;  // r_v of a rolled haunch
  int haunch_rolled;
  int stiffeners;
  PlateRecord stiffener;          // "st"
  double stiffener_cutout;        // c_st; 0: derived in the printout
  double stiffener_weld_flange;   // a_st,f
  double stiffener_weld_web;      // a_st,w
  int inclined;
  int haunch;
  int stiffener_full_height;  // working
  double system_angle;        // φ of the system axis; working
  ProfileRecord connection_section;  // at the column face
  int bolted;                        // 1 end plate, 0 welded
  WeldGeometry welds[3];             // top flange, web, bottom flange
  double contact_share;              // 0 … 1 of the compression by contact
  FastenerRecord bolts;
  int bolts_thread_in_shear_plane;
  int slip_class;  // index of g_konsole_slip_classes; negative none
  double preload;  // F_p,C; working
  int filler_on;
  PlateRecord filler;     // "bp"
  PlateRecord end_plate;  // "p"
  double end_plate_overhang_top;     // h_p,o
  double end_plate_overhang_bottom;  // h_p,u
  double bolt_e2;
  double bolt_e_top;  // e_o
  int bolt_rows;      // two bolts each; at least 1
  double pitch[KONSOLE_PITCHES];
  int rib_on;  // triangular rib below the bracket, only without haunch
  PlateRecord rib_plate;  // "R"
  double rib_weld;        // a_R
  double load_distance_a;
  double load_distance_h;
  int load_beam;
  ProfileRecord load_beam_profile;
  int load_ribs;
  double load_length;  // s_s
  double damage_factors[2];
  double bolt_e_bottom;  // e_u; working
};

struct KonsolePart {
  int sides;             // KONSOLE_RIGHT, _LEFT, _BOTH
  double top_offset;     // v, top edges right minus left
  ProfileRecord column;  // from here to stiffener_positions: the column block
  int web_plates;        // 0, 1 or 2
  PlateRecord web_plate;
  double web_plate_weld;  // a_s
  int stiffeners;
  int stiffener_variant;
  PlateRecord stiffener;
  double stiffener_cutout;  // c_st
  double stiffener_weld_flange;
  double stiffener_weld_web;
  int stiffener_full_height;  // working
  int stiffener_state;        // working
  double stiffener_positions[4];  // working
  KonsoleSide side[2];  // [0] right, [1] left
  int check_option_1;   // bolt spacing: 0 none, 1 with warnings, 2 strict
  int check_option_2;
  int web_plate_weld_option;
  int fatigue_concept;      // 0 damage tolerant, 1 safe life
  int fatigue_consequence;  // 0 "niedrig", 1 "hoch"
  int gamma_mf_from_concept;
  double gamma_mf;
  int mean_stress;
  int uniform_grade;   // derived copy
  int representation;  // derived copy of the load block's
};

// One load combination: per side the bracket loads F (transverse) and H
// (horizontal) and the joint forces N, M, V; and two column cuts.
struct KonsoleSideLoads {
  double F, H;
  double N, M, V;
};
struct KonsoleLoadCase {
  char name[KONSOLE_NAME_SIZE];
  KonsoleSideLoads side[2];
  double column[2][3];  // N, M, V of the first and second cut
};

// The arrays are owned; the fatigue entries use only the side groups.
struct KonsoleLoads {
  int ultimate_count;
  int representation;   // KONSOLE_LOADS_*
  int unhaunched_axis;  // forces refer to the unhaunched bracket axis
  KonsoleLoadCase* ultimate;
  int fatigue_count;
  KonsoleLoadCase* fatigue;
};

// Results of the last calculation; never stored. A utilisation below -0.1
// has no valid result and dominates every comparison.
inline constexpr int KONSOLE_RESULT_DOUBLES = 35;  // per combination: 16 per side, then 3
inline constexpr int KONSOLE_CHECKS = 6;           // connection, load introduction, fatigue; right, left each
struct KonsoleResults {
  double* values;  // owned; count entries of KONSOLE_RESULT_DOUBLES
  int count;
  double governing_U;
  int governing_combination;
  double U[KONSOLE_CHECKS];  // connection right, left, load introduction right, left, fatigue right, left
  double side_max[3];        // right, left, fatigue
  int kind;                  // of the maximum: 1 connection, 2 load introduction, 3 fatigue
  int failed[KONSOLE_CHECKS];
  int any_failure;
};

struct KonsoleData {
  PartialFactorRecord partial_factors;
  int uniform_grade;
  MaterialRecord uniform_material;
  int connection_check;
  int switch_2, switch_3, switch_4, switch_5;  // carried through the file only
  int load_introduction_check;
  int fatigue_check;
  int switch_8;
  KonsolePart part;
  KonsoleLoads loads;
  Oliprops print_control;
  KonsoleResults results;
};

// The bracket of the viewer. A record starts zeroed (the owned blocks null).
extern KonsoleData g_konsole;

// The initial values; the ultimate list gets one entry, the fatigue list is
// left as it is.
void Konsole_Init(KonsoleData* d);
void Konsole_Clear(KonsoleData* d);
// Frees the owned blocks; the record is zero afterwards.
void Konsole_Free(KonsoleData* d);
void Konsole_Init_Part(KonsolePart* part);
void Konsole_Init_Part_If(KonsolePart* part);
void Konsole_Init_Column(KonsolePart* part);
void Konsole_Init_Side_Member(KonsoleSide* side);
// Nothing when either is null.
void Konsole_Copy_Part(const KonsolePart* from, KonsolePart* to);
// The target is cleared first.
void Konsole_Copy_Side(const KonsoleSide* from, KonsoleSide* to);
void Konsole_Copy_Side_If(const KonsoleSide* from, KonsoleSide* to);
// Annex factors, the uniform material in every part by its thickness, the
// derived copies in the part; returns the load representation.
int Konsole_Derive_Values(KonsoleData* d);
// 1 for the sides the part has (0 right, 1 left).
int Konsole_Side_Present(const KonsolePart* part, int side);

// which 0: the ultimate list with at least 1 entry, 1: the fatigue list with
// at least 2; zero-filled, every name a single blank. Both switches to 0.
void Konsole_Alloc_Load_Cases(KonsoleData* d, int n, int which);
// Every field of both lists and both switches.
void Konsole_Copy_Load_Cases(const KonsoleData* from, KonsoleData* to);
// 0 written, 1 a write failed or a pointer is null. A fatigue list of fewer
// than two entries is written as two, the missing one blank.
int Konsole_Write_Load_Cases(FILE* file, const KonsoleData* d);
// 0 read, 1 refused (Joint_Read_Last_Stop tells where and why); a refused
// block leaves the record as it was.
int Konsole_Read_Load_Cases(FILE* file, KonsoleData* d);
int Konsole_Load_Case_Is_Loaded(const KonsoleData* d, int side, int index, int fatigue);
// Converts the entries of the representation that is not the input; prints
// the conversion into doc when given.
void Konsole_Convert_Loads(KonsoleData* d, int ultimate, int fatigue, OliDoc* doc);
// The table of the loads; 1 when doc or d is missing.
int Konsole_Print_Loads(const KonsoleData* d, int fatigue, OliDoc* doc, int unused);

// The lever arms of a side: ax of the transverse load and z of the horizontal
// load, with the cosine and sine of the system axis.
struct KonsoleLevers {
  double ax, z, c, s;
};
KonsoleLevers Konsole_Side_Levers(const KonsoleData* d, int side);

// The part as a beam-to-column joint for the sketch; the result of the last
// data check of the model.
int Konsole_To_Joint(const KonsolePart* k, ConnectionModel* m);

// Data checks: values left at 0 derived, values out of range clamped, the
// conditions of EN 1993-1-8 tested. With doc the findings are printed, with
// message in boxes; without both the run only derives. 1 on a fault.
int Konsole_Check_Connection_Data(KonsolePart* k, OliDoc* doc, int detail, int message);
int Konsole_Check_Column(ProfileRecord* column, KonsolePart* k, int weld_option, OliDoc* doc, int detail,
                         int message);
int Konsole_Check_Member(KonsoleSide* s, int message, OliDoc* doc);
int Konsole_Check_Member_If(KonsoleSide* s, int message, OliDoc* doc);
// Raised by a check whose geometry leaves the method's validity open; the
// printout's final lines clear it.
extern int g_konsole_validity_note_pending;

// A new bracket: right side, HE 280 A column and bracket, IPE 200 load beam,
// three rows; then the silent check.
void Konsole_Default_Part(KonsolePart* k);
// The record of a new bracket with one ultimate and two fatigue combinations.
void Konsole_Set_Defaults(KonsoleData* d);
// Derived values and the silent check; 1 on a fault.
int Konsole_Prepare_Check(KonsoleData* d);
// The bracket data file. Write: 0, or 1 at the first failed write. Read: 0,
// 1 refused (Joint_Read_Last_Stop names the field), 2 a file without data
// (the record holds the new bracket's defaults); the derived values and the
// silent check follow every read.
int Konsole_Write(FILE* file, const KonsoleData* d);
int Konsole_Read(FILE* file, KonsoleData* d);

// The run over the load combinations: the results block, and with doc the
// printout. The bracket's own checks are not part of this program: a loaded
// side's checks are reported as not calculated (U -1, failed), so the run
// never passes a bracket it did not check. 1 when a check did not pass.
int Konsole_Calculate_And_Print(KonsoleData* d, OliDoc* doc);
// The maxima of the results block; with doc the final lines. 1 when there is
// a result (a failure, or |U| > 0.001).
int Konsole_Max_Utilisation(KonsoleData* d, int heading_level, OliDoc* doc);
