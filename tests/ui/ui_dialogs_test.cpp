// Value clamps, the bitmap buttons' firing on the next build, the
// utilisation bar's pixels, and the end-of-editing and question dialogs
// driven through the input queue.

#include "ui/ui_dialogs.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/screen_style.h"
#include "view_fixture.h"

namespace {

using viewtest::Picture_Path;
using viewtest::Rgb;
using viewtest::ViewTest;

TEST(Clamps, FourClampsOverThreeValues) {
  using Clamp = double* (*)(double*);
  struct Case {
    Clamp clamp;
    const char* name;
    double expect[3];  // for -2, 0.5, 3
  };
  const Case cases[] = {
      {Clamp_Non_Negative, "non-negative", {0, 0.5, 3}},
      {Clamp_At_Least_One, "at least one", {1, 1, 3}},
      {Clamp_Unit_Interval, "unit interval", {0, 0.5, 1}},
      {Make_Absolute, "absolute", {2, 0.5, 3}},
  };
  const double in[3] = {-2, 0.5, 3};
  for (const Case& c : cases)
    for (int i = 0; i < 3; ++i) {
      double v = in[i];
      EXPECT_EQ(c.clamp(&v), &v);
      EXPECT_DOUBLE_EQ(v, c.expect[i]) << c.name << " " << in[i];
    }
  EXPECT_EQ(Clamp_Non_Negative(nullptr), nullptr);
}

class DialogTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    Init_Screen_Style();
    unsetenv("JOINTCALC_APP");
    Ui_Dialogs_Reset();  // no dialog's place from an earlier test
  }
  void TearDown() override {
    unsetenv("DATA");
    unsetenv("JOINTCALC_APP");
    unsetenv("JOINTCALC_SCREENSHOTS");
    ViewTest::TearDown();
  }
  // A shown sheet with a view at (100, 100) - (500, 400) and an escape area
  // over it (code 20), as the pages have.
  int Open_View() {
    Define_Sheet();
    Add_Escape_Area_to_PS(100, 100, 500, 400, 1, 20);
    int view = View_Create_Area(100, 100, 500, 400, 0, 0);
    Activate_Prop_Sheet();
    return view;
  }
  // Every sheet's wait writes a picture of the screen into the folder.
  static void Shots() {
    std::string dir = Picture_Path("jc-dialog-shots");
    std::filesystem::create_directories(dir);
    setenv("JOINTCALC_SCREENSHOTS", dir.c_str(), 1);
  }
  static void Screen_Size(const char* size) {
    setenv("JOINTCALC_SCREEN", size, 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
  }
};

TEST_F(DialogTest, UtilisationBarLengths) {
  struct Case {
    double ratio;
    int green;     // pixels of the top shading line
    bool overflow;
  };
  const Case cases[] = {{1.0, 100, false}, {1.0001, 0, true}, {0.004, 0, false}, {0.0045, 1, false},
                        {0.5, 50, false},  {-0.1, 0, true},   {NAN, 0, true}};
  int view = Open_View();
  for (const Case& c : cases) {
    View_Clear(view);
    Sheet_Utilisation_Bar(view, 20, 30, c.ratio);
    View_Update(view);
    int ox, oy;
    View_Get_Screen_Origin(view, &ox, &oy);
    int green = 0, red = 0;
    for (int x = ox + 20; x <= ox + 121; ++x) {
      green += Px(x, oy + 21) == Rgb(0, 89, 0);
      red += Px(x, oy + 25) == Rgb(255, 0, 0);
    }
    EXPECT_EQ(green, c.green) << c.ratio;
    EXPECT_EQ(red > 0, c.overflow) << c.ratio;
    EXPECT_EQ(Px(ox + 19, oy + 25), Rgb(120, 120, 120)) << c.ratio;  // the frame's left side
  }
  View_Close(view);
}

