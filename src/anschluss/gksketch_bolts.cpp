// Sketches of bolts in tension (component 10) and in shear (11), a plate in
// bearing (12) and the end plates with a thermal separation layer (15).

#include <cstdio>

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "drawings/drawrec.h"
#include "drawings/fastdraw.h"
#include "drawings/partdraw.h"
#include "oli/uoliplot.h"

using namespace gksketch;

void Gksketch_Draw_Gk10(const Gk10Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)m1, (void)m2;
  double e1 = 0, e2 = 0, e3 = 0;
  if (r) Gksketch_Extent_Gk10(r, &e1, &e2, &e3, nullptr);
  if (!Start(layout, e1, e2) || !r || !Gksketch_Draws(*r, layout)) return;
  const FastenerRecord& f = r->fastener;
  const double d = V(f.diameter), k = V(f.head_height), t_w = V(f.washer_thickness), m = V(f.nut_height);
  Elemdraw_Fastener_Side_View(doc, s, x0, y0 + 2 * d + k + t_w, &f, d, d, 0.0, 0.0, 1);
  Force_Pen();
  const double l = std::max(0.8 * d, 0.6 * s);
  // The tips stay 0.05 cm inside the frame (0.8 cm of margin below and above
  // the drawing): a bolt small for the scale would put them beyond it.
  Arrow_V(x0, y0 - 0.75 * s + std::max(d - l, 0.0), -l, "Ft");
  Arrow_V(x0, std::min(y0 + 0.5 * s + 1.5 * k + m + 2 * t_w + 3.15 * d + l, y0 + e3 + 0.75 * s), l, "Ft");
  Black();
}

void Gksketch_Draw_Gk11(const Gk11Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)m1, (void)m2;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk11(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, e2) || !r || !Gksketch_Draws(*r, layout)) return;
  const FastenerRecord& f = r->fastener;
  const double d = V(f.diameter), y_s = y0 + V(f.washer_thickness) + d + V(f.head_height);
  Elemdraw_Fastener_Side_View(doc, s, x0, y_s, &f, d, d, 0.0, 0.0, r->flags & GK11_THREAD);
  Force_Pen();
  const double l = std::max(2 * d, 0.6 * s);
  Arrow_H(x0 + l / 2, y_s - 0.2 * d, l, "Fv");
  Arrow_H(x0 - l / 2, y_s + 0.2 * d, -l, "Fv");
  Black();
}

