// Arcs, sectors, circles, rings, slots and polygons with holes.

#include "oli/oliarcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/numeric.h"
#include "drawing_capture.h"
#include "oli/olilines.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

class ArcsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Drawing_State(); }
  void Block(double rotation = 0) {
    Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 1, 1, rotation, nullptr);
    doc.Take();
  }
  void Plot() {
    Cad_Open_Export(plot.file, 0, 0, 10, 10, 1, 0, "t");
    plot.Take();
  }
  // The first and last point of every line record.
  std::vector<std::vector<double>> Line_Records(const std::string& text) {
    std::vector<std::vector<double>> out;
    for (const std::string& line : Split_Lines(text))
      if (line.rfind(" 1 ", 0) == 0) out.push_back(Record_Numbers(line));
    return out;
  }
  RecordCapture doc;
  RecordCapture plot;
};

TEST_F(ArcsTest, SectorVertexCountsOnThePiOver16Grid) {
  Block();
  // 45 degrees: centre, start, the grid points at 1, 2 and 3 pi/16, end.
  Oli_Fill_Sector(0, 0, 2, 0, 45);
  EXPECT_EQ(doc.Take(),
            " 18 6 0.000000 0.000000 1.000000 0.000000 0.980785 0.195090 0.923880 0.382683"
            " 0.831470 0.555570 0.707107 0.707107\n");
  // 50 degrees takes the grid point at 4 pi/16 (45 degrees) as well.
  Oli_Fill_Sector(0, 0, 2, 0, 50);
  const std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_EQ(v.size(), 15u);
  EXPECT_EQ(v[0], 7);
  EXPECT_NEAR(v[11], std::cos(M_PI / 4), 1e-6);
  EXPECT_NEAR(v[13], 0.642788, 1e-6);  // cos 50
  EXPECT_NEAR(v[14], 0.766044, 1e-6);  // sin 50
  Oli_Fill_Sector(0, 0, 2, 30, 0);
  EXPECT_EQ(Record_Numbers(doc.Take())[0], 3);
}

TEST_F(ArcsTest, SectorTurnsWithTheBlock) {
  Block(M_PI / 2);  // (x, y) becomes (y, -x)
  Oli_Fill_Sector(2, 0, 2, 0, 90);
  const std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_GE(v.size(), 5u);
  EXPECT_NEAR(v[1], 0, 1e-9);   // centre (2, 0)
  EXPECT_NEAR(v[2], -2, 1e-9);
  EXPECT_NEAR(v[3], 0, 1e-9);   // start (3, 0)
  EXPECT_NEAR(v[4], -3, 1e-9);
  EXPECT_NEAR(v[v.size() - 2], 1, 1e-9);  // end (2, 1)
  EXPECT_NEAR(v[v.size() - 1], -2, 1e-9);
}

TEST_F(ArcsTest, SectorInThePlotIsAnEmptyGroup) {
  Block();
  Plot();
  Oli_Fill_Sector(0, 0, 2, 0, 45);
  EXPECT_EQ(plot.Take(), "-opengroup\n-closegroup\n");
  plot.Close_Export();
}

TEST_F(ArcsTest, ArcChordsAndGrid) {
  Block();
  // A quarter circle: 16 chords of pi/32, the last line closing on (0, 1).
  Oli_Draw_Arc(0, 0, 2, 0, 90);
  std::vector<std::vector<double>> lines = Line_Records(doc.Take());
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_NEAR(lines[0][2], std::cos(M_PI / 32), 1e-6);
  EXPECT_NEAR(lines.back()[2], 0, 1e-9);
  EXPECT_NEAR(lines.back()[3], 1, 1e-9);

  // Above 180 degrees the grid is pi/16: 17 chords up to 191.25 degrees, then the end.
  Oli_Draw_Arc(0, 0, 2, 0, 200);
  lines = Line_Records(doc.Take());
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_NEAR(lines[0][2], std::cos(M_PI / 16), 1e-6);
  EXPECT_NEAR(lines.back()[2], std::cos(200 * M_PI / 180), 1e-6);

  // A negative start runs from 330 to 390 degrees on grid angles above 2 pi.
  Oli_Draw_Arc(0, 0, 2, -30, 60);
  lines = Line_Records(doc.Take());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_NEAR(lines[0][0], 0.866025, 1e-6);
  EXPECT_NEAR(lines[0][1], -0.5, 1e-6);
  EXPECT_NEAR(lines[0][3], std::sin(59 * M_PI / 32), 1e-6);
  EXPECT_NEAR(lines.back()[2], 0.866025, 1e-6);
  EXPECT_NEAR(lines.back()[3], 0.5, 1e-6);
}

