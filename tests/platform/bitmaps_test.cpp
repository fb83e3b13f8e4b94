// Bitmaps with their key colour and source rectangles, and screen saves.

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "draw_fixture.h"

namespace {

class Bitmaps : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    std::string tmpl = ::testing::TempDir() + "bitmaps_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    folder_ = tmpl;
  }
  void TearDown() override {
    for (const std::string& f : files_) std::remove(f.c_str());
    rmdir(folder_.c_str());
    unsetenv("EXEC");
    DrawTest::TearDown();
  }
  std::string Bmp(const std::string& name, int w, int h, const std::vector<uint32_t>& px, int bpp = 24,
                  bool top_down = false) {
    std::string path = folder_ + "/" + name;
    EXPECT_TRUE(Write_Test_Bmp(path, w, h, px, bpp, top_down));
    files_.push_back(path);
    return path;
  }
  // A strip of 8 x 2 pixels whose columns have the red values 10, 20 ... 80.
  std::string Strip() {
    std::vector<uint32_t> px;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 8; ++x) px.push_back(Rgb(10 * (x + 1), 0, y * 100));
    return Bmp("strip.bmp", 8, 2, px);
  }
  int Missing_Lines() {
    int n = 0;
    for (const std::string& l : Platform_Log_Lines()) n += l.rfind("BITMAP-MISSING", 0) == 0;
    return n;
  }
  std::string folder_;
  std::vector<std::string> files_;
};

const uint32_t kKey = Rgb(255, 0, 255), kRed = Rgb(200, 0, 0), kGreen = Rgb(0, 200, 0);

TEST_F(Bitmaps, KeyColourIsTransparentByRgbIndexOrTopLeftPixel) {
  // key red / key green
  // green / red
  std::string file = Bmp("keys.bmp", 2, 2, {kKey, kRed, kGreen, kKey});
  pxDrawTransparentDIB(file.c_str(), 10, 10, 11, 11, 201, -1, 255, 0, 255);
  EXPECT_EQ(Px(10, 10), background);
  EXPECT_EQ(Px(11, 10), kRed);
  EXPECT_EQ(Px(10, 11), kGreen);
  EXPECT_EQ(Px(11, 11), background);

  // The key as a colour index, when the RGB arguments are not all given.
  pxDrawTransparentDIB(file.c_str(), 20, 10, 21, 11, 201, Nearest_RGB_Color(200, 0, 0), -1, 0, 0);
  EXPECT_EQ(Px(20, 10), kKey);
  EXPECT_EQ(Px(21, 10), background);

  // Neither: the picture's top-left pixel.
  pxDrawTransparentDIB(file.c_str(), 30, 10, 31, 11, 201, -1, -1, -1, -1);
  EXPECT_EQ(Px(30, 10), background);
  EXPECT_EQ(Px(31, 10), kRed);

  // Without a key everything is copied.
  pxDrawDIB(file.c_str(), 40, 10, 41, 11);
  EXPECT_EQ(Px(40, 10), kKey);
}

TEST_F(Bitmaps, PaletteAndTopDownFilesReadTheSame) {
  const std::vector<uint32_t> px = {kRed, kGreen, kKey, Rgb(1, 2, 3), Rgb(4, 5, 6), kRed};
  std::string a = Bmp("a.bmp", 3, 2, px, 8);
  std::string b = Bmp("b.bmp", 3, 2, px, 24, true);
  pxDrawDIB(a.c_str(), 0, 0, 2, 1);
  pxDrawDIB(b.c_str(), 0, 5, 2, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Px(i % 3, i / 3), px[size_t(i)]) << i;
    EXPECT_EQ(Px(i % 3, 5 + i / 3), px[size_t(i)]) << i;
  }
}

TEST_F(Bitmaps, PartialSourceRectangles) {
  std::string file = Strip();
  struct Case {
    int sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1;
    int first_column, columns, rows;  // what lands at the destination's top left
  };
  const Case cases[] = {
      {2, 0, 4, 1, 10, 10, 30, 30, 2, 3, 2},    // inclusive corners
      {5, 0, 2, 2, 10, 10, 30, 30, 5, 2, 2},    // 2 < 5: a width; the height is cut at the picture
      {3, 0, -1, -1, 10, 10, 12, 10, 3, 3, 1},  // -1: as large as the destination
      {0, 0, 7, 1, 10, 10, 14, 10, 0, 5, 1},    // cut to the destination
      {6, 1, 9, 5, 10, 10, 30, 30, 6, 2, 1},    // cut at the picture's edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx0 << "," << c.sy0 << "," << c.sx1 << "," << c.sy1);
    Platform_Reset_Drawing();
    pxDrawPartialTransparentDIB(file.c_str(), c.sx0, c.sy0, c.sx1, c.sy1, c.dx0, c.dy0, c.dx1, c.dy1, 201, -1,
                                255, 255, 255);
    InkBox ink = Ink();
    EXPECT_EQ(ink.count, c.columns * c.rows);
    EXPECT_EQ(ink.x0, c.dx0);
    EXPECT_EQ(ink.y0, c.dy0);
    EXPECT_EQ(Px(c.dx0, c.dy0), Rgb(10 * (c.first_column + 1), 0, c.sy0 * 100));
    EXPECT_EQ(Px(c.dx0 + c.columns - 1, c.dy0), Rgb(10 * (c.first_column + c.columns), 0, c.sy0 * 100));
  }
}

