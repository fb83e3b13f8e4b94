// Line geometry, points and exact centre-line integrals of one plate line;
// strip and polygon moments; sums of the result tree.

#include "sections/dwqbgeom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct GeometryCase {
  const char* what;
  double y2, z2, rise;
  int subdivisions;
  bool arc;
};

TEST(DwqbLineGeometry, ArcsAndStraightLinesByTheirRise) {
  // Chord 10 from (0, 0). Quarter circle: rise = c/2 tan(pi/8); semicircle:
  // rise = c/2 (hand: phi = 2 atan(2f/c); n = trunc(phi/2 / sqrt(0.006))).
  const GeometryCase cases[] = {
      {"quarter circle", 10, 0, 5.0 * std::tan(kPi / 8.0), 10, true},
      {"semicircle", 10, 0, 5.0, 20, true},
      {"rise 0.001 chord", 10, 0, 0.01, 0, false},
      {"rise a little more", 10, 0, 0.0101, 1, true},
      {"straight", 6, 8, 0.0, 0, false},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.what);
    DwqbLineGeometry g;
    Dwqb_Line_Geometry(0, 0, c.y2, c.z2, c.rise, 1.0, 1.0, 0.001, &g);
    EXPECT_EQ(g.subdivisions, c.subdivisions);
    EXPECT_EQ(g.radius != 0.0, c.arc);
    EXPECT_DOUBLE_EQ(g.tolerance, 0.001);
    if (c.arc) {
      const double chord = std::hypot(c.y2, c.z2);
      const double R = (chord * chord / 4.0 + c.rise * c.rise) / (2.0 * c.rise);  // hand
      const double phi = 2.0 * std::atan(2.0 * c.rise / chord);
      EXPECT_NEAR(g.radius, R, 1e-12 * R);
      EXPECT_NEAR(g.half_angle, phi, 1e-12);
      EXPECT_NEAR(g.length, 2.0 * R * phi, 1e-12 * g.length);
      EXPECT_EQ(g.half_length, 0.0);
    } else {
      EXPECT_DOUBLE_EQ(g.length, std::hypot(c.y2, c.z2));
      EXPECT_DOUBLE_EQ(g.half_length, g.length / 2.0);
      EXPECT_DOUBLE_EQ(g.cos_dir, c.y2 / g.length);
      EXPECT_DOUBLE_EQ(g.sin_dir, c.z2 / g.length);
    }
  }
}

TEST(DwqbLineGeometry, NegativeRiseMirrorsTheArc) {
  DwqbLineGeometry up, down;
  Dwqb_Line_Geometry(0, 0, 10, 0, 2.0, 1, 1, 0.001, &up);
  Dwqb_Line_Geometry(0, 0, 10, 0, -2.0, 1, 1, 0.001, &down);
  EXPECT_LT(down.radius, 0.0);
  EXPECT_LT(down.half_angle, 0.0);
  EXPECT_DOUBLE_EQ(down.radius, -up.radius);
  EXPECT_DOUBLE_EQ(down.half_angle, -up.half_angle);
  EXPECT_DOUBLE_EQ(down.length, up.length);
  EXPECT_GT(down.length, 0.0);
  // Bulging to the right puts the centre on the left (above the chord here).
  EXPECT_GT(down.centre_z, 0.0);
  EXPECT_LT(up.centre_z, 0.0);
  // The apex lies 2 below the chord midpoint.
  double y, z;
  Dwqb_Line_Centre_Point(0.0, &down, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-12);
  EXPECT_NEAR(z, -2.0, 1e-12);
}

TEST(DwqbLineGeometry, CoincidingNodes) {
  DwqbLineGeometry g;
  Dwqb_Line_Geometry(3, 4, 3, 4, 1.0, 1, 1, 0.001, &g);
  EXPECT_EQ(g.length, 0.0);
  EXPECT_EQ(g.cos_dir, 1.0);
  EXPECT_EQ(g.sin_dir, 0.0);
  EXPECT_EQ(g.direction, 0.0);
  EXPECT_EQ(g.subdivisions, 0);
  Dwqb_Line_Geometry(0, 0, 1, 1, 0, 1, 1, 0.001, nullptr);  // no record, no harm
}

