// Input: the one event queue, the pointer and its confinement, the keys, the
// wheel switch and the file dialog. Tests and the window's thread fill the
// queue; the waiting calls take from it on the program's thread.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_forms.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_internal.h"
#include "platform/platform_test_input.h"
#include "platform/platform_window.h"

namespace {

// A plain mutex: a wait on the condition must release it wholly, so no queue
// function calls another while holding it. The lock and the condition guard
// the state below and are no part of it.
std::mutex g_input_mutex;
std::condition_variable g_input_arrived;
constexpr int kSyntheticLimit = 10000;

struct Confinement {
  int x0, y0, x1, y1;
};

struct FileDialogSetup {
  int mode = 0;
  std::string title, start_folder, filter;
};

// Everything the input family carries from call to call; Platform_Reset_Input
// makes it fresh. The queue's fields are taken under g_input_mutex (the
// window's thread fills the queue), the others only on the program's thread.
struct PlatformInputState {
  std::deque<InputEvent> queue;
  unsigned long long serial = 0;
  int synthetic_in_row = 0;
  bool exhausted = false;

  int wheel_on = 0;
  int key_mask = 0;
  int pending_key = -1;
  int cursor = QVX_CURSOR_NORMAL;
  int pointer_visible = 1;
  int msstcu_mode = 0;
  int saved_x = 0, saved_y = 0;
  std::vector<Confinement> confinement;  // [0] the base; empty: none
  PS_IdleFn always_fn = nullptr;
  int always_on = 0;
  FileDialogSetup file_dialog;
  std::string chosen_file;

  // The pointer as the program reads and writes it, and the last edit key.
  int m_left = 0, m_right = 0, m_scroll = 0, m_xpos = 0, m_ypos = 0;
  int last_sheet_edit_key = 0;
};
PlatformInputState g_input;

Confinement Normal(int x0, int y0, int x1, int y1) {
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

void Push_Pointer(InputEventKind kind, int x, int y, int button) {
  InputEvent e = Event_Of(kind);
  e.x = x;
  e.y = y;
  e.button = button;
  Input_Push(std::move(e));
}

}  // namespace

int& M_LEFT = g_input.m_left;
int& M_RIGHT = g_input.m_right;
int& M_SCROLL = g_input.m_scroll;
int& M_XPOS = g_input.m_xpos;
int& M_YPOS = g_input.m_ypos;
int& LAST_SHEET_EDIT_KEY = g_input.last_sheet_edit_key;

// ---------------------------------------------------------------------------
// The queue.

InputEvent Event_Of(InputEventKind kind, int code) {
  InputEvent e;
  e.kind = kind;
  e.code = code;
  return e;
}

bool Is_Pointer_Event(InputEventKind k) {
  return k == InputEventKind::PointerMove || k == InputEventKind::PointerPress || k == InputEventKind::PointerRelease;
}

void Input_Push(InputEvent e) {
  {
    std::lock_guard<std::mutex> lock(g_input_mutex);
    g_input.queue.push_back(std::move(e));
    ++g_input.serial;
    g_input.exhausted = false;
  }
  g_input_arrived.notify_all();
}

void Give_Back_Left_Press(void) {
  if (Input_Is_Exhausted() || M_XPOS == kParkedPointer) return;
  InputEvent e = Event_Of(InputEventKind::PointerPress);
  e.x = M_XPOS;
  e.y = M_YPOS;
  e.button = 1;
  e.mask = g_input.key_mask;
  M_LEFT = 0;
  {
    std::lock_guard<std::mutex> lock(g_input_mutex);
    g_input.queue.push_front(std::move(e));
    ++g_input.serial;
  }
  g_input_arrived.notify_all();
}

void Input_Push_From_Window(InputEvent e) {
  {
    std::lock_guard<std::mutex> lock(g_input_mutex);
    // A busy program must not find a thousand moves waiting: only the last
    // position of a run of moves counts.
    if (e.kind == InputEventKind::PointerMove && !g_input.queue.empty() &&
        g_input.queue.back().kind == InputEventKind::PointerMove) {
      g_input.queue.back() = std::move(e);
    } else {
      g_input.queue.push_back(std::move(e));
    }
    ++g_input.serial;
  }
  g_input_arrived.notify_all();
}

bool Input_Peek(InputEvent* e) { return Input_Peek_At(0, e); }

bool Input_Peek_At(size_t i, InputEvent* e) {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  if (i >= g_input.queue.size()) return false;
  if (e) *e = g_input.queue[i];
  return true;
}

void Input_Queue_Pop() { Input_Remove_At(0); }

void Input_Remove_At(size_t i) {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  if (i < g_input.queue.size()) g_input.queue.erase(g_input.queue.begin() + std::ptrdiff_t(i));
}

bool Input_Wait(int ms) {
  std::unique_lock<std::mutex> lock(g_input_mutex);
  if (!g_input.queue.empty() || !Platform_Windowed()) return !g_input.queue.empty();
  g_input_arrived.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)), [] { return !g_input.queue.empty(); });
  return !g_input.queue.empty();
}

