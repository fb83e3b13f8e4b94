// Platform messages over the queue: the classes a mask takes, what stays
// queued, the time-outs on the virtual clock, the answers of the exhausted
// input, the always function, and the pointer's confinement.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_input.h"

namespace {

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    Set_MouseWheel_Activity(1);
    InitQVXMessage(&m);
  }
  void TearDown() override {
    Set_MouseWheel_Activity(0);
    Platform_Reset();
  }
  QVXMessage m{};
};

struct MaskCase {
  const char* what;
  std::function<void()> queue;
  int mask;
  std::vector<int> classes;  // the classes of successive calls
  int x, y;                  // the pointer after them
};

TEST_F(Messages, EachMaskTakesItsClassesInOrder) {
  const MaskCase cases[] = {
      {"move, then press",
       [] {
         Platform_Queue_Move(5, 6);
         Platform_Queue_Press(7, 8, 1);
       },
       0x84022,
       {QVX_MSG_MOVE, QVX_MSG_LEFT_DOWN},
       7, 8},
      {"a move outside the mask moves the pointer and is gone",
       [] {
         Platform_Queue_Move(5, 6);
         Platform_Queue_Press(7, 8, 1);
       },
       QVX_MSG_LEFT_DOWN,
       {QVX_MSG_LEFT_DOWN},
       7, 8},
      {"a release while held", [] { Platform_Queue_Release(3, 4, 1); }, 0x40000021, {QVX_MSG_LEFT_UP}, 3, 4},
      {"the right button", [] { Platform_Queue_Press(9, 9, 2); }, 0x1400A, {QVX_MSG_RIGHT_DOWN}, 9, 9},
      {"a wheel step", [] { Platform_Queue_Wheel(-2); }, 0x14022, {QVX_MSG_WHEEL}, 0, 0},
      {"a key", [] { Platform_Queue_Key('a'); }, 0x14022, {QVX_MSG_KEY}, 0, 0},
      {"a press behind a key the mask does not take",
       [] {
         Platform_Queue_Key('a');
         Platform_Queue_Press(2, 2, 1);
       },
       0x84022,
       {QVX_MSG_LEFT_DOWN},
       2, 2},
  };
  for (const MaskCase& c : cases) {
    Platform_Reset();
    Set_MouseWheel_Activity(1);
    c.queue();
    for (int cls : c.classes) EXPECT_EQ(GetQVXMessage(c.mask, &m), cls) << c.what;
    EXPECT_EQ(M_XPOS, c.x) << c.what;
    EXPECT_EQ(M_YPOS, c.y) << c.what;
  }
}

TEST_F(Messages, AKeyStaysPendingForGetkeyAndTheWheelCounts) {
  Platform_Queue_Key('a');
  Platform_Queue_Press(2, 2, 1);
  EXPECT_EQ(GetQVXMessage(0x84022, &m), QVX_MSG_LEFT_DOWN);
  EXPECT_EQ(m.buttons, 1);
  EXPECT_EQ(hitkey(), 'a');  // still queued for whoever takes keys
  EXPECT_EQ(GetQVXMessage(0x14022, &m), QVX_MSG_KEY);
  EXPECT_EQ(m.key, 'a');
  EXPECT_EQ(getkey(), 'a');
  EXPECT_EQ(getkey(), -1);
  M_SCROLL = 0;
  Platform_Queue_Wheel(-2);
  EXPECT_EQ(GetQVXMessage(0x14022, &m), QVX_MSG_WHEEL);
  EXPECT_EQ(m.wheel, -2);
  EXPECT_EQ(M_SCROLL, -2);
  // With the wheel switched off its steps are not delivered.
  Set_MouseWheel_Activity(0);
  Platform_Queue_Wheel(1);
  Platform_Queue_Key('b');
  EXPECT_EQ(GetQVXMessage(0x14022, &m), QVX_MSG_KEY);
  EXPECT_EQ(M_SCROLL, -2);
}

TEST_F(Messages, TimeOutsComeOnTheVirtualClock) {
  long long t0 = Platform_Virtual_Time_Ms();
  EXPECT_EQ(QVXSetTimer(1), 0);
  EXPECT_EQ(GetQVXMessage(0x40000022, &m), QVX_MSG_TIMEOUT);
  EXPECT_EQ(Platform_Virtual_Time_Ms() - t0, 50);
  // Something queued comes first.
  Platform_Queue_Move(1, 1);
  EXPECT_EQ(GetQVXMessage(0x40000022, &m), QVX_MSG_MOVE);
  EXPECT_EQ(Platform_Virtual_Time_Ms() - t0, 50);
  EXPECT_EQ(QVXSetTimer(0), 1);
  m.timeout_ms = 100;
  EXPECT_EQ(GetQVXMessage(0x84022 | QVX_MSG_TIMEOUT, &m), QVX_MSG_TIMEOUT);
  EXPECT_EQ(Platform_Virtual_Time_Ms() - t0, 150);
  long long t1 = Platform_Virtual_Time_Ms();
  Wait_Seconds(0.05);
  EXPECT_EQ(Platform_Virtual_Time_Ms() - t1, 50);
}

