// Pixel drawing of the stand-in: framebuffer set-up, lines and their styles,
// fills, masks, exclusive-or drawing, raster and graphic text.

#include <cmath>
#include <string>
#include <vector>

#include "draw_fixture.h"

namespace {

using Pixels = DrawTest;

std::vector<uint32_t> Snapshot() {
  int w, h;
  const uint32_t* p = Platform_Framebuffer(&w, &h);
  return std::vector<uint32_t>(p, p + w * h);
}

TEST_F(Pixels, GraphicsModeTakesTheScreenSizeAndStartsOnTheBackground) {
  Exit_Grafik_Mode();
  Exit_Grafik_Mode();  // twice and before any init: harmless
  Init_Grafik_Mode();
  EXPECT_EQ(NPIXEL_X, 80);
  EXPECT_EQ(NPIXEL_Y, 60);
  int w, h;
  ASSERT_NE(Platform_Framebuffer(&w, &h), nullptr);
  EXPECT_EQ(w, 80);
  EXPECT_EQ(h, 60);
  EXPECT_EQ(Ink().count, 0);
  pxRect(0, 0, 5, 5);
  Exit_Grafik_Mode();
  Init_Grafik_Mode();
  EXPECT_EQ(Ink().count, 0);

  setenv("JOINTCALC_SCREEN", "wide", 1);  // unreadable: the default size
  Init_Grafik_Mode();
  EXPECT_EQ(NPIXEL_X, 1280);
  EXPECT_EQ(NPIXEL_Y, 1024);
}

TEST_F(Pixels, LinesDrawBothEndsAndClipToTheScreen) {
  struct Case {
    int x0, y0, x1, y1, count;
    bool ends_visible;
  };
  const Case cases[] = {
      {2, 3, 12, 8, 11, true},      {5, 5, 5, 5, 1, true},     {10, 2, 10, 20, 19, true},
      {30, 4, 20, 4, 11, true},     {0, 0, 9, 9, 10, true},    {-10, 30, 100, 30, 80, false},
      {3, 50, -1000000000, 50, 4, false},  // far off the screen: only what shows, and at once
      {-2000000000, -5, 2000000000, -5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1);
    Platform_Reset_Drawing();
    pxLine(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(Ink().count, c.count);
    if (c.ends_visible) {
      EXPECT_EQ(Px(c.x0, c.y0), black);
      EXPECT_EQ(Px(c.x1, c.y1), black);
    }
  }
}

TEST_F(Pixels, RectanglesFillInAnyCornerOrderWithinTheViewport) {
  pxRect(12, 9, 3, 4);
  InkBox box = Ink();
  EXPECT_EQ(box.count, 60);
  EXPECT_EQ(box.x0, 3);
  EXPECT_EQ(box.y1, 9);

  Platform_Reset_Drawing();
  pxRect(-5, -5, 4, 4);
  EXPECT_EQ(Ink().count, 25);

  Platform_Reset_Drawing();
  pxView(30, 25, 20, 20);
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 20);
  EXPECT_EQ(y1, 25);
  pxRect(0, 0, 79, 59);
  box = Ink();
  EXPECT_EQ(box.count, 66);
  EXPECT_EQ(box.x0, 20);
  EXPECT_EQ(box.x1, 30);
  pxView(0, 0, 79, 59);
  pxFgc(-1);  // no colour: nothing drawn
  pxRect(0, 0, 79, 59);
  pxLine(0, 0, 79, 59);
  pxText(0, 20, "Text");
  EXPECT_EQ(Ink().count, 66);
  EXPECT_EQ(pxQFgc(), -1);
  int colour = 0;
  pxQFgc(&colour);
  EXPECT_EQ(colour, -1);
}

std::string Repeat(const std::string& unit, size_t n) {
  std::string s;
  while (s.size() < n) s += unit;
  return s.substr(0, n);
}

TEST_F(Pixels, LineStylesRepeatTheirPatternsAlongTheLine) {
  struct Case {
    int style;
    const char* unit;
  };
  const Case cases[] = {{0, "#"},
                        {1, "#."},
                        {2, "######..#.."},
                        {3, "##########..##.."},
                        {4, "####..."},
                        {5, "######..#..#.."}};
  int y = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    pxSLn(c.style);
    pxLine(0, y, 39, y);
    EXPECT_EQ(Row(y, 0, 39), Repeat(c.unit, 40));
    y += 2;
  }
  pxSULn(0xF0F0F0F0u);
  pxLine(0, 20, 39, 20);
  EXPECT_EQ(Row(20, 0, 39), Repeat("####....", 40));

