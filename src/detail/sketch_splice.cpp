// The bolted end-plate splice in a beam in the joint sketch's elevation:
// two end plates square to the beam axis at the splice distance, their two
// bolt rows in side view, and the flange welds of both plates as wedges,
// of leg a on the flanges' outer faces and a·√2 on their inner faces.

#include <cmath>
#include <initializer_list>

#include "detail/sketch_beam_internal.h"

namespace {

constexpr double kHalfPi = SK_PI / 2;

// A plate of thickness t_e and length l_e across the beam from its lower
// outer corner p; the plate's far face is returned in q[1] (lower) and q[2].
bool Plate(const BeamEnd& b, BeamRuler& r, BeamPt p, double t_e, double l_e, BeamPt q[4]) {
  const SketchSide& sd = *b.sd;
  const BeamPt along{r.L(t_e * sd.cos_b), -r.L(t_e * sd.sin_b)};
  const BeamPt across{r.L(l_e * sd.sin_b), r.L(l_e * sd.cos_b)};
  q[0] = p;
  q[1] = {p.u + along.u, p.y + along.y};
  q[2] = {q[1].u - across.u, q[1].y - across.y};
  q[3] = {q[2].u - along.u, q[2].y - along.y};
  return !r.bad;
}

// The bolt's pixel sizes: half shank, half head and nut width, head, nut,
// head washer (only with washers on both sides), nut washer, washer half width.
void Bolt_Sizes(const FastenerRecord& fr, double SC, BeamRuler& r, int z[7]) {
  z[0] = r.R(SC / 2 * fr.diameter);
  z[1] = r.R(SC / 2 * fr.across_corners);
  z[2] = r.R(SC * fr.head_height);
  z[3] = r.R(SC * fr.nut_height);
  z[4] = fr.washers == 2 ? r.R(SC * fr.washer_thickness) : 0;
  z[5] = r.R(SC * fr.washer_thickness);
  z[6] = r.R(SC / 2 * fr.washer_diameter);
}

// A pair of weld wedges at a flange corner of each plate, then the same pair
// on the flange's other face.
void Flange_Welds(const BeamEnd& b, BeamRuler& r, BeamPt p1, double a, double t_f, int side, double s1, double s2) {
  const SketchSide& sd = *b.sd;
  const double t_e = sd.s->member.splice_end_plate.thickness;
  const BeamPt two{2 * r.L(t_e * sd.cos_b), -2 * r.L(t_e * sd.sin_b)};
  const BeamPt face{side * r.L(t_f * sd.sin_b), side * r.L(t_f * sd.cos_b)};
  const int outer = r.L(a), inner = r.L(a * SK_SQRT2);
  if (r.bad) return;
  BeamPt p2{p1.u + two.u, p1.y + two.y};
  Beam_Wedge(b, p1, outer, s1, kHalfPi);
  Beam_Wedge(b, p2, outer, s2, kHalfPi);
  p1 = {p1.u + face.u, p1.y + face.y};
  p2 = {p2.u + face.u, p2.y + face.y};
  Beam_Wedge(b, p1, inner, s1, kHalfPi);
  Beam_Wedge(b, p2, inner, s2, kHalfPi);
}

}  // namespace

void Beam_End_Plate_Splice(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const SideMemberBlock& mb = sd.s->member;
  const double SC = f.SC, L_p = sd.L_v, t_e = mb.splice_end_plate.thickness, l_e = mb.splice_end_plate.length;
  const double ab = sd.alpha_b, n = sd.sin_b, c = sd.cos_b, h = b.h;
  BeamRuler r{SC};
  BeamPt first[4], second[4];
  const BeamPt P4{b.P[1].u + r.L(L_p), b.P[1].y - r.L(L_p * sd.tan_b)};
  if (!Plate(b, r, P4, t_e, l_e, first) || !Plate(b, r, first[1], t_e, l_e, second)) return;
  for (const BeamPt* q : {first, second}) Beam_Fill_Outlined(b, 4, q, f.lilac);
  // The bolts from the second plate's upper far corner, through both plates.
  int z[7];
  Bolt_Sizes(sd.s->bolts, SC, r, z);
  const int grip = r.L(2 * t_e);
  const double e_o = mb.splice_e_top, p = mb.splice_pitch;
  BeamPt bolt{second[2].u + r.L(e_o * n), second[2].y + r.L(e_o * c)};
  const BeamPt pitch{r.L(p * n), r.L(p * c)};
  if (!r.bad) {
    Beam_Bolt(b, bolt, grip, z, ab);
    if (p > 0.1) Beam_Bolt(b, {bolt.u + pitch.u, bolt.y + pitch.y}, grip, z, ab);
  }
  const double a_1 = mb.splice_weld_top, a_3 = mb.splice_weld_bottom, t_fo = b.beam->t_fo, t_fu = b.beam->t_fu;
  if (a_1 > 0.001 && a_1 <= t_fo - 0.001) {
    const double u = SC * (L_p - h * n);
    BeamRuler w{SC};
    const BeamPt T1{w.R(u), sd.y_r - w.R(u * sd.tan_b)};
    if (!w.bad) Flange_Welds(b, w, T1, a_1, t_fo, 1, ab + SK_PI, ab + 3 * kHalfPi);
  }
  if (a_3 > 0.001 && a_3 <= t_fu - 0.001) {
    BeamRuler w{SC};
    const BeamPt B1{w.L(L_p), sd.y_r + w.L(h / c) - w.L(L_p * sd.tan_b)};
    if (!w.bad) Flange_Welds(b, w, B1, a_3, t_fu, -1, ab + kHalfPi, ab);
  }
}
