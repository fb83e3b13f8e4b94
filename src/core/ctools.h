#pragma once
// Numeric geometry tools of the design and its drawings: interpolation on
// segments, point tests against lines, segments and polygons, intersections
// of lines, segments and circles, polygon area, centroid, offset and common
// outline, the choice of a drawing scale, and numeric one-liners. Independent
// of the point-list kernel (polygon2d.h) and with tolerances of its own
// (1e-6 for coordinates, determinants and parameters). Polygons are parallel
// arrays x[n], y[n], closed implicitly. No routine changes an input array it
// does not document as changed in place.

// y on the segment at x; 1 when x lies within [x1, x2] (tolerance 1e-4 |y|).
// A vertical segment gives the mean of y1 and y2 at x = x1; y is written
// either way (0 with result 0 when there is no value).
int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double* y);
// Member p of a family of curves given by the segments of members p1 and p2:
// given = 1 finds *y at *x, any other given *x at *y. 1 when the coordinate
// lies within both segments and p between p1 and p2.
int Interpolate_Between_Segments(double p1, double xa1, double xb1, double ya1, double yb1, double p2, double xa2,
                                 double xb2, double ya2, double yb2, double p, double* y, double* x, int given);

// 1 inside or on the boundary (0.01), 0 outside or n < 1.
int Inside_Polygon(int n, const double x[], const double y[], double px, double py);
// The same with tol in place of 0.01; with tol <= -1e-6 the boundary counts
// as outside.
int Inside_Polygon_Tol(int n, const double x[], const double y[], double px, double py, double tol);
// 1 when the point lies on the infinite line through the two points; 0 for
// tol <= 0.
int Point_Collinear(double x1, double y1, double x2, double y2, double px, double py, double tol);
// 1 when the point lies on the segment farther than tol from both ends.
int Point_Strictly_On_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol);
// Distance from the segment: perpendicular where the foot lies inside it,
// otherwise to the nearer end.
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);

// Intersection of two infinite lines: 0 and the point, 1 and (0, 0) when
// parallel (|determinant| < 1e-6).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double* x, double* y);
// 0 and the crossing point when the segments cross, -1 when the lines meet
// outside a segment, 1 when parallel or, for a segment of no length, when
// that point is not on the other segment; (x, y) = (0, 0) unless 0.
int Segment_Crossing_Point(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double* x, double* y);
// 1 when the segments cross properly; touching at an end does not count.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// One intersection point of two circles (which selects the side): 0 and the
// point, 1 when they do not meet or share their centre. Without a point the
// outputs hold the midpoint of the centres. x, y may be null.
int Circle_Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2, int which,
                               double* x, double* y);

// Area (no sign), centroid and perimeter of the closed outline; the centroid
// is (0, 0) for an area not above 1e-6. Each output may be null.
void Polygon_Area_Centroid_Perimeter(int n, const double x[], const double y[], double* cx, double* cy,
                                     double* area, double* perimeter);
// Parallel offset in place: every edge moves by dist along its normal,
// outwards for dist > 0 whatever the orientation, and neighbouring edges are
// intersected again. 0 done or more than 50 points (nothing changed); 1 for
// n < 1 or an outline of (near) zero area (nothing changed).
int Offset_Polygon(int n, double x[], double y[], double dist);
// Outline of the common area of two simple polygons into x_out, y_out (room
// for max_out points), clockwise; n_out points.
void Polygon_Intersection_Outline(int n_a, const double x_a[], const double y_a[], int n_b, const double x_b[],
                                  const double y_b[], double x_out[], double y_out[], int* n_out, int max_out);

double Square(double x);
double Cube(double x);
// sqrt(dx^2 + dy^2); 0 when the sum is not positive.
double Point_Distance(double x1, double y1, double x2, double y2);
// -1 below -1e-6, 1 above 1e-6, else 0.
int Sign_With_Dead_Band(double x);
// Rounds the magnitude to the step, upwards from a fraction of 4/9 on; step 0
// counts as 1.
double Round_To_Step_Biased(double x, double step);
// Roots of x^2 + p x + q = 0: 0 with x1 >= x2, or 1 and both 0 when there is
// no real root.
int Solve_Quadratic(double p, double q, double* x1, double* x2);
// Integral over [a, b] of n equally spaced samples y[0 .. n-1] (y[0] at a,
// y[n-1] at b): trapezoid for two samples, Simpson's rule for an odd count,
// Simpson's rule with a three-eighths end panel for an even count. 0 for
// n <= 0 or a = b; a single sample stands for a constant.
double Simpson_Integral(double a, double b, int n, const double y[]);
// The factor 100/n by which the lengths of a drawing of width x height are
// multiplied to fit a box (n = 100 times the larger ratio of drawing to box,
// rounded up; a box side of 0.999 or less counts 0). Unless exact, n is raised
// to one of 1, 2, 3, 4, 5, 10, 15, 20, 25, 30 or a multiple of 5. n >= 1.
double Choose_Drawing_Scale(double width, double height, double box_width, double box_height, int exact);
