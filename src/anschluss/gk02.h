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

// The intermediate values of one run of Gk02_Calc_Resistance: the printout
// is written from these, so a printed figure is the one used.
struct Gk02Steps {
  int stop;     // 0 complete, 1 no effective width, 2 omega below 0.001
  double t_w;   // web thickness with the plates in contact
  int plates;   // web plates the web itself counts
  // Two plates welded to the flanges, each carrying as a web of its own.
  double s_w;          // leg of the plate's weld at the flange
  double b_p_full;     // effective width of one plate as a web
  double b_p;          // the same, halved beside stiffeners
  double omega_p;
  double rho_p;
  double plate_ratio;  // rho_p·gamma_M0/gamma_M1, at most 1
  double F_p_plate;    // one plate without its welds
  double F_w_plate;    // the welds of one plate
  double F_p;          // one plate, welds included
  double u;            // welded kind: dispersion to one side
  double k;            // 1.7 - sigma_com,Ed/f_y before the limit 0
  double k_wc;
  double rho;
  double A_shear;  // shear area with the web plates
  double omega;
  double F_0;           // (6.9) with gamma_M0
  double F_1;           // (6.9) with rho and gamma_M1
  double F_plates;      // the unstiffened web with the plates welded to the flanges
  double F_w_one;       // welds of one plate welded to the web
  double F_w_web;       // welds of all plates welded to the web
  double weld_limit;    // their limit when they govern, else -1
  double F_welds;       // after those welds
  // Short stiffeners.
  double short_notch;
  double short_c;
  double l_min;
  int short_stage;  // 1 shorter than the notches, 2 shorter than l_min, 3 class, 4 buckling checked
  double k_F;
  double F_cr;
  double l_y;
  double lambda_F;
  double F_short;
  // Full-height stiffeners.
  bool class_ok;
  double a_ratio;  // a/h_wc
  bool short_field;
  double I_min;
  double I_st;
  bool stiff_enough;
  double I_T;
  double I_p;
  double torsion_ratio;
  double torsion_limit;
  bool torsion_ok;
  double A_st;
  double i_st;
  double lambda_1;
  double lambda;
  bool class_4;
  double chi;
  double phi;
  double F_st;
  int weld_stage;  // 0 no weld check, 1 no weld length, 2 checked
  double l_w;
  bool weld_butt;
  double F_w_st;
  bool weld_divided;
  bool weld_limits;
  bool weld_governs;
  double F_u;           // the web without the stiffeners
  double F_stiffened;
};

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
  Gk02Steps steps;    // of the last Gk02_Calc_Resistance
};

void Gk02_Init_Record(Gk02Record* record);
// 0 valid, 1 input error.
int Gk02_Prepare_Input(Gk02Record* record, OliDoc* report, int detail_flag, int message_flag);
// 0 ok; 1 F_c,wc,Rd below 0.001 N, no effective width or omega below 0.001.
int Gk02_Calc_Resistance(Gk02Record* record, OliDoc* report, int detail);
// The printout of the steps of the last Gk02_Calc_Resistance.
void Gk02_Print_Steps(const Gk02Record* record, OliDoc* report, int detail);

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
