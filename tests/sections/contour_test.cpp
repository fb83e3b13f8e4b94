// Contour store: signed areas with arcs, orientation, arcs made polygons,
// regions with holes, refusals; and the prism export read back.

#include "sections/contour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>

#include "../test_folder.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct P {
  double y, z, bulge;
};

// Begins, fills and closes one contour; its signed area.
double AddContour(std::initializer_list<P> points, int sign) {
  EXPECT_GT(Contour_Begin(), 0);
  for (const P& p : points) EXPECT_EQ(Contour_Add_Point(p.y, p.z, p.bulge), 1);
  return Contour_Close(sign);
}

// A square of side a with its lower left corner at (y, z), anticlockwise.
double Square(double y, double z, double a, int sign) {
  return AddContour({{y, z, 0}, {y + a, z, 0}, {y + a, z + a, 0}, {y, z + a, 0}}, sign);
}

class ContourTest : public ::testing::Test {
 protected:
  void TearDown() override { Contour_Release(); }
};

TEST_F(ContourTest, SquareIsTurnedWhenItsSignIsWrong) {
  struct Case {
    bool clockwise;
    int sign;
    double area;
    bool reversed;
  };
  for (const Case& k : {Case{false, 1, 100.0, false}, Case{true, 1, 100.0, true}, Case{false, -1, -100.0, true},
                        Case{true, -1, -100.0, false}, Case{true, 0, -100.0, false}}) {
    SCOPED_TRACE(testing::Message() << "clockwise " << k.clockwise << " sign " << k.sign);
    ASSERT_EQ(Contour_Init(1, 2), 1);
    const double area = k.clockwise ? AddContour({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, k.sign)
                                    : AddContour({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, k.sign);
    EXPECT_DOUBLE_EQ(area, k.area);
    EXPECT_DOUBLE_EQ(Contour_Area(0), k.area);
    int n = 0;
    const ContourPoint* p = Contour_Points(0, &n);
    ASSERT_EQ(n, 5);  // the first point repeated at the end
    EXPECT_EQ(p[4].y, p[0].y);
    EXPECT_EQ(p[4].z, p[0].z);
    // The second point tells the running direction: (10, 0) as given, (0, 10) turned (and the reverse).
    const bool second_on_y = p[1].y == 10.0 && p[1].z == 0.0;
    EXPECT_EQ(second_on_y, k.clockwise == k.reversed);
  }
}

TEST_F(ContourTest, SemicircularBulgeAddsHalfADisc) {
  // Right side of a 10 x 10 square bulged out by a half circle of radius 5:
  // A = 100 + pi * 5^2 / 2 = 139.27. Outward on an anticlockwise contour is a
  // negative bulge; turning the contour moves and negates it.
  ASSERT_EQ(Contour_Init(2, 2), 1);
  const double expected = 100.0 + kPi * 25.0 / 2.0;
  EXPECT_NEAR(AddContour({{0, 0, 0}, {10, 0, -5}, {10, 10, 0}, {0, 10, 0}}, 1), expected, 1e-6);
  EXPECT_NEAR(AddContour({{0, 0, 0}, {10, 0, -5}, {10, 10, 0}, {0, 10, 0}}, -1), -expected, 1e-6);
  int n = 0;
  const ContourPoint* p = Contour_Points(1, &n);
  ASSERT_EQ(n, 5);
  // Turned: (0,0) (0,10) (10,10) (10,0) (0,0); the arc now starts at (10,10).
  EXPECT_EQ(p[2].y, 10.0);
  EXPECT_EQ(p[2].z, 10.0);
  EXPECT_EQ(p[2].bulge, 5.0);
  EXPECT_EQ(p[1].bulge, 0.0);
}

TEST_F(ContourTest, SegmentAreaFromTheRadius) {
  // Chord c = 10, height h = 2: r = (c^2/4 + h^2) / (2h) = 7.25,
  // A = r^2 acos((r - h)/r) - (r - h) sqrt(2rh - h^2) = 13.95.
  const double c = 10.0, h = 2.0, r = 7.25;
  const double hand = r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h);
  EXPECT_NEAR(Contour_Segment_Area(c, h), -hand, 1e-6);
  EXPECT_NEAR(Contour_Segment_Area(c, -h), hand, 1e-6);
  // More than half a circle: h = 8 over c = 10, r = (25 + 64)/16; the disc less the small segment.
  const double h2 = 8.0, r2 = 89.0 / 16.0;
  const double small = r2 * r2 * std::acos((h2 - r2) / r2) - (h2 - r2) * std::sqrt(2 * r2 * h2 - h2 * h2);
  EXPECT_NEAR(Contour_Segment_Area(c, -h2), kPi * r2 * r2 - small, 1e-6);
  EXPECT_NEAR(Contour_Segment_Area(c, 5.0), -kPi * 25.0 / 2.0, 1e-6);
  EXPECT_EQ(Contour_Segment_Area(0.0, 3.0), 0.0);
  EXPECT_EQ(Contour_Segment_Area(10.0, 0.0), 0.0);
}

TEST_F(ContourTest, ArcsBecomeStraightSegmentsOnTheEnlargedRadius) {
  // k = floor(theta_deg / 15 + 1) (mode 0) or floor(theta_deg / 6 + 1) (mode 1)
  // inserted points at steps phi = theta / (k + 1) on r (1 + (phi / sin phi - 1) / 2).
  struct Case {
    int mode;
    double bulge;    // over the chord (10,0)-(10,10)
    double theta;    // degrees
    int inserted;
  };
  // A minor arc is 4 atan(h / (c/2)) wide: h = 5 tan(theta / 4) over the chord of 10.
  const double b100 = -5.0 * std::tan(25.0 * kPi / 180.0), b200 = -5.0 * std::tan(50.0 * kPi / 180.0);
  for (const Case& k : {Case{0, b100, 100.0, 7}, Case{1, b100, 100.0, 17}, Case{0, b200, 200.0, 14},
                        Case{1, b200, 200.0, 34}}) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << " theta " << k.theta);
    ASSERT_EQ(Contour_Init(1, k.mode), 1);
    AddContour({{0, 0, 0}, {10, 0, k.bulge}, {10, 10, 0}, {0, 10, 0}}, 1);
    int n = 0;
    const ContourPoint* p = Contour_Points(0, &n);
    ASSERT_EQ(n, 5 + k.inserted);
    const double r = (k.bulge * k.bulge + 25.0) / (2.0 * std::fabs(k.bulge));
    const double cy = 10.0 - (r - std::fabs(k.bulge)), cz = 5.0;  // the bulge is outward (+y)
    const double phi = k.theta * kPi / 180.0 / (k.inserted + 1);
    const double enlarged = r * (1.0 + (phi / std::sin(phi) - 1.0) / 2.0);
    double y_far = 0.0;
    for (int i = 2; i < 2 + k.inserted; ++i) {
      EXPECT_NEAR(std::hypot(p[i].y - cy, p[i].z - cz), enlarged, 1e-9) << i;
      EXPECT_EQ(p[i].bulge, 0.0);
      y_far = std::fmax(y_far, p[i].y);
    }
    EXPECT_GT(y_far, 10.0 + 0.9 * std::fabs(k.bulge)) << "bulges outward";
    EXPECT_EQ(p[1].bulge, 0.0);
    EXPECT_EQ(p[2 + k.inserted].y, 10.0);
    EXPECT_EQ(p[2 + k.inserted].z, 10.0);
    // Equal steps: the first inserted point lies phi past the start.
    const double a0 = std::atan2(0.0 - cz, 10.0 - cy), a1 = std::atan2(p[2].z - cz, p[2].y - cy);
    EXPECT_NEAR(std::remainder(a1 - a0, 2 * kPi), phi, 1e-9);
  }
}

