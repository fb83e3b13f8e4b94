// What the user does in a view, through the platform's queue: clicks on
// toggles and option texts, the shortcut keys, the chain of field edits and
// the hover hints.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/textutil.h"
#include "ui/view_popup.h"
#include "platform/platform_input_queue.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

// Each test builds nodes in content coordinates, calls View_Update, queues input in screen
// coordinates and then lets View_Handle_Event work it off. A node at (50, 40) therefore lies at
// (ox + 50, oy + 40), less the scroll amount. Clicks usually go 3 px above a node's y, because y
// is the text's baseline.
class EventTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Define_Sheet();
    view = View_Create_Area(100, 100, 600, 500, 0, 1);
    Activate_Prop_Sheet();
    // The origin is read once the sheet is shown; every click position in the tests builds on it.
    View_Get_Screen_Origin(view, &ox, &oy);
    // The shortcut table is global, so it is zeroed before and after each test; a key set in one
    // test would otherwise act in the next.
    for (int& k : g_view_shortcut_keys) k = 0;
  }
  void TearDown() override {
    for (int& k : g_view_shortcut_keys) k = 0;
    ViewTest::TearDown();
  }
  int Click_At(int x, int y) {
    Platform_Queue_Click(x, y);
    return View_Handle_Event(view);
  }
  // A substring match, so a test can leave out whatever else the log line carries.
  bool Logged(const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }
  int view = -1;
  int ox = 0, oy = 0;  // the view's top left on the screen
  // Nodes get the address of this flag, so a test can switch them off later without building the
  // view again.
  int active = 1;
};

TEST_F(EventTest, ClicksOnCheckBoxesReactOnTheMarkAndTheLabel) {
  int labelled = 0, bare = 0;
  View_Add_Check_Box(view, 50, 40, "Stahl", RFONT_NORMAL, 0, &labelled, &active);
  View_Add_Check_Box(view, 50, 80, nullptr, RFONT_NORMAL, 0, &bare, &active);
  View_Update(view);
  int X = ox + 50, label = Text_Width_In_Font("Stahl", RFONT_NORMAL);
  struct Case {
    const char* what;
    int x, y;
    int* state;
    // Serves twice: as the return value expected from the handler and as whether the state flips.
    int toggled;
  } cases[] = {
      {"on the label", X + 5, oy + 37, &labelled, 1},
      {"at the label's end", X + label, oy + 37, &labelled, 1},
      {"21 px left of the label", X - 21, oy + 37, &labelled, 0},
      {"on the mark's left edge", X - 20, oy + 77, &bare, 1},
      {"on the bare mark's right edge", X - 9, oy + 77, &bare, 1},
      {"right of a bare mark", X - 8, oy + 77, &bare, 0},
      {"above the row", X + 5, oy + 40 - 11, &labelled, 0},
  };
  for (const Case& c : cases) {
    // The cases share two state variables, so each compares with the value just before its click.
    // The first two take labelled from 0 to 1 and back to 0.
    int before = *c.state;
    int r = Click_At(c.x, c.y);
    EXPECT_EQ(r, c.toggled) << c.what;
    EXPECT_EQ(*c.state, c.toggled ? 1 - before : before) << c.what;
  }
  // An inactive box takes no click.
  active = 0;
  // The same point toggled the box in the first case; only the flag behind the node's pointer has
  // changed since.
  EXPECT_EQ(Click_At(X + 5, oy + 37), 0);
}

TEST_F(EventTest, OptionsTakeTheirValueAndSelectedOptionTextsClearOnAnyClick) {
  int choice = 0, picked = 0;
  View_Add_Option(view, 50, 40, "eins", RFONT_NORMAL, 0, 1, &choice, &active);
  View_Add_Option(view, 50, 60, "zwei", RFONT_NORMAL, 0, 2, &choice, &active);
  View_Add_Option_Text(view, 200, 40, "Zeile", RFONT_NORMAL, 0, 0, 5, 7, &picked);
  View_Update(view);
  EXPECT_EQ(Click_At(ox + 55, oy + 57), 1);
  EXPECT_EQ(choice, 2);
  // The option text stores its value 7 in picked, separately from the two options, which share
  // choice.
  EXPECT_EQ(Click_At(ox + 205, oy + 37), 1);
  EXPECT_EQ(picked, 7);
  // Nothing hit, but the selection goes.
  EXPECT_EQ(Click_At(ox + 400, oy + 300), 1);
  EXPECT_EQ(picked, 0);
  // The same empty spot again: picked is already 0, so there is nothing left to clear and the
  // handler reports 0.
  EXPECT_EQ(Click_At(ox + 400, oy + 300), 0);
}

