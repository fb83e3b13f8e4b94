#pragma once
// What the annex sheets share: their colours and fonts, the three-column
// table row, and the guard of partial-factor fields.

namespace nadsheet {

struct Look {
  int band;    // value rows
  int header;  // section bars and heads
  int grey;    // disabled labels, separator lines
  int black;
  int red;
  int white;
  int font;        // 4096
  int font_small;  // subscripts and explanations
  int font_bold;   // titles and column heads
};
const Look& Sheet_Look(void);

// The activity words the fields point to.
extern int& g_on;
extern int& g_off;
inline int* Activity(bool on) { return on ? &g_on : &g_off; }

// A row of the chapter / parameter / explanation table: the bands behind
// the chapter and the explanation column from `above` px over y down to
// y + height (none for height 0; a height of 1 counts as 2), the texts at x
// 10, 67 and 206. Returns y + height.
int Table_Row(int view, int y, int height, int above, const char* chapter, const char* parameter,
              const char* explanation, int font);
// The heads "Kapitel", "Parameter", "Erläuterung" at y and the black line
// 6 px below them.
void Table_Heads(int view, int y);
// A section bar (4, y0)-(382, y0 + 19) with its check box at (26, y0 + 13).
void Section_Bar(int view, int y0, const char* title, int* open);

// A symbol with a smaller subscript 2 px lower: gamma and "M0" and the like.
void Symbol(int view, int x, int y, const char* symbol, const char* subscript);

// Number fields. A guarded field refuses 0, less or a value that is not a
// number and puts back what the last build showed; round2 fields keep two
// decimals at once, as the set file does.
void Guard_Begin(void);
int Factor_Field(int view, int x, int y, double* value, const char* format, bool active, bool round2 = false);
int Value_Field(int view, int x, int y, double* value, const char* format, bool active, bool round2 = false);
// The red note at *y while a refused entry is due; advances *y past it.
void Guard_Note(int view, int x, int* y);
bool Guard_Refused(void);
void Guard_Clear_Refusal(void);

// Back to the start: no guarded field, no refusal due, the activity words
// on and off again.
void Rows_Reset(void);
// The EN 1995 sheet back to the start: no block bound, its pictures' ids
// and the crack-rule box as at the first build.
void Ec5_Sheet_Reset(void);

}  // namespace nadsheet
