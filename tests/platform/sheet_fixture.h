#pragma once
// A sheet of every element kind for the tests of the sheets' waits and
// looks, on a headless screen of 640 x 480.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"

namespace sheettest {

// The codes of the sheet.
constexpr int kCancel = 1, kOk = 2, kAreaA = 10, kAreaB = 20, kAreaOff = 30, kMoveArea = 40;
constexpr int kTab1 = 1001, kTab2 = 1002, kTab3 = 1003;
// A code queued after the events of a case: the wait reaches it only when
// no event before it ended the wait.
constexpr int kNothing = 77;

inline bool Has_Line(const std::string& start) {
  for (const std::string& l : Platform_Log_Lines())
    if (l.compare(0, start.size(), start) == 0) return true;
  return false;
}

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("JOINTCALC_SCREEN", "640x480", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Platform_Reset();
    unsetenv("JOINTCALC_SCREEN");
  }

  // The framed sheet (20, 20) - (619, 459): areas A (100, 100) - (199, 199)
  // and, newer and overlapping it, B (150, 150) - (249, 249); a disabled area
  // (300, 100) - (349, 149); a move area (300, 200) - (349, 249); a register
  // strip (40, 300) - (600, 450) with tabs of 20 px (the second inactive);
  // cancel and OK buttons; a help button.
  void Build_Sheet() {
    Define_Prop_Sheet(20, 20, 619, 459, 1, 1, "Prüfung", 20, 1);
    cancel = Add_Single_Button_to_PS(40, 260, SYMBOLIC_BREAK_RASTER, kCancel);
    ok = Add_Single_Button_to_PS(560, 260, SYMBOLIC_OK_RASTER, kOk);
    help = Add_Help_to_PS(500, 260, "TOPIC");
    Add_Escape_Area_to_PS(100, 100, 199, 199, 1, kAreaA);
    Add_Escape_Area_to_PS(150, 150, 249, 249, 1, kAreaB);
    int off = Add_Escape_Area_to_PS(300, 100, 349, 149, 1, kAreaOff);
    Change_Activity_PS(off, -1);
    int move = Add_Escape_Area_to_PS(300, 200, 349, 249, 1, kMoveArea);
    Set_Escape_Area_to_MouseMoveEvent(move, 1);
    strip = Add_Register_to_PS(40, 300, 600, 450, 20);
    Add_Member_to_Register(strip, 50, 129, 1, kTab1);
    Add_Member_to_Register(strip, 130, 209, 0, kTab2);
    Add_Member_to_Register(strip, 210, 289, 1, kTab3);
    Set_Selected_Register_Member(strip, kTab1);
    Activate_Prop_Sheet();
  }

  static uint32_t Px(int x, int y) { return Platform_Pixel(x, y); }
  static std::vector<uint32_t> Screen() {
    int w, h;
    const uint32_t* p = Platform_Framebuffer(&w, &h);
    return std::vector<uint32_t>(p, p + size_t(w) * size_t(h));
  }

  int cancel = 0, ok = 0, help = 0, strip = 0;
};

inline uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

}  // namespace sheettest
