#pragma once
// Thin-walled cross-section calculator: one process-wide model of nodes and
// plate lines. This header holds the records of the model and the operations
// that build it; with it come the exchange block (material/dwqbblock.h), through
// which callers fill the model arrays, set options and read the section values,
// the calculation (dwqbcalc.h) and the line geometry (dwqbgeom.h).
//
// A caller's cycle: Dwqb_Reset, Dwqb_Add_Node for every node, Dwqb_Add_Line
// for every line, options and presets in g_dwqb_section, Dwqb_Calculate, then
// g_dwqb_values. Lengths are in the caller's unit (cm in this program).

#include "material/dwqbblock.h"
#include "sections/dwqbcalc.h"
#include "sections/dwqbgeom.h"
#include "sections/dwqbseg.h"
#include "sections/dwqbvals.h"

// Model error codes; Dwqb_Calculate returns them. 1 to 6 are sticky until the
// model is cleared; 7 from a work buffer is not.
inline constexpr int DWQB_OK = 0;
inline constexpr int DWQB_ERR_EMPTY = 1;          // no node or no line
inline constexpr int DWQB_ERR_ZERO_LENGTH = 2;    // both ends of a line coincide
inline constexpr int DWQB_ERR_THICKNESS = 3;      // mean thickness not above 0 (or not a number)
inline constexpr int DWQB_ERR_NOT_CONNECTED = 4;  // a node not reached from the first node
inline constexpr int DWQB_ERR_DEGENERATE = 5;     // a principal second moment below 0.0001
inline constexpr int DWQB_ERR_NO_NODE = 6;        // a line names a node id that does not exist
inline constexpr int DWQB_ERR_INCOMPLETE = 7;     // out of memory, or a stage not available

// Stations of the integration block of a line (x = 0, 0.1, ..., 1).
inline constexpr int DWQB_STATIONS = 11;

struct DwqbResultNode;

// One node of the model.
struct DwqbNode {
  int id;          // the caller's node number
  int line_count;  // line ends attached
  int mark;        // work word of the stages; after an export the node's index
  double y, z;
  double y_c, z_c;  // relative to the centroid (principal while the values stage runs)
  double q_sum;     // work sum of the first-moment walk
  double omega;     // sectorial coordinate; a work sum before the warping stage
  double s_sum;     // work sum of the sectorial walk
  DwqbNode* prev;
  DwqbNode* next;
  int work;
  double work_d[4];  // per-node sums of the outline stages
};

// Shear flows and first moments of a line at its eleven stations, in the
// line's own direction.
struct DwqbLineIntegration {
  double first_z[DWQB_STATIONS];  // int z_bar dA of the part walked so far
  double first_y[DWQB_STATIONS];  // int y_bar dA
  double first_w[DWQB_STATIONS];  // int omega dA
  double flow_vz[DWQB_STATIONS];  // shear flow of a unit V_z
  double flow_vy[DWQB_STATIONS];  // shear flow of a unit V_y
  double flow_w[DWQB_STATIONS];   // sectorial shear flow
};

// Line kinds.
inline constexpr int DWQB_LINE_PLATE = 0;
inline constexpr int DWQB_LINE_CONNECTING = 1;

// One plate line of the model.
struct DwqbLine {
  int id;
  DwqbNode* start;  // null when the node id was not found
  DwqbNode* end;
  int kind;  // DWQB_LINE_PLATE or DWQB_LINE_CONNECTING
  double t_start, t_end;
  double end_angle_1, end_angle_2;  // end cuts at the start and the end node (rad)
  double corner_1, corner_2, corner_3, corner_4;  // start/left, start/right, end/left, end/right
  int mark;  // traversal mark; after the plate-part stage the part number
  // Plate-part words.
  int part_orient_start;  // 1: the part's first line runs against the part
  int part_orient_end;    // 1: the part's last line runs with the part
  int part_first;         // list index of the part's first line
  int part_last;          // list index of the part's last line
  int part_support;       // end-support code, negated on all but the first line
  double t_mean;
  double part_t, part_c;  // effective thickness and width of the plate part
  double length;          // chord
  double area;            // t_mean * length
  double omega_start, omega_end;  // about the shear centre, zero mean
  double omega_cell;              // cell correction sum of the warping walk
  DwqbLineIntegration integration;
  DwqbLine* prev;
  DwqbLine* next;
  int left_flags, right_flags;  // winged-edge side flags
  DwqbLine* next_at_start;
  DwqbLine* prev_at_start;
  DwqbLine* prev_at_end;
  DwqbLine* next_at_end;
  DwqbLine* left_outline;
  DwqbLine* right_outline;
  DwqbLine* part_root;
  DwqbLineGeometry geometry;
  DwqbOutlineSegment segments[DWQB_SEGMENT_COUNT];
  DwqbResultNode* element;
  double reduce_start, reduce_end;  // share of the part's width taken off at its ends
};

