// Lever arms and stiffness coefficients of one side (EN 1993-1-8 6.2.7,
// 6.3.2, 6.3.3, Table 6.11), checked by hand on IPE 300 on HE 240 B (values
// in stiffness_fixture.h); the column stiffener at a beam flange of a
// two-sided joint.

#include "anschluss/jointstiff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "anschluss/colstiff.h"
#include "probe_component.h"
#include "stiffness_fixture.h"

namespace {

using LeverArm = StiffnessTest;
using Coefficients = StiffnessTest;

// End plate of the fixture: h_b 300 + h_po 80 − e_o 40 − t_fu/2 5.35.
constexpr double kOneRow = 334.65;

TEST_F(LeverArm, BySideKind) {
  double t = -1.0, c = -1.0;
  // Welded: z = h_b − (t_fo + t_fu)/2 = 300 − 10.7 = 289.3; the compression
  // centre h_b − e_s − t_fu/2 = 144.65 below the centroid.
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, &t, &c, nullptr, 0), 289.3, 1e-9);
  EXPECT_NEAR(c, 144.65, 1e-9);
  EXPECT_NEAR(t + c, 289.3, 1e-9);

  // Flange cleats, leg 90 × 10 against the column, bolts 50 from its end:
  // z = 300 + 90 − 50 + 5 = 345; compression 300 + 5 − 150 = 155.
  ConnectionSide& s = m->side[0];
  s.side_kind = SIDE_FLANGE_ANGLE;
  s.angle_profile = ProfileTest::Parametrised(PROFILE_ANGLE, 90, 10, 90, 10, 0, 0, 1, 11);
  s.bolt_e_top = 50.0;
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, &t, &c, nullptr, 0), 345.0, 1e-9);
  EXPECT_NEAR(c, 155.0, 1e-9);
  EXPECT_NEAR(t, 190.0, 1e-9);

  s.side_kind = SIDE_SPLICE_PLATES;
  EXPECT_EQ(Joint_Inner_Lever_Arm(m, 0, r, &t, &c, nullptr, 0), 0.0);
  EXPECT_EQ(t + c, 0.0);
  EXPECT_EQ(Joint_Inner_Lever_Arm(m, 0, nullptr, &t, &c, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Inner_Lever_Arm(nullptr, 0, r, nullptr, nullptr, nullptr, 0), 0.0);
}

TEST_F(LeverArm, EndPlateRowsAndApproximations) {
  const double pitches[] = {90.0, 170.0, 80.0, 80.0};
  struct Case {
    int rows;
    int edition;
    int approximate;
    double z;
    const char* printed;
  };
  const Case cases[] = {
      {1, 0, 1, kOneRow, "mit 1 Zug-Schraubenreihe:"},  // one row even with the switch set
      {2, 0, 0, kOneRow - 45.0, "mit Überstand und 2 Zug-Schraubenreihen:"},
      {3, 0, 1, kOneRow - 45.0, "näherungsweise mit 2 Zug-Schraubenreihen: "},  // 2010: p_1-2/2
      {5, 0, 1, kOneRow - 45.0, "näherungsweise mit 2 Zug-Schraubenreihen: "},
      {5, 1, 1, kOneRow - 130.0, "näherungsweise mit Überstand und 3 Zug-Schraubenreihen: "},  // (90 + 170)/2
      {3, 1, 1, kOneRow - 45.0, "näherungsweise mit 2 Zug-Schraubenreihen: "},
  };
  for (const Case& k : cases) {
    End_Plate_Side(k.rows, pitches);
    Set_Ec3_Edition(k.edition);
    g_lever_arm_approximate = k.approximate;
    double t = 0.0, c = 0.0;
    DocCapture out;
    double z = Joint_Inner_Lever_Arm(m, 0, r, &t, &c, out.f, 2);
    Oli_End_Text_Block(out.f);
    EXPECT_NEAR(z, k.z, 1e-9) << k.rows << " " << k.edition;
    EXPECT_NEAR(c, 300.0 - 150.0 - 5.35, 1e-9);
    EXPECT_NEAR(t + c, k.z, 1e-9);
    EXPECT_NE(out.Bytes().find(k.printed), std::string::npos) << out.Bytes();
  }
  // Both flange forces compressive: between the flange centres, 289.3.
  r->flange_force_case = 1;
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0), 289.3, 1e-9);
  // An end plate standing back 4 mm below the bottom flange: v = (10.7 + 4)/2.
  r->flange_force_case = 0;
  r->h_pu = -4.0;
  double c = 0.0;
  End_Plate_Side(1, pitches);
  r->h_pu = -4.0;
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, &c, nullptr, 0), 300.0 + 80.0 - 40.0 - 7.35, 1e-9);
  EXPECT_NEAR(c, 150.0 - 7.35, 1e-9);
}

