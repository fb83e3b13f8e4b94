// The form kit's pen and labels, its world drawing, fields and buttons on a
// plain view of a shown sheet, outside any dialog.

#include "ui/form_kit.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/textutil.h"
#include "ui/force_import.h"
#include "ui/ui_world.h"
#include "view_fixture.h"

namespace {

using viewtest::ViewTest;

// Walks the view's linked list from its first node and keeps that order. The tests pick results by
// position, so they depend on nodes being listed in the order they were added.
std::vector<ViewNode*> Nodes(int view, int kind) {
  std::vector<ViewNode*> out;
  for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == kind) out.push_back(n);
  return out;
}

int Count(int view, int kind) { return int(Nodes(view, kind).size()); }

// Gives each test a shown view as the form's target, without offset or rotation and with scale 1.
// World units therefore equal pixels until a test sets its own transform.
class FormKitTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view = Shown_Plain_View();
    Form_Begin(view);
    Form_Set_Transform(0, 0, 0, 1);
    Form_Set_Line_Switch(1);
  }
  // The transform and the line switch outlive the view: the next test of
  // the program starts with the kit's own.
  void TearDown() override {
    Form_Set_Transform(0, 0, 0, 1);
    Form_Set_Line_Switch(1);
    ViewTest::TearDown();
  }
  int view = -1;
};

// The bare text width. The margin that a label adds to it, 3 normally and 5 with the shadow bit,
// is written out in the expectations.
int Plain(const char* s) { return Text_Width_In_Font(s, RFONT_NORMAL); }

