// Arcs, circles, sectors, rings, slots and polygons with holes.

#include "oli/oliarcs.h"

#include <cmath>
#include <vector>

#include "core/numeric.h"
#include "core/polygon2d.h"
#include "core/sorting.h"
#include "core/textline.h"
#include "core/ulmo.h"
#include "oli/olilines.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

constexpr double kStep16 = 0.19634954084936207;  // pi / 16
constexpr double kStep32 = 0.09817477042468103;  // pi / 32
constexpr double kOneOverPi = 0.3183098861837907;

// Start and end angle in radians: the start brought into 0 .. 2 pi, the end
// not before the start.
void Arc_Angles(double start, double sweep, double* a0, double* a1) {
  double s = start * NUM_DEG_TO_RAD;
  double e = s + sweep * NUM_DEG_TO_RAD;
  if (s < 0.0) {
    double before;
    do {
      before = s;
      s += NUM_TWO_PI;
    } while (before < -NUM_TWO_PI);
  }
  while (e < s) e += NUM_TWO_PI;
  *a0 = s;
  *a1 = e;
}

// Rounded to five decimals; short of the end by more than that, it cannot be.
bool Reached(double t, double a1) {
  const double d = t - a1;
  return d >= -1e-4 && Round_To_Decimals(d, 5) >= 0.0;
}

// Sine and cosine with the exact values at the quarter turns, so that the
// straight parts of a slot do not pick up a stray "-0.000000".
void Exact_Sin_Cos(double t, double* s, double* c) {
  double u = std::fmod(t, NUM_TWO_PI);
  if (u < 0.0) u += NUM_TWO_PI;
  const double quarter = NUM_PI / 2;
  for (int k = 0; k <= 4; ++k) {
    if (std::fabs(u - k * quarter) < 1e-5) {
      static constexpr double kSin[5] = {0.0, 1.0, 0.0, -1.0, 0.0};
      static constexpr double kCos[5] = {1.0, 0.0, -1.0, 0.0, 1.0};
      *s = kSin[k];
      *c = kCos[k];
      return;
    }
  }
  *s = std::sin(t);
  *c = std::cos(t);
}

// Record 18 of a point list in the block frame (points already turned); ends
// with the bare line end of the round shapes.
void Write_Round_Record(const std::vector<double>& xs, const std::vector<double>& ys) {
  Oli_Write_Point_Record(static_cast<int>(xs.size()), xs.data(), ys.data(), "\n");
}

// The cosine and sine of the steps of pi / 32 up to two turns, computed
// once: the values the functions give for the same angle at every call
// (a step of pi / 16 is two of them, exactly).
constexpr int kSteps = 129;
struct CircleSteps {
  double c[kSteps], s[kSteps];
  CircleSteps() {
    for (int j = 0; j < kSteps; ++j) {
      c[j] = std::cos(j * kStep32);
      s[j] = std::sin(j * kStep32);
    }
  }
};
const CircleSteps& Steps() {
  static const CircleSteps steps;
  return steps;
}

// The points of a circle around a turned centre, in block coordinates: 32,
// or 16 for a dimension's dot.
void Write_Circle_Record(TextLine* line, double cx, double cy, double r, bool round_on_paper, int points = 32) {
  const OliGraphicState& g = g_oli_graphic;
  const CircleSteps& t = Steps();
  const int stride = 64 / points;
  line->Piece(points == 32 ? " 18 32" : " 18 16", 6);
  for (int j = 0; j < points; ++j) {
    const double bx = (cx + r * t.c[stride * j]) * g.scale_x;
    const double by =
        round_on_paper ? cy * g.scale_y + r * g.scale_x * t.s[stride * j] : (cy + r * t.s[stride * j]) * g.scale_y;
    line->Char(' ').Fixed(bx).Char(' ').Fixed(by);
  }
  line->Char('\n');
}

