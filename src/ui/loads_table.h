#pragma once
// The load-combination tables of the internal-forces register: one table per
// representation of the load set, rows in kN and kNm, the set's entries in N
// and Nmm. A table lives across redraws while its configuration holds; the
// store step writes it back into the set.

#include <cstdio>

#include "joint/last_anschluss.h"

// The six values that decide the columns of a row.
struct LoadTableConfig {
  int sides;            // 0 right only, 1 left only, 2 both
  int corner_variant;   // 0 no frame corner, 1 vertical, 2 horizontal, 3 diagonal
  int splice_kind;      // 0 none, 1 beam splice, 3 beam splice of application 165
  int tee_equilibrium;  // 1: a T-joint whose column forces follow from equilibrium
  int tee_variant;      // T-joint variant without the equilibrium option, else 0
  int reserved;         // always 0
};

bool operator==(const LoadTableConfig& a, const LoadTableConfig& b);

inline constexpr int LOAD_ROW_NAME_SIZE = 48;
inline constexpr int LOAD_ROW_NAME_CHARS = 40;
inline constexpr int LOAD_TABLE_MAX_ROWS = LOAD_SET_MAX_COUNT;
// Largest magnitude of a value in kN or kNm: the N and Nmm it stores stay
// within what the position file reads back.
inline constexpr double LOAD_TABLE_MAX_VALUE = 1e9;

// One row: triples N, M, V of the right beam (0-2), the left beam or
// cantilever (3-5), the column below (6-8) and above (9-11; in the
// connection-load table held V, N, M).
struct LoadTableRow {
  char name[LOAD_ROW_NAME_SIZE];
  double v[LOAD_VALUE_COUNT];
  LoadTableConfig config;
};

// Slots of g_load_tables.
enum LoadTableKind {
  LOADS_TABLE_CONNECTION = 0,    // representation 0
  LOADS_TABLE_CONNECTION_4 = 1,  // representation 4
  LOADS_TABLE_NODE = 2,
  LOADS_TABLE_PLANE = 3,
  LOADS_TABLE_ACTIVE = 4
};
extern int (&g_load_tables)[5];

struct LoadTableState {
  LoadTableConfig current;
  int view, x, first_row_y;
  LoadTableConfig per_kind[3];  // connection, node, plane
};
extern LoadTableState& g_load_table_config;
extern int& g_load_upper_cut;

// The buttons of the forces register: set by a click, cleared when served.
struct ForcesPageRequests {
  int clear;
  int text_import;
  int component_import;
};
extern ForcesPageRequests& g_forces_page_requests;

// Services the shell registers (ui cannot call it): the position's import log
// (delete != 0 removes it and returns null; else opened for reading or
// appending), the tooltip of the component-import button, and the import from
// a component (null until it is installed). Unregistered, no file is touched.
using LoadsExpOpenFn = FILE* (*)(int delete_file, int read);
using LoadsInfoTextFn = const char* (*)(void);
using LoadsComponentImportFn = void (*)(void);
void Loads_Register_Exp_File(LoadsExpOpenFn open_file, LoadsInfoTextFn info_text);
void Loads_Register_Component_Import(LoadsComponentImportFn import);
LoadsComponentImportFn Loads_Component_Import(void);
// 1 while the log exists (a registered opener finds it).
int Loads_Exp_Log_Exists(void);
const char* Loads_Import_Info_Text(void);

// Where a row shows a value: the row value (-1 the name), its line (0, 1)
// and its field position relative to the row's x0 and y0.
struct LoadFieldSlot {
  int value;
  int line;
  int dx, dy;
};
// The fields of a row in the order shown; returns their number (at most 14).
int Loads_Row_Layout(const LoadTableConfig& c, int connection_table, LoadFieldSlot out[14]);
// The number values of a row (the values per combination of the text import).
int Loads_Row_Value_Count(const LoadTableConfig& c);

// Geometry of a table at (x, y).
struct LoadTableGeometry {
  int width;
  int row_height;
  int first_row_y;
};
LoadTableGeometry Loads_Table_Geometry(const LoadTableConfig& c, int y);

// Header bitmap, system picture and its rectangle offsets (x0, y0, x1, y1)
// of a table kind; representation 4 for the connection table's own pictures.
struct LoadTablePictures {
  char header[48];
  char picture[48];
  int rect[4];
};
LoadTablePictures Loads_Table_Pictures(int kind, const LoadTableConfig& c);

// Conversions between a row (kN, kNm) and an entry (N, Nmm).
void Loads_Entry_To_Row(const LoadCaseEntry* e, const LoadTableConfig& c, int connection_table, LoadTableRow* row);
void Loads_Row_To_Entry(const LoadTableRow* row, int connection_table, LoadCaseEntry* e);
// A row with a blank name, zero values and the configuration.
void Loads_Blank_Row(const LoadTableConfig& c, LoadTableRow* row);
// The name cut to 40 characters and blank-padded to them.
void Loads_Set_Row_Name(LoadTableRow* row, const char* name);

