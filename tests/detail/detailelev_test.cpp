// The elevation of a side in the detail drawing: the beam's parts, the
// connection plates, the marks and the dimension chains, read back from the
// records at scale 1:10 (one record unit, a paper centimetre, is 100 mm).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "detail_fixture.h"
#include "detail_records.h"
#include "detail/detailview.h"
#include "drawings/drawrec.h"

namespace {

using drawtest::Count;
using detailtest::Example_Joint;
using detailtest::I_Profile;

constexpr double kU = 100.0;  // scale 10: mm of one paper cm

using namespace detailrec;

class ElevationTest : public ElevationFixture {};

TEST(DetailDegrees, RoundHalfAwayFromZero) {
  struct Case {
    double in;
    int out;
  };
  for (const Case c : {Case{10.45, 10}, Case{10.5, 11}, Case{-10.5, -11}, Case{0.4, 0}, Case{-0.4, 0},
                       Case{NAN, 0}, Case{1e300, 1000000}})
    EXPECT_EQ(Detail_Round_Degrees(c.in), c.out) << c.in;
}

// The example joint: IPE 300 with a 20 mm end plate, 80 above and 20 below
// the beam, on HE 240 B (flanges 17).
TEST_F(ElevationTest, ExampleReadsTheJointsValues) {
  Side().member.beam_profile.status = PROFILE_LIBRARY;
  std::snprintf(Side().member.beam_profile.name, sizeof Side().member.beam_profile.name, "%s", "  IPE 300 ");
  const std::string text = Elevation();
  const DetailLayout L = Layout(0);
  const DetailSideGeometry& g = L.side[0];
  // Column chain 17 | 17 on the first line, 240 and then the end plate 20
  // on the second (the column at x_c - 240 .. x_c).
  const double y1 = (L.H + 0.6 * kU) / kU, y2 = y1 + 0.6, xc = g.x_c / kU;
  EXPECT_TRUE(Has_Dim(text, "17", xc - 2.4, y1, xc - 2.4 + 0.17, y1)) << Joined(Values(text));
  EXPECT_TRUE(Has_Dim(text, "17", xc - 0.17, y1, xc, y1));
  EXPECT_TRUE(Has_Dim(text, "240", xc - 2.4, y2, xc, y2));
  EXPECT_TRUE(Has_Dim(text, "20", xc, y2, xc + 0.2, y2));
  // The end plate in the splice-plate colour: x_c .. x_c + 20, y_t - 80 .. y_t + 320.
  bool plate = false;
  for (const drawtest::Fill& f : Fills_In(text, g_detail_style.plate_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    if (std::fabs(b.x0 - g.x_c / kU) < 1e-3 && std::fabs(b.x1 - (g.x_c + 20) / kU) < 1e-3 &&
        std::fabs(b.y0 - (g.y_t - 80) / kU) < 1e-3 && std::fabs(b.y1 - (g.y_t + 320) / kU) < 1e-3)
      plate = true;
  }
  EXPECT_TRUE(plate);
  // The system line, dash-dot, at y_t + 150 from the plate to the beam's end
  // and across the column to its axis.
  bool along = false, across = false;
  const double ya = (g.y_t + 150) / kU;
  for (const drawtest::Segment& s : drawtest::Segments(text)) {
    if (s.type == " 38 0   0" || std::fabs(s.y1 - ya) > 1e-3 || std::fabs(s.y2 - ya) > 1e-3) continue;
    along |= std::fabs(s.x1 - (g.x_c + 20) / kU) < 1e-3 && std::fabs(s.x2 - (g.x_c + 20 + g.run) / kU) < 1e-3;
    across |= std::fabs(s.x2 - L.column_x / kU) < 1e-3;
  }
  EXPECT_TRUE(along);
  EXPECT_TRUE(across);
  // The cut "A" 1 cm beyond the end plate: its dash-dot line.
  EXPECT_EQ(Lines_Of(text, "A").size(), 2u);
  bool cut = false;
  for (const drawtest::Segment& s : drawtest::Segments(text))
    cut |= s.colour == Colour(16) && Near(s.x1, (g.x_c + 20) / kU + 1.0) && Near(s.x2, s.x1) &&
           s.Length() > 3.0;
  EXPECT_TRUE(cut);
  // The catalogue name, trimmed, at the drawn end on the upper edge.
  const std::vector<std::string> name = Lines_Of(text, "IPE 300");
  ASSERT_EQ(name.size(), 1u);
  const std::vector<double> v = Record_Numbers(name[0]);
  ASSERT_GE(v.size(), 2u);
  EXPECT_NEAR(v[0], (g.x_c + 20 + g.run) / kU, 1e-3);
  EXPECT_NEAR(v[1], g.y_t / kU, 1e-3);
  EXPECT_EQ(text.find("Stütze, Schrauben und Schweißnähte nicht dargestellt"), std::string::npos);
}


// The first number of the record a writer makes, and the numbers of it.
template <class F>
std::vector<double> Scratch_Record(F write) {
  RecordCapture doc;
  Oli_Begin_Graphic(doc.file, 0, 10, 10, 0, 1, 1, 0, nullptr);
  const size_t from = doc.All().size();
  write();
  const std::vector<std::string> lines = Split_Lines(doc.All().substr(from));
  for (const std::string& l : lines)
    if (l.find('\xAE') != std::string::npos || drawtest::Starts(l, " 2") || drawtest::Starts(l, " 1"))
      return Record_Numbers(l);
  return {};
}

// The alignment number a text's record carries for the kinds.
double Alignment(int vertical, int horizontal) {
  const std::vector<double> v = Scratch_Record([&] { Dr_Text(1.0, 1.0, vertical, horizontal, "x"); });
  return v.size() > 4 ? v[4] : -1.0;
}

TEST_F(ElevationTest, CutMarksNameTheFaceViews) {
  struct Case {
    int sides, view;
    size_t a, b;
  };
  for (const Case c : {Case{SIDES_RIGHT, 0, 2, 0}, Case{SIDES_LEFT, 1, 2, 0}, Case{SIDES_BOTH, 1, 0, 2},
                       Case{SIDES_BOTH, 2, 2, 2}}) {
    joint.model.sides = c.sides;
    const std::string text = Elevation(c.view);
    EXPECT_EQ(Lines_Of(text, "A").size(), c.a) << c.sides << " " << c.view;
    EXPECT_EQ(Lines_Of(text, "B").size(), c.b) << c.sides << " " << c.view;
  }
}

TEST_F(ElevationTest, AngleMarksShowTheRoundedAngle) {
  struct Case {
    int inclined;
    double beam, haunch_angle;  // haunch_angle NAN: no haunch
    const char* text;
    int vertical;  // -1: no mark
  };
  for (const Case c : {Case{1, 0.05, NAN, "0°", 2}, Case{0, 0.05, NAN, nullptr, -1}, Case{1, 10.45, NAN, "10°", 0},
                       Case{1, 10.5, NAN, "11°", 0}, Case{0, 0.0, -0.1, "0°", 0}, Case{0, 0.0, -0.2, "0°", 2},
                       Case{0, 0.0, 10.5, "11°", 0}}) {
    SCOPED_TRACE(std::to_string(c.beam) + " " + std::to_string(c.haunch_angle));
    SideMemberBlock& b = Side().member;
    b.beam_inclined = c.inclined;
    b.beam_angle = c.beam;
    b.haunch = !std::isnan(c.haunch_angle);
    b.haunch_angle = b.haunch ? c.haunch_angle : c.beam;
    b.haunch_length = 200.0;
    b.haunch_flange_t = 10.0;
    b.haunch_web_t = 7.0;
    const std::string text = Elevation();
    int marks = 0;
    for (const TextRecord& t : Text_Records(text)) marks += t.text.find("°") != std::string::npos;
    if (c.vertical < 0) {
      EXPECT_EQ(marks, 0);
      continue;
    }
    EXPECT_EQ(marks, 1);
    const std::vector<std::string> lines = Lines_Of(text, c.text);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<double> v = Record_Numbers(lines[0]);
    ASSERT_GT(v.size(), 4u);
    EXPECT_EQ(v[4], Alignment(c.vertical, 3));
    // The haunch flange's thickness stands beside the haunch's mark.
    if (b.haunch) {
      EXPECT_EQ(Value_Count(text, "10"), 1) << Joined(Values(text));
    }
  }
}

TEST_F(ElevationTest, ReferencePointsFollowTheLoadKind) {
  struct Case {
    int kind, count, slot;
  };
  // The beam's axis at the face and the column's axis at both levels, or
  // one red point carried to the column's axis. A point is a filled circle
  // of 32 corners and 0.1 cm.
  for (const Case c : {Case{-1, 0, 0}, Case{3, 0, 0}, Case{0, 3, 6}, Case{2, 3, 6}, Case{4, 3, 6}, Case{1, 1, 4}}) {
    const std::string text = Elevation(0, c.kind);
    int n = 0, in_colour = 0;
    for (const drawtest::Fill& f : drawtest::Fills(text)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      if (f.points.size() != 32 || std::fabs(b.Width() - 0.1) > 1e-3) continue;
      ++n;
      in_colour += f.colour == Colour(c.slot);
    }
    EXPECT_EQ(n, c.count) << c.kind;
    EXPECT_EQ(in_colour, c.count) << c.kind;
  }
  // The red point on the column's axis, at the beam's axis level.
  const std::string text = Elevation(0, 1);
  const DetailLayout L = Layout(0);
  bool on_axis = false;
  for (const drawtest::Fill& f : Fills_In(text, 4)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    on_axis |= Near(0.5 * (b.x0 + b.x1), L.column_x / kU) && Near(0.5 * (b.y0 + b.y1), L.side[0].y_a / kU);
  }
  EXPECT_TRUE(on_axis);
  // Horizontal variants: the corner's blue point half the column flange into
  // the column along the axis; the T-joint's a second one over the column's
  // centre line.
  for (const Case c : {Case{JOINT_FRAME_CORNER, 1, 6}, Case{JOINT_T_JOINT, 2, 6}}) {
    joint.model.connection_type = c.kind, joint.model.corner_variant = 2;
    const std::string h = Elevation(0, 0);
    const DetailSideGeometry& g = Layout(0).side[0];
    std::vector<double> xs;
    for (const drawtest::Fill& f : Fills_In(h, c.slot))
      if (f.points.size() == 32) xs.push_back(0.5 * (drawtest::Extent(f.points).x0 + drawtest::Extent(f.points).x1) * kU);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(static_cast<int>(xs.size()), c.count) << c.kind;
    EXPECT_NEAR(xs.back(), g.x_c - 8.5, 1e-2);
    if (c.count == 2) {
      EXPECT_NEAR(xs.front(), g.x_c - 120, 1e-2);
    }
  }
}

TEST_F(ElevationTest, NotesAndLabels) {
  struct Case {
    int web_plates;
    double Lv;
    const char* note;   // "" none
    const char* label;  // "" none
  };
  for (const Case c : {Case{2, 0.0, "Stegblechverstärkung (beidseitig), t = 10.0 mm", ""},
                       Case{1, 0.0, "Stegblechverstärkung (einseitig), t = 10.0 mm", ""},
                       Case{0, 1000.0, "", "Lv = 1000.0 mm"}, Case{0, 200.0, "", ""}}) {
    joint.model.column.web_plate_count = c.web_plates;
    joint.model.column.web_plate.thickness = 10.0;
    SideMemberBlock& b = Side().member;
    b.haunch = c.Lv > 0.0;
    b.haunch_angle = c.Lv > 0.0 ? 20.0 : 0.0;
    b.haunch_length = c.Lv;
    b.haunch_flange_t = 10.0;
    const std::string text = Elevation();
    int notes = 0;
    for (const TextRecord& t : Text_Records(text)) notes += t.text.rfind("Stegblechverstärkung", 0) == 0;
    EXPECT_EQ(notes, *c.note ? 1 : 0) << c.web_plates;
    if (*c.note) {
      EXPECT_EQ(Lines_Of(text, c.note).size(), 1u);
    }
    EXPECT_EQ(Lines_Of(text, "Lv = 1000.0 mm").size(), *c.label ? 1u : 0u);
    // A haunch drawn whole is dimensioned on the chain after the end plate.
    const DetailLayout L = Layout(0);
    const double xc = L.side[0].x_c / kU, y2 = (L.H + 1.2 * kU) / kU;
    if (c.Lv == 200.0) {
      EXPECT_TRUE(Has_Dim(text, "200", xc + 0.2, y2, xc + 2.2, y2)) << Joined(Values(text));
    }
    if (c.Lv == 1000.0) {
      EXPECT_EQ(Value_Count(text, "1000"), 0);
    }
  }
}

TEST_F(ElevationTest, ColumnChainOnceAndTheLevelDifference) {
  struct Case {
    int sides, view;
    double offset;
    int columns;
  };
  for (const Case c : {Case{SIDES_BOTH, 2, 0.0, 1}, Case{SIDES_LEFT, 1, 0.0, 1}, Case{SIDES_BOTH, 2, 0.05, 1},
                       Case{SIDES_BOTH, 2, -5.0, 1}, Case{SIDES_BOTH, 2, 5.0, 1}}) {
    SCOPED_TRACE(std::to_string(c.view) + " " + std::to_string(c.offset));
    joint.model.sides = c.sides;
    joint.model.beam_level_offset = c.offset;
    const std::string text = Elevation(c.view);
    EXPECT_EQ(Value_Count(text, "240"), c.columns);
    EXPECT_EQ(Value_Count(text, "17"), 2 * c.columns);
    const DetailLayout L = Layout(c.view);
    const DetailSideGeometry& g = L.side[0];
    const double dv = L.level_difference;
    if (c.sides != SIDES_BOTH) continue;
    const double x = (g.x_c + 0.6 * kU + g.l_s) / kU;
    int at_x = 0;
    for (const Dim& d : Dims(text)) at_x += Near(d.x1, x) && Near(d.x2, x);
    if (std::fabs(dv) <= 0.1) {
      EXPECT_EQ(at_x, 0);
      continue;
    }
    // Top of the right beam to the left one's; swapped when the left stands higher.
    ASSERT_EQ(at_x, 1);
    const std::vector<Dim> v = Dims_Of(text, Dim_Value(std::fabs(dv)));
    bool found = false;
    for (const Dim& d : v)
      found |= Near(d.x1, x) && Near(d.y1, (dv > 0 ? g.y_t : g.y_t + dv) / kU) &&
               Near(d.y2, (dv > 0 ? g.y_t + dv : g.y_t) / kU);
    EXPECT_TRUE(found) << dv;
  }
}

// A splice: the plate in the joint plane, the welded profile's chain and
// the web bolts of a cover-plate splice.
TEST_F(ElevationTest, SpliceChains) {
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_BEAM_SPLICE;
  m.sides = SIDES_RIGHT;
  Side().side_kind = SIDE_WELDED;
  I_Profile(&Side().member.beam_profile, 300.0, 7.0, 150.0, 10.0, 15.0);
  for (const double t : {0.1, 5.0}) {
    m.packing_plate.thickness = t;
    m.packing_plate.width = 160.0;
    const std::string text = Elevation();
    EXPECT_EQ(Value_Count(text, "5"), t > 1.0 ? 1 : 0);
    EXPECT_EQ(Value_Count(text, "0.1"), 0);
    // 10 / 280 / 10 beside the beam's end.
    const DetailSideGeometry& g = Layout(0).side[0];
    const double x = (g.x_c + g.d * (g.start + g.run) + 0.6 * kU) / kU, y = g.y_t / kU;
    EXPECT_TRUE(Has_Dim(text, "10", x, y, x, y + 0.1)) << Joined(Values(text));
    EXPECT_TRUE(Has_Dim(text, "280", x, y + 0.1, x, y + 2.9));
    EXPECT_TRUE(Has_Dim(text, "10", x, y + 2.9, x, y + 3.0));
  }
  // One row of web bolts: e11 and e1 only.
  detailtest::Cover_Splice(&joint);
  SpliceBoltGroup& web = m.splice_web.bolts_left;
  m.splice_web.outer_on = 1;
  web.rows = 1, web.e1 = 45.0, web.e1_beam = 35.0;
  const std::string text = Elevation(2);
  const DetailLayout L = Layout(2);
  const double y1 = (L.H + 0.6 * kU) / kU, x = (L.column_x - 0.5 * m.splice_gap) / kU;
  EXPECT_TRUE(Has_Dim(text, "35", x, y1, x - 0.35, y1)) << Joined(Values(text));
  EXPECT_TRUE(Has_Dim(text, "45", x - 0.35, y1, x - 0.8, y1));
  int pieces = 0;
  std::string seen;
  for (const Dim& d : Dims(text))
    if (Near(d.y1, y1) && Near(d.y2, y1) && std::max(d.x1, d.x2) <= x + 1e-6 && std::min(d.x1, d.x2) > x - 2.0) {
      ++pieces;
      seen += d.value + "@" + std::to_string(d.x1) + ".." + std::to_string(d.x2) + " ";
    }
  EXPECT_EQ(pieces, 2) << seen;
}

TEST_F(ElevationTest, RibChainTakesTheHeightForAMissingLength) {
  ConnectionSide& s = Side();
  s.rib_on = 1;
  s.rib_position = 1;
  s.rib_plate.width = 75.0;
  s.rib_plate.length = 0.0;
  s.rib_plate.thickness = 10.0;
  const std::string text = Elevation();
  EXPECT_EQ(Value_Count(text, "75"), 2) << Joined(Values(text));
  // Its fill: the light-plate role, 75 both ways from the face, in front of the end plate.
  const DetailSideGeometry& g = Layout(0).side[0];
  bool rib = false;
  for (const drawtest::Fill& f : Fills_In(text, g_detail_style.stiffener_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    rib |= Near(b.x0, g.x_c / kU) && Near(b.x1, (g.x_c + 75) / kU) && Near(b.y0, (g.y_t - 75) / kU) &&
           Near(b.y1, g.y_t / kU);
  }
  EXPECT_TRUE(rib);
}

// The parts of the beam in the elevation (left of the face view).
TEST_F(ElevationTest, BeamParts) {
  struct Case {
    const char* what;
    int member_fills, flange_fills, light_fills;
  };
  const auto count = [&](const std::string& text, int slot) {
    // The beam's parts: between the column face and the face view.
    const double face = Layout(0).side[0].face_left / kU, x_c = Layout(0).side[0].x_c / kU;
    int n = 0;
    for (const drawtest::Fill& f : Fills_In(text, slot))
      n += drawtest::Extent(f.points).x1 < face && drawtest::Extent(f.points).x0 > x_c - 1e-6;
    return n;
  };
  const auto draw = [&](const char* what) {
    Example_Joint(&joint);
    SideMemberBlock& b = Side().member;
    if (std::string(what) == "inclined haunch") {
      b.haunch = 1, b.beam_inclined = 1, b.beam_angle = b.haunch_angle = 5.0, b.haunch_length = 200.0;
    } else if (std::string(what) == "stiffener") {
      b.stiffener_count = 1, b.stiffener.thickness = 10.0, b.stiffener.width = 0.0, b.stiffener_distance = 150.0;
    }
    return Elevation();
  };
  // The column face behind the face view is its own member fill.
  for (const Case c : {Case{"plain", 1, 2, 0}, Case{"inclined haunch", 1, 2, 0}, Case{"stiffener", 1, 2, 1}}) {
    const std::string text = draw(c.what);
    EXPECT_EQ(count(text, g_detail_style.member_colour), c.member_fills) << c.what;
    EXPECT_EQ(count(text, g_detail_style.accent_colour), c.flange_fills) << c.what;
    EXPECT_EQ(count(text, g_detail_style.stiffener_colour), c.light_fills) << c.what;
    EXPECT_TRUE(Lines_Of(text, "IPE 300").empty());  // parametrised: no name
    if (c.light_fills) {
      const std::vector<drawtest::Fill> light = Fills_In(text, g_detail_style.stiffener_colour);
      ASSERT_FALSE(light.empty());
      const drawtest::Fill& f = light[0];
      EXPECT_NEAR(drawtest::Extent(f.points).Height(), (300.0 - 2 * 10.7) / kU, 1e-3);
      EXPECT_NEAR(drawtest::Extent(f.points).Width(), 10.0 / kU, 1e-3);
    }
  }
}

TEST_F(ElevationTest, RibCornerCutForTheWeld) {
  struct Case {
    double throat;
    bool sharp;  // 1.5·√2·a above the flange's 10.7 mm
  };
  for (const Case c : {Case{8.0, true}, Case{3.0, false}}) {
    ConnectionSide& s = Side();
    s.rib_on = 1, s.rib_position = 1, s.rib_cutout = 0.0;
    s.rib_plate.width = 100.0, s.rib_plate.length = 120.0, s.rib_plate.thickness = 10.0;
    s.welds[WELD_TOP_FLANGE].throat = c.throat;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    bool corner = false;
    for (const drawtest::Fill& f : Fills_In(text, g_detail_style.stiffener_colour))
      for (const drawtest::Point& q : f.points) corner |= Near(q.x, g.x_c / kU) && Near(q.y, g.y_t / kU);
    EXPECT_EQ(corner, c.sharp) << c.throat;
  }
}

TEST_F(ElevationTest, ConnectionPlates) {
  // h_p,o 20 and l_p 400 on a 300 beam: y_t - 20 .. y_t + 380.
  Side().end_plate_overhang_top = 20.0;
  Side().end_plate_overhang_bottom = 80.0;
  std::string text = Elevation();
  const DetailSideGeometry g = Layout(0).side[0];
  bool plate = false;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    plate |= Near(b.x0, g.x_c / kU) && Near(b.y0, (g.y_t - 20) / kU) && Near(b.y1, (g.y_t + 380) / kU);
  }
  EXPECT_TRUE(plate);
  // The welded side of a frame corner with an end-plate splice in its beam:
  // the splice's two plates at L_p and none at the column face.
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER;
  m.corner_variant = 1;
  Side().side_kind = SIDE_WELDED;
  Side().member.end_plate_splice = 1;
  Side().member.haunch_length = 100.0;
  Side().member.splice_end_plate.thickness = 15.0;
  text = Elevation();
  const DetailSideGeometry h = Layout(0).side[0];
  std::vector<double> lefts;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour))
    if (drawtest::Extent(f.points).x1 < h.face_left / kU && drawtest::Extent(f.points).x0 > h.x_c / kU - 1e-6)
      lefts.push_back(drawtest::Extent(f.points).x0);
  ASSERT_EQ(lefts.size(), 2u);
  EXPECT_NEAR(lefts[0], (h.x_c + 100) / kU, 1e-3);
  EXPECT_NEAR(lefts[1], (h.x_c + 115) / kU, 1e-3);
}

