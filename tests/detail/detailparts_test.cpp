// The column, its stiffeners, the bolts, the labels and the weld marks of
// the detail drawing's elevation, read back from the records at scale 1:10
// (one record unit, a paper centimetre, is 100 mm of the model).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "detail/detailparts.h"
#include "detail/detailview.h"
#include "detail_fixture.h"
#include "detail_records.h"
#include "elements/fastener.h"
#include "joint/jointderive.h"
#include "material/steelgrade.h"
#include "oli/oliutil.h"
#include "oli/plotexp.h"
#include "platform/kvrowin_viewer.h"

namespace {

using namespace detailrec;
using detailtest::I_Profile;

constexpr double kU = 100.0;
constexpr double kPi = 3.141592653589793;

// A weld triangle: its corner, its two legs and the angles as seen.
struct Tri {
  double x, y, leg1, leg2, start, span;  // degrees
};
std::vector<Tri> Weld_Triangles(const std::string& records) {
  std::vector<Tri> out;
  for (const drawtest::Fill& f : Fills_In(records, g_detail_style.weld_colour)) {
    if (f.points.size() != 3) continue;
    const drawtest::Point &c = f.points[0], &a = f.points[1], &b = f.points[2];
    const double a1 = std::atan2(-(a.y - c.y), a.x - c.x), a2 = std::atan2(-(b.y - c.y), b.x - c.x);
    double span = std::fabs(a2 - a1);
    if (span > kPi) span = 2 * kPi - span;
    out.push_back({c.x, c.y, kU * std::hypot(a.x - c.x, a.y - c.y), kU * std::hypot(b.x - c.x, b.y - c.y),
                   a1 * 180 / kPi, span * 180 / kPi});
  }
  return out;
}
// The triangles with the corner at the model point.
std::vector<Tri> Triangles_At(const std::string& records, double x, double y) {
  std::vector<Tri> out;
  for (const Tri& t : Weld_Triangles(records))
    if (Near(t.x, x / kU) && Near(t.y, y / kU)) out.push_back(t);
  return out;
}

// A weld symbol: the point its leader starts at (model mm) and its quadrant,
// from the label at the leader's knee.
struct Symbol {
  double x, y;
  int direction;
};
std::vector<Symbol> Symbols(const std::string& records, const std::string& label) {
  std::vector<Symbol> out;
  const std::vector<drawtest::Segment> segments = drawtest::Segments(records);
  for (const std::string& line : Lines_Of(records, label)) {
    const std::vector<double> v = Record_Numbers(line);
    if (v.size() < 2) continue;
    for (const drawtest::Segment& s : segments) {
      if (!Near(s.x2, v[0]) || !Near(s.y2, v[1]) || s.Length() > 0.5 || s.Length() < 0.05) continue;
      const int right = s.x2 > s.x1, up = s.y2 < s.y1;
      out.push_back({s.x1 * kU, s.y1 * kU, up ? (right ? 0 : 1) : (right ? 3 : 2)});
      break;
    }
  }
  return out;
}

// Shanks of bolts in side view, d in model mm.
std::vector<drawtest::Box> Shanks(const std::string& records, double d, double right_of = -1e9) {
  return Shanks_Of(records, d / kU, right_of);
}

int Grade_Index(const char* name) {
  for (int i = 0; i < 48; ++i)
    if (std::strcmp(Steel_Grade_Name(0, i), name) == 0) return i;
  return -1;
}

class PartsTest : public ElevationFixture {
 protected:
  ColumnBlock& Col() { return joint.model.column; }
  // The shipped example as the position holds it: S355 throughout, welds
  // a6 at the flanges and a4 at the web, a catalogue column.
  void Example() {
    joint.uniform_grade = 1;
    joint.uniform_material.grade = Grade_Index("S355");
    joint.uniform_bolts = 1;
    for (int w : {WELD_TOP_FLANGE, WELD_BOTTOM_FLANGE}) Side().welds[w].throat = 6.0;
    Side().welds[WELD_WEB].throat = 4.0;
    Side().bolts.preloaded = 1;
    Col().profile.status = PROFILE_LIBRARY;
    std::snprintf(Col().profile.name, sizeof Col().profile.name, "%s", "HE 240 B ");
  }
};

TEST(DetailWelds, LegAndLimits) {
  struct Case {
    double a, opening_deg, leg;
  };
  // g = a / cos(theta/2): a·√2 in a right angle.
  for (const Case c : {Case{5, 90, 7.0710678}, Case{5, 80, 6.5270364}, Case{6, 90, 8.4852814}, Case{4, 100, 6.2228}})
    EXPECT_NEAR(Weld_Leg(c.a, c.opening_deg * kPi / 180), c.leg, 1e-4) << c.a << " " << c.opening_deg;
  EXPECT_EQ(Weld_Leg(5, kPi), 0.0);
  EXPECT_EQ(Weld_Leg(NAN, kPi / 2), 0.0);
  struct Limit {
    double a, lower, plate;
    int marked;
  };
  for (const Limit c : {Limit{10.7, 0, 10.7, 0}, Limit{10.698, 0, 10.7, 1}, Limit{0.07, 0.0707, 12, 0},
                        Limit{0.08, 0.0707, 12, 1}, Limit{NAN, 0, 10, 0}, Limit{-3, 0, 10, 0}, Limit{5, 0, NAN, 0}})
    EXPECT_EQ(Weld_Marked(c.a, c.lower, c.plate), c.marked) << c.a << " " << c.plate;
  for (int q = 0; q < 4; ++q) EXPECT_EQ(Weld_Mirrored(q, 1.0), q);
  const int left[4] = {1, 0, 3, 2};
  for (int q = 0; q < 4; ++q) EXPECT_EQ(Weld_Mirrored(q, -1.0), left[q]);
}

// The upper flange weld of the end plate side, drawn.
TEST_F(PartsTest, FlangeWeldMarks) {
  struct Case {
    const char* what;
    double a, angle, overhang;
    int sides;
    double leg, span;  // of the outer triangle; leg 0: none
    bool at_corner;    // the symbol at the corner (reduced form)
    int direction;
  };
  const Case cases[] = {
      {"right angle", 5, 0, 80, SIDES_RIGHT, 7.0710678, 90, false, 0},
      {"inclined 10", 5, 10, 80, SIDES_RIGHT, 6.5270364, 80, false, 0},
      {"as thick as the flange", 10.7, 0, 80, SIDES_RIGHT, 0, 0, false, 0},
      {"just thinner", 10.698, 0, 80, SIDES_RIGHT, 10.698 * std::sqrt(2.0), 90, false, 0},
      {"short projection", 5, 0, 5, SIDES_RIGHT, 5, 90, true, 0},
      {"left side", 5, 0, 80, SIDES_LEFT, 7.0710678, 90, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    joint.model.sides = c.sides;
    const int i = c.sides == SIDES_LEFT ? 1 : 0;
    Side(i).welds[WELD_TOP_FLANGE].throat = c.a;
    Side(i).end_plate_overhang_top = c.overhang;
    Side(i).member.beam_angle = c.angle;
    Side(i).member.beam_inclined = c.angle != 0;
    const int view = i;
    const std::string text = Elevation(view);
    const DetailSideGeometry& g = Layout(view).side[i];
    const double x0 = g.x_c + g.d * 20.0;
    const std::vector<Tri> outer = Triangles_At(text, x0, g.y_t);
    char label[16];
    std::snprintf(label, sizeof label, "a%.0f", c.a);
    const std::vector<Symbol> symbols = Symbols(text, label);
    if (c.leg == 0) {
      EXPECT_TRUE(outer.empty());
      EXPECT_TRUE(symbols.empty());
      continue;
    }
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_NEAR(outer[0].leg1, c.leg, 2e-2);
    EXPECT_NEAR(outer[0].leg2, c.leg, 2e-2);
    EXPECT_NEAR(outer[0].span, c.span, 0.1);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].direction, c.direction);
    // At the hypotenuse's middle: half a leg along each leg from the corner.
    if (c.at_corner) {
      EXPECT_NEAR(symbols[0].x, x0, 0.2);
      EXPECT_NEAR(symbols[0].y, g.y_t, 0.2);
    } else {
      EXPECT_NEAR(std::fabs(symbols[0].x - x0), 0.5 * c.leg * std::cos(c.angle * kPi / 180), 0.2);
      EXPECT_LT(symbols[0].y, g.y_t);
    }
  }
}

