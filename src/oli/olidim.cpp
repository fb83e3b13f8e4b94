// Dimension lines: single dimensions in drawing units, in units and in metres,
// and chains of them.

#include "oli/olidim.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/memory.h"
#include "core/numeric.h"
#include "core/polygon2d.h"
#include "core/sorting.h"
#include "core/textline.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "oli/oliarcs.h"
#include "oli/olilines.h"
#include "oli/olitext.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

// Half extent of the oblique tick per unit of text height.
constexpr double kTickHalf = 0.5656854249492381 * 1.5;
// A size on paper; Draw_End_Mark divides it by the scale to get drawing units.
constexpr double kDotDiameter = 0.075;

// The chain dimension's copies of its points.
double* s_chain_x = nullptr;
double* s_chain_y = nullptr;

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Whether a text at this angle on the page (radians, counter-clockwise) reads
// upside down: from above or from the left, as the page turns it.
bool Reads_Upside_Down(double radians) {
  // fmod keeps the sign, so a negative angle is lifted by a full turn: -100 degrees becomes 260
  // and reads upside down. The margin of 0.001 lets a text at 90 degrees stay as it is despite
  // rounding, while one at 270 is turned.
  double degrees = std::fmod(radians * NUM_RAD_TO_DEG, 360.0);
  if (degrees < 0) degrees += 360.0;
  return degrees > 90.001 && degrees <= 270.001;
}

// Oblique tick or dot at an end of the dimension line.
void Draw_End_Mark(TextLine* line, double px, double py, double a, double h) {
  const OliGraphicState& g = g_oli_graphic;
  if (g.dimension_style & OLI_DIM_DOTS) {
    const double d = kDotDiameter / g.scale_x;
    Oli_Set_Fill_Pattern_Into(line, 0);
    Oli_Draw_Dot_Into(line, px, py, d);
    return;
  }
  // The tick crosses the line at 45 degrees. Each component is divided by its own axis scale so
  // that the angle holds on paper when the scales differ.
  const double ex = std::cos(a + NUM_PI / 4) * h * kTickHalf / g.scale_x;
  double ey = std::sin(a + NUM_PI / 4) * h * kTickHalf / g.scale_y;
  // With y running down the sign change keeps the tick on a horizontal line rising to the right.
  if (g.y_down) ey = -ey;
  Oli_Draw_Line_Into(line, px - ex, py - ey, px + ex, py + ey);
}

// The dimension line with its extension strokes and end marks.
void Draw_Dimension_Strokes(TextLine* line, double x1, double y1, double x2, double y2, double a, double h) {
  const OliGraphicState& g = g_oli_graphic;
  const double c = std::cos(a), s = std::sin(a);
  const double sx = g.scale_x, sy = g.scale_y;
  // The line overruns both points by h, also at an end whose stroke and mark are switched off.
  Oli_Draw_Line_Into(line, x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);

  const bool first_end = !(g.dimension_style & OLI_DIM_NO_FIRST_END);
  const bool second_end = !(g.dimension_style & OLI_DIM_NO_SECOND_END);
  // Extension strokes from 4 h on the left of the line to 2 h on its right.
  if (first_end)
    Oli_Draw_Line_Into(line, x1 - 4 * s * h / sx, y1 + 4 * c * h / sy, x1 + 2 * s * h / sx, y1 - 2 * c * h / sy);
  if (second_end)
    Oli_Draw_Line_Into(line, x2 - 4 * s * h / sx, y2 + 4 * c * h / sy, x2 + 2 * s * h / sx, y2 - 2 * c * h / sy);
  if (first_end) Draw_End_Mark(line, x1, y1, a, h);
  if (second_end) Draw_End_Mark(line, x2, y2, a, h);
}

