// Drop-down lists of choice lists and picture choices: drawn straight onto
// the screen below or above the field, picked from with keys, wheel or mouse.

#include "ui/view_popup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/kvrowin.h"

namespace {

constexpr int kChoiceRow = 13;
constexpr int kBarWidth = 15;
constexpr int kArrowZone = 14;  // the arrow boxes at both ends of the bar

// 12 x 12 marks, two bytes a row: the bar's arrows.
constexpr unsigned char kBarUp[24] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x0F, 0x00, 0x1F, 0x80,
                                      0x3F, 0xC0, 0x7F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kBarDown[24] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xE0, 0x3F, 0xC0,
                                        0x1F, 0x80, 0x0F, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

struct Colours {
  int background, black, selection, track, open_arrow, white;
};

const Colours& Fixed_Colours() {
  static const Colours c{Nearest_Color_Index(235, 255, 255), Nearest_Color_Index(0, 0, 0),
                         Nearest_Color_Index(0, 80, 150),    Nearest_Color_Index(201, 237, 237),
                         Nearest_Color_Index(255, 0, 0),     Nearest_Color_Index(255, 255, 255)};
  return c;
}

int Index_Of(const ViewNode* node) {
  int count = node->aux2;
  int i = node->target ? *node->target : 0;
  return (i >= 0 && i < count) ? i : 0;
}

// The rows shown, the first of them around the current entry, and the bar.
void Finish_Layout(ViewPopup& p, int rows, int height) {
  p.rows = std::clamp(rows, 1, std::max(1, p.entries));
  p.bottom = p.top + height;
  p.bar = p.rows < p.entries;
  p.first = p.bar ? std::clamp(p.highlighted - p.rows / 2, 0, p.entries - p.rows) : 0;
  p.track = height - 32;
  p.thumb = p.bar ? std::max(6, p.rows * p.track / p.entries) : 0;
  Popup_Place_Thumb(&p);
}

void Draw_Bar(const ViewPopup& p) {
  if (!p.bar) return;
  const Colours& c = Fixed_Colours();
  int bx0 = p.x1 - kBarWidth, bx1 = p.x1 - 1;
  pxFgc(c.background);
  pxRect(bx0, p.top + 1, bx1, p.bottom - 1);
  pxFgc(c.black);
  pxMask(bx0 + 1, p.top + 2, bx0 + 12, p.top + 13, kBarUp, 2);
  pxMask(bx0 + 1, p.bottom - 13, bx0 + 12, p.bottom - 2, kBarDown, 2);
  pxFgc(c.track);
  pxRect(p.x1 - 13, p.top + 16, p.x1 - 5, p.bottom - 16);
  int t0 = p.top + 16 + p.thumb_pos, t1 = t0 + p.thumb;
  pxFgc(c.background);
  pxRect(p.x1 - 15, t0, p.x1 - 3, t1);
  pxFgc(c.black);
  pxLine(p.x1 - 15, t0, p.x1 - 3, t0);
  pxLine(p.x1 - 3, t0, p.x1 - 3, t1);
  pxLine(p.x1 - 3, t1, p.x1 - 15, t1);
  pxLine(p.x1 - 15, t1, p.x1 - 15, t0);
}

void Draw_Frame(const ViewPopup& p) {
  const Colours& c = Fixed_Colours();
  pxFgc(c.background);
  pxRect(p.x0, p.top, p.x1, p.bottom);
  View_Dotted_Frame(p.x0, p.top, p.x1, p.bottom, c.black);
}

// ---------------------------------------------------------------------------
// The event loop shared by both lists.

using DrawFn = void (*)(const ViewPopup*, const ViewNode*);

struct Run {
  ViewPopup p;
  const ViewNode* node;
  DrawFn draw;
};

void Redraw(Run& r) {
  Popup_Place_Thumb(&r.p);
  int buffering = pxBuff(-1);
  r.draw(&r.p, r.node);
  pxBuff(buffering);
}

bool Inside(const ViewPopup& p, int x, int y) { return x >= p.x0 && x <= p.x1 && y >= p.top && y <= p.bottom; }

bool On_Bar(const ViewPopup& p, int x, int y) { return p.bar && Inside(p, x, y) && x >= p.x1 - kBarWidth; }

void Show_First(Run& r, int first) {
  ViewPopup& p = r.p;
  int row = p.highlighted - p.first;
  p.first = std::clamp(first, 0, p.entries - p.rows);
  p.highlighted = std::clamp(p.first + row, 0, p.entries - 1);
}

void Move_Highlight(Run& r, int delta) {
  ViewPopup& p = r.p;
  p.highlighted = std::clamp(p.highlighted + delta, 0, p.entries - 1);
  if (p.highlighted < p.first) p.first = p.highlighted;
  if (p.highlighted >= p.first + p.rows) p.first = p.highlighted - p.rows + 1;
}

// The thumb follows the pointer until the button is let go.
void Drag_Thumb(Run& r, int from_y) {
  ViewPopup& p = r.p;
  int start = p.thumb_pos;
  double factor = p.entries > p.rows ? double(p.track - p.thumb) / (p.entries - p.rows) : 1.0;
  QVXMessage m;
  while (true) {
    InitQVXMessage(&m);
    int cls = GetQVXMessage(QVX_MSG_MOVE | QVX_MSG_LEFT_UP, &m);
    if (getkeymask() & KEYMASK_STOP) return;
    if (factor > 0) {
      int first = int((start + (m.y - from_y) - 0.5) / factor);
      Show_First(r, first);
      Redraw(r);
    }
    if (cls & QVX_MSG_LEFT_UP || !(cls & QVX_MSG_MOVE)) return;
  }
}

void Press_On_Bar(Run& r, int y) {
  ViewPopup& p = r.p;
  if (y < p.top + kArrowZone || y > p.bottom - kArrowZone) {
    int step = y < p.top + kArrowZone ? -1 : 1;
    // One entry now, one more every 100 ms while the button is held.
    for (int guard = 0; guard < p.entries; ++guard) {
      int before = p.first;
      Show_First(r, p.first + step);
      Redraw(r);
      if (p.first == before) break;
      QVXSleep(100);
      Get_Mouse_Event();
      if (!M_LEFT) break;
    }
    return;
  }
  int t0 = p.top + 16 + p.thumb_pos;
  if (y < t0) {
    Show_First(r, 0);
  } else if (y > t0 + p.thumb) {
    Show_First(r, p.entries - p.rows);
  } else {
    Drag_Thumb(r, y);
    return;
  }
  Redraw(r);
}

int Entry_At(const ViewPopup& p, int y) {
  return std::clamp(p.first + (y - p.top - 2) / p.row_height, 0, p.entries - 1);
}

void Store(const Run& r) {
  if (r.node->target) *r.node->target = r.p.highlighted;
}

// 1 for Enter, else 0; the index is stored on Enter and on a click in the list.
int Event_Loop(Run& r) {
  QVXMessage m;
  while (true) {
    InitQVXMessage(&m);
    int cls = GetQVXMessage(0x14022, &m);
    // Nothing more will come: close without a change.
    if (getkeymask() & KEYMASK_STOP) return 0;
    if (cls & QVX_MSG_KEY) {
      int key = getkey();
      if (key == KEY_UP || key == KEY_DOWN) {
        Move_Highlight(r, key == KEY_UP ? -1 : 1);
        Redraw(r);
        continue;
      }
      if (key == KEY_ENTER) {
        Store(r);
        return 1;
      }
      return 0;
    }
    ViewPopup& p = r.p;
    bool inside = Inside(p, m.x, m.y);
    if (cls & QVX_MSG_WHEEL) {
      if (!inside || !p.bar) continue;
      int steps = m.wheel != 0 ? m.wheel : M_SCROLL;
      if (steps < 0 && p.first + p.rows < p.entries) {
        ++p.first;
        p.highlighted = std::min(p.highlighted + 1, p.entries - 1);
      } else if (steps > 0 && p.first > 0) {
        --p.first;
        p.highlighted = std::max(p.highlighted - 1, 0);
      }
      M_SCROLL = 0;
      Redraw(r);
      continue;
    }
    if (cls & QVX_MSG_LEFT_DOWN) {
      if (On_Bar(p, m.x, m.y)) {
        Press_On_Bar(r, m.y);
        continue;
      }
      if (inside) {
        p.highlighted = Entry_At(p, m.y);
        Store(r);
      }
      GetQVXMessage(QVX_MSG_LEFT_UP, nullptr);
      return 0;
    }
    if ((cls & QVX_MSG_MOVE) && inside && !On_Bar(p, m.x, m.y)) {
      int h = Entry_At(p, m.y);
      if (h != p.highlighted) {
        p.highlighted = h;
        Redraw(r);
      }
    }
  }
}

// Opens the list over the saved screen, runs it, and puts everything back.
int Open_And_Run(Run& r, int ax0, int ay0, int ax1, int ay1, const unsigned char* arrow_at_field) {
  ViewPopup& p = r.p;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  int colour = pxQFgc();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // The red arrow is put back with the screen, so the field looks as before.
  Save_Screen_Rectangle(ax0, ay0, ax1, ay1);
  pxFgc(Fixed_Colours().open_arrow);
  pxMask(ax0, ay0, ax1, ay1, arrow_at_field, 2);
  Save_Screen_Rectangle(p.x0, p.top, p.x1, p.bottom);
  Save_Mouse_Position();
  Pop_Mouse_Move_Restriction(p.x0, p.top, p.x1, p.bottom);
  msStCu((p.x0 + p.x1) / 2, p.top + 3 + (p.highlighted - p.first) * p.row_height + p.row_height / 2);
  Redraw(r);
  int result = Event_Loop(r);
  Push_Mouse_Move_Restriction();
  Restore_Mouse_Position();
  Restore_Screen_Rectangle(p.x0, p.top, p.x1, p.bottom);
  Restore_Screen_Rectangle(ax0, ay0, ax1, ay1);
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
  return result;
}

}  // namespace

