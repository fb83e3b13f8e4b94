// The help buttons of the dialogs, pressed as a user would, open their
// topics: the print control, the annex selection and the comment editor each
// name theirs in the HELP line, and the dialog waits on.

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/memory.h"
#include "core/runmode.h"
#include "core/screen_style.h"
#include "nad/nad.h"
#include "nad/nadprog.h"
#include "oli/oliprops.h"
#include "ui/nadsheets.h"
#include "ui/oliprops_dialog.h"
#include "ui/ui_comment.h"
#include "view_fixture.h"

namespace {

class HelpButtons : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    setenv("DRAM", dram_.path.c_str(), 1);
    unsetenv("JOINTCALC_APP");
    g_batch_mode = 0;
    Init_Screen_Style();
    Init_Helpview(JC_BINARY_DIR "/data", "MRGH_153.HLP");
  }
  void TearDown() override {
    unsetenv("DATA");
    unsetenv("DRAM");
    ViewTest::TearDown();
  }
  static int Help_Lines(const std::string& topic) {
    int n = 0;
    for (const std::string& l : Platform_Log_Lines()) n += l == "HELP MRGH_153.HLP " + topic;
    return n;
  }
  TestFolder dram_{"help_dram"};
};

// On 1024 x 768 each dialog is centred; the places of their help buttons
// and of their way out, and what opens them.
TEST_F(HelpButtons, EachDialogsButtonOpensItsTopicAndTheDialogWaitsOn) {
  struct Case {
    const char* topic;
    std::function<void()> queue;  // the help button, then the way out
    std::function<void()> run;
  };
  static Oliprops props{};
  Oliprops_Set_Defaults(&props);
  static char* comment = nullptr;
  // The comment editor's view (217, 218) - (806, 578): its picture buttons
  // 36 px wide at 80 (help) and 120 px (cancel) from the right.
  const int vx = 217, vy = 218, vw = 589;
  const Case cases[] = {
      {"ec3ht_ausdruck",
       [] {
         Platform_Queue_Click((327 + 696) / 2 - 16 + 10, 676 - 29 + 10);
         Platform_Queue_Click(327 + 14 + 10, 676 - 29 + 10);
       },
       [] { Oliprops_Dialog(&props); }},
      {"NAD_SELECTION_SHEET",
       [] {
         Platform_Queue_Key(KEY_F1);
         Platform_Queue_Key(KEY_ESCAPE);
       },
       [] {
         Nad_Reset_Module_State();
         Nad_Selection_Sheet();
       }},
      {"USER_COMMENT",
       [=] {
         Platform_Queue_Click(vx + vw - 80 + 18, vy + 15 + 18);
         Platform_Queue_Click(vx + vw - 120 + 18, vy + 15 + 18);
       },
       [] {
         comment = Mem_Strdup("test", __LINE__, "test", "Bitte prüfen.");
         char* kept = Edit_User_Comment(comment, "Vorbemerkungen");
         Mem_Free("test", __LINE__, "test", kept);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    Platform_Log_Clear();
    c.queue();
    c.run();
    EXPECT_EQ(Help_Lines(c.topic), 1);
  }
}

}  // namespace
