// The desktop's tools against the stand-in program: the command lines each
// tool receives, the answer file of the component selection, the waits, the
// refusals, the archiver, and the services of the internal-force file.

#include "ui/desktop_tools.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../tool_standin.h"
#include "core/prefix.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/kvrowin.h"
#include "platform/kvrowin_draw.h"
#include "platform/kvrowin_input.h"
#include "ui/view.h"
#include "view_fixture.h"

namespace {

bool Logged(const std::string& line) {
  const auto& log = Platform_Log_Lines();
  return std::find(log.begin(), log.end(), line) != log.end();
}

// Starts of programs, without the raising of a window.
int Spawn_Lines() {
  int n = 0;
  for (const std::string& l : Platform_Log_Lines())
    if (l.rfind("SPAWN ", 0) == 0 && l.rfind("SPAWN Fenster", 0) != 0) ++n;
  return n;
}

// An answer of the selection tool: two numbers, six texts in « », the
// archive flag and, with it, the archive.
std::string Answer(const std::string& path, int archived = 0, const std::string& archive = "") {
  std::string a = "12 34\n«Rahmen 1»\n«zwei»\n«Lastfall 3»\n«" + path + "»\n«fünf»\n«sechs»\n" +
                  std::to_string(archived) + "\n";
  if (archived) a += "«" + archive + "»\n";
  return a;
}

class DesktopTools : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    std::filesystem::create_directories(exec_);
    std::filesystem::create_directories(temp_);
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& l : Platform_Log_Lines()) std::printf("log: %s\n", l.c_str());
  }
  void Tool(const char* name) { ASSERT_TRUE(Put_Tool_Standin(exec_ + "/" + name)); }
  // What the stand-in hands back as the tool's answer file.
  void Hand_Back(const std::string& text, const std::string& to) {
    Write_Whole_File(dir_ / "answer.src", text);
    from_.emplace("STANDIN_OUTPUT_FROM", (dir_ / "answer.src").c_str());
    to_.emplace("STANDIN_OUTPUT_TO", to.c_str());
  }
  std::vector<std::string> Arguments() { return Lines_Of(Read_Whole_File(dir_ / "argv.txt")); }

  TestFolder dir_{"desktop"};
  std::string exec_ = dir_ / "exec", temp_ = dir_ / "temp";
  ScopedEnv e_{"EXEC", (dir_ / "exec").c_str()}, t_{"TEMP", (dir_ / "temp").c_str()};
  ScopedEnv argv_{"STANDIN_ARGV", (dir_ / "argv.txt").c_str()};
  std::optional<ScopedEnv> from_, to_;
};

