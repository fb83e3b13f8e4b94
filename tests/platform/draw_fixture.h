#pragma once
// A small framebuffer for the drawing tests and readers of its pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

inline uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

struct InkBox {
  int count = 0;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
};

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("JOINTCALC_SCREEN", "80x60", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Platform_Reset_Drawing();
    background = Rgb(212, 208, 200);
    black = Rgb(0, 0, 0);
  }
  void TearDown() override { unsetenv("JOINTCALC_SCREEN"); }

  static uint32_t Px(int x, int y) { return Platform_Pixel(x, y); }
  // The pixels of a colour (any pixel not of the background when rgb < 0).
  static InkBox Ink(long long rgb = -1) {
    InkBox box;
    int w, h;
    const uint32_t* p = Platform_Framebuffer(&w, &h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t v = p[y * w + x];
        if (rgb >= 0 ? v != uint32_t(rgb) : v == Rgb(212, 208, 200)) continue;
        ++box.count;
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
    return box;
  }
  // One row of the framebuffer from x0 to x1 as '#' (not the background) and '.'.
  static std::string Row(int y, int x0, int x1) {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += Px(x, y) == Rgb(212, 208, 200) ? '.' : '#';
    return s;
  }
  uint32_t background = 0, black = 0;
};
