// Line outlines with fillets and end cuts.

#include <cmath>
#include <string>

#include "dwqb_outline_fixture.h"
#include "sections/dwqboutl.h"
#include "sections/dwqbwing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class DwqbOutlines : public DwqbOutlineTest {
 protected:
  // The outline stage as the calculation runs it, with its messages.
  static std::string Build() {
    for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next)
      l->length = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
    testing::internal::CaptureStdout();
    Winged_Edge_Structure();
    Set_Line_Outlines();
    return testing::internal::GetCapturedStdout();
  }
  static const DwqbOutlineSegment& Seg(int line, int k) { return Dwqb_Find_Line(line)->segments[k]; }
  static unsigned Kind(const DwqbOutlineSegment& s) { return s.flags & 0xF0000000u; }
  // The outline of a line closes: every segment starts where the last ended.
  static void ExpectClosed(int line) {
    const DwqbLine* l = Dwqb_Find_Line(line);
    for (int k = 0; k < DWQB_SEGMENT_COUNT; ++k) {
      const DwqbOutlineSegment& a = l->segments[k];
      const DwqbOutlineSegment& b = l->segments[(k + 1) % DWQB_SEGMENT_COUNT];
      EXPECT_NEAR(a.y_end, b.y_start, 1e-9) << "line " << line << " segment " << k;
      EXPECT_NEAR(a.z_end, b.z_start, 1e-9) << "line " << line << " segment " << k;
      EXPECT_EQ(a.flags & DWQB_SEG_INDEX_MASK, static_cast<unsigned>(k));
    }
  }
  // An L corner at the origin: line 1 along +y, line 2 along +z, t 10.
  static void BuildCorner(double r_line1, double r_line2) {
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 100, 0);
    Dwqb_Add_Node(3, 0, 100);
    const DwqbLineParams a = {10, 10, 0, 0, 0, r_line1, 0, 0, 0};  // start, left: the inner face
    const DwqbLineParams b = {10, 10, 0, 0, 0, 0, r_line2, 0, 0};  // start, right: the inner face
    Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &a);
    Dwqb_Add_Line(2, DWQB_LINE_PLATE, 1, 3, &b);
  }
};

TEST_F(DwqbOutlines, UnequalRadiiAtACornerMeetInTheirMean) {
  BuildCorner(10, 12);
  EXPECT_EQ(Build(), "_Line_Outline(1->2): rad_l = 10.000 != rad_r = 12.000\n");
  // Re-entrant inner corner at (5, 5): the fillet of radius 11 has its centre
  // at (16, 16) and touches the faces at (16, 5) and (5, 16).
  const DwqbOutlineSegment& half_1 = Seg(1, 8);
  const DwqbOutlineSegment& half_2 = Seg(2, 1);
  EXPECT_EQ(Kind(half_1), DWQB_SEG_CIRCULAR);
  EXPECT_EQ(Kind(half_2), DWQB_SEG_CIRCULAR);
  EXPECT_NEAR(half_1.y_start, 16.0, 1e-6);
  EXPECT_NEAR(half_1.z_start, 5.0, 1e-6);
  EXPECT_NEAR(half_2.y_end, 5.0, 1e-6);
  EXPECT_NEAR(half_2.z_end, 16.0, 1e-6);
  // The middle of the fillet, shared by both lines, 11 from the centre.
  EXPECT_NEAR(std::hypot(half_1.y_end - 16.0, half_1.z_end - 16.0), 11.0, 1e-6);
  EXPECT_NEAR(half_1.y_end, half_2.y_start, 1e-12);
  // A 90 degree fillet: each half spans 45 degrees, max(20, 2 * floor(6.455 * pi / 8)) = 20.
  EXPECT_EQ(half_1.subdivisions, 20);
  EXPECT_EQ(half_2.subdivisions, 20);
  // The fillet fills the corner: its halves bulge towards (5, 5), to the
  // left of their chords (positive rise), by r - sqrt(r^2 - c^2 / 4).
  const double c = std::hypot(half_1.y_end - half_1.y_start, half_1.z_end - half_1.z_start);
  EXPECT_NEAR(half_1.rise, 11.0 - std::sqrt(121.0 - c * c / 4.0), 1e-9);
  EXPECT_GT(half_1.rise, 0.0);
  ExpectClosed(1);
  ExpectClosed(2);
  // The node pieces run from the middle of the fillet to the node point.
  EXPECT_EQ(Seg(1, 9).y_end, 0.0);
  EXPECT_EQ(Seg(1, 9).n_end, 0.0);
  EXPECT_EQ(Seg(1, 9).n_start, 0.5);
  EXPECT_TRUE(Seg(1, 9).flags & DWQB_SEG_JOINED_END);
  EXPECT_FALSE(Seg(1, 4).flags & DWQB_SEG_JOINED_END);
}

