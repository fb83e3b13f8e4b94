#include "core/polygon_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/polygon_props.h"
#include "core/ulmo.h"

namespace {

// The square 0..10, counter-clockwise.
const double kSqX[] = {0, 10, 10, 0};
const double kSqY[] = {0, 0, 10, 10};

// A U open at the top: the notch x 1..2, y 1..3 is outside.
const double kUX[] = {0, 3, 3, 2, 2, 1, 1, 0};
const double kUY[] = {0, 0, 3, 3, 1, 1, 3, 3};

std::vector<double> V(const double* p, int n) { return std::vector<double>(p, p + n); }

TEST(PolygonOps, PointInPolygonOnTheSquare) {
  struct Case {
    double px, py;
    int expected;
  } cases[] = {
      {5, 5, 1},       {9.9999, 5, 1},  // inside
      {15, 5, 0},      {-3, 5, 0},     {5, -0.1, 0}, {25, 25, 0},  // outside
      {10, 5, 2},      {5, 10, 2},     // on an edge
      {0, 0, 2},       {10, 10, 2},    // on a corner
  };
  for (const Case& c : cases)
    EXPECT_EQ(Point_In_Polygon(4, kSqX, kSqY, c.px, c.py), c.expected) << c.px << "," << c.py;
  EXPECT_EQ(Point_In_Polygon(2, kSqX, kSqY, 5, 5), 0);  // too few points
  EXPECT_EQ(Point_In_Polygon(1, kSqX, kSqY, 0, 0), 0);
  EXPECT_EQ(Point_In_Polygon(0, kSqX, kSqY, 5, 5), -1);
  EXPECT_EQ(Point_In_Polygon(4, nullptr, kSqY, 5, 5), -1);
  EXPECT_EQ(Point_In_Polygon(4, kSqX, nullptr, 5, 5), -1);
}

TEST(PolygonOps, PointInPolygonEscapesARayThroughAVertex) {
  // From (2, 2) the first ray heads for (8, 8) through the corner (4, 4).
  const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 4, 4};
  EXPECT_EQ(Point_In_Polygon(4, x, y, 2, 2), 1);
  EXPECT_EQ(Point_In_Polygon(4, x, y, 1, 1), 1);  // the same corner again
  // Clockwise and with small coordinates (reference point (1, 1)).
  const double cx[] = {0, 0, 0.4, 0.4}, cy[] = {0, 0.4, 0.4, 0};
  EXPECT_EQ(Point_In_Polygon(4, cx, cy, 0.2, 0.2), 1);
  EXPECT_EQ(Point_In_Polygon(4, cx, cy, 0.5, 0.2), 0);
}

TEST(PolygonOps, PointInPolygonNonConvex) {
  EXPECT_EQ(Point_In_Polygon(8, kUX, kUY, 1.5, 2), 0);  // in the notch
  EXPECT_EQ(Point_In_Polygon(8, kUX, kUY, 0.5, 2), 1);
  EXPECT_EQ(Point_In_Polygon(8, kUX, kUY, 2.5, 2.5), 1);
  EXPECT_EQ(Point_In_Polygon(8, kUX, kUY, 1.5, 0.5), 1);
  EXPECT_EQ(Point_In_Polygon(8, kUX, kUY, 1.5, 1), 2);  // the notch's floor
}

TEST(PolygonOps, BoundaryLengthInside) {
  // The right halves of the bottom and top edges and the whole right edge.
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {-1, -1, 3, 3};
  EXPECT_NEAR(Boundary_Length_Inside(4, ax, ay, 4, bx, by), 4, 1e-12);
  EXPECT_NEAR(Boundary_Length_Inside(4, ax, ay, 4, ax, ay), 8, 1e-12);  // on B's boundary
  const double fx[] = {5, 6, 6, 5}, fy[] = {5, 5, 6, 6};
  EXPECT_EQ(Boundary_Length_Inside(4, ax, ay, 4, fx, fy), 0);
}

TEST(PolygonOps, BoundaryLengthInsideNonConvex) {
  // A thin strip across both prongs of the U: each long edge is inside over
  // x 0.5..1 and 2..3 (1.5), the left edge wholly (0.2). The bottom edge
  // meets the U's edges in the reverse of its own direction.
  const double sx[] = {0.5, 4, 4, 0.5}, sy[] = {1.9, 1.9, 2.1, 2.1};
  EXPECT_NEAR(Boundary_Length_Inside(4, sx, sy, 8, kUX, kUY), 3.2, 1e-12);
}