// The points of the chords of an arc from a0 to a1 (radians) in steps of
// the table's, in order.
template <class PointTo>
void Chord_Points(double x, double y, double r, double a0, double a1, double step, int stride,
                  const CircleSteps& steps, PointTo point) {
  point(x + r * std::cos(a0), y + r * std::sin(a0));
  for (int j = 0;; ++j) {
    const double t = j * step;
    if (a0 < t && t <= a1) {
      const int k = j * stride;
      const double cos_t = k < kSteps ? steps.c[k] : std::cos(t), sin_t = k < kSteps ? steps.s[k] : std::sin(t);
      point(x + r * cos_t, y + r * sin_t);
    }
    if (Reached(t, a1) || t >= 2 * NUM_TWO_PI) break;
  }
  point(x + r * std::cos(a1), y + r * std::sin(a1));
}

void Draw_Chords(TextLine* line, double x, double y, double r, double a0, double a1, double step, int stride,
                 const CircleSteps& steps, bool plain) {
  if (plain) {
    bool first = true;
    double px = 0.0, py = 0.0;
    Chord_Points(x, y, r, a0, a1, step, stride, steps, [&](double qx, double qy) {
      if (!first) Oli_Draw_Line_Offset(px, py, qx, qy, 0.0, 0.0);
      first = false;
      px = qx;
      py = qy;
    });
    return;
  }
  OliLineBatch batch(line);
  bool first = true;
  Chord_Points(x, y, r, a0, a1, step, stride, steps, [&](double qx, double qy) {
    if (first)
      batch.Start(qx, qy);
    else
      batch.To(qx, qy);
    first = false;
  });
}

// The arc as a chain of chords; plain arcs write no plot line entities.
// line: where the records are gathered, or null for a line of their own.
void Draw_Arc(TextLine* line, double x, double y, double diameter, double start, double sweep, bool plain) {
  double a0, a1;
  Arc_Angles(start, sweep, &a0, &a1);
  const double r = diameter / 2;
  const double step = sweep <= 180.0 ? kStep32 : kStep16;
  const CircleSteps& steps = Steps();
  const int stride = sweep <= 180.0 ? 1 : 2;

  if (line) Oli_Before_Plot_Write(line);
  Cad_Open_Group();
  Draw_Chords(line, x, y, r, a0, a1, step, stride, steps, plain);
  if (line) Oli_Before_Plot_Write(line);
  Cad_Close_Group();
}

// The points of a slot's outline: two semicircles of 16 chords each, ending
// where the other begins. Along x: the left end from pi/2, the right end from
// 3 pi/2; along y: the upper end from 0, the lower end from pi.
void Slot_Points(double x, double y, double w, double h, std::vector<double>* xs, std::vector<double>* ys) {
  double c, cx[2], cy[2], t0[2];
  if (w > h) {
    c = h / 2;
    cx[0] = x - w / 2 + c, cy[0] = y, t0[0] = NUM_PI / 2;
    cx[1] = x + w / 2 - c, cy[1] = y, t0[1] = 3 * NUM_PI / 2;
  } else {
    c = w / 2;
    cx[0] = x, cy[0] = y + (h / 2 - c), t0[0] = 0.0;
    cx[1] = x, cy[1] = y - (h / 2 - c), t0[1] = NUM_PI;
  }
  for (int end = 0; end < 2; ++end) {
    for (int j = 0; j <= 16; ++j) {
      double s, co;
      Exact_Sin_Cos(t0[end] + j * kStep16, &s, &co);
      xs->push_back(cx[end] + c * co);
      ys->push_back(cy[end] + c * s);
    }
  }
}

}  // namespace

int Oli_Draw_Arc(double x, double y, double diameter, double start, double sweep) {
  Draw_Arc(nullptr, x, y, diameter, start, sweep, false);
  return Oli_Graphic_Status();
}

int Oli_Draw_Arc_Plain(double x, double y, double diameter, double start, double sweep) {
  Draw_Arc(nullptr, x, y, diameter, start, sweep, true);
  return Oli_Graphic_Status();
}


