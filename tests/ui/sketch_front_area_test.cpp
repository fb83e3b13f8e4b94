// The full joint sketch as a connection page shows it: the shipped example
// drawn by a view's draw callback on a headless sheet in mode 0, the record
// changed and the area redrawn, then a damaged record drawn the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/sketch.h"
#include "joint/jointfile.h"
#include "sketch_area_fixture.h"

namespace {

using namespace viewtest;

class SketchFrontArea : public sketcharea::AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    Open(0, 60, 960, 880, 660);
  }
  // The x of the bolts seen end-on (their washer circles) right of x_from.
  static std::vector<int> Bolt_Columns(int x_from) {
    std::vector<int> xs;
    const int green = g_screen_style.green_light;
    for (const PlatformDrawCall& c : Calls("pxFill"))
      if (c.args[0] == 16 && c.colour == green) {
        int lo = 1 << 30, hi = -(1 << 30);
        for (int i = 0; i < 16; ++i) lo = std::min(lo, c.args[1 + 2 * i]), hi = std::max(hi, c.args[1 + 2 * i]);
        if ((lo + hi) / 2 >= x_from && std::find(xs.begin(), xs.end(), (lo + hi) / 2) == xs.end())
          xs.push_back((lo + hi) / 2);
      }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // The length of the "bp" dimension line.
  static int Bp() {
    auto calls = Platform_Draw_Calls();
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].name == "pxText" && calls[i].text == "bp")
        for (size_t j = i; j-- > 0;)
          if (calls[j].name == "pxLine") return calls[j].args[2] - calls[j].args[0];
    return -1;
  }
};

TEST_F(SketchFrontArea, TheEdgeDistanceMovesTheBoltColumns) {
  Paint();
  ASSERT_GT(area.result, 0);
  ASSERT_EQ(Platform_Write_Png(Picture_Path("jc-front-area.png").c_str()), 0);
  const SketchExtents e = *Sketch_Last_Extents();
  const int start = e.x1 + 10 + Px_Round(e.SC * e.s0);
  const std::vector<int> before = Bolt_Columns(start);
  ASSERT_EQ(before.size(), 2u);
  const int bp = Bp();
  EXPECT_EQ(bp, Px_Round(e.SC * joint.model.side[0].end_plate.width));
  joint.model.side[0].bolt_e2 += 10;
  Paint();
  ASSERT_DOUBLE_EQ(Sketch_Last_Extents()->SC, e.SC);
  const std::vector<int> after = Bolt_Columns(start);
  ASSERT_EQ(after.size(), 2u);
  const int step = Px_Round(e.SC * 10);
  EXPECT_NEAR(after[0] - before[0], step, 1) << "towards the centre line";
  EXPECT_NEAR(before[1] - after[1], step, 1);
  EXPECT_EQ(Bp(), bp);
  ASSERT_EQ(Platform_Write_Png(Picture_Path("jc-front-area-e2.png").c_str()), 0);
}

TEST_F(SketchFrontArea, ADamagedRecord) {
  joint.model.side[0].bolt_rows = 25;
  joint.model.side[0].end_plate.width = std::nan("");
  Paint();
  EXPECT_GE(area.result, 0);
  joint.model.side[0].end_plate.width = 180;
  joint.model.side[0].row_flag_b[19] = 7;
  Paint();
  EXPECT_GT(area.result, 0);
}

}  // namespace
