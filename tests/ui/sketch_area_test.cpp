// The joint sketch as a page shows it: the shipped example drawn by the
// draw callback of a view on a headless sheet, redrawn after a change of the
// record, and damaged records drawn the same way.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/sketch.h"
#include "joint/jointfile.h"
#include "sketch_area_fixture.h"

namespace {

using namespace viewtest;

class SketchArea : public sketcharea::AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    // The settings page's area: 520 x 660 content pixels.
    Open(1, 100, 900, 520, 660);
  }
};

TEST_F(SketchArea, TheExampleFollowsItsRecord) {
  Paint();
  // H = 640 and W = 500 mm fit 1 px/mm into 520 x 660: the whole height.
  EXPECT_EQ(area.result, 660);
  ASSERT_EQ(Platform_Write_Png(Picture_Path("jc-sketch-area.png").c_str()), 0);
  // y_r = 10 + 200 below the area's top; the column's joint face at x 10 + 240.
  const int x_j = area.x0 + 250, y_r = area.y0 + 210;
  EXPECT_EQ(Px(x_j, y_r), Rgb(0, 0, 0));
  EXPECT_EQ(Px(x_j - 100, y_r), Rgb_Of(g_screen_style.blue_pale));
  // The top overhang 120 mm instead of 80: H = 680, y_r 40 px lower.
  joint.model.side[0].end_plate_overhang_top = 120;
  Paint();
  EXPECT_DOUBLE_EQ(Sketch_Last_Extents()->H, 680);
  EXPECT_NEAR(Sketch_Last_Extents()->SC, 640.0 / 680, 1e-12);
  EXPECT_EQ(area.result, 660);
  EXPECT_DOUBLE_EQ(Sketch_Last_Extents()->top[0], 240);
}

// The haunch triangle among the area's fills: three points in the web colour.
std::vector<PlatformDrawCall> Haunch_Fills() {
  std::vector<PlatformDrawCall> out;
  for (const PlatformDrawCall& c : Calls("pxFill"))
    if (c.colour == g_screen_style.blue_pale && c.args[0] == 3) out.push_back(c);
  return out;
}

TEST_F(SketchArea, AHaunchAppearsWhenTheRecordGetsOne) {
  Paint();
  EXPECT_TRUE(Haunch_Fills().empty());
  SideMemberBlock& b = joint.model.side[0].member;
  b.haunch = 1, b.haunch_length = 500, b.haunch_angle = 10, b.haunch_flange_t = 10.7;
  Paint();
  ASSERT_GT(area.result, 0);
  const double SC = Sketch_Last_Extents()->SC;
  EXPECT_LT(SC, 1.0) << "the haunch needs room";
  auto tri = Haunch_Fills();
  ASSERT_EQ(tri.size(), 1u);
  // pxFill(3, x0, y0, x1, y1, x2, y2): P1.y - P0.y = R(SC·500·tan 10°) = R(SC·88.16).
  EXPECT_EQ(tri[0].args[4] - tri[0].args[2], Px_Round(SC * 500 * std::tan(10 * 3.14159265358979323846 / 180)));
  EXPECT_EQ(tri[0].args[5] - tri[0].args[1], Px_Round(SC * 500));
  // The rolled IPE 300 keeps its bottom flange strip from the joint on.
  const int x0 = tri[0].args[1], y0 = tri[0].args[2];
  bool strip = false;
  for (const PlatformDrawCall& c : Calls("pxFill"))
    strip |= c.colour == g_screen_style.blue_soft && c.args[0] == 4 && c.args[1] == x0 && c.args[2] == y0;
  EXPECT_TRUE(strip);
  ASSERT_EQ(Platform_Write_Png(Picture_Path("jc-sketch-area-haunch.png").c_str()), 0);
  // A damaged haunch is left out; the rest is drawn.
  b.haunch_angle = 90, b.haunch_length = std::nan(""), b.haunch_flange_t = -5;
  Paint();
  EXPECT_GT(area.result, 0);
  EXPECT_TRUE(Haunch_Fills().empty());
  int webs = 0;
  for (const PlatformDrawCall& c : Calls("pxFill")) webs += c.colour == g_screen_style.blue_pale && c.args[0] == 4;
  EXPECT_EQ(webs, 2) << "the column and the beam";
}

