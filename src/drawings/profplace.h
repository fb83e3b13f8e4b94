#pragma once
// One profile section being drawn: its profile, reference point, scale and
// the way its points reach the block (mirrors, then the turn about the
// reference point), shared by the parts of the section drawing.

#include "drawings/profdraw.h"
#include "drawings/profoutl.h"

struct SectionPlace {
  const SectionDrawOptions* o;
  const ProfileRecord* p;
  double x0, y0;  // reference point
  double s;       // model mm per cm of paper
  double turn;    // radians; 0 when the block carries the rotation
  bool mx, my;    // mirrors applied to the extras of the section
  int pen, weight;
  SectionFillets f;

  // A point of the unmirrored section to the block.
  void Point(double* x, double* y) const;
  // A fillet triangle given in the unmirrored section (grey, weight 1,
  // outlined in the line pen).
  void Triangle(double x, double y, double a, double start, double span) const;
  void Line(double x1, double y1, double x2, double y2, int pen, int weight) const;
  // A closed polygon of the unmirrored section: filled, grey edges.
  void Plate(int n, double* xs, double* ys, int fill_pen) const;
};

void Section_Draw_Web_Plates(const SectionPlace& c);
void Section_Draw_Stiffeners(const SectionPlace& c);
