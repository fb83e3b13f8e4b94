// The interactive program headless, in-process: the shipped example opened in
// its main sheet, driven through the platform's input queue (register tabs,
// the bar's buttons, the end dialog, the window's close box, clicks and typed
// values), what each session leaves in the position's files and the platform
// log; and the same session of a user in a real window under Xvfb.

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "core/poslock.h"
#include "mainsheet_fixture.h"

namespace {

using namespace mainsheettest;

TEST_F(MainSheet, StartUpSetsTheWindowAndTheSheetUpBeforeTheLoop) {
  // At the first wait: the bar drawn with its normal cells, the view active.
  std::vector<uint32_t> cells;
  int shown_register = 0, handover = 0;
  Call_While_Waiting([&] {
    if (!cells.empty()) return;
    for (int i = 0; i < 8; ++i) cells.push_back(Pixel(kBarX0 + g_main_iconbar.buttons[i].x + 3, 3 + 6 + 3));
    shown_register = g_current_register;
    handover = Logged("SPAWN ") && Logged("SHEET ");
    Shot("register_1");
  });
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

// The tabs on the screen: their outlines at the strip's x ranges (the left
// edge light on the selected tab, in the shadow's shade on the others behind
// it, the right one dark), and a click on each selects its register;
// 161 and 165 have four, no column and no left connection, and nothing right
// of them; 153 has six.
TEST_F(MainSheet, TheTabsOfEachApplicationOnTheScreen) {
  const struct {
    int app;
    std::vector<int> registers;  // in strip order
  } cases[] = {{161, {1, 3, 4, 5}}, {165, {1, 3, 4, 5}}, {153, {1, 2, 3, 6, 4, 5}}};
  constexpr uint32_t kLight = Rgb(255, 255, 255), kShadow = Rgb(128, 128, 128), kDark = Rgb(64, 64, 64);
  constexpr int kRowY = 30;  // across the tabs, below the selected one's top
  for (const auto& c : cases) {
    App(c.app);
    std::vector<uint32_t> row;
    std::vector<int> shown;
    Call_While_Waiting([&] {
      if (row.empty()) {
        for (int x = 0; x < 500; ++x) row.push_back(Pixel(x, kRowY));
        Shot("tabs_" + std::to_string(c.app));
      }
      if (shown.empty() || shown.back() != g_current_register) shown.push_back(g_current_register);
    });
    // The tabs from right to left, then right of the last one.
    for (int i = int(c.registers.size()) - 1; i >= 0; --i) {
      Platform_Queue_Click(4 + 71 * i + 35, kRowY);
      Platform_Queue_Idle();
    }
    Platform_Queue_Click(4 + 71 * int(c.registers.size()) + 35, kRowY);
    Platform_Queue_Idle();
    End_Choice(-1);
    Session();
    ASSERT_EQ(row.size(), 500u) << c.app;
    const int n = int(c.registers.size());
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(row[size_t(4 + 71 * i)], i == 0 ? kLight : kShadow) << c.app << " tab " << i;
      EXPECT_EQ(row[size_t(74 + 71 * i)], kDark) << c.app << " tab " << i;
    }
    // Right of the last tab the strip's face only.
    for (int x = 74 + 71 * (n - 1) + 1; x < 500; ++x) {
      EXPECT_NE(row[size_t(x)], kLight) << c.app << " x " << x;
      EXPECT_NE(row[size_t(x)], kShadow) << c.app << " x " << x;
      EXPECT_NE(row[size_t(x)], kDark) << c.app << " x " << x;
    }
    std::vector<int> expected{1};
    for (int i = n - 1; i >= 0; --i)
      if (expected.back() != c.registers[size_t(i)]) expected.push_back(c.registers[size_t(i)]);
    EXPECT_EQ(shown, expected) << c.app;
    EXPECT_EQ(g_current_register, 1) << c.app << ": the click beside the tabs selects nothing";
  }
}

// Each tab carries its label inside its outline, in black, the current
// register's in the accent colour, and keeps it after the user has gone to
// another register (the sheet's activation and the strip's redraw paint
// over the strip).
TEST_F(MainSheet, EachTabShowsItsLabelOnTheScreen) {
  const struct {
    int app;
    std::vector<std::string> labels;  // in strip order
  } cases[] = {{153, {"Einstellungen", "St\x81tze", "Anschluss", "rechts", "Anschluss", "links", "Schnittgr\x94\xE1" "en",
                      "Ergebnisse"}},
               {161, {"Einstellungen", "Anschluss", "Schnittgr\x94\xE1" "en", "Ergebnisse"}}};
  for (const auto& c : cases) {
    App(c.app);
    SheetRegister regs[SHEET_REGISTER_COUNT];
    const int n = Sheet_Registers(c.app, regs);
    std::vector<std::vector<int>> ink;  // black pixels inside each tab, per wait
    std::vector<std::string> texts;
    Call_While_Waiting([&] {
      std::vector<int> per_tab;
      for (int i = 0; i < n; ++i) {
        int count = 0;
        const uint32_t label = regs[i].number == g_current_register ? Rgb(10, 36, 106) : 0;
        for (int y = 10; y < 54; ++y)
          for (int x = regs[i].x0 + 2; x < regs[i].x1 - 2; ++x) count += Pixel(x, y) == label ? 1 : 0;
        per_tab.push_back(count);
      }
      ink.push_back(per_tab);
      if (!texts.empty()) return;
      for (const PlatformDrawCall& call : Platform_Draw_Calls())
        if (call.name == "pxText" && !call.args.empty() && call.args[1] < 55) texts.push_back(call.text);
    });
    Platform_Draw_Calls_Record(1);
    Tab(4);
    Platform_Queue_Idle();
    Tab(1);
    Platform_Queue_Idle();
    End_Choice(-1);
    Session();
    Platform_Draw_Calls_Record(0);
    ASSERT_GE(ink.size(), 3u) << c.app;
    for (const std::vector<int>& wait : ink)
      for (int i = 0; i < n; ++i) EXPECT_GT(wait[size_t(i)], 40) << c.app << " tab " << i;
    EXPECT_EQ(texts, c.labels) << c.app;
  }
}

// Each entry of the results register computes once, without writing the
// printout; passes on the register compute nothing more; leaving without a
// save ends 0 and the input file is as before.
TEST_F(MainSheet, TheResultsTabComputesOncePerEntryWithoutAPrintout) {
  const std::string before = Read_File(Pos("B001_01.INP"));
  const CountedRecordCalls counted;
  std::vector<int> at_wait;  // calculations at each wait on register 5
  Call_While_Waiting([&] {
    if (g_current_register == 5) at_wait.push_back(CountedRecordCalls::calculations);
  });
  Tab(5);
  for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
  Tab(1);
  Tab(5);
  Platform_Queue_Idle();
  End_Choice(0);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  // One calculation on the first entry, through its passes; one more on
  // the second.
  ASSERT_GE(at_wait.size(), 4u);
  EXPECT_TRUE(std::is_sorted(at_wait.begin(), at_wait.end()));
  EXPECT_EQ(at_wait.front(), 1);
  EXPECT_EQ(at_wait[2], 1) << "a pass on the register computed again";
  EXPECT_EQ(at_wait.back(), 2);
  EXPECT_EQ(CountedRecordCalls::calculations, 2);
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
  // The session's printout is a whole design with the example's 0.842 of
  // its batch printout (an earlier start in this process that had left the
  // plate outlines off computed no plastic moduli, and both printouts alike
  // carried the error).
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
  Call_While_Waiting([&] {
    const std::vector<std::string>& log = Platform_Log_Lines();
    if (shot || log.empty() || log.back() != "SHEET BEARBEITUNG BEENDEN") return;
    Shot("end_dialog");
    shot = true;
  });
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

// Button 8 on register 5 computes once more; the results stay.
TEST_F(MainSheet, TheAnnexButtonOnTheResultsRegisterComputes) {
  const CountedRecordCalls counted;
  Tab(5);
  Bar(MAIN_BUTTON_ANNEX);
  Platform_Queue_Key(KEY_ESCAPE);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(CountedRecordCalls::calculations, 2);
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
  Call_While_Waiting([&] {
    if (!appended) Write_File(path, exp + "angeh\x84ngt\n");
    appended = true;
    if (closed || !Logged("MSG Der aktuelle Datenzustand wurde gesichert.")) return;
    closed = true;
    Platform_Queue_Close();
    Platform_Queue_Answer(1);
  });
  Bar(MAIN_BUTTON_SAVE);
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  EXPECT_TRUE(Exists("B001_01.OLI"));
  EXPECT_EQ(Read_File(Pos("B001_01.EXP")), exp);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
}

// A position the reader refuses (an end-plate thickness of 1e16 on line 117;
// an overhang a hand edit put below what the beam's flange allows, which the
// reader's data check would move) is never overwritten and never opened with
// a value moved: the start names the file, the line, the field and why, and
// ends with 5, whatever the queue answers after it.
TEST_F(MainSheet, AnUnreadablePositionIsNamedAndLeftAsItIs) {
  struct Case {
    const char* was;
    const char* edited;
    const char* named;  // after the file's path
  };
  const Case cases[] = {
      {"\n 20.000000 180.000000 400.000000\n", "\n 1e16 180.000000 400.000000\n",
       ", Zeile 117, s0.end_plate.thickness = 1e+16: außerhalb -1e+15 ... 1e+15"},
      {"\n 80.000000 20.000000 200.000000", "\n -50.000000 20.000000 200.000000",
       ", Zeile 128, s0.end_plate_overhang_top = -50: außerhalb der Geometrie (mindestens -0.8·t_f,o = -8.56)"},
  };
  const std::string example = Read_File(Pos("B001_01.INP"));
  for (const Case& c : cases) {
    std::string text = example;
    ASSERT_NE(text.find(c.was), std::string::npos);
    text.replace(text.find(c.was), std::strlen(c.was), c.edited);
    for (int answer : {1, 0}) {
      SCOPED_TRACE(std::string(c.named) + ", answer " + std::to_string(answer));
      Write_File(Pos("B001_01.INP"), text);
      Platform_Log_Clear();
      Platform_Queue_Answer(answer);
      EXPECT_EQ(Session(), JC_EXIT_INPUT_UNREADABLE);
      EXPECT_EQ(Read_File(Pos("B001_01.INP")), text) << "byte for byte";
      EXPECT_FALSE(Exists("B001_01_BAK.INP"));
      std::string log;
      for (const std::string& l : Platform_Log_Lines()) log += l + "\n";
      EXPECT_TRUE(Logged("MSG " + Pos("B001_01.INP") + c.named)) << log;
      EXPECT_FALSE(Logged("MSG voreingestellte Werte gesetzt!"));
    }
  }
}

// One session per position. A second process holds the position's lock: the
// session and the batch refresh are refused with 4, the box naming that
// process, and nothing is touched; once it has ended, its stale lock is
// taken over with a note.
TEST_F(MainSheet, ASecondSessionOnAPositionIsRefused) {
  const std::string lock = Pos("B001_01.LCK");
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    PositionLockHolder h{};
    bool stale = false;
    int error = 0;
    const char taken = Position_Lock_Take(lock.c_str(), &h, &stale, &error) == POSITION_LOCK_TAKEN ? 'y' : 'n';
    if (write(ready[1], &taken, 1) != 1) _exit(2);
    char c = 0;
    if (read(release[0], &c, 1) < 0) _exit(2);
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  const std::string input = Read_File(Pos("B001_01.INP"));
  const auto names = shelltest::Names_In(pos_);
  const std::string who = "Die Position wird bereits bearbeitet (Prozess " + std::to_string(other) + ", seit ";
  EXPECT_EQ(Session(), JC_EXIT_START_REFUSED);
  EXPECT_TRUE(Logged("MSG " + who));
  EXPECT_EQ(Batch_Refresh(), JC_EXIT_START_REFUSED);
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), input);
  EXPECT_EQ(shelltest::Names_In(pos_), names) << "nothing written, nothing removed";
  // The other process ends without removing its lock.
  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  ASSERT_TRUE(std::filesystem::exists(lock));
  Platform_Log_Clear();
  End_Choice(0);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_TRUE(Logged("MSG Die Sperre einer beendeten Sitzung (Prozess " + std::to_string(other) +
                     ") wurde übernommen."));
  EXPECT_FALSE(std::filesystem::exists(lock)) << "the session's own lock goes with it";
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// "sichern", then "speichern und beenden": the backup is the input file as
// the session found it, not the one the first save wrote. The file at start
// ends with a blank line no save writes, so the two differ.
TEST_F(MainSheet, TheBackupIsThePositionAsTheSessionFoundIt) {
  const std::string start = Read_File(Pos("B001_01.INP")) + "\n";
  Write_File(Pos("B001_01.INP"), start);
  Bar(MAIN_BUTTON_SAVE);
  End_Choice(1);
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  EXPECT_TRUE(Logged("MSG Der aktuelle Datenzustand wurde gesichert."));
  EXPECT_NE(Read_File(Pos("B001_01.INP")), start);
  EXPECT_EQ(Read_File(Pos("B001_01_BAK.INP")), start);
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
  Call_While_Waiting([&] {
    if (M_XPOS != x) return;
    over.push_back(Pixel(cx, cy));
    Shot("bar_over_sichern");
  });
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

// The sheet on each register of the example, as a person sees it; the
// strip shows the register's tab selected also when the register was
// chosen by its code rather than by a click on the tab.
TEST_F(MainSheet, PicturesOfTheRegisters) {
  int shown = 0;
  std::vector<int> tabs;
  Call_While_Waiting([&] {
    if (g_current_register == shown) return;
    shown = g_current_register;
    tabs.push_back(Selected_Tab_On_Screen());
    Shot("register_" + std::to_string(shown));
  });
  for (int reg : {2, 3, 6, 4, 5}) Tab(reg);
  Platform_Queue_Idle();
  End_Choice(-1);
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(tabs, (std::vector<int>{1, 2, 3, 6, 4, 5}));
}


// ---------------------------------------------------------------------------

// A user's session: the end plate of the example made 25 mm thick on
// register 3, the results register, the preview, "Ende" and "speichern und
// beenden".
TEST_F(UserSession, AThickerEndPlateIsComputedSavedAndPrinted) {
  const std::string example = Read_File(Pos("B001_01.INP"));
  // An internal-force file of the frame programs: backed up while the
  // position is open, kept as it is when the session saves.
  const std::string exp = "Schnittgr\x94\xE1" "en\n";
  Write_File(Pos("B001_01.EXP"), exp);
  Run_Typing("25");
  ASSERT_TRUE(done_);
  EXPECT_EQ(code_, JC_EXIT_SAVED);
  EXPECT_TRUE(seen_.exp_backup);
  EXPECT_EQ(Read_File(Pos("B001_01.EXP")), exp);
  EXPECT_EQ(seen_.field_value, 25.0);
  // The results tab computed once, the end with saving once more for the
  // printout (through the printout's own run, not the loop's).
  EXPECT_EQ(seen_.calculations_on_entry, 1);
  EXPECT_EQ(calculations_, 1);

  // The results page with t_p = 25 (by hand: row 1's end plate in mode 2
  // 329.0 kN, the column web in compression 480.7 kN, M_j,Rd = 147.21 kNm):
  // U_m 120/147.21 = 0.815 and 90/147.21 = 0.611, U_MNV 0.550 of
  // Grundkombination 3; the example's 0.842, 0.631 and 0.551 (t_p = 20) each
  // come down, and no check of a combination rises above the example's.
  const ExampleByHand hand = Example_By_Hand(25.0, 90.0), before = Example_By_Hand(20.0, 90.0);
  EXPECT_NEAR(hand.Mj, 147.21, 0.005);
  EXPECT_NEAR(before.Mj, 142.54, 0.005);
  ASSERT_EQ(seen_.results.size(), 3u);
  const double example_U[3] = {0.842, 0.631, 0.551};
  for (int n = 0; n < 3; ++n) EXPECT_LT(seen_.results[size_t(n)].U, example_U[n] - 0.0005) << "Lk " << n + 1;
  EXPECT_NEAR(seen_.results[0].side[0].U_m, hand.U_m[0], 0.0005);
  EXPECT_NEAR(seen_.results[1].side[0].U_m, hand.U_m[1], 0.0005);
  EXPECT_NEAR(seen_.results[2].side[0].U_m, hand.U_mnv3, 0.0005);
  // The page shows the new figures: each combination's line and the
  // governing one top right.
  for (int n = 0; n < 3; ++n) {
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.0f%%", 100.0 * seen_.results[size_t(n)].U);
    const std::vector<std::string>& line = seen_.lines[n];
    EXPECT_NE(std::find(line.begin(), line.end(), percent), line.end()) << "Lk " << n + 1 << ": " << percent;
  }
  double governing = 0.0;
  for (const CombinationValues& r : seen_.results) governing = std::max(governing, r.U);
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.0f%%", 100.0 * governing);
  EXPECT_NE(std::find(seen_.governing.begin(), seen_.governing.end(), percent), seen_.governing.end()) << percent;

  // The preview with the printout's full path; the end removed the
  // temporary files.
  EXPECT_EQ(Count(View_Line()), 1);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.tmp"));

  Expect_Saved_As_Example(example, 25.0);

  // The printout gives t_p = 25 mm and the new M_j,Rd.
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  Write_File(Pictures() + "/user_session.OLI", oli);
  EXPECT_EQ(oli.find("Fehler bei der Berechnung"), std::string::npos);
  EXPECT_NE(oli.find(" Dicke t\xCE\\p\xCEr = 25.0 mm,"), std::string::npos);
  const std::string mj = "M\xCE\\j,Rd\xCEr = \xB2(F\xCE\\tr,Rd\xCEr\xCE/.\xCErh\xCE\\r\xCEr) = ";
  const size_t at = oli.find(mj);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::strtod(oli.c_str() + at + mj.size(), nullptr), hand.Mj, 0.05 + 0.005);
}

// The moment of Grundkombination 2 typed into the load table of register 4
// after the plate: the table takes the event itself, and the loop neither
// packs nor derives for it; the next pack (the results tab) carries the
// value into the record, and the results and the input file have it.
TEST_F(UserSession, AnEventTheLoadTableTakesSkipsThePack) {
  const std::string example = Read_File(Pos("B001_01.INP"));
  Run_Session("25", "110", "user_results_after_25_and_110");
  ASSERT_TRUE(done_);
  EXPECT_EQ(code_, JC_EXIT_SAVED);
  EXPECT_EQ(seen_.moment_value, 110.0);
  EXPECT_GE(seen_.packs_before_table, 0);
  EXPECT_EQ(seen_.packs_after_table, seen_.packs_before_table) << "the table's event was packed";
  // U_m = M_Ed/M_j,Rd with t_p = 25 (6.2.7.1, 6.25): 120/147.21 = 0.815 and
  // 110/147.21 = 0.747.
  const ExampleByHand hand = Example_By_Hand(25.0, 110.0);
  ASSERT_EQ(seen_.results.size(), 3u);
  EXPECT_NEAR(seen_.results[0].side[0].U_m, hand.U_m[0], 0.0005);
  EXPECT_NEAR(seen_.results[1].side[0].U_m, hand.U_m[1], 0.0005);
  EXPECT_NEAR(hand.U_m[1], 0.747, 0.0005);
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  ASSERT_EQ(back.loads.count, 3);
  EXPECT_EQ(back.loads.at_cut_system_axes[1].values[1], 110e6);
  EXPECT_EQ(back.loads.at_cut_system_axes[0].values[1], 120e6);
  EXPECT_EQ(back.model.side[0].end_plate.thickness, 25.0);
  Free_Joint_Data(&back);
  Expect_Saved_As_Example(example, 25.0, 110.0);
}

// Letters typed into the thickness: the number editor's box, the old value
// kept, and the input file saved as the example was.
TEST_F(UserSession, LettersTypedIntoTheThicknessAreRefused) {
  const std::string example = Read_File(Pos("B001_01.INP"));
  Run_Typing("abc");
  ASSERT_TRUE(done_);
  EXPECT_EQ(code_, JC_EXIT_SAVED);
  EXPECT_TRUE(Logged("MSG Keine g\x81ltige Zahl: abc"));
  EXPECT_EQ(seen_.field_value, 20.0);
  Expect_Saved_As_Example(example, 20.0);
}

// An overhang typed below what the end plate's geometry allows (-0.8·t_f of
// the beam's flange, here 10.7 mm thick): the box names the field, the rule
// and its value now, the old overhang is kept and saved as it was; nothing
// moves the typed value onto the bound without a word.
TEST_F(UserSession, AnOverhangBelowTheGeometrysBoundIsRefused) {
  const std::string example = Read_File(Pos("B001_01.INP"));
  int phase = 0;
  double before = 0.0;
  Call_While_Waiting([&] {
    if (phase == 0 && g_current_register == 3) {
      ViewNode* n = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].end_plate_overhang_top);
      if (!n) return;
      before = g_joint.model.side[0].end_plate_overhang_top;
      Queue_Click_On(Place_Of(n));
      Platform_Queue_Edit_Text("-12", 0);
      Platform_Queue_Idle();
      Platform_Queue_Idle();
      End_Choice(1);
      phase = 1;
    }
  });
  Tab(3);
  for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  ASSERT_EQ(phase, 1);
  EXPECT_TRUE(Logged("MSG Außerhalb des zulässigen Bereichs: -12"));
  EXPECT_TRUE(Logged("MSG Überstandshöhe oben h_p,o: Zulässig: -0.8·t_f,o = -8.56"));
  EXPECT_TRUE(Logged("MSG Der bisherige Wert"));
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  EXPECT_EQ(back.model.side[0].end_plate_overhang_top, before);
  Free_Joint_Data(&back);
}

