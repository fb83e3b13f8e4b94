// Axis cross, arrows and markers; section cut line, bolt symbols and the
// hatched strip.

#include "oli/olisymbols.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/codepage.h"
#include "core/numeric.h"
#include "core/polygon2d.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "oli/oliarcs.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"
#include "platform/kvrogrft.h"

namespace {

// Fill pattern of the arrowheads and of the heads of the cut line.
constexpr int kArrowFill = 55;
constexpr int kSolidFill = 64;
constexpr int kHatchFill = 45;
// A hatch never needs more lines than this; the bound keeps absurd strip
// proportions from running for ever.
constexpr int kMaxHatchLines = 100000;

bool Has_Text(const char* text) { return text && *text; }

OliDoc* Stream() { return g_oli_graphic.stream; }
void Write_Weight(int weight) { Print_To_File(Stream(), " 4 %d\n", weight); }
void Write_Width(double width) { Print_To_File(Stream(), " 6 %lf\n", width); }
void Write_Style_7(int value) { Print_To_File(Stream(), " 7 %d\n", value); }
void Write_Style_8(int value) { Print_To_File(Stream(), " 8 %d\n", value); }
void Write_Height(double height) { Print_To_File(Stream(), " 13 %lf\n", height); }
void Write_Line_Type(int count, const char* pattern) { Print_To_File(Stream(), " 38 %d %s %d\n", count, pattern, 0); }
void Write_Solid() { Write_Line_Type(0, " "); }
bool Plot_Open() { return g_cad_export.file != nullptr; }

// Filled shapes are left out while filling is disabled.
void Fill_Shape(int n, double* xs, double* ys) {
  if (g_oli_graphic.filling_enabled) Oli_Write_Filled_Polygon(n, xs, ys);
}

void Fill_Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  double xs[3] = {ax, bx, cx};
  double ys[3] = {ay, by, cy};
  if (g_oli_graphic.filling_enabled) Oli_Fill_Triangle(xs, ys);
}

// Local points turned by the angle about the origin, then moved to (x, y).
void Place(double* xs, double* ys, int n, double x, double y, double angle) {
  Untransform_Points(xs, ys, n, 0.0, 0.0, angle, 1.0);
  Untransform_Points(xs, ys, n, x, y, 0.0, 1.0);
}

// An axis label: the main text up to the escape byte, and the index behind
// the subscript escape "╬\" when there is one.
struct AxisLabel {
  char* copy = nullptr;
  const char* main = "";
  const char* index = nullptr;
  double width = 0.0;  // in characters
};

AxisLabel Parse_Axis_Label(const char* label) {
  AxisLabel l;
  l.copy = Copy_String_Block(Text_Or_Empty(label));
  if (!l.copy) return l;
  l.main = l.copy;
  if (char* escape = std::strchr(l.copy, static_cast<char>(CP_OLI_ESCAPE))) {
    *escape = '\0';
    // An index of any length is kept, a single letter too.
    if (escape[1] == '\\' && escape[2] != '\0') l.index = escape + 2;
  }
  l.width = MT_String_Length(l.main);
  if (l.index) l.width += 0.8 * MT_String_Length(l.index);
  return l;
}

// One arrow of the axis cross from its six local points, and its label.
void Draw_Axis_Arrow(double x, double y, double angle, double L, double t, double xs[6], double ys[6],
                     const AxisLabel& label) {
  Untransform_Points(xs, ys, 6, x, y, angle, 1.0);
  Oli_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
  Fill_Triangle(xs[2], ys[2], xs[3], ys[3], xs[4], ys[4]);

  double dx = xs[2] - xs[0], dy = ys[2] - ys[0];
  if (Round_To_Decimals(dx, 2) != 0) dx /= L;
  if (Round_To_Decimals(dy, 2) != 0) dy /= L;
  Write_Style_7(0);
  const double X = xs[5] + t * (label.width / 2) * dx + t * dy;
  const double Y = ys[5] + t * dx + t * dy;
  if (label.index) {
    Oli_Draw_Text_Format(X - 0.25 * t, Y, 4, 1, "%s", label.main);
    Write_Style_7(3);
    Oli_Draw_Text_Format(X, Y - 0.25 * t, 4, 3, "%s", label.index);
  } else {
    Oli_Draw_Text_Format(X, Y, 4, 4, "%s", label.main);
  }
}

