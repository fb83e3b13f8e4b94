#pragma once
// What the fastener and weld blocks share: their inks, the symbol with its
// subscript, a number field with its clamp, and the clamps in the form the
// views call them.

#include "ui/view.h"
#include "ui/ui_dialogs.h"

struct SheetBlockInk {
  int editable;
  int label;  // black, grey 192 when locked
  int unit;   // grey 160, grey 192 when locked
  int font;
  int small;
};
SheetBlockInk Sheet_Block_Ink(int editable);
// The next slot of the activity ring, set to the block's editable state.
int* Sheet_Block_Flag(int editable);

// Label in the ink's font.
void Sheet_Block_Text(int view, int x, int y, const char* text, const SheetBlockInk& ink);
// A symbol with its subscript (small font, 2 px lower) index_dx further on.
void Sheet_Block_Symbol(int view, int x, int y, const char* symbol, const char* index, int index_dx,
                        const SheetBlockInk& ink);
// A number field with its change callback (none for null) and its unit at
// unit_x (none for null).
void Sheet_Block_Number(int view, int x, int y, double* value, const char* format, int* active, ViewChangeFn keep,
                        int unit_x, const char* unit, const SheetBlockInk& ink);

void Sheet_Keep_Absolute(int unused, double* value);

// ---------------------------------------------------------------------------
// Sketches.

// The largest coordinate or size a sketch draws with.
inline constexpr double SHEET_SKETCH_LIMIT = 10000.0;
// 1 when every value is finite and within the limit.
int Sheet_Sketch_Within(const double* values, int n);
// A polygon filled in fill (none when negative) and outlined in black with
// lines of the width.
void Sheet_Sketch_Shape(int n, const int* xs, const int* ys, int fill, int line_width);
// A line of the style and width in black, solid again afterwards.
void Sheet_Sketch_Styled_Line(int x0, int y0, int x1, int y1, int style, int width);
