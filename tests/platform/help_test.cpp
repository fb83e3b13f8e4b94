// The help files' reader, the layout of a topic's page and the help window,
// headless through the input queue: its first heading read back from the
// framebuffer, Escape, Enter, its button and the close box end it, the wheel
// scrolls it; and every shipped help file read whole, each topic within two
// screens of the window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "platform/kvrowin.h"
#include "platform/platform_help.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "png_reader.h"
#include "screen_text.h"

namespace {

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
  }
  void TearDown() override { Platform_Reset(); }
};

const char kBook[] =
    "; a comment\n"
    "@@ erstes\n"
    "# Titel des ersten\n"
    "Ein Absatz\n"
    "in zwei Zeilen.\n"
    "\n"
    "## Abschnitt\n"
    "- ein Punkt\n"
    "  der weitergeht\n"
    "- zweiter Punkt\n"
    "\n"
    "  M = F * z\n"
    "@@ zweites\n"
    "# Zweiter Titel\n";

TEST_F(Help, AFileIsReadIntoTopicsOfHeadingsParagraphsItemsAndLinesAsTheyStand) {
  HelpBook book;
  std::string error;
  ASSERT_TRUE(Help_Parse(kBook, &book, &error)) << error;
  ASSERT_EQ(book.topics.size(), 2u);
  const HelpTopic& t = book.topics[0];
  EXPECT_EQ(t.name, "erstes");
  ASSERT_EQ(t.blocks.size(), 7u);
  EXPECT_EQ(t.blocks[0].kind, HelpBlockKind::Heading);
  EXPECT_EQ(t.blocks[0].text, "Titel des ersten");
  EXPECT_EQ(t.blocks[1].kind, HelpBlockKind::Paragraph);
  EXPECT_EQ(t.blocks[1].text, "Ein Absatz in zwei Zeilen.");
  EXPECT_EQ(t.blocks[2].kind, HelpBlockKind::Subheading);
  EXPECT_EQ(t.blocks[3].kind, HelpBlockKind::Item);
  EXPECT_EQ(t.blocks[3].text, "ein Punkt");
  // Two blanks in front keep a line as it stands, also right after an item.
  EXPECT_EQ(t.blocks[4].kind, HelpBlockKind::Verbatim);
  EXPECT_EQ(t.blocks[4].text, "der weitergeht");
  EXPECT_EQ(t.blocks[5].text, "zweiter Punkt");
  EXPECT_EQ(t.blocks[6].kind, HelpBlockKind::Verbatim);
  EXPECT_EQ(t.blocks[6].text, "M = F * z");
  EXPECT_EQ(Help_Find(book, "zweites"), &book.topics[1]);
  EXPECT_EQ(Help_Find(book, "drittes"), nullptr);
  EXPECT_EQ(Help_Find(book, "ERSTES"), nullptr);  // names are the program's, byte for byte
  // A help button without a topic opens the overview, the first topic.
  EXPECT_EQ(Help_Find(book, ""), &book.topics[0]);
}

