// The wait of a sheet over the queue: what each event does, the way out of
// an unanswered wait, drags, close and resize requests, the return flag.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sheet_fixture.h"

namespace {

using namespace sheettest;

TEST_F(SheetTest, ExitBeforeInitAndTwiceIsHarmless) {
  Exit_Prop_Sheets();
  Exit_Prop_Sheets();
  Undefine_Prop_Sheet();
  Init_Prop_Sheets();
  Init_Prop_Sheets();
  Build_Sheet();
  Exit_Prop_Sheets();
  Exit_Prop_Sheets();
  Platform_Queue_Code(5);
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
}

// The events of each case, then kNothing: the code the wait ends with.
struct EventCase {
  const char* what;
  std::function<void()> queue;
  int code;
};

TEST_F(SheetTest, EventsEndTheWaitWithTheirElementsCode) {
  const EventCase cases[] = {
      {"click on area A only", [] { Platform_Queue_Click(120, 120); }, kAreaA},
      {"click where A and the newer B overlap", [] { Platform_Queue_Click(170, 170); }, kAreaB},
      {"click on B only", [] { Platform_Queue_Click(230, 230); }, kAreaB},
      {"click on the disabled area", [] { Platform_Queue_Click(320, 120); }, kNothing},
      {"right click on area A", [] { Platform_Queue_Press(120, 120, 2); }, kAreaA},
      {"click on the cancel button", [] { Platform_Queue_Click(45, 265); }, kCancel},
      {"right click on the OK button", [] { Platform_Queue_Press(565, 265, 2); }, kNothing},
      {"click on the third tab", [] { Platform_Queue_Click(250, 310); }, kTab3},
      {"click on the inactive tab", [] { Platform_Queue_Click(170, 310); }, kNothing},
      {"click on the page below the tabs", [] { Platform_Queue_Click(250, 330); }, kNothing},
      {"move into the move area", [] { Platform_Queue_Move(310, 210); }, kMoveArea},
      {"move over area A, no move area", [] { Platform_Queue_Move(120, 120); }, kNothing},
      {"Escape", [] { Platform_Queue_Key(KEY_ESCAPE); }, kCancel},
      {"Enter", [] { Platform_Queue_Key(KEY_ENTER); }, kOk},
      {"F1 shows help and waits on", [] { Platform_Queue_Key(KEY_F1); }, kNothing},
      {"a key over nothing", [] { Platform_Queue_Key('x'); }, kNothing},
      {"a wheel step", [] { Platform_Queue_Wheel(-1); }, kNothing},
      {"an idle tick", [] { Platform_Queue_Idle(); }, kNothing},
      {"an answer for a menu that is not open", [] { Platform_Queue_Menu_Pick("a/b"); }, kNothing},
  };
  for (const EventCase& c : cases) {
    Platform_Reset();
    Platform_Log_Mute(1);
    Build_Sheet();
    c.queue();
    Platform_Queue_Code(kNothing);
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.what;
  }
}

TEST_F(SheetTest, KeysOverAnAreaEndWithItsCodeAndStayPending) {
  Build_Sheet();
  Platform_Queue_Move(120, 120);
  Platform_Queue_Key('x');
  EXPECT_EQ(Edit_Prop_Sheet(), kAreaA);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 'x');
  EXPECT_EQ(hitkey(), 'x');
  EXPECT_EQ(getkey(), 'x');
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(getkey(), -1);
  // A key the program leaves is gone when the next wait begins.
  Platform_Queue_Key('y');
  EXPECT_EQ(Edit_Prop_Sheet(), kAreaA);
  Platform_Queue_Click(45, 265);
  EXPECT_EQ(Edit_Prop_Sheet(), kCancel);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
  EXPECT_EQ(hitkey(), -1);
}

TEST_F(SheetTest, HelpButtonAndF1ShowTheTopicAndTheWaitGoesOn) {
  Init_Helpview("/hilfe", "MRGH_153.HLP");
  Build_Sheet();
  Platform_Queue_Click(505, 265);
  Platform_Queue_Key(KEY_F1);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  int shown = 0;
  for (const std::string& l : Platform_Log_Lines()) shown += l == "HELP MRGH_153.HLP TOPIC";
  EXPECT_EQ(shown, 2);
}

