#pragma once
// The interactive program's tests: the shipped example opened in its main
// sheet in-process and driven through the platform's input queue (register
// tabs, the bar's buttons, the end dialog, the window's close box, clicks on
// the page's fields and typed values); the places of those fields on the
// screen, as a headless build of the same page records them; the loop's own
// packs and calculations counted; the example by hand with what the user
// types; and the program in a real window on an Xvfb server, driven by
// xdotool.

#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../platform/png_reader.h"
#include "../platform/xvfb_harness.h"
#include "../test_folder.h"
#include "../ui/results_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_detail.h"
#include "anschluss/nchw_results.h"
#include "core/codepage.h"
#include "core/msg.h"
#include "elements/weldgroup_check.h"
#include "joint/jointfile.h"
#include "joint/jointforces.h"
#include "nad/nad.h"
#include "nad/nadprog.h"
#include "platform/kvrowin.h"
#include "platform/kvrowin_input.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "shell/jointcalc.h"
#include "shell/mainsheet.h"
#include "shell/posfiles.h"
#include "session_fixture.h"
#include "shell_fixture.h"
#include "ui/loads_table.h"
#include "ui/results_page.h"
#include "ui/sheet_frame.h"
#include "ui/table_editor.h"
#include "ui/view.h"

namespace mainsheettest {

using shelltest::Read_File;
using shelltest::Write_File;

// The session's pictures: kept under JC_PICTURES when that is set, else in
// the running test's own folder; the window tests read back what their
// headless run drew, which another process may be drawing under that name.
inline std::string Pictures() { return Picture_File("mainsheet"); }

// The bar of a 1280-px screen, and the button of each code on it.
constexpr int kScreenW = 1280, kScreenH = 1024;
constexpr int kBarX0 = kScreenW - MAIN_BAR_WIDTH;
constexpr int kBarButtonY = 3 + 6 + 18;
inline int Bar_Button_X(int code) {
  for (int i = 0; i < g_main_iconbar.count; ++i)
    if (g_main_iconbar.buttons[i].code == code) return kBarX0 + g_main_iconbar.buttons[i].x + 21;
  return -1;
}

// The middle of a register's tab on the strip.
constexpr int kTabY = 30;
inline int Tab_X(int app, int reg) {
  SheetRegister regs[SHEET_REGISTER_COUNT];
  const int n = Sheet_Registers(app, regs);
  for (int i = 0; i < n; ++i)
    if (regs[i].number == reg) return (regs[i].x0 + regs[i].x1) / 2;
  return -1;
}

// The end dialog centred on 1280 x 1024: its OK, and the choice "beenden
// ohne zu speichern" ("speichern und beenden" is preset).
constexpr int kEndX0 = 640 - 130, kEndY0 = 512 - 77, kEndX1 = kEndX0 + 259, kEndY1 = kEndY0 + 154;
constexpr int kEndOkX = kEndX1 - 40, kEndOkY = kEndY1 - 18;
constexpr int kEndWithoutSavingX = kEndX0 + 55, kEndWithoutSavingY = kEndY0 + 40 + 52;

// Runs while the sheets wait (the platform's always function).
inline std::function<void()> g_while_waiting;
inline int While_Waiting() {
  if (g_while_waiting) g_while_waiting();
  return 0;
}

inline uint32_t Pixel(int x, int y) {
  int w = 0, h = 0;
  const uint32_t* fb = Platform_Framebuffer(&w, &h);
  return fb[y * w + x];
}
constexpr uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// The tab a picture of the main sheet shows selected (it stands 3 px higher
// than the others: its top edge on the strip's first row, y 6), or 0.
inline int Selected_Tab(const pngtest::Picture& p, int app = 153) {
  SheetRegister regs[SHEET_REGISTER_COUNT];
  const int n = Sheet_Registers(app, regs);
  for (int i = 0; i < n; ++i)
    if (p.width > regs[i].x1 && p.At((regs[i].x0 + regs[i].x1) / 2, 6) == Rgb(255, 255, 255)) return regs[i].number;
  return 0;
}
// The same on the program's own screen.
inline int Selected_Tab_On_Screen(int app = 153) {
  pngtest::Picture p;
  const uint32_t* fb = Platform_Framebuffer(&p.width, &p.height);
  p.rgb.assign(fb, fb + size_t(p.width) * size_t(p.height));
  return Selected_Tab(p, app);
}
inline std::function<bool(const pngtest::Picture&)> Shows_Register(int reg) {
  return [reg](const pngtest::Picture& p) { return Selected_Tab(p) == reg; };
}

inline void Shot(const std::string& name) {
  std::filesystem::create_directories(Pictures());
  Platform_Write_Png((Pictures() + "/" + name + ".png").c_str());
}

// The loop's packs and calculations, counted while the counter lives.
struct CountedRecordCalls {
  static inline int packs = 0, calculations = 0;
  MainSheetRecordCalls kept = g_main_sheet_calls;
  CountedRecordCalls() {
    packs = calculations = 0;
    g_main_sheet_calls.pack = [](JointData* j) {
      ++packs;
      Sheet_Pack_Joint(j);
    };
    g_main_sheet_calls.calculate = [](JointData* j, OliDoc* doc) {
      ++calculations;
      Nchw_Run_Calculation(j, doc);
    };
  }
  ~CountedRecordCalls() { g_main_sheet_calls = kept; }
  CountedRecordCalls(const CountedRecordCalls&) = delete;
  CountedRecordCalls& operator=(const CountedRecordCalls&) = delete;
};

// The first node of the main sheet's page of that kind bound to target, or
// with that label.
inline ViewNode* Page_Node(int kind, const void* target, const char* label = nullptr) {
  for (ViewNode* n = g_view_areas[g_main_sheet.view].first; n; n = n->next) {
    if (n->kind != kind) continue;
    if (target && n->number == target) return n;
    if (label && n->text && std::string(n->text) == label) return n;
  }
  return nullptr;
}

// The texts of the page at the height of a label's node, left to right.
inline std::vector<std::string> Page_Line(const char* label) {
  const ViewNode* at = Page_Node(VIEW_TEXT, nullptr, label);
  std::vector<std::pair<int, std::string>> line;
  for (ViewNode* n = g_view_areas[g_main_sheet.view].first; at && n; n = n->next)
    if (n->kind == VIEW_TEXT && n->text && n->y0 == at->y0) line.emplace_back(n->x0, n->text);
  std::sort(line.begin(), line.end());
  std::vector<std::string> texts;
  for (const auto& [x, t] : line) texts.push_back(t);
  return texts;
}

// Where a click on the node goes on the screen.
struct Place {
  int x = 0, y = 0;
};
inline Place Place_Of(const ViewNode* n) {
  int ox = 0, oy = 0;
  View_Get_Screen_Origin(g_main_sheet.view, &ox, &oy);
  return Place{ox + n->x0 + 5, oy + n->y0 - 3};
}
inline void Queue_Click_On(const Place& p) { Platform_Queue_Click(p.x, p.y); }

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// A position file read back; false (with a failure) when it cannot be read.
inline bool Read_Back(const std::string& path, JointData* j) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    ADD_FAILURE() << path;
    return false;
  }
  const int r = Read_Joint_Data(f, j);
  std::fclose(f);
  EXPECT_NE(r, JOINT_READ_ERROR) << path;
  return r != JOINT_READ_ERROR;
}

