// General cross section: numbering, references, frame, strain limits and
// preparation; stress-strain lines, the bilinear steel law, the built-in
// lines and their prepared curves.

#include "sections/xmasque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sections/xsinteg.h"
#include "xsection_fixture.h"

namespace {

using xstest::Corner;
using xstest::SectionTest;

constexpr double kHalfPi = xstest::kPi / 2;

// Stress of a prepared line at a strain (the line's own curve).
double Stress_On(const XmasqueMaterial* m, double e) {
  XsintegCurve c = {0.0, 0.0, m->segment_count, m->segments};
  double s = -1.2345;
  Xsinteg_Curve_Stress(&c, 1.0, e, &s, nullptr);
  return s;
}

double Slope_On(const XmasqueMaterial* m, double e) {
  XsintegCurve c = {0.0, 0.0, m->segment_count, m->segments};
  double t = -1.2345;
  Xsinteg_Curve_Stress(&c, 1.0, e, nullptr, &t);
  return t;
}

// ---------------------------------------------------------------------------
// Object model

using Model = SectionTest;

TEST_F(Model, AddsNumberObjectsAcrossTheFourLists) {
  double p[XMASQUE_PARAM_COUNT] = {};
  XmasqueNode* n = Xmasque_New_Node(11, 0, 0);
  XmasqueMaterial* m = Xmasque_New_Material(12, 2, "S", p);
  XmasqueGroup* g = Xmasque_New_Point_Group(13, m);
  ASSERT_EQ(Xmasque_Add_Node(section, n), 1);
  ASSERT_EQ(Xmasque_Add_Material(section, m), 1);
  ASSERT_EQ(Xmasque_Add_Group(section, g), 1);
  EXPECT_EQ(n->header.number, 1);
  EXPECT_EQ(m->header.number, 2);
  EXPECT_EQ(g->header.number, 3);
  // A number carried in raises the highest; the next free one follows it.
  XmasqueNode* seven = Xmasque_New_Node(14, 1, 1);
  Xmasque_Set_Number(&seven->header, 7);
  ASSERT_EQ(Xmasque_Add_Node(section, seven), 1);
  EXPECT_EQ(seven->header.number, 7);
  EXPECT_EQ(section->max_number, 7);
  XmasqueEdge* e = Xmasque_New_Edge(15, n, seven, 0.0);
  ASSERT_EQ(Xmasque_Add_Edge(section, e), 1);
  EXPECT_EQ(e->header.number, 8);
  // The searches.
  EXPECT_EQ(Xmasque_Find_Node_By_Key(section, 14), seven);
  EXPECT_EQ(Xmasque_Find_Node_By_Number(section, 7), seven);
  EXPECT_EQ(Xmasque_Find_Group_By_Key(section, 13), g);
  EXPECT_EQ(Xmasque_Find_Material_By_Number(section, 2), m);
  EXPECT_EQ(Xmasque_Find_Edge_By_Key(section, 99), nullptr);
  EXPECT_EQ(Xmasque_Node_Index(section, seven), 1);
  EXPECT_EQ(Xmasque_Node_Index(section, nullptr), -1);
  EXPECT_EQ(Xmasque_Node_At(section, 2), nullptr);
  // References: the edge holds both nodes, the group its line; adding counts nothing.
  EXPECT_EQ(n->header.refcount, 1);
  EXPECT_EQ(seven->header.refcount, 1);
  EXPECT_EQ(m->header.refcount, 1);
  EXPECT_EQ(g->header.refcount, 0);
}

TEST_F(Model, BadInputIsRefusedAndTouchesNothing) {
  XmasqueMaterial* m = Add_Bilinear();
  XmasqueGroup* points = Add_Points(m, {});
  XmasqueEdge* e = Edge(Node(0, 0), Node(1, 0));
  // An edge belongs to an area, never to a point group.
  EXPECT_EQ(Xmasque_Polygon_Add_Edge(points, e), 0);
  EXPECT_EQ(e->header.refcount, 0);
  EXPECT_EQ(Xmasque_Line_Group_Add(points, e, 0.01), nullptr);
  EXPECT_EQ(Xmasque_Set_Circle_Radius(points, 1.0), 0);
  EXPECT_EQ(Xmasque_Polygon_Edge_Count(points), 0);
  EXPECT_EQ(Xmasque_New_Point_Group(1, nullptr), nullptr);
  EXPECT_EQ(Xmasque_New_Circle(1, m, nullptr, 1.0), nullptr);
  EXPECT_EQ(Xmasque_New_Edge(1, nullptr, e->end, 0.0), nullptr);
  EXPECT_EQ(Xmasque_Add_Node(section, nullptr), 0);
  EXPECT_EQ(Xmasque_Add_Node(nullptr, e->start), 0);
  // A release below zero leaves the count at zero.
  Xmasque_Release(&e->header);
  EXPECT_EQ(e->header.refcount, 0);
}

TEST_F(Model, FreeingAGroupReleasesWhatItHeld) {
  XmasqueMaterial* m = Add_Bilinear();
  XmasqueNode* a = Node(0, 0);
  XmasqueNode* b = Node(1, 0);
  XmasqueEdge* e = Edge(a, b);
  XmasqueGroup* g = Xmasque_New_Line_Group(0, m);
  ASSERT_NE(Xmasque_Line_Group_Add(g, e, 0.02), nullptr);
  EXPECT_EQ(e->header.refcount, 1);
  EXPECT_EQ(m->header.refcount, 1);
  Xmasque_Free_Group(g);
  EXPECT_EQ(e->header.refcount, 0);
  EXPECT_EQ(m->header.refcount, 0);
  EXPECT_EQ(a->header.refcount, 1);  // still held by the edge
  // A line that refers to another: the section frees both whatever the order.
  XmasqueMaterial* n = Add_Bilinear();
  Xmasque_Set_Material_Reference(m, n, -1.0);
  Xmasque_Set_Material_Reference(n, m, -1.0);
  EXPECT_EQ(m->reference_number, n->header.number);
}

TEST_F(Model, KeepFlagPreventsFreeing) {
  Add_Rectangle(Add_Bilinear(), 0, 0, 1, 1);
  section->flags |= XMASQUE_KEEP;
  Xmasque_Free_Section(section);
  // Still alive: its lists are intact.
  EXPECT_EQ(Xmasque_Group_Count(section), 1);
  EXPECT_EQ(Xmasque_Node_Count(section), 4);
  // The fixture clears the flag and frees it.
}

TEST_F(Model, UserDataFollowsTheRecord) {
  EXPECT_EQ(Xmasque_User_Data(section), nullptr);
  XmasqueSection* s = Xmasque_New_Section(2, 24);
  ASSERT_NE(s, nullptr);
  unsigned char* d = static_cast<unsigned char*>(Xmasque_User_Data(s));
  ASSERT_NE(d, nullptr);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(d[i], 0) << i;
  std::memset(d, 0xAB, 24);
  Xmasque_Free_Section(s);
}

// Frame inversion: the inverse maps frame coordinates back to section ones.
TEST(XmasqueFrame, InversionTable) {
  struct Case {
    double y0, z0, a;
  } cases[] = {{0, 0, 0.7}, {0, 0, -1.2}, {2, -3, 0.4}, {0.5, 1.5, 0.0}};
  for (const Case& c : cases) {
    double f[3] = {c.y0, c.z0, c.a}, inv[3], back[3];
    ASSERT_EQ(Xmasque_Duplicate_Frame(f, inv, XMASQUE_FRAME_INVERT), 1);
    EXPECT_DOUBLE_EQ(inv[2], -c.a);
    if (c.y0 == 0 && c.z0 == 0) {
      EXPECT_EQ(inv[0], 0.0);
      EXPECT_EQ(inv[1], 0.0);
    }
    Xmasque_Duplicate_Frame(inv, back, XMASQUE_FRAME_INVERT);
    EXPECT_NEAR(back[0], c.y0, 1e-12);
    EXPECT_NEAR(back[1], c.z0, 1e-12);
    // A point through the frame and through its inverse comes back.
    double y = 0.8, z = -0.3, C = std::cos(c.a), S = std::sin(c.a);
    double yf = C * (y - c.y0) + S * (z - c.z0), zf = C * (z - c.z0) - S * (y - c.y0);
    double Ci = std::cos(inv[2]), Si = std::sin(inv[2]);
    EXPECT_NEAR(Ci * (yf - inv[0]) + Si * (zf - inv[1]), y, 1e-12);
    EXPECT_NEAR(Ci * (zf - inv[1]) - Si * (yf - inv[0]), z, 1e-12);
  }
}

TEST_F(Model, FrameIsAppliedOnlyWhenItChanged) {
  XmasqueNode* n = Node(1.0, 0.0);
  ASSERT_EQ(Xmasque_Set_Frame(section, 0, 0, 0.5, XMASQUE_FRAME_INVERT), 1);
  EXPECT_DOUBLE_EQ(section->frame[2], -0.5);
  Xmasque_Set_Frame(section, 1.0, 0.0, kHalfPi, 0);
  EXPECT_EQ(Xmasque_Prepare_Section(section, 0), 1);
  EXPECT_TRUE(section->flags & XMASQUE_FRAME_APPLIED);
  EXPECT_NEAR(n->frame_y, 0.0, 1e-15);
  // Moving the node without invalidating: the same frame leaves the frame
  // coordinates as they were.
  Xmasque_Set_Node(n, 1.0, 2.0);
  Xmasque_Set_Frame(section, 1.0, 0.0, kHalfPi, 0);
  Xmasque_Prepare_Section(section, 0);
  EXPECT_NEAR(n->frame_y, 0.0, 1e-15);
  EXPECT_NEAR(n->frame_z, 0.0, 1e-15);
  // A new frame moves them at the next preparation: y' = z - z0, z' = -(y - y0).
  Xmasque_Set_Frame(section, 0.0, 0.0, kHalfPi, 0);
  Xmasque_Prepare_Section(section, 0);
  EXPECT_NEAR(n->frame_y, 2.0, 1e-15);
  EXPECT_NEAR(n->frame_z, -1.0, 1e-15);
}

TEST_F(Model, StrainLimitsByClass) {
  // No lines: zeros.
  Xmasque_Prepare_Section(section, 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(section->limits[i], 0.0) << i;
  // Steel only: the steel pair in both.
  Add_Bilinear(210000, 235, 20, 0);
  Add_Builtin("BSt 500 S");
  Xmasque_Prepare_Section(section, XMASQUE_LIMITS_CURRENT);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_STEEL_LOW], -20.0);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_STEEL_HIGH], 20.0);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_CONCRETE_LOW], -20.0);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_CONCRETE_HIGH], 20.0);
  // With concrete: A the lowest limit strain, B the highest strain at strength.
  Add_Builtin("C30/37");
  Add_Builtin("C60/75");
  Xmasque_Prepare_Section(section, XMASQUE_LIMITS_CURRENT);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_CONCRETE_LOW], -3.5);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_CONCRETE_HIGH], -2.0);
  EXPECT_DOUBLE_EQ(section->limits[XMASQUE_LIMIT_STEEL_HIGH], 20.0);
  EXPECT_EQ(section->limits[0], 0.0);
}