// A column that ends above the beam ends e'1 above the first row, also
// where the end plate starts below the beam's edge and takes the row lower.
TEST_F(ElevationTest, TheColumnEndsE1AboveTheFirstRow) {
  for (const double u_o : {100.0, -8.6}) {
    SCOPED_TRACE(u_o);
    Side().column_end_distance = 200.0, Side().bolt_e_top = 50.0, Side().end_plate_overhang_top = u_o;
    const std::string text = Elevation();
    const DetailSideGeometry g = Layout(0).side[0];
    double end = 1e9;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      if (Near(b.x0, (g.x_c - 240.0) / kU) && Near(b.x1, g.x_c / kU)) end = b.y0;
    }
    EXPECT_NEAR(end, (g.y_t - u_o + 50.0 - 200.0) / kU, 1e-3);
  }
}

// Two equal sides: the left side's parts mirror the right side's about the
// column's axis.
TEST_F(ElevationTest, LeftSideMirrorsTheRight) {
  joint.model.sides = SIDES_BOTH;
  const std::string text = Elevation(2);
  const DetailLayout L = Layout(2);
  const double axis = L.column_x / kU, left_face = L.side[1].face_w / kU, right_face = L.side[0].face_left / kU;
  std::vector<drawtest::Box> right, left;
  for (int slot : {g_detail_style.member_colour, g_detail_style.accent_colour, g_detail_style.plate_colour})
    for (const drawtest::Fill& f : Quads_In(text, slot)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      // The beams beyond the column's faces.
      if (b.x0 > L.side[0].x_c / kU - 1e-6 && b.x1 < right_face) right.push_back(b);
      if (b.x1 < L.side[1].x_c / kU + 1e-6 && b.x0 > left_face) left.push_back(b);
    }
  ASSERT_EQ(right.size(), 4u);  // web area, two flanges, end plate
  ASSERT_EQ(left.size(), right.size());
  for (const drawtest::Box& r : right) {
    bool mirrored = false;
    for (const drawtest::Box& l : left)
      mirrored |= Near(l.x0, 2 * axis - r.x1) && Near(l.x1, 2 * axis - r.x0) && Near(l.y0, r.y0) && Near(l.y1, r.y1);
    EXPECT_TRUE(mirrored) << r.x0 << " " << r.x1;
  }
}

