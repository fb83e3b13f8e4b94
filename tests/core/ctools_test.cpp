#include "core/ctools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<double> V(const double* p, int n) { return std::vector<double>(p, p + n); }

// Area of an outline by the shoelace sum, for checking results.
double Shoelace(int n, const double* x, const double* y) {
  double s = 0;
  for (int i = 0; i < n; i++) {
    const int j = (i + 1) % n;
    s += x[i] * y[j] - x[j] * y[i];
  }
  return std::fabs(s) / 2;
}

TEST(Ctools, InterpolateOnSegment) {
  double y = -1;
  EXPECT_EQ(Interpolate_On_Segment(0, 0, 10, 20, 5, &y), 1);
  EXPECT_NEAR(y, 10, 1e-12);
  EXPECT_EQ(Interpolate_On_Segment(0, 0, 10, 20, 12, &y), 0);  // beyond: value all the same
  EXPECT_NEAR(y, 24, 1e-12);
  EXPECT_EQ(Interpolate_On_Segment(10, 20, 0, 0, 2, &y), 1);  // either direction
  EXPECT_NEAR(y, 4, 1e-12);
  EXPECT_EQ(Interpolate_On_Segment(3, 1, 3, 5, 3, &y), 1);  // vertical: the mean
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Interpolate_On_Segment(3, 1, 3, 5, 4, &y), 0);  // vertical, elsewhere
  EXPECT_EQ(y, 0);
}

TEST(Ctools, InterpolateBetweenSegments) {
  // Members p = 0: (0,0)-(10,10) and p = 1: (0,10)-(10,20).
  double x = 5, y = 0;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 10, 20, 0.5, &y, &x, 1), 1);
  EXPECT_NEAR(y, 10, 1e-12);
  y = 10;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 10, 20, 0.5, &y, &x, 0), 1);
  EXPECT_NEAR(x, 5, 1e-12);  // x = 10 on member 0, 0 on member 1
  x = 5;
  EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 10, 20, 2, &y, &x, 1), 0);  // p beyond
  EXPECT_NEAR(y, 25, 1e-12);
  // Two members of one parameter: their mean at p1, nothing elsewhere.
  EXPECT_EQ(Interpolate_Between_Segments(1, 0, 10, 0, 10, 1, 0, 10, 10, 20, 1, &y, &x, 1), 1);
  EXPECT_NEAR(y, 10, 1e-12);
  EXPECT_EQ(Interpolate_Between_Segments(1, 0, 10, 0, 10, 1, 0, 10, 10, 20, 2, &y, &x, 1), 0);
  EXPECT_EQ(y, 0);
}

TEST(Ctools, InsidePolygonOnTheUnitSquaresEdges) {
  const double ccw_x[] = {0, 1, 1, 0}, ccw_y[] = {0, 0, 1, 1};
  const double cw_x[] = {0, 0, 1, 1}, cw_y[] = {0, 1, 1, 0};
  struct Case {
    double px, py;
    int expected;
  } cases[] = {
      {0.5, 0.5, 1},                                                           // inside
      {0.5, 0, 1},      {1, 0.5, 1},     {0.5, 1, 1},     {0, 0.5, 1},         // on each edge
      {0, 0, 1},        {1, 0, 1},       {1, 1, 1},       {0, 1, 1},           // corners
      {0.5, -0.005, 1}, {0.5, 1.005, 1}, {-0.005, 1, 1},                       // within 0.01 of the height
      {0.5, -0.02, 0},  {1.02, 0.5, 0},  {0.5, 1.02, 0},  {-0.02, 0.5, 0},     // 0.02 outside
      {2, 2, 0},        {-1, 0.5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Inside_Polygon(4, ccw_x, ccw_y, c.px, c.py), c.expected) << c.px << "," << c.py;
    EXPECT_EQ(Inside_Polygon(4, cw_x, cw_y, c.px, c.py), c.expected) << c.px << "," << c.py << " cw";
  }
  EXPECT_EQ(Inside_Polygon(0, ccw_x, ccw_y, 0.5, 0.5), 0);
  // A negative tolerance counts the boundary as outside.
  EXPECT_EQ(Inside_Polygon_Tol(4, ccw_x, ccw_y, 1, 0.5, -0.001), 0);
  EXPECT_EQ(Inside_Polygon_Tol(4, ccw_x, ccw_y, 1, 0.5, 0.001), 1);
  EXPECT_EQ(Inside_Polygon_Tol(4, ccw_x, ccw_y, 0.5, 0.5, -0.001), 1);
  EXPECT_EQ(Inside_Polygon_Tol(4, ccw_x, ccw_y, 0.5, -0.005, 0.001), 0);
}

