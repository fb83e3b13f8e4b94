#pragma once
// The drawing kit of the screen sketches (profile sketch and joint sketch):
// turning pixel points, closed polygons, 16-point circles, hexagons, wedges
// and weld triangles, rectangles, and bolts in side and end view. Only the
// sketch's own sources and their tests include it.
//
// Screen pixels, x to the right, y downwards; angles in radians counter-
// clockwise as seen on the screen (0 right, pi/2 up). A negative fill colour
// means no fill, a negative line colour or thickness no outline. Every
// routine that sets the drawing colour puts the caller's colour back.
//
// Degenerate input draws nothing and leaves colour and line style alone: a
// point count below 1 or above PIX_MAX_POINTS, a null array, a non-finite
// angle, or a position or length beyond PIX_MAX_COORD pixels. No array is
// read beyond the count given.

// The most points one polygon may have (the platform's fill takes no more).
inline constexpr int PIX_MAX_POINTS = 130;
// Positions and lengths beyond this many pixels are taken as garbage.
inline constexpr int PIX_MAX_COORD = 1000000;

// ---------------------------------------------------------------------------
// Turning points in place about (cx, cy); nothing is drawn, and nothing
// moves when a point lies beyond PIX_MAX_COORD. Angles within
// 0.001 of 0, pi/2, pi and 3pi/2 use the exact sine and cosine of that value.

void Pix_Rotate_Points(int cx, int cy, int xs[], int ys[], int n, double angle);
void Pix_Rotate_Quad(int cx, int cy, int xs[4], int ys[4], double angle);
void Pix_Rotate_Point(int cx, int cy, int* x, int* y, double angle);

// ---------------------------------------------------------------------------
// Lines, polygons and simple shapes. A closed polygon is filled first, then
// its edges are drawn from point i to i + 1, the closing edge last.

// Drawn only when colour and thickness are both >= 0.
void Pix_Draw_Line(int x0, int y0, int x1, int y1, int line_colour, int thickness);
void Pix_Draw_Quad(const int xs[4], const int ys[4], int fill, int thickness, int line_colour);
void Pix_Draw_Hexagon_Points(const int xs[6], const int ys[6], int fill, int thickness, int line_colour);
// The outline is always 1 px.
void Pix_Draw_Octagon_Points(const int xs[8], const int ys[8], int fill, int line_colour);
void Pix_Draw_Polygon(int n, const int xs[], const int ys[], int fill, int thickness, int line_colour);
// Corners (x0, y0), (x1, y0), (x1, y1), (x0, y1).
void Pix_Draw_Rect(int x0, int y0, int x1, int y1, int fill, int thickness, int line_colour);
// Centred on (cx, cy) and turned about it.
void Pix_Draw_Rotated_Rect(int cx, int cy, int width, int height, double angle, int fill, int thickness,
                           int line_colour);
// 16 points, the first straight below the centre; nothing for r < 1.
void Pix_Draw_Circle16(int cx, int cy, int r, int fill, int thickness, int line_colour);
// Corners straight below and above the centre; nothing for r < 1.
void Pix_Draw_Hexagon(int cx, int cy, int r, int fill, int thickness, int line_colour);
// Triangle with its apex at (x, y) and two sides of the given length at the
// angles start and start + sweep.
void Pix_Draw_Wedge(int x, int y, int length, double start, double sweep, int fill, int thickness,
                    int line_colour);

// Weld triangles: the right angle at (x, y), two legs of the given length.
inline constexpr int PIX_QUADRANT_RIGHT_ABOVE = 0;
inline constexpr int PIX_QUADRANT_LEFT_ABOVE = 1;
inline constexpr int PIX_QUADRANT_LEFT_BELOW = 2;
inline constexpr int PIX_QUADRANT_RIGHT_BELOW = 3;
// Any other quadrant draws nothing.
void Pix_Draw_Weld_Triangle(int x, int y, int leg, int quadrant, int fill, int thickness, int line_colour);
// Only the two lower quadrants (2 and 3); other kinds draw nothing.
void Pix_Draw_Lower_Weld_Triangle(int x, int y, int leg, int kind, int fill, int thickness, int line_colour);
// Legs dx (to the left) and dy (downwards) from (x0, y0), the right angle at
// (x0 - dx, y0) when corner is non-zero, else at (x0, y0 + dy); turned about
// (x0, y0). The colours are not tested: a negative one draws nothing.
void Pix_Draw_Rotated_Right_Triangle(int x0, int y0, int dx, int dy, double angle, int corner, int fill,
                                     int line_colour);