TEST_F(LeverArm, RowCountsOfTheModel) {
  const double pitches[] = {90.0, 170.0};
  End_Plate_Side(3, pitches);
  g_lever_arm_approximate = 1;
  r->combined_rows = 1;
  r->individual_rows = 3;
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0), kOneRow, 1e-9);
  m->rows_individually = 1;
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0), kOneRow - 45.0, 1e-9);
  r->tension_rows = 1;  // the tension rows take over
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0), kOneRow, 1e-9);
  // 25 rows are read as the 20 a side holds.
  r->tension_rows = 25;
  EXPECT_EQ(Joint_Lever_Arm_Rows(m, r), 20);
  r->tension_rows = 0;
  r->individual_rows = -4;
  EXPECT_EQ(Joint_Lever_Arm_Rows(m, r), 0);
  EXPECT_EQ(Joint_Lever_Arm_Rows(m, nullptr), 0);
}

// Hand calculation of the two-row fixture (Table 6.11, 6.3.3.1):
//   row 1: k3 = 0.7·200·10/164 = 8.5366, k4 = 0.9·200·17³/30³ = 32.7533,
//          k5 = 0.9·180·20³/35³ = 30.2274, k10 = 1.6·244.8/60.25 = 6.5009,
//          Σ1/k = 0.334581, k_eff,1 = 2.98881 mm;
//   row 2: k3 = 9.3902, k4 = 36.0287, k5 = 0.9·200·20³/40³ = 22.5000,
//          k10 = 6.5009, Σ1/k = 0.332518, k_eff,2 = 3.00735 mm;
//   z_eq = (2.98881·350² + 3.00735·250²)/(2.98881·350 + 3.00735·250)
//        = 554088.6/1797.92 = 308.18 mm; k_eq = 1797.92/308.18 = 5.8339 mm.
// L_b of the grip t_fc + t_p = 17 + 20 = 37: 37 + 2·4 + (12.5 + 18)/2 = 60.25.
TEST_F(Coefficients, ExtendedEndPlateByHand) {
  Two_Row_End_Plate();
  ASSERT_NEAR(Fastener_Elongation_Length(&m->side[0].bolts, 37.0, nullptr, 0), 60.25, 1e-9);
  struct Case {
    int row, selector;
    double k;
  };
  const Case cases[] = {
      {0, 3, 8.53659}, {0, 4, 32.75333}, {0, 5, 30.22741}, {0, 10, 6.50091},
      {1, 3, 9.39024}, {1, 4, 36.02867}, {1, 5, 22.50000}, {1, 10, 6.50091},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, c.row, c.selector, r, nullptr, 0), c.k, 5e-5)
        << "row " << c.row << " k" << c.selector;
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), 2.98881, 5e-5);
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 1, r, nullptr, 0), 3.00735, 5e-5);
  EXPECT_NEAR(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), 308.183, 1e-3);
  EXPECT_NEAR(Joint_Equivalent_Stiffness(m, 0, r, nullptr, 0), 5.83395, 5e-5);
  // With the switch clear, three rows whose third has no bolts take z_eq.
  const double pitches[] = {100.0, 100.0};
  End_Plate_Side(3, pitches);
  r->components.ep_bolts_row[2] = 0;
  r->tension_rows = 3;
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 2, r, nullptr, 0), 0.0);
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0), 308.183, 1e-3);
}

