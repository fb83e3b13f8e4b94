// The M-N-V set-up of an end-plate side: two tension rows of 200 kN at
// h_r 350 and 250 mm above the lower compression point of an IPE 300
// (z_ref = 10.7/2 − 300 + 150 = −144.65 mm), compression points of 1000 kN
// at both flanges, a moment of 100 kNm. By hand (EN 1993-1-8 6.2.7.2(6),
// (6.25)): M_j,Rd = 200·0.35 + 200·0.25 = 120 kNm, λ = 1.2, U_m = 1/1.2.

#include "anschluss/jointnmvsetup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "anschluss/jointresist.h"
#include "probe_component.h"
#include "stiffness_fixture.h"

namespace {

class NmvSetup : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    const double pitches[] = {100.0};
    End_Plate_Side(2, pitches);
    r->h_r[0] = 350.0;
    r->h_r[1] = 250.0;
    ComponentResults& c = r->components;
    for (int i = 0; i < 2; ++i) {
      c.F_t_fc_Rd_row[i] = 200e3;
      c.F_t_ep_Rd_row[i] = 250e3;
    }
    c.F_c_wc_Rd_lower = c.F_c_wc_Rd_upper = 1000e3;
    r->components_mask = Bits({2, 4, 5});
    r->M_d = 100e6;
    m->limit_bolt_resistance = 0;
    m->group_consideration = 0;
    m->auto_bolt_groups = 0;
  }
  void With_Bolt_Limit(double F_t_bolts_Rd) {
    r->components.F_t_bolts_Rd = F_t_bolts_Rd;
    r->components_mask |= Bits({10});
  }
  int Run() { return Joint_Nmv_Interaction(m, 0, r); }
};

TEST_F(NmvSetup, ForcesComeBackInNewtonAndMillimetres) {
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(r->U_m, 1.0 / 1.2, 1e-9);
  EXPECT_NEAR(r->F_tr_Rd[0], 200e3, 1e-3);
  EXPECT_NEAR(r->F_tr_Rd[1], 200e3, 1e-3);
  EXPECT_NEAR(r->F_tr_Rd_star[1], 200e3, 1e-3);
  EXPECT_NEAR(r->F_c_Rd_lower, 400e3, 1e-3);
  EXPECT_NEAR(r->F_c_Rd_upper, 0.0, 1e-3);
  EXPECT_NEAR(r->F_t, 400e3, 1e-3);
  EXPECT_NEAR(r->F_c, 400e3, 1e-3);
  // Resultants above the lower compression point: tension at (350 + 250)/2.
  EXPECT_NEAR(r->h_t, 300.0, 1e-6);
  EXPECT_NEAR(r->h_c, 0.0, 1e-6);
  EXPECT_NEAR(r->V_j_Rd, 0.0, 1e-6);
}

// A side that is not an end plate, or one without forces, is left as it is.
TEST_F(NmvSetup, OtherSidesAndNoForcesAreLeftUntouched) {
  const SideResults before = *r;
  m->side[0].side_kind = SIDE_WELDED;
  EXPECT_EQ(Run(), 0);
  m->side[0].side_kind = SIDE_FLANGE_ANGLE;
  EXPECT_EQ(Run(), 0);
  m->side[0].side_kind = SIDE_END_PLATE;
  r->M_d = 0.009;
  r->N_d = -0.009;
  r->V_d = 0.009;
  EXPECT_EQ(Run(), 0);
  r->M_d = before.M_d;
  r->N_d = before.N_d;
  r->V_d = before.V_d;
  EXPECT_EQ(std::memcmp(&before, r, sizeof before), 0);
  // Both flanges in compression without the tension flag of the summary.
  r->flange_force_case = 1;
  g_component_tension_flag = 0;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(r->U_m, 0.0);
}

// Without component 10 the rows keep their component resistances, whatever
// the bolt-limit option says, and no linear limitation runs.
TEST_F(NmvSetup, WithoutBoltsInTensionNoBoltLimit) {
  for (int simple : {0, 1}) {
    m->limit_bolt_resistance = simple;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_m, 1.0 / 1.2, 1e-9) << simple;
    EXPECT_NEAR(r->F_tr_Rd[1], 200e3, 1e-3) << simple;
  }
}

// The simple bolt limit caps every row at 0.95·F_t,Rd of its bolts: with
// F_t,Rd = 200 kN per row the rows carry 190 kN, M = 190·0.6 = 114 kNm.
TEST_F(NmvSetup, SimpleBoltLimitCapsTheRows) {
  m->limit_bolt_resistance = 1;
  With_Bolt_Limit(200e3);
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(r->U_m, 1.0 / 1.14, 1e-9);
  EXPECT_NEAR(r->F_tr_Rd[0], 190e3, 1e-3);
  EXPECT_NEAR(r->F_tr_Rd[1], 190e3, 1e-3);
}

