// Union of plate outlines by splitting every edge where it meets another one,
// keeping the pieces that have material on one side only, and tracing them
// into loops. Plates of a line model meet at junctions where their outlines
// overlap or share edges, so exact coincidences are the normal case: points
// are snapped to a tolerance scaled by the size of the whole set.

#include "sections/outlineunion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

using P = OutlinePoint;
constexpr double kTwoPi = 6.283185307179586;

double Cross(P o, P a, P b) { return (a.y - o.y) * (b.z - o.z) - (a.z - o.z) * (b.y - o.y); }
double Dist(P a, P b) { return std::hypot(a.y - b.y, a.z - b.z); }

struct Tolerance {
  double snap;  // points closer than this are one
  double side;  // offset of the test points beside an edge
};

Tolerance ToleranceOf(const std::vector<OutlineLoop>& polygons) {
  double y0 = INFINITY, y1 = -INFINITY, z0 = INFINITY, z1 = -INFINITY;
  for (const OutlineLoop& p : polygons)
    for (const P& q : p) {
      y0 = std::fmin(y0, q.y), y1 = std::fmax(y1, q.y);
      z0 = std::fmin(z0, q.z), z1 = std::fmax(z1, q.z);
    }
  const double size = std::fmax(std::fmax(y1 - y0, z1 - z0), 1e-6);
  return {size * 1e-9, size * 1e-6};
}

struct Edge {
  P a, b;
  std::vector<double> cuts;  // parameters along a-b where the edge is split
};

// The parameter of point q along a-b when q lies on the segment within tol.
bool OnSegment(const Edge& e, P q, double tol, double* t) {
  const double dy = e.b.y - e.a.y, dz = e.b.z - e.a.z, ll = dy * dy + dz * dz;
  if (ll == 0.0) return false;
  const double s = ((q.y - e.a.y) * dy + (q.z - e.a.z) * dz) / ll;
  if (s <= 0.0 || s >= 1.0) return false;
  if (std::fabs(Cross(e.a, e.b, q)) / std::sqrt(ll) > tol) return false;
  *t = s;
  return true;
}

// Splits both edges where they cross or where an end of one lies on the other.
void Split(Edge* e, Edge* f, double tol) {
  double t = 0.0;
  if (OnSegment(*e, f->a, tol, &t)) e->cuts.push_back(t);
  if (OnSegment(*e, f->b, tol, &t)) e->cuts.push_back(t);
  if (OnSegment(*f, e->a, tol, &t)) f->cuts.push_back(t);
  if (OnSegment(*f, e->b, tol, &t)) f->cuts.push_back(t);
  const double ry = e->b.y - e->a.y, rz = e->b.z - e->a.z, sy = f->b.y - f->a.y, sz = f->b.z - f->a.z;
  const double den = ry * sz - rz * sy;
  if (std::fabs(den) <= 1e-12 * std::hypot(ry, rz) * std::hypot(sy, sz)) return;
  const double qy = f->a.y - e->a.y, qz = f->a.z - e->a.z;
  const double te = (qy * sz - qz * sy) / den, tf = (qy * rz - qz * ry) / den;
  if (te > 0.0 && te < 1.0 && tf > 0.0 && tf < 1.0) {
    e->cuts.push_back(te);
    f->cuts.push_back(tf);
  }
}

// Points within the snap distance become one vertex (a grid of cells of that
// size, searched with their neighbours).
class Vertices {
 public:
  explicit Vertices(double snap) : cell_(snap) {}
  int Id(P p) {
    const long long cy = static_cast<long long>(std::floor(p.y / cell_));
    const long long cz = static_cast<long long>(std::floor(p.z / cell_));
    for (long long i = cy - 1; i <= cy + 1; ++i)
      for (long long j = cz - 1; j <= cz + 1; ++j) {
        auto it = grid_.find({i, j});
        if (it == grid_.end()) continue;
        for (int id : it->second)
          if (Dist(points_[static_cast<size_t>(id)], p) <= cell_) return id;
      }
    points_.push_back(p);
    const int id = static_cast<int>(points_.size()) - 1;
    grid_[{cy, cz}].push_back(id);
    return id;
  }
  P At(int id) const { return points_[static_cast<size_t>(id)]; }