// Placement and compared text length of the unit forms: with -2 and 2 the
// text goes beyond an end only when it is longer than the dimension, and then
// never counts as not fitting.
void Choose_Placement(int placement, double u, double whole, double scale, int* p, double* t) {
  if ((placement == -2 || placement == 2) && u > whole) {
    *p = placement / 2;
    *t = 0.0;
  } else if (placement == -2 || placement == 2) {
    *p = 0;
    *t = 0.0;
  } else if (placement == -1 || placement == 1) {
    *p = placement;
    *t = scale * u;
  } else {
    *p = 0;
    *t = scale * u;
  }
}

bool Is_Unit(const char* unit, const char* name) { return unit && std::strcmp(unit, name) == 0; }

// One neighbour pair of a point chain, dimensioned as the unit text says.
double Dimension_By_Unit(const char* unit, const DimensionPoint& a, const DimensionPoint& b, double height,
                         double unit_value, int placement) {
  // Any other unit text, a null one included, is dimensioned in metres, where unit_value and
  // placement are not used. Only cm needs unit_value, and draws nothing when it is practically 0.
  if (Is_Unit(unit, "cm")) {
    if (std::fabs(unit_value) < 1e-5) return 0.0;
    return Oli_Draw_Dimension_Units(placement, a.x, a.y, b.x, b.y, height, unit_value);
  }
  if (Is_Unit(unit, "mm")) return Oli_Draw_Dimension(a.x, a.y, b.x, b.y, height, placement);
  return Oli_Draw_Dimension_Metres(a.x, a.y, b.x, b.y, height);
}

// Null entries are left out. The pointers still belong to the array, so the list is valid only
// until Free_Points, and its order only until the next sort.
std::vector<DimensionPoint*> Points_Of(const PtrArray* array) {
  std::vector<DimensionPoint*> points;
  for (int i = 0; i < Ptrarr_Count(array); ++i)
    if (auto* p = static_cast<DimensionPoint*>(Ptrarr_Get(array, i))) points.push_back(p);
  return points;
}

// The chains consume their points.
void Free_Points(PtrArray* array) {
  for (int i = 0; i < Ptrarr_Count(array); ++i) Mem_Free(__FILE__, __LINE__, "DimensionPoint", Ptrarr_Get(array, i));
  Ptrarr_Clear(array);
}

