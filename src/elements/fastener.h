#pragma once
// One type of fastener of a joint (bolt, rivet, injection bolt, pin or anchor
// bolt): its record, the built-in size, head, nut, washer and grade tables,
// the name and table look-ups, validation under either edition of EN 1993 and
// the German annex, the spacing check of EN 1993-1-8 Table 3.3, the tension
// resistance, the elongation length and the preload forces.
// Lengths mm, areas mm², strengths N/mm², forces N.

#include <cstdint>

#include "material/stbplate.h"
#include "platform/kvrogrft.h"

// FastenerKind
inline constexpr int FASTENER_BOLT = 0;       // "Schraube"
inline constexpr int FASTENER_RIVET = 1;      // "Niet"
inline constexpr int FASTENER_INJECTION = 2;  // "Injektionsschraube"
inline constexpr int FASTENER_PIN = 3;        // "Bolzen"
inline constexpr int FASTENER_ANCHOR = 4;     // "Ankerschraube"

// HoleKind
inline constexpr int HOLE_NORMAL = 0;
inline constexpr int HOLE_OVERSIZED = 1;
inline constexpr int HOLE_SHORT_SLOT_ACROSS = 2;
inline constexpr int HOLE_SHORT_SLOT_ALONG = 3;
inline constexpr int HOLE_LONG_SLOT_ACROSS = 4;
inline constexpr int HOLE_LONG_SLOT_ALONG = 5;
inline constexpr int HOLE_KIND_COUNT = 6;

// Anchorage of an anchor bolt.
inline constexpr int ANCHORAGE_ROD = 0;    // "Gewindestange/Rippenstahl"
inline constexpr int ANCHORAGE_PLATE = 1;  // "Ankerplatte/Kopfbolzen"

// Material choice of rivets, pins and anchor bolts: 0 and 1 are rows of the
// built-in table of the kind.
inline constexpr int FASTENER_MATERIAL_OWN = 2;         // the embedded material ("Stahlsorte")
inline constexpr int FASTENER_MATERIAL_BOLT_GRADE = 3;  // anchor bolts: a bolt grade

struct FastenerRecord {
  int32_t kind;                  // FastenerKind
  int32_t size_index;            // row of g_fastener_size_tables
  int32_t grade_index;           // row of g_fastener_grade_tables
  int32_t hole_kind;             // HoleKind
  int32_t clearance_2mm;         // normal hole with 2 mm clearance for M12/M14 (2025 rules)
  double large_clearance;        // Δd_groß; slots: slot length d_L minus d
  int32_t hv_set;                // "große Schlüsselweite": HV head, nut and washer
  int32_t fitted;                // "Passschraube": shank d + 1 mm, no clearance
  int32_t slip_resistant;        // "gleitfeste Verbindung"
  int32_t countersunk;           // "Senkschraube" / "Senkniet"
  int32_t tapped_hole;           // "Bohrloch mit Gewinde"; always 1 for anchor bolts
  double head_countersink;       // t_k,s
  double nut_countersink;        // t_m,s
  double countersunk_head_diameter;  // d_m,s, for punching
  double thread_engagement;      // Δe; anchor bolts: embedment depth
  int32_t anchorage_kind;        // ANCHORAGE_ROD or ANCHORAGE_PLATE
  int32_t suitability_tests;     // anchorage kind 0: "mit Eignungsprüfungen"
  double anchor_plate_diameter;  // d_h
  double anchor_plate_thickness; // t_h
  int32_t material_choice;       // 0, 1 table row; FASTENER_MATERIAL_OWN; FASTENER_MATERIAL_BOLT_GRADE
  int32_t pin_replaceable;       // "Bolzen austauschbar"
  // Carrier: the material is the rivet, pin or anchor steel; thickness the
  // hole diameter d0 of a rivet or pin, width the pin diameter, length the
  // resin strength f_b,resin of an injection bolt.
  PlateRecord plate;
  double preload_force;          // F_p,C of a slip-resistant connection; 0 full preload
  int32_t user_strengths;        // f_yb and f_ub typed in ("Vorgabe")
  double yield_strength;         // f_yb
  double tensile_strength;       // f_ub
  double elongation;             // bolts: per cent; anchor bolts: value of the anchor steel
  int32_t user_dimensions;       // dimensions typed in ("Schraubengröße nicht normiert")
  double diameter;               // d
  double clearance;              // Δd; d0 = d + Δd (hole kind 1: d + Δd_groß)
  double shank_area;             // A
  double stress_area;            // A_s
  double across_flats;           // s (anchor bolts: of the nut)
  double across_corners;         // e
  double washer_thickness;       // t_p
  double washer_diameter;        // d_p
  double head_height;            // t_k
  double nut_height;             // t_m
  int32_t washers;               // 1 one side, 2 both sides
  int32_t grade_used;            // grade nearest to the user strengths
  int32_t size_used;             // size nearest to the user diameter
  int32_t preloaded;             // derived: a preloaded (HV) bolt
};