// A splice drawn from its right side shows both beams and both end plates.
TEST_F(ElevationTest, EndPlateSpliceShowsBothPlates) {
  joint.model.connection_type = JOINT_BEAM_SPLICE;
  joint.model.sides = SIDES_RIGHT;
  const std::string text = Elevation();
  const DetailLayout L = Layout(0);
  const double x = L.side[0].x_c / kU, y1 = (L.H + 0.6 * kU) / kU;
  EXPECT_TRUE(Has_Dim(text, "20", x, y1, x + 0.2, y1)) << Joined(Values(text));
  EXPECT_TRUE(Has_Dim(text, "20", x, y1, x - 0.2, y1));
  int plates = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour))
    plates += drawtest::Extent(f.points).x1 < L.side[0].face_left / kU;
  EXPECT_EQ(plates, 2);
}

TEST_F(ElevationTest, BadInputStaysFinite) {
  struct Case {
    const char* what;
    void (*set)(JointData*);
  };
  const Case cases[] = {
      {"haunch without length", [](JointData* j) { j->model.side[0].member.haunch = 1, j->model.side[0].member.haunch_angle = 10.0; }},
      {"steep beam", [](JointData* j) { j->model.side[0].member.beam_angle = 89.9, j->model.side[0].member.beam_inclined = 1; }},
      {"nan angles", [](JointData* j) {
         SideMemberBlock& b = j->model.side[0].member;
         b.beam_angle = b.haunch_angle = b.system_angle = NAN, b.beam_inclined = b.haunch = 1, b.haunch_length = 300;
       }},
      {"nan lengths", [](JointData* j) {
         j->model.side[0].member.haunch = 1, j->model.side[0].member.haunch_length = NAN;
         j->model.side[0].end_plate.thickness = NAN;
       }},
      {"rib larger than the beam", [](JointData* j) {
         ConnectionSide& s = j->model.side[0];
         s.rib_on = 1, s.rib_plate.width = 5000.0, s.rib_plate.length = 1e6, s.rib_plate.thickness = 10.0;
       }},
      {"horizontal corner, nan plates", [](JointData* j) {
         j->model.connection_type = JOINT_FRAME_CORNER, j->model.corner_variant = 2;
         SideMemberBlock& b = j->model.side[0].member;
         b.web_plate_count = 2, b.web_plate.thickness = NAN, b.web_plate.length = 1e9, b.web_plate_weld = NAN;
         j->model.side[0].end_plate.length = NAN, j->model.side[0].row_pitch[0] = 1e9;
       }},
      {"both-flange haunch of nan height", [](JointData* j) {
         SideMemberBlock& b = j->model.side[0].member;
         b.haunch = 1, b.haunch_both_sides = 1, b.haunch_angle = NAN, b.haunch_length = 300.0;
       }},
      {"splice in the beam, huge pitch", [](JointData* j) {
         j->model.connection_type = JOINT_FRAME_CORNER, j->model.corner_variant = 1;
         ConnectionSide& s = j->model.side[0];
         s.side_kind = SIDE_WELDED, s.member.end_plate_splice = 1, s.member.haunch_length = 100.0;
         s.member.splice_end_plate.thickness = 15.0, s.member.splice_pitch = 1e12, s.member.splice_e_top = NAN;
       }},
      {"diagonal corner, nan and steep", [](JointData* j) {
         j->model.connection_type = JOINT_FRAME_CORNER, j->model.corner_variant = 3;
         ConnectionSide& s = j->model.side[0];
         s.member.beam_angle = 89.9, s.member.beam_inclined = 1, s.end_plate_inclination = NAN;
         s.end_plate.length = NAN, s.end_plate_overhang_top = 1e9, s.bolt_rows = 20, s.row_pitch[0] = NAN;
         s.welds[WELD_TOP_FLANGE].throat = NAN, s.welds[WELD_BOTTOM_FLANGE].throat = 1e9;
       }},
      {"welded diagonal corner, plate of nan length", [](JointData* j) {
         j->model.connection_type = JOINT_FRAME_CORNER, j->model.corner_variant = 3;
         j->model.side[0].side_kind = SIDE_WELDED;
         j->model.packing_plate.thickness = 20.0, j->model.packing_plate.length = NAN;
         j->model.packing_overhang_top = -1e9;
       }},
      {"horizontal corner, nan plate in the beam and ribs", [](JointData* j) {
         ConnectionModel& m = j->model;
         m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 2;
         m.tension_strap_t = NAN, m.tension_strap_l = 1e9, m.tension_strap_rows = 50, m.tension_strap_e1 = NAN;
         ConnectionSide& s = m.side[0];
         s.rib_on = 1, s.rib_plate.width = NAN, s.rib_plate.length = 1e9, s.rib_weld = NAN;
         s.member.stiffener_count = 2, s.member.stiffener.thickness = 10.0, s.member.stiffener_distance = -1e9;
         s.member.diagonal_stiffener_on = 1, s.member.diagonal_stiffener.thickness = 1e6, s.member.diagonal_angle = NAN;
       }},
      {"inclined stiffeners, steep beam", [](JointData* j) {
         j->model.side[0].member.beam_angle = 89.9, j->model.side[0].member.beam_inclined = 1;
         ColumnBlock& k = j->model.column;
         k.stiffener_count = 1, k.stiffener.thickness = 12.0, k.stiffener_spacing = 280.0, k.stiffener_inclination_on = 1;
       }},
  };
  for (const Case& c : cases) {
    Example_Joint(&joint);
    c.set(&joint);
    SCOPED_TRACE(c.what);
    for (int kind : {-1, 0, 1}) Elevation(0, kind);
  }
}

}  // namespace

