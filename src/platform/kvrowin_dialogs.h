#pragma once
// Windowing library stand-in: the sheet calls of the small standard dialogs
// (picture and text buttons, a plain button area, a click outside the sheet,
// number fields with step buttons, the engraved line and the symbol text).
// Included by kvrowin.h; include kvrowin.h, not this file.

#include <cstdint>

// A button picture held by a calling module: w x h pixels 0x00RRGGBB, row by
// row from the top.
struct PS_Raster {
  int w, h;
  const uint32_t* rgb;
};

// A button showing the module's picture, one with a text label
// ((text width + 12) x 22) and a plain area over which the caller draws.
int Add_Single_Button_to_PS(int x, int y, const PS_Raster* picture, int code);
int Add_Single_Button_to_PS(int x, int y, const char* label, int code);
int Add_Single_Button_to_PS(int x0, int y0, int x1, int y1, int code);
// A click outside the current sheet ends its wait with code.
void Set_ClickOutsideEvent_to_PS(int code);
// A number field bound to *value shown with the printf format, as wide as
// the format's number and 20 px high; kind, a and b are the maker's layout
// words and are not used. A click
// opens the in-place number editor; a taken value ends the wait with 0.
int Add_Float_to_PS(int x, int y, int kind, const char* format, int a, int b, double* value);
// Two step buttons right of the field: + step above, - step below; each
// ends the wait with 0.
void Add_SingleStep_to_Float(int field, double step);
// Number fields take their value when they lose the focus; headless no effect.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
// An engraved line: dark, and light one pixel below (right of a vertical one).
void Draw_Funny_Line_to_PS(int kind, int x0, int y0, int x1, int y1);
// The symbol text in font 4096 (0x8C the diameter sign, 0xB2 the sum sign);
// y is the baseline.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int a, int b);
