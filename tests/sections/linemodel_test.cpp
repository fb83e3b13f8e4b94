// Line models of thin-walled sections: the record, outlines from outline
// segments, the printout drawing, and the catalogue line models by shape letter.

#include "sections/linemodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "../nad/nad_fixture.h"
#include "dwqb_fixture.h"
#include "sections/catline.h"
#include "sections/dwqb.h"

namespace {

struct Free_Model {
  void operator()(LineModel* m) const { Line_Model_Free(m); }
};
using Model = std::unique_ptr<LineModel, Free_Model>;

class LineModelTest : public DwqbTest {};

// A straight outline segment from a to b.
DwqbOutlineSegment Straight(double ya, double za, double yb, double zb) {
  DwqbOutlineSegment s;
  Dwqb_Segment_Reset(&s);
  s.flags = DWQB_SEG_VALID;
  s.y_start = ya, s.z_start = za, s.y_end = yb, s.z_end = zb;
  return s;
}

// Ten segments, all absent.
struct Segments {
  DwqbOutlineSegment s[DWQB_SEGMENT_COUNT];
  Segments() {
    for (DwqbOutlineSegment& x : s) Dwqb_Segment_Reset(&x);
  }
};

TEST_F(LineModelTest, SettersCountElementsAndRefuseBadIndices) {
  Model m(Line_Model_Create(3, 2));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->y_min, 0.0);
  EXPECT_EQ(m->elements[0]->point_count, 0);
  EXPECT_EQ(Line_Model_Set_Node(m.get(), 0, 1.0, 2.0), 1);
  EXPECT_EQ(Line_Model_Set_Element(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(Line_Model_Set_Element(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(m->nodes[0]->element_count, 2);  // the same element twice counts twice
  EXPECT_EQ(m->nodes[1]->element_count, 2);
  // Bad indices: 0 and nothing changes.
  EXPECT_EQ(Line_Model_Set_Node(nullptr, 0, 5, 5), 0);
  EXPECT_EQ(Line_Model_Set_Node(m.get(), 3, 5, 5), 0);
  EXPECT_EQ(Line_Model_Set_Node(m.get(), -1, 5, 5), 0);
  EXPECT_EQ(Line_Model_Set_Element(m.get(), 2, 0, 1, 0, 9, 9, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Line_Model_Set_Element(m.get(), 1, 0, 3, 0, 9, 9, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Line_Model_Set_Element(nullptr, 0, 0, 1, 0, 9, 9, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(m->nodes[0]->y, 1.0);
  EXPECT_EQ(m->nodes[0]->element_count, 2);
  EXPECT_EQ(m->elements[1]->t_start, 0.0);
  EXPECT_EQ(Line_Model_Free(nullptr), 0);
}

TEST_F(LineModelTest, TheCornerValuesKeepTheirStoredOrder) {
  Model m(Line_Model_Create(2, 1));
  ASSERT_NE(m, nullptr);
  Line_Model_Set_Element(m.get(), 0, 0, 1, 0.5, 1, 2, 10, 20, 1, 3, 2, 4);
  const LineModelElement* e = m->elements[0];
  EXPECT_EQ(e->corner_1, 1.0);
  EXPECT_EQ(e->corner_2, 2.0);
  EXPECT_EQ(e->corner_3, 3.0);
  EXPECT_EQ(e->corner_4, 4.0);
  EXPECT_EQ(e->rise, 0.5);
}

TEST_F(LineModelTest, ComputeHandsOnlyUsedNodesToTheCalculator) {
  Model m(Line_Model_Create(3, 1));
  ASSERT_NE(m, nullptr);
  Line_Model_Set_Node(m.get(), 0, 0, 0);
  Line_Model_Set_Node(m.get(), 1, 10, 0);
  Line_Model_Set_Node(m.get(), 2, 50, 50);  // no element uses it
  Line_Model_Set_Element(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Line_Model_Compute(m.get());
  EXPECT_EQ(Dwqb_Node_Count(), 2);
  EXPECT_EQ(Dwqb_Line_Count(), 1);
  // The line model of the calculator has no plate outlines: no points.
  EXPECT_EQ(m->elements[0]->point_count, 0);
}

TEST_F(LineModelTest, OutlinePointsPerSegmentKind) {
  Model m(Line_Model_Create(2, 1));
  ASSERT_NE(m, nullptr);
  Line_Model_Set_Element(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  // An arc of chord 10 and rise 5 (a half circle of radius 5 about (5, 0)),
  // in three pieces: its start and the points at t = -1/3 and 1/3.
  DwqbOutlineSegment arc = Straight(0, 0, 10, 0);
  arc.flags |= DWQB_SEG_ARC;
  arc.rise = 5.0;
  arc.subdivisions = 3;
  struct Row {
    int index;
    int expected;
  };
  for (Row r : {Row{0, 3}, Row{2, 6}, Row{7, 6}, Row{4, 3}}) {
    Segments g;
    g.s[r.index] = arc;
    ASSERT_EQ(Line_Model_Set_Outline(m.get(), 0, g.s), 1);
    EXPECT_EQ(m->elements[0]->point_count, r.expected) << "segment " << r.index;
  }
  Segments g;
  g.s[0] = arc;
  g.s[1] = Straight(10, 0, 10, 1);  // straight: one point, its start
  g.s[3] = arc;
  g.s[3].flags = DWQB_SEG_VALID | DWQB_SEG_UNSET;  // not set up: left out
  ASSERT_EQ(Line_Model_Set_Outline(m.get(), 0, g.s), 1);
  const LineModelElement* e = m->elements[0];
  ASSERT_EQ(e->point_count, 4);
  // Points on the circle of radius 5 about (5, 0).
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::hypot(e->outline_y[k] - 5.0, e->outline_z[k]), 5.0, 1e-9) << k;
  EXPECT_NEAR(e->outline_y[0], 0.0, 1e-12);
  EXPECT_EQ(e->outline_y[3], 10.0);
  EXPECT_EQ(e->outline_z[3], 0.0);
  // The extent covers every point.
  EXPECT_NEAR(m->y_min, 0.0, 1e-12);
  EXPECT_EQ(m->y_max, 10.0);
  // Without segments the element has no outline.
  ASSERT_EQ(Line_Model_Set_Outline(m.get(), 0, nullptr), 1);
  EXPECT_EQ(e->point_count, 0);
  EXPECT_EQ(Line_Model_Set_Outline(m.get(), 1, nullptr), 0);
}

// Two plates meeting at node 1 = (10, 0): the outlines' edges that touch the
// junction are left out of the drawing, the free edges are drawn.
class PlotTest : public LineModelTest {
 protected:
  Model Corner() {
    Model m(Line_Model_Create(3, 2));
    Line_Model_Set_Node(m.get(), 0, 0, 0);
    Line_Model_Set_Node(m.get(), 1, 10, 0);
    Line_Model_Set_Node(m.get(), 2, 10, 10);
    Line_Model_Set_Element(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Line_Model_Set_Element(m.get(), 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    // Element 0: (0,-0.5) (10.5,-0.5) (10,0) (0,0.5); element 1: (10.5,-0.5) (10.5,10) (9.5,10) (10,0).
    Segments a, b;
    a.s[0] = Straight(0, -0.5, 10.5, -0.5);
    a.s[1] = Straight(10.5, -0.5, 10, 0);
    a.s[5] = Straight(10, 0, 0, 0.5);
    a.s[6] = Straight(0, 0.5, 0, -0.5);
    b.s[0] = Straight(10.5, -0.5, 10.5, 10);
    b.s[1] = Straight(10.5, 10, 9.5, 10);
    b.s[5] = Straight(9.5, 10, 10, 0);
    b.s[6] = Straight(10, 0, 10.5, -0.5);
    Line_Model_Set_Outline(m.get(), 0, a.s);
    Line_Model_Set_Outline(m.get(), 1, b.s);
    return m;
  }
  static std::string Plot(const LineModel* m, double x1, double y1, double x2, double y2) {
    return nadtest::Written([&](FILE* f) { Line_Model_Plot_Outlines(f, m, x1, y1, x2, y2); });
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
};

TEST_F(PlotTest, EdgesAtTheJunctionAreLeftOut) {
  Model m = Corner();
  ASSERT_NE(m, nullptr);
  const std::string out = Plot(m.get(), 0, 0, 10, 10);
  EXPECT_EQ(out.rfind("  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 4\n", 0), 0u) << out;
  // Element 0: edges (0,-0.5)-(10.5,-0.5) and (0,0.5)-(0,-0.5); element 1:
  // (10.5,-0.5)-(10.5,10) and (10.5,10)-(9.5,10). The four edges at (10, 0) are not drawn.
  EXPECT_EQ(Count(out, "\n1 "), 4) << out;
  EXPECT_EQ(Count(out, " 50 0 0 0\n"), 2);
}

TEST_F(PlotTest, TheWiderSideLimitsTheScaleAndTheDrawingIsMirrored) {
  // One plate 20 wide and 10 high in a square box 100 x 100: scale 100/20 = 5.
  Model m(Line_Model_Create(2, 1));
  Line_Model_Set_Element(m.get(), 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0);
  Segments g;
  g.s[0] = Straight(0, 0, 20, 0);
  g.s[1] = Straight(20, 0, 20, 10);
  g.s[5] = Straight(20, 10, 0, 10);
  g.s[6] = Straight(0, 10, 0, 0);
  Line_Model_Set_Outline(m.get(), 0, g.s);
  const std::string out = Plot(m.get(), 0, 0, 100, 100);
  // X = (y_max - y)·5, Y = (z_max - z)·5: (0, 0) maps to (100, 50), (20, 10) to (0, 0).
  EXPECT_NE(out.find(" 100.000000 50.000000\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" 0.000000 0.000000\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("150.000000"), std::string::npos);
}

TEST_F(PlotTest, ADegenerateExtentOrANullStreamDrawsNothing) {
  Model m(Line_Model_Create(2, 1));
  Segments g;
  g.s[0] = Straight(0, 0, 20, 0);
  g.s[1] = Straight(20, 0, 0, 0);
  Line_Model_Set_Outline(m.get(), 0, g.s);
  EXPECT_EQ(Plot(m.get(), 0, 0, 100, 100), "");
  Line_Model_Plot(nullptr, m.get(), 0, 0, 1, 1);
  Line_Model_Plot_Outlines(nullptr, m.get(), 0, 0, 1, 1);
}

TEST_F(PlotTest, TheStyleSetterChangesTheRecords) {
  Model m = Corner();
  Line_Model_Set_Plot_Style(3, 1, 1, 2, 3, 4, 5, 6);
  const std::string out = Plot(m.get(), 0, 0, 10, 10);
  Line_Model_Set_Plot_Style(2, 0, 79, 133, 162, 0, 0, 0);
  EXPECT_EQ(out.rfind("  4 3\n 20 1\n 61\n 50 1 2 3\n", 0), 0u) << out;
  EXPECT_NE(out.find(" 50 4 5 6\n"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Catalogue line models

ProfileCatalogueEntry Entry(int shape, int series, float h, float b, float tw, float tf) {
  ProfileCatalogueEntry e = {};
  e.shape = shape;
  e.series = series;
  e.values[0] = h;
  e.values[1] = b;
  e.values[2] = tw;
  e.values[3] = tf;
  return e;
}

TEST(CatalogueOutline, IWithParallelFlanges) {
  // IPE 300: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 (cm).
  ProfileCatalogueEntry e = Entry('D', 5, 30, 15, 0.71f, 1.07f);
  e.values[26] = 1.5f;
  e.values[27] = -1.0f;  // a negative radius counts as 0
  Model m(Profile_Catalogue_Outline(&e));
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->node_count, 6);
  ASSERT_EQ(m->element_count, 5);
  const double tf = 1.07f;
  EXPECT_DOUBLE_EQ(m->nodes[0]->y, 15.0);
  EXPECT_DOUBLE_EQ(m->nodes[0]->z, tf / 2);
  EXPECT_DOUBLE_EQ(m->nodes[1]->z, tf / 2);
  EXPECT_DOUBLE_EQ(m->nodes[3]->z, 30.0 - tf / 2);
  EXPECT_DOUBLE_EQ(m->nodes[5]->y, 0.0);
  const int counts[6] = {1, 3, 1, 1, 3, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m->nodes[i]->element_count, counts[i]) << i;
  for (int j : {0, 1, 3, 4}) {
    const LineModelElement* f = m->elements[j];
    EXPECT_DOUBLE_EQ(f->t_start, tf);
    EXPECT_DOUBLE_EQ(f->t_end, tf);
    EXPECT_EQ(f->angle_start, 0.0);
  }
  const LineModelElement* w = m->elements[2];
  EXPECT_EQ(w->node_a, 1);
  EXPECT_EQ(w->node_b, 4);
  EXPECT_DOUBLE_EQ(w->t_start, 0.71f);
  for (double c : {w->corner_1, w->corner_2, w->corner_3, w->corner_4}) EXPECT_DOUBLE_EQ(c, 1.5);
  // The root radius at the inner face of each flange half, no toe radius.
  EXPECT_DOUBLE_EQ(m->elements[0]->corner_4, 1.5);
  EXPECT_EQ(m->elements[0]->corner_2, 0.0);
  EXPECT_DOUBLE_EQ(m->elements[1]->corner_3, 1.5);
}

TEST(CatalogueOutline, ISlopedFlanges) {
  // IPN 200: b 9, t_f 1.13 at b/4 from the tip, slope 14 %.
  // Hand: phi = atan(0.14)/2 = 0.0695480 rad = 3.98481 deg, tan phi = 0.0696603;
  // z_tip = 0.565 - 2.25·0.0696603 = 0.408264, z_web = 0.721736;
  // t_tip = 2·0.408264·cos phi = 0.814555, t_root = 1.439982.
  ProfileCatalogueEntry e = Entry('D', 3, 20, 9, 0.75f, 1.13f);
  e.values[37] = 14.0f;
  Model m(Profile_Catalogue_Outline(&e));
  ASSERT_NE(m, nullptr);
  const LineModelElement* tip = m->elements[0];
  EXPECT_NEAR(tip->angle_start, 3.98481, 1e-5);
  EXPECT_NEAR(m->elements[1]->angle_start, -3.98481, 1e-5);
  EXPECT_NEAR(m->nodes[0]->z, 0.408264, 1e-6);
  EXPECT_NEAR(m->nodes[1]->z, 0.721736, 1e-6);
  EXPECT_NEAR(tip->t_start, 0.814555, 1e-6);
  EXPECT_NEAR(tip->t_end, 1.439982, 1e-6);
  // The centre line passes t_f/2 a quarter of b from the tip (mid element).
  EXPECT_NEAR((m->nodes[0]->z + m->nodes[1]->z) / 2, 1.13f / 2, 1e-6);
  EXPECT_NEAR(m->nodes[3]->z, 20 - 0.408264, 1e-6);
}

TEST(CatalogueOutline, ChannelsMeasureTheFlangeBySeriesAndDepth) {
  // UPN 200: b 7.5, t_w 0.85, t_f 1.15, slope 8 %; L = b - t_w/2 = 7.075.
  // Hand: tan phi = tan(atan(0.08)/2) = 0.0399361; at d = L/2: z_tip =
  // 0.575 - 3.5375·0.0399361 = 0.433726; at d = b/2: 0.575 - 3.75·0.0399361 = 0.425239.
  struct Row {
    int series;
    float h;
    double z_tip;
  };
  for (Row r : {Row{16, 20, 0.433726}, Row{15, 32, 0.433726}, Row{54, 32, 0.433726}, Row{15, 30, 0.425239},
                Row{2, 40, 0.425239}}) {
    ProfileCatalogueEntry e = Entry('U', r.series, r.h, 7.5f, 0.85f, 1.15f);
    e.values[37] = 8.0f;
    Model m(Profile_Catalogue_Outline(&e));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->element_count, 3);
    EXPECT_NEAR(m->nodes[0]->z, r.z_tip, 2e-4) << r.series << " h " << r.h;
    EXPECT_DOUBLE_EQ(m->nodes[1]->y, 7.5 - 0.85f / 2);
  }
}

TEST(CatalogueOutline, AnglesOfSeries60CarryTheToeRadii) {
  for (int series : {60, 61}) {
    ProfileCatalogueEntry e = Entry('L', series, 10, 10, 1, 1);
    e.values[26] = 1.2f, e.values[27] = 0.6f, e.values[28] = 0.3f;
    Model m(Profile_Catalogue_Outline(&e));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->element_count, 2);
    const LineModelElement* a = m->elements[0];
    EXPECT_DOUBLE_EQ(a->corner_1, 0.6f);
    EXPECT_DOUBLE_EQ(a->corner_3, 1.2f);
    EXPECT_DOUBLE_EQ(a->corner_2, series == 60 ? 0.6f : 0.0);
    EXPECT_DOUBLE_EQ(a->corner_4, series == 60 ? 0.3f : 0.0);
    EXPECT_DOUBLE_EQ(m->elements[1]->corner_4, series == 60 ? 0.6f : 0.0);
  }
}

TEST(CatalogueOutline, CircularAndEllipticalHollowSections) {
  // CHS 16.83 x 1.0: two half circles between the same nodes.
  ProfileCatalogueEntry k = Entry('K', 40, 16.83f, 16.83f, 1.0f, 1.0f);
  Model c(Profile_Catalogue_Outline(&k));
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->element_count, 2);
  EXPECT_EQ(c->elements[0]->node_a, c->elements[1]->node_b);
  EXPECT_EQ(c->elements[0]->node_b, c->elements[1]->node_a);
  EXPECT_DOUBLE_EQ(c->elements[0]->rise, c->elements[1]->rise);
  EXPECT_NEAR(c->elements[0]->rise, -(16.83 - 1.0) / 2, 1e-6);
  EXPECT_EQ(c->nodes[0]->element_count, 2);

  // A = B (a circle): four arcs of equal rise, junctions at 45 degrees.
  ProfileCatalogueEntry circle = Entry('E', 41, 20, 20, 1, 1);
  Model o(Profile_Catalogue_Outline(&circle));
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->element_count, 4);
  for (int j = 1; j < 4; ++j) EXPECT_NEAR(o->elements[j]->rise, o->elements[0]->rise, 1e-12);
  EXPECT_NEAR(o->nodes[0]->y - 10.0, 9.5 / std::sqrt(2.0), 1e-12);

  // An ellipse 30 x 20, wall 1: the junction lies on the centre-line ellipse
  // (B = 14.5, A = 9.5) and the arcs meet tangentially there.
  ProfileCatalogueEntry ell = Entry('E', 41, 20, 30, 1, 1);
  Model el(Profile_Catalogue_Outline(&ell));
  ASSERT_NE(el, nullptr);
  const double B = 14.5, A = 9.5, c0 = el->nodes[0]->y - 15.0, r0 = el->nodes[0]->z - 10.0;
  EXPECT_NEAR(c0 * c0 / (B * B) + r0 * r0 / (A * A), 1.0, 1e-9);
  const double R1 = ((B - c0) * (B - c0) + r0 * r0) / (2 * (B - c0)), x1 = B - R1;
  const double R2 = (c0 * c0 + (A - r0) * (A - r0)) / (2 * (A - r0)), z2 = A - R2;
  EXPECT_NEAR((c0 - x1) * (r0 - z2), c0 * r0, 1e-8);
  EXPECT_NEAR(el->elements[0]->rise, -(A - r0), 1e-12);
  EXPECT_NEAR(el->elements[2]->rise, -(B - c0), 1e-12);
}

TEST(CatalogueOutline, ShapesWithoutAConstruction) {
  ProfileCatalogueEntry o = Entry('O', 70, 3, 3, 0, 0);
  EXPECT_EQ(Profile_Catalogue_Outline(&o), nullptr);
  ProfileCatalogueEntry x = Entry('X', 70, 3, 3, 0, 0);
  EXPECT_EQ(Profile_Catalogue_Outline(&x), nullptr);
  EXPECT_EQ(Profile_Catalogue_Outline(nullptr), nullptr);
  // The other letters all build.
  for (int letter : {'D', 'T', 'U', 'Z', 'L', 'R', 'K', 'E', 'F'}) {
    ProfileCatalogueEntry e = Entry(letter, 1, 20, 10, 1, 1);
    Model m(Profile_Catalogue_Outline(&e));
    EXPECT_NE(m, nullptr) << static_cast<char>(letter);
  }
}

}  // namespace
