// The beam sections of a cover-plate splice: plates, packing, bolts and
// their dimensions, one section for equal bolt groups, else one per beam.

#include <algorithm>
#include <cmath>

#include "detail/detaildraw_internal.h"
#include "detail/detailface_internal.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "elements/fastener.h"
#include "oli/olicolor.h"

namespace {

double Pos(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// One of the two sections: its beam, bolt groups and packing rule.
struct Section {
  const ProfileRecord* beam;
  int second;  // the second groups; packing drawn where positive
  double x;
};

const SpliceBoltGroup& Group(const SplicePlateRecord& r, int second) { return second ? r.bolts_right : r.bolts_left; }

// The packing drawn in this section, 0 where the other section has it.
double Packing(double value, int second) {
  value = Finite(value);
  if (second) return value > 0.001 ? value : 0.0;
  return value < -0.1 ? -value : 0.0;
}

void Plate(double x1, double y1, double x2, double y2) {
  Partdraw_Rectangle(x1, y1, x2, y2, g_detail_style.plate_colour, g_detail_style.plate_pattern, 1, 0);
}
void Packing_Plate(double x1, double y1, double x2, double y2) {
  if (std::fabs(y2 - y1) > 0.001 && std::fabs(x2 - x1) > 0.001)
    Partdraw_Rectangle(x1, y1, x2, y2, g_detail_style.stiffener_colour, g_detail_style.stiffener_pattern, 1, 2);
}

void Size_Label(const JointData& j, const SpliceBoltGroup& g, double x, double y, int vertical, int horizontal) {
  if (j.uniform_bolts || g.fastener.user_strengths) return;
  Dr_Text(x, y, vertical, horizontal, Fastener_Size_Name(static_cast<unsigned>(g.fastener.size_index)));
}

// A flange's plates and bolts; dir +1 for the top flange (outer face up),
// -1 for the bottom. Returns the outer face.
void Flange(const DetailFrame& f, const Section& c, const SplicePlateRecord& r, double outer, double dir, double t_f,
            double xd) {
  const double u = f.u;
  const double t = Pos(r.outer_plate.thickness), b = Pos(r.outer_plate.width);
  if (!r.outer_on || t <= 0.001) return;
  const double pk = Packing(r.filler_outer, c.second);
  const double x = c.x;
  // y grows downwards: the top flange's plates go down from its outer face.
  const double s = dir > 0 ? 1.0 : -1.0;
  Plate(x - 0.5 * b, outer, x + 0.5 * b, outer + s * t);
  Packing_Plate(x - 0.5 * b, outer + s * t, x + 0.5 * b, outer + s * (t + pk));
  const double flange_inner = outer + s * (t + pk + t_f);
  double inner = flange_inner;
  const double ti = Pos(r.inner_plate.thickness), bi = Pos(r.inner_plate.width);
  const int inner_on = r.inner_on && ti > 0.001;
  double pki = 0.0;
  if (inner_on) {
    pki = Packing(r.filler_inner, c.second);
    for (double e : {-1.0, 1.0}) {
      const double edge = x + e * 0.5 * b, in = edge - e * bi;
      Packing_Plate(edge, flange_inner, in, flange_inner + s * pki);
      Plate(edge, flange_inner + s * pki, in, flange_inner + s * (pki + ti));
    }
    inner = flange_inner + s * (pki + ti);
  }
  const SpliceBoltGroup& g = Group(r, c.second);
  const int n2 = std::clamp(g.bolts_per_row, 0, SPLICE_MAX_GROUP_BOLTS);
  Detail_Export_Part(1, 1);
  for (int k = 0; k < n2; ++k)
    for (double e : {1.0, -1.0}) {
      const double xb = x + e * (0.5 * b - Pos(g.e2) - k * Pos(g.p2));
      Detail_Bolt_Side(&g.fastener, xb, outer, xb, inner, 1);
    }
  if (n2 > 0) {
    const double xb = x - (0.5 * b - Pos(g.e2));
    const double washer = Pos(g.fastener.washer_thickness);
    if (s > 0) Size_Label(*f.joint, g, xb, outer - Pos(g.fastener.head_height) - washer, 2, 4);
    else Size_Label(*f.joint, g, xb, outer + 1.2 * Pos(g.fastener.nut_height) + washer, 0, 4);
  }
  Detail_Export_Part(2, 0);
  const int p = dir > 0 ? -2 : 2;
  Detail_Dimension(xd, outer, xd, outer + s * t, p);
  Detail_Dimension(xd, outer + s * t, xd, outer + s * (t + pk), 0);
  if (inner_on) {
    Detail_Dimension(xd, flange_inner, xd, flange_inner + s * pki, 0);
    Detail_Dimension(xd, flange_inner + s * pki, xd, flange_inner + s * (pki + ti), -p);
  }
  (void)u;
  Detail_Export_Part(0, 2);
}

void Web(const DetailFrame& f, const Section& c, double beam_top) {
  const SplicePlateRecord& r = f.m->splice_web;
  const double t = Pos(r.outer_plate.thickness), b = Pos(r.outer_plate.width);
  if (!r.outer_on || t <= 0.001) return;
  const double pk = Packing(r.filler_outer, c.second);
  const double half_web = 0.5 * Pos(c.beam->t_w);
  const double mid = beam_top + Finite(c.beam->z_s) + Finite(f.m->web_splice_offset);
  const double top = mid - 0.5 * b, x = c.x;
  for (double e : {-1.0, 1.0}) {
    Packing_Plate(x + e * half_web, top, x + e * (half_web + pk), top + b);
    Plate(x + e * (half_web + pk), top, x + e * (half_web + pk + t), top + b);
  }
  const SpliceBoltGroup& g = Group(r, c.second);
  const int n = std::clamp(g.bolts_per_row, 0, SPLICE_MAX_GROUP_BOLTS);
  const double reach = half_web + pk + t;
  Detail_Export_Part(1, 1);
  for (int k = 0; k < n; ++k) {
    const double y = top + Pos(g.e2) + k * Pos(g.p2);
    Detail_Bolt_Side(&g.fastener, x + reach, y, x - reach, y, 2);
  }
  if (n > 0) Size_Label(*f.joint, g, x - reach - Pos(g.fastener.head_height), top + Pos(g.e2), 4, 1);
  Detail_Export_Part(2, 0);
  const double y = top - 0.3 * f.u;
  Detail_Dimension(x + half_web + pk, y, x + reach, y, -2);
  if (pk > 0.001) Detail_Dimension(x + half_web, y, x + half_web + pk, y, 2);
  Detail_Export_Part(0, 2);
}

void One_Section(const DetailFrame& f, const Section& c, double y0) {
  const ConnectionModel& m = *f.m;
  const ProfileRecord& beam = *c.beam;
  const double u = f.u;
  const double top_t = m.splice_top.outer_on ? Pos(m.splice_top.outer_plate.thickness) : 0.0;
  const double beam_top = y0 + top_t + (top_t > 0.001 ? Packing(m.splice_top.filler_outer, c.second) : 0.0);
  const double bottom = beam_top + Pos(beam.h);
  const double xd = c.x + 0.5 * std::max(Pos(beam.b_fo), Pos(beam.b_fu)) + 1.2 * 0.6 * u;
  Detail_Export_Part(0, 2);
  Flange(f, c, m.splice_top, y0, 1.0, Pos(beam.t_fo), xd);
  const double bt = m.splice_bottom.outer_on ? Pos(m.splice_bottom.outer_plate.thickness) : 0.0;
  const double bottom_outer =
      bottom + (bt > 0.001 ? Packing(m.splice_bottom.filler_outer, c.second) + bt : 0.0);
  Flange(f, c, m.splice_bottom, bottom_outer, -1.0, Pos(beam.t_fu), xd);
  Web(f, c, beam_top);
  const double x_profile = beam.type == PROFILE_FLAT ? c.x - 0.5 * Pos(beam.t_w) : c.x;
  Detail_Draw_Beam_Section(&beam, 0.0, x_profile, beam_top, u, g_detail_style.accent_colour);
  Dr_Style(10);
  Dr_Style(9);
  Detail_Export_Part(2, 0);
  const double bfu = Pos(beam.b_fu);
  Detail_Dimension(c.x - 0.5 * bfu, bottom_outer + 0.6 * u, c.x + 0.5 * bfu, bottom_outer + 0.6 * u, -2);
  if (!f.L.groups_equal) {
    const double bfo = Pos(beam.b_fo);
    Detail_Dimension(c.x - 0.5 * bfo, y0 - 0.3 * u, c.x + 0.5 * bfo, y0 - 0.3 * u, -2);
  }
  Detail_Export_Part(0, 2);
}

void Caption(const DetailFrame& f, double x, const char* text) {
  Plot_Use_Palette_Color(6);
  Dr_Text(x, -0.6 * (f.L.caption_rows - 2) * f.u, 2, 4, text);
  Plot_Use_Palette_Color(0);
}

}  // namespace

void Detail_Draw_Splice_Sections(const DetailFrame& f, int side) {
  const DetailSideGeometry& g = f.L.side[side];
  const ConnectionModel& m = *f.m;
  const double y0 = g.y_t - g.above;
  const int equal = f.L.groups_equal;
  const double width = equal ? g.face_w : 0.5 * (g.face_w - f.L.gap);
  const double x1 = g.face_left + 0.5 * width;
  const ProfileRecord* first = &m.side[side].member.beam_profile;
  const ProfileRecord* second = &m.side[1].member.beam_profile;
  if (equal) {
    One_Section(f, {second, 1, x1}, y0);
    Face_Flat_Bar_Chains(f, y0);
    return;
  }
  const double x2 = x1 + width + f.L.gap;
  Caption(f, x1, "Träger links");
  One_Section(f, {first, 0, x1}, y0);
  Caption(f, x2, "Träger rechts");
  One_Section(f, {second, 1, x2}, y0);
}
