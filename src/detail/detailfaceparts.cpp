// The column's stiffeners and the bolted tension plate in a side's face
// view.

#include <algorithm>
#include <cmath>

#include "detail/detailband_internal.h"
#include "detail/detailface_internal.h"
#include "detail/detailparts.h"
#include "detail/detailgeo.h"
#include "detail/detailview.h"
#include "drawings/partdraw.h"
#include "joint/jointgeo.h"

namespace {

using detailband::Cos_Incline;
using detailband::Pos;

// Each half of a stiffener beside the web: its given width, else as far as
// the flange reaches.
double Stiffener_Width(const ColumnBlock& c) {
  const double t_w = Pos(c.profile.t_w), half = 0.5 * (std::max(Pos(c.profile.b_fo), Pos(c.profile.b_fu)) - t_w);
  const double b = Pos(c.stiffener.width);
  return b > 0.1 && b <= half + 0.001 ? b : std::max(0.0, half);
}

}  // namespace

int Face_Stiffeners(const DetailFrame& f, int side, FaceStiffener* out) {
  const ConnectionModel& m = *f.m;
  const ColumnBlock& c = m.column;
  if (!out || m.connection_type == JOINT_BEAM_SPLICE || c.stiffener_count == 0) return 0;
  const int beam_column = m.connection_type == JOINT_BEAM_COLUMN;
  const int vertical = (m.connection_type == JOINT_FRAME_CORNER || m.connection_type == JOINT_T_JOINT) &&
                       m.corner_variant == 1;
  const double t = Pos(c.stiffener.thickness);
  if ((!beam_column && !vertical) || t <= 0.1) return 0;
  // At the right beam's levels, as in the elevation.
  double ref = f.L.side[side].y_t;
  if (side == 1 && m.sides == SIDES_BOTH && std::fabs(f.L.level_difference) > 0.01) ref -= f.L.level_difference;
  const double top = ref + Pos(c.stiffener_top_level);
  int n = 0;
  if (beam_column) out[n++] = {top, t, 0};
  if (Pos(c.stiffener_spacing) > 0.1) out[n++] = {top + Pos(c.stiffener_spacing), t, 1};
  return n;
}

void Face_Stiffener_Plates(const DetailFrame& f, double x0, const FaceStiffener* st, int n) {
  const ColumnBlock& c = f.m->column;
  const double half_w = 0.5 * Pos(c.profile.t_w), b = Stiffener_Width(c);
  if (b <= 0.1) return;
  Detail_Export_Part(0, 2);
  for (int i = 0; i < n; ++i)
    for (double dir : {-1.0, 1.0})
      Partdraw_Rectangle(x0 + dir * half_w, st[i].y - 0.5 * st[i].t, x0 + dir * (half_w + b), st[i].y + 0.5 * st[i].t,
                         g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, 1, 2);
}

void Face_Stiffener_Marks(const DetailFrame& f, int side, double x0, const FaceStiffener* st, int n) {
  const ColumnBlock& c = f.m->column;
  const double half_w = 0.5 * Pos(c.profile.t_w), b = Stiffener_Width(c), d = f.L.side[side].d, u = f.u;
  if (b <= 0.1) return;
  for (int i = 0; i < n; ++i) {
    const double y1 = st[i].y - 0.5 * st[i].t, y2 = st[i].y + 0.5 * st[i].t;
    // Towards the elevation, clear of the chains on the view's far side.
    const double x = x0 - d * (half_w + 0.7 * b);
    Detail_Export_Part(2, 0);
    Detail_Dimension(x, y1, x, y2, st[i].lower ? 2 : -2);
    const double a = c.stiffener_weld_web;
    if (!Weld_Marked(a, 0.1, st[i].t)) continue;
    const double g = a * std::sqrt(2.0);
    Weld_Marks_Begin();
    Weld_Section(1.0, x0 + half_w, y1, g, 0);
    Weld_Section(1.0, x0 - half_w, y1, g, 1);
    Weld_Section(1.0, x0 - half_w, y2, g, 2);
    Weld_Section(1.0, x0 + half_w, y2, g, 3);
    Weld_Symbol(d, x0 - d * (half_w + 0.4 * b), st[i].lower ? y2 : y1, a, st[i].lower ? 3 : 0, u, 1);
    Weld_Marks_End();
  }
}

