// Basic component 12, a plate in bearing: the bolts of a rectangular group
// with their end and edge distances or pitches (EN 1993-1-8 Table 3.4),
// block tearing (3.10.2), the single-lap rule (3.6.1(10)), the angle of the
// 2025 rules and the text form.

#include <cmath>
#include <string>
#include <vector>

#include "anschluss/gk12.h"
#include "component_fixture.h"
#include "core/runmode.h"
#include "elements/fgroup_shear.h"
#include "platform/platform_test.h"
#include "../quiet_log.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// What the bearing routine was asked for, bolt by bolt.
struct Asked {
  double e1, e2, p1, p2;
};
std::vector<Asked> s_asked;
int Recording_Bearing(FastenerGroupRecord* g, OliDoc* report, int detail, int plate) {
  s_asked.push_back({g->e1_1, g->e2_1, g->p1, g->p2});
  return Fgroup_Bearing_Resistance(g, report, detail, plate);
}

class Gk12Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    s_asked.clear();
    Group();
  }
  void TearDown() override {
    Gk12_Set_Bearing_Routine(nullptr);
    g_batch_mode = 0;
    ComponentTest::TearDown();
  }
  // M20 10.9 (d0 22) in 2 × 2 in a 20 mm plate of S235 (f_y 235, f_u 360):
  // e1 40, e2 30, p1 120, p2 80, gamma_M2 1.25.
  void Group() {
    Gk12_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_M2 = 1.25;
    Fastener_Defaults(&gk.fastener);
    gk.plate = Plate(kGradeS235, 20.0, 0.0, 0.0);
    gk.n_s1 = gk.n_s2 = 2;
    gk.e1 = 40.0;
    gk.e2 = 30.0;
    gk.p1 = 120.0;
    gk.p2 = 80.0;
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk12_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk12_Calc_Resistance(&gk, report, detail);
  }
  static int Messages_With(const std::string& text) { return Log_Lines_With("MSG " + text); }
  Gk12Record gk;
};

// Each bolt gets its own distances: row 1 e1, row 2 p1; across the force
// both bolts of a row stand e2 from their side edge (edge bolts of Table
// 3.4: k1 = min(2.8·e2/d0 - 1.7, 1.4·p2/d0 - 1.7, 2.5); taking the second
// one as an inner bolt with k1 = 2.5 gave 854.45 kN, 9 % above the clause).
// 2010 rules, F_b,Rd = k1·alpha_b·f_u·d·t/gamma_M2 with f_u·d·t = 360·20·20:
//   (1,k) alpha_b = 40/66 = 0.6061, k1 = 2.8·30/22 - 1.7 = 2.1182: 147.89 kN
//   (2,k) alpha_b = min(120/66 - 1/4, 1) = 1, k1 2.1182:            244.01 kN
// sum 783.80 kN; under the 2010 rules no block tearing, whatever the flag.
TEST_F(Gk12Test, EachBoltWithItsDistances) {
  Gk12_Set_Bearing_Routine(Recording_Bearing);
  gk.block_tearing = 1;
  gk.angle = 1;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  ASSERT_EQ(s_asked.size(), 4u);
  const double expected[4][2] = {{40.0, 30.0}, {40.0, 30.0}, {0.0, 30.0}, {0.0, 30.0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s_asked[i].e1, expected[i][0]) << i;
    EXPECT_EQ(s_asked[i].e2, expected[i][1]) << i;
    EXPECT_EQ(s_asked[i].p1, 120.0) << i;
    EXPECT_EQ(s_asked[i].p2, 80.0) << i;
  }
  EXPECT_NEAR(gk.F_Rd * 0.001, 783.80, 0.005);
  EXPECT_EQ(gk.block_tearing, 0);
  EXPECT_EQ(gk.angle, 0);
  EXPECT_TRUE(Printed_Has("Lochleibungstragfähigkeit für 2x2 Schrauben:  ▓F╬\\b,Rd╬r = 783.80 kN\n")) << Printed();
  EXPECT_EQ(Printed_Count("Schraube 1: "), 2);
  EXPECT_FALSE(Printed_Has("Blockversagen")) << Printed();
}

