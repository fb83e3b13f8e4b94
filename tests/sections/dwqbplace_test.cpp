// Placement and extent of the model, line-local coordinates, outline segments
// and points on the faces of a line.

#include "sections/dwqbplace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds nothing to the shared fixture; it only gives the placement tests a suite name of their own.
class DwqbPlacement : public DwqbTest {};

TEST_F(DwqbPlacement, ZeroPlacementChangesNothing) {
  DwqbLineParams p = {1.0, 3.0, 2.0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Node(1, 1, 2);
  Dwqb_Add_Node(2, 11, 2);
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  // Copied by value because Dwqb_Find_Line points at the live record; a reference would compare
  // the placed line with itself.
  const DwqbLineGeometry before = Dwqb_Find_Line(1)->geometry;
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(Dwqb_Place_Model(zero), 1);
  EXPECT_EQ(Dwqb_First_Node()->y, 1.0);
  // Bitwise on purpose: even a change in the last digit from a needless recomputation would fail
  // here.
  EXPECT_EQ(std::memcmp(&before, &Dwqb_Find_Line(1)->geometry, sizeof(before)), 0);
}

TEST_F(DwqbPlacement, QuarterTurnMakesAHorizontalLineVertical) {
  DwqbLineParams p = {1.0, 3.0, 2.0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  const DwqbLineGeometry before = Dwqb_Find_Line(1)->geometry;
  // The shift comes first, then the turn about the origin. In the reverse order the nodes would
  // land on (5, 1) and (5, 11).
  const double place[3] = {5, 1, kPi / 2};
  Dwqb_Place_Model(place);
  // Hand: (0, 0) + (5, 1) turned by 90 degrees is (-1, 5); (10, 0) -> (-1, 15).
  EXPECT_NEAR(Dwqb_First_Node()->y, -1.0, 1e-12);
  EXPECT_NEAR(Dwqb_First_Node()->z, 5.0, 1e-12);
  EXPECT_NEAR(Dwqb_First_Node()->next->y, -1.0, 1e-12);
  EXPECT_NEAR(Dwqb_First_Node()->next->z, 15.0, 1e-12);
  const DwqbLineGeometry& g = Dwqb_Find_Line(1)->geometry;
  EXPECT_NEAR(g.direction, kPi / 2, 1e-12);
  // A rigid motion leaves the shape alone, so rise and thickness must match exactly; only values
  // that depend on position or angle get a tolerance.
  EXPECT_EQ(g.rise, 2.0);
  EXPECT_EQ(g.half_t_mean, before.half_t_mean);
  EXPECT_EQ(g.half_t_slope, before.half_t_slope);
  EXPECT_NEAR(g.length, before.length, 1e-12);
  // The arc centre (5, -5.25) (hand: R = (25 + 4)/4, 5.25 below the chord)
  // moves to (10, -4.25) and turns to (4.25, 10).
  EXPECT_NEAR(g.centre_y, 4.25, 1e-12);
  EXPECT_NEAR(g.centre_z, 10.0, 1e-12);
}

// Takes the extent through its sources in turn: the lines, a stored box, the outline model and an
// empty model.
TEST_F(DwqbPlacement, ExtentOfTheLinesAndTheStoredExtent) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 100, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 10);
  double y0, z0, y1, z1;
  // The line runs along y, so its thickness 10 spreads to z = -5 and 5 while y ends at the nodes.
  EXPECT_EQ(Dwqb_Model_Extent(&y0, &z0, &y1, &z1), DWQB_EXTENT_COMPUTED);
  EXPECT_EQ(y0, 0.0);
  EXPECT_EQ(y1, 100.0);
  EXPECT_EQ(z0, -5.0);
  EXPECT_EQ(z1, 5.0);
  // The slots hold y0, y1, z0, z1, which is not the order of the arguments: y0 comes from slot 44
  // and z1 from slot 47.
  g_dwqb_values[44] = -1, g_dwqb_values[45] = 2, g_dwqb_values[46] = -3, g_dwqb_values[47] = 4;
  EXPECT_EQ(Dwqb_Model_Extent(&y0, &z0, &y1, &z1), DWQB_EXTENT_STORED);
  EXPECT_EQ(y0, -1.0);
  EXPECT_EQ(z1, 4.0);
  // y1 now equals y0, a box without width, so the stored values are passed over and the extent is
  // computed again.
  g_dwqb_values[45] = -1;  // not a valid box
  g_dwqb_plastic_enabled = 1;
  // Outline model: the square-ended plate outline bounds the same box.
  EXPECT_EQ(Dwqb_Model_Extent(&y0, &z0, &y1, &z1), DWQB_EXTENT_COMPUTED);
  EXPECT_NEAR(y0, 0.0, 1e-12);
  EXPECT_NEAR(y1, 100.0, 1e-12);
  EXPECT_NEAR(z0, -5.0, 1e-12);
  EXPECT_NEAR(z1, 5.0, 1e-12);
  g_dwqb_plastic_enabled = 0;
  Dwqb_Reset();
  // An empty model still reports a computed extent, with zero instead of an untouched or inverted
  // limit.
  EXPECT_EQ(Dwqb_Model_Extent(&y0, &z0, &y1, &z1), DWQB_EXTENT_COMPUTED);
  EXPECT_EQ(y1, 0.0);
}

