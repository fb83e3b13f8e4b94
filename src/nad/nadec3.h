#pragma once
// The EN 1993 parameters of a national-annex set: partial factors and member
// parameters of EN 1993-1-1/-1-2, factors of EN 1993-1-8, -1-5, -1-9 and -6.

#include <cstdio>

#include "nad/nadgroup.h"

struct NadEc3Part1Block {
  int version;          // data version as read; the writer writes 5
  double gamma_M0;      // persistent and transient situations, 6.1(1)
  double gamma_M1;
  double gamma_M2;
  double gamma_M0_acc;  // accidental situation
  double gamma_M1_acc;
  double gamma_M2_acc;
  int f_modifies_chi_lt;  // 6.3.2.2(2): 1 = f is applied to chi_LT
  double gamma_M_fi;      // EN 1993-1-2 2.3(1)
  double lambda_lt0;      // 6.3.2.3(1), Eq. (6.57)
  double beta;
  int f_given;  // 6.3.2.3(2): 1 = f given directly
  double f;
  int kc_from_table;  // 1 = kc from Table 6.6
  double kc;
  double e0_elastic[5];  // 5.3.2(3)b): e0/L = 1/n for curves a0, a, b, c, d
  double e0_plastic[5];
};

struct NadEc3Part8Block {
  int version;          // data version as read; the writer writes 5
  double gamma_M3;      // slip resistance, category C (EN 1993-1-8 2.2(2))
  double gamma_M4;      // injection bolts
  double gamma_M5;      // hollow-section joints in lattice girders
  double gamma_M6_ser;  // pins, serviceability
  double gamma_M7;      // preload of high-strength bolts
  double gamma_M3_ser;  // slip resistance, category B, serviceability
  int shear_lag_note;   // EN 1993-1-5 3.1(1): note 2 or 3
  double eta;           // EN 1993-1-5 5.1(2)
  double gamma_Mf[4];   // EN 1993-1-9: damage-tolerant low, safe-life low,
                        // damage-tolerant high, safe-life high consequence
  double gamma_M_ser;   // EN 1993-6 7.5(1)
  double gamma_Mu;      // anchorages
};

struct NadEc3Block {
  int group;  // 0 = recommended values, non-zero = national rules apply
  NadEc3Part1Block part1;
  NadEc3Part8Block part8;
};

// Results of Nad_Ec3_Read besides the set-file flag for a null argument.
inline constexpr int NAD_EC3_READ_OK = 0;
inline constexpr int NAD_EC3_READ_FAILED = 1;   // a value could not be read
inline constexpr int NAD_EC3_READ_STOPPED = 2;  // a sub-block missing before the next entry or section
inline constexpr int NAD_EC3_READ_END = 3;      // a sub-block missing before the end of the file
inline constexpr int NAD_EC3_READ_BAD_FACTOR = 4;  // read, but a partial factor was no number above 0

// Results of Nad_Ec3_1_Read and Nad_Ec3_8_Read.
inline constexpr int NAD_EC3_PART_READ = 0;
inline constexpr int NAD_EC3_PART_UNREADABLE = 1;  // a value could not be read
inline constexpr int NAD_EC3_PART_BAD_FACTOR = 2;  // a partial factor not finite or not above 0: the
                                                   // recommended value stands in for it

// Partial factors outside this range are used as read but reported.
inline constexpr double NAD_EC3_FACTOR_LOW = 1.0;
inline constexpr double NAD_EC3_FACTOR_HIGH = 2.0;

void Nad_Ec3_Defaults(NadEc3Block* block);
void Nad_Ec3_Defaults_Preset1(NadEc3Block* block);
inline constexpr void (&Nad_Ec3_Set_Group)(int* group_field, int group) = Nad_Set_Block_Group;
void Nad_Ec3_Write(FILE* file, const NadEc3Block* block);
// set_file_form non-zero: the section "#EC3" of a set file; 0: the older forms
// of the combined file and old positions, inside one "#NAD" entry.
int Nad_Ec3_Read(FILE* file, NadEc3Block* block, int set_file_form);
int Nad_Ec3_Compare(const NadEc3Block* a, const NadEc3Block* b);
void Nad_Ec3_Copy(NadEc3Block* dst, const NadEc3Block* src);

NadEc3Part1Block* Nad_Ec3_1_Defaults(NadEc3Part1Block* block);
NadEc3Part8Block* Nad_Ec3_8_Defaults(NadEc3Part8Block* block);
void Nad_Ec3_1_Write(FILE* file, const NadEc3Part1Block* block);
void Nad_Ec3_8_Write(FILE* file, const NadEc3Part8Block* block);
int Nad_Ec3_1_Read(FILE* file, NadEc3Part1Block* block);
int Nad_Ec3_8_Read(FILE* file, NadEc3Part8Block* block);
// The partial factors the reads since the last Nad_Ec3_Read found replaced or
// outside NAD_EC3_FACTOR_LOW … HIGH, one line each (code page 850); "" when none.
const char* Nad_Ec3_Factor_Notes(void);
void Nad_Ec3_Forget_Factor_Notes(void);
int Nad_Ec3_1_Compare(const NadEc3Part1Block* a, const NadEc3Part1Block* b);
int Nad_Ec3_8_Compare(const NadEc3Part8Block* a, const NadEc3Part8Block* b);
void Nad_Ec3_1_Copy(NadEc3Part1Block* dst, const NadEc3Part1Block* src);
void Nad_Ec3_8_Copy(NadEc3Part8Block* dst, const NadEc3Part8Block* src);
