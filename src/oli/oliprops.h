#pragma once
// The printout-control record: what the printout shows (graphics, input and
// annex parameters, safety factors, codes, design values, intermediate results,
// sketches, the detail of the results, the load combination printed in
// detail, section numbering, a tolerance on the final utilisation) and the
// user's preliminary remarks. It lives in the joint record, is saved in the
// position input file and read by every printing module.

#include <cstdio>

#include "platform/olidocfwd.h"

// Version of the text form written by Oliprops_Write.
inline constexpr int OLIPROPS_VERSION = 7;
// Longest remarks text a file may hand us (1 MiB); a longer one fails the read.
inline constexpr int OLIPROPS_MAX_REMARKS = 1 << 20;

struct Oliprops {
  int graphics;              // drawings in the printout
  int additional_info;
  int safety_factors;        // material safety factors
  int input_parameters;
  int annex_parameters;      // parameters of the national annex
  int codes;                 // codes and standards
  int design_values;         // design values or forces
  int intermediate_results;
  int sketches;              // explanatory sketches
  int detail_mode;           // 0 minimal, 1 standard, 2 detailed, 3 tabular, 4 governing combination
  int detailed_combination;  // tabular mode: 1 governing, 0 none, -n combination n
  int suppress_numbering;    // headings without section numbers
  int application_option;    // a switch without dialog field
  double scale;              // drawing scale 1 : scale, 0 automatic
  double tolerance;          // on the final result in per cent, 0 to 10
  char* remarks;             // preliminary remarks or null; owned by the record
};

// Frees the remarks and sets every field to its default for the current
// application number.
void Oliprops_Set_Defaults(Oliprops* props);
// target := defaults, then every field of source; the remarks are duplicated
// (an empty text gives none). Returns target's new remarks or null.
char* Oliprops_Copy(const Oliprops* source, Oliprops* target);
// The text form inside the position input file; 0 on success, 1 on a null
// argument or a write error. The record is not changed.
int Oliprops_Write(FILE* file, const Oliprops* props);
// Reads the text form of any version up to OLIPROPS_VERSION; fields an older
// version lacks keep their values. 0 on success, 1 on error (the record is then
// left as it was).
int Oliprops_Read(FILE* file, Oliprops* props);
// The remark block of the printout; nothing for a null stream or an empty text.
void Oliprops_Print_Remarks(OliDoc* doc, const char* remarks);
