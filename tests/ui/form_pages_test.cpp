// The program-hints page, the column header rows and the comment dialog.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "form_pages_fixture.h"
#include "ui/form_pages.h"

namespace {

using formpages::Click_View;
using formpages::FormPagesTest;
using formpages::g_draw;
using formpages::Has;
using formpages::Nodes;
using formpages::Texts;

// Gives the first picture button among the nodes the drawing has just made, or null when it made
// none.
ViewNode* Button(int view) {
  std::vector<ViewNode*> b = Nodes(view, VIEW_BITMAP_BUTTON);
  return b.empty() ? nullptr : b[0];
}

// A 0 is a switched-off kind, so {0, 0, 1, 0} must read "drei", take the verb "sind" and offer 3
// hints. With nothing off the wording stays singular and the button is still drawn, but inactive.
TEST_F(FormPagesTest, TheHintsPageCountsTheSwitchedOffKinds) {
  struct Case {
    std::vector<int> switches;
    const char* count;
    const char* verb;
    const char* hint;
    bool active;
  } cases[] = {
      {{1, 1, 1, 1}, "keiner", "ist", "0 Hinweis wieder aktivieren", false},
      {{1, 0, 1, 1}, "einer", "ist", "1 Hinweis wieder aktivieren", true},
      {{0, 0, 1, 0}, "drei", "sind", "3 Hinweise wieder aktivieren", true},
  };
  for (const Case& c : cases) {
    int sw[4];
    std::copy(c.switches.begin(), c.switches.end(), sw);
    std::vector<std::string> texts;
    std::string hint, picture;
    int x0 = -1, active = -1;
    // Runs at each drawing inside Run, so the findings are copied into locals and checked once the
    // dialog has ended. A failed ASSERT_NE leaves just the lambda; x0 then stays at -1 and its
    // check fails too.
    g_draw = [&](int view) {
      Form_Hints_Page(view, sw, 500);
      texts = Texts(view);
      ViewNode* b = Button(view);
      ASSERT_NE(b, nullptr);
      hint = b->alt_text;
      picture = b->text;
      x0 = b->x0;
      active = *b->active;
    };
    Platform_Queue_Code(200);
    Run();
    EXPECT_TRUE(Has(texts, c.count)) << c.count;
    EXPECT_TRUE(Has(texts, std::string("Von insgesamt vier möglichen Programmhinweisen ") + c.verb)) << c.count;
    EXPECT_TRUE(Has(texts, "deaktiviert."));
    EXPECT_EQ(hint, c.hint);
    EXPECT_EQ(picture, "but_hinweise_reaktivieren.bmp");
    // The button is 212 px wide and centred in the 500 px given to the page, so x0 is 144.
    EXPECT_EQ(x0, (500 - 212) / 2);
    EXPECT_EQ(active != 0, c.active) << c.count;
  }
}

TEST_F(FormPagesTest, TheButtonSwitchesAllKindsOnAtTheNextDrawing) {
  int sw[4] = {0, 1, 0, 0};
  bool clicked = false, accepted = false;
  std::vector<std::string> last;
  // The click is queued from the first drawing because Click_View needs the screen origin that
  // Draw_Page stored just before. Code 200 follows only when a drawing reads "keiner", so the
  // dialog cannot close before the click has shown its effect; accepted keeps the code from being
  // queued twice.
  g_draw = [&](int view) {
    Form_Hints_Page(view, sw, 500);
    last = Texts(view);
    if (!clicked) {
      clicked = true;
      ViewNode* b = Button(view);
      Click_View(b->x0 + 100, b->y0 + 10);
    } else if (Has(last, "keiner") && !accepted) {
      accepted = true;
      Platform_Queue_Code(200);
    }
  };
  Run();
  EXPECT_EQ(std::vector<int>(sw, sw + 4), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(Has(last, "keiner"));
  // The page as the user sees it, three kinds off.
  int off[4] = {0, 0, 1, 0};
  g_draw = [&](int view) { Form_Hints_Page(view, off, 560); };
  formpages::Snap_Next_Pass("form_hints_page.png");
  Platform_Queue_Code(200);
  Run();
}

// ---------------------------------------------------------------------------
// Header rows.

TEST_F(FormPagesTest, HeaderRowsLayOutTheirColumns) {
  HeaderRow row{};
  row.indent = 10;
  Header_Row_Init(&row, 3, &row.columns);
  // The indent, 8 px and three default columns of 68 px make 222. The x of these default columns
  // leaves out the indent and the 8 px, which puts the third at 2 * 68 = 136.
  EXPECT_EQ(Header_Row_Width(&row), 10 + 8 + 3 * 68);
  EXPECT_EQ(row.columns[2].x, 136);
  EXPECT_STREQ(row.columns[0].description, "Welcher Faktor ?");
  EXPECT_EQ(row.right_end, -1);
  Header_Row_Reset(&row, 0);
  EXPECT_EQ(row.count, 0);
  const std::string long_text(150, 'x');
  // The texts are description, symbol, index and second line, cut here from 150 to 100, 50, 10 and
  // 20 characters. The last two numbers add up to the room the column takes, 40 + 6 = 46 px.
  HeaderColumn* c = Header_Row_Add(&row, long_text.c_str(), long_text.c_str(), long_text.c_str(), long_text.c_str(),
                                   1, 40, 6);
  EXPECT_EQ(std::strlen(c->description), 100u);
  EXPECT_EQ(std::strlen(c->symbol), 50u);
  EXPECT_EQ(std::strlen(c->index), 10u);
  EXPECT_EQ(std::strlen(c->second_line), 20u);
  c = Header_Row_Add(&row, "Teilsicherheitsbeiwert", "g", "M0", "", 2, 50, 5);
  // An added column's x does count the indent, which the reset kept, and the 8 px: 10 + 8 + 46 =
  // 64. The row then ends at 64 + 55 = 119.
  EXPECT_EQ(c->x, 10 + 8 + 46);
  EXPECT_EQ(Header_Row_Width(&row), 10 + 8 + 46 + 55);
  Header_Row_Free(&row);
  EXPECT_EQ(row.count, 0);
  EXPECT_EQ(row.columns, nullptr);
}

// With y = 100 the rule lies at 91 in both cases. A symbol alone sits at 84; a second line takes
// 85 and moves the symbol up to 69. The empty index adds no text node, so ys holds one or two
// entries.
TEST_F(FormPagesTest, AHeaderWithoutSecondLinesDrawsOneLineAboveY) {
  struct Case {
    const char* second;
    std::vector<int> text_ys;  // baselines of the symbol and second line
  } cases[] = {{"", {100 - 16}}, {"[-]", {100 - 31, 100 - 15}}};
  for (const Case& c : cases) {
    HeaderRow row{};
    Header_Row_Init(&row, 0, &row.columns);
    Header_Row_Add(&row, "Beiwert", "k", "", c.second, 0, 63, 5);
    std::vector<int> ys, line_ys, line_ends;
    g_draw = [&](int view) {
      Form_Set_Font(FORM_FONT_SMALL);
      Header_Row_Draw(20, 100, &row);
      ys.clear();
      line_ys.clear();
      line_ends.clear();
      for (ViewNode* n : Nodes(view, VIEW_TEXT)) ys.push_back(n->y0);
      for (ViewNode* n : Nodes(view, VIEW_LINE)) line_ys.push_back(n->y0), line_ends.push_back(n->x1);
      EXPECT_EQ(Form_Get_Font(), FORM_FONT_SMALL) << "the pen's font is restored";
    };
    Platform_Queue_Code(200);
    Run();
    EXPECT_EQ(ys, c.text_ys) << c.second;
    EXPECT_EQ(line_ys, std::vector<int>{91});
    EXPECT_EQ(line_ends, std::vector<int>{20 + Header_Row_Width(&row)});
    Header_Row_Free(&row);
  }
}

TEST_F(FormPagesTest, TheLegendListsColumnsWithADescription) {
  // Zeroed, so cols[1] has an empty description and must be left out of the legend.
  HeaderColumn cols[3] = {};
  std::snprintf(cols[0].symbol, sizeof cols[0].symbol, "%s", "g");
  std::snprintf(cols[0].index, sizeof cols[0].index, "%s", "M2");
  std::snprintf(cols[0].description, sizeof cols[0].description, "%s", "Teilsicherheitsbeiwert");
  std::snprintf(cols[2].symbol, sizeof cols[2].symbol, "%s", "k");
  std::snprintf(cols[2].description, sizeof cols[2].description, "%s", "Beiwert");
  std::vector<std::pair<std::string, int>> drawn;
  g_draw = [&](int view) {
    Header_Row_Draw_Legend(10, 40, 3, cols);
    drawn.clear();
    for (ViewNode* n : Nodes(view, VIEW_TEXT)) drawn.push_back({n->text, n->y0});
  };
  Platform_Queue_Code(200);
  Run();
  ASSERT_EQ(drawn.size(), 5u);  // symbol, index and text; symbol and text
  EXPECT_EQ(drawn[2].first, "Teilsicherheitsbeiwert");
  EXPECT_EQ(drawn[4].first, "Beiwert");
  EXPECT_EQ(drawn[4].second - drawn[2].second, 18) << "the empty column takes no line";
}

// ---------------------------------------------------------------------------
// Comment dialog.

char* Heap(const std::string& s) { return Mem_Strdup("test", __LINE__, "comment", s.c_str()); }

TEST_F(FormPagesTest, TheCommentDialogKeepsALongTextWholeAndCancelChangesNothing) {
  EXPECT_EQ(Form_Comment_Dialog(nullptr), 0);
  // The expected capacity is four times the text with its newline, but at least 5000: 4 * 6001 =
  // 24004, while 4 * 21 = 84 is raised to 5000. Code 200 accepts and gives 1, code 100 cancels and
  // gives 0.
  struct Case {
    size_t length;
    int code, result, capacity;
  } cases[] = {{6000, 200, 1, 24004}, {6000, 100, 0, 24004}, {20, 200, 1, 5000}};
  for (const Case& c : cases) {
    std::string text(c.length, 'a');
    text += "\n";
    // The dialog gets the address of t and may leave another block there on accepting, so the test
    // frees what t holds afterwards and compares it with before only on a cancel.
    char* t = Heap(text);
    char* before = t;
    Platform_Queue_Code(c.code);
    EXPECT_EQ(Form_Comment_Dialog(&t), c.result);
    EXPECT_EQ(Form_Comment_Capacity(), c.capacity);
    EXPECT_EQ(std::string(t), text) << "whole after " << c.code;
    if (!c.result) {
      EXPECT_EQ(t, before) << "cancel leaves the text itself";
    }
    Mem_Free("test", __LINE__, "comment", t);
  }
  EXPECT_TRUE(formpages::Logged("Vorbemerkung"));
}

}  // namespace
