// The elevation of a drawn side: the beam from its start at the connection
// with its haunch, ribs, stiffeners and flanges, the splice plates of a
// cover-plate splice, the system lines and the plates of the connection.
// Offsets from the connection face are multiplied by d, so that the left
// side is the mirror image of the right.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/constants.h"
#include "core/textutil.h"
#include "detail/detaildraw_internal.h"
#include "detail/detailparts.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "joint/jointgeo.h"
#include "oli/olicolor.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"
#include "sections/profile.h"

namespace {

using jc::kPi;

double Pos(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// A filled quadrilateral, outlined black in the weight (0: no outline).
void Part(int pen, int pattern, const double* xs, const double* ys, int weight) {
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Dr_Fill(pen, pattern, 4, xs, ys);
  if (weight <= 0) return;
  Plot_Use_Palette_Color(0);
  Dr_Weight(weight);
  Dr_Outline(4, xs, ys);
  Dr_Weight(1);
}

void Edge(double x1, double y1, double x2, double y2, int weight) { Dr_Pen_Line(x1, y1, x2, y2, 0, weight); }

// The closing line where a part is cut off, in the member colour.
void Break_Line(double x1, double y1, double x2, double y2) {
  Cad_Set_Pen(6);
  Cad_Set_Line_Type(3);
  Dr_Pen_Line(x1, y1, x2, y2, g_detail_style.member_colour, 1);
  Cad_Set_Pen(2);
  Cad_Set_Line_Type(0);
}

const ProfileRecord& Beam(const DetailSidePass& p) { return p.s->member.beam_profile; }

// Flange thickness measured vertically.
double Vertical(const DetailSidePass& p, double t) { return Pos(t) * std::sqrt(1.0 + p.tan_b * p.tan_b); }

int Horizontal(const ConnectionModel& m) {
  return (m.connection_type == JOINT_FRAME_CORNER || m.connection_type == JOINT_T_JOINT) && m.corner_variant == 2;
}

void Web_Area(const DetailSidePass& p) {
  const double e = p.run, a = Detail_End_Run(p, 0.0), b = Detail_End_Run(p, p.g->depth);
  const double xs[4] = {Pass_X(p, a), Pass_X(p, b), Pass_X(p, e), Pass_X(p, e)};
  const double ys[4] = {Pass_Top(p, a), Pass_Bottom(p, b), Pass_Bottom(p, e), Pass_Top(p, e)};
  Part(g_detail_style.member_colour, g_detail_style.member_pattern, xs, ys, 0);
}

// The haunch below the beam: web, flange, end line and lower edge.
void Haunch_Below(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  const double Lv = Pos(b.haunch_length), e = std::min(Lv, p.run);
  if (p.g->haunch <= 0.1 || Lv <= 0.1) return;
  const double xa = p.x0, xe = Pass_X(p, e);
  const double web_x[4] = {xa, xa, xe, xe};
  const double web_y[4] = {Pass_Bottom(p, 0), Pass_Haunch_Bottom(p, 0), Pass_Haunch_Bottom(p, e), Pass_Bottom(p, e)};
  Part(g_detail_style.member_colour, g_detail_style.member_pattern, web_x, web_y, 0);
  // The flange's thickness is perpendicular to the haunch's lower edge.
  const double slope = (Pass_Haunch_Bottom(p, Lv) - Pass_Haunch_Bottom(p, 0)) / Lv;
  const double tf = Pos(b.haunch_flange_t) * std::sqrt(1.0 + slope * slope);
  const double fl_x[4] = {xa, xe, xe, xa};
  const double fl_y[4] = {Pass_Haunch_Bottom(p, 0), Pass_Haunch_Bottom(p, e), Pass_Haunch_Bottom(p, e) - tf,
                          Pass_Haunch_Bottom(p, 0) - tf};
  if (tf > 0.001) Part(g_detail_style.accent_colour, g_detail_style.accent_pattern, fl_x, fl_y, 0);
  Edge(xa, Pass_Bottom(p, 0), xa, Pass_Haunch_Bottom(p, 0), 2);
  Edge(xa, Pass_Haunch_Bottom(p, 0), xe, Pass_Haunch_Bottom(p, e), 2);
  if (p.shortened) {
    Break_Line(xe, Pass_Bottom(p, e), xe, Pass_Haunch_Bottom(p, e));
  } else if (std::fabs(p.tan_b) > 0.0 && Lv <= p.run) {
    // Under an inclined beam: how far the haunch's lower edge falls to its end.
    Detail_Export_Part(2, 0);
    Detail_Dimension(xe, Pass_Haunch_Bottom(p, 0), xe, Pass_Haunch_Bottom(p, Lv), -2);
    Detail_Export_Part(0, 2);
  }
}

// The haunch on the top flange of a haunch along both flanges: a triangle
// from h_v above the beam's upper edge at the face down to that edge at
// L_v, its flange along its upper edge t_f,v thick across it.
void Haunch_Above(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  const double Lv = Pos(b.haunch_length), h_v = p.g->haunch, e = std::min(Lv, p.run);
  const int tee = p.f->m->connection_type == JOINT_T_JOINT && p.f->m->corner_variant == 2 && b.haunch;
  if ((!b.haunch_both_sides && !tee) || h_v <= 0.1 || Lv <= 0.1) return;
  // The upper edge's height above the beam at run a.
  const auto rise = [&](double a) { return h_v * (1.0 - a / Lv); };
  const double xa = p.x0, xe = Pass_X(p, e);
  const double web_x[4] = {xa, xa, xe, xe};
  const double web_y[4] = {Pass_Top(p, 0) - h_v, Pass_Top(p, 0), Pass_Top(p, e), Pass_Top(p, e) - rise(e)};
  Part(g_detail_style.member_colour, g_detail_style.member_pattern, web_x, web_y, 0);
  const double slope = h_v / Lv, tf = Pos(b.haunch_flange_t) * std::sqrt(1.0 + slope * slope);
  const double fl_x[4] = {xa, xe, xe, xa};
  const double fl_y[4] = {web_y[0], web_y[3], web_y[3] + std::min(tf, rise(e)), web_y[0] + tf};
  if (tf > 0.001) Part(g_detail_style.accent_colour, g_detail_style.accent_pattern, fl_x, fl_y, 0);
  Edge(xa, fl_y[3], xe, fl_y[2], 2);
  Edge(xa, web_y[0], xa, web_y[1], 2);
  Edge(xa, web_y[0], xe, web_y[3], 2);
  if (p.shortened) Break_Line(xe, web_y[2], xe, web_y[3]);
}

// The cut-off corner of a rib: given, else room for the flange weld.
double Rib_Cut(const DetailSidePass& p, int top) {
  const ConnectionSide& s = *p.s;
  if (Pos(s.rib_cutout) >= 0.1) return Pos(s.rib_cutout);
  const double a = Pos(s.welds[top ? WELD_TOP_FLANGE : WELD_BOTTOM_FLANGE].throat);
  const double t = Pos(top ? Beam(p).t_fo : Beam(p).t_fu);
  const double cut = 1.5 * std::sqrt(2.0) * a;
  return t > cut ? cut : 0.0;
}

// The ribs of a horizontal variant on the column side, turned by 90°: under
// the connection face (the column's head) against the outer face of the
// far flange (top rib) and of the near flange (bottom rib), h_R along the
// face outwards, l_R down the flange.
void Column_Side_Ribs(const DetailSidePass& p) {
  DetailRib r[2];
  const int n = Detail_Column_Side_Ribs(p, r);
  for (int i = 0; i < n; ++i) {
    const double c = std::min(Rib_Cut(p, r[i].top), 0.5 * std::min(r[i].h, r[i].l)), e = r[i].out;
    const double xs[4] = {r[i].x + e * c, r[i].x + e * r[i].h, r[i].x, r[i].x};
    const double ys[4] = {r[i].y, r[i].y, r[i].y + r[i].l, r[i].y + c};
    Part(g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, xs, ys, 2);
  }
}

void Ribs(const DetailSidePass& p) {
  const ConnectionSide& s = *p.s;
  if (!s.rib_on) return;
  if (Horizontal(*p.f->m)) {
    Column_Side_Ribs(p);
    return;
  }
  const double h_R = Pos(s.rib_plate.width);
  const double l_R = Pos(s.rib_plate.length) >= 0.1 ? Pos(s.rib_plate.length) : h_R;
  if (h_R < 0.1) return;
  // In front of the end plate when no plate stands in the joint plane.
  const double x = s.side_kind == SIDE_END_PLATE && p.g->t_j < 0.1 ? p.g->x_c : p.x0;
  const double back = (x - p.x0) * p.d;  // run of x from the beam start (<= 0)
  for (int top = 1; top >= 0; --top) {
    const int on = top ? s.rib_position != 2 : s.rib_position != 1;
    if (!on) continue;
    const double c = std::min(Rib_Cut(p, top), 0.5 * std::min(h_R, l_R));
    const double sgn = top ? -1.0 : 1.0;  // away from the beam
    const double y0 = top ? Pass_Top(p, back) : Pass_Bottom(p, back);
    const double ye = top ? Pass_Top(p, back + l_R) : Pass_Bottom(p, back + l_R);
    const double yc = top ? Pass_Top(p, back + c) : Pass_Bottom(p, back + c);
    const double xs[4] = {x, x, x + p.d * l_R, x + p.d * c};
    const double ys[4] = {y0 + sgn * c, y0 + sgn * h_R, ye, yc};
    Part(g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, xs, ys, 2);
  }
}

// Where a line of the sheared frame (run a, depth v below the upper edge)
// from (a0, v0) along (da, dv) meets a = c or v = c; NAN when parallel.
double Cross(double a0, double da, double c) { return std::fabs(da) > 1e-9 ? (c - a0) / da : NAN; }

// The beam's diagonal stiffener in the web panel from the beam's end (r0)
// to the transverse stiffener (r1): from the top flange at r0 down to the
// bottom one for type 1, up from the bottom one otherwise, at alpha_d from
// the beam's axis (the panel's diagonal when none is given); its angle, its
// extent along the beam and its welds.
void Beam_Diagonal(const DetailSidePass& p, double r0, double r1) {
  const SideMemberBlock& b = p.s->member;
  const ProfileRecord& beam = Beam(p);
  const double t_d = Pos(b.diagonal_stiffener.thickness);
  if (!b.diagonal_stiffener_on || t_d < 0.1 || !(r1 - r0 > 1.0)) return;
  const double v1 = Vertical(p, beam.t_fo), v2 = p.g->depth - Vertical(p, beam.t_fu), hc = v2 - v1;
  if (!(hc > 1.0)) return;
  const int down = b.diagonal_stiffener_type == 0;
  const bool given = std::isfinite(b.diagonal_angle) && b.diagonal_angle > 0.1 && b.diagonal_angle < 89.9;
  const double delta = given ? b.diagonal_angle * 0.017453292519943295 : std::atan2(hc, r1 - r0);
  const double da = std::cos(delta), dv = (down ? 1.0 : -1.0) * std::sin(delta);
  const double va = down ? v1 : v2, vb = down ? v2 : v1;
  double as[4], vs[4];
  for (int e = 0; e < 2; ++e) {
    // The edges t_d/2 either side of the centre line, cut by the end and the flanges.
    const double off = (e ? -0.5 : 0.5) * t_d, a0 = r0 - off * dv, v0 = va + off * da;
    const double in = std::max(Cross(a0, da, r0), Cross(v0, dv, va)), out = Cross(v0, dv, vb);
    const int i = e ? 3 : 0, j = e ? 2 : 1;
    as[i] = a0 + in * da, vs[i] = v0 + in * dv;
    as[j] = a0 + out * da, vs[j] = v0 + out * dv;
  }
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = Pass_X(p, as[i]), ys[i] = Pass_Top(p, as[i]) + vs[i];
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Part(g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, xs, ys, 1);
  Detail_Export_Part(2, 0);
  // The angle at the middle of the centre line: the stub away from the
  // column for the falling type, towards it for the rising one.
  const double am = r0 + 0.5 * hc / std::tan(delta), vm = 0.5 * (v1 + v2);
  Detail_Angle_Mark(Pass_X(p, am), Pass_Top(p, am) + vm, down ? p.d : -p.d, p.u, delta * 57.29577951308232, 0);
  const double a_end = r0 + hc / std::tan(delta);
  Detail_Dimension(Pass_X(p, r0), Pass_Top(p, r0), Pass_X(p, a_end), Pass_Top(p, a_end), 0);
  Detail_Export_Part(0, 2);
  const double a_f = b.diagonal_weld_flange, a_w = b.diagonal_weld_web;
  const int flange = Weld_Marked(a_f, 0.1, t_d), web = Weld_Marked(a_w, 0.1, t_d);
  if (!flange && !web) return;
  Weld_Marks_Begin();
  const double c = 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b), bx = p.d * c, by = -p.tan_b * c;
  int symbols = 0;
  for (int i = 0; i < 4 && flange; ++i) {
    if (std::fabs(vs[i] - v1) > 0.01 && std::fabs(vs[i] - v2) > 0.01) continue;
    // Along the edge into the plate, and along the flange to the acute side.
    const int k = i == 0 ? 1 : i == 1 ? 0 : i == 2 ? 3 : 2;
    double ex = xs[k] - xs[i], ey = ys[k] - ys[i];
    const double l = std::hypot(ex, ey);
    if (!(l > 0.0)) continue;
    ex /= l, ey /= l;
    const double sg = ex * bx + ey * by >= 0.0 ? 1.0 : -1.0;
    int q = 0;
    double sx = 0.0, sy = 0.0;
    Weld_Corner(xs[i], ys[i], ex, ey, sg * bx, sg * by, a_f, 0.0, &q, &sx, &sy);
    if (symbols++ < 2) Weld_Symbol(1.0, sx, sy, a_f, q, p.u, 1);
  }
  if (web) Weld_Symbol(p.d, 0.5 * (xs[0] + xs[1]), 0.5 * (ys[0] + ys[1]), a_w, down ? 0 : 1, p.u, 1);
  Weld_Marks_End();
}

void Stiffeners(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  if (b.stiffener_count <= 0 || p.splice_in_beam) return;
  const ProfileRecord& beam = Beam(p);
  const double t = Pos(b.stiffener.thickness);
  if (t < 0.1) return;
  const double clear = Pos(beam.h) - Pos(beam.t_fo) - Pos(beam.t_fu);
  const double h = Pos(b.stiffener.width) >= 0.1 ? Pos(b.stiffener.width) : clear;
  const double at = Detail_Beam_Stiffener_Run(p);
  if (at + 0.5 * t > p.run) return;
  const double c = std::sqrt(1.0 + p.tan_b * p.tan_b);
  const double a1 = at - 0.5 * t, a2 = at + 0.5 * t;
  const double y1 = Pass_Top(p, a1) + Vertical(p, beam.t_fo), y2 = Pass_Top(p, a2) + Vertical(p, beam.t_fo);
  const double xs[4] = {Pass_X(p, a1), Pass_X(p, a1), Pass_X(p, a2), Pass_X(p, a2)};
  const double ys[4] = {y1, y1 + h * c, y2 + h * c, y2};
  Part(g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, xs, ys, 1);
  Detail_Export_Part(2, 0);
  Detail_Dimension(p.x0, Pass_Top(p, 0), Pass_X(p, at), Pass_Top(p, at), 0);
  Detail_Export_Part(0, 2);
  // The panel from the beam's end, or from the plate standing in it there.
  const ConnectionModel& m = *p.f->m;
  double r0 = Detail_End_Run(p, 0.0);
  if (Horizontal(m) && p.s->side_kind == SIDE_END_PLATE && Pos(m.tension_strap_t) > 0.1) r0 += Pos(m.tension_strap_t);
  Beam_Diagonal(p, r0, a1);
}

// Flanges along the upper and lower edges, the edge lines and the end line.
// A flange along the line k below the upper edge, t thick (vertically),
// from the beam's end to run e; its inner edge drawn.
void Flange(const DetailSidePass& p, double k, double t, double e) {
  const double a = Detail_End_Run(p, k), b = Detail_End_Run(p, k + t), xe = Pass_X(p, e);
  const double xs[4] = {Pass_X(p, a), xe, xe, Pass_X(p, b)};
  const double ys[4] = {Pass_Top(p, a) + k, Pass_Top(p, e) + k, Pass_Top(p, e) + k + t, Pass_Top(p, b) + k + t};
  Part(g_detail_style.accent_colour, g_detail_style.accent_pattern, xs, ys, 0);
  // The flange's inner edge: the lower one of the top flange, the upper one of the bottom flange.
  if (k <= 0.0) Edge(xs[3], ys[3], xs[2], ys[2], 2);
  else Edge(xs[0], ys[0], xs[1], ys[1], 2);
}

// Flanges along the upper and lower edges, the edge lines and the end line.
void Flanges(const DetailSidePass& p) {
  const ProfileRecord& beam = Beam(p);
  const double e = p.run, depth = p.g->depth, xe = Pass_X(p, e);
  const double a = Detail_End_Run(p, 0.0), b = Detail_End_Run(p, depth), xa = Pass_X(p, a), xb = Pass_X(p, b);
  if (Profile_Type_Group_Equals(PROFILE_I, beam.type)) {
    const double to = Vertical(p, beam.t_fo), tu = Vertical(p, beam.t_fu);
    if (to > 0.001) Flange(p, 0.0, to, e);
    if (tu > 0.001) Flange(p, depth - tu, tu, e);
  }
  Edge(xa, Pass_Top(p, a), xe, Pass_Top(p, e), 2);
  Edge(xb, Pass_Bottom(p, b), xe, Pass_Bottom(p, e), 2);
  // The beam's end over the column's far face, or along a diagonal plane.
  if (a < 0.0 || b < 0.0) Edge(xa, Pass_Top(p, a), xb, Pass_Bottom(p, b), 2);
  Dr_Pen_Line(xe, Pass_Top(p, e), xe, Pass_Bottom(p, e), g_detail_style.member_colour, 1);
}

// The plate standing in the beam over the column head of a horizontal
// frame corner: at an end-plate corner the tension or head plate across the
// web between the flanges at the beam's end, t_z thick towards the column;
// at a welded side its tension plate over the column's far flange across
// the whole depth. Its thickness, and its welds to the beam's flanges (the
// bottom one only for a head plate) and web. The side's geometry option 1
// stands an end-plate corner's plate upright.
void Head_Plate_In_Beam(const DetailSidePass& p) {
  const ConnectionModel& m = *p.f->m;
  const ConnectionSide& s = *p.s;
  if (m.connection_type != JOINT_FRAME_CORNER || m.corner_variant != 2 || p.mirror || !(p.f->L.h_c > 0.0)) return;
  const int welded = s.side_kind == SIDE_WELDED;
  double t = 0.0, a_f = 0.0, a_w = 0.0;
  int tension = 0, strong = 0;
  if (!welded && m.side[0].side_kind == SIDE_END_PLATE) {
    t = Pos(m.tension_strap_t), tension = m.tension_strap_on, strong = tension || m.head_plate_effective;
    a_f = m.tension_plate_weld_flange, a_w = m.tension_plate_weld_web;
  } else if (welded) {
    int present = 0;
    double v1 = 0.0;
    PlateRecord plate{};
    Joint_Get_Tension_Plate(&m, p.side, 0, &present, &v1, &a_f, &a_w, &plate);
    t = present ? Pos(plate.thickness) : 0.0, tension = 1;
  }
  if (t <= 0.1) return;
  const ProfileRecord& beam = Beam(p);
  const double to = welded ? 0.0 : Vertical(p, beam.t_fo), tu = welded ? 0.0 : Vertical(p, beam.t_fu);
  // Runs of its face at the beam's end and of its face towards the column.
  const double r1 = welded ? p.from - t : p.from, r2 = r1 + t;
  const double xs[4] = {Pass_X(p, r1), Pass_X(p, r1), Pass_X(p, r2), Pass_X(p, r2)};
  double ys[4] = {Pass_Top(p, r1) + to, Pass_Bottom(p, r1) - tu, Pass_Bottom(p, r2) - tu, Pass_Top(p, r2) + to};
  // Upright (the side's option 1): level at the top flange, l_z down for a tension plate.
  if (!welded && s.geometry_mode == 1) {
    ys[3] = ys[0];
    const double l_z = Pos(m.tension_strap_l);
    if (tension && l_z > 0.1) ys[1] = std::min(ys[1], ys[0] + l_z), ys[2] = ys[1];
  }
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Part(g_detail_style.accent_colour, g_detail_style.accent_pattern, xs, ys, strong ? 2 : 1);
  Detail_Export_Part(2, 0);
  const double yd = ys[0] + 0.3 * (ys[1] - ys[0]);
  Detail_Dimension(xs[0], yd, xs[2], yd, welded && p.d < 0.0 ? -2 : 2);
  const double c = 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b), bx = p.d * c, by = -p.tan_b * c;
  const int flange = Weld_Marked(a_f, 0.1, std::min(t, Pos(welded ? beam.t_fo : beam.t_fu)));
  const int web = Weld_Marked(a_w, 0.1, t) && a_w < t - 0.001;
  if (flange || web) {
    Weld_Marks_Begin();
    int first = -1;
    double sx = 0.0, sy = 0.0;
    // At the face towards the column: under the top flange, on the bottom one.
    for (int top = tension ? 1 : 0; top >= 0 && flange; --top) {
      int q = 0;
      double hx = 0.0, hy = 0.0;
      const double cy = top ? Pass_Top(p, r2) + Vertical(p, beam.t_fo) : Pass_Bottom(p, r2) - Vertical(p, beam.t_fu);
      // An upright plate short of the bottom flange has no weld there.
      if (!top && std::fabs(cy - ys[2]) > 0.01 && !welded) continue;
      Weld_Corner(xs[2], cy, bx, by, 0.0, top ? 1.0 : -1.0, a_f, 0.0, &q, &hx, &hy);
      if (first < 0) first = q, sx = hx, sy = hy;
    }
    if (first >= 0) Weld_Symbol(1.0, sx, sy, a_f, first, p.u, 1);
    if (web) Weld_Symbol(p.d, xs[2], 0.5 * (ys[2] + ys[3]), a_w, 2, p.u, 1);
    Weld_Marks_End();
  }
  Detail_Export_Part(0, 2);
}

