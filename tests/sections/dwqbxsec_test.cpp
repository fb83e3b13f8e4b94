// The plate outlines as a general section: nodes, edges and groups per line,
// the warping strain planes and the section-level step that removes their
// common plane and scales them to I_ω.

#include "sections/dwqbxsec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqb_outline_fixture.h"
#include "sections/xsinteg.h"

namespace {

class OutlineSection : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    g_dwqb_thick_moments = 1;
    flags_ = g_xsinteg_flags;
  }
  void TearDown() override {
    g_xsinteg_flags = flags_;
    DwqbOutlineTest::TearDown();
  }
  static XmasqueSection* Build() {
    EXPECT_EQ(Dwqb_Build_Outline_Section(nullptr), 1);
    return Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT);
  }
  static int PresentSegments(int line_id) {
    const DwqbLine* l = Dwqb_Find_Line(line_id);
    int n = 0;
    for (const DwqbOutlineSegment& s : l->segments) n += Dwqb_Segment_Present(&s) ? 1 : 0;
    return n;
  }
  uint32_t flags_;
};

// Two free plates, each with its caps and sides as straight segments: k
// segments give k + 1 nodes and k + 1 edges (the last one closes the outline
// with zero length), the keys of the second line continue from the first.
TEST_F(OutlineSection, StraightSegmentsGiveNodesAndEdgesWithRunningKeys) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 0, 5);
  Dwqb_Add_Node(4, 10, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Dwqb_Add_Plain_Line(2, 3, 4, 0.5);
  Dwqb_Add_Plain_Line(3, 2, 4, 0.5);  // connects them
  ASSERT_EQ(Dwqb_Calculate(), 0);
  XmasqueSection* s = Build();
  ASSERT_NE(s, nullptr);
  int nodes = 0, edges = 0;
  ASSERT_EQ(Xmasque_Group_Count(s), 3);
  // The groups stand in the order the result tree hands the lines over.
  for (int i = 0; i < 3; ++i) {
    const XmasqueGroup* g = Xmasque_Group_At(s, i);
    ASSERT_NE(g, nullptr);
    const int id = g->header.key;
    SCOPED_TRACE(id);
    const int k = PresentSegments(id);
    ASSERT_GT(k, 0);
    EXPECT_EQ(g->type, XMASQUE_GROUP_AREA);
    EXPECT_EQ(Xmasque_Polygon_Edge_Count(g), k + 1);
    for (int e = 0; e < k + 1; ++e) EXPECT_EQ(Xmasque_Polygon_Edge_At(g, e)->header.key, edges + e + 1);
    // Each edge starts where the previous one ended; the last closes the ring.
    for (int e = 0; e < k + 1; ++e) {
      const XmasqueEdge* a = Xmasque_Polygon_Edge_At(g, e);
      const XmasqueEdge* b = Xmasque_Polygon_Edge_At(g, (e + 1) % (k + 1));
      EXPECT_EQ(a->end, b->start);
      EXPECT_EQ(a->rise, 0.0);
    }
    EXPECT_EQ(Xmasque_Polygon_Edge_At(g, 0)->start->header.key, nodes + 1);
    nodes += k + 1;
    edges += k + 1;
    const XmasqueMaterial* m = Xmasque_Find_Material_By_Key(s, id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(g->material, m);
    EXPECT_EQ(Xmasque_Material_Typ(m), XMASQUE_TYP_STEEL);
    EXPECT_STREQ(m->name, "DWQB");
  }
  EXPECT_EQ(Xmasque_Node_Count(s), nodes);
  EXPECT_EQ(Xmasque_Edge_Count(s), edges);
}

// The general section works in m: every node is the model's point times 0.01.
TEST_F(OutlineSection, CoordinatesAreTheModelsTimesAHundredth) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  XmasqueSection* s = Build();
  ASSERT_NE(s, nullptr);
  const DwqbLine* web = Dwqb_Find_Line(5);
  const DwqbOutlineSegment* first = nullptr;
  for (const DwqbOutlineSegment& seg : web->segments)
    if (!first && Dwqb_Segment_Present(&seg)) first = &seg;
  ASSERT_NE(first, nullptr);
  double y, z;
  Dwqb_Outline_Segment_Point(-1.0, first, &y, &z);
  const XmasqueGroup* g = Xmasque_Find_Group_By_Key(s, 5);
  ASSERT_NE(g, nullptr);
  const XmasqueNode* n = Xmasque_Polygon_Edge_At(g, 0)->start;
  EXPECT_DOUBLE_EQ(n->y, 0.01 * y);
  EXPECT_DOUBLE_EQ(n->z, 0.01 * z);
  // The area of the groups is the outline's: IPE 200 A = 28.48 cm² (EN 10365 28.5).
  double v[XSINTEG_SV_COUNT];
  ASSERT_EQ(Xsinteg_Section_Values(s, XSINTEG_SELECT_ALL, 1, v), 1);
  EXPECT_NEAR(v[XSINTEG_SV_AREA] * 1e4, 28.48, 0.005 * 28.48);
}

