// The interactive program headless, in-process: the shipped example opened in
// its main sheet, driven through the platform's input queue (register tabs,
// the bar's buttons, the end dialog, the window's close box), and what each
// session leaves in the position's files and the platform log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../platform/png_reader.h"
#include "../platform/xvfb_harness.h"
#include "core/codepage.h"
#include "anschluss/nchw_detail.h"
#include "core/msg.h"
#include "elements/weldgroup_check.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "joint/jointforces.h"
#include "nad/nad.h"
#include "nad/nadprog.h"
#include "oli/oliutil.h"
#include "platform/kvrowin.h"
#include "platform/kvrowin_input.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "shell/jointcalc.h"
#include "shell/mainsheet.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"
#include "ui/loads_table.h"
#include "ui/results_page.h"
#include "ui/sheet_frame.h"
#include "ui/view.h"

namespace {

using shelltest::Read_File;
using shelltest::Write_File;

// The bar of a 1280-px screen, and the button of each code on it.
constexpr int kBarX0 = 1280 - MAIN_BAR_WIDTH;
constexpr int kBarButtonY = 3 + 6 + 18;
int Bar_Button_X(int code) {
  for (int i = 0; i < g_main_iconbar.count; ++i)
    if (g_main_iconbar.buttons[i].code == code) return kBarX0 + g_main_iconbar.buttons[i].x + 21;
  return -1;
}

// The end dialog centred on 1280 x 1024.
constexpr int kEndX0 = 640 - 130, kEndY0 = 512 - 77, kEndX1 = kEndX0 + 259, kEndY1 = kEndY0 + 154;

// Runs while the sheets wait (the platform's always function).
std::function<void()> g_while_waiting;
int While_Waiting() {
  if (g_while_waiting) g_while_waiting();
  return 0;
}

uint32_t Pixel(int x, int y) {
  int w = 0, h = 0;
  const uint32_t* fb = Platform_Framebuffer(&w, &h);
  return fb[y * w + x];
}
constexpr uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

class MainSheet : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
    Jointcalc_Register_Hooks();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    restore_ = std::make_unique<shelltest::StartedProgramState>();
    unsetenv("JOINTCALC_APP");
    setenv("JOINTCALC_SCREEN", "1280x1024", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Sheet_Frame_Reset();
    View_Close_All();
    g_current_register = 1;
    g_ask_before_print_all = 1;
    g_viewer_process = -1;
  }
  void TearDown() override {
    Activate_Call_Allways_Function(0);
    g_while_waiting = nullptr;
    unsetenv("JOINTCALC_APP");
    unsetenv("JOINTCALC_SCREEN");
    Sheet_Pack_Joint(&g_joint);
    Sheet_Frame_Reset();
    View_Close_All();
    g_current_register = 1;
    g_ask_before_print_all = 1;
    g_viewer_process = -1;
    restore_.reset();
    // The program's hooks go with the session: other tests run without them.
    Sheet_Set_Results_Printout_Hook(nullptr);
    Nad_Set_Rule_Predicate(nullptr);
    Joint_Register_Utilisation_Reader(nullptr);
    Weldgroup_Set_Section_Drawer(nullptr);
    Nchw_Register_Detail_Drawing(nullptr);
    Loads_Register_Exp_File(nullptr, nullptr);
    Nad_Register_Sheets(nullptr, nullptr);
    Sheet_Register_Column_Page(nullptr);
    Msg_Set_Screen_List_Hook(nullptr);
    Sheet_Show_Settings_Hint(1);
    ShellTest::TearDown();
  }
  std::unique_ptr<shelltest::StartedProgramState> restore_;

  void App(int app) {
    setenv("JOINTCALC_APP", std::to_string(app).c_str(), 1);
    Platform_Reset();  // the number is read afresh
    Platform_Log_Mute(1);
  }

