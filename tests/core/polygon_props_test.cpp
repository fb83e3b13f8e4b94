#include "core/polygon_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Hand values from the standard section tables (e.g. Gere & Goodno, Mechanics
// of Materials, Appendix E): rectangle b x h about its base edge
// I = b h^3 / 3, product moment about two edges b^2 h^2 / 4; right triangle
// with legs b, h on the axes: A = b h / 2, centroid (b/3, h/3), I_x about the
// leg b = b h^3 / 12, I_xy = b^2 h^2 / 24.

TEST(PolygonProps, UnitSquareCounterClockwise) {
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  EXPECT_NEAR(Polygon_Area(4, x, y), 1, 1e-12);
  EXPECT_NEAR(Polygon_Perimeter(4, x, y), 4, 1e-12);
  double xs, ys;
  EXPECT_EQ(Polygon_Centroid(4, x, y, &xs, &ys), 0);
  EXPECT_NEAR(xs, 0.5, 1e-12);
  EXPECT_NEAR(ys, 0.5, 1e-12);
  EXPECT_NEAR(Polygon_First_Moment_X(4, x, y), 0.5, 1e-12);   // A * ys
  EXPECT_NEAR(Polygon_First_Moment_Y(4, x, y), 0.5, 1e-12);   // A * xs
  EXPECT_NEAR(Polygon_Second_Moment_X(4, x, y), 1.0 / 3, 1e-12);  // b h^3 / 3
  EXPECT_NEAR(Polygon_Second_Moment_Y(4, x, y), 1.0 / 3, 1e-12);
  EXPECT_NEAR(Polygon_Product_Moment(4, x, y), 0.25, 1e-12);  // b^2 h^2 / 4
}

TEST(PolygonProps, UnitSquareClockwiseCarriesTheSign) {
  const double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0};
  EXPECT_NEAR(Polygon_Area(4, x, y), 1, 1e-12);  // no sign
  const Point2D c = Polygon_Centroid_Point(4, x, y);  // the sign cancels
  EXPECT_NEAR(c.x, 0.5, 1e-12);
  EXPECT_NEAR(c.y, 0.5, 1e-12);
  EXPECT_NEAR(Polygon_First_Moment_X(4, x, y), -0.5, 1e-12);
  EXPECT_NEAR(Polygon_Second_Moment_X(4, x, y), -1.0 / 3, 1e-12);
  EXPECT_NEAR(Polygon_Product_Moment(4, x, y), -0.25, 1e-12);
}

TEST(PolygonProps, RightTriangle) {
  const double x[] = {0, 3, 0}, y[] = {0, 0, 3};
  EXPECT_NEAR(Polygon_Area(3, x, y), 4.5, 1e-12);
  EXPECT_NEAR(Polygon_Perimeter(3, x, y), 6 + 3 * std::sqrt(2.0), 1e-12);
  double xs, ys;
  Polygon_Centroid(3, x, y, &xs, &ys);
  EXPECT_NEAR(xs, 1, 1e-12);
  EXPECT_NEAR(ys, 1, 1e-12);
  EXPECT_NEAR(Polygon_Second_Moment_X(3, x, y), 3.0 * 27 / 12, 1e-12);  // 6.75
  EXPECT_NEAR(Polygon_Second_Moment_Y(3, x, y), 6.75, 1e-12);
  EXPECT_NEAR(Polygon_Product_Moment(3, x, y), 9.0 * 9 / 24, 1e-12);  // 3.375
}

TEST(PolygonProps, EmptyAndDegenerateLists) {
  const double x[] = {0, 1, 2}, y[] = {0, 1, 2};
  double xs = 1, ys = 1;
  Polygon_Centroid(0, x, y, &xs, &ys);
  EXPECT_TRUE(std::isnan(xs));
  EXPECT_TRUE(std::isnan(ys));
  EXPECT_EQ(Polygon_Area(0, x, y), 0);
  EXPECT_EQ(Polygon_Perimeter(0, x, y), 0);
  EXPECT_EQ(Polygon_Second_Moment_X(0, x, y), 0);
  double w, h, a;
  Polygon_Equivalent_Rectangle(0, x, y, &w, &h, &a);
  EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
  // Collinear points: no area, no rectangle, but finite answers.
  Polygon_Equivalent_Rectangle(3, x, y, &w, &h, &a);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(a, 0);
}

TEST(PolygonProps, EquivalentRectangleOfRectangle) {
  // 4 x 2 rectangle: principal axes are the coordinate axes, width 4 along x.
  // Writable, not in the first quadrant's corner: a shift to the centroid or
  // a turn on the caller's points would show.
  double x[] = {1, 5, 5, 1}, y[] = {3, 3, 5, 5};
  double w, h, a;
  EXPECT_EQ(Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a), 0);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_NEAR(w, 4, 1e-12);
  EXPECT_NEAR(h, 2, 1e-12);
  // The caller's points stay where they were.
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1, 5, 5, 1}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{3, 3, 5, 5}));
  // Standing upright and clockwise: width 2, height 4.
  const double ux[] = {0, 0, 2, 2}, uy[] = {0, 4, 4, 0};
  Polygon_Equivalent_Rectangle(4, ux, uy, &w, &h, &a);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_NEAR(w, 2, 1e-12);
  EXPECT_NEAR(h, 4, 1e-12);
}

TEST(PolygonProps, EquivalentRectangleOfSquareAndCircleLikeOutline) {
  // Equal moments: the principal angle is undefined, the rectangle is not.
  const double x[] = {1, 4, 4, 1}, y[] = {1, 1, 4, 4};
  double w, h, a;
  Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a);
  EXPECT_TRUE(std::isfinite(a));
  EXPECT_NEAR(w, 3, 1e-12);
  EXPECT_NEAR(h, 3, 1e-12);
  double cx[36], cy[36];
  for (int k = 0; k < 36; k++) {
    cx[k] = 5 + 2 * std::cos(k * kPi / 18);
    cy[k] = 2 * std::sin(k * kPi / 18);
  }
  Polygon_Equivalent_Rectangle(36, cx, cy, &w, &h, &a);
  EXPECT_TRUE(std::isfinite(a));
  EXPECT_NEAR(w, h, 1e-9);
  EXPECT_NEAR(w * h, Polygon_Area(36, cx, cy), 1e-9);
}

TEST(PolygonProps, EquivalentRectangleOfTurnedRectangle) {
  // The 4 x 2 rectangle turned by 30 degrees about (1, 1).
  const double t = kPi / 6, c = std::cos(t), s = std::sin(t);
  const double bx[] = {-2, 2, 2, -2}, by[] = {-1, -1, 1, 1};
  double x[4], y[4];
  for (int k = 0; k < 4; k++) {
    x[k] = 1 + c * bx[k] - s * by[k];
    y[k] = 1 + s * bx[k] + c * by[k];
  }
  double w, h, a;
  Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a);
  // The turn that brings the outline back onto the axes.
  EXPECT_NEAR(a, -t, 1e-12);
  EXPECT_NEAR(w, 4, 1e-12);
  EXPECT_NEAR(h, 2, 1e-12);
}

}  // namespace
