// The triangular ribs of a beam end in the joint sketch's elevation: on the
// outer faces of the beam flanges against the end plate, or, where the beam
// lies on the column head, under the beam against the column faces. Each is
// a right triangle whose right-angle corner is cut by the weld snipe.

#include "detail/sketch_beam_internal.h"

namespace {

constexpr double kSnipePerThroat = 2.121320343559643;  // 1.5 times the fillet leg a·√2

// The snipe given, or by default 1.5 fillet legs where the flange weld is a fillet.
double Snipe(const ConnectionSide& s, double t_f, double a) {
  if (s.rib_cutout >= 0.1) return s.rib_cutout;
  return t_f - 0.001 < a ? 0 : a * kSnipePerThroat;
}

struct Rib {
  BeamPt at;  // the right-angle corner
  int up;     // +1 the leg along the face runs down the screen, -1 up
  int out;    // +1 the leg along the flange runs away from the joint line, -1 back
  double along_face, along_flange, snipe;
};

void Draw_Rib(const BeamEnd& b, const Rib& k) {
  BeamRuler r{b.f->SC};
  const BeamPt a = k.at;
  const BeamPt q[4] = {{a.u, a.y + k.up * r.L(k.snipe)},
                       {a.u, a.y + k.up * r.L(k.along_face)},
                       {a.u + k.out * r.L(k.along_flange), a.y},
                       {a.u + k.out * r.L(k.snipe), a.y}};
  if (!r.bad) Beam_Fill_Outlined(b, 4, q, b.f->grey224);
}

}  // namespace

void Beam_Ribs(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const ConnectionSide& s = *sd.s;
  if (!s.rib_on) return;
  BeamRuler r{f.SC};
  const double l_R = s.rib_plate.length, b_R = s.rib_plate.width < 0.1 ? l_R : s.rib_plate.width;
  const bool first = s.rib_position != 2, second = s.rib_position != 1;
  const double a_1 = s.welds[WELD_TOP_FLANGE].throat, a_3 = s.welds[WELD_BOTTOM_FLANGE].throat;
  const double c_top = Snipe(s, b.beam->t_fo, a_1), c_bottom = Snipe(s, b.beam->t_fu, a_3);
  const bool end_plate = sd.kind == SIDE_END_PLATE;
  if (b.fc2 || b.tj2) {
    // Against the column faces: the vertical leg b_R, the horizontal one l_R.
    const int y = sd.y_r + r.L(b.joint->h);
    const int y_far = y + (end_plate && sd.u_o > 0.1 ? r.L(sd.t_p) : 0);
    const int y_near = y + (end_plate && sd.u_u > 0.1 ? r.L(sd.t_p) : 0);
    const int x_far = -r.L(f.h_c);
    if (r.bad) return;
    if (first) Draw_Rib(b, Rib{{x_far, y_far}, 1, -1, b_R, l_R, c_top});
    if (second) Draw_Rib(b, Rib{{0, y_near}, 1, 1, b_R, l_R, c_bottom});
    return;
  }
  // Against the end plate: on the plate's overhang, or on the column face
  // where the plate ends at the flange.
  const int top_u = b.P[0].u - (end_plate && sd.u_o < 0.1 ? r.L(sd.t_p) : 0);
  const int bottom_u = b.P[1].u - (end_plate && sd.u_u < 0.1 ? r.L(sd.t_p) : 0);
  if (r.bad) return;
  if (first) Draw_Rib(b, Rib{{top_u, b.P[0].y}, -1, 1, l_R, b_R, c_top});
  if (second) Draw_Rib(b, Rib{{bottom_u, b.P[1].y}, 1, 1, l_R, b_R, c_bottom});
}
