#pragma once
// Basic component 3, the column web in transverse tension (EN 1993-1-8
// 6.2.6.3): F_t,wc,Rd = ω·b_eff,t,wc·t_w,eff·f_y,wc/γ_M0 of the web under the
// beam's tension flange (welded) or a bolt row or group (bolted, b_eff from
// component 4), with transverse stiffeners of full or partial depth, web
// plates and the welds through which the force enters the web. Lengths mm,
// strengths N/mm², forces N.

#include <cstdio>

#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK03_TEXT_VERSION = 7;

// The intermediate values of one run of Gk03_Calc_Resistance: the printout
// is written from these, so a printed figure is the one used.
struct Gk03Steps {
  int stop;  // 0 complete, 1 the flange welds fail, 2 omega vanishes
  // Stiffeners of a welded joint.
  int stiffener_kind;  // 0 none, 1 full depth, 2 partial depth
  double A_st;
  double F_st_plate;  // full depth: the stiffeners without their welds
  double F_w_st;      // full depth: their welds
  double short_notch;
  int short_stage;       // 1 shorter than the notches, 2 too short, 3 the rib check fails, 4 effective
  double F_short_start;  // the web's yield force the length is checked for
  bool short_reduced;    // the force brought down to what the length carries
  double F_short_length;
  bool rib_scaled;  // the force divided by the rib check's utilisation
  double F_rib;
  bool effective;
  double F_st;
  double b_st_eff;
  // Web plates.
  int n_s;  // plates the web counts
  bool two_at_flanges;
  double t_sd;
  double b_w;
  double dF_w_plate;  // one plate welded to the flanges, without its welds
  double F_w_plate;   // its welds
  bool plate_weld_governs;
  double dF_w;
  int thickness_case;  // 1 butt weld, 2 wider fillet-welded plate, 3 weak welds, 4 fillet welds
  double thickness_factor;
  double t_w_eff;
  double b_eff;
  // The beam flange's welds.
  bool flange_welds;
  double F_Ed;
  double F_Rd;
  double U;
  bool fails;
  // The unstiffened web.
  double A;
  double w;
  double F_unstiffened;
  double F_w_web;   // welds of the plates welded to the web, all plates
  double F_wd;
  bool web_weld_governs;
  double F_before_stiffeners;
};

struct Gk03Record {
  int factors_from_annex;
  double gamma_M0;
  double d_c;
  double t_wc;
  double A_vc;  // under the 2025 rules the web-panel area A_wp
  double beta;
  MaterialRecord column_material;
  int bolted;
  double t_fb;
  double a_b;  // 0: full-penetration butt weld
  double t_fc;
  double s_c;
  double column_end;  // beam flange from the end of the column; 0 continuous
  double b_eff_gk04;  // bolted: the effective length of the row or group of component 4
  int stiffeners;
  PlateRecord stiffener;  // t_st, b_st of one stiffener, l_st (0 full depth)
  int web_plates;         // 0, 1 or 2
  PlateRecord web_plate;  // t_s, b_s
  double a_s;             // >= t_s: butt weld
  int profile_given;
  ProfileRecord column_profile;
  int web_plate_weld_check;
  int weld_method;  // 1 simplified, else directional
  double gamma_M2;
  double c_st;
  double a_st;
  int filler_flag;
  int filler_class;
  int filler_user;
  double f_u_fm;
  // Results.
  double b_eff_t_wc;
  double F_t_wc_Rd;
  Gk03Steps steps;  // of the last Gk03_Calc_Resistance
};

void Gk03_Init_Record(Gk03Record* record);
int Gk03_Prepare_Input(Gk03Record* record, OliDoc* report, int detail, int message_flag);
// 0 when F_t,wc,Rd >= 0.001 N, 1 otherwise.
int Gk03_Calc_Resistance(Gk03Record* record, OliDoc* report, int detail);
// The printout of the steps of the last Gk03_Calc_Resistance.
void Gk03_Print_Steps(const Gk03Record* record, OliDoc* report, int detail);
// b_eff,t,wc of a welded joint, EN 1993-1-8 (6.16) with (6.10).
double Gk03_Effective_Width(OliDoc* report, int detail, double t_fb, double a_b, double t_fc, double s_c,
                            double column_end);
// F_w,Rd of the welds of one web plate; 0 when they are not checked.
double Gk03_Web_Plate_Weld_Resistance(const Gk03Record* record, OliDoc* report, int detail, double b_eff);

Gk03Record* Gk03_Clear_Result(Gk03Record* record);
void Gk03_Update_Partial_Factors(Gk03Record* record);
void Gk03_Set_Demo_Values(Gk03Record* record);
void Gk03_Copy_Record(const Gk03Record* source, Gk03Record* target);
int Gk03_Save_Record(FILE* file, const Gk03Record* record);
int Gk03_Load_Record(FILE* file, Gk03Record* record);
void Gk03_Print_Input(const Gk03Record* record, OliDoc* report, int flags, int beam_values);