// A change on register 2 builds the page again and hands the record over,
// but leaves the settings register's requests (here a pending copy) alone;
// a change on register 1 carries them out.
TEST_F(UserSession, OnlyTheSettingsAndConnectionRegistersServeTheRequests) {
  for (int reg : {2, 1}) {
    Platform_Log_Clear();
    int phase = 0, handovers_before = 0;
    Call_While_Waiting([&] {
      if (g_current_register != reg || phase > 0) return;
      ViewNode* box = reg == 2 ? Page_Node(VIEW_CHECK_BOX, nullptr, "Verst\x84rkung des St\x81tzenprofils durch Stegsteifen")
                               : Page_Node(VIEW_CHECK_BOX, nullptr, "weitere Einstellungen");
      if (!box) return;
      g_export_request = 1;
      handovers_before = Count("SPAWN");
      Queue_Click_On(Place_Of(box));
      for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
      End_Choice(0);
      phase = 1;
    });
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

// The column stiffeners switched on on register 2 and their thickness typed:
// saved and printed.
TEST_F(UserSession, AStiffenerThicknessTypedOnTheColumnRegisterIsSavedAndPrinted) {
  int phase = 0;
  Call_While_Waiting([&] {
    if (g_current_register != 2 || phase > 1) return;
    if (phase == 0) {
      ViewNode* box = Page_Node(VIEW_CHECK_BOX, nullptr, "Verst\x84rkung des St\x81tzenprofils durch Stegsteifen");
      if (!box) return;
      Queue_Click_On(Place_Of(box));
      // The queue kept going, so that the next build is seen here.
      for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
      phase = 1;
      return;
    }
    ViewNode* t = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.column.stiffener.thickness);
    if (!t) return;
    Queue_Click_On(Place_Of(t));
    Platform_Queue_Edit_Text("25", 0);
    Platform_Queue_Idle();
    Tab(5);
    End_Choice(1);
    phase = 2;
  });
  Tab(2);
  for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  ASSERT_EQ(phase, 2);
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  EXPECT_EQ(back.model.column.stiffener.thickness, 25.0);
  EXPECT_GT(back.model.column.stiffener_count, 0);
  Free_Joint_Data(&back);
  EXPECT_NE(Read_File(Pos("B001_01.OLI")).find(" Dicke t\xCE\\st\xCEr = 25.0 mm,"), std::string::npos);
}

}  // namespace