TEST_F(DwqbOutlines, SharpCornerHasZeroLengthCornerPieces) {
  BuildCorner(0, 0);
  EXPECT_EQ(Build(), "");
  // Outer faces meet at (-5, -5), inner faces at (5, 5).
  EXPECT_EQ(Kind(Seg(1, 1)), DWQB_SEG_ZERO_CORNER);
  EXPECT_EQ(Kind(Seg(1, 8)), DWQB_SEG_ZERO_CORNER);
  EXPECT_EQ(Kind(Seg(2, 1)), DWQB_SEG_ZERO_CORNER);
  EXPECT_EQ(Kind(Seg(2, 8)), DWQB_SEG_ZERO_CORNER);
  EXPECT_FALSE(Dwqb_Segment_Present(&Seg(1, 1)));
  EXPECT_NEAR(Seg(1, 1).y_start, -5.0, 1e-7);
  EXPECT_NEAR(Seg(1, 1).z_start, -5.0, 1e-7);
  EXPECT_NEAR(Seg(1, 8).y_start, 5.0, 1e-7);
  EXPECT_NEAR(Seg(1, 8).z_start, 5.0, 1e-7);
  EXPECT_NEAR(Seg(2, 8).y_start, -5.0, 1e-7);  // line 2's left face is the outer one
  EXPECT_EQ(Seg(1, 1).y_start, Seg(1, 1).y_end);
  ExpectClosed(1);
  ExpectClosed(2);
}

TEST_F(DwqbOutlines, CollinearLinesAreCutSquareAtTheNode) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 20, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 2);
  Dwqb_Add_Plain_Line(2, 2, 3, 2);
  EXPECT_EQ(Build(), "");
  // Line 1 ends and line 2 starts on the line y = 10 through the node.
  EXPECT_NEAR(Seg(1, 3).y_start, 10.0, 1e-9);
  EXPECT_NEAR(Seg(1, 3).z_start, -1.0, 1e-9);
  EXPECT_NEAR(Seg(1, 5).y_end, 10.0, 1e-9);
  EXPECT_NEAR(Seg(1, 5).z_end, 1.0, 1e-9);
  EXPECT_NEAR(Seg(2, 0).y_end, 10.0, 1e-9);
  EXPECT_NEAR(Seg(2, 0).z_end, -1.0, 1e-9);
  EXPECT_NEAR(Seg(2, 9).y_start, 10.0, 1e-9);
  EXPECT_NEAR(Seg(2, 9).z_start, 1.0, 1e-9);
  EXPECT_EQ(Seg(1, 4).y_end, 10.0);  // node piece to the node point
  EXPECT_EQ(Seg(1, 4).z_end, 0.0);
  ExpectClosed(1);
  ExpectClosed(2);
}

TEST_F(DwqbOutlines, ConnectingLineIsClosedPlainAndPassedOver) {
  // Line 3 (connecting) stands on the joint of two collinear plates, which
  // pass over it and meet each other.
  Dwqb_Add_Node(1, -10, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 10, 0);
  Dwqb_Add_Node(4, 0, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 2);
  Dwqb_Add_Plain_Line(2, 2, 3, 2);
  const DwqbLineParams connecting = {1, 1, 0, 0, 0, 3, 3, 3, 3};
  Dwqb_Add_Line(3, DWQB_LINE_CONNECTING, 2, 4, &connecting);
  EXPECT_EQ(Build(), "");
  EXPECT_NEAR(Seg(1, 5).y_end, 0.0, 1e-9);  // the top face cut square, not met by line 3
  EXPECT_NEAR(Seg(1, 5).z_end, 1.0, 1e-9);
  EXPECT_NEAR(Seg(2, 9).y_start, 0.0, 1e-9);
  // Line 3: plain corners at xi = -1 and +1 whatever its radii.
  for (int k : {1, 3, 6, 8}) EXPECT_EQ(Kind(Seg(3, k)), DWQB_SEG_ZERO_CORNER) << k;
  EXPECT_EQ(Seg(3, 1).s_start, -1.0);
  EXPECT_EQ(Seg(3, 3).s_end, 1.0);
  EXPECT_NEAR(Seg(3, 1).y_start, 0.5, 1e-12);
  EXPECT_NEAR(Seg(3, 1).z_start, 0.0, 1e-12);
  ExpectClosed(1);
  ExpectClosed(2);
  ExpectClosed(3);
}

