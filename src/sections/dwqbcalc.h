#pragma once
// The calculation driver of the thin-walled model: start checks, the line
// model along the centre lines, the run state the stages share and the
// records of the result tree.

#include <cstddef>

#include "sections/dwqbshear.h"

struct DwqbLine;
struct DwqbShearEntry;

// Kinds of result-tree nodes.
inline constexpr int DWQB_NODE_ELEMENT = 1;     // element of a plate line
inline constexpr int DWQB_NODE_CONNECTING = 2;  // element of a connecting line
inline constexpr int DWQB_NODE_GROUP = 3;       // root, line list, part

inline constexpr int DWQB_VALUE_SLOTS = 17;
inline constexpr int DWQB_ELEMENT_SLOTS = 28;

// A node of the result tree; groups and elements share the header.
struct DwqbResultNode {
  int kind;
  int count;        // group: children; element: 1
  int shear_count;  // group: shear entries
  int tag;          // closed cells of a part, or of the section on the root
  union {
    DwqbResultNode** children;  // group
    DwqbLine* line;             // element
  } items;
  DwqbShearEntry* shear;  // group: its first entry; element: its own
  double poly[10];        // outline polygon sums, in the order of the edge integration
  double y_min, y_max, z_min, z_max;
  double t_min, t_max;
  double extra[2];
  double strip[6];   // A, int y, int z, int y^2, int yz, int z^2 of the line strip
  double strip3[4];  // int t y^3, t y^2 z, t y z^2, t z^3 ds
  double value[DWQB_VALUE_SLOTS];
  double torsion;
  double torsion_cells;
  double torsion_fillet;
  double outline_outer;
  double outline_inner;
  double slot[DWQB_ELEMENT_SLOTS];  // element only
};

// Element slots of the outline stages.
inline constexpr int DWQB_SLOT_OMEGA_START = 0;  // sectorial ordinate at the line's start
inline constexpr int DWQB_SLOT_OMEGA_END = 1;
inline constexpr int DWQB_SLOT_OMEGA_REF_Y = 2;  // point to which the ordinates are referred
inline constexpr int DWQB_SLOT_OMEGA_REF_Z = 3;
inline constexpr int DWQB_SLOT_QY = 4;        // 6: first moment, then unit shear flow q_y
inline constexpr int DWQB_SLOT_QZ = 10;       // 6: the same for q_z
inline constexpr int DWQB_SLOT_S_OMEGA = 16;  // 6: sectorial first moment, then warping shear flow
inline constexpr int DWQB_SLOT_QT = 22;       // torsion flow of the cells, per unit torque at the end
inline constexpr int DWQB_SLOT_PSI = 23;      // the same per unit rate of twist (enters omega)
inline constexpr int DWQB_SLOT_INT_DS_T = 24;
inline constexpr int DWQB_SLOT_INT_QY_T = 25;
inline constexpr int DWQB_SLOT_INT_QZ_T = 26;
inline constexpr int DWQB_SLOT_CIRCULATION = 27;  // of the warping shear flow
// A six-slot flow: the values at xi = -1 and +1, then the deviations from
// the straight line between them at -0.6, -0.2, 0.2, 0.6.
inline constexpr int DWQB_FLOW_SLOTS = 6;

// Value slots (elements and groups).
inline constexpr int DWQB_VAL_SECTORIAL = 0;  // 7: int w, w y, w z, w^2, w y^2, w yz, w z^2 dA
inline constexpr int DWQB_VAL_VY_Y = 7;       // int q_y dy
inline constexpr int DWQB_VAL_VZ_Y = 8;       // int q_z dy
inline constexpr int DWQB_VAL_VY_Z = 9;       // int q_y dz
inline constexpr int DWQB_VAL_VZ_Z = 10;      // int q_z dz
inline constexpr int DWQB_VAL_VY_OMEGA = 11;  // resultants of the warping shear flow
inline constexpr int DWQB_VAL_VZ_OMEGA = 12;
inline constexpr int DWQB_VAL_K_YY = 13;  // strip area times int q_y^2 / t ds
inline constexpr int DWQB_VAL_K_YZ = 14;
inline constexpr int DWQB_VAL_K_ZZ = 15;
inline constexpr int DWQB_VAL_SHEAR_ENERGY = 16;  // int S_w^2 / t ds times the torsion constant
// The extremes of omega about the shear centre sit in extra[0] and extra[1].
inline constexpr int DWQB_EXTRA_OMEGA_MIN = 0;
inline constexpr int DWQB_EXTRA_OMEGA_MAX = 1;

