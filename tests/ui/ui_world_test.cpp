// The world-to-pixel transform, dimension texts, wide lines and dots, the
// lightening of colours and the picture menus, on the headless screen.

#include "ui/ui_world.h"

#include <cmath>
#include <string>

#include "view_fixture.h"

namespace {

using viewtest::Calls;
using viewtest::Picture_Path;
using viewtest::ViewTest;

class WorldTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    World_Set_Transform(0, 0, 0, 1, 1);
    World_Set_Line_Width(1);
    World_Set_Line_Style(0);
  }
};

TEST_F(WorldTest, TransformMapsAndMapsBack) {
  struct Case {
    double x0, y0, angle, sx, sy, wx, wy, px, py;
  };
  const Case cases[] = {
      {10, 10, 0, 2, -2, 15, 20, 10, -20},
      {0, 0, M_PI / 2, 1, 1, 0, 1, 1, 0},  // turned a quarter: world y runs along pixel x
      {1, 2, 0, 10, -10, 1, 2, 0, 0},      // the origin goes to pixel (0, 0)
  };
  for (const Case& c : cases) {
    World_Set_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
    double x = c.wx, y = c.wy;
    World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, c.px, 1e-9);
    EXPECT_NEAR(y, c.py, 1e-9);
    Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, c.wx, 1e-9);
    EXPECT_NEAR(y, c.wy, 1e-9);
  }
  World_Set_Transform(10, 10, 0, 2, -2);
  double len = 3;
  World_To_Pixel_Opt(&len, nullptr);
  EXPECT_DOUBLE_EQ(len, 6);
  EXPECT_DOUBLE_EQ(World_Pixel_Distance(15, 20, 13, -16), 5);
}

TEST_F(WorldTest, DimensionTextsInCentimetresAndMetres) {
  struct Case {
    double d;
    bool drawn;
    const char* main;
    const char* small;
  };
  const Case cases[] = {
      {0.125, true, "12", "5"},   {0.004, false, "", ""}, {2.346, true, "2.34", "5"},
      {2.348, true, "2.35", ""},  {0.30, true, "30", ""}, {1.0, true, "1.00", ""},
  };
  for (const Case& c : cases) {
    char main_text[32], small_text[8];
    EXPECT_EQ(World_Dimension_Cm_Texts(c.d, main_text, small_text), c.drawn) << c.d;
    EXPECT_STREQ(main_text, c.main) << c.d;
    EXPECT_STREQ(small_text, c.small) << c.d;
  }
}

TEST_F(WorldTest, DimensionLineDrawsItsThreeLinesAndBothTexts) {
  World_Set_Transform(0, 0, 0, 200, -200);  // 200 px per metre
  Platform_Draw_Calls_Record(1);
  World_Dimension_Cm(2, 0.5, -1.5, 0.625, -1.5, 20);
  Platform_Draw_Calls_Record(0);
  ASSERT_EQ(Calls("pxLine").size(), 3u);
  // The text "12" stands 10 px above the line's middle (pixel y 300 - 10).
  int ink = 0;
  for (int y = 280; y <= 300; ++y)
    for (int x = 100; x <= 125; ++x) ink += Px(x, y) != Px(5, 5);
  EXPECT_GT(ink, 10);
  Platform_Write_Png(Picture_Path("jc-world-dimension.png").c_str());
  // The dimension line runs 5 px past both points: 100 - 5 to 125 + 5.
  auto line = Calls("pxLine")[0];
  EXPECT_EQ(line.args[0], 95);
  EXPECT_EQ(line.args[2], 130);
}

TEST_F(WorldTest, DotOfWidthTwoIsOnePixel) {
  World_Set_Line_Width(2);
  Platform_Draw_Calls_Record(1);
  World_Dot(40, 50);
  Platform_Draw_Calls_Record(0);
  ASSERT_EQ(Calls("pxDot").size(), 1u);
  EXPECT_TRUE(Calls("pxFill").empty());
  World_Set_Line_Width(6);
  Platform_Draw_Calls_Record(1);
  World_Dot(40, 50);
  Platform_Draw_Calls_Record(0);
  ASSERT_EQ(Calls("pxFill").size(), 1u);
  EXPECT_EQ(Calls("pxFill")[0].args[0], 72);
}

TEST_F(WorldTest, WideDashedLinesAreParallelOnePixelLines) {
  struct Case {
    int width, style;
    double x2, y2;
    int lines, thick;
  };
  const Case cases[] = {
      {2, PX_LINE_DASHED, 100, 10, 2, 0},  // mostly across: copies one pixel apart in y
      {3, PX_LINE_DASHED, 10, 100, 3, 0},  // mostly down: in x
      {2, 0, 100, 10, 0, 1},               // solid: one thick line
      {5, PX_LINE_DASHED, 100, 10, 0, 1},
      {0, 0, 100, 10, 0, 0},               // width 0 draws nothing
  };
  for (const Case& c : cases) {
    World_Set_Line_Width(c.width);
    World_Set_Line_Style(c.style);
    Platform_Draw_Calls_Record(1);
    World_Line(10, 10, c.x2, c.y2);
    Platform_Draw_Calls_Record(0);
    auto lines = Calls("pxLine");
    ASSERT_EQ(int(lines.size()), c.lines) << c.width;
    EXPECT_EQ(int(Calls("pxTkLn").size()), c.thick) << c.width;
    if (c.lines >= 2) {
      bool across = c.x2 > c.y2;
      int shift = across ? lines[0].args[1] - lines[1].args[1] : lines[0].args[0] - lines[1].args[0];
      EXPECT_EQ(shift, 1);
      EXPECT_EQ(lines[1].line_style, c.style);
    }
  }
}

