// The column at a side's connection face in the elevation: its body,
// flanges and end, its name, its supplementary web plate, the plate on its
// head at a frame corner or T-joint, and its stiffeners with their
// thickness dimensions and weld marks.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/constants.h"
#include "core/textutil.h"
#include "detail/detailparts.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "joint/jointgeo.h"
#include "oli/olicolor.h"
#include "oli/olitext.h"
#include "oli/plotexp.h"
#include "sections/profile.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
using jc::kPi;

double Pos(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

// The values of the column every part of it is placed by.
struct Column {
  double d, x_c, h_c, t_near, t_far, w_c;
  double X0;       // the near flange's inner face
  double L, L_b;   // the beam's upper and lower edge at the face
  double y_t, y_b; // upper and lower stiffener levels
  double e1;       // to the column's free end, 0 continuous
  double H, u;
};

Column Read_Column(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const ConnectionModel& m = *f.m;
  const ProfileRecord& c = m.column.profile;
  Column k{};
  k.d = p.d;
  k.x_c = p.g->x_c;
  k.h_c = f.L.h_c;
  // The right flange (t_fu) stands at the right side's face.
  k.t_near = Pos(p.side == 0 ? c.t_fu : c.t_fo);
  k.t_far = Pos(p.side == 0 ? c.t_fo : c.t_fu);
  k.w_c = std::max(0.0, k.h_c - k.t_near - k.t_far);
  k.X0 = k.x_c - k.d * k.t_near;
  k.L = p.g->y_t;
  k.L_b = p.g->y_b;
  // Both passes put the stiffeners at the right beam's levels.
  double ref = k.L;
  if (p.side == 1 && m.sides == SIDES_BOTH && std::fabs(f.L.level_difference) > 0.01) ref -= f.L.level_difference;
  k.y_t = ref + Pos(m.column.stiffener_top_level);
  k.y_b = k.y_t + Pos(m.column.stiffener_spacing);
  k.e1 = Pos(p.s->column_end_distance);
  k.H = f.L.H;
  k.u = f.u;
  return k;
}

int Variant(const ConnectionModel& m, int type, int v) { return m.connection_type == type && m.corner_variant == v; }
int Vertical_Variant(const ConnectionModel& m) {
  return Variant(m, JOINT_FRAME_CORNER, 1) || Variant(m, JOINT_T_JOINT, 1);
}
int Horizontal_Variant(const ConnectionModel& m) {
  return Variant(m, JOINT_FRAME_CORNER, 2) || Variant(m, JOINT_T_JOINT, 2);
}

double Cos_Beam(const DetailSidePass& p) { return 1.0 / std::sqrt(1.0 + p.tan_b * p.tan_b); }

// The slope of the column head (tangent): a frame corner's follows the beam.
double Head_Slope(const DetailSidePass& p) {
  const ConnectionModel& m = *p.f->m;
  if (Variant(m, JOINT_FRAME_CORNER, 1)) return p.tan_b;
  if (Variant(m, JOINT_T_JOINT, 1)) {
    const double t = std::tan(Joint_Column_Head_Angle(&m, p.side)) * p.d;
    return std::isfinite(t) && std::fabs(t) < 1e4 ? t : 0.0;
  }
  return 0.0;
}

// The welded side's tension plate, or 0.
double Tension_Plate_Thickness(const DetailSidePass& p, double* a_f, double* a_w) {
  int present = 0;
  double v1 = 0.0, v2 = 0.0, v3 = 0.0;
  PlateRecord plate{};
  Joint_Get_Tension_Plate(p.f->m, p.side, 0, &present, &v1, &v2, &v3, &plate);
  if (a_f) *a_f = v2;
  if (a_w) *a_w = v3;
  return present ? Pos(plate.thickness) : 0.0;
}

// The far face's end, y_e' of y_e.
double Far_End(const DetailSidePass& p, const Column& k, double y_e) {
  const ConnectionModel& m = *p.f->m;
  if ((Horizontal_Variant(m) && std::fabs(p.tan_b) > 0.0) || Variant(m, JOINT_T_JOINT, 1))
    return y_e + k.h_c * (Variant(m, JOINT_T_JOINT, 1) ? Head_Slope(p) : p.tan_b);
  DetailPlane pl{};
  if (Detail_Diagonal_Plane(p, &pl)) {
    // Cut along the column-side plate's face.
    const double y = Detail_Plane_Y(pl, -(pl.h0 + pl.t), k.x_c - k.d * k.h_c);
    return std::isfinite(y) ? std::max(0.0, y) : y_e;
  }
  return y_e;
}

void Column_Body(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  const double y_e = Detail_Column_End(p), y_f = Far_End(p, k, y_e);
  const double xf = k.x_c - k.d * k.h_c;
  Detail_Export_Part(0, 2);
  const double xs[4] = {k.x_c, k.x_c, xf, xf}, ys[4] = {y_e, k.H, k.H, y_f};
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Dr_Fill(g_detail_style.member_colour, g_detail_style.member_pattern, 4, xs, ys);
  // The ends where the column is cut off, in the member colour.
  Cad_Set_Pen(6);
  Cad_Set_Line_Type(3);
  Dr_Pen_Line(k.x_c, k.H, xf, k.H, g_detail_style.member_colour, 1);
  Dr_Pen_Line(xf, y_f, k.x_c, y_e, g_detail_style.member_colour, 1);
  Cad_Set_Pen(2);
  Cad_Set_Line_Type(0);
  // The flanges along both faces, their upper edges following the end.
  const double slope = k.h_c > 0.0 ? (y_f - y_e) / k.h_c : 0.0;
  const double xn = k.x_c - k.d * k.t_near, xi = xf + k.d * k.t_far;
  const double near_x[4] = {k.x_c, k.x_c, xn, xn}, near_y[4] = {y_e, k.H, k.H, y_e + slope * k.t_near};
  const double far_x[4] = {xf, xf, xi, xi}, far_y[4] = {y_f, k.H, k.H, y_f - slope * k.t_far};
  if (k.t_near > 0.001) Dr_Fill(g_detail_style.plate_colour, g_detail_style.plate_pattern, 4, near_x, near_y);
  if (k.t_far > 0.001) Dr_Fill(g_detail_style.plate_colour, g_detail_style.plate_pattern, 4, far_x, far_y);
  Dr_Pen_Line(k.x_c, y_e, k.x_c, k.H, 0, 2);
  Dr_Pen_Line(xf, k.H, xf, y_f, 0, 2);
  const int end_line = m.connection_type == JOINT_FRAME_CORNER || Variant(m, JOINT_T_JOINT, 1) ||
                       (m.connection_type == JOINT_BEAM_COLUMN && k.e1 > 0.1);
  if (end_line) Dr_Pen_Line(xf, y_f, k.x_c, y_e, 0, 2);
}

void Column_Name(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  const ProfileRecord& c = m.column.profile;
  if (c.status != PROFILE_LIBRARY) return;
  char name[sizeof c.name];
  std::memcpy(name, c.name, sizeof name);
  name[sizeof name - 1] = '\0';
  if (!Trim_Blanks(name)) return;
  Detail_Export_Part(2, 0);
  Plot_Use_Palette_Color(0);
  const double xf = k.x_c - k.d * k.h_c;
  if (Variant(m, JOINT_T_JOINT, 2) && p.s->member.haunch && p.s->member.haunch_both_sides) {
    Dr_Text(xf + k.d * (k.t_far + 0.1 * k.u), k.H, 2, 3, name);
  } else {
    const double x = xf + k.d * 0.15 * k.u, y = k.H - 0.5 * k.u;
    if (Dr_Finite({x, y})) Oli_Draw_Text_Vertical(x, y, name);
  }
  Detail_Export_Part(0, 2);
}

// The supplementary web plate between the flanges, its weld band, its two
// dimensions and its weld symbol.
void Web_Plate(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  int n = 0;
  PlateRecord plate{};
  const double a = m.column.web_plate_weld;
  Joint_Get_Web_Plate(&m, p.side, 0, &n, a, &plate, 0);
  const double t = Pos(plate.thickness), b_w = Pos(plate.width), l_w = Pos(plate.length);
  if (n <= 0 || t <= 0.1 || b_w <= 0.1 || l_w <= 0.1) return;
  const double cx = k.X0 - k.d * 0.5 * k.w_c;
  double cy = 0.5 * (k.y_t + k.y_b);
  if (Pos(m.column.stiffener_spacing) <= 0.1) {
    const ProfileRecord& beam = p.s->member.beam_profile;
    cy = 0.5 * (k.L + 0.5 * Pos(beam.t_fo) + k.L_b - 0.5 * Pos(beam.t_fu));
  }
  if (Vertical_Variant(m)) {
    const double t_z = Tension_Plate_Thickness(p, nullptr, nullptr);
    cy = k.L + (t_z > 0.1 ? t_z / Cos_Beam(p) : 0.0) + 0.5 * l_w;
  }
  const double g = std::isfinite(a) && a >= 0.001 && a <= t - 0.001 ? a * kSqrt2 : 0.0;
  double side_g = g, b = b_w, l = l_w, top_g = g;
  double r1 = 0.0, r2 = 0.0;
  Profile_Fillet_Sizes(&m.column.profile, &r1, &r2, nullptr, nullptr);
  if (b_w > k.w_c + 0.01 - Pos(r1) - Pos(r2)) {
    side_g = std::min(g, std::max(0.0, 0.5 * (k.w_c - b_w)));
    if (m.column.stiffener_count != 0) l = l_w - 2.0 * g;
    else top_g = 0.0;
    if (b_w > k.w_c - 0.01) b = b_w - 2.0 * g;
  }
  Detail_Export_Part(1, 1);
  if (g > 0.01)
    Partdraw_Rectangle(cx - 0.5 * b - side_g, cy - 0.5 * l - top_g, cx + 0.5 * b + side_g, cy + 0.5 * l + top_g,
                       g_detail_style.weld_colour, 64, 1, 0);
  Detail_Export_Part(0, 2);
  Partdraw_Rectangle(cx - 0.5 * b_w, cy - 0.5 * l_w, cx + 0.5 * b_w, cy + 0.5 * l_w, 2, 59, 1, 0);
  Detail_Export_Part(2, 0);
  if (!(Vertical_Variant(m) && std::fabs(p.tan_b) > 0.0))
    Detail_Dimension(cx - 0.3 * b_w, cy - 0.5 * l_w, cx - 0.3 * b_w, cy + 0.5 * l_w, -2);
  Detail_Dimension(cx + 0.5 * b_w, cy + 0.3 * l_w, cx - 0.5 * b_w, cy + 0.3 * l_w, -2);
  if (Weld_Marked(a, 0.1, t)) {
    Weld_Marks_Begin();
    const int alone = p.side == 0 && !(p.f->view == 2 && m.sides == SIDES_BOTH);
    // Given as seen: no mirror.
    Weld_Symbol(1.0, cx - k.d * 0.5 * b_w, cy - 0.1 * l_w, a, alone ? 1 : 0, k.u, 0);
    Weld_Marks_End();
  }
  Detail_Export_Part(0, 2);
}

// A plate across the column head, sloped with it: its upper face at y_top
// at the near end, from x1 to x2 (runs from the face, d applied here).
void Head_Plate(const Column& k, double slope, double y_top, double r1, double r2, double t, int pen, int pattern,
                int weight) {
  const double c = std::sqrt(1.0 + slope * slope);
  const double xs[4] = {k.x_c - k.d * r1, k.x_c - k.d * r2, k.x_c - k.d * r2, k.x_c - k.d * r1};
  const double ys[4] = {y_top + r1 * slope, y_top + r2 * slope, y_top + r2 * slope + t * c, y_top + r1 * slope + t * c};
  Partdraw_Polygon(4, xs, ys, pen, pattern, weight, 0);
  // Its thickness at 30 % of its length from the far flange.
  const double r = r2 - 0.3 * (r2 - r1);
  Detail_Dimension(k.x_c - k.d * r, y_top + r * slope, k.x_c - k.d * r, y_top + r * slope + t * c, -2);
}

// The strap lies on the column head from the far flange's inner face over
// the near flange and the end plate onto the beam; welded under it to the
// inner faces of both flanges (the near one while it is thicker than the
// weld) and to the web.
void Strap_On_Head(const Column& k, const DetailStrap& z, double a_f, double a_w) {
  const double c = std::sqrt(1.0 + z.slope * z.slope), tv = z.t * c;
  Detail_Export_Part(0, 2);
  Head_Plate(k, z.slope, k.L - tv, z.r_free, z.r_far, z.t, g_detail_style.plate_colour, g_detail_style.plate_pattern, 2);
  if (!Weld_Marked(a_f, 0.1, z.t)) return;
  const double g = a_f * kSqrt2, xf = k.x_c - k.d * z.r_far, yf = k.L + z.r_far * z.slope;
  Weld_Marks_Begin();
  Weld_Section(k.d, xf, yf, g, 3);
  Weld_Symbol(k.d, xf + k.d * 0.5 * g, yf + 0.5 * g, a_f, 3, k.u, 1);
  if (a_f <= k.t_near - 0.001) Weld_Section(k.d, k.X0, k.L + k.t_near * z.slope, g, 2);
  if (Weld_Marked(a_w, 0.1, z.t)) {
    const double r = k.t_near + 0.4 * k.w_c;
    Weld_Symbol(k.d, k.x_c - k.d * r, k.L + r * z.slope, a_w, 3, k.u, 1);
  }
  Weld_Marks_End();
}

// The plates a frame corner or T-joint of the vertical kind carries on the
// column head, with their flange welds.
void Head_Plates(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  if (!Vertical_Variant(m)) return;
  double a_f = 0.0, a_w = 0.0;
  const double t = Tension_Plate_Thickness(p, &a_f, &a_w);
  if (t <= 0.1) return;
  DetailStrap z{};
  if (Detail_Strap(p, &z)) {
    Strap_On_Head(k, z, a_f, a_w);
    return;
  }
  const double slope = Head_Slope(p);
  const int welded = p.s->side_kind == SIDE_WELDED, tee = Variant(m, JOINT_T_JOINT, 1);
  double top = k.L;
  if (!welded && tee && Pos(p.s->end_plate_overhang_top) > 0.0) top -= Pos(p.s->end_plate_overhang_top);
  const double r1 = welded && !tee ? 0.0 : k.t_near, r2 = k.h_c - k.t_far;
  Detail_Export_Part(0, 2);
  const int light = !welded || tee;
  Head_Plate(k, slope, top, r1, r2, t, light ? g_detail_style.stiffener_colour : g_detail_style.plate_colour,
             light ? g_detail_style.stiffener_pattern : g_detail_style.plate_pattern, light ? 1 : 2);
  if (!Weld_Marked(a_f, 0.1, t)) return;
  const double c = std::sqrt(1.0 + slope * slope), g = a_f * kSqrt2, tv = t * c;
  const double xf = k.x_c - k.d * r2;
  Weld_Marks_Begin();
  // At the far flange's inner face, under and above the plate.
  Weld_Section(k.d, xf, top + r2 * slope + tv, g, 0);
  Weld_Section(k.d, xf, top + r2 * slope, g, 3);
  Weld_Symbol(k.d, xf + k.d * 0.5 * g, top + r2 * slope + tv + 0.5 * g, a_f, 3, k.u, 1);
  if (r1 > 0.0 && a_f <= k.t_near - 0.001) {
    Weld_Section(k.d, k.X0, top + r1 * slope + tv, g, 1);
    Weld_Symbol(k.d, k.X0 - k.d * 0.5 * g, top + r1 * slope + tv + 0.5 * g, a_f, 2, k.u, 0);
  }
  if (Weld_Marked(a_w, 0.1, t))
    Weld_Symbol(k.d, k.x_c - k.d * (r1 + 0.4 * (r2 - r1)), top + (r1 + 0.4 * (r2 - r1)) * slope + tv, a_w, 3, k.u, 1);
  Weld_Marks_End();
}

// ---- Stiffeners ----------------------------------------------------------

struct Stiffener {
  double y, t, length;
  double a_f, a_w;     // throats; marks only within the limits
  double t_limit;      // the column block's thickness the welds are checked against
  int far_welds;       // sections at the far flange
  int lower;           // symbols on the lower face
  int symbols;         // 0 none (stiffeners at the other beam's flanges)
  int reduced_top;     // the upper section in its reduced form
  int placement;       // of the thickness dimension
  double dim_x;        // of the thickness dimension
  int haunch;          // at a haunch's flange: the web symbol's own rule
  double slope;        // tangent of an inclined stiffener (0 level): a band parallel to the beam
};

// Which of a stiffener's welds are marked; the marks' export when any is.
int Stiffener_Marks_Begin(const Stiffener& s, int* flange, int* web) {
  *flange = Weld_Marked(s.a_f, 0.0707, s.t_limit);
  *web = Weld_Marked(s.a_w, 0.1, s.t_limit);
  if (!*flange && !(*web && s.symbols)) return 0;
  Weld_Marks_Begin();
  return 1;
}

// An inclined stiffener: a band falling by the slope towards the far
// flange, t/cos thick measured vertically, with fillet triangles in its
// corners at the flanges and its symbols on the lower face.
void Draw_Inclined_Stiffener(const Column& k, const Stiffener& s) {
  const double X1 = k.X0 - k.d * s.length, d = k.d, m = s.slope, alpha = std::atan(m);
  const double tv = s.t * std::sqrt(1.0 + m * m), y1 = s.y + s.length * m;
  Detail_Export_Part(0, 2);
  Partdraw_Band(k.X0, s.y, X1, y1, 0.0, tv, g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, 1, 0);
  int flange = 0, web = 0;
  if (!Stiffener_Marks_Begin(s, &flange, &web)) return;
  const double g = s.a_f * kSqrt2;
  if (flange) {
    Weld_Triangle(d, k.X0, s.y - 0.5 * tv, g, 0.5 * kPi, 0.5 * kPi + alpha);
    Weld_Triangle(d, k.X0, s.y + 0.5 * tv, g, kPi + alpha, 0.5 * kPi - alpha);
    if (s.far_welds) {
      Weld_Triangle(d, X1, y1 - 0.5 * tv, g, alpha, 0.5 * kPi - alpha);
      Weld_Triangle(d, X1, y1 + 0.5 * tv, g, -0.5 * kPi, 0.5 * kPi + alpha);
    }
    if (s.symbols) {
      const double x = s.far_welds ? X1 + d * 0.5 * g : k.X0 - d * 0.5 * g;
      const double y = (s.far_welds ? y1 : s.y) + 0.5 * tv + 0.5 * g;
      Weld_Symbol(d, x, y, s.a_f, 2, k.u, 1);
    }
  }
  if (web && s.symbols)
    Weld_Symbol(d, k.X0 - 0.4 * d * s.length, s.y + 0.5 * tv + 0.4 * s.length * m, s.a_w, 2, k.u, 1);
  Weld_Marks_End();
}

void Draw_Stiffener(const Column& k, const Stiffener& s) {
  if (std::fabs(s.slope) > 0.0) {
    Draw_Inclined_Stiffener(k, s);
    return;
  }
  const double X1 = k.X0 - k.d * s.length, h = 0.5 * s.t, d = k.d;
  Detail_Export_Part(0, 2);
  Partdraw_Rectangle(k.X0, s.y - h, X1, s.y + h, g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern,
                     1, 0);
  Detail_Dimension(s.dim_x, s.y - h, s.dim_x, s.y + h, s.placement);
  int flange = 0, web = 0;
  if (!Stiffener_Marks_Begin(s, &flange, &web)) return;
  const double g = s.a_f * kSqrt2;
  if (flange) {
    for (int far = 0; far <= s.far_welds; ++far) {
      const double x = far ? X1 : k.X0;
      // Near flange: lower face quadrant 2, upper 1; far flange 3 and 0.
      Weld_Section(d, x, s.y + h, g, far ? 3 : 2);
      if (s.reduced_top) Weld_Section(d, x, s.y - h, s.a_f, far ? 3 : 2);
      else Weld_Section(d, x, s.y - h, g, far ? 0 : 1);
    }
    if (s.symbols) {
      const int far = s.far_welds;
      const double x = far ? X1 + d * 0.5 * g : k.X0 - d * 0.5 * g;
      if (s.lower) {
        Weld_Symbol(d, x, s.y + h + 0.5 * g, s.a_f, far ? 3 : 2, k.u, 1);
      } else {
        const double y = s.reduced_top ? s.y - h : s.y - h - 0.5 * g;
        Weld_Symbol(d, x, y, s.a_f, far ? 0 : 1, k.u, 1);
      }
    }
  }
  if (web && s.symbols) {
    const double x = k.X0 - 0.4 * d * s.length;
    // The upper stiffener's direction is the same on both sides.
    if (s.lower) Weld_Symbol(d, x, s.y + h, s.a_w, 3, k.u, 1);
    else if (s.haunch) Weld_Symbol(1.0, x, s.y - h, s.a_w, d > 0.0 && !s.far_welds ? 1 : 0, k.u, 1);
    else Weld_Symbol(1.0, x, s.y - h, s.a_w, s.far_welds ? 0 : 1, k.u, 1);
  }
  Weld_Marks_End();
}

Stiffener Column_Stiffener(const DetailSidePass& p, const Column& k, double y) {
  const ColumnBlock& c = p.f->m->column;
  Stiffener s{};
  s.y = y;
  s.t = Pos(c.stiffener.thickness);
  s.t_limit = s.t;
  s.length = Pos(c.stiffener.length) >= 0.1 ? Pos(c.stiffener.length) : k.w_c;
  s.a_f = c.stiffener_weld_flange;
  s.a_w = c.stiffener_weld_web;
  s.far_welds = c.stiffeners_all_flanges != 0;
  s.symbols = 1;
  s.dim_x = k.X0 - 0.7 * k.d * s.length;
  return s;
}

void Upper_Stiffener(const DetailSidePass& p, const Column& k) {
  const ConnectionSide& side = *p.s;
  Stiffener s = Column_Stiffener(p, k, k.y_t);
  if (side.side_kind == SIDE_WELDED) {
    const double t_z = Tension_Plate_Thickness(p, nullptr, nullptr);
    if (t_z > 0.1) s.t = t_z;
  }
  if (s.t <= 0.1) return;
  s.dim_x = k.X0 - 0.7 * k.d * s.length;
  s.placement = -2;
  // The column ends too close above for the full section on the upper face.
  const double g = s.a_f * kSqrt2;
  if (side.side_kind == SIDE_WELDED) s.reduced_top = k.e1 > 0.1 && g > k.e1 + 0.001;
  else if (side.side_kind == SIDE_END_PLATE)
    s.reduced_top = k.e1 > 0.1 && g > Pos(side.end_plate_overhang_top) + 0.001;
  Draw_Stiffener(k, s);
}

// The intermediate stiffener of the side and the lower stiffener, top down.
void Lower_Stiffeners(const DetailSidePass& p, const Column& k, int column) {
  const ConnectionModel& m = *p.f->m;
  const ConnectionSide& side = *p.s;
  const double s_gap = Pos(m.column.stiffener_spacing);
  if (s_gap <= 0.1) return;
  // Inclined stiffeners follow the beam where it has no haunch.
  const double slope = m.column.stiffener_inclination_on && !side.member.haunch ? p.tan_b : 0.0;
  if (side.intermediate_stiffeners) {
    const double dz = Pos(side.intermediate_stiffener_distance);
    Stiffener s = Column_Stiffener(p, k, k.y_t + dz);
    const double l_s = s.length;
    if (Pos(side.intermediate_stiffener_length) > 0.1) {
      s.length = Pos(side.intermediate_stiffener_length);
      s.far_welds = 0;
    }
    if (Pos(side.intermediate_stiffener_t) > 0.1) s.t = Pos(side.intermediate_stiffener_t);
    s.slope = slope;
    if (s.y < k.y_b + 0.001 && s.t > 0.1) {
      s.dim_x = k.X0 - 0.7 * k.d * l_s;
      s.placement = 2;
      s.lower = 1;
      Draw_Stiffener(k, s);
      Detail_Dimension(k.x_c - 0.6 * k.h_c * k.d, k.y_t, k.x_c - 0.6 * k.h_c * k.d, k.y_t + dz, -2);
    }
  }
  if (!column || m.column.stiffener_count == 0) return;
  Stiffener s = Column_Stiffener(p, k, k.y_b);
  if (s.t <= 0.1) return;
  s.placement = 2;
  s.lower = 1;
  s.slope = slope;
  Draw_Stiffener(k, s);
}

// The stiffener at the haunch's flange of a horizontal frame corner or
// T-joint, with its length dimensioned where the column block gives one.
void Haunch_Stiffener(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  const SideMemberBlock& b = p.s->member;
  const double h_v = p.g->haunch;
  if (!Horizontal_Variant(m) || !b.haunch || h_v <= 0.1) return;
  const double c_v = std::cos(b.haunch_angle * 0.017453292519943295);
  if (!(c_v > 0.01)) return;
  double y = k.L_b + h_v - 0.5 * Pos(b.haunch_flange_t) / c_v;
  if (p.s->side_kind == SIDE_END_PLATE) y += p.t_p / Cos_Beam(p);
  Stiffener s = Column_Stiffener(p, k, y);
  if (p.s->side_kind == SIDE_WELDED) {
    const double t_z = Tension_Plate_Thickness(p, nullptr, nullptr);
    if (t_z > 0.1) s.t = t_z;
  }
  if (s.t <= 0.1) return;
  s.placement = -2;
  s.haunch = 1;
  Draw_Stiffener(k, s);
  if (Pos(m.column.stiffener.length) > 0.1) {
    const double X1 = k.X0 - k.d * s.length;
    const double yd = h_v > 1.2 * k.u ? y - (0.6 * k.u + 0.5 * s.t) : y + 0.36 * k.u + 0.5 * s.t;
    if (k.d > 0.0) Detail_Dimension(k.X0, yd, X1, yd, 0);
    else Detail_Dimension(X1, yd, k.X0, yd, 0);
  }
}

// Stiffeners at the other beam's flanges: no symbols.
void Other_Beam_Stiffeners(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  if (m.sides != SIDES_BOTH) return;
  for (double o : {m.column.extra_stiffener_level_2, m.column.extra_stiffener_level_1}) {
    if (!(Pos(o) > 0.1)) continue;
    Stiffener s = Column_Stiffener(p, k, k.y_t + o);
    if (s.t <= 0.1) continue;
    s.placement = -2;
    s.symbols = 0;
    Draw_Stiffener(k, s);
  }
}

// ---- Diagonal stiffener ---------------------------------------------------

struct Line2 {
  double px, py, ex, ey;  // a point and the unit direction
};

// Where the line meets x = c (vertical) or the line through (x0, y0) of
// slope m; the parameter along the line, or NAN when parallel.
double Cross_Vertical(const Line2& l, double c) { return std::fabs(l.ex) > 1e-9 ? (c - l.px) / l.ex : NAN; }
double Cross_Sloped(const Line2& l, double x0, double y0, double m) {
  const double den = l.ey - m * l.ex;
  return std::fabs(den) > 1e-9 ? (y0 + m * (l.px - x0) - l.py) / den : NAN;
}

// The diagonal plate of a frame corner across the web panel, from the
// corner under the plate at the column head to the one on the lower
// stiffener, its thickness, its angle and its welds.
void Diagonal_Stiffener(const DetailSidePass& p, const Column& k) {
  const ConnectionModel& m = *p.f->m;
  const ColumnBlock& c = m.column;
  const double t_d = Pos(c.diagonal_stiffener.thickness), t_s = Pos(c.stiffener.thickness);
  if (!Variant(m, JOINT_FRAME_CORNER, 1) || !c.diagonal_stiffener_on || t_d <= 0.1 ||
      Pos(c.stiffener_spacing) <= 0.1)
    return;
  const double d = k.d, slope = Head_Slope(p);
  const double l_s = Pos(c.stiffener.length) >= 0.1 ? Pos(c.stiffener.length) : k.w_c;
  const double X0 = k.X0, X1 = k.X0 - d * l_s;
  double t_head = t_s;
  if (p.s->side_kind == SIDE_WELDED) t_head = Tension_Plate_Thickness(p, nullptr, nullptr);
  else if (m.tension_strap_on || m.head_plate_effective) t_head = 0.0;
  const double kk = 0.5 * t_head * std::sqrt(1.0 + slope * slope);
  // The head plate's lower face: y = y_n at X0, falling by the slope towards X1.
  const double y_n = k.y_t + kk, y_f = k.y_t + kk + l_s * slope, y_low = k.y_b - 0.5 * t_s;
  const double head_m = (y_f - y_n) / (X1 - X0);
  const int flag = c.diagonal_stiffener_type;
  // Upper end at the far flange for type 0, at the near flange for type 1.
  const double ux = flag ? X0 : X1, uy = flag ? y_n : y_f, lx = flag ? X1 : X0;
  const double dx = lx - ux, dy = y_low - uy, len = std::hypot(dx, dy);
  if (!(len > 1.0) || !std::isfinite(len)) return;
  const Line2 centre{ux, uy, dx / len, dy / len};
  const double nx = -centre.ey, ny = centre.ex;
  double xs[4], ys[4];
  for (int e = 0; e < 2; ++e) {
    const double off = (e ? -0.5 : 0.5) * t_d;
    const Line2 l{ux + nx * off, uy + ny * off, centre.ex, centre.ey};
    // Into the panel past both faces at the upper end; out at the first at the lower one.
    const double in = std::max(Cross_Vertical(l, ux), Cross_Sloped(l, X0, y_n, head_m));
    const double out = std::min(Cross_Vertical(l, lx), Cross_Sloped(l, X0, y_low, 0.0));
    const int a = e ? 3 : 0, b = e ? 2 : 1;
    xs[a] = l.px + in * l.ex, ys[a] = l.py + in * l.ey;
    xs[b] = l.px + out * l.ex, ys[b] = l.py + out * l.ey;
  }
  if (!Dr_Finite_Points(4, xs, ys)) return;
  Detail_Export_Part(0, 2);
  Partdraw_Polygon(4, xs, ys, g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, 1, 0);
  // Thickness across the plate, 0.3 of its length from the far flange.
  const double l_d = Pos(c.diagonal_stiffener.length) > 0.1 ? Pos(c.diagonal_stiffener.length) : len;
  const double at = flag ? len - std::min(0.3 * l_d, len) : std::min(0.3 * l_d, len);
  const double cx = ux + centre.ex * at, cy = uy + centre.ey * at;
  Detail_Dimension(cx - nx * 0.5 * t_d, cy - ny * 0.5 * t_d, cx + nx * 0.5 * t_d, cy + ny * 0.5 * t_d, -2);
  // The angle: a stub from 0.4 of the lower edge towards the upper end's flange.
  const int lower = ys[1] + ys[0] > ys[2] + ys[3] ? 0 : 1;
  const double ax = lower ? xs[3] + 0.4 * (xs[2] - xs[3]) : xs[0] + 0.4 * (xs[1] - xs[0]);
  const double ay = lower ? ys[3] + 0.4 * (ys[2] - ys[3]) : ys[0] + 0.4 * (ys[1] - ys[0]);
  const double stub = (ux < lx ? -1.0 : 1.0) * 0.5 * k.u;
  const double theta = Pos(c.diagonal_angle) > 0.1 ? c.diagonal_angle : std::atan2(std::fabs(dy), std::fabs(dx)) * 57.29577951308232;
  Dr_Pen_Line(ax, ay, ax + stub, ay, 0, 1);
  char text[16];
  std::snprintf(text, sizeof text, "%d°", Detail_Round_Degrees(theta));
  Plot_Use_Palette_Color(0);
  Dr_Text(ax + 0.5 * stub, ay, 0, stub < 0.0 ? 1 : 3, text);
  // Welds: triangles at the flange faces, symbols as the type says.
  const double a_f = c.diagonal_weld_flange, a_w = c.diagonal_weld_web;
  const int flange = Weld_Marked(a_f, 0.1, t_d), web = Weld_Marked(a_w, 0.1, t_d);
  if (!flange && !web) return;
  Weld_Marks_Begin();
  if (flange) {
    // Each edge's ends: the acute corner between the edge, running into
    // the panel, and the face it meets there.
    for (int i = 0; i < 4; ++i) {
      const int on_flange = std::fabs(xs[i] - X0) < 0.01 || std::fabs(xs[i] - X1) < 0.01;
      const int upper_end = i == 0 || i == 3;
      const double vx = upper_end ? centre.ex : -centre.ex, vy = upper_end ? centre.ey : -centre.ey;
      const double fx = on_flange ? 0.0 : (vx > 0.0 ? 1.0 : -1.0), fy = on_flange ? (vy > 0.0 ? 1.0 : -1.0) : 0.0;
      Weld_Corner(xs[i], ys[i], vx, vy, fx, fy, a_f, 0.0, nullptr, nullptr, nullptr);
    }
    if (!flag) {
      Weld_Symbol(d, X1 + d * 0.5 * a_f, y_f + 0.5 * a_f, a_f, 3, k.u, 1);
      Weld_Symbol(d, X0 - d * 0.5 * a_f, y_low - 0.5 * a_f, a_f, 1, k.u, 1);
    } else {
      Weld_Symbol(d, X1 + d * 0.5 * a_f, y_low - 0.5 * a_f, a_f, 0, k.u, 1);
    }
  }
  if (web) Weld_Symbol(d, 0.5 * (xs[lower ? 3 : 0] + xs[lower ? 2 : 1]), 0.5 * (ys[lower ? 3 : 0] + ys[lower ? 2 : 1]), a_w,
                       flag ? 3 : 2, k.u, 1);
  Weld_Marks_End();
}

}  // namespace

