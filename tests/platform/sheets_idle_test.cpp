#include <gtest/gtest.h>

#include "core/ulmo.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_input.h"

namespace {

int g_calls = 0;
int Count_Call(void) {
  ++g_calls;
  return 0;
}

TEST(SheetIdleFunction, EditPropSheetCallsTheInstalledFunctionWhileItWaits) {
  Platform_Reset();
  Platform_Log_Mute(1);
  g_calls = 0;
  Set_CallSometimesFunc_to_PS(&Count_Call);
  Platform_Queue_Code(7);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_GE(g_calls, 1);
  Set_CallSometimesFunc_to_PS(nullptr);
  int before = g_calls;
  Platform_Queue_Code(8);
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  EXPECT_EQ(g_calls, before);
}

TEST(SheetIdleFunction, TheProgressStackHandsItsTopToTheSheets) {
  Platform_Reset();
  Platform_Log_Mute(1);
  g_calls = 0;
  Push_Progress_Callback(&Count_Call);
  Platform_Queue_Code(1);
  Edit_Prop_Sheet();
  EXPECT_GE(g_calls, 1);
  Pop_Progress_Callback();
  int before = g_calls;
  Platform_Queue_Code(1);
  Edit_Prop_Sheet();
  EXPECT_EQ(g_calls, before);
}

}  // namespace
