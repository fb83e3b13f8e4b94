// Every routine of the drawing kit under every mix of missing fill, line and
// thickness, and under garbage input: what it may draw, and that the caller's
// colour and line style survive.

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "pixkit_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A quiet NaN compares false with every number, so a range test written as x < lo || x > hi lets
// it through. That is why the angles get NaN cases of their own beside the infinite and the huge
// ones.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// What the routine's own rules promise about its calls.
enum class Rule {
  Polygon,   // fill only for fill >= 0, edges only for line and thickness >= 0
  Line,      // a line only for line and thickness >= 0
  Octagon,   // edges always 1 px: only the line colour decides
  Switched,  // bolt parts: the middle argument picks the outline colour
  EndView,   // outlines grey or black by the style, drawn even without a line colour
  Untested,  // the colours go to the platform as they are
};

// One entry of the table: a routine behind a common signature, so that one loop can drive them
// all. The lambda puts fill, thickness and line into the routine's own order and leaves unnamed
// what the routine does not take.
struct Routine {
  const char* name;
  Rule rule;
  std::function<void(int fill, int thickness, int line)> draw;
  // False for the two whole bolts. Their washers keep the line colour even when the switch is
  // negative, so the check that no line ink appears cannot be applied to them.
  bool draw_has_no_washer = true;
};

// Builds the table afresh at each call. The sizes are ordinary ones that fit the screen, so what
// is missing from a drawing is due to the colours and the thickness alone.
std::vector<Routine> Routines() {
  // Static, so the lambdas can use the arrays without capturing them and the arrays still exist
  // when the lambdas run, after this function has returned. The quad reads the first 4 points, the
  // hexagon 6, the polygon 7 and the octagon all 8.
  static const int xs[8] = {100, 160, 180, 170, 120, 90, 80, 85};
  static const int ys[8] = {60, 62, 100, 150, 160, 140, 110, 80};
  return {
      {"line", Rule::Line, [](int, int t, int l) { Pix_Draw_Line(50, 50, 250, 120, l, t); }},
      {"quad", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Quad(xs, ys, f, t, l); }},
      {"hexagon points", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Hexagon_Points(xs, ys, f, t, l); }},
      {"octagon points", Rule::Octagon, [](int f, int, int l) { Pix_Draw_Octagon_Points(xs, ys, f, l); }},
      {"polygon", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Polygon(7, xs, ys, f, t, l); }},
      {"rectangle", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Rect(60, 50, 220, 150, f, t, l); }},
      {"turned rectangle", Rule::Polygon,
       [](int f, int t, int l) { Pix_Draw_Rotated_Rect(200, 150, 120, 60, kPi / 6, f, t, l); }},
      {"circle", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Circle16(200, 150, 60, f, t, l); }},
      {"hexagon", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Hexagon(200, 150, 60, f, t, l); }},
      {"wedge", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Wedge(200, 150, 80, 0.3, 1.2, f, t, l); }},
      {"weld triangle", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Weld_Triangle(200, 150, 40, 2, f, t, l); }},
      {"lower weld triangle", Rule::Polygon,
       [](int f, int t, int l) { Pix_Draw_Lower_Weld_Triangle(200, 150, 40, 3, f, t, l); }},
      {"right triangle", Rule::Untested,
       [](int f, int, int l) { Pix_Draw_Rotated_Right_Triangle(200, 150, 60, 40, 0.4, 1, f, l); }},
      {"band", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Band(80, 80, 300, 200, 20, 30, f, t, l); }},
      {"hole", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Hole(200, 150, 30, f, t, l); }},
      {"slot", Rule::Polygon, [](int f, int t, int l) { Pix_Draw_Slot(200, 150, 20, 80, 30.0, f, t, l); }},
      {"end view outline", Rule::Line,
       [](int, int t, int l) { Pix_Draw_Bolt_End_View_Outline(200, 150, 20, 40, 50, t, l); }},
      {"chamfered block", Rule::Switched,
       [](int f, int s, int l) { Pix_Draw_Chamfered_Block(200, 200, 40, 20, 0, 132, 1, f, s, l); }},
      {"turned chamfered block", Rule::Switched,
       [](int f, int s, int l) { Pix_Draw_Rotated_Chamfered_Block(150, 150, 40, 20, 5, 100, 0.5, f, s, l); }},
      {"bolt tip", Rule::Switched, [](int f, int s, int l) { Pix_Draw_Bolt_Tip(200, 100, 80, 40, 1, f, s, l); }},
      {"bolt side", Rule::Switched,
       [](int f, int s, int l) { Pix_Draw_Bolt_Side(200, 100, 200, 180, 20, 33, 25, 38, 6, 6, 37, 1, f, s, l); },
       false},
      {"turned bolt side", Rule::Switched, [](int f, int s, int l) {
         // The grip of 40 is followed by the half widths, heights and washer sizes in pixels. Both
         // washers are 3 thick, not 0, so they are drawn and the entry needs the false below.
         Pix_Draw_Rotated_Bolt_Side(220, 160, 40, 10, 16, 12, 19, 3, 3, 18, 0.5, f, s, l);
       },
       false},
      {"end view", Rule::EndView, [](int f, int, int l) { Pix_Draw_Bolt_End_View(200, 150, 20, 33, 37, f, l); }},
  };
}