int Detail_Strap(const DetailSidePass& p, DetailStrap* z) {
  const ConnectionModel& m = *p.f->m;
  const Column k = Read_Column(p);
  const double t = Pos(m.tension_strap_t), l = Pos(m.tension_strap_l);
  if (!Variant(m, JOINT_FRAME_CORNER, 1) || !m.tension_strap_on || p.s->side_kind != SIDE_END_PLATE || t <= 0.1 ||
      l <= 0.1 || !(k.h_c > 0.0) || !z)
    return 0;
  const double slope = Head_Slope(p), c = 1.0 / std::sqrt(1.0 + slope * slope);
  z->slope = slope, z->t = t, z->l = l;
  z->r_far = k.h_c - k.t_far;
  z->r_free = z->r_far - l * c;
  return 1;
}

int Detail_Column_In_Pass(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  if (f.m->connection_type == JOINT_BEAM_SPLICE || f.L.h_c <= 0.0 || p.mirror) return 0;
  return !(p.side == 1 && f.view == 2 && f.m->sides == SIDES_BOTH);
}

double Detail_Column_End(const DetailSidePass& p) {
  const ConnectionModel& m = *p.f->m;
  const ConnectionSide& s = *p.s;
  const Column k = Read_Column(p);
  const double c = Cos_Beam(p);
  const double hpo = Pos(s.end_plate_overhang_top) > 0.1 ? Pos(s.end_plate_overhang_top) : 0.0;
  const double leg = Pos(s.angle_profile.b_fo);
  double y = 0.0;
  if (Horizontal_Variant(m)) {
    y = k.L_b + (s.side_kind == SIDE_END_PLATE ? p.t_p / c : 0.0);
  } else if (Variant(m, JOINT_FRAME_CORNER, 3)) {
    DetailPlane pl{};
    y = Detail_Diagonal_Plane(p, &pl) ? Detail_Plane_Y(pl, -(pl.h0 + pl.t), k.x_c) : k.L_b + 0.5 * p.g->t_j / c;
  } else if (Vertical_Variant(m)) {
    y = k.L;
    const int bolted = s.side_kind == SIDE_END_PLATE || s.side_kind == SIDE_FLANGE_ANGLE;
    if (bolted && Pos(m.tension_strap_t) > 0.1 && !Variant(m, JOINT_T_JOINT, 1) && !m.tension_strap_on)
      y += Pos(m.tension_strap_t) / c;
    if (s.side_kind == SIDE_END_PLATE) y -= hpo;
    else if (s.side_kind == SIDE_FLANGE_ANGLE) y -= leg;
  } else if (k.e1 > 0.001) {
    if (s.side_kind == SIDE_WELDED) y = k.L - k.e1;
    else if (s.side_kind == SIDE_END_PLATE) y = k.L + Pos(s.bolt_e_top) - k.e1 - p.g->plate_above;
    else y = k.L + Pos(s.bolt_e_top) - k.e1 - leg;
  }
  // Never above the drawing's upper edge.
  return std::isfinite(y) ? std::max(0.0, y) : 0.0;
}

