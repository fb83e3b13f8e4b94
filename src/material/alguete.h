#pragma once
// Aluminium grade table: 97 built-in rows (one per alloy, temper and thickness
// range) and a list of user rows. A grade id of 0..96 (low 16 bits) is a
// built-in row, bit 0x8000 marks a user row. N/mm², mm.

#include <cstdint>

inline constexpr int ALGUETE_USER_BIT = 0x8000;
inline constexpr int ALGUETE_ROW_COUNT = 97;
inline constexpr int ALGUETE_DEFAULT_ID = 97;

struct AluminiumGradeRow {
  int32_t id;               // 0..96, or (number & 0x7FFF) | 0x8000 for a user row
  const char* designation;  // "6082 T6/T651 ¾ 6" (¾ is the document font's less-or-equal)
  const char* alloy;        // "6082"
  const char* temper;       // "T6/T651, t ¾ 6 mm"
  double t_min, t_max;      // thickness range of the row
  double E;
  double G;
  double nu;
  double alpha_T;  // 1/K
  double f_o;      // 0.2 % proof strength
  double f_u;
  double A;  // elongation in %
  double f_o_haz, f_u_haz;
  double rho_o_haz, rho_u_haz;
  const char* buckling_class;  // "A" or "B"
  double n_p;                  // exponent of the stress-strain law
};

// The row of an id, or the default row; never null. A user row's pointer
// stays valid until the user rows change.
const AluminiumGradeRow* Alguete_Get_Row(int id);
double Alguete_T_Min(int id);
double Alguete_T_Max(int id);
double Alguete_Fo(int id);
double Alguete_Fu(int id);
// E of the row, G through g when not null.
double Alguete_Moduli(int id, double* g);
const char* Alguete_Name(int id);
const char* Alguete_Alloy(int id);
const char* Alguete_Temper(int id);
int Alguete_Is_Class_B(int id);

// Stores a copy of the row (own copies of its three texts; class "B" when the
// given class is "B" in either case, else "A") as user row number
// id & 0x7FFF, replacing one of that number; returns its id, or 0 for a null
// row or when no memory is left.
int Alguete_Add_User_Row(const AluminiumGradeRow* row);
int Alguete_Remove_User_Row(int id);  // 1 when a row was removed
void Alguete_Clear_User_Rows(void);
int Alguete_User_Row_Count(void);
// The user row at a position, the default row out of range.
const AluminiumGradeRow* Alguete_User_Row_At(int position);
const AluminiumGradeRow* Alguete_Default_Row(void);
