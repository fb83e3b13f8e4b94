// Sketches of the plate-to-plate weld (component 19) and of the haunched
// beam against the column (component 20).

#include <cstdio>

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "drawings/welddraw.h"
#include "oli/olisymbols.h"
#include "oli/olitext.h"
#include "sections/profcheck.h"

using namespace gksketch;

namespace {

void Angle19(const Gk19Record& r, double s, double x0, double y_p, double y_top, double t2, double w, double o) {
  Fill_Rect(x0 - (t2 / 2 + w), y_p, x0 + t2 / 2 + w, y_top, kBlue, kBoltPattern);
  Line(x0 - (t2 / 2 + w), y_p, x0 + t2 / 2 + w, y_p);
  Line(x0 - (t2 / 2 + w), y_top, x0 + t2 / 2 + w, y_top);
  Oli_Draw_Text_Rotated_Format(x0, (y_p + y_top) / 2, 4, 4, "%d", 1);
  SectionPlace at{x0 + t2 / 2, y_p, 5};
  at.line_weight = 2;
  at.mirror_x = true;
  if (r.angle_leg != 1) at.mirror_y = true, at.angle = -90.0;
  Section(r.angle_profile, at, s);
  const double t = r.angle_leg == 1 ? V(r.angle_profile.t_fo) : V(r.angle_profile.t_w);
  Oli_Draw_Text_Rotated_Format(x0 + t2 / 2 - t / 2, y_p - o / 2, 4, 4, "%d", 2);
}

}  // namespace

void Gksketch_Draw_Gk19(const Gk19Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  double W = 0, e3 = 0, e4 = 0;
  if (r) Gksketch_Extent_Gk19(r, &W, nullptr, &e3, &e4);
  Dr_Weight(2);
  if (!Start(layout, W, 0.0) || layout != 1 || !r) return;
  const WeldGeometry& wg = r->weld;
  const bool angle = r->angle_leg_option != 0, butt = wg.kind == WELD_BUTT;
  const double D = !angle && wg.kind == WELD_FILLET && r->filler_plate ? V(r->filler_plate_thickness) : 0.0;
  double t1 = V(r->plate1.thickness), t2 = V(r->plate2.thickness);
  int l1 = 1, l2 = 2;
  const bool in_line = butt && wg.angle < 0.001;
  if (in_line && t1 < t2) std::swap(t1, t2), l1 = 2, l2 = 1;
  const double phi = V(wg.angle) * kPi / 180.0;
  const double L = butt && wg.full_penetration ? t2 : V(wg.throat), P = L / std::max(std::cos(phi / 2), 1e-6);
  const double Z = D - 0.001 > P * std::sin(phi) ? 2 * L : 0.0;
  double o = Z + std::max(1.2 * P, 1.5 * t1), w = 0.0;
  if (angle) {
    const ProfileRecord& p = r->angle_profile;
    t2 = r->angle_leg == 1 ? V(p.h) : V(p.b_fo);
    o = r->angle_leg == 1 ? V(p.b_fo) : V(p.h);
  }
  const double cot = angle ? 1.0 : std::fabs(std::tan(phi)) < 1e-12 ? 0.0 : std::fabs(1.0 / std::tan(phi));
  w = std::max(Z + std::max(1.2 * P, 1.5 * t1), cot * o);
  if (in_line) o = w = 0.0;
  const double y_top = y0 + std::max(e3, e4), y_p = y_top - t1;
  if (!angle)
    Elemdraw_Welded_Plates(doc, s, x0, y_p, &wg, r->sides, D, t1, t2, l1, l2, x0 - W / 2 + m1 * s, y0 - m2 * s,
                           x0 + W / 2 + m1 * s, y_top + m2 * s);
  else
    Angle19(*r, s, x0, y_p, y_top, t2, w, o);
  Elemdraw_Weld_Section(doc, s, x0, y_p, &wg, r->sides, D, t2, 0);
  if (wg.length > 0.1) {
    char text[48];
    std::snprintf(text, sizeof text, "lw = %.1lf mm", V(wg.length));
    Text(x0, y_top + 0.2 * s * m2, 0, 4, text);
  }
  Black();
}