TEST_F(DesktopTools, TheComponentSelectionReadsTheToolsAnswer) {
  Tool("Teilwahl");
  struct Case {
    const char* what;
    std::string answer;
    bool accepted;
    const char* text2;
    int archived;
    const char* archive;
  };
  const std::string abs = dir_ / "Rahmen 1";
  const std::string long_path = "/" + std::string(256, 'p');
  const Case cases[] = {
      {"plain", Answer(abs), true, "zwei", 0, ""},
      {"archived", Answer(abs, 1, "/archiv/Rahmen (alt).7z"), true, "zwei", 1, "/archiv/Rahmen (alt).7z"},
      // A text without its opening mark stays empty, also after an answer that filled it.
      {"no mark", "12 34\n«Rahmen 1»\nx\n«Lastfall 3»\n«" + abs + "»\n«fünf»\n«sechs»\n0\n", true, "", 0, ""},
      {"relative path", Answer("Rahmen 1"), false, "", 0, ""},
      {"no room for .EX2", Answer(long_path), false, "", 0, ""},
      {"relative archive", Answer(abs, 1, "archiv.7z"), false, "", 0, ""},
      {"no numbers", "«Rahmen 1»\n", false, "", 0, ""},
  };
  for (const Case& c : cases) {
    Hand_Back(c.answer, temp_ + "/Teilwahl.tmp");
    ComponentSelection* s = Run_Component_Selection_Tool(3);
    EXPECT_FALSE(File_Exists(temp_ + "/Teilwahl.tmp")) << c.what;
    if (!c.accepted) {
      EXPECT_EQ(s, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(s, nullptr) << c.what;
    EXPECT_EQ(s->first, 12);
    EXPECT_EQ(s->second, 34);
    EXPECT_STREQ(s->name, "Rahmen 1") << c.what;
    EXPECT_STREQ(s->text2, c.text2) << c.what;
    EXPECT_STREQ(s->last_action, "Lastfall 3");
    EXPECT_EQ(std::string(s->path), abs);
    EXPECT_STREQ(s->text6, "sechs");
    EXPECT_EQ(s->archived, c.archived) << c.what;
    EXPECT_STREQ(s->archive, c.archive) << c.what;
  }
  // The mode reaches the tool as its only argument.
  EXPECT_EQ(Arguments(), (std::vector<std::string>{exec_ + "/Teilwahl.exe", "3"}));
}

TEST_F(DesktopTools, TheAnswerIsReadOnlyAfterTheToolEnded) {
  Tool("Teilwahl");
  // No window of its own: the wait follows the process, which answers late.
  ScopedEnv slow("STANDIN_SLEEP_MS", "300");
  Hand_Back(Answer(dir_ / "Rahmen 1"), temp_ + "/Teilwahl.tmp");
  const long long before = Platform_Virtual_Time_Ms();
  // The stand-in writes its answer only at its end.
  ComponentSelection* s = Run_Component_Selection_Tool(3);
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->name, "Rahmen 1");
  // Its window was looked for 30 times, 100 ms apart, while the process ran.
  EXPECT_GE(Platform_Virtual_Time_Ms() - before, 3000);
  // An answer left over from an earlier run is never taken for this one's.
  from_.reset();
  to_.reset();
  Write_Whole_File(temp_ + "/Teilwahl.tmp", Answer(dir_ / "alt"));
  EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
  EXPECT_FALSE(File_Exists(temp_ + "/Teilwahl.tmp"));
}

TEST_F(DesktopTools, RefusedStartsStartNothing) {
  struct Case {
    const char* what;
    const char* exec;  // null: unset
    bool window_open;
    bool installed;
    std::vector<const char*> box;
  };
  const std::string exec = exec_;
  const Case cases[] = {
      {"already open", exec.c_str(), true, true,
       {"MSG Das QVX-Werkzeug zur Auswahl von Bauteilen", "MSG ist bereits aktiv. Bitte schließen Sie",
        "MSG das Fenster und versuchen es erneut."}},
      {"not installed", exec.c_str(), false, false,
       {"MSG Installationsproblem", "MSG Das QVX-Werkzeug", "MSG - Teilwahl -", "MSG ist nicht installiert!"}},
      {"EXEC unset", nullptr, false, true, {}},
      {"EXEC relative", "exec", false, true, {}},
      {"EXEC no folder", "/nonexistent/exec", false, true, {}},
  };
  Tool("Teilwahl");
  for (const Case& c : cases) {
    Platform_Reset();
    Platform_Log_Mute(1);
    if (!c.installed) std::filesystem::remove(exec_ + "/Teilwahl");
    if (c.window_open) Platform_Add_Window_Title("QVX - Bauteilauswahl");
    ScopedEnv e("EXEC", c.exec);
    const long long before = Platform_Virtual_Time_Ms();
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr) << c.what;
    for (const char* line : c.box) EXPECT_TRUE(Logged(line)) << c.what << ": " << line;
    if (c.box.empty()) {
      EXPECT_EQ(Spawn_Lines(), 0) << c.what;
    }
    // Nothing is waited for when nothing was started.
    EXPECT_EQ(Platform_Virtual_Time_Ms(), before) << c.what;
    if (!c.installed) Tool("Teilwahl");
  }
}