// A splice end plate in the beam: outer triangles by the leg rule where the
// plate projects far enough beyond the flange, else of leg a.
TEST_F(PartsTest, SpliceEndPlateWeldsTakeTheLegRule) {
  struct Case {
    double length;  // of the splice end plates; the beam is 300 deep
    int legs_a, legs_rule;
  };
  for (const Case c : {Case{320.0, 2, 6}, Case{300.0, 4, 4}}) {
    SCOPED_TRACE(c.length);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER;
    m.corner_variant = 1;
    SideMemberBlock& b = Side().member;
    Side().side_kind = SIDE_WELDED;
    b.end_plate_splice = 1;
    b.haunch_length = 100.0;
    b.splice_end_plate.thickness = 15.0;
    b.splice_end_plate.length = c.length;
    b.splice_weld_top = b.splice_weld_bottom = 6.0;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    int a = 0, rule = 0;
    for (const Tri& t : Weld_Triangles(text)) {
      if (t.x < (g.x_c + 90) / kU || t.x > (g.x_c + 140) / kU) continue;
      a += std::fabs(t.leg1 - 6.0) < 0.02;
      rule += std::fabs(t.leg1 - 8.4852814) < 0.02;
    }
    EXPECT_EQ(a, c.legs_a);
    EXPECT_EQ(rule, c.legs_rule);
  }
}

// The column body: its fill between the faces from its end to the lower edge.
TEST_F(PartsTest, ColumnEndNameAndWebPlate) {
  struct Case {
    const char* what;
    int side_kind;
    double e1;
    double end;      // model y of the end, from y_t; NAN: the drawing's top
    bool end_line;   // black, weight 2
  };
  for (const Case c : {Case{"continuous", SIDE_END_PLATE, 0.0, NAN, false},
                       Case{"ends above a welded beam", SIDE_WELDED, 50.0, -50.0, true}}) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    Side().side_kind = c.side_kind;
    Side().column_end_distance = c.e1;
    const std::string text = Elevation();
    const DetailLayout L = Layout(0);
    const DetailSideGeometry& g = L.side[0];
    const double y_e = std::isnan(c.end) ? 0.0 : g.y_t + c.end;
    int bodies = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      bodies += Near(b.x0, (g.x_c - 240) / kU) && Near(b.x1, g.x_c / kU) && Near(b.y0, y_e / kU) &&
                Near(b.y1, L.H / kU);
    }
    EXPECT_EQ(bodies, 1);
    int black_end = 0;
    for (const drawtest::Segment& s : drawtest::Segments(text))
      black_end += s.weight == 2 && s.colour == Colour(0) && Near(s.y1, y_e / kU) && Near(s.y2, y_e / kU) &&
                   Near(std::fabs(s.x2 - s.x1), 2.4);
    EXPECT_EQ(black_end, c.end_line ? 1 : 0);
    // Both flanges, 17 thick, in the plate colour along the faces.
    int flanges = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      flanges += Near(b.Width(), 0.17) && Near(b.y1, L.H / kU) &&
                 (Near(b.x1, g.x_c / kU) || Near(b.x0, (g.x_c - 240) / kU));
    }
    EXPECT_EQ(flanges, 2);
    EXPECT_TRUE(Lines_Of(text, "HE 240 B").empty());  // parametrised: no name
  }
  // A catalogue column: its name turned, 0.15 cm inside the far face and
  // 0.5 cm above the lower edge.
  detailtest::Example_Joint(&joint);
  Example();
  std::string text = Elevation();
  const DetailLayout L = Layout(0);
  const std::vector<std::string> name = Lines_Of(text, "HE 240 B");
  ASSERT_EQ(name.size(), 1u);
  const std::vector<double> v = Record_Numbers(name[0]);
  ASSERT_GE(v.size(), 2u);
  EXPECT_NEAR(v[0], (L.side[0].x_c - 240) / kU + 0.15, 1e-3);
  EXPECT_NEAR(v[1], L.H / kU - 0.5, 1e-3);
  // Web plates: no weld band where the throat is the plate's thickness, a
  // band 4·√2 wide on every side for a throat of 4.
  for (const double a : {10.0, 4.0}) {
    Col().web_plate_count = 1;
    Col().web_plate.thickness = 10.0, Col().web_plate.width = 100.0, Col().web_plate.length = 200.0;
    Col().web_plate_weld = a;
    text = Elevation();
    std::vector<drawtest::Box> bands;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.weld_colour))
      if (f.pattern == 64) bands.push_back(drawtest::Extent(f.points));
    if (a == 10.0) {
      EXPECT_TRUE(bands.empty());
      EXPECT_TRUE(Symbols(text, "a10").empty());
      continue;
    }
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_NEAR(bands[0].Width(), (100.0 + 2 * 4 * std::sqrt(2.0)) / kU, 1e-3);
    EXPECT_NEAR(bands[0].Height(), (200.0 + 2 * 4 * std::sqrt(2.0)) / kU, 1e-3);
    // A single symbol at the plate's edge towards the far flange.
    const std::vector<Symbol> s = Symbols(text, "a4");
    bool at_edge = false;
    const double cx = L.side[0].x_c - 17 - 103;
    for (const Symbol& q : s) at_edge |= std::fabs(q.x - (cx - 50)) < 0.2 && q.direction == 1;
    EXPECT_TRUE(at_edge);
  }
}

