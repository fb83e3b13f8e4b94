// The interactive program's screen, headless, on the shipped example: the
// main sheet built and drawn on each register as its loop does it at every
// turn (bar, page cleared, built, drawn), once with the screen graphic in its
// separate window as the example has it and once in the sheet; and the
// joint sketch of the connection and settings registers drawn alone.
// Each iteration is timed by itself; the counters give the fastest, the
// median and the slowest redraw in milliseconds.
//
// Run on one core of an otherwise quiet machine, e.g.
//   taskset -c 2 build/jc_bench --benchmark_filter=Screen

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "core/screen_style.h"
#include "platform/kvrowin.h"
#include "platform/kvrowin_draw.h"
#include "platform/kvrowin_input.h"
#include "platform/kvrowin_sheets.h"
#include "shell/jointcalc.h"
#include "shell/mainsheet.h"
#include "shell/posfiles.h"
#include "ui/sheet_frame.h"
#include "ui/view.h"

namespace fs = std::filesystem;

namespace {

// The example written by the generator into a folder of its own.
bool Write_Example(const fs::path& folder) {
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 1), dup2(null_fd, 2);
    const std::string program = JC_BINARY_DIR "/tools/examplegen/examplegen";
    execl(program.c_str(), program.c_str(), folder.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program started on the example as far as its loop: the sheet built,
// the position read and derived, the sheet shown. Once per process.
bool Screen_Ready() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  const fs::path folder = fs::temp_directory_path() / ("jc_bench_screen_" + std::to_string(getpid()));
  fs::create_directories(folder / "dram");
  if (!Write_Example(folder)) return false;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  setenv("EXEC", JC_BINARY_DIR, 1);
  setenv("DRAM", (folder / "dram").c_str(), 1);
  setenv("TEMP", folder.c_str(), 1);
  setenv("JOINTCALC_DISPLAY", "headless", 1);
  setenv("JOINTCALC_PLATFORM_LOG", "0", 1);
  setenv("JOINTCALC_SCREEN", "1280x1024", 1);
  setenv("JOINTCALC_APP", "153", 1);
  if (chdir(folder.c_str()) != 0) return false;
  Jointcalc_Register_Hooks();
  const char* argv[] = {"jointcalc", "B001", "0", "1", "1", nullptr};
  if (Jointcalc_Start(5, const_cast<char**>(argv)) != JC_START_GO) return false;
  g_current_register = 1;
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  WHITE_CI = Nearest_Color_Index(255, 255, 255);
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
  Main_Sheet_Build();
  Init_Screen_Style();
  if (Load_Position() != 0) return false;
  Main_Sheet_Derive();
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&g_main_sheet.origin_x, &g_main_sheet.origin_y);
  ready = 1;
  return true;
}

// The register shown, with the screen graphic in the sheet or in its own
// window; the results register computes first, as selecting it does.
void Show_Register(int reg, bool sketch_in_sheet) {
  g_joint.separate_graphics_window = sketch_in_sheet ? 0 : 1;
  if (reg == 5 && g_current_register != 5) {
    Sheet_Pack_Joint(&g_joint);
    Nchw_Run_Calculation(&g_joint, nullptr);
    Sheet_Unpack_Joint(&g_joint);
  }
  g_current_register = reg;
}

// One turn of the main loop's drawing.
void Redraw_Sheet(int reg) {
  Iconbar_Draw(&g_main_iconbar);
  View_Set_Activity(g_main_sheet.view, PS_ACTIVE);
  View_Clear(g_main_sheet.view);
  Main_Sheet_Build_Page(reg);
  Change_Activity_PS(g_main_sheet.page_area, PS_ACTIVE);
  View_Update(g_main_sheet.view);
}

// Fastest, median and slowest of the iterations' times, in ms.
void Report(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

template <typename Fn>
void Timed_Iterations(benchmark::State& state, Fn fn) {
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    ms.push_back(1e3 * s);
  }
  Report(state, ms);
}

void BM_ScreenSheetRedraw(benchmark::State& state) {
  if (!Screen_Ready()) {
    state.SkipWithError("the example could not be opened");
    return;
  }
  const int reg = int(state.range(0));
  Show_Register(reg, state.range(1) != 0);
  Redraw_Sheet(reg);
  Timed_Iterations(state, [reg] { Redraw_Sheet(reg); });
  state.SetLabel(std::string("register ") + std::to_string(reg) + (state.range(1) ? ", sketch in the sheet" : ""));
}
BENCHMARK(BM_ScreenSheetRedraw)
    ->ArgsProduct({{1, 2, 3, 6, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(0.5);

// The joint sketch's node of the register's page drawn by itself, where
// the view draws it.
void BM_ScreenSketchRedraw(benchmark::State& state) {
  if (!Screen_Ready()) {
    state.SkipWithError("the example could not be opened");
    return;
  }
  const int reg = int(state.range(0));
  Show_Register(reg, true);
  Redraw_Sheet(reg);
  const ViewNode* sketch = nullptr;
  for (const ViewNode* n = g_view_areas[g_main_sheet.view].first; n; n = n->next)
    if (n->kind == VIEW_CALLBACK && n->draw_callback == &Sheet_Joint_Sketch_Callback) sketch = n;
  if (!sketch) {
    state.SkipWithError("no joint sketch on the register");
    return;
  }
  int ox = 0, oy = 0, sx = 0, sy = 0;
  View_Get_Screen_Origin(g_main_sheet.view, &ox, &oy);
  View_Get_Scroll_Origin(g_main_sheet.view, &sx, &sy);
  const int x0 = ox + sketch->x0 - sx, y0 = oy + sketch->y0 - sy, x1 = ox + sketch->x1 - sx, y1 = oy + sketch->y1 - sy;
  void* model = const_cast<void*>(sketch->extra1);
  Timed_Iterations(state, [&] { sketch->draw_callback(x0, y0, x1, y1, model); });
  state.SetLabel("register " + std::to_string(reg));
}
BENCHMARK(BM_ScreenSketchRedraw)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5);

}  // namespace
