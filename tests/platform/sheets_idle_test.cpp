#include <gtest/gtest.h>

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

}  // namespace
