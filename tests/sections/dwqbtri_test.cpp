// Triangulation of the plate outlines: the counts of the strips, slices of
// arcs, refinement, weld seams, the area the mesh covers, the stresses at the
// nodes and their extremes, and the failure paths.

#include "sections/dwqbtri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/memory.h"
#include "dwqb_outline_fixture.h"

namespace {

class Triangulation : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    g_dwqb_thick_moments = 1;
  }
  void TearDown() override {
    Dwqbtri_Free(tri_);
    tri_ = nullptr;
    Mem_Set_Fail_Hook(nullptr);
    DwqbOutlineTest::TearDown();
  }
  // Plate 10 × 1 cm upright, free at both ends: caps and sides only.
  static void Plate() {
    Dwqb_Add_Node(1, 0, -5);
    Dwqb_Add_Node(2, 0, 5);
    Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  }
  void Mesh(const DwqbTriOptions* o = nullptr) {
    const DwqbTriPointRefs refs = {DWQB_REF_CENTROID, 0, 0, DWQB_AXES_PRINCIPAL, 0, DWQB_REF_SHEAR_CENTRE, 0, 0};
    Dwqbtri_Free(tri_);
    tri_ = Dwqbtri_Triangulate_Outline(&refs, o);
    ASSERT_NE(tri_, nullptr);
  }
  // Σ of the triangles' areas, for one line id or all (-1).
  double MeshArea(int line_id = -1) const {
    double a = 0.0;
    for (int i = 0; i < tri_->triangle_count; ++i) {
      const DwqbTriangle& t = tri_->triangles[i];
      if (line_id >= 0 && t.line_id != line_id) continue;
      const DwqbTriNode *A = tri_->nodes[t.nodes[0]], *B = tri_->nodes[t.nodes[1]], *C = tri_->nodes[t.nodes[2]];
      a += 0.5 * std::fabs((B->y - A->y) * (C->z - A->z) - (C->y - A->y) * (B->z - A->z));
    }
    return a;
  }
  DwqbTriangulation* tri_ = nullptr;
};

// Caps of three nodes each and one middle strip of 10 slices: 9 inner slices
// of three new nodes, 33 nodes and 4 triangles a slice; the mesh covers the
// plate.
TEST_F(Triangulation, PlateOfCapsAndSides) {
  Plate();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  const DwqbOutlineSegment* seg = Dwqb_Line_Outline_Segments(1);
  ASSERT_NE(seg, nullptr);
  for (int k : {0, 2, 4, 5, 7, 9}) EXPECT_TRUE(seg[k].flags & DWQB_SEG_VALID) << k;
  Mesh();
  EXPECT_EQ(tri_->node_count, 33);
  EXPECT_EQ(tri_->triangle_count, 40);
  EXPECT_NEAR(MeshArea(), 10.0, 1e-9);
  for (int i = 0; i < tri_->node_count; ++i) {
    EXPECT_EQ(tri_->nodes[i]->index, i);
    EXPECT_EQ(tri_->nodes[i]->line_id, 1);
    EXPECT_EQ(tri_->nodes[i]->line_index, 0);
    EXPECT_NEAR(tri_->nodes[i]->t, 1.0, 1e-12);
  }
  // Both arrays grew in steps of 20.
  EXPECT_EQ(tri_->node_capacity, 40);
  EXPECT_EQ(tri_->triangle_capacity, 40);
}

TEST_F(Triangulation, RefinementLevels) {
  Plate();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    DwqbTriOptions o = DWQBTRI_DEFAULT_OPTIONS;
    o.refinement = level;
    Mesh(&o);
    EXPECT_EQ(tri_->triangle_count, 40 * level * level);
    EXPECT_EQ(tri_->node_count, 33 + 40 * (level == 2 ? 6 : 10));
    EXPECT_NEAR(MeshArea(), 10.0, 1e-9);
  }
}

// An arc side slices by its subdivisions within the middle part's limits:
// min(20, 30) = 20, and 15 as they are.
TEST_F(Triangulation, ArcSidesSliceByTheirSubdivisions) {
  const double R = 10.0;
  Dwqb_Add_Node(1, -R, 0);
  Dwqb_Add_Node(2, R, 0);
  const DwqbLineParams p = {0.5, 0.5, R, 0, 0, 0, 0, 0, 0};  // a semicircle
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  DwqbOutlineSegment* seg = Dwqb_Line_Outline_Segments(1);
  ASSERT_TRUE(seg[2].flags & DWQB_SEG_ARC);
  ASSERT_TRUE(seg[7].flags & DWQB_SEG_ARC);
  for (int k : {30, 15}) {
    SCOPED_TRACE(k);
    seg[2].subdivisions = seg[7].subdivisions = k;
    Mesh();
    const int n = k < 20 ? k : 20;
    EXPECT_EQ(tri_->triangle_count, 4 * n);
    EXPECT_EQ(tri_->node_count, 6 + 3 * (n - 1));
  }
  // Hand: the ring's half area π (10.25² − 9.75²)/2 = 5π, less the chords' segments.
  EXPECT_NEAR(MeshArea(), 5.0 * 3.14159265358979, 0.01 * 5.0 * 3.14159265358979);
}

