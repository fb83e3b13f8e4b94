// The sheet as an engineer uses it, through the platform's input queue with
// the drawn editors on: the click that leaves a typed value also acts, a
// new bolt row's pitch field is on the page at once, and the viewer ends
// with the program.

#include <signal.h>
#include <sys/wait.h>

#include "../tool_standin.h"
#include "mainsheet_fixture.h"
#include "platform/platform_test_forms.h"
#include "ui/sheet_mirror.h"

namespace {

using namespace mainsheettest;

class WindowUse : public UserSession {
 protected:
  void TearDown() override {
    Platform_Test_Window_Forms(0);
    UserSession::TearDown();
  }
  // The texts of the page now.
  static bool Page_Has_Text(const char* text) { return Page_Node(VIEW_TEXT, nullptr, text) != nullptr; }
  // Keys as the user types them.
  static void Type(const char* text) {
    for (const char* c = text; *c; ++c) Platform_Queue_Key((unsigned char)*c);
  }
  static void Click_Tab(int reg) { Platform_Queue_Click(Tab_X(153, reg), kTabY); }
  // "weitere Einstellungen" on register 1, once: the counts are open to edits.
  static bool Further_Settings_On(bool* done) {
    if (*done || g_current_register != 1) return false;
    ViewNode* further = Page_Node(VIEW_CHECK_BOX, nullptr, "weitere Einstellungen");
    if (!further) return false;
    Queue_Click_On(Place_Of(further));
    *done = true;
    Platform_Queue_Idle();
    return true;
  }
};

// The drawn editors over the queued keys and clicks, as in the window.
class WindowUseForms : public WindowUse {
 protected:
  void SetUp() override {
    WindowUse::SetUp();
    Platform_Test_Window_Forms(1);
  }
};

// A thickness typed and left with Return (the next field opens), then one
// click on the "Ergebnisse" tab: the value is taken and the results
// register shows. Letters typed and the tab clicked: the value is refused
// with its box, the click does not act.
TEST_F(WindowUseForms, TheClickThatLeavesATypedValueActs) {
  struct Case {
    const char* typed;
    bool with_return;
    int register_then;
    double thickness_then;
    bool refused;
  };
  const Case cases[] = {{"25", true, 5, 25.0, false}, {"30", false, 5, 30.0, false}, {"abc", false, 3, 20.0, true}};
  for (const Case& c : cases) {
    Install_Example();
    Platform_Log_Clear();
    int phase = 0, seen_register = 0;
    double seen_thickness = 0.0;
    Call_While_Waiting([&] {
      if (phase == 0 && g_current_register == 3) {
        ViewNode* t = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].end_plate.thickness);
        if (!t) return;
        Platform_Queue_Move(Place_Of(t).x, Place_Of(t).y);
        Queue_Click_On(Place_Of(t));
        Platform_Queue_Idle();
        phase = 1;
        return;
      }
      // The editor open and waiting: the user types, then clicks the tab.
      if (phase == 1 && Platform_Queued_Events() == 0) {
        Type(c.typed);
        if (c.with_return) Platform_Queue_Key(KEY_ENTER);
        Click_Tab(5);
        Platform_Queue_Idle();
        Platform_Queue_Idle();
        phase = 2;
        return;
      }
      // Every wait after the click, the last one counts: then nothing is
      // left to come and the window's close ends the session unsaved.
      if (phase == 2) {
        seen_register = g_current_register;
        seen_thickness = g_joint.model.side[0].end_plate.thickness;
      }
    });
    Tab(3);
    Platform_Queue_Idle();
    EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED) << c.typed;
    ASSERT_EQ(phase, 2) << c.typed;
    EXPECT_EQ(seen_register, c.register_then) << c.typed;
    EXPECT_EQ(seen_thickness, c.thickness_then) << c.typed;
    EXPECT_EQ(Logged(std::string("MSG Keine g\x81ltige Zahl: ") + c.typed), c.refused) << c.typed;
  }
}

