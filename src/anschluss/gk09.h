#pragma once
// Basic component 9, "Blech mit Zug, Druck oder Schub": the design
// resistance of a flat plate in tension (EN 1993-1-1 6.2.3), compression
// (6.2.4, with the effective width of a class-4 plate) and shear. Its record
// is also the plate model of the stiffener, tension-plate, intermediate-plate
// and splice-plate checks, which fill it themselves. mm, N, N/mm².

#include <cstdio>

#include "material/stbmat.h"
#include "platform/olidocfwd.h"

inline constexpr int GK09_TEXT_VERSION = 5;

// Hole edges for the net-section factor k (2025 rules).
inline constexpr int GK09_K_SMOOTH = 0;   // "glatte Löcher"
inline constexpr int GK09_K_ROUGH = 1;    // "raue Löcher"
inline constexpr int GK09_K_FATIGUE = 2;  // "Ermüdung"
inline constexpr int GK09_K_USER = 3;     // "benutzerdefiniert"

// Hole clearance for compression (2025 rules).
inline constexpr int GK09_HOLE_NORMAL = 0;
inline constexpr int GK09_HOLE_OVERSIZED = 1;  // "übergroßes Loch"
inline constexpr int GK09_HOLE_SLOTTED = 2;    // "Langloch"

struct Gk09Record {
  int kind_word;  // 1 partial factors of the standard ("genormt"), 0 user values
  double gamma_m0;
  double gamma_m2;
  double t;  // thickness
  double b;  // gross width; for shear the sheared length
  double l;  // length, only for the sketch (0: 2·b)
  MaterialRecord material;
  int tension;
  int compression;
  int shear;
  double b_net;  // net width after the hole deduction
  int section_class;  // class in compression, 1 to 4
  double b_eff;  // effective width of a class-4 plate
  int net_width_given;
  int category_c;  // slip-resistant at ultimate limit state: net section for yielding
  int k_option;
  double k;
  int hole_kind;
  // Results, N.
  double N_t_Rd;
  double N_c_Rd;
  double V_Rd;
};

void Gk09_Init_Record(Gk09Record* record);
// Checks and normalises the input and fills the material's strengths for
// the thickness; every error is reported in one pass. 0 usable, 1 error.
// detail is not used.
int Gk09_Prepare_Input(Gk09Record* record, OliDoc* report, int detail, int message_flag);
// 0 when every requested resistance is positive, else 1.
int Gk09_Calc_Resistance(Gk09Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk09Record* Gk09_Clear_Results(Gk09Record* record);
void Gk09_Refresh_Partial_Factors(Gk09Record* record);
// An 8 × 280 plate of S235 in tension and shear, 236 mm net and effective
// width, class 1, rough holes.
void Gk09_Set_Defaults(Gk09Record* record);
void Gk09_Copy_Record(const Gk09Record* source, Gk09Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read,
// and prepares a record it read whole (without output).
int Gk09_Save_Record(FILE* file, const Gk09Record* record);
int Gk09_Load_Record(FILE* file, Gk09Record* record);
void Gk09_Print_Input(const Gk09Record* record, OliDoc* report, int flags);
