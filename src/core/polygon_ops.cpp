/*
 * Tests points against polygons, measures and clips overlaps, and reshapes outlines. The boundary
 * length, the sampled overlap and the outward push all ask Point_In_Polygon where a point lies; it
 * repeats a ray count, up to five times, until a ray avoids the vertices. Routines that move or
 * remove points change the caller's arrays in place, while Cut_Polygon_By_Line hands its result
 * over in separate blocks. Coincidence is judged within small tolerances, not exactly.
 */
#include "core/polygon_ops.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/lines2d.h"
#include "core/numeric.h"
#include "core/polygon2d.h"
#include "core/polygon_props.h"
#include "core/sorting.h"
#include "core/ulmo.h"

namespace {

inline int Next(int i, int n) { return i + 1 == n ? 0 : i + 1; }
inline int Prev(int i, int n) { return i == 0 ? n - 1 : i - 1; }

inline bool Near(double a, double b) { return std::fabs(a - b) < NUM_TOLERANCE; }

// One count of the crossings of the half-line from P through R.
enum class RayCount { Done, Degenerate };

// Meets the whole line through P and R with each edge, then keeps crossings on the edge and ahead
// of P. Degenerate leaves the result unset, so the caller must try another R.
RayCount Count_Ray_Crossings(int n, const double x[], const double y[], double px, double py, double rx, double ry,
                             int* result) {
  const bool ray_vertical = std::fabs(px - rx) < NUM_TOLERANCE;
  const double m = ray_vertical ? NUM_HUGE : (ry - py) / (rx - px);
  const double b = py - m * px;
  int count = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    const double xa = x[i], ya = y[i], xb = x[j], yb = y[j];
    if ((Near(xa, px) && Near(ya, py)) || (Near(xb, px) && Near(yb, py))) {
      *result = 2;
      return RayCount::Done;
    }
    const bool edge_vertical = std::fabs(xb - xa) < NUM_TOLERANCE;
    double cx, cy;
    if (ray_vertical) {
      if (edge_vertical) continue;
      const double me = (yb - ya) / (xb - xa);
      cx = px;
      cy = ya + me * (px - xa);
    } else if (edge_vertical) {
      cx = xa;
      cy = m * cx + b;
    } else {
      const double me = (yb - ya) / (xb - xa);
      if (std::fabs(me - m) < NUM_TOLERANCE) continue;
      cx = (ya - me * xa - b) / (m - me);
      cy = m * cx + b;
    }
    if ((Near(cx, xa) && Near(cy, ya)) || (Near(cx, xb) && Near(cy, yb))) {
      if (Near(cx, px) && Near(cy, py)) {
        *result = 2;
        return RayCount::Done;
      }
      // A crossing at a vertex belongs to two edges, which would upset the odd-even count. The
      // direction is not yet tested, so a vertex behind P also asks for a new ray.
      return RayCount::Degenerate;
    }
    const bool in_x = cx >= std::min(xa, xb) - NUM_TOLERANCE && cx <= std::max(xa, xb) + NUM_TOLERANCE;
    const bool in_y = cy >= std::min(ya, yb) - NUM_TOLERANCE && cy <= std::max(ya, yb) + NUM_TOLERANCE;
    if (!in_x || !in_y) continue;
    // The crossing lies on this edge; if P is on the edge's line too, both lines meet at P, which
    // is then on the boundary.
    if (Point_Line_Distance(px, py, xa, ya, xb, yb) < NUM_TOLERANCE) {
      *result = 2;
      return RayCount::Done;
    }
    // For P within the largest x and y of the vertices, R lies above and to its right, so forward
    // crossings have both coordinates at or past P's. Points beyond either limit find none.
    if (ray_vertical ? cy >= py : (cx >= px && cy >= py)) count++;
  }
  *result = count % 2 == 1 ? 1 : 0;
  return RayCount::Done;
}

// Moves the kept points to the front in their order; their count.
int Compact(int n, double x[], double y[], const std::vector<char>& keep) {
  int count = 0;
  for (int i = 0; i < n; i++) {
    if (!keep[i]) continue;
    x[count] = x[i];
    y[count] = y[i];
    count++;
  }
  return count;
}

