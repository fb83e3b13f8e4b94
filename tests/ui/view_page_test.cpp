// A page as a user sees it: a view with a heading, a check box bound to a
// small record, a number field, a choice list, a picture and a bit pattern;
// scrolled, and with its drop-down open. Writes pictures to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../platform/bmp_fixture.h"
#include "../test_folder.h"
#include "core/screen_style.h"
#include "core/textutil.h"
#include "ui/view_popup.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;

struct PlateRecord {
  int stiffener = 1;
  double thickness = 123456.789;
  int grade = 7;  // out of range: the list sets it to 0
};

const ViewChoiceEntry kGrades[3] = {{0, "S235"}, {0, "S355"}, {0, "S460"}};
const unsigned char kHatch[16] = {0x88, 0x88, 0x44, 0x44, 0x22, 0x22, 0x11, 0x11,
                                  0x88, 0x88, 0x44, 0x44, 0x22, 0x22, 0x11, 0x11};
const ViewBitPattern kHatchPattern{16, 8, 2, kHatch};

// A 40 x 30 picture: a blue frame round a yellow field, white corners (the key).
std::vector<uint32_t> Plate_Picture() {
  std::vector<uint32_t> px(40 * 30, 0xF0D000);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      if (x < 2 || x > 37 || y < 2 || y > 27) px[size_t(y * 40 + x)] = 0x0040C0;
      if ((x < 4 && y < 4) || (x > 35 && y > 25)) px[size_t(y * 40 + x)] = 0xFFFFFF;
    }
  return px;
}

// The view (40, 80) - (640, 380) with a vertical slider: 583 x 300 visible,
// screen = content + (40, 80).
class PageTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    picture = folder / "blech.bmp";
    ASSERT_TRUE(Write_Test_Bmp(picture, 40, 30, Plate_Picture()));
    Define_Sheet();
    view = View_Create_Area(40, 80, 640, 380, 0, 1);
    Activate_Prop_Sheet();
  }
  void Build_Page() {
    const ScreenStyle& s = g_screen_style;
    View_Clear(view);
    View_Add_Text(view, 20, 100, "Stirnplatte", RFONT_NORMAL | VIEW_FONT_BOLD, s.text_colour, 0);
    View_Add_Check_Box(view, 40, 130, "Steifen anordnen", RFONT_NORMAL, s.text_colour, &rec.stiffener, nullptr);
    View_Add_Text(view, 20, 160, "Dicke t [mm]", RFONT_NORMAL, s.text_colour, 0);
    View_Add_Float_Field(view, 160, 160, &rec.thickness, "%8.2f", RFONT_NORMAL, s.text_colour, nullptr);
    View_Add_Text(view, 20, 190, "Stahlsorte", RFONT_NORMAL, s.text_colour, 0);
    View_Add_Choice_List(view, 160, 190, kGrades, RFONT_NORMAL, 8, 3, &rec.grade, nullptr);
    choice = g_view_areas[view].last;
    View_Add_Picture(view, picture.c_str(), 400, 80, 439, 109, Nearest_Color_Index(255, 255, 255));
    View_Add_Bit_Pattern(view, 400, 130, &kHatchPattern, s.blue);
    View_Add_Text(view, 20, 390, "Ende der Seite", RFONT_SMALL, s.grey_130, 0);
    View_Update(view);
  }
  // The heading's ink: its pixels in the box it may cover at scroll y.
  std::vector<uint32_t> Heading(int scroll_y) {
    std::vector<uint32_t> px;
    int w = Text_Width_In_Font("Stirnplatte", RFONT_NORMAL) + 1;
    for (int y = 180 - 13 - scroll_y; y <= 180 + 3 - scroll_y; ++y)
      for (int x = 60; x <= 60 + w; ++x) px.push_back(Px(x, y));
    return px;
  }
  TestFolder folder{"page"};
  std::string picture;
  PlateRecord rec;
  int view = -1;
  ViewNode* choice = nullptr;
};