namespace {

struct Haunch {
  double phi, tan_p, cos_p, sin_p, h_v, s_s, c6, W, H;
  double x_L, x_c, x_E, y_f, y_h, y_T;
};

Haunch Haunch_Values(const Gk20Record& r, double x0, double y0) {
  Haunch h{};
  h.phi = V(r.alpha_v) * kPi / 180.0;
  h.tan_p = V(std::tan(h.phi));
  h.cos_p = std::cos(h.phi), h.sin_p = std::sin(h.phi);
  if (std::fabs(h.cos_p) < 1e-12) h.cos_p = 1.0;
  if (std::fabs(h.sin_p) < 1e-12) h.sin_p = 1.0;
  const double L = V(r.L_v);
  h.h_v = L * h.tan_p;
  h.s_s = V(r.t_fv) / h.sin_p;
  h.c6 = std::max(6 * V(r.t_fb), 0.0);
  h.W = 2 * h.c6 + L;
  h.H = 2 * h.c6 + V(r.h_b) + h.h_v;
  h.x_L = x0 - h.W / 2, h.x_c = h.x_L + h.c6, h.x_E = h.x_c + h.c6 + L;
  h.y_f = y0 + h.c6 + V(r.h_b), h.y_h = h.y_f + h.h_v, h.y_T = y0 + h.H;
  return h;
}

void Beam20(const Gk20Record& r, const Haunch& h, double y0) {
  const double t_f = V(r.t_fb), h_b = V(r.h_b), lo = h.y_f - h_b;
  Fill_Rect(h.x_c - 0.3 * h.c6, y0, h.x_c, h.y_T, kBlue, kFlangePattern);
  Line(h.x_c, y0, h.x_c, h.y_T);
  Fill_Rect(h.x_L, y0, h.x_c - 0.3 * h.c6, h.y_T, kLightBlue, 26);
  Line(h.x_c - 0.3 * h.c6, y0, h.x_c - 0.3 * h.c6, h.y_T);
  Dr_Group_Begin();
  Style_Rect(h.x_c, h.y_f - t_f, h.x_E, h.y_f, 7);
  Line(h.x_c, h.y_f, h.x_E, h.y_f);
  Fill_Rect(h.x_c, lo + t_f, h.x_E, h.y_f - t_f, kLightBlue, 26);
  Line(h.x_c, h.y_f - t_f, h.x_E, h.y_f - t_f);
  if (r.joint_beam) {
    Dashed();
    Line(h.x_c, h.y_f - t_f - V(r.s_b), h.x_E, h.y_f - t_f - V(r.s_b), kBlue);
    Solid();
  }
  Fill_Rect(h.x_c, lo, h.x_E, lo + t_f, kLightBlue, 26);
  Line(h.x_c, lo, h.x_E, lo);
  Line(h.x_c, lo + t_f, h.x_E, lo + t_f);
  Line(h.x_c, lo, h.x_c, h.y_f);
  if (r.stiffeners) {
    const double t = V(r.stiffener.thickness), x = h.x_c + V(r.L_v) - h.s_s / 2, full = h_b - 2 * t_f;
    const double l = r.stiffener.length > 0.01 ? std::min(V(r.stiffener.length), full) : full;
    Style_Rect(x - t / 2, h.y_f - t_f - l, x + t / 2, h.y_f - t_f, 6, kGrey);
  }
  Dr_Group_End();
}

void Haunch20(const Gk20Record& r, const Haunch& h, double s) {
  if (!(h.phi > 0.001)) return;
  const double L = V(r.L_v), t_fv = V(r.t_fv), s_v = V(r.s_v);
  Dr_Group_Begin();
  const double wx[3] = {h.x_c, h.x_c, h.x_c + L - h.s_s}, wy[3] = {h.y_f, h.y_h - t_fv / h.cos_p, h.y_f};
  Dr_Filled_Shape(kLightGrey, 26, kBlack, 3, wx, wy);
  Dashed();
  Line(h.x_c, h.y_h - (t_fv + s_v) / h.cos_p, h.x_c + L - h.s_s - s_v / h.sin_p, h.y_f, kGrey);
  Solid();
  const double fx[4] = {h.x_c, h.x_c, h.x_c + L, h.x_c + L - h.s_s};
  const double fy[4] = {h.y_h - t_fv / h.cos_p, h.y_h, h.y_f, h.y_f};
  Dr_Filled_Shape(g_sketch_styles[5].pen, g_sketch_styles[5].pattern, kBlack, 4, fx, fy);
  Dr_Group_End();
  const double a_f = V(r.a_f);
  if (r.joint_column && r.welds && a_f > 0.01 && a_f < t_fv - 0.001) {
    const double deg = h.phi * 180.0 / kPi;
    Partdraw_Fillet_Triangle(h.x_c, h.y_h, a_f / std::cos((h.phi + kPi / 2) / 2), -90.0, deg + 90.0, kGrey, 1, kBlack);
    Double_Weld_Symbol(h.x_c + a_f / 2, h.y_h + a_f / 2, a_f, 3, s);
    Partdraw_Fillet_Triangle(h.x_c, h.y_h - t_fv / h.cos_p, a_f / std::cos((kPi / 2 - h.phi) / 2), deg, 90.0 - deg,
                             kGrey, 1, kBlack);
  }
}

void Dimensions20(const Gk20Record& r, const Haunch& h, double s, double m1, double m2) {
  Black();
  const double L = V(r.L_v), t_f = V(r.t_fb), h_b = V(r.h_b), s_b = V(r.s_b), t_fv = V(r.t_fv);
  const double x_m = h.x_c + L / 2, m1s = m1 * s, m2s = m2 * s;
  Dim(x_m, h.y_f - h_b, x_m, h.y_f, 2);
  Dim(x_m - m1s, h.y_f - t_f, x_m - m1s, h.y_f, 2);
  Dim(x_m - m1s, h.y_f - t_f - s_b, x_m - m1s, h.y_f - t_f, -2);
  if (r.joint_beam) Dim(h.x_c + L, h.y_f + m2s, h.x_c + L - h.s_s, h.y_f + m2s, 0);
  if (r.stiffeners) {
    const double t = V(r.stiffener.thickness), x = h.x_c + L - h.s_s / 2, full = h_b - 2 * t_f;
    const double l = r.stiffener.length > 0.01 ? std::min(V(r.stiffener.length), full) : full;
    Dim(x + t / 2 + m1s, h.y_f - t_f - l, x + t / 2 + m1s, h.y_f - t_f, 0);
    Dim(x - t / 2, h.y_f - t_f - l - m2s / 2, x + t / 2, h.y_f - t_f - l - m2s / 2, 0);
  }
  if (h.phi > 0.001) {
    const double y_m = h.y_h - (L / 2) * h.tan_p;
    const double xi = x_m - t_fv * h.sin_p, yi = y_m - t_fv * h.cos_p;
    Dim(xi, yi, x_m, y_m, 2);
    Dim(xi - V(r.s_v) * h.sin_p, yi - V(r.s_v) * h.cos_p, xi, yi, -2);
  }
  Dim(h.x_c + L, h.y_T + m2s, h.x_c, h.y_T + m2s, -2);
}

}  // namespace