  // fn runs once, at the first wait of the session.
  void Once_While_Waiting(std::function<void()> fn) {
    auto done = std::make_shared<bool>(false);
    g_while_waiting = [fn, done] {
      if (*done) return;
      *done = true;
      fn();
    };
    Define_Call_Allways_Function(While_Waiting);
    Activate_Call_Allways_Function(1);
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
  static void End_Choice(int choice) {
    Bar(MAIN_BUTTON_END);
    if (choice < 0) {
      Platform_Queue_Key(KEY_ESCAPE);
      return;
    }
    if (choice == 0) Platform_Queue_Click(kEndX0 + 55, kEndY0 + 40 + 52);
    Platform_Queue_Click(kEndX1 - 40, kEndY1 - 18);
  }

  static int Count(const std::string& prefix) {
    const std::vector<std::string>& log = Platform_Log_Lines();
    return int(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  static bool Logged(const std::string& prefix) { return Count(prefix) > 0; }

  void Shot(const char* name) {
    std::filesystem::create_directories(JC_BINARY_DIR "/test-pictures/mainsheet");
    Platform_Write_Png((std::string(JC_BINARY_DIR "/test-pictures/mainsheet/") + name + ".png").c_str());
  }
};

TEST_F(MainSheet, StartUpSetsTheWindowAndTheSheetUpBeforeTheLoop) {
  // At the first wait: the bar drawn with its normal cells, the view active.
  std::vector<uint32_t> cells;
  int shown_register = 0, handover = 0;
  g_while_waiting = [&] {
    if (!cells.empty()) return;
    for (int i = 0; i < 8; ++i) cells.push_back(Pixel(kBarX0 + g_main_iconbar.buttons[i].x + 3, 3 + 6 + 3));
    shown_register = g_current_register;
    handover = Logged("SPAWN ") && Logged("SHEET ");
    Shot("register_1");
  };
  Define_Call_Allways_Function(While_Waiting);
  Activate_Call_Allways_Function(1);
  Platform_Queue_Idle();
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_TRUE(Logged("TITLE Position 1: Tr\x84ger-St\x81tzenanschluss IPE 300 an HEB 240"));
  EXPECT_FALSE(Logged("BITMAP-MISSING"));
  EXPECT_EQ(WHITE_CI, Nearest_Color_Index(255, 255, 255));
  // The generator's normal face (236, 233, 226) in every cell.
  ASSERT_EQ(cells.size(), 8u);
  for (uint32_t c : cells) EXPECT_EQ(c, Rgb(236, 233, 226));
  EXPECT_EQ(shown_register, 1);
  // The viewer started on the hand-over before the sheet waits; the hand-over gone at the end.
  EXPECT_EQ(handover, 1);
  EXPECT_FALSE(Exists("B001_01.tmp"));
  // The close function registered: the empty queue's way out asks it.
  EXPECT_TRUE(Logged("ASK Aktuelle Bearbeitung abbrechen?"));
  // The tabs of 153 in strip order.
  SheetRegister regs[SHEET_REGISTER_COUNT];
  ASSERT_EQ(Sheet_Registers(153, regs), 6);
  EXPECT_EQ(g_main_iconbar.x0, kBarX0);
  EXPECT_EQ(g_main_iconbar.x1, 1280 - 6);
  EXPECT_EQ(g_current_register, 1);
  // The record in the sheet state: derived and unpacked before the loop.
  EXPECT_FALSE(Exists("B001_01.tmp"));
  EXPECT_FALSE(Exists("B001_01.OLI"));
}

// The help file of each application and the topic of the register shown.
TEST_F(MainSheet, HelpFileAndTopicByApplicationAndRegister) {
  const struct {
    int app, reg;
    const char* line;
    int hint;
  } cases[] = {
      {153, 1, "ec3nq_register1", 1}, {153, 6, "ec3nq_register3", 1}, {153, 5, "ec3nq_register5", 1},
      {154, 2, "ec3nq_register2", 1}, {161, 4, "ec3nq_register4", 0}, {165, 3, "ec3nq_register3", 0},
  };
  const char* files[] = {"MRGH_153.HLP", "MRGH_154.HLP", "MRGH_161.HLP", "MRGH_165.HLP"};
  for (const auto& c : cases) {
    App(c.app);
    Sheet_Show_Settings_Hint(1);
    EXPECT_STREQ(Main_Help_File(c.app), files[c.app == 153 ? 0 : c.app == 154 ? 1 : c.app == 161 ? 2 : 3]);
    Tab(c.reg);
    Bar(MAIN_BUTTON_HELP);
    Session();
    bool found = false;
    for (const std::string& l : Platform_Log_Lines())
      if (l.rfind("HELP", 0) == 0 && l.find(Main_Help_File(c.app)) != std::string::npos &&
          l.find(c.line) != std::string::npos)
        found = true;
    EXPECT_TRUE(found) << c.app << " " << c.reg;
    EXPECT_EQ(g_settings_hint_flag, c.hint) << c.app;
  }
}

// The registers of 161 and 165 at their x ranges; 153 has six.
TEST_F(MainSheet, TabsOfTheApplications) {
  SheetRegister regs[SHEET_REGISTER_COUNT];
  for (int app : {161, 165}) {
    ASSERT_EQ(Sheet_Registers(app, regs), 4) << app;
    const int codes[] = {10001, 10003, 10004, 10005};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(regs[i].code, codes[i]);
      EXPECT_EQ(regs[i].x0, 4 + 71 * i);
      EXPECT_EQ(regs[i].x1, 74 + 71 * i);
    }
  }
  ASSERT_EQ(Sheet_Registers(153, regs), 6);
  const int codes[] = {10001, 10002, 10003, 10006, 10004, 10005};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(regs[i].code, codes[i]);
}

// 10005 computes without writing the printout; leaving without a save
// ends 0 and the input file is as before.
TEST_F(MainSheet, TheResultsTabComputesWithoutAPrintout) {
  const std::string before = Read_File(Pos("B001_01.INP"));
  Tab(5);
  End_Choice(0);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(g_current_register, 5);
  EXPECT_GT(g_joint.results_count, 0);
  EXPECT_FALSE(Exists("B001_01.OLI"));
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), before);
  Shot("results_register");
}

