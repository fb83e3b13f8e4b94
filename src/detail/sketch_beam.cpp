// The beam end of a side in the joint sketch's elevation: the web of the
// stub as a filled area, the flanges as strips with black edges, the head
// plate of a beam on the column head, the packing plates of a cover-plate
// splice and the end line at the joint; the haunch, ribs, web stiffeners
// and end-plate splice are drawn at their places in that sequence. The left
// beam end is the mirror of the right one (see sketch_beam_internal.h).

#include <cmath>
#include <initializer_list>

#include "core/screen_style.h"
#include "detail/sketch_beam_internal.h"
#include "joint/jointgeo.h"

namespace {

constexpr double kHalfPi = SK_PI / 2;

bool Present(const ProfileRecord& p) { return p.status != PROFILE_NONE && p.h > 0; }

// The layer in the joint line, half of it on each side.
double Joint_Layer(const SketchFrame& f, const ConnectionSide& s) {
  const ConnectionModel& m = *f.m;
  if (m.connection_type != JOINT_BEAM_SPLICE) return 0;
  if (s.side_kind == SIDE_WELDED && m.packing_plate.thickness > 0.1) return m.packing_plate.thickness;
  if (s.side_kind == SIDE_END_PLATE && s.separation_layer_mode != LAYER_NONE) return s.separation_layer.thickness;
  return 0;
}

// A computed packing value of the splice records as the thickness of this
// beam's packing plate: positive values belong to the right-hand beam,
// negative ones to the left-hand beam; 0 none.
double Packing(const BeamEnd& b, double value) {
  if (b.dir > 0) return value > 0.001 ? value : 0;
  return value < -0.001 ? -value : 0;
}

double Outer_T(const SplicePlateRecord& p) { return p.outer_on ? p.outer_plate.thickness : 0; }
double Inner_T(const SplicePlateRecord& p) { return p.inner_on ? p.inner_plate.thickness : 0; }

BeamEnd Make_Beam(const SketchFrame& f, const SketchSide& sd, int dir) {
  const ConnectionModel& m = *f.m;
  BeamEnd b{};
  b.f = &f, b.sd = &sd, b.dir = dir, b.s = sd.s;
  const SideMemberBlock& mb = sd.s->member;
  b.beam = &mb.beam_profile;
  b.joint = Present(mb.connection_section) ? &mb.connection_section : &mb.beam_profile;
  b.h_b = Member_Vertical_Height(&mb);
  if (f.splice_plates) {
    // The right-hand beam is the second side's, the left-hand one the pass's own.
    if (dir > 0) b.beam = b.joint = &m.side[1].member.beam_profile;
    b.h_b = b.beam->h;
    b.t_o = Outer_T(m.splice_top);
  }
  b.h = b.beam->h;
  b.L_b = Sketch_Stub_Length(f, sd);
  b.L_s = f.bracket ? 0 : b.L_b / 2;
  b.t_j = Joint_Layer(f, *sd.s);
  b.fc2 = f.fc == 2, b.fc3 = f.fc == 3;
  b.tj2 = f.tj == 2 && dir > 0, b.tj2_left = f.tj == 2 && dir < 0;
  b.bracket = f.bracket;
  b.ep_splice = f.fc == 1 && sd.kind == SIDE_WELDED && mb.end_plate_splice;
  b.haunch = sd.haunch_drawn && !Beam_Near_Vertical(sd.alpha_v);
  b.haunch2 = b.haunch && mb.haunch_both_sides;
  b.rolled = b.beam->rolled != 0;
  b.code = sd.s->geometry_mode;
  return b;
}

// The top packing plate of a cover-plate splice under its outer plate.
void Top_Outer_Packing(const BeamEnd& b, BeamRuler& r, BeamPt at, int down) {
  const ConnectionModel& m = *b.f->m;
  const double t = Packing(b, m.splice_top.filler_outer);
  if (!(t > 0) || !(b.t_o > 0.001)) return;
  const int len = r.L(m.splice_top.outer_plate.length / 2) - r.R((b.f->SC / 2) * m.splice_gap);
  if (r.bad) return;
  Beam_Rect(b, at, BeamPt{at.u + len, at.y + down * r.L(t)}, b.f->grey224, b.f->grey130);
}

// The start corners; false when no screen can hold them.
bool Start(BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const ConnectionModel& m = *f.m;
  BeamRuler r{f.SC};
  int X0 = r.R((f.SC / 2) * b.t_j);
  if (!(b.fc2 || b.fc3 || b.tj2)) {
    if (sd.kind == SIDE_END_PLATE) X0 += r.L(sd.t_p);
    if (sd.kind == SIDE_FLANGE_ANGLE) X0 += r.L(sd.g_a);
    if (sd.kind == SIDE_SPLICE_PLATES) X0 += r.R((f.SC / 2) * m.splice_gap);
  }
  int Y0;
  if (f.splice_plates) {
    double dz = m.splice_axis_offset + m.side[0].member.beam_profile.z_s - m.side[1].member.beam_profile.z_s;
    Y0 = sd.y_r + (b.t_o > 0.001 ? r.L(b.t_o) : b.dir > 0 ? r.L(dz) : 0);
    const double t = Packing(b, m.splice_top.filler_outer);
    if (t > 0 && b.t_o > 0.001) {
      Top_Outer_Packing(b, r, BeamPt{X0, Y0}, 1);
      Y0 += r.L(t);
    }
  } else {
    Y0 = sd.y_r + (b.haunch2 ? r.L(sd.h_v) : 0);
  }
  b.P[0] = {X0, Y0};
  b.P[1] = {X0, Y0 + r.L(b.h_b)};
  return !r.bad;
}

bool Far_End(BeamEnd& b) {
  const SketchSide& sd = *b.sd;
  BeamRuler r{b.f->SC};
  BeamPt* P = b.P;
  if (!b.haunch && !b.bracket && !b.ep_splice) {
    P[2] = {P[1].u + r.L(b.L_b), P[1].y - r.L(b.L_b * sd.tan_b)};
    P[3] = {P[2].u, P[0].y - r.L(b.L_b * sd.tan_b)};
    return !r.bad;
  }
  const double L = b.L_s + sd.L_v;
  P[2] = {P[1].u + r.L(L), P[1].y - r.L(L * sd.tan_b)};
  if (b.bracket || b.ep_splice) P[3] = {P[2].u - r.L(b.h * sd.sin_b), P[2].y - r.L(b.h * sd.cos_b)};
  else P[3] = {P[2].u, P[2].y - r.L(b.h / sd.cos_b)};
  return !r.bad;
}

// A point moved back towards the column by mm along x, with the beam's slope.
BeamPt Back(BeamRuler& r, BeamPt p, double mm, double tan_b) {
  return {p.u - r.L(mm), p.y + r.L(mm * tan_b)};
}

// The start of a beam lying on the column head lies at the column's far face.
void Start_On_Column_Head(BeamEnd& b, BeamRuler& r) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const ConnectionModel& m = *f.m;
  BeamPt* P = b.P;
  const double tn = sd.tan_b;
  if (sd.kind == SIDE_WELDED && sd.t_z > 0.1) {
    for (int i = 0; i < 2; ++i) {
      P[i] = Back(r, BeamPt{0, P[i].y}, f.h_c, tn);
      P[i] = Back(r, P[i], -sd.t_z, tn);
    }
    return;
  }
  if (sd.kind == SIDE_END_PLATE && b.code == 1) {
    for (int i = 0; i < 2; ++i) {
      P[i] = Back(r, BeamPt{0, P[i].y}, f.h_c, tn);
      if (m.tension_strap_on) continue;
      P[i] = Back(r, P[i], sd.u_o * sd.cos_b, tn);
      if (sd.t_k > 0.1) P[i] = Back(r, Back(r, P[i], sd.t_p * sd.sin_b, tn), -sd.t_k, tn);
    }
    return;
  }
  P[1] = Back(r, P[1], f.h_c, tn);
  P[1] = Back(r, P[1], sd.u_o * sd.cos_b, tn);
  P[1] = Back(r, P[1], sd.t_p * sd.sin_b, tn);
  P[0] = {P[1].u - r.L(b.h * sd.sin_b), P[1].y - r.L(b.h * sd.cos_b)};
}

