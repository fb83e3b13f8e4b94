#pragma once
// Windowing library stand-in: the window frame (title, close and size
// functions, size limits), other programs' windows and the current object's texts.
// Included by kvrowin.h; include kvrowin.h, not this file.

// A close function's answers: accept (the platform ends the program with
// exit code 0) or refuse (the wait goes on).
inline constexpr int QVX_CLOSE_ACCEPT = 0x8000;
inline constexpr int QVX_CLOSE_REFUSE = 0;

using QVXCloseFn = int (*)(void);
using QVXSizeFn = int (*)(int width, int height);

// The window title (code page 850, any length). Headless a TITLE log line.
void QVXSetFrameTitle(const char* text);
// Called while Edit_Prop_Sheet waits, when the user closes the window.
void QVXSetCloseFct(QVXCloseFn fn);
// Called with the new client size after a resize (NPIXEL_X and NPIXEL_Y
// already hold it).
void QVXSetSizeFct(QVXSizeFn fn);
// The sizes the user may give the window; equal limits pin it. Until the
// first call the window keeps its size.
void QVXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
// Remembers the window position for the next window (nothing to do here).
void QVXSaveCreateWindowPos(void);
// Non-zero while a window whose title starts with the first `length` bytes
// of title exists (the windows of the maker's tools never do).
int FindQVXWindow(const char* title, int length);
// Non-zero when the desktop has room beside the program's window (right of
// it or below it) for a further window of the smallest size a viewer works
// in; headless always (inferred). A program started through QVXSpawnv opens
// its window there.
int QVXRoomBesideWindow(void);
// Brings the process's window to the front: logged, nothing else.
void ShowQVXProcessWindow(int handle, int how);

// The current object: JOINTCALC_OBJECT_ID (default 0) and the texts of
// JOINTCALC_CUROB_FILER, _BASIC, _SUFFIX, _PROGRAM, _PROGRAMSTRING and
// _VERSION, null when unset.
int CurOb_Object_Id(void);
const char* CurOb_Filername(void);
const char* CurOb_Basicname(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);
