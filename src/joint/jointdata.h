#pragma once
// The joint record of a position: the options of the calculation, the
// connection (column, two beam sides with their members, the plates and
// options of the whole joint, three splice-plate records), the internal
// forces of all load combinations and the printout control; with the clear
// and copy operations of its blocks. Lengths in mm, angles in degrees, forces
// in N, strengths in N/mm². Fields marked "working" are derived by the data
// check or the calculation and never stored in files.

#include "elements/fastener.h"
#include "elements/weld.h"
#include "joint/last_anschluss.h"
#include "joint/splice.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "oli/oliprops.h"
#include "sections/profile.h"

// Connection types.
inline constexpr int JOINT_BEAM_COLUMN = 0;  // "Träger-Stützenanschluss"
inline constexpr int JOINT_BEAM_SPLICE = 1;  // "Trägerstoß"
inline constexpr int JOINT_FRAME_CORNER = 2;  // "Rahmenecke"
inline constexpr int JOINT_T_JOINT = 3;      // "T-Anschluss"

// Sides taking part (ConnectionModel::sides).
inline constexpr int SIDES_RIGHT = 0;  // "rechtsseitig": only side[0]
inline constexpr int SIDES_LEFT = 1;   // "linksseitig": only side[1]
inline constexpr int SIDES_BOTH = 2;   // "beidseitig"

// Kinds of a side.
inline constexpr int SIDE_WELDED = 0;        // "geschweißter Anschluss"
inline constexpr int SIDE_END_PLATE = 1;     // "geschraubter Stirnblechanschluss"
inline constexpr int SIDE_FLANGE_ANGLE = 2;  // "geschraubter Flanschwinkelanschluss"
inline constexpr int SIDE_SPLICE_PLATES = 3; // bolted cover plates of a beam splice

// Thermal separation layer between end plate and column.
inline constexpr int LAYER_NONE = 0;
inline constexpr int LAYER_APPROVED_2016 = 1;
inline constexpr int LAYER_APPROVED_2029 = 2;

// Welds of a side.
inline constexpr int WELD_TOP_FLANGE = 0;
inline constexpr int WELD_WEB = 1;
inline constexpr int WELD_BOTTOM_FLANGE = 2;

// Rows of bolts a side holds, and of the tension strap.
inline constexpr int JOINT_MAX_ROWS = 20;

// Basic components 1 to 8, 10 to 12, 19 and 20 (bit n-1 = component n).
inline constexpr int JOINT_DEFAULT_COMPONENT_MASK = 0xC0EFF;

// The calculation run's results of one load combination, and what it keeps
// of each (anschluss/nchw_results.h); the record only holds the run's array
// of the latter.
struct CombinationResults;
struct CombinationValues;

// The beam and its reinforcements.
struct SideMemberBlock {
  ProfileRecord beam_profile;
  double beam_angle;    // α_b against the horizontal
  double haunch_angle;  // α_v
  double haunch_length; // L_v; with an end-plate splice also its position L_p
  double haunch_web_t;
  double haunch_flange_b;
  double haunch_flange_t;
  double haunch_weld;         // a_v of a welded haunch
  double haunch_root_radius;  // r_v of a rolled haunch
  int haunch_rolled;          // 1 rolled, 0 welded
  int haunch_both_sides;
  int web_plate_count;  // 0, 1 or 2
  PlateRecord web_plate;
  double web_plate_weld;  // a_s
  int stiffener_count;    // 0 none, 1 present, 2 with diagonal stiffeners
  PlateRecord stiffener;
  PlateRecord diagonal_stiffener;
  double stiffener_cutout;  // c_st
  double stiffener_weld_flange;
  double stiffener_weld_web;
  int end_plate_splice;  // "Stirnblechstoß" in the beam at L_p
  PlateRecord splice_end_plate;
  double splice_e2;
  double splice_e_top;
  double splice_pitch;
  double splice_weld_top;
  double splice_weld_web;
  double splice_weld_bottom;
  int haunch_from_profile;  // 1 "Parameter aus T-Profil ermitteln"
  ProfileRecord haunch_profile;
  double diagonal_weld_flange;
  double diagonal_weld_web;
  int diagonal_stiffener_type;  // 0 "Typ 1", 1 "Typ 2"
  // Working.
  int stiffener_full_height;
  int diagonal_stiffener_on;
  int working_int;
  int beam_inclined;
  int haunch;  // a haunch is present
  double system_angle;
  ProfileRecord connection_section;  // the section in the connection plane
  double stiffener_distance;
  double diagonal_angle;
};

