#pragma once
// The records the part drawings write into the open graphic block, each
// behind a guard: a record whose coordinates are not finite is left out, so
// that no "nan" or "inf" reaches the printout (its renderer and the plot
// file read them as numbers). Texts always go out as the argument of "%s".
// Pens are palette entries of the plot palette; a negative pen selects none.

#include <cmath>
#include <initializer_list>

inline bool Dr_Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
bool Dr_Finite_Points(int n, const double* xs, const double* ys);

// Raw records: " 4 %d", " 7 %d", " 8 %d" and the line types.
void Dr_Weight(int weight);
void Dr_Style(int value);
void Dr_Text_Style(int value);
void Dr_Solid(void);
// The dashed type of hidden circles (2, "0.03 0.05").
void Dr_Dashed(void);
// Any other dash pattern: n values in the text.
void Dr_Line_Type(int n, const char* pattern);

void Dr_Pen(int pen);
void Dr_Line(double x1, double y1, double x2, double y2);
// One line as its own group in the pen and weight; nothing for a negative one.
void Dr_Pen_Line(double x1, double y1, double x2, double y2, int pen, int weight);
// Closed outline in the current pen.
void Dr_Outline(int n, const double* xs, const double* ys);
// A filled polygon in the current pen and fill pattern.
void Dr_Fill_Polygon(int n, const double* xs, const double* ys);
// Palette entry, fill pattern, filled polygon.
void Dr_Fill(int pen, int pattern, int n, const double* xs, const double* ys);
// A filled shape with its outline in the outline pen, as one group.
void Dr_Filled_Shape(int pen, int pattern, int outline_pen, int n, const double* xs, const double* ys);
void Dr_Fill_Rectangle(double x1, double y1, double x2, double y2);
void Dr_Fill_Circle(double x, double y, double diameter);
void Dr_Fill_Sector(double x, double y, double diameter, double start, double sweep);
void Dr_Fill_Ring(double x, double y, double outer, double inner);
// Degrees, counter-clockwise from the model's x axis.
void Dr_Arc(double x, double y, double diameter, double start, double sweep);
// Text height 0.1 unless given.
void Dr_Dimension(double x1, double y1, double x2, double y2, int placement, double height = 0.1);
void Dr_Text(double x, double y, int vertical, int horizontal, const char* text);
void Dr_Text_Centered(double x, double y, const char* text);
void Dr_Group_Begin(void);
void Dr_Group_End(void);