TEST_F(Bitmaps, ScaledToFitKeepingTheAspectRatioAndClippedToTheViewport) {
  std::string file = Bmp("pair.bmp", 2, 1, {kRed, kGreen});
  pxDrawTransparentDIB(file.c_str(), 10, 10, 29, 29, 210, -1, 0, 0, 255);
  InkBox ink = Ink();
  EXPECT_EQ(ink.count, 20 * 10);
  EXPECT_EQ(ink.x0, 10);
  EXPECT_EQ(ink.x1, 29);
  EXPECT_EQ(ink.y0, 15);  // centred in the 20 rows
  EXPECT_EQ(ink.y1, 24);
  EXPECT_EQ(Px(19, 20), kRed);
  EXPECT_EQ(Px(20, 20), kGreen);

  Platform_Reset_Drawing();
  pxView(0, 0, 24, 59);
  pxDrawDIB(file.c_str(), 24, 3, 30, 3);
  EXPECT_EQ(Px(24, 3), kRed);
  EXPECT_EQ(Px(25, 3), background);
  pxDrawDIB(file.c_str(), -1, 5, 5, 5);  // partly off the screen
  EXPECT_EQ(Px(0, 5), kGreen);
}

TEST_F(Bitmaps, RelativeNamesAreFoundInTheProgramFolderInAnyCase) {
  Bmp("PIC.BMP", 1, 1, {kGreen});
  setenv("EXEC", folder_.c_str(), 1);
  pxDrawDIB("pic.bmp", 3, 3, 3, 3);
  EXPECT_EQ(Px(3, 3), kGreen);
  EXPECT_EQ(Missing_Lines(), 0);
}

TEST_F(Bitmaps, MissingOrBrokenFilesDrawNothingAndAreLoggedOnce) {
  std::string missing = folder_ + "/none.bmp";
  pxDrawDIB(missing.c_str(), 0, 0, 10, 10);
  pxDrawTransparentDIB(missing.c_str(), 0, 0, 10, 10, 201, -1, -1, -1, -1);
  EXPECT_EQ(Missing_Lines(), 1);

  std::string broken = folder_ + "/broken.bmp";
  files_.push_back(broken);
  std::ofstream(broken, std::ios::binary) << "BM this is not a picture";
  pxDrawPartialTransparentDIB(broken.c_str(), 0, 0, -1, -1, 0, 0, 10, 10, 201, -1, -1, -1, -1);
  // A header promising more rows than the file holds.
  std::string short_file = Bmp("short.bmp", 4, 4, std::vector<uint32_t>(16, kRed));
  ASSERT_EQ(truncate(short_file.c_str(), 70), 0);
  pxDrawDIB(short_file.c_str(), 0, 0, 10, 10);
  pxDrawDIB(nullptr, 0, 0, 10, 10);
  EXPECT_EQ(Ink().count, 0);
  EXPECT_EQ(Missing_Lines(), 3);

  // No vector pictures are shipped.
  EXPECT_EQ(Draw_RPC_File("HILFE", 0, 0), 0);
  EXPECT_EQ(Missing_Lines(), 4);
  ASSERT_FALSE(Platform_Log_Lines().empty());
  EXPECT_EQ(Platform_Log_Lines().back(), "BITMAP-MISSING HILFE.RPC");
}

TEST_F(Bitmaps, ScreenSavesNestAndRestoreByRectangle) {
  pxFgc(Nearest_RGB_Color(200, 0, 0));
  pxRect(0, 0, 9, 9);
  Save_Screen_Rectangle(0, 0, 9, 9);  // red
  pxFgc(Nearest_RGB_Color(0, 200, 0));
  pxRect(0, 0, 19, 19);
  Save_Screen_Rectangle(5, 5, 14, 14);  // green, overlapping the first
  pxFgc(BLACK_CI);
  pxRect(0, 0, 19, 19);

  Restore_Screen_Rectangle(9, 9, 0, 0);  // the older save, by its rectangle in any order
  EXPECT_EQ(Px(2, 2), kRed);
  EXPECT_EQ(Px(9, 9), kRed);
  EXPECT_EQ(Px(12, 12), black);
  Restore_Screen_Rectangle(0, 0, 9, 9);  // dropped already: nothing
  Restore_Screen_Rectangle();            // the newest of all
  EXPECT_EQ(Px(9, 9), kGreen);
  EXPECT_EQ(Px(14, 14), kGreen);
  EXPECT_EQ(Px(2, 2), kRed);
  pxFgc(BLACK_CI);
  pxRect(0, 0, 19, 19);
  Restore_Screen_Rectangle();  // none left
  EXPECT_EQ(Px(9, 9), black);

  // A restore puts back exactly, whatever viewport and mode are in force.
  pxRect(0, 0, 3, 3);
  Save_Screen_Rectangle(-2, -2, 3, 3);  // partly off the screen
  pxFgc(Nearest_RGB_Color(0, 200, 0));
  pxRect(0, 0, 3, 3);
  pxView(10, 10, 20, 20);
  pxSBop(3);
  Restore_Screen_Rectangle(-2, -2, 3, 3);
  pxSBop(0);
  pxView(0, 0, 79, 59);
  EXPECT_EQ(Px(0, 0), black);
  EXPECT_EQ(Px(3, 3), black);

  // The caller's own buffer.
  std::vector<unsigned char> buffer(size_t(pxQSvR(0, 0, 3, 3)));
  EXPECT_EQ(buffer.size(), 4u * 4u * 4u + 16u);
  pxSvRc(0, 0, 3, 3, buffer.data());
  pxRect(0, 0, 3, 3);
  pxStRc(3, 3, 0, 0, buffer.data());
  EXPECT_EQ(Px(0, 0), black);
  pxRect(0, 0, 3, 3);
  pxStRc(0, 0, 4, 4, buffer.data());  // saved from another size: left alone
  EXPECT_EQ(Px(0, 0), kGreen);
}

}  // namespace
