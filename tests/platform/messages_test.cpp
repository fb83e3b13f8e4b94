/*
 * Checks the message boxes through the platform log, where each line of a box becomes one "MSG "
 * entry. A box is built by Init_Message, then filled line by line, then drawn; questions are
 * answered from a queue filled beforehand.
 */
#include <gtest/gtest.h>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"

namespace {

class MessageBoxes : public ::testing::Test {
 protected:
  // The tests count log lines from zero and expect an empty answer queue, so each needs the reset
  // first.
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
  }
};

TEST_F(MessageBoxes, BoxOfTwoLinesIsLoggedAsTwoLines) {
  Init_Message();
  Fill_Message("Erste Zeile");
  Fill_Message("Zweite Zeile");
  Draw_Message();
  ASSERT_EQ(Platform_Log_Lines().size(), 2u);
  EXPECT_EQ(Platform_Log_Lines()[0], "MSG Erste Zeile");
  EXPECT_EQ(Platform_Log_Lines()[1], "MSG Zweite Zeile");
}

TEST_F(MessageBoxes, TitleComesFirstAndInitStartsAFreshBox) {
  Init_Message();
  Fill_Message("alt");
  // Drops "alt", which was filled but not drawn, so only two lines reach the log.
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("neu");
  Draw_Message();
  ASSERT_EQ(Platform_Log_Lines().size(), 2u);
  EXPECT_EQ(Platform_Log_Lines()[0], "MSG Lesefehler");
  EXPECT_EQ(Platform_Log_Lines()[1], "MSG neu");
}

TEST_F(MessageBoxes, QuestionTakesPresetWhenNothingQueued) {
  Init_Message();
  Fill_Message("Weiter?");
  EXPECT_NE(Answer_is_Yes(1), 0);
  EXPECT_EQ(Answer_is_Yes(0), 0);
}

// Each preset is the opposite of the queued answer, so a pass proves the queue wins.
TEST_F(MessageBoxes, QuestionTakesQueuedAnswersInOrder) {
  Platform_Queue_Answer(0);
  Platform_Queue_Answer(1);
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_NE(Answer_is_Yes(0), 0);
  EXPECT_NE(Answer_is_Yes(1), 0);  // queue empty again: preset
}

TEST_F(MessageBoxes, PrintMessageShowsTextAsItStandsOrFormats) {
  PrintMessage("100% fertig");  // no arguments: not a format
  PrintMessage("%sasche zu breit !", "Kopfplattenl");
  PrintMessage("Zeile 1\nZeile 2");
  const auto& log = Platform_Log_Lines();
  // Three calls give four lines, since the newline splits the last text.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "MSG 100% fertig");
  EXPECT_EQ(log[1], "MSG Kopfplattenlasche zu breit !");
  EXPECT_EQ(log[2], "MSG Zeile 1");
  EXPECT_EQ(log[3], "MSG Zeile 2");
}

TEST_F(MessageBoxes, ShowAndQuitAreLogged) {
  Init_Message();
  Fill_Message("Bitte warten");
  Show_Message();
  Quit_Message();
  const auto& log = Platform_Log_Lines();
  // Only the first of the three lines has its text checked.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "MSG Bitte warten");
}

}  // namespace
