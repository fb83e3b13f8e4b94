#include <gtest/gtest.h>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"

namespace {

int Width(const char* t) {
  int x0, y0, x1, y1;
  pxQTxX(t, -1, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 0);
  EXPECT_LT(y0, 0);
  EXPECT_GT(y1, 0);
  return x1 - x0;
}

TEST(RasterFonts, PopSelectsAndKeepsThePreviousPushReturns) {
  Platform_Reset();
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
  Pop_RFont(RFONT_SMALL | 0x10000);  // style bits are not part of the font
  EXPECT_EQ(Platform_Current_RFont(), RFONT_SMALL);
  EXPECT_EQ(RFONT_HEIGHT, 10);
  Pop_RFont(RFONT_FIXED);
  EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
  Push_RFont();
  EXPECT_EQ(Platform_Current_RFont(), RFONT_SMALL);
  Push_RFont();
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
  Push_RFont();  // nothing kept: stays
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
  Pop_RFont(12345);  // unknown id: the normal font
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
}

TEST(RasterFonts, ExtentGrowsWithTheTextAndHonoursTheLength) {
  Platform_Reset();
  Pop_RFont(RFONT_FIXED);
  EXPECT_EQ(Width("abc"), 24);
  int x0, y0, x1, y1;
  pxQTxX("abcdef", 2, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x1, 16);
  Push_RFont();
  // The normal font is proportional: a wide letter takes more room.
  EXPECT_GT(Width("MMMM"), Width("iiii"));
  EXPECT_EQ(Width(""), 0);
}

}  // namespace
