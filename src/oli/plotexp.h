#pragma once
// Plot-file export: while a plot file is open every drawing primitive also
// writes its entity into it (a text file the plan viewer reads). This module
// writes the file's header tables and keeps the pen, filling, line type, layer
// and font that the entities carry.
//
// A plot file made with Cad_Create_Plot_File is written under a temporary
// name beside its real name and renamed when the export is closed, so a run
// that fails leaves no half file under the real name.

#include <cstdio>
#include <string>

#include "core/textformat.h"

struct CadExportState {
  FILE* file = nullptr;  // null: no export
  double scale = 0.0;    // paper centimetres per model unit
  int color_count = 5;
  int pen = 0;        // 0 .. 7 * color_count + 6
  int filling = 0;    // -1 .. 3 * color_count + 2; -1: areas are not exported
  int line_type = 0;  // 0 .. 3
  int font = 0;       // 0 .. 11
  int saved_pen = 0;  // the one save slot of the group bracket
  int saved_filling = 0;
  int saved_line_type = 0;
  int saved_font = 0;
  int next_point = 1;
  int next_entity = 1;
  // The file made by Cad_Create_Plot_File, its temporary and its real name.
  FILE* created_file = nullptr;
  std::string temp_path;
  std::string final_path;
};
extern CadExportState g_cad_export;

// Writes the header of a plot file: title, extents, colours, pens, line types,
// fonts, fillings, coordinates and layers. origin_x/y are model units, width
// and height paper centimetres.
using CadHeaderWriter = void (*)(FILE* file, const char* title, double origin_x, double origin_y,
                                 double width, double height);
void Cad_Write_Header(FILE* file, const char* title, double origin_x, double origin_y, double width,
                      double height);
void Cad_Write_Grey_Header(FILE* file, const char* title, double origin_x, double origin_y, double width,
                           double height);

// Opens the file for a plot export under a temporary name beside path; the
// export's close renames it to path. Null when it cannot be made (the drawing
// is then written without export). A file made earlier and not yet exported
// is discarded.
FILE* Cad_Create_Plot_File(const char* path);
// Ends an export without keeping it: closes the file and removes a file made
// by Cad_Create_Plot_File, so nothing appears under the real name.
void Cad_Discard_Export(void);

// Makes the file current (also a null file: then nothing is written), stores
// the scale and writes the header for the box turned by the rotation.
// 0 on success, -1 for a null file or a failed write.
int Cad_Open_Export(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                    const char* title_format, ...) __attribute__((format(printf, 8, 9)));
int Cad_Open_Grey_Export(FILE* file, double x1, double y1, double x2, double y2, double scale,
                         double rotation, const char* title_format, ...) __attribute__((format(printf, 8, 9)));
int Cad_Open_Export_Custom(FILE* file, double x1, double y1, double x2, double y2, double scale,
                           double rotation, const char* title, CadHeaderWriter header);
// Writes the end of the file and closes it; the file must not be closed by
// the caller afterwards. Returns the close result (0 or EOF), 0 when no export
// is open, so a second call is harmless.
int Cad_Close_Export(void);

void Cad_Set_Pen(int pen);
void Cad_Set_Filling(int filling);
void Cad_Set_Line_Type(int type);
void Cad_Set_Font(int font);
void Cad_Set_Layer(int layer);

// For the drawing primitives. Coordinates are the block's frame, unscaled.

// The y a point is stored with: flip_sum - y in a block whose y runs downward.
double Cad_Plot_Y(double y);
// 1 while areas go to the plot file (a file is open and the filling is >= 0).
int Cad_Areas_On(void);
// Line entity; the y values are flipped here.
void Cad_Write_Line(double x1, double y1, double x2, double y2);
// The same gathered into a line of the plot file (one made on
// g_cad_export.file), for primitives that write many lines at once.
class TextLine;
void Cad_Write_Line_Into(TextLine* line, double x1, double y1, double x2, double y2);
// A point's "x y" as its line entity has it (y flipped here), made once for
// the two lines that meet there: its length; out holds CAD_POINT_ROOM bytes.
inline constexpr size_t CAD_POINT_ROOM = 2 * TEXT_FIXED_ROOM + 1;
size_t Cad_Point_Text(char* out, double x, double y);
// The line entity between two points given by their texts.
void Cad_Write_Line_Texts(TextLine* line, const char* from, size_t from_n, const char* to, size_t to_n);
void Cad_Open_Group(void);
void Cad_Close_Group(void);
// "-area / holes filling".
void Cad_Begin_Area(int holes);

// How the segments of an area boundary end.
enum CadSegmentForm {
  CAD_SEGMENT_POLYGON,    // "0 1 0.0 )"
  CAD_SEGMENT_PLAIN,      // "0 0 0.0 )"
  CAD_SEGMENT_RECTANGLE,  // "0 0 0.0 )", the closing segment with four decimals
};
// One boundary of n straight segments through the points (y flipped here).
void Cad_Write_Boundary(int n, const double* xs, const double* ys, CadSegmentForm form);
// One circle boundary: two half-circle segments from the top and the bottom
// point of the circle around (x, y) (y flipped here).
void Cad_Write_Circle_Boundary(double x, double y, double r);
