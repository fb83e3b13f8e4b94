// The window frame and the current object without a window: the title and
// help in the log, the windows FindQVXWindow finds, the object's texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_window.h"

namespace {

class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
  }
  void TearDown() override { Platform_Reset(); }
};

TEST_F(Frame, TitleAndHelpAreLoggedWithTheirBytes) {
  QVXSetFrameTitle("Position 12: Trägerstoß");
  Init_Helpview("/daten", "MRGH_154.HLP");
  Helpview("ec3nq_register2");
  ShowQVXProcessWindow(3, 4);
  QVXSaveCreateWindowPos();
  const std::vector<std::string>& log = Platform_Log_Lines();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "TITLE Position 12: Trägerstoß");
  EXPECT_EQ(log[1], "HELP MRGH_154.HLP ec3nq_register2");
  EXPECT_EQ(log[2].rfind("SPAWN", 0), 0u);
}

TEST_F(Frame, FindQVXWindowComparesTheFirstBytesOfTheTitles) {
  EXPECT_EQ(FindQVXWindow("QVX - Planbearbeitung", 21), 0);
  Platform_Add_Window_Title("QVX - Planbearbeitung 3.1");
  struct Case {
    const char* title;
    int length, found;
  };
  const Case cases[] = {{"QVX - Planbearbeitung", 21, 1},
                        {"QVX - Planbearbeitung", 0, 0},  // the whole title
                        {"QVX - Bauteilauswahl", 20, 0},
                        {"QVX - Plan", 10, 1},
                        {nullptr, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(FindQVXWindow(c.title, c.length), c.found) << (c.title ? c.title : "null");
  Platform_Remove_Window_Title("QVX - Planbearbeitung 3.1");
  EXPECT_EQ(FindQVXWindow("QVX - Plan", 10), 0);
}

TEST_F(Frame, TheCurrentObjectComesFromTheEnvironment) {
  struct Case {
    const char* name;
    const char* (*read)(void);
  };
  const Case cases[] = {{"JOINTCALC_CUROB_FILER", CurOb_Filername},   {"JOINTCALC_CUROB_BASIC", CurOb_Basicname},
                        {"JOINTCALC_CUROB_SUFFIX", CurOb_Suffixname}, {"JOINTCALC_CUROB_PROGRAM", CurOb_Programname},
                        {"JOINTCALC_CUROB_PROGRAMSTRING", CurOb_Programstring},
                        {"JOINTCALC_CUROB_VERSION", CurOb_Versionstring}};
  for (const Case& c : cases) {
    unsetenv(c.name);
    EXPECT_EQ(c.read(), nullptr) << c.name;
    setenv(c.name, "Wert", 1);
    ASSERT_NE(c.read(), nullptr) << c.name;
    EXPECT_STREQ(c.read(), "Wert") << c.name;
    unsetenv(c.name);
  }
  const std::pair<const char*, int> ids[] = {{"42", 42}, {"", 0}, {"4x", 0}, {"-7", -7}, {"99999999999", 0}};
  for (const auto& [text, id] : ids) {
    setenv("JOINTCALC_OBJECT_ID", text, 1);
    EXPECT_EQ(CurOb_Object_Id(), id) << text;
  }
  unsetenv("JOINTCALC_OBJECT_ID");
  EXPECT_EQ(CurOb_Object_Id(), 0);
}

// A window started beside another: right of it where the desktop has room,
// else below it, shrunk to the room down to the viewer's smallest size,
// never over it; none when neither side has room. Headless every program
// has a screen of its own, so there is always room.
TEST_F(Frame, AWindowBesideAnotherOpensRightOfItOrBelowNeverOverIt) {
  struct Case {
    const char* what;
    int dw, dh;          // the desktop from (0, 0)
    int bx, by, bw, bh;  // the main window
    bool placed;
    int x, y, w, h;
  };
  const Case cases[] = {
      {"room on the right", 2100, 1024, 0, 0, 1280, 1024, true, 1288, 0, 800, 600},
      {"a narrower room on the right", 1700, 1024, 0, 0, 1280, 1024, true, 1288, 0, 412, 600},
      {"room below only", 1280, 1700, 0, 0, 1280, 1024, true, 0, 1032, 800, 600},
      {"a low room below", 1280, 1400, 0, 0, 1280, 1024, true, 0, 1032, 800, 368},
      {"no room", 1400, 1100, 0, 0, 1280, 1024, false, 0, 0, 0, 0},
      {"a main window moved right", 2100, 1024, 100, 20, 1280, 900, true, 1388, 20, 712, 600},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_EQ(Beside_Rect(0, 0, c.dw, c.dh, c.bx, c.by, c.bw, c.bh, 800, 600, &x, &y, &w, &h), c.placed) << c.what;
    if (!c.placed) continue;
    EXPECT_EQ(x, c.x) << c.what;
    EXPECT_EQ(y, c.y) << c.what;
    EXPECT_EQ(w, c.w) << c.what;
    EXPECT_EQ(h, c.h) << c.what;
    // Never over the main window.
    EXPECT_TRUE(x >= c.bx + c.bw || y >= c.by + c.bh) << c.what;
  }
  EXPECT_EQ(QVXRoomBesideWindow(), 1);
  EXPECT_EQ(Beside_Value(), "");
}

}  // namespace