TEST_F(Help, AFaultyFileIsRefusedWholeNamingTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"Text\n@@ a\n# T\n", "Zeile 1: Text vor dem ersten Thema"},
      {"@@ a\nAbsatz\n", "Zeile 2: das Thema beginnt nicht mit \"# \""},
      {"@@ a\n# T\n@@ a\n# U\n", "Zeile 3: Thema a doppelt"},
      {"@@ a\n@@ b\n# T\n", "Zeile 2: Thema a ohne Text"},
      {"@@ a\n# T\n@@ b\n", "Zeile 3: Thema b ohne Text"},
      {"@@ a b\n# T\n", "Zeile 1: Themenname \"a b\""},
      {"@@ a\n# T\n x\n", "Zeile 3: Einrückung um ein Zeichen oder mit Tabulator"},
      {"; nur ein Kommentar\n", "Zeile 1: kein Thema"},
  };
  for (const auto& c : cases) {
    HelpBook book;
    book.topics.push_back({"alt", {}});
    std::string error;
    EXPECT_FALSE(Help_Parse(c.text, &book, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(book.topics.size(), 1u) << "the book was changed: " << c.text;
  }
  HelpBook book;
  std::string error;
  EXPECT_FALSE(Help_Read_File("/nicht/da/MRGH_153.HLP", &book, &error));
  EXPECT_EQ(error, "/nicht/da/MRGH_153.HLP: nicht lesbar");
}

TEST_F(Help, AParagraphIsWrappedAtBlanksWithinTheWidth) {
  HelpTopic t{"t",
              {{HelpBlockKind::Heading, "Titel"},
               {HelpBlockKind::Paragraph, "eins zwei drei vier fünf sechs sieben acht neun zehn"},
               {HelpBlockKind::Item, "ein Punkt, der auch umbricht, weil er lang ist"}}};
  const int width = 120;
  HelpPage page = Help_Layout(t, width);
  ASSERT_GE(page.lines.size(), 5u);
  std::string joined;
  int last_baseline = -1;
  for (size_t i = 1; i < page.lines.size(); ++i) {
    const HelpLine& l = page.lines[i];
    int w = 0;
    for (unsigned char c : l.text) w += Font_Advance(l.font & 0xFFFF, c);
    EXPECT_LE(l.x + w, width) << l.text;
    EXPECT_GE(l.baseline, last_baseline) << l.text;
    last_baseline = l.baseline;
  }
  EXPECT_EQ(page.lines[0].text, "Titel");
  EXPECT_EQ(page.lines[0].font, RFONT_LARGE);
  EXPECT_GT(page.height, last_baseline);
}

// The window of a topic with 200 paragraphs: its title read back from the
// framebuffer before each wait, the page scrolled by the wheel, and each way
// out.
class HelpSheet : public Help {
 protected:
  void SetUp() override {
    Help::SetUp();
    seen_.clear();
    Platform_Set_Help_Wait_Hook([] { seen_.push_back(Heading_On_Screen()); });
  }
  void TearDown() override {
    Platform_Set_Help_Wait_Hook(nullptr);
    Help::TearDown();
  }
  static HelpTopic Long_Topic() {
    HelpTopic t{"lang", {{HelpBlockKind::Heading, "Register Anschluss"}}};
    for (int i = 0; i < 200; ++i) t.blocks.push_back({HelpBlockKind::Paragraph, "Absatz " + std::to_string(i)});
    return t;
  }
  // The line where the page's first heading stands when it is not scrolled.
  static std::string Heading_On_Screen() {
    const HelpWindowPlace p = Help_Window_Place();
    int w = 0, h = 0;
    const uint32_t* fb = Platform_Framebuffer(&w, &h);
    const HelpPage page = Help_Layout(Long_Topic(), p.page_width);
    return screentext::Read_Line(fb, w, h, p.page_x, p.page_y + page.lines[0].baseline, RFONT_LARGE, 0xFFFFFF);
  }
  static inline std::vector<std::string> seen_;
};

TEST_F(HelpSheet, ShowsItsTitleAndEscapeClosesIt) {
  Platform_Queue_Key(KEY_ESCAPE);
  Help_Window(Long_Topic());
  EXPECT_EQ(seen_, std::vector<std::string>{"Register Anschluss"});
  // Closed: the pixels beneath are back.
  EXPECT_NE(Heading_On_Screen(), "Register Anschluss");
}

TEST_F(HelpSheet, EnterItsButtonAndTheCloseBoxCloseItToo) {
  const HelpWindowPlace p = Help_Window_Place();
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(way);
    seen_.clear();
    if (way == 0) Platform_Queue_Key(KEY_ENTER);
    if (way == 1) Platform_Queue_Click((p.x0 + p.x1) / 2, p.y1 - 20);
    if (way == 2) Platform_Queue_Close();
    // way 3: nothing queued, nobody there: the window does not wait for ever.
    Help_Window(Long_Topic());
    EXPECT_EQ(seen_, std::vector<std::string>{"Register Anschluss"});
    EXPECT_NE(Heading_On_Screen(), "Register Anschluss");
  }
}

