// Section values of a profile through the thin-walled pass: the closed forms
// of compact flat bars and round bars, the refusals, and the switch of the
// plastic moduli.

#include "sections/csvalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "profile_fixture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class SectionValues : public ProfileTest {};

// Flat bar 50 × 10, side ratio 5 < 5.001: A = h·t = 500 mm², y_s = −t/2,
// z_s = h/2, I_y = t·h³/12 = 104 166.67 mm⁴, I_z = h·t³/12 = 4166.67 mm⁴;
// I_T = α·h·t³ with α = 0.281 + (5 − 4)/2·0.018 = 0.29; with the switch
// W_pl,y = t·h²/4 = 6250 mm³, W_pl,z = h·t²/4 = 1250 mm³.
TEST_F(SectionValues, CompactFlatBarInClosedForm) {
  for (int plastic : {0, 1}) {
    SCOPED_TRACE(plastic);
    Csclass_Set_Plastic_Moduli_Flag(plastic);
    ProfileRecord p = Parametrised(PROFILE_FLAT, 50, 10, 0, 0, 0, 0, 1, 0);
    p.I_yz = 77.0;
    Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(p.A, 500.0, 1e-9);
    EXPECT_NEAR(p.y_s, -5.0, 1e-12);
    EXPECT_NEAR(p.z_s, 25.0, 1e-12);
    EXPECT_NEAR(p.I_y, 104166.67, 0.005);
    EXPECT_NEAR(p.I_z, 4166.67, 0.005);
    EXPECT_NEAR(p.I_T, 0.29 * 50.0 * 1000.0, 1e-9);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.I_w, 0.0);
    EXPECT_NEAR(p.W_pl_y, plastic ? 6250.0 : 0.0, 1e-9);
    EXPECT_NEAR(p.W_pl_z, plastic ? 1250.0 : 0.0, 1e-9);
  }
  // Lying, 10 × 50: the same ratio.
  ProfileRecord q = Parametrised(PROFILE_FLAT, 10, 50, 0, 0, 0, 0, 1, 0);
  Csclass_Compute_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_NEAR(q.I_y, 50.0 * 1000.0 / 12.0, 1e-9);
  EXPECT_NEAR(q.y_s, -25.0, 1e-12);
}

// Round bar d = 20: A = π r² = 314.159 mm², I = π r⁴/4 = 7853.98 mm⁴,
// I_T = π r⁴/2 = 15 707.96 mm⁴, W_pl = 4 r³/3 = 1333.33 mm³.
TEST_F(SectionValues, RoundBarInClosedForm) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  ProfileRecord p = Parametrised(PROFILE_ROUND, 20, 0, 0, 0, 0, 0, 1, 0);
  Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_NEAR(p.A, 314.159, 0.0005);
  EXPECT_NEAR(p.I_y, 7853.98, 0.005);
  EXPECT_NEAR(p.I_z, 7853.98, 0.005);
  EXPECT_NEAR(p.I_T, 15707.96, 0.005);
  EXPECT_NEAR(p.W_pl_y, 1333.33, 0.005);
  EXPECT_NEAR(p.W_pl_z, 1333.33, 0.005);
  EXPECT_NEAR(p.y_s, -10.0, 1e-12);
  EXPECT_NEAR(p.z_s, 10.0, 1e-12);
  EXPECT_NEAR(p.A, PI * 100.0, 1e-9);
}

// No profile, and the blocks of the stress-analysis section that is not
// built yet: refused, and no field changes.
TEST_F(SectionValues, RefusedCallsTouchNothing) {
  ProfileRecord p = Ipe200();
  p.A = 1.0;
  p.I_T = 2.0;
  p.status = PROFILE_NONE;
  ProfileRecord before = p;
  EXPECT_NE(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  p.status = PROFILE_PARAMETRISED;
  before = p;
  int blocks[64] = {};
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, reinterpret_cast<const StiffenerBlock*>(blocks), nullptr, 0, 0,
                                           nullptr),
            1);
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, reinterpret_cast<const OpeningBlock*>(blocks), 0, 0,
                                           nullptr),
            1);
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 1, reinterpret_cast<StressPoint*>(blocks)), 1);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  EXPECT_NE(Csclass_Compute_Section_Values(nullptr, nullptr, nullptr, 0, 0, nullptr), 0);
}

TEST_F(SectionValues, PlasticSwitch) {
  EXPECT_EQ(Csclass_Set_Plastic_Moduli_Flag(1), 1);
  EXPECT_EQ(g_csclass_plastic_moduli, 1);
  EXPECT_EQ(Csclass_Set_Plastic_Moduli_Flag(0), 0);
  EXPECT_EQ(g_csclass_plastic_moduli, 0);
}

}  // namespace
