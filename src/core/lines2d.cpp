#include "core/lines2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numeric.h"
#include "core/polygon2d.h"
#include "core/ulmo.h"

namespace {

struct LineFrame {
  double c;
  double s;
};

LineFrame Frame(double x1, double y1, double x2, double y2) {
  const double a = Line_Angle(x1, y1, x2, y2);
  return {std::cos(a), std::sin(a)};
}

inline double Along(const LineFrame& f, double x, double y) { return x * f.c + y * f.s; }
inline double Across(const LineFrame& f, double x, double y) { return y * f.c - x * f.s; }
inline void From_Frame(const LineFrame& f, double u, double v, double* x, double* y) {
  *x = u * f.c - v * f.s;
  *y = u * f.s + v * f.c;
}

// p between a and b (either order) at the decimals.
bool Within(double p, double a, double b, int k) {
  return (Round_To_Decimals(a - p, k) <= 0 && Round_To_Decimals(p - b, k) <= 0) ||
         (Round_To_Decimals(b - p, k) <= 0 && Round_To_Decimals(p - a, k) <= 0);
}

bool Is_Zero(double v, int k) { return Round_To_Decimals(std::fabs(v), k) == 0; }

// Intersection of two infinite lines in slope form; false when parallel
// (both vertical, or slopes within the tolerance).
bool Slope_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* x, double* y) {
  const bool v1 = std::fabs(x2 - x1) < NUM_TOLERANCE;
  const bool v2 = std::fabs(x4 - x3) < NUM_TOLERANCE;
  const double m1 = v1 ? NUM_HUGE : (y2 - y1) / (x2 - x1);
  const double m2 = v2 ? NUM_HUGE : (y4 - y3) / (x4 - x3);
  if (v1 && v2) return false;
  if (v1) {
    *x = x1;
    *y = y3 + (x1 - x3) * m2;
    return true;
  }
  if (v2) {
    *x = x3;
    *y = m1 * x3 + (y1 - m1 * x1);
    return true;
  }
  if (std::fabs(m1 - m2) < NUM_TOLERANCE) return false;
  *x = (y3 - m2 * x3 + m1 * x1 - y1) / (m1 - m2);
  *y = m1 * *x + (y1 - m1 * x1);
  return true;
}

// The far end of a ray from P1 through P2: a segment long enough to stand for
// the ray against anything within the given coordinates.
void Ray_End(double x1, double y1, double x2, double y2, double reach, double* x, double* y) {
  Point_Along_Line(x1, y1, x2, y2, 1000.0 * std::max(1000.0, reach), 0, x, y);
}

int Store_Points(const std::vector<double>& px, const std::vector<double>& py, double** out_x, double** out_y) {
  const int count = static_cast<int>(px.size());
  if (count == 0) {
    Free_Block(out_x);
    Free_Block(out_y);
    return 0;
  }
  Assign_Double_Block(count, out_x, px.data());
  Assign_Double_Block(count, out_y, py.data());
  return count;
}

void Edge(int n, const double x[], const double y[], int k, double ex[2], double ey[2]) {
  const int j = k + 1 == n ? 0 : k + 1;
  ex[0] = x[k];
  ey[0] = y[k];
  ex[1] = x[j];
  ey[1] = y[j];
}

int Edge_Count(int n, int closed) { return closed ? (n >= 1 ? n : 0) : (n >= 2 ? n - 1 : 0); }

void Segment_Points(int n, const double x[], const double y[], int closed, double x1, double y1, double x2,
                    double y2, std::vector<double>& px, std::vector<double>& py) {
  const int edges = Edge_Count(n, closed);
  const size_t first = px.size();
  for (int k = 0; k < edges; k++) {
    double ex[2], ey[2], ix, iy;
    Edge(n, x, y, k, ex, ey);
    if (Segment_Intersection(ex[0], ey[0], ex[1], ey[1], x1, y1, x2, y2, &ix, &iy) == 1) {
      px.push_back(ix);
      py.push_back(iy);
    }
  }
  // A closed list meets the segment at its point 0 on its first and its last
  // edge.
  if (closed && px.size() - first >= 2 && px.back() == px[first] && py.back() == py[first]) {
    px.pop_back();
    py.pop_back();
  }
}

}  // namespace

void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end, double* x, double* y) {
  const LineFrame f = Frame(x1, y1, x2, y2);
  const double u = from_end ? Along(f, x2, y2) : Along(f, x1, y1);
  From_Frame(f, u + d, Across(f, x1, y1), x, y);
}

