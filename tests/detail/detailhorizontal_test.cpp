// The horizontal frame corner and T-joint in the elevation: the plate that
// stands in the beam over the column head, the plate on the beam with rows
// of its own, the ribs on the column side with their chain, the T-joint's
// haunch above the beam and the force reference point at the haunch's
// corner. The example's IPE 300 (flanges 10.7) over HE 240 B (17), its
// 20 mm end plate under the beam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "detail/detailparts.h"
#include "detail_fixture.h"
#include "detail_records.h"

namespace {

using namespace detailrec;

constexpr double kU = 100.0;  // scale 10: mm of one paper cm

class HorizontalTest : public ElevationFixture {
 protected:
  void SetUp() override {
    ElevationFixture::SetUp();
    joint.model.connection_type = JOINT_FRAME_CORNER;
    joint.model.corner_variant = 2;
  }
  ConnectionSide& Side() { return joint.model.side[0]; }
  // The weld triangles whose corner stands at x (model mm).
  static int Triangles_At(const std::string& text, double x) {
    int n = 0;
    for (const drawtest::Fill& f : Fills_In(text, g_detail_style.weld_colour))
      n += f.points.size() == 3 && Near(f.points[0].x, x / kU);
    return n;
  }
  static int Labels_Left_Of(const std::string& text, const char* label, double x) {
    int n = 0;
    for (const std::string& l : Lines_Of(text, label)) n += Record_Numbers(l)[0] < x / kU - 0.01;
    return n;
  }
};

// At an end-plate corner the tension plate (15) or the head plate stands
// across the web at the beam's end over the far face, between the flanges;
// at a welded corner its tension plate (the column's flange, 17) closes the
// beam's end over the whole depth. Each with its thickness and its welds to
// the flanges at its face towards the column (the head plate's at the
// bottom flange only) and to the web.
TEST_F(HorizontalTest, PlateStandsInTheBeamOverTheColumnHead) {
  struct Case {
    const char* what;
    int kind, tension;
    double t;
    int triangles;
  };
  for (const Case c : {Case{"tension plate", SIDE_END_PLATE, 1, 15.0, 2}, Case{"head plate", SIDE_END_PLATE, 0, 15.0, 1},
                       Case{"welded", SIDE_WELDED, 1, 17.0, 2}}) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 2;
    Side().side_kind = c.kind;
    m.tension_strap_t = 15.0, m.tension_strap_on = c.tension;
    m.tension_plate_weld_flange = 5.0, m.tension_plate_weld_web = 4.0;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    const double inset = c.kind == SIDE_WELDED ? 0.0 : 10.7;
    int plate = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.accent_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      plate += Near(b.x0, (g.x_c - 240) / kU) && Near(b.x1, (g.x_c - 240 + c.t) / kU) &&
               Near(b.y0, (g.y_t + inset) / kU) && Near(b.y1, (g.y_b - inset) / kU);
    }
    EXPECT_EQ(plate, 1);
    const double yd = g.y_t + inset + 0.3 * (g.depth - 2 * inset);
    EXPECT_TRUE(Has_Dim(text, Dim_Value(c.t), (g.x_c - 240) / kU, yd / kU, (g.x_c - 240 + c.t) / kU, yd / kU))
        << Joined(Values(text));
    EXPECT_EQ(Triangles_At(text, g.x_c - 240 + c.t), c.triangles);
    // In the elevation, short of the beam's drawn end.
    const double end = g.x_c + g.start + g.run;
    EXPECT_EQ(Labels_Left_Of(text, "a5", end), 1);
    EXPECT_EQ(Labels_Left_Of(text, "a4", end), 1);
  }
  // A vertical corner has none in the beam.
  joint.model.corner_variant = 1;
  Side().side_kind = SIDE_END_PLATE;
  const std::string text = Elevation();
  EXPECT_EQ(Triangles_At(text, Layout(0).side[0].x_c - 225), 0);
}