TEST_F(FormKitTest, LabelWidthsFollowTheFontWordAndTheMarkup) {
  // The pieces are joined at run time because a hex escape swallows the hex digits that follow it:
  // B, b, C and c would all become part of the \xCE escape.
  const std::string bold = std::string("\xCE") + "BStahl" + "\xCE" + "b";
  const std::string colour = std::string("\xCE") + "C12 Stahl" + "\xCE" + "c";
  const std::string sub = std::string("\xCE") + "Sx" + "\xCE" + "s";
  const std::string mixed = "ab" + bold + "cd";
  // The margin of 3 is added once for the whole label, so the mixed text gives three plain widths
  // plus 3. Bold from a sequence does not widen the margin, unlike the font bit, which gives even
  // an empty text a width of 2. A subscript counts as 0.
  struct Case {
    const char* what;
    std::string text;
    int font;
    int width;
  } cases[] = {
      {"empty, plain pen", "", RFONT_NORMAL, 0},
      {"empty, bold bit", "", RFONT_NORMAL | FORM_BOLD, 2},
      {"a word", "Stahl", RFONT_NORMAL, Plain("Stahl") + 3},
      {"a word, shadow bit", "Stahl", RFONT_NORMAL | FORM_SHADOW, Plain("Stahl") + 5},
      {"bold sequence", bold, RFONT_NORMAL, Plain("Stahl") + 3},
      {"colour sequence", colour, RFONT_NORMAL, Plain("Stahl") + 3},
      {"subscript sequence", sub, RFONT_NORMAL, 0},
      {"plain around a sequence", mixed, RFONT_NORMAL, Plain("ab") + Plain("Stahl") + Plain("cd") + 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Form_Label_Width(c.text.c_str(), c.font), c.width) << c.what;
  EXPECT_EQ(Form_Heading(10, 20, "", nullptr), 2);
  EXPECT_EQ(Form_Heading(10, 20, "Stahl", nullptr), Plain("Stahl") + 5);
}

TEST_F(FormKitTest, LabelsArePlacedByAnchorAndAlignmentAndGreyWhenInactive) {
  int w = Plain("Wert") + 3;
  // Anchors 0, 4 and 7 add 9, 5 and 0 to the given y. Alignment 1 lets the label end at x and 4
  // centres it with the half width rounded, so a width of 31 would start 16 to the left of x.
  struct Case {
    int anchor, align;
    int x, y;
  } cases[] = {{0, 0, 100, 59}, {4, 1, 100 - w, 55}, {7, 4, 100 - int(std::lround(w / 2.0)), 50}};
  for (const Case& c : cases) {
    View_Clear(view);
    Form_Begin(view);
    EXPECT_EQ(Form_Label(100, 50, "Wert", c.anchor, c.align, nullptr), w);
    ViewNode* t = Nodes(view, VIEW_TEXT).at(0);
    EXPECT_EQ(t->x0, c.x) << c.anchor << " " << c.align;
    EXPECT_EQ(t->y0, c.y) << c.anchor << " " << c.align;
    EXPECT_EQ(t->colour, BLACK_CI);
  }
  int off = 0;
  View_Clear(view);
  Form_Begin(view);
  // A state of 0 changes the colour but not the returned width, so a row keeps its layout when it
  // turns inactive.
  EXPECT_EQ(Form_Text(10, 10, "grau", &off), Plain("grau") + 3);
  EXPECT_EQ(Nodes(view, VIEW_TEXT).at(0)->colour, Nearest_RGB_Color(198, 195, 198));
}

TEST_F(FormKitTest, ALinkClicksOnlyWhileActiveAndNothingIsAddedWithoutAView) {
  int target = 0, on = 1, off = 0;
  Form_Link(10, 30, "weiter", 7, &target, &off);
  EXPECT_EQ(Count(view, VIEW_CLICK_AREA), 0);
  int w = Form_Link(10, 60, "weiter", 7, &target, &on);
  ASSERT_EQ(Count(view, VIEW_CLICK_AREA), 1);
  ViewNode* a = Nodes(view, VIEW_CLICK_AREA)[0];
  EXPECT_EQ(a->x1 - a->x0, w);
  // With -1 the form has no view, and the label calls return a width of 0. The count is taken on
  // the former view to show that nothing still lands there.
  Form_Begin(-1);
  int before = Count(view, VIEW_TEXT);
  EXPECT_EQ(Form_Text(10, 10, "x", nullptr), 0);
  EXPECT_EQ(Form_Heading(10, 10, "x", nullptr), 0);
  EXPECT_EQ(Form_Label_Index(10, 10, "x", "y", nullptr), 0);
  EXPECT_EQ(Count(view, VIEW_TEXT), before);
}

TEST_F(FormKitTest, IndexLabelsCountMainAndIndexParts) {
  int m = Plain("M"), i = Text_Width_In_Font("Rd", RFONT_SMALL);
  // The main part takes m + 3, then comes a gap of 1, then the index with i + 3, which makes the
  // 4. Bold raises both margins to 5, hence m + 5 + i + 6 further down.
  EXPECT_EQ(Form_Label_Index(10, 20, "M", "Rd", nullptr), m + 3 + i + 4);
  auto texts = Nodes(view, VIEW_TEXT);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->x0, 10 + m + 3 + 1);
  EXPECT_EQ(texts[1]->y0, 21);
  EXPECT_EQ(Form_Label_Index_Bold(10, 40, "M", "Rd", nullptr), m + 5 + i + 6);
  EXPECT_EQ(Form_Get_Font(), FORM_FONT_NORMAL);  // the bold bit was for that call only
}

TEST_F(FormKitTest, TheDefaultTransformRoundsWorldPointsToViewPixels) {
  // Halves round away from zero in both directions: 10.5 becomes 11 and -2.5 becomes -3.
  Form_World_Line(0, 0, 10.5, -2.5);
  auto lines = Nodes(view, VIEW_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x0, 0);
  EXPECT_EQ(lines[0]->y0, 0);
  EXPECT_EQ(lines[0]->x1, 11);
  EXPECT_EQ(lines[0]->y1, -3);
  // Scaled and moved: back and forth gives the point again.
  Form_Set_Transform(5, -3, 0.3, 2.5);
  double x = 4, y = 7;
  Form_World_To_View(&x, &y);
  Form_View_To_World(&x, &y);
  EXPECT_NEAR(x, 4, 1e-12);
  EXPECT_NEAR(y, 7, 1e-12);
  // The offset and the rotation have no effect on a distance, so the length 5 is just scaled: 5 *
  // 2.5 = 12.5.
  EXPECT_NEAR(Form_World_Distance(0, 0, 3, 4), 12.5, 1e-12);
}