bool Outline_Variant(BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const ConnectionModel& m = *f.m;
  BeamRuler r{f.SC};
  BeamPt* P = b.P;
  if (b.fc3) {
    const double c = std::cos(kHalfPi - sd.alpha_d - sd.alpha_b);
    const double t = m.packing_plate.thickness > 0.1 ? m.packing_plate.thickness / 2 : sd.t_p;
    const double q = (f.SC * sd.cos_b) * t / c;
    P[0].u -= r.L(f.h_c) - r.R(q);
    P[0].y += r.L(f.h_c * sd.tan_b) - r.R(q * sd.tan_b);
    P[1].u += r.R(q);
    P[1].y -= r.R(q * sd.tan_b);
  } else if (b.tj2) {
    P[1].u = P[1].u - r.L(f.h_c) - r.L(b.L_b);
    P[1].y = P[1].y + r.L(f.h_c * sd.tan_b) + r.L(b.L_b * sd.tan_b);
    P[0] = {P[1].u, P[1].y - r.L(b.h / sd.cos_b)};
  } else if (b.fc2) {
    Start_On_Column_Head(b, r);
  }
  return !r.bad;
}

// The head plate against the start of a beam on the column head.
void Head_Plate(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const ConnectionModel& m = *f.m;
  if (!b.fc2 || sd.kind != SIDE_END_PLATE || !(sd.t_k > 0.1)) return;
  BeamRuler r{f.SC};
  const BeamPt* P = b.P;
  const double t_fo = b.beam->t_fo, t_fu = b.beam->t_fu, t_k = sd.t_k, sn = sd.sin_b, cs = sd.cos_b;
  const bool strap = m.tension_strap_on != 0;
  BeamPt q[4];
  if (b.code == 1) {
    q[0] = {P[0].u, P[0].y + r.L(t_fo)};
    q[1] = {q[0].u - r.L(t_k), q[0].y};
    q[3] = strap ? BeamPt{P[1].u, q[0].y + r.L(m.tension_strap_l)} : BeamPt{P[1].u, P[1].y - r.L(t_fu)};
    q[2] = {q[3].u - r.L(t_k), q[3].y};
  } else {
    q[0] = {P[0].u + r.L(t_fo * sn), P[0].y + r.L(t_fo * cs)};
    q[1] = {q[0].u - r.L(t_k * cs), q[0].y + r.L(t_k * sn)};
    q[3] = strap ? BeamPt{q[0].u + r.L(m.tension_strap_l * sn), q[0].y + r.L(m.tension_strap_l * cs)}
                 : BeamPt{P[1].u - r.L(t_fu * sn), P[1].y - r.L(t_fu * cs)};
    q[2] = {q[3].u - r.L(t_k * cs), q[3].y + r.L(t_k * sn)};
  }
  const int leg = r.L(sd.a_z * SK_SQRT2);
  if (r.bad) return;
  Beam_Fill_Outlined(b, 4, q, f.flange);
  if (!(m.head_plate_effective || strap) || !(sd.a_z > 0.1 && sd.a_z <= t_k - 0.001)) return;
  const double phi = b.code == 1 ? kHalfPi : sd.alpha_b + kHalfPi;
  Beam_Wedge(b, q[0], leg, phi, kHalfPi);
  Beam_Wedge(b, q[0], leg, phi - SK_PI, kHalfPi);
  if (strap) return;
  Beam_Wedge(b, q[3], leg, phi + kHalfPi, kHalfPi);
  Beam_Wedge(b, q[3], leg, phi + 3 * kHalfPi, kHalfPi);
}

