// The message lists on the page, in the list dialog, in a box and in the
// printout, and the progress and please-wait boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/screen_tools.h"
#include "form_pages_fixture.h"
#include "oli/olicollect.h"
#include "ui/form_pages.h"
#include "ui/ui_world.h"

namespace {

using formpages::FormPagesTest;
using formpages::Logged;
using formpages::Nodes;

struct Drawn {
  std::string text;
  uint32_t rgb;
  int style;  // 1 bold, 2 the heading's shadow
};

// The texts the screen shows, in order, with colour and font word.
std::vector<Drawn> Text_Nodes(int view) {
  std::vector<Drawn> out;
  // In a text node x1 carries the font word and not a coordinate, which is why it ends up in
  // style.
  for (ViewNode* n : Nodes(view, VIEW_TEXT)) out.push_back({n->text, viewtest::Rgb_Of(n->colour), n->x1});
  return out;
}

// The list hook, the message mode and the ten categories belong to the program and not to a view.
// They are reset both before and after a test, so that an open category or a changed mode does not
// reach the next one.
class MessageListTest : public FormPagesTest {
 protected:
  void SetUp() override {
    FormPagesTest::SetUp();
    Msg_Set_Screen_List_Hook(&Msg_Screen_List_Line);
    g_msg_mode = MSG_MODE_BOX;
    for (int c = 0; c < 10; ++c) Msg_Close_Category(c);
  }
  void TearDown() override {
    Msg_Set_Screen_List_Hook(nullptr);
    for (int c = 0; c < 10; ++c) Msg_Close_Category(c);
    g_msg_mode = MSG_MODE_BOX;
    // Detaches the form from the view before the base class tears down, so that no later message
    // line is drawn into a view that is gone.
    Form_Begin(-1);
    FormPagesTest::TearDown();
  }
  // An open category holding the texts; its number.
  static int Category(const std::vector<const char*>& texts) {
    // In collect mode Msg_Print stores the texts in the open category instead of showing them; the
    // caller's mode is put back afterwards. The texts go through "%s", so a percent sign in one is
    // not read as a format. The category stays open, and the caller or TearDown closes it.
    int c = Msg_Open_Category();
    Msg_Set_Category_Title(c, "Hinweise zur Berechnung");
    int mode = g_msg_mode;
    g_msg_mode = MSG_MODE_COLLECT;
    for (const char* t : texts) Msg_Print("%s", t);
    g_msg_mode = mode;
    return c;
  }
};

TEST_F(MessageListTest, InlineCodesColourBoldOrDropASegment) {
  int view = Shown_Plain_View();
  const uint32_t black = viewtest::Rgb(0, 0, 0);
  const uint32_t red = viewtest::Rgb_Of(12);
  // A code holds until the next code or the end of the line. C takes a number and the blank after
  // it, so the coloured word is "rot" without a blank. B and b both give the heading look, X drops
  // its text up to the r, and a C without a number shows nothing.
  struct Case {
    const char* line;
    std::vector<std::string> texts;
    std::vector<uint32_t> colours;
    std::vector<bool> heading;
  } cases[] = {
      {"vor ╬C12 rot╬r nach", {"vor ", "rot", " nach"}, {black, red, black}, {false, false, false}},
      {"Wert ╬Bfett╬r weiter", {"Wert ", "fett", " weiter"}, {black, black, black}, {false, true, false}},
      {"eins╬bzwei", {"eins", "zwei"}, {black, black}, {false, true}},
      {"a╬Xweg╬rb", {"a", "b"}, {black, black}, {false, false}},
      {"╬C rot", {}, {}, {}},
  };
  for (const Case& c : cases) {
    View_Clear(view);
    Form_Begin(view);
    Form_Set_Text_Colour(Nearest_RGB_Color(0, 0, 0));
    // A drawn line moves the list position on, so it is set again for each case.
    Msg_Set_List_Position(15, 20);
    Msg_Screen_List_Line(c.line);
    std::vector<Drawn> drawn = Text_Nodes(view);
    ASSERT_EQ(drawn.size(), c.texts.size()) << c.line;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].text, c.texts[i]) << c.line;
      EXPECT_EQ(drawn[i].rgb, c.colours[i]) << c.line << " " << i;
      EXPECT_EQ(drawn[i].style == 2, c.heading[i]) << c.line << " " << i;
    }
    EXPECT_EQ(Form_Get_Text_Colour(), Nearest_RGB_Color(0, 0, 0)) << "the old colour is back";
    // The recorded drawing shows the red word in red.
    if (c.texts.size() == 3 && c.colours[1] == red) {
      // Just the first case gets here. The colour of its node is already checked, and this follows
      // it through to the actual drawing.
      Platform_Draw_Calls_Record(1);
      View_Update(view);
      Platform_Draw_Calls_Record(0);
      bool red_word = false;
      for (const PlatformDrawCall& call : viewtest::Calls("pxText"))
        red_word = red_word || (call.text == "rot" && call.rgb == red);
      EXPECT_TRUE(red_word);
    }
  }
}

