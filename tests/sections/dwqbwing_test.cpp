// Winged-edge structure of the outline model.

#include <cmath>
#include <functional>
#include <string>

#include "dwqb_outline_fixture.h"
#include "sections/dwqbwing.h"

namespace {

class DwqbWingedEdge : public DwqbOutlineTest {};

struct EulerCase {
  const char* name;
  std::function<void()> build;
  int euler;  // n_nodes + n_cells - n_lines, the number of parts
  int cells;
};

int CellSides() {
  int n = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
    if (l->left_outline == l && (l->left_flags & DWQB_WE_CELL)) ++n;
    if (l->right_outline == l && (l->right_flags & DWQB_WE_CELL)) ++n;
  }
  return n;
}

TEST_F(DwqbWingedEdge, EulerChecksAndClasses) {
  const EulerCase cases[] = {
      {"straight line: 2 + 0 - 1", [] {
         Dwqb_Add_Node(1, 0, 0);
         Dwqb_Add_Node(2, 10, 0);
         Dwqb_Add_Plain_Line(1, 1, 2, 1);
       }, 1, 0},
      {"rectangle: 4 + 1 - 4", [] { BuildBox(10, 5, 1); }, 1, 1},
      {"two separate plates: 4 + 0 - 2", [] {
         Dwqb_Add_Node(1, 0, 0);
         Dwqb_Add_Node(2, 10, 0);
         Dwqb_Add_Node(3, 0, 5);
         Dwqb_Add_Node(4, 10, 5);
         Dwqb_Add_Plain_Line(1, 1, 2, 1);
         Dwqb_Add_Plain_Line(2, 3, 4, 1);
       }, 2, 0},
      {"two cells: 6 + 2 - 7", [] { BuildLadder(2, 10, 1); }, 1, 2},
      {"I section: 6 + 0 - 5", [] { BuildI(20, 10, 1, 10, 1, 0.5); }, 1, 0},
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dwqb_Reset();
    c.build();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Winged_Edge_Structure(), c.euler);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the check holds, nothing unlinked
    EXPECT_EQ(CellSides(), c.cells);
    int roots = 0;
    for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
      ASSERT_NE(l->left_outline, nullptr);
      ASSERT_NE(l->right_outline, nullptr);
      EXPECT_NE(l->left_flags & (DWQB_WE_CELL | DWQB_WE_OUTER), 0);
      EXPECT_NE(l->right_flags & (DWQB_WE_CELL | DWQB_WE_OUTER), 0);
      if (l->part_root == l) ++roots;
    }
    EXPECT_EQ(roots, c.euler);
  }
}

TEST_F(DwqbWingedEdge, RectangleHasItsCellInsideAndItsOuterOutlineOutside) {
  BuildBox(10, 5, 1);  // counter-clockwise: the left sides face the inside
  Winged_Edge_Structure();
  const DwqbLine* first = Dwqb_First_Line();
  for (const DwqbLine* l = first; l; l = l->next) {
    EXPECT_TRUE(l->left_flags & DWQB_WE_CELL) << l->id;
    EXPECT_TRUE(l->right_flags & DWQB_WE_OUTER) << l->id;
    EXPECT_EQ(l->left_outline, first);
    EXPECT_EQ(l->right_outline, first);
    EXPECT_TRUE(l->left_flags & DWQB_WE_FROM_LEFT);
    EXPECT_TRUE(l->right_flags & DWQB_WE_FROM_RIGHT);
    EXPECT_EQ(l->part_root, first);
  }
  // Turned round (clockwise lines), the inner outline lies on the right sides.
  Dwqb_Reset();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Node(3, 10, 5);
  Dwqb_Add_Node(4, 10, 0);
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Plain_Line(i, i, i % 4 + 1, 1);
  Winged_Edge_Structure();
  for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
    EXPECT_TRUE(l->right_flags & DWQB_WE_CELL) << l->id;
    EXPECT_TRUE(l->left_flags & DWQB_WE_OUTER) << l->id;
  }
}

