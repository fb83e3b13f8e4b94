// Weld marks of the detail drawing: the fillet triangle in the corner where
// two parts meet, its leg from the throat and the corner's opening, and the
// weld symbol leading away from the corner; the welds of the beam in the
// elevation and of the face views.

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "detail/detailparts.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "joint/jointgeo.h"
#include "oli/olicolor.h"
#include "oli/plotexp.h"

namespace {

using jc::kPi;
using jc::kDegree;
// Beyond this the triangle would stand far off a sloped haunch.
constexpr double kSteepHaunch = 0.3141592653589793;
constexpr double kUnlimited = 1e30;

double Pos(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

const ProfileRecord& Beam(const DetailSidePass& p) { return p.s->member.beam_profile; }
double Vertical(const DetailSidePass& p, double t) { return Pos(t) * std::sqrt(1.0 + p.tan_b * p.tan_b); }

int Plain_Variant(const ConnectionModel& m) {
  return !((m.connection_type == JOINT_FRAME_CORNER && m.corner_variant >= 2) ||
           (m.connection_type == JOINT_T_JOINT && m.corner_variant == 2));
}

// A flange weld at the connection face: the outer triangle where it fits
// the projection beyond the flange, else a triangle of leg a at the corner
// with the symbol there; the inner triangle under the flange. The angles
// are those of the outer triangle (start, span) and the inner one.
struct FlangeWeld {
  double a;
  double x, y_outer, y_inner;  // corners at the flange's outer and inner face
  double start, span;          // outer triangle
  double in_start, in_span;    // inner triangle
  double projection;           // of the plate beyond the flange's outer face
  int inner;                   // the inner triangle is drawn
  int reduce;                  // forced reduced form
  int direction;               // of the symbol
};

void Flange_Weld(const DetailSidePass& p, const FlangeWeld& w) {
  const double d = p.d;
  const double g = Weld_Leg(w.a, w.span);
  const int fits = !w.reduce && g <= w.projection + 0.001;
  double sx = w.x, sy = w.y_outer;
  if (fits) {
    Weld_Triangle(d, w.x, w.y_outer, g, w.start, w.span);
    // The middle of the hypotenuse: half a leg along each leg.
    sx += d * 0.5 * g * (std::cos(w.start) + std::cos(w.start + w.span));
    sy -= 0.5 * g * (std::sin(w.start) + std::sin(w.start + w.span));
  } else {
    Weld_Triangle(d, w.x, w.y_outer, w.a, w.start, w.span);
  }
  if (w.inner) Weld_Triangle(d, w.x, w.y_inner, Weld_Leg(w.a, w.in_span), w.in_start, w.in_span);
  Weld_Symbol(d, sx, sy, w.a, w.direction, p.u, 1);
}

// The angle as seen of the haunch's lower edge (or the beam's), radians.
double Lower_Edge_Angle(const DetailSidePass& p) {
  const double Lv = Pos(p.s->member.haunch_length);
  if (p.g->haunch > 0.1 && Lv > 0.1) return std::atan(-(Pass_Haunch_Bottom(p, Lv) - Pass_Haunch_Bottom(p, 0)) / Lv);
  return std::atan(p.tan_b);
}

// The flange welds and the web weld of the beam to its end plate, or of a
// welded beam to the column flange or the intermediate plate.
void Connection_Welds(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const ConnectionModel& m = *f.m;
  const ConnectionSide& s = *p.s;
  const DetailSideGeometry& g = *p.g;
  if ((s.side_kind != SIDE_WELDED && s.side_kind != SIDE_END_PLATE) || !Plain_Variant(m)) return;
  const ProfileRecord& beam = Beam(p);
  const SideMemberBlock& b = s.member;
  const double alpha = std::atan(p.tan_b), beta = Lower_Edge_Angle(p);
  const int haunch = g.haunch > 0.1;
  const double t_fo = Pos(beam.t_fo), t_fu = haunch ? Pos(b.haunch_flange_t) : Pos(beam.t_fu);
  double top = s.end_plate_overhang_top, bottom = s.end_plate_overhang_bottom;
  double column_t = kUnlimited;
  if (s.side_kind == SIDE_WELDED) {
    const int column = m.connection_type != JOINT_BEAM_SPLICE;
    if (g.t_j > 0.1) {
      top = m.packing_overhang_top, bottom = m.packing_overhang_bottom;
    } else if (column) {
      // The column's face beyond the beam: up to its end, down to the drawing's edge.
      top = Pos(s.column_end_distance) > 0.001 ? Pos(s.column_end_distance) : kUnlimited;
      bottom = kUnlimited;
    } else {
      top = bottom = 0.0;
    }
    if (column) {
      const ProfileRecord& c = m.column.profile;
      column_t = Pos(p.side == 0 ? c.t_fu : c.t_fo);
    }
  }
  top = std::isfinite(top) ? top : 0.0;
  bottom = std::isfinite(bottom) ? bottom : 0.0;
  Weld_Marks_Begin();
  const double a_t = s.welds[WELD_TOP_FLANGE].throat;
  if (Weld_Marked(a_t, 0.0, std::min(t_fo, column_t))) {
    FlangeWeld w{a_t, p.x0, Pass_Top(p, 0), Pass_Top(p, 0) + Vertical(p, t_fo), alpha, 0.5 * kPi - alpha,
                 -0.5 * kPi, 0.5 * kPi + alpha, top, top > -t_fo, 0, 0};
    if (top <= -0.001) w.y_outer = Pass_Top(p, 0) - top;  // the plate ends inside the flange
    Flange_Weld(p, w);
  }
  const double a_b = s.welds[WELD_BOTTOM_FLANGE].throat;
  if (Weld_Marked(a_b, 0.0, std::min(t_fu, column_t))) {
    const double y = Pass_Haunch_Bottom(p, 0);
    const double t_v = haunch ? Pos(b.haunch_flange_t) / std::max(0.01, std::cos(beta)) : Vertical(p, t_fu);
    FlangeWeld w{a_b, p.x0, y, y - t_v, -0.5 * kPi, 0.5 * kPi + beta, beta, 0.5 * kPi - beta, bottom,
                 bottom > -t_fu, haunch && std::fabs(b.haunch_angle * kDegree) > kSteepHaunch, 3};
    if (bottom <= -0.001) w.y_outer = y + bottom;
    Flange_Weld(p, w);
  }
  const double a_w = s.welds[WELD_WEB].throat;
  if (Weld_Marked(a_w, 0.0, Pos(beam.t_w))) Weld_Symbol(p.d, p.x0, g.y_t + 0.5 * g.depth, a_w, 3, p.u, 1);
  Weld_Marks_End();
}

// A flange weld against a face of the diagonal plane's plates: the outer
// triangle at c between the member's edge (away from the plate) and the
// plate's face beyond the member, where the plate's reach there holds its
// leg, else leg a with the symbol at the corner; the inner one at ci
// between the edge and the face back along the member.
struct PlaneWeld {
  double a, cx, cy, ix, iy;
  double ax, ay;  // along the member's edge, away from the plate
  double fx, fy;  // along the face, beyond the member
  double reach;   // of the plate beyond c along the face
  int inner;
};

void Plane_Weld(const DetailSidePass& p, const PlaneWeld& w) {
  const double g = Weld_Leg(w.a, std::acos(std::clamp(w.ax * w.fx + w.ay * w.fy, -1.0, 1.0)));
  const int fits = g <= w.reach + 0.001;
  int q = 0;
  double sx = 0.0, sy = 0.0;
  Weld_Corner(w.cx, w.cy, w.ax, w.ay, w.fx, w.fy, w.a, fits ? 0.0 : w.a, &q, &sx, &sy);
  if (!fits) sx = w.cx, sy = w.cy;
  if (w.inner) {
    int qi = 0;
    double ix = 0.0, iy = 0.0;
    Weld_Corner(w.ix, w.iy, w.ax, w.ay, -w.fx, -w.fy, w.a, 0.0, &qi, &ix, &iy);
  }
  Weld_Symbol(1.0, sx, sy, w.a, q, p.u, 1);
}

// The welds of a diagonal corner: the beam's flanges and web to the
// beam-side plate, the column's flanges to the column-side one.
void Diagonal_Welds(const DetailSidePass& p) {
  DetailPlane pl{};
  if (!Detail_Diagonal_Plane(p, &pl) || pl.t < 0.1) return;
  const ConnectionSide& s = *p.s;
  const ProfileRecord& beam = Beam(p);
  const ProfileRecord& col = p.f->m->column.profile;
  const double depth = p.g->depth, o = pl.h0 + pl.t, h_c = p.f->L.h_c, d = p.d;
  const double len = std::hypot(pl.xo - pl.xi, pl.yo - pl.yi), s1 = len + pl.top, s0 = s1 - pl.l;
  const auto along = [&](double x, double y) { return (x - pl.xi) * pl.ex + (y - pl.yi) * pl.ey; };
  const double c = 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b), bx = d * c, by = -p.tan_b * c;
  const auto at = [&](double k, double* x, double* y) {
    const double a = Detail_End_Run(p, k);
    *x = Pass_X(p, a), *y = Pass_Top(p, a) + k;
  };
  const double t_fo = Pos(beam.t_fo), t_fu = Pos(beam.t_fu);
  const double t_near = Pos(p.side == 0 ? col.t_fu : col.t_fo), t_far = Pos(p.side == 0 ? col.t_fo : col.t_fu);
  const double a_t = s.welds[WELD_TOP_FLANGE].throat, a_b = s.welds[WELD_BOTTOM_FLANGE].throat;
  Weld_Marks_Begin();
  if (Weld_Marked(a_t, 0.0, t_fo)) {
    PlaneWeld w{a_t, 0, 0, 0, 0, bx, by, pl.ex, pl.ey, 0.0, 1};
    at(0.0, &w.cx, &w.cy);
    at(Vertical(p, t_fo), &w.ix, &w.iy);
    w.reach = s1 - along(w.cx, w.cy);
    w.inner = w.reach > -t_fo;
    Plane_Weld(p, w);
  }
  if (Weld_Marked(a_b, 0.0, t_fu)) {
    PlaneWeld w{a_b, 0, 0, 0, 0, bx, by, -pl.ex, -pl.ey, 0.0, 1};
    at(depth, &w.cx, &w.cy);
    at(depth - Vertical(p, t_fu), &w.ix, &w.iy);
    w.reach = along(w.cx, w.cy) - s0;
    w.inner = w.reach > -t_fu;
    Plane_Weld(p, w);
  }
  const double a_w = s.welds[WELD_WEB].throat;
  if (Weld_Marked(a_w, 0.0, Pos(beam.t_w))) {
    double x, y;
    at(0.5 * depth, &x, &y);
    Weld_Symbol(d, x, y, a_w, 3, p.u, 1);
  }
  // The column below the plane, its flanges' outer faces at the far and near face.
  const double xf = p.g->x_c - d * h_c, xn = p.g->x_c;
  if (Weld_Marked(a_t, 0.0, t_far)) {
    PlaneWeld w{a_t, xf, Detail_Plane_Y(pl, -o, xf), xf + d * t_far, Detail_Plane_Y(pl, -o, xf + d * t_far),
                0.0, 1.0, pl.ex, pl.ey, 0.0, 1};
    w.reach = s1 - along(w.cx, w.cy);
    Plane_Weld(p, w);
  }
  if (Weld_Marked(a_b, 0.0, t_near)) {
    PlaneWeld w{a_b, xn, Detail_Plane_Y(pl, -o, xn), xn - d * t_near, Detail_Plane_Y(pl, -o, xn - d * t_near),
                0.0, 1.0, -pl.ex, -pl.ey, 0.0, 1};
    w.reach = along(w.cx, w.cy) - s0;
    Plane_Weld(p, w);
  }
  Weld_Marks_End();
}

// Double symbols on the legs of each rib, at the end plate and at the flange.
void Rib_Welds(const DetailSidePass& p) {
  const ConnectionSide& s = *p.s;
  const double h_R = Pos(s.rib_plate.width);
  const double l_R = Pos(s.rib_plate.length) >= 0.1 ? Pos(s.rib_plate.length) : h_R;
  if (!s.rib_on || h_R < 0.1 || !Weld_Marked(s.rib_weld, 0.01, Pos(s.rib_plate.thickness))) return;
  if (!Plain_Variant(*p.f->m)) {
    // On the column side: at the head and down the flange, leading away.
    DetailRib r[2];
    const int n = Detail_Column_Side_Ribs(p, r);
    Weld_Marks_Begin();
    for (int i = 0; i < n; ++i) {
      const int q = r[i].out > 0.0 ? 3 : 2;
      Weld_Symbol(1.0, r[i].x + r[i].out * 0.5 * r[i].h, r[i].y, s.rib_weld, q, p.u, 1);
      Weld_Symbol(1.0, r[i].x, r[i].y + 0.5 * r[i].l, s.rib_weld, q, p.u, 1);
    }
    Weld_Marks_End();
    return;
  }
  const double x = s.side_kind == SIDE_END_PLATE && p.g->t_j < 0.1 ? p.g->x_c : p.x0;
  const double back = (x - p.x0) * p.d;
  Weld_Marks_Begin();
  for (int top = 1; top >= 0; --top) {
    if (top ? s.rib_position == 2 : s.rib_position == 1) continue;
    const double sgn = top ? -1.0 : 1.0;
    const double y0 = top ? Pass_Top(p, back) : Pass_Bottom(p, back);
    const double ym = top ? Pass_Top(p, back + 0.5 * l_R) : Pass_Bottom(p, back + 0.5 * l_R);
    const int dir = top ? 3 : 2;
    Weld_Symbol(p.d, x, y0 + sgn * 0.5 * h_R, s.rib_weld, dir, p.u, 1);
    Weld_Symbol(p.d, x + p.d * 0.5 * l_R, ym, s.rib_weld, dir, p.u, 1);
  }
  Weld_Marks_End();
}

// The beam's transverse stiffener: triangles at its ends on the flanges,
// one symbol for the flange welds and one for the web welds.
void Stiffener_Welds(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  const ProfileRecord& beam = Beam(p);
  const double t = Pos(b.stiffener.thickness);
  if (b.stiffener_count <= 0 || p.splice_in_beam || t < 0.1) return;
  const double at = Detail_Beam_Stiffener_Run(p);
  if (at + 0.5 * t > p.run) return;
  const double a1 = at - 0.5 * t, a2 = at + 0.5 * t, alpha = std::atan(p.tan_b), d = p.d;
  const double to = Vertical(p, beam.t_fo), tu = Vertical(p, beam.t_fu);
  const int splice = p.f->m->connection_type == JOINT_BEAM_SPLICE;
  const int dir = b.beam_angle <= -10.1 ? 3 : 0;
  Weld_Marks_Begin();
  const double af = b.stiffener_weld_flange;
  if (Weld_Marked(af, 0.001, std::min(t, Pos(beam.t_fo)))) {
    const double g1 = Weld_Leg(af, 0.5 * kPi - alpha), g2 = Weld_Leg(af, 0.5 * kPi + alpha);
    const double y1 = Pass_Top(p, a1) + to;
    Weld_Triangle(d, Pass_X(p, a1), y1, g1, kPi + alpha, 0.5 * kPi - alpha);
    Weld_Triangle(d, Pass_X(p, a2), Pass_Top(p, a2) + to, g2, -0.5 * kPi, 0.5 * kPi + alpha);
    if (b.stiffener_full_height) {
      Weld_Triangle(d, Pass_X(p, a1), Pass_Bottom(p, a1) - tu, g2, 0.5 * kPi, 0.5 * kPi + alpha);
      Weld_Triangle(d, Pass_X(p, a2), Pass_Bottom(p, a2) - tu, g1, alpha, 0.5 * kPi - alpha);
    }
    if (!splice) Weld_Symbol(d, Pass_X(p, a1) - d * 0.5 * g1, y1 + 0.5 * g1, af, dir, p.u, 1);
  }
  const double aw = b.stiffener_weld_web;
  if (!splice && Weld_Marked(aw, 0.001, std::min(t, Pos(beam.t_w)))) {
    const double mid = 0.5 * (Pass_Top(p, a2) + Pass_Bottom(p, a2));
    Weld_Symbol(d, Pass_X(p, a2), mid, aw, dir, p.u, 1);
  }
  Weld_Marks_End();
}

// The two end plates of the splice in the beam: triangles at the outer and
// inner corners with both flanges. The outer ones take the leg rule where
// the plate's projection beyond the flange holds the leg, else leg a.
void Splice_Welds(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  const double at = Pos(b.haunch_length), t = Pos(b.splice_end_plate.thickness);
  const double len = Pos(b.splice_end_plate.length) > 0.1 ? Pos(b.splice_end_plate.length) : p.g->depth;
  if (!p.splice_in_beam || t < 0.1 || at + 2.0 * t > p.run) return;
  const ProfileRecord& beam = Beam(p);
  const double alpha = std::atan(p.tan_b), d = p.d, right = 0.5 * kPi - alpha, obtuse = 0.5 * kPi + alpha;
  const double to = Vertical(p, beam.t_fo), tu = Vertical(p, beam.t_fu);
  // The plates stand flush with the upper edge and reach len down.
  const double below = len - p.g->depth;
  const double x1 = Pass_X(p, at), x2 = Pass_X(p, at + 2.0 * t);
  const auto outer = [&](double a, double x, double y, double start, double span, double projection) {
    const double g = Weld_Leg(a, span);
    Weld_Triangle(d, x, y, g <= projection + 0.001 ? g : a, start, span);
    return g <= projection + 0.001 ? g : 0.0;
  };
  Weld_Marks_Begin();
  const double a_t = b.splice_weld_top;
  if (Weld_Marked(a_t, 0.001, std::min(Pos(beam.t_fo), t))) {
    const double y1 = Pass_Top(p, at), y2 = Pass_Top(p, at + 2.0 * t);
    const double g = outer(a_t, x1, y1, 0.5 * kPi, obtuse, 0.0);
    outer(a_t, x2, y2, alpha, right, 0.0);
    Weld_Triangle(d, x1, y1 + to, Weld_Leg(a_t, right), kPi + alpha, right);
    Weld_Triangle(d, x2, y2 + to, Weld_Leg(a_t, obtuse), -0.5 * kPi, obtuse);
    Weld_Symbol(d, x1 - d * 0.5 * g, y1 - 0.5 * g, a_t, 1, p.u, 1);
  }
  const double a_b = b.splice_weld_bottom;
  if (Weld_Marked(a_b, 0.001, std::min(Pos(beam.t_fu), t))) {
    const double y1 = Pass_Bottom(p, at), y2 = Pass_Bottom(p, at + 2.0 * t);
    const double g = outer(a_b, x1, y1, kPi + alpha, right, below);
    outer(a_b, x2, y2, -0.5 * kPi, obtuse, below);
    Weld_Triangle(d, x1, y1 - tu, Weld_Leg(a_b, obtuse), 0.5 * kPi, obtuse);
    Weld_Triangle(d, x2, y2 - tu, Weld_Leg(a_b, right), alpha, right);
    Weld_Symbol(d, x1 - d * 0.5 * g, y1 + 0.5 * g, a_b, 2, p.u, 1);
  }
  const double a_w = b.splice_weld_web;
  if (Weld_Marked(a_w, 0.001, std::min(Pos(beam.t_w), t)))
    Weld_Symbol(d, x2, 0.5 * (Pass_Top(p, at) + Pass_Bottom(p, at)), a_w, 3, p.u, 1);
  Weld_Marks_End();
}

}  // namespace

