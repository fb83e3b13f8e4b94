// Plastic values of the plate outline: the moduli of rolled and hollow
// sections against the tables and hand calculations, the outline model off,
// the directions, the settings kept, the two cached sections and failed
// solves.

#include "sections/dwqbplast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dwqb_outline_fixture.h"
#include "sections/dwqbxsec.h"
#include "sections/xsinteg.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class PlasticValues : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    g_dwqb_thick_moments = 1;
    flags_ = g_xsinteg_flags;
    scales_ = g_xsinteg_result_scales;
  }
  void TearDown() override {
    Dwqb_Set_Plastic_Solve_Hook(nullptr);
    g_xsinteg_flags = flags_;
    g_xsinteg_result_scales = scales_;
    DwqbOutlineTest::TearDown();
  }
  // IPE 200 of EN 10365 in cm: h 20, b 10, t_w 0.56, t_f 0.85, r 1.2.
  static void Ipe200() { BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2); }
  static DwqbPlasticBlock Values(int expected = 1) {
    DwqbPlasticBlock b;
    EXPECT_EQ(Dwqb_Get_Plastic_Values(&b), expected);
    return b;
  }

  uint32_t flags_;
  XsintegResultScales scales_;
};

void ExpectNotComputed(const DwqbPlasticBlock& b) {
  for (const DwqbPlasticValues& v : b.v) EXPECT_EQ(v.modulus, -1.0);
}

// ---- moduli against tables and hand calculations ----

// IPE 200: tables (EN 10365 / ArcelorMittal) W_pl,y 220.6 cm³, W_pl,z 44.61 cm³.
TEST_F(PlasticValues, Ipe200AgainstTheTable) {
  Ipe200();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  const DwqbPlasticBlock b = Values();
  EXPECT_NEAR(b.v[0].modulus, 220.6, 0.005 * 220.6);
  EXPECT_NEAR(b.v[1].modulus, 44.61, 0.005 * 44.61);
  // Doubly symmetric: the principal directions and the free neutral axis
  // give the same moduli; the axes run through the centroid.
  for (int k : {2, 4, 6}) EXPECT_NEAR(b.v[k].modulus, b.v[0].modulus, 1e-3);
  for (int k : {3, 5, 7}) EXPECT_NEAR(b.v[k].modulus, b.v[1].modulus, 1e-3);
  const double directions[4] = {0.0, kPi / 2, 0.0, kPi / 2};  // α = 0
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(b.v[k].angle, directions[k % 4], 1e-12) << k;
    EXPECT_NEAR(b.v[k].y_ref, 0.0, 1e-9);
    EXPECT_NEAR(b.v[k].z_ref, 0.0, 1e-9);
  }
  // The neutral axis of bending about y runs through the centroid along y.
  EXPECT_NEAR(b.v[0].na_z, 0.0, 1e-4);
  EXPECT_NEAR(std::fabs(std::sin(b.v[0].na_angle)), 0.0, 1e-6);
}

// The fixture's builders for the table of cases.
struct Shapes : DwqbOutlineTest {
  using DwqbOutlineTest::BuildAngle;
  using DwqbOutlineTest::BuildRolledI;
};

// The limit state stops at 150 ‰ with a hardening of 0.1 % of f_y / ε_u, so
// the fibres near the neutral axis stay a little below the stress at the
// limit strain: the exact plastic moduli are reached within 0.1 %.
struct ModulusCase {
  const char* name;
  void (*build)();
  double w_y, w_z;  // cm³
  double tolerance;  // relative
};