// Shear-entry flag bits.
inline constexpr int DWQB_SHEAR_FORWARD = 0x1;
inline constexpr int DWQB_SHEAR_BACKWARD = 0x2;
inline constexpr int DWQB_SHEAR_CELL_START = 0x10000;
inline constexpr int DWQB_SHEAR_CHAIN_FIRST = 0x20000;
inline constexpr int DWQB_SHEAR_CHAIN_LAST = 0x40000;

struct DwqbShearEntry {
  int flags;
  DwqbLine* line;
};

// Section record of an outline-model run, by index (filled by the outline
// section values, sections/dwqbovals.h, which names the entries).
struct DwqbOutlineValues {
  double v[38];
};

// Torsion record of an outline-model run, by index.
struct DwqbTorsionRecord {
  double v[9];
};
inline constexpr int DWQB_TR_Y_M = 0;  // shear centre
inline constexpr int DWQB_TR_Z_M = 1;
inline constexpr int DWQB_TR_OMEGA_MIN = 2;
inline constexpr int DWQB_TR_OMEGA_MAX = 3;
inline constexpr int DWQB_TR_I_OMEGA = 4;    // about the shear centre
inline constexpr int DWQB_TR_I_OMEGA_C = 5;  // referred to the centroid
inline constexpr int DWQB_TR_P_Z = 6;        // sectorial products
inline constexpr int DWQB_TR_P_Y = 7;
inline constexpr int DWQB_TR_BETA_OMEGA = 8;

// Number of the public values a caller may preset (copied at every run start).
inline constexpr int DWQB_PRESET_COUNT = 20;

// State of one run, shared by the stages.
struct DwqbRunState {
  int options;        // copy of g_dwqb_section.options
  int thick_moments;  // plates' own thickness terms
  int outline_mode;
  // Presets by value number; only the presettable numbers are copied.
  double preset[49];
  double area, z_s, y_s;  // line model
  double I_yz, I_z, I_y;  // centre-line moments about the centroid
  double I_w;             // warping constant for the sectorial shear flows
  double* cell_matrix;
  size_t cell_matrix_capacity;  // doubles
  double* cell_twist;           // per cell: circulating flow for a unit rate of twist
  size_t cell_twist_capacity;   // doubles
  void* result_buffer;
  size_t result_capacity;  // bytes
  DwqbShearEntry* shear;
  size_t shear_capacity;  // bytes
  DwqbResultNode* root;
  DwqbResultNode* line_list;
  DwqbOutlineValues outline_values;
  DwqbStripValues strip_values;
  DwqbTorsionRecord torsion;
  // Outline model: a stage could not finish (a work buffer failed); the run
  // ends incomplete.
  int outline_incomplete;
};

DwqbRunState* Dwqb_Run_State(void);

// The value numbers a caller may preset, in ascending order.
extern const int g_dwqb_preset_numbers[DWQB_PRESET_COUNT];

// The calculation of the current model, then the section model build-up is
// told to rebuild. 0, or a model error code (DWQB_ERR_*).
int Dwqb_Calculate(void);
int Dwqb_Calculate_Model(void);

// Clears the model and gives every work buffer, pool and free list back to
// the allocator. The calculator never needs it (its buffers only grow); it
// lets tests start from empty buffers.
void Dwqb_Free_Work_Buffers(void);
