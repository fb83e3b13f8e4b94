// Flange-angle details: section and front view of one side's angles.

#include "detail/detailangle.h"

#include <algorithm>
#include <cmath>

#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "oli/olicolor.h"
#include "oli/olilines.h"
#include "oli/olipal.h"
#include "sections/profcheck.h"

namespace {

// NaN, infinite, zero and negative inputs all become 0, so a missing dimension collapses its part
// of the drawing instead of spoiling the coordinates derived from it.
double Pos(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

// What both views read of the side.
struct AngleSide {
  // The pointers refer into the ConnectionModel given to Read_Side, so an AngleSide must not
  // outlive that model.
  const ConnectionSide* s;
  const ProfileRecord* angle;
  const ProfileRecord* beam;
  double l1, t_a, l2, t_l;  // legs along the beam flange and along the column, their thicknesses
  // b_a is the angle's length across the beam, g_a the gap between column face and beam end. e1c
  // runs from the column leg's free end to its bolt row, e_t from the beam leg's free end to the
  // outermost beam bolt, p_t from one beam bolt to the next.
  double b_a, g_a, e2, e1c, e_t, p_t, w;
  int n_t;
  double t_pk, l_pk;
  double t_f, t_cf;
  // sx is +1 where the beam runs to the right of the column face; sy is +1 where the beam flange
  // lies above the corner and the column leg below it. With -1 for the opposite, one set of
  // formulas serves all four positions.
  double sx, sy;
  int mirror;
  double rotation;
  const FastenerRecord *column_bolt, *beam_bolt;
};

AngleSide Read_Side(const ConnectionModel& m, int side, int flags) {
  AngleSide a{};
  const ConnectionSide& s = m.side[side];
  a.s = &s;
  a.angle = &s.angle_profile;
  a.beam = &s.member.beam_profile;
  a.l1 = Pos(a.angle->h), a.t_a = Pos(a.angle->t_w), a.l2 = Pos(a.angle->b_fo), a.t_l = Pos(a.angle->t_fo);
  a.b_a = Pos(s.angle_length), a.g_a = Pos(s.angle_gap);
  a.e2 = Pos(s.bolt_e2);
  a.e1c = Pos(s.bolt_e_top);
  // The upper bound also protects the pieces array in Section_View, which has room for
  // JOINT_MAX_ROWS + 1 entries.
  a.n_t = std::clamp(s.angle_rows, 0, JOINT_MAX_ROWS);
  a.e_t = Pos(s.angle_e), a.p_t = Pos(s.angle_pitch);
  // Distance between the two bolt lines: b_a 200 with e2 50 leaves 100, so Front_Part puts them 50
  // either side of the middle.
  a.w = a.b_a - 2.0 * a.e2;
  a.t_pk = s.flange_reinforcement_on ? Pos(s.flange_reinforcement.thickness) : 0.0;
  a.l_pk = s.flange_reinforcement_on ? Pos(s.flange_reinforcement.length) : 0.0;
  const int lower = (flags & ANGLE_DETAIL_LOWER) != 0;
  a.t_f = lower ? Pos(a.beam->t_fu) : Pos(a.beam->t_fo);
  // The column flange that faces the side.
  a.t_cf = side == 0 ? Pos(m.column.profile.t_fu) : Pos(m.column.profile.t_fo);
  a.sx = side == 0 ? 1.0 : -1.0;
  a.sy = lower ? -1.0 : 1.0;
  // The half turn used for side 1 reverses left and right but also up and down, so the mirror flag
  // is inverted there to bring the angle upright again.
  a.mirror = side == 0 ? lower : !lower;
  a.rotation = side == 0 ? 0.0 : 180.0;
  a.column_bolt = &s.bolts;
  a.beam_bolt = &s.angle_bolts;
  return a;
}

// Section part: the angle, its packing plate and bolts, with the corner at
// the column-flange face (x_r) and the beam-flange face (y_r).
double Section_Part(const AngleSide& a, int fill, double x_r, double y_r, double u) {
  SectionDrawOptions o = Detail_Section_Options(a.angle, x_r, y_r, u, fill, 2);
  o.mirror_y = a.mirror;
  o.angle = a.rotation;
  Partdraw_Profile_Section(&o, nullptr, 0, SECTION_AXES_NONE, 0);
  const double y_b = y_r - a.sy * (a.l2 - a.e1c);
  if (a.t_pk > 0.0)
    Partdraw_Rectangle(x_r - a.sx * a.t_cf, y_b - 0.5 * a.l_pk, x_r - a.sx * (a.t_cf + a.t_pk), y_b + 0.5 * a.l_pk, 2,
                       g_detail_style.bolt_pattern, 1, 0);
  // The shank runs from the leg's face through leg, column flange and packing plate, so its length
  // is t_l + t_cf + t_pk.
  Detail_Bolt_Side(a.column_bolt, x_r + a.sx * a.t_l, y_b, x_r - a.sx * (a.t_cf + a.t_pk), y_b, a.sx > 0 ? 0 : 2);
  for (int i = 0; i < a.n_t; ++i) {
    // Counted from the leg's free end towards the column: l1 150, e_t 40 and p_t 60 put the bolts
    // 110 and 50 from the column face.
    const double x = x_r + a.sx * (a.l1 - a.e_t - i * a.p_t);
    const double inner = y_r - a.sy * a.t_a, outer = y_r + a.sy * a.t_f;
    // Either branch passes the lower end first; which face that is depends on sy.
    if (a.sy > 0) Detail_Bolt_Side(a.beam_bolt, x, inner, x, outer, 1);
    else Detail_Bolt_Side(a.beam_bolt, x, outer, x, inner, 1);
  }
  return y_b;
}

// A chain whose pieces read the same on the mirrored side: there each piece
// is drawn with its points swapped.
void Mirrored_Chain(double x, double y, double sx, const double* pieces, int n, int first, int last) {
  for (int i = 0; i < n; ++i) {
    const int placement = i == 0 ? first : (i == n - 1 ? last : 0);
    const double x2 = x - sx * pieces[i];
    // A piece of no visible length gets no dimension, yet x still moves on, so the later pieces
    // keep their places.
    if (pieces[i] > 0.001) {
      if (sx > 0) Detail_Dimension(x2, y, x, y, -placement);
      else Detail_Dimension(x, y, x2, y, -placement);
    }
    x = x2;
  }
}

double Section_View(const AngleSide& a, const ConnectionModel& m, int side, int fill, double u, OliDoc* doc) {
  const double t_m = Pos(a.column_bolt->nut_height);
  const double H = a.t_f + a.t_pk + a.l2 + 2.0 * t_m;
  const double Wd = std::max(a.t_pk + a.t_cf + 2.0 * t_m + a.l1, a.b_a);
  // The early returns come before the band and block are opened, so there is nothing to close and
  // the caller sees a width of 0.
  if (Wd < 1.0 || H < 1.0) return 0.0;
  const double s = Detail_View_Scale(u, Wd, H, 16.0 / 2 - 2, 22.0 / 2 - 2);
  if (!(s > 0.0)) return 0.0;
  // From here u is the model length of one centimetre on paper, which keeps the spacings fixed on
  // the page: at s = 0.05, u is 20 and 0.6 * u is 12 model units.
  u = 1.0 / s;
  Detail_Band_Start(doc, H * s, Detail_Section_Label(&m, side));
  Detail_Open_Block(doc, -0.4 * u, H + 1.6 * u, Wd + 1.6 * u, -0.4 * u, s);
  const double x_r = side == 0 ? 2.0 * t_m + a.t_pk + a.t_cf : Wd - a.t_cf - 2.0 * t_m - a.t_pk;
  const double y_r = a.l2;
  // Beam flange from the beam end to the view's edge, column flange over the height.
  const double x_end = side == 0 ? Wd : 0.0, x_beam = x_r + a.sx * a.g_a;
  const int mc = g_detail_style.member_colour, mp = g_detail_style.member_pattern;
  const double bx[4] = {x_beam, x_beam, x_end, x_end};
  const double by[4] = {y_r, y_r + a.sy * a.t_f, y_r + a.sy * a.t_f, y_r};
  Dr_Fill(mc, mp, 4, bx, by);
  // No line is drawn at x_end, so the flange reads as running on; the column flange is likewise
  // left open at top and bottom.
  Dr_Pen_Line(x_beam, y_r, x_end, y_r, 0, 2);
  Dr_Pen_Line(x_beam, y_r + a.sy * a.t_f, x_end, y_r + a.sy * a.t_f, 0, 2);
  Dr_Pen_Line(x_beam, y_r, x_beam, y_r + a.sy * a.t_f, 0, 2);
  const double x_cf = x_r - a.sx * a.t_cf;
  const double cx[4] = {x_cf, x_cf, x_r, x_r}, cy[4] = {0.0, H, H, 0.0};
  Dr_Fill(mc, mp, 4, cx, cy);
  Dr_Pen_Line(x_cf, 0.0, x_cf, H, 0, 2);
  Dr_Pen_Line(x_r, 0.0, x_r, H, 0, 2);
  const double y_b = Section_Part(a, fill, x_r, y_r, u);
  // Along the beam flange, from the leg's end towards the column.
  const double x_leg = x_r + a.sx * a.l1;
  double y = H + 0.6 * u;
  if (a.n_t > 0) {
    double pieces[JOINT_MAX_ROWS + 1];
    int n = 0;
    pieces[n++] = a.e_t;
    for (int i = 1; i < a.n_t; ++i) pieces[n++] = a.p_t;
    // The remainder up to the column face makes the chain add up to l1: with l1 150, e_t 40, p_t
    // 60 and two bolts the pieces are 40, 60 and 50.
    pieces[n++] = a.l1 - a.e_t - (a.n_t - 1) * a.p_t;
    Mirrored_Chain(x_leg, y, a.sx, pieces, n, -2, 2);
    y += 0.6 * u;
  }
  // The gap's text beside the column face when it does not fit, at the
  // chain's own distance from its line, inside the view's box.
  const double gap_chain[2] = {a.l1 - a.g_a, a.g_a};
  Mirrored_Chain(x_leg, y, a.sx, gap_chain, 2, 0, 2);
  // Along the column leg, from its free end.
  const double y_free = y_r - a.sy * a.l2;
  Detail_Dimension(Wd + 0.6 * u, y_free, Wd + 0.6 * u, y_free + a.sy * a.e1c, -2);
  Detail_Dimension(Wd + 0.6 * u, y_free + a.sy * a.e1c, Wd + 0.6 * u, y_r, -2);
  Detail_Dimension(Wd + 1.2 * u, y_free, Wd + 1.2 * u, y_r, -2);
  const double t_k = Pos(a.column_bolt->head_height);
  Detail_Row_Number(x_r + a.sx * (2.0 * t_k + a.t_l), y_b, 4, side == 0 ? 3 : 1, 1);
  for (int i = 0; i < a.n_t; ++i) {
    const double x = x_r + a.sx * (a.l1 - a.e_t - i * a.p_t);
    const double off = a.mirror ? -0.1 * u : 0.1 * u;
    // Number 1 is the column bolt row, so the beam bolts count from 2 at the column outwards; with
    // two of them, i = 0 gets 3. The x position must stay in step with Section_Part.
    Detail_Row_Number(x, y_r - a.sy * (2.0 * Pos(a.beam_bolt->head_height) + a.t_l) + off, a.mirror ? 0 : 2, 4,
                      a.n_t + 1 - i);
  }
  Detail_Close_Block();
  return s * Wd + 2.0;
}

void Front_Part(const AngleSide& a, int fill, int pattern, double x_c, double y_r) {
  const double x1 = x_c - 0.5 * a.b_a, x2 = x_c + 0.5 * a.b_a;
  // The whole column leg comes first, then the edge of the beam leg as a strip of thickness t_a
  // over it.
  Partdraw_Rectangle(x1, y_r, x2, y_r - a.sy * a.l2, fill, fill ? pattern : 0, 2, 0);
  Partdraw_Rectangle(x1, y_r, x2, y_r - a.sy * a.t_a, fill, fill ? pattern : 0, 2, 0);
  const double y_b = y_r - a.sy * (a.l2 - a.e1c);
  for (double x : {x_c - 0.5 * a.w, x_c + 0.5 * a.w}) {
    Detail_Bolt_Plan(a.column_bolt, x, y_b);
    // Beam bolts of successive rows lie behind one another in this view, so one per bolt line
    // stands for them all.
    if (a.n_t <= 0) continue;
    const double inner = y_r - a.sy * a.t_a, outer = y_r + a.sy * a.t_f;
    if (a.sy > 0) Detail_Bolt_Side(a.beam_bolt, x, inner, x, outer, 1);
    else Detail_Bolt_Side(a.beam_bolt, x, outer, x, inner, 1);
  }
}

int Front_View(const AngleSide& a, const ConnectionModel& m, int side, int fill, int pattern, double u, OliDoc* doc,
               double section_width) {
  const double t_m = Pos(a.column_bolt->nut_height);
  const double Hv = 2.0 * t_m + a.l2 + a.t_f + a.t_pk;
  if (a.b_a < 1.0 || Hv < 1.0) return 0;
  const double s = Detail_View_Scale(u, a.b_a, Hv, 16.0 / 2 - 0.8, 22.0 / 2 - 2);
  if (!(s > 0.0)) return 0;
  u = 1.0 / s;
  // A positive width means the section view has already opened the band; otherwise this view has
  // to start it.
  if (section_width > 0.0) Detail_Band_Next(doc, section_width);
  else Detail_Band_Start(doc, Hv * s, Detail_Section_Label(&m, side));
  Detail_Open_Block(doc, -0.4 * u, Hv + 1.6 * u, a.b_a + 0.4 * u, -0.4 * u, s);
  const double x_c = 0.5 * a.b_a, y_r = a.l2;
  ProfileRecord tee;
  Profile_Init(&tee);
  tee.status = PROFILE_PARAMETRISED;
  tee.type = PROFILE_T;
  tee.rolled = a.beam->rolled;
  // The tee stands for the beam flange with a stub of web, its flange cut to the angle's length;
  // its height fills the view from y_r up to Hv.
  tee.h = 2.0 * t_m + a.t_pk + a.t_f;
  tee.t_w = Pos(a.beam->t_w);
  tee.b_fo = std::min(a.b_a, Pos(a.beam->b_fo));
  tee.t_fo = Pos(a.beam->t_fo);
  tee.r_o = Pos(a.beam->r_o);
  tee.a_o = Pos(a.beam->a_o);
  Profile_Validate(&tee, nullptr, 0, "");
  const SectionDrawOptions o = Detail_Section_Options(&tee, x_c, y_r, u, g_detail_style.member_colour, 2);
  Partdraw_Profile_Section(&o, nullptr, 0, SECTION_AXES_NONE, 0);
  // White lines blank the cut edges of web and flange.
  Dr_Pen_Line(x_c - tee.t_w, y_r + tee.h, x_c + tee.t_w, y_r + tee.h, 1, 2);
  // The flange has cut ends only where the beam is wider than the angle; otherwise its real edges
  // must stay visible.
  if (a.b_a + 0.001 < Pos(a.beam->b_fo))
    for (double x : {x_c - 0.5 * a.b_a, x_c + 0.5 * a.b_a}) Dr_Pen_Line(x, y_r, x, y_r + tee.t_fo, 1, 2);
  Front_Part(a, fill, pattern, x_c, y_r);
  const double x_end = x_c + a.sx * 0.5 * a.b_a;
  const double across[3] = {a.e2, a.w, a.e2};
  Detail_Chain(x_end, Hv + 0.6 * u, -a.sx, 0.0, across, 3, -2);
  const double b_f = Pos(a.beam->b_fo);
  // An angle longer than the flange width also shows its overhangs: b_a 300 on b_f 200 gives 50,
  // 200 and 50.
  if (a.b_a - 0.001 <= b_f) {
    Detail_Dimension(x_c - 0.5 * a.b_a, Hv + 1.2 * u, x_c + 0.5 * a.b_a, Hv + 1.2 * u, 0);
  } else {
    const double over = 0.5 * (a.b_a - b_f);
    const double pieces[3] = {over, b_f, over};
    Detail_Chain(x_end, Hv + 1.2 * u, -a.sx, 0.0, pieces, 3, -2);
  }
  Detail_Row_Number(x_c, y_r - a.sy * (a.l2 - a.e1c), 4, 4, 1);
  Detail_Close_Block();
  return 1;
}

}  // namespace

double Draw_Flange_Angle_Details(int fill_colour, int fill_pattern, const ConnectionModel* m, double x0, double y0,
                                 double u, int side, OliDoc* doc, int flags) {
  if (!m || side < 0 || side > 1 || m->side[side].side_kind != SIDE_FLANGE_ANGLE) return 0.0;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(u)) return 0.0;
  if (fill_colour == 0) fill_pattern = 0;
  const AngleSide a = Read_Side(*m, side, flags);
  if (!doc) {
    // Without a document the caller's u is used unchanged, and the result is 0 even when something
    // was drawn.
    if (u < 0.001) return 0.0;
    if (flags & ANGLE_DETAIL_SECTION) Section_Part(a, fill_colour, x0, y0, u);
    if (flags & ANGLE_DETAIL_FRONT) Front_Part(a, fill_colour, fill_pattern, x0, y0);
    return 0.0;
  }
  double width = 0.0;
  int front = 0;
  // The section must come first, because its width places the front view on the band.
  if (flags & ANGLE_DETAIL_SECTION) width = Section_View(a, *m, side, fill_colour, u, doc);
  if (flags & ANGLE_DETAIL_FRONT) front = Front_View(a, *m, side, fill_colour, fill_pattern, u, doc, width);
  // The band is ended only if one of the views started it.
  if (width > 0.0 || front) Detail_Band_End(doc);
  return width;
}