// Save with the bar, then leave without saving: exit 1 and the printout of
// the saved input, as a batch refresh of it writes it.
TEST_F(MainSheet, SaveThenLeaveWithoutSavingRewritesThePrintout) {
  Bar(MAIN_BUTTON_SAVE);
  End_Choice(0);
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  EXPECT_TRUE(Logged("MSG Der aktuelle Datenzustand wurde gesichert."));
  ASSERT_TRUE(Exists("B001_01.OLI"));
  const std::string session = Read_File(Pos("B001_01.OLI"));
  EXPECT_FALSE(Exists("B001_01.tmp"));
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  std::filesystem::remove(Pos("B001_01.OLI"));
  // The session's printout is a whole design (the example's 0.842 of its
  // batch printout), not one whose plastic moduli went missing because an
  // earlier start in this process had switched the plate outlines on.
  EXPECT_EQ(session.find("Fehler bei der Berechnung"), std::string::npos);
  EXPECT_NE(session.find("max U = 0.842"), std::string::npos);
  Batch_Refresh();
  EXPECT_EQ(Read_File(Pos("B001_01.OLI")), session);
}

// Cancel in the end dialog returns to the register shown; a move over the
// bar without a click changes nothing.
TEST_F(MainSheet, CancelAndAMoveOverTheBarChangeNothing) {
  const std::string before = Read_File(Pos("B001_01.INP"));
  bool shot = false;
  g_while_waiting = [&] {
    const std::vector<std::string>& log = Platform_Log_Lines();
    if (shot || log.empty() || log.back() != "SHEET BEARBEITUNG BEENDEN") return;
    Shot("end_dialog");
    shot = true;
  };
  Define_Call_Allways_Function(While_Waiting);
  Activate_Call_Allways_Function(1);
  Tab(4);
  Platform_Queue_Move(Bar_Button_X(MAIN_BUTTON_SAVE), kBarButtonY);
  Platform_Queue_Move(Bar_Button_X(MAIN_BUTTON_SAVE), kBarButtonY);
  Platform_Queue_Move(600, 600);
  End_Choice(-1);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(g_current_register, 4);
  EXPECT_TRUE(shot);
  EXPECT_FALSE(Logged("MSG Der aktuelle Datenzustand wurde gesichert."));
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), before);
}

// Button 8 on register 5 computes again; the results stay.
TEST_F(MainSheet, TheAnnexButtonOnTheResultsRegisterComputes) {
  Tab(5);
  Bar(MAIN_BUTTON_ANNEX);
  Platform_Queue_Key(KEY_ESCAPE);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(g_current_register, 5);
  EXPECT_GT(g_joint.results_count, 0);
}

// View: the printout written and shown by its full path.
TEST_F(MainSheet, ViewWritesThePrintoutAndShowsItByItsPath) {
  Bar(MAIN_BUTTON_VIEW);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(Count("VIEW"), 1);
  bool path = false;
  for (const std::string& l : Platform_Log_Lines())
    if (l.rfind("VIEW B001 " + std::filesystem::canonical(pos_).string() + "/B001_01.OLI", 0) == 0) path = true;
  EXPECT_TRUE(path);
  EXPECT_TRUE(Exists("B001_01.OLI"));
}

