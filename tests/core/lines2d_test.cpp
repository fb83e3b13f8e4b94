#include "core/lines2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ulmo.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Lines2D, PointsAlongAndAcross) {
  double x, y;
  Point_Along_Line(0, 0, 3, 4, 10, 0, &x, &y);
  EXPECT_NEAR(x, 6, 1e-12);
  EXPECT_NEAR(y, 8, 1e-12);
  Point_Along_Line(0, 0, 3, 4, 5, 1, &x, &y);  // from the end
  EXPECT_NEAR(x, 6, 1e-12);
  EXPECT_NEAR(y, 8, 1e-12);
  EXPECT_EQ(Point_Along_Line_Signed(0, 0, 3, 4, 2.5, &x, &y), 0);
  EXPECT_NEAR(x, 1.5, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
  EXPECT_EQ(Point_Along_Line_Signed(0, 0, 3, 4, -6, &x, &y), 1);  // back from P2, past P1
  EXPECT_NEAR(x, -0.6, 1e-12);
  EXPECT_NEAR(y, -0.8, 1e-12);

  EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1.5, 1.5, 5), 1);
  EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1.5, 1.6, 5), 0);
  EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1.5, 1.504, 2), 1);
  EXPECT_EQ(Point_On_Line(1, 1, 1, 1, 7, 1, 5), 1);  // a point: its y everywhere

  double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
  Offset_Segment(&x1, &y1, &x2, &y2, 2);  // left of a rightward segment is up
  EXPECT_NEAR(x1, 0, 1e-12);
  EXPECT_NEAR(y1, 2, 1e-12);
  EXPECT_NEAR(x2, 4, 1e-12);
  EXPECT_NEAR(y2, 2, 1e-12);
  EXPECT_NEAR(Point_Line_Distance(3, 5, 0, 0, 4, 0), 5, 1e-12);
  EXPECT_NEAR(Point_Line_Distance(0, 0, 0, 2, 2, 0), std::sqrt(2.0), 1e-12);
}

TEST(Lines2D, LineIntersection) {
  double x, y;
  EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 2, 1, 1, &x, &y), 0);  // y = x, y = -x + 2
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_EQ(Line_Intersection(0, 1, 5, 1, 0, 3, 2, 3, &x, &y), 1);  // two horizontals
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Line_Intersection(2, 0, 2, 5, 0, 3, 1, 3, &x, &y), 0);  // x = 2 and y = 3
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Line_Intersection(0, 3, 1, 3, 2, 0, 2, 5, &x, &y), 0);  // the same, swapped
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Line_Intersection(1, 0, 1, 1, 4, 0, 4, 1, &x, &y), 1);  // two verticals
}

TEST(Lines2D, SegmentAndRayIntersection) {
  double x, y;
  // The lines meet at (0.5, 0.5), which is not on the second segment.
  EXPECT_EQ(Segment_Intersection(0, 0, 1, 1, 1, 0, 2, -1, &x, &y), 0);
  EXPECT_NEAR(x, 0.5, 1e-12);
  EXPECT_NEAR(y, 0.5, 1e-12);
  EXPECT_EQ(Segment_Intersection(0, 0, 2, 0, 1, -1, 1, 1, &x, &y), 1);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  // 0.000004 beyond the end still counts at 5 decimals; 0.00002 does not.
  EXPECT_EQ(Segment_Intersection(0, 0, 2, 0, 2.000004, -1, 2.000004, 1, &x, &y), 1);
  EXPECT_EQ(Segment_Intersection(0, 0, 2, 0, 2.00002, -1, 2.00002, 1, &x, &y), 0);
  EXPECT_EQ(Segment_Intersection(0, 0, 2, 0, 0, 1, 2, 1, &x, &y), 0);  // parallel
  EXPECT_EQ(x, 0);

  EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, 500, -1, 500, 1, &x, &y), 1);
  EXPECT_NEAR(x, 500, 1e-9);
  EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);  // behind the ray
}

