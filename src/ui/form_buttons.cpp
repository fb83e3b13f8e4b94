// The form kit's picture and text buttons and the ready-made import buttons.

#include <cstdio>
#include <cstring>

#include "platform/kvrowin.h"
#include "ui/force_import.h"
#include "ui/form_internal.h"
#include "ui/view.h"

namespace {

constexpr int kHand = QVX_CURSOR_HAND;

struct Box {
  int l, t, r, b;
};

// Alignment 1 right edge at x, 4 centred, else left; anchor 2 bottom at y,
// 4 centred, else top at y.
Box Place(double x, double y, double w, double h, int anchor, int align) {
  int W = Form_Round(w), H = Form_Round(h);
  int l = Form_Round(x), t = Form_Round(y);
  if (align == 1) l -= W;
  if (align == 4) l -= W / 2;
  if (anchor == 2) t -= H;
  if (anchor == 4) t -= H / 2;
  return {l, t, l + W, t + H};
}

// Text buttons are 18 px high; their anchors count from y - 18 and y - 9.
Box Place_Text_Button(double x, double y, double w, int anchor, int align) {
  int W = Form_Round(w);
  int l = Form_Round(x), t = Form_Round(y);
  if (align == 1) l -= W;
  if (align == 4) l -= W / 2;
  if (anchor == 2) t -= 18;
  if (anchor == 4) t -= 9;
  return {l, t, l + W - 1, t + 18};
}

bool On(const int* active) { return active && *active; }

void Frame(int view, const Box& b, int colour) {
  View_Add_Line(view, b.l, b.t, b.r, b.t, colour);
  View_Add_Line(view, b.r, b.t, b.r, b.b, colour);
  View_Add_Line(view, b.r, b.b, b.l, b.b, colour);
  View_Add_Line(view, b.l, b.b, b.l, b.t, colour);
}

// The label centred in the button; returns its left edge.
int Label_X(const Box& b, const char* label) {
  int width = b.r - b.l + 1;
  int m = Form_Measured(label, 0);
  return m > 0 ? b.l + ((width - 1) - (m + 3)) / 2 : b.l + (width - 1) / 2;
}

int Text_Button(int view, const Box& b, const char* label, int colour, int value, int* target, bool active,
                const char* normal, const char* hover) {
  int tx = Label_X(b, label), ty = b.t + 14;
  View_Add_Text(view, tx, ty, label ? label : "", 0, colour, 0);
  if (active) {
    View_Add_Click_Area(view, b.l, b.t, b.r, b.b, value, target);
    View_Set_Click_Cursor(view, kHand);
  }
  if (view == g_form.view)
    Form_Add_Hover_Item(normal, hover, b.l, b.t, b.r, b.b, WHITE_CI, label, active ? FORM_BOLD : 0, tx, ty,
                        colour);
  Form_Set_Last(b.l, b.t, b.r, b.b, active ? 1 : 0);
  return b.r - b.l + 1;
}

int Bitmap_Button(int x, int y, int w, int h, const char* strip, int row, int key, const char* hint, int value,
                  int* target, bool active) {
  View_Add_Bitmap_Button(g_form.view, x, y, w, h, strip, row, key, kHand, hint, value, target,
                         active ? &g_form_one : &g_form_zero);
  Form_Set_Last(x, y, x + w, y + h, active ? 1 : 0);
  return w;
}

}  // namespace

int Form_Picture_Button(int view, double x, double y, double height, double width, int anchor, int align,
                        const char* picture, const char* inactive_picture, int key_colour, int value, int* target,
                        int* active) {
  Box b = Place(x, y, width, height, anchor, align);
  bool clickable = On(active);
  if (clickable) {
    View_Add_Picture(view, picture, b.l, b.t, b.r, b.b, key_colour);
    View_Add_Click_Area(view, b.l, b.t, b.r, b.b, value, target);
    View_Set_Click_Cursor(view, kHand);
  } else if (inactive_picture) {
    View_Add_Picture(view, inactive_picture, b.l, b.t, b.r, b.b, key_colour);
  }
  Form_Set_Last(b.l, b.t, b.r, b.b, clickable ? 1 : 0);
  return b.r - b.l;
}

int Form_Hover_Picture_Button(int view, double x, double y, double height, double width, int anchor, int align,
                              const char* picture, const char* inactive_picture, int key_colour, int value,
                              int* target, int* active, const char* hover_picture,
                              const char* inactive_hover_picture) {
  int w = Form_Picture_Button(view, x, y, height, width, anchor, align, picture, inactive_picture, key_colour,
                              value, target, active);
  bool on = On(active);
  const char* hover = on ? hover_picture : inactive_hover_picture;
  if (hover && view == g_form.view) {
    Box b = Place(x, y, width, height, anchor, align);
    Form_Add_Hover_Item(on ? picture : inactive_picture, hover, b.l, b.t, b.r, b.b, key_colour, nullptr, 0, 0, 0,
                        0);
  }
  return w;
}

