#pragma once
// The icon bar: a row of bitmap buttons whose cells are parts of one bitmap,
// with mouse-over cells, tool tips and sub-bars hanging off buttons.

struct IconBar;

struct IconBarButton {
  int width, height;
  int normal_x, normal_y;
  int over_x, over_y;
  int inactive_x, inactive_y;
  int selected_x, selected_y;
  int x, y;  // offset in the bar
  int state;  // > 0 enabled
  int code;
  const char* tooltip;  // lines separated by newlines; may be null
  IconBar* sub_bar;     // may be null
};

struct IconBar {
  int count;
  int x0, y0, x1, y1;  // on the screen
  const char* bitmap;
  IconBarButton* buttons;
  int reserved;
};

void Iconbar_Draw(const IconBar* bar);
// Follows the pointer over the bar; the code of the clicked button, or 0.
int Iconbar_Track_Mouse(const IconBar* bar);
// Nonzero: every cell is drawn on the platform's background first.
void Iconbar_Set_Clear_Background(int flag);
// Back to the start: no background drawn first, no tip remembered on the
// screen (a new session draws its screen anew).
void Iconbar_Reset(void);