TEST_F(MessageListTest, DisplayCodesInModeFourAndInABox) {
  int view = Shown_Plain_View();
  Form_Begin(view);
  Msg_Set_Mode(MSG_MODE_LIST);
  // Neither code reaches the text: ^b turns into the bold style, and ^2 moves the list on by 8
  // instead of the 16 of a normal line. The next message therefore starts at 28 and ends at 44.
  Msg_Print("^b^2Wort");
  std::vector<Drawn> drawn = Text_Nodes(view);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Wort");
  EXPECT_EQ(drawn[0].style, 1);
  int x = 0, y = 0;
  Msg_List_Position(&x, &y);
  EXPECT_EQ(y, 20 + 8);
  Msg_Print("Zeile");
  Msg_List_Position(&x, &y);
  EXPECT_EQ(y, 28 + 16);
  // In a box the word alone.
  Platform_Log_Clear();
  Msg_Set_Mode(MSG_MODE_BOX);
  Msg_Print("^b^2Wort");
  EXPECT_TRUE(Logged("MSG Wort"));
  EXPECT_FALSE(Logged("^b"));
  // Mode 4 without a page is shown as a box, not drawn nowhere.
  Platform_Log_Clear();
  Form_Begin(-1);
  Msg_Set_Mode(MSG_MODE_LIST);
  Msg_Print("^bOhne Seite");
  EXPECT_TRUE(Logged("MSG Ohne Seite"));
}

TEST_F(MessageListTest, TheListDialogIsSizedByItsTexts) {
  // A line takes 16 and the rest of the dialog 50, or 70 with the check box: two lines give 82,
  // one line with the box 86. An empty category still opens a dialog of 40 by 50.
  struct Case {
    std::vector<const char*> texts;
    int check;  // 0 none, 1 once
    int height;
  } cases[] = {{{}, 0, 50}, {{"Eins", "Zweite Zeile"}, 0, 2 * 16 + 50}, {{"Eins"}, 1, 16 + 70}};
  for (const Case& c : cases) {
    int cat = Category(c.texts);
    if (c.check)
      Msg_Show_Current_Once();
    else
      Msg_Show_Category(cat, MSG_MODE_LIST);
    int w = 0, h = 0;
    Msg_List_Dialog_Size(&w, &h);
    int widest = 0;
    for (const char* t : c.texts) widest = std::max(widest, Form_Label_Width(t, FORM_FONT_NORMAL));
    // With the check box the dialog is wide enough for its mark and label.
    int check = c.check ? Form_Label_Width("Diesen Hinweis nicht nochmal anzeigen", FORM_FONT_NORMAL) + 40 : 0;
    EXPECT_EQ(w, std::max(c.texts.empty() ? 40 : widest + 40, check));
    EXPECT_EQ(h, c.height);
    EXPECT_EQ(g_msg_mode, MSG_MODE_LIST);
    EXPECT_TRUE(Logged("Hinweise zur Berechnung"));
    Msg_Close_Category(cat);
  }
}

// The check box's label where the dialog draws it.
bool Label_At(const char* label, int* x, int* y) {
  for (const PlatformDrawCall& c : viewtest::Calls("pxText"))
    if (c.text == label) {
      *x = c.args[0];
      *y = c.args[1];
      return true;
    }
  return false;
}