// Turns a colour number into the pixel value that Ink() looks for in the framebuffer.
uint32_t Rgb_Of(int colour) {
  int r, g, b;
  Platform_Colour_Rgb(colour, &r, &g, &b);
  return Rgb(r, g, b);
}

// Counts the recorded calls of the given names that had a colour to paint with. Calls made under a
// negative colour are recorded too but paint nothing, so they are left out here; a test that wants
// no call at all asks for calls.empty() instead.
int Count(const std::vector<PlatformDrawCall>& calls, std::initializer_list<const char*> names) {
  int n = 0;
  for (const PlatformDrawCall& c : calls)
    for (const char* name : names)
      if (c.name == name && c.colour >= 0) ++n;
  return n;
}

// The style a line drawn now would have; the probe paints nothing.
int Style_In_Force() {
  // The colour is saved first because the probe needs one of its own. It is put back below, so
  // asking for the style changes nothing the tests look at.
  int colour = pxQFgc();
  // Recording has to be on before the probe, whose line is then the last entry and carries the
  // style in force.
  Platform_Draw_Calls_Record(1);
  // With -1 the line is recorded but leaves no ink, so the Ink() checks that follow the probe
  // still see the routine's drawing alone.
  pxFgc(-1);
  pxTkLn(0, 0, 0, 0, 1);
  int style = Platform_Draw_Calls().back().line_style;
  pxFgc(colour);
  Platform_Draw_Calls_Record(1);
  return style;
}

