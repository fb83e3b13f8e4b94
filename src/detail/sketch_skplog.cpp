// The drawing calls of the joint-line plates and bolt rows, each kept in the
// side's log as drawn; in a measuring run they only widen the box.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/pixkit.h"
#include "detail/sketch_joint_plates.h"
#include "platform/kvrowin.h"

namespace {

// One log per side, indexed by sd.k and filled by the drawing calls below. A measuring run appends
// just as a drawing run does, so entries pile up until Skp_Clear_Logs; clear between the two if a
// log is to hold a single pass.
SkpLog g_log[2];

SkpLog* Log(const SketchSide& sd) { return sd.k == 0 || sd.k == 1 ? &g_log[sd.k] : nullptr; }

// Null text becomes an empty string, and text too long for the field is cut but still terminated.
void Copy_Text(char* to, size_t size, const char* text) {
  std::snprintf(to, size, "%s", text ? text : "");
}

// Widens the measuring box by the square of half size r about (x, y).
void Reach(const SketchFrame& f, int x, int y, int r) {
  // A negative size would swap the corners; this way -8 reaches as far as 8.
  r = std::abs(r);
  Sk_Rect(f, x - r, y - r, x + r, y + r, 0);
}

}  // namespace

// Points into the live log, so later drawing calls and Skp_Clear_Logs change what the caller sees.
// Null for a k other than 0 or 1.
const SkpLog* Sketch_Plate_Log(int k) { return k == 0 || k == 1 ? &g_log[k] : nullptr; }

void Skp_Clear_Logs() { g_log[0] = g_log[1] = SkpLog{}; }

int Skp_Rows(int n) { return std::clamp(n, 0, JOINT_MAX_ROWS); }

SkpBoltSizes Skp_Bolt_Sizes(const SketchFrame& f, const FastenerRecord& b) {
  const double SC = f.SC;
  SkpBoltSizes s{};
  s.k = b.head_height, s.h_w = b.washer_thickness, s.m = b.nut_height;
  const SketchBoltPx p = Sketch_Bolt_Px(b, SC);
  // The order is fixed: the bolt calls below read v by index, with 1 the head width, 2 the head, 3
  // the nut and 6 the washer.
  const int v[7] = {p.shank, p.head_w, p.head, p.nut, p.head_washer, p.nut_washer, p.washer};
  std::copy(v, v + 7, s.v);
  if (!std::isfinite(s.k)) s.k = 0;
  if (!std::isfinite(s.h_w)) s.h_w = 0;
  if (!std::isfinite(s.m)) s.m = 0;
  return s;
}

void Skp_Wedge(const SketchFrame& f, const SketchSide& sd, int x, int y, int leg, double start, double sweep) {
  // A full log drops the entry without notice, yet the shape is still drawn; the other calls here
  // do the same.
  SkpLog* log = Log(sd);
  if (log && log->wedges < SKP_MAX_WEDGES) log->wedge[log->wedges++] = SkpWedge{x, y, leg, start, sweep};
  if (f.measuring) return Reach(f, x, y, leg);
  Pix_Draw_Wedge(x, y, leg, start, sweep, f.grey130, 1, f.black);
}

