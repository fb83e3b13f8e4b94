// The column's stiffeners in the joint sketch's elevation: the upper and
// lower transverse stiffeners, a side's intermediate stiffener, the further
// stiffeners of two-sided joints, the stiffener at a haunch foot and the
// diagonal stiffener of a frame corner. A stiffener both sides share is
// drawn once, in the right side's pass.

#include <cmath>
#include <initializer_list>

#include "detail/pixkit.h"
#include "detail/sketch_internal.h"

namespace {

constexpr double kHalfPi = SK_PI / 2;

// Weld quadrants: below and above the plate at the near end, below and above at the far end.
struct Quadrants {
  int near_below, near_above, far_below, far_above;
};

Quadrants Quadrants_Of(int k) {
  if (k == 0) return {PIX_QUADRANT_LEFT_BELOW, PIX_QUADRANT_LEFT_ABOVE, PIX_QUADRANT_RIGHT_BELOW,
                      PIX_QUADRANT_RIGHT_ABOVE};
  return {PIX_QUADRANT_RIGHT_BELOW, PIX_QUADRANT_RIGHT_ABOVE, PIX_QUADRANT_LEFT_BELOW, PIX_QUADRANT_LEFT_ABOVE};
}

struct Stiffener {
  int X0, X1, y;
  double t;
  bool full;         // full length: the far end may be welded
  bool weld_inside;  // the weld above the plate sits inside it, below the beam's plate end
};

struct StiffenerRun {
  const SketchFrame& f;
  const SketchSide& sd;
  const ColumnBlock& col;
  double t_st, a_st, e_st, d_st, L;
  int X0, X1;
  Quadrants q;
};

void Draw_Stiffener(const StiffenerRun& r, const Stiffener& s) {
  const double SC = r.f.SC;
  const int h = Sk_R(SC * s.t / 2);
  Sk_Plate_Rect(r.f, s.X0, s.y + h, s.X1, s.y - h, r.f.grey224);
  if (!(r.a_st > 0.1 && r.a_st <= r.t_st - 0.001)) return;
  const int w = Sk_R(SC * r.a_st * SK_SQRT2), inside = Sk_R(SC * r.a_st);
  Sk_Weld(r.f, s.X0, s.y + h, w, r.q.near_below);
  if (s.weld_inside) Sk_Weld(r.f, s.X0, s.y - h, inside, r.q.near_below);
  else Sk_Weld(r.f, s.X0, s.y - h, w, r.q.near_above);
  if (!(r.col.stiffeners_all_flanges && s.full)) return;
  Sk_Weld(r.f, s.X1, s.y + h, w, r.q.far_below);
  if (s.weld_inside) Sk_Weld(r.f, s.X1, s.y - h, inside, r.q.far_below);
  else Sk_Weld(r.f, s.X1, s.y - h, w, r.q.far_above);
}

// The weld above the upper stiffener does not fit under a short column end
// or plate overhang.
bool Upper_Weld_Inside(const StiffenerRun& r) {
  const double w = r.a_st * SK_SQRT2;
  if (r.sd.kind == SIDE_WELDED) return r.sd.e1 > 0.1 && w > r.sd.e1 + 0.001;
  if (r.sd.kind == SIDE_END_PLATE) return w > r.sd.u_o + 0.001;
  return false;
}

// Left side with both sides shown: the shared stiffeners are the right pass's.
bool Shared_Skipped(const StiffenerRun& r) { return r.sd.k == 1 && r.f.filter == 2; }

// Returns the y of the last stiffener drawn or passed.
int Lower_And_Intermediate(const StiffenerRun& r, int Y0) {
  const double SC = r.f.SC;
  const int P = Sk_R(SC * r.d_st);
  if (P < 1) return Y0;
  const int y_end = r.sd.y_r + Sk_R(SC * (r.e_st + r.d_st)) + Sk_R(SC * r.t_st / 2);
  const int y_up = Y0;
  const ConnectionSide& s = *r.sd.s;
  Stiffener st{r.X0, r.X1, Y0, r.t_st, true, false};
  int step = P;
  bool intermediate = s.intermediate_stiffeners != 0;
  if (intermediate) {
    step = Sk_R(SC * s.intermediate_stiffener_distance);
    if (s.intermediate_stiffener_length > 0.1)
      st.X1 = r.X0 - r.sd.dir * Sk_R(SC * s.intermediate_stiffener_length), st.full = false;
    if (s.intermediate_stiffener_t > 0.1) st.t = s.intermediate_stiffener_t;
  }
  for (int guard = 0; guard < 2; ++guard) {
    const int y = Y0 + step;
    if (y > y_end) break;
    Y0 = y;
    st.y = y;
    if (intermediate || !Shared_Skipped(r)) Draw_Stiffener(r, st);
    if (intermediate) {
      step = P - step;
      st = Stiffener{r.X0, r.X1, Y0, r.t_st, true, false};
      intermediate = false;
      continue;
    }
    if (P + y_up + Sk_R(SC * st.t / 2) < Y0 + step) break;
  }
  return Y0;
}

void Two_Sided_Stiffeners(const StiffenerRun& r) {
  if (r.f.m->sides != SIDES_BOTH || Shared_Skipped(r)) return;
  const double SC = r.f.SC;
  for (double d : {r.col.extra_stiffener_level_2, r.col.extra_stiffener_level_1}) {
    if (Sk_R(SC * d) < 1) continue;
    Draw_Stiffener(r, Stiffener{r.X0, r.X1, r.sd.y_r + Sk_R(SC * r.e_st) + Sk_R(SC * d), r.t_st, true, false});
  }
}

void Haunch_Foot(const StiffenerRun& r) {
  const SketchFrame& f = r.f;
  const SketchSide& sd = r.sd;
  const double SC = f.SC;
  const SideMemberBlock& b = sd.s->member;
  double depth = f.fc == 2 ? sd.h_j : sd.h_b;
  int y = sd.y_r + Sk_R(SC * depth) + Sk_R(SC * sd.h_v) - Sk_R((SC / 2) * b.haunch_flange_t / std::cos(sd.alpha_v));
  if (sd.kind == SIDE_END_PLATE) y += Sk_R(SC * sd.t_p / sd.cos_b);
  if (sd.k == 1 && f.filter == 2) return;
  Draw_Stiffener(r, Stiffener{r.X0, r.X1, y, r.t_st, true, false});
}

// The diagonal stiffener between the lower stiffener at one flange and the
// upper level at the other.
void Diagonal(const StiffenerRun& r, int Y0) {
  const SketchFrame& f = r.f;
  const SketchSide& sd = r.sd;
  const ColumnBlock& col = r.col;
  const double SC = f.SC, alpha = col.diagonal_angle * SK_DEGREE, ab = sd.alpha_b;
  const int type = col.diagonal_stiffener_type, dir = sd.dir;
  const double c = type == 0 ? kHalfPi - ab - alpha : kHalfPi + ab - alpha;
  const double h = SC * col.diagonal_stiffener.thickness / 2;
  const int y_L = Y0 - Sk_R(SC * r.t_st / 2);
  int y_U = Y0 - Sk_R(SC * r.d_st);
  if (sd.kind == SIDE_WELDED) y_U += Sk_R((SC / 2) * sd.t_z / sd.cos_b);
  else if (!f.m->head_plate_effective && !f.m->tension_strap_on) y_U += Sk_R(SC * (r.t_st / 2) / sd.cos_b);
  if (type == 0) y_U += Sk_R(SC * f.c_w * sd.tan_b);
  int xs[4], ys[4];
  const int across = Sk_R(h / std::cos(c) * std::cos(ab)), rise = Sk_R(h / std::cos(c) * std::sin(ab));
  if (type == 0) {
    xs[0] = r.X1 + dir * across, ys[0] = y_U - rise;
    xs[1] = r.X1, ys[1] = y_U + Sk_R(h / std::cos(alpha));
    xs[2] = r.X0 - dir * Sk_R(h / std::sin(alpha)), ys[2] = y_L;
    xs[3] = r.X0, ys[3] = y_L - Sk_R(h / std::cos(alpha));
  } else {
    xs[0] = r.X0 - dir * across, ys[0] = y_U + rise;
    xs[1] = r.X0, ys[1] = y_U + Sk_R(h / std::cos(alpha));
    xs[2] = r.X1 + dir * Sk_R(h / std::sin(alpha)), ys[2] = y_L;
    xs[3] = r.X1, ys[3] = y_L - Sk_R(h / std::cos(alpha));
  }
  if (f.measuring) Sk_Fill(f, 4, xs, ys, f.grey224);
  else Pix_Draw_Polygon(4, xs, ys, f.grey224, 1, f.black);
  const double a = col.diagonal_weld_flange;
  if (!(a > 0.1 && a <= col.diagonal_stiffener.thickness - 0.001)) return;
  auto wedge = [&](int i, double start, double sweep) {
    Sk_Wedge(f, dir, xs[i], ys[i], Sk_R(SC * a / std::cos(sweep / 2)), start, sweep);
  };
  if (type == 0) {
    wedge(1, 3 * kHalfPi, kHalfPi - alpha);
    wedge(0, -alpha, alpha + ab);
    wedge(3, kHalfPi, kHalfPi - alpha);
    wedge(2, SK_PI, -alpha);
  } else {
    wedge(1, 3 * kHalfPi, alpha - kHalfPi);
    wedge(0, SK_PI + ab, alpha - ab);
    wedge(3, kHalfPi, alpha - kHalfPi);
    wedge(2, 0, alpha);
  }
}

}  // namespace