TEST_F(Model, PreparationFlags) {
  XmasqueMaterial* m = Add_Bilinear();
  XmasqueGroup* g = Add_Rectangle(m, 0, 0, 1, 1);
  EXPECT_EQ(Xmasque_Prepare_Section(section, 0), 1);
  const uint32_t all = XMASQUE_FRAME_APPLIED | XMASQUE_LIMITS_CURRENT | XMASQUE_CURVES_PREPARED |
                       XMASQUE_GROUP_STRAINS_CHECKED;
  EXPECT_EQ(section->flags & all, all);
  EXPECT_FALSE(section->flags & XMASQUE_HAS_GROUP_PLANES);
  EXPECT_GT(m->segment_count, 0);
  // Changed options make the curves stale; the same options do not.
  XmasqueOptions o = {XMASQUE_OPT_RESIDUAL, 0, 0.01};
  Xmasque_Set_Calc_Options(section, &o);
  EXPECT_FALSE(section->flags & XMASQUE_CURVES_PREPARED);
  Xmasque_Prepare_Section(section, 0);
  Xmasque_Set_Calc_Options(section, &o);
  EXPECT_TRUE(section->flags & XMASQUE_CURVES_PREPARED);
  // An active group plane is found by the check, whatever the flag word.
  g_xsinteg_flags = XSINTEG_FOURTH_MODE;
  XsintegVector4 w = xstest::V4(0.1, 0.0, 1.0, 0.0);
  Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
  Xmasque_Set_Group_Strain(g, &w);
  g_xsinteg_flags = 0;
  Xmasque_Prepare_Section(section, XMASQUE_GROUP_STRAINS_CHECKED);
  EXPECT_TRUE(section->flags & XMASQUE_HAS_GROUP_PLANES);
  EXPECT_EQ(g_xsinteg_flags, 0u);
  // Without the fourth mode a plane is not stored.
  Xmasque_Set_Group_Strain(g, &w);
  EXPECT_EQ(g->strain.v[0], 0.0);
  // The hull mode.
  EXPECT_EQ(Xmasque_Set_Hull_Mode(section, 1), 0);
  EXPECT_EQ(Xmasque_Set_Hull_Mode(section, 0), 1);
}

