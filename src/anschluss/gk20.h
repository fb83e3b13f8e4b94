#pragma once
// Basic component 20, a haunched beam in compression: the compression
// resistance F_c,v,Rd of the flange of a haunch welded under a beam, referred
// to the haunch flange. The joint haunch-beam is the beam web under the
// inclined flange (component 2 in bearing), the joint haunch-column the
// flange of the combined section (component 7); optionally the welds
// between haunch and column scale it down. mm, N, N/mm², degrees.

#include <cstdio>

#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK20_TEXT_VERSION = 8;

struct Gk20Record {
  int kind_word;  // 1 partial factors of the standard and the annex, 0 the user's
  double gamma_M0;
  double gamma_M1;
  int joint_beam;    // check the joint haunch-beam (component 2)
  int joint_column;  // check the joint haunch-column (component 7)
  double b_fb, t_wb, t_fb, h_b;  // beam
  double t_wv, b_fv, t_fv;       // haunch web and flange
  double L_v;                    // haunch length
  double s_v;                    // root radius or weld leg at the haunch web
  double alpha_v;                // haunch flange against the beam flange
  MaterialRecord material;       // the haunch's (also a beam given by dimensions)
  int compare_with_beam;         // PREPARE prints the haunch's conditions
  int beam_from_profile;
  ProfileRecord beam_profile;
  int section_class;  // of the combined section, for component 7
  double V_Ed_v;      // shear force of the haunch section
  double sigma_com_Ed;  // largest longitudinal compression in the beam web
  double s_b;           // root radius or weld leg at the beam web
  int stiffeners;       // web stiffeners of the beam at the haunch's end
  PlateRecord stiffener;
  double c_st;  // corner cut of the stiffeners
  int welds;    // check the welds haunch-column
  int simplified_method;  // 1 simplified, 0 directional method
  double a_f;
  double gamma_M2;
  double contact_share;  // share of the force transferred by contact, 0 to 1
  int haunch_from_profile;
  ProfileRecord haunch_profile;
  int filler_rule;   // 2025 rules: the filler metal of high-strength plates
  int filler_class;  // 0 to 3
  int filler_given;  // f_u_fm is the user's
  double f_u_fm;
  double F_c_f_Rd_cos;  // result of the joint haunch-column, F_c,f,Rd/cos alpha_v
  double F_c_w_Rd;      // result of component 2 (not yet divided by sin alpha_v)
  double F_c_v_Rd;      // result
};

void Gk20_Init_Record(Gk20Record* record);
// 0 usable, 1 input error; with compare_with_beam and a report the
// conditions of the haunch are printed (kept ones only with detail).
int Gk20_Prepare_Input(Gk20Record* record, OliDoc* report, int detail, int message_flag);
// 0, or 1 for a haunch flange of class 4, a failed sub-joint, a failed weld
// check or no resistance left for a requested weld check.
int Gk20_Calc_Resistance(Gk20Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk20Record* Gk20_Clear_Results(Gk20Record* record);
void Gk20_Refresh_Partial_Factors(Gk20Record* record);
// HE 280 A with a haunch cut from HE 300 A, 1200 mm long at 20°.
void Gk20_Set_Defaults(Gk20Record* record);
void Gk20_Copy_Record(const Gk20Record* source, Gk20Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read.
int Gk20_Save_Record(FILE* file, const Gk20Record* record);
int Gk20_Load_Record(FILE* file, Gk20Record* record);
void Gk20_Print_Input(const Gk20Record* record, OliDoc* report, int flags);
