#pragma once
// The profile sketch's tests: the profile library with the project's profile
// file, a cleared screen in the screen style, the record of the drawing
// calls, and readers of the recorded polygons, lines and texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../test_folder.h"
#include "../platform/draw_fixture.h"
#include "../sections/profile_fixture.h"
#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/pixprofile.h"
#include "platform/kvrowin.h"
#include "sections/profcheck.h"

using Pts = std::vector<std::pair<int, int>>;

struct Box2 {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
};

inline Box2 Bounds(const Pts& p) {
  Box2 b;
  for (auto [x, y] : p) {
    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  }
  return b;
}

class ProfileSketch : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Install_Profil();
    Start_Library();
    setenv("JOINTCALC_SCREEN", "640x480", 1);
    Platform_Reset_Drawing();
    Init_Screen_Style();
    black = Nearest_RGB_Color(0, 0, 0);
    blue = g_screen_style.blue_pale;
    grey = g_screen_style.grey_130;
    light = g_screen_style.grey_233;
    caller = Nearest_RGB_Color(200, 0, 100);
    Platform_Draw_Calls_Record(1);
  }
  void TearDown() override {
    Platform_Draw_Calls_Record(0);
    unsetenv("JOINTCALC_SCREEN");
    ProfileTest::TearDown();
  }

  static ProfileRecord Library(const char* name) {
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    EXPECT_EQ(Profile_Set_Library_Name(&p, name), 0) << name;
    EXPECT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0) << name;
    return p;
  }
  // A welded section with fillet welds of throat a to both flanges.
  static ProfileRecord Welded(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu,
                              double a) {
    ProfileRecord p = Parametrised(type, h, t_w, b_fo, t_fo, b_fu, t_fu, 0, 0);
    p.a_o = p.a_u = a;
    return p;
  }
  // A sketch at a given scale with the reference point (x, y): the pages'
  // colours, thin black outline.
  PixProfileSketch At(ProfileRecord* p, double s, int x, int y) const {
    PixProfileSketch k;
    Pix_Clear_Profile_Sketch(&k);
    k.x1 = x, k.y1 = y;
    k.scale = s;
    k.fill_colour = blue;
    k.outline_thickness = 1;
    k.outline_colour = black;
    k.profile = p;
    return k;
  }
  PixProfileSketch Fit(ProfileRecord* p, int x1, int y1, int x2, int y2) const {
    PixProfileSketch k = At(p, 0, x1, y1);
    k.x2 = x2, k.y2 = y2;
    return k;
  }
  // Draws on a fresh record with the caller's colour set; checks that the
  // colour is the caller's again afterwards.
  void Draw(const PixProfileSketch& k, int flags = 0) {
    Restart();
    pxFgc(caller);
    Pix_Draw_Profile_Sketch(&k, flags);
    EXPECT_EQ(pxQFgc(), caller) << "the drawing colour changed";
  }
  static void Restart() {
    Platform_Reset_Drawing();
    Platform_Draw_Calls_Record(1);
  }

  static const std::vector<PlatformDrawCall>& Calls() { return Platform_Draw_Calls(); }
  static Pts Points_Of(const PlatformDrawCall& c) {
    Pts p;
    size_t first = c.name == "pxFill" ? 1 : 0;
    size_t end = c.name == "pxTkLn" ? std::min<size_t>(4, c.args.size()) : c.args.size();
    for (size_t i = first; i + 1 < end; i += 2) p.push_back({c.args[i], c.args[i + 1]});
    return p;
  }
  // The polygons filled in a colour (any colour for -1), in order.
  static std::vector<Pts> Fills(int colour = -1) {
    std::vector<Pts> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxFill" && (colour < 0 || c.colour == colour)) out.push_back(Points_Of(c));
    return out;
  }
  // The section's outline: the first polygon filled in the fill colour.
  static Pts Outline(int fill) {
    auto f = Fills(fill);
    return f.empty() ? Pts{} : f[0];
  }
  // The lines drawn in a colour with a width (any for -1).
  static std::vector<Pts> Lines(int colour = -1, int width = -1) {
    std::vector<Pts> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxTkLn" && (colour < 0 || c.colour == colour) && (width < 0 || c.args[4] == width))
        out.push_back(Points_Of(c));
    return out;
  }
  static std::vector<PlatformDrawCall> Named(const std::string& name) {
    std::vector<PlatformDrawCall> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == name) out.push_back(c);
    return out;
  }
  // The first text call writing text; its (x, y), or (-1, -1).
  static std::pair<int, int> Text_At(const std::string& text) {
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxText" && c.text == text) return {c.args[0], c.args[1]};
    return {-1, -1};
  }
  static bool Has_Line(int x0, int y0, int x1, int y1) {
    for (const Pts& l : Lines())
      if ((l[0] == std::pair{x0, y0} && l[1] == std::pair{x1, y1}) ||
          (l[1] == std::pair{x0, y0} && l[0] == std::pair{x1, y1}))
        return true;
    return false;
  }
  // A fresh record on a white screen of that size ("WxH").
  void Screen(const char* size) {
    setenv("JOINTCALC_SCREEN", size, 1);
    Restart();
    int w, h;
    Platform_Framebuffer(&w, &h);
    Px_Filled_Rect(0, 0, w - 1, h - 1, g_screen_style.white);
  }
  static std::string Picture(const std::string& name) {
    return Picture_File(name);
  }

  int black = 0, blue = 0, grey = 0, light = 0, caller = 0;
};
