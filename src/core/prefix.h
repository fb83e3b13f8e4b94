#pragma once
// Per-position files: every one is named by appending a suffix ("_01.INP") to
// the component path passed at start. Joined names longer than the limit are
// refused, never cut silently. Also the exclusive temporary files in TEMP and
// line readers of numbers.

#include <cstdio>

#include "core/fileguard.h"

// Longest prefix and joined name in characters; buffers hold one more byte.
inline constexpr int PREFIX_MAX_LENGTH = 260;
inline constexpr int PREFIX_BUFFER_SIZE = PREFIX_MAX_LENGTH + 1;

// Stores at most 260 characters (null: empty) and derives the folder: up to
// the last '/' or '\', else up to and including the last ':', else the
// current folder.
const char* Set_File_Prefix(const char* text);
// The File-Id of the command line and its suffix "_%02d" (static buffer),
// which every per-position name carries after the prefix.
extern int g_file_id;
const char* Get_File_Id_Suffix(void);
const char* Get_File_Prefix(void);
const char* Get_File_Folder(void);

// prefix + name into dest of size bytes; dest when it fits, else null with
// the cut text in dest. A null name gives the prefix alone.
char* Build_Prefixed_Name(char* dest, const char* name, int size);
// prefix + name in a static buffer (copy it before the next call); null when
// too long.
const char* Prefixed_Name(const char* name);
FILE* Open_Prefixed_File(const char* name, const char* mode);
// Guarded forms (core/fileguard.h): reading a regular file of at most limit
// bytes, and creating the file new and exclusively; why tells a refusal.
FILE* Open_Prefixed_Regular(const char* name, long long limit, FileRefusal* why);
FILE* Create_Prefixed_File(const char* name, FileRefusal* why);
// Reading a file of the program's own: as Open_Prefixed_Regular, and a link
// under the name is refused.
FILE* Open_Prefixed_Own(const char* name, long long limit, FileRefusal* why);
// Adds bytes to the end of prefix + name (a regular file of at most limit
// bytes, or none yet) by writing the whole anew beside it and renaming it
// over: never through a link, never onto a FIFO or device. 1 or 0 with why.
int Append_Prefixed_File(const char* name, const std::string& bytes, long long limit, FileRefusal* why);
int Prefixed_File_Exists(const char* name);                          // 1 or 0
int Remove_Prefixed_File(const char* name);                          // 0 removed, 1 not
int Copy_Prefixed_File(const char* from, const char* to, int flag);  // 1 or 0
int Rename_Prefixed_File(const char* old_name, const char* new_name);  // 1 or 0
// Removes the files matching prefix + pattern (* and ?); the count removed,
// -1 when the pattern is too long.
int Remove_Prefixed_Files(const char* pattern);

// Creates a new empty file "QVX..." in TEMP exclusively and keeps it; its
// name goes to dest (PREFIX_BUFFER_SIZE bytes). Null when none can be made.
char* Make_Temp_File_Name(char* dest);
// Up to five open temporary files; Close_Temp_File closes and deletes one.
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* stream);

// One line of up to n numbers (unread ones 0); 1 when a line was read.
int Read_Doubles_From_Line(FILE* file, double* values, int n);
int Read_Ints_From_Line(FILE* file, int* values, int n);
// Up to n numbers across lines; the count read, the rest set to 0.
int Scan_Doubles(FILE* file, double* values, int n);
int Scan_Ints(FILE* file, int* values, int n);
// The 1-based line a byte offset stands in, for naming where a reader
// stopped: the line ends before it plus one, and an offset at the end of a
// file whose last line is ended counts to that last line. The position is
// kept; 0 for a negative offset or a stream that cannot seek.
int Line_Of_Offset(FILE* file, long offset);