double Weld_Leg(double a, double opening) {
  const double c = std::cos(0.5 * opening);
  if (!std::isfinite(a) || !std::isfinite(c) || c < 0.01) return 0.0;
  return a / c;
}

int Weld_Marked(double a, double lower, double plate) {
  return std::isfinite(a) && std::isfinite(plate) && a > lower && a <= plate - 0.001;
}

int Weld_Mirrored(int q, double d) {
  if (d > 0.0) return q;
  static constexpr int kMirror[4] = {1, 0, 3, 2};
  return q >= 0 && q < 4 ? kMirror[q] : q;
}

void Weld_Marks_Begin(void) { Detail_Export_Part(1, 1); }
void Weld_Marks_End(void) { Detail_Export_Part(0, 2); }

void Weld_Triangle(double d, double x, double y, double g, double start, double span) {
  if (d < 0.0) start = kPi - start - span;
  Partdraw_Fillet_Triangle(x, y, g, start, span, g_detail_style.weld_colour, 1, 0);
}

void Weld_Section(double d, double x, double y, double g, int orientation) {
  Partdraw_Fillet_Weld_Section(x, y, g, Weld_Mirrored(orientation, d), g_detail_style.weld_colour, 1, 0);
}

void Weld_Symbol(double d, double x, double y, double a, int direction, double u, int both) {
  const int dir = Weld_Mirrored(direction, d);
  if (both) Partdraw_Double_Fillet_Weld_Symbol(x, y, a, dir, u, -1, 1, 0);
  else Partdraw_Fillet_Weld_Symbol(x, y, a, dir, u, -1, 1, 0);
}