namespace {

// The turned bolts' shanks (bolt-coloured quads as wide as the bolt across
// their run): their centres in model mm from the origin, along x for
// upright bolts, along y for lying ones, in order.
std::vector<double> Shank_Centres(const std::string& text, double diameter, bool upright, double origin) {
  std::vector<double> out;
  for (const drawtest::Fill& f : detailrec::Quads_In(text, g_detail_style.bolt_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    const double across = upright ? b.Width() : b.Height(), along = upright ? b.Height() : b.Width();
    if (detailrec::Near(across, diameter / 100) && along > 0.2)
      out.push_back((upright ? 0.5 * (b.x0 + b.x1) : 0.5 * (b.y0 + b.y1)) * 100 - origin);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The drawing at 1:10 in a print mode of its own.
std::string Drawn_In_Mode(const JointData& joint, int print_mode) {
  RecordCapture doc;
  Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, -1, doc.file, print_mode, 0);
  Oli_End_Text_Block(doc.file);
  return detailtest::Without_Views(doc.All());
}

}  // namespace

// A horizontal frame corner: the beam passes over the column head from its
// far face, the end plate lies under the beam from 20 beyond the face to 80
// beyond the far face, the column ends under it, the rows stand along the
// head across the beam, the second cut "B" runs across the connection, and
// "oben" and "unten" stand beside the head from print mode 2.
TEST_F(ElevationTest, HorizontalCornerPassesOverTheColumnHead) {
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER;
  m.corner_variant = 2;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  int web = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    web += Near(b.x0, (g.x_c - 240) / 100) && Near(b.y0, g.y_t / 100) && Near(b.y1, g.y_b / 100);
  }
  EXPECT_EQ(web, 1);
  int plate = 0, column = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    plate += Near(b.x0, (g.x_c - 320) / 100) && Near(b.x1, (g.x_c + 20) / 100) && Near(b.y0, g.y_b / 100) &&
             Near(b.y1, (g.y_b + 20) / 100);
  }
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    column += Near(b.Width(), 2.4) && Near(b.y0, (g.y_b + 20) / 100);
  }
  EXPECT_EQ(plate, 1);
  EXPECT_EQ(column, 1);
  const double xd = (g.x_c + 20 + 60) / 100;
  EXPECT_TRUE(Has_Dim(text, "20", xd, g.y_b / 100, xd, (g.y_b + 20) / 100)) << Joined(Values(text));
  // The rows 40, 90 and 170 apart from the plate's end over the column,
  // each bolt across the beam through flange and plate.
  const std::vector<double> rows = Shank_Centres(text, Side().bolts.diameter, true, g.x_c);
  const std::vector<double> want = {-280, -190, -20};
  ASSERT_EQ(rows.size(), want.size()) << Joined(Values(text));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], want[i], 0.05);
  EXPECT_EQ(Lines_Of(text, "B").size(), 2u);
  EXPECT_TRUE(Lines_Of(text, "oben").empty());
  const std::string detailed = Drawn_In_Mode(joint, 2);
  const std::vector<std::string> oben = Lines_Of(detailed, "oben"), unten = Lines_Of(detailed, "unten");
  ASSERT_EQ(oben.size(), 1u);
  ASSERT_EQ(unten.size(), 1u);
  EXPECT_LT(Record_Numbers(oben[0])[0], (g.x_c - 240) / 100);
  EXPECT_GT(Record_Numbers(unten[0])[0], g.x_c / 100);
  // A vertical corner has neither.
  m.corner_variant = 1;
  EXPECT_TRUE(Lines_Of(Drawn_In_Mode(joint, 2), "oben").empty());
}