TEST(Ctools, PointTests) {
  EXPECT_EQ(Point_Collinear(0, 0, 2, 2, 1, 1, 0.01), 1);
  EXPECT_EQ(Point_Collinear(0, 0, 2, 2, 5, 5, 0.01), 1);  // the infinite line
  EXPECT_EQ(Point_Collinear(0, 0, 2, 2, 1, 1.1, 0.01), 0);
  EXPECT_EQ(Point_Collinear(0, 0, 0, 2, 0.005, 7, 0.01), 1);  // vertical
  EXPECT_EQ(Point_Collinear(0, 3, 2, 3, 9, 3.005, 0.01), 1);  // horizontal
  EXPECT_EQ(Point_Collinear(0, 0, 0.001, 0, 0, 0, 0.01), 0);  // no line
  EXPECT_EQ(Point_Collinear(0, 0, 2, 2, 1, 1, 0), 0);

  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 0, 5, 0, 0.01), 1);
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 10, 5, 5, 0.01), 1);
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 0, 0.005, 0, 0.01), 0);  // at an end
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 0, 9.995, 0, 0.01), 0);
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 0, 11, 0, 0.01), 0);
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 0, 5, 0.5, 0.01), 0);
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 0, 10, 0.005, 3, 0.01), 1);
  EXPECT_EQ(Point_Strictly_On_Segment(0, 0, 10, 10, 5, 5.2, 0.01), 0);

  EXPECT_NEAR(Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3, 1e-12);
  EXPECT_NEAR(Point_Segment_Distance(0, 0, 10, 0, -3, 4), 5, 1e-12);  // nearer end
  EXPECT_NEAR(Point_Segment_Distance(0, 0, 10, 0, 13, 4), 5, 1e-12);
  EXPECT_NEAR(Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5, 1e-12);  // no length
}

TEST(Ctools, LineAndSegmentIntersections) {
  double x = 7, y = 7;
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 2, 2, 0, &x, &y), 0);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);  // parallel
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Intersect_Lines(3, 0, 3, 5, 0, 2, 1, 2, &x, &y), 0);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);

  EXPECT_EQ(Segment_Crossing_Point(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_EQ(Segment_Crossing_Point(0, 0, 1, 1, 3, 0, 2, 1, &x, &y), -1);  // lines meet at (1.5, 1.5)
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Segment_Crossing_Point(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);  // parallel
  EXPECT_EQ(Segment_Crossing_Point(1, 5, 1, 0, 0, 3, 2, 3, &x, &y), 0);  // vertical segment
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Segment_Crossing_Point(1, 1, 1, 1, 0, 0, 2, 2, &x, &y), 0);  // a point on the segment
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_EQ(Segment_Crossing_Point(1, 2, 1, 2, 0, 0, 2, 2, &x, &y), 1);  // a point beside it
  EXPECT_EQ(Segment_Crossing_Point(0, 0, 2, 2, 3, 3, 3, 3, &x, &y), 1);  // on the line, beyond

  EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
  EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 1, 1, 2, 0), 0);  // touching at an end
  EXPECT_EQ(Segments_Cross(0, 0, 2, 0, 1, 0, 1, 1), 0);  // a T: touching
  EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 1, 0, 3, 2), 0);  // parallel
  EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 5, 0, 4, 1), 0);  // apart
}