// Compares instead of subtracting: a difference of 0.4 cut to int would count as equal.
int Compare(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
// The sort hands over the stored points themselves, not the addresses of their slots as qsort
// would.
const DimensionPoint& Point(const void* item) { return *static_cast<const DimensionPoint*>(item); }

// Returns the largest distance factor of the drawn pairs, so the caller knows how much room the
// texts took. With fewer than two points it returns before anything is consumed, and the points
// stay in the array.
double Point_Chain(PtrArray* array, const char* unit, double x, double y, double angle, double height,
                   double unit_value, int placement, PtrArrayCompare order) {
  if (!array || Ptrarr_Count(array) < 2) return 0.0;
  // Each point moves onto the line: in the line's frame it takes the line's y.
  double lx = x, ly = y;
  Transform_Points(&lx, &ly, 1, 0.0, 0.0, angle, 1.0);
  for (DimensionPoint* p : Points_Of(array)) {
    Transform_Points(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    p->y = ly;
    Untransform_Points(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
  }
  // Sorting follows the projection, so it compares the places on the line and not the original
  // points. Without an order the points are joined as they were inserted.
  if (order) Ptrarr_Sort(array, order);
  // Collected anew because the sort may have changed the order.
  const std::vector<DimensionPoint*> points = Points_Of(array);
  double largest = 0.0;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    largest = std::fmax(largest, Dimension_By_Unit(unit, *points[i], *points[i + 1], height, unit_value, placement));
  Free_Points(array);
  return largest;
}

}  // namespace

// Replaces the whole set of flags; those not passed are switched off.
void Oli_Set_Dimension_Style(int flags) { g_oli_graphic.dimension_style = flags; }
void Oli_Dimension_Stagger_On(void) { g_oli_graphic.stagger = 1; }
void Oli_Dimension_Stagger_Off(void) { g_oli_graphic.stagger = 0; }

// All dimension forms end here with their finished texts. The result tells how far out the text
// went: 0.0 beside the line or beyond an end, 2.0 or 3.2 when it did not fit and was moved
// outside. text_length is in drawing units, like the points.
double Oli_Draw_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char* text,
                               const char* superscript, double text_length, int placement) {
  OliGraphicState& g = g_oli_graphic;
  text = Text_Or_Empty(text);
  superscript = Text_Or_Empty(superscript);

  // The records up to the text are written at once; the group end brings
  // the block rotation back.
  TextLine line(g.stream);
  Oli_Begin_Group_Into(&line);
  // The points take over the block rotation before it is set to 0; otherwise the drawing calls
  // below would work on unturned points.
  Oli_Turn_Point(&x1, &y1);
  Oli_Turn_Point(&x2, &y2);
  g.rotation = 0.0;

  const double L = Round_To_Decimals(Distance(x1, y1, x2, y2), 2);
  // Points that practically coincide give no direction. The group is still closed and written,
  // which restores the rotation.
  if (L < 0.01) {
    Oli_End_Group_Into(&line);
    line.Write();
    return 0.0;
  }

  // The second argument is the number of characters in the record and has to change with it. The
  // settings also go to the CAD export when its file is open.
  line.Piece(" 4 1\n", 5);
  if (g_cad_export.file) Cad_Set_Pen(1);
  line.Piece(" 38 0   0\n", 10);
  if (g_cad_export.file) Cad_Set_Line_Type(0);

  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double sx = g.scale_x, sy = g.scale_y;
  Draw_Dimension_Strokes(&line, x1, y1, x2, y2, a, h);

  // The text reads along the line, upright on the page.
  double text_angle = a;
  // Order matters: page direction and mirroring are applied first, because the upside-down test
  // needs the angle as it appears on the page. A text at 135 degrees is turned to 315.
  if (g.y_down) text_angle += NUM_PI;
  text_angle *= g.mirror_sign;
  // A text that would read upside down is turned here, not by the page: the
  // raised tenth stands after the text as it is read.
  const bool turned = Reads_Upside_Down(text_angle);
  if (turned) text_angle += NUM_PI;
  while (text_angle > NUM_TWO_PI) text_angle -= NUM_TWO_PI;
  g.text_angle = text_angle;
  if (g_cad_export.file) Cad_Set_Font(2);

  line.Piece(" 13 ", 4).Fixed(2.1 * h).Piece("\n 8 6\n", 6);
  // The gathered records must reach the stream before the text, which is written to it directly.
  line.Write();

  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  const double n = static_cast<double>(std::strlen(text));
  double result, tx, ty;
  // Only a centred text can be moved outside; an explicit -1 or 1 is obeyed whatever the length.
  if (text_length > L && placement == 0) {
    // Outside the line; with stagger on, neighbours alternate their distance.
    double factor;
    // The first text that does not fit stands at factor 2.8, the next at 4.0, then 2.8 again. With
    // h = 0.25 that is 1.4 and 2.0 on paper, against 0.4 for a text that fits.
    if (g.stagger && g.dimension_toggle) {
      factor = 4.0;
      result = 3.2;
      g.dimension_toggle = 0;
    } else {
      factor = 2.8;
      result = 2.0;
      g.dimension_toggle = 1;
    }
    const double o = 2 * h * factor / sy;
    tx = mx - s * o;
    ty = my + c * o;
  } else {
    // A text that fits ends the run, so the next one outside starts at the near distance again.
    g.dimension_toggle = 0;
    result = 0.0;
    const double o = 2 * h * 0.8 / sy;
    if (placement == -1) {
      // The centre lies n * h before the first point, n being the number of characters: "12.50"
      // moves back by 5 h, so longer texts keep clear of the end.
      tx = x1 - s * o - c * n * h / sx;
      ty = y1 + c * o - s * n * h / sy;
    } else if (placement == 1) {
      tx = x2 - s * o + c * n * h / sx;
      ty = y2 + c * o + s * n * h / sy;
    } else {
      tx = mx - s * o;
      ty = my + c * o;
    }
  }
  Oli_Draw_Text_Rotated_Centered(tx, ty, text);

  if (*superscript) {
    // After the main text, raised by a quarter of its height.
    const double th = 2.1 * h;
    const double side = turned ? -1.0 : 1.0;
    // With 4 characters and h = 0.25 the text height is 0.525, so the tenth stands 0.84 along and
    // 0.13 above on paper. For a turned text both change sign, because its reading direction runs
    // against the line.
    const double d = side * g.mirror_sign * 0.4 * n * th / sx;
    const double e = side * 0.25 * th / sy;
    Print_To_File(g.stream, " 13 %lf\n", 0.75 * th);
    Oli_Draw_Text_Angled(tx + c * d - s * e, ty + s * d + c * e, superscript);
  }
  Oli_End_Group();
  return result;
}

// Writes the whole units as text and the tenth as superscript: 12.34 is rounded to 12.3 and
// becomes "12" with a raised "3".
double Oli_Draw_Dimension(double x1, double y1, double x2, double y2, double height, int placement) {
  const double L1 = Round_To_Decimals(Distance(x1, y1, x2, y2), 1);
  const double w = std::trunc(L1 + 0.0001);
  char text[64], superscript[64];
  std::snprintf(text, sizeof text, "%.0f", w);
  // The blank is not an empty text, so the superscript step of Oli_Draw_Dimension_Line still runs
  // for whole lengths.
  if (L1 - w < 0.05)
    std::snprintf(superscript, sizeof superscript, " ");
  else
    std::snprintf(superscript, sizeof superscript, "%.0lf", (L1 - w) * 10);
  const double u = static_cast<double>(std::strlen(text)) * 2 * height / g_oli_graphic.scale_max;
  int p;
  double t;
  Choose_Placement(placement, u, w, 1.0, &p, &t);
  return Oli_Draw_Dimension_Line(x1, y1, x2, y2, height, text, superscript, t, p);
}

// Moves both points square to the line. A positive distance goes towards +y for a line running in
// +x.
double Oli_Draw_Dimension_Offset(double x1, double y1, double x2, double y2, double distance, double height,
                                 int placement) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  const double dx = -distance * std::sin(a), dy = distance * std::cos(a);
  return Oli_Draw_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, height, placement);
}

