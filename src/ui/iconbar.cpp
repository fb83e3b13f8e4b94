// The icon bar: its cells, the tracking of the pointer over it with tool tips
// and growing sub-bar panels.

#include "ui/iconbar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/screen_tools.h"
#include "platform/kvrowin.h"
#include "ui/view.h"

namespace {

struct Saved {
  bool shown = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The background switch and the tip on the screen; Iconbar_Reset makes them
// fresh.
struct IconbarState {
  int clear_background = 0;
  Saved tip;
};
IconbarState s_iconbar;

enum Cell { kNormal, kOver, kInactive, kSelected };

void Draw_Cell(const IconBar& bar, const IconBarButton& b, Cell cell) {
  if (b.state <= 0) cell = kInactive;
  int sx = b.normal_x, sy = b.normal_y;
  if (cell == kOver) sx = b.over_x, sy = b.over_y;
  if (cell == kInactive) sx = b.inactive_x, sy = b.inactive_y;
  if (cell == kSelected) sx = b.selected_x, sy = b.selected_y;
  int x0 = bar.x0 + b.x, y0 = bar.y0 + b.y, x1 = x0 + b.width - 1, y1 = y0 + b.height - 1;
  if (s_iconbar.clear_background) {
    pxFgc(GetQVXColor(-1));
    pxRect(x0, y0, x1, y1);
  }
  pxDrawPartialTransparentDIB(bar.bitmap, sx, sy, sx + b.width - 1, sy + b.height - 1, x0, y0, x1, y1, 201, -1, 192,
                              192, 192);
  pxFlsh();
}

bool Inside_Bar(const IconBar& bar, int x, int y) { return x >= bar.x0 && x <= bar.x1 && y >= bar.y0 && y <= bar.y1; }

// Strictly inside the button's rectangle.
bool On_Button(const IconBar& bar, const IconBarButton& b, int x, int y) {
  int x0 = bar.x0 + b.x, y0 = bar.y0 + b.y;
  return x > x0 && x < x0 + b.width - 1 && y > y0 && y < y0 + b.height - 1;
}

const IconBarButton* Button_Under(const IconBar& bar) {
  for (int i = 0; i < bar.count; ++i)
    if (bar.buttons[i].state > 0 && On_Button(bar, bar.buttons[i], M_XPOS, M_YPOS)) return &bar.buttons[i];
  return nullptr;
}

void Hide_Tip() {
  if (!s_iconbar.tip.shown) return;
  Restore_Screen_Rectangle(s_iconbar.tip.x0, s_iconbar.tip.y0, s_iconbar.tip.x1, s_iconbar.tip.y1);
  s_iconbar.tip.shown = false;
  pxFlsh();
}

void Show_Tip(const char* text) {
  Hide_Tip();
  int W = 0;
  std::vector<std::string> lines = View_Text_Lines(text, &W);
  Pop_RFont(RFONT_NORMAL);
  int n = int(lines.size()), h = RFONT_HEIGHT;
  Push_RFont();
  Saved t{true, M_XPOS, M_YPOS + 20, M_XPOS + W + 10, M_YPOS + 25 + n * h};
  if (t.x1 >= NPIXEL_X - 4) t.x1 = NPIXEL_X - 5, t.x0 = NPIXEL_X - W - 15;
  if (t.y1 >= NPIXEL_Y - 4) t.y1 = NPIXEL_Y - 5, t.y0 = NPIXEL_Y - n * h - 10;
  s_iconbar.tip = t;
  View_Text_Box(t.x0, t.y0, t.x1, t.y1, lines, 1);
}

// The panel behind a sub-bar, grown from the top in four steps.
struct Panel {
  bool open = false;
  int x0, y0, x1, y1;
};

Panel Open_Panel(const IconBar& sub) {
  Panel p{true, sub.x0 - 7, sub.y0 - 2, sub.x1 + 7, sub.y1 + 2};
  Save_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
  static const int grey = Nearest_RGB_Color(158, 158, 158);
  int height = sub.y1 - sub.y0;
  for (int i = 1; i <= 4; ++i) {
    int bottom = sub.y0 - 2 + (height + 4) * i / 4;
    pxFgc(GetQVXColor(-1));
    pxRect(p.x0, sub.y0 - 1, p.x1, bottom);
    pxFgc(GetQVXColor(-15));
    pxLine(p.x0, p.y0, p.x1, p.y0);
    pxLine(p.x0 + 1, bottom - 1, p.x1 - 1, bottom - 1);
    pxLine(p.x1 - 1, p.y0 + 1, p.x1 - 1, bottom - 1);
    pxFgc(GetQVXColor(-3));
    pxLine(p.x0, bottom, p.x1, bottom);
    pxLine(p.x1, p.y0, p.x1, bottom);
    pxFgc(GetQVXColor(-2));
    pxLine(p.x0 + 1, p.y0 + 1, p.x0 + 1, bottom - 1);
    pxFgc(grey);
    pxLine(p.x0 + 1, p.y0 + 1, p.x1 - 1, p.y0 + 1);
    pxLine(p.x0 + 1, p.y0 + 2, p.x1 - 1, p.y0 + 2);
    pxFlsh();
    Wait_Seconds(0.05);
  }
  Iconbar_Draw(&sub);
  Set_Deadline(1.0);
  return p;
}

void Close_Panel(Panel& p) {
  if (!p.open) return;
  Restore_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
  p.open = false;
  pxFlsh();
}

int Next_Message(QVXMessage* m) {
  int cls = GetQVXMessage(0x40000022, m);
  return getkeymask() == KEYMASK_STOP ? -1 : cls;
}

// Whether a pointer off the button still heads for the sub-bar: not above
// the button, and within 7 px of the sub-bar's sides.
bool Towards(const IconBar& bar, const IconBarButton& b, const IconBar& sub) {
  return M_YPOS >= bar.y0 + b.y && M_XPOS >= sub.x0 - 7 && M_XPOS <= sub.x1 + 7;
}

// The pointer on an enabled button: its code when clicked, 0 once the
// pointer has left it, -1 when the tracking ends without a code.
int Over_Button(const IconBar& bar, const IconBarButton& b, QVXMessage* m) {
  Draw_Cell(bar, b, kOver);
  Panel panel;
  if (b.sub_bar) panel = Open_Panel(*b.sub_bar);
  bool sticky = false, tip_shown = false;
  int lx = M_XPOS, ly = M_YPOS, result = 0;
  while (Next_Message(m) >= 0) {
    bool on = On_Button(bar, b, M_XPOS, M_YPOS);
    if (b.sub_bar && Inside_Bar(*b.sub_bar, M_XPOS, M_YPOS)) {
      result = Iconbar_Track_Mouse(b.sub_bar);
      if (result) break;
      Set_Deadline(1.0);
      continue;
    }
    if (M_LEFT) {
      if (on && !b.sub_bar) {
        result = b.code;
        Draw_Cell(bar, b, kSelected);
        break;
      }
      if (on && !sticky) {
        sticky = true;  // the panel stays until the next click
        while (M_LEFT) Get_Mouse_Event();
        continue;
      }
      result = -1;
      break;
    }
    if (on) {
      if (M_XPOS == lx && M_YPOS == ly && !tip_shown && !b.sub_bar && b.tooltip) {
        Show_Tip(b.tooltip);
        tip_shown = true;
      }
      lx = M_XPOS;
      ly = M_YPOS;
      if (b.sub_bar) Set_Deadline(1.0);
      continue;
    }
    if (!b.sub_bar) break;
    if (!sticky && (!Towards(bar, b, *b.sub_bar) || Deadline_Passed())) break;
  }
  if (getkeymask() == KEYMASK_STOP) result = -1;
  Hide_Tip();
  Close_Panel(panel);
  if (result <= 0) Draw_Cell(bar, b, kNormal);
  return result;
}

}  // namespace

void Iconbar_Set_Clear_Background(int flag) { s_iconbar.clear_background = flag; }

void Iconbar_Reset(void) { s_iconbar = IconbarState{}; }

void Iconbar_Draw(const IconBar* bar) {
  if (!bar || !bar->buttons) return;
  for (int i = 0; i < bar->count; ++i) Draw_Cell(*bar, bar->buttons[i], kNormal);
}

int Iconbar_Track_Mouse(const IconBar* bar) {
  if (!bar || !bar->buttons) return 0;
  int timer = QVXSetTimer(1);
  QVXMessage m;
  InitQVXMessage(&m);
  m.timeout_ms = 100;
  int result = 0;
  const IconBarButton* clicked = nullptr;
  while (!result && Inside_Bar(*bar, M_XPOS, M_YPOS)) {
    if (const IconBarButton* b = Button_Under(*bar)) {
      result = Over_Button(*bar, *b, &m);
      if (result > 0) clicked = b;
      continue;
    }
    if (Next_Message(&m) < 0) break;
  }
  if (result < 0) result = 0;
  while (M_LEFT) Get_Mouse_Event();
  if (clicked) Draw_Cell(*bar, *clicked, kNormal);
  QVXSetTimer(timer);
  return result;
}
