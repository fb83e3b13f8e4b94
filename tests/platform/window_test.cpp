// The real window: the test program of probe/ in an SDL2 window on an Xvfb
// server of the test's own, driven with xdotool; the screen read back from
// Xvfb's XWD file and compared with the program's own picture. Also the
// starts that must never open a window.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/codepage.h"
#include "png_reader.h"
#include "xvfb_harness.h"

namespace {

using xvfbtest::Child;
using xvfbtest::Budget;
using xvfbtest::Clock;
using xvfbtest::Xvfb;

const std::string kProbe = std::string(JC_BINARY_DIR) + "/window_probe";
const std::string kLeaks = std::string(JC_TEST_DIR) + "/window_leaks.supp";
constexpr int kTestBudgetMs = 55000;


std::string Scratch_Folder(const char* name) {
  std::string dir = Test_Own_Folder() / name;
  std::filesystem::create_directories(dir);
  return dir;
}

// The ints after the word of a line ("CODE 13 160 200").
std::vector<int> Numbers(const std::string& line) {
  std::istringstream in(line.substr(line.find(' ') + 1));
  std::vector<int> v;
  int n;
  while (in >> n) v.push_back(n);
  return v;
}

// The environment of the probe: the window mode on the test's display, the
// leak suppression for the X and SDL libraries of a sanitizer build.
xvfbtest::EnvChanges Probe_Env(const char* display, const char* mode, const std::string& shots) {
  static std::string lsan;
  lsan = "suppressions=" + kLeaks + ":print_suppressions=0";
  return {{"DISPLAY", display},
          {"WAYLAND_DISPLAY", nullptr},
          {"JOINTCALC_DISPLAY", mode},
          {"JOINTCALC_SCREEN", "640x480"},
          {"JOINTCALC_SCREENSHOTS", shots.empty() ? nullptr : shots.c_str()},
          {"JOINTCALC_PLATFORM_LOG", "1"},
          {"LSAN_OPTIONS", lsan.c_str()},
          // SDL loads the X libraries at run time and unloads them when it
          // ends: what they keep then has no library name a suppression
          // could match, so the leak check stays with the in-process tests;
          // memory errors still end the program and fail the test.
          {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0"}};
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string missing = xvfbtest::Missing_Tools();
    if (missing.empty()) return;
    if (std::getenv("CI")) FAIL() << missing;
    GTEST_SKIP() << missing;
  }
};

struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;
};

bool Parse_Geometry(const std::string& text, Geometry* g) {
  size_t p = text.find("Position:"), s = text.find("Geometry:");
  return p != std::string::npos && s != std::string::npos &&
         std::sscanf(text.c_str() + p, "Position: %d,%d", &g->x, &g->y) == 2 &&
         std::sscanf(text.c_str() + s, "Geometry: %dx%d", &g->w, &g->h) == 2;
}

// The window of the probe, by its title, once it is mapped.
std::string Find_Window(const Xvfb& x, const Budget& budget) {
  auto end = Clock::now() + std::chrono::milliseconds(budget.Left(10000));
  while (Clock::now() < end) {
    xvfbtest::Run r = x.Xdotool({"search", "--onlyvisible", "--name", "^Fenster-Pr"}, budget.Left(3000));
    if (r.status == 0 && !r.out.empty()) return xvfbtest::First_Line(r.out);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::string();
}

// Waits until the screen shows the colour at (x, y); the last colour seen.
uint32_t Wait_Screen_Colour(const Xvfb& x, int sx, int sy, uint32_t want, int ms) {
  auto end = Clock::now() + std::chrono::milliseconds(ms);
  uint32_t seen = 0xFFFFFFFFu;
  do {
    std::vector<uint32_t> px;
    int w, h;
    if (x.Screen(&px, &w, &h) && sx < w && sy < h) seen = px[size_t(sy) * size_t(w) + size_t(sx)];
    if (seen == want) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (Clock::now() < end);
  return seen;
}

// Starts the probe in a mode on the server and waits for its first line and
// its window: "" when all is there, else what is missing.
std::string Open_Probe(const Xvfb& x, Child* probe, const Budget& budget, const std::string& out,
                       const char* mode, const char* first_line, std::string* win, Geometry* g) {
  if (!probe->Start({kProbe, out, mode}, Probe_Env(x.Display().c_str(), "sdl", ""), true)) return "no probe";
  std::string line;
  if (!probe->Wait_Line(first_line, budget.Left(15000), &line)) return "no " + std::string(first_line) + probe->Err();
  *win = Find_Window(x, budget);
  if (win->empty()) return "no window: " + probe->Err();
  if (g && !Parse_Geometry(x.Xdotool({"getwindowgeometry", *win}).out, g)) return "no geometry";
  return std::string();
}

TEST_F(WindowTest, ShowsTheSheetAndAnswersTheUsersMouseAndKeys) {
  Budget budget{kTestBudgetMs};
  Xvfb x;
  ASSERT_TRUE(x.Start(1024, 768, budget.Left(10000))) << x.Error();
  std::string out = Scratch_Folder("sdl");
  std::string shots = out + "/shots";
  std::filesystem::create_directories(shots);
  Child probe;
  ASSERT_TRUE(probe.Start({kProbe, out}, Probe_Env(x.Display().c_str(), "sdl", shots), true));
  std::string line;
  ASSERT_TRUE(probe.Wait_Line("SIZE", budget.Left(15000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line), (std::vector<int>{640, 480}));
  ASSERT_TRUE(probe.Wait_Line("SLEEPING", budget.Left(5000), &line)) << probe.Err();

  std::string win = Find_Window(x, budget);
  ASSERT_FALSE(win.empty()) << probe.Err();
  xvfbtest::Run name = x.Xdotool({"getwindowname", win});
  EXPECT_EQ(xvfbtest::First_Line(name.out), Cp850_To_Utf8("Fenster-Prüfung ÄÖÜß"));
  Geometry g;
  ASSERT_TRUE(Parse_Geometry(x.Xdotool({"getwindowgeometry", win}).out, &g));
  EXPECT_EQ(g.w, 640);
  EXPECT_EQ(g.h, 480);

  // The main thread sleeps; what the second thread drew and flushed shows.
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + 225, g.y + 25, 0xFF00FFu, budget.Left(5000)), 0xFF00FFu);
  probe.Write("go\n");

  ASSERT_TRUE(probe.Wait_Line("PNG", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line), (std::vector<int>{0}));
  ASSERT_TRUE(probe.Wait_Line("AREA", budget.Left(2000), &line));
  std::vector<int> area = Numbers(line);
  ASSERT_EQ(area.size(), 4u);
  ASSERT_TRUE(probe.Wait_Line("SCROLLAREA", budget.Left(2000), &line));
  std::vector<int> scroll = Numbers(line);
  ASSERT_EQ(scroll.size(), 4u);
  ASSERT_TRUE(probe.Wait_Line("READY", budget.Left(2000), &line));

  // The screen shows the program's framebuffer one to one.
  pngtest::Picture frame;
  ASSERT_TRUE(pngtest::Read_Png(out + "/sheet.png", &frame));
  ASSERT_EQ(frame.width, 640);
  const int chosen[][2] = {{15, 15},   {75, 15},   {135, 15},  {225, 25},  {125, 105}, {300, 112},
                           {200, 180}, {150, 310}, {156, 310}, {482, 310}, {480, 300}, {600, 400}};
  // The sheet is drawn before the wait begins; give the thread a frame or two.
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + 200, g.y + 180, frame.At(200, 180), budget.Left(3000)), frame.At(200, 180));
  std::vector<uint32_t> screen;
  int sw, sh;
  ASSERT_TRUE(x.Screen(&screen, &sw, &sh));
  for (const auto& p : chosen)
    EXPECT_EQ(screen[size_t(g.y + p[1]) * size_t(sw) + size_t(g.x + p[0])], frame.At(p[0], p[1]))
        << "at " << p[0] << ", " << p[1];

