#pragma once
// Point lists of the 2D geometry kernel: a count and two parallel double arrays
// owned by the caller, closed implicitly as a polygon (the last point joins the
// first). Counter-clockwise (y upwards) means a positive signed area. Here the
// whole-list operations every drawing needs: moving lists into and out of a
// rotated, scaled frame, orientation, directions and a few constructors.
//
// Line frame of a directed line P1->P2, used by the line operations: a =
// Line_Angle(P1, P2), c = cos a, s = sin a; along u = x c + y s, across
// v = y c - x s; back: x = u c - v s, y = u s + v c. A positive v relative to
// the line's own across value lies left of P1->P2.

struct Polygon2D {
  int n;
  double* x;
  double* y;
};

// In place: x' = scale (cos a (x - x0) + sin a (y - y0)),
// y' = scale (cos a (y - y0) - sin a (x - x0)). n < 1 does nothing.
void Transform_Points(double x[], double y[], int n, double x0, double y0, double angle, double scale);
// The inverse of Transform_Points, in place. A scale of 0 has no inverse and
// leaves the points unchanged.
void Untransform_Points(double x[], double y[], int n, double x0, double y0, double angle, double scale);
// Transform_Points (the doubles change too), then ix, iy = the results rounded
// half away from zero.
void Transform_Points_To_Int(double x[], double y[], int n, double x0, double y0, double angle, double scale,
                             int ix[], int iy[]);

// Reverses the list when its signed area has the unwanted sign; wish bit 0:
// 1 counter-clockwise, 0 clockwise. Area 0 leaves it unchanged.
void Orient_Polygon(int n, double x[], double y[], int wish);
void Make_Counter_Clockwise(int n, double x[], double y[]);
void Make_Clockwise(int n, double x[], double y[]);
// out = (x, height - y), made counter-clockwise; the input is not changed.
void Flip_Y_And_Orient(int n, const double x[], const double y[], double height, double out_x[], double out_y[]);

// Direction of P1->P2 in (-pi/2, 3pi/2]; a vertical (|dx| < 1e-5) or
// zero-length line gives pi/2 upwards, 3pi/2 otherwise.
double Line_Angle(double x1, double y1, double x2, double y2);
// Direction of P1->P2 in [0, 2pi).
double Line_Angle_Full(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between P2 - P1 and P4 - P3; 0 when either has no length.
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// The direction halfway between two directions in degrees, halving the
// smaller angle between them; in [0, 360).
double Mean_Direction_Deg(double a, double b);
// The same for directions in radians.
double Mean_Direction_Rad(double a, double b);
// a plus 2pi as often as needed to make it non-negative (4 decimals).
double Normalize_Angle_Rad(double a);
// Extent of the list in the direction angle; 2e100 for n < 1.
double Projected_Width(int n, const double x[], const double y[], double angle);
// In place: every point replaced by its foot on the line through P1 and P2.
void Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2, double y2);
// 2b - a.
double Mirror_Value(double a, double b);
// Regular n-gon with the area of the circle of radius r; point 0 on the
// positive x side. n <= 0 writes nothing. Result 0.
int Circle_To_Polygon(double r, double cx, double cy, int n, double x[], double y[]);
// The four corners counter-clockwise from the lower left.
void Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);
// Extents of the list; start at (1e100, 1e100, -1e100, -1e100), so n <= 0
// leaves those values.
void Bounding_Box(int n, const double x[], const double y[], double* min_x, double* min_y, double* max_x,
                  double* max_y);