unsigned long long Input_Serial() {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  return g_input.serial;
}

bool Input_Wait_New(unsigned long long seen, int ms) {
  std::unique_lock<std::mutex> lock(g_input_mutex);
  if (g_input.serial != seen || !Platform_Windowed()) return g_input.serial != seen;
  g_input_arrived.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)), [seen] { return g_input.serial != seen; });
  return g_input.serial != seen;
}

bool Input_Wheel_On() { return g_input.wheel_on != 0; }

void Input_Count_Synthetic_Answer() {
  bool give_up = false;
  {
    std::lock_guard<std::mutex> lock(g_input_mutex);
    if (++g_input.synthetic_in_row >= kSyntheticLimit) {
      g_input.synthetic_in_row = 0;
      give_up = true;
    }
  }
  if (give_up) {
    Platform_Log("INPUT-EXHAUSTED");
    Platform_Exit(3);
  }
}

void Input_Count_Real_Event() {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  g_input.synthetic_in_row = 0;
  g_input.exhausted = false;
}

void Input_Enter_Exhausted() {
  {
    std::lock_guard<std::mutex> lock(g_input_mutex);
    g_input.exhausted = true;
  }
  M_XPOS = kParkedPointer;
  M_YPOS = kParkedPointer;
  M_LEFT = 0;
  M_RIGHT = 0;
}

bool Input_Is_Exhausted() {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  return g_input.exhausted;
}

// ---------------------------------------------------------------------------
// Pointer, keys and wheel.

void Input_Clamp(int* x, int* y) {
  if (g_input.confinement.empty()) return;
  const Confinement& c = g_input.confinement.back();
  *x = std::clamp(*x, c.x0, c.x1);
  *y = std::clamp(*y, c.y0, c.y1);
}

void Input_Apply_Pointer(const InputEvent& e) {
  int x = e.x, y = e.y;
  Input_Clamp(&x, &y);
  M_XPOS = x;
  M_YPOS = y;
  if (e.kind == InputEventKind::PointerPress || e.kind == InputEventKind::PointerRelease) {
    int down = e.kind == InputEventKind::PointerPress ? 1 : 0;
    if (e.button == 2) {
      M_RIGHT = down;
    } else {
      M_LEFT = down;
    }
  }
  g_input.key_mask = e.mask;
}

void Input_Set_Key_Mask(int mask) { g_input.key_mask = mask; }

void Input_Set_Pending_Key(int code) { g_input.pending_key = code; }

void Input_Clear_Pending_Key() { g_input.pending_key = -1; }

void Input_Add_Wheel(int steps) {
  if (g_input.wheel_on) M_SCROLL += steps;
}

void Input_Call_Always() {
  if (g_input.always_on && g_input.always_fn) g_input.always_fn();
}

