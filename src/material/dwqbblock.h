#pragma once
// Exchange block of the thin-walled cross-section calculator (sections/dwqb.h):
// one process-wide model of nodes and plate lines, through which callers fill
// the model arrays, set options and read the section values. It sits below
// the calculator so that the profile catalogue can set its switches.

// Capacity of the node and line arrays of the exchange block.
inline constexpr int DWQB_MAX_EXPORT = 100;

// Option bits of DwqbSectionBlock::options.
inline constexpr int DWQB_OPT_THICK_MOMENTS = 1;     // plates' own thickness terms in the second moments
inline constexpr int DWQB_OPT_PRESET_VALUES = 2;     // area, centroid, principal values from the presets
inline constexpr int DWQB_OPT_PRESET_TORSION = 4;    // torsion constant from its preset when > 0
inline constexpr int DWQB_OPT_PRESET_WARPING = 8;    // warping constant from its preset when > 0
inline constexpr int DWQB_OPT_PRESET_PLASTIC = 16;   // both plastic moduli from their presets
inline constexpr int DWQB_OPT_PRESET_SHEAR_CENTRE = 32;
inline constexpr int DWQB_OPT_OUTLINE_MODEL = 4096;  // true plate outlines and plastic values

// The exchange block; fields in this order.
struct DwqbSectionBlock {
  char name[28];  // section name; " " after a reset
  int section_type;
  int type_word_a;
  int type_word_b;
  int options;
  int line_count;
  int node_count;
  int node_id[DWQB_MAX_EXPORT];
  int line_id[DWQB_MAX_EXPORT];
  int line_start[DWQB_MAX_EXPORT];  // 0-based node index, -1 without a node
  int line_end[DWQB_MAX_EXPORT];
  float node_y[DWQB_MAX_EXPORT];
  float node_z[DWQB_MAX_EXPORT];
  float line_t[DWQB_MAX_EXPORT];  // mean thickness of each line
  int cell_count;
  // Public section values of the last calculation, and the presets of the
  // option bits 1 to 5.
  double g_dwqb_values[49];
  // Non-zero: acts as option bit 12 (outline model) in every calculation.
  int g_dwqb_plastic_enabled;
  // Non-zero: acts as option bit 0 (thickness terms) in every calculation.
  int g_dwqb_thick_moments;
  int error;  // sticky model error code
};

extern DwqbSectionBlock g_dwqb_section;

// The two run-wide switches under their own names; they are the fields of
// g_dwqb_section, so either spelling sets the same value.
extern int& g_dwqb_plastic_enabled;
extern int& g_dwqb_thick_moments;