// One M20 in 20 mm S355 (f_u 490), e1 = e2 = 50, double shear: alpha_b =
// min(50/66, 1000/490, 1) = 0.758, k1 = min(2.8·50/22 - 1.7, 2.5) = 2.5,
// F_b,Rd = 2.5·0.758·490·20·20/1.25 = 296.97 kN (Table 3.4). In single shear
// with one row the single-lap rule limits it to 1.5·490·20·20/1.25 = 235.2
// kN (3.6.1(10)).
TEST_F(Gk12Test, OneBoltAndTheSingleLapRule) {
  gk.plate = Plate(kGradeS355, 20.0, 0.0, 0.0);
  gk.n_s1 = gk.n_s2 = 1;
  gk.e1 = gk.e2 = 50.0;
  gk.p1 = gk.p2 = 0.0;
  gk.shear_planes = 2;
  gk.subscript_number = 3;
  EXPECT_EQ(Compute(doc.f, 0), 0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 296.97, 0.005);
  EXPECT_EQ(gk.subscript_number, 0);  // one bolt per row
  EXPECT_TRUE(Printed_Has("F╬\\b,Rd╬r = 296.97 kN\n")) << Printed();
  gk.shear_planes = 1;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 235.2, 1e-6);
  gk.single_lap_rule = 0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 296.97, 0.005);
}

// The short line carries the sum sign and the subscript number.
TEST_F(Gk12Test, ShortLineSubscript) {
  gk.n_s1 = 1;
  gk.p1 = 0.0;
  gk.subscript_number = 2;
  EXPECT_EQ(Compute(doc.f, 0), 0);
  EXPECT_TRUE(Printed_Has("▓F╬\\b,Rd,2╬r = ")) << Printed();
}

