// The bracket as the viewer shows it: a bracket a user builds, converted into
// a joint and drawn with the joint sketch in the bracket view, the load
// values handed to the sketch first. Written as jc-konsole-sketch.png under
// the temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../test_folder.h"
#include "../platform/draw_fixture.h"
#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/sketch.h"
#include "konsole_fixture.h"
#include "platform/kvrowin.h"

namespace {

class KonsoleSketch : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    setenv("JOINTCALC_SCREEN", "1000x520", 1);
    Platform_Reset_Drawing();
    Sketch_Set_Mode(0, 2);
  }
  void TearDown() override {
    for (int k = 0; k < 2; ++k) Sketch_Set_Side_Values(k, 0, 0, nullptr, nullptr, 0, 1);
    Sketch_Set_Mode(0, -1);
    unsetenv("JOINTCALC_SCREEN");
    KonsoleTest::TearDown();
  }
  int Draw(int mode, int x1, int y1, int x2, int y2) {
    for (int k = 0; k < 2; ++k) {
      KonsoleSide& s = d.part.side[k];
      Sketch_Set_Side_Values(k, s.load_distance_a, s.load_distance_h, &s.load_beam_profile, &s.end_plate,
                             s.load_length, 1);
    }
    Sketch_Set_Mode(mode, m.sides);
    return Draw_Joint_Sketch(x1, y1, x2, y2, 0.0, &m);
  }
  ConnectionModel m{};
};

TEST_F(KonsoleSketch, TheConvertedBracketInTheBracketView) {
  // HE 280 A column and brackets, end plates 20 x 280 with 20/20 mm
  // overhangs, three rows at 85 mm, the load from a crossing IPE 200 at
  // a = 245 mm, h = 100 mm; the loads may stand up to L_v = 300 mm.
  User_Bracket(KONSOLE_BOTH, 300.0);
  ASSERT_EQ(Konsole_To_Joint(&d.part, &m), 0);
  ASSERT_EQ(m.ribs_bottom_only, 1) << "the bracket view";
  Platform_Draw_Calls_Record(1);
  int r = Draw(1, 20, 20, 980, 500);
  Platform_Draw_Calls_Record(0);
  ASSERT_GT(r, 0);
  const SketchExtents& e = *Sketch_Last_Extents();
  // The reach of each stub from the joint line is L_v = 300 mm (the welds'
  // sqrt(2)·7 are shorter) plus the end plate's 20 mm: W = (320 + 270) + 320,
  // the right joint line 320 + 270 from the left edge.
  EXPECT_DOUBLE_EQ(e.W, 910);
  EXPECT_DOUBLE_EQ(e.x0, 590);
  // Above the beam at least the load beam's 200 mm.
  EXPECT_GE(e.top[0], 200);
  // The end plates on both sides keep 20 px free at both ends of the rectangle.
  EXPECT_EQ(e.x1, 40);
  EXPECT_LE(e.x2, 960);
  // The column band spans h_c = 270 mm at the fitted scale.
  const int x_j = e.x1 + 10 + Px_Round(e.SC * e.x0);
  bool column = false;
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == "pxFill" && c.colour == g_screen_style.blue_pale && c.args[0] == 4)
      column = column || (c.args[1] == x_j && c.args[5] == x_j - Px_Round(e.SC * 270));
  EXPECT_TRUE(column);

  // What a person sees: the elevation and the full view.
  int w, h;
  Platform_Framebuffer(&w, &h);
  Px_Filled_Rect(0, 0, w - 1, h - 1, g_screen_style.white);
  EXPECT_GT(Draw(1, 0, 0, 420, 500), 0);
  EXPECT_GT(Draw(0, 430, 0, 1000, 500), 0);
  ASSERT_EQ(Platform_Write_Png(Picture_File("jc-konsole-sketch.png").c_str()), 0);
}

}  // namespace
