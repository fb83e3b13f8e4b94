// The window frame and the current object without a window: the title and
// help in the log, the windows FindQVXWindow finds, the object's texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"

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

}  // namespace