TEST(DwqbLinePoint, FacesOfATaperedLine) {
  DwqbLineGeometry g;
  Dwqb_Line_Geometry(0, 0, 10, 0, 0.0, 2.0, 4.0, 0.001, &g);
  double y, z;
  Dwqb_Line_Point(-1.0, 1.0, &g, &y, &z);  // left face at the start: t_start / 2 above
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_DOUBLE_EQ(z, 1.0);
  Dwqb_Line_Point(1.0, -1.0, &g, &y, &z);  // right face at the end
  EXPECT_DOUBLE_EQ(y, 10.0);
  EXPECT_DOUBLE_EQ(z, -2.0);
  Dwqb_Line_Point(0.0, 0.0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  Dwqb_Line_Point(0.5, 0.0, &g, nullptr, &z);  // either output may be null
  EXPECT_DOUBLE_EQ(z, 0.0);
}

// Point of a line found independently of the module: through the apex of the
// circle over the chord.
void ReferencePoint(double y1, double z1, double y2, double z2, double rise, double xi, double* y, double* z) {
  const double c = std::hypot(y2 - y1, z2 - z1);
  const double dy = (y2 - y1) / c, dz = (z2 - z1) / c;
  const double ny = -dz, nz = dy;
  const double my = (y1 + y2) / 2, mz = (z1 + z2) / 2;
  if (rise == 0.0) {
    *y = my + xi * c / 2 * dy;
    *z = mz + xi * c / 2 * dz;
    return;
  }
  const double R = (c * c / 4 + rise * rise) / (2 * rise);
  const double cy = my + (rise - R) * ny, cz = mz + (rise - R) * nz;
  const double a = xi * 2.0 * std::atan(2.0 * rise / c);
  *y = cy + R * (std::sin(a) * dy + std::cos(a) * ny);
  *z = cz + R * (std::sin(a) * dz + std::cos(a) * nz);
}

// 200-point quadrature (40 panels of 5-point Gauss-Legendre) of the
// centre-line integrals from the start to xi_end.
void Quadrature(double y1, double z1, double y2, double z2, double rise, double ts, double te, double xi_end,
                double out[6]) {
  static const double x[5] = {0.0, -0.538469310105683, 0.538469310105683, -0.906179845938664, 0.906179845938664};
  static const double w[5] = {0.568888888888889, 0.478628670499366, 0.478628670499366, 0.236926885056189,
                              0.236926885056189};
  const double c = std::hypot(y2 - y1, z2 - z1);
  double ds = c / 2.0;  // ds / dxi
  if (rise != 0.0) ds = std::fabs((c * c / 4 + rise * rise) / (2 * rise) * 2.0 * std::atan(2.0 * rise / c));
  for (int k = 0; k < 6; ++k) out[k] = 0.0;
  const int panels = 40;
  const double h = (xi_end + 1.0) / panels;
  for (int p = 0; p < panels; ++p) {
    const double mid = -1.0 + (p + 0.5) * h;
    for (int i = 0; i < 5; ++i) {
      const double xi = mid + x[i] * h / 2;
      double y, z;
      ReferencePoint(y1, z1, y2, z2, rise, xi, &y, &z);
      const double t = ((1 - xi) * ts + (1 + xi) * te) / 2;
      const double dA = w[i] * h / 2 * t * ds;
      out[0] += dA;
      out[1] += y * dA;
      out[2] += z * dA;
      out[3] += y * y * dA;
      out[4] += z * z * dA;
      out[5] += y * z * dA;
    }
  }
}

struct IntegralCase {
  const char* what;
  double y1, z1, y2, z2, rise, ts, te, xi;
};

class DwqbLineIntegrals : public DwqbTest {};

TEST_F(DwqbLineIntegrals, AgreeWithQuadratureOnTaperedLinesAndArcs) {
  const IntegralCase cases[] = {
      {"straight, whole", 1, 2, 11, 7, 0.0, 1.0, 2.0, 1.0},
      {"straight, to 0.3", 1, 2, 11, 7, 0.0, 1.0, 2.0, 0.3},
      {"arc, whole", 2, -1, 12, 4, 3.0, 1.0, 2.0, 1.0},
      {"arc, to 0.3", 2, -1, 12, 4, 3.0, 1.0, 2.0, 0.3},
      {"arc bulging right, to 0.3", 2, -1, 12, 4, -4.0, 2.0, 0.5, 0.3},
      {"semicircle, whole", -5, 3, 5, 3, 5.0, 1.5, 1.0, 1.0},
  };
  for (const IntegralCase& c : cases) {
    SCOPED_TRACE(c.what);
    DwqbLineParams p = {};
    p.t_start = c.ts;
    p.t_end = c.te;
    p.rise = c.rise;
    Dwqb_Reset();
    Dwqb_Add_Node(1, c.y1, c.z1);
    Dwqb_Add_Node(2, c.y2, c.z2);
    Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
    double got[6];
    Dwqb_Line_Integrals(Dwqb_Find_Line(1), c.xi, &got[0], &got[1], &got[2], &got[3], &got[4], &got[5]);
    double want[6];
    Quadrature(c.y1, c.z1, c.y2, c.z2, c.rise, c.ts, c.te, c.xi, want);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-10 * std::fabs(want[k])) << "integral " << k;
  }
}