TEST_F(MessageListTest, TheCheckBoxAnswersOnceAndWithCheck) {
  const char* once = "Diesen Hinweis nicht nochmal anzeigen";
  const char* mine = "Nicht mehr fragen";
  // The two calls answer in opposite senses. Msg_Show_Current_Once returns 0 when the box is
  // ticked and 1 otherwise, so 1 means that the hint may come again. Msg_Show_Current_With_Check
  // returns the tick itself.
  struct Case {
    const char* label;  // null: Msg_Show_Current_Once
    bool tick;
    int result;
  } cases[] = {{nullptr, true, 0}, {nullptr, false, 1}, {mine, true, 1}, {mine, false, 0}};
  for (const Case& c : cases) {
    int cat = Category({"^bHINWEIS: Die Schraube ist kurz.", "Zweite Zeile"});
    const char* shown = c.label ? c.label : once;
    auto run = [&] { return c.label ? Msg_Show_Current_With_Check(c.label) : Msg_Show_Current_Once(); };
    if (!c.label && c.tick) formpages::Snap_Next_Pass("form_hint_list_dialog.png");
    Platform_Draw_Calls_Record(1);
    // This first run gets no input and serves to record where the label is drawn. The position is
    // needed before the second run starts, because its click has to be queued ahead of the call.
    run();
    Platform_Draw_Calls_Record(0);
    int x = 0, y = 0;
    ASSERT_TRUE(Label_At(shown, &x, &y)) << shown;
    if (!c.label) {
      for (const PlatformDrawCall& call : viewtest::Calls("pxText")) {
        if (call.text == once) {
          EXPECT_EQ(call.rgb, viewtest::Rgb(130, 130, 130));
        }
      }
    }
    // The click lands on the label's text and not on the mark, so the label has to work as part of
    // the check box.
    if (c.tick) Platform_Queue_Click(x + 10, y - 4);
    // The first run has already left list mode behind. Going back to box mode makes the check
    // below prove that this run sets it.
    g_msg_mode = MSG_MODE_BOX;
    EXPECT_EQ(run(), c.result) << shown << (c.tick ? " ticked" : "");
    EXPECT_EQ(g_msg_mode, MSG_MODE_LIST);
    Msg_Close_Category(cat);
  }
  // Nothing to show.
  EXPECT_EQ(Msg_Show_Current_Once(), 1);
  // With no category open both calls answer as they do for an unticked box, 1 and 0.
  EXPECT_EQ(Msg_Show_Current_With_Check(mine), 0);
}

TEST_F(MessageListTest, OtherModesShowTheCategoryOnTheConsoleOrInOneBox) {
  int cat = Category({"^bErster Hinweis", "Zweiter Hinweis"});
  Platform_Log_Clear();
  Msg_Show_Category(cat, MSG_MODE_BOX);
  EXPECT_TRUE(Logged("Erster Hinweis"));
  EXPECT_FALSE(Logged("^b"));
  // The capture covers the console call alone, so the comparison can demand the two lines exactly,
  // without codes and each with its line end.
  testing::internal::CaptureStdout();
  Msg_Show_Category(cat, MSG_MODE_CONSOLE);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Erster Hinweis\nZweiter Hinweis\n");
  EXPECT_EQ(g_msg_mode, MSG_MODE_CONSOLE);
  // Closed, out of range or switched off: nothing, the mode unchanged.
  g_msg_mode = MSG_MODE_BOX;
  // Number 11 lies outside the ten categories, and cat + 1 has not been opened since SetUp closed
  // them all.
  Msg_Show_Category(11, MSG_MODE_LIST);
  Msg_Show_Category(cat + 1, MSG_MODE_LIST);
  Msg_Disable();
  Msg_Show_Category(cat, MSG_MODE_LIST);
  // Messages have to be on again before the test ends, because the off state is shared with the
  // tests that follow.
  Msg_Enable();
  EXPECT_EQ(g_msg_mode, MSG_MODE_BOX);
}

TEST_F(MessageListTest, TheCategoryPrintsAsABoldBoxedList) {
  Category({"^bHINWEIS: Erster Hinweis.", "Zweiter Hinweis"});
  std::string path = formpages::Png_Path("form_messages_list.OLI");
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  Msg_Print_Current_To_Doc(f);
  // Closing writes out the buffered text, so it has to happen before the file is read back.
  std::fclose(f);
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string doc = ss.str();
  // The literal is split so that the b is not read as part of the hex escape. Both lines must
  // start with the bold marker, although the second text has no code of its own.
  EXPECT_NE(doc.find("\xCE" "bHINWEIS: Erster Hinweis."), std::string::npos) << doc;
  EXPECT_NE(doc.find("\xCE" "bZweiter Hinweis"), std::string::npos);
  EXPECT_EQ(doc.find("^b"), std::string::npos) << "no screen codes in the printout";
  EXPECT_EQ(Oli_List_Line_Count(4), 2);
}

// ---------------------------------------------------------------------------
// Progress box.

