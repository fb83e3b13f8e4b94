#pragma once
// Our stand-in for the maker's windowing library: the calls the program makes,
// with the arguments it passes. Headless by default: what has no screen goes to
// the platform log (platform_test.h) and nothing waits for a user.

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// ---------------------------------------------------------------------------
// Stdio hand-over. The program hands its own stdio functions to the platform
// once at start, so that the platform writes into the program's streams.

struct StdioFunctionTable {
  int count;  // always 18
  FILE* (*fopen_fn)(const char*, const char*);
  int (*fclose_fn)(FILE*);
  size_t (*fread_fn)(void*, size_t, size_t, FILE*);
  size_t (*fwrite_fn)(const void*, size_t, size_t, FILE*);
  int (*ferror_fn)(FILE*);
  int (*fscanf_fn)(FILE*, const char*, ...);
  int (*fprintf_fn)(FILE*, const char*, ...);
  int (*fseek_fn)(FILE*, long, int);
  long (*ftell_fn)(FILE*);
  int (*fsetpos_fn)(FILE*, const fpos_t*);
  int (*fgetpos_fn)(FILE*, fpos_t*);
  char* (*fgets_fn)(char*, int, FILE*);
  int (*fgetc_fn)(FILE*);
  int (*fputs_fn)(const char*, FILE*);
  int (*fputc_fn)(int, FILE*);
  int (*ungetc_fn)(int, FILE*);
  int (*sscanf_fn)(const char*, const char*, ...);
  int (*sprintf_fn)(char*, const char*, ...);
};

// The table given to QVXSetStdioFctPtr; null before.
extern StdioFunctionTable*& QVX_STDIO_FCT;

void QVXSetStdioFctPtr(StdioFunctionTable* table);

// ---------------------------------------------------------------------------
// Message boxes. Headless every box is written to the log and returns at once.

void Platform_Print_Message_Text(const char* text);

// One modal text. Without further arguments the text is shown as it stands;
// with arguments it is a printf format (formatted into 1000 bytes).
template <class... A>
void PrintMessage(const char* text_or_format, A... args) {
  if constexpr (sizeof...(A) == 0) {
    Platform_Print_Message_Text(text_or_format);
  } else {
    char buffer[1000];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, sizeof buffer, text_or_format ? text_or_format : "", args...);
#pragma GCC diagnostic pop
    Platform_Print_Message_Text(buffer);
  }
}

void Init_Message(void);
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
void Set_Message_Symbol(int symbol, int a, int w, int h);
void Draw_Message(void);
int Answer_is_Yes(int preset);
void Show_Message(void);
void Quit_Message(void);

// ---------------------------------------------------------------------------
// Process and environment.

const char* QVXGetEnv(const char* name);

// Starts a program from an argument vector (argv[0] the program, null ends it);
// never through a shell. Mode 0 waits and returns the exit status; modes 1 and 2
// return a handle >= 0. -1 when the program cannot be started.
int QVXSpawnv(int mode, const char* path, const char* const argv[]);
// 1 once the process of the handle has ended (also for an unknown handle).
int CheckQVXProcess(int handle, void* info);
// Ends a process started with mode 1 or 2: waits up to wait_ms for it to end
// by itself, then ends it by its id (SIGTERM, SIGKILL after a second) and
// collects it. 1 when it ended by itself, 0 when it was ended, -1 for no
// such process (inferred).
int EndQVXProcess(int handle, int wait_ms);

int QVXCopyFile(const char* from, const char* to, int flag);
int QVXRemoveFile(const char* path);
void QVXSleep(int ms);
int QVXGetUserString(const char* name, char* buffer, int capacity);

// ---------------------------------------------------------------------------
// Directory search with the wildcards * and ?, case-insensitive, names only.

struct DOSFindRecord {
  char name[261];
  int is_directory;
  void* impl;
};

int DOSFindFirstFile(const char* pattern, DOSFindRecord* rec);
int DOSFindFirst(const char* pattern, DOSFindRecord* rec);
int DOSFindFirstDirectory(const char* folder_or_pattern, DOSFindRecord* rec);
int DOSFindNext(DOSFindRecord* rec);
void DOSFindClose(DOSFindRecord* rec);

// ---------------------------------------------------------------------------
// Current object: the running application and its folders.

int CurOb_Application_Number(void);
const char* CurOb_Privat_Datapath(void);
const char* CurOb_Programpath(void);

// ---------------------------------------------------------------------------
// Further families, one header each.

// Idle, progress and always callbacks of the sheets and the input waits.
using PS_IdleFn = int (*)(void);

#include "platform/kvrowin_draw.h"
#include "platform/kvrowin_frame.h"
#include "platform/kvrowin_input.h"
#include "platform/kvrowin_lists.h"
#include "platform/kvrowin_sheets.h"
#include "platform/kvrowin_dialogs.h"
#include "platform/kvrowin_viewer.h"
