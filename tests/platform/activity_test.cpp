// Whether a sheet element is active, as the hover routine of the dialogs asks.

#include <gtest/gtest.h>

#include "sheet_fixture.h"

namespace {

using sheettest::SheetTest;

TEST_F(SheetTest, TheActivityOfAnElementFollowsItsChanges) {
  Define_Prop_Sheet(20, 20, 619, 459, 1, 1, "Aktiv", 20, 1);
  int area = Add_Escape_Area_to_PS(30, 30, 60, 60, 1, 5);
  int button = Add_Single_Button_to_PS(100, 100, SYMBOLIC_OK_RASTER, 2);
  Activate_Prop_Sheet();
  for (int handle : {area, button}) {
    EXPECT_EQ(ActivState_of_Button_PS(handle), 1);
    Change_Activity_PS(handle, PS_INACTIVE);
    EXPECT_EQ(ActivState_of_Button_PS(handle), 0);
    Change_Activity_PS(handle, PS_ACTIVE);
    EXPECT_EQ(ActivState_of_Button_PS(handle), 1);
  }
  EXPECT_EQ(ActivState_of_Button_PS(987654), 0);
  Undefine_Prop_Sheet();
  EXPECT_EQ(ActivState_of_Button_PS(area), 0);  // gone with its sheet
}

}  // namespace
