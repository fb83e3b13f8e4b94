/*
 * Works on whole point lists: moves them between frames, sets their turning direction, measures
 * directions and extents, and builds circles and rectangles. No state is kept between calls and
 * the caller supplies the storage. The orientation routines end in Orient_Polygon, which decides
 * by the sign of the shoelace area. Averaging of directions is done in degrees on non-negative
 * angles; the radian form converts there and back.
 */
#include "core/polygon2d.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/numeric.h"
#include "core/sorting.h"

namespace {

// Adds period while the value rounds below 0. Far negative values jump most
// of the way first, so a stray large angle cannot keep the loop busy; values
// that are not finite come back as they are.
double Add_Period_Until_Positive(double a, double period, int decimals) {
  if (!std::isfinite(a)) return a;
  // For -360100 with period 360 the jump adds 1000 periods and gives -100; the loop then needs one
  // step to reach 260.
  if (a < -1000.0 * period) a += period * std::floor(-a / period);
  while (Round_To_Decimals(a, decimals) < 0) a += period;
  return a;
}

int Round_Half_Away(double v) {
  double r = v >= 0 ? v + 0.5 : v - 0.5;
  if (!(r < static_cast<double>(INT_MAX))) return r > 0 ? INT_MAX : INT_MIN;  // NaN too
  if (r < static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

// Shoelace sum, the last point joined to the first: the square (0,0), (1,0), (1,1), (0,1) sums to
// 2 and gives 1, in reversed order -1.
double Signed_Area(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; i++) {
    int j = (i + 1 == n) ? 0 : i + 1;
    sum += x[i] * y[j] - x[j] * y[i];
  }
  return sum / 2;
}

}  // namespace

void Transform_Points(double x[], double y[], int n, double x0, double y0, double angle, double scale) {
  if (n < 1) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int k = 0; k < n; k++) {
    // Both differences are taken before x[k] is overwritten, since the new y needs the old x too.
    // With angle pi/2 and scale 1 about the origin, (1, 0) becomes (0, -1): the frame turns, not
    // the point.
    const double dx = x[k] - x0, dy = y[k] - y0;
    x[k] = scale * (c * dx + s * dy);
    y[k] = scale * (c * dy - s * dx);
  }
}

void Untransform_Points(double x[], double y[], int n, double x0, double y0, double angle, double scale) {
  if (n < 1 || scale == 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int k = 0; k < n; k++) {
    const double u = x[k], v = y[k];
    x[k] = x0 + (c * u - s * v) / scale;
    y[k] = y0 + (s * u + c * v) / scale;
  }
}

void Transform_Points_To_Int(double x[], double y[], int n, double x0, double y0, double angle, double scale,
                             int ix[], int iy[]) {
  Transform_Points(x, y, n, x0, y0, angle, scale);
  for (int k = 0; k < n; k++) {
    ix[k] = Round_Half_Away(x[k]);
    iy[k] = Round_Half_Away(y[k]);
  }
}

void Orient_Polygon(int n, double x[], double y[], int wish) {
  if (n <= 0) return;
  const double a = Signed_Area(n, x, y);
  const bool want_ccw = (wish & 1) != 0;
  if ((a < 0 && want_ccw) || (a > 0 && !want_ccw)) {
    // Reversing both arrays keeps the pairs together but makes the former last point number 0, so
    // indices held by a caller no longer fit.
    std::reverse(x, x + n);
    std::reverse(y, y + n);
  }
}

void Make_Counter_Clockwise(int n, double x[], double y[]) { Orient_Polygon(n, x, y, 1); }

void Make_Clockwise(int n, double x[], double y[]) { Orient_Polygon(n, x, y, 0); }

void Flip_Y_And_Orient(int n, const double x[], const double y[], double height, double out_x[], double out_y[]) {
  if (n <= 0) return;
  for (int k = 0; k < n; k++) {
    out_x[k] = x[k];
    out_y[k] = height - y[k];
  }
  Make_Counter_Clockwise(n, out_x, out_y);
}

double Line_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (dx > -NUM_TOLERANCE && dx < NUM_TOLERANCE) return y2 > y1 ? NUM_PI / 2 : 3 * NUM_PI / 2;
  // atan covers only directions to the right, so pi is added for those to the left: (0,0) to
  // (-1,-1) gives pi/4 + pi = 5pi/4, while (0,0) to (1,-1) stays at -pi/4.
  double a = std::atan((y2 - y1) / dx);
  if (x2 < x1) a += NUM_PI;
  return a;
}

