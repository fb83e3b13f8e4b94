// The printouts as the program wrote them before the component driver was
// rebuilt around its table: the shipped example, the verification positions
// of the example generator and the positions of the run tests, each in every
// results mode (0 minimal … 4 governing combination), byte for byte.
//
// golden/printouts.sums holds name, size, FNV-1a hash and exit status of
// every printout; golden/printouts.tar.xz the printouts themselves, for a
// diff when one differs. A printout that differs is written to
// JC_GOLDEN_ACTUAL (default: golden_actual in the working folder).
// JC_GOLDEN_WRITE=<folder> writes every printout and the table there instead
// of comparing (only on the program whose printouts are the reference).

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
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
#include "shell_fixture.h"

#ifndef JC_SOURCE_DIR
#define JC_SOURCE_DIR "."
#endif

namespace {

constexpr int kModes = 5;
const char* const kSums = JC_SOURCE_DIR "/tests/shell/golden/printouts.sums";

struct Golden {
  size_t size = 0;
  uint64_t hash = 0;
  int status = 0;
};

uint64_t Fnv1a(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Without_Printed_Record(const std::string& printout) {
  std::string out;
  out.reserve(printout.size());
  for (size_t at = 0; at < printout.size();) {
    size_t end = printout.find('\n', at);
    end = end == std::string::npos ? printout.size() : end + 1;
    if (printout.compare(at, 13, "#OLI_PRINTED ") != 0) out.append(printout, at, end - at);
    at = end;
  }
  return out;
}

std::map<std::string, Golden> Read_Sums() {
  std::map<std::string, Golden> table;
  std::ifstream in(kSums);
  std::string name;
  Golden g;
  std::string hex;
  while (in >> name >> g.size >> hex >> g.status) {
    g.hash = std::strtoull(hex.c_str(), nullptr, 16);
    table[name] = g;
  }
  return table;
}

// Compares each printout with the table, or writes it when asked to.
class Ledger {
 public:
  Ledger() {
    const char* w = std::getenv("JC_GOLDEN_WRITE");
    if (w && *w) write_ = w;
    const char* a = std::getenv("JC_GOLDEN_ACTUAL");
    actual_ = a && *a ? a : "golden_actual";
    if (write_.empty()) table_ = Read_Sums();
  }
  ~Ledger() {
    if (write_.empty() || lines_.empty()) return;
    std::ofstream out(write_ + "/printouts.sums", std::ios::app);
    out << lines_;
  }
  // The record of when the printout was written is left out: it is the one
  // line that differs from run to run and from build to build.
  void Check(const std::string& name, const std::string& printout, int status) {
    const std::string text = Without_Printed_Record(printout);
    const uint64_t h = Fnv1a(text);
    char line[160];
    std::snprintf(line, sizeof line, "%s %zu %016" PRIx64 " %d\n", name.c_str(), text.size(), h, status);
    if (!write_.empty()) {
      std::filesystem::create_directories(write_ + "/printouts");
      std::ofstream(write_ + "/printouts/" + name, std::ios::binary) << text;
      lines_ += line;
      return;
    }
    auto it = table_.find(name);
    ASSERT_NE(it, table_.end()) << name << " is not in " << kSums;
    const Golden& g = it->second;
    const bool same = g.size == text.size() && g.hash == h && g.status == status;
    if (!same) {
      std::filesystem::create_directories(actual_);
      std::ofstream(actual_ + "/" + name, std::ios::binary) << text;
    }
    EXPECT_TRUE(same) << name << ": " << text.size() << " bytes, status " << status << " (was " << g.size
                      << " bytes, status " << g.status << "); written to " << actual_ << "/" << name
                      << "; the reference: tar xJf tests/shell/golden/printouts.tar.xz printouts/" << name;
  }
  bool Writing() const { return !write_.empty(); }

 private:
  std::string write_, actual_, lines_;
  std::map<std::string, Golden> table_;
};

// The hooks the program's main registers, for the test's lifetime.
struct ProgramHooks {
  ProgramHooks() {
    Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
    Nchw_Register_Result_Readers();
    Weldgroup_Set_Section_Drawer(&Partdraw_Weldgroup_Section);
  }
  ~ProgramHooks() {
    Nad_Set_Rule_Predicate(nullptr);
    Joint_Register_Utilisation_Reader(nullptr);
    Joint_Register_Beam_Weld_Lengths(nullptr);
    Weldgroup_Set_Section_Drawer(nullptr);
  }
  ProgramHooks(const ProgramHooks&) = delete;
  ProgramHooks& operator=(const ProgramHooks&) = delete;
};

// The program number each position sets in the environment, put back as it
// was: the tests after these would otherwise run as the last position's program.
struct AppEnvironment {
  const char* old = std::getenv("JOINTCALC_APP");
  std::string value = old ? old : "";
  bool had = old != nullptr;
  AppEnvironment() = default;
  AppEnvironment(const AppEnvironment&) = delete;
  AppEnvironment& operator=(const AppEnvironment&) = delete;
  ~AppEnvironment() {
    if (had)
      setenv("JOINTCALC_APP", value.c_str(), 1);
    else
      unsetenv("JOINTCALC_APP");
  }
};

class GoldenPrintouts : public shelltest::ShellTest {
 protected:
  static void Set_App(int app) { JointTest::Set_App(app); }
  // Backwards: the order the fresh process never takes.
  void Position_Files(bool backwards = false);
  void Run_Test_Positions();
};

// The positions as files, run as the batch refresh runs them: the started
// program reads the position anew for every mode and writes its printout.
void GoldenPrintouts::Position_Files(bool backwards) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  Install_Example();
  struct Position {
    const char* key;
    int app;
  };
  std::vector<Position> positions = {{"B001", 153}};
  static std::vector<std::string> keys;
  keys.clear();
  for (int v = 1; v <= 26; ++v) {
    char key[16];
    std::snprintf(key, sizeof key, "V%03d", v);
    keys.push_back(key);
  }
  for (const std::string& k : keys) positions.push_back({k.c_str(), k == "V006" || k == "V025" ? 154 : k == "V007" ? 165 : 153});

  if (backwards) std::reverse(positions.begin(), positions.end());
  Ledger ledger;
  const ProgramHooks hooks;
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

void GoldenPrintouts::Run_Test_Positions() {
  Ledger ledger;
  const ProgramHooks hooks;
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

}  // namespace

// One test in a fixed order: the position files first, as in a fresh
// process, then the in-record positions and the files once more, backwards:
// the interactive program computes one position after the other, and none
// may take anything of the one before.
TEST_F(GoldenPrintouts, PositionFilesThenRunTestPositions) {
  const AppEnvironment app;
  Position_Files();
  // The in-record positions change program state that no started program
  // has and that the tests after them would inherit: they run in a child.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Run_Test_Positions();
    // Written once, from the fresh order.
    if (!Ledger().Writing()) Position_Files(true);
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the in-record positions differ (see above)";
}
