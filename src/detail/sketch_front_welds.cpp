// The fillet welds of the front view: strips along and under the flanges and
// beside the web, as wide as the leg is seen, as long as the weld.

#include <algorithm>
#include <cmath>

#include "detail/pixkit.h"
#include "detail/sketch_front_internal.h"
#include "joint/jointgeo.h"

namespace {

// Turns weld throats, given lengths and the surrounding geometry into rectangles placed about x_m,
// and into two triangles where the haunch web's welds are seen end-on. Front_Welds asks
// Welds_Drawn first, then either leaves everything to Horizontal or runs the flange functions and
// one web function in turn. Sizes stay unscaled until f.SC and Sk_R make pixels of them, with y
// growing downward from y_r. The flange and web functions skip a throat too large for the part it
// sits on.
constexpr double kSteepHaunch = 0.3141592653589793;  // 18 degrees

// The corners may come in either horizontal order: Beside_Web passes the outer edge first on both
// sides, so on the right x0 is larger than x1.
void Strip(const SketchFrame& f, int x0, int y0, int x1, int y1) {
  Pix_Draw_Rect(x0, y0, x1, y1, f.lilac, 1, f.grey130);
}

// Root sizes of the member: radii of a rolled, throats times root 2 of a welded profile.
double Root_Top(const ProfileRecord& p) { return p.rolled ? p.r_o : SK_SQRT2 * p.a_o; }
double Root_Bottom(const ProfileRecord& p) { return p.rolled ? p.r_u : SK_SQRT2 * p.a_u; }
// The haunch has its own rolled flag, apart from the member's. For a welded haunch a_v = 5 gives a
// root of 7.07.
double Haunch_Root(const FrontView& v) {
  return v.s->member.haunch_rolled ? v.r_v : SK_SQRT2 * v.a_v;
}

// The strip beside the web between the weld's end and the web face with its root, left and right.
void Beside_Web(const SketchFrame& f, const FrontView& v, int w, int face, int y0, int y1) {
  // A side appears only if half the weld reaches past the root: w = 100 with face = 8 gives strips
  // from 50 to 8 pixels off the centre, w = 16 gives none.
  if (v.x_m - w / 2 < v.x_m - face) Strip(f, v.x_m - w / 2, y0, v.x_m - face, y1);
  if (v.x_m + w / 2 > v.x_m + face) Strip(f, v.x_m + w / 2, y0, v.x_m + face, y1);
}

// A given length below 0.001 counts as not entered, and the fallback takes its place.
int Length(const SketchFrame& f, double given, double fallback) {
  return Sk_R(f.SC * (given >= 0.001 ? given : fallback));
}

struct Defaults {
  double top, bottom;
};

// Without a given length a flange weld runs over the narrower of the two parts it joins: b_o = 180
// on a plate with b_p = 200 gives 180.
Defaults Default_Lengths(const FrontView& v) {
  double other = v.b_cu;
  if (v.kind == SIDE_END_PLATE) other = v.b_p;
  else if (v.zw) other = v.b_zw;
  const double b_o = v.both ? v.b_fv : v.b_o;
  return {std::min(b_o, other), std::min(other, v.b_u)};
}

// Against an end plate or with zw set, the strip must fit in pixels into the overhang h_po;
// otherwise e1 is the room, and an e1 up to 0.1 sets no limit.
bool Over_Flange_Drawn(const SketchFrame& f, const FrontView& v, int h1) {
  if (v.both && v.alpha_v > kSteepHaunch) return false;
  if (v.kind == SIDE_END_PLATE || v.zw) return Sk_R(f.SC * v.h_po) >= h1;
  if (f.fc == 1 || f.tj == 1) return false;
  if (v.e1 <= 0.1 || f.fc == 3) return true;
  return h1 <= Sk_R(f.SC * v.e1);
}

void Top_Flange(const SketchFrame& f, const FrontView& v, const Defaults& d) {
  const double SC = f.SC, a = v.a[WELD_TOP_FLANGE];
  const ProfileRecord& m = *v.member;
  const double limit = v.both ? v.t_fv : m.t_fo;
  if (!(a > 0.1 && a <= limit - 0.001)) return;
  const int w = Length(f, v.lw[WELD_TOP_FLANGE], d.top);
  const double phi = v.both ? -v.alpha_v : v.alpha_b;
  const double t = v.both ? v.t_fv / v.cos_v : v.t_o, root = v.both ? Haunch_Root(v) : Root_Top(m);
  // beta is the angle above the flange and gamma the one below; they add up to 180 degrees. The
  // seen leg is a / cos(angle / 2), so a level beam with a = 5 shows 7.07 on both faces.
  const double beta = f.fc == 3 ? SK_PI - v.alpha_b - v.alpha_c : SK_PI / 2 - phi;
  const int h1 = Sk_R(a * SC / std::cos(beta / 2));
  if (Over_Flange_Drawn(f, v, h1)) Strip(f, v.x_m - w / 2, v.y_r - h1, v.x_m + w / 2, v.y_r);
  const double gamma = f.fc == 3 ? v.alpha_c + v.alpha_b : phi + SK_PI / 2;
  const int h2 = Sk_R(a * SC / std::cos(gamma / 2));
  const int y = v.y_r + Sk_R(SC * t) + h2;
  // A plate that ends at or above the flange's underside leaves nothing there to weld to, so the
  // strip below is dropped.
  if (v.kind == SIDE_END_PLATE && !(v.h_po > -t)) return;
  Beside_Web(f, v, w, Sk_R(v.t_w * SC / 2) + Sk_R(SC * root), y - h2, y);
}

void Bottom_Flange(const SketchFrame& f, const FrontView& v, const Defaults& d) {
  const double SC = f.SC, a = v.a[WELD_BOTTOM_FLANGE];
  const ProfileRecord& m = *v.member;
  const bool haunch = v.sd->haunch;
  const double limit = haunch ? v.t_fv : m.t_fu;
  if (!(a > 0.1 && a <= limit - 0.001)) return;
  const int w = Length(f, v.lw[WELD_BOTTOM_FLANGE], d.bottom);
  // delta is the angle under the flange. The strip above the flange uses its supplement, so the
  // two heights differ as soon as the beam slopes.
  double delta = (haunch ? v.alpha_v : v.alpha_b) + SK_PI / 2;
  if (f.fc == 3) delta = v.alpha_c + v.alpha_b;
  const int h1 = Sk_R(a * SC / std::cos(delta / 2));
  const int y_h = v.y_r + Sk_R(SC * v.h);
  if (!haunch && (v.kind != SIDE_END_PLATE || h1 <= Sk_R(SC * v.h_pu))) Strip(f, v.x_m - w / 2, y_h, v.x_m + w / 2, y_h + h1);
  const int h2 = Sk_R(a * SC / std::cos((SK_PI - delta) / 2));
  const int y = y_h - Sk_R(SC * v.t_u);
  if (v.kind == SIDE_END_PLATE && !(v.h_pu > -v.t_u)) return;
  const double t_w = haunch ? v.t_wv : v.t_w, root = haunch ? Haunch_Root(v) : Root_Bottom(m);
  Beside_Web(f, v, w, Sk_R(t_w * SC / 2) + Sk_R(SC * root), y - h2, y);
}

// yc is the middle of the weld, so a given length grows or shrinks evenly up and down. Each strip
// is one leg wide, a times root 2.
void Web_Pair(const SketchFrame& f, const FrontView& v, double t, int L, int yc) {
  const int w2 = Sk_R(f.SC * SK_SQRT2 * v.a[WELD_WEB]), face = Sk_R(t * f.SC / 2);
  Strip(f, v.x_m - face - w2, yc - L / 2, v.x_m - face, yc + L / 2);
  Strip(f, v.x_m + face, yc - L / 2, v.x_m + face + w2, yc + L / 2);
}

int Web_Length(const SketchFrame& f, const FrontView& v, int fallback) {
  return v.lw[WELD_WEB] >= 0.001 ? Sk_R(f.SC * v.lw[WELD_WEB]) : fallback;
}

// A haunched rolled beam: the beam's web and the haunch webs, each its own weld.
void Haunched_Webs(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC, a = v.a[WELD_WEB];
  const ProfileRecord& m = *v.member;
  const double H = Member_Vertical_Height(&v.s->member);
  const bool plate = v.kind == SIDE_END_PLATE;
  if (a <= m.t_w - 0.001) {
    double D = H, T = m.t_fu / v.cos_b, r_u = Root_Bottom(m);
    // A plate ending inside the beam's height cuts the weld there, with no flange or root left to
    // subtract. The commas keep all three assignments under the if.
    if (plate && H > v.l_p - v.h_po + 0.1) D = v.l_p - v.h_po, T = 0, r_u = 0;
    const double r_1 = Root_Top(m);
    // Clear web between the roots: D = 300, flanges of 10 and roots of 15 leave 250. Each term is
    // turned into pixels by itself, so merging them can shift the result by a pixel.
    const int L = Sk_R(SC * D) - Sk_R(SC * v.t_o) - Sk_R(SC * T) - Sk_R(SC * r_1) - Sk_R(SC * r_u);
    int yc = v.y_r + Sk_R(SC * v.t_o) + Sk_R(SC / 2 * D) - Sk_R(SC / 2 * v.t_o) - Sk_R(SC / 2 * T) +
             Sk_R(SC / 2 * r_1) - Sk_R(SC / 2 * r_u);
    if (v.both) yc += Sk_R(SC * v.h_v);
    Web_Pair(f, v, v.t_w, Web_Length(f, v, L), yc);
  }
  if (!(a <= v.t_wv - 0.001)) return;
  double T_v = v.t_fv / v.cos_v, r_v = Haunch_Root(v);
  if (v.both && v.h_v > 0.1) {
    const double d = v.h_v - T_v - r_v;
    Web_Pair(f, v, v.t_wv, Web_Length(f, v, Sk_R(SC * d)), v.y_r + Sk_R(SC * T_v) + Sk_R(d * SC / 2));
  }
  double D_v = v.h_v;
  // The beam's height and the overhang are used up first: l_p = 500, h_po = 20 and H = 300 leave
  // 180 for the haunch web. A plate ending above the haunch gives a negative D_v, and the next
  // line returns.
  if (plate && !v.both && v.h_v > v.l_p + 0.1 - (H + v.h_po)) D_v = v.l_p - v.h_po - H, T_v = r_v = 0;
  if (!(D_v > 0.1)) return;
  const double d = D_v - T_v - r_v;
  const int yc = v.y_r + Sk_R(SC * v.h) - Sk_R(SC * v.h_v) + Sk_R(d * SC / 2);
  Web_Pair(f, v, v.t_wv, Web_Length(f, v, Sk_R(d * SC)), yc);
}

void Plain_Web(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC, a = v.a[WELD_WEB];
  const ProfileRecord& m = *v.member;
  // With haunches on both flanges one pair of strips stands for both webs, so the throat has to
  // suit the beam's web and the haunch's web alike.
  if (!(a <= m.t_w - 0.001) || (v.both && !(a <= v.t_wv - 0.001))) return;
  double D = v.h, T = v.t_u, t = v.t_o, r_u = Root_Bottom(m), r_1 = Root_Top(m);
  if (v.both) D = v.h + v.h_v, t = v.t_fv / v.cos_v, r_1 = SK_SQRT2 * v.a_v;
  if (v.kind == SIDE_END_PLATE && !v.both && v.l_p - v.h_po + 0.1 < v.h) D = v.l_p - v.h_po, T = r_u = 0;
  const int L = Sk_R((D - (T + t + r_1 + r_u)) * SC);
  // Unequal roots move the centre: D = 400, t = T = 12, r_1 = 10 and r_u = 20 give L = 346 and a
  // centre at 195, so the weld spans 22 to 368.
  const int yc = v.y_r + Sk_R(t * SC) + Sk_R((r_1 + D - T - t - r_u) * SC / 2);
  Web_Pair(f, v, v.t_w, Web_Length(f, v, L), yc);
}

void Horizontal(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ProfileRecord& m = *v.member;
  const int y_h = v.y_r + Sk_R(SC * v.h);
  if (f.fc == 2 && v.kind == SIDE_WELDED && v.a_zf > 0.1) {
    const int h = Sk_R(v.a_zf * SC / std::cos((v.alpha_b + SK_PI / 2) / 2));
    // The flange at the column's far face lies lower by the beam's slope across h_c, less the part
    // across t_z.
    const int y = v.y_r + Sk_R(SC * v.h_c * v.tan_b) - Sk_R(SC * v.t_z * v.tan_b) + Sk_R(v.t_o * SC);
    const int outer = Sk_R(std::min(v.b_z, v.b_u) * SC / 2), inner = Sk_R((m.t_w / 2 + Root_Bottom(m)) * SC);
    Strip(f, v.x_m - outer, y, v.x_m - inner, y + h);
    Strip(f, v.x_m + outer, y, v.x_m + inner, y + h);
  }
  const double a3 = v.a[WELD_BOTTOM_FLANGE], a2 = v.a[WELD_WEB];
  if (!v.sd->haunch && a3 > 0.1 && a3 <= m.t_fu) {
    const double fallback = v.kind == SIDE_END_PLATE ? std::min(v.b_p, v.b_cu) : std::min(v.b_cu, v.b_u);
    const int w = Length(f, v.lw[WELD_BOTTOM_FLANGE], fallback);
    int y = y_h;
    if (v.kind == SIDE_END_PLATE) {
      // A sloping plate takes up more height than its thickness, so t_p is divided by the cosine
      // before the strip moves below it.
      const bool turned = v.s->member.beam_inclined || v.haunch_drawn;
      y += Sk_R(SC * v.t_p / (turned ? std::cos(v.s->member.system_angle * SK_DEGREE) : 1.0));
    }
    Strip(f, v.x_m - w / 2, y, v.x_m + w / 2, y + Sk_R(a3 * SC / std::cos((v.alpha_b + SK_PI / 2) / 2)));
  }
  if (!v.haunch_drawn) return;
  if (a3 > 0.1 && a3 <= v.t_fv - 0.001) {
    const int outer = Sk_R((v.lw[WELD_BOTTOM_FLANGE] >= 0.001 ? v.lw[WELD_BOTTOM_FLANGE] : v.b_fv) * SC / 2);
    const int inner = Sk_R((v.t_wv / 2 + Haunch_Root(v)) * SC);
    int y = y_h + Sk_R(SC * v.h_v) - Sk_R(SC * v.t_fv / v.cos_v);
    if (v.kind == SIDE_END_PLATE) y += Sk_R(SC * v.t_p / v.cos_b);
    // The strip rises from the upper face of the haunch flange, where the angle to the web is 90
    // degrees less alpha_v.
    const int up = Sk_R(a3 * SC / std::cos((SK_PI / 2 - v.alpha_v) / 2));
    Strip(f, v.x_m - outer, y - up, v.x_m - inner, y);
    Strip(f, v.x_m + outer, y - up, v.x_m + inner, y);
  }
  if (a2 > 0.1 && a2 <= v.t_wv - 0.001) {
    const int leg = Sk_R(SC * SK_SQRT2 * a2), face = Sk_R(v.t_wv * SC / 2);
    Pix_Draw_Weld_Triangle(v.x_m - face, y_h, leg, PIX_QUADRANT_LEFT_BELOW, f.grey130, 1, f.black);
    Pix_Draw_Weld_Triangle(v.x_m + face, y_h, leg, PIX_QUADRANT_RIGHT_BELOW, f.grey130, 1, 0);
  }
}

// End plates and zw always pass. Other sides need a welded connection to a column, and a haunch
// under a member that is not rolled passes only with fc at 2.
bool Welds_Drawn(const SketchFrame& f, const FrontView& v) {
  if (v.kind == SIDE_END_PLATE || v.zw) return true;
  if (v.kind != SIDE_WELDED || !f.column) return false;
  return !(v.sd->haunch && !v.member->rolled && f.fc != 2);
}

}  // namespace

// The 0.1 test on the web throat has to stay ahead of Haunched_Webs and Plain_Web, which check
// only the upper limit. Horizontal makes its own tests.
void Front_Welds(const SketchFrame& f, const FrontView& v) {
  if (!Welds_Drawn(f, v)) return;
  if (Sketch_Front_Horizontal(f)) return Horizontal(f, v);
  const Defaults d = Default_Lengths(v);
  Top_Flange(f, v, d);
  Bottom_Flange(f, v, d);
  if (!(v.a[WELD_WEB] > 0.1)) return;
  if (v.haunch_drawn && v.member->rolled) Haunched_Webs(f, v);
  else Plain_Web(f, v);
}
