// The platform log and the test hooks that are not tied to one family.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "platform/kvrowin.h"
#include "platform/platform_internal.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "platform/platform_test_lists.h"
#include "platform/platform_window.h"

namespace {

// Guards the state below and is no part of it.
std::recursive_mutex g_log_mutex;

// The log and the settings around it. Platform_Reset empties the log; what a
// test set for itself (the mute, the exit hook) stays, and the virtual clock
// only runs forward.
struct PlatformLogState {
  std::vector<std::string> lines;
  int mute = -1;  // -1: not decided yet, read from the environment
  void (*exit_hook)(int) = nullptr;
  long long virtual_ms = 0;
};
PlatformLogState g_log;

bool Log_Muted() {
  if (g_log.mute < 0) {
    const char* v = std::getenv("JOINTCALC_PLATFORM_LOG");
    g_log.mute = (v && std::strcmp(v, "0") == 0) ? 1 : 0;
  }
  return g_log.mute == 1;
}

}  // namespace

void Platform_Log(const std::string& line) {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  g_log.lines.push_back(line);
  if (!Log_Muted()) {
    std::string text = Cp850_To_Utf8(line);
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

const std::vector<std::string>& Platform_Log_Lines() { return g_log.lines; }

int Platform_Log_Quiet(int quiet) {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  int was = Log_Muted() ? 1 : 0;
  g_log.mute = quiet ? 1 : 0;
  return was;
}

void Platform_Log_Clear() {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  g_log.lines.clear();
}

void Platform_Log_Mute(int mute) {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  g_log.mute = mute ? 1 : 0;
}

void Platform_Set_Exit_Hook(void (*hook)(int code)) { g_log.exit_hook = hook; }

void Platform_Exit(int code) {
  std::fflush(nullptr);
  if (g_log.exit_hook) {
    g_log.exit_hook(code);
    return;
  }
  Window_Stop();
  std::exit(code);
}

void Platform_Advance_Virtual_Time(long long ms) {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  if (ms > 0) g_log.virtual_ms += ms;
}

long long Platform_Virtual_Time_Ms() {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  return g_log.virtual_ms;
}

void Platform_Reset() {
  std::lock_guard<std::recursive_mutex> lock(g_log_mutex);
  Platform_Pin_Headless();
  g_log.lines.clear();
  Platform_Reset_Messages();
  Platform_Reset_Environment();
  Platform_Reset_Sheets_And_Input();
  Init_RFont();
  Platform_Reset_Tables();
  Platform_Lists_Clear();
  Platform_Reset_Drawing();
  Platform_Reset_Viewer();
}
