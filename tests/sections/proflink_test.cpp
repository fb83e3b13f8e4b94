// Profile link to the section model: descriptor kinds and dimensions of the
// profile types, the user rows of the grade tables, and the stresses of a
// profile; the trapezoid and the box against the closed forms of their
// section values.

#include "sections/proflink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "xsmodel_fixture.h"

namespace {

class Link : public xstest::SectionModelTest {
 protected:
  void SetUp() override {
    SectionModelTest::SetUp();
    Install_Profil();
  }
  // A profile record as the run has it: the library started, the calculator
  // on its centre-line model with the plates' own thickness terms.
  ProfileRecord Record(int status, int type) {
    ProfileRecord p;
    Profile_Init(&p);
    g_dwqb_plastic_enabled = 0;
    g_dwqb_thick_moments = 1;
    p.status = status;
    p.type = type;
    Material_Set_Defaults(&p.material);
    return p;
  }
  ProfileRecord Library(const char* name) {
    ProfileRecord p = Record(PROFILE_LIBRARY, PROFILE_I);
    std::snprintf(p.name, sizeof p.name, "%-39s", name);
    return p;
  }
  static double V(int k) { return g_dwqb_values[k]; }
};

TEST_F(Link, Ipe200UnderBending) {
  // W_el,y of IPE 200 = 194.3 cm³: 10 kNm gives 10·10⁶/194.3·10³ = 51.5 N/mm².
  const ProfileRecord p = Library("IPE200");
  double smax = 0, smin = 0, tmax = -1, angle = -1;
  ASSERT_EQ(Profile_Section_Stresses(&p, 0, 10, 0, 0, 0, 0, 0, 0, &smax, &smin, &tmax, &angle), 0);
  EXPECT_NEAR(smax, 51.46, 0.05);
  EXPECT_NEAR(smin, -51.46, 0.05);
  EXPECT_NEAR(tmax, 0.0, 1e-9);
  EXPECT_NEAR(angle, 0.0, 1e-9);
  EXPECT_EQ(g_xsmodel_presets, XSMODEL_PRESETS_PROFILES);
  EXPECT_EQ(g_section_descriptor.code, 100);
  EXPECT_EQ(std::string(g_section_descriptor.name), "IPE200");
  EXPECT_EQ(g_xsmodel_points.section_kind, XSMODEL_KIND_SECTION_AXES);
}

TEST_F(Link, NoForcesBuildNothing) {
  const ProfileRecord p = Library("IPE200");
  double smax = 7, smin = 7, tmax = 7, angle = 7;
  ASSERT_EQ(Profile_Section_Stresses(&p, 0.0005, 0, 0, 0, 0, 0, 0, 0, &smax, &smin, &tmax, &angle), 0);
  EXPECT_EQ(smax, 0.0);
  EXPECT_EQ(smin, 0.0);
  EXPECT_EQ(tmax, 0.0);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(g_xsmodel_current_key.fixed.model_type, XSMODEL_NO_SECTION);
  // A profile without a model: 1.
  const ProfileRecord none = Record(PROFILE_PARAMETRISED, PROFILE_DEFAULT);
  EXPECT_EQ(Profile_Section_Stresses(&none, 1, 0, 0, 0, 0, 0, 0, 0, &smax, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Profile_To_Section_Descriptor(nullptr, 0), nullptr);
}

TEST_F(Link, UserValuesBecomeTheUserRowOfTheGradeTable) {
  ProfileRecord p = Library("IPE200");
  p.material.user_values = 1;
  p.material.yield_strength = 300;
  p.material.tensile_strength = 450;
  ASSERT_NE(Profile_To_Section_Descriptor(&p, 0), nullptr);
  const int id = 0x18000 | 101;
  EXPECT_EQ(Profile_Grade_Table_Id(&p.material), id);
  EXPECT_EQ(g_section_descriptor.grade_id, id);
  EXPECT_EQ(std::string(Stguete_Name(id)), "frei");
  EXPECT_EQ(Stguete_Get_Row(id)->fy_low, 300.0);
  EXPECT_EQ(Stguete_Get_Row(id)->t_limit, 40.0);
  // A later profile with user values overwrites the same row.
  p.material.yield_strength = 320;
  ASSERT_NE(Profile_To_Section_Descriptor(&p, 0), nullptr);
  EXPECT_EQ(Stguete_User_Row_Count(), 1);
  EXPECT_EQ(Stguete_Get_Row(id)->fy_high, 320.0);
  // The built-in grade of the 48-grade list: the EN table's row.
  ProfileRecord q = Library("IPE200");
  EXPECT_GE(Profile_Grade_Table_Id(&q.material), 0x10000);
  EXPECT_EQ(Profile_Grade_Table_Id(nullptr), -1);
}

TEST_F(Link, AluminiumUserValuesMakeTheSteelRowFirst) {
  ProfileRecord p = Library("IPE200");
  p.material.kind = MATERIAL_KIND_ALUMINIUM;
  p.material.user_values = 1;
  p.material.yield_strength = 200;
  p.material.modulus = 70000;
  Profile_To_Section_Descriptor(&p, 0);
  const int id = 0x18000 | 101;
  EXPECT_EQ(std::string(Stguete_Name(id)), "frei");
  EXPECT_EQ(Stguete_Get_Row(id)->fy_low, 200.0);
  EXPECT_EQ(Stguete_Get_Row(id)->E, 70000.0);
  EXPECT_EQ(Profile_Grade_Table_Id(&p.material), -1);
}

TEST_F(Link, DescriptorKindsOfTheProfileTypes) {
  struct Row {
    const char* what;
    int type;
    int orientation;
    double b_fu, t_fu;
    int kind;
    double D[7];
  };
  // h 200, t_w 10, b_fo 100, t_fo 15 (mm) -> cm.
  const Row rows[] = {
      {"flat bar", PROFILE_FLAT, 0, 100, 15, SECDESC_FLAT, {20, 1, 0, 0, 0, 0, 0}},
      {"flat bar on edge, orientation 2", PROFILE_FLAT, 2, 100, 15, SECDESC_RHS, {20, 1, 0, 0, 0, 0.001, 0.5}},
      {"flat bar on edge, orientation 3", PROFILE_FLAT, 3, 100, 15, SECDESC_RHS, {20, 1, 0, 0, 0, 10, 0.001}},
      {"I with equal flanges", PROFILE_I, 0, 100, 15, SECDESC_I, {20, 10, 0, 0, 0, 1.5, 1}},
      {"I with flanges that differ a little", PROFILE_H, 0, 100, 15.0001, SECDESC_MONO_I,
       {20, 10, 10, 0, 1.50001, 1.5, 1}},
      {"Z", PROFILE_Z, 0, 100, 15, SECDESC_Z, {20, 5.5, 0, 0, 0, 1.5, 1}},
      {"tube", PROFILE_TUBE, 0, 100, 15, SECDESC_CHS, {20, 20, 0, 0, 0, 1, 1}},
  };
  for (const Row& r : rows) {
    ProfileRecord p = Record(PROFILE_PARAMETRISED, r.type);
    p.h = 200, p.t_w = 10, p.b_fo = 100, p.t_fo = 15, p.b_fu = r.b_fu, p.t_fu = r.t_fu;
    Profile_To_Section_Descriptor(&p, r.orientation);
    EXPECT_EQ(g_section_descriptor.type, r.kind) << r.what;
    EXPECT_EQ(g_section_descriptor.flags[SECDESC_PARAMETRIC], 1) << r.what;
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(g_section_descriptor.dims_start[i], r.D[i], 1e-9) << r.what << " D" << i;
  }
}

TEST_F(Link, TrapezoidWithItsOwnGeometry) {
  // h 200, b_fo 100, b_fu 300, t_w = t_fo = 10 mm. Closed forms of the outer
  // trapezoid (200, 100, 300) less the inner one (190, 87.64, 277.64):
  // hand A = 5298.5 mm², I_y = 2.11956·10⁷ mm⁴.
  ProfileRecord p = Record(PROFILE_PARAMETRISED, PROFILE_TRAPEZOID);
  p.h = 200, p.b_fo = 100, p.b_fu = 300, p.t_w = 10, p.t_fo = 10;
  ASSERT_NE(Profile_To_Section_Descriptor(&p, 0), nullptr);
  EXPECT_EQ(g_section_descriptor.type, SECDESC_TRAPEZOID);
  EXPECT_NEAR(V(0), 52.985, 0.01 * 52.985);
  EXPECT_NEAR(V(9), 2119.56, 0.01 * 2119.56);
  // The webs are outstands from their free feet, the top flange internal.
  EXPECT_EQ(g_xsmodel_points.part_count, 3);
  EXPECT_EQ(g_xsmodel_points.part_support[0], XSMODEL_PART_FREE_FIRST);
  EXPECT_EQ(g_xsmodel_points.part_support[1], XSMODEL_PART_INTERNAL);
}

TEST_F(Link, BoxWithItsBottomFlangeAndOverhangs) {
  // A box girder h 1000, b_fo 600, b_fu 640, t_w 8, t_fo 12, t_fu 10, b_uo 50,
  // b_uu 40 mm: flanges 700 x 12 and 720 x 10, webs 8 x 978. Hand: A = 31248
  // mm², I_y = 5.05112·10⁹ mm⁴. The centre-line model runs the webs into the
  // flanges (0.6 % more area, 0.8 % more I_y here).
  ProfileRecord p = Record(PROFILE_PARAMETRISED, PROFILE_BOX);
  p.h = 1000, p.b_fo = 600, p.b_fu = 640, p.t_w = 8, p.t_fo = 12, p.t_fu = 10, p.b_uo = 50, p.b_uu = 40;
  ASSERT_NE(Profile_To_Section_Descriptor(&p, 0), nullptr);
  EXPECT_EQ(g_section_descriptor.type, SECDESC_BOX);
  EXPECT_NEAR(V(0), 312.48, 0.01 * 312.48);
  EXPECT_NEAR(V(9), 505112.0, 0.01 * 505112.0);
  EXPECT_EQ(g_xsmodel_points.part_count, 8);
}

}  // namespace
