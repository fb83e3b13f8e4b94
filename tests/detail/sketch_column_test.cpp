// The column of the joint sketch with its plates and stiffeners: the shipped
// example checked by hand step by step, the column's top end, the left-only
// joint, the web plate, the stiffeners and the plates of variant-1 corners.

#include <memory>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/pixel_shapes.h"
#include "joint/jointfile.h"
#include "sketch_fixture.h"

using sketchtest::Plate;

class SketchColumn : public SketchTest {
 protected:
  // The polygon fills of a colour with four points.
  static std::vector<Pts> Quads(int colour) {
    std::vector<Pts> out;
    for (const Pts& p : Fills(colour))
      if (p.size() == 4) out.push_back(p);
    return out;
  }
  // The plates drawn by the kit: filled rectangles in a colour.
  static std::vector<Box2> Plates(int colour) {
    std::vector<Box2> out;
    for (const Pts& p : Fills(colour))
      if (p.size() == 4) out.push_back(Bounds(p));
    return out;
  }
  // The joint line of the last drawing's right side.
  static int Joint_Line() { return 10 + Px_Round(Ext().SC * Ext().x0); }
  // The column's triangles (weld triangles and wedges) in the weld grey: those
  // reaching left of the joint line, not the end plate's welds beyond it.
  static std::vector<Pts> Column_Welds() {
    std::vector<Pts> out;
    for (const Pts& p : Fills(g_screen_style.grey_130))
      if (p.size() == 3 && Bounds(p).x0 < Joint_Line()) out.push_back(p);
    return out;
  }
  static int Welds() { return int(Column_Welds().size()); }
};

// The shipped example, its values written out: HE 240 B (h_c = 240, t_f =
// 17), IPE 300, end plate 20 mm with 80 above and 20 below the beam, e'1 = 0.
TEST_F(SketchColumn, TheShippedExampleByHand) {
  JointData j;
  const sketchtest::OwnedJoint owned = sketchtest::Read_Position(sketchtest::kExampleInput, &j);
  ConnectionModel& m = j.model;
  ASSERT_DOUBLE_EQ(m.column.profile.h, 240);
  ASSERT_DOUBLE_EQ(m.column.profile.t_fo, 17);
  Screen("700x700");
  Sketch_Set_Mode(1, 0);
  int r = Sketch(&m, 0, 0, 520, 660);
  // up = h_c/2 + u_o = 120 + 80, the member 300, dn = h_c/2 + u_u = 140.
  EXPECT_DOUBLE_EQ(Ext().top[0], 200);
  EXPECT_DOUBLE_EQ(Ext().H, 640);
  // r = max(h_c, sqrt(2) a) + t_p = 240 + 20; W = r + h_c; x0 = h_c.
  EXPECT_DOUBLE_EQ(Ext().W, 500);
  EXPECT_DOUBLE_EQ(Ext().x0, 240);
  // 500/500 = 640/640 = 1: SC = 1, the rectangle keeps its height.
  EXPECT_DOUBLE_EQ(Ext().SC, 1.0);
  EXPECT_EQ(r, 660);
  // x_j = 10 + 240 = 250; the column from x 10 to 250, from y 10 to 650.
  const uint32_t in_body = Rgb_Of(g_screen_style.blue_pale), fl = Rgb_Of(g_screen_style.blue_soft), ink = Rgb(0, 0, 0);
  const int y = 400;
  for (int x : {10, 27, 233, 250}) EXPECT_EQ(Platform_Pixel(x, y), ink) << x;
  for (int x = 11; x <= 26; ++x) EXPECT_EQ(Platform_Pixel(x, y), fl) << x;
  for (int x = 234; x <= 249; ++x) EXPECT_EQ(Platform_Pixel(x, y), fl) << x;
  for (int x = 28; x <= 232; ++x) EXPECT_EQ(Platform_Pixel(x, y), in_body) << x;
  EXPECT_NE(Platform_Pixel(9, y), fl);
  EXPECT_EQ(Platform_Pixel(120, 10), in_body);
  EXPECT_EQ(Platform_Pixel(120, 650), in_body);
  EXPECT_NE(Platform_Pixel(120, 9), in_body);
  EXPECT_NE(Platform_Pixel(120, 651), in_body);
  EXPECT_FALSE(Has_Line(250, 10, 10, 10)) << "a continuing column has no top edge";
  // The full mode: W grows by g = 120 and the front view's 240 mm.
  Sketch_Set_Mode(0, 0);
  Sketch(&m, 0, 0, 1000, 700);
  EXPECT_DOUBLE_EQ(Ext().W, 860);
  EXPECT_DOUBLE_EQ(Ext().s0, 620);
  // The record's top overhang 120 mm instead of 80: H = 680.
  m.side[0].end_plate_overhang_top = 120;
  Sketch_Set_Mode(1, 0);
  r = Sketch(&m, 0, 0, 520, 700);
  EXPECT_DOUBLE_EQ(Ext().H, 680);
  EXPECT_EQ(r, 700);
  EXPECT_TRUE(Has_Line(250, 10, 250, 690)) << "the joint face from y 10 to y2 - 10";
}

