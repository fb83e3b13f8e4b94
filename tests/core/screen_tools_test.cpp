// Busy animation, sand clock, progress bars and the small screen helpers on a
// headless screen.

#include "../test_folder.h"
#include "core/screen_tools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"

namespace {

uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

class ScreenToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("JOINTCALC_SCREEN", "800x600", 1);
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    pxFgc(Nearest_RGB_Color(200, 200, 200));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  void TearDown() override {
    Stop_Busy_Animation();
    for (int s = 0; s < PROGRESS_BAR_SLOTS; ++s) Progress_Bar_Close(s);
    Exit_Prop_Sheets();
    Platform_Reset();
    unsetenv("JOINTCALC_SCREEN");
    unsetenv("DATA");
  }
  static std::vector<uint32_t> Screen() {
    int w, h;
    const uint32_t* p = Platform_Framebuffer(&w, &h);
    return std::vector<uint32_t>(p, p + size_t(w) * size_t(h));
  }
  static int Calls(const char* name, const char* file) {
    int n = 0;
    for (const PlatformDrawCall& c : Platform_Draw_Calls()) n += c.name == name && c.text == file;
    return n;
  }
};

TEST_F(ScreenToolsTest, StoppingWithoutAnAnimationReturnsAtOnce) {
  long long before = Platform_Virtual_Time_Ms();
  EXPECT_EQ(Stop_Busy_Animation(), 0);
  EXPECT_EQ(Platform_Virtual_Time_Ms(), before) << "no sleep";
  EXPECT_EQ(Busy_Animation_Running(), 0);
}

TEST_F(ScreenToolsTest, TheBusyAnimationIsCentredDrawsAndLeavesTheScreenAsItWas) {
  std::vector<uint32_t> before = Screen();
  Platform_Draw_Calls_Record(1);
  Start_Busy_Animation(-1, 200);
  int x = 800 / 2 - 41, y = 600 / 2 - 41;
  // Until the thread has drawn its first frame (bounded: 5 s).
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Platform_Pixel(x + 42, y + 42 - 27) == before[size_t((y + 15) * 800 + x + 42)] &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  EXPECT_EQ(Busy_Animation_Running(), 1);
  Platform_Write_Png(Picture_File("jc-busy-animation.png").c_str());
  Stop_Busy_Animation();
  EXPECT_EQ(Busy_Animation_Running(), 0);
  EXPECT_EQ(Screen(), before) << "the thread put the area back before the stop returned";
  bool centred = false;
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == "pxDrawPartialTransparentDIB" && c.text == "Anima2.bmp")
      centred = centred || (c.args.size() > 5 && c.args[4] == x && c.args[5] == y);
  EXPECT_TRUE(centred);
  Platform_Draw_Calls_Record(0);
}

TEST_F(ScreenToolsTest, ProgressBarsFillTheirWidthAndAreSix) {
  int x = 100, y = 100;
  int slot = Progress_Bar_Open(x, y, 200, 1);
  ASSERT_EQ(slot, 0);
  for (int i = 1; i < PROGRESS_BAR_SLOTS; ++i) EXPECT_EQ(Progress_Bar_Open(100, 150 + 20 * i, 100, 0), i);
  EXPECT_EQ(Progress_Bar_Open(100, 300, 100, 0), -1);
  uint32_t background = Rgb(235, 245, 225), black = Rgb(0, 0, 0);
  Progress_Bar_Set(slot, 0.5);
  Platform_Write_Png(Picture_File("jc-progress-bar.png").c_str());
  Progress_Bar_Set(slot, 0.25);
  EXPECT_EQ(Progress_Bar_Slot(slot)->filled, 50);
  EXPECT_EQ(Platform_Pixel(x + 50, y + 3), black);
  EXPECT_EQ(Platform_Pixel(x + 49, y + 3), Rgb(166, 202, 240));
  EXPECT_EQ(Platform_Pixel(x + 51, y + 3), background);
  EXPECT_EQ(Platform_Pixel(x + 100, y + 3), background) << "the shrink cleared the old end";
  Progress_Bar_Set(slot, 1.5);
  EXPECT_EQ(Progress_Bar_Slot(slot)->filled, 200);
  EXPECT_EQ(Platform_Pixel(x + 199, y), Rgb(32, 96, 192));
  Progress_Bar_Set(slot, -0.2);
  EXPECT_EQ(Progress_Bar_Slot(slot)->filled, 0);
  EXPECT_EQ(Platform_Pixel(x + 100, y + 3), background);
  // The delay waits on the clock after a change, not in a busy loop.
  Progress_Bar_Set_Delay(slot, 0.2);
  long long t = Platform_Virtual_Time_Ms();
  Progress_Bar_Set(slot, 0.5);
  EXPECT_EQ(Platform_Virtual_Time_Ms() - t, 200);
}