// The plate at the column head with rows of its own lies on the beam from
// the beam's end over the far face: 300 long, rows 50 from its free end at
// 80, numbered, with their chain; each bolt down through plate and flange.
TEST_F(HorizontalTest, PlateRowsOnTheBeam) {
  ConnectionModel& m = joint.model;
  m.tension_strap_t = 15.0, m.tension_strap_l = 300.0, m.tension_strap_rows = 3, m.tension_strap_e1 = 50.0;
  m.tension_strap_pitch[0] = m.tension_strap_pitch[1] = 80.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  std::vector<double> xs;
  for (const drawtest::Box& b : Shanks_Of(text, Side().bolts.diameter / kU))
    if (b.Height() > b.Width() && b.y0 < g.y_t / kU) xs.push_back(0.5 * (b.x0 + b.x1) * kU - g.x_c);
  std::sort(xs.begin(), xs.end());
  const std::vector<double> want = {-150.0, -70.0, 10.0};
  ASSERT_EQ(xs.size(), want.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], want[i], 0.05);
  for (const char* n : {"1", "2", "3"}) EXPECT_EQ(Labels_Left_Of(text, n, g.face_left), 1) << n;
  // The chain 50 | 80 | 80 | 90 along the plate, above the beam.
  std::vector<std::string> chain;
  for (const Dim& d : Dims(text))
    if (Near(d.y1, d.y2) && d.y1 < g.y_t / kU && std::atof(d.value.c_str()) > 0.0) chain.push_back(d.value);
  EXPECT_EQ(Joined(chain), "50 80 80 90 ");
}

// Ribs 100 along the head and 150 down the flanges, at both flanges' outer
// faces under the end plate's projections, their corners cut for the flange
// weld, their welds' symbols, l_R beside and h_R below each.
TEST_F(HorizontalTest, RibsOnTheColumnSide) {
  ConnectionSide& s = Side();
  s.rib_on = 1, s.rib_position = 0, s.rib_plate.width = 100.0, s.rib_plate.length = 150.0;
  s.rib_plate.thickness = 10.0, s.rib_weld = 4.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double y_e = g.y_b + 20.0;  // the column's head under the end plate
  for (const double x : {g.x_c, g.x_c - 240.0}) {
    const double out = x == g.x_c ? 1.0 : -1.0;
    SCOPED_TRACE(out);
    int rib = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      rib += Near(std::min(b.x0, b.x1), std::min(x, x + out * 100) / kU) &&
             Near(std::max(b.x0, b.x1), std::max(x, x + out * 100) / kU) && Near(b.y0, y_e / kU) &&
             Near(b.y1, (y_e + 150) / kU);
    }
    EXPECT_EQ(rib, 1);
    const double xd = x + out * (100 + 0.6 * kU), yd = y_e + 150 + 0.6 * kU;
    EXPECT_TRUE(Has_Dim(text, "150", xd / kU, y_e / kU, xd / kU, (y_e + 150) / kU)) << Joined(Values(text));
    EXPECT_TRUE(Has_Dim(text, "100", x / kU, yd / kU, (x + out * 100) / kU, yd / kU));
  }
  EXPECT_EQ(Labels_Left_Of(text, "a4", g.face_left), 4);
  // None on the beam.
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour))
    EXPECT_GE(drawtest::Extent(f.points).y0, y_e / kU - 1e-3);
}

// The T-joint whose beam passes over the column carries its haunch above
// the beam too, inside the drawing.
TEST_F(HorizontalTest, TJointHaunchStandsAboveTheBeam) {
  joint.model.connection_type = JOINT_T_JOINT;
  SideMemberBlock& b = Side().member;
  b.haunch = 1, b.haunch_angle = 20.0, b.haunch_length = 300.0, b.haunch_flange_t = 10.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double h_v = 300 * std::tan(20 * 3.141592653589793 / 180), x0 = g.x_c + g.start;
  EXPECT_GE(g.y_t, h_v - 1e-6);
  int above = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
    const drawtest::Box q = drawtest::Extent(f.points);
    above += Near(q.x0, x0 / kU) && Near(q.y0, (g.y_t - h_v) / kU) && Near(q.y1, g.y_t / kU);
  }
  EXPECT_EQ(above, 1);
}

// A haunched horizontal corner refers its forces to the haunch's corner on
// the column's face: one blue point there, and no red one.
TEST_F(HorizontalTest, ReferencePointAtTheHaunchCorner) {
  SideMemberBlock& b = Side().member;
  b.haunch = 1, b.haunch_angle = 20.0, b.haunch_length = 300.0, b.haunch_flange_t = 10.0;
  const DetailSideGeometry& g = Layout(0).side[0];
  const double h_v = 300 * std::tan(20 * 3.141592653589793 / 180);
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    const std::string text = Elevation(0, kind);
    std::vector<drawtest::Box> points;
    for (const drawtest::Fill& f : drawtest::Fills(text)) {
      const drawtest::Box q = drawtest::Extent(f.points);
      if (f.points.size() == 32 && Near(q.Width(), 0.1) && q.x1 < g.face_left / kU) points.push_back(q);
    }
    ASSERT_EQ(points.size(), kind == 0 ? 1u : 0u);
    if (kind == 0) {
      EXPECT_NEAR(0.5 * (points[0].x0 + points[0].x1), (g.x_c + g.start) / kU, 2e-3);
      EXPECT_NEAR(0.5 * (points[0].y0 + points[0].y1), (g.y_b + h_v) / kU, 2e-3);
    }
  }
}

}  // namespace

