// The joint sketch as a page shows it: the shipped example drawn by the draw
// callback of a view on a headless sheet, in the page's sketch mode.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "detail/sketch.h"
#include "joint/jointfile.h"
#include "view_fixture.h"

namespace sketcharea {

struct Area {
  ConnectionModel* m;
  int mode;    // 1 the elevation of the settings page, 0 the full sketch
  int result;
  int x0, y0;  // where the view put the area on the screen
};

inline void Draw_Area(int x0, int y0, int x1, int y1, void* user) {
  Area* a = static_cast<Area*>(user);
  Sketch_Set_Mode(a->mode, a->mode == 1 ? a->m->sides : 0);
  a->x0 = x0, a->y0 = y0;
  a->result = Draw_Joint_Sketch(x0, y0, x1, y1, 0.0, a->m);
}

class AreaTest : public viewtest::ViewTest {
 protected:
  // The example in an area of width x height content pixels of a view from
  // view_x0 to view_x1 on the sheet.
  void Open(int mode, int view_x0, int view_x1, int width, int height) {
    FILE* f = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Joint_Data(f, &joint), JOINT_READ_OK);
    std::fclose(f);
    area.m = &joint.model;
    area.mode = mode;
    Define_Sheet();
    view = View_Create_Area(view_x0, 60, view_x1, 740, 0, 0);
    View_Add_Draw_Callback(view, 0, 0, width, height, &area, Draw_Area);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Free_Joint_Data(&joint);
    ViewTest::TearDown();
  }
  void Paint() {
    ScrollableViewArea& a = g_view_areas[view];
    Platform_Draw_Calls_Record(1);
    View_Area_Draw_Callback(0, 0, 0, a.x0, a.y0, a.x1, a.y1, &a);
    Platform_Draw_Calls_Record(0);
  }
  JointData joint{};
  Area area{};
  int view = -1;
};

}  // namespace sketcharea