namespace {

// More bolts than this in either direction are not drawn: the plan would be
// an unreadable grey and its records many thousands.
constexpr int kMaxDrawn = 12;

struct Pattern12 {
  double p1, e2, p2, B;
  int n_a, n_c, n1, n2;
  int shown_a, shown_c;  // drawn of n_a and n_c
};

Pattern12 Pattern(const Gk12Record& r) {
  const double d = V(r.fastener.diameter);
  Pattern12 p{};
  p.n1 = std::clamp(r.n_s1, 0, 1000);
  p.n2 = std::clamp(r.n_s2, 0, 1000);
  p.p1 = r.p1 > 0.1 ? V(r.p1) : 5 * d;
  p.e2 = r.e2 > 0.1 ? V(r.e2) : 3 * d;
  p.p2 = r.p2 > 0.1 ? V(r.p2) : 3 * d;
  p.n_a = p.n1 > 1 ? p.n1 : r.p1 > 0.1 ? 2 : 1;
  p.n_c = p.n2 >= 2 ? p.n2 : r.p2 > 0.1 ? 2 : 1;
  p.B = (p.n_c - 1) * p.p2 + 2 * p.e2;
  p.shown_a = std::min(p.n_a, kMaxDrawn);
  p.shown_c = std::min(p.n_c, kMaxDrawn);
  return p;
}

void Bolts12(const Gk12Record& r, const Pattern12& p, double x_1, double y0) {
  const FastenerRecord& f = r.fastener;
  const bool sunk = f.countersunk && f.head_countersink > 0.1;
  const double r_w = f.washers >= 2 ? std::floor(V(f.washer_diameter) / 2) : 0.0;
  for (int j = 0; j < p.shown_c; ++j)
    for (int i = 0; i < p.shown_a; ++i) {
      const bool counted = j < p.n2 && (i == 0 || i < p.n1);
      const double x = x_1 + i * p.p1, y = y0 + p.e2 + j * p.p2;
      if (sunk)
        Partdraw_Bolt_Plan_View(x, y, 0.0, V(f.diameter) / 2, V(f.across_flats) / 2, kGreen, kBoltPattern, kViolet,
                                counted ? 2 : 1);
      else
        Partdraw_Bolt_Plan_View(x, y, V(f.diameter) / 2, V(f.across_corners) / 2, r_w, kGreen, kBoltPattern, kBrown,
                                counted ? 2 : 1);
    }
}

void Dimensions12(const Gk12Record& r, const Pattern12& p, double x_1, double x0, double y0, double y_D,
                  double m1s) {
  Black();
  const double e1 = V(r.e1), y_top = y0 + p.B, x_R = x0 + m1s;
  if (e1 > 0.1) Dim(x_1, y_D, x_1 - e1, y_D, 2);
  if (p.n_a > 1 && r.p1 > 0.1)
    for (int i = 1; i < p.shown_a; ++i) Dim(x_1 + i * p.p1, y_D, x_1 + (i - 1) * p.p1, y_D, 0);
  if (r.e2 > 0.1) Dim(x_R, y0, x_R, y0 + V(r.e2), -2);
  if (r.p2 > 0.1)
    for (int j = 1; j < p.shown_c; ++j) Dim(x_R, y0 + p.e2 + (j - 1) * p.p2, x_R, y0 + p.e2 + j * p.p2, 0);
  const double last = y0 + p.e2 + (p.n_c - 1) * p.p2;
  if (r.angle) Dim(x0 + 2 * m1s, y0, x0 + 2 * m1s, y_top, 2);
  else if (r.e2 > 0.1) Dim(x_R, last, x_R, last + p.e2, 2);
}

void Plan12(const Gk12Record& r, double s, double x0, double y0, double m1, double m2) {
  double W2 = 0, e3 = 0, e4 = 0;
  Gksketch_Extent_Gk12(&r, nullptr, &W2, &e3, &e4);
  const Pattern12 p = Pattern(r);
  const double H = std::max(e3, e4), e1 = V(r.e1), y_top = y0 + p.B;
  const double x_1 = x0 - p.p1 / 2 - (p.n_a - 1) * p.p1;
  if (e1 > 0.1) {
    const double x_end = x_1 - e1;
    Fill_Rect(x0 - W2, y0, x_end, y_top, kLightBlue, kWebPattern);
    Line(x0 - W2, y0, x_end, y0);
    Line(x0 - W2, y_top, x_end, y_top);
    Fill_Rect(x_end, y0, x0, y_top, kBlue, kFlangePattern);
    Line(x_end, y0, x0, y0);
    Line(x_end, y_top, x0, y_top);
    Line(x_end, y0, x_end, y_top);
    if (r.angle) {
      const double t = r.connected_leg == 1 ? V(r.angle_profile.t_fo) : V(r.angle_profile.t_w);
      Line(x_end, y_top - t, x0, y_top - t);
    }
  } else {
    Fill_Rect(x0 - W2, y0, x0, y_top, kBlue, kFlangePattern);
    Line(x0 - W2, y0, x0, y0);
    Line(x0 - W2, y_top, x0, y_top);
  }
  Bolts12(r, p, x_1, y0);
  Dimensions12(r, p, x_1, x0, y0, y0 + H + m2 * s, m1 * s);
  Force_Pen();
  const double l = std::max(0.8 * e1, 0.6 * s);
  char name[32] = "Fb";
  if (p.n1 * p.n2 >= 2) std::snprintf(name, sizeof name, "Fb/%d", p.n1 * p.n2);
  for (int j = 0; j < std::min(p.n2, p.shown_c); ++j) {
    const double y = y0 + p.e2 + j * p.p2;
    Arrow_H(x_1 - l, y, -l, "");
    Arrow_H(x_1 - 1.5 * l, y, 0.0, name);
  }
}

// The side view: the plates as bands, the first bolt through them and the
// further bolts of the row in outline.
void Side12(const Gk12Record& r, OliDoc* doc, double s, double x0, double y0, double m1, double m2) {
  const FastenerRecord& f = r.fastener;
  const Pattern12 p = Pattern(r);
  const double t = V(r.plate.thickness), t_f = V(r.t_p), e1 = V(r.e1), x_1 = x0 - p.n_a * p.p1 / 2;
  const bool two = r.shear_planes >= 2;
  const double t1 = two ? 2 * t : t, y_face = y0 + V(f.head_height) + V(f.washer_thickness) + t1;
  Fill_Rect(x_1 - e1, y_face - t, x0 + p.n_a * p.p1 / 2, y_face, kBlue, kFlangePattern, kBlack);
  if (two) Fill_Rect(x_1 - e1, y_face - t1, x0 + p.n_a * p.p1 / 2, y_face - t, kLightBlue, kWebPattern, kBlack);
  if (t_f > 0.001) Fill_Rect(x_1 - e1, y_face, x0 + p.n_a * p.p1 / 2, y_face + t_f, kBrown, 26, kBlack);
  Fill_Rect(x_1 - e1, y_face + t_f, x0 + p.n_a * p.p1 / 2, y_face + t_f + t, kLightBlue, kWebPattern, kBlack);
  Elemdraw_Fastener_Side_View(doc, s, x_1, y_face, &f, t1, t, t_f, 0.0, 8);
  if (r.p1 > 0.1 && p.n_a > 1) {
    const bool outline = p.n_a != p.n1;
    if (outline) Elemdraw_Set_Fastener_Detail(0);
    for (int i = 1; i < p.shown_a; ++i)
      Elemdraw_Fastener_Side_View(doc, s, x_1 + i * p.p1, y_face, &f, t1, t, t_f, 0.0, 8);
    if (outline) Elemdraw_Set_Fastener_Detail(1);
  }
  Black();
  const double y_D = y0 - m2 * s;
  if (e1 > 0.1) Dim(x_1, y_D, x_1 - e1, y_D, 2);
  if (r.p1 > 0.1 && p.n_a > 1) Dim(x_1, y_D, x_1 + p.p1, y_D, 0);
  Dim(x0 + p.n_a * p.p1 / 2 + m1 * s, y_face - t, x0 + p.n_a * p.p1 / 2 + m1 * s, y_face, -2);
  if (t_f > 0.001) Dim(x0 + p.n_a * p.p1 / 2 + m1 * s, y_face, x0 + p.n_a * p.p1 / 2 + m1 * s, y_face + t_f, 2);
}

}  // namespace

