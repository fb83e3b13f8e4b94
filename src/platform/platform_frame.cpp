// The window frame: title, close and size functions, size limits; the
// windows of other programs that FindQVXWindow looks for; the current
// object's texts.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_draw_internal.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_internal.h"
#include "platform/platform_test.h"
#include "platform/platform_window.h"

namespace {

constexpr int kMaxScreen = 16384;

struct Frame {
  std::string title;
  bool has_title = false;
  QVXCloseFn close_fn = nullptr;
  QVXSizeFn size_fn = nullptr;
  bool has_limits = false;
  int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
};
Frame g_frame;
std::vector<std::string> g_window_titles;

const char* Env_Text(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : nullptr;
}

}  // namespace

void Platform_Reset_Frame() {
  g_frame = Frame();
  g_window_titles.clear();
}

void Frame_Window_Opened() {
  if (g_frame.has_title) Window_Set_Title(g_frame.title);
  // Until the program gives limits the window keeps the size it has.
  int min_w = NPIXEL_X, min_h = NPIXEL_Y, max_w = NPIXEL_X, max_h = NPIXEL_Y;
  if (g_frame.has_limits) {
    min_w = g_frame.min_w;
    min_h = g_frame.min_h;
    max_w = g_frame.max_w;
    max_h = g_frame.max_h;
  }
  Window_Set_Size_Limits(min_w, min_h, max_w, max_h);
}

int Frame_Call_Close() { return g_frame.close_fn ? g_frame.close_fn() : -1; }

void Frame_Resize(int width, int height) {
  if (g_frame.has_limits) {
    width = std::clamp(width, g_frame.min_w, std::max(g_frame.min_w, g_frame.max_w));
    height = std::clamp(height, g_frame.min_h, std::max(g_frame.min_h, g_frame.max_h));
  }
  NPIXEL_X = std::clamp(width, 1, kMaxScreen);
  NPIXEL_Y = std::clamp(height, 1, kMaxScreen);
  Draw_Pixels(nullptr, nullptr);  // the framebuffer takes the new size now
  Window_Frame_Changed();
  if (g_frame.size_fn) g_frame.size_fn(NPIXEL_X, NPIXEL_Y);
}

void QVXSetFrameTitle(const char* text) {
  g_frame.title = text ? text : "";
  g_frame.has_title = true;
  Platform_Log("TITLE " + g_frame.title);
  if (Platform_Windowed()) Window_Set_Title(g_frame.title);
}

void QVXSetCloseFct(QVXCloseFn fn) { g_frame.close_fn = fn; }

void QVXSetSizeFct(QVXSizeFn fn) { g_frame.size_fn = fn; }

void QVXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
  g_frame.has_limits = true;
  g_frame.min_w = std::clamp(std::min(min_w, max_w), 1, kMaxScreen);
  g_frame.min_h = std::clamp(std::min(min_h, max_h), 1, kMaxScreen);
  g_frame.max_w = std::clamp(std::max(min_w, max_w), 1, kMaxScreen);
  g_frame.max_h = std::clamp(std::max(min_h, max_h), 1, kMaxScreen);
  if (Platform_Windowed()) Window_Set_Size_Limits(g_frame.min_w, g_frame.min_h, g_frame.max_w, g_frame.max_h);
}

void QVXSaveCreateWindowPos(void) {}

int FindQVXWindow(const char* title, int length) {
  if (!title) return 0;
  size_t n = length > 0 ? size_t(length) : std::strlen(title) + 1;
  for (const std::string& t : g_window_titles)
    if (std::strncmp(t.c_str(), title, n) == 0) return 1;
  return 0;
}

void ShowQVXProcessWindow(int handle, int how) {
  Platform_Log("SPAWN Fenster nach vorn: Prozess " + std::to_string(handle) + " (" + std::to_string(how) + ")");
}

void Platform_Add_Window_Title(const char* title) { g_window_titles.emplace_back(title ? title : ""); }

void Platform_Remove_Window_Title(const char* title) {
  std::string t = title ? title : "";
  g_window_titles.erase(std::remove(g_window_titles.begin(), g_window_titles.end(), t), g_window_titles.end());
}

int CurOb_Object_Id(void) {
  const char* v = std::getenv("JOINTCALC_OBJECT_ID");
  if (!v || !*v) return 0;
  char* end = nullptr;
  long id = std::strtol(v, &end, 10);
  // A value that is no whole number in range is no id.
  if (!end || *end != '\0' || id < -2147483647L || id > 2147483647L) return 0;
  return int(id);
}

const char* CurOb_Filername(void) { return Env_Text("JOINTCALC_CUROB_FILER"); }
const char* CurOb_Basicname(void) { return Env_Text("JOINTCALC_CUROB_BASIC"); }
const char* CurOb_Suffixname(void) { return Env_Text("JOINTCALC_CUROB_SUFFIX"); }
const char* CurOb_Programname(void) { return Env_Text("JOINTCALC_CUROB_PROGRAM"); }
const char* CurOb_Programstring(void) { return Env_Text("JOINTCALC_CUROB_PROGRAMSTRING"); }
const char* CurOb_Versionstring(void) { return Env_Text("JOINTCALC_CUROB_VERSION"); }