// ---------------------------------------------------------------------------
// Bolts. The outline switch: >= 0 outlines head, nut, tip and shank in the
// line colour, < 0 in the fill colour. Washers are outlined in the line
// colour as given.

// Orientations of the axis-parallel block and tip: 1 and 3 vertical, any
// other horizontal.
inline constexpr int PIX_BOLT_HEAD_RIGHT = 0;
inline constexpr int PIX_BOLT_HEAD_UP = 1;
inline constexpr int PIX_BOLT_HEAD_LEFT = 2;
inline constexpr int PIX_BOLT_HEAD_DOWN = 3;

// Head or nut in side view: width w, near chamfer c at its base, straight
// part a, far chamfer b, the corners cut in by w / 12. Vertical orientations
// rise from (x, y) (negative lengths go down), the others extend to the right
// of it (negative lengths to the left).
void Pix_Draw_Chamfered_Block(int x, int y, int a, int b, int c, int w, int orientation, int fill, int outline,
                              int line_colour);
// The same block extending from (x, y) in the direction of the angle.
void Pix_Draw_Rotated_Chamfered_Block(int x, int y, int a, int b, int c, int w, double angle, int fill,
                                      int outline, int line_colour);
// The end standing out of the nut: a rectangle w wide and h long from (x, y),
// capped by a 45-degree trapezoid 3w / 20 deep beyond its far end. Vertical
// orientations run downwards for positive h, the others to the left.
void Pix_Draw_Bolt_Tip(int x, int y, int w, int h, int orientation, int fill, int outline, int line_colour);

// A bolt along a horizontal or vertical axis. Directions 0 and 2: x1 the
// right and x2 the left face of the plates, y1 (head) and y2 (nut) the axis.
// Directions 1 and 3: y1 the upper and y2 the lower face, x1 the axis.
// f half the shank width, g half the width of head and nut, h the head size,
// l the nut height, m and o the washers under head and nut (0: none), t the
// washers' half width.
void Pix_Draw_Bolt_Side(int x1, int y1, int x2, int y2, int f, int g, int h, int l, int m, int o, int t,
                        int direction, int fill, int outline, int line_colour);
// The same bolt along any axis: (x, y) on the face under the head, grip c to
// the other face, e half the shank width, f half the width of head and nut,
// g the head size, h the nut height, l and m the washers, o their half width.
// Angle 0 puts the head on the right.
void Pix_Draw_Rotated_Bolt_Side(int x, int y, int c, int e, int f, int g, int h, int l, int m, int o,
                                double angle, int fill, int outline, int line_colour);
// A bolt seen along its axis: washer circle, hexagon and, when hidden > 0,
// the dashed shank circle. A radius of 0 leaves its part out.
void Pix_Draw_Bolt_End_View(int x, int y, int hidden, int hexagon, int circle, int fill, int line_colour);

// ---------------------------------------------------------------------------
// Kept with the kit, not used by the sketches.

// The quad of a band from (x0, y0) to (x1, y1) offset by half of (wx, wy).
void Pix_Draw_Band(int x0, int y0, int x1, int y1, int wx, int wy, int fill, int thickness, int line_colour);
// Outlines only: circle, hexagon and a solid circle of the first radius.
void Pix_Draw_Bolt_End_View_Outline(int x, int y, int radius, int hexagon, int circle, int thickness,
                                    int line_colour);
// An oblong hole of two half circles length apart, turned by the angle in
// degrees; nothing for a radius below 1 or a length below the radius.
void Pix_Draw_Slot(int x, int y, int radius, int length, double degrees, int fill, int thickness,
                   int line_colour);
void Pix_Draw_Hole(int x, int y, int r, int fill, int thickness, int line_colour);
// Writes n points of a quarter ellipse (point i at the angle
// (k + i + 1) * (pi/2) / (n + 1) from the top); order < 0 reverses them.
void Pix_Quarter_Ellipse_Points(int cx, int cy, int rx, int ry, int xs[], int ys[], int k, int n, int order);
