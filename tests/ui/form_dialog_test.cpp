// The form dialogs as the user drives them through the platform's queue:
// bound fields in their own units, the runner's codes and kinds, register
// pages, nested dialogs, the hover looks and tooltips, and pictures.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/textutil.h"
#include "ui/form_kit.h"
#include "view_fixture.h"

namespace {

using viewtest::Picture_Path;
using viewtest::Rgb;

// The callbacks of a test, reached through plain functions.
std::function<void(int, int)> g_draw;
std::function<int(int)> g_leave;
std::function<int()> g_cancel_check;
std::function<int(int, int)> g_switch;
std::function<int(int)> g_code;
std::function<void(int)> g_pass;
std::function<void(int, int, int, int)> g_setup;
int g_view = -1, g_ox = 0, g_oy = 0;
int g_x0, g_y0, g_x1, g_y1;
std::vector<int> g_drawn;  // the pages in the order they were drawn

void Draw(int view, int table) {
  g_view = view;
  View_Get_Screen_Origin(view, &g_ox, &g_oy);
  if (g_draw) g_draw(view, table);
}
int Leave(int table) { return g_leave ? g_leave(table) : 0; }
int Cancel_Check() { return g_cancel_check ? g_cancel_check() : 0; }
int Switch_Check(int a, int b) { return g_switch ? g_switch(a, b) : 0; }
int Code(int code) { return g_code ? g_code(code) : 0; }
void Pass(int page) {
  if (g_pass) g_pass(page);
}
void Setup_Sheet(int x0, int y0, int x1, int y1) {
  g_x0 = x0, g_y0 = y0, g_x1 = x1, g_y1 = y1;
  if (g_setup) g_setup(x0, y0, x1, y1);
}

bool Logged(const std::string& text) {
  for (const std::string& l : Platform_Log_Lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

std::vector<ViewNode*> Nodes(int view, int kind) {
  std::vector<ViewNode*> out;
  for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == kind) out.push_back(n);
  return out;
}

// A click into the page at view coordinates.
void Click_View(int x, int y) { Platform_Queue_Click(g_ox + x, g_oy + y); }
// A number field added at (x, y) edited to v.
void Type_Number(int x, int y, double v) {
  Click_View(x + 7 + 4, y - 4);
  Platform_Queue_Edit_Value(v, 0);
}

class FormDialogTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    g_draw = nullptr, g_leave = nullptr, g_cancel_check = nullptr, g_switch = nullptr, g_code = nullptr;
    g_pass = nullptr, g_setup = nullptr;
    g_drawn.clear();
    Form_Dialog_Init(&d);
    Form_Pages_Init(3, pages);
    d.setup = Setup_Sheet;
    d.pass = Pass;
    d.code_handler = Code;
    d.cancel_check = Cancel_Check;
    d.page_switch_check = Switch_Check;
    d.content_width = 360;
    d.content_height = 200;
    for (FormPage& p : pages) {
      p.draw = Draw;
      p.leave_check = Leave;
    }
  }
  void TearDown() override {
    unsetenv("DATA");
    ViewTest::TearDown();
  }
  int Run(int n = 1) { return n == 1 ? Form_Run_Dialog(&d, pages) : Form_Run_Register_Dialog(&d, n, pages); }
  FormDialog d;
  FormPage pages[3];
};