// The sign of unit chooses the rounding. With a distance of 123, a unit of -10 gives "12" with a
// raised "3", while 10 works in halves and gives "12" with a raised "5". In halves 12.2 becomes 12
// and 12.8 becomes 13.
double Oli_Draw_Dimension_Units(int placement, double x1, double y1, double x2, double y2, double height,
                                double unit) {
  const double G = std::fabs(unit);
  // A unit of 0 measures nothing (and would divide by zero).
  if (G < 1e-5) return 0.0;
  const double Lu = Round_To_Decimals(Distance(x1, y1, x2, y2) / G, 1);
  double w = std::trunc(Lu + 0.0001);
  const double f = Lu - w;
  char text[64], superscript[64] = "";
  if (unit <= 0) {
    std::snprintf(superscript, sizeof superscript, "%.0lf", f * 10);
  } else if (f >= 0.74999) {
    w = Round_To_Decimals(Lu, 0);
  } else if (f >= 0.25) {
    std::snprintf(superscript, sizeof superscript, "5");
  }
  // From 100 units on the number is written in hundreds with two decimals, 250 as "2.50", unless
  // the style asks for plain numbers.
  if (w < 100 || (g_oli_graphic.dimension_style & OLI_DIM_ALT_NUMBERS))
    std::snprintf(text, sizeof text, "%.0f", w);
  else
    std::snprintf(text, sizeof text, "%.2f", w * 0.01);
  // Counted in units, like w; Choose_Placement multiplies by G to get drawing units back.
  const double u = static_cast<double>(std::strlen(text)) * 2 * height / (G * g_oli_graphic.scale_max);
  int p;
  double t;
  Choose_Placement(placement, u, w, G, &p, &t);
  return Oli_Draw_Dimension_Line(x1, y1, x2, y2, height, text, superscript, t, p);
}

