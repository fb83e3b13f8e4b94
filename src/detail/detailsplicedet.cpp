// The end-plate splice in a frame corner's beam, and the splice plates of
// a cover-plate splice, each in plan with its bolts and chains.

#include <algorithm>
#include <cmath>
#include <vector>

#include "detail/detailband.h"
#include "detail/detailband_internal.h"
#include "detail/detailgeo.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "oli/olicolor.h"
#include "oli/olipara.h"
#include "platform/kvrogrft.h"

namespace {

using namespace detailband;

// A fillet weld seen on its face: grey band in the weld colour.
void Weld_Band(double x1, double y1, double x2, double y2) {
  if (!(std::fabs(x2 - x1) >= 0.001) || !(std::fabs(y2 - y1) >= 0.001)) return;
  Partdraw_Rectangle(x1, y1, x2, y2, 2, g_detail_style.bolt_pattern, 1, g_detail_style.weld_colour);
}

// The flange weld of the splice plate beside the web and its fillets, on
// the flange's inner face; kept within the flange width.
void Flange_Weld(const ProfileRecord& beam, double a, double alpha, int lower, double x_c, double u) {
  if (a <= 0.1) return;
  const double leg = Weld_Leg(a, alpha, lower);
  const double b = lower ? Pos(beam.b_fu) : Pos(beam.b_fo);
  const double root = beam.rolled ? (lower ? Pos(beam.r_u) : Pos(beam.r_o))
                                  : std::sqrt(2.0) * (lower ? Pos(beam.a_u) : Pos(beam.a_o));
  const double web = 0.5 * Pos(beam.t_w) + root;
  if (0.5 * b - web < 0.001) return;
  const double h = Pos(beam.h);
  const double face = lower ? h - Pos(beam.t_fu) : Pos(beam.t_fo), dir = lower ? -1.0 : 1.0;
  Weld_Band(x_c - 0.5 * b, face, x_c - web, face + dir * leg);
  Weld_Band(x_c + web, face, x_c + 0.5 * b, face + dir * leg);
  Partdraw_Fillet_Weld_Symbol(x_c - 0.5 * (0.5 * b + web), face + dir * 0.5 * leg, a, lower ? 2 : 1, u, -1, 1, 0);
}

void Web_Welds(const ProfileRecord& beam, double a, double x_c, double u) {
  if (a <= 0.001) return;
  const double w = a * std::sqrt(2.0), half = 0.5 * Pos(beam.t_w);
  const double top = beam.rolled ? Pos(beam.r_o) : std::sqrt(2.0) * Pos(beam.a_o);
  const double bottom = beam.rolled ? Pos(beam.r_u) : std::sqrt(2.0) * Pos(beam.a_u);
  const double y1 = Pos(beam.t_fo) + top, y2 = Pos(beam.h) - Pos(beam.t_fu) - bottom;
  if (y2 - y1 < 0.001) return;
  Weld_Band(x_c - half - w, y1, x_c - half, y2);
  Weld_Band(x_c + half, y1, x_c + half + w, y2);
  Partdraw_Fillet_Weld_Symbol(x_c + half + w, 0.5 * (y1 + y2), a, 0, u, -1, 1, 0);
}

}  // namespace

