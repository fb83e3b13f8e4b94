// Sketches of the column web (components 1 to 3): the column in elevation
// with its root radii, web plates and stiffeners, the beam that loads it and
// the force arrows. Layout 1 shows the column's cross-section.

#include <cstdio>

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "core/textutil.h"
#include "drawings/drawrec.h"
#include "drawings/profdraw.h"
#include "sections/profcheck.h"

using namespace gksketch;

namespace {

// The column in elevation, shared by the three sketches.
struct Column {
  double d_c, t_fc, s_c, h_c;
  double x_R, x_Ri, x_Li, x_L, y0, y_t, y_m;
};

Column Elevation(double d_c, double t_fc, double s_c, double x0, double y0, double W, double H) {
  Column c{V(d_c), V(t_fc), V(s_c), 0, 0, 0, 0, 0, y0, y0 + H, y0 + H / 2};
  c.h_c = c.d_c + 2 * (c.t_fc + c.s_c);
  c.x_R = x0 - W + c.h_c;
  c.x_Ri = c.x_R - c.t_fc;
  c.x_Li = c.x_Ri - c.d_c - 2 * c.s_c;
  c.x_L = c.x_Li - c.t_fc;
  return c;
}

void Draw_Column(const Column& c) {
  Fill_Rect(c.x_Ri, c.y0, c.x_R, c.y_t, kBlue, kFlangePattern);
  Line(c.x_R, c.y0, c.x_R, c.y_t);
  Fill_Rect(c.x_Li, c.y0, c.x_Ri, c.y_t, kLightBlue, kWebPattern);
  Line(c.x_Ri, c.y0, c.x_Ri, c.y_t);
  Style_Rect(c.x_L, c.y0, c.x_Li, c.y_t, 7);
  Line(c.x_Li, c.y0, c.x_Li, c.y_t);
  Line(c.x_L, c.y0, c.x_L, c.y_t);
  Dashed();
  Line(c.x_Li + c.s_c, c.y0, c.x_Li + c.s_c, c.y_t, kBlue);
  Line(c.x_Ri - c.s_c, c.y0, c.x_Ri - c.s_c, c.y_t, kBlue);
  Solid();
}

void Column_Dimensions(const Column& c, double y_d, bool with_s_c) {
  Black();
  Dim(c.x_R, y_d, c.x_Ri, y_d, -2);
  if (with_s_c) Dim(c.x_Ri, y_d, c.x_Ri - c.s_c, y_d, 0);
  Dim(c.x_Ri - c.s_c, y_d, c.x_Ri - c.s_c - c.d_c, y_d, 2);
}

// A web plate on the web axis, L_d long; the weld zone first when the weld
// has a leg. Q_grows: the zone lengthens the plate instead of reaching past.
struct WebPlate {
  int n;
  double t_s, b_s, a_s, w_s;
};

void Draw_Web_Plate(const Column& c, const WebPlate& p, double L_d, double Q, bool plate_grows, bool zone_outline,
                    bool stiffened, double s, double u) {
  if (p.n <= 0) return;
  const double x_w = c.x_Ri - c.s_c - c.d_c / 2, b_s = V(p.b_s);
  double B_d = b_s;
  if (p.w_s > 0.01) {
    double U = p.w_s;
    if (b_s > c.d_c + 0.01) {
      U = std::min(p.w_s, (c.d_c + 2 * c.s_c - b_s) / 2);
      if (b_s > c.d_c + 2 * c.s_c - 0.01) B_d = b_s - 2 * p.w_s;
      if (plate_grows) L_d += 2 * p.w_s;
    } else {
      Q = p.w_s;
    }
    const double zx1 = x_w - b_s / 2 - U, zx2 = x_w + b_s / 2 + U;
    Fill_Rect(zx1, c.y_m - L_d / 2 - Q, zx2, c.y_m + L_d / 2 + Q, kGrey, 64, zone_outline ? kGrey : -1);
    if (b_s > c.d_c + 0.01) {
      Line(zx1, c.y_m - L_d / 2 - Q, zx1, c.y_m + L_d / 2 + Q);
      Line(zx2, c.y_m - L_d / 2 - Q, zx2, c.y_m + L_d / 2 + Q);
    }
    Weld_Symbol(zx1, c.y0 + 0.6 * (c.y_m - c.y0), p.a_s, 1, s);
  }
  Style_Rect(x_w - B_d / 2, c.y_m - L_d / 2, x_w + B_d / 2, c.y_m + L_d / 2, 6, kGrey);
  Black();
  const double y = stiffened ? c.y_m : c.y0 - u;
  Dim(x_w + b_s / 2, y, x_w - b_s / 2, y, 2);
}

// Rectangle of a stiffener in style 6 with a grey outline and lines at its ends.
void Stiffener(double x1, double y1, double x2, double y2) {
  Style_Rect(x1, y1, x2, y2, 6, kGrey);
  Line(x1, y1, x1, y2);
  Line(x2, y1, x2, y2);
}

void Beam_Stub(double x_P, double x_S, double y_lower, double y_upper, double t_fb) {
  // y_lower / y_upper: centre lines of the two flanges.
  Style_Rect(x_P, y_upper - t_fb / 2, x_S, y_upper + t_fb / 2, 7);
  Line(x_P, y_upper + t_fb / 2, x_S, y_upper + t_fb / 2);
  Fill_Rect(x_P, y_lower + t_fb / 2, x_S, y_upper - t_fb / 2, kLightBlue, kWebPattern);
  Line(x_P, y_upper - t_fb / 2, x_S, y_upper - t_fb / 2);
  Style_Rect(x_P, y_lower - t_fb / 2, x_S, y_lower + t_fb / 2, 7);
  Line(x_P, y_lower - t_fb / 2, x_S, y_lower - t_fb / 2);
  Line(x_P, y_lower + t_fb / 2, x_S, y_lower + t_fb / 2);
  Line(x_P, y_lower - t_fb / 2, x_P, y_upper + t_fb / 2);
}

// Layout 1: the column's cross-section with its caption and main dimensions.
void Cross_Section(const ProfileRecord* given, double t_wc, double t_fc, double b_fc, double d_c, double s_c,
                   bool library_name, double s, double x0, double y0, double e1, double u) {
  ProfileRecord p;
  if (given && given->status != PROFILE_NONE && given->h > 0.1) {
    Profile_Copy(given, &p);
  } else {
    Profile_Init(&p);
    p.status = PROFILE_PARAMETRISED;
    p.type = PROFILE_I;
    p.t_w = V(t_wc), p.t_fo = p.t_fu = V(t_fc), p.b_fo = p.b_fu = V(b_fc), p.rolled = 1;
    p.r_o = p.r_u = V(s_c);
    p.h = V(d_c) + 2 * (p.t_fo + p.r_o);
  }
  if (Profile_Validate(&p, nullptr, 0, "") != 0) return;
  Section(p, SectionPlace{x0, y0 + p.h, g_sketch_styles[7].pen}, s);
  char caption[96] = "Stützenprofil";
  if (library_name && given && given->status == PROFILE_LIBRARY) {
    char name[PROFILE_NAME_SIZE + 1];
    std::snprintf(name, sizeof name, "%s", given->name);
    std::snprintf(caption, sizeof caption, "Stützenprofil %s", name);
  }
  Trim_Blanks(caption);
  Text(x0, y0 - 0.2 * u, 2, 4, caption);
  Black();
  Dim(x0 - p.b_fo / 2, y0 - u, x0 + p.b_fo / 2, y0 - u, 0);
  Dim(x0 - p.t_w / 2, y0 + p.h + u, x0 + p.t_w / 2, y0 + p.h + u, 0);
  Dim(x0 + e1 / 2 + u, y0 + p.h, x0 + e1 / 2 + u, y0 + p.h - p.t_fo, 0);
}

// The cleat angle of component 2's flange cleat, its legs 0.6·d_c long.
void Draw_Angle(double leg, double t_a, double r_a, double x, double y, bool mirrored, double s) {
  SectionPlace at{x, y, g_sketch_styles[5].pen};
  at.mirror_y = mirrored;
  Section(Angle_Profile(leg, t_a, r_a), at, s);
}

void Cleat_Pair(const Column& c, double y_F, double y_L, double t_a, double r_a, double s, double x_d) {
  Draw_Angle(0.6 * c.d_c, t_a, r_a, c.x_R, y_F + t_a / 2, true, s);
  Draw_Angle(0.6 * c.d_c, t_a, r_a, c.x_R, y_L - t_a / 2, false, s);
  Weld_Symbol(c.x_R + t_a + r_a / 4, y_F + 1.5 * t_a + r_a / 4, r_a, 3, s);
  Black();
  Dim(x_d, y_F + t_a / 2, x_d, y_F + 1.5 * t_a, 2);
}

}  // namespace