// ---------------------------------------------------------------------------
// The example by hand with the end plate t_p thick and M kNm in
// Grundkombination 2 (EN 1993-1-8:2024; the example's own figures with
// t_p = 20 and 90 kNm are worked out in its batch test). Only row 1's end
// plate in bending and the column web in compression depend on t_p.
struct ExampleByHand {
  double F1, Fc, F2;  // row 1, the compression, row 2 (N)
  double Mj;          // kNm
  double U_m[2];      // M_Ed / M_j,Rd of Grundkombination 1 and 2
  double U_mnv3;      // 1/λ of Grundkombination 3
};

inline ExampleByHand Example_By_Hand(double t_p, double M2) {
  constexpr double fy = 355.0, gM0 = 1.0, gM1 = 1.10, E = 210000.0;
  ExampleByHand x{};
  // Bolts M20 10.9: A_s = π/4·((d2 + d3)/2)² = 244.8 mm² (EN ISO 898-1,
  // d2 18.376, d3 16.933; its table rounds to 245), F_t,Rd = 0.9·f_ub·A_s/γM2
  // = 176.26 kN (Table 3.4); two per row: 352.51 kN.
  const double sumFt = 2.0 * 0.9 * 1000.0 * 244.8 / 1.25;
  // Row 1 in the extension (6.2.6.5, Table 6.6): m_x = 40 − 0.8·a_f·√2 =
  // 33.212, e_x = 40, l_eff = 0.5·b_p = 90; M_pl,Rd = 0.25·l_eff·t_p²·f_y/γM0
  // (Table 6.2), n = min(e_x, 1.25·m_x) = 40. t_p = 25: modes 1, 2, 3 give
  // 601.3, 329.0 and 352.5 kN.
  const double mx = 40.0 - 0.8 * 6.0 * std::sqrt(2.0), n = 40.0;
  const double Mpl = 0.25 * 90.0 * t_p * t_p * fy / gM0;
  const double plate = std::min({4.0 * Mpl / mx, (2.0 * Mpl + n * sumFt) / (mx + n), sumFt});
  // The column flange (bolts, 352.5 kN) and the column web in tension
  // (481.2 kN) do not depend on the plate.
  x.F1 = std::min({plate, sumFt, 481.2e3});
  // Column web in compression at the bottom flange (6.2.6.2): s_p = t_p +
  // min(t_p, h_pu − a_f·√2) with h_pu = 20 (Fig. 6.6), b_eff = t_fb +
  // 2√2·a_f + 5(t_fc + r_c) + s_p, d_wc = 164, λ_p (6.13), ρ, ω_1 with A_wp =
  // 2400; F_c,wc,Rd = ω·ρ·b_eff·t_wc·f_y/γM1 (6.9). t_p = 25: s_p = 36.51,
  // b_eff = 254.19, λ_p = 0.7824, ρ = 0.9187, ω = 0.6378: 480.69 kN. The
  // beam flange (771 kN) and the panel (at least 516 kN) carry more.
  const double sp = t_p + std::min(t_p, 20.0 - 6.0 * std::sqrt(2.0));
  const double beff = 10.7 + 2.0 * std::sqrt(2.0) * 6.0 + 5.0 * (17.0 + 21.0) + sp;
  const double lp = 0.932 * std::sqrt(beff * 164.0 * fy / (E * 10.0 * 10.0));
  const double rho = lp <= 0.673 ? 1.0 : (lp - 0.22) / (lp * lp);
  const double om = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(beff * 10.0 / 2400.0, 2.0));
  x.Fc = std::min(om * beff * 10.0 * fy / gM0, om * rho * beff * 10.0 * fy / gM1);
  // Row 2 gets what the compression leaves (6.2.7.2(7)); its own limits
  // stay above it (column flange with row 1: 626.4 − F1, column web with row
  // 1: 604.8 − F1 kN); row 3 gets nothing.
  x.F2 = x.Fc - x.F1;
  // (6.25) with h_1 = 334.65, h_2 = 244.65 mm.
  x.Mj = (x.F1 * 334.65 + x.F2 * 244.65) * 1e-6;
  // U = M_Ed/M_j,Rd; the 40 kN of Grundkombination 2 lie below 5 % of
  // N_pl,Rd (95.5 kN) and are left out.
  x.U_m[0] = 120.0 / x.Mj;
  x.U_m[1] = M2 / x.Mj;
  // Grundkombination 3 (N 150 kN, M 60 kNm): the bottom flange at F_c with
  // row 1 in tension, λ = h_1·F_c/(M − N·z_bu + N·h_1), z_bu = 144.65 mm.
  x.U_mnv3 = (60.0e6 - 150.0e3 * 144.65 + 150.0e3 * 334.65) / (334.65 * x.Fc);
  return x;
}