bool Centroid(int n, const double x[], const double y[], double* sx, double* sy) {
  Polygon_Centroid(n, x, y, sx, sy);
  return std::isfinite(*sx) && std::isfinite(*sy);
}

}  // namespace

// Gives 1 inside, 0 outside, 2 on the boundary and -1 for missing or empty lists; callers that
// test for non-zero therefore count the boundary as inside.
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py) {
  if (x == nullptr || y == nullptr || n < 1) return -1;
  if (n < 3) return 0;
  const double max_x = x[Index_Of_Extreme(n, x, 1)];
  const double max_y = y[Index_Of_Extreme(n, y, 1)];
  // The reference point lies beyond every vertex in x and in y.
  double rx = max_x > 0.5 ? 2 * max_x : 1.0;
  double ry = max_y > 0.5 ? 2 * max_y : 1.0;
  for (int attempt = 1; attempt < 6; attempt++) {
    int result = 0;
    if (Count_Ray_Crossings(n, x, y, px, py, rx, ry, &result) == RayCount::Done) return result;
    // The ray went through a vertex: turn it and count again.
    if (attempt % 2 == 1) {
      // Only one coordinate grows at a time, since scaling both would keep R on the same line
      // through the origin.
      rx *= 1.5;
    } else {
      ry *= 1.5;
    }
  }
  return 0;
}

// Walks A's edges, starting with the closing one, and adds up what lies in or on B. For A from
// (0,0) to (2,2) and B from (1,-1) to (3,3), both rectangles, bottom and top give 1 each and the
// right side 2, together 4.
double Boundary_Length_Inside(int n_a, const double x_a[], const double y_a[], int n_b, const double x_b[],
                              const double y_b[]) {
  if (n_a < 1 || x_a == nullptr || y_a == nullptr) return 0;
  double total = 0;
  std::vector<double> cx, cy, t;
  std::vector<int> order;
  double prev_x = x_a[n_a - 1], prev_y = y_a[n_a - 1];
  bool prev_in = Point_In_Polygon(n_b, x_b, y_b, prev_x, prev_y) != 0;
  for (int i = 0; i < n_a; i++) {
    const double cur_x = x_a[i], cur_y = y_a[i];
    const bool cur_in = Point_In_Polygon(n_b, x_b, y_b, cur_x, cur_y) != 0;
    cx.clear();
    cy.clear();
    for (int k = 0; k < n_b; k++) {
      const int j = Next(k, n_b);
      double ix, iy;
      if (Segment_Intersection(prev_x, prev_y, cur_x, cur_y, x_b[k], y_b[k], x_b[j], y_b[j], &ix, &iy) == 1) {
        cx.push_back(ix);
        cy.push_back(iy);
      }
    }
    if (cx.empty()) {
      if (prev_in && cur_in) total += std::hypot(cur_x - prev_x, cur_y - prev_y);
    } else {
      // The crossings in their order along the edge; each piece between two
      // of them lies wholly inside or outside B, which its midpoint tells.
      const double ex = cur_x - prev_x, ey = cur_y - prev_y;
      t.resize(cx.size());
      for (size_t k = 0; k < cx.size(); k++) t[k] = (cx[k] - prev_x) * ex + (cy[k] - prev_y) * ey;
      order.resize(cx.size());
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return t[p] < t[q]; });
      double ax = prev_x, ay = prev_y;
      // The extra pass at k = order.size() takes the piece up to the edge's end. A corner of B can
      // be found on both its edges; the zero-length piece between is skipped.
      for (size_t k = 0; k <= order.size(); k++) {
        const double bx = k < order.size() ? cx[order[k]] : cur_x;
        const double by = k < order.size() ? cy[order[k]] : cur_y;
        const double len = std::hypot(bx - ax, by - ay);
        if (len > 0 && Point_In_Polygon(n_b, x_b, y_b, (ax + bx) / 2, (ay + by) / 2) != 0) total += len;
        ax = bx;
        ay = by;
      }
    }
    prev_x = cur_x;
    prev_y = cur_y;
    prev_in = cur_in;
  }
  return total;
}

