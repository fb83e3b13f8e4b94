// The calculation run as a whole on a designable position: the order of the
// printout sections in the table and governing-combination modes with the
// reprint of one combination, the silent run of the results register, and
// the equilibrium row of the final result as the run prints it.
//
// The position: the default beam-to-column joint of the program, one-sided,
// HE 280 A beam bolted by an end plate to an HE 280 A column (EN 10365:
// h 270, b 280, t_w 8, t_f 13, r 24 mm), S235.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../joint/joint_fixture.h"
#include "run_positions.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_results.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "../quiet_log.h"

namespace {

class RunPrintout : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_App(153);
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    // The beam's plastic modulus of the profile library, as the program has
    // it once the library is up (component 7).
    g_dwqb_plastic_enabled = 1;
  }
  static std::string Printout(JointData* j) { return runtest::Run_Printout(j); }
  // The default joint with count combinations growing with M, so the last
  // one governs.
  JointData* Position(int count) {
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    runtest::Beam_Column_Loads(j, count);
    return j;
  }
  // Every file below the test's folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::recursive_directory_iterator(root_)) files.push_back(f.path().string());
    std::sort(files.begin(), files.end());
    return files;
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
  // The figure after label, starting at from (NaN when missing).
  static double Figure_After(const std::string& text, const std::string& label, size_t from = 0) {
    const size_t p = text.find(label, from);
    if (p == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + p + label.size(), nullptr);
  }
};

// Results mode 3 with detailed combination -2 and four combinations: the
// loop prints nothing, then "Ergebnistabelle", "Endergebnis", the national
// annex, "Vorschriften" with the literature, and last combination 2 in
// detail under "Lk 2" without " (maßgebend)" (the governing one is 4). The
// reprint computes combination 2 once more: its maximum is the table's row
// 2, and the caller's results stay those of the first pass.
TEST_F(RunPrintout, TableModeReprintsTheChosenCombinationLast) {
  JointData* j = Position(4);
  j->print_control.detail_mode = 3;
  j->print_control.detailed_combination = -2;
  const std::string text = Printout(j);

  const std::vector<std::string> order = {
      "Biegesteifer Trägeranschluss  ╬SEN 1993-1-8",
      ". Eingabeprotokoll",
      ". Ergebnistabelle",
      ". Endergebnis",
      ". Ausgewählte Bemessungsparameter des nationalen Anhangs",
      ". Vorschriften",
      "EN 1993-1-8, Eurocode 3",
      "#OLI_BOOKMARK 19 =2\n",
      ". Lk 2»\n",
      ". Lk 2\n",
      "Bemessungsgrößen",
      "Nachweise",
      "#OLI_BOOKMARK 20 =2\n",
  };
  size_t at = 0;
  for (const std::string& s : order) {
    const size_t p = text.find(s, at);
    ASSERT_NE(p, std::string::npos) << "\"" << s << "\" not after offset " << at << "\n" << text;
    at = p + s.size();
  }
  // Nothing of the loop: one combination section only, no checks before it.
  EXPECT_EQ(Count(text, "#OLI_BOOKMARK 19 "), 1u) << text;
  EXPECT_EQ(Count(text, "#OLI_BOOKMARK 20 "), 1u);
  const size_t reprint = text.find("#OLI_BOOKMARK 19 =2\n");
  const std::string first_pass = text.substr(0, reprint);
  for (const char* loop_only : {"Bemessungsgrößen", "Nachweisergebnis", "Anschlusstragfähigkeit"})
    EXPECT_EQ(first_pass.find(loop_only), std::string::npos) << loop_only;
  for (size_t p = first_pass.find("#OLI_BOOKMARK 16 "); p != std::string::npos;
       p = first_pass.find("#OLI_BOOKMARK 16 ", p + 1))
    EXPECT_EQ(first_pass.substr(p, first_pass.find('\n', p) - p).find("Lk "), std::string::npos) << p;
  EXPECT_EQ(text.find("(maßgebend)"), std::string::npos);
  EXPECT_EQ(Count(text, "#OLI_BOOKMARK 16 "), Count(text, "#OLI_BOOKMARK 17 ")) << text;
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);

  // The governing combination is the one with the largest moment.
  EXPECT_EQ(j->proof_failed, 0) << text;
  EXPECT_EQ(j->governing_combination, 4);
  ASSERT_NE(j->results, nullptr);
  ASSERT_EQ(j->results_count, 4);
  for (int i = 1; i < 4; ++i) EXPECT_GT(j->results[i].U, j->results[i - 1].U) << i;
  EXPECT_DOUBLE_EQ(j->governing_U, j->results[3].U);
  char line[96];
  std::snprintf(line, sizeof line, "Maximale Ausnutzung [Lk 4]:╬r ╬tmax U = %.3lf", j->results[3].U);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  // The reprint's own maximum is combination 2's.
  const double reprinted = Figure_After(text, "Maximale Ausnutzung: max U = ", reprint);
  EXPECT_NEAR(reprinted, j->results[1].U, 0.0005) << text.substr(reprint);
}