int Get_Mouse_Event(void) {
  InputEvent e;
  bool have = Input_Peek(&e);
  // In the window a release may still be on its way: wait a little for it.
  if (!have && Platform_Windowed()) have = Input_Wait(20) && Input_Peek(&e);
  if (!have || !Is_Pointer_Event(e.kind)) {
    if (Platform_Windowed()) {
      int buttons = 0;
      Window_Live_Pointer(nullptr, nullptr, &buttons);
      M_LEFT = (buttons & 1) ? 1 : 0;
      M_RIGHT = (buttons & 2) ? 1 : 0;
      return 0;
    }
    // Nobody presses anything: every "wait for the release" loop ends.
    M_LEFT = 0;
    M_RIGHT = 0;
    Input_Count_Synthetic_Answer();
    return 0;
  }
  Input_Queue_Pop();
  Input_Count_Real_Event();
  Input_Apply_Pointer(e);
  return 1;
}

void msStCu(int x, int y) {
  M_XPOS = x;
  M_YPOS = y;
  if (Platform_Windowed()) Window_Warp(x, y);
}

void msStat(int* x, int* y, int* buttons) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
  if (buttons) *buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msVisi(int mode) {
  g_input.pointer_visible = mode < 0 ? 0 : 1;
  if (Platform_Windowed()) Window_Show_Pointer(g_input.pointer_visible != 0);
}

void setMouseCursor(int shape) {
  g_input.cursor = shape;
  if (Platform_Windowed()) Window_Set_Cursor(shape);
}

int currentMouseCursor(void) { return g_input.cursor; }

void Set_msStCu_Mode(int mode) { g_input.msstcu_mode = mode; }

void Save_Mouse_Position(void) {
  g_input.saved_x = M_XPOS;
  g_input.saved_y = M_YPOS;
}

void Restore_Mouse_Position(void) { msStCu(g_input.saved_x, g_input.saved_y); }

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) { g_input.confinement.assign(1, Normal(x0, y0, x1, y1)); }

void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  // Without a base the first confinement would become one and never lift.
  if (g_input.confinement.empty()) g_input.confinement.push_back(Normal(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1));
  g_input.confinement.push_back(Normal(x0, y0, x1, y1));
}