TEST_F(DwqbOutlines, FreeEndsSquareCutAndRounded) {
  // Plate 0..10 along y, t 2; square start, end cut at 0.3 rad.
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  DwqbLineParams p = {2, 2, 0, 0, 0.3, 0, 0, 0, 0};
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  EXPECT_EQ(Build(), "");
  // Square: the corners are the face points at xi = -1, exactly.
  EXPECT_EQ(Seg(1, 0).y_end, 0.0);
  EXPECT_EQ(Seg(1, 0).z_end, -1.0);
  EXPECT_EQ(Seg(1, 8).y_start, 0.0);
  EXPECT_EQ(Seg(1, 8).z_start, 1.0);
  // The cut through the node point (10, 0) at 0.3 rad from the normal:
  // y = 10 + tan(0.3) on the right face (z = -1), 10 - tan(0.3) on the left.
  EXPECT_NEAR(Seg(1, 3).y_start, 10.0 + std::tan(0.3), 1e-9);
  EXPECT_NEAR(Seg(1, 3).z_start, -1.0, 1e-9);
  EXPECT_NEAR(Seg(1, 6).y_start, 10.0 - std::tan(0.3), 1e-9);
  EXPECT_NEAR(Seg(1, 6).z_start, 1.0, 1e-9);
  EXPECT_NEAR(Seg(1, 3).s_start, 1.0 + std::tan(0.3) / 5.0, 1e-9);
  ExpectClosed(1);

  // Rounded square start: radius 0.5 on the right corner; the fillet runs
  // from the end edge at (0, -0.5) to the face at (0.5, -1).
  Dwqb_Reset();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  DwqbLineParams q = {2, 2, 0, 0, 0, 0, 0.5, 0, 0};
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &q);
  EXPECT_EQ(Build(), "");
  const DwqbOutlineSegment& node = Seg(1, 0);
  const DwqbOutlineSegment& fillet = Seg(1, 1);
  EXPECT_EQ(Kind(node), DWQB_SEG_STRAIGHT);
  EXPECT_NEAR(node.y_end, 0.0, 1e-7);
  EXPECT_NEAR(node.z_end, -0.5, 1e-7);
  EXPECT_EQ(node.n_start, 0.0);
  EXPECT_EQ(node.n_end, -0.5);
  EXPECT_EQ(Kind(fillet), DWQB_SEG_CIRCULAR);
  EXPECT_NEAR(fillet.y_end, 0.5, 1e-7);
  EXPECT_NEAR(fillet.z_end, -1.0, 1e-7);
  EXPECT_NEAR(fillet.s_end, -0.9, 1e-8);
  EXPECT_EQ(fillet.n_start, -0.5);
  // The corner is rounded off: the arc bulges outwards, to the right.
  EXPECT_LT(fillet.rise, 0.0);
  double my, mz;
  Dwqb_Outline_Segment_Point(0.0, &fillet, &my, &mz);
  EXPECT_NEAR(std::hypot(my - 0.5, mz + 0.5), 0.5, 1e-7);
  ExpectClosed(1);
}