TEST_F(FormKitTest, TheLineSwitchStopsLinesButNotBoxes) {
  const double px[3] = {0, 10, 5}, py[3] = {0, 0, 8};
  // The full circle has 72 lines and the quarter arc 18, one for every 5 degrees. Three points
  // give three outline lines because the outline closes itself.
  struct Shape {
    const char* what;
    void (*draw)(const double*, const double*);
    int lines;
  } shapes[] = {
      {"line", [](const double*, const double*) { Form_World_Line(0, 0, 5, 5); }, 1},
      {"rectangle", [](const double*, const double*) { Form_World_Rectangle(0, 0, 5, 5); }, 4},
      {"circle", [](const double*, const double*) { Form_World_Circle(50, 50, 20); }, 72},
      {"arc", [](const double*, const double*) { Form_World_Arc(50, 50, 20, 0, M_PI / 2); }, 18},
      {"outline", [](const double* x, const double* y) { Form_World_Polygon_Outline(3, x, y); }, 3},
  };
  for (int on = 1; on >= 0; --on)
    for (const Shape& s : shapes) {
      View_Clear(view);
      Form_Set_Line_Switch(on);
      s.draw(px, py);
      EXPECT_EQ(Count(view, VIEW_LINE), on ? s.lines : 0) << s.what;
    }
  View_Clear(view);
  // The loop above ends with the line switch at 0, and the checks here depend on that: they show
  // that boxes and filled circles are still added while lines are stopped.
  Form_World_Box(0, 0, 4, 4);
  Form_World_Filled_Circle(20, 20, 9);
  EXPECT_EQ(Count(view, VIEW_BOX), 1 + 16);
}

TEST_F(FormKitTest, FilledCirclesStepByTheirRadius) {
  struct Case {
    double r;
    int boxes;  // steps up to a quarter turn
  } cases[] = {{9, 16}, {50, 32}, {150, 64}};
  for (const Case& c : cases) {
    View_Clear(view);
    Form_World_Filled_Circle(200, 200, c.r);
    auto boxes = Nodes(view, VIEW_BOX);
    ASSERT_EQ(int(boxes.size()), c.boxes) << c.r;
    // The first box is the vertical diameter.
    EXPECT_EQ(boxes[0]->x0, 200);
    EXPECT_EQ(std::abs(boxes[0]->y1 - boxes[0]->y0), int(std::lround(2 * c.r)));
  }
}

TEST_F(FormKitTest, AOnePointOutlineIsOneLineOfNoLength) {
  const double x[1] = {12}, y[1] = {7};
  // The outline closes from the last point back to the first, which for one point is the point
  // itself. Zero points add nothing, so the count below stays at 1.
  Form_World_Polygon_Outline(1, x, y);
  auto lines = Nodes(view, VIEW_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x0, lines[0]->x1);
  EXPECT_EQ(lines[0]->y0, lines[0]->y1);
  Form_World_Polygon_Outline(0, x, y);
  EXPECT_EQ(Count(view, VIEW_LINE), 1);
}

