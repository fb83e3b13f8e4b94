// The section through a side's member just in front of the connection
// face: the member, the part behind it, the welds with their symbols and
// the chains of widths and depths.

#include <algorithm>
#include <cmath>

#include "detail/detailband.h"
#include "detail/detailband_internal.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "joint/jointgeo.h"
#include "oli/olicolor.h"
#include "sections/profcheck.h"
#include "sections/proflib.h"

namespace {

using namespace detailband;

// The part the member is joined to, seen behind the section: its width and
// how far it reaches above and below the member (negative: it ends short of
// the member's edge), or over the view's height, as a column flange does.
struct Behind {
  double b = 0.0, above = 0.0, below = 0.0;
  int full = 0;
};

Behind Part_Behind(const ConnectionModel& m, int side, double depth) {
  const ConnectionSide& s = m.side[side];
  Behind p;
  if (s.side_kind == SIDE_END_PLATE) {
    p.b = Pos(s.end_plate.width);
    p.above = std::isfinite(s.end_plate_overhang_top) ? std::max(s.end_plate_overhang_top, -depth) : 0.0;
    const double l = Pos(s.end_plate.length);
    const double given = std::isfinite(s.end_plate_overhang_bottom) ? s.end_plate_overhang_bottom : 0.0;
    p.below = std::max(l > 0.1 ? l - p.above - depth : given, -depth - p.above);
  } else if (s.side_kind == SIDE_WELDED && m.connection_type == JOINT_BEAM_SPLICE) {
    if (Pos(m.packing_plate.thickness) > 0.1) {
      p.b = Pos(m.packing_plate.width);
      p.above = Pos(m.packing_overhang_top);
      p.below = Pos(m.packing_overhang_bottom);
    }
  } else if (s.side_kind == SIDE_WELDED || s.side_kind == SIDE_FLANGE_ANGLE) {
    if (m.connection_type != JOINT_BEAM_SPLICE) {
      const ProfileRecord& c = m.column.profile;
      p.b = side == 0 ? Pos(c.b_fu) : Pos(c.b_fo);
      p.full = 1;
    }
  }
  return p;
}

struct SectionView {
  ProfileRecord member;  // as drawn: depths over cos alpha_b
  double alpha;          // radians
  double b_m, depth;
  double a[3];           // throats drawn: top flange, web, bottom flange (0 none)
  int welded, seams;     // fillet sections at the tips / seams along the faces
  Behind behind;
  int plate_on;          // tension or head plate
  PlateRecord plate;
  double plate_t;
  double a_plate;        // its welds: to the column flanges
  double a_plate_web;    // and to the column web, t_wc thick
  double t_wc;
  double h_v;            // haunch below the member
  double haunch_run;     // a variant-2 corner's haunch above the member: L_v / cos alpha_b
  double haunch_flange;  // and its flange's vertical extent at the end
  double top, bottom;    // allowances above and below the member
  double W, H, y_t;
};

// A horizontal corner's haunch runs along the member: its length and its
// flange's cut at the end stand above the section.
void Read_Flat_Haunch(const SideMemberBlock& b, SectionView* v) {
  const double opening = std::sin((b.haunch_angle - b.beam_angle) * kDegree);
  if (!b.haunch || !std::isfinite(opening) || std::fabs(opening) < 0.01) return;
  v->haunch_run = Pos(b.haunch_length) / Cos_Incline(b.beam_angle);
  v->haunch_flange = Pos(b.haunch_flange_t) / std::fabs(opening);
  if (v->haunch_run < 0.1) v->haunch_run = v->haunch_flange = 0.0;
}

void Read_Member(const ConnectionModel& m, int side, SectionView* v) {
  const SideMemberBlock& b = m.side[side].member;
  Profile_Copy(&Connection_Profile(b), &v->member);
  const double c = Cos_Incline(b.beam_angle);
  v->alpha = std::fabs(b.beam_angle) > 0.1 && std::isfinite(b.beam_angle) ? b.beam_angle * kDegree : 0.0;
  if (Horizontal_Variant(m)) {
    // The flange plate of a horizontal corner is cut as a tee.
    ProfileRecord tee;
    Profile_Default_Half_IPE200(&tee);
    tee.h = 0.5 * Pos(v->member.h);
    tee.t_w = Pos(v->member.t_w);
    tee.b_fo = tee.b_fu = Pos(v->member.b_fo);
    tee.t_fo = tee.t_fu = Pos(v->member.t_fo);
    tee.r_o = tee.r_u = Pos(v->member.r_o);
    Profile_Validate(&tee, nullptr, 0, "");
    v->member = tee;
    v->member.t_fu = 0.0;
  }
  v->member.h = Pos(v->member.h) / c;
  v->member.t_fo = Pos(v->member.t_fo) / c;
  v->member.t_fu = Pos(v->member.t_fu) / c;
  v->b_m = std::max(Pos(v->member.b_fo), Horizontal_Variant(m) ? 0.0 : Pos(v->member.b_fu));
  v->depth = v->member.h;
  if (Horizontal_Variant(m)) {
    Read_Flat_Haunch(b, v);
    return;
  }
  v->h_v = b.haunch ? Haunch_Height_At_Connection(b.haunch_length, b.beam_angle, b.haunch_angle, nullptr, 0) : 0.0;
  if (!std::isfinite(v->h_v) || v->h_v < 0.1) v->h_v = 0.0;
}

void Read_Welds(const ConnectionModel& m, int side, SectionView* v) {
  const ConnectionSide& s = m.side[side];
  v->welded = s.side_kind == SIDE_WELDED;
  v->seams = s.side_kind == SIDE_END_PLATE;
  for (int i = 0; i < 3; ++i) {
    const double a = Pos(s.welds[i].throat);
    v->a[i] = (v->welded || v->seams) && a > 0.1 ? a : 0.0;
  }
  int present = 0;
  double a_f = 0.0, a_w = 0.0;
  if (v->welded) Joint_Get_Tension_Plate(&m, side, 0, &present, nullptr, &a_f, &a_w, &v->plate);
  else if (v->seams) Joint_Get_Tension_Plate_For_Side(&m, side, 0, &present, nullptr, &a_f, &a_w, &v->plate);
  v->plate_on = present && Pos(v->plate.thickness) > 0.1 && Pos(v->plate.width) > 0.1;
  v->plate_t = v->plate_on ? Pos(v->plate.thickness) / Cos_Incline(m.side[side].member.beam_angle) : 0.0;
  v->a_plate = v->plate_on && Pos(a_f) > 0.1 ? Pos(a_f) : 0.0;
  // The web weld only where it is thinner than the plate.
  const double t = Pos(v->plate.thickness);
  v->a_plate_web = v->plate_on && Pos(a_w) > 0.1 && Pos(a_w) < t - 0.001 ? Pos(a_w) : 0.0;
  v->t_wc = m.connection_type == JOINT_BEAM_SPLICE ? 0.0 : Pos(m.column.profile.t_w);
}

// The extents: the widest of member, its tip welds and the part behind;
// above and below the member its weld legs, plate and overhangs.
void Extents(SectionView* v) {
  const double leg_t = Weld_Leg(v->a[0], v->alpha, 0), leg_b = Weld_Leg(v->a[2], v->alpha, 1);
  const double plate_legs = std::max(Weld_Leg(v->a_plate, 0.0, 0), Weld_Leg(v->a_plate_web, 0.0, 0));
  v->top = std::max({leg_t, v->plate_t + plate_legs, Pos(v->behind.above), v->haunch_run + v->haunch_flange});
  v->bottom = std::max({leg_b, v->h_v, Pos(v->behind.below)});
  const double tips = v->welded ? std::max(leg_t, leg_b) : 0.0;
  v->W = std::max({v->b_m + 2.0 * tips, v->behind.b, v->plate_on ? Pos(v->plate.width) : 0.0});
  v->H = v->top + v->depth + v->bottom;
  v->y_t = v->top;
}

void Seam(double x1, double y1, double x2, double y2) {
  if (std::fabs(x2 - x1) < 0.001 || std::fabs(y2 - y1) < 0.001) return;
  Partdraw_Rectangle(x1, y1, x2, y2, 2, g_detail_style.bolt_pattern, 1, g_detail_style.weld_colour);
}

// A flange's weld: fillet sections at its two tips (welded side) or seams
// along its outer face and beside the web on its inner face.
void Flange_Weld(const SectionView& v, double x_c, int lower, double u) {
  const double a = v.a[lower ? 2 : 0];
  if (a <= 0.0) return;
  const ProfileRecord& p = v.member;
  const double leg = Weld_Leg(a, v.alpha, lower);
  const double b = lower ? Pos(p.b_fu) : Pos(p.b_fo), t = lower ? p.t_fu : p.t_fo;
  const double face = lower ? v.y_t + v.depth : v.y_t;  // outer face
  const double inward = lower ? -1.0 : 1.0;              // towards the web
  const double xl = x_c - 0.5 * b, xr = x_c + 0.5 * b;
  if (v.welded) {
    Partdraw_Fillet_Weld_Section(xr, face, leg, lower ? 3 : 0, g_detail_style.weld_colour, 1, 0);
    Partdraw_Fillet_Weld_Section(xl, face, leg, lower ? 2 : 1, g_detail_style.weld_colour, 1, 0);
    // Towards the middle: the left of the view has no room, its right the chains.
    Partdraw_Fillet_Weld_Symbol(xl - 0.5 * leg, face - inward * 0.5 * leg, a, lower ? 3 : 0, u, -1, 1, 0);
    return;
  }
  Seam(xl, face, xr, face - inward * leg);
  const double inner = face + inward * t, web = 0.5 * Pos(p.t_w) + (lower ? Pos(p.r_u) : Pos(p.r_o));
  Seam(xl, inner, x_c - web, inner + inward * leg);
  Seam(x_c + web, inner, xr, inner + inward * leg);
  Partdraw_Double_Fillet_Weld_Symbol(xl, face - inward * 0.5 * leg, a, lower ? 3 : 0, u, -1, 1, 0);
}

void Web_Weld(const SectionView& v, double x_c, double u) {
  const double a = v.a[1];
  if (a <= 0.0) return;
  const ProfileRecord& p = v.member;
  const double leg = a * std::sqrt(2.0), half = 0.5 * Pos(p.t_w);
  const double y1 = v.y_t + p.t_fo + Pos(p.r_o), y2 = v.y_t + v.depth - p.t_fu - Pos(p.r_u);
  if (y2 - y1 < 0.001) return;
  Seam(x_c - half - leg, y1, x_c - half, y2);
  Seam(x_c + half, y1, x_c + half + leg, y2);
  Partdraw_Double_Fillet_Weld_Symbol(x_c + half + leg, 0.5 * (y1 + y2), a, 0, u, -1, 1, 0);
}

void Part_Behind_Drawn(const SectionView& v, double x_c) {
  const Behind& p = v.behind;
  if (p.b <= 0.001) return;
  const double y1 = p.full ? 0.0 : v.y_t - p.above;
  const double y2 = p.full ? v.H : v.y_t + v.depth + p.below;
  const int colour = p.full ? g_detail_style.member_colour : g_detail_style.plate_colour;
  const int pattern = p.full ? g_detail_style.member_pattern : g_detail_style.plate_pattern;
  Plate_Rectangle(x_c - 0.5 * p.b, y1, x_c + 0.5 * p.b, y2, colour, pattern);
}

void Tension_Plate(const SectionView& v, double x_c, double u) {
  if (!v.plate_on) return;
  const double b = Pos(v.plate.width);
  Partdraw_Rectangle(x_c - 0.5 * b, v.y_t - v.plate_t, x_c + 0.5 * b, v.y_t, g_detail_style.accent_colour,
                     g_detail_style.accent_pattern, 2, 0);
  if (v.a_plate <= 0.0) return;
  const double leg = v.a_plate * std::sqrt(2.0);
  Partdraw_Fillet_Weld_Section(x_c + 0.5 * b, v.y_t, leg, 0, g_detail_style.weld_colour, 1, 0);
  Partdraw_Fillet_Weld_Section(x_c - 0.5 * b, v.y_t, leg, 1, g_detail_style.weld_colour, 1, 0);
  Partdraw_Fillet_Weld_Symbol(x_c + 0.5 * b + 0.5 * leg, v.y_t - 0.5 * leg, v.a_plate, 0, u, -1, 1, 0);
}

// The plate's weld to the column web: on the plate's upper face at both
// faces of the web, which stands behind the member's middle.
void Tension_Plate_Web_Weld(const SectionView& v, double x_c, double u) {
  if (v.a_plate_web <= 0.0) return;
  const double leg = v.a_plate_web * std::sqrt(2.0), y = v.y_t - v.plate_t, half = 0.5 * v.t_wc;
  Partdraw_Fillet_Weld_Section(x_c + half, y, leg, 0, g_detail_style.weld_colour, 1, 0);
  Partdraw_Fillet_Weld_Section(x_c - half, y, leg, 1, g_detail_style.weld_colour, 1, 0);
  Partdraw_Double_Fillet_Weld_Symbol(x_c + half + 0.5 * leg, y - 0.5 * leg, v.a_plate_web, 0, u, -1, 1, 0);
}

// A horizontal corner's haunch above the member: its web up to the flange
// cut at its end, and the two lengths beside the depths.
void Flat_Haunch(const ConnectionModel& m, int side, const SectionView& v, double x_c, double u) {
  if (v.haunch_run <= 0.0) return;
  const SideMemberBlock& b = m.side[side].member;
  const double end = v.y_t - v.haunch_run, t_w = Pos(b.haunch_web_t), b_f = Pos(b.haunch_flange_b);
  const int fill = g_detail_style.stiffener_colour, pattern = g_detail_style.stiffener_pattern;
  if (t_w > 0.1) Partdraw_Rectangle(x_c - 0.5 * t_w, end, x_c + 0.5 * t_w, v.y_t, fill, pattern, 1, 0);
  if (b_f > 0.1 && v.haunch_flange > 0.0)
    Partdraw_Rectangle(x_c - 0.5 * b_f, end - v.haunch_flange, x_c + 0.5 * b_f, end, fill, pattern, 1, 0);
  Detail_Dimension(v.W + 1.8 * u, v.y_t, v.W + 1.8 * u, end, -2);
  if (v.haunch_flange > 0.0) Detail_Dimension(v.W + 1.2 * u, end, v.W + 1.2 * u, end - v.haunch_flange, -2);
}

void Width_Chains(const SectionView& v, double x_c, double u) {
  const double b_m = v.b_m, b_b = v.behind.b, y = v.H + 0.6 * u;
  if (b_b <= 0.001) {
    Detail_Dimension(x_c - 0.5 * b_m, y, x_c + 0.5 * b_m, y, 0);
    return;
  }
  const double outer = std::max(b_m, b_b), inner = std::min(b_m, b_b), over = 0.5 * (outer - inner);
  const double pieces[3] = {over, inner, over};
  Detail_Chain(x_c - 0.5 * outer, y, 1.0, 0.0, pieces, 3, 2);
  Detail_Dimension(x_c - 0.5 * b_b, y + 0.6 * u, x_c + 0.5 * b_b, y + 0.6 * u, 0);
}

void Depth_Chains(const SectionView& v, double u) {
  const ProfileRecord& p = v.member;
  const double y0 = v.y_t + v.depth, x = v.W + 0.6 * u;
  const double pieces[3] = {p.t_fu, v.depth - p.t_fo - p.t_fu, p.t_fo};
  Detail_Chain(x, y0, 0.0, -1.0, pieces, 3, -2);
  Detail_Dimension(x + 0.6 * u, y0, x + 0.6 * u, v.y_t, 0);
  if (v.h_v > 0.0) Detail_Dimension(x, y0 + v.h_v, x, y0, -2);
}

}  // namespace

