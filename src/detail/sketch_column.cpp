// The column in the joint sketch's elevation: a band of its depth from its
// top end down to the bottom margin, the flange strips along both faces, the
// outlines and the supplementary web plate with its weld band.

#include <cmath>

#include "detail/sketch_internal.h"
#include "sections/profile.h"

namespace {

bool Is_V2(const SketchFrame& f) { return f.fc == 2 || f.tj == 2; }

struct ColumnEnd {
  int y_top, y_far;  // top end at the joint face and at the far face
  double s;          // slope of the head line
};

// The free end of a column that stands above the beam.
int Free_End(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  if (sd.e1 <= 0.001) return f.y1 + 10;
  int y = sd.y_r - Sk_R(SC * sd.e1);
  // e'1 counts from the first row, which a plate starting below the beam's
  // edge (u_o < 0) takes lower with it.
  if (sd.kind == SIDE_END_PLATE) y += Sk_R(SC * sd.e_o) - Sk_R(SC * sd.u_o);
  if (sd.kind == SIDE_FLANGE_ANGLE) y += Sk_R(SC * sd.e_o) - Sk_R(SC * sd.b_L);
  return y;
}

// The head of a variant-1 column, which carries the beam end.
int Carrying_Head(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  const ConnectionModel& m = *f.m;
  int y = sd.y_r;
  if (sd.kind == SIDE_END_PLATE && sd.s->member.beam_inclined && m.tension_strap_on)
    y += Sk_R(SC * sd.tan_b * sd.t_p);
  if (sd.t_k > 0.1 && sd.kind != SIDE_WELDED && f.fc == 1 && !m.tension_strap_on) y += Sk_R(SC * sd.t_k / sd.cos_b);
  double u = 0;
  if ((sd.kind == SIDE_WELDED || sd.kind == SIDE_END_PLATE) && sd.u_o > 0.1) u = sd.u_o;
  if (sd.kind == SIDE_FLANGE_ANGLE) u = sd.b_L;
  if (f.fc == 1 || (sd.kind != SIDE_WELDED && sd.e1 > 0.001)) y -= Sk_R(SC * (Sketch_Tension_Offset(f, sd) + u));
  return y;
}

ColumnEnd Column_End(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  ColumnEnd c{};
  if (Is_V2(f)) {
    c.y_top = sd.y_r + Sk_R(SC * (f.tj == 2 && sd.haunch ? sd.h_b : sd.h_j));
    if (sd.kind == SIDE_END_PLATE) c.y_top += Sk_R(SC * sd.t_p / sd.cos_b);
  } else if (f.fc == 3) {
    c.y_top = sd.y_r + Sk_R(SC * sd.h_j) + Sk_R(SC * f.m->packing_plate.thickness / (2 * std::cos(sd.alpha_d)));
  } else if (f.fc == 1 || f.tj == 1) {
    c.y_top = Carrying_Head(f, sd);
  } else {
    c.y_top = Free_End(f, sd);
  }
  c.s = 0;
  if (f.fc == 1 || Is_V2(f)) c.s = sd.tan_b;
  if (f.tj == 1) c.s = std::tan(sd.gamma);
  if (f.fc == 3) c.s = -std::tan(sd.alpha_d);
  c.y_far = c.y_top + Sk_R(SC * f.h_c * c.s);
  return c;
}

void Band(const SketchFrame& f, const SketchSide& sd, const ColumnEnd& c) {
  const double SC = f.SC;
  const int dir = sd.dir, bottom = f.y2 - 10;
  const int x_far = sd.x_j - dir * Sk_R(SC * f.h_c);
  const double t_n = sd.k == 0 ? f.t_fu : f.t_fo, t_f = sd.k == 0 ? f.t_fo : f.t_fu;
  const int x_n = sd.x_j - dir * Sk_R(SC * t_n), x_f = x_far + dir * Sk_R(SC * t_f);
  int xs[4] = {sd.x_j, sd.x_j, x_far, x_far}, ys[4] = {c.y_top, bottom, bottom, c.y_far};
  Sk_Fill(f, 4, xs, ys, f.body);
  int near_top = c.y_top, far_top = c.y_far;
  if (c.y_far == c.y_top) {
    Sk_Rect(f, sd.x_j, c.y_top, x_n, bottom, f.flange);
    Sk_Rect(f, x_far, bottom, x_f, c.y_top, f.flange);
  } else {
    near_top = c.y_top + Sk_R(SC * t_n * c.s);
    far_top = c.y_far - Sk_R(SC * t_f * c.s);
    int nx[4] = {sd.x_j, sd.x_j, x_n, x_n}, ny[4] = {c.y_top, bottom, bottom, near_top};
    int fx[4] = {x_far, x_far, x_f, x_f}, fy[4] = {c.y_far, bottom, bottom, far_top};
    Sk_Fill(f, 4, nx, ny, f.flange);
    Sk_Fill(f, 4, fx, fy, f.flange);
  }
  Sk_Line(f, x_far, bottom, x_far, c.y_far);
  Sk_Line(f, sd.x_j, c.y_top, sd.x_j, bottom);
  if (f.fc || f.tj == 1 || sd.e1 > 0.1) Sk_Line(f, sd.x_j, c.y_top, x_far, c.y_far);
  Sk_Line(f, x_n, near_top, x_n, bottom);
  Sk_Line(f, x_f, far_top, x_f, bottom);
}

struct WebPlateSize {
  double b, l, e, e_side;  // width, length, weld band, band beside the plate
};

WebPlateSize Web_Plate_Size(const SketchFrame& f, const SketchSide& sd) {
  const ColumnBlock& col = f.m->column;
  const double t_s = sd.web.thickness, b_s = sd.web.width, a_s = col.web_plate_weld;
  WebPlateSize w{b_s, sd.web.length, 0, 0};
  if (a_s >= 0.001 && a_s <= t_s - 0.001) w.e = SK_SQRT2 * a_s;
  w.e_side = w.e;
  if (w.e > 0 && a_s > 0.00707) {
    double r1 = 0, r2 = 0;
    Profile_Fillet_Sizes(&col.profile, &r1, &r2, nullptr, nullptr);
    if (f.c_w + 0.01 - (r1 + r2) < b_s) {
      // The welds do not fit beside the plate: it is narrowed, or shortened where stiffeners hold it.
      if (b_s > f.c_w - 0.01) w.b = b_s - 2 * w.e;
      w.e_side = std::fmin(w.e, (f.c_w - b_s) / 2);
      if (!col.stiffener_count) w.e = 0;
      else w.l = sd.web.length - 2 * w.e;
    }
  }
  return w;
}

// Across the web of a variant-1 column, following its head.
void Web_Plate_Sloped(const SketchFrame& f, const SketchSide& sd, const WebPlateSize& w) {
  const double SC = f.SC;
  const ConnectionModel& m = *f.m;
  const int dir = sd.dir;
  const double s = std::tan(sd.gamma), c = std::cos(sd.gamma);
  const double t = sd.k == 0 ? f.t_fu : f.t_fo;
  int x = sd.x_j - dir * (Sk_R(SC * t) + Sk_R(SC * f.c_w / 2) - Sk_R(SC * w.b / 2));
  int y = sd.y_r + Sk_R(SC * t * s) + Sk_R(SC * f.c_w / 2 * s) - Sk_R(s * SC * w.b / 2);
  const int tension = Sk_R(SC * sd.t_z / c);
  auto below_tension_plate = [&]() {
    if (f.fc == 1 && sd.kind == SIDE_END_PLATE && sd.e_o <= sd.u_o) return Sk_R(SC * (sd.t_z / c + sd.t_fob) / 2);
    return tension;
  };
  if (f.tj == 1 && sd.u_o > 0) {
    y -= Sk_R(SC * sd.u_o);
    if (sd.t_z > 0.1) y += tension;
  } else if (sd.t_k <= 0.1) {
    if (sd.t_z > 0.1) y += below_tension_plate();
  } else if (f.tj == 1) {
    if (sd.t_z > 0.1) y += tension;
  } else if (!m.tension_strap_on) {
    y += sd.t_z < 0.1 ? Sk_R(SC * (sd.t_k / c - (sd.u_o > 0 ? sd.u_o : 0))) : below_tension_plate();
  } else {
    y += Sk_R(SC * sd.tan_b * sd.t_p);
    if (sd.t_z > 0.1) y += below_tension_plate();
  }
  const int x2 = x - dir * Sk_R(SC * w.b), y2 = y + Sk_R(SC * w.b * s);
  const int y_low = (y + y2) / 2 + Sk_R(SC * w.l);
  if (w.e > 0.1) {
    const int ex = dir * Sk_R(SC * w.e), ey = Sk_R(SC * w.e / c);
    int bx[4] = {x + ex, x2 - ex, x2 - ex, x + ex}, by[4] = {y - ey, y2 - ey, y_low + ey, y_low + ey};
    Sk_Fill_Outlined(f, 4, bx, by, f.grey130);
  }
  int px[4] = {x, x2, x2, x}, py[4] = {y, y2, y_low, y_low};
  Sk_Fill_Outlined(f, 4, px, py, f.lilac);
}

// Centred between the column's stiffeners.
void Web_Plate_Upright(const SketchFrame& f, const SketchSide& sd, const WebPlateSize& w) {
  const double SC = f.SC;
  const ColumnBlock& col = f.m->column;
  const double a_s = col.web_plate_weld;
  double s_u = col.stiffener_top_level - (sd.k == 1 ? f.delta : 0), s_l = s_u + col.stiffener_spacing;
  const int yc = sd.y_r + Sk_R(SC * s_u / 2) + Sk_R(SC * s_l / 2);
  const int xc = sd.x_j - sd.dir * (Sk_R(SC * f.t_fu) + Sk_R(SC * f.c_w / 2));
  if (w.e > 0 && a_s > 0.00707) {
    const int hw = Sk_R(SC * (sd.web.width / 2 + w.e_side)), hl = Sk_R(SC * (w.l / 2 + w.e));
    Sk_Plate_Rect(f, xc - hw, yc - hl, xc + hw, yc + hl, f.grey130);
  }
  const int hw = Sk_R(SC * w.b / 2), hl = Sk_R(SC * w.l / 2);
  Sk_Plate_Rect(f, xc - hw, yc - hl, xc + hw, yc + hl, f.lilac);
}

}  // namespace

void Sketch_Draw_Column(const SketchFrame& f, const SketchSide& sd) {
  if (!f.column) return;
  if (f.fc == 3 && !(sd.kind == SIDE_WELDED && f.m->packing_plate.thickness > 0.1)) return;
  Band(f, sd, Column_End(f, sd));
  if (!sd.web_plate || Is_V2(f)) return;
  WebPlateSize w = Web_Plate_Size(f, sd);
  if (f.fc == 1 || f.tj == 1) Web_Plate_Sloped(f, sd, w);
  else Web_Plate_Upright(f, sd, w);
}