// A combination's name lengthened at its end in the load table up to its
// 40 characters: taken, saved and read back without trailing blanks; a
// 41st character is refused with a sign.
TEST_F(WindowUseForms, ANameTakesItsFullLength) {
  const std::string added = "-Wind-und-Schnee-XXXXX";  // 18 + 22 = 40 characters
  int phase = 0;
  std::string name_then;
  Call_While_Waiting([&] {
    if (phase == 0 && g_current_register == 4) {
      const LoadTableRow* row = Load_Row(0);
      const ViewNode* field = nullptr;
      for (ViewNode* n = g_view_areas[g_main_sheet.view].first; n && row; n = n->next)
        if (n->kind == VIEW_TEXT_FIELD && n->text == row->name) field = n;
      if (!field) return;
      Platform_Queue_Move(Place_Of(field).x, Place_Of(field).y);
      Queue_Click_On(Place_Of(field));
      Platform_Queue_Idle();
      phase = 1;
    } else if (phase == 1 && Platform_Queued_Events() == 0) {
      Platform_Queue_Key(KEY_END);
      Type(added.c_str());
      Platform_Queue_Key('!');  // the 41st
      Platform_Queue_Key(KEY_ENTER);
      Click_Tab(5);
      Platform_Queue_Idle();
      phase = 2;
    } else if (phase == 2 && g_current_register == 5) {
      const LoadCaseEntry* e = Load_Set_Array(&g_joint.loads, g_joint.loads.kind);
      name_then = e ? e[0].name : "";
      End_Choice(1);
      phase = 3;
    }
  });
  Tab(4);
  Platform_Queue_Idle();
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  ASSERT_EQ(phase, 3);
  EXPECT_EQ(name_then, "Grundkombination 1" + added);
  EXPECT_TRUE(Logged("KEY Feld voll: 40 Zeichen"));
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  const LoadCaseEntry* e = Load_Set_Array(&back.loads, back.loads.kind);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(e[0].name), "Grundkombination 1" + added);
  EXPECT_EQ(std::string(e[1].name), "Grundkombination 2");
  Free_Joint_Data(&back);
}

// "Anzahl der Schraubenreihen" 3 -> 4 typed and left with Return: the
// pitch p3-4 of the new row is on the page at the next wait, no field of
// the page as it was before stays open.
TEST_F(WindowUseForms, ANewBoltRowsPitchFieldIsOnThePageAtOnce) {
  int phase = 0;
  bool further_on = false, pitch_seen = false, pitch_before = true;
  int register_then = 0;
  Call_While_Waiting([&] {
    if (Further_Settings_On(&further_on)) {
      Tab(3);
      Platform_Queue_Idle();
      return;
    }
    if (phase == 0 && g_current_register == 3 && further_on) {
      ViewNode* n = Page_Node(VIEW_NUMBER_FIELD, &g_sheet_mirror.side[0].bolt_rows);
      if (!n) return;
      pitch_before = Page_Has_Text("3-4");
      Platform_Queue_Move(Place_Of(n).x, Place_Of(n).y);
      Queue_Click_On(Place_Of(n));
      Platform_Queue_Idle();
      phase = 1;
      return;
    }
    if (phase == 1 && Platform_Queued_Events() == 0) {
      Type("4");
      Platform_Queue_Key(KEY_ENTER);
      Platform_Queue_Idle();
      phase = 2;
      return;
    }
    // The first wait once the count was taken.
    if (phase == 2 && g_sheet_mirror.side[0].bolt_rows == 4.0) {
      pitch_seen = Page_Has_Text("3-4");
      register_then = g_current_register;
      Shot("window_use_bolt_rows_4");
      phase = 3;
    }
  });
  Tab(1);
  for (int i = 0; i < 4; ++i) Platform_Queue_Idle();
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  ASSERT_EQ(phase, 3);
  EXPECT_EQ(register_then, 3);
  EXPECT_FALSE(pitch_before);
  EXPECT_TRUE(pitch_seen);
}

