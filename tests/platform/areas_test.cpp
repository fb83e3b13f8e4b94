// Scrollable areas and their sliders: the painter called back with the
// viewport on the area, the clamped position, enable states, the wheel and
// the user's clicks on a slider.

#include <gtest/gtest.h>

#include <vector>

#include "sheet_fixture.h"

namespace {

using namespace sheettest;

struct Paint {
  int sx, sy, x0, y0, x1, y1;
  int vx0, vy0, vx1, vy1;
  int buffered;
};

std::vector<Paint> g_paints;

int Record_Paint(int, int sx, int sy, int x0, int y0, int x1, int y1, void* user) {
  Paint p{sx, sy, x0, y0, x1, y1, 0, 0, 0, 0, 0};
  pxQVwp(&p.vx0, &p.vy0, &p.vx1, &p.vy1);
  int state = pxBuff(-1);  // what was in force when the platform called
  pxBuff(state);
  p.buffered = state;
  g_paints.push_back(p);
  *static_cast<int*>(user) += 1;
  return 0;
}

class AreaTest : public SheetTest {
 protected:
  // The sheet (20, 20) - (619, 459) with an area (100, 100) - (283, 283)
  // and both sliders, the content 1000 x 1000.
  void Build() {
    g_paints.clear();
    Define_Prop_Sheet(20, 20, 619, 459, 1, 1, "Bereiche", 20, 1);
    area = Add_Scrollable_Area_to_PS(100, 100, 283, 283, 1, 0, 10, 10, Record_Paint, &count, 1);
    vslider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    hslider = Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_VSlider_Speed(vslider, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 1000);
  }
  int area = 0, vslider = 0, hslider = 0, count = 0;
};

TEST_F(AreaTest, ThePainterIsCalledWithTheViewportOnTheAreaAndBufferingOn) {
  Build();
  EXPECT_TRUE(g_paints.empty());  // nothing before the sheet is shown
  Activate_Prop_Sheet();
  ASSERT_EQ(g_paints.size(), 1u);
  const Paint& p = g_paints[0];
  EXPECT_EQ((std::vector<int>{p.sx, p.sy, p.x0, p.y0, p.x1, p.y1}), (std::vector<int>{0, 0, 100, 100, 283, 283}));
  EXPECT_EQ((std::vector<int>{p.vx0, p.vy0, p.vx1, p.vy1}), (std::vector<int>{100, 100, 283, 283}));
  EXPECT_NE(p.buffered, 0);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  EXPECT_EQ((std::vector<int>{vx0, vy0, vx1, vy1}), (std::vector<int>{0, 0, 639, 479}));
}

TEST_F(AreaTest, ThePositionIsClampedToTheContent) {
  Build();
  Activate_Prop_Sheet();
  struct Case {
    int x, y, want_x, want_y;
  } cases[] = {{50, 60, 50, 60}, {-5, 2000, 0, 1000 - 183}, {900, 900, 1000 - 183, 1000 - 183}};
  for (const Case& c : cases) {
    Set_Scrollable_Area_PS(area, c.x, c.y);
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, c.want_x) << c.x;
    EXPECT_EQ(y, c.want_y) << c.y;
    EXPECT_EQ(g_paints.back().sx, c.want_x);
  }
  // A smaller content pulls the position back.
  Resize_Origin_of_Scrollable_Area_PS(area, 100, 300);
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 300 - 183);
  // An unknown handle leaves the outputs alone.
  x = y = 7;
  Inquire_Scrollable_Area_PS(12345, &x, &y);
  EXPECT_EQ(x + y, 14);
}

TEST_F(AreaTest, ADisabledAreaDoesNotPaintAndRepaintsWhenEnabled) {
  Build();
  Change_Activity_PS(area, -1);
  Activate_Prop_Sheet();
  EXPECT_EQ(count, 0);
  Set_Scrollable_Area_PS(area, 0, 10);
  EXPECT_EQ(count, 0);
  Change_Activity_PS(area, 1);
  EXPECT_EQ(count, 1);
  Change_Activity_PS(area, 1);  // already enabled
  EXPECT_EQ(count, 1);
}

TEST_F(AreaTest, TheWheelOverTheAreaScrollsByItsStep) {
  Build();
  Activate_Prop_Sheet();
  Set_MouseWheel_Activity(1);
  Platform_Queue_Move(150, 150);
  Platform_Queue_Wheel(-3);
  Platform_Queue_Move(400, 400);  // outside: the wheel goes to the program
  Platform_Queue_Wheel(-1);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(M_SCROLL, -1);
  Set_MouseWheel_Activity(0);
}

TEST_F(AreaTest, ClicksOnTheSliderStepPageAndDrag) {
  Build();
  Activate_Prop_Sheet();
  // The vertical strip x 284 - 300, y 100 - 283; its arrow boxes 17 px.
  struct Case {
    const char* what;
    int click_y;
    int want_y;
  } cases[] = {
      {"down arrow", 275, 10},
      {"up arrow", 105, 0},
      {"track below the thumb", 250, 183},
  };
  for (const Case& c : cases) {
    Set_Scrollable_Area_PS(area, 0, 0);
    Platform_Queue_Click(290, c.click_y);
    Platform_Queue_Code(kNothing);
    EXPECT_EQ(Edit_Prop_Sheet(), kNothing) << c.what;
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, c.want_y) << c.what;
  }
  // The thumb dragged to the end of the track shows the end.
  Set_Scrollable_Area_PS(area, 0, 0);
  Platform_Queue_Press(290, 120, 1);
  Platform_Queue_Move(290, 400);
  Platform_Queue_Release(290, 400, 1);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(y, 1000 - 183);
  // A disabled slider takes no click.
  Set_Scrollable_Area_PS(area, 0, 0);
  Change_Activity_PS(vslider, -1);
  Platform_Queue_Click(290, 275);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(y, 0);
}

TEST_F(AreaTest, ReshapeAndDragMoveTheRectangleThePainterGets) {
  Build();
  Activate_Prop_Sheet();
  Reshape_Scrollable_Area_PS(area, 110, 120, 210, 220, 5, 10, 5, 10);
  EXPECT_EQ((std::vector<int>{g_paints.back().x0, g_paints.back().y0, g_paints.back().x1, g_paints.back().y1}),
            (std::vector<int>{110, 120, 210, 220}));
  Platform_Queue_Drag(15, 7);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  Set_Scrollable_Area_PS(area, 0, 5);
  EXPECT_EQ((std::vector<int>{g_paints.back().x0, g_paints.back().y0, g_paints.back().x1, g_paints.back().y1}),
            (std::vector<int>{125, 127, 225, 227}));
}

TEST_F(AreaTest, TheSunkenFrameIsTwoPixelsForViewsAndOneOtherwise) {
  Build();
  Activate_Prop_Sheet();
  Draw_Funny_Area_to_PS(4, 400, 100, 500, 200, 0);
  Draw_Funny_Area_to_PS(1, 400, 300, 500, 350, 0);
  // The outer ring dark at the top left and light at the bottom right.
  EXPECT_NE(Px(400, 150), Px(500, 150));
  EXPECT_NE(Px(401, 150), Px(402, 150));  // the inner ring of kind 4
  EXPECT_EQ(Px(401, 320), Px(402, 320));  // kind 1 has none
}

}  // namespace