void Profile_Name(const DetailSidePass& p) {
  const ProfileRecord& beam = Beam(p);
  if (beam.status != PROFILE_LIBRARY) return;
  char name[sizeof beam.name];
  std::memcpy(name, beam.name, sizeof name);
  name[sizeof name - 1] = '\0';
  if (!Trim_Blanks(name)) return;
  Plot_Use_Palette_Color(0);
  // Over the beam, ending at its drawn end: mirrored on the left side.
  Dr_Text(Pass_X(p, p.run), Pass_Top(p, p.run), 2, p.d > 0.0 ? 1 : 3, name);
}

// The flange plates of a cover-plate splice, from the beam start to the
// plate's end on this side.
void Cover_Plates(const DetailSidePass& p) {
  const ConnectionModel& m = *p.f->m;
  const double s_half = 0.5 * Pos(m.splice_gap);
  const ProfileRecord& left = m.side[1].member.beam_profile;
  for (int top = 1; top >= 0; --top) {
    const SplicePlateRecord& r = top ? m.splice_top : m.splice_bottom;
    const double edge = top ? Pass_Top(p, 0) : Pass_Bottom(p, 0);
    const double sgn = top ? -1.0 : 1.0;  // outwards
    const double tf = Pos(top ? left.t_fo : left.t_fu);
    struct Layer {
      int on;
      const PlateRecord* plate;
      double from;  // distance of the plate's face from the flange's outer face, outwards
    };
    const Layer layers[2] = {{r.outer_on, &r.outer_plate, 0.0},
                             {r.inner_on, &r.inner_plate, -tf - Pos(r.inner_plate.thickness)}};
    for (const Layer& l : layers) {
      const double t = Pos(l.plate->thickness), len = Pos(l.plate->length);
      if (!l.on || t <= 0.001 || len <= 0.001) continue;
      const double x2 = p.g->x_c - p.d * s_half + p.d * 0.5 * len;
      const double y1 = edge + sgn * l.from, y2 = edge + sgn * (l.from + t);
      Dr_Line_Type(2, "0.1 0.05");
      Partdraw_Rectangle(p.x0, y1, x2, y2, g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, 1, 2);
      Dr_Solid();
    }
  }
}