// The flange strips of the beams of a cover-plate splice, and the packing
// plates on the outer faces towards the outer plates and on the inner faces
// towards the inner plates.
void Splice_Packings(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const ConnectionModel& m = *f.m;
  const SplicePlateRecord &top = m.splice_top, &bot = m.splice_bottom;
  BeamRuler r{f.SC};
  const BeamPt* P = b.P;
  const double t_fo1 = b.joint->t_fo, t_fu1 = b.joint->t_fu;
  const int half_gap = r.R((f.SC / 2) * m.splice_gap);
  const int len_o = r.L(top.outer_plate.length / 2) - half_gap, len_u = r.L(bot.outer_plate.length / 2) - half_gap;
  const int fo = r.L(t_fo1), fu = r.L(t_fu1);
  if (r.bad) return;
  Top_Outer_Packing(b, r, P[0], -1);
  double t = Packing(b, top.filler_inner);
  if (t > 0 && Inner_T(top) > 0.001)
    Beam_Rect(b, {P[0].u, P[0].y + fo}, {P[0].u + len_o, P[0].y + fo + r.L(t)}, f.grey224, f.grey130);
  t = Packing(b, bot.filler_outer);
  if (t > 0 && Outer_T(bot) > 0.001) Beam_Rect(b, P[1], {P[1].u + len_u, P[1].y + r.L(t)}, f.grey224, f.grey130);
  t = Packing(b, bot.filler_inner);
  if (t > 0 && Inner_T(bot) > 0.001)
    Beam_Rect(b, {P[1].u, P[1].y - fu}, {P[1].u + len_u, P[1].y - fu - r.L(t)}, f.grey224, f.grey130);
  if (!Profile_Type_Group_Equals(b.beam->type, PROFILE_I)) return;
  const BeamPt upper[4] = {P[0], P[3], {P[3].u, P[3].y + fo}, {P[0].u, P[0].y + fo}};
  const BeamPt lower[4] = {P[1], P[2], {P[2].u, P[2].y - fu}, {P[1].u, P[1].y - fu}};
  for (const BeamPt* q : {upper, lower}) {
    Beam_Fill(b, 4, q, f.flange);
    Beam_Line(b, q[2], q[3], f.black);
    Beam_Line(b, q[3], q[0], f.black);
  }
}

