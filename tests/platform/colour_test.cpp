/*
 * Checks that a colour triple gets an index that converts back to the same triple, and that
 * negative platform numbers resolve to fixed colours.
 */
#include <gtest/gtest.h>

#include "platform/kvrowin.h"

namespace {

TEST(Colours, NearestColourIsExactAndStablePerTriple) {
  int a = Nearest_RGB_Color(240, 240, 240);
  EXPECT_EQ(a, Nearest_RGB_Color(240, 240, 240));
  EXPECT_EQ(a, Nearest_Color_Index(240, 240, 240));
  // One step of blue must already give another index.
  EXPECT_NE(a, Nearest_RGB_Color(240, 240, 241));
  int r, g, b;
  ASSERT_EQ(Platform_Colour_Rgb(Nearest_RGB_Color(1, 2, 3), &r, &g, &b), 1);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(WHITE_CI, Nearest_Color_Index(255, 255, 255));
  EXPECT_EQ(BLACK_CI, Nearest_Color_Index(0, 0, 0));
}

TEST(Colours, PlatformColourNumbers) {
  EXPECT_EQ(GetQVXColor(-1), Nearest_RGB_Color(212, 208, 200));
  EXPECT_EQ(GetQVXColor(-21), Nearest_RGB_Color(236, 233, 216));
  EXPECT_EQ(GetQVXColor(-999), GetQVXColor(-1));  // unknown: background
  int r, g, b;
  EXPECT_EQ(Platform_Colour_Rgb(-5, &r, &g, &b), 0);
  ASSERT_EQ(Platform_Colour_Rgb(15, &r, &g, &b), 1);  // raw palette white
  // 765 is 3 x 255, so components of at most 255 reach it only as pure white.
  EXPECT_EQ(r + g + b, 765);
}

}  // namespace