TEST_F(DesktopTools, PlanEditingAndPhotoViewer) {
  Tool("Linograf");
  EXPECT_EQ(Run_Plan_Editing("B 001"), 1);
  EXPECT_EQ(Arguments(), (std::vector<std::string>{exec_ + "/Linograf.exe", "B 001"}));
  EXPECT_EQ(Run_Plan_Editing_Tool("B 001", "Blatt 2"), 1);
  EXPECT_EQ(Arguments(), (std::vector<std::string>{exec_ + "/Linograf.exe", "B 001", "Blatt 2"}));
  Platform_Add_Window_Title("QVX - Planbearbeitung");
  EXPECT_EQ(Run_Plan_Editing("B 001"), 0);
  EXPECT_TRUE(Logged("MSG Das QVX-Werkzeug zur Planbearbeitung"));
  Platform_Reset();
  Platform_Log_Mute(1);
  std::filesystem::remove(exec_ + "/Linograf");
  EXPECT_EQ(Run_Plan_Editing("B 001"), 0);
  EXPECT_TRUE(Logged("MSG - Linograf -"));

  Run_Photo_Viewer("bild.jpg");
  EXPECT_TRUE(Logged("MSG - Bildschau -"));
  {
    ScopedEnv none("EXEC", nullptr);
    Run_Photo_Viewer("bild.jpg");
    EXPECT_TRUE(Logged("MSG Das EXEC-Verzeichnis"));
  }
  Tool("Bildschau");
  ScopedEnv slow("STANDIN_SLEEP_MS", "2000");
  Run_Photo_Viewer("bild 1.jpg");
  ASSERT_GE(g_photo_viewer_process, 0);
  // While it runs, a second start raises it.
  Platform_Log_Clear();
  Run_Photo_Viewer("bild 2.jpg");
  EXPECT_EQ(Spawn_Lines(), 0);
  EXPECT_TRUE(Logged("SPAWN Fenster nach vorn: Prozess " + std::to_string(g_photo_viewer_process) + " (4)"));
  kill(g_photo_viewer_process, SIGKILL);
}

TEST_F(DesktopTools, ExtractArchive) {
  const std::string archive = dir_ / "Rahmen (alt).7z";
  Write_Whole_File(archive, "7z");
  const std::string target = dir_ / "out";
  std::filesystem::create_directories(target);
  const char* const members[] = {"AAAA.EX2", "-x", nullptr};
  {
    // The target is checked before EXEC is looked at.
    ScopedEnv none("EXEC", nullptr);
    EXPECT_EQ(Extract_Archive(archive.c_str(), members, (dir_ / "missing").c_str()), ARCHIVE_TARGET_NOT_WRITABLE);
    EXPECT_EQ(Extract_Archive(archive.c_str(), members, target.c_str()), ARCHIVE_NO_EXEC);
  }
  EXPECT_EQ(Extract_Archive("Rahmen.7z", members, target.c_str()), ARCHIVE_NOT_READABLE);
  EXPECT_EQ(Extract_Archive((dir_ / "none.7z").c_str(), members, target.c_str()), ARCHIVE_NOT_READABLE);
  {
    ScopedEnv none("TEMP", nullptr);
    EXPECT_EQ(Extract_Archive(archive.c_str(), members, target.c_str()), ARCHIVE_NO_TEMP);
  }
  EXPECT_EQ(Extract_Archive(archive.c_str(), members, target.c_str()), ARCHIVE_FAILED);  // no 7za
  Tool("7za");
  {
    ScopedEnv fail("STANDIN_EXIT", "2");
    EXPECT_EQ(Extract_Archive(archive.c_str(), members, target.c_str()), ARCHIVE_FAILED);
  }
  ScopedEnv said("STANDIN_STDOUT", "Everything is Ok\n");
  EXPECT_EQ(Extract_Archive(archive.c_str(), members, target.c_str()), ARCHIVE_DONE);
  // Each word is an argument of its own; a member never turns into an option of the archive.
  EXPECT_EQ(Arguments(),
            (std::vector<std::string>{exec_ + "/7za", "e", archive, "AAAA.EX2", "-x", "-o" + target, "-y"}));
  EXPECT_EQ(Read_Whole_File(temp_ + "/7zprot.txt"), "Everything is Ok\n");
}