double Weld_Corner(double x, double y, double v1x, double v1y, double v2x, double v2y, double a, double g, int* q,
                   double* sx, double* sy) {
  const double a1 = std::atan2(-v1y, v1x), a2 = std::atan2(-v2y, v2x);
  double span = a2 - a1;
  while (span <= -kPi) span += 2.0 * kPi;
  while (span > kPi) span -= 2.0 * kPi;
  const double start = span >= 0.0 ? a1 : a2;
  span = std::fabs(span);
  if (!(g > 0.0)) g = Weld_Leg(a, span);
  Partdraw_Fillet_Triangle(x, y, g, start, span, g_detail_style.weld_colour, 1, 0);
  // The quadrant as seen: y grows downwards on the page.
  const double mx = v1x + v2x, my = v1y + v2y;
  if (q) *q = my <= 0.0 ? (mx >= 0.0 ? 0 : 1) : (mx < 0.0 ? 2 : 3);
  if (sx) *sx = x + 0.5 * g * mx;
  if (sy) *sy = y + 0.5 * g * my;
  return g;
}

void Detail_Draw_Beam_Welds(const DetailSidePass& p) {
  Diagonal_Welds(p);
  Connection_Welds(p);
  Rib_Welds(p);
  Stiffener_Welds(p);
  Splice_Welds(p);
}

