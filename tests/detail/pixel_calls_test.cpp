// What the sketches rely on of the platform's pixel calls, read back from the
// framebuffer: colours, fills with holes, line styles, placed and wrapped
// texts, the dot mask, fonts and the symbol glyphs.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/pixel_shapes.h"
#include "pixkit_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class PixelCalls : public KitTest {
 protected:
  // The pixels of a 200 px line at row y drawn in the style, as '#' and '.'.
  static std::string Styled_Row(int style, int width, int y) {
    pxSLn(style);
    pxTkLn(20, y, 219, y, width);
    pxSLn(PX_LINE_SOLID);
    return Row(y, 20, 219);
  }
  // The ink of one character at (x, baseline y) in a font, row by row.
  static std::vector<std::string> Glyph(const char* text, int x, int y, int font = RFONT_NORMAL) {
    Platform_Reset_Drawing();
    Pop_RFont(font);
    pxText(x, y, text, 1);
    Push_RFont();
    std::vector<std::string> rows;
    InkBox ink = Ink();
    for (int r = ink.y0; r <= ink.y1; ++r) rows.push_back(Row(r, ink.x0, ink.x1));
    return rows;
  }
};

std::vector<uint32_t> Snapshot() {
  int w, h;
  const uint32_t* p = Platform_Framebuffer(&w, &h);
  return std::vector<uint32_t>(p, p + size_t(w) * h);
}

int Ink_Of(const std::string& row) { return int(std::count(row.begin(), row.end(), '#')); }

TEST_F(PixelCalls, TheDrawingColourIsSetAndReadBackInBothForms) {
  for (int colour : {fill, line, caller, GetQVXColor(-21)}) {
    pxFgc(colour);
    int read = -7;
    pxQFgc(&read);
    EXPECT_EQ(read, colour);
    EXPECT_EQ(pxQFgc(), colour);
    pxRect(10, 10, 12, 12);
    int r, g, b;
    Platform_Colour_Rgb(colour, &r, &g, &b);
    EXPECT_EQ(Px(11, 11), Rgb(r, g, b));
  }
  // A negative colour is kept as given and paints nothing.
  Restart();
  pxFgc(-1);
  EXPECT_EQ(pxQFgc(), -1);
  pxRect(10, 10, 50, 50);
  EXPECT_EQ(Ink().count, 0);
}

TEST_F(PixelCalls, AHollowSectionFilledAsOneBridgedPolygonKeepsItsHole) {
  // A hollow section of 42 points as the profile sketch builds it: the outer
  // outline with rounded corners, back to its start, across to the inner
  // outline, which runs the other way round, and back across.
  std::vector<int> xs, ys;
  auto corners = [&](int half_w, int half_h, int r, int dir) {
    const int cx[4] = {1, -1, -1, 1}, cy[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
      int q = dir > 0 ? k : 3 - k;
      for (int i = 0; i < 5; ++i) {
        int step = dir > 0 ? i : 4 - i;
        double phi = (q + step / 4.0) * kPi / 2;
        xs.push_back(200 + cx[q] * (half_w - r) + Px_Round(r * std::cos(phi)));
        ys.push_back(160 + cy[q] * (half_h - r) - Px_Round(r * std::sin(phi)));
      }
    }
  };
  corners(100, 70, 20, 1);
  xs.push_back(xs[0]), ys.push_back(ys[0]);
  corners(80, 50, 10, -1);
  xs.push_back(xs[21]), ys.push_back(ys[21]);
  ASSERT_EQ(xs.size(), 42u);
  pxFgc(fill);
  pxFill(42, xs.data(), ys.data());
  const uint32_t green = Px(200, 100);
  EXPECT_NE(green, background);  // the wall above the hole
  EXPECT_EQ(Px(200, 220), green);
  EXPECT_EQ(Px(110, 160), green);
  EXPECT_EQ(Px(290, 160), green);
  for (int x : {130, 200, 270})
    for (int y : {120, 160, 200}) EXPECT_EQ(Px(x, y), background) << x << " " << y;
  EXPECT_EQ(Px(99, 160), background);
  EXPECT_EQ(Px(200, 231), background);
  // The rounded corners leave the corner of the bounding box empty.
  EXPECT_EQ(Px(101, 91), background);
}

TEST_F(PixelCalls, TheBrokenLineStylesDifferAndSolidComesBack) {
  for (int width = 1; width <= 3; ++width) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    Restart();
    std::string solid = Styled_Row(PX_LINE_SOLID, width, 40);
    std::string two = Styled_Row(PX_LINE_DASH_DOT, width, 60);
    std::string dashed = Styled_Row(PX_LINE_DASHED, width, 80);
    std::string five = Styled_Row(PX_LINE_DASH_DOT_DOT, width, 100);
    std::string again = Styled_Row(PX_LINE_SOLID, width, 120);
    EXPECT_EQ(solid, std::string(200, '#'));
    EXPECT_EQ(again, solid);
    for (const std::string* broken : {&two, &dashed, &five}) {
      EXPECT_LT(Ink_Of(*broken), 200);
      EXPECT_GT(Ink_Of(*broken), 100);
    }
    EXPECT_NE(two, five);
    EXPECT_NE(two, dashed);
    EXPECT_NE(dashed, five);
    // Dashed: runs of four on, three off.
    EXPECT_EQ(dashed.substr(0, 14), "####...####...");
    // A thick broken line is broken across its whole width.
    if (width > 1) {
      EXPECT_EQ(Row(80 + 1, 20, 219), dashed);
    }
  }
}