// Rectangle 10 × 1 cm: b h²/4 = 25 cm³ and 2.5 cm³.
void Rectangle() {
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
}
// HE 200 A of EN 10365: h 19, b 20, t_w 0.65, t_f 1.0, r 1.8; table 429.5 and 203.8 cm³.
void He200a() { Shapes::BuildRolledI(19.0, 20.0, 0.65, 1.0, 1.8); }
// RHS 200 × 100 × 10 with sharp corners (centre lines 9 × 19, height along z):
// (b h² − b_i h_i²)/4 = (10·20² − 8·18²)/4 = 352 and (20·10² − 18·8²)/4 = 212 cm³.
void SharpRhs() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 9, 0);
  Dwqb_Add_Node(3, 9, 19);
  Dwqb_Add_Node(4, 0, 19);
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Plain_Line(i, i, i % 4 + 1, 1.0);
}
// Hot-finished RHS 200 × 100 × 10, r_o 15, r_i 10 mm (EN 10210-2, rhs.csv):
// table 341 and 206 cm³.
void RoundedRhs() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 9, 0);
  Dwqb_Add_Node(3, 9, 19);
  Dwqb_Add_Node(4, 0, 19);
  const DwqbLineParams p = {1, 1, 0, 0, 0, 1.0, 1.5, 1.0, 1.5};
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, DWQB_LINE_PLATE, i, i % 4 + 1, &p);
}
// L 100 × 10 with sharp corners, legs along +y and +z (A = 19 cm²); the
// plastic axis parallel to a leg halves the area at 0.95 cm from the heel:
// W_pl = 10·0.95²/2 + 10·0.05²/2 + 9·(5.5 − 0.95) = 45.475 cm³ both ways.
void SharpAngle() { Shapes::BuildAngle(10, 1, 0, 0); }
// CHS 168.3 × 10 as four quarter arcs on its mean radius 7.915 cm:
// (D³ − d³)/6 = (16.83³ − 14.83³)/6 = 250.9 cm³ (EN 10210-2 table 251 cm³).
void Tube() {
  const double R = (16.83 - 1.0) / 2.0, f = R - R / std::sqrt(2.0);
  Dwqb_Add_Node(1, R, 0);
  Dwqb_Add_Node(2, 0, R);
  Dwqb_Add_Node(3, -R, 0);
  Dwqb_Add_Node(4, 0, -R);
  const DwqbLineParams p = {1, 1, -f, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, DWQB_LINE_PLATE, i, i % 4 + 1, &p);
}

const ModulusCase kModulusCases[] = {
    {"rectangle", Rectangle, 25.0, 2.5, 1e-3},
    {"HE 200 A", He200a, 429.5, 203.8, 0.005},
    {"sharp RHS", SharpRhs, 352.0, 212.0, 1e-3},
    {"rounded RHS", RoundedRhs, 341.0, 206.0, 0.005},
    {"sharp angle", SharpAngle, 45.475, 45.475, 1e-3},
    {"CHS 168.3 x 10", Tube, 250.9, 250.9, 0.005},
};

TEST_F(PlasticValues, ModuliOfBasicShapes) {
  for (const ModulusCase& c : kModulusCases) {
    SCOPED_TRACE(c.name);
    Dwqb_Reset();
    c.build();
    ASSERT_EQ(Dwqb_Calculate(), 0);
    const DwqbPlasticBlock b = Values();
    EXPECT_NEAR(b.v[0].modulus, c.w_y, c.tolerance * c.w_y);
    EXPECT_NEAR(b.v[1].modulus, c.w_z, c.tolerance * c.w_z);
  }
}

// The angle's neutral axis for bending about y stays parallel to y in the
// first variant and halves the area: 0.95 cm above the heel's outer face.
TEST_F(PlasticValues, AngleNeutralAxisByEqualAreas) {
  SharpAngle();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  const DwqbPlasticBlock b = Values();
  EXPECT_NEAR(b.v[0].na_z, 0.95, 1e-3);  // the heel's outer face is z = 0
  EXPECT_NEAR(b.v[0].na_y, b.v[0].y_ref, 1e-12);
  // The principal axes of an equal angle lie at ±45°.
  EXPECT_NEAR(std::fabs(b.v[2].angle), kPi / 4, 1e-6);
}

// ---- outline model off, directions, kept settings ----