// Which combination is reprinted, by the caller's results mode and detailed
// combination: the governing one (4) with its mark for mode 3 with f > 0 and
// for mode 4, combination -f for modes 3 and 5 with f < 0, none for f = 0
// or a number beyond the combinations. Mode 4 prints no table.
TEST_F(RunPrintout, ReprintedCombinationByMode) {
  struct Case {
    int mode, f;
    const char* heading;  // null: no reprint
  };
  const Case cases[] = {
      {3, 1, "Lk 4 (maßgebend)"}, {3, -3, "Lk 3"}, {3, 0, nullptr}, {3, -9, nullptr},
      {4, 0, "Lk 4 (maßgebend)"}, {4, -2, "Lk 4 (maßgebend)"}, {5, -1, "Lk 1"}, {5, 0, nullptr},
  };
  for (const Case& c : cases) {
    JointData* j = Position(4);
    j->print_control.detail_mode = c.mode;
    j->print_control.detailed_combination = c.f;
    const std::string text = Printout(j);
    EXPECT_EQ(text.find(". Ergebnistabelle") != std::string::npos, c.mode == 3) << c.mode << " " << c.f;
    const size_t closing = text.find(". Vorschriften");
    ASSERT_NE(closing, std::string::npos) << c.mode << " " << c.f;
    if (!c.heading) {
      EXPECT_EQ(Count(text, "#OLI_BOOKMARK 19 "), 0u) << c.mode << " " << c.f << "\n" << text;
      continue;
    }
    EXPECT_EQ(Count(text, "#OLI_BOOKMARK 19 "), 1u) << c.mode << " " << c.f;
    const size_t heading = text.find(std::string(". ") + c.heading + "\n");
    EXPECT_NE(heading, std::string::npos) << c.mode << " " << c.f << "\n" << text;
    EXPECT_GT(heading, closing) << c.mode << " " << c.f;
    EXPECT_EQ(j->governing_combination, 4);
  }
  // A combination without loads is skipped by the loop but reprinted when
  // asked for: computed once more, after the copy-back, so the caller's block
  // of it stays empty.
  JointData* j = Position(3);
  std::memset(j->loads.at_cut_system_axes[1].values, 0, sizeof j->loads.at_cut_system_axes[1].values);
  j->print_control.detail_mode = 3;
  j->print_control.detailed_combination = -2;
  const std::string text = Printout(j);
  const size_t heading = text.find(". Lk 2\n");
  ASSERT_NE(heading, std::string::npos) << text;
  EXPECT_NE(text.find("Nachweise", heading), std::string::npos);
  EXPECT_EQ(Count(text, "#OLI_BOOKMARK 19 "), Count(text, "#OLI_BOOKMARK 20 "));
  ASSERT_NE(j->results, nullptr);
  EXPECT_EQ(j->results[1].U, 0.0);
  EXPECT_EQ(j->governing_combination, 3);
}

// Mode 4 without a document, as the results register runs it: the run
// computes every combination, copies back the governing combination, max U
// and the per-combination results, and writes nothing (no file in the
// test's folder, nothing on standard output or error). With a document the
// record gets the same figures.
TEST_F(RunPrintout, GoverningModeWithoutDocumentComputesSilently) {
  JointData* silent = Position(3);
  silent->print_control.detail_mode = 4;
  const std::vector<std::string> before = Files();
  ProgramStreams streams;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Nchw_Run_Calculation(silent, nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);

  EXPECT_EQ(silent->proof_failed, 0);
  EXPECT_EQ(silent->checks_performed, 1);
  EXPECT_EQ(silent->loaded_combinations, 3);
  EXPECT_EQ(silent->governing_combination, 3);
  ASSERT_NE(silent->results, nullptr);
  ASSERT_EQ(silent->results_count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_GT(silent->results[i].U, 0.0) << i;
  EXPECT_GT(silent->results[2].U, silent->results[1].U);
  EXPECT_DOUBLE_EQ(silent->governing_U, silent->results[2].U);
  EXPECT_GT(silent->governing_U, 0.0);

  JointData* printed = Position(3);
  printed->print_control.detail_mode = 4;
  const std::string text = Printout(printed);
  EXPECT_NE(text.find("Lk 3 (maßgebend)"), std::string::npos) << text;
  EXPECT_EQ(printed->proof_failed, silent->proof_failed);
  EXPECT_EQ(printed->governing_combination, silent->governing_combination);
  EXPECT_EQ(printed->governing_U, silent->governing_U);
  ASSERT_NE(printed->results, nullptr);
  ASSERT_EQ(printed->results_count, 3);
  for (int i = 0; i < 3; ++i) {
    const CombinationValues& a = silent->results[i];
    const CombinationValues& b = printed->results[i];
    EXPECT_EQ(a.U, b.U) << i;
    EXPECT_EQ(a.components, b.components) << i;
    EXPECT_EQ(a.side[0].U, b.side[0].U) << i;
    EXPECT_EQ(a.side[0].M_d, b.side[0].M_d) << i;
    EXPECT_EQ(a.side[0].V_d, b.side[0].V_d) << i;
    EXPECT_EQ(a.side[0].V_j_Rd, b.side[0].V_j_Rd) << i;
    EXPECT_EQ(a.side[0].U_m, b.side[0].U_m) << i;
    EXPECT_EQ(a.side[0].U_v, b.side[0].U_v) << i;
    EXPECT_EQ(a.side[0].components_mask, b.side[0].components_mask) << i;
  }
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(printed->governing_S_j[s], silent->governing_S_j[s]) << s;
    EXPECT_EQ(printed->governing_S_j_ini[s], silent->governing_S_j_ini[s]) << s;
  }
  // The design moment copied back is the combination's own: M_d = M_b,Ed.
  EXPECT_NEAR(silent->results[2].side[0].M_d, 60e6, 1e-3);
}

