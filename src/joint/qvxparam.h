#pragma once
// Typed parameter objects of the desktop environment: a header (type, number,
// id, name and an optional free text) and three value arrays (integers,
// doubles, strings), with their text form. The export blocks (qvxexport) are
// made of them.
//
// The readers take nothing unchecked from a file: a count must lie in
// 0 .. QVX_MAX_COUNT, an integer must fit an int, a double must be finite.
// The first item that cannot be taken ends the read; where that was is kept
// (Qvx_Read_Last_Stop) until the next read. Readers never print.

#include <cstdio>

struct QvxParamHeader {
  int type;    // written in hexadecimal
  int number;  // chosen by the writer
  int id;      // identifier within the type
  char* name;  // owned, or null
  char* text;  // owned free text (several lines), or null
};

// Every array and string is owned by the record; a count of 0 goes with a
// null array.
struct QvxParamArrays {
  int n_int;
  int n_double;
  int n_string;
  int* ints;
  double* doubles;
  char** strings;  // each a heap copy or null
};

// Most values of one kind a file may announce; far above any object of the
// environment, so that a damaged count cannot make us allocate gigabytes.
inline constexpr int QVX_MAX_COUNT = 100000;
// A string read back keeps at most this many characters.
inline constexpr int QVX_STRING_KEPT = 99;
// A name read back keeps at most this size - 1 characters.
inline constexpr int QVX_NAME_SIZE = 200;
// Flag of Qvx_Param_Arrays_Read: size the arrays as the file announces.
inline constexpr int QVX_ARRAYS_FILE_SIZES = 1;
// Bit 0 of the header's text flag: a text block follows the header line.
inline constexpr int QVX_HEADER_HAS_TEXT = 1;

// Why a read stopped.
inline constexpr int QVX_STOP_NONE = 0;
inline constexpr int QVX_STOP_SHORT = 1;         // the file ends before the item
inline constexpr int QVX_STOP_MALFORMED = 2;     // the item is not what it must be
inline constexpr int QVX_STOP_OUT_OF_RANGE = 3;  // a count, integer or double beyond its range
inline constexpr int QVX_STOP_REFUSED = 4;       // a text block refused, an object of the wrong type
inline constexpr int QVX_STOP_NO_MEMORY = 5;

inline constexpr int QVX_ITEM_SIZE = 24;

struct QvxReadStop {
  int reason;  // QVX_STOP_*
  int line;    // 1-based line of the file where the item began, 0 when unknown
  // The item expected: "count", "number", "«", "»", "kind word", "text block",
  // "#EOC", "#QXP_OBJECT_EOC", "#QXP_OBJECT_EOD", "selector line",
  // "header object".
  char item[QVX_ITEM_SIZE];
};

// The stop of the last read (reason QVX_STOP_NONE when it went through).
const QvxReadStop* Qvx_Read_Last_Stop(void);

// All functions return 1 for success and 0 for failure; null arguments fail.

void Qvx_Param_Header_Init(QvxParamHeader* header);
// Sets the three integers and a copy of name (null: no name).
int Qvx_Param_Header_Set(int type, int number, int id, const char* name, QvxParamHeader* header);
// Frees the old text and takes ownership of text (a heap text or null).
int Qvx_Param_Header_Set_Text(char* text, QvxParamHeader* header);
void Qvx_Param_Header_Free(QvxParamHeader* header);
// Frees what the header held, then reads it.
int Qvx_Param_Header_Read(FILE* file, QvxParamHeader* header);
// A name holding the closing byte » cannot be written and fails.
int Qvx_Param_Header_Write(FILE* file, const QvxParamHeader* header);

void Qvx_Param_Arrays_Init(QvxParamArrays* arrays);
// Negative counts count as 0; new elements are 0, 0.0 or null. On a failed
// allocation the arrays already resized keep their new size.
int Qvx_Param_Arrays_Resize(QvxParamArrays* arrays, int n_int, int n_double, int n_string);
void Qvx_Param_Arrays_Free(QvxParamArrays* arrays);
// Frees what the record held, then reads. A negative n_* leaves that count
// unread (0). With QVX_ARRAYS_FILE_SIZES the arrays take the counts of the
// file, otherwise the n_* given; values beyond the size are read and dropped.
// What was read before a failure stays in the record.
int Qvx_Param_Arrays_Read(FILE* file, int n_int, int n_double, int n_string, QvxParamArrays* arrays, int flags);
// Doubles travel with seven significant digits. A string holding the closing
// byte » cannot be written and fails.
int Qvx_Param_Arrays_Write(FILE* file, const QvxParamArrays* arrays);

// The value at index; 0, 0.0 or a static "" (never to be freed) for a null
// record, an index outside the array or a missing array.
int Qvx_Param_Get_Int(const QvxParamArrays* arrays, int index);
double Qvx_Param_Get_Double(const QvxParamArrays* arrays, int index);
const char* Qvx_Param_Get_String(const QvxParamArrays* arrays, int index);

// Integers and doubles 0, strings freed (null); sizes kept.
int Qvx_Param_Arrays_Clear(QvxParamArrays* arrays);
// 1 when an integer is non-zero, a double differs from 0 (never so for NaN)
// or a string is set; else 0.
int Qvx_Param_Arrays_Has_Values(const QvxParamArrays* arrays);
// dest becomes a copy of source (a null source: empty).
int Qvx_Param_Arrays_Copy(QvxParamArrays* dest, const QvxParamArrays* source);
// Fills each given output of positive count with the record's first values;
// positions beyond the record's count take the fallback's value there, else
// 0, 0.0 or "". The strings are the record's own (not copies).
int Qvx_Param_Arrays_Get(const QvxParamArrays* arrays, int* int_out, const int* int_fallback, int int_count,
                         double* double_out, const double* double_fallback, int double_count,
                         const char** string_out, const char* const* string_fallback, int string_count);
// Stores count values of each kind through optional index maps: value i goes
// to target_map[i] (i without a map; negative: skipped) and is taken from
// position source_map[i] of the values (i without a map). A negative source
// leaves an integer or double unchanged and a string null; a source outside
// 0 .. count - 1 is skipped. Each array first grows (never shrinks) to hold
// every target. Null values leave their array as it is. Strings are copies.
int Qvx_Param_Arrays_Set(QvxParamArrays* arrays, const int* ints, const int* int_source_map, int int_count,
                         const int* int_target_map, const double* doubles, const int* double_source_map,
                         int double_count, const int* double_target_map, const char* const* strings,
                         const int* string_source_map, int string_count, const int* string_target_map);

// For the readers of the export blocks: the same checked reads and the stop
// they keep. Each public reader starts with Qvx_Read_Clear_Stop.
void Qvx_Read_Clear_Stop(void);
// Records a stop of item where the stream stands.
void Qvx_Read_Stop(FILE* file, const char* item, int reason);
// The same for an item that began at offset.
void Qvx_Read_Stop_At(FILE* file, long offset, const char* item, int reason);
// Skips white space; the offset where the next item begins (-1 when unknown).
long Qvx_Next_Item_Offset(FILE* file);
// One decimal integer that fits an int.
int Qvx_Read_Int(FILE* file, const char* item, int* value);
// A text block, then the stream advanced past the next line starting with
// marker. *text receives the text (null for an empty block). A block the text
// reader refused while its chunks follow fails, as does a missing marker.
int Qvx_Read_Text_And_Marker(FILE* file, const char* marker, char** text);
// A text block, then the line marker; an empty or null text writes nothing.
int Qvx_Write_Text_And_Marker(FILE* file, const char* text, const char* marker);
