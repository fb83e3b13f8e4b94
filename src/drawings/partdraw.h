#pragma once
// Small drawings of connection parts for the printout's sketches, detail
// drawings and profile sections: polygons, bands, rectangles, circles and
// hexagons, fillet-weld sections, weld symbols with their size label, the
// radius label, bolts in side view (along an axis or at any angle) and in
// plan view. Each writes one group of records into the graphic block the
// caller has open and changes nothing else.
//
// Model millimetres of the open block; angles in radians unless said. s is
// the model length of one centimetre of paper. Pens are plot-palette entries
// (after Plot_Reset_Palette: 0 black, 2 grey, 13 brown); a negative pen is
// none. A part whose dimensions or angle are not finite is not drawn.

// Height in centimetres of the box the profile section is fitted into when
// it chooses its own scale; 5 at program start.
extern int g_section_box_height;
void Partdraw_Set_Section_Box_Height(double height);

// Rotation about (cx, cy): a positive angle turns clockwise when y points
// up; angles within 0.001 of 0, pi/2, pi and 3pi/2 turn exactly.
void Partdraw_Rotate_Point(double* x, double* y, double cx, double cy, double angle);
// The same, leaving the point where it is within 0.001 of 0 or 2pi.
void Partdraw_Rotate_Point_Exact(double* x, double* y, double cx, double cy, double angle);
void Partdraw_Rotate_Points4(double xs[4], double ys[4], double cx, double cy, double angle);
void Partdraw_Rotate_Points6(double xs[6], double ys[6], double cx, double cy, double angle);
// Leaves the points unchanged within 0.001 of 0 or 2pi.
void Partdraw_Rotate_Points(double* xs, double* ys, int n, double cx, double cy, double angle);
// Three inner points of a quarter ellipse, at (k + i)·pi/8 for i = 1..3:
// (cx + rx·sin t, cy - ry·cos t); order < 0 writes them the other way round.
void Partdraw_Fillet_Arc_Points(double* xs, double* ys, int k, double cx, double cy, double rx, double ry, int order);
// n inner points at (k + i)·(pi/2)/(n + 1), reversed for order < 0.
void Partdraw_Arc_Points(double* xs, double* ys, int k, int n, int order, double cx, double cy, double rx, double ry);

// Filled (fill pen >= 0) and outlined (line weight and pen >= 0) shapes.
void Partdraw_Polygon(int n, const double* xs, const double* ys, int fill_pen, int fill_pattern, int line_weight,
                      int line_pen);
// The strip of width (dx, dy) along the segment.
void Partdraw_Band(double x1, double y1, double x2, double y2, double dx, double dy, int fill_pen, int fill_pattern,
                   int line_weight, int line_pen);
void Partdraw_Rectangle(double x1, double y1, double x2, double y2, int fill_pen, int fill_pattern, int line_weight,
                        int line_pen);
// w by h centred on (x, y), turned about it.
void Partdraw_Rotated_Rectangle(double x, double y, double w, double h, double angle, int fill_pen, int fill_pattern,
                                int line_weight, int line_pen);
// 16 corners from straight above, clockwise; nothing below a radius of 0.1.
void Partdraw_Circle(int fill_pen, int fill_pattern, int line_weight, double x, double y, double r, int line_pen);
// Nothing up to a radius of 0.1.
void Partdraw_Circle_Min_Radius(int fill_pen, int fill_pattern, int line_weight, double x, double y, double r,
                                int line_pen);
void Partdraw_Hexagon(int fill_pen, int fill_pattern, int line_weight, double x, double y, double r, int line_pen);
// n corners at 2pi·i/n clockwise from straight up.
void Partdraw_Regular_Polygon(double x, double y, double r, int n, int fill_pen, int fill_pattern, int line_weight,
                              int line_pen);
// Straight edges of length l at +-r from the centre line along x, closed by
// half circles; turned about the origin by the angle (degrees), then moved
// to (x, y).
void Partdraw_Slotted_Hole(double x, double y, double r, double l, double angle_degrees, int fill_pen,
                           int fill_pattern, int line_weight, int line_pen);

