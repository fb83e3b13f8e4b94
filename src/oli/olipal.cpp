// Palette drawing helpers of the part and component drawings.

#include "oli/olipal.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/codepage.h"
#include "core/textline.h"
#include "core/ulmo.h"
#include "core/numeric.h"
#include "oli/oliarcs.h"
#include "oli/olicolor.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"

namespace {

constexpr double kDegreesToGrid = 0.08888888888888889;  // 16 / 180
constexpr double kRoundUp = 0.5555555555555556;          // 5 / 9
// Pen role of the bar labels' text colour.
constexpr int kBarLabelRole = 22;

void Write_Weight_Into(TextLine* line, int weight) { line->Piece(" 4 ", 3).Int(weight).Char('\n'); }

void Write_Weight(int weight) {
  TextLine line(g_oli_graphic.stream);
  Write_Weight_Into(&line, weight);
}

// Index of an angle on the pi/16 grid, rounded from 4/9 of a step on.
int Grid_Index(double degrees) {
  const double v = degrees * kDegreesToGrid;
  const double k = std::trunc(std::fabs(v) + kRoundUp);
  return static_cast<int>(v < 0 ? -k : k);
}

}  // namespace

int Plot_Draw_Line_With_Pen(double x1, double y1, double x2, double y2, int slot, int weight) {
  if (slot < 0 || weight < 0) return 0;
  {
    // The group's records written at once.
    TextLine line(g_oli_graphic.stream);
    Oli_Begin_Group_Into(&line);
    Plot_Use_Palette_Color_Into(&line, slot);
    Write_Weight_Into(&line, weight);
    Oli_Draw_Line_Into(&line, x1, y1, x2, y2);
    Oli_End_Group_Into(&line);
  }
  return Oli_Graphic_Status();
}

int Plot_Draw_Circle_With_Pens(double x, double y, double radius, int fill_slot, int pattern, int weight,
                               int outline_slot) {
  Oli_Begin_Group();
  if (fill_slot >= 0) {
    Plot_Use_Palette_Color(fill_slot);
    Oli_Set_Fill_Pattern(pattern);
    Oli_Fill_Circle(x, y, 2 * radius);
  }
  if (weight >= 0) {
    Write_Weight(weight);
    Plot_Use_Palette_Color(outline_slot);
  }
  Oli_Draw_Arc(x, y, 2 * radius, 0.0, 360.0);
  return Oli_End_Group();
}

int Plot_Draw_Polygon_Ring(double x, double y, double R, double r, int n, int fill_slot, int pattern, int weight,
                           int outline_slot) {
  // n < 1 has no step angle.
  if (fill_slot < 0 || n > 64 || n < 1 || (weight < 0 && outline_slot < 0)) return 0;
  const double step = NUM_TWO_PI / n;
  const bool ring = (r > 0 && r < R) || (R < r && r < 0);

  std::vector<double> xs, ys;
  xs.push_back(x + R);
  ys.push_back(y);
  for (int k = 1; k < n; ++k) {
    xs.push_back(x + R * std::cos(k * step));
    ys.push_back(y + R * std::sin(k * step));
  }
  if (ring) {
    // Out along the cut at angle 0, round the inner contour the other way, back.
    xs.push_back(x + R);
    ys.push_back(y);
    xs.push_back(x + r);
    ys.push_back(y);
    for (int k = n - 1; k >= 1; --k) {
      xs.push_back(x + r * std::cos(k * step));
      ys.push_back(y + r * std::sin(k * step));
    }
    xs.push_back(x + r);
    ys.push_back(y);
  }

  Oli_Begin_Group();
  Plot_Use_Palette_Color(fill_slot);
  Oli_Set_Fill_Pattern(pattern);
  // The fill turns its arrays for the block; the outline keeps the originals.
  std::vector<double> fx = xs, fy = ys;
  Oli_Fill_Polygon(static_cast<int>(fx.size()), fx.data(), fy.data());
  if (weight >= 0 && outline_slot >= 0) {
    Plot_Use_Palette_Color(outline_slot);
    Write_Weight(weight);
    for (int k = 0; k < n; ++k) {
      const int next = (k + 1) % n;
      Oli_Draw_Line(xs[k], ys[k], xs[next], ys[next]);
    }
    if (ring) {
      const size_t inner = static_cast<size_t>(n) + 1;  // (x + r, y) at the start of the inner contour
      for (size_t i = inner; i + 1 < xs.size(); ++i) Oli_Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    }
  }
  return Oli_End_Group();
}