int Oli_Fill_Sector(double x, double y, double diameter, double start, double sweep) {
  double a0, a1;
  Arc_Angles(start, sweep, &a0, &a1);
  const double r = diameter / 2;
  Oli_Extend_Bounding_Box(x - diameter, y - diameter);
  Oli_Extend_Bounding_Box(x + diameter, y + diameter);

  std::vector<double> xs{x, x + r * std::cos(a0)}, ys{y, y + r * std::sin(a0)};
  for (int j = 1; j <= 64; ++j) {
    const double t = j * kStep16;
    if (a0 < t && Round_To_Decimals(t - a1, 5) < 0.0) {
      xs.push_back(x + r * std::cos(t));
      ys.push_back(y + r * std::sin(t));
    }
  }
  xs.push_back(x + r * std::cos(a1));
  ys.push_back(y + r * std::sin(a1));
  // Turned like every other primitive, so a sector stays with its drawing.
  Transform_Points(xs.data(), ys.data(), static_cast<int>(xs.size()), 0.0, 0.0, g_oli_graphic.rotation, 1.0);

  Cad_Open_Group();
  Write_Round_Record(xs, ys);
  Cad_Close_Group();
  return Oli_Graphic_Status();
}

namespace {

void Fill_Circle(TextLine* line, double x, double y, double diameter, bool round_on_paper, int points = 32) {
  const double r = diameter / 2;
  Oli_Extend_Bounding_Box(x - diameter, y - diameter);
  Oli_Extend_Bounding_Box(x + diameter, y + diameter);
  Oli_Turn_Point(&x, &y);
  Write_Circle_Record(line, x, y, r, round_on_paper, points);
  if (Cad_Areas_On()) {
    Oli_Before_Plot_Write(line);
    Cad_Open_Group();
    Cad_Begin_Area(0);
    Cad_Write_Circle_Boundary(x, y, r);
    Cad_Close_Group();
  }
}

int Fill_Circle(double x, double y, double diameter, bool round_on_paper) {
  {
    TextLine line(g_oli_graphic.stream);
    Fill_Circle(&line, x, y, diameter, round_on_paper);
  }
  return Oli_Graphic_Status();
}

}  // namespace

int Oli_Fill_Circle(double x, double y, double diameter) { return Fill_Circle(x, y, diameter, false); }

int Oli_Fill_Circle_Round(double x, double y, double diameter) { return Fill_Circle(x, y, diameter, true); }

// A dimension's dot is 0.75 mm across: as a 16-gon its edge departs from the
// circle by 0.007 mm (r·(1 − cos π/16)), far below a printed or a zoomed
// screen pixel, at half the records of the 32-gon of larger circles.
void Oli_Draw_Dot_Into(TextLine* line, double x, double y, double diameter) {
  const double r = diameter / 2;
  Fill_Circle(line, x, y, diameter, false, 16);
  Oli_Before_Plot_Write(line);
  Cad_Open_Group();
  {
    const CircleSteps& t = Steps();
    OliLineBatch batch(line);
    batch.Start(x + r * t.c[0], y + r * t.s[0]);
    for (int k = 4; k <= 64; k += 4) batch.To(x + r * t.c[k], y + r * t.s[k]);
  }
  Oli_Before_Plot_Write(line);
  Cad_Close_Group();
}

int Oli_Fill_Ring(double x, double y, double outer_diameter, double inner_diameter) {
  const double big = outer_diameter / 2, small = inner_diameter / 2;
  Oli_Extend_Bounding_Box(x - outer_diameter, y - outer_diameter);
  Oli_Extend_Bounding_Box(x + outer_diameter, y + outer_diameter);
  Oli_Turn_Point(&x, &y);
  std::vector<double> xs, ys;
  for (double radius : {big, small}) {
    for (int j = 0; j <= 32; ++j) {
      const double t = j * kStep16;
      // The last point repeats the first exactly, closing each circle.
      const double u = j == 32 ? 0.0 : t;
      xs.push_back(x + radius * std::cos(u));
      ys.push_back(y + radius * std::sin(u));
    }
  }
  Write_Round_Record(xs, ys);
  if (Cad_Areas_On()) {
    Cad_Open_Group();
    Cad_Begin_Area(1);
    Cad_Write_Circle_Boundary(x, y, big);
    Cad_Write_Circle_Boundary(x, y, small);
    Cad_Close_Group();
  }
  return Oli_Graphic_Status();
}

