// Union of plate outlines: overlaps, shared and partly shared edges, touching
// corners, containment, holes framed by plates, and what is ignored.

#include "sections/outlineunion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

OutlineLoop Rect(double y0, double z0, double y1, double z1) { return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}; }
OutlineLoop Reversed(OutlineLoop l) { return {l.rbegin(), l.rend()}; }

TEST(OutlineUnion, TableOfPlateArrangements) {
  struct Case {
    const char* what;
    std::vector<OutlineLoop> plates;
    std::vector<size_t> points;  // points of each loop, in the order found
    std::vector<double> areas;   // signed
  };
  const Case cases[] = {
      {"disjoint", {Rect(0, 0, 1, 1), Rect(3, 0, 4, 2)}, {4, 4}, {1, 2}},
      {"overlapping corners", {Rect(0, 0, 2, 2), Rect(1, 1, 3, 3)}, {8}, {7}},
      {"one edge shared", {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)}, {4}, {2}},
      // a T: the web stands on a part of the flange's edge
      {"part of an edge shared", {Rect(0, 0, 2, 1), Rect(0.5, 1, 1.5, 3)}, {8}, {4}},
      {"touching at a corner", {Rect(0, 0, 1, 1), Rect(1, 1, 2, 2)}, {4, 4}, {1, 1}},
      {"one inside the other", {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)}, {4}, {16}},
      {"twice the same, once clockwise", {Rect(0, 0, 1, 1), Reversed(Rect(0, 0, 1, 1))}, {4}, {1}},
      {"crossing plates", {Rect(0, 1, 3, 2), Rect(1, 0, 2, 3)}, {12}, {5}},
      // an L whose legs overlap in the corner square
      {"L overlapping in the corner", {Rect(0, 0, 10, 1), Rect(9, 0, 10, 10)}, {6}, {19}},
      {"no area or too few points", {{{0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {}}, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<OutlineLoop> loops;
    ASSERT_EQ(Outline_Union(k.plates, &loops), static_cast<int>(k.points.size()));
    for (size_t i = 0; i < loops.size(); ++i) {
      EXPECT_EQ(loops[i].size(), k.points[i]) << i;
      EXPECT_NEAR(Outline_Loop_Area(loops[i]), k.areas[i], 1e-9) << i;
    }
  }
}

// Four plates around a box: one outer loop, one hole, one region.
TEST(OutlineUnion, PlatesAroundABoxLeaveAHoleOfTheRegion) {
  const std::vector<OutlineLoop> plates = {Rect(0, 0, 10, 1), Rect(9, 0, 10, 8), Rect(0, 7, 10, 8), Rect(0, 0, 1, 8)};
  std::vector<OutlineLoop> loops;
  ASSERT_EQ(Outline_Union(plates, &loops), 2);
  std::vector<int> region_of;
  EXPECT_EQ(Outline_Regions(loops, &region_of), 1);
  double outer = 0, hole = 0;
  for (const OutlineLoop& l : loops) (Outline_Loop_Area(l) > 0 ? outer : hole) = Outline_Loop_Area(l);
  EXPECT_DOUBLE_EQ(outer, 80.0);
  EXPECT_DOUBLE_EQ(hole, -8.0 * 6.0);
  EXPECT_EQ(region_of, (std::vector<int>{0, 0}));
}

// An island in the hole of a box is a region of its own; a hole of the island
// belongs to the island, not to the box around it.
TEST(OutlineUnion, NestedRegionsTakeTheirOwnHoles) {
  const std::vector<OutlineLoop> loops = {Rect(0, 0, 20, 20), Reversed(Rect(2, 2, 18, 18)), Rect(5, 5, 15, 15),
                                          Reversed(Rect(8, 8, 12, 12))};
  std::vector<int> region_of;
  EXPECT_EQ(Outline_Regions(loops, &region_of), 2);
  EXPECT_EQ(region_of, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(Outline_Loop_Contains(loops[0], 1, 1), 1);
  EXPECT_EQ(Outline_Loop_Contains(loops[0], 21, 1), 0);
}

// Points that differ by rounding only are one point: a web ending a hair
// above the flange's edge still joins it.
TEST(OutlineUnion, RoundingGapsAreClosed) {
  std::vector<OutlineLoop> loops;
  ASSERT_EQ(Outline_Union({Rect(0, 0, 2, 1), Rect(0.5, 1 + 1e-12, 1.5, 3)}, &loops), 1);
  EXPECT_EQ(loops[0].size(), 8u);
  EXPECT_NEAR(Outline_Loop_Area(loops[0]), 4.0, 1e-9);
}

}  // namespace