int Plot_Draw_Band_Line(double x1, double y1, double x2, double y2, double width, int mode) {
  if (std::fabs(width) >= 0.01 && mode == 0) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double s = std::sin(a) * width / 2, c = std::cos(a) * width / 2;
    double xs[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    double ys[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    return Oli_Fill_Polygon(4, xs, ys);
  }
  return Oli_Draw_Line(x1, y1, x2, y2);
}

int Plot_Draw_Arc_Band(double x, double y, double radius, double start, double sweep, int fill_slot, int pattern,
                       int outline_slot, double width, int mode) {
  if (sweep < 0.001) return 0;
  const int k0 = Grid_Index(start);
  const int k1 = Grid_Index(start + sweep);
  std::vector<double> xs, ys;
  for (int k = k0; k <= k1; ++k) {
    const double t = k * NUM_PI / 16;
    xs.push_back(x - radius * std::cos(t));
    ys.push_back(y + radius * std::sin(t));
  }
  const int n = static_cast<int>(xs.size());

  Oli_Begin_Group();
  if (fill_slot >= 0) {
    Plot_Use_Palette_Color(fill_slot);
    Oli_Set_Fill_Pattern(pattern);
    std::vector<double> fx = xs, fy = ys;
    Oli_Fill_Polygon(n, fx.data(), fy.data());
  }
  if (outline_slot >= 0) {
    Plot_Use_Palette_Color(outline_slot);
    Oli_Set_Fill_Pattern(pattern);
    for (int i = 0; i + 1 < n; ++i) Plot_Draw_Band_Line(xs[i], ys[i], xs[i + 1], ys[i + 1], width, mode);
  }
  return Oli_End_Group();
}

int Plot_Draw_Bar_Label(double x, double y, int count, double diameter, double spacing) {
  const double D = 10 * diameter;  // millimetres
  if (D < 0 || diameter < 0.001 || (count < 1 && spacing <= 0.01)) return 0;
  // Whole millimetres, written as such.
  const double k = std::trunc(std::fabs(D) + kRoundUp);
  const bool whole = std::fabs(k - D) < 0.01;
  const bool spaced = spacing > 0.01;

  char label[128];
  const char* field;
  if (count >= 1 && spaced) {
    if (whole)
      std::snprintf(label, sizeof label, "%d%s%.0f/%.0lf", count, CP_DIAMETER_STR, k, spacing), field = "    ";
    else
      std::snprintf(label, sizeof label, "%d%s%.1lf/%.1lf", count, CP_DIAMETER_STR, D, spacing), field = "     ";
  } else if (count >= 1) {
    if (whole)
      std::snprintf(label, sizeof label, "%d%s%.0f", count, CP_DIAMETER_STR, k), field = "   ";
    else
      std::snprintf(label, sizeof label, "%d%s%.1lf", count, CP_DIAMETER_STR, D), field = "    ";
  } else {
    if (whole)
      std::snprintf(label, sizeof label, "%s%.0f/%.0lf", CP_DIAMETER_STR, k, spacing), field = "   ";
    else
      std::snprintf(label, sizeof label, "%s%.1lf/%.1lf", CP_DIAMETER_STR, D, spacing), field = "    ";
  }

  Oli_Begin_Group();
  Oli_Draw_Boxed_Text_Height(x, y, 0.2, field);
  Plot_Use_Palette_Color(g_plot_pen_roles[kBarLabelRole]);
  Oli_Draw_Text_Centered(x, y, label);
  return Oli_End_Group();
}