namespace {

using namespace mainsheettest;

// The same session in a real window (CTest gives it 120 s).
class MainSheetWindow : public WindowSession {
 protected:
  MainSheetWindow() : WindowSession(110000, kScreenW, "window") {}
};

// A negative thickness typed in the window: the box names the field and its
// range, and the old thickness is saved.
TEST_F(MainSheetWindow, ANegativeThicknessIsRefusedWithTheFieldsName) {
  Run_Typing("25");
  ASSERT_TRUE(done_);
  const Place field = seen_.field;
  Fresh_Example();
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(JC_BINARY_DIR "/jointcalc", alone);
  ASSERT_TRUE(Start_On_Example(alone)) << window_.Err();
  ASSERT_TRUE(Open_Register(3, "register_3"));
  window_.Click(field.x, field.y);
  window_.Pause(500);  // the field's editor opens
  window_.Key("minus");  // a text starting with "-" would read as an option of the typing tool
  window_.Type("12");
  window_.Key("Return");
  const bool boxed = window_.Wait_For_Shot_Named("Blechdicke", 8000);
  window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/xvfb_refused_thickness.png");
  ASSERT_TRUE(boxed) << "the box has the field's name as its title";
  Keep("refused_thickness");
  window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/xvfb_refused_thickness.png");
  window_.Key("Return");
  Go_On();
  ASSERT_TRUE(End_With_Saving("end_dialog_after_refusal"));
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_SAVED) << window_.Err();
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  EXPECT_EQ(back.model.side[0].end_plate.thickness, 20.0);
  Free_Joint_Data(&back);
}

