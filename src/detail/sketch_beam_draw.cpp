// The drawing calls of a beam end: beam coordinates turned into screen
// pixels about the joint line, and nothing drawn that lies off any screen.

#include <cmath>

#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "detail/sketch_beam_internal.h"
#include "platform/kvrowin.h"

namespace {

constexpr double kNearVertical = 0.01 * SK_DEGREE;

bool On_Screen(int v) { return v >= -PIX_MAX_COORD && v <= PIX_MAX_COORD; }

int X_Of(const BeamEnd& b, int u) { return b.sd->x_j + b.dir * u; }

// The screen points; false when one of them lies off any screen.
bool To_Screen(const BeamEnd& b, int n, const BeamPt* p, int* xs, int* ys) {
  for (int i = 0; i < n; ++i) {
    if (!On_Screen(p[i].u) || !On_Screen(p[i].y)) return false;
    xs[i] = X_Of(b, p[i].u), ys[i] = p[i].y;
    if (!On_Screen(xs[i])) return false;
  }
  return true;
}

constexpr int kMaxPoints = 8;

}  // namespace

int BeamRuler::R(double v) {
  if (!(std::fabs(v) <= PIX_MAX_COORD)) {
    bad = true;
    return 0;
  }
  return Px_Round(v);
}

bool Beam_Near_Vertical(double radians) {
  return !std::isfinite(radians) || std::fabs(std::fabs(radians) - SK_PI / 2) <= kNearVertical;
}

double Beam_Near_Column_Flange(const BeamEnd& b) { return b.dir > 0 ? b.f->t_fu : b.f->t_fo; }
double Beam_Far_Column_Flange(const BeamEnd& b) { return b.dir > 0 ? b.f->t_fo : b.f->t_fu; }

void Beam_Fill(const BeamEnd& b, int n, const BeamPt* p, int colour) {
  int xs[kMaxPoints], ys[kMaxPoints];
  if (n < 1 || n > kMaxPoints || !To_Screen(b, n, p, xs, ys)) return;
  Sk_Fill(*b.f, n, xs, ys, colour);
}

void Beam_Fill_Outlined(const BeamEnd& b, int n, const BeamPt* p, int colour) {
  int xs[kMaxPoints], ys[kMaxPoints];
  if (n < 1 || n > kMaxPoints || !To_Screen(b, n, p, xs, ys)) return;
  Sk_Fill_Outlined(*b.f, n, xs, ys, colour);
}

void Beam_Line(const BeamEnd& b, BeamPt p, BeamPt q, int colour) {
  const BeamPt pq[2] = {p, q};
  int xs[2], ys[2];
  if (!To_Screen(b, 2, pq, xs, ys)) return;
  if (b.f->measuring || colour == b.f->black) return Sk_Line(*b.f, xs[0], ys[0], xs[1], ys[1]);
  pxFgc(colour);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
}

void Beam_Rect(const BeamEnd& b, BeamPt p, BeamPt q, int fill, int line) {
  const BeamPt pq[2] = {p, q};
  int xs[2], ys[2];
  if (!To_Screen(b, 2, pq, xs, ys)) return;
  if (b.f->measuring) return Sk_Rect(*b.f, xs[0], ys[0], xs[1], ys[1], fill);
  Pix_Draw_Rect(xs[0], ys[0], xs[1], ys[1], fill, 1, line);
}

void Beam_Wedge(const BeamEnd& b, BeamPt p, int leg, double start, double sweep) {
  int x, y;
  if (!To_Screen(b, 1, &p, &x, &y) || !On_Screen(leg)) return;
  Sk_Wedge(*b.f, b.dir, x, y, leg, start, sweep);
}

void Beam_Bolt(const BeamEnd& b, BeamPt p, int grip, const int z[7], double angle) {
  int x, y;
  if (!To_Screen(b, 1, &p, &x, &y)) return;
  if (b.dir < 0) angle = SK_PI - angle;
  const SketchFrame& f = *b.f;
  if (f.measuring) {
    // The bolt reaches its head and nut beyond the plates' faces.
    const int reach = grip + 2 * z[2] + z[3] + z[4] + z[5] + z[6];
    int xs[2] = {x - reach, x + reach}, ys[2] = {y - reach, y + reach};
    return Sk_Fill(f, 2, xs, ys, f.green);
  }
  Pix_Draw_Rotated_Bolt_Side(x, y, grip, z[0], z[1], z[2], z[3], z[4], z[5], z[6], angle, f.green, 1, f.black);
}