TEST(Lines2D, LineSegmentIntersectionResultCodes) {
  const double lx[] = {0, 1}, ly[] = {0, 0};  // the x axis, unbounded
  double x, y;
  const double cross_x[] = {5, 5}, cross_y[] = {1, -1};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, cross_x, cross_y), 1);
  EXPECT_NEAR(x, 5, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  const double miss_x[] = {5, 6}, miss_y[] = {1, 3};  // its line meets the axis at 4.5
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, miss_x, miss_y), 0);
  EXPECT_NEAR(x, 4.5, 1e-12);
  const double par_x[] = {5, 6}, par_y[] = {1, 1};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, par_x, par_y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  const double on_x[] = {5, 6}, on_y[] = {0, 0};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, on_x, on_y), 2);
  EXPECT_EQ(x, 0);
}

TEST(Lines2D, ParallelSegmentsOverlap) {
  double xf, yf, xt, yt;
  EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 2, 2, 1, 1, 3, 3, &xf, &yf, &xt, &yt), 1);
  EXPECT_EQ(xf, 1);
  EXPECT_EQ(yf, 1);
  EXPECT_EQ(xt, 2);
  EXPECT_EQ(yt, 2);
  EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 1, 0, 0, 1, 1, 1, &xf, &yf, &xt, &yt), 0);  // level apart
  EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 4, 0, 3, 0, 1, 0, &xf, &yf, &xt, &yt), 1);  // inside
  EXPECT_EQ(xf, 1);
  EXPECT_EQ(xt, 3);
  EXPECT_EQ(yf, 0);
  EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 1, 1, 2, 2, 3, 3, &xf, &yf, &xt, &yt), 0);  // in line, apart
  EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 1, 1, 0, 0, 1, 2, &xf, &yf, &xt, &yt), 0);  // slopes differ
}

TEST(Lines2D, LineAndSegmentAgainstCircle) {
  double ox[2], oy[2];
  const double tx[] = {0, 1}, ty[] = {1, 1};  // tangent to the unit circle
  EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, tx, ty, ox, oy), 1);
  EXPECT_NEAR(ox[0], 0, 1e-12);
  EXPECT_NEAR(oy[0], 1, 1e-12);
  EXPECT_NEAR(ox[1], 0, 1e-12);
  EXPECT_NEAR(oy[1], 1, 1e-12);
  EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, tx, ty, 1, ox, oy), 0);  // a tangent counts none

  const double lx[] = {3, 2}, ly[] = {0, 0};  // leftwards through the centre
  EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, lx, ly, ox, oy), 2);
  EXPECT_NEAR(ox[0], 1, 1e-12);  // in the direction of the line
  EXPECT_NEAR(ox[1], -1, 1e-12);
  const double mx[] = {0, 1}, my[] = {2, 2};
  EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, mx, my, ox, oy), 0);

  const double sx[] = {0, 5}, sy[] = {0, 0};  // from the centre out
  EXPECT_EQ(Segment_Circle_Points(0, 0, 1, sx, sy, ox, oy), 1);
  EXPECT_NEAR(ox[0], 1, 1e-12);
  const double ex[] = {-1, 1}, ey[] = {0, 0};  // a diameter, ends on the circle
  EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, ex, ey, 1, ox, oy), 2);
  EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, ex, ey, 0, ox, oy), 0);

  const double rx[] = {-5, -4}, ry[] = {0.5, 0.5};
  EXPECT_EQ(Ray_Circle_Intersection(0, 0, 1, rx, ry, ox, oy), 2);
  EXPECT_NEAR(ox[0], -std::sqrt(0.75), 1e-9);
  EXPECT_NEAR(ox[1], std::sqrt(0.75), 1e-9);
}