// Over the window Page Down scrolls the page and Home goes back to its top.
TEST_F(HelpSheet, PageDownAndHomeScrollThePage) {
  const HelpWindowPlace p = Help_Window_Place();
  Platform_Queue_Move((p.tx0 + p.tx1) / 2, (p.ty0 + p.ty1) / 2);
  Platform_Queue_Key(KEY_PGDN);
  Platform_Queue_Key(KEY_HOME);
  Platform_Queue_Key(KEY_ESCAPE);
  Help_Window(Long_Topic());
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0], "Register Anschluss");
  EXPECT_NE(seen_[1], "Register Anschluss");
  EXPECT_EQ(seen_[2], "Register Anschluss");
  // The keys were the window's: none is left for the sheet beneath.
  EXPECT_EQ(hitkey(), -1);
}

TEST_F(HelpSheet, TheWheelScrollsThePage) {
  const HelpWindowPlace p = Help_Window_Place();
  Platform_Queue_Move((p.tx0 + p.tx1) / 2, (p.ty0 + p.ty1) / 2);
  Platform_Queue_Wheel(-5);
  Platform_Queue_Code(0);  // ends one wait: the hook looks again
  Platform_Queue_Key(KEY_ESCAPE);
  Help_Window(Long_Topic());
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0], "Register Anschluss");
  EXPECT_NE(seen_[1], "Register Anschluss");
}

// Headless Helpview writes its log line and opens nothing.
TEST_F(Help, HeadlessTheTopicIsLoggedOnly) {
  Init_Helpview(JC_BINARY_DIR "/data", "MRGH_153.HLP");
  Helpview("ec3nq_register3");
  ASSERT_EQ(Platform_Log_Lines().size(), 1u);
  EXPECT_EQ(Platform_Log_Lines()[0], "HELP MRGH_153.HLP ec3nq_register3");
}

// Every shipped file reads whole; each topic fits on two screens of the
// window and has a heading within it.
TEST_F(Help, EveryShippedTopicFitsOnTwoScreens) {
  const HelpWindowPlace p = Help_Window_Place();
  const int screen = p.ty1 - p.ty0;
  for (const char* file : {"MRGH_153.HLP", "MRGH_154.HLP", "MRGH_161.HLP", "MRGH_165.HLP", "BlaBla.HLP"}) {
    HelpBook book;
    std::string error;
    ASSERT_TRUE(Help_Read_File(std::string(JC_BINARY_DIR "/data/") + file, &book, &error)) << error;
    for (const HelpTopic& t : book.topics) {
      const HelpPage page = Help_Layout(t, p.page_width);
      EXPECT_LE(page.height, 2 * screen) << file << " " << t.name;
      EXPECT_GE(t.blocks.size(), 2u) << file << " " << t.name;
    }
  }
}

}  // namespace

namespace {

// Each topic of application 153's file in the window, as a picture for a
// person to look at; its title read back from the picture's pixels.
TEST_F(HelpSheet, APictureOfEachTopicShowsItsTitle) {
  static HelpBook book;
  std::string error;
  ASSERT_TRUE(Help_Read_File(JC_BINARY_DIR "/data/MRGH_153.HLP", &book, &error)) << error;
  ASSERT_NE(Help_Find(book, "ec3nq_register3"), nullptr);
  EXPECT_EQ(Help_Find(book, "ec3nq_register3")->blocks[0].text, "Register Anschluss");
  const std::string folder = JC_BINARY_DIR "/test-pictures/help";
  std::filesystem::create_directories(folder);
  static std::string picture;
  Platform_Set_Help_Wait_Hook([] { Platform_Write_Png(picture.c_str()); });
  for (const HelpTopic& topic : book.topics) {
    SCOPED_TRACE(topic.name);
    picture = folder + "/" + topic.name + ".png";
    Platform_Queue_Key(KEY_ESCAPE);
    Help_Window(topic);
    pngtest::Picture p;
    ASSERT_TRUE(pngtest::Read_Png(picture, &p));
    const HelpWindowPlace place = Help_Window_Place();
    const HelpPage page = Help_Layout(topic, place.page_width);
    EXPECT_EQ(screentext::Read_Line(p.rgb.data(), p.width, p.height, place.page_x,
                                    place.page_y + page.lines[0].baseline, RFONT_LARGE, 0xFFFFFF),
              topic.blocks[0].text);
  }
}

}  // namespace