struct ConnectionSide {
  SideMemberBlock member;
  int side_kind;
  WeldGeometry welds[3];  // top flange, web, bottom flange
  double contact_share;   // 0 to 1
  FastenerRecord bolts;
  int bolts_thread_in_shear_plane;  // 1 "Gewinde", 0 "Schaft liegt in der Scherfuge"
  int slip_class;                   // A 0.50, B 0.40, C 0.30, D 0.20, C 0.35
  int flange_reinforcement_on;      // "Futterblech (Flanschverstärkung)"
  PlateRecord flange_reinforcement;
  PlateRecord end_plate;
  double end_plate_overhang_top;     // h_p,o
  double end_plate_overhang_bottom;  // h_p,u
  int separation_layer_mode;         // LAYER_*
  PlateRecord separation_layer;      // its material's modulus holds E_e (0 not given)
  double separation_layer_gamma;     // γ_e
  double layer_preload;              // F_p,C per bolt, N
  int layer_bolt_force_from_preload; // 0 "Schraubenkräfte aus Biegetragfähigkeit"
  double separation_layer_edge;      // ü_e
  ProfileRecord angle_profile;
  double angle_length;  // b_a
  double angle_gap;     // g_a
  int rib_on;           // triangular rib
  int rib_position;     // 1 top, 2 bottom, else both
  PlateRecord rib_plate;
  double rib_weld;  // a_R
  double rib_cutout;
  int bolts_per_row;  // 2 or 4
  int bolt_rows;      // 1 to JOINT_MAX_ROWS
  int tension_rows_top;
  int tension_rows_bottom;
  int shear_rows_top;
  int shear_rows_bottom;
  double bolt_e2;
  double bolt_w;               // w_2 with four bolts per row
  double column_end_distance;  // e'_1; 0 the column continues
  double bolt_e_top;           // e_o
  double row_pitch[JOINT_MAX_ROWS];  // the first bolt_rows - 1 are used
  int angle_rows;
  double angle_e;
  double angle_pitch;
  int row_flag_a[JOINT_MAX_ROWS];  // four bolts per row: the bolts of the row, 4 or 2
  int row_flag_b[JOINT_MAX_ROWS];  // two bolts: 1 the inner pair, 2 none, else the outer pair
  FastenerRecord angle_bolts;
  int angle_bolts_thread_in_shear_plane;
  int intermediate_stiffeners;
  double intermediate_stiffener_distance;
  double intermediate_stiffener_length;
  double intermediate_stiffener_t;
  double beta_j;
  int butt_weld_kind;  // 1 through-welded, 0 not through-welded, 2 "Zwischenblech"
  int geometry_mode;   // beam end at the connection
  // Working.
  double bolt_e_bottom;  // e_u
  double bolt_gauge;
  double end_plate_inclination;
  int intermediate_stiffener_in_use;
  int working_int;
  int stiffener_level_flags;  // bit 0 at the top flange, bit 1 at the bottom flange
};

struct ColumnBlock {
  ProfileRecord profile;
  int web_plate_count;  // 0, 1 "ein Stegblech", 2 "zwei Stegbleche"
  PlateRecord web_plate;
  double web_plate_weld;  // a_s
  int stiffener_count;    // 0 none, 1 present, 2 with diagonal stiffeners
  int stiffeners_all_flanges;
  PlateRecord stiffener;
  PlateRecord diagonal_stiffener;
  double stiffener_weld_flange;
  double stiffener_weld_web;
  double stiffener_cutout;
  double diagonal_weld_flange;
  double diagonal_weld_web;
  int diagonal_stiffener_type;
  // Working.
  int stiffener_full_height;
  int diagonal_stiffener_on;
  int working_int;
  int stiffener_allowance_on;
  int stiffener_inclination_on;
  double stiffener_spacing;
  double stiffener_top_level;
  double diagonal_angle;
  double extra_stiffener_level_1;
  double extra_stiffener_level_2;
  double flange_offset_right;
  double flange_offset_left;
};

