#pragma once
// Basic component 8, the beam web in tension (EN 1993-1-8 6.2.6.8):
// F_t,wb,Rd = b_eff,t,wb·t_wb·f_y,wb/gamma_M0 over the effective length of
// the end plate in bending for the same bolt row or group, optionally limited
// by the welds between end plate and web (EN 1993-1-8 4.5.3).
// Lengths mm, forces N, strengths N/mm².

#include <cstdio>

#include "material/stbmat.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK08_TEXT_VERSION = 5;

struct Gk08Record {
  int kind_word;  // 1 partial factors of the standard and the annex, 0 the user's
  double gamma_M0;
  double t_wb;
  double b_eff_t_wb;  // effective width, Σl_eff of the end plate in bending
  MaterialRecord material;
  int fracture_form;      // f_u,wb/gamma_M2 instead of f_y,wb/gamma_M0
  int web_welds;          // design the welds between end plate and web
  int simplified_method;  // 1 simplified, 0 directional method
  double a;               // throat of the web welds
  double gamma_M2;
  int from_library;  // the beam is the profile below
  ProfileRecord profile;
  int filler_rule;   // 2025 rules: the filler metal of high-strength plates
  int filler_class;  // 0 to 3
  int filler_given;  // f_u_fm is the user's
  double f_u_fm;
  double spare_result;  // kept zero
  double F_t_wb_Rd;     // result
};

void Gk08_Init_Record(Gk08Record* record);
// 0 usable, 1 input error; detail is not read.
int Gk08_Prepare_Input(Gk08Record* record, OliDoc* report, int detail, int message_flag);
// 0 for a positive F_t,wb,Rd, else 1.
int Gk08_Calc_Resistance(Gk08Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk08Record* Gk08_Clear_Results(Gk08Record* record);
void Gk08_Refresh_Partial_Factors(Gk08Record* record);
// HE 280 A of S235 from the library, t_wb 8, b_eff 100 mm.
void Gk08_Set_Defaults(Gk08Record* record);
void Gk08_Copy_Record(const Gk08Record* source, Gk08Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read.
int Gk08_Save_Record(FILE* file, const Gk08Record* record);
int Gk08_Load_Record(FILE* file, Gk08Record* record);
void Gk08_Print_Input(const Gk08Record* record, OliDoc* report, int flags);