namespace {

// The beam's diagonal stiffener over the head of a horizontal corner: from
// the top flange at the beam's end over the far face down to the bottom
// flange at the transverse stiffener over the near flange, 10 thick; its
// angle atan(278.6 / 226.5) = 51°, its extent along the beam, triangles at
// its three corners on the flanges with two symbols, its web weld's symbol.
TEST_F(HorizontalTest, BeamDiagonalStiffenerOverTheColumnHead) {
  SideMemberBlock& b = Side().member;
  b.stiffener_count = 2, b.stiffener.thickness = 10.0, b.stiffener_distance = -28.5;
  b.diagonal_stiffener_on = 1, b.diagonal_stiffener_type = 0, b.diagonal_stiffener.thickness = 10.0;
  b.diagonal_weld_flange = 4.0, b.diagonal_weld_web = 3.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double end = g.x_c + g.start + g.run;
  EXPECT_EQ(Labels_Left_Of(text, "51°", end), 1);
  EXPECT_TRUE(Has_Dim(text, "226.5", (g.x_c - 240) / kU, g.y_t / kU, (g.x_c - 13.5) / kU, g.y_t / kU))
      << Joined(Values(text));
  int diagonal = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.stiffener_colour)) {
    const drawtest::Box q = drawtest::Extent(f.points);
    diagonal += Near(q.x0, (g.x_c - 240) / kU) && Near(q.y0, (g.y_t + 10.7) / kU) && Near(q.y1, (g.y_b - 10.7) / kU);
  }
  EXPECT_EQ(diagonal, 1);
  int triangles = 0;
  for (const drawtest::Fill& f : Fills_In(text, g_detail_style.weld_colour))
    triangles += f.points.size() == 3 && (Near(f.points[0].y, (g.y_t + 10.7) / kU) || Near(f.points[0].y, (g.y_b - 10.7) / kU)) &&
                 f.points[0].x < g.x_c / kU;
  EXPECT_EQ(triangles, 3);
  EXPECT_EQ(Labels_Left_Of(text, "a4", end), 2);
  EXPECT_EQ(Labels_Left_Of(text, "a3", end), 1);
}

}  // namespace

namespace {

// The second cut "B" across the connection on the end plate's face at the
// beam's lower edge: 0.2 cm beyond the plate's end over the far face (80
// beyond it) and beyond its end at the face (20 beyond).
TEST_F(HorizontalTest, SecondCutAcrossTheConnection) {
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  int across = 0;
  for (const drawtest::Segment& c : drawtest::Segments(text)) {
    if (c.colour != Colour(16) || !Near(c.y1, g.y_b / kU) || !Near(c.y2, g.y_b / kU)) continue;
    across += Near(std::min(c.x1, c.x2), (g.x_c - 320 - 20) / kU) && Near(std::max(c.x1, c.x2), (g.x_c + 20 + 20) / kU);
  }
  EXPECT_EQ(across, 1);
  EXPECT_EQ(Lines_Of(text, "B").size(), 2u);
}

}  // namespace

namespace {

// The T-joint's beam web plate over the column head sits on the lower
// flange's root radius: 100 wide, its centre 10.7 + 15 + 50 above the
// beam's lower edge, on the column's centre line also with the 20 mm end
// plate under the beam.
TEST_F(HorizontalTest, TJointWebPlateOnTheRootRadius) {
  joint.model.connection_type = JOINT_T_JOINT;
  SideMemberBlock& b = Side().member;
  b.web_plate_count = 1, b.web_plate.thickness = 8.0, b.web_plate.width = 100.0, b.web_plate.length = 200.0;
  b.web_plate_weld = 0.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  int plate = 0;
  for (const drawtest::Fill& f : Quads_In(text, 2)) {
    const drawtest::Box q = drawtest::Extent(f.points);
    plate += Near(q.Height(), 1.0) && Near(q.Width(), 2.0) && Near(0.5 * (q.x0 + q.x1), (g.x_c - 120) / kU) &&
             Near(0.5 * (q.y0 + q.y1), (g.y_b - 10.7 - 15 - 50) / kU);
  }
  EXPECT_EQ(plate, 1);
}

}  // namespace