// Three rows 70 apart: L_j = 2·70 = 140 mm; missing pitches are an input error.
TEST_F(Gk12Test, LongJointAndMissingPitches) {
  gk.n_s1 = 3;
  gk.p1 = 70.0;
  EXPECT_EQ(Gk12_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(gk.L_j, 140.0);
  gk.p1 = 0.0;
  EXPECT_EQ(Gk12_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Group();
  gk.p2 = 0.0;
  EXPECT_EQ(Gk12_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Group();
  gk.n_s1 = 0;
  gk.n_s2 = -2;
  gk.p2 = 0.0;
  EXPECT_EQ(Gk12_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(gk.n_s1, 1);
  EXPECT_EQ(gk.n_s2, 1);
}

// 2025 rules, block tearing of the same group (EN 1993-1-8:2024 8.5.2:
// V = (c·f_u·A_nt + min(f_y·A_gv, f_u·A_nv)/sqrt(3))/gamma_M2 with l_gv =
// 160, l_nv = 40 + 98 - 11 = 127, min(235·3200, 360·2540) = 752000):
//   mode 1 l_nt 58:                 (417600 + 434167)/1.25 = 681.41 kN
//   mode 2 l_nt 2·(30 - 11) = 38:   (273600 + 434167)/1.25 = 566.21 kN
//   mode 3 l_nt 80 + 30 - 44 = 66, eccentric: (237600 + 434167)/1.25 = 537.41 kN
//   mode 4 l_nt 80 + 60 - 44 = 96, tension only: 360·1920/1.25 = 552.96 kN
// Bearing (alpha_b = e1/d0 = 1.818 at the end, 3 inside, k_m 1; both
// bolts of a row stand e2 from their edge and bear at most 2·(30 - 11)·20·
// 360/1.25 = 218.88 kN): 209.45 + 209.45 + 218.88 + 218.88 = 856.67 kN, so
// block tearing governs with 537.41 kN.
TEST_F(Gk12Test, BlockTearingOf2025) {
  Set_Ec3_Edition(1);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 537.41, 0.005);
  EXPECT_TRUE(Printed_Has("▓F╬\\b,Rd╬r = 856.67 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("min V╬\\eff,Rd╬r = 537.4 kN\n")) << Printed();
  for (const char* mode : {"Versagensform 1:", "Versagensform 2:", "Versagensform 3:", "Versagensform 4:"})
    EXPECT_TRUE(Printed_Has(mode)) << mode;
  EXPECT_TRUE(Printed_Has(" A╬\\nt╬r = 1160.0 mm², A╬\\nv╬r = 2540.0 mm², A╬\\gv╬r = 3200.0 mm²")) << Printed();
  EXPECT_TRUE(Printed_Has("╬HBlockversagen von Schraubengruppen\n")) << Printed();
  EXPECT_TRUE(Printed_Has("min(▓F╬\\b,Rd╬r, min V╬\\eff,Rd╬r) = 537.4 kN\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);

  // e2 = 0 and one bolt per row: no mode applies and nothing is left.
  Group();
  gk.n_s2 = 1;
  gk.e2 = 0.0;
  gk.p2 = 0.0;
  EXPECT_EQ(Compute(nullptr, 0), 1);
  EXPECT_EQ(gk.F_Rd, 0.0);
  // Without an end distance neither block tearing nor the angle is looked
  // at: four edge bolts across the force, 4·218.88 kN.
  Group();
  gk.e1 = 0.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 875.52, 0.005);
}

// Block tearing takes the record's gamma_M0 (1.0 after INIT). Under the
// 2010 rules' shear term f_y·A_nv/(sqrt(3)·gamma_M0) (EN 1993-1-8 (3.9),
// (3.10)) of the group above, for a caller that asks for block tearing
// after preparing: mode 3 governs with 0.5·360·1320/1.25 + 235·2540/
// (sqrt(3)·gamma_M0), 534.70 kN with gamma_M0 1.0 and 503.37 kN with 1.1.
TEST_F(Gk12Test, BlockTearingTakesTheRecordsGammaM0) {
  EXPECT_EQ(gk.gamma_M0, 1.0);
  ASSERT_EQ(Gk12_Prepare_Input(&gk, nullptr, 0, 0), 0);
  gk.block_tearing = 1;
  EXPECT_EQ(Gk12_Calc_Resistance(&gk, nullptr, 0), 0);
  const double shear = 235.0 * 2540.0 / kSqrt3;
  EXPECT_NEAR(gk.F_Rd, 190080.0 + shear, 1e-6);
  EXPECT_NEAR(gk.F_Rd * 0.001, 534.70, 0.005);
  gk.gamma_M0 = 1.1;
  EXPECT_EQ(Gk12_Calc_Resistance(&gk, nullptr, 0), 0);
  EXPECT_NEAR(gk.F_Rd, 190080.0 + shear / 1.1, 1e-6);
  EXPECT_NEAR(gk.F_Rd * 0.001, 503.37, 0.005);
}

// 2025 rules, an equal angle 100 × 10 (parametrised) bolted through one
// leg with one bolt, e1 50, e2 25: the leg's thickness and material become
// the plate's; one bolt gives N_u,Rd = 2·(e2 - 0.5·d0)·t·f_u/gamma_M2 =
// 2·14·10·360/1.25 = 80.64 kN (EN 1993-1-8 (3.11)).
TEST_F(Gk12Test, AngleConnectedByOneLeg) {
  Set_Ec3_Edition(1);
  gk.angle = 1;
  gk.angle_profile = Parametrised(PROFILE_ANGLE, 100.0, 10.0, 100.0, 10.0, 0.0, 0.0, 1, 12.0);
  gk.angle_profile.status = PROFILE_PARAMETRISED;
  gk.n_s1 = 1;
  gk.p1 = 0.0;
  gk.e1 = 50.0;
  gk.e2 = 25.0;
  gk.connected_leg = 5;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_EQ(gk.n_s2, 1);
  EXPECT_EQ(gk.p2, 0.0);
  EXPECT_EQ(gk.shear_planes, 1);
  EXPECT_EQ(gk.connected_leg, 2);
  EXPECT_EQ(gk.plate.thickness, 10.0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 80.64, 1e-9);
  EXPECT_TRUE(Printed_Has("╬_Einseitig angeschlossener Winkel unter Zugbeanspruchung\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Anschluss mit 1 Schraube\n")) << Printed();
  EXPECT_TRUE(Printed_Has("min(▓F╬\\b,Rd╬r, N╬\\u,Rd╬r) = 80.6 kN\n")) << Printed();
}

// Version 8 round trip; older forms; refused texts.
TEST_F(Gk12Test, TextForm) {
  gk.t_p = 4.0;
  gk.single_lap_rule = 0;
  gk.shear_planes = 2;
  gk.deformation_limit = 1;
  gk.block_tearing = 0;
  gk.angle = 1;
  gk.connected_leg = 2;
  gk.long_joint = 0;
  Profile_Default_L120x10(&gk.angle_profile);
  std::string text = Text_Of(gk, Gk12_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 8\n");
  Gk12Record back;
  Gk12_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk12_Load_Record), 0);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.e1, 40.0);
  EXPECT_EQ(back.e2, 30.0);
  EXPECT_EQ(back.p1, 120.0);
  EXPECT_EQ(back.p2, 80.0);
  EXPECT_EQ(back.fastener.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(back.plate.thickness, 20.0);
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.n_s2, 2);
  EXPECT_EQ(back.single_lap_rule, 0);
  EXPECT_EQ(back.t_p, 4.0);
  EXPECT_EQ(back.shear_planes, 2);
  EXPECT_EQ(back.n_s1, 2);
  EXPECT_EQ(back.deformation_limit, 1);
  EXPECT_EQ(back.block_tearing, 0);
  EXPECT_EQ(back.angle, 1);
  EXPECT_EQ(back.connected_leg, 2);
  EXPECT_EQ(back.long_joint, 0);
  EXPECT_EQ(back.angle_profile.type, PROFILE_ANGLE);
  EXPECT_EQ(back.gamma_M0, 1.0);  // not in the text

  Gk12Record r;
  Gk12_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk12_Load_Record), 1);
  EXPECT_EQ(r.gamma_M2, 0.0);
  Gk12_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.size() / 2), &r, Gk12_Load_Record), 1);
  EXPECT_EQ(r.e1, 40.0);
  Gk12_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 8\n 0 1.25\n 40 nan 120 80\n", &r, Gk12_Load_Record), 1);
  EXPECT_EQ(r.e1, 40.0);
  EXPECT_EQ(r.e2, 0.0);
  EXPECT_EQ(r.p1, 0.0);
}

