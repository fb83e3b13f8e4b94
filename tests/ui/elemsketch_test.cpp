// The element sketches on the recorded pixel calls: the shared frame (error
// notice, fit, nothing for an empty model), the two drawing helpers, the
// sketches of the T-stubs in compression and tension with their labels, and
// the bound record left exactly as it was. Writes a sheet of sketches to
// look at.

#include "ui/elemsketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../anschluss/elemdoc_fixture.h"
#include "anschluss/elemdoc.h"
#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "ui/elemsheet.h"
#include "ui/sheet_fastener.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

// A pixel position together with the call or label it came from, which names the culprit when a
// check of the borders fails.
struct Point {
  int x, y;
  std::string call;
};

// Reduces the recorded calls to the points they touch. Calls of other kinds are left out, so an
// empty result means that no line, rectangle, polygon or text was drawn.
std::vector<Point> Points() {
  std::vector<Point> out;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    const std::vector<int>& a = c.args;
    if (c.name == "pxLine" || c.name == "pxTkLn" || c.name == "pxRect") {
      out.push_back({a[0], a[1], c.name});
      out.push_back({a[2], a[3], c.name});
    } else if (c.name == "pxFill") {
      // The arguments of pxFill are the number of corners and then the pairs, so corner i lies at
      // 1 + 2i and 2 + 2i.
      for (int i = 0; i < a[0]; ++i) out.push_back({a[size_t(1 + 2 * i)], a[size_t(2 + 2 * i)], c.name});
    } else if (c.name == "pxText") {
      // A text contributes its origin alone; its width and height are not checked.
      out.push_back({a[0], a[1], c.text});
    }
  }
  return out;
}

// Returns null for a label that was not drawn. The pointer goes into the recorded calls, so it has
// to be read before the next Draw.
const PlatformDrawCall* Text_Call(const std::string& text) {
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == "pxText" && c.text == text) return &c;
  return nullptr;
}

// The rectangles filled in a colour.
std::vector<PlatformDrawCall> Rects(int r, int g, int b) {
  std::vector<PlatformDrawCall> out;
  for (const PlatformDrawCall& c : Calls("pxRect"))
    if (c.rgb == Rgb(r, g, b)) out.push_back(c);
  return out;
}

// The dimension line that ends at the label's text: its pxLine is the last
// line drawn before the label.
PlatformDrawCall Line_Before(const std::string& label) {
  const std::vector<PlatformDrawCall>& all = Platform_Draw_Calls();
  // Stays empty if the label comes before any line. Callers index the arguments directly, so they
  // ask for labels known to have a dimension line.
  PlatformDrawCall line;
  for (const PlatformDrawCall& c : all) {
    if (c.name == "pxText" && c.text == label) return line;
    if (c.name == "pxLine") line = c;
  }
  return {};
}

using Document = ElemdocPtr;

// The order counts: the record is set up, then given its default values, and linked last, when the
// document is ready for use by the sheet.
Document Default_Document() {
  Document d(new ElementDocument{});
  Elemdoc_Init(d.get());
  Elemdoc_Defaults(d.get());
  Elemdoc_Link_Tstubs(d.get());
  return d;
}

