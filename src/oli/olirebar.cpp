// Reinforcement layer label, bold text and leaders.

#include "oli/olirebar.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/polygon2d.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "core/numeric.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

const int kBarDiameters[OLI_REBAR_DIAMETER_COUNT] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
const char kSteelGrades[OLI_REBAR_GRADE_COUNT][14] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
constexpr int kLeaderLength = 255;

OliDoc* Stream() { return g_oli_graphic.stream; }
void Write_Solid() { Print_To_File(Stream(), " 38 %d %s %d\n", 0, " ", 0); }

// The leader's text, without trailing blanks (they take no room on the
// shoulder); returns its length.
__attribute__((format(printf, 2, 0))) double Format_Leader(char (&text)[kLeaderLength + 1], const char* format,
                                                           va_list ap) {
  Format_Va_Into(text, sizeof text, format, ap);
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  return static_cast<double>(n);
}

void Begin_Leader() {
  Oli_Begin_Group();
  Print_To_File(Stream(), " 4 %d\n", 1);
  Write_Solid();
}

// The leader from the target to the shoulder's end when the knee lies
// farther away, else to the knee; then the shoulder. True when it ends at
// the shoulder's end.
bool Draw_Leader(double x1, double y1, double x2, double y2, double end_x) {
  const double to_knee = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  const double to_end = (end_x - x1) * (end_x - x1) + (y2 - y1) * (y2 - y1);
  const bool at_end = to_knee > to_end;
  if (at_end)
    Oli_Draw_Line(x1, y1, end_x, y2);
  else
    Oli_Draw_Line(x1, y1, x2, y2);
  Oli_Draw_Line(x2, y2, end_x, y2);
  return at_end;
}

}  // namespace

void Oli_Draw_Rebar_Layer(double x1, double y1, double x2, double y2, double size_cm, int grade_index,
                          int diameter_index, double spacing, double area, double cover, double second_cover,
                          int bar_mark) {
  if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996) return;
  // A label must not name a bar or grade that is not in the tables.
  if (grade_index < 0 || grade_index >= OLI_REBAR_GRADE_COUNT) return;
  if (diameter_index < 0 || diameter_index >= OLI_REBAR_DIAMETER_COUNT) return;
  const OliGraphicState& g = g_oli_graphic;
  const double k = size_cm, sx = g.scale_x, sy = g.scale_y;

  Oli_Begin_Group();
  Print_To_File(Stream(), " 4 %d\n", 1);
  Write_Solid();
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  Oli_Draw_Line(x1 - k * c / sx, y1 - k * s / sy, x2 + k * c / sx, y2 + k * s / sy);
  const double px[2] = {x1, x2}, py[2] = {y1, y2};
  for (int i = 0; i < 2; ++i)
    Oli_Draw_Line(px[i] - 6 * k * s / sx, py[i] + 6 * k * c / sy, px[i] + 4.4 * k * s / sx,
                  py[i] - 4.4 * k * c / sy);
  const double dx = 0.8485281374238571 * k * std::cos(a + NUM_PI / 4) / sx;
  const double dy = 0.8485281374238571 * k * std::sin(a + NUM_PI / 4) / sy;
  for (int i = 0; i < 2; ++i) Oli_Draw_Line(px[i] - dx, py[i] - dy, px[i] + dx, py[i] + dy);

  Oli_Set_Text_Angle(a);
  Print_To_File(Stream(), " 13 %lf\n", 2.1 * k);
  Print_To_File(Stream(), " 8 %d\n", 6);
  const double mx = x1 + (x2 - x1) / 2, my = y1 + (y2 - y1) / 2;
  const double nx = -s, ny = c;
  char text[128];

  std::snprintf(text, sizeof text, "%5.2f cm²", area);
  Oli_Draw_Text_Rotated_Centered(mx + (1.6 * k / sy) * nx, my + (1.6 * k / sy) * ny, text);

  // The diameter sign is a picture in the blank room at the start of the text.
  const double t2x = mx + (4.8 * k / sy) * nx, t2y = my + (4.8 * k / sy) * ny;
  Print_To_File(Stream(), " 27 %.1f %.1f %%FONT%%\\%s\n", t2x * sx - 8.48 * k, t2y * sy + 1.3 * k, "DURCHM.OCM");
  std::snprintf(text, sizeof text, "   %d/%4.1f", kBarDiameters[diameter_index], spacing);
  Oli_Draw_Text_Rotated_Centered(t2x, t2y, text);

  Print_To_File(Stream(), " 13 %lf\n", 1.8 * k);
  std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, second_cover);
  Oli_Draw_Text_Rotated_Centered(mx - (1.6 * k / sy) * nx, my - (1.6 * k / sy) * ny, text);

  if (bar_mark >= 1)
    std::snprintf(text, sizeof text, "%s Nr. %i", kSteelGrades[grade_index], bar_mark);
  else
    std::snprintf(text, sizeof text, "%s", kSteelGrades[grade_index]);
  Oli_Draw_Text_Rotated_Centered(mx - (4.0 * k / sy) * nx, my - (4.0 * k / sy) * ny, text);
  Oli_End_Group();
}

