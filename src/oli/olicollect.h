#pragma once
// Collections of the printout: result tables, footnotes, text lists in a box,
// the symbol and literature lists, picture blocks, cell drawings and the
// factor table of load combinations. They write at the positions, margins and
// tab lines of oli/uoliwrt.h.
// A null stream makes every writer return without effect.

#include "platform/olidocfwd.h"

// ---------------------------------------------------------------------------
// Result tables.

// Special values of number columns, printed as texts.
inline constexpr double OLI_VALUE_INFINITE = 1e100;       // the infinity sign
inline constexpr double OLI_VALUE_NOT_DETERMINED = 2e100; // "n.e."
inline constexpr double OLI_VALUE_AUTO = 3e100;           // "auto"
inline constexpr double OLI_VALUE_BLANK = -2e100;         // blanks
inline constexpr double OLI_VALUE_DASHES = -3e100;        // "---"

// One cell of a reinforcement column ("GEW").
struct OliRebarCell {
  int count;           // 0 empty cell, negative "---"
  int bundle;          // bars per bundle
  int diameter_index;  // 0..11: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
};

// One column of a result table. values per row: doubles for number columns,
// texts (const char*) for "TXT", characters for "CHAR", OliRebarCell for
// "GEW". With value_stride > 0 the values lie that many bytes apart (inside a
// larger record array; for "TXT" the text itself lies there).
struct OliTableColumn {
  char name[100];   // first heading; "=" joins the column to the one before
  char unit[75];    // second heading line
  char kind[45];    // "TXT", "CHAR", "GEW", "ZZ" or the unit of a number column
  int width;
  int decimals;
  const void* values;
  int value_stride;
  double factor;
  int first_marking;   // 1 max, -1 min, 2 largest |v|, -2 smallest |v|, 3 both
  int second_marking;
  int option;          // "ZZ": the number of the first row
  int total;           // non-zero: a totals row shows the column's sum
  int notes;           // non-zero: cells may carry footnote marks
  int visible;         // 0 hides the column from the column positions
};

struct OliTableOptions {
  int flags;
  int* row_filter;       // per row, 0 hides the row
  int* separator_rows;   // per row or null: a full line after the row
  int* half_separator_rows;
  int reference_column;  // -1 none
  int extra_count;
  const char* const* extra_lines;
};

// (Re)allocates count columns with their defaults (a counted block the caller
// frees with Free_Block); returns the array.
OliTableColumn* OliTableColumn_Alloc(int count, OliTableColumn** columns);
int OliTableColumn_Is_Numeric(const OliTableColumn* column);

// Flags of OliTabelle (and OliTableOptions::flags).
inline constexpr int OLI_TABLE_COMPACT_HEAD = 0x1;       // column line " n 0 ...", one unit line
inline constexpr int OLI_TABLE_NO_MOVES = 0x4;           // no vertical moves before and after
inline constexpr int OLI_TABLE_COLUMN_OPTIONS = 0x8;     // " 0 0 0 0 0 0 0 2" on the column line
inline constexpr int OLI_TABLE_THIN_ROWS = 0x10;         // rows at extremes, sign changes, jumps
inline constexpr int OLI_TABLE_FIT_NUMBERS = 0x20;       // number columns as wide as their widest value
inline constexpr int OLI_TABLE_BREAKABLE = 0x40;         // a long table may break across pages
inline constexpr int OLI_TABLE_GIVEN_WIDTHS = 0x80;      // units and headings do not widen a column
inline constexpr int OLI_TABLE_EXTREMES_ONLY = 0x100;    // rows of the extremes only
inline constexpr int OLI_TABLE_NORMAL_FLAGS = 0x400;     // document flags back to normal around it

// Prints a result table. 0 on success; -1 for a null stream, a switched-off
// table module, no rows or columns, or more columns than were allocated (then
// nothing is written and a message says so).
int OliTabelle(OliDoc* stream, int n, int m, const OliTableColumn* columns, const int* row_filter,
               const int* separator_rows, int selector, int flags, const int* header_counts,
               const char* const* header_texts, int extra_count, const char* const* extra_lines);
void OliTable_Options_Init(OliTableOptions* options, int rows);
void OliTable_Options_Free(OliTableOptions* options);
int OliTable_Print_With_Options(OliDoc* stream, int n, int m, const OliTableColumn* columns, int selector,
                                const OliTableOptions* options);
void Oli_Set_Table_Switch(int on);
void Oli_Set_Row_Limit(int rows);

// Index of the extreme among the rows whose filter entry is set (null: all),
// skipping special values: kind 0 max, 1 min, 2 largest |v|, 3 smallest |v|.
int Oli_Extreme_Index(int kind, int count, const double* values, const int* row_filter);
// One cell of the column for the row into out (size bytes); value, when not
// null, replaces the row's value. Returns the cell's length in bytes.
int Oli_Format_Cell(const OliTableColumn* column, int row, int width, const double* value, int underline, int bold,
                    char* out, int size, const char* note_key);