TEST_F(PlasticValues, OutlineModelOffGivesEightMarkersAndZero) {
  g_dwqb_plastic_enabled = 0;
  Ipe200();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  DwqbPlasticBlock b;
  std::memset(&b, 0x55, sizeof b);
  EXPECT_EQ(Dwqb_Get_Plastic_Values(&b), 0);
  ExpectNotComputed(b);
  EXPECT_EQ(b.v[3].angle, 0.0);  // the rest cleared
  EXPECT_EQ(Dwqb_Get_Plastic_Values(nullptr), 0);
  // Option bit 12 switches it on for one model.
  g_dwqb_section.options |= DWQB_OPT_OUTLINE_MODEL;
  ASSERT_EQ(Dwqb_Calculate(), 0);
  EXPECT_EQ(Dwqb_Get_Plastic_Values(&b), 1);
}

TEST_F(PlasticValues, WithoutAnOutlineRecordTheDirectionsAreTheAxes) {
  // An angle turned: its principal angle is not 0.
  BuildAngle(10, 1, 0, 0);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Values();  // builds the section of slot 0
  ASSERT_NE(Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT), nullptr);
  Dwqb_Run_State()->root = nullptr;  // the record is gone, the cached section stays
  const DwqbPlasticBlock b = Values();
  const double directions[4] = {0.0, kPi / 2, 0.0, kPi / 2};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(b.v[k].angle, directions[k % 4]) << k;
    EXPECT_EQ(b.v[k].y_ref, 0.0);
    EXPECT_EQ(b.v[k].z_ref, 0.0);
  }
  // A pure moment has the same modulus about any parallel axis.
  EXPECT_NEAR(b.v[0].modulus, 45.475, 2e-3 * 45.475);
}

TEST_F(PlasticValues, SettingsAreKeptByEveryCallAndBuild) {
  Ipe200();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Values();
  XmasqueSection* s = Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT);
  ASSERT_NE(s, nullptr);
  Xmasque_Set_Frame(s, 0.01, -0.02, 0.3, 0);
  XmasqueOptions o = {XMASQUE_OPT_RESIDUAL_NOT_CONCRETE, 0, 0.25};
  Xmasque_Set_Calc_Options(s, &o);
  const XsintegVector4 scales = {{2.0, 3.0, 4.0, 5.0}};
  Xsinteg_Set_Result_Scales(&scales);
  Xsinteg_Set_Flags(0x7);
  auto expect_kept = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Xsinteg_Get_Flags(), 0x7u);
    XsintegVector4 now;
    ASSERT_NE(Xsinteg_Get_Result_Scales(&now), nullptr);
    EXPECT_EQ(std::memcmp(&now, &scales, sizeof now), 0);
  };
  const DwqbPlasticBlock b = Values();
  EXPECT_NEAR(b.v[0].modulus, 220.6, 0.005 * 220.6);
  expect_kept("values");
  EXPECT_EQ(s->frame[0], 0.01);
  EXPECT_EQ(s->frame[1], -0.02);
  EXPECT_EQ(s->frame[2], 0.3);
  XmasqueOptions now = {};
  Xmasque_Get_Calc_Options(s, &now);
  EXPECT_EQ(now.flags, o.flags);
  EXPECT_EQ(now.value, o.value);
  ASSERT_EQ(Dwqb_Build_Outline_Section(nullptr), 1);
  expect_kept("build");
  const double zero[XMASQUE_PARAM_COUNT] = {};
  EXPECT_EQ(Dwqb_Build_Outline_Section(zero), 0);
  expect_kept("failed build");
  Xsinteg_Set_Result_Scales(nullptr);
  ASSERT_EQ(Xsinteg_Get_Result_Scales(nullptr), nullptr);
  Values();
  EXPECT_EQ(Xsinteg_Get_Result_Scales(nullptr), nullptr);  // still off
}

// ---- the two cached sections ----

class OutlineSectionCache : public PlasticValues {
 protected:
  void SetUp() override {
    PlasticValues::SetUp();
    Ipe200();
    ASSERT_EQ(Dwqb_Calculate(), 0);
  }
  static DwqbMaterialKey Key(double f = 23.5, double eu = 150.0, double h = 0.001) {
    return DwqbMaterialKey{{f, 21000.0, eu, h, 0.0}};
  }
};

