// Reinforced-concrete material values: concrete classes and reinforcing steels.

#include "material/rcmat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// DIN 1045-1 Table 9: E_cm = alpha 9500 f_cm^(1/3), alpha = 0.8 + 0.2 f_cm/88 <= 1.
// C25/30: f_cm 33, alpha 0.875, 9500000 * 33^(1/3) * 0.875 = 26662629 kN/m²
// (tabulated 26700 N/mm²).
TEST(RcMat, ModulusFromStrength) {
  EXPECT_NEAR(Rc_Concrete_Ecm(25000), 26662629.1, 0.5);
  EXPECT_NEAR(Rc_Concrete_Ecm(25000) / 1000, 26700, 0.2 / 100 * 26700);
  // C70/85: alpha = 0.8 + 78/440 = 0.977; 9500000 * 78^(1/3) * 0.977 = 39667752.
  EXPECT_NEAR(Rc_Concrete_Ecm(70000), 39667751.6, 0.5);
  // C80/95: alpha 1.0; 9500000 * 88^(1/3) = 42255622.
  EXPECT_NEAR(Rc_Concrete_Ecm(80000), 42255621.7, 0.5);
  EXPECT_NEAR(Rc_Concrete_Ecm(90000), 9500000 * std::cbrt(98.0), 0.5);
}

TEST(RcMat, NormalConcreteClass) {
  RcConcreteGrade rec;
  std::memset(&rec, 0, sizeof rec);
  Rc_Concrete_Set_Class(&rec, 3, 0, 1800);
  EXPECT_STREQ(rec.name, "C25/30");
  EXPECT_DOUBLE_EQ(rec.f_ck, 25000);
  EXPECT_DOUBLE_EQ(rec.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(rec.eps_c1, -0.0022);
  EXPECT_DOUBLE_EQ(rec.eps_c1u, -0.0035);
  EXPECT_DOUBLE_EQ(rec.eps_c2, -0.002);
  EXPECT_DOUBLE_EQ(rec.eps_c2u, -0.0035);
  EXPECT_DOUBLE_EQ(rec.n, 2.0);
  EXPECT_EQ(rec.lightweight, 0);
  EXPECT_DOUBLE_EQ(rec.density, 2200);  // the given density counts for lightweight concrete only
  EXPECT_EQ(rec.ecm_from_fck, 1);
  EXPECT_NEAR(rec.E_cm, 26662629.1, 0.5);

  // DIN 1045-1 Table 9, C90/105: eps_c2 -2.17 per mille, eps_c2u -2.3, n 1.6.
  Rc_Concrete_Set_Class(&rec, 13, 0, 2200);
  EXPECT_STREQ(rec.name, "C90/105");
  EXPECT_DOUBLE_EQ(rec.eps_c2, -0.00217);
  EXPECT_DOUBLE_EQ(rec.eps_c2u, -0.0023);
  EXPECT_DOUBLE_EQ(rec.n, 1.6);
}

// LC20/22 of 1800 kg/m³: f_cm 28, alpha 0.8 + 28/440, E_cm scaled by
// (1800/2200)² = 0.669: 24913832 * 0.669421 = 16677855 kN/m²; peak strain
// 1.2 f_cm / E_c0m = -1.2 * 28 / (9500 * 28^(1/3)) = -1.165 per mille.
TEST(RcMat, LightweightConcreteClass) {
  RcConcreteGrade rec;
  std::memset(&rec, 0, sizeof rec);
  Rc_Concrete_Set_Class(&rec, 2, 1, 1800);
  EXPECT_STREQ(rec.name, "LC20/22");
  EXPECT_DOUBLE_EQ(rec.f_ck, 20000);
  EXPECT_DOUBLE_EQ(rec.alpha_cc, 0.80);
  EXPECT_EQ(rec.lightweight, 1);
  EXPECT_DOUBLE_EQ(rec.density, 1800);
  EXPECT_NEAR(rec.E_cm, 16677854.6, 0.5);
  EXPECT_NEAR(rec.eps_c1, -0.00116474, 1e-8);
  EXPECT_DOUBLE_EQ(rec.eps_c1u, rec.eps_c1);
  EXPECT_DOUBLE_EQ(rec.eps_c2, -0.002);
  EXPECT_DOUBLE_EQ(rec.eps_c2u, -0.0035);
  EXPECT_DOUBLE_EQ(rec.n, 2.0);
  EXPECT_EQ(rec.ecm_from_fck, 1);

  Rc_Concrete_Set_Class(&rec, 11, 1, 1800);  // no lightweight class of that strength
  EXPECT_STREQ(rec.name, "");
  EXPECT_DOUBLE_EQ(rec.f_ck, 70000);
}

TEST(RcMat, IndexOutOfRangeLeavesTheRecord) {
  RcConcreteGrade concrete;
  std::memset(&concrete, 0x5A, sizeof concrete);
  RcConcreteGrade concrete_before = concrete;
  RcRebarGrade rebar;
  std::memset(&rebar, 0x5A, sizeof rebar);
  RcRebarGrade rebar_before = rebar;
  for (int index : {15, -1, 1000}) {
    Rc_Concrete_Set_Class(&concrete, index, 1, 1500);
    EXPECT_EQ(std::memcmp(&concrete, &concrete_before, sizeof concrete), 0) << index;
  }
  for (int index : {2, -1}) {
    Rc_Rebar_Set_Grade(&rebar, index);
    EXPECT_EQ(std::memcmp(&rebar, &rebar_before, sizeof rebar), 0) << index;
  }
  Rc_Concrete_Set_Class(nullptr, 3, 0, 2200);
  Rc_Rebar_Set_Grade(nullptr, 0);
}

// EN 1992-1-1 Annex C, Table C.1: class A k = f_t/f_y >= 1.05 and eps_uk >= 2.5 %,
// class B k >= 1.08 and eps_uk >= 5.0 %; E_s 200 kN/mm² (3.2.7(4)).
TEST(RcMat, RebarDuctilityClasses) {
  RcRebarGrade rec;
  Rc_Rebar_Set_Grade(&rec, 0);
  EXPECT_STREQ(rec.name, "BSt 500 (A)");
  EXPECT_DOUBLE_EQ(rec.f_yk, 500000);
  EXPECT_DOUBLE_EQ(rec.f_tk, 525000);
  EXPECT_DOUBLE_EQ(rec.eps_uk, 0.025);
  EXPECT_DOUBLE_EQ(rec.E_s, 200000000);
  Rc_Rebar_Set_Grade(&rec, 1);
  EXPECT_STREQ(rec.name, "BSt 500 (B)");
  EXPECT_DOUBLE_EQ(rec.f_yk, 500000);
  EXPECT_DOUBLE_EQ(rec.f_tk, 540000);
  EXPECT_DOUBLE_EQ(rec.eps_uk, 0.05);
  EXPECT_DOUBLE_EQ(rec.E_s, 200000000);
}

}  // namespace