// Printed length, 0.2 less per character in a sub- or superscript.
int Oli_Printed_Length(const char* text);

// Transposed table: every record is a column description whose m values form
// one row (name, unit, values).
int OliTable_Transposed(OliDoc* stream, int n, int m, const OliTableColumn* records);

// Footnotes of table cells.
int Oli_Note_Register(const char* key, const char* mark, const char* text);
int Oli_Note_Count(void);
void Oli_Notes_Clear(void);

// ---------------------------------------------------------------------------
// Pictures and cell drawings.

void Oli_Set_Picture_Folder(const char* folder);
int Oli_Picture_Block(OliDoc* stream, double width, double height, const char* name);
int Oli_Picture_Block_Framed(OliDoc* stream, double width, double height, const char* name);
int Oli_Cell_Line(OliDoc* stream, double x1, double y1, double a, double b);
int Oli_Cell_Vertical(OliDoc* stream, double f);
int Oli_Cell_Double_Line(OliDoc* stream, double f);
int Oli_Cell_Bar(OliDoc* stream, int flag, int pattern, double x1, double y1, double a, double b);
int Oli_Cell_Bar_Full(OliDoc* stream, int flag, int pattern);

// ---------------------------------------------------------------------------
// Text lists 0..10: up to 100 lines of up to 299 characters each.

inline constexpr int OLI_LIST_COUNT = 11;
inline constexpr int OLI_LIST_LINES = 100;

void Oli_List_Open(int list);
// Two or three columns: the distance of the columns in cm and the extra width
// (in characters) that the second or third column adds to the widest line.
void Oli_List_Open_2(int list, double distance, double extra_width);
void Oli_List_Open_3(int list, double distance, double extra_width);
int Oli_List_Is_Open(int list);
// Appends a line; the number of lines held.
int Oli_List_Add(int list, const char* format, ...) __attribute__((format(printf, 2, 3)));
const char* Oli_List_Line(int list, int index);
// Styles: 1 bullets, 2 numbered, 3 ">>> ... !", 4 title lines, else plain.
int Oli_List_Print(int list, int style, OliDoc* stream);
int Oli_List_Print_Box(OliDoc* stream, int list, double width_cm);
int Oli_List_Print_Box_Small(OliDoc* stream, int list, double width_cm);
int Oli_List_Line_Count(int list);
void Oli_List_Drop_Lines(int list, int n);

// ---------------------------------------------------------------------------
// Symbol and literature lists.

void Oli_Symbols_Clear(void);
int Oli_Symbol_Add(const char* symbol, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Symbol_Add_Number(const char* symbol_format, int number, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The note format receives the literature number ("nach [%d]").
int Oli_Symbol_Add_Cited(const char* symbol, const char* note_format, const char* literature);
int Oli_Symbol_Add_Number_Cited(const char* symbol_format, int number, const char* note_format,
                                const char* literature);
int Oli_Symbols_Count(void);
void Oli_Symbols_Mark(void);
void Oli_Symbols_Back_To_Mark(void);
void Oli_Symbols_Drop(int n);
void Oli_Set_Symbols_Switch(int on);
int Oli_Print_Symbols(OliDoc* stream);
int Oli_Print_Symbols_Table(OliDoc* stream);

void Oli_Literature_Clear(void);
// The number of the text in the literature list (added when new).
int Oli_Cite(const char* text);
void Oli_Set_Literature_Switch(int on);
int Oli_Print_Literature(OliDoc* stream);

// ---------------------------------------------------------------------------
// Factor table of load combinations.

struct OliFactorTable {
  int load_cases;           // n
  int combinations;         // k
  const char* names;        // load-case names, 10 characters each
  double** factors_a;       // [k][n], 1.0 by default
  double** factors_b;       // [k][n]
  int* numbers;             // [n] running numbers of the load cases, 1..n
  char** texts;             // [k] the factorisation texts built when printed
  const char* const* combination_names;  // [k] or null
  const char* const* situations;         // [k] or null
  int skip_names;           // leaves the column "Bezeichnung" out
  int skip_situations;      // leaves the column "Bemessungssit." out
  int counter;              // non-zero selects the flags 9, else 1
};

void Oli_Factors_Init(int load_cases, int combinations, OliFactorTable* table);
void Oli_Factors_Free(OliFactorTable* table);
// The i-th load-case name of the table set up last; "???" beyond the count.
const char* Oli_Load_Case_Name(int i);
int Oli_Print_Factor_Table(OliDoc* stream, OliFactorTable* table);

// ---------------------------------------------------------------------------
// Forgets the switches, footnotes, lists, symbols, literature, picture folder
// and factor table, as at the start of a run.
void Oli_Collect_Reset_Module_State(void);
