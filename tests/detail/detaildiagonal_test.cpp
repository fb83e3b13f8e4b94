// The diagonal frame corner in the elevation: the end plates of beam and
// column along the plane through the corner's inner and outer edges, the
// beam and the column cut along them, the turned bolts across both plates,
// the welds to both plates, the cut "A" along the plane and the plane's
// inclination. The example's IPE 300 on HE 240 B, level: the plane rises
// 300 over 240 (51.3°); end plates 20 thick, 80 beyond the outer and 25
// (20·tan 51.3°) beyond the inner corner as the joint derives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "detail_fixture.h"
#include "detail_records.h"
#include "joint/jointderive.h"

namespace {

using namespace detailrec;

constexpr double kU = 100.0;  // scale 10: mm of one paper cm

class DiagonalCornerTest : public ElevationFixture {
 protected:
  void SetUp() override {
    ElevationFixture::SetUp();
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER;
    m.corner_variant = 3;
    for (int side = 0; side < 2; ++side) {
      ConnectionSide& s = m.side[side];
      s.welds[WELD_TOP_FLANGE].throat = s.welds[WELD_BOTTOM_FLANGE].throat = 6.0;
      s.welds[WELD_WEB].throat = 4.0;
      Joint_Derive_End_Plate(&m, side, 0);
    }
  }
  // The plane's unit vector along it (inner to outer corner), its normal
  // towards the beam, the inner corner: model mm, for the side.
  struct Plane {
    double ex, ey, nx, ny, xi, yi, len;
  };
  Plane Plane_Of(const DetailSideGeometry& g) {
    const double dx = -g.d * 240.0, dy = -300.0, len = std::hypot(dx, dy);
    Plane p{dx / len, dy / len, 0.0, 0.0, g.x_c, g.y_b, len};
    p.nx = g.d * 300.0 / len, p.ny = -240.0 / len;
    return p;
  }
  // Where a model point lies along the plane and off it.
  static void Project(const Plane& p, double x, double y, double* along, double* off) {
    *along = (x - p.xi) * p.ex + (y - p.yi) * p.ey;
    *off = (x - p.xi) * p.nx + (y - p.yi) * p.ny;
  }
};

TEST_F(DiagonalCornerTest, PlatesBeamAndColumnCutAlongThePlane) {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    joint.model.sides = side == 0 ? SIDES_RIGHT : SIDES_LEFT;
    const std::string text = Elevation(side);
    const DetailSideGeometry& g = Layout(side).side[side];
    const Plane pl = Plane_Of(g);
    const ConnectionSide& s = joint.model.side[side];
    ASSERT_NEAR(s.end_plate_overhang_bottom, 20.0 * 300.0 / 240.0, 1e-6);
    // Two plates, 20 thick, on either side of the plane over l_p, their
    // outer ends 80 beyond the outer corner.
    int beam_plate = 0, column_plate = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
      double lo = 1e9, hi = -1e9, o_lo = 1e9, o_hi = -1e9;
      for (const drawtest::Point& q : f.points) {
        double a, o;
        Project(pl, q.x * kU, q.y * kU, &a, &o);
        lo = std::min(lo, a), hi = std::max(hi, a), o_lo = std::min(o_lo, o), o_hi = std::max(o_hi, o);
      }
      if (std::fabs(hi - (pl.len + 80.0)) > 0.05 || std::fabs(hi - lo - s.end_plate.length) > 0.05) continue;
      beam_plate += std::fabs(o_lo) < 0.05 && std::fabs(o_hi - 20.0) < 0.05;
      column_plate += std::fabs(o_lo + 20.0) < 0.05 && std::fabs(o_hi) < 0.05;
    }
    EXPECT_EQ(beam_plate, 1);
    EXPECT_EQ(column_plate, 1);
    // The beam's web area from the beam-side plate's face: its upper
    // corner 20/sin 51.3° beyond the outer corner on the upper edge, its
    // lower one as far beyond the inner corner.
    const double shift = 20.0 * pl.len / 300.0;
    int web = 0, column = 0;
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.member_colour)) {
      bool upper = false, lower = false, near_end = false, far_end = false;
      for (const drawtest::Point& q : f.points) {
        upper |= Near(q.x, (g.x_c - g.d * (240.0 - shift)) / kU) && Near(q.y, g.y_t / kU);
        lower |= Near(q.x, (g.x_c + g.d * shift) / kU) && Near(q.y, g.y_b / kU);
        // The column ends 20/cos 51.3° below the plane at both faces.
        near_end |= Near(q.x, g.x_c / kU) && Near(q.y, (g.y_b + 20.0 * pl.len / 240.0) / kU);
        far_end |= Near(q.x, (g.x_c - g.d * 240.0) / kU) && Near(q.y, (g.y_t + 20.0 * pl.len / 240.0) / kU);
      }
      web += upper && lower;
      column += near_end && far_end;
    }
    EXPECT_EQ(web, 1);
    EXPECT_EQ(column, 1);
    // No end plate upright at the face, none dimensioned on the chain.
    for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      EXPECT_FALSE(Near(b.Width(), 0.2)) << b.x0;
    }
    // The plate's thickness across the beam-side plate beyond its outer
    // end, and the plane's inclination, rounded.
    bool across = false;
    for (const Dim& d : Dims_Of(text, "20")) {
      double a1, o1, a2, o2;
      Project(pl, d.x1 * kU, d.y1 * kU, &a1, &o1);
      Project(pl, d.x2 * kU, d.y2 * kU, &a2, &o2);
      across |= std::fabs(a1 - a2) < 0.05 && std::fabs(a1 - (pl.len + 80.0 + 0.6 * kU)) < 0.05 &&
                std::fabs(std::fabs(o2 - o1) - 20.0) < 0.05;
    }
    EXPECT_TRUE(across) << Joined(Values(text));
    EXPECT_EQ(Lines_Of(text, "51°").size(), 1u);
    // The cut "A" along the plane, 20 + 0.6 cm off it on the beam's side.
    bool cut = false;
    for (const drawtest::Segment& c : drawtest::Segments(text)) {
      if (c.colour != Colour(16) || c.Length() < 2.0) continue;
      double a1, o1, a2, o2;
      Project(pl, c.x1 * kU, c.y1 * kU, &a1, &o1);
      Project(pl, c.x2 * kU, c.y2 * kU, &a2, &o2);
      cut |= std::fabs(o1 - 80.0) < 0.05 && std::fabs(o2 - 80.0) < 0.05;
    }
    EXPECT_TRUE(cut);
    EXPECT_EQ(Lines_Of(text, "A").size(), 2u);
  }
}

