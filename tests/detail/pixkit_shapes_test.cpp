// The drawing kit's shapes read back from the record of drawing calls:
// turning, polygons, circles, wedges and weld triangles, and the routines kept
// with the kit; hand-placed points throughout.

#include <cmath>
#include <functional>
#include <vector>

#include "pixkit_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each row turns one point about (100, 100), first alone and then inside an array. Positive angles
// run counter-clockwise on a screen whose y grows downwards: offset (dx, dy) becomes (dx cos + dy
// sin, -dx sin + dy cos), so (110, 100) at pi/2 lands on (100, 90).
TEST(PixRotate, OnlyAnglesNearTheFourAxesTakeExactValues) {
  struct Case {
    const char* what;
    double angle;
    int x, y, ex, ey;  // about (100, 100)
  };
  // The rows 1000 px from the centre make tiny angles visible after rounding. At pi/2 + 0.0011 the
  // cosine is about -0.0011, which shifts x by -1.1 px to 99; a snapped angle would leave x at
  // 100.
  const Case cases[] = {
      {"1.5705 is a quarter turn", 1.5705, 110, 100, 100, 90},
      {"pi/2", kPi / 2, 110, 100, 100, 90},
      {"-pi/2 is computed and rounds onto the axis", -kPi / 2, 110, 100, 100, 110},
      {"pi", kPi, 110, 95, 90, 105},
      {"3pi/2", 3 * kPi / 2, 110, 100, 100, 110},
      {"0.0009 is no turn", 0.0009, 1100, 100, 1100, 100},
      {"-0.0009 is no turn", -0.0009, 1100, 100, 1100, 100},
      // 1000 px out, a turn of 0.0009 moves the point 0.9 px.
      {"2pi + 0.0009 is not snapped", 2 * kPi + 0.0009, 1100, 100, 1100, 99},
      {"pi/2 + 0.0011 is not snapped", kPi / 2 + 0.0011, 1100, 100, 99, -900},
      {"pi/4", kPi / 4, 110, 100, 107, 93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The routine turns the point in place, so the row's coordinates are copied first and stay
    // available for the array below.
    int x = c.x, y = c.y;
    Pix_Rotate_Point(100, 100, &x, &y, c.angle);
    EXPECT_EQ(x, c.ex);
    EXPECT_EQ(y, c.ey);
    // The centre stays; every point of an array turns alike.
    int xs[4] = {c.x, 100, c.x, c.x}, ys[4] = {c.y, 100, c.y, c.y};
    // Index 1 holds the centre itself and index 3 the last point, so the checks cover both a zero
    // offset and the end of the array.
    Pix_Rotate_Quad(100, 100, xs, ys, c.angle);
    EXPECT_EQ(xs[1], 100);
    EXPECT_EQ(ys[1], 100);
    EXPECT_EQ(xs[3], c.ex);
    EXPECT_EQ(ys[3], c.ey);
  }
}

// The refused calls all work on the same two points, so one comparison after the last of them
// shows that none wrote anything. The call with two null pointers has only to return.
TEST(PixRotate, WithoutAFiniteAngleOrPointsNothingMoves) {
  int xs[2] = {110, 120}, ys[2] = {100, 130};
  for (double a : {std::nan(""), double(INFINITY), -double(INFINITY)}) Pix_Rotate_Points(100, 100, xs, ys, 2, a);
  Pix_Rotate_Points(100, 100, xs, ys, 0, 1.0);
  Pix_Rotate_Points(100, 100, xs, ys, -2, 1.0);
  Pix_Rotate_Points(100, 100, nullptr, ys, 2, 1.0);
  Pix_Rotate_Points(100, 100, xs, nullptr, 2, 1.0);
  Pix_Rotate_Point(100, 100, nullptr, nullptr, 1.0);
  Pix_Rotate_Points(2000000000, 100, xs, ys, 2, 1.0);
  // One point too far out stops the whole array: the first point could be turned by itself, yet it
  // must stay at (110, 100). Points must therefore not be written back one by one before the rest
  // are known to be usable.
  int far_x[2] = {110, -2000000000}, far_y[2] = {100, 100};
  Pix_Rotate_Points(100, 100, far_x, far_y, 2, kPi / 4);
  EXPECT_EQ(far_x[0], 110);
  EXPECT_EQ(far_y[0], 100);
  EXPECT_EQ(xs[0], 110);
  EXPECT_EQ(xs[1], 120);
  EXPECT_EQ(ys[0], 100);
  EXPECT_EQ(ys[1], 130);
  // Only the n points given are touched.
  Pix_Rotate_Points(100, 100, xs, ys, 1, kPi);
  EXPECT_EQ(xs[0], 90);
  EXPECT_EQ(xs[1], 120);
}

TEST_F(KitTest, WeldTrianglesFillOneRightTriangleInTheirQuadrant) {
  // Indexed by quadrant: right above, left above, left below, right below. P0 is the right-angled
  // corner, and P1 to P2 is a quarter turn counter-clockwise, so P2 of one quadrant is P1 of the
  // next. The order matters because fill and edges are compared point by point.
  const Points corners[4] = {{{100, 100}, {110, 100}, {100, 90}},
                             {{100, 100}, {100, 90}, {90, 100}},
                             {{100, 100}, {90, 100}, {100, 110}},
                             {{100, 100}, {100, 110}, {110, 100}}};
  for (int q = 0; q < 4; ++q) {
    for (bool lower : {false, true}) {
      SCOPED_TRACE(testing::Message() << "quadrant " << q << (lower ? " lower" : ""));
      Restart();
      if (lower) {
        Pix_Draw_Lower_Weld_Triangle(100, 100, 10, q, fill, 1, line);
      } else {
        Pix_Draw_Weld_Triangle(100, 100, 10, q, fill, 1, line);
      }
      // The lower routine serves only quadrants 2 and 3; for the two upper ones it must leave the
      // record empty.
      if (lower && q < 2) {
        EXPECT_TRUE(Calls().empty());
        continue;
      }
      auto fills = Named("pxFill");
      ASSERT_EQ(fills.size(), 1u);
      // The first argument of a pxFill is its number of points; the coordinates follow it.
      EXPECT_EQ(fills[0].args[0], 3);
      EXPECT_EQ(Pts(fills[0]), corners[q]);
      EXPECT_EQ(fills[0].colour, fill);
      // The edges P0-P1, P0-P2, P1-P2.
      const Points& p = corners[q];
      auto edges = Named("pxTkLn");
      ASSERT_EQ(edges.size(), 3u);
      EXPECT_EQ(Pts(edges[0]), (Points{p[0], p[1]}));
      EXPECT_EQ(Pts(edges[1]), (Points{p[0], p[2]}));
      EXPECT_EQ(Pts(edges[2]), (Points{p[1], p[2]}));
      for (const auto& e : edges) EXPECT_EQ(e.colour, line);
    }
  }
  // Quadrants outside 0 to 3 are not wrapped: 7 modulo 4 would be 3 and would draw in both
  // routines. The single check after the two calls covers both.
  for (int q : {4, -1, 7}) {
    Restart();
    Pix_Draw_Weld_Triangle(100, 100, 10, q, fill, 1, line);
    Pix_Draw_Lower_Weld_Triangle(100, 100, 10, q, fill, 1, line);
    EXPECT_TRUE(Calls().empty()) << q;
  }
}

// The second direction is the start angle plus the opening, pi/6 + pi/3 = pi/2. The sine is
// subtracted from y, so with a length of 20 the first corner is 10 px above the apex and the
// second 20 px.
TEST_F(KitTest, WedgesSnapTheirDirectionsAndDrawTheApexEdgesFirst) {
  Pix_Draw_Wedge(100, 100, 20, kPi / 6, kPi / 3, fill, 2, line);
  auto fills = Named("pxFill");
  ASSERT_EQ(fills.size(), 1u);
  // 30 degrees: (17.32, 10); 90 degrees: cos snapped to 0.
  const Points p = {{100, 100}, {117, 90}, {100, 80}};
  EXPECT_EQ(Pts(fills[0]), p);
  auto edges = Named("pxTkLn");
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(Pts(edges[0]), (Points{p[0], p[1]}));
  EXPECT_EQ(Pts(edges[1]), (Points{p[0], p[2]}));
  EXPECT_EQ(Pts(edges[2]), (Points{p[1], p[2]}));
  EXPECT_EQ(edges[0].args[4], 2);
}

TEST_F(KitTest, CirclesAndHexagonsArePolygonsStartingStraightBelowTheCentre) {
  Pix_Draw_Circle16(200, 150, 0, fill, 1, line);
  Pix_Draw_Hexagon(200, 150, 0, fill, 1, line);
  Pix_Draw_Circle16(200, 150, -4, fill, 1, line);
  EXPECT_TRUE(Calls().empty());

  // At a radius of 1 px several of the 16 points round to the same pixel. They are neither merged
  // nor dropped, so the fill keeps 16 points and the outline 16 edges.
  Pix_Draw_Circle16(200, 150, 1, fill, 1, line);
  ASSERT_EQ(Named("pxFill").size(), 1u);
  Points tiny = Pts(Named("pxFill")[0]);
  ASSERT_EQ(tiny.size(), 16u);
  for (auto [x, y] : tiny) EXPECT_LE(std::abs(x - 200) + std::abs(y - 150), 2);
  EXPECT_EQ(Named("pxTkLn").size(), 16u);

  Restart();
  Pix_Draw_Circle16(200, 150, 5, fill, 1, line);
  Points five = Pts(Named("pxFill")[0]);
  // The points are 22.5 degrees apart and run counter-clockwise on the screen: 0 below, 4 right, 8
  // above. Points 0 and 8 lie on the vertical axis, so the mirror check runs only from 1 to 7.
  EXPECT_EQ(five[0], std::make_pair(200, 155));
  EXPECT_EQ(five[4], std::make_pair(205, 150));
  EXPECT_EQ(five[8], std::make_pair(200, 145));
  // Point i and point 16 - i lie mirrored about the vertical axis.
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(five[i].first - 200, 200 - five[16 - i].first) << i;
    EXPECT_EQ(five[i].second, five[16 - i].second) << i;
  }

  Restart();
  // Corners are 60 degrees apart: 66 * sin 60 = 57.16 gives 57 px sideways and 66 * cos 60 = 33 px
  // down, hence (257, 183) after (200, 216).
  Pix_Draw_Hexagon(200, 150, 66, fill, 1, line);
  EXPECT_EQ(Pts(Named("pxFill")[0]),
            (Points{{200, 216}, {257, 183}, {257, 117}, {200, 84}, {143, 117}, {143, 183}}));
}

