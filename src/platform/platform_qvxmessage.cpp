// Platform messages: GetQVXMessage over the one input queue, the timer and
// the waits of the pop-up loops (hover, drop-down, editor, icon bar).

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/kvrowin.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_internal.h"

namespace {

// What GetQVXMessage carries from call to call; Platform_Reset_Message_Wait
// makes it fresh.
struct PlatformMessageWaitState {
  int timer_on = 0;
  // Headless, a made-up press is followed by its release on the next call.
  bool release_due = false;
};
PlatformMessageWaitState g_message_wait;
constexpr int kTimerMs = 50;
constexpr int kIdleTickMs = 100;

int Class_Of(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::PointerMove: return QVX_MSG_MOVE;
    case InputEventKind::PointerPress: return e.button == 2 ? QVX_MSG_RIGHT_DOWN : QVX_MSG_LEFT_DOWN;
    case InputEventKind::PointerRelease: return e.button == 2 ? 0 : QVX_MSG_LEFT_UP;
    case InputEventKind::PointerLeft: return QVX_MSG_LEFT_WINDOW;
    case InputEventKind::Wheel: return QVX_MSG_WHEEL;
    case InputEventKind::Key: return QVX_MSG_KEY;
    default: return 0;
  }
}

int Fill(QVXMessage* m, int cls) {
  if (m) {
    m->cls = cls;
    m->x = M_XPOS;
    m->y = M_YPOS;
    m->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
  }
  return cls;
}

// Takes the event at index i as the message of its class.
int Take(size_t i, const InputEvent& e, int cls, QVXMessage* m) {
  Input_Remove_At(i);
  Input_Count_Real_Event();
  if (m) m->key = m->wheel = 0;
  if (Is_Pointer_Event(e.kind)) Input_Apply_Pointer(e);
  if (e.kind == InputEventKind::Key) {
    Input_Set_Key_Mask(e.mask);
    Input_Set_Pending_Key(e.code);  // getkey takes it
    if (m) m->key = e.code;
  }
  if (e.kind == InputEventKind::Wheel) {
    Input_Add_Wheel(e.steps);
    if (m) m->wheel = e.steps;
  }
  return Fill(m, cls);
}

// The queued events in order: moves and idle ticks are used up on the way,
// the first event of a class in the mask is taken (its class returned),
// the others stay queued. 0 when none matched.
int Scan_Queue(int mask, QVXMessage* m) {
  InputEvent e;
  size_t i = 0;
  while (Input_Peek_At(i, &e)) {
    int cls = Class_Of(e);
    bool unwanted_wheel = e.kind == InputEventKind::Wheel && !Input_Wheel_On();
    if (e.kind == InputEventKind::Idle || unwanted_wheel) {
      Input_Remove_At(i);
      if (!unwanted_wheel) Input_Call_Always();
      continue;
    }
    if (cls != 0 && (cls & mask)) {
      Input_Call_Always();
      return Take(i, e, cls, m);
    }
    if (e.kind == InputEventKind::PointerMove || (e.kind == InputEventKind::PointerRelease && cls == 0)) {
      // The pointer moves on all the same; the message is not wanted.
      Input_Remove_At(i);
      Input_Apply_Pointer(e);
      continue;
    }
    ++i;
  }
  return 0;
}

// (1, null): the left releases at the head are used up.
int Drain_Releases() {
  int drained = 0;
  InputEvent e;
  while (Input_Peek(&e) && (e.kind == InputEventKind::PointerMove ||
                            (e.kind == InputEventKind::PointerRelease && e.button != 2))) {
    Input_Queue_Pop();
    Input_Apply_Pointer(e);
    if (e.kind == InputEventKind::PointerRelease) drained = QVX_MSG_LEFT_UP;
  }
  return drained;
}

// Nothing to take, headless: the rules of the exhausted input.
int Exhausted_Answer(int mask, QVXMessage* m) {
  Input_Enter_Exhausted();
  Input_Count_Synthetic_Answer();
  if (mask & QVX_MSG_TIMEOUT) return Fill(m, QVX_MSG_TIMEOUT);
  if (g_message_wait.release_due) {
    g_message_wait.release_due = false;
    if (mask & QVX_MSG_LEFT_UP) return Fill(m, QVX_MSG_LEFT_UP);
  }
  if (mask & QVX_MSG_LEFT_DOWN) {
    // A click outside everything: every pop-up loop leaves on it.
    M_LEFT = 1;
    g_message_wait.release_due = true;
    return Fill(m, QVX_MSG_LEFT_DOWN);
  }
  return Fill(m, 0);
}

long long Now_Ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Platform_Reset_Message_Wait() { g_message_wait = PlatformMessageWaitState(); }

void InitQVXMessage(QVXMessage* m) {
  if (m) *m = QVXMessage{};
}

int GetQVXMessage(int mask, QVXMessage* m) {
  if (mask == QVX_MSG_LEFT_UP && !m) return Drain_Releases();
  if (m) m->key = m->wheel = 0;
  // The time-out that may end this wait: the record's, else the timer's.
  int due = 0;
  if (mask & QVX_MSG_TIMEOUT) {
    if (m && m->timeout_ms > 0) due = m->timeout_ms;
    if (g_message_wait.timer_on) due = due > 0 ? std::min(due, kTimerMs) : kTimerMs;
  }
  long long start = Now_Ms();
  while (true) {
    unsigned long long seen = Input_Serial();
    if (int cls = Scan_Queue(mask, m)) return cls;
    if (!Platform_Windowed()) {
      if (due > 0) {
        // Nobody will move the pointer either: loops that poll on time-outs
        // (the icon bar, the hover wake) end like every other wait.
        Platform_Advance_Virtual_Time(due);
        Input_Call_Always();
        Input_Enter_Exhausted();
        Input_Count_Synthetic_Answer();
        return Fill(m, QVX_MSG_TIMEOUT);
      }
      return Exhausted_Answer(mask, m);
    }
    // The close box is the sheet's to answer: the pop-up loops leave first.
    if (Input_Close_Queued()) return Fill(m, 0);
    long long waited = Now_Ms() - start;
    if (due > 0 && waited >= due) return Fill(m, QVX_MSG_TIMEOUT);
    int slice = due > 0 ? int(std::min<long long>(kIdleTickMs, due - waited)) : kIdleTickMs;
    if (!Input_Wait_New(seen, slice)) Input_Call_Always();  // an idle tick
  }
}

int QVXSetTimer(int on) {
  int previous = g_message_wait.timer_on;
  g_message_wait.timer_on = on ? 1 : 0;
  return previous;
}

void Wait_Seconds(double seconds) {
  if (!(seconds > 0)) return;
  QVXSleep(int(std::min(std::lround(seconds * 1000.0), 86400000L)));
}