// The column's centroid axis from the connection face, towards the column.
double Column_Axis_Distance(const DetailSidePass& p) {
  const ProfileRecord& c = p.f->m->column.profile;
  const double zc = Pos(c.z_s) > 0.0 ? Pos(c.z_s) : 0.5 * p.f->L.h_c;
  return p.side == 0 ? p.f->L.h_c - zc : zc;
}

// Where the beam rests on the column head its axis already runs over the
// column, so the connection to the node is the column's axis: the
// calculation turns the joint, the beam playing the column and the head
// its face, so the line runs from the beam's axis down through the end
// plate to the head; a T-joint's column goes on through the node, the line
// with it over the column's depth (the stub drawn below the head).
void Horizontal_Connecting_Line(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const ConnectionModel& m = *f.m;
  if (!Horizontal(m) || f.L.h_c <= 0.0 || (m.connection_type == JOINT_FRAME_CORNER && p.s->member.haunch)) return;
  const double to_axis = Column_Axis_Distance(p), a = -(p.g->start + to_axis), x = Pass_X(p, a);
  const double top = p.g->y_a - a * p.tan_b;
  double bottom = Detail_Column_End(p) + to_axis * p.tan_b;
  if (m.connection_type == JOINT_T_JOINT) bottom = std::min(bottom + f.L.h_c, f.L.H);
  Dr_Pen_Line(x, top, x, bottom, 0, 2);
}