TEST_F(FormDialogTest, ADisplayFactorFieldShowsTheScaledValueAndKeepsTheCallersUnits) {
  struct Case {
    const char* what;
    double typed;  // < 0: nothing typed
    int redraws;
    double after;
  } cases[] = {
      {"accepted as it was", -1, 0, 25000},
      {"typed 30", 30, 0, 30000},
      {"drawn twice in a pass", -1, 1, 25000},
  };
  for (const Case& c : cases) {
    double force = 25000;
    std::vector<double> shown;
    int passes = 0;
    g_pass = [&](int) {
      if (passes++ == 0 && c.redraws) Form_Request_Redraw();
    };
    g_draw = [&](int view, int) {
      int state = 1;
      Form_Float_Field_Scaled(20, 30, &force, 0.001, 8, 2, &state);
      ViewNode* f = Nodes(view, VIEW_NUMBER_FIELD).at(0);
      EXPECT_STREQ(f->text, "%8.2f");
      shown.push_back(*f->number);
      if (shown.size() == 1 && c.typed >= 0) Type_Number(20, 30, c.typed);
      if (shown.size() == 1) Platform_Queue_Code(200);
    };
    EXPECT_EQ(Run(), 1) << c.what;
    ASSERT_GE(shown.size(), 1u);
    EXPECT_DOUBLE_EQ(shown[0], 25.0) << c.what;
    if (c.redraws) {
      ASSERT_EQ(shown.size(), 2u);
      EXPECT_DOUBLE_EQ(shown[1], 25.0) << "not scaled twice";
    }
    EXPECT_DOUBLE_EQ(force, c.after) << c.what;
  }
}

TEST_F(FormDialogTest, IntFieldsAreEditedThroughTheirShadow) {
  int count = 0, loose = 5, first_shown = -1, bound = 0, unbound = 0;
  g_draw = [&](int view, int) {
    int state = 1;
    Form_Int_Field_Limited(20, 30, &count, 3, 1, 10, &state);
    first_shown = int(*Nodes(view, VIEW_NUMBER_FIELD).at(0)->number);
    bound = Form_Get_Bound_Int(&count);
    unbound = Form_Get_Bound_Int(&loose);
    d.preset_code = 200;
  };
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(first_shown, 1);
  EXPECT_EQ(count, 1);
  EXPECT_NE(bound, FORM_UNBOUND);
  EXPECT_EQ(unbound, FORM_UNBOUND);
  EXPECT_EQ(Form_Get_Bound_Int(&count), FORM_UNBOUND);  // the dialog took its bindings along
}

TEST_F(FormDialogTest, AValueAboveTheRangeGivesOneHintAndIsClamped) {
  struct Case {
    double value;
    bool hint;
  } cases[] = {{100.004, false}, {100.006, true}, {99.0, false}};
  for (const Case& c : cases) {
    Platform_Log_Clear();
    double v = c.value;
    g_draw = [&](int, int) {
      int state = 1;
      Form_Float_Field_In_Range(20, 30, &v, 1, 8, 2, 0, 100, "Wert", &state);
    };
    d.preset_code = 200;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Logged("Wert darf den Wert 100.00 nicht überschreiten"), c.hint) << c.value;
    EXPECT_DOUBLE_EQ(v, std::min(c.value, 100.0)) << c.value;
  }
}

TEST_F(FormDialogTest, APresetAcceptDrawsOnceAndALeaveCheckKeepsTheDialogOpen) {
  double force = 25000;
  std::vector<double> shown;
  int leave_answers = 0;
  g_draw = [&](int view, int) {
    int state = 1;
    Form_Float_Field_Scaled(20, 30, &force, 0.001, 8, 2, &state);
    shown.push_back(*Nodes(view, VIEW_NUMBER_FIELD).at(0)->number);
    d.preset_code = 200;
  };
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(shown.size(), 1u);
  shown.clear();
  g_leave = [&](int) { return leave_answers++ == 0 ? 1 : 0; };
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_DOUBLE_EQ(shown[1], 25.0);  // bound again once, not scaled twice
  EXPECT_DOUBLE_EQ(force, 25000);
}

// The inner dialog's page: its own factor binding on another variable.
double* g_inner_value = nullptr;
std::vector<double> g_inner_shown;
void Inner_Draw(int view, int) {
  int state = 1;
  Form_Float_Field_Scaled(20, 30, g_inner_value, 1000, 8, 1, &state);
  g_inner_shown.push_back(*Nodes(view, VIEW_NUMBER_FIELD).at(0)->number);
}

