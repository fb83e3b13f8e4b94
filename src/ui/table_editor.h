#pragma once
// The table editor: fixed-size row records shown as bands of a scroll view,
// with buttons to delete, duplicate and append rows, row numbers, and column
// header buttons that sort or fill a column of doubles. The table owns its rows.

#include <cstddef>

inline constexpr int TABLE_SLOTS = 55;

// Adds the row's cells (view nodes bound into the row record); one is 1.
using TableRowFn = int (*)(int one, int view, int x0, int y, void* row);

struct TableRowNode {
  void* row;
  TableRowNode* prev;
  TableRowNode* next;
};

struct TableColumn {
  char format[36];
  int x, y;  // header button centre (content)
  int id;
  int offset;  // of the column's double in the row record
  int sortable;
  int fillable;
  TableColumn* next;
};

struct TableEditor {
  int in_use;
  int view;
  int row_count;
  int row_size;
  int y0, x0, x1;
  int row_height;
  int append_request;
  int max_rows;
  int delete_on, delete_dx, delete_dy;
  int duplicate_on, duplicate_dx, duplicate_dy;
  int append_on, append_dx, append_dy;
  int numbers_on, numbers_dx, numbers_dy;
  TableRowNode* pending_delete;
  TableRowNode* pending_duplicate;
  TableRowFn row_callback;
  TableColumn* first_column;
  TableColumn* last_column;
  TableColumn* clicked_column;
  TableRowNode* row_template;
  TableRowNode* first_row;
  TableRowNode* last_row;
  TableRowNode* cursor;
};

extern TableEditor (&g_table_editors)[TABLE_SLOTS];

enum TableControl { TABLE_DELETE = 1, TABLE_DUPLICATE = 2, TABLE_APPEND = 3, TABLE_NUMBERS = 4 };
// Column flags.
inline constexpr int TABLE_SORTABLE = 1;
inline constexpr int TABLE_FILLABLE = 2;

int Table_Create(int view, int y0, int x0, int x1, int row_height, int row_size, TableRowFn row_callback);
void Table_Enable_Control(int table, int kind, int dx, int dy);
void Table_Set_Max_Rows(int table, int n);
void Table_Set_Row_Template(int table, const void* row);
void Table_Add_Column(int table, int x, int y, int id, int flags, const char* format, int offset);
void Table_Append_Row(int table, const void* row);
void Table_Draw(int table);
// 0 nothing, 1 values changed, 2 rows added or removed (rebuild the page).
int Table_Handle_Event(int table);
void* Table_First_Row(int table);
void* Table_Next_Row(int table);
int Table_Row_Count(int table);
int Table_Row_Index(int table, const void* row);
void Table_Move(int table, int y0, int x0);
void Table_Clear_Rows(int table);
void Table_Free(int table);
void Table_Free_View_Tables(int view);
// Back to the start: every table freed, the column menu, the fill dialog's
// values and place and the click areas' values forgotten.
void Table_Editors_Reset(void);
// The column actions of the menu, on a table and one of its columns.
void Table_Sort_Ascending(int table, TableColumn* column);
void Table_Sort_Descending(int table, TableColumn* column);
// Rows first to last (from 1) get start + k * step; first 0 fills all.
void Table_Fill_Column(int table, const TableColumn* column, int first, int last, double start, double step);
// The row range the fill dialog held when it last closed.
void Table_Fill_Dialog_Rows(double* first, double* last);