TEST_F(SheetTest, AClickedTabIsShownSelected) {
  Build_Sheet();
  // The selected tab reaches the strip's top edge in the light shade, the
  // accent along its top, its face the sheet's and open into the page (no
  // edge at y 319); the others start 3 px lower in the shadow's shade, their
  // faces darker, the page's light edge under them.
  const uint32_t light = Rgb(255, 255, 255), shadow = Rgb(128, 128, 128), accent = Rgb(10, 36, 106);
  const uint32_t face = Rgb(212, 208, 200), behind = Rgb(185, 182, 175);
  EXPECT_EQ(Px(60, 300), light);
  EXPECT_EQ(Px(60, 301), accent);
  EXPECT_EQ(Px(60, 310), face);
  EXPECT_EQ(Px(60, 319), face);
  EXPECT_NE(Px(230, 300), light);
  EXPECT_EQ(Px(230, 303), shadow);
  EXPECT_EQ(Px(250, 310), behind);
  EXPECT_EQ(Px(250, 319), light);
  Platform_Queue_Click(250, 310);
  EXPECT_EQ(Edit_Prop_Sheet(), kTab3);
  EXPECT_EQ(Px(230, 300), light);
  EXPECT_EQ(Px(250, 310), face);
  EXPECT_NE(Px(60, 300), light);
  EXPECT_EQ(Px(60, 303), shadow);
  EXPECT_EQ(Px(60, 310), behind);
  // Selecting without a wait shows it too; an inactive member is not shown.
  Set_Selected_Register_Member(strip, kTab1);
  EXPECT_EQ(Px(60, 300), light);
  EXPECT_NE(Px(150, 303), light);
}

TEST_F(SheetTest, TheNoFrameFlagReachesOnlyTheNextSheet) {
  uint32_t face = Rgb(212, 208, 200), emphasised = Rgb(10, 36, 106);
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(10, 10, 209, 109, 1, 1, "ohne", 10, 1);
  Activate_Prop_Sheet();
  EXPECT_EQ(Px(15, 15), face);
  Define_Prop_Sheet(300, 10, 499, 109, 1, 1, "mit", 10, 1);
  Activate_Prop_Sheet();
  EXPECT_EQ(Px(305, 15), emphasised);
}

TEST_F(SheetTest, TheScreenBaseBoundsCheckPropSheetFrames) {
  struct Case {
    int in[4], out[4];
  };
  Set_Prop_Sheet_Screen_Base(2, 2, 630, 470);
  const Case cases[] = {
      {{-50, 10, 149, 109}, {2, 10, 201, 109}},     // moved right onto the base
      {{600, 400, 699, 499}, {531, 371, 630, 470}},  // moved up and left
      {{0, 0, 799, 99}, {2, 2, 801, 101}},          // wider than the base: its top left
  };
  for (const Case& c : cases) {
    int x0 = c.in[0], y0 = c.in[1], x1 = c.in[2], y1 = c.in[3];
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>(c.out, c.out + 4)));
  }
}

TEST_F(SheetTest, ADragAddsToTheDisplacementAndMovesTheSheet) {
  Define_Prop_Sheet(100, 100, 299, 199, 1, 0, "klein", 10, 1);
  Add_Escape_Area_to_PS(150, 150, 199, 179, 1, kAreaA);
  Activate_Prop_Sheet();
  int dx = 9, dy = 9;
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  uint32_t bar = Px(105, 105);
  Platform_Queue_Drag(30, -20);
  Platform_Queue_Drag(5, 5);
  Platform_Queue_Click(190, 140);  // the area's old place plus the drag
  EXPECT_EQ(Edit_Prop_Sheet(), kAreaA);
  EXPECT_EQ(dx, 35);
  EXPECT_EQ(dy, -15);
  int ix = 0, iy = 0;
  Inquire_Prop_Sheet_Displacement(&ix, &iy);
  EXPECT_EQ(ix, 35);
  EXPECT_EQ(iy, -15);
  EXPECT_EQ(Px(140, 90), bar);                      // the title bar went along
  EXPECT_EQ(Px(105, 195), Rgb(212, 208, 200));      // and gave back what it covered
  // The title bar held and let go elsewhere is a drag too.
  Platform_Queue_Press(140, 90, 1);
  Platform_Queue_Move(150, 100);
  Platform_Queue_Release(160, 110, 1);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  EXPECT_EQ(dx, 55);
  EXPECT_EQ(dy, 5);
}

int g_close_calls = 0;
int g_close_answer = 0;
int Close_Function(void) {
  ++g_close_calls;
  return g_close_answer;
}
int g_exit_code = -1;
void Exit_Hook(int code) { g_exit_code = code; }

