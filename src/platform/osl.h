#pragma once
// Portable replacements for the operating-system and C-runtime calls of the
// original platform (underscore names, Windows calls).

#include <cstddef>
#include <cstdio>
#include <string>

// Creates a new file exclusively in the folder with the name prefix; the file
// is kept. Returns an open descriptor and the name in dest, -1 on failure.
int Os_Temp_File(const char* folder, const char* prefix, char* dest, int capacity);
// The current folder, empty text when it cannot be read.
char* Os_Getcwd(char* buf, int capacity);
// Access test: mode 0 or 1 existence, 2 write, 4 read, 6 read and write.
// 0 when the test passes, -1 otherwise.
int Os_Access(const char* path, int mode);
// Absolute name (the file need not exist); null when it does not fit.
char* Os_Fullpath(char* buf, const char* path, int capacity);
// Drive ("X:" or empty), folder with its trailing separator, name, extension
// with its dot. Any output may be null; each is at most 260 bytes.
void Os_Splitpath(const char* path, char* drive, char* dir, char* name, char* ext);
// Monotonic milliseconds plus the virtual time of the headless sleeps.
long long Os_Clock_Ms(void);
// Starts a program from an argument vector, waits for it and returns its exit
// status; standard output goes to stdout_path when given. -1 when it cannot start.
int Os_Run_Wait(const char* path, const char* const argv[], const char* stdout_path);
// The same with standard error into stderr_path when given (it may name the
// same file as stdout_path: both then go there in order).
int Os_Run_Wait_Output(const char* path, const char* const argv[], const char* stdout_path, const char* stderr_path);
// Maps a path of the original platform to this system: '\' becomes '/', and a
// component that does not exist is matched case-insensitively. Returns dest,
// or null when the result does not fit.
char* Os_Map_Path(const char* path, char* dest, int capacity);
// One whole line without its line end ("\n" or "\r\n"); false at the end of
// the file. Reading whole lines keeps a long line from spilling into the next.
bool Os_Read_Line(FILE* file, std::string& line);
// 1 when JOINTCALC_APP is unset or empty, or names one of the `count` numbers
// of `known`; otherwise 0 after a line on standard error that names the
// program, the value and the valid numbers.
int Os_Check_Application_Number(const char* program, const int* known, int count);
// Starts fn on a thread of its own; a handle for Os_Thread_Join, -1 when no
// thread could be started.
int Os_Thread_Start(void (*fn)(void));
// Waits until the thread of the handle has ended; nothing for an unknown one.
void Os_Thread_Join(int handle);