// The beam's axis from the connection along the beam, and across the
// column to its centroid axis; dash-dot.
void System_Lines(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const DetailSideGeometry& g = *p.g;
  Detail_Export_Part(0, 6);
  Cad_Set_Line_Type(1);
  Oli_Set_Line_Type(3);
  const double z = Pos(Beam(p).z_s) > 0.0 ? Pos(Beam(p).z_s) : 0.5 * Pos(Beam(p).h);
  const double beam_axis = g.y_t + z * std::sqrt(1.0 + p.tan_b * p.tan_b);
  const double Lv = p.s->member.haunch ? std::min(Pos(p.s->member.haunch_length), p.run) : 0.0;
  if (Lv > 0.1 && std::fabs(g.y_a - beam_axis) > 0.01) {
    Dr_Pen_Line(p.x0, g.y_a, Pass_X(p, Lv), beam_axis - Lv * p.tan_b, 0, 2);
    Dr_Pen_Line(Pass_X(p, Lv), beam_axis - Lv * p.tan_b, Pass_X(p, p.run), beam_axis - p.run * p.tan_b, 0, 2);
  } else {
    const double a = Detail_End_Run(p, g.y_a - g.y_t);
    Dr_Pen_Line(Pass_X(p, a), g.y_a - a * p.tan_b, Pass_X(p, p.run), g.y_a - p.run * p.tan_b, 0, 2);
  }
  DetailPlane plane{};
  if (Detail_Diagonal_Plane(p, &plane)) {
    // The beam's axis carried on to the column's axis, where the corner's
    // system lines meet.
    const double a = Detail_End_Run(p, g.y_a - g.y_t), ax = -p.g->start - Column_Axis_Distance(p);
    Dr_Pen_Line(Pass_X(p, a), g.y_a - a * p.tan_b, Pass_X(p, ax), g.y_a - ax * p.tan_b, 0, 2);
  } else if (f.m->connection_type != JOINT_BEAM_SPLICE && f.L.h_c > 0.0 && !Horizontal(*f.m)) {
    // Over the column head the beam's axis itself crosses the column.
    Dr_Pen_Line(p.x0, g.y_a, g.x_c - p.d * Column_Axis_Distance(p), g.y_a, 0, 2);
  }
  Horizontal_Connecting_Line(p);
  Oli_Set_Line_Type(0);
  Cad_Set_Line_Type(0);
  Detail_Export_Part(0, 2);
}