// The overhang below -0.8·t_f typed in the real window: the box, titled by
// the field's name, gives the geometry's bound; the old overhang is saved.
TEST_F(MainSheetWindow, AnOverhangBelowTheGeometrysBoundIsRefusedInTheWindow) {
  // Where the headless build of register 3 places the overhang's field.
  Place field;
  bool found = false;
  Call_While_Waiting([&] {
    if (found || g_current_register != 3) return;
    const ViewNode* n = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].end_plate_overhang_top);
    if (!n) return;
    field = Place_Of(n);
    found = true;
    End_Choice(0);
  });
  Tab(3);
  for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
  Session();
  ASSERT_TRUE(found);
  Fresh_Example();
  JointData example{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &example));
  const double before = example.model.side[0].end_plate_overhang_top;
  Free_Joint_Data(&example);
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(JC_BINARY_DIR "/jointcalc", alone);
  ASSERT_TRUE(Start_On_Example(alone)) << window_.Err();
  ASSERT_TRUE(Open_Register(3, "register_3"));
  const int seen = window_.Shots();
  window_.Click(field.x, field.y);
  window_.Next_Wait(seen, 4000);  // the field's editor opens
  window_.Key("minus");  // a text starting with "-" would read as an option of the typing tool
  window_.Type("12");
  window_.Key("Return");
  const bool boxed = window_.Wait_For_Shot_Named("oben_h_p_o", 8000);
  window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/xvfb_refused_overhang.png");
  ASSERT_TRUE(boxed) << "the box has the field's name as its title";
  Keep("refused_overhang");
  window_.Key("Return");
  Go_On();
  ASSERT_TRUE(End_With_Saving("end_dialog_after_refused_overhang"));
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_SAVED) << window_.Err();
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  EXPECT_EQ(back.model.side[0].end_plate_overhang_top, before);
  Free_Joint_Data(&back);
}

