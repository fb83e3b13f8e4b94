// The free-text editor node: its line breaking, the keys, the clipboard, the
// gauge, and a whole page of fields driven by queued clicks and keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace {

using namespace viewtest;

class EditorTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view = Shown_Plain_View();
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  // An editor over (10, 10) - (10 + width, 150) with the fixed 8-px font, so
  // that n characters are 8n - 3 px wide.
  ViewTextEditorState* Editor(const char* text, int capacity, int width = 100) {
    std::memset(buffer, 0, sizeof buffer);
    std::strcpy(buffer, text);
    View_Add_Text_Editor(view, 10, 10, 10 + width, 150, buffer, capacity, Nearest_RGB_Color(0, 0, 0),
                         Nearest_RGB_Color(255, 255, 255), 1, &active);
    View_Set_Editor_Font(view, 0);
    View_Update(view);
    return static_cast<ViewTextEditorState*>(const_cast<void*>(g_view_areas[view].last->extra2));
  }
  // A click into the editor, the keys, a click outside: the handler's result.
  // The click outside that ended the editor is left to act where it was
  // made: the next event, which here hits nothing.
  int Type(const std::vector<int>& keys) {
    Platform_Queue_Click(ox + 20, oy + 20);
    for (int k : keys) Platform_Queue_Key(k);
    Platform_Queue_Click(ox + 400, oy + 300);
    const int result = View_Handle_Event(view);
    EXPECT_GT(Platform_Queued_Events(), 0) << "the click outside was not given back";
    EXPECT_EQ(View_Handle_Event(view), 0);
    EXPECT_EQ(Platform_Queued_Events(), 0);
    return result;
  }
  std::vector<std::string> Lines(const ViewTextEditorState* st) {
    std::vector<std::string> out;
    for (int i = 0; i + 1 < st->line_count; ++i) out.emplace_back(st->starts[i], st->starts[i + 1]);
    return out;
  }
  int Click_At_Point(int x, int y) {
    Platform_Queue_Click(x, y);
    return View_Handle_Event(view);
  }
  int view = -1;
  int ox = 0, oy = 0;
  int active = 1;
  char buffer[6000];
};

TEST_F(EditorTest, LinesBreakAfterTheLastBlankOrOneCharacterPastTheFit) {
  // 100 px wide: 80 px for the text, 10 characters fit (77 px), 11 do not.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"aaaaaaaaaaaaaaaaaaaa\n", {"aaaaaaaaaaa", "aaaaaaaaa\n"}},
      {"aaaa bbbbbbbb\n", {"aaaa ", "bbbbbbbb\n"}},
      {"aaaaaaaaaaa\nb\n", {"aaaaaaaaaaa\n", "b\n"}},  // the newline after the cut stays on the line
      {"kurz\n\nzwei\n", {"kurz\n", "\n", "zwei\n"}},
  };
  for (const Case& c : cases) {
    View_Clear(view);
    ViewTextEditorState* st = Editor(c.text, 100);
    EXPECT_EQ(Lines(st), c.lines) << c.text;
    EXPECT_EQ(st->starts[st->line_count - 1], buffer + std::strlen(c.text)) << "the final entry";
  }
}

TEST_F(EditorTest, KeysEditTheBufferAndKeepItsFinalNewline) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<int> keys;
    const char* after;
    int result;
  } cases[] = {
      {"typing at the caret", "\n", {'a', 'b', KEY_ENTER, 'c'}, "ab\nc\n", 1},
      {"Del on the final newline", "ab\n", {KEY_CTRL_END, KEY_DEL}, "ab\n", 0},
      {"Backspace at the start", "ab\n", {KEY_CTRL_HOME, KEY_BACKSPACE}, "ab\n", 0},
      {"Backspace in the text", "ab\n", {KEY_CTRL_END, KEY_BACKSPACE}, "a\n", 1},
      {"Del in the text", "ab\n", {KEY_CTRL_HOME, KEY_DEL}, "b\n", 1},
      {"select all and type", "alter Text\n", {KEY_CTRL_A, 'n'}, "n\n", 1},
      {"End then typing", "ab\ncd\n", {KEY_CTRL_HOME, KEY_END, 'x'}, "abx\ncd\n", 1},
      {"Down keeps the column", "abc\ndef\n", {KEY_CTRL_HOME, KEY_RIGHT, KEY_DOWN, 'x'}, "abc\ndxef\n", 1},
      {"Up from the first line stays", "abc\n", {KEY_CTRL_HOME, KEY_UP, 'x'}, "xabc\n", 1},
      {"cut and paste", "abc\n", {KEY_CTRL_A, KEY_CTRL_X, KEY_CTRL_V, KEY_CTRL_V}, "abcabc\n", 1},
  };
  for (const Case& c : cases) {
    View_Clear(view);
    Editor(c.text, 100);
    EXPECT_EQ(Type(c.keys), c.result) << c.what;
    EXPECT_STREQ(buffer, c.after) << c.what;
  }
}