// IPE 200 with its root fillets: every line's mesh covers its outline area.
TEST_F(Triangulation, MeshCoversTheOutlinesOfAnI) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Mesh();
  double total = 0.0;
  for (int id = 1; id <= 5; ++id) {
    const double A = Dwqb_Find_Line(id)->element->poly[0];
    EXPECT_NEAR(MeshArea(id), A, 1e-3 * A) << id;
    total += A;
  }
  EXPECT_NEAR(MeshArea(), total, 1e-3 * total);
}

TEST_F(Triangulation, WeldSeamsOnlyWithTheirFlag) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 10, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  const DwqbLineParams seam = {0.4, 0.4, 0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(2, DWQB_LINE_CONNECTING, 2, 3, &seam);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  auto seam_triangles = [&]() {
    int n = 0;
    for (int i = 0; i < tri_->triangle_count; ++i) n += tri_->triangles[i].line_id == 2 ? 1 : 0;
    return n;
  };
  Mesh();
  EXPECT_EQ(seam_triangles(), 0);
  DwqbTriOptions o = DWQBTRI_DEFAULT_OPTIONS;
  o.flags = DWQBTRI_WELD_SEAMS;
  Mesh(&o);
  EXPECT_GT(seam_triangles(), 0);
}

// Plate 10 × 1 cm: σ = N/A + M/W_el at the faces, W_el = t h²/6 = 16.67 cm³;
// τ of the torque at the faces; σ_V = √(σ² + 3τ²).
TEST_F(Triangulation, StressesAtTheNodesAndTheirExtremes) {
  Plate();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Mesh();
  DwqbForces f = {};
  f.N = 20.0;
  double lo[3], hi[3];
  EXPECT_EQ(Dwqbtri_Stresses_MinMax(tri_, &f, lo, hi), 1);
  EXPECT_NEAR(lo[0], 2.0, 1e-9);
  EXPECT_NEAR(hi[0], 2.0, 1e-9);
  EXPECT_NEAR(hi[2], 2.0, 1e-9);
  f = {};
  f.M1 = 100.0;  // about the plate's strong axis
  EXPECT_EQ(Dwqbtri_Stresses_MinMax(tri_, &f, lo, hi), 1);
  EXPECT_NEAR(hi[0], 6.0, 1e-6);  // 100 / 16.67
  EXPECT_NEAR(lo[0], -6.0, 1e-6);
  EXPECT_EQ(Dwqbtri_Stresses_MinMax_By_Line(tri_, 1, &f, lo, hi), 1);
  EXPECT_NEAR(hi[0], 6.0, 1e-6);
  EXPECT_EQ(Dwqbtri_Stresses_MinMax_By_Index(tri_, 0, &f, lo, hi), 1);
  EXPECT_NEAR(lo[0], -6.0, 1e-6);
  // A node: the combination of its coefficients.
  const DwqbTriNode* n = tri_->nodes[0];
  f = {1, 2, 3, 4, 5, 6, 7, 8};
  double s[3];
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(n, &f, s), 1);
  const double* c = n->c;
  const double sigma = c[0] + 2 * c[1] + 3 * c[2] + 7 * c[6], tau = 4 * c[3] + 5 * c[4] + 6 * c[5] + 8 * c[7];
  EXPECT_DOUBLE_EQ(s[0], sigma);
  EXPECT_DOUBLE_EQ(s[1], tau);
  EXPECT_DOUBLE_EQ(s[2], std::sqrt(sigma * sigma + 3 * tau * tau));
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, &f, s), 0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(n, nullptr, s), 0);
}

// A missing node is reported; the extremes of the others still come back.
TEST_F(Triangulation, MissingNodeIsReported) {
  Plate();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Mesh();
  // The node at the largest z, where M_y gives its largest σ, goes.
  DwqbForces f = {};
  f.M1 = 100.0;
  int top = 0;
  for (int i = 0; i < tri_->node_count; ++i)
    if (tri_->nodes[i]->z > tri_->nodes[top]->z) top = i;
  Mem_Free(__FILE__, __LINE__, "dwqbtri", tri_->nodes[top]);
  tri_->nodes[top] = nullptr;
  double lo[3], hi[3];
  testing::internal::CaptureStdout();
  EXPECT_EQ(Dwqbtri_Stresses_MinMax(tri_, &f, lo, hi), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
  EXPECT_NEAR(lo[0], -6.0, 1e-6);
  EXPECT_GT(hi[0], 0.0);
}

TEST_F(Triangulation, NoMeshWithoutTheOutlineModelOrMemory) {
  Plate();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  g_dwqb_plastic_enabled = 0;
  EXPECT_EQ(Dwqbtri_Triangulate_Outline(nullptr, nullptr), nullptr);
  g_dwqb_section.options |= DWQB_OPT_OUTLINE_MODEL;
  DwqbTriangulation* t = Dwqbtri_Triangulate_Outline(nullptr, nullptr);
  EXPECT_NE(t, nullptr);
  Dwqbtri_Free(t);
  Dwqbtri_Free(nullptr);
  // Memory runs out while the arrays grow.
  static int calls;
  calls = 0;
  Mem_Set_Fail_Hook([](const char* tag, size_t) { return std::string(tag) == "dwqbtri" && ++calls > 30 ? 1 : 0; });
  EXPECT_EQ(Dwqbtri_Triangulate_Outline(nullptr, nullptr), nullptr);
  Mem_Set_Fail_Hook(nullptr);
}

}  // namespace