// Runs each routine under the 8 mixes of missing and given fill, line and thickness, then checks
// first what holds for all of them and after that the promise of its rule.
TEST_F(KitTest, MissingColoursLeaveTheirPartsUndrawnInEveryRoutine) {
  const uint32_t fill_rgb = Rgb_Of(fill), line_rgb = Rgb_Of(line);
  for (const Routine& r : Routines()) {
    for (int f : {-1, fill})
      for (int l : {-1, line})
        for (int t : {-1, 1}) {
          SCOPED_TRACE(testing::Message() << r.name << ": fill " << f << ", line " << l << ", thickness " << t);
          Restart();
          // Both settings differ from what the routines use themselves: the caller's colour is
          // neither fill nor line, and dash-dot is neither solid nor dashed. A routine that
          // forgets to restore one is therefore noticed.
          pxFgc(caller);
          pxSLn(PX_LINE_DASH_DOT);
          r.draw(f, t, l);
          // A copy, taken before Style_In_Force() adds its own line to the record. Read later, the
          // calls would no longer be the routine's alone.
          std::vector<PlatformDrawCall> calls = Calls();
          EXPECT_EQ(pxQFgc(), caller);
          // The dashed shank circle of the end view ends on the solid style.
          bool dashed = r.rule == Rule::EndView && l >= 0;
          // The table gives the end view a hidden shank of radius 20, so the line colour alone
          // decides whether the dashed circle is drawn. Without that colour the style is never
          // touched and stays dash-dot.
          EXPECT_EQ(Style_In_Force(), dashed ? PX_LINE_SOLID : PX_LINE_DASH_DOT);
          // No part is painted in a colour that was not given.
          if (f < 0) { EXPECT_EQ(Ink(fill_rgb).count, 0); }
          if (l < 0) { EXPECT_EQ(Ink(line_rgb).count, 0); }
          // Thickness and colour must both be given: line -1 with thickness 1 draws no edge, and
          // neither does a given line with thickness -1.
          bool edges = l >= 0 && t >= 0;
          switch (r.rule) {
            case Rule::Polygon:
              // Compares two truth values, so it fails both when a fill is missing and when one is
              // drawn unasked. Either call counts, since a rectangle may be filled by pxRect
              // instead of pxFill.
              EXPECT_EQ(Count(calls, {"pxFill", "pxRect"}) > 0, f >= 0);
              EXPECT_EQ(Count(calls, {"pxTkLn"}) > 0, edges);
              // Stricter than the two counts, which skip calls under a negative colour: here not
              // even such a call may be made.
              if (f < 0 && !edges) { EXPECT_TRUE(calls.empty()); }
              break;
            case Rule::Line:
              EXPECT_EQ(Count(calls, {"pxFill", "pxRect"}), 0);
              EXPECT_EQ(calls.empty(), !edges);
              break;
            case Rule::Octagon:
              EXPECT_EQ(Count(calls, {"pxFill"}) > 0, f >= 0);
              // The thickness plays no part: edges are expected for a given line colour even in
              // the mixes where t is -1.
              EXPECT_EQ(Count(calls, {"pxTkLn"}) > 0, l >= 0);
              if (f < 0 && l < 0) { EXPECT_TRUE(calls.empty()); }
              break;
            case Rule::Switched:
              // Outlines in the fill colour when the switch is negative;
              // washers keep the line colour as given.
              if (f < 0 && l < 0) { EXPECT_TRUE(calls.empty()); }
              // With t at -1 the outline takes the fill colour, so line ink must not appear even
              // if the line colour is given. With the fill at -1 as well, nothing is outlined.
              if (t < 0 && r.draw_has_no_washer) { EXPECT_EQ(Ink(line_rgb).count, 0); }
              if (f >= 0) { EXPECT_GT(Ink(fill_rgb).count, 0); }
              break;
            case Rule::EndView: {
              // Without a line colour both outlines are grey; nothing black.
              const uint32_t grey = Rgb_Of(g_screen_style.grey_130);
              // Holds in all 8 mixes. With a line colour one of the two outlines is grey and the
              // other black, without it both are grey, so this rule has no case with an empty
              // drawing.
              EXPECT_GT(Ink(grey).count, 0);
              EXPECT_EQ(Count(calls, {"pxFill"}) > 0, f >= 0);
              EXPECT_EQ(Ink(Rgb(0, 0, 0)).count > 0, l >= 0);
              break;
            }
            case Rule::Untested:
              // The platform paints nothing for the negative colour.
              EXPECT_FALSE(calls.empty());
              // Only the mix without both colours is bound to leave the screen empty. The calls
              // are still made, so the ink is checked and not the record.
              if (f < 0 && l < 0) { EXPECT_EQ(Ink().count, 0); }
              break;
          }
        }
  }
}