TEST_F(DwqbWingedEdge, SingleLineTurnsAtItsFreeEnds) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Winged_Edge_Structure();
  const DwqbLine* l = Dwqb_First_Line();
  EXPECT_EQ(l->next_at_start, nullptr);
  EXPECT_EQ(l->prev_at_end, nullptr);
  // One outline round both sides, begun on the left: an outer outline.
  EXPECT_EQ(l->left_flags, DWQB_WE_START_LEFT | DWQB_WE_OUTER);
  EXPECT_EQ(l->right_flags, DWQB_WE_RIGHT | DWQB_WE_ROT_A | DWQB_WE_FROM_LEFT | DWQB_WE_OUTER);
}

TEST_F(DwqbWingedEdge, ArcLeavingTheNodeIsOrderedByItsTangent) {
  // At node 1: line 1 leaves at 0, line 2 at 90 degrees; line 3 is a
  // semicircle whose chord leaves at atan(0.1) = 5.7 degrees but whose
  // tangent leaves at 5.7 + 90 degrees.
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 0, 10);
  Dwqb_Add_Node(4, 10, 1);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 1, 3, 1);
  const DwqbLineParams arc = {1, 1, std::sqrt(101.0) / 2.0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(3, DWQB_LINE_PLATE, 1, 4, &arc);
  Winged_Edge_Structure();
  const DwqbLine* l1 = Dwqb_Find_Line(1);
  const DwqbLine* l2 = Dwqb_Find_Line(2);
  const DwqbLine* l3 = Dwqb_Find_Line(3);
  ASSERT_GT(l3->geometry.subdivisions, 0);
  // The cycle 1 -> 2 -> 3 -> 1 in ascending leaving angle.
  EXPECT_EQ(l1->next_at_start, l2);
  EXPECT_EQ(l2->next_at_start, l3);
  EXPECT_EQ(l3->next_at_start, l1);
  EXPECT_EQ(l1->prev_at_start, l3);
  EXPECT_EQ(l3->prev_at_start, l2);
}

TEST_F(DwqbWingedEdge, TJunctionLinksAThreeCycle) {
  // Leaving angles at the junction: line 2 at 0, line 3 (ending there) at
  // 3 pi / 2, line 1 (ending there) at pi.
  Dwqb_Add_Node(1, -5, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 5, 0);
  Dwqb_Add_Node(4, 0, -10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 2, 3, 1);
  Dwqb_Add_Plain_Line(3, 4, 2, 1);
  EXPECT_EQ(Winged_Edge_Structure(), 1);
  const DwqbLine* a = Dwqb_Find_Line(1);
  const DwqbLine* b = Dwqb_Find_Line(2);
  const DwqbLine* c = Dwqb_Find_Line(3);
  EXPECT_EQ(b->next_at_start, a);
  EXPECT_EQ(a->next_at_end, c);
  EXPECT_EQ(c->next_at_end, b);
  EXPECT_EQ(b->prev_at_start, c);
  EXPECT_EQ(c->prev_at_end, a);
  EXPECT_EQ(a->prev_at_end, b);
  EXPECT_TRUE(Dwqb_Linked_At_End(a));
  EXPECT_FALSE(Dwqb_Linked_At_Start(a));
}

TEST_F(DwqbWingedEdge, ANodeLinksItsFirstHundredLines) {
  // 101 spokes from the centre node; the 101st stays unlinked there and its
  // walks turn at the centre as at a free end.
  Dwqb_Add_Node(0, 0, 0);
  const double kPi = 3.14159265358979323846;
  for (int i = 1; i <= 101; ++i) {
    const double a = 2.0 * kPi * i / 101.0;
    Dwqb_Add_Node(i, 10 * std::cos(a), 10 * std::sin(a));
    Dwqb_Add_Plain_Line(i, 0, i, 0.1);
  }
  testing::internal::CaptureStdout();
  Winged_Edge_Structure();
  testing::internal::GetCapturedStdout();
  int linked = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
    if (l->next_at_start) ++linked;
    EXPECT_NE(l->left_outline, nullptr);
    EXPECT_NE(l->right_outline, nullptr);
  }
  EXPECT_EQ(linked, DWQB_WE_NODE_LINES);
  const DwqbLine* last = Dwqb_Find_Line(101);
  EXPECT_EQ(last->next_at_start, nullptr);
  EXPECT_EQ(last->prev_at_start, nullptr);
  // The whole calculation runs on top of it without writing beyond a line.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Dwqb_Calculate(), DWQB_OK);
  testing::internal::GetCapturedStdout();
}

}  // namespace