// A version-5 file has no row count: with p1 60 it gets two rows and the
// note; in batch mode the note goes to the log and no box is shown.
TEST_F(Gk12Test, Version5GetsTheRowCount) {
  gk.p1 = 60.0;
  std::string text = Text_Of(gk, Gk12_Save_Record);
  // Up to t_p: kind word, n_s2, the single-lap rule and t_p.
  size_t end = text.find(" 0 2 1 0.000000");
  ASSERT_NE(end, std::string::npos) << text;
  std::string v5 = " 5" + text.substr(2, end - 2) + " 0 2 0 3.000000\n";
  Platform_Log_Clear();
  Gk12Record r;
  Gk12_Init_Record(&r);
  r.n_s1 = 7;
  ASSERT_EQ(Read_Text(v5, &r, Gk12_Load_Record), 0) << v5;
  EXPECT_EQ(r.n_s1, 2);
  EXPECT_EQ(r.n_s2, 2);
  EXPECT_EQ(r.single_lap_rule, 1);  // files up to version 6 apply the rule
  EXPECT_EQ(r.t_p, 3.0);
  EXPECT_EQ(Messages_With("Jetzt besteht die Möglichkeit"), 1);

  Platform_Log_Clear();
  g_batch_mode = 1;
  Gk12_Init_Record(&r);
  ProgramStreams streams;
  testing::internal::CaptureStdout();
  ASSERT_EQ(Read_Text(v5, &r, Gk12_Load_Record), 0);
  std::string logged = testing::internal::GetCapturedStdout();
  g_batch_mode = 0;
  EXPECT_EQ(r.n_s1, 2);
  EXPECT_EQ(Messages_With("Jetzt besteht die Möglichkeit"), 0);
  EXPECT_NE(logged.find("Jetzt besteht die M"), std::string::npos) << logged;

  // Without p1 one row and no note.
  std::string v5_no_p1 = v5;
  v5_no_p1.replace(v5_no_p1.find(" 60.000000"), 10, " 0.000000");
  Platform_Log_Clear();
  Gk12_Init_Record(&r);
  ASSERT_EQ(Read_Text(v5_no_p1, &r, Gk12_Load_Record), 0);
  EXPECT_EQ(r.n_s1, 1);
  EXPECT_EQ(Messages_With("Jetzt besteht"), 0);
}

TEST_F(Gk12Test, DefaultsCopyAndInputPrintout) {
  Install_Profil();
  Start_Library();
  Gk12_Set_Defaults(&gk);
  EXPECT_EQ(gk.n_s1, 2);
  EXPECT_EQ(gk.n_s2, 2);
  EXPECT_EQ(gk.e1, 40.0);
  EXPECT_EQ(gk.p2, 80.0);
  EXPECT_EQ(gk.plate.thickness, 20.0);
  EXPECT_EQ(gk.gamma_M2, 1.25);
  EXPECT_EQ(gk.angle_profile.type, PROFILE_ANGLE);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_Rd * 0.001, 783.80, 0.005);
  Gk12Record copy;
  Gk12_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_Rd, 0.0);
  EXPECT_EQ(copy.p1, 120.0);
  EXPECT_EQ(copy.gamma_M0, 1.0);
  Gk12_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("1-schnittige Verbindung\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Anzahl Schraubenreihen n╬\\s1╬r = 2\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Randabstand e╬\\1╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 120.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Randabstand e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (genormt)\n")) << Printed();
}

}  // namespace