  // The pattern runs on into the next line and starts anew with the style.
  pxSLn(4);
  pxLine(0, 30, 9, 30);
  pxLine(0, 31, 9, 31);
  pxSLn(4);
  pxLine(0, 32, 9, 32);
  EXPECT_EQ(Row(30, 0, 9), "####...###");
  EXPECT_EQ(Row(31, 0, 9), "#...####..");
  EXPECT_EQ(Row(32, 0, 9), "####...###");

  // Wide lines keep the style across their whole width.
  pxSLn(4);
  pxTkLn(0, 40, 13, 40, 3);
  for (int row = 39; row <= 41; ++row) EXPECT_EQ(Row(row, 0, 13), "####...####...") << row;
  EXPECT_EQ(Row(38, 0, 13), "..............");
  EXPECT_EQ(Row(42, 0, 13), "..............");
}

TEST_F(Pixels, ThickLinesHaveTheirWidth) {
  pxTkLn(10, 10, 20, 10, 3);
  InkBox box = Ink();
  EXPECT_EQ(box.count, 33);
  EXPECT_EQ(box.y0, 9);
  EXPECT_EQ(box.y1, 11);
  EXPECT_EQ(box.x0, 10);
  EXPECT_EQ(box.x1, 20);

  Platform_Reset_Drawing();
  pxTkLn(30, 5, 30, 25, 2);
  box = Ink();
  EXPECT_EQ(box.count, 42);
  EXPECT_EQ(box.x1 - box.x0, 1);
  EXPECT_TRUE(box.x0 == 30 || box.x1 == 30);

  Platform_Reset_Drawing();
  pxTkLn(5, 5, 5, 5, 4);  // a point: a square of the width
  EXPECT_EQ(Ink().count, 16);

  // A diagonal keeps about its width: between one and two pixels more per row.
  Platform_Reset_Drawing();
  pxTkLn(10, 10, 40, 40, 3);
  box = Ink();
  EXPECT_GE(box.count, 31 * 3);
  EXPECT_LE(box.count, 31 * 5 + 10);
  EXPECT_EQ(Px(25, 25), black);
  EXPECT_EQ(Px(25, 32), background);
}

TEST_F(Pixels, PolygonFillIsEvenOddAndKeepsABridgedHoleEmpty) {
  // An outer square, back to its start, a bridge to the inner square, which
  // runs the other way round.
  const int xs[] = {10, 30, 30, 10, 10, 15, 15, 25, 25, 15};
  const int ys[] = {10, 10, 30, 30, 10, 15, 25, 25, 15, 15};
  pxFill(10, xs, ys);
  EXPECT_EQ(Px(20, 20), background);
  EXPECT_EQ(Px(12, 20), black);
  EXPECT_EQ(Px(28, 20), black);
  EXPECT_EQ(Px(10, 10), black);  // the outline belongs to the fill
  EXPECT_EQ(Px(30, 30), black);
  EXPECT_EQ(Px(31, 20), background);

  // A rectangle as a polygon covers what pxRect covers.
  Platform_Reset_Drawing();
  const int rx[] = {2, 2, 6, 6}, ry[] = {2, 5, 5, 2};
  pxFill(4, rx, ry);
  InkBox box = Ink();
  EXPECT_EQ(box.count, 20);
  EXPECT_EQ(box.x0, 2);
  EXPECT_EQ(box.y1, 5);

  // Degenerate polygons do not fail.
  Platform_Reset_Drawing();
  const int px[] = {7, 7, 7}, py[] = {8, 8, 8};
  pxFill(3, px, py);
  EXPECT_EQ(Ink().count, 1);
  pxFill(2, rx, ry);  // two points: the points
  EXPECT_EQ(Ink().count, 3);
  pxFill(0, rx, ry);
  pxFill(5, nullptr, ry);
  EXPECT_EQ(Ink().count, 3);
  pxTri(40, 40, 50, 40, 45, 50);
  EXPECT_EQ(Px(45, 44), black);
}