void Gksketch_Draw_Gk01(const Gk01Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc, (void)m1;
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  if (r) Gksketch_Extent_Gk01(r, &e1, &e2, &e3, &e4);
  if (!Start(layout, e1, e2) || !r) return;
  const double u = m2 * s;
  if (layout == 1) {
    Cross_Section(r->profiles_given ? &r->column_profile : nullptr, r->t_wc, r->t_fc, r->b_fc, r->d_c, r->s_c, true,
                  s, x0, y0, e1, u);
    Black();
    return;
  }
  const Column c = Elevation(r->d_c, r->t_fc, r->s_c, x0, y0, e2, std::max(e3, e4));
  Draw_Column(c);
  Column_Dimensions(c, c.y_t + 0.3 * u, false);
  const bool st = r->stiffeners != 0;
  const double t_st = V(r->stiffener.thickness), d_st = V(r->d_st);
  const WebPlate wp{r->n_wp, V(r->web_plate.thickness), V(r->web_plate.width), V(r->a_s),
                    r->a_s > 0.1 && r->a_s < r->web_plate.thickness - 0.001 ? kSqrt2 * V(r->a_s) : 0.0};
  const double L_d = st ? d_st - t_st - 2 * wp.w_s : c.h_c + 2 * c.s_c;
  Draw_Web_Plate(c, wp, L_d, st ? wp.w_s : 0.0, false, true, st, s, u);
  if (st) {
    const double l_st = V(r->stiffener.length), full = c.d_c + 2 * c.s_c;
    const double L_st = l_st > 0.1 ? std::min(l_st, full) : full;
    Stiffener(c.x_Ri - L_st, c.y_m - (d_st + t_st) / 2, c.x_Ri, c.y_m - (d_st - t_st) / 2);
    if (r->stiffener_zone == 0) Stiffener(c.x_Ri - L_st, c.y_m + (d_st - t_st) / 2, c.x_Ri, c.y_m + (d_st + t_st) / 2);
    Black();
    Dim(x0 + u, c.y_m - (d_st + t_st) / 2, x0 + u, c.y_m - (d_st - t_st) / 2, -2);
    if (r->stiffener_zone == 0) Dim(x0 + u, c.y_m + (d_st - t_st) / 2, x0 + u, c.y_m + (d_st + t_st) / 2, 2);
    Dim(x0 + 2 * u, c.y_m - d_st / 2, x0 + 2 * u, c.y_m + d_st / 2, 2);
    Dim(c.x_Ri, y0 - u, c.x_Ri - L_st, y0 - u, 2);
  }
  const double h = st ? V(r->h_b) : c.h_c, t_f = st ? V(r->t_fb) : c.t_fc;
  Fill_Rect(c.x_R, c.y_m - h / 2, x0, c.y_m + h / 2, kLightBlue, kWebPattern);
  Line(c.x_R, c.y_m - h / 2, c.x_R, c.y_m + h / 2);
  for (double y : {c.y_m - h / 2, c.y_m + h / 2, c.y_m - h / 2 + t_f, c.y_m + h / 2 - t_f})
    Line(c.x_R, y, x0, y, kGrey);
  Force_Pen();
  const double a_L = std::max(c.d_c / 4, 0.6 * s);
  double y_A, x_A, y_B, x_B;
  if (wp.n <= 0) {
    y_A = y0 + c.s_c + t_f / 2 + (st ? t_st : 0.0);
    x_A = c.x_R - a_L / 2 - c.t_fc - c.s_c;
    y_B = c.y_t - c.s_c - t_f / 2 - (st ? t_st : 0.0);
    x_B = c.x_R - c.d_c - c.t_fc - c.s_c + a_L / 2;
  } else {
    const bool inside = a_L + h < L_d;
    y_A = inside ? c.y_m + (t_f - h) / 2 : c.y_m - L_d / 2 + a_L / 2;
    x_A = c.x_R - a_L / 2 + (wp.b_s - c.d_c) / 2 - c.t_fc - c.s_c;
    y_B = inside ? c.y_m + (h - t_f) / 2 : c.y_m + L_d / 2 - a_L / 2;
    x_B = c.x_R + a_L / 2 - (c.d_c + wp.b_s) / 2 - c.t_fc - c.s_c;
  }
  Arrow_H(x_A, y_A, a_L, "");
  Arrow_V(x_A, y_A + a_L / 2, -a_L, "");
  Arrow_V(x_A, y_A + a_L / 2 - 0.2 * s, 0.0, "Vwp");
  Arrow_H(x_B, y_B, -a_L, "");
  Arrow_V(x_B, y_B - a_L / 2, a_L, "");
  Arrow_V(x_B, y_B - a_L / 2 + 0.2 * s, 0.0, "Vwp");
  Black();
}