int Point_Along_Line_Signed(double x1, double y1, double x2, double y2, double d, double* x, double* y) {
  Point_Along_Line(x1, y1, x2, y2, d, d > 0 ? 0 : 1, x, y);
  return std::fabs(d) > std::hypot(x2 - x1, y2 - y1) ? 1 : 0;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals) {
  double line_y;
  if (x2 == x1) {
    line_y = y1 != y2 ? (x >= 0 ? NUM_HUGE : -NUM_HUGE) : y1;
  } else {
    line_y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  }
  return Round_To_Decimals(std::fabs(line_y - y), decimals) == 0 ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d) {
  const LineFrame f = Frame(*x1, *y1, *x2, *y2);
  const double dx = -d * f.s, dy = d * f.c;
  *x1 += dx;
  *y1 += dy;
  *x2 += dx;
  *y2 += dy;
}

double Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2) {
  const LineFrame f = Frame(x1, y1, x2, y2);
  return std::fabs(Across(f, x, y) - Across(f, x2, y2));
}

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y) {
  if (!Slope_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
    *x = 0;
    *y = 0;
    return 1;
  }
  return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* x, double* y) {
  if (Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
  return Within(*x, x1, x2, 5) && Within(*y, y1, y2, 5) && Within(*x, x3, x4, 5) && Within(*y, y3, y4, 5) ? 1
                                                                                                              : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* x, double* y) {
  const double reach = std::max({x1, y1, x2, y2, x3, y3, x4, y4});
  double ex, ey;
  Ray_End(x1, y1, x2, y2, reach, &ex, &ey);
  return Segment_Intersection(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double* x, double* y, const double line_x[2], const double line_y[2],
                              const double seg_x[2], const double seg_y[2]) {
  if (!Slope_Intersection(line_x[0], line_y[0], line_x[1], line_y[1], seg_x[0], seg_y[0], seg_x[1], seg_y[1], x,
                          y)) {
    *x = 0;
    *y = 0;
    const double dist = Point_Line_Distance(seg_x[0], seg_y[0], line_x[0], line_y[0], line_x[1], line_y[1]);
    return Is_Zero(dist, 8) ? 2 : 0;
  }
  return Within(*x, seg_x[0], seg_x[1], 8) && Within(*y, seg_y[0], seg_y[1], 8) ? 1 : 0;
}

int Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double* x_from, double* y_from, double* x_to, double* y_to) {
  *x_from = *y_from = *x_to = *y_to = 0;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x3 > x4) std::swap(x3, x4);
  if (y3 > y4) std::swap(y3, y4);
  const double m1 = x2 - x1 < NUM_TOLERANCE ? NUM_HUGE : (y2 - y1) / (x2 - x1);
  const double m2 = x4 - x3 < NUM_TOLERANCE ? NUM_HUGE : (y4 - y3) / (x4 - x3);
  if (std::fabs(m1 - m2) >= NUM_TOLERANCE) return 0;

  double xf, yf;
  if (x3 <= x1 && x1 <= x4) {
    xf = x1;
  } else if (x1 < x3 && x3 <= x2) {
    xf = x3;
  } else {
    return 0;
  }
  const double xt = std::min(x2, x4);
  double yt;
  if (std::fabs(m1) < NUM_TOLERANCE) {
    if (y1 != y3) return 0;
    yf = yt = y1;
  } else {
    if (y3 <= y1 && y1 <= y4) {
      yf = y1;
    } else if (y1 < y3 && y3 <= y2) {
      yf = y3;
    } else {
      return 0;
    }
    yt = std::min(y2, y4);
  }
  *x_from = xf;
  *y_from = yf;
  *x_to = xt;
  *y_to = yt;
  return 1;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double line_x[2], const double line_y[2],
                             double out_x[2], double out_y[2]) {
  const LineFrame f = Frame(line_x[0], line_y[0], line_x[1], line_y[1]);
  const double offset = Across(f, line_x[0], line_y[0]);
  const double h = Across(f, cx, cy) - offset;
  const double u0 = Along(f, cx, cy);
  const double t = std::fabs(h) - r;
  if (Round_To_Decimals(t, 5) > 0) return 0;
  if (Is_Zero(t, 5)) {
    From_Frame(f, u0, offset, &out_x[0], &out_y[0]);
    out_x[1] = out_x[0];
    out_y[1] = out_y[0];
    return 1;
  }
  const double w = std::sqrt(std::max(0.0, r * r - h * h));
  From_Frame(f, u0 - w, offset, &out_x[0], &out_y[0]);
  From_Frame(f, u0 + w, offset, &out_x[1], &out_y[1]);
  return 2;
}