TEST_F(ContourTest, HoleInsideARegionIsSubtracted) {
  ASSERT_EQ(Contour_Init(4, 2), 1);
  EXPECT_DOUBLE_EQ(Square(0, 0, 10, 1), 100.0);
  EXPECT_DOUBLE_EQ(Square(2, 2, 4, -1), -16.0);    // hole in the first square
  EXPECT_DOUBLE_EQ(Square(20, 0, 5, 1), 25.0);     // a second region
  EXPECT_DOUBLE_EQ(Square(40, 40, 3, -1), -9.0);   // outside every region
  EXPECT_EQ(Contour_Finish(), 2);
  EXPECT_EQ(Contour_Region_Count(), 2);
  EXPECT_EQ(Contour_Region_Of(0), 0);
  EXPECT_EQ(Contour_Region_Of(1), 0);
  EXPECT_EQ(Contour_Region_Of(2), 1);
  EXPECT_EQ(Contour_Region_Of(3), -1);
  EXPECT_DOUBLE_EQ(Contour_Total_Area(), 100.0 - 16.0 + 25.0);
  double y0, y1, z0, z1;
  ASSERT_EQ(Contour_Bounds(&y0, &y1, &z0, &z1), 1);
  EXPECT_EQ(y0, 0.0);
  EXPECT_EQ(y1, 43.0);
  EXPECT_EQ(z0, 0.0);
  EXPECT_EQ(z1, 43.0);
}