void Push_Mouse_Move_Restriction(void) {
  // The base stays: only what was pushed on it is lifted.
  if (g_input.confinement.size() > 1) g_input.confinement.pop_back();
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

bool Input_Close_Queued() {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  for (const InputEvent& e : g_input.queue)
    if (e.kind == InputEventKind::Close) return true;
  return false;
}

int getkeymask(void) {
  // A closing window stops the waits too, so that the close reaches the sheet.
  if (Input_Is_Exhausted() || Input_Close_Queued()) return KEYMASK_STOP;
  return g_input.key_mask & ~KEYMASK_STOP;
}

int hitkey(void) {
  if (g_input.pending_key >= 0) return g_input.pending_key;
  InputEvent e;
  if (Input_Peek(&e) && e.kind == InputEventKind::Key) return e.code;
  return -1;
}

int getkey(void) {
  if (g_input.pending_key >= 0) {
    int k = g_input.pending_key;
    g_input.pending_key = -1;
    return k;
  }
  InputEvent e;
  if (!Input_Peek(&e) || e.kind != InputEventKind::Key) return -1;
  Input_Queue_Pop();
  Input_Count_Real_Event();
  g_input.key_mask = e.mask;
  return e.code;
}

void Define_Call_Allways_Function(PS_IdleFn fn) { g_input.always_fn = fn; }

void Activate_Call_Allways_Function(int on) { g_input.always_on = on ? 1 : 0; }

void Set_MouseWheel_Activity(int on) { g_input.wheel_on = on ? 1 : 0; }

// ---------------------------------------------------------------------------
// Test hooks.

void Platform_Queue_Move(int x, int y) { Push_Pointer(InputEventKind::PointerMove, x, y, 0); }
void Platform_Queue_Press(int x, int y, int button) { Push_Pointer(InputEventKind::PointerPress, x, y, button); }
void Platform_Queue_Release(int x, int y, int button) { Push_Pointer(InputEventKind::PointerRelease, x, y, button); }
void Platform_Queue_Click(int x, int y) {
  Platform_Queue_Press(x, y, 1);
  Platform_Queue_Release(x, y, 1);
}

void Platform_Queue_Code(int code) { Input_Push(Event_Of(InputEventKind::Code, code)); }

void Platform_Queue_Drag(int dx, int dy) {
  InputEvent e = Event_Of(InputEventKind::Drag);
  e.dx = dx;
  e.dy = dy;
  Input_Push(std::move(e));
}

void Platform_Queue_Wheel(int steps) {
  InputEvent e = Event_Of(InputEventKind::Wheel);
  e.steps = steps;
  e.x = M_XPOS;
  e.y = M_YPOS;
  Input_Push(std::move(e));
}

void Platform_Queue_Key(int code) { Input_Push(Event_Of(InputEventKind::Key, code)); }

void Platform_Queue_Close() { Input_Push(Event_Of(InputEventKind::Close)); }

void Platform_Queue_Resize(int width, int height) {
  InputEvent e = Event_Of(InputEventKind::Resize);
  e.x = width;
  e.y = height;
  Input_Push(std::move(e));
}

void Platform_Queue_Idle() { Input_Push(Event_Of(InputEventKind::Idle)); }

int Platform_Queued_Events(void) {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  return int(g_input.queue.size());
}

void Platform_Queue_Edit_Text(const char* text, int move_on) {
  InputEvent e = Event_Of(InputEventKind::EditText);
  e.text = text ? text : "";
  e.move_on = move_on;
  Input_Push(std::move(e));
}

void Platform_Queue_Edit_Value(double value, int move_on) {
  InputEvent e = Event_Of(InputEventKind::EditValue);
  e.value = value;
  e.move_on = move_on;
  Input_Push(std::move(e));
}

void Platform_Queue_Menu_Pick(const char* path) {
  InputEvent e = Event_Of(InputEventKind::MenuPick);
  e.text = path ? path : "";
  Input_Push(std::move(e));
}

void Platform_Queue_Special_Char(int c) { Input_Push(Event_Of(InputEventKind::SpecialChar, c)); }

void Platform_Queue_File_Name(const char* path_or_null) {
  InputEvent e = Event_Of(InputEventKind::FileName);
  e.has_text = path_or_null != nullptr;
  if (path_or_null) e.text = path_or_null;
  Input_Push(std::move(e));
}

void Platform_Reset_Input() {
  std::lock_guard<std::mutex> lock(g_input_mutex);
  g_input = PlatformInputState();
}

void Platform_Reset_Sheets_And_Input() {
  Platform_Reset_Input();
  Platform_Reset_Message_Wait();
  Platform_Reset_Sheets();
  Platform_Reset_Frame();
  Platform_Reset_Edit();
  Platform_Reset_Buttons();
  Platform_Reset_Forms();
}

// ---------------------------------------------------------------------------
// The file dialog.

void InitQVXGetFileNameEx(int mode, const char* title, const char* start_folder, const char* filter) {
  g_input.file_dialog.mode = mode;
  g_input.file_dialog.title = title ? title : "";
  g_input.file_dialog.start_folder = start_folder ? start_folder : "";
  g_input.file_dialog.filter = filter ? filter : "";
}

const char* QVXGetFileNameEx(void) {
  Platform_Log("SHEET " + g_input.file_dialog.title + " (Dateiauswahl " + g_input.file_dialog.start_folder + ")");
  InputEvent head;
  if (!Input_Peek(&head) || head.kind != InputEventKind::FileName) {
    if (Forms_On()) {
      bool writing = g_input.file_dialog.mode == QVX_FILE_DIALOG_WRITE;
      if (!File_Form_Run(g_input.file_dialog.title, g_input.file_dialog.start_folder, writing, &g_input.chosen_file)) return nullptr;
      return g_input.chosen_file.c_str();
    }
    Input_Count_Synthetic_Answer();
    return nullptr;  // nobody to choose: cancelled
  }
  Input_Count_Real_Event();
  Input_Queue_Pop();
  g_input.chosen_file = head.text;
  return head.has_text ? g_input.chosen_file.c_str() : nullptr;
}