// A one-page dialog over the inner page, opened from an outer page.
int Run_Inner_Dialog(int (*leave)(int), int (*handler)(int)) {
  FormDialog d2;
  FormPage p2[1];
  Form_Dialog_Init(&d2);
  Form_Pages_Init(1, p2);
  p2[0].draw = Inner_Draw;
  p2[0].leave_check = leave;
  d2.code_handler = handler;
  return Form_Run_Dialog(&d2, p2);
}

TEST_F(FormDialogTest, NestedDialogsResolveOnlyTheirOwnBindings) {
  double outer = 25000, inner = 1.5;
  std::vector<double> outer_shown;
  double inner_after = 0, outer_after_inner = 0;
  int inner_result = -1;
  g_inner_value = &inner;
  g_inner_shown.clear();
  g_draw = [&](int view, int) {
    int state = 1;
    Form_Float_Field_Scaled(20, 30, &outer, 0.001, 8, 2, &state);
    outer_shown.push_back(*Nodes(view, VIEW_NUMBER_FIELD).at(0)->number);
    if (inner_result >= 0) return;
    Platform_Queue_Code(100);  // the inner dialog is cancelled
    inner_result = Run_Inner_Dialog(nullptr, nullptr);
    inner_after = inner;
    outer_after_inner = outer;
    Platform_Queue_Code(200);
  };
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(inner_result, 0);
  ASSERT_EQ(g_inner_shown.size(), 1u);
  EXPECT_DOUBLE_EQ(g_inner_shown[0], 1500.0);
  EXPECT_DOUBLE_EQ(inner_after, 1.5);
  EXPECT_DOUBLE_EQ(outer_after_inner, 25.0);  // the outer level is still open
  ASSERT_GE(outer_shown.size(), 1u);
  EXPECT_DOUBLE_EQ(outer_shown[0], 25.0);
  EXPECT_DOUBLE_EQ(outer, 25000);
  EXPECT_DOUBLE_EQ(inner, 1.5);
}

int g_accept_all = -1;

TEST_F(FormDialogTest, AcceptingAllDialogsResolvesEveryOpenLevel) {
  double outer = 25000, inner = 1.5;
  int answer = -1, checks = 0;
  double outer_then = 0, inner_then = 0;
  g_inner_value = &inner;
  g_leave = [&](int) {
    ++checks;
    return 0;
  };
  g_draw = [&](int, int) {
    int state = 1;
    Form_Float_Field_Scaled(20, 30, &outer, 0.001, 8, 2, &state);
    if (answer >= 0) return;
    Platform_Queue_Code(7);
    Platform_Queue_Code(100);
    Run_Inner_Dialog(Leave, [](int code) {
      if (code != 7) return 0;
      g_accept_all = Form_Accept_All_Dialogs();
      return 1;
    });
    answer = 1;
    outer_then = outer;
    inner_then = inner;
    Platform_Queue_Code(100);
  };
  g_accept_all = -1;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(g_accept_all, 0);
  EXPECT_DOUBLE_EQ(outer_then, 25000);  // resolved while its dialog is still open
  EXPECT_EQ(checks, 2);  // one page on each level
  EXPECT_DOUBLE_EQ(inner_then, 1.5);
  EXPECT_DOUBLE_EQ(outer, 25000);
}


