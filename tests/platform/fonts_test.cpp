#include <gtest/gtest.h>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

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

namespace {

// The rows of ink of one character drawn alone: the runs of rows with ink,
// top to bottom.
int Ink_Row_Runs(const char* c, int font) {
  Platform_Reset_Drawing();
  Init_Grafik_Mode();
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(0, 0, 99, 99);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  Pop_RFont(font);
  pxText(20, 50, c);
  Push_RFont();
  int runs = 0;
  bool in_run = false;
  for (int y = 0; y < 100; ++y) {
    bool ink = false;
    for (int x = 0; x < 100; ++x) ink = ink || Platform_Pixel(x, y) == 0;
    if (ink && !in_run) ++runs;
    in_run = ink;
  }
  return runs;
}

}  // namespace

TEST(RasterFonts, TheDotsOfCapitalUmlautsStandClearOfTheLetter) {
  Platform_Reset();
  for (int font : {RFONT_FIXED, RFONT_NORMAL, RFONT_LARGE, RFONT_SMALL, RFONT_EDITOR})
    for (const char* c : {"Ä", "Ö", "Ü", "ä"}) EXPECT_GE(Ink_Row_Runs(c, font), 2) << font << " " << c;
  Platform_Reset();
}
