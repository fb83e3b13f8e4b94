// The sketches of the bolted and the welded connection element on the
// recorded pixel calls: the layouts by fastener kind, the holes, the labels,
// the fit, the record left as it was, the weld sections and plan views, and
// no coordinate beyond reason for zero and NaN dimensions.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "ui/elemsheet_pages.h"
#include "ui/elemsketch.h"
#include "ui/sheet_fastener.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

// Counts labels by their whole text, so "t1" does not match "e1,1". Each comparison adds 0 or 1.
int Count_Text(const std::string& text) {
  int n = 0;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) n += c.name == "pxText" && c.text == text;
  return n;
}

// The pointer goes into the recorded list, so use it before the next sketch is recorded. Null
// means the label was not drawn.
const PlatformDrawCall* First_Text(const std::string& text) {
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == "pxText" && c.text == text) return &c;
  return nullptr;
}

// The measuring line drawn last before the label.
PlatformDrawCall Line_Before(const std::string& label) {
  // A label without any line before it gives this empty call, and so does a label that is missing.
  // Span turns both into -1, which no expected length equals.
  PlatformDrawCall line;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    if (c.name == "pxText" && c.text == label) return line;
    if (c.name == "pxLine") line = c;
  }
  return {};
}

// Adds the horizontal and the vertical extent, which is the length for a line parallel to an axis.
// One function thus serves dimension lines in both directions.
int Span(const PlatformDrawCall& line) {
  if (line.args.size() < 4) return -1;
  return std::abs(line.args[2] - line.args[0]) + std::abs(line.args[3] - line.args[1]);
}

// The fill colour tells the parts of the drawing apart, so the tests find plates, fillers and
// resin by exact colour.
std::vector<PlatformDrawCall> Filled(const char* name, int r, int g, int b) {
  std::vector<PlatformDrawCall> out;
  for (const PlatformDrawCall& c : Calls(name))
    if (c.rgb == Rgb(r, g, b)) out.push_back(c);
  return out;
}

// Counts the vertical lines in centre-line style, those with equal x at both ends. The tests take
// one such line for each fastener drawn.
int Centre_Lines() {
  int n = 0;
  for (const PlatformDrawCall& c : Calls("pxLine")) n += c.line_style == PX_LINE_CENTRE && c.args[0] == c.args[2];
  return n;
}

// The painted frame: the first rectangle in the sheet's background.
std::vector<int> Frame() {
  // The arguments are left, top, right and bottom. An empty result means no background was
  // painted, as with the error notice, so callers check the size first.
  for (const PlatformDrawCall& c : Calls("pxRect"))
    if (c.rgb == Rgb_Of(GetQVXColor(-21))) return c.args;
  return {};
}

// The sketch areas in these tests end below 1000 px, so 20000 leaves room for clipped parts but
// catches a coordinate made from an unbounded number. The point counts of the polygons pass
// through the same check.
void Expect_Finite_Points(const std::string& what) {
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    for (int a : c.args) EXPECT_LE(std::abs(a), 20000) << what << " " << c.name;
}

using Document = ElemdocPtr;

