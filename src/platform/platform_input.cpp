// Input: the headless event queue, the wheel switch and the file dialog.

#include <deque>
#include <mutex>
#include <string>

#include "platform/kvrowin.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_internal.h"
#include "platform/platform_test_input.h"

namespace {

std::recursive_mutex g_input_mutex;
std::deque<InputEvent> g_queue;
int g_synthetic_in_row = 0;
constexpr int kSyntheticLimit = 10000;
int g_wheel_on = 0;

struct FileDialogSetup {
  int mode = 0;
  std::string title, start_folder, filter;
};
FileDialogSetup g_file_dialog;
std::string g_chosen_file;

void Push(InputEvent e) {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  g_queue.push_back(std::move(e));
}

}  // namespace

int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;

namespace {

bool Is_Pointer(InputEventKind k) {
  return k == InputEventKind::PointerMove || k == InputEventKind::PointerPress || k == InputEventKind::PointerRelease;
}

void Push_Pointer(InputEventKind kind, int x, int y, int button) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  Push(std::move(e));
}

}  // namespace

void Platform_Queue_Move(int x, int y) { Push_Pointer(InputEventKind::PointerMove, x, y, 0); }
void Platform_Queue_Press(int x, int y, int button) { Push_Pointer(InputEventKind::PointerPress, x, y, button); }
void Platform_Queue_Release(int x, int y, int button) { Push_Pointer(InputEventKind::PointerRelease, x, y, button); }
void Platform_Queue_Click(int x, int y) {
  Platform_Queue_Press(x, y, 1);
  Platform_Queue_Release(x, y, 1);
}

int Get_Mouse_Event(void) {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  if (g_queue.empty() || !Is_Pointer(g_queue.front().kind)) {
    // Nobody presses anything: every "wait for the release" loop ends.
    M_LEFT = 0;
    M_RIGHT = 0;
    Input_Count_Synthetic_Answer();
    return 0;
  }
  InputEvent e = g_queue.front();
  g_queue.pop_front();
  Input_Count_Real_Event();
  M_XPOS = e.x;
  M_YPOS = e.y;
  int down = e.kind == InputEventKind::PointerPress ? 1 : 0;
  if (e.kind != InputEventKind::PointerMove) {
    if (e.button == 2) {
      M_RIGHT = down;
    } else {
      M_LEFT = down;
    }
  }
  return 1;
}

const InputEvent* Input_Queue_Head() {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  return g_queue.empty() ? nullptr : &g_queue.front();
}

void Input_Queue_Pop() {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  if (!g_queue.empty()) g_queue.pop_front();
}

void Input_Count_Synthetic_Answer() {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  if (++g_synthetic_in_row >= kSyntheticLimit) {
    Platform_Log("INPUT-EXHAUSTED");
    g_synthetic_in_row = 0;
    Platform_Exit(3);
  }
}

void Input_Count_Real_Event() {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  g_synthetic_in_row = 0;
}

void Platform_Reset_Sheets_And_Input() {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  g_queue.clear();
  g_synthetic_in_row = 0;
  g_file_dialog = FileDialogSetup();
  g_chosen_file.clear();
  M_LEFT = M_RIGHT = M_SCROLL = M_XPOS = M_YPOS = 0;
  Platform_Reset_Sheets();
}

void Platform_Queue_Code(int code) {
  InputEvent e;
  e.kind = InputEventKind::Code;
  e.code = code;
  Push(e);
}

void Platform_Queue_Drag(int dx, int dy) {
  InputEvent e;
  e.kind = InputEventKind::Drag;
  e.dx = dx;
  e.dy = dy;
  Push(e);
}

void Platform_Queue_Edit_Text(const char* text, int move_on) {
  InputEvent e;
  e.kind = InputEventKind::EditText;
  e.text = text ? text : "";
  e.move_on = move_on;
  Push(e);
}

void Platform_Queue_File_Name(const char* path_or_null) {
  InputEvent e;
  e.kind = InputEventKind::FileName;
  e.has_text = path_or_null != nullptr;
  if (path_or_null) e.text = path_or_null;
  Push(e);
}

void Set_MouseWheel_Activity(int on) {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  g_wheel_on = on ? 1 : 0;
}

void InitQVXGetFileNameEx(int mode, const char* title, const char* start_folder, const char* filter) {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  g_file_dialog.mode = mode;
  g_file_dialog.title = title ? title : "";
  g_file_dialog.start_folder = start_folder ? start_folder : "";
  g_file_dialog.filter = filter ? filter : "";
}

const char* QVXGetFileNameEx(void) {
  std::lock_guard<std::recursive_mutex> lock(g_input_mutex);
  Platform_Log("SHEET " + g_file_dialog.title + " (Dateiauswahl " + g_file_dialog.start_folder + ")");
  const InputEvent* head = Input_Queue_Head();
  if (!head || head->kind != InputEventKind::FileName) {
    Input_Count_Synthetic_Answer();
    return nullptr;  // nobody to choose: cancelled
  }
  Input_Count_Real_Event();
  bool chosen = head->has_text;
  g_chosen_file = head->text;
  Input_Queue_Pop();
  return chosen ? g_chosen_file.c_str() : nullptr;
}
