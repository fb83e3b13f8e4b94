/*
 * Checks the plane geometry helpers against results worked out by hand: moving and orienting point
 * lists, angles and directions, projections, and building simple outlines. Many of the helpers
 * change their arrays in place, so the steps within a test build on one another and cannot be
 * reordered freely. Where a result is a whole outline, the area, centroid and first moment from
 * polygon_props serve as a second measure. Each group also covers input without an answer, such as
 * no points, no length or no area.
 */
#include "core/polygon2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/polygon_props.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Polygon2D, TransformThereAndBack) {
  // Origin (1, 1), a quarter turn, scale 2: (1, 2) lies one unit up from the
  // origin, which the turned frame sees on its x axis, twice as long.
  double x[] = {1, 2, -3.5};
  double y[] = {2, 1, 7.25};
  Transform_Points(x, y, 3, 1, 1, kPi / 2, 2);
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_NEAR(y[0], 0, 1e-12);
  // (2, 1) lies one unit to the right of the origin. The turned frame sees that on its negative y
  // axis, and the scale makes it -2.
  EXPECT_NEAR(x[1], 0, 1e-12);
  EXPECT_NEAR(y[1], -2, 1e-12);
  // The inverse takes the same arguments as the forward call and works on the same arrays, so the
  // starting values must return.
  Untransform_Points(x, y, 3, 1, 1, kPi / 2, 2);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(y[0], 2, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_NEAR(y[1], 1, 1e-12);
  EXPECT_NEAR(x[2], -3.5, 1e-12);
  EXPECT_NEAR(y[2], 7.25, 1e-12);
}

TEST(Polygon2D, TransformLeavesPointsAloneWithoutCountOrInverse) {
  double x[] = {3}, y[] = {4};
  Transform_Points(x, y, 0, 1, 1, 1, 2);
  Untransform_Points(x, y, 1, 1, 1, 1, 0);  // scale 0 has no inverse
  EXPECT_EQ(x[0], 3);
  EXPECT_EQ(y[0], 4);
}

TEST(Polygon2D, TransformToIntRoundsHalfAwayFromZero) {
  // Halves move away from zero on both sides, so -2.5 gives -3. The 0.49 stays 0 here, whereas
  // Px_Round in the pixel shapes already rounds up from 0.45.
  double x[] = {2.5, -2.5, 0.49}, y[] = {-1.5, 1.5, -0.49};
  int ix[3], iy[3];
  Transform_Points_To_Int(x, y, 3, 0, 0, 0, 1, ix, iy);
  EXPECT_EQ(ix[0], 3);
  EXPECT_EQ(ix[1], -3);
  EXPECT_EQ(ix[2], 0);
  EXPECT_EQ(iy[0], -2);
  EXPECT_EQ(iy[1], 2);
  EXPECT_EQ(iy[2], 0);
}

TEST(Polygon2D, OrientationReversesOnlyTheWrongSense) {
  double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0};  // clockwise
  // x and y are reversed together, so the outline keeps its shape but starts at another vertex.
  Make_Counter_Clockwise(4, x, y);
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1, 1, 0, 0}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{0, 1, 1, 0}));
  Make_Counter_Clockwise(4, x, y);  // already counter-clockwise
  EXPECT_EQ(x[0], 1);
  Make_Clockwise(4, x, y);
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{0, 0, 1, 1}));

  // With no area there is no sense of rotation to correct, so the order stays.
  double cx[] = {0, 1, 2}, cy[] = {0, 1, 2};  // collinear: area 0
  Make_Clockwise(3, cx, cy);
  EXPECT_EQ(cx[0], 0);
  EXPECT_EQ(cx[2], 2);
}

TEST(Polygon2D, FlipYMakesCounterClockwiseCopy) {
  double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};  // counter-clockwise, writable
  double ox[4], oy[4];
  // Each y becomes 10 - y, so 0..1 turns into 9..10. Mirroring alone would make the outline
  // clockwise, so the order has to be reversed as well.
  Flip_Y_And_Orient(4, x, y, 10, ox, oy);
  // The input is unchanged: neither flipped nor reordered.
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{0, 1, 1, 0}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{0, 0, 1, 1}));
  // The flipped square has no negative coordinates, so the sign of its moment depends on the
  // orientation alone.
  EXPECT_GT(Polygon_First_Moment_X(4, ox, oy), 0);  // positive orientation
  EXPECT_NEAR(Polygon_Area(4, ox, oy), 1, 1e-12);
  double min_x, min_y, max_x, max_y;
  Bounding_Box(4, ox, oy, &min_x, &min_y, &max_x, &max_y);
  EXPECT_EQ(min_y, 9);
  EXPECT_EQ(max_y, 10);
}

