// The program with its viewer in a real window on an Xvfb server, as an
// engineer uses it: the viewer's window beside the main sheet, a typed
// thickness left by one click on the results tab, a fourth bolt row's
// pitch on the sheet at once, the end dialog above every window, and no
// viewer left once the program has ended. Pictures of each step in
// the test's own folder (JC_PICTURES keeps them).

#include <fstream>
#include <sstream>

#include "mainsheet_fixture.h"
#include "ui/sheet_mirror.h"

namespace {

using namespace mainsheettest;

constexpr int kViewerW = 800, kViewerH = 600;
constexpr int kServerW = kScreenW + 8 + kViewerW + 12;

// The places the headless build of the same steps gives.
struct Places {
  Place further;     // "weitere Einstellungen" on register 1
  Place thickness;   // t_p on register 3
  Place rows;        // "Anzahl der Schraubenreihen" on register 3
  Place pitch_34;    // the index "3-4" of the new pitch
  Place welded;      // the option "geschweißter Anschluss" on register 3
  bool pitch_before = true;
};

// "Ausdrucksteuerung" centred on the 1280 x 1024 sheet: its view's origin,
// the option "ausführlich" in it, its cancel button, and the rows below the
// mode's choices.
constexpr int kPrintX0 = 640 - 185, kPrintY0 = 512 - 292, kPrintX1 = 640 + 184, kPrintY1 = 512 + 292;
constexpr int kPrintViewX = kPrintX0 + 10, kPrintViewY = kPrintY0 + 42;
constexpr int kDetailedX = kPrintViewX + 55 + 5, kDetailedY = kPrintViewY + 238 - 4;
constexpr int kPrintCancelX = kPrintX0 + 14 + 10, kPrintCancelY = kPrintY1 - 29 + 10;
constexpr int kLowerRowsY0 = kPrintViewY + 350, kLowerRowsY1 = kPrintY1 - 46;

class ViewerBesideWindow : public WindowSession {
 protected:
  ViewerBesideWindow() : WindowSession(170000, kServerW, "window_use") {}

  // Register 1, "weitere Einstellungen" on, register 3, the count 4: the
  // places of the fields on the way and the picture of the page then.
  Places Headless_Places() {
    Places p;
    int phase = 0;
    Call_While_Waiting([&] {
      if (phase == 0 && g_current_register == 1) {
        ViewNode* n = Page_Node(VIEW_CHECK_BOX, nullptr, "weitere Einstellungen");
        if (!n) return;
        p.further = Place_Of(n);
        Queue_Click_On(p.further);
        Platform_Queue_Idle();
        Tab(3);
        Platform_Queue_Idle();
        phase = 1;
      } else if (phase == 1 && g_current_register == 3) {
        ViewNode* t = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].end_plate.thickness);
        ViewNode* n = Page_Node(VIEW_NUMBER_FIELD, &g_sheet_mirror.side[0].bolt_rows);
        if (!t || !n) return;
        p.thickness = Place_Of(t);
        p.rows = Place_Of(n);
        if (ViewNode* w = Page_Node(VIEW_OPTION, nullptr, "geschweißter Anschluss")) p.welded = Place_Of(w);
        p.pitch_before = Page_Node(VIEW_TEXT, nullptr, "3-4") != nullptr;
        Queue_Click_On(p.rows);
        Platform_Queue_Edit_Text("4", 0);
        Platform_Queue_Idle();
        phase = 2;
      } else if (phase == 2 && g_sheet_mirror.side[0].bolt_rows == 4.0) {
        ViewNode* i = Page_Node(VIEW_TEXT, nullptr, "3-4");
        if (!i) return;
        p.pitch_34 = Place_Of(i);
        Shot("window_use_headless_rows_4");
        End_Choice(0);
        phase = 3;
      }
    });
    Tab(1);
    for (int i = 0; i < 4; ++i) Platform_Queue_Idle();
    EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
    EXPECT_EQ(phase, 3);
    g_while_waiting = nullptr;
    return p;
  }

  void Screen_Png(const std::string& name) {
    EXPECT_TRUE(window_.Write_Screen(0, 0, kServerW, kScreenH, pictures_ + "/" + name + ".png"));
  }

  // The processes of the test's display whose command line holds `part`.
  std::vector<pid_t> Processes_With(const std::string& part) {
    std::vector<pid_t> found;
    const xvfbtest::Run r = xvfbtest::Run_Program({xvfbtest::Find_Program("pgrep"), "-f", part}, {}, 3000);
    std::istringstream in(r.out);
    const std::string display = "DISPLAY=" + window_.Display();
    for (pid_t pid; in >> pid;) {
      std::ifstream env("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
      std::string all((std::istreambuf_iterator<char>(env)), std::istreambuf_iterator<char>());
      if (all.find(display + std::string(1, '\0')) != std::string::npos) found.push_back(pid);
    }
    return found;
  }
  // The children of a process (pgrep by the parent's id).
  static std::vector<pid_t> Children_Of(pid_t parent) {
    std::vector<pid_t> found;
    const xvfbtest::Run r = xvfbtest::Run_Program({xvfbtest::Find_Program("pgrep"), "-P", std::to_string(parent)}, {}, 3000);
    std::istringstream in(r.out);
    for (pid_t pid; in >> pid;) found.push_back(pid);
    return found;
  }
};

