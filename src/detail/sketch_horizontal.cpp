// The plates of variant-2 frame corners and T-joints, where the beam runs
// over the column head: the supplementary web plate of the panel above the
// column, and the horizontal end plate under the beam with "oben"/"unten"
// and the fillet welds of the column flanges. Wedge angles are written for
// the right side; the left side draws the mirror image (start pi - s - w).

#include <cmath>

#include "core/screen_style.h"
#include "detail/sketch_joint_plates.h"
#include "joint/jointgeo.h"
#include "sections/profile.h"

namespace {

// Draws two independent plates, each through its own entry point, and both entry points do nothing
// unless fc or tj is 2. The end plate is laid out as four corners first; its fill, labels and weld
// wedges then follow from those corners. The web plate is read from the model, placed by its
// centre and drawn over a larger grey quad, so that the weld shows as a band around it. Horizontal
// offsets carry the factor sd.dir, which mirrors the left side, and y grows downward.
constexpr double kHalfPi = SK_PI / 2;

int Px(const SketchFrame& f, double mm) { return Sk_R(f.SC * mm); }

// Mirroring keeps the sweep's sign and moves only the start: 270 degrees sweeping 90 becomes -180
// sweeping 90, the quadrant from 180 to 270.
void W(const SketchFrame& f, const SketchSide& sd, int x, int y, int leg, double start, double sweep) {
  if (sd.dir < 0) start = SK_PI - start - sweep;
  Skp_Wedge(f, sd, x, y, leg, start, sweep);
}

// Cuts toward zero before the conversion, so 117.5 becomes 117. A value that is not finite gives 0
// and never reaches Sk_R.
int Trunc_Px(double v) { return std::isfinite(v) ? Sk_R(std::trunc(v)) : 0; }

// The result refers into the side's own data, so it must not outlive sd.s.
const ProfileRecord& Joint_Section(const SketchSide& sd) {
  const SideMemberBlock& b = sd.s->member;
  return b.connection_section.status != PROFILE_NONE && b.connection_section.h > 0 ? b.connection_section
                                                                                  : b.beam_profile;
}

// h_po and h_pu are signed overhangs, measured along the plate from its far and joint-line ends to
// the column flanges' outer faces. Negative means that the plate stops short of that face.
struct Plate {
  int x[4], y[4];  // P0 upper and P1 lower face at the joint-line end, P2 lower and P3 upper at the far end
  double h_po, h_pu;
};

Plate Horizontal_Outline(const SketchFrame& f, const SketchSide& sd) {
  const bool tj_haunch = f.tj == 2 && sd.haunch;
  Plate p{};
  p.h_po = sd.u_o + (tj_haunch ? sd.L_v : 0), p.h_pu = sd.u_u + (tj_haunch ? sd.L_v : 0);
  const double h_b = tj_haunch ? sd.h_b : sd.h_j, c = sd.cos_b, s = sd.sin_b;
  const int d = sd.dir;
  // P1 is the anchor and must be set first, as the other corners are offsets from it. With SC = 1,
  // a level right-hand beam, u_u = 20, h_j = 300, t_p = 15 and l_p = 340, P1 lies at x_j + 20, y_r
  // + 315 and P2 at x_j - 320.
  p.x[1] = sd.x_j + d * Px(f, p.h_pu * c);
  p.y[1] = sd.y_r + Px(f, h_b) + Px(f, sd.t_p / c) - Px(f, p.h_pu * s);
  p.x[0] = p.x[1] - d * Px(f, sd.t_p * s), p.y[0] = p.y[1] - Px(f, sd.t_p * c);
  const int lx = d * Px(f, sd.l_p * c), ly = Px(f, sd.l_p * s);
  p.x[2] = p.x[1] - lx, p.y[2] = p.y[1] + ly;
  p.x[3] = p.x[0] - lx, p.y[3] = p.y[0] + ly;
  return p;
}

void Labels(const SketchFrame& f, const SketchSide& sd) {
  // The 4 and the 6 are plain pixels, added after scaling, so the gaps stay the same at any scale.
  const int y = f.y2 - 4, blue = g_screen_style.blue, far = Px(f, f.h_c) + 6;
  if (sd.dir > 0) {
    Skp_Label(f, sd, sd.x_j - far, y, "oben", 1, blue, 1);
    Skp_Label(f, sd, sd.x_j + 6, y, "unten", 0, blue, 1);
  } else {
    Skp_Label(f, sd, sd.x_j - 6, y, "unten", 1, blue, 1);
    Skp_Label(f, sd, sd.x_j + far, y, "oben", 0, blue, 1);
  }
}

// The welds of the far-face flange: outside (by the room the overhang
// leaves) and inside, t_in thick at its face.
void Far_Flange_Welds(const SketchFrame& f, const SketchSide& sd, const Plate& p, int Fx, int Fy, double t_in) {
  const double a = sd.a_o, ab = sd.alpha_b, h = p.h_po;
  if (!(a <= f.t_fo - 0.001)) return;
  const double L = a / std::cos((kHalfPi - ab) / 2);
  // The overhang picks the weld. For a level beam and a = 5 the leg is 7.07: h = 20 holds the full
  // fillet, h = 3 turns to the wedge on the flange's side, and h = -5 puts it at the plate's end.
  if (L <= h + 0.001) W(f, sd, Fx, Fy, Px(f, L), SK_PI + ab, kHalfPi - ab);
  else if (h > -0.001) W(f, sd, Fx, Fy, Px(f, a), 3 * kHalfPi, kHalfPi + ab);
  else W(f, sd, p.x[2], p.y[2], Px(f, a), kHalfPi + ab, kHalfPi);
  // The inside weld needs the plate to reach past the flange's inner face: with t_in = 12 and a
  // level beam, h must be above -12.
  if (-t_in / sd.cos_b < h)
    W(f, sd, Fx + sd.dir * Px(f, t_in), Fy - Px(f, t_in * sd.tan_b), Px(f, a / std::cos((kHalfPi + ab) / 2)),
      3 * kHalfPi, kHalfPi + ab);
}

// The joint-line flange; the beam's bottom flange lies on the plate on both
// sides, so the inside weld is tested against h_p,u on both.
void Joint_Flange_Welds(const SketchFrame& f, const SketchSide& sd, const Plate& p, int Nx, int Ny, double t_in) {
  const double a = sd.a_u, ab = sd.alpha_b, h = p.h_pu;
  if (!(a <= f.t_fu - 0.001)) return;
  // Here the slope opens the outside angle and narrows the inside one, the reverse of the far
  // flange: a = 5 at 10 degrees gives legs of 7.78 outside and 6.53 inside.
  const double L = a / std::cos((kHalfPi + ab) / 2);
  if (L <= h + 0.001) W(f, sd, Nx, Ny, Px(f, L), 3 * kHalfPi, kHalfPi + ab);
  else if (h > -0.001) W(f, sd, Nx, Ny, Px(f, a), SK_PI + ab, kHalfPi - ab);
  else W(f, sd, p.x[1], p.y[1], Px(f, a), ab, kHalfPi);
  if (-Joint_Section(sd).t_fu / sd.cos_b < h)
    W(f, sd, Nx - sd.dir * Px(f, t_in), Ny + Px(f, t_in * sd.tan_b), Px(f, a / std::cos((kHalfPi - ab) / 2)),
      SK_PI + ab, kHalfPi - ab);
}

// A T-joint whose column widens by a haunch at both faces.
void T_Haunch_Welds(const SketchFrame& f, const SketchSide& sd, const Plate& p) {
  const double t = sd.s->member.haunch_flange_t, av = sd.alpha_v;
  // Width of the sloping haunch flange where it meets the level plate: t = 10 at 30 degrees covers
  // 20. The two wedges of a side stand this far apart, one at each face of the flange.
  const int y = p.y[2], d = sd.dir, step = Px(f, t / std::sin(av));
  if (sd.a_o <= t - 0.001) {
    const int leg = Px(f, sd.a_o / std::cos(av / 2)), x = sd.x_j - d * (Px(f, f.h_c) + Px(f, sd.L_v));
    W(f, sd, x, y, leg, 0, -av);
    W(f, sd, x + d * step, y, leg, 0, -av);
  }
  if (sd.a_u <= t - 0.001) {
    const int leg = Px(f, sd.a_u / std::cos(av / 2)), x = sd.x_j + d * Px(f, sd.L_v);
    W(f, sd, x, y, leg, SK_PI, av);
    W(f, sd, x - d * step, y, leg, SK_PI, av);
  }
}

// The joint-line flange of a frame corner whose beam has a haunch there.
void Corner_Haunch_Weld(const SketchFrame& f, const SketchSide& sd, const Plate& p) {
  const double t = sd.s->member.haunch_flange_t, av = sd.alpha_v, ab = sd.alpha_b;
  if (!(sd.a_u <= t - 0.001)) return;
  const int d = sd.dir, leg = Px(f, sd.a_u);
  const int Ax = p.x[1] - d * Px(f, sd.u_u * sd.cos_b), Ay = p.y[1] + Px(f, sd.u_u * sd.sin_b);
  // The plate slopes too, so the flange's footprint on it depends on the difference of the angles:
  // t = 10, 40 and 10 degrees give 20, measured along the plate. The angles must differ.
  const double c = t / std::sin(av - ab);
  W(f, sd, Ax, Ay, leg, SK_PI + av, ab - av);
  W(f, sd, Ax - d * Px(f, c * sd.cos_b), Ay + Px(f, c * sd.sin_b), leg, SK_PI + av, ab - av);
}

}  // namespace

