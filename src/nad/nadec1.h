#pragma once
// The EN 1991 tables of a national-annex set: up to ten numeric tables whose
// shape comes from the definitions file DATA/NAD/WUSL-Tabs.def and whose
// values come from named value sets (shipped: DATA/NAD/WUSL-Tabs.val, user
// sets: DRAM/WUSL-NADs.def). They are not part of the set file.

#include <cstdio>

inline constexpr int NAD_EC1_TABLE_COUNT = 10;

struct NadEc1Table {
  char* title;
  char* subtitle;
  char* values_label;  // line after the table's "~TAB" entry of the last value set; null when empty
  char* tag;
  int columns;
  int rows;
  int has_values;
  int frame_a[4];
  int frame_b[4];  // the first two relative to those of frame_a
  double* values;  // columns x rows, row by row
};

struct NadEc1Tables {
  int variant;  // 1 or 2, from the set's group after loading
  int data_a;
  int data_b;
  int extra[10];  // the list of the "~TAB99" entry
  NadEc1Table* tables[NAD_EC1_TABLE_COUNT];  // table n at index n - 1; null when not defined
};

// Reads the definitions (replacing the tables the block had); returns the
// number of tables read completely, 0 without DATA or file.
int Nad_Ec1_Load_Definitions(NadEc1Tables* block);
// The defaults: empties every table and reads the value set
// "EC-Standardparameter" of the shipped values.
void Nad_Ec1_Standard_Values(NadEc1Tables* block);
// The value set of that name: from the user values when file_number is
// non-zero, else from the shipped values. Returns the number of value sets of
// exactly that name that were read.
int Nad_Ec1_Load_Values(int file_number, const char* name, NadEc1Tables* block);
// A value set is chosen by its exact name; before the first one is read the
// tables are emptied, so nothing of values read earlier remains.
int Nad_Ec1_Read_Value_File(const char* path, const char* name, NadEc1Tables* block);
// The entries of one value set, from behind its variant up to the next "#NAD"
// line (left unread) or the end of the file.
void Nad_Ec1_Read_Values(FILE* stream, NadEc1Tables* block);
// Group 0: variant 1 and table 8 emptied; else variant 2 and table 9 emptied.
void Nad_Ec1_Apply_Group(NadEc1Tables* block, int group);
// Empties every table (values 0, no label), the "~TAB99" list and the "~DATA"
// numbers (2, 2).
void Nad_Ec1_Clear_Values(NadEc1Tables* block);

// The entries of a value set, from "~DATA" on.
void Nad_Ec1_Write_Values(FILE* stream, const NadEc1Tables* block);
// Writes a whole value set to the user values file, appended to the sets in
// it (append non-zero) or as its only set; the file is replaced as a whole.
// 1 on success.
int Nad_Ec1_Write_User_Set(int append, const char* name, const NadEc1Tables* block);

// 1 when the blocks differ.
int Nad_Ec1_Compare(const NadEc1Tables* a, const NadEc1Tables* b);
void Nad_Ec1_Copy(NadEc1Tables* dst, const NadEc1Tables* src);
// Frees every table with its texts and values.
void Nad_Ec1_Release(NadEc1Tables* block);