void Gksketch_Draw_Gk12(const Gk12Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk12(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, e2) || !r) return;
  if (layout == 2) Plan12(*r, s, x0, y0, m1, m2);
  else Side12(*r, doc, s, x0, y0, m1, m2);
  Black();
}

namespace {

void Beam15(double x1, double x2, double y_g, double h_b, double t_fb) {
  Style_Rect(x1, y_g, x2, y_g + t_fb, 7);
  Fill_Rect(x1, y_g + t_fb, x2, y_g + h_b - t_fb, kLightBlue, kWebPattern);
  Style_Rect(x1, y_g + h_b - t_fb, x2, y_g + h_b, 7);
  for (double y : {y_g, y_g + t_fb, y_g + h_b - t_fb, y_g + h_b}) Line(x1, y, x2, y);
}

}  // namespace

void Gksketch_Draw_Gk15(const Gk15Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk15(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, 0.0) || layout != 1 || !r) return;
  const FastenerRecord& f = r->bolts;
  const double t_e = V(r->layer.thickness), t_p = V(r->t_p), l_e = V(r->layer.length), a_v = V(r->u_e);
  const double h_b = V(r->h_b), t_fb = V(r->t_fb), W = e1, m1s = m1 * s;
  const double x_pl = x0 - t_e / 2 - t_p, x_pr = x0 + t_e / 2 + t_p, x_0 = x0 - W / 2, x_W = x0 + W / 2;
  const double y_e0 = y0 + a_v, y_sys = y_e0 + V(r->z_se), y_g = y_sys - V(r->e_s);
  const int n = std::clamp(r->n_s, 0, GK15_MAX_ROWS);
  Beam15(x_0, x_pl, y_g, h_b, t_fb);
  Beam15(x_pr, x_W, y_g, h_b, t_fb);
  Style_Rect(x_pl, y0, x0 - t_e / 2, y0 + 2 * a_v + l_e, 5, kBlack);
  Style_Rect(x0 + t_e / 2, y0, x_pr, y0 + 2 * a_v + l_e, 5, kBlack);
  Style_Rect(x0 - t_e / 2, y_e0, x0 + t_e / 2, y_e0 + l_e, 0, kBlack);
  Black();
  const double y_D = y0 + 2 * a_v + l_e + m2 * s;
  // Right to left, so that texts and strokes stand towards the drawing:
  // the other way they reached out of the frame.
  Dim(x0 - t_e / 2, y_D, x_pl, y_D, -2);
  Dim(x_pr, y_D, x0 + t_e / 2, y_D, 2);
  Dim(x0 + t_e / 2, y_D, x0 - t_e / 2, y_D, 0);
  Dim(x_W, y_e0, x_W, y_g, -2);
  Dim(x_W, y_g, x_W, y_g + t_fb, 2);
  if (n < 4) Dim(x_W + m1s, y_g, x_W + m1s, y_g + h_b, 2);
  if (n < 5) Dim(x_W + 2 * m1s, y_e0, x_W + 2 * m1s, y_e0 + l_e, 2);
  for (int i = 0; i < n; ++i) {
    const double y = y_sys + V(r->z_r[i]);
    Bolt_Side(f, x_pr, x_pl, y);
    Size_Label(f, x_pl - (V(f.washer_thickness) + 2 * V(f.nut_height)), y, 4, 1);
  }
  Black();
  for (int i = 0; i < n; ++i) {
    const double x = x_pr + V(f.washer_thickness) + V(f.nut_height) + (i + 1) * m1s;
    Dim(x, y_sys, x, y_sys + V(r->z_r[i]), -2);
  }
  Dim(x_0 + m1s, y_e0, x_0 + m1s, y_sys, 0);
  Dim(x_0 + 2 * m1s, y_g, x_0 + 2 * m1s, y_sys, 0);
  Oli_Set_Line_Type(3);
  Dr_Pen_Line(x_0, y_sys, x_W, y_sys, kGrey, 2);
  if (std::fabs(l_e / 2 - V(r->z_se)) > 1.0) {
    Line(x_0, y_e0 + l_e / 2, x_W, y_e0 + l_e / 2, kBrown);
    Black();
    // From the axis, so that its strokes reach into the drawing, not out of the frame.
    Dim(x_0 + 0.3 * m1s, y_sys, x_0 + 0.3 * m1s, y_e0 + l_e / 2, 2);
  }
  Oli_Set_Line_Type(0);
  Force_Pen();
  const double l = std::max(3 * t_p, 0.6 * s), y_F = y_g + h_b - t_fb / 2;
  Arrow_H(x_pl - l / 2, y_F, l, "Fc");
  Arrow_H(x_pr + l / 2, y_F, -l, "Fc");
  Black();
}