// Lays a grid over the box around both polygons and adds up the cells whose centres lie in or on
// both. Width and height run between the outermost hit centres: two equal 10 by 10 squares give
// cells of 0.1, area 100, but width 9.9.
int Polygon_Overlap_Sampled(int n1, const double x1[], const double y1[], int n2, const double x2[],
                            const double y2[], double* area, double* width, double* height) {
  *area = 0;
  *width = *height = -2 * NUM_HUGE;
  if (n1 < 3 || n2 < 3 || !x1 || !y1 || !x2 || !y2) return 0;
  double min_x = x1[0], max_x = x1[0], min_y = y1[0], max_y = y1[0];
  for (int k = 0; k < n1; k++) {
    min_x = std::min(min_x, x1[k]);
    max_x = std::max(max_x, x1[k]);
    min_y = std::min(min_y, y1[k]);
    max_y = std::max(max_y, y1[k]);
  }
  for (int k = 0; k < n2; k++) {
    min_x = std::min(min_x, x2[k]);
    max_x = std::max(max_x, x2[k]);
    min_y = std::min(min_y, y2[k]);
    max_y = std::max(max_y, y2[k]);
  }
  const double w = max_x - min_x, h = max_y - min_y;
  // A box without width or height holds no area; the cell counts below would
  // divide by it.
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return 0;
  int rows, cols;
  if (w > h) {
    // The shorter side gets 100 cells, the longer proportionally more up to 200: 30 by 20 gives
    // 150 columns, 100 by 10 gives 200. Capping before the cast keeps slender boxes within int.
    cols = static_cast<int>(std::min(200.0, w * 100 / h));
    rows = 100;
  } else {
    rows = static_cast<int>(std::min(200.0, h * 100 / w));
    cols = 100;
  }
  if (rows <= 0 || cols <= 0) return 0;
  const double cell_w = w / cols, cell_h = h / rows;
  double hit_min_x = NUM_HUGE, hit_max_x = -NUM_HUGE, hit_min_y = NUM_HUGE, hit_max_y = -NUM_HUGE;
  bool any = false;
  for (int i = 0; i < rows; i++) {
    const double sy = min_y + (i + 0.5) * cell_h;
    for (int j = 0; j < cols; j++) {
      const double sx = min_x + (j + 0.5) * cell_w;
      if (Point_In_Polygon(n1, x1, y1, sx, sy) == 0) continue;
      if (Point_In_Polygon(n2, x2, y2, sx, sy) == 0) continue;
      any = true;
      *area += cell_w * cell_h;
      hit_min_x = std::min(hit_min_x, sx);
      hit_max_x = std::max(hit_max_x, sx);
      hit_min_y = std::min(hit_min_y, sy);
      hit_max_y = std::max(hit_max_y, sy);
    }
  }
  if (any) {
    *width = hit_max_x - hit_min_x;
    *height = hit_max_y - hit_min_y;
  }
  return *area > 0 ? 1 : 0;
}

double Polygon_Overlap_Area(int n1, const double x1[], const double y1[], int n2, const double x2[],
                            const double y2[]) {
  double area, width, height;
  return Polygon_Overlap_Sampled(n1, x1, y1, n2, x2, y2, &area, &width, &height) == 1 ? area : 0;
}