TEST_F(EditorTest, PastedControlBytesBecomeNewlinesOrGo) {
  struct Case {
    const char* clip;
    const char* after;
  } cases[] = {
      {"a\r\nb", "a\n\nb\n"},
      {"x\x01y\tz", "xyz\n"},
      {"\x1b", "\n"},
  };
  for (const Case& c : cases) {
    View_Clear(view);
    Editor("\n", 100);
    QVXSetClipboardText(c.clip);
    Type({KEY_CTRL_V});
    EXPECT_STREQ(buffer, c.after) << c.clip;
  }
  // A paste beyond the capacity is cut.
  View_Clear(view);
  Editor("\n", 4);
  QVXSetClipboardText("abcdef");
  Type({KEY_CTRL_V});
  EXPECT_STREQ(buffer, "abc\n");
}

// The gauge's two ends while the editor is open, read before each event.
uint32_t g_gauge_start = 0, g_gauge_end = 0, g_past_end = 0;
int g_gauge_x0 = 0, g_gauge_x1 = 0, g_gauge_y = 0;
int Read_Gauge() {
  if (!Editor_Open_State()) return 0;
  g_gauge_start = Platform_Pixel(g_gauge_x0, g_gauge_y);
  g_gauge_end = Platform_Pixel(g_gauge_x1, g_gauge_y);
  g_past_end = Platform_Pixel(g_gauge_x1 + 1, g_gauge_y);
  return 0;
}

TEST_F(EditorTest, AFullEditorIgnoresTypingAndItsGaugeFillsTheWidth) {
  ViewTextEditorState* st = Editor("voll\n", 5, 200);
  // From (x0 + 2) over x1 - x0 - 7 = 193 px at y1 - 2.
  g_gauge_x0 = ox + 10 + 2;
  g_gauge_x1 = g_gauge_x0 + 193;
  g_gauge_y = oy + 150 - 2;
  Define_Call_Allways_Function(Read_Gauge);
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(Type({'x', 'y', KEY_ENTER}), 0);
  Activate_Call_Allways_Function(0);
  EXPECT_STREQ(buffer, "voll\n");
  EXPECT_EQ(st->length, 5);
  EXPECT_EQ(g_gauge_start, Rgb(255, 140, 140));
  EXPECT_EQ(g_gauge_end, Rgb(255, 140, 140));
  EXPECT_EQ(g_past_end, Rgb(255, 255, 255));
}

TEST_F(EditorTest, LeavingShowsTheFirstLinesAgain) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "Zeile " + std::to_string(i) + "\n";
  ViewTextEditorState* st = Editor(text.c_str(), 1000);
  int first_seen = -1;
  static ViewTextEditorState* s_state = nullptr;
  static int* s_seen = nullptr;
  s_state = st;
  s_seen = &first_seen;
  Define_Call_Allways_Function([] {
    if (Editor_Open_State()) *s_seen = std::max(*s_seen, s_state->first_line);
    return 0;
  });
  Activate_Call_Allways_Function(1);
  Type({KEY_PGDN, KEY_PGDN, KEY_PGDN});
  Activate_Call_Allways_Function(0);
  EXPECT_GT(first_seen, 0) << "the view followed the caret";
  EXPECT_EQ(st->first_line, 0);
  EXPECT_EQ(Editor_Open_State(), nullptr);
}