struct ButtonPage {
  int first = 0, second = 0, updown = 0;
  int* fired_first = nullptr;
  int* fired_second = nullptr;
  void Build(int view) {
    View_Clear(view);
    first = second = updown = 0;
    fired_first = Sheet_Action_Button(view, 60, 40, &first, "eins", 0);
    fired_second = Sheet_Action_Button(view, 60, 80, &second, "zwei", 0);
    Sheet_Updown_Button(view, 200, 60, &updown);
    View_Update(view);
  }
};

TEST_F(DialogTest, OnlyTheClickedButtonFiresAtTheNextBuild) {
  int view = Open_View();
  int ox, oy;
  View_Get_Screen_Origin(view, &ox, &oy);
  ButtonPage page;
  page.Build(view);
  Platform_Write_Png(Picture_Path("jc-dialog-buttons.png").c_str());
  Platform_Queue_Click(ox + 60 - 14, oy + 80 - 3);  // the second button's picture
  ASSERT_EQ(Edit_Prop_Sheet(), 20);
  EXPECT_EQ(View_Handle_Event(view), 1);
  page.Build(view);
  EXPECT_EQ(page.first, 0);
  EXPECT_EQ(page.second, 1);
  EXPECT_EQ(page.fired_second, &page.second);
  page.Build(view);  // the click fires once
  EXPECT_EQ(page.second, 0);

  struct Half {
    int dy, value;
  };
  for (Half h : {Half{-8, 1}, Half{2, 2}}) {
    Platform_Queue_Click(ox + 207, oy + 60 + h.dy);
    ASSERT_EQ(Edit_Prop_Sheet(), 20);
    View_Handle_Event(view);
    page.Build(view);
    EXPECT_EQ(page.updown, h.value);
    EXPECT_EQ(page.first + page.second, 0);
  }
  View_Close(view);
}

// The end dialog on a 1024 x 768 screen opens centred: 260 wide, 155 high,
// 77 above the centre; its view at (x0 + 10, y0 + 40).
struct EndFrame {
  int x0 = 512 - 130, y0 = 384 - 77;
  int x1 = x0 + 259, y1 = y0 + 154;
};

TEST_F(DialogTest, EndDialogChoices) {
  EndFrame f;
  struct Case {
    const char* app;
    int option_y;  // the option clicked, 0: none
    bool cancel;
    int result;
  };
  const Case cases[] = {
      {nullptr, 0, false, 1},  {nullptr, 56, false, 0}, {nullptr, 0, true, -1},
      {"166", 0, false, 1},    {"166", 68, false, 2},   {"166", 98, false, 0},
  };
  Shots();
  for (const Case& c : cases) {
    if (c.app)
      setenv("JOINTCALC_APP", c.app, 1);
    else
      unsetenv("JOINTCALC_APP");
    Screen_Size("1024x768");  // the program number is read afresh
    int y0 = c.app ? 384 - 97 : f.y0, y1 = c.app ? y0 + 194 : f.y1;
    if (c.option_y) Platform_Queue_Click(f.x0 + 10 + 45, y0 + 40 + c.option_y - 4);
    if (c.cancel)
      Platform_Queue_Key(KEY_ESCAPE);
    else
      Platform_Queue_Click(f.x1 - 50 + 10, y1 - 28 + 10);
    EXPECT_EQ(Sheet_End_Dialog(), c.result) << (c.app ? c.app : "") << " " << c.option_y;
    SheetDialogFrame d = Sheet_Dialog_Last_Frame();
    EXPECT_EQ(d.x0, f.x0);
    EXPECT_EQ(d.y0, y0);
    EXPECT_EQ(d.y1, y1);
    EXPECT_EQ(d.slider, 0);
  }
}