namespace {

// With the side's option 1 the tension plate stands upright at the beam's
// end: from the top flange's inner face down over its 150 mm length, welded
// to the top flange only.
TEST_F(HorizontalTest, UprightTensionPlate) {
  ConnectionModel& m = joint.model;
  m.tension_strap_t = 15.0, m.tension_strap_on = 1, m.tension_strap_l = 150.0;
  m.tension_plate_weld_flange = 5.0;
  Side().geometry_mode = 1;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  int plate = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.accent_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    plate += Near(b.x0, (g.x_c - 240) / kU) && Near(b.x1, (g.x_c - 225) / kU) && Near(b.y0, (g.y_t + 10.7) / kU) &&
             Near(b.y1, (g.y_t + 160.7) / kU);
  }
  EXPECT_EQ(plate, 1);
  EXPECT_EQ(Triangles_At(text, g.x_c - 225), 1);
}

}  // namespace

namespace {

// The system line that joins the beam's axis to the node on the column's
// axis (HE 240 B: 120 from either face): where the beam rests on the column
// head, down the column's axis from the beam's axis (150 below its upper
// edge; 150 / cos 10° and 140 · tan 10° more on the inclined beam) through
// the 20 mm end plate to the head, the left side's the same; a T-joint's
// on over the column's 240; none at the haunched corner.
TEST_F(HorizontalTest, ConnectingLineDownTheColumnsAxis) {
  struct Case {
    const char* what;
    int type, kind, haunch, side;
    double angle, top, bottom;  // below y_t; bottom < 0: no line
  };
  const double t = std::tan(10 * 3.141592653589793 / 180), c = std::cos(10 * 3.141592653589793 / 180);
  for (const Case k : {Case{"corner, end plate", JOINT_FRAME_CORNER, SIDE_END_PLATE, 0, 0, 0.0, 150.0, 320.0},
                       Case{"corner, welded", JOINT_FRAME_CORNER, SIDE_WELDED, 0, 0, 0.0, 150.0, 300.0},
                       Case{"corner, left side", JOINT_FRAME_CORNER, SIDE_END_PLATE, 0, 1, 0.0, 150.0, 320.0},
                       Case{"corner, inclined", JOINT_FRAME_CORNER, SIDE_END_PLATE, 0, 0, 10.0, 150 / c + 140 * t,
                            300 / c + 20 / c + 120 * t},
                       Case{"T-joint", JOINT_T_JOINT, SIDE_END_PLATE, 0, 0, 0.0, 150.0, 560.0},
                       Case{"T-joint, haunched", JOINT_T_JOINT, SIDE_END_PLATE, 1, 0, 0.0, 150.0, 560.0},
                       Case{"corner, haunched", JOINT_FRAME_CORNER, SIDE_END_PLATE, 1, 0, 0.0, 150.0, -1.0}}) {
    SCOPED_TRACE(k.what);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = k.type, m.corner_variant = 2, m.sides = k.side == 0 ? SIDES_RIGHT : SIDES_LEFT;
    joint.model.side[k.side].side_kind = k.kind;
    SideMemberBlock& b = joint.model.side[k.side].member;
    b.beam_inclined = k.angle != 0.0, b.beam_angle = b.system_angle = k.angle;
    b.haunch = k.haunch, b.haunch_angle = 20.0, b.haunch_length = 300.0, b.haunch_flange_t = 10.0;
    b.haunch_both_sides = k.haunch && k.type == JOINT_T_JOINT;
    const std::string text = Elevation();
    const DetailLayout L = Layout(0);
    const DetailSideGeometry& g = L.side[k.side];
    std::vector<drawtest::Segment> lines;
    for (const drawtest::Segment& s : drawtest::Segments(text))
      if (s.type != " 38 0   0" && s.colour == Colour(0) && s.weight == 2 && Near(s.x1, s.x2) && s.Length() > 0.01)
        lines.push_back(s);
    if (k.bottom < 0.0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, L.column_x / kU, 1e-3);
    EXPECT_NEAR(lines[0].x1, (g.x_c - g.d * 120) / kU, 1e-3);
    EXPECT_NEAR(std::min(lines[0].y1, lines[0].y2), (g.y_t + k.top) / kU, 1e-3);
    EXPECT_NEAR(std::max(lines[0].y1, lines[0].y2), (g.y_t + k.bottom) / kU, 1e-3);
  }
  // A vertical corner joins them along the beam's axis instead.
  detailtest::Example_Joint(&joint);
  joint.model.connection_type = JOINT_FRAME_CORNER, joint.model.corner_variant = 1;
  int down = 0;
  for (const drawtest::Segment& s : drawtest::Segments(Elevation()))
    down += s.type != " 38 0   0" && s.colour == Colour(0) && s.weight == 2 && Near(s.x1, s.x2) && s.Length() > 0.01;
  EXPECT_EQ(down, 0);
}

}  // namespace