// The share of chosen pixels of a rectangle in which two pictures differ.
double Differ(const pngtest::Picture& a, const pngtest::Picture& b, int x0, int y0, int x1, int y1) {
  int same = 0, compared = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      ++compared;
      same += a.At(x, y) == b.At(x, y);
    }
  return compared ? 1.0 - double(same) / compared : 1.0;
}

TEST_F(ViewerBesideWindow, TheViewerBesideOneClickPerActionTheNewRowAndTheEnd) {
  const Places at = Headless_Places();
  ASSERT_FALSE(at.pitch_before);
  pngtest::Picture headless_rows;
  ASSERT_TRUE(pngtest::Read_Png(Pictures() + "/window_use_headless_rows_4.png", &headless_rows));
  Fresh_Example();

  ASSERT_TRUE(Start_On_Example(JC_BINARY_DIR "/jointcalc")) << window_.Err();
  const pid_t program = window_.Program_Pid();
  // The viewer: a child of the program, its window beside the main sheet.
  const std::string viewer = window_.Find_Window("^Position 1", kViewerW, kViewerH);
  ASSERT_FALSE(viewer.empty()) << window_.Err();
  int vx = 0, vy = 0;
  window_.Geometry(viewer, &vx, &vy, nullptr, nullptr);
  EXPECT_GE(vx, kScreenW) << "the viewer's window lies over the main sheet";
  const std::vector<pid_t> children = Children_Of(program);
  ASSERT_EQ(children.size(), 1u);
  const pid_t viewer_pid = children[0];
  Screen_Png("a1_viewer_beside");

  // (b) A thickness typed, Return, one click on "Ergebnisse".
  ASSERT_TRUE(Open_Register(3, "b1_register_3"));
  window_.Click(at.thickness.x, at.thickness.y);
  window_.Type("25");
  window_.Key("Return");
  window_.Pause(300);
  Screen_Png("b2_thickness_25_return");
  window_.Click(Tab_X(153, 5), kTabY);
  EXPECT_TRUE(window_.Wait_For_Picture(Shows_Register(5), 10000, nullptr)) << "one click did not open the results";
  window_.Pause(500);
  Keep("b3_results_after_one_click");
  Screen_Png("b3_results_after_one_click");

  // (c) "weitere Einstellungen", register 3, the bolt rows 3 -> 4 with Return.
  ASSERT_TRUE(Open_Register(1, "c1_register_1"));
  int seen = window_.Shots();
  window_.Click(at.further.x, at.further.y);
  window_.Next_Wait(seen, 6000);
  ASSERT_TRUE(Open_Register(3, "c2_register_3"));
  window_.Click(at.rows.x, at.rows.y);
  window_.Type("4");
  seen = window_.Shots();
  window_.Key("Return");
  window_.Next_Wait(seen, 6000);
  window_.Pause(500);
  Keep("c3_bolt_rows_4");
  Screen_Png("c3_bolt_rows_4");
  pngtest::Picture own;
  ASSERT_TRUE(pngtest::Read_Png(window_.Newest_Shot(), &own));
  // The row of p3-4 (its label, index and field) as the headless page has it.
  const int px = at.pitch_34.x, py = at.pitch_34.y;
  EXPECT_EQ(Differ(own, headless_rows, px - 40, py - 12, px + 120, py + 8), 0.0) << "no p3-4 field on the sheet";

  // (d) What a user sees: the active tab, the right side welded with its
  // notes, and the print control before and after "ausführlich" (the rows
  // below the mode's choices stay where they were).
  Screen_Png("d1_register_3_active_tab");
  seen = window_.Shots();
  window_.Click(at.welded.x, at.welded.y);
  window_.Next_Wait(seen, 6000);
  Keep("d2_right_side_welded");
  Screen_Png("d2_right_side_welded");
  window_.Click(Bar_Button_X(MAIN_BUTTON_PRINT_CONTROL), kBarButtonY);
  ASSERT_TRUE(window_.Wait_For_Shot_Named("Ausdrucksteuerung", 8000));
  Keep("d3_print_control");
  Screen_Png("d3_print_control");
  pngtest::Picture tabular, detailed;
  ASSERT_TRUE(pngtest::Read_Png(window_.Newest_Shot(), &tabular));
  seen = window_.Shots();
  window_.Click(kDetailedX, kDetailedY);
  window_.Next_Wait(seen, 6000);
  Keep("d4_print_control_detailed");
  Screen_Png("d4_print_control_detailed");
  ASSERT_TRUE(pngtest::Read_Png(window_.Newest_Shot(), &detailed));
  EXPECT_NE(Differ(tabular, detailed, kPrintX0, kPrintY0, kPrintX1, kPrintY1), 0.0) << "the choice was not taken";
  EXPECT_EQ(Differ(tabular, detailed, kPrintViewX, kLowerRowsY0, kPrintX1 - 30, kLowerRowsY1), 0.0)
      << "the rows below the mode moved";
  seen = window_.Shots();
  window_.Click(kPrintCancelX, kPrintCancelY);
  window_.Next_Wait(seen, 6000);

  // (a) "Ende": the end dialog on the screen above every window, its button
  // takes effect with one click.
  window_.Click(Bar_Button_X(MAIN_BUTTON_END), kBarButtonY);
  ASSERT_TRUE(window_.Wait_For_Shot_Named("BEARBEITUNG", 8000));
  window_.Pause(500);
  Keep("a2_end_dialog");
  Screen_Png("a2_end_dialog_on_screen");
  pngtest::Picture dialog;
  ASSERT_TRUE(pngtest::Read_Png(window_.Newest_Shot(), &dialog));
  EXPECT_EQ(Differing(dialog, kEndX0, kEndY0, kEndX1, kEndY1), 0.0) << "the end dialog is covered on the screen";
  window_.Click(kEndWithoutSavingX, kEndWithoutSavingY);
  window_.Click(kEndOkX, kEndOkY);
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_NOT_SAVED) << window_.Err();
  Screen_Png("a3_after_the_end");
  // No viewer of the program is left: not by the viewer's id, not by its
  // hand-over on this display.
  EXPECT_NE(kill(viewer_pid, 0), 0) << "the viewer outlived the program";
  EXPECT_TRUE(Processes_With("B001_01.tmp").empty());
  EXPECT_FALSE(Exists("B001_01.tmp"));
}