TEST_F(SheetTest, TheCloseBoxAsksTheCloseFunctionOrEndsWithTheBreakCode) {
  Platform_Set_Exit_Hook(&Exit_Hook);
  QVXSetCloseFct(&Close_Function);
  struct Case {
    const char* what;
    int answer, break_code;
    int code, calls, exit_code;
  };
  const Case cases[] = {
      {"refused: the wait goes on", QVX_CLOSE_REFUSE, -1, kNothing, 1, -1},
      {"accepted: the program ends with 0", QVX_CLOSE_ACCEPT, -1, 0, 1, 0},
      {"the window-break code", QVX_CLOSE_ACCEPT, 2, 2, 0, -1},
  };
  for (const Case& c : cases) {
    g_close_calls = 0;
    g_close_answer = c.answer;
    g_exit_code = -1;
    Define_Prop_Sheet(10, 10, 209, 109, 1, 0, "Kommentar", 10, 1);
    if (c.break_code >= 0) Set_Windows_Break_Button(c.break_code);
    Activate_Prop_Sheet();
    Platform_Queue_Close();
    Platform_Queue_Code(kNothing);
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.what;
    EXPECT_EQ(g_close_calls, c.calls) << c.what;
    EXPECT_EQ(g_exit_code, c.exit_code) << c.what;
    Undefine_Prop_Sheet();
    Platform_Reset_Sheets_And_Input();
    QVXSetCloseFct(&Close_Function);
  }
  Platform_Set_Exit_Hook(nullptr);
}

TEST_F(SheetTest, AnUnansweredWaitEndsWithItsWayOutCode) {
  Platform_Set_Exit_Hook(&Exit_Hook);
  struct Case {
    const char* what;
    std::function<void()> build;
    int code;
  };
  const Case cases[] = {
      {"nothing to press", [] {}, -1},
      {"the only button", [] { Add_Single_Button_to_PS(20, 20, SYMBOLIC_OK_RASTER, 8); }, 8},
      {"the cancel button of two",
       [] {
         Add_Single_Button_to_PS(20, 20, SYMBOLIC_OK_RASTER, 8);
         Add_Single_Button_to_PS(60, 20, SYMBOLIC_BREAK_RASTER, 9);
       },
       9},
      {"the window-break code first",
       [] {
         Add_Single_Button_to_PS(60, 20, SYMBOLIC_BREAK_RASTER, 9);
         Set_Windows_Break_Button(2);
       },
       2},
      {"a close function that accepts",
       [] {
         g_close_answer = QVX_CLOSE_ACCEPT;
         QVXSetCloseFct(&Close_Function);
       },
       0},
  };
  for (const Case& c : cases) {
    Platform_Reset_Sheets_And_Input();
    g_exit_code = -1;
    Define_Prop_Sheet(10, 10, 209, 109, 1, 0, "leer", 10, 1);
    c.build();
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.what;
    EXPECT_EQ(getkeymask(), KEYMASK_STOP) << c.what;
  }
  EXPECT_EQ(g_exit_code, 0);
  Platform_Set_Exit_Hook(nullptr);
}

int g_seen_w = 0, g_seen_h = 0, g_arg_w = 0, g_arg_h = 0;
int g_return_flag = 1;
int Size_Function(int w, int h) {
  g_seen_w = NPIXEL_X;
  g_seen_h = NPIXEL_Y;
  g_arg_w = w;
  g_arg_h = h;
  Set_Prop_Sheet_ReturnFlag(&g_return_flag);
  return 0;
}

TEST_F(SheetTest, AResizeSetsTheScreenSizeFirstAndTheReturnFlagEndsTheWait) {
  QVXSetSizeFct(&Size_Function);
  Build_Sheet();
  Platform_Queue_Resize(700, 500);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ((std::vector<int>{g_seen_w, g_seen_h, g_arg_w, g_arg_h}), (std::vector<int>{700, 500, 700, 500}));
  int w, h;
  Platform_Framebuffer(&w, &h);
  EXPECT_EQ(w, 700);
  EXPECT_EQ(h, 500);
  // The binding ended with that return: the next wait runs on.
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  // Within the limits of the window only.
  QVXSetMinMaxSize(380, 320, 3000, 2000);
  const int sizes[][4] = {{300, 200, 380, 320}, {5000, 4000, 3000, 2000}, {800, 600, 800, 600}};
  for (const auto& s : sizes) {
    Platform_Queue_Resize(s[0], s[1]);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(NPIXEL_X, s[2]);
    EXPECT_EQ(NPIXEL_Y, s[3]);
  }
}

int g_sometimes = 0, g_always = 0;
int Count_Sometimes(void) { return ++g_sometimes; }
int Count_Always(void) { return ++g_always; }

TEST_F(SheetTest, TheIdleAndAlwaysFunctionsRunOncePerEventTaken) {
  Build_Sheet();
  Set_CallSometimesFunc_to_PS(&Count_Sometimes);
  Define_Call_Allways_Function(&Count_Always);
  Activate_Call_Allways_Function(1);
  g_sometimes = g_always = 0;
  Platform_Queue_Idle();
  Platform_Queue_Move(600, 40);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  EXPECT_EQ(g_sometimes, 3);
  EXPECT_EQ(g_always, 3);
  Activate_Call_Allways_Function(0);
  Platform_Queue_Idle();
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  EXPECT_EQ(g_always, 3);
  EXPECT_EQ(g_sometimes, 5);
}

}  // namespace