// The top flange strip that starts at the end of an upper haunch, with the
// small joint triangle of the haunch flange and the hidden top edge.
void Top_Flange_From_Haunch(const BeamEnd& b, BeamPt far_inner) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  BeamRuler r{f.SC};
  const BeamPt* P = b.P;
  const double t_fv = sd.s->member.haunch_flange_t, D = sd.alpha_v - sd.alpha_b;
  BeamPt q[4];
  q[0] = {P[0].u + r.L(sd.L_v), P[0].y - r.L(sd.L_v * sd.tan_b)};
  q[1] = P[3];
  q[2] = far_inner;
  q[3] = {q[0].u, q[0].y + r.L(b.joint->t_fo)};
  BeamPt j[3] = {q[0], {q[0].u, q[0].y + r.L(t_fv / std::cos(sd.alpha_v))}, {}};
  const bool joint = std::cos(D) != 0 && std::sin(D) != 0;
  if (joint) j[2] = {q[0].u - r.L(t_fv / std::sin(D) * sd.cos_b), q[0].y - r.L(t_fv / std::sin(D) * sd.sin_b)};
  if (r.bad) return;
  Beam_Fill(b, 4, q, f.flange);
  Beam_Line(b, {q[2].u, q[3].y}, q[3], f.black);
  if (joint) {
    Beam_Fill(b, 3, j, f.flange);
    Beam_Line(b, j[1], j[2], f.black);
  }
  Beam_Line(b, q[1], q[0], f.black);
  Beam_Line(b, q[0], P[0], g_screen_style.grey_180);
}

void Top_Flange(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const double t_fo = b.beam->t_fo, t_fo2 = b.joint->t_fo;
  if (!(t_fo > 0.001) || f.splice_plates) return;
  BeamRuler r{f.SC};
  const BeamPt* P = b.P;
  BeamPt q[4];
  q[0] = P[0];
  q[3] = P[3];
  if (b.bracket || b.ep_splice) q[2] = {P[3].u + r.L(t_fo * sd.sin_b), P[3].y + r.L(t_fo * sd.cos_b)};
  else q[2] = {P[3].u, P[3].y + r.L(t_fo2)};
  if (b.haunch2 && !b.fc2 && !b.rolled) {
    if (!r.bad) Top_Flange_From_Haunch(b, q[2]);
    return;
  }
  const double c = std::cos(kHalfPi - sd.alpha_d - sd.alpha_b), cp = std::cos(sd.alpha_d);
  const bool flat_cut = (sd.kind == SIDE_WELDED && sd.t_z > 0.1) || (sd.kind == SIDE_END_PLATE && b.code == 1);
  if (b.haunch2 && !(b.fc2 || b.fc3 || b.tj2)) q[1] = {P[0].u, P[0].y + r.L(t_fo)};
  else if (b.fc3) q[1] = {P[0].u + r.L(cp * t_fo / c), P[0].y + r.L(t_fo) - r.L(cp * (t_fo / c) * sd.tan_b)};
  else if (b.fc2 && !flat_cut) q[1] = {q[0].u + r.L(t_fo * sd.sin_b), q[0].y + r.L(t_fo * sd.cos_b)};
  else if (b.fc2 || b.tj2) q[1] = {P[0].u, q[0].y + r.L(t_fo / sd.cos_b)};
  else q[1] = {P[0].u, P[0].y + r.L(t_fo2)};
  if (r.bad) return;
  Beam_Fill(b, 4, q, f.flange);
  Beam_Line(b, q[1], q[2], f.black);
  if (!b.tj2_left) Beam_Line(b, q[3], q[0], f.black);
  if (b.bracket) Beam_Line(b, q[2], q[3], f.black);
}

