#pragma once
// The partial factors gamma_M of the steel design of a position: taken from
// the national-annex set in force or given by the user.

#include <cstdint>
#include <cstdio>

#include "platform/olidocfwd.h"

struct PartialFactorRecord {
  int32_t from_annex;  // 1: the factors follow the national annex; 0: user values
  // The nine factors that Partial_Factors_Get fills, in its order.
  double gamma_M0;      // resistance of cross-sections
  double gamma_M1;      // members, instability
  double gamma_M2;      // bolts, welds, plates in bearing
  double gamma_M3;      // slip resistance, category C
  double gamma_M4;      // bearing of injection bolts
  double gamma_M5;      // joints of hollow sections
  double gamma_M6_ser;  // pins at serviceability
  double gamma_M7;      // preload of high-strength bolts
  double gamma_M3_ser;  // slip resistance at serviceability, category B
  double gamma_M_ser;   // serviceability
  double gamma_M_fi;    // fire
  double gamma_Mu;      // anchorage
  // The material kind whose annex block fills gamma_M0 ... gamma_M3,ser:
  // 0 steel (EN 1993), 2 aluminium (EN 1999), others none.
  int32_t annex_set;
};

inline constexpr int PARTIAL_FACTOR_COUNT = 9;

void Partial_Factors_Init(PartialFactorRecord* rec);
// The nine factors gamma_M0 ... gamma_M3,ser of the annex in force for the
// annex set into out (set 2 fills only the first two; another set zeroes all
// nine). Returns the annex block used (NadEc3Block or NadEc9Block), or null.
// A null out only returns the block.
const void* Partial_Factors_Get(int set, double* out);
// Refreshes a record that follows the annex; 0 and no change for user values.
int Partial_Factors_Fill_From_Annex(PartialFactorRecord* rec);
void Partial_Factors_Copy(const PartialFactorRecord* source, PartialFactorRecord* target);
// The flags and all twelve factors (within 0.01); the annex set is not compared.
int Partial_Factors_Equal(const PartialFactorRecord* a, const PartialFactorRecord* b);
// gamma_M,ser and gamma_M,fi of the EN 1993 block in force (0 without one).
double Partial_Factors_Annex_Gamma_M_Ser(void);
double Partial_Factors_Annex_Gamma_M_Fi(void);

// 0 on success, 1 on failure; a failed read leaves the record as it was.
int Partial_Factors_Write(FILE* file, const PartialFactorRecord* rec);
int Partial_Factors_Read(FILE* file, PartialFactorRecord* rec);

// Selection bits of the printout (the components a check uses); 0 prints
// every factor except gamma_M5.
void Partial_Factors_Print(const PartialFactorRecord* rec, OliDoc* report, int selection);
// The line that names the factors of file that the annex's in used replace,
// each with both values; the count of them (0: no line, text empty).
int Partial_Factors_Replaced_Text(const PartialFactorRecord* file, const PartialFactorRecord* used, char* text,
                                  int size);
void Partial_Factors_Print_Replaced(const PartialFactorRecord* file, const PartialFactorRecord* used, OliDoc* report);
