#pragma once
// Text and token helpers of the plain-text data files: version check, the
// edition in force, in-place conversions (also of printout texts), copies
// into static buffers, strings between delimiters, key and marker lines, and
// the file-name check of dialogs.
// Texts are code page 850 bytes. Routines that return a static buffer keep it
// valid until their next call.

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// The EN 1993 edition of the open position (0 = 2010 rules, 1 = 2025 rules);
// Set_Ec3_Edition (nad/nad.h) sets it.
extern int g_ec3_edition;

// 1 when a file of file_version may be read by program_version (9999 and above
// are accepted unchecked); else 0 after telling the user (the log in batch mode).
int Check_Data_Version(int file_version, int program_version, int is_import);

// In-place conversions.
int Tilde_To_Blank(char* text);     // 0 for an empty text or one of '~' only
int Blank_To_Tilde(char* text);     // 1
int Blank_To_Question(char* text);  // length
int Question_To_Blank(char* text);  // length
int Trim_Blanks(char* text);        // 0 when empty on entry
int Remove_Blanks(char* text);      // 0 when empty after trimming
void Pad_With_Blanks(char* text, int width);
void To_Upper_Case(char* text);
void Overwrite_Text(char* dest, const char* source, int size);
// flags: 1 leading, 2 trailing white space; returns the new length.
int Trim_String(char* text, int flags);

// Printout texts in place: strip removes the markup, to_ansi maps code page 850 to
// Windows-1252 (near signs where a character is missing).
void Oli_Strip_Markup(char* text, int strip, int to_ansi);

// The formatted text, cut to capacity - 1 characters, into dest; "" for a
// null format or one that cannot be formatted.
void Format_Va_Into(char* dest, size_t capacity, const char* format, va_list ap) __attribute__((format(printf, 3, 0)));

// The text, or "" for a null one.
inline const char* Text_Or_Empty(const char* text) { return text ? text : ""; }

// Copies.
char* Copy_String_Bounded(char* dest, const char* source, int size);
// flags & 3 trims as Trim_String, flags & 4 pads with blanks to size - 1.
int Copy_String_Fitted(const char* source, char* dest, int size, int flags);
char* Trim_Copy(const char* text);
char* Pad_Copy(const char* text, int len);
char* Quote_To_Acute(const char* text);
int Trimmed_Length(const char* text);
// Width in pixels of a text in the current raster font, or in the given one.
int Text_Width(const char* text);
int Text_Width_In_Font(const char* text, int font);

// 1 when name may be used as a file name; show non-zero tells the user why not.
int Check_File_Name(const char* name, int show);

// Readers and writers on open text files.
int Skip_White_Space(FILE* file);
// «text» into buf[256]; -1 when the next token does not start with «.
int Read_Quoted_Text(FILE* file, char* buf);
// «text» into buf[100]; 0 and an empty buf when the token does not start with «.
int Read_Quoted_String(FILE* file, char* buf);
// 0 on success, 1 on failure (also for a text that holds »).
int Write_Quoted_String(FILE* file, const char* text);
int Read_Delimited_String(FILE* file, char* buf, int size, int open, int close);
int Write_Delimited_String(FILE* file, const char* text, int open, int close);
int Find_Key_Int(const char* key, FILE* file, int* value);
int Seek_Line_With_Prefix(FILE* file, const char* prefix, int rewind_first);
int Skip_Rest_Of_Line(FILE* file);
char* Read_Line_Chomped(char* buf, int size, FILE* file);
int Read_Line_Bounded(FILE* file, char* buf, int size);

// Replacing a file as a whole: the new content goes to a fresh file beside
// the target (its name to tmp, tmp_size bytes), which is renamed over the
// target only when everything was written, so a failure leaves the target as
// it was. Finish_Replacement closes the file; with ok it renames (keeping the
// target's permissions) and returns 1, otherwise it removes the file and
// returns 0 (also when the close or the rename fails). A target that is a
// link or no regular file is refused: Open_Replacement gives null.
FILE* Open_Replacement(const char* path, char* tmp, int tmp_size);
int Finish_Replacement(FILE* file, const char* tmp, const char* path, int ok);