// Draws the T-stubs of a default document into the rectangle x0, y0, x1, y1, which a test may
// change before drawing. Tension and Compression convert to sheet units, record the sketch and
// convert back, so they can be called repeatedly. The calls of the last sketch and the drawing
// colour after it stay available to the checks.
class ElemSketchTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    doc = Default_Document();
  }
  void TearDown() override {
    doc.reset();
    ViewTest::TearDown();
  }
  // Draws one sketch into (x0, y0) - (x1, y1) and keeps its calls.
  void Draw(const std::function<void(int, int, int, int)>& sketch) {
    // Sets a known drawing colour first, so that a sketch which fails to put the colour back is
    // noticed in colour_after.
    pxFgc(colour_before);
    Platform_Draw_Calls_Record(1);
    sketch(x0, y0, x1, y1);
    Platform_Draw_Calls_Record(0);
    colour_after = pxQFgc();
  }
  void Tension() {
    Tstub_To_Sheet_Units(&doc->tstub);
    // The lambda hands the area on and adds the record, which lets Draw serve sketches and helpers
    // alike.
    Draw([&](int a, int b, int c, int e) { Elemdoc_Sketch_Tstub(a, b, c, e, &doc->tstub); });
    Tstub_From_Sheet_Units(&doc->tstub);
  }
  void Compression() {
    Tstub_Comp_To_Sheet_Units(&doc->compression);
    Draw([&](int a, int b, int c, int e) { Elemdoc_Sketch_Tstub_Comp(a, b, c, e, &doc->compression); });
    Tstub_Comp_From_Sheet_Units(&doc->compression);
  }
  // Checks the last sketch against the area currently set, borders included, and that the colour
  // was restored. A sketch that drew nothing passes the first part.
  void Expect_Inside(const std::string& what) {
    for (const Point& p : Points()) {
      EXPECT_GE(p.x, x0) << what << " " << p.call;
      EXPECT_LE(p.x, x1) << what << " " << p.call;
      EXPECT_GE(p.y, y0) << what << " " << p.call;
      EXPECT_LE(p.y, y1) << what << " " << p.call;
    }
    EXPECT_EQ(colour_after, colour_before) << what;
  }
  Document doc;
  int x0 = 100, y0 = 100, x1 = 552, y1 = 260;  // 452 x 160, the compression sheet's area
  // The two values differ at the start, so a check of the colour fails if nothing was drawn
  // through Draw.
  int colour_before = 0, colour_after = -1;
};

// ---------------------------------------------------------------------------
// Helpers.

TEST_F(ElemSketchTest, WeldTriangleCornersAndFace) {
  struct XY {
    int x, y;
  };
  struct Case {
    int to_left;
    XY p1, p2;
  };
  // The right angle sits at (200, 200) and the legs are 10 px long. One leg goes up to y = 190, as
  // y grows downwards; the other goes to x = 190 or x = 210.
  const Case cases[] = {{1, {200, 190}, {190, 200}}, {0, {210, 200}, {200, 190}}};
  const int blue = Nearest_RGB_Color(196, 196, 255);
  for (const Case& k : cases) {
    Draw([&](int, int, int, int) { Elemdoc_Draw_Weld_Triangle(200, 200, 10, k.to_left, blue); });
    const std::vector<PlatformDrawCall> fill = Calls("pxFill");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].args, (std::vector<int>{3, 200, 200, k.p1.x, k.p1.y, k.p2.x, k.p2.y}));
    EXPECT_EQ(fill[0].rgb, Rgb(196, 196, 255));
    const std::vector<PlatformDrawCall> lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 3u);
    // The sloping side between the two free corners has to be drawn last and in black.
    EXPECT_EQ(lines[2].args, (std::vector<int>{k.p1.x, k.p1.y, k.p2.x, k.p2.y, 1})) << "the face";
    EXPECT_EQ(lines[2].rgb, Rgb(0, 0, 0));
    EXPECT_EQ(colour_after, colour_before);
  }
}

TEST_F(ElemSketchTest, HoledPlateTwoPartsBesideTheGap) {
  const int peach = Nearest_RGB_Color(255, 231, 206);
  // The gap of 22 px is centred on x = 300, so the parts begin at 300 - 11 = 289 and 300 + 11 =
  // 311. They reach 40 px to the left, to 260, and 30 px to the right, to 330, and are 8 px high.
  Draw([&](int, int, int, int) { Elemdoc_Draw_Holed_Plate(300, 200, 22, 8, 40, 30, peach); });
  const std::vector<PlatformDrawCall> r = Rects(255, 231, 206);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].args, (std::vector<int>{311, 200, 330, 208})) << "right part first";
  EXPECT_EQ(r[1].args, (std::vector<int>{260, 200, 289, 208}));
  // Two parts with four edges each.
  EXPECT_EQ(Calls("pxLine").size(), 8u) << "each outlined";
  EXPECT_EQ(colour_after, colour_before);
}