TEST_F(EventTest, ShortcutKeysUseTheirBindingsOrStayPending) {
  int target = 0;
  g_view_shortcut_keys[0] = 1;  // Break
  Platform_Queue_Key(KEY_ESCAPE);
  EXPECT_EQ(View_Handle_Event(view), 0);
  // Without a binding the handler must leave the key in the queue.
  EXPECT_EQ(hitkey(), KEY_ESCAPE) << "the sheet still gets the key";
  // Takes the pending Escape out, so that the next call meets just the one queued after the
  // binding is made.
  getkey();
  View_Bind_Escape_Key(view, 4, &target);
  Platform_Queue_Key(KEY_ESCAPE);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_EQ(target, 4);
  // Here -1 means no key is waiting: a bound key is used up, unlike the unbound one above.
  EXPECT_EQ(hitkey(), -1);
  // Enter without the Ok setting: no binding counts.
  View_Bind_Enter_Key(view, 9, &target);
  Platform_Queue_Key(KEY_ENTER);
  EXPECT_EQ(View_Handle_Event(view), 0);
  EXPECT_EQ(target, 4);
}

TEST_F(EventTest, TheFieldChainMovesOnAndStopsAtABadNumber) {
  double a = 1, b = 2, c = 3;
  View_Add_Float_Field(view, 50, 40, &a, "%6.2f", RFONT_NORMAL, 0, &active);
  View_Add_Float_Field(view, 50, 70, &b, "%6.2f", RFONT_NORMAL, 0, &active);
  View_Add_Float_Field(view, 50, 100, &c, "%6.2f", RFONT_NORMAL, 0, &active);
  View_Update(view);
  Platform_Queue_Click(ox + 55, oy + 37);
  // The comma is read as a decimal point, giving 12.5. The second argument is the way out of the
  // field: 1 moves on to the next, 0 ends the chain.
  Platform_Queue_Edit_Text("12,5", 1);
  Platform_Queue_Edit_Text("abc", 1);
  Platform_Queue_Edit_Value(9, 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  double untaken = 0;
  // Editing a variable outside the view fetches the next queued answer. Getting 9 proves the chain
  // never opened the third field, and it also empties the queue for the second half.
  Short_Edit_Float(0, 0, "%g", &untaken);
  EXPECT_DOUBLE_EQ(a, 12.5);
  EXPECT_DOUBLE_EQ(b, 2) << "no number: the old value stays";
  EXPECT_DOUBLE_EQ(c, 3) << "the chain ends at the refused text";
  EXPECT_TRUE(Logged("Keine gültige Zahl: abc"));
  EXPECT_DOUBLE_EQ(untaken, 9) << "the third answer waited for another field";
  // A moving exit goes on to the last field, a pointer exit ends there.
  Platform_Queue_Click(ox + 55, oy + 67);
  Platform_Queue_Edit_Value(4, 1);
  Platform_Queue_Edit_Value(5, 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_DOUBLE_EQ(b, 4);
  EXPECT_DOUBLE_EQ(c, 5);
  EXPECT_EQ(M_XPOS, ox + 50) << "the pointer stands at the last field";
}

TEST_F(EventTest, AFieldUnderTheTopIsReachedOnlyByTheChainWhichScrollsToIt) {
  double low = 1, high = 2;
  View_Add_Float_Field(view, 50, 300, &low, "%6.2f", RFONT_NORMAL, 0, &active);
  View_Add_Float_Field(view, 50, 30, &high, "%6.2f", RFONT_NORMAL, 0, &active);
  // This far-down text makes the content taller than the view, so that there is something to
  // scroll.
  View_Add_Text(view, 10, 1200, "Ende", RFONT_NORMAL, 0, 0);
  g_view_areas[view].scroll_y = 25;
  View_Update(view);
  int sx = 0, sy = 0;
  View_Get_Scroll_Origin(view, &sx, &sy);
  // The click positions below subtract 25, so the test stops here if the view did not keep that
  // scroll amount.
  ASSERT_EQ(sy, 25);
  // Its baseline is 5 px below the visible top.
  EXPECT_EQ(Click_At(ox + 55, oy + 30 - 25 - 3), 0);
  EXPECT_DOUBLE_EQ(high, 2);
  Platform_Queue_Click(ox + 55, oy + 300 - 25 - 3);
  Platform_Queue_Edit_Value(7, 1);
  Platform_Queue_Edit_Value(8, 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_DOUBLE_EQ(low, 7);
  EXPECT_DOUBLE_EQ(high, 8);
  View_Get_Scroll_Origin(view, &sx, &sy);
  // A field reaches 13 px above its baseline. To show the one at y = 30 whole, the chain scrolls
  // back from 25 to 17, which puts its top edge on the visible top.
  EXPECT_EQ(sy, 30 - 13);
  EXPECT_EQ(g_view_areas[view].scroll_y, 17);
}

TEST_F(EventTest, AChoiceChosenWithTheMouseEndsTheChainEnterGoesOn) {
  static const ViewChoiceEntry entries[] = {{0, "S235"}, {0, "S355"}, {0, "S460"}};
  double a = 1, b = 2;
  int index = 0;
  View_Add_Float_Field(view, 50, 40, &a, "%6.2f", RFONT_NORMAL, 0, &active);
  View_Add_Choice_List(view, 50, 70, entries, RFONT_NORMAL, 8, 3, &index, &active);
  View_Add_Float_Field(view, 50, 100, &b, "%6.2f", RFONT_NORMAL, 0, &active);
  View_Update(view);
  // Enter in the list takes the highlighted entry and goes on.
  Platform_Queue_Click(ox + 55, oy + 37);
  // Exit 1 moves from the first field into the list, which then opens and takes the two keys: Down
  // goes from entry 0 to 1, Enter accepts it.
  Platform_Queue_Edit_Value(3, 1);
  Platform_Queue_Key(KEY_DOWN);
  Platform_Queue_Key(KEY_ENTER);
  Platform_Queue_Edit_Value(6, 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  InputEvent left;
  if (Input_Peek(&left)) ADD_FAILURE() << "left in the queue: kind " << int(left.kind);
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(b, 6);
  // A click on an entry ends the chain.
  Platform_Queue_Click(ox + 55, oy + 37);
  Platform_Queue_Edit_Value(4, 1);
  // Nodes are linked in the order they were added, so the list is the one after the first field.
  ViewNode* list = g_view_areas[view].first->next;
  ViewPopup p = Choice_Popup_Layout(ox + 50, oy + 70, list);
  // Aims at the third row: 3 px past the popup's top, two row heights down and 5 px into the row,
  // which is index 2.
  Platform_Queue_Click(p.text_x + 5, p.top + 3 + 2 * p.row_height + 5);
  // A marker value: if the chain went on after the mouse choice, b would become 99 instead of
  // staying 6.
  Platform_Queue_Edit_Value(99, 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_DOUBLE_EQ(a, 4);
  EXPECT_EQ(index, 2);
  EXPECT_DOUBLE_EQ(b, 6) << "the third field stays closed";
}

TEST_F(EventTest, TextFieldsTakeTheTypedTextWithinTheirRoom) {
  // The typed text has 15 characters and would fit these 16 bytes with its terminator, so the cut
  // to eight comes from the field and not from the array.
  char name[16] = "Knoten 1";
  View_Add_Text_Field(view, 50, 40, name, RFONT_NORMAL, 0, &active);
  View_Limit_Text_Field(view, 4);
  View_Update(view);
  Platform_Queue_Click(ox + 55, oy + 37);
  Platform_Queue_Edit_Text("Anschluss links", 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  // Four shown, but the field scrolls within its eight characters.
  EXPECT_STREQ(name, "Anschlus");
}

TEST_F(EventTest, ClickAreasStoreTheirValue) {
  int target = 0;
  View_Add_Click_Area(view, 100, 100, 200, 150, 42, &target);
  View_Update(view);
  EXPECT_EQ(Click_At(ox + 150, oy + 120), 1);
  EXPECT_EQ(target, 42);
}

TEST_F(EventTest, TheHintBoxKeepsOffTheScreenEdgesAndRestoresWhatItCovered) {
  std::vector<uint32_t> before = Screen();
  struct Case {
    int mx, my;
    int x1, y1;  // where the box must end, -1 for "by the mouse"
  } cases[] = {{NPIXEL_X - 20, 300, NPIXEL_X - 9, -1}, {300, NPIXEL_Y - 10, -1, NPIXEL_Y - 9}};
  // Each case pushes the box against one edge, right or bottom, and checks the black frame there
  // with white just inside it.
  for (const Case& c : cases) {
    M_XPOS = c.mx;
    M_YPOS = c.my;
    View_Hint_Box("Hinweis\nzweite Zeile", 1);
    if (c.x1 > 0) {
      EXPECT_EQ(Px(c.x1, c.my + 22), Rgb(0, 0, 0)) << "the frame";
      EXPECT_EQ(Px(c.x1 - 1, c.my + 22), Rgb(255, 255, 255));
      EXPECT_EQ(Px(c.x1 + 1, c.my + 22), before[size_t((c.my + 22) * NPIXEL_X + c.x1 + 1)]);
    } else {
      EXPECT_EQ(Px(c.mx + 2, c.y1), Rgb(0, 0, 0));
      EXPECT_EQ(Px(c.mx + 2, c.y1 - 1), Rgb(255, 255, 255));
    }
    // A null text takes the box away; the whole screen must then equal the picture taken before
    // the first box.
    View_Hint_Box(nullptr, 0);
    EXPECT_EQ(Screen(), before);
  }
}

// The hover wait shows a click area's hint while the mouse rests on it.
std::function<void()> g_on_idle;
// The platform takes a plain function, so this one forwards to g_on_idle, which may hold a lambda
// that captures a test's locals.
int Idle() {
  if (g_on_idle) g_on_idle();
  return 0;
}

TEST_F(EventTest, HoveringOverAClickAreaShowsItsHintAndCursorUntilTheClick) {
  int target = 0;
  View_Add_Click_Area(view, 100, 100, 200, 150, 3, &target);
  View_Set_Click_Cursor(view, QVX_CURSOR_HAND);
  View_Set_Click_Hint(view, "Knoten wählen", RFONT_NORMAL, 0, 0);
  View_Update(view);
  std::vector<uint32_t> before = Screen();
  int cursor_seen = -1;
  bool hint_seen = false;
  g_on_idle = [&] {
    // Once the button is down the hint may be going away, so what was seen while hovering must not
    // be overwritten.
    if (M_LEFT) return;
    // Before the press: the box below the pointer.
    cursor_seen = currentMouseCursor();
    hint_seen = Px(ox + 150 + 3, oy + 120 + 20) == Rgb(0, 0, 0) || Px(ox + 150 + 1, oy + 120 + 21) == Rgb(255, 255, 255);
    Platform_Write_Png(Picture_Path("jc-view-hover-hint.png").c_str());
  };
  Define_Call_Allways_Function(Idle);
  Activate_Call_Allways_Function(1);
  // The move comes before the click so that the handler finds the pointer resting on the area and
  // runs its hover wait first.
  Platform_Queue_Move(ox + 150, oy + 120);
  Platform_Queue_Click(ox + 150, oy + 120);
  EXPECT_EQ(View_Handle_Event(view), 1);
  // The hook is switched off and emptied before the test ends, because the lambda refers to this
  // test's local variables.
  Activate_Call_Allways_Function(0);
  g_on_idle = nullptr;
  EXPECT_EQ(target, 3);
  EXPECT_EQ(cursor_seen, QVX_CURSOR_HAND);
  EXPECT_TRUE(hint_seen);
  EXPECT_EQ(currentMouseCursor(), QVX_CURSOR_NORMAL);
  // Where the box stood (below the pointer) the screen is as before.
  for (int y = oy + 140; y < oy + 160; ++y)
    for (int x = ox + 150; x < ox + 220; ++x)
      ASSERT_EQ(Px(x, y), before[size_t(y * NPIXEL_X + x)]) << x << ", " << y;
}

TEST_F(EventTest, WithNothingQueuedTheHandlerGivesUpWithZero) {
  int state = 0;
  View_Add_Check_Box(view, 50, 40, "Stahl", RFONT_NORMAL, 0, &state, &active);
  View_Update(view);
  EXPECT_EQ(View_Handle_Event(view), 0);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(View_Handle_Event(-1), 0);
  // Both indices lie just outside the valid range, which starts at 0 and ends at VIEW_MAX_AREAS -
  // 1.
  EXPECT_EQ(View_Handle_Event(VIEW_MAX_AREAS), 0);
}

}  // namespace

namespace {

// A typed value that is no number comes back in the box: a control byte in it
// moved the terminal's cursor or rang its bell in the log and stood raw in the
// box, and all of a 10 000-character paste filled it.
TEST_F(EventTest, ARefusedValueShowsItsControlBytesAsHexAndAtMost200Characters) {
  const std::string long_text = std::string(10000, 'x');
  struct Case {
    // Control bytes appear as \x and two hex digits, so the bell followed by "2" reads \x072. The
    // literal "a\x01" "b" is split because C++ would otherwise take the b as another hex digit.
    std::string typed, shown;
  } const cases[] = {
      {"1\x1b[2J\a2", "Keine gültige Zahl: 1\\x1B[2J\\x072"},
      {"a\x01" "b\x7f", "Keine gültige Zahl: a\\x01b\\x7F"},
      {long_text, "Keine gültige Zahl: " + std::string(200, 'x') + "..."},
  };
  for (const Case& c : cases) {
    double a = 1;
    // Drops the previous round's field, which still points to that round's a, a variable that no
    // longer exists.
    View_Clear(view);
    View_Add_Float_Field(view, 50, 40, &a, "%6.2f", RFONT_NORMAL, 0, &active);
    View_Update(view);
    // Without this, a message from an earlier case could satisfy the search.
    Platform_Log_Clear();
    Platform_Queue_Click(ox + 55, oy + 37);
    Platform_Queue_Edit_Text(c.typed.c_str(), 1);
    View_Handle_Event(view);
    EXPECT_DOUBLE_EQ(a, 1) << c.shown;
    // The dots must follow the 200th x directly, so a longer excerpt would not match even though
    // the search accepts substrings.
    EXPECT_TRUE(Logged(c.shown)) << c.shown;
  }
}

}  // namespace