double Draw_Section_Detail(int fill_colour, int fill_pattern, const ConnectionModel* model, double u, int side,
                           const CombinationResults*, OliDoc* doc) {
  if (!model || !doc || side < 0 || side > 1 || !std::isfinite(u)) return 0.0;
  const ConnectionModel& m = *model;
  if (fill_colour == 0) fill_pattern = 0;
  Detail_Reset_Style();
  SectionView v{};
  Read_Member(m, side, &v);
  if (v.member.type == PROFILE_DEFAULT || v.member.status == PROFILE_NONE) return 0.0;
  v.behind = Part_Behind(m, side, v.depth);
  Read_Welds(m, side, &v);
  Extents(&v);
  if (!(v.W >= 1.0) || !(v.H >= 1.0) || !std::isfinite(v.W + v.H)) return 0.0;
  const double s = Detail_View_Scale(u, v.W, v.H, 16.0 / 3 - 2, 22.0 / 2 - 2);
  if (!(s > 0.0) || !std::isfinite(s)) return 0.0;
  u = 1.0 / s;
  Detail_Band_Start(doc, v.H * s, Horizontal_Variant(m) ? "B-B" : Detail_Section_Label(&m, side));
  Detail_Open_Block(doc, -0.4 * u, v.H + 1.6 * u, v.W + (v.haunch_run > 0.0 ? 2.2 : 1.6) * u, -0.4 * u, s);
  const double x_c = 0.5 * v.W;
  Part_Behind_Drawn(v, x_c);
  Tension_Plate(v, x_c, u);
  if (v.h_v > 0.0) Haunch_Tee(m.side[side].member, v.h_v, x_c, v.y_t + v.depth + v.h_v, u);
  Flat_Haunch(m, side, v, x_c, u);
  Section(v.member, x_c, v.y_t, u, fill_colour);
  Tension_Plate_Web_Weld(v, x_c, u);
  (void)fill_pattern;  // the section's own pattern goes with its colour
  Flange_Weld(v, x_c, 0, u);
  Flange_Weld(v, x_c, 1, u);
  Web_Weld(v, x_c, u);
  Width_Chains(v, x_c, u);
  Depth_Chains(v, u);
  Detail_Close_Block();
  Detail_Band_End(doc);
  return s * v.W + (v.haunch_run > 0.0 ? 2.6 : 2.0);
}
