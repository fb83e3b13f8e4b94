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