// The five (or six) points of an arrow with its tip at the origin and the
// shaft along -x: tip, two head corners, tail, head base (, label anchor).
void Arrow_Points(double length, double head_length, double head_width, double xs[6], double ys[6]) {
  const double x[6] = {0.0, -head_length, -head_length, -length, -head_length, -(length + head_width)};
  const double y[6] = {0.0, -head_width / 2, head_width / 2, 0.0, 0.0, 0.0};
  std::copy(x, x + 6, xs);
  std::copy(y, y + 6, ys);
}

void Write_Arrow(const double xs[5], const double ys[5], int style) {
  switch (style) {
    case OLI_ARROW_OPEN:
      Oli_Draw_Line(xs[0], ys[0], xs[3], ys[3]);
      Oli_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
      Oli_Draw_Line(xs[0], ys[0], xs[2], ys[2]);
      break;
    case OLI_ARROW_OUTLINED:
      Oli_Draw_Line(xs[4], ys[4], xs[3], ys[3]);
      Oli_Draw_Polygon(3, xs, ys);
      break;
    case OLI_ARROW_FILLED:
      Oli_Set_Fill_Pattern(kArrowFill);
      Oli_Draw_Line(xs[4], ys[4], xs[3], ys[3]);
      Fill_Triangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
      break;
    default:
      break;
  }
}

// The fill record of a bolt symbol's filled shape, and the plot file's line
// type, pen and filling for its area.
void Bolt_Fill_Record(int fill, int plot_filling) {
  Oli_Set_Fill_Pattern(fill);
  if (Plot_Open()) {
    Cad_Set_Line_Type(0);
    Cad_Set_Pen(1);
    Cad_Set_Filling(plot_filling);
  }
}

void Bolt_Rectangle(double x1, double y1, double x2, double y2, int fill, int plot_filling) {
  Bolt_Fill_Record(fill, plot_filling);
  double xs[4] = {x1, x2, x2, x1};
  double ys[4] = {y1, y1, y2, y2};
  if (g_oli_graphic.filling_enabled) Oli_Fill_Quad(xs, ys);
}

// Hexagon with corners at half width w (x) and heights h (the side corners)
// and 2 h (top and bottom).
void Bolt_Hexagon(double x, double y, double w, double h, int fill, int plot_filling) {
  Bolt_Fill_Record(fill, plot_filling);
  double xs[6] = {x + w, x, x - w, x - w, x, x + w};
  double ys[6] = {y - h, y - 2 * h, y - h, y + h, y + 2 * h, y + h};
  Fill_Shape(6, xs, ys);
}

// Washer and the three bands of a bolt head or nut; the outer bands swap
// their fills in a flipped block, so the shading stays the same on paper.
void Bolt_Head(double washer_x, double band_x, double d, double y) {
  const bool flipped = g_oli_graphic.flip_mode == 2;
  Bolt_Rectangle(washer_x, y - d / 2 - 4, washer_x + 4, y + d / 2 + 4, 1, 4);
  Bolt_Rectangle(band_x, y - d / 2, band_x + d / 2, y - d / 4, flipped ? 1 : 19, flipped ? 4 : 1);
  Bolt_Rectangle(band_x, y - d / 4, band_x + d / 2, y + d / 4, 11, 3);
  Bolt_Rectangle(band_x, y + d / 4, band_x + d / 2, y + d / 2, flipped ? 19 : 1, flipped ? 1 : 4);
}

void Bolt_Centre_Line(double xa, double xb, double y) {
  Write_Width(0.015);
  Write_Line_Type(4, "0.28 0.05 0.04 0.05");
  if (Plot_Open()) Cad_Set_Line_Type(2);
  Oli_Draw_Line(xa, y, xb, y);
}

void Bolt_Cross(double x, double y, double half) {
  Oli_Draw_Line(x - half, y, x + half, y);
  Oli_Draw_Line(x, y - half, x, y + half);
}

void Bolt_Thin_Pen(double width) {
  Write_Width(width);
  Write_Solid();
  if (Plot_Open()) {
    Cad_Set_Pen(3);
    Cad_Set_Line_Type(0);
  }
}

