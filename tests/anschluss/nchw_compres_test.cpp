// The resistance of a basic component at a force position: tension rows
// summed about the compression centre with the group limit (EN 1993-1-8
// 6.2.7.2(8)) and the bolts as row limit, bolts in shear with the reduction
// for bolts also in tension (Table 3.4: 1 − 1/1.4), and the single values.
// Two rows of an extended end plate at h_r 350 and 250 mm: the inner lever
// arm z = h + h_p,o − e_o − t_f/2 − p/2 = 300 + 80 − 40 − 5.35 − 50 = 284.65 mm.

#include "anschluss/nchw_compres.h"

#include <gtest/gtest.h>

#include <string>

#include "stiffness_fixture.h"

namespace {

constexpr double kZ = 284.65;

class ComponentResistance : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    Two_Row_End_Plate();
    r->components_mask = Bits({3, 4, 5, 6, 10, 11, 12});
    ComponentResults& c = r->components;
    c.F_t_ep_Rd_row[0] = c.F_t_ep_Rd_row[1] = 100e3;
    c.F_t_ep_Rd = 150e3;
  }
  double F(int n, int p, OliDoc* out = nullptr, int detail = 0) {
    return Nchw_Component_Resistance(n, p, m, 0, r, out, detail);
  }
};

TEST_F(ComponentResistance, NotComputedGivesNothing) {
  r->components_mask = Bits({3});
  for (int p = 0; p < 3; ++p) EXPECT_EQ(F(5, p, doc.f, 1), 0.0);
  EXPECT_EQ(Text().find("F╬\\Rd╬r"), std::string::npos);
  EXPECT_EQ(Nchw_Component_Resistance(5, 0, nullptr, 0, r, nullptr, 0), 0.0);
  EXPECT_EQ(Nchw_Component_Resistance(5, 0, m, 0, nullptr, nullptr, 0), 0.0);
}

