// Pixel shapes of the sketches: the number helpers, and each shape on the
// framebuffer, against hand-placed pixels or the platform calls it stands for.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../platform/draw_fixture.h"
#include "core/pixel_shapes.h"
#include "core/screen_style.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The pixels are copied out because a test draws its second picture before it compares the two. A
// kept pointer would then show the later drawing in both.
std::vector<uint32_t> Snapshot() {
  int w, h;
  const uint32_t* p = Platform_Framebuffer(&w, &h);
  return std::vector<uint32_t>(p, p + w * h);
}

class Shapes : public DrawTest {
 protected:
  // The order matters: the screen size goes into the environment before the drawing is reset, and
  // the colours are looked up last, once the screen style stands.
  void SetUp() override {
    DrawTest::SetUp();
    setenv("JOINTCALC_SCREEN", "200x160", 1);
    Platform_Reset_Drawing();
    Init_Screen_Style();
    red = Nearest_RGB_Color(255, 0, 0);
    blue = Nearest_RGB_Color(0, 0, 255);
  }
  // The framebuffer after drawing on a cleared screen.
  static std::vector<uint32_t> Drawn(const std::function<void()>& draw) {
    // The reset comes first, so two results differ just by what their lambdas drew. The picture
    // also stays on the framebuffer afterwards, which is why many tests drop the returned copy and
    // go on with Px() and Ink().
    Platform_Reset_Drawing();
    draw();
    return Snapshot();
  }
  // These are colour numbers for the drawing calls. Pixels read back are compared with Rgb()
  // values instead, so the two must not be mixed.
  int red = 0, blue = 0;
};

TEST(PixelNumbers, RoundAwayFromZeroFromFourNinthsAndSnapNearUnits) {
  struct Round {
    double v;
    int expected;
  };
  // The step up lies between 0.44 and 0.45 and not at one half: 1.44 gives 1 but 1.45 gives 2.
  // Negative values mirror this, so -0.45 gives -1, and NaN gives 0 instead of an undefined
  // conversion.
  const Round rounds[] = {{0.45, 1}, {0.44, 0}, {-0.45, -1}, {-0.44, 0}, {0, 0},  {1.44, 1},
                          {1.45, 2}, {-2.5, -3}, {7.0, 7},   {-7.0, -7}, {NAN, 0}};
  for (const Round& r : rounds) EXPECT_EQ(Px_Round(r.v), r.expected) << r.v;
  struct Snap {
    double v, expected;
  };
  // Values closer than 0.001 to -1, 0 or 1 become that number exactly: 1.0009 gives 1, while
  // -1.0011 stays. The distance 0.001 itself no longer snaps, as the last row shows. Values that
  // stay must come back unchanged, hence the exact comparison below.
  const Snap snaps[] = {{0.9995, 1},   {0.998, 0.998},   {-0.9995, -1}, {1.0009, 1},
                        {0.0009, 0},   {-0.0009, 0},     {0.5, 0.5},    {-1.0011, -1.0011},
                        {0.001, 0.001}};
  for (const Snap& s : snaps) EXPECT_EQ(Px_Snap_Unit(s.v), s.expected) << s.v;
}

