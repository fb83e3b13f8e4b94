// Sketches of the flange cleat (component 6), the beam flange in
// compression (7), the beam web in tension (8) and a plate (9).

#include <cstdio>

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "sections/profcheck.h"

using namespace gksketch;

namespace {

// Draws the sketches of four joint components, each from its own record, at x0, y0 with y growing
// downwards. Each public function gets the sizes of both views from its extent routine and hands
// them to Start, then stops if Start refuses or the record is null. Only after that does layout
// choose the view: 1 is laid out around x0, the other is shifted to its left. Dimensions a record
// leaves out are replaced by proportions of known ones, so a sketch can be schematic where the
// input is incomplete. Pen colour and dash style are shared drawing state, so a step that changes
// them has to set them back before the next one draws.
void Cleat6(const Gk06Record& r, double x_co, double y_u, double L2, double s) {
  ProfileRecord p;
  if (r.from_library) {
    Profile_Copy(&r.angle, &p);
  } else {
    Profile_Init(&p);
    p.status = PROFILE_PARAMETRISED;
    p.type = PROFILE_ANGLE;
    p.rolled = 1;
    p.h = V(L2), p.t_w = V(r.t_2a), p.b_fo = V(r.l_1a), p.t_fo = V(r.t_1a), p.r_o = V(r.r_a);
  }
  if (Profile_Validate(&p, nullptr, 0, "") != 0) return;
  Section(p, SectionPlace{x_co, y_u, kViolet}, s);
  if (p.rolled)
    Partdraw_Radius_Label(x_co + V(r.t_1a) + V(r.r_a) / 4, y_u - V(r.t_2a) - V(r.r_a) / 4, V(r.r_a), 0, s, kGrey, 1,
                          kGrey);
}

// Works out every position first, from the left edge x_L rightwards and from y0 downwards, then
// draws column, beam, cleat, bolt and forces in that order. Cleat6 receives the same x_co and y_u,
// which is what keeps the angle seated in the corner between column face and beam flange.
void Side6(const Gk06Record& r, double s, double x0, double y0, double m1, double m2) {
  const FastenerRecord& f = r.fastener;
  const double B = V(r.b_a) + V(r.t_1a), e = V(f.across_corners), g_a = V(r.g_a), l_1a = V(r.l_1a);
  // A column flange thickness of 0.1 or less counts as not given and becomes 5 % of B, so B = 200
  // gives 10. L2 must reach past the gap and the bolt head: l_1a = 100, g_a = 10 and e = 30 give
  // max(150, 40) = 150.
  const double t_c = r.t_fc > 0.1 ? V(r.t_fc) : 0.05 * B, L2 = std::max(1.5 * l_1a, g_a + e);
  const double W = 0.1 * B + L2 + g_a + e + 0.4 * B + t_c;
  const double x_L = x0 - W / 2, x_ci = x_L + 0.6 * B, x_co = x_ci + t_c, x_g = x_co + g_a;
  const double x_E = x_co + g_a + e + L2, y_a = y0 + e, y_u = y_a + l_1a, y_b = y_a + V(r.e_1);
  const double y_T = y_u + V(r.b_a) / 2, t_1a = V(r.t_1a), t_2a = V(r.t_2a);
  Fill_Rect(x_ci, y0, x_co, y_T, kBlue, kFlangePattern);
  Line(x_co, y0, x_co, y_T);
  Fill_Rect(x_L, y0, x_ci, y_T, kLightBlue, kWebPattern);
  Line(x_ci, y0, x_ci, y_T);
  Dashed();
  Line(x_ci - 0.1 * B, y0, x_ci - 0.1 * B, y_T, kBlue);
  Solid();
  // The beam flange borrows t_c as its depth, so it is schematic and gets no dimension of its own.
  Style_Rect(x_g, y_u, x_E, y_u + t_c, 7);
  Line(x_g, y_u, x_E, y_u);
  Fill_Rect(x_g, y_u + t_c, x_E, y_T, kLightBlue, kWebPattern);
  Line(x_g, y_u + t_c, x_E, y_u + t_c);
  Line(x_g, y_u, x_g, y_T);
  Black();
  Dim(x_g, y_T + m2 * s, x_co, y_T + m2 * s, -2);
  Cleat6(r, x_co, y_u, L2, s);
  Black();
  const double x_d = x0 + W / 2 + m1 * s;
  Dim(x_d, y_u - t_2a, x_d, y_u, -2);
  Dim(x_co + t_1a, y0 - m2 * s, x_co, y0 - m2 * s, -2);
  // Dimensioned only when the thickness was given; the substituted t_c must not appear as a
  // measured value.
  if (r.t_fc > 0.1) Dim(x_co, y0 - m2 * s, x_co - V(r.t_fc), y0 - m2 * s, 2);
  Bolt_Side(f, x_co + t_1a, x_ci, y_b);
  Size_Label(f, x_co + t_1a + V(f.washer_thickness) + V(f.head_height) + 0.1 * s, y_b, 4, 3);
  Black();
  if (r.e_1 > 0.1) Dim(x_d, y_a, x_d, y_b, -2);
  Force_Pen();
  const double l = std::max(0.6 * s, e), x_A = x_ci - 0.1 * B - l;
  Arrow_H(x_A, y_b, -l, "");
  // The label goes out with a zero-length arrow, set 0.2 s beyond the unlabelled one so that text
  // and arrow stay apart.
  Arrow_H(x_A - 0.2 * s, y_b, 0.0, "Fa");
  Arrow_H(x_co + L2 + l, y_u - t_2a / 2, l, "");
}

// Places the centre line half of B left of x0, so the column ends exactly at x0: with B = 108 and
// x0 = 300 it runs from 192 to 300. The vertical positions repeat those of Side6, so both views
// line up.
void Front6(const Gk06Record& r, double s, double x0, double y0, double m1, double m2) {
  const FastenerRecord& f = r.fastener;
  const double b_a = V(r.b_a), B = b_a + V(r.t_1a), x_m = x0 - B / 2, l_1a = V(r.l_1a), e = V(f.across_corners);
  const double y_a = y0 + e, y_u = y_a + l_1a;
  Fill_Rect(x_m - B / 2, y0, x_m + B / 2, y_u + b_a / 2, kLightBlue, kWebPattern);
  Style_Rect(x_m - b_a / 2, y_a, x_m + b_a / 2, y_u, 5, kBlack);
  Line(x_m - b_a / 2, y_u - V(r.t_1a), x_m + b_a / 2, y_u - V(r.t_1a));
  Dashed();
  Line(x_m - b_a / 2, y_u - V(r.t_1a) - V(r.r_a), x_m + b_a / 2, y_u - V(r.t_1a) - V(r.r_a));
  Solid();
  // The record holds no bolt spacing that is used here; the two bolts simply sit midway between
  // centre line and cleat edge.
  for (int side : {-1, 1})
    Partdraw_Bolt_Plan_View(x_m + side * b_a / 4, y_a + V(r.e_1), V(f.diameter) / 2, e / 2, V(f.washer_diameter) / 2,
                            kGreen, kBoltPattern, kBrown, 1);
  Black();
  Dim(x0 + m1 * s, y_a, x0 + m1 * s, y_u, -2);
  Dim(x_m - b_a / 2, y0 - m2 * s, x_m + b_a / 2, y0 - m2 * s, -2);
}

}  // namespace