TEST_F(Model, GroupOptionsAndParameters) {
  XmasqueMaterial* m = Add_Bilinear();
  XmasqueGroup* g = Add_Rectangle(m, 0, 0, 1, 1);
  XmasqueOptions o;
  Xmasque_Get_Group_Options(&o, g);
  EXPECT_EQ(o.flags, 0u);
  EXPECT_EQ(o.value, 1.0);
  XmasqueOptions n = {1, 0, 0.5}, old;
  Xmasque_Swap_Group_Options(&old, g, &n);
  EXPECT_EQ(old.value, 1.0);
  EXPECT_EQ(g->options.value, 0.5);
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Get_Group_Material_Params(p, nullptr);  // "B35"
  EXPECT_EQ(p[XMASQUE_P_BETA_D], 23000.0);
  double q[XMASQUE_PARAM_COUNT] = {1, 2, 3};
  Xmasque_Swap_Group_Material_Params(p, g, q);
  EXPECT_DOUBLE_EQ(p[XMASQUE_P_BETA_D], 235000.0);
  EXPECT_EQ(m->params[2], 3.0);
  double pair[2];
  Xmasque_Get_Material_Param_Pair(pair, nullptr);
  EXPECT_EQ(pair[0], 1.0);
  EXPECT_EQ(pair[1], 0.1);
}