// The rows along the plane at e_o 40 and the pitches 90 and 170 from the
// plates' outer end, each bolt across both plates, perpendicular to them.
TEST_F(DiagonalCornerTest, BoltsTurnedAcrossBothPlates) {
  ConnectionSide& s = joint.model.side[0];
  s.row_flag_b[1] = 2;  // the middle row without bolts keeps its place
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const Plane pl = Plane_Of(g);
  std::vector<double> rows;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.bolt_colour)) {
    if (f.points.size() != 4) continue;
    const double w = std::hypot(f.points[1].x - f.points[0].x, f.points[1].y - f.points[0].y) * kU;
    const double h = std::hypot(f.points[2].x - f.points[1].x, f.points[2].y - f.points[1].y) * kU;
    if (std::fabs(std::min(w, h) - s.bolts.diameter) > 0.05 || std::max(w, h) < 40.0) continue;
    double cx = 0.0, cy = 0.0;
    for (const drawtest::Point& q : f.points) cx += 0.25 * q.x * kU, cy += 0.25 * q.y * kU;
    double a, o;
    Project(pl, cx, cy, &a, &o);
    EXPECT_NEAR(o, 0.0, 0.05);
    // The shank's long side runs across the plane.
    const double lx = (w > h ? f.points[1].x - f.points[0].x : f.points[2].x - f.points[1].x);
    const double ly = (w > h ? f.points[1].y - f.points[0].y : f.points[2].y - f.points[1].y);
    EXPECT_NEAR(std::fabs(lx * pl.ex + ly * pl.ey) / std::hypot(lx, ly), 0.0, 1e-3);
    rows.push_back(pl.len + 80.0 - a);
  }
  std::sort(rows.begin(), rows.end());
  const std::vector<double> want = {40.0, 300.0};
  ASSERT_EQ(rows.size(), want.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], want[i], 0.05);
}