// A pitch that puts the new row past the end plate's lower edge: the row
// is named beside its field at once (e_o = 40, p = 90, 170, 150 mm: row 4
// lies 450 mm below the top edge of a 400 mm plate); a pitch within the
// plate flags nothing.
TEST_F(WindowUse, ARowOutsideItsPlateIsNamedBesideItsField) {
  for (double pitch : {150.0, 50.0}) {
    Install_Example();
    int phase = 0;
    bool further_on = false;
    bool flagged = false, beside = false;
    Call_While_Waiting([&] {
      if (Further_Settings_On(&further_on)) {
        Tab(3);
        Platform_Queue_Idle();
        return;
      }
      if (g_current_register != 3 || !further_on) return;
      if (phase == 0) {
        ViewNode* n = Page_Node(VIEW_NUMBER_FIELD, &g_sheet_mirror.side[0].bolt_rows);
        if (!n) return;
        Queue_Click_On(Place_Of(n));
        Platform_Queue_Edit_Text("4", 0);
        Platform_Queue_Idle();
        phase = 1;
      } else if (phase == 1) {
        ViewNode* p34 = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].row_pitch[2]);
        if (!p34) return;
        Queue_Click_On(Place_Of(p34));
        Platform_Queue_Edit_Text(std::to_string(pitch).c_str(), 0);
        Platform_Queue_Idle();
        phase = 2;
      } else if (phase == 2 && g_joint.model.side[0].row_pitch[2] == pitch) {
        const ViewNode* note = Page_Node(VIEW_TEXT, nullptr, "Schraubenreihe 4 au\xE1" "erhalb des Stirnblechs!");
        const ViewNode* index = Page_Node(VIEW_TEXT, nullptr, "3-4");
        flagged = note != nullptr;
        beside = note && index && std::abs(note->y0 - index->y0) <= 2 && note->x0 > index->x0;
        Shot("window_use_row_4_pitch_" + std::to_string(int(pitch)));
        End_Choice(0);
        phase = 3;
      }
    });
    Tab(1);
    for (int i = 0; i < 4; ++i) Platform_Queue_Idle();
    EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
    ASSERT_EQ(phase, 3) << pitch;
    EXPECT_EQ(flagged, pitch == 150.0) << pitch;
    EXPECT_EQ(beside, pitch == 150.0) << pitch;
  }
}

// Each orderly end of the program ends its viewer: " 9999" handed over,
// and a viewer that does not end on it within its wait ended by its id
// (the stand-in never reads the hand-over).
TEST_F(WindowUse, EveryEndOfTheProgramEndsItsViewer) {
  struct Case {
    const char* what;
    int choice;  // 1 save and end, 0 end without saving, -1 the close box
    int code;
  };
  const Case cases[] = {{"speichern und beenden", 1, JC_EXIT_SAVED},
                        {"beenden ohne zu speichern", 0, JC_EXIT_NOT_SAVED},
                        {"Schlie\xE1" "feld", -1, JC_EXIT_NOT_SAVED}};
  for (const Case& c : cases) {
    Install_Example();
    Platform_Log_Clear();
    RunningStandin viewer;
    ASSERT_GT(viewer.pid, 0);
    Once_While_Waiting([&] {
      // The viewer the start handed over to is this one.
      g_viewer_process = viewer.pid;
      if (c.choice >= 0) {
        End_Choice(c.choice);
      } else {
        Platform_Queue_Close();
        Platform_Queue_Answer(1);
      }
    });
    Platform_Queue_Idle();
    EXPECT_EQ(Session(), c.code) << c.what;
    EXPECT_EQ(g_viewer_process, -1) << c.what;
    EXPECT_TRUE(Logged("SPAWN end " + std::to_string(viewer.pid) + " -> stopped")) << c.what;
    // Collected: no process of that id is left.
    EXPECT_NE(kill(pid_t(viewer.pid), 0), 0) << c.what;
    viewer.pid = -1;
  }
}

// The shipped example is a position of the current version: its start
// shows no notice of the improved row groups, which stays for a position
// whose file still holds the older procedure.
TEST_F(WindowUse, TheExampleStartsWithoutTheNoticeOfAnOlderPosition) {
  const char* notice = "MSG Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen";
  Platform_Log_Clear();
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_FALSE(Logged(notice));
  // The same position as an older version stored it: the procedure of the
  // governing group only.
  JointData older{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &older));
  EXPECT_EQ(older.model.group_consideration, 2);
  older.model.group_consideration = 0;
  Write_File(Pos("B001_01.INP"), Written(&older));
  Free_Joint_Data(&older);
  Platform_Log_Clear();
  EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
  EXPECT_TRUE(Logged(notice));
}

}  // namespace