// The beam's web plate of a horizontal variant over the column head: a
// rectangle in the web's plane, centred on the column's centre line and on
// the beam's clear web there, turned with the beam, inside a weld band; its
// width and length dimensioned on a level beam, its weld's symbol.
void Beam_Web_Plate(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const ConnectionModel& m = *f.m;
  const SideMemberBlock& b = p.s->member;
  if (!Horizontal(m) || b.web_plate_count == 0 || p.mirror) return;
  int n = 0;
  PlateRecord plate{};
  Joint_Get_Web_Plate(&m, p.side, 0, &n, b.web_plate_weld, &plate, 1);
  const double t = Pos(plate.thickness), w_p = Pos(plate.width), a = b.web_plate_weld;
  double l = Pos(plate.length);
  if (n == 0 || w_p < 0.1 || l < 0.1) return;
  const ProfileRecord& beam = Beam(p);
  // Runs from the beam start of the plate's two ends; a frame corner's plate
  // without beam stiffeners ends at the column's face.
  const double centre = -p.g->start - 0.5 * f.L.h_c, c = 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b);
  double r1 = centre - 0.5 * l * c, r2 = centre + 0.5 * l * c;
  if (m.connection_type == JOINT_FRAME_CORNER && b.stiffener_count == 0) r2 = std::min(r2, -p.g->start);
  l = r2 - r1;
  if (l < 0.1) return;
  const double mid = 0.5 * (r1 + r2);
  double web_mid = 0.5 * (Pos(beam.t_fo) + Pos(beam.h) - Pos(beam.t_fu));
  if (m.connection_type == JOINT_T_JOINT) {
    // On the lower flange's root radius.
    double r_u = 0.0;
    Profile_Fillet_Sizes(&beam, nullptr, &r_u, nullptr, nullptr);
    web_mid = std::max(0.5 * w_p, Pos(beam.h) - Pos(beam.t_fu) - Pos(r_u) - 0.5 * w_p);
  }
  // The centre: down the normal from the upper edge.
  const double cx = Pass_X(p, mid) + p.d * web_mid * p.tan_b * c, cy = Pass_Top(p, mid) + web_mid * c;
  const double angle = p.d * std::atan(p.tan_b);
  const double w = std::isfinite(a) && a >= 0.001 && a <= t - 0.001 ? std::sqrt(2.0) * a : 0.0;
  const double run = l / c;  // along the beam
  if (w > 0.1) {
    Detail_Export_Part(1, 1);
    Partdraw_Rotated_Rectangle(cx, cy, run + 2.0 * w, w_p + 2.0 * w, angle, g_detail_style.weld_colour, 64, 1,
                               g_detail_style.weld_colour);
  }
  Detail_Export_Part(0, 2);
  const int tee = m.connection_type == JOINT_T_JOINT;
  Partdraw_Rotated_Rectangle(cx, cy, run, w_p, angle, 2, 59, 1, tee ? -1 : 0);
  if (tee) {
    double xs[4] = {cx + 0.5 * run, cx + 0.5 * run, cx - 0.5 * run, cx - 0.5 * run};
    double ys[4] = {cy + 0.5 * w_p, cy - 0.5 * w_p, cy - 0.5 * w_p, cy + 0.5 * w_p};
    Partdraw_Rotate_Points4(xs, ys, cx, cy, angle);
    for (int i = 0; i < 4; ++i) Edge(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
  }
  Detail_Export_Part(2, 0);
  const double x1 = Pass_X(p, r1), top = cy - 0.5 * w_p, bottom = cy + 0.5 * w_p;
  if (std::fabs(p.tan_b) <= 0.0) {
    const double xw = x1 + p.d * 0.3 * l, yl = bottom - 0.3 * w_p, x2 = Pass_X(p, r2);
    Detail_Dimension(xw, top, xw, bottom, -2);
    if (p.d > 0.0) Detail_Dimension(x1, yl, x2, yl, -2);
    else Detail_Dimension(x2, yl, x1, yl, 2);
  }
  if (Weld_Marked(a, 0.1, t)) {
    Weld_Marks_Begin();
    // On the plate's edge towards the far face, 0.3 of its width from its upper corner.
    Weld_Symbol(p.d, x1 - p.d * w, top + 0.3 * w_p, a, 1, p.u, 0);
    Weld_Marks_End();
  }
  Detail_Export_Part(0, 2);
}

