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
  void Check(const std::string& name, const std::string& text, int status) {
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
  for (int v = 1; v <= 21; ++v) {
    char key[16];
    std::snprintf(key, sizeof key, "V%03d", v);
    keys.push_back(key);
  }
  for (const std::string& k : keys) positions.push_back({k.c_str(), k == "V006" ? 154 : k == "V007" ? 165 : 153});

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

// The positions the run tests build in the record, in every mode: the
// beam-to-column joint with four combinations, the corners and T-joints of
// the frame-corner program with their extras (second model, tension plate,
// forces on the left side), the corner with the tension plate under many
// combinations and the joint whose long combination names fill the field.
struct RunPosition {
  const char* name;
  int app;
  void (*build)(JointData* j);
};

void Beam_Column(JointData* j) {
  j->model.connection_type = JOINT_BEAM_COLUMN;
  j->model.sides = SIDES_RIGHT;
  Load_Set_Alloc(&j->loads, 4, LOADS_AT_CUT_SYSTEM_AXES);
  for (int i = 0; i < 4; ++i) {
    LoadCaseEntry& e = j->loads.at_cut_system_axes[i];
    std::snprintf(e.name, sizeof e.name, "Kombination %c", 'A' + i);
    e.values[1] = (40.0 + 10.0 * i) * 1e6;
    e.values[2] = 30e3;
  }
  j->print_control.input_parameters = 1;
  j->print_control.annex_parameters = 1;
  j->print_control.codes = 1;
  j->print_control.detailed_combination = -2;
}

void Corner_Joint(JointData* j, int type, int variant, int side_kind) {
  j->model.connection_type = type;
  j->model.corner_variant = variant;
  j->model.side[0].side_kind = j->model.side[1].side_kind = side_kind;
  Load_Set_Alloc(&j->loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0].values[1] = 50e6;
  j->loads.at_cut_system_axes[1].values[1] = -30e6;
  j->print_control.input_parameters = 1;
  j->print_control.design_values = 1;
  j->print_control.detailed_combination = 1;
  j->print_control.intermediate_results = 1;
  j->print_control.sketches = 1;
}
void Tension_Plate(JointData* j) {
  j->model.tension_strap_on = 1;
  j->model.side[0].bolt_rows = 2;
  j->model.side[0].row_pitch[0] = 100.0;
}
void Left_Side(JointData* j) {
  j->model.sides = SIDES_LEFT;
  j->loads.kind = LOADS_AT_CUT_STATICS;
  j->loads.at_cut_system_axes[0].values[4] = 50e6;
  j->loads.at_cut_system_axes[1].values[4] = -30e6;
}

void Tension_Plate_Run(JointData* j) {
  ConnectionModel& m = j->model;
  m.connection_type = JOINT_FRAME_CORNER;
  Default_Connection_Model(&m);
  m.corner_variant = 1;
  m.tension_strap_on = 1;
  m.side[0].bolt_e_top = 50.0;
  m.side[0].row_pitch[0] = 120.0;
  j->check_buckling = 0;
  constexpr int kCount = 12;
  Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
  for (int k = 1; k <= kCount; ++k) {
    LoadCaseEntry& e = j->loads.at_cut_system_axes[k - 1];
    std::snprintf(e.name, sizeof e.name, "LK-%03d", k);
    e.values[1] = (k == 7 ? 50.0 : k % 5 == 0 ? -10.0 : 30.0 + 0.1 * k) * 1e6;
    e.values[2] = 30e3;
  }
}

void Long_Names(JointData* j) {
  j->model.connection_type = JOINT_BEAM_COLUMN;
  j->check_web_stiffeners = 1;
  constexpr int kCount = 6;
  Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
  for (int k = 1; k <= kCount; ++k) {
    LoadCaseEntry& e = j->loads.at_cut_system_axes[k - 1];
    std::string name = "N0" + std::to_string(k) + "-";
    while (name.size() < 200) name += static_cast<char>('a' + name.size() % 26);
    std::memcpy(e.name, name.data(), LOAD_NAME_SIZE);
    if (k < kCount) e.name[LOAD_NAME_SIZE - 1] = '\0';
    e.values[1] = (30.0 + k) * 1e6;
    e.values[2] = 20e3;
  }
  j->print_control.input_parameters = 1;
}

const RunPosition kRunPositions[] = {
    {"run-beam-column", 153, Beam_Column},
    {"run-corner1-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_WELDED); }},
    {"run-corner1-welded-splice", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_WELDED);
       runtest::Add_Splice_Model(j);
     }},
    {"run-corner1-welded-left", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_WELDED);
       Left_Side(j);
     }},
    {"run-corner1-endplate", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_END_PLATE); }},
    {"run-corner1-endplate-strap", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_END_PLATE);
       Tension_Plate(j);
     }},
    {"run-corner2-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 2, SIDE_WELDED); }},
    {"run-corner2-endplate-strap", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
       Tension_Plate(j);
     }},
    {"run-corner3-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 3, SIDE_WELDED); }},
    {"run-corner3-welded-left", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 3, SIDE_WELDED);
       Left_Side(j);
     }},
    {"run-tjoint2-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_T_JOINT, 2, SIDE_WELDED); }},
    {"run-tjoint2-endplate", 154, [](JointData* j) { Corner_Joint(j, JOINT_T_JOINT, 2, SIDE_END_PLATE); }},
    {"run-corner1-strap-combinations", 154, Tension_Plate_Run},
    {"run-long-names", 153, Long_Names},
};

void GoldenPrintouts::Run_Test_Positions() {
  Ledger ledger;
  const ProgramHooks hooks;
  const shelltest::StartedProgramState restore;
  for (const RunPosition& p : kRunPositions) {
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