// Keeps the part left of the directed line by walking the outline once, taking each vertex on that
// side and then the edge's meeting with the line. The square (0,0), (2,0), (2,2), (0,2) cut by
// (-1,1) to (3,1) gives (2,1), (2,2), (0,2), (0,1).
int Cut_Polygon_By_Line(int n, const double x[], const double y[], const double line_x[2], const double line_y[2],
                        int* count, double** out_x, double** out_y) {
  std::vector<double> px, py;
  int cut = 0;
  if (n >= 1 && x && y) {
    const double a = Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; i++) {
      const double side = (y[i] - line_y[0]) * c + (line_x[0] - x[i]) * s;
      // A vertex on the line rounds to 0 and is not kept here; it can enter only as a meeting
      // point below.
      if (Round_To_Decimals(side, 4) > 0) {
        px.push_back(x[i]);
        py.push_back(y[i]);
      }
      const int j = Next(i, n);
      const double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
      double ix, iy;
      if (Line_Segment_Intersection(&ix, &iy, line_x, line_y, ex, ey) == 1) {
        px.push_back(ix);
        py.push_back(iy);
        cut = 1;
      }
    }
  }
  *count = static_cast<int>(px.size());
  if (px.empty()) {
    Free_Block(out_x);
    Free_Block(out_y);
  } else {
    Assign_Double_Block(*count, out_x, px.data());
    Assign_Double_Block(*count, out_y, py.data());
  }
  return cut;
}

void Scale_About_Centroid(int n, double x[], double y[], double factor) {
  double sx, sy;
  if (n < 1 || !Centroid(n, x, y, &sx, &sy)) return;
  for (int k = 0; k < n; k++) {
    x[k] = sx + factor * (x[k] - sx);
    y[k] = sy + factor * (y[k] - sy);
  }
}

void Widen_About_Centroid(int n, double x[], double y[], double dx, double dy) {
  double sx, sy;
  if (n < 1 || !Centroid(n, x, y, &sx, &sy)) return;
  // Moves a value away from 0 by a fixed amount: with by = 5, 50 becomes 55 and -50 becomes -55.
  // Values that round to 0, level with the centroid, stay.
  auto widen = [](double r, double by) {
    if (Round_To_Decimals(r, 4) < 0) r -= by;
    if (Round_To_Decimals(r, 4) > 0) r += by;
    return r;
  };
  for (int k = 0; k < n; k++) {
    x[k] = sx + widen(x[k] - sx, dx);
    y[k] = sy + widen(y[k] - sy, dy);
  }
}

void Push_Vertices_Out(int n, double x[], double y[], double d) {
  double sx, sy;
  if (n < 1 || !Centroid(n, x, y, &sx, &sy)) return;
  std::vector<double> cx(n), cy(n);
  for (int k = 0; k < n; k++) {
    cx[k] = x[k] - sx;
    cy[k] = y[k] - sy;
  }
  for (int i = 0; i < n; i++) {
    const int p = Prev(i, n), q = Next(i, n);
    const double a1 = Line_Angle(cx[p], cy[p], cx[i], cy[i]);
    const double a2 = Line_Angle(cx[q], cy[q], cx[i], cy[i]);
    // On the counter-clockwise square with corners at +-1, corner (1,1) averages pi/2 and 0 to
    // pi/4, pointing outward; corner (1,-1) averages 0 and 3pi/2 to 3pi/4, pointing inward, so its
    // move is reversed.
    const double b = (a1 + a2) / 2;
    const double ux = d * std::cos(b), uy = d * std::sin(b);
    // (a1 + a2) / 2 is the bisector's direction or its opposite: the side that
    // lies outside the unmoved outline decides.
    if (Point_In_Polygon(n, cx.data(), cy.data(), cx[i] + ux, cy[i] + uy) == 0) {
      x[i] = cx[i] + ux + sx;
      y[i] = cy[i] + uy + sy;
    } else {
      x[i] = cx[i] - ux + sx;
      y[i] = cy[i] - uy + sy;
    }
  }
}

