// Charts and curve plots.

#include "oli/olichart.h"

#include <cmath>
#include <cstdio>

#include "core/numeric.h"
#include "core/sorting.h"
#include "core/ulmo.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"

namespace {

// Far more ticks than a chart has room for; keeps a tiny step from writing
// for ever.
constexpr int kMaxTicks = 10000;

OliDoc* Stream() { return g_oli_graphic.stream; }
void Write_Weight(int weight) { Print_To_File(Stream(), " 4 %d\n", weight); }
// The line style stays in force for the records after it, so code that has drawn a dotted line
// calls this before the next solid one.
void Write_Solid() { Print_To_File(Stream(), " 38 %d %s %d\n", 0, " ", 0); }
void Write_Dotted() { Print_To_File(Stream(), " 38 %d %s %d\n", 2, "0.03 0.05", 0); }

// Draws the arrow heads of the axes; writes nothing while filling is switched off in the graphic
// state.
void Fill_Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  double xs[3] = {ax, bx, cx};
  double ys[3] = {ay, by, cy};
  if (g_oli_graphic.filling_enabled) Oli_Fill_Triangle(xs, ys);
}

// Decimals of the tick labels: two below a step of 0.1, one below 1.
int Tick_Decimals(double step) {
  // The difference is rounded before the test, so a step a hair off the limit counts as on it:
  // 0.05 gives two decimals, 0.1 and 0.5 give one, 1 gives none. 0.96 also gives none, since -0.04
  // rounds to zero at one decimal.
  if (Round_To_Decimals(step - 0.1, 2) < 0) return 2;
  if (Round_To_Decimals(step - 1, 1) < 0) return 1;
  return 0;
}

// A tick label of the x axis, its tick across the axis and its grid line.
void X_Tick(const OliChart& c, double t, int decimals, double ty, bool negative) {
  // With y_direction 0 all labels lie on the y_min side of the axis, and only the alignment code
  // differs by sign. Otherwise negative ticks are labelled towards y_max and positive ones towards
  // y_min.
  if (c.y_direction == 0) {
    if (negative)
      Oli_Draw_Text_Rotated_Format(t, -2 * ty, 2, 4, "%.*f", decimals, t);
    else
      Oli_Draw_Text_Rotated_Format(t, -2 * ty, 0, 4, "%.*f", decimals, t);
  } else {
    if (negative)
      Oli_Draw_Text_Rotated_Format(t, 1.5 * ty, 0, 4, "%.*f", decimals, t);
    else
      Oli_Draw_Text_Rotated_Format(t, -1.5 * ty, 2, 4, "%.*f", decimals, t);
  }
  // Set again for each tick, because the grid line of the tick before leaves weight 1 and the
  // dotted style behind.
  Write_Weight(2);
  Write_Solid();
  Oli_Draw_Line(t, -ty, t, ty);
  if (c.grid) {
    Write_Weight(1);
    Write_Dotted();
    Oli_Draw_Line(t, c.y_min, t, c.y_max);
  }
}

void Y_Tick(const OliChart& c, double t, int decimals, double tx) {
  // Either sign puts the label on the margin_left side of the axis, since x_max is the end next to
  // that margin when x_direction is not 1.
  if (c.x_direction == 1)
    Oli_Draw_Text_Rotated_Format(-1.5 * tx, t, 4, 1, "%.*f", decimals, t);
  else
    Oli_Draw_Text_Rotated_Format(1.5 * tx, t, 4, 3, "%.*f", decimals, t);
  Write_Weight(2);
  Write_Solid();
  Oli_Draw_Line(-tx, t, tx, t);
  if (c.grid) {
    Write_Weight(1);
    Write_Dotted();
    Oli_Draw_Line(c.x_min, t, c.x_max, t);
  }
}

}  // namespace