void Detail_Draw_Column(const DetailSidePass& p) {
  if (!Detail_Column_In_Pass(p)) return;
  const Column k = Read_Column(p);
  Column_Body(p, k);
  Column_Name(p, k);
  Web_Plate(p, k);
  Head_Plates(p, k);
  Detail_Export_Part(0, 2);
}

void Detail_Draw_Column_Stiffeners(const DetailSidePass& p) {
  const DetailFrame& f = *p.f;
  const ConnectionModel& m = *f.m;
  if (m.connection_type == JOINT_BEAM_SPLICE || f.L.h_c <= 0.0 || p.mirror) return;
  const int column = Detail_Column_In_Pass(p);
  const Column k = Read_Column(p);
  if (column && m.column.stiffener_count != 0 && m.connection_type == JOINT_BEAM_COLUMN) Upper_Stiffener(p, k);
  if (m.connection_type == JOINT_BEAM_COLUMN || Vertical_Variant(m)) Lower_Stiffeners(p, k, column);
  if (column && m.column.stiffener_count != 0) Other_Beam_Stiffeners(p, k);
  if (column && m.column.stiffener_count != 0) Haunch_Stiffener(p, k);
  if (column) Diagonal_Stiffener(p, k);
  Detail_Export_Part(0, 2);
}