// Holds a document with default values, and draws its group or weld between a conversion to sheet
// units and one back. The recorded calls stay readable after drawing, and unchanged tells whether
// the sketch left its input alone. Tests with several cases call SetUp and TearDown themselves for
// each case, so both have to bear being run more than once on one object.
class JointSketchTest : public ViewTest {
 protected:
  // The link calls receive the pointer to the new document, so they come after it is created and
  // filled, and have to run again for each new one.
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    Elemdoc_Reset_Sheet_State();
    doc.reset(new ElementDocument{});
    Elemdoc_Init(doc.get());
    Elemdoc_Defaults(doc.get());
    Fgroup_Link_Document(doc.get());
    Weld_Link_Document(doc.get());
  }
  void TearDown() override {
    doc.reset();
    ViewTest::TearDown();
  }
  // The bolted sketch of the group in sheet units; the group back after.
  void Bolted(int a = 100, int b = 100, int c = 578, int d = 300) {
    Elemdoc_Group_To_Sheet(&doc->group);
    // The copies are taken after the conversion, so the comparison below sees what the sketch
    // changes and not what the units change.
    before_group = doc->group;
    before_state = g_bolted_sheet;
    Platform_Draw_Calls_Record(1);
    Elemdoc_Sketch_Bolted(a, b, c, d, &doc->group);
    Platform_Draw_Calls_Record(0);
    // Compares bytes rather than fields, which covers the whole record, and a NaN field still
    // equals itself.
    unchanged = std::memcmp(&before_group, &doc->group, sizeof before_group) == 0 &&
                std::memcmp(&before_state, &g_bolted_sheet, sizeof before_state) == 0;
    // Returns the group to record units, so a test may call this again on the same document, and
    // the checks that follow read N and mm.
    Elemdoc_Group_From_Sheet(&doc->group);
  }
  void Welded(int a = 100, int b = 100, int c = 500, int d = 300) {
    Weld_To_Sheet_Units(&doc->weld);
    // Taken in sheet units, directly before the sketch, for the same reason as in Bolted.
    const WeldRecord before = doc->weld;
    Platform_Draw_Calls_Record(1);
    Elemdoc_Sketch_Welded(a, b, c, d, &doc->weld);
    Platform_Draw_Calls_Record(0);
    unchanged = std::memcmp(&before, &doc->weld, sizeof before) == 0;
    Weld_From_Sheet_Units(&doc->weld);
  }
  // The scale of a sketch whose width limits, from its painted frame.
  static double Width_Scale(double W) {
    const std::vector<int> f = Frame();
    // The frame is wider than the model by a margin of 20 px in all, so the scale is (frame width
    // - 20) / W. Without a frame it is 0, and the comparisons with a scale fail.
    return f.size() == 4 ? (f[2] - f[0] - 20) / W : 0.0;
  }
  Document doc;
  FastenerGroupRecord before_group{};
  BoltedSheetState before_state{};
  bool unchanged = false;
};

// ---------------------------------------------------------------------------
// Bolted.

TEST_F(JointSketchTest, DefaultBoltedElementByHand) {
  // W = p1 + 1.5 (e1,1 + e1,2) = 70 + 1.5 * 90 = 205 mm; the 478 x 200 area
  // is limited by its width.
  Bolted();
  EXPECT_TRUE(unchanged);
  ASSERT_EQ(Frame().size(), 4u);
  const double s = Width_Scale(205.0);
  // The frame must fill the 478 px of the area: 478 - 20 = 458 px for 205 mm, about 2.234 px/mm.
  EXPECT_NEAR(s, 458.0 / 205.0, 1e-9);
  // At this scale p1 is 156.4 px, e1,1 is 111.7 px and e1,2 is 89.4 px before rounding.
  EXPECT_EQ(Span(Line_Before("p1")), Px_Round(70 * s));
  EXPECT_EQ(Span(Line_Before("e1,1")), Px_Round(50 * s));
  EXPECT_EQ(Span(Line_Before("e1,2")), Px_Round(40 * s));
  EXPECT_EQ(Centre_Lines(), 2);
  // The height is reported from the top of the area, y = 100, down to the bottom of the painted
  // frame.
  EXPECT_EQ(g_elem_sketch_height, Frame()[3] - 100);
}