// The equilibrium row of the final result as the run prints it: a one-sided
// beam-to-column joint with the equilibrium check on and the column above
// not computed. Hand, by the node equilibrium at the column axis (load set at
// the cut, EN 1993-1-8 signs, no inclination): e1 = h_c/2 = 270/2 = 135 mm
// (the cut at the column face), e3 = (h_b - t_fb)/2 = (270 - 13)/2 =
// 128.5 mm (the beam axis above the lower column cut at the bottom flange's
// centre);
//   ΣH = |V_cb - N_R|, ΣV = |V_R - N_cb|,
//   ΣM = |M_R - M_cb + e1·V_R - e3·N_R|.
// Lk 1, N_R = 1000 kN alone: ΣH = 1000.00, ΣV = 0.00, ΣM = 0.1285·1000 =
// 128.50 kNm, the note mark. Lk 2, M_R 50 kNm, V_R 40 kN, N_R 100 kN held by
// the column below with V_cb = 100 kN, N_cb = 40 kN and M_cb = 50 +
// 0.135·40 - 0.1285·100 = 42.55 kNm: all three 0.00 and the ok mark. Lk 3,
// M_R 50 kNm, V_R 40 kN alone: 0.00, 40.00, 50 + 5.4 = 55.40 kNm, the note
// mark.
TEST_F(RunPrintout, EquilibriumRowOfTheRun) {
  JointData* j = Position(3);
  j->equilibrium_check = 1;
  j->print_control.detail_mode = 1;
  LoadCaseEntry* e = j->loads.at_cut_system_axes;
  for (int i = 0; i < 3; ++i) std::memset(e[i].values, 0, sizeof e[i].values);
  e[0].values[0] = 1000e3;
  e[1].values[0] = 100e3;
  e[1].values[1] = 50e6;
  e[1].values[2] = 40e3;
  e[1].values[6] = 40e3;
  e[1].values[7] = 42.55e6;
  e[1].values[8] = 100e3;
  e[2].values[1] = 50e6;
  e[2].values[2] = 40e3;
  const std::string text = Printout(j);
  const size_t final_result = text.find(". Endergebnis");
  ASSERT_NE(final_result, std::string::npos) << text;
  const std::string summary = text.substr(final_result);
  EXPECT_NE(summary.find("       Gleichgewicht  \n Lk      ▓H      ▓V      ▓M\n"), std::string::npos) << summary;
  struct Row {
    double h, v, m;
    const char* mark;
  };
  const Row rows[] = {{1000.0, 0.0, 128.5, Verdict_Note_Mark()},
                      {0.0, 0.0, 0.0, Verdict_Ok_Violet_Mark()},
                      {0.0, 40.0, 55.4, Verdict_Note_Mark()}};
  for (int i = 0; i < 3; ++i) {
    char row[160];
    std::snprintf(row, sizeof row, "\n %-4d%7.2lf %7.2lf %7.2lf  %s \n", i + 1, rows[i].h, rows[i].v, rows[i].m,
                  rows[i].mark);
    EXPECT_NE(summary.find(row), std::string::npos) << "Lk " << i + 1 << ": " << row << "\n" << summary;
  }
  EXPECT_NE(summary.find("Gleichgewichtstoleranzen 1 kN / 1 kNm"), std::string::npos);
  // The distances the run took are the ones of its design values.
  EXPECT_NE(text.find("e╬\\1╬r = 135.0 mm,  e╬\\3╬r = 128.5 mm"), std::string::npos);
}

}  // namespace

namespace {

// A bolt-hole clearance below 0 (a hole of 17 mm for an M20) is no joint to
// design: the run's data check refuses it by its field as it was given,
// before the bolt's table mends it, and nothing is proved.
TEST_F(RunPrintout, ANegativeClearanceIsRefusedByTheDataCheck) {
  struct Case {
    const char* what;
    void (*change)(JointData*);
    const char* line;
  } const cases[] = {
      {"clearance -3 mm", [](JointData* j) { j->model.side[0].bolts.clearance = -3.0; },
       "Unzulässige Eingabe: s0.bolts.clearance = -3 (zulässig: 0 oder mehr)"},
  };
  for (const Case& c : cases) {
    JointData* j = Position(3);
    c.change(j);
    const std::string text = Printout(j);
    EXPECT_NE(text.find(c.line), std::string::npos) << c.what << "\n" << text;
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << c.what;
    EXPECT_EQ(j->proof_failed, 1) << c.what;
  }
}

}  // namespace