// Inside a scope z_eq is kept, yet never stands in for a side whose
// model or results changed since: each input of k3, k4, k5, k10 and of the
// rows, changed after z_eq was kept, gives the z_eq formed anew outside
// every scope, bit for bit (first the hand value of the fixture above).
TEST_F(Coefficients, KeptLeverArmFollowsEveryInput) {
  Two_Row_End_Plate();
  ConnectionSide& s = m->side[0];
  ComponentResults& c = r->components;
  Joint_Keep_Lever_Arm_Begin();
  EXPECT_NEAR(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), 308.183, 1e-3);
  Joint_Keep_Lever_Arm_End();
  struct Value {
    const char* what;
    double* v;
    double to;
  };
  const Value values[] = {{"t_p", &s.end_plate.thickness, 25.0},
                          {"t_fc", &m->column.profile.t_fu, 19.0},
                          {"d_wc", &m->column.profile.d_w, 150.0},
                          {"t_wc", &m->column.profile.t_w, 12.0},
                          {"A_s", &s.bolts.stress_area, 300.0},
                          {"t_k", &s.bolts.head_height, 14.0},
                          {"t_m", &s.bolts.nut_height, 20.0},
                          {"l_eff,ep 2", &c.ep_l_eff_row[1], 210.0},
                          {"m_ep 1", &c.ep_m_row[0], 33.0},
                          {"l_eff,fc 1", &c.fc_l_eff_row[0], 190.0},
                          {"m_fc 2", &c.fc_m_row[1], 28.0},
                          {"h_1", &r->h_r[0], 360.0},
                          {"h_2", &r->h_r[1], 240.0}};
  struct Count {
    const char* what;
    int* v;
    int to;
  };
  const Count counts[] = {{"mask without k3", &r->components_mask, Bits({4, 5, 10})},
                          {"row 2 without bolts", &c.ep_bolts_row[1], 0},
                          {"column bolts of row 2", &c.fc_bolts_row[1], 0},
                          {"one tension row", &r->tension_rows, 1},
                          {"splice", &m->connection_type, JOINT_BEAM_SPLICE}};
  auto check = [&](const char* what, auto* v, auto to) {
    const auto was = *v;
    Joint_Keep_Lever_Arm_Begin();
    const double kept = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
    *v = to;
    const double asked = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
    double k_rows_asked = Joint_Equivalent_Stiffness(m, 0, r, nullptr, 0);
    Joint_Keep_Lever_Arm_End();
    const double fresh = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
    const double k_fresh = Joint_Equivalent_Stiffness(m, 0, r, nullptr, 0);
    *v = was;
    EXPECT_NE(fresh, kept) << what;
    EXPECT_EQ(std::memcmp(&asked, &fresh, sizeof fresh), 0) << what << ": " << asked << " for " << fresh;
    EXPECT_EQ(std::memcmp(&k_rows_asked, &k_fresh, sizeof k_fresh), 0) << what;
  };
  for (const Value& v : values) check(v.what, v.v, v.to);
  for (const Count& v : counts) check(v.what, v.v, v.to);
  // The edition: k10 of a preloaded bolt is infinite under the 2025 rules.
  s.bolts.preloaded = 1;
  const int edition = g_ec3_edition;
  g_ec3_edition = 0;
  check("edition", &g_ec3_edition, 1);
  g_ec3_edition = edition;
  s.bolts.preloaded = 0;
  // Another block with the same values (another combination) takes the
  // kept values; more sides than are kept, asked in turn and again, each
  // get their own.
  CombinationResults other = *results;
  Joint_Keep_Lever_Arm_Begin();
  const double first = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
  EXPECT_EQ(Joint_Equivalent_Lever_Arm(m, 0, &other.side[0], nullptr, 0), first);
  Joint_Keep_Lever_Arm_End();
  double fresh[7] = {};
  for (int i = 0; i < 7; ++i) {
    r->h_r[1] = 200.0 + 10.0 * i;
    fresh[i] = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
  }
  Joint_Keep_Lever_Arm_Begin();
  for (int pass = 0; pass < 2; ++pass)
    for (int i : {0, 1, 2, 3, 4, 5, 6, 3, 0}) {
      r->h_r[1] = 200.0 + 10.0 * i;
      const double z_i = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
      EXPECT_EQ(std::memcmp(&z_i, &fresh[i], sizeof z_i), 0) << "h_2 " << r->h_r[1] << " pass " << pass;
    }
  Joint_Keep_Lever_Arm_End();
  r->h_r[1] = 250.0;
  // Nested scopes keep until the outermost closes; outside them nothing is
  // kept.
  Joint_Keep_Lever_Arm_Begin();
  Joint_Keep_Lever_Arm_Begin();
  const double z = Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0);
  Joint_Keep_Lever_Arm_End();
  r->h_r[0] = 360.0;
  EXPECT_NE(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), z);
  Joint_Keep_Lever_Arm_End();
  Joint_Keep_Lever_Arm_End();  // one too many changes nothing
  EXPECT_NE(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), z);
}

TEST_F(Coefficients, PrintedDerivation) {
  Two_Row_End_Plate();
  Joint_Stiffness_Coefficient(m, 0, 1, 10, r, doc.f, 2);
  Joint_Stiffness_Coefficient(m, 0, 1, 4, r, doc.f, 1);
  Joint_Equivalent_Stiffness(m, 0, r, doc.f, 2);
  std::string text = Text();
  EXPECT_NE(text.find("Steifigkeitskoeffizient der Grundkomponente 10:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("k╬\\10╬r = 1.6╬/.╬rA╬\\s╬r / L╬\\b╬r = 6.50 mm,  L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("k╬\\4╬r = 0.9╬/.╬rl╬\\eff╬r╬/.╬rt╬\\fc╬r· / m· = 36.03 mm,  l╬\\eff╬r = 220.0 mm,  m = 30.0 mm\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("äquivalenter Steifigkeitskoeffizient für 2 Zug-Schraubenreihen:\n"), std::string::npos);
  EXPECT_NE(text.find("wirksamer Steifigkeitskoeffizient für Schraubenreihe 2:\n"), std::string::npos);
  EXPECT_NE(text.find(" = 0.333  ê  k╬\\eff,2╬r = 1 / ▓(1/k╬\\i,2╬r) = 3.007 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("= 308.18 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("k╬\\eq╬r = ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r) / z╬\\eq╬r = 5.834 mm\n"), std::string::npos) << text;
}

TEST_F(Coefficients, AComponentNotComputedAddsNothing) {
  Two_Row_End_Plate();
  r->components_mask = Bits({3, 5, 10});
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 4, r, nullptr, 0), STIFFNESS_INFINITE);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, STIFFNESS_COLUMN_FLANGE_OUTER, r, nullptr, 0), STIFFNESS_INFINITE);
  // hand: 1/(1/8.53659 + 1/30.22741 + 1/6.50091) = 1/0.304050 = 3.28893 mm
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), 3.28893, 5e-5);
  // Nothing computed at all: every row is infinitely stiff, z_eq cannot be
  // formed and the lever arm falls back to the approximation.
  r->components_mask = 0;
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), STIFFNESS_INFINITE);
  EXPECT_EQ(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), STIFFNESS_ERROR);
  const double pitches[] = {90.0, 170.0};
  End_Plate_Side(3, pitches);
  r->components_mask = 0;
  EXPECT_NEAR(Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0), kOneRow - 45.0, 1e-9);
  // Unknown selectors give 0.
  r->components_mask = -1;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 13, r, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 42, r, nullptr, 0), 0.0);
}