namespace {

void Angle_Label20(const Gk20Record& r, const Haunch& h, double s) {
  Dr_Group_Begin();
  Dr_Style(7);
  const double x_a = h.x_c + 0.6 * V(r.L_v), y_a = h.y_h - 0.6 * V(r.L_v) * h.tan_p;
  Line(x_a, y_a, x_a + 0.7 * s, y_a);
  char text[32];
  std::snprintf(text, sizeof text, "%.0lf°", V(r.alpha_v));
  Text(x_a + 0.5 * s, y_a, 2, 3, text);
  Dr_Group_End();
}

void Arrow20(double x, double y, double angle, double l, const char* name) {
  if (Dr_Finite({x, y, angle, l})) Oli_Draw_Force_Arrow(x, y, angle, l, 0.2 * l, 0.12 * l, 2, 0.2, name);
}

void Forces20(const Gk20Record& r, const Haunch& h, double s) {
  const double L = V(r.L_v), t_fv = V(r.t_fv), l = std::max(0.6 * s, h.c6);
  const double y_m = h.y_h - (L / 2) * h.tan_p;
  Force_Pen();
  Arrow20(h.x_c + L / 2, y_m - (t_fv / 2) / h.cos_p, kPi - h.phi, l, "Fc");
  Force_Pen(kBrown);
  if (r.joint_column) Arrow20(h.x_c + 0.3 * h.c6, h.y_h - (t_fv / 2) / h.cos_p, kPi, l, "Fcf");
  if (r.joint_beam) Arrow20(h.x_c + L - h.s_s / 2, h.y_f - V(r.t_fb) - V(r.s_b), kPi / 2, l, "Fcw");
  Black();
}

// The front view: beam and haunch cross-sections one above the other.
void Front20(const Gk20Record& r, const Haunch& h, double s, double x0, double y0, double m2) {
  double e2 = 0;
  Gksketch_Extent_Gk20(&r, nullptr, &e2, nullptr, nullptr);
  const double x_m = x0 - e2 / 2, h_b = V(r.h_b);
  Fill_Rect(x0 - e2, y0, x0, y0 + h.H, kLightBlue, kWebPattern);
  ProfileRecord beam, haunch;
  Profile_Init(&beam);
  beam.status = PROFILE_PARAMETRISED, beam.type = PROFILE_I, beam.rolled = 1;
  beam.h = h_b, beam.t_w = V(r.t_wb), beam.b_fo = beam.b_fu = V(r.b_fb), beam.t_fo = beam.t_fu = V(r.t_fb);
  beam.r_o = beam.r_u = V(r.s_b);
  Profile_Init(&haunch);
  haunch.status = PROFILE_PARAMETRISED, haunch.type = PROFILE_T, haunch.rolled = 1;
  haunch.h = h.h_v, haunch.t_w = V(r.t_wv), haunch.b_fo = V(r.b_fv), haunch.t_fo = V(r.t_fv) / h.cos_p;
  haunch.r_o = V(r.s_v);
  Section(beam, SectionPlace{x_m, y0 + h.c6 + h_b, g_sketch_styles[7].pen}, s);
  if (h.phi > 0.001) Section(haunch, SectionPlace{x_m, h.y_h, g_sketch_styles[7].pen}, s);
  Black();
  Dim(x_m - V(r.b_fb) / 2, y0 - m2 * s, x_m + V(r.b_fb) / 2, y0 - m2 * s, 0);
  Dim(x0 + m2 * s, y0 + h.c6, x0 + m2 * s, y0 + h.c6 + h_b, 0);
  if (h.phi > 0.001) Dim(x_m - V(r.b_fv) / 2, h.y_T + m2 * s, x_m + V(r.b_fv) / 2, h.y_T + m2 * s, 0);
}

}  // namespace

void Gksketch_Draw_Gk20(const Gk20Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk20(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, e2) || !r) return;
  const Haunch h = Haunch_Values(*r, x0, y0);
  if (layout == 2) {
    Front20(*r, h, s, x0, y0, m2);
    Black();
    return;
  }
  Beam20(*r, h, y0);
  Haunch20(*r, h, s);
  Dimensions20(*r, h, s, m1, m2);
  Angle_Label20(*r, h, s);
  Forces20(*r, h, s);
}