TEST_F(ContourTest, HoleStartingOnTheOuterVertexIsNotInside) {
  ASSERT_EQ(Contour_Init(2, 2), 1);
  Square(0, 0, 10, 1);
  AddContour({{10, 10, 0}, {8, 10, 0}, {8, 8, 0}, {10, 8, 0}}, -1);
  EXPECT_EQ(Contour_Finish(), 1);
  EXPECT_EQ(Contour_Region_Of(1), -1);
  EXPECT_DOUBLE_EQ(Contour_Total_Area(), 100.0);
}

TEST_F(ContourTest, BadInputIsRefused) {
  // Nothing current: before any contour and after closing.
  ASSERT_EQ(Contour_Init(1, 2), 1);
  EXPECT_EQ(Contour_Add_Point(1, 2, 0), 0);
  EXPECT_EQ(Contour_Count(), 0);
  EXPECT_EQ(Contour_Begin(), 1);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Contour_Add_Point(nan, 0, 0), 0);
  EXPECT_EQ(Contour_Add_Point(0, inf, 0), 0);
  EXPECT_EQ(Contour_Add_Point(0, 0, nan), 0);
  int n = -1;
  Contour_Points(0, &n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Contour_Close(1), 0.0);
  EXPECT_EQ(Contour_Add_Point(1, 2, 0), 0);
  EXPECT_EQ(Contour_Close(1), 0.0);
  // The store is full.
  EXPECT_EQ(Contour_Begin(), 0);
  EXPECT_EQ(Contour_Add_Point(1, 2, 0), 0);
  EXPECT_EQ(Contour_Finish(), 0);
  // Zero, negative and oversized stores.
  for (int count : {0, -3, kContourMaxCount + 1}) {
    EXPECT_EQ(Contour_Init(count, 0), 0) << count;
    EXPECT_EQ(Contour_Begin(), 0);
    EXPECT_EQ(Contour_Add_Point(1, 2, 0), 0);
    EXPECT_EQ(Contour_Close(1), 0.0);
    EXPECT_EQ(Contour_Finish(), 0);
  }
  EXPECT_EQ(Contour_Points(5, &n), nullptr);
  EXPECT_EQ(Contour_Region_Of(-1), -1);
}

TEST_F(ContourTest, PointCountIsBounded) {
  ASSERT_EQ(Contour_Init(1, 2), 1);
  ASSERT_EQ(Contour_Begin(), 1);
  int added = 0;
  while (Contour_Add_Point(added % 2, added / 2 % 7, 0) == 1) ++added;
  EXPECT_EQ(added, kContourMaxPoints - 1);  // one place kept for the closing point
  Contour_Close(0);
  int n = 0;
  Contour_Points(0, &n);
  EXPECT_EQ(n, kContourMaxPoints);
}