// More than 10 combinations in detail mode 1 are asked about once per run;
// 10 combinations, or the modes 3 to 5, never.
TEST_F(MainSheet, PrintingAllCombinationsIsAskedOncePerRun) {
  const struct {
    int combinations, mode, asked;
  } cases[] = {{11, 1, 1}, {10, 1, 0}, {11, 3, 0}, {11, 4, 0}, {11, 5, 0}};
  for (const auto& c : cases) {
    g_ask_before_print_all = 1;
    Reset_Joint_Data(&g_joint);
    Load_Set_Free(&g_joint.loads);
    Load_Set_Alloc(&g_joint.loads, c.combinations, 0);
    g_joint.print_control.detail_mode = c.mode;
    Platform_Log_Clear();
    // Viewing twice: the question at most at the first.
    for (int i = 0; i < 2; ++i) {
      if (g_ask_before_print_all) {
        Platform_Queue_Code(2);  // OK of the question, when it comes
        EXPECT_NE(Confirm_Print_All_Combinations(), 0);
      }
    }
    EXPECT_EQ(Count("SHEET Nachfrage"), c.asked) << c.combinations << " " << c.mode;
    EXPECT_EQ(g_ask_before_print_all, c.asked ? 0 : 1);
    while (Edit_Prop_Sheet() > 0) {
    }
  }
}

// The window's close box: answered yes without a save 0 with the internal-force
// file as at start, also after lines were appended; after a save 1 and the
// printout rewritten; answered no, editing goes on.
TEST_F(MainSheet, TheCloseBoxEndsAsLeavingWithoutSaving) {
  const std::string exp = "Schnittgr\x94\xE1" "en\n";
  Write_File(Pos("B001_01.EXP"), exp);
  // Lines appended during the session (as an import does) go again.
  const std::string path = Pos("B001_01.EXP");
  Once_While_Waiting([path, exp] { Write_File(path, exp + "angeh\x84ngt\n"); });
  Platform_Queue_Close();
  Platform_Queue_Answer(0);
  Tab(4);
  Platform_Queue_Close();
  Platform_Queue_Answer(1);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(g_current_register, 4);
  EXPECT_EQ(Count("ASK Aktuelle Bearbeitung abbrechen?"), 2);
  EXPECT_EQ(Read_File(Pos("B001_01.EXP")), exp);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.tmp"));
  EXPECT_FALSE(Exists("B001_01.OLI"));
}

TEST_F(MainSheet, TheCloseBoxAfterASaveEndsAsSaved) {
  const std::string exp = "Schnittgr\x94\xE1" "en\n";
  Write_File(Pos("B001_01.EXP"), exp);
  const std::string path = Pos("B001_01.EXP");
  // A queued close stops the bar's tracking: the close comes once saved.
  bool appended = false, closed = false;
  g_while_waiting = [&] {
    if (!appended) Write_File(path, exp + "angeh\x84ngt\n");
    appended = true;
    if (closed || !Logged("MSG Der aktuelle Datenzustand wurde gesichert.")) return;
    closed = true;
    Platform_Queue_Close();
    Platform_Queue_Answer(1);
  };
  Define_Call_Allways_Function(While_Waiting);
  Activate_Call_Allways_Function(1);
  Bar(MAIN_BUTTON_SAVE);
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  EXPECT_TRUE(Exists("B001_01.OLI"));
  EXPECT_EQ(Read_File(Pos("B001_01.EXP")), exp);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
}

// A save that cannot be written is told, and "speichern und beenden" goes
// back to the loop; a later "beenden ohne zu speichern" ends 0.
TEST_F(MainSheet, ASaveThatFailsNeverEndsAsSaved) {
  // Once the position is read, a folder stands under the input file's name:
  // no file can be renamed over it (for root too).
  const std::string input = Pos("B001_01.INP");
  Once_While_Waiting([input] {
    std::filesystem::remove(input);
    std::filesystem::create_directory(input);
  });
  Bar(MAIN_BUTTON_SAVE);
  End_Choice(1);
  End_Choice(0);
  const int code = Session();
  EXPECT_TRUE(std::filesystem::is_directory(input));
  EXPECT_EQ(code, JC_EXIT_NOT_SAVED);
  EXPECT_GE(Count("MSG Die Daten konnten nicht gesichert werden!"), 2);
}

