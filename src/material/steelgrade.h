#pragma once
// The 48 built-in steel grades of EN 1993: names, characteristic strengths by
// thickness range under either edition, weld correlation factor, the class
// predicates of the design checks, printable names, and the link to the rows
// of the extension library's steel table. Strengths in N/mm², thicknesses in mm.

// Grade indices 0..47 are built-in grades; 48 stands for user-given values.
inline constexpr int STEEL_GRADE_COUNT = 48;
inline constexpr int STEEL_GRADE_USER = 48;
// The 2010 rules accept only the grades below this index (hot-rolled and
// hollow-section steels); the 2025 rules accept all 48.
inline constexpr int STEEL_GRADE_COUNT_2010 = 26;

// 15 characters, blank-padded, terminated.
extern const char g_steel_grade_names[STEEL_GRADE_COUNT][16];

// Names of the older extension-table rows that the steel-grade input block of
// kind 1 lists: three groups of four slots, the fourth of each group "---".
// Slot i is list position i (0..10; slot 11 closes the last group).
struct GradeNameCache {
  int filled;
  char names[12][16];
};
extern GradeNameCache g_grade_name_cache;

// f_y and f_u of a built-in grade for a part of thickness t. An index outside
// 0..47 returns def unchanged. Up to 40 mm means t < 40.001.
double Steel_Grade_Fy(int index, double def, double t);
double Steel_Grade_Fu(int index, double def, double t);

// Weld correlation factor beta_w of a built-in grade under the edition in
// force, with the national values of the S420 and S460 classes when the
// active annex set has a non-zero group. Never 0 for a built-in grade; an
// index outside 0..47 returns def.
double Steel_Grade_Beta_W(int index, double def);

// 1 when the edition in force accepts the built-in grade (0..25 under the
// 2010 rules, 0..47 under the 2025 rules).
int Steel_Grade_Is_Available(int index);

int Steel_Grade_Is_S235_Class(int index);
int Steel_Grade_Is_S275_Class(int index);
int Steel_Grade_Is_S355_Class(int index);
int Steel_Grade_Is_S420_Class(int index);
int Steel_Grade_Is_S460_Class(int index);
int Steel_Grade_Is_Weathering(int index);
int Steel_Grade_Is_S500_Class(int index);
int Steel_Grade_Is_S550_Class(int index);
int Steel_Grade_Is_S600_Class(int index);
int Steel_Grade_Is_S690_Class(int index);

// The high-strength rules of the checks key on f_y, not on the grade.
int Is_High_Strength_Steel(double f_y);

// Printable grade name without trailing blanks; empty for user values or an
// index outside 0..47. One of ten rotating buffers: valid for ten more calls.
const char* Steel_Grade_Name(int user_flag, int index);

// Row id of the extension library's steel tables that stands for a built-in
// grade, or -1; and the inverse for the rows 5..34 (-1 for other rows).
int Steel_Grade_Table_Row(int index);
int Steel_Grade_From_Table_Row(int row);

// Fills g_grade_name_cache on the first call; later calls do nothing.
void Grade_Name_Cache_Fill(void);

// Fracture elongation of a user-defined anchor steel, in the unit in which the
// anchor checks carry 25 for B500A: 120 with flag set, else 150.
double Anchor_Steel_Elongation(int user_flag, int grade, int flag);
