#include <gtest/gtest.h>

#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"

namespace {

TEST(Pointer, MouseEventsUpdateThePointerAndAnEmptyQueueReleasesEverything) {
  Platform_Reset();
  Platform_Log_Mute(1);
  Platform_Queue_Press(10, 20, 1);
  Platform_Queue_Move(15, 25);
  Platform_Queue_Press(15, 25, 2);
  Platform_Queue_Release(15, 25, 1);
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(M_XPOS, 10);
  EXPECT_EQ(M_YPOS, 20);
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_XPOS, 15);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_RIGHT, 1);
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(M_RIGHT, 1);
  // Nothing queued: a "wait for the release" loop must end.
  EXPECT_EQ(Get_Mouse_Event(), 0);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(M_RIGHT, 0);
  EXPECT_EQ(M_XPOS, 15);
}

TEST(Pointer, OtherEventsAtTheHeadAreLeftForTheirCalls) {
  Platform_Reset();
  Platform_Queue_Code(42);
  M_LEFT = 1;  // the program simulates a click
  EXPECT_EQ(Get_Mouse_Event(), 0);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 42);
}

TEST(TreeViewIcon, IsDrawnCentredInItsColourAndKeepsTheDrawingColour) {
  Platform_Reset();
  Init_Grafik_Mode();
  const unsigned char rows[3] = {0xA0, 0x40, 0xA0};  // a 3 x 3 cross
  TreeViewImage icon{3, 3, rows};
  int red = Nearest_RGB_Color(255, 0, 0);
  int blue = Nearest_RGB_Color(0, 0, 255);
  pxFgc(blue);
  Draw_TreeViewImage(&icon, 100, 50, red);
  EXPECT_EQ(pxQFgc(), blue);
  EXPECT_EQ(Platform_Pixel(99, 49), 0xFF0000u);
  EXPECT_EQ(Platform_Pixel(100, 50), 0xFF0000u);
  EXPECT_EQ(Platform_Pixel(101, 51), 0xFF0000u);
  EXPECT_NE(Platform_Pixel(100, 49), 0xFF0000u);  // a clear bit
  Draw_TreeViewImage(nullptr, 0, 0, red);
}

}  // namespace