class ProgressTest : public FormPagesTest {
 protected:
  // The box and its off switch outlive a test: a failed check can leave the box open, and
  // ADisabledBoxOpensNothing leaves it disabled.
  void TearDown() override {
    Progress_Box_Close();
    Progress_Box_Enable();
    FormPagesTest::TearDown();
  }
  static void Spec(ProgressBoxSpec* s, int count, int width) {
    Progress_Box_Init(s, count);
    std::snprintf(s->title, sizeof s->title, "%s", "Berechnung");
    s->width = width;
    for (int k = 0; k < count; ++k) std::snprintf(s->bars[k].label, sizeof s->bars[k].label, "Schritt %d", k + 1);
  }
  // The bar's seven filled rectangles (those starting at x 22).
  static std::vector<ViewNode*> Fill_Boxes(int view) {
    std::vector<ViewNode*> out;
    for (ViewNode* n : Nodes(view, VIEW_BOX))
      if (n->x0 == 22) out.push_back(n);
    return out;
  }
  // Takes the first view slot in use, which is the progress box as long as the test has opened no
  // other view. It returns -1 when no slot is in use.
  static int Box_View() {
    for (int v = 0; v < VIEW_MAX_AREAS; ++v)
      if (g_view_areas[v].area >= 0 && g_view_areas[v].area != VIEW_SLOT_RESERVED) return v;
    return -1;
  }
};

TEST_F(ProgressTest, TheInnerSizeHasAMinimumWidthAndTheScreensHeight) {
  // One bar needs a height of 79 and each further one adds 48, so five need 79 + 4 * 48 = 271,
  // which the 300 px high screen cuts to 213. A width of 150 is raised to 200, and 400 is cut to
  // 256 on the 300 px wide screen.
  struct Case {
    const char* screen;
    int count, width, inner_w, inner_h;
  } cases[] = {{"1024x768", 1, 150, 200, 79}, {"400x300", 5, 300, 300, 213}, {"1024x768", 5, 300, 300, 271},
               {"300x300", 2, 400, 256, 127}};
  for (const Case& c : cases) {
    // Init_Grafik_Mode picks up the screen size from this variable, so it has to be set first, and
    // the box opened after both.
    setenv("JOINTCALC_SCREEN", c.screen, 1);
    Init_Grafik_Mode();
    ProgressBoxSpec s;
    Spec(&s, c.count, c.width);
    Progress_Box_Open(&s);
    int w = 0, h = 0, r[4];
    Progress_Box_Layout(&w, &h, r);
    EXPECT_EQ(w, c.inner_w) << c.screen << " " << c.width;
    EXPECT_EQ(h, c.inner_h) << c.screen << " " << c.count;
    EXPECT_EQ(r[2] - r[0], w + 13);
    EXPECT_EQ(r[3] - r[1], h + 41);
    EXPECT_EQ(Progress_Box_Is_Open(), 1);
    Progress_Box_Close();
    EXPECT_EQ(Progress_Box_Is_Open(), 0);
  }
}

TEST_F(ProgressTest, TheBarFillsInProportionAndStopsAtTheFrame) {
  ProgressBoxSpec s;
  Spec(&s, 3, 300);
  s.bars[0].total = 8;
  s.bars[1].total = 10;
  s.bars[2].maximal = 1;
  Progress_Box_Open(&s);
  int view = Box_View();
  ASSERT_GE(view, 0);
  // The fill stops at 300 - 64 = 236 even for 12 of 10, while the counter text goes on showing the
  // numbers as they are.
  struct Case {
    int done, total, f;
    const char* counter;
  } cases[] = {{3, 8, 89, "3 von 8"}, {12, 10, 236, "12 von 10"}, {0, 5, 0, "0 von 5"}, {5, 5, 236, "5 von 5"}};
  for (const Case& c : cases) {
    // (300 - 64) * 3 / 8 = 88.5, half away from zero 89.
    EXPECT_EQ(Progress_Fill_Length(300, c.done, c.total), c.f);
    Progress_Box_Set_Total(0, c.total);
    Progress_Box_Set_Value(0, c.done);
    EXPECT_EQ(Progress_Box_Get_Value(0), c.done);
    std::vector<ViewNode*> boxes = Fill_Boxes(view);
    ASSERT_GE(boxes.size(), 7u);
    int bar = Nearest_RGB_Color(0, 88, 176);
    // The first seven boxes belong to bar 0. Each is lighter than the one before by 10, and all of
    // them end at 22 plus the fill length, so a shade that lags behind would show here.
    for (int j = 0; j < 7; ++j) {
      EXPECT_EQ(boxes[size_t(j)]->colour, Colour_Lighten(bar, 10.0 * j)) << j;
      EXPECT_EQ(boxes[size_t(j)]->x1, 22 + c.f);
    }
    EXPECT_TRUE(formpages::Has(formpages::Texts(view), c.counter)) << c.counter;
  }
  // A step on an inactive bar changes nothing; numbers outside 0..4 are ignored.
  Progress_Box_Set_Total(1, 0);
  // A total of 0 makes the bar inactive, so the step is not counted and the value stays 0. Bar
  // number 7 does not exist and reads back as -1.
  Progress_Box_Step(1);
  EXPECT_EQ(Progress_Box_Get_Value(1), 0);
  Progress_Box_Step(7);
  EXPECT_EQ(Progress_Box_Get_Value(7), -1);
  Progress_Box_Set_Total(2, 4);
  // The maximal flag set before opening changes the counter's wording to "von maximal". The step
  // raises the value and puts the text on the box in one call.
  Progress_Box_Step_Text(2, "Schraube 1");
  EXPECT_EQ(Progress_Box_Get_Value(2), 1);
  EXPECT_TRUE(formpages::Has(formpages::Texts(view), "1 von maximal 4"));
  EXPECT_TRUE(formpages::Has(formpages::Texts(view), "Schraube 1"));
  Progress_Box_Reset_Bar(2);
  EXPECT_EQ(Progress_Box_Get_Value(2), 0);
  // Bar 0 still has the total 5 of the last case, so a value of 3 fills 236 * 3 / 5 = 141.6,
  // rounded to 142, which the pixel checks below rely on.
  Progress_Box_Set_Value(0, 3);
  Progress_Box_Set_Total(1, 10);
  Progress_Box_Set_Value(1, 7);
  Progress_Box_Set_Total(2, 0);
  // On the screen: bar 0 (3 of 5) filled to 22 + 142 in the bar colour,
  // behind it the frame's light inside.
  int ox = 0, oy = 0;
  View_Get_Screen_Origin(view, &ox, &oy);
  EXPECT_EQ(Px(ox + 30, oy + 30 + 9), viewtest::Rgb_Of(Nearest_RGB_Color(0, 88, 176)));
  EXPECT_EQ(Px(ox + 22 + 142 + 4, oy + 30 + 14), viewtest::Rgb_Of(Nearest_RGB_Color(255, 255, 225)));
  ASSERT_EQ(Platform_Write_Png(formpages::Png_Path("form_progress_box.png").c_str()), 0);
}

