// The tension plate and its bolts: plate b_z 200 × t_z 15 mm with M20 10.9
// (d0 = 22 mm), two rows; beam flange 150 × 10.7, end plate 20 × 180 with
// three rows of M20 10.9 on an HEB 240 flange (17 mm).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "anschluss/gkdriver.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_tension.h"
#include "anschluss/gk12.h"
#include "component_fixture.h"
#include "elements/fgroup_shear.h"

namespace {

// The distances the bearing routine was asked for, bolt by bolt.
struct Asked {
  double e1, p1;
};
std::vector<Asked> s_asked;
int Recording_Bearing(FastenerGroupRecord* g, OliDoc* report, int detail, int plate) {
  s_asked.push_back({g->e1_1, g->p1});
  return Fgroup_Bearing_Resistance(g, report, detail, plate);
}

class TensionPlate : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Free_Joint_Data(&g_joint_work);
    JointData& j = g_joint_work;
    j.partial_factors.gamma_M0 = 1.0;
    j.partial_factors.gamma_M2 = 1.25;
    j.partial_factors.gamma_M3 = 1.25;
    ConnectionModel& m = j.model;
    m.connection_type = JOINT_FRAME_CORNER;
    m.tension_strap_on = 1;
    m.tension_strap_t = 15.0;
    m.tension_strap_b = 200.0;
    m.tension_strap_l = 300.0;
    m.tension_strap_rows = 2;
    m.tension_strap_e1 = 50.0;
    m.tension_strap_e2 = 40.0;
    m.tension_strap_pitch[0] = 100.0;
    m.tension_strap_shear_plane = 1;  // thread in the shear plane
    Fastener_Defaults(&m.tension_strap_bolts);
    m.column.profile = Parametrised(PROFILE_H, 240, 10, 240, 17, 240, 17, 1, 21);
    m.column.profile.material = Grade(kGradeS235, 17);
    ConnectionSide& s = m.side[0];
    s.side_kind = SIDE_END_PLATE;
    Fastener_Defaults(&s.bolts);
    s.bolts_per_row = 2;
    s.bolt_rows = 3;
    s.row_pitch[0] = 90.0;
    s.row_pitch[1] = 170.0;
    s.bolt_e2 = 40.0;
    s.bolt_e_top = 40.0;
    s.bolt_e_bottom = 40.0;
    s.end_plate = Plate(kGradeS355, 20, 180, 400);
    comb = CombinationResults{};
    SideResults& sr = comb.side[0];
    sr.member.beam_profile = Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    sr.member.beam_profile.material = Grade(kGradeS355, 10.7);
    g_check_heading_number = 1;
  }
  void TearDown() override {
    Gk12_Set_Bearing_Routine(nullptr);
    s_asked.clear();
    Free_Joint_Data(&g_joint_work);
    ComponentTest::TearDown();
  }
  std::string Run(int detail = 0) {
    DocCapture out;
    Nchw_Check_Tension_Plate(0, &comb, out.f, detail);
    Oli_End_Text_Block(out.f);
    return out.Bytes();
  }
  CombinationResults comb;
};