void Draw_End_Plate_Splice_Detail(int fill_colour, int fill_pattern, const ConnectionModel* model, double left_cm,
                                  double u, int side, const CombinationResults*, OliDoc* doc) {
  if (!model || !doc || side < 0 || side > 1 || !std::isfinite(u) || !std::isfinite(left_cm)) return;
  const ConnectionModel& m = *model;
  const ConnectionSide& s = m.side[side];
  if (m.connection_type != JOINT_FRAME_CORNER || m.corner_variant != 1 || s.side_kind != SIDE_WELDED ||
      !s.member.end_plate_splice)
    return;
  if (fill_colour == 0) fill_pattern = 0;
  const SideMemberBlock& b = s.member;
  const ProfileRecord& beam = b.beam_profile;
  const double alpha = b.beam_inclined && std::isfinite(b.beam_angle) ? b.beam_angle * kDegree : 0.0;
  const double b_fc = Pos(m.column.profile.b_fu);
  const double Wv = std::max(b_fc, Pos(beam.b_fu)), Hv = 0.25 * b_fc + Pos(beam.h);
  if (!(Wv >= 1.0) || !(Hv >= 1.0)) return;
  const double sc = Detail_View_Scale(u, Wv, Hv, 16.0 / 3 - 2, 22.0 / 2 - 2);
  if (!(sc > 0.0) || !std::isfinite(sc)) return;
  u = 1.0 / sc;
  Detail_Reset_Style();
  Oli_End_Text_Block(doc);  // the note paragraph, when no view stands before it
  Detail_Band_Next(doc, std::max(0.0, left_cm));
  Detail_Open_Block(doc, -0.4 * u, Hv + 1.6 * u, Wv + 1.6 * u, -0.4 * u, sc);
  const double x_c = 0.5 * Wv;
  const double pb = Pos(b.splice_end_plate.width), pl = Pos(b.splice_end_plate.length);
  const double e2 = Pos(b.splice_e2), e_o = Pos(b.splice_e_top), p = Pos(b.splice_pitch);
  // Across from right to left so that the texts read as in the main drawing.
  const double across[3] = {e2, pb - 2.0 * e2, e2};
  Detail_Chain(x_c + 0.5 * pb, pl + 0.6 * u, -1.0, 0.0, across, 3, 2);
  Detail_Dimension(x_c - 0.5 * pb, pl + 1.2 * u, x_c + 0.5 * pb, pl + 1.2 * u, 0);
  const double along[3] = {e_o, p, pl - e_o - p};
  Detail_Chain(Wv + 0.6 * u, 0.0, 0.0, 1.0, along, 3, -2);
  Detail_Dimension(Wv + 1.2 * u, 0.0, Wv + 1.2 * u, pl, -2);
  Plate_Rectangle(x_c - 0.5 * pb, 0.0, x_c + 0.5 * pb, pl, fill_colour, fill_pattern);
  for (double x : {x_c - 0.5 * pb + e2, x_c + 0.5 * pb - e2})
    for (double y : {e_o, e_o + p}) Plan_Bolt(s.bolts, x, y);
  Section(beam, x_c, 0.0, u, g_detail_style.member_colour);
  Flange_Weld(beam, Pos(b.splice_weld_top), alpha, 0, x_c, u);
  Flange_Weld(beam, Pos(b.splice_weld_bottom), alpha, 1, x_c, u);
  Web_Welds(beam, Pos(b.splice_weld_web), x_c, u);
  Dr_Style(9);
  Plot_Use_Palette_Color(0);
  Dr_Text(x_c, -0.2 * u, 4, 4, "Stirnblechstoß");
  Detail_Close_Block();
  Detail_Band_End(doc);
}

namespace {

// Bolts, more than any group may hold, are not drawn: the chains would not
// fit the page either.
int Count(int n) { return n >= 0 && n <= SPLICE_MAX_GROUP_BOLTS ? n : 0; }

// The chain across a plate of one group from y0 along dir: e2, the pitches
// of one line of bolts, for a flange the gap between the lines and the
// other line, then the far edge.
std::vector<double> Across(const SplicePlateRecord& r, const SpliceBoltGroup& g, int flange) {
  std::vector<double> pieces{g.e2};
  const int n = Count(g.bolts_per_row);
  for (int j = 1; j < n; ++j) pieces.push_back(g.p2);
  if (flange) {
    pieces.push_back(r.bolt_line_gap);
    for (int j = 1; j < n; ++j) pieces.push_back(g.p2);
    pieces.push_back(g.e2);
  } else {
    pieces.push_back(g.e2_far);
  }
  return pieces;
}

void Chain(double x, double y, double ux, double uy, const std::vector<double>& pieces, int first) {
  Detail_Chain(x, y, ux, uy, pieces.data(), static_cast<int>(pieces.size()), first);
}

// The bolts of a group: rows from the plate end at x_end inwards (dir),
// across from y_edge (sy); a flange carries the mirror line too.
void Group_Bolts(const SpliceBoltGroup& g, double x_end, double dir, double y_edge, double sy, double b, int flange) {
  const int rows = Count(g.rows), per_row = Count(g.bolts_per_row);
  if (rows * per_row > SPLICE_MAX_GROUP_BOLTS) return;
  for (int i = 0; i < rows; ++i) {
    const double x = x_end + dir * (Pos(g.e1) + i * Pos(g.p1));
    for (int j = 0; j < per_row; ++j) {
      const double off = Pos(g.e2) + j * Pos(g.p2);
      Plan_Bolt(g.fastener, x, y_edge + sy * off);
      if (flange) Plan_Bolt(g.fastener, x, y_edge + sy * (b - off));
    }
  }
}

void Beam_Ends(double W, double gap, double y1, double y2) {
  if (gap <= 0.001) return;
  Dr_Line_Type(2, "0.1 0.1");
  for (double x : {0.5 * (W - gap), 0.5 * (W + gap)}) Dr_Pen_Line(x, y1, x, y2, 2, 1);
  Dr_Solid();
}

void Inner_Plates(const SplicePlateRecord& r, int equal, double W, double gap, double u, int fill, int pattern) {
  const SpliceBoltGroup &L = r.bolts_left, &R = r.bolts_right;
  const double b = Pos(r.outer_plate.width), b_i = Pos(r.inner_plate.width), l_i = Pos(r.inner_plate.length);
  const double y0 = b + u, x1 = 0.5 * (W - l_i), x2 = 0.5 * (W + l_i);
  for (double top : {y0, y0 + b - b_i}) {
    Plate_Rectangle(x1, top, x2, top + b_i, fill, pattern);
    Beam_Ends(W, gap, top, top + b_i);
  }
  // Plate 1 from its lower edge, plate 2 from its upper edge.
  Group_Bolts(L, x1, 1.0, y0, 1.0, 0.0, 0);
  Group_Bolts(R, x2, -1.0, y0, 1.0, 0.0, 0);
  Group_Bolts(L, x1, 1.0, y0 + b, -1.0, 0.0, 0);
  Group_Bolts(R, x2, -1.0, y0 + b, -1.0, 0.0, 0);
  std::vector<double> right{R.e2};
  for (int j = 1; j < Count(R.bolts_per_row); ++j) right.push_back(R.p2);
  right.push_back(R.e2_far);
  Chain(x2 + 0.8 * u, y0, 0.0, 1.0, right, -2);
  Detail_Dimension(x1 - 0.4 * u, y0 + b_i, x1 - 0.4 * u, y0 + b - b_i, 2);
  if (equal) {
    Detail_Dimension(x1 - 0.4 * u, y0, x1 - 0.4 * u, y0 + b_i, -2);
    return;
  }
  std::vector<double> left{L.e2};
  for (int j = 1; j < Count(L.bolts_per_row); ++j) left.push_back(L.p2);
  left.push_back(L.e2_far);
  Chain(x1 - 0.4 * u, y0, 0.0, 1.0, left, -2);
}

}  // namespace