  // A click on the escape area: its code and the position arrive.
  int cx = (area[0] + area[2]) / 2, cy = (area[1] + area[3]) / 2;
  xvfbtest::Run click = x.Xdotool({"mousemove", std::to_string(g.x + cx), std::to_string(g.y + cy), "click", "1"});
  ASSERT_TRUE(probe.Wait_Line("CODE", budget.Left(5000), &line)) << probe.Out() << probe.Err() << click.status << click.err;
  EXPECT_EQ(Numbers(line), (std::vector<int>{13, cx, cy}));

  // Typed over the area: "ä" ends the wait with the area's code and arrives
  // through getkey as the code page 850 byte 0x84.
  EXPECT_TRUE(x.Focus(win, budget.Left(5000)));
  x.Xdotool({"type", "--delay", "150", Cp850_To_Utf8("ä")});
  ASSERT_TRUE(probe.Wait_Line("CODE", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line)[0], 13);
  ASSERT_TRUE(probe.Wait_Line("KEY", budget.Left(2000), &line)) << probe.Out();
  EXPECT_EQ(Numbers(line), (std::vector<int>{0x84}));

  // A wheel step down over the scroll area scrolls it by its step: the
  // painter shows blue at once, and the program reads the position later.
  int wx = g.x + (scroll[0] + scroll[2]) / 2, wy = g.y + (scroll[1] + scroll[3]) / 2;
  EXPECT_EQ(Wait_Screen_Colour(x, wx, wy, 0x008000u, budget.Left(2000)), 0x008000u);
  x.Xdotool({"mousemove", std::to_string(wx), std::to_string(wy), "click", "5"});
  EXPECT_EQ(Wait_Screen_Colour(x, wx, wy, 0x0000C8u, budget.Left(5000)), 0x0000C8u);