 private:
  double cell_;
  std::vector<P> points_;
  std::map<std::pair<long long, long long>, std::vector<int>> grid_;
};

bool InsideAny(const std::vector<OutlineLoop>& polygons, P q) {
  for (const OutlineLoop& p : polygons)
    if (p.size() >= 3 && Outline_Loop_Contains(p, q.y, q.z)) return true;
  return false;
}

using Directed = std::pair<int, int>;

// The pieces of edge e between its cuts that bound the union, oriented so
// that the material lies on their left.
void BoundaryPieces(Edge& e, const std::vector<OutlineLoop>& polygons, const Tolerance& tol, Vertices* v,
                    std::set<Directed>* out) {
  e.cuts.push_back(0.0);
  e.cuts.push_back(1.0);
  std::sort(e.cuts.begin(), e.cuts.end());
  for (size_t i = 0; i + 1 < e.cuts.size(); ++i) {
    const double t0 = e.cuts[i], t1 = e.cuts[i + 1];
    const P a{e.a.y + t0 * (e.b.y - e.a.y), e.a.z + t0 * (e.b.z - e.a.z)};
    const P b{e.a.y + t1 * (e.b.y - e.a.y), e.a.z + t1 * (e.b.z - e.a.z)};
    const int ia = v->Id(a), ib = v->Id(b);
    if (ia == ib) continue;
    const P pa = v->At(ia), pb = v->At(ib);
    const double len = Dist(pa, pb), ny = -(pb.z - pa.z) / len, nz = (pb.y - pa.y) / len;
    const P m{(pa.y + pb.y) / 2, (pa.z + pb.z) / 2};
    const bool left = InsideAny(polygons, {m.y + tol.side * ny, m.z + tol.side * nz});
    const bool right = InsideAny(polygons, {m.y - tol.side * ny, m.z - tol.side * nz});
    if (left && !right) out->insert({ia, ib});
    if (right && !left) out->insert({ib, ia});
  }
}

// Clockwise angle from direction (ay, az) to (by, bz), in (0, 2 pi].
double ClockwiseAngle(double ay, double az, double by, double bz) {
  double a = std::atan2(az, ay) - std::atan2(bz, by);
  while (a <= 0.0) a += kTwoPi;
  while (a > kTwoPi) a -= kTwoPi;
  return a;
}

// Follows the pieces into loops, at a vertex with several ways on taking the
// sharpest left turn, so that areas touching at a point stay apart.
std::vector<std::vector<int>> Trace(const std::vector<Directed>& pieces, const Vertices& v) {
  std::map<int, std::vector<size_t>> leaving;
  for (size_t i = 0; i < pieces.size(); ++i) leaving[pieces[i].first].push_back(i);
  std::vector<char> used(pieces.size(), 0);
  std::vector<std::vector<int>> loops;
  for (size_t first = 0; first < pieces.size(); ++first) {
    if (used[first]) continue;
    std::vector<int> loop;
    size_t cur = first;
    bool closed = false;
    for (size_t steps = 0; steps <= pieces.size(); ++steps) {
      used[cur] = 1;
      loop.push_back(pieces[cur].first);
      const P from = v.At(pieces[cur].first), at = v.At(pieces[cur].second);
      size_t next = pieces.size();
      double best = INFINITY;
      for (size_t w : leaving[pieces[cur].second]) {
        if (used[w] && w != first) continue;
        const P to = v.At(pieces[w].second);
        const double a = ClockwiseAngle(from.y - at.y, from.z - at.z, to.y - at.y, to.z - at.z);
        if (a < best) best = a, next = w;
      }
      if (next == pieces.size()) break;
      if (next == first) {
        closed = true;
        break;
      }
      cur = next;
    }
    if (closed) loops.push_back(loop);
  }
  return loops;
}

