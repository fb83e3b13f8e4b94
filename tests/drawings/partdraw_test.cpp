// Part drawing primitives: weld symbols and degenerate shapes, the exact
// quarter turns, bolts in side and plan view, and the operations the joint
// calculation does not call.

#include "drawings/partdraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric.h"
#include "drawings_fixture.h"

namespace {

using drawtest::Count;
using drawtest::Fills;
using drawtest::Segments;
using drawtest::Texts;

const char* kBlack = "0 0 0";
const char* kGrey = "110 110 110";
const char* kEntry5 = "125 125 255";
const char* kGreen = "30 150 30";
const char* kBrown = "128 64 0";

class Primitives : public DrawingTest {};

// u = 0.1·s = 1 with s = 10; direction 0 from (0, 0): knee (1, -1).
TEST_F(Primitives, WeldSymbolsAndDegenerateShapes) {
  struct Case {
    const char* what;
    bool double_kind;
    double a;
    int weight, fill;
    double reference;  // length of the reference line, 0: none
    const char* label;
    int lines, fills;
  };
  const Case cases[] = {
      // Leader, reference line, three triangle edges.
      {"9.4: 5u and a9", false, 9.4, 2, 3, 5.0, "a9", 5, 1},
      {"9.5: 6u and a10", false, 9.5, 2, 3, 6.0, "a10", 5, 1},
      {"weight -1: the solid type and the label", false, 6.0, -1, 3, 0.0, "a6", 0, 0},
      {"double, no fill: two outlines", true, 6.0, 1, -1, 5.0, "a6", 2 + 6, 0},
      {"double, filled twice", true, 6.0, 1, 3, 5.0, "a6", 2 + 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.double_kind)
      Partdraw_Double_Fillet_Weld_Symbol(0, 0, c.a, 0, 10, c.fill, c.weight, 0);
    else
      Partdraw_Fillet_Weld_Symbol(0, 0, c.a, 0, 10, c.fill, c.weight, 0);
    const std::string r = Take();
    drawtest::Expect_Sound(r, c.what);
    EXPECT_EQ(Texts(r), std::vector<std::string>{c.label});
    EXPECT_EQ(Count(r, " 38 0   0\n"), 1);
    const auto lines = Segments(r);
    EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
    EXPECT_EQ(static_cast<int>(Fills(r).size()), c.fills);
    double reference = 0;
    const double knee_y = c.double_kind ? -2.0 : -1.0;
    for (const auto& l : lines)
      if (l.y1 == knee_y && l.y2 == knee_y && l.x1 == 1.0) reference = l.Length();
    EXPECT_NEAR(reference, c.reference, 1e-9);
    if (c.weight < 0) {
      EXPECT_EQ(Count(r, "\n 4 "), 0) << r;
    }
  }
  // A circle or hexagon of radius 0.05 writes nothing at all, not even a group.
  Partdraw_Circle(3, 34, 1, 0, 0, 0.05, 0);
  Partdraw_Hexagon(3, 34, 1, 0, 0, 0.05, 0);
  Partdraw_Circle_Min_Radius(3, 34, 1, 0, 0, 0.1, 0);
  EXPECT_EQ(Take(), "");
  Partdraw_Circle(3, 34, 1, 0, 0, 0.1, 0);
  EXPECT_EQ(Fills(Take()).size(), 1u);
}

TEST_F(Primitives, CircleAndHexagonStartAboveAndRunClockwise) {
  Partdraw_Hexagon(3, 34, 2, 10, 20, 4, 0);
  const std::string r = Take();
  const auto f = Fills(r);
  ASSERT_EQ(f.size(), 1u);
  ASSERT_EQ(f[0].points.size(), 6u);
  EXPECT_NEAR(f[0].points[0].x, 10, 1e-6);
  EXPECT_NEAR(f[0].points[0].y, 24, 1e-6);
  // Clockwise with y up: the second corner lies to the right.
  EXPECT_GT(f[0].points[1].x, 10.0);
  EXPECT_LT(drawtest::Area(f[0].points), 0.0);
  // The fill, weight 1, then the outline's weight and pen.
  EXPECT_NE(r.find(" 4 1\n 4 2\n50 0 0 0\n"), std::string::npos) << r;
  EXPECT_EQ(Segments(r).size(), 6u);
}

TEST_F(Primitives, QuarterTurnsAreExact) {
  struct Case {
    double angle, x, y;
  };
  // (10, 0) about the origin: clockwise when y points up.
  const Case cases[] = {{0.0005, 10, 0},          {NUM_PI / 2 - 0.0009, 0, -10}, {NUM_PI + 0.0005, -10, 0},
                        {1.5 * NUM_PI - 0.0005, 0, 10}};
  for (const Case& c : cases) {
    double x = 10, y = 0;
    Partdraw_Rotate_Point(&x, &y, 0, 0, c.angle);
    EXPECT_EQ(x, c.x) << c.angle;
    EXPECT_EQ(y, c.y) << c.angle;
  }
  // Elsewhere the library cosine; near a full turn the array rotation and
  // the exact point rotation leave the points where they are.
  double x = 10, y = 0;
  Partdraw_Rotate_Point(&x, &y, 0, 0, 0.5);
  EXPECT_DOUBLE_EQ(x, 10 * std::cos(0.5));
  EXPECT_DOUBLE_EQ(y, -10 * std::sin(0.5));
  double xs[2] = {10, 3}, ys[2] = {0, 4};
  Partdraw_Rotate_Points(xs, ys, 2, 1, 1, NUM_TWO_PI - 0.0005);
  EXPECT_EQ(xs[0], 10);
  EXPECT_EQ(ys[1], 4);
  x = 10, y = 0;
  Partdraw_Rotate_Point_Exact(&x, &y, 0, 0, NUM_TWO_PI + 0.0005);
  EXPECT_EQ(x, 10);
  // A fillet weld section turned by a quarter turn has no corner off by a
  // rounding error (it would print as -0.000000).
  for (int orientation = 0; orientation < 4; ++orientation) Partdraw_Fillet_Weld_Section(0, 0, 5, orientation, 2, 1, 0);
  const std::string r = Take();
  EXPECT_EQ(r.find("-0.000000"), std::string::npos) << r;
  const auto f = Fills(r);
  ASSERT_EQ(f.size(), 4u);
  // Orientation 1: the legs along -y and -x.
  EXPECT_EQ(f[1].points[1].x, 0.0);
  EXPECT_EQ(f[1].points[1].y, -5.0);
  EXPECT_EQ(f[1].points[2].x, -5.0);
  EXPECT_EQ(f[1].points[2].y, 0.0);
}

TEST_F(Primitives, BoltViews) {
  // Side view, direction 0: washers are drawn only above 0.1 mm.
  for (const double t : {0.1, 0.11}) {
    Partdraw_Bolt_Side_View(40, 0, 0, 0, 6, 15, 10, 12, t, t, 15, 0, 10, 34, 0);
    const std::string r = Take();
    drawtest::Expect_Sound(r, "washers");
    int brown = 0;
    for (const auto& f : Fills(r)) brown += f.colour == kBrown;
    EXPECT_EQ(brown, t > 0.1 ? 2 : 0) << t;
  }
  // Direction 2 (head on -x beyond x2, nut on +x beyond x1): the shank area
  // spans the outer faces of both washers, 3 and 5 mm.
  Partdraw_Bolt_Side_View(40, 0, 0, 0, 6, 15, 10, 12, 3, 5, 15, 2, 10, 34, 0);
  std::string r = Take();
  const size_t at = r.find(" 24  ");
  ASSERT_NE(at, std::string::npos) << r;
  const std::vector<double> shank = Record_Numbers(r.substr(at, r.find('\n', at) - at));
  EXPECT_DOUBLE_EQ(std::min(shank[0], shank[2]), -3.0);
  EXPECT_DOUBLE_EQ(std::max(shank[0], shank[2]), 45.0);
  // A direction outside 0..3 leaves an empty group.
  Partdraw_Bolt_Side_View(40, 0, 0, 0, 6, 15, 10, 12, 3, 5, 15, 7, 10, 34, 0);
  EXPECT_EQ(Count_Lines_Starting(Take(), " 1 "), 0);

  // Plan view without a hole and line pen 5: washer and hexagon outlined in
  // entry 5. With a hole of 4 the hexagon and the dashed hole take the fill
  // pen, then the solid type.
  struct Case {
    double r_h;
    const char* hexagon;
    int circles;
  };
  for (const Case c : {Case{0.0, kEntry5, 2}, Case{4.0, kGreen, 3}}) {
    Partdraw_Bolt_Plan_View(0, 0, c.r_h, 15, 18, 10, 34, 5, 1);
    r = Take();
    drawtest::Expect_Sound(r, "plan view");
    EXPECT_EQ(Count_Lines_Starting(r, " 30"), c.circles) << "no group of its own";
    const auto lines = Segments(r);
    ASSERT_EQ(lines.size(), 16u + 6u + (c.r_h > 0 ? 16u : 0u));
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(lines[i].colour, kEntry5) << "washer " << i;
    for (size_t i = 16; i < 22; ++i) EXPECT_EQ(lines[i].colour, c.hexagon) << "hexagon " << i;
    for (size_t i = 22; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].colour, kGreen) << "hole " << i;
      EXPECT_EQ(lines[i].type, " 38 2 0.03 0.05 0");
    }
    if (c.r_h > 0) {
      EXPECT_NE(r.rfind(" 38 0   0\n"), std::string::npos);
    }
    if (c.r_h > 0) {
      EXPECT_GT(r.rfind(" 38 0   0\n"), r.rfind(" 1  "));
    }
  }
  // Without a line pen the outlines are grey.
  Partdraw_Bolt_Plan_View(0, 0, 0, 15, 0, 10, 34, -1, 1);
  for (const auto& l : Segments(Take())) EXPECT_EQ(l.colour, kGrey);
}