TEST_F(DwqbLineIntegrals, StartGivesZerosAndThickOnlyThroughTheArea) {
  DwqbLineParams p = {};
  p.t_start = p.t_end = 3.0;
  Dwqb_Add_Node(1, 0, 2);
  Dwqb_Add_Node(2, 10, 2);
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  double a[6];
  Dwqb_Line_Integrals(Dwqb_Find_Line(1), -1.0, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
  for (double x : a) EXPECT_EQ(x, 0.0);
  // Whole line: a mass tL on the centre line, no t^3 terms (hand: A = 30,
  // int y^2 = 30 * 100 / 3, int z^2 = 30 * 4).
  Dwqb_Line_Integrals(Dwqb_Find_Line(1), 1.0, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
  EXPECT_DOUBLE_EQ(a[0], 30.0);
  EXPECT_NEAR(a[3], 1000.0, 1e-9);
  EXPECT_NEAR(a[4], 120.0, 1e-9);
  EXPECT_NEAR(a[5], 300.0, 1e-9);
  // The second moments may be left out; a null line gives zeros.
  Dwqb_Line_Integrals(Dwqb_Find_Line(1), 1.0, &a[0], &a[1], &a[2], nullptr, nullptr, nullptr);
  Dwqb_Line_Integrals(nullptr, 1.0, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
  for (double x : a) EXPECT_EQ(x, 0.0);
}

TEST_F(DwqbLineIntegrals, ArcPortionAtTheSeriesThreshold) {
  DwqbLineParams p = {};
  p.t_start = 1.0;
  p.t_end = 2.0;
  p.rise = 3.0;
  Dwqb_Add_Node(1, 20, 30);
  Dwqb_Add_Node(2, 30, 30);
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  const DwqbLine* l = Dwqb_Find_Line(1);
  const double phi = l->geometry.half_angle;
  // Half openings alpha = f phi just below (series) and just above (closed
  // form) 1e-6 both agree with the quadrature.
  for (double alpha : {0.999e-6, 1.001e-6}) {
    SCOPED_TRACE(alpha);
    const double xi = -1.0 + 2.0 * alpha / phi;
    double got[6], want[6];
    Dwqb_Line_Integrals(l, xi, &got[0], &got[1], &got[2], &got[3], &got[4], &got[5]);
    Quadrature(20, 30, 30, 30, 3.0, 1.0, 2.0, xi, want);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-8 * std::fabs(want[k])) << k;
  }
}

TEST(DwqbInterpolateQuintic, StoredDeviationsAtTheirStations) {
  const double q[4] = {0.7, -1.3, 2.1, 0.4};
  const double a = 3.0, b = -5.0;
  const double stations[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int i = 0; i < 4; ++i) {
    const double linear = ((1 - stations[i]) * a + (1 + stations[i]) * b) / 2;
    EXPECT_NEAR(Dwqb_Interpolate_Quintic(q, a, b, stations[i]), linear + q[i], 1e-13) << stations[i];
  }
  EXPECT_NEAR(Dwqb_Interpolate_Quintic(q, a, b, -1.0), a, 1e-14);
  EXPECT_NEAR(Dwqb_Interpolate_Quintic(q, a, b, 1.0), b, 1e-14);
}

DwqbOutlineSegment Segment(double ys, double zs, double ye, double ze) {
  DwqbOutlineSegment s = {};
  s.y_start = ys;
  s.z_start = zs;
  s.y_end = ye;
  s.z_end = ze;
  return s;
}

TEST(DwqbSnapCorner, BothBranchesAndNeither) {
  // Pole (0, 0), the second segment starts at P = (1, 0).
  {
    SCOPED_TRACE("start of the first segment left of the ray: both ends move to it");
    DwqbOutlineSegment first = Segment(0.5, 1.0, 3, 3), second = Segment(1, 0, 2, -1);
    Dwqb_Snap_Corner(&first, &second, 0, 0);
    EXPECT_EQ(second.y_start, 0.5);
    EXPECT_EQ(second.z_start, 1.0);
    EXPECT_EQ(first.y_end, 0.5);
    EXPECT_EQ(first.z_end, 1.0);
  }
  {
    SCOPED_TRACE("end of the second segment right of the ray: both ends move to it");
    DwqbOutlineSegment first = Segment(0.5, -1.0, 3, 3), second = Segment(1, 0, 2, -1);
    Dwqb_Snap_Corner(&first, &second, 0, 0);
    EXPECT_EQ(second.y_start, 2.0);
    EXPECT_EQ(second.z_start, -1.0);
    EXPECT_EQ(first.y_end, 2.0);
    EXPECT_EQ(first.z_end, -1.0);
  }
  {
    SCOPED_TRACE("neither: nothing changes");
    DwqbOutlineSegment first = Segment(0.5, -1.0, 3, 3), second = Segment(1, 0, 2, 1);
    Dwqb_Snap_Corner(&first, &second, 0, 0);
    EXPECT_EQ(second.y_start, 1.0);
    EXPECT_EQ(first.y_end, 3.0);
  }
}

TEST(DwqbEdgeIntegrals, ClosedPolygonsAndTheirBox) {
  // Unit square, counter-clockwise; hand: A 1, int y 1/2, int y^2 1/3,
  // int yz 1/4, int y^3 1/4, int y^2 z 1/6, int y z^2 1/6, int z^3 1/4.
  DwqbResultNode n = {};
  int first = 0;
  const double sq[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  for (int i = 0; i < 4; ++i) Dwqb_Edge_Integrals(&n, &first, sq[i][0], sq[i][1], sq[i + 1][0], sq[i + 1][1]);
  const double want[10] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25};
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(n.poly[k], want[k], 1e-15) << k;
  EXPECT_EQ(first, 1);
  EXPECT_EQ(n.y_min, 0.0);
  EXPECT_EQ(n.y_max, 1.0);
  EXPECT_EQ(n.z_max, 1.0);

  // Right triangle (0,0), (3,0), (0,6) clockwise: negative area -9;
  // hand: int y = -A/3 * 3 ... = -9, int z^3 = -(b h^4 / 20) = -3*1296/20.
  DwqbResultNode t = {};
  first = 0;
  Dwqb_Edge_Integrals(&t, &first, 0, 0, 0, 6);
  Dwqb_Edge_Integrals(&t, &first, 0, 6, 3, 0);
  Dwqb_Edge_Integrals(&t, &first, 3, 0, 0, 0);
  EXPECT_NEAR(t.poly[0], -9.0, 1e-12);
  EXPECT_NEAR(t.poly[1], -9.0, 1e-12);   // A * y_s = 9 * 1
  EXPECT_NEAR(t.poly[2], -18.0, 1e-12);  // A * z_s = 9 * 2
  EXPECT_NEAR(t.poly[9], -3.0 * 1296.0 / 20.0, 1e-9);
  EXPECT_NEAR(t.poly[7], -3.0 * 3.0 * 3.0 * 36.0 / 60.0, 1e-9);  // int y^2 z = b^3 h^2 / 60
  EXPECT_EQ(t.z_max, 6.0);
  EXPECT_EQ(t.y_max, 3.0);
}

TEST(DwqbStripMoments, RectangleOnItsSegment) {
  double izz, iyy, iyz;
  // 10 long, 2 wide along y: 12 int z^2 = 12 * 10 * 8 / 12, 12 int y^2 = 12 * 2000 / 3.
  Dwqb_Strip_Moments(0, 10, 0, 0, 2.0, &izz, &iyy, &iyz);
  EXPECT_NEAR(izz, 80.0, 1e-10);
  EXPECT_NEAR(iyy, 8000.0, 1e-9);
  EXPECT_NEAR(iyz, 0.0, 1e-10);
  // The same strip turned by 45 degrees about its start: int yz = (I_y' - I_z')/2 turned.
  const double c = std::sqrt(0.5);
  Dwqb_Strip_Moments(0, 10 * c, 0, 10 * c, 2.0, &izz, &iyy, &iyz);
  // Hand: about the start, I_along = 2*1000/3, I_across = 10*8/12; at 45 degrees
  // int y^2 = int z^2 = (I_along + I_across)/2, int yz = (I_along - I_across)/2.
  const double Ia = 2000.0 / 3.0, Ic = 80.0 / 12.0;
  EXPECT_NEAR(iyy / 12, (Ia + Ic) / 2, 1e-9);
  EXPECT_NEAR(izz / 12, (Ia + Ic) / 2, 1e-9);
  EXPECT_NEAR(iyz / 12, (Ia - Ic) / 2, 1e-9);
  Dwqb_Strip_Moments(1, 1, 2, 2, 2.0, &izz, &iyy, &iyz);
  EXPECT_EQ(izz, 0.0);
  EXPECT_EQ(iyy, 0.0);
  EXPECT_EQ(iyz, 0.0);
}

TEST(DwqbAggregateTree, SumsAndExtremesOfChildren) {
  DwqbResultNode plate1 = {}, plate2 = {}, connecting = {}, part = {}, root = {};
  plate1.kind = plate2.kind = DWQB_NODE_ELEMENT;
  connecting.kind = DWQB_NODE_CONNECTING;
  part.kind = root.kind = DWQB_NODE_GROUP;
  plate1.poly[0] = 2;
  plate2.poly[0] = 3;
  connecting.poly[0] = 100;  // no area of its own
  plate1.strip[0] = 1;
  connecting.strip[0] = 10;  // but its strip counts
  plate1.torsion = 0.5;
  plate2.torsion = 0.25;
  plate1.y_min = -1, plate1.y_max = 1, plate1.z_min = 0, plate1.z_max = 2, plate1.t_min = 1, plate1.t_max = 2;
  plate2.y_min = 0, plate2.y_max = 5, plate2.z_min = -3, plate2.z_max = 1, plate2.t_min = 0.5, plate2.t_max = 1;
  connecting.y_min = -50, connecting.y_max = 50;
  plate1.value[0] = 1;
  plate2.value[6] = 2;
  plate1.value[7] = 9;  // beyond the seven sectorial sums
  part.value[3] = 99;   // cleared by the tree, kept by the torsion sums
  DwqbResultNode* kids[] = {&plate1, nullptr, &connecting, &plate2};
  part.items.children = kids;
  part.count = 4;
  DwqbResultNode* parts[] = {&part};
  root.items.children = parts;
  root.count = 1;
  Dwqb_Aggregate_Tree(&root);
  EXPECT_EQ(root.poly[0], 5.0);
  EXPECT_EQ(root.strip[0], 11.0);
  EXPECT_EQ(root.torsion, 0.75);
  EXPECT_EQ(root.y_min, -1.0);
  EXPECT_EQ(root.y_max, 5.0);
  EXPECT_EQ(root.z_min, -3.0);
  EXPECT_EQ(root.t_min, 0.5);
  EXPECT_EQ(root.t_max, 2.0);
  EXPECT_EQ(part.value[3], 0.0);
  Dwqb_Aggregate_Torsion(&root);
  EXPECT_EQ(part.value[0], 1.0);
  EXPECT_EQ(part.value[6], 2.0);
  EXPECT_EQ(part.value[7], 0.0);
  EXPECT_EQ(root.value[6], 2.0);
  Dwqb_Aggregate_Torsion(&root);  // adds again: it does not clear
  EXPECT_EQ(root.value[6], 6.0);
}

}  // namespace