void Popup_Place_Thumb(ViewPopup* p) {
  if (!p->bar || p->entries <= p->rows) {
    p->thumb_pos = 0;
    return;
  }
  p->thumb_pos = int(std::lround(double(p->track - p->thumb) / (p->entries - p->rows) * p->first));
}

ViewPopup Choice_Popup_Layout(int x, int y, const ViewNode* node) {
  ViewPopup p{};
  int pw = node->aux;
  p.entries = std::max(0, node->aux2);
  p.highlighted = Index_Of(node);
  p.row_height = kChoiceRow;
  p.text_x = x;
  p.x0 = x - 7;
  p.x1 = p.x0 + pw + 32 + (pw & 1);
  int full = p.entries * kChoiceRow + 6;
  int below = NPIXEL_Y - y;
  int rows = p.entries, height = full;
  if (full < below - 30) {
    p.top = y + 5;
  } else if (full < y - 30) {
    p.top = y - full - 13;
  } else if (below < y) {
    rows = (y - 48) / kChoiceRow;
    height = rows * kChoiceRow + 6;
    p.top = y - rows * kChoiceRow - 19;
  } else {
    rows = (below - 48) / kChoiceRow;
    height = rows * kChoiceRow + 6;
    p.top = y + 5;
  }
  Finish_Layout(p, rows, height);
  return p;
}

