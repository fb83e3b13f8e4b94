#pragma once
// The sketches of the connection-element sheets: the frame they share, two
// drawing helpers and the sketches of the two T-stubs. A sketch is a draw
// callback of a view area; it draws a copy of its record brought to the
// record's own units, so the record and the sheet's switches are exactly as
// before the call.

#include "anschluss/tstub.h"
#include "anschluss/tstubc.h"

// The pixel height of the frame the last sketch used: 0 when it drew
// nothing, 60 for the error notice.
extern int& g_elem_sketch_height;
// Back to the start: no sketch drawn.
void Elem_Sketch_Reset(void);

// A fillet-weld symbol with its corner at (x, y), reaching up and to the
// left (to_left nonzero) or to the right. Nothing for a size of 0 or less.
void Elemdoc_Draw_Weld_Triangle(int x, int y, int size, int to_left, int colour);
// A plate cut by a hole centred on x: the two parts beside the gap, from
// y_top down by height, left and right of x as far as left and right.
void Elemdoc_Draw_Holed_Plate(int x, int y_top, int gap, int height, int left, int right, int colour);

// Draw callbacks; user data the record, in the sheet's units.
void Elemdoc_Sketch_Tstub_Comp(int x0, int y0, int x1, int y1, void* tstub);
void Elemdoc_Sketch_Tstub(int x0, int y0, int x1, int y1, void* tstub);

// A rectangle filled in the colour with a black outline.
void Elemdoc_Sketch_Outlined(int x0, int y0, int x1, int y1, int fill);

// The frame of a sketch: the drawing origin, the scale in px per mm, the
// fitted frame's right and bottom edge.
struct ElemSketchFrame {
  int x0, y0, x1, y1;
  int xa, ya;
  double s;
};
// The error notice of a record that fails its check.
void Elemdoc_Sketch_Error(int x0, int y0);
// Fits a model of W x H mm with the margins mx, my and paints the fitted
// frame; 0 (and nothing painted) when there is nothing to draw.
int Elemdoc_Sketch_Fit(int x0, int y0, int x1, int y1, double W, double H, int mx, int my, ElemSketchFrame* f);
// Px_Round of a model length at the frame's scale.
int Elemdoc_Sketch_Px(const ElemSketchFrame& f, double mm);
