// The kind of joint changed after the beam's inclination was typed, in the
// session through the input queue and in a real window: a frame corner of
// variant 1 takes any α_b, one of variant 2 only -45° to 60°. The click on
// variant 2 moves α_b to -45°, as the joint's kind requires, and the sheet
// says so in the box "Anpassung an die Geometrie" that names the field, the
// old and the new value and the rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "mainsheet_fixture.h"

namespace {

using namespace mainsheettest;

constexpr int kCornerApp = 154;
const char* const kTold = "Trägerneigung \xBA_b: -50 ° -> -45 ° (mindestens Grenze der Rahmenecke)";
const char* const kVariant2 = "Variante 2: horizontale Träger-Stütze-Verbindung";

class KindChangeWindow : public WindowSession {
 protected:
  KindChangeWindow() : WindowSession(110000, kScreenW, "kind_change") {}
  // The frame corner of variant 1 with a haunch (V006) as the position.
  void Corner_Position() {
    const std::string folder = root_ + "/samples";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, folder));
    std::filesystem::copy_file(folder + "/V006_01.INP", Pos("B001_01.INP"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Where register 3 of the session shows the inclination's check box, the
  // option of variant 2 and, once the box is on, the field of α_b; the same
  // steps through the input queue, with the session's box.
  struct Places {
    Place inclined, variant_2, angle;
  };
  Places Headless_Steps() {
    Places at;
    int phase = 0;
    const double* alpha = &g_sheet_mirror.side[0].beam_angle;
    Call_While_Waiting([&] {
      if (g_current_register != 3 || phase > 1) return;
      if (phase == 0) {
        const ViewNode* box = Page_Node(VIEW_CHECK_BOX, nullptr, "Trägerneigung");
        const ViewNode* option = Page_Node(VIEW_OPTION, nullptr, kVariant2);
        if (!box || !option) return;
        at.inclined = Place_Of(box);
        at.variant_2 = Place_Of(option);
        Queue_Click_On(at.inclined);
        for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
        phase = 1;
        return;
      }
      const ViewNode* field = Page_Node(VIEW_NUMBER_FIELD, alpha);
      if (!field) return;
      at.angle = Place_Of(field);
      Queue_Click_On(at.angle);
      Platform_Queue_Edit_Text("-50", 0);
      Platform_Queue_Idle();
      Queue_Click_On(at.variant_2);
      for (int i = 0; i < 4; ++i) Platform_Queue_Idle();
      End_Choice(0);
      phase = 2;
    });
    Tab(3);
    for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
    EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED);
    EXPECT_EQ(phase, 2);
    return at;
  }
  static std::function<bool(const pngtest::Picture&)> Shows(int reg) {
    return [reg](const pngtest::Picture& p) { return Selected_Tab(p, kCornerApp) == reg; };
  }
  xvfbtest::EnvChanges Corner_Env() {
    xvfbtest::EnvChanges env = Env();
    for (auto& e : env)
      if (e.first == "JOINTCALC_APP") e.second = "154";
    return env;
  }
};

TEST_F(KindChangeWindow, AnInclinationTheNewVariantDoesNotAllowIsMovedWithABox) {
  Corner_Position();
  App(kCornerApp);
  Platform_Log_Clear();
  const Places at = Headless_Steps();
  EXPECT_TRUE(Logged(std::string("MSG ") + kTold));

  Corner_Position();
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(JC_BINARY_DIR "/jointcalc", alone);
  ASSERT_TRUE(window_.Start({alone, "B001", "0", "1", "1"}, Corner_Env(), pos_)) << window_.Err();
  const std::string win = window_.Find_Window("^Position 1", kScreenW, kScreenH);
  ASSERT_FALSE(win.empty()) << window_.Err();
  EXPECT_TRUE(window_.Xdotool({"windowmove", "--sync", win, "0", "0"}));
  window_.Use(win);
  // The sample's options are older ones: the reader's note lists what the
  // next save changes.
  ASSERT_TRUE(window_.Wait_For_Shot_Named("Hinweis", 15000));
  Keep("reader_note");
  window_.Key("Return");
  ASSERT_TRUE(window_.Wait_For_Picture(Shows(1), 15000, nullptr));
  window_.Move(640, 700);
  ASSERT_TRUE(window_.Click_Until(Tab_X(kCornerApp, 3), kTabY, Shows(3), nullptr));
  Keep("register_3");
  int seen = window_.Shots();
  window_.Click(at.inclined.x, at.inclined.y);
  window_.Next_Wait(seen, 4000);
  Keep("inclination_on");
  seen = window_.Shots();
  window_.Click(at.angle.x, at.angle.y);
  window_.Next_Wait(seen, 4000);  // the field's editor opens
  window_.Key("minus");  // a text starting with "-" would read as an option of the typing tool
  window_.Type("50");
  // The click on variant 2 takes the typed value and then chooses.
  window_.Click(at.variant_2.x, at.variant_2.y);
  const bool boxed = window_.Wait_For_Shot_Named("Geometrie", 8000);
  window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/xvfb_kind_change_box.png");
  ASSERT_TRUE(boxed) << "the box is titled \"Anpassung an die Geometrie\"";
  Keep("kind_change_box");
  window_.Key("Return");
  Go_On();
  ASSERT_TRUE(End_With_Saving("end_dialog_after_kind_change"));
  // The save's data check asks to look at the bolt distances of the new
  // geometry ("Hinweis"), once or more: each box is answered.
  int code = -1;
  for (int i = 0; i < 4 && code < 0; ++i) {
    code = window_.Wait_Exit(2000);
    if (code < 0 && window_.Wait_For_Shot_Named("Hinweis", 4000)) window_.Key("Return");
  }
  EXPECT_EQ(code, JC_EXIT_SAVED) << window_.Err();
  JointData back{};
  ASSERT_TRUE(Read_Back(Pos("B001_01.INP"), &back));
  EXPECT_EQ(back.model.corner_variant, 2);
  EXPECT_NEAR(back.model.side[0].member.beam_angle, -45.0, 1e-6);
  Free_Joint_Data(&back);
}

}  // namespace