void Skp_Quad(const SketchFrame& f, const SketchSide& sd, const int* xs, const int* ys, int fill, int edges) {
  SkpLog* log = Log(sd);
  if (log && log->quads < SKP_MAX_QUADS) {
    SkpQuad& q = log->quad[log->quads++];
    std::copy(xs, xs + 4, q.x), std::copy(ys, ys + 4, q.y), q.fill = fill, q.edges = edges;
  }
  Sk_Fill(f, 4, xs, ys, fill);
  // Outlines as many sides as edges says, counted from corner 0: with 3, the side from corner 3
  // back to corner 0 stays open.
  for (int i = 0; i < edges && i < 4; ++i) Sk_Line(f, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
}

void Skp_Label(const SketchFrame& f, const SketchSide& sd, int x, int y, const char* text, int align, int colour,
               int kind) {
  SkpLog* log = Log(sd);
  if (log && log->labels < SKP_MAX_LABELS) {
    SkpLabel& l = log->label[log->labels++];
    l = SkpLabel{x, y, align, colour, kind, false, {}};
    Copy_Text(l.text, sizeof l.text, text);
  }
  if (f.measuring) return Reach(f, x, y, 8);
  Px_Label(x, y, text, align, colour, kind);
}

void Skp_Rotated_Label(const SketchFrame& f, const SketchSide& sd, int x, int y, const char* text, int mode,
                       int colour) {
  SkpLog* log = Log(sd);
  if (log && log->labels < SKP_MAX_LABELS) {
    SkpLabel& l = log->label[log->labels++];
    // For rotated text the align field holds the mode, and true marks the entry as rotated.
    l = SkpLabel{x, y, mode, colour, 0, true, {}};
    Copy_Text(l.text, sizeof l.text, text);
  }
  if (f.measuring) return Reach(f, x, y, 8);
  int saved = 0;
  // The foreground colour outlives this call, so the old one is kept and put back. The text must
  // not be null from here on, as strlen reads it.
  pxQFgc(&saved);
  pxFgc(colour);
  pxRTxt(x, y, text, int(std::strlen(text)), mode);
  pxFgc(saved);
}

void Skp_Bolt(const SketchFrame& f, const SketchSide& sd, int x1, int x2, int y, const SkpBoltSizes& b, int dir) {
  SkpLog* log = Log(sd);
  if (log && log->bolts < SKP_MAX_BOLTS) {
    SkpBolt& r = log->bolt[log->bolts++];
    r = SkpBolt{false, x1, y, x2, 0, dir, 0.0, {}};
    std::copy(b.v, b.v + 7, r.sizes);
  }
  if (f.measuring) {
    // The head end at x1 reaches by head width plus head height, the nut end at x2 by the same
    // width plus nut height.
    Reach(f, x1, y, b.v[1] + b.v[2]);
    return Reach(f, x2, y, b.v[1] + b.v[3]);
  }
  const int* v = b.v;
  Pix_Draw_Bolt_Side(x1, y, x2, y, v[0], v[1], v[2], v[3], v[4], v[5], v[6], dir, f.green, 1, f.black);
}

void Skp_Rotated_Bolt(const SketchFrame& f, const SketchSide& sd, int x, int y, int c, const SkpBoltSizes& b,
                      double angle) {
  SkpLog* log = Log(sd);
  if (log && log->bolts < SKP_MAX_BOLTS) {
    SkpBolt& r = log->bolt[log->bolts++];
    r = SkpBolt{true, x, y, 0, c, 0, angle, {}};
    std::copy(b.v, b.v + 7, r.sizes);
  }
  const int* v = b.v;
  // The reach leaves the angle out: c = 20 with head 6, nut 8 and washer 10 gives 44 px to all
  // sides.
  if (f.measuring) return Reach(f, x, y, c + v[2] + v[3] + v[6]);
  Pix_Draw_Rotated_Bolt_Side(x, y, c, v[0], v[1], v[2], v[3], v[4], v[5], v[6], angle, f.green, 1, f.black);
}

void Skp_Dimension(const SketchFrame& f, const SketchSide& sd, int x0, int y0, int x1, int y1, const char* text,
                   int mode) {
  SkpLog* log = Log(sd);
  if (log && log->dimensions < SKP_MAX_LABELS) {
    SkpDimension& d = log->dimension[log->dimensions++];
    d = SkpDimension{x0, y0, x1, y1, mode, {}};
    Copy_Text(d.text, sizeof d.text, text);
  }
  if (f.measuring) {
    Reach(f, x0, y0, 20);
    return Reach(f, x1, y1, 20);
  }
  Px_Dimension_Line(x0, y0, x1, y1, text, mode);
}

// The four numbers change meaning with turned: opposite corners (a, b) and (c, d) when upright,
// but a point (a, b) with sizes c and d when turned, where measuring takes the larger size as its
// reach.
void Skp_Backing(const SketchFrame& f, const SketchSide& sd, int a, int b, int c, int d, double angle,
                 bool turned) {
  SkpLog* log = Log(sd);
  if (log && log->backings < SKP_MAX_BOLTS) log->backing[log->backings++] = SkpBacking{a, b, c, d, angle, turned};
  if (f.measuring) return turned ? Reach(f, a, b, std::max(c, d)) : Sk_Rect(f, a, b, c, d, 0);
  if (turned) return Pix_Draw_Rotated_Rect(a, b, c, d, angle, f.grey224, 1, f.grey130);
  Pix_Draw_Rect(a, b, c, d, f.grey224, 1, f.grey130);
}
