// A second session in one process behaves as the first: Platform_Reset makes
// each family's state fresh, whatever the session before left behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_fixture.h"

namespace {

using namespace sheettest;

// What a session sees of the state it starts from.
struct SessionTrace {
  int first_handle = 0;  // of the first sheet it defines
  int scroll = 0;        // M_SCROLL after a wheel turn beside every area
  int line_height = 0;   // RFONT_HEIGHT at its start
  int queued = 0;        // events waiting at its start

  bool operator==(const SessionTrace&) const = default;
};

// A session that switches the wheel on, pushes a font, leaves a sheet
// defined and events queued: all of it must be gone in the next one.
SessionTrace Session() {
  SessionTrace t;
  t.line_height = RFONT_HEIGHT;
  t.queued = Platform_Queued_Events();
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  t.first_handle = Define_Prop_Sheet(20, 20, 619, 459, 1, 1, "Sitzung", 20, 1);
  Activate_Prop_Sheet();
  Platform_Queue_Move(400, 400);
  Platform_Queue_Wheel(-2);
  Platform_Queue_Code(kNothing);
  EXPECT_EQ(Edit_Prop_Sheet(), kNothing);
  t.scroll = M_SCROLL;

  Set_MouseWheel_Activity(1);
  Pop_RFont(RFONT_LARGE);
  Define_Prop_Sheet(30, 30, 300, 200, 1, 1, "Übrig", 20, 1);
  Platform_Queue_Key('x');
  return t;
}

TEST_F(SheetTest, ASecondSessionAfterTheResetStartsAsTheFirst) {
  const SessionTrace first = Session();
  Platform_Reset();
  const SessionTrace second = Session();
  EXPECT_EQ(second.first_handle, first.first_handle);
  EXPECT_EQ(second.scroll, first.scroll);
  EXPECT_EQ(second.line_height, first.line_height);
  EXPECT_EQ(second.queued, first.queued);
  // A fresh input family has the wheel off (the program switches it on), the
  // normal font and an empty queue.
  EXPECT_EQ(first.scroll, 0);
  EXPECT_EQ(first.line_height, 13);
  EXPECT_EQ(first.queued, 0);
}

}  // namespace