// A component that exists only in the test (probe_component.h) with a k of
// 10 mm in the springs of a row on a column: row 1 of the hand calculation
// above takes it in series once the side computed it, Σ1/k = 0.334581 +
// 0.1 = 0.434581, k_eff,1 = 2.30107 mm (EN 1993-1-8 6.3.3.1(4)), and its
// compact line names it by its number.
TEST_F(Coefficients, ARegisteredComponentIsASpringOfItsRows) {
  Two_Row_End_Plate();
  const probe::Unregistered unregistered;
  GkComponent row = probe::Row();
  row.stiffness = [](int, const ConnectionModel*, int, int, const SideResults*, OliDoc*, int) { return 10.0; };
  row.row_spring = GK_SPRING_WITH_COLUMN;
  ASSERT_EQ(Gk_Register_Component(row), 1);
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), 2.98881, 5e-5);
  r->components_mask |= Gk_Bit(probe::kNumber);
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, probe::kNumber, r, nullptr, 0), 10.0, 1e-12);
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), 1.0 / (0.334581 + 0.1), 5e-5);
  Joint_Row_Effective_Stiffness(m, 0, 0, r, doc.f, 1);
  // On a splice it is no spring.
  m->connection_type = JOINT_BEAM_SPLICE;
  const double splice_with = Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0);
  Gk_Unregister_Component(probe::kNumber);
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), splice_with);
  const std::string text = Text();
  EXPECT_NE(text.find("k╬\\10╬r = 6.50 mm,  k╬\\22╬r = 10.00 mm  ê  k╬\\eff,1╬r"), std::string::npos) << text;
}

TEST_F(Coefficients, BoltsInTensionByRulesAndPreload) {
  Two_Row_End_Plate();
  FastenerRecord& f = m->side[0].bolts;
  struct Case {
    int edition, preloaded, slip_resistant;
    double k;
  };
  const Case cases[] = {
      // EN 1993-1-8:2005 Table 6.11: k10 = 1.6·A_s/L_b = 1.6·244.8/60.25 for
      // preloaded and non-preloaded bolts alike (only k11 is rigid for
      // slip-resistant bolts).
      {0, 1, 1, 6.50091},
      {0, 1, 0, 6.50091},
      {0, 0, 0, 6.50091}, {1, 0, 0, 6.50091}, {1, 1, 0, STIFFNESS_INFINITE}, {1, 1, 1, STIFFNESS_INFINITE},
  };
  for (const Case& c : cases) {
    Set_Ec3_Edition(c.edition);
    f.preloaded = c.preloaded;
    f.slip_resistant = c.slip_resistant;
    EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 10, r, nullptr, 0), c.k, 5e-5)
        << c.edition << c.preloaded << c.slip_resistant;
  }
  DocCapture out;
  Joint_Stiffness_Coefficient(m, 0, 0, 10, r, out.f, 1);
  Oli_End_Text_Block(out.f);
  EXPECT_NE(out.Bytes().find("k╬\\10╬r = ý (vorgespannt, Kat. E)\n"), std::string::npos) << out.Bytes();
  // The grip of a splice: both end plates; with a backing plate and a
  // thermal layer on top: 20 + 20 + 8 + 10 = 58, L_b 81.25.
  Set_Ec3_Edition(0);
  f.preloaded = f.slip_resistant = 0;
  m->connection_type = JOINT_BEAM_SPLICE;
  m->side[0].flange_reinforcement_on = 1;
  m->side[0].flange_reinforcement.thickness = 8.0;
  m->side[0].separation_layer_mode = LAYER_APPROVED_2029;
  m->side[0].separation_layer.thickness = 10.0;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 10, r, nullptr, 0), 1.6 * 244.8 / 81.25, 1e-9);
}