TEST_F(DialogTest, SmallScreensGiveTheDialogsASlider) {
  struct Case {
    const char* screen;
    bool end_dialog;
    int height;  // the question's
    int slider;
  };
  const Case cases[] = {
      {"400x170", true, 0, 17},   // 70 >= 170 - 104
      {"1024x400", true, 0, 0},
      {"1024x400", false, 300, 17},  // 300 >= 400 - 104
      {"1024x400", false, 200, 0},
  };
  for (const Case& c : cases) {
    Screen_Size(c.screen);
    if (c.end_dialog)
      Sheet_End_Dialog();
    else
      Sheet_Query_Dialog(1, 300, c.height, nullptr, nullptr, nullptr);
    SheetDialogFrame d = Sheet_Dialog_Last_Frame();
    EXPECT_EQ(d.slider, c.slider) << c.screen << " " << c.height;
    if (c.slider) {
      EXPECT_EQ(d.view_h, NPIXEL_Y - 105);
    }
    EXPECT_GE(d.y0, 0);
    EXPECT_LE(d.y1, NPIXEL_Y - 1);
  }
}

// A place kept from a small screen would lie off a larger one and the other
// way round: the dialog is centred again on a screen of another size.
TEST_F(DialogTest, AnotherScreenSizeCentresTheDialogAgain) {
  const EndFrame f;
  Screen_Size("400x170");
  Sheet_End_Dialog();
  Screen_Size("1024x768");
  Sheet_End_Dialog();
  const SheetDialogFrame d = Sheet_Dialog_Last_Frame();
  EXPECT_EQ(d.x0, f.x0);
  EXPECT_EQ(d.y0, f.y0);
}

void Query_Body(int view, int x, int* y, void* user) {
  View_Add_Text(view, x, *y, static_cast<const char*>(user), g_screen_style.font_normal,
                g_screen_style.text_colour, 0);
  *y += 18;
}

TEST_F(DialogTest, QuestionDialogModes) {
  struct Case {
    int mode;
    int code;  // what the sheet's wait gives
    int result;
  };
  const Case cases[] = {{1, 2, 1}, {0, 2, 1}, {1, 1, 0}, {2, 2, 0}, {5, 2, 0}, {-1, 1, 0}, {-1, 2, 0}};
  for (const Case& c : cases) {
    Platform_Queue_Code(c.code);
    EXPECT_EQ(Sheet_Query_Dialog(c.mode, 300, 80, nullptr, const_cast<char*>("Wirklich?"), Query_Body), c.result)
        << c.mode << " " << c.code;
  }
  // Mode 2 has no OK: Enter and an empty queue both end it with 0.
  Platform_Queue_Key(KEY_ENTER);
  EXPECT_EQ(Sheet_Query_Dialog(2, 300, 80, nullptr, const_cast<char*>("Wirklich?"), Query_Body), 0);
  Shots();
  Platform_Queue_Key(KEY_ENTER);
  EXPECT_EQ(Sheet_Query_Dialog(1, 300, 80, "HELP_TOPIC", const_cast<char*>("Position speichern?"), Query_Body), 1);
}

// A dialog reopens where it was left; after the reset it opens centred, as
// in a fresh process.
TEST_F(DialogTest, TheResetForgetsWhereTheEndDialogWasLeft) {
  const EndFrame f;
  Screen_Size("1024x768");
  Platform_Queue_Drag(30, -20);
  Platform_Queue_Key(KEY_ESCAPE);
  Sheet_End_Dialog();
  Platform_Queue_Key(KEY_ESCAPE);
  Sheet_End_Dialog();
  EXPECT_EQ(Sheet_Dialog_Last_Frame().x0, f.x0 + 30);
  EXPECT_EQ(Sheet_Dialog_Last_Frame().y0, f.y0 - 20);
  Ui_Dialogs_Reset();
  Platform_Queue_Key(KEY_ESCAPE);
  Sheet_End_Dialog();
  EXPECT_EQ(Sheet_Dialog_Last_Frame().x0, f.x0);
  EXPECT_EQ(Sheet_Dialog_Last_Frame().y0, f.y0);
}

}  // namespace
