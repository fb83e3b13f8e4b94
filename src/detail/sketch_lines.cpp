// The statical system over the elevation of a side: the column and beam
// system lines in the broken style 5 (and the continuation outlines of a
// diagonal frame corner in style 2), then the dimension names, then the
// system points as round dots: blue at the beam's point and the column's
// stiffener levels, red at the node where the axes meet.

#include <cmath>

#include "core/ctools.h"
#include "core/screen_style.h"
#include "detail/sketch_marks.h"
#include "joint/jointgeo.h"
#include "platform/kvrowin.h"

namespace {

constexpr int kSystemStyle = PX_LINE_DASH_DOT_DOT;
constexpr int kOutlineStyle = PX_LINE_DASH_DOT;

bool V2(const SketchFrame& f) { return f.fc == 2 || f.tj == 2; }
bool Haunch_On_One_Flange(const SketchSide& sd) { return sd.haunch_drawn && !sd.s->member.haunch_both_sides; }
bool Haunch_On_Both_Flanges(const SketchSide& sd) { return sd.haunch_drawn && sd.s->member.haunch_both_sides; }
// The column's axis from the joint line on this side, mm.
double Axis_Distance(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  return sd.k == 0 ? f.h_c - ax.z_c : ax.z_c;
}

void Line(const SketchFrame& f, int x0, int y0, int x1, int y1) {
  Sk_Styled_Line(f, x0, y0, x1, y1, kSystemStyle, 2, f.black);
}

// The column faces below the connection and the beam edges through the column.
void Continuation_Outlines(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC, t_c = std::tan(sd.alpha_d), L_b = Sketch_Stub_Length(f, sd);
  const int dir = sd.dir, x_j = sd.x_j, y_r = sd.y_r, x_far = x_j - dir * Sk_R(SC * f.h_c);
  const int y_j = y_r + Sk_R(SC * sd.h_j), x_end = x_j + dir * Sk_R(SC * L_b);
  auto line = [&](int x0, int y0, int x1, int y1) { Sk_Styled_Line(f, x0, y0, x1, y1, kOutlineStyle, 1, f.black); };
  line(x_j, y_j, x_j, f.y2 - 10);
  line(x_far, f.y2 - 10, x_far, y_j - Sk_R(SC * f.h_c * t_c));
  const int y_m = y_r + Sk_R(SC * Member_Vertical_Height(&sd.s->member));
  line(x_j, y_m, x_end, y_m - Sk_R(SC * L_b * sd.tan_b));
  line(x_far, y_r + Sk_R(SC * f.h_c * sd.tan_b), x_end, y_r - Sk_R(SC * L_b * sd.tan_b));
}

// Whether this pass draws the column's line: once in a two-sided joint
// annotated on both sides, by the side whose beam sets the node.
bool Draws_Column_Line(const SketchFrame& f, const SketchSide& sd) {
  if (!f.column || f.fc == 3) return false;
  const double l = Joint_Beam_Level_Difference(f.m);
  return sd.k == 0 ? (l > -0.001 || f.filter != 2) : (l < -0.001 || f.filter != 2);
}

int Column_Line_Start(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  const double SC = f.SC;
  if (f.m->connection_type == JOINT_BEAM_COLUMN) {
    if (!(sd.e1 > 0.1)) return sd.y_r - Sk_R(SC * f.top[sd.k]);
    int y = sd.y_r - Sk_R(SC * sd.e1);
    double u = -1;
    if (sd.kind == SIDE_END_PLATE) u = sd.u_o > 0.1 ? sd.u_o : 0;
    if (sd.kind == SIDE_FLANGE_ANGLE) u = sd.b_L;
    if (sd.kind == SIDE_SPLICE_PLATES) u = 0;
    if (u >= 0) y += Sk_R(SC * sd.e_o) - Sk_R(SC * u);
    return y;
  }
  const double c = Axis_Distance(f, sd, ax);
  if (f.fc == 2 && sd.haunch_drawn) return sd.y_r + Sk_R(SC * Member_Haunch_Flange_Offset(&sd.s->member, c));
  int y = sd.y_r + Sk_R(SC * ax.d_a) + Sk_R(SC * c * ax.tan_s);
  if ((f.fc == 1 || f.tj == 1) && sd.kind == SIDE_END_PLATE) y += Sk_R(SC * sd.t_p * ax.tan_s);
  return y;
}

// The bisector of a haunched variant-2 corner from the column line's start
// to the beam's system line.
void Corner_Bisector(const SketchFrame& f, const SketchSide& sd, SketchAxes* ax, int x_a, int y_a, bool draw) {
  const double SC = f.SC, c = Axis_Distance(f, sd, *ax);
  double phi = (SK_PI / 2 - sd.alpha_v) / 2;
  if (sd.k == 1) phi = SK_PI - phi;
  const double dx = Sk_R(100 * SC * std::tan(phi)), dy = -Sk_R(100 * SC);
  const double yb = sd.y_r + Sk_R(SC * ax->d_a) + Sk_R(SC * c * sd.tan_b);
  const double bx = Sk_R(100 * SC), by = -sd.dir * Sk_R(100 * SC * sd.tan_b);
  double x = x_a, y = y_a;
  Intersect_Lines(x_a, y_a, x_a + dx, y_a + dy, x_a, yb, x_a + bx, yb + by, &x, &y);
  ax->corner = SketchCorner{true, Sk_R(x), Sk_R(y)};
  if (draw) Line(f, x_a, y_a, ax->corner.x, ax->corner.y);
}

void Column_Line(const SketchFrame& f, const SketchSide& sd, SketchAxes* ax) {
  const double SC = f.SC;
  const int x_a = sd.k == 0 ? sd.x_j - Sk_R(SC * (f.h_c - ax->z_c)) : sd.x_j + Sk_R(SC * ax->z_c);
  const int y_a = Column_Line_Start(f, sd, *ax);
  Line(f, x_a, y_a, x_a, f.y2 - 10);
  if (f.fc == 2 && sd.haunch_drawn) Corner_Bisector(f, sd, ax, x_a, y_a, true);
}

// The rotated end plate of a variant-2 corner carries the grey axis's end along.
void Grey_End_On_Plate(const SketchFrame& f, const SketchSide& sd, double e, int* gx, int* gy) {
  const double SC = f.SC, c = sd.cos_b, s = sd.sin_b, t = sd.tan_b, h_po = sd.u_o, t_p = sd.t_p;
  const int dir = sd.dir;
  *gx -= dir * (Sk_R(SC * f.h_c) + Sk_R(SC * h_po * c) + Sk_R(SC * t_p * s) + Sk_R(SC * e * s));
  *gy += Sk_R(SC * f.h_c * t) + Sk_R(SC * h_po * s) + Sk_R(SC * t_p * s * t) + Sk_R(SC * e * s * t);
  if (sd.s->geometry_mode != 1) return;
  *gx += dir * Sk_R(SC * e * s), *gy -= Sk_R(SC * e * s * t);
  if (!f.m->tension_strap_on) {
    if (sd.t_k > 0.1) *gx += dir * Sk_R(SC * sd.t_k), *gy -= Sk_R(SC * sd.t_k * t);
  } else {
    *gx += dir * (Sk_R(SC * h_po * c) + Sk_R(SC * t_p * s));
    *gy -= Sk_R(SC * h_po * s) + Sk_R(SC * t_p * s * t);
  }
}

// The start level of one beam's line at the joint.
int Beam_Line_Level(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  const double SC = f.SC;
  if (f.splice_plates) {
    const SplicePlateRecord& top = f.m->splice_top;
    const bool plates = top.outer_on && top.outer_plate.thickness > 0.001;
    const double t = plates ? top.outer_plate.thickness : 0, c_1 = top.filler_outer;
    if (sd.dir > 0) {
      const ConnectionModel& m = *f.m;
      const double dz = m.splice_axis_offset + m.side[0].member.beam_profile.z_s - m.side[1].member.beam_profile.z_s;
      return sd.y_r + Sk_R(SC * m.side[1].member.beam_profile.z_s) +
             (plates ? Sk_R(SC * t) + Sk_R(SC * std::fmax(c_1, 0)) : Sk_R(SC * dz));
    }
    return sd.y_r + Sk_R(SC * ax.d_a) + (plates ? Sk_R(SC * t) - Sk_R(SC * std::fmin(c_1, 0)) : 0);
  }
  double w = 0;
  if ((f.fc == 1 || f.tj == 1) && sd.kind == SIDE_END_PLATE) w = sd.t_p * sd.tan_b;
  return sd.y_r + Sk_R(SC * ax.d_a) + Sk_R(SC * w);
}

// One beam's system line; sd.dir tells which side's rules apply.
void Beam_Line(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  const double SC = f.SC, ts = ax.tan_s, tb = sd.tan_b;
  const int dir = sd.dir;
  const ProfileRecord& beam = sd.s->member.beam_profile;
  int x0 = sd.x_j + dir * Sk_R(SC * ax.t_j / 2), y0 = Beam_Line_Level(f, sd, ax);
  int x1 = x0, y1 = y0;
  if (!V2(f) && f.fc != 3) {
    if (sd.kind == SIDE_END_PLATE) {
      y0 += Sk_R(SC * sd.t_p * ts);
      x1 = x0 + dir * Sk_R(SC * sd.t_p), y1 = y0 - Sk_R(SC * sd.t_p * ts);
    } else if (sd.kind == SIDE_FLANGE_ANGLE) {
      x1 = x0 + dir * Sk_R(SC * sd.g_a);
    } else if (f.splice_plates) {
      x1 = x0 + dir * Sk_R(SC * f.m->splice_gap / 2);
    }
  }
  const bool splice = sd.s->member.end_plate_splice != 0;
  int x2, y2, x4 = x1, y4 = y1;
  if (Haunch_On_Both_Flanges(sd)) {
    const int hv = Sk_R(SC * sd.h_v);
    y0 += hv, y1 += hv;
    x2 = x1 + dir * Sk_R(SC * (ax.L_s + sd.L_v)), y2 = y1;
  } else if (!sd.haunch_drawn && !f.bracket && !splice) {
    x2 = x1 + dir * Sk_R(SC * ax.L_b), y2 = y1 - Sk_R(SC * ax.L_b * ts);
  } else {
    const double e = beam.h - beam.z_s, sb = sd.sin_b;
    const double sigma = (sd.alpha_b + sd.alpha_v) / 2, delta = (sd.alpha_v - sd.alpha_b) / 2;
    const double lambda = sd.L_v - std::sin(sigma) * e / std::cos(delta), run = sd.L_v - sb * e;
    x2 = x1 + dir * Sk_R(SC * lambda), y2 = y1 - Sk_R(SC * lambda * ts);
    x4 = x2 + dir * (Sk_R(SC * run) - Sk_R(SC * lambda)) + dir * Sk_R(SC * ax.L_s);
    y4 = y2 + Sk_R(SC * lambda * tb) - Sk_R(SC * run * tb) - Sk_R(SC * ax.L_s * tb);
    if (!f.bracket && !splice) x4 += dir * Sk_R(SC * e * sb), y4 -= Sk_R(SC * e * sb * ts);
    if (f.fc == 2 && sd.haunch_drawn && ax.corner.set) {
      x2 = ax.corner.x, y2 = ax.corner.y;
      x4 = x0 + dir * Sk_R(SC * sd.L_v) + dir * Sk_R(SC * ax.L_s);
      y4 = y0 - Sk_R(SC * sd.L_v * tb) - Sk_R(SC * ax.L_s * tb);
    }
    if (Haunch_On_One_Flange(sd)) {
      int gx = x1, gy = y1 + Sk_R(SC * beam.z_s / sd.cos_b) - Sk_R(SC * ax.d_a);
      if (f.fc == 2 && sd.kind == SIDE_END_PLATE) Grey_End_On_Plate(f, sd, e, &gx, &gy);
      Sk_Styled_Line(f, x2, y2, gx, gy, kSystemStyle, 1, g_screen_style.grey_180);
    }
    if (dir * (x4 - x2) > 0.1) Line(f, x4, y4, x2, y2);
  }
  if (f.fc == 2 && sd.haunch_drawn) return;
  int x3 = x0, y3 = y0;
  if (dir > 0 && f.tj == 2) {
    x3 = x0 - Sk_R(SC * f.h_c) - Sk_R(SC * ax.L_b), y3 = y0 + Sk_R(SC * f.h_c * ts) + Sk_R(SC * ax.L_b * ts);
  } else if (dir > 0) {
    x3 = x0 - Sk_R(SC * (f.h_c - ax.z_c)), y3 = y0 + Sk_R(SC * (f.h_c - ax.z_c) * ts);
  } else if (f.column && f.fc != 3) {
    x3 = x0 + Sk_R(SC * ax.z_c), y3 = y0 + Sk_R(SC * ax.z_c * ts);
  }
  Line(f, x3, y3, x2, y2);
}

// The beam point at the joint line.
void Beam_Point(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax, int* x, int* y) {
  const double SC = f.SC;
  *x = sd.x_j, *y = sd.y_r + Sk_R(SC * ax.d_a);
  if (Haunch_On_Both_Flanges(sd)) *y += Sk_R(SC * sd.h_v);
  if (!f.splice_plates) return;
  const SplicePlateRecord& top = f.m->splice_top;
  if (top.outer_on && top.outer_plate.thickness > 0.001) {
    *y += Sk_R(SC * top.outer_plate.thickness);
    if (top.filler_outer < -0.001) *y += Sk_R(SC * std::fabs(top.filler_outer));
  }
  *y += Sk_R(SC * f.m->splice_axis_offset);
}

void Blue_Points(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax, int px, int py) {
  const double SC = f.SC, tb = sd.tan_b, sb = sd.sin_b;
  const int blue = g_screen_style.blue, dir = sd.dir;
  if (f.fc == 3 || !f.column) return Sk_Dot(f, px, py, blue);
  if (f.fc == 2 && sd.haunch_drawn) {
    if (ax.corner.set) Sk_Dot(f, ax.corner.x, ax.corner.y, blue);
    return;
  }
  if (V2(f)) {
    const double t_n = f.t_fu / 2, t_f = f.t_fo / 2;
    const ProfileRecord& beam = sd.s->member.beam_profile;
    const double e = beam.h - beam.z_s;
    int x = px - dir * Sk_R(SC * t_n), y = py + Sk_R(t_n * SC * tb);
    if (f.tj == 2) x -= dir * Sk_R(SC * e * sb), y += Sk_R(SC * e * sb * tb);
    Sk_Dot(f, x, y, blue);
    if (f.tj != 2) return;
    const int xf = sd.x_j - dir * (Sk_R(SC * f.h_c) - Sk_R(SC * t_f) + Sk_R(SC * e * sb));
    const int yf = py + Sk_R(SC * f.h_c * tb) - Sk_R(SC * t_f * tb) + Sk_R(SC * e * sb * tb);
    return Sk_Dot(f, xf, yf, blue);
  }
  if (sd.kind == SIDE_END_PLATE) py += Sk_R(SC * sd.t_p * ax.tan_s);
  if (sd.kind == SIDE_FLANGE_ANGLE) py += Sk_R(SC * sd.g_a * ax.tan_s);
  Sk_Dot(f, px, py, blue);
}

// The column's points at the levels of its stiffeners.
void Column_Points(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  const int type = f.m->connection_type;
  if (type != JOINT_BEAM_COLUMN && f.tj != 1) return;
  const double SC = f.SC;
  const ColumnBlock& col = f.m->column;
  double z_up = col.stiffener_top_level;
  if (sd.k == 1 && f.m->sides == SIDES_BOTH) z_up -= f.delta;
  const double z_lo = z_up + col.stiffener_spacing;
  const int x = sd.k == 0 ? sd.x_j - Sk_R(SC * f.h_c) + Sk_R(SC * ax.z_c) : sd.x_j + Sk_R(SC * ax.z_c);
  Sk_Dot(f, x, sd.y_r + Sk_R(SC * z_lo), g_screen_style.blue);
  if (type == JOINT_BEAM_COLUMN) Sk_Dot(f, x, sd.y_r + Sk_R(SC * z_up), g_screen_style.blue);
}

void Red_Node(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax, int px, int py) {
  const double SC = f.SC, c = Axis_Distance(f, sd, ax);
  const bool side_axis = sd.k == 0 || (f.column && f.fc != 3);
  int x = px, y = py;
  if (f.fc == 2 && sd.haunch_drawn) {
    y = py + Sk_R(SC * Member_Haunch_Flange_Offset(&sd.s->member, c)) - Sk_R(SC * ax.d_a);
    if (side_axis) x = px - sd.dir * Sk_R(SC * c);
  } else {
    if (sd.kind == SIDE_END_PLATE && !V2(f) && f.fc != 3) y += Sk_R(SC * sd.t_p * ax.tan_s);
    if (side_axis) x = px - sd.dir * Sk_R(SC * c), y += Sk_R(SC * c * ax.tan_s);
  }
  Sk_Dot(f, x, y, g_screen_style.red);
}

// The left beam's line of this pass: the right pass of a beam splice draws
// it with the left side's rules, else the left side's own pass.
bool Draws_Left_Line(const SketchFrame& f, const SketchSide& sd) {
  const bool splice = f.m->connection_type == JOINT_BEAM_SPLICE;
  if (sd.k == 0) return splice;
  return !(splice && Sketch_Drawn(f, 0));
}

}  // namespace

