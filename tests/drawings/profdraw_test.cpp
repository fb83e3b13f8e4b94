// The profile cross-section drawing: the outline of every type, the block
// and scale it chooses, what a turned section leaves out, the welds of
// welded sections, centroid and shear centre, and the drawing read back
// against the project's profile data.

#include "drawings/profdraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/numeric.h"
#include "section_fixture.h"

namespace {

using drawtest::Fills;
using drawtest::Polygon;
using drawtest::Segments;
using drawtest::Texts;

constexpr int kOwn = 0;

// Every end point of the drawn lines meets an even number of lines: each
// contour is closed.
bool Closed(const std::vector<drawtest::Segment>& lines) {
  std::map<std::pair<long, long>, int> degree;
  for (const auto& l : lines) {
    ++degree[{std::lround(l.x1 * 1e4), std::lround(l.y1 * 1e4)}];
    ++degree[{std::lround(l.x2 * 1e4), std::lround(l.y2 * 1e4)}];
  }
  for (const auto& [point, n] : degree)
    if (n % 2) return false;
  return !lines.empty();
}

TEST_F(SectionDrawing, OutlineOfEveryType) {
  struct Case {
    const char* what;
    ProfileRecord p;
    int flags, mirror_x, mirror_y;
    int corners;
    double width, height;  // the extent the block is fitted to
  };
  auto P = [](int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu, double r,
              double toe = 0, double over = 0) {
    ProfileRecord p = Parametrised(type, h, t_w, b_fo, t_fo, b_fu, t_fu, 1, r);
    p.r_2o = p.r_2u = toe;
    p.b_uo = p.b_uu = over;
    return p;
  };
  const ProfileRecord ipe = P(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 15);
  const Case cases[] = {
      {"I", ipe, 0, 0, 0, 44, 150, 300},
      {"H", P(PROFILE_H, 240, 10, 240, 17, 240, 17, 21), 0, 0, 0, 44, 240, 240},
      {"DIL", P(PROFILE_DIL, 300, 10, 200, 15, 200, 15, 20), 0, 0, 0, 44, 200, 300},
      {"S", P(PROFILE_S, 200, 7.5, 90, 11.3, 90, 11.3, 7.5, 4.5), 0, 0, 0, 44, 90, 200},
      {"W, flanges of two widths", P(PROFILE_W, 400, 10, 180, 16, 220, 20, 12), 0, 0, 0, 44, 220, 400},
      {"L", P(PROFILE_ANGLE, 120, 12, 80, 10, 0, 0, 13, 6.5), 0, 0, 0, 18, 120, 80},
      {"L mirrored in x and y", P(PROFILE_ANGLE, 120, 12, 80, 10, 0, 0, 13, 6.5), 0, 1, 1, 18, 120, 80},
      {"C", P(PROFILE_C, 200, 8.5, 75, 11.5, 0, 0, 11.5, 6), 0, 0, 0, 24, 75, 200},
      {"U mirrored", P(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 11.5, 6), 0, 1, 0, 24, 75, 200},
      {"T", P(PROFILE_T, 100, 11, 100, 11, 0, 0, 11, 5.5), 0, 0, 0, 24, 100, 100},
      {"½I mirrored", P(PROFILE_HALF_I, 150, 7.1, 150, 10.7, 0, 0, 15), 0, 0, 1, 24, 150, 150},
      {"Z", P(PROFILE_Z, 200, 8, 160, 10, 0, 0, 8, 4), 0, 0, 0, 24, 160, 200},
      {"Rechteck", P(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 12, 8), 0, 0, 0, 40, 100, 200},
      {"Rechteck solid", P(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 12, 8), SECTION_SOLID_RHS, 0, 0, 20, 100, 200},
      {"Hohlkasten", P(PROFILE_BOX, 400, 10, 300, 20, 240, 20, 0, 0, 25), 0, 0, 0, 18, 350, 400},
      {"Trapez", P(PROFILE_TRAPEZOID, 300, 10, 200, 15, 300, 0, 0), 0, 0, 0, 8, 300, 300},
      {"Flachstahl mirrored", P(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0), 0, 1, 0, 4, 10, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionDrawOptions o = drawtest::Section_Options(&c.p, 0, 3, 2);
    o.mirror_x = c.mirror_x;
    o.mirror_y = c.mirror_y;
    const double s = Partdraw_Profile_Section(&o, doc.file, c.flags, 0, 0);
    const std::string r = doc.Take();
    drawtest::Expect_Sound(r, c.what);
    const auto fills = Fills(r);
    // A box's four welds inside its webs are fills of their own.
    ASSERT_EQ(fills.size(), c.p.type == PROFILE_BOX ? 5u : 1u) << r;
    EXPECT_EQ(static_cast<int>(fills[0].points.size()), c.corners);
    EXPECT_EQ(fills[0].pattern, 34);
    const drawtest::Box b = drawtest::Extent(drawtest::Scaled(fills[0].points, s));
    EXPECT_NEAR(b.x0, 0, 0.01);
    EXPECT_NEAR(b.y0, 0, 0.01);
    EXPECT_NEAR(b.x1, c.width, 0.01);
    EXPECT_NEAR(b.y1, c.height, 0.01);
    EXPECT_TRUE(Closed(Segments(r)));
    EXPECT_NE(r.find(" -1\n"), std::string::npos);
  }
}

TEST_F(SectionDrawing, ItsOwnBlockAndScale) {
  struct Case {
    const char* what;
    ProfileRecord p;
    int dimensions;
    double box_w, box_h;  // the box the section is fitted into
    bool width_governs;
    double side, bottom;  // margins
  };
  const Case cases[] = {
      // 16.0 - 0.8 - 1.2 by 5 - 0.8 - 0.6.
      {"HE 240 B with dimensions", Library("HE240B"), 1, 14.0, 3.6, false, 1.0, 1.0},
      {"a wide one with dimensions", Parametrised(PROFILE_I, 50, 6, 800, 10, 800, 10, 1, 10), 1, 14.0, 3.6, true,
       1.0, 1.0},
      {"without dimensions", Library("HE240B"), 0, 15.2, 4.2, false, 0.4, 0.4},
      {"a flat bar keeps its bottom margin", Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0), 1, 14.0, 4.2,
       false, 1.0, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double s = 0;
    const std::string r = Own_Block(c.p, 0, 0, c.dimensions, &s);
    const std::vector<double> box = drawtest::Block_Box(r);
    ASSERT_EQ(box.size(), 4u) << r;
    const double w = c.p.type == PROFILE_FLAT ? c.p.t_w : c.p.b_fo;
    EXPECT_NEAR(box[0], -c.side, 1e-6);
    EXPECT_NEAR(box[1], w / s + c.side, 1e-6);
    EXPECT_NEAR(box[2], c.p.h / s + 0.4, 1e-6);  // y runs downward: the first flange on top
    EXPECT_NEAR(box[3], -c.bottom, 1e-6);
    // The governing side fills its box to the hundredth the scale rounds to.
    EXPECT_LE(w / s, c.box_w + 1e-9);
    EXPECT_LE(c.p.h / s, c.box_h + 1e-9);
    EXPECT_NEAR(c.width_governs ? w / s : c.p.h / s, c.width_governs ? c.box_w : c.box_h, 0.0101);
    EXPECT_NE(r.find(" -1\n#OLI_YPOS 1 -0.5"), std::string::npos) << r;
  }
  // A taller box for the sections.
  g_section_box_height = 8;
  double s = 0;
  Own_Block(Library("HE240B"), 0, 0, 1, &s);
  EXPECT_NEAR(240 / s, 8 - 0.8 - 0.6, 0.0101);
  // Without a document, or an extent below 1 mm, nothing and the given scale.
  SectionDrawOptions o;
  Partdraw_Clear_Section_Options(&o);
  const ProfileRecord ipe = Library("IPE300");
  o.profile = &ipe;
  EXPECT_EQ(Partdraw_Profile_Section(&o, nullptr, 0, 1, 1), 0.0);
  const ProfileRecord thin = Parametrised(PROFILE_FLAT, 100, 0.5, 0, 0, 0, 0, 1, 0);
  o.profile = &thin;
  EXPECT_EQ(Partdraw_Profile_Section(&o, doc.file, 0, 1, 1), 0.0);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(SectionDrawing, NothingForNoProfileAndTheGivenScaleBack) {
  Block(-1000, -1000, 1000, 1000);
  for (const int status_or_type : {-2, PROFILE_DEFAULT, PROFILE_TYPE_COUNT, 99}) {
    ProfileRecord p = Library("IPE300");
    if (status_or_type == -2)
      p.status = PROFILE_NONE;
    else
      p.type = status_or_type;
    SectionDrawOptions o;
    Partdraw_Clear_Section_Options(&o);
    o.profile = &p;
    o.scale = 12.5;
    EXPECT_EQ(Partdraw_Profile_Section(&o, doc.file, 0, 1, 1), 12.5) << status_or_type;
    o.scale = 0;
    EXPECT_EQ(Partdraw_Profile_Section(&o, doc.file, 0, 1, 1), 0.0) << status_or_type;
    EXPECT_EQ(doc.Take(), "") << status_or_type;
  }
}

// In the caller's block at 1:1 (scale 10 mm per cm).
class SectionInBlock : public SectionDrawing {
 protected:
  void SetUp() override {
    SectionDrawing::SetUp();
    Block(-1000, 1000, 1000, -1000);
  }
  std::string Draw(const ProfileRecord& p, double angle, int axes, int dimensions) {
    SectionDrawOptions o = drawtest::Section_Options(&p, 10);
    o.angle = angle;
    EXPECT_EQ(Partdraw_Profile_Section(&o, doc.file, 0, axes, dimensions), 10.0);
    return doc.Take();
  }
};

TEST_F(SectionInBlock, ATurnedSectionHasNeitherDimensionsNorAxes) {
  const ProfileRecord ipe = Validated(Library("IPE300"));
  std::string r = Draw(ipe, 30, 1, 1);
  EXPECT_TRUE(Texts(r).empty()) << r;
  // Turned clockwise by 30 degrees about the reference point.
  const auto f = Fills(r);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0].points[0].x, -75 * std::cos(NUM_PI / 6), 1e-5);
  EXPECT_NEAR(f[0].points[0].y, 75 * std::sin(NUM_PI / 6), 1e-5);
  // Level, both are there.
  r = Draw(ipe, 0, 1, 1);
  const auto texts = Texts(r);
  for (const char* t : {"z", "y", "S", "300", "150"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST_F(SectionInBlock, WeldsOfAWeldedSection) {
  // Welded I 300 x 200, web 8, flanges 12, a 5: the first flange welded
  // through, so only its joint line; the second flange two fillets of leg
  // 5·√2.
  ProfileRecord p = Parametrised(PROFILE_I, 300, 8, 200, 12, 200, 12, 0, 0);
  p.a_o = p.a_u = 5;
  p.through_welded_o = 1;
  const std::string r = Draw(Validated(p), 0, 0, 0);
  drawtest::Expect_Sound(r, "welded I");
  int welds = 0;
  for (const auto& f : Fills(r)) {
    if (f.pattern != 64) continue;
    ++welds;
    EXPECT_DOUBLE_EQ(f.points[0].y, 288.0) << "at the second flange";
    EXPECT_EQ(f.colour, "110 110 110");
    EXPECT_NEAR(drawtest::Extent(f.points).Height(), 5 * std::sqrt(2.0), 1e-5);
  }
  EXPECT_EQ(welds, 2);
  int joints = 0;
  for (const auto& l : Segments(r))
    if (l.y1 == l.y2 && std::fabs(l.x1 + 4) < 1e-9 && std::fabs(l.x2 - 4) < 1e-9) joints += l.y1 == 12 || l.y1 == 288;
  EXPECT_EQ(joints, 2);
  // The welded corners stay sharp: the outline has its 44 corners.
  EXPECT_EQ(Fills(r)[0].points.size(), 44u);
}

TEST_F(SectionInBlock, CentroidAndShearCentre) {
  // Doubly symmetric: "S" and no "M".
  std::string r = Draw(Validated(Library("IPE300")), 0, SECTION_AXES_LABELLED, 0);
  auto texts = Texts(r);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "S"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "M"), texts.end());
  // A channel's shear centre lies off the centroid.
  const ProfileRecord c = Validated(Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5));
  ASSERT_GT(std::fabs(c.y_M), 0.1);
  r = Draw(c, 0, SECTION_AXES_DOT, 1);
  texts = Texts(r);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "M"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "z"), texts.end()) << "a dot, no cross";
}