TEST_F(ElemSketchTest, HelpersDrawNothingForBadSizes) {
  // Fits into a 32-bit int, but doubling it does not, so the helpers have to refuse it before they
  // calculate with it.
  const int big = 2000000000;
  struct Case {
    const char* what;
    std::function<void()> draw;
  };
  const Case cases[] = {
      {"triangle size 0", [] { Elemdoc_Draw_Weld_Triangle(200, 200, 0, 1, 1); }},
      {"triangle size -5", [] { Elemdoc_Draw_Weld_Triangle(200, 200, -5, 0, 1); }},
      {"triangle beyond any screen", [&] { Elemdoc_Draw_Weld_Triangle(200, 200, big, 0, 1); }},
      {"plate height 0", [] { Elemdoc_Draw_Holed_Plate(300, 200, 22, 0, 40, 30, 1); }},
      {"plate height -3", [] { Elemdoc_Draw_Holed_Plate(300, 200, 22, -3, 40, 30, 1); }},
      {"plate negative gap", [] { Elemdoc_Draw_Holed_Plate(300, 200, -2, 8, 40, 30, 1); }},
      {"plate beyond any screen", [&] { Elemdoc_Draw_Holed_Plate(300, 200, 22, 8, big, 30, 1); }},
  };
  for (const Case& k : cases) {
    Draw([&](int, int, int, int) { k.draw(); });
    // Calls that draw no geometry are tolerated; what counts is that no point was drawn.
    EXPECT_TRUE(Platform_Draw_Calls().empty() || Points().empty()) << k.what;
    EXPECT_EQ(colour_after, colour_before) << k.what;
  }
}

// ---------------------------------------------------------------------------
// Frame.

TEST_F(ElemSketchTest, InputErrorShowsTheRedNoticeOnly) {
  // A plate without thickness fails the input check, which is what brings up the notice.
  doc->compression.plate.thickness = 0.0;
  Compression();
  const PlatformDrawCall* a = Text_Call("Fehler in den Eingabedaten");
  const PlatformDrawCall* b = Text_Call("siehe Druckliste");
  // Stops the test here if a line of the notice is missing, as the pointers are dereferenced
  // below.
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->args[0], x0 + 30);
  EXPECT_EQ(a->args[1], y0 + 30);
  EXPECT_EQ(b->args[0], x0 + 30);
  EXPECT_EQ(b->args[1], y0 + 50);
  EXPECT_EQ(a->rgb, Rgb(255, 0, 0));
  EXPECT_EQ(b->rgb, Rgb(255, 0, 0));
  EXPECT_EQ(a->font, RFONT_LARGE);
  // The notice must replace the sketch completely, so not even the frame is painted.
  EXPECT_TRUE(Calls("pxRect").empty()) << "no background";
  EXPECT_EQ(g_elem_sketch_height, 60);

  // Makes the compression record valid again, so that the second notice comes from the flange of
  // the tension T-stub.
  doc->compression.plate.thickness = 20.0;
  doc->tstub.flange.thickness = 0.0;
  Tension();
  EXPECT_NE(Text_Call("siehe Druckliste"), nullptr);
  EXPECT_EQ(g_elem_sketch_height, 60);
  Expect_Inside("error notice");
}

TEST_F(ElemSketchTest, EmptyModelDrawsNothing) {
  ElemSketchFrame f;
  // Cleared first, so that a height left from another test is not taken for one set here.
  g_elem_sketch_height = 0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Either side below 1 mm is enough to refuse the model, as 0.5 and 0.9 show, and so is a side
  // that is negative, NaN or infinite.
  const double models[][2] = {{0.5, 40}, {400, 0.9}, {nan, 40}, {400, INFINITY}, {0, 0}, {-5, 40}};
  for (const auto& m : models) {
    // The fit returns 0 to tell the caller to stop. It must not paint the background or touch the
    // height before it has found a scale.
    Draw([&](int a, int b, int c, int e) { EXPECT_EQ(Elemdoc_Sketch_Fit(a, b, c, e, m[0], m[1], 20, 20, &f), 0); });
    EXPECT_TRUE(Platform_Draw_Calls().empty()) << m[0] << " x " << m[1];
    EXPECT_EQ(g_elem_sketch_height, 0);
  }
  // An area smaller than its margins has no scale.
  Draw([&](int a, int b, int, int) { EXPECT_EQ(Elemdoc_Sketch_Fit(a, b, a + 10, b + 10, 400, 44, 20, 20, &f), 0); });
  EXPECT_TRUE(Platform_Draw_Calls().empty());
}