// The bar drawn, with the mouse-over cell of "sichern" and its tooltip;
// its click saves.
TEST_F(MainSheet, TheBarShowsItsButtons) {
  const int x = Bar_Button_X(MAIN_BUTTON_SAVE);
  const int cx = kBarX0 + 225 + 3, cy = 3 + 6 + 3;  // inside the cell's face
  std::vector<uint32_t> over;
  g_while_waiting = [&] {
    if (M_XPOS != x) return;
    over.push_back(Pixel(cx, cy));
    Shot("bar_over_sichern");
  };
  Define_Call_Allways_Function(While_Waiting);
  Activate_Call_Allways_Function(1);
  Platform_Queue_Move(x, kBarButtonY);
  for (int i = 0; i < 8; ++i) Platform_Queue_Move(x, kBarButtonY);
  Platform_Queue_Click(x, kBarButtonY);
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  // The generator's faces: mouse-over (250, 248, 240), normal (236, 233, 226).
  ASSERT_FALSE(over.empty());
  EXPECT_EQ(over.back(), Rgb(250, 248, 240));
  EXPECT_TRUE(Logged("MSG Der aktuelle Datenzustand wurde gesichert."));
  const IconBarButton* b = g_main_iconbar.buttons;
  const int xs[] = {-10, 45, 90, 135, 180, 225, 270, 305};
  const int cells[] = {302, 259, 216, 1, 44, 87, 130, 173};
  const int codes[] = {8, 1, 2, 3, 4, 5, 6, 7};
  const char* tips[] = {"nationaler Anhang zum EC", "Druckeinstellung", "Vorschau", "drucken",
                        "plotten",                  "sichern",          "Hilfe",    "Ende"};
  ASSERT_EQ(g_main_iconbar.count, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(b[i].x, xs[i]);
    EXPECT_EQ(b[i].y, 6);
    EXPECT_EQ(b[i].width, 42);
    EXPECT_EQ(b[i].height, 37);
    EXPECT_EQ(b[i].normal_x, cells[i]);
    EXPECT_EQ(b[i].over_x, cells[i]);
    EXPECT_EQ(b[i].normal_y, 51);
    EXPECT_EQ(b[i].over_y, 89);
    EXPECT_EQ(b[i].inactive_y, 127);
    EXPECT_EQ(b[i].selected_y, 165);
    EXPECT_EQ(b[i].code, codes[i]);
    EXPECT_STREQ(b[i].tooltip, tips[i]);
  }
}

// The sheet on each register of the example, as a person sees it.
TEST_F(MainSheet, PicturesOfTheRegisters) {
  int shown = 0;
  g_while_waiting = [&] {
    if (g_current_register == shown) return;
    shown = g_current_register;
    Shot(("register_" + std::to_string(shown)).c_str());
  };
  Define_Call_Allways_Function(While_Waiting);
  Activate_Call_Allways_Function(1);
  for (int reg : {2, 3, 6, 4, 5}) Tab(reg);
  Platform_Queue_Idle();
  End_Choice(-1);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(shown, 5);
}

}  // namespace