TEST_F(DwqbOutlines, PointInverseTangentAndIntersection) {
  DwqbLineGeometry straight, arc;
  Dwqb_Line_Geometry(1, 2, 11, 7, 0.0, 2.0, 4.0, DWQB_LINE_TOLERANCE, &straight);
  Dwqb_Line_Geometry(0, 0, 10, 0, -3.0, 1.0, 2.0, DWQB_LINE_TOLERANCE, &arc);
  for (const DwqbLineGeometry* g : {&straight, &arc}) {
    for (double xi : {-1.0, -0.3, 0.4, 1.0}) {
      for (double nu : {-1.0, 0.0, 0.7}) {
        double y, z, xi2, nu2;
        Dwqb_Line_Point(xi, nu, g, &y, &z);
        Dwqb_Line_Point_Inverse(y, z, g, &xi2, &nu2);
        EXPECT_NEAR(xi2, xi, 1e-12);
        EXPECT_NEAR(nu2, nu, 1e-12);
        // The tangent against a central difference.
        double ya, za, yb, zb, ty, tz;
        Dwqb_Line_Point(xi - 1e-6, nu, g, &ya, &za);
        Dwqb_Line_Point(xi + 1e-6, nu, g, &yb, &zb);
        Dwqb_Line_Tangent(xi, nu, g, &ty, &tz);
        EXPECT_NEAR(ty, (yb - ya) / 2e-6, 1e-6);
        EXPECT_NEAR(tz, (zb - za) / 2e-6, 1e-6);
      }
    }
  }
  double xi = 5, nu = 5;
  Dwqb_Line_Point_Inverse(1, 1, nullptr, &xi, &nu);
  EXPECT_EQ(xi, 0.0);
  EXPECT_EQ(nu, 0.0);
  // Two straight centre lines crossing at (5, 5).
  DwqbLineGeometry a, b;
  Dwqb_Line_Geometry(0, 5, 10, 5, 0, 0, 0, DWQB_LINE_TOLERANCE, &a);
  Dwqb_Line_Geometry(5, 0, 5, 20, 0, 0, 0, DWQB_LINE_TOLERANCE, &b);
  Dwqb_Set_Intersection_Curves(&a, 0.0, &b, 0.0);
  double xa, xb;
  EXPECT_EQ(Dwqb_Intersect_Offset_Curves(1.0, -1.0, &xa, &xb), 1);
  EXPECT_NEAR(xa, 0.0, 1e-6);
  EXPECT_NEAR(xb, -0.5, 1e-6);
}

TEST_F(DwqbOutlines, CutAlongTheLineFindsNoPoint) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 2);
  DwqbLine* l = Dwqb_First_Line();
  l->length = 10;
  double xi = 1.0;
  testing::internal::CaptureStdout();
  // A cut direction of rot + pi/2 = pi runs along the face: no intersection.
  EXPECT_EQ(Calc_Line_Node_Rot_Outline(l->end, l, kPi / 2.0, &xi, 1.0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 2, Rot = 1.571, Linie 1\n");
  EXPECT_EQ(xi, 1.0);
}

TEST_F(DwqbOutlines, FilletRiseAndSubdivisionRules) {
  // A whole quarter-circle fillet of radius 2: chord 2 sqrt 2, half angle pi/4,
  // floor(6.455 * pi/4) = 5, 2 * 5 = 10, at least 20.
  const double c = 2.0 * std::sqrt(2.0);
  EXPECT_NEAR(Dwqb_Fillet_Rise(2.0, c), -(2.0 - std::sqrt(2.0)), 1e-12);
  EXPECT_NEAR(Dwqb_Fillet_Rise(-2.0, c), 2.0 - std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Dwqb_Fillet_Subdivisions(Dwqb_Fillet_Rise(2.0, c), c), 20);
  // A semicircle: half angle pi/2, floor(10.14) = 10, 20; a 300 degree arc 2 * 16.
  EXPECT_EQ(Dwqb_Fillet_Subdivisions(2.0, 4.0), 20);
  EXPECT_EQ(Dwqb_Fillet_Subdivisions(0.001 * 4.0, 4.0), 0);
  // A chord longer than the diameter keeps the rise |r|.
  EXPECT_EQ(Dwqb_Fillet_Rise(1.0, 5.0), -1.0);
}

int CountChords(double, double, double, double, double, double, void* user) {
  ++*static_cast<int*>(user);
  return 1;
}

TEST_F(DwqbOutlines, ChordIteratorWalksTheSubdivisions) {
  DwqbLineGeometry straight, quarter;
  Dwqb_Line_Geometry(0, 0, 10, 0, 0, 1, 1, DWQB_LINE_TOLERANCE, &straight);
  // A quarter circle has 10 subdivisions (Part of the line geometry).
  Dwqb_Line_Geometry(0, 0, 10, 10, -10.0 + 5.0 * std::sqrt(2.0), 1, 1, DWQB_LINE_TOLERANCE, &quarter);
  int n = 0;
  EXPECT_EQ(Dwqb_Line_Chords(&straight, CountChords, &n), 1);
  EXPECT_EQ(n, 1);
  n = 0;
  Dwqb_Line_Chords(&quarter, CountChords, &n);
  EXPECT_EQ(n, quarter.subdivisions);
  EXPECT_EQ(quarter.subdivisions, 10);
}

}  // namespace
