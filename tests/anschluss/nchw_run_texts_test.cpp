// The calculation run with the user's texts at their caps: combination names
// as long as the record holds them (from 200-character names), one that
// fills its field to the last byte, remarks as long as a position file may
// hand them, and more failed combinations than the failure list can name.
// The sanitizer pass runs these tests for overflows.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../joint/joint_fixture.h"
#include "run_printout.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_results.h"
#include "core/memory.h"
#include "nad/nad.h"
#include "oli/oliprops.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"

namespace {

constexpr int kCount = 30;

class RunTexts : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_App(153);
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
  }
  static std::string Printout(JointData* j) { return runtest::Run_Printout(j); }
  // A name of 200 characters for combination k: its number, then letters.
  static std::string Long_Name(int k) {
    char head[16];
    std::snprintf(head, sizeof head, "N%02d-", k);
    std::string name = head;
    while (name.size() < 200) name += static_cast<char>('a' + name.size() % 26);
    return name;
  }
  // The default joint with kCount loaded combinations whose names are cut to
  // the record's field; the last one fills the field without a terminator.
  // With the web stiffeners checked every combination fails (component 7
  // of the default joint cannot be computed without the profile library's
  // plastic modulus).
  JointData* Position() {
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = JOINT_BEAM_COLUMN;
    j->check_web_stiffeners = 1;
    Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
    for (int k = 1; k <= kCount; ++k) {
      LoadCaseEntry& e = j->loads.at_cut_system_axes[k - 1];
      std::snprintf(e.name, sizeof e.name, "%s", Long_Name(k).c_str());
      e.values[1] = (30.0 + k) * 1e6;
      e.values[2] = 20e3;
    }
    std::memcpy(j->loads.at_cut_system_axes[kCount - 1].name, Long_Name(kCount).data(), LOAD_NAME_SIZE);
    j->print_control.detail_mode = 1;
    j->print_control.input_parameters = 1;
    return j;
  }
  // Remarks of exactly the longest length a file may hand us: words, a
  // stretch without a blank and lines of their own, ending with a mark.
  static std::string Longest_Remarks() {
    std::string r;
    int word = 0;
    while (r.size() < static_cast<size_t>(OLIPROPS_MAX_REMARKS) - 6000) {
      char w[24];
      std::snprintf(w, sizeof w, "Wort%06d ", ++word);
      r += w;
      if (word % 97 == 0) r += "\n";
      if (word == 5000) r += std::string(3000, 'X') + "\n";
    }
    r += std::string(static_cast<size_t>(OLIPROPS_MAX_REMARKS) - r.size() - 4, 'Y');
    r += "ENDE";
    return r;
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
};

// Each combination heading gives the name as far as the record holds it (47
// characters, also for the name that filled its field), in grey after
// "Lk %d: "; the failure list stops at " Lk 9 ...".
TEST_F(RunTexts, NamesAtTheCapAndTheFailureList) {
  JointData* j = Position();
  const std::string text = Printout(j);
  ASSERT_EQ(j->results_count, kCount);
  EXPECT_EQ(j->proof_failed, 1);
  EXPECT_EQ(j->governing_combination, 1);
  for (int k = 1; k <= kCount; ++k) {
    const std::string name = Long_Name(k).substr(0, LOAD_NAME_SIZE - 1);
    char heading[160];
    std::snprintf(heading, sizeof heading, ". Lk %d: %s\n", k, Verdict_Grey_Text(name.c_str()));
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
    EXPECT_EQ(text.find(Long_Name(k).substr(0, LOAD_NAME_SIZE)), std::string::npos) << k;
    EXPECT_NE(text.find("#OLI_BOOKMARK 20 =" + std::to_string(k) + "\n"), std::string::npos) << k;
  }
  const std::string list = " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ...";
  const size_t at = text.find(std::string("s. ") + list + " ");
  ASSERT_NE(at, std::string::npos) << text.substr(text.find(". Endergebnis"));
  EXPECT_EQ(text.substr(at, text.find('\n', at) - at).find("Lk 10"), std::string::npos);
  EXPECT_EQ(Count(text, "#OLI_BOOKMARK 19 "), Count(text, "#OLI_BOOKMARK 20 "));
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);
  // The caller's names are as they were.
  EXPECT_EQ(std::memcmp(j->loads.at_cut_system_axes[kCount - 1].name, Long_Name(kCount).data(), LOAD_NAME_SIZE), 0);
}

// Remarks at their cap come out whole under "Vorbemerkungen", wrapped into
// lines the writer's buffer holds; the run designs as without them.
TEST_F(RunTexts, RemarksAtTheCap) {
  JointData* j = Position();
  const std::string remarks = Longest_Remarks();
  ASSERT_EQ(remarks.size(), static_cast<size_t>(OLIPROPS_MAX_REMARKS));
  j->print_control.remarks = Mem_Strdup("test", __LINE__, "remarks", remarks.c_str());
  ASSERT_NE(j->print_control.remarks, nullptr);
  const std::string text = Printout(j);
  const size_t head = text.find("╬HVorbemerkungen\n");
  ASSERT_NE(head, std::string::npos);
  const size_t end = text.find("ENDE\n", head);
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(end, text.find(". Eingabeprotokoll"));
  // Every character of the remarks is printed, in order: the printed lines
  // joined give the text again with its blanks and line ends as breaks.
  std::string printed, plain;
  size_t p = text.find('\n', head) + 1;
  while (p < end + 5) {
    const size_t n = text.find('\n', p);
    std::string line = text.substr(p, n - p);
    p = n + 1;
    if (line.empty() || line[0] == '#' || line.rfind("0x", 0) == 0 || line == "-1") continue;
    EXPECT_LT(line.size(), 256u);
    printed += line;
  }
  for (char c : remarks)
    if (c != ' ' && c != '\n') plain += c;
  std::string squeezed;
  for (char c : printed)
    if (c != ' ') squeezed += c;
  EXPECT_EQ(squeezed.size(), plain.size());
  EXPECT_TRUE(squeezed == plain);
  EXPECT_EQ(j->proof_failed, 1);
  EXPECT_EQ(std::strlen(j->print_control.remarks), remarks.size());
}

}  // namespace