// A negative n means an open list of -n points. Edges shift by d to the left of their direction
// and neighbours are joined again: the open list (0,0), (10,0), (10,10) with d = 1 becomes (0,1),
// (9,1), (9,10).
void Offset_Point_List(double x[], double y[], int n, double d) {
  const bool open = n < 0;
  const int m = open ? -n : n;
  if (m <= 1 || m > 99) return;
  if (std::fabs(d) < NUM_TOLERANCE) return;
  // Shifted edges k: from (ax, ay) to (bx, by); closed lists include the edge
  // from the last point back to point 0.
  const int edges = (open || m == 2) ? m - 1 : m;
  // Sized to the limit of 99 points checked above; the two must change together.
  double ax[99], ay[99], bx[99], by[99];
  for (int k = 0; k < edges; k++) {
    const int j = Next(k, m);
    const double ex = x[j] - x[k], ey = y[j] - y[k];
    const double len = std::hypot(ex, ey);
    const double nx = len > 0 ? -ey / len * d : d;
    const double ny = len > 0 ? ex / len * d : 0;
    ax[k] = x[k] + nx;
    ay[k] = y[k] + ny;
    bx[k] = x[j] + nx;
    by[k] = y[j] + ny;
  }
  // Where shifted edges e and f meet: their intersection, or the midpoint of
  // the end of e and the start of f when they are parallel.
  auto meet = [&](int e, int f, double* px, double* py) {
    if (Line_Intersection(ax[e], ay[e], bx[e], by[e], ax[f], ay[f], bx[f], by[f], px, py) != 0) {
      *px = (bx[e] + ax[f]) / 2;
      *py = (by[e] + ay[f]) / 2;
    }
  };
  if (edges == 1) {
    x[0] = ax[0];
    y[0] = ay[0];
    x[1] = bx[0];
    y[1] = by[0];
    return;
  }
  double first_x, first_y, last_x, last_y;
  if (open) {
    first_x = ax[0];
    first_y = ay[0];
    last_x = bx[edges - 1];
    last_y = by[edges - 1];
  } else {
    meet(m - 1, 0, &first_x, &first_y);
    meet(m - 2, m - 1, &last_x, &last_y);
  }
  for (int k = 0; k + 2 < m; k++) meet(k, k + 1, &x[k + 1], &y[k + 1]);
  x[0] = first_x;
  y[0] = first_y;
  x[m - 1] = last_x;
  y[m - 1] = last_y;
}

// Keeps points with a left or straight turn, so the list must run counter-clockwise. In (0,0),
// (4,0), (2,1), (4,4) the cross product at (2,1) is -8 and the point goes. Turns are judged once,
// on the original neighbours.
int Remove_Reflex_Vertices(int n, double x[], double y[]) {
  if (n < 1) return 0;
  std::vector<char> keep(n);
  for (int i = 0; i < n; i++) {
    const int p = Prev(i, n), q = Next(i, n);
    const double cross = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
    keep[i] = cross >= 0;
  }
  return Compact(n, x, y, keep);
}

// Each point is compared with its successor, so the last of a run stays and a final point equal to
// the first goes. If all coincide the result is 0 and the arrays are unchanged.
int Remove_Repeated_Points(int n, double x[], double y[]) {
  if (n < 1) return 0;
  std::vector<char> keep(n);
  int kept = 0;
  for (int i = 0; i < n; i++) {
    const int j = Next(i, n);
    keep[i] = Round_To_Decimals(std::fabs(x[i] - x[j]), 5) != 0 || Round_To_Decimals(std::fabs(y[i] - y[j]), 5) != 0;
    kept += keep[i];
  }
  if (kept == 0) return 0;
  return Compact(n, x, y, keep);
}

int Count_Self_Crossings(int n, const double x[], const double y[], int closed) {
  if (closed ? n < 2 : n < 3) return 0;
  const int edges = closed ? n : n - 1;
  auto differs = [](double a, double b) { return Round_To_Decimals(std::fabs(a - b), 5) != 0; };
  int count = 0;
  for (int k = 0; k < edges - 1; k++) {
    const int k1 = Next(k, n);
    for (int j = k + 1; j < edges; j++) {
      const int j1 = Next(j, n);
      double ix, iy;
      if (Segment_Intersection(x[k], y[k], x[k1], y[k1], x[j], y[j], x[j1], y[j1], &ix, &iy) != 1) continue;
      // Neighbouring edges share a point, which is the start or end of edge k, so such meetings
      // are left out. The closed list (0,0), (2,2), (2,0), (0,2) counts 1, at (1,1).
      const bool at_start = !differs(ix, x[k]) && !differs(iy, y[k]);
      const bool at_end = !differs(ix, x[k1]) && !differs(iy, y[k1]);
      if (!at_start && !at_end) count++;
    }
  }
  return count;
}
