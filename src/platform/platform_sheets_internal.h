#pragma once
// The sheet records and their looks, shared by the sheet, drawing and
// message-box files of the stand-in only.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kvrowin.h"

enum class ElementKind {
  Button,
  LabelButton,
  HelpButton,
  EscapeArea,
  TextField,
  RegisterStrip,
  RegisterMember,
  ScrollArea,
  VSlider,
  HSlider,
  FloatField,
  StepButton
};

// One element of a sheet. Rectangles are screen pixels as defined; the
// sheet's drag is added wherever they are used.
struct SheetElement {
  int handle = 0;
  ElementKind kind = ElementKind::Button;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int code = 0;
  int active = 1;
  int raster = 0;             // Button: the built-in picture
  const PS_Raster* picture = nullptr;  // Button: a module's picture (raster 0)
  bool plain = false;         // Button: a plain area the caller draws over
  double* value = nullptr;    // FloatField: the bound number (text: its format)
  double step = 0;            // StepButton: added to its field (area)
  std::string text;           // LabelButton: the label; HelpButton: the topic
  bool move_events = false;   // EscapeArea
  bool is_default = false;    // LabelButton: Enter presses it (drawn with a black rim)
  char* buffer = nullptr;     // TextField
  int capacity = 0, visible = 0;
  int strip = 0;              // RegisterMember: its strip's handle
  int tab_height = 0;         // RegisterStrip
  int selected_code = 0;      // RegisterStrip: the member shown selected
  bool has_selection = false;
  // ScrollArea: the program's painter, the scroll position within the
  // content, the wheel steps, the frame and the sliders' handles.
  PS_AreaDrawFn draw = nullptr;
  void* user = nullptr;
  int scroll_x = 0, scroll_y = 0, content_w = 0, content_h = 0;
  int step_x = 10, step_y = 10;
  bool frame_on = true;
  int vslider = 0, hslider = 0;
  // VSlider, HSlider: the area they scroll and their speed.
  int area = 0;
  double speed_a = 0, speed_b = 0;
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
  bool has_outside_code = false;
  int outside_code = 0;
  // Message boxes: their keys and their answer to the close box.
  bool box = false;
  int escape_code = -1, close_code = -1;
};

// The lock of the sheet stack; held while a sheet or element is used.
std::recursive_mutex& Sheet_Mutex();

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

struct InputEvent;
// The next pointer event of a drag, taken and applied to the pointer; false
// when the drag is over (another event, or no more input headless). In the
// window it waits while the left button is held.
bool Sheet_Next_Drag_Event(InputEvent* e, bool count_real);

// Adds the element to the current sheet (drawn at once when the sheet is
// shown) and returns its new handle; -1 without a current sheet.
int Sheet_Add_Element(const SheetElement& e);
// An element of the kind over the rectangle, its corners in order.
SheetElement Sheet_Element_Over(ElementKind kind, int x0, int y0, int x1, int y1);

// Adds a label button (the message boxes' "OK", "Ja", "Nein").
int Sheet_Add_Label_Button(int x, int y, const char* label, int code, bool is_default);
// The width of a label button of that text.
int Sheet_Label_Button_Width(const char* label);

// Scrollable areas (platform_areas.cpp). Paints the area: its frame, the
// program's callback with the viewport on the area and buffering on, its
// sliders; nothing while the area or the sheet is not shown.
void Area_Repaint(Sheet& s, int handle);
// Paints every area of a sheet that has just been shown.
void Sheet_Paint_Areas(Sheet& s);
// The strip of a slider on the screen (drag included).
void Slider_Rect(const Sheet& s, const SheetElement& slider, int* x0, int* y0, int* x1, int* y1);
// Draws one slider in its state (the platform's own drawing).
void Slider_Draw(const Sheet& s, const SheetElement& slider);
// The frame of an area (the platform's own drawing).
void Area_Draw_Frame(const Sheet& s, const SheetElement& area);
// A wheel step at the pointer over an area with an active slider scrolls it;
// false when no area took it.
bool Area_Take_Wheel(Sheet& s, int x, int y, int steps);
// A press of the left button on an active slider: the arrows step, the track
// pages, the thumb is dragged until the release. False when no slider is there.
bool Slider_Take_Press(Sheet& s, int x, int y);

// The number fields and step buttons (platform_dialog_calls.cpp): a press
// on one; true with the code that ends the wait.
bool Dialog_Element_Press(Sheet& s, const SheetElement& e, int* code);
void Dialog_Element_Draw(const SheetElement& e, int x0, int y0, int x1, int y1);

// Writes JOINTCALC_SCREENSHOTS/NNNN-<title>.png when that is set.
void Sheet_Screenshot(const std::string& title);
// The wait of a sheet without its idle functions and screenshot (the boxes).
int Sheet_Edit(bool own_wait);