TEST_F(EditorTest, TheSpecialCharacterMenuInsertsAtTheCaret) {
  Editor("ab\n", 100);
  Platform_Queue_Click(ox + 20, oy + 20);
  Platform_Queue_Key(KEY_CTRL_END);
  Platform_Queue_Press(ox + 20, oy + 20, 2);
  Platform_Queue_Release(ox + 20, oy + 20, 2);
  Platform_Queue_Menu_Pick("Sonderzeichen");
  Platform_Queue_Special_Char(0xF8);  // the degree sign of code page 850
  Platform_Queue_Click(ox + 400, oy + 300);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_STREQ(buffer, "ab\xF8\n");
  // Without an open editor nothing is inserted.
  Platform_Queue_Special_Char('x');
  EXPECT_EQ(Editor_Insert_Special_Character(), 0);
}

TEST_F(EditorTest, ADragSelectsWhatTheNextKeyReplaces) {
  Editor("abcdefgh\n", 100);
  // Boundary k lies at x0 + 7 + 8k - 3 + 2: k = 2 at x0 + 22, k = 6 at x0 + 54.
  int x0 = ox + 10, base = oy + 10 + 16;
  Platform_Queue_Click(ox + 20, oy + 20);
  Platform_Queue_Press(x0 + 22, base - 3, 1);
  Platform_Queue_Move(x0 + 40, base - 3);
  Platform_Queue_Move(x0 + 54, base - 3);
  Platform_Queue_Release(x0 + 54, base - 3, 1);
  Platform_Queue_Key('X');
  Platform_Queue_Click(ox + 400, oy + 300);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_STREQ(buffer, "abXgh\n");
}

// ---------------------------------------------------------------------------
// A page of a check box, two number fields and a comment over a record,
// driven only by the queue.

struct Record {
  int welded = 0;
  double thickness = 10;
  double width = 200;
  char comment[201] = "\n";
};

TEST_F(EditorTest, APageOfFieldsAndAnEditorAsTheUserWorksThroughIt) {
  Record rec;
  View_Add_Text(view, 10, 20, "Stirnplatte", RFONT_LARGE, 0, 0);
  View_Add_Check_Box(view, 40, 50, "geschweisst", RFONT_NORMAL, 0, &rec.welded, &active);
  View_Add_Text(view, 20, 80, "Dicke t [mm]", RFONT_NORMAL, 0, 0);
  View_Add_Float_Field(view, 150, 80, &rec.thickness, "%6.1f", RFONT_NORMAL, 0, &active);
  View_Add_Text(view, 20, 110, "Breite b [mm]", RFONT_NORMAL, 0, 0);
  View_Add_Float_Field(view, 150, 110, &rec.width, "%6.1f", RFONT_NORMAL, 0, &active);
  View_Add_Text_Editor(view, 20, 130, 460, 260, rec.comment, 200, Nearest_RGB_Color(0, 0, 0),
                       Nearest_RGB_Color(255, 255, 255), 1, &active);
  View_Update(view);
  Platform_Write_Png(Picture_Path("jc-page-0-start.png").c_str());

  EXPECT_EQ(Click_At_Point(ox + 45, oy + 47), 1);
  EXPECT_EQ(rec.welded, 1);
  Platform_Write_Png(Picture_Path("jc-page-1-checked.png").c_str());

  Platform_Queue_Click(ox + 155, oy + 77);
  Platform_Queue_Edit_Text("12,5", 1);
  Platform_Queue_Edit_Text("x1", 1);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_DOUBLE_EQ(rec.thickness, 12.5);
  EXPECT_DOUBLE_EQ(rec.width, 200);
  bool boxed = false;
  for (const std::string& l : Platform_Log_Lines()) boxed = boxed || l.find("Keine gültige Zahl: x1") != std::string::npos;
  EXPECT_TRUE(boxed);
  Platform_Write_Png(Picture_Path("jc-page-2-numbers.png").c_str());

  Platform_Queue_Click(ox + 40, oy + 150);
  for (char c : std::string("Kopfplatte gefräst")) Platform_Queue_Key(static_cast<unsigned char>(c));
  Platform_Queue_Click(ox + 400, oy + 380);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_STREQ(rec.comment, "Kopfplatte gefräst\n");
  Platform_Write_Png(Picture_Path("jc-page-3-comment.png").c_str());
}

}  // namespace
