// Area integrals of outlines by the boundary: with Green's theorem every
// integral over the area is a line integral ∮ F dz along the outline, with
// F = y, y²/2, y·z, y·z², y³/3, y²·z/2. None of them has a dy term, so a
// horizontal cut contributes nothing: the moments of the part above a cut are
// the integrals along the boundary pieces above it.

#include "outline.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// Polynomial in c = cos θ and s = sin θ: k[a][b]·c^a·s^b.
struct TrigPoly {
  double k[6][6];
};

TrigPoly Poly_Const(double v) {
  TrigPoly p{};
  p.k[0][0] = v;
  return p;
}

TrigPoly Poly_Mul(const TrigPoly& x, const TrigPoly& y) {
  TrigPoly p{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      if (x.k[a][b] == 0.0) continue;
      for (int c = 0; a + c < 6; ++c)
        for (int d = 0; b + d < 6; ++d) p.k[a + c][b + d] += x.k[a][b] * y.k[c][d];
    }
  return p;
}

// Antiderivative of cos^a·sin^b, by the usual reduction formulas.
double Trig_Antiderivative(int a, int b, double t) {
  double c = std::cos(t), s = std::sin(t);
  if (a >= 2) return std::pow(c, a - 1) * std::pow(s, b + 1) / (a + b) + (a - 1.0) / (a + b) * Trig_Antiderivative(a - 2, b, t);
  if (b >= 2) return -std::pow(c, a + 1) * std::pow(s, b - 1) / (a + b) + (b - 1.0) / (a + b) * Trig_Antiderivative(a, b - 2, t);
  if (a == 0 && b == 0) return t;
  if (a == 1 && b == 0) return s;
  if (a == 0 && b == 1) return -c;
  return s * s / 2.0;  // a == 1, b == 1
}

double Poly_Integral(const TrigPoly& p, double t0, double t1) {
  double sum = 0.0;
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b)
      if (p.k[a][b] != 0.0) sum += p.k[a][b] * (Trig_Antiderivative(a, b, t1) - Trig_Antiderivative(a, b, t0));
  return sum;
}

void Add(AreaMoments* m, const AreaMoments& d) {
  m->A += d.A;
  m->Sy += d.Sy;
  m->Sz += d.Sz;
  m->Izz_o += d.Izz_o;
  m->Iyy_o += d.Iyy_o;
  m->Iyz_o += d.Iyz_o;
}

// ∮ F dz along the arc from angle t0 to t1.
AreaMoments Arc_Moments(const Segment& s, double t0, double t1) {
  TrigPoly Y = Poly_Const(s.c.y);
  Y.k[1][0] = s.r;
  TrigPoly Z = Poly_Const(s.c.z);
  Z.k[0][1] = s.r;
  TrigPoly D{};  // dz/dθ
  D.k[1][0] = s.r;
  TrigPoly YD = Poly_Mul(Y, D);
  TrigPoly YYD = Poly_Mul(Y, YD);
  AreaMoments m{};
  m.A = Poly_Integral(YD, t0, t1);
  m.Sy = Poly_Integral(YYD, t0, t1) / 2.0;
  m.Sz = Poly_Integral(Poly_Mul(YD, Z), t0, t1);
  m.Izz_o = Poly_Integral(Poly_Mul(Poly_Mul(YD, Z), Z), t0, t1);
  m.Iyy_o = Poly_Integral(Poly_Mul(YYD, Y), t0, t1) / 3.0;
  m.Iyz_o = Poly_Integral(Poly_Mul(YYD, Z), t0, t1) / 2.0;
  return m;
}

// ∮ F dz along the line between the parameters ta and tb (0 = p0, 1 = p1).
// The integrands are polynomials of degree 3 at most in the parameter, which
// the three-point Gauss rule integrates exactly.
AreaMoments Line_Moments(const Segment& s, double ta, double tb) {
  static const double x[3] = {-0.77459666924148337704, 0.0, 0.77459666924148337704};
  static const double w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double dy = s.p1.y - s.p0.y, dz = s.p1.z - s.p0.z;
  double half = (tb - ta) / 2.0, mid = (ta + tb) / 2.0;
  AreaMoments m{};
  for (int i = 0; i < 3; ++i) {
    double t = mid + half * x[i];
    double y = s.p0.y + t * dy, z = s.p0.z + t * dz;
    double f = w[i] * half * dz;
    m.A += f * y;
    m.Sy += f * y * y / 2.0;
    m.Sz += f * y * z;
    m.Izz_o += f * y * z * z;
    m.Iyy_o += f * y * y * y / 3.0;
    m.Iyz_o += f * y * y * z / 2.0;
  }
  return m;
}