// ---------------------------------------------------------------------------
// Stress-strain lines

// Bilinear law. Hand: eps_y = 235 / 210000 = 1.1190476 per mille; with
// hardening the slope is capped at 0.9999 · f_y / eu so that the law reaches
// f_y exactly at eu with a positive yield strain.
TEST(XmasqueLine, BilinearParameters) {
  struct Case {
    double E, fy, eu, Eh;
    double beta, ey, epsu, slope;
  } cases[] = {
      {210000, 235, 0, 0, 235000, 235.0 / 210.0, 150, 0},
      {210000, 235, 1, 0, 235000, 1.0, 1, 0},  // eu below the yield strain: E' = 235000
      {210000, 235, 0, 1000, -1, (235000.0 - 150000.0) / 209000.0, 150, 1000},
      {210000, 235, 0, 2100, -1, -1, 150, 0.9999 * 235000.0 / 150.0},
      {210000, 235, 0, 300000, -1, -1, 150, 0.9999 * 235000.0 / 150.0},
      {210000, 235, 0, -5, 235000, 235.0 / 210.0, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Eh);
    double p[XMASQUE_PARAM_COUNT];
    ASSERT_EQ(Xmasque_Bilinear_Material_Params(c.E, c.fy, c.eu, c.Eh, p), 1);
    double ey = p[XMASQUE_P_EPS_Z];
    EXPECT_GT(ey, 0.0);
    EXPECT_EQ(p[XMASQUE_P_EPS_D], -ey);
    EXPECT_EQ(p[XMASQUE_P_BETA_D], p[XMASQUE_P_BETA_Z]);
    EXPECT_EQ(p[XMASQUE_P_EPS_U], c.epsu);
    EXPECT_EQ(p[XMASQUE_P_EXPONENT], 1.0);
    EXPECT_NEAR(p[XMASQUE_P_STEIGUNG], c.slope, 1e-9);
    if (c.ey > 0) {
      EXPECT_NEAR(ey, c.ey, 1e-9);
    }
    if (c.beta > 0 && c.Eh == 0) {
      EXPECT_NEAR(p[XMASQUE_P_BETA_D], c.beta, 1e-6);
    }
    // The hardening line reaches f_y at the limit strain.
    double at_limit = p[XMASQUE_P_BETA_Z] + p[XMASQUE_P_STEIGUNG] * (c.epsu - ey);
    EXPECT_NEAR(at_limit, 1000 * c.fy, 1e-6);
    for (int i = 8; i < XMASQUE_PARAM_COUNT; ++i) EXPECT_EQ(p[i], 0.0);
  }
  EXPECT_EQ(Xmasque_Bilinear_Material_Params(210000, 235, 0, 0, nullptr), 0);
}