TEST_F(PageTest, ThePageShowsItsNodesWhereTheyBelong) {
  Build_Page();
  EXPECT_EQ(rec.grade, 0);
  uint32_t text = Rgb_Of(g_screen_style.text_colour), paper = Rgb(255, 251, 240);
  // The heading: ink on its baseline row's box, bold (two columns wide strokes).
  std::vector<uint32_t> heading = Heading(0);
  int ink = 0;
  for (uint32_t p : heading) ink += p == text;
  EXPECT_GT(ink, 60);
  EXPECT_EQ(Px(59, 175), paper);
  // The check box on: the mark over (X - 20, Y - 10) with X, Y = 80, 210.
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 13; ++c) {
      bool set = g_view_mark_check_on[2 * r + c / 8] & (0x80 >> (c % 8));
      EXPECT_EQ(Px(60 + c, 200 + r), set ? text : paper) << r << "," << c;
    }
  // The number field's dotted frame from (X - 7, Y - 13) = (193, 227): dots and gaps.
  int dots = 0, gaps = 0;
  for (int x = 194; x < 214; ++x) {
    dots += Px(x, 227) == Rgb(0, 0, 0);
    gaps += Px(x, 227) == Rgb(255, 255, 255);
  }
  EXPECT_EQ(dots, 10);
  EXPECT_EQ(gaps, 10);
  // The picture, one to one: its yellow middle, its white corner keyed out.
  EXPECT_EQ(Px(440 + 20, 160 + 15), Rgb(0xF0, 0xD0, 0x00));
  EXPECT_EQ(Px(440, 160), paper);
  EXPECT_EQ(Px(440 + 1, 160 + 5), Rgb(0x00, 0x40, 0xC0));
  // The bit pattern's first row 0x88 0x88 at (440, 210).
  EXPECT_EQ(Px(440, 210), Rgb_Of(g_screen_style.blue));
  EXPECT_EQ(Px(441, 210), paper);
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-view-page.png").c_str()), 0);

  // Half way down: the heading moves up by the scroll amount.
  int w = 0, h = 0;
  View_Get_Content_Size(view, &w, &h);
  ASSERT_EQ(h, 400);
  View_Set_Scroll_Fraction(view, -1, 0.5);
  View_Update(view);
  int amount = (400 - 300) / 2;  // 300 px visible: no horizontal slider
  EXPECT_EQ(g_view_areas[view].scroll_y, amount);
  EXPECT_EQ(Heading(amount), heading);
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-view-page-scrolled.png").c_str()), 0);
}

int g_snapshots = 0;
int Snapshot_Open_List() {
  ++g_snapshots;
  Platform_Write_Png(Picture_Path("jc-view-dropdown-open.png").c_str());
  return 0;
}

TEST_F(PageTest, TheDropDownAtTheChoiceSetsTheRecordAndTheFieldShowsIt) {
  Build_Page();
  int X = 40 + 160, Y = 80 + 190;
  std::vector<uint32_t> before = Screen();
  Platform_Queue_Key(KEY_DOWN);
  Platform_Queue_Key(KEY_ENTER);
  // The picture of the open list is taken before each key is taken: the
  // last one shows the second entry highlighted.
  g_snapshots = 0;
  Define_Call_Allways_Function(Snapshot_Open_List);
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(Choice_Popup_Run(X, Y, choice), 1);
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  EXPECT_GE(g_snapshots, 2);
  EXPECT_EQ(rec.grade, 1);
  EXPECT_TRUE(Screen() == before);
  Platform_Draw_Calls_Record(1);
  View_Update(view);
  Platform_Draw_Calls_Record(0);
  std::vector<std::string> texts;
  for (const PlatformDrawCall& c : Calls("pxText")) texts.push_back(c.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "S355"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "S235"), texts.end());
}

void Cross(int x0, int y0, int x1, int y1, void*) {
  pxFgc(Nearest_Color_Index(200, 0, 0));
  pxLine(x0, y0, x1, y1);
  pxLine(x0, y1, x1, y0);
}

