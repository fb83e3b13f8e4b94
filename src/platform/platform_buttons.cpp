// The bitmap buttons' action states and comments, and the panel box.

#include <map>
#include <mutex>
#include <string>

#include "platform/kvrowin.h"
#include "platform/platform_draw_internal.h"
#include "platform/platform_input_queue.h"

namespace {

struct ButtonState {
  int action = 0;
  std::string comment;
};
std::map<int, ButtonState> g_buttons;

}  // namespace

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  int colour = pxQFgc();
  pxFgc(GetQVXColor(-1));
  pxRect(x0, y0, x1, y1);
  pxFgc(GetQVXColor(-2));
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(GetQVXColor(-3));
  pxLine(x0, y1, x1, y1);
  pxLine(x1, y0, x1, y1);
  pxFgc(colour);
}

void Reset_Button_Frame(void) {}

void Change_Action_State_PS(int button, int state) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  g_buttons[button].action = state;
}

void Snap_Colored_Layout_of_Single_Button(int button) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  g_buttons[button];
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  g_buttons[button].comment = comment ? comment : "";
}

const char* Inquire_Comment_of_Button_PS(int button) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  auto it = g_buttons.find(button);
  return it == g_buttons.end() ? "" : it->second.comment.c_str();
}

int Inquire_Action_State_PS(int button) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  auto it = g_buttons.find(button);
  return it == g_buttons.end() ? 0 : it->second.action;
}

void Platform_Reset_Buttons() {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  g_buttons.clear();
}