void Gksketch_Draw_Gk06(const Gk06Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk06(r, &e1, &e2, nullptr, nullptr);
  // Start comes first in the condition, so it also runs for a null record, then with zero extents.
  if (!Start(layout, e1, e2) || !r) return;
  if (layout == 1) Side6(*r, s, x0, y0, m1, m2);
  else Front6(*r, s, x0, y0, m1, m2);
  Black();
}

namespace {

// Shows the beam flange pressing on the column, with the compression flange at y_hi. The beam is h
// deep between 0.2 h and 1.2 h, and the column runs on to 1.4 h, which leaves 0.2 h free at either
// end.
void Side7(const Gk07Record& r, double s, double x0, double y0, double m2) {
  const double h = V(r.h), t_f = V(r.t_f), a_f = V(r.a_f);
  // The leg of a fillet weld is its throat times the root of two, so a_f = 5 gives about 7.07. A
  // throat that reaches the flange thickness leaves g at zero, and the weld sections and symbol
  // are then omitted.
  const double g = r.welds && a_f < t_f - 0.001 ? kSqrt2 * a_f : 0.0;
  const double W = (r.welds ? kSqrt2 * a_f : 0.0) + 2 * t_f + h;
  const double x_L = x0 - W / 2, x_b = x_L + h / 2 + t_f, x_R = x_L + W;
  const double y_lo = y0 + 0.2 * h, y_hi = y0 + 1.2 * h, y_top = y0 + 1.4 * h;
  Fill_Rect(x_L + h / 2, y0, x_b, y_top, kBlue, kFlangePattern);
  Line(x_b, y0, x_b, y_top);
  Fill_Rect(x_L, y0, x_L + h / 2, y_top, kLightBlue, kWebPattern);
  Line(x_L + h / 2, y0, x_L + h / 2, y_top);
  Style_Rect(x_b, y_hi - t_f, x_R, y_hi, 7);
  Line(x_b, y_hi, x_R, y_hi);
  Fill_Rect(x_b, y_lo + t_f, x_R, y_hi - t_f, kLightBlue, kWebPattern);
  Line(x_b, y_hi - t_f, x_R, y_hi - t_f);
  Style_Rect(x_b, y_lo, x_R, y_lo + t_f, 7);
  Line(x_b, y_lo, x_R, y_lo);
  Line(x_b, y_lo + t_f, x_R, y_lo + t_f);
  Line(x_b, y_lo, x_b, y_hi + t_f / 2);
  if (g > 0.01) {
    Weld_Section(x_b, y_hi - t_f, kSqrt2 * a_f, 0);
    Weld_Section(x_b, y_hi, kSqrt2 * a_f, 3);
    Double_Weld_Symbol(x_b + g / 2, y_hi + g / 2, a_f, 3, s);
  }
  Black();
  const double x_d = x_R + m2 * s;
  Dim(x_d, y_hi - t_f, x_d, y_hi, 2);
  Dim(x_d, y_lo, x_d, y_lo + t_f, -2);
  Dim(x_d + m2 * s, y_lo, x_d + m2 * s, y_hi, -2);
  Force_Pen();
  // The lower limit of 0.6 s keeps the arrows readable when the beam is shallow. The two arrows
  // have opposite signs and stand rr off either side of the column flange.
  const double y_c = y_hi - t_f / 2, l = std::max(0.6 * s, h / 4 + t_f / 2), rr = 0.2 * (h / 2 + t_f);
  Arrow_H(x_b + rr, y_c, -l, "Fc");
  Arrow_H(x_L + h / 2 - rr, y_c, l, "");
  // The absolute value lets a negative shear force show too; its sign does not turn the arrow.
  if (std::fabs(V(r.V_Ed)) > 0.1) {
    Force_Pen(kBrown);
    Arrow_V(x_b + rr, y_hi - h / 4, std::max(0.6 * s, h / 4), "VEd");
  }
}

void Front7(const Gk07Record& r, double s, double x0, double y0, double m2) {
  // Only a welded flange has a width to show, taken from the library profile or from l_w;
  // otherwise h serves as the width and line-up below omits the dimension.
  const double h = V(r.h), t_f = V(r.t_f), b_f = r.welds ? V(r.from_library ? r.profile.b_fo : r.l_w) : h;
  ProfileRecord p;
  Profile_Init(&p);
  p.status = PROFILE_PARAMETRISED;
  p.type = PROFILE_I;
  // Web thickness and radii are derived from t_f for appearance only: t_f = 10 gives a web of 5
  // and radii of 20.
  p.h = h, p.t_w = t_f / 2, p.b_fo = p.b_fu = b_f, p.t_fo = p.t_fu = t_f, p.r_o = p.r_u = 2 * t_f, p.rolled = 1;
  const double x_m = x0 - (t_f + b_f) / 2;
  Fill_Rect(x_m - b_f / 2 - t_f, y0, x_m + b_f / 2 + t_f, y0 + 1.4 * h, kBlue, kFlangePattern);
  Section(p, SectionPlace{x_m, y0 + 1.2 * h, g_sketch_styles[7].pen}, s);
  Black();
  if (r.welds) Dim(x_m - b_f / 2, y0 - m2 * s, x_m + b_f / 2, y0 - m2 * s, 0);
}

}  // namespace