TEST(XmasqueLine, BilinearCurveWithHardening) {
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 235, 150, 300000, p);
  XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL, "S235", p);
  ASSERT_EQ(Xmasque_Prepare_Material_Curve(m, nullptr), 1);
  // Constant, hardening, elastic, hardening, constant.
  EXPECT_EQ(m->segment_count, 5);
  EXPECT_NEAR(Stress_On(m, 150.0), 235000.0, 1e-6);
  EXPECT_NEAR(Stress_On(m, 300.0), 235000.0, 1e-6);
  EXPECT_NEAR(Stress_On(m, -150.0), -235000.0, 1e-6);
  EXPECT_NEAR(Stress_On(m, -400.0), -235000.0, 1e-6);
  // Monotone: no stress above f_y anywhere.
  for (double e = -160; e <= 160; e += 0.37) EXPECT_LE(std::fabs(Stress_On(m, e)), 235000.0 * (1 + 1e-12)) << e;
  Xmasque_Free_Material(m);
}

TEST(XmasqueLine, BuiltinBst420S) {
  XmasqueMaterial* b = Xmasque_Find_Builtin_Material("BSt 420 S");
  ASSERT_NE(b, nullptr);
  XmasqueMaterial copy = *b;
  ASSERT_EQ(Xmasque_Prepare_Material_Curve(&copy, nullptr), 1);
  EXPECT_EQ(copy.segment_count, 3);
  // 420 / 210000 = 2 per mille: E_s = 210000 N/mm².
  EXPECT_DOUBLE_EQ(Stress_On(&copy, -3.0), -420000.0);
  EXPECT_DOUBLE_EQ(Stress_On(&copy, -9.0), -420000.0);
  EXPECT_DOUBLE_EQ(Stress_On(&copy, -2.0), -420000.0);
  EXPECT_DOUBLE_EQ(Stress_On(&copy, 1.5), 315000.0);
  EXPECT_DOUBLE_EQ(Stress_On(&copy, -0.5), -105000.0);
  EXPECT_DOUBLE_EQ(Stress_On(&copy, 3.0), 420000.0);
  EXPECT_DOUBLE_EQ(Stress_On(&copy, 50.0), 420000.0);
  EXPECT_DOUBLE_EQ(Slope_On(&copy, 0.7), 210000.0);
  EXPECT_EQ(Xmasque_Find_Builtin_Material("BSt 420"), nullptr);
  EXPECT_EQ(b->header.refcount, 1);
  EXPECT_TRUE(b->type_word & XMASQUE_TYPE_EXTERN);
}

TEST(XmasqueLine, RigidPlasticHasTwoSegments) {
  const double params[][XMASQUE_PARAM_COUNT] = {
      {235000, 235000, -1, 1, 150, 0, 10000},
      {300000, 100000, -2, 3, -5, 1, 20000, 5000},
      {0, 50000, 0, 0, 0, 0, 1e6},
  };
  for (const auto& p : params) {
    XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL | (5u << XMASQUE_FKT_SHIFT), nullptr, p);
    XmasqueOptions o = {XMASQUE_OPT_RESIDUAL, 0, 0.1};
    ASSERT_EQ(Xmasque_Prepare_Material_Curve(m, &o), 1);
    EXPECT_EQ(m->segment_count, 2);
    EXPECT_EQ(m->segments[0].upper, 0.0);
    EXPECT_DOUBLE_EQ(m->segments[0].stress_jump, p[0] + p[1]);
    EXPECT_DOUBLE_EQ(Stress_On(m, -1e-9), p[0] > 0 ? -p[0] : 0.0);
    EXPECT_DOUBLE_EQ(Stress_On(m, 1e9), p[1]);
    Xmasque_Free_Material(m);
  }
}

TEST(XmasqueLine, ClassOfOtherTyps) {
  double p[XMASQUE_PARAM_COUNT] = {};
  p[XMASQUE_P_EPS_U] = -5;
  XmasqueMaterial* m = Xmasque_New_Material(1, 3, nullptr, p);
  double lo, hi;
  EXPECT_EQ(Xmasque_Material_Strain_Limits(m, &lo, &hi), 1);
  EXPECT_EQ(lo, -5.0);
  EXPECT_EQ(hi, XMASQUE_HUGE);
  m->params[XMASQUE_P_EPS_U] = 5;
  EXPECT_EQ(Xmasque_Material_Strain_Limits(m, &lo, &hi), 2);
  EXPECT_EQ(lo, -5.0);
  EXPECT_EQ(hi, 5.0);
  EXPECT_EQ(Xmasque_Material_Strain_Limits(nullptr, &lo, &hi), 0);
  Xmasque_Free_Material(m);
}

