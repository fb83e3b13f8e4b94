#pragma once
// Basic component 10, bolts in tension (EN 1993-1-8 6.2.6.10 and Table
// 3.4): F_tp,Rd = n·min(F_t,Rd, B_p,Rd) of n identical bolts, with either
// check alone as chosen. Forces N, lengths mm.

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"

inline constexpr int GK10_TEXT_VERSION = 6;

struct Gk10Record {
  int kind_word;  // 1 partial factors of the standard and the annex, 0 the user's
  double gamma_M2;
  double gamma_M7;
  FastenerRecord fastener;
  int n;              // number of bolts
  PlateRecord plate;  // under the bolt head or nut, for punching
  int group_option;   // handed to the fastener group as its option word
  int tension_check;  // "Zugversagen"
  int punching_check; // "Durchstanzen"
  double F_tp_Rd;     // result
  int category;       // FGROUP_CATEGORY_D or FGROUP_CATEGORY_E
};

void Gk10_Init_Record(Gk10Record* record);
// 0 usable, 1 input error; detail is not read.
int Gk10_Prepare_Input(Gk10Record* record, OliDoc* report, int detail, int message_flag);
// 0 for a positive F_tp,Rd, else 1.
int Gk10_Calc_Resistance(Gk10Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk10Record* Gk10_Clear_Results(Gk10Record* record);
void Gk10_Refresh_Partial_Factors(Gk10Record* record);
// The default bolt on a 20 mm plate of S235.
void Gk10_Set_Defaults(Gk10Record* record);
void Gk10_Copy_Record(const Gk10Record* source, Gk10Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read.
int Gk10_Save_Record(FILE* file, const Gk10Record* record);
int Gk10_Load_Record(FILE* file, Gk10Record* record);
void Gk10_Print_Input(const Gk10Record* record, OliDoc* report, int flags);