// A marker arrow along y (vertical) or x: u along the arrow from its tip,
// v across it.
void Draw_Marker_Arrow(double x, double y, double length, const char* name, bool vertical) {
  const double L = g_oli_graphic.flip_mode == 2 ? -length : length;
  const double o = 0.15 * L;
  auto px = [&](double u, double v) { return vertical ? x + v : x + u; };
  auto py = [&](double u, double v) { return vertical ? y + u : y + v; };
  Oli_Begin_Group();
  Write_Weight(2);
  Write_Solid();
  Oli_Set_Fill_Pattern(kArrowFill);
  Oli_Draw_Line(px(o, 0), py(o, 0), px(L, 0), py(L, 0));
  Fill_Triangle(px(0, 0), py(0, 0), px(o, o / 2), py(o, o / 2), px(o, -o / 2), py(o, -o / 2));
  if (Has_Text(name)) {
    Write_Height(0.22);
    Write_Style_8(6);
    Oli_Draw_Text_Rotated_Format(px(L + 1.5 * o, 0), py(L + 1.5 * o, 0), vertical ? 4 : 2, 4, "%s", name);
  }
  Oli_End_Group();
}

// Hatch lines of the strip as plot line entities, in plot coordinates.
void Write_Hatch(double x1, double y1, double x2, double y2, double ox, double oy, double vx, double vy) {
  OliGraphicState& g = g_oli_graphic;
  const bool flipped = g.flip_mode == 2;
  const double py1 = Cad_Plot_Y(y1), py2 = Cad_Plot_Y(y2);
  const double poy = flipped ? -oy : oy;

  const double end_x = std::fmax(x1, x2), end_y = std::fmax(py1, py2);
  const double cx0 = std::fmin(x1, x2), cy0 = std::fmin(py1, py2);
  const double cx1 = end_x + ox, cy1 = end_y + poy;
  const double min_x = std::fmin(cx0, cx1), min_y = std::fmin(cy0, cy1);
  const double max_x = std::fmax(cx0, cx1), max_y = std::fmax(cy0, cy1);
  const double step_x = std::fabs(oy), step_y = std::fabs(ox);
  // Without a step (no width, or an unknown side) there is no hatch.
  if (step_x == 0 && step_y == 0) return;

  // The coordinates are plot coordinates already.
  const int flip_mode = g.flip_mode;
  g.flip_mode = 0;
  double sx = min_x, sy = min_y;
  for (int i = 0; i < kMaxHatchLines && sx <= end_x && sy <= end_y; ++i) {
    const double ex = sx + vx, ey = sy + vy;
    if (ex < max_x && ey < max_y) Cad_Write_Line(sx, sy, ex, ey);
    sx += step_x;
    sy += step_y;
  }
  g.flip_mode = flip_mode;
}

}  // namespace

void Oli_Draw_Axis_Cross(double x, double y, const char* label1, const char* label2, double length_cm,
                         double angle) {
  const OliGraphicState& g = g_oli_graphic;
  if (g.axis_crosses == 0) return;
  AxisLabel first = Parse_Axis_Label(label1);
  AxisLabel second = Parse_Axis_Label(label2);

  Oli_Begin_Group();
  Write_Weight(4);
  Write_Solid();
  Oli_Set_Fill_Pattern(kArrowFill);
  const double t = 0.18 / g.scale_max;
  const double L = length_cm / g.scale_max;

  double xs1[6] = {0.0, 0.9 * L, L, 0.8 * L, 0.8 * L, L};
  double ys1[6] = {0.0, 0.0, 0.0, 0.1 * L, -0.1 * L, 0.0};
  Draw_Axis_Arrow(x, y, angle, L, t, xs1, ys1, first);
  double xs2[6] = {0.0, 0.0, 0.0, -0.1 * L, 0.1 * L, 0.0};
  double ys2[6] = {0.0, 0.9 * L, L, 0.8 * L, 0.8 * L, L};
  Draw_Axis_Arrow(x, y, angle, L, t, xs2, ys2, second);
  Oli_End_Group();

  Free_Block(&first.copy);
  Free_Block(&second.copy);
}

