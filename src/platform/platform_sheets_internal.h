#pragma once
// The sheet records and their looks, shared by the sheet, drawing and
// message-box files of the stand-in only.

#include <cstdint>
#include <string>
#include <vector>

enum class ElementKind { Button, LabelButton, HelpButton, EscapeArea, TextField, RegisterStrip, RegisterMember };

// One element of a sheet. Rectangles are screen pixels as defined; the
// sheet's drag is added wherever they are used.
struct SheetElement {
  int handle = 0;
  ElementKind kind = ElementKind::Button;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int code = 0;
  int active = 1;
  int raster = 0;             // Button: the built-in picture
  std::string text;           // LabelButton: the label; HelpButton: the topic
  bool move_events = false;   // EscapeArea
  bool is_default = false;    // LabelButton: Enter presses it (drawn with a black rim)
  char* buffer = nullptr;     // TextField
  int capacity = 0, visible = 0;
  int strip = 0;              // RegisterMember: its strip's handle
  int tab_height = 0;         // RegisterStrip
  int selected_code = 0;      // RegisterStrip: the member shown selected
  bool has_selection = false;
};

struct Sheet {
  int handle = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // as defined; the drag is dx, dy
  bool framed = false;
  int title_style = 0;
  std::string title;
  int kind = 1;
  bool shown = false;
  std::vector<SheetElement> elements;
  int dx = 0, dy = 0;
  int* displacement_x = nullptr;
  int* displacement_y = nullptr;
  // The pixels beneath, kept at activation (a pxSvRc buffer).
  std::vector<unsigned char> beneath;
  bool has_break_code = false;
  int break_code = 0;
  // Message boxes: their keys and their answer to the close box.
  bool box = false;
  int escape_code = -1, close_code = -1;
};

// The current sheet (the newest), or null; the sheet or element of a handle.
Sheet* Sheet_Current();
Sheet* Sheet_Of_Element(int handle, SheetElement** element);

// Our looks of the sheets, in one place: later tests assert on these pixels.
struct SheetRgb {
  int r, g, b;
};
struct SheetLooks {
  int frame_width;    // the raised frame
  int title_height;   // the title bar below the frame
  int title_font;     // its font (emphasised: printed twice)
  int button_w, button_h;  // built-in pictures and label buttons' height
  int label_pad;      // label buttons: text width + label_pad
  SheetRgb light, light_inner, shadow, dark;  // frame shades
  SheetRgb title_plain, title_emphasised, title_text;
  SheetRgb cancel_mark, ok_mark, more_mark, help_mark, inactive_mark;
  SheetRgb field_face, text;
};
const SheetLooks& Sheet_Looks();

// Drawing of the platform's own (drawing state kept, nothing recorded).
void Sheet_Draw(const Sheet& s);
void Sheet_Draw_Element(const Sheet& s, const SheetElement& e);
// The rectangle of the title bar (screen, drag included); false without one.
bool Sheet_Title_Bar(const Sheet& s, int* x0, int* y0, int* x1, int* y1);
// A raised frame of the looks' shades around the rectangle (width 1 or 2).
void Sheet_Raised_Frame(int x0, int y0, int x1, int y1, int width);
// A member's tab on its strip (screen, drag included).
void Sheet_Tab_Rect(const Sheet& s, const SheetElement& strip, const SheetElement& member, bool selected, int* x0,
                    int* y0, int* x1, int* y1);

// Adds a label button (the message boxes' "OK", "Ja", "Nein").
int Sheet_Add_Label_Button(int x, int y, const char* label, int code, bool is_default);
// The width of a label button of that text.
int Sheet_Label_Button_Width(const char* label);

// Writes JOINTCALC_SCREENSHOTS/NNNN-<title>.png when that is set.
void Sheet_Screenshot(const std::string& title);
// The wait of a sheet without its idle functions and screenshot (the boxes).
int Sheet_Edit(bool own_wait);
