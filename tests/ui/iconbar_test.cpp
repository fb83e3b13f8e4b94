// The icon bar over the main bar's picture: cells, clicks, tool tips and a
// sub-bar panel, through the queue.

#include "ui/iconbar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/screen_tools.h"
#include "platform/platform_input_queue.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

// Four buttons of 42 x 37 in the bar's column layout of "Buttons.bmp".
IconBarButton Button(int column, int x, int code, const char* tip, int state = 1) {
  // Cells in the picture lie 43 px apart, 42 px and a gap of 1, so column 3 starts at 130. The
  // source rows 51, 89, 127 and 165 hold the normal, pointed-at, inactive and selected cell, as
  // the tests below expect them.
  int sx = 1 + 43 * column;
  return {42, 37, sx, 51, sx, 89, sx, 127, sx, 165, x, 6, state, code, tip, nullptr};
}

class IconbarTest : public ViewTest {
 protected:
  void SetUp() override {
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    ViewTest::SetUp();
    Platform_Draw_Calls_Record(1);
    buttons = {Button(0, 10, 8, "nationaler Anhang\nzum EC"), Button(1, 55, 1, "Druckeinstellung"),
               Button(2, 100, 2, "Vorschau", 0), Button(3, 145, 3, "drucken")};
    // The bars hold pointers into the vectors, so the vectors are filled first and must not grow
    // afterwards.
    bar = {4, 600, 3, 800, 48, "Buttons.bmp", buttons.data(), 0};
    sub_buttons = {Button(4, 4, 21, "plotten"), Button(5, 49, 22, "sichern")};
    sub = {2, 640, 60, 740, 101, "Buttons.bmp", sub_buttons.data(), 0};
    Iconbar_Draw(&bar);
    // Starts the record afresh, so the normal cells of this first drawing do not turn up in what
    // Cells_At gives the tests.
    Platform_Draw_Calls_Record(1);
  }
  void TearDown() override {
    Platform_Draw_Calls_Record(0);
    ViewTest::TearDown();
    unsetenv("DATA");
  }
  // The source y of the cells drawn at the button's place, in order.
  std::vector<int> Cells_At(const IconBar& b, const IconBarButton& button) {
    std::vector<int> out;
    // Arguments 4 and 5 are the place on the screen; argument 1 is the source y, which tells the
    // state drawn.
    for (const PlatformDrawCall& c : Calls("pxDrawPartialTransparentDIB"))
      if (c.args[4] == b.x0 + button.x && c.args[5] == b.y0 + button.y) out.push_back(c.args[1]);
    return out;
  }
  int Centre_X(const IconBarButton& b) const { return bar.x0 + b.x + 21; }
  int Centre_Y(const IconBarButton& b) const { return bar.y0 + b.y + 18; }
  std::vector<IconBarButton> buttons, sub_buttons;
  IconBar bar{}, sub{};
};

// The point (500, 300) lies outside the bar, which starts at x = 600, and ends the tracking. Both
// active buttons the pointer visits are drawn twice: 89 on entering, 51 on leaving.
TEST_F(IconbarTest, LeavingWithoutAClickGivesZeroAndNormalCells) {
  msStCu(Centre_X(buttons[1]), Centre_Y(buttons[1]));
  Platform_Queue_Move(Centre_X(buttons[1]) + 2, Centre_Y(buttons[1]));
  Platform_Queue_Move(Centre_X(buttons[3]), Centre_Y(buttons[3]));
  Platform_Queue_Move(500, 300);
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 0);
  EXPECT_EQ(Cells_At(bar, buttons[1]), (std::vector<int>{89, 51}));
  EXPECT_EQ(Cells_At(bar, buttons[3]), (std::vector<int>{89, 51}));
}

TEST_F(IconbarTest, AClickGivesTheCodeAndTheSelectedCell) {
  msStCu(Centre_X(buttons[3]), Centre_Y(buttons[3]));
  Platform_Queue_Move(Centre_X(buttons[3]) + 1, Centre_Y(buttons[3]));
  Platform_Queue_Click(Centre_X(buttons[3]) + 1, Centre_Y(buttons[3]));
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 3);
  EXPECT_EQ(Cells_At(bar, buttons[3]), (std::vector<int>{89, 165, 51}));
}

TEST_F(IconbarTest, AnInactiveButtonShowsItsCellTakesNoClickAndNoTip) {
  // Drawn at the start with its inactive cell.
  Platform_Draw_Calls_Record(1);
  Iconbar_Draw(&bar);
  EXPECT_EQ(Cells_At(bar, buttons[2]), (std::vector<int>{127}));
  Platform_Draw_Calls_Record(1);
  int x = Centre_X(buttons[2]), y = Centre_Y(buttons[2]);
  msStCu(x, y);
  Platform_Queue_Move(x, y);
  // A second message at the same place is a resting pointer, which would bring up the tip on an
  // active button.
  Platform_Queue_Move(x, y);
  Platform_Queue_Click(x, y);
  Platform_Queue_Move(500, 300);
  std::vector<uint32_t> before = Screen();
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 0);
  EXPECT_TRUE(Cells_At(bar, buttons[2]).empty());
  EXPECT_TRUE(Calls("pxText").empty()) << "no tip";
}

std::function<void()> g_idle;
// Passes the call on to a lambda, which can capture a test's locals where a plain function pointer
// cannot. A test has to empty g_idle before those locals go out of scope.
int Idle() {
  if (g_idle) g_idle();
  return 0;
}

