// The fastener and weld sketches in a 300 x 300 area of a test view: every
// kind stays inside its area, leaves the screen around it as it was, draws
// its labels where they belong, puts the drawing colour back, and draws
// nothing for sizes no screen can hold. Writes sheets of sketches to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/screen_style.h"
#include "platform/kvrowin.h"
#include "ui/sheet_fastener.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

using DrawFn = std::function<void(int x0, int y0, int x1, int y1)>;

void Draw_Sketch(int x0, int y0, int x1, int y1, void* user) { (*static_cast<DrawFn*>(user))(x0, y0, x1, y1); }

struct Point {
  int x, y;
};

// Every point of the recorded pixel calls: line ends, polygon corners, text
// origins.
std::vector<Point> Points() {
  std::vector<Point> out;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    const std::vector<int>& a = c.args;
    if (c.name == "pxLine" || c.name == "pxTkLn" || c.name == "pxRect") {
      out.push_back({a[0], a[1]});
      out.push_back({a[2], a[3]});
    } else if (c.name == "pxFill") {
      for (int i = 0; i < a[0]; ++i) out.push_back({a[size_t(1 + 2 * i)], a[size_t(2 + 2 * i)]});
    } else if (c.name == "pxText") {
      out.push_back({a[0], a[1]});
    }
  }
  return out;
}

const PlatformDrawCall* Text_Call(const std::string& text) {
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == "pxText" && c.text == text) return &c;
  return nullptr;
}

// The view (100, 100) - (600, 500); the area's content (50, 50) - (349, 349)
// is (150, 150) - (449, 449) on the screen.
class SheetSketchTest : public ViewTest {
 protected:
  static constexpr int kX0 = 150, kY0 = 150, kX1 = 449, kY1 = 449;
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    Define_Sheet();
    view = View_Create_Area(100, 100, 600, 500, 0, 0);
    Activate_Prop_Sheet();
  }
  // Draws the sketch into the area; the screen as it was without it.
  std::vector<uint32_t> Run(const DrawFn& draw) {
    DrawFn nothing = [](int, int, int, int) {};
    View_Clear(view);
    View_Add_Draw_Callback(view, 50, 50, 349, 349, &nothing, Draw_Sketch);
    View_Update(view);
    std::vector<uint32_t> empty = Screen();
    // Only the sketch's own calls are recorded, not the view's.
    DrawFn with_colour = [&](int x0, int y0, int x1, int y1) {
      pxFgc(colour_before);
      Platform_Draw_Calls_Record(1);
      draw(x0, y0, x1, y1);
      Platform_Draw_Calls_Record(0);
      colour_after = pxQFgc();
    };
    View_Clear(view);
    View_Add_Draw_Callback(view, 50, 50, 349, 349, &with_colour, Draw_Sketch);
    Platform_Draw_Calls_Record(1);
    Platform_Draw_Calls_Record(0);
    View_Update(view);
    return empty;
  }
  void Expect_Inside_And_Around_Unchanged(const std::vector<uint32_t>& empty, const std::string& what) {
    for (const Point& p : Points()) {
      EXPECT_GE(p.x, kX0) << what;
      EXPECT_LE(p.x, kX1) << what;
      EXPECT_GE(p.y, kY0) << what;
      EXPECT_LE(p.y, kY1) << what;
    }
    std::vector<uint32_t> now = Screen();
    int w = 0, h = 0;
    Platform_Framebuffer(&w, &h);
    int changed = 0, inside = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool in = x >= kX0 && x <= kX1 && y >= kY0 && y <= kY1;
        const bool differs = now[size_t(y * w + x)] != empty[size_t(y * w + x)];
        changed += !in && differs;
        inside += in && differs;
      }
    EXPECT_EQ(changed, 0) << what;
    EXPECT_GT(inside, 200) << what << ": something was drawn";
    EXPECT_EQ(colour_after, colour_before) << what;
  }
  int view = -1;
  int colour_before = 0, colour_after = -1;
};

