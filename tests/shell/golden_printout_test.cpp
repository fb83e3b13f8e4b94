// The printouts as the program wrote them before the component driver was
// rebuilt around its table: the shipped example, the verification positions
// of the example generator and the positions of the run tests, each in every
// results mode (0 minimal … 4 governing combination), byte for byte.
//
// golden/<position>.m<mode>.txt holds each printout as readable text with
// its exit status (golden_text.h): a printout that changes shows in review
// as the lines that changed. A printout that differs is reported with its
// first differing lines and written to JC_GOLDEN_ACTUAL (default:
// golden_actual in the working folder) for a diff. JC_GOLDEN_WRITE=<folder>
// writes every golden text there instead of comparing; after a change of
// the printouts on purpose, all are written anew from the current program
// with (from the source folder, the program built in build/):
//
//   rm -f tests/shell/golden/*.txt && JC_GOLDEN_WRITE=tests/shell/golden SOURCE_DATE_EPOCH=1800000000 build/tests_shell --gtest_filter='GoldenPrintouts.*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../anschluss/run_positions.h"
#include "../anschluss/run_printout.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "drawings/profdraw.h"
#include "elements/weldgroup_check.h"
#include "joint/jointforces.h"
#include "joint/jointparams.h"
#include "nad/nadprog.h"
#include "joint/jointdefaults.h"
#include "oli/olidoc.h"
#include "golden_text.h"
#include "in_process_program.h"
#include "shell_fixture.h"

#ifndef JC_SOURCE_DIR
#define JC_SOURCE_DIR "."
#endif

namespace {

constexpr int kModes = 5;
const char* const kGoldenDir = JC_SOURCE_DIR "/tests/shell/golden";

// "V003.m1" as the reader looks for it: the position and the mode.
std::string Position_And_Mode(const std::string& name) {
  const size_t dot = name.rfind(".m");
  if (dot == std::string::npos) return name;
  return "position " + name.substr(0, dot) + ", mode " + name.substr(dot + 2);
}

// The folder given in the environment, as seen from where the test started:
// the positions run in a folder of their own.
std::string Folder_From_Environment(const char* variable, const char* otherwise) {
  const char* v = std::getenv(variable);
  const std::string folder = v && *v ? v : otherwise ? otherwise : "";
  if (folder.empty()) return folder;
  return std::filesystem::absolute(folder).lexically_normal().string();
}

// Compares each printout with its golden text, or writes it when asked to.
class Ledger {
 public:
  Ledger()
      : write_(Folder_From_Environment("JC_GOLDEN_WRITE", nullptr)),
        actual_(Folder_From_Environment("JC_GOLDEN_ACTUAL", "golden_actual")) {}
  void Check(const std::string& name, const std::string& printout, int status) {
    const std::string text = golden_text::From_Printout(golden_text::Without_Printed_Record(printout), status);
    checked_.push_back(name);
    if (!write_.empty()) {
      std::filesystem::create_directories(write_);
      std::ofstream(write_ + "/" + name + ".txt", std::ios::binary) << text;
      return;
    }
    const std::string golden_file = std::string(kGoldenDir) + "/" + name + ".txt";
    ASSERT_TRUE(std::filesystem::exists(golden_file)) << Position_And_Mode(name) << ": no " << golden_file;
    const std::string golden = shelltest::Read_File(golden_file);
    if (golden == text) return;
    std::filesystem::create_directories(actual_);
    const std::string actual_file = actual_ + "/" + name + ".txt";
    std::ofstream(actual_file, std::ios::binary) << text;
    ADD_FAILURE() << Position_And_Mode(name) << " differs from its golden text:\n"
                  << golden_text::First_Differences(golden, text) << "  diff " << golden_file << " " << actual_file;
  }
  bool Writing() const { return !write_.empty(); }
  const std::vector<std::string>& Checked() const { return checked_; }

 private:
  std::string write_, actual_;
  std::vector<std::string> checked_;
};

class GoldenPrintouts : public shelltest::ShellTest {
 protected:
  static void Set_App(int app) { JointTest::Set_App(app); }
  // Backwards: the order the fresh process never takes.
  void Position_Files(Ledger& ledger, bool backwards = false);
  void Run_Test_Positions(Ledger& ledger);
};

// The positions as files, run as the batch refresh runs them: the started
// program reads the position anew for every mode and writes its printout.
void GoldenPrintouts::Position_Files(Ledger& ledger, bool backwards) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  Install_Example();
  struct Position {
    const char* key;
    int app;
  };
  std::vector<Position> positions = {{"B001", 153}};
  static std::vector<std::string> keys;
  keys.clear();
  // Every verification position the generator wrote, so that a new one is
  // covered without an edit here.
  for (const auto& e : std::filesystem::directory_iterator(pos_)) {
    const std::string name = e.path().filename().string();
    if (name.size() == 11 && name[0] == 'V' && name.compare(4, 7, "_01.INP") == 0) keys.push_back(name.substr(0, 4));
  }
  std::sort(keys.begin(), keys.end());
  ASSERT_GE(keys.size(), 27u) << "the generator wrote fewer verification positions than before";
  for (const std::string& k : keys) positions.push_back({k.c_str(), k == "V006" || k == "V025" ? 154 : k == "V007" ? 165 : 153});