int Segment_Circle_Intersection(double cx, double cy, double r, const double seg_x[2], const double seg_y[2],
                                int with_ends, double out_x[2], double out_y[2]) {
  out_x[0] = out_x[1] = out_y[0] = out_y[1] = 0;
  double px[2], py[2];
  if (Line_Circle_Intersection(cx, cy, r, seg_x, seg_y, px, py) < 2) return 0;
  int count = 0;
  for (int k = 0; k < 2; k++) {
    if (!Within(px[k], seg_x[0], seg_x[1], 5) || !Within(py[k], seg_y[0], seg_y[1], 5)) continue;
    if (!with_ends) {
      bool at_end = false;
      for (int e = 0; e < 2; e++) at_end |= Is_Zero(px[k] - seg_x[e], 5) && Is_Zero(py[k] - seg_y[e], 5);
      if (at_end) continue;
    }
    out_x[count] = px[k];
    out_y[count] = py[k];
    count++;
  }
  return count;
}

int Segment_Circle_Points(double cx, double cy, double r, const double seg_x[2], const double seg_y[2],
                          double out_x[2], double out_y[2]) {
  return Segment_Circle_Intersection(cx, cy, r, seg_x, seg_y, 1, out_x, out_y);
}

int Ray_Circle_Intersection(double cx, double cy, double r, const double ray_x[2], const double ray_y[2],
                            double out_x[2], double out_y[2]) {
  const double reach = std::max({ray_x[0], ray_y[0], ray_x[1], ray_y[1]});
  double sx[2] = {ray_x[0], 0}, sy[2] = {ray_y[0], 0};
  Ray_End(ray_x[0], ray_y[0], ray_x[1], ray_y[1], reach, &sx[1], &sy[1]);
  return Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, out_x, out_y);
}

int Point_In_Circle(double cx, double cy, double r, double x, double y) {
  const double t = std::hypot(x - cx, y - cy) - r;
  if (Is_Zero(t, 5)) return 2;
  return Round_To_Decimals(t, 5) < 0 ? 1 : 0;
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord) {
  *area = *depth = *chord = 0;
  if (r1 + r2 - d < 0) return 0;
  *depth = r1 + r2 - d;
  if (r1 + d <= r2) {
    *area = NUM_PI * r1 * r1;
    *depth = *chord = 2 * r1;
    return 1;
  }
  if (r2 + d <= r1) {
    *area = NUM_PI * r2 * r2;
    *depth = *chord = 2 * r2;
    return 1;
  }
  // Chord from the triangle r1, r2, d (Heron); rounding may leave the product
  // or the sine arguments just outside their range for nearly touching circles.
  const double s = (r1 + r2 + d) / 2;
  const double heron = std::max(0.0, s * (s - r1) * (s - r2) * (s - d));
  const double c = 4 / d * std::sqrt(heron);
  *chord = c;
  const double t1 = 2 * std::asin(std::min(1.0, c / 2 / r1));
  const double t2 = 2 * std::asin(std::min(1.0, c / 2 / r2));
  double a1 = r1 * r1 / 2 * (t1 - std::sin(t1));
  double a2 = r2 * r2 / 2 * (t2 - std::sin(t2));
  // When the chord lies beyond the centre of the smaller circle, most of that
  // circle is covered: its share is the larger segment. The depth along the
  // centre line stays r1 + r2 - d.
  const double reach = std::sqrt(d * d + c * c / 4);
  if (r2 < r1 && reach < r1) a2 = NUM_PI * r2 * r2 - a2;
  if (r1 < r2 && reach < r2) a1 = NUM_PI * r1 * r1 - a1;
  *area = a1 + a2;
  return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
  double area, depth, chord;
  Circle_Overlap(r1, r2, d, &area, &depth, &chord);
  return area;
}

// Open list: edges (k, k+1) for k = 0 .. n-2; up to two points per edge.
int Polyline_Circle_Points(int n, const double x[], const double y[], int /*unused*/, double cx, double cy, double r,
                           double** out_x, double** out_y) {
  std::vector<double> px, py;
  for (int k = 0; k + 1 < n; k++) {
    double sx[2] = {x[k], x[k + 1]}, sy[2] = {y[k], y[k + 1]}, ox[2], oy[2];
    const int found = Segment_Circle_Points(cx, cy, r, sx, sy, ox, oy);
    for (int i = 0; i < found; i++) {
      px.push_back(ox[i]);
      py.push_back(oy[i]);
    }
  }
  return Store_Points(px, py, out_x, out_y);
}