TEST_F(KitTest, PolygonsFillFirstThenDrawEveryEdgeWithTheClosingEdgeLast) {
  const int xs[5] = {10, 60, 70, 40, 5}, ys[5] = {10, 12, 50, 70, 40};
  Pix_Draw_Polygon(5, xs, ys, fill, 2, line);
  // Five points make one fill and five edges. The edges must come after the fill, which would
  // otherwise paint over the inner part of their width.
  ASSERT_EQ(Calls().size(), 6u);
  EXPECT_EQ(Calls()[0].name, "pxFill");
  EXPECT_EQ(Calls()[0].colour, fill);
  for (int i = 0; i < 5; ++i) {
    const PlatformDrawCall& e = Calls()[size_t(i) + 1];
    // The index wraps, so the last edge runs from point 4 back to point 0.
    int j = (i + 1) % 5;
    EXPECT_EQ(e.name, "pxTkLn");
    EXPECT_EQ(e.args, (std::vector<int>{xs[i], ys[i], xs[j], ys[j], 2})) << i;
    EXPECT_EQ(e.colour, line);
  }

  struct Case {
    const char* what;
    std::function<void()> draw;
    Points fill, first_edge;
    size_t edges;
  };
  // Local copies let [=] store the colours by value; naming the fixture's members inside the
  // lambdas would capture this instead.
  const int f = fill, l = line;
  // Fill and outline may run in different directions: the plain rectangle is filled down its left
  // side first but outlined along its top first. Halving differs too: a turned rectangle of 21 by
  // 11 uses 10 and 5, while a band offset of 5 gives 2.5 and rounds to 3, hence 97 and 103.
  const Case cases[] = {
      {"rectangle", [=] { Pix_Draw_Rect(10, 20, 50, 40, f, 1, l); },
       {{10, 20}, {10, 40}, {50, 40}, {50, 20}}, {{10, 20}, {50, 20}}, 4},
      {"rectangle turned by 0", [=] { Pix_Draw_Rotated_Rect(100, 100, 20, 10, 0.0, f, 1, l); },
       {{110, 105}, {110, 95}, {90, 95}, {90, 105}}, {{110, 105}, {110, 95}}, 4},
      {"odd sizes halve by integer division", [=] { Pix_Draw_Rotated_Rect(100, 100, 21, 11, 0.0, f, 1, l); },
       {{110, 105}, {110, 95}, {90, 95}, {90, 105}}, {{110, 105}, {110, 95}}, 4},
      {"rectangle turned upright", [=] { Pix_Draw_Rotated_Rect(100, 100, 20, 10, kPi / 2, f, 1, l); },
       {{105, 90}, {95, 90}, {95, 110}, {105, 110}}, {{105, 90}, {95, 90}}, 4},
      {"octagon: 1 px edges", [=] {
         // These points all lie on the line x + y = 9 and enclose no area. The test compares
         // recorded points, not pixels, so only their number and order count.
         const int ox[8] = {0, 1, 2, 3, 4, 5, 6, 7}, oy[8] = {9, 8, 7, 6, 5, 4, 3, 2};
         Pix_Draw_Octagon_Points(ox, oy, f, l);
       },
       {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}}, {{0, 9}, {1, 8}}, 8},
      {"band", [=] { Pix_Draw_Band(100, 100, 200, 150, 10, 20, f, 1, l); },
       {{95, 90}, {195, 140}, {205, 160}, {105, 110}}, {{95, 90}, {195, 140}}, 4},
      {"band of odd width rounds its half", [=] { Pix_Draw_Band(100, 100, 200, 100, 5, 0, f, 1, l); },
       {{97, 100}, {197, 100}, {203, 100}, {103, 100}}, {{97, 100}, {197, 100}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    c.draw();
    ASSERT_EQ(Fills().size(), 1u);
    EXPECT_EQ(Fills()[0], c.fill);
    auto edges = Named("pxTkLn");
    ASSERT_EQ(edges.size(), c.edges);
    EXPECT_EQ(Pts(edges[0]), c.first_edge);
    EXPECT_EQ(edges[0].args[4], 1);
  }
}

TEST_F(KitTest, TheRightTriangleTurnsAboutItsFirstCornerAndLeavesNegativeColoursToThePlatform) {
  struct Case {
    double angle;
    int corner;
    Points p;
  };
  // The last argument but two picks the right-angled corner: 1 puts it beside the first point at
  // (90, 100), 0 puts it below at (100, 120). Turned by pi/2, the offset (-10, 20) becomes (20,
  // 10), which gives (120, 110).
  const Case cases[] = {
      {0.0, 1, {{100, 100}, {90, 120}, {90, 100}}},
      {0.0, 0, {{100, 100}, {90, 120}, {100, 120}}},
      {kPi / 2, 1, {{100, 100}, {120, 110}, {100, 110}}},
  };
  for (const Case& c : cases) {
    Restart();
    Pix_Draw_Rotated_Right_Triangle(100, 100, 10, 20, c.angle, c.corner, fill, line);
    ASSERT_EQ(Fills().size(), 1u);
    EXPECT_EQ(Fills()[0], c.p);
    auto edges = Named("pxTkLn");
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(Pts(edges[1]), (Points{c.p[0], c.p[2]}));
    EXPECT_EQ(edges[2].args[4], 1);
  }
  // The colours go to the platform untested: a negative fill is a fill that
  // paints nothing, and the caller's colour comes back.
  Restart();
  // Set before drawing so that the query at the end can show the routine restored it.
  pxFgc(caller);
  Pix_Draw_Rotated_Right_Triangle(100, 100, 10, 20, 0.0, 1, -1, line);
  ASSERT_EQ(Named("pxFill").size(), 1u);
  EXPECT_LT(Named("pxFill")[0].colour, 0);
  EXPECT_EQ(Ink(Rgb(219, 232, 219)).count, 0);
  EXPECT_GT(Ink(black).count, 0);
  EXPECT_EQ(pxQFgc(), caller);
}

TEST_F(KitTest, TheRoutinesNoSketchCallsDrawWhatTheySay) {
  // Holes: nothing for r = 0, else the 16-point circle.
  Pix_Draw_Hole(100, 100, 0, fill, 1, line);
  EXPECT_TRUE(Calls().empty());
  Pix_Draw_Hole(100, 100, 5, fill, 1, line);
  // A copy is needed because Calls() returns a reference to the live record, which Restart()
  // clears before the comparison drawing.
  std::vector<PlatformDrawCall> hole = Calls();
  Restart();
  Pix_Draw_Circle16(100, 100, 5, fill, 1, line);
  ASSERT_EQ(hole.size(), Calls().size());
  for (size_t i = 0; i < hole.size(); ++i) EXPECT_EQ(hole[i].args, Calls()[i].args);

  // The end-view outline: circle, hexagon, solid circle, outlines only.
  Restart();
  pxSLn(PX_LINE_SOLID);
  Pix_Draw_Bolt_End_View_Outline(200, 150, 40, 66, 74, 2, line);
  EXPECT_TRUE(Named("pxFill").empty());
  auto edges = Named("pxTkLn");
  // The outline goes from outside to inside: edges 0 to 15 are the circle of 74, 16 to 21 the
  // hexagon of 66, and from 22 the circle of 40. Each figure starts straight below the centre, so
  // its first y is 150 plus its radius.
  ASSERT_EQ(edges.size(), 16u + 6u + 16u);
  EXPECT_EQ(Pts(edges[0])[0], std::make_pair(200, 224));
  EXPECT_EQ(Pts(edges[16])[0], std::make_pair(200, 216));
  EXPECT_EQ(Pts(edges[22])[0], std::make_pair(200, 190));
  for (const auto& e : edges) {
    EXPECT_EQ(e.args[4], 2);
    EXPECT_EQ(e.line_style, PX_LINE_SOLID);
    EXPECT_EQ(e.colour, line);
  }
  Restart();
  // Zero radii drop the inner circle and the hexagon, leaving the 16 edges of the outer circle.
  Pix_Draw_Bolt_End_View_Outline(200, 150, 0, 0, 74, 1, line);
  EXPECT_EQ(Named("pxTkLn").size(), 16u);
}

TEST_F(KitTest, SlotsAreTwoHalfCirclesTurnedOnlyBeyondAHundredthOfADegree) {
  struct Empty {
    int radius, length;
  };
  // Nothing is drawn for a radius of zero or less, or for a length below the radius. A length
  // equal to the radius still draws, as the 10 by 10 slot further down shows.
  for (Empty e : {Empty{0, 10}, Empty{-3, 10}, Empty{10, 9}, Empty{10, -20}}) {
    Pix_Draw_Slot(100, 100, e.radius, e.length, 0.0, fill, 1, line);
    EXPECT_TRUE(Calls().empty()) << e.radius << " " << e.length;
  }
  // Returns the filled points of one slot on a fresh record. If nothing was filled it returns an
  // empty list, so the size checks on the result end the test before any point is indexed.
  auto slot = [&](double degrees) {
    Restart();
    Pix_Draw_Slot(100, 100, 10, 40, degrees, fill, 1, line);
    EXPECT_EQ(Fills().size(), 1u);
    return Fills().empty() ? Points{} : Fills()[0];
  };
  // The length is measured between the centres of the half circles: 40 puts them at x = 80 and
  // 120, and the radius of 10 takes the ends to 70 and 130. Each half has 9 points, 0 to 8 right
  // and 9 to 17 left.
  Points flat = slot(0.0);
  ASSERT_EQ(flat.size(), 18u);
  // Clockwise on the screen from the top of the right half.
  EXPECT_EQ(flat[0], std::make_pair(120, 90));
  EXPECT_EQ(flat[4], std::make_pair(130, 100));
  EXPECT_EQ(flat[8], std::make_pair(120, 110));
  EXPECT_EQ(flat[9], std::make_pair(80, 110));
  EXPECT_EQ(flat[13], std::make_pair(70, 100));
  EXPECT_EQ(flat[17], std::make_pair(80, 90));
  EXPECT_EQ(slot(0.005), flat);
  EXPECT_EQ(slot(-0.005), flat);
  Restart();
  Pix_Draw_Slot(100, 100, 10, 10, 0.0, fill, 1, line);
  EXPECT_EQ(Fills().size(), 1u);
  // A quarter turn counter-clockwise: (u, v) becomes (v, -u) about (100, 100).
  Points upright = slot(90.0);
  ASSERT_EQ(upright.size(), 18u);
  for (size_t i = 0; i < 18; ++i) {
    // For example, the right end at offset (30, 0) becomes (0, -30), the top of the upright slot.
    EXPECT_EQ(upright[i].first - 100, flat[i].second - 100) << i;
    EXPECT_EQ(upright[i].second - 100, -(flat[i].first - 100)) << i;
  }
}

TEST(PixQuarterEllipse, WritesNPointsBetweenTheAxesInEitherOrder) {
  struct Case {
    int rx, ry, k, n, order;
    std::vector<int> xs, ys;
  };
  // The step is 90 / (n + 1) degrees, measured from the top towards the right, and k skips that
  // many steps. For n = 3 it is 22.5 degrees: k = 0 gives 22.5, 45 and 67.5 (x = 38, 71, 92), k =
  // 1 gives 45, 67.5 and 90, the last on the axis. An order of -1 writes the same points
  // backwards.
  const Case cases[] = {
      {100, 100, 0, 3, 1, {38, 71, 92}, {-92, -71, -38}},
      {100, 100, 0, 3, -1, {92, 71, 38}, {-38, -71, -92}},
      {100, 100, 1, 3, 1, {71, 92, 100}, {-71, -38, 0}},
      {50, 100, 0, 1, 0, {35}, {-71}},
  };
  for (const Case& c : cases) {
    // The marker 7777 fills five places, more than the largest n of 3, so entry n exists and shows
    // whether anything was written past the requested points.
    int xs[5] = {7777, 7777, 7777, 7777, 7777}, ys[5] = {7777, 7777, 7777, 7777, 7777};
    Pix_Quarter_Ellipse_Points(0, 0, c.rx, c.ry, xs, ys, c.k, c.n, c.order);
    EXPECT_EQ(std::vector<int>(xs, xs + c.n), c.xs);
    EXPECT_EQ(std::vector<int>(ys, ys + c.n), c.ys);
    EXPECT_EQ(xs[c.n], 7777);
    EXPECT_EQ(ys[c.n], 7777);
  }
  int xs[2] = {5, 5}, ys[2] = {5, 5};
  Pix_Quarter_Ellipse_Points(0, 0, 10, 10, xs, ys, 0, 0, 1);
  // With xs missing, ys must not be filled on its own either.
  Pix_Quarter_Ellipse_Points(0, 0, 10, 10, nullptr, ys, 0, 2, 1);
  Pix_Quarter_Ellipse_Points(0, 0, 1000000000, 10, xs, ys, 0, 2, 1);
  EXPECT_EQ(xs[0], 5);
  EXPECT_EQ(ys[1], 5);
}

}  // namespace