FastenerRecord Bolt() {
  FastenerRecord f{};
  Fastener_Defaults(&f);
  return f;
}

struct FastenerCase {
  const char* what;
  std::function<void(FastenerRecord&)> set;
  int nut_side;
  std::vector<std::string> labels;
};

std::vector<FastenerCase> Fastener_Cases() {
  return {
      {"bolt, washer on the nut side", [](FastenerRecord& f) { f.washers = 1; }, 10, {}},
      {"bolt, washers on both sides", [](FastenerRecord& f) { f.washers = 2; }, 10, {}},
      {"bolt without a nut side", [](FastenerRecord&) {}, 0, {}},
      {"injection bolt", [](FastenerRecord& f) { f.kind = FASTENER_INJECTION; }, 10, {}},
      {"countersunk head and nut",
       [](FastenerRecord& f) { f.countersunk = 1, f.head_countersink = 8, f.nut_countersink = 8, f.washers = 2; }, 10,
       {}},
      {"tapped hole", [](FastenerRecord& f) { f.tapped_hole = 1, f.thread_engagement = 18; }, 10, {}},
      {"pin", [](FastenerRecord& f) { f.kind = FASTENER_PIN, f.plate.width = 30, f.plate.thickness = 31; }, 10, {"d"}},
      {"rivet, round heads", [](FastenerRecord& f) { f.kind = FASTENER_RIVET, f.plate.thickness = 21; }, 10, {"d0"}},
      {"rivet, countersunk",
       [](FastenerRecord& f) { f.kind = FASTENER_RIVET, f.plate.thickness = 21, f.countersunk = 1,
                               f.head_countersink = 6; },
       10, {"d0"}},
      {"anchor, threaded rod", [](FastenerRecord& f) { f.kind = FASTENER_ANCHOR; }, 60, {}},
      {"anchor with anchor plate",
       [](FastenerRecord& f) {
         f.kind = FASTENER_ANCHOR, f.anchorage_kind = ANCHORAGE_PLATE, f.anchor_plate_diameter = 60,
         f.anchor_plate_thickness = 10;
       },
       60, {}},
  };
}

TEST_F(SheetSketchTest, EveryFastenerKindStaysInItsAreaWithItsLabels) {
  for (const FastenerCase& c : Fastener_Cases()) {
    FastenerRecord f = Bolt();
    c.set(f);
    int top = 0, centre = 0;
    const std::vector<uint32_t> empty = Run([&](int x0, int y0, int x1, int) {
      centre = (x0 + x1) / 2;
      top = y0 + 150 - 40;
      Sketch_Fastener(centre, y0 + 150, 2.0, &f, 40, c.nut_side, 40, 15);
    });
    Expect_Inside_And_Around_Unchanged(empty, c.what);
    for (const std::string& label : c.labels) {
      const PlatformDrawCall* t = Text_Call(label);
      ASSERT_NE(t, nullptr) << c.what << ": " << label;
      EXPECT_NEAR(t->args[0], centre - 3 * int(label.size()), 1) << c.what << ": centred on the fastener";
      if (label == "d0") {
        EXPECT_EQ(t->args[1], top - 5 - 2) << "5 px above the plates";
      }
      if (label == "d") {
        EXPECT_EQ(t->args[1], top - 15 + 9 - 2) << "at the upper chamfer, 0.15 d = 9 px";
      }
    }
  }
}

struct WeldCase {
  const char* what;
  int kind, full, arrangement;
  double degrees;
  int packing, in_line;
  std::vector<std::string> labels;
};