void Oli_Draw_Text_Bold(double x, double y, const char* text) {
  const OliGraphicState& g = g_oli_graphic;
  const bool plot = g_cad_export.file != nullptr;
  if (plot) Cad_Open_Group();
  const double dx = 0.01 / g.scale_x, dy = 0.01 / g.scale_y;
  Oli_Draw_Text(x, y, text);
  Oli_Draw_Text(x + dx, y, text);
  Oli_Draw_Text(x, y + dy, text);
  Oli_Draw_Text(x + dx, y + dy, text);
  if (plot) Cad_Close_Group();
}

void Oli_Draw_Leader_Text(double x1, double y1, double x2, double y2, double height_cm, const char* format, ...) {
  char text[kLeaderLength + 1];
  va_list ap;
  va_start(ap, format);
  const double len = Format_Leader(text, format, ap);
  va_end(ap);
  const OliGraphicState& g = g_oli_graphic;
  const double th = height_cm, sy = g.scale_y;

  Begin_Leader();
  if (g_cad_export.file) {
    Cad_Set_Line_Type(0);
    Cad_Set_Pen(0);
    Cad_Set_Filling(5);
    Cad_Set_Font(4);
  }
  const double end_x = x2 + (len + 1) * th / sy;
  const bool at_end = Draw_Leader(x1, y1, x2, y2, end_x);
  const double ty = g.y_down == 1 ? y2 - 0.2 * th / sy : y2 + 0.2 * th / sy;
  if (at_end)
    Oli_Draw_Text_Rotated_Format(end_x - 0.6 * th / sy, ty, 2, 1, "%s", text);
  else
    Oli_Draw_Text_Rotated_Format(x2 + 0.6 * th / sy, ty, 2, 3, "%s", text);
  Oli_End_Group();
}

void Oli_Draw_Leader_Text_Marked(double x1, double y1, double x2, double y2, int no_marker, double height_cm,
                                 const char* format, ...) {
  char text[kLeaderLength + 1];
  va_list ap;
  va_start(ap, format);
  const double len = Format_Leader(text, format, ap);
  va_end(ap);
  const double th = height_cm, sy = g_oli_graphic.scale_y;
  const int y_down = g_oli_graphic.y_down;

  Begin_Leader();
  Print_To_File(Stream(), " 13 %lf\n", th);
  const double end_x = x2 + (len + 2) * 0.82 * th / sy;
  Draw_Leader(x1, y1, x2, y2, end_x);

  // Mirrored in a block whose y runs downward, so it keeps its side on paper.
  const double p = y_down == 1 ? -th : th;
  const double A = y2 + 0.2 * p / sy;
  Oli_Draw_Text_Rotated_Format(x2 + 0.1 * th / sy, A, 2, 3, "%s", text);

  Oli_Set_Fill_Pattern(1);
  if (g_cad_export.file) Cad_Set_Filling(0);
  const double H = x2 + len * th * 0.96 / sy;
  double xs[3] = {H, H + th / sy, H};
  double ys[3] = {A, A, A + p / sy};
  if (!no_marker && g_oli_graphic.filling_enabled) Oli_Fill_Triangle(xs, ys);
  Print_To_File(Stream(), " 4 %d\n", 2);
  if (!no_marker) Oli_Draw_Polygon(3, xs, ys);
  Oli_End_Group();
}
