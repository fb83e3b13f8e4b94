// The check driver of one side: the section "Nachweise", the checks it
// runs by their switches, and the result lines under "Nachweisergebnis".

#include <gtest/gtest.h>

#include <string>

#include "anschluss/gkdriver.h"
#include "anschluss/nchw_checks.h"
#include "component_fixture.h"
#include "one_row_end_plate.h"

namespace {

class CheckDriver : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Prepare();
  }
  // The joint and its results as each test starts; a test starts again with
  // it (SetUp again would make a second fixture folder and leave the first).
  virtual void Prepare() {
    joint = JointData{};
    comb = CombinationResults{};
    joint.loaded_combinations = 1;
    joint.model.connection_type = JOINT_BEAM_COLUMN;
    joint.model.side[0].side_kind = SIDE_END_PLATE;
    g_check_heading_number = 1;
  }
  std::string Result(int failed, int mode) {
    DocCapture out;
    Nchw_Print_Check_Result(comb.side[0], failed, out.f, mode);
    Oli_End_Text_Block(out.f);
    return out.Bytes();
  }
  std::string Checks(int mode, int* result) {
    DocCapture out;
    *result = Nchw_Run_Checks(&joint, 0, &comb, 0, nullptr, out.f, mode, 0);
    Oli_End_Text_Block(out.f);
    return out.Bytes();
  }
  JointData joint;
  CombinationResults comb;
};

// Without a loaded combination: "Nachweise", the note and the closing
// bookmark, result 0, the level unchanged.
TEST_F(CheckDriver, NoLoadedCombination) {
  joint.loaded_combinations = 0;
  joint.check_component_method = 1;
  int r = -1;
  const std::string text = Checks(1, &r);
  EXPECT_EQ(r, 0);
  EXPECT_NE(text.find("Nachweise"), std::string::npos) << text;
  EXPECT_NE(text.find("keine Belastung vorhanden  ê  Nachweise werden nicht geführt "), std::string::npos);
  EXPECT_NE(text.find("#OLI_BOOKMARK 16"), std::string::npos) << text;
  EXPECT_NE(text.find("#OLI_BOOKMARK 17"), std::string::npos);
  EXPECT_EQ(text.find("Nachweisergebnis"), std::string::npos);
  EXPECT_EQ(g_check_heading_number, 1);
}

// The web-stiffener, shear-panel and buckling switches run their checks:
// none of them is reported as not computed. Without column stiffeners the
// stiffener check has nothing to check; the buckling check of a column web
// panel that no stiffeners bound cannot be made, which is the side's error
// (bit 0x40) while its utilisation stays what the other checks gave.
TEST_F(CheckDriver, StiffenerPanelAndBucklingChecksRun) {
  struct Case {
    const char* what;
    int stiffeners, shear_panel, buckling;
    int result;
    const char* expected;
    const char* absent;
  };
  const Case cases[] = {
      {"web stiffeners, none in the column", 1, 0, 0, 0, "Maximale Ausnutzung: max U = 0.400",
       "Nachweis der Stegsteifen"},
      {"buckling of an unbounded column web", 0, 0, 1, 1,
       "keine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ", "Maximale Ausnutzung: max U = -1"},
  };
  for (const Case& c : cases) {
    joint.check_web_stiffeners = c.stiffeners;
    joint.check_shear_panel = c.shear_panel;
    joint.check_buckling = c.buckling;
    comb = CombinationResults{};
    comb.side[0].U = 0.4;
    comb.U = 0.4;
    int r = -1;
    const std::string text = Checks(1, &r);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(text.find("Berechnung nicht durchgeführt"), std::string::npos) << c.what << "\n" << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << "\n" << text;
    EXPECT_EQ(text.find(c.absent), std::string::npos) << c.what << "\n" << text;
    EXPECT_EQ(comb.side[0].U, 0.4) << c.what;
    EXPECT_EQ(g_check_heading_number, 1) << c.what;
    if (c.buckling) {
      EXPECT_NE(text.find("Beulnachweis"), std::string::npos) << c.what;
      EXPECT_NE(text.find("Fehler bei Berechnung der Beultragfähigkeit"), std::string::npos) << c.what;
    }
  }
}