void Oli_Draw_Direction_Arrow(double x, double y, double size_cm, double angle, const char* text) {
  const OliGraphicState& g = g_oli_graphic;
  Oli_Begin_Group();
  Write_Weight(4);
  Write_Solid();
  Oli_Set_Fill_Pattern(kArrowFill);
  Write_Height(0.25 * size_cm);
  Write_Style_8(6);

  const double l = 0.2 * size_cm / g.scale_x;
  const double h = 0.2 * size_cm / g.scale_y;
  // The arrow keeps its paper length along an axis of either scale.
  double m;
  if (angle == 0.0 || angle == NUM_PI)
    m = size_cm / g.scale_x;
  else if (Round_To_Decimals(std::fabs(angle - NUM_PI / 2), 4) == 0 ||
           Round_To_Decimals(std::fabs(angle - 3 * NUM_PI / 2), 4) == 0)
    m = size_cm / g.scale_y;
  else
    m = size_cm / g.scale_max;

  double xs[6] = {0.0, m - l / 2, m, m - l, m - l, m + l};
  double ys[6] = {0.0, 0.0, 0.0, h / 2, -h / 2, 0.0};
  Untransform_Points(xs, ys, 6, x, y, angle, 1.0);
  Oli_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
  Fill_Triangle(xs[2], ys[2], xs[3], ys[3], xs[4], ys[4]);
  Oli_Draw_Text_Rotated_Centered(xs[5], ys[5], Text_Or_Empty(text));

  double fx[2] = {-l / 2, l / 2};
  double fy[2] = {0.0, 0.0};
  Untransform_Points(fx, fy, 2, x, y, angle + NUM_PI / 2, 1.0);
  Oli_Draw_Line(fx[0], fy[0], fx[1], fy[1]);
  Oli_End_Group();
}

void Oli_Draw_Arrow_At(double x, double y, double angle, double length, double head_length, double head_width,
                       int style) {
  Oli_Begin_Group();
  double xs[6], ys[6];
  Arrow_Points(length, head_length, head_width, xs, ys);
  Place(xs, ys, 5, x, y, angle);
  Write_Arrow(xs, ys, style);
  Oli_End_Group();
}

void Oli_Draw_Force_Arrow(double x, double y, double angle, double length, double head_length, double head_width,
                          int style, double height, const char* label) {
  Oli_Begin_Group();
  if (angle < 0) {
    double before;
    do {
      before = angle;
      angle += NUM_TWO_PI;
    } while (before < -NUM_TWO_PI);
  }
  double xs[6], ys[6];
  Arrow_Points(length, head_length, head_width, xs, ys);
  Place(xs, ys, 6, x, y, angle);
  Write_Arrow(xs, ys, style);

  if (Has_Text(label)) {
    Write_Height(height);
    Write_Style_8(6);
    g_oli_graphic.text_angle = 0.0;
    // The label stands beyond the tail, on the side the arrow comes from.
    int vertical, horizontal;
    if (angle < NUM_PI / 4)
      vertical = 4, horizontal = 1;
    else if (angle < 3 * NUM_PI / 4)
      vertical = 2, horizontal = 4;
    else if (angle < 5 * NUM_PI / 4)
      vertical = 4, horizontal = 3;
    else if (angle < 7 * NUM_PI / 4)
      vertical = 0, horizontal = 4;
    else
      vertical = 4, horizontal = 1;
    Oli_Draw_Text_Rotated_Format(xs[5], ys[5], vertical, horizontal, "%s", label);
  }
  Oli_End_Group();
}

void Oli_Draw_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                            int style) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  const double length = std::hypot(x2 - x1, y2 - y1);
  double xs[6], ys[6];
  Arrow_Points(length, head_length, head_width, xs, ys);
  Place(xs, ys, 5, x1, y1, a + NUM_PI);
  Oli_Begin_Group();
  Write_Arrow(xs, ys, style);
  Oli_End_Group();
}

void Oli_Draw_Moment_Arrow(double x, double y, double radius, double start, double end, double head_length,
                           double head_width, int style, double height, const char* label) {
  Oli_Begin_Group();
  Oli_Draw_Arc(x, y, 2 * std::fabs(radius), start * NUM_RAD_TO_DEG, (end - start) * NUM_RAD_TO_DEG);
  if (Has_Text(label)) {
    // On the tangent at the arc's end, its tail at the arc.
    const double tip_x = x + radius * std::cos(end) + head_length * std::cos(end + NUM_PI / 2);
    const double tip_y = y + radius * std::sin(end) + head_length * std::sin(end + NUM_PI / 2);
    Oli_Draw_Force_Arrow(tip_x, tip_y, end + NUM_PI / 2, head_length, head_length, head_width, style, height, label);
  }
  Oli_End_Group();
}

void Oli_Draw_Marker_Arrow_Vertical(double x, double y, double length, const char* name) {
  Draw_Marker_Arrow(x, y, length, name, true);
}

void Oli_Draw_Marker_Arrow_Horizontal(double x, double y, double length, const char* name) {
  Draw_Marker_Arrow(x, y, length, name, false);
}

