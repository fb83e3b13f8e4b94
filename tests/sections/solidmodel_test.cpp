// The solid of a line model: plate outlines from the calculator merged into
// regions, moved to the centroid, and written as side and end faces.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "dwqb_fixture.h"
#include "material/dwqbblock.h"
#include "sections/contour.h"
#include "sections/linemodel.h"

namespace {

struct Free_Model {
  void operator()(LineModel* m) const { Line_Model_Free(m); }
};
using Model = std::unique_ptr<LineModel, Free_Model>;

struct Face {
  int vertices, value, side;
  double normal[3];
  std::vector<std::vector<double>> v;  // loop, x, y, z
};

std::vector<Face> ReadFaces(const std::string& path) {
  std::vector<Face> faces;
  std::ifstream in(path);
  Face f;
  while (in >> f.vertices >> f.value >> f.side >> f.normal[0] >> f.normal[1] >> f.normal[2]) {
    f.v.assign(static_cast<size_t>(f.vertices), std::vector<double>(7));
    for (auto& row : f.v)
      for (double& x : row) in >> x;
    faces.push_back(f);
  }
  return faces;
}

// Plates given as (y0, z0, y1, z1) centre lines of thickness t, nodes shared
// where the coordinates are equal.
Model Plates(const std::vector<std::vector<double>>& lines, double t) {
  std::vector<std::pair<double, double>> nodes;
  auto node = [&](double y, double z) {
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].first == y && nodes[i].second == z) return static_cast<int>(i);
    nodes.push_back({y, z});
    return static_cast<int>(nodes.size()) - 1;
  };
  std::vector<std::pair<int, int>> ends;
  for (const auto& l : lines) ends.push_back({node(l[0], l[1]), node(l[2], l[3])});
  Model m(Line_Model_Create(static_cast<int>(nodes.size()), static_cast<int>(lines.size())));
  for (size_t i = 0; i < nodes.size(); ++i)
    Line_Model_Set_Node(m.get(), static_cast<int>(i), nodes[i].first, nodes[i].second);
  for (size_t j = 0; j < ends.size(); ++j)
    Line_Model_Set_Element(m.get(), static_cast<int>(j), ends[j].first, ends[j].second, 0, t, t, 0, 0, 0, 0, 0, 0);
  return m;
}

class SolidModelTest : public DwqbTest {
 protected:
  TestFolder folder_{"solid_model"};
  std::string path_ = folder_ / "model.txt";
  // A member of 1 m along global x, section y along global y, z along global z.
  std::vector<Face> Export(LineModel* m) {
    const double start[3] = {0, 0, 0}, end[3] = {100, 0, 0}, ya[3] = {0, 1, 0}, za[3] = {0, 0, 1};
    char error[128];
    EXPECT_EQ(Solid_Export_Line_Model(path_.c_str(), m, start, end, ya, za, 3, error, sizeof error), 1) << error;
    return ReadFaces(path_);
  }
};

// Area (cm²) and first moments of an end face from its vertices (m), loop by
// loop.
void EndFaceArea(const Face& f, double* area, double* sy, double* sz) {
  *area = *sy = *sz = 0;
  for (size_t i = 0; i < f.v.size(); ++i) {
    size_t j = i + 1;
    if (j == f.v.size() || f.v[j][0] != f.v[i][0]) {  // the loop closes on its first point
      j = i;
      while (j > 0 && f.v[j - 1][0] == f.v[i][0]) --j;
    }
    const double y0 = f.v[i][2] * 100, z0 = f.v[i][3] * 100, y1 = f.v[j][2] * 100, z1 = f.v[j][3] * 100;
    const double c = y0 * z1 - y1 * z0;
    *area += c / 2, *sy += (y0 + y1) * c / 6, *sz += (z0 + z1) * c / 6;
  }
}

