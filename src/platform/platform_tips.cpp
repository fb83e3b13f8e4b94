// Tool tips of the sheets' buttons: the comment of a button shows in a small
// box under the pointer once the pointer has rested on it for a few idle
// ticks, and goes when the pointer leaves the button or the wait ends. The
// screen under the box is kept and given back.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_draw_internal.h"
#include "platform/platform_forms.h"
#include "platform/platform_test_forms.h"
#include "platform/platform_window.h"

namespace {

constexpr int kTipTicks = 5;  // idle ticks of 100 ms before the tip shows

struct Tip {
  int button = 0;  // the button the pointer rests on
  int ticks = 0;
  bool shown = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<unsigned char> beneath;
};
std::recursive_mutex g_tip_mutex;
Tip g_tip;

void Hide_Locked() {
  if (!g_tip.shown) return;
  OwnDrawing own;
  pxStRc(g_tip.x0, g_tip.y0, g_tip.x1, g_tip.y1, g_tip.beneath.data());
  g_tip.shown = false;
  g_tip.beneath.clear();
  Window_Frame_Changed();
}

void Show_Locked(const std::string& text, int x, int y) {
  OwnDrawing own;
  FontMetrics fm = Font_Metrics(RFONT_NORMAL);
  int w = 10;
  for (unsigned char c : text) w += Font_Advance(RFONT_NORMAL, c);
  int h = fm.height + 5;
  // Below the pointer, kept 8 px inside the screen's right and bottom edges.
  int x0 = x, y0 = y + 20;
  if (x0 + w - 1 >= NPIXEL_X - 8) x0 = NPIXEL_X - 9 - (w - 1);
  if (y0 + h - 1 >= NPIXEL_Y - 8) y0 = NPIXEL_Y - 9 - (h - 1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  g_tip.x0 = x0;
  g_tip.y0 = y0;
  g_tip.x1 = x0 + w - 1;
  g_tip.y1 = y0 + h - 1;
  g_tip.beneath.assign(size_t(pxQSvR(g_tip.x0, g_tip.y0, g_tip.x1, g_tip.y1)), 0);
  pxSvRc(g_tip.x0, g_tip.y0, g_tip.x1, g_tip.y1, g_tip.beneath.data());
  pxFgc(Nearest_RGB_Color(255, 255, 225));
  pxRect(g_tip.x0, g_tip.y0, g_tip.x1, g_tip.y1);
  pxFgc(BLACK_CI);
  pxLine(g_tip.x0, g_tip.y0, g_tip.x1, g_tip.y0);
  pxLine(g_tip.x1, g_tip.y0, g_tip.x1, g_tip.y1);
  pxLine(g_tip.x1, g_tip.y1, g_tip.x0, g_tip.y1);
  pxLine(g_tip.x0, g_tip.y1, g_tip.x0, g_tip.y0);
  pxText(g_tip.x0 + 5, g_tip.y0 + 2 + fm.ascent, text.c_str());
  g_tip.shown = true;
  Window_Frame_Changed();
}

}  // namespace

void Tip_Pointer(int button) {
  std::lock_guard<std::recursive_mutex> lock(g_tip_mutex);
  if (button == g_tip.button) return;
  Hide_Locked();
  g_tip.button = button;
  g_tip.ticks = 0;
}

void Tip_Idle(int button, int x, int y) {
  if (!Forms_On()) return;
  std::lock_guard<std::recursive_mutex> lock(g_tip_mutex);
  Tip_Pointer(button);
  if (!button || g_tip.shown || ++g_tip.ticks < kTipTicks) return;
  std::string text = Inquire_Comment_of_Button_PS(button);
  if (!text.empty()) Show_Locked(text, x, y);
}

void Tip_Hide() {
  std::lock_guard<std::recursive_mutex> lock(g_tip_mutex);
  Hide_Locked();
  g_tip.button = 0;
  g_tip.ticks = 0;
}

bool Tip_Shown() {
  std::lock_guard<std::recursive_mutex> lock(g_tip_mutex);
  return g_tip.shown;
}

void Platform_Reset_Forms() {
  std::lock_guard<std::recursive_mutex> lock(g_tip_mutex);
  g_tip = Tip();
  Platform_Test_Window_Forms(0);
}