void Plate_Rect(double x1, double y1, double x2, double y2) {
  const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Dr_Fill(g_detail_style.plate_colour, g_detail_style.plate_pattern, 4, xs, ys);
  Edge(x1, y1, x1, y2, 2);
  Edge(x1, y2, x2, y2, 2);
  Edge(x2, y2, x2, y1, 2);
  Edge(x2, y1, x1, y1, 2);
}

// The two end plates of the splice in the beam at L_p.
void Splice_In_Beam(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  const double at = Pos(b.haunch_length), t = Pos(b.splice_end_plate.thickness);
  const double len = Pos(b.splice_end_plate.length) > 0.1 ? Pos(b.splice_end_plate.length) : p.g->depth;
  if (t < 0.1 || at + 2.0 * t > p.run) return;
  for (double a : {at, at + t}) Plate_Rect(Pass_X(p, a), Pass_Top(p, a), Pass_X(p, a + t), Pass_Top(p, a) + len);
  // The rows along the beam's axis through both plates, head at the near one.
  const FastenerRecord& f = p.s->bolts;
  const double angle = p.d > 0.0 ? kPi + std::atan(p.tan_b) : -std::atan(p.tan_b);
  const double tw = Pos(f.washer_thickness) > 0.1 ? Pos(f.washer_thickness) : 0.0;
  const int n = std::clamp(p.s->bolt_rows, 0, JOINT_MAX_ROWS);
  Detail_Export_Part(1, 1);
  for (int i = 0; i < n; ++i) {
    const double y = Pass_Top(p, at) + Pos(b.splice_e_top) + i * Pos(b.splice_pitch);
    if (y > Pass_Top(p, at) + len || (i > 0 && Pos(b.splice_pitch) < 0.1)) break;
    Partdraw_Bolt_Side_View_Rotated(Pass_X(p, at), y, 2.0 * t, 0.5 * Pos(f.diameter), 0.5 * Pos(f.across_corners),
                                    Pos(f.head_height), Pos(f.nut_height), tw, tw, 0.5 * Pos(f.washer_diameter), angle,
                                    g_detail_style.bolt_colour, g_detail_style.bolt_pattern, 0);
  }
  Detail_Export_Part(0, 3);
}

// Its thickness dimensioned 0.6 cm beyond its projecting end.
void Draw_Under_Beam_Plate(const DetailSidePass& p) {
  double a1 = 0.0, a2 = 0.0;
  Detail_Under_Beam_Plate(p, &a1, &a2);
  const double t = p.t_p;
  if (t < 0.1 || a1 - a2 < 0.1) return;
  const double tv = Vertical(p, t);
  const double x1 = Pass_X(p, a1), x2 = Pass_X(p, a2), y1 = Pass_Bottom(p, a1), y2 = Pass_Bottom(p, a2);
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y2, y2 + tv, y1 + tv};
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Dr_Fill(g_detail_style.plate_colour, g_detail_style.plate_pattern, 4, xs, ys);
  for (int i = 0; i < 4; ++i) Edge(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 2);
  const double c = 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b), s = p.tan_b * c, k = 0.6 * p.u;
  // Along the beam outwards, then across it downwards.
  const double qx = x1 + p.d * k * c, qy = y1 - k * s;
  Detail_Export_Part(2, 0);
  Detail_Dimension(qx, qy, qx + p.d * t * s, qy + t * c, -2);
  Detail_Export_Part(0, 3);
}