// Rows of a table into a fresh array of max(1, rows) entries.
void Loads_Rows_To_Connection_Entries(int table, int* count, LoadCaseEntry** array);
void Loads_Rows_To_Node_Entries(int table, int* count, LoadCaseEntry** array);
void Loads_Rows_To_Plane_Entries(int table, int* count, LoadCaseEntry** array);

// Row draw callbacks of the table editor.
int Loads_Draw_Connection_Row(int one, int view, int x0, int y0, void* row);
int Loads_Draw_Node_Row(int one, int view, int x0, int y0, void* row);
int Loads_Draw_Plane_Row(int one, int view, int x0, int y0, void* row);

// Draw the header and the system picture and keep or (re)create the table of
// the kind for the configuration; *y is read, not advanced.
void Loads_Build_Connection_Table(LoadCaseSet* set, const LoadTableConfig& c, int representation4, int view,
                                  int x, int* y);
void Loads_Build_Node_Table(LoadCaseSet* set, const LoadTableConfig& c, int view, int x, int* y);
void Loads_Build_Plane_Table(LoadCaseSet* set, const LoadTableConfig& c, int view, int x, int* y);
// Add the table's rows and make it active; its index or -1.
int Loads_Show_Connection_Table(int representation4);
int Loads_Show_Node_Table(void);
int Loads_Show_Plane_Table(void);
// A connection-load table filled from entries, and an empty one in place of
// an open one (same configuration and geometry).
int Loads_Create_Connection_Table(const LoadCaseEntry* entries, int count, const LoadTableConfig& c, int view,
                                  int x, int y);
void Loads_Clear_Connection_Table(int representation4);

int Loads_Set_Upper_Cut_Flag(int flag);
// The dispatch step for the active table: 0 none active, -1 after a served
// request or a changed value, else the table's result.
int Loads_Table_Event(void);
// The active table into the set (count at least 1), closed; the other
// arrays rebuilt from it.
void Loads_Store_Table(LoadCaseSet* set);
// Closes every table without storing (a fresh position).
void Loads_Close_Tables(void);
// Back to the start: the tables closed, the cut, the button requests and the
// shown values forgotten; the registered services stay.
void Loads_Table_Reset(void);
// The active table and its kind (LOADS_TABLE_*), -1 when none.
int Loads_Active_Table(void);
int Loads_Active_Kind(void);

// The text import: appends the combinations of a file to the active table,
// only when every line of its section is right.
void Loads_Import_Text_File(void);
// The import's check of a text file's first "#S" section for n values a
// row: the rows it passes and the lines it refuses (the import reads only
// a file without refused lines, and no more rows than passed).
struct LoadsTextCheck {
  int records;
  int bad;
};
LoadsTextCheck Loads_Check_Text_Import(FILE* f, int n);
struct LoadsInfoFormat {
  int shown;
  int values;
  int maximum;
};
// Body of the import's confirmation dialog (user: a LoadsInfoFormat).
void Loads_Info_Text_Format(int view, int x, int* y, void* user);

// The import from a component of the frame programs: what the configuration
// asks of the selection tool and where each cut goes in a row.
struct LoadsCutPlan {
  int multi;   // 0: one cut through the single-set import
  int cuts;
  int values;  // values per combination, as the confirmation tells
  const char* labels[4];
  int flags[4];  // 1 the cut's own axis direction stays, 0 reversed
};
LoadsCutPlan Loads_Component_Cut_Plan(const LoadTableConfig& c, int upper_cut);
// The triple (0..3) of the row that takes cut j, -1 when it is not taken.
int Loads_Component_Cut_Triple(const LoadTableConfig& c, int cut);
// Runs the import into the active node-load table or the connection-load
// table of representation 4; any other table is left alone.
void Loads_Import_From_Component(void);
// The clock of the import's log (null: the system's); for a fixed time in tests.
using LoadsClockFn = long long (*)(void);
void Loads_Set_Import_Clock(LoadsClockFn clock);
struct LoadsCutsInfo {
  int cuts;
  int values;
  int maximum;
  LoadTableConfig config;  // decides the lines that describe the cuts
  int upper_cut;
};
struct LoadsGeometryInfo {
  int not_twisted;
  int parallel;
  int in_plane;
};
void Loads_Info_Component_Cuts(int view, int x, int* y, void* user);
void Loads_Info_Geometry_Warning(int view, int x, int* y, void* user);
void Loads_Info_3D_Import(int view, int x, int* y, void* user);
