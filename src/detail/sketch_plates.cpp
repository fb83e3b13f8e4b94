// The tension and head plates of frame corners and T-joints of variant 1:
// thin quadrilaterals across the column head, following its slope, with
// their welds as small triangles. Weld angles are written for the right
// side; the left side is their mirror image.

#include <cmath>

#include "detail/pixkit.h"
#include "detail/sketch_internal.h"

namespace {

constexpr double kHalfPi = SK_PI / 2;

struct Quad {
  int x[4], y[4];
};

void Draw_Quad(const SketchFrame& f, const Quad& q, int fill) { Sk_Fill_Outlined(f, 4, q.x, q.y, fill); }

double Near_Flange(const SketchFrame& f, const SketchSide& sd) { return sd.k == 0 ? f.t_fu : f.t_fo; }
double Far_Flange(const SketchFrame& f, const SketchSide& sd) { return sd.k == 0 ? f.t_fo : f.t_fu; }

// A fillet in the corner that opens from start over sweep: its legs a / cos(θ/2).
void Fillet(const SketchFrame& f, const SketchSide& sd, int x, int y, double a, double start, double sweep) {
  Sk_Wedge(f, sd.dir, x, y, Sk_R(f.SC * a / std::cos(sweep / 2)), start, sweep);
}

// The tension plate of an end-plate side, across the clear web.
void Tension_Plate_End_Plate(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC, g = sd.gamma, s = std::tan(g), c = std::cos(g);
  const ConnectionModel& m = *f.m;
  const double t1 = sd.t_z / c, t_n = Near_Flange(f, sd);
  int d;
  if (f.tj == 1) d = Sk_R(SC * t1) - (sd.u_o > 0 ? Sk_R(SC * sd.u_o) : 0);
  else d = sd.e_o <= sd.u_o ? Sk_R((t1 + sd.t_fob) * SC / 2) : Sk_R(SC * t1);
  Quad q;
  q.x[0] = sd.x_j - sd.dir * Sk_R(SC * t_n), q.y[0] = sd.y_r + Sk_R(SC * t_n * s) + d;
  q.x[1] = q.x[0] - sd.dir * Sk_R(SC * f.c_w), q.y[1] = q.y[0] + Sk_R(SC * f.c_w * s);
  q.x[2] = q.x[1], q.y[2] = q.y[1] - Sk_R(SC * t1);
  q.x[3] = q.x[0], q.y[3] = q.y[0] - Sk_R(SC * t1);
  Draw_Quad(f, q, f.grey224);
  const double a = sd.a_zs;
  bool butt = f.tj == 1 || (sd.u_o <= sd.e_o + 0.001 && (a <= 0.1 || 2 * a >= sd.u_o - 0.001));
  if (butt) {
    const int leg = Sk_R(SC * t1);
    Sk_Wedge(f, sd.dir, q.x[3], q.y[3], leg, SK_PI + g, kHalfPi - g);
    Sk_Wedge(f, sd.dir, q.x[2], q.y[2], leg, 3 * kHalfPi, g + kHalfPi);
    return;
  }
  if (a > sd.t_z - 0.001) return;
  bool case_u = m.tension_strap_on || m.head_plate_effective || sd.t_k <= 0.1 || sd.e_o <= sd.u_o ||
                2 * a <= sd.u_o - 0.001;
  const double A = g + kHalfPi, B = kHalfPi - g;
  Fillet(f, sd, q.x[1], q.y[1], a, 3 * kHalfPi, A);
  if (case_u) Fillet(f, sd, q.x[3], q.y[3], a, kHalfPi, A);
  else Fillet(f, sd, q.x[3], q.y[3], a, SK_PI + g, B);
  Fillet(f, sd, q.x[0], q.y[0], a, SK_PI + g, B);
  if (case_u) Fillet(f, sd, q.x[2], q.y[2], a, g, B);
  else Fillet(f, sd, q.x[2], q.y[2], a, 3 * kHalfPi, g + kHalfPi);
}

// The welds under a plate at its corner against the near flange (near) or
// the far one: a fillet along the plate and a triangle on the flange.
void Corner_Welds(const SketchFrame& f, const SketchSide& sd, int x, int y, double a, bool near) {
  const double g = sd.gamma;
  if (near) {
    Fillet(f, sd, x, y, a, SK_PI + g, kHalfPi - g);
    Sk_Weld(f, x, y, Sk_R(f.SC * SK_SQRT2 * a), sd.dir > 0 ? PIX_QUADRANT_LEFT_BELOW : PIX_QUADRANT_RIGHT_BELOW);
  } else {
    Fillet(f, sd, x, y, a, 3 * kHalfPi, kHalfPi + g);
    Sk_Weld(f, x, y, Sk_R(f.SC * SK_SQRT2 * a), sd.dir > 0 ? PIX_QUADRANT_RIGHT_BELOW : PIX_QUADRANT_LEFT_BELOW);
  }
}

// The head plate of an end-plate side on the column head.
void Head_Plate(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC, g = sd.gamma, s = std::tan(g), c = std::cos(g);
  const ConnectionModel& m = *f.m;
  const bool strap = m.tension_strap_on != 0;
  int y_h = sd.y_r + (strap ? Sk_R(SC * sd.tan_b * sd.t_p) : 0);
  if (f.fc == 1 && !strap) y_h += Sk_R(SC * sd.t_k / sd.cos_b);
  if (!(f.tj == 1 && sd.e1 <= 0.001) && sd.u_o > 0.1) y_h -= Sk_R(SC * sd.u_o);
  double across = f.c_w, offset = Near_Flange(f, sd);
  if (strap) across = c * m.tension_strap_l, offset = f.h_c - Far_Flange(f, sd) - across;
  Quad q;
  q.x[0] = sd.x_j - sd.dir * Sk_R(SC * offset), q.y[0] = y_h + Sk_R(SC * offset * s);
  q.x[1] = q.x[0] - sd.dir * Sk_R(SC * across), q.y[1] = q.y[0] + Sk_R(SC * across * s);
  const int dx = sd.dir * Sk_R(SC * sd.t_k * std::sin(g)), dy = Sk_R(SC * sd.t_k * c);
  q.x[3] = q.x[0] - dx, q.y[3] = q.y[0] - dy;
  q.x[2] = q.x[1] - dx, q.y[2] = q.y[1] - dy;
  Draw_Quad(f, q, f.flange);
  const double a = sd.a_z;  // the joint plate's flange weld, 0 for a head plate without its switches
  if (a <= 0.1) return;
  if (a < Near_Flange(f, sd) - 0.001) Corner_Welds(f, sd, q.x[0], q.y[0], a, true);
  Corner_Welds(f, sd, q.x[1], q.y[1], a, false);
}

// The tension plate of a welded side.
void Tension_Plate_Welded(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC, g = sd.gamma;
  Quad q;
  if (f.tj == 1) {
    const double s = std::tan(g), c = std::cos(g), t_n = Near_Flange(f, sd);
    const int t = Sk_R(SC * sd.t_z / c);
    q.x[0] = sd.x_j - sd.dir * Sk_R(SC * t_n), q.y[0] = sd.y_r + Sk_R(SC * t_n * s) + t;
    q.x[1] = q.x[0] - sd.dir * Sk_R(SC * f.c_w), q.y[1] = q.y[0] + Sk_R(SC * f.c_w * s);
    q.x[2] = q.x[1], q.y[2] = q.y[1] - t;
    q.x[3] = q.x[0], q.y[3] = q.y[0] - t;
    Draw_Quad(f, q, f.grey224);
    Sk_Wedge(f, sd.dir, q.x[3], q.y[3], t, SK_PI + g, kHalfPi - g);
    Sk_Wedge(f, sd.dir, q.x[2], q.y[2], t, 3 * kHalfPi, g + kHalfPi);
    return;
  }
  const double across = f.h_c - Far_Flange(f, sd);
  q.x[0] = sd.x_j, q.y[0] = sd.y_r + Sk_R(SC * sd.t_z / sd.cos_b);
  q.x[1] = sd.x_j - sd.dir * Sk_R(SC * across), q.y[1] = q.y[0] + Sk_R(SC * across * sd.tan_b);
  q.x[2] = q.x[1] - sd.dir * Sk_R(SC * sd.t_z * sd.sin_b), q.y[2] = q.y[1] - Sk_R(SC * sd.t_z * sd.cos_b);
  q.x[3] = sd.x_j, q.y[3] = q.y[0] - Sk_R(SC * sd.t_z / sd.cos_b);
  Draw_Quad(f, q, f.flange);
  const double a = sd.a_z;
  if (a <= 0.1) return;
  Corner_Welds(f, sd, q.x[1], q.y[1], a, false);
  if (a < Near_Flange(f, sd) - 0.001) {
    const double t_n = Near_Flange(f, sd);
    Fillet(f, sd, sd.x_j - sd.dir * Sk_R(SC * t_n), q.y[0] + Sk_R(SC * t_n * sd.tan_b), a, SK_PI + g,
           kHalfPi - g);
  }
}

}  // namespace

void Sketch_Draw_Corner_Plates(const SketchFrame& f, const SketchSide& sd) {
  if (f.fc != 1 && f.tj != 1) return;
  if (sd.kind == SIDE_END_PLATE && sd.t_z > 0.1) Tension_Plate_End_Plate(f, sd);
  if (sd.kind == SIDE_END_PLATE && sd.t_k > 0.1) Head_Plate(f, sd);
  if (sd.kind == SIDE_WELDED && sd.t_z > 0.1) Tension_Plate_Welded(f, sd);
}