TEST_F(ProgressTest, ADisabledBoxOpensNothing) {
  Progress_Box_Disable();
  ProgressBoxSpec s;
  Spec(&s, 1, 200);
  Progress_Box_Open(&s);
  EXPECT_EQ(Progress_Box_Is_Open(), 0);
  EXPECT_EQ(Box_View(), -1);
}

// ---------------------------------------------------------------------------
// Please-wait box.

TEST_F(FormPagesTest, ThePleaseWaitBoxRunsTheAnimationBesideItsText) {
  Platform_Draw_Calls_Record(1);
  Wait_Box_Update("%s", "zu früh");
  EXPECT_EQ(Wait_Box_Is_Shown(), 0);
  EXPECT_TRUE(viewtest::Calls("pxBTxt").empty()) << "nothing before the box is open";
  Wait_Box_Open("Schraube %d von %d", 1, 4);
  EXPECT_EQ(Wait_Box_Is_Shown(), 1);
  EXPECT_TRUE(Logged("................... Bitte etwas Geduld ..................."));
  EXPECT_EQ(Busy_Animation_Running(), 1);
  Wait_Box_Update("Schraube %d von %d", 2, 4);
  Platform_Draw_Calls_Record(0);
  std::vector<PlatformDrawCall> texts = viewtest::Calls("pxBTxt");
  // One text comes from opening and one from the update after it; the update tried before the box
  // was open must not be among them.
  ASSERT_EQ(texts.size(), 2u);
  int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  EXPECT_EQ(texts[1].text, "Schraube 2 von 4");
  EXPECT_EQ(texts[1].args, (std::vector<int>{cx, cy + 53, cx, cy + 53, 210}));
  EXPECT_EQ(texts[1].rgb, viewtest::Rgb(0, 0, 0));
  ASSERT_EQ(Platform_Write_Png(formpages::Png_Path("form_wait_box.png").c_str()), 0);
  // Switched off, close leaves the box; switched on, close stops and joins.
  Msg_Disable();
  // While messages are off, closing does nothing and the animation goes on. They must be on again
  // before the real close, or the box and its animation would outlive the test.
  Wait_Box_Close();
  EXPECT_EQ(Wait_Box_Is_Shown(), 1);
  EXPECT_EQ(Busy_Animation_Running(), 1);
  Msg_Enable();
  Wait_Box_Close();
  EXPECT_EQ(Wait_Box_Is_Shown(), 0);
  EXPECT_EQ(Busy_Animation_Running(), 0);
  EXPECT_TRUE(Logged("MSG (closed)"));
}

}  // namespace