AreaMoments Segment_Moments_Above(const Segment& s, double cut) {
  if (!s.is_arc) {
    double dz = s.p1.z - s.p0.z;
    if (dz == 0.0) return AreaMoments{};  // nothing along a horizontal line
    double t = (cut - s.p0.z) / dz;
    double ta = 0.0, tb = 1.0;
    if (dz > 0) ta = std::max(0.0, t);
    else tb = std::min(1.0, t);
    if (tb <= ta) return AreaMoments{};
    return Line_Moments(s, ta, tb);
  }
  double k = (cut - s.c.z) / s.r;
  double t0 = s.a0, t1 = s.a0 + s.sweep;
  if (k <= -1.0) return Arc_Moments(s, t0, t1);
  if (k >= 1.0) return AreaMoments{};
  double lo = std::min(t0, t1), hi = std::max(t0, t1);
  std::vector<double> cuts = {lo};
  double r1 = std::asin(k), r2 = PI - r1;
  for (double root : {r1, r2}) {
    double first = root + 2.0 * PI * std::ceil((lo - root) / (2.0 * PI));
    for (double t = first; t < hi; t += 2.0 * PI)
      if (t > lo) cuts.push_back(t);
  }
  cuts.push_back(hi);
  std::sort(cuts.begin(), cuts.end());
  AreaMoments m{};
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    double u = cuts[i], v = cuts[i + 1];
    if (v <= u || std::sin((u + v) / 2.0) < k) continue;
    Add(&m, s.sweep >= 0 ? Arc_Moments(s, u, v) : Arc_Moments(s, v, u));
  }
  return m;
}

Vec2 Arc_Point(const Segment& s, double t) { return {s.c.y + s.r * std::cos(t), s.c.z + s.r * std::sin(t)}; }

Segment Reversed(const Segment& s) {
  Segment r = s;
  r.p0 = s.p1;
  r.p1 = s.p0;
  if (s.is_arc) {
    r.a0 = s.a0 + s.sweep;
    r.sweep = -s.sweep;
  }
  return r;
}

Segment Line(Vec2 a, Vec2 b) {
  Segment s{};
  s.p0 = a;
  s.p1 = b;
  return s;
}

}  // namespace

int Loop_From_Corners(const std::vector<Corner>& corners, int hole, Loop* loop) {
  size_t n = corners.size();
  loop->segments.clear();
  if (n < 3) return 0;
  std::vector<Vec2> t_in(n), t_out(n);
  std::vector<Segment> arcs(n);
  std::vector<int> has_arc(n, 0);
  std::vector<double> cut(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = corners[i].p, a = corners[(i + n - 1) % n].p, b = corners[(i + 1) % n].p;
    double l1 = std::hypot(p.y - a.y, p.z - a.z), l2 = std::hypot(b.y - p.y, b.z - p.z);
    if (l1 <= 0.0 || l2 <= 0.0) return 0;
    Vec2 u1 = {(p.y - a.y) / l1, (p.z - a.z) / l1}, u2 = {(b.y - p.y) / l2, (b.z - p.z) / l2};
    double turn = std::atan2(u1.y * u2.z - u1.z * u2.y, u1.y * u2.y + u1.z * u2.z);
    t_in[i] = t_out[i] = p;
    double r = corners[i].radius;
    if (r > 0.0 && std::fabs(turn) > 1e-12) {
      double d = r * std::tan(std::fabs(turn) / 2.0);
      cut[i] = d;
      t_in[i] = {p.y - u1.y * d, p.z - u1.z * d};
      t_out[i] = {p.y + u2.y * d, p.z + u2.z * d};
      double side = turn > 0 ? 1.0 : -1.0;  // the centre lies on the inner side of the turn
      Segment s{};
      s.is_arc = 1;
      s.r = r;
      s.c = {t_in[i].y - u1.z * r * side, t_in[i].z + u1.y * r * side};
      s.a0 = std::atan2(t_in[i].z - s.c.z, t_in[i].y - s.c.y);
      s.sweep = turn;
      s.p0 = t_in[i];
      s.p1 = t_out[i];
      arcs[i] = s;
      has_arc[i] = 1;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Vec2 p = corners[i].p, q = corners[j].p;
    if (cut[i] + cut[j] > std::hypot(q.y - p.y, q.z - p.z) * (1.0 + 1e-12)) return 0;
  }
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    if (has_arc[i]) loop->segments.push_back(arcs[i]);
    Vec2 a = t_out[i], b = t_in[j];
    if (std::hypot(b.y - a.y, b.z - a.z) > 0.0) loop->segments.push_back(Line(a, b));
  }
  Outline one;
  one.loops.push_back(*loop);
  double area = Outline_Moments(one).A;
  if ((area < 0) != (hole != 0)) {
    std::vector<Segment> rev;
    for (size_t i = loop->segments.size(); i-- > 0;) rev.push_back(Reversed(loop->segments[i]));
    loop->segments = rev;
  }
  return 1;
}

Loop Loop_Circle(Vec2 centre, double radius, int hole) {
  Segment s{};
  s.is_arc = 1;
  s.c = centre;
  s.r = radius;
  s.a0 = 0.0;
  s.sweep = hole ? -2.0 * PI : 2.0 * PI;
  s.p0 = s.p1 = {centre.y + radius, centre.z};
  Loop loop;
  loop.segments.push_back(s);
  return loop;
}

AreaMoments Outline_Moments(const Outline& outline) {
  AreaMoments m{};
  for (const Loop& loop : outline.loops)
    for (const Segment& s : loop.segments)
      Add(&m, s.is_arc ? Arc_Moments(s, s.a0, s.a0 + s.sweep) : Line_Moments(s, 0.0, 1.0));
  return m;
}