// Mode 0 with U1 0.75: only the maximum line with the ok mark.
TEST_F(CheckDriver, MinimalModeMaximumOnly) {
  comb.side[0].U = 0.75;
  comb.side[0].U_m = 1.2;
  const std::string text = Result(0, 0);
  EXPECT_NE(text.find(std::string("Maximale Ausnutzung: max U = 0.750  ") + Verdict_Sign_Le(0.75, 1.0) + "  1  " +
                      Verdict_Ok_Mark()),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Versagen"), std::string::npos);
}

// The failure bits give their error lines in the order of the list, the
// exceeded values their "Versagen" lines.
TEST_F(CheckDriver, ResultLinesInOrder) {
  comb.side[0].U = 1.3;
  comb.side[0].cut_checks[CUT_COLUMN][CUT_U] = 1.1;
  comb.side[0].U_m = 1.3;
  comb.side[0].U_sb = 1.2;
  const std::string text = Result(CHECKS_FAILED_PARTIAL_FORCES | CHECKS_FAILED_BUCKLING | CHECKS_FAILED_LAYER |
                                      CHECKS_FAILED_INTERMEDIATE_PLATE,
                                  1);
  const char* order[] = {"Maximale Ausnutzung: max U = 1.300",
                         "Versagen beim Nachweis des Stützenquerschnitts: U = 1.100",
                         "Versagen beim Nachweis für Biegung: U = 1.300",
                         "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen",
                         "Versagen beim Nachweis der Schweißnähte: U = 1.200",
                         "Fehler bei Berechnung der Beultragfähigkeit",
                         "Fehler bei Berechnung der Trennschicht",
                         "Fehler bei Berechnung des Zwischenblechs"};
  size_t last = 0;
  for (const char* line : order) {
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    EXPECT_GE(at, last) << line;
    last = at;
  }
  // A failed cut section with U1 -1: the calculation error and the cut line.
  comb.side[0].U = -1.0;
  comb.side[0].cut_checks[CUT_BEAM][CUT_U] = -1.0;
  const std::string failed = Result(CHECKS_FAILED_WELDS, 1);
  EXPECT_NE(failed.find("Fehler beim Querschnittsnachweis"), std::string::npos) << failed;
  EXPECT_EQ(failed.find("Schweißnähte"), std::string::npos);
  EXPECT_EQ(failed.find("Maximale Ausnutzung"), std::string::npos);
}

// The check with partial internal forces on a one-sided end plate with the
// component method off: the force printouts and the shear checks that
// belong to it. an I-section (h 300, t_f 10.8, centroid at 150),
// end plate 80 mm above the top flange, one tension row 40 mm below its top
// edge, M_d 120 kNm, N_d 40 kN compression, V 80 kN in the beam web, the
// column shears 10 kN below and 4 kN above.
class PartialForceChecks : public CheckDriver {
 protected:
  void Prepare() override {
    CheckDriver::Prepare();
    joint.check_component_method = 0;
    joint.partial_forces_method = 1;
    SideResults& r = comb.side[0];
    One_Row_End_Plate(joint, r);
    r.N_d = 40e3;
    r.V_d = 80e3;
    r.V_bw = 80e3;
    r.V_c = 10e3;
    r.V_c2 = 4e3;
    // Components 1, 2 and 10 computed.
    r.components_mask = (1 << 0) | (1 << 1) | (1 << 9);
    r.components.V_wp_Rd = 600e3;
    r.components.F_c_wc_Rd_lower = 500e3;
    r.components.F_t_bolts_Rd = 400e3;
    // The shear resistances of the joint: column web panel, end plate, beam
    // web.
    r.V_wp_Rd = 600e3;
    r.V_ep_Rd = 60e3;
    r.V_bw_Rd = 400e3;
  }
  static size_t Find_After(const std::string& text, const std::string& what, size_t from) {
    const size_t at = text.find(what, from);
    return at == std::string::npos ? at : at + what.size();
  }
};

// Hand: one tension row, z = h + h_po - e_o - t_fu/2 = 300 + 80 - 40 - 5.4
// = 334.6 mm; the compression centre lies z_bu = h - z_s - t_fu/2 = 144.6
// mm below the centroid, the row z_bo = z - z_bu = 190.0 mm above it.
// Flange forces by equilibrium about the other centre (EN 1993-1-8 6.2.7.1,
// N compression positive): N'_b,t = (M - N·z_bu)/z = (120e6 - 40e3·144.6)
// / 334.6 = 341.35 kN; N'_b,c = (N·z_bo + M)/z = (40e3·190 + 120e6)/334.6
// = 381.35 kN (N'_b,c - N'_b,t = N = 40 kN). Column web panel (EN 1993-1-8
// 5.3(3)): V_wp,Ed = M/z - (V_c1 - V_c2)/2 = 358.64 - 3.00 = 355.64 kN.
TEST_F(PartialForceChecks, ForceLinesAndShearChecks) {
  for (int mode : {1, 2}) {
    comb.side[0].U = 0.0;
    comb.side[0].U_Gk = 0.0;
    comb.side[0].U_wp = comb.side[0].U_ep = comb.side[0].U_bw = comb.side[0].U_pl = comb.side[0].U_cf = 0.0;
    comb.U = 0.0;
    int r = -1;
    const std::string text = Checks(mode, &r);
    SCOPED_TRACE(testing::Message() << "mode " << mode << "\n" << text);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(text.find("Berechnung nicht durchgeführt"), std::string::npos);
    // Step by step in the order of the printout.
    size_t at = Find_After(text, "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen", 0);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "Schubkraft im Stützensteg: \n", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 355.64 kN,  z", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "334.6 mm\n", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "Zugkraft in den Schraubenreihen: \n", at);
    ASSERT_NE(at, std::string::npos);
    // Mode 2 indents the force lines under their labels.
    const size_t tension_line = text.find("N'╬\\b,t╬r = (-N", at);
    ASSERT_NE(tension_line, std::string::npos);
    EXPECT_EQ(text.substr(at, tension_line - at).find("0.3") != std::string::npos, mode == 2);
    at = Find_After(text, "N'╬\\b,t╬r = (-N╬\\d╬r╬/.╬rz╬\\bu╬r + M╬\\d╬r) / z = 341.35 kN", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "z╬\\bu╬r = 144.6 mm\n", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "Druckkraft bezogen auf die Zugkraft in den Schraubenreihen:\n", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "N'╬\\b,c╬r = (N╬\\d╬r╬/.╬rz╬\\bo╬r + M╬\\d╬r) / z = 381.35 kN", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "z╬\\bo╬r = 190.0 mm\n", at);
    ASSERT_NE(at, std::string::npos);
    // Hand: U_Gk = max(355.64/600, 381.35/500, 341.35/(0.95·400)) =
    // max(0.593, 0.763, 0.898) = 0.898.
    at = Find_After(text, "Ausnutzung Teilschnittgrößen U╬\\Gk╬r = 0.898", at);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(comb.side[0].U_Gk, 341.3509 / 380.0, 1e-4);
    // The shear checks: V_b,w = 80 kN on the end plate.
    at = Find_After(text, "Schubtragfähigkeit", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "Schubkraft im Stützensteg: \n", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "= 355.64 kN", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "Schubkraft im Stirnblech: \n", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "V╬\\b,w,Ed╬r = 80.00 kN\n", at);
    ASSERT_NE(at, std::string::npos);
    // Hand: U_wp = 355.64/600 = 0.593 (EN 1993-1-8 6.2.6.1: V_wp,Ed/V_wp,Rd),
    // U_bw = 80/400 = 0.200, U_ep = 80/60 = 1.333.
    at = Find_After(text, "V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = 0.593", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "V╬\\b,w,Ed╬r/V╬\\bw,Rd╬r = 0.200", at);
    ASSERT_NE(at, std::string::npos);
    at = Find_After(text, "V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = 1.333", at);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(comb.side[0].U_wp, 355.6372 / 600.0, 1e-5);
    EXPECT_NEAR(comb.side[0].U_bw, 0.2, 1e-9);
    EXPECT_NEAR(comb.side[0].U_ep, 80.0 / 60.0, 1e-9);
    EXPECT_EQ(comb.side[0].U_pl, 0.0);  // V_Ed is 0 in this check
    // The end plate governs the side and the combination.
    EXPECT_NEAR(comb.side[0].U, 80.0 / 60.0, 1e-9);
    EXPECT_NEAR(comb.U, 80.0 / 60.0, 1e-9);
    at = Find_After(text, "Maximale Ausnutzung: max U = 1.333", at);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(text.find("Versagen beim Nachweis für Schub im Stirnblech: U = 1.333", at), std::string::npos);
    EXPECT_EQ(text.find("Versagen beim Nachweis für Schub im Stützensteg"), std::string::npos);
    EXPECT_EQ(g_check_heading_number, 1);
  }
}

// Both flanges in compression: the compression force stands alone; with
// the component method on, its own check has the shear checks and this one
// none; a silent run stores the same utilisations.
TEST_F(PartialForceChecks, CompressionAloneAndShearOnlyWithoutComponentMethod) {
  comb.side[0].flange_force_case = 1;
  int r = -1;
  std::string text = Checks(1, &r);
  EXPECT_NE(text.find("Druckkraft\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Druckkraft bezogen"), std::string::npos) << text;

  Prepare();
  Nchw_Run_Checks(&joint, 0, &comb, 0, nullptr, nullptr, 1, 0);
  EXPECT_NEAR(comb.side[0].U_ep, 80.0 / 60.0, 1e-9);
  EXPECT_NEAR(comb.U, 80.0 / 60.0, 1e-9);

  // No shear resistance present: nothing to check, the table alone.
  comb.side[0].U = comb.U = 0.0;
  comb.side[0].U_ep = comb.side[0].U_bw = comb.side[0].U_wp = 0.0;
  comb.side[0].V_wp_Rd = comb.side[0].V_ep_Rd = comb.side[0].V_bw_Rd = 0.0;
  text = Checks(1, &r);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(text.find("Schubkraft im Stirnblech"), std::string::npos) << text;
  EXPECT_EQ(comb.side[0].U_ep, 0.0);
  EXPECT_NEAR(comb.U, 341.3509 / 380.0, 1e-4);
}

// The left side of a two-sided joint reads its own results and the other
// side's moment: V_wp,Ed = (M_b1 - M_b2)/z - (V_c1 - V_c2)/2 (EN 1993-1-8
// 5.3(3)) = (120e6 - 40e6)/334.6 - 3e3 = 239.09 - 3.00 = 236.09 kN; hand
// U_wp = 236.09/600 = 0.393.
TEST_F(PartialForceChecks, LeftSideUsesItsOwnResults) {
  joint.model.sides = SIDES_BOTH;
  joint.model.side[1] = joint.model.side[0];
  comb.side[1] = comb.side[0];
  comb.side[1].M_d2 = 40e6;
  comb.side[0] = SideResults{};
  DocCapture out;
  const int r = Nchw_Run_Checks(&joint, 1, &comb, 0, nullptr, out.f, 1, 0);
  Oli_End_Text_Block(out.f);
  const std::string text = out.Bytes();
  EXPECT_EQ(r, 0);
  EXPECT_NE(text.find("V╬\\c,w,Ed╬r = (M╬\\d1╬r-M╬\\d2╬r)/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 236.09 kN"), std::string::npos)
      << text;
  EXPECT_NEAR(comb.side[1].U_wp, (80e6 / 334.6 - 3e3) / 600e3, 1e-6);
  EXPECT_NEAR(comb.side[1].U_ep, 80.0 / 60.0, 1e-9);
  EXPECT_EQ(comb.side[0].U_wp, 0.0);
  EXPECT_EQ(comb.side[0].U, 0.0);
}

}  // namespace
