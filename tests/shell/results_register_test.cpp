// The results register on real positions, as the main loop builds it: the
// position read, computed without a document and the page built; the
// button's printout through the program's own hook; the shipped example
// against its batch printout, the user's overload, the stiffness columns,
// a two-sided joint, the cover-plate splice and a joint that cannot be
// designed, each with a picture of the page.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/results_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "joint/jointforces.h"
#include "nad/nad.h"
#include "nad/nadprog.h"
#include "oli/oliprops.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"
#include "ui/sheet_frame.h"

namespace {

using resultstest::Shown;

const char kVerdict[] = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!";

std::string Percent(double u) {
  char text[40];
  std::snprintf(text, sizeof text, "%.0lf%%", 100.0 * u);
  return text;
}

// The text without the printout's markup: colours "╬{...}", the
// two-character switches "╬x" and the governing mark "*".
std::string Plain(const std::string& s) {
  const char esc = '\xCE';  // ╬ in code page 850
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == esc && i + 1 < s.size()) {
      if (s[i + 1] == '{') {
        const size_t end = s.find('}', i);
        i = end == std::string::npos ? s.size() : end;
      } else {
        ++i;
      }
      continue;
    }
    if (s[i] != '*') out += s[i];
  }
  return out;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(Plain(line));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The column U of the printout's utilisation table, per combination.
std::vector<double> Printed_U(const std::string& oli) {
  std::istringstream in(oli);
  std::vector<double> out;
  int column = -1;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (column < 0) {
      if (w[0] != "Lk") continue;
      for (size_t k = 0; k < w.size(); ++k)
        if (w[k] == "U") column = int(k);
      continue;
    }
    if (w[0] == "--") continue;
    if (w[0] != std::to_string(out.size() + 1) || int(w.size()) <= column) break;
    out.push_back(std::atof(w[size_t(column)].c_str()));
  }
  return out;
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ResultsRegister : public shelltest::ShellTest, protected resultstest::ResultsScreen {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
    Install_Example();
    Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
    Nchw_Register_Result_Readers();
    Jointcalc_Register_Screen_Hooks();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    restore_ = std::make_unique<shelltest::StartedProgramState>();
    ASSERT_EQ(chdir(pos_.c_str()), 0);
  }
  void TearDown() override {
    // The sheet state is kept per record (the fastener units too): g_joint
    // leaves it for the next test.
    Sheet_Pack_Joint(&g_joint);
    Sheet_Frame_Reset();
    Close();
    restore_.reset();
    Sheet_Set_Results_Printout_Hook(nullptr);
    Nad_Set_Rule_Predicate(nullptr);
    Joint_Register_Utilisation_Reader(nullptr);
    ShellTest::TearDown();
  }
  // The position opened as the interactive program opens it, on the screen
  // of its application: read, edited as given in its record state, and in
  // the sheet state.
  bool Open_Position(const std::string& key, int app, const std::function<void(JointData&)>& edit = {}) {
    Close();
    Open(app);
    Nad_Reset_Module_State();
    Free_Joint_Data(&g_joint);
    Free_Joint_Data(&g_joint_work);
    // As the started profile library sets them.
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
    // The key with the position folder, as the desktop environment gives it.
    const std::string prefix = pos_ + "/" + key;
    const char* argv[] = {"jointcalc", prefix.c_str(), "0", "1", "1", nullptr};
    if (Jointcalc_Start(5, const_cast<char**>(argv)) != JC_START_GO || Load_Position() != 0) return false;
    if (edit) edit(g_joint);
    Sheet_Unpack_Joint(&g_joint);
    return true;
  }
  // What the main loop does on selecting register 5.
  void Run_And_Build() {
    Sheet_Pack_Joint(&g_joint);
    Nchw_Run_Calculation(&g_joint, nullptr);
    Sheet_Unpack_Joint(&g_joint);
    Build();
  }
  int Row_Of(int combination) const { return Find(resultstest::Combination_Label_Of(combination)).y; }
  std::unique_ptr<shelltest::StartedProgramState> restore_;
};