namespace {

// The rib seen end-on in the face view: sections at its foot on both of
// its faces, and the strips of its weld to the end plate beside it from
// the cut-out up its height.
void Face_Rib_Welds(const ConnectionSide& s, const DetailSideGeometry& g, double x0, double y_bottom) {
  const double h_R = Pos(s.rib_plate.width), t_R = Pos(s.rib_plate.thickness), a = s.rib_weld;
  if (!s.rib_on || h_R < 0.1 || !Weld_Marked(a, 0.01, t_R)) return;
  const double leg = a * std::sqrt(2.0), c = std::min(Pos(s.rib_cutout), h_R);
  for (int top = 1; top >= 0; --top) {
    if (top ? s.rib_position == 2 : s.rib_position == 1) continue;
    const double foot = top ? g.y_t : y_bottom, out = top ? -1.0 : 1.0;
    // As seen, whichever side is drawn: no mirror.
    Weld_Section(1.0, x0 - 0.5 * t_R, foot, leg, top ? 1 : 2);
    Weld_Section(1.0, x0 + 0.5 * t_R, foot, leg, top ? 0 : 3);
    if (h_R - c <= 0.001) continue;
    for (double e : {-1.0, 1.0})
      Partdraw_Rectangle(x0 + e * 0.5 * t_R, foot + out * c, x0 + e * (0.5 * t_R + leg), foot + out * h_R, 2, 59, 1,
                         g_detail_style.weld_colour);
  }
}

// The flange weld of the plate at the column head, where the joint has one.
void Face_Tension_Plate_Weld(const DetailFrame& f, int side, double x0) {
  int present = 0;
  double a_f = 0.0;
  PlateRecord plate{};
  Joint_Get_Tension_Plate(f.m, side, 0, &present, nullptr, &a_f, nullptr, &plate);
  const double t = Pos(plate.thickness);
  if (!present || t <= 0.1 || !Weld_Marked(a_f, 0.1, t)) return;
  const ProfileRecord& c = f.m->column.profile;
  const double b = std::max(Pos(c.b_fo), Pos(c.b_fu));
  // At the plate's lower face under the column flange's edge.
  Weld_Symbol(1.0, x0 - 0.5 * b, f.L.side[side].y_t + t, a_f, 2, f.u, 1);
}

}  // namespace

