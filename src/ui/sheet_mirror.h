#pragma once
#include <string>
#include <vector>
// The connection pages' working copy of the connection model: the values the
// pages show in other units or encodings than the model keeps them (counts as
// doubles for number fields, switches the model folds into one integer,
// values derived from several fields), the requests of the pages' buttons and
// the sketch state. Sheet_Mirror_Load fills it from a model and converts the
// model's fastener records and preloads to sheet units in place;
// Sheet_Mirror_Store writes it back and converts them back. Both keep track
// of which models and sides are in sheet units, so that no pair of calls
// scales a value twice. Lengths in mm, angles in degrees.

#include "joint/jointdata.h"
#include "ui/view.h"

// Layer thicknesses offered by the page ("Schichtdicke"), and the fifth
// index: a stored thickness that is none of them, kept as it is.
inline constexpr int MIRROR_LAYER_THICKNESS_COUNT = 4;
inline constexpr double kMirrorLayerThickness[MIRROR_LAYER_THICKNESS_COUNT] = {5.0, 10.0, 15.0, 20.0};
inline constexpr int MIRROR_LAYER_AS_STORED = 4;

// Splice parts and their two bolt groups (left = the group in the beam of
// side 0, right = in the beam of side 1).
inline constexpr int MIRROR_SPLICE_TOP = 0;
inline constexpr int MIRROR_SPLICE_WEB = 1;
inline constexpr int MIRROR_SPLICE_BOTTOM = 2;
inline constexpr int MIRROR_GROUP_LEFT = 0;
inline constexpr int MIRROR_GROUP_RIGHT = 1;

// Welded-splice weld kinds of weld_kind.
inline constexpr int MIRROR_WELD_PARTIAL = 0;  // "nicht durchgeschweißte Stumpfnaht"
inline constexpr int MIRROR_WELD_FULL = 1;     // "durchgeschweißte Stumpfnaht"
inline constexpr int MIRROR_WELD_PACKING = 2;  // "Zwischenblech"

// Sizes of the page lists built once per run.
inline constexpr int MIRROR_SLIP_CLASSES = 5;
inline constexpr int MIRROR_BOLTS_PER_ROW_CHOICES = 2;
inline constexpr int MIRROR_METHOD_CHOICES = 3;
inline constexpr int MIRROR_LAYER_CHOICES = MIRROR_LAYER_THICKNESS_COUNT + 1;
inline constexpr int MIRROR_LIST_TEXT_SIZE = 24;

struct SheetMirrorSide {
  // Beam inclination and haunch.
  int beam_inclined;         // "Trägerneigung"
  int haunch_on;             // "Voute"
  double beam_angle;         // α_b
  double haunch_angle;       // α_v
  double haunch_length;      // L_v ("Länge der Voute"; L_p of an end-plate splice)
  double haunch_height;      // h_v ("Höhe der Voute am Anschnitt"), not stored
  int haunch_both_sides;     // "beidseitig"
  int end_plate_splice;      // "Stirnblechstoß"
  double end_plate_inclination;  // "Neigungswinkel des Stirnblechs" = 90 - the side's angle
  double end_plate_length;       // l_p, shown only
  double contact_share;          // per cent ("% der Druckspannung über Kontakt abtragen")
  // Bolt rows (doubles for the number fields).
  double bolt_rows;              // n "Anzahl der Schraubenreihen"
  double tension_rows_top;       // z_o
  double tension_rows_bottom;    // z_u
  double shear_rows_top;         // q_o
  double shear_rows_bottom;      // q_u
  double angle_rows;             // n_t of the flange angles
  int four_bolts_loaded;         // four_bolts as the last load set it
  int four_bolts;                // "Anzahl Schrauben je Reihe": 0 "2", 1 "4"
  int row_arrangement[JOINT_MAX_ROWS];  // "Anordnung" per row (0, 1, 2)
  int thread_in_shear_plane;     // 1 "Gewinde ...", 0 "Schaft liegt in der Scherfuge"
  double slip_factor;            // μ of the slip class, shown only
  // Thermal separation layer.
  int layer_on;                  // "thermische Trennschicht"
  int layer_approval;            // 0 "Zulassung bis 2016", 1 "Zulassung bis 2029"
  int layer_thickness_index;     // 0..3 of kMirrorLayerThickness, or MIRROR_LAYER_AS_STORED
  double layer_thickness_stored; // the thickness the last load found (for the "as stored" entry)
  // Beam reinforcements.
  int web_plates_on;             // "Verstärkung des Trägerprofils durch Stegbleche"
  int web_plate_count;           // 1 "ein Stegblech", 2 "zwei Stegbleche"
  int stiffeners_on;             // "Verstärkung des Trägerprofils durch Stegsteifen"
  int diagonal_stiffeners_on;    // "Diagonalsteifen"
  int diagonal_stiffener_type;   // 0 "Typ 1", 1 "Typ 2"
  // Welded splice.
  int weld_kind;                 // MIRROR_WELD_*
  int weld_one_sided;            // "an den Flanschen einseitig"
  // Kept per side (a two-sided joint may differ).
  int beam_cut_vertically;       // "Träger vertikal abgeschnitten"
  int web_stiffener_orientation; // 0 "Stegsteifen parallel zum Stützenflansch", 2 "... senkrecht zum Trägerflansch"
  // State: the side's fastener records and preload are in sheet units.
  int in_sheet_units;
};

