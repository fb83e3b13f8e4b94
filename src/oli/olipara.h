#pragma once
// Paragraph blocks of the printout and its in-text markup. All running text
// goes through Oli_Write_Text, which closes the open "#SHOWPARA" block and opens
// a new one by itself whenever the paragraph format changed since the last
// line. A null document is valid everywhere and writes nothing.

#include <cstdio>

#include "platform/olidocfwd.h"
#include "render/oliblocks.h"

// Writer of extra header lines or of the tab block; non-zero on success.
using OliParaWriter = int (*)(OliDoc* stream, void* writer_data);

// The paragraph format. Every field (the three writer pointers included)
// takes part in the test whether the format changed.
struct OliParaFormat {
  int flags;  // OLI_PARA_ALIGNMENT bits and OLI_PARA_CLOSE_FLAG (render/oliblocks.h); the rest is computed
  OliParaWriter writer_1;
  OliParaWriter writer_2;
  int mode;  // OLI_PARA_MODE_...
  double space_before;
  double extra_distance;
  int space_before_unit;
  int extra_distance_unit;
  double left_indent;
  double second_indent;
  int left_indent_unit;
  int second_indent_unit;
  double line_factor;
  int pair_a;
  int pair_b;
  OliParaWriter tab_writer;
  void* writer_data;
};

// The record after the "#END_OF_TEXT" of a paragraph block.
struct OliBlockEnd {
  int flags;
  double distance;
  int unit_kind;
};

// Header of a plain graphic block (the drawings have their own writer).
struct OliGraphicHeader {
  int flags;
  OliParaWriter caption_1;
  OliParaWriter caption_2;
  int kind;
  double b1, b2, b3, b4;
  double kind3_value;
  double s1, s2, s3, s4;
  void* writer_data;
};

struct OliPictureOptions {
  int flags;  // OLI_PICTURE_... (render/oliblocks.h): resolution, scale, size, embedded bytes
  int resolution;
  double scale_a, scale_b;
  double size_a, size_b;
};

struct OliPictureInfo {
  char name[20];
  int width;
  int height;
  int resolution;
  double value_a;
  double value_b;
};

// The default paragraph format (mode 4, unit kinds 2, line factor 1).
OliParaFormat Oli_Para_Default_Format(void);

// Running text. Formats like printf; texts of any length are written in full.
// 0 on success, -1 on a failed write or a null stream.
int Oli_Write_Text(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Closes the open block and resets the format to the defaults; -1 when no
// block was open.
int Oli_End_Text_Block(OliDoc* stream);

// Format setters: they change only the current format; nothing is written
// until the next text.
void Oli_Para_Reset(void);
void Oli_Para_Set_Mode(int mode);
int Oli_Para_Get_Mode(void);
void Oli_Para_Add_Space_Before(double cm);
void Oli_Para_Set_Left_Indent(double cm);
double Oli_Para_Get_Left_Indent(void);
void Oli_Para_Set_Second_Indent(double cm);
double Oli_Para_Get_Second_Indent(void);
void Oli_Para_Set_Extra_Distance(double cm);
double Oli_Para_Get_Extra_Distance(void);
void Oli_Para_Set_Line_Factor(double factor);
double Oli_Para_Get_Line_Factor(void);
void Oli_Para_Set_Alignment(int bits);
// Marks the open block so that its end record carries the close flag.
void Oli_Para_Set_Close_Flag(void);
// Explicit tab stops (at most 100); unit_kinds may be null (then unit_kind
// holds for all). count <= 0 or no positions clears the stops.
void Oli_Para_Set_Tabs(int unit_kind, const int* unit_kinds, const double* positions, int count);
// One regular tab distance; distance <= 0 clears the stops.
void Oli_Para_Set_Tab_Distance(int unit_kind, double distance);
void Oli_Para_Clear_Tabs(void);

// Record writers (0 on success, -1 on failure). A null format means the
// defaults, a null block end an all-zero record.
int Oli_Write_Para_Header(OliDoc* stream, const OliParaFormat* format);
int Oli_Open_Paragraph(OliDoc* stream, const OliParaFormat* format);
int Oli_Write_Block_End_Record(OliDoc* stream, const OliBlockEnd* end, int continuing);
int Oli_Write_Block_End(OliDoc* stream, const OliBlockEnd* end);
int Oli_Write_Block_Change(OliDoc* stream, const OliBlockEnd* end, const OliParaFormat* format);
int Oli_Write_End_Marker(OliDoc* stream);
int Oli_Write_End_Of_Text(OliDoc* stream);
// Tab blocks: 1 on success, 0 on failure.
int Oli_Write_Tab_Stops(OliDoc* stream, int unit_kind, const int* unit_kinds, const double* positions,
                        int count);
int Oli_Write_Tab_Distance(OliDoc* stream, int unit_kind, double distance);
// The tab writer the setters install; writes the stops of the writer state.
int Oli_Para_Tab_Writer(OliDoc* stream, void* writer_data);
// Unit code written for a unit kind: 2, 1 or 4.
int Oli_Unit_Code(int unit_kind);

int Oli_Write_Graphic_Header(OliDoc* stream, const OliGraphicHeader* header);
int Oli_Write_Graphic_End(OliDoc* stream);

// Picture record 75; with OLI_PICTURE_EMBEDDED the file's bytes are embedded.
int Oli_Write_Picture_Record(OliDoc* stream, double x, double y, const char* path,
                             const OliPictureOptions* options);
// Picture description: 1 on success, 0 on failure (reading: non-zero when all
// fields were read).
int Oli_Write_Picture_Info(FILE* file, const OliPictureInfo* info);
int Oli_Read_Picture_Info(FILE* file, OliPictureInfo* info);
// Asks the picture-information tool of the program folder about a picture.
int Oli_Fetch_Picture_Info(const char* picture_path, OliPictureInfo* info);
void Oli_Picture_Info_Defaults(OliPictureInfo* info);

// A formatted text in a static 100-character buffer, "" when it does not fit.
const char* Format_Static_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Start hook of main: hands the program's stdio table to the platform and
// switches mouse-wheel events on.
void Init_Platform_Stdio(void);

// The one output path of the document writers: formats and writes into the
// stream through the registered stdio table and tells the platform the bytes,
// so that its layout records stand in call order on fresh lines. 0 or -1.
int Oli_Stream_Printf(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Stream_Write(OliDoc* stream, const char* text);