// jointcalc's start registers the printout behind the button.
TEST_F(ResultsRegister, StartRegistersThePrintout) {
  Sheet_Set_Results_Printout_Hook(nullptr);
  Jointcalc_Register_Screen_Hooks();
  EXPECT_EQ(Sheet_Results_Printout_Hook(), &Show_Results_Printout);
}

// The example: three rows whose percentages are the record's and the batch
// printout's utilisations; the button on the governing one; no verdict.
TEST_F(ResultsRegister, ExampleAgreesWithItsBatchPrintout) {
  const shelltest::RunResult batch = Run({"B001", "0", "1", "1", "-refresh"});
  ASSERT_EQ(batch.code, JC_EXIT_SAVED) << batch.err;
  const std::vector<double> printed = Printed_U(shelltest::Read_File(Pos("B001_01.OLI")));
  ASSERT_EQ(printed.size(), 3u);
  ASSERT_TRUE(Open_Position("B001", 153));
  Run_And_Build();
  ASSERT_EQ(g_joint.loads.count, 3);
  for (int n = 0; n < 3; ++n) {
    const int y = Row_Of(n + 1);
    if (n == 0) {
      EXPECT_EQ(y, 80);
    }
    const double u = g_joint.results[n].U;
    EXPECT_EQ(Text_At(392, y, true), Percent(u)) << n;
    EXPECT_NEAR(u, printed[size_t(n)], 0.0005) << n;
    EXPECT_EQ(Percent(printed[size_t(n)]), Percent(u)) << n;
    EXPECT_EQ(Bar(y), int(std::lround(100 * u))) << n;
  }
  const int governing = g_joint.governing_combination;
  ASSERT_GE(governing, 1);
  EXPECT_EQ(Button_Rows(), std::vector<int>{Row_Of(governing)});
  EXPECT_EQ(Text_At(555 + (g_joint.check_rotational_stiffness ? 240 : 0), Row_Of(governing)),
            "maßgeb. Lk anzeigen");
  const Shown gesamt = Find("Gesamt");
  EXPECT_EQ(Text_At(392, gesamt.y, true), Percent(g_joint.governing_U));
  EXPECT_EQ(Bar(gesamt.y), int(std::lround(100 * g_joint.governing_U)));
  EXPECT_EQ(Find(Percent(g_joint.governing_U)).colour, g_screen_style.green);  // the header
  EXPECT_EQ(Count(kVerdict), 0);
  Png("jc-results-example-stiffness.png");
  g_joint.check_rotational_stiffness = 0;
  Run_And_Build();
  EXPECT_EQ(Count("Steifigkeit"), 0);
  EXPECT_EQ(Button_Rows(), std::vector<int>{Row_Of(governing)});
  Png("jc-results-example.png");
}

// As a user would: M of combination 1 raised to 300 kNm and the register
// selected again; the stiffness columns of the one side.
TEST_F(ResultsRegister, OverloadedAndStiffness) {
  ASSERT_TRUE(Open_Position("B001", 153));
  g_joint.check_rotational_stiffness = 1;
  Run_And_Build();
  const double before = g_joint.governing_U;
  ASSERT_LT(before, 1.0);
  // S_j in kNm/rad and φ_j in degrees, as the batch printout gives them in
  // MNm/rad: 19.6 and 0.350° for combination 1.
  const int y1 = Row_Of(1);
  EXPECT_NEAR(std::atof(Text_At(610, y1, true).c_str()) / 1000.0, 19.6, 0.05);
  EXPECT_EQ(Text_At(615, y1), "kNm/rad");
  EXPECT_EQ(Text_At(752, y1, true), "0.350°");
  const SideValues& r = g_joint.results[0].side[0];
  char s[40];
  std::snprintf(s, sizeof s, "%.0lf", r.S_j * 1e-6);
  EXPECT_EQ(Text_At(610, y1, true), s);
  EXPECT_EQ(Text_At(752, Row_Of(3), true), "---");  // not determined for combination 3
  LoadCaseEntry* e = Load_Set_Array(&g_joint.loads, g_joint.loads.kind);
  ASSERT_NE(e, nullptr);
  e[0].values[1] = 300e6;  // M in Nmm
  Run_And_Build();
  EXPECT_GT(g_joint.governing_U, 1.0);
  EXPECT_EQ(g_joint.governing_combination, 1);
  EXPECT_EQ(Find(Percent(g_joint.governing_U)).colour, g_screen_style.red);
  EXPECT_EQ(Find(Percent(g_joint.governing_U)).x, 880);
  EXPECT_EQ(Count(kVerdict), 1);
  EXPECT_EQ(Find(kVerdict).y, Find("Gesamt").y + 30);
  EXPECT_EQ(Button_Rows(), std::vector<int>{80});
  EXPECT_EQ(Bar(80), -1);
  Png("jc-results-overloaded.png");
}