// ---------------------------------------------------------------------------
// The main sheet in-process on a copy of the example.
class MainSheet : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
    unsetenv("JOINTCALC_APP");
    shelltest::Begin_Session(&restore_);
  }
  void TearDown() override {
    g_while_waiting = nullptr;
    shelltest::End_Session(&restore_);
    ShellTest::TearDown();
  }
  std::unique_ptr<shelltest::StartedProgramState> restore_;

  void App(int app) {
    setenv("JOINTCALC_APP", std::to_string(app).c_str(), 1);
    Platform_Reset();  // the number is read afresh
    Platform_Log_Mute(1);
  }

  static void Call_While_Waiting(std::function<void()> fn) {
    g_while_waiting = std::move(fn);
    Define_Call_Allways_Function(While_Waiting);
    Activate_Call_Allways_Function(1);
  }
  // fn runs once, at the first wait of the session.
  static void Once_While_Waiting(std::function<void()> fn) {
    auto done = std::make_shared<bool>(false);
    Call_While_Waiting([fn, done] {
      if (*done) return;
      *done = true;
      fn();
    });
  }

  // The session with what the test queued; the exit code.
  int Session() {
    char cwd[4096];
    EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(chdir(pos_.c_str()), 0);
    const char* argv[] = {"jointcalc", "B001", "0", "1", "1", nullptr};
    const int code = Jointcalc_Run(5, const_cast<char**>(argv));
    EXPECT_EQ(chdir(cwd), 0);
    return code;
  }

  // The batch refresh of the position's input file, in the same process.
  int Batch_Refresh() {
    char cwd[4096];
    EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(chdir(pos_.c_str()), 0);
    const char* argv[] = {"jointcalc", "B001", "0", "1", "1", "-refresh", nullptr};
    const int code = Jointcalc_Run(6, const_cast<char**>(argv));
    g_batch_mode = 0;
    EXPECT_EQ(chdir(cwd), 0);
    return code;
  }

  static void Tab(int reg) { Platform_Queue_Code(SHEET_REGISTER_CODE_BASE + reg); }
  // Into the bar (its escape area fires on the move), then the button.
  static void Bar(int code) {
    const int x = Bar_Button_X(code);
    for (int i = 0; i < 3; ++i) Platform_Queue_Move(x, kBarButtonY);
    Platform_Queue_Click(x, kBarButtonY);
  }
  // 1 "speichern und beenden", 0 "beenden ohne zu speichern", -1 cancel.
  static void End_Choice(int choice) {
    Bar(MAIN_BUTTON_END);
    if (choice < 0) {
      Platform_Queue_Key(KEY_ESCAPE);
      return;
    }
    if (choice == 0) Platform_Queue_Click(kEndWithoutSavingX, kEndWithoutSavingY);
    Platform_Queue_Click(kEndOkX, kEndOkY);
  }

  static int Count(const std::string& prefix) {
    const std::vector<std::string>& log = Platform_Log_Lines();
    return int(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  static bool Logged(const std::string& prefix) { return Count(prefix) > 0; }
  std::string View_Line() const {
    return "VIEW B001 " + std::filesystem::canonical(pos_).string() + "/B001_01.OLI";
  }
};

// The row of the active load table of combination n (0 first).
inline LoadTableRow* Load_Row(int n) {
  const int table = Loads_Active_Table();
  if (table < 0) return nullptr;
  void* row = Table_First_Row(table);
  for (int i = 0; i < n && row; ++i) row = Table_Next_Row(table);
  return static_cast<LoadTableRow*>(row);
}

// ---------------------------------------------------------------------------
// A user's session on the example: register 3, a click on the end plate's
// thickness and a value typed, then (when given) register 4 and a moment
// typed for Grundkombination 2, the results register, the preview, and
// "Ende" with "speichern und beenden". What the page and the record showed
// on the way is kept for the test.
class UserSession : public MainSheet {
 protected:
  struct Seen {
    Place field;                     // the thickness field on the screen
    Place moment;                    // the cell of M of Grundkombination 2
    int calculations_on_entry = -1;  // calculations the results tab made
    int packs_before_table = -1, packs_after_table = -1;  // around the table's event
    std::vector<std::string> lines[3];  // the results page's lines of the combinations
    std::vector<std::string> governing; // and of "maximale Ausnutzung"
    std::vector<CombinationValues> results;
    double field_value = 0.0;        // the field's value when the results were shown
    double moment_value = 0.0;       // the table's moment of Grundkombination 2 then
    bool exp_backup = false;         // the internal-force file's backup there then
  };

  // thickness: what the user types into the thickness field; moment2, when
  // given, into the moment of Grundkombination 2; picture: the name of the
  // results page's picture.
  void Run_Session(const char* thickness, const char* moment2, const std::string& picture) {
    const CountedRecordCalls counted;
    int phase = 0;
    Call_While_Waiting([&] {
      if (phase == 0 && g_current_register == 3) {
        ViewNode* t = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].end_plate.thickness);
        if (!t) return;
        seen_.field = Place_Of(t);
        Queue_Click_On(seen_.field);
        Platform_Queue_Edit_Text(thickness, 0);
        // The typed value is taken when the user goes on: an idle tick, then
        // the next tab.
        Platform_Queue_Idle();
        Tab(moment2 ? 4 : 5);
        Platform_Queue_Idle();
        phase = moment2 ? 1 : 3;
        return;
      }
      if (phase == 1 && g_current_register == 4) {
        const LoadTableRow* row = Load_Row(1);
        const ViewNode* m = row ? Page_Node(VIEW_NUMBER_FIELD, &row->v[1]) : nullptr;
        if (!m) return;
        seen_.moment = Place_Of(m);
        moment_before_ = row->v[1];
        seen_.packs_before_table = CountedRecordCalls::packs;
        Queue_Click_On(seen_.moment);
        Platform_Queue_Edit_Text(moment2, 0);
        Platform_Queue_Idle();
        Platform_Queue_Idle();
        phase = 2;
        return;
      }
      if (phase == 2 && g_current_register == 4) {
        // Once the table has the value: the event is over, nothing else
        // happened since.
        const LoadTableRow* row = Load_Row(1);
        if (!row || row->v[1] == moment_before_) return;
        seen_.packs_after_table = CountedRecordCalls::packs;
        seen_.moment_value = row->v[1];
        Tab(5);
        Platform_Queue_Idle();
        phase = 3;
        return;
      }
      if (phase == 3 && g_current_register == 5) {
        seen_.calculations_on_entry = CountedRecordCalls::calculations;
        for (int n = 0; n < 3; ++n) seen_.lines[n] = Page_Line(resultstest::Combination_Label_Of(n + 1).c_str());
        seen_.governing = Page_Line("Ausnutzung");
        for (int n = 0; n < g_joint.results_count; ++n) seen_.results.push_back(g_joint.results[n]);
        seen_.field_value = g_joint.model.side[0].end_plate.thickness;
        seen_.exp_backup = Exists("B001_01_TMP.EXP");
        Shot(picture);
        Bar(MAIN_BUTTON_VIEW);
        End_Choice(1);
        phase = 4;
      }
    });
    Tab(3);
    for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
    code_ = Session();
    done_ = phase == 4;
    calculations_ = CountedRecordCalls::calculations;
  }
  void Run_Typing(const char* typed) { Run_Session(typed, nullptr, std::string("user_results_after_") + typed); }

  // The input file read back: the example's record (its bytes before the
  // session) with the end plate t_p thick, field for field in the file's own
  // text form (every field of the record counts), but for what the session
  // derives: building register 3 makes the flange and web welds full-length
  // fillet welds (length 0, their length taken from the parts), and with
  // "weitere Einstellungen" off the options of register 1 and of the
  // connection take their defaults, as every calculation run sets them
  // (additional checks on, buckling off, row groups considered 2), where the
  // shipped example holds other values.
  // M2 (kNm, when given): the moment of Grundkombination 2 typed into the
  // load table; the other representations of the load set follow the table
  // once it was open.
  void Expect_Saved_As_Example(const std::string& example, double t_p, double M2 = 0.0) {
    JointData back{}, expected{};
    Write_File(Pos("example.INP"), example);
    if (!Read_Back(Pos("B001_01.INP"), &back) || !Read_Back(Pos("example.INP"), &expected)) return;
    EXPECT_EQ(back.model.side[0].end_plate.thickness, t_p);
    EXPECT_EQ(expected.model.side[0].end_plate.thickness, 20.0);
    expected.model.side[0].end_plate.thickness = t_p;
    LoadCaseSet& loads = expected.loads;
    LoadCaseEntry* active = Load_Set_Array(&loads, loads.kind);
    if (M2 != 0.0 && active && loads.count > 1) {
      EXPECT_EQ(active[1].values[1], 90e6);
      active[1].values[1] = M2 * 1e6;
      for (int k = 0; k < 3; ++k)
        if (k != loads.kind) Load_Set_Convert(&loads, loads.kind, k);
    }
    for (WeldGeometry& w : expected.model.side[0].welds) w.length = 0.0;
    expected.check_additional = 1;
    expected.check_buckling = 0;
    expected.model.group_consideration = 2;
    const std::vector<std::string> got = Lines(Written(&back)), want = Lines(Written(&expected));
    EXPECT_EQ(got.size(), want.size());
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    Free_Joint_Data(&back);
    Free_Joint_Data(&expected);
  }

  int code_ = -1, calculations_ = 0;
  bool done_ = false;  // the session went the whole way
  double moment_before_ = 0.0;
  Seen seen_;
};

