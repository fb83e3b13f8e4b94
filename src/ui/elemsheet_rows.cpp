// Rows of the element sheets.

#include "ui/elemsheet_rows.h"

#include <cstdio>
#include <cstring>

#include "core/screen_style.h"
#include "ui/ui_dialogs.h"

namespace elemrows {

namespace {

int Ink(const Sheet& s, bool condition) {
  return s.editable && condition ? g_screen_style.text_colour : g_screen_style.grey_192;
}

int Unit_Ink(const Sheet& s, bool condition) {
  return s.editable && condition ? g_screen_style.unit_text : g_screen_style.grey_192;
}

}  // namespace

void Label(const Sheet& s, int x, int y, const char* text, bool condition) {
  View_Add_Text(s.view, x, y, text, g_screen_style.font_normal, Ink(s, condition), 0);
}

void Small(const Sheet& s, int x, int y, const char* text, int colour) {
  View_Add_Text(s.view, x, y, text, g_screen_style.font_small, colour < 0 ? g_screen_style.grey_130 : colour, 0);
}

void Bold(const Sheet& s, int x, int y, const char* text) {
  View_Add_Text(s.view, x, y, text, g_screen_style.font_bold, Ink(s, true), 0);
}

void Symbol(const Sheet& s, int x, int y, const char* symbol, const char* index, bool condition) {
  const int ink = Ink(s, condition);
  View_Add_Text(s.view, x, y, symbol, g_screen_style.font_normal, ink, 0);
  if (!index || !*index) return;
  const int w = View_Text_Extent(symbol, int(std::strlen(symbol)));
  View_Add_Text(s.view, x + w + 1, y + 2, index, g_screen_style.font_small, ink, 0);
}

int* Flag(const Sheet& s, bool condition) {
  return Sheet_Take_Field_Flag(s.editable && condition ? g_screen_style.active_value
                                                       : g_screen_style.inactive_value);
}

int* Number(const Sheet& s, int lx, int y, const Columns& c, const char* label, const char* symbol,
            const char* index, double* value, const char* format, const char* unit, ViewChangeFn keep,
            bool condition) {
  if (label) Label(s, lx, y, label, condition);
  if (symbol) Symbol(s, s.x + c.symbol, y, symbol, index, condition);
  int* active = Flag(s, condition);
  View_Add_Float_Field(s.view, s.x + c.field, y, value, format, g_screen_style.font_normal, Ink(s, condition),
                       active);
  if (keep) View_Set_Change_Callback(s.view, keep);
  if (unit)
    View_Add_Text(s.view, s.x + c.unit, y, unit, g_screen_style.font_normal, Unit_Ink(s, condition), 0);
  return active;
}

int* Check(const Sheet& s, int x, int y, const char* label, int* state, bool condition) {
  int* active = Flag(s, condition);
  View_Add_Check_Box(s.view, x, y, label, g_screen_style.font_normal, Ink(s, condition), state, active);
  return active;
}

int* Option(const Sheet& s, int x, int y, const char* label, int value, int* variable, bool condition) {
  int* active = Flag(s, condition);
  View_Add_Option(s.view, x, y, label, g_screen_style.font_normal, Ink(s, condition), value, variable, active);
  return active;
}

void Line(const Sheet& s, int x0, int y0, int x1, int y1) {
  View_Add_Line(s.view, x0, y0, x1, y1, g_screen_style.grey_160);
}

const char* Utilisation_Text(double u, char* buffer, int size, int* colour) {
  if (!(u <= 999.9) || u < 0.01) {
    *colour = g_screen_style.grey_192;
    std::snprintf(buffer, size_t(size), "XXXXXX");
  } else if (u <= 1.0) {
    *colour = g_screen_style.green;
    std::snprintf(buffer, size_t(size), "%.3lf  \xF3 1  ok", u);
  } else {
    *colour = g_screen_style.red;
    std::snprintf(buffer, size_t(size), "%.3lf  > 1  nicht ok !!", u);
  }
  return buffer;
}

int Result(const Sheet& s, int x, int y, double u) {
  Bold(s, x, y, "maximale Ausnutzung");
  y += s.line;
  Label(s, x + 20, y, "U      =");
  View_Add_Text(s.view, x + 29, y + 2, "max", g_screen_style.font_small, g_screen_style.text_colour, 0);
  char text[48];
  int colour = 0;
  Utilisation_Text(u, text, sizeof text, &colour);
  View_Add_Text(s.view, x + 90, y, text, g_screen_style.font_normal, colour, 0);
  return y + s.line;
}

int Parameters_Heading(const Sheet& s, int top, int* left, int* right_column) {
  const int mid = *left > *right_column ? *left : *right_column;
  Line(s, s.x + 472, top, s.x + 472, mid);
  Line(s, s.x, mid, s.right, mid);
  *left = *right_column = mid + 5;
  Bold(s, s.x, *left, "Nachweisparameter");
  *left += s.line;
  return mid + 5;
}

void Choice_Entries(ViewChoiceEntry* out, const char* const* texts, int n, int red) {
  for (int i = 0; i < n; ++i) out[i] = {i == red ? g_screen_style.red : g_screen_style.text_colour, texts[i]};
}

void Keep_Absolute(int, double* v) { Make_Absolute(v); }

}  // namespace elemrows

#include "ui/elemsketch.h"

namespace elemrows {
int Sketch_Rows(int area_height) {
  return g_elem_sketch_height < 0 ? 0 : g_elem_sketch_height > area_height ? area_height : g_elem_sketch_height;
}
}  // namespace elemrows
