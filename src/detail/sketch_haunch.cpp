// The haunch of a beam end in the joint sketch's elevation: a filled
// triangle (its web) bordered on the outside by a strip (its flange), under
// the bottom flange and, with haunches on both flanges, over the top one;
// and the two haunches under a beam that runs over the column head.

#include <cmath>

#include "detail/sketch_beam_internal.h"

namespace {

struct Haunch {
  BeamPt p[5];
  bool flange;
};

void Draw(const BeamEnd& b, const Haunch& h) {
  const SketchFrame& f = *b.f;
  Beam_Fill(b, 3, h.p, f.body);
  if (h.flange) {
    Beam_Fill(b, 4, h.p + 1, f.flange);
    Beam_Line(b, h.p[3], h.p[4], f.black);
  }
  Beam_Line(b, h.p[1], h.p[2], f.black);
  Beam_Line(b, h.p[0], h.p[1], f.black);
}

// Where the haunch starts at the joint.
int Start_U(const BeamEnd& b, BeamRuler& r) {
  const SketchSide& sd = *b.sd;
  int u = r.R((b.f->SC / 2) * b.t_j);
  if (sd.kind == SIDE_END_PLATE && !b.fc2) u += r.L(sd.t_p);
  if (sd.kind == SIDE_FLANGE_ANGLE) u += r.L(sd.g_a);
  return u;
}

}  // namespace

void Beam_Haunch(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const SideMemberBlock& mb = sd.s->member;
  BeamRuler r{f.SC};
  const double t_fv = mb.haunch_flange_t, D = sd.alpha_v - sd.alpha_b, cv = std::cos(sd.alpha_v);
  const int X0 = Start_U(b, r);
  const int X2 = X0 + r.L(sd.L_v);
  // The flange's far corner: rolled beams end the haunch flange on the beam's
  // flange line, welded ones square to it.
  const bool flange = t_fv > 0.001;
  int dx = 0, dy = 0;
  if (flange && b.rolled) dx = r.L(t_fv / std::sin(D) * sd.cos_b), dy = r.L(t_fv / std::sin(D) * sd.sin_b);
  if (flange && !b.rolled) dx = r.L(t_fv / std::cos(D) * sd.sin_b), dy = -r.L(t_fv / std::cos(D) * sd.cos_b);
  const int X3 = X2 - dx;
  int Y0 = sd.y_r + r.L(b.h_b);
  if (sd.kind == SIDE_END_PLATE && b.fc2) Y0 += r.L(sd.t_p / sd.cos_b);
  if (b.haunch2) Y0 += r.L(sd.h_v);
  Haunch lower{};
  lower.flange = flange;
  lower.p[0] = {X0, Y0};
  lower.p[1] = {X0, Y0 + r.L(sd.h_v)};
  lower.p[2] = {X2, Y0 - r.L(sd.L_v * sd.tan_b)};
  lower.p[3] = {X3, lower.p[2].y + dy};
  lower.p[4] = {X0, lower.p[1].y - (flange ? r.L(t_fv / cv) : 0)};
  if (r.bad) return;
  Draw(b, lower);
  if (!b.haunch2) return;
  Haunch upper{};
  upper.flange = flange;
  const int Y = sd.y_r + r.L(sd.h_v);
  upper.p[0] = {X0, Y};
  upper.p[1] = {X0, Y - r.L(sd.h_v)};
  upper.p[2] = {X2, Y + r.L(sd.L_v * sd.tan_b)};
  upper.p[3] = {X3, upper.p[2].y - dy};
  upper.p[4] = {X0, upper.p[1].y + (flange ? r.L(t_fv / cv) : 0)};
  if (!r.bad) Draw(b, upper);
}

// A beam lying over the column head: a haunch against each column face.
void Beam_Column_Haunches(const BeamEnd& b) {
  const SketchFrame& f = *b.f;
  const SketchSide& sd = *b.sd;
  const SideMemberBlock& mb = sd.s->member;
  if (Beam_Near_Vertical(sd.alpha_v) || std::sin(sd.alpha_v) == 0) return;
  BeamRuler r{f.SC};
  const double t_fv = mb.haunch_flange_t;
  const int y0 = sd.y_r + r.L(b.h);
  const int hv = r.L(sd.h_v), lv = r.L(sd.L_v);
  const int fx = r.L(t_fv / std::sin(sd.alpha_v)), fy = r.L(t_fv / std::cos(sd.alpha_v));
  for (int side = 0; side < 2; ++side) {
    // The near face first, then the far one, whose haunch points back.
    const int x = side == 0 ? 0 : -r.L(f.h_c), s = side == 0 ? 1 : -1;
    const double over = side == 0 ? sd.u_u : sd.u_o;
    const int y = y0 + (sd.kind == SIDE_END_PLATE && over + sd.L_v > 0.1 ? r.L(sd.t_p) : 0);
    Haunch h{};
    h.flange = t_fv > 0.001;
    h.p[0] = {x, y};
    h.p[1] = {x, y + hv};
    h.p[2] = {x + s * lv, y};
    h.p[3] = {h.p[2].u - s * fx, y};
    h.p[4] = {x, h.p[1].y - fy};
    if (!r.bad) Draw(b, h);
  }
}
