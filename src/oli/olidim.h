#pragma once
// Dimension lines of the printout's drawings: a line between two measured
// points with end marks and extension strokes, and the measured length as a
// text beside it, a half unit or a first decimal shown as a small raised
// digit. Model units of the current graphic block; heights are the text size
// parameter in paper centimetres (the text is 2.1 times as high).
//
// Placement: 0 text at the middle; -1 beyond the first point; 1 beyond the
// second; -2 and 2 beyond the first or second point only when the text is
// longer than the dimension. The dimensions return the extra offset of a text
// that did not fit (in units of 2 * height), 0 otherwise.

#include "core/ptrarr.h"

// Dimension style bits.
inline constexpr int OLI_DIM_NO_FIRST_END = 1;   // no stroke and mark at the first point
inline constexpr int OLI_DIM_NO_SECOND_END = 2;  // nor at the second
inline constexpr int OLI_DIM_DOTS = 8;           // dots instead of oblique ticks
inline constexpr int OLI_DIM_ALT_NUMBERS = 0x10; // whole units and metres always

void Oli_Set_Dimension_Style(int flags);
// Texts that do not fit alternate between two outside distances (on), or all
// take the first (off).
void Oli_Dimension_Stagger_On(void);
void Oli_Dimension_Stagger_Off(void);

// The common drawing: text_length is compared with the rounded length to
// decide whether the text fits between the points.
double Oli_Draw_Dimension_Line(double x1, double y1, double x2, double y2, double height, const char* text,
                               const char* superscript, double text_length, int placement);
// Length in drawing units, the first decimal raised.
double Oli_Draw_Dimension(double x1, double y1, double x2, double y2, double height, int placement);
// The same on the two points moved by distance to the left of P1 -> P2.
double Oli_Draw_Dimension_Offset(double x1, double y1, double x2, double y2, double distance, double height,
                                 int placement);
// Length in multiples of unit with a raised half unit (unit > 0) or a raised
// first decimal (unit < 0). Nothing (0) for a unit of 0.
double Oli_Draw_Dimension_Units(int placement, double x1, double y1, double x2, double y2, double height,
                                double unit);
double Oli_Draw_Dimension_In_Unit(double x1, double y1, double x2, double y2, double height, double unit,
                                  int placement);
// Length in metres, shown in centimetres below 1 m; nothing below 1 cm.
double Oli_Draw_Dimension_Metres(double x1, double y1, double x2, double y2, double height);

// Chain of metre dimensions of the points projected onto P1 -> P2, in order
// along it.
int Oli_Draw_Chain_Dimension(int n, const double* xs, const double* ys, double x1, double y1, double x2, double y2,
                             double height);

// A point of the point chains; made by Oli_Add_Dimension_Point, consumed and
// freed by the chains.
struct DimensionPoint {
  double x;
  double y;
};
// 1, or 0 when the point cannot be made.
int Oli_Add_Dimension_Point(PtrArray* array, double x, double y);

// Unit texts of the point chains: "cm" dimensions in multiples of unit_value,
// "mm" in drawing units, null or any other text in metres.
//
// Chain along the line through (x, y) at angle (radians), sorted by x
// ascending; the sorted form by mode 1 x descending, 2 x ascending,
// 3 y descending, 4 y ascending, any other mode in the given order. The
// points are freed and the array emptied; the result is the largest offset.
double Oli_Draw_Point_Chain_Dimension(PtrArray* array, const char* unit, double x, double y, double angle,
                                      double height, double unit_value, int placement);
double Oli_Draw_Point_Chain_Dimension_Sorted(PtrArray* array, const char* unit, double x, double y, double angle,
                                             double height, double unit_value, int placement, int sort_mode);
// Chain on a horizontal (modes 0 x descending, 2 x ascending: all y become
// position) or vertical line (1 y descending, 3 y ascending: all x become
// position); points that fall together are skipped. Another mode returns 0
// and leaves the points.
double Oli_Draw_Axis_Chain_Dimension(PtrArray* array, const char* unit, int mode, double position, double height,
                                     double unit_value, int placement);

// Comparators of DimensionPoint items for Ptrarr_Sort.
int Point_Cmp_X_Desc(const void* a, const void* b);
int Point_Cmp_X_Asc(const void* a, const void* b);
int Point_Cmp_Y_Desc(const void* a, const void* b);
int Point_Cmp_Y_Asc(const void* a, const void* b);