// Defaults that already give a valid chart. The steps of -1 mean no ticks, as Oli_Begin_Chart
// draws them only for a step above 0.
void Oli_Chart_Init(OliChart* chart) {
  chart->width = 5.0;
  chart->height = 5.0;
  chart->margin_top = chart->margin_right = chart->margin_bottom = chart->margin_left = 0.5;
  chart->x_min = 0.0;
  chart->x_max = 100.0;
  chart->y_min = 0.0;
  chart->y_max = 100.0;
  chart->x_direction = 1;
  chart->y_direction = 0;
  chart->x_step = -1.0;
  chart->y_step = -1.0;
  chart->grid = 0;
  chart->x_label[0] = '\0';
  chart->y_label[0] = '\0';
}

// Returns 0 with the axes drawn, or 1 with nothing written. The outcome is kept in chart_open,
// which Oli_End_Chart and Oli_Plot_Curve consult. A range that rounds to 0 at three decimals, such
// as 0.0004, counts as empty.
int Oli_Begin_Chart(OliDoc* stream, const OliChart* chart) {
  OliGraphicState& g = g_oli_graphic;
  const OliChart& c = *chart;
  g.chart_open = 1;
  if (Round_To_Decimals(c.x_max - c.x_min, 3) <= 0) g.chart_open = 0;
  if (Round_To_Decimals(c.y_max - c.y_min, 3) <= 0) {
    g.chart_open = 0;
    return 1;
  }
  if (g.chart_open == 0) return 1;
  // Paper centimetres per data unit, after the margins. The defaults give (5 - 1) / 100 = 0.04, so
  // 1 mm on paper is 0.1 / 0.04 = 2.5 units.
  const double sx = (c.width - (c.margin_left + c.margin_right)) / (c.x_max - c.x_min);
  const double sy = (c.height - (c.margin_top + c.margin_bottom)) / (c.y_max - c.y_min);
  // Margins that leave no room for the data give no chart either.
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) {
    g.chart_open = 0;
    return 1;
  }

  // Opposite corners of the graphic in data units, margins included: -12.5 and 112.5 along x for
  // the defaults. Swapping the ends reverses an axis, while each margin keeps its side of the
  // paper.
  double x1, x2, y1, y2;
  if (c.x_direction == 1)
    x1 = c.x_min - c.margin_left / sx, x2 = c.x_max + c.margin_right / sx;
  else
    x1 = c.x_max + c.margin_left / sx, x2 = c.x_min - c.margin_right / sx;
  if (c.y_direction == 0)
    y1 = c.y_min - c.margin_bottom / sy, y2 = c.y_max + c.margin_top / sy;
  else
    y1 = c.y_max + c.margin_bottom / sy, y2 = c.y_min - c.margin_top / sy;
  Oli_Begin_Graphic(stream, x1, y1, x2, y2, sx, sy, 0, nullptr);
  // 1 mm in data units.
  const double tx = 0.1 / sx, ty = 0.1 / sy;

  Print_To_File(Stream(), " 13 %lf\n", 0.25);
  Print_To_File(Stream(), " 16 %lf\n", 2.0);
  Write_Solid();
  // The axis lies at y = 0, not at y_min. Its arrow head reaches 2 mm past x_max and the label
  // starts 3 mm past it.
  Oli_Draw_Line(c.x_min, 0, c.x_max, 0);
  Fill_Triangle(c.x_max + 2 * tx, 0, c.x_max, -ty, c.x_max, ty);
  if (c.x_direction == 3)
    Oli_Draw_Text_Rotated_Format(c.x_max + 3 * tx, 0, 4, 1, "%s", c.x_label);
  else
    Oli_Draw_Text_Rotated_Format(c.x_max + 3 * tx, 0, 4, 3, "%s", c.x_label);

  if (c.x_step > 0) {
    const int decimals = Tick_Decimals(c.x_step);
    Print_To_File(Stream(), " 13 %lf\n", 0.2);
    // Ticks are multiples of the step counted outwards from 0, so the origin gets none. The ends
    // are left out as well: 0 to 100 in steps of 25 gives 25, 50 and 75.
    for (int j = 1; j <= kMaxTicks && -j * c.x_step > c.x_min; ++j)
      X_Tick(c, -j * c.x_step, decimals, ty, true);
    for (int j = 1; j <= kMaxTicks && j * c.x_step < c.x_max; ++j) X_Tick(c, j * c.x_step, decimals, ty, false);
  }

  // Takes back what the x ticks may have left in force: the grid's weight and dotted style, and
  // the 0.2 of record 13.
  Write_Weight(2);
  Print_To_File(Stream(), " 13 %lf\n", 0.25);
  Write_Solid();
  Oli_Draw_Line(0, c.y_min, 0, c.y_max);
  Fill_Triangle(0, c.y_max + 2 * ty, -tx, c.y_max, tx, c.y_max);
  if (c.y_direction == 2)
    Oli_Draw_Text_Rotated_Format(0, c.y_max + 2.5 * ty, 0, 4, "%s", c.y_label);
  else
    Oli_Draw_Text_Rotated_Format(0, c.y_max + 2.5 * ty, 2, 4, "%s", c.y_label);

  if (c.y_step > 0) {
    const int decimals = Tick_Decimals(c.y_step);
    Print_To_File(Stream(), " 13 %lf\n", 0.2);
    for (int j = 1; j <= kMaxTicks && -j * c.y_step > c.y_min; ++j) Y_Tick(c, -j * c.y_step, decimals, tx);
    for (int j = 1; j <= kMaxTicks && j * c.y_step < c.y_max; ++j) Y_Tick(c, j * c.y_step, decimals, tx);
  }
  return 0;
}

