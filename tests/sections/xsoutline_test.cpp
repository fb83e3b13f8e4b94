// The member sections on the outline model, as the run computes them once
// the profile library has started: line-model outlines and their drawing,
// the build-up with the stress points on the true faces, and the profile
// link with the trapezoid and the box.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "sections/catline.h"
#include "sections/linemodel.h"
#include "sections/platelimits.h"
#include "sections/proflink.h"
#include "xsmodel_fixture.h"

namespace {

struct Free_Model {
  void operator()(LineModel* m) const { Line_Model_Free(m); }
};

class Outline : public xstest::SectionModelTest {
 protected:
  void SetUp() override {
    SectionModelTest::SetUp();
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
  }
  static double V(int k) { return g_dwqb_values[k]; }
  int Shape(int model_type, std::initializer_list<float> f, int section_kind = 1) {
    SectionModelInput in = {5, 0, model_type, 0};
    SectionModelDims d = {};
    int i = 0;
    for (float v : f) d.f[i++] = v;
    return Xsmodel_Build_And_Evaluate(nullptr, &in, "", &d, section_kind, nullptr, nullptr);
  }
  ProfileRecord Record(int type) {
    ProfileRecord p;
    Profile_Init(&p);
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
    p.status = PROFILE_PARAMETRISED;
    p.type = type;
    Material_Set_Defaults(&p.material);
    return p;
  }
  const XsmodelPoints& P = g_xsmodel_points;
};

ProfileCatalogueEntry Entry(int shape, float h, float b, float tw, float tf) {
  ProfileCatalogueEntry e = {};
  e.shape = shape;
  e.series = 5;
  e.values[0] = h, e.values[1] = b, e.values[2] = tw, e.values[3] = tf;
  return e;
}

TEST_F(Outline, LineModelOutlinesSpanTheSection) {
  // IPE 300 of sharp corners: the outlines fill the box 15 x 30.
  ProfileCatalogueEntry e = Entry('D', 30, 15, 0.71f, 1.07f);
  std::unique_ptr<LineModel, Free_Model> m(Profile_Catalogue_Outline(&e));
  ASSERT_NE(m, nullptr);
  Line_Model_Compute(m.get());
  for (int j = 0; j < 5; ++j) EXPECT_GE(m->elements[j]->point_count, 4) << j;
  EXPECT_NEAR(m->y_min, 0.0, 1e-6);
  EXPECT_NEAR(m->y_max, 15.0, 1e-6);
  EXPECT_NEAR(m->z_min, 0.0, 1e-6);
  EXPECT_NEAR(m->z_max, 30.0, 1e-6);
  // The drawing leaves out the edges at the two junctions.
  const std::string out = nadtest::Written([&](FILE* f) { Line_Model_Plot(f, m.get(), 0, 0, 10, 20); });
  int edges = 0, points = 0;
  for (size_t p = out.find("\n1 "); p != std::string::npos; p = out.find("\n1 ", p + 1)) ++edges;
  for (int j = 0; j < 5; ++j) points += m->elements[j]->point_count;
  EXPECT_GT(edges, 0);
  EXPECT_LT(edges, points) << out;
}

TEST_F(Outline, StressPointsOnTheTrueFaces) {
  // I 30 x 15, t_w 0.71, t_f 1.07 with sharp corners. Hand: I_y = 15·30³/12 -
  // 14.29·27.86³/12 = 7998.99 cm⁴; under M_1 = 1000 kNcm the outer faces (z = ±15)
  // carry 1000·15/7998.99 = 1.8752 kN/cm².
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}), 0);
  EXPECT_NEAR(V(0), 51.8806, 1e-3);
  EXPECT_NEAR(V(9), 7998.99, 0.01);
  ASSERT_EQ(P.point_count, 165);
  Xsmodel_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
  EXPECT_NEAR(P.sigma_max, 1.8752, 2e-3);
  EXPECT_NEAR(P.sigma_min, -1.8752, 2e-3);
  // The face points lie on the flange faces: the extreme fibres are at |z| = 15.
  EXPECT_NEAR(std::fabs(P.point_z[P.i_sigma_max]), 15.0, 1e-6);
  // The web in pure bending: class limits after EN 1993-1-1 Table 5.2.
  const SectionLimitRequest req = {PLATELIM_EN, 0, 355, 1.0, 1.0, nullptr};
  double r[9];
  ASSERT_EQ(Calc_Section_Limit_Ratios(&req, r), 1);
  EXPECT_GT(r[3], 0.0);
  EXPECT_NEAR(r[3], P.part_ct[2] / (72 * std::sqrt(235.0 / 355.0)), 1e-9);
}

