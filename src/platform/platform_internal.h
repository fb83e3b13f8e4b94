#pragma once
// Shared inside the platform stand-in only.

#include <string>
#include <vector>

// Appends one line to the platform log (code page 850 bytes).
void Platform_Log(const std::string& line);
// Keeps the log off standard error (quiet non-zero) or lets it show it again;
// the previous setting. The lines are collected all the same.
int Platform_Log_Quiet(int quiet);
// Ends the process, through the test hook when one is set.
void Platform_Exit(int code);  // returns only when a test hook returns
// Adds to the virtual clock.
void Platform_Advance_Virtual_Time(long long ms);
// Parts of Platform_Reset, each in the file of its family.
void Platform_Reset_Messages();
void Platform_Reset_Environment();
void Platform_Reset_Tables();
void Platform_Reset_Viewer();

// The window frame (platform_frame.cpp): the close function's answer (-1
// when none is registered), and a resize of the screen: clamped to the size
// limits, NPIXEL_X and NPIXEL_Y set, then the size function called.
int Frame_Call_Close();
void Frame_Resize(int width, int height);
// The window opened: the title and size limits set so far reach it.
void Frame_Window_Opened();
// A box of the platform's own (its lines logged; modal in the window).
void Platform_Show_Note(const std::string& title, const std::vector<std::string>& lines);
// Starts a program without waiting, its standard error into the file; the
// handle or -1. Whether it ended within ms of real time, with its status.
int Platform_Start_Watched(const char* path, const char* const argv[], const char* stderr_path);
int Platform_Ended_Within(int handle, int ms, int* status);