TEST_F(PartsTest, ColumnDrawnOnceForBothSides) {
  joint.model.sides = SIDES_BOTH;
  const std::string text = Elevation(2);
  const DetailLayout L = Layout(2);
  int bodies = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    bodies += Near(b.x0, L.side[1].x_c / kU) && Near(b.x1, L.side[0].x_c / kU) && Near(b.y1, L.H / kU);
  }
  EXPECT_EQ(bodies, 1);
}

// Column stiffeners: where they stand, their dimensions and their welds.
TEST_F(PartsTest, ColumnStiffeners) {
  struct Case {
    const char* what;
    double s, throat, e1;
    int intermediate, both_flanges, welded;
    std::vector<double> levels;  // centres below the beam's top
    double leg;                  // of the flange welds' sections; 0 none
  };
  const Case cases[] = {
      {"pair", 280, 5, 0, 0, 0, 0, {10, 290}, 5 * std::sqrt(2.0)},
      {"upper only", 0, 5, 0, 0, 0, 0, {10}, 5 * std::sqrt(2.0)},
      {"intermediate", 280, 5, 0, 1, 0, 0, {10, 160, 290}, 5 * std::sqrt(2.0)},
      {"throat as thick", 280, 12, 0, 0, 0, 0, {10, 290}, 0},
      {"both flanges", 280, 5, 0, 0, 1, 0, {10, 290}, 5 * std::sqrt(2.0)},
      {"column just above", 280, 5, 3, 0, 0, 1, {10, 290}, 5 * std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    if (c.welded) Side().side_kind = SIDE_WELDED;
    Side().column_end_distance = c.e1;
    ColumnBlock& k = Col();
    k.stiffener_count = 1;
    k.stiffener.thickness = 12.0;
    k.stiffener.length = 0.0;
    k.stiffener_top_level = 10.0;
    k.stiffener_spacing = c.s;
    k.stiffener_weld_flange = c.throat;
    k.stiffeners_all_flanges = c.both_flanges;
    Side().intermediate_stiffeners = c.intermediate;
    Side().intermediate_stiffener_distance = 150.0;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    const double X0 = g.x_c - 17.0, w_c = 206.0;
    std::vector<double> levels;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      if (Near(b.x1, X0 / kU) && Near(b.Width(), w_c / kU) && Near(b.Height(), 0.12))
        levels.push_back(0.5 * (b.y0 + b.y1) * kU - g.y_t);
    }
    ASSERT_EQ(levels.size(), c.levels.size());
    std::sort(levels.begin(), levels.end());
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], c.levels[i], 1e-3);
    // Each thickness dimensioned at 0.7 of the length from the near flange.
    const double xd = (X0 - 0.7 * w_c) / kU;
    int thick = 0;
    for (const Dim& d : Dims_Of(text, "12")) thick += Near(d.x1, xd) && Near(d.x2, xd);
    EXPECT_EQ(thick, static_cast<int>(c.levels.size()));
    if (c.intermediate) {
      const double x = (g.x_c - 0.6 * 240) / kU;
      EXPECT_TRUE(Has_Dim(text, "150", x, (g.y_t + 10) / kU, x, (g.y_t + 160) / kU)) << Joined(Values(text));
    }
    // The flange welds' sections at the upper stiffener's near flange.
    std::vector<Tri> upper = Triangles_At(text, X0, g.y_t + 10 - 6);
    std::vector<Tri> lower = Triangles_At(text, X0, g.y_t + 10 + 6);
    if (c.leg == 0) {
      EXPECT_TRUE(upper.empty());
      EXPECT_TRUE(lower.empty());
      EXPECT_TRUE(Symbols(text, "a12").empty());
      continue;
    }
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_NEAR(lower[0].leg1, c.leg, 1e-2);
    ASSERT_EQ(upper.size(), 1u);
    // The column ends 3 above the beam: the upper face's section of leg a
    // turned into the stiffener.
    EXPECT_NEAR(upper[0].leg1, c.e1 > 0 ? c.throat : c.leg, 1e-2);
    // One symbol a stiffener: at the near flange, or at the far one when
    // the stiffener is welded to both flanges.
    const std::vector<Symbol> s = Symbols(text, "a5");
    ASSERT_EQ(s.size(), c.levels.size());
    const double far = X0 - w_c;
    for (const Symbol& q : s) {
      const double dx = c.both_flanges ? q.x - far : X0 - q.x;
      EXPECT_GT(dx, 0.0);
      EXPECT_LT(dx, 5.0);
    }
  }
}

// Inclined stiffeners under an inclined beam without haunch: the lower
// stiffener a band parallel to the beam, t/cos alpha thick, no thickness
// dimension, triangles of the sloped corners at the near flange and its
// flange symbol on the lower face (quadrant 2). The upper one stays level.
TEST_F(PartsTest, InclinedStiffenerIsABandAlongTheBeam) {
  Side().member.beam_angle = 10.0, Side().member.beam_inclined = 1;
  ColumnBlock& k = Col();
  k.stiffener_count = 1, k.stiffener.thickness = 12.0, k.stiffener_top_level = 10.0, k.stiffener_spacing = 280.0;
  k.stiffener_weld_flange = 5.0, k.stiffener_inclination_on = 1;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double X0 = g.x_c - 17, X1 = X0 - 206, y = g.y_t + 290, tan10 = std::tan(10 * kPi / 180);
  const double tv = 12 / std::cos(10 * kPi / 180);
  int bands = 0, level = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    if (!Near(b.x0, X1 / kU) || !Near(b.x1, X0 / kU)) continue;
    if (Near(b.Height(), 0.12)) ++level;
    // Its near end centred on y, its far end 206·tan 10° lower.
    if (Near(b.y0, (y - 0.5 * tv) / kU) && Near(b.y1, (y + 206 * tan10 + 0.5 * tv) / kU)) ++bands;
  }
  EXPECT_EQ(bands, 1);
  EXPECT_EQ(level, 1);
  const double xd = (X0 - 0.7 * 206) / kU;
  int thick = 0;
  for (const Dim& d : Dims_Of(text, "12")) thick += Near(d.x1, xd) && Near(d.x2, xd);
  EXPECT_EQ(thick, 1);
  const std::vector<Tri> upper = Triangles_At(text, X0, y - 0.5 * tv), lower = Triangles_At(text, X0, y + 0.5 * tv);
  ASSERT_EQ(upper.size(), 1u);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_NEAR(upper[0].span, 100.0, 0.1);
  EXPECT_NEAR(lower[0].span, 80.0, 0.1);
  EXPECT_NEAR(upper[0].leg1, 5 * std::sqrt(2.0), 1e-2);
  int band_symbol = 0;
  for (const Symbol& q : Symbols(text, "a5")) band_symbol += q.y > y && q.direction == 2;
  EXPECT_EQ(band_symbol, 1);
}

