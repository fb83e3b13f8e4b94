#pragma once
// Reading of the position input file value by value: each value is one token
// of the stream, checked for its kind and range; the first value that cannot
// be taken ends the read, and where that was (line, field, reason) is kept for
// the callers' messages.

#include <cstdio>

// 1 while the copy-and-paste file is read, 0 for the position's own file; the
// readers word their version messages by it.
extern int g_import_mode;

// Why a read stopped.
inline constexpr int READ_STOP_NONE = 0;
inline constexpr int READ_STOP_SHORT = 1;          // the file ends before the value
inline constexpr int READ_STOP_NOT_A_NUMBER = 2;
inline constexpr int READ_STOP_OUT_OF_RANGE = 3;
inline constexpr int READ_STOP_NEWER_VERSION = 4;
inline constexpr int READ_STOP_REFUSED = 5;        // data of the wrong program
inline constexpr int READ_STOP_RECORD = 6;         // an embedded record's own reader failed
inline constexpr int READ_STOP_TRAILING = 7;       // values after the end of the data
inline constexpr int READ_STOP_TOO_LONG = 8;       // a text longer than its field
inline constexpr int READ_STOP_NOT_ONE_OF = 9;     // neither of the two values allowed (low, high)
inline constexpr int READ_STOP_GEOMETRY = 10;      // a value the joint's geometry does not allow (limit)

// Largest magnitude of a real value taken from a file; no input in mm, N or
// Nmm comes near it.
inline constexpr double READ_MAX_MAGNITUDE = 1e15;

// Room for the deepest field name, a material of a splice bolt group's
// fastener ("m.splice_bottom.bolts_right.fastener.plate.material.fy_over_80").
inline constexpr int READ_FIELD_SIZE = 96;

struct JointReadStop {
  int reason;  // READ_STOP_*
  int line;    // 1-based line of the file, 0 when unknown
  char field[READ_FIELD_SIZE];
  // The token or value that stopped the read ("" when none or too long to
  // show), and the limits it broke: the range of an out-of-range value, the
  // program's own version (high) of a newer one, the field's length (high) of
  // a text too long.
  char value[READ_FIELD_SIZE];
  double low;
  double high;
  // The bound a value outside the geometry breaks, with its rule
  // ("mindestens -0.8·t_f,o = -8.56"); "" for the other stops.
  char limit[READ_FIELD_SIZE];
};

void Joint_Read_Clear_Stop(void);
// The first stop since the last clear (reason READ_STOP_NONE when none).
const JointReadStop* Joint_Read_Last_Stop(void);
// "short", "not a number", "out of range", "newer version", "refused",
// "record not readable", "data after the end", "too long", "not one of",
// "outside the geometry";
// "" for none.
const char* Joint_Read_Reason_Text(int reason);

// One value into *out (unchanged on failure); false after recording the stop.
bool Joint_Read_Int(FILE* file, const char* field, int* out, int lo, int hi);
bool Joint_Read_Int(FILE* file, const char* field, int* out);
// Finite, of magnitude at most READ_MAX_MAGNITUDE.
bool Joint_Read_Double(FILE* file, const char* field, double* out);
// One token of at most size - 1 bytes. A longer token is not what any writer
// wrote: its rest is skipped, so that the stream stays on the next token, and
// the read stops (READ_STOP_TOO_LONG) with the cut token in out.
bool Joint_Read_Name(FILE* file, const char* field, char* out, int size);
// A version: a newer one than own is refused with the program's message,
// worded by g_import_mode; with pass_sentinel a version above 9998 passes.
bool Joint_Read_Version(FILE* file, const char* field, int* version, int own, int pass_sentinel);
// The same check of a version already read.
bool Joint_Read_Check_Version(FILE* file, const char* field, int version, int own, int pass_sentinel);
// The result of an embedded record's reader (non-zero: failed) for the field.
bool Joint_Read_Record(FILE* file, const char* field, int reader_result);
// A choice or count an embedded record's reader took, within lo ... hi.
bool Joint_Read_Check_Int(FILE* file, const char* field, int value, int lo, int hi);
// A choice of exactly two values.
bool Joint_Read_Check_One_Of(FILE* file, const char* field, int value, int a, int b);
// Finite values of magnitude at most READ_MAX_MAGNITUDE, as an embedded
// record left them.
bool Joint_Read_Check_Values(FILE* file, const char* field, const double* values, int n);
// Nothing but white space up to the end of the stream, or a token that
// begins one of the blocks that may follow (a list ended by null); the stream
// is then put back before that token.
bool Joint_Read_At_End(FILE* file, const char* field, const char* const* may_follow = nullptr);
// Records a stop found once the values were read: the line of the value in
// the file (0 when unknown), the value as the file holds it and the bound it
// breaks.
void Joint_Read_Stop_Outside(int line, const char* field, const char* value, const char* limit);
// Records a stop where the stream stands.
void Joint_Read_Stop(FILE* file, const char* field, int reason);
// Gives the stop the name of its field when the read that made it was given
// none (""): a reader of many values builds a value's name only when that
// value cannot be taken. A stop of a named field keeps its name.
void Joint_Read_Name_Stop(const char* field);
