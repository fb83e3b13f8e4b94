#pragma once
// The drawing kit's tests: a cleared screen, the sketch colours and the record
// of the platform's drawing calls, with readers of the recorded points.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../platform/draw_fixture.h"
#include "core/screen_style.h"
#include "detail/pixkit.h"

using Points = std::vector<std::pair<int, int>>;

class KitTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    setenv("JOINTCALC_SCREEN", "400x320", 1);
    Platform_Reset_Drawing();
    Init_Screen_Style();
    fill = Nearest_RGB_Color(219, 232, 219);
    line = Nearest_RGB_Color(0, 0, 0);
    caller = Nearest_RGB_Color(200, 0, 100);
    Platform_Draw_Calls_Record(1);
  }
  void TearDown() override {
    Platform_Draw_Calls_Record(0);
    DrawTest::TearDown();
  }

  static const std::vector<PlatformDrawCall>& Calls() { return Platform_Draw_Calls(); }
  // A fresh record (and screen) for the next drawing.
  static void Restart() {
    Platform_Reset_Drawing();
    Platform_Draw_Calls_Record(1);
  }
  static std::vector<PlatformDrawCall> Named(const std::string& name) {
    std::vector<PlatformDrawCall> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == name) out.push_back(c);
    return out;
  }
  // The points of a pxFill call; the two corners of a pxRect; the ends of a line.
  static Points Pts(const PlatformDrawCall& c) {
    Points p;
    size_t first = c.name == "pxFill" ? 1 : 0;
    size_t end = c.name == "pxTkLn" ? std::min<size_t>(4, c.args.size()) : c.args.size();
    for (size_t i = first; i + 1 < end; i += 2) p.push_back({c.args[i], c.args[i + 1]});
    return p;
  }
  // The filling calls (pxFill, pxRect) as points, in order.
  static std::vector<Points> Fills() {
    std::vector<Points> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxFill" || c.name == "pxRect") out.push_back(Pts(c));
    return out;
  }
  static Points Shift(Points p, int dx, int dy) {
    for (auto& q : p) q.first += dx, q.second += dy;
    return p;
  }
  int fill = 0, line = 0, caller = 0;
};