// The two plates along the diagonal plane, one on either side of it, their
// thickness beyond their outer end and the plane's inclination.
void Diagonal_Plates(const DetailSidePass& p) {
  DetailPlane pl{};
  if (!Detail_Diagonal_Plane(p, &pl) || pl.t < 0.1) return;
  const double len = std::hypot(pl.xo - pl.xi, pl.yo - pl.yi), s1 = len + pl.top, s0 = s1 - pl.l;
  for (int beam_side = 1; beam_side >= 0; --beam_side) {
    const double sg = beam_side ? 1.0 : -1.0, o0 = sg * pl.h0, o1 = sg * (pl.h0 + pl.t);
    double xs[4], ys[4];
    Detail_Plane_Point(pl, s0, o0, &xs[0], &ys[0]);
    Detail_Plane_Point(pl, s1, o0, &xs[1], &ys[1]);
    Detail_Plane_Point(pl, s1, o1, &xs[2], &ys[2]);
    Detail_Plane_Point(pl, s0, o1, &xs[3], &ys[3]);
    if (!Dr_Finite_Points(4, xs, ys)) return;
    Dr_Fill(g_detail_style.plate_colour, g_detail_style.plate_pattern, 4, xs, ys);
    // The halves of one plate share no edge on the plane.
    for (int i = pl.end_plates ? 0 : 1; i < 4; ++i) Edge(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
  }
  Detail_Export_Part(2, 0);
  double x1, y1, x2, y2;
  const double at = s1 + 0.6 * p.u;
  Detail_Plane_Point(pl, at, pl.end_plates ? pl.h0 : -pl.t, &x1, &y1);
  Detail_Plane_Point(pl, at, pl.h0 + pl.t, &x2, &y2);
  Detail_Dimension(x1, y1, x2, y2, -2);
  // The inclination: a stub from 0.4 of the beam-side plate's outer edge
  // back from its outer end, clear of the web weld's symbol.
  double ax, ay;
  Detail_Plane_Point(pl, s1 - 0.4 * pl.l, pl.h0 + pl.t, &ax, &ay);
  if (Dr_Finite({ax, ay})) {
    Dr_Pen_Line(ax, ay, ax + p.d * 0.5 * p.u, ay, 0, 1);
    char text[16];
    std::snprintf(text, sizeof text, "%d°", Detail_Round_Degrees(pl.degrees));
    Plot_Use_Palette_Color(0);
    Dr_Text(ax + p.d * 0.25 * p.u, ay, 0, p.d > 0.0 ? 3 : 1, text);
  }
  Detail_Export_Part(0, 3);
}

void Connection_Plates(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const ConnectionModel& m = *f.m;
  const DetailSideGeometry& g = *p.g;
  const int horizontal_or_diagonal = (m.connection_type == JOINT_FRAME_CORNER && m.corner_variant >= 2) ||
                                     (m.connection_type == JOINT_T_JOINT && m.corner_variant == 2);
  Detail_Export_Part(0, 3);
  if (m.connection_type == JOINT_FRAME_CORNER && m.corner_variant == 3) {
    Diagonal_Plates(p);
  } else if (p.splice_in_beam) {
    Splice_In_Beam(p);
  } else if (p.s->side_kind == SIDE_END_PLATE && Horizontal(m)) {
    Draw_Under_Beam_Plate(p);
  } else if (p.s->side_kind == SIDE_END_PLATE && !horizontal_or_diagonal && p.t_p > 0.0) {
    const double top = g.y_t - g.plate_above;
    Plate_Rect(g.x_c + p.d * 0.5 * g.t_j, top, g.x_c + p.d * (0.5 * g.t_j + p.t_p), top + g.plate_length);
  }
  // The intermediate plate of a welded joint, drawn once.
  const int first = (p.side == 0 && !p.mirror) || !f.L.side[0].drawn;
  if (first && p.s->side_kind == SIDE_WELDED && g.t_j > 0.1 && !(m.connection_type == JOINT_FRAME_CORNER &&
                                                                  m.corner_variant == 3)) {
    const double top = g.y_t - Pos(m.packing_overhang_top);
    const double length = Pos(m.packing_plate.length) > 0.1
                              ? Pos(m.packing_plate.length)
                              : Pos(m.packing_overhang_top) + g.depth + Pos(m.packing_overhang_bottom);
    Plate_Rect(g.x_c - 0.5 * g.t_j, top, g.x_c + 0.5 * g.t_j, top + length);
  }
  Detail_Export_Part(0, 2);
}

}  // namespace

void Detail_Under_Beam_Plate(const DetailSidePass& p, double* a1, double* a2) {
  const ConnectionSide& s = *p.s;
  const double c = 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b);
  const double given = Pos(s.end_plate.length);
  const double top = Finite(s.end_plate_overhang_top), bottom = std::max(Finite(s.end_plate_overhang_bottom), -p.f->L.h_c);
  const double l = given > 0.1 ? given : std::max(0.0, p.f->L.h_c + top + bottom) / c;
  const double start = -p.g->start + bottom * c;
  if (a1) *a1 = start;
  if (a2) *a2 = start - l * c;
}

int Detail_Diagonal_Plane(const DetailSidePass& p, DetailPlane* out) {
  const ConnectionModel& m = *p.f->m;
  const double h_c = p.f->L.h_c;
  if (!out || m.connection_type != JOINT_FRAME_CORNER || m.corner_variant != 3 || !(h_c > 0.0) || p.mirror) return 0;
  DetailPlane q{};
  const double a_in = -p.g->start;
  q.xi = p.g->x_c, q.yi = Pass_Bottom(p, a_in);
  q.xo = p.g->x_c - p.d * h_c, q.yo = Pass_Top(p, a_in - h_c);
  const double dx = q.xo - q.xi, dy = q.yo - q.yi, len = std::hypot(dx, dy);
  if (!std::isfinite(len) || len < 1.0 || !(dy < 0.0)) return 0;
  q.ex = dx / len, q.ey = dy / len;
  q.nx = -q.ey, q.ny = q.ex;
  if (q.nx * p.d < 0.0) q.nx = -q.nx, q.ny = -q.ny;
  const ConnectionSide& s = *p.s;
  if (s.side_kind == SIDE_END_PLATE) {
    q.end_plates = 1;
    q.h0 = 0.5 * p.g->t_j, q.t = p.t_p;
    q.top = Finite(s.end_plate_overhang_top), q.bottom = Finite(s.end_plate_overhang_bottom);
    q.l = Pos(s.end_plate.length);
  } else {
    q.t = 0.5 * p.g->t_j;
    q.top = Finite(m.packing_overhang_top), q.bottom = Finite(m.packing_overhang_bottom);
    q.l = Pos(m.packing_plate.length);
  }
  // A plate may end short of the plane's corners, never past the other one.
  q.top = std::max(q.top, -len), q.bottom = std::max(q.bottom, -len);
  if (q.l < 0.1) q.l = std::max(0.0, q.top + len + q.bottom);
  const double given = s.end_plate_inclination;
  q.degrees = std::isfinite(given) && given > 0.1 ? given : std::atan2(-dy, std::fabs(dx)) * 57.29577951308232;
  *out = q;
  return 1;
}