namespace {

// The first node of the main sheet's page of that kind bound to target, or
// with that label.
ViewNode* Page_Node(int kind, const void* target, const char* label = nullptr) {
  for (ViewNode* n = g_view_areas[g_main_sheet.view].first; n; n = n->next) {
    if (n->kind != kind) continue;
    if (target && n->number == target) return n;
    if (label && n->text && std::string(n->text) == label) return n;
  }
  return nullptr;
}

// Where a click on the node goes on the screen.
struct Place {
  int x = 0, y = 0;
};
Place Place_Of(const ViewNode* n) {
  int ox = 0, oy = 0;
  View_Get_Screen_Origin(g_main_sheet.view, &ox, &oy);
  return Place{ox + n->x0 + 5, oy + n->y0 - 3};
}

void Queue_Click_On(const ViewNode* n) {
  const Place p = Place_Of(n);
  Platform_Queue_Click(p.x, p.y);
}

// A user's session: the column stiffeners switched on on register 2, a
// thickness typed, the results register, the preview and "speichern und
// beenden"; what the input file holds afterwards.
class UserSession : public MainSheet {
 protected:
  void Run_Typing(const char* typed) {
    int phase = 0;
    g_while_waiting = [&, typed] {
      if (g_current_register != 2 || phase > 1) return;
      if (phase == 0) {
        ViewNode* box = Page_Node(VIEW_CHECK_BOX, nullptr, "Verst\x84rkung des St\x81tzenprofils durch Stegsteifen");
        if (!box) return;
        box_ = Place_Of(box);
        Queue_Click_On(box);
        // The queue kept going, so that the next build is seen here.
        for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
        phase = 1;
        return;
      }
      ViewNode* t = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.column.stiffener.thickness);
      if (!t) return;
      field_ = Place_Of(t);
      Queue_Click_On(t);
      Platform_Queue_Edit_Text(typed, 0);
      Platform_Queue_Idle();
      Tab(5);
      Bar(MAIN_BUTTON_VIEW);
      End_Choice(1);
      phase = 2;
    };
    Define_Call_Allways_Function(While_Waiting);
    Activate_Call_Allways_Function(1);
    Tab(2);
    for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
    code_ = Session();
    phase_ = phase;
  }
  // The input file read back.
  void Read_Back(JointData* j) {
    FILE* f = std::fopen(Pos("B001_01.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_NE(Read_Joint_Data(f, j), JOINT_READ_ERROR);
    std::fclose(f);
  }
  int code_ = -1, phase_ = 0;
  Place box_, field_;
};

TEST_F(UserSession, AThicknessTypedOnTheColumnRegisterIsSavedAndPrinted) {
  Run_Typing("25");
  ASSERT_EQ(phase_, 2);
  EXPECT_EQ(code_, JC_EXIT_SAVED);
  EXPECT_EQ(Count("VIEW B001 " + std::filesystem::canonical(pos_).string() + "/B001_01.OLI"), 1);
  Shot("user_results_after_edit");
  JointData back{};
  Read_Back(&back);
  EXPECT_EQ(back.model.column.stiffener.thickness, 25.0);
  // The printout shows the stiffener with the typed thickness.
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  Write_File(JC_BINARY_DIR "/test-pictures/mainsheet/user_session.OLI", oli);
  EXPECT_NE(oli.find(" Dicke t\xCE\\st\xCEr = 25.0 mm,"), std::string::npos);
  EXPECT_GT(back.model.column.stiffener_count, 0);
  EXPECT_EQ(back.model.side[0].end_plate.thickness, g_joint.model.side[0].end_plate.thickness);
  Free_Joint_Data(&back);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.tmp"));
  EXPECT_TRUE(Exists("B001_01.OLI"));
}

// A change on register 2 builds the page again and hands the record over,
// but leaves the settings register's requests (here a pending copy) alone;
// a change on register 1 carries them out.
TEST_F(UserSession, OnlyTheSettingsAndConnectionRegistersServeTheRequests) {
  for (int reg : {2, 1}) {
    Platform_Log_Clear();
    int phase = 0, handovers_before = 0;
    g_while_waiting = [&] {
      if (g_current_register != reg || phase > 0) return;
      ViewNode* box = reg == 2 ? Page_Node(VIEW_CHECK_BOX, nullptr, "Verst\x84rkung des St\x81tzenprofils durch Stegsteifen")
                               : Page_Node(VIEW_CHECK_BOX, nullptr, "weitere Einstellungen");
      if (!box) return;
      g_export_request = 1;
      handovers_before = Count("SPAWN");
      Queue_Click_On(box);
      for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
      End_Choice(0);
      phase = 1;
    };
    Define_Call_Allways_Function(While_Waiting);
    Activate_Call_Allways_Function(1);
    Tab(reg);
    for (int i = 0; i < 4; ++i) Platform_Queue_Idle();
    EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED) << reg;
    EXPECT_EQ(phase, 1) << reg;
    EXPECT_EQ(Logged("MSG Die Daten wurden erfolgreich exportiert."), reg == 1) << reg;
    // The viewer raised (or started) once more for the hand-over.
    EXPECT_GT(Count("SPAWN"), handovers_before) << reg;
    g_export_request = 0;
  }
}

TEST_F(UserSession, TypedLettersAreRefusedAndTheOldValueKept) {
  JointData before{};
  Read_Back(&before);
  Run_Typing("abc");
  ASSERT_EQ(phase_, 2);
  EXPECT_EQ(code_, JC_EXIT_SAVED);
  EXPECT_TRUE(Logged("MSG Keine g\x81ltige Zahl: abc"));
  JointData back{};
  Read_Back(&back);
  EXPECT_EQ(back.model.column.stiffener.thickness, before.model.column.stiffener.thickness);
  Free_Joint_Data(&back);
  Free_Joint_Data(&before);
}

}  // namespace

