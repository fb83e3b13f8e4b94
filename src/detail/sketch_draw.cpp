// The drawing calls of the joint sketch's passes. Each draws through the
// pixel calls or the kit, or, in a measuring run, only widens the box.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "detail/pixkit.h"
#include "detail/sketch_internal.h"
#include "platform/kvrowin.h"

namespace {

// The box is written through a const frame, so a measuring pass leaves its result in f.box for the
// caller.
void Extend(const SketchFrame& f, int x, int y) {
  SketchBox& b = f.box;
  if (!b.any) {
    // The first point sets both corners, which keeps the origin out of the box: (50, 80) and then
    // (30, 90) give 30..50 by 80..90.
    b = SketchBox{x, y, x, y, true};
    return;
  }
  b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
  b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
}

void Extend_Points(const SketchFrame& f, int n, const int* xs, const int* ys) {
  for (int i = 0; i < n; ++i) Extend(f, xs[i], ys[i]);
}

// The square a triangle or wedge of that leg can reach from its apex.
void Extend_Around(const SketchFrame& f, int x, int y, int leg) {
  leg = std::abs(leg);
  Extend(f, x - leg, y - leg);
  Extend(f, x + leg, y + leg);
}

}  // namespace

void Sk_Fill(const SketchFrame& f, int n, const int* xs, const int* ys, int colour) {
  if (f.measuring) return Extend_Points(f, n, xs, ys);
  pxFgc(colour);
  pxFill(n, xs, ys);
}

void Sk_Fill_Outlined(const SketchFrame& f, int n, const int* xs, const int* ys, int colour) {
  Sk_Fill(f, n, xs, ys, colour);
  // The modulo joins the last point to the first, closing the outline. Sk_Line leaves black as the
  // foreground colour.
  for (int i = 0; i < n; ++i) Sk_Line(f, xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Sk_Rect(const SketchFrame& f, int x0, int y0, int x1, int y1, int colour) {
  if (f.measuring) {
    Extend(f, x0, y0);
    return Extend(f, x1, y1);
  }
  pxFgc(colour);
  // Corners are sorted because callers pass them in either order: a side with dir -1 runs
  // leftwards, and the column band gives its bottom edge first.
  pxRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

void Sk_Line(const SketchFrame& f, int x0, int y0, int x1, int y1) {
  if (f.measuring) {
    Extend(f, x0, y0);
    return Extend(f, x1, y1);
  }
  pxFgc(f.black);
  pxTkLn(x0, y0, x1, y1, 1);
}

void Sk_Plate_Rect(const SketchFrame& f, int x0, int y0, int x1, int y1, int fill) {
  if (f.measuring) {
    Extend(f, x0, y0);
    return Extend(f, x1, y1);
  }
  Pix_Draw_Rect(x0, y0, x1, y1, fill, 1, f.black);
}

void Sk_Weld(const SketchFrame& f, int x, int y, int leg, int quadrant) {
  if (f.measuring) return Extend_Around(f, x, y, leg);
  Pix_Draw_Weld_Triangle(x, y, leg, quadrant, f.grey130, 1, f.black);
}

void Sk_Wedge(const SketchFrame& f, int dir, int x, int y, int leg, double start, double sweep) {
  if (f.measuring) return Extend_Around(f, x, y, leg);
  // Mirrors the wedge about the vertical through its apex: start 0 with sweep 90 degrees becomes
  // start 180 with sweep -90.
  if (dir < 0) start = SK_PI - start, sweep = -sweep;
  Pix_Draw_Wedge(x, y, leg, start, sweep, f.grey130, 1, f.black);
}

// Uses the same flange choice and rounding as the column band's near strip, so both land on the
// same pixel.
int Sk_Near_Flange(const SketchFrame& f, const SketchSide& sd) {
  return sd.x_j - sd.dir * Sk_R(f.SC * (sd.k == 0 ? f.t_fu : f.t_fo));
}

// Widths are halved, as distances from the bolt axis, while heights stay whole: diameter 20 at
// scale 0.5 gives shank 5.
SketchBoltPx Sketch_Bolt_Px(const FastenerRecord& b, double SC) {
  SketchBoltPx p{};
  // Written as a negation so that a NaN diameter also returns the all-zero bolt.
  if (!(b.diameter > 0)) return p;
  auto px = [&](double v) { return std::max(Sk_R(SC * v), 0); };
  p.shank = px(0.5 * b.diameter);
  p.head_w = px(0.5 * b.across_corners);
  p.head = px(b.head_height);
  p.nut = px(b.nut_height);
  p.nut_washer = px(b.washer_thickness);
  // Only a count of exactly 2 puts a washer under the head; the nut's washer thickness is set
  // whatever the count.
  p.head_washer = b.washers == 2 ? p.nut_washer : 0;
  p.washer = px(0.5 * b.washer_diameter);
  return p;
}