TEST(PolygonOps, OverlapSampled) {
  const double ux[] = {0, 1, 1, 0}, uy[] = {0, 0, 1, 1};
  double area, width, height;
  // All 100 x 100 samples hit; the box spans the outer samples' centres.
  EXPECT_EQ(Polygon_Overlap_Sampled(4, ux, uy, 4, ux, uy, &area, &width, &height), 1);
  EXPECT_NEAR(area, 1, 1e-9);
  EXPECT_NEAR(width, 0.99, 1e-9);
  EXPECT_NEAR(height, 0.99, 1e-9);
  EXPECT_NEAR(Polygon_Overlap_Area(4, ux, uy, 4, ux, uy), 1, 1e-9);

  const double fx[] = {3, 4, 4, 3};
  EXPECT_EQ(Polygon_Overlap_Sampled(4, ux, uy, 4, fx, uy, &area, &width, &height), 0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(Polygon_Overlap_Area(4, ux, uy, 4, fx, uy), 0);

  // Two 2 x 2 squares sharing a 1 x 1 corner; sampled on cells of 0.03.
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  EXPECT_NEAR(Polygon_Overlap_Area(4, ax, ay, 4, bx, by), 1, 0.05);
}

TEST(PolygonOps, OverlapSampledWithoutWidthOrHeight) {
  // Flat boxes would divide by a zero height or width.
  const double lx[] = {0, 1, 2}, ly[] = {0, 0, 0};
  const double vx[] = {0, 0, 0}, vy[] = {0, 1, 2};
  double area = 1, width = 1, height = 1;
  EXPECT_EQ(Polygon_Overlap_Sampled(3, lx, ly, 3, lx, ly, &area, &width, &height), 0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(height, -2e100);
  EXPECT_EQ(Polygon_Overlap_Sampled(3, vx, vy, 3, vx, vy, &area, &width, &height), 0);
  const double px[] = {1, 1, 1}, py[] = {1, 1, 1};
  EXPECT_EQ(Polygon_Overlap_Sampled(3, px, py, 3, px, py, &area, &width, &height), 0);
  EXPECT_EQ(Polygon_Overlap_Sampled(2, kSqX, kSqY, 4, kSqX, kSqY, &area, &width, &height), 0);
}

TEST(PolygonOps, CutSquareByLine) {
  const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
  double* ox = nullptr;
  double* oy = nullptr;
  int count = -1;
  const double lx[] = {1, 1}, ly[] = {0, 2};  // upwards: keeps x < 1
  EXPECT_EQ(Cut_Polygon_By_Line(4, x, y, lx, ly, &count, &ox, &oy), 1);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(V(ox, 4), (std::vector<double>{0, 1, 1, 0}));
  EXPECT_EQ(V(oy, 4), (std::vector<double>{0, 0, 2, 2}));

  // Along the bottom edge: its ends arrive as crossings of the side edges.
  const double bx[] = {0, 2}, by[] = {0, 0};
  EXPECT_EQ(Cut_Polygon_By_Line(4, x, y, bx, by, &count, &ox, &oy), 1);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(V(ox, 4), (std::vector<double>{2, 2, 0, 0}));
  EXPECT_EQ(V(oy, 4), (std::vector<double>{0, 2, 2, 0}));

  // Wholly to the right of a downward line: nothing kept, no cut.
  const double rx[] = {5, 5}, ry[] = {2, 0};
  EXPECT_EQ(Cut_Polygon_By_Line(4, x, y, rx, ry, &count, &ox, &oy), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ox, nullptr);
  // Wholly to the left: every vertex, no cut.
  const double left_x[] = {5, 5}, left_y[] = {0, 2};
  EXPECT_EQ(Cut_Polygon_By_Line(4, x, y, left_x, left_y, &count, &ox, &oy), 0);
  EXPECT_EQ(count, 4);
  Free_Block(&ox);
  Free_Block(&oy);
}

TEST(PolygonOps, OffsetSquareClosedAndOpen) {
  double x[4], y[4];
  std::copy(kSqX, kSqX + 4, x);
  std::copy(kSqY, kSqY + 4, y);
  Offset_Point_List(x, y, 4, 1);  // left of a counter-clockwise outline: inwards
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(x[k], kSqX[k] == 0 ? 1 : 9, 1e-12) << k;
    EXPECT_NEAR(y[k], kSqY[k] == 0 ? 1 : 9, 1e-12) << k;
  }
  std::copy(kSqX, kSqX + 4, x);
  std::copy(kSqY, kSqY + 4, y);
  Offset_Point_List(x, y, -4, 1);  // open: the ends stay on their edges' normals
  const double ex[] = {0, 9, 9, 0}, ey[] = {1, 1, 9, 9};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(x[k], ex[k], 1e-12) << k;
    EXPECT_NEAR(y[k], ey[k], 1e-12) << k;
  }
  // Outwards with a negative distance, and a straight vertex in an edge.
  double sx[] = {0, 5, 10, 10, 0}, sy[] = {0, 0, 0, 10, 10};
  Offset_Point_List(sx, sy, 5, -2);
  EXPECT_NEAR(sx[0], -2, 1e-12);
  EXPECT_NEAR(sy[0], -2, 1e-12);
  EXPECT_NEAR(sx[1], 5, 1e-12);
  EXPECT_NEAR(sy[1], -2, 1e-12);
  EXPECT_NEAR(sx[2], 12, 1e-12);
  EXPECT_NEAR(sy[2], -2, 1e-12);

  double tx[] = {0, 4}, ty[] = {0, 0};  // two points: the one edge moves
  Offset_Point_List(tx, ty, 2, 1);
  EXPECT_NEAR(ty[0], 1, 1e-12);
  EXPECT_NEAR(ty[1], 1, 1e-12);
  std::copy(kSqX, kSqX + 4, x);
  std::copy(kSqY, kSqY + 4, y);
  Offset_Point_List(x, y, 4, 0.000001);  // below the tolerance
  Offset_Point_List(x, y, 1, 1);
  Offset_Point_List(x, y, 100, 1);  // too many points: not even read
  EXPECT_EQ(V(x, 4), V(kSqX, 4));
}

