#pragma once
// Section properties of a plane outline given as a point list (polygon2d.h):
// area, perimeter, centroid, first, second and product moments by the
// closed-form sums over the edges, and the equivalent rectangle. Moments are
// taken about the origin and the coordinate axes as passed and carry the sign
// of the orientation (counter-clockwise positive); n <= 0 gives 0.

struct Point2D {
  double x;
  double y;
};

// Centroid of the outline (either orientation). n < 1 writes NaN to both; an
// outline of zero area has no centroid and gives non-finite values. Result 0.
int Polygon_Centroid(int n, const double x[], const double y[], double* xs, double* ys);
Point2D Polygon_Centroid_Point(int n, const double x[], const double y[]);
// Area without sign.
double Polygon_Area(int n, const double x[], const double y[]);
// Sum of the edge lengths, the closing edge included.
double Polygon_Perimeter(int n, const double x[], const double y[]);
// S_x = integral of y dA.
double Polygon_First_Moment_X(int n, const double x[], const double y[]);
// S_y = integral of x dA.
double Polygon_First_Moment_Y(int n, const double x[], const double y[]);
// I_x = integral of y^2 dA.
double Polygon_Second_Moment_X(int n, const double x[], const double y[]);
// I_y = integral of x^2 dA.
double Polygon_Second_Moment_Y(int n, const double x[], const double y[]);
// I_xy = integral of x y dA.
double Polygon_Product_Moment(int n, const double x[], const double y[]);
// The rectangle of the same area and the same ratio of principal moments about
// the centroid. angle (radians, in [-pi/4, pi/4]) is the turn that, applied to
// the outline about its centroid, brings its principal axes onto x and y;
// width then lies along x, height along y. The caller's points are not changed. n < 1 gives NaN for all three, an outline of zero area 0.
// Result 0.
int Polygon_Equivalent_Rectangle(int n, const double x[], const double y[], double* width, double* height,
                                 double* angle);