void Gksketch_Draw_Gk07(const Gk07Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc, (void)m1;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk07(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, e2) || !r) return;
  if (layout == 1) Side7(*r, s, x0, y0, m2);
  else Front7(*r, s, x0, y0, m2);
  Black();
}

void Gksketch_Draw_Gk08(const Gk08Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc, (void)m2;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk08(r, &e1, &e2, nullptr, nullptr);
  // Gksketch_Draws takes the record by reference, so the null test has to stand before it.
  if (!Start(layout, e1, e2) || !r || !Gksketch_Draws(*r, layout)) return;
  const ProfileRecord& p = r->profile;
  // Without a library profile both values are multiples of the web thickness: t_wb = 10 gives h_s
  // = 15 and f = 30. With one, f is the root radius of a rolled section or the weld leg of a
  // welded one.
  const double b = V(r->b_eff_t_wb), h_s = r->from_library ? V(p.t_w) : 1.5 * V(r->t_wb);
  const double f = r->from_library ? (p.rolled ? V(p.r_o) : kSqrt2 * V(p.a_o)) : 3 * V(r->t_wb);
  if (layout == 1) {
    // The web on its end-plate flange, seen along the beam.
    const double t = V(r->t_wb), y_d = y0 + h_s + f;
    Fill_Rect(x0 - e1 / 2, y0, x0 + e1 / 2, y0 + h_s, kBlue, kFlangePattern, kBlack);
    Fill_Rect(x0 - t / 2, y0 + h_s, x0 + t / 2, y_d + b, kLightBlue, kWebPattern, kBlack);
    if (r->web_welds && r->a > 0.1) {
      const double w = kSqrt2 * V(r->a);
      Fill_Rect(x0 - t / 2 - w, y0 + h_s, x0 - t / 2, y0 + h_s + w, kGrey, 64);
      Fill_Rect(x0 + t / 2, y0 + h_s, x0 + t / 2 + w, y0 + h_s + w, kGrey, 64);
      Double_Weld_Symbol(x0 + t / 2 + w, y0 + h_s + w, r->a, 0, s);
    }
    Black();
    Dim(x0 + e1 / 2 + m1 * s, y_d, x0 + e1 / 2 + m1 * s, y_d + b, -2);
    return;
  }
  // The side view ends at x0 and is 1.5 times the effective width long; y_d matches the other
  // view, and the dashed line marks it.
  const double x_l = x0 - 1.5 * b, y_d = y0 + h_s + f;
  Fill_Rect(x_l, y0, x0, y0 + h_s, kBlue, kFlangePattern);
  Line(x_l, y0, x0, y0);
  Fill_Rect(x_l, y0 + h_s, x0, y_d + b, kLightBlue, kWebPattern);
  Line(x_l, y0 + h_s, x0, y0 + h_s);
  Dashed();
  Line(x_l, y_d, x0, y_d, kBlue);
  Solid();
  Black();
  Dim(x_l - m1 * s, y_d, x_l - m1 * s, y_d + b, -2);
  Force_Pen();
  // Both arrows act at mid-height of the effective strip, not of the whole web drawn.
  const double l = std::max(0.3 * b, 0.6 * s), y_F = y_d + b / 2;
  Arrow_H(x_l, y_F, -l, "Ft");
  Arrow_H(x0, y_F, l, "Ft");
  Black();
}

