#pragma once
// Windowing library stand-in: property sheets, scrollable areas and the calls of input pages.
// Included by kvrowin.h; include kvrowin.h, not this file.

// Screen (window client) size in pixels; headless 1280 x 1024, or
// JOINTCALC_SCREEN=WxH.
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Built-in button pictures.
inline constexpr int SYMBOLIC_BREAK_RASTER = 1;
inline constexpr int SYMBOLIC_OK_RASTER = 2;
inline constexpr int SYMBOLIC_MORE_RASTER = 3;

// Sheets nest; the newest is the current sheet. frame 1 framed; title_style 0
// plain, 1 emphasised, >= 8 the title font height; kind 1 modal, -2 a dummy or
// window sheet; a null title equals "". Returns the sheet's handle.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int title_style, const char* title,
                      int capacity, int kind);
void Activate_Prop_Sheet(void);
// Waits until the user ends the wait and returns that code. Headless: the
// queued events; an empty queue gives the sheet's way-out code (its cancel
// button, else its only button, else -1) and never waits.
int Edit_Prop_Sheet(void);

// The function the sheets call now and then while Edit_Prop_Sheet waits (the
// last call wins; null removes it). Its result is ignored.
using PS_IdleFn = int (*)(void);
void Set_CallSometimesFunc_to_PS(PS_IdleFn fn);

void Undefine_Prop_Sheet(void);
// Moves the rectangle onto the screen, keeping its size.
void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
// Binds two ints the platform keeps equal to the user's drag of the current
// sheet since its activation; both are set to 0 at once.
void Prop_Sheet_Displacement(int* dx, int* dy);

// A button with a built-in picture whose click ends the wait with code;
// returns its handle.
int Add_Single_Button_to_PS(int x, int y, int raster, int code);
// A text field of `visible` characters over buffer (capacity bytes); a change
// of its text ends the wait with code. Returns its handle.
int Add_Text_to_PS(int x, int y, int visible, char* buffer, int capacity, int code);