void Detail_Draw_Face_Welds(const DetailFrame& f, int side, double x0) {
  const ConnectionSide& s = f.m->side[side];
  const DetailSideGeometry& g = f.L.side[side];
  if (s.side_kind != SIDE_WELDED && s.side_kind != SIDE_END_PLATE) return;
  const ProfileRecord& beam = s.member.beam_profile;
  const SideMemberBlock& b = s.member;
  const double d = g.d, u = f.u, haunch = g.haunch > 0.1 ? g.haunch : 0.0;
  Weld_Marks_Begin();
  const WeldGeometry& lower = s.welds[WELD_BOTTOM_FLANGE];
  const double t_fu = haunch > 0.0 ? Pos(b.haunch_flange_t) : Pos(beam.t_fu);
  if (Weld_Marked(lower.throat, 0.0, t_fu)) {
    const double width = haunch > 0.0 ? Pos(b.haunch_flange_b) : Pos(beam.b_fu);
    const double l = Pos(lower.length) >= 0.001 ? Pos(lower.length) : width;
    const double leg = lower.throat * std::sqrt(2.0);
    Weld_Symbol(d, x0 + d * 0.25 * l, g.y_b + haunch + leg, lower.throat, 1, u, 1);
  }
  const double a_w = s.welds[WELD_WEB].throat;
  const double t_w = haunch > 0.0 ? Pos(b.haunch_web_t) : Pos(beam.t_w);
  if (Weld_Marked(a_w, 0.0, Pos(beam.t_w))) {
    // Clear of the web's thickness dimension at the beam's axis.
    const double leg = a_w * std::sqrt(2.0), y = haunch > 0.0 ? g.y_b + 0.5 * haunch : g.y_t + 0.3 * g.depth;
    Weld_Section(d, x0 - d * 0.5 * t_w, y, leg, 2);
    Weld_Section(d, x0 + d * 0.5 * t_w, y, leg, 3);
    Weld_Symbol(d, x0 + d * (0.5 * t_w + 0.5 * leg), y + 0.5 * leg, a_w, 3, u, 1);
  }
  // A welded haunch: at its web's junctions with the haunch flange and the beam.
  if (haunch > 0.0 && !b.haunch_rolled &&
      Weld_Marked(b.haunch_weld, 0.0, std::min(Pos(b.haunch_web_t), Pos(b.haunch_flange_t)))) {
    const double xw = x0 + d * 0.5 * Pos(b.haunch_web_t);
    Weld_Symbol(d, xw, g.y_b + haunch - Pos(b.haunch_flange_t), b.haunch_weld, 0, u, 1);
    Weld_Symbol(d, xw, g.y_b, b.haunch_weld, 3, u, 1);
  }
  Face_Rib_Welds(s, g, x0, g.y_b + haunch);
  if (f.m->connection_type == JOINT_FRAME_CORNER || f.m->connection_type == JOINT_T_JOINT)
    Face_Tension_Plate_Weld(f, side, x0);
  Weld_Marks_End();
}
