// Drop-down lists: where they open, their scroll bar, and a run through
// keys, clicks and the wheel.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/view_popup.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

ViewChoiceEntry g_entries[2000];
std::vector<std::string> g_texts;

const ViewChoiceEntry* Entries(int n) {
  g_texts.resize(2000);
  for (int i = 0; i < n; ++i) {
    g_texts[i] = "Eintrag " + std::to_string(i);
    g_entries[i] = {0, g_texts[i].c_str()};
  }
  return g_entries;
}

class PopupTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Define_Sheet();
    view = View_Create_Area(100, 100, 600, 700, 0, 0);
    Activate_Prop_Sheet();
  }
  // A choice list of n entries at content (30, 40), painted.
  ViewNode* Choice(int n, int* index) {
    View_Add_Choice_List(view, 30, 40, Entries(n), RFONT_NORMAL, 12, n, index, nullptr);
    View_Update(view);
    return g_view_areas[view].last;
  }
  int view = -1;
};

TEST_F(PopupTest, TheChoiceListOpensWhereThereIsRoom) {
  int index = 0;
  ViewNode* n = Choice(3, &index);
  // 3 entries: 45 px high, 100 px above the bottom: below (45 < 100 - 30).
  ViewPopup p = Choice_Popup_Layout(200, 668, n);
  EXPECT_EQ(p.top, 673);
  EXPECT_EQ(p.bottom, 673 + 45);
  EXPECT_EQ(p.rows, 3);
  EXPECT_FALSE(p.bar);
  // 40 px above the bottom: above the field.
  p = Choice_Popup_Layout(200, 728, n);
  EXPECT_EQ(p.top, 728 - 45 - 13);
  EXPECT_EQ(p.x0, 193);
  int pw = n->aux;
  EXPECT_EQ(p.x1 - p.x0, pw + 32 + (pw & 1));
}

TEST_F(PopupTest, LongListsGetRowsAndAScrollBar) {
  int index = 0;
  struct Case {
    int entries, y, rows, top, thumb;
  } cases[] = {
      // The middle of 768: (384 - 48) / 13 = 25 rows below; track 25 * 13 + 6 - 32 = 299.
      {50, 384, 25, 389, 25 * 299 / 50},
      {2000, 384, 25, 389, 6},  // 25 * 299 / 2000 = 3: never under 6
      // Less room below than above: the rows go above.
      {50, 600, (600 - 48) / 13, 600 - 42 * 13 - 19, 42 * (42 * 13 + 6 - 32) / 50},
  };
  for (const Case& c : cases) {
    View_Clear(view);
    ViewNode* n = Choice(c.entries, &index);
    ViewPopup p = Choice_Popup_Layout(200, c.y, n);
    EXPECT_EQ(p.rows, c.rows) << c.entries;
    EXPECT_EQ(p.top, c.top) << c.entries;
    EXPECT_EQ(p.bottom - p.top, c.rows * 13 + 6);
    EXPECT_TRUE(p.bar);
    EXPECT_EQ(p.thumb, c.thumb) << c.entries;
  }
  // The current entry in the middle of the rows, the thumb placed to match.
  index = 40;
  View_Clear(view);
  ViewNode* n = Choice(50, &index);
  ViewPopup p = Choice_Popup_Layout(200, 384, n);
  EXPECT_EQ(p.first, 25);  // 40 - 12 = 28, at most 50 - 25
  EXPECT_EQ(p.thumb_pos, 299 - 149);
}

TEST_F(PopupTest, APictureChoiceInASmallViewFallsBackToTheScreenBelow) {
  int index = 0;
  View_Add_Picture_Choice(view, 30, 40, "zellen.bmp", 35, 13, 3, 0, &index, nullptr);
  ViewNode* n = g_view_areas[view].last;
  // Row height 17, list 57; box height 18 (13 is odd). A view of 40 px around the field.
  ViewPopup p = Picture_Popup_Layout(300, 340, 200, 310, n);
  EXPECT_EQ(p.row_height, 17);
  EXPECT_EQ(p.top, 310 + 18);
  EXPECT_EQ(p.rows, 1);  // 3 / 2 cells of the screen's room
  EXPECT_TRUE(p.bar);
  EXPECT_EQ(p.x1 - p.x0, 35 + 20 + 1);
  // A tall view shows all three below the field.
  p = Picture_Popup_Layout(100, 700, 200, 310, n);
  EXPECT_EQ(p.rows, 3);
  EXPECT_EQ(p.top, 328);
  EXPECT_FALSE(p.bar);
}

// Keys and clicks on a list of five at the field (130, 140).
TEST_F(PopupTest, KeysAndClicksPickOrLeaveTheIndex) {
  struct Case {
    const char* what;
    int start;
    std::function<void()> queue;
    int result, index;
  } cases[] = {
      {"Down, Down, Enter", 0, [] { Platform_Queue_Key(KEY_DOWN); Platform_Queue_Key(KEY_DOWN);
         Platform_Queue_Key(KEY_ENTER); }, 1, 2},
      {"Up at the top stays", 0, [] { Platform_Queue_Key(KEY_UP); Platform_Queue_Key(KEY_ENTER); }, 1, 0},
      {"Down past the end stays", 3, [] { for (int i = 0; i < 4; ++i) Platform_Queue_Key(KEY_DOWN);
         Platform_Queue_Key(KEY_ENTER); }, 1, 4},
      {"Escape", 1, [] { Platform_Queue_Key(KEY_DOWN); Platform_Queue_Key(KEY_ESCAPE); }, 0, 1},
      {"another key", 1, [] { Platform_Queue_Key('x'); }, 0, 1},
      // Rows at top + 13 + 13k: the list's top is 145, row 3's baseline 197.
      {"a click on the fourth row", 0, [] { Platform_Queue_Click(150, 194); }, 0, 3},
      {"a move highlights, Enter takes it", 0, [] { Platform_Queue_Move(150, 168); Platform_Queue_Key(KEY_ENTER); },
       1, 1},
      {"no more input", 2, [] { Platform_Queue_Key(KEY_DOWN); }, 0, 2},
  };
  for (const Case& c : cases) {
    Platform_Reset_Sheets_And_Input();
    View_Close_All();
    Define_Sheet();
    view = View_Create_Area(100, 100, 600, 700, 0, 0);
    Activate_Prop_Sheet();
    int index = c.start;
    ViewNode* n = Choice(5, &index);
    c.queue();
    EXPECT_EQ(Choice_Popup_Run(130, 140, n), c.result) << c.what;
    EXPECT_EQ(index, c.index) << c.what;
  }
}