// Round trip from (s, n) to a point and back, for a straight line and for arcs bowed to either
// side.
TEST_F(DwqbPlacement, LocalCoordinatesInvertThePointOfALine) {
  const double rises[] = {0.0, 3.0, -4.0};
  for (double rise : rises) {
    SCOPED_TRACE(rise);
    // Each pass uses the same node and line ids again, so the model has to be emptied first.
    Dwqb_Reset();
    DwqbLineParams p = {1.0, 2.0, rise, 0, 0, 0, 0, 0, 0};
    // The nodes are 6 and 8 apart, a chord of 10. Rises 3 and -4 stay below the semicircle's 5,
    // with radii (25 + 9) / 6 = 5.67 and (25 + 16) / 8 = 5.125.
    Dwqb_Add_Node(1, 2, 1);
    Dwqb_Add_Node(2, 8, 9);
    Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
    const DwqbLine* l = Dwqb_Find_Line(1);
    for (double s : {-0.9, -0.3, 0.0, 0.5}) {
      for (double n : {-1.0, -0.25, 0.0, 0.7}) {
        double y, z, s2, n2;
        Dwqb_Line_Point(s, n, &l->geometry, &y, &z);
        Dwqb_Line_Local_Coordinates(l, y, z, &s2, &n2);
        EXPECT_NEAR(s2, s, 1e-12);
        EXPECT_NEAR(n2, n, 1e-12);
      }
    }
    double y, z;
    // s = -1 is the start node whatever the rise, since the arc passes through both ends of its
    // chord.
    Dwqb_Line_Centre_Point_Of_Line(l, -1.0, &y, &z);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_NEAR(z, 1.0, 1e-12);
  }
  // Starting from 1 shows that the null line really writes zeros.
  double s = 1, n = 1;
  Dwqb_Line_Local_Coordinates(nullptr, 1, 1, &s, &n);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(n, 0.0);
}

// The last two arguments are positions on the plate line, not the segment's own parameter, which
// runs from -1 to 1 between its ends.
DwqbOutlineSegment Straight(double ys, double zs, double ye, double ze, double s0, double s1) {
  DwqbOutlineSegment g;
  // Must precede the assignments: it gives the fields not set here, such as the rise, a defined
  // value.
  Dwqb_Segment_Reset(&g);
  g.flags = DWQB_SEG_VALID;
  g.y_start = ys;
  g.z_start = zs;
  g.y_end = ye;
  g.z_end = ze;
  g.s_start = s0;
  g.s_end = s1;
  return g;
}