// The default base plate 20 x 250 x 400 mm, c1 40, ts 10 in 452 x 160 px:
// s = min((452 - 20)/400, (160 - 20)/44) = 1.08 px/mm, the width limits.
TEST_F(ElemSketchTest, BasePlateFitReadBack) {
  Compression();
  // The product is 47.52, so the sum of 67.52 is cut to 67, not rounded up to 68.
  EXPECT_EQ(g_elem_sketch_height, 67) << "trunc(20 + 44 * 1.08)";
  const std::vector<PlatformDrawCall> frame = Calls("pxRect");
  ASSERT_FALSE(frame.empty());
  // The width limits, so the frame spans the area from x0 to x1, while its bottom edge follows the
  // height of the model and not y1.
  EXPECT_EQ(frame[0].args, (std::vector<int>{x0, y0, x1, y0 + 67}));
  EXPECT_EQ(frame[0].rgb, Rgb_Of(GetQVXColor(-21)));
  const std::vector<PlatformDrawCall> plate = Rects(196, 196, 255);
  ASSERT_EQ(plate.size(), 1u);
  // The thickness is rounded to the nearest pixel, 21.6 to 22, unlike the height of the frame,
  // which is truncated.
  EXPECT_EQ(plate[0].args[3] - plate[0].args[1], 22) << "R(20 * 1.08)";
  const PlatformDrawCall lp = Line_Before("lp");
  EXPECT_EQ(std::abs(lp.args[2] - lp.args[0]), 432) << "R(400 * 1.08)";
  Expect_Inside("base plate");
}

TEST_F(ElemSketchTest, BasePlateAndFlangeLabels) {
  struct Label {
    const char* text;
    int dx, dy;  // the text origin from (x0, y0); dx < 0: not checked
  };
  struct Case {
    const char* what;
    double c2;
    std::vector<Label> labels;
    const char* absent;
  };
  // c2 decides between the two drawings: with 0 the part is shown as a base plate with its length
  // lp, and with 60 as a flange with c2 labelled and no lp.
  const Case cases[] = {
      {"base plate", 0.0, {{"tp", 24, -1}, {"c1", -1, 23}, {"ts", -1, 23}, {"lp", -1, 11}}, "c2"},
      {"T-stub flange", 60.0, {{"tf", 24, -1}, {"c1", -1, 18}, {"c2", -1, 18}, {"ts", -1, 18}}, "lp"},
  };
  for (const Case& k : cases) {
    doc->compression.c2 = k.c2;
    Compression();
    for (const Label& l : k.labels) {
      const PlatformDrawCall* t = Text_Call(l.text);
      ASSERT_NE(t, nullptr) << k.what << " " << l.text;
      // Negative offsets mark a coordinate that depends on the scale and is therefore left
      // unchecked.
      if (l.dx >= 0) {
        EXPECT_EQ(t->args[0], x0 + l.dx) << k.what << " " << l.text;
      }
      if (l.dy >= 0) {
        EXPECT_EQ(t->args[1], y0 + l.dy) << k.what << " " << l.text;
      }
    }
    EXPECT_EQ(Text_Call(k.absent), nullptr) << k.what;
    Expect_Inside(k.what);
  }
}

// ---------------------------------------------------------------------------
// Tension.

struct TensionCase {
  const char* what;
  std::function<void(TstubRecord&)> set;
  // Expected numbers of flange pieces, rounded roots and weld triangles. A section with n holes
  // has n + 1 pieces.
  int pieces, roots, welds;
  std::vector<std::string> labels;
};