// e'1 counts from the first row: the free end stands e'1 above it, also
// where the plate starts below the beam's edge and takes the row lower.
TEST_F(SketchColumn, TheColumnTopFollowsTheFreeEnd) {
  struct Case {
    double u_o, up;  // the plate's overhang; the extent above the beam
  } cases[] = {{100, 250}, {-10, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u_o);
    JointData j;
    detailtest::Example_Joint(&j);
    ConnectionSide& s = j.model.side[0];
    s.column_end_distance = 200, s.bolt_e_top = 50, s.end_plate_overhang_top = c.u_o;
    Sketch(&j.model, 0, 0, 400, 400);
    const double SC = Ext().SC;
    // up = e'1 - e_o + u_o (u_o only where it stands above the beam).
    EXPECT_DOUBLE_EQ(Ext().top[0], c.up);
    const int x_j = 10 + Px_Round(SC * 240), y_r = 10 + Px_Round(SC * c.up);
    const int y_top = y_r - Px_Round(200 * SC) + Px_Round(50 * SC) - Px_Round(c.u_o * SC);
    EXPECT_TRUE(Has_Line(x_j, y_top, x_j, Ext().y2 - 10));
    EXPECT_TRUE(Has_Line(x_j, y_top, x_j - Px_Round(SC * 240), y_top)) << "the top edge";
  }
}

TEST_F(SketchColumn, ALeftOnlyJointHasTheColumnRightOfTheJointLine) {
  JointData j;
  detailtest::Example_Joint(&j);
  j.model.sides = SIDES_LEFT;
  j.model.column.profile.t_fo = 20;  // the flange at the left side's joint line
  Sketch(&j.model, 0, 0, 600, 600);
  const double SC = Ext().SC;
  // x0 = r of the left side: 260.
  EXPECT_DOUBLE_EQ(Ext().x0, 260);
  const int x_j = 10 + Px_Round(SC * 260);
  // The column band, then the beam's web left of x_j.
  auto bodies = Quads(g_screen_style.blue_pale);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_LE(Bounds(bodies[1]).x1, x_j);
  Box2 b = Bounds(bodies[0]);
  EXPECT_EQ(b.x0, x_j);
  EXPECT_EQ(b.x1, x_j + Px_Round(SC * 240));
  auto strips = Rects(g_screen_style.blue_soft);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(std::min(strips[0][0], strips[0][2]), x_j);
  EXPECT_EQ(std::max(strips[0][0], strips[0][2]), x_j + Px_Round(SC * 20)) << "t_fo at x_j";
}

TEST_F(SketchColumn, TheWebPlateAndItsWeldBand) {
  struct Case {
    double weld;
    int plates;  // lilac plate and grey band
  } cases[] = {{5, 2}, {10, 1}, {0, 1}};
  for (const Case& c : cases) {
    JointData j;
    detailtest::Example_Joint(&j);
    ConnectionModel& m = j.model;
    m.column.web_plate_count = 1;
    m.column.web_plate = Plate(10, 160, 400);
    m.column.web_plate_weld = c.weld;
    sketchtest::Stiffeners(&m);
    m.column.stiffener_count = 0;
    Sketch(&m, 0, 0, 600, 600);
    // The column's web plate; the end plate stands right of the joint line.
    auto lilac = Plates(g_screen_style.lilac_grey);
    std::erase_if(lilac, [](const Box2& b) { return b.x0 >= Joint_Line(); });
    ASSERT_EQ(lilac.size(), 1u) << c.weld;
    const double SC = Ext().SC;
    EXPECT_NEAR(lilac[0].y1 - lilac[0].y0, SC * 400, 2) << c.weld;
    size_t bands = 0;
    for (const Box2& b : Plates(g_screen_style.grey_130)) bands += b.y1 - b.y0 > SC * 400;
    EXPECT_EQ(bands + 1, size_t(c.plates)) << "weld " << c.weld << " in a 10 mm plate";
  }
}