ViewPopup Picture_Popup_Layout(int view_top, int view_bottom, int x, int y, const ViewNode* node) {
  ViewPopup p{};
  int cw = node->x1, ch = node->y1;
  p.entries = std::max(0, node->aux2);
  p.highlighted = Index_Of(node);
  int J = ch + 4;
  p.row_height = J;
  p.text_x = x;
  p.x0 = x;
  p.x1 = x + cw + 20 + (cw & 1);
  int box_h = ch + 5 + ((ch & 1) ? 0 : 1);
  int full = p.entries * J + 6;
  int below = view_bottom - (y + box_h), above = y - view_top;
  int rows = p.entries, height = full;
  if (full < below - 7) {
    p.top = y + box_h;
  } else if (full < above - 15) {
    p.top = y - full;
  } else {
    if (below < above - 8) {
      rows = (above - 33) / J;
      height = J * rows + 6;
      p.top = y - height;
    } else {
      rows = (below - 25) / J;
      height = J * rows + 6;
      p.top = y + box_h;
    }
    // Too few cells fit in the view: the screen below the field takes the list.
    if (rows * 3 < p.entries) {
      int screen_rows = (NPIXEL_Y - y - J - 10) / J;
      if (rows < screen_rows) {
        rows = std::max(1, std::min(screen_rows, p.entries / 2));
        height = J * rows + 6;
        p.top = y + box_h;
      }
    }
  }
  // A view too small for even one cell still shows one.
  if (rows < 1) {
    rows = 1;
    height = J + 6;
  }
  Finish_Layout(p, rows, height);
  return p;
}

