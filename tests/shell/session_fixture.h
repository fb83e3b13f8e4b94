#pragma once
// The interactive program in the test's process, headless on a 1280 x 1024
// screen: a position of the fixture's folder opened under its application,
// driven through the platform's input queue, a look at the screen whenever
// the sheet waits for the user, and the program's hooks taken away again
// at the end, so that the tests after it run without them.

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anschluss/nchw_detail.h"
#include "core/msg.h"
#include "elements/weldgroup_check.h"
#include "joint/jointforces.h"
#include "joint/jointparams.h"
#include "nad/nad.h"
#include "nad/nadprog.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "shell/jointcalc.h"
#include "shell/mainsheet.h"
#include "shell_fixture.h"
#include "ui/loads_table.h"
#include "ui/results_page.h"
#include "ui/sheet_frame.h"
#include "ui/ui_reset.h"
#include "ui/view.h"

namespace shelltest {

// What the program's start registers in the lower folders goes with the
// session, so that the tests after it run without the program's hooks.
inline void Take_Program_Hooks_Away() {
  Sheet_Set_Results_Printout_Hook(nullptr);
  Nad_Set_Rule_Predicate(nullptr);
  Joint_Register_Utilisation_Reader(nullptr);
  Joint_Register_Beam_Weld_Lengths(nullptr);
  Weldgroup_Set_Section_Drawer(nullptr);
  Nchw_Register_Detail_Drawing(nullptr);
  Loads_Register_Exp_File(nullptr, nullptr);
  Nad_Register_Sheets(nullptr, nullptr);
  Sheet_Register_Column_Page(nullptr);
  Msg_Set_Screen_List_Hook(nullptr);
  Sheet_Show_Settings_Hint(1);
}

// The program's start as a session in the test's process begins it: its
// hooks, data folder and screen, the sheets and views closed, the state of
// the process kept in *restore to be given back.
inline void Begin_Session(std::unique_ptr<StartedProgramState>* restore) {
  Jointcalc_Register_Hooks();
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  *restore = std::make_unique<StartedProgramState>();
  setenv("JOINTCALC_SCREEN", "1280x1024", 1);
  Platform_Reset();
  Platform_Log_Mute(1);
  Ui_Reset();  // no dialog's place, block's slot or table from a session before
  View_Close_All();
  g_current_register = 1;
  g_ask_before_print_all = 1;
  g_viewer_process = -1;
}

// What a session leaves goes with it: the call while waiting, the joint
// back in its stored units, the sheets, views and hooks, the process's
// state as Begin_Session found it.
inline void End_Session(std::unique_ptr<StartedProgramState>* restore) {
  Activate_Call_Allways_Function(0);
  unsetenv("JOINTCALC_APP");
  unsetenv("JOINTCALC_SCREEN");
  Sheet_Pack_Joint(&g_joint);
  Sheet_Frame_Reset();
  View_Close_All();
  g_current_register = 1;
  g_ask_before_print_all = 1;
  g_viewer_process = -1;
  restore->reset();
  Take_Program_Hooks_Away();
}

class SessionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Begin_Session(&restore_);
  }
  void TearDown() override {
    Waiting() = nullptr;
    End_Session(&restore_);
    ShellTest::TearDown();
  }

  // Runs while the sheet waits for the user.
  static std::function<void()>& Waiting() {
    static std::function<void()> fn;
    return fn;
  }
  static int Call_Waiting() {
    if (Waiting()) Waiting()();
    return 0;
  }

  // The position opened under the application with what queue() puts in
  // the input queue, on_wait called at every wait of the sheet; the exit
  // code. The platform log holds the session's lines only.
  int Session(const std::string& key, int app, const std::function<void()>& queue, std::function<void()> on_wait) {
    setenv("JOINTCALC_APP", std::to_string(app).c_str(), 1);
    Platform_Reset();  // the application number is read afresh
    Platform_Log_Mute(1);
    Platform_Log_Clear();
    queue();
    Waiting() = std::move(on_wait);
    Define_Call_Allways_Function(Call_Waiting);
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(chdir(pos_.c_str()), 0);
    const char* argv[] = {"jointcalc", key.c_str(), "0", "1", "1", nullptr};
    const int code = Jointcalc_Run(5, const_cast<char**>(argv));
    Activate_Call_Allways_Function(0);
    return code;
  }

  // The register tab, as a click on it reports it.
  static void Tab(int reg) { Platform_Queue_Code(SHEET_REGISTER_CODE_BASE + reg); }
  // The window's close box, answered yes: the program ends without saving.
  static void Close_Window() {
    Platform_Queue_Close();
    Platform_Queue_Answer(1);
  }

  // The boxes the session showed, each the texts of a run of the log's
  // "MSG" lines joined by " | ".
  static std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    bool in_box = false;
    for (const std::string& l : Platform_Log_Lines()) {
      const bool text = l.rfind("MSG ", 0) == 0 && l != "MSG (shown)" && l != "MSG (closed)";
      if (text && in_box) out.back() += " | " + l.substr(4);
      else if (text) out.push_back(l.substr(4));
      in_box = text;
    }
    return out;
  }

  // The nodes of the main sheet's page.
  static std::vector<const ViewNode*> Page_Nodes(int kind) {
    std::vector<const ViewNode*> out;
    if (g_main_sheet.view < 0) return out;
    for (const ViewNode* n = g_view_areas[g_main_sheet.view].first; n; n = n->next)
      if (n->kind == kind) out.push_back(n);
    return out;
  }

  // Where a page point (content coordinates) is on the screen.
  static void On_Screen(int x, int y, int* sx, int* sy) {
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    View_Get_Screen_Origin(g_main_sheet.view, &ox, &oy);
    View_Get_Scroll_Origin(g_main_sheet.view, &scroll_x, &scroll_y);
    *sx = ox + x - scroll_x;
    *sy = oy + y - scroll_y;
  }
  // A click on a check box of the page.
  static void Click_Box(const ViewNode* n) {
    int x = 0, y = 0;
    On_Screen(n->x0 + 5, n->y0 - 3, &x, &y);
    Platform_Queue_Click(x, y);
  }

  // The pixels of a page rectangle (content coordinates) that differ from
  // its most frequent colour, the background.
  static int Drawn_Pixels(const ViewNode* n) {
    int ox = 0, oy = 0, w = 0, h = 0;
    On_Screen(0, 0, &ox, &oy);
    const uint32_t* fb = Platform_Framebuffer(&w, &h);
    std::vector<uint32_t> px;
    for (int y = std::max(0, oy + n->y0); y < std::min(h, oy + n->y1); ++y)
      for (int x = std::max(0, ox + n->x0); x < std::min(w, ox + n->x1); ++x) px.push_back(fb[y * w + x]);
    if (px.empty()) return 0;
    std::vector<uint32_t> sorted = px;
    std::sort(sorted.begin(), sorted.end());
    uint32_t background = sorted[0];
    size_t best = 0;
    for (size_t i = 0; i < sorted.size();) {
      size_t j = i;
      while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
      if (j - i > best) best = j - i, background = sorted[i];
      i = j;
    }
    return int(std::count_if(px.begin(), px.end(), [&](uint32_t p) { return p != background; }));
  }

  std::unique_ptr<StartedProgramState> restore_;
};

}  // namespace shelltest