void Draw_Splice_Plate_Detail(int fill_colour, int fill_pattern, const SplicePlateRecord* plate, double u, double W,
                              double H, double gap, int kind, OliDoc* doc, int flags) {
  if (!plate || !doc || !(u >= 0.001) || !std::isfinite(u) || !std::isfinite(W) || !std::isfinite(H)) return;
  if (!plate->outer_on && !plate->inner_on) return;
  const SplicePlateRecord& r = *plate;
  const double l = Pos(r.outer_plate.length), b = Pos(r.outer_plate.width);
  if (l < 1.0 || b < 1.0 || W < 1.0 || H < 1.0) return;
  gap = Pos(gap);
  if (fill_colour == 0) fill_pattern = 0;
  const int flange = kind != SPLICE_WEB;
  const int inner = (flags & SPLICE_DETAIL_INNER) && r.outer_on && r.inner_on && flange;
  const int equal = Splice_Equal_Bolt_Groups(&r.bolts_left, &r.bolts_right);
  Detail_Reset_Style();
  const double s = 1.0 / u, top = H + u + (inner ? 0.4 * u : 0.0);
  Detail_Open_Block(doc, -u, top, W + u, -u, s);
  Plot_Use_Palette_Color(6);
  Dr_Text(0.5 * W, -u, 0, 4, kind == SPLICE_TOP_FLANGE ? "Obergurt" : kind == SPLICE_WEB ? "Steg" : "Untergurt");
  Plot_Use_Palette_Color(0);
  const SpliceBoltGroup &L = r.bolts_left, &R = r.bolts_right;
  const double x1 = 0.5 * (W - l), x2 = 0.5 * (W + l);
  Detail_Dimension(x2, -0.4 * u, x1, -0.4 * u, 2);
  if (equal) Detail_Dimension(x1 - 0.4 * u, 0.0, x1 - 0.4 * u, b, 2);
  else Chain(x1 - 0.4 * u, 0.0, 0.0, 1.0, Across(r, L, flange), -2);
  std::vector<double> along{L.e1};
  for (int i = 1; i < Count(L.rows); ++i) along.push_back(L.p1);
  if (gap <= 0.1) {
    along.push_back(r.row_gap);
    for (int i = 1; i < Count(R.rows); ++i) along.push_back(R.p1);
    along.push_back(R.e1);
  } else {
    along.push_back(L.e1_beam);
  }
  Chain(x1, b + 0.6 * u, 1.0, 0.0, along, 2);
  Chain(x2 + 0.8 * u, 0.0, 0.0, 1.0, Across(r, R, flange), -2);
  if (r.outer_on) {
    Plate_Rectangle(x1, 0.0, x2, b, fill_colour, fill_pattern);
    Beam_Ends(W, gap, 0.0, b);
    Group_Bolts(L, x1, 1.0, 0.0, 1.0, b, flange);
    Group_Bolts(R, x2, -1.0, 0.0, 1.0, b, flange);
  }
  if (inner) Inner_Plates(r, equal, W, gap, u, fill_colour, fill_pattern);
  Detail_Close_Block();
}