TEST(XmasqueLine, PrestrainPlaneCopyAndOption) {
  double p[XMASQUE_PARAM_COUNT] = {};
  Xmasque_Bilinear_Material_Params(210000, 235, 0, 0, p);
  p[XMASQUE_P_EPS_V] = 0.4;
  p[XMASQUE_P_PRE_GRADIENT] = 2.0;
  p[XMASQUE_P_PRE_DIRECTION] = 0.3;
  XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL, nullptr, p);
  Xmasque_Prepare_Material_Curve(m, nullptr);
  EXPECT_EQ(m->prestrain[0], 0.3);
  EXPECT_EQ(m->prestrain[1], 0.4);
  EXPECT_EQ(m->prestrain[2], 2.0);
  XmasqueOptions o = {XMASQUE_OPT_NO_PRESTRAIN, 0, 0};
  Xmasque_Prepare_Material_Curve(m, &o);
  for (double v : m->prestrain) EXPECT_EQ(v, 0.0);
  XmasqueOptions none = {0, 0, 0};
  Xmasque_Prepare_Material_Curve(m, &none);
  EXPECT_EQ(m->prestrain[1], 0.4);
  Xmasque_Free_Material(m);
}

TEST_F(Model, PrestrainFlagOfTheSection) {
  double p[XMASQUE_PARAM_COUNT] = {};
  Xmasque_Bilinear_Material_Params(210000, 235, 0, 0, p);
  Add_Line(1, XMASQUE_TYP_STEEL, p);
  Xmasque_Prepare_Section(section, 0);
  EXPECT_FALSE(section->flags & XMASQUE_HAS_PRESTRAIN);
  p[XMASQUE_P_EPS_V] = 0.5;
  Add_Line(2, XMASQUE_TYP_STEEL, p);
  Xmasque_Prepare_Section(section, XMASQUE_CURVES_PREPARED);
  EXPECT_TRUE(section->flags & XMASQUE_HAS_PRESTRAIN);
}

TEST(XmasqueLine, ResidualStiffnessBeyondTheLimits) {
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 235, 20, 0, p);
  XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL, nullptr, p);
  // k_res = v (|bD| + |bZ|) / (|eD| + |eZ|) = 0.01 · E.
  XmasqueOptions o = {XMASQUE_OPT_RESIDUAL, 0, 0.01};
  Xmasque_Prepare_Material_Curve(m, &o);
  EXPECT_NEAR(Slope_On(m, 25.0), 2100.0, 1e-6);
  EXPECT_NEAR(Stress_On(m, 30.0), 235000.0 + 2100.0 * 10.0, 1e-6);
  EXPECT_NEAR(Stress_On(m, -30.0), -235000.0 - 2100.0 * 10.0, 1e-6);
  EXPECT_DOUBLE_EQ(Stress_On(m, 10.0), 235000.0);
  // Not for steel-type lines with bit 4.
  o.flags |= XMASQUE_OPT_RESIDUAL_NOT_STEEL;
  Xmasque_Prepare_Material_Curve(m, &o);
  EXPECT_DOUBLE_EQ(Stress_On(m, 30.0), 235000.0);
  Xmasque_Free_Material(m);
}