TEST_F(Coefficients, ShearBearingCleatAndLayer) {
  Two_Row_End_Plate();
  r->components_mask = Bits({6, 11, 12, 15});
  r->n_b = 2;
  // k11 = 16·2·20²·1000/(210000·16) = 3.8095 mm
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 11, r, nullptr, 0), 3.80952, 5e-5);
  // k12, row 1: e_b = min(40, 400 − 40) = 40, p_b = p_1-2 = 100;
  // k_b1 = 0.25·40/20 + 0.5 = 1.0, k_b2 = min(0.25·100/20 + 0.375, 1.25) = 1.25,
  // k_t = 1.5·20/16 = 1.875: 24·2·1.0·1.875·20·490/210000 = 4.2000 mm.
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 12, r, nullptr, 0), 4.2, 1e-9);
  // Slip-resistant preloaded bolts take part in neither.
  m->side[0].bolts.preloaded = m->side[0].bolts.slip_resistant = 1;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 11, r, nullptr, 0), STIFFNESS_INFINITE);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 12, r, nullptr, 0), STIFFNESS_INFINITE);
  // k15 = A_eff·E_e/(t_e·E_p) = 20000·1000/(10·210000) = 9.5238 mm
  r->components.A_eff = 20000.0;
  m->side[0].separation_layer.thickness = 10.0;
  m->side[0].separation_layer.material.modulus = 1000.0;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 15, r, nullptr, 0), 9.52381, 5e-5);
  m->side[0].separation_layer.thickness = 0.0;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 15, r, nullptr, 0), STIFFNESS_ERROR);
  // A flange cleat 90 × 10, b_a 200, gap 5 > 0.4·10: m = 5 − 10 + 90 − 50 = 35,
  // k6 = 0.45·200·10³/35³ = 2.0991 mm; gap 4: m = 90 − 0.8·11 − 50 − 10 = 21.2.
  ConnectionSide& s = m->side[0];
  s.side_kind = SIDE_FLANGE_ANGLE;
  s.angle_profile = ProfileTest::Parametrised(PROFILE_ANGLE, 90, 10, 90, 10, 0, 0, 1, 11);
  s.angle_length = 200.0;
  s.angle_gap = 5.0;
  s.bolt_e_top = 50.0;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 6, r, nullptr, 0), 90000.0 / 42875.0, 1e-9);
  s.angle_gap = 4.0;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 6, r, nullptr, 0), 90000.0 / std::pow(21.2, 3), 1e-9);
  s.bolt_e_top = 95.0;  // m below 0
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 6, r, nullptr, 0), STIFFNESS_ERROR);
}

// k11 and k12 of a flange cleat belong to the bolts through the leg on the
// beam flange (EN 1993-1-8 Table 6.10: two k11, one per flange; four k12, one
// per flange and per cleat), whatever the model counts as shear rows of the
// side (none here): M16 8.8 (d 16, f_ub 800) against the column's M20 10.9,
// n_b = 2 rows at p_b = 60 from e_t = 30 in a leg 10 mm thick, the cleat and
// the IPE 300 (t_f 10.7) both S355 (f_u 490, E 210000), gap 5 mm.
// Table 6.11: k11 = 16·n_b·d²·f_ub/(E·d_M16) = 16·2·256·800/(210000·16) =
// 1.9505 mm; k12 = 24·n_b·k_b·k_t·d·f_u/E with k_b = min(0.25·e_b/d + 0.5,
// 0.25·p_b/d + 0.375, 1.25), k_t = min(1.5·t/16, 2.5):
// - cleat: e_b = e_t = 30 (towards its free end), k_b = 0.96875, k_t =
//   0.9375: 24·2·0.96875·0.9375·16·490/210000 = 1.6275 mm;
// - beam flange: e_b = l_1 − e_t − p_b − g_a to the beam end, k_t = 1.0031;
//   leg 115: e_b = 20, k_b = 0.8125: 1.4606 mm (the flange governs); leg 150:
//   e_b = 55, k_b = 1.25: 2.2470 mm (the cleat governs);
// - one row (no pitch): k_b = 0.375 for both, the cleat 0.3150 mm, k11 0.9752.
TEST_F(Coefficients, BoltsInShearOfAFlangeCleat) {
  r->components_mask = Bits({11, 12});
  r->n_b = 0;
  ConnectionSide& s = m->side[0];
  s.side_kind = SIDE_FLANGE_ANGLE;
  s.angle_length = 200.0;
  s.angle_gap = 5.0;
  s.bolt_e_top = 50.0;
  s.angle_e = 30.0;
  s.angle_pitch = 60.0;
  Fastener_Defaults(&s.angle_bolts);
  s.angle_bolts.size_index = 5;  // M16
  s.angle_bolts.grade_index = FASTENER_GRADE_8_8;
  ASSERT_EQ(Fastener_Validate(&s.angle_bolts, nullptr, 0), 0);
  ASSERT_EQ(s.angle_bolts.diameter, 16.0);
  ASSERT_EQ(s.angle_bolts.tensile_strength, 800.0);
  struct Case {
    double beam_leg;
    int rows;
    double k11, k12;
  };
  const Case cases[] = {
      {115.0, 2, 1.950476, 1.460550},
      {150.0, 2, 1.950476, 1.627500},
      {150.0, 1, 0.975238, 0.315000},
  };
  for (const Case& c : cases) {
    s.angle_profile = ProfileTest::Parametrised(PROFILE_ANGLE, c.beam_leg, 10, 90, 10, 0, 0, 1, 11);
    s.angle_profile.material = S355();
    s.angle_rows = c.rows;
    EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 11, r, nullptr, 0), c.k11, 5e-6) << c.beam_leg << " " << c.rows;
    EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 12, r, nullptr, 0), c.k12, 5e-6) << c.beam_leg << " " << c.rows;
  }
  // The column's bolts slip-resistant, the cleat's not: both stay finite;
  // the cleat's slip-resistant and preloaded: both rigid.
  s.bolts.preloaded = s.bolts.slip_resistant = 1;
  EXPECT_LT(Joint_Stiffness_Coefficient(m, 0, 0, 11, r, nullptr, 0), STIFFNESS_INFINITE);
  EXPECT_LT(Joint_Stiffness_Coefficient(m, 0, 0, 12, r, nullptr, 0), STIFFNESS_INFINITE);
  s.angle_bolts.preloaded = s.angle_bolts.slip_resistant = 1;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 11, r, nullptr, 0), STIFFNESS_INFINITE);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 12, r, nullptr, 0), STIFFNESS_INFINITE);
  // No bolts through the beam leg: nothing carries the flange force in shear.
  s.angle_bolts.preloaded = s.angle_bolts.slip_resistant = 0;
  s.angle_rows = 0;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 11, r, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 12, r, nullptr, 0), 0.0);
}

