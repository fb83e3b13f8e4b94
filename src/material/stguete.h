#pragma once
// Steel grade table of the extension library: two built-in tables of 44 rows
// (current EN values and the older values) and a growable list of user rows.
// A grade id's low 16 bits are the row; bit 0x8000 marks a user row; a high
// word of 1 selects the EN table, any other the older table. N/mm², mm.

#include <cstddef>
#include <cstdint>

inline constexpr int STGUETE_USER_BIT = 0x8000;
inline constexpr int STGUETE_EN_TABLE = 0x10000;  // high word 1
inline constexpr int STGUETE_ROW_COUNT = 44;      // built-in rows 0..43
inline constexpr int STGUETE_DEFAULT_ID = 44;

struct SteelGradeRow {
  int32_t id;        // built-in 0..43; user rows (number & 0x7FFF) | 0x8000
  const char* name;  // "?????" for the default rows
  double E;
  double G;
  double nu;
  double alpha_T;      // 1/K
  double fy_low;       // t <= limit
  double fy_high;      // t > limit
  double t_limit;      // thickness between the two yield strengths
  double t_max;        // largest thickness of the grade
  double fu;
  double weld_factor;  // weld correlation of the older rules (0.95 / 0.8 / 0.6)
};

// The row of an id: a user row, a built-in row of the table of the high word,
// or that table's default row. Never null; a user row's pointer stays valid
// until the user rows change.
const SteelGradeRow* Stguete_Get_Row(int id);
double Stguete_Fy_For_Thickness(int id, double t);
// E of the row, G through g when not null.
double Stguete_Moduli(int id, double* g);
const char* Stguete_Name(int id);
// out = f/gamma, f/gamma, f/(sqrt(3) gamma), f/gamma with f the yield strength
// at t; a gamma that is not positive stores zeros. 0 for a null out; else 1
// for a user id or a low word up to 43, 0 otherwise.
int Stguete_Design_Strengths(int id, double t, double gamma, double out[4]);

// Stores a copy of the row (its own copy of the name) as user row number
// id & 0x7FFF, replacing a user row of that number; returns its id
// (number | 0x8000), or 0 for a null row or when no memory is left.
int Stguete_Add_User_Row(const SteelGradeRow* row);
int Stguete_Remove_User_Row(int id);  // 1 when a row was removed
void Stguete_Clear_User_Rows(void);
int Stguete_User_Row_Count(void);
// The user row at a position, the EN default row out of range.
const SteelGradeRow* Stguete_User_Row_At(int position);
// The EN default row for table 1, else the older one.
const SteelGradeRow* Stguete_Default_Row(int table);

// Appends the names of the n ids to the platform string list (black text) and
// returns the position of key among the ids (0 when absent).
int Stguete_Fill_Name_List(int list, const int* ids, int n, int key);
// ids[position], or 5 (the "S235" row) for a position out of range.
int Stguete_Id_At(int position, const int* ids, int n);

// User rows of the grade tables of the extension library (steel and aluminium):
// a growable array with a one-entry cache of the last position found. The
// functions are shared by both tables; Row needs an int32_t id.
template <typename Row>
struct GradeUserRows {
  Row* rows;
  int count;
  int capacity;
  int cache;  // -1 at start
};

// Position of the row with this id (user bit included), or -1.
template <typename Row>
int Grade_User_Rows_Find(GradeUserRows<Row>* list, int32_t id) {
  if (list->cache >= 0 && list->cache < list->count && list->rows[list->cache].id == id) return list->cache;
  for (int i = 0; i < list->count; ++i) {
    if (list->rows[i].id == id) {
      list->cache = i;
      return i;
    }
  }
  return -1;
}

// Stores row in place of the row with its id or appends it (room for ten more
// at a time, grown with grow(block, bytes)). Returns 0 when no room could be
// had; free_texts then releases the row's texts. 1 otherwise.
template <typename Row>
int Grade_User_Rows_Store(GradeUserRows<Row>* list, Row* row, void (*free_texts)(Row*),
                          void* (*grow)(void*, size_t)) {
  int pos = Grade_User_Rows_Find(list, row->id);
  if (pos >= 0) {
    free_texts(&list->rows[pos]);
    list->rows[pos] = *row;
    return 1;
  }
  if (list->count == list->capacity) {
    int capacity = list->capacity + 10;
    void* grown = grow(list->rows, sizeof(Row) * capacity);
    if (grown == nullptr) {
      free_texts(row);
      return 0;
    }
    list->rows = static_cast<Row*>(grown);
    list->capacity = capacity;
  }
  list->rows[list->count] = *row;
  list->cache = list->count++;
  return 1;
}

// 1 when the row with this id was found and removed; later rows move up.
template <typename Row>
int Grade_User_Rows_Remove(GradeUserRows<Row>* list, int32_t id, void (*free_texts)(Row*)) {
  int pos = Grade_User_Rows_Find(list, id);
  if (pos < 0) return 0;
  free_texts(&list->rows[pos]);
  for (int i = pos + 1; i < list->count; ++i) list->rows[i - 1] = list->rows[i];
  --list->count;
  list->cache = -1;
  return 1;
}

template <typename Row>
void Grade_User_Rows_Clear(GradeUserRows<Row>* list, void (*free_texts)(Row*)) {
  for (int i = 0; i < list->count; ++i) free_texts(&list->rows[i]);
  list->count = 0;
  list->cache = -1;
}
