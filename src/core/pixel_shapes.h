#pragma once
// Composite shapes of the screen sketches in screen pixels (y downwards) and
// the two number helpers every sketch uses. A negative colour or thickness
// leaves that part of a shape undrawn. Shapes that change the drawing colour
// put it back, except where said.

// sign(v) * trunc(|v| + 5/9): fractions from 4/9 on go away from zero.
int Px_Round(double v);
// Exactly 0, 1 or -1 when v lies within 0.001 of it, else v.
double Px_Snap_Unit(double v);

// Regular n-gon about (x, y); nothing when n > 64 (or below 1).
void Px_Circle(int x, int y, int radius, int n, int fill, int thickness, int outline);
// Annulus between r1 and r2 (a disc when there is no hole); nothing when n > 64.
void Px_Ring(int x, int y, int r1, int r2, int n, int fill, int thickness, int outline);
void Px_Filled_Rect(int x0, int y0, int x1, int y1, int colour);
// Text in font 4096 (kind 0), 4098 (kind 1) or 4097 (kind 2); align 1 makes it
// end at x. A negative colour keeps the current one.
void Px_Label(int x, int y, const char* text, int align, int colour, int kind);

// The arrows draw in the current colour; angles are radians, counter-clockwise
// on the screen; labels may be null.
void Px_Force_Arrow(int x, int y, int length, int reverse, const char* label, double angle);
void Px_Pointer_Arrow(int x, int y, int length, const char* label, double angle);
void Px_Arrow_Head(int x, int y, double angle);
void Px_Moment_Arrow(int x, int y, int size, int turn, const char* label, double angle);

// Root fillet in the corner (x, y); quadrant 0 lies right of and above it,
// 1 left and above, 2 left and below, 3 right and below.
void Px_Quarter_Circle(int x, int y, int r, int quadrant, int fill, int thickness);
// Measuring line with end marks; mode 0 labels above, 1 beside, 2 below the
// middle, other modes not at all. Leaves the text colour current.
void Px_Dimension_Line(int x0, int y0, int x1, int y1, const char* label, int mode);
// Circular segment on the 11.25-degree grid; angles in degrees, 0 pointing
// left of the centre and 90 below it; the chord closes the fill.
void Px_Arc_Segment(int x, int y, int radius, double start, double sweep, int fill, int outline, int thickness);