// The line runs from (0, 0) to (x2, y2); angle belongs to Line_Angle and full to Line_Angle_Full.
// In the table they differ just in the fourth quadrant, by one full turn.
struct AngleCase {
  double x2, y2, angle, full;
};

TEST(Polygon2D, LineAnglePerQuadrant) {
  const AngleCase cases[] = {
      {1, 1, kPi / 4, kPi / 4},            // first quadrant
      {-1, 1, 3 * kPi / 4, 3 * kPi / 4},   // second
      {-1, -1, 5 * kPi / 4, 5 * kPi / 4},  // third
      {1, -1, -kPi / 4, 7 * kPi / 4},      // fourth: negative, full turn form
      {0.000001, 5, kPi / 2, kPi / 2},     // within the vertical tolerance
      {0, -3, 3 * kPi / 2, 3 * kPi / 2},   // straight down
      {-2, 0, kPi, kPi},
      {2, 0, 0, 0},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(Line_Angle(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
    EXPECT_NEAR(Line_Angle_Full(0, 0, c.x2, c.y2), c.full, 1e-12) << c.x2 << "," << c.y2;
  }
  // A line without length gets the same angle as one straight down, so the result alone cannot
  // tell them apart.
  EXPECT_NEAR(Line_Angle(1, 1, 1, 1), 3 * kPi / 2, 1e-12);  // zero length
}

TEST(Polygon2D, AngleBetweenLines) {
  EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 1), kPi / 2, 1e-12);
  // The second line runs to the left, so the answer is pi and not 0: the order of its points
  // counts, its position does not.
  EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 5, 5, 4, 5), kPi, 1e-12);
  // Parallel lines whose cosine may round to just above 1 give 0, not NaN.
  for (double k : {0.1, 0.3, 0.7, 1.1, 3.3}) {
    const double a = Angle_Between_Lines(0, 0, k, 3 * k, 1, 1, 1 + 0.3 * k, 1 + 0.9 * k);
    EXPECT_FALSE(std::isnan(a)) << k;
    // The tolerance is wider because the angle is very sensitive near a cosine of 1: an error of
    // 1e-16 there is already about 1.5e-8 rad.
    EXPECT_NEAR(a, 0, 1e-7) << k;
  }
  EXPECT_EQ(Angle_Between_Lines(0, 0, 0, 0, 0, 0, 1, 0), 0);  // no direction
}

TEST(Polygon2D, MeanDirectionDegrees) {
  EXPECT_NEAR(Mean_Direction_Deg(10, 50), 30, 1e-12);
  // The plain average of 350 and 10 would be 180, the opposite direction.
  EXPECT_NEAR(Mean_Direction_Deg(350, 10), 0, 1e-12);  // across north
  EXPECT_NEAR(Mean_Direction_Deg(10, 350), 0, 1e-12);
  // -90 is the direction 270, and (270 + 90) / 2 = 180; averaging the numbers as given would yield
  // 0.
  EXPECT_NEAR(Mean_Direction_Deg(-90, 90), 180, 1e-12);  // exactly opposite: no turn
  EXPECT_NEAR(Mean_Direction_Deg(-30, 30), 0, 1e-12);
  EXPECT_NEAR(Mean_Direction_Rad(-kPi / 6, kPi / 6), 0, 1e-12);
  EXPECT_NEAR(Mean_Direction_Rad(kPi / 2, kPi), 3 * kPi / 4, 1e-12);
}

