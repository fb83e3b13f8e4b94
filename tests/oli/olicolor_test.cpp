// Colour records with lightness, the plot palette, pen roles and the style bracket.

#include "oli/olicolor.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing_capture.h"
#include "oli/uoliplot.h"
#include "platform/kvrowin.h"

namespace {

class ColorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    for (PlotPaletteSlot& s : g_plot_palette) s = {0, 0, 0};
    for (int& r : g_plot_pen_roles) r = 0;
    Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 1, 1, 0, nullptr);
    doc.Take();
  }
  RecordCapture doc;
};

TEST_F(ColorTest, PaletteResetSetsTheTwentyOnePresetsAndClearsTheRest) {
  g_plot_palette[29] = {7, 8, 9};
  Plot_Reset_Palette();
  const PlotPaletteSlot presets[21] = {
      {0, 0, 0},      {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},  {125, 125, 255},
      {30, 30, 255},  {30, 30, 150},   {100, 255, 100}, {0, 98, 0},      {30, 150, 30},  {255, 255, 100},
      {255, 255, 50}, {128, 64, 0},    {128, 128, 0},   {224, 224, 224}, {72, 69, 126},  {233, 233, 233},
      {250, 250, 250}, {165, 75, 165}, {171, 12, 36},
  };
  for (int i = 0; i < 21; ++i) {
    int r, g, b;
    EXPECT_EQ(Plot_Get_Palette_Color(i, &r, &g, &b), 0) << i;
    EXPECT_EQ(r, presets[i].r) << i;
    EXPECT_EQ(g, presets[i].g) << i;
    EXPECT_EQ(b, presets[i].b) << i;
  }
  for (int i = 21; i <= 28; ++i) {
    int r = 5, g = 5, b = 5;
    EXPECT_EQ(Plot_Get_Palette_Color(i, &r, &g, &b), 1) << i;
    EXPECT_EQ(r + g + b, 0) << i;
  }
  // Slot 29 keeps what it held.
  int r, g, b;
  EXPECT_EQ(Plot_Get_Palette_Color(29, &r, &g, &b), 0);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(Plot_Get_Palette_Color(30, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Plot_Get_Palette_Color(-1, &r, &g, &b), 1);

  const int roles[28] = {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7,
                         6,  5,  4,  3,  13, 1,  2,  1,  0,  0,  59, 26, 43, 34};
  for (int k = 0; k < 28; ++k) EXPECT_EQ(g_plot_pen_roles[k], roles[k]) << k;
  Plot_Set_Pen_Role_Pair(4, 9);
  EXPECT_EQ(g_plot_pen_roles[19], 4);
  EXPECT_EQ(g_plot_pen_roles[23], 9);
}

TEST_F(ColorTest, PaletteSlotsWriteLineColours) {
  Plot_Reset_Palette();
  Plot_Use_Palette_Color(25);  // unset
  Plot_Use_Palette_Color(30);  // outside
  EXPECT_EQ(doc.Take(), "");
  Plot_Use_Palette_Color(29);  // never set, (0, 0, 0) from the start
  Plot_Use_Palette_Color(20);
  Plot_Use_Palette_Color(9);
  EXPECT_EQ(doc.Take(), "50 0 0 0\n50 171 12 36\n50 0 98 0\n");
}

TEST_F(ColorTest, PackedColoursHoldRedInTheLowByte) {
  EXPECT_EQ(Color_Pack_Rgb(300, -5, 12), 255 | 0 << 8 | 12 << 16);
  int r, g, b;
  Color_Unpack_Rgb(0x123456, &r, &g, &b);
  EXPECT_EQ(r, 0x56);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x12);
  Color_Unpack_Rgb(0x123456, nullptr, nullptr, nullptr);
  Oli_Set_Line_Color(255);
  Oli_Set_Fill_Color(Color_Pack_Rgb(1, 2, 3));
  EXPECT_EQ(doc.Take(), "50 255 0 0\n51 1 2 3\n");
}

TEST_F(ColorTest, LightnessInTheHslModel) {
  // Expected values from the HSL conversion of the CSS Color Module Level 3
  // (section 4.2.4), worked by hand:
  // (30, 150, 30): H 120, S 2/3, L 90/255; +20 % gives L 108/255 and
  // rgb 36, 180, 36.
  Oli_Set_Fill_Lightness(20);
  doc.Take();
  Oli_Set_Fill_Color_Rgb(30, 150, 30);
  EXPECT_EQ(doc.Take(), "51 36 180 36\n");
  // hsl(0, 100 %, 60 %) is rgb(255, 51, 51): a red is lightened like any colour.
  Oli_Set_Line_Color_Rgb(255, 0, 0);
  Oli_Set_Line_Lightness(20);
  // Blue with the fill lightness of +20 % still set: hsl(240, 100 %, 60 %) is
  // rgb(51, 51, 255); darkened by half, hsl(240, 100 %, 25 %) is rgb(0, 0, 128).
  Oli_Set_Fill_Color_Rgb(0, 0, 255);
  Oli_Set_Fill_Lightness(-50);
  EXPECT_EQ(doc.Take(), "50 255 0 0\n50 255 51 51\n51 51 51 255\n51 0 0 128\n");
}