TEST_F(Pixels, FillPatternAndExclusiveOr) {
  unsigned short dots[16];
  for (int i = 0; i < 16; ++i) dots[i] = i % 2 ? 0x0000 : 0x5555;
  pxSUFA(dots);
  pxRect(0, 0, 15, 1);
  EXPECT_EQ(Row(0, 0, 7), ".#.#.#.#");
  EXPECT_EQ(Row(1, 0, 7), "........");
  pxSFA();
  pxRect(0, 3, 3, 3);
  EXPECT_EQ(Row(3, 0, 3), "####");

  // Exclusive-or: drawing twice gives the screen back, also where a
  // polygon's outline and inside meet and where a circle's octants meet.
  Platform_Reset_Drawing();
  pxFgc(1);
  pxSBop(3);
  pxRect(5, 5, 9, 9);
  EXPECT_EQ(Px(5, 5), background ^ Rgb(0, 0, 170));
  pxRect(5, 5, 9, 9);
  const int xs[] = {10, 30, 30, 10, 10, 15, 15, 25, 25, 15};
  const int ys[] = {10, 10, 30, 30, 10, 15, 25, 25, 15, 15};
  pxFill(10, xs, ys);
  pxFill(10, xs, ys);
  pxCrcl(40, 30, 9);
  pxCrcl(40, 30, 9);
  pxTkLn(0, 50, 60, 40, 3);
  pxTkLn(0, 50, 60, 40, 3);
  EXPECT_EQ(Ink().count, 0);
  pxSBop(0);
  pxRect(5, 5, 5, 5);
  EXPECT_EQ(Px(5, 5), Rgb(0, 0, 170));
}

TEST_F(Pixels, MaskPaintsItsSetBitsOnly) {
  const unsigned char dot[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxMask(10, 10, 14, 14, dot, 1);
  EXPECT_EQ(Ink().count, 21);
  EXPECT_EQ(Px(10, 10), background);
  EXPECT_EQ(Px(14, 14), background);
  EXPECT_EQ(Px(10, 12), Rgb(255, 255, 255));
  EXPECT_EQ(Px(12, 12), Rgb(255, 255, 255));
}

TEST_F(Pixels, CirclesAndArcs) {
  pxCrcl(20, 20, 5);
  const int ends[4][2] = {{25, 20}, {15, 20}, {20, 25}, {20, 15}};
  for (const auto& p : ends) EXPECT_EQ(Px(p[0], p[1]), black);
  EXPECT_EQ(Px(20, 20), background);
  InkBox box = Ink();
  EXPECT_EQ(box.x0, 15);
  EXPECT_EQ(box.y1, 25);

  // Counter-clockwise on the screen from the ray to the right to the ray to
  // the left runs over the top; clockwise over the bottom.
  Platform_Reset_Drawing();
  pxArc(10, 10, 40, 30, 50, 30, 30, 30, 1);
  EXPECT_EQ(Px(40, 20), black);
  EXPECT_EQ(Px(40, 40), background);
  EXPECT_EQ(Px(50, 30), black);
  Platform_Reset_Drawing();
  pxArc(10, 6, 40, 30, 50, 30, 30, 30, 0);
  EXPECT_EQ(Px(40, 36), black);
  EXPECT_EQ(Px(40, 24), background);
}

TEST_F(Pixels, BufferingReturnsThePreviousStateAndCountsFlushes) {
  long long flushes = Platform_Flush_Count();
  int previous = pxBuff(-1);
  EXPECT_EQ(previous, 0);
  int inner = pxBuff(-1);  // nested: still buffered
  EXPECT_EQ(inner, -1);
  pxRect(0, 0, 3, 3);
  EXPECT_EQ(Ink().count, 16);  // headless nothing is deferred
  pxBuff(inner);
  EXPECT_EQ(Platform_Flush_Count(), flushes);
  EXPECT_EQ(pxBuff(previous), -1);
  EXPECT_EQ(Platform_Flush_Count(), flushes + 1);
  pxFlsh();
  EXPECT_EQ(Platform_Flush_Count(), flushes + 2);
}

// ---------------------------------------------------------------------------
// Raster text.

TEST_F(Pixels, TextInkStaysInsideTheExtentOfEachFont) {
  const char* text = "Hgß╬Ä";
  for (int font : {RFONT_FIXED, RFONT_NORMAL, RFONT_LARGE, RFONT_SMALL, RFONT_EDITOR}) {
    SCOPED_TRACE(font);
    Platform_Reset_Drawing();
    Pop_RFont(font);
    int x0, y0, x1, y1;
    pxQTxX(text, -1, &x0, &y0, &x1, &y1);
    pxText(10, 30, text);
    InkBox ink = Ink();
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.x0, 10 + x0);
    EXPECT_LE(ink.x1, 10 + x1 - 1);
    EXPECT_GE(ink.y0, 30 + y0);
    EXPECT_LE(ink.y1, 30 + y1 - 1);
    EXPECT_GT(ink.y1, 30);   // the descender of g hangs below the baseline
    EXPECT_LT(ink.y0, 24);   // capitals stand well above it
    EXPECT_GT(ink.x1, 10 + (x1 - x0) * 3 / 4);  // the last letter is there

    // Only `length` bytes are drawn.
    Platform_Reset_Drawing();
    Pop_RFont(font);
    pxText(10, 30, "HHHH", 2);
    pxQTxX("HH", -1, &x0, &y0, &x1, &y1);
    EXPECT_LE(Ink().x1, 10 + x1 - 1);
  }
}