TEST_F(SheetSketchTest, EveryWeldKindStaysInItsAreaWithItsLabels) {
  const WeldCase cases[] = {
      {"butt in line, full, both faces", 2, 1, 0, 0, 0, 1, {"t1", "t2", "a"}},
      {"butt in line, partial, one face", 2, 0, 1, 0, 0, 1, {"t1", "t2", "a"}},
      {"fillet standing at 90", 0, 0, 0, 90, 0, 0, {"t1", "t2", "a", "e"}},
      {"fillet standing at 60", 0, 0, 0, 60, 0, 0, {"t1", "t2", "a"}},
      {"fillet standing at 120", 0, 0, 2, 120, 0, 0, {"t1", "t2", "a"}},
      {"fillet on a packing plate", 0, 0, 0, 90, 12, 0, {"t1", "t2", "tp", "a"}},
      {"butt standing, full", 2, 1, 1, 90, 0, 0, {"t1", "t2", "a"}},
      {"butt standing at 60, partial, both", 2, 0, 0, 60, 0, 0, {"t1", "t2", "a"}},
      {"butt standing at 120 on packing", 2, 1, 2, 120, 10, 0, {"t1", "t2", "tp", "a"}},
  };
  for (const WeldCase& c : cases) {
    const double angle = c.degrees * 3.14159265358979323846 / 180;
    int rx = 0, ry = 0;
    const std::vector<uint32_t> empty = Run([&](int x0, int y0, int, int) {
      rx = x0 + 130, ry = y0 + 190;
      Sketch_Weld_Plates(rx, ry, 0, 0, 15, 120, 120, c.packing, 30, 24, 1, 2, angle, 2, c.in_line, 1);
      Sketch_Weld_Seam(rx, ry, 10, c.packing ? 0 : 4, 24, c.packing, 30, c.kind, c.full, c.arrangement, angle, 2, 1);
    });
    Expect_Inside_And_Around_Unchanged(empty, c.what);
    for (const std::string& label : c.labels) EXPECT_NE(Text_Call(label), nullptr) << c.what << ": " << label;
    // t1 stands across plate 1, below the reference row.
    const PlatformDrawCall* t1 = Text_Call("t1");
    ASSERT_NE(t1, nullptr);
    EXPECT_GT(t1->args[1], ry) << c.what;
    EXPECT_LE(t1->args[1], ry + 30 + 3) << c.what;
  }
}

TEST_F(SheetSketchTest, WithoutDimensionsTheJointInLineNamesItsPlates) {
  const std::vector<uint32_t> empty = Run([&](int x0, int y0, int, int) {
    Sketch_Weld_Plates(x0 + 150, y0 + 150, 0, 0, 0, 100, 100, 0, 30, 30, 1, 2, 0.0, 1, 1, 0);
  });
  Expect_Inside_And_Around_Unchanged(empty, "labels");
  const PlatformDrawCall* t1 = Text_Call("t1");
  const PlatformDrawCall* t2 = Text_Call("t2");
  ASSERT_NE(t1, nullptr);
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(t1->args[0], kX0 + 100 - 6) << "centred in plate 1";
  EXPECT_EQ(t2->args[0], kX0 + 200 - 6);
}

TEST_F(SheetSketchTest, OtherWeldKindsDrawNothing) {
  for (int kind : {1, 3, 7}) {
    Run([&](int x0, int y0, int, int) {
      Sketch_Weld_Seam(x0 + 100, y0 + 100, 10, 0, 20, 0, 20, kind, 0, 0, 1.5, 1, 1);
      Sketch_Weld_Triangle(x0 + 100, y0 + 100, 10, 10, 0, 0, 0, 0, kind, 0, 1, 0, 1);
    });
    EXPECT_TRUE(Points().empty()) << kind;
  }
}