// Each case passes at least one impossible value among ordinary ones. The whole shape must then be
// dropped before the first platform call, not clipped or drawn in part.
TEST_F(KitTest, GarbageInputDrawsNothingAndKeepsColourAndLineStyle) {
  static int xs[200], ys[200];
  // All 200 points lie on the screen, x from 100 to 160 and y from 100 to 140, so only the count
  // can make a polygon of them fail.
  for (int i = 0; i < 200; ++i) xs[i] = 100 + (i % 7) * 10, ys[i] = 100 + (i % 5) * 10;
  // Three of the four points are ordinary; the one at 2000000 must be enough to drop the whole
  // quad.
  static const int far_x[4] = {10, 2000000, 30, 10}, near_y[4] = {10, 10, 30, 30};
  const int f = fill, l = line;
  // Fits a 32-bit int, and so does twice the value, 2000000000, but three times it overflows. Sums
  // and products of such sizes are not usable for a check made after the arithmetic.
  const int huge = 1000000000;
  struct Case {
    const char* what;
    std::function<void()> draw;
  };
  // Besides huge and NaN values the table holds null arrays, counts below 1 or too large, and
  // direction 4, the first one after the valid 0 to 3.
  const Case cases[] = {
      {"polygon of 0 points", [=] { Pix_Draw_Polygon(0, xs, ys, f, 1, l); }},
      {"polygon of -3 points", [=] { Pix_Draw_Polygon(-3, xs, ys, f, 1, l); }},
      {"polygon of 200 points", [=] { Pix_Draw_Polygon(200, xs, ys, f, 1, l); }},
      {"polygon of 131 points", [=] { Pix_Draw_Polygon(131, xs, ys, f, 1, l); }},
      {"polygon without x values", [=] { Pix_Draw_Polygon(4, nullptr, ys, f, 1, l); }},
      {"polygon without y values", [=] { Pix_Draw_Polygon(4, xs, nullptr, f, 1, l); }},
      {"quad without points", [=] { Pix_Draw_Quad(nullptr, nullptr, f, 1, l); }},
      {"hexagon without points", [=] { Pix_Draw_Hexagon_Points(nullptr, ys, f, 1, l); }},
      {"octagon without points", [=] { Pix_Draw_Octagon_Points(xs, nullptr, f, l); }},
      {"quad with a point 2e6 px out", [=] { Pix_Draw_Quad(far_x, near_y, f, 1, l); }},
      {"line of width 1e9", [=] { Pix_Draw_Line(10, 10, 50, 50, l, huge); }},
      {"line to 1e9", [=] { Pix_Draw_Line(10, 10, huge, 50, l, 1); }},
      {"rectangle to -1e9", [=] { Pix_Draw_Rect(10, 10, 50, -huge, f, 1, l); }},
      {"circle of radius 1e9", [=] { Pix_Draw_Circle16(100, 100, huge, f, 1, l); }},
      {"hexagon of radius 1e9", [=] { Pix_Draw_Hexagon(100, 100, huge, f, 1, l); }},
      {"hole of radius 1e9", [=] { Pix_Draw_Hole(100, 100, huge, f, 1, l); }},
      {"slot of radius 1e9", [=] { Pix_Draw_Slot(100, 100, huge, huge, 0.0, f, 1, l); }},
      {"slot at a NaN angle", [=] { Pix_Draw_Slot(100, 100, 10, 40, kNan, f, 1, l); }},
      {"slot at an infinite angle", [=] { Pix_Draw_Slot(100, 100, 10, 40, INFINITY, f, 1, l); }},
      {"turned rectangle at NaN", [=] { Pix_Draw_Rotated_Rect(100, 100, 40, 20, kNan, f, 1, l); }},
      {"turned rectangle 1e9 wide", [=] { Pix_Draw_Rotated_Rect(100, 100, huge, 20, 0.5, f, 1, l); }},
      {"wedge starting at NaN", [=] { Pix_Draw_Wedge(100, 100, 40, kNan, 1.0, f, 1, l); }},
      {"wedge of NaN sweep", [=] { Pix_Draw_Wedge(100, 100, 40, 0.0, kNan, f, 1, l); }},
      {"wedge 1e9 long", [=] { Pix_Draw_Wedge(100, 100, huge, 0.0, 1.0, f, 1, l); }},
      {"weld triangle of leg 1e9", [=] { Pix_Draw_Weld_Triangle(100, 100, huge, 0, f, 1, l); }},
      {"lower weld triangle of leg -1e9", [=] { Pix_Draw_Lower_Weld_Triangle(100, 100, -huge, 2, f, 1, l); }},
      {"right triangle at NaN", [=] { Pix_Draw_Rotated_Right_Triangle(100, 100, 10, 20, kNan, 1, f, l); }},
      {"right triangle 1e9 high", [=] { Pix_Draw_Rotated_Right_Triangle(100, 100, 10, huge, 0.0, 1, f, l); }},
      {"band 1e9 wide", [=] { Pix_Draw_Band(10, 10, 50, 50, huge, 0, f, 1, l); }},
      {"chamfered block 1e9 long", [=] { Pix_Draw_Chamfered_Block(100, 100, huge, 5, 5, 40, 1, f, 1, l); }},
      {"turned block at NaN", [=] { Pix_Draw_Rotated_Chamfered_Block(100, 100, 20, 5, 5, 40, kNan, f, 1, l); }},
      {"turned block at -infinity", [=] {
         Pix_Draw_Rotated_Chamfered_Block(100, 100, 20, 5, 5, 40, -double(INFINITY), f, 1, l);
       }},
      {"bolt tip 1e9 wide", [=] { Pix_Draw_Bolt_Tip(100, 100, huge, 10, 1, f, 1, l); }},
      {"bolt of head size 1e9", [=] { Pix_Draw_Bolt_Side(100, 50, 100, 90, 8, 12, huge, 14, 2, 2, 14, 1, f, 1, l); }},
      {"bolt in direction 4", [=] { Pix_Draw_Bolt_Side(100, 50, 100, 90, 8, 12, 9, 14, 2, 2, 14, 4, f, 1, l); }},
      {"turned bolt at NaN", [=] { Pix_Draw_Rotated_Bolt_Side(100, 100, 30, 8, 12, 9, 14, 2, 2, 14, kNan, f, 1, l); }},
      {"turned bolt of grip 1e9", [=] {
         Pix_Draw_Rotated_Bolt_Side(100, 100, huge, 8, 12, 9, 14, 2, 2, 14, 0.0, f, 1, l);
       }},
      {"end view of radius 1e9", [=] { Pix_Draw_Bolt_End_View(100, 100, huge, 12, 14, f, l); }},
      {"end view outline of radius 1e9", [=] { Pix_Draw_Bolt_End_View_Outline(100, 100, 8, 12, huge, 1, l); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    pxFgc(caller);
    pxSLn(PX_LINE_DASH_DOT_DOT);
    c.draw();
    // Read before Style_In_Force() below, whose probe is recorded as a call. No call at all is
    // asked for, which says more than the missing ink.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Ink().count, 0);
    EXPECT_EQ(pxQFgc(), caller);
    EXPECT_EQ(Style_In_Force(), PX_LINE_DASH_DOT_DOT);
  }
  // Points that would be garbage are not moved either, and the quarter
  // ellipse writes nothing for a count it cannot hold.
  int px[2] = {5, 6}, py[2] = {7, 8};
  // Four different values, so a write to either array or a swap of two entries shows up in the
  // checks at the end.
  Pix_Rotate_Points(0, 0, px, py, 2, kNan);
  // Here the count of 2 fits the arrays and the size of 1e9 is the bad value; the next call has
  // ordinary sizes and a count of -1.
  Pix_Quarter_Ellipse_Points(0, 0, huge, 10, px, py, 0, 2, 1);
  Pix_Quarter_Ellipse_Points(0, 0, 10, 10, px, py, 0, -1, 1);
  EXPECT_EQ(px[0], 5);
  EXPECT_EQ(px[1], 6);
  EXPECT_EQ(py[0], 7);
  EXPECT_EQ(py[1], 8);
}

}  // namespace