  // Escape presses the cancel button.
  x.Xdotool({"key", "Escape"});
  ASSERT_TRUE(probe.Wait_Line("CODE", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line)[0], 11);
  ASSERT_TRUE(probe.Wait_Line("SCROLLED", budget.Left(2000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line), (std::vector<int>{0, 10}));

  // The question's box: a click on "Ja" answers 1.
  ASSERT_TRUE(probe.Wait_Line("JA", budget.Left(5000), &line));
  std::vector<int> ja = Numbers(line);
  ASSERT_EQ(ja.size(), 4u);
  int jx = (ja[0] + ja[2]) / 2, jy = (ja[1] + ja[3]) / 2;
  // Clicked once the box shows (its button's face is there).
  Wait_Screen_Colour(x, g.x + ja[0], g.y + ja[1], 0xFFFFFFu, budget.Left(3000));
  x.Xdotool({"mousemove", std::to_string(g.x + jx), std::to_string(g.y + jy), "click", "1"});
  ASSERT_TRUE(probe.Wait_Line("ANSWER", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line), (std::vector<int>{1}));
  EXPECT_EQ(probe.Wait_Exit(budget.Left(5000)), 0) << probe.Err();
  EXPECT_EQ(probe.Err().find("Sanitizer"), std::string::npos) << probe.Err();

  // Pictures of what a person saw: the sheet before each wait, then the box.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(shots)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.front(), "0001-Fenster-Pr_fung.png");
  EXPECT_EQ(names.back().substr(4), "-Frage.png");
  std::filesystem::remove_all(out);
}

// An explicit sdl without any display is a refused start: the message and 4.
// The in-place number editor in the window: typed with a decimal comma and
// left with Return.
TEST_F(WindowTest, TheInPlaceNumberEditorTakesWhatTheUserTypes) {
  Budget budget{kTestBudgetMs};
  Xvfb x;
  ASSERT_TRUE(x.Start(1024, 768, budget.Left(10000))) << x.Error();
  std::string out = Scratch_Folder("edit");
  Child probe;
  std::string line, win;
  ASSERT_EQ(Open_Probe(x, &probe, budget, out, "--edit", "EDITING", &win, nullptr), "");
  EXPECT_TRUE(x.Focus(win, budget.Left(5000)));
  x.Xdotool({"type", "--delay", "100", "12,5"});
  x.Xdotool({"key", "Return"});
  ASSERT_TRUE(probe.Wait_Line("EDITED", budget.Left(5000), &line)) << probe.Out() << probe.Err();
  EXPECT_NE(line.find("EDITED 12.5 1"), std::string::npos) << line;
  EXPECT_EQ(probe.Wait_Exit(budget.Left(5000)), 0) << probe.Err();
}

// The window ends while the program's other threads still tell it of new
// frames: no wake-up reaches a destroyed window or SDL's freed queue (the
// program aborted on an X error, hung or corrupted its heap now and then).
TEST_F(WindowTest, TheWindowEndsWhileOtherThreadsWakeIt) {
  Budget budget{80000};
  Xvfb x;
  ASSERT_TRUE(x.Start(1024, 768, budget.Left(10000))) << x.Error();
  Child probe;
  // Without a mode asked for, a window that does not open again lets the
  // probe try once more instead of ending.
  ASSERT_TRUE(probe.Start({kProbe, Scratch_Folder("close"), "--close-while-drawing"},
                          Probe_Env(x.Display().c_str(), "", ""), true));
  std::string line;
  ASSERT_TRUE(probe.Wait_Line("CLOSED", budget.Left(75000), &line)) << probe.Out() << probe.Err();
  EXPECT_EQ(line, "CLOSED 60");
  EXPECT_EQ(probe.Wait_Exit(budget.Left(5000)), 0) << probe.Err();
  EXPECT_EQ(probe.Err().find("X Error"), std::string::npos) << probe.Err();
}

// An event sent to a window that is gone (SDL's wake-up of its own thread,
// taken by the server after the window's end) is no fault; any other X
// error still ends the program with Xlib's message.
TEST_F(WindowTest, OnlyAnEventSentToAWindowThatIsGoneIsLetPass) {
  Budget budget{kTestBudgetMs};
  Xvfb x;
  ASSERT_TRUE(x.Start(1024, 768, budget.Left(10000))) << x.Error();
  Child probe;
  ASSERT_TRUE(probe.Start({kProbe, Scratch_Folder("xerrors"), "--x-errors"}, Probe_Env(x.Display().c_str(), "sdl", ""),
                          true));
  EXPECT_EQ(probe.Wait_Exit(budget.Left(20000)), 1) << probe.Out() << probe.Err();
  EXPECT_NE(probe.Out().find("SENT"), std::string::npos) << probe.Out() << probe.Err();
  EXPECT_EQ(probe.Out().find("MAPPED"), std::string::npos) << probe.Out();
  EXPECT_NE(probe.Err().find("(X_MapWindow)"), std::string::npos) << probe.Err();
  EXPECT_EQ(probe.Err().find("X_SendEvent"), std::string::npos) << probe.Err();
}

// The drawn forms in the window: the menu hovered into its submenu and
// clicked, a letter clicked on the letter sheet, the desktop's clipboard.
TEST_F(WindowTest, TheMenuTheLetterSheetAndTheClipboardAnswerTheUser) {
  Budget budget{kTestBudgetMs};
  Xvfb x;
  ASSERT_TRUE(x.Start(1024, 768, budget.Left(10000))) << x.Error();
  std::string out = Scratch_Folder("forms");
  Child probe;
  std::string line, win;
  Geometry g;
  ASSERT_EQ(Open_Probe(x, &probe, budget, out, "--forms", "MENU", &win, &g), "");
  // The menu at (100, 100): its first item lit once the pointer is on it.
  auto at = [&](int px, int py) { return std::vector<std::string>{std::to_string(g.x + px), std::to_string(g.y + py)}; };
  std::vector<std::string> first = at(110, 111);
  x.Xdotool({"mousemove", first[0], first[1]});
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + 104, g.y + 111, 0x000080u, budget.Left(5000)), 0x000080u) << g.x << "," << g.y;
  // The submenu opened right of it; its second item is 20 px lower.
  int sub_x = -1, rim = -1;
  std::vector<uint32_t> px;
  int sw = 0, sh = 0;
  ASSERT_TRUE(x.Screen(&px, &sw, &sh));
  for (int cx = 110; cx < 400 && sub_x < 0; ++cx)
    if (px[size_t(g.y + 129) * size_t(sw) + size_t(g.x + cx)] == 0x404040u) {
      rim = cx;
      sub_x = cx + 20;
    }
  ASSERT_GT(sub_x, 0) << "no submenu";
  std::vector<std::string> second = at(sub_x, 129);
  x.Xdotool({"mousemove", second[0], second[1]});
  // Lit left of its text.
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + rim + 2, g.y + 129, 0x000080u, budget.Left(5000)), 0x000080u);
  x.Xdotool({"click", "1"});
  ASSERT_TRUE(probe.Wait_Line("PICKED", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line), (std::vector<int>{2}));
  // The letter sheet, centred on 640 x 480: the cell of 0x84 (ä).
  ASSERT_TRUE(probe.Wait_Line("LETTERS", budget.Left(5000), &line)) << probe.Err();
  int cx = 139 + 5 + 4 * 22 + 10, cy = 137 + 24 + 10;
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + cx - 8, g.y + cy - 8, 0xFFFFFFu, budget.Left(5000)), 0xFFFFFFu);
  std::vector<std::string> cell = at(cx, cy);
  x.Xdotool({"mousemove", cell[0], cell[1], "click", "1"});
  ASSERT_TRUE(probe.Wait_Line("LETTER", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(Numbers(line), (std::vector<int>{0x84}));
  ASSERT_TRUE(probe.Wait_Line("CLIP", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(line, "CLIP 53 63 E1") << "ß through the desktop's UTF-8 and back";
  EXPECT_EQ(probe.Wait_Exit(budget.Left(5000)), 0) << probe.Err();
  std::filesystem::remove_all(out);
}

// A button's tool tip on hover, a text field typed into where it stands,
// the file chooser left with Escape.
TEST_F(WindowTest, AToolTipATextFieldAndTheFileChooserAnswerTheUser) {
  Budget budget{kTestBudgetMs};
  Xvfb x;
  ASSERT_TRUE(x.Start(1024, 768, budget.Left(10000))) << x.Error();
  std::string out = Scratch_Folder("sheetforms");
  Child probe;
  std::string line, win;
  Geometry g;
  ASSERT_EQ(Open_Probe(x, &probe, budget, out, "--sheet-forms", "SHEET", &win, &g), "");
  auto move = [&](int px, int py) {
    x.Xdotool({"mousemove", std::to_string(g.x + px), std::to_string(g.y + py)});
  };
  // Resting on the button: the tip's pale face shows below the pointer.
  move(510, 310);
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + 516, g.y + 332, 0xFFFFE1u, budget.Left(5000)), 0xFFFFE1u);
  move(300, 200);
  EXPECT_NE(Wait_Screen_Colour(x, g.x + 516, g.y + 332, 0xD4D0C8u, budget.Left(5000)), 0xFFFFE1u) << "gone";
  move(110, 108);
  x.Xdotool({"click", "1"});
  EXPECT_TRUE(x.Focus(win, budget.Left(5000)));
  x.Xdotool({"type", "--delay", "100", "neu"});
  x.Xdotool({"key", "Return"});
  ASSERT_TRUE(probe.Wait_Line("FIELD", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(line, "FIELD 14 altneu");
  ASSERT_TRUE(probe.Wait_Line("CHOOSER", budget.Left(5000), &line)) << probe.Err();
  // Escape once the chooser shows (its title bar).
  EXPECT_EQ(Wait_Screen_Colour(x, g.x + 110, g.y + 73, 0x000080u, budget.Left(5000)), 0x000080u);
  x.Xdotool({"key", "Escape"});
  ASSERT_TRUE(probe.Wait_Line("FILE", budget.Left(5000), &line)) << probe.Err();
  EXPECT_EQ(line, "FILE none");
  EXPECT_EQ(probe.Wait_Exit(budget.Left(5000)), 0) << probe.Err();
  std::filesystem::remove_all(out);
}

TEST(WindowStart, SdlWithoutADisplayEndsWithTheMessageAnd4) {
  std::string out = Scratch_Folder("nodisplay");
  xvfbtest::Run r = xvfbtest::Run_Program({kProbe, out, "--no-wait"}, Probe_Env(nullptr, "sdl", ""), 20000);
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_NE(r.err.find("window_probe: JOINTCALC_DISPLAY=sdl: kein Fenster: "), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("SIZE"), std::string::npos);
  std::filesystem::remove_all(out);
}

// Any other value of JOINTCALC_DISPLAY is refused alike.
TEST(WindowStart, AnUnknownModeIsRefused) {
  std::string out = Scratch_Folder("badmode");
  xvfbtest::Run r = xvfbtest::Run_Program({kProbe, out, "--no-wait"}, Probe_Env(nullptr, "x11", ""), 20000);
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_NE(r.err.find("JOINTCALC_DISPLAY=x11: unbekannter Wert"), std::string::npos) << r.err;
  std::filesystem::remove_all(out);
}

// Headless, the probe runs through without a window: the wait ends with the
// cancel button, the question with its preset, and the picture of the sheet
// is written before the wait.
TEST(WindowStart, HeadlessRunWritesThePictureOfTheSheet) {
  std::string out = Scratch_Folder("headless");
  std::string shots = out + "/shots";
  std::filesystem::create_directories(shots);
  xvfbtest::Run r =
      xvfbtest::Run_Program({kProbe, out, "--no-wait"}, Probe_Env(":59999", "headless", shots), 20000);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("CODE 11 -1000 -1000\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ANSWER 0\n"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(shots + "/0001-Fenster-Pr_fung.png"));
  pngtest::Picture sheet;
  ASSERT_TRUE(pngtest::Read_Png(shots + "/0001-Fenster-Pr_fung.png", &sheet));
  EXPECT_EQ(sheet.width, 640);
  EXPECT_EQ(sheet.At(200, 180), 0xFFFF00u);  // the escape area's yellow
  std::filesystem::remove_all(out);
}

// The batch refresh never calls for graphics: with sdl asked for and a
// display that does not exist it computes and writes its printout as always.
TEST(WindowStart, RefreshWithSdlAndNoSuchDisplayWritesThePrintout) {
  std::string pos = Scratch_Folder("refresh");
  for (const char* name : {"B001_01.INP", "B001_01.TXT"})
    std::filesystem::copy_file(std::string(JC_SOURCE_DIR) + "/examples/" + name, pos + "/" + name);
  std::string dram = pos + "/dram";
  std::filesystem::create_directories(dram);
  xvfbtest::EnvChanges env = Probe_Env(":59998", "sdl", "");
  env.push_back({"EXEC", JC_BINARY_DIR});
  env.push_back({"DATA", JC_BINARY_DIR "/data"});
  env.push_back({"DRAM", dram.c_str()});
  env.push_back({"TEMP", pos.c_str()});
  env.push_back({"JOINTCALC_PLATFORM_LOG", "0"});
  env.push_back({"JOINTCALC_APP", "153"});
  xvfbtest::Run r = xvfbtest::Run_Program({std::string(JC_BINARY_DIR) + "/jointcalc", "B001", "0", "1", "1", "-refresh"},
                                          env, 50000, pos);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err.find("kein Fenster"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(pos + "/B001_01.OLI"));
  std::filesystem::remove_all(pos);
}

}  // namespace
