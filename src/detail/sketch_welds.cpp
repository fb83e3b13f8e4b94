// The welds of a welded side in elevation: the intermediate plate of a
// welded beam splice, the tension plate of a welded frame corner of variant
// 2, and every fillet and butt weld as a grey triangle. Angles are written
// for the right side; Sk_Wedge draws their mirror image on the left.

#include <cmath>

#include "detail/sketch_marks.h"

namespace {

constexpr double kHalfPi = SK_PI / 2;
// Up to this haunch angle the outer haunch welds keep the leg rule.
constexpr double kSteepHaunch = 0.3141592653589793;
constexpr int WELD_KIND_BUTT = 2;

struct WeldValues {
  double a_o, a_u;
  double t_foB, t_fuB;  // the beam profile's flanges (the throat tests)
  double t_fob, t_fub;  // the section at the joint (the positions)
  double t_fv;
  int form;  // splice weld form
};

WeldValues Read_Welds(const SketchSide& sd) {
  const ConnectionSide& s = *sd.s;
  const ProfileRecord& joint = Sk_Joint_Section(sd);
  WeldValues w{};
  w.a_o = sd.a_o, w.a_u = sd.a_u;
  w.t_foB = s.member.beam_profile.t_fo, w.t_fuB = s.member.beam_profile.t_fu;
  w.t_fob = joint.t_fo, w.t_fub = joint.t_fu;
  w.t_fv = s.member.haunch_flange_t;
  w.form = s.butt_weld_kind;
  return w;
}

// A fillet of throat a whose corner opens over the given angle: legs a / cos(θ/2).
int Leg(const SketchFrame& f, double a, double opening) { return Sk_R(f.SC * a / std::cos(opening / 2)); }

void W(const SketchFrame& f, const SketchSide& sd, int x, int y, int leg, double start, double sweep) {
  Sk_Wedge(f, sd.dir, x, y, leg, start, sweep);
}

bool Uses_Intermediate_Plate(const SketchFrame& f) {
  return f.m->connection_type == JOINT_BEAM_SPLICE && f.m->packing_plate.thickness > 0.1;
}

void Intermediate_Plate(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  const int half = Sk_R(0.5 * SC * f.m->packing_plate.thickness);
  const int top = sd.y_r - Sk_R(SC * f.m->packing_overhang_top);
  const int bottom = top + Sk_R(SC * f.m->packing_plate.length);
  const int xs[4] = {sd.x_j - half, sd.x_j + half, sd.x_j + half, sd.x_j - half};
  const int ys[4] = {top, top, bottom, bottom};
  Sk_Fill_Outlined(f, 4, xs, ys, f.lilac);
}

void Tension_Plate_V2(const SketchFrame& f, const SketchSide& sd, const WeldValues& w) {
  const double SC = f.SC, t_z = sd.t_z, tb = sd.tan_b;
  const int dir = sd.dir;
  int xs[4], ys[4];
  xs[0] = sd.x_j - dir * (Sk_R(SC * f.h_c) - Sk_R(SC * t_z));
  ys[0] = Sk_R(SC * w.t_fob) + sd.y_r + Sk_R(SC * f.h_c * tb) - Sk_R(SC * t_z * tb);
  xs[1] = xs[0] - dir * Sk_R(SC * t_z), ys[1] = ys[0];
  xs[2] = xs[1], ys[2] = ys[0] + Sk_R(SC * (sd.h_j - w.t_fob)) + Sk_R(SC * t_z * tb);
  xs[3] = xs[0], ys[3] = ys[0] + Sk_R(SC * (sd.h_j - w.t_fob));
  Sk_Fill_Outlined(f, 4, xs, ys, f.flange);
  if (sd.a_z <= 0.1) return;
  W(f, sd, xs[0], ys[0], Sk_R(SC * sd.a_z * SK_SQRT2), kHalfPi, kHalfPi);
  W(f, sd, xs[0], ys[0], Leg(f, sd.a_z, sd.alpha_b + kHalfPi), 3 * kHalfPi, sd.alpha_b + kHalfPi);
}

// The pairs of the basic flange welds at X (the column face or the plate).
void Upper_Pair(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, int X, bool above_free_end) {
  const double b = sd.alpha_b;
  const int leg = Leg(f, w.a_o, kHalfPi - b);
  if (above_free_end) W(f, sd, X, sd.y_r, leg, b, -kHalfPi);
  else W(f, sd, X, sd.y_r, leg, b, kHalfPi - b);
  W(f, sd, X, sd.y_r + Sk_R(f.SC * w.t_fob), Leg(f, w.a_o, kHalfPi + b), 3 * kHalfPi, kHalfPi + b);
}

void Lower_Pair(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, int X, double alpha) {
  const int y_u = sd.y_r + Sk_R(f.SC * sd.h_j);
  W(f, sd, X, y_u, Leg(f, w.a_u, kHalfPi + alpha), 3 * kHalfPi, kHalfPi + alpha);
  W(f, sd, X, y_u - Sk_R(f.SC * w.t_fub), Leg(f, w.a_u, kHalfPi - alpha), alpha, kHalfPi - alpha);
}

void At_Intermediate_Plate(const SketchFrame& f, const SketchSide& sd, const WeldValues& w) {
  const WeldGeometry* g = sd.s->welds;
  const int X = sd.x_j + sd.dir * Sk_R(0.5 * f.SC * f.m->packing_plate.thickness);
  const double alpha = sd.haunch_drawn ? sd.alpha_v : sd.alpha_b;
  auto full_butt = [](const WeldGeometry& r) { return r.kind == WELD_KIND_BUTT && r.full_penetration; };
  if (!full_butt(g[WELD_TOP_FLANGE])) Upper_Pair(f, sd, w, X, false);
  if (!full_butt(g[WELD_BOTTOM_FLANGE])) Lower_Pair(f, sd, w, X, alpha);
}

// The welds of a haunched flange at the column face: the leg rule up to a
// haunch of pi/10, the plain throat beyond for the outer triangle.
void Haunch_Welds(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, bool upper) {
  const double v = sd.alpha_v, a = upper ? w.a_o : w.a_u;
  if (!(a <= w.t_fv - 0.001)) return;
  const bool steep = v > kSteepHaunch;
  const int outer = steep ? Sk_R(f.SC * a) : Leg(f, a, kHalfPi + v), inner = Leg(f, a, kHalfPi - v);
  const int t = Sk_R(f.SC * w.t_fub);
  if (upper) {
    if (steep) W(f, sd, sd.x_j, sd.y_r, outer, -kHalfPi, kHalfPi - v);
    else W(f, sd, sd.x_j, sd.y_r, outer, kHalfPi, -(kHalfPi + v));
    W(f, sd, sd.x_j, sd.y_r + t, inner, -kHalfPi, kHalfPi - v);
    return;
  }
  const int y_u = sd.y_r + Sk_R(f.SC * sd.h_j);
  if (steep) W(f, sd, sd.x_j, y_u, outer, v, kHalfPi - v);
  else W(f, sd, sd.x_j, y_u, outer, 3 * kHalfPi, kHalfPi + v);
  W(f, sd, sd.x_j, y_u - t, inner, v, kHalfPi - v);
}

// The upper flange's weld against a tension plate of a variant-1 corner.
void Tension_Plate_Weld(const SketchFrame& f, const SketchSide& sd, const WeldValues& w) {
  if (sd.t_z <= 0.1) return;
  const double b = sd.alpha_b, t = sd.t_z / sd.cos_b;
  const int leg = Sk_R(f.SC * std::fmin(t, w.t_fob));
  if (f.fc == 1 && t < w.t_fob + 0.001) W(f, sd, sd.x_j, sd.y_r, leg, SK_PI + b, kHalfPi - b);
  else W(f, sd, sd.x_j, sd.y_r, leg, 3 * kHalfPi, kHalfPi + b);
}

void At_Column_Face(const SketchFrame& f, const SketchSide& sd, const WeldValues& w) {
  const double b = sd.alpha_b;
  if (sd.haunch_drawn && sd.s->member.haunch_both_sides) Haunch_Welds(f, sd, w, true);
  else if (f.fc == 1 || f.tj == 1) Tension_Plate_Weld(f, sd, w);
  else if (w.a_o <= w.t_foB - 0.001) {
    const bool free_end = sd.e1 > 0.1 && w.a_o / std::cos((kHalfPi - b) / 2) > sd.e1 + 0.001;
    Upper_Pair(f, sd, w, sd.x_j, free_end);
  }
  if (sd.haunch_drawn) Haunch_Welds(f, sd, w, false);
  else if (w.a_u <= w.t_fuB - 0.001) Lower_Pair(f, sd, w, sd.x_j, b);
}

// The beam on the column head, welded to both column flanges.
struct V2Corners {
  int xf, yf, xn, yn;
};

V2Corners Corners_V2(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  const int y_u = sd.y_r + Sk_R(SC * sd.h_j);
  return {sd.x_j - sd.dir * Sk_R(SC * f.h_c), y_u + Sk_R(SC * f.h_c * sd.tan_b), sd.x_j, y_u};
}

void Far_Flange_V2(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, const V2Corners& c) {
  const double SC = f.SC, b = sd.alpha_b, t_far = sd.k == 0 ? f.t_fo : f.t_fu;
  W(f, sd, c.xf, c.yf, Leg(f, w.a_o, kHalfPi - b), SK_PI + b, kHalfPi - b);
  W(f, sd, c.xf + sd.dir * Sk_R(SC * t_far), c.yf - Sk_R(SC * t_far * sd.tan_b), Leg(f, w.a_o, kHalfPi + b),
    3 * kHalfPi, kHalfPi + b);
}

void Near_Flange_V2(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, const V2Corners& c) {
  const double SC = f.SC, b = sd.alpha_b, t_near = sd.k == 0 ? f.t_fu : f.t_fo;
  W(f, sd, c.xn, c.yn, Leg(f, w.a_u, kHalfPi + b), 3 * kHalfPi, kHalfPi + b);
  W(f, sd, c.xn - sd.dir * Sk_R(SC * t_near), c.yn + Sk_R(SC * t_near * sd.tan_b), Leg(f, w.a_u, kHalfPi - b),
    3 * kHalfPi, b - kHalfPi);
}

// T-joint of variant 2 with haunches: the welds at the tips of both haunches.
void T_Haunch_Welds(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, const V2Corners& c) {
  const double SC = f.SC, v = sd.alpha_v;
  const int dir = sd.dir, L = Sk_R(SC * sd.L_v), d = Sk_R(SC * w.t_fv / std::sin(v));
  const int leg_o = Sk_R(SC * w.a_o / std::cos(v / 2)), leg_u = Sk_R(SC * w.a_u / std::cos(v / 2));
  const int xf = c.xf - dir * L, xn = c.xn + dir * L;
  W(f, sd, xf, c.yf, leg_o, 0, -v);
  W(f, sd, xf + dir * d, c.yf, leg_o, 0, -v);
  W(f, sd, xn, c.yn, leg_u, SK_PI, v);
  W(f, sd, xn - dir * d, c.yn, leg_u, SK_PI, v);
}

void Corner_Haunch_Welds_V2(const SketchFrame& f, const SketchSide& sd, const WeldValues& w, const V2Corners& c) {
  const double SC = f.SC, b = sd.alpha_b, v = sd.alpha_v;
  const int dir = sd.dir;
  const int hx = sd.x_j + dir * Sk_R(SC * sd.L_v), hy = c.yn - Sk_R(SC * sd.L_v * sd.tan_b);
  const double cc = w.t_fv / std::sin(v - b);
  const int tip = Leg(f, w.a_u, v - b);
  W(f, sd, hx, hy, tip, SK_PI + b, v - b);
  W(f, sd, hx - dir * Sk_R(SC * cc * sd.cos_b), hy + Sk_R(SC * cc * sd.sin_b), tip, SK_PI + b, v - b);
  const int fy = sd.y_r + Sk_R(SC * sd.h_j) + Sk_R(SC * sd.h_v);
  const int foot = Leg(f, w.a_u, kHalfPi - v);
  W(f, sd, sd.x_j, fy, foot, v, kHalfPi - v);
  W(f, sd, sd.x_j, fy - Sk_R(SC * w.t_fv / std::cos(v)), foot, v, kHalfPi - v);
}

void Variant_2(const SketchFrame& f, const SketchSide& sd, const WeldValues& w) {
  const V2Corners c = Corners_V2(f, sd);
  if (f.tj == 2) {
    if (sd.haunch) return T_Haunch_Welds(f, sd, w, c);
    Far_Flange_V2(f, sd, w, c);
    return Near_Flange_V2(f, sd, w, c);
  }
  const double SC = f.SC, b = sd.alpha_b;
  if (sd.t_z > 0.1 && sd.a_z > 0.1) {
    const int leg = Leg(f, sd.a_z, kHalfPi - b);
    W(f, sd, c.xf, c.yf, leg, b, kHalfPi - b);
    W(f, sd, c.xf + sd.dir * Sk_R(SC * sd.t_z), c.yf - Sk_R(SC * w.t_fub) - Sk_R(SC * sd.t_z * sd.tan_b), leg, b,
      kHalfPi - b);
  }
  if (!sd.haunch) Near_Flange_V2(f, sd, w, c);
  else Corner_Haunch_Welds_V2(f, sd, w, c);
}

// The symmetric pairs of a welded splice, the same on both sides.
void Splice_Butt(const SketchFrame& f, const SketchSide& sd, const WeldValues& w) {
  const double SC = f.SC, b = sd.alpha_b, al = sd.haunch_drawn ? sd.alpha_v : sd.alpha_b;
  const double k = w.form == 1 ? 0.5 : 1.0;
  const double a_o = w.form == 1 ? w.t_fob : w.a_o, a_u = w.form == 1 ? w.t_fub : w.a_u;
  const int Lo = Sk_R(SC * k * a_o), Lu = Sk_R(SC * k * a_u);
  const int x = sd.x_j, y_o = sd.y_r, y_u = sd.y_r + Sk_R(SC * sd.h_j);
  const bool butt = w.form != 0;
  Sk_Wedge(f, 1, x, y_o, Lo, 3 * kHalfPi, kHalfPi + b);
  Sk_Wedge(f, 1, x, y_o, Lo, -kHalfPi, -(kHalfPi + b));
  if (butt) {
    const int y = y_o + Sk_R(SC * w.t_fob);
    Sk_Wedge(f, 1, x, y, Lo, b, kHalfPi - b);
    Sk_Wedge(f, 1, x, y, Lo, SK_PI - b, b - kHalfPi);
  }
  Sk_Wedge(f, 1, x, y_u, Lu, al, kHalfPi - al);
  Sk_Wedge(f, 1, x, y_u, Lu, SK_PI - al, al - kHalfPi);
  if (butt) {
    const int y = y_u - Sk_R(SC * w.t_fub);
    Sk_Wedge(f, 1, x, y, Lu, 3 * kHalfPi, kHalfPi + al);
    Sk_Wedge(f, 1, x, y, Lu, -kHalfPi, -(kHalfPi + al));
  }
}

}  // namespace

void Sketch_Draw_Welds(const SketchFrame& f, const SketchSide& sd) {
  if (sd.kind != SIDE_WELDED || f.fc == 3) return;
  const WeldValues w = Read_Welds(sd);
  const bool plate = Uses_Intermediate_Plate(f);
  if (plate) Intermediate_Plate(f, sd);
  if (f.fc == 2 && sd.t_z > 0.1) Tension_Plate_V2(f, sd, w);
  if (plate) At_Intermediate_Plate(f, sd, w);
  else if (!f.column) Splice_Butt(f, sd, w);
  else if (f.fc == 2 || f.tj == 2) Variant_2(f, sd, w);
  else At_Column_Face(f, sd, w);
}
