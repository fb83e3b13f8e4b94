#pragma once
// Diagrams of the printout: values along a member line (internal-force
// curves) and distributions of a value over a height (stresses over a
// section's depth). Model units of the open graphic block.

// A diagram along the base line start -> end. The record owns its arrays.
struct OliLineDiagram {
  char name[12];      // copied, not drawn
  int fill_pattern;   // of the area; negative: no fill record
  double start_x, start_y;
  double end_x, end_y;
  int dashed_side;    // non-zero: a dashed line beside the base line
  int spare;
  int count;          // stations
  double* stations;   // distances from the start along the base line
  double* values;
  double value_scale;   // model length per value unit
  double label_offset;  // of the value labels beyond the curve, cm
  int decimals;         // of the value labels
  int side;             // non-zero: positive values right of start -> end
};

// Initial values; n > 0 allocates both arrays of n zeros, else they are null.
void Line_Diagram_Init(OliLineDiagram* diagram, int n);
// Copies everything; the destination's arrays are resized (or freed and
// cleared for a source without stations).
void Line_Diagram_Copy(OliLineDiagram* destination, const OliLineDiagram* source);
void Line_Diagram_Free(OliLineDiagram* diagram);
// The filled area between curve and base line, an ordinate at every station,
// value labels at the ends and at every local extreme with a sign circle at
// each extreme. Nothing for a base line under 1 mm on paper or no stations.
void Oli_Draw_Line_Diagram(const OliLineDiagram* diagram);

// Distribution of n values (2 to 100) at the stations over the box
// (x1, y1)-(x2, y2): the label column of width h (text height, cm) on the
// left, a title line below when the title is not empty. 1 when drawn, 0 when
// refused (nothing written). The caller's arrays are not changed.
int Oli_Draw_Distribution(double x1, double y1, double x2, double y2, const double* stations, const double* values,
                          int n, const char* label, const char* title, double h);
// The same with the n stations spaced evenly from first to last.
int Oli_Draw_Distribution_Even(double x1, double y1, double x2, double y2, double first, double last,
                               const double* values, int n, const char* label, const char* title, double h);