// Hand: the plate takes the weaker steel, S235 of the column (the beam is
// S355). N_t,Rd = min(A·f_y/γ_M0, 0.9·A_net·f_u/γ_M2) (EN 1993-1-1 6.2.3)
// = min(200·15·235 = 705.00 kN, 0.9·(200 - 2·22)·15·360/1.25 = 606.53 kN)
// = 606.53 kN on b_net = 156 mm. N_b,t = 303.30 kN: U = 0.500.
// Plate bolts M20 10.9 in the thread (A_s = 244.8 mm²): F_v,Rd =
// 2·0.5·1000·244.8/1.25 = 195.84 kN per row (EN 1993-1-8 Table 3.4), F_Ed =
// N_b,t/2 = 151.65 kN: U = 0.774.
TEST_F(TensionPlate, NetSectionAndPlateBolts) {
  comb.side[0].N_bt = 303.3e3;
  comb.side[0].V_bw = 60e3;
  const std::string text = Run(0);
  EXPECT_NE(text.find("F╬\\Ed╬r = N╬\\b,t╬r = 303.30 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("F╬\\t,Rd╬r = N╬\\t,Rd╬r = 606.53 kN  ê  U = 0.500"), std::string::npos) << text;
  EXPECT_NE(text.find("F╬\\Ed╬r = N╬\\b,t╬r/2 = 151.65 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("F╬\\v,Rd╬r = 195.84 kN  ê  U = 0.774"), std::string::npos) << text;
  // End-plate bolts: V_b,w/3 = 20.00 kN against 195.84 kN (U = 0.102).
  EXPECT_NE(text.find("F╬\\Ed╬r = V╬\\b,w╬r/3 = 20.00 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("U = 0.102"), std::string::npos);
  // Headings of detail 0, no sub-headings, no "Nachweis:".
  for (const char* h : {"Zuglasche", "Schrauben am Trägerflansch", "Schrauben am Stirnblech", "Nachweisergebnis"})
    EXPECT_NE(text.find(h), std::string::npos) << h;
  EXPECT_EQ(text.find("Schrauben mit Abscherbeanspruchung"), std::string::npos);
  EXPECT_EQ(text.find("Nachweis: "), std::string::npos);
  EXPECT_GE(comb.side[0].U_z, 0.774);
  EXPECT_EQ(comb.U, comb.side[0].U_z);
  EXPECT_NE(text.find("Maximale Ausnutzung: max U = "), std::string::npos);
  EXPECT_EQ(g_check_heading_number, 1);
}

// The plate of an S355 beam welded to an S235 column is S235; with an S355
// column too it is S355 (f_u 490, EN 1993-1-1 Table 3.1): N_t,Rd =
// min(3000·355, 0.9·2340·490/1.25) = min(1065.00, 825.55) = 825.55 kN.
TEST_F(TensionPlate, WeakerSteelOfBeamAndColumn) {
  comb.side[0].N_bt = 100e3;
  std::string text = Run(0);
  EXPECT_NE(text.find("N╬\\t,Rd╬r = 606.53 kN"), std::string::npos) << text;
  g_joint_work.model.column.profile.material = Grade(kGradeS355, 17);
  text = Run(0);
  EXPECT_NE(text.find("N╬\\t,Rd╬r = 825.55 kN"), std::string::npos) << text;
}

// Without tension the plate checks give 0 and the end-plate checks still
// run; detail 1 writes the sub-headings and "Nachweis:".
TEST_F(TensionPlate, NoTensionAndDetailOne) {
  comb.side[0].V_bw = 60e3;
  const std::string text = Run(1);
  EXPECT_NE(text.find("F╬\\Ed╬r = N╬\\b,t╬r = 0.00 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("Schrauben mit Abscherbeanspruchung"), std::string::npos);
  EXPECT_NE(text.find("Blech mit Lochleibungsbeanspruchung"), std::string::npos);
  EXPECT_NE(text.find("Nachweis: ╬t"), std::string::npos);
  EXPECT_NE(text.find("V╬\\b,w╬r/3 = 20.00 kN"), std::string::npos);
  EXPECT_GT(comb.side[0].U_z, 0.1);
}

// A failing component (no bolt rows on the end plate) gives the side's
// maximum -1, the combination -1 and the calculation-error line.
TEST_F(TensionPlate, FailureGivesMinusOne) {
  comb.side[0].N_bt = 100e3;
  comb.U = 0.4;
  g_joint_work.model.side[0].bolt_rows = 0;
  const std::string text = Run(0);
  EXPECT_EQ(comb.side[0].U_z, -1.0);
  EXPECT_EQ(comb.U, -1.0);
  EXPECT_EQ(text.find("Maximale Ausnutzung: max U"), std::string::npos) << text;
  EXPECT_NE(text.find("Fehler bei der Berechnung"), std::string::npos) << text;
}

// U just above 1 prints 1.000 with the ok mark: N_b,t = 1.0005·606.53 kN.
TEST_F(TensionPlate, JustAboveOne) {
  comb.side[0].N_bt = 1.0005 * 0.9 * 156.0 * 15.0 * 360.0 / 1.25;
  const std::string text = Run(0);
  EXPECT_NE(text.find(std::string("U = 1.000  ") + Verdict_Sign_Le(1.0, 1.0) + "  1  " + Verdict_Ok_Mark()),
            std::string::npos)
      << text;
}

// Bearing rows: the plate's first row has e_z1 = 50, its last the rest
// 300 - 50 - 100 = 150 mm; the end plate's end row in the direction of the
// shear has its end distance (e_u = 40 for a shear towards the bottom, e_o =
// 45 for one towards the top), the others 0; the pitch of an inner row is
// the smaller one beside it (90 of 90 and 170). Each group is asked for
// both parts in bearing (flange, then plate) before the weaker is printed:
// the printed rows are the last of each group.
TEST_F(TensionPlate, BearingRowsAndTheEndRowOfTheEndPlate) {
  Gk12_Set_Bearing_Routine(Recording_Bearing);
  g_joint_work.model.side[0].bolt_e_top = 45.0;
  comb.side[0].N_bt = 100e3;
  for (double v : {60e3, -60e3}) {
    s_asked.clear();
    comb.side[0].V_bw = v;
    Run(0);
    // 3 times 2 strap rows, then 3 times 3 end-plate rows, of 2 bolts each.
    ASSERT_EQ(s_asked.size(), 30u);
    const size_t strap = 8, end_plate = 24;
    for (size_t part : {size_t(0), size_t(4), strap}) {
      EXPECT_EQ(s_asked[part].e1, 50.0);
      EXPECT_EQ(s_asked[part + 2].e1, 150.0);
      EXPECT_EQ(s_asked[part].p1, 100.0);
    }
    const double first = v < 0 ? 45.0 : 0.0, last = v < 0 ? 0.0 : 40.0;
    EXPECT_EQ(s_asked[end_plate].e1, first) << v;
    EXPECT_EQ(s_asked[end_plate + 2].e1, 0.0) << v;
    EXPECT_EQ(s_asked[end_plate + 4].e1, last) << v;
    EXPECT_EQ(s_asked[end_plate].p1, 90.0);
    EXPECT_EQ(s_asked[end_plate + 2].p1, 90.0);
    EXPECT_EQ(s_asked[end_plate + 4].p1, 170.0);
  }
}

// On a vertical frame corner the strap starts at the inner face of the far
// column flange; the beam flange begins 240 - 17 + 20 = 243 mm along it
// (column depth less the far flange, plus the end plate). With l_z = 423,
// e_z1 = 50 and p_z = 100 the row next to the column stands 423 - 150 - 243
// = 30 mm from the beam's end: that is the flange's end distance, not the
// 273 mm to the strap's start. M20 in d_0 = 22, k_1 = 2.5 for both parts
// (e_2 = 40 and 35, p_2 = 70; EN 1993-1-8 Table 3.4).
//   flange (t = 10.7, S355, f_u = 490): end row α_b = 30/66 = 0.4545,
//     F_b,Rd = 2·2.5·0.4545·490·20·10.7/1.25 = 190.65 kN per row;
//   strap (t = 15, S235, f_u = 360): free-edge row α_b = 50/66 = 0.7576,
//     F_b,Rd = 2·2.5·0.7576·360·20·15/1.25 = 327.27 kN per row.
// The flange governs: F_Ed = 300/2 = 150 kN, U = 150/190.65 = 0.787. Taken
// to the strap's start (as before) the flange row would have had α_b =
// p_1/3d_0 - 1/4 = 1.2652 → 1.0 and the first row's 0.7576 would govern:
// 317.8 kN, U = 0.472, on the unsafe side.
TEST_F(TensionPlate, TheBeamFlangeBearsTowardsTheBeamsEndOnAVerticalCorner) {
  ConnectionModel& m = g_joint_work.model;
  m.corner_variant = 1;
  m.tension_strap_l = 423.0;
  m.tension_strap_b = 140.0;
  m.tension_strap_e2 = 35.0;
  comb.side[0].N_bt = 300e3;
  std::string text = Run(0);
  const std::string line = std::string("F╬\\Ed╬r = N╬\\b,t╬r/2 = 150.00 kN  ") + Verdict_Sign_Le(150.0, 190.65) +
                           "  min F╬\\b,Rd╬r = 190.65 kN  ê  U = 0.787";
  EXPECT_NE(text.find(line), std::string::npos) << text;
  // A strap of 8 mm is the weaker part: 2·2.5·0.7576·360·20·8/1.25 =
  // 174.55 kN per row at its free edge, U = 150/174.55 = 0.859.
  m.tension_strap_t = 8.0;
  text = Run(0);
  EXPECT_NE(text.find("min F╬\\b,Rd╬r = 174.55 kN  ê  U = 0.859"), std::string::npos) << text;
}

}  // namespace
