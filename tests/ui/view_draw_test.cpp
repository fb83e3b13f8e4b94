// Drawing a view's nodes: what each kind paints, culling, shadows, fields.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/textutil.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

// The view (100, 100) - (500, 400) on a shown sheet, content 2000 x 2000.
class ViewDrawTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Define_Sheet();
    view = View_Create_Area(100, 100, 500, 400, 0, 0);
    Activate_Prop_Sheet();
  }
  // Paints the view's nodes at the scroll position with the record on.
  void Paint(int sx = 0, int sy = 0) {
    ScrollableViewArea& a = g_view_areas[view];
    Platform_Draw_Calls_Record(1);
    View_Area_Draw_Callback(0, sx, sy, a.x0, a.y0, a.x1, a.y1, &a);
    Platform_Draw_Calls_Record(0);
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> t;
    for (const PlatformDrawCall& c : Calls("pxText")) t.push_back(c.text);
    return t;
  }
  int view = -1;
  int black = Nearest_Color_Index(0, 0, 0);
};

// A 1-bit mark of 2 bytes a row drawn at (x0, y0): set bits in ink, the
// others in the background.
void Expect_Mark(const unsigned char* rows, int n_rows, int n_cols, int x0, int y0, uint32_t ink, uint32_t paper,
                 const char* what) {
  for (int r = 0; r < n_rows; ++r)
    for (int c = 0; c < n_cols; ++c) {
      bool set = rows[2 * r + c / 8] & (0x80 >> (c % 8));
      EXPECT_EQ(Platform_Pixel(x0 + c, y0 + r), set ? ink : paper) << what << " row " << r << " col " << c;
    }
}

TEST_F(ViewDrawTest, ANumberFieldShowsAtMostItsFormatsWidth) {
  double value = 123456.789;
  View_Add_Float_Field(view, 20, 30, &value, "%8.2f", RFONT_NORMAL, black, nullptr);
  Paint();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"123456.7"}));
}

TEST_F(ViewDrawTest, TextsUpToTwelvePixelsBelowTheBottomAreDrawn) {
  // The visible height is 300: content y 312 lies 12 px below the bottom.
  View_Add_Text(view, 20, 312, "zwölf", RFONT_NORMAL, black, 0);
  View_Add_Text(view, 20, 313, "dreizehn", RFONT_NORMAL, black, 0);
  View_Add_Text(view, 20, -1, "darüber", RFONT_NORMAL, black, 0);
  View_Add_Text(view, 401, 20, "rechts", RFONT_NORMAL, black, 0);
  View_Add_Text(view, 400, 20, "Rand", RFONT_NORMAL, black, 0);
  Paint();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"zwölf", "Rand"}));
}