// Own check, EN 1992-1-1 3.1.7(1), eq. (3.17) and Table 3.1: the parabola-
// rectangle law sigma = -f_ck [1 - (1 - eps/eps_c2)^n] up to eps_c2, then
// -f_ck up to eps_cu2, no tension.
TEST(XmasqueLine, BuiltinConcreteLinesFollowEn1992) {
  struct Row {
    const char* name;
    double fck, ec2, ecu2, n;
  } rows[] = {
      {"C30/37", 30, 2.0, 3.5, 2.0},   {"C50/60", 50, 2.0, 3.5, 2.0},   {"C55/67", 55, 2.2, 3.1, 1.75},
      {"C60/75", 60, 2.3, 2.9, 1.6},   {"C70/85", 70, 2.4, 2.7, 1.45},  {"C80/95", 80, 2.5, 2.6, 1.4},
      {"C90/105", 90, 2.6, 2.6, 1.4},  {"C12/15", 12, 2.0, 3.5, 2.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const XmasqueMaterial* b = Xmasque_Find_Builtin_Material(r.name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->params[XMASQUE_P_BETA_D], 1000 * r.fck);
    EXPECT_EQ(b->params[XMASQUE_P_EPS_D], -r.ec2);
    EXPECT_EQ(b->params[XMASQUE_P_EPS_U], -r.ecu2);
    EXPECT_EQ(b->params[XMASQUE_P_EXPONENT], r.n);
    EXPECT_EQ(b->params[XMASQUE_P_BETA_Z], 0.0);
    for (double e : {-0.3, -1.0, -1.7, -r.ec2}) {
      double hand = -1000 * r.fck * (1 - std::pow(1 - e / -r.ec2, r.n));
      double s;
      ASSERT_EQ(Xsinteg_Material_Stress(b, e, &s), 1);
      EXPECT_NEAR(s, hand, 1e-9 * 1000 * r.fck) << e;
    }
    double s;
    Xsinteg_Material_Stress(b, -r.ecu2, &s);
    EXPECT_DOUBLE_EQ(s, -1000 * r.fck);
    Xsinteg_Material_Stress(b, 0.5, &s);
    EXPECT_EQ(s, 0.0);
    Xsinteg_Material_Stress(b, 12.0, &s);
    EXPECT_EQ(s, 0.0);
  }
  // C30/37 at -1 per mille: -30000 · [1 - (1 - 0.5)²] = -22500 kN/m²; -30000 from -2 to -3.5.
  const XmasqueMaterial* c30 = Xmasque_Find_Builtin_Material("C30/37");
  double s;
  Xsinteg_Material_Stress(c30, -1.0, &s);
  EXPECT_DOUBLE_EQ(s, -22500.0);
  for (double e : {-2.0, -2.6, -3.5}) {
    Xsinteg_Material_Stress(c30, e, &s);
    EXPECT_DOUBLE_EQ(s, -30000.0) << e;
  }
  XmasqueMaterial copy = *c30;
  Xmasque_Prepare_Material_Curve(&copy, nullptr);
  EXPECT_EQ(copy.segment_count, 3);  // constant, parabola, no stress
  EXPECT_EQ(c30->segment_count, 0);  // the built-in record itself stays unprepared
}

TEST(XmasqueLine, BuiltinRebarStrains) {
  // f_yk / E_s: 220 / 210000, 500 / 210000, 500 / 200000.
  struct Row {
    const char* name;
    double fyk, eps, epsu;
  } rows[] = {{"BSt 220/340", 220, 1.048, 5}, {"BSt 500 S", 500, 2.381, 5}, {"BSt 500 SA", 500, 2.5, 25},
              {"BSt 500 SB", 500, 2.5, 25}};
  for (const Row& r : rows) {
    const XmasqueMaterial* b = Xmasque_Find_Builtin_Material(r.name);
    ASSERT_NE(b, nullptr) << r.name;
    EXPECT_EQ(Xmasque_Material_Typ(b), XMASQUE_TYP_STEEL);
    EXPECT_EQ(b->params[XMASQUE_P_BETA_Z], 1000 * r.fyk);
    EXPECT_EQ(b->params[XMASQUE_P_EPS_Z], r.eps);
    EXPECT_NEAR(1000 * r.fyk / r.eps / 1000, r.eps == 2.5 ? 200 : 210, 0.1) << r.name;
    EXPECT_EQ(b->params[XMASQUE_P_EPS_U], r.epsu);
  }
}

// Rounded law (fkt 5): elastic up to f_p = 200 at 1 per mille (E = 200000),
// a circular knee up to the level 300 at 5 per mille. The knee joins the
// elastic line with its slope E and the level horizontally.
TEST(XmasqueLine, RoundedKneeIsTangential) {
  double p[XMASQUE_PARAM_COUNT] = {};
  p[XMASQUE_P_BETA_D] = 300000;
  p[XMASQUE_P_BETA_Z] = 200000;
  p[XMASQUE_P_EPS_D] = 5;
  p[XMASQUE_P_EPS_Z] = 20;
  p[XMASQUE_P_EPS_U] = 30;
  p[XMASQUE_P_EXPONENT] = 0;
  p[XMASQUE_P_STEIGUNG] = 200000;
  for (uint32_t fkt : {5u, 6u}) {
    SCOPED_TRACE(fkt);
    XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL | (fkt << XMASQUE_FKT_SHIFT), nullptr, p);
    Xmasque_Prepare_Material_Curve(m, nullptr);
    const double h = 1e-7;
    for (double sign : {1.0, -1.0}) {
      EXPECT_NEAR(Stress_On(m, sign * 1.0), sign * 200000.0, 1e-6);
      EXPECT_NEAR(Slope_On(m, sign * (1.0 + h)), 200000.0, 1.0);
      EXPECT_NEAR(Stress_On(m, sign * 5.0), sign * 300000.0, 1e-6);
      EXPECT_NEAR(Slope_On(m, sign * (5.0 - h)), 0.0, 1.0);
      EXPECT_NEAR(Stress_On(m, sign * 12.0), sign * 300000.0, 1e-6);
      // Continuous at every bound.
      for (int i = 0; i + 1 < m->segment_count; ++i) {
        double u = m->segments[i].upper;
        if (std::fabs(u) > 1e30) continue;
        EXPECT_NEAR(Stress_On(m, u - 1e-9), Stress_On(m, u + 1e-9), 1.0) << u;
      }
    }
    if (fkt == 5) {
      EXPECT_NEAR(Stress_On(m, 40.0), 300000.0, 1e-6);
    } else {
      // fkt 6 falls to zero at the limit strain and carries nothing beyond.
      EXPECT_NEAR(Stress_On(m, 25.0), 150000.0, 1e-6);
      EXPECT_NEAR(Stress_On(m, -25.0), -150000.0, 1e-6);
      EXPECT_EQ(Stress_On(m, 40.0), 0.0);
    }
    Xmasque_Free_Material(m);
  }
}

