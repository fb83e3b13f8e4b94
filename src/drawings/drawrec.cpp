// Guarded records of the part drawings.

#include "drawings/drawrec.h"

#include <vector>

#include "core/textline.h"
#include "core/ulmo.h"
#include "oli/oliarcs.h"
#include "oli/olicolor.h"
#include "oli/olidim.h"
#include "oli/olilines.h"
#include "oli/olipal.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"

bool Dr_Finite_Points(int n, const double* xs, const double* ys) {
  if (n < 1 || !xs || !ys) return false;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return false;
  return true;
}

namespace {

// A record of its number and one integer.
void Int_Record(const char* record, int value) {
  TextLine(g_oli_graphic.stream).Text(record).Int(value).Char('\n');
}

}  // namespace

void Dr_Weight(int weight) { Int_Record(" 4 ", weight); }
void Dr_Style(int value) { Int_Record(" 7 ", value); }
void Dr_Text_Style(int value) { Int_Record(" 8 ", value); }
void Dr_Line_Type(int n, const char* pattern) {
  TextLine(g_oli_graphic.stream).Text(" 38 ").Int(n).Char(' ').Text(pattern).Text(" 0\n");
}
void Dr_Solid(void) { Dr_Line_Type(0, " "); }
void Dr_Dashed(void) { Dr_Line_Type(2, "0.03 0.05"); }

void Dr_Pen(int pen) { Plot_Use_Palette_Color(pen); }

void Dr_Line(double x1, double y1, double x2, double y2) {
  if (Dr_Finite({x1, y1, x2, y2})) Oli_Draw_Line(x1, y1, x2, y2);
}

void Dr_Pen_Line(double x1, double y1, double x2, double y2, int pen, int weight) {
  if (Dr_Finite({x1, y1, x2, y2})) Plot_Draw_Line_With_Pen(x1, y1, x2, y2, pen, weight);
}

void Dr_Outline(int n, const double* xs, const double* ys) {
  if (Dr_Finite_Points(n, xs, ys)) Oli_Draw_Polygon(n, xs, ys);
}

void Dr_Fill_Polygon(int n, const double* xs, const double* ys) {
  if (!Dr_Finite_Points(n, xs, ys)) return;
  // The writer turns the points in place and back; it gets a copy.
  std::vector<double> x(xs, xs + n), y(ys, ys + n);
  Oli_Fill_Polygon(n, x.data(), y.data());
}

void Dr_Fill(int pen, int pattern, int n, const double* xs, const double* ys) {
  if (!Dr_Finite_Points(n, xs, ys)) return;
  Plot_Use_Palette_Color(pen);
  Oli_Set_Fill_Pattern(pattern);
  Dr_Fill_Polygon(n, xs, ys);
}

void Dr_Filled_Shape(int pen, int pattern, int outline_pen, int n, const double* xs, const double* ys) {
  if (!Dr_Finite_Points(n, xs, ys)) return;
  Oli_Begin_Group();
  Dr_Fill(pen, pattern, n, xs, ys);
  Dr_Pen(outline_pen);
  Oli_Draw_Polygon(n, xs, ys);
  Oli_End_Group();
}

void Dr_Fill_Rectangle(double x1, double y1, double x2, double y2) {
  if (Dr_Finite({x1, y1, x2, y2})) Oli_Fill_Rectangle(x1, y1, x2, y2);
}

void Dr_Fill_Circle(double x, double y, double diameter) {
  if (Dr_Finite({x, y, diameter})) Oli_Fill_Circle(x, y, diameter);
}

void Dr_Fill_Sector(double x, double y, double diameter, double start, double sweep) {
  if (Dr_Finite({x, y, diameter, start, sweep})) Oli_Fill_Sector(x, y, diameter, start, sweep);
}

void Dr_Fill_Ring(double x, double y, double outer, double inner) {
  if (Dr_Finite({x, y, outer, inner})) Oli_Fill_Ring(x, y, outer, inner);
}

void Dr_Arc(double x, double y, double diameter, double start, double sweep) {
  if (Dr_Finite({x, y, diameter, start, sweep})) Oli_Draw_Arc(x, y, diameter, start, sweep);
}

void Dr_Dimension(double x1, double y1, double x2, double y2, int placement, double height) {
  if (Dr_Finite({x1, y1, x2, y2})) Oli_Draw_Dimension(x1, y1, x2, y2, height, placement);
}

void Dr_Text(double x, double y, int vertical, int horizontal, const char* text) {
  if (Dr_Finite({x, y})) Oli_Draw_Text_Format(x, y, vertical, horizontal, "%s", text ? text : "");
}

void Dr_Text_Centered(double x, double y, const char* text) {
  if (Dr_Finite({x, y})) Oli_Draw_Text_Rotated_Centered(x, y, text ? text : "");
}

void Dr_Group_Begin(void) { Oli_Begin_Group(); }
void Dr_Group_End(void) { Oli_End_Group(); }