// Colours after each other that differ in one component each, all lightened
// by 20 %: a pure hue (L 50 %, S 100 %) goes to L 60 %, its full components
// staying 255 and its empty ones becoming 2 L - 1 = 0.2, that is 51.
TEST_F(ColorTest, EachComponentChangeGivesItsOwnColour) {
  struct Case {
    int r, g, b;
    const char* record;
  } cases[] = {{255, 0, 0, "50 255 51 51\n"},   {255, 255, 0, "50 255 255 51\n"}, {0, 255, 0, "50 51 255 51\n"},
               {0, 255, 255, "50 51 255 255\n"}, {0, 0, 255, "50 51 51 255\n"},   {255, 0, 255, "50 255 51 255\n"},
               {255, 0, 0, "50 255 51 51\n"}};
  Oli_Set_Line_Lightness(20);
  doc.Take();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Oli_Set_Line_Color_Rgb(c.r, c.g, c.b);
    EXPECT_EQ(doc.Take(), c.record);
  }
}

TEST_F(ColorTest, LightnessKeepsComponentsWithinOneByte) {
  struct Case {
    int r, g, b;
    double percent;
    int er, eg, eb;
  } cases[] = {
      {255, 255, 255, 50, 255, 255, 255},  // white cannot get lighter
      {200, 200, 200, 100, 255, 255, 255},
      {30, 150, 30, -100, 0, 0, 0},
      {0, 0, 0, 40, 0, 0, 0},
      {128, 64, 0, 0, 128, 64, 0},  // no change keeps the colour
      {165, 75, 165, 0, 165, 75, 165},
  };
  for (const Case& c : cases) {
    int r, g, b;
    Color_Adjust_Lightness(c.r, c.g, c.b, c.percent, &r, &g, &b);
    SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b << " " << c.percent);
    EXPECT_EQ(r, c.er);
    EXPECT_EQ(g, c.eg);
    EXPECT_EQ(b, c.eb);
  }
}

TEST_F(ColorTest, LightenAndDarkenGiveThePlatformColour) {
  // The HSL values of the lightness test above (CSS Color Module Level 3,
  // section 4.2.4): (30, 150, 30) lightened by 20 % is (36, 180, 36); blue
  // darkened by 50 % is (0, 0, 128).
  EXPECT_EQ(Color_Lighten(Color_Pack_Rgb(30, 150, 30), 20), Nearest_RGB_Color(36, 180, 36));
  EXPECT_EQ(Color_Darken(Color_Pack_Rgb(0, 0, 255), 50), Nearest_RGB_Color(0, 0, 128));
  EXPECT_EQ(Color_Darken(Color_Pack_Rgb(0, 0, 255), -20), Color_Lighten(Color_Pack_Rgb(0, 0, 255), 20));
  EXPECT_EQ(Color_Lighten(Color_Pack_Rgb(128, 64, 0), 0), Nearest_RGB_Color(128, 64, 0));
  EXPECT_EQ(doc.Take(), "");  // no records
}

TEST_F(ColorTest, ColourRecordsOffStoresWithoutWriting) {
  Oli_Set_Color_Records(0);
  Oli_Set_Fill_Color_Rgb(30, 150, 30);
  Oli_Set_Line_Color(0x00FF00);
  Oli_Open_Style_Bracket();
  Oli_Mark_Style_Fill_Part();
  Oli_Close_Style_Bracket();
  Oli_Write_Style_Bracket(3, 33);
  EXPECT_EQ(doc.Take(), "");
  EXPECT_EQ(g_oli_graphic.fill_g, 150);
  EXPECT_EQ(g_oli_graphic.line_g, 255);
  EXPECT_EQ(g_oli_graphic.style_value, 0);
  Oli_Set_Color_Records(1);
  Oli_Set_Fill_Lightness(0);
  EXPECT_EQ(doc.Take(), "51 30 150 30\n");
}

TEST_F(ColorTest, StyleBracket) {
  Oli_Open_Style_Bracket();
  Oli_Mark_Style_Fill_Part();
  Oli_Close_Style_Bracket();
  EXPECT_EQ(doc.Take(), "61\n59\n60\n");
  Oli_Write_Style_Bracket(3, 33);
  EXPECT_EQ(doc.Take(), "61\n62 3\n59\n 20  33\n60\n");
  EXPECT_EQ(g_oli_graphic.style_value, 3);
  Oli_Set_Filling_Enabled(0);
  Oli_Write_Style_Bracket(4, 33);
  EXPECT_EQ(doc.Take(), "20 0\n");
  EXPECT_EQ(g_oli_graphic.style_value, 4);
}

}  // namespace
