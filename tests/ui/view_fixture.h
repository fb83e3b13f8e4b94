#pragma once
// A headless screen of 1024 x 768 with one shown sheet, for the views.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "ui/view.h"

namespace viewtest {

inline uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

inline uint32_t Rgb_Of(int colour) {
  int r, g, b;
  pxQCR(colour, &r, &g, &b);
  return Rgb(r, g, b);
}

// The px calls of a name in the record.
inline std::vector<PlatformDrawCall> Calls(const char* name) {
  std::vector<PlatformDrawCall> out;
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == name) out.push_back(c);
  return out;
}

inline std::string Picture_Path(const char* name) {
  return Picture_File(name);
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("JOINTCALC_SCREEN", "1024x768", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    View_Close_All();
  }
  void TearDown() override {
    View_Close_All();
    Exit_Prop_Sheets();
    Platform_Reset();
    unsetenv("JOINTCALC_SCREEN");
  }
  // A framed sheet (20, 20) - (1003, 747), not yet shown.
  static void Define_Sheet() { Define_Prop_Sheet(20, 20, 1003, 747, 1, 1, "Ansicht", 20, 1); }
  // That sheet shown with one view (100, 100) - (600, 500) without sliders.
  static int Shown_Plain_View() {
    Define_Sheet();
    int view = View_Create_Area(100, 100, 600, 500, 0, 0);
    Activate_Prop_Sheet();
    return view;
  }
  static uint32_t Px(int x, int y) { return Platform_Pixel(x, y); }
  static std::vector<uint32_t> Screen() {
    int w, h;
    const uint32_t* p = Platform_Framebuffer(&w, &h);
    return std::vector<uint32_t>(p, p + size_t(w) * size_t(h));
  }
};

}  // namespace viewtest
