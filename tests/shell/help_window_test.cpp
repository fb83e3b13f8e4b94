// The help in a real window under Xvfb: on the connection register the bar's
// help button opens the help window with the topic "ec3nq_register3", whose
// first heading is read back from the X server's screen and from the
// program's own picture with the platform's glyphs; Escape closes it and
// the main sheet answers the next click.

#include "../platform/screen_text.h"
#include "mainsheet_fixture.h"
#include "platform/platform_help.h"

namespace {

using namespace mainsheettest;

class HelpOnScreenWindow : public WindowSession {
 protected:
  HelpOnScreenWindow() : WindowSession(110000, kScreenW, "help_window") {}

  // Where the help window of the program's 1280 x 1024 screen shows the
  // first heading of the topic, and that heading.
  struct Heading {
    int x = 0, baseline = 0;
    std::string text;
  };
  static Heading Heading_Of(const char* topic) {
    Heading h;
    HelpBook book;
    std::string error;
    EXPECT_TRUE(Help_Read_File(JC_BINARY_DIR "/data/MRGH_153.HLP", &book, &error)) << error;
    const HelpTopic* t = Help_Find(book, topic);
    if (!t) {
      ADD_FAILURE() << topic;
      return h;
    }
    const int kept_w = NPIXEL_X, kept_h = NPIXEL_Y;
    NPIXEL_X = kScreenW;
    NPIXEL_Y = kScreenH;
    const HelpWindowPlace p = Help_Window_Place();
    const HelpPage page = Help_Layout(*t, p.page_width);
    NPIXEL_X = kept_w;
    NPIXEL_Y = kept_h;
    h.x = p.page_x;
    h.baseline = p.page_y + page.lines[0].baseline;
    h.text = t->blocks[0].text;
    return h;
  }
  // The line at the heading's place on the X server's screen, in the main
  // window's coordinates.
  std::string Read_Screen(const Heading& at) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!window_.Screen(&px, &w, &h)) return "(no screen)";
    std::vector<uint32_t> own(size_t(kScreenW) * kScreenH);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) own[size_t(y) * kScreenW + size_t(x)] = window_.At(px, w, x, y);
    return screentext::Read_Line(own.data(), kScreenW, kScreenH, at.x, at.baseline, RFONT_LARGE, 0xFFFFFF);
  }
  // Waits (bounded) until the screen shows `text` at the heading's place
  // (or, with `gone`, no longer shows it); what it read last.
  std::string Wait_For_Screen(const Heading& at, bool gone, int ms) {
    const auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(window_.Budget().Left(ms));
    std::string read;
    do {
      read = Read_Screen(at);
      if ((read == at.text) != gone) return read;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (xvfbtest::Clock::now() < end);
    return read;
  }
};

TEST_F(HelpOnScreenWindow, TheHelpButtonOfTheConnectionRegisterOpensItsTopic) {
  const Heading heading = Heading_Of("ec3nq_register3");
  ASSERT_EQ(heading.text, "Register Anschluss");
  Fresh_Example();
  // The program alone in a folder: no viewer window over the main sheet.
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(JC_BINARY_DIR "/jointcalc", alone);
  ASSERT_TRUE(Start_On_Example(alone)) << window_.Err();
  ASSERT_TRUE(Open_Register(3, "register_3"));

  window_.Click(Bar_Button_X(MAIN_BUTTON_HELP), kBarButtonY);
  ASSERT_TRUE(window_.Wait_For_Shot_Named("Hilfe", 8000)) << window_.Err();
  Keep("help_ec3nq_register3");
  EXPECT_EQ(Wait_For_Screen(heading, false, 5000), heading.text);
  window_.Write_Screen(0, 0, kScreenW, kScreenH, pictures_ + "/xvfb_help_ec3nq_register3.png");
  // The program's own picture of the window says the same.
  pngtest::Picture own;
  ASSERT_TRUE(pngtest::Read_Png(window_.Newest_Shot(), &own));
  EXPECT_EQ(screentext::Read_Line(own.rgb.data(), own.width, own.height, heading.x, heading.baseline, RFONT_LARGE,
                                  0xFFFFFF),
            heading.text);

  // Escape closes it: the main sheet with register 3 is back.
  window_.Key("Escape");
  EXPECT_TRUE(window_.Wait_For_Picture(Shows_Register(3), 8000, nullptr));
  EXPECT_NE(Wait_For_Screen(heading, true, 5000), heading.text);
  Keep("after_escape");
  // The next click on a tab is answered at once.
  window_.Click(Tab_X(153, 4), kTabY);
  EXPECT_TRUE(window_.Wait_For_Picture(Shows_Register(4), 8000, nullptr));
  Keep("register_4_after_help");
  ASSERT_TRUE(End_With_Saving("end_dialog"));
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_SAVED) << window_.Err();
}

// A help file that lacks the topic: the box that says so comes instead of the
// window, and Return closes it. The help file is looked for in the private
// data folder first, where this one alone lies.
TEST_F(HelpOnScreenWindow, ATopicTheFileLacksKeepsTheBoxThatSaysSo) {
  const std::string private_data = root_ + "/privat";
  std::filesystem::create_directories(private_data);
  Write_File(private_data + "/MRGH_153.HLP", "@@ ec3nq_register1\n# Register Einstellungen\nText.\n");
  Fresh_Example();
  const std::string alone = root_ + "/bin/jointcalc";
  std::filesystem::create_directories(root_ + "/bin");
  std::filesystem::copy_file(JC_BINARY_DIR "/jointcalc", alone);
  xvfbtest::EnvChanges env = Env();
  env.emplace_back("JOINTCALC_PRIVATE_DATA", private_data.c_str());
  if (!window_.Start({alone, "B001", "0", "1", "1"}, env, pos_)) FAIL() << "no start";
  ASSERT_FALSE(Main_Window().empty());
  ASSERT_TRUE(window_.Wait_For_Picture(Shows_Register(1), 15000, nullptr));
  window_.Move(640, 700);
  ASSERT_TRUE(Open_Register(3, "lacking_register_3"));
  const int before = window_.Shots();
  window_.Click(Bar_Button_X(MAIN_BUTTON_HELP), kBarButtonY);
  window_.Next_Wait(before, 8000);
  const std::string shot = window_.Newest_Shot();
  Keep("lacking_topic_box");
  EXPECT_NE(shot.find("-Hilfe.png"), std::string::npos) << shot;
  window_.Key("Return");
  EXPECT_TRUE(window_.Wait_For_Picture(Shows_Register(3), 8000, nullptr));
  ASSERT_TRUE(End_With_Saving("lacking_end_dialog"));
  EXPECT_EQ(window_.Wait_Exit(20000), JC_EXIT_SAVED) << window_.Err();
}

}  // namespace