// A connecting line (kind 1) gets its stress-strain line and an empty group.
TEST_F(OutlineSection, ConnectingLineHasNoOutline) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 10, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  const DwqbLineParams seam = {0.4, 0.4, 0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(2, DWQB_LINE_CONNECTING, 2, 3, &seam);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  XmasqueSection* s = Build();
  ASSERT_NE(s, nullptr);
  const XmasqueGroup* g = Xmasque_Find_Group_By_Key(s, 2);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Xmasque_Polygon_Edge_Count(g), 0);
  EXPECT_NE(Xmasque_Find_Material_By_Key(s, 2), nullptr);
  EXPECT_EQ(Xsinteg_Plane_Flags(&g->strain), 0u);
  EXPECT_EQ(Xmasque_Node_Count(s), PresentSegments(1) + 1);
}

// The planes stand for the warping ordinate about the shear centre: over the
// section ∫f² dA = I_ω, and they have no part in common with 1, y, z.
// IPE 200 of EN 10365: I_ω 12 990 cm⁶ (the outline model's own value).
TEST_F(OutlineSection, WarpingPlanesCarryTheWarpingConstant) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  XmasqueSection* s = Build();
  ASSERT_NE(s, nullptr);
  const uint32_t saved = Xsinteg_Get_Flags();
  Xsinteg_Set_Flags(saved | XSINTEG_FOURTH_MODE);
  XmasqueOptions o = {XMASQUE_OPT_FOURTH_MODE, 0, 0.0};
  Xmasque_Set_Calc_Options(s, &o);
  double v[XSINTEG_SV_COUNT];
  ASSERT_EQ(Xsinteg_Section_Values(s, XSINTEG_SELECT_ALL, 0, v), 1);
  Xsinteg_Set_Flags(saved);
  const double I_w = g_dwqb_values[29];
  EXPECT_NEAR(I_w, 12990.0, 0.01 * 12990.0);
  EXPECT_NEAR(v[XSINTEG_SV_FOURTH] * 1e12, I_w, 1e-6 * I_w);  // m⁶ to cm⁶
  // Every plate line is marked; the flange halves mirror each other.
  for (int id = 1; id <= 5; ++id) {
    const XmasqueGroup* g = Xmasque_Find_Group_By_Key(s, id);
    ASSERT_NE(g, nullptr);
    if (id == 5) continue;  // the web of an I does not warp
    EXPECT_EQ(Xsinteg_Plane_Flags(&g->strain), XSINTEG_PLANE_ACTIVE) << id;
  }
  const XmasqueGroup* a = Xmasque_Find_Group_By_Key(s, 1);
  const XmasqueGroup* b = Xmasque_Find_Group_By_Key(s, 2);
  EXPECT_NEAR(a->strain.v[1], b->strain.v[1], 1e-12);   // the same slope in y
  EXPECT_NEAR(a->strain.v[0], -b->strain.v[0], 1e-12);  // about the web
}