TEST_F(ScreenToolsTest, AFramedBarGivesTheScreenBackWhenClosed) {
  std::vector<uint32_t> before = Screen();
  int slot = Progress_Bar_Open(300, 300, 150, 1);
  Progress_Bar_Set(slot, 0.7);
  EXPECT_NE(Screen(), before);
  Progress_Bar_Close(slot);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(Progress_Bar_Slot(slot)->active, 0);
}

TEST_F(ScreenToolsTest, TheSandClockDrawsAFrameEvery50Ms) {
  Platform_Draw_Calls_Record(1);
  Sand_Clock_Start(10, 10, Nearest_RGB_Color(200, 200, 200));
  Sand_Clock_Tick();
  Sand_Clock_Tick();
  EXPECT_EQ(Calls("pxDrawPartialTransparentDIB", "animsandclock.bmp"), 1);
  QVXSleep(50);
  Sand_Clock_Tick();
  EXPECT_EQ(Calls("pxDrawPartialTransparentDIB", "animsandclock.bmp"), 2);
  Platform_Draw_Calls_Record(0);
}

TEST_F(ScreenToolsTest, DeadlinesCountOnTheProgramsClock) {
  Set_Deadline(1.0);
  EXPECT_EQ(Deadline_Passed(), 0);
  QVXSleep(1000);
  EXPECT_EQ(Deadline_Passed(), 1);
}

TEST_F(ScreenToolsTest, ZoomAndRubberRectanglesLeaveTheScreenAsBefore) {
  Set_Zoom_Animation(-1, 99);
  int steps = 0, delay = 0;
  Get_Zoom_Animation(&steps, &delay);
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(delay, 15);
  std::vector<uint32_t> before = Screen();
  long long t = Platform_Virtual_Time_Ms();
  Zoom_Rectangle_Animation(10, 10, 50, 50, 100, 100, 400, 300);
  EXPECT_EQ(Platform_Virtual_Time_Ms() - t, 11 * 15);
  EXPECT_EQ(Screen(), before);
  Platform_Queue_Press(100, 100, 1);
  Platform_Queue_Move(150, 120);
  Platform_Queue_Move(220, 180);
  Platform_Queue_Release(220, 180, 1);
  int x = 0, y = 0;
  Track_Rubber_Rectangle(50, 50, &x, &y);
  EXPECT_EQ(x, 220);
  EXPECT_EQ(y, 180);
  EXPECT_EQ(Screen(), before);
}

TEST_F(ScreenToolsTest, PointsNearASegmentWithinThePickTolerance) {
  Set_Pick_Tolerance(3);
  struct Case {
    double x1, y1, x2, y2, px, py;
    int near;
  } cases[] = {
      {5, 5, 5, 5, 5, 5, 0},       // zero length, even at its point
      {0, 0, 100, 0, 50, 0, 1},    // on it
      {0, 0, 100, 0, 50, 3, 1},    // at the tolerance
      {0, 0, 100, 0, 50, 4, 0},
      {0, 0, 100, 0, 103, 0, 1},   // past the end within the widened box
      {0, 0, 100, 0, 104, 0, 0},
      {0, 0, 100, 100, 52, 48, 1},  // 2.8 px off the diagonal
  };
  for (const Case& c : cases)
    EXPECT_EQ(Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.near) << c.px << ", " << c.py;
  EXPECT_EQ(Get_Pick_Tolerance(), 3);
  EXPECT_EQ(Sign_Of(0), 1);
  EXPECT_EQ(Sign_Of(-0.1), -1);
}

TEST_F(ScreenToolsTest, ButtonsAreRefreshedAndThePictureBoxComesAndGoes) {
  Change_Action_State_PS(7, 3);
  Refresh_Button(7, 1, "Hilfe");
  EXPECT_EQ(Inquire_Action_State_PS(7), 0);
  EXPECT_STREQ(Inquire_Comment_of_Button_PS(7), "Hilfe");
  Refresh_Button(7, 0, nullptr);
  EXPECT_STREQ(Inquire_Comment_of_Button_PS(7), "Hilfe");
  std::vector<uint32_t> before = Screen();
  Show_Picture_Box("Bild", "Anima2.bmp", 200, 86);
  EXPECT_EQ(Screen(), before);
}

TEST_F(ScreenToolsTest, ClearedAreasComeBack) {
  std::vector<uint32_t> before = Screen();
  pxFgc(Nearest_RGB_Color(10, 20, 30));
  pxRect(40, 40, 60, 60);
  std::vector<uint32_t> marked = Screen();
  Clear_Screen_Area(30, 30, 90, 90);
  EXPECT_NE(Screen(), marked);
  Restore_Screen_Area();
  EXPECT_EQ(Screen(), marked);
  (void)before;
}

}  // namespace
