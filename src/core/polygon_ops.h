#pragma once
// Whole-polygon operations on point lists (polygon2d.h): point in polygon, the
// length of one outline inside another, sampled common area, cutting by a
// line, parallel offset, scaling, widening and pushing vertices about the
// centroid, and cleaning outlines. In-place operations change the caller's
// arrays; grown outputs are counted blocks (ulmo.h) the caller frees.

// -1 a null array or n < 1, 0 outside (also for n = 1 or 2), 1 inside,
// 2 on the boundary (1e-5).
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py);
// Length of the outline of A (closed) that lies inside B (boundary counts).
double Boundary_Length_Inside(int n_a, const double x_a[], const double y_a[], int n_b, const double x_b[],
                              const double y_b[]);
// Common area of two polygons (3 points or more each) sampled on a grid of at
// most 200 x 100 cells; width and height of the box of the samples that hit
// (-2e100 when none). 1 when the area is positive.
int Polygon_Overlap_Sampled(int n1, const double x1[], const double y1[], int n2, const double x2[],
                            const double y2[], double* area, double* width, double* height);
double Polygon_Overlap_Area(int n1, const double x1[], const double y1[], int n2, const double x2[],
                            const double y2[]);
// The part of the polygon left of the directed line line[0] -> line[1] into
// the caller's growable blocks (count points); 1 when the line crossed an edge.
int Cut_Polygon_By_Line(int n, const double x[], const double y[], const double line_x[2], const double line_y[2],
                        int* count, double** out_x, double** out_y);
// In place: p = s + factor (p - s), s the centroid. An outline without a
// centroid (zero area) is left as it is; so in the two below.
void Scale_About_Centroid(int n, double x[], double y[], double factor);
// In place: points left of / right of / below / above the centroid (4
// decimals) move outwards by dx or dy.
void Widen_About_Centroid(int n, double x[], double y[], double dx, double dy);
// In place: every vertex moves by d along the bisector of its corner, outwards.
void Push_Vertices_Out(int n, double x[], double y[], double d);
// In place parallel offset by d left of the direction of travel; n > 0 a
// closed outline, n < 0 an open polyline of |n| points; 2 .. 99 points.
void Offset_Point_List(double x[], double y[], int n, double d);
// Drops every vertex where the outline turns clockwise; the new count.
int Remove_Reflex_Vertices(int n, double x[], double y[]);
// Drops every point equal (5 decimals) to its successor, the last compared
// with the first; the new count (0 and the arrays untouched when none stays).
int Remove_Repeated_Points(int n, double x[], double y[]);
// Number of crossings between edges, not counted at the ends of the earlier
// edge; 0 means none.
int Count_Self_Crossings(int n, const double x[], const double y[], int closed);