// V003, two-sided: each combination with its two side rows and their values.
TEST_F(ResultsRegister, TwoSidedV003) {
  ASSERT_TRUE(Open_Position("V003", 153));
  Run_And_Build();
  ASSERT_EQ(g_joint.model.sides, SIDES_BOTH);
  const int count = g_joint.loads.count;
  EXPECT_EQ(Count("Anschluss rechts"), count);
  EXPECT_EQ(Count("Anschluss links"), count);
  for (const Shown& s : All("Anschluss rechts")) EXPECT_NE(Bar(s.y), -2);
  EXPECT_GT(Column(130).size(), 0u);
  Png("jc-results-v003.png");
}

// V007, the cover-plate splice: its own page with the groups' rows.
TEST_F(ResultsRegister, SpliceV007) {
  ASSERT_TRUE(Open_Position("V007", 165));
  Run_And_Build();
  EXPECT_TRUE(Has_Line(120, 60, 570, 60));
  EXPECT_EQ(Count("Steifigkeit"), 0);
  std::vector<std::string> rows = Labels(130);
  for (const Shown& s : Column(140)) rows.push_back(s.text);
  for (const Shown& s : Column(150)) rows.push_back(s.text);
  EXPECT_GE(Count("Laschennachweis") + Count("Laschennachweis links"), 1);
  EXPECT_GE(Count("Spannungen im Obergurt"), 1);
  EXPECT_GE(Count("Laschen"), 1);
  EXPECT_GE(Count("Schrauben"), 1);
  EXPECT_EQ(Text_At(392, Row_Of(1), true), Percent(g_joint.results[0].U));
  Png("jc-results-v007.png");
}

// A joint that cannot be designed: V012, whose beam is deeper than its end
// plate (V010, without bolt rows, never gets this far: the reader refuses it).
TEST_F(ResultsRegister, NotDesignedV012) {
  ASSERT_TRUE(Open_Position("V012", 153));
  Run_And_Build();
  EXPECT_TRUE(g_joint.proof_failed);
  EXPECT_EQ(Find("XXXXXX").y, 50);
  EXPECT_EQ(Find("XXXXXX").colour, g_screen_style.red);
  EXPECT_EQ(Bar(Find("Gesamt").y), -1);
  EXPECT_EQ(Count(kVerdict), 1);
  Png("jc-results-v012.png");
}

// The printout of the view and print buttons from the sheet state: it is
// computed in model units and leaves the record in its sheet state; a
// record in its record state (the batch refresh) stays there.
TEST_F(ResultsRegister, PrintoutFromTheSheetState) {
  const shelltest::RunResult batch = Run({"B001", "0", "1", "1", "-refresh"});
  ASSERT_EQ(batch.code, JC_EXIT_SAVED) << batch.err;
  const std::vector<double> printed = Printed_U(shelltest::Read_File(Pos("B001_01.OLI")));
  ASSERT_EQ(printed.size(), 3u);
  ASSERT_TRUE(Open_Position("B001", 153));
  const double area = g_joint.uniform_fastener.stress_area;
  EXPECT_EQ(Write_Printout_File(), 0);
  EXPECT_EQ(Printed_U(shelltest::Read_File(Pos("B001_01.OLI"))), printed);
  EXPECT_EQ(Sheet_Joint_In_Sheet_State(&g_joint), 1);
  EXPECT_EQ(g_joint.uniform_fastener.stress_area, area);
  Sheet_Pack_Joint(&g_joint);
  const double area_mm2 = g_joint.uniform_fastener.stress_area;
  EXPECT_NEAR(area, 0.01 * area_mm2, 1e-9);
  EXPECT_EQ(Write_Printout_File(), 0);
  EXPECT_EQ(Printed_U(shelltest::Read_File(Pos("B001_01.OLI"))), printed);
  EXPECT_EQ(Sheet_Joint_In_Sheet_State(&g_joint), 0);
  EXPECT_EQ(g_joint.uniform_fastener.stress_area, area_mm2);
}