void Sketch_Draw_Stiffeners(const SketchFrame& f, const SketchSide& sd) {
  const ColumnBlock& col = f.m->column;
  if (!f.column || !col.stiffener_count) return;
  const double SC = f.SC;
  StiffenerRun r{f, sd, col, col.stiffener.thickness, col.stiffener_weld_flange, col.stiffener_top_level,
                 col.stiffener_spacing, 0, 0, 0, Quadrants_Of(sd.k)};
  if (sd.k == 1 && f.m->sides == SIDES_BOTH) r.e_st -= f.delta;
  r.L = col.stiffener.length < 0.1 ? f.c_w : col.stiffener.length;
  r.X0 = sd.k == 0 ? sd.x_j - Sk_R(SC * f.t_fu) : sd.x_j + Sk_R(SC * f.t_fo);
  r.X1 = r.X0 - sd.dir * Sk_R(SC * r.L);
  if (f.fc == 2 || f.tj == 2) {
    if (sd.haunch) Haunch_Foot(r);
    return;
  }
  if (f.fc == 3) return;
  int Y0 = sd.y_r + Sk_R(SC * r.e_st);
  bool variant_1 = f.fc == 1 || f.tj == 1;
  if (!variant_1 && !Shared_Skipped(r)) {
    Stiffener upper{r.X0, r.X1, Y0, r.t_st, true, Upper_Weld_Inside(r)};
    Draw_Stiffener(r, upper);
  }
  Y0 = Lower_And_Intermediate(r, Y0);
  Two_Sided_Stiffeners(r);
  if (f.fc == 1 && col.diagonal_stiffener_on) Diagonal(r, Y0);
}