// The plate is filled before the labels and wedges so that these lie on top of it. A T-joint
// haunch replaces all four flange welds, a corner haunch only those at the joint line.
void Sketch_Draw_Horizontal_Plate(const SketchFrame& f, const SketchSide& sd) {
  if (!(f.fc == 2 || f.tj == 2) || sd.kind != SIDE_END_PLATE) return;
  const Plate p = Horizontal_Outline(f, sd);
  Skp_Quad(f, sd, p.x, p.y, f.lilac);
  Labels(f, sd);
  if (f.tj == 2 && sd.haunch) return T_Haunch_Welds(f, sd, p);
  const int d = sd.dir;
  // F and N are the outer flange faces on the plate's lower face, found by going inward from P2
  // and P1 by the overhangs.
  const int Fx = p.x[2] + d * Px(f, p.h_po * sd.cos_b), Fy = p.y[2] - Px(f, p.h_po * sd.sin_b);
  const int Nx = p.x[1] - d * Px(f, p.h_pu * sd.cos_b), Ny = p.y[1] + Px(f, p.h_pu * sd.sin_b);
  const bool left = d < 0;
  Far_Flange_Welds(f, sd, p, Fx, Fy, left ? f.t_fu : f.t_fo);
  if (f.fc == 2 && sd.haunch) return Corner_Haunch_Weld(f, sd, p);
  Joint_Flange_Welds(f, sd, p, Nx, Ny, left ? f.t_fo : f.t_fu);
}