// ---------------------------------------------------------------------------
// The program in a real window on an Xvfb server of the test's own: started
// and ended by its id (also on failure), its pictures before each wait in a
// folder of its own, the user's hands by xdotool.
class ProgramWindow {
 public:
  explicit ProgramWindow(int budget_ms) : budget_(budget_ms) {}
  ~ProgramWindow() { Stop(); }

  bool Start_Server(int w, int h) { return x_.Start(w, h, budget_.Left(10000)); }
  const std::string& Error() const { return x_.Error(); }
  bool Start(const std::vector<std::string>& argv, const xvfbtest::EnvChanges& env, const std::string& cwd) {
    return program_.Start(argv, env, false, -1, cwd);
  }
  // The program by its id; a program it started (the viewer) by the id its
  // window gave, while it is still in the program's process group.
  void Stop() {
    program_.Stop();
    for (const auto& [pid, group] : started_) {
      if (getpgid(pid) != group) continue;
      kill(pid, SIGTERM);
      for (int i = 0; i < 40 && getpgid(pid) == group; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (getpgid(pid) == group) kill(pid, SIGKILL);
    }
    started_.clear();
  }
  int Wait_Exit(int ms) { return program_.Wait_Exit(budget_.Left(ms)); }
  pid_t Program_Pid() const { return program_.Pid(); }
  // The process of a window that the program started; 0 for another one.
  pid_t Adopt_Window_Process(const std::string& win) {
    const std::string out = x_.Xdotool({"getwindowpid", win}, budget_.Left(3000)).out;
    const pid_t pid = pid_t(std::atol(out.c_str()));
    const pid_t group = program_.Pid();
    if (pid <= 0 || group <= 0 || pid == group || getpgid(pid) != group) return 0;
    started_.emplace_back(pid, group);
    return pid;
  }
  // True while the adopted process runs.
  bool Running(pid_t pid) const {
    for (const auto& [p, group] : started_)
      if (p == pid) return getpgid(pid) == group && kill(pid, 0) == 0;
    return false;
  }
  const std::string& Err() const { return program_.Err(); }

  std::string Find_Window(const char* name, int w = 0, int h = 0) {
    auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(budget_.Left(15000));
    while (xvfbtest::Clock::now() < end) {
      xvfbtest::Run r = x_.Xdotool({"search", "--onlyvisible", "--name", name}, budget_.Left(3000));
      size_t at = 0;
      while (r.status == 0 && at < r.out.size()) {
        const std::string win = xvfbtest::First_Line(r.out.substr(at));
        at += win.size() + 1;
        int gw = 0, gh = 0;
        Geometry(win, nullptr, nullptr, &gw, &gh);
        if (!win.empty() && (w == 0 || (gw == w && gh == h))) return win;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string();
  }
  void Geometry(const std::string& win, int* x, int* y, int* w, int* h) {
    const std::string t = x_.Xdotool({"getwindowgeometry", win}, budget_.Left(3000)).out;
    int gx = 0, gy = 0, gw = 0, gh = 0;
    const size_t p = t.find("Position:"), s = t.find("Geometry:");
    if (p != std::string::npos) std::sscanf(t.c_str() + p, "Position: %d,%d", &gx, &gy);
    if (s != std::string::npos) std::sscanf(t.c_str() + s, "Geometry: %dx%d", &gw, &gh);
    if (x) *x = gx;
    if (y) *y = gy;
    if (w) *w = gw;
    if (h) *h = gh;
  }
  std::string Title(const std::string& win) {
    return xvfbtest::First_Line(x_.Xdotool({"getwindowname", win}, budget_.Left(3000)).out);
  }
  // The main window's origin on the screen: the coordinates below are its,
  // and the keys go to it.
  void Use(const std::string& win) {
    Geometry(win, &ox_, &oy_, nullptr, nullptr);
    main_ = win;
  }
  // Keys go to the window that has the focus: the main window's before
  // each typing, another window (the viewer) may have taken it.
  void Type(const char* text) {
    x_.Focus(main_, budget_.Left(3000));
    Xdotool({"type", "--delay", "50", text}, 5000);
  }
  void Key(const char* key) {
    x_.Focus(main_, budget_.Left(3000));
    Xdotool({"key", key});
  }
  bool Xdotool(const std::vector<std::string>& args, int ms = 3000) {
    return x_.Xdotool(args, budget_.Left(ms)).status == 0;
  }
  void Move(int x, int y) {
    Xdotool({"mousemove", std::to_string(ox_ + x), std::to_string(oy_ + y)});
    Pause(150);
  }
  void Click(int x, int y) {
    Move(x, y);
    Xdotool({"click", "1"});
    Pause(400);
  }
  void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(budget_.Left(ms))); }

  // The program's pictures: one before each wait for the user, numbered.
  // A program it starts (the viewer) writes its own numbered pictures into
  // the same folder, of another width: only pictures `width` wide count.
  void Take_Pictures_In(const std::string& folder, int width) {
    shots_ = folder;
    width_ = width;
  }
  // The number of the newest picture (0 none), and its path.
  int Shots(std::string* newest = nullptr) const {
    int most = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(shots_, ec)) {
      if (e.path().extension() != ".png") continue;
      const int n = std::atoi(e.path().filename().c_str());
      if (n <= most || Png_Width(e.path().string()) != width_) continue;
      most = n;
      if (newest) *newest = e.path().string();
    }
    return most;
  }
  // The program's pictures whose name holds `part` (a box's title).
  int Shots_Named(const char* part) const {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(shots_, ec))
      n += e.path().filename().string().find(part) != std::string::npos;
    return n;
  }
  std::string Newest_Shot() const {
    std::string newest;
    Shots(&newest);
    return newest;
  }
  static int Png_Width(const std::string& path) {
    unsigned char head[24] = {};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == sizeof head ? int(head[16]) << 24 | int(head[17]) << 16 | int(head[18]) << 8 | int(head[19]) : 0;
  }
  // Waits (bounded) until the program has taken a picture after the one
  // numbered `seen`; the newest number then.
  int Next_Wait(int seen, int ms = 8000) {
    auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(budget_.Left(ms));
    while (Shots() <= seen && xvfbtest::Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pause(200);
    return Shots();
  }
  // Waits (bounded) until the program's newest picture is one `ok` accepts;
  // true then, with the picture.
  bool Wait_For_Picture(const std::function<bool(const pngtest::Picture&)>& ok, int ms, pngtest::Picture* out) {
    auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(budget_.Left(ms));
    do {
      pngtest::Picture p;
      const std::string newest = Newest_Shot();
      if (!newest.empty() && pngtest::Read_Png(newest, &p) && ok(p)) {
        if (out) *out = p;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (xvfbtest::Clock::now() < end);
    return false;
  }
  // Waits (bounded) until the newest picture's name holds `part` (a dialog's
  // title); true then.
  bool Wait_For_Shot_Named(const char* part, int ms) {
    auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(budget_.Left(ms));
    do {
      if (Newest_Shot().find(part) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (xvfbtest::Clock::now() < end);
    return false;
  }
  // A click given again (at most three times, the first may only end what
  // the user typed) until the program's picture is one `ok` accepts.
  bool Click_Until(int x, int y, const std::function<bool(const pngtest::Picture&)>& ok, pngtest::Picture* out) {
    for (int i = 0; i < 3; ++i) {
      Click(x, y);
      if (Wait_For_Picture(ok, 4000, out)) return true;
    }
    return false;
  }

  // The screen now; a rectangle of it.
  bool Screen(std::vector<uint32_t>* px, int* w, int* h) const { return x_.Screen(px, w, h); }
  uint32_t At(const std::vector<uint32_t>& px, int w, int x, int y) const {
    return px[size_t(oy_ + y) * size_t(w) + size_t(ox_ + x)];
  }
  // A rectangle of the screen as a PNG; false when it cannot be written.
  bool Write_Screen(int x0, int y0, int w, int h, const std::string& path) const {
    std::vector<uint32_t> px;
    int sw = 0, sh = 0;
    if (!Screen(&px, &sw, &sh) || x0 < 0 || y0 < 0 || x0 + w > sw || y0 + h > sh) return false;
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t c = px[size_t(y0 + y) * size_t(sw) + size_t(x0 + x)];
        unsigned char* o = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
        o[0] = static_cast<unsigned char>(c >> 16), o[1] = static_cast<unsigned char>(c >> 8);
        o[2] = static_cast<unsigned char>(c);
      }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
  }

  xvfbtest::Budget& Budget() { return budget_; }
  const std::string& Display() const { return x_.Display(); }

 private:
  xvfbtest::Budget budget_;
  xvfbtest::Xvfb x_;
  xvfbtest::Child program_;
  std::vector<std::pair<pid_t, pid_t>> started_;  // process, the program's group
  std::string shots_;
  int width_ = kScreenW;
  std::string main_;
  int ox_ = 0, oy_ = 0;
};

// The user's session in a real window: an Xvfb server of the test's own,
// the program's pictures in a folder that is kept under the test's name, and
// the program (and what it started) ended by its id however the test ends.
class WindowSession : public UserSession {
 protected:
  WindowSession(int budget_ms, int screen_w, const char* pictures)
      : window_(budget_ms), screen_w_(screen_w), pictures_(Pictures() + "/" + pictures) {}
  void SetUp() override {
    UserSession::SetUp();
    const std::string missing = xvfbtest::Missing_Tools();
    if (!missing.empty()) {
      if (std::getenv("CI")) FAIL() << missing;
      GTEST_SKIP() << missing;
    }
    shots_ = root_ + "/shots";
    std::filesystem::create_directories(shots_);
    std::error_code ec;
    std::filesystem::remove_all(pictures_, ec);
    std::filesystem::create_directories(pictures_, ec);
    window_.Take_Pictures_In(shots_, kScreenW);
    ASSERT_TRUE(window_.Start_Server(screen_w_, kScreenH)) << window_.Error();
  }
  void TearDown() override {
    window_.Stop();
    // The program's pictures of the run, for a person to look at.
    std::error_code ec;
    if (!shots_.empty())
      for (const auto& e : std::filesystem::directory_iterator(shots_, ec))
        std::filesystem::copy_file(e.path(), pictures_ + "/" + e.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    UserSession::TearDown();
  }
  // The desktop's environment for the program in the window; its screen
  // size its own (1280 x 1024), the viewer's too.
  xvfbtest::EnvChanges Env() {
    data_dir_ = std::string(JC_BINARY_DIR) + "/data";
    return {{"DISPLAY", window_.Display().c_str()},
            {"WAYLAND_DISPLAY", nullptr},
            {"JOINTCALC_DISPLAY", "sdl"},
            {"JOINTCALC_APP", "153"},
            {"JOINTCALC_SCREEN", nullptr},
            {"JOINTCALC_SCREENSHOTS", shots_.c_str()},
            {"JOINTCALC_PLATFORM_LOG", "0"},
            {"EXEC", JC_BINARY_DIR},
            {"DATA", data_dir_.c_str()},
            {"DRAM", dram_.c_str()},
            {"TEMP", temp_.c_str()}};
  }
  // The example as shipped in the position folder, without a printout.
  void Fresh_Example() {
    Install_Example();
    std::error_code ec;
    for (const char* name : {"B001_01.OLI", "B001_01.OLI.html", "example.INP"}) std::filesystem::remove(Pos(name), ec);
  }
  // The program's main window, found and taken as the origin of the clicks
  // and the window of the keys; its title checked.
  std::string Main_Window() {
    const std::string win = window_.Find_Window("^Position 1", kScreenW, kScreenH);
    if (win.empty()) return win;
    // On a wider screen its top left corner, where nothing else lies.
    EXPECT_TRUE(window_.Xdotool({"windowmove", "--sync", win, "0", "0"}));
    EXPECT_EQ(window_.Title(win), Cp850_To_Utf8("Position 1: Tr\x84ger-St\x81tzenanschluss IPE 300 an HEB 240"));
    window_.Use(win);
    return win;
  }
  // Return in a field of the page moves on into the next field, which then
  // waits for the user's keys: a click on an empty place of the page (below
  // every page's fields) ends it, and the program waits once more.
  void Go_On() {
    const int seen = window_.Shots();
    window_.Click(300, 900);
    window_.Next_Wait(seen, 4000);
  }
  // The program started on the example in the position folder and its main
  // window found: true when the sheet shows register 1. The example is a
  // position of the current version: no reader's note comes before it.
  bool Start_On_Example(const std::string& program) {
    if (!window_.Start({program, "B001", "0", "1", "1"}, Env(), pos_)) return Failed("no start");
    if (Main_Window().empty()) return Failed("no main window");
    if (!window_.Wait_For_Picture(Shows_Register(1), 15000, nullptr)) return Failed("no register 1");
    Keep("0_register_1");
    if (window_.Shots_Named("Hinweis") > 0) return Failed("a reader's note on the example");
    window_.Move(640, 700);
    return true;
  }
  static bool Failed(const char* why) {
    ADD_FAILURE() << why;
    return false;
  }
  // A user's steps, each ending with the sheet's picture kept under the
  // step's name: a register's tab; a value typed into the field at p with
  // Return; the results register, whose page on the screen is the
  // program's own picture of it and the headless session's (whose figures
  // the headless tests check by hand); "Ende" and "speichern und beenden".
  bool Open_Register(int reg, const std::string& step) {
    const bool shown = window_.Click_Until(Tab_X(153, reg), kTabY, Shows_Register(reg), nullptr);
    Keep(step);
    return shown;
  }
  void Type_Into(const Place& p, const char* text, const std::string& step) {
    window_.Click(p.x, p.y);
    window_.Type(text);
    window_.Key("Return");
    Go_On();
    Keep(step);
  }
  bool Results_As(const pngtest::Picture& headless, const std::string& step) {
    pngtest::Picture own;
    if (!window_.Click_Until(Tab_X(153, 5), kTabY, Shows_Register(5), &own)) return false;
    window_.Pause(500);
    Keep(step);
    EXPECT_EQ(Differing(own, 20, 60, 900, 560), 0.0);
    EXPECT_EQ(Differing(headless, 20, 60, 900, 560), 0.0);
    return true;
  }
  bool End_With_Saving(const std::string& step) {
    window_.Click(Bar_Button_X(MAIN_BUTTON_END), kBarButtonY);
    if (!window_.Wait_For_Shot_Named("BEARBEITUNG", 8000)) return false;
    Keep(step);
    window_.Click(kEndOkX, kEndOkY);
    return true;
  }
  // The sheet's picture before the wait, kept under a step's name.
  void Keep(const std::string& step) const {
    std::error_code ec;
    std::filesystem::copy_file(window_.Newest_Shot(), pictures_ + "/" + step + ".png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  // Chosen pixels of the main window on the screen against a picture of the
  // same page (every 11th column and 7th row of the rectangle); the share
  // that differs.
  double Differing(const pngtest::Picture& own, int x0, int y0, int x1, int y1) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!window_.Screen(&px, &w, &h)) return 1.0;
    int same = 0, compared = 0;
    for (int y = y0; y < y1; y += 7)
      for (int x = x0; x < x1; x += 11) {
        ++compared;
        if (window_.At(px, w, x, y) == own.At(x, y)) ++same;
      }
    return compared ? 1.0 - double(same) / compared : 1.0;
  }

  ProgramWindow window_;
  int screen_w_;
  std::string pictures_, shots_, data_dir_;
};

}  // namespace mainsheettest