TEST_F(PopupTest, TheWheelScrollsTheFirstVisibleEntry) {
  int index = 0;
  ViewNode* n = Choice(100, &index);
  Set_MouseWheel_Activity(1);
  // At y 140 the list opens below with (628 - 48) / 13 = 44 rows from 145.
  Platform_Queue_Wheel(-1);
  Platform_Queue_Wheel(-1);
  Platform_Queue_Wheel(1);
  Platform_Queue_Click(150, 150);  // the first visible row
  EXPECT_EQ(Choice_Popup_Run(130, 140, n), 0);
  EXPECT_EQ(index, 1);
  Set_MouseWheel_Activity(0);
}

// 50 entries at the field (130, 384): 25 rows from 389 to 720, the bar at
// x 236 - 250, its thumb of 149 px from 405; then a click on the first row
// (y 394) picks the first visible entry.
TEST_F(PopupTest, TheScrollBarStepsPagesAndDrags) {
  struct Case {
    const char* what;
    std::function<void()> queue;
    int first;
  } cases[] = {
      {"the down arrow", [] { Platform_Queue_Click(243, 715); }, 1},
      {"the down arrow twice, the up arrow", [] { Platform_Queue_Click(243, 715); Platform_Queue_Click(243, 715);
         Platform_Queue_Click(243, 392); }, 1},
      {"the track below the thumb", [] { Platform_Queue_Click(243, 600); }, 25},
      // The thumb's factor (299 - 149) / (50 - 25) = 6: 75 px are 12 entries.
      {"the thumb dragged", [] { Platform_Queue_Press(243, 450, 1); Platform_Queue_Move(243, 525);
         Platform_Queue_Release(243, 525, 1); }, 12},
  };
  for (const Case& c : cases) {
    int index = 0;
    View_Clear(view);
    ViewNode* n = Choice(50, &index);
    ViewPopup p = Choice_Popup_Layout(130, 384, n);
    ASSERT_EQ(p.x1, 251);
    ASSERT_EQ(p.bottom, 720);
    ASSERT_EQ(p.thumb, 149);
    c.queue();
    Platform_Queue_Click(150, 394);
    EXPECT_EQ(Choice_Popup_Run(130, 384, n), 0) << c.what;
    EXPECT_EQ(index, c.first) << c.what;
  }
}

TEST_F(PopupTest, APictureListPicksWithTheKeysAndPutsTheScreenBack) {
  int index = 0;
  View_Add_Picture_Choice(view, 30, 40, "zellen.bmp", 35, 13, 3, 0, &index, nullptr);
  ViewNode* n = g_view_areas[view].last;
  View_Update(view);
  std::vector<uint32_t> before = Screen();
  Platform_Queue_Key(KEY_DOWN);
  Platform_Queue_Key(KEY_ENTER);
  EXPECT_EQ(Picture_Popup_Run(100, 700, 130, 140, n), 1);
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(Screen() == before);
  Platform_Queue_Key(KEY_UP);
  Platform_Queue_Key(KEY_ESCAPE);
  EXPECT_EQ(Picture_Popup_Run(100, 700, 130, 140, n), 0);
  EXPECT_EQ(index, 1);
}

TEST_F(PopupTest, TheScreenAndThePointerArePutBack) {
  int index = 0;
  ViewNode* n = Choice(5, &index);
  Platform_Queue_Move(400, 300);
  Platform_Queue_Code(1);
  Edit_Prop_Sheet();
  std::vector<uint32_t> before = Screen();
  int mx = M_XPOS, my = M_YPOS;
  Platform_Queue_Key(KEY_DOWN);
  Platform_Queue_Key(KEY_ESCAPE);
  Choice_Popup_Run(130, 140, n);
  EXPECT_TRUE(Screen() == before);
  EXPECT_EQ(M_XPOS, mx);
  EXPECT_EQ(M_YPOS, my);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  EXPECT_EQ((std::vector<int>{vx0, vy0, vx1, vy1}), (std::vector<int>{0, 0, 1023, 767}));
}

TEST_F(PopupTest, TheOpenListShowsTheHighlightedEntryOnTheSelectionBar) {
  int index = 1;
  ViewNode* n = Choice(5, &index);
  ViewPopup p = Choice_Popup_Layout(130, 140, n);
  Choice_Popup_Draw(&p, n);
  uint32_t selection = Rgb_Of(Nearest_Color_Index(0, 80, 150));
  uint32_t background = Rgb_Of(Nearest_Color_Index(235, 255, 255));
  // Row 1's baseline at 145 + 26 = 171: its bar from 160 to 174.
  EXPECT_EQ(Px(p.x1 - 3, 160), selection);
  EXPECT_EQ(Px(p.x1 - 3, 174), selection);
  EXPECT_EQ(Px(p.x1 - 3, 158), background);
  EXPECT_EQ(Px(p.x0, p.top), Rgb(0, 0, 0));  // the dotted frame starts inked
}

}  // namespace