TEST_F(Shapes, EveryShapeLeavesTheDrawingColourAsItFoundItButTheDimensionLine) {
  struct Case {
    const char* name;
    std::function<void()> draw;
  };
  // The lambdas need a local copy, since a member such as red cannot be captured by value under
  // its own name.
  const int r = red;
  // The circle of 65 points is here for its early way out: it draws nothing, and must still leave
  // the colour alone.
  const Case cases[] = {
      {"circle", [r] { Px_Circle(50, 50, 10, 12, r, 1, r); }},
      {"circle of 65", [r] { Px_Circle(50, 50, 10, 65, r, 1, r); }},
      {"ring", [r] { Px_Ring(50, 50, 20, 10, 12, r, 1, r); }},
      {"rectangle", [r] { Px_Filled_Rect(10, 10, 20, 20, r); }},
      {"label", [r] { Px_Label(50, 50, "x", 1, r, 2); }},
      {"force arrow", [] { Px_Force_Arrow(50, 50, 30, 1, "F", 2.0); }},
      {"pointer arrow", [] { Px_Pointer_Arrow(50, 50, 30, "P", 1.0); }},
      {"arrow head", [] { Px_Arrow_Head(50, 50, -2.0); }},
      {"moment arrow", [] { Px_Moment_Arrow(50, 50, 30, 1, "M", 0.5); }},
      {"quarter circle", [r] { Px_Quarter_Circle(50, 50, 10, 2, r, 1); }},
      {"arc segment", [r] { Px_Arc_Segment(50, 50, 10, 30, 200, r, r, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Blue is set anew for each case, so a shape that leaves its own colour behind fails under its
    // own name and does not disturb the next one.
    pxFgc(blue);
    c.draw();
    EXPECT_EQ(pxQFgc(), blue);
  }
  pxFgc(blue);
  Px_Dimension_Line(10, 10, 60, 10, "5", 0);
  EXPECT_EQ(pxQFgc(), g_screen_style.text_colour);
}

TEST_F(Shapes, ACircleOfFourPointsFillsTheSquareOnItsCorners) {
  pxFgc(blue);
  // The corners lie at 0, 90, 180 and 270 degrees, which makes a diamond. The fill is red, and the
  // two -1 arguments switch the outline off.
  Px_Circle(100, 100, 10, 4, red, -1, -1);
  EXPECT_EQ(pxQFgc(), blue);
  const uint32_t r = Rgb(255, 0, 0);
  for (auto [x, y] : {std::pair{110, 100}, {100, 110}, {90, 100}, {100, 90}, {100, 100}, {105, 105}})
    EXPECT_EQ(Px(x, y), r) << x << "," << y;
  // (106, 105) is about 7.8 px from the centre and so within the radius, but 6 + 5 = 11 puts it
  // outside the diamond. It tells the polygon from a true disc.
  for (auto [x, y] : {std::pair{108, 108}, {111, 100}, {100, 89}, {106, 105}})
    EXPECT_EQ(Px(x, y), background) << x << "," << y;
  EXPECT_EQ(Ink(r).count, 221);  // |dx| + |dy| <= 10

  // Beyond 64 points nothing at all; one point fills that point.
  EXPECT_EQ(Drawn([&] { Px_Circle(100, 100, 10, 65, red, 1, red); }), Drawn([] {}));
  // The single point lies at angle 0, so it lands at 100 + 10 on the x axis and not at the centre.
  Drawn([&] { Px_Circle(100, 100, 10, 1, red, -1, -1); });
  EXPECT_EQ(Ink().count, 1);
  EXPECT_EQ(Px(110, 100), r);

  // The outline alone leaves the inside.
  Drawn([&] { Px_Circle(100, 100, 20, 16, -1, 1, red); });
  EXPECT_EQ(Px(120, 100), r);
  EXPECT_EQ(Px(100, 100), background);
}

TEST_F(Shapes, ARingKeepsItsHoleEmptyAndWithoutOneIsTheDisc) {
  const uint32_t r = Rgb(255, 0, 0);
  // (100, 108) is 8 px from the centre and inside the hole of radius 15; (100, 122) and (78, 100)
  // are 22 px away and lie in the band up to 30.
  Px_Ring(100, 100, 30, 15, 32, red, -1, -1);
  EXPECT_EQ(Px(100, 100), background);
  EXPECT_EQ(Px(100, 108), background);
  EXPECT_EQ(Px(100, 122), r);
  EXPECT_EQ(Px(78, 100), r);
  // Two negative radii give the same ring as two positive ones. An inner radius of -10 with an
  // outer one of 30, further down, means no hole.
  Drawn([&] { Px_Ring(100, 100, -30, -15, 32, red, -1, -1); });
  EXPECT_EQ(Px(100, 100), background);
  EXPECT_EQ(Px(100, 122), r);

  const std::vector<uint32_t> disc = Drawn([&] { Px_Circle(100, 100, 30, 32, red, 1, blue); });
  // An inner radius equal to the outer one, larger, zero or of the other sign leaves no ring to
  // draw. The result must then match the plain circle pixel for pixel, outline included.
  for (int r2 : {30, 45, 0, -10}) {
    SCOPED_TRACE(r2);
    EXPECT_EQ(Drawn([&] { Px_Ring(100, 100, 30, r2, 32, red, 1, blue); }), disc);
  }

  // The outline runs round both circles.
  Drawn([&] { Px_Ring(100, 100, 30, 15, 32, -1, 1, red); });
  EXPECT_EQ(Px(100, 115), r);
  EXPECT_EQ(Px(100, 130), r);
  EXPECT_EQ(Px(100, 122), background);
  EXPECT_EQ(Drawn([&] { Px_Ring(100, 100, 30, 15, 65, red, 1, red); }), Drawn([] {}));
}

TEST_F(Shapes, AFilledRectangleCoversBothCornersAndANegativeColourNothing) {
  pxFgc(blue);
  // The corners are given right to left on purpose. Both ends count, so x 10..30 and y 20..40 make
  // 21 columns and 21 rows.
  Px_Filled_Rect(30, 20, 10, 40, red);
  EXPECT_EQ(pxQFgc(), blue);
  InkBox box = Ink(Rgb(255, 0, 0));
  EXPECT_EQ(box.count, 21 * 21);
  EXPECT_EQ(box.x0, 10);
  EXPECT_EQ(box.y1, 40);
  EXPECT_EQ(Drawn([] { Px_Filled_Rect(10, 10, 50, 50, -1); }), Drawn([] {}));
}

TEST_F(Shapes, ALabelIsTheTextInItsFontRightAlignedByTheCharacterWidths) {
  struct Case {
    int kind, align, font, shift;
  };
  // "abcd": 4 x 6.5, 4 x 4.5, 4 x 8 pixels.
  const Case cases[] = {{0, 0, 4096, 0}, {0, 1, 4096, 26}, {1, 1, 4098, 18}, {2, 1, 4097, 32}, {1, 0, 4098, 0}};
  // The kind picks the font, and align 1 moves the text left by its whole width: 4 x 6.5 = 26 px
  // for kind 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " align " << c.align);
    // The two font values start out different, so the comparison below fails if the lambda does
    // not set them.
    int font_before = -1, font_after = -2, colour_after = -1;
    std::vector<uint32_t> label = Drawn([&] {
      pxFgc(blue);
      font_before = Platform_Current_RFont();
      Px_Label(100, 50, "abcd", c.align, red, c.kind);
      colour_after = pxQFgc();
      font_after = Platform_Current_RFont();
    });
    EXPECT_EQ(colour_after, blue);
    EXPECT_EQ(font_after, font_before);
    // The reference picture uses the platform calls directly, with the shift already subtracted
    // from x.
    std::vector<uint32_t> direct = Drawn([&] {
      pxFgc(red);
      Set_RFont(c.font);
      pxBTxt(100 - c.shift, 50, 100 - c.shift, 50, "abcd", 4, 17);
    });
    EXPECT_EQ(label, direct);
    // The framebuffer still holds the direct picture here. Without this check two blank pictures
    // would count as equal.
    EXPECT_GT(Ink().count, 0);
  }
}

TEST_F(Shapes, AForceArrowTurnedHalfRoundIsTheReversedArrow) {
  pxFgc(red);
  Px_Force_Arrow(100, 80, 40, 0, nullptr, 0);
  EXPECT_EQ(pxQFgc(), red);
  // A length of 40 about x = 100 puts the ends at 80 and 120, and the tip goes 5 px further.
  // Reversed, the tip is at 80 - 5 = 75.
  InkBox box = Ink();
  EXPECT_EQ(box.x1, 125);  // tip 5 px beyond the end at 120
  EXPECT_EQ(box.y0, 75);   // head 10 px wide
  EXPECT_EQ(box.y1, 85);
  EXPECT_LE(box.x0, 80);
  EXPECT_GE(box.x0, 79);
  EXPECT_EQ(Px(125, 80), Rgb(255, 0, 0));
  Drawn([&] {
    pxFgc(red);
    Px_Force_Arrow(100, 80, 40, 1, nullptr, 0);
  });
  EXPECT_EQ(Ink().x0, 75);

  struct Pair {
    int reverse_a;
    double angle_a;
    int reverse_b;
    double angle_b;
  };
  // Half a turn equals a reversal: 1.5 pi forwards is pi / 2 reversed. Any nonzero flag reverses,
  // as the 7 shows, and 1e6 pi is 500000 whole turns that must not shift a single pixel. The label
  // is drawn too, so its place has to agree as well.
  const Pair pairs[] = {{0, kPi, 1, 0},          {1, kPi, 0, 0},         {0, 1.5 * kPi, 1, kPi / 2},
                        {0, 2 * kPi, 0, 0},      {7, kPi, 0, 0},         {0, kPi + 0.3, 1, 0.3},
                        {0, 1e6 * kPi, 0, 0}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message() << p.angle_a);
    auto a = Drawn([&] { Px_Force_Arrow(100, 80, 40, p.reverse_a, "F", p.angle_a); });
    auto b = Drawn([&] { Px_Force_Arrow(100, 80, 40, p.reverse_b, "F", p.angle_b); });
    EXPECT_EQ(a, b);
  }
  // The plain and the reversed arrow must differ, or the equal pairs above would prove nothing.
  EXPECT_NE(Drawn([] { Px_Force_Arrow(100, 80, 40, 0, nullptr, 0); }),
            Drawn([] { Px_Force_Arrow(100, 80, 40, 1, nullptr, 0); }));
  // An infinite angle has no direction, so neither the arrow nor its label appears.
  EXPECT_EQ(Drawn([] { Px_Force_Arrow(100, 80, 40, 0, "F", INFINITY); }), Drawn([] {}));
}

TEST_F(Shapes, PointerArrowAndArrowHeadPointWhereTheirAnglesSay) {
  // Pointer: shaft from (100, 80) to 45 px on the far side, tip 45/9 beyond.
  Px_Pointer_Arrow(100, 80, 45, nullptr, 0);
  InkBox box = Ink();
  // At angle 0 the pointer points left: 100 - 45 - 5 = 50. The bare arrow head below points right
  // at the same angle.
  EXPECT_EQ(box.x0, 50);
  EXPECT_GE(box.x1, 100);
  EXPECT_EQ(box.y0, 75);
  EXPECT_EQ(box.y1, 85);

  struct Head {
    double angle;
    int x0, x1, y0, y1;  // the head's pixels, tip at (100, 80)
  };
  // The head is 15 px long and 10 px wide. With y growing downwards, pi / 2 points up, so its body
  // lies below the tip at y 80..95. The angles -pi and 3 pi must give the same box as pi.
  const Head heads[] = {{0, 85, 100, 75, 85},          {kPi, 100, 115, 75, 85},
                        {kPi / 2, 95, 105, 80, 95},    {-kPi / 2, 95, 105, 65, 80},
                        {-kPi, 100, 115, 75, 85},      {3 * kPi, 100, 115, 75, 85}};
  for (const Head& h : heads) {
    SCOPED_TRACE(h.angle);
    Drawn([&] { Px_Arrow_Head(100, 80, h.angle); });
    box = Ink();
    EXPECT_EQ(Px(100, 80), black);
    EXPECT_EQ(box.x0, h.x0);
    EXPECT_EQ(box.x1, h.x1);
    EXPECT_EQ(box.y0, h.y0);
    EXPECT_EQ(box.y1, h.y1);
  }
}

TEST_F(Shapes, AMomentArrowBowsLeftOfItsCentreWithTheHeadAtTheEndItsTurnNames) {
  for (int turn : {0, 1}) {
    SCOPED_TRACE(turn);
    // The 60 is twice the radius, so r is 30 and the arc is looked for at 100 - 0.8 x 30 = 76.
    Drawn([&] { Px_Moment_Arrow(100, 80, 60, turn, nullptr, 0); });
    EXPECT_NE(Px(76, 80), background);  // the arc, 0.8 r left of the centre
    EXPECT_EQ(Px(100, 80), background);
    // Only the head reaches right of the centre: at the top for turn 0, the bottom for 1.
    int w, h;
    const uint32_t* p = Platform_Framebuffer(&w, &h);
    int right = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 102; x < w; ++x)
        if (p[y * w + x] != background) {
          ++right;
          EXPECT_TRUE(turn ? y > 100 : y < 60) << x << "," << y;
        }
    // The loop checks nothing if no pixel lies right of the centre, so the head must be seen there
    // at least once.
    EXPECT_GT(right, 0);
  }
}

