// Ui_Reset: the modules' records back to a fresh process's start, with what
// the shell installed at its start kept.

#include <gtest/gtest.h>

#include <string>

#include "platform/platform_test.h"
#include "ui/conn_page.h"
#include "ui/elemsketch.h"
#include "ui/force_import.h"
#include "ui/nadsheet_internal.h"
#include "ui/results_page.h"
#include "ui/sheet_mirror.h"
#include "ui/ui_reset.h"
#include "ui/view.h"
#include "view_fixture.h"

namespace {

class UiResetTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Ui_Reset();
  }
  void TearDown() override {
    Ui_Reset();
    ViewTest::TearDown();
  }
};

void Hook() {}

// A clamped bolt-row count of 25; whether its hint came.
bool Hinted_At_25() {
  double n = 25;
  Platform_Log_Clear();
  Conn_Page_Clamp_Bolt_Rows(0, &n);
  for (const std::string& l : Platform_Log_Lines())
    if (l.find("20 Schraubenreihen") != std::string::npos) return true;
  return false;
}

// Every name other modules use is a field of its record: written through the
// name, the reset puts the start value back under the same name.
TEST_F(UiResetTest, TheNamedFieldsStartAgain) {
  g_sketch_mode = 1;
  g_sketch_side = 2;
  g_sketch_height = 300;
  g_settings_hint_flag = 0;
  g_sheet_mirror.side[0].weld_kind = 0;
  g_sheet_mirror.side[1].weld_one_sided = 0;
  g_sheet_mirror.spacing_check_on = 1;
  g_elem_sketch_height = 60;
  nadsheet::g_on = 0;
  nadsheet::g_off = 1;
  Ui_Reset();
  struct Case {
    const char* name;
    int value, fresh;
  };
  const Case cases[] = {
      {"g_sketch_mode", g_sketch_mode, 0},
      {"g_sketch_side", g_sketch_side, -1},
      {"g_sketch_height", g_sketch_height, 0},
      {"g_settings_hint_flag", g_settings_hint_flag, 1},
      {"weld_kind left", g_sheet_mirror.side[0].weld_kind, 1},
      {"weld_one_sided right", g_sheet_mirror.side[1].weld_one_sided, 1},
      {"spacing_check_on", g_sheet_mirror.spacing_check_on, 0},
      {"g_elem_sketch_height", g_elem_sketch_height, 0},
      {"nadsheet::g_on", nadsheet::g_on, 1},
      {"nadsheet::g_off", nadsheet::g_off, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.fresh) << c.name;
}

// The hint comes once per clamped value; after the reset, as in a new
// process, it comes again.
TEST_F(UiResetTest, AClampedRowCountIsHintedAgainAfterTheReset) {
  EXPECT_TRUE(Hinted_At_25());
  EXPECT_FALSE(Hinted_At_25());
  Ui_Reset();
  EXPECT_TRUE(Hinted_At_25());
}

// The printout hook is the shell's, installed once at its start; the import's
// outcome and the open editor are the session's.
TEST_F(UiResetTest, TheShellsHookStaysAndTheSessionsStateGoes) {
  const ResultsPrintoutHook before = Sheet_Set_Results_Printout_Hook(&Hook);
  Ui_Reset();
  EXPECT_EQ(Sheet_Results_Printout_Hook(), &Hook);
  Sheet_Set_Results_Printout_Hook(before);
  EXPECT_EQ(BeamCut_Last_Stop()->outcome, BEAMCUT_NOT_STARTED);
  EXPECT_EQ(BeamCut_Component_Path(), nullptr);
  EXPECT_EQ(BeamCut_Result_Count(), 0);
  EXPECT_EQ(Editor_Open_State(), nullptr);
}

}  // namespace