TEST_F(FormKitTest, ADimensionHasItsLineAndTwoExtensions) {
  // Horizontal, 100 px long, extensions of 20 px: ticks of 5 px each way.
  Form_World_Dimension(2, 10, 50, 110, 50, 20);
  auto lines = Nodes(view, VIEW_LINE);
  ASSERT_EQ(lines.size(), 3u);
  // The dimension line runs past both ends by the tick of 5: 10 - 5 = 5 and 110 + 5 = 115. An
  // extension is longer by the same tick, 20 + 5 = 25.
  EXPECT_EQ(lines[0]->x0, 5);
  EXPECT_EQ(lines[0]->x1, 115);
  EXPECT_EQ(lines[0]->y0, 50);
  EXPECT_EQ(lines[1]->x0, 10);
  EXPECT_EQ(std::abs(lines[1]->y1 - lines[1]->y0), 25);
  // Mode 0 takes y as pixels: scale 2, so the same pixels come out.
  View_Clear(view);
  Form_Set_Transform(0, 0, 0, 2);
  // The x values are still scaled, 5 * 2 = 10 and 55 * 2 = 110, while the ticks stay at 5 px,
  // which gives 5 and 115 again.
  Form_World_Dimension(0, 5, 50, 55, 50, 20);
  lines = Nodes(view, VIEW_LINE);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->y0, 50);
  EXPECT_EQ(lines[0]->x0, 5);
  EXPECT_EQ(lines[0]->x1, 115);
}

TEST_F(FormKitTest, TwoFilledPolygonsOfOneViewEachFillTheirOwnPoints) {
  const double ax[3] = {10, 60, 10}, ay[3] = {10, 10, 60};
  const double bx[3] = {200, 250, 250}, by[3] = {10, 10, 60};
  Form_Set_Fill_Colour(Nearest_RGB_Color(255, 0, 0));
  Form_World_Filled_Polygon(3, ax, ay);
  Form_Set_Fill_Colour(Nearest_RGB_Color(0, 0, 255));
  Form_World_Filled_Polygon(3, bx, by);
  // The nodes are painted here, after both polygons were added. If the two shared one set of
  // points, the first would be filled at the place of the second and (15, 15) would not be red.
  View_Update(view);
  int ox, oy;
  View_Get_Screen_Origin(view, &ox, &oy);
  EXPECT_EQ(Platform_Pixel(ox + 15, oy + 15), viewtest::Rgb(255, 0, 0));
  EXPECT_EQ(Platform_Pixel(ox + 245, oy + 15), viewtest::Rgb(0, 0, 255));
}

TEST_F(FormKitTest, FieldsOutsideADialogBindNothingAndShowInTheDisplayState) {
  double v = 25000;
  int state = 1, n = 4;
  // The field holds its own scaled number, 25000 * 0.001 = 25, and leaves v alone. Although the
  // state passed is 1, the node is inactive because there is no dialog to bind the value to.
  Form_Float_Field_Scaled(10, 30, &v, 0.001, 8, 2, &state);
  Form_Int_Field(10, 60, &n, 4, &state);
  EXPECT_EQ(v, 25000);
  EXPECT_EQ(Form_Get_Bound_Int(&n), FORM_UNBOUND);
  auto fields = Nodes(view, VIEW_NUMBER_FIELD);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_DOUBLE_EQ(*fields[0]->number, 25.0);
  EXPECT_EQ(*fields[0]->active, 0);
  EXPECT_DOUBLE_EQ(*fields[1]->number, 4.0);
}

TEST_F(FormKitTest, PaddedAndLimitedTextFields) {
  // These fields rewrite the caller's buffer, filling it with blanks to 8 characters or cutting it
  // there. The buffer therefore needs room for 8 characters and the terminator, however short the
  // text is.
  char shortText[16] = "abc", longText[16] = "abcdefghij";
  int state = 1;
  Form_Text_Field_Padded(10, 30, shortText, 8, &state);
  Form_Text_Field_Padded(10, 60, longText, 8, &state);
  EXPECT_STREQ(shortText, "abc     ");
  EXPECT_STREQ(longText, "abcdefgh");
  char limited[16] = "xy";
  // Both the padding and the width go by the 5 and not the 3: 5 * 8 + 19 = 59.
  EXPECT_EQ(Form_Text_Field_Limited(10, 90, limited, 3, 5, &state), 5 * 8 + 19);
  EXPECT_STREQ(limited, "xy   ");
}