TEST(DwqbOutlineSegment, PointsOnStraightAndFreeArcSegments) {
  DwqbOutlineSegment s = Straight(1, 2, 5, 10, -1, 1);
  double y, z;
  Dwqb_Outline_Segment_Point(-1, &s, &y, &z);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 2.0);
  Dwqb_Outline_Segment_Point(1, &s, &y, &z);
  EXPECT_EQ(y, 5.0);
  EXPECT_EQ(z, 10.0);
  Dwqb_Outline_Segment_Point(0, &s, &y, &z);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(z, 6.0);
  // The radius (c²/4 + f²) / (2f) has the rise f as divisor, so f = 0 needs the straight form.
  s.flags |= DWQB_SEG_ARC;  // a free arc without rise is straight
  Dwqb_Outline_Segment_Point(0, &s, &y, &z);
  EXPECT_NEAR(y, 3.0, 1e-12);
  EXPECT_NEAR(z, 6.0, 1e-12);
  DwqbOutlineSegment arc = Straight(0, 0, 10, 0, -1, 1);
  arc.flags |= DWQB_SEG_ARC;
  arc.rise = 5.0;  // semicircle: apex at t = 0
  Dwqb_Outline_Segment_Point(0, &arc, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-12);
  EXPECT_NEAR(z, 5.0, 1e-12);
  Dwqb_Outline_Segment_Point(1, &arc, &y, &z);
  EXPECT_NEAR(y, 10.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  Dwqb_Outline_Segment_Point(0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_FALSE(Dwqb_Segment_Present(nullptr));
  DwqbOutlineSegment unset = s;
  // The valid flag is still set in this copy; the unset flag outweighs it.
  unset.flags |= DWQB_SEG_UNSET;
  EXPECT_FALSE(Dwqb_Segment_Present(&unset));
}

// A plate (0, 0)-(10, 0), t 2, with its outline of ten straight segments.
class DwqbFaces : public DwqbTest {
 protected:
  // Borrowed from the model, which owns the line; tests may edit its segments directly.
  DwqbLine* l = nullptr;
  void SetUp() override {
    DwqbTest::SetUp();
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Plain_Line(1, 1, 2, 2.0);
    l = Dwqb_Find_Line(1);
    DwqbOutlineSegment* g = l->segments;
    // The segments form a closed anticlockwise loop, each starting where the last one ended: out
    // along z = -1, back along z = 1. On the faces s = y / 5 - 1, so y = 2.5 gives -0.5; the end
    // caps keep s constant.
    g[0] = Straight(0, 0, 0, -1, -1, -1);
    g[1] = Straight(0, -1, 2.5, -1, -1, -0.5);
    g[2] = Straight(2.5, -1, 7.5, -1, -0.5, 0.5);
    g[3] = Straight(7.5, -1, 10, -1, 0.5, 1);
    g[4] = Straight(10, -1, 10, 0, 1, 1);
    g[5] = Straight(10, 0, 10, 1, 1, 1);
    g[6] = Straight(10, 1, 7.5, 1, 1, 0.5);
    g[7] = Straight(7.5, 1, 2.5, 1, 0.5, -0.5);
    g[8] = Straight(2.5, 1, 0, 1, -0.5, -1);
    g[9] = Straight(0, 1, 0, 0, -1, -1);
  }
};

TEST_F(DwqbFaces, SidePointsBetweenCentreLineAndFaces) {
  double y, z;
  Dwqb_Line_Side_Point(l, 0.2, -1.0, &y, &z);
  EXPECT_NEAR(y, 6.0, 1e-12);
  EXPECT_NEAR(z, -1.0, 1e-12);
  // The upper face runs backwards, from s = 0.5 to -0.5: s = 0.2 is 0.3 of the way, y = 7.5 - 0.3
  // * 5 = 6.
  Dwqb_Line_Side_Point(l, 0.2, 1.0, &y, &z);
  EXPECT_NEAR(y, 6.0, 1e-12);
  EXPECT_NEAR(z, 1.0, 1e-12);
  Dwqb_Line_Side_Point(l, 0.2, 0.0, &y, &z);
  EXPECT_NEAR(y, 6.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
  Dwqb_Line_Side_Point(l, -0.8, -0.5, &y, &z);
  EXPECT_NEAR(y, 1.0, 1e-12);
  EXPECT_NEAR(z, -0.5, 1e-12);
  Dwqb_Line_Side_Point(nullptr, 0, 1, &y, &z);
  EXPECT_EQ(y, 0.0);
  // A middle segment of zero length answers its own point for every s.
  l->segments[2].s_end = l->segments[2].s_start;
  // Ending segment 1 early leaves s = -0.6 outside it, so the answer has to come from the middle
  // segment, whose s range of zero cannot be divided by.
  l->segments[1].s_end = -0.9;
  Dwqb_Line_Side_Point(l, -0.6, -1.0, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-12);  // segment 2 at t = 0
  EXPECT_NEAR(z, -1.0, 1e-12);
}

// Entry i of the four vectors is one piece, from (ya, za) to (yb, zb).
struct Pieces {
  std::vector<double> ya, za, yb, zb;
  int limit = 1000;
};

// Stores the piece before testing the limit, so a limit of 2 keeps two pieces and the second call
// returns 0 to stop the walk.
int Collect(double ya, double za, double yb, double zb, double, double, void* user) {
  Pieces* p = static_cast<Pieces*>(user);
  p->ya.push_back(ya);
  p->za.push_back(za);
  p->yb.push_back(yb);
  p->zb.push_back(zb);
  return static_cast<int>(p->ya.size()) < p->limit ? 1 : 0;
}

TEST_F(DwqbFaces, WalkAndClipTheOutline) {
  Pieces p;
  // Four equal pieces of the 5 long segment are 1.25 each, so the first ends at 3.75.
  EXPECT_EQ(Dwqb_Walk_Outline_Segment(&l->segments[2], 4, Collect, &p), 1);
  ASSERT_EQ(p.ya.size(), 4u);
  EXPECT_NEAR(p.yb[0], 3.75, 1e-12);
  EXPECT_NEAR(p.yb[3], 7.5, 1e-12);
  Pieces stop;
  stop.limit = 2;
  EXPECT_EQ(Dwqb_Walk_Outline_Segment(&l->segments[2], 4, Collect, &stop), 0);
  EXPECT_EQ(stop.ya.size(), 2u);
  EXPECT_EQ(Dwqb_Walk_Outline_Segment(nullptr, 4, Collect, &p), 0);

  // Clipped at the middle: the outline of the half plate, closed through the
  // centre line; hand area 5 x 2.
  Pieces half;
  EXPECT_EQ(Dwqb_Clip_Line_Outline(l, 0.0, Collect, &half), 1);
  double area2 = 0;
  // Shoelace sum, twice the signed area. The lower and upper faces give 5 each and the cut at y =
  // 5 gives 10, so a missing closing edge would halve the result.
  for (size_t i = 0; i < half.ya.size(); ++i) area2 += half.ya[i] * half.zb[i] - half.yb[i] * half.za[i];
  EXPECT_NEAR(area2 / 2, 10.0, 1e-12);
  for (size_t i = 0; i < half.ya.size(); ++i) EXPECT_LE(half.yb[i], 5.0 + 1e-12);
  Pieces refuse;
  // The refusal of the very first piece must come back as the result of the clip.
  refuse.limit = 1;
  EXPECT_EQ(Dwqb_Clip_Line_Outline(l, 0.0, Collect, &refuse), 0);
}

}  // namespace