int Oli_Draw_Slot(double x, double y, double w, double h) {
  std::vector<double> xs, ys;
  Slot_Points(x, y, w, h, &xs, &ys);
  // First end, the side to the second end, the second end, the side back.
  {
    OliLineBatch batch;
    batch.Start(xs[0], ys[0]);
    for (int j = 1; j < 34; ++j) batch.To(xs[j], ys[j]);
    batch.To(xs[0], ys[0]);
  }
  return Oli_Graphic_Status();
}

int Oli_Fill_Slot(double x, double y, double w, double h) {
  std::vector<double> xs, ys;
  Slot_Points(x, y, w, h, &xs, &ys);
  for (size_t i = 0; i < xs.size(); ++i) Oli_Extend_Bounding_Box(xs[i], ys[i]);
  // Turned like every other primitive.
  Transform_Points(xs.data(), ys.data(), static_cast<int>(xs.size()), 0.0, 0.0, g_oli_graphic.rotation, 1.0);
  Write_Round_Record(xs, ys);
  return Oli_Graphic_Status();
}

int Oli_Fill_Polygon_With_Holes(int n, double* xs, double* ys, int m, const int* counts, double* hole_xs,
                                double* hole_ys, int k, const double* centre_xs, const double* centre_ys,
                                const double* areas) {
  const OliGraphicState& g = g_oli_graphic;
  if (n < 1) return Oli_Graphic_Status();
  if (m < 0 || !counts) m = 0;
  if (k < 0 || !areas) k = 0;
  const double rotation = g.rotation;

  Oli_Extend_Bounding_Box(xs[Index_Of_Extreme(n, xs, 0)], ys[Index_Of_Extreme(n, ys, 0)]);
  Oli_Extend_Bounding_Box(xs[Index_Of_Extreme(n, xs, 1)], ys[Index_Of_Extreme(n, ys, 1)]);
  Transform_Points(xs, ys, n, 0.0, 0.0, rotation, 1.0);
  Oli_Write_Point_Record(n, xs, ys, " \n");
  const bool area = Cad_Areas_On() != 0;
  if (area) {
    Cad_Begin_Area(m + k);
    Cad_Write_Boundary(n, xs, ys, CAD_SEGMENT_PLAIN);
  }
  Untransform_Points(xs, ys, n, 0.0, 0.0, rotation, 1.0);

  Oli_Set_Fill_Pattern(0);

  int offset = 0;
  for (int h = 0; h < m; ++h) {
    const int c = counts[h];
    if (c < 1) continue;
    double* hx = hole_xs + offset;
    double* hy = hole_ys + offset;
    offset += c;
    Transform_Points(hx, hy, c, 0.0, 0.0, rotation, 1.0);
    Oli_Write_Point_Record(c, hx, hy, " \n");
    if (area) Cad_Write_Boundary(c, hx, hy, CAD_SEGMENT_PLAIN);
    Untransform_Points(hx, hy, c, 0.0, 0.0, rotation, 1.0);
  }

  for (int h = 0; h < k; ++h) {
    const double r = std::sqrt(areas[h] * kOneOverPi);
    double cx = centre_xs[h], cy = centre_ys[h];
    Oli_Turn_Point(&cx, &cy);
    {
      TextLine line(g.stream);
      Write_Circle_Record(&line, cx, cy, r, false);
    }
    if (area) Cad_Write_Circle_Boundary(cx, cy, r);
  }
  return Oli_Graphic_Status();
}