// The face view's rib: sections at its foot on both faces, and the strips
// of its weld to the end plate beside it from the cut-out up its height.
TEST_F(PartsTest, FaceViewRibWelds) {
  Side().rib_on = 1, Side().rib_position = 1, Side().rib_plate.width = 120.0, Side().rib_plate.length = 150.0;
  Side().rib_plate.thickness = 10.0, Side().rib_weld = 4.0, Side().rib_cutout = 15.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double leg = 4 * std::sqrt(2.0);
  for (double e : {-1.0, 1.0}) {
    const std::vector<Tri> t = Triangles_At(text, g.face_x + e * 5.0, g.y_t);
    ASSERT_EQ(t.size(), 1u) << e;
    EXPECT_NEAR(t[0].leg1, leg, 1e-2);
    EXPECT_NEAR(t[0].span, 90.0, 0.1);
  }
  int strips = 0;
  for (const drawtest::Fill& f : Quads_In(text, 2)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    strips += Near(b.Width(), leg / kU) && Near(b.y0, (g.y_t - 120) / kU) && Near(b.y1, (g.y_t - 15) / kU);
  }
  EXPECT_EQ(strips, 2);
}

// The left side's pass of a drawing of both sides draws only its own
// intermediate stiffener and its distance.
TEST_F(PartsTest, LeftPassOfBothSidesDrawsItsIntermediateStiffener) {
  joint.model.sides = SIDES_BOTH;
  ColumnBlock& k = Col();
  k.stiffener_count = 1, k.stiffener.thickness = 12.0, k.stiffener_top_level = 10.0, k.stiffener_spacing = 280.0;
  Side(1).intermediate_stiffeners = 1;
  Side(1).intermediate_stiffener_distance = 150.0;
  const std::string text = Elevation(2);
  const DetailLayout L = Layout(2);
  // In the elevation, between the face views (which show the column's two).
  int stiffeners = 0;
  const double x_min = (L.side[1].face_left + L.side[1].face_w) / kU, x_max = L.side[0].face_left / kU;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    stiffeners += Near(b.Height(), 0.12) && b.x0 > x_min && b.x1 < x_max;
  }
  EXPECT_EQ(stiffeners, 3);
  const double x = (L.side[1].x_c + 0.6 * 240) / kU;
  EXPECT_TRUE(Has_Dim(text, "150", x, (L.side[1].y_t + 10) / kU, x, (L.side[1].y_t + 160) / kU));
  // None for the right side, which has no intermediate stiffener.
  int vertical = 0;
  for (const Dim& d : Dims_Of(text, "150")) vertical += Near(d.x1, d.x2);
  EXPECT_EQ(vertical, 1);
}

// The diagonal stiffener of a frame corner: from under the plate at the
// column head at the far flange down to the lower stiffener at the near
// one, labelled with its angle, its thickness across it at 0.3 of its
// length from the far flange.
TEST_F(PartsTest, DiagonalStiffener) {
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER;
  m.corner_variant = 1;
  ColumnBlock& k = Col();
  k.stiffener_count = 2, k.diagonal_stiffener_on = 1;
  k.stiffener.thickness = 12.0, k.stiffener_top_level = 0.0, k.stiffener_spacing = 218.0;
  k.diagonal_stiffener.thickness = 10.0, k.diagonal_angle = 45.0;
  k.diagonal_weld_flange = 4.0, k.diagonal_weld_web = 4.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  EXPECT_EQ(Lines_Of(text, "45°").size(), 1u);
  const double X0 = g.x_c - 17, X1 = X0 - 206, y_up = g.y_t + 6, y_low = g.y_t + 218 - 6;
  // The quadrilateral: two corners on the flange faces, two on the plates.
  int diagonal = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    if (b.Width() < 1.5 || b.Height() < 1.5) continue;
    ++diagonal;
    EXPECT_NEAR(b.x0, X1 / kU, 1e-3);
    EXPECT_NEAR(b.x1, X0 / kU, 1e-3);
    EXPECT_NEAR(b.y0, y_up / kU, 1e-3);
    EXPECT_NEAR(b.y1, y_low / kU, 1e-3);
  }
  EXPECT_EQ(diagonal, 1);
  // The thickness across the plate, 0.3 of 206·√2 from its far-flange end.
  const double l = 206 * std::sqrt(2.0), cx = X1 + 0.3 * l / std::sqrt(2.0), cy = y_up + 0.3 * l / std::sqrt(2.0);
  bool across = false;
  for (const Dim& d : Dims_Of(text, "10")) {
    const double mx = 0.5 * (d.x1 + d.x2) * kU, my = 0.5 * (d.y1 + d.y2) * kU;
    const double dot = (d.x2 - d.x1) + (d.y2 - d.y1);  // along the plate's direction (1, 1)
    across |= std::fabs(mx - cx) < 0.5 && std::fabs(my - cy) < 0.5 && std::fabs(dot) < 1e-3;
  }
  EXPECT_TRUE(across);
  // Its welds: the triangles at its ends, the symbols a4.
  EXPECT_GE(Symbols(text, "a4").size(), 3u);
  int at_ends = 0;
  for (const Tri& t : Weld_Triangles(text)) at_ends += t.x > X1 / kU - 1e-3 && t.x < X0 / kU + 1e-3;
  EXPECT_EQ(at_ends, 4);
}

// A horizontal frame corner with a haunch: the column's stiffener at the
// haunch flange, at L_b + H_v - t_f,v/2 (over cos alpha_v) below the end plate.
TEST_F(PartsTest, HaunchFlangeStiffener) {
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER;
  m.corner_variant = 2;
  SideMemberBlock& b = Side().member;
  b.haunch = 1, b.haunch_angle = 20.0, b.haunch_length = 300.0, b.haunch_flange_t = 10.0, b.haunch_web_t = 8.0;
  b.haunch_flange_b = 150.0;
  ColumnBlock& k = Col();
  k.stiffener_count = 1, k.stiffener.thickness = 12.0, k.stiffener.length = 150.0, k.stiffener_weld_flange = 5.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double h_v = 300.0 * std::tan(20.0 * kPi / 180);  // L_v (tan alpha_v - tan alpha_b)
  const double y = g.y_b + h_v - 5.0 / std::cos(20.0 * kPi / 180) + 20.0;
  int at = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
    const drawtest::Box q = drawtest::Extent(f.points);
    at += Near(0.5 * (q.y0 + q.y1), y / kU) && Near(q.x1, (g.x_c - 17) / kU) && Near(q.Width(), 1.5);
  }
  EXPECT_EQ(at, 1);
  // Its length, given, dimensioned below it: the haunch, 109 high, stays
  // under 1.2 cm of paper (120 at 1:10).
  const double yd = (y + 36.0 + 6.0) / kU;
  EXPECT_TRUE(Has_Dim(text, "150", (g.x_c - 17) / kU, yd, (g.x_c - 167) / kU, yd)) << Joined(Values(text));
  EXPECT_EQ(Symbols(text, "a5").size(), 1u);
}

