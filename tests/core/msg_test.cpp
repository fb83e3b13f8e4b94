// Program messages: routing by mode, hint categories, framed messages,
// questions and batch mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform_test.h"
#include "core/runmode.h"
#include "core/msg.h"
#include "../quiet_log.h"

namespace {

// Lives outside the fixture because the list hook is a plain function pointer and cannot carry an
// object. SetUp empties it for each test.
std::vector<std::string> g_list_lines;
void Record_List_Line(const char* text) { g_list_lines.emplace_back(text); }

// Puts the message settings, which outlive a single test, into a known state: box output, console
// off, no list hook, nothing collected.
struct Messages : ::testing::Test {
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    g_batch_mode = 0;
    // Tests leave their categories open at the end. Without this loop the next test would not get
    // index 0 from its first Msg_Open_Category.
    for (int c = 0; c < 10; ++c) Msg_Close_Category(c);
    Msg_Enable();
    Msg_Set_Console(0);
    Msg_Set_Screen_List_Hook(nullptr);
    Msg_Set_Mode(0);
    g_list_lines.clear();
  }
  void TearDown() override {
    g_batch_mode = 0;
    Msg_Set_Console(0);
    Msg_Set_Mode(0);
  }
  static std::vector<std::string> Log() { return Platform_Log_Lines(); }
};

TEST_F(Messages, DialogModeShowsTheTextWithoutDisplayCodes) {
  Msg_Print("^b^2Wert %d", 5);
  EXPECT_EQ(Log(), std::vector<std::string>{"MSG Wert 5"});
}

TEST_F(Messages, FramedMessagesShowAPercentSignAsItStands) {
  // The percent sign arrives as an argument and ends up before the added "!". If the finished text
  // served as a format once more, "%!" would be read as a directive.
  Msg_Error("Auslastung %s", "100%");
  Msg_Warning("w");
  Msg_Hint("h %d", 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"MSG FEHLER: Auslastung 100%!", "MSG WARNUNG: w!",
                                              "MSG HINWEIS: h 1."}));
}

TEST_F(Messages, ConsoleModeAndTheConsoleSwitch) {
  testing::internal::CaptureStdout();
  Msg_Set_Mode(1);
  Msg_Print("^bkonsole");
  // Back to mode 0 first, so that the later mode 1 can only come from the console switch.
  Msg_Set_Mode(0);
  Msg_Set_Console(1);
  Msg_Print("erste");  // switches the mode to 1 for good
  EXPECT_EQ(g_msg_mode, 1);
  Msg_Print("zweite");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "konsole\nerste\nzweite\n");
  EXPECT_TRUE(Log().empty());
}

TEST_F(Messages, DropModeAndTheMasterSwitchShowNothing) {
  Msg_Set_Mode(3);
  Msg_Print("weg");
  Msg_Set_Mode(0);
  Msg_Disable();
  Msg_Print("aus");
  Msg_Error("aus");
  Msg_Print_In_Mode(0, "aus");
  EXPECT_EQ(g_msg_flags[10], 0);
  // Enabled again before the empty text is printed, so the silence comes from the text being empty
  // and not from the master switch.
  Msg_Enable();
  Msg_Print("%s", "");
  EXPECT_TRUE(Log().empty());
}

TEST_F(Messages, CollectingIntoAClosedCategoryStoresNothing) {
  Msg_Set_Mode(2);
  // SetUp has closed the categories and none is opened here, so the text has nowhere to go and
  // does not fall back to a box either.
  Msg_Print("verloren");
  EXPECT_EQ(Msg_Current_Count(), 0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(Messages, DuplicatesAreWholeTextsAndShortTextsAlwaysCount) {
  int c = Msg_Open_Category();
  ASSERT_EQ(c, 0);
  Msg_Set_Mode(2);
  Msg_Print("Schraube zu kurz");
  Msg_Print("Schraube zu kurz");  // the same hint once
  Msg_Print("Schraube");          // a stored text begins with it, but it is another hint
  Msg_Print("ab");
  Msg_Print("ab");
  // Five prints give four entries: the repeated long text is dropped, "Schraube" counts although a
  // stored text starts with it, and "ab" is kept twice because very short texts skip the duplicate
  // check.
  EXPECT_EQ(Msg_Category_Count(c), 4);
  EXPECT_STREQ(Msg_Category_Text(c, 0), "Schraube zu kurz\n");
  EXPECT_STREQ(Msg_Category_Text(c, 1), "Schraube\n");
  EXPECT_STREQ(Msg_Category_Text(c, 3), "ab\n");
  EXPECT_TRUE(Log().empty());
}

TEST_F(Messages, CategoryTextsGrowByTenAndLongTextsAreCut) {
  int c = Msg_Open_Category();
  // The number makes each text different, so the duplicate check drops none of the 25.
  for (int i = 0; i < 25; ++i) Msg_Collect("Hinweis %d", i);
  EXPECT_EQ(Msg_Category_Count(c), 25);
  EXPECT_STREQ(Msg_Category_Text(c, 24), "Hinweis 24\n");
  EXPECT_EQ(g_msg_mode, 0);  // Msg_Collect leaves the mode
  Msg_Collect("%s", std::string(600, 'x').c_str());
  // 600 characters are cut to 498; with the newline and the terminator that makes 500 bytes.
  EXPECT_EQ(std::string(Msg_Category_Text(c, 25)), std::string(498, 'x') + "\n");
}

TEST_F(Messages, OpeningSelectingTitlingAndClosingCategories) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Msg_Open_Category(), i);
  EXPECT_EQ(Msg_Open_Category(), -1);  // the eleventh
  Msg_Close_Category(3);
  // The return values are 0 for success, 1 for a closed category and 2 for an index outside 0 to
  // 9. Msg_Set_Category_Title uses the same codes. The failed selections leave nothing behind that
  // hinders selecting 5.
  EXPECT_EQ(Msg_Select_Category(3), 1);
  EXPECT_EQ(Msg_Select_Category(10), 2);
  EXPECT_EQ(Msg_Select_Category(-1), 2);
  EXPECT_EQ(Msg_Select_Category(5), 0);
  EXPECT_EQ(Msg_Current_Category(), 5);
  // A title keeps at most 199 characters, so 51 of the 250 are lost without an error code.
  EXPECT_EQ(Msg_Set_Category_Title(5, std::string(250, 't').c_str()), 0);
  EXPECT_EQ(std::string(Msg_Category_Title(5)).size(), 199u);
  EXPECT_EQ(Msg_Set_Category_Title(3, "x"), 1);
  EXPECT_EQ(Msg_Set_Category_Title(11, "x"), 2);
  // Goes into category 5, selected above, so that the count of 0 after closing shows the texts
  // were dropped.
  Msg_Collect("eins");
  Msg_Close_Category(5);
  EXPECT_EQ(Msg_Category_Count(5), 0);
  EXPECT_STREQ(Msg_Category_Title(5), "");
  // Categories 3 and 5 are both closed at this point.
  EXPECT_EQ(Msg_Open_Category(), 3);  // the lowest closed one
  Msg_Close_Category(42);
}

