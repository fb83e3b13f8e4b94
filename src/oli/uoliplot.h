#pragma once
// Graphic blocks of the printout: the block header, the writer state that every
// drawing primitive reads (stream, scales, rotation, axis directions, switches,
// bounding box), the model-to-block transform and the group bracket.
// A null stream is valid: the state is kept up to date, nothing is written.

#include "platform/olidocfwd.h"

// The writer's state, one instance for the run. Blocks do not nest.
struct OliGraphicState {
  OliDoc* stream = nullptr;        // receives every record
  OliDoc* saved_stream = nullptr;  // the one level of Oli_Push_Stream
  double scale_x = 0.0;            // paper centimetres per model unit
  double scale_y = 0.0;
  double scale_min = 0.0;
  double scale_max = 0.0;
  double text_factor = 0.0;  // 0.3 / scale_max
  double rotation = 0.0;     // radians; model points turn by minus this angle
  double text_angle = 0.0;   // radians
  int x_mode = 0;            // 1: x runs rightward, 3: leftward
  int y_down = 0;            // 1: y runs downward on the page
  int flip_mode = 0;         // 2: the plot file stores y as flip_sum - y
  double flip_sum = 0.0;     // y1 + y2 of the block box
  double mirror_sign = 1.0;  // -1 when exactly one axis is reversed
  double saved_text_angle = 0.0;  // the one save slot of Oli_Begin_Group
  double saved_rotation = 0.0;
  double bbox_min_x = 1e100;  // model coordinates drawn, unrotated
  double bbox_min_y = 1e100;
  double bbox_max_x = -1e100;
  double bbox_max_y = -1e100;
  int filling_enabled = 1;  // 0 turns every fill pattern into 0
  int color_records = 1;    // 0 suppresses records 50, 51, 52, 53, 59 to 62
  int layout_version = 338;
  int axis_crosses = 1;
  // Dimension lines.
  int dimension_style = 0;
  int stagger = 1;
  int dimension_toggle = 0;
  // Charts.
  int chart_open = 1;
  // Colours: the last colour given and its lightness change in percent.
  int line_r = 0, line_g = 0, line_b = 0;
  double line_lightness = 0.0;
  int fill_r = 0, fill_g = 0, fill_b = 0;
  double fill_lightness = 0.0;
  int style_value = 0;
};
extern OliGraphicState g_oli_graphic;

// Six captions of a block; 0..2 form the first group, 3..5 the second.
// A caption is present when its first character is not NUL.
struct OliGraphicCaptions {
  char text[6][80];
};

// Opens a block on the stream: the box (x1, y1)-(x2, y2) in model units gives
// the axis directions (x2 < x1: x runs leftward; y2 < y1: y runs downward).
// Returns the result of the last header write. The caller ends the block with
// the line " -1".
int Oli_Begin_Graphic(OliDoc* stream, double x1, double y1, double x2, double y2, double scale_x,
                      double scale_y, double rotation, const OliGraphicCaptions* captions);
int Oli_Begin_Graphic_Uniform(OliDoc* stream, double x1, double y1, double x2, double y2, double scale,
                              double rotation, const OliGraphicCaptions* captions);

// Group bracket " 30" / " 31". One save slot, not a stack: a group begun
// inside another overwrites what the outer begin saved.
int Oli_Begin_Group(void);
int Oli_End_Group(void);
// The same records gathered into a line of the printout's stream, for a
// primitive that writes its records at once.
class TextLine;
void Oli_Begin_Group_Into(TextLine* line);
void Oli_End_Group_Into(TextLine* line);
void Oli_Set_Fill_Pattern_Into(TextLine* line, int pattern);
// Before a plot entity is written while line gathers: when the plot file is
// the printout's stream, what is gathered goes first, keeping the order.
void Oli_Before_Plot_Write(TextLine* line);

void Oli_Set_Filling_Enabled(int flag);
int Oli_Set_Fill_Pattern(int pattern);
int Oli_Set_Line_Type(int type);
void Oli_Set_Color_Records(int flag);
int Oli_Get_Color_Records(void);
void Oli_Set_Layout_Version(int version);
int Oli_Get_Layout_Version(void);
void Oli_Set_Axis_Crosses(int flag);
void Oli_Set_Text_Angle(double radians);
double Oli_Get_Text_Angle(void);

void Oli_Push_Stream(OliDoc* stream);
void Oli_Pop_Stream(void);

void Oli_Reset_Bounding_Box(void);
void Oli_Get_Bounding_Box(double* min_x, double* min_y, double* max_x, double* max_y);

// A paper length in model units along x and along y; either pointer may be null.
void Oli_Paper_To_Model_Length(double length, double* along_x, double* along_y);
// Block coordinates of a model point; either pointer may be null.
void Oli_Model_To_Paper(double x, double y, double* bx, double* by);

// Index of the first denominator d with min(paper_w / model_w, paper_h / model_h)
// > 1 / d; -1 with a message box when none fits. The message mode is left as it
// is; in batch mode the box goes to the log.
int Oli_Pick_Drawing_Scale(double paper_w, double paper_h, double model_w, double model_h, int n,
                           const double denominators[]);

// For the primitives of the drawing writer.

// 0 while the current stream is open and has taken every write, else -1.
int Oli_Graphic_Status(void);
// Widens the bounding box by one model point.
inline void Oli_Extend_Bounding_Box(double x, double y) {
  OliGraphicState& g = g_oli_graphic;
  if (x < g.bbox_min_x) g.bbox_min_x = x;
  if (x > g.bbox_max_x) g.bbox_max_x = x;
  if (y < g.bbox_min_y) g.bbox_min_y = y;
  if (y > g.bbox_max_y) g.bbox_max_y = y;
}
// Turns a model point by the block rotation (the block's frame, unscaled).
void Oli_Turn_Point_By(double* x, double* y, double angle);
inline void Oli_Turn_Point(double* x, double* y) {
  const double angle = g_oli_graphic.rotation;
  const double dx = *x, dy = *y;
  if (angle == 0.0 && !__builtin_signbit(angle) && __builtin_isfinite(dx) && __builtin_isfinite(dy)) {
    // The turn by +0 as Transform_Points computes it (cosine 1, sine +0),
    // signed zeros included, without asking for the two: most drawings are
    // not turned and draw hundreds of thousands of points. (Where a NaN
    // arises, which of two NaNs comes out depends on the order of the
    // operands: such points take the general way.)
    *x = dx + 0.0 * dy;
    *y = dy - 0.0 * dx;
    return;
  }
  Oli_Turn_Point_By(x, y, angle);
}