// Ends the graphic only if Oli_Begin_Chart succeeded, so it may be called after a refused chart.
// The flag stays set.
void Oli_End_Chart(void) {
  if (g_oli_graphic.chart_open == 1) Print_To_File(Stream(), " -1\n");
}

// Writes a complete graphic of its own, from header to end record, and replaces the scales in the
// shared state. An open chart must therefore be ended first.
void Oli_Plot_Curve(OliDoc* stream, int n, const double* xs, const double* ys, int x_direction, int y_downward,
                    double width_cm, double height_cm) {
  OliGraphicState& g = g_oli_graphic;
  if (g.chart_open == 0 || n < 1 || !xs || !ys) return;
  // The ranges always hold the origin, so both axes are drawn.
  const double x_small = xs[Index_Of_Extreme(n, xs, 0)], x_large = xs[Index_Of_Extreme(n, xs, 1)];
  const double y_small = ys[Index_Of_Extreme(n, ys, 0)], y_large = ys[Index_Of_Extreme(n, ys, 1)];
  // Points from 20 to 80 give the range 0 to 80; points that are all negative end at 0.
  const double xlo = x_small < 0 ? x_small : 0, xhi = x_large > 0 ? x_large : 0;
  const double ylo = y_small < 0 ? y_small : 0, yhi = y_large > 0 ? y_large : 0;
  // Points on one axis only would need an infinite scale along the other.
  if (!(xhi - xlo > 0) || !(yhi - ylo > 0)) return;

  g.stream = stream;
  g.dimension_toggle = 0;
  g.scale_x = width_cm / (xhi - xlo);
  g.scale_y = height_cm / (yhi - ylo);
  g.scale_min = std::fmin(g.scale_x, g.scale_y);
  g.scale_max = std::fmax(g.scale_x, g.scale_y);
  g.text_factor = 0.3 / g.scale_max;
  g.text_angle = 0.0;
  g.rotation = 0.0;
  g.mirror_sign = 1.0;

  Print_To_File(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Print_To_File(stream, "%d\n", -1);
  // The frame is in paper centimetres with 1 cm added on each side: x from 0 to 50 on a width of
  // 10 has scale 0.2 and runs from -1 to 11. Exchanging the two ends below turns an axis round.
  const double left = xlo * g.scale_x - 1, right = xhi * g.scale_x + 1;
  const double bottom = ylo * g.scale_y - 1, top = yhi * g.scale_y + 1;
  Print_To_File(stream, "%lf %lf %lf %lf\n", x_direction == 1 ? left : right, x_direction == 1 ? right : left,
                y_downward ? top : bottom, y_downward ? bottom : top);
  Oli_Draw_Line(xlo, 0, xhi, 0);
  Oli_Draw_Line(0, ylo, 0, yhi);
  // A single point has no segment, so only the axes appear.
  for (int i = 0; i + 1 < n; ++i) Oli_Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  Print_To_File(stream, " -1\n");
}