TEST_F(MainSheetWindow, AUserTypesAThicknessAndSaves) {
  // Where the headless build of the same session places the field, and its
  // results page as the program draws it there.
  Run_Typing("25");
  ASSERT_TRUE(done_);
  const Place field = seen_.field;
  pngtest::Picture headless;
  ASSERT_TRUE(pngtest::Read_Png(Pictures() + "/user_results_after_25.png", &headless));
  Fresh_Example();
  const std::string example = Read_File(Pos("B001_01.INP"));
  // The program alone in a folder: no viewer beside it opens its window over
  // the main sheet (the whole program's window test has it).
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(JC_BINARY_DIR "/jointcalc", alone);
  ASSERT_TRUE(Start_On_Example(alone)) << window_.Err();
  ASSERT_TRUE(Open_Register(3, "register_3"));
  Type_Into(field, "25", "register_3_after_25");
  ASSERT_TRUE(Results_As(headless, "register_5_after_25"));
  window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/xvfb_register_5.png");
  ASSERT_TRUE(End_With_Saving("end_dialog"));
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_SAVED) << window_.Err();
  Expect_Saved_As_Example(example, 25.0);
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find(" Dicke t\xCE\\p\xCEr = 25.0 mm,"), std::string::npos);
  EXPECT_NE(oli.find("M\xCE\\j,Rd\xCEr = \xB2(F\xCE\\tr,Rd\xCEr\xCE/.\xCErh\xCE\\r\xCEr) = 147.2 kNm"), std::string::npos);
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.tmp"));
}

}  // namespace