class WaitBox : public viewtest::ViewTest {};

TEST_F(WaitBox, TenSquaresTakeTurnsWhileTheToolRunsAndTheScreenComesBack) {
  const std::vector<uint32_t> before = Screen();
  RunningStandin tool(400);
  Platform_Draw_Calls_Record(1);
  // A picture of the box while the tool runs, taken beside the wait.
  const std::string png = viewtest::Picture_Path("desktop_wait_box.png");
  std::thread picture([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Platform_Write_Png(png.c_str());
  });
  Tool_Wait_Box("Bitte wählen Sie ein Bauteil aus", -110, "QVX - Bauteilauswahl", tool.pid);
  picture.join();
  Platform_Draw_Calls_Record(0);
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  std::vector<int> square_x;
  int texts = 0;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    if (c.name == "pxRect" && c.args[2] - c.args[0] == 15 && c.args[1] == cy) square_x.push_back(c.args[0]);
    if (c.name == "pxText" && c.text == "Bitte wählen Sie ein Bauteil aus") {
      EXPECT_EQ(c.args[0], cx - 110 + texts);  // twice, one pixel apart: bold
      EXPECT_EQ(c.args[1], cy - 10);
      ++texts;
    }
  }
  EXPECT_EQ(texts, 2);
  // The ten squares first, then they take turns: the eleventh step is the first square again.
  ASSERT_GT(square_x.size(), 10u + 2u * 11u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(square_x[size_t(k)], cx - 110 + 23 * k);
  EXPECT_EQ(square_x[10 + 2 * 9 + 1], cx - 110 + 23 * 0);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(currentMouseCursor(), 0);
}

class InternalForceFile : public viewtest::ViewTest {
 protected:
  TestFolder dir_{"expfile"};
};

TEST_F(InternalForceFile, CountsAndShowsItsLines) {
  Set_File_Prefix((dir_ / "B001").c_str());
  g_file_id = 1;
  EXPECT_EQ(Exp_Count_Lines(), 0);
  int y = 40;
  Exp_Info_Box_Body(0, 10, &y);
  EXPECT_EQ(y, 40);  // no file, nothing added
  // Appending creates the file; writing is only appending.
  EXPECT_EQ(Exp_Open_File(0, 0), nullptr);
  EXPECT_EQ(Exp_Append_Log("QVX-Export-Bauteil: Rahmen 1\r\n"), "");
  EXPECT_EQ(Exp_Append_Log("\nletzte Zeile"), "");
  EXPECT_EQ(Exp_Count_Lines(), 3);
  EXPECT_EQ(std::string(Exp_Import_Info_Text()).rfind("Schnittgrößenimport aus\n7R-RMNO² (2D-Rahmen)", 0), 0u);

  const int view = Shown_Plain_View();
  Exp_Info_Box_Body(view, 10, &y);
  EXPECT_EQ(y, 40 + 22 + 3 * 18);
  Platform_Draw_Calls_Record(1);
  View_Update(view);
  std::vector<std::string> texts;
  for (const PlatformDrawCall& c : viewtest::Calls("pxText")) texts.push_back(c.text);
  // Only the line ends go: the last line keeps its last character.
  for (const char* want : {"Schnittgrößenimport: Informationen zum exportierenden Bauteil:",
                           "QVX-Export-Bauteil: Rahmen 1", "letzte Zeile"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  EXPECT_EQ(Exp_Open_File(1, 0), nullptr);
  EXPECT_FALSE(File_Exists(dir_ / "B001_01.EXP"));
}

}  // namespace
