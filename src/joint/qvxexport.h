#pragma once
// Export blocks of the desktop environment: section lines and export objects,
// each a typed parameter object with an optional free text and, for kind 1, a
// data record of its own; the header object of the current component, the
// end-of-block object, the "<QXP" result records with their value layouts,
// the accessors of cut points and system objects, and the lookup by type and
// id. This program reads the cut points of the internal-force import; the
// rest serves the other tools of the environment, so that files written by
// either side agree.
//
// Functions return 1 for success and 0 for failure (null for a failed
// creation) unless stated otherwise; null arguments fail. Readers keep where
// they stopped (Qvx_Read_Last_Stop) and never print.

#include <cstdio>

#include "core/ptrarr.h"
#include "joint/qvxparam.h"

struct QvxExportObject;

// Operations of an object kind; data is the kind's own record.
struct QvxObjectOps {
  int kind;  // the kind word written for objects of this kind
  void* (*create)(QvxExportObject* object);
  void (*free)(void* data);
  void* (*read)(FILE* file, QvxExportObject* object);
  int (*write)(FILE* file, const void* data);
};

struct QvxExportObject {
  QvxParamHeader header;
  QvxParamArrays params;
  const QvxObjectOps* ops;  // null for kind 0 and every kind other than 1
  void* data;               // made by the kind's operations (a QvxObjectData for kind 1), or null
  char* text;               // owned free text, or null
};

// Data record of kind 1.
struct QvxObjectData {
  int flags;  // QVX_DATA_HAS_PARAMS
  QvxParamArrays params;
};

inline constexpr int QVX_DATA_HAS_PARAMS = 1;
// Added to the kind word of an object with a free text.
inline constexpr int QVX_KIND_HAS_TEXT = 0x10000000;

// Object types of the environment that this program knows.
inline constexpr int QVX_TYPE_BLOCK_END = 1;
inline constexpr int QVX_TYPE_HEADER = 2;
inline constexpr int QVX_TYPE_CUT_POINT = 3;
inline constexpr int QVX_TYPE_SYSTEM = 4;

// Doubles of a cut point: the point (1-3), the member's local axes as the
// columns of a 3x3 matrix stored row by row (4-12), the section's angle about
// the member axis in radians (13), the relative position t of the cut from the
// member start (14) and the member length L (15). A system object holds its
// origin and matrix in doubles 0 to 11.
inline constexpr int QVX_CUT_POINT_FIRST = 1;
inline constexpr int QVX_CUT_MATRIX_FIRST = 4;
inline constexpr int QVX_CUT_ANGLE = 13;
inline constexpr int QVX_CUT_POSITION = 14;
inline constexpr int QVX_CUT_LENGTH = 15;

// Origin and the x, y and z axes as rows (global components); 12 doubles.
struct CoordSystem {
  double origin[3];
  double axes[3][3];
};

// Modes of Qvx_Object_System for a cut point.
inline constexpr int QVX_SYSTEM_STORED = 0;   // the stored matrix
inline constexpr int QVX_SYSTEM_TURNED = 1;   // local y and z turned by the section's angle
inline constexpr int QVX_SYSTEM_ANGLE_ONLY = 2;  // identity turned by the angle only

// The object text form. A failed write returns 0 at once. A kind-1 object
// whose data cannot be read is returned without data (its stop is kept); any
// other failure releases the object and gives null.
QvxExportObject* Qvx_Read_Export_Object(FILE* file);
int Qvx_Write_Export_Object(FILE* file, const QvxExportObject* object);
// The kind's free on the data when both exist, then header, params, text and
// the object; null is ignored.
void Qvx_Free_Export_Object(QvxExportObject* object);
// Kind 1 takes the kind's operations and the data given, or new data when
// none is given; other kinds take no operations and keep the data pointer.
// On failure what was made here is released (data given stays the caller's).
QvxExportObject* Qvx_New_Export_Object(int type, int number, int id, const char* name, int kind, void* data);
// The free text becomes a copy of text; a null or empty text leaves none.
int Qvx_Set_Object_Text(QvxExportObject* object, const char* text);
const char* Qvx_Get_Object_Text(const QvxExportObject* object);

// The header object of the current component: type 2, number 1, id 0,
// "QVXExportObject_Header", kind 0; integers 1, the application number and
// the object id; the six texts of the current object (null where unknown).
QvxExportObject* Qvx_New_Header_Object(void);
// Writes object, or a new header object when it is null.
int Qvx_Write_Header_Object(FILE* file, const QvxExportObject* object);
// An object of type 2 only, its params sized to 3 integers, 0 doubles and 6
// strings.
QvxExportObject* Qvx_Read_Header_Object(FILE* file);

// The end-of-block object (type 1, id -1, "End_Of_QVXExportBlock", no
// parameters) with the number given; it is made once and kept for the run.
int Qvx_Write_Block_End(FILE* file, int number);

// Section lines.
inline constexpr int QVX_SECTION_UNKNOWN = 0;
inline constexpr int QVX_SECTION_HEADER = 1;
inline constexpr int QVX_SECTION_EINWNCHW = 2;
inline constexpr int QVX_SECTION_OBJECTS = 3;
inline constexpr int QVX_SECTION_PARAM = 4;
// "#QXP_??????" for an index without a section.
const char* Qvx_Section_Name(int index);
int Qvx_Write_Section(FILE* file, int index);
int Qvx_Seek_Section(FILE* file, int index, int from_start);

// Operations of kind 1.
QvxObjectData* Qvx_Data_Create(QvxExportObject* object);
void Qvx_Data_Free(QvxObjectData* data);
QvxObjectData* Qvx_Data_Read(FILE* file, QvxExportObject* object);
int Qvx_Data_Write(FILE* file, const QvxObjectData* data);