// EN 1993-1-8 6.2.7.2(9): row 1 carries 200 kN > 1.9·F_t,Rd = 190 kN, so
// row 2 is limited to 200·250/350 = 142.86 kN and M_j,Rd = 200·0.35 +
// 142.86·0.25 = 105.71 kNm; the forces before the limitation stay in
// F_tr,Rd*. A bolt limit above the row forces changes nothing.
TEST_F(NmvSetup, LinearLimitationBelowAStrongRow) {
  With_Bolt_Limit(200e3);
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(r->F_tr_Rd[0], 200e3, 1e-3);
  EXPECT_NEAR(r->F_tr_Rd[1], 200e3 * 250.0 / 350.0, 1e-3);
  EXPECT_NEAR(r->F_tr_Rd_star[1], 200e3, 1e-3);
  EXPECT_NEAR(r->U_m, 100.0 / (200.0 * 0.35 + 200.0 * 250.0 / 350.0 * 0.25), 1e-9);

  With_Bolt_Limit(300e3);
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(r->F_tr_Rd[1], 200e3, 1e-3);
  EXPECT_NEAR(r->U_m, 1.0 / 1.2, 1e-9);
}

// Shear only: the rows' shear resistances from components 11 and 12 (the
// smaller), λ = ΣF_v,R/|V_d|.
TEST_F(NmvSetup, ShearFromBoltsAndBearing) {
  r->M_d = 0.0;
  r->V_d = -100e3;
  r->n_b = 2;
  r->shear_bolts_row[0] = r->shear_bolts_row[1] = 2;
  r->components.F_v_bolts_Rd = 188e3;
  r->components.F_b_Rd_row[0] = 150e3;
  r->components.F_b_Rd_row[1] = 250e3;
  r->components_mask |= Bits({11, 12});
  EXPECT_EQ(Run(), 0);
  // hand: min(188, 150) + min(188, 250) = 338 kN, U = 100/338
  EXPECT_NEAR(r->V_j_Rd, 338e3, 1e-3);
  EXPECT_NEAR(r->U_m, 100.0 / 338.0, 1e-9);
}

// A component that exists only in the test (probe_component.h) limits the
// programme through its row alone, once the side computed it. A row
// tension of 150 kN: M_j,Rd = 150·0.35 + 150·0.25 = 90 kNm (EN 1993-1-8
// 6.2.7.2(6)). A compression of 250 kN at each flange instead: the rows
// carry 250 kN together, the upper one first, M_j,Rd = 200·0.35 + 50·0.25 =
// 82.5 kNm (6.2.7.2(7)).
TEST_F(NmvSetup, ARegisteredComponentLimitsTheProgramme) {
  static constexpr GkNmvFacts kRows = {[](const SideResults&, int) { return 150e3; }, nullptr, nullptr, 0u};
  static constexpr GkNmvFacts kFlanges = {nullptr, nullptr, [](const SideResults&, bool) { return 250e3; }, 0u};
  const probe::Unregistered unregistered;
  struct Case {
    const GkNmvFacts* facts;
    double M_j_Rd;  // kNm
  };
  for (const Case& c : {Case{&kRows, 90.0}, Case{&kFlanges, 82.5}}) {
    GkComponent row = probe::Row();
    row.nmv = c.facts;
    ASSERT_EQ(Gk_Register_Component(row), 1);
    r->components_mask = Bits({2, 4, 5});
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_m, 1.0 / 1.2, 1e-9) << c.M_j_Rd;
    r->components_mask |= Gk_Bit(probe::kNumber);
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_m, 100.0 / c.M_j_Rd, 1e-9) << c.M_j_Rd;
    Gk_Unregister_Component(probe::kNumber);
  }
}

// A moment on a side without any tension or compression resistance: the
// programme has nothing to solve and leaves U at 0, which would read as an
// unloaded side; the set-up reports it as a load factor of 0 (status 1,
// U_m 0), as a zero λ.
TEST_F(NmvSetup, NoLoadFactorIsAFailure) {
  r->components.F_c_wc_Rd_lower = r->components.F_c_wc_Rd_upper = 0.0;
  r->components_mask = Bits({4, 5});
  r->components.F_t_fc_Rd_row[0] = r->components.F_t_fc_Rd_row[1] = 0.0;
  r->components.F_t_ep_Rd_row[0] = r->components.F_t_ep_Rd_row[1] = 0.0;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(r->U_m, 0.0);
}

}  // namespace

namespace {

// The programme takes plastic distributions only: the compression centre at
// one flange with the rows on the other side of it in tension, both flanges
// in compression, or tension alone. N = 600 kN compression with M = 100 kNm
// and 500 kN at each flange point (row 1 at z = 205.35 mm above the top
// flange, row 2 at 105.35, the flanges at ±144.65 mm). About the bottom
// flange: C_b = 500, T_1 = 500 − 600λ, 100λ = T_1·0.20535 + 500·0.14465,
// λ = 175/223.21 = 0.78402, T_1 = 29.59 kN; the other distributions carry
// nothing of M with N. The free programme would press the top flange with
// row 1 above it in tension (λ = 0.8393, U 1.1915): no rotation gives that.
TEST_F(NmvSetup, OnlyPlasticDistributions) {
  r->components.F_c_wc_Rd_lower = r->components.F_c_wc_Rd_upper = 500e3;
  r->N_d = 600e3;
  EXPECT_EQ(Run(), 0);
  const double lambda = 175.0 / 223.21;
  EXPECT_NEAR(r->U_m, 1.0 / lambda, 1e-4);
  EXPECT_NEAR(r->F_c_Rd_upper, 0.0, 1e-3);
  EXPECT_NEAR(r->F_c_Rd_lower, 500e3, 1.0);
  EXPECT_NEAR(r->F_tr_Rd[0], (500.0 - 600.0 * lambda) * 1e3, 1.0);
  EXPECT_NEAR(r->F_tr_Rd[1], 0.0, 1.0);
}

}  // namespace
