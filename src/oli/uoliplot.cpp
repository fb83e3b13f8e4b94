// Graphic blocks of the printout and the state of the drawing writer.

#include "oli/uoliplot.h"

#include <cmath>
#include <cstdio>

#include "core/numeric.h"
#include "core/polygon2d.h"
#include "core/sorting.h"
#include "core/textline.h"
#include "core/ulmo.h"
#include "oli/olistate.h"
#include "oli/plotexp.h"
#include "core/msg.h"

OliGraphicState g_oli_graphic;
[[maybe_unused]] const bool kStateRegistered = Oli_Register(g_oli_graphic);


namespace {

// Writes the presence flags of three captions and the present ones.
int Write_Caption_Group(OliDoc* stream, const OliGraphicCaptions* c, int first) {
  int present[3];
  for (int i = 0; i < 3; ++i) present[i] = c->text[first + i][0] != '\0' ? 1 : 0;
  int r = Print_To_File(stream, " %d %d %d\n", present[0], present[1], present[2]);
  for (int i = 0; i < 3; ++i) {
    if (!present[i]) continue;
    // The caption buffer may lack its terminator; never read past it.
    r = Print_To_File(stream, " %.79s\n", c->text[first + i]);
  }
  return r;
}

}  // namespace

int Oli_Begin_Graphic(OliDoc* stream, double x1, double y1, double x2, double y2, double scale_x,
                      double scale_y, double rotation, const OliGraphicCaptions* captions) {
  OliGraphicState& g = g_oli_graphic;
  g.dimension_toggle = 0;
  g.stream = stream;
  g.scale_x = scale_x;
  g.scale_y = scale_y;
  g.scale_min = std::fmin(scale_x, scale_y);
  g.scale_max = std::fmax(scale_x, scale_y);
  g.text_factor = 0.3 / g.scale_max;
  g.rotation = rotation;
  g.text_angle = 0.0;

  if (Round_To_Decimals(std::fabs(rotation), 3) != 0.0) {
    // The box of a turned drawing is the extent of its turned corners, each
    // axis keeping the direction the caller gave it.
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {y1, y1, y2, y2};
    Transform_Points(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    const double min_x = xs[Index_Of_Extreme(4, xs, 0)], max_x = xs[Index_Of_Extreme(4, xs, 1)];
    const double min_y = ys[Index_Of_Extreme(4, ys, 0)], max_y = ys[Index_Of_Extreme(4, ys, 1)];
    if (x2 > x1) {
      x1 = min_x;
      x2 = max_x;
    } else {
      x1 = max_x;
      x2 = min_x;
    }
    if (y2 > y1) {
      y1 = min_y;
      y2 = max_y;
    } else {
      y1 = max_y;
      y2 = min_y;
    }
  }

  g.flip_sum = y1 + y2;
  g.flip_mode = y1 >= y2 ? 2 : 0;
  if (x2 > x1) {
    g.x_mode = 1;
    g.mirror_sign = y2 > y1 ? 1.0 : -1.0;
  } else {
    g.x_mode = 3;
    g.mirror_sign = y2 > y1 ? -1.0 : 1.0;
  }
  g.y_down = y2 > y1 ? 0 : 1;

  Print_To_File(stream, "#SHOWGRAFIC\n");
  if (captions) {
    Write_Caption_Group(stream, captions, 0);
    Write_Caption_Group(stream, captions, 3);
  } else {
    Print_To_File(stream, " 0 0 0\n");
    Print_To_File(stream, " 0 0 0\n");
  }
  Print_To_File(stream, "%d\n", -1);
  return Print_To_File(stream, "%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y, y2 * scale_y);
}

int Oli_Begin_Graphic_Uniform(OliDoc* stream, double x1, double y1, double x2, double y2, double scale,
                              double rotation, const OliGraphicCaptions* captions) {
  return Oli_Begin_Graphic(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Oli_Begin_Group_Into(TextLine* line) {
  OliGraphicState& g = g_oli_graphic;
  line->Piece(" 30\n", 4);
  if (g.color_records) line->Piece(" 52\n", 4);
  if (g_cad_export.file) {
    g_cad_export.saved_pen = g_cad_export.pen;
    g_cad_export.saved_filling = g_cad_export.filling;
    g_cad_export.saved_line_type = g_cad_export.line_type;
    g_cad_export.saved_font = g_cad_export.font;
  }
  g.saved_text_angle = g.text_angle;
  g.saved_rotation = g.rotation;
}

void Oli_End_Group_Into(TextLine* line) {
  OliGraphicState& g = g_oli_graphic;
  line->Piece(" 31\n", 4);
  if (g.color_records) line->Piece(" 53\n", 4);
  if (g_cad_export.file) {
    g_cad_export.pen = g_cad_export.saved_pen;
    g_cad_export.filling = g_cad_export.saved_filling;
    g_cad_export.line_type = g_cad_export.saved_line_type;
    g_cad_export.font = g_cad_export.saved_font;
  }
  g.text_angle = g.saved_text_angle;
  g.rotation = g.saved_rotation;
}

void Oli_Set_Fill_Pattern_Into(TextLine* line, int pattern) {
  line->Piece(" 20  ", 5).Int(g_oli_graphic.filling_enabled ? pattern : 0).Char('\n');
}

void Oli_Before_Plot_Write(TextLine* line) {
  if (g_oli_graphic.stream && g_oli_graphic.stream == g_cad_export.file) line->Write();
}

int Oli_Begin_Group(void) {
  {
    TextLine line(g_oli_graphic.stream);
    Oli_Begin_Group_Into(&line);
  }
  return Oli_Graphic_Status();
}

int Oli_End_Group(void) {
  {
    TextLine line(g_oli_graphic.stream);
    Oli_End_Group_Into(&line);
  }
  return Oli_Graphic_Status();
}

void Oli_Set_Filling_Enabled(int flag) { g_oli_graphic.filling_enabled = flag ? 1 : 0; }

int Oli_Set_Fill_Pattern(int pattern) {
  {
    TextLine line(g_oli_graphic.stream);
    Oli_Set_Fill_Pattern_Into(&line, pattern);
  }
  return Oli_Graphic_Status();
}

int Oli_Set_Line_Type(int type) {
  int count = 0;
  const char* pattern = " ";
  switch (type) {
    case 1: count = 2, pattern = "0.1 0.1"; break;
    case 2: count = 2, pattern = "0.03 0.05"; break;
    case 3: count = 4, pattern = "0.28 0.05 0.04 0.05"; break;
    case 4: count = 2, pattern = "0.01 0.28"; break;
    default: break;
  }
  Print_To_File(g_oli_graphic.stream, " 38 %d %s %d\n", count, pattern, 0);
  return Oli_Graphic_Status();
}

void Oli_Set_Color_Records(int flag) { g_oli_graphic.color_records = flag; }
int Oli_Get_Color_Records(void) { return g_oli_graphic.color_records; }
void Oli_Set_Layout_Version(int version) { g_oli_graphic.layout_version = version; }
int Oli_Get_Layout_Version(void) { return g_oli_graphic.layout_version; }
void Oli_Set_Axis_Crosses(int flag) { g_oli_graphic.axis_crosses = flag; }

void Oli_Set_Text_Angle(double radians) {
  double a = radians * g_oli_graphic.mirror_sign;
  while (a > NUM_TWO_PI) a -= NUM_TWO_PI;
  g_oli_graphic.text_angle = a;
}

double Oli_Get_Text_Angle(void) { return g_oli_graphic.text_angle; }

void Oli_Push_Stream(OliDoc* stream) {
  g_oli_graphic.saved_stream = g_oli_graphic.stream;
  g_oli_graphic.stream = stream;
}

void Oli_Pop_Stream(void) { g_oli_graphic.stream = g_oli_graphic.saved_stream; }

void Oli_Reset_Bounding_Box(void) {
  g_oli_graphic.bbox_min_x = 1e100;
  g_oli_graphic.bbox_min_y = 1e100;
  g_oli_graphic.bbox_max_x = -1e100;
  g_oli_graphic.bbox_max_y = -1e100;
}

void Oli_Get_Bounding_Box(double* min_x, double* min_y, double* max_x, double* max_y) {
  if (min_x) *min_x = g_oli_graphic.bbox_min_x;
  if (min_y) *min_y = g_oli_graphic.bbox_min_y;
  if (max_x) *max_x = g_oli_graphic.bbox_max_x;
  if (max_y) *max_y = g_oli_graphic.bbox_max_y;
}

void Oli_Paper_To_Model_Length(double length, double* along_x, double* along_y) {
  if (along_x) *along_x = length / g_oli_graphic.scale_x;
  if (along_y) *along_y = length / g_oli_graphic.scale_y;
}

void Oli_Model_To_Paper(double x, double y, double* bx, double* by) {
  Oli_Turn_Point(&x, &y);
  if (bx) *bx = x * g_oli_graphic.scale_x;
  if (by) *by = y * g_oli_graphic.scale_y;
}

int Oli_Pick_Drawing_Scale(double paper_w, double paper_h, double model_w, double model_h, int n,
                           const double denominators[]) {
  const double fit = std::fmin(paper_w / model_w, paper_h / model_h);
  for (int i = 0; denominators && i < n; ++i) {
    if (fit > 1.0 / denominators[i]) return i;
  }
  // Shown as a box whatever the message mode says; a batch run logs it.
  Msg_Show_Text_Box(
      "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
      "  -> Geometriedaten überprüfen und korrigieren.");
  return -1;
}

int Oli_Graphic_Status(void) {
  OliDoc* s = g_oli_graphic.stream;
  return (s && !std::ferror(s)) ? 0 : -1;
}

void Oli_Turn_Point_By(double* x, double* y, double angle) { Transform_Points(x, y, 1, 0.0, 0.0, angle, 1.0); }
