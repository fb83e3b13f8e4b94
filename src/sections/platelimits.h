#pragma once
// Width-to-thickness limits of the plate parts of the section model for the
// cross-section classes 1, 2 and 3: EN 1993-1-1 Table 5.2 (and Table 7.3 of
// the 2025 edition), DIN 18800, and EN 1999-1-1 Table 6.2 for aluminium;
// buckling factors k_sigma of EN 1993-1-5 Tables 4.1 and 4.2. Stresses are
// signed with tension positive, N/mm².

#include "sections/xspoints.h"

// Rule codes (low 16 bits of the options).
inline constexpr int PLATELIM_DIN = 0;
inline constexpr int PLATELIM_EN = 1;
inline constexpr int PLATELIM_ALUMINIUM = 2;  // extended variant only
inline constexpr int PLATELIM_RULE_MASK = 0xFFFF;
inline constexpr int PLATELIM_EDITION_2025 = 0x80000;  // option bit 19

// Flag bits.
inline constexpr int PLATELIM_RAISE_EPS = 0x1;      // EN: raise epsilon for class 3 by the stress ratio
inline constexpr int PLATELIM_ALPHA_ONE = 0x2;      // alpha = 1 also with one edge in tension
inline constexpr int PLATELIM_EPS_FACTOR = 0x4;     // multiply epsilon by eps_factor
inline constexpr int PLATELIM_ALU_CLASS_B = 0x1000;  // aluminium buckling class B instead of A
inline constexpr int PLATELIM_ALU_WELDED = 0x2000;   // aluminium part with welds

struct PlatePartLimitInput {
  int options;  // rule 1 EN, any other DIN; bit 19 the 2025 edition
  int flags;
  int support;  // XSMODEL_PART_*
  double f_y;
  double gamma;  // f_yd = f_y / gamma when gamma > 0
  double sigma_1, sigma_2;
  double eps_factor;
};

struct PlatePartLimitInputExt {
  int options;  // rule 0 DIN, 1 EN, 2 aluminium; others: epsilon from 235, DIN limits
  int flags;
  int support;
  double f_y;   // f_o for aluminium
  double E;     // <= 0: no modulus scaling
  double f_yd;  // <= 0: no raise of epsilon
  double sigma_1, sigma_2;
  double eps_factor;
};

// The defaults of the extended input: EN, flags 0, support 0, f_y 235, E
// 210000, f_yd 235, no stresses, factor 1.
extern const PlatePartLimitInputExt g_plate_limit_template;

struct PlatePartLimits {
  double eps, alpha, psi, k_sigma;
  double limit_1, limit_2, limit_3;
};

struct PlatePartLimitsExt {
  double eps, eps_sigma, alpha, psi, k_sigma;
  double limit_1, limit_2, limit_3;
};

// 0 for a null input (the output, when given, still initialised), else 1.
int Calc_Plate_Part_Limits(const PlatePartLimitInput* input, PlatePartLimits* output);
int Calc_Plate_Part_Limits_Ext(const PlatePartLimitInputExt* input, PlatePartLimitsExt* output);

struct SectionLimitRequest {
  int options;
  int flags;
  double f_y;
  double gamma;
  double eps_factor;
  const XsmodelPoints* table;  // null: g_xsmodel_points
};

struct SectionLimitRequestExt {
  int options;
  int flags;
  double f_y;
  double E;
  double f_yd;
  double eps_factor;
  const XsmodelPoints* table;
};

// ratios: [0..2] outstands, [3..5] internal parts and tubes, [6..8] all parts,
// each for classes 1 to 3. 0 for a null request, else 1.
int Calc_Section_Limit_Ratios(const SectionLimitRequest* request, double ratios[9]);
// ratios[15]: as above, [9] and [10] 0, [11] the largest square of a class-3
// ratio over 1 with the raised epsilon (flag bit 0 only), [12] and [13] the
// epsilon of the parts that govern classes 1 and 2, [14] the raised epsilon of
// the part that governs class 3. 0 for a null request or output, else 1.
int Calc_Section_Limit_Ratios_Ext(const SectionLimitRequestExt* request, double ratios[15]);
