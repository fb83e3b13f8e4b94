#pragma once
// Windowing library stand-in: property sheets, scrollable areas and the calls of input pages.
// Included by kvrowin.h; include kvrowin.h, not this file.

// Screen (window client) size in pixels; headless 1280 x 1024, or
// JOINTCALC_SCREEN=WxH; in the window its real client size.
extern int& NPIXEL_X;
extern int& NPIXEL_Y;

// Built-in button pictures (32 x 22 px).
inline constexpr int SYMBOLIC_BREAK_RASTER = 1;
inline constexpr int SYMBOLIC_OK_RASTER = 2;
inline constexpr int SYMBOLIC_MORE_RASTER = 3;

// Change_Activity_PS states.
inline constexpr int PS_ACTIVE = 1;
inline constexpr int PS_INACTIVE = -1;
// Define_Prop_Sheet kinds.
inline constexpr int PS_KIND_MODAL = 1;
inline constexpr int PS_KIND_WINDOW = -2;

// Sets the sheet system up (the stack emptied); Exit drops every sheet. Both
// are safe in any order and more than once.
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
// The screen area within which Check_Prop_Sheet_Frames places sheets.
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);
// The next defined sheet has neither frame nor title bar.
void Set_NoFrameFlag_to_Next_PropSheet(void);

// Sheets nest; the newest is the current sheet. frame 1 framed; title_style 0
// plain, 1 emphasised, >= 8 the title font height; kind 1 modal, -2 a dummy or
// window sheet; a null title equals "". Coordinates of the sheet and of its
// elements are screen pixels. Returns the sheet's handle.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int title_style, const char* title,
                      int capacity, int kind);
// Shows the current sheet: the pixels beneath are kept for Undefine_Prop_Sheet,
// then face, frame, title bar, register tabs and buttons are drawn.
void Activate_Prop_Sheet(void);
// Waits until the user ends the wait and returns that code: a button's,
// an escape area's, a register member's, the window-break code, or 0 after
// the return flag. Escape, Enter and F1 act as the sheet's cancel, OK and help
// buttons; another key ends the wait with the code of the escape area under
// the pointer and stays pending for hitkey. Headless an empty queue gives the
// sheet's way-out code and never waits; in the window the wait blocks and
// calls the idle functions every 100 ms.
int Edit_Prop_Sheet(void);

// The function the sheets call now and then while Edit_Prop_Sheet waits (the
// last call wins; null removes it). Its result is ignored.
void Set_CallSometimesFunc_to_PS(PS_IdleFn fn);

// Removes the current sheet and puts back the pixels it covered.
void Undefine_Prop_Sheet(void);
// Moves the rectangle onto the screen base (or the screen), keeping its size.
void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
// Binds two ints the platform keeps equal to the user's drag of the current
// sheet since its activation; both are set to 0 at once.
void Prop_Sheet_Displacement(int* dx, int* dy);
// The current sheet's offset by the user's drags.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// The int at flag is tested after every callback of the running wait; when it
// holds non-zero, Edit_Prop_Sheet returns 0 and the binding ends.
void Set_Prop_Sheet_ReturnFlag(int* flag);
// The window's close box ends the current sheet's wait with this code instead
// of calling the close function; also its first way-out code.
void Set_Windows_Break_Button(int code);

// A button with a built-in picture whose click ends the wait with code;
// returns its handle.
int Add_Single_Button_to_PS(int x, int y, int raster, int code);
// A text field of `visible` characters over buffer (capacity bytes); a change
// of its text ends the wait with code. Returns its handle.
int Add_Text_to_PS(int x, int y, int visible, char* buffer, int capacity, int code);
// A help button at (x, y): a click (or F1) shows the topic and the wait goes on.
int Add_Help_to_PS(int x, int y, const char* topic);
// An area whose click ends the wait with code (0 allowed); kind 1. Returns
// the area's handle.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int kind, int code);
// With 1, a pointer move into or inside the area also ends the wait.
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// 1 enables, any value <= 0 disables a button, escape area, help button,
// register member, scrollable area or slider; a disabled element ends
// nothing and a disabled area does not paint. Enabling a disabled area
// repaints it.
void Change_Activity_PS(int handle, int state);
// 1 while that button, escape area, register member or area is active; 0 when
// it is disabled or no element has that handle.
int ActivState_of_Button_PS(int handle);

// ---------------------------------------------------------------------------
// Scrollable areas and sliders. The platform keeps the scroll position within
// the content; the program paints the content when the platform calls back.

// draw(ignored, scroll_x, scroll_y, sx0, sy0, sx1, sy1, user): paints the area's
// content; the rectangle is the area on the screen (the sheet's drag included).
using PS_AreaDrawFn = int (*)(int unused, int scroll_x, int scroll_y, int sx0, int sy0, int sx1, int sy1,
                              void* user);

// An area over the rectangle (screen pixels of the sheet as defined) of the
// current sheet, with a frame; step_x and step_y are the pixels of one wheel
// step. draw is called synchronously, with the viewport on the area and
// buffering on, whenever the area must be painted: when its sheet is shown,
// its scroll position is set, it is enabled, reshaped or scrolled by the user.
// Returns its handle, -1 without a current sheet.
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int a, int step_x, int step_y,
                              PS_AreaDrawFn draw, void* user, int b);
// A 17-px slider strip right of (below) the area, which the caller has
// narrowed for it; returns its handle, -1 for an unknown area.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// Stored; a wheel step scrolls by the area's step.
void Set_VSlider_Speed(int slider, double a, double b);
void Set_HSlider_Speed(int slider, double a, double b);
// The one-pixel frame around the area on (1) or off (0).
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// The content's size: the scroll position then lies within 0 ... content
// minus visible size (the visible size counted as x1 - x0, y1 - y0).
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_w, int content_h);
// Sets the scroll position (clamped) and repaints an active area.
void Set_Scrollable_Area_PS(int area, int x, int y);
// The scroll position as clamped; an unknown area leaves x and y unchanged.
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
// A new rectangle on the screen; the sliders follow; an active area repaints.
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int a, int b, int c, int d);
// A sunken frame around the rectangle: kind 4 two pixels wide (around views),
// other kinds one pixel (the info line).
void Draw_Funny_Area_to_PS(int kind, int x0, int y0, int x1, int y1, int flag);

// A register strip over the rectangle whose tabs are tab_height pixels high
// along its top edge; returns the strip's id.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int tab_height);
// One tab over x0 ... x1 of the strip: a click selects it and ends the wait
// with code. Inactive members are not shown. Returns the member's handle.
int Add_Member_to_Register(int strip, int x0, int x1, int active, int code);
// Shows the member with that code as selected, without ending a wait.
void Set_Selected_Register_Member(int strip, int code);

// A raised panel box (the sheet's face, light and dark edges).
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);
// The bitmap buttons' state: the pressed frame let go, the action state
// (0 normal), the coloured face drawn again, the comment the button shows as
// its tooltip.
void Reset_Button_Frame(void);
void Change_Action_State_PS(int button, int state);
void Snap_Colored_Layout_of_Single_Button(int button);
void Set_Comment_to_Button_PS(int button, const char* comment);
// The comment and action state stored for a button ("" and 0 when none).
const char* Inquire_Comment_of_Button_PS(int button);
int Inquire_Action_State_PS(int button);
