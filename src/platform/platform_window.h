#pragma once
// The window of the stand-in, for its other files only (platform_window.cpp is
// the one file that includes SDL). One platform thread owns the window, its
// event pump and the presenting of the framebuffer; the program's threads
// draw into the framebuffer and ask the thread for the rest through these calls.

#include <string>

// Opens the window when the mode asks for it (JOINTCALC_DISPLAY=sdl, or unset
// with a desktop named by DISPLAY or WAYLAND_DISPLAY): *width and *height come
// in as the wanted client size and go out as the real one. An explicit sdl
// that cannot open a window ends the process with 4 after its message; the
// default falls back to headless with one log line. True when open.
bool Window_Start(int* width, int* height);
// Closes the window and joins its thread; safe when none is open.
void Window_Stop();
bool Window_Is_Open();

// The framebuffer changed: the thread shows it (at most 60 frames a second).
void Window_Frame_Changed();
void Window_Set_Title(const std::string& cp850);
void Window_Warp(int x, int y);
void Window_Set_Cursor(int shape);
void Window_Show_Pointer(bool on);
// The sizes the user may give the window (min equal to max: fixed).
void Window_Set_Size_Limits(int min_w, int min_h, int max_w, int max_h);
// A box or dialog of the program: the window raised above the others and
// given the keyboard focus.
void Window_Raise();
// The window's client rectangle on the desktop, and the desktop's usable
// part; false without a window.
bool Window_Geometry(int* x, int* y, int* w, int* h);
bool Window_Desktop(int* x, int* y, int* w, int* h);

// A program started beside this window learns its rectangle from this
// environment value ("x,y,w,h"); its window then opens beside it.
inline constexpr const char* kBesideVariable = "JOINTCALC_BESIDE";
// The smallest window the viewer works in, and the gap between windows.
inline constexpr int kBesideMinW = 380, kBesideMinH = 320, kBesideGap = 8;
// The place of a w x h window beside the rectangle b on the desktop d:
// right of it, else below it, shrunk to the room down to the smallest size;
// false when neither has room.
bool Beside_Rect(int dx, int dy, int dw, int dh, int bx, int by, int bw, int bh, int w, int h, int* x, int* y,
                 int* out_w, int* out_h);

// The value of kBesideVariable for a program started now; "" without a window.
std::string Beside_Value(void);

// The pointer as the desktop has it now: position and buttons (1 left, 2 right).
void Window_Live_Pointer(int* x, int* y, int* buttons);

// The desktop's clipboard, in code page 850 for the program (a sign the code
// page lacks reads '?'). The read waits for the window's thread; false when
// it did not answer.
void Window_Set_Clipboard(const std::string& cp850);
bool Window_Get_Clipboard(std::string* cp850);

// Tests never open a window: Platform_Reset pins the headless mode.
void Platform_Pin_Headless();