class SketchStiffeners : public SketchColumn {
 protected:
  // The example with both sides and the stiffeners of the fixtures; the
  // stiffener plates drawn (grey, 4-point rectangles).
  JointData Stiffened(int sides) {
    JointData j;
    detailtest::Example_Joint(&j);
    j.model.sides = sides;
    sketchtest::Stiffeners(&j.model);
    return j;
  }
  static std::vector<Box2> Stiffener_Plates() { return Plates(g_screen_style.grey_224); }
};

TEST_F(SketchStiffeners, SharedStiffenersAreDrawnOnce) {
  JointData j = Stiffened(SIDES_BOTH);
  Sketch_Set_Mode(1, 2);
  Sketch(&j.model, 0, 0, 800, 600);
  EXPECT_EQ(Stiffener_Plates().size(), 2u);
  // Each side's own intermediate stiffener is drawn with its side.
  j.model.side[1].intermediate_stiffeners = 1;
  j.model.side[1].intermediate_stiffener_distance = 150;
  j.model.side[0].intermediate_stiffeners = 1;
  j.model.side[0].intermediate_stiffener_distance = 100;
  Sketch(&j.model, 0, 0, 800, 600);
  EXPECT_EQ(Stiffener_Plates().size(), 4u);
  // Filter 1: the left pass draws its own upper, intermediate and lower stiffener.
  Sketch_Set_Mode(1, 1);
  Sketch(&j.model, 0, 0, 800, 600);
  EXPECT_EQ(Stiffener_Plates().size(), 3u);
}

TEST_F(SketchStiffeners, TheLowerAndIntermediateStiffeners) {
  struct Case {
    const char* what;
    double d_st;
    int intermediate;
    double d_i, l_i;
    size_t plates;
    int welds;
  } cases[] = {
      {"upper and lower", 289.3, 0, 0, 0, 2, 8},
      {"a step below 1 px", 0.2, 0, 0, 0, 1, 4},
      {"intermediate at 150", 289.3, 1, 150, 0, 3, 12},
      // Welds at the near flange only: 2 fewer.
      {"shortened intermediate", 289.3, 1, 150, 60, 3, 10},
      {"intermediate deeper than the lower one", 289.3, 1, 320, 0, 1, 4},
  };
  for (const Case& c : cases) {
    JointData j = Stiffened(SIDES_RIGHT);
    j.model.column.stiffener_spacing = c.d_st;
    ConnectionSide& s = j.model.side[0];
    s.intermediate_stiffeners = c.intermediate;
    s.intermediate_stiffener_distance = c.d_i;
    s.intermediate_stiffener_length = c.l_i;
    Sketch(&j.model, 0, 0, 600, 600);
    EXPECT_EQ(Stiffener_Plates().size(), c.plates) << c.what;
    EXPECT_EQ(Welds(), c.welds) << c.what;
  }
}

TEST_F(SketchStiffeners, TheWeldThroatDecidesTheTriangles) {
  struct Case {
    double a;
    int welds;
  } cases[] = {{5, 8}, {11.998, 8}, {11.9995, 0}, {12, 0}, {0.1, 0}, {0.11, 8}};
  for (const Case& c : cases) {
    JointData j = Stiffened(SIDES_RIGHT);
    j.model.column.stiffener_weld_flange = c.a;
    j.model.side[0].end_plate_overhang_top = 80;
    Sketch(&j.model, 0, 0, 600, 600);
    EXPECT_EQ(Stiffener_Plates().size(), 2u) << c.a;
    EXPECT_EQ(Welds(), c.welds) << "throat " << c.a << " on a 12 mm stiffener";
  }
}

