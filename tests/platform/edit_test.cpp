// The asking calls headless: the in-place editors with their queued answers,
// menus by their text path, the special-character picker, the clipboard and
// the second thread.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/kvrowin.h"
#include "platform/osl.h"
#include "platform/platform_test.h"
#include "platform/platform_test_input.h"

namespace {

// Resets the platform before and after each test, so that state such as the clipboard does not
// pass from one test to the next. Boxes lets a test count the messages that a refused input leaves
// in the muted log.
class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
  }
  void TearDown() override { Platform_Reset(); }
  // Counts the log lines that contain the text, not its occurrences: a line holding it twice
  // counts once.
  static int Boxes(const std::string& text) {
    int n = 0;
    for (const std::string& l : Platform_Log_Lines()) n += l.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(EditTest, NumbersTypedInPlaceTakeAPointOrACommaAndRefuseTheRest) {
  struct Case {
    const char* typed;
    double value;  // NaN: refused, the old value stays
  } cases[] = {
      {"12,5", 12.5}, {"12.5", 12.5}, {" -3,25 ", -3.25}, {"1e3", 1000}, {"abc", NAN},
      {"nan", NAN},   {"inf", NAN},   {"1e400", NAN},     {"", NAN},     {"12,5 mm", NAN},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of 1 below can only come from this case's own
    // message.
    Platform_Log_Clear();
    // No case types a 7, so a 7 afterwards shows that the refused text did not touch the value.
    double v = 7;
    Platform_Queue_Edit_Text(c.typed, 1);
    int r = Short_Edit_Float(10, 10, "%6.2f", &v);
    if (std::isnan(c.value)) {
      EXPECT_EQ(r, 0) << c.typed;
      EXPECT_DOUBLE_EQ(v, 7) << c.typed;
      // For the empty text the search string is the bare prefix, which still has to be found in
      // exactly one line.
      EXPECT_EQ(Boxes(std::string("Keine gültige Zahl: ") + c.typed), 1) << c.typed;
    } else {
      EXPECT_EQ(r, 1) << c.typed;
      EXPECT_DOUBLE_EQ(v, c.value) << c.typed;
      EXPECT_EQ(LAST_SHEET_EDIT_KEY, KEY_ENTER);
    }
  }
}

TEST_F(EditTest, QueuedValuesCarryTheirLeavingKey) {
  double v = 1;
  // The queued move_on decides how the edit is left: 1 reports Enter, an arrow key reports itself,
  // and 0 gives both result 0 and key 0.
  struct Case {
    int move_on, result, key;
  } cases[] = {{1, 1, KEY_ENTER}, {KEY_UP, 1, KEY_UP}, {KEY_DOWN, 1, KEY_DOWN}, {0, 0, 0}};
  for (const Case& c : cases) {
    Platform_Queue_Edit_Value(2.5, c.move_on);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), c.result);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key);
    EXPECT_DOUBLE_EQ(v, 2.5);
  }
  // A value that is no finite number is refused like a bad text.
  v = 4;
  Platform_Queue_Edit_Value(std::numeric_limits<double>::infinity(), 1);
  EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
  EXPECT_DOUBLE_EQ(v, 4);
  // Nothing queued: unchanged.
  EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
  EXPECT_DOUBLE_EQ(v, 4);
}

TEST_F(EditTest, TextEditsKeepWithinTheirWidthOrTheScrollCapacity) {
  char buffer[32] = "alt";
  Platform_Queue_Edit_Text("Stirnplatte", 1);
  // The width of 5 cuts the eleven letters of "Stirnplatte" to "Stirn".
  EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 5, 0), 1);
  EXPECT_STREQ(buffer, "Stirn");
  Set_Short_Edit_Text_Scrollmode(8);
  Platform_Queue_Edit_Text("Stirnplatte", 0);
  // The capacity of 8 replaces the width of 5, giving "Stirnpla". The result is 0 because of the
  // queued 0, although the buffer has changed: the result tells how the edit was left, not whether
  // the text is new.
  EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 5, 0), 0);
  EXPECT_STREQ(buffer, "Stirnpla");
  // The scroll mode was for that one edit.
  Platform_Queue_Edit_Text("Stirnplatte", 0);
  Short_Edit_Text(0, 0, buffer, 5, 0);
  EXPECT_STREQ(buffer, "Stirn");
  EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 5, 0), 0);
  EXPECT_STREQ(buffer, "Stirn");
}