TEST_F(Coefficients, StiffenedColumnWeb) {
  r->components_mask = Bits({1, 2, 3});
  r->components.b_eff_c_wc = r->components.b_eff_t_wc = 220.5;
  // Welded, unstiffened: k2 = k3 = 0.7·220.5·10/164 = 9.4116 mm.
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 2, r, nullptr, 0), 9.41159, 5e-5);
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 3, r, nullptr, 0), 9.41159, 5e-5);
  // One web plate: t_wc,eff = 1.5·t_wc in compression; in tension with
  // fillet welds a_s >= t_s/√2 on S355 1.4·t_wc.
  ColumnBlock& c = m->column;
  c.web_plate_count = 1;
  c.web_plate.thickness = 10.0;
  c.web_plate_weld = 7.1;
  c.web_plate.material.reference_grade = kGradeS355;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 2, r, nullptr, 0), 1.5 * 9.41159, 1e-4);
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 3, r, nullptr, 0), 1.4 * 9.41159, 1e-4);
  c.web_plate_weld = 10.0;  // butt welds: 1.5·t_wc
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 3, r, nullptr, 0), 1.5 * 9.41159, 1e-4);
  c.web_plate_count = 0;
  // Stiffeners at the beam flanges: both infinite.
  c.stiffener_count = 1;
  c.stiffener_full_height = 1;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 2, r, nullptr, 0), STIFFNESS_INFINITE);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 3, r, nullptr, 0), STIFFNESS_INFINITE);
  // k1 of the stiffened panel, and of beta 0.
  EXPECT_NE(Joint_Stiffness_Coefficient(m, 0, 0, 1, r, nullptr, 0), STIFFNESS_INFINITE);
  c.diagonal_stiffener_on = 1;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 1, r, nullptr, 0), STIFFNESS_INFINITE);
  c.diagonal_stiffener_on = 0;
  r->components.beta = 0.0005;
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 1, r, nullptr, 0), STIFFNESS_INFINITE);
  // k1 = 0.38·A_vc/(beta·z) = 0.38·3323/(1·289.3) = 4.3648 mm.
  r->components.beta = 1.0;
  c.stiffener_count = 0;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 1, r, nullptr, 0), 4.36481, 5e-5);
}

TEST_F(Coefficients, BadInputStaysInItsBounds) {
  Two_Row_End_Plate();
  r->tension_rows = 25;
  r->combined_rows = 25;
  for (int i = 0; i < RESULT_ROWS; ++i) {
    r->components.ep_bolts_row[i] = r->components.fc_bolts_row[i] = 0;
    r->h_r[i] = 100.0;
  }
  r->components.ep_bolts_row[0] = r->components.fc_bolts_row[0] = 2;
  EXPECT_NEAR(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), 100.0, 1e-9);  // one row with bolts
  EXPECT_GT(Joint_Equivalent_Stiffness(m, 0, r, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 25, 4, r, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, -1, 4, r, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 20, r, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Stiffness_Coefficient(m, 0, 0, 4, nullptr, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 0, nullptr, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Equivalent_Lever_Arm(m, 0, nullptr, nullptr, 0), STIFFNESS_ERROR);
  EXPECT_EQ(Joint_Equivalent_Stiffness(m, 0, nullptr, nullptr, 0), 0.0);
  EXPECT_EQ(Joint_Mean_Tension_Row_Position(m, 0, nullptr), Joint_Mean_Tension_Row_Position(m, 0, nullptr));
  m->side[0].bolt_rows = 25;
  EXPECT_GE(Joint_Mean_Tension_Row_Position(m, 0, nullptr), -1e9);
  // A row with a coefficient that cannot be formed makes the row, z_eq and
  // k_eq fail.
  r->components.ep_m_row[0] = 0.0;  // k5 = 0
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), STIFFNESS_ERROR);
  EXPECT_EQ(Joint_Equivalent_Lever_Arm(m, 0, r, nullptr, 0), STIFFNESS_ERROR);
  EXPECT_EQ(Joint_Equivalent_Stiffness(m, 0, r, nullptr, 0), 0.0);
}

