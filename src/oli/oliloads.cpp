// Load symbols, level markers and support symbols.

#include "oli/oliloads.h"

#include <cmath>
#include <cstring>

#include "core/polygon2d.h"
#include "core/ulmo.h"
#include "core/numeric.h"
#include "oli/oliarcs.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"

namespace {

// The band arrows are drawn pointing along -x and turned a quarter turn
// clockwise, so that a positive ordinate puts the tail above the tip.
constexpr double kDownward = 4.71238898038469;
constexpr int kArrowFill = 55;
constexpr int kSolidFill = 64;
// No sketch needs more arrows; the bound keeps absurd extents from writing
// for ever.
constexpr int kMaxArrows = 10000;

OliDoc* Stream() { return g_oli_graphic.stream; }
void Write_Weight(int weight) { Print_To_File(Stream(), " 4 %d\n", weight); }
void Write_Solid() { Print_To_File(Stream(), " 38 %d %s %d\n", 0, " ", 0); }

// The count of arrows for an extent: truncated, at least the minimum.
int Arrow_Count(double extent, int minimum) {
  const double n = std::trunc(extent);
  if (!(n >= minimum)) return minimum;
  return n > kMaxArrows ? kMaxArrows : static_cast<int>(n);
}

void Fill_Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  double xs[3] = {ax, bx, cx};
  double ys[3] = {ay, by, cy};
  if (g_oli_graphic.filling_enabled) Oli_Fill_Triangle(xs, ys);
}

// One arrow of a load band with its tip at (x, y) and its tail q above it.
void Band_Arrow(double x, double y, double q) {
  const double h = 0.15 * q;
  double xs[5] = {0.0, -h, -h, -q, -h};
  double ys[5] = {0.0, -h / 2, h / 2, 0.0, 0.0};
  Untransform_Points(xs, ys, 5, x, y, kDownward, 1.0);
  Oli_Begin_Group();
  Oli_Set_Fill_Pattern(kArrowFill);
  Oli_Draw_Line(xs[4], ys[4], xs[3], ys[3]);
  Fill_Triangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  Oli_End_Group();
}

void Begin_Band(double height_cm) {
  Oli_Begin_Group();
  Write_Weight(2);
  Write_Solid();
  Oli_Set_Fill_Pattern(kArrowFill);
  Print_To_File(Stream(), " 13 %lf\n", height_cm);
  Print_To_File(Stream(), " 8 %d\n", 6);
}

// The label of a band on a blank box centred at (sum_x / 2, sum_y / 2).
void Band_Label(double sum_x, double sum_y, double height_cm, const char* label) {
  if (!label || !*label) return;
  const OliGraphicState& g = g_oli_graphic;
  Print_To_File(Stream(), " 20  0\n");
  const double hb = 1.3 * height_cm / g.scale_max;
  const double wb = 0.75 * static_cast<double>(std::strlen(label)) * height_cm / g.scale_max;
  const double bx = (sum_x - wb) / 2, by = (sum_y - hb) / 2;
  Oli_Fill_Rectangle(bx, by, bx + wb, by + hb);
  g_oli_graphic.text_angle = 0.0;
  Oli_Draw_Text_Rotated_Centered(sum_x / 2, sum_y / 2, label);
}

// Foot points and load values of an arrow row.
struct ArrowRow {
  double x1, y1;
  double c, s;  // direction of P1 -> P2
  double step;  // along the line
  int n;        // intervals
  double value1, value2;
  double X(int i) const { return x1 + i * step * c; }
  double Y(int i) const { return y1 + i * step * s; }
  double Value(int i) const { return value1 - i * (value1 - value2) / n; }
};

ArrowRow Make_Row(double x1, double y1, double x2, double y2, double value1, double value2, double per_unit) {
  ArrowRow r;
  const double L = std::hypot(x2 - x1, y2 - y1);
  const double a = std::atan2(y2 - y1, x2 - x1);
  r.x1 = x1;
  r.y1 = y1;
  r.c = std::cos(a);
  r.s = std::sin(a);
  r.n = Arrow_Count(L * per_unit, 1);
  r.step = L / r.n;
  r.value1 = value1;
  r.value2 = value2;
  return r;
}

// Corners of a level marker's triangle: tip on the point, base above it.
struct Marker {
  double a, b;  // paper sizes of s cm in model units, mirrored
  double xs[3], ys[3];
};

Marker Make_Marker(double x, double y, double s) {
  const OliGraphicState& g = g_oli_graphic;
  Marker m;
  m.a = (g.x_mode == 1 ? 1.0 : -1.0) * s / g.scale_x;
  m.b = (g.flip_mode == 0 ? 1.0 : -1.0) * s / g.scale_y;
  m.xs[0] = x, m.ys[0] = y;
  m.xs[1] = x + 0.16 * m.a, m.ys[1] = y + 0.22 * m.b;
  m.xs[2] = x - 0.16 * m.a, m.ys[2] = y + 0.22 * m.b;
  return m;
}