// Fishkin's HSL (Graphics Gems, 1990): (0, 88, 176) has H = 210 deg,
// S = 1, L = 0.345; L x 1.1 = 0.380 gives (0, 97, 194). (200, 0, 0) has
// L = 0.392, x 1.2 = 0.471 gives (240, 0, 0).
TEST_F(WorldTest, LighteningInHsl) {
  struct Case {
    int r, g, b;
    double percent;
    int er, eg, eb;
  };
  const Case cases[] = {
      {0, 88, 176, 10, 0, 97, 194},
      {200, 0, 0, 20, 240, 0, 0},        // a pure red lightens too
      {200, 200, 200, 50, 255, 255, 255},  // lightness capped at 1
      {0, 0, 0, 30, 0, 0, 0},
      {100, 50, 50, -200, 0, 0, 0},      // lightness 0 or less is black
  };
  for (const Case& c : cases) {
    int r = c.r, g = c.g, b = c.b;
    Rgb_Lighten(&r, &g, &b, c.percent);
    EXPECT_EQ(r, c.er) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(g, c.eg);
    EXPECT_EQ(b, c.eb);
  }
  int r, g, b;
  pxQCR(Colour_Lighten(Nearest_RGB_Color(0, 88, 176), 10), &r, &g, &b);
  EXPECT_EQ(r * 65536 + g * 256 + b, 0 * 65536 + 97 * 256 + 194);
}

class PictureMenuTest : public WorldTest {
 protected:
  static constexpr int kX0 = 200, kY0 = 150;
  const char* const comments[3] = {"eins", "zwei", "drei"};
  int Menu() { return Picture_Menu_Row(60, 60, kX0, kY0, "Art", 40, 30, 3, comments, "nopicture.bmp"); }
  static int Button_X(int i) { return kX0 + 7 + i * 45; }
  static int Button_Y() { return kY0 + RFONT_HEIGHT + 12; }
};

TEST_F(PictureMenuTest, RowFrameAndChoice) {
  int x1, y1;
  Picture_Menu_Row_Frame(kX0, kY0, "Art", 40, 30, 3, &x1, &y1);
  EXPECT_EQ(x1 - kX0 + 1, 146);  // 3 x 40 + 2 x 5 + 16
  EXPECT_EQ(y1 - kY0 + 1, RFONT_HEIGHT + 50);
  Platform_Queue_Click(Button_X(1) + 20, Button_Y() + 15);
  EXPECT_EQ(Menu(), 2);
  Platform_Queue_Click(kX0 - 50, kY0 - 50);
  EXPECT_EQ(Menu(), 99);
  Platform_Queue_Click(kX0 + 2, kY0 + 2);  // on the sheet beside the pictures
  EXPECT_EQ(Menu(), 99);
}

TEST_F(PictureMenuTest, PointerGoesBackWhereItWasLeft) {
  Platform_Queue_Click(Button_X(2) + 9, Button_Y() + 4);
  ASSERT_EQ(Menu(), 3);
  int rx, ry;
  Picture_Menu_Last_Position(0, &rx, &ry);
  EXPECT_EQ(rx, Button_X(2) + 9 - kX0);
  EXPECT_EQ(ry, Button_Y() + 4 - kY0);
  Platform_Queue_Code(1);  // ends the wait without moving the pointer
  EXPECT_EQ(Menu(), 1);
  EXPECT_EQ(M_XPOS, Button_X(2) + 9);
  EXPECT_EQ(M_YPOS, Button_Y() + 4);
}

TEST_F(PictureMenuTest, ZoomAndMenuLeaveTheScreenAsBefore) {
  Px_Fill_Rect_Colour(0, 0, 400, 300, Nearest_RGB_Color(30, 120, 60));
  auto before = Screen();
  Zoom_Rect_Animation(60, 60, 60, 60, kX0, kY0, kX0 + 145, kY0 + 80);
  EXPECT_EQ(Screen(), before);
  Platform_Queue_Click(Button_X(0) + 5, Button_Y() + 5);
  EXPECT_EQ(Menu(), 1);
  EXPECT_EQ(Screen(), before);
}

TEST_F(WorldTest, PreviewButtonHasItsTooltip) {
  Define_Sheet();
  int b = Add_Preview_Button(100, 100, 7);
  EXPECT_STREQ(Inquire_Comment_of_Button_PS(b), "optische Kontrolle");
  Activate_Prop_Sheet();
  Platform_Write_Png(Picture_Path("jc-preview-button.png").c_str());
  Platform_Queue_Click(110, 108);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
}

}  // namespace