TEST_F(SketchArea, DamagedRecords) {
  joint.model.column.profile.type = PROFILE_ANGLE;
  Paint();
  EXPECT_EQ(area.result, 0);
  auto texts = Calls("pxBTxt");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].rgb, Rgb(255, 0, 0));
  joint.model.column.profile.type = PROFILE_I;
  joint.model.side[0].bolt_rows = 25;
  Paint();
  EXPECT_GT(area.result, 0);
  joint.model.column.profile.t_fo = std::nan("");
  Paint();
  EXPECT_EQ(area.result, 0);
}

// The length of the dimension named label: the line drawn last before its name.
int Named_Length(const char* label) {
  int length = -1, last = -1;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    if (c.name == "pxLine") last = std::abs(c.args[3] - c.args[1]) + std::abs(c.args[2] - c.args[0]);
    if (c.name == "pxText" && c.text == label) length = last;
  }
  return length;
}

// The edge distance e_o changed from 40 to 50 mm as the page writes it back:
// "eo" becomes R(SC·50) long and "eu" R(SC·10) shorter at the new scale.
TEST_F(SketchArea, TheNamesFollowAChangedEdgeDistance) {
  Paint();
  const int eu = Named_Length("eu");
  EXPECT_EQ(Named_Length("eo"), 40);
  EXPECT_EQ(eu, 100);
  joint.model.side[0].bolt_e_top = 50;
  Paint();
  const double SC = Sketch_Last_Extents()->SC;
  EXPECT_EQ(Named_Length("eo"), Px_Round(SC * 50));
  // From the last row down to the plate's lower edge: h + h_p,u + h_p,o - e_o - p_1 - p_2.
  EXPECT_EQ(Named_Length("eu"), Px_Round(SC * 300) + Px_Round(SC * 20) + Px_Round(SC * 80) - Px_Round(SC * 50) -
                                    Px_Round(SC * 90) - Px_Round(SC * 170));
  EXPECT_EQ(Named_Length("eu"), eu - Px_Round(SC * 10));
}

// 25 rows and a pitch that is no number: the chain names 19 pitches (20
// rows), the bad one of no length.
TEST_F(SketchArea, TheNamesOfADamagedChain) {
  joint.model.side[0].bolt_rows = 25;
  for (double& p : joint.model.side[0].row_pitch) p = 15;
  joint.model.side[0].row_pitch[2] = std::nan("");
  Paint();
  ASSERT_GT(area.result, 0);
  int pitches = 0;
  for (const PlatformDrawCall& c : Calls("pxText")) pitches += c.text.rfind("p", 0) == 0 && c.text.find('-') != std::string::npos;
  EXPECT_EQ(pitches, 19);
  EXPECT_EQ(Named_Length("p3-4"), 0);
}

// The user adds a fourth bolt row 80 mm below the third: the page's redraw
// shows a fourth bolt and its green number R(SC 80) below the third; then
// damaged row values draw without a read beyond the record's arrays.
TEST_F(SketchArea, AFourthBoltRowAppears) {
  auto numbers = [] {
    std::vector<PlatformDrawCall> out;
    for (const PlatformDrawCall& c : Calls("pxBTxt"))
      if (c.rgb == Rgb(0, 128, 0)) out.push_back(c);
    return out;
  };
  Paint();
  ASSERT_EQ(numbers().size(), 3u);
  joint.model.side[0].bolt_rows = 4;
  joint.model.side[0].row_pitch[2] = 80;
  Paint();
  const double SC = Sketch_Last_Extents()->SC;
  auto after = numbers();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[3].text, "4");
  EXPECT_EQ(after[3].args[1] - after[2].args[1], Px_Round(SC * 80));
  ASSERT_EQ(Platform_Write_Png(Picture_Path("jc-sketch-area-four-rows.png").c_str()), 0);
  joint.model.side[0].bolt_rows = 25;
  joint.model.side[0].row_pitch[5] = std::nan("");
  joint.model.side[0].end_plate.thickness = -20;
  Paint();
  EXPECT_GT(area.result, 0);
  EXPECT_EQ(numbers().size(), 9u) << "20 rows drawn, 9 numbered";
}

}  // namespace
