#pragma once
// Basic component 11 of EN 1993-1-8 Table 6.1, bolts in shear: the shear
// resistance of n identical bolts with m shear planes each, bearing type
// (category A) or slip-resistant (category C), and with a simultaneous
// tension per bolt the tension resistance of the n bolts (category D or E).
// Initialise, prepare and calculate as every basic component; text form and
// input printout.

#include <cstdint>
#include <cstdio>

#include "elements/fastener.h"
#include "platform/kvrogrft.h"

// Flags: the thread of the bolt lies in the shear plane; any other bit is
// refused by the preparation.
inline constexpr int GK11_THREAD = 4;

// Structure version written by Gk11_Save.
inline constexpr int GK11_TEXT_VERSION = 9;

struct Gk11Record {
  int32_t standard_factors;  // 1: γ_M2 and γ_M3 of the national annex ("genormt")
  double gamma_M2;
  double gamma_M3;
  int32_t flags;             // GK11_THREAD
  FastenerRecord fastener;
  int32_t shear_planes;      // m, shear planes (friction surfaces) per bolt
  double filler_thickness;   // t_p; counts above 0.001
  int32_t bolts;             // n
  int32_t slip_class;        // row of SlipCoefficientTable
  int32_t with_tension;      // a tension force per bolt acts
  double l_j;                // first to last bolt in the force direction (2025 rules)
  double f_t_ed;             // tension per bolt, N
  double sum_f_v_rd;         // result: shear (or slip) resistance of the n bolts, N
  double sum_f_t_rd;         // result: tension resistance of the n bolts, N
  int32_t shear_category;    // A or C, set by the preparation
  int32_t tension_category;  // D or E, set by the preparation
};

void Gk11_Init_Record(Gk11Record* r);
// 1 on an input error (the fastener validation writes its own lines); the
// detail level has no effect here.
int Gk11_Prepare_Input(Gk11Record* r, OliDoc* report, int detail, int message_flag);
// 0 when both totals are valid, else 1.
int Gk11_Calc_Resistance(Gk11Record* r, OliDoc* report, int detail);
void Gk11_Clear_Results(Gk11Record* r);
// γ_M2 and γ_M3 of the EN 1993 annex set when the record follows the annex.
void Gk11_Take_Partial_Factors(Gk11Record* r);
// The initial record with the default bolt and the annex's factors.
void Gk11_Defaults(Gk11Record* r);
// The destination initialised, then every input field; the totals stay 0.
void Gk11_Copy(const Gk11Record* source, Gk11Record* destination);
// Text form (version 9): 0 on success, 1 on an error. Load does not
// initialise the record; fields of groups an older file lacks keep their
// values, and a failed load leaves the record as it was.
int Gk11_Save(FILE* file, const Gk11Record* r);
int Gk11_Load(FILE* file, Gk11Record* r);
void Gk11_Print(const Gk11Record* r, OliDoc* report, int detail);
