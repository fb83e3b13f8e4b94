// The weld drawing: weld triangles, the weld section of a joint and the
// welded plates.

#include "drawings/welddraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numeric.h"
#include "drawings/drawrec.h"
#include "oli/uoliplot.h"

namespace {

constexpr int kPenBlack = 0;
constexpr int kWeldPen = 10;
constexpr int kPlate1Pen = 6;
constexpr int kPlate2Pen = 5;
constexpr int kFillerPen = 14;
constexpr int kPlatePattern = 59;
constexpr int kKindFillet = 0;
constexpr int kKindButt = 2;

struct Pt {
  double x, y;
};
Pt Mid(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A corner of plate 2's end with the face direction u (along x, away from
// plate 2), the direction w along plate 2 away from plate 1 and the angle
// between them (degrees).
struct WeldCorner {
  Pt k;
  double ux;
  Pt w;
  double phi;
};

struct JointGeometry {
  double e1;  // plate 2's width along plate 1's face
  WeldCorner left, right;
};

JointGeometry Joint(double x0, double y0, double theta, double t2, double D, int side) {
  const double th = theta * NUM_DEG_TO_RAD, cot = std::cos(th) / std::sin(th);
  JointGeometry j;
  j.e1 = t2 / std::sin(th);
  const Pt kl{x0 - j.e1 / 2 - D * cot, y0 - D}, kr{kl.x + j.e1, kl.y};
  if (side == 2) {
    const Pt w{std::cos(th), -std::sin(th)};
    j.left = {{2 * x0 - kr.x, kr.y}, -1, w, 180 - theta};
    j.right = {{2 * x0 - kl.x, kl.y}, 1, w, theta};
  } else {
    const Pt w{-std::cos(th), -std::sin(th)};
    j.left = {kl, -1, w, theta};
    j.right = {kr, 1, w, 180 - theta};
  }
  return j;
}

// Root R, face point P and apex A to the triangle primitive.
void Triangle_Points(int kind, Pt r, Pt p, Pt a, bool left, int no_leg_dimension, double s, int with_dimension,
                     int outline_only) {
  const double w = std::fabs(p.x - r.x), h = r.y - a.y;
  const double f = w - (left ? r.x - a.x : a.x - r.x);
  Elemdraw_Weld_Triangle(left, kind, no_leg_dimension, s, r.x, r.y, w, h, f, 0, 0, 0, with_dimension, outline_only);
}

// The triangle at a corner; returns the root and the midpoint of face point
// and apex for the penetration dimensions.
void Corner_Triangle(const WeldGeometry& g, const WeldCorner& c, double K, double p, double e1, int side, double s,
                     int with_dimension, int outline_only, Pt* root, Pt* mid) {
  const bool left = c.ux < 0;
  if (g.kind == WELD_FILLET) {
    const double L = K / std::cos(c.phi * NUM_DEG_TO_RAD / 2);
    const Pt r{c.k.x - p * c.ux, c.k.y}, t{c.k.x + (L - p) * c.ux, c.k.y};
    const Pt a{c.k.x + (L - p) * c.w.x, c.k.y + (L - p) * c.w.y};
    *root = r, *mid = Mid(t, a);
    Triangle_Points(kKindFillet, r, t, a, left, 0, s, with_dimension, outline_only);
  } else if (g.kind == WELD_BUTT) {
    const double face = e1 > 15 ? 0.2 * e1 : 3.0;
    const double S = g.full_penetration ? K : side == 0 ? std::min(g.throat, (e1 - face) / 2) : std::min(g.throat, e1);
    const Pt r{c.k.x - S * c.ux, c.k.y}, pt{r.x + K * c.ux, r.y};
    const double depth = K / std::sin(c.phi * NUM_DEG_TO_RAD);
    const Pt a{c.k.x + depth * c.w.x, c.k.y + depth * c.w.y};
    *root = r, *mid = Mid(pt, a);
    Triangle_Points(kKindButt, r, pt, a, left, g.full_penetration, s, with_dimension, outline_only);
  } else {
    *root = c.k, *mid = c.k;
  }
}

// The weld between the filler's end face and plate 1.
void Filler_Weld(const WeldGeometry& g, const WeldCorner& c, double y0, double K, double s, int with_dimension,
                 int outline_only) {
  const bool left = c.ux < 0;
  const double leg = K * std::sqrt(2.0);
  const Pt r{c.k.x + 2 * K * c.ux, y0}, p{r.x + leg * c.ux, y0}, a{r.x, y0 - leg};
  Triangle_Points(g.kind == WELD_BUTT ? kKindButt : kKindFillet, r, p, a, left, 0, s, with_dimension, outline_only);
}

void Square_Butt(double s, double x0, double y0, const WeldGeometry& g, int side, double t2, int other) {
  const bool full = g.full_penetration != 0;
  const double K = full ? (side == 0 ? t2 / 2 : t2) : g.throat;
  const double S = side == 0 ? std::min(K, t2 / 2) : std::min(K, t2);
  if (!(K > 0.1)) return;
  auto first = [&](int outline) { Elemdraw_Weld_Triangle(1, kKindButt, full, s, x0, y0 + S, K, K, K - S, 0, 0, 1, 1, outline); };
  auto second = [&](int outline) {
    Elemdraw_Weld_Triangle(0, kKindButt, full, s, x0, y0 + t2 - S, K, K, K - S, 0, 0, 1, 1, outline);
  };
  if (side == 0 || side == 1) first(0);
  if (side == 0 || side == 2) second(0);
  if (other && side == 1) second(1);
  if (other && side == 2) first(1);
}

bool Weld_Finite(const WeldGeometry& g) { return Dr_Finite({g.throat, g.penetration, g.angle}); }

void Label(double x, double y, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  Dr_Text_Centered(x, y, text);
}

// Filled in pattern 59 with black lines on the given edges (i to i + 1).
void Plate(int pen, int n, const double* xs, const double* ys, const int* edges, int edge_count) {
  Dr_Group_Begin();
  Dr_Fill(pen, kPlatePattern, n, xs, ys);
  Dr_Pen(kPenBlack);
  for (int e = 0; e < edge_count; ++e) {
    const int i = edges[e], j = (i + 1) % n;
    Dr_Line(xs[i], ys[i], xs[j], ys[j]);
  }
  Dr_Group_End();
}

void Plates_In_Line(double x0, double y0, double t1, double t2, int label1, int label2, double d1, double d3) {
  const double m = std::max(t1, t2);
  // Long edges and the joint edge; the far ends stay open.
  const int edges[3] = {0, 1, 2};
  const double x1s[4] = {x0 - 1.5 * m, x0, x0, x0 - 1.5 * m}, y1s[4] = {y0, y0, y0 + t1, y0 + t1};
  Plate(kPlate1Pen, 4, x1s, y1s, edges, 3);
  Label(x0 - 0.75 * m, y0 + t1 / 2, label1);
  Dr_Dimension(d1, y0, d1, y0 + t1, 2);
  const double x2s[4] = {x0 + 1.5 * m, x0, x0, x0 + 1.5 * m}, y2s[4] = {y0, y0, y0 + t2, y0 + t2};
  Plate(kPlate1Pen, 4, x2s, y2s, edges, 3);
  Label(x0 + 0.75 * m, y0 + t2 / 2, label2);
  Dr_Dimension(d3, y0, d3, y0 + t2, 2);
}

// The sizes of the welded plates' picture.
struct PlatesLayout {
  double phi_l;  // degrees
  double e1, X, q, ext, cot_r;
};

PlatesLayout Plates_Layout(const WeldGeometry& g, int side, double D, double t1, double t2) {
  const double rad = NUM_DEG_TO_RAD;
  PlatesLayout L;
  L.phi_l = side == 2 ? 180 - g.angle : g.angle;
  const double phi_r = 180 - L.phi_l;
  L.e1 = t2 / std::sin(g.angle * rad);
  const bool full_butt = g.kind == WELD_BUTT && g.full_penetration;
  double size = g.kind == WELD_BUTT ? (full_butt ? t2 : g.throat) : g.throat / std::cos(L.phi_l * rad / 2);
  if (g.kind != WELD_BUTT && side == 0 && L.phi_l * rad + 0.001 < phi_r * rad)
    size = g.throat / std::cos(phi_r * rad / 2);
  const double base = full_butt ? t2 : g.throat;
  L.q = D > base * std::sin(L.phi_l * rad) / std::cos(L.phi_l * rad / 2) ? 2 * base : 0.0;
  L.X = std::max(1.2 * size, 1.5 * t1) + L.q;
  const double cot_l = std::cos(L.phi_l * rad) / std::sin(L.phi_l * rad);
  L.cot_r = std::cos(phi_r * rad) / std::sin(phi_r * rad);
  L.ext = L.X * std::max(std::fabs(cot_l), 1.0);
  return L;
}

}  // namespace

void Elemdraw_Weld_Triangle(int left, int kind, int no_leg_dimension, double s, double xr, double yr, double w,
                            double h, double f, double g, double k, int turned, int with_dimension,
                            int outline_only) {
  if (kind != kKindFillet && kind != kKindButt) return;
  if (!Dr_Finite({s, xr, yr, w, h, f, g, k})) return;
  const double sign = left ? -1.0 : 1.0;
  Pt r{xr, yr}, p{xr + sign * w, yr}, a{xr + sign * (w - f), yr - h};
  if (kind == kKindButt && turned) {
    auto turn = [&r](Pt q) { return Pt{r.x - (q.y - r.y), r.y + (q.x - r.x)}; };
    p = turn(p), a = turn(a);
  }
  const double xs[3] = {r.x, p.x, a.x}, ys[3] = {r.y, p.y, a.y};
  Dr_Group_Begin();
  if (!outline_only) Dr_Fill(kWeldPen, left ? 34 : 43, 3, xs, ys);
  Dr_Pen(kPenBlack);
  Dr_Outline(3, xs, ys);
  if (with_dimension && kind == kKindFillet) {
    const Pt foot = g >= 0.001 && k >= 0.001 ? Pt{p.x - sign * k, p.y - g} : Mid(p, a);
    if (left)
      Dr_Dimension(r.x, r.y, foot.x, foot.y, 2);
    else
      Dr_Dimension(foot.x, foot.y, r.x, r.y, 2);
  } else if (with_dimension && !no_leg_dimension) {
    if (!turned) {
      if (left)
        Dr_Dimension(r.x, r.y + s / 2, p.x, p.y + s / 2, 2);
      else
        Dr_Dimension(p.x, p.y + s / 2, r.x, r.y + s / 2, 2);
    } else if (left) {
      Dr_Dimension(xr - s / 2, p.y, xr - s / 2, yr, 2);
    } else {
      Dr_Dimension(xr - s / 2, yr, xr - s / 2, p.y, -2);
    }
  }
  Dr_Group_End();
}

void Elemdraw_Weld_Section(OliDoc* /*document*/, double s, double x0, double y0, const WeldGeometry* weld, int side,
                           double D, double t2, int other_side_outline) {
  if (!weld || !Weld_Finite(*weld) || !Dr_Finite({s, x0, y0, D, t2})) return;
  const WeldGeometry& g = *weld;
  Dr_Weight(2);
  if (g.angle < 0.001) {
    if (g.kind == WELD_BUTT) Square_Butt(s, x0, y0, g, side, t2, other_side_outline);
    return;
  }
  if (side < 0 || side > 2) {
    Dr_Weight(1);
    return;
  }
  const double e1 = t2 / std::sin(g.angle * NUM_DEG_TO_RAD);
  const double K = g.kind == WELD_BUTT && g.full_penetration ? (side == 0 ? e1 / 2 : e1) : g.throat;
  const double phi_l = side == 2 ? 180 - g.angle : g.angle;
  // A weld size of 0.1 mm or less is not given: no triangles.
  if (!(K > 0.1)) {
    Dr_Weight(1);
    return;
  }
  const bool filler = D - 0.001 > 2 * K * std::sin(phi_l * NUM_DEG_TO_RAD / 2);
  const JointGeometry j = Joint(x0, y0, g.angle, t2, filler ? D : 0.0, side);
  const bool fillet = g.kind == WELD_FILLET;
  const double p = fillet && D < 0.001 ? g.penetration : 0.0;
  Pt root, mid;
  if (side != 2 || other_side_outline) {
    const int outline = side == 2;
    Corner_Triangle(g, j.left, K, p, j.e1, side, s, 1, outline, &root, &mid);
    if (filler) {
      Filler_Weld(g, j.left, y0, K, s, 1, outline);
    } else if (fillet && p > 0.1) {
      Dr_Dimension(j.left.k.x, j.left.k.y, mid.x, mid.y, 2);
      Dr_Dimension(root.x, y0 + s / 2, j.left.k.x, y0 + s / 2, 2);
    }
  }
  if (side != 1 || other_side_outline) {
    const int outline = side == 1;
    // A T-joint's right weld repeats the left one's dimension.
    const int dimension = std::fabs(g.angle - 90) > 0.1;
    Corner_Triangle(g, j.right, K, p, j.e1, side, s, dimension, outline, &root, &mid);
    if (filler) {
      Filler_Weld(g, j.right, y0, K, s, 0, outline);
    } else if (fillet && p > 0.1 && dimension) {
      Dr_Dimension(mid.x, mid.y, j.right.k.x, j.right.k.y, -2);
      Dr_Dimension(j.right.k.x, y0 + s / 2, root.x, y0 + s / 2, -2);
    }
  }
  Dr_Weight(1);
}

void Elemdraw_Welded_Plates(OliDoc* /*document*/, double /*s*/, double x0, double y0, const WeldGeometry* weld,
                            int side, double D, double t1, double t2, int label1, int label2, double d1, double d2,
                            double d3, double /*d4*/) {
  if (!weld || !Weld_Finite(*weld) || !Dr_Finite({x0, y0, D, t1, t2, d1, d2, d3})) return;
  const WeldGeometry& g = *weld;
  Dr_Weight(2);
  if (g.angle < 0.1) {
    if (g.kind == WELD_BUTT) Plates_In_Line(x0, y0, t1, t2, label1, label2, d1, d3);
    return;
  }
  const PlatesLayout L = Plates_Layout(g, side, D, t1, t2);
  const double e1 = L.e1, X = L.X, q = L.q, cot_r = L.cot_r, phi_l = L.phi_l, phi_r = 180 - phi_l;
  const double rad = NUM_DEG_TO_RAD;
  // Plate 1.
  const double ext = L.ext;
  const double x1s[4] = {x0 - e1 / 2 - ext, x0 + e1 / 2 + ext, x0 + e1 / 2 + ext, x0 - e1 / 2 - ext};
  const double y1s[4] = {y0, y0, y0 + t1, y0 + t1};
  const int plate_1_edges[2] = {0, 2};
  Plate(kPlate1Pen, 4, x1s, y1s, plate_1_edges, 2);
  Label(x0, y0 + t1 / 2, label1);
  Dr_Dimension(d3, y0, d3, y0 + t1, 2);
  // Plate 2: upper edge and both long sides.
  const Pt u{x0 - e1 / 2 + D * cot_r, y0 - D}, u2{u.x + e1, u.y};
  const Pt lo{u.x + X * cot_r, u.y - X}, lo2{u2.x + X * cot_r, u2.y - X};
  const double x2s[4] = {u.x, u2.x, lo2.x, lo.x}, y2s[4] = {u.y, u2.y, lo2.y, lo.y};
  const int plate_2_edges[3] = {0, 1, 3};
  Plate(kPlate2Pen, 4, x2s, y2s, plate_2_edges, 3);
  Label((u.x + u2.x + lo.x + lo2.x) / 4, (u.y + u2.y + lo.y + lo2.y) / 4, label2);
  const double sr = std::sin(phi_r * rad), cr = std::cos(phi_r * rad);
  if (std::fabs(phi_l * rad - NUM_PI / 2) <= 0.001)
    Dr_Dimension(x0 + e1 / 2, d2, x0 - e1 / 2, d2, 2);
  else if (phi_l >= 90)
    Dr_Dimension(lo.x + t2 * sr, lo.y + t2 * cr, lo.x, lo.y, 2);
  else
    Dr_Dimension(lo2.x, lo2.y, lo2.x - t2 * sr, lo2.y - t2 * cr, 2);
  // Filler plate.
  if (D > 0.001) {
    // Beyond plate 2 when the weld needs room on it, else plate 2's faces continued.
    const bool beyond = q > 0.001;
    const double xs[4] = {beyond ? u.x - q : x0 - e1 / 2, beyond ? u.x - q : u.x, beyond ? u.x + e1 + q : u2.x,
                          beyond ? u.x + e1 + q : x0 + e1 / 2};
    const double ys[4] = {y0, y0 - D, y0 - D, y0};
    Dr_Filled_Shape(kFillerPen, kPlatePattern, kPenBlack, 4, xs, ys);
    Dr_Dimension(d3, y0 - D, d3, y0, -2);
  }
  Dr_Weight(1);
}

void Elemdraw_Welded_Plates_Extent(const WeldGeometry* weld, int side, double D, double t1, double t2, double* x_min,
                                   double* x_max, double* y_min, double* y_max) {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (weld && weld->angle < 0.1) {
    const double m = std::max(t1, t2);
    x0 = -1.5 * m, x1 = 1.5 * m, y1 = m;
  } else if (weld) {
    const PlatesLayout L = Plates_Layout(*weld, side, D, t1, t2);
    const double u = -L.e1 / 2 + D * L.cot_r, shift = L.X * L.cot_r;
    x0 = std::min({-L.e1 / 2 - L.ext, u + shift, u - L.q});
    x1 = std::max({L.e1 / 2 + L.ext, u + L.e1 + shift, u + L.e1 + L.q});
    y0 = -D - L.X, y1 = t1;
  }
  if (x_min) *x_min = x0;
  if (x_max) *x_max = x1;
  if (y_min) *y_min = y0;
  if (y_max) *y_max = y1;
}
