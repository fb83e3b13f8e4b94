#pragma once
// Basic component 1, the column web panel in shear (EN 1993-1-8 6.2.6.1):
// V_wp,Rd of the web panel with supplementary web plates and their welds,
// the contribution of the column flanges (2025 rules) and of transverse
// stiffeners. Initialise, prepare and calculate as every basic component;
// the text form and the input printout serve the stand-alone element only.
// Lengths mm, areas mm², strengths N/mm², forces N.

#include <cstdio>

#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// The intermediate values of one run of Gk01_Calc_Resistance: the printout
// is written from these, so a printed figure is the one used.
struct Gk01Steps {
  int stop;          // 0 complete, 1 the record has no resistance, 2 the web is too slender
  int plate_case;    // 0 none, 1 welded to the web, 2 in contact, 3 no contact
  int counted;       // plates the shear area counts
  double dt_s;       // their thickness added to the web
  double t_w;
  double eps;
  double slenderness;
  double limit;
  double A;          // shear area with the plates
  double V_plastic;  // (6.7)
  // The welds of the web plates.
  int weld_stage;    // 0 not checked, 1 no weld length, 2 checked
  bool to_flanges;
  double l_eff;
  bool butt;
  double F_w;
  double share;      // the plates' share of V_wp,Rd
  bool governs;
  double V_welds;
  // The column flanges (2025 rules, no stiffeners) and the stiffeners.
  double W_fc;
  double M_fc;
  double z;
  double V_add;
  double W_st;
  double M_st;
  double V_a;  // 4·M_pl,fc,Rd/d_st
  double V_b;  // 2·(M_pl,fc,Rd + M_pl,st,Rd)/d_st
  double k_fb;
  double k_st;
  double M_fb;
};

struct Gk01Record {
  int factors_from_annex;  // 1 gamma_M0, gamma_M2 of the annex ("genormt"); 0 the values here
  double gamma_M0;
  double gamma_M2;  // web-plate welds
  double d_c;       // straight part of the column web
  double t_wc;
  double t_fc;  // means of both flanges
  double b_fc;
  double A_vc;  // shear area; under the 2025 rules the web-panel area A_wp
  MaterialRecord column_material;
  int stiffeners;  // transverse web stiffeners bound the panel
  PlateRecord stiffener;  // t_st, b_st (web face to flange edge), material
  double d_st;            // distance of the stiffeners; welded: h_b - t_fb
  int n_wp;               // supplementary web plates, 0 to 2
  PlateRecord web_plate;  // t_s, b_s; length unused
  double a_s;             // throat of the web-plate welds; >= t_s: butt weld
  int profiles_given;     // 1: column and beam values from the two profiles
  ProfileRecord column_profile;
  int weld_check;      // the web-plate welds may reduce V_wp,Rd
  int weld_method;     // 1 simplified (f_vw,d), else directional (f_1w,d)
  int stiffener_zone;  // 0 tension and compression zone, > 0 tension zone only, < 0 compression zone only
  int bolted;          // 1 lever arm h_r, 0 welded (z = h_b - t_fb)
  int two_sided;
  ProfileRecord beam_profile;
  double f_yb;  // beam flange
  double t_fb;
  double b_fb;
  double h_b;
  double h_c;
  double h_r;
  int filler_rule;   // 2025 rules: welds with f_u,FM of the filler metal
  int filler_class;  // 0 to 3, g_weld_filler_metals
  int filler_given;  // f_u_fm is the user's
  double f_u_fm;
  double V_wp_Rd;  // result
  double s_c;      // root radius or weld leg between flange and straight web
  Gk01Steps steps;  // of the last Gk01_Calc_Resistance
};

// Results of Gk01_Calc_Resistance.
inline constexpr int GK01_OK = 0;
inline constexpr int GK01_NO_RESISTANCE = 1;
inline constexpr int GK01_NOT_APPLICABLE = 2;  // web too slender for the method

// Version of the text form.
inline constexpr int GK01_TEXT_VERSION = 5;

void Gk01_Init_Record(Gk01Record* record);
// 0 valid, 1 input error (messages to the report, with message_flag in boxes).
int Gk01_Prepare_Input(Gk01Record* record, OliDoc* report, int detail_flag, int message_flag);
int Gk01_Calc_Resistance(Gk01Record* record, OliDoc* report, int detail);
// The printout of the steps of the last Gk01_Calc_Resistance.
void Gk01_Print_Steps(const Gk01Record* record, OliDoc* report, int detail);

Gk01Record* Gk01_Clear_Result(Gk01Record* record);
void Gk01_Update_Partial_Factors(Gk01Record* record);
// HE 280 A column, IPE 200 beam, bolted, one-sided (the profile library).
void Gk01_Set_Demo_Values(Gk01Record* record);
void Gk01_Copy_Record(const Gk01Record* source, Gk01Record* target);
// 0 on success, 1 on an error; the reader refuses newer versions and stops
// at a short read or a value that is not a finite number.
int Gk01_Save_Record(FILE* file, const Gk01Record* record);
int Gk01_Load_Record(FILE* file, Gk01Record* record);
// flags: 1 prints the strength of a filler class too; flange: the flange
// dimensions of given values.
void Gk01_Print_Input(const Gk01Record* record, OliDoc* report, int flags, int flange);