FaceTensionPlate Face_Tension_Plate(const DetailFrame& f, int side) {
  const ConnectionModel& m = *f.m;
  FaceTensionPlate p{};
  if (!m.tension_strap_on || m.tension_strap_rows < 1 || m.connection_type == JOINT_BEAM_SPLICE) return p;
  int present = 0;
  PlateRecord plate;
  Joint_Get_Tension_Plate(&m, side, 0, &present, nullptr, nullptr, nullptr, &plate);
  // The strap is b_z wide, as the calculation has it, not the head plate
  // over the whole column flange.
  p.b = Detail_Strap_Width(&m);
  p.t = Pos(plate.thickness) / Cos_Incline(m.side[side].member.beam_angle);
  p.e2 = Pos(m.tension_strap_e2);
  p.on = present && p.t > 0.1 && p.b > 0.1 && p.e2 < 0.5 * p.b;
  p.bolts = f.joint && f.joint->uniform_bolts ? &m.side[side].bolts : &m.tension_strap_bolts;
  return p;
}

void Face_Draw_Tension_Plate(const DetailFrame& f, int side, const FaceTensionPlate& p, double x0) {
  if (!p.on) return;
  const DetailSideGeometry& g = f.L.side[side];
  const SideMemberBlock& b = f.m->side[side].member;
  const double top = g.y_t - p.t, t_f = Pos(b.beam_profile.t_fo) / Cos_Incline(b.beam_angle);
  Detail_Export_Part(0, 2);
  Partdraw_Rectangle(x0 - 0.5 * p.b, top, x0 + 0.5 * p.b, g.y_t, g_detail_style.plate_colour,
                     g_detail_style.plate_pattern, 2, 0);
  Detail_Export_Part(1, 1);
  for (double dir : {-1.0, 1.0}) {
    const double x = x0 + dir * (0.5 * p.b - p.e2);
    Detail_Bolt_Side(p.bolts, x, top, x, g.y_t + t_f, 1);
  }
  Detail_Export_Part(0, 2);
}

void Face_Flat_Bar_Chains(const DetailFrame& f, double beam_top) {
  const ConnectionModel& m = *f.m;
  const auto on = [](const SplicePlateRecord& r) { return r.outer_on || r.inner_on; };
  const ProfileRecord& beam = m.side[1].member.beam_profile;
  if (on(m.splice_top) || on(m.splice_bottom) || !f.L.groups_equal || beam.type != PROFILE_FLAT) return;
  const SplicePlateRecord& r = m.splice_web;
  const SpliceBoltGroup& g = r.bolts_right;
  const double u = f.u, h = Pos(beam.h), x = f.X + 4 * 0.6 * u;
  if (h <= 0.001) return;
  Detail_Export_Part(2, 0);
  Detail_Dimension(x, beam_top, x, beam_top + h, 2);
  // The pattern from the top face: both ends' texts outward.
  const int n = std::clamp(g.bolts_per_row, 0, SPLICE_MAX_GROUP_BOLTS);
  double y = beam_top;
  const auto piece = [&](double l, int placement) {
    if (!std::isfinite(l) || std::fabs(l) <= 0.001) return;
    Detail_Dimension(x - 0.6 * u, y, x - 0.6 * u, y + l, placement);
    y += l;
  };
  piece(0.5 * (h - Pos(r.outer_plate.width)) + g.e2, -2);
  for (int k = 1; k < n; ++k) piece(g.p2, 0);
  piece(g.e2_far, -2);
  Detail_Export_Part(0, 2);
}