TEST(Lines2D, PointInCircleWithTolerance) {
  EXPECT_EQ(Point_In_Circle(0, 0, 1, 1.000004, 0), 2);  // on, at 5 decimals
  EXPECT_EQ(Point_In_Circle(0, 0, 1, 0, -0.999996), 2);
  EXPECT_EQ(Point_In_Circle(0, 0, 1, 1.00002, 0), 0);
  EXPECT_EQ(Point_In_Circle(0, 0, 1, 0.5, 0), 1);
  EXPECT_EQ(Point_In_Circle(0, 0, 1, 2, 0), 0);
  EXPECT_EQ(Point_In_Circle(3, 4, 5, 0, 0), 2);
}

// Lens area of two circles, r1, r2, d apart (Weisstein, "Circle-Circle
// Intersection", MathWorld):
// A = r1^2 acos((d^2+r1^2-r2^2)/(2 d r1)) + r2^2 acos((d^2+r2^2-r1^2)/(2 d r2))
//     - sqrt((-d+r1+r2)(d+r1-r2)(d-r1+r2)(d+r1+r2)) / 2.
double Lens_Area(double r1, double r2, double d) {
  return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
         r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
         std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2)) / 2;
}

TEST(Lines2D, CircleOverlapTouchingContainingApart) {
  double area, depth, chord;
  EXPECT_EQ(Circle_Overlap(1, 1, 2, &area, &depth, &chord), 1);  // touching
  EXPECT_NEAR(area, 0, 1e-12);
  EXPECT_NEAR(depth, 0, 1e-12);
  EXPECT_NEAR(chord, 0, 1e-12);
  EXPECT_EQ(Circle_Overlap(1, 4, 2, &area, &depth, &chord), 1);  // 1 inside 2
  EXPECT_NEAR(area, kPi, 1e-12);
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(chord, 2);
  EXPECT_EQ(Circle_Overlap(4, 1, 2, &area, &depth, &chord), 1);  // 2 inside 1
  EXPECT_NEAR(area, kPi, 1e-12);
  EXPECT_EQ(Circle_Overlap(1, 1, 3, &area, &depth, &chord), 0);  // apart
  EXPECT_EQ(area, 0);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(chord, 0);
  EXPECT_EQ(Circle_Overlap_Area(1, 1, 3), 0);
}