void Gksketch_Draw_Gk09(const Gk09Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk09(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, e2) || !r || !Gksketch_Draws(*r, layout)) return;
  // This holds only while the extent e2 equals the length a chosen below, so the two must change
  // together.
  if (layout == 2) x0 -= e2 / 2;  // the same plate, ending at x0
  // A missing length becomes twice the width, which affects the drawing alone.
  const double b = V(r->b), a = r->l < 0.01 ? 2 * b : V(r->l), b_net = V(r->b_net);
  Fill_Rect(x0 - a / 2, y0, x0 + a / 2, y0 + b, kBlue, kFlangePattern);
  Line(x0 - a / 2, y0, x0 + a / 2, y0);
  Line(x0 - a / 2, y0 + b, x0 + a / 2, y0 + b);
  Black();
  // The net width is shown as one central hole that takes up the difference. With b = 200 and
  // b_net = 160 its radius is 20, and the two remaining strips are 80 each. A net width near zero
  // or near b draws no hole.
  if (r->net_width_given && b_net > 0.001 && b_net < b - 0.001) {
    Partdraw_Circle(kWhite, 0, 1, x0, y0 + b / 2, (b - b_net) / 2, kBlack);
    Dim(x0 + a / 2, y0, x0 + a / 2, y0 + b_net / 2, -2);
    Dim(x0 + a / 2, y0 + b - b_net / 2, x0 + a / 2, y0 + b, -2);
  }
  Dim(x0 + a / 2 + m1 * s, y0, x0 + a / 2 + m1 * s, y0 + b, -2);
  char text[64];
  std::snprintf(text, sizeof text, "Blechdicke %.1lf mm", V(r->t));
  Text(x0, y0 - 0.8 * m2 * s, 0, 4, text);
  Force_Pen();
  const double l = std::max(0.3 * b, 0.6 * s), y_m = y0 + b / 2;
  // Tension wins if both flags are set. With a = 400 and l = 60 the tension arrows stand 180
  // either side of x0, pointing outwards, and the compression arrows 60 either side, pointing
  // inwards.
  if (r->tension) {
    Arrow_H(x0 - l - 0.3 * a, y_m, -l, "Ft");
    Arrow_H(x0 + l + 0.3 * a, y_m, l, "Ft");
  } else if (r->compression) {
    Arrow_H(x0 + l - 0.3 * a, y_m, l, "Fc");
    Arrow_H(x0 - l + 0.3 * a, y_m, -l, "Fc");
  }
  // Shear is independent of the normal force, so its pair can appear together with either of the
  // others.
  if (r->shear) {
    Arrow_V(x0 - l / 2 - 0.3 * a, y_m + l / 2, l, "Vp");
    Arrow_V(x0 + l / 2 + 0.3 * a, y_m - l / 2, -l, "Vp");
  }
  Black();
}