// Drops points in the middle of a straight run (split points of the pieces).
OutlineLoop Simplify(const std::vector<int>& ids, const Vertices& v, double snap) {
  OutlineLoop loop;
  for (int id : ids) loop.push_back(v.At(id));
  bool changed = true;
  while (changed && loop.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < loop.size() && loop.size() >= 3; ++i) {
      const P a = loop[(i + loop.size() - 1) % loop.size()], b = loop[i], c = loop[(i + 1) % loop.size()];
      const double len = Dist(a, c);
      const bool through = (b.y - a.y) * (c.y - b.y) + (b.z - a.z) * (c.z - b.z) > 0.0;
      if (len > 0.0 && through && std::fabs(Cross(a, b, c)) / len <= snap) {
        loop.erase(loop.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return loop;
}

}  // namespace

double Outline_Loop_Area(const OutlineLoop& loop) {
  double s = 0.0;
  for (size_t i = 0; i < loop.size(); ++i) {
    const P a = loop[i], b = loop[(i + 1) % loop.size()];
    s += a.y * b.z - b.y * a.z;
  }
  return s / 2.0;
}

int Outline_Loop_Contains(const OutlineLoop& loop, double y, double z) {
  bool in = false;
  for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const P a = loop[i], b = loop[j];
    if ((a.z > z) != (b.z > z) && y < (b.y - a.y) * (z - a.z) / (b.z - a.z) + a.y) in = !in;
  }
  return in ? 1 : 0;
}

int Outline_Union(const std::vector<OutlineLoop>& polygons, std::vector<OutlineLoop>* loops) {
  loops->clear();
  std::vector<OutlineLoop> used;
  for (const OutlineLoop& p : polygons) {
    bool finite = p.size() >= 3;
    for (const P& q : p) finite = finite && std::isfinite(q.y) && std::isfinite(q.z);
    if (finite && Outline_Loop_Area(p) != 0.0) used.push_back(p);
  }
  if (used.empty()) return 0;
  const Tolerance tol = ToleranceOf(used);
  std::vector<Edge> edges;
  for (const OutlineLoop& p : used)
    for (size_t i = 0; i < p.size(); ++i) edges.push_back({p[i], p[(i + 1) % p.size()], {}});
  for (size_t i = 0; i < edges.size(); ++i)
    for (size_t j = i + 1; j < edges.size(); ++j) Split(&edges[i], &edges[j], tol.snap);
  Vertices v(tol.snap);
  std::set<Directed> pieces;
  for (Edge& e : edges) BoundaryPieces(e, used, tol, &v, &pieces);
  for (const std::vector<int>& ids : Trace({pieces.begin(), pieces.end()}, v)) {
    OutlineLoop loop = Simplify(ids, v, tol.snap);
    if (loop.size() >= 3 && std::fabs(Outline_Loop_Area(loop)) > tol.snap * tol.snap) loops->push_back(loop);
  }
  return static_cast<int>(loops->size());
}

int Outline_Regions(const std::vector<OutlineLoop>& loops, std::vector<int>* region_of) {
  region_of->assign(loops.size(), -1);
  int regions = 0;
  for (size_t i = 0; i < loops.size(); ++i)
    if (Outline_Loop_Area(loops[i]) > 0.0) (*region_of)[i] = regions++;
  for (size_t h = 0; h < loops.size(); ++h) {
    const OutlineLoop& hole = loops[h];
    if (Outline_Loop_Area(hole) >= 0.0) continue;
    // A point just beside the hole's first edge on its material side (the
    // left).
    const P a = hole[0], b = hole[1];
    const double len = Dist(a, b), off = len * 1e-6;
    const double y = (a.y + b.y) / 2 - off * (b.z - a.z) / len, z = (a.z + b.z) / 2 + off * (b.y - a.y) / len;
    double smallest = INFINITY;
    for (size_t o = 0; o < loops.size(); ++o) {
      const double area = Outline_Loop_Area(loops[o]);
      if (area > 0.0 && area < smallest && Outline_Loop_Contains(loops[o], y, z)) {
        smallest = area;
        (*region_of)[h] = (*region_of)[o];
      }
    }
  }
  return regions;
}
