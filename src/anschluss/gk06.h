#pragma once
// Basic component 6, the flange cleat in bending (EN 1993-1-8 6.2.6.6): the
// tension resistance F_a,Rd of an angle whose leg 1 is bolted to the column
// and whose leg 2 lies on the beam flange. Leg 1 is an equivalent T-stub of
// one bolt row with Σl_eff = 0.5·b_a for modes 1 and 2 and m after Figure
// 6.13; optionally the bending of leg 1 at its root limits it as well.
// Lengths mm, forces N.

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbmat.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK06_TEXT_VERSION = 7;

struct Gk06Record {
  int kind_word;  // 1 partial factors of the standard and the annex, 0 the user's
  double gamma_M0;
  double gamma_M2;
  double gamma_M7;
  double t_1a;  // leg 1, at the column
  double l_1a;
  double t_2a;  // leg 2, on the beam
  double r_a;   // root radius
  double b_a;   // width of the cleat along the column flange
  double g_a;   // gap between the beam's end and the column flange
  MaterialRecord material;
  FastenerRecord fastener;  // the bolts through leg 1
  double t_fc;              // column flange
  double e_1;               // bolt row from the free edge of leg 1
  int from_library;         // the cleat is the angle below
  ProfileRecord angle;
  int leg_bending;         // also check leg 1 in bending at its root
  int alternative_method;  // the T-stub's alternative mode 1 (Table 6.2)
  double F_a_Rd;           // result
  double l_eff;            // result: the effective length of F_a,Rd
};

void Gk06_Init_Record(Gk06Record* record);
// 0 usable, 1 input error; detail is not read.
int Gk06_Prepare_Input(Gk06Record* record, OliDoc* report, int detail, int message_flag);
// 0 for a positive F_a,Rd, else 1.
int Gk06_Calc_Resistance(Gk06Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk06Record* Gk06_Clear_Results(Gk06Record* record);
void Gk06_Refresh_Partial_Factors(Gk06Record* record);
// The library angle L 150 × 100 × 10 of S235, 260 mm wide, on a 13 mm column
// flange with the default bolt 40 mm from the edge.
void Gk06_Set_Defaults(Gk06Record* record);
void Gk06_Copy_Record(const Gk06Record* source, Gk06Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read.
int Gk06_Save_Record(FILE* file, const Gk06Record* record);
int Gk06_Load_Record(FILE* file, Gk06Record* record);
void Gk06_Print_Input(const Gk06Record* record, OliDoc* report, int flags);