TEST_F(FormDialogTest, TheKindsPlaceTheirButtonsAndCodes) {
  // A click where the kind's confirming button stands (Weiter for kinds
  // 1, 3 and 8); an empty queue afterwards cancels.
  struct Case {
    int kind;
    int result;
    bool full_screen;
  } cases[] = {{0, 1, false}, {1, 0, false}, {2, 0, false}, {3, 1, false}, {4, 0, true},
               {5, 1, false}, {6, 1, false}, {7, 0, false}, {8, 1, true},  {9, 1, false},
               {12, 1, false}};
  for (const Case& c : cases) {
    Form_Dialog_Init(&d);
    d.kind = c.kind;
    d.setup = Setup_Sheet;
    g_setup = [&](int x0, int, int x1, int y1) {
      int cx = (x0 + x1 + 1) / 2;
      if (c.kind == 1 || c.kind == 3 || c.kind == 8)
        Platform_Queue_Click(cx - 50 + 10, (c.kind == 8 ? y1 - 37 : y1 - 29) + 10);
      else
        Platform_Queue_Click(x1 - 8 - 23 + 10, y1 - 29 + 10);
    };
    EXPECT_EQ(Run(), c.result) << "kind " << c.kind;
    if (c.full_screen) {
      EXPECT_EQ(g_x0, 0) << c.kind;
      EXPECT_EQ(g_x1, NPIXEL_X - 1) << c.kind;
      EXPECT_EQ(g_y1, NPIXEL_Y - 1) << c.kind;
    } else {
      EXPECT_EQ(g_x1 - g_x0 + 1, 200 + 16) << c.kind;
      EXPECT_EQ(g_y1 - g_y0 + 1, 150 + 33 + 16 + (c.kind == 2 ? 0 : 27)) << c.kind;
    }
  }
  // The cancel button of kind 0.
  Form_Dialog_Init(&d);
  d.setup = Setup_Sheet;
  g_setup = [&](int x0, int, int, int y1) {
    Platform_Queue_Click(x0 + 8 - 3 + 10, y1 - 29 + 10);
    Platform_Queue_Code(200);  // reached only when the click did not end the dialog
  };
  EXPECT_EQ(Run(), 0);
}

