#pragma once
// Basic component 2, the column web in transverse compression (EN 1993-1-8
// 6.2.6.2): F_c,wc,Rd with the effective width of a welded, end-plate or
// flange-cleat connection, the interaction with shear (omega), the
// longitudinal stress (k_wc), plate buckling (rho), supplementary web
// plates, short and full-height stiffeners and their welds. The haunch
// component uses it for a beam web under a flange of bearing length s_s
// (bearing mode). Lengths mm, stresses N/mm², forces N.

#include <cstdio>

#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// Connection kinds.
inline constexpr int GK02_WELDED = 0;
inline constexpr int GK02_END_PLATE = 1;
inline constexpr int GK02_FLANGE_CLEAT = 2;

inline constexpr int GK02_TEXT_VERSION = 9;

struct Gk02Record {
  int factors_from_annex;  // 1 gamma_M0, gamma_M1, gamma_M2 of the annex
  double gamma_M0;
  double gamma_M1;
  double d_wc;  // straight part of the column web
  double t_wc;
  double A_vc;  // shear area; 2025 rules the web-panel area
  double beta;  // transformation parameter, 0 to 2
  MaterialRecord column_material;
  double sigma_com_Ed;  // largest longitudinal compressive stress in the web
  int kind;             // GK02_WELDED, GK02_END_PLATE, GK02_FLANGE_CLEAT; others: no resistance
  double t_fb;          // beam flange; cleat: t_a; bearing mode: s_s
  double a_b;           // welded: a_b; end plate: a_p; cleat: r_a
  double t_fc;          // column flange; bearing mode: flange of the loaded member
  double s_c;           // root radius, or sqrt(2)·a_c of a welded column
  double s_p;           // end plate: dispersion through the plate
  int stiffeners;
  PlateRecord stiffener;  // t_st, b_st, l_st (0 or full web height: full-height)
  double d_st;
  double c_st;  // notch at the web-to-flange corner
  int n_wp;
  PlateRecord web_plate;
  double a_s;
  int profiles_given;
  ProfileRecord column_profile;
  int weld_check;
  int weld_method;  // 1 simplified, else directional
  double gamma_M2;
  double a_st;           // stiffener-to-flange welds
  double contact_share;  // share of the force the stiffeners transfer by contact
  int filler_rule;
  int filler_class;
  int filler_given;
  double f_u_fm;
  int bearing_mode;  // b_eff of a member web loaded through a flange of length s_s
  double e_free;     // e': free distance to the column end, 0 unlimited (welded kind only)
  double b_eff_c_wc;  // result
  double F_c_wc_Rd;   // result
};

void Gk02_Init_Record(Gk02Record* record);
// 0 valid, 1 input error.
int Gk02_Prepare_Input(Gk02Record* record, OliDoc* report, int detail_flag, int message_flag);
// 0 ok; 1 F_c,wc,Rd below 0.001 N, no effective width or omega below 0.001.
int Gk02_Calc_Resistance(Gk02Record* record, OliDoc* report, int detail);

Gk02Record* Gk02_Clear_Result(Gk02Record* record);
void Gk02_Update_Partial_Factors(Gk02Record* record);
// HE 280 A column with an end plate (the profile library).
void Gk02_Set_Demo_Values(Gk02Record* record);
void Gk02_Copy_Record(const Gk02Record* source, Gk02Record* target);
// 0 on success, 1 on an error; the reader refuses newer versions and stops
// at a short read or a value that is not a finite number.
int Gk02_Save_Record(FILE* file, const Gk02Record* record);
int Gk02_Load_Record(FILE* file, Gk02Record* record);
// flags: 1 prints the strength of a filler class too.
void Gk02_Print_Input(const Gk02Record* record, OliDoc* report, int flags);
