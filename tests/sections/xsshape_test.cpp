// Parametric section shapes: the centre-line models, their arrays and the
// plate parts with their c/t ratios (EN 1993-1-1 Table 5.2 definitions).

#include "sections/xsshape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric.h"
#include "xsmodel_fixture.h"

namespace {

class Shapes : public xstest::SectionModelTest {
 protected:
  int Build(const char* name, std::vector<float> s, int profile_number = 0) {
    s.resize(36, 0.0f);
    used_ = 0;
    const int r = Xsmodel_Build_Shape(profile_number, name, s.data(), &used_);
    EXPECT_EQ(used_, 1);
    return r;
  }
  static double Ct(int l) { return g_xsmodel_points.part_ct[l]; }
  static int Support(int l) { return g_xsmodel_points.part_support[l]; }
  int used_ = 0;
};

TEST_F(Shapes, ISectionWithoutRadius) {
  // I 30 x 15, t_w 0.71, t_f 1.07: m = min(t_w, t_f) = 0.71 stands for the fillet.
  ASSERT_EQ(Build("I-Querschnitt  ", {30, 15, 0.71f, 1.07f}), 0);
  EXPECT_EQ(Dwqb_Node_Count(), 6);
  EXPECT_EQ(Dwqb_Line_Count(), 5);
  EXPECT_EQ(g_dwqb_section.node_count, 6);
  EXPECT_EQ(g_dwqb_section.line_count, 5);
  const double flange = (7.5 - 0.355 - 0.71) / 1.07, web = (30 - 2.14 - 1.42) / 0.71;
  for (int l : {0, 1, 3, 4}) {
    EXPECT_NEAR(Ct(l), flange, 1e-5) << l;
    EXPECT_EQ(Support(l), XSMODEL_PART_FREE_FIRST);
  }
  EXPECT_NEAR(Ct(2), web, 1e-5);
  EXPECT_EQ(Support(2), XSMODEL_PART_INTERNAL);
  // Node 1 (0, t_f/2 - h), node 6 (-b, -t_f/2); the web from node 2 to node 5.
  EXPECT_FLOAT_EQ(g_dwqb_section.node_z[0], 1.07f / 2 - 30);
  EXPECT_FLOAT_EQ(g_dwqb_section.node_y[5], -15.0f);
  EXPECT_EQ(g_dwqb_section.line_start[2], 1);
  EXPECT_EQ(g_dwqb_section.line_end[2], 4);
  EXPECT_FLOAT_EQ(g_dwqb_section.line_t[2], 0.71f);
  EXPECT_EQ(g_dwqb_section.line_id[4], 5);
}

TEST_F(Shapes, AProfileOfTheDataTakesItsRootRadius) {
  Install_Profil();
  // IPE 300 by name (r = P25 = 1.5): flange (7.5 - 0.355 - 1.5)/1.07, web (30 - 2.14 - 3)/0.71.
  std::vector<float> P(36, 0.0f);
  P[0] = 30, P[1] = 15, P[2] = 0.71f, P[3] = 1.07f, P[25] = 1.5f;
  ASSERT_EQ(Build("IPE300", P, 273), 0);
  EXPECT_NEAR(Ct(0), (7.5 - 0.355 - 1.5) / 1.07, 1e-5);
  EXPECT_NEAR(Ct(2), (30 - 2.14 - 3.0) / 0.71, 1e-5);
  // The same values by letters without a record: no radius.
  ASSERT_EQ(Build("IPE300", P, 0), 0);
  EXPECT_NEAR(Ct(0), (7.5 - 0.355 - 0.71) / 1.07, 1e-5);
}

TEST_F(Shapes, AnUnknownNameBuildsNothing) {
  for (const char* name : {"Q9X", "XYZ", ""}) {
    Dwqb_Reset();
    ASSERT_EQ(Build(name, {30, 15, 1, 1}), 0) << name;
    EXPECT_EQ(Dwqb_Node_Count(), 0);
    EXPECT_EQ(g_dwqb_section.node_count, 0);
    EXPECT_EQ(g_dwqb_section.line_count, 0);
  }
  int used = 0;
  EXPECT_EQ(Xsmodel_Build_Shape(0, nullptr, nullptr, &used), 0);
  EXPECT_EQ(used, 1);
}

TEST_F(Shapes, CircularHollowSection) {
  ASSERT_EQ(Build("R-Querschnitt  ", {16.83f, 0, 1.0f}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 16);
  for (int l = 0; l < 16; ++l) {
    EXPECT_EQ(Support(l), XSMODEL_PART_TUBE);
    EXPECT_NEAR(Ct(l), 16.83, 1e-5);
  }
  // All nodes on the centre circle of radius (d - t)/2 about (-d/2, -d/2).
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(std::hypot(g_dwqb_section.node_y[i] + 8.415, g_dwqb_section.node_z[i] + 8.415), 7.915, 1e-5);
  EXPECT_EQ(g_dwqb_section.line_start[0], 8);  // line 1: 9 -> 8
  EXPECT_EQ(g_dwqb_section.line_end[15], 0);   // line 16: 16 -> 1
}

TEST_F(Shapes, OtherStandardShapes) {
  // Angle 10 x 8, t 1, second leg thickness 0: both legs 1 thick.
  ASSERT_EQ(Build("L-Querschnitt  ", {10, 8, 1, 0}), 0);
  EXPECT_FLOAT_EQ(g_dwqb_section.line_t[1], 1.0f);
  EXPECT_NEAR(Ct(0), (10 - 1 - 0.5) / 1.0, 1e-6);
  EXPECT_NEAR(Ct(1), (8 - 0.5 - 1) / 1.0, 1e-6);
  // Channel 20 x 7.5 (t_w 0.85, t_f 1.15): flanges (b - t_w/2 - m)/t_f, web (h - 2 t_f - 2 m)/t_w.
  Dwqb_Reset();
  ASSERT_EQ(Build("U-Querschnitt  ", {20, 7.5f, 0.85f, 1.15f}), 0);
  EXPECT_EQ(Support(0), XSMODEL_PART_FREE_FIRST);
  EXPECT_EQ(Support(2), XSMODEL_PART_FREE_LAST);
  EXPECT_NEAR(Ct(0), (7.5 - 0.425 - 0.85) / 1.15, 1e-5);
  EXPECT_NEAR(Ct(1), (20 - 2.3 - 1.7) / 0.85, 1e-5);
  // Rectangular hollow section 20 x 10, t 0.5: all internal.
  Dwqb_Reset();
  ASSERT_EQ(Build("M-Querschnitt  ", {20, 10, 0.5f, 0.5f}), 0);
  for (int l = 0; l < 4; ++l) EXPECT_EQ(Support(l), XSMODEL_PART_INTERNAL);
  EXPECT_NEAR(Ct(0), (10 - 1 - 1) / 0.5, 1e-6);
  EXPECT_NEAR(Ct(1), (20 - 1 - 1) / 0.5, 1e-6);
  // Tee and Z.
  Dwqb_Reset();
  ASSERT_EQ(Build("T-Querschnitt  ", {10, 10, 1, 1}), 0);
  EXPECT_NEAR(Ct(2), (10 - 1 - 1) / 1.0, 1e-6);
  Dwqb_Reset();
  ASSERT_EQ(Build("Z-Querschnitt  ", {20, 12, 1, 1}), 0);
  EXPECT_NEAR(Ct(0), ((12 - 1) / 2.0 - 1) / 1.0, 1e-6);
}

TEST_F(Shapes, TwoWebsUseHalfAWebAsTheLeastOverhang) {
  // s4 = b, s5 = t_o, s1 = t_u, s6 = 2 t_w, s7 = h; overhang s2 = 0.
  ASSERT_EQ(Build("Q31", {40, 2, 0, 0, 40, 2, 2, 50}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 8);
  EXPECT_FLOAT_EQ(g_dwqb_section.node_y[1], 20.0f - 0.5f);  // a = t_w/2
  EXPECT_NEAR(Ct(0), 0.0, 1e-12);
  EXPECT_NEAR(Ct(1), (std::fabs(2 * 0.5 - 40) - 1) / 2, 1e-6);
  EXPECT_NEAR(Ct(2), (50 - 2 - 2) / 1.0, 1e-6);
  // A very thin web: the overhang is at least 0.001.
  Dwqb_Reset();
  ASSERT_EQ(Build("Q31", {40, 2, 0, 0, 40, 2, 0.001f, 50}), 0);
  EXPECT_NEAR(g_dwqb_section.node_y[1], 20.0 - 0.001, 1e-5);
}

TEST_F(Shapes, TwinWebsDivideEachFlangePartByItsOwnThickness) {
  // b_u = 10, t_u = 3, a_o = 4, a_u = 3, b_o = 60, t_o = 1.5, t_w = 1, h = 40.
  ASSERT_EQ(Build("Q23", {10, 3, 4, 3, 60, 1.5f, 2, 40}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 9);
  const double c1 = (3 - 0.5) / 3.0;  // bottom flange line: t_u
  EXPECT_NEAR(Ct(0), c1, 1e-6);
  EXPECT_NEAR(Ct(1), 10 / 3.0 - c1, 1e-6);
  EXPECT_NEAR(Ct(2), (40 - 3 - 1.5) / 1.0, 1e-6);
  EXPECT_NEAR(Ct(3), (4 - 0.5) / 1.5, 1e-6);  // top flange line: t_o
  EXPECT_NEAR(Ct(4), (std::fabs(8 - 60.0) - 1) / 1.5, 1e-6);
  EXPECT_NEAR(Ct(5), Ct(0), 1e-12);
  EXPECT_NEAR(Ct(8), Ct(3), 1e-12);
  EXPECT_EQ(Support(4), XSMODEL_PART_INTERNAL);
  EXPECT_FLOAT_EQ(g_dwqb_section.line_t[0], 3.0f);
  EXPECT_FLOAT_EQ(g_dwqb_section.line_t[3], 1.5f);
}

TEST_F(Shapes, BoxWithBottomPlateAndMonoSymmetricI) {
  ASSERT_EQ(Build("Q24", {30, 1.5f, 3, 2, 40, 2, 2, 50}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 8);
  EXPECT_NEAR(Ct(1), (30 - 1) / 1.5, 1e-6);
  EXPECT_NEAR(Ct(0), (2 - 0.75) / 1.0, 1e-6);
  Dwqb_Reset();
  // h 50, t_fo 2, t_fu 1.5, t_w 1, b_o 30, b_u 20.
  ASSERT_EQ(Build("Q22", {50, 2, 1.5f, 1, 30, 20}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 5);
  EXPECT_NEAR(Ct(0), (15 - 0.5 - 1) / 2.0, 1e-6);
  EXPECT_NEAR(Ct(2), (50 - 2 * 1 - 2 - 1.5) / 1.0, 1e-6);
  EXPECT_NEAR(Ct(3), (10 - 0.5 - 1) / 1.5, 1e-6);
}

TEST_F(Shapes, TrapezoidWithInclinedWebsAndFreeFeet) {
  // h 20, b_fo 10, b_fu 30, t_w = t_fo = 1 (cm): theta = atan(10/20).
  ASSERT_EQ(Build("Q25", {20, 10, 30, 1, 1}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 3);
  const double th = std::atan(0.5), T = 1 / std::cos(th);
  // Feet at the bottom (z = 0) half a horizontal web thickness inside the foot width.
  EXPECT_NEAR(g_dwqb_section.node_y[2], 15 - T / 2, 1e-5);
  EXPECT_NEAR(g_dwqb_section.node_z[2], 0.0, 1e-12);
  // The top flange's centre line at z = t_fo/2 - h between the webs' centre lines.
  const double y_top = 5 + 0.5 * std::tan(th) - T / 2;
  EXPECT_NEAR(g_dwqb_section.node_y[0], y_top, 1e-5);
  EXPECT_NEAR(g_dwqb_section.node_z[0], -19.5, 1e-6);
  EXPECT_EQ(Support(0), XSMODEL_PART_FREE_FIRST);  // webs: outstands from the free foot
  EXPECT_EQ(Support(1), XSMODEL_PART_INTERNAL);
  EXPECT_NEAR(Ct(0), (19 / std::cos(th) - 1) / 1.0, 1e-5);
  EXPECT_NEAR(Ct(1), (2 * y_top - T - 2) / 1.0, 1e-5);
  // The feet are cut horizontally: the cut runs along direction + angle + pi/2.
  const DwqbLine* web = Dwqb_Find_Line(1);
  ASSERT_NE(web, nullptr);
  const double cut = web->geometry.direction + web->end_angle_1 + NUM_PI / 2;
  EXPECT_NEAR(std::sin(cut), 0.0, 1e-12);
}

TEST_F(Shapes, BoxWithOverhangsAndItsOwnBottomFlange) {
  // h 40, b_fo 20, b_fu 24, t_w 1, t_fo 2, t_fu 1.5, b_uo 3, b_uu 2.
  ASSERT_EQ(Build("Q26", {40, 20, 24, 1, 2, 1.5f, 3, 2}), 0);
  ASSERT_EQ(Dwqb_Line_Count(), 8);
  const double th = std::atan2(2.0, 40 - 3.5), T = 1 / std::cos(th);
  EXPECT_NEAR(g_dwqb_section.node_y[4], 10 + 3, 1e-6);  // top overhang tip
  EXPECT_NEAR(Ct(0), (3 - 1) / 2.0, 1e-6);              // overhang: outstand
  EXPECT_EQ(Support(0), XSMODEL_PART_FREE_FIRST);
  EXPECT_NEAR(Ct(1), (20 - 2 * T - 2) / 2.0, 1e-5);  // between the webs: internal
  EXPECT_EQ(Support(1), XSMODEL_PART_INTERNAL);
  EXPECT_NEAR(Ct(4), (24 - 2 * T - 2) / 1.5, 1e-5);
  EXPECT_NEAR(Ct(6), (36.5 / std::cos(th) - 2) / 1.0, 1e-5);
  EXPECT_EQ(Support(7), XSMODEL_PART_INTERNAL);
  // Without overhangs the flanges are single lines.
  Dwqb_Reset();
  ASSERT_EQ(Build("Q26", {40, 20, 20, 1, 2, 2, 0, 0}), 0);
  EXPECT_EQ(Dwqb_Line_Count(), 4);
}

}  // namespace