TEST_F(Messages, TheExhaustedInputAnswersEachCallSo) {
  EXPECT_EQ(getkeymask(), 0);
  // A click outside everything ends the pop-up loops; its release follows.
  EXPECT_EQ(GetQVXMessage(0x84022, &m), QVX_MSG_LEFT_DOWN);
  EXPECT_EQ(M_XPOS, -1000);
  EXPECT_EQ(M_YPOS, -1000);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(getkeymask(), KEYMASK_STOP);
  EXPECT_EQ(GetQVXMessage(0x40000021, &m), QVX_MSG_TIMEOUT);
  EXPECT_EQ(GetQVXMessage(QVX_MSG_LEFT_UP | QVX_MSG_LEFT_DOWN, &m), QVX_MSG_LEFT_UP);
  EXPECT_EQ(GetQVXMessage(QVX_MSG_MOVE, &m), 0);
  EXPECT_EQ(Get_Mouse_Event(), 0);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(getkey(), -1);
  // A new event ends the state.
  Platform_Queue_Move(10, 10);
  EXPECT_EQ(getkeymask(), 0);
  EXPECT_EQ(GetQVXMessage(0x84022, &m), QVX_MSG_MOVE);
}

TEST_F(Messages, AClosingWindowStopsTheWaits) {
  Platform_Queue_Close();
  Platform_Queue_Move(4, 4);
  EXPECT_EQ(getkeymask(), KEYMASK_STOP);
  EXPECT_EQ(GetQVXMessage(0x84022, &m), QVX_MSG_MOVE);
  EXPECT_EQ(getkeymask(), KEYMASK_STOP);
  EXPECT_EQ(Edit_Prop_Sheet(), -1);  // no sheet, no close function: nothing ends it but the way out
  EXPECT_EQ(getkeymask(), KEYMASK_STOP);  // exhausted now
}

TEST_F(Messages, TheAlwaysFunctionRunsOncePerEventTaken) {
  static int calls;
  calls = 0;
  Define_Call_Allways_Function([] { return ++calls; });
  Activate_Call_Allways_Function(1);
  Platform_Queue_Idle();
  Platform_Queue_Move(1, 1);
  Platform_Queue_Press(1, 1, 1);
  EXPECT_EQ(GetQVXMessage(0x84022, &m), QVX_MSG_MOVE);
  EXPECT_EQ(calls, 2);  // the idle tick and the move
  EXPECT_EQ(GetQVXMessage(0x84022, &m), QVX_MSG_LEFT_DOWN);
  EXPECT_EQ(calls, 3);
  Activate_Call_Allways_Function(0);
  Platform_Queue_Press(1, 1, 1);
  GetQVXMessage(0x84022, &m);
  EXPECT_EQ(calls, 3);
}

TEST_F(Messages, PendingReleasesAreDrained) {
  Platform_Queue_Release(1, 1, 1);
  Platform_Queue_Move(2, 2);
  Platform_Queue_Release(3, 3, 1);
  Platform_Queue_Key('k');
  EXPECT_EQ(GetQVXMessage(QVX_MSG_LEFT_UP, nullptr), QVX_MSG_LEFT_UP);
  EXPECT_EQ(M_XPOS, 3);
  EXPECT_EQ(hitkey(), 'k');
  EXPECT_EQ(GetQVXMessage(QVX_MSG_LEFT_UP, nullptr), 0);
}

TEST_F(Messages, TheConfinementClampsQueuedPositionsAndLiftsOnlyItsTop) {
  Init_Mouse_Move_Restriction(0, 0, 639, 479);
  Pop_Mouse_Move_Restriction(100, 100, 199, 199);
  struct Step {
    std::function<void()> change;
    int x, y, want_x, want_y;
  };
  const Step steps[] = {
      {[] {}, 50, 300, 100, 199},
      {[] {}, 150, 120, 150, 120},
      {[] { Push_Mouse_Move_Restriction(); }, 50, 300, 50, 300},
      {[] { Push_Mouse_Move_Restriction(); }, -5, 900, 0, 479},  // the base stays
      {[] { Init_Mouse_Move_Restriction(10, 10, 20, 20); }, 0, 0, 10, 10},
  };
  for (const Step& s : steps) {
    s.change();
    Platform_Queue_Move(s.x, s.y);
    EXPECT_EQ(GetQVXMessage(QVX_MSG_MOVE, &m), QVX_MSG_MOVE);
    EXPECT_EQ(M_XPOS, s.want_x);
    EXPECT_EQ(M_YPOS, s.want_y);
    EXPECT_EQ(m.x, s.want_x);
  }
}

TEST_F(Messages, ThePointerCallsSetAndReadIt) {
  msStCu(30, 40);
  Save_Mouse_Position();
  msStCu(1, 2);
  int x = 0, y = 0, b = -1;
  msStat(&x, &y, &b);
  EXPECT_EQ((std::vector<int>{x, y, b}), (std::vector<int>{1, 2, 0}));
  Restore_Mouse_Position();
  EXPECT_EQ(M_XPOS, 30);
  EXPECT_EQ(M_YPOS, 40);
  Init_Mouse_Position(320, 240);
  EXPECT_EQ(M_XPOS, 320);
  EXPECT_EQ(currentMouseCursor(), QVX_CURSOR_NORMAL);
  setMouseCursor(QVX_CURSOR_BUSY);
  EXPECT_EQ(currentMouseCursor(), QVX_CURSOR_BUSY);
  msVisi(-1);
  Set_msStCu_Mode(0);
}

}  // namespace