TEST_F(JointSketchTest, BoltedLayouts) {
  struct Case {
    const char* what;
    std::function<void(FastenerGroupRecord&)> set;
    // Runs while the calls of the sketch are still recorded, and gets the group after it has gone
    // back to record units.
    std::function<void(JointSketchTest&, const FastenerGroupRecord&)> check;
  };
  const Case cases[] = {
      {"p1 0: one fastener", [](FastenerGroupRecord& g) { g.p1 = 0; },
       [](JointSketchTest&, const FastenerGroupRecord&) {
         EXPECT_EQ(Centre_Lines(), 1);
         EXPECT_EQ(Count_Text("p1"), 0);
       }},
      {"p1 0.1 unchecked: one fastener", [](FastenerGroupRecord& g) { g.p1 = 0.1, g.no_spacing_check = 1; },
       [](JointSketchTest&, const FastenerGroupRecord&) { EXPECT_EQ(Centre_Lines(), 1); }},
      {"edge distances 0 drawn as 2d", [](FastenerGroupRecord& g) { g.e1_1 = 0, g.e1_2 = 0; },
       [](JointSketchTest&, const FastenerGroupRecord& g) {
         // With d = 20 each edge distance is drawn as 40 mm, so W = 70 + 1.5 * 80 = 190 mm and s =
         // 458 / 190, about 2.41 px/mm.
         const double s = Width_Scale(70 + 1.5 * 4 * 20);
         EXPECT_EQ(Span(Line_Before("e1,1")), Px_Round(40 * s));
         EXPECT_EQ(Span(Line_Before("e1,2")), Px_Round(40 * s));
         // The replacement is for the drawing alone; the record must keep its zeros.
         EXPECT_EQ(g.e1_1, 0.0);
         EXPECT_EQ(g.e1_2, 0.0);
       }},
      {"double shear with fillers",
       [](FastenerGroupRecord& g) { g.shear_planes = 2, g.filler_layer = 1, g.filler_thickness = 5; },
       [](JointSketchTest&, const FastenerGroupRecord&) {
         // The plate with t1 lies between two outer plates, each with its own t2 label and a
         // filler towards the middle.
         EXPECT_EQ(Count_Text("t2"), 2);
         EXPECT_EQ(Count_Text("tp"), 2);
         EXPECT_EQ(Filled("pxRect", 228, 228, 196).size(), 6u);  // two fillers of three pieces
         EXPECT_EQ(Count_Text("t1"), 1);
       }},
      {"tapped hole, short engagement: blind holes",
       [](FastenerGroupRecord& g) { g.fastener.tapped_hole = 1, g.fastener.thread_engagement = 8; },
       [](JointSketchTest&, const FastenerGroupRecord&) {
         EXPECT_EQ(Count_Text("úe"), 1);
         int twelve = 0;
         // The first argument of pxFill is the number of corners. A plate with two blind holes has
         // 12: four of its own and four for each recess.
         for (const PlatformDrawCall& c : Filled("pxFill", 213, 213, 255)) twelve += c.args[0] == 12;
         EXPECT_EQ(twelve, 1);
       }},
      {"tapped hole reaching within 2 px of the face: holes through",
       [](FastenerGroupRecord& g) { g.fastener.tapped_hole = 1, g.fastener.thread_engagement = 15.5; },
       [](JointSketchTest&, const FastenerGroupRecord&) {
         // Plate 2 is 16 mm thick, so 15.5 mm leave half a millimetre, about 1 px. Such a thin
         // rest is not drawn, and the plate appears in separate rectangles instead of one polygon.
         EXPECT_EQ(Count_Text("úe"), 0);
         EXPECT_EQ(Filled("pxFill", 213, 213, 255).size(), 0u);
       }},
      {"injection bolts: resin beside the shank",
       [](FastenerGroupRecord& g) { g.fastener.kind = FASTENER_INJECTION; },
       [](JointSketchTest&, const FastenerGroupRecord&) { EXPECT_EQ(Filled("pxRect", 255, 231, 206).size(), 4u); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case starts from a fresh default document, since the setters change a few fields and
    // rely on the rest.
    SetUp();
    k.set(doc->group);
    Bolted();
    // Without this a case whose input fails the check would show the notice, and the counts of
    // zero in some cases would pass for the wrong reason.
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    EXPECT_TRUE(unchanged);
    k.check(*this, doc->group);
    TearDown();
  }
}

TEST_F(JointSketchTest, SlotInTheForceDirectionWidensTheGap) {
  for (int kind : {HOLE_NORMAL, HOLE_SHORT_SLOT_ALONG}) {
    SCOPED_TRACE(kind);
    SetUp();
    doc->group.fastener.hole_kind = kind;
    doc->group.e2_1 = doc->group.e2_2 = 40;
    // The check writes into the record it is given, so it runs on a copy. The copy supplies the
    // hole clearances and leaves the document as the sketch will get it.
    FastenerGroupRecord checked = doc->group;
    Fgroup_Validate(&checked, nullptr, 0);
    const FastenerRecord& f = checked.fastener;
    // The width of the gap is the diameter plus one clearance: the normal one, or the large one
    // for the slot.
    const double hole = kind == HOLE_NORMAL ? f.diameter + f.clearance : f.diameter + f.large_clearance;
    Bolted();
    const double s = Width_Scale(205.0);
    // Plate 1: the three light-blue pieces in its rows.
    std::vector<PlatformDrawCall> pieces;
    // Both plates may use this colour. The pieces that share the top edge of the first one form a
    // single plate: three pieces beside two holes.
    const std::vector<PlatformDrawCall> blue = Filled("pxRect", 213, 213, 255);
    ASSERT_FALSE(blue.empty());
    for (const PlatformDrawCall& c : blue)
      if (c.args[1] == blue[0].args[1]) pieces.push_back(c);
    ASSERT_EQ(pieces.size(), 3u);
    // Both edges of the gap are rounded to pixels separately, so their distance may be off by one.
    EXPECT_NEAR(pieces[1].args[0] - pieces[0].args[2], Px_Round(hole * s), 1);
    TearDown();
  }
}

TEST_F(JointSketchTest, HeightLimitsAndTheDrawingIsCentred) {
  FastenerGroupRecord checked = doc->group;
  Fgroup_Validate(&checked, nullptr, 0);
  const FastenerRecord& b = checked.fastener;
  // H = 1.5 t_k + t1 + t2 (+ t_p on both sides) + t_p + t_m + 0.15 d.
  const double H = 1.5 * b.head_height + 10 + 16 + (b.washers == 2 ? b.washer_thickness : 0.0) +
                   b.washer_thickness + b.nut_height + 0.15 * b.diameter;
  // The area is 800 x 80 px; 20 px of margin leave 60 px for H, and that gives a smaller scale
  // than the width does.
  const double W = 205.0, s = 60.0 / H;
  Bolted(100, 100, 900, 180);
  const std::vector<int> f = Frame();
  ASSERT_EQ(f.size(), 4u);
  // The width left over is split evenly and truncated. If W s were 180 px, (800 - 20 - 180) / 2 =
  // 300 would put the frame from x = 400 to x = 600.
  const int x0 = 100 + int(std::trunc((800 - 20 - W * s) / 2));
  EXPECT_EQ(f[0], x0);
  EXPECT_EQ(f[2], int(x0 + W * s + 20));
  EXPECT_EQ(f[3], 180);
  EXPECT_EQ(g_elem_sketch_height, 80);
}

TEST_F(JointSketchTest, PinForkAndAnchorPlateLabels) {
  struct Case {
    const char* what;
    std::function<void(FastenerGroupRecord&)> set;
    // Labels that have to appear at least once. A symmetrical drawing may show one twice, so the
    // count is not fixed.
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"pin in a fork",
       [](FastenerGroupRecord& g) {
         g.fastener.kind = FASTENER_PIN;
         g.fastener.plate.thickness = 31, g.fastener.plate.width = 30;
         g.gap = 2;
         g.plate1.thickness = 20, g.plate2.thickness = 12;
         g.eye_bar_option = FGROUP_EYE_BAR_A;
         g.e1_1 = 60, g.e2_1 = 50, g.e1_2 = 60, g.e2_2 = 50;
         g.tension_category = 0;
       },
       {"t1", "t2", "út", "d0"}},
      {"anchor plate on concrete",
       [](FastenerGroupRecord& g) {
         g.fastener.kind = FASTENER_ANCHOR;
         g.fastener.thread_engagement = 120;
         g.plate1.thickness = 20, g.plate2.thickness = 300;
         g.plate2.width = 600, g.plate2.length = 600;
         // The edge distances of plate 2 are zero here, and the label e1,2 is expected all the
         // same.
         g.e1_2 = 0, g.e2_2 = 0;
         g.tension_category = FGROUP_CATEGORY_D;
       },
       {"tp", "tf", "úe", "e1,1", "e1,2", "p1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    k.set(doc->group);
    Bolted();
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    for (const std::string& l : k.labels) EXPECT_GE(Count_Text(l), 1) << l;
    EXPECT_TRUE(unchanged);
    TearDown();
  }
}

TEST_F(JointSketchTest, ErrorNoticeLeavesTheOptionBits) {
  doc->group.options = FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_NO_PIN_SHEAR;
  // A plate without thickness makes the check fail, which leads to the notice. The option bits
  // have to survive that failed check and both conversions.
  doc->group.plate1.thickness = 0;
  Bolted();
  EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 1);
  EXPECT_EQ(g_elem_sketch_height, 60);
  EXPECT_TRUE(unchanged);
  // The mask limits the comparison to the two bits set above, so other bits may differ.
  EXPECT_EQ(doc->group.options & (FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_NO_PIN_SHEAR),
            FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_NO_PIN_SHEAR);
}

// ---------------------------------------------------------------------------
// Welded.

// The painted frame of a model of W x H mm in (100, 100) - (500, 300): the
// height limits, and the right edge becomes x0 + 20 + W s, or the width, and
// the bottom edge becomes y0 + 20 + H s.
void Expect_Fit(double W, double H) {
  const std::vector<int> f = Frame();
  ASSERT_EQ(f.size(), 4u);
  // The 400 x 200 px area less 20 px each way leaves 380 x 180. For W = 46 and H = 25, sx is 8.26
  // and sy is 7.2, so the height limits and the right edge is int(120 + 46 * 7.2) = 451.
  const double sx = 380 / W, sy = 180 / H;
  EXPECT_EQ(f[2], sy <= sx ? int(120 + W * sy) : 500);
  EXPECT_EQ(f[3], sy <= sx ? 300 : int(120 + H * sx));
}

TEST_F(JointSketchTest, WeldSections) {
  struct Case {
    const char* what;
    std::function<void(WeldRecord&)> set;
    double W, H;  // by hand
  };
  const double a = 4.0;
  // The butt weld is the one case where the width limits: 380 / 48 = 7.92 is below 180 / 16 =
  // 11.25, so the bottom edge is int(120 + 16 * 7.92) = 246.
  const Case cases[] = {
      // z = a sqrt2, m = max(1.2 z, 1.5 t1) = 15, n = m, W = 2m + t2, H = t1 + m.
      {"fillet, both faces, 90 degrees", [](WeldRecord&) {}, 2 * 15 + 16, 10 + 15},
      // phi 120: z = a / cos 60 = 8, m = 15, n = max(cot 60 * 15, 15) = 15, W = 2n + t2 / sin 120.
      {"fillet, right face, 60 degrees",
       [](WeldRecord& w) { w.sides = WELD_SIDE_2, w.geometry.angle = 60; }, 30 + 16 / std::sin(M_PI / 3), 25},
      // q = sin 90 * a / cos 45 = 5.66 < t_p 8: m = 15 + 2a = 23, H = t_p + t1 + m.
      {"filler thicker than the reach",
       [](WeldRecord& w) { w.filler_plate = 1, w.filler_plate_thickness = 8; }, 2 * 23 + 16, 8 + 10 + 23},
      // In line: T = 16, W = 3T.
      {"butt weld in line",
       [](WeldRecord& w) { w.geometry.kind = 2, w.geometry.angle = 0, w.geometry.full_penetration = 1; }, 48, 16},
  };
  (void)a;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    k.set(doc->weld);
    Welded();
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    EXPECT_TRUE(unchanged);
    Expect_Fit(k.W, k.H);
    TearDown();
  }
}

TEST_F(JointSketchTest, WeldAngleAndBase) {
  // Plate 2 stands at psi = pi - phi: on the right face at 60 degrees phi is
  // 120, so it leans right by cos 60 of its drawn length; on the left face
  // it leans left.
  for (int side : {WELD_SIDE_1, WELD_SIDE_2}) {
    SCOPED_TRACE(side);
    SetUp();
    doc->weld.sides = side, doc->weld.geometry.angle = 60;
    Welded();
    const std::vector<PlatformDrawCall> plate2 = Filled("pxFill", 213, 213, 255);
    ASSERT_EQ(plate2.size(), 1u);
    const std::vector<int>& p = plate2[0].args;  // n, then (x, y) of the foot left, foot right, top right, top left
    // Subtracts the x of the left foot corner from the x of the top left corner, so a positive
    // value leans to the right.
    const int lean = p[7] - p[1];
    // The height of 25 mm limits the scale: 180 / 25 = 7.2 px/mm. Then m is 15 * 7.2 = 108 px and
    // the lean is 54 px to one side or the other.
    const double s = 180.0 / 25.0;
    const int m = Px_Round(15 * s);
    EXPECT_EQ(lean, side == WELD_SIDE_2 ? Px_Round(0.5 * m) : Px_Round(-0.5 * m));
    TearDown();
  }
  // Equal plates in line: plate 1 is the base, on the left; a thicker plate 2
  // becomes the base.
  for (double t2 : {10.0, 16.0}) {
    SCOPED_TRACE(t2);
    SetUp();
    doc->weld.geometry.kind = 2, doc->weld.geometry.angle = 0, doc->weld.geometry.full_penetration = 1;
    doc->weld.plate2.thickness = t2;
    Welded();
    const PlatformDrawCall* t1 = First_Text("t1");
    const PlatformDrawCall* t2_label = First_Text("t2");
    ASSERT_TRUE(t1 && t2_label);
    // Plate 1 is 10 mm thick. With equal plates its label lies on the left; at 16 mm plate 2 takes
    // that place and the order of the labels turns round.
    EXPECT_EQ(t1->args[0] < t2_label->args[0], t2 == 10.0);
    TearDown();
  }
}

TEST_F(JointSketchTest, SlotAndPlugPlanViews) {
  for (int kind : {1, 3}) {
    SCOPED_TRACE(kind);
    SetUp();
    WeldGeometry& g = doc->weld.geometry;
    // Kind 1 is an opening of 72 x 24 mm with a throat of 5 along its edge. Kind 3 is a round one,
    // so its length equals its diameter.
    g.kind = kind, g.opening_diameter = 24, g.opening_length = kind == 1 ? 72 : 24, g.throat = kind == 1 ? 5 : 6;
    g.length = g.opening_length;
    doc->weld.plate1.thickness = 6;
    Welded();
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    // H = 2d, W = l + 3d.
    Expect_Fit(g.opening_length + 3 * g.opening_diameter, 2 * g.opening_diameter);
    EXPECT_EQ(Count_Text("d"), 1);
    EXPECT_EQ(Count_Text("l"), 1);
    EXPECT_EQ(Count_Text("Blech 1"), 1);
    // The same fit as in Expect_Fit, with 72 = 3d and 48 = 2d. Kind 1 gives 380 / 144 = 2.64
    // px/mm, limited by the width; kind 3 gives 180 / 48 = 3.75, limited by the height.
    const double s = std::min(380.0 / (g.opening_length + 72), 180.0 / 48.0);
    if (kind == 1) {
      // The throat is rounded to pixels before it is multiplied: 5 * 2.64 = 13.2 gives 13, and
      // 1.41421 * 13 = 18.4 gives 18. Rounding once at the end could differ by a pixel.
      const int k = int(std::trunc(1.41421 * Px_Round(5 * s)));
      EXPECT_EQ(Span(Line_Before("a")), k);
      // Plate 2 and the inside of the weld.
      EXPECT_EQ(Filled("pxRect", 213, 213, 255).size(), 2u);
    } else {
      // The filled opening has no throat to measure, and no inside of the weld that would show
      // plate 2 a second time.
      EXPECT_EQ(Count_Text("a"), 0);
      EXPECT_EQ(Filled("pxRect", 213, 213, 255).size(), 1u);
    }
    TearDown();
  }
}

TEST_F(JointSketchTest, ZeroAndNanDimensionsDrawNothingWild) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The error notice is as acceptable here as a drawing; the test looks at the coordinates alone.
  for (double v : {0.0, nan, 1e300}) {
    SCOPED_TRACE(v);
    SetUp();
    FastenerGroupRecord& g = doc->group;
    g.e1_1 = v, g.p1 = v, g.plate1.thickness = v, g.fastener.head_height = v;
    Bolted();
    Expect_Finite_Points("bolted");
    // Goes on with the same group, so the bad values above stay in place while the kind changes
    // and each layout meets them.
    for (int kind : {FASTENER_PIN, FASTENER_ANCHOR, FASTENER_RIVET}) {
      g.fastener.kind = kind;
      g.gap = v, g.plate2.thickness = v;
      Bolted();
      Expect_Finite_Points("bolted kind");
    }
    WeldRecord& w = doc->weld;
    w.geometry.throat = v, w.plate1.thickness = v, w.geometry.angle = v, w.geometry.opening_diameter = v;
    for (int kind : {0, 1, 2, 3}) {
      w.geometry.kind = kind;
      Welded();
      Expect_Finite_Points("welded");
    }
    TearDown();
  }
}