// An angle 120 x 80, legs 12 and 10, heel at the reference point: its
// centroid by hand from the heel 42.4 along leg 1 and 18.8 along leg 2
// (without the fillets), the shear centre where the legs' centre lines meet,
// (5, 6) from the heel (the calculator's values lie within a millimetre).
// "S" stands at the axis cross, "M" at that crossing.
TEST_F(SectionInBlock, CentroidAndShearCentreOfAnAngle) {
  ProfileRecord l = Parametrised(PROFILE_ANGLE, 120, 12, 80, 10, 0, 0, 1, 13);
  l.r_2o = l.r_2u = 6.5;
  l = Validated(l);
  const std::string r = Draw(l, 0, SECTION_AXES_LABELLED, 0);
  std::vector<drawtest::Point> markers;
  for (const auto& f : Fills(r))
    if (f.pattern == 64 && f.points.size() == 32) {
      const drawtest::Box b = drawtest::Extent(f.points);
      markers.push_back({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2});
    }
  ASSERT_EQ(markers.size(), 2u) << r;
  EXPECT_NEAR(markers[0].x, 42.4, 1.0);
  EXPECT_NEAR(markers[0].y, -18.8, 1.0);
  // The record's offsets to the shear centre: -z_M along x, y_M along y.
  EXPECT_NEAR(markers[1].x, markers[0].x - l.z_M, 1e-5);
  EXPECT_NEAR(markers[1].y, markers[0].y + l.y_M, 1e-5);
  EXPECT_NEAR(markers[1].x, 5.0, 1.0);
  EXPECT_NEAR(markers[1].y, -6.0, 1.0);
  // The cross starts at the marker.
  bool cross = false;
  for (const auto& s : Segments(r))
    cross |= std::fabs(s.x1 - markers[0].x) < 1e-5 && std::fabs(s.y1 - markers[0].y) < 1e-5;
  EXPECT_TRUE(cross);
}

