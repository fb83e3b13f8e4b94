#pragma once
// What the four element sheets share: the rows of a column (label, symbol
// with its subscript, field and unit, each field with its slot of the
// activity ring), check boxes and options, the bold headings and the result
// line of the maximum utilisation.

#include "ui/view.h"
#include "ui/ui_dialogs.h"

namespace elemrows {

// One sheet build: the view, the left edge, the steps, the right edge and
// whether the sheet may be edited.
struct Sheet {
  int view, x, line, option, right, editable;
};

// The columns of a number row, relative to the sheet's x.
struct Columns {
  int symbol, field, unit;
};

// A label, grey when the condition does not hold (or the sheet is locked).
void Label(const Sheet& s, int x, int y, const char* text, bool condition = true);
void Small(const Sheet& s, int x, int y, const char* text, int colour = -1);
void Bold(const Sheet& s, int x, int y, const char* text);
// A symbol with its subscript (the small font, 2 px lower, after the symbol).
void Symbol(const Sheet& s, int x, int y, const char* symbol, const char* index, bool condition);
// Takes the next ring slot; active when the sheet is editable and the
// condition holds.
int* Flag(const Sheet& s, bool condition);
// label at lx, the symbol, the field and the unit at the columns; callback
// may be null. Returns the field's activity.
int* Number(const Sheet& s, int lx, int y, const Columns& c, const char* label, const char* symbol,
            const char* index, double* value, const char* format, const char* unit, ViewChangeFn keep,
            bool condition = true);
int* Check(const Sheet& s, int x, int y, const char* label, int* state, bool condition = true);
int* Option(const Sheet& s, int x, int y, const char* label, int value, int* variable, bool condition = true);
void Line(const Sheet& s, int x0, int y0, int x1, int y1);
// "maximale Ausnutzung" and "U max = " with the utilisation as the sheets
// show it (ok, not ok, or "XXXXXX" when there is none); returns the row
// below.
int Result(const Sheet& s, int x, int y, double u);
// The text of the utilisation and its colour.
const char* Utilisation_Text(double u, char* buffer, int size, int* colour);

// Closes the upper part of a sheet (the column divider from top down, a line
// across below both columns) and starts the lower one with
// "Nachweisparameter" in the left column: both columns continue at the
// returned row, the left one a line lower in *left.
int Parameters_Heading(const Sheet& s, int top, int* left, int* right_column);

// The entries of a choice list in the text colour, the one at red (none
// when negative) in red.
void Choice_Entries(ViewChoiceEntry* out, const char* const* texts, int n, int red);

// The clamps as change callbacks.
void Keep_Absolute(int, double* v);

}  // namespace elemrows

namespace elemrows {
// The height the last sketch reported, within the area's height (the sketch
// of another sheet may have been painted last).
int Sketch_Rows(int area_height);
}  // namespace elemrows