namespace {

using xvfbtest::Budget;
using xvfbtest::Clock;

const std::string kJointcalc = std::string(JC_BINARY_DIR) + "/jointcalc";
constexpr int kBudgetMs = 110000;
class MainSheetWindow : public UserSession {
 protected:
  void SetUp() override {
    UserSession::SetUp();
    std::string missing = xvfbtest::Missing_Tools();
    if (!missing.empty()) {
      if (std::getenv("CI")) FAIL() << missing;
      GTEST_SKIP() << missing;
    }
    shots_ = root_ + "/shots";
    std::filesystem::create_directories(shots_);
    ASSERT_TRUE(x_.Start(1280, 1024, budget_.Left(10000))) << x_.Error();
  }
  void TearDown() override {
    // Also on failure: the program and the server ended by their ids.
    program_.Stop();
    // The program's pictures of the run, for a person to look at.
    std::error_code ec;
    const std::string kept = JC_BINARY_DIR "/test-pictures/mainsheet/window";
    std::filesystem::remove_all(kept, ec);
    std::filesystem::create_directories(kept, ec);
    if (!shots_.empty())
      for (const auto& e : std::filesystem::directory_iterator(shots_, ec))
        std::filesystem::copy_file(e.path(), kept + "/" + e.path().filename().string(), ec);
    UserSession::TearDown();
  }
  xvfbtest::EnvChanges Env() {
    data_dir_ = std::string(JC_BINARY_DIR) + "/data";
    return {{"DISPLAY", x_.Display().c_str()},
            {"WAYLAND_DISPLAY", nullptr},
            {"JOINTCALC_DISPLAY", "sdl"},
            {"JOINTCALC_APP", "153"},
            {"JOINTCALC_SCREEN", "1280x1024"},
            {"JOINTCALC_SCREENSHOTS", shots_.c_str()},
            {"JOINTCALC_PLATFORM_LOG", "0"},
            {"EXEC", JC_BINARY_DIR},
            {"DATA", data_dir_.c_str()},
            {"DRAM", dram_.c_str()},
            {"TEMP", temp_.c_str()}};
  }
  std::string Find_Window(const char* name) {
    auto end = Clock::now() + std::chrono::milliseconds(budget_.Left(15000));
    while (Clock::now() < end) {
      xvfbtest::Run r = x_.Xdotool({"search", "--onlyvisible", "--name", name}, budget_.Left(3000));
      if (r.status == 0 && !r.out.empty()) return xvfbtest::First_Line(r.out);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string();
  }
  void Origin(const std::string& win) {
    std::string t = x_.Xdotool({"getwindowgeometry", win}).out;
    size_t p = t.find("Position:");
    if (p != std::string::npos) std::sscanf(t.c_str() + p, "Position: %d,%d", &ox_, &oy_);
  }
  void Move(int x, int y) {
    x_.Xdotool({"mousemove", std::to_string(ox_ + x), std::to_string(oy_ + y)}, budget_.Left(3000));
    Pause(150);
  }
  void Click(int x, int y) {
    Move(x, y);
    x_.Xdotool({"click", "1"}, budget_.Left(3000));
    Pause(400);
  }
  void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, budget_.Left(ms)))); }
  // The newest picture the program took before a wait.
  std::string Newest_Shot() {
    std::string newest;
    for (const auto& e : std::filesystem::directory_iterator(shots_))
      if (e.path().extension() == ".png" && e.path().string() > newest) newest = e.path().string();
    return newest;
  }
  bool Screen(std::vector<uint32_t>* px, int* w, int* h) { return x_.Screen(px, w, h); }
  int Shots() {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(shots_, ec))
      if (e.path().extension() == ".png") ++n;
    return n;
  }
  // Waits (bounded) until the program has taken a picture more than `seen`
  // (it takes one before each wait for the user); the count then.
  int Next_Wait(int seen, int ms = 8000) {
    auto end = Clock::now() + std::chrono::milliseconds(budget_.Left(ms));
    while (Shots() <= seen && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pause(200);
    return Shots();
  }

  Budget budget_{kBudgetMs};
  xvfbtest::Xvfb x_;
  xvfbtest::Child program_;
  std::string shots_, data_dir_;
  int ox_ = 0, oy_ = 0;
};