  if (backwards) std::reverse(positions.begin(), positions.end());
  const shelltest::ProgramHooks hooks;
  const shelltest::StartedProgramState restore;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  const char* only = std::getenv("JC_GOLDEN_ONLY");
  for (const Position& p : positions) {
    if (only && *only && std::string(only) != p.key) continue;
    Set_App(p.app);
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
    Nad_Reset_Module_State();
    const std::string oli = std::string(p.key) + "_01.OLI";
    for (int mode = 0; mode < kModes; ++mode) {
      // Each mode as a fresh start: nothing of the last run's results stays
      // (the force table would show the kept utilisations).
      Free_Joint_Data(&g_joint);
      Free_Joint_Data(&g_joint_work);
      const char* argv[] = {"jointcalc", p.key, "0", "1", "1", "-refresh", nullptr};
      ASSERT_EQ(Jointcalc_Start(6, const_cast<char**>(argv)), JC_START_GO) << p.key;
      std::filesystem::remove(oli);
      if (Load_Position() != 0) {
        // Refused by the reader (V010): no printout.
        ledger.Check(std::string(p.key) + ".m" + std::to_string(mode), "", JC_EXIT_INPUT_UNREADABLE);
        EXPECT_FALSE(std::filesystem::exists(oli)) << p.key;
        continue;
      }
      g_joint.print_control.detail_mode = mode;
      const int written = Write_Printout_File();
      // The batch refresh's exit code for this printout.
      int status = JC_EXIT_SAVED;
      if (written != 0)
        status = JC_EXIT_PRINTOUT_FAILED;
      else if (g_joint.proof_failed || g_oli_data_check_error_seen || Nchw_Run_Checked_Nothing())
        status = JC_EXIT_NOT_DESIGNED;
      ledger.Check(std::string(p.key) + ".m" + std::to_string(mode), shelltest::Read_File(oli), status);
    }
    Remove_Temporary_Files();
  }
}

void GoldenPrintouts::Run_Test_Positions(Ledger& ledger) {
  const shelltest::ProgramHooks hooks;
  const shelltest::StartedProgramState restore;
  for (const runtest::RunPosition& p : runtest::kRunPositions) {
    Set_App(p.app);
    Nad_Reset_Module_State();
    g_dwqb_plastic_enabled = 1;
    for (int mode = 0; mode < kModes; ++mode) {
      Free_Joint_Data(&g_joint_work);
      JointData* j = New_Joint();
      Reset_Joint_Data(j);
      p.build(j);
      j->print_control.detail_mode = mode;
      const std::string text = runtest::Run_Printout(j);
      ledger.Check(std::string(p.name) + ".m" + std::to_string(mode), text, j->proof_failed);
    }
  }
}

// Every golden text has its printout: a position left out of the test
// would otherwise pass unseen.
void Expect_Every_Golden_Checked(const Ledger& ledger) {
  std::vector<std::string> goldens;
  for (const auto& e : std::filesystem::directory_iterator(kGoldenDir))
    if (e.path().extension() == ".txt") goldens.push_back(e.path().stem().string());
  std::vector<std::string> checked = ledger.Checked();
  std::sort(goldens.begin(), goldens.end());
  std::sort(checked.begin(), checked.end());
  checked.erase(std::unique(checked.begin(), checked.end()), checked.end());
  EXPECT_EQ(goldens, checked);
}

}  // namespace

// One test in a fixed order: the position files first, as in a fresh
// process, then the in-record positions and the files once more, backwards:
// the interactive program computes one position after the other, and none
// may take anything of the one before. All in this process: each run starts
// from a state of its own.
TEST_F(GoldenPrintouts, PositionFilesThenRunTestPositions) {
  const shelltest::AppEnvironment app;
  Ledger ledger;
  Position_Files(ledger);
  Run_Test_Positions(ledger);
  // Written once, from the fresh order.
  if (!ledger.Writing()) Position_Files(ledger, true);
  const char* only = std::getenv("JC_GOLDEN_ONLY");
  if (!ledger.Writing() && !(only && *only)) Expect_Every_Golden_Checked(ledger);
}