// A screen with no room beside the main sheet: no viewer starts, and the
// sketch stays on the sheet (the settings register draws it).
class SmallScreenWindow : public ViewerBesideWindow {
 protected:
  SmallScreenWindow() {
    screen_w_ = kScreenW;
    pictures_ = Pictures() + "/window_use_small_screen";
  }
};

// The pixels of the sketch areas' own background (the platform colour -21)
// in a picture of the main sheet.
int Sketch_Background_Pixels(const pngtest::Picture& p) {
  int n = 0;
  for (int y = 0; y < p.height; y += 2)
    for (int x = 0; x < p.width; x += 2) n += p.At(x, y) == 0xECE9D8;
  return n;
}

TEST_F(SmallScreenWindow, TheSketchStaysOnTheSheetWithoutRoomBesideIt) {
  Fresh_Example();
  ASSERT_TRUE(Start_On_Example(JC_BINARY_DIR "/jointcalc")) << window_.Err();
  pngtest::Picture own;
  ASSERT_TRUE(pngtest::Read_Png(window_.Newest_Shot(), &own));
  Keep("small_register_1");
  EXPECT_TRUE(window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/small_screen_register_1.png"));
  // Given the time a viewer takes to open its window: none opened.
  window_.Pause(3000);
  EXPECT_TRUE(Children_Of(window_.Program_Pid()).empty()) << "a viewer started over the main sheet";
  EXPECT_GT(Sketch_Background_Pixels(own), 2000) << "no sketch on the settings register";
  window_.Click(Bar_Button_X(MAIN_BUTTON_END), kBarButtonY);
  ASSERT_TRUE(window_.Wait_For_Shot_Named("BEARBEITUNG", 8000));
  window_.Click(kEndWithoutSavingX, kEndWithoutSavingY);
  window_.Click(kEndOkX, kEndOkY);
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_NOT_SAVED) << window_.Err();
}

}  // namespace