void Detail_Plane_Point(const DetailPlane& pl, double along, double off, double* x, double* y) {
  *x = pl.xi + along * pl.ex + off * pl.nx;
  *y = pl.yi + along * pl.ey + off * pl.ny;
}

double Detail_Plane_Y(const DetailPlane& pl, double off, double x) {
  if (std::fabs(pl.ex) < 1e-9) return pl.yi + off * pl.ny;
  const double s = (x - pl.xi - off * pl.nx) / pl.ex;
  return pl.yi + off * pl.ny + s * pl.ey;
}

double Detail_End_Run(const DetailSidePass& p, double k) {
  DetailPlane pl{};
  if (!Detail_Diagonal_Plane(p, &pl)) return p.from;
  const double o = pl.h0 + pl.t, qx = pl.xi + o * pl.nx, qy = pl.yi + o * pl.ny;
  const double den = p.d * pl.ey + p.tan_b * pl.ex;
  if (std::fabs(den) < 1e-9) return p.from;
  const double a = ((p.g->y_t + k - qy) * pl.ex - (p.x0 - qx) * pl.ey) / den;
  return std::isfinite(a) ? a : p.from;
}

double Detail_Beam_Stiffener_Run(const DetailSidePass& p) {
  const SideMemberBlock& b = p.s->member;
  if (b.haunch) return Pos(b.haunch_length);
  // Over the column head the stiffener may stand behind the beam start.
  const double d_st = std::isfinite(b.stiffener_distance) ? b.stiffener_distance : 0.0;
  return Horizontal(*p.f->m) ? std::max(d_st, p.from) : Pos(d_st);
}

int Detail_Column_Side_Ribs(const DetailSidePass& p, DetailRib* out) {
  const ConnectionSide& s = *p.s;
  const double h_R = Pos(s.rib_plate.width);
  const double l_R = Pos(s.rib_plate.length) >= 0.1 ? Pos(s.rib_plate.length) : h_R;
  if (!s.rib_on || !Horizontal(*p.f->m) || p.mirror || h_R < 0.1 || !(p.f->L.h_c > 0.0)) return 0;
  const double y_e = Detail_Column_End(p), h_c = p.f->L.h_c;
  int n = 0;
  if (s.rib_position != 2) out[n++] = {p.g->x_c - p.d * h_c, y_e + h_c * p.tan_b, -p.d, h_R, l_R, 1};
  if (s.rib_position != 1) out[n++] = {p.g->x_c, y_e, p.d, h_R, l_R, 0};
  return n;
}

double Pass_Haunch_Bottom(const DetailSidePass& p, double a) {
  const double Lv = Pos(p.s->member.haunch_length), h_v = p.g->haunch;
  if (h_v <= 0.1 || Lv <= 0.1 || a >= Lv) return Pass_Bottom(p, a);
  return Pass_Bottom(p, a) + h_v * (1.0 - a / Lv);
}

DetailSidePass Detail_Side_Pass(const DetailFrame& f, int side) {
  DetailSidePass p{};
  p.f = &f;
  p.side = side;
  p.s = &f.m->side[side];
  p.g = &f.L.side[side];
  p.d = p.g->d;
  p.u = f.u;
  p.tan_b = Detail_Beam_Tangent(&p.s->member);
  p.x0 = p.g->x_c + p.d * p.g->start;
  p.t_p = p.s->side_kind == SIDE_END_PLATE ? Pos(p.s->end_plate.thickness) : 0.0;
  p.run = p.g->run;
  p.shortened = p.g->shortened;
  p.splice_in_beam = Detail_Splice_In_Beam(f.m, side);
  if (Horizontal(*f.m) && f.L.h_c > 0.0) {
    // From above the column's far face (a welded side's tension plate
    // stands there instead).
    int present = 0;
    PlateRecord plate{};
    Joint_Get_Tension_Plate(f.m, side, 0, &present, nullptr, nullptr, nullptr, &plate);
    const double t = p.s->side_kind == SIDE_WELDED && present && Pos(plate.thickness) > 0.1 ? Pos(plate.thickness) : 0.0;
    p.from = -(p.g->start + std::max(0.0, f.L.h_c - t));
  }
  return p;
}

void Detail_Draw_Beam_Parts(const DetailSidePass& p) {
  Detail_Export_Part(0, 2);
  if (p.f->L.cover_splice) Cover_Plates(p);
  Web_Area(p);
  Haunch_Below(p);
  Haunch_Above(p);
  Ribs(p);
  Stiffeners(p);
  Flanges(p);
  Head_Plate_In_Beam(p);
  Profile_Name(p);
  System_Lines(p);
  Beam_Web_Plate(p);
  Connection_Plates(p);
  Detail_Draw_Side_Bolts(p);
  Detail_Draw_Beam_Welds(p);
}

void Detail_Draw_Side_Elevation(const DetailFrame& f, int side) {
  if (!f.L.side[side].drawn) return;
  const DetailSidePass p = Detail_Side_Pass(f, side);
  Detail_Draw_Column(p);
  Detail_Draw_Column_Stiffeners(p);
  Detail_Draw_Beam_Parts(p);
  Detail_Draw_Side_Labels(p);
  Detail_Draw_Side_Marks(p);
  Detail_Draw_Side_Chains(p);
  if (side == 0 && f.L.mirrored_left) {
    // The same record on the other side of the joint plane.
    DetailSideGeometry g = *p.g;
    g.d = -1.0;
    DetailSidePass q = p;
    q.g = &g;
    q.d = -1.0;
    q.x0 = g.x_c - g.start;
    q.mirror = 1;
    Detail_Draw_Beam_Parts(q);
    Detail_Draw_Side_Chains(q);
  }
  Detail_Export_Part(0, 2);
  Plot_Use_Palette_Color(0);
}
