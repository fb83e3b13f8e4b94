#pragma once
// A weld group around the end of a member profile, checked by the line
// cross-section method: each weld lies along one face of the profile and is
// a line of the group's cross-section. The record holds the input and the
// results of one check; with a negative mode the positions are the plate
// strips of a splice and the check returns the stresses of each strip.
// Lengths mm, forces N, moments Nmm, stresses N/mm², angles degrees.

#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/kvrogrft.h"
#include "sections/profile.h"

inline constexpr int WELDGROUP_POSITIONS = 20;

// Distribution modes.
inline constexpr int WELDGROUP_CONVENTIONAL = 0;  // V_z to the vertical lines, V_y to the horizontal ones
inline constexpr int WELDGROUP_PER_WELD = 1;      // shear included, without the welds' parallel-axis terms
inline constexpr int WELDGROUP_BY_STIFFNESS = 2;  // shear included; outer I flange faces as two halves

// Positions of the halves of the outer flange faces in split mode.
inline constexpr int WELDGROUP_TOP_SECOND_HALF = 12;
inline constexpr int WELDGROUP_BOTTOM_SECOND_HALF = 13;

// Index of the governing values at the governing point.
enum WeldgroupGoverning {
  WG_SIGMA_PERP,
  WG_TAU_PERP,
  WG_TAU_PAR,
  WG_SIGMA_1,
  WG_F_1W_D,
  WG_SIGMA_2,
  WG_F_2W_D,
  WG_SIGMA_X,
  WG_TAU_Y,
  WG_TAU_Z,
  WG_F_W_ED,  // N/m
  WG_F_W_RD,  // N/m
  WG_GOVERNING_COUNT
};

struct WeldGroupRecord {
  double gamma_m2;
  PlateRecord plate;  // plate 1 of every weld check
  double theta;       // opening angle of the welds, 90 after clearing
  int kind;           // WELD_FILLET, WELD_SLOT, WELD_BUTT, WELD_PLUG
  int full_penetration;
  int ends_deducted;  // fillet welds: l_eff = l - 2a (a for a half weld)
  int full_penetration_work;  // set while a full-penetration butt group is checked
  ProfileRecord profile;      // the welded member; its material is plate 2
  double a_w[WELDGROUP_POSITIONS];  // <= 0.1: no weld
  double l_w[WELDGROUP_POSITIONS];  // <= 0.1: the full length of the line
  int line_number[WELDGROUP_POSITIONS];
  int butt_mid_thickness[WELDGROUP_POSITIONS];
  int all_round;
  int distribution_mode;  // WELDGROUP_CONVENTIONAL, _PER_WELD, _BY_STIFFNESS
  int no_length_check;
  int no_throat_check;
  int no_symmetry;
  double f_u_fm;         // filler metal of high-strength plates, 2025 rules, above 0.01
  double contact_share;  // share of compression carried by contact, 0 to 0.75
  int mode;              // < 0 lines mode, 0 stresses only, >= 1 weld checks
  int directional;       // else the simplified method
  double n_ed;           // at the profile centroid, tension positive
  double m_y_ed;
  double m_z_ed;
  double v_y_ed;
  double v_z_ed;
  double m_x_ed;
  // Results.
  double u_w;  // -1 when the check failed
  double u_position[WELDGROUP_POSITIONS];
  double governing[WG_GOVERNING_COUNT];
  // Lines mode only.
  double sigma_max[WELDGROUP_POSITIONS];
  double sigma_min[WELDGROUP_POSITIONS];
  double tau_y[WELDGROUP_POSITIONS];
  double tau_z[WELDGROUP_POSITIONS];
};

// The profile of the record, the plate cleared, every other field 0, θ 90.
// Returns 0.
int Weldgroup_Clear(WeldGroupRecord* record);
// A demonstration group on an HE400A, all round; the result of the plate's
// validation.
int Weldgroup_Defaults(WeldGroupRecord* record);
// The group as one weld of throat a between plate t1 of the material and the
// record's plate, x the length (directional) or the stress (simplified); 1
// when Weld_Check reported an error. U_w is raised by its utilisation.
int Weldgroup_Check_Single_Weld(WeldGroupRecord* record, double a, double t1, double x,
                                const MaterialRecord* material, OliDoc* report, int detail);
// The full lengths and line numbers of the profile type's positions (both
// arrays zeroed first); the number of slots used, -1 for type 0 or a type
// without weld positions.
int Weldgroup_Default_Lines(const ProfileRecord* profile, double lengths[WELDGROUP_POSITIONS],
                            int line_numbers[WELDGROUP_POSITIONS]);
// Lowers each length of the type's positions to the full length.
void Weldgroup_Limit_Lengths(const ProfileRecord* profile, double lengths[WELDGROUP_POSITIONS]);

// --- Used by the check -------------------------------------------------------

// Full length of a position of the type; 0 where the type has none. split:
// the outer flange faces in halves.
double Weldgroup_Full_Length(const ProfileRecord* profile, int position, int split, int all_round);
// The positions of the type in the order of the line table; the count.
int Weldgroup_Type_Positions(int type, int positions[WELDGROUP_POSITIONS]);