int g_called = 0;
// Each item function records and returns its own number, so a test can compare what the menu
// returned with what was really called.
int Ascending() { return g_called = 1; }
int Descending() { return g_called = 2; }
int Fill() { return g_called = 3; }

TEST_F(EditTest, MenusPickTheirItemByTheTextPath) {
  // An item carries either a submenu or a function. Its third field is 1 when it can be chosen and
  // 0 when it is disabled.
  const MenueItem sort_items[] = {{"aufsteigend", 12, 1, nullptr, nullptr, Ascending},
                                  {"absteigend", 12, 1, nullptr, nullptr, Descending}};
  const Menue sort{2, sort_items};
  const MenueItem items[] = {{"Spalte sortieren", 17, 1, &sort, nullptr, nullptr},
                             {"Spalte belegen", 17, 0, nullptr, nullptr, Fill}};
  const Menue menu{2, items};
  // A path joins the item labels with '/'. "Spalte sortieren/absteigend" goes through the submenu
  // to Descending and gives 2; a path that stops at the submenu or names an unknown item gives 0.
  struct Case {
    const char* path;
    int result;
  } cases[] = {{"Spalte sortieren/absteigend", 2},
               {"Spalte sortieren/aufsteigend", 1},
               {"Spalte belegen", 0},  // disabled
               {"Spalte sortieren", 0},
               {"Spalte sortieren/quer", 0},
               {"", 0}};
  for (const Case& c : cases) {
    // Set back for each case, so that a 0 afterwards proves that no function ran.
    g_called = 0;
    Platform_Queue_Menu_Pick(c.path);
    EXPECT_EQ(Menue_Manager(&menu), c.result) << c.path;
    EXPECT_EQ(g_called, c.result) << c.path;
  }
  EXPECT_EQ(Menue_Manager(&menu), 0) << "nothing queued";
}

TEST_F(EditTest, SpecialCharactersAndTheClipboard) {
  Platform_Queue_Special_Char(0x84);  // a umlaut
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0x84);
  // The first call used up the queued character; with none left the answer is -1.
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
  char buffer[8];
  EXPECT_EQ(QVXGetClipboardText(buffer, sizeof buffer), 0);
  QVXSetClipboardText("Schweißnaht");
  // Eight bytes hold seven of text and the terminator. In UTF-8 the seventh byte is the first half
  // of the ß, so the cut goes by bytes and not by letters.
  EXPECT_EQ(QVXGetClipboardText(buffer, sizeof buffer), 7);
  EXPECT_EQ(std::string(buffer), std::string("Schweißnaht").substr(0, 7));
  Platform_Reset();
  EXPECT_EQ(QVXGetClipboardText(buffer, sizeof buffer), 0);
}

TEST_F(EditTest, AFirstConfinementIsLiftedAgain) {
  // Here Pop sets the confinement and Push lifts it. The queued point (500, 400) lies outside the
  // rectangle and is reached only if nothing confines the pointer any more.
  Pop_Mouse_Move_Restriction(100, 100, 199, 199);
  Push_Mouse_Move_Restriction();
  Platform_Queue_Move(500, 400);
  Get_Mouse_Event();
  EXPECT_EQ(M_XPOS, 500);
  EXPECT_EQ(M_YPOS, 400);
}

// Atomic because Body writes it on the second thread while the test reads it on the first.
std::atomic<int> g_ran{0};
void Body() { g_ran = 1; }

TEST_F(EditTest, ThreadsStartAndAreJoined) {
  int h = Os_Thread_Start(Body);
  // Zero is a valid handle; only a negative one means that no thread was started.
  ASSERT_GE(h, 0);
  Os_Thread_Join(h);
  // Read after the join, which guarantees that Body has finished.
  EXPECT_EQ(g_ran.load(), 1);
  Os_Thread_Join(h);  // a second join of the same handle does nothing
  EXPECT_EQ(Os_Thread_Start(nullptr), -1);
}

}  // namespace