TEST_F(ArcsTest, ArcIsOnePlotGroupPlainArcHasNoLineEntities) {
  Block();
  Plot();
  Oli_Draw_Arc(0, 0, 2, 0, 90);
  const std::string text = plot.Take();
  EXPECT_EQ(Count_Lines_Starting(text, "-line"), 17);
  EXPECT_EQ(Split_Lines(text).front(), "-opengroup");
  EXPECT_EQ(Split_Lines(text).back(), "-closegroup");
  Oli_Draw_Arc_Plain(0, 0, 2, 0, 90);
  EXPECT_EQ(plot.Take(), "-opengroup\n-closegroup\n");
  EXPECT_EQ(Line_Records(doc.Take()).size(), 34u);
  plot.Close_Export();
}

// With the plot entities going into the drawing's own stream, each chord's
// record and entity stand together, chord after chord, in the drawn order.
TEST_F(ArcsTest, ArcInOneStreamWithItsPlotKeepsEachChordTogether) {
  Block();
  Cad_Open_Export(doc.file, 0, 0, 10, 10, 1, 0, "t");
  doc.Take();
  Oli_Draw_Arc(0, 0, 2, 0, 90);
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  ASSERT_EQ(lines.size(), 2 + 17 * 3u);
  EXPECT_EQ(lines.front(), "-opengroup");
  EXPECT_EQ(lines.back(), "-closegroup");
  for (size_t i = 1; i + 1 < lines.size(); i += 3) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].rfind(" 1 ", 0), 0u);
    EXPECT_EQ(lines[i + 1].rfind("-line ", 0), 0u);
    EXPECT_EQ(lines[i + 2].rfind("-point ", 0), 0u);
    // The chord's record and its entity have the same end point.
    const std::vector<double> record = Record_Numbers(lines[i]);
    const std::string& point = lines[i + 2];
    const std::vector<double> end = Record_Numbers(" 0 " + point.substr(point.find(' ', 8) + 1));
    ASSERT_EQ(record.size(), 4u);
    ASSERT_EQ(end.size(), 2u);
    EXPECT_DOUBLE_EQ(record[2], end[0]);
    EXPECT_DOUBLE_EQ(record[3], end[1]);
  }
  doc.Close_Export();
}

// The points of an arc's chords as its grid gives them: the start, the grid
// points of pi/32 (pi/16 beyond a half turn) after it up to the end, which
// counts as reached within five decimals, and the end.
std::vector<std::pair<double, double>> Arc_Grid_Points(double x, double y, double diameter, double start,
                                                        double sweep) {
  double a0 = start * NUM_DEG_TO_RAD;
  while (a0 < 0) a0 += NUM_TWO_PI;
  const double a1 = a0 + sweep * NUM_DEG_TO_RAD;
  const double r = diameter / 2, step = sweep <= 180 ? NUM_PI / 32 : NUM_PI / 16;
  std::vector<std::pair<double, double>> points{{x + r * std::cos(a0), y + r * std::sin(a0)}};
  for (int j = 0;; ++j) {
    const double t = j * step;
    if (a0 < t && t <= a1) points.push_back({x + r * std::cos(t), y + r * std::sin(t)});
    if (std::floor((t - a1) * 1e5 + 0.5) >= 0 || t >= 2 * NUM_TWO_PI) break;
  }
  points.push_back({x + r * std::cos(a1), y + r * std::sin(a1)});
  return points;
}