// The value of the object's own params at index when its type is type and it
// carries data; else 0, 0.0 or "".
int Qvx_Object_Int(const QvxExportObject* object, int type, int index);
double Qvx_Object_Double(const QvxExportObject* object, int type, int index);
const char* Qvx_Object_String(const QvxExportObject* object, int type, int index);
// Integer 2 of a cut point or system object, else 0.
int Qvx_Object_Third_Int(const QvxExportObject* object);
// The system of a cut point (mode QVX_SYSTEM_*) or system object, the
// identity for other objects; with transpose the rows are the local axes.
// 0 for a null system, or for a null object (the identity is set).
int Qvx_Object_System(const QvxExportObject* object, CoordSystem* system, int mode, int transpose);

// The values of the cut data record of a cut point.
inline constexpr int QVX_CUT_DATA_INTS = 5;
inline constexpr int QVX_CUT_DATA_DOUBLES = 8;
struct QvxCutData {
  int ints[QVX_CUT_DATA_INTS];
  double doubles[QVX_CUT_DATA_DOUBLES];
  char text[QVX_STRING_KEPT + 1];
};
// Zeroes record, then fills it when the data record holds them; 1 whenever a
// cut point carries data.
int Qvx_Get_Cut_Data(const QvxExportObject* object, QvxCutData* record);
// Stores record into the data record of a cut point; a null record stores
// zeros and marks the values absent.
int Qvx_Set_Cut_Data(QvxExportObject* object, const QvxCutData* record);

// Value layouts of the result records.
struct QvxLayoutEntry {
  const char* name;
  const char* unit;
  int key;
};
inline constexpr int QVX_LAYOUT_ENTRIES = 13;
struct QvxValueLayout {
  int version;  // 2 in every layout of the environment
  int count;    // QVX_LAYOUT_ENTRIES
  QvxLayoutEntry entries[QVX_LAYOUT_ENTRIES];
};

inline constexpr int QVX_KEY_VALUES = 7;
// Position of the key that holds the record's kind: 0 and 2 member values,
// 1 and 3 support values.
inline constexpr int QVX_KEY_KIND = 6;
// Double of the kinds 2 and 3 that holds kmod.
inline constexpr int QVX_KMOD_INDEX = 12;

// A "<QXP" result record; in a pattern a key value of -1 matches every value.
struct QvxSelectorRecord {
  int key[QVX_KEY_VALUES];
  QvxParamArrays params;
  const QvxValueLayout* layout;  // null: the layout of the record's kind
};

QvxSelectorRecord* Qvx_New_Selector_Record(void);
// The key becomes seven -1 and the layout that of the kind (null); the params
// are left as they are.
void Qvx_Selector_Init(QvxSelectorRecord* record);
// The whole record empty, the key seven -1.
void Qvx_Selector_Record_Init(QvxSelectorRecord* record);
int Qvx_Selector_Resize(QvxSelectorRecord* record, int n_int, int n_double, int n_string);
void Qvx_Selector_Free_Params(QvxSelectorRecord* record);
void Qvx_Free_Selector_Record(QvxSelectorRecord* record);
// A key line "3|1|-1": up to seven values, the rest of the line skipped;
// unset values are -1.
int Qvx_Read_Selector_Line(FILE* file, int* key);
int Qvx_Write_Selector_Mark(FILE* file);
int Qvx_Write_Selector_Line(FILE* file, const int* key);
// key[index] for 0 <= index < 7, else 0.
int Qvx_Selector_Value(const int* key, int index);
int Qvx_Selector_Int(const QvxSelectorRecord* record, int index);
double Qvx_Selector_Double(const QvxSelectorRecord* record, int index);
const char* Qvx_Selector_String(const QvxSelectorRecord* record, int index);
int Qvx_Seek_Selector(FILE* file, int from_start);
// A null pattern matches; a null record does not.
int Qvx_Selector_Matches(const QvxSelectorRecord* record, const int* pattern);
// The next "<QXP" record whose key matches pattern, with its params; 0 at the
// end of the file or at a malformed key line.
int Qvx_Read_Selector_Record(FILE* file, const int* pattern, QvxSelectorRecord* record);
int Qvx_Write_Selector_Record(FILE* file, const QvxSelectorRecord* record);

// The layout of a kind, null for one without.
const QvxValueLayout* Qvx_Value_Layout(int kind);
const QvxValueLayout* Qvx_Record_Layout(const QvxSelectorRecord* record);
// Position of the entry with key, or -1.
int Qvx_Layout_Index(const QvxValueLayout* layout, int key);
const QvxLayoutEntry* Qvx_Layout_Entry(const QvxValueLayout* layout, int key);
// count doubles into buffer: without keys the record's doubles 0 to count - 1,
// with keys the double at the layout position of each key (0 where the
// layout has none). A null record, or keys with a kind without layout, zero
// the buffer and give 0.
int Qvx_Record_Values(const QvxSelectorRecord* record, const int* keys, int count, double* buffer);
// Double 12 and integer 0 of the kinds 2 and 3, else 0.
double Qvx_Record_Kmod(const QvxSelectorRecord* record);
int Qvx_Record_First_Int(const QvxSelectorRecord* record);

// Lookup in a list of export objects. key[0] is the id, key[1] the type.
int Qvx_Match_Type_Id(const void* item, const void* key);
// Writes "Find_QVXExportParam_Obj: (type=%d, ID=%d) nicht gefunden" to the
// standard output when nothing is found.
QvxExportObject* Find_QVXExportParam_Obj(const int* key, const PtrArray* list);
void Qvx_Report_Not_Found(const int* key);
// The same, silent.
QvxExportObject* Qvx_Find_Object(int type, int id, const PtrArray* list);