// Every kind in one view, for a person to look at.
TEST_F(PageTest, OneViewWithEveryKind) {
  // A strip of three cells of 35 x 13 (active left, inactive right), and a
  // button strip of four cells of 20 x 20.
  std::vector<uint32_t> cells(70 * 39, 0xFFFFFF);
  for (int i = 0; i < 3; ++i)
    for (int y = 2; y < 11; ++y)
      for (int x = 2; x < 8 + 9 * i; ++x) {
        cells[size_t((13 * i + y) * 70 + x)] = 0x2060A0;
        cells[size_t((13 * i + y) * 70 + 35 + x)] = 0xA0A0A0;
      }
  std::string strip = folder / "zellen.bmp", buttons = folder / "knopf.bmp";
  ASSERT_TRUE(Write_Test_Bmp(strip, 70, 39, cells));
  std::vector<uint32_t> knopf(80 * 20, 0xFF00FF);
  for (int c = 0; c < 4; ++c)
    for (int y = 3; y < 17; ++y)
      for (int x = 3; x < 17; ++x) knopf[size_t(y * 80 + 20 * c + x)] = c == 1 ? 0x00A000 : 0x808080;
  ASSERT_TRUE(Write_Test_Bmp(buttons, 80, 20, knopf));
  static const unsigned char icon_rows[8] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18};
  static const TreeViewImage icon{8, 8, icon_rows};
  const ScreenStyle& s = g_screen_style;
  int on = 1, off = 0, option = 2, index = 1, picture_index = 2, inactive = 0, click = 0;
  double number = 42.125;
  char name[] = "HEA 200";
  char other[] = "gesperrt";
  int v = view, t = s.text_colour;
  View_Clear(v);
  View_Add_Text(v, 20, 20, "1 Text, fett", RFONT_NORMAL | VIEW_FONT_BOLD, t, 0);
  View_Add_Text(v, 200, 20, "Schatten", RFONT_NORMAL | VIEW_FONT_SHADOW, t, 0);
  View_Add_Text(v, 300, 20, "blass", RFONT_NORMAL | VIEW_FONT_FAINT, t, 0);
  View_Add_Text(v, 560, 20, "rechtsbündig", RFONT_SMALL, t, 1);
  View_Add_Line(v, 20, 30, 560, 30, s.red);
  View_Add_Picture(v, picture.c_str(), 20, 40, 59, 69, Nearest_Color_Index(255, 255, 255));
  View_Add_Draw_Callback(v, 80, 40, 119, 69, nullptr, Cross);
  View_Add_Bit_Pattern(v, 140, 45, &kHatchPattern, s.blue);
  View_Add_Rotated_Text(v, 180, 70, "90°", RFONT_NORMAL, t, 90);
  View_Add_Box(v, 200, 40, 260, 69, s.green_pale);
  View_Add_Tree_Image(v, &icon, 270, 40, 300, 69, s.brown);
  View_Add_Check_Box(v, 40, 95, "Kasten an", RFONT_NORMAL, t, &on, nullptr);
  View_Add_Check_Box(v, 180, 95, "Kasten aus", RFONT_NORMAL, t, &off, nullptr);
  View_Add_Check_Box(v, 330, 95, "gesperrt", RFONT_NORMAL, t, &on, &inactive);
  View_Add_Option(v, 40, 120, "Wahl 1", RFONT_NORMAL, t, 1, &option, nullptr);
  View_Add_Option(v, 180, 120, "Wahl 2", RFONT_NORMAL, t, 2, &option, nullptr);
  View_Add_Option_Text(v, 330, 120, "Wahltext 2", RFONT_NORMAL, t, 0, s.yellow_pale, 2, &option);
  View_Add_Float_Field(v, 40, 150, &number, "%8.3f", RFONT_NORMAL, t, nullptr);
  View_Add_Float_Field(v, 180, 150, &number, "%8.3f", RFONT_NORMAL, t, &inactive);
  View_Set_Inactive_Text(v, "entfällt");
  View_Add_Text_Field(v, 330, 150, name, RFONT_NORMAL, t, nullptr);
  View_Add_Text_Field(v, 460, 150, other, RFONT_NORMAL, t, &inactive);
  View_Add_Choice_List(v, 40, 185, kGrades, RFONT_NORMAL, 6, 3, &index, nullptr);
  View_Add_Choice_List(v, 180, 185, kGrades, RFONT_NORMAL, 6, 3, &index, &inactive);
  View_Add_Picture_Choice(v, 330, 170, strip.c_str(), 35, 13, 3, 0, &picture_index, nullptr);
  View_Add_Picture_Choice(v, 400, 170, strip.c_str(), 35, 13, 3, 0, &picture_index, &inactive);
  View_Add_Bitmap_Button(v, 470, 170, 20, 20, buttons.c_str(), 0, Nearest_Color_Index(255, 0, 255), 0, "Knopf", 1,
                         &click, nullptr);
  View_Add_Bitmap_Button(v, 500, 170, 20, 20, buttons.c_str(), 0, Nearest_Color_Index(255, 0, 255), 0, nullptr, 1,
                         &click, &inactive);
  View_Add_Click_Area(v, 20, 210, 100, 230, 1, &click);
  View_Add_Marker(v, 1);
  View_Add_Text(v, 20, 240, "Klickfläche und Marke zeigen nichts. ÄÖÜ äöü ß", RFONT_NORMAL, t, 0);
  View_Update(v);
  int kinds = 0;
  for (const ViewNode* n = g_view_areas[v].first; n; n = n->next) kinds |= 1 << n->kind;
  EXPECT_EQ(kinds, 0x7FFFE);  // 1 to 18
  // Spot checks: the active choice's white box, the inactive one's grey frame,
  // the active button's green cell.
  EXPECT_EQ(Px(80 - 5, 80 + 185 - 12), Rgb(255, 255, 255));
  EXPECT_EQ(Px(220 - 7, 80 + 185 - 13), Rgb(190, 190, 190));
  EXPECT_EQ(Px(40 + 470 + 10, 80 + 170 + 10), Rgb(0x00, 0xA0, 0x00));
  EXPECT_EQ(Px(40 + 500 + 10, 80 + 170 + 10), Rgb(0x80, 0x80, 0x80));
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-view-all-kinds.png").c_str()), 0);
}

}  // namespace