TEST_F(SketchStiffeners, TheUpperStiffenerPlacedByItsOffset) {
  JointData j = Stiffened(SIDES_RIGHT);
  Sketch(&j.model, 0, 0, 600, 600);
  const double SC = Ext().SC;
  const int x_j = 10 + Px_Round(SC * 240), y_r = 10 + Px_Round(SC * 200);
  auto p = Stiffener_Plates();
  ASSERT_EQ(p.size(), 2u);
  const int y = y_r + Px_Round(SC * 5.35), h = Px_Round(SC * 6);
  EXPECT_EQ(p[0].y0, y - h);
  EXPECT_EQ(p[0].y1, y + h);
  EXPECT_EQ(p[0].x1, x_j - Px_Round(SC * 17));
  EXPECT_EQ(p[0].x0, x_j - Px_Round(SC * 17) - Px_Round(SC * 206));
}

TEST_F(SketchStiffeners, CornersOfVariant2HaveOnlyTheHaunchFootStiffener) {
  for (auto& fx : sketchtest::All_Fixtures()) {
    ConnectionModel& m = fx.joint.model;
    if (!((m.connection_type == JOINT_FRAME_CORNER && m.corner_variant >= 2) ||
          (m.connection_type == JOINT_T_JOINT && m.corner_variant == 2)))
      continue;
    sketchtest::Stiffeners(&m);
    Sketch(&m, 0, 0, 700, 600);
    size_t expected = m.corner_variant == 2 && m.side[0].member.haunch ? 1 : 0;
    EXPECT_EQ(Stiffener_Plates().size(), expected) << fx.name;
  }
}

TEST_F(SketchColumn, ATJointOfVariant1WithATensionPlateOnALevelHead) {
  JointData j;
  detailtest::Example_Joint(&j);
  ConnectionModel& m = j.model;
  m.connection_type = JOINT_T_JOINT;
  m.corner_variant = 1;
  m.side[0].end_plate_overhang_top = 0;
  // The plate across the column head of a T-joint is the column's stiffener
  // plate; no lower stiffener.
  sketchtest::Stiffeners(&m);
  m.column.stiffener.thickness = 20;
  m.column.stiffener_spacing = 0;
  Sketch(&m, 0, 0, 600, 600);
  const double SC = Ext().SC;
  const int x_j = 10 + Px_Round(SC * Ext().x0), y_r = 10 + Px_Round(SC * Ext().top[0]);
  auto bands = Quads(g_screen_style.grey_224);
  ASSERT_EQ(bands.size(), 1u);
  Box2 b = Bounds(bands[0]);
  EXPECT_EQ(b.y0, y_r);
  EXPECT_EQ(b.y1, y_r + Px_Round(20 * SC));
  EXPECT_EQ(b.x1, x_j - Px_Round(SC * 17));
  EXPECT_EQ(b.x0, x_j - Px_Round(SC * 17) - Px_Round(SC * 206));
  // Two welds at its upper corners, legs R(20 SC).
  auto welds = Column_Welds();
  ASSERT_EQ(welds.size(), 2u);
  const int leg = Px_Round(20 * SC);
  for (const Pts& w : welds) {
    Box2 wb = Bounds(w);
    EXPECT_EQ(wb.y0, y_r);
    EXPECT_NEAR(std::max(wb.x1 - wb.x0, wb.y1 - wb.y0), leg, 1);
  }
}

TEST_F(SketchColumn, ACornerOfVariant1DrawsBothPlatesInOnePass) {
  // Welded side: the tension plate; end-plate side with a head plate: both.
  struct Case {
    const char* fixture;
    // grey: the lower stiffener, the diagonal and an end-plate side's tension
    // plate; blue: the plate and the beam's two flange strips
    size_t grey, blue;
  } cases[] = {{"corner-1-welded", 1, 3}, {"corner-1-end-plate-head", 3, 3}};
  for (const Case& c : cases)
    for (auto& fx : sketchtest::All_Fixtures()) {
      if (fx.name != c.fixture) continue;
      Sketch(&fx.joint.model, 0, 0, 700, 600);
      EXPECT_EQ(Quads(g_screen_style.grey_224).size(), c.grey) << c.fixture;
      size_t blues = 0;
      for (const Pts& p : Quads(g_screen_style.blue_soft)) blues += p.size() == 4;
      // The column's two flange strips are pxRect, not fills, on a level head.
      EXPECT_EQ(blues, c.blue) << c.fixture;
    }
}