SketchAxes Sk_Axes(const SketchFrame& f, const SketchSide& sd) {
  SketchAxes ax{};
  const ConnectionModel& m = *f.m;
  ax.d_a = Member_Haunch_Adjusted_Depth(&sd.s->member, f.fc == 2);
  ax.tan_s = std::tan(sd.s->member.system_angle * SK_DEGREE);
  ax.z_c = f.column ? m.column.profile.z_s : 0;
  ax.L_b = Sketch_Stub_Length(f, sd);
  ax.L_s = f.bracket ? 0 : ax.L_b / 2;
  if (!f.column && sd.kind == SIDE_WELDED && m.packing_plate.thickness > 0.1) ax.t_j = m.packing_plate.thickness;
  if (!f.column && sd.kind == SIDE_END_PLATE && sd.s->separation_layer_mode != LAYER_NONE)
    ax.t_j = sd.s->separation_layer.thickness;
  return ax;
}

void Sketch_Draw_System_Lines(const SketchFrame& f, const SketchSide& sd, SketchAxes* ax) {
  if (f.fc == 3) Continuation_Outlines(f, sd);
  if (Draws_Column_Line(f, sd)) Column_Line(f, sd, ax);
  else if (f.fc == 2 && sd.haunch_drawn) {
    // Where the other pass draws the column line, the corner's point still ends this beam's line.
    const int x_a = sd.k == 0 ? sd.x_j - Sk_R(f.SC * (f.h_c - ax->z_c)) : sd.x_j + Sk_R(f.SC * ax->z_c);
    Corner_Bisector(f, sd, ax, x_a, Column_Line_Start(f, sd, *ax), false);
  }
  if (sd.k == 0) Beam_Line(f, sd, *ax);
  if (Draws_Left_Line(f, sd)) {
    SketchSide left = sd;
    left.dir = -1;
    Beam_Line(f, left, *ax);
  }
}

void Sketch_Draw_System_Points(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  int px, py;
  Beam_Point(f, sd, ax, &px, &py);
  Blue_Points(f, sd, ax, px, py);
  if (f.column) Column_Points(f, sd, ax);
  Red_Node(f, sd, ax, px, py);
}

void Sketch_Draw_Annotations(const SketchFrame& f, const SketchSide& sd) {
  SketchAxes ax = Sk_Axes(f, sd);
  Sketch_Draw_System_Lines(f, sd, &ax);
  Sketch_Draw_Dimension_Names(f, sd, ax);
  Sketch_Draw_System_Points(f, sd, ax);
}