TEST_F(ComponentResistance, GroupLimitCutsTheSecondRow) {
  // No bolt limit (no bolt resistance stored): r = (100, 50) kN under the
  // group's 150 kN; F_Rd = (100·350 + 50·250)/284.65 = 166.87 kN.
  EXPECT_NEAR(F(5, 0, doc.f, 1), (100e3 * 350.0 + 50e3 * 250.0) / kZ, 1e-6);
  std::string text = Text();
  EXPECT_NE(text.find("Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n"), std::string::npos) << text;
  EXPECT_NE(text.find("(▓F╬\\Rd,i╬r = 150.0 kN): F╬\\Rd,2╬r = 50.00 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("F╬\\Rd╬r = min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r) = 166.9 kN"), std::string::npos) << text;
  // With one active row the group does not limit.
  r->components.ep_bolts_row[1] = 0;
  EXPECT_NEAR(F(5, 0), (100e3 * 350.0 + 100e3 * 250.0) / kZ, 1e-6);
}

TEST_F(ComponentResistance, BoltLimitOfTheRows) {
  // F_t,Rd of a row 80 kN; two bolts per row: each row at most 0.95·80 =
  // 76 kN, the group then cuts the second to 150 − 76 = 74 kN.
  r->components.F_t_bolts_Rd = 80e3;
  EXPECT_NEAR(F(5, 0), (76e3 * 350.0 + 74e3 * 250.0) / kZ, 1e-6);
  // Four bolts per row: the full 80 kN.
  m->side[0].bolts_per_row = 4;
  EXPECT_NEAR(F(5, 0), (80e3 * 350.0 + 70e3 * 250.0) / kZ, 1e-6);
}

TEST_F(ComponentResistance, BoltsInTensionPrintTheFactorApplied) {
  r->components.F_t_bolts_Rd = 80e3;
  // Four bolts per row: 8·80/4 = 160 kN, and no 0.95 in the line.
  m->side[0].bolts_per_row = 4;
  r->tension_bolts_row[0] = r->tension_bolts_row[1] = 4;
  EXPECT_NEAR(F(10, 0, doc.f), 160e3, 1e-9);
  std::string text = Text();
  EXPECT_NE(text.find("F╬\\Rd╬r = ▓F╬\\t,Rd,i╬r = 160.0 kN"), std::string::npos) << text;
  EXPECT_EQ(text.find("0.95"), std::string::npos) << text;
  // Two bolts in each of two rows: 4·0.95·80/2 = 152 kN.
  m->side[0].bolts_per_row = 2;
  r->tension_bolts_row[0] = r->tension_bolts_row[1] = 2;
  EXPECT_NEAR(F(10, 0, doc.f), 152e3, 1e-9);
  EXPECT_NE(Text().find("F╬\\Rd╬r = ▓0.95╬/.╬rF╬\\t,Rd,i╬r = 152.0 kN"), std::string::npos);
}

TEST_F(ComponentResistance, FlangeAngleNoteOnlyWhenTheBoltsGovern) {
  r->components.F_t_cleat_Rd = 120e3;
  EXPECT_NEAR(F(6, 0, doc.f), 120e3, 1e-9);
  EXPECT_EQ(Text().find("¾"), std::string::npos);
  r->components.F_t_bolts_Rd = 100e3;  // 0.95·100 = 95 kN governs
  EXPECT_NEAR(F(6, 0, doc.f), 95e3, 1e-9);
  EXPECT_NE(Text().find("F╬\\Rd╬r = F╬\\t,fa,Rd╬r = 95.0 kN (¾ 0.95╬/.╬rF╬\\t,Rd╬r)"), std::string::npos);
}

TEST_F(ComponentResistance, BoltsInShear) {
  ComponentResults& c = r->components;
  c.F_v_bolts_Rd = 100e3;
  r->shear_bolts_row[0] = r->shear_bolts_row[1] = 2;
  // Each shear row with its own bolts: (2·100/2 + 2·100/2)/2 = 100 kN.
  r->n_b = 2;
  EXPECT_NEAR(F(11, 0, doc.f), 100e3, 1e-9);
  EXPECT_NE(Text().find("F╬\\Rd╬r = ▓F╬\\v,Rd╬r/2 = 100.0 kN (ohne Abscheren mit Zug)"), std::string::npos);
  // Simplified on an end plate: ρ = 1 − 1/1.4 = 0.2857142857 of one row.
  m->simplified_shear_resistance = 1;
  r->n_b = 1;
  EXPECT_NEAR(F(11, 0, doc.f) / 100e3, 0.2857142857142857, 1e-12);
  EXPECT_NE(Text().find("F╬\\Rd╬r = (1-1/1.4)╬/.╬rF╬\\v,Rd╬r = 28.6 kN"), std::string::npos);
  // No shear row: nothing.
  r->n_b = 0;
  EXPECT_EQ(F(11, 0), 0.0);
}

TEST_F(ComponentResistance, BearingOfAnEndPlate) {
  // The last two rows carry the shear: (60 + 40)/2 = 50 kN.
  r->components.F_b_Rd_row[0] = 60e3;
  r->components.F_b_Rd_row[1] = 40e3;
  r->n_b = 2;
  r->V_ep_Rd = 300e3;
  r->V_bw_Rd = 400e3;
  EXPECT_NEAR(F(12, 0), 50e3, 1e-9);
  EXPECT_NEAR(F(12, 1), 300e3, 1e-9);
  EXPECT_NEAR(F(12, 2), 400e3, 1e-9);
  r->n_b = 1;
  EXPECT_NEAR(F(12, 0), 40e3, 1e-9);
}

TEST_F(ComponentResistance, SingleValues) {
  r->components_mask = Bits({1, 2, 7, 9, 15, 19, 20});
  ComponentResults& c = r->components;
  c.V_wp_Rd = 1e3;
  c.F_c_wc_Rd_lower = 2e3;
  c.F_c_wc_Rd_upper = 3e3;
  c.F_c_fb_Rd_lower = 4e3;
  c.V_pl_Rd = 5e3;
  c.F_c_fb_Rd_upper = 6e3;
  c.F_t_plate_Rd = 7e3;
  c.F_c_b_plate_Rd = 8e3;
  c.F_c_e_Rd = 9e3;
  c.F_w_b_w_Rd = 10e3;
  c.F_w_Rd_upper = 11e3;
  c.F_w_Rd_lower = 12e3;
  c.F_c_v_Rd_lower = 13e3;
  struct Case {
    int n, p;
    double kN;
  };
  const Case cases[] = {{1, 0, 1},  {1, 1, 0},  {2, 0, 2},   {2, 1, 3},   {2, 2, 0},   {7, 0, 4},  {7, 1, 5},
                        {7, 2, 6},  {9, 0, 7},  {9, 1, 8},   {15, 0, 9},  {19, 0, 10}, {19, 1, 11}, {19, 2, 12},
                        {20, 0, 13}, {20, 1, 0}, {13, 0, 0}, {14, 0, 0}};
  for (const Case& k : cases) EXPECT_NEAR(F(k.n, k.p), k.kN * 1e3, 1e-9) << k.n << "/" << k.p;
}

}  // namespace
