// The weld drawing: the weld section of fillet, butt, slot and plug welds
// with and without a filler, and the welded plates.

#include "drawings/welddraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawings_fixture.h"

namespace {

using drawtest::Fills;
using drawtest::Point;

WeldGeometry Weld(int kind, double throat, double angle, int full = 0) {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.kind = kind;
  g.throat = throat;
  g.angle = angle;
  g.full_penetration = full;
  return g;
}

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

class WeldDrawing : public DrawingTest {
 protected:
  // The weld triangles (root, face point, apex) and the dimension texts.
  struct Section {
    std::string records;
    std::vector<drawtest::Fill> triangles;
    std::vector<std::pair<std::string, std::string>> dimensions;
  };
  Section Draw(const WeldGeometry& g, int side, double D, double t2, int other = 0) {
    Elemdraw_Weld_Section(nullptr, 10, 0, 0, &g, side, D, t2, other);
    Section s;
    s.records = Take();
    drawtest::Expect_Sound(s.records, "weld section");
    s.triangles = Fills(s.records);
    s.dimensions = drawtest::Dimension_Texts(s.records);
    return s;
  }
};

TEST_F(WeldDrawing, WeldSections) {
  struct Case {
    const char* what;
    WeldGeometry weld;
    int side;
    double D, t2;
    int triangles;
    int dimensions;
    double first_legs[2];  // root to face point, root to apex of the first triangle
  };
  const double k2 = std::sqrt(2.0);
  const Case cases[] = {
      {"fillet 5 at 90: legs 7.07, the left dimensioned", Weld(WELD_FILLET, 5, 90), 0, 0, 10, 2, 1, {5 * k2, 5 * k2}},
      {"fillet 5 at 60: 5.77 and 10.0, both dimensioned", Weld(WELD_FILLET, 5, 60), 0, 0, 10, 2, 2,
       {5 / std::cos(M_PI / 6), 5 / std::cos(M_PI / 6)}},
      {"filler 10, throat 5: four triangles", Weld(WELD_FILLET, 5, 90), 0, 10, 10, 4, 2, {5 * k2, 5 * k2}},
      {"filler 10, throat 8: no filler", Weld(WELD_FILLET, 8, 90), 0, 10, 10, 2, 1, {8 * k2, 8 * k2}},
      {"side 1 at 60 shows a filler of 6", Weld(WELD_FILLET, 5, 60), 1, 6, 10, 2, 2,
       {5 / std::cos(M_PI / 6), 5 / std::cos(M_PI / 6)}},
      {"side 2 at 60 ignores it (120 degrees)", Weld(WELD_FILLET, 5, 60), 2, 6, 10, 1, 1,
       {5 / std::cos(M_PI / 6), 5 / std::cos(M_PI / 6)}},
      {"slot weld: the two weights only", Weld(WELD_SLOT, 5, 90), 0, 0, 10, 0, 0, {0, 0}},
      {"plug weld: the two weights only", Weld(WELD_PLUG, 5, 90), 0, 0, 10, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Section s = Draw(c.weld, c.side, c.D, c.t2);
    EXPECT_EQ(static_cast<int>(s.triangles.size()), c.triangles);
    EXPECT_EQ(static_cast<int>(s.dimensions.size()), c.dimensions);
    if (c.triangles == 0) {
      EXPECT_EQ(s.records, " 4 2\n 4 1\n");
      continue;
    }
    const auto& p = s.triangles[0].points;
    EXPECT_NEAR(Distance(p[0], p[1]), c.first_legs[0], 1e-6);
    EXPECT_NEAR(Distance(p[0], p[2]), c.first_legs[1], 1e-6);
    for (const auto& d : s.dimensions) EXPECT_EQ(d.first, c.weld.throat == 8 ? "8" : "5");
  }
  // At 60 degrees the right (obtuse) corner has legs of 10.
  const Section s = Draw(Weld(WELD_FILLET, 5, 60), 0, 0, 10);
  ASSERT_EQ(s.triangles.size(), 2u);
  EXPECT_NEAR(Distance(s.triangles[1].points[0], s.triangles[1].points[1]), 10.0, 1e-6);
  EXPECT_EQ(s.triangles[0].pattern, 34) << "left of its root";
  EXPECT_EQ(s.triangles[1].pattern, 43);
  // With a filler the filler welds' roots lie 2K outside plate 2's faces on y0.
  const Section f = Draw(Weld(WELD_FILLET, 5, 90), 0, 10, 10);
  EXPECT_NEAR(f.triangles[1].points[0].x, -5 - 10, 1e-9);
  EXPECT_NEAR(f.triangles[1].points[0].y, 0, 1e-9);
  EXPECT_NEAR(f.triangles[0].points[0].y, -10, 1e-9) << "the main weld on the filler's face";
}

TEST_F(WeldDrawing, ButtWelds) {
  // Both sides, partial penetration: depth min(a, (e1 - c)/2), root face c
  // = 3 mm up to 15 mm, 0.2·e1 above. 12 mm, a 5: depth 4.5, face 3;
  // 20 mm, a 10: depth 8, face 4.
  struct Case {
    double t2, a, root_face;
  };
  for (const Case c : {Case{12, 5, 3}, Case{20, 10, 4}, Case{20, 5, 10}}) {
    const Section s = Draw(Weld(WELD_BUTT, c.a, 90), 0, 0, c.t2);
    ASSERT_EQ(s.triangles.size(), 2u) << c.t2;
    EXPECT_NEAR(s.triangles[1].points[0].x - s.triangles[0].points[0].x, c.root_face, 1e-9) << c.t2;
    EXPECT_EQ(s.dimensions.size(), 1u) << "the leg of the left weld";
  }
  // Square butt weld of plates in line, full penetration on both sides: two
  // triangles meeting at y0 + t2/2, no leg dimension.
  const Section sq = Draw(Weld(WELD_BUTT, 5, 0, 1), 0, 0, 12);
  ASSERT_EQ(sq.triangles.size(), 2u);
  EXPECT_NEAR(sq.triangles[0].points[0].y, 6, 1e-9);
  EXPECT_NEAR(sq.triangles[1].points[0].y, 6, 1e-9);
  EXPECT_TRUE(sq.dimensions.empty());
  EXPECT_EQ(sq.records.substr(0, 5), " 4 2\n");
  EXPECT_EQ(sq.records.find(" 4 1\n", sq.records.size() - 6), std::string::npos) << "the weight stays 2";
  // One side with the other side as an outline: one filled, one not.
  const Section one = Draw(Weld(WELD_BUTT, 5, 0), 1, 0, 12, 1);
  EXPECT_EQ(one.triangles.size(), 1u);
  EXPECT_EQ(one.dimensions.size(), 2u);
}

TEST_F(WeldDrawing, WeldedPlates) {
  // In line: two plates of palette entry 6 with their numbers and thicknesses.
  WeldGeometry butt = Weld(WELD_BUTT, 10, 0, 1);
  Elemdraw_Welded_Plates(nullptr, 10, 0, 0, &butt, 0, 0, 12, 10, 1, 2, -30, 0, 30, 0);
  std::string r = Take();
  drawtest::Expect_Sound(r, "in line");
  auto fills = Fills(r);
  ASSERT_EQ(fills.size(), 2u);
  for (const auto& f : fills) EXPECT_EQ(f.colour, "30 30 255");
  EXPECT_EQ(drawtest::Texts(r)[0], "1");
  auto dims = drawtest::Dimension_Texts(r);
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(dims[0].first, "12");
  EXPECT_EQ(dims[1].first, "10");
  // A T-joint with a filler of 10 (throat 5): plate 1, plate 2 and the
  // filler reaching 2a beyond plate 2 on each side.
  WeldGeometry fillet = Weld(WELD_FILLET, 5, 90);
  Elemdraw_Welded_Plates(nullptr, 10, 0, 0, &fillet, 0, 10, 15, 10, 1, 2, -60, 100, 60, 0);
  r = Take();
  drawtest::Expect_Sound(r, "T-joint");
  fills = Fills(r);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[2].colour, "128 128 0");
  const drawtest::Box filler = drawtest::Extent(fills[2].points);
  EXPECT_NEAR(filler.Width(), 10 + 2 * 10, 1e-9);
  EXPECT_NEAR(filler.Height(), 10, 1e-9);
  dims = drawtest::Dimension_Texts(r);
  ASSERT_EQ(dims.size(), 3u);
  EXPECT_EQ(dims[2].first, "10");
  // The extent of the same picture holds every point drawn.
  double x0, x1, y0, y1;
  Elemdraw_Welded_Plates_Extent(&fillet, 0, 10, 15, 10, &x0, &x1, &y0, &y1);
  for (const auto& f : fills)
    for (const auto& p : f.points) {
      EXPECT_GE(p.x, x0 - 1e-9);
      EXPECT_LE(p.x, x1 + 1e-9);
      EXPECT_GE(p.y, y0 - 1e-9);
      EXPECT_LE(p.y, y1 + 1e-9);
    }
}

}  // namespace
