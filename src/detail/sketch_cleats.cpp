// The flange cleats of a bolted angle side in elevation: the two angles as
// profile sections on the beam flanges, a backing plate behind the column
// flange at each, the bolt through the column flange and the bolts through
// the beam flange, whose heads point up on both sides.

#include <algorithm>

#include "detail/pixkit.h"
#include "detail/pixprofile.h"
#include "detail/sketch_marks.h"

namespace {

struct CleatValues {
  double l_1, t_1, l_2, t_2;  // leg on the beam flange and its thickness; leg on the column and its
  double t_fb, l_fb;           // backing plate, 0 without
  int n_b;
  SketchBoltPx column_bolt, beam_bolt;
};

CleatValues Read_Cleat(const SketchFrame& f, const SketchSide& sd) {
  const ConnectionSide& s = *sd.s;
  const ProfileRecord& a = s.angle_profile;
  CleatValues c{};
  c.l_1 = a.h, c.t_1 = a.t_w, c.l_2 = a.b_fo, c.t_2 = a.t_fo;
  if (s.flange_reinforcement_on) c.t_fb = s.flange_reinforcement.thickness, c.l_fb = s.flange_reinforcement.length;
  // A count beyond the rows a side can hold is a damaged record.
  c.n_b = std::clamp(s.angle_rows, 0, JOINT_MAX_ROWS);
  c.column_bolt = Sketch_Bolt_Px(s.bolts, f.SC);
  c.beam_bolt = Sketch_Bolt_Px(s.angle_bolts, f.SC);
  return c;
}

void Angle_Section(const SketchFrame& f, const SketchSide& sd, int y, bool bottom) {
  ProfileRecord angle = sd.s->angle_profile;  // the sketch validates what it draws
  if (f.measuring) {
    Sk_Line(f, sd.x_j, y, sd.x_j + sd.dir * Sk_R(f.SC * angle.h), y + (bottom ? 1 : -1) * Sk_R(f.SC * angle.b_fo));
    return;
  }
  PixProfileSketch k;
  Pix_Clear_Profile_Sketch(&k);
  k.x1 = k.x2 = sd.x_j, k.y1 = k.y2 = y;
  k.scale = f.SC;
  k.fill_colour = f.lilac;
  k.outline_thickness = 1;
  k.outline_colour = f.black;
  k.profile = &angle;
  k.mirror = sd.dir < 0;
  k.flip = bottom;
  Pix_Draw_Profile_Sketch(&k, 0);
}

// One cleat: y_c the column bolt's level, (y_up, y_dn) the beam-flange bolts' faces.
void Cleat(const SketchFrame& f, const SketchSide& sd, const CleatValues& c, int y_ref, bool bottom, int y_c,
           int y_up, int y_dn) {
  const double SC = f.SC;
  const int dir = sd.dir;
  Angle_Section(f, sd, y_ref, bottom);
  const int X_f = sd.x_j - dir * Sk_R(SC * f.t_fu);
  const int t_fb = c.t_fb > 0.1 ? Sk_R(SC * c.t_fb) : 0;
  if (c.t_fb > 0.1) {
    const int half = Sk_R(0.5 * SC * c.l_fb);
    if (f.measuring) Sk_Line(f, X_f, y_c - half, X_f - dir * t_fb, y_c + half);
    else Pix_Draw_Rect(X_f, y_c - half, X_f - dir * t_fb, y_c + half, f.grey224, 1, f.grey130);
  }
  const int outer = sd.x_j + dir * Sk_R(SC * c.t_2), inner = X_f - dir * t_fb;
  if (dir > 0) Sk_Bolt_Side(f, outer, y_c, inner, y_c, c.column_bolt, PIX_BOLT_HEAD_RIGHT);
  else Sk_Bolt_Side(f, inner, y_c, outer, y_c, c.column_bolt, PIX_BOLT_HEAD_LEFT);
  const ConnectionSide& s = *sd.s;
  const int pitch = Sk_R(SC * s.angle_pitch);
  for (int i = 0; i < c.n_b; ++i) {
    const int x = sd.x_j + dir * (Sk_R(SC * c.l_1) - Sk_R(SC * s.angle_e) - i * pitch);
    Sk_Bolt_Side(f, x, y_up, x, y_dn, c.beam_bolt, PIX_BOLT_HEAD_UP);
  }
}

}  // namespace

void Sketch_Draw_Cleats(const SketchFrame& f, const SketchSide& sd) {
  if (sd.kind != SIDE_FLANGE_ANGLE) return;
  const CleatValues c = Read_Cleat(f, sd);
  const double SC = f.SC;
  const ProfileRecord& joint = sd.s->member.connection_section.status != PROFILE_NONE &&
                                       sd.s->member.connection_section.h > 0
                                   ? sd.s->member.connection_section
                                   : sd.s->member.beam_profile;
  const int y_r = sd.y_r, e_o = Sk_R(SC * sd.e_o), l_2 = Sk_R(SC * c.l_2), t_1 = Sk_R(SC * c.t_1);
  Cleat(f, sd, c, y_r, false, y_r - l_2 + e_o, y_r - t_1, y_r + Sk_R(SC * joint.t_fo));
  const int y_u = y_r + Sk_R(SC * sd.h_j);
  Cleat(f, sd, c, y_u, true, y_u + l_2 - e_o, y_u - Sk_R(SC * joint.t_fu), y_u + t_1);
}