TEST_F(OutlineSectionCache, NearlyEqualKeysShareTheSection) {
  DwqbMaterialKey a = Key();
  XmasqueSection* s = Dwqb_Get_Outline_Section(&a);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Dwqb_Current_Outline_Section(), s);
  // One group and one stress-strain line per plate line, keyed by its id.
  EXPECT_EQ(Xmasque_Group_Count(s), 5);
  for (int id = 1; id <= 5; ++id) {
    EXPECT_NE(Dwqb_Find_Outline_Group(s, id), nullptr);
    EXPECT_NE(Xmasque_Find_Material_By_Key(s, id), nullptr);
  }
  EXPECT_EQ(Dwqb_Find_Outline_Group(nullptr, 1), nullptr);
  // A marker that a rebuild would lose.
  s->header.refcount = 77;
  DwqbMaterialKey b = a;
  for (double& v : b.v) v += 0.9e-8;
  EXPECT_EQ(Dwqb_Get_Outline_Section(&b), s);
  EXPECT_EQ(s->header.refcount, 77);
  s->header.refcount = 0;
  b.v[1] += 2e-8;  // the modulus differs
  XmasqueSection* t = Dwqb_Get_Outline_Section(&b);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Dwqb_Cached_Material_Key()->v[1], b.v[1]);
  EXPECT_EQ(Dwqb_Get_Outline_Section(nullptr), nullptr);
}

TEST_F(OutlineSectionCache, KeyValuesBuildTheirLaw) {
  // Limit strain 0 is 150; a hardening factor 2 is limited below f_y / ε_u,
  // so the yield strain stays positive.
  struct Row {
    DwqbMaterialKey key;
    double eu;
  } rows[] = {{Key(23.5, 0.0), 150.0}, {Key(23.5, 150.0), 150.0}, {Key(23.5, 100.0, 2.0), 100.0}};
  for (const Row& r : rows) {
    XmasqueSection* s = Dwqb_Get_Outline_Section(&r.key);
    ASSERT_NE(s, nullptr);
    const XmasqueMaterial* m = Xmasque_Find_Material_By_Key(s, 5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->params[XMASQUE_P_EPS_U], r.eu);
    EXPECT_GT(m->params[XMASQUE_P_EPS_Z], 0.0);
    EXPECT_LT(m->params[XMASQUE_P_EPS_Z], r.eu);
    // The law reaches f_y at the limit strain: 235 N/mm² × 1000 in kN/m².
    const double top = m->params[XMASQUE_P_BETA_Z] +
                       (m->params[XMASQUE_P_EPS_U] - m->params[XMASQUE_P_EPS_Z]) * m->params[XMASQUE_P_STEIGUNG];
    EXPECT_NEAR(top, 235000.0, 1e-6 * 235000.0);
  }
  // The residual-stiffness switch of the key.
  DwqbMaterialKey k = Key();
  k.v[4] = 0.01;
  XmasqueSection* s = Dwqb_Get_Outline_Section(&k);
  ASSERT_NE(s, nullptr);
  XmasqueOptions o = {};
  Xmasque_Get_Calc_Options(s, &o);
  EXPECT_TRUE(o.flags & XMASQUE_OPT_RESIDUAL);
  EXPECT_EQ(o.value, 0.01);
}

