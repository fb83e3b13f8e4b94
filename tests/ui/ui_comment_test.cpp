// The remark editor driven through the input queue: its buffer's size, the
// close box, "abbrechen" and "bestätigen"; and the wrapping adder.

#include "ui/ui_comment.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/screen_style.h"
#include "view_fixture.h"

namespace {

using viewtest::Picture_Path;
using viewtest::ViewTest;

// On 1024 x 768 the editor is 600 x 400, centred: (212, 184) - (811, 583);
// its view (217, 218) - (806, 578) is 589 px wide.
constexpr int kVx = 217, kVy = 218, kVw = 589;

class CommentEditorTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
  }
  void TearDown() override {
    unsetenv("DATA");
    ViewTest::TearDown();
  }
  static void Press(int right) { Platform_Queue_Click(kVx + kVw - right + 18, kVy + 15 + 18); }
  static void Confirm() { Press(40); }
  static void Cancel() { Press(120); }
  static void Type(const std::string& text) {
    Platform_Queue_Click(kVx + 400, kVy + 80);  // right of the first line's text: the caret at its end
    for (char c : text) Platform_Queue_Key(static_cast<unsigned char>(c));
    Platform_Queue_Click(kVx + 300, kVy + 30);  // beside the editor: it closes
  }
  static char* Copy(const char* text) { return Mem_Strdup("test", __LINE__, "test", text); }
};

TEST_F(CommentEditorTest, BufferIsFourTimesALongText) {
  struct Case {
    size_t length;
    int capacity;
  };
  for (Case c : {Case{1300, 5200}, Case{1000, 5000}, Case{0, 5000}}) {
    char* text = Copy(std::string(c.length, 'a').c_str());
    char* kept = Edit_User_Comment(text, "Vorbemerkungen");  // nobody there: the close box's way out
    EXPECT_EQ(kept, text);
    EXPECT_EQ(User_Comment_Last_Capacity(), c.capacity) << c.length;
    Mem_Free("test", __LINE__, "test", kept);
  }
}

TEST_F(CommentEditorTest, CloseAndCancelKeepTheText) {
  char* text = Copy("Bitte prüfen.\n");
  Platform_Queue_Close();
  EXPECT_EQ(Edit_User_Comment(text, "Vorbemerkungen"), text);
  Type("xyz");
  Cancel();
  char* kept = Edit_User_Comment(text, "Vorbemerkungen");
  EXPECT_EQ(kept, text);
  EXPECT_STREQ(kept, "Bitte prüfen.\n");
  Mem_Free("test", __LINE__, "test", kept);
}

// The editor opens where it was: twenty openings leave its buttons in place.
TEST_F(CommentEditorTest, OpeningAgainKeepsThePlace) {
  for (int i = 0; i < 20; ++i) {
    Platform_Queue_Close();
    EXPECT_EQ(Edit_User_Comment(nullptr, "Vorbemerkungen"), nullptr);
  }
  Type("x");
  Confirm();
  char* typed = Edit_User_Comment(nullptr, "Vorbemerkungen");
  ASSERT_NE(typed, nullptr);
  EXPECT_STREQ(typed, "x\n");
  Mem_Free("test", __LINE__, "test", typed);
}

TEST_F(CommentEditorTest, ConfirmGivesANewTextAndFreesTheOld) {
  Type("Bitte prüfen.");
  Confirm();
  char* typed = Edit_User_Comment(nullptr, "Vorbemerkungen");
  ASSERT_NE(typed, nullptr);
  EXPECT_STREQ(typed, "Bitte prüfen.\n");
  // The old text is freed: a sanitizer build reports it otherwise.
  Confirm();
  char* again = Edit_User_Comment(typed, "Vorbemerkungen");
  ASSERT_NE(again, nullptr);
  EXPECT_STREQ(again, "Bitte prüfen.\n");
  Type("Zweite Zeile ");
  std::string shots = Picture_Path("jc-comment-shots");
  std::filesystem::create_directories(shots);
  setenv("JOINTCALC_SCREENSHOTS", shots.c_str(), 1);
  Platform_Queue_Code(0);  // one more wait to take a picture
  Confirm();
  char* third = Edit_User_Comment(again, "Vorbemerkungen");
  unsetenv("JOINTCALC_SCREENSHOTS");
  EXPECT_STREQ(third, "Bitte prüfen.Zweite Zeile \n");  // the click put the caret at the line's end
  Mem_Free("test", __LINE__, "test", third);
}

TEST_F(CommentEditorTest, WrappedTextLinesInAView) {
  Define_Sheet();
  int view = View_Create_Area(100, 100, 500, 400, 0, 0);
  Activate_Prop_Sheet();
  int y = 20;
  // Fixed font, 8 px a character: 80 px hold 10 characters.
  View_Add_Wrapped_Text(view, 10, 80, &y, "eins zwei drei\n\nvier", RFONT_FIXED, BLACK_CI, 15);
  EXPECT_EQ(y, 20 + 4 * 15);  // "eins zwei ", "drei", the empty line, "vier"
  int texts = 0;
  std::string first;
  for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == VIEW_TEXT) {
      if (!texts) first = n->text;
      ++texts;
    }
  EXPECT_EQ(texts, 3);
  EXPECT_EQ(first, "eins zwei ");
  View_Close(view);
}

}  // namespace
