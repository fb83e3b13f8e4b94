// The sheet calls of the small dialogs: picture, text and plain buttons, the
// click outside, number fields with their step buttons, the engraved line
// and the symbol text, over the input queue and on the pixels.

#include <cstdint>
#include <string>

#include "../test_folder.h"
#include "sheet_fixture.h"

namespace {

using sheettest::kNothing;
using sheettest::SheetTest;

class DialogCallsTest : public SheetTest {
 protected:
  void Small_Sheet() { Define_Prop_Sheet(100, 100, 399, 299, 1, 1, "Kleine Fragen", 20, 1); }
};

const uint32_t kPicture[6 * 4] = {
    0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF,
    0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF};

TEST_F(DialogCallsTest, ButtonsOfEveryKindEndTheWaitWithTheirCode) {
  const PS_Raster picture{6, 4, kPicture};
  Small_Sheet();
  Add_Single_Button_to_PS(120, 140, &picture, 5);
  Add_Single_Button_to_PS(160, 140, "Weiter      ", 6);
  Add_Single_Button_to_PS(300, 140, 340, 170, 7);
  Activate_Prop_Sheet();
  EXPECT_EQ(Px(122, 142), 0xFF0000u);  // the picture inside its 2-px rim
  EXPECT_EQ(Px(126, 142), 0x0000FFu);
  struct Case {
    int x, y, code;
  };
  for (Case c : {Case{123, 143, 5}, Case{170, 150, 6}, Case{320, 160, 7}, Case{250, 250, kNothing}}) {
    Platform_Queue_Click(c.x, c.y);
    Platform_Queue_Code(kNothing);
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.x;
    if (c.code != kNothing) {
      EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
    }
  }
}

TEST_F(DialogCallsTest, ClickOutsideTheSheet) {
  Small_Sheet();
  Activate_Prop_Sheet();
  Platform_Queue_Click(50, 50);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);  // without the call a click outside ends nothing
  Set_ClickOutsideEvent_to_PS(99);
  for (int x : {50, 450}) {
    Platform_Queue_Click(x, 50);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
  }
  Platform_Queue_Click(200, 200);  // inside: nothing
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
}

TEST_F(DialogCallsTest, NumberFieldTakesTypedValuesAndSteps) {
  double count = 3;
  Small_Sheet();
  int field = Add_Float_to_PS(120, 150, 2, "%2.0f", 1, 10, &count);
  Add_SingleStep_to_Float(field, 1.0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  Platform_Queue_Click(125, 160);
  Platform_Queue_Edit_Value(12, 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_DOUBLE_EQ(count, 12);
  // The field is 2 x 8 + 16 = 32 px wide; the step buttons follow.
  struct Step {
    int y;
    double expect;
  };
  for (Step s : {Step{153, 13}, Step{153, 14}, Step{165, 13}}) {
    Platform_Queue_Click(157, s.y);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_DOUBLE_EQ(count, s.expect);
  }
  Platform_Queue_Click(125, 160);
  Platform_Queue_Edit_Text("abc", 1);  // not a number: the old value stays
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_DOUBLE_EQ(count, 13);
  Platform_Write_Png(Picture_File("jc-platform-number-field.png").c_str());
}

TEST_F(DialogCallsTest, EngravedLineAndSymbolText) {
  Small_Sheet();
  Activate_Prop_Sheet();
  Draw_Funny_Line_to_PS(4, 150, 250, 250, 250);
  EXPECT_EQ(Px(200, 250), 0x808080u);  // dark
  EXPECT_EQ(Px(200, 251), 0xFFFFFFu);  // and light below
  auto ink = [&](int x0) {
    int n = 0;
    for (int y = 200; y < 215; ++y)
      for (int x = x0; x < x0 + 8; ++x) n += Px(x, y) == 0u;
    return n;
  };
  Draw_Funny_Text_to_PS(150, 210, "\xB2", 0, 2);
  Draw_Funny_Text_to_PS(200, 210, "\x8C", 0, 2);
  EXPECT_GT(ink(150), 8);  // the sum sign
  EXPECT_GT(ink(200), 8);  // the diameter sign
}

}  // namespace