TEST_F(ContourTest, ArcReplacementThatWouldOverflowDropsTheContour) {
  ASSERT_EQ(Contour_Init(1, 1), 1);
  ASSERT_EQ(Contour_Begin(), 1);
  // Every segment a half circle: 31 points each, far beyond the limit.
  const int points = kContourMaxPoints / 16;
  for (int i = 0; i < points; ++i) ASSERT_EQ(Contour_Add_Point(i, 0, i % 2 ? 0.5 : -0.5), 1);
  EXPECT_EQ(Contour_Close(1), 0.0);
  int n = -1;
  Contour_Points(0, &n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Contour_Finish(), 0);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SolidTest : public ContourTest {
 protected:
  TestFolder folder_{"solid"};
};

TEST_F(SolidTest, UnitSquarePrismReadBack) {
  // 100 x 100 cm square, member 200 cm along global z: 1 x 1 x 2 m.
  ASSERT_EQ(Contour_Init(1, 2), 1);
  Square(0, 0, 100, 1);
  ASSERT_EQ(Contour_Finish(), 1);
  const double start[3] = {0, 0, 0}, end[3] = {0, 0, 200}, ya[3] = {1, 0, 0}, za[3] = {0, 1, 0};
  const std::string path = folder_ / "square.txt";
  char error[128];
  ASSERT_EQ(Solid_Export(path.c_str(), start, end, ya, za, 7, error, sizeof error), 1) << error;
  const std::string z = " 0.00000 0.00000 0.00000\n";
  const std::string expected =
      // four sides, outward normals
      "4 7 1\n0.00000 -1.00000 0.00000\n"
      " 0 0.00000 0.00000 0.00000" + z + " 0 1.00000 0.00000 0.00000" + z +
      " 0 1.00000 0.00000 2.00000" + z + " 0 0.00000 0.00000 2.00000" + z +
      "4 7 1\n1.00000 0.00000 0.00000\n"
      " 0 1.00000 0.00000 0.00000" + z + " 0 1.00000 1.00000 0.00000" + z +
      " 0 1.00000 1.00000 2.00000" + z + " 0 1.00000 0.00000 2.00000" + z +
      "4 7 1\n0.00000 1.00000 0.00000\n"
      " 0 1.00000 1.00000 0.00000" + z + " 0 0.00000 1.00000 0.00000" + z +
      " 0 0.00000 1.00000 2.00000" + z + " 0 1.00000 1.00000 2.00000" + z +
      "4 7 1\n-1.00000 0.00000 0.00000\n"
      " 0 0.00000 1.00000 0.00000" + z + " 0 0.00000 0.00000 0.00000" + z +
      " 0 0.00000 0.00000 2.00000" + z + " 0 0.00000 1.00000 2.00000" + z +
      // start face against the member axis, end face along it
      "4 7 0\n0.00000 0.00000 -1.00000\n"
      " 0 0.00000 1.00000 0.00000" + z + " 0 1.00000 1.00000 0.00000" + z +
      " 0 1.00000 0.00000 0.00000" + z + " 0 0.00000 0.00000 0.00000" + z +
      "4 7 0\n0.00000 0.00000 1.00000\n"
      " 0 0.00000 0.00000 2.00000" + z + " 0 1.00000 0.00000 2.00000" + z +
      " 0 1.00000 1.00000 2.00000" + z + " 0 0.00000 1.00000 2.00000" + z;
  EXPECT_EQ(ReadAll(path), expected);
  std::remove(path.c_str());
}

TEST_F(SolidTest, HoleIsALoopOfTheEndFaces) {
  ASSERT_EQ(Contour_Init(2, 2), 1);
  Square(0, 0, 10, 1);
  Square(2, 2, 4, -1);
  ASSERT_EQ(Contour_Finish(), 1);
  const double start[3] = {0, 0, 0}, end[3] = {300, 0, 0}, ya[3] = {0, 2, 0}, za[3] = {0, 0, 3};
  const std::string path = folder_ / "hole.txt";
  ASSERT_EQ(Solid_Export(path.c_str(), start, end, ya, za, 1, nullptr, 0), 1);
  const std::string text = ReadAll(path);
  std::remove(path.c_str());
  // 8 side faces, then both end faces with 4 + 4 vertices, hole marked loop 1.
  size_t sides = 0;
  for (size_t at = text.find("4 1 1\n"); at != std::string::npos; at = text.find("4 1 1\n", at + 1)) ++sides;
  EXPECT_EQ(sides, 8u);
  EXPECT_NE(text.find("8 1 0\n-1.00000 0.00000 0.00000\n"), std::string::npos);
  EXPECT_NE(text.find("8 1 0\n1.00000 0.00000 0.00000\n"), std::string::npos);
  // A hole side faces into the hole: its edge (2,2)-(2,6) on y = 2 has normal +y.
  EXPECT_NE(text.find("4 1 1\n0.00000 1.00000 0.00000\n 0 0.00000 0.02000 0.02000"), std::string::npos);
  EXPECT_NE(text.find(" 1 3.00000 0.02000 0.02000"), std::string::npos);
}

TEST_F(SolidTest, BadInputIsRefusedAndTheOldFileKept) {
  const std::string path = folder_ / "kept.txt";
  { std::ofstream(path) << "old\n"; }
  const double o[3] = {0, 0, 0}, e[3] = {0, 0, 100}, ya[3] = {1, 0, 0}, za[3] = {0, 1, 0};
  const double nan3[3] = {std::nan(""), 0, 0}, zero[3] = {0, 0, 0};
  char error[128];
  ASSERT_EQ(Contour_Init(1, 2), 1);
  EXPECT_EQ(Solid_Export(path.c_str(), o, e, ya, za, 0, error, sizeof error), 0);  // no regions yet
  EXPECT_STREQ(error, "Volumenexport: keine Querschnittsfläche");
  Square(0, 0, 1, 1);
  ASSERT_EQ(Contour_Finish(), 1);
  struct Case {
    const double *start, *end, *y, *z;
    const char* message;
  };
  for (const Case& k : {Case{nan3, e, ya, za, "Volumenexport: ungültige Koordinaten"},
                        Case{o, e, ya, nan3, "Volumenexport: ungültige Koordinaten"},
                        Case{o, o, ya, za, "Volumenexport: Stab ohne Länge"},
                        Case{o, e, zero, za, "Volumenexport: Querschnittsachse ohne Richtung"}}) {
    EXPECT_EQ(Solid_Export(path.c_str(), k.start, k.end, k.y, k.z, 0, error, sizeof error), 0);
    EXPECT_STREQ(error, k.message);
  }
  EXPECT_EQ(Solid_Export((folder_ / "no-such-dir/x.txt").c_str(), o, e, ya, za, 0, error, sizeof error),
            0);
  EXPECT_STREQ(error, "Volumenexport: Datei nicht schreibbar");
  EXPECT_EQ(ReadAll(path), "old\n");
  std::remove(path.c_str());
}

}  // namespace