double Oli_Draw_Dimension_In_Unit(double x1, double y1, double x2, double y2, double height, double unit,
                                  int placement) {
  if (std::fabs(unit) < 1e-5) return 0.0;
  return Oli_Draw_Dimension_Units(placement, x1, y1, x2, y2, height, unit);
}

// Takes the coordinates as metres. Below 1 m the text is in centimetres: 0.365 gives "36" with a
// raised "5" and 0.368 gives "37". From 1 m on, or with the alternative numbers, it is in metres:
// 2.365 gives "2.36" with a raised "5".
double Oli_Draw_Dimension_Metres(double x1, double y1, double x2, double y2, double height) {
  const double L = Round_To_Decimals(Distance(x1, y1, x2, y2), 3);
  if (L < 0.01) return 0.0;
  const double c = L * 100;  // centimetres
  double m = std::trunc(c + 0.0001);
  const double f = Round_To_Decimals(c - m, 2);
  const bool half = f >= 0.25 && f < 0.74999;
  char text[64], superscript[64] = "";
  if (L < 1 && !(g_oli_graphic.dimension_style & OLI_DIM_ALT_NUMBERS)) {
    std::snprintf(text, sizeof text, "%.0f", c);
    if (half) {
      std::snprintf(superscript, sizeof superscript, "5");
      std::snprintf(text, sizeof text, "%.0f", m);
    }
  } else {
    // Three quarters of a centimetre or more count as a full one: 2.368 m is 236.8 cm, so m
    // becomes 237 and the text "2.37".
    if (Round_To_Decimals(c - 0.75 - m, 2) >= 0) m += 1;
    std::snprintf(text, sizeof text, "%.2f", m * 0.01);
    if (half) std::snprintf(superscript, sizeof superscript, "5");
  }
  const double t = static_cast<double>(std::strlen(text)) * height * 1.68 / g_oli_graphic.scale_x;
  return Oli_Draw_Dimension_Line(x1, y1, x2, y2, height, text, superscript, t, 0);
}

int Oli_Draw_Chain_Dimension(int n, const double* xs, const double* ys, double x1, double y1, double x2, double y2,
                             double height) {
  if (n < 2 || !xs || !ys) return Oli_Graphic_Status();
  // Works on copies, since the projection moves the points and the caller's arrays are const. The
  // copies live in file-wide pointers, so two chains cannot be drawn at the same time.
  Assign_Double_Block(n, &s_chain_x, xs);
  Assign_Double_Block(n, &s_chain_y, ys);
  Project_Points_On_Line(n, s_chain_x, s_chain_y, x1, y1, x2, y2);
  std::vector<int> order(static_cast<size_t>(n));
  // Sorts by x unless the line is vertical to five decimals, where all projected x agree and only
  // y can order the points. The comparison of the ends makes the chain run in the direction of the
  // line.
  if (Round_To_Decimals(std::fabs(x2 - x1), 5) != 0)
    Sort_Index_By_Value(n, s_chain_x, order.data(), x1 < x2);
  else
    Sort_Index_By_Value(n, s_chain_y, order.data(), y1 < y2);
  for (int k = 0; k + 1 < n; ++k) {
    const int i = order[k], j = order[k + 1];
    // Neighbours closer than 1 cm draw nothing, so duplicate points do no harm.
    Oli_Draw_Dimension_Metres(s_chain_x[i], s_chain_y[i], s_chain_x[j], s_chain_y[j], height);
  }
  Free_Block(&s_chain_x);
  Free_Block(&s_chain_y);
  return Oli_Graphic_Status();
}