void Oli_Draw_Double_Arrow(double x1, double y1, double x2, double y2, const char* text1, const char* text2) {
  const OliGraphicState& g = g_oli_graphic;
  text1 = Text_Or_Empty(text1);
  text2 = Text_Or_Empty(text2);
  Oli_Begin_Group();
  Write_Width(0.017);
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double L = 0.35 / g.scale_max;

  // Without a first text the second one sits in a gap in the middle.
  const double gap = *text1 ? 0.0 : static_cast<double>(std::strlen(text2)) * 0.0625 / g.scale_max;
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  Oli_Draw_Line(x1, y1, mx - gap * c, my - gap * s);
  Oli_Draw_Line(mx + gap * c, my + gap * s, x2, y2);

  const double barb = 0.1 * NUM_PI;  // 18 degrees
  Oli_Draw_Line(x1 + L * std::cos(a + barb), y1 + L * std::sin(a + barb), x1, y1);
  Oli_Draw_Line(x1 + L * std::cos(a - barb), y1 + L * std::sin(a - barb), x1, y1);
  Oli_Draw_Line(x2 - L * std::cos(a + barb), y2 - L * std::sin(a + barb), x2, y2);
  Oli_Draw_Line(x2 - L * std::cos(a - barb), y2 - L * std::sin(a - barb), x2, y2);

  Oli_Set_Text_Angle(a);
  Write_Height(0.25);
  const double h = 0.2 / g.scale_y;
  Oli_Draw_Text_Rotated_Centered(mx - h * s, my + h * c, text1);
  if (*text1)
    Oli_Draw_Text_Rotated_Centered(mx + h * s, my - h * c, text2);
  else
    Oli_Draw_Text_Rotated_Centered(mx, my, text2);
  Oli_End_Group();
}

void Oli_Draw_Section_Cut_Line(double x1, double y1, double x2, double y2, double d_cm, const char* label1,
                               const char* label2) {
  const OliGraphicState& g = g_oli_graphic;
  Oli_Begin_Group();
  Write_Width(0.025);
  Write_Line_Type(4, "0.2 0.07 0.008 0.07");

  const double a = Line_Angle(x1, y1, x2, y2);
  const double s = std::sin(a), c = std::cos(a);
  const double ax = x1 - 2 * d_cm * s / g.scale_x, ay = y1 + 2 * d_cm * c / g.scale_y;
  const double bx = x2 - 2 * d_cm * s / g.scale_x, by = y2 + 2 * d_cm * c / g.scale_y;
  if (label1) Oli_Draw_Line(ax, ay, x1, y1);
  Oli_Draw_Line(x1, y1, x2, y2);
  if (label2) Oli_Draw_Line(x2, y2, bx, by);

  // Equilateral heads with their tips at the stroke ends, pointing away.
  double h = 0.26 / g.scale_max;
  if (d_cm > 0) h = -h;
  Oli_Set_Fill_Pattern(kSolidFill);
  Write_Solid();
  if (label1)
    Fill_Triangle(ax, ay, ax + h * std::cos(a + 120 * NUM_DEG_TO_RAD), ay + h * std::sin(a + 120 * NUM_DEG_TO_RAD),
                  ax + h * std::cos(a + 60 * NUM_DEG_TO_RAD), ay + h * std::sin(a + 60 * NUM_DEG_TO_RAD));
  if (label2)
    Fill_Triangle(bx, by, bx - h * std::cos(a - 60 * NUM_DEG_TO_RAD), by - h * std::sin(a - 60 * NUM_DEG_TO_RAD),
                  bx - h * std::cos(a - 120 * NUM_DEG_TO_RAD), by - h * std::sin(a - 120 * NUM_DEG_TO_RAD));

  Write_Height(0.25);
  Write_Style_8(6);
  auto label_at = [&](const char* label, double px, double py) {
    if (!Has_Text(label)) return;
    double gap = (static_cast<double>(std::strlen(label)) + 0.5) * 0.09259259259259259 / g.scale_x;
    if (d_cm < 0) gap = -gap;
    Oli_Draw_Text_Rotated_Centered(px - gap * s, py + gap * c, label);
  };
  label_at(label1, ax, ay);
  label_at(label2, bx, by);
  Oli_End_Group();
}