TEST(Ctools, CircleCircleIntersection) {
  double x, y;
  // Radii 5, centres 8 apart: a = 4, h = 3 (a 3-4-5 triangle).
  EXPECT_EQ(Circle_Circle_Intersection(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
  EXPECT_NEAR(x, 4, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Circle_Circle_Intersection(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
  EXPECT_NEAR(x, 4, 1e-12);
  EXPECT_NEAR(y, -3, 1e-12);
  EXPECT_EQ(Circle_Circle_Intersection(0, 0, 2, 4, 0, 2, 0, &x, &y), 0);  // touching
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  // Without a point the outputs hold the midpoint of the centres.
  EXPECT_EQ(Circle_Circle_Intersection(2, 4, 1, 12, 8, 1, 0, &x, &y), 1);  // apart
  EXPECT_NEAR(x, 7, 1e-12);
  EXPECT_NEAR(y, 6, 1e-12);
  EXPECT_EQ(Circle_Circle_Intersection(2, 4, 10, 3, 4, 1, 0, &x, &y), 1);  // nested
  EXPECT_NEAR(x, 2.5, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);
  EXPECT_EQ(Circle_Circle_Intersection(2, 4, 1, 2, 4, 3, 0, &x, &y), 1);  // one centre
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);
  EXPECT_EQ(Circle_Circle_Intersection(0, 0, 5, 8, 0, 5, 1, nullptr, &y), 0);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Circle_Circle_Intersection(0, 0, 5, 8, 0, 5, 1, nullptr, nullptr), 0);
}

TEST(Ctools, AreaCentroidPerimeterLeavesTheInput) {
  const double cw_x[] = {0, 0, 2, 2}, cw_y[] = {0, 2, 2, 0};
  double x[4], y[4];
  std::copy(cw_x, cw_x + 4, x);
  std::copy(cw_y, cw_y + 4, y);
  double cx, cy, area, per;
  Polygon_Area_Centroid_Perimeter(4, x, y, &cx, &cy, &area, &per);
  EXPECT_NEAR(area, 4, 1e-12);
  EXPECT_NEAR(cx, 1, 1e-12);
  EXPECT_NEAR(cy, 1, 1e-12);
  EXPECT_NEAR(per, 8, 1e-12);
  EXPECT_EQ(V(x, 4), V(cw_x, 4));
  EXPECT_EQ(V(y, 4), V(cw_y, 4));
  // Right triangle 3, 3: A = 4.5, centroid at a third of each leg.
  const double tx[] = {0, 3, 0}, ty[] = {0, 0, 3};
  Polygon_Area_Centroid_Perimeter(3, tx, ty, &cx, &cy, &area, &per);
  EXPECT_NEAR(area, 4.5, 1e-12);
  EXPECT_NEAR(cx, 1, 1e-12);
  EXPECT_NEAR(cy, 1, 1e-12);
  EXPECT_NEAR(per, 6 + 3 * std::sqrt(2.0), 1e-12);
  Polygon_Area_Centroid_Perimeter(3, tx, ty, nullptr, nullptr, &area, nullptr);
  EXPECT_NEAR(area, 4.5, 1e-12);
  const double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};  // no area: centroid (0, 0)
  Polygon_Area_Centroid_Perimeter(3, lx, ly, &cx, &cy, &area, &per);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(area, 0);
}

TEST(Ctools, OffsetPolygonMovesEveryEdgeParallel) {
  // Counter-clockwise unit square by 0.1: each edge 0.1 outwards, so the
  // corner (1, 0) goes to (1.1, -0.1), in either orientation.
  double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  EXPECT_EQ(Offset_Polygon(4, x, y, 0.1), 0);
  const double ex[] = {-0.1, 1.1, 1.1, -0.1}, ey[] = {-0.1, -0.1, 1.1, 1.1};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(x[k], ex[k], 1e-12) << k;
    EXPECT_NEAR(y[k], ey[k], 1e-12) << k;
  }
  double cx[] = {1, 0, 0, 1}, cy[] = {0, 0, 1, 1};  // clockwise
  EXPECT_EQ(Offset_Polygon(4, cx, cy, 0.1), 0);
  EXPECT_NEAR(cx[0], 1.1, 1e-12);
  EXPECT_NEAR(cy[0], -0.1, 1e-12);
  EXPECT_NEAR(cx[2], -0.1, 1e-12);
  EXPECT_NEAR(cy[2], 1.1, 1e-12);
  // Inwards with a negative distance.
  double ix[] = {0, 4, 4, 0}, iy[] = {0, 0, 2, 2};
  Offset_Polygon(4, ix, iy, -0.5);
  EXPECT_NEAR(Shoelace(4, ix, iy), 3 * 1, 1e-12);
  EXPECT_NEAR(ix[0], 0.5, 1e-12);
  EXPECT_NEAR(iy[0], 0.5, 1e-12);
}