TEST_F(SectionInBlock, WebPlatesAndStiffeners) {
  const ProfileRecord ipe = Validated(Library("IPE300"));
  PlateRecord plate, stiffener;
  Plate_Init(&plate);
  Plate_Init(&stiffener);
  plate.thickness = 8;
  stiffener.thickness = 10;
  SectionDrawOptions o = drawtest::Section_Options(&ipe, 10);
  o.web_plates = 2;
  o.web_plate = &plate;
  o.web_plate_weld_a = 4;
  o.stiffeners = 1;
  o.stiffener_plate = &stiffener;
  Partdraw_Profile_Section(&o, doc.file, 0, 0, 0);
  std::string r = doc.Take();
  drawtest::Expect_Sound(r, "plates");
  int plates = 0, stiffeners = 0;
  for (const auto& f : Fills(r)) {
    if (f.colour == "224 224 224") {
      ++plates;
      // The straight web depth d, against the web face.
      const drawtest::Box b = drawtest::Extent(f.points);
      EXPECT_NEAR(b.Height(), ipe.d_w, 1e-5);
      EXPECT_NEAR(b.Width(), 8, 1e-5);
      EXPECT_NEAR(std::min(std::fabs(b.x0), std::fabs(b.x1)), 7.1 / 2, 1e-5);
    }
    if (f.colour == "233 233 233") {
      ++stiffeners;
      EXPECT_EQ(f.points.size(), 12u);
      EXPECT_NEAR(drawtest::Extent(f.points).Height(), 300 - 2 * 10.7, 1e-5);
    }
  }
  EXPECT_EQ(plates, 2);
  EXPECT_EQ(stiffeners, 2);
  // A stiffener below 0.1 mm is none; a channel takes neither.
  stiffener.thickness = 0.05;
  o.web_plates = 0;
  Partdraw_Profile_Section(&o, doc.file, 0, 0, 0);
  EXPECT_EQ(Fills(doc.Take()).size(), 1u);
  const ProfileRecord c = Validated(Parametrised(PROFILE_C, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5));
  o.profile = &c;
  o.web_plates = 2;
  stiffener.thickness = 10;
  Partdraw_Profile_Section(&o, doc.file, 0, 0, 0);
  EXPECT_EQ(Fills(doc.Take()).size(), 1u);
}