AreaMoments Outline_Moments_Above(const Outline& outline, double cut) {
  AreaMoments m{};
  for (const Loop& loop : outline.loops)
    for (const Segment& s : loop.segments) Add(&m, Segment_Moments_Above(s, cut));
  return m;
}

Outline Outline_Transform(const Outline& outline, Vec2 o, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  auto turn = [&](Vec2 p) {
    double y = p.y - o.y, z = p.z - o.z;
    return Vec2{y * c + z * s, -y * s + z * c};
  };
  Outline out = outline;
  for (Loop& loop : out.loops)
    for (Segment& seg : loop.segments) {
      seg.p0 = turn(seg.p0);
      seg.p1 = turn(seg.p1);
      if (seg.is_arc) {
        seg.c = turn(seg.c);
        seg.a0 -= angle;
      }
    }
  return out;
}

void Outline_Extent(const Outline& outline, double* y_min, double* y_max, double* z_min, double* z_max) {
  double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
  auto take = [&](Vec2 p) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
    z0 = std::min(z0, p.z);
    z1 = std::max(z1, p.z);
  };
  for (const Loop& loop : outline.loops)
    for (const Segment& s : loop.segments) {
      take(s.p0);
      take(s.p1);
      if (!s.is_arc) continue;
      double lo = std::min(s.a0, s.a0 + s.sweep), hi = std::max(s.a0, s.a0 + s.sweep);
      // The arc's extreme points lie at the multiples of a quarter turn.
      for (double t = std::ceil(lo / (PI / 2)) * (PI / 2); t <= hi; t += PI / 2) take(Arc_Point(s, t));
    }
  if (y_min) *y_min = y0;
  if (y_max) *y_max = y1;
  if (z_min) *z_min = z0;
  if (z_max) *z_max = z1;
}

double Outline_Plastic_Modulus(const Outline& outline, double angle) {
  Outline t = Outline_Transform(outline, {0.0, 0.0}, angle);
  AreaMoments all = Outline_Moments(t);
  double lo, hi;
  Outline_Extent(t, nullptr, nullptr, &lo, &hi);
  double span = hi - lo;
  for (int i = 0; i < 200 && hi - lo > 1e-13 * span; ++i) {
    double mid = (lo + hi) / 2.0;
    if (Outline_Moments_Above(t, mid).A > all.A / 2.0) lo = mid;
    else hi = mid;
  }
  double c = (lo + hi) / 2.0;
  AreaMoments up = Outline_Moments_Above(t, c);
  double q_up = up.Sz - c * up.A;       // first moment of the upper half about the axis (> 0)
  double q_all = all.Sz - c * all.A;    // of the whole section (≈ 0 about the halving axis)
  return 2.0 * q_up - q_all;            // q_up minus the (negative) moment of the lower half
}

SectionValues Outline_Section_Values(const Outline& outline) {
  SectionValues v{};
  AreaMoments m = Outline_Moments(outline);
  v.A = m.A;
  if (m.A <= 0.0) return v;
  v.y_s = m.Sy / m.A;
  v.z_s = m.Sz / m.A;
  v.I_y = m.Izz_o - m.A * v.z_s * v.z_s;
  v.I_z = m.Iyy_o - m.A * v.y_s * v.y_s;
  v.I_yz = m.Iyz_o - m.A * v.y_s * v.z_s;
  // Principal axes as the thin-walled calculator takes them: alpha within a
  // quarter turn either way, eta the larger moment unless the product is zero.
  if (std::fabs(v.I_yz) <= 1e-9 * (std::fabs(v.I_y) + std::fabs(v.I_z))) {
    v.I_yz = 0.0;
    v.alpha = 0.0;
    v.I_eta = v.I_y;
    v.I_zeta = v.I_z;
  } else {
    double phi = std::atan2(-2.0 * v.I_yz, v.I_y - v.I_z);
    double r = std::sqrt(4.0 * v.I_yz * v.I_yz + (v.I_y - v.I_z) * (v.I_y - v.I_z));
    v.alpha = phi / 2.0;
    v.I_eta = (v.I_y + v.I_z + r) / 2.0;
    v.I_zeta = (v.I_y + v.I_z - r) / 2.0;
    // An equal-leg angle sits on the limit; rounding must not turn it over.
    const double eps = 1e-9;
    if (v.alpha < -PI / 4 - eps || v.alpha > PI / 4 + eps) {
      std::swap(v.I_eta, v.I_zeta);
      v.alpha += v.alpha < 0 ? PI / 2 : -PI / 2;
    }
  }
  Outline_Extent(outline, &v.y_min, &v.y_max, &v.z_min, &v.z_max);
  Outline p = Outline_Transform(outline, {v.y_s, v.z_s}, v.alpha);
  Outline_Extent(p, &v.eta_min, &v.eta_max, &v.zeta_min, &v.zeta_max);
  v.W_pl_y = Outline_Plastic_Modulus(outline, 0.0);
  v.W_pl_z = Outline_Plastic_Modulus(outline, PI / 2);
  return v;
}