TEST(Polygon2D, NormalizeAngleAddsFullTurns) {
  EXPECT_NEAR(Normalize_Angle_Rad(-kPi / 2), 3 * kPi / 2, 1e-12);
  // Three full turns are added: 6 pi - 5 pi = pi.
  EXPECT_NEAR(Normalize_Angle_Rad(-5 * kPi), kPi, 1e-9);
  EXPECT_EQ(Normalize_Angle_Rad(7), 7);  // no upper bound
  EXPECT_NEAR(Normalize_Angle_Rad(-0.00001), -0.00001, 1e-15);  // rounds to 0
  // About 1.6e11 turns multiply the rounding error of 2 pi, so the test asks for the range and not
  // for a value.
  const double far = Normalize_Angle_Rad(-1e12);
  EXPECT_GE(far, 0);
  EXPECT_LT(far, 2 * kPi);
}

TEST(Polygon2D, ProjectedWidthAndProjection) {
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  EXPECT_NEAR(Projected_Width(4, x, y, 0), 1, 1e-12);
  EXPECT_NEAR(Projected_Width(4, x, y, kPi / 4), std::sqrt(2.0), 1e-12);
  // An empty list gives a huge width, not 0.
  EXPECT_EQ(Projected_Width(0, x, y, 0), 2e100);

  double px[] = {2, -1}, py[] = {3, 5};
  Project_Points_On_Line(2, px, py, 0, 1, 4, 1);  // onto y = 1
  EXPECT_NEAR(px[0], 2, 1e-12);
  EXPECT_NEAR(py[0], 1, 1e-12);
  EXPECT_NEAR(px[1], -1, 1e-12);
  EXPECT_NEAR(py[1], 1, 1e-12);
  double qx[] = {2}, qy[] = {0};
  // The foot of the perpendicular from (2, 0) on y = x is (1, 1).
  Project_Points_On_Line(1, qx, qy, 0, 0, 1, 1);  // onto y = x
  EXPECT_NEAR(qx[0], 1, 1e-12);
  EXPECT_NEAR(qy[0], 1, 1e-12);
  // The first value is mirrored about the second: 2 x 3 - 1 = 5.
  EXPECT_EQ(Mirror_Value(1, 3), 5);
}

TEST(Polygon2D, CircleToPolygonKeepsTheArea) {
  double x[64], y[64];
  EXPECT_EQ(Circle_To_Polygon(1, 0, 0, 4, x, y), 0);
  // Square of area pi: circumradius sqrt(pi / 2) = 1.2533.
  EXPECT_NEAR(x[0], std::sqrt(kPi / 2), 1e-12);
  EXPECT_NEAR(y[0], 0, 1e-12);
  EXPECT_NEAR(Polygon_Area(4, x, y), kPi, 1e-12);
  for (int n : {3, 12, 64}) {
    Circle_To_Polygon(2.5, 10, -4, n, x, y);
    EXPECT_NEAR(Polygon_Area(n, x, y), kPi * 2.5 * 2.5, 1e-9) << n;
    double xs, ys;
    Polygon_Centroid(n, x, y, &xs, &ys);
    EXPECT_NEAR(xs, 10, 1e-9);
    EXPECT_NEAR(ys, -4, 1e-9);
  }
  // The 99 is a marker: with no corners asked for, the arrays must stay untouched.
  x[0] = 99;
  Circle_To_Polygon(1, 0, 0, 0, x, y);
  EXPECT_EQ(x[0], 99);
  Circle_To_Polygon(1, 0, 0, 2, x, y);  // no area to keep: stays on the circle
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(x[1], -1, 1e-12);
}

TEST(Polygon2D, RectangleAndBoundingBox) {
  double x[4], y[4];
  // Width 4 and height 2 about (1, 1) give x -1..3 and y 0..2, counter-clockwise from the lower
  // left.
  Rectangle_Corners(4, 2, 1, 1, x, y);
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{-1, 3, 3, -1}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{0, 0, 2, 2}));
  double min_x, min_y, max_x, max_y;
  Bounding_Box(4, x, y, &min_x, &min_y, &max_x, &max_y);
  EXPECT_EQ(min_x, -1);
  EXPECT_EQ(max_x, 3);
  EXPECT_EQ(min_y, 0);
  EXPECT_EQ(max_y, 2);
  // Without points the box comes back inside out, minimum above maximum, and the earlier results
  // are overwritten.
  Bounding_Box(0, x, y, &min_x, &min_y, &max_x, &max_y);
  EXPECT_EQ(min_x, 1e100);
  EXPECT_EQ(min_y, 1e100);
  EXPECT_EQ(max_x, -1e100);
  EXPECT_EQ(max_y, -1e100);
}

}  // namespace