void Choice_Popup_Draw(const ViewPopup* p, const ViewNode* node) {
  const Colours& c = Fixed_Colours();
  Draw_Frame(*p);
  const auto* entries = static_cast<const ViewChoiceEntry*>(node->extra3);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // Entries end before the bar.
  pxView(p->x0 + 1, p->top + 1, p->bar ? p->x1 - kBarWidth - 1 : p->x1 - 1, p->bottom - 1);
  Pop_RFont(node->font);
  for (int k = 0; k < p->rows && entries; ++k) {
    int i = p->first + k;
    if (i >= p->entries) break;
    int row_y = p->top + 13 + 13 * k;
    int colour = entries[i].colour;
    if (i == p->highlighted) {
      pxFgc(c.selection);
      pxRect(p->x0 + 2, row_y - 11, p->x1 - 2, row_y + 3);
      colour = c.background;
    }
    const char* text = entries[i].text ? entries[i].text : "";
    pxFgc(colour);
    pxText(p->text_x, row_y, text, int(std::strlen(text)));
  }
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
  Draw_Bar(*p);
}

void Picture_Popup_Draw(const ViewPopup* p, const ViewNode* node) {
  const Colours& c = Fixed_Colours();
  Draw_Frame(*p);
  int cw = node->x1, ch = node->y1;
  for (int k = 0; k < p->rows; ++k) {
    int i = p->first + k;
    if (i >= p->entries) break;
    int row_top = p->top + p->row_height * k;
    int cx = p->x0 + 3, cy = row_top + 3;
    if (i == p->highlighted) {
      pxFgc(c.white);
      pxRect(cx - 2, cy - 2, cx + cw + 1, cy + ch + 1);
      pxFgc(c.selection);
      for (int d = 1; d <= 2; ++d) {
        pxLine(cx - d, cy - d, cx + cw - 1 + d, cy - d);
        pxLine(cx + cw - 1 + d, cy - d, cx + cw - 1 + d, cy + ch - 1 + d);
        pxLine(cx + cw - 1 + d, cy + ch - 1 + d, cx - d, cy + ch - 1 + d);
        pxLine(cx - d, cy + ch - 1 + d, cx - d, cy - d);
      }
    }
    pxDrawPartialTransparentDIB(node->text, 0, i * ch, cw - 1, i * ch + ch - 1, cx, cy, cx + cw - 1, cy + ch - 1,
                                201, -1, 255, 255, 255);
  }
  Draw_Bar(*p);
}

int Choice_Popup_Run(int x, int y, ViewNode* node) {
  if (!node || node->kind != VIEW_CHOICE_LIST || node->aux2 <= 0) return 0;
  Run r{Choice_Popup_Layout(x, y, node), node, Choice_Popup_Draw};
  int w = node->aux + (node->aux & 1);
  return Open_And_Run(r, x + w + 10, y - 10, x + w + 22, y + 2, g_view_mark_drop_down);
}

int Picture_Popup_Run(int view_top, int view_bottom, int x, int y, ViewNode* node) {
  if (!node || node->kind != VIEW_PICTURE_CHOICE || node->aux2 <= 0) return 0;
  Run r{Picture_Popup_Layout(view_top, view_bottom, x, y, node), node, Picture_Popup_Draw};
  int W = node->x1 + 20 + (node->x1 & 1);
  return Open_And_Run(r, x + W - 15, y + 3, x + W - 3, y + 15, g_view_mark_drop_down);
}