struct ConnectionModel {
  int connection_type;  // JOINT_*
  int ribs_bottom_only;  // working
  int sides;             // SIDES_*
  double beam_level_offset;  // Δv of the top edges, right - left
  int corner_variant;        // 1 vertical, 2 horizontal, 3 diagonal
  ColumnBlock column;        // a beam splice has none
  ConnectionSide side[2];    // [0] right, [1] left
  PlateRecord packing_plate;  // "Zwischenblech"
  double packing_overhang_top;
  double packing_overhang_bottom;
  PlateRecord tension_plate;  // "Zugblech"
  double tension_plate_weld_flange;  // a_z,f (also a_k,f of the head plate)
  double tension_plate_weld_web;     // a_z,w
  double tension_strap_t;  // t_z; a bolted frame corner's head plate t_k
  int head_plate_effective;
  int tension_strap_on;
  int tension_strap_rows;  // 0 to JOINT_MAX_ROWS
  double tension_strap_b;
  double tension_strap_l;
  double tension_strap_e2;
  double tension_strap_e1;
  double tension_strap_pitch[JOINT_MAX_ROWS];  // the first tension_strap_rows - 1 are used
  FastenerRecord tension_strap_bolts;
  int tension_strap_shear_plane;
  SplicePlateRecord splice_top;
  SplicePlateRecord splice_web;
  SplicePlateRecord splice_bottom;
  double splice_gap;          // Δs
  double splice_axis_offset;
  double web_splice_offset;
  int rows_individually;
  int elastic_bolt_distribution;
  int auto_bolt_groups;
  int beam_centred;
  int web_splice_centring;  // 0 given, 1 on the system line, 2 on the beam
  int splice_contact;
  int tstub_check;  // 0 off, 1 with the lateral distances, 2 without
  int local_weld_resistance;
  int four_bolt_method;
  int limit_bolt_resistance;
  int angle_leg_bending;
  int check_dimensions;
  int tstub_welds;
  int tstub_alternative;
  int tstub_row_in_extension;
  int group_consideration;  // 0 the governing group, 2 all groups of row 1
  int simplified_shear_resistance;
  int mnv_interaction;
  int skip_block_tearing;
  int local_shear_resistance;
  int neglect_axial_in_moment;
  int filler_metal_on;
  int filler_metal_class;
  int filler_metal_user;
  double filler_metal_fu;
  // Working.
  int model_uniform_grade;
  int model_uniform_bolts;
};

struct JointData {
  int ec3_edition;      // 0 "EC 3 - Ausgabe 2010", 1 "EC 3 - Ausgabe 2025"
  int custom_settings;  // "weitere Einstellungen"
  PartialFactorRecord partial_factors;
  int uniform_grade;
  MaterialRecord uniform_material;
  int uniform_bolts;
  FastenerRecord uniform_fastener;
  int component_mask;  // bit n-1 = basic component n
  int do_checks;
  int section_check_method;  // 0 elastic-elastic, 1 elastic-plastic
  int splice_load_split;     // 0 profile stiffnesses, 1 plate stiffnesses
  int check_cut_section;
  int check_component_method;
  int check_welds;
  int include_shear;
  int partial_forces_method;
  int check_rotational_stiffness;
  int check_additional;
  int check_web_stiffeners;
  int check_buckling;
  int buckling_method;
  int check_shear_panel;
  int check_column_web_panel;
  int check_members_too;
  int weld_method;  // 0 directional, 1 simplified
  int neglect_deviation_forces;
  int calc_scope;  // 0 complete, 1 selected components, 2 none
  int equilibrium_column_forces;
  int equilibrium_check;
  int separate_graphics_window;
  ConnectionModel model;
  LoadCaseSet loads;
  Oliprops print_control;
  // Working: the calculation run's results, one block per load combination
  // (owned; results_count of them), and the governing values it found. The
  // position file never holds them, the clear operations leave them alone,
  // the run's allocation replaces and resets them.
  CombinationValues* results;
  int results_count;
  double governing_U;
  double governing_S_j[2];          // per side the smallest S_j,
  double governing_S_j_ini[2];      // the S_j,ini and
  double governing_phi_j[2];        // the phi_j of the same combination,
  double governing_min_S_j_ini[2];  // and the smallest S_j,ini on its own
  int governing_combination;        // 1-based; -1 none
  int proof_failed;                 // the proof could not be provided
  int checks_performed;
  int loaded_combinations;
};

// The record of the open position. A JointData holds owned blocks (the load
// arrays, the remarks): start from a zeroed record and release it with
// Free_Joint_Data.
extern JointData g_joint;

// A side takes part: side[0] for SIDES_RIGHT and SIDES_BOTH, side[1] for
// SIDES_LEFT and SIDES_BOTH.
int Joint_Side_Takes_Part(const ConnectionModel* model, int side);

// Clear operations: every field to its cleared value, embedded records by
// their own clear operations.
void Init_Side_Member_Block(SideMemberBlock* block);
void Clear_Side_Member_Block(SideMemberBlock* block);
void Init_Connection_Side(ConnectionSide* side);
int Init_Column_Block(ColumnBlock* column);
// Also applies the rules of the running application (Restrict_Connection_Types).
void Init_Connection_Model(ConnectionModel* model);
void Clear_Connection_Model(ConnectionModel* model);

// Copy operations: the target is cleared, then every field is copied, the
// working fields too; a null source leaves the cleared target.
void Copy_Side_Member_Block(const SideMemberBlock* source, SideMemberBlock* target);
void Copy_Connection_Side(const ConnectionSide* source, ConnectionSide* target);
// Nothing when either is null; the strap pitches only for the strap's rows.
void Copy_Connection_Model(const ConnectionModel* source, ConnectionModel* target);

// Frees the owned blocks (the result blocks too); the record is zero
// afterwards.
void Free_Joint_Data(JointData* joint);
