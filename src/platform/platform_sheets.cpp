// Property sheets: a stack of sheet records, headless. Nothing is drawn yet;
// activation is logged and the wait takes the queued events.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_internal.h"

namespace {

struct SheetButton {
  int handle, raster, code;
};

struct SheetTextField {
  int handle;
  char* buffer;
  int capacity, code;
};

struct Sheet {
  int handle;
  int x0, y0, x1, y1;
  std::string title;
  int kind;
  bool active = false;
  std::vector<SheetButton> buttons;
  std::vector<SheetTextField> fields;
  int* displacement_x = nullptr;
  int* displacement_y = nullptr;
};

std::recursive_mutex g_sheet_mutex;
std::vector<Sheet> g_sheets;
int g_next_handle = 1;

Sheet* Current() { return g_sheets.empty() ? nullptr : &g_sheets.back(); }

// The code that ends a wait when nobody is there to act: cancel, else the
// only button, else -1.
int Way_Out_Code(const Sheet& s) {
  for (const SheetButton& b : s.buttons)
    if (b.raster == SYMBOLIC_BREAK_RASTER) return b.code;
  if (s.buttons.size() == 1) return s.buttons.front().code;
  return -1;
}

}  // namespace

namespace {
PS_IdleFn g_sometimes_fn = nullptr;
}  // namespace

void Platform_Reset_Sheets() {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  g_sheets.clear();
  g_sometimes_fn = nullptr;
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int /*frame*/, int /*title_style*/,
                      const char* title, int /*capacity*/, int kind) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  Sheet s;
  s.handle = g_next_handle++;
  s.x0 = x0;
  s.y0 = y0;
  s.x1 = x1;
  s.y1 = y1;
  s.title = title ? title : "";
  s.kind = kind;
  g_sheets.push_back(std::move(s));
  return g_sheets.back().handle;
}

void Activate_Prop_Sheet(void) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  Sheet* s = Current();
  if (!s) return;
  s->active = true;
  Platform_Log("SHEET " + s->title);
}

void Set_CallSometimesFunc_to_PS(PS_IdleFn fn) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  g_sometimes_fn = fn;
}

int Edit_Prop_Sheet(void) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  Sheet* s = Current();
  while (true) {
    if (g_sometimes_fn) g_sometimes_fn();
    const InputEvent* e = Input_Queue_Head();
    if (!e) break;
    InputEvent event = *e;
    Input_Queue_Pop();
    Input_Count_Real_Event();
    switch (event.kind) {
      case InputEventKind::Code:
        return event.code;
      case InputEventKind::Drag:
        if (s && s->displacement_x) *s->displacement_x += event.dx;
        if (s && s->displacement_y) *s->displacement_y += event.dy;
        break;
      case InputEventKind::EditText:
        if (s && !s->fields.empty()) {
          SheetTextField& f = s->fields.front();
          if (f.buffer && f.capacity > 0) {
            std::strncpy(f.buffer, event.text.c_str(), size_t(f.capacity - 1));
            f.buffer[f.capacity - 1] = 0;
          }
          return f.code;
        }
        break;  // a sheet without a text field has nothing to type into
      case InputEventKind::FileName:
        break;  // an answer for a file dialog that was not opened
      case InputEventKind::PointerMove:
      case InputEventKind::PointerPress:
      case InputEventKind::PointerRelease:
        // The pointer moves; no area of a sheet answers pointer events yet.
        M_XPOS = event.x;
        M_YPOS = event.y;
        break;
    }
  }
  Input_Count_Synthetic_Answer();
  return s ? Way_Out_Code(*s) : -1;
}

void Undefine_Prop_Sheet(void) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  if (!g_sheets.empty()) g_sheets.pop_back();
}

void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1) {
  if (!x0 || !y0 || !x1 || !y1) return;
  // One axis: shift [lo, hi] into [0, size - 1]; too large aligns to the start.
  auto fit = [](int* lo, int* hi, int size) {
    int len = *hi - *lo;
    if (*hi > size - 1) {
      *hi = size - 1;
      *lo = *hi - len;
    }
    if (*lo < 0) {
      *lo = 0;
      *hi = len;
    }
  };
  fit(x0, x1, NPIXEL_X);
  fit(y0, y1, NPIXEL_Y);
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  if (dx) *dx = 0;
  if (dy) *dy = 0;
  if (Sheet* s = Current()) {
    s->displacement_x = dx;
    s->displacement_y = dy;
  }
}

int Add_Single_Button_to_PS(int /*x*/, int /*y*/, int raster, int code) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  Sheet* s = Current();
  if (!s) return -1;
  s->buttons.push_back({g_next_handle++, raster, code});
  return s->buttons.back().handle;
}

int Add_Text_to_PS(int /*x*/, int /*y*/, int /*visible*/, char* buffer, int capacity, int code) {
  std::lock_guard<std::recursive_mutex> lock(g_sheet_mutex);
  Sheet* s = Current();
  if (!s) return -1;
  s->fields.push_back({g_next_handle++, buffer, capacity, code});
  return s->fields.back().handle;
}
