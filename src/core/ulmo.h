#pragma once
// The utility library: counted blocks (allocations that carry a configurable
// reserve, are counted while they live and end the session when memory runs
// out), the null-tolerant formatted write of the printout, the console log with
// its run-time measurement, padded strings, German number words, integer lists
// as text, version texts, a small table interpolation, text replacement in a
// file, file status and the progress-callback stack of the property sheets.

#include <cstddef>
#include <cstdio>

// ---------------------------------------------------------------------------
// Counted blocks. A failed counted allocation shows "Speicher nicht
// aussreichend!" and ends the session with MEM_EXIT_OUT_OF_MEMORY (memory.h);
// callers never see null except for the zero sizes stated.

// Resizes (or, for null, creates) block to size + reserve bytes; zero_fill
// clears every byte of the result, the old contents too. A total of 0 gives
// null and leaves block as it is.
void* Resize_Block(void* block, size_t size, int zero_fill);
void* New_Zeroed_Block(size_t size);
// One block: rows row pointers, then rows x cols doubles; m[i][j]. Null for
// rows or cols <= 0 (block untouched). Freed as one block.
double** New_Double_Matrix(double** block, int rows, int cols);
// A counted copy of text; null when it cannot be made (no message).
char* Copy_String_Block(const char* text);
// Resizes *block to n doubles (+ reserve) and copies n doubles from source.
void Assign_Double_Block(int n, double** block, const double* source);
// Frees *block and clears it; a null *block does nothing.
void Free_Block(void** block);
template <class T>
void Free_Block(T** block) {
  void* p = const_cast<void*>(static_cast<const void*>(*block));
  Free_Block(&p);
  *block = nullptr;
}
// block itself; a null block counts as exhausted memory.
void* Check_Block(void* block);
template <class T>
T* Check_Block(T* block) {
  return static_cast<T*>(Check_Block(const_cast<void*>(static_cast<const void*>(block))));
}
// Bytes added to every counted allocation; stores max(n, 0) and returns it.
int Set_Allocation_Reserve(int n);
void Reset_Block_Count(void);
// Counted blocks alive (a diagnostic figure).
int Block_Count(void);

// Where the out-of-memory text of the counted blocks goes: the program
// messages (Msg_Print) once the main program installs them; until then a
// platform box, or the log in batch mode.
using UlmoMessageFn = void (*)(const char* format, ...);
void Set_Program_Message_Hook(UlmoMessageFn fn);

// ---------------------------------------------------------------------------
// Output.

// fprintf that writes nothing to a null file (result 0); every record of the
// printout goes through it, so a null document computes without printing.
int Print_To_File(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The console log on standard output; null switches it off (initially on).
void Set_Log_Output(const void* on);
void Log_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line of a batch run for standard error (a remark nobody can be asked
// about); the log switch does not silence it.
void Log_Error_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Where the log's texts go instead of the output streams (to_error: meant
// for standard error); null restores the streams. The test programs collect
// them. Returns the sink before.
using LogSink = void (*)(int to_error, const char* text);
LogSink Log_Set_Sink(LogSink sink);
// Run-time measurement in slots 0..99, logged by Timing_Stop; null switches off.
void Set_Timing(const void* on);
void Timing_Start(int slot);
void Timing_Stop(int slot, const char* label);

// ---------------------------------------------------------------------------
// Strings.

// source cut or padded with blanks to exactly len characters; dest holds len+1.
char* Copy_Padded(char* dest, const char* source, int len);
// Clears trailing blanks (passing over newlines and terminators); the index of
// the last other character, -1 when none, 0 for null.
int Trim_Trailing_Blanks(char* text);

// German number words, lower case; "-Fehler-" outside a routine's range. Each
// routine returns its own static text, valid until its next call. full selects
// "eins" over "ein" for a trailing one.
const char* Number_Word(int n, int full);       // 1 .. 19
const char* Tens_Word(int n);                   // 20 .. 99, by n / 10
const char* Number_Word_99(int n, int full);    // 1 .. 99
const char* Number_Word_999(int n, int full);   // 1 .. 999
const char* Number_Word_Thousands(unsigned n);  // below 1 000 000
const char* Number_Word_Millions(unsigned n);   // below 10^9
const char* Number_Word_Full(unsigned n);
// "Null", "Zahl zu gross" from 4294967286, else the words capitalised.
const char* Number_In_Words(unsigned n);
// "keiner", "einer", "zwei" .. "neun", else the digits.
const char* Count_Word(int n);

// ---------------------------------------------------------------------------
// Lists, versions, tables, files.

// "1 bis 5 und 7": runs of consecutive values collapse, the last separator is
// " und ". The text is reused by the next call.
const char* Int_List_Text(int n, const int* values);
// The version token after the last blank, read as number, separator, number,
// separator, suffix; missing numbers give 0, a missing suffix "???". Each
// output may be null; suffix holds 4 bytes.
void Parse_Version_Text(const char* text, int* first, int* second, char* suffix);
// Positive when a is the later version, negative when b is, 0 when equal:
// second numbers first, then first numbers, then suffixes.
int Compare_Version_Texts(const char* a, const char* b);
// The version text of the product folder under EXEC (its VERSION file), in a
// static buffer valid until the next call; null when EXEC is unset, the file
// cannot be read or it holds no text.
const char* Read_Program_Version(const char* folder);
// The second number of the installed version of a program folder under EXEC;
// the previous answer (initially 0) when no version text can be read.
int Installed_Version_Number(const char* folder);
// Linear interpolation in n points whose x need not be sorted; extrapolates
// from the end segments.
double Interpolate_Unsorted_Table(int n, const double* x, const double* y, double x0);
// Replaces every occurrence of pattern in the file's lines; the file is
// replaced as a whole (temporary beside it, renamed over it), so a failure
// leaves it untouched. The count, -1 on failure or a null or empty argument.
int Replace_In_File(const char* path, const char* pattern, const char* replacement);
// Seconds since 1970, -1 when the file cannot be examined.
long long File_Modification_Time(const char* path);
// 1 when the file can be examined, 0 otherwise.
int File_Stat_Probe(const char* path);
// 1 when the sibling cross-section program is installed below EXEC; decided
// on the first call.
int Cross_Section_Program_Available(void);

// ---------------------------------------------------------------------------
// Progress callbacks: the property sheets call the top one now and then.

using ProgressCallbackFn = int (*)(void);
void Push_Progress_Callback(ProgressCallbackFn fn);
void Pop_Progress_Callback(void);
void Suspend_Progress_Callback(void);
void Resume_Progress_Callback(void);
void Clear_Progress_Callbacks(void);
// The callback installed now, null when none.
ProgressCallbackFn Installed_Progress_Callback(void);