// Welds. The fillet triangle's angles run clockwise from +x when y points up.
void Partdraw_Fillet_Triangle(double x, double y, double a, double start, double span, int fill_pen, int line_weight,
                              int line_pen);
// Legs +x/-y (0), -y/-x (1), -x/+y (2), +y/+x (3).
void Partdraw_Fillet_Weld_Section(double x, double y, double a, int orientation, int fill_pen, int line_weight,
                                  int line_pen);
// Right angle at the second corner (x + dx, y), dx = -ax (0, 3) or +ax (1, 2).
void Partdraw_Weld_Triangle(int orientation, int fill_pen, int line_pen, double x, double y, double ax, double ay,
                            double angle);
// Leader from the weld point, reference line, "a<size>" and the weld
// triangle; direction 0..3 chooses the quadrant of the reference line.
inline constexpr int PARTDRAW_WELD_SINGLE = 0;
inline constexpr int PARTDRAW_WELD_DOUBLE = 1;
void Partdraw_Weld_Symbol(int kind, double x, double y, double a, int direction, double s, int fill_pen,
                          int line_weight, int line_pen);
void Partdraw_Fillet_Weld_Symbol(double x, double y, double a, int direction, double s, int fill_pen, int line_weight,
                                 int line_pen);
void Partdraw_Double_Fillet_Weld_Symbol(double x, double y, double a, int direction, double s, int fill_pen,
                                        int line_weight, int line_pen);
// "r<radius>" at the knee of a leader that is not drawn.
void Partdraw_Radius_Label(double x, double y, double r, int direction, double s, int fill_pen, int line_weight,
                           int line_pen);

// Bolts: r_s half the shank diameter, r_c half the width across corners of
// head and nut, k head height, m nut height, t1 and t2 the washers under
// head and nut, r_w half the washer diameter, r_h the hole radius. role >= 0:
// brown washers and black outlines; below 0 both in the fill pen.
void Partdraw_Bolt_Side_View(double x1, double y1, double x2, double y2, double r_s, double r_c, double k, double m,
                             double t1, double t2, double r_w, int direction, int fill_pen, int fill_pattern, int role);
// Direction 0 with x1 = x, x2 = x - L, turned about (x, y).
void Partdraw_Bolt_Side_View_Rotated(double x, double y, double L, double r_s, double r_c, double k, double m,
                                     double t1, double t2, double r_w, double angle, int fill_pen, int fill_pattern,
                                     int role);
// Washer, head and dashed hole circle, each its own group.
void Partdraw_Bolt_Plan_View(double x, double y, double r_h, double r_c, double r_w, int fill_pen, int fill_pattern,
                             int line_pen, int line_weight);
// The washer circle alone, or the hexagon and the hole; outlines only.
void Partdraw_Bolt_Plan_View_Outline(double x, double y, double r_h, double r_c, double r_w, int fill_pen,
                                     int fill_pattern, int line_weight, int line_pen);

// Building blocks of the bolt views. The hex body is the side view of a
// hexagon of width D across corners from (x, y): start chamfer L3, straight
// part L1, end chamfer L2; orientations 0 and 2 run towards +x, 1 and 3
// towards -y.
void Partdraw_Hex_Body(int orientation, int fill_pen, int fill_pattern, double x, double y, double L1, double L2,
                       double L3, double D, int role);
// The same running from (x, y) along the angle (0 is +x, turning as the
// rotation rule), with a whole-millimetre inset.
void Partdraw_Hex_Body_Rotated(int fill_pen, int fill_pattern, double x, double y, double L1, double L2, double L3,
                               double D, double angle, int role);
// Thread standing out of a nut: width W, length H (its sign gives the
// direction: orientations 0 and 2 run towards -x, 1 and 3 towards +y).
void Partdraw_Thread_End(int orientation, int fill_pen, int fill_pattern, double x, double y, double W, double H,
                         int role);
