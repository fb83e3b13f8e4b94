// The component results kept within a run change nothing: every generated
// verification joint (end plates flush and extended, stiffened, two-sided,
// splices under M and N, welded, haunched, cover plates, both editions, the
// annex) gives the same result blocks and printouts with keeping on as with
// every component calculated, over combinations whose forces change and
// repeat.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "anschluss/gkkeep.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "material/dwqbblock.h"
#include "nad/nadprog.h"
#include "oli/uoliwrt.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"

namespace {

using shelltest::Blocks;

// The position's combinations, then each again scaled by 0.5, by -0.8 and
// unchanged: forces change from one combination to the next and repeat.
void Vary_Combinations(LoadCaseSet* set) {
  LoadCaseEntry* given = Load_Set_Array(set, set->kind);
  if (!given || set->count < 1) return;
  LoadCaseSet old{};
  Load_Set_Copy(set, &old);
  const int n = old.count;
  const double factors[4] = {1.0, 0.5, -0.8, 1.0};
  Load_Set_Alloc(set, 4 * n, old.kind);
  LoadCaseEntry* from = Load_Set_Array(&old, old.kind);
  LoadCaseEntry* to = Load_Set_Array(set, set->kind);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < n; ++i) {
      LoadCaseEntry& e = to[k * n + i];
      e = from[i];
      for (double& v : e.values) v *= factors[k];
    }
  set->include_upper_column = old.include_upper_column;
  set->unhaunched_axis = old.unhaunched_axis;
  Load_Set_Free(&old);
}

class KeptResults : public shelltest::ShellTest {};

TEST_F(KeptResults, EveryVerificationJointAsCalculatedInFull) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  const shelltest::StartedProgramState restore;
  struct Keep_On_Again {
    ~Keep_On_Again() { Gk_Set_Keep(1); }
  } keep_on_again;
  g_dwqb_plastic_enabled = 1;
  g_dwqb_thick_moments = 1;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  int designed = 0;
  for (int n = 1; n <= 21; ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "V%03d", n);
    if (!std::filesystem::exists(Pos(std::string(key) + "_01.INP"))) continue;
    Nad_Reset_Module_State();
    char* argv[] = {const_cast<char*>("jointcalc"), key, const_cast<char*>("0"), const_cast<char*>("1"),
                    const_cast<char*>("1"), const_cast<char*>("-refresh"), nullptr};
    ASSERT_EQ(Jointcalc_Start(6, argv), JC_START_GO) << key;
    if (Load_Position() != 0) continue;  // a case the reader refuses by design
    JointData* j = &g_joint;
    Vary_Combinations(&j->loads);
    // Every component calculated, then kept: caller's and working blocks.
    Gk_Set_Keep(0);
    Nchw_Run_Calculation(j, nullptr);
    const std::string full = Blocks(j), full_work = Blocks(&g_joint_work);
    const double full_U = j->governing_U;
    Gk_Set_Keep(1);
    for (int pass = 0; pass < 2; ++pass) {
      Nchw_Run_Calculation(j, nullptr);
      EXPECT_TRUE(Blocks(j) == full) << key << " pass " << pass;
      EXPECT_TRUE(Blocks(&g_joint_work) == full_work) << key << " pass " << pass;
      EXPECT_EQ(j->governing_U, full_U) << key;
    }
    // The table and the governing combination compute their combinations
    // without a document: the printouts are the same.
    for (int mode : {3, 4}) {
      j->print_control.detail_mode = mode;
      std::string printed[2];
      for (int keep : {0, 1}) {
        Gk_Set_Keep(keep);
        // Each printout numbers its headings from the start, as a new document.
        Oli_Writer_Reset_Module_State();
        const std::string name = Pos(std::string(key) + "_keep" + std::to_string(keep) + ".OLI");
        FILE* f = std::fopen(name.c_str(), "w");
        ASSERT_NE(f, nullptr);
        Nchw_Run_Calculation(j, f);
        std::fclose(f);
        printed[keep] = shelltest::Read_File(name);
      }
      EXPECT_FALSE(printed[0].empty()) << key;
      EXPECT_TRUE(printed[0] == printed[1]) << key << " mode " << mode;
    }
    if (!j->proof_failed && j->governing_U > 0.0) ++designed;
    Free_Joint_Data(j);
  }
  // Most cases design; the refused ones are checked above all the same.
  EXPECT_GE(designed, 10);
}

}  // namespace