TEST(Ctools, OffsetPolygonTriangleAndRepeatedVertex) {
  // Right triangle (0,0), (3,0), (0,3) by 1: the legs move to x = -1 and
  // y = -1, the hypotenuse x + y = 3 to x + y = 3 + sqrt 2 (its distance 1).
  const double r2 = std::sqrt(2.0);
  double x[] = {0, 3, 3, 0}, y[] = {0, 0, 0, 3};  // (3, 0) twice
  EXPECT_EQ(Offset_Polygon(4, x, y, 1), 0);
  EXPECT_NEAR(x[0], -1, 1e-12);
  EXPECT_NEAR(y[0], -1, 1e-12);
  EXPECT_NEAR(x[1], 4 + r2, 1e-12);
  EXPECT_NEAR(y[1], -1, 1e-12);
  EXPECT_EQ(x[2], x[1]);  // the repeat follows its vertex
  EXPECT_EQ(y[2], y[1]);
  EXPECT_NEAR(x[3], -1, 1e-12);
  EXPECT_NEAR(y[3], 4 + r2, 1e-12);
  // A vertex in the middle of a straight edge stays on the moved edge.
  double sx[] = {0, 1, 2, 2, 0}, sy[] = {0, 0, 0, 2, 2};
  EXPECT_EQ(Offset_Polygon(5, sx, sy, 0.5), 0);
  EXPECT_NEAR(sx[1], 1, 1e-12);
  EXPECT_NEAR(sy[1], -0.5, 1e-12);
}

TEST(Ctools, OffsetPolygonRefusesWhatItCannotDo) {
  std::vector<double> x(51), y(51);
  for (int k = 0; k < 51; k++) {
    x[k] = std::cos(2 * kPi * k / 51);
    y[k] = std::sin(2 * kPi * k / 51);
  }
  const std::vector<double> x0 = x;
  EXPECT_EQ(Offset_Polygon(51, x.data(), y.data(), 1), 0);  // too many points
  EXPECT_EQ(x, x0);
  double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
  EXPECT_EQ(Offset_Polygon(3, lx, ly, 1), 1);  // no area
  EXPECT_EQ(V(lx, 3), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(Offset_Polygon(0, lx, ly, 1), 1);
}

TEST(Ctools, IntersectionOutline) {
  double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};  // writable: the check below can fail
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  double ox[10], oy[10];
  int n = -1;
  Polygon_Intersection_Outline(4, ax, ay, 4, bx, by, ox, oy, &n, 10);
  ASSERT_EQ(n, 4);
  EXPECT_NEAR(Shoelace(n, ox, oy), 1, 1e-12);
  for (int k = 0; k < n; k++) {
    EXPECT_TRUE(ox[k] == 1 || ox[k] == 2) << k;
    EXPECT_TRUE(oy[k] == 1 || oy[k] == 2) << k;
  }
  EXPECT_EQ(ox[4], 0);  // the rest of the room is cleared
  EXPECT_EQ(V(ax, 4), (std::vector<double>{0, 2, 2, 0}));  // inputs untouched

  // A triangle cutting a corner off the square: the square's corner (2, 2),
  // (1, 2) and (2, 1) bound the common part, area 1/2.
  const double tx[] = {1, 3, 3}, ty[] = {2, 0, 3};
  Polygon_Intersection_Outline(4, ax, ay, 3, tx, ty, ox, oy, &n, 10);
  EXPECT_GE(n, 3);
  EXPECT_NEAR(Shoelace(n, ox, oy), 0.5, 1e-12);
}