TEST_F(SheetSketchTest, SizesNoScreenCanHoldDrawNothing) {
  static const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double scale;
    std::function<void(FastenerRecord&)> set;
  } cases[] = {
      {"NaN scale", nan, [](FastenerRecord&) {}},
      {"scale 0", 0, [](FastenerRecord&) {}},
      {"negative scale", -2, [](FastenerRecord&) {}},
      {"infinite scale", inf, [](FastenerRecord&) {}},
      {"NaN diameter", 2, [](FastenerRecord& f) { f.diameter = nan; }},
      {"1e300 head height", 2, [](FastenerRecord& f) { f.head_height = 1e300; }},
      {"anchor plate 1e300", 2,
       [](FastenerRecord& f) { f.kind = FASTENER_ANCHOR, f.anchor_plate_diameter = 1e300; }},
      {"a bolt beyond 10 000 px", 500, [](FastenerRecord&) {}},
  };
  for (const Case& c : cases) {
    FastenerRecord f = Bolt();
    c.set(f);
    Run([&](int x0, int y0, int, int) { Sketch_Fastener(x0 + 150, y0 + 150, c.scale, &f, 40, 10, 40, 10); });
    EXPECT_TRUE(Points().empty()) << c.what;
  }
  Run([&](int x0, int y0, int, int) {
    Sketch_Fastener(x0, y0, 1.0, nullptr, 40, 10, 40, 10);
    Sketch_Weld_Plates(x0, y0, 0, 0, 0, 100000, 100, 0, 20, 20, 1, 2, 1.5, 1, 0, 1);
    Sketch_Weld_Plates(x0, y0, 0, 0, 0, 100, 100, 0, 20, 20, 1, 2, nan, 1, 0, 1);
    Sketch_Weld_Seam(x0, y0, 10, 0, 20, 0, 20, 0, 0, 0, inf, 1, 1);
    Sketch_Bolt_End(x0, y0, 20000, 30, 0);
    Sketch_Countersink(x0, y0, 20, 1 << 30, 30, 0);
  });
  EXPECT_TRUE(Points().empty());
}

// ---------------------------------------------------------------------------
// Pictures

class SheetSketchPictureTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    Define_Sheet();
    view = View_Create_Area(30, 50, 990, 740, 0, 0);
    Activate_Prop_Sheet();
  }
  int view = -1;
};

TEST_F(SheetSketchPictureTest, ASheetOfFastenerAndWeldSketches) {
  const std::vector<FastenerCase> fasteners = Fastener_Cases();
  std::vector<DrawFn> cells;
  std::vector<FastenerRecord> records(fasteners.size());
  for (size_t i = 0; i < fasteners.size(); ++i) {
    records[i] = Bolt();
    fasteners[i].set(records[i]);
    const int nut = fasteners[i].nut_side;
    FastenerRecord* f = &records[i];
    cells.push_back([f, nut](int x0, int y0, int x1, int) { Sketch_Fastener((x0 + x1) / 2, y0 + 95, 1.5, f, 30, nut / 2, 30, 10); });
  }
  const double deg = 3.14159265358979323846 / 180;
  struct Weld {
    int kind, full, arrangement;
    double degrees;
    int packing, in_line;
  } welds[] = {{2, 1, 0, 0, 0, 1}, {2, 0, 1, 0, 0, 1}, {0, 0, 0, 90, 0, 0}, {0, 0, 0, 60, 0, 0},
               {0, 0, 0, 120, 8, 0}, {2, 1, 1, 90, 0, 0}, {2, 0, 0, 60, 0, 0}};
  for (const Weld& w : welds)
    cells.push_back([w, deg](int x0, int y0, int, int) {
      const double a = w.degrees * deg;
      Sketch_Weld_Plates(x0 + 75, y0 + 120, 0, 0, 8, 80, 80, w.packing, 20, 16, 1, 2, a, 2, w.in_line, 1);
      Sketch_Weld_Seam(x0 + 75, y0 + 120, 7, w.packing ? 0 : 3, 16, w.packing, 20, w.kind, w.full, w.arrangement, a,
                       2, 1);
    });
  View_Clear(view);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int col = int(i % 6), row = int(i / 6);
    View_Add_Draw_Callback(view, 5 + 158 * col, 5 + 225 * row, 5 + 158 * col + 150, 5 + 225 * row + 215, &cells[i],
                           Draw_Sketch);
    View_Add_Box(view, 5 + 158 * col, 5 + 225 * row + 216, 5 + 158 * col + 150, 5 + 225 * row + 217,
                 g_screen_style.grey_130);
  }
  View_Update(view);
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-sheet-sketches.png").c_str()), 0);
}

}  // namespace