void Bottom_Flange(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const double t_fu = b.beam->t_fu;
  if (!(t_fu > 0.001) || f.splice_plates) return;
  BeamRuler r{f.SC};
  const BeamPt* P = b.P;
  const double sn = sd.sin_b, cs = sd.cos_b;
  const bool welded_haunch = b.haunch && !b.rolled && !b.fc2;
  const bool code_1 = sd.kind == SIDE_END_PLATE && b.code == 1;
  BeamPt q[4] = {P[1], P[2], {}, {}};
  if (b.haunch || b.bracket || b.ep_splice) {
    if (welded_haunch) q[0] = {P[1].u + r.L(sd.L_v), P[1].y - r.L(sd.L_v * sd.tan_b)};
    if (b.bracket || b.ep_splice) q[2] = {q[1].u - r.L(t_fu * sn), q[1].y - r.L(t_fu * cs)};
    else q[2] = {q[1].u, q[1].y - r.L(t_fu / cs)};
    if (b.fc2 && b.haunch && !code_1) q[3] = {q[0].u - r.L(t_fu * sn), q[0].y - r.L(t_fu * cs)};
    else q[3] = {q[0].u, q[0].y - r.L(t_fu / cs)};
  } else {
    q[2] = {P[2].u, q[1].y - r.L(t_fu)};
    const double c = std::cos(kHalfPi - sd.alpha_d - sd.alpha_b), cp = std::cos(sd.alpha_d);
    if (b.fc3) q[3] = {P[1].u - r.L(cp * t_fu / c), P[1].y - r.L(t_fu) + r.L(cp * (t_fu / c) * sd.tan_b)};
    else if (b.fc2 && !code_1) q[3] = {P[1].u - r.L(t_fu * sn), P[1].y - r.L(t_fu * cs)};
    else q[3] = {P[1].u, P[1].y - r.L(t_fu / cs)};
  }
  BeamPt j[3] = {q[0], {}, {}};
  if (welded_haunch) {
    const double t_fv = sd.s->member.haunch_flange_t, sD = std::sin(sd.alpha_v - sd.alpha_b);
    j[1] = {q[0].u, q[0].y - r.L(t_fv / std::cos(sd.alpha_v))};
    j[2] = {q[0].u - r.L(t_fv / sD * cs), q[0].y + r.L(t_fv / sD * sn)};
  }
  if (r.bad) return;
  Beam_Fill(b, 4, q, f.flange);
  Beam_Line(b, q[2], q[3], f.black);
  if (welded_haunch) {
    Beam_Fill(b, 3, j, f.flange);
    Beam_Line(b, j[1], j[2], f.black);
    if (b.bracket) Beam_Line(b, j[0], j[1], f.black);
    Beam_Line(b, q[1], q[0], f.black);
    Beam_Line(b, q[0], P[1], g_screen_style.grey_180);
    return;
  }
  Beam_Line(b, q[1], P[1], f.black);
  if (!b.tj2) Beam_Line(b, q[0], q[3], f.black);
  if (b.bracket) Beam_Line(b, q[1], q[2], f.black);
}

bool End_Line_Drawn(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const ConnectionModel& m = *f.m;
  if (m.connection_type == JOINT_BEAM_SPLICE) return true;
  if (b.fc3) return b.sd->kind == SIDE_WELDED && m.packing_plate.thickness > 0.1;
  return f.column && !b.tj2 && !b.ep_splice;
}

void Draw_Beam_End(const SketchFrame& f, const SketchSide& sd, int dir) {
  if (Beam_Near_Vertical(sd.alpha_b)) return;  // no screen holds its slope
  BeamEnd b = Make_Beam(f, sd, dir);
  if (b.haunch) Beam_Haunch(b);
  if (!Start(b) || !Far_End(b) || !Outline_Variant(b)) return;
  Beam_Fill(b, 4, b.P, f.body);
  if (b.bracket) Beam_Line(b, b.P[2], b.P[3], f.black);
  Head_Plate(b);
  if (b.bracket || b.tj2 || b.fc2 || b.haunch) Beam_Web_Stiffeners(b);
  if (b.tj2 && sd.haunch) Beam_Column_Haunches(b);
  else Beam_Ribs(b);
  if (f.splice_plates) Splice_Packings(b);
  Top_Flange(b);
  Bottom_Flange(b);
  if (End_Line_Drawn(b)) Beam_Line(b, b.P[0], b.P[1], f.black);
  if (b.ep_splice) Beam_End_Plate_Splice(b);
}

}  // namespace

void Sketch_Draw_Beam_Ends(const SketchFrame& f, const SketchSide& sd) {
  Draw_Beam_End(f, sd, sd.dir);
  // A beam splice entered for its right side shows both beams.
  if (f.m->connection_type == JOINT_BEAM_SPLICE && sd.k == 0) Draw_Beam_End(f, sd, -1);
}