// An arc's records and plot entities are those of its chords drawn one by
// one as lines, whatever sweep, block turn, scale and direction it is drawn
// in, also when the same arc was drawn just before in another block.
TEST_F(ArcsTest, ArcIsItsChordsDrawnAsLines) {
  struct Case {
    double x, y, diameter, start, sweep, rotation, scale;
    bool y_down;
  };
  const Case cases[] = {
      {3, 4, 2, 0, 90, 0, 1, false},          {3, 4, 2, 0, 90, 0, 2.5, false},
      {3, 4, 2, 0, 90, 0.3, 2.5, false},      {3, 4, 2, 0, 90, 0.3, 2.5, true},
      {-1.5, 2, 0.075, 0, 360, 0, 40, false}, {-1.5, 2, 0.075, 0, 360, 0, 40, true},
      {5, 5, 3, 17, 30, 0, 1, false},         {5, 5, 3, 10, 200, -0.7, 1.2, false},
      {0, 0, 2, -45, 100, 0, 1, true},        {2, -3, 4, 350, 40, 1.1, 0.8, false},
      {2, -3, 4, 180, 181, 0, 0.8, false},    {1e7, 3, 1e6, 45, 270, 0, 1e-3, false},
  };
  RecordCapture line_doc, line_plot;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    auto block = [&](RecordCapture& into, RecordCapture& into_plot) {
      const double y1 = c.y_down ? 10 : 0, y2 = c.y_down ? 0 : 10;
      Oli_Begin_Graphic(into.file, 0, y1, 10, y2, c.scale, c.scale, c.rotation, nullptr);
      Cad_Open_Export(into_plot.file, 0, 0, 10, 10, 1, 0, "t");
      into.Take();
      into_plot.Take();
    };
    block(doc, plot);
    Oli_Draw_Arc(c.x, c.y, c.diameter, c.start, c.sweep);
    const std::string arc = doc.Take(), arc_plot = plot.Take();

    block(line_doc, line_plot);
    const std::vector<std::pair<double, double>> points = Arc_Grid_Points(c.x, c.y, c.diameter, c.start, c.sweep);
    Cad_Open_Group();
    for (size_t k = 0; k + 1 < points.size(); ++k)
      Oli_Draw_Line(points[k].first, points[k].second, points[k + 1].first, points[k + 1].second);
    Cad_Close_Group();
    EXPECT_EQ(arc, line_doc.Take());
    EXPECT_EQ(arc_plot, line_plot.Take());
  }
}

TEST_F(ArcsTest, CircleAreaOnlyWhileThePlotFillsAreas) {
  Block();
  Plot();
  Cad_Set_Filling(-1);
  Oli_Fill_Circle(3, 4, 2);
  EXPECT_EQ(Record_Numbers(doc.Take())[0], 32);
  EXPECT_EQ(plot.Take(), "");

  Cad_Set_Filling(2);
  Cad_Set_Pen(1);
  Oli_Fill_Circle(3, 4, 2);
  const std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_EQ(v.size(), 65u);
  EXPECT_NEAR(v[1], 4, 1e-9);  // starts at (x + r, y)
  EXPECT_NEAR(v[2], 4, 1e-9);
  EXPECT_EQ(plot.Take(),
            "-opengroup\n"
            "-area / 0 2\n"
            " 2 0 ( @1 ( @1 3.000000 5.000000 ) #2 1 0 0 1.000000 )\n"
            " 0 ( @2 ( @2 3.000000 3.000000 ) #1 1 0 0 1.000000 )\n"
            "-closegroup\n");
  plot.Close_Export();
}

TEST_F(ArcsTest, RoundCircleKeepsItsRadiusOnPaper) {
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 2, 1, 0, nullptr);
  doc.Take();
  Oli_Fill_Circle_Round(0, 0, 2);
  const std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_EQ(v.size(), 65u);
  // The point at 90 degrees (j = 8): 2 cm above the centre, as wide as it is high.
  EXPECT_NEAR(v[1], 2, 1e-9);
  EXPECT_NEAR(v[2 * 8 + 2], 2, 1e-9);
}