// ---------------------------------------------------------------------------
// Tables

inline constexpr int FASTENER_SIZE_COUNT = 14;
inline constexpr int FASTENER_SIZE_M5 = 0;
inline constexpr int FASTENER_SIZE_M10 = 3;
inline constexpr int FASTENER_SIZE_M12 = 4;
inline constexpr int FASTENER_SIZE_M20 = 6;
inline constexpr int FASTENER_SIZE_M14 = 12;
// Rows from here on have HV columns and oversized and slotted holes.
inline constexpr int FASTENER_SIZE_FIRST_HV = 4;

struct FastenerSizeRow {
  double d;
  double stress_area_cm2;  // A_s in cm²
  double clearance_normal, clearance_oversized, short_slot, long_slot;
  double s, e, t_p, d_p, t_k, t_m;                    // normal columns
  double hv_s, hv_e, hv_t_p, hv_d_p, hv_t_k, hv_t_m;  // HV set (0 where none)
};
// In index order, not sorted by diameter.
extern const FastenerSizeRow g_fastener_size_tables[FASTENER_SIZE_COUNT];

inline constexpr int FASTENER_GRADE_COUNT = 10;
inline constexpr int FASTENER_GRADE_4_6 = 0;
inline constexpr int FASTENER_GRADE_4_8 = 1;
inline constexpr int FASTENER_GRADE_5_6 = 2;
inline constexpr int FASTENER_GRADE_5_8 = 3;
inline constexpr int FASTENER_GRADE_6_8 = 4;
inline constexpr int FASTENER_GRADE_8_8 = 5;
inline constexpr int FASTENER_GRADE_10_9 = 6;
inline constexpr int FASTENER_GRADE_A50 = 7;  // stainless classes 50, 70, 80
inline constexpr int FASTENER_GRADE_A70 = 8;
inline constexpr int FASTENER_GRADE_A80 = 9;

struct FastenerGradeRow {
  double value;       // 4.6 … 10.9, 50, 70, 80
  double f_yb, f_ub;
  double elongation;  // per cent; stainless: k of k·d/L·100
};
extern const FastenerGradeRow g_fastener_grade_tables[FASTENER_GRADE_COUNT];

// Two-row tables of the material choices 0 and 1.
inline constexpr int FASTENER_STEEL_ROWS = 2;
inline constexpr int FASTENER_PIN_STEEL_CHARS = 22;  // name field, blank-padded
struct FastenerSteelRow {
  char name[FASTENER_PIN_STEEL_CHARS];
  double f_y, f_u;
  double elongation;  // anchor steels only
};
extern const FastenerSteelRow g_fastener_rivet_steels[FASTENER_STEEL_ROWS];
extern const FastenerSteelRow g_fastener_pin_steels[FASTENER_STEEL_ROWS];
extern const FastenerSteelRow g_fastener_anchor_steels[FASTENER_STEEL_ROWS];

// ---------------------------------------------------------------------------
// Record operations; a null record does nothing and gives 0.

int Fastener_Init(FastenerRecord* f);
// The default bolt M20 10.9 with HV set, validated; the validation's result.
int Fastener_Defaults(FastenerRecord* f);
void Fastener_Copy(const FastenerRecord* source, FastenerRecord* destination);
// Doubles within 0.01; washers, suitability tests and the derived fields are
// not compared.
int Fastener_Equal(const FastenerRecord* a, const FastenerRecord* b);

// Names, each in its own static buffer, overwritten by its next call; the
// empty text outside the table.
const char* Fastener_Grade_Name(int grade);
const char* Fastener_Size_Name(unsigned size);
const char* Fastener_Rivet_Steel_Name(unsigned row);
const char* Fastener_Pin_Steel_Name(unsigned row);
const char* Fastener_Anchor_Steel_Name(unsigned row);

