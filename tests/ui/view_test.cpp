// The view table, the nodes' extents and the scroll bookkeeping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/textutil.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

// Records the top-left corner a kind-4 node at content (0, 0) is drawn at:
// the view's screen corner less the scroll position.
std::vector<std::pair<int, int>> g_corners;
void Record_Corner(int x0, int y0, int, int, void*) { g_corners.emplace_back(x0, y0); }

TEST_F(ViewTest, SlidersTakeTheirStripsFromTheRectangle) {
  Define_Sheet();
  struct Case {
    int hslider, vslider, w, h;
  } cases[] = {{1, 1, 283, 183}, {0, 1, 283, 200}, {1, 0, 300, 183}, {0, 0, 300, 200}};
  for (const Case& c : cases) {
    int v = View_Create_Area(100, 100, 400, 300, c.hslider, c.vslider);
    ASSERT_GE(v, 0);
    int w = -1, h = -1;
    View_Get_Size(v, &w, &h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(g_view_areas[v].vslider != 0, c.vslider != 0);
    EXPECT_EQ(g_view_areas[v].hslider != 0, c.hslider != 0);
    EXPECT_EQ(g_view_areas[v].background, Nearest_Color_Index(255, 251, 240));
    View_Close(v);
  }
}

TEST_F(ViewTest, TheTwentyFirstViewIsRefusedAndAFreedSlotIsReused) {
  Define_Sheet();
  for (int i = 0; i < VIEW_MAX_AREAS; ++i) EXPECT_EQ(View_Create_Area(30, 30, 60, 60, 0, 0), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(View_Create_Area(30, 30, 60, 60, 0, 0), -1);
  EXPECT_EQ(View_Reserve_Area(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\nmaximale Anzahl Scrollable_View_Areas erreicht\n");
  // -1 passed on is ignored everywhere.
  View_Update(-1);
  View_Clear(-1);
  EXPECT_EQ(View_Add_Text(-1, 0, 0, "x", RFONT_NORMAL, 0, 0), 0);
  EXPECT_EQ(View_Get_Background(-1), -1);
  View_Close(7);
  EXPECT_EQ(View_Add_Text(7, 0, 0, "x", RFONT_NORMAL, 0, 0), -1);  // a free slot
  EXPECT_EQ(View_Create_Area(30, 30, 60, 60, 0, 0), 7);
}

TEST_F(ViewTest, AReservedSlotTakesNodesBeforeItIsPlaced) {
  Define_Sheet();
  int v = View_Reserve_Area();
  ASSERT_EQ(v, 0);
  EXPECT_EQ(g_view_areas[v].area, VIEW_SLOT_RESERVED);
  EXPECT_EQ(g_view_areas[v].activity, 0);
  EXPECT_EQ(View_Create_Area(30, 30, 60, 60, 0, 0), 1);  // the reserved slot is not free
  EXPECT_EQ(View_Add_Text(v, 10, 20, "früh", RFONT_NORMAL, 0, 0), 30);
  View_Update(v);  // no platform area yet: nothing happens
  View_Place_Area(v, 100, 100, 400, 300, 0, 1);
  EXPECT_NE(g_view_areas[v].area, VIEW_SLOT_RESERVED);
  EXPECT_EQ(g_view_areas[v].activity, 1);
  EXPECT_EQ(g_view_areas[v].x1, 383);
  ASSERT_NE(g_view_areas[v].first, nullptr);
  EXPECT_STREQ(g_view_areas[v].first->text, "früh");
}

TEST_F(ViewTest, AddersGrowTheContentAndReturnTheRowsBottom) {
  Define_Sheet();
  int v = View_Create_Area(100, 100, 400, 300, 0, 0);
  int h = 0;
  EXPECT_EQ(View_Add_Text(v, 10, 100, "a", RFONT_NORMAL, 0, 0), 110);
  View_Get_Content_Size(v, nullptr, &h);
  EXPECT_EQ(h, 110);
  EXPECT_EQ(View_Add_Text(v, 10, 50, "b", RFONT_NORMAL, 0, 0), 59);
  View_Get_Content_Size(v, nullptr, &h);
  EXPECT_EQ(h, 110);
  // Within 9 px of the height the usual rule grows it.
  EXPECT_EQ(View_Add_Text(v, 10, 101, "c", RFONT_NORMAL, 0, 0), 111);
  // A right-aligned text ends at x; the width counts from its start.
  int w3 = Text_Width_In_Font("abc", RFONT_NORMAL);
  View_Add_Text(v, 200, 20, "abc", RFONT_NORMAL, 0, 1);
  EXPECT_EQ(g_view_areas[v].last->x0, 200 - w3);
  int w = 0;
  View_Get_Content_Size(v, &w, nullptr);
  EXPECT_EQ(w, 200 + 10);
  // Boxes take their extent without a margin; a marker takes none.
  View_Add_Box(v, 0, 0, 500, 90, 0);
  View_Add_Marker(v, 1);
  View_Get_Content_Size(v, &w, &h);
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 111);
  // A text style comes from the font word, which loses its bits.
  struct Style {
    int font, style;
  } styles[] = {{RFONT_NORMAL, 0},
                {RFONT_NORMAL | VIEW_FONT_BOLD, 1},
                {RFONT_NORMAL | VIEW_FONT_SHADOW, 2},
                {RFONT_NORMAL | VIEW_FONT_FAINT, 3},
                {RFONT_NORMAL | VIEW_FONT_FAINT | VIEW_FONT_SHADOW, 2}};
  for (const Style& s : styles) {
    View_Add_Text(v, 0, 0, "s", s.font, 0, 0);
    EXPECT_EQ(g_view_areas[v].last->x1, s.style) << s.font;
    EXPECT_EQ(g_view_areas[v].last->font, RFONT_NORMAL);
  }
}

TEST_F(ViewTest, FieldsKeepTheirWidthsAndBringIndicesIntoRange) {
  Define_Sheet();
  int v = View_Create_Area(100, 100, 400, 300, 0, 0);
  double value = 1.5;
  View_Add_Float_Field(v, 10, 20, &value, "%8.2f", RFONT_NORMAL | 0x1000, 0, nullptr);
  EXPECT_EQ(g_view_areas[v].last->aux, 8);
  EXPECT_EQ(g_view_areas[v].last->font, RFONT_FIXED);  // fields drop 0x1000 as well
  ViewChoiceEntry entries[3] = {{0, "eins"}, {0, "zwei"}, {0, "drei"}};
  struct Case {
    int index, want;
  } cases[] = {{7, 0}, {-1, 0}, {2, 2}, {3, 0}};
  for (const Case& c : cases) {
    int index = c.index;
    View_Add_Choice_List(v, 10, 40, entries, RFONT_NORMAL, 10, 3, &index, nullptr);
    EXPECT_EQ(index, c.want) << c.index;
    int picture = c.index;
    View_Add_Picture_Choice(v, 10, 60, "p.bmp", 35, 13, 3, 0, &picture, nullptr);
    EXPECT_EQ(picture, c.want) << c.index;
  }
  int index = 0;
  View_Add_Choice_List(v, 10, 40, entries, RFONT_NORMAL, 10, 3, &index, nullptr);
  Pop_RFont(RFONT_FIXED);
  EXPECT_EQ(g_view_areas[v].last->aux, (RFONT_SPACE + RFONT_WIDTH) * 10);
  Push_RFont();
  char buffer[] = "Träger 1";
  View_Add_Text_Field(v, 10, 80, buffer, RFONT_NORMAL, 0, nullptr);
  EXPECT_EQ(g_view_areas[v].last->aux, 8);
  View_Limit_Text_Field(v, 5);
  EXPECT_EQ(g_view_areas[v].last->y1, 5);
  View_Limit_Text_Field(v, 50);
  EXPECT_EQ(g_view_areas[v].last->y1, 8);
  // Text fields take no change callback.
  View_Set_Change_Callback(v, [](int, double*) {});
  EXPECT_EQ(g_view_areas[v].last->change_callback, nullptr);
}

TEST_F(ViewTest, TruncatingAtAMarkerDropsItAndWhatFollows) {
  Define_Sheet();
  int v = View_Create_Area(100, 100, 400, 300, 0, 0);
  auto kinds = [&] {
    std::vector<int> k;
    for (ViewNode* n = g_view_areas[v].first; n; n = n->next) k.push_back(n->kind);
    return k;
  };
  View_Add_Text(v, 0, 10, "Kopf", RFONT_NORMAL, 0, 0);
  View_Add_Marker(v, 5);
  View_Add_Line(v, 0, 0, 10, 10, 0);
  View_Add_Marker(v, 6);
  View_Add_Text(v, 0, 300, "Ende", RFONT_NORMAL, 0, 0);
  View_Truncate_At_Marker(v, 99);
  EXPECT_EQ(kinds(), (std::vector<int>{1, 13, 2, 13, 1}));
  View_Truncate_At_Marker(v, 6);
  EXPECT_EQ(kinds(), (std::vector<int>{1, 13, 2}));
  View_Truncate_At_Marker(v, 6);
  EXPECT_EQ(kinds(), (std::vector<int>{1, 13, 2}));
  int h = 0;
  View_Get_Content_Size(v, nullptr, &h);
  EXPECT_EQ(h, 310);  // not reduced
  // New nodes follow the cut end.
  View_Add_Box(v, 0, 0, 1, 1, 0);
  EXPECT_EQ(kinds(), (std::vector<int>{1, 13, 2, 11}));
  View_Truncate_At_Marker(v, 5);
  EXPECT_EQ(kinds(), (std::vector<int>{1}));
  View_Add_Marker(v, 1);
  View_Truncate_At_Marker(v, 1);
  View_Truncate_At_Marker(v, 1);
  EXPECT_EQ(kinds(), (std::vector<int>{1}));
}

TEST_F(ViewTest, ScrollFractionsAndStepsStayInTheRange) {
  Define_Sheet();
  // 400 px wide with a horizontal slider, 1000 px of content.
  int v = View_Create_Area(100, 100, 500, 417, 1, 0);
  View_Add_Box(v, 0, 0, 1000, 100, 0);
  g_view_areas[v].scroll_y = 40;
  View_Set_Scroll_Fraction(v, 0.5, -1);
  EXPECT_EQ(g_view_areas[v].scroll_x, 300);
  EXPECT_EQ(g_view_areas[v].scroll_y, 40);
  View_Set_Scroll_Fraction(v, 2.0, 0.5);  // no vertical slider: y stays
  EXPECT_EQ(g_view_areas[v].scroll_x, 600);
  EXPECT_EQ(g_view_areas[v].scroll_y, 40);
  Activate_Prop_Sheet();
  View_Update(v);
  double fx = -1, fy = -1;
  View_Get_Scroll_Fraction(v, &fx, &fy);
  EXPECT_DOUBLE_EQ(fx, 1.0);
  EXPECT_DOUBLE_EQ(fy, 0.0);
  // The deltas come back as applied.
  int dx = 50, dy = 30;
  View_Scroll_By(v, &dx, &dy);
  EXPECT_EQ(dx, 0);  // already at the end
  EXPECT_EQ(dy, 30);  // no slider: left as asked, nothing applied
  EXPECT_EQ(g_view_areas[v].scroll_y, 0);
  dx = -650;
  View_Scroll_By(v, &dx, nullptr);
  EXPECT_EQ(dx, -600);
  EXPECT_EQ(g_view_areas[v].scroll_x, 0);
}

TEST_F(ViewTest, UpdateReadsBackTheClampedPositionAndSetsTheSliders) {
  Define_Sheet();
  int v = View_Create_Area(100, 100, 417, 500, 0, 1);  // 400 px high
  Activate_Prop_Sheet();
  View_Add_Box(v, 0, 0, 10, 1000, 0);
  g_view_areas[v].scroll_y = 300;
  View_Update(v);
  int x = -1, y = -1;
  View_Get_Scroll_Origin(v, &x, &y);
  EXPECT_EQ(y, 300);
  // The slider's up arrow mark: drawn in the text colour while the slider is on.
  uint32_t on = Px(400 + 8, 100 + 8);
  // Rebuilt shorter: the page shows the end of what is left.
  View_Clear(v);
  View_Add_Box(v, 0, 0, 10, 500, 0);
  View_Update(v);
  EXPECT_EQ(g_view_areas[v].scroll_y, 100);
  View_Clear(v);
  View_Add_Box(v, 0, 0, 10, 300, 0);
  View_Update(v);
  EXPECT_EQ(g_view_areas[v].scroll_y, 0);
  uint32_t off = Px(400 + 8, 100 + 8);
  EXPECT_NE(on, off);
}

// A shown view of 400 px high with a vertical slider, 1000 px of content,
// and a kind-4 node at (0, 0) that records where it is drawn.
int Tall_Recording_View() {
  Define_Prop_Sheet(20, 20, 1003, 747, 1, 1, "Ansicht", 20, 1);
  int v = View_Create_Area(100, 100, 417, 500, 0, 1);
  Activate_Prop_Sheet();
  View_Add_Draw_Callback(v, 0, 0, 10, 10, nullptr, Record_Corner);
  View_Add_Box(v, 0, 0, 10, 1000, 0);
  View_Update(v);
  return v;
}

TEST_F(ViewTest, ScrollingIntoViewTakesTenStepsOfThirtyMilliseconds) {
  int v = Tall_Recording_View();
  long long start = Platform_Virtual_Time_Ms();
  g_corners.clear();
  View_Scroll_Into_View(v, 0, 100, 10, 200);  // visible: nothing
  EXPECT_TRUE(g_corners.empty());
  EXPECT_EQ(Platform_Virtual_Time_Ms(), start);
  View_Scroll_Into_View(v, 0, 600, 10, 650);
  std::vector<int> ys;
  for (auto& c : g_corners) ys.push_back(100 - c.second);
  EXPECT_EQ(ys, (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250}));
  EXPECT_EQ(Platform_Virtual_Time_Ms() - start, 300);
  EXPECT_EQ(g_view_areas[v].scroll_y, 250);
  // Back up: the rectangle's top at the view's top.
  View_Scroll_Into_View(v, 0, 40, 10, 60);
  EXPECT_EQ(g_view_areas[v].scroll_y, 40);
}

TEST_F(ViewTest, AfterADragThePainterGetsTheMovedRectangle) {
  int v = Tall_Recording_View();
  Platform_Queue_Drag(-12, 9);
  Platform_Queue_Code(5);
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  g_corners.clear();
  g_view_areas[v].scroll_y = 20;
  View_Update(v);
  ASSERT_FALSE(g_corners.empty());
  EXPECT_EQ(g_corners.back(), std::make_pair(100 - 12, 100 + 9 - 20));
  int sx = 0, sy = 0;
  View_Get_Screen_Origin(v, &sx, &sy);
  EXPECT_EQ(sx, 88);
  EXPECT_EQ(sy, 109);
  // A reshape in screen pixels is kept in the sheet's.
  View_Reshape_Area(v, 200, 200, 300, 300);
  EXPECT_EQ(g_view_areas[v].x0, 212);
  EXPECT_EQ(g_view_areas[v].y0, 191);
}

TEST_F(ViewTest, ClearKeepsThePositionAndCloseAllFreesEverySlot) {
  Define_Sheet();
  int v = View_Create_Area(100, 100, 417, 500, 0, 1);
  Activate_Prop_Sheet();
  View_Add_Box(v, 0, 0, 10, 1000, 0);
  View_Update(v);
  Set_Scrollable_Area_PS(g_view_areas[v].area, 0, 300);  // the user scrolled
  View_Clear(v);
  EXPECT_EQ(g_view_areas[v].scroll_y, 300);
  EXPECT_EQ(g_view_areas[v].first, nullptr);
  int w = -1, h = -1;
  View_Get_Content_Size(v, &w, &h);
  EXPECT_EQ(w + h, 0);
  View_Create_Area(0, 0, 10, 10, 0, 0);
  View_Reserve_Area();
  View_Close_All();
  for (const ScrollableViewArea& a : g_view_areas) EXPECT_EQ(a.area, -1);
}

}  // namespace
