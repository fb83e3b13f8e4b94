#pragma once
// Basic component 7, the beam flange and web in compression (EN 1993-1-8
// 6.2.6.7): F_c,fb,Rd = M_c,Rd/(h - t_f) with M_c,Rd of the beam by its
// cross-section class, the yield strength reduced for a shear force above
// half the plastic shear resistance (EN 1993-1-1 6.2.8), and optionally the
// flange welds for the share of the flange force that contact does not
// transfer. The haunch component uses it for the combined section.
// Lengths mm, areas mm², moduli mm³, forces N, angles in degrees.

#include <cstdio>

#include "material/stbmat.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK07_TEXT_VERSION = 6;

struct Gk07Record {
  int kind_word;  // 1 partial factors of the standard and the annex, 0 the user's
  double gamma_M0;
  int section_class;  // 1 to 4, in bending
  double V_Ed;        // shear force of the beam; the sign is ignored
  double h;
  double t_f;    // compression flange
  double W;      // W_pl (classes 1, 2), W_el,min (3), W_eff,min (4)
  double A_v;    // shear area
  MaterialRecord material;
  int from_library;  // the beam is the profile below
  ProfileRecord profile;
  int welds;              // design the flange welds
  int simplified_method;  // 1 simplified, 0 directional method
  double a_f;             // throat of the flange welds
  double gamma_M2;
  double l_w;            // weld length (the flange width of a beam given by dimensions)
  double alpha_f;        // inclination of the flange
  double contact_share;  // share of the flange force transferred by contact, 0 to 1
  int filler_rule;       // 2025 rules: the filler metal of high-strength plates
  int filler_class;      // 0 to 3
  int filler_given;      // f_u_fm is the user's
  double f_u_fm;
  double F_c_fb_Rd;  // result
  double V_pl_Rd;    // result, only with a shear force
};

void Gk07_Init_Record(Gk07Record* record);
// 0 usable, 1 input error; detail non-zero prints the section modulus of a
// library profile.
int Gk07_Prepare_Input(Gk07Record* record, OliDoc* report, int detail, int message_flag);
// A beam deeper than 600 mm under the 2010 rules with the recommended
// values: its moduli are formed with a web of 0.2·t_w (the preparation
// does so for a profile from the library).
bool Gk07_Reduced_Web(const ProfileRecord* profile);
// The printout's line of that assumption, with the profile's full t_w.
void Gk07_Write_Reduced_Web(OliDoc* report, const ProfileRecord* profile);
// 0 for a positive F_c,fb,Rd, else 1 (also after a weld input error, which
// leaves the result 0).
int Gk07_Calc_Resistance(Gk07Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk07Record* Gk07_Clear_Results(Gk07Record* record);
void Gk07_Refresh_Partial_Factors(Gk07Record* record);
// HE 280 A of S235 from the library, class 1, no shear force.
void Gk07_Set_Defaults(Gk07Record* record);
void Gk07_Copy_Record(const Gk07Record* source, Gk07Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read.
int Gk07_Save_Record(FILE* file, const Gk07Record* record);
int Gk07_Load_Record(FILE* file, Gk07Record* record);
void Gk07_Print_Input(const Gk07Record* record, OliDoc* report, int flags);