TEST_F(Primitives, RoleFlagChoosesTheWasherAndOutlinePens) {
  // Role below 0: washers and outlines in the fill pen.
  Partdraw_Bolt_Side_View(40, 0, 0, 0, 6, 15, 10, 12, 3, 3, 15, 1, 10, 34, -1);
  const std::string r = Take();
  for (const auto& f : Fills(r)) EXPECT_EQ(f.colour, kGreen);
  // Only the shank's two long edges are black.
  int black = 0;
  for (const auto& l : Segments(r)) {
    black += l.colour == kBlack;
    if (l.colour != kBlack) {
      EXPECT_EQ(l.colour, kGreen);
    }
  }
  EXPECT_EQ(black, 2);
  // The turned bolt: every point turned about its head side end.
  Partdraw_Bolt_Side_View_Rotated(0, 0, 40, 6, 15, 10, 12, 3, 3, 15, NUM_PI / 2, 10, 34, 0);
  const std::string t = Take();
  drawtest::Expect_Sound(t, "turned");
  drawtest::Box b;
  for (const auto& f : Fills(t))
    for (const auto& p : f.points) b.Add(p.x, p.y);
  // A quarter turn clockwise puts the clamp (along -x) along +y.
  EXPECT_NEAR(b.x0, -15.0, 1e-9);
  EXPECT_NEAR(b.x1, 15.0, 1e-9);
  EXPECT_GT(b.y1, 40.0);
  EXPECT_LT(b.y0, 0.0);
}