void Gksketch_Draw_Gk02(const Gk02Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc, (void)m1;
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  if (r) Gksketch_Extent_Gk02(r, &e1, &e2, &e3, &e4);
  if (!Start(layout, e1, e2) || !r) return;
  const double u = m2 * s;
  if (layout == 1) {
    Cross_Section(r->profiles_given ? &r->column_profile : nullptr, r->t_wc, r->t_fc, 0.0, r->d_wc, r->s_c, false,
                  s, x0, y0, e1, u);
    Black();
    return;
  }
  const double H = std::max(e3, e4);
  const Column c = Elevation(r->d_wc, r->t_fc, r->s_c, x0, y0, e2, H);
  const int k = r->kind;
  const bool cleat = k == GK02_FLANGE_CLEAT;
  const double t_fb = V(r->t_fb), a_b = V(r->a_b), e_f = V(r->e_free), t_st = V(r->stiffener.thickness);
  const bool st = r->stiffeners && r->stiffener.width > 0.1;
  double C = cleat ? t_fb + 1.4 * c.d_c : 0.6 * c.d_c;
  double D = cleat ? C : e_f >= 0.001 ? t_fb + 2 * e_f : 0.6 * c.d_c;
  if (st && !cleat) C = D = H - V(r->d_st);
  const double y_F = c.y_t - D / 2, y_L = y0 + C / 2;
  Draw_Column(c);
  if (e_f > 0.001) Line(c.x_R, c.y_t, c.x_L, c.y_t);
  Column_Dimensions(c, c.y_t + u, true);
  const double w_s = r->a_s < r->web_plate.thickness - 0.001 ? kSqrt2 * V(r->a_s) : 0.0;
  const WebPlate wp{r->n_wp, V(r->web_plate.thickness), V(r->web_plate.width), V(r->a_s), w_s};
  const double l_st = V(r->stiffener.length), full = c.d_c + 2 * c.s_c;
  const bool short_st = l_st > 0.1 && l_st < full - 0.1;
  Draw_Web_Plate(c, wp, st ? V(r->d_st) - t_st - 2 * w_s : c.h_c + (C + D) / 4, w_s, !st || short_st, true, st, s,
                 u);
  if (st) {
    const double L_st = short_st ? l_st : full, up = cleat ? t_fb : 0.0;
    const double lo = y_F + up - t_st / 2, hi = y_F + up + t_st / 2;
    Stiffener(c.x_Ri - L_st, lo, c.x_Ri, hi);
    const double w_st = r->a_st < t_st - 0.001 ? kSqrt2 * V(r->a_st) : 0.0;
    if (w_st > 0.01) {
      Weld_Section(c.x_Ri, hi, w_st, 2);
      Weld_Section(c.x_Ri, lo, w_st, 1);
      Double_Weld_Symbol(c.x_Ri - w_st / 2, hi + w_st / 2, r->a_st, 2, s);
    }
    Stiffener(c.x_Ri - L_st, y_L - up - t_st / 2, c.x_Ri, y_L - up + t_st / 2);
    Black();
    if (l_st > 0.1 && l_st < c.d_c + c.s_c - 0.1) Dim(c.x_Ri, y0 - u, c.x_Ri - L_st, y0 - u, 2);
    Dim(c.x_R - 0.75 * c.h_c, lo, c.x_R - 0.75 * c.h_c, hi, -2);
    Dim(x0 + 1.2 * s, y_L - up, x0 + 1.2 * s, y_L - up + V(r->d_st), 2);
  }
  const double x_P = c.x_R + (k == GK02_END_PLATE ? 1.2 * c.t_fc : cleat ? t_fb / 2 : 0.0);
  const double x_S = x_P + 0.8 * c.d_c + (cleat ? 0.0 : kSqrt2 * a_b);
  Beam_Stub(x_P, x_S, y_L, y_F, t_fb);
  const double E = kSqrt2 * a_b;
  if (!cleat && a_b > 0.1) {
    Weld_Section(x_P, y_F - t_fb / 2, E, 0);
    Weld_Section(x_P, y_F + t_fb / 2, E, 3);
    Weld_Symbol(x_P + E / 2, y_F - t_fb / 2 - E / 2, a_b, 0, s);
    Weld_Symbol(x_P + E / 2, y_F + t_fb / 2 + E / 2, a_b, 3, s);
  }
  if (!cleat) {
    Black();
    Dim(x0 + u, y_F - t_fb / 2, x0 + u, y_F + t_fb / 2, -2);
    if (e_f > 0.001) Dim(x0 + u, y_F + t_fb / 2, x0 + u, y_F + t_fb / 2 + e_f, 2);
  }
  if (k == GK02_END_PLATE) {
    const double s_p = V(r->s_p);
    Style_Rect(c.x_R, y_L - t_fb / 2 - 2 * a_b, x_P, y_F + t_fb / 2 + std::max(2 * a_b, E + s_p / 2), 5, kBlack);
    Dashed();
    Dr_Pen_Line(c.x_R, y_F + t_fb / 2 + E + s_p / 2, x_P, y_F + t_fb / 2 + E, kBlack, 2);
    Dr_Pen_Line(c.x_R, y_F - t_fb / 2 - E - s_p / 2, x_P, y_F - t_fb / 2 - E, kBlack, 2);
    Solid();
    Black();
    Dim(x0 + u, y_F - t_fb / 2 - E - s_p / 2, x0 + u, y_F - t_fb / 2, -2);
  }
  if (cleat) Cleat_Pair(c, y_F, y_L, t_fb, a_b, s, x0 + u);
  Force_Pen();
  const double a_L = std::max(0.2 * c.d_c, 0.6 * s);
  const double y_A = cleat ? y_F + t_fb : y_F, x_A = cleat ? c.x_R + t_fb + a_b : c.x_R + c.s_c;
  Arrow_H(x_A, y_A, -a_L, "");
  Arrow_H(c.x_R - c.t_fc, y_A, a_L, "Fc");
  Black();
}