int Form_Picture_Option(int view, double x, double y, int value, int* variable, const char* selected,
                        const char* unselected, const char* selected_inactive, const char* unselected_inactive,
                        int* active) {
  int X = Form_Round(x), Y = Form_Round(y);
  View_Add_Option(view, X + 20, Y, nullptr, 0, WHITE_CI, value, variable, active);
  bool sel = variable && *variable == value, on = On(active);
  const char* pic = sel ? (on ? selected : selected_inactive) : (on ? unselected : unselected_inactive);
  if (pic) View_Add_Picture(view, pic, X, Y - 10, X + 12, Y + 2, WHITE_CI);
  return active ? *active : 0;
}

int Form_Picture_Check_Box(int view, double x, double y, int* variable, const char* on_picture,
                           const char* off_picture, const char* on_inactive, const char* off_inactive, int* active) {
  int X = Form_Round(x), Y = Form_Round(y);
  View_Add_Check_Box(view, X + 20, Y, nullptr, 0, WHITE_CI, variable, active);
  bool set = variable && *variable, on = On(active);
  const char* pic = set ? (on ? on_picture : on_inactive) : (on ? off_picture : off_inactive);
  if (pic) View_Add_Picture(view, pic, X, Y - 10, X + 12, Y + 2, WHITE_CI);
  return active ? *active : 0;
}

int Form_Hover_Text_Button(int view, double x, double y, double width, int anchor, int align, int text_colour,
                           int frame_colour, int, const char* label, int value, int* target, int* active) {
  Box b = Place_Text_Button(x, y, width, anchor, align);
  bool on = On(active);
  Frame(view, b, on ? frame_colour : Nearest_RGB_Color(196, 196, 196));
  return Text_Button(view, b, label, on ? text_colour : Form_Inactive_Colour(), value, target, on, nullptr,
                     nullptr);
}

int Form_Bitmap_Text_Button(int view, double x, double y, double width, int anchor, int align, const char* label,
                            int value, int* target, int* active) {
  Box b = Place_Text_Button(x, y, width, anchor, align);
  bool on = On(active);
  View_Add_Picture(view, on ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", b.l, b.t, b.r, b.b, WHITE_CI);
  Frame(view, b, on ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196));
  return Text_Button(view, b, label, on ? BLACK_CI : Form_Inactive_Colour(), value, target, on,
                     on ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp",
                     on ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp");
}

int Form_Delete_Loads_Button(int x, int y, const char* hint, int value, int* target, int* active) {
  if (g_form.view < 0) return 0;
  Bitmap_Button(x, y, 51, 36, "VozGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228), hint, value, target,
                On(active));
  return Form_Label_At(x + 51, y + 12, ".... alle Lastkollektive löschen", -1, 0, On(active));
}

int Form_Import_Forces_Button(int x, int y, const char* label, int value, int* target, int* active) {
  if (g_form.view < 0) return 0;
  bool on = On(active);
  char text[256];
  std::snprintf(text, sizeof text, "%s", label ? label : "Lagergrößen importieren aus ");
  int w = Form_Label_At(x, y, text, -1, 0, on);
  if (on)
    View_Add_Picture(g_form.view, "Voz7R.bmp", x + w, y - 12, x + w + 55, y + 2, -1);
  else
    Form_Label_At(x + w, y, "7R-", -1, 0, 0);
  int px = x + w + 21;
  int end = px + Form_Label_At(px, y, "Programmen ...", -1, 0, on);
  Bitmap_Button(end + 3, y - 23, 51, 33, "VozGrImportButton.bmp", 0, WHITE_CI, "Werte aus QVX-Bauteil\nimportieren",
                value, target, on && Force_Import_Tool_Installed());
  return end - x + 54;
}

int Form_Import_Loads_Button(int x, int y, const char* label, int value, int* target, int* active) {
  if (g_form.view < 0) return 0;
  bool on = On(active);
  char text[256];
  std::snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
  int w = Form_Label_At(x, y, text, -1, 0, on);
  Bitmap_Button(x + w + 3, y - 16, 51, 36, "VozGrImportButton.bmp", 76, WHITE_CI,
                "Werte aus ASCII-Datei\nimportieren", value, target, on);
  return w + 54;
}

int Form_Explorer_Button(int x, int y, int value, int* target, int* active) {
  if (g_form.view < 0) return 0;
  return Bitmap_Button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240),
                       "Aufruf Explorer um Datei zu finden", value, target, On(active));
}
