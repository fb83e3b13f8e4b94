// Diagrams along a base line and distribution diagrams.

#include "oli/olidiagram.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/polygon2d.h"
#include "core/ulmo.h"
#include "core/numeric.h"
#include "oli/oliarcs.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"

namespace {

// Draws two kinds of diagram into the graphic stream of the printout. A line diagram is a record
// that Line_Diagram_Init sets up and Line_Diagram_Free releases; its drawing builds the curve in a
// frame turned onto the base line and turns the points back before writing them. A distribution
// enters through one of two public functions, which refuse unusable input and map the stations to
// heights, and both end in Draw_Distribution. The refusal has to come first, because
// Draw_Distribution opens a group at once and writes records as it goes.
constexpr int kAreaFill = 11;
constexpr int kMaxStations = 100;
// Far more ticks than a value axis has room for; keeps a range of absurd
// size from writing for ever.
constexpr int kMaxTicks = 1000;

OliDoc* Stream() { return g_oli_graphic.stream; }

bool All_Finite(const double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

// Line_Diagram_Init promises arrays of zeros and gets them here through the last argument;
// Line_Diagram_Copy passes 0 instead, since it overwrites every element.
double* New_Doubles(int n) { return static_cast<double*>(Resize_Block(nullptr, sizeof(double) * n, 1)); }

// The value axis of a distribution: its step and the decimals of its labels.
struct TickStep {
  double step;
  int decimals;
};

// Half the range rounded down to one significant digit.
TickStep Tick_Step(double range) {
  double half = range / 2;
  if (range > 2e-7 && range < 2) {
    int k = 0;
    double d;
    for (;;) {
      k += 1;
      d = 10 * half;
      if (k > 999 || !(half < 0.1)) break;
      half = d;
    }
    return {std::pow(10.0, -k) * std::trunc(d + 0.0001), k};
  }
  if (range > 20) {
    int k = 0;
    double d;
    for (;;) {
      k -= 1;
      d = half / 10;
      if (k < -9999 || !(half > 100)) break;
      half = d;
    }
    return {std::pow(10.0, -k) * std::trunc(d + 0.0001), 0};
  }
  return {std::trunc(half + 0.0001), 0};
}

// Where a distribution's value axis, zero line and label stand; the two
// variants place them slightly differently.
struct DistributionFrame {
  double x1, y1, x2, y2;  // the box, the title line taken off
  double h;               // text height
  bool even;
};

struct DistributionValues {
  double vmin, vmax, range, scale, span;
  bool all_neg, mixed;
};

// The label shows exactly the decimals of the step, so neighbouring ticks cannot print the same
// number.
void Tick(double x, double yhi, double h, int decimals, double value) {
  Oli_Draw_Line(x, yhi - 0.06, x, yhi + 0.06);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  Oli_Draw_Text_Rotated_Centered(x, yhi + 0.4 * h + 0.08, text);
}

// Needs at least two values, all finite, and a box that Distribution_Box has accepted. Y_stations
// holds heights already mapped into the box; values is taken by copy because the constant case
// overwrites its ends.
int Draw_Distribution(DistributionFrame f, const std::vector<double>& Y_stations, std::vector<double> values,
                      const char* label, const char* title) {
  const int n = static_cast<int>(values.size());
  const double h = f.h;
  Oli_Begin_Group();

  // The curve occupies elements 1 to n; elements 0 and n + 1 are the two corners that close the
  // area on its straight edge.
  std::vector<double> X(n + 2), Y(n + 2);
  for (int i = 1; i <= n; ++i) Y[i] = Y_stations[i - 1];

  DistributionValues v{};
  v.vmin = 1e30;
  v.vmax = -1e30;
  for (double value : values) {
    if (value < v.vmin) v.vmin = value;
    if (value > v.vmax) v.vmax = value;
  }
  v.range = v.vmax - v.vmin;
  if (v.range > -1e-5 && v.range < 1e-5) {
    // A constant value is drawn as a block from the zero line, closed at both
    // ends; only this working copy is changed.
    values[n - 1] = 0;
    values[0] = 0;
    if (v.vmax <= 0 && v.vmin < 0) {
      v.range = -v.vmin;
      v.vmax = 0;
    } else if (v.vmax > 0) {
      v.vmin = 0;
      v.range = v.vmax;
    }
  }
  // From here on vmin and vmax may be the adjusted ones: a constant 3 now counts as 0 to 3, a
  // constant -3 as -3 to 0.
  v.all_neg = v.vmin < 0 && v.vmax <= 0;
  v.mixed = v.vmin < 0 && v.vmax > 0;
  // base + W equals x2, so the smallest value lands on base and the largest on the right edge of
  // the box.
  const double W = (f.x2 + 0.04) - (f.x1 + h);
  if (v.range >= 1e-5) {
    v.scale = W / v.range;
    v.span = v.range * v.scale;
  } else {
    v.scale = 1;
    v.span = v.range;
  }

  Oli_Set_Fill_Pattern(kAreaFill);
  const double base = f.x1 + h - 0.04;
  Print_To_File(Stream(), " 6 %lf\n", 0.015);
  for (int i = 1; i <= n; ++i) X[i] = (values[i - 1] - v.vmin) * v.scale + base;
  // The straight edge stands at zero only when zero lies within the range. For values from 2 to 5
  // it stands at base, the place of 2; for values from -5 to -2 at x2, the place of -2.
  if (v.mixed)
    X[0] = base - v.scale * v.vmin;
  else if (v.vmin >= 0 && v.vmax > 0)
    X[0] = base;
  else
    X[0] = f.x2;
  X[n + 1] = X[0];
  Y[0] = Y[1];
  Y[n + 1] = Y[n];

  double xlo, xhi, ylo, yhi;
  // The even variant frames the whole box, the other one only what the polygon really covers; the
  // axis, ticks and labels below all hang on these four limits.
  if (f.even) {
    xlo = base, xhi = f.x2, ylo = f.y1, yhi = f.y2;
  } else {
    xlo = xhi = X[0];
    ylo = yhi = Y[0];
    for (int i = 1; i < n + 2; ++i) {
      xlo = std::fmin(xlo, X[i]), xhi = std::fmax(xhi, X[i]);
      ylo = std::fmin(ylo, Y[i]), yhi = std::fmax(yhi, Y[i]);
    }
  }

  if (v.range > 1e-5) {
    Oli_Fill_Polygon(n + 2, X.data(), Y.data());
    Oli_Draw_Polygon(n + 2, X.data(), Y.data());
  }

  Print_To_File(Stream(), " 6 %lf\n", 0.04);
  // Place of the value zero. With values from -2 to 3 and a scale of 2 it lies 4 to the right of
  // the left edge.
  const double Z = (f.even ? base : xlo) - v.scale * v.vmin;
  if (v.vmin >= 0)
    Oli_Draw_Line(xlo, ylo, xlo, yhi);
  else if (v.all_neg)
    Oli_Draw_Line(xhi, ylo, xhi, yhi);
  else
    Oli_Draw_Line(Z, ylo, Z, yhi);
  Oli_Draw_Line(xlo, yhi, xlo + v.span, yhi);

  Print_To_File(Stream(), " 6 %lf\n", 0.01);
  const TickStep t = Tick_Step(v.range);
  g_oli_graphic.text_angle = 0.0;
  Print_To_File(Stream(), " 8 %d\n", 6);
  Print_To_File(Stream(), " 13 %lf\n", 0.8 * h);
  if (v.range > 1e-5) {
    const double step = t.step;
    // For values from 7 to 20 the step is 6: the multiple 6 is passed over, 12 and 18 get ticks,
    // and 24 ends the loop.
    if (v.vmin >= 0 && v.vmax >= step) {
      // The multiples below the smallest value are skipped without counting.
      const double first = std::fmax(1.0, std::floor(v.vmin / step));
      for (int j = 0; j < kMaxTicks; ++j) {
        const double value = (first + j) * step;
        if (value > v.vmax) break;
        if (value <= v.vmin) continue;
        Tick(v.scale * value + (xlo - v.scale * v.vmin), yhi, h, t.decimals, value);
      }
    } else if (v.all_neg) {
      for (int j = 1; j <= kMaxTicks && -j * step >= v.vmin; ++j)
        Tick((xhi - v.scale * v.vmax) - j * step * v.scale, yhi, h, t.decimals, -j * step);
    } else if (v.mixed) {
      Oli_Draw_Text_Rotated_Centered(Z, yhi + 0.4 * h + 0.08, "0");
      for (int j = 1; j <= kMaxTicks && -j * step >= v.vmin; ++j)
        Tick(Z - j * step * v.scale, yhi, h, t.decimals, -j * step);
      for (int j = 1; j <= kMaxTicks && j * step <= v.vmax; ++j)
        Tick(Z + j * step * v.scale, yhi, h, t.decimals, j * step);
    }
  }

  Print_To_File(Stream(), " 7 %d\n", 7);
  Oli_Set_Fill_Pattern(0);
  Print_To_File(Stream(), " 23 %d %d\n", 1, 0);

  // The label stands beside the line drawn for the axis: left of it for positive and mixed values,
  // right of it when all are negative, so that it stays off the area.
  const double m = (ylo + yhi) / 2;
  double label_x;
  if (f.even) {
    if (v.vmin >= 0)
      label_x = f.x1 + h - 0.08 - 0.8 * h;
    else if (v.all_neg)
      label_x = f.x2 + 0.04 + 0.8 * h;
    else
      label_x = f.x1 + h - 0.08 - (v.vmin * v.scale + 0.8 * h);
    Oli_Draw_Text_Vertical(label_x, m, label);
    if (title && *title) Oli_Draw_Text_Centered((base + f.x2) / 2, f.y1 - 0.95 * h, title);
  } else {
    if (v.vmin >= 0)
      label_x = xlo - 0.04 - 0.8 * h;
    else if (v.all_neg)
      label_x = xhi + 0.04 + 0.8 * h;
    else
      label_x = xlo - v.scale * v.vmin - 0.04 - 0.8 * h;
    Print_To_File(Stream(), " 13 %lf\n", h);
    Oli_Set_Text_Angle(NUM_PI / 2);
    Oli_Draw_Text_Rotated_Centered(label_x, m, label);
    g_oli_graphic.text_angle = 0.0;
    if (title && *title) Oli_Draw_Text_Rotated_Centered((xlo + xhi) / 2, ylo - 0.95 * h, title);
  }
  Oli_End_Group();
  return 1;
}

// The box after the title line, or false when the diagram has no room.
bool Distribution_Box(DistributionFrame* f, double station_span, int n, const char* title) {
  if (title && *title) f->y1 += 1.3 * f->h;
  if (station_span < 0.1) return false;
  if ((f->x2 + 0.04) - (f->x1 + f->h) < 0.1) return false;
  if (f->y2 - f->y1 < 0.1) return false;
  return n >= 2 && n <= kMaxStations;
}

}  // namespace

// Overwrites the array pointers without releasing them, so a record that still owns arrays has to
// go through Line_Diagram_Free first.
void Line_Diagram_Init(OliLineDiagram* diagram, int n) {
  diagram->name[0] = '\0';
  diagram->fill_pattern = kAreaFill;
  diagram->start_x = diagram->start_y = 0.0;
  diagram->end_x = diagram->end_y = 0.0;
  diagram->dashed_side = 1;
  diagram->spare = 2;
  diagram->count = n;
  diagram->stations = n > 0 ? New_Doubles(n) : nullptr;
  diagram->values = n > 0 ? New_Doubles(n) : nullptr;
  diagram->value_scale = 1.0;
  diagram->label_offset = 0.3;
  diagram->decimals = 2;
  diagram->side = 1;
}

// The destination must have been initialised, because its old array pointers are resized or freed
// here.
void Line_Diagram_Copy(OliLineDiagram* destination, const OliLineDiagram* source) {
  if (destination == source) return;
  // Saved before the assignment below, which puts the source's pointers into the destination;
  // without this the old arrays would be lost and both records would own the same blocks.
  double* stations = destination->stations;
  double* values = destination->values;
  *destination = *source;
  const size_t length = strnlen(source->name, sizeof source->name - 1);
  std::memcpy(destination->name, source->name, length);
  destination->name[length] = '\0';
  const int n = source->count;
  if (n > 0 && source->stations && source->values) {
    destination->stations = static_cast<double*>(Resize_Block(stations, sizeof(double) * n, 0));
    destination->values = static_cast<double*>(Resize_Block(values, sizeof(double) * n, 0));
    std::memcpy(destination->stations, source->stations, sizeof(double) * n);
    std::memcpy(destination->values, source->values, sizeof(double) * n);
  } else {
    Free_Block(&stations);
    Free_Block(&values);
    destination->stations = nullptr;
    destination->values = nullptr;
    // A count without arrays would promise stations that do not exist.
    if (n > 0) destination->count = 0;
  }
}

void Line_Diagram_Free(OliLineDiagram* diagram) {
  Free_Block(&diagram->stations);
  Free_Block(&diagram->values);
}

void Oli_Draw_Line_Diagram(const OliLineDiagram* diagram) {
  const OliGraphicState& g = g_oli_graphic;
  const OliLineDiagram& d = *diagram;
  const double L = std::hypot(d.end_x - d.start_x, d.end_y - d.start_y);
  if (L * g.scale_y < 0.1 || d.count <= 0 || !d.stations || !d.values) return;
  const int n = d.count;

  // The area polygon: the curve, then the end and the start of the base line.
  std::vector<double> Px(n + 2), Py(n + 2), Bx(n), By(n), Lx(n), Ly(n);
  const double a = Line_Angle(d.start_x, d.start_y, d.end_x, d.end_y);
  Px[n] = d.end_x, Py[n] = d.end_y;
  Px[n + 1] = d.start_x, Py[n + 1] = d.start_y;
  // In the turned frame the base line is horizontal, so a station is just an x offset and a value
  // a y offset.
  Transform_Points(&Px[n], &Py[n], 2, 0.0, 0.0, a, 1.0);
  const double F = d.side ? -1.0 : 1.0;
  const double off = d.label_offset / g.scale_y;
  for (int i = 0; i < n; ++i) {
    // A station beyond the end is pulled back to it: 6.2 on a line of length 6 is drawn at 6.
    const double X = Px[n + 1] + std::fmin(d.stations[i], L);
    Bx[i] = X, By[i] = Py[n + 1];
    Px[i] = X, Py[i] = By[i] + F * d.value_scale * d.values[i];
    // The offset points away from the base line, so the label clears the curve on either side; a
    // value of 0 is treated like a negative one.
    Lx[i] = X, Ly[i] = d.values[i] > 0 ? Py[i] + F * off : Py[i] - F * off;
  }
  Transform_Points(Px.data(), Py.data(), n + 2, 0.0, 0.0, -a, 1.0);
  Transform_Points(Bx.data(), By.data(), n, 0.0, 0.0, -a, 1.0);
  Transform_Points(Lx.data(), Ly.data(), n, 0.0, 0.0, -a, 1.0);

  Print_To_File(Stream(), " 38 %d %s %d\n", 0, " ", 0);
  Print_To_File(Stream(), " 4 %d\n", 1);
  if (d.fill_pattern >= 0) Oli_Set_Fill_Pattern(d.fill_pattern);
  Oli_Fill_Polygon(n + 2, Px.data(), Py.data());
  Oli_Draw_Polygon(n + 2, Px.data(), Py.data());

  const double r = 0.25 / g.scale_y;
  double prev = 0;
  for (int i = 0; i < n; ++i) {
    // The last station repeats the previous slope, so it is never an extreme.
    const double delta = i < n - 1 ? d.values[i + 1] - d.values[i] : prev;
    Oli_Draw_Line(Bx[i], By[i], Px[i], Py[i]);
    // The slope before the station is compared with the one after it. Values 0, 3, 5, 2 have
    // slopes 3, 2, -3, so 5 is marked; in 1, 4, 4, 2 it is the second 4. As prev starts at 0, a
    // curve that falls from its first station is marked there too.
    const bool extreme = (prev < 0 && delta >= 0) || (prev >= 0 && delta < 0);
    if (i == 0 || i == n - 1 || extreme) Oli_Draw_Text_Format(Lx[i], Ly[i], 4, 4, "%.*f", d.decimals, d.values[i]);
    if (extreme) {
      const double cx = (Bx[i] + Px[i]) / 2, cy = (By[i] + Py[i]) / 2;
      // Pattern 0 replaces the area's pattern for the circle, which goes over the ordinate just
      // drawn so that the sign inside stays readable.
      Oli_Set_Fill_Pattern(0);
      Oli_Fill_Circle(cx, cy, r);
      Print_To_File(Stream(), " 4 %d\n", 1);
      Oli_Draw_Arc(cx, cy, r, 0, 360);
      Oli_Draw_Text_Format(cx, cy, 4, 4, "%s", d.values[i] < 0 ? "-" : "+");
    }
    prev = delta;
  }

  Print_To_File(Stream(), " 38 %d %s %d\n", 0, " ", 0);
  Print_To_File(Stream(), " 4 %d\n", 3);
  Oli_Draw_Line(d.start_x, d.start_y, d.end_x, d.end_y);

  if (d.dashed_side) {
    double xs[2] = {d.start_x, d.end_x}, ys[2] = {d.start_y, d.end_y};
    Transform_Points(xs, ys, 2, 0.0, 0.0, a, 1.0);
    ys[0] -= 0.1 / g.scale_y;
    ys[1] -= 0.1 / g.scale_y;
    Transform_Points(xs, ys, 2, 0.0, 0.0, -a, 1.0);
    Print_To_File(Stream(), " 4 %d\n", 1);
    Print_To_File(Stream(), " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Oli_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
  }
}

int Oli_Draw_Distribution(double x1, double y1, double x2, double y2, const double* stations, const double* values,
                          int n, const char* label, const char* title, double h) {
  if (n < 1 || n > kMaxStations || !stations || !values) return 0;
  // One NaN or infinity would spoil the smallest and largest values, and with them every
  // coordinate.
  if (!All_Finite(stations, n) || !All_Finite(values, n)) return 0;
  double smin = 1e30, smax = -1e30;
  for (int i = 0; i < n; ++i) {
    smin = std::fmin(smin, stations[i]);
    smax = std::fmax(smax, stations[i]);
  }
  DistributionFrame f{x1, y1, x2, y2, h, false};
  if (!Distribution_Box(&f, smax - smin, n, title)) return 0;
  std::vector<double> Y(n);
  // The smallest station goes to y1 and the largest to y2: stations 0, 2, 4 over a height of 10
  // land at 0, 5 and 10 above y1. The given order is kept, not sorted, and the outline follows it.
  for (int i = 0; i < n; ++i) Y[i] = (stations[i] - smin) * (f.y2 - f.y1) / (smax - smin) + f.y1;
  return Draw_Distribution(f, Y, std::vector<double>(values, values + n), label, title);
}

int Oli_Draw_Distribution_Even(double x1, double y1, double x2, double y2, double first, double last,
                               const double* values, int n, const char* label, const char* title, double h) {
  if (n < 1 || n > kMaxStations || !values || !All_Finite(values, n)) return 0;
  DistributionFrame f{x1, y1, x2, y2, h, true};
  // first and last serve only for this test of the span; the heights depend on n alone.
  if (!Distribution_Box(&f, last - first, n, title)) return 0;
  std::vector<double> Y(n);
  for (int i = 1; i <= n; ++i) Y[i - 1] = (i - 1) * (f.y2 - f.y1) / (n - 1) + f.y1;
  return Draw_Distribution(f, Y, std::vector<double>(values, values + n), label, title);
}