TEST_F(Coefficients, SpliceRowsWithAThermalLayer) {
  // An end-plate splice: 2/k5 + 1/k10 + 1/k15. Row 1: k5 = 30.2274,
  // k10 = 1.6·244.8/(20 + 20 + 10 + 8 + 15.25) = 5.3464 (grip of both plates
  // and the 10 mm layer), k15 = 20000·1000/(10·210000) = 9.5238:
  // Σ = 0.066165 + 0.187042 + 0.105000 = 0.358207, k_eff = 2.79169 mm.
  Two_Row_End_Plate();
  m->connection_type = JOINT_BEAM_SPLICE;
  ConnectionSide& s = m->side[0];
  s.separation_layer_mode = LAYER_APPROVED_2029;
  s.separation_layer.thickness = 10.0;
  s.separation_layer.material.modulus = 1000.0;
  r->components.A_eff = 20000.0;
  r->components_mask = Bits({5, 10, 15});
  double k10 = 1.6 * 244.8 / 73.25;
  EXPECT_NEAR(Joint_Stiffness_Coefficient(m, 0, 0, 10, r, nullptr, 0), k10, 1e-9);
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0),
              1.0 / (2.0 / 30.22741 + 1.0 / k10 + 1.0 / 9.52381), 1e-4);
  // A layer does not let a plate coefficient that cannot be formed into the
  // sum: k5 of m = 0 is 0, and the row fails.
  r->components.ep_m_row[0] = 0.0;
  EXPECT_EQ(Joint_Row_Effective_Stiffness(m, 0, 0, r, nullptr, 0), STIFFNESS_ERROR);
}

// The splice of the test above with four bolts per row (EN 1993-1-8
// 6.3.3.1(4), the four bolts split into an inner and an outer part):
//   row 1 lies in the extension and is not split, its bolts count twice:
//     Σ = 2/30.22741 + 1/(2·5.34717) + 1/9.52381 = 0.264673, k_eff 3.77825 mm;
//   row 2 by the four-bolt method 1 with ν = 0.5, m = m_2 = 40 mm:
//     k5,S = k5,F = 0.9·0.5·200·20³/40³ = 11.25, each part 2/11.25 + 1/5.34717
//     = 0.364793, both in parallel 0.182396, Σ = 0.287396, k_eff 3.47952 mm.
TEST_F(Coefficients, SpliceRowsOfFourBoltsPrintTheirSplit) {
  Two_Row_End_Plate();
  m->connection_type = JOINT_BEAM_SPLICE;
  m->four_bolt_method = 1;
  ConnectionSide& s = m->side[0];
  s.bolts_per_row = 4;
  s.separation_layer_mode = LAYER_APPROVED_2029;
  s.separation_layer.thickness = 10.0;
  s.separation_layer.material.modulus = 1000.0;
  ComponentResults& c = r->components;
  c.A_eff = 20000.0;
  c.ep_bolts_row[0] = c.ep_bolts_row[1] = 4;
  c.ep_outer_share_row[1] = 0.5;
  c.ep_m2_row[1] = 40.0;
  r->components_mask = Bits({5, 10, 15});
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 0, r, doc.f, 2), 3.77825, 5e-5);
  EXPECT_NEAR(Joint_Row_Effective_Stiffness(m, 0, 1, r, doc.f, 2), 3.47952, 5e-5);
  const std::string text = Text();
  EXPECT_NE(text.find("▓(1/k╬\\i,1╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2╬/.╬rk╬\\10╬r) + 1/k╬\\15╬r = 0.265"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("▓(1/k╬\\i,2╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) + "
                      "1/k╬\\15╬r = 0.287"),
            std::string::npos)
      << text;
}

TEST_F(Coefficients, MeanTensionRowPosition) {
  const double pitches[] = {90.0, 170.0};
  End_Plate_Side(3, pitches);
  // From the record: rows at 400 − 5.35 − (20 + 40) = 334.65, 244.65 and
  // 74.65 above the bottom flange centre; all rows of two bolts: the mean
  // 217.983. The last row marked empty leaves (334.65 + 244.65)/2 = 289.65.
  EXPECT_NEAR(Joint_Mean_Tension_Row_Position(m, 0, nullptr), (334.65 + 244.65 + 74.65) / 3.0, 1e-9);
  m->side[0].row_flag_b[2] = 2;
  EXPECT_NEAR(Joint_Mean_Tension_Row_Position(m, 0, nullptr), 289.65, 1e-9);
  // From the model: the bolts in tension of the rows.
  r->tension_bolts_row[0] = 0;
  EXPECT_NEAR(Joint_Mean_Tension_Row_Position(m, 0, r), (244.65 + 74.65) / 2.0, 1e-9);
  for (int& b : r->tension_bolts_row) b = 0;
  EXPECT_EQ(Joint_Mean_Tension_Row_Position(m, 0, r), 0.0);
  m->side[0].side_kind = SIDE_WELDED;
  EXPECT_EQ(Joint_Mean_Tension_Row_Position(m, 0, nullptr), 0.0);
}

