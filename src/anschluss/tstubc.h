#pragma once
// The equivalent T-stub in compression of EN 1993-1-8 6.2.5: a base plate or
// T-stub flange bearing on concrete or grout. The bearing strength f_jd, the
// additional bearing width c, the effective area and F_c,Rd, and the
// utilisation under a given compression force. Only the connection-element
// document uses it. Lengths mm, N/mm², forces N.

#include <cstdio>

#include "anschluss/tstub.h"
#include "material/concgrade.h"
#include "material/stbgamma.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"

inline constexpr int TSTUBC_TEXT_VERSION = 2;
// Refused input, a negative F_c,Rd or an exceeded utilisation.
inline constexpr int TSTUBC_ERROR_BIT = 0x2;

struct TstubCompressionRecord {
  PlateRecord plate;   // base plate (c2 not given) or T-stub flange: t_p, b_p, l_p, f_y
  double beta_j;       // 2/3
  double spreading;    // A_c1/A_c0 given; 0 by iteration after EN 1992-1-1 6.7
  ConcreteGradeRecord concrete;
  double f_ck;
  double c1;
  double c2;   // below 0.1: a base plate, c2 = l_p - t_s - c1
  double t_s;  // column plate (web) standing on the plate
  double b_s;
  double F_c_Ed;
  int document_option;
  int utilisation_check;
  int final_verdict;
  const PartialFactorRecord* partial_factors;  // gamma_M0; not owned
  double l_eff, b_eff;
  // Results.
  int error_bits;
  double F_c_Rd;
  double c_max;
  double U_max;  // -1 when refused
};

void Tstub_Comp_Init_Record(TstubCompressionRecord* record);
void Tstub_Comp_Copy_Record(const TstubCompressionRecord* source, TstubCompressionRecord* target);
// 0 admissible, 1 refused.
int Tstub_Comp_Check_Input(TstubCompressionRecord* record, OliDoc* report, int message_boxes, int own_prefix);
// 0 ok; 1 after a refused input, a negative F_c,Rd or an exceeded utilisation.
int Tstub_Comp_Calc_Resistance(TstubCompressionRecord* record, OliDoc* report, int detail);
// Text form version 2: 0 or 1 on an error; newer versions are refused.
int Tstub_Comp_Save_Record(FILE* file, const TstubCompressionRecord* record);
int Tstub_Comp_Load_Record(FILE* file, TstubCompressionRecord* record);
void Tstub_Comp_Attach_Settings(TstubDocumentLink* document);
void Tstub_Comp_Print_Input(const TstubCompressionRecord* record, OliDoc* report, int print_mode);