TEST_F(ArcsTest, RingClosesBothCirclesAndHasOneHole) {
  Block();
  Plot();
  Oli_Fill_Ring(0, 0, 4, 2);
  const std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_EQ(v.size(), 1u + 2 * 66);
  EXPECT_EQ(v[0], 66);
  auto point = [&](int i, int c) { return v[1 + 2 * i + c]; };
  EXPECT_EQ(point(0, 0), point(32, 0));
  EXPECT_EQ(point(0, 1), point(32, 1));
  EXPECT_EQ(point(33, 0), point(65, 0));
  EXPECT_EQ(point(33, 1), point(65, 1));
  EXPECT_NEAR(point(0, 0), 2, 1e-9);
  EXPECT_NEAR(point(33, 0), 1, 1e-9);
  const std::vector<std::string> area = Split_Lines(plot.Take());
  ASSERT_EQ(area.size(), 7u);
  EXPECT_EQ(area[1], "-area / 1 0");
  EXPECT_EQ(area[4], " 2 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )");
  EXPECT_EQ(g_cad_export.next_point, 5);
  plot.Close_Export();
}

TEST_F(ArcsTest, SlotOutlineAndFill) {
  Block();
  Oli_Draw_Slot(0, 0, 4, 2);
  const std::string outline = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(outline, " 1 "), 34);
  // The quarter turns are exact: no stray negative zero.
  EXPECT_EQ(outline.find("-0.000000"), std::string::npos);
  EXPECT_NE(outline.find(" 1  -1.000000 -1.000000 1.000000 -1.000000\n"), std::string::npos);

  Oli_Fill_Slot(0, 0, 4, 2);
  std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_EQ(v.size(), 69u);
  EXPECT_EQ(v[0], 34);
  EXPECT_EQ(v[1], -1);  // the left end starts on top at pi/2
  EXPECT_EQ(v[2], 1);
  EXPECT_EQ(v[2 * 17 + 1], 1);  // the right end starts below at 3 pi/2
  EXPECT_EQ(v[2 * 17 + 2], -1);

  Oli_Fill_Slot(0, 0, 2, 6);  // upright: the upper end from 0
  v = Record_Numbers(doc.Take());
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[2], 2);
}

TEST_F(ArcsTest, FilledSlotTurnsWithTheBlock) {
  Block(M_PI / 2);  // (x, y) becomes (y, -x)
  Oli_Fill_Slot(0, 0, 4, 2);
  const std::vector<double> v = Record_Numbers(doc.Take());
  ASSERT_EQ(v.size(), 69u);
  EXPECT_NEAR(v[1], 1, 1e-9);  // (-1, 1) turned
  EXPECT_NEAR(v[2], 1, 1e-9);
}

TEST_F(ArcsTest, PolygonWithPolygonalAndRoundHoles) {
  Block();
  Plot();
  Cad_Set_Filling(4);
  double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 10, 10};
  double hx[] = {2, 4, 4, 2}, hy[] = {2, 2, 4, 4};
  const int counts[] = {4};
  const double cx[] = {7}, cy[] = {7}, areas[] = {M_PI};  // radius 1
  Oli_Fill_Polygon_With_Holes(4, xs, ys, 1, counts, hx, hy, 1, cx, cy, areas);
  const std::vector<std::string> records = Split_Lines(doc.Take());
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 0.000000 10.000000 ");
  EXPECT_EQ(records[1], " 20  0");
  EXPECT_EQ(records[2], " 18 4 2.000000 2.000000 4.000000 2.000000 4.000000 4.000000 2.000000 4.000000 ");
  const std::vector<double> circle = Record_Numbers(records[3]);
  ASSERT_EQ(circle.size(), 65u);
  EXPECT_NEAR(circle[1], 8, 1e-9);

  const std::vector<std::string> area = Split_Lines(plot.Take());
  ASSERT_EQ(area.size(), 11u);
  EXPECT_EQ(area[0], "-area / 2 4");
  EXPECT_EQ(area[1], " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )");
  EXPECT_EQ(area[5], " 4 0 ( @5 ( @5 2.000000 2.000000 ) #6 0 0 0 0.0 )");
  EXPECT_EQ(area[9], " 2 0 ( @9 ( @9 7.000000 8.000000 ) #10 0 0 0 1.000000 )");
  plot.Close_Export();
}

}  // namespace