TEST_F(FormKitTest, AChoiceListInTheDisplayStateIsLightenedOnTheHighlightBox) {
  const char texts[3][8] = {"S235", "S355", "S460"};
  int index = 1, display = -1;
  Form_Set_Text_Colour(Nearest_RGB_Color(0, 0, 160));
  // The state -1 changes the look and blocks input, but the returned width stays that of a normal
  // list.
  int w = Form_Choice_List(10, 30, &texts[0][0], nullptr, 8, 3, &index, &display);
  EXPECT_EQ(w, Form_Choice_Width(&texts[0][0], 8, 3, FORM_FONT_NORMAL));
  auto boxes = Nodes(view, VIEW_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(220, 220, 220));
  EXPECT_EQ(Form_Get_Fill_Colour(), Nearest_RGB_Color(220, 220, 220));
  ViewNode* list = Nodes(view, VIEW_CHOICE_LIST).at(0);
  EXPECT_EQ(*list->active, 0);
  auto entries = static_cast<const ViewChoiceEntry*>(list->extra3);
  EXPECT_EQ(entries[0].colour, Colour_Lighten(Nearest_RGB_Color(0, 0, 160), 40));
  // Guards the check above, which would also pass if lightening handed back the same colour.
  EXPECT_NE(entries[0].colour, Nearest_RGB_Color(0, 0, 160));
  // A click on it opens nothing.
  View_Update(view);
  int ox, oy;
  View_Get_Screen_Origin(view, &ox, &oy);
  Platform_Queue_Click(ox + 25, oy + 26);
  EXPECT_EQ(View_Handle_Event(view), 0);
  EXPECT_EQ(index, 1);
  // Without entries there is no text to measure, and a fixed width of 33 is left.
  EXPECT_EQ(Form_Choice_Width(&texts[0][0], 8, 0, FORM_FONT_NORMAL), 33);
}

TEST_F(FormKitTest, TooltipsAndHoverItemsNeedARunningHoverRoutine) {
  int target = 0, on = 1;
  Form_Hover_Text_Button(view, 10, 10, 80, 0, 0, BLACK_CI, BLACK_CI, 0, "OK", 1, &target, &on);
  Form_Tooltip("ein Hinweis", 0, 0);
  // The button works; without a dialog page there is no hover look to add.
  EXPECT_EQ(Count(view, VIEW_CLICK_AREA), 1);
  Platform_Queue_Move(0, 0);
  EXPECT_EQ(Form_Hover_Tick(), 0);
}

TEST_F(FormKitTest, TheForcesImportButtonIsActiveOnlyWithTheSelectionTool) {
  std::string folder = viewtest::Picture_Path("formkit_exec");
  // Clears what an earlier run may have left: a tool file still lying there would make the first
  // pass find it installed.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  setenv("EXEC", folder.c_str(), 1);
  int target = 0, on = 1;
  for (int installed = 0; installed < 2; ++installed) {
    // An empty file is enough, because the tool counts as installed as soon as the file exists.
    if (installed) std::fclose(std::fopen((folder + "/Kfwahl.exe").c_str(), "wb"));
    EXPECT_EQ(Force_Import_Tool_Installed(), installed);
    View_Clear(view);
    Form_Begin(view);
    Form_Import_Forces_Button(10, 40, nullptr, 5, &target, &on);
    ViewNode* b = Nodes(view, VIEW_BITMAP_BUTTON).at(0);
    EXPECT_EQ(*b->active, installed);
  }
  unsetenv("EXEC");
  // The tool file still exists at this point, so the 0 comes from the missing EXEC variable alone.
  EXPECT_EQ(Force_Import_Tool_Installed(), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
