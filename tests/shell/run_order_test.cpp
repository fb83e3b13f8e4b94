// Two calculations in one process print as each prints in a fresh one: the
// interactive program computes one position after another, and none may
// take anything of the one before. Each position of a pair is first printed
// by the started program (a process of its own), then both are printed here
// one after the other, in both orders, and compared byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "anschluss/nchw_detail.h"
#include "detail/detaildraw.h"
#include "golden_text.h"
#include "in_process_program.h"
#include "shell_fixture.h"

namespace {

struct Position {
  const char* key;
  int app;
};

// Pairs that differ in what a run builds: the shipped beam-to-column joint
// beside a frame corner of the corner program, and a joint with stiffeners
// beside a one-sided corner.
const Position kPairs[][2] = {
    {{"B001", 153}, {"V007", 165}},
    {{"V003", 153}, {"V006", 154}},
};

// The joint to scale in the printout, as the program's main registers it:
// the detail drawing is where a run's state shows first.
struct DetailDrawing {
  DetailDrawing() { Nchw_Register_Detail_Drawing(&Draw_Joint_Detail_Drawing); }
  ~DetailDrawing() { Nchw_Register_Detail_Drawing(nullptr); }
  DetailDrawing(const DetailDrawing&) = delete;
  DetailDrawing& operator=(const DetailDrawing&) = delete;
};

class RunOrder : public shelltest::ShellTest {
 protected:
  std::string Oli(const Position& p) const { return pos_ + "/" + p.key + "_01.OLI"; }

  // The printout of the started program's batch refresh.
  std::string Fresh_Printout(const Position& p) {
    Set_App(p.app);
    std::filesystem::remove(Oli(p));
    const shelltest::RunResult r = Run({p.key, "0", "1", "1", "-refresh"});
    EXPECT_TRUE(std::filesystem::exists(Oli(p))) << p.key << ": exit " << r.code;
    return golden_text::Without_Printed_Record(shelltest::Read_File(Oli(p)));
  }

  // The same refresh in this process, after whatever ran here before.
  std::string In_Process_Printout(const Position& p) {
    if (!Start_Refresh(p.key, p.app)) return {};
    std::filesystem::remove(Oli(p));
    EXPECT_EQ(Write_Printout_File(), 0) << p.key;
    const std::string text = golden_text::Without_Printed_Record(shelltest::Read_File(Oli(p)));
    Remove_Temporary_Files();
    return text;
  }

  static void Set_App(int app) { JointTest::Set_App(app); }
};

TEST_F(RunOrder, TwoPositionsInEitherOrderPrintAsEachInAFreshProcess) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  Install_Example();
  const shelltest::AppEnvironment app;
  std::map<std::string, std::string> fresh;
  for (const auto& pair : kPairs)
    for (const Position& p : pair) fresh[p.key] = Fresh_Printout(p);

  const shelltest::ProgramHooks hooks;
  const DetailDrawing drawing;
  const shelltest::StartedProgramState restore;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  for (const auto& pair : kPairs) {
    for (int first = 0; first < 2; ++first) {
      for (int k = 0; k < 2; ++k) {
        const Position& p = pair[(first + k) % 2];
        const std::string& want = fresh[p.key];
        ASSERT_FALSE(want.empty()) << p.key;
        const std::string got = In_Process_Printout(p);
        EXPECT_TRUE(got == want) << p.key << " as the " << (k == 0 ? "first" : "second") << " of "
                                 << pair[first].key << ", " << pair[(first + 1) % 2].key
                                 << " differs from its printout in a fresh process:\n"
                                 << golden_text::First_Differences(golden_text::From_Printout(want, 0),
                                                                   golden_text::From_Printout(got, 0));
      }
    }
  }
}

}  // namespace
