// The viewer's start: one process per session, raised while it runs, started
// with the hand-over path and the title as arguments of their own, and never
// started only to end at once.

#include "shell/viewerstart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tool_standin.h"
#include "platform/kvrowin.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"

namespace {

std::vector<std::string> Spawns() {
  std::vector<std::string> out;
  for (const std::string& l : Platform_Log_Lines())
    if (l.rfind("SPAWN ", 0) == 0 && l.rfind("SPAWN Fenster", 0) != 0) out.push_back(l);
  return out;
}

int Raises(int handle) {
  int n = 0;
  const std::string want = "SPAWN Fenster nach vorn: Prozess " + std::to_string(handle) + " (4)";
  for (const std::string& l : Platform_Log_Lines()) n += l == want;
  return n;
}

class ViewerStart : public shelltest::ShellTest {
 protected:
  void TearDown() override {
    // A viewer this test started is ended, not left to the next test.
    if (g_viewer_process > 0) {
      kill(g_viewer_process, SIGKILL);
      waitpid(g_viewer_process, nullptr, 0);
    }
    g_viewer_process = -1;
    ShellTest::TearDown();
  }
};

TEST_F(ViewerStart, ARunningViewerIsRaisedAndAnEndedOneStartedAnew) {
  RunningStandin running;
  ASSERT_GT(running.pid, 0);
  g_viewer_process = running.pid;
  Platform_Log_Clear();
  Start_Viewer("/pos/B001_01.tmp", "Position~1:~Träger", 153);
  Start_Viewer("/pos/B001_01.tmp", "Position~1:~Träger", 153);
  EXPECT_TRUE(Spawns().empty());
  EXPECT_EQ(Raises(running.pid), 2);
  running.Stop();

  const std::string handover = Pos("B001_01.tmp");
  Start_Viewer(handover.c_str(), "Position~1:~Träger", 153);
  const std::vector<std::string> spawns = Spawns();
  ASSERT_EQ(spawns.size(), 1u);
  const std::string program = std::string(CurOb_Programpath()) + "/grview_153.exe";
  EXPECT_EQ(spawns[0].rfind("SPAWN " + program + " [" + program + "] [" + handover + "] [Position~1:~Träger]", 0), 0u)
      << spawns[0];
  EXPECT_GE(g_viewer_process, 0);
}

TEST_F(ViewerStart, TheHandOverStartsTheViewerOnlyWithItsOption) {
  Form_Names();
  g_joint.separate_graphics_window = 0;
  Platform_Log_Clear();
  Write_Viewer_Handover();
  EXPECT_TRUE(Spawns().empty());  // nothing runs, nothing to end
  EXPECT_EQ(shelltest::Read_File(Pos("B001_01.tmp")), " 9999\n");

  // A running viewer is raised so that it reads " 9999" and ends.
  RunningStandin running;
  g_viewer_process = running.pid;
  Write_Viewer_Handover();
  EXPECT_TRUE(Spawns().empty());
  EXPECT_EQ(Raises(running.pid), 1);
  running.Stop();
  g_viewer_process = -1;
}

}  // namespace