// ---------------------------------------------------------------------------
// The weld in the sheet's units.

TEST(WeldSheetUnits, TotalsOverTheWeldOrForcesPerLength) {
  struct Case {
    int kind;
    double length;
    bool totals;
  };
  // The length has to exceed 0.1 mm before totals are shown: 0.1 still gives forces per length,
  // 0.2 gives totals. Kinds 1 and 3 show forces per length at any of the lengths tried.
  const Case cases[] = {{0, 130, true}, {2, 130, true}, {0, 0.0, false}, {0, 0.1, false}, {0, 0.2, true},
                        {1, 60, false}, {3, 20, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.kind << " " << k.length);
    WeldRecord w;
    Weld_Init(&w);
    Weld_Defaults(&w.geometry);
    w.geometry.kind = k.kind, w.geometry.length = k.length, w.geometry.full_length = 1;
    w.n_ed = 100000, w.m_s_ed_Nm = 2000, w.f_sigma = 500000, w.f_w_ed_given = 250000;
    w.options = 0x04 | 0x10 | 0x40 | WELD_OPT_DIRECTIONAL;
    // The sheet state is global, so it is cleared to prove that the conversion sets the
    // directional switch from the record.
    g_weld_sheet = {0, 0};
    Weld_To_Sheet_Units(&w);
    EXPECT_EQ(Weld_Sheet_Shows_Totals(&w), k.totals);
    EXPECT_DOUBLE_EQ(w.n_ed, 100.0);
    EXPECT_DOUBLE_EQ(w.m_s_ed_Nm, 2.0);
    // For l = 130 mm the 500 kN/m become 500000 * 1e-6 * 130 = 65 kN. Where the effective length
    // is practically zero, the length typed is used instead, so the total does not vanish.
    const double l = Weld_Effective_Length(&w.geometry, nullptr);
    // 500 kN/m over l mm is 0.5 l kN in total.
    EXPECT_DOUBLE_EQ(w.f_sigma, k.totals ? 500000 * 1e-6 * (l < 0.001 ? k.length : l) : 500.0);
    EXPECT_EQ(g_weld_sheet.directional, 1);
    Weld_From_Sheet_Units(&w);
    // The totals are multiplied by a length and divided by it again, so the way back is compared
    // with a tolerance.
    EXPECT_NEAR(w.n_ed, 100000, 1e-6);
    EXPECT_NEAR(w.f_sigma, 500000, 1e-6);
    EXPECT_NEAR(w.f_w_ed_given, 250000, 1e-6);
    // The bits 4, 16 and 64 set above are dropped. The result is 40 with the directional switch on
    // and 32 with it off, so the switch accounts for 8.
    EXPECT_EQ(w.options, 40);
    g_weld_sheet.directional = 0;
    // Converts back a second time without a conversion to the sheet between, which scales the
    // forces again. The options alone can be compared after this.
    Weld_From_Sheet_Units(&w);
    EXPECT_EQ(w.options, 32);
  }
}

}  // namespace
