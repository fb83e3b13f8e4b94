// The plate that closes the beam end at the joint line: an upright end plate
// with the fillet welds to the beam or haunch flanges, or the two plates in
// the mitre of a diagonal frame corner (end plates, or the halves of the
// welded intermediate plate) with their welds to beam and column. Angles
// are written for the right side; the left side is the mirror image.

#include <cmath>

#include "detail/sketch_joint_plates.h"

namespace {

constexpr double kHalfPi = SK_PI / 2;
constexpr double kTenthPi = 0.3141592653589793;  // the haunch angle beyond which the outer welds give way

// A weld wedge as seen on the right side, mirrored on the left.
void W(const SketchFrame& f, const SketchSide& sd, int x, int y, int leg, double start, double sweep) {
  if (sd.dir < 0) start = SK_PI - start, sweep = -sweep;
  Skp_Wedge(f, sd, x, y, leg, start, sweep);
}

int Px(const SketchFrame& f, double mm) { return Sk_R(f.SC * mm); }

struct Flange {
  double gamma, T;
  bool drawn;
};

Flange Top_Flange(const SketchSide& sd, const ProfileRecord& beam, const ProfileRecord& joint) {
  const SideMemberBlock& b = sd.s->member;
  if (sd.haunch_drawn && b.haunch_both_sides) {
    const double t = b.haunch_flange_t;
    return Flange{-sd.alpha_v, t / std::cos(sd.alpha_v), sd.a_o <= t - 0.001};
  }
  return Flange{sd.alpha_b, joint.t_fo, sd.a_o <= beam.t_fo - 0.001};
}

Flange Bottom_Flange(const SketchSide& sd, const ProfileRecord& beam, const ProfileRecord& joint) {
  if (sd.haunch_drawn) {
    const double t = sd.s->member.haunch_flange_t;
    return Flange{sd.alpha_v, t / std::cos(sd.alpha_v), sd.a_u <= t - 0.001};
  }
  return Flange{sd.alpha_b, joint.t_fu, sd.a_u <= beam.t_fu - 0.001};
}

void Top_Welds(const SketchFrame& f, const SketchSide& sd, int x_w, const Flange& fl) {
  if (!fl.drawn) return;
  const double g = fl.gamma, a = sd.a_o, u = sd.u_o;
  const bool both = sd.haunch_drawn && sd.s->member.haunch_both_sides;
  const double L_o = a / std::cos((kHalfPi - g) / 2);
  if (L_o <= u + 0.001 && (!both || sd.alpha_v <= kTenthPi)) W(f, sd, x_w, sd.y_r, Px(f, L_o), g, kHalfPi - g);
  else if (u <= -0.001) W(f, sd, x_w, sd.y_r - Px(f, u), Px(f, a), kHalfPi, kHalfPi);
  else W(f, sd, x_w, sd.y_r, Px(f, a), 3 * kHalfPi, g + kHalfPi);
  if (-fl.T < u) W(f, sd, x_w, sd.y_r + Px(f, fl.T), Px(f, a / std::cos((kHalfPi + g) / 2)), 3 * kHalfPi, g + kHalfPi);
}

void Bottom_Welds(const SketchFrame& f, const SketchSide& sd, int x_w, const Flange& fl) {
  if (!fl.drawn) return;
  const double g = fl.gamma, a = sd.a_u, u = sd.u_u;
  const int y_b = sd.y_r + Px(f, sd.h_j);
  const double L_u = a / std::cos((kHalfPi + g) / 2);
  if (L_u <= u + 0.001 && !(sd.haunch_drawn && sd.alpha_v > kTenthPi))
    W(f, sd, x_w, y_b, Px(f, L_u), 3 * kHalfPi, g + kHalfPi);
  else if (u <= -0.001) W(f, sd, x_w, y_b + Px(f, u), Px(f, a), -kHalfPi, -kHalfPi);
  else W(f, sd, x_w, y_b, Px(f, a), g, kHalfPi - g);
  if (-fl.T < u) W(f, sd, x_w, y_b - Px(f, fl.T), Px(f, a / std::cos((kHalfPi - g) / 2)), g, kHalfPi - g);
}

const ProfileRecord& Joint_Section(const SketchSide& sd) {
  const SideMemberBlock& b = sd.s->member;
  return b.connection_section.status != PROFILE_NONE && b.connection_section.h > 0 ? b.connection_section
                                                                                  : b.beam_profile;
}

void Upright_Plate(const SketchFrame& f, const SketchSide& sd) {
  const int g = Sk_R(0.5 * f.SC * Skp_Layer(f, sd));
  const int x0 = sd.x_j + sd.dir * g, x1 = x0 + sd.dir * Px(f, sd.t_p);
  const int y0 = sd.y_r - Px(f, sd.u_o), y1 = y0 + Px(f, sd.l_p);
  const int xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  Skp_Quad(f, sd, xs, ys, f.lilac);
  const ProfileRecord& beam = sd.s->member.beam_profile;
  Top_Welds(f, sd, x1, Top_Flange(sd, beam, Joint_Section(sd)));
  Bottom_Welds(f, sd, x1, Bottom_Flange(sd, beam, Joint_Section(sd)));
}

struct Mitre {
  double T, L, o, o2, c, s, k, psi;
  int x0, y0;  // P0
  bool halves;  // the two halves of an intermediate plate
};

// A mitre plate P0, P1, P2, P3: filled, outlined except P3-P0 between halves.
void Mitre_Plate(const SketchFrame& f, const SketchSide& sd, const Mitre& q, int x1, int y1) {
  const int xs[4] = {q.x0, x1, x1 + sd.dir * Px(f, q.L * q.c), q.x0 + sd.dir * Px(f, q.L * q.c)};
  const int ys[4] = {q.y0, y1, y1 + Px(f, q.L * q.s), q.y0 + Px(f, q.L * q.s)};
  Skp_Quad(f, sd, xs, ys, f.lilac, q.halves ? 3 : 4);
}

void Mitre_Beam_Welds(const SketchFrame& f, const SketchSide& sd, const Mitre& q, int x1, int y1) {
  const ProfileRecord& beam = sd.s->member.beam_profile;
  const double c = q.c, s = q.s, psi = q.psi, ab = sd.alpha_b, phi = sd.alpha_d, SC = f.SC;
  const double cot = 1 / std::tan(psi), t_o = beam.t_fo, t_u = beam.t_fu;
  const int d = sd.dir;
  if (sd.a_o <= t_o - 0.001) {
    const double dd = q.T * cot + q.o, leg = sd.a_o / std::cos((SK_PI - psi) / 2);
    const int x = x1 + d * Sk_R(c * SC * dd), y = y1 + Sk_R(SC * dd * s);
    if (dd + 0.001 < leg) W(f, sd, x, y, Px(f, sd.a_o), ab, -psi);
    else W(f, sd, x, y, Px(f, leg), ab, SK_PI - psi);
    const int xi = x1 + d * (Sk_R(SC * q.o * c) + Sk_R(SC * t_o / std::sin(psi) * c) + Sk_R(c * SC * q.T * cot));
    const int yi = y1 + Sk_R(SC * q.o * s) + Sk_R(SC * t_o / std::sin(psi) * s) + Sk_R(SC * q.T * cot * s);
    W(f, sd, xi, yi, Px(f, sd.a_o / std::cos(psi / 2)), -phi, psi);
  }
  if (sd.a_u <= t_u - 0.001) {
    const double e = q.o2 - q.T * cot, leg = sd.a_u / std::cos(psi / 2);
    const int x = x1 + d * (Sk_R(c * q.L * SC) - Sk_R(c * SC * e)), y = y1 + Sk_R(q.L * SC * s) - Sk_R(SC * e * s);
    if (e + 0.001 < leg) W(f, sd, x, y, Px(f, sd.a_u), SK_PI - phi, psi - SK_PI);
    else W(f, sd, x, y, Px(f, leg), -phi, psi);
    const int xi = x1 + d * (Sk_R(c * q.L * SC) - Sk_R(SC * q.o2 * c) - Sk_R(SC * t_u / std::sin(psi) * c) +
                             Sk_R(c * SC * q.T * cot));
    const int yi = y1 + Sk_R(q.L * SC * s) - Sk_R(SC * q.o2 * s) - Sk_R(SC * t_u / std::sin(psi) * s) +
                   Sk_R(SC * q.T * cot * s);
    W(f, sd, xi, yi, Px(f, sd.a_u / std::cos((SK_PI - psi) / 2)), ab, SK_PI - psi);
  }
}

// The y of the column-side plate's face at x: on the right side the sum taken
// whole and truncated; on the left side of separately rounded terms.
int Face_Y(const SketchFrame& f, const Mitre& q, int x) {
  const double y = Sk_R(f.SC * q.T / q.c) + q.y0 + q.k * (x - q.x0);
  return std::isfinite(y) ? Sk_R(std::trunc(y)) : 0;
}

void Mitre_Column_Welds(const SketchFrame& f, const SketchSide& sd, const Mitre& q) {
  const double phi = sd.alpha_d, c = q.c, SC = f.SC, k = q.k;
  const bool left = sd.dir < 0;
  const int d = sd.dir;
  // The flange at each end: its test keeps the face flange, the inner weld
  // stands in by the flange at its own face.
  const double in_top = left ? f.t_fu : f.t_fo, in_bottom = left ? f.t_fo : f.t_fu;
  const int face = Sk_R(SC * q.T / c);
  if (sd.a_o <= f.t_fo - 0.001) {
    const int x = q.x0 + d * Px(f, q.o * c);
    const int y = left ? q.y0 + Px(f, q.o * q.s) + face : Face_Y(f, q, x);
    const double leg = sd.a_o / std::cos((kHalfPi + phi) / 2);
    if (k * q.T + q.o + 0.001 < leg) W(f, sd, x, y, Px(f, sd.a_o), 2 * SK_PI - phi, phi - kHalfPi);
    else W(f, sd, x, y, Px(f, leg), SK_PI - phi, kHalfPi + phi);
    const int xi = x + d * Px(f, in_top);
    const int yi = left ? q.y0 + Px(f, q.o * q.s) + Px(f, in_top * k) + face : Face_Y(f, q, xi);
    W(f, sd, xi, yi, Px(f, sd.a_o / std::cos((kHalfPi - phi) / 2)), -kHalfPi, kHalfPi - phi);
  }
  if (sd.a_u <= f.t_fu - 0.001) {
    const int x = q.x0 + d * (Sk_R(c * q.L * SC) - Px(f, q.o2 * c));
    const int y = left ? q.y0 + Px(f, q.L * q.s) - Px(f, q.o2 * q.s) + face : Face_Y(f, q, x);
    const double leg = sd.a_u / std::cos((kHalfPi - phi) / 2);
    if (q.o2 + 0.001 - k * q.T < leg) W(f, sd, x, y, Px(f, sd.a_u), -kHalfPi, -kHalfPi - phi);
    else W(f, sd, x, y, Px(f, leg), -kHalfPi, kHalfPi - phi);
    const int xi = x - d * Px(f, in_bottom);
    const int yi = left ? y - Px(f, in_bottom * k) : Face_Y(f, q, xi);
    W(f, sd, xi, yi, Px(f, sd.a_u / std::cos((phi + kHalfPi) / 2)), SK_PI - phi, phi + kHalfPi);
  }
}

void Mitre_Plates(const SketchFrame& f, const SketchSide& sd) {
  Mitre q{};
  q.halves = sd.kind == SIDE_WELDED;
  q.T = q.halves ? f.m->packing_plate.thickness / 2 : sd.t_p;
  q.L = sd.l_p, q.o = sd.u_o, q.o2 = sd.u_u;
  const double phi = sd.alpha_d;
  q.c = std::cos(phi), q.s = std::sin(phi), q.k = std::tan(phi), q.psi = phi + sd.alpha_b;
  const int d = sd.dir;
  q.x0 = sd.x_j - d * (Px(f, f.h_c) + Px(f, q.o * q.c));
  q.y0 = sd.y_r + Px(f, sd.h_j) - Px(f, f.h_c * q.k) - Px(f, q.o * q.s);
  const int x1 = q.x0 + d * Px(f, q.T * q.s), y1 = q.y0 - Px(f, q.T * q.c);
  Mitre_Plate(f, sd, q, x1, y1);
  Mitre_Beam_Welds(f, sd, q, x1, y1);
  Mitre_Plate(f, sd, q, q.x0 - d * Px(f, q.T * q.s), q.y0 + Px(f, q.T * q.c));
  Mitre_Column_Welds(f, sd, q);
}

}  // namespace

void Sketch_Draw_End_Plate(const SketchFrame& f, const SketchSide& sd) {
  if (f.fc == 2 || f.tj == 2) return;
  if (f.fc == 3) {
    if (sd.kind == SIDE_END_PLATE || (sd.kind == SIDE_WELDED && f.m->packing_plate.thickness > 0.1))
      Mitre_Plates(f, sd);
    return;
  }
  if (sd.kind == SIDE_END_PLATE) Upright_Plate(f, sd);
}

void Sketch_Draw_Joint_Plates(const SketchFrame& f, const SketchSide& sd) {
  if (sd.k == f.first_side) Skp_Clear_Logs();
  Sketch_Draw_End_Plate(f, sd);
  // A beam splice shows its left beam in the right side's pass, and with it
  // the left end plate, the mirror of the right.
  if (f.m->connection_type == JOINT_BEAM_SPLICE && sd.k == 0) {
    SketchSide left = sd;
    left.dir = -1;
    Sketch_Draw_End_Plate(f, left);
  }
  if (f.fc == 2 || f.tj == 2) {
    Sketch_Draw_Panel_Web_Plate(f, sd);
    Sketch_Draw_Horizontal_Plate(f, sd);
  }
}