// The flange welds of beam and column against their plates: outer and inner
// triangles at each flange, their symbols "a6" leading away from the
// corners, the web's "a4".
TEST_F(DiagonalCornerTest, WeldsToBothPlates) {
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const Plane pl = Plane_Of(g);
  int on_beam_face = 0, on_column_face = 0;
  for (const drawtest::Fill& f : Fills_In(text, g_detail_style.weld_colour)) {
    if (f.points.size() != 3) continue;
    double a, o;
    Project(pl, f.points[0].x * kU, f.points[0].y * kU, &a, &o);
    on_beam_face += std::fabs(o - 20.0) < 0.05;
    on_column_face += std::fabs(o + 20.0) < 0.05;
  }
  EXPECT_EQ(on_beam_face, 4);
  EXPECT_EQ(on_column_face, 4);
  // In the elevation, left of the face view.
  const auto in_elevation = [&](const char* label) {
    int n = 0;
    for (const std::string& l : Lines_Of(text, label)) n += Record_Numbers(l)[0] < g.face_left / kU;
    return n;
  };
  EXPECT_EQ(in_elevation("a6"), 4);
  EXPECT_EQ(in_elevation("a4"), 1);
}

}  // namespace

namespace {

// A welded diagonal corner: the two halves of its intermediate plate (20)
// along the plane, no edge between them, the plate's whole thickness
// dimensioned, no bolts.
TEST_F(DiagonalCornerTest, WeldedCornerShowsBothHalvesOfItsPlate) {
  ConnectionModel& m = joint.model;
  m.side[0].side_kind = SIDE_WELDED;
  m.packing_plate.thickness = 20.0;
  Joint_Derive_Packing_Plate(&m, 0);
  const std::string text = Elevation();
  const DetailSideGeometry& g = Layout(0).side[0];
  const Plane pl = Plane_Of(g);
  int halves = 0;
  for (const drawtest::Fill& f : Quads_In(text, g_detail_style.plate_colour)) {
    double o_lo = 1e9, o_hi = -1e9;
    for (const drawtest::Point& q : f.points) {
      double a, o;
      Project(pl, q.x * kU, q.y * kU, &a, &o);
      o_lo = std::min(o_lo, o), o_hi = std::max(o_hi, o);
    }
    halves += (std::fabs(o_lo) < 0.05 && std::fabs(o_hi - 10.0) < 0.05) ||
              (std::fabs(o_lo + 10.0) < 0.05 && std::fabs(o_hi) < 0.05);
  }
  EXPECT_EQ(halves, 2);
  int on_plane = 0;
  for (const drawtest::Segment& s : drawtest::Segments(text)) {
    double a1, o1, a2, o2;
    Project(pl, s.x1 * kU, s.y1 * kU, &a1, &o1);
    Project(pl, s.x2 * kU, s.y2 * kU, &a2, &o2);
    on_plane += std::fabs(o1) < 0.05 && std::fabs(o2) < 0.05 && std::fabs(a2 - a1) > 100.0;
  }
  EXPECT_EQ(on_plane, 0);
  bool across = false;
  for (const Dim& d : Dims_Of(text, "20")) {
    double a1, o1, a2, o2;
    Project(pl, d.x1 * kU, d.y1 * kU, &a1, &o1);
    Project(pl, d.x2 * kU, d.y2 * kU, &a2, &o2);
    across |= std::fabs(a1 - a2) < 0.05 && std::fabs(std::fabs(o2 - o1) - 20.0) < 0.05;
  }
  EXPECT_TRUE(across) << Joined(Values(text));
  EXPECT_TRUE(Quads_In(text, g_detail_style.bolt_colour).empty());
}

}  // namespace