TEST_F(ViewDrawTest, AnInactiveFieldShowsItsInactiveTextInAGreyDottedFrame) {
  int off = 0;
  char buffer[] = "IPE 300";
  View_Add_Text_Field(view, 50, 60, buffer, RFONT_NORMAL, black, &off);
  View_Set_Inactive_Text(view, "entfällt");
  Paint();
  std::vector<PlatformDrawCall> texts = Calls("pxText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "entfällt");
  EXPECT_EQ(texts[0].font, RFONT_NORMAL);
  // Only the background is filled: no white box.
  EXPECT_EQ(Calls("pxRect").size(), 1u);
  int w = Text_Width_In_Font("entfällt", RFONT_NORMAL);
  w += w & 1;
  uint32_t grey = Rgb_Of(Nearest_Color_Index(190, 190, 190));
  std::vector<PlatformDrawCall> lines = Calls("pxLine");
  ASSERT_EQ(lines.size(), 4u);
  int X = 150, Y = 160;
  for (const PlatformDrawCall& l : lines) {
    EXPECT_EQ(l.rgb, grey);
    EXPECT_EQ(l.line_style, -1);
    EXPECT_EQ(l.pattern, 0xAAAAAAAAu);
  }
  EXPECT_EQ(lines[0].args, (std::vector<int>{X - 7, Y - 13, X + w + 7, Y - 13}));
  EXPECT_EQ(lines[1].args, (std::vector<int>{X + w + 7, Y - 13, X + w + 7, Y + 5}));
  // Active again: the value in its own font on a white box, a black frame.
  off = 1;
  Paint();
  texts = Calls("pxText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "IPE 300");
  EXPECT_EQ(texts[0].font, RFONT_FIXED);  // fields drop the font's 0x1000
  ASSERT_EQ(Calls("pxRect").size(), 2u);
  EXPECT_EQ(Calls("pxRect")[1].rgb, Rgb(255, 255, 255));
  EXPECT_EQ(Calls("pxLine")[0].rgb, Rgb(0, 0, 0));
}

TEST_F(ViewDrawTest, ShadowsMixTheBackgroundWithTheTextColour) {
  // 255, 251, 240 with black: 0.65 gives 165.75, 163.15, 156 -> 165, 163, 156;
  // 0.9 gives 229.5, 225.9, 216 -> 229, 225, 216.
  struct Case {
    int font;
    int r, g, b;
  } cases[] = {{RFONT_NORMAL | VIEW_FONT_SHADOW, 165, 163, 156}, {RFONT_NORMAL | VIEW_FONT_FAINT, 229, 225, 216}};
  for (const Case& c : cases) {
    View_Clear(view);
    View_Add_Text(view, 20, 30, "Schatten", c.font, black, 0);
    Paint();
    std::vector<PlatformDrawCall> texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, (std::vector<int>{121, 130}));
    EXPECT_EQ(texts[0].rgb, Rgb_Of(Nearest_RGB_Color(c.r, c.g, c.b)));
    EXPECT_EQ(texts[1].args, (std::vector<int>{120, 130}));
    EXPECT_EQ(texts[1].rgb, Rgb(0, 0, 0));
  }
}

TEST_F(ViewDrawTest, CheckBoxAndOptionMarksAreDrawnBitForBit) {
  int on = 1, off = 0, variable = 2;
  int red = Nearest_Color_Index(200, 0, 0);
  View_Add_Check_Box(view, 40, 30, nullptr, RFONT_NORMAL, red, &on, nullptr);
  View_Add_Check_Box(view, 80, 30, nullptr, RFONT_NORMAL, red, &off, nullptr);
  View_Add_Option(view, 120, 30, nullptr, RFONT_NORMAL, red, 2, &variable, nullptr);
  View_Add_Option(view, 160, 30, nullptr, RFONT_NORMAL, red, 3, &variable, nullptr);
  int grey_off = 0;
  View_Add_Check_Box(view, 200, 30, "aus", RFONT_NORMAL, red, &on, &grey_off);
  Paint();
  uint32_t ink = Rgb_Of(red), paper = Rgb(255, 251, 240);
  // Check boxes over (X - 20, Y - 10, X - 8, Y + 2), options (X - 20, Y - 10, X - 9, Y + 1).
  Expect_Mark(g_view_mark_check_on, 13, 13, 140 - 20, 130 - 10, ink, paper, "check box on");
  Expect_Mark(g_view_mark_check_off, 13, 13, 180 - 20, 130 - 10, ink, paper, "check box off");
  Expect_Mark(g_view_mark_option_on, 12, 12, 220 - 20, 130 - 10, ink, paper, "option on");
  Expect_Mark(g_view_mark_option_off, 12, 12, 260 - 20, 130 - 10, ink, paper, "option off");
  Expect_Mark(g_view_mark_check_on, 13, 13, 300 - 20, 130 - 10, Rgb(190, 190, 190), paper, "greyed check box");
}

TEST_F(ViewDrawTest, APinnedPictureIgnoresTheScrollPosition) {
  View_Add_Picture(view, "bild.bmp", 10, 20, 49, 59, 0);
  View_Add_Picture(view, "bild.bmp", 10, 20, 49, 59, 0);
  View_Pin_Last_Picture(view);
  Paint(5, 30);
  std::vector<PlatformDrawCall> pictures = Calls("pxDrawTransparentDIB");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(std::vector<int>(pictures[0].args.begin(), pictures[0].args.begin() + 6),
            (std::vector<int>{105, 90, 144, 129, 201, -1}));
  EXPECT_EQ(std::vector<int>(pictures[1].args.begin(), pictures[1].args.begin() + 4),
            (std::vector<int>{110, 120, 149, 159}));
}

TEST_F(ViewDrawTest, AChoiceTextWiderThanItsFieldIsCutAtTheFieldsEnd) {
  ViewChoiceEntry entries[2] = {{black, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}, {black, "W"}};
  int index = 0;
  View_Add_Choice_List(view, 30, 30, entries, RFONT_NORMAL, 4, 2, &index, nullptr);
  Paint();
  int w = g_view_areas[view].first->aux;
  w += w & 1;
  int X = 130, Y = 130;
  // Between the cut (X + w + 6) and the arrow (X + w + 10): the white box only.
  for (int x = X + w + 7; x <= X + w + 9; ++x)
    for (int y = Y - 9; y <= Y + 1; ++y) EXPECT_EQ(Px(x, y), Rgb(255, 255, 255)) << x << "," << y;
  int ink = 0;
  for (int x = X + w; x <= X + w + 6; ++x)
    for (int y = Y - 9; y <= Y + 1; ++y) ink += Px(x, y) != Rgb(255, 255, 255);
  EXPECT_GT(ink, 0);  // the text runs up to the cut
  // The arrow's frame row in black.
  EXPECT_EQ(Px(X + w + 10, Y - 10), Rgb(0, 0, 0));
}

TEST_F(ViewDrawTest, AViewThatIsNotActiveIsNotPainted) {
  View_Add_Box(view, 0, 0, 50, 50, black);
  for (int activity : {0, -1, 2}) {
    g_view_areas[view].activity = activity;
    Paint();
    EXPECT_TRUE(Platform_Draw_Calls().empty()) << activity;
  }
  g_view_areas[view].activity = 1;
  Paint();
  EXPECT_FALSE(Platform_Draw_Calls().empty());
}

// One node of each kind alone in the view: the px call it paints with.
TEST_F(ViewDrawTest, EachKindPaintsWithItsCall) {
  static const unsigned char bits[2] = {0xF0, 0x0F};
  static const ViewBitPattern pattern{8, 2, 1, bits};
  static const unsigned char icon_rows[8] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
  static const TreeViewImage icon{8, 8, icon_rows};
  static ViewChoiceEntry entries[2] = {{0, "a"}, {0, "b"}};
  static int state = 1, index = 0;
  static double number = 2.5;
  static char buffer[] = "Text";
  int v = view;
  struct Case {
    int kind;
    std::function<void()> add;
    std::vector<std::string> calls;  // after the background fill
  } cases[] = {
      {1, [v] { View_Add_Text(v, 10, 20, "t", RFONT_NORMAL, 0, 0); }, {"pxText"}},
      {2, [v] { View_Add_Line(v, 10, 20, 30, 40, 0); }, {"pxLine"}},
      {3, [v] { View_Add_Picture(v, "p.bmp", 10, 20, 30, 40, 0); }, {"pxDrawTransparentDIB"}},
      {4, [v] { View_Add_Draw_Callback(v, 10, 20, 30, 40, nullptr, [](int a, int b, int c, int d, void*) {
         pxLine(a, b, c, d);
       }); },
       {"pxLine"}},
      {5, [v] { View_Add_Bit_Pattern(v, 10, 20, &pattern, 0); }, {"pxMask"}},
      {6, [v] { View_Add_Rotated_Text(v, 10, 200, "r", RFONT_NORMAL, 0, 90); }, {"pxBTxt"}},
      {7, [v] { View_Add_Check_Box(v, 30, 20, "c", RFONT_NORMAL, 0, &state, nullptr); }, {"pxText", "pxMask"}},
      {8, [v] { View_Add_Option(v, 30, 20, nullptr, RFONT_NORMAL, 0, 1, &state, nullptr); }, {"pxMask"}},
      {9, [v] { View_Add_Option_Text(v, 30, 20, "o", RFONT_NORMAL, 0, 0, 5, 1, &state); }, {"pxRect", "pxText"}},
      {10, [v] { View_Add_Float_Field(v, 30, 20, &number, "%4.1f", RFONT_NORMAL, 0, nullptr); },
       {"pxRect", "pxText", "pxLine", "pxLine", "pxLine", "pxLine"}},
      {11, [v] { View_Add_Box(v, 10, 20, 30, 40, 0); }, {"pxRect"}},
      {12, [v] { View_Add_Click_Area(v, 10, 20, 30, 40, 1, &state); }, {}},
      {13, [v] { View_Add_Marker(v, 1); }, {}},
      {14, [v] { View_Add_Tree_Image(v, &icon, 10, 20, 30, 40, 0); }, {"Draw_TreeViewImage"}},
      {15, [v] { View_Add_Text_Field(v, 30, 20, buffer, RFONT_NORMAL, 0, nullptr); },
       {"pxRect", "pxText", "pxLine", "pxLine", "pxLine", "pxLine"}},
      {16, [v] { View_Add_Choice_List(v, 30, 20, entries, RFONT_NORMAL, 3, 2, &index, nullptr); },
       {"pxRect", "pxText", "pxLine", "pxLine", "pxLine", "pxLine", "pxMask"}},
      {17, [v] { View_Add_Picture_Choice(v, 30, 20, "p.bmp", 35, 13, 3, 0, &index, nullptr); },
       {"pxRect", "pxLine", "pxLine", "pxLine", "pxLine", "pxMask", "pxDrawPartialTransparentDIB"}},
      {18, [v] { View_Add_Bitmap_Button(v, 30, 20, 20, 20, "b.bmp", 0, 0, 0, nullptr, 1, &state, nullptr); },
       {"pxDrawPartialTransparentDIB"}},
  };
  for (const Case& c : cases) {
    View_Clear(view);
    c.add();
    ASSERT_NE(g_view_areas[view].last, nullptr);
    EXPECT_EQ(g_view_areas[view].last->kind, c.kind);
    Paint();
    // The drawing calls after the view's frame and background.
    std::vector<std::string> names;
    for (const PlatformDrawCall& call : Platform_Draw_Calls()) names.push_back(call.name);
    ASSERT_GE(names.size(), 2u) << c.kind;
    EXPECT_EQ(names[0], "Draw_Funny_Area_to_PS") << c.kind;
    EXPECT_EQ(names[1], "pxRect") << c.kind;
    names.erase(names.begin(), names.begin() + 2);
    EXPECT_EQ(names, c.calls) << "kind " << c.kind;
  }
}

}  // namespace