// Upright text starting at the point.
void Marker_Text(double x, double y, const char* text) {
  g_oli_graphic.text_angle = 0.0;
  Oli_Draw_Text_Angled(x, y, text);
}

}  // namespace

void Oli_Draw_Constant_Load(double x1, double y1, double x2, double y2, double q, double height_cm,
                            const char* label) {
  const double dx = x2 - x1;
  if (dx > -1e-5 && dx < 1e-5) return;
  const int n = Arrow_Count(dx * g_oli_graphic.scale_max * 5 + 0.0001, 2);
  const double step_x = dx / n, step_y = (y2 - y1) / n;

  Begin_Band(height_cm);
  for (int i = 0; i <= n; ++i) Band_Arrow(x1 + i * step_x, y1 + i * step_y, q);
  Oli_Draw_Line(x1, y1, x2, y2);
  Oli_Draw_Line(x1, y1 + q, x2, y2 + q);
  Band_Label(x1 + x2, y1 + y2 + q, height_cm, label);
  Oli_End_Group();
}

void Oli_Draw_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2, double height_cm,
                             const char* label) {
  const double dx = x2 - x1;
  if (dx > -1e-5 && dx < 1e-5) return;
  const int n = Arrow_Count(dx * g_oli_graphic.scale_max * 0.5 + 0.0001, 2);
  const double step_x = dx / n, step_y = (y2 - y1) / n, step_q = (q2 - q1) / n;

  Begin_Band(height_cm);
  double q = g_oli_graphic.flip_mode == 2 ? -q1 : q1;
  for (int i = 0; i <= n; ++i) {
    Band_Arrow(x1 + i * step_x, y1 + i * step_y, q);
    q += step_q;
  }
  Oli_Draw_Line(x1, y1, x2, y2);
  Oli_Draw_Line(x1, y1 + q1, x2, y2 + q2);
  // The running ordinate has gone one step past the last arrow here.
  Band_Label(x1 + x2, y1 + y2 + q, height_cm, label);
  Oli_End_Group();
}

void Oli_Draw_Load_Arrows_Along(double x1, double y1, double x2, double y2, double value1, double value2) {
  const ArrowRow r = Make_Row(x1, y1, x2, y2, value1, value2, 0.0033333333333333335);
  Oli_Draw_Line(x1, y1, x2, y2);
  const double head_length = std::fabs(0.35 * r.step), head_width = std::fabs(0.22 * r.step);
  for (int i = 0; i <= r.n; ++i) {
    const double q = r.Value(i);
    if (std::fabs(q) <= 1e-6 && value2 == 0) break;
    if (q > 0)
      Oli_Draw_Arrow_Line(r.X(i + 1), r.Y(i + 1), r.X(i), r.Y(i), head_length, head_width);
    else
      Oli_Draw_Arrow_Line(r.X(i), r.Y(i), r.X(i + 1), r.Y(i + 1), head_length, head_width);
  }
}

void Oli_Draw_Load_Arrows_Horizontal(double x1, double y1, double x2, double y2, double value1, double value2) {
  const ArrowRow r = Make_Row(x1, y1, x2, y2, value1, value2, 0.005);
  Oli_Draw_Line(x1, y1, x2, y2);
  Oli_Draw_Line(x1 - value1, y1, x2 - value2, y2);
  for (int i = 0; i <= r.n; ++i) {
    const double q = r.Value(i);
    Oli_Draw_Arrow_Line(r.X(i), r.Y(i), r.X(i) - q, r.Y(i), 0.35 * q, 0.2 * r.step);
  }
}

void Oli_Draw_Load_Arrows_Vertical(double x1, double y1, double x2, double y2, double value1, double value2) {
  const ArrowRow r = Make_Row(x1, y1, x2, y2, value1, value2, 0.005);
  Oli_Draw_Line(x1, y1, x2, y2);
  Oli_Draw_Line(x1, y1 + value1, x2, y2 + value2);
  for (int i = 0; i <= r.n; ++i) {
    const double q = r.Value(i);
    Oli_Draw_Arrow_Line(r.X(i), r.Y(i), r.X(i), r.Y(i) + q, 0.35 * std::fabs(q), 0.2 * r.step);
  }
}

void Oli_Draw_Load_Arrows_Normal(double x1, double y1, double x2, double y2, double value1, double value2) {
  const ArrowRow r = Make_Row(x1, y1, x2, y2, value1, value2, 0.005);
  const double nx = -r.s, ny = r.c;
  Oli_Draw_Line(x1, y1, x2, y2);
  Oli_Draw_Line(x1 + value1 * nx, y1 + value1 * ny, x2 + value2 * nx, y2 + value2 * ny);
  const double head_width = std::fabs(0.22 * r.step);
  for (int i = 0; i <= r.n; ++i) {
    const double q = r.Value(i);
    Oli_Draw_Arrow_Line(r.X(i), r.Y(i), r.X(i) + q * nx, r.Y(i) + q * ny, std::fabs(0.35 * q), head_width);
  }
}

