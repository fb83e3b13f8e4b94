// Width-to-thickness limits: EN 1993-1-1 Table 5.2 (2005) and Table 7.3 of
// the 2025 edition, DIN 18800 (Teil 1 Tab. 12-15 as the limits are written
// here), EN 1999-1-1 Table 6.2, k_sigma of EN 1993-1-5 Tables 4.1 and 4.2;
// and the section ratios over the plate parts of a section model.

#include "sections/platelimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "sections/secdesc.h"
#include "xsmodel_fixture.h"

namespace {

const double kEps355 = std::sqrt(235.0 / 355.0);     // 0.813616
const double kEpsDin355 = std::sqrt(240.0 / 355.0);  // 0.822226

PlatePartLimits Basic(int options, int flags, int support, double fy, double gamma, double s1, double s2) {
  PlatePartLimitInput in = {options, flags, support, fy, gamma, s1, s2, 1.0};
  PlatePartLimits out;
  EXPECT_EQ(Calc_Plate_Part_Limits(&in, &out), 1);
  return out;
}

TEST(PlateLimits, BasicVariantAgainstTheTables) {
  struct Row {
    const char* what;
    int options, flags, support;
    double fy, gamma, s1, s2;
    double l1, l2, l3, alpha, k_sigma;
  };
  const double e = kEps355, ed = kEpsDin355;
  const Row rows[] = {
      // EN 1993-1-1:2005 Table 5.2, internal part in compression: 33e, 38e, 42e.
      {"EN web compressed", PLATELIM_EN, 0, 2, 355, 1.0, -355, -355, 26.85, 30.92, 34.17, 1.0, 8.2 / 2.05},
      // DIN 18800 at a compression above f_yd: 32e, 37e, 27.1367 e sqrt(k) (1 - 0.278 - 0.025).
      {"DIN web compressed", PLATELIM_DIN, 0, 2, 355, 1.1, -400, -400, 32 * ed, 37 * ed,
       27.1367 * ed * std::sqrt(8.2 / 2.05) * 0.697, 1.0, 4.0},
      // EN pure bending (psi = -1): alpha 0.5 -> 72e, 83e; class 3 42e/(0.67 - 0.33).
      {"EN web in bending", PLATELIM_EN, 0, 2, 355, 1.0, -355, 355, 72 * e, 83 * e, 42 * e / 0.34, 0.5,
       7.81 + 6.29 + 9.78},
      // EN 1993-1-1:2025 Table 7.3 in compression: 28e, 34e (188/5.53), 38e.
      {"2025 web compressed", PLATELIM_EN | PLATELIM_EDITION_2025, 0, 2, 355, 1.0, -355, -355, 28 * e,
       188 * e / 5.53, 38 * e, 1.0, 4.0},
      // An outstand given free at its first point whose second point is more
      // compressed is the outstand of Table 4.2 with the supported edge most
      // compressed: psi = 0.5, k = 0.578/(0.5 + 0.34); EN: 9e, 10e, 21e sqrt(k).
      {"outstand taken as support 1", PLATELIM_EN, 0, 0, 355, 1.0, -100, -200, 9 * e, 10 * e,
       21 * e * std::sqrt(0.578 / 0.84), 1.0, 0.578 / 0.84},
      // The free edge more compressed: k = 0.57 - 0.21·0.5 + 0.07·0.25.
      {"outstand support 0", PLATELIM_EN, 0, 0, 355, 1.0, -200, -100, 9 * e, 10 * e,
       21 * e * std::sqrt(0.4825), 1.0, 0.4825},
      // Outstand with its tip in tension (psi = -0.5), support 1: alpha = 1/1.5,
      // 9e/(alpha sqrt(alpha)), k = 1.7 + 2.5 + 17.1·0.25.
      {"outstand partly in tension", PLATELIM_EN, 0, 1, 355, 1.0, -200, 100, 9 * e / std::pow(1 / 1.5, 1.5),
       10 * e / std::pow(1 / 1.5, 1.5), 21 * e * std::sqrt(1.7 + 2.5 + 4.275), 1 / 1.5, 8.475},
      // DIN outstand: 9e, 11e, 19.6876 e sqrt(k), alpha reported as 1.
      {"DIN outstand", PLATELIM_DIN, 0, 1, 355, 1.1, -400, 200, 9 * ed, 11 * ed,
       19.6876 * ed * std::sqrt(1.7 + 2.5 + 4.275), 1.0, 8.475},
      // DIN internal with one edge in tension: 32e(1 - psi), 37e(1 - psi).
      {"DIN web partly in tension", PLATELIM_DIN, 0, 2, 355, 1.1, -400, 200, 32 * ed * 1.5, 37 * ed * 1.5,
       27.1367 * ed * std::sqrt(7.81 + 3.145 + 2.445), 1 / 1.5, 7.81 + 3.145 + 2.445},
      // Tubes: 50e², 70e², 90e² (EN Table 5.2 sheet 3).
      {"EN tube", PLATELIM_EN, 0, -1, 355, 1.0, -100, -100, 50 * e * e, 70 * e * e, 90 * e * e, 1.0, 1.0},
      {"2025 tube", PLATELIM_EN | PLATELIM_EDITION_2025, 0, -1, 355, 1.0, -100, -100, 50 * e * e, 70 * e * e,
       2520 * e * e / 28, 1.0, 1.0},
      // Flag bit 1: alpha 1 also with one edge in tension.
      {"EN alpha forced to 1", PLATELIM_EN, PLATELIM_ALPHA_ONE, 2, 355, 1.0, -355, 355, 33 * e, 38 * e,
       42 * e / 0.34, 1.0, 7.81 + 6.29 + 9.78},
  };
  for (const Row& r : rows) {
    const PlatePartLimits o = Basic(r.options, r.flags, r.support, r.fy, r.gamma, r.s1, r.s2);
    EXPECT_NEAR(o.limit_1, r.l1, 0.005) << r.what;
    EXPECT_NEAR(o.limit_2, r.l2, 0.005) << r.what;
    EXPECT_NEAR(o.limit_3, r.l3, 0.005) << r.what;
    EXPECT_NEAR(o.alpha, r.alpha, 1e-12) << r.what;
    EXPECT_NEAR(o.k_sigma, r.k_sigma, 1e-9) << r.what;
  }
}

TEST(PlateLimits, EpsilonRaisedForClassThree) {
  // EN with flag bit 0: eps_sigma = eps sqrt(f_yd / sigma_com) = eps sqrt(355/100)
  // (EN 1993-1-1 5.5.2(9)).
  PlatePartLimitInputExt in = g_plate_limit_template;
  in.f_y = 355, in.f_yd = 355, in.support = 2, in.sigma_1 = in.sigma_2 = -100;
  PlatePartLimitsExt o;
  in.flags = PLATELIM_RAISE_EPS;
  ASSERT_EQ(Calc_Plate_Part_Limits_Ext(&in, &o), 1);
  EXPECT_NEAR(o.eps_sigma, kEps355 * std::sqrt(3.55), 1e-12);
  EXPECT_NEAR(o.limit_3, 42 * o.eps_sigma, 1e-9);
  EXPECT_NEAR(o.limit_1, 33 * kEps355, 1e-9);
  in.flags = 0;
  Calc_Plate_Part_Limits_Ext(&in, &o);
  EXPECT_EQ(o.eps_sigma, o.eps);
  // DIN raises always; the modulus scales epsilon by sqrt(E/210000).
  in.options = PLATELIM_DIN;
  in.E = 105000;
  Calc_Plate_Part_Limits_Ext(&in, &o);
  EXPECT_NEAR(o.eps, kEpsDin355 * std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(o.eps_sigma, o.eps * std::sqrt(3.55), 1e-12);
  // The factor of flag bit 2.
  PlatePartLimitInput b = {PLATELIM_EN, PLATELIM_EPS_FACTOR, 2, 355, 1.0, -355, -355, 0.8};
  PlatePartLimits ob;
  Calc_Plate_Part_Limits(&b, &ob);
  EXPECT_NEAR(ob.eps, 0.8 * kEps355, 1e-12);
}

TEST(PlateLimits, AluminiumAfterEn1999) {
  // EN 1999-1-1 Table 6.2, eps = sqrt(250/f_o), internal part class A without welds, psi = 1: 11e, 16e, 22e.
  PlatePartLimitInputExt in = g_plate_limit_template;
  in.options = PLATELIM_ALUMINIUM, in.f_y = 200, in.E = 70000, in.support = 2, in.sigma_1 = in.sigma_2 = -100;
  PlatePartLimitsExt o;
  ASSERT_EQ(Calc_Plate_Part_Limits_Ext(&in, &o), 1);
  const double e = std::sqrt(250.0 / 200.0);
  EXPECT_NEAR(o.eps, e, 1e-12);
  EXPECT_NEAR(o.limit_1, 11 * e, 1e-9);
  EXPECT_NEAR(o.limit_2, 16 * e, 1e-9);
  EXPECT_NEAR(o.limit_3, 22 * e, 1e-9);
  // Class B with welds, outstand with the supported edge most compressed
  // (psi = 0.5, eta = 0.85): 3e/eta, 3.5e/eta, 4e/eta.
  in.flags = PLATELIM_ALU_CLASS_B | PLATELIM_ALU_WELDED;
  in.support = 1, in.sigma_1 = -100, in.sigma_2 = -50;
  Calc_Plate_Part_Limits_Ext(&in, &o);
  EXPECT_NEAR(o.limit_1, 3 * e / 0.85, 1e-9);
  EXPECT_NEAR(o.limit_3, 4 * e / 0.85, 1e-9);
  // A tube: (beta e)²/9 of the internal row.
  in.flags = 0, in.support = -1, in.sigma_1 = in.sigma_2 = -100;
  Calc_Plate_Part_Limits_Ext(&in, &o);
  EXPECT_NEAR(o.limit_1, 121 * e * e / 9, 1e-9);
}

TEST(PlateLimits, PartsThatAreNotCompressedOrNotParts) {
  const PlatePartLimits t = Basic(PLATELIM_EN, 0, 2, 355, 1.0, 100, 50);
  EXPECT_EQ(t.psi, -1000.0);
  EXPECT_EQ(t.alpha, 0.0);
  EXPECT_EQ(t.limit_1, 0.0);
  EXPECT_EQ(t.limit_3, 0.0);
  const PlatePartLimits n = Basic(PLATELIM_EN, 0, -2, 355, 1.0, -100, -100);
  EXPECT_EQ(n.eps, 1.0);
  EXPECT_EQ(n.k_sigma, 1.0);
  EXPECT_EQ(n.limit_1, 0.0);
  // A code without limits keeps epsilon, alpha and psi.
  const PlatePartLimits o = Basic(PLATELIM_EN, 0, 5, 355, 1.0, -100, -50);
  EXPECT_NEAR(o.eps, kEps355, 1e-12);
  EXPECT_EQ(o.psi, 0.5);
  EXPECT_EQ(o.limit_1, 0.0);
  PlatePartLimits out;
  EXPECT_EQ(Calc_Plate_Part_Limits(nullptr, &out), 0);
  EXPECT_EQ(out.eps, 1.0);
  EXPECT_EQ(out.limit_2, 0.0);
  PlatePartLimitsExt oe;
  EXPECT_EQ(Calc_Plate_Part_Limits_Ext(nullptr, &oe), 0);
  EXPECT_EQ(oe.k_sigma, 1.0);
}

// A stress-point table of three parts: an outstand (c/t 8), a web (c/t 40)
// and a part in tension (c/t 99); the stresses of its first and last points.
class Ratios : public ::testing::Test {
 protected:
  void SetUp() override {
    XsmodelPoints& p = *t_;
    p.part_count = 3;
    const int support[3] = {0, 2, 2};
    const double ct[3] = {8, 40, 99};
    const double s[3][2] = {{-20, -20}, {-35.5, -35.5}, {10, 20}};  // kN/cm²
    for (int i = 0; i < 3; ++i) {
      p.part_support[i] = support[i];
      p.part_ct[i] = ct[i];
      p.part_points[i][0] = 2 * i;
      p.part_points[i][1] = 2 * i + 1;
      p.sigma[2 * i] = s[i][0];
      p.sigma[2 * i + 1] = s[i][1];
    }
  }
  std::unique_ptr<XsmodelPoints> t_ = std::make_unique<XsmodelPoints>();
};

TEST_F(Ratios, PartsByGroupAndOverall) {
  const SectionLimitRequest req = {PLATELIM_EN, 0, 355, 1.0, 1.0, t_.get()};
  double r[9];
  ASSERT_EQ(Calc_Section_Limit_Ratios(&req, r), 1);
  const double e = kEps355;
  EXPECT_NEAR(r[0], 8 / (9 * e), 1e-9);
  EXPECT_NEAR(r[2], 8 / (21 * e * std::sqrt(0.43)), 1e-9);
  EXPECT_NEAR(r[3], 40 / (33 * e), 1e-9);  // the part in tension changes nothing
  EXPECT_NEAR(r[5], 40 / (42 * e), 1e-9);
  EXPECT_NEAR(r[6], r[3], 1e-12);
  EXPECT_EQ(Calc_Section_Limit_Ratios(nullptr, r), 0);
  EXPECT_EQ(r[0], 0.0);
}

TEST_F(Ratios, ExtendedRatiosNameTheGoverningEpsilon) {
  const SectionLimitRequestExt req = {PLATELIM_EN, PLATELIM_RAISE_EPS, 355, 210000, 355, 1.0, t_.get()};
  double r[15];
  ASSERT_EQ(Calc_Section_Limit_Ratios_Ext(&req, r), 1);
  const double e = kEps355;
  EXPECT_NEAR(r[6], 40 / (33 * e), 1e-9);
  EXPECT_NEAR(r[12], e, 1e-12);
  EXPECT_NEAR(r[13], e, 1e-12);
  // The web's class-3 limit with eps raised by sqrt(355/355) = 1 at full
  // compression: 40/(42 e) = 1.1706 > 1 gives [11] = its square.
  EXPECT_NEAR(r[14], e, 1e-12);
  EXPECT_NEAR(r[11], std::pow(40 / (42 * e), 2), 1e-9);
  EXPECT_EQ(r[9], 0.0);
  EXPECT_EQ(Calc_Section_Limit_Ratios_Ext(&req, nullptr), 0);
}

class TubeCheck : public xstest::SectionModelTest {};

TEST_F(TubeCheck, Chs168By10InS355) {
  // EN 1993-1-1 Table 5.2 sheet 3: d/t = 16.83/1.0 = 16.83 against 50 eps²
  // = 50·235/355 = 33.10, 70 eps² = 46.34 and 90 eps² = 59.58: class-1 ratio 0.508.
  Install_Profil();
  SectionDescriptor d;
  Section_Desc_Init(&d);
  Section_Desc_Set_By_Name(&d, 5, 100, "R168.3X10.0");
  ASSERT_GT(d.flags[SECDESC_PROFILE_NUMBER], 0);
  ASSERT_EQ(Section_Desc_Evaluate(&d, 0.5, nullptr, 2), 1);
  Xsmodel_Point_Stresses(-100, 0, 0, 0, 0, 0, 0, 0);
  const SectionLimitRequest req = {PLATELIM_EN, 0, 355, 1.0, 1.0, nullptr};
  double r[9];
  ASSERT_EQ(Calc_Section_Limit_Ratios(&req, r), 1);
  EXPECT_NEAR(r[3], 16.83 / 33.0986, 1e-4);
  EXPECT_NEAR(r[3], 0.508, 5e-4);
  EXPECT_NEAR(r[4], 16.83 / 46.338, 1e-4);
  EXPECT_NEAR(r[5], 16.83 / 59.577, 1e-4);
  EXPECT_EQ(r[0], 0.0);  // no outstands
  EXPECT_NEAR(r[6], r[3], 1e-12);
  Section_Desc_Release(&d);
}

}  // namespace