struct SheetMirror {
  SheetMirrorSide side[2];  // [0] right (left beam of a splice), [1] left
  // Column.
  int column_web_plates_on;      // "Verstärkung des Stützenprofils durch Stegbleche"
  int column_web_plate_count;    // 1 or 2
  int column_stiffeners_on;      // "Verstärkung des Stützenprofils durch Stegsteifen"
  int column_diagonal_stiffeners_on;  // "Diagonalsteifen"
  // Checks.
  int spacing_check_on;          // "Schraubenabstände überprüfen"
  int tstub_lateral_check;       // "T-Stummel: seitl. Abstände kontrollieren"
  // Head plate / tension plate.
  int head_plate_on;             // "Kopfplatte"
  double head_plate_rows;        // n_z
  // Splice geometry.
  double beam_offset;            // Δz "Versatz OK Träger links - rechts"
  double web_plate_position;     // Δz_lw "OK Träger links"
  double splice_rows[3][2];           // [part][group]
  double splice_bolts_per_row[3][2];  // [part][group]
  int splice_right_equals_left[3];    // per part
  int splice_bottom_equals_top;       // "= unten"
  double splice_filler[3][2];         // [part][0 outer, 1 inner], shown only
  int splice_sameness_tested;
  // Requests.
  int spread_rows_request[2];    // web bolt groups [left, right]: "Schrauben gleichmäßig"
  int copy_like_left_request;    // "wie links" of the right page
  int copy_like_right_request;   // "wie rechts" of the left page
  // Page state.
  int last_page_side;
  int lists_built;
  char slip_class_texts[MIRROR_SLIP_CLASSES][MIRROR_LIST_TEXT_SIZE];
  ViewChoiceEntry slip_class_list[MIRROR_SLIP_CLASSES];
  char bolts_per_row_texts[MIRROR_BOLTS_PER_ROW_CHOICES][MIRROR_LIST_TEXT_SIZE];
  ViewChoiceEntry bolts_per_row_list[MIRROR_BOLTS_PER_ROW_CHOICES];
  char method_texts[MIRROR_METHOD_CHOICES][MIRROR_LIST_TEXT_SIZE];
  ViewChoiceEntry method_list[MIRROR_METHOD_CHOICES];
  char layer_thickness_texts[MIRROR_LAYER_CHOICES][MIRROR_LIST_TEXT_SIZE];
  ViewChoiceEntry layer_thickness_list[MIRROR_LAYER_CHOICES];
  double sketch_scale;           // px per mm of the pages' profile sketches
  int hint_colour;               // colour of the pages' settings hint
  // State: the model-level fastener records are in sheet units.
  int in_sheet_units;
};

extern SheetMirror& g_sheet_mirror;
// The sketch the next draw callback makes: mode 1 the overview, 0 one side;
// the side number or the sides setting handed to the sketch (start -1); the
// height of the last sketch drawn, which pages add to their cursor.
extern int& g_sketch_mode;
extern int& g_sketch_side;
extern int& g_sketch_height;
// The connection pages show the hint "Für weitere Einstellungen Button
// (s. Register 1) aktivieren" only while this is 1 (start 1).
extern int& g_settings_hint_flag;

// Model to mirror; converts the model's fastener records (sides, tension
// plate, splice groups) and the sides' preloads to sheet units. Nothing for a
// model already in sheet units.
void Sheet_Mirror_Load(ConnectionModel* m);
// Mirror to model; converts back (validating the fastener records), serves
// the splice requests and ends with the silent data check. Nothing for a
// model not in sheet units.
void Sheet_Mirror_Store(ConnectionModel* m);
// The per-side parts; each refuses a second step on the same side record.
void Sheet_Mirror_Load_Side(ConnectionSide* s, int side);
void Sheet_Mirror_Store_Side(ConnectionSide* s, int side);

// 1 while the model (or the side) holds sheet units.
int Sheet_Mirror_Model_In_Sheet_Units(const ConnectionModel* m);
int Sheet_Mirror_Side_In_Sheet_Units(const ConnectionSide* s);

// Back to the start of a run: mirror zeroed with the weld-kind fields at 1,
// nothing in sheet units, the once-per-run tests not made (tests, and a
// record that is dropped without a pack).
void Sheet_Mirror_Reset(void);

// What the data check of the last stores moved because another field
// changed what the geometry allows (an overhang below the -0.8·t_f of a
// thinner flange): a line each, naming the field with its old and new
// value and the rule; taken once, the list is then empty.
std::vector<std::string> Sheet_Mirror_Take_Adjustments(void);
