#pragma once
// What the connection page's sections share: the page's build state, the
// column geometry and the row adders with the page's colours and activity.

#include "core/screen_style.h"
#include "joint/jointdata.h"
#include "ui/sheet_mirror.h"
#include "ui/view.h"
#include "ui/ui_dialogs.h"

namespace connpage {

struct Page {
  ConnectionModel* m;
  int side;
  ConnectionSide* s;
  SheetMirrorSide* v;
  int view;
  int x;
  int y;
  int step;
  int small;
  int right;
  int editable;
  int no_flange_angles;
  int mode;
  int further;
  int separate;
  int X, R;          // the column being filled
  int y_first;       // the page's first row
  int second_column; // 1 once the sections continue in the second column
  int first_column_end;
  int sx, fx, ux;    // symbol, field and unit offsets from X
  int corner2;       // frame corner in variant 2
  int* title_flag;
};

// Type tests.
inline bool Corner(const Page& p) { return p.m->connection_type == JOINT_FRAME_CORNER; }
inline bool Tjoint(const Page& p) { return p.m->connection_type == JOINT_T_JOINT; }
inline bool Splice(const Page& p) { return p.m->connection_type == JOINT_BEAM_SPLICE; }
inline bool Beam_Column(const Page& p) { return p.m->connection_type == JOINT_BEAM_COLUMN; }
inline bool Variant(const Page& p, int v) { return p.m->corner_variant == v; }
bool Hint_Shown(const Page& p);
bool Uniform_Bolts(const Page& p);
bool Uniform_Grade(const Page& p);

// A ring slot: active when the page is editable and the condition holds.
int* Flag(const Page& p, bool condition);
// A slot that is always active (also on a read-only page), and the constant
// inactive one of read-only results.
int* Always(void);
int* Read_Only(void);
// Text colour of a row by its slot: black, or grey 130 when inactive.
int Ink(const int* active);
int Unit_Ink(const int* active);

// Texts at X + dx.
void Text(const Page& p, int dx, int dy, const char* text, int font, int colour);
void Label(const Page& p, int dx, const char* text, const int* active);
void Small_Note(const Page& p, int dx, int dy, const char* text, int colour);
// A note coloured when its row is active, grey otherwise.
void Row_Note(const Page& p, int dx, int dy, const char* text, int colour, const int* active);
void Heading(const Page& p, int dx, const char* text, const int* active);
void Pink_Box(const Page& p, int top, int bottom);
// A note under the row at p.y, set below what the row draws (its fields'
// frames) from the font's measures and broken at blanks to fit the column;
// p.y moves onto its last line, so what follows steps on from it as from
// any row. Coloured when active is null or active, grey otherwise.
void Note_Below(Page& p, int dx, const char* text, int colour, const int* active);
// A small text under the label at X + dx of the row at p.y, clear of the
// label; p.y stays (the row's fields go on at its right).
void Under_Label(const Page& p, int dx, const char* text, int colour);
// Where an index set into a note goes: right after `base` drawn at dx.
int Index_Dx(int dx, const char* base);
// The settings hint under the row at p.y when further settings are off.
void Settings_Hint(Page& p);

// A number row on the page's columns: label at X + label_dx (none when
// null), symbol, index index_dx right of it 2 px lower, the field and the
// unit. unit_in_label colour: degrees drawn like the label.
struct Number {
  const char* label;
  int label_dx;
  const char* symbol;
  const char* index;
  int index_dx;
  double* value;
  const char* format;
  const char* unit;
  int* active;
  ViewChangeFn change;
  bool unit_as_label;
};
void Number_Row(const Page& p, const Number& n);
// A read-only result in blue.
void Result_Row(const Page& p, const char* label, int label_dx, const char* symbol, const char* index, int index_dx,
                double* value, const char* format, const char* unit);

void Option(const Page& p, int dx, const char* label, int value, int* variable, int* active, bool bold = false);
void Check_Box(const Page& p, int dx, const char* label, int* state, int* active, bool bold = false);
// "Gewinde ........" (1) at X + 40 and "Schaft liegt in der Scherfuge" (0) at X + 150.
void Thread_Options(Page& p, int* variable, int* active);

// "T-Stummel: seitl. Abstände kontrollieren" one row lower at X + dx while
// the spacing check is on; off with it.
void Lateral_Distance_Check(Page& p, int dx, int* active);

// Switches the sections to the second column from the page's first row
// (two-column layout only).
void Second_Column(Page& p);

// Change callbacks.
void Keep_At_Least_One(int, double* v);

// The sections.
void Corner_Section(Page& p);                 // variant, inclination, haunch, head plate
void Welded_Section(Page& p);
void Welds_Section(Page& p);
void End_Plate_Section(Page& p);
void Flange_Angle_Section(Page& p);
void Bolts_Section(Page& p);
void Bolt_Rows_Section(Page& p);

// The lists built once per run.
void Build_Lists(void);
int Slip_Class_Count(void);

}  // namespace connpage