TEST_F(Primitives, OperationsTheJointDoesNotCall) {
  // A regular pentagon from straight above, edges in the line pen.
  Partdraw_Regular_Polygon(0, 0, 10, 5, 3, 34, 1, 0);
  std::string r = Take();
  auto f = Fills(r);
  ASSERT_EQ(f.size(), 1u);
  ASSERT_EQ(f[0].points.size(), 5u);
  EXPECT_NEAR(f[0].points[0].y, 10, 1e-9);
  EXPECT_EQ(Segments(r).size(), 5u);
  Partdraw_Regular_Polygon(0, 0, 0.05, 5, 3, 34, 1, 0);
  EXPECT_EQ(Take(), "");

  // A slot 2r by l + 2r along x, turned exactly by 90 degrees.
  Partdraw_Slotted_Hole(100, 50, 5, 20, 0, 3, 34, 1, 0);
  f = Fills(Take());
  ASSERT_EQ(f.size(), 1u);
  drawtest::Box b = drawtest::Extent(f[0].points);
  EXPECT_NEAR(b.Width(), 30, 1e-9);
  EXPECT_NEAR(b.Height(), 10, 1e-9);
  EXPECT_NEAR(b.x0, 85, 1e-9);
  Partdraw_Slotted_Hole(0, 0, 5, 20, 90, 3, 34, 1, 0);
  b = drawtest::Extent(Fills(Take())[0].points);
  EXPECT_NEAR(b.Width(), 10, 1e-9);
  EXPECT_NEAR(b.Height(), 30, 1e-9);
  Partdraw_Slotted_Hole(0, 0, 5, 4.98, 0, 3, 34, 1, 0);
  EXPECT_EQ(Take(), "");

  // The plan view outline: the washer alone, else hexagon and hole; no fill.
  Partdraw_Bolt_Plan_View_Outline(0, 0, 4, 15, 18, 3, 34, 1, 0);
  r = Take();
  EXPECT_TRUE(Fills(r).empty());
  EXPECT_EQ(Segments(r).size(), 16u);
  Partdraw_Bolt_Plan_View_Outline(0, 0, 4, 15, 0, 3, 34, 1, 0);
  EXPECT_EQ(Segments(Take()).size(), 6u + 16u);

  // The box height is truncated; what a whole number cannot hold keeps it.
  Partdraw_Set_Section_Box_Height(7.9);
  EXPECT_EQ(g_section_box_height, 7);
  Partdraw_Set_Section_Box_Height(std::nan(""));
  Partdraw_Set_Section_Box_Height(1e300);
  EXPECT_EQ(g_section_box_height, 7);

  // Arc points: the inner points of a quarter ellipse, reversed for order < 0.
  double xs[3], ys[3], rx[3], ry[3];
  Partdraw_Fillet_Arc_Points(xs, ys, 0, 0, 0, 10, 10, 1);
  Partdraw_Arc_Points(rx, ry, 0, 3, -1, 0, 0, 10, 10);
  EXPECT_NEAR(xs[0], 10 * std::sin(NUM_PI / 8), 1e-12);
  EXPECT_NEAR(ys[0], -10 * std::cos(NUM_PI / 8), 1e-12);
  EXPECT_EQ(rx[0], xs[2]);
  EXPECT_EQ(ry[2], ys[0]);

  // Bands and turned rectangles.
  Partdraw_Band(0, 0, 100, 0, 0, 10, 3, 34, 1, 0);
  b = drawtest::Extent(Fills(Take())[0].points);
  EXPECT_NEAR(b.Height(), 10, 1e-9);
  Partdraw_Rotated_Rectangle(0, 0, 40, 10, NUM_PI / 2, 3, 34, -1, 0);
  r = Take();
  b = drawtest::Extent(Fills(r)[0].points);
  EXPECT_NEAR(b.Width(), 10, 1e-9);
  EXPECT_NEAR(b.Height(), 40, 1e-9);
  EXPECT_TRUE(Segments(r).empty()) << "no outline without a weight";
  // A radius label writes its text, no line.
  Partdraw_Radius_Label(0, 0, 12.4, 1, 10, 3, 2, 0);
  r = Take();
  EXPECT_EQ(Texts(r), std::vector<std::string>{"r12"});
  EXPECT_TRUE(Segments(r).empty());
}

}  // namespace
