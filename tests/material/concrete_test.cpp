// Concrete classes: names, f_ck, E_cm and f_ctm.

#include "material/concrete.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// EN 1992-1-1 Table 3.1, C20/25: E_cm = 22 (f_cm/10)^0.3 = 22000 * 2.8^0.3 = 29962
// (tabulated 30 GPa); f_ctm = 0.30 * 20^(2/3) = 2.21 (tabulated 2.2).
TEST(Concrete, DefaultClassC20) {
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(CONCRETE_CLASS_DEFAULT), " C20/25");
  double f_ck = Stbmat_Concrete_Fck(4, CONCRETE_CLASS_DEFAULT);
  EXPECT_DOUBLE_EQ(f_ck, 20.0);
  double tangent = 0;
  double e_cm = Stbmat_Concrete_Ecm(4, CONCRETE_CLASS_DEFAULT, f_ck, 2200, &tangent);
  EXPECT_NEAR(e_cm, 29962.0, 0.5);
  EXPECT_NEAR(tangent, 1.05 * e_cm, 1e-9);
  EXPECT_NEAR(Stbmat_Concrete_Ecm(-1, -1, f_ck, 2200, nullptr), e_cm, 1e-9);
  EXPECT_NEAR(Stbmat_Concrete_Fctm(-1, -1, f_ck, 2200, 0), 2.2104, 1e-4);
}

// EN 1992-1-1 Table 3.1 above C50/60: f_ctm = 2.12 ln(1 + f_cm/10), f_cm =
// f_ck + 8. By hand: C80/95 2.12 ln 9.8 = 4.8387 (tabulated 4.8); C60/75, the
// f_ck the anchor bond check caps at, 2.12 ln 7.8 = 4.3547 (tabulated 4.4);
// C55/67 2.12 ln 7.3 = 4.2143 (tabulated 4.2). Up to C50/60 0.30 f_ck^(2/3):
// 0.30 · 50^(2/3) = 0.30 · 13.572 = 4.0716 (tabulated 4.1).
TEST(Concrete, HighStrengthTensileStrength) {
  double f_ck = Stbmat_Concrete_Fck(4, 17);
  EXPECT_DOUBLE_EQ(f_ck, 80.0);
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(17), " C80/95");
  struct Case {
    double f_ck, f_ctm;
  };
  const Case cases[] = {{80.0, 4.8387}, {60.0, 4.3547}, {55.0, 4.2143}, {50.0, 4.0716}};
  for (const Case& c : cases) EXPECT_NEAR(Stbmat_Concrete_Fctm(-1, -1, c.f_ck, 2200, 0), c.f_ctm, 1e-4) << c.f_ck;
}

// EN 1992-1-1 11.3: eta_E = (rho/2200)^2 and eta_1 = 0.40 + 0.60 rho/2200;
// for 1800 kg/m³: 0.669 and 0.891.
TEST(Concrete, LightweightDensityFactors) {
  double e_normal = Stbmat_Concrete_Ecm(4, 7, 20, 2200, nullptr);
  double e_light = Stbmat_Concrete_Ecm(4, 7, 20, 1800, nullptr);
  EXPECT_NEAR(e_light / e_normal, 0.66942, 1e-5);
  double f_normal = Stbmat_Concrete_Fctm(-1, -1, 20, 2200, 0);
  double f_light = Stbmat_Concrete_Fctm(-1, -1, 20, 1800, 0);
  EXPECT_NEAR(f_light / f_normal, 0.89091, 1e-5);
  // 2001 and above count as normal weight.
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Fctm(-1, -1, 20, 2001, 0), f_normal);
}

TEST(Concrete, StrengthsAndNamesByIndex) {
  struct Case {
    int flag, index;
    double f_ck;
  };
  const Case kCases[] = {
      {4, 0, 12},  {4, 5, 12},   {4, 19, 100}, {4, 20, 11.3}, {4, 29, 45}, {4, 30, 0},
      {4, 31, 0},  {4, -1, 0},   {0, 0, 15},   {0, 4, 55},    {0, 5, 0},   {0, -3, 0},
  };
  for (const Case& c : kCases)
    EXPECT_DOUBLE_EQ(Stbmat_Concrete_Fck(c.flag, c.index), c.f_ck) << c.flag << " " << c.index;
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(0), " B15");
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(20), " Ö-B15");
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(29), " Ö-B60");
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(30), "frei");
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(31), "");
  EXPECT_STREQ(Stbmat_Concrete_Class_Name(-1), "");
}

// The older rules: tabulated E_cm of B15 26000 and f_ctm = 0.25 * 15^(2/3) = 1.52;
// DIN 1045-1 moduli 9500 f_cm^(1/3): C25/30 E_c0m 30472 (tabulated 30500) and the
// secant value times alpha 0.875, 26663 (tabulated 26700).
TEST(Concrete, OlderRules) {
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Ecm(0, 0, 12, 2200, nullptr), 26000.0);
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Ecm(0, 4, 36, 2200, nullptr), 39000.0);
  EXPECT_NEAR(Stbmat_Concrete_Fctm(0, 0, 12, 2200, -1), 1.5206, 1e-4);
  EXPECT_NEAR(Stbmat_Concrete_Ecm(2, 8, 25, 2200, nullptr), 30471.6, 0.1);
  EXPECT_NEAR(Stbmat_Concrete_Ecm(1, 8, 25, 2200, nullptr), 26662.6, 0.1);
  // The factor alpha stops at 1.0 (f_cm 88 and above).
  EXPECT_NEAR(Stbmat_Concrete_Ecm(1, 18, 90, 2200, nullptr), Stbmat_Concrete_Ecm(2, 18, 90, 2200, nullptr), 1e-9);
  // An index that the tabulated type cannot use is refused.
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Fctm(0, -1, 12, 2200, -1), -1.0);
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Fctm(0, 7, 20, 2200, -1), -1.0);
}

TEST(Concrete, NoStrengthGivesNoValues) {
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Ecm(4, 30, 0, 2200, nullptr), 0.0);
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Fctm(-1, -1, 0, 2200, 0), 0.0);
  EXPECT_DOUBLE_EQ(Stbmat_Concrete_Fctm(-1, -1, -5, 2200, 0), 0.0);
}

}  // namespace
