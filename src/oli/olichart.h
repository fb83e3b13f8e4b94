#pragma once
// Charts of the printout: a graphic block scaled to a data range with both
// axes, ticks and an optional grid, into which the caller draws its curves in
// data coordinates; and a quick curve plot in a block of its own.

#include "platform/olidocfwd.h"

struct OliChart {
  double width;  // paper cm, margins included
  double height;
  double margin_top;  // cm
  double margin_right;
  double margin_bottom;
  double margin_left;
  double x_min, x_max;
  double y_min, y_max;
  int x_direction;  // 1 rightward, else leftward (3 also right-aligns the x label)
  int y_direction;  // 0 upward, else downward (2 also moves the y label's anchor)
  double x_step;    // <= 0: no ticks
  double y_step;
  int grid;         // non-zero: a dotted line at every tick
  char x_label[100];
  char y_label[100];
};

// 5 x 5 cm, margins 0.5 cm, ranges 0 to 100, no ticks, no grid, no labels.
void Oli_Chart_Init(OliChart* chart);
// Opens the chart's block and draws the axes: 0, or 1 when the chart is
// refused (an empty range or no room inside the margins; nothing written).
int Oli_Begin_Chart(OliDoc* stream, const OliChart* chart);
// Ends the block of an opened chart; nothing after a refused one.
void Oli_End_Chart(void);
// A block of width x height cm with both axes and the polyline through the
// points; the ranges always include 0. Nothing after a refused chart, for no
// points, or when the points span no range along an axis.
void Oli_Plot_Curve(OliDoc* stream, int n, const double* xs, const double* ys, int x_direction, int y_downward,
                    double width_cm, double height_cm);