TEST_F(Shapes, AQuarterCircleFillsOnlyItsOwnQuadrantOfTheCorner) {
  struct Case {
    int quadrant, sx, sy;  // the side of the corner the fillet lies on
  };
  // Quadrants count counter-clockwise from the upper right. Since y grows downwards, sy is -1 for
  // the two upper ones.
  const Case cases[] = {{0, 1, -1}, {1, -1, -1}, {2, -1, 1}, {3, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quadrant);
    Drawn([&] { Px_Quarter_Circle(100, 80, 20, c.quadrant, red, -1); });
    InkBox box = Ink(Rgb(255, 0, 0));
    EXPECT_EQ(c.sx > 0 ? box.x0 : box.x1, 100);
    EXPECT_EQ(c.sx > 0 ? box.x1 : box.x0, 100 + 20 * c.sx);
    EXPECT_EQ(c.sy > 0 ? box.y0 : box.y1, 80);
    EXPECT_EQ(c.sy > 0 ? box.y1 : box.y0, 80 + 20 * c.sy);
    // All the ink is red, so no outline was drawn along with the fill.
    EXPECT_EQ(box.count, Ink().count);
    EXPECT_EQ(Px(100 + 2 * c.sx, 80 + 2 * c.sy), Rgb(255, 0, 0));
    // The arc's centre, across the square from the corner, stays clear.
    EXPECT_EQ(Px(100 + 20 * c.sx, 80 + 20 * c.sy), background);
    // This point is 6 px in x and y from the arc's centre, about 8.5 px away and well inside the
    // radius of 20. The fillet is what lies beyond that radius, next to the corner.
    EXPECT_EQ(Px(100 + 14 * c.sx, 80 + 14 * c.sy), background);
  }
  // With a thickness: the sides in the caller's colour, the arc in the text colour.
  Drawn([&] {
    pxFgc(blue);
    Px_Quarter_Circle(100, 80, 20, 0, -1, 1);
  });
  EXPECT_EQ(pxQFgc(), blue);
  EXPECT_EQ(Px(110, 80), Rgb(0, 0, 255));
  EXPECT_EQ(Px(100, 70), Rgb(0, 0, 255));
  EXPECT_EQ(Px(106, 74), black);  // 45 degrees: (120 - 14, 60 + 14)
  EXPECT_EQ(Drawn([&] { Px_Quarter_Circle(100, 80, 20, 4, red, 1); }), Drawn([] {}));
}