// The column stiffener at a beam flange of a two-sided joint.
class Spacing : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    ColumnBlock& c = m->column;
    c.stiffener_count = 1;
    c.stiffener.thickness = 10.0;
    c.stiffener_spacing = 400.0;
  }
  int Find(int side, int turned, double t_s) {
    t = t_s;
    for (double& l : L) l = -1.0;
    return Joint_Column_Stiffener_Spacing(&m->column, &r->member.connection_section, side, turned, &t, L, &index);
  }
  double L[4];
  double t = 0.0;
  int index = -2;
};

TEST_F(Spacing, ReferenceAndLowerStiffenerOnly) {
  // p_1 = p_2 = 0: the list [0, 400]; the reference is the stiffener at the
  // flange and the whole spacing the one length.
  EXPECT_EQ(Find(0, 0, 10.0), 2);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(L[0], 400.0);
  EXPECT_EQ(L[1], 0.0);
  EXPECT_EQ(L[3], 0.0);
  // The right beam's flange 50 mm below the upper stiffener: [0, 350].
  m->column.flange_offset_right = 50.0;
  EXPECT_EQ(Find(0, 0, 10.0), 2);
  EXPECT_EQ(L[0], 350.0);
  // The turned model looks at the lower flange, 300 − 10.7 = 289.3 below:
  // 350 is 60.7 away, more than 3·10.
  EXPECT_EQ(Find(0, 1, 10.0), 0);
  m->column.flange_offset_right = 110.7;  // [0, 289.3]
  EXPECT_EQ(Find(0, 1, 10.0), 2);
  EXPECT_EQ(index, 1);
  EXPECT_NEAR(L[0], 289.3, 1e-9);
  // No stiffeners: nothing at the flange, t_s unchanged.
  m->column.stiffener_count = 0;
  EXPECT_EQ(Find(0, 0, 12.0), 0);
  EXPECT_EQ(t, 12.0);
}

TEST_F(Spacing, AStiffenerJustBelowTheReferenceReplacesIt) {
  ColumnBlock& c = m->column;
  c.stiffener.thickness = 15.0;
  c.extra_stiffener_level_1 = 5.0;  // 5 mm below the reference with t_s 10: merged
  c.extra_stiffener_level_2 = 150.0;
  // [0, 5, 150, 400] → [5, 150, 400]: the stiffener at 5 is at the flange;
  // S = 145, L_2 = L_rest − S = 400 − 145 = 255.
  EXPECT_EQ(Find(0, 0, 10.0), 3);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(t, 15.0);  // the column stiffener's thickness
  EXPECT_NEAR(L[0], 145.0, 1e-9);
  EXPECT_NEAR(L[1], 255.0, 1e-9);
  EXPECT_EQ(L[2], 0.0);
  EXPECT_EQ(L[3], 0.0);
  // Without the second level: [5, 400]: one length.
  c.extra_stiffener_level_2 = 0.0;
  EXPECT_EQ(Find(0, 0, 10.0), 2);
  EXPECT_NEAR(L[0], 400.0, 1e-9);
  // A level 150 mm down, the left flange 20 below the upper stiffener:
  // [0, 130, 380]: S = 130, L_2 = 380 − 130 = 250.
  c.extra_stiffener_level_1 = 150.0;
  c.flange_offset_left = 20.0;
  EXPECT_EQ(Find(1, 0, 10.0), 3);
  EXPECT_NEAR(L[0], 130.0, 1e-9);
  EXPECT_NEAR(L[1], 250.0, 1e-9);
}

TEST_F(Spacing, FourPositionsAndAShortRemainder) {
  ColumnBlock& c = m->column;
  c.extra_stiffener_level_1 = 150.0;
  c.extra_stiffener_level_2 = 250.0;
  // [0, 150, 250, 400]: 150, 100 and the remaining 150 >= 30.
  EXPECT_EQ(Find(0, 0, 10.0), 4);
  EXPECT_NEAR(L[0], 150.0, 1e-9);
  EXPECT_NEAR(L[1], 100.0, 1e-9);
  EXPECT_NEAR(L[2], 150.0, 1e-9);
  // Turned, the lower flange (289.3) at the level 289.3: towards the top
  // 189.3 and 100; the remainder 0 is written but not counted.
  c.extra_stiffener_level_1 = 100.0;
  c.extra_stiffener_level_2 = 289.3;
  EXPECT_EQ(Find(0, 1, 10.0), 3);
  EXPECT_EQ(index, 2);
  EXPECT_NEAR(L[0], 189.3, 1e-9);
  EXPECT_NEAR(L[1], 100.0, 1e-9);
  EXPECT_NEAR(L[2], 0.0, 1e-9);
}

}  // namespace