// The column flange has roots beside the web, and the end plate and the extension have welds
// there, so one of the two counts is zero. The L-stub has one side alone: one hole gives two
// pieces, and there is one root instead of two.
std::vector<TensionCase> Tension_Cases() {
  return {
      {"column flange, 2 bolts", [](TstubRecord&) {}, 3, 2, 0, {"e", "m", "tf"}},
      {"end plate, 4 bolts",
       [](TstubRecord& t) {
         t.kind = TSTUB_END_PLATE, t.bolts_per_row = 4, t.w2 = 40, t.t_w = 12, t.second.thickness = 12;
       },
       5, 0, 2, {"e", "w", "m", "tw", "tf"}},
      {"column flange, L-stub", [](TstubRecord& t) { t.l_stub = 1, t.lengths_given = 1, t.l_eff_1 = t.l_eff_2 = 140; },
       2, 1, 0, {"e", "m", "tf"}},
      {"end plate, 2 bolts", [](TstubRecord& t) { t.kind = TSTUB_END_PLATE; }, 3, 0, 2, {"e", "m", "tf"}},
      {"extension", [](TstubRecord& t) { t.kind = TSTUB_EXTENDED; }, 3, 0, 2, {"e1", "m1", "tf"}},
      {"backing plates", [](TstubRecord& t) { t.backing_plate = 1, t.t_bp = 10; }, 3, 2, 0, {"e", "m", "tf", "tp"}},
  };
}

// Roots and welds share the colour and are told apart by their corners: ten for the rounded root,
// three for the triangle.
int Root_Count() {
  int n = 0;
  for (const PlatformDrawCall& c : Calls("pxFill")) n += c.args[0] == 10 && c.rgb == Rgb(196, 196, 255);
  return n;
}

int Weld_Count() {
  int n = 0;
  for (const PlatformDrawCall& c : Calls("pxFill")) n += c.args[0] == 3 && c.rgb == Rgb(196, 196, 255);
  return n;
}

TEST_F(ElemSketchTest, TensionStubPiecesRootsAndLabels) {
  x1 = x0 + 452, y1 = y0 + 200;
  for (const TensionCase& k : Tension_Cases()) {
    // A fresh document for each case, because the setters change a few fields and expect defaults
    // in the others.
    doc = Default_Document();
    k.set(doc->tstub);
    Tension();
    // An input error would leave no sketch to measure, so the test stops with the name of the
    // case.
    ASSERT_EQ(Text_Call("siehe Druckliste"), nullptr) << k.what;
    // The flange pieces are the blue-grey rectangles as thick as the flange.
    int pieces = 0, tf = 0;
    const std::vector<PlatformDrawCall> blue = Rects(196, 196, 255);
    const PlatformDrawCall tf_line = Line_Before("tf");
    // Takes the drawn thickness from the dimension line rather than from a scale worked out again,
    // so the pieces can be matched exactly.
    tf = std::abs(tf_line.args[3] - tf_line.args[1]);
    // The web has the same colour, so the height separates the flange pieces from it.
    for (const PlatformDrawCall& r : blue) pieces += r.args[3] - r.args[1] == tf;
    EXPECT_EQ(pieces, k.pieces) << k.what;
    EXPECT_EQ(Root_Count(), k.roots) << k.what;
    EXPECT_EQ(Weld_Count(), k.welds) << k.what;
    for (const std::string& label : k.labels) {
      const PlatformDrawCall* t = Text_Call(label);
      ASSERT_NE(t, nullptr) << k.what << " " << label;
      // Labels of vertical dimensions stand in one column and are checked by x. The others stand
      // in one row at the top and are checked by y.
      const bool vertical = label == "tf" || label == "tp";
      EXPECT_EQ(vertical ? t->args[0] : t->args[1], vertical ? x0 + 29 : y0 + 18) << k.what << " " << label;
    }
    EXPECT_GT(g_elem_sketch_height, 0) << k.what;
    Expect_Inside(k.what);
  }
}

TEST_F(ElemSketchTest, LStubDrawsTheLeftHalfOnly) {
  x1 = x0 + 452, y1 = y0 + 200;
  doc->tstub.l_stub = 1, doc->tstub.lengths_given = 1;
  doc->tstub.l_eff_1 = doc->tstub.l_eff_2 = 140;
  Tension();
  const std::vector<PlatformDrawCall> blue = Rects(196, 196, 255);
  // Two flange pieces and the web are the least that has to be there.
  ASSERT_GE(blue.size(), 3u);
  // The web is the blue-grey rectangle above the flange; nothing of the
  // flange lies beyond its far face.
  int web_right = 0;
  // The first rectangle is a flange piece. A rectangle that ends at or above its top edge belongs
  // to the web, and the largest right edge among these is the far face.
  for (const PlatformDrawCall& r : blue)
    if (r.args[3] < blue[0].args[1] + 1) web_right = std::max(web_right, r.args[2]);
  for (const PlatformDrawCall& r : blue) EXPECT_LE(r.args[2], web_right + 1);
}