// The button: a click, the next build prints the governing combination
// through the shell, once; the print control and the values are the same.
TEST_F(ResultsRegister, PrintoutButton) {
  ASSERT_TRUE(Open_Position("B001", 153));
  Run_And_Build();
  const std::vector<Shown> before = Texts();
  const std::string blocks = shelltest::Blocks(&g_joint);
  const std::vector<int> rows = Button_Rows();
  ASSERT_EQ(rows.size(), 1u);
  const int x = g_joint.check_rotational_stiffness ? 795 : 555;
  const std::string kept = nadtest::Written([&](FILE* f) { Oliprops_Write(f, &g_joint.print_control); });
  const double area = g_joint.uniform_fastener.stress_area;  // cm² in the sheet state
  Sheet_Pack_Joint(&g_joint);
  const double area_mm2 = g_joint.uniform_fastener.stress_area;
  Sheet_Unpack_Joint(&g_joint);
  ASSERT_GT(area_mm2, 1.0);
  EXPECT_NEAR(area, 0.01 * area_mm2, 1e-9);
  Platform_Log_Clear();
  Click_Button(x, rows[0]);
  // The loop copies the sheet into the record and back, then builds.
  Sheet_Pack_Joint(&g_joint);
  Sheet_Unpack_Joint(&g_joint);
  Build();
  // The printout ran on the record state and left the sheet state.
  EXPECT_EQ(Sheet_Joint_In_Sheet_State(&g_joint), 1);
  EXPECT_EQ(g_joint.uniform_fastener.stress_area, area);
  int views = 0;
  for (const std::string& line : Platform_Log_Lines())
    views += line.rfind(std::string("VIEW ") + g_component_key + " " + Pos("B001_01.OLI") + " -> ", 0) == 0;
  EXPECT_EQ(views, 1) << [] {
    std::string all;
    for (const std::string& l : Platform_Log_Lines()) all += l + "\n";
    return all;
  }();
  EXPECT_EQ(nadtest::Written([&](FILE* f) { Oliprops_Write(f, &g_joint.print_control); }), kept);
  const std::string oli = shelltest::Read_File(Pos("B001_01.OLI"));
  const std::string governing = "Lk " + std::to_string(g_joint.governing_combination) + " (maßgebend)";
  EXPECT_GE(Occurrences(oli, governing), 1);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Occurrences(oli, "Lk " + std::to_string(n) + ":"), 0) << n;
  // No drawing of the joint: the room kept for it is that of a printout
  // without graphics (the explanatory sketches stay).
  EXPECT_EQ(Occurrences(oli, "#OLI_RESERVE 16.0000\n"), 0);
  EXPECT_GE(Occurrences(oli, "#OLI_RESERVE 6.0000\n"), 1);
  EXPECT_GE(Occurrences(oli, "Bemessungsgrößen"), 1);
  // The printout's run computed every combination, in model units: the
  // same values.
  EXPECT_TRUE(shelltest::Blocks(&g_joint) == blocks);
  Build();
  const std::vector<Shown> after = Texts();
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < after.size(); ++k) EXPECT_EQ(after[k].text, before[k].text) << k;
  // The flag is cleared: no second printout.
  Build();
  EXPECT_EQ(Occurrences([] {
              std::string all;
              for (const std::string& l : Platform_Log_Lines()) all += l + "\n";
              return all;
            }(),
                        "VIEW "),
            1);
}

}  // namespace
