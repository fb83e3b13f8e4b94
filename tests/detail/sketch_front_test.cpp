// The front views of the full joint sketch: which sides get one, where it
// stands and how wide it is, the column strip, plates, welds, the beam
// section, bolts end-on by row choice, the names of the horizontal
// measures, the splice plates and their plans below the drawing; the model
// left byte for byte as it was; damaged values.

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "core/pixel_shapes.h"
#include "detail/sketch_front_internal.h"
#include "sketch_front_fixture.h"

using fronttest::EndView;

namespace {

int R(double v) { return Px_Round(v); }

}  // namespace

// The shipped example fitted into (0, 0)-(880, 660): W = 860, H = 640, SC = 1.
TEST_F(SketchFront, TheExampleByHand) {
  JointData j = fronttest::Example();
  Sketch_Set_Mode(0, 0);
  ASSERT_EQ(Sketch(&j.model, 0, 0, 880, 660), 660);
  ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
  ASSERT_DOUBLE_EQ(Ext().s0, 620);
  // b = max(150, 240, 180) = 240 wide, centred on x_m = 10 + 620 + 120 = 750.
  auto face = Filled(body, 630, 870);
  ASSERT_EQ(face.size(), 1u);
  EXPECT_EQ(face[0].x0, 630);
  EXPECT_EQ(face[0].x1, 870);
  // The column runs through (e'1 = 0): from the top margin to the bottom margin, no top edge.
  EXPECT_EQ(face[0].y0, 10);
  EXPECT_EQ(face[0].y1, 650);
  EXPECT_FALSE(Has_Line(630, 10, 870, 10));
  // The end plate 180 x 400 from y_r - 80 = 130.
  auto plates = Filled(lilac, 630, 870);
  ASSERT_FALSE(plates.empty());
  EXPECT_EQ(plates[0].x0, 660);
  EXPECT_EQ(plates[0].x1, 840);
  EXPECT_EQ(plates[0].y0, 130);
  EXPECT_EQ(plates[0].y1, 530);
  // g = (180 - 2 * 40) / 2 = 50 mm: columns at 700 and 800, rows 130 + 40, + 90, + 170.
  auto bolts = End_Views(630, 870);
  ASSERT_EQ(bolts.size(), 6u);
  const int xs[] = {700, 800}, ys[] = {170, 260, 430};
  // The fixture's M20 is of the HV set: its e, not the 32.95 of the normal set.
  const FastenerRecord& m20 = j.model.side[0].bolts;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bolts[i].y, ys[i / 2]) << i;
    EXPECT_EQ(bolts[i].x, xs[i % 2]) << i;
    EXPECT_EQ(bolts[i].circle, R(18.5)) << "washer d_w 37";
    EXPECT_EQ(bolts[i].hexagon, R(0.5 * m20.across_corners));
  }
  EXPECT_EQ(bolts[1].x - bolts[0].x, 100) << "b_p - 2 e_2";
  // The shank hidden behind the head: a dashed circle of R(10).
  int dashed = 0;
  for (const PlatformDrawCall& c : Calls())
    if (c.name == "pxTkLn" && c.line_style == PX_LINE_DASHED && c.args[0] >= 690 && c.args[0] <= 710 &&
        c.args[1] >= 160 && c.args[1] <= 180)
      dashed = std::max(dashed, std::abs(c.args[1] - 170));
  EXPECT_EQ(dashed, 10);
  // "bp" measures 180 px, each "e2" 40 px, at fixed distances above y2.
  auto bp = Dims("bp");
  ASSERT_EQ(bp.size(), 1u);
  EXPECT_EQ(bp[0].x1 - bp[0].x0, 180);
  EXPECT_EQ(bp[0].y0, 660 - 15);
  auto e2 = Dims("e2");
  ASSERT_EQ(e2.size(), 2u);
  for (const Dim& d : e2) {
    EXPECT_EQ(std::abs(d.x1 - d.x0), 40);
    EXPECT_EQ(d.y0, 660 - 35);
  }
  EXPECT_TRUE(Dims("w2").empty());
}

// Full sketches written as pictures: the example, the V007-like splice with
// its plan, and every fixture in cells of 600 x 460.
TEST_F(SketchFront, Pictures) {
  JointData ex = fronttest::Example();
  Screen("900x700");
  Sketch_Set_Mode(0, 0);
  EXPECT_GT(Draw_Joint_Sketch(0, 0, 900, 700, 0, &ex.model), 0);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-example.png").c_str()), 0);
  JointData v7 = fronttest::V007_Like();
  Screen("900x700");
  Sketch_Set_Mode(0, 2);
  EXPECT_GT(Draw_Joint_Sketch(0, 0, 900, 700, 0, &v7.model), 0);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-v007.png").c_str()), 0);
  auto all = sketchtest::All_Fixtures();
  const int w = 600, h = 460, columns = 4;
  char size[32];
  std::snprintf(size, sizeof size, "%dx%d", columns * w, int((all.size() + columns - 1) / columns) * h);
  Screen(size);
  for (size_t i = 0; i < all.size(); ++i) {
    const int x = int(i % columns) * w, y = int(i / columns) * h;
    Px_Label(x + 4, y + 12, all[i].name.c_str(), 0, black, 0);
    for (ConnectionSide& s : all[i].joint.model.side)
      if (s.end_plate.length < 1) s.end_plate.length = 400;
    Sketch_Set_Mode(0, 2);
    EXPECT_GT(Draw_Joint_Sketch(x + 2, y + 16, x + w - 2, y + h - 2, 0, &all[i].joint.model), 0) << all[i].name;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-fixtures.png").c_str()), 0);
}
