#pragma once
// The joint sketch of the input pages and of the viewer: the whole
// connection of a position in screen pixels, fitted into a rectangle. The
// elevation shows the column (or the meeting beam ends of a splice) with its
// plates and stiffeners and the beams of the drawn sides; the full mode adds
// a view along each beam beside it.

#include "joint/jointdata.h"
#include "material/stbplate.h"
#include "sections/profile.h"

// Draws into (x1, y1)-(x2, y2). A scale below 0.001 fits the drawing into
// the rectangle (which is shrunk to the drawing and its 10-px margins); a
// larger one is used as it is. Returns the height of the rectangle used in
// pixels, or 0 when nothing could be drawn: a null model, a member profile
// the connection cannot take (a red message is drawn instead), a drawing
// without extent, a rectangle with no room or a value that is not a number.
int Draw_Joint_Sketch(int x1, int y1, int x2, int y2, double scale, ConnectionModel* m);

// mode 0 the full sketch, 1 the elevation only; value the side filter of a
// two-sided joint (0 right, 1 left, 2 both). The first call sets up the
// screen style. Returns value.
int Sketch_Set_Mode(int mode, int value);

// The bracket load values of side 0 or 1 (other sides are ignored): lever
// arm a, load height b, the loaded profile and its plate, the bearing length
// s_s and the load-display switch v (one for both sides). A null profile
// stores a null plate; a profile without plate stores s_s = 0.
void Sketch_Set_Side_Values(int side, double a, double b, ProfileRecord* profile, PlateRecord* plate, double s_s,
                            int v);

// What the last call of Draw_Joint_Sketch measured and used, for the tests.
struct SketchExtents {
  double W, H;      // mm
  double top[2];    // reference level of each side below the drawing's top edge, mm
  double x0;        // joint line of the first drawn side from the left edge, mm
  double s0, d1;    // start of the right front view and width of the left one, mm
  double SC;        // px per mm
  int x1, y1, x2, y2;  // the rectangle after the fit
};
const SketchExtents* Sketch_Last_Extents(void);