TEST_F(FormDialogTest, WeiterCancelsKindOneUnlessTheCancelCheckKeepsItOpen) {
  int asked = 0, draws = 0;
  d.kind = 1;
  g_draw = [&](int, int) { ++draws; };
  g_cancel_check = [&]() { return asked++ == 0 ? 1 : 0; };
  g_setup = [&](int x0, int, int x1, int y1) {
    int cx = (x0 + x1 + 1) / 2;
    Platform_Queue_Click(cx - 40, y1 - 19);
    Platform_Queue_Click(cx - 40, y1 - 19);
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(draws, 2);
}

TEST_F(FormDialogTest, ADialogMovedByADragReopensAtTheMovedCentre) {
  int first_x0 = 0, first_y0 = 0;
  g_setup = [&](int, int, int, int) {
    Platform_Queue_Drag(40, -30);
    Platform_Queue_Code(100);
  };
  Run();
  first_x0 = g_x0, first_y0 = g_y0;
  g_setup = nullptr;
  Platform_Queue_Code(100);
  Run();
  EXPECT_EQ(g_x0, first_x0 + 40);
  EXPECT_EQ(g_y0, first_y0 - 30);
  // Back to where it was, for the other tests.
  g_setup = [&](int, int, int, int) {
    Platform_Queue_Drag(-40, 30);
    Platform_Queue_Code(100);
  };
  Run();
}

TEST_F(FormDialogTest, RegisterMembersSwitchPagesWithinTheirRules) {
  struct Case {
    const char* what;
    int state1;
    int refuse;  // the switch check's answer
    std::vector<int> drawn;
  } cases[] = {
      {"member 1001 shows page 1", 1, 0, {0, 1}},
      {"a hidden page is not selected", -2, 0, {0, 0}},
      {"a disabled page hands the selection back", 0, 0, {0, 0}},
      {"a refused switch keeps the old page", 1, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    Form_Pages_Init(3, pages);
    for (FormPage& p : pages) p.draw = Draw;
    std::snprintf(pages[0].caption, sizeof pages[0].caption, "Eins");
    std::snprintf(pages[1].caption, sizeof pages[1].caption, "Zwei");
    std::snprintf(pages[2].caption, sizeof pages[2].caption, "Drei");
    pages[1].state = c.state1;
    d.page = 0;
    g_drawn.clear();
    g_draw = [&](int, int) {
      g_drawn.push_back(Form_Current_Page());
      if (g_drawn.size() == 1) {
        Platform_Queue_Code(1001);
        Platform_Queue_Code(200);
      }
    };
    g_switch = [&](int, int) { return c.refuse; };
    EXPECT_EQ(Run(3), 1) << c.what;
    EXPECT_EQ(g_drawn, c.drawn) << c.what;
    EXPECT_EQ(d.page, c.drawn.back()) << c.what;
  }
}

TEST_F(FormDialogTest, TheCompactRunnerUsesItsFixedCodes) {
  struct Case {
    int code;
    int result;
  } cases[] = {{1, 0}, {2, 1}};
  for (const Case& c : cases) {
    Form_Pages_Init(2, pages);
    double force = 25000;
    for (int k = 0; k < 2; ++k) pages[k].draw = Draw;
    g_draw = [&](int, int) {
      int state = 1;
      Form_Float_Field_Scaled(20, 30, &force, 0.001, 8, 2, &state);
      Platform_Queue_Code(c.code);
    };
    EXPECT_EQ(Form_Run_Simple_Register_Dialog(120, 300, "Kompakt", 2, pages, nullptr, ""), c.result) << c.code;
    EXPECT_DOUBLE_EQ(force, 25000) << c.code;
  }
  EXPECT_EQ(Form_Run_Simple_Register_Dialog(120, 300, "Kompakt", 0, pages, nullptr, ""), 0);
  EXPECT_EQ(Form_Run_Register_Dialog(&d, 0, pages), 0);
}

}  // namespace

namespace {

// Screens captured inside the dialog, and the one written as a picture.
std::vector<std::vector<uint32_t>> g_screens;
std::string g_png;
int g_png_at = -1;
uint32_t At(const std::vector<uint32_t>& s, int x, int y) { return s[size_t(y) * size_t(NPIXEL_X) + size_t(x)]; }

class HoverTest : public FormDialogTest {
 protected:
  // The screen at the start of every pass: the page of the pass before is
  // still shown with whatever the idle routine drew over it.
  void SetUp() override {
    FormDialogTest::SetUp();
    g_screens.clear();
    g_pass = [](int) {
      int w, h;
      const uint32_t* p = Platform_Framebuffer(&w, &h);
      g_screens.emplace_back(p, p + size_t(w) * size_t(h));
      if (!g_png.empty() && g_png_at == int(g_screens.size())) Platform_Write_Png(Picture_Path(g_png.c_str()).c_str());
    };
    g_code = [](int code) { return code == 7 ? 1 : 0; };
  }
  // The pointer rests at view point (x, y) for two idle ticks, optionally
  // moves on to (x2, y2) for one more, then leaves the page to the sheet's
  // margin, which ends the page's own hover wait: a new pass.
  static void Visit(int x, int y, int x2 = -1, int y2 = -1) {
    Platform_Queue_Move(g_ox + x, g_oy + y);
    Platform_Queue_Idle();
    Platform_Queue_Idle();
    if (x2 >= 0) {
      Platform_Queue_Move(g_ox + x2, g_oy + y2);
      Platform_Queue_Idle();
    }
    Platform_Queue_Move(g_ox - 4, g_oy + 50);
  }
};

TEST_F(HoverTest, ATooltipShowsStrictlyInsideItsElementAndLeavesNoTrace) {
  double v = 12.5;
  int button = 0;
  g_png = "form_tooltip.png";
  g_png_at = 3;
  g_draw = [&](int, int) {
    int state = 1, on = 1;
    Form_Float_Field(20, 100, &v, 8, 2, &state);
    Form_Tooltip("Kraft in kN\nzweite Zeile", 0, 0);
    Form_Bitmap_Text_Button(g_view, 20, 160, 100, 0, 0, "Weiter", 1, &button, &on);
    if (g_screens.size() > 1) return;
    Platform_Queue_Code(7);      // 1: as drawn
    Visit(50, 96);               // 2: inside the field
    Visit(50, 96, 300, 60);      // 3: and away again
    Visit(20, 96);               // 4: on the field's left edge
    Visit(60, 170);              // 5: over the text button
    Visit(60, 170, 300, 60);     // 6: and away again
    Platform_Queue_Code(100);
  };
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(g_screens.size(), 7u);
  g_screens.erase(g_screens.begin());  // before the page was drawn
  // The box: anchored at the element's centre (20 + 99) / 2 rounded, 5 px
  // above the element's top 100 - 13, two lines high.
  int lines_w = std::max(Text_Width_In_Font("Kraft in kN", RFONT_NORMAL), Text_Width_In_Font("zweite Zeile", RFONT_NORMAL));
  int width = lines_w + 3 + 6, height = 2 * 12 + 6;
  int left = g_ox + 60, top = g_oy + 87 - 5 - height;
  const auto& shown = g_screens[1];
  EXPECT_EQ(At(shown, left, top), Rgb(64, 64, 64));
  EXPECT_EQ(At(shown, left + width, top + height), Rgb(64, 64, 64));
  EXPECT_EQ(At(shown, left + width - 1, top + 2), Rgb(255, 255, 255));
  EXPECT_NE(At(g_screens[0], left + width - 1, top + 2), Rgb(255, 255, 255));
  EXPECT_EQ(g_screens[2], g_screens[0]) << "leaving restores the screen";
  EXPECT_EQ(g_screens[3], g_screens[0]) << "the edge is not inside";
  // The text button's hover look: its picture and the label drawn bold.
  EXPECT_NE(g_screens[4], g_screens[0]);
  EXPECT_EQ(At(g_screens[4], g_ox + 22, g_oy + 172), Rgb(246, 222, 160));
  EXPECT_EQ(g_screens[5], g_screens[0]);
  g_png.clear();
}

TEST_F(HoverTest, AHoveredTextButtonPicture) {
  int button = 0;
  g_png = "form_text_button_hover.png";
  g_png_at = 3;
  g_draw = [&](int, int) {
    int on = 1, off = 0;
    Form_Bitmap_Text_Button(g_view, 20, 40, 100, 0, 0, "Weiter", 1, &button, &on);
    Form_Bitmap_Text_Button(g_view, 140, 40, 100, 0, 0, "Zurück", 2, &button, &off);
    Form_Hover_Text_Button(g_view, 260, 40, 100, 0, 0, BLACK_CI, BLACK_CI, 0, "Rahmen", 3, &button, &on);
    if (g_screens.size() > 1) return;
    Platform_Queue_Code(7);
    Visit(60, 50);
    Platform_Queue_Code(100);
  };
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(g_screens.size(), 3u);
  // Only the active button under the pointer changed.
  EXPECT_NE(g_screens[2], g_screens[1]);
  EXPECT_EQ(At(g_screens[2], g_ox + 200, g_oy + 50), At(g_screens[1], g_ox + 200, g_oy + 50));
  g_png.clear();
}

TEST_F(HoverTest, ATooltipKeepsFiveLinesAndBreaksLongLines) {
  double v = 1;
  std::string six = "1\n2\n3\n4\n5\n6", long_line(120, 'x');
  struct Case {
    std::string text;
    int lines;
    int widest;
  } cases[] = {{six, 5, Text_Width_In_Font("1", RFONT_NORMAL)},
               {long_line, 2, Text_Width_In_Font(std::string(99, 'x').c_str(), RFONT_NORMAL)}};
  for (const Case& c : cases) {
    g_screens.clear();
    g_draw = [&](int, int) {
      int state = 1;
      Form_Float_Field(20, 300, &v, 8, 2, &state);
      Form_Tooltip(c.text.c_str(), 0, 0);
      if (g_screens.size() > 1) return;
      Visit(50, 296);
      Platform_Queue_Code(100);
    };
    d.content_width = 700;
    d.content_height = 400;
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(g_screens.size(), 2u);
    g_screens.erase(g_screens.begin());
    int height = c.lines * 12 + 6, width = c.widest + 3 + 6;
    int left = g_ox + 60, top = g_oy + 287 - 5 - height;
    EXPECT_EQ(At(g_screens[0], left, top), Rgb(64, 64, 64)) << c.lines;
    EXPECT_EQ(At(g_screens[0], left + width, top), Rgb(64, 64, 64)) << c.lines;
    EXPECT_NE(At(g_screens[0], left, top - 1), Rgb(64, 64, 64)) << c.lines;
  }
}

}  // namespace

namespace {

// A small record the caller keeps: a length in mm shown in cm, a count, an
// option and a check box.
struct Beam {
  double length_mm;
  int count;
  int option;
  int stiffened;
};
Beam g_beam;
int g_length_x = 60, g_length_y = 30;

void Dimensions_Page(int view, int) {
  g_view = view;
  View_Get_Screen_Origin(view, &g_ox, &g_oy);
  int state = 1;
  int x = 10 + Form_Text(10, g_length_y, "Länge", nullptr);
  g_length_x = std::max(x, 60);
  int w = Form_Float_Field_In_Range(g_length_x, g_length_y, &g_beam.length_mm, 0.1, 6, 1, 0, 50, "Länge", &state);
  Form_Text(g_length_x + w + 3, g_length_y, "cm", nullptr);
  Form_Text(10, 60, "Anzahl", nullptr);
  Form_Int_Field_Limited(g_length_x, 60, &g_beam.count, 4, 1, 20, &state);
  if (g_draw) g_draw(view, 0);
}

void Options_Page(int view, int) {
  g_view = view;
  static int state = 1;  // options keep the state as their activity
  Form_Heading(10, 25, "Ausführung", nullptr);
  Form_Option(10, 50, "geschraubt", 0, &g_beam.option, &state);
  Form_Tooltip("Stirnplatte mit Schrauben", 0, 0);
  Form_Option(10, 75, "geschweißt", 1, &g_beam.option, &state);
  Form_Tooltip("durchgehende Kehlnähte", 0, 0);
  Form_Check_Box(10, 105, "ausgesteift", &g_beam.stiffened, &state);
  Form_Tooltip("Rippen im Stützensteg", 1, 3);
}

class UserTest : public FormDialogTest {
 protected:
  void SetUp() override {
    FormDialogTest::SetUp();
    Form_Pages_Init(2, pages);
    std::snprintf(pages[0].caption, sizeof pages[0].caption, "Abmessungen");
    std::snprintf(pages[1].caption, sizeof pages[1].caption, "Optionen");
    pages[0].draw = Dimensions_Page;
    pages[1].draw = Options_Page;
    std::snprintf(d.title, sizeof d.title, "Träger");
    d.page = 0;
    g_code = [](int code) {
      if (code < 7 || code > 9) return 0;
      const char* names[] = {"form_register_page1.png", "form_register_page2.png", "form_register_hint.png"};
      Platform_Write_Png(Picture_Path(names[code - 7]).c_str());
      return 1;
    };
  }
  // The caller keeps a copy and puts it back when the user cancels.
  int Edit(Beam* b) {
    Beam keep = *b;
    g_beam = *b;
    int ok = Run(2);
    *b = ok ? g_beam : keep;
    return ok;
  }
  void Click_Tab(int k) {
    int sx0 = g_x0 + 8, sx1 = g_x1 - 8;
    int mw = (sx1 - sx0 + 1 - 1) / 2;
    Platform_Queue_Click(sx0 + k * (mw + 1) + mw / 2, g_y0 + 33 + 8 + 12);
  }
  void Click_Ok() { Platform_Queue_Click(g_x1 - 8 - 23 + 10, g_y1 - 29 + 10); }
  void Click_Cancel() { Platform_Queue_Click(g_x0 + 8 - 3 + 10, g_y1 - 29 + 10); }
};

TEST_F(UserTest, TheUserEditsTwoPagesAndCancelsTheNextTime) {
  Beam beam{120, 3, 0, 0};
  int draws = 0;
  g_draw = [&](int, int) {
    if (draws++) return;
    Platform_Queue_Code(7);
    Type_Number(g_length_x, g_length_y, 25);
    Click_Tab(1);
    Platform_Queue_Code(8);
    Platform_Queue_Click(g_ox + 10 + 20 + 5, g_oy + 75 - 4);
    Click_Ok();
  };
  EXPECT_EQ(Edit(&beam), 1);
  EXPECT_DOUBLE_EQ(beam.length_mm, 250);
  EXPECT_EQ(beam.count, 3);
  EXPECT_EQ(beam.option, 1);
  EXPECT_EQ(d.page, 1);
  // Again, from the first page: 60 cm is above the limit of 50 cm.
  d.page = 0;
  draws = 0;
  double shown = 0;
  Platform_Log_Clear();
  g_draw = [&](int view, int) {
    shown = *Nodes(view, VIEW_NUMBER_FIELD).at(0)->number;
    if (draws++) return;
    Type_Number(g_length_x, g_length_y, 60);
    Platform_Queue_Code(9);
    Click_Cancel();
  };
  EXPECT_EQ(Edit(&beam), 0);
  EXPECT_TRUE(Logged("Länge darf den Wert 50.0 nicht überschreiten"));
  EXPECT_DOUBLE_EQ(shown, 50.0);
  EXPECT_DOUBLE_EQ(beam.length_mm, 250);
  EXPECT_EQ(beam.option, 1);
}

TEST_F(FormDialogTest, PicturesOfTheKindsZeroOneAndEight) {
  for (int kind : {0, 1, 8}) {
    Form_Dialog_Init(&d);
    d.kind = kind;
    d.content_width = 320;
    d.content_height = 120;
    std::snprintf(d.title, sizeof d.title, "Art %d", kind);
    std::snprintf(d.help_topic, sizeof d.help_topic, "%s", kind == 0 ? "hilfe_formular" : "");
    d.code_handler = Code;
    std::string name = "form_kind" + std::to_string(kind) + ".png";
    int screen_w = 0;
    uint32_t margin = 0;
    g_code = [&](int code) {
      if (code != 7) return 0;
      Platform_Write_Png(Picture_Path(name.c_str()).c_str());
      screen_w = NPIXEL_X;
      margin = Platform_Pixel(5, NPIXEL_Y - 10);
      return 1;
    };
    double force = 12500;
    int n = 4, on = 1;
    g_draw = [&](int, int) {
      int state = 1, display = -1;
      int x = 10 + Form_Heading(10, 20, "Anschluss", nullptr);
      (void)x;
      Form_Text(10, 50, "Kraft", nullptr);
      int w = Form_Float_Field_Scaled(70, 50, &force, 0.001, 8, 2, &state);
      Form_Text(70 + w + 3, 50, "kN", nullptr);
      Form_Text(10, 80, "Reihen", nullptr);
      Form_Int_Field(70, 80, &n, 4, &display);
      Form_Check_Box(180, 80, "ausgesteift", &on, &state);
      if (kind == 8) Platform_Queue_Resize(800, 600);
      Platform_Queue_Code(7);
      Platform_Queue_Code(100);
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(force, 12500);
    if (kind == 8) {
      EXPECT_EQ(screen_w, 1024) << "the size is pinned to the screen";
      EXPECT_EQ(margin, viewtest::Rgb_Of(GetQVXColor(QVX_COLOUR_MENU)));
    }
  }
}

// A moved dialog reopens at its moved centre (above); after the kit's reset
// it opens where a fresh process opens it.
TEST_F(FormDialogTest, AfterTheKitsResetADialogOpensAtItsFirstCentre) {
  Form_Kit_Reset();
  Platform_Queue_Code(100);
  Run();
  const int fresh_x0 = g_x0, fresh_y0 = g_y0;
  g_setup = [&](int, int, int, int) {
    Platform_Queue_Drag(40, -30);
    Platform_Queue_Code(100);
  };
  Run();
  g_setup = nullptr;
  Form_Kit_Reset();
  Platform_Queue_Code(100);
  Run();
  EXPECT_EQ(g_x0, fresh_x0);
  EXPECT_EQ(g_y0, fresh_y0);
}

}  // namespace