// Table values by index; any index outside the table gives the user value.
double Fastener_Grade_Fyb(int grade, double user_value);
double Fastener_Grade_Fub(int grade, double user_value);
// Stainless classes: k·d/L·100, or def for L <= 0.001; other rows def.
double Fastener_Grade_Elongation(int grade, double d, double L, double def);
double Fastener_Hole_Clearance(int size, double user_value, int fitted, int clearance_2mm, int oversized);
double Fastener_Diameter(int size, double user_value, int fitted);
double Fastener_Shank_Area(int size, double user_value, int fitted);
double Fastener_Stress_Area(int size, double user_value);
// The HV column for rows from M12 on when hv is set.
double Fastener_Across_Flats(int size, double user_value, int hv);
double Fastener_Across_Corners(int size, double user_value, int hv);
double Fastener_Washer_Thickness(int size, double user_value, int hv);
double Fastener_Washer_Diameter(int size, double user_value, int hv);
double Fastener_Head_Height(int size, double user_value, int hv);
double Fastener_Nut_Height(int size, double user_value, int hv);

// d0: the rivet hole for rivets, d + Δd_groß for an oversized hole, else d + Δd.
double Fastener_Hole_Diameter(const FastenerRecord* f);
// 1 for the four slotted hole kinds.
int Fastener_Hole_Is_Slotted(int hole_kind);
double Fastener_Default_End_Distance(const FastenerRecord* f);
double Fastener_Default_Edge_Distance(const FastenerRecord* f);
double Fastener_Min_End_Distance(const FastenerRecord* f);
double Fastener_Min_Pitch_P1(const FastenerRecord* f);
double Fastener_Min_Pitch_P2(const FastenerRecord* f);

// ---------------------------------------------------------------------------
// Validation: completes the record in any case; 0 when admissible. Findings
// go to the report (null: none) and errors also to a message box.

int Fastener_Validate(FastenerRecord* f, OliDoc* report, int message_box);
int Fastener_Validate_Pin(FastenerRecord* f, OliDoc* report, int message_box);

// ---------------------------------------------------------------------------
// Spacing: the limits of EN 1993-1-8 Table 3.3 for one direction.

struct FastenerSpacingLimits {
  double e_factor;  // 1.2, slotted holes 1.5
  double e_min;
  int e_max_applies;  // round and oversized holes only
  double e_max;       // 4t + 40 mm; weathering steel max(8t, 125 mm)
  double p_factor;    // 2.2 in the load direction, 2.4 across
  double p_min;
  double p_max;       // min(14t, 200 mm); weathering steel min(14t, 175 mm)
};
FastenerSpacingLimits Fastener_Spacing_Limits(double d0, int hole_kind, double t, int in_load_direction,
                                              int weathering_steel);

// The remark behind an end or edge distance above 4t + 40 mm: that limit of
// EN 1993-1-8 Table 3.3 holds for steel exposed to the weather or other
// corrosive influences only.
const char* Fastener_Exposed_Steel_Remark();

// Result bits of Fastener_Check_Spacing.
inline constexpr int SPACING_MIN_VIOLATED = 1;
inline constexpr int SPACING_MAX_EXCEEDED = 2;

// Checks e and/or p (each when its magnitude is above 0.01) and writes the
// check line. label null: the headings "Randabstand:" and "Lochabstand:"; an
// empty label: no heading and no subscript.
int Fastener_Check_Spacing(const FastenerRecord* f, double t, double e, double p, int in_load_direction,
                           int weathering_steel, const char* label, OliDoc* report, int message_box, int print_all,
                           int check_maxima);

// ---------------------------------------------------------------------------
// Tension and preload (EN 1993-1-8 Table 3.4 and 3.9). Without a report they
// only compute; formulas are written inline, without a line end.

// F_t,Rd in N; gamma_M2 = 1 gives F_t,Rk; fracture uses k2 = 1.
double Fastener_Tension_Resistance(const FastenerRecord* f, int fracture, double gamma_M2, double gamma_M7,
                                   OliDoc* report, int detail);
// L_b in mm for the total grip t_ges; mode 1 the formula inline, 2 and more
// with a heading and a line end.
double Fastener_Elongation_Length(const FastenerRecord* f, double t_ges, OliDoc* report, int mode);
// 0.7·f_ub·A_s, divided by gamma_M7 when it is above 0.001.
double Fgroup_Preload_Force(double f_ub, double A_s, double gamma_M7, OliDoc* report, int detail);
// F_p,C* = 0.7·f_yb·A_s and 0.5·F_p,C*.
double Fastener_Regular_Preload(double f_yb, double A_s, OliDoc* report, int detail);
double Fastener_Loosening_Preload(double f_yb, double A_s, OliDoc* report, int detail);