TEST_F(PartsTest, MaterialLabels) {
  struct Case {
    const char* what;
    int kind, uniform_grade, uniform_bolts, grade, preloaded, user_strengths, user_dimensions;
    const char* label;
  };
  const Case cases[] = {
      {"preloaded", SIDE_END_PLATE, 0, 1, FASTENER_GRADE_10_9, 1, 0, 0, "M20,10.9(HV)"},
      {"plain", SIDE_END_PLATE, 0, 1, FASTENER_GRADE_8_8, 0, 0, 0, "M20,8.8"},
      {"user strengths", SIDE_END_PLATE, 0, 1, FASTENER_GRADE_8_8, 0, 1, 0, "M20"},
      {"grade and bolt", SIDE_END_PLATE, 1, 1, FASTENER_GRADE_10_9, 1, 0, 0, "S355,M20,10.9(HV)"},
      {"user dimensions", SIDE_END_PLATE, 1, 1, FASTENER_GRADE_10_9, 1, 0, 1, "S355"},
      {"welded with a grade", SIDE_WELDED, 1, 1, FASTENER_GRADE_10_9, 1, 0, 0, "S355"},
      {"welded without", SIDE_WELDED, 0, 1, FASTENER_GRADE_10_9, 1, 0, 0, ""},
      {"angles, own bolts", SIDE_FLANGE_ANGLE, 0, 0, FASTENER_GRADE_8_8, 0, 0, 0, ""},
      {"angles, uniform bolts", SIDE_FLANGE_ANGLE, 0, 1, FASTENER_GRADE_8_8, 0, 0, 0, "M20,8.8"},
      {"cover splice, own bolts", SIDE_SPLICE_PLATES, 0, 0, FASTENER_GRADE_8_8, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    joint.uniform_grade = c.uniform_grade;
    joint.uniform_material.grade = Grade_Index("S355");
    joint.uniform_bolts = c.uniform_bolts;
    FastenerRecord& f = Side().bolts;
    Side().side_kind = c.kind;
    f.grade_index = c.grade, f.preloaded = c.preloaded, f.user_strengths = c.user_strengths;
    f.user_dimensions = c.user_dimensions;
    char label[80];
    Detail_Material_Label(&joint, 0, label, sizeof label);
    EXPECT_STREQ(label, c.label);
  }
  // Bounded: a buffer too small takes what fits, never more.
  joint.uniform_grade = 1;
  Side().side_kind = SIDE_END_PLATE;
  char small[6];
  Detail_Material_Label(&joint, 0, small, sizeof small);
  EXPECT_EQ(std::string(small).substr(0, 4), "S355");
  EXPECT_LT(std::strlen(small), sizeof small);
}

// The labels drawn: the material label under the side, the angles' names
// and leg names with one side drawn, without leg names for both sides.
TEST_F(PartsTest, LabelsDrawn) {
  Example();
  std::string text = Elevation();
  const DetailLayout L = Layout(0);
  const std::vector<std::string> label = Lines_Of(text, "S355,M20,10.9(HV)");
  ASSERT_EQ(label.size(), 1u);
  const std::vector<double> v = Record_Numbers(label[0]);
  EXPECT_NEAR(v[0], (L.side[0].x_c + 20) / kU + 0.5, 1e-3);
  EXPECT_NEAR(v[1], L.H / kU + 1.2, 1e-3);
  // Both sides drawn: each label starts beyond its own column face.
  joint.model.sides = SIDES_BOTH;
  text = Elevation(2);
  const DetailLayout B = Layout(2);
  std::vector<double> xs;
  for (const std::string& line : Lines_Of(text, "S355,M20,10.9(HV)")) xs.push_back(Record_Numbers(line)[0]);
  ASSERT_EQ(xs.size(), 2u);
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], (B.side[1].x_c - 20) / kU - 0.5, 1e-3);
  EXPECT_NEAR(xs[1], (B.side[0].x_c + 20) / kU + 0.5, 1e-3);
  for (int view : {0, 2}) {
    detailtest::Example_Joint(&joint);
    joint.model.sides = view == 2 ? SIDES_BOTH : SIDES_RIGHT;
    detailtest::Angle_Side(&Side(0));
    detailtest::Angle_Side(&Side(1));
    joint.uniform_bolts = 0;
    Side(0).angle_bolts = Side(0).bolts;
    text = Elevation(view);
    EXPECT_EQ(Lines_Of(text, "Schenkel 1").size(), view == 2 ? 0u : 1u);
    EXPECT_EQ(Lines_Of(text, "Schenkel 2").size(), view == 2 ? 0u : 1u);
    // The angles' bolts named at the lower angle: the column leg's, then
    // with the beam leg's appended.
    int named = 0;
    for (const TextRecord& t : Text_Records(text)) named += t.text.rfind("M20,10.9", 0) == 0;
    EXPECT_EQ(named, view == 2 ? 4 : 2) << view;
  }
}