double Line_Angle_Full(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < NUM_TOLERANCE) return dy > 0 ? NUM_PI / 2 : 3 * NUM_PI / 2;
  // Settled before atan2, so a tiny negative dy to the right gives exactly 0 instead of nearly
  // 2pi.
  if (std::fabs(dy) < NUM_TOLERANCE) return dx > 0 ? 0.0 : NUM_PI;
  double a = std::atan2(dy, dx);
  if (a < 0) a += 2 * NUM_PI;
  return a;
}

double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const double ux = x2 - x1, uy = y2 - y1, vx = x4 - x3, vy = y4 - y3;
  const double norm = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  if (!(norm > 0)) return 0;
  // Rounding can push the cosine of (anti)parallel lines just past 1.
  const double c = std::clamp((ux * vx + uy * vy) / norm, -1.0, 1.0);
  return std::atan2(std::sqrt(1 - c * c), c);
}

double Mean_Direction_Deg(double a, double b) {
  a = Add_Period_Until_Positive(a, 360.0, 3);
  b = Add_Period_Until_Positive(b, 360.0, 3);
  if (a < b) Swap_Doubles(&a, &b);
  // With a the larger, 350 and 10 give m = 180, on the far side; they are 340 apart, more than
  // 180, so m turns back to 0. Opposite directions such as 180 and 0 keep 90.
  double m = b - (b - a) / 2;
  if (Round_To_Decimals(a - b - 180, 3) > 0) m -= 180;
  return Add_Period_Until_Positive(m, 360.0, 3);
}

double Mean_Direction_Rad(double a, double b) {
  return Mean_Direction_Deg(a * 180 / NUM_PI, b * 180 / NUM_PI) * NUM_PI / 180;
}

double Normalize_Angle_Rad(double a) { return Add_Period_Until_Positive(a, 2 * NUM_PI, 4); }

double Projected_Width(int n, const double x[], const double y[], double angle) {
  if (n < 1) return 2 * NUM_HUGE;
  const double c = std::cos(angle), s = std::sin(angle);
  double lo = x[0] * c + y[0] * s, hi = lo;
  for (int k = 1; k < n; k++) {
    const double p = x[k] * c + y[k] * s;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  return hi - lo;
}

void Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2, double y2) {
  if (n < 1) return;
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  // The line's own across value; each point keeps its along value u and takes this v. On the line
  // y = 2 running right, (5, 7) becomes (5, 2).
  const double v = y1 * c - x1 * s;
  for (int k = 0; k < n; k++) {
    const double u = x[k] * c + y[k] * s;
    x[k] = u * c - v * s;
    y[k] = u * s + v * c;
  }
}

double Mirror_Value(double a, double b) { return 2 * b - a; }

int Circle_To_Polygon(double r, double cx, double cy, int n, double x[], double y[]) {
  if (n <= 0) return 0;
  // The polygon area n/2 R^2 sin t must equal pi r^2, hence R = r sqrt(t / sin t); for n = 4 that
  // is about 1.2533 r.
  const double t = 2 * NUM_PI / n;
  // One or two points enclose no area; they are put on the circle itself
  // instead of at the near-infinite radius the area rule would give.
  const double big_r = n >= 3 ? r * std::sqrt(t / std::sin(t)) : r;
  for (int k = 0; k < n; k++) {
    x[k] = cx + big_r * std::cos(k * t);
    y[k] = cy + big_r * std::sin(k * t);
  }
  return 0;
}

void Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
  x[0] = cx - w / 2;
  y[0] = cy - h / 2;
  x[1] = cx + w / 2;
  y[1] = cy - h / 2;
  x[2] = cx + w / 2;
  y[2] = cy + h / 2;
  x[3] = cx - w / 2;
  y[3] = cy + h / 2;
}

void Bounding_Box(int n, const double x[], const double y[], double* min_x, double* min_y, double* max_x,
                  double* max_y) {
  *min_x = NUM_HUGE;
  *min_y = NUM_HUGE;
  *max_x = -NUM_HUGE;
  *max_y = -NUM_HUGE;
  for (int k = 0; k < n; k++) {
    *min_x = std::min(*min_x, x[k]);
    *min_y = std::min(*min_y, y[k]);
    *max_x = std::max(*max_x, x[k]);
    *max_y = std::max(*max_y, y[k]);
  }
}
