#include "core/polygon_props.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric.h"

namespace {

inline int Next(int i, int n) { return i + 1 == n ? 0 : i + 1; }

inline double Cross(const double x[], const double y[], int i, int j) { return x[i] * y[j] - x[j] * y[i]; }

double Signed_Area(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) sum += Cross(x, y, i, Next(i, n));
  return sum / 2;
}

}  // namespace

int Polygon_Centroid(int n, const double x[], const double y[], double* xs, double* ys) {
  *xs = 0;
  *ys = 0;
  if (n < 1) {
    *xs = std::numeric_limits<double>::quiet_NaN();
    *ys = std::numeric_limits<double>::quiet_NaN();
    return 0;
  }
  double sx = 0, sy = 0, sa = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    const double c = Cross(x, y, i, j);
    sa += c;
    sx += c * (x[i] + x[j]);
    sy += c * (y[i] + y[j]);
  }
  // 6 A_s = 3 sum c_i.
  *xs = sx / (3 * sa);
  *ys = sy / (3 * sa);
  return 0;
}

Point2D Polygon_Centroid_Point(int n, const double x[], const double y[]) {
  Point2D p;
  Polygon_Centroid(n, x, y, &p.x, &p.y);
  return p;
}

double Polygon_Area(int n, const double x[], const double y[]) {
  if (n <= 0) return 0;
  return std::fabs(Signed_Area(n, x, y));
}

double Polygon_Perimeter(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    sum += std::hypot(x[j] - x[i], y[j] - y[i]);
  }
  return sum;
}

double Polygon_First_Moment_X(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    sum += Cross(x, y, i, j) * (y[i] + y[j]);
  }
  return sum / 6;
}

double Polygon_First_Moment_Y(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    sum += Cross(x, y, i, j) * (x[i] + x[j]);
  }
  return sum / 6;
}

double Polygon_Second_Moment_X(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    sum += Cross(x, y, i, j) * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
  }
  return sum / 12;
}

double Polygon_Second_Moment_Y(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    sum += Cross(x, y, i, j) * (x[i] * x[i] + x[i] * x[j] + x[j] * x[j]);
  }
  return sum / 12;
}

double Polygon_Product_Moment(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    sum += Cross(x, y, i, j) * (x[i] * y[j] + 2 * x[i] * y[i] + 2 * x[j] * y[j] + x[j] * y[i]);
  }
  return sum / 24;
}

int Polygon_Equivalent_Rectangle(int n, const double x[], const double y[], double* width, double* height,
                                 double* angle) {
  if (n < 1) {
    *width = *height = *angle = std::numeric_limits<double>::quiet_NaN();
    return 0;
  }
  *width = *height = *angle = 0;
  const double a_s = Signed_Area(n, x, y);
  if (!(a_s != 0) || !std::isfinite(a_s)) return 0;

  // Moments about the centroid, on a moved copy: the caller's points stay.
  double xs, ys;
  Polygon_Centroid(n, x, y, &xs, &ys);
  std::vector<double> mx(x, x + n), my(y, y + n);
  for (int k = 0; k < n; k++) {
    mx[k] -= xs;
    my[k] -= ys;
  }
  // Orientation only flips the signs of all three moments; take them positive.
  const double sgn = a_s > 0 ? 1.0 : -1.0;
  const double area = std::fabs(a_s);
  const double ix = sgn * Polygon_Second_Moment_X(n, mx.data(), my.data());
  const double iy = sgn * Polygon_Second_Moment_Y(n, mx.data(), my.data());
  const double ixy = sgn * Polygon_Product_Moment(n, mx.data(), my.data());

  // atan2 keeps equal moments (a square, a circle-like outline) finite; the
  // double angle is brought into [-pi/2, pi/2], the range of atan(2 I_xy / D).
  const double d = ix - iy, s = ix + iy;
  double two_a = std::atan2(2 * ixy, d);
  if (two_a > NUM_PI / 2) two_a -= NUM_PI;
  if (two_a < -NUM_PI / 2) two_a += NUM_PI;
  const double c2 = std::cos(two_a), s2 = std::sin(two_a);
  const double i1 = (s + d * c2) / 2 + ixy * s2;
  const double i2 = (s - d * c2) / 2 - ixy * s2;
  *angle = two_a / 2;
  if (!(i1 > 0) || !(i2 > 0)) return 0;
  *height = std::sqrt(std::sqrt(i1 / i2) * area);
  *width = area / *height;
  return 0;
}