// A line whose outline sums leave the fit without a determinant gets no plane.
TEST_F(OutlineSection, DegenerateLineGetsAnUnmarkedZeroPlane) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  DwqbResultNode* E = Dwqb_Find_Line(1)->element;
  for (int i = 0; i < 6; ++i) E->poly[i] = 0.0;
  XmasqueSection* s = Build();
  ASSERT_NE(s, nullptr);
  const XmasqueGroup* g = Xmasque_Find_Group_By_Key(s, 1);
  for (double c : g->strain.v) EXPECT_EQ(c, 0.0);
  EXPECT_EQ(Xsinteg_Plane_Flags(&Xmasque_Find_Group_By_Key(s, 2)->strain), XSINTEG_PLANE_ACTIVE);
}

// ---- the section-level step on a section of its own ----

class FinishSection : public ::testing::Test {
 protected:
  void SetUp() override {
    flags_ = g_xsinteg_flags;
    Xsinteg_Set_Flags(flags_ | XSINTEG_FOURTH_MODE);
    section_ = Xmasque_New_Section(1, 0);
    ASSERT_NE(section_, nullptr);
    double law[XMASQUE_PARAM_COUNT];
    Xmasque_Bilinear_Material_Params(210000.0, 235.0, 150.0, 0.0, law);
    XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL, "test", law);
    ASSERT_EQ(Xmasque_Add_Material(section_, m), 1);
    group_ = Xmasque_New_Polygon(1, m);
    ASSERT_EQ(Xmasque_Add_Group(section_, group_), 1);
    XsintegVector4 plane = {{1.0, 2.0, 3.0, 0.0}};
    Xsinteg_Set_Plane_Flags(&plane, XSINTEG_PLANE_ACTIVE);
    Xmasque_Set_Group_Strain(group_, &plane);
    context_.section = section_;
    // M = unit matrix.
    root_.poly[0] = root_.poly[3] = root_.poly[5] = 1.0;
  }
  void TearDown() override {
    Xmasque_Free_Section(section_);
    g_xsinteg_flags = flags_;
  }
  uint32_t flags_;
  XmasqueSection* section_ = nullptr;
  XmasqueGroup* group_ = nullptr;
  DwqbExportContext context_ = {};
  DwqbResultNode root_ = {};
};

TEST_F(FinishSection, RemovesTheCommonPlaneAndKeepsEqualSums) {
  context_.sum_fit = 0.5;
  context_.sum_fit_y = 0.2;
  context_.sum_fit_z = -0.1;
  context_.sum_fit2 = 1.3;   // 1.0 after the plane (0.25 + 0.04 + 0.01) is taken off
  context_.sum_omega2 = 1.0;  // equal then: no scaling
  EXPECT_EQ(Dwqb_Export_Finish_Section(&root_, &context_), 1);
  EXPECT_DOUBLE_EQ(group_->strain.v[0], 1.0 - 0.5e-4);
  EXPECT_DOUBLE_EQ(group_->strain.v[1], 2.0 - 0.2e-2);
  EXPECT_DOUBLE_EQ(group_->strain.v[2], 3.0 + 0.1e-2);
  EXPECT_DOUBLE_EQ(context_.sum_fit2, 1.0);
  EXPECT_EQ(Xsinteg_Plane_Flags(&group_->strain), XSINTEG_PLANE_ACTIVE);
}

TEST_F(FinishSection, DegenerateSectionIsOnlyScaled) {
  root_ = DwqbResultNode{};  // det M = 0
  context_.sum_fit = 0.5;
  context_.sum_fit2 = 1.0;
  context_.sum_omega2 = 4.0;
  EXPECT_EQ(Dwqb_Export_Finish_Section(&root_, &context_), 1);
  EXPECT_DOUBLE_EQ(group_->strain.v[0], 2.0);
  EXPECT_DOUBLE_EQ(group_->strain.v[1], 4.0);
  EXPECT_DOUBLE_EQ(group_->strain.v[2], 6.0);
  EXPECT_EQ(Dwqb_Export_Finish_Section(nullptr, &context_), 1);
  context_.section = nullptr;
  EXPECT_EQ(Dwqb_Export_Finish_Section(&root_, &context_), 1);
}

}  // namespace