TEST_F(Pixels, EveryCodePageByteDrawsAGlyphAndTheSymbolsDiffer) {
  auto image = [](unsigned char c) {
    Platform_Reset_Drawing();
    char s[2] = {static_cast<char>(c), 0};
    pxText(5, 20, s, 1);
    std::string rows;
    for (int y = 8; y <= 24; ++y) rows += Row(y, 5, 14) + "|";
    return rows;
  };
  const std::string blank = image(' ');
  for (int c = 0x21; c <= 0xFE; ++c) EXPECT_NE(image(static_cast<unsigned char>(c)), blank) << std::hex << c;
  EXPECT_EQ(image(0xFF), blank);  // no-break space

  // Δ α β ε γ μ σ τ θ ≥ ≤ ∥ ⊥ ∞ ⌀, all different from each other and from
  // the box drawn for a byte without a picture.
  const unsigned char symbols[] = {0xA3, 0xBA, 0xBB, 0xBE, 0xC0, 0xC6, 0xCC, 0xD6,
                                   0xDA, 0xF2, 0xF3, 0x86, 0x87, 0xEC, 0x8C};
  std::vector<std::string> seen = {image(0xAB)};  // ½ has no picture
  for (unsigned char c : symbols) {
    std::string g = image(c);
    for (const std::string& other : seen) EXPECT_NE(g, other) << std::hex << int(c);
    seen.push_back(g);
  }
  // An umlaut is its letter with the dots above.
  EXPECT_NE(image(0x84), image('a'));  // ä
  EXPECT_NE(image(0x99), image('O'));  // Ö
}

TEST_F(Pixels, BoxedTextFlagsPlaceTheText) {
  struct Case {
    int x0, y0, x1, y1, flags;
    int centre_x, centre_y, left, right, top, bottom;  // -1: not checked
  };
  const Case cases[] = {
      {40, 30, 40, 30, 17, -1, 30, 41, -1, -1, -1},      // a label starting at x, centred on y
      {40, 30, 40, 30, 18, 40, 30, -1, -1, -1, -1},      // centred on the point
      {40, 30, 40, 30, 34, 40, -1, -1, -1, -1, 29},      // on the baseline, centred
      {10, 10, 60, 40, 0xC8 + 4, -1, -1, -1, 58, 13, -1},  // top right (the cell ends at 60)
      {10, 10, 60, 40, 0xD0 + 2, 35, 25, -1, -1, -1, -1},  // middle centre
      {10, 10, 60, 40, 0xE0 + 1, -1, -1, 11, -1, -1, 39},  // baseline on the bottom edge, left
      {10, 10, 60, 40, 0, -1, -1, 11, -1, 13, -1},       // no bits: top left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Platform_Reset_Drawing();
    pxBTxt(c.x0, c.y0, c.x1, c.y1, "H", -1, c.flags);
    InkBox ink = Ink();
    ASSERT_GT(ink.count, 0);
    if (c.centre_x >= 0) {
      EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, c.centre_x, 1.0);
    }
    if (c.centre_y >= 0) {
      EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, c.centre_y, 1.0);
    }
    if (c.left >= 0) {
      EXPECT_EQ(ink.x0, c.left);
    }
    if (c.right >= 0) {
      EXPECT_EQ(ink.x1, c.right);
    }
    if (c.top >= 0) {
      EXPECT_EQ(ink.y0, c.top);
    }
    if (c.bottom >= 0) {
      EXPECT_EQ(ink.y1, c.bottom);
    }
  }

  // pxRTxt is the point box of pxBTxt.
  Platform_Reset_Drawing();
  pxRTxt(40, 30, "12", -1, 34);
  std::vector<uint32_t> a = Snapshot();
  Platform_Reset_Drawing();
  pxBTxt(40, 30, 40, 30, "12", -1, 34);
  EXPECT_EQ(Snapshot(), a);
}