void Oli_Draw_Level_Line_Marker(double x, double y, double length, const char* text1, const char* text2,
                                int fill_pattern, double s) {
  const Marker m = Make_Marker(x, y, s);
  Oli_Begin_Group();
  Print_To_File(Stream(), " 6 %lf\n", 0.035 * s);
  Oli_Set_Fill_Pattern(fill_pattern);
  Oli_Draw_Polygon(3, m.xs, m.ys);
  Fill_Triangle(m.xs[0], m.ys[0], m.xs[1], m.ys[1], m.xs[2], m.ys[2]);
  Oli_Draw_Line(x - 0.17 * m.a, y, x + length * m.a, y);
  Print_To_File(Stream(), " 13 %lf\n", 0.24 * s);
  Marker_Text(x - 0.14 * m.a, y + 0.33 * m.b, text1);
  Print_To_File(Stream(), " 13 %lf\n", 0.2 * s);
  Print_To_File(Stream(), " 8 %d\n", 0);
  Print_To_File(Stream(), " 6 %lf\n", 0.02 * s);
  Print_To_File(Stream(), " 16 %lf\n", 0.05 * s / g_oli_graphic.scale_x);
  Marker_Text(x + 0.25 * m.a, y + 0.1 * m.b, text2);
  Oli_End_Group();
}

void Oli_Draw_Level_Marker(double x, double y, const char* text, int filled, double s) {
  const Marker m = Make_Marker(x, y, s);
  Oli_Begin_Group();
  // An open marker still gets a blank area, so it covers what lies under it.
  Oli_Set_Fill_Pattern(filled ? kSolidFill : 0);
  Fill_Triangle(m.xs[0], m.ys[0], m.xs[1], m.ys[1], m.xs[2], m.ys[2]);
  Oli_Draw_Polygon(3, m.xs, m.ys);
  Print_To_File(Stream(), " 13 %lf\n", 0.24 * s);
  Marker_Text(x - 0.14 * m.a, y + 0.33 * m.b, text);
  Oli_End_Group();
}

void Oli_Draw_Level_Marker_Barred(double x, double y, const char* text, double s) {
  const Marker m = Make_Marker(x, y, s);
  Oli_Begin_Group();
  Oli_Draw_Level_Marker(x, y, text, 1, s);
  Oli_Draw_Line(x - 0.16 * m.a, y - 0.08 * m.b, x + 0.16 * m.a, y - 0.08 * m.b);
  Oli_Draw_Line(x - 0.1 * m.a, y - 0.16 * m.b, x + 0.1 * m.a, y - 0.16 * m.b);
  Oli_End_Group();
}

void Oli_Draw_Hinge_Triangle(double x, double y, double angle_deg, int fill_pattern, int with_circle,
                             int with_base_line, double s) {
  const OliGraphicState& g = g_oli_graphic;
  const double ex = g.x_mode == 1 ? 1.0 : -1.0, ey = g.flip_mode == 0 ? 1.0 : -1.0;
  const double l = ex * 0.08 * s / g.scale_x;
  const double t = -ey * 0.15 * s / g.scale_y;
  const double u = t - ey * 0.04 * s / g.scale_y;
  double xs[5] = {0.0, l, -l, l, -l};
  double ys[5] = {0.0, t, t, u, u};
  // The angle counts clockwise.
  Untransform_Points(xs, ys, 5, x, y, -angle_deg * NUM_DEG_TO_RAD, 1.0);

  Oli_Begin_Group();
  Oli_Set_Fill_Pattern(fill_pattern);
  Fill_Triangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  Print_To_File(Stream(), " 6 %lf\n", 0.015 * s);
  Oli_Draw_Polygon(3, xs, ys);
  if (with_base_line) Oli_Draw_Line(xs[3], ys[3], xs[4], ys[4]);
  if (with_circle) {
    const double d = 0.065 * s / g.scale_x;
    Oli_Set_Fill_Pattern(0);
    Oli_Draw_Arc(x, y, d, 0, 360);
    if (g.filling_enabled) Oli_Fill_Circle(x, y, d);
  }
  Oli_End_Group();
}

void Oli_Draw_Hatched_Base(double x, double y, double angle_deg, double s) {
  const OliGraphicState& g = g_oli_graphic;
  const double c = 0.15 * s / g.scale_x, h = 0.1 * s / g.scale_y;
  double xs[5] = {0.0, c, c, -c, -c};
  double ys[5] = {0.0, 0.0, h, h, 0.0};
  Untransform_Points(xs, ys, 5, x, y, -angle_deg * NUM_DEG_TO_RAD, 1.0);

  Oli_Begin_Group();
  Print_To_File(Stream(), " 6 %lf\n", 0.015 * s);
  Oli_Draw_Line(xs[1], ys[1], xs[4], ys[4]);
  Write_Weight(1);
  // Each stroke leans back by one sixth of the base.
  const double dx = (xs[1] - xs[4]) * 0.16666666666666666, dy = (ys[1] - ys[4]) * 0.16666666666666666;
  for (int k = 0; k < 6; ++k)
    Oli_Draw_Line(xs[4] + (k + 1) * dx, ys[4] + (k + 1) * dy, xs[3] + k * dx, ys[3] + k * dy);
  Oli_End_Group();
}