TEST_F(ElemSketchTest, OversizedHoleWidensTheGaps) {
  x1 = x0 + 452, y1 = y0 + 200;
  auto Gap = [&] {
    const std::vector<PlatformDrawCall> blue = Rects(196, 196, 255);
    // Uses at(), so a sketch with fewer than two pieces raises an exception instead of reading
    // past the end.
    return blue.at(1).args[0] - blue.at(0).args[2];  // end piece to middle piece
  };
  Tension();
  const int normal = Gap();
  const PlatformDrawCall e = Line_Before("e");
  // Recovers the scale from the drawing: the pixels of the dimension line of e divided by e in mm.
  const double s = std::abs(e.args[2] - e.args[0]) / doc->tstub.e;
  const FastenerRecord& f = doc->tstub.fastener;
  // The gap covers half the diameter plus the clearance on each side of the bolt axis. Two pixels
  // of tolerance allow for the rounding of the edges and of the scale.
  EXPECT_NEAR(normal, 2 * Px_Round((f.diameter / 2 + f.clearance) * s), 2);
  doc->tstub.fastener.hole_kind = HOLE_OVERSIZED;
  Tension();
  // The scale from the first sketch is used again, which holds because the kind of hole does not
  // change the size of the model. f refers to the record, so it has the current clearances.
  EXPECT_NEAR(Gap(), 2 * Px_Round((f.diameter / 2 + f.large_clearance) * s), 2) << "d/2 + large clearance each side";
  EXPECT_GT(Gap(), normal);
}

TEST_F(ElemSketchTest, DrawingLeavesRecordAndSheetAsTheyWere) {
  doc->tstub.fastener.hole_kind = HOLE_OVERSIZED;  // the check would make it a normal hole
  doc->tstub.rows = 2, doc->tstub.F_t_Ed[0] = 40000, doc->tstub.F_t_Ed[1] = 30000;
  Tstub_To_Sheet_Units(&doc->tstub);
  g_tstub_sheet.rows = 3.0;  // typed, not yet taken over
  TstubRecord before;
  // Copied with memcpy so that the padding bytes match as well, since the comparison below goes
  // over the raw bytes.
  std::memcpy(&before, &doc->tstub, sizeof before);
  const TstubSheetState state = g_tstub_sheet;
  // Draws twice, so that something the first sketch left behind would show in the second.
  for (int i = 0; i < 2; ++i)
    Draw([&](int a, int b, int c, int d) { Elemdoc_Sketch_Tstub(a, b, c, d, &doc->tstub); });
  EXPECT_EQ(std::memcmp(&before, &doc->tstub, sizeof before), 0);
  EXPECT_EQ(g_tstub_sheet.rows, state.rows);
  EXPECT_EQ(g_tstub_sheet.four_bolts, state.four_bolts);
  EXPECT_EQ(doc->tstub.fastener.hole_kind, HOLE_OVERSIZED);
  // The sketch must not convert the fastener back to record units, or the sheet would show N where
  // it expects kN.
  EXPECT_TRUE(Fastener_In_Sheet_Units(&doc->tstub.fastener));
  Tstub_From_Sheet_Units(&doc->tstub);

  TstubCompressionRecord c = doc->compression;
  Tstub_Comp_To_Sheet_Units(&doc->compression);
  // Replaces the first copy, because the conversion has changed the record in the meantime.
  std::memcpy(&c, &doc->compression, sizeof c);
  Draw([&](int a, int b, int cc, int d) { Elemdoc_Sketch_Tstub_Comp(a, b, cc, d, &doc->compression); });
  EXPECT_EQ(std::memcmp(&c, &doc->compression, sizeof c), 0);

  // A record not in sheet units is left so: the sketch takes over no fastener.
  TstubRecord plain;
  std::memcpy(&plain, &doc->tstub, sizeof plain);
  // The record is in N here. The sketch must not mark its fastener as being in sheet units, or the
  // next conversion would go wrong.
  Draw([&](int a, int b, int cc, int d) { Elemdoc_Sketch_Tstub(a, b, cc, d, &doc->tstub); });
  EXPECT_FALSE(Fastener_In_Sheet_Units(&doc->tstub.fastener));
  EXPECT_EQ(std::memcmp(&plain, &doc->tstub, sizeof plain), 0);
}

