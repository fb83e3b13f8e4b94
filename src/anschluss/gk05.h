#pragma once
// Basic component 5, the end plate in bending (EN 1993-1-8 6.2.6.5): the row
// of the extended part (optionally with a triangular rib) and every row and
// group of rows between the beam flanges as equivalent T-stubs. Rows are
// counted from the tension edge of the end plate. Lengths mm, strengths
// N/mm², forces N.

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK05_MAX = 20;
inline constexpr int GK05_TEXT_VERSION = 18;

struct Gk05Record {
  int factors_from_annex;
  double gamma_M0, gamma_M2, gamma_M7;
  PlateRecord end_plate;  // t_p, b_p, l_p
  int rows;
  int group_rows;
  FastenerRecord bolts;
  double e_1;
  double pitches[GK05_MAX];
  double e_2;
  double h_b;
  double t_fb;
  double t_fb2;
  double t_wb;
  double a_f;
  double a_w;
  double a_f2;
  double h_pu;  // extension beyond the outer face of the tension flange
  double b_fc, t_fc;
  int free_edge;
  int bolts_per_row;
  double w_2;
  double b_b;
  MaterialRecord beam_material;
  int four_bolt_method;
  int beam_profile_given;
  ProfileRecord beam_profile;
  int welds_ignored;
  int corresponding_row;
  int alternative_method;
  int intermediate_stiffener;
  double t_st, p_st, a_st;
  int automatic_groups;
  int group_mode;
  int row_bolts[GK05_MAX];
  int inner_pair[GK05_MAX];
  int rib;
  PlateRecord rib_plate;  // t_R, b_R, l_R
  double a_R, c_R;
  int filler_flag, filler_class, filler_user;
  double f_u_fm;
  int plastic_basis;
  int weld_method;
  int single_row;  // -1 all rows, else only this row (from 0)
  int distance_check;
  // 1: the other flange is in tension too (both flange forces tensile), so
  // that a row beside it is a row beside a tension flange; 0: it is the
  // compression flange.
  int other_flange_in_tension;
  // Results.
  int group_rows_result;
  double F_t_ep_Rd[GK05_MAX];
  double l_eff[GK05_MAX];
  double F_group;
  double l_eff_group;
  double l_eff_min[GK05_MAX];
  double delta_F[GK05_MAX];
  double m_2[GK05_MAX];
  double m[GK05_MAX];
  double l_eff_g[GK05_MAX];
  double F_g[GK05_MAX];
  int group_first[GK05_MAX];
  int group_last[GK05_MAX];
  // Every group of two or more adjacent rows [first][last] (from 0) of one
  // T-stub region, computed in every group mode (which only decides what is
  // printed): resistance (N) and effective length (mm); 0 for rows that form
  // no group.
  double F_span[GK05_MAX][GK05_MAX];
  double l_eff_span[GK05_MAX][GK05_MAX];
};

void Gk05_Init_Record(Gk05Record* record);
int Gk05_Prepare_Input(Gk05Record* record, OliDoc* report, int detail, int message_flag);
int Gk05_Calc_Resistance(Gk05Record* record, OliDoc* report, int detail);

Gk05Record* Gk05_Clear_Result(Gk05Record* record);
void Gk05_Update_Partial_Factors(Gk05Record* record);
void Gk05_Set_Demo_Values(Gk05Record* record);
void Gk05_Copy_Record(const Gk05Record* source, Gk05Record* target);
// 0 or 1 on an error; the reader refuses newer versions, counts outside
// 0..20 and values that are not finite.
int Gk05_Save_Record(FILE* file, const Gk05Record* record);
int Gk05_Load_Record(FILE* file, Gk05Record* record);
void Gk05_Print_Input(Gk05Record* record, OliDoc* report, int flags);