TEST(PolygonOps, ScaleWidenAndPushAboutTheCentroid) {
  double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
  Scale_About_Centroid(4, x, y, 2);
  EXPECT_EQ(V(x, 4), (std::vector<double>{-1, 3, 3, -1}));
  EXPECT_EQ(V(y, 4), (std::vector<double>{-1, -1, 3, 3}));

  double wx[] = {1, 2, 1, 0}, wy[] = {0, 1, 2, 1};  // a diamond about (1, 1)
  Widen_About_Centroid(4, wx, wy, 1, 0.5);
  EXPECT_EQ(V(wx, 4), (std::vector<double>{1, 3, 1, -1}));
  EXPECT_EQ(V(wy, 4), (std::vector<double>{-0.5, 1, 2.5, 1}));

  double px[] = {0, 2, 2, 0}, py[] = {0, 0, 2, 2};
  Push_Vertices_Out(4, px, py, std::sqrt(2.0));  // corners out along the diagonals
  const double ex[] = {-1, 3, 3, -1}, ey[] = {-1, -1, 3, 3};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(px[k], ex[k], 1e-12) << k;
    EXPECT_NEAR(py[k], ey[k], 1e-12) << k;
  }

  // Without area there is no centroid: the points stay.
  double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
  Scale_About_Centroid(3, lx, ly, 3);
  Widen_About_Centroid(3, lx, ly, 1, 1);
  Push_Vertices_Out(3, lx, ly, 1);
  EXPECT_EQ(V(lx, 3), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(V(ly, 3), (std::vector<double>{0, 1, 2}));
}

TEST(PolygonOps, CleaningOutlines) {
  double x[] = {0, 0, 1, 1}, y[] = {0, 0, 0, 1};
  EXPECT_EQ(Remove_Repeated_Points(4, x, y), 3);
  EXPECT_EQ(V(x, 3), (std::vector<double>{0, 1, 1}));
  EXPECT_EQ(V(y, 3), (std::vector<double>{0, 0, 1}));
  double sx[] = {2, 2.000001, 2}, sy[] = {3, 3, 3.000004};  // all one point at 5 decimals
  EXPECT_EQ(Remove_Repeated_Points(3, sx, sy), 0);
  EXPECT_EQ(sx[1], 2.000001);  // left as they were

  // A counter-clockwise arrow: the notch corner (2, 1) turns clockwise.
  double ax[] = {0, 4, 4, 2, 0}, ay[] = {0, 0, 4, 1, 4};
  EXPECT_EQ(Remove_Reflex_Vertices(5, ax, ay), 4);
  EXPECT_EQ(V(ax, 4), (std::vector<double>{0, 4, 4, 0}));
  EXPECT_EQ(V(ay, 4), (std::vector<double>{0, 0, 4, 4}));
}

TEST(PolygonOps, SelfCrossings) {
  const double bx[] = {0, 2, 2, 0}, by[] = {0, 2, 0, 2};  // a bow tie crosses at (1, 1)
  EXPECT_EQ(Count_Self_Crossings(4, bx, by, 1), 1);
  EXPECT_EQ(Count_Self_Crossings(4, bx, by, 0), 1);  // open, the same crossing
  EXPECT_EQ(Count_Self_Crossings(4, kSqX, kSqY, 1), 0);
  EXPECT_EQ(Count_Self_Crossings(8, kUX, kUY, 1), 0);
  EXPECT_EQ(Count_Self_Crossings(2, bx, by, 0), 0);  // one edge
  // A star drawn in one stroke crosses itself five times.
  double sx[5], sy[5];
  for (int k = 0; k < 5; k++) {
    const double a = 3.14159265358979323846 / 2 + k * 4 * 3.14159265358979323846 / 5;
    sx[k] = std::cos(a);
    sy[k] = std::sin(a);
  }
  EXPECT_EQ(Count_Self_Crossings(5, sx, sy, 1), 5);
}

}  // namespace