// The end plate's bolts: one per row with bolts, from the plate's outer
// face through the column flange (and a backing plate behind it).
TEST_F(PartsTest, EndPlateBolts) {
  struct Case {
    const char* what;
    int empty_row;     // -1 none
    double backing;    // thickness of the backing plate
    std::vector<double> rows;  // axes below the beam's top
  };
  const Case cases[] = {
      {"example", -1, 0.0, {-40, 50, 220}},
      {"second row empty", 1, 0.0, {-40, 220}},
      {"thin backing plate", -1, 0.1, {-40, 50, 220}},
      {"backing plate", -1, 10.0, {-40, 50, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    if (c.empty_row >= 0) Side().row_flag_b[c.empty_row] = 2;
    Side().flange_reinforcement_on = c.backing > 0.0;
    Side().flange_reinforcement.thickness = c.backing;
    Side().flange_reinforcement.length = 100.0;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    const FastenerRecord& f = Side().bolts;
    const double t1 = f.washers == 2 ? f.washer_thickness : 0.0;
    const double nut = g.x_c - 17.0 - (c.backing > 0.1 ? c.backing : 0.0);
    std::vector<drawtest::Box> shanks;
    for (const drawtest::Box& b : Shanks(text, f.diameter))
      if (b.x1 < g.face_left / kU) shanks.push_back(b);
    ASSERT_EQ(shanks.size(), c.rows.size());
    for (size_t i = 0; i < shanks.size(); ++i) {
      EXPECT_NEAR(0.5 * (shanks[i].y0 + shanks[i].y1), (g.y_t + c.rows[i]) / kU, 1e-3);
      EXPECT_NEAR(shanks[i].x1, (g.x_c + 20.0 + t1) / kU, 1e-3);
      EXPECT_NEAR(shanks[i].x0, (nut - f.washer_thickness) / kU, 1e-3);
    }
    int grey = 0;
    for (const drawtest::Fill& q : Quads_In(text, 2)) {
      if (q.pattern != 59) continue;
      const drawtest::Box b = drawtest::Extent(q.points);
      grey += Near(b.Height(), 1.0) && Near(b.x1, (g.x_c - 17) / kU);
    }
    EXPECT_EQ(grey, c.backing > 0.1 ? 3 : 0);
  }
}

// The texts written between the records " 7 7" and " 7 9".
std::vector<std::string> Numbered_Texts(const std::string& records) {
  std::vector<std::string> out;
  bool on = false;
  for (const std::string& line : Split_Lines(records)) {
    if (line == " 7 7") on = true;
    if (line == " 7 9") on = false;
    const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    if (on && open != std::string::npos && close != std::string::npos && close > open)
      out.push_back(line.substr(open + 1, close - open - 1));
  }
  return out;
}

// The tension strap of a frame corner: the head plate on the column head
// and the beam, l_z long from the column's far flange (its inner face, 240 -
// 17 from the connection face, as the input sheet's default h_c + 200 and
// the screen sketch have it); its rows through strap and beam flange from
// the free end, numbered 1 to 8, and the chain e_z1, the pitches and the
// rest that the calculation takes as the last row's end distance.
TEST_F(PartsTest, StrapBolts) {
  for (const int on : {1, 0}) {
    SCOPED_TRACE(on);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER;
    m.corner_variant = 1;
    m.tension_strap_on = on;
    m.tension_strap_t = 20.0, m.tension_strap_l = 700.0, m.tension_strap_e1 = 40.0, m.tension_strap_rows = 10;
    for (double& p : m.tension_strap_pitch) p = 60.0;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    std::vector<drawtest::Box> down;
    for (const drawtest::Box& b : Shanks(text, Side().bolts.diameter))
      if (b.Height() > b.Width() && b.x1 < g.face_left / kU) down.push_back(b);
    std::vector<std::string> numbers;
    for (const std::string& t : Numbered_Texts(text))
      if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(t);
    if (!on) {
      EXPECT_TRUE(down.empty());
      EXPECT_TRUE(numbers.empty());
      continue;
    }
    ASSERT_EQ(down.size(), 10u);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    const double far = g.x_c - (240.0 - 17.0), free_end = far + 700.0;
    std::vector<double> rows;
    for (const drawtest::Box& b : down) rows.push_back(0.5 * (b.x0 + b.x1) * kU);
    std::sort(rows.begin(), rows.end());
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(rows[9 - i], free_end - 40.0 - 60.0 * i, 0.1) << "row " << i + 1;
    // The plate itself, 20 thick on the beam's upper edge, from the far
    // flange to the free end, once.
    int plates = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      plates += Near(b.x0, far / kU) && Near(b.x1, free_end / kU) && Near(b.y0, (g.y_t - 20.0) / kU) &&
                Near(b.y1, g.y_t / kU);
    }
    EXPECT_EQ(plates, 1);
    EXPECT_EQ(Value_Count(text, "60"), 9) << Joined(Values(text));
    EXPECT_EQ(Value_Count(text, "120"), 1) << "700 - 40 - 9 * 60 to the far flange";
    const std::vector<Dim> rest = Dims_Of(text, "120");
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_NEAR(std::min(rest[0].x1, rest[0].x2) * kU, far, 0.1);
  }
}

// A cover-plate splice: the web's bolts in plan view, the flanges' bolts
// through outer plate, flange and inner plate.
TEST_F(PartsTest, SpliceBolts) {
  for (const int per_row : {3, 0}) {
    SCOPED_TRACE(per_row);
    detailtest::Cover_Splice(&joint);
    ConnectionModel& m = joint.model;
    for (SplicePlateRecord* r : {&m.splice_top, &m.splice_web, &m.splice_bottom}) {
      r->outer_on = 1;
      r->bolts_left.bolts_per_row = r->bolts_right.bolts_per_row = per_row;
    }
    const std::string text = Elevation(2);
    const DetailLayout L = Layout(2);
    const double x1 = (L.column_x - L.side[0].extent) / kU, x2 = (L.column_x + L.side[0].extent) / kU;
    int plan = 0;
    for (const drawtest::Fill& f : Fills_In(text, g_detail_style.bolt_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      plan += f.points.size() > 6 && b.x0 > x1 && b.x1 < x2;
    }
    std::vector<drawtest::Box> down;
    for (const drawtest::Box& b : Shanks(text, m.splice_top.bolts_right.fastener.diameter))
      if (b.x0 > x1 && b.x1 < x2 && b.Height() > b.Width()) down.push_back(b);
    if (per_row == 0) {
      EXPECT_EQ(down.size(), 0u);
      continue;
    }
    EXPECT_GT(plan, 0);
    // One material label for both beams, below the plate chain (its text
    // centred 0.16 below the line, 0.21 high) and hanging inside the block.
    int labels = 0;
    std::string label;
    for (const std::string& t : Numbered_Texts(text))
      if (t.rfind("M20,10.9", 0) == 0) ++labels, label = t;
    EXPECT_EQ(labels, 1);
    const std::vector<double> at = Text_Ys(text, label), chain = Text_Ys(text, Dim_Value(m.splice_bottom.outer_plate.length));
    ASSERT_EQ(at.size(), 1u);
    ASSERT_FALSE(chain.empty());
    EXPECT_GT(at[0], *std::max_element(chain.begin(), chain.end()) + 0.105);
    EXPECT_LE(at[0] + kDetailTextHeight, Box_Of(text).bottom + 1e-9);
    const SpliceBoltGroup& g = m.splice_top.bolts_right;
    // Each flange: one bolt per row of each beam's group.
    EXPECT_EQ(static_cast<int>(down.size()), 2 * (g.rows + m.splice_top.bolts_left.rows));
  }
}

// The example's plot file: parts on layer 0, welds and bolts on layer 1 with
// pen 1, dimensions on layer 2 with pen 0, reference points on layer 3 and
// the cut marks on layer 4.
TEST_F(PartsTest, PlotFileLayers) {
  Example();
  const TestFolder own("detailparts");
  const char* folder = own.path.c_str();
  ASSERT_FALSE(own.path.empty());
  const std::string path = std::string(folder) + "/P0010001.SPF";
  std::snprintf(g_spf_path, sizeof g_spf_path, "%s", path.c_str());
  {
    RecordCapture doc;
    Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, 0, doc.file, 1, 1);
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream plot;
  plot << in.rdbuf();
  std::map<int, std::set<int>> pens;
  std::map<int, int> entities;
  std::set<int> weld_label_layers;
  int layer = 0;
  for (const std::string& line : Split_Lines(plot.str())) {
    if (line.rfind("-setlayer ", 0) == 0) layer = std::atoi(line.c_str() + 10);
    const size_t hash = line.find(") #");
    if (hash != std::string::npos && (line.rfind("-line", 0) == 0 || line.rfind(" 0 (", 0) == 0)) {
      int next = 0, pen = -1;
      if (std::sscanf(line.c_str() + hash + 3, "%d %d", &next, &pen) == 2) pens[layer].insert(pen), ++entities[layer];
    }
    if (line == "a6" || line == "a4") weld_label_layers.insert(layer);
  }
  for (int l = 0; l <= 4; ++l) EXPECT_GT(entities[l], 0) << l;
  EXPECT_EQ(pens[1], (std::set<int>{1}));
  // The dimension writer draws its lines with pen 1 into the layer it finds.
  for (int pen : pens[2]) EXPECT_TRUE(pen == 0 || pen == 1) << pen;
  EXPECT_TRUE(pens[0].count(2));
  EXPECT_FALSE(pens[0].count(1));
  if (!weld_label_layers.empty()) {
    EXPECT_EQ(weld_label_layers, (std::set<int>{1}));
  }
  std::remove(path.c_str());
  rmdir(folder);
}

// The example read back: bolts, welds, label, column; no note line.
TEST_F(PartsTest, ExampleReadBack) {
  Example();
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double x0 = g.x_c + 20;
  // Flange welds a6 with legs 6·√2 on both flanges, the web's symbol a4.
  for (double y : {g.y_t, g.y_b}) {
    const std::vector<Tri> t = Triangles_At(text, x0, y);
    ASSERT_EQ(t.size(), 1u) << y;
    EXPECT_NEAR(t[0].leg1, 8.4852814, 1e-2);
  }
  int elevation = 0;
  for (const Symbol& s : Symbols(text, "a6")) elevation += s.x < g.face_left;
  EXPECT_EQ(elevation, 2);
  const std::vector<Symbol> web = Symbols(text, "a4");
  ASSERT_GE(web.size(), 1u);
  EXPECT_NEAR(web[0].x, x0, 0.2);
  EXPECT_NEAR(web[0].y, g.y_t + 150, 0.2);
  EXPECT_EQ(web[0].direction, 3);
  EXPECT_EQ(Lines_Of(text, "S355,M20,10.9(HV)").size(), 1u);
  EXPECT_EQ(Lines_Of(text, "HE 240 B").size(), 1u);
  EXPECT_EQ(Value_Count(text, "17"), 2);
  EXPECT_EQ(text.find("nicht dargestellt"), std::string::npos);
}

TEST_F(PartsTest, BadInputStaysFinite) {
  struct Case {
    const char* what;
    void (*set)(JointData*);
  };
  const Case cases[] = {
      {"nan throats", [](JointData* j) {
         for (WeldGeometry& w : j->model.side[0].welds) w.throat = NAN;
         j->model.column.stiffener_count = 1, j->model.column.stiffener_weld_flange = NAN;
         j->model.column.stiffener.thickness = 12, j->model.column.stiffener_spacing = 280;
         j->model.column.web_plate_count = 1, j->model.column.web_plate_weld = NAN;
       }},
      {"negative sizes", [](JointData* j) {
         for (WeldGeometry& w : j->model.side[0].welds) w.throat = -4;
         j->model.column.stiffener_count = 1, j->model.column.stiffener.thickness = -12;
         j->model.side[0].end_plate.thickness = -20, j->model.side[0].flange_reinforcement_on = 1;
         j->model.side[0].flange_reinforcement.thickness = -5;
       }},
      {"far stiffener", [](JointData* j) {
         j->model.column.stiffener_count = 1, j->model.column.stiffener.thickness = 12;
         j->model.column.stiffener_spacing = 1e9, j->model.side[0].intermediate_stiffeners = 1;
         j->model.side[0].intermediate_stiffener_distance = 1e9;
       }},
      {"rows without bolts", [](JointData* j) {
         ConnectionSide& s = j->model.side[0];
         s.bolt_rows = 20;
         for (int i = 0; i < JOINT_MAX_ROWS; ++i) s.row_flag_b[i] = 2, s.row_pitch[i] = 50;
       }},
      {"strap of many rows", [](JointData* j) {
         j->model.connection_type = JOINT_FRAME_CORNER, j->model.corner_variant = 1;
         j->model.tension_strap_on = 1, j->model.tension_strap_rows = 50, j->model.tension_strap_t = 20;
       }},
      {"user bolt, long grade", [](JointData* j) {
         j->uniform_grade = 1, j->uniform_material.user_values = 1;
         std::snprintf(j->uniform_material.name, sizeof j->uniform_material.name, "%s", "S355J2+N-ABCDE");
         j->model.side[0].bolts.user_dimensions = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    c.set(&joint);
    const std::string text = Elevation();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    char label[80];
    Detail_Material_Label(&joint, 0, label, sizeof label);
    EXPECT_LT(std::strlen(label), sizeof label);
  }
}

// The drawing on a page of its own, rendered by the viewer and the browser:
// the page's DOM, or "" without a browser. The picture is kept under
// JC_PICTURES as NAME.png when that is set.
std::string Render_Page(const JointData& joint, const char* name, double scale, int view = 0) {
  const TestFolder own("detailpage");
  const char* folder = own.path.c_str();
  if (own.path.empty()) return "";
  const std::string oli = std::string(folder) + "/Detail_01.OLI", html = oli + ".html";
  FILE* doc = std::fopen(oli.c_str(), "w");
  if (!doc) return "";
  Draw_Joint_Detail_Drawing(&joint, view, nullptr, scale, 0, doc, 1, 0);
  Oli_End_Text_Block(doc);
  std::fclose(doc);
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
  EXPECT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK);
  const std::string dom = oli + ".dom", png = oli + ".png";
  std::string text;
  if (OliView_Browser_Run(html.c_str(), "dom", dom.c_str()) == 0) {
    std::ifstream in(dom);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  // The picture only when asked for: the browser's second run is slow.
  const char* pictures = std::getenv("JC_PICTURES");
  if (!text.empty() && pictures && *pictures) {
    EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
    std::filesystem::create_directories(pictures);
    std::filesystem::copy_file(png, std::string(pictures) + "/" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::remove_all(folder);
  return text;
}

// The example's page holds the weld labels, the material label and the
// column's name.
TEST_F(PartsTest, RenderedExamplePage) {
  Example();
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: the browser's view is not checked";
  const std::string text = Render_Page(joint, "detail_example", 0.0);
  ASSERT_FALSE(text.empty()) << OliView_Browser_Last_Error();
  for (const char* t : {">a6<", ">a4<", ">S355,M20,10.9(HV)<", ">HE 240 B<", ">17<"})
    EXPECT_NE(text.find(t), std::string::npos) << t;
}

// Pages to look at, only when pictures are asked for: a frame corner with
// its diagonal stiffener and tension strap, a column with stiffeners, web
// plate and backing plates, a cover-plate splice.
TEST_F(PartsTest, PicturesToLookAt) {
  const char* pictures = std::getenv("JC_PICTURES");
  if (!pictures || !*pictures || !OliView_Find_Browser()) GTEST_SKIP() << "no pictures asked for";
  Example();
  ConnectionModel& m = joint.model;
  ColumnBlock& k = Col();
  k.stiffener_count = 1, k.stiffener.thickness = 12.0, k.stiffener_top_level = 10.7 / 2, k.stiffener_spacing = 300 - 10.7;
  k.stiffener_weld_flange = 5.0, k.stiffener_weld_web = 4.0;
  k.web_plate_count = 1, k.web_plate.thickness = 10, k.web_plate.width = 120, k.web_plate.length = 200;
  k.web_plate_weld = 4.0;
  Side().flange_reinforcement_on = 1, Side().flange_reinforcement.thickness = 10, Side().flange_reinforcement.length = 80;
  EXPECT_FALSE(Render_Page(joint, "detail_stiffened", 0.0).empty());
  // Both sides welded to the column, the column ending 50 above the beams.
  m.sides = SIDES_BOTH;
  for (int i = 0; i < 2; ++i) {
    Side(i).side_kind = SIDE_WELDED, Side(i).column_end_distance = 50.0;
    for (int w : {WELD_TOP_FLANGE, WELD_BOTTOM_FLANGE}) Side(i).welds[w].throat = 6.0;
    Side(i).welds[WELD_WEB].throat = 4.0;
  }
  Side(1).member.beam_profile = Side(0).member.beam_profile;
  EXPECT_FALSE(Render_Page(joint, "detail_welded", 0.0, 2).empty());
  m.sides = SIDES_RIGHT;
  Side().side_kind = SIDE_END_PLATE, Side().column_end_distance = 0.0;
  m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1;
  Side().flange_reinforcement_on = 0;
  k.web_plate_count = 0;
  k.stiffener_count = 2, k.diagonal_stiffener_on = 1, k.stiffener_top_level = 0, k.stiffener_spacing = 218;
  k.diagonal_stiffener.thickness = 10.0, k.diagonal_angle = 45.0, k.diagonal_weld_flange = 4, k.diagonal_weld_web = 4;
  m.tension_strap_on = 1, m.tension_strap_t = 15, m.tension_strap_l = 400, m.tension_strap_e1 = 50, m.tension_strap_rows = 4;
  for (double& p : m.tension_strap_pitch) p = 80;
  EXPECT_FALSE(Render_Page(joint, "detail_corner", 0.0).empty());
  // The horizontal corner: the beam over the column head with its web plate.
  detailtest::Example_Joint(&joint);
  Example();
  m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 2;
  Side().member.web_plate_count = 1, Side().member.web_plate.thickness = 8, Side().member.web_plate_weld = 4;
  Side().member.web_plate.width = 200, Side().member.web_plate.length = 200;
  EXPECT_FALSE(Render_Page(joint, "detail_horizontal", 0.0).empty());
  // With the tension plate in the beam, its transverse and diagonal
  // stiffeners over the column head and the ribs on the column side.
  Side().member.web_plate_count = 0;
  m.tension_strap_t = 15, m.tension_strap_on = 1, m.tension_plate_weld_flange = 5, m.tension_plate_weld_web = 4;
  SideMemberBlock& mb = Side().member;
  mb.stiffener_count = 2, mb.stiffener.thickness = 10, mb.stiffener_distance = -28.5, mb.stiffener_weld_flange = 4;
  mb.diagonal_stiffener_on = 1, mb.diagonal_stiffener.thickness = 10, mb.diagonal_weld_flange = 4;
  mb.diagonal_weld_web = 3;
  Side().rib_on = 1, Side().rib_plate.width = 80, Side().rib_plate.length = 120, Side().rib_plate.thickness = 10;
  Side().rib_weld = 4;
  EXPECT_FALSE(Render_Page(joint, "detail_horizontal_parts", 0.0).empty());
  // The T-joint whose beam runs over the column head: its system line down
  // the column's axis.
  detailtest::Example_Joint(&joint);
  Example();
  m.connection_type = JOINT_T_JOINT, m.corner_variant = 2;
  EXPECT_FALSE(Render_Page(joint, "detail_tjoint_horizontal", 0.0).empty());
  // Inclined stiffeners under an inclined beam.
  detailtest::Example_Joint(&joint);
  Example();
  Side().member.beam_angle = 10.0, Side().member.beam_inclined = 1;
  k.stiffener_count = 1, k.stiffener.thickness = 12.0, k.stiffener_top_level = 10.7 / 2, k.stiffener_spacing = 250;
  k.stiffener_weld_flange = 5.0, k.stiffener_weld_web = 4.0, k.stiffener_inclination_on = 1;
  k.diagonal_stiffener_on = 0, k.web_plate_count = 0;
  EXPECT_FALSE(Render_Page(joint, "detail_inclined", 0.0).empty());
  // The diagonal corner under an inclined beam: both end plates along the
  // plane, the bolts across them, the welds to beam and column.
  detailtest::Example_Joint(&joint);
  Example();
  m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 3;
  Side().member.beam_angle = 10.0, Side().member.beam_inclined = 1;
  for (int w : {WELD_TOP_FLANGE, WELD_BOTTOM_FLANGE}) Side().welds[w].throat = 6.0;
  Side().welds[WELD_WEB].throat = 4.0;
  Joint_Derive_End_Plate(&m, 0, 0);
  EXPECT_FALSE(Render_Page(joint, "detail_diagonal", 0.0).empty());
  detailtest::Cover_Splice(&joint);
  for (SplicePlateRecord* r : {&m.splice_top, &m.splice_web, &m.splice_bottom}) r->outer_on = 1;
  EXPECT_FALSE(Render_Page(joint, "detail_splice", 0.0).empty());
}

}  // namespace