void Oli_Draw_Fastener_Symbol(int unused, int kind, double d, double x, double y, double e) {
  (void)unused;
  const double sign = g_oli_graphic.flip_mode == 2 ? -1.0 : 1.0;
  Oli_Begin_Group();
  Write_Width(0.02);
  switch (kind) {
    case 0:
      Bolt_Head(x - 4, x - 4 - d / 2, d, y);
      Bolt_Centre_Line(x - 4 - 1.5 * d, x - 4 + d, y);
      break;
    case 1:
      Bolt_Head(x, x + 4, d, y);
      Bolt_Rectangle(x + 4 + d / 2, y - d / 2 + 0.16 * d, x + 4 + d / 2 + 5, y + d / 2 - 0.16 * d, 20, 3);
      Bolt_Centre_Line(x + 4 - d, x + 4 + 1.5 * d, y);
      break;
    case 2:
    case 3:
      Bolt_Hexagon(x, y, 0.433 * d, 0.25 * d, 43, 3);
      if (kind == 3) Bolt_Hexagon(x, y, 0.216 * d, 0.125 * d, 1, 4);
      Write_Width(0.015);
      Write_Solid();
      Bolt_Cross(x, y, 0.8 * d);
      break;
    case 4:
    case 5: {
      Bolt_Thin_Pen(0.035);
      const double xe = x + e + d / 2;
      Oli_Draw_Line(x - d / 2, y, xe, y);
      Oli_Draw_Line(x - d / 4, y - d / 4, x - d / 4, y + d / 4);
      Oli_Draw_Line(xe - d / 4, y - d / 4, xe - d / 4, y + d / 4);
      if (kind == 4) {
        Oli_Draw_Line(xe - d / 4, y + sign * d / 4, xe, y + sign * d / 2);
        Oli_Draw_Line(xe, y + sign * d / 2, xe + 0.12 * d, y + sign * 0.38 * d);
      }
      break;
    }
    case 6:
    case 7:
      Bolt_Thin_Pen(0.035);
      Oli_Draw_Line(x, y - 0.6 * d, x, y + 0.6 * d);
      Oli_Draw_Line(x - 0.6 * d, y, x + 0.6 * d, y);
      Oli_Set_Fill_Pattern(kSolidFill);
      if (Plot_Open()) Cad_Set_Filling(0);
      if (g_oli_graphic.filling_enabled) Oli_Fill_Circle(x, y, 0.2 * d);
      if (kind == 6) {
        Oli_Draw_Line(x, y, x + 0.426 * d, y + sign * 0.426 * d);
        Oli_Draw_Line(x + 0.426 * d, y + sign * 0.426 * d, x + 0.546 * d, y + sign * (0.426 * d - 0.18 * d));
      }
      break;
    default:
      break;
  }
  Oli_End_Group();
}

void Oli_Draw_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side) {
  const double a = Line_Angle(x1, y1, x2, y2);
  const double s = std::sin(a), c = std::cos(a);
  const double sm = std::sin(a - 45 * NUM_DEG_TO_RAD), cm = std::cos(a - 45 * NUM_DEG_TO_RAD);
  const double sp = std::sin(a + 45 * NUM_DEG_TO_RAD), cp = std::cos(a + 45 * NUM_DEG_TO_RAD);
  const double k = 1.41 * w;
  double ox = 0, oy = 0, vx = 0, vy = 0;
  switch (side) {
    case 0: ox = -w * s, oy = -w * c, vx = k * sm, vy = -k * cm; break;
    case 1: ox = w * s, oy = w * c, vx = k * sm, vy = k * cm; break;
    case 2: ox = w * s, oy = -w * c, vx = k * sp, vy = k * cp; break;
    case 3: ox = -w * s, oy = w * c, vx = k * sm, vy = k * cm; break;
    default: break;
  }

  Oli_Begin_Group();
  Write_Width(0.0);
  Write_Line_Type(2, "0.01 0.55");
  Oli_Set_Fill_Pattern(kHatchFill);
  if (Plot_Open()) {
    Cad_Set_Line_Type(0);
    Cad_Set_Pen(0);
    Write_Hatch(x1, y1, x2, y2, ox, oy, vx, vy);
  }
  // The plot file has the hatch lines instead of an area for the strip.
  double xs[4] = {x1, x2, x2 + ox, x1 + ox};
  double ys[4] = {y1, y2, y2 + oy, y1 + oy};
  FILE* plot = g_cad_export.file;
  g_cad_export.file = nullptr;
  if (g_oli_graphic.filling_enabled) Oli_Fill_Quad(xs, ys);
  g_cad_export.file = plot;
  Oli_End_Group();
}
