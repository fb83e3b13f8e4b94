// grview in a real window on an Xvfb server of the test's own, as jointcalc
// starts it and as a user editing the position sees it: the hand-over taken
// and deleted, the sketch to the hand fit, a second hand-over followed, the
// window resized, and the two ways a hand-over ends the viewer.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../test_folder.h"
#include "../platform/xvfb_harness.h"
#include "core/codepage.h"
#include "handover_fixture.h"

namespace {

using xvfbtest::Child;
using xvfbtest::Budget;
using xvfbtest::Clock;
using xvfbtest::Xvfb;

const std::string kGrview = std::string(JC_BINARY_DIR) + "/grview";
const std::string kLeaks = std::string(JC_SOURCE_DIR) + "/tests/platform/window_leaks.supp";
constexpr int kTestBudgetMs = 55000;
// The sketch area's own background (the platform colour -21).
constexpr uint32_t kSketchBackground = 0xECE9D8;



// What jointcalc does: the record beside the hand-over, renamed into place.
void Hand_Over(const std::string& path, const std::string& text) {
  std::string tmp = path + ".new";
  std::ofstream(tmp, std::ios::binary) << text;
  ASSERT_EQ(std::rename(tmp.c_str(), path.c_str()), 0);
}

bool Gone_Within(const std::string& path, int ms) {
  auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (access(path.c_str(), F_OK) == 0) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The screen, and the window's part of it.
struct Screen {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  int ox = 0, oy = 0;  // the window's client origin
  uint32_t At(int x, int y) const {
    x += ox, y += oy;
    return x >= 0 && y >= 0 && x < w && y < h ? px[size_t(y) * size_t(w) + size_t(x)] : 0xFFFFFFFFu;
  }
};

bool Write_Png(const Screen& s, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(s.w), png_uint_32(s.h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(s.w) * 3);
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) {
        uint32_t c = s.px[size_t(y) * size_t(s.w) + size_t(x)];
        row[size_t(x) * 3] = png_byte(c >> 16), row[size_t(x) * 3 + 1] = png_byte(c >> 8), row[size_t(x) * 3 + 2] = png_byte(c);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return ok;
}

// First drawn row below the drawing's top per column x0..x1 of the window.
std::vector<int> First_Drawn_Rows(const Screen& s, int x0, int x1, int y0, int y1) {
  std::vector<int> rows;
  for (int x = x0; x <= x1; ++x) {
    int y = y0;
    while (y < y1 && s.At(x, y) == kSketchBackground) ++y;
    rows.push_back(y);
  }
  return rows;
}

// Left to right from the column's outer edge: the column band (its top row),
// then the end plate's top edge, then the beam's top edge beside it.
struct Measured {
  int band, plate, beam;
};
Measured Measure(const std::vector<int>& rows) {
  Measured m{0, -1, -1};
  size_t x = 0;
  while (x < rows.size() && rows[x] == rows[0]) ++x;
  m.band = int(x);
  while (x < rows.size() && rows[x] < rows[0] + 10) ++x;
  if (x < rows.size()) m.plate = rows[x];
  while (x < rows.size() && rows[x] == m.plate) ++x;
  std::map<int, int> count;
  for (size_t k = x; k < std::min(rows.size(), x + 150); ++k) ++count[rows[k]];
  int most = 0;
  for (const auto& [row, n] : count)
    if (n > most) most = n, m.beam = row;
  return m;
}

struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;
};

class GrviewWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string missing = xvfbtest::Missing_Tools();
    if (!missing.empty()) {
      if (std::getenv("CI")) FAIL() << missing;
      GTEST_SKIP() << missing;
    }
    dir = Test_Own_Folder().path;
    // Room for the larger window.
    ASSERT_TRUE(x.Start(1280, 1024, budget.Left(10000))) << x.Error();
  }
  void TearDown() override {
    grview.Stop();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  xvfbtest::EnvChanges Env() {
    lsan = "suppressions=" + kLeaks + ":print_suppressions=0";
    data = std::string(JC_BINARY_DIR) + "/data";
    return {{"DISPLAY", x.Display().c_str()}, {"WAYLAND_DISPLAY", nullptr}, {"JOINTCALC_DISPLAY", "sdl"},
            {"JOINTCALC_APP", "153"},         {"JOINTCALC_SCREEN", nullptr},  {"JOINTCALC_SCREENSHOTS", nullptr},
            {"EXEC", dir.c_str()},            {"DRAM", dir.c_str()},          {"TEMP", dir.c_str()},
            {"DATA", data.c_str()},           {"LSAN_OPTIONS", lsan.c_str()},
            {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0"}};
  }
  std::string Find_Window(const char* name) {
    auto end = Clock::now() + std::chrono::milliseconds(budget.Left(10000));
    while (Clock::now() < end) {
      xvfbtest::Run r = x.Xdotool({"search", "--onlyvisible", "--name", name}, budget.Left(3000));
      if (r.status == 0 && !r.out.empty()) return xvfbtest::First_Line(r.out);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string();
  }
  Geometry Window_Geometry(const std::string& win) {
    Geometry g;
    std::string t = x.Xdotool({"getwindowgeometry", win}).out;
    size_t p = t.find("Position:"), s = t.find("Geometry:");
    if (p != std::string::npos) std::sscanf(t.c_str() + p, "Position: %d,%d", &g.x, &g.y);
    if (s != std::string::npos) std::sscanf(t.c_str() + s, "Geometry: %dx%d", &g.w, &g.h);
    return g;
  }
  Screen Shot(const Geometry& g) {
    Screen s;
    x.Screen(&s.px, &s.w, &s.h);
    s.ox = g.x, s.oy = g.y;
    return s;
  }
  // Waits (bounded) until the measure of the window's sketch is what the test wants.
  Screen Wait_For(const Geometry& g, const std::function<bool(const Screen&)>& ok, int ms) {
    auto end = Clock::now() + std::chrono::milliseconds(budget.Left(ms));
    Screen s = Shot(g);
    while (!ok(s) && Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      s = Shot(g);
    }
    return s;
  }
  void Picture(const Screen& s, const char* name) {
    const char* pictures = std::getenv("JC_PICTURES");
    std::string folder = pictures && *pictures ? pictures : dir;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(Write_Png(s, folder + "/" + name + ".png"));
  }

  Budget budget{kTestBudgetMs};
  Xvfb x;
  Child grview;
  std::string dir, lsan, data;
};

TEST_F(GrviewWindow, FollowsThePositionBeingEditedAndEndsAsJointcalcAsks) {
  const std::string handover = dir + "/B001_01.tmp";
  Hand_Over(handover, Example_With_Overhang(80.0));
  const std::string title = "Position~1:~Träger-Stützenanschluss";  // code page 850, as jointcalc passes it
  ASSERT_TRUE(grview.Start({kGrview, handover, title}, Env()));
  std::string win = Find_Window("^Position 1");
  ASSERT_FALSE(win.empty()) << grview.Err();
  EXPECT_EQ(xvfbtest::First_Line(x.Xdotool({"getwindowname", win}).out),
            Cp850_To_Utf8("Position 1: Träger-Stützenanschluss"));
  EXPECT_TRUE(Gone_Within(handover, 2000));
  Geometry g = Window_Geometry(win);
  ASSERT_EQ(g.w, 800);
  ASSERT_EQ(g.h, 600);

  // The hand fit of the example's W 860 and H 640 mm into the area: the view
  // 4 px inside the window (791 x 591), the area 10 px inside it, the sketch
  // 10 px inside the area: SC = min(751/860, 551/640) = 0.86094; the column
  // band (HE 240 B, h 240) R(SC 240) = R(206.6) = 207 px between its outer
  // edges, the plate's top edge R(SC 80) = R(68.9) = 69 px above the beam's.
  auto sketch = [](int band, int rise) {
    return [band, rise](const Screen& s) {
      Measured m = Measure(First_Drawn_Rows(s, 24, 780, 16, 580));
      return m.band == band + 1 && m.beam - m.plate == rise;
    };
  };
  Screen first = Wait_For(g, sketch(207, 69), 5000);
  Picture(first, "grview-window-first");
  Measured m = Measure(First_Drawn_Rows(first, 24, 780, 16, 580));
  EXPECT_EQ(m.band, 207 + 1) << "both edges";
  EXPECT_EQ(m.beam - m.plate, 69);

  // The user raises the end plate's top overhang to 120 mm: H 680 mm, SC =
  // 551/680 = 0.81029; the plate's edge R(97.2) = 97 px above the beam's.
  Hand_Over(handover, Example_With_Overhang(120.0));
  EXPECT_TRUE(Gone_Within(handover, 2000));
  auto rise = [](int px) {
    return [px](const Screen& s) {
      Measured r = Measure(First_Drawn_Rows(s, 24, 780, 16, 580));
      return r.beam - r.plate == px;
    };
  };
  Screen changed = Wait_For(g, rise(97), 3000);
  Picture(changed, "grview-window-hpo120");
  Measured m2 = Measure(First_Drawn_Rows(changed, 24, 780, 16, 580));
  EXPECT_EQ(m2.beam - m2.plate, 97);
  EXPECT_LT(m2.plate, m.plate) << "the plate's top edge moved up";

  // A larger window rebuilds the area at its size: the note 10 px above the
  // view's lower edge (view 4 px inside the window), the old place cleared.
  ASSERT_EQ(x.Xdotool({"windowsize", win, "1000", "700"}).status, 0);
  auto note_at = [](int bottom) {
    return [bottom](const Screen& s) {
      int green = 0;
      for (int y = bottom - 14; y <= bottom; ++y)
        for (int xx = 14; xx < 300; ++xx) {
          uint32_t c = s.At(xx, y);
          green += c != 0xFFFFFFFFu && c != s.At(xx, y - 1) && (c >> 8 & 0xFF) > 150 && (c >> 16) < 150;
        }
      return green > 50;
    };
  };
  Geometry big;
  auto end = Clock::now() + std::chrono::milliseconds(budget.Left(3000));
  do {
    big = Window_Geometry(win);
  } while ((big.w != 1000 || big.h != 700) && Clock::now() < end);
  EXPECT_EQ(big.w, 1000);
  EXPECT_EQ(big.h, 700);
  auto rebuilt = [&](const Screen& s) {
    int w = Measure(First_Drawn_Rows(s, 24, 980, 16, 680)).band;
    return note_at(700 - 4 - 10 + 2)(s) && w >= 230 + 1 && w <= 230 + 2;
  };
  Screen resized = Wait_For(big, rebuilt, 3000);
  Picture(resized, "grview-window-1000x700");
  EXPECT_TRUE(note_at(700 - 4 - 10 + 2)(resized)) << "the note at the new lower edge";
  // The sketch refitted: the area 10 px inside the view (991 x 691), SC =
  // min(951/860, 651/680) = 0.95735, the band R(229.8) = 230 px.
  EXPECT_EQ(resized.At(14, 300), kSketchBackground);
  EXPECT_NE(resized.At(13, 300), kSketchBackground);
  int wide_band = Measure(First_Drawn_Rows(resized, 24, 980, 16, 680)).band;
  EXPECT_GE(wide_band, 230 + 1);
  EXPECT_LE(wide_band, 230 + 2);

  // Too small a window is held at 380 x 320, and the area is built for that
  // size: view 371 x 311, SC = min(331/860, 271/680) = 0.38488, the band
  // R(92.4) = 92 px (fitted to 300 x 200 it would be 57).
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  x.Xdotool({"windowsize", win, "300", "200"});
  end = Clock::now() + std::chrono::milliseconds(budget.Left(3000));
  Geometry small;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    small = Window_Geometry(win);
  } while ((small.w != 380 || small.h != 320) && Clock::now() < end);
  EXPECT_EQ(small.w, 380);
  EXPECT_EQ(small.h, 320);
  auto band = [](int px) {
    return [px](const Screen& s) {
      int measured = Measure(First_Drawn_Rows(s, 24, 360, 16, 300)).band;
      return measured >= px + 1 && measured <= px + 2;  // both edges, and one for the rounding of the face
    };
  };
  Screen held = Wait_For(small, band(92), 3000);
  Picture(held, "grview-window-held-380x320");
  EXPECT_TRUE(band(92)(held)) << Measure(First_Drawn_Rows(held, 24, 360, 16, 300)).band;

  // jointcalc ends the viewer with " 9999".
  Hand_Over(handover, " 9999\n");
  EXPECT_EQ(grview.Wait_Exit(budget.Left(5000)), 0) << grview.Err();
  EXPECT_FALSE(access(handover.c_str(), F_OK) == 0);
}

TEST_F(GrviewWindow, ACutHandOverEndsItWithItsMessage) {
  const std::string handover = dir + "/B002_03.tmp";
  ASSERT_TRUE(grview.Start({kGrview, handover, "Position~3"}, Env()));
  std::string win = Find_Window("^Position 3");
  ASSERT_FALSE(win.empty()) << grview.Err();
  std::string whole = Example_With_Overhang(80.0);
  Hand_Over(handover, whole.substr(0, whole.size() / 2));
  EXPECT_EQ(grview.Wait_Exit(budget.Left(5000)), 5);
  EXPECT_FALSE(access(handover.c_str(), F_OK) == 0);
  grview.Read(200);
  EXPECT_NE(grview.Err().find("grview: " + handover + ": nicht lesbar ("), std::string::npos) << grview.Err();
}

}  // namespace