TEST_F(PixelCalls, RowNumbersArePlacedByTheirModeAndBoxedTextWrapsInsideItsBox) {
  struct Case {
    const char* what;
    int mode;
    bool baseline;  // the ink ends on y (else centred on y)
  };
  const Case cases[] = {{"34: centred on x, baseline on y", 34, true}, {"18: centred on both", 18, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    pxFgc(line);
    pxRTxt(100, 80, "7", 1, c.mode);
    InkBox ink = Ink();
    ASSERT_GT(ink.count, 0);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 100, 1.0);
    if (c.baseline) {
      EXPECT_EQ(ink.y1, 79);  // "7" stands on the baseline row above y
    } else {
      EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 80, 1.0);
    }
  }

  // The error text of the joint sketch in a 300 px box.
  const char* text = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden";
  ASSERT_EQ(std::strlen(text), 60u);
  Restart();
  pxFgc(line);
  pxBTxt(50, 100, 349, 200, text, -1, 192);
  InkBox ink = Ink();
  EXPECT_GE(ink.x0, 50);
  EXPECT_LE(ink.x1, 349);
  EXPECT_GE(ink.y0, 100);
  EXPECT_LE(ink.y1, 200);
  EXPECT_GT(ink.y1 - ink.y0, RFONT_HEIGHT);  // more than one line
  // In one line the text would need more than the box.
  int x0, y0, x1, y1;
  pxQTxX(text, -1, &x0, &y0, &x1, &y1);
  EXPECT_GT(x1 - x0, 300);
}

TEST_F(PixelCalls, TheDotMaskPaintsItsTwentyOneBits) {
  const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  pxFgc(g_screen_style.white);
  pxMask(100, 100, 104, 104, dot, 1);
  EXPECT_EQ(Ink().count, 21);
  EXPECT_EQ(Ink(Rgb(255, 255, 255)).count, 21);
  EXPECT_EQ(Row(100, 99, 105), "..###..");
  EXPECT_EQ(Row(102, 99, 105), ".#####.");
  EXPECT_EQ(Row(104, 99, 105), "..###..");
}

TEST_F(PixelCalls, FontsComeBackAndTheSymbolBytesDrawGreekLetters) {
  Pop_RFont(RFONT_NORMAL);
  Pop_RFont(RFONT_LARGE);
  EXPECT_EQ(Platform_Current_RFont(), RFONT_LARGE);
  Push_RFont();
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
  Pop_RFont(RFONT_SMALL);
  Push_RFont();
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
  Push_RFont();

  // The sheet backgrounds.
  int r, g, b;
  Platform_Colour_Rgb(GetQVXColor(-21), &r, &g, &b);
  EXPECT_EQ(Rgb(r, g, b), Rgb(236, 233, 216));
  Platform_Colour_Rgb(GetQVXColor(-1), &r, &g, &b);
  EXPECT_EQ(Rgb(r, g, b), Rgb(212, 208, 200));

  for (int font : {RFONT_NORMAL, RFONT_LARGE, RFONT_SMALL}) {
    SCOPED_TRACE(font);
    // 0xA3 is a triangle (Δ): its top narrower than its full base row; in
    // the code page it would be the accented u, whose lowest row is not full.
    std::vector<std::string> delta = Glyph("\xA3", 100, 100, font);
    ASSERT_GE(delta.size(), 5u);
    EXPECT_LT(Ink_Of(delta.front()), Ink_Of(delta.back()));
    EXPECT_LE(Ink_Of(delta.front()), 2);
    EXPECT_EQ(Ink_Of(delta.back()), int(delta.back().size()));
    EXPECT_GE(delta.back().size(), 3u);
    // 0xBA is alpha: low in the cell, where the double bar of the code
    // page's box glyph would run through its whole height.
    std::vector<std::string> alpha = Glyph("\xBA", 100, 100, font);
    InkBox a = Ink();
    EXPECT_GT(a.y0, 100 - RFONT_HEIGHT + 2);
    EXPECT_LT(a.y1, 100);
    EXPECT_NE(alpha, Glyph("a", 100, 100, font));
    EXPECT_NE(alpha, Glyph("\xDA", 100, 100, font));
  }
}

TEST_F(PixelCalls, TextsKeepToTheirLengthAndCirclesAreOutlines) {
  // The profile labels pass "S" and "M" with the length 1.
  pxFgc(line);
  pxText(100, 100, "SM", 1);
  std::vector<uint32_t> one = Snapshot();
  Restart();
  pxFgc(line);
  pxText(100, 100, "S", 1);
  EXPECT_EQ(Snapshot(), one);
  EXPECT_GT(Ink().count, 0);
  Restart();
  pxFgc(line);
  pxText(100, 100, "SM", 2);
  EXPECT_GT(Ink().count, int(std::count(one.begin(), one.end(), Rgb(0, 0, 0))));

  Restart();
  pxFgc(line);
  pxCrcl(200, 160, 30);
  EXPECT_EQ(Px(200, 160), background);
  EXPECT_EQ(Px(200, 190), Rgb(0, 0, 0));
  EXPECT_EQ(Px(170, 160), Rgb(0, 0, 0));
  InkBox ink = Ink();
  EXPECT_EQ(ink.x0, 170);
  EXPECT_EQ(ink.x1, 230);
  EXPECT_EQ(ink.y0, 130);
  EXPECT_EQ(ink.y1, 190);
}

}  // namespace
