#pragma once
// Basic component 4, the column flange in bending (EN 1993-1-8 6.2.6.4): for
// a bolted connection the resistance of every bolt row on its own and of
// groups of rows as equivalent T-stubs; for a beam flange welded to the
// column flange the resistance of the unstiffened or stiffened flange (4.10,
// 6.2.6.4.3). Initialise, prepare and calculate as every basic component;
// the text form and the input printout serve the stand-alone element only.
// Lengths mm, strengths N/mm², forces N. Rows are counted from the free end
// of the column.

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK04_MAX = 20;  // rows, stiffeners, groups
inline constexpr int GK04_TEXT_VERSION = 19;

// Connection kinds.
inline constexpr int GK04_WELDED = 0;
inline constexpr int GK04_END_PLATE = 1;
inline constexpr int GK04_FLANGE_CLEAT = 2;

// Group modes.
inline constexpr int GK04_GROUP_GOVERNING = 0;  // only the governing group
inline constexpr int GK04_GROUP_REDUCE = 1;     // all groups, rows reduced by each deficit
inline constexpr int GK04_GROUP_LIST = 2;       // all groups, no reduction

// Row bolt positions.
inline constexpr int GK04_BOLTS_OUTER = 0;
inline constexpr int GK04_BOLTS_INNER = 1;  // edge distance e_2s + w_2
inline constexpr int GK04_BOLTS_NONE = 2;

struct Gk04Record {
  int factors_from_annex;
  double gamma_M0;
  double gamma_M2;
  double gamma_M7;
  double t_wc;
  PlateRecord column_flange;  // t_fc, b_fc, material
  double s_c;                 // root radius, or the weld leg of a welded column
  int profile_given;
  ProfileRecord column_profile;
  int connection_kind;
  int rows;
  int group_rows;  // rows from the first that may join a group
  FastenerRecord bolts;
  int backing_plates;
  PlateRecord backing_plate;  // t_bp, b_bp, l_bp
  double e_1s;                // first row from the free end of the column; 0 continuous
  double pitches[GK04_MAX];   // p_i-(i+1)
  double e_2s;                // outer bolts from the flange edge
  int stiffeners;
  int stiffener_count;
  PlateRecord stiffener;  // t_st, b_st, l_st along the web
  double e_st;            // topmost stiffener from the first row (negative: above)
  double a_st_1;
  double a_st;
  double t_st_1;  // <= 0.1: t_st
  double stiffener_pitches[GK04_MAX];
  double t_st_z;  // intermediate stiffeners; <= 0.1: t_st
  double b_ep;
  double t_ep;
  int welds_ignored;
  int alternative_method;
  int automatic_groups;
  int group_mode;
  int bolts_per_row;
  double w_2;
  int four_bolt_method;
  int row_bolts[GK04_MAX];
  int row_bolt_position[GK04_MAX];
  double e_fb;               // flange cleat: bolt row from the beam flange
  PlateRecord beam_flange;   // t_fb, b_fb, f_y,fb, f_u,fb
  double a_b;
  double c_st;  // cope of the stiffeners
  double d_c;
  int filler_flag;
  int filler_class;
  int filler_user;
  double f_u_fm;
  // Results.
  int upper_group_rows;
  int group_rows_result;
  double F_t_fc_Rd[GK04_MAX];
  double l_eff[GK04_MAX];
  double F_upper_group;
  double l_eff_upper_group;
  double F_group;
  double l_eff_group;
  double F_t_fc_Rd_welded;
  double b_eff_b_fc_welded;
  // Per row the smallest effective length alone or as part of a computed
  // group (what the stiffness takes), and the smallest alone.
  double l_eff_min[GK04_MAX];
  double l_eff_min_single[GK04_MAX];
  double delta_F[GK04_MAX];
  double m_2[GK04_MAX];
  double m[GK04_MAX];
  double l_eff_g[GK04_MAX];
  double F_g[GK04_MAX];
  int group_first[GK04_MAX];
  int group_last[GK04_MAX];
  // Every group of two or more adjacent rows [first][last] (from 0) of one
  // T-stub region, computed in every group mode (which only decides what is
  // printed): resistance (N) and effective length (mm); 0 for rows that form
  // no group.
  double F_span[GK04_MAX][GK04_MAX];
  double l_eff_span[GK04_MAX][GK04_MAX];
  int reserved;
  int weld_method;     // 1 simplified, 0 directional
  int distance_check;  // T-stub distance check mode; 0 also leaves the stiffener welds out
  double d_st;
};

void Gk04_Init_Record(Gk04Record* record);
int Gk04_Prepare_Input(Gk04Record* record, OliDoc* report, int detail, int message_flag);
int Gk04_Calc_Resistance(Gk04Record* record, OliDoc* report, int detail);

// m_2 of row i (from 0) of n rows at positions r from its adjacent
// stiffener (centres s, offsets c to the weld toe); 0 without one.
double Gk04_Stiffener_Distance_M2(int i, int n, const double* r, const double* c, int stiffener_count,
                                  const double* s);
// b_eff,b,fc of EN 1993-1-8 (4.6a) under the plate (t_p, b_p, f_yp, f_up),
// 0 when (4.7) is not met or the welds fail.
double Gk04_Welded_Effective_Breadth(const PlateRecord* plate, int weld_method, OliDoc* report, double b_c, double t_f,
                                     double t_w, double s, double f_yf, double a, double f_u_fm, double gamma_M0,
                                     double gamma_M2, int detail);

// Group mode 1: the deficit of a group [first, last] below the sum of its
// rows is taken from the rows, from the last row up.
void Gk04_Take_Group_Deficit(double* row_resistances, int first, int last, double group_resistance);

// Stand-alone operations.
Gk04Record* Gk04_Clear_Result(Gk04Record* record);
void Gk04_Update_Partial_Factors(Gk04Record* record);
void Gk04_Set_Demo_Values(Gk04Record* record);
void Gk04_Copy_Record(const Gk04Record* source, Gk04Record* target);
// 0 or 1 on an error; the reader refuses newer versions, counts outside
// 0..20 and values that are not finite.
int Gk04_Save_Record(FILE* file, const Gk04Record* record);
int Gk04_Load_Record(FILE* file, Gk04Record* record);
void Gk04_Print_Input(Gk04Record* record, OliDoc* report, int flags);

// The welded branch (connection kind 0) of prepare and calculate.
int Gk04_Prepare_Welded(Gk04Record* record, OliDoc* report, int message_flag);
int Gk04_Calc_Welded(Gk04Record* record, OliDoc* report, int detail);
