// The check driver of one side: the section "Nachweise", the checks it
// runs by their switches, and the result lines under "Nachweisergebnis".

#include <gtest/gtest.h>

#include <string>

#include "anschluss/gkdriver.h"
#include "anschluss/nchw_checks.h"
#include "component_fixture.h"

namespace {

class CheckDriver : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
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

}  // namespace