TEST_F(Pixels, WrappedTextBreaksAtBlanksAndStaysInItsBox) {
  const int line = RFONT_HEIGHT;
  pxBTxt(10, 5, 40, 55, "aaa bbb ccc Stirnplattenstoss", -1, 192);
  InkBox ink = Ink();
  EXPECT_GE(ink.x0, 10);
  EXPECT_LE(ink.x1, 40);  // the long word is cut at the box
  EXPECT_GE(ink.x1, 38);
  EXPECT_GE(ink.y0, 5);
  EXPECT_LE(ink.y1, 55);
  EXPECT_GT(ink.y1 - ink.y0, 2 * line);  // three lines at least

  // Without the wrap bits the text stays on one line and runs on.
  Platform_Reset_Drawing();
  pxBTxt(10, 5, 40, 55, "aaa bbb ccc", -1, 0x08 | 0x01);
  ink = Ink();
  EXPECT_LT(ink.y1 - ink.y0, line);
  EXPECT_GT(ink.x1, 40);

  // A point box never wraps; "\n" always breaks.
  Platform_Reset_Drawing();
  pxBTxt(10, 5, 10, 5, "aaa bbb", -1, 192);
  EXPECT_LT(Ink().y1 - Ink().y0, line);
  Platform_Reset_Drawing();
  pxBTxt(10, 5, 10, 5, "a\nb", -1, 1);
  EXPECT_GT(Ink().y1 - Ink().y0, line);
}

// ---------------------------------------------------------------------------
// Graphic text.

TEST_F(Pixels, GraphicTextExtentScalesWithHeightExpansionAndSpacing) {
  // Two capitals of the normal font (8 px advance at its 13 px height) at
  // height 26 and expansion 0.5: 2 * 8 * 2 * 0.5 = 16, plus one spacing of
  // 0.1 * 26 = 2.6.
  pxChH(26);
  pxExpF(0.5);
  pxSpac(0.1);
  pxOrnt(0);
  double w = 0, h = 0;
  pxQGTX("AB", -1, &w, &h);
  EXPECT_NEAR(w, 18.6, 1e-9);
  EXPECT_DOUBLE_EQ(h, 26.0);
  pxQGTX("ABCD", 1, &w, &h);
  EXPECT_NEAR(w, 8.0, 1e-9);
}

TEST_F(Pixels, GraphicTextIsCentredTurnedAndAlwaysReadable) {
  pxChH(12);
  pxExpF(0.7);
  pxSpac(0.1);
  double w, h;
  pxQGTX("HHHH", -1, &w, &h);
  pxOrnt(0);
  pxGBTt(40, 30, 40, 30, "HHHH", -1, 210);
  InkBox ink = Ink();
  ASSERT_GT(ink.count, 0);
  EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 40, 2.0);
  EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 30, 2.0);
  EXPECT_NEAR(ink.x1 - ink.x0 + 1, w, 3.0);
  std::vector<uint32_t> upright = Snapshot();

  // Half round would read upside down: it is written the readable way.
  Platform_Reset_Drawing();
  pxChH(12);
  pxExpF(0.7);
  pxSpac(0.1);
  pxOrnt(M_PI);
  pxGBTt(40, 30, 40, 30, "HHHH", -1, 210);
  EXPECT_EQ(Snapshot(), upright);

  // A quarter turn stands the text up.
  Platform_Reset_Drawing();
  pxChH(12);
  pxExpF(0.7);
  pxSpac(0.1);
  pxOrnt(M_PI / 2);
  pxGBTt(40, 30, 40, 30, "HHHH", -1, 210);
  ink = Ink();
  EXPECT_GT(ink.y1 - ink.y0, ink.x1 - ink.x0);
  EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 30, 2.0);
}

}  // namespace