TEST_F(Shapes, ADimensionLineEndsInWhiteDotsInBlackRingsAndPlacesItsLabelByMode) {
  pxFgc(blue);
  Px_Dimension_Line(40, 100, 160, 100, nullptr, 0);
  EXPECT_EQ(pxQFgc(), g_screen_style.text_colour);  // left black on purpose
  const uint32_t white = Rgb(255, 255, 255);
  for (int x : {40, 160}) {
    SCOPED_TRACE(x);
    // The line runs through both end points, so white there means that the dots cover it.
    EXPECT_EQ(Px(x, 100), white);
    EXPECT_EQ(Px(x + 1, 100), white);
    EXPECT_EQ(Px(x, 99), white);
    EXPECT_EQ(Px(x + 2, 100), black);
    EXPECT_EQ(Px(x, 98), black);
    EXPECT_EQ(Px(x, 102), black);
  }
  EXPECT_EQ(Px(100, 100), black);

  struct Case {
    int x0, y0, x1, y1, mode;
    int label_x, label_y;  // -1: no label
  };
  // Mode 0 puts the label 2 px above the middle, mode 1 4 px right of it and 3 px down, mode 2 10
  // px below it. Mode 3 leaves the label out.
  const Case cases[] = {
      {40, 100, 160, 100, 0, 100 - 9, 98},  // "123": 3 x 3 px left of the middle
      {50, 30, 50, 130, 1, 54, 83},
      {40, 60, 160, 120, 2, 100 - 9, 100},
      {40, 100, 160, 100, 3, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto labelled = Drawn([&] { Px_Dimension_Line(c.x0, c.y0, c.x1, c.y1, "123", c.mode); });
    // pxText needs no colour of its own here, because the dimension line leaves the text colour
    // set.
    auto by_hand = Drawn([&] {
      Px_Dimension_Line(c.x0, c.y0, c.x1, c.y1, nullptr, c.mode);
      if (c.label_x >= 0) pxText(c.label_x, c.label_y, "123");
    });
    EXPECT_EQ(labelled, by_hand);
    if (c.label_x >= 0) {
      // The label must change the picture, or the match above could come from text that left no
      // ink.
      EXPECT_NE(labelled, Drawn([&] { Px_Dimension_Line(c.x0, c.y0, c.x1, c.y1, nullptr, c.mode); }));
    }
  }
}

TEST_F(Shapes, AnArcSegmentTakesItsPointsFromTheGrid) {
  // Start 0, sweep 90: the nine points at 0, 11.25, ..., 90 degrees, left of
  // and below the centre, each r cos and r sin rounded as Px_Round does.
  const int xs[9] = {80, 80, 81, 83, 86, 89, 92, 96, 100};
  // At 67.5 degrees 20 sin is 18.48, which Px_Round takes up to 19, hence 119. Rounding at one
  // half would give 118.
  const int ys[9] = {100, 104, 108, 111, 114, 117, 119, 120, 120};
  auto by_hand = Drawn([&] {
    pxFgc(red);
    pxFill(9, xs, ys);
  });
  auto arc = Drawn([&] {
    pxFgc(blue);
    Px_Arc_Segment(100, 100, 20, 0, 90, red, -1, -1);
  });
  EXPECT_EQ(pxQFgc(), blue);
  EXPECT_EQ(arc, by_hand);

  // A sweep close to zero or NaN draws neither fill nor outline.
  EXPECT_EQ(Drawn([&] { Px_Arc_Segment(100, 100, 20, 0, 0.0005, red, red, 1); }), Drawn([] {}));
  EXPECT_EQ(Drawn([&] { Px_Arc_Segment(100, 100, 20, 0, NAN, red, red, 1); }), Drawn([] {}));
  // More than a turn shows the turn; the point buffer is never overrun.
  EXPECT_EQ(Drawn([&] { Px_Arc_Segment(100, 80, 30, 45, 1e9, red, red, 1); }),
            Drawn([&] { Px_Arc_Segment(100, 80, 30, 45, 360, red, red, 1); }));

  // The outline is the arc without its chord.
  Drawn([&] { Px_Arc_Segment(100, 100, 20, 0, 90, -1, red, 1); });
  EXPECT_EQ(Px(80, 100), Rgb(255, 0, 0));
  EXPECT_EQ(Px(86, 114), Rgb(255, 0, 0));
  // (90, 110) is the middle of the chord from (80, 100) to (100, 120), so a closed outline would
  // colour it.
  EXPECT_EQ(Px(90, 110), background);
}

}  // namespace