TEST(Ctools, IntersectionOutlineContainedCrossedAndApart) {
  const double ax[] = {0, 4, 4, 0}, ay[] = {0, 0, 4, 4};
  const double bx[] = {1, 2, 2, 1}, by[] = {1, 1, 2, 2};
  double ox[10], oy[10];
  int n = -1;
  Polygon_Intersection_Outline(4, ax, ay, 4, bx, by, ox, oy, &n, 10);  // B in A
  ASSERT_EQ(n, 4);
  EXPECT_NEAR(Shoelace(n, ox, oy), 1, 1e-12);
  Polygon_Intersection_Outline(4, bx, by, 4, ax, ay, ox, oy, &n, 10);  // A in B
  ASSERT_EQ(n, 4);
  EXPECT_NEAR(Shoelace(n, ox, oy), 1, 1e-12);

  // A cross of two bars: no vertex of either lies in the other.
  const double hx[] = {0, 3, 3, 0}, hy[] = {1, 1, 2, 2};
  const double vx[] = {1, 2, 2, 1}, vy[] = {0, 0, 3, 3};
  Polygon_Intersection_Outline(4, hx, hy, 4, vx, vy, ox, oy, &n, 10);
  ASSERT_EQ(n, 4);
  EXPECT_NEAR(Shoelace(n, ox, oy), 1, 1e-12);

  const double fx[] = {10, 11, 11, 10}, fy[] = {0, 0, 1, 1};
  Polygon_Intersection_Outline(4, ax, ay, 4, fx, fy, ox, oy, &n, 10);
  EXPECT_EQ(n, 0);
  Polygon_Intersection_Outline(4, ax, ay, 4, bx, by, ox, oy, &n, 3);  // room for 3
  EXPECT_EQ(n, 3);
}

TEST(Ctools, NumericHelpers) {
  EXPECT_EQ(Square(-3), 9);
  EXPECT_EQ(Cube(-2), -8);
  EXPECT_EQ(Point_Distance(1, 1, 4, 5), 5);
  EXPECT_EQ(Point_Distance(1, 1, 1, 1), 0);
  EXPECT_EQ(Sign_With_Dead_Band(-0.5), -1);
  EXPECT_EQ(Sign_With_Dead_Band(0.0000005), 0);
  EXPECT_EQ(Sign_With_Dead_Band(0.002), 1);

  EXPECT_EQ(Round_To_Step_Biased(1.45, 1), 2);  // from 4/9 up
  EXPECT_EQ(Round_To_Step_Biased(1.44, 1), 1);
  EXPECT_EQ(Round_To_Step_Biased(-1.45, 1), -2);
  EXPECT_EQ(Round_To_Step_Biased(7, 5), 5);
  EXPECT_EQ(Round_To_Step_Biased(7.3, 5), 10);
  EXPECT_EQ(Round_To_Step_Biased(3.2, 0), 3);  // step 0 counts as 1
}

TEST(Ctools, SolveQuadratic) {
  double x1 = 7, x2 = 7;
  EXPECT_EQ(Solve_Quadratic(-3, 2, &x1, &x2), 0);  // (x - 2)(x - 1)
  EXPECT_NEAR(x1, 2, 1e-12);
  EXPECT_NEAR(x2, 1, 1e-12);
  EXPECT_EQ(Solve_Quadratic(2, 1, &x1, &x2), 0);  // (x + 1)^2
  EXPECT_NEAR(x1, -1, 1e-12);
  EXPECT_NEAR(x2, -1, 1e-12);
  EXPECT_EQ(Solve_Quadratic(0, -4, &x1, &x2), 0);
  EXPECT_NEAR(x1, 2, 1e-12);
  EXPECT_NEAR(x2, -2, 1e-12);
  EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);  // x^2 + 1: no real root
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 0);
}