TEST_F(SolidModelTest, SectionsOfPlatesGiveOneFacePerContourEdge) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> lines;
    int regions;
    std::vector<int> end_vertices;  // per region
    double area;                    // cm², by hand from the plates of t = 1 cm
  };
  const Case cases[] = {
      // L 10 x 10: legs 10.5 x 1 and 9.5 x 1, a hexagon.
      {"L of two lines", {{0, 0, 10, 0}, {10, 0, 10, 10}}, 1, {6}, 10.5 + 9.5},
      // T: flange 20 x 1 in two halves, web 14.5 x 1 below it.
      {"T of three lines", {{-10, 0, 0, 0}, {0, 0, 10, 0}, {0, 0, 0, -15}}, 1, {8}, 20 + 14.5},
      // I 30 x 20: the web ends on the flange centre lines, 29 cm of it outside
      // them.
      {"I of three plates", {{-10, 15, 10, 15}, {-10, -15, 10, -15}, {0, -15, 0, 15}}, 1, {12}, 2 * 20 + 29},
      {"two plates apart", {{0, 0, 10, 0}, {0, 20, 10, 20}}, 2, {4, 4}, 2 * 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Model m = Plates(k.lines, 1.0);
    const std::vector<Face> faces = Export(m.get());
    int total = 0;
    for (int n : k.end_vertices) total += n;
    ASSERT_EQ(faces.size(), static_cast<size_t>(total + 2 * k.regions));
    double area = 0;
    for (int i = 0; i < total; ++i) {
      const Face& f = faces[static_cast<size_t>(i)];
      EXPECT_EQ(f.vertices, 4);
      EXPECT_EQ(f.value, 3);
      EXPECT_EQ(f.side, 1);
      EXPECT_NEAR(std::hypot(f.normal[0], std::hypot(f.normal[1], f.normal[2])), 1.0, 1e-5);
      EXPECT_NEAR(f.normal[0], 0.0, 1e-9) << "side normals stand across the member";
      EXPECT_NEAR(f.v[2][1] - f.v[1][1], 1.0, 1e-9) << "from the start to the end, 1 m";
    }
    double sy = 0, sz = 0;
    for (int r = 0; r < k.regions; ++r) {
      const Face& start = faces[static_cast<size_t>(total + 2 * r)];
      const Face& end = faces[static_cast<size_t>(total + 2 * r + 1)];
      EXPECT_EQ(start.vertices, k.end_vertices[static_cast<size_t>(r)]);
      EXPECT_EQ(end.vertices, start.vertices);
      EXPECT_EQ(start.side, 0);
      EXPECT_DOUBLE_EQ(start.normal[0], -1.0);
      EXPECT_DOUBLE_EQ(end.normal[0], 1.0);
      EXPECT_DOUBLE_EQ(start.v[0][1], 0.0);
      EXPECT_DOUBLE_EQ(end.v[0][1], 1.0);
      double a = 0, y = 0, z = 0, a0 = 0, y0 = 0, z0 = 0;
      EndFaceArea(end, &a, &y, &z);
      EndFaceArea(start, &a0, &y0, &z0);
      EXPECT_NEAR(a0, -a, 1e-3) << "the start face runs the other way";
      area += a, sy += y, sz += z;
    }
    EXPECT_NEAR(area, k.area, 2e-3);  // vertices are written to 0.01 mm
    EXPECT_NEAR(sy / area, 0.0, 1e-3) << "the centroid lies on the member axis";
    EXPECT_NEAR(sz / area, 0.0, 1e-3);
  }
}

// The L by hand: centroid of the legs 10.5 x 1 at (5.25, 0) and 9.5 x 1 at
// (10, 5.25): y_s = (55.125 + 95) / 20 = 7.50625, z_s = 49.875 / 20 = 2.49375;
// the outer corner (10.5, -0.5) lies at (2.99375, -2.99375) cm from it.
TEST_F(SolidModelTest, TheLIsMovedByItsCentroid) {
  Model m = Plates({{0, 0, 10, 0}, {10, 0, 10, 10}}, 1.0);
  const int options = g_dwqb_section.options;
  const std::vector<Face> faces = Export(m.get());
  EXPECT_EQ(g_dwqb_section.options, options) << "the calculator's options are given back";
  ASSERT_EQ(faces.size(), 8u);
  bool corner = false;
  for (const auto& v : faces[7].v)
    corner = corner || (std::fabs(v[2] - 0.0299375) < 1e-5 && std::fabs(v[3] + 0.0299375) < 1e-5);
  EXPECT_TRUE(corner);
}

// Plates that overlap or share an edge are one region, plates touching at a
// corner are two.
TEST_F(SolidModelTest, TouchingPlates) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> lines;
    double t;
    int regions;
  };
  const Case cases[] = {
      {"side by side, one face shared", {{0, 0, 10, 0}, {0, 1, 10, 1}}, 1.0, 1},
      {"overlapping by half", {{0, 0, 10, 0}, {0, 0.5, 10, 0.5}}, 1.0, 1},
      {"corner to corner", {{0, 0, 10, 0}, {10, 1, 20, 1}}, 1.0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Model m = Plates(k.lines, k.t);
    const std::vector<Face> faces = Export(m.get());
    int ends = 0;
    for (const Face& f : faces) ends += f.side == 0;
    EXPECT_EQ(ends, 2 * k.regions);
  }
}

TEST_F(SolidModelTest, NoModelOrNoAreaIsRefused) {
  const double o[3] = {0, 0, 0}, e[3] = {100, 0, 0}, ya[3] = {0, 1, 0}, za[3] = {0, 0, 1};
  char error[128];
  EXPECT_EQ(Solid_Export_Line_Model(path_.c_str(), nullptr, o, e, ya, za, 0, error, sizeof error), 0);
  EXPECT_STREQ(error, "Volumenexport: kein Linienmodell");
  Model empty(Line_Model_Create(2, 0));
  EXPECT_EQ(Solid_Export_Line_Model(path_.c_str(), empty.get(), o, e, ya, za, 0, error, sizeof error), 0);
  EXPECT_STREQ(error, "Volumenexport: keine Querschnittsfläche");
  EXPECT_EQ(std::fopen(path_.c_str(), "r"), nullptr);
}

}  // namespace
