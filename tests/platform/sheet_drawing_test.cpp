// What a person sees of a sheet: its face, frame, title bar and button
// pictures at chosen pixels; the screen beneath given back exactly when it
// goes; the program's drawing state and its record untouched by it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "sheet_fixture.h"

namespace {

using namespace sheettest;

const uint32_t kFace = Rgb(212, 208, 200);

TEST_F(SheetTest, AnActivatedSheetShowsFaceTitleAndButtonPictures) {
  Build_Sheet();
  struct Pixel {
    const char* what;
    int x, y;
    uint32_t rgb;
  };
  const Pixel pixels[] = {
      {"face", 400, 200, kFace},
      {"frame, outer top left", 20, 20, Rgb(255, 255, 255)},
      {"frame, outer bottom right", 619, 459, Rgb(64, 64, 64)},
      {"frame, inner bottom", 300, 458, Rgb(128, 128, 128)},
      {"emphasised title bar", 600, 30, Rgb(10, 36, 106)},
      {"title bar's last row", 600, 43, Rgb(10, 36, 106)},
      {"below the title bar", 600, 44, kFace},
      // The cancel picture at (40, 260): its red cross through the middle.
      {"cancel mark", 40 + 8 + 6, 260 + 5 + 5, Rgb(192, 0, 0)},
      {"cancel mark's gap", 40 + 8 + 1, 260 + 5 + 5, kFace},
      {"cancel button rim", 40, 260, Rgb(255, 255, 255)},
      // The OK picture at (560, 260): the foot of its green tick.
      {"OK mark", 560 + 8 + 5, 260 + 5 + 11, Rgb(0, 128, 0)},
      {"help mark", 500 + 8 + 7, 260 + 5 + 11, Rgb(0, 0, 160)},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(Px(p.x, p.y), p.rgb) << p.what;
  // The title in white on the bar, starting 6 px into it.
  int title_ink = 0;
  for (int y = 22; y <= 43; ++y)
    for (int x = 22; x < 80; ++x) title_ink += Px(x, y) == Rgb(255, 255, 255);
  EXPECT_GT(title_ink, 20);
  for (int y = 22; y <= 43; ++y) EXPECT_NE(Px(26, y), Rgb(255, 255, 255));
  // The picture of it, for a person to look at.
  std::string picture = Picture_File("jc-sheet-elements.png");
  EXPECT_EQ(Platform_Write_Png(picture.c_str()), 0);
}

TEST_F(SheetTest, APlainTitleAndADisabledButtonLookSo) {
  Define_Prop_Sheet(100, 100, 299, 199, 1, 0, "schlicht", 10, 1);
  int b = Add_Single_Button_to_PS(120, 150, SYMBOLIC_BREAK_RASTER, 1);
  Activate_Prop_Sheet();
  EXPECT_EQ(Px(290, 110), Rgb(128, 128, 128));
  Change_Activity_PS(b, -1);
  EXPECT_EQ(Px(120 + 14, 150 + 10), Rgb(160, 160, 160));
  Change_Activity_PS(b, 1);
  EXPECT_EQ(Px(120 + 14, 150 + 10), Rgb(192, 0, 0));
}

TEST_F(SheetTest, UndefineGivesBackThePixelsBeneathAndNestedSheetsInOrder) {
  // Something of the program's under the sheets.
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxRect(0, 0, 639, 479);
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  pxLine(0, 0, 639, 479);
  pxText(200, 200, "unter den Blättern");
  std::vector<uint32_t> before = Screen();
  Define_Prop_Sheet(100, 100, 399, 299, 1, 1, "außen", 10, 1);
  Activate_Prop_Sheet();
  std::vector<uint32_t> outer = Screen();
  EXPECT_NE(outer, before);
  Define_Prop_Sheet(250, 200, 549, 399, 1, 0, "innen", 10, 1);
  Add_Single_Button_to_PS(260, 350, SYMBOLIC_OK_RASTER, 2);
  Activate_Prop_Sheet();
  EXPECT_NE(Screen(), outer);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Screen(), outer);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Screen(), before);
}

TEST_F(SheetTest, TheSheetsDrawingLeavesTheProgramsStateAndRecord) {
  int blue = Nearest_RGB_Color(0, 0, 255);
  pxFgc(blue);
  pxSLn(PX_LINE_DASHED);
  Pop_RFont(RFONT_SMALL);
  pxView(10, 10, 100, 100);
  Platform_Draw_Calls_Record(1);
  Build_Sheet();
  pxRect(10, 10, 20, 20);
  Platform_Draw_Calls_Record(0);
  EXPECT_EQ(pxQFgc(), blue);
  EXPECT_EQ(Platform_Current_RFont(), RFONT_SMALL);
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{10, 10, 100, 100}));
  // Only the program's own call is in the record, with its state.
  const std::vector<PlatformDrawCall>& calls = Platform_Draw_Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "pxRect");
  EXPECT_EQ(calls[0].args, (std::vector<int>{10, 10, 20, 20}));
  EXPECT_EQ(calls[0].colour, blue);
  EXPECT_EQ(calls[0].rgb, Rgb(0, 0, 255));
  EXPECT_EQ(calls[0].font, RFONT_SMALL);
  EXPECT_EQ(calls[0].line_style, PX_LINE_DASHED);
  Push_RFont();
}

TEST_F(SheetTest, TheRecordHoldsEachCallOnceWithItsArguments) {
  int red = Nearest_RGB_Color(255, 0, 0);
  pxFgc(red);
  Platform_Draw_Calls_Record(1);
  pxRTxt(50, 60, "abc", 2, 34);  // draws through pxBTxt: recorded once
  const int xs[3] = {1, 9, 5}, ys[3] = {1, 1, 8};
  pxFill(3, xs, ys);
  pxSULn(0xAAAAAAAAu);
  pxLine(0, 0, 9, 0);
  Platform_Draw_Calls_Record(0);
  pxDot(3, 3);
  const std::vector<PlatformDrawCall>& calls = Platform_Draw_Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "pxRTxt");
  EXPECT_EQ(calls[0].args, (std::vector<int>{50, 60, 34}));
  EXPECT_EQ(calls[0].text, "ab");
  EXPECT_EQ(calls[1].name, "pxFill");
  EXPECT_EQ(calls[1].args, (std::vector<int>{3, 1, 1, 9, 1, 5, 8}));
  EXPECT_EQ(calls[2].line_style, -1);
  EXPECT_EQ(calls[2].pattern, 0xAAAAAAAAu);
  Platform_Draw_Calls_Record(1);
  EXPECT_TRUE(Platform_Draw_Calls().empty());
}

}  // namespace