// Under an inclined beam a haunch that is not broken off gets its drop:
// L_v·tan alpha_v (300·tan 20° = 109.2) at its end.
TEST_F(ElevationTest, HaunchDropUnderAnInclinedBeam) {
  SideMemberBlock& b = Side().member;
  b.beam_angle = 10.0, b.beam_inclined = 1;
  b.haunch = 1, b.haunch_angle = 20.0, b.haunch_length = 300.0, b.haunch_flange_t = 10.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double x = (g.x_c + g.start + 300) / 100;
  int drop = 0;
  for (const Dim& d : Dims_Of(text, "109.2")) drop += Near(d.x1, x) && Near(d.x2, x);
  EXPECT_EQ(drop, 1) << Joined(Values(text));
  // Level beams have none (the face view gives the haunch's height beside the beam).
  b.beam_angle = 0.0, b.beam_inclined = 0;
  const double face = Layout(0).side[0].face_left / 100;
  int level = 0;
  for (const Dim& d : Dims_Of(Elevation(), "109.2")) level += std::max(d.x1, d.x2) < face;
  EXPECT_EQ(level, 0);
}

// The end-plate splice in the beam of a corner's welded side: its rows
// along the beam through both plates, 50 and 100 apart from the plates' top.
TEST_F(ElevationTest, SpliceInTheBeamHasItsBolts) {
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER;
  m.corner_variant = 1;
  SideMemberBlock& b = Side().member;
  Side().side_kind = SIDE_WELDED;
  b.end_plate_splice = 1, b.haunch_length = 100.0;
  b.splice_end_plate.thickness = 15.0, b.splice_end_plate.length = 320.0;
  b.splice_e_top = 50.0, b.splice_pitch = 100.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const std::vector<double> rows = Shank_Centres(text, Side().bolts.diameter, false, g.y_t);
  const std::vector<double> want = {50, 150, 250};
  ASSERT_EQ(rows.size(), want.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], want[i], 0.05);
}