TEST_F(Outline, TheProfileStressesOfIpe200) {
  Install_Profil();
  ProfileRecord p;
  Profile_Init(&p);
  g_dwqb_plastic_enabled = 1;
  p.status = PROFILE_LIBRARY;
  p.type = PROFILE_I;
  std::snprintf(p.name, sizeof p.name, "%-39s", "IPE200");
  Material_Set_Defaults(&p.material);
  double smax = 0, smin = 0;
  // W_el,y = 194.3 cm³: 10 kNm gives 51.5 N/mm².
  ASSERT_EQ(Profile_Section_Stresses(&p, 0, 10, 0, 0, 0, 0, 0, 0, &smax, &smin, nullptr, nullptr), 0);
  EXPECT_NEAR(smax, 51.46, 0.3);
  EXPECT_NEAR(smin, -51.46, 0.3);
}

TEST_F(Outline, TrapezoidAndBoxAgainstTheirClosedForms) {
  // The closed forms of the profile record (hand values of the line-model tests):
  // trapezoid A = 52.985 cm², I_y = 2119.56 cm⁴; box A = 312.48 cm², I_y = 505112 cm⁴.
  ProfileRecord t = Record(PROFILE_TRAPEZOID);
  t.h = 200, t.b_fo = 100, t.b_fu = 300, t.t_w = 10, t.t_fo = 10;
  ASSERT_NE(Profile_To_Section_Descriptor(&t, 0), nullptr);
  // The true outline with its feet cut horizontally is the closed form's shape.
  EXPECT_NEAR(V(0), 52.985, 1e-3);
  EXPECT_NEAR(V(9), 2119.56, 0.01);
  ProfileRecord b = Record(PROFILE_BOX);
  b.h = 1000, b.b_fo = 600, b.b_fu = 640, b.t_w = 8, b.t_fo = 12, b.t_fu = 10, b.b_uo = 50, b.b_uu = 40;
  ASSERT_NE(Profile_To_Section_Descriptor(&b, 0), nullptr);
  // The closed form takes the inclined webs as vertical rectangles: 0.01 % apart.
  EXPECT_NEAR(V(0), 312.48, 0.001 * 312.48);
  EXPECT_NEAR(V(9), 505112.0, 0.001 * 505112.0);
}

TEST_F(Outline, ACatalogueProfileWithItsFillets) {
  // IPE 300 of the catalogue with r = 1.5 cm: the tables (EN 10365) give
  // A = 53.81 cm² and I_y = 8356 cm⁴.
  std::vector<float> ipe(39, 0.0f);
  ipe[0] = 30, ipe[1] = 15, ipe[2] = 0.71f, ipe[3] = 1.07f, ipe[26] = 1.5f;
  Install_Catalogue({{0, "IPE 300", 5, ipe}});
  g_dwqb_plastic_enabled = 1;
  g_xsmodel_presets = 0;  // the computed values, not the catalogue's
  float values[PROFIL_VALUE_COUNT];
  char lookup[8];
  SectionModelInput in = {5, Profil_Values_By_Name("IPE 300", values, lookup), XSMODEL_BY_NAME, 0};
  char tag[XSMODEL_TAG_SIZE];
  std::snprintf(tag, sizeof tag, "    %-35s", "IPE 300");
  ASSERT_EQ(Xsmodel_Build_And_Evaluate(nullptr, &in, tag, nullptr, 2, nullptr, nullptr), 0);
  EXPECT_NEAR(V(0), 53.81, 0.005 * 53.81);
  EXPECT_NEAR(V(9), 8356.0, 0.005 * 8356.0);
  // The plate parts from the calculator, reduced by the fillets at the supported ends.
  EXPECT_EQ(P.part_support[2], XSMODEL_PART_INTERNAL);
  EXPECT_NEAR(P.part_ct[2], (30 - 2 * 1.07 - 2 * 1.5) / 0.71, 0.05);
}

}  // namespace