TEST_F(OutlineSectionCache, SlotsOfTheDefaultAndOfAMaterial) {
  ASSERT_EQ(Dwqb_Build_Outline_Section(nullptr), 1);
  XmasqueSection* first = Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT);
  const double* law = Dwqb_Default_Outline_Material();
  ASSERT_NE(law, nullptr);
  // Row 5 of the older grade table, "S235 (St37)", f_y 240 N/mm² at t = 8.5
  // mm, over 1.1: the law reaches 218.18 N/mm² at 150 ‰.
  EXPECT_NEAR(law[XMASQUE_P_BETA_Z] + (150.0 - law[XMASQUE_P_EPS_Z]) * law[XMASQUE_P_STEIGUNG], 240000.0 / 1.1,
              1e-9 * 218181.8);
  EXPECT_EQ(law[XMASQUE_P_EPS_U], 150.0);
  const double made[XMASQUE_PARAM_COUNT] = {law[0], law[1], law[2], law[3], law[4]};
  ASSERT_EQ(Dwqb_Build_Outline_Section(nullptr), 1);  // replaces (and frees) the first
  EXPECT_NE(Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT), nullptr);
  EXPECT_EQ(Dwqb_Default_Outline_Material(), law);
  EXPECT_EQ(std::memcmp(made, law, 5 * sizeof(double)), 0);
  (void)first;
  DwqbMaterialKey k = Key();
  ASSERT_NE(Dwqb_Get_Outline_Section(&k), nullptr);
  EXPECT_NE(Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT), nullptr);
  EXPECT_NE(Dwqb_Outline_Slot_Section(DWQB_SLOT_MATERIAL), nullptr);
  EXPECT_NE(Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT), Dwqb_Outline_Slot_Section(DWQB_SLOT_MATERIAL));
  // The model clear drops both.
  Dwqb_Reset();
  EXPECT_EQ(Dwqb_Outline_Slot_Section(DWQB_SLOT_DEFAULT), nullptr);
  EXPECT_EQ(Dwqb_Outline_Slot_Section(DWQB_SLOT_MATERIAL), nullptr);
  EXPECT_EQ(Dwqb_Current_Outline_Section(), nullptr);
}

// A material of zeros (the default without its grade row) builds nothing:
// the slot is marked failed and the next request with that key does not
// retry.
TEST_F(OutlineSectionCache, MaterialWithoutStrengthFails) {
  const double zero[XMASQUE_PARAM_COUNT] = {};
  EXPECT_EQ(Dwqb_Build_Outline_Section(zero), 0);
  EXPECT_EQ(Dwqb_Outline_Slot_Failed(DWQB_SLOT_MATERIAL), 1);
  EXPECT_EQ(Dwqb_Outline_Slot_Section(DWQB_SLOT_MATERIAL), nullptr);
  DwqbMaterialKey k = Key(0.0);
  EXPECT_EQ(Dwqb_Get_Outline_Section(&k), nullptr);
  EXPECT_EQ(Dwqb_Get_Outline_Section(&k), nullptr);
  EXPECT_EQ(Dwqb_Current_Outline_Section(), nullptr);
  // Without a result tree the build fails too.
  Dwqb_Reset();
  EXPECT_EQ(Dwqb_Build_Outline_Section(nullptr), 0);
  EXPECT_EQ(Dwqb_Outline_Slot_Failed(DWQB_SLOT_DEFAULT), 1);
  DwqbPlasticBlock b;
  EXPECT_EQ(Dwqb_Get_Plastic_Values(&b), 0);  // a failed slot is not retried
  ExpectNotComputed(b);
}

// ---- failed solves ----

int failing_mode = -1;  // the solver mode of the variant that fails
int FailVariant(XmasqueSection* s, const XsintegVector4* t, double f, const XsintegSolverControl* c,
                XsintegLimitResult* r, int mode) {
  if (mode == failing_mode && s->frame[2] == 0.0) return 0;
  return Xsinteg_Solve_Limit_State(s, t, f, c, r, mode);
}

TEST_F(PlasticValues, FailedSolvesOfEitherVariant) {
  Ipe200();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Dwqb_Set_Plastic_Solve_Hook(FailVariant);
  // The first variant about y fails: no moduli for the profile.
  failing_mode = XSSOLVE_WARM_START;
  DwqbPlasticBlock b = Values(0);
  EXPECT_EQ(b.v[0].modulus, -1.0);
  EXPECT_EQ(b.v[0].angle, 0.0);
  EXPECT_NEAR(b.v[1].modulus, 44.61, 0.005 * 44.61);
  // Only the second variant fails: the moduli stand, that entry is marked.
  failing_mode = 0;
  b = Values(1);
  EXPECT_NEAR(b.v[0].modulus, 220.6, 0.005 * 220.6);
  EXPECT_EQ(b.v[4].modulus, -1.0);
  EXPECT_EQ(b.v[6].modulus, -1.0);  // α = 0
  EXPECT_NEAR(b.v[5].modulus, 44.61, 0.005 * 44.61);
}

}  // namespace