// The web plate of a cover-plate splice, dimensioned beside the right beam
// upwards: to its lower edge, its height 190, to the beam's upper edge.
TEST_F(ElevationTest, CoverSpliceWebPlateChain) {
  detailtest::Cover_Splice(&joint);
  joint.model.splice_web.outer_on = 1;
  joint.model.splice_top.outer_on = joint.model.splice_bottom.outer_on = 0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double x = (g.x_c + 60 + g.l_s) / 100, mid = g.y_t + 150;
  EXPECT_TRUE(Has_Dim(text, "190", x, (mid + 95) / 100, x, (mid - 95) / 100)) << Joined(Values(text));
  EXPECT_TRUE(Has_Dim(text, "55", x, (mid - 95) / 100, x, g.y_t / 100));
  EXPECT_TRUE(Has_Dim(text, "55", x, (g.y_t + 300) / 100, x, (mid + 95) / 100));
}

// The beam's web plate over the head of a horizontal corner: 200 by 200,
// centred on the column's centre line and on the beam's clear web, ending
// at the column's face; its weld band a·√2 on every side, its width and
// length on a level beam, its single symbol and the note.
TEST_F(ElevationTest, BeamWebPlateOfTheHorizontalVariants) {
  struct Case {
    const char* what;
    int variant;
    double throat, angle;
    bool plate, band, dims, symbol;
  };
  const Case cases[] = {
      {"welded 4", 2, 4.0, 0.0, true, true, true, true},
      {"no weld", 2, 0.0, 0.0, true, false, true, false},
      {"weld as thick", 2, 8.0, 0.0, true, false, true, false},
      {"inclined", 2, 4.0, 10.0, true, true, false, true},
      {"vertical corner", 1, 4.0, 0.0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    joint.model.connection_type = JOINT_FRAME_CORNER;
    joint.model.corner_variant = c.variant;
    SideMemberBlock& b = Side().member;
    b.beam_angle = c.angle, b.beam_inclined = c.angle != 0.0;
    b.web_plate_count = 1, b.web_plate.thickness = 8.0, b.web_plate.width = 200.0, b.web_plate.length = 200.0;
    b.web_plate_weld = c.throat;
    const std::string text = Elevation();
    const DetailSideGeometry& g = Layout(0).side[0];
    const double w = c.throat * std::sqrt(2.0);
    int plate = 0, band = 0;
    for (const drawtest::Fill& f : Quads_In(text, 2)) {
      const drawtest::Box q = drawtest::Extent(f.points);
      const double mx = 0.5 * (q.x0 + q.x1) * 100 - g.x_c;
      // Off the column's centre line by the clear web's half turned with the beam.
      if (std::fabs(mx + 120 - 150 * std::sin(c.angle * 3.141592653589793 / 180)) > 1.0) continue;
      const double turned = std::fabs(std::cos(c.angle * 3.141592653589793 / 180)) +
                            std::fabs(std::sin(c.angle * 3.141592653589793 / 180));
      plate += Near(q.Width(), 2.0 * turned) && Near(q.Height(), 2.0 * turned);
      band += w > 0.0 && Near(q.Width(), (2.0 + 2 * w / 100) * turned);
    }
    EXPECT_EQ(plate >= 1, c.plate);
    EXPECT_EQ(band >= 1, c.band);
    int dims = 0;
    for (const Dim& d : Dims_Of(text, "200")) dims += d.x1 < g.x_c / 100;
    EXPECT_EQ(dims == 2, c.dims) << Joined(Values(text));
    EXPECT_EQ(!Lines_Of(text, "a4").empty(), c.symbol);
    EXPECT_EQ(!Lines_Of(text, "Stegblechverstärkung (einseitig), t = 8.0 mm").empty(), c.plate);
  }
}

// A haunch along both flanges stands above the beam too: from h_v above
// the beam's upper edge at the face down to that edge at L_v, with its
// flange, inside the drawing.
TEST_F(ElevationTest, HaunchAlongBothFlangesStandsAboveTheBeam) {
  SideMemberBlock& b = Side().member;
  b.haunch = 1, b.haunch_both_sides = 1, b.haunch_angle = 20.0, b.haunch_length = 300.0, b.haunch_flange_t = 10.0;
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const double h_v = 300 * std::tan(20 * 3.141592653589793 / 180), x0 = g.x_c + g.start;
  EXPECT_GE(g.y_t, h_v - 1e-6);
  int above = 0, flange = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
    const drawtest::Box q = drawtest::Extent(f.points);
    above += Near(q.x0, x0 / 100) && Near(q.x1, (x0 + 300) / 100) && Near(q.y0, (g.y_t - h_v) / 100) &&
             Near(q.y1, g.y_t / 100);
  }
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.accent_colour)) {
    const drawtest::Box q = drawtest::Extent(f.points);
    flange += Near(q.x0, x0 / 100) && Near(q.y0, (g.y_t - h_v) / 100) && Near(q.x1, (x0 + 300) / 100);
  }
  EXPECT_EQ(above, 1);
  EXPECT_EQ(flange, 1);
}
