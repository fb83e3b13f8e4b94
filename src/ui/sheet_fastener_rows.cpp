// Rows of the fastener and weld blocks.

#include <cmath>

#include "core/screen_style.h"
#include "platform/kvrowin.h"
#include "ui/sheet_fastener_internal.h"
#include "ui/ui_dialogs.h"

SheetBlockInk Sheet_Block_Ink(int editable) {
  const ScreenStyle& s = g_screen_style;
  SheetBlockInk ink{};
  ink.editable = editable ? 1 : 0;
  ink.label = editable ? s.text_colour : s.grey_192;
  ink.unit = editable ? s.unit_text : s.grey_192;
  ink.font = s.font_normal;
  ink.small = s.font_small;
  return ink;
}

int* Sheet_Block_Flag(int editable) {
  return Sheet_Take_Field_Flag(editable ? g_screen_style.active_value : g_screen_style.inactive_value);
}

void Sheet_Block_Text(int view, int x, int y, const char* text, const SheetBlockInk& ink) {
  View_Add_Text(view, x, y, text, ink.font, ink.label, 0);
}

void Sheet_Block_Symbol(int view, int x, int y, const char* symbol, const char* index, int index_dx,
                        const SheetBlockInk& ink) {
  View_Add_Text(view, x, y, symbol, ink.font, ink.label, 0);
  if (index && *index) View_Add_Text(view, x + index_dx, y + 2, index, ink.small, ink.label, 0);
}

void Sheet_Block_Number(int view, int x, int y, double* value, const char* format, int* active, ViewChangeFn keep,
                        int unit_x, const char* unit, const SheetBlockInk& ink) {
  View_Add_Float_Field(view, x, y, value, format, ink.font, ink.label, active);
  if (keep) View_Set_Change_Callback(view, keep);
  if (unit) View_Add_Text(view, unit_x, y, unit, ink.font, ink.unit, 0);
}


void Sheet_Keep_Absolute(int, double* value) { Make_Absolute(value); }

int Sheet_Sketch_Within(const double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!(std::fabs(values[i]) <= SHEET_SKETCH_LIMIT)) return 0;
  return 1;
}

void Sheet_Sketch_Shape(int n, const int* xs, const int* ys, int fill, int line_width) {
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(n, xs, ys);
  }
  pxFgc(g_screen_style.text_colour);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    if (line_width > 1)
      pxTkLn(xs[i], ys[i], xs[j], ys[j], line_width);
    else
      pxLine(xs[i], ys[i], xs[j], ys[j]);
  }
}

void Sheet_Sketch_Styled_Line(int x0, int y0, int x1, int y1, int style, int width) {
  pxFgc(g_screen_style.text_colour);
  pxSLn(style);
  pxTkLn(x0, y0, x1, y1, width < 1 ? 1 : width);
  pxSLn(0);
}