int Oli_Add_Dimension_Point(PtrArray* array, double x, double y) {
  if (!array) return 0;  // no array: refused with 0, callers test for it
  // Must come from Mem_Malloc, because the chain functions release each point with Mem_Free once
  // it is drawn.
  auto* p = static_cast<DimensionPoint*>(Mem_Malloc(__FILE__, __LINE__, "DimensionPoint", sizeof(DimensionPoint)));
  if (!p) return 0;  // out of memory: the point is not added
  p->x = x;
  p->y = y;
  if (!Ptrarr_Insert(array, Ptrarr_Count(array), p)) {
    Mem_Free(__FILE__, __LINE__, "DimensionPoint", p);
    return 0;
  }
  return 1;
}

// On a line parallel to y all projected x agree, so this order says nothing there; the sorted form
// with mode 3 or 4 does.
double Oli_Draw_Point_Chain_Dimension(PtrArray* array, const char* unit, double x, double y, double angle,
                                      double height, double unit_value, int placement) {
  return Point_Chain(array, unit, x, y, angle, height, unit_value, placement, Point_Cmp_X_Asc);
}

double Oli_Draw_Point_Chain_Dimension_Sorted(PtrArray* array, const char* unit, double x, double y, double angle,
                                             double height, double unit_value, int placement, int sort_mode) {
  // A mode outside 1 to 4 leaves this null, and the points keep the order in which they were
  // added.
  PtrArrayCompare order = nullptr;
  switch (sort_mode) {
    case 1: order = Point_Cmp_X_Desc; break;
    case 2: order = Point_Cmp_X_Asc; break;
    case 3: order = Point_Cmp_Y_Desc; break;
    case 4: order = Point_Cmp_Y_Asc; break;
    default: break;
  }
  return Point_Chain(array, unit, x, y, angle, height, unit_value, placement, order);
}

double Oli_Draw_Axis_Chain_Dimension(PtrArray* array, const char* unit, int mode, double position, double height,
                                     double unit_value, int placement) {
  if (!array || Ptrarr_Count(array) < 2) return 0.0;
  static constexpr PtrArrayCompare kOrders[4] = {Point_Cmp_X_Desc, Point_Cmp_Y_Desc, Point_Cmp_X_Asc,
                                                 Point_Cmp_Y_Asc};
  // A refused mode leaves the points in the array, still to be released by the caller.
  if (mode < 0 || mode > 3) return 0.0;
  const bool along_x = mode == 0 || mode == 2;
  Ptrarr_Sort(array, kOrders[mode]);
  const std::vector<DimensionPoint*> points = Points_Of(array);
  double largest = 0.0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    DimensionPoint& a = *points[i];
    DimensionPoint& b = *points[i + 1];
    if (along_x) {
      // Points at the same place along the axis give no dimension: x values 0, 0, 3 yield a single
      // one from 0 to 3.
      if (std::fabs(b.x - a.x) < 1e-5) continue;
      // Both points move onto the dimension line. The sort coordinate stays untouched, so the next
      // pair can start from b.
      a.y = b.y = position;
    } else {
      if (std::fabs(b.y - a.y) < 1e-5) continue;
      a.x = b.x = position;
    }
    largest = std::fmax(largest, Dimension_By_Unit(unit, a, b, height, unit_value, placement));
  }
  Free_Points(array);
  return largest;
}

// The descending forms swap the arguments and so share one comparison with the ascending ones.
int Point_Cmp_X_Desc(const void* a, const void* b) { return Compare(Point(b).x, Point(a).x); }
int Point_Cmp_X_Asc(const void* a, const void* b) { return Compare(Point(a).x, Point(b).x); }
int Point_Cmp_Y_Desc(const void* a, const void* b) { return Compare(Point(b).y, Point(a).y); }
int Point_Cmp_Y_Asc(const void* a, const void* b) { return Compare(Point(a).y, Point(b).y); }
