#pragma once
// Opening files in folders the program does not control (a position folder,
// TEMP) without trusting what stands there under a name. A file is read only
// when it is a regular file within a size that fits its format: a FIFO would
// block the run, a device never ends. A file is written only as a new file
// of the program's own, created exclusively and never through a symbolic
// link planted under its name, and a target is replaced only when it is a
// regular file or absent. Each refusal says why, for the caller's message.

#include <cstdio>
#include <string>

// Size limits of the formats read from a position folder, in bytes.
inline constexpr long long FILE_LIMIT_LABEL = 64LL * 1024;              // position number and title
inline constexpr long long FILE_LIMIT_POSITION = 16LL * 1024 * 1024;    // joint record, exchange file
inline constexpr long long FILE_LIMIT_FORCES = 64LL * 1024 * 1024;      // internal forces of the frame programs
inline constexpr long long FILE_LIMIT_NONE = -1;                        // any size

// Why a file was refused.
inline constexpr int FILE_REFUSED_NONE = 0;
inline constexpr int FILE_REFUSED_MISSING = 1;      // nothing of that name
inline constexpr int FILE_REFUSED_LINK = 2;         // a symbolic link where a file is written
inline constexpr int FILE_REFUSED_FIFO = 3;
inline constexpr int FILE_REFUSED_DEVICE = 4;
inline constexpr int FILE_REFUSED_FOLDER = 5;
inline constexpr int FILE_REFUSED_OTHER_KIND = 6;   // a socket or anything else not a file
inline constexpr int FILE_REFUSED_TOO_LARGE = 7;
inline constexpr int FILE_REFUSED_SYSTEM = 8;       // the system's error (error holds errno)

struct FileRefusal {
  int kind;             // FILE_REFUSED_*
  int error;            // errno of a system error
  long long limit;      // the limit a file too large broke
  int at_target;        // a copy: 1 when the target was refused, 0 the source
};

// Opens path for reading when it is a regular file of at most limit bytes
// (FILE_LIMIT_NONE: any size); links are followed, what they lead to must be
// a regular file. The open never blocks. Null with why set otherwise.
FILE* Open_Regular_File(const char* path, long long limit, FileRefusal* why);
// The same as a descriptor (close it); -1 when refused.
int Open_Regular_Descriptor(const char* path, long long limit, FileRefusal* why);
// The same without following a link: a link under path is refused as one,
// for a file another program hands over under a name of this one's.
int Open_Own_Regular_Descriptor(const char* path, long long limit, FileRefusal* why);

// The whole of a regular file of at most limit bytes into out, held to the
// limit while it is read (a file that grows meanwhile is refused too);
// no_link 1 refuses a link under path. 1 when read, else 0 with why.
int Read_Regular_File(const char* path, long long limit, int no_link, std::string* out, FileRefusal* why);

// 1 when nothing or a regular file stands at path, so that a rename may put
// a new file there; 0 with why for a link, a folder, a FIFO or a device.
int Replaceable_Target(const char* path, FileRefusal* why);

// A new file at path for writing, created exclusively and without following
// a link. A regular file left there (by an earlier run that stopped) is
// removed first; a link or anything not a regular file is refused and left
// as it is. Null with why set when refused.
FILE* Create_New_File(const char* path, FileRefusal* why);

// Copies a regular file of at most limit bytes to target through a new file
// of its own beside target, renamed over it when complete (target must be
// replaceable); the copy keeps target's permissions, a new one gets those of
// the umask. 1 when copied, else 0 with why (of the source or the target) and
// target as it was.
int Copy_Regular_File(const char* source, const char* target, long long limit, FileRefusal* why);

// Removes path when it is a regular file; a link or any other entry stays.
// 1 when removed.
int Remove_Regular_File(const char* path);

// Why, in words for a message (code page 850): "Datei nicht vorhanden",
// "symbolischer Verweis", "keine Datei (FIFO)", "größer als 64 KiB", or the
// system's text of the error.
std::string File_Refusal_Text(const FileRefusal& why);
