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
// The pointer as the desktop has it now: position and buttons (1 left, 2 right).
void Window_Live_Pointer(int* x, int* y, int* buttons);

// The desktop's clipboard, in code page 850 for the program (a sign the code
// page lacks reads '?'). The read waits for the window's thread; false when
// it did not answer.
void Window_Set_Clipboard(const std::string& cp850);
bool Window_Get_Clipboard(std::string* cp850);

// Tests never open a window: Platform_Reset pins the headless mode.
void Platform_Pin_Headless();