namespace {

struct Web {
  PlateRecord plate;
  double w, d;  // weld band, height of the centre above the beam's bottom face
};

// Returns false and leaves web untouched if the side has no web plate.
bool Read_Web(const SketchFrame& f, const SketchSide& sd, Web* web) {
  const SideMemberBlock& b = sd.s->member;
  int present = 0;
  PlateRecord plate{};
  Joint_Get_Web_Plate(f.m, sd.k, 0, &present, b.web_plate_weld, &plate, 1);
  if (present < 1) return false;
  web->plate = plate;
  const double a = b.web_plate_weld;
  // A throat outside this range gives a band of 0; the plate itself is still drawn. A throat of 4
  // gives 5.66.
  web->w = a >= 0.001 && a <= plate.thickness - 0.001 ? a * SK_SQRT2 : 0;
  double r_o = 0, r_u = 0;
  Profile_Fillet_Sizes(&Joint_Section(sd), &r_o, &r_u, nullptr, nullptr);
  web->d = r_u + b.beam_profile.t_fu + b.beam_profile.d_w / 2;
  return true;
}

void T_Joint_Web(const SketchFrame& f, const SketchSide& sd, const Web& web) {
  const double SC = f.SC, s = sd.sin_b, c = sd.cos_b, l = web.plate.length, b = web.plate.width;
  const int d = sd.dir;
  const double u = 0.5 * SC * (f.h_c + (f.t_fu - f.t_fo) / 2);
  int X = sd.x_j - d * Sk_R(u) - d * Px(f, web.d * s);
  int Y = Px(f, sd.h_j) + sd.y_r + Sk_R(u * sd.tan_b) - Px(f, web.d * c);
  // The three shifts together move the centre along the beam's slope, and for a level beam they
  // cancel out.
  if (sd.kind == SIDE_END_PLATE) Y += Px(f, sd.t_p / c), X -= d * Px(f, sd.t_p * s), Y -= Px(f, sd.t_p * c);
  const double C = SC * c, S = SC * s;
  const int bs = d * Sk_R(0.5 * b * S), bc = Sk_R(0.5 * b * C), lc = d * Sk_R(0.5 * l * C), ls = Sk_R(0.5 * l * S);
  int xs[4] = {X - bs + lc, X + bs + lc, X + bs - lc, X - bs - lc};
  int ys[4] = {Y - bc - ls, Y + bc - ls, Y + bc + ls, Y - bc + ls};
  if (web.w > 0.1) {
    const int wc = d * Sk_R(web.w * C), ws = d * Sk_R(web.w * S), vc = Sk_R(web.w * C), vs = Sk_R(web.w * S);
    // Each corner moves out by the band along both plate directions, so the grey quad stays
    // parallel to the plate.
    const int gx[4] = {xs[0] + wc - ws, xs[1] + wc + ws, xs[2] - wc + ws, xs[3] - wc - ws};
    const int gy[4] = {ys[0] - vc - vs, ys[1] + vc - vs, ys[2] + vc + vs, ys[3] - vc + vs};
    Sk_Fill(f, 4, gx, gy, f.grey130);
  }
  Skp_Quad(f, sd, xs, ys, f.lilac);
}

struct Outline {
  int x[4], y[4];
};

// The panel plate of a frame corner between the column flanges.
void Corner_Web(const SketchFrame& f, const SketchSide& sd, Web web) {
  const ConnectionModel& m = *f.m;
  const SideMemberBlock& b = sd.s->member;
  const double SC = f.SC, s = sd.sin_b, c = sd.cos_b, t = sd.tan_b;
  const int d = sd.dir, kind = sd.kind;
  const bool stiff = b.stiffener_count != 0, arr2 = (kind == SIDE_WELDED || kind == SIDE_END_PLATE) &&
                                                    sd.s->geometry_mode == 2;
  int present = 0;
  PlateRecord ts_plate{};
  Joint_Get_Tension_Plate_For_Side(&m, sd.k, 0, &present, nullptr, nullptr, nullptr, &ts_plate);
  const double t_s = present ? ts_plate.thickness : 0;
  // The panel is bounded by the stiffeners if there are any, otherwise by the column flanges.
  double t1 = stiff ? t_s : f.t_fo, t2 = stiff ? t_s : f.t_fu;
  double t1p = sd.t_z > 0.1 ? sd.t_z : t1;
  const double L_w = b.stiffener_distance > 0.1 ? b.stiffener_distance : f.h_c - (f.t_fo + f.t_fu) / 2;
  double E = L_w, l = web.plate.length, w_b = web.plate.width;
  // With a haunch drawn, the spacing is taken along the slope and the plate's width as a vertical
  // height.
  if (sd.haunch_drawn) {
    E = L_w * c, l += b.beam_profile.d_w / 2 * t, w_b /= c;
    if (d > 0) t2 *= c;
    else t1p *= c;
  }
  // Half the clear width between the bounding parts: h_c = 300 with flanges of 20 gives E = 280
  // and half = 130, which puts u at 150, the column's middle.
  const double half = (E - (t1p + t2) / 2) / 2;
  const double u = d > 0 ? f.h_c - (t1p + f.t_fo) / 2 - half : f.h_c - (t2 + f.t_fu) / 2 - half;
  int X = sd.x_j - d * Px(f, u);
  int Y = Px(f, u * t) + sd.y_r + Px(f, sd.h_j) - Px(f, web.d / c);
  // Until here web.d was measured straight up; this slide along the slope makes it square to the
  // beam. With sine 0.6, cosine 0.8 and d = 100, 125 up plus a slide of 75 ends 60 across and 80
  // up.
  if (arr2) {
    const double q = SC * web.d * t;
    X -= d * Sk_R(q * c), Y += Sk_R(q * s);
  }
  const double w = web.w;
  Outline o{};
  // The outline includes the weld band at first; the plate's own edge is found later by moving the
  // corners in.
  o.x[0] = X + d * (Sk_R(0.5 * SC * l) + Px(f, w));
  o.y[0] = Y - Sk_R(0.5 * SC * l * t) - Px(f, w * t) - Sk_R(0.5 * SC * w_b) - Px(f, w / c);
  o.x[1] = o.x[0] - d * (Px(f, w) + Px(f, l) + Px(f, w));
  if (!stiff) {
    const int x_L = sd.x_j - d * (Px(f, f.h_c) + Px(f, sd.u_o) - Px(f, sd.t_z));
    // Multiplying by d lets one test serve both sides. A plate reaching past x_L moves toward the
    // joint as a whole, keeping its length and following the slope.
    if (d * (o.x[1] - x_L) < 0) {
      const int delta = std::abs(x_L - o.x[1]);
      o.x[1] = x_L;
      o.x[0] = o.x[0] + d * delta;
      o.y[0] = Trunc_Px(o.y[0] - delta * t);
    }
  }
  // Must come after the shift above, since it takes the slope's drop from the final x values.
  o.y[1] = o.y[0] + d * Sk_R((o.x[0] - o.x[1]) * t);
  o.x[2] = o.x[1], o.x[3] = o.x[0];
  const int H = Px(f, w / c) + Px(f, w_b) + Px(f, w / c);
  o.y[2] = o.y[1] + H, o.y[3] = o.y[0] + H;
  // Turns an upright end square to the beam: its upper corner slides down the slope and its lower
  // one up, each by half the height times the sine.
  const double sq = SC * (0.5 * w_b + w) * s;
  const int sqc = d * Sk_R(sq * c), sqs = Sk_R(sq * s);
  const bool hd = sd.haunch_drawn;
  if (kind == SIDE_WELDED && arr2) {
    const int dx = d * Px(f, w / c), dy = Sk_R(SC * w / c * t);
    o.x[1] += dx, o.x[2] += dx, o.y[1] -= dy, o.y[2] -= dy;
  } else if ((hd && !(kind == SIDE_END_PLATE && !arr2)) || (!hd && kind == SIDE_END_PLATE && arr2)) {
    o.x[1] -= sqc, o.y[1] += sqs, o.x[2] += sqc, o.y[2] -= sqs;
  }
  if (hd || arr2) o.x[0] -= sqc, o.y[0] += sqs, o.x[3] += sqc, o.y[3] -= sqs;
  if (hd && kind == SIDE_END_PLATE && !arr2) {
    // Pulls the squared joint end back along the slope. Without a tension plate its lower corner
    // returns to the upright line it started from.
    const double s2 = SC * ((stiff ? t_s : 0) + 0.5 * w_b + w) * s;
    const int ex = d * Sk_R(s2 * c), ey = Sk_R(s2 * s);
    o.x[0] -= ex, o.x[3] -= ex, o.y[0] += ey, o.y[3] += ey;
  }
  if (w > 0.1) {
    Sk_Fill_Outlined(f, 4, o.x, o.y, f.grey130);
    const int ww = Px(f, w), wt = Px(f, w * t), wc = Px(f, w / c);
    const int g1 = Sk_R(SC * w * c), g2 = Sk_R(SC * w * s);
    const bool upright = !hd && !arr2;
    // Has to match the cases above that left the far end upright; otherwise the band would come
    // out uneven there.
    const bool far_upright = upright || (kind == SIDE_WELDED && arr2) || (kind == SIDE_END_PLATE && hd && !arr2);
    if (upright) {
      // An upright end moves in by w sideways, and its corners also follow the slope: w = 6 with
      // cosine 0.8 lowers the upper joint corner by 12 and raises the lower one by 3.
      o.x[0] -= d * ww, o.x[3] -= d * ww;
      o.y[0] += wt + wc, o.y[3] += wt - wc;
    } else {
      o.x[0] -= d * (g1 - g2), o.y[0] += g1 + g2, o.x[3] -= d * (g1 + g2), o.y[3] += g2 - g1;
    }
    if (far_upright) {
      o.x[1] += d * ww, o.x[2] += d * ww;
      o.y[1] += wc - wt, o.y[2] -= wt + wc;
    } else {
      o.x[1] += d * (g1 + g2), o.y[1] += g1 - g2, o.x[2] += d * (g1 - g2), o.y[2] -= g1 + g2;
    }
  }
  Skp_Quad(f, sd, o.x, o.y, f.lilac);
}

}  // namespace

// With tj at 2 the T-joint drawing is used, whatever fc holds.
void Sketch_Draw_Panel_Web_Plate(const SketchFrame& f, const SketchSide& sd) {
  if (!(f.fc == 2 || f.tj == 2)) return;
  Web web{};
  if (!Read_Web(f, sd, &web)) return;
  if (f.tj == 2) return T_Joint_Web(f, sd, web);
  Corner_Web(f, sd, web);
}
