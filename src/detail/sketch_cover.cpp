// The cover plates of a beam splice in elevation, once per drawing in the
// right side's pass: the web plate with both bolt groups seen end-on, the
// outer and inner flange plates with their bolts from the side, and a
// contact block in the gap at a flange without plates.

#include <algorithm>

#include "detail/pixkit.h"
#include "detail/sketch_marks.h"
#include "joint/splice.h"

namespace {

double Pos(double x) { return std::max(x, 0.0); }
double Neg(double x) { return std::min(x, 0.0); }

// One part (top flange, web, bottom flange) as the pass reads it.
struct Part {
  double t, t_i, c_1, c_2, l, b;  // outer and inner thickness, the two offsets, outer length and width
  bool plates;
  const SpliceBoltGroup *right, *left;  // the groups in the right and in the left beam
};

Part Read_Part(const SplicePlateRecord& r) {
  Part p{};
  p.t = r.outer_on ? r.outer_plate.thickness : 0;
  p.plates = p.t > 0.001;
  p.t_i = r.inner_on ? r.inner_plate.thickness : 0;
  p.c_1 = r.filler_outer;
  p.c_2 = r.inner_on ? r.filler_inner : 0;
  p.l = r.outer_plate.length, p.b = r.outer_plate.width;
  p.right = &r.bolts_left, p.left = &r.bolts_right;  // the record names its groups by the side index
  return p;
}

struct Cover {
  Part top, web, bot;
  const ProfileRecord *R, *L;  // the right and the left beam
  double dz, z_w, ds;
};

Cover Read_Cover(const ConnectionModel& m) {
  Cover c{};
  c.top = Read_Part(m.splice_top), c.web = Read_Part(m.splice_web), c.bot = Read_Part(m.splice_bottom);
  c.R = &m.side[0].member.beam_profile, c.L = &m.side[1].member.beam_profile;
  c.dz = m.splice_axis_offset + c.R->z_s - c.L->z_s;
  c.z_w = c.L->z_s + m.web_splice_offset - m.splice_axis_offset;
  c.ds = m.splice_gap;
  return c;
}

// Rows and bolts per row of a group, kept to what a group may hold.
void Counts(const SpliceBoltGroup& g, int* rows, int* per_row) {
  *rows = std::clamp(g.rows, 0, SPLICE_MAX_GROUP_BOLTS);
  *per_row = std::clamp(g.bolts_per_row, 0, SPLICE_MAX_GROUP_BOLTS);
  if (*rows * *per_row > SPLICE_MAX_GROUP_BOLTS) *per_row = SPLICE_MAX_GROUP_BOLTS / std::max(*rows, 1);
}

void End_View(const SketchFrame& f, int x, int y, const SketchBoltPx& b) {
  if (f.measuring) return Sk_Line(f, x, y, x, y);
  Pix_Draw_Bolt_End_View(x, y, b.shank, b.head_w, b.washer, f.green, f.black);
}

// One web group: columns from x0 stepping by step·p_1, bolts from y0 down.
void Web_Group(const SketchFrame& f, const SpliceBoltGroup& g, int x0, int y0, int step) {
  const double SC = f.SC;
  const SketchBoltPx b = Sketch_Bolt_Px(g.fastener, SC);
  int rows, per_row;
  Counts(g, &rows, &per_row);
  const int p1 = Sk_R(SC * g.p1), p2 = Sk_R(SC * g.p2);
  for (int i = 0, x = x0; i < rows; ++i, x += step * p1)
    for (int j = 0, y = y0; j < per_row; ++j, y += p2) End_View(f, x, y, b);
}

int Below_Top(const SketchFrame& f, const Cover& c) {
  return c.top.plates ? Sk_R(f.SC * c.top.t) + Sk_R(f.SC * Pos(c.top.c_1)) : Sk_R(f.SC * c.dz);
}

void Web(const SketchFrame& f, const SketchSide& sd, const Cover& c) {
  const double SC = f.SC;
  const int x_j = sd.x_j, y_c = sd.y_r + Sk_R(SC * c.z_w) + Below_Top(f, c);
  const int hl = Sk_R(SC * c.web.l / 2), hb = Sk_R(SC * c.web.b / 2);
  Sk_Plate_Rect(f, x_j - hl, y_c - hb, x_j + hl, y_c + hb, f.lilac);
  const SpliceBoltGroup &r = *c.web.right, &l = *c.web.left;
  Web_Group(f, r, x_j + hl - Sk_R(SC * r.e1), y_c - hb + Sk_R(SC * r.e2), -1);
  Web_Group(f, l, x_j - hl + Sk_R(SC * l.e1), y_c - hb + Sk_R(SC * l.e2), 1);
}

void Flange_Plates(const SketchFrame& f, const SketchSide& sd, const Cover& c, bool contact) {
  const double SC = f.SC;
  const int x_j = sd.x_j, y_r = sd.y_r, hg = Sk_R(SC * c.ds / 2);
  const Part &T = c.top, &B = c.bot;
  if (T.plates) {
    const int hl = Sk_R(SC * T.l / 2);
    Sk_Plate_Rect(f, x_j - hl, y_r, x_j + hl, y_r + Sk_R(SC * T.t), f.lilac);
    if (T.t_i > 0) {
      const int y = y_r + Sk_R(SC * T.t) + Sk_R(SC * Pos(T.c_1)) + Sk_R(SC * c.L->t_fo) + Sk_R(SC * Pos(T.c_2));
      Sk_Plate_Rect(f, x_j - hl, y, x_j + hl, y + Sk_R(SC * T.t_i), f.lilac);
    }
  } else if (contact) {
    Sk_Plate_Rect(f, x_j - hg, y_r, x_j + hg, y_r + Sk_R(SC * std::max(c.dz + c.L->t_fo, c.R->t_fo)), f.lilac);
  }
  const int y_b = y_r + Sk_R(SC * c.L->h) + Below_Top(f, c);
  if (B.plates) {
    const int hl = Sk_R(SC * B.l / 2), y = y_b + Sk_R(SC * Pos(B.c_1));
    Sk_Plate_Rect(f, x_j - hl, y, x_j + hl, y + Sk_R(SC * B.t), f.lilac);
    if (B.t_i > 0) {
      const int yi = y_b - Sk_R(SC * c.L->t_fu) - Sk_R(SC * Pos(B.c_2));
      Sk_Plate_Rect(f, x_j - hl, yi - Sk_R(SC * B.t_i), x_j + hl, yi, f.lilac);
    }
  } else if (contact) {
    const int t = y_r + Sk_R(SC * T.t);
    const double up = Pos(-T.c_1), lo = Pos(T.c_1);
    const int y0 = t + Sk_R(SC * std::max(c.R->h + up, c.L->h + lo));
    const int y1 = t + Sk_R(SC * std::min(c.R->h - c.R->t_fu + up, c.L->h - c.L->t_fu + lo));
    Sk_Plate_Rect(f, x_j - hg, y0, x_j + hg, y1, f.lilac);
  }
}

// One flange group in side view: a bolt per row from x0 stepping by step·p_1.
void Flange_Group(const SketchFrame& f, const SpliceBoltGroup& g, int x0, int step, int y0, int y1) {
  const double SC = f.SC;
  const SketchBoltPx b = Sketch_Bolt_Px(g.fastener, SC);
  int rows, per_row;
  Counts(g, &rows, &per_row);
  const int p1 = Sk_R(SC * g.p1);
  for (int i = 0, x = x0; i < rows; ++i, x += step * p1) Sk_Bolt_Side(f, x, y0, x, y1, b, PIX_BOLT_HEAD_UP);
}

void Flange_Bolts(const SketchFrame& f, const SketchSide& sd, const Cover& c) {
  const double SC = f.SC;
  const int x_j = sd.x_j, y_r = sd.y_r;
  auto R = [&](double v) { return Sk_R(SC * v); };
  const Part &T = c.top, &B = c.bot;
  if (T.plates) {
    const int hl = R(T.l / 2);
    const SpliceBoltGroup &r = *T.right, &l = *T.left;
    Flange_Group(f, r, x_j + hl - R(r.e1), -1, y_r,
                 y_r + R(T.t) + R(Pos(T.c_1)) + R(c.L->t_fo) + R(Pos(T.c_2)) + R(T.t_i));
    Flange_Group(f, l, x_j + R(l.e1) - hl, 1, y_r,
                 y_r + R(T.t) + R(c.R->t_fo) + R(T.t_i) - R(Neg(T.c_1)) - R(Neg(T.c_2)));
  }
  if (!B.plates) return;
  const int y_b = y_r + R(c.L->h) + Below_Top(f, c), hl = R(B.l / 2);
  const int lower = y_b + R(Pos(B.c_1)) + R(B.t);
  const SpliceBoltGroup &r = *B.right, &l = *B.left;
  Flange_Group(f, r, x_j + hl - R(r.e1), -1, y_b - R(c.L->t_fu) - R(Pos(B.c_2)) - R(B.t_i), lower);
  Flange_Group(f, l, x_j + R(l.e1) - hl, 1,
               y_b + R(Pos(B.c_1)) + R(Neg(B.c_1)) + R(Neg(B.c_2)) - R(c.R->t_fu) - R(B.t_i), lower);
}

}  // namespace

void Sketch_Draw_Cover_Plates(const SketchFrame& f, const SketchSide& sd) {
  if (!f.splice_plates || sd.k != 0) return;
  const Cover c = Read_Cover(*f.m);
  const bool contact = f.m->splice_contact && c.ds > 0.1;
  if (c.web.plates) Web(f, sd, c);
  Flange_Plates(f, sd, c, contact);
  Flange_Bolts(f, sd, c);
}