// The nine doubles Dwqb_Add_Line takes; null stands for nine zeros.
struct DwqbLineParams {
  double t_start, t_end;
  double rise;  // arc height at mid chord, signed; 0 = straight
  double end_angle_1, end_angle_2;
  double corner_1, corner_2, corner_3, corner_4;
};

// Key of the section held by the model: the fixed part (fields of the section
// model build-up) compared bytewise, then the data. The padding is explicit so
// that no byte of the fixed part is undefined.
struct DwqbModelKeyFixed {
  int model_type;  // 99999: none
  int profile_number;
  int placed;
  float values[36];
  int reserved_a;  // 0
  double place_y, place_z, place_angle;
  char name[36];
  char sign;
  char reserved_b[3];  // 0
};

struct DwqbModelKey {
  DwqbModelKeyFixed fixed;
  int length;    // bytes of data
  int capacity;  // bytes allocated for the data
  unsigned char* data;
};

// The public section values under their own name (the block's field).
extern double (&g_dwqb_values)[49];

// Number of the public section values.
inline constexpr int DWQB_VALUE_COUNT = 49;

// Entries of g_dwqb_values (and of the presets a caller may give) that the
// section model and the profile presets name.
enum DwqbValue {
  DWQB_V_A = 0,
  DWQB_V_Y_S = 1,
  DWQB_V_Z_S = 2,
  DWQB_V_I_T = 8,
  DWQB_V_ALPHA = 13,  // principal axes' angle [rad]
  DWQB_V_I_ETA = 14,
  DWQB_V_I_ZETA = 15,
  DWQB_V_W_ETA_UPPER = 16,  // moduli of the principal axes, positive and negative side
  DWQB_V_W_ETA_LOWER = 17,
  DWQB_V_W_ZETA_UPPER = 18,
  DWQB_V_W_ZETA_LOWER = 19,
  DWQB_V_Y_M = 22,  // shear centre
  DWQB_V_Z_M = 23,
  DWQB_V_BETA_OMEGA = 25,
  DWQB_V_I_OMEGA_Z = 26,
  DWQB_V_I_OMEGA_Y = 27,
  DWQB_V_I_OMEGA_C = 28,
  DWQB_V_I_OMEGA = 29,
  DWQB_V_W_PL_ETA = 34,  // plastic moduli
  DWQB_V_W_PL_ZETA = 35,
};

// Model operations.
void Dwqb_Reset(void);
void Dwqb_Clear_Model(void);
void Dwqb_Add_Node(int id, double y, double z);
void Dwqb_Add_Line(int id, int kind, int start_id, int end_id, const DwqbLineParams* params);
void Dwqb_Add_Plain_Line(int id, int start_id, int end_id, double t);
DwqbLine* Dwqb_Find_Line(int id);
// 0 when everything fitted, 1 when cut at DWQB_MAX_EXPORT.
int Dwqb_Export_Arrays(void);
struct DwqbSectionValues;
int Dwqb_Get_Section_Values(DwqbSectionValues* out);
int Dwqb_Line_Warping_Ends(int id, double* out_start, double* out_end);

int Dwqb_Key_Compare(const DwqbModelKey* a, const DwqbModelKey* b);
int Dwqb_Key_Copy(DwqbModelKey* target, const DwqbModelKey* source);
void Dwqb_Key_Free(DwqbModelKey* key);

// The module's diagnostics, on standard output.
void Dwqb_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The model lists, for the stages: first node and first line in insertion order.
DwqbNode* Dwqb_First_Node(void);
DwqbLine* Dwqb_First_Line(void);
int Dwqb_Node_Count(void);
int Dwqb_Line_Count(void);
// Sets the sticky model error code (stages use it).
void Dwqb_Set_Error(int code);
// Gives the pooled records back to the allocator (the model must be clear).
void Dwqb_Free_Pools(void);