TEST_F(ElemSketchTest, BadSizesShowTheNoticeOrNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Includes values that slip through simple comparisons: NaN is neither below nor above a limit,
  // and 1e300 is finite but far beyond the range of an int.
  const double values[] = {nan, 1e300, 0.0, -20.0, INFINITY};
  x1 = x0 + 452, y1 = y0 + 200;
  for (double v : values) {
    using Set = std::function<void(ElementDocument&)>;
    const std::pair<const char*, Set> fields[] = {
        {"tf", [v](ElementDocument& d) { d.tstub.flange.thickness = v; }},
        {"e", [v](ElementDocument& d) { d.tstub.e = v; }},
        {"m", [v](ElementDocument& d) { d.tstub.m = v; }},
        {"d", [v](ElementDocument& d) { d.tstub.fastener.diameter = v; }},
        {"tp", [v](ElementDocument& d) { d.compression.plate.thickness = v; }},
        {"lp", [v](ElementDocument& d) { d.compression.plate.length = v; }},
        {"c1", [v](ElementDocument& d) { d.compression.c1 = v; }},
        {"ts", [v](ElementDocument& d) { d.compression.t_s = v; }},
    };
    for (const auto& [what, set] : fields) {
      SCOPED_TRACE(testing::Message() << what << " = " << v);
      // One bad field at a time, on a fresh document, so a failure points to that field.
      doc = Default_Document();
      set(*doc);
      // Both sketches are drawn for each field, including the one whose record is still sound.
      Tension();
      Expect_Inside("tension");
      Compression();
      Expect_Inside("compression");
    }
  }
}

// A sheet of sketches: 2 and 4 bolts, an L-stub, an end plate with its
// extension, the base plate, a flange and an error notice.
TEST_F(ElemSketchTest, PictureOfTheSketches) {
  // Fills the whole canvas first, so the sketches stand on a plain background and not on what was
  // there before.
  pxFgc(GetQVXColor(-1));
  pxRect(0, 0, 1023, 767);
  struct Cell {
    std::function<void(ElementDocument&)> set;
    bool tension;
  };
  const Cell cells[] = {
      {[](ElementDocument&) {}, true},
      {[](ElementDocument& d) {
         d.tstub.kind = TSTUB_END_PLATE, d.tstub.bolts_per_row = 4, d.tstub.w2 = 40, d.tstub.t_w = 12;
       },
       true},
      {[](ElementDocument& d) {
         d.tstub.l_stub = 1, d.tstub.lengths_given = 1, d.tstub.l_eff_1 = d.tstub.l_eff_2 = 140;
       },
       true},
      {[](ElementDocument& d) { d.tstub.backing_plate = 1, d.tstub.t_bp = 10; }, true},
      {[](ElementDocument& d) { d.tstub.kind = TSTUB_EXTENDED; }, true},
      {[](ElementDocument&) {}, false},
      {[](ElementDocument& d) { d.compression.c2 = 60; }, false},
      {[](ElementDocument& d) { d.tstub.flange.thickness = 0; }, true},
  };
  int i = 0;
  for (const Cell& c : cells) {
    doc = Default_Document();
    c.set(*doc);
    // Two columns 500 px apart and rows of 190 px. The eighth cell, i = 7, starts at (510, 580)
    // and ends at y = 760, just within the height of 768.
    x0 = 10 + (i % 2) * 500, y0 = 10 + (i / 2) * 190, x1 = x0 + 452, y1 = y0 + 180;
    c.tension ? Tension() : Compression();
    ++i;
  }
  // The test itself checks that the picture could be written; the sketches in it are judged by
  // eye.
  ASSERT_EQ(Platform_Write_Png(Picture_Path("elemsketch_tstubs.png").c_str()), 0);
}

}  // namespace