// The one-sided preparation keeps one side of every curve; an elastic line
// that reaches across zero is cut at zero instead of kept whole.
TEST_F(Model, SidedPreparationCutsAtZero) {
  XmasqueMaterial* s = Add_Bilinear();
  XmasqueMaterial* c = Add_Builtin("C30/37");
  ASSERT_EQ(Xmasque_Prepare_Materials_Sided(section, XMASQUE_SIDED_TENSION), 1);
  EXPECT_EQ(Stress_On(s, -0.5), 0.0);
  EXPECT_EQ(Stress_On(s, -50.0), 0.0);
  EXPECT_NEAR(Stress_On(s, 0.5), 105000.0, 1e-6);
  EXPECT_NEAR(Stress_On(s, 50.0), 235000.0, 1e-6);
  EXPECT_EQ(Stress_On(c, -1.0), 0.0);
  ASSERT_EQ(Xmasque_Prepare_Materials_Sided(section, XMASQUE_SIDED_COMPRESSION), 1);
  EXPECT_NEAR(Stress_On(s, -0.5), -105000.0, 1e-6);
  EXPECT_EQ(Stress_On(s, 0.5), 0.0);
  EXPECT_EQ(Stress_On(s, 50.0), 0.0);
  EXPECT_DOUBLE_EQ(Stress_On(c, -1.0), -22500.0);
  ASSERT_EQ(Xmasque_Prepare_Materials_Sided(section, XMASQUE_SIDED_FULL), 1);
  EXPECT_NEAR(Stress_On(s, -0.5), -105000.0, 1e-6);
  EXPECT_NEAR(Stress_On(s, 0.5), 105000.0, 1e-6);
}

TEST(XmasqueLine, CopyCloneAndReference) {
  double p[XMASQUE_PARAM_COUNT] = {1, 2, 3, 4, 5};
  XmasqueMaterial* a = Xmasque_New_Material(1, XMASQUE_TYP_STEEL | XMASQUE_TYPE_TEXT_ONLY, "alpha", p);
  XmasqueMaterial* b = Xmasque_New_Material(2, XMASQUE_TYP_CONCRETE, "beta", p);
  XmasqueMaterial* c = Xmasque_New_Material(3, XMASQUE_TYP_CONCRETE, nullptr, p);
  EXPECT_EQ(a->type_word, XMASQUE_TYP_STEEL);  // text-form bits are never stored
  EXPECT_EQ(a->reference_value, -1.0);
  Xmasque_Set_Material_Reference(a, c, -0.5);
  EXPECT_EQ(c->header.refcount, 1);
  ASSERT_EQ(Xmasque_Copy_Material(b, a), 1);
  EXPECT_STREQ(b->name, "alpha");
  EXPECT_NE(b->name, a->name);
  EXPECT_EQ(b->reference, c);
  EXPECT_EQ(b->reference_value, -0.5);
  EXPECT_EQ(c->header.refcount, 2);
  XmasqueMaterial* d = Xmasque_Clone_Material(a);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->header.key, 1);
  EXPECT_STREQ(d->name, "alpha");
  EXPECT_EQ(c->header.refcount, 3);
  Xmasque_Free_Material(d);
  Xmasque_Free_Material(b);
  Xmasque_Free_Material(a);
  EXPECT_EQ(c->header.refcount, 0);
  Xmasque_Free_Material(c);
  // Built-in lines are never copied onto nor freed.
  XmasqueMaterial* builtin = Xmasque_Find_Builtin_Material("B25");
  EXPECT_EQ(Xmasque_Copy_Material(builtin, builtin + 1), 0);
  Xmasque_Free_Material(builtin);
  EXPECT_STREQ(Xmasque_Find_Builtin_Material("B25")->name, "B25");
}

}  // namespace
