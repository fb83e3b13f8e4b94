#pragma once
// Lines, segments, rays and circles of the 2D geometry kernel: points along
// and across lines, distances, intersections, circle overlaps, and all
// crossing points of a point list with a line, a segment or a circle.
// Slopes and coordinates closer than 1e-5 are equal, a vertical line has the
// slope 1e100, and a point lies within a range when its differences to the
// range's ends, rounded to 5 (or 8) decimals, are not positive. Line frames
// are those of polygon2d.h.
//
// Growable outputs: pointers to two counted blocks (ulmo.h), null or existing;
// on return they hold exactly the points found, or are freed (null) when none
// were found. The caller frees them with Free_Block.

// Point at distance d along P1->P2, from P1 (from_end 0) or from P2.
void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end, double* x, double* y);
// From P1 when d > 0, from P2 when d <= 0; 1 when |d| exceeds the length.
int Point_Along_Line_Signed(double x1, double y1, double x2, double y2, double d, double* x, double* y);
// 1 when (x, y) lies on the line through P1, P2 at the decimals.
int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals);
// Moves both ends by d across the segment, left of P1->P2 for d > 0.
void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d);
// Perpendicular distance of (x, y) from the line through P1, P2.
double Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2);

// Intersection of the lines P1P2 and P3P4: 0 and the point, or 1 and (0, 0)
// when they are parallel.
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y);
// The point of Line_Intersection; 1 when it lies on both segments.
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* x, double* y);
// The ray from P1 through P2 against the segment P3P4.
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* x, double* y);
// 1 when the line meets the segment (8 decimals), 0 when not (point written);
// parallel: (0, 0) and 2 when the segment lies on the line, else 0.
int Line_Segment_Intersection(double* x, double* y, const double line_x[2], const double line_y[2],
                              const double seg_x[2], const double seg_y[2]);
// Overlap box of two segments of equal slope; 1 when they overlap.
int Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double* x_from, double* y_from, double* x_to, double* y_to);
// 0 miss, 1 touch (the point in both slots), 2 points ordered along the line.
int Line_Circle_Intersection(double cx, double cy, double r, const double line_x[2], const double line_y[2],
                             double out_x[2], double out_y[2]);
// Circle points on the segment (0, 1 or 2, at the front of out); a tangent
// counts none. with_ends 0 leaves out points lying at an end of the segment.
int Segment_Circle_Intersection(double cx, double cy, double r, const double seg_x[2], const double seg_y[2],
                                int with_ends, double out_x[2], double out_y[2]);
int Segment_Circle_Points(double cx, double cy, double r, const double seg_x[2], const double seg_y[2],
                          double out_x[2], double out_y[2]);
int Ray_Circle_Intersection(double cx, double cy, double r, const double ray_x[2], const double ray_y[2],
                            double out_x[2], double out_y[2]);
// 2 on the circle (5 decimals), 1 inside, 0 outside.
int Point_In_Circle(double cx, double cy, double r, double x, double y);
// Lens of two circles whose centres lie d apart: its area, depth along the
// centre line and chord; 1 when they overlap, else 0 with all outputs 0.
int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord);
double Circle_Overlap_Area(double r1, double r2, double d);

// All crossing points of a point list (see the table of each in the code).
// The int after y is not read.
int Polyline_Circle_Points(int n, const double x[], const double y[], int unused, double cx, double cy, double r,
                           double** out_x, double** out_y);
// Caller arrays of 11 points; stops once more than 9 are found.
int Polyline_Circle_Points_Fixed(int n, const double x[], const double y[], int unused, double cx, double cy,
                                 double r, double out_x[], double out_y[]);
int Polygon_Line_Points(int n, const double x[], const double y[], int closed, const double line_x[2],
                        const double line_y[2], double** out_x, double** out_y);
// Caller arrays of 10 points.
int Polygon_Line_Points_Fixed(int n, const double x[], const double y[], int closed, const double line_x[2],
                              const double line_y[2], double out_x[], double out_y[]);
int Polygon_Segment_Points(int n, const double x[], const double y[], int closed, double x1, double y1, double x2,
                           double y2, double** out_x, double** out_y);
// Caller arrays of 10 points.
int Polygon_Segment_Points_Fixed(int n, const double x[], const double y[], int closed, double x1, double y1,
                                 double x2, double y2, double out_x[], double out_y[]);
int Polygon_Polygon_Points(int n1, const double x1[], const double y1[], int closed1, int n2, const double x2[],
                           const double y2[], int closed2, double** out_x, double** out_y);