// The drawing read back: dimension texts, the outline's extent and its
// area against the tables of EN 10365 and EN 10210 (data/profiles).
TEST_F(SectionDrawing, ReadBackAgainstTheProfileData) {
  Install_Profil();
  for (const auto& [name, h, b] : {std::tuple{"IPE300", "300", "150"}, std::tuple{"HE240B", "240", "240"}}) {
    SCOPED_TRACE(name);
    const ProfileRecord p = Validated(Library(name));
    double s = 0;
    const std::string r = Own_Block(p, 0, SECTION_AXES_LABELLED, 1, &s);
    const auto dims = drawtest::Dimension_Texts(r);
    ASSERT_EQ(dims.size(), 2u) << r;
    EXPECT_EQ(dims[0].first, h);
    EXPECT_EQ(dims[1].first, b);
    EXPECT_EQ(dims[0].second, "");
    const drawtest::Box e = drawtest::Extent(drawtest::Scaled(Fills(r)[0].points, s));
    EXPECT_NEAR(e.Width(), std::atof(b), 0.01);
    EXPECT_NEAR(e.Height(), std::atof(h), 0.01);
  }
  struct Case {
    const char* name;
    const char* file;
    int type;
    int outer;      // points of the outer contour; the rest is taken off
    double extra;   // mm² the drawing leaves out or adds on purpose
  };
  // UPN flanges slope by 8 % about their middle: the drawing's parallel
  // flanges are 2·0.04·t_w·(b - t_w) larger than the rolled ones (DIN
  // 1026). The tube's fill is the writer's 32-gon: its area is
  // 16/pi·sin(pi/16) of the ring's.
  const Case cases[] = {
      {"IPE300", "ipe.csv", PROFILE_I, 0, 0},
      {"HE240B", "he.csv", PROFILE_H, 0, 0},
      {"U200", "upn.csv", PROFILE_U, 0, -2 * 0.04 * 8.5 * (75 - 8.5)},
      {"L120X12", "angles_equal.csv", PROFILE_ANGLE, 0, 0},
      {"MSH200X100X8.0", "rhs.csv", PROFILE_RHS, 20, 0},
      {"R168.3X8.0", "chs.csv", PROFILE_TUBE, 33, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProfileRecord p = Library(c.name);
    EXPECT_EQ(p.type, c.type);
    double s = 0;
    const std::string r = Own_Block(p, 0, 0, 0, &s);
    const auto f = Fills(r);
    ASSERT_EQ(f.size(), 1u) << r;
    const Polygon all = drawtest::Scaled(f[0].points, s);
    const size_t outer = c.outer ? static_cast<size_t>(c.outer) : all.size();
    double area = std::fabs(drawtest::Area(Polygon(all.begin(), all.begin() + outer)));
    if (outer < all.size()) area -= std::fabs(drawtest::Area(Polygon(all.begin() + outer, all.end())));
    double table = drawtest::Table_Value(c.file, c.name, "A") * 100;
    if (c.type == PROFILE_TUBE) table *= 16 / NUM_PI * std::sin(NUM_PI / 16);
    EXPECT_NEAR((area + c.extra) / table, 1.0, 0.005) << area << " " << table;
  }
}

TEST_F(SectionDrawing, TheWeldGroupsDrawing) {
  const ProfileRecord ipe = Validated(Library("IPE300"));
  const double s = Partdraw_Weldgroup_Section(&ipe, doc.file, 5);
  const std::string r = doc.Take();
  EXPECT_GT(s, 0.001);
  ASSERT_EQ(drawtest::Block_Box(r).size(), 4u);
  // The profile outlined in the slot, an empty fill, the labelled axes.
  for (const auto& l : Segments(r))
    if (l.weight == 0) {
      EXPECT_EQ(l.colour, "125 125 255");
    }
  EXPECT_EQ(Fills(r)[0].pattern, 0);
  const auto texts = Texts(r);
  for (const char* t : {"z", "y", "S"}) EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  EXPECT_EQ(Partdraw_Weldgroup_Section(nullptr, doc.file, 5), 0.0);
}

}  // namespace
