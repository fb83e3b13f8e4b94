// Result buffer, shear chains, element values and the walk over the result
// tree of the outline model; its failures and its extent.

#include <cmath>
#include <string>

#include "core/memory.h"
#include "dwqb_outline_fixture.h"
#include "sections/dwqbparts.h"
#include "sections/dwqbplace.h"
#include "sections/dwqbtree.h"

namespace {

class DwqbResultTree : public DwqbOutlineTest {};

void Plate(int id, int a, int b, double ya, double za, double yb, double zb, double t) {
  Dwqb_Add_Node(a, ya, za);
  Dwqb_Add_Node(b, yb, zb);
  Dwqb_Add_Plain_Line(id, a, b, t);
}

TEST_F(DwqbResultTree, SinglePlateIsOnePartOneElementOneChain) {
  Plate(1, 1, 2, 0, 0, 10, 0, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const DwqbResultNode* root = Root();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count, 1);
  const DwqbResultNode* part = root->items.children[0];
  ASSERT_EQ(part->count, 1);
  ASSERT_EQ(part->shear_count, 1);
  const DwqbResultNode* e = part->items.children[0];
  EXPECT_EQ(e->kind, DWQB_NODE_ELEMENT);
  EXPECT_EQ(e->items.line, Dwqb_First_Line());
  EXPECT_EQ(Dwqb_First_Line()->element, e);
  // A free end at its start node: the chain starts and ends on this line.
  EXPECT_EQ(part->shear[0].flags, DWQB_SHEAR_CHAIN_FIRST | DWQB_SHEAR_FORWARD | DWQB_SHEAR_CHAIN_LAST);
  EXPECT_EQ(e->shear, &part->shear[0]);
  EXPECT_EQ(Run()->line_list->count, 1);
  EXPECT_EQ(Run()->line_list->shear_count, 1);
  // No cell: the whole outline 2 (10 + 1) is outer.
  EXPECT_EQ(e->outline_inner, 0.0);
  EXPECT_NEAR(e->outline_outer, 22.0, 1e-12);
  EXPECT_NEAR(e->poly[0], 10.0, 1e-12);
  EXPECT_EQ(root->tag, 0);
}

TEST_F(DwqbResultTree, ClosedTubeStartsByScoreWithOneEntryPerLine) {
  BuildBox(10, 5, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const DwqbResultNode* part = Root()->items.children[0];
  ASSERT_EQ(part->shear_count, 4);
  // No free end: the first chain starts at a node that still has two lines.
  EXPECT_EQ(part->shear[0].flags & (DWQB_SHEAR_CHAIN_FIRST | DWQB_SHEAR_CELL_START),
            DWQB_SHEAR_CHAIN_FIRST | DWQB_SHEAR_CELL_START);
  EXPECT_TRUE(part->shear[3].flags & DWQB_SHEAR_CHAIN_LAST);
  int seen = 0;
  for (int i = 0; i < 4; ++i) {
    seen |= 1 << (part->shear[i].line->id - 1);
    EXPECT_EQ(part->shear[i].line->element->shear, &part->shear[i]);
  }
  EXPECT_EQ(seen, 0xF);
  EXPECT_EQ(Root()->tag, 1);
  EXPECT_EQ(g_dwqb_section.cell_count, 1);
  // Outline lengths: inner ring 2 (9 + 4) faces the cell, outer ring 2 (11 + 6) not.
  EXPECT_NEAR(Root()->outline_inner, 26.0, 1e-9);
  EXPECT_NEAR(Root()->outline_outer, 34.0, 1e-9);
}

TEST_F(DwqbResultTree, SeparatePlatesAreTwoPartsOnlyInTheOutlineModel) {
  Plate(1, 1, 2, 0, 0, 10, 0, 1);
  Plate(2, 3, 4, 0, 5, 10, 5, 1);
  g_dwqb_plastic_enabled = 0;
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_NOT_CONNECTED);
  Dwqb_Clear_Model();
  Plate(1, 1, 2, 0, 0, 10, 0, 1);
  Plate(2, 3, 4, 0, 5, 10, 5, 1);
  g_dwqb_plastic_enabled = 1;
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  ASSERT_EQ(Root()->count, 2);
  for (int i = 0; i < 2; ++i) {
    const DwqbResultNode* part = Root()->items.children[i];
    ASSERT_EQ(part->count, 1);
    EXPECT_EQ(part->items.children[0]->items.line->id, i + 1);
    EXPECT_EQ(part->shear_count, 1);
  }
  EXPECT_EQ(Run()->line_list->items.children[1], Root()->items.children[1]->items.children[0]);
  EXPECT_NEAR(V(0), 20.0, 1e-12);
  EXPECT_NEAR(V(2), 2.5, 1e-12);
}

TEST_F(DwqbResultTree, ConnectingLineJoinsPartsWithoutArea) {
  Plate(1, 1, 2, 0, 0, 10, 0, 1);
  Plate(2, 3, 4, 0, 5, 10, 5, 1);
  const DwqbLineParams p = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(3, DWQB_LINE_CONNECTING, 1, 3, &p);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  ASSERT_EQ(Root()->count, 1);
  EXPECT_EQ(Dwqb_Find_Line(3)->element->kind, DWQB_NODE_CONNECTING);
  EXPECT_NEAR(V(0), 20.0, 1e-12);  // its outline is left out of the sums
  EXPECT_EQ(Dwqb_Find_Line(3)->part_support, DWQB_PART_NONE);
}

// Walk steps that log what they see.
std::string trail;
int LogRoot(DwqbResultNode*, void*) {
  trail += "R";
  return 1;
}
int LogPart(DwqbResultNode*, void*) {
  trail += "P";
  return 1;
}
int LogElement(DwqbLine* l, int, void*) {
  trail += "e" + std::to_string(l->id);
  return 1;
}
int StopAtLine2(DwqbShearEntry* e, void*) {
  trail += "s" + std::to_string(e->line->id);
  return e->line->id != 2;
}
int LogEnd(DwqbResultNode*, void*) {
  trail += "/";
  return 1;
}

TEST_F(DwqbResultTree, WalkStepsAndStops) {
  DwqbWalk w = {};
  w.root_begin = LogRoot;
  w.root_end = LogEnd;
  trail.clear();
  Dwqb_Free_Work_Buffers();
  EXPECT_EQ(Dwqb_Walk_Result_Tree(&w), 0);  // no root: no step
  EXPECT_EQ(trail, "");
  Plate(1, 1, 2, 0, 0, 10, 0, 1);
  Plate(2, 3, 4, 0, 5, 10, 5, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_EQ(Dwqb_Walk_Result_Tree(&w), 1);
  EXPECT_EQ(trail, "R/");  // only the root steps: the parts are not looked at
  trail.clear();
  w.part_begin = LogPart;
  w.element = LogElement;
  w.entry = StopAtLine2;
  w.part_end = LogEnd;
  EXPECT_EQ(Dwqb_Walk_Result_Tree(&w), 0);
  EXPECT_EQ(trail, "RPe1s1/Pe2s2");  // stopped in the second part: no part or root end
  int found = 0;
  const DwqbShearEntry* e = Dwqb_Find_Line_Element(2, &found);
  EXPECT_EQ(found, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->line->id, 2);
  EXPECT_EQ(Dwqb_Find_Line_Element(9, &found), nullptr);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(Dwqb_Line_Kind(nullptr), 0);
  EXPECT_EQ(Dwqb_Line_Kind(Dwqb_First_Line()), DWQB_LINE_PLATE);
}

TEST_F(DwqbResultTree, ShearExtremesWithOnePointSampleElevenPerLine) {
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  double lo1[5], hi1[5], lo11[5], hi11[5];
  Dwqb_Line_Value_Extremes(2, 1, lo1, 0.0, hi1, 1);
  Dwqb_Line_Value_Extremes(2, 11, lo11, 0.0, hi11, 1);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(lo1[k], lo11[k]);
    EXPECT_EQ(hi1[k], hi11[k]);
  }
  EXPECT_GT(hi11[4], 0.0);  // 1 / t
}

// Allocation failures: each work buffer of the outline model in turn.
class DwqbOutlineMemory : public DwqbOutlineTest {
 protected:
  static std::string refused;
  static int Refuse(const char* tag, size_t) { return refused == tag; }
  void TearDown() override {
    refused.clear();
    DwqbOutlineTest::TearDown();
  }
};
std::string DwqbOutlineMemory::refused;

TEST_F(DwqbOutlineMemory, EachBufferEndsTheRunIncompleteThenTheModelSucceeds) {
  for (const char* tag : {"dwqb result buffer", "dwqb shear array", "dwqb cells"}) {
    SCOPED_TRACE(tag);
    Dwqb_Free_Work_Buffers();
    Dwqb_Reset();
    BuildBox(10, 5, 1);
    g_dwqb_values[0] = 123.0;  // an earlier section's values
    g_dwqb_values[8] = 45.0;
    refused = tag;
    Mem_Set_Fail_Hook(Refuse);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_INCOMPLETE);
    testing::internal::GetCapturedStdout();
    Mem_Set_Fail_Hook(nullptr);
    for (double v : g_dwqb_values) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(g_dwqb_section.error, DWQB_OK);  // not pending
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_NEAR(V(0), 11 * 6 - 9 * 4, 1e-9);
  }
}