void Gksketch_Draw_Gk03(const Gk03Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc, (void)m1;
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  if (r) Gksketch_Extent_Gk03(r, &e1, &e2, &e3, &e4);
  if (!Start(layout, e1, e2) || !r) return;
  const double u = m2 * s;
  if (layout == 1) {
    Cross_Section(r->profile_given ? &r->column_profile : nullptr, r->t_wc, r->t_fc, 0.0, r->d_c, r->s_c, false, s,
                  x0, y0, e1, u);
    Black();
    return;
  }
  const double H = std::max(e3, e4);
  const Column c = Elevation(r->d_c, r->t_fc, r->s_c, x0, y0, e2, H);
  const bool bolted = r->bolted != 0, st = r->stiffeners != 0;
  const double t_fb = V(r->t_fb), a_b = V(r->a_b), e_c = V(r->column_end), t_st = V(r->stiffener.thickness);
  double B = bolted ? 0.6 * c.d_c : e_c >= 0.001 ? t_fb + 2 * e_c : 0.6 * c.d_c, U = 0.3 * c.d_c;
  if (st) B = 2 * (U = (H + t_fb - c.h_c) / 2);
  const double y_F = y0 + B / 2, y_O = c.y_t - U;
  Draw_Column(c);
  if (!bolted && e_c > 0.001) Line(c.x_R, y0, c.x_L, y0);
  Column_Dimensions(c, c.y_t + u, true);
  const double w_s = r->a_s < r->web_plate.thickness - 0.001 ? kSqrt2 * V(r->a_s) : 0.0;
  const WebPlate wp{r->web_plates, V(r->web_plate.thickness), V(r->web_plate.width), V(r->a_s), w_s};
  const double l_st = V(r->stiffener.length), full = c.d_c + 2 * c.s_c;
  const bool short_st = l_st > 0.1 && l_st < full - 0.1;
  Draw_Web_Plate(c, wp, st ? c.h_c - t_fb - t_st - 2 * w_s : c.h_c + (0.6 * c.d_c + B) / 4, w_s, !st || short_st,
                 false, st, s, u);
  if (st) {
    const double L_st = short_st ? l_st : full;
    Stiffener(c.x_Ri - L_st, y_O + t_st / 2 - t_st, c.x_Ri, y_O + t_st / 2);
    const double lo = y_F - t_st / 2, hi = y_F + t_st / 2;
    Stiffener(c.x_Ri - L_st, lo, c.x_Ri, hi);
    if (r->a_st > 0.1) {
      const double w_st = kSqrt2 * V(r->a_st);
      Weld_Section(c.x_Ri, hi, w_st, 2);
      Weld_Section(c.x_Ri, lo, w_st, 1);
      Double_Weld_Symbol(c.x_Ri - w_st / 2, lo - w_st / 2, r->a_st, 1, s);
      if (l_st < 0.1 || l_st > full - 0.01) {
        Weld_Section(c.x_Ri - L_st, hi, w_st, 3);
        Weld_Section(c.x_Ri - L_st, lo, w_st, 0);
      }
      Double_Weld_Symbol(c.x_Ri - 0.7 * L_st, lo, r->a_st, 1, s);
    }
    Black();
    if (l_st > 0.1 && l_st < c.d_c + c.s_c - 0.1) Dim(c.x_Ri, y0 - u, c.x_Ri - L_st, y0 - u, 2);
    Dim(c.x_R - c.h_c / 2, lo, c.x_R - c.h_c / 2, hi, -2);
  }
  const double x_P = c.x_R + (bolted ? 1.2 * c.t_fc : 0.0);
  const double x_S = x_P + std::max(0.6 * c.d_c, c.h_c) + kSqrt2 * a_b;
  Beam_Stub(x_P, x_S, y_F, y_O, t_fb);
  const double E = kSqrt2 * a_b;
  Weld_Section(x_P, y_F - t_fb / 2, E, 0);
  Weld_Section(x_P, y_F + t_fb / 2, E, 3);
  Double_Weld_Symbol(x_P + E / 2, y_F + t_fb / 2 + E / 2, a_b, 3, s);
  if (bolted) Style_Rect(c.x_R, y_F - t_fb / 2 - 2 * a_b, x_P, y_O + t_fb / 2 + 2 * a_b, 5, kBlack);
  Black();
  Dim(x0 + u, y_F - t_fb / 2, x0 + u, y_F + t_fb / 2, 2);
  if (!bolted && e_c > 0.001) Dim(x0 + u, y0, x0 + u, y0 + e_c, 0);
  Force_Pen();
  const double a_L = std::max(0.6 * s, 0.2 * c.d_c);
  Arrow_H(c.x_R - c.t_fc - a_L, y_F, -a_L, "");
  Arrow_H(c.x_R - c.t_fc - a_L - 0.2 * s, y_F, 0.0, "Ft");
  Arrow_H(c.x_R + c.s_c + a_L, y_F, a_L, "");
  Black();
}