TEST_F(MainSheetWindow, AUserTypesAThicknessAndSaves) {
  // Where the headless build of the same session places the box and the field.
  Run_Typing("25");
  ASSERT_EQ(phase_, 2);
  const Place box = box_, field = field_;
  Install_Example();
  for (const char* name : {"B001_01.OLI", "B001_01.OLI.html"}) std::filesystem::remove(Pos(name));
  // The program alone in a folder: no viewer beside it opens its window over
  // the main sheet (the viewer's own window test covers it).
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(kJointcalc, alone);
  ASSERT_TRUE(program_.Start({alone, "B001", "0", "1", "1"}, Env(), false, -1, pos_));
  std::string win = Find_Window("^Position 1");
  ASSERT_FALSE(win.empty()) << program_.Err();
  EXPECT_EQ(xvfbtest::First_Line(x_.Xdotool({"getwindowname", win}).out),
            Cp850_To_Utf8("Position 1: Tr\x84ger-St\x81tzenanschluss IPE 300 an HEB 240"));
  Origin(win);
  // The reader's note on the example comes first; OK with Return.
  int seen = Next_Wait(0);
  x_.Xdotool({"key", "Return"}, budget_.Left(3000));
  seen = Next_Wait(seen);
  Click(110, 30);  // register 2 (75 ... 145)
  seen = Next_Wait(seen);
  Click(box.x, box.y);
  seen = Next_Wait(seen);
  Click(field.x, field.y);
  x_.Xdotool({"type", "--delay", "50", "25"}, budget_.Left(5000));
  x_.Xdotool({"key", "Return"}, budget_.Left(3000));
  // The typed value is taken when the user goes on: a click on an empty
  // place of the page.
  Click(500, 520);
  seen = Next_Wait(seen);
  // Register 5 (359 ... 429); a click that came while the page still
  // followed the pointer is given again.
  const int before_results = seen;
  for (int i = 0; i < 3 && seen == before_results; ++i) {
    Click(394, 30);
    seen = Next_Wait(seen, 3000);
  }
  ASSERT_GT(seen, before_results);
  // The results page: its heading "Ausnutzung" drawn at the top.
  {
    pngtest::Picture now;
    ASSERT_TRUE(pngtest::Read_Png(Newest_Shot(), &now));
    int dark = 0;
    for (int x = 370; x < 440; ++x)
      for (int y = 95; y < 110; ++y) dark += now.At(x, y) == 0 ? 1 : 0;
    EXPECT_GT(dark, 20) << Newest_Shot();
  }
  Pause(500);
  // Chosen pixels of the results page: the screen as the program drew it.
  pngtest::Picture own;
  ASSERT_TRUE(pngtest::Read_Png(Newest_Shot(), &own));
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(Screen(&px, &w, &h));
  int same = 0, compared = 0;
  for (int y = 60; y < 260; y += 7)
    for (int x = 20; x < 900; x += 11) {
      if (ox_ + x >= w || oy_ + y >= h) continue;
      ++compared;
      if (px[size_t(oy_ + y) * size_t(w) + size_t(ox_ + x)] == own.At(x, y)) ++same;
    }
  EXPECT_EQ(same, compared);
  {
    std::filesystem::create_directories(JC_BINARY_DIR "/test-pictures/mainsheet");
    std::filesystem::copy_file(Newest_Shot(), JC_BINARY_DIR "/test-pictures/mainsheet/window_results.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // "Ende", then OK on "speichern und beenden" (the end dialog centred).
  Move(1250, 27);
  Click(1250, 27);
  seen = Next_Wait(seen);
  Click(640 + 129 - 40, 512 - 77 + 154 - 18);
  const int code = program_.Wait_Exit(budget_.Left(20000));
  EXPECT_EQ(code, 1) << program_.Err();
  FILE* f = std::fopen(Pos("B001_01.INP").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  JointData back{};
  EXPECT_NE(Read_Joint_Data(f, &back), JOINT_READ_ERROR);
  std::fclose(f);
  EXPECT_EQ(back.model.column.stiffener.thickness, 25.0);
  Free_Joint_Data(&back);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.tmp"));
}

}  // namespace