TEST_F(DwqbResultTree, EqualLegAnglePlatePartsComeFromTheSecondVariant) {
  BuildAngle(10, 1, 1.2, 0.6);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const DwqbLine* leg = Dwqb_First_Line();
  // Leg 9.5 from the corner of the centre lines. First variant: the largest
  // share the outline takes off at the corner, up to the root fillet's
  // tangent point at 1 + 1.2 from the heel: c = 10 - 2.2 = 7.8. Second
  // variant: the smallest, the outer face, which reaches the heel 0.5 beyond
  // the node: c = 10. The run leaves the second.
  EXPECT_NEAR(leg->part_c, 10.0, 1e-9);
  EXPECT_EQ(leg->part_support, DWQB_PART_START_SUPPORTED);
  EXPECT_EQ(Dwqb_Plate_Parts(1, 0), 2);
  EXPECT_NEAR(leg->part_c, 7.8, 1e-7);
  EXPECT_EQ(Dwqb_Plate_Parts(1, 1), 2);
  EXPECT_NEAR(leg->part_c, 10.0, 1e-9);
}

TEST_F(DwqbResultTree, OutlineExtentBoundsEverySegmentPoint) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  const DwqbLineParams p = {2, 2, 0, 0.2, -0.3, 0.4, 0.3, 0.2, 0.1};
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  double y0, z0, y1, z1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Dwqb_Model_Extent(&y0, &z0, &y1, &z1), DWQB_EXTENT_COMPUTED);
  testing::internal::GetCapturedStdout();
  bool touched[4] = {false, false, false, false};
  for (const DwqbOutlineSegment& s : Dwqb_First_Line()->segments) {
    if (!Dwqb_Segment_Present(&s)) continue;
    for (int i = 0; i <= 40; ++i) {
      double y, z;
      Dwqb_Outline_Segment_Point(-1.0 + i / 20.0, &s, &y, &z);
      EXPECT_GE(y, y0 - 1e-6);
      EXPECT_LE(y, y1 + 1e-6);
      EXPECT_GE(z, z0 - 1e-6);
      EXPECT_LE(z, z1 + 1e-6);
      touched[0] |= std::fabs(y - y0) < 1e-9;
      touched[1] |= std::fabs(y - y1) < 1e-9;
      touched[2] |= std::fabs(z - z0) < 1e-9;
      touched[3] |= std::fabs(z - z1) < 1e-9;
    }
  }
  for (bool t : touched) EXPECT_TRUE(t);
  EXPECT_NEAR(z0, -1.0, 1e-9);
  EXPECT_NEAR(z1, 1.0, 1e-9);
  // A calculation stores the extent; the next look-up returns it without the lines.
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  Dwqb_Find_Line(1)->segments[2].y_start = 1e6;
  double a, b, c, d;
  EXPECT_EQ(Dwqb_Model_Extent(&a, &b, &c, &d), DWQB_EXTENT_STORED);
  EXPECT_EQ(a, V(44));
  EXPECT_EQ(d, V(47));
  EXPECT_NEAR(a, y0, 1e-9);
  // A missing id keeps the cached line.
  const DwqbLine* cached = Dwqb_Find_Line(1);
  EXPECT_EQ(Dwqb_Line_Outline_Segments(7), nullptr);
  EXPECT_EQ(Dwqb_Find_Line(1), cached);
  EXPECT_EQ(Dwqb_Line_Outline_Segments(1), cached->segments);
}

}  // namespace
