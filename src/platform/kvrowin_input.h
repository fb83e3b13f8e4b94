#pragma once
// Windowing library stand-in: mouse, keys, platform messages, menus, in-place editors, clipboard, file dialog.
// Included by kvrowin.h; include kvrowin.h, not this file.

// Wheel events are delivered only while on (1).
void Set_MouseWheel_Activity(int on);

// File-dialog modes.
inline constexpr int QVX_FILE_DIALOG_WRITE = 8196;
inline constexpr int QVX_FILE_DIALOG_READ = 4105;

// Prepares the platform's file dialog (mode, title, start folder, filter).
void InitQVXGetFileNameEx(int mode, const char* title, const char* start_folder, const char* filter);
// Opens it: the chosen path (valid until the next call), or null on cancel.
// Headless: a queued file name, else null.
const char* QVXGetFileNameEx(void);

// The pointer. The program reads these and also writes them (to simulate a
// click), so they are plain variables.
extern int M_LEFT;    // 1 while the left button is down
extern int M_RIGHT;   // 1 while the right button is down
extern int M_SCROLL;  // wheel steps since the program last reset it
extern int M_XPOS;
extern int M_YPOS;

// Takes one pointer event and updates the pointer variables: 1. When no
// pointer event is pending, all buttons read up at the current position: 0.
int Get_Mouse_Event(void);