TEST_F(IconbarTest, TheTipShowsOnceThePointerRestsAndStaysInsideTheScreen) {
  // The first button near the right edge: its tip is moved in.
  bar.x0 = NPIXEL_X - 60;
  bar.x1 = NPIXEL_X - 1;
  Iconbar_Draw(&bar);
  int x = bar.x0 + 10 + 21, y = bar.y0 + 6 + 18;
  msStCu(x, y);
  Platform_Queue_Move(x, y);
  Platform_Queue_Move(x, y);  // rests
  Platform_Queue_Move(x + 3, y);
  Platform_Queue_Move(500, 300);
  std::vector<uint32_t> seen;
  g_idle = [&] {
    if (M_XPOS == x + 3) return;
    // A pair is taken at each idle pass, and early ones may come before the tip is up, so the
    // checks use the last pair: the black frame, then the white ground one pixel further in.
    seen.push_back(Platform_Pixel(NPIXEL_X - 5, y + 22));
    seen.push_back(Platform_Pixel(NPIXEL_X - 6, y + 22));
    Platform_Write_Png(Picture_Path("jc-iconbar-tooltip.png").c_str());
  };
  Define_Call_Allways_Function(Idle);
  Activate_Call_Allways_Function(1);
  std::vector<uint32_t> before = Screen();
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 0);
  Activate_Call_Allways_Function(0);
  g_idle = nullptr;
  // Before the third move the tip stood at the edge: frame at NPIXEL_X - 5.
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[seen.size() - 2], Rgb(0, 0, 0));
  EXPECT_EQ(seen[seen.size() - 1], Rgb(255, 255, 255));
  EXPECT_EQ(Screen(), before);
}

TEST_F(IconbarTest, ASubBarGrowsInFourStepsAndItsButtonAnswers) {
  buttons[0].sub_bar = &sub;
  // Right on the button, above the sub-bar's left end.
  int x = bar.x0 + buttons[0].x + 35, y = Centre_Y(buttons[0]);
  // Measured on the platform's virtual clock; the check asks for at least 200 ms, as the rest of
  // the tracking may add to it.
  long long t = Platform_Virtual_Time_Ms();
  msStCu(x, y);
  Platform_Queue_Move(x, y);
  int sx = sub.x0 + sub_buttons[1].x + 21, sy = sub.y0 + sub_buttons[1].y + 18;
  g_idle = [&] {
    static bool written = false;
    // The static flag keeps the picture to the first idle pass with the pointer on the button.
    if (!written && M_XPOS == x) {
      Platform_Write_Png(Picture_Path("jc-iconbar-subbar.png").c_str());
      written = true;
    }
  };
  Define_Call_Allways_Function(Idle);
  Activate_Call_Allways_Function(1);
  // y + 25 = 52 lies in the gap between the bar's end at 48 and the sub-bar's start at 60, while x
  // = 645 is already above the sub-bar. The panel has to stay open across this gap for the click
  // to reach it.
  Platform_Queue_Move(x, y + 25);  // down towards the sub-bar
  Platform_Queue_Move(sx, sy);
  Platform_Queue_Move(sx + 1, sy);
  Platform_Queue_Click(sx + 1, sy);
  std::vector<uint32_t> before = Screen();
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 22);
  Activate_Call_Allways_Function(0);
  g_idle = nullptr;
  EXPECT_GE(Platform_Virtual_Time_Ms() - t, 200) << "four steps of 50 ms";
  EXPECT_EQ(Screen(), before) << "the panel is gone";
}

TEST_F(IconbarTest, ThePanelClosesAfterItsDeadline) {
  buttons[0].sub_bar = &sub;
  int x = Centre_X(buttons[0]), y = Centre_Y(buttons[0]);
  msStCu(x, y);
  Platform_Queue_Move(x, y);
  // Below the button on the way to the sub-bar, resting there 300 ms a message.
  for (int i = 0; i < 10; ++i) Platform_Queue_Move(x, bar.y1 + 5);
  g_idle = [&] {
    if (M_YPOS == bar.y1 + 5) QVXSleep(300);
  };
  Define_Call_Allways_Function(Idle);
  Activate_Call_Allways_Function(1);
  std::vector<uint32_t> before = Screen();
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 0);
  Activate_Call_Allways_Function(0);
  g_idle = nullptr;
  EXPECT_EQ(Screen(), before);
  InputEvent left;
  // An event still in the queue shows that the tracking returned by itself, before it had read all
  // the moves.
  EXPECT_TRUE(Input_Peek(&left)) << "the panel closed on its deadline, before the pointer went on";
  // Drops the moves left over from the first part, which would otherwise satisfy the peek at the
  // end.
  Platform_Reset_Sheets_And_Input();
  // Sideways, more than 7 px beside the sub-bar, it closes at once.
  msStCu(x, y);
  Platform_Queue_Move(x, y);
  Platform_Queue_Move(sub.x0 - 8, bar.y1 + 5);
  Platform_Queue_Move(sub.x0 - 8, bar.y1 + 10);
  // The first move to x = 632, 8 px left of the sub-bar, has to end the tracking. The second is
  // queued only to be found unread.
  EXPECT_EQ(Iconbar_Track_Mouse(&bar), 0);
  EXPECT_TRUE(Input_Peek(&left));
}

}  // namespace