TEST_F(Messages, AskingShowsTheCurrentCategoryWithItsPreset) {
  Msg_Open_Category();
  Msg_Collect("^bErste Frage");
  Msg_Collect("Zweite");
  // No answer is queued, so the question takes its preset, here yes, and the log marks it with
  // "(Vorgabe)".
  EXPECT_EQ(Msg_Ask_Category_Yes(), 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"ASK Erste Frage", "ASK Zweite", "ASK -> ja (Vorgabe)"}));
  // A queued answer overrides the preset for one question only: the first call returns 1 against
  // its preset no, the second falls back to 0.
  Platform_Queue_Answer(1);
  EXPECT_EQ(Msg_Ask_Category_No(), 1);
  EXPECT_EQ(Msg_Ask_Category_No(), 0);
  Msg_Set_Mode(1);
  EXPECT_EQ(Msg_Ask_Category_Yes(), 0);  // no questions on the console
  Msg_Set_Mode(0);
  Msg_Close_Category(Msg_Current_Category());
  // Removes the lines of the earlier questions, so an empty log proves that a closed category asks
  // nothing. The result is then 0 even with the preset yes.
  Platform_Log_Clear();
  EXPECT_EQ(Msg_Ask_Category_Yes(), 0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(Messages, ScreenListGoesThroughTheHookAndInModeKeepsThePosition) {
  Msg_Set_Screen_List_Hook(Record_List_Line);
  Msg_Set_Mode(4);
  Msg_Set_List_Position(15, 60);
  Msg_Print("^bZeile");
  // The hook receives the text with its display code, whereas a box shows it stripped.
  EXPECT_EQ(g_list_lines, std::vector<std::string>{"^bZeile"});
  Msg_Print_In_Mode(0, "Box");
  EXPECT_EQ(g_msg_mode, 4);
  int x, y;
  Msg_List_Position(&x, &y);
  EXPECT_EQ(x, 15);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(Log(), std::vector<std::string>{"MSG Box"});
  // Without a screen list a mode-4 message is not lost.
  Msg_Set_Screen_List_Hook(nullptr);
  Msg_Print("ohne Liste");
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back(), "MSG ohne Liste");
}

TEST_F(Messages, InModeVariantsRestoreTheMode) {
  Msg_Open_Category();
  Msg_Error_In_Mode(2, "gesammelt");
  // With -1 the hint follows the mode in force, here 0, and appears as a box. The 2 above sends
  // the error to the open category instead, where the display code and a newline stay in the
  // stored text.
  Msg_Hint_In_Mode(-1, "sofort");
  EXPECT_EQ(g_msg_mode, 0);
  EXPECT_STREQ(Msg_Category_Text(0, 0), "^bFEHLER: gesammelt!\n");
  EXPECT_EQ(Log(), std::vector<std::string>{"MSG HINWEIS: sofort."});
}

TEST_F(Messages, BatchModeLogsBoxesAndQuestionsTakeTheirPreset) {
  g_batch_mode = 1;
  Msg_Open_Category();
  Msg_Collect("Frage");
  ProgramStreams streams;
  testing::internal::CaptureStdout();
  Msg_Print("Box im Stapel");
  // If this answer were used, the next question would return 1 instead of its preset 0.
  Platform_Queue_Answer(1);  // nobody answers in a batch run
  EXPECT_EQ(Msg_Ask_Category_No(), 0);
  EXPECT_EQ(Msg_Ask_Category_Yes(), 1);
  std::string out = testing::internal::GetCapturedStdout();
  // In a batch run the text goes to standard output, and neither box nor question reaches the
  // platform.
  EXPECT_TRUE(Log().empty());
  EXPECT_NE(out.find("Box im Stapel\n"), std::string::npos);
  EXPECT_NE(out.find("Frage\n"), std::string::npos);
}

}  // namespace
