#pragma once
// A group of identical fasteners connecting two plates: the fastener, the
// plates, the check options, the design forces and, after a check, the
// resistances and utilisations. Initialise, validate, copy and text form.
// Lengths mm, areas mm², forces N, moments Nmm unless said otherwise.

#include <cstdint>
#include <cstdio>

#include "elements/fastener.h"
#include "material/stbgamma.h"
#include "material/stbplate.h"
#include "platform/kvrogrft.h"

// Shear and tension categories of EN 1993-1-8 3.4.
inline constexpr int FGROUP_CATEGORY_A = 1;
inline constexpr int FGROUP_CATEGORY_B = 2;
inline constexpr int FGROUP_CATEGORY_C = 3;
inline constexpr int FGROUP_CATEGORY_D = 4;
inline constexpr int FGROUP_CATEGORY_E = 5;

// Option bits.
inline constexpr int FGROUP_OPT_THREAD = 0x08;          // thread in the shear plane
inline constexpr int FGROUP_OPT_SINGLE_LAP = 0x10;      // single-lap joint with one bolt row
inline constexpr int FGROUP_OPT_CONCENTRIC = 0x40;      // concentric load for block tearing
inline constexpr int FGROUP_OPT_NO_PLATE2 = 0x800;      // plate 2 not checked
inline constexpr int FGROUP_OPT_NO_PIN_SHEAR = 0x1000;
inline constexpr int FGROUP_OPT_NO_PIN_BEARING = 0x2000;
inline constexpr int FGROUP_OPT_PIN_MOMENT = 0x4000;    // the pin's moment is given
inline constexpr int FGROUP_OPT_SEPARATING_LAYER = 0x8000;  // a bolt through a separating layer, checked as a pin
inline constexpr int FGROUP_OPT_NO_PLATE1 = 0x10000;    // plate 1 not checked

// Eye-bar geometry of a pin connection (EN 1993-1-8 Table 3.9).
inline constexpr int FGROUP_EYE_BAR_NONE = 0;
inline constexpr int FGROUP_EYE_BAR_A = 1;
inline constexpr int FGROUP_EYE_BAR_B = 2;

// Structure version written by Fgroup_Save.
inline constexpr int FGROUP_TEXT_VERSION = 8;

struct FastenerGroupRecord {
  FastenerRecord fastener;
  PlateRecord plate1;  // anchor bolts: the steel plate; pins: eye bar 1
  // Double shear: one of the two outer plates. Anchor bolts: the concrete
  // member, its material the concrete grade (f_ck in the current f_y), its
  // width and length the projected concrete area. Pins: eye bar 2.
  PlateRecord plate2;
  int32_t filler_layer;     // a filler plate (anchor bolts: a grout layer)
  double filler_thickness;  // t_p (anchor bolts: t_m)
  int32_t shear_category;   // A, B, C; other values: no shear checks
  int32_t tension_category; // D, E; other values: no tension checks
  int32_t options;          // FGROUP_OPT_*
  double e1_1, e1_2;        // end distances in plate 1 and 2
  double e2_1, e2_2;        // edge distances in plate 1 and 2
  double p1, p2;            // pitches in and across the load direction
  int32_t no_spacing_check;
  double a_net;             // net area of the net-section check
  int32_t shear_planes;     // 1 single, 2 double shear
  int32_t slip_class;       // row of SlipCoefficientTable
  double gap;               // Δt between the plates of a pin connection
  int32_t eye_bar_option;   // FGROUP_EYE_BAR_*
  int32_t check_punching;
  int32_t check_shear;
  int32_t check_bearing;
  int32_t limit_bearing_deformation;
  double alpha_m;           // anchor bolts: restraint factor α_M, 1.0 … 2.0
  int32_t check_slip;
  int32_t check_net_section;
  int32_t check_tension;
  int32_t check_block_tearing;
  double a_nt, a_nv, a_gv;  // block tearing: tension net, shear net, shear gross area
  int32_t check_angle;
  int32_t bolts_per_row;    // n, at least 1 after validation
  double a_net_l;           // net area of the angle
  double l_j;               // length of a long joint
  // Design forces: shear per fastener (ultimate, serviceability), total
  // shear of the group, tension per fastener (ultimate, serviceability),
  // block shear force, force of the angle.
  double f_v_ed, f_v_ed_ser, sum_f_v_ed, f_t_ed, f_t_ed_ser, v_eff_ed, n_ed;
  double m_ed_Nm;           // the given moment of a pin, N·m
  double reserved;          // kept zero
  // Links of the element document.
  int32_t common_material;
  int32_t with_forces;
  int32_t print_summary;
  PartialFactorRecord* partial_factors;  // not owned
  int32_t k2_switch;        // tension resistance with k2 = 1.0
  int32_t result_flags;
  // Results: shear, bearing in plate 1 and 2 (ultimate, serviceability),
  // tension, punching, combined shear and tension.
  double f_v_rd, f_b_rd_1, f_b_rd_ser_1, f_b_rd_2, f_b_rd_ser_2, f_t_rd, b_p_rd, u_vt;
  double f_p_c_used;        // preload per fastener used by the slip check
  // Slip (ultimate, serviceability), net section, block tearing, angle, resin.
  double f_s_rd, f_s_rd_ser, n_net_rd, v_eff_rd, n_u_rd, f_b_rd_resin;
  // Pins: bending resistance (N·m, ultimate and serviceability), shear and
  // bending interaction, contact stress and its limit in eye bar 1 and 2.
  double m_rd_Nm, m_rd_ser_Nm, shear_bending, sigma_h_ed_1, f_h_rd_1, sigma_h_ed_2, f_h_rd_2;
  double v_rd_cp, n_rd_c;   // anchors: concrete pry-out, concrete cone
  double u_max;             // maximum utilisation; -1 after an input error
};

// Categories A and D, one shear plane, the checks of punching, shear,
// bearing, slip, net section and tension on, α_M 1.0, all else 0. 0 for null.
int Fgroup_Init(FastenerGroupRecord* g);
// Completes the record and checks it before the resistances; 1 on an input
// error (the printout gets its lines, message_box also shows the errors).
int Fgroup_Validate(FastenerGroupRecord* g, OliDoc* report, int message_box);
// The destination initialised, then the fastener, the plates and every input
// field; links and results stay initialised.
void Fgroup_Copy(const FastenerGroupRecord* source, FastenerGroupRecord* destination);
// Text form (version 8): 0 on success, 1 on an error. A failed load leaves
// the record as it was; a loaded record starts from Fgroup_Init.
int Fgroup_Save(FILE* file, const FastenerGroupRecord* g);
int Fgroup_Load(FILE* file, FastenerGroupRecord* g, int show_messages);