// Simpson's rule is exact for polynomials up to the third degree, and so is
// the three-eighths rule (Burden & Faires, Numerical Analysis, sec. 4.3).
TEST(Ctools, SimpsonIntegral) {
  const double line[] = {0, 1, 2, 3};  // y = x on [0, 3]
  EXPECT_NEAR(Simpson_Integral(0, 3, 4, line), 4.5, 1e-12);
  const double sq[] = {0, 1, 4};  // y = x^2 on [0, 2]
  EXPECT_NEAR(Simpson_Integral(0, 2, 3, sq), 8.0 / 3, 1e-12);
  const double two[] = {1, 3};  // trapezoid over [0, 2]
  EXPECT_NEAR(Simpson_Integral(0, 2, 2, two), 4, 1e-12);
  double cube[6];
  for (int k = 0; k < 6; k++) cube[k] = k * k * k;
  EXPECT_NEAR(Simpson_Integral(0, 5, 6, cube), 625.0 / 4, 1e-9);  // x^3 on [0, 5], even count
  EXPECT_NEAR(Simpson_Integral(0, 4, 5, cube), 64, 1e-9);         // x^3 on [0, 4], odd count
  EXPECT_NEAR(Simpson_Integral(0, 3, 4, cube), 81.0 / 4, 1e-9);   // x^3 on [0, 3], 3/8 alone
  EXPECT_NEAR(Simpson_Integral(3, 0, 4, line), -4.5, 1e-12);      // reversed bounds
  std::vector<double> s(101);
  for (int k = 0; k <= 100; k++) s[k] = std::sin(kPi * k / 100);
  EXPECT_NEAR(Simpson_Integral(0, kPi, 101, s.data()), 2, 1e-7);
  std::vector<double> s2(100);
  for (int k = 0; k < 100; k++) s2[k] = std::sin(kPi * k / 99);
  EXPECT_NEAR(Simpson_Integral(0, kPi, 100, s2.data()), 2, 1e-7);
  const double c[] = {2};
  EXPECT_NEAR(Simpson_Integral(1, 4, 1, c), 6, 1e-12);  // a constant
  EXPECT_EQ(Simpson_Integral(0, 3, 0, line), 0);
  EXPECT_EQ(Simpson_Integral(0, 3, -2, line), 0);
  EXPECT_EQ(Simpson_Integral(2, 2, 4, line), 0);
}

TEST(Ctools, ChooseDrawingScale) {
  struct Case {
    double w, h, bw, bh;
    int exact;
    double factor;
  } cases[] = {
      {250, 100, 100, 100, 0, 0.4},         // n = 250, a multiple of 5
      {250, 100, 0.5, 0.5, 0, 100},         // box sides too small: both ratios 0
      {7, 0, 100, 100, 0, 10},              // n = 7 raised to 10
      {7, 0, 100, 100, 1, 100.0 / 7},       // exact
      {3, 0, 100, 100, 0, 100.0 / 3},       // 1 .. 5 as they are
      {12, 0, 100, 100, 0, 100.0 / 15},
      {20.0005, 0, 100, 100, 0, 5},         // 20.0005 + 0.999 stays 20
      {20.002, 0, 100, 100, 0, 4},          // 21 raised to 25
      {30, 0, 100, 100, 0, 100.0 / 30},
      {31, 0, 100, 100, 0, 100.0 / 35},     // above 30: the next multiple of 5
      {35, 0, 100, 100, 0, 100.0 / 35},
      {10, 400, 100, 100, 0, 0.25},         // the height governs
      {140, 97, 14, 19.4, 0, 0.1},          // 1000 by the width, 500 by the height
      {0.5, 0, 100, 100, 0, 100},           // n = 1
      {0, 0, 100, 100, 1, 100},             // nothing to draw: 1, not a division by 0
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Choose_Drawing_Scale(c.w, c.h, c.bw, c.bh, c.exact), c.factor, 1e-12)
        << c.w << " x " << c.h << " in " << c.bw << " x " << c.bh << " exact " << c.exact;
}

}  // namespace