TEST(Lines2D, CircleOverlapLens) {
  double area, depth, chord;
  // Equal circles one radius apart: lens 2 pi / 3 - sqrt 3 / 2, chord sqrt 3.
  EXPECT_EQ(Circle_Overlap(1, 1, 1, &area, &depth, &chord), 1);
  EXPECT_NEAR(area, 2 * kPi / 3 - std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(chord, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(depth, 1, 1e-12);
  // The chord beyond the centre of the smaller circle: most of it is covered.
  // The lens reaches from d - r2 = 0.5 to r1 = 2 along the centre line.
  EXPECT_EQ(Circle_Overlap(2, 1, 1.5, &area, &depth, &chord), 1);
  EXPECT_NEAR(area, Lens_Area(2, 1, 1.5), 1e-12);
  EXPECT_NEAR(depth, 1.5, 1e-12);
  EXPECT_NEAR(Circle_Overlap_Area(1, 2, 1.5), Lens_Area(2, 1, 1.5), 1e-12);
  EXPECT_NEAR(Circle_Overlap_Area(3, 2, 4), Lens_Area(3, 2, 4), 1e-12);
}

TEST(Lines2D, GrowableCrossingsOfALine) {
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  const double lx[] = {0, 1}, ly[] = {0, 1};  // y = x through two corners
  double* ox = nullptr;
  double* oy = nullptr;
  // (0,0) is found on the first and on the last edge, far apart in the list,
  // so it is stored twice; the second finding of (1,1) follows the first.
  ASSERT_EQ(Polygon_Line_Points(4, x, y, 1, lx, ly, &ox, &oy), 3);
  EXPECT_EQ(ox[0], 0);
  EXPECT_EQ(ox[1], 1);
  EXPECT_EQ(oy[1], 1);
  EXPECT_EQ(ox[2], 0);
  EXPECT_EQ(Polygon_Line_Points(4, x, y, 0, lx, ly, &ox, &oy), 2);  // open: no closing edge
  const double far_x[] = {5, 5}, far_y[] = {0, 1};
  EXPECT_EQ(Polygon_Line_Points(4, x, y, 1, far_x, far_y, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(oy, nullptr);

  double fx[10], fy[10];
  EXPECT_EQ(Polygon_Line_Points_Fixed(4, x, y, 1, lx, ly, fx, fy), 3);
  // A zigzag across the x axis 14 times: the fixed variant stops at 10.
  double zx[15], zy[15];
  for (int k = 0; k < 15; k++) {
    zx[k] = k;
    zy[k] = k % 2 ? 1 : -1;
  }
  const double ax[] = {0, 1}, ay[] = {0, 0};
  EXPECT_EQ(Polygon_Line_Points_Fixed(15, zx, zy, 0, ax, ay, fx, fy), 10);
  EXPECT_EQ(Polygon_Line_Points(15, zx, zy, 0, ax, ay, &ox, &oy), 14);
  EXPECT_NEAR(ox[13], 13.5, 1e-12);
  Free_Block(&ox);
  Free_Block(&oy);
}

TEST(Lines2D, GrowableCrossingsOfSegmentsAndPolygons) {
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  double* ox = nullptr;
  double* oy = nullptr;
  // Through corner 0: the first and the last edge find it; the list keeps one.
  EXPECT_EQ(Polygon_Segment_Points(4, x, y, 1, -1, -1, 0.5, 0.5, &ox, &oy), 1);
  EXPECT_EQ(ox[0], 0);
  EXPECT_EQ(oy[0], 0);
  double fx[10], fy[10];
  EXPECT_EQ(Polygon_Segment_Points_Fixed(4, x, y, 1, -1, -1, 0.5, 0.5, fx, fy), 2);
  EXPECT_EQ(Polygon_Segment_Points(4, x, y, 1, -1, 0.5, 2, 0.5, &ox, &oy), 2);

  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  ASSERT_EQ(Polygon_Polygon_Points(4, ax, ay, 1, 4, bx, by, 1, &ox, &oy), 2);
  EXPECT_NEAR(ox[0], 2, 1e-12);
  EXPECT_NEAR(oy[0], 1, 1e-12);
  EXPECT_NEAR(ox[1], 1, 1e-12);
  EXPECT_NEAR(oy[1], 2, 1e-12);
  Free_Block(&ox);
  Free_Block(&oy);
}

TEST(Lines2D, GrowableCrossingsOfACircle) {
  double* ox = nullptr;
  double* oy = nullptr;
  const double one_x[] = {0}, one_y[] = {0};
  ox = static_cast<double*>(New_Zeroed_Block(8));  // an old block is freed
  EXPECT_EQ(Polyline_Circle_Points(1, one_x, one_y, 0, 0, 0, 1, &ox, &oy), 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(oy, nullptr);

  // One edge from the centre out (one point), then edges across the circle
  // (two points each).
  std::vector<double> px{0}, py{0};
  for (int k = 1; k <= 8; k++) {
    px.push_back(k % 2 ? 2 : -2);
    py.push_back(0.05 * k);
  }
  EXPECT_EQ(Polyline_Circle_Points(9, px.data(), py.data(), 0, 0, 0, 1, &ox, &oy), 15);
  EXPECT_NEAR(ox[0] * ox[0] + oy[0] * oy[0], 1, 1e-12);
  // The fixed variant ends after the edge that takes it past 9: 1 + 2 * 5.
  double fx[11], fy[11];
  EXPECT_EQ(Polyline_Circle_Points_Fixed(9, px.data(), py.data(), 0, 0, 0, 1, fx, fy), 11);
  Free_Block(&ox);
  Free_Block(&oy);
}

}  // namespace