int Polyline_Circle_Points_Fixed(int n, const double x[], const double y[], int /*unused*/, double cx, double cy,
                                 double r, double out_x[], double out_y[]) {
  int count = 0;
  for (int k = 0; k + 1 < n; k++) {
    double sx[2] = {x[k], x[k + 1]}, sy[2] = {y[k], y[k + 1]}, ox[2], oy[2];
    const int found = Segment_Circle_Points(cx, cy, r, sx, sy, ox, oy);
    for (int i = 0; i < found; i++) {
      out_x[count] = ox[i];
      out_y[count] = oy[i];
      count++;
    }
    if (count > 9) break;
  }
  return count;
}

// Closed: n edges, the last back to point 0; open: n - 1 edges. A point equal
// to the one stored just before (6 decimals) is not stored again.
int Polygon_Line_Points(int n, const double x[], const double y[], int closed, const double line_x[2],
                        const double line_y[2], double** out_x, double** out_y) {
  std::vector<double> px, py;
  const int edges = Edge_Count(n, closed);
  for (int k = 0; k < edges; k++) {
    double ex[2], ey[2], ix, iy;
    Edge(n, x, y, k, ex, ey);
    if (Line_Segment_Intersection(&ix, &iy, line_x, line_y, ex, ey) != 1) continue;
    if (!px.empty() && Is_Zero(ix - px.back(), 6) && Is_Zero(iy - py.back(), 6)) continue;
    px.push_back(ix);
    py.push_back(iy);
  }
  return Store_Points(px, py, out_x, out_y);
}

int Polygon_Line_Points_Fixed(int n, const double x[], const double y[], int closed, const double line_x[2],
                              const double line_y[2], double out_x[], double out_y[]) {
  int count = 0;
  const int edges = Edge_Count(n, closed);
  for (int k = 0; k < edges && count < 10; k++) {
    double ex[2], ey[2], ix, iy;
    Edge(n, x, y, k, ex, ey);
    if (Line_Segment_Intersection(&ix, &iy, line_x, line_y, ex, ey) != 1) continue;
    if (count > 0 && Is_Zero(ix - out_x[count - 1], 5) && Is_Zero(iy - out_y[count - 1], 5)) continue;
    out_x[count] = ix;
    out_y[count] = iy;
    count++;
  }
  return count;
}

int Polygon_Segment_Points(int n, const double x[], const double y[], int closed, double x1, double y1, double x2,
                           double y2, double** out_x, double** out_y) {
  std::vector<double> px, py;
  Segment_Points(n, x, y, closed, x1, y1, x2, y2, px, py);
  return Store_Points(px, py, out_x, out_y);
}

int Polygon_Segment_Points_Fixed(int n, const double x[], const double y[], int closed, double x1, double y1,
                                 double x2, double y2, double out_x[], double out_y[]) {
  int count = 0;
  const int edges = Edge_Count(n, closed);
  for (int k = 0; k < edges && count < 10; k++) {
    double ex[2], ey[2], ix, iy;
    Edge(n, x, y, k, ex, ey);
    if (Segment_Intersection(ex[0], ey[0], ex[1], ey[1], x1, y1, x2, y2, &ix, &iy) != 1) continue;
    out_x[count] = ix;
    out_y[count] = iy;
    count++;
  }
  return count;
}

int Polygon_Polygon_Points(int n1, const double x1[], const double y1[], int closed1, int n2, const double x2[],
                           const double y2[], int closed2, double** out_x, double** out_y) {
  std::vector<double> px, py, bx, by;
  const int edges = Edge_Count(n1, closed1);
  for (int k = 0; k < edges; k++) {
    double ex[2], ey[2];
    Edge(n1, x1, y1, k, ex, ey);
    bx.clear();
    by.clear();
    Segment_Points(n2, x2, y2, closed2, ex[0], ey[0], ex[1], ey[1], bx, by);
    for (size_t i = 0; i < bx.size(); i++) {
      // Neighbouring edges of list 1 both find a crossing at their shared end.
      if (i == 0 && !px.empty() && bx[0] == px.back() && by[0] == py.back()) continue;
      px.push_back(bx[i]);
      py.push_back(by[i]);
    }
  }
  return Store_Points(px, py, out_x, out_y);
}
