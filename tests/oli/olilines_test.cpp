// Lines, rectangles, polygons, bands and arrows: records and plot entities.

#include "oli/olilines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing_capture.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

// Keeps two captures: doc receives the drawing records and plot the entities of the export. Tests
// that never call Plot look at the records alone.
class LinesTest : public ::testing::Test {
 protected:
  // The drawing state is shared by all tests, so it is reset before each one.
  void SetUp() override { Reset_Drawing_State(); }

  // Opens a block and returns nothing of its header.
  void Block(double x1, double y1, double x2, double y2, double sx = 1, double sy = 1, double rot = 0) {
    // The scales are per axis and rot is in radians. Taking the capture empties it, so the next
    // Take returns just what was drawn after the header.
    Oli_Begin_Graphic(doc.file, x1, y1, x2, y2, sx, sy, rot, nullptr);
    doc.Take();
  }
  // Opens the plot export on the second capture and drops its header.
  void Plot(double x1, double y1, double x2, double y2) {
    // The tests call this after Block, with the same corners, so that records and entities refer
    // to the same area.
    Cad_Open_Export(plot.file, x1, y1, x2, y2, 1, 0, "t");
    plot.Take();
  }

  RecordCapture doc;
  RecordCapture plot;
};

// x is halved and y quartered: (10, 20) becomes (5, 5) and (-30, 40) becomes (-15, 10). The box
// keeps the unscaled coordinates, so it runs from (-30, 20) to (10, 40).
TEST_F(LinesTest, LineIsScaledPerAxisAndWidensTheBox) {
  Block(0, 0, 100, 100, 0.5, 0.25);
  Oli_Reset_Bounding_Box();
  EXPECT_EQ(Oli_Draw_Line(10, 20, -30, 40), 0);
  EXPECT_EQ(doc.Take(), " 1  5.000000 5.000000 -15.000000 10.000000\n");
  double min_x, min_y, max_x, max_y;
  Oli_Get_Bounding_Box(&min_x, &min_y, &max_x, &max_y);
  EXPECT_EQ(min_x, -30);
  EXPECT_EQ(min_y, 20);
  EXPECT_EQ(max_x, 10);
  EXPECT_EQ(max_y, 40);
}

TEST_F(LinesTest, OffsetLineTurnsTheOffsetToo) {
  // Turned by minus 90 degrees: (x, y) becomes (y, -x).
  Block(0, 0, 10, 10, 1, 1, M_PI / 2);
  Plot(0, 0, 10, 10);
  // The offset is added before the turn: (1, 2) moves to (2, 2) and turns to (2, -2). Adding it
  // afterwards would give (3, -1).
  Oli_Draw_Line_Offset(1, 2, 3, 4, 1, 0);
  EXPECT_EQ(doc.Take(), " 1  2.000000 -2.000000 4.000000 -4.000000\n");
  EXPECT_EQ(plot.Take(), "");  // no plot entity
  plot.Close_Export();
}

// The corners go in as right top and left bottom, so the order in the record must come from the
// block. A leftward x axis swaps the two x values and a downward y axis the two y values.
TEST_F(LinesTest, FillRectangleOrdersItsCornersByTheBlockAxes) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    const char* record;
  } cases[] = {
      // Left, top, right, bottom in a normal block.
      {"rightward, upward", 0, 0, 10, 10, " 24  1.000000 3.000000 4.000000 1.000000\n"},
      {"leftward x", 10, 0, 0, 10, " 24  4.000000 3.000000 1.000000 1.000000\n"},
      {"downward y", 0, 10, 10, 0, " 24  1.000000 1.000000 4.000000 3.000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block(c.x1, c.y1, c.x2, c.y2);
    Oli_Fill_Rectangle(4, 3, 1, 1);
    EXPECT_EQ(doc.Take(), c.record);
  }
  Block(0, 0, 10, 10);
  // Centre (2.5, 2) with width 3 and height 2 spans x 1 to 4 and y 1 to 3, the same rectangle as
  // above.
  Oli_Fill_Rectangle_Centered(2.5, 2, 3, 2);
  EXPECT_EQ(doc.Take(), " 24  1.000000 3.000000 4.000000 1.000000\n");
}

TEST_F(LinesTest, FillRectangleAreaEndsWithFourDecimals) {
  Block(0, 0, 10, 10);
  Plot(0, 0, 10, 10);
  Cad_Set_Filling(17);
  Cad_Set_Pen(8);
  Oli_Fill_Rectangle(4, 3, 1, 1);
  // The outline is a ring: each line names its own start point and the number of the line after
  // it, and the fourth leads back to #1. The pen, 8, is repeated in each line.
  EXPECT_EQ(plot.Take(),
            "-area / 0 17\n"
            " 4 0 ( @1 ( @1 1.000000 1.000000 ) #2 8 0 0 0.0 )\n"
            " 0 ( @2 ( @2 1.000000 3.000000 ) #3 8 0 0 0.0 )\n"
            " 0 ( @3 ( @3 4.000000 3.000000 ) #4 8 0 0 0.0 )\n"
            " 0 ( @4 ( @4 4.0000 1.0000 ) #1 8 0 0 0.0 )\n");
  // Numbering starts at 1, so four lines and four points leave both counters at 5.
  EXPECT_EQ(g_cad_export.next_entity, 5);
  EXPECT_EQ(g_cad_export.next_point, 5);
  // A filling of -1 leaves the area out of the plot.
  Cad_Set_Filling(-1);
  Oli_Fill_Rectangle(4, 3, 1, 1);
  EXPECT_EQ(plot.Take(), "");
  plot.Close_Export();
}

// The records fill the outer rectangle first and then the hole on top, after a change of the fill;
// the order matters, or the hole would be covered. The plot instead holds one area with two
// boundaries.
TEST_F(LinesTest, RectangleWithHoleIsDrawnInEveryBlockOrientation) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    const char* records;
    const char* area_head;
  } cases[] = {
      {"rightward, upward", 0, 0, 20, 20,
       " 24  0.000000 10.000000 10.000000 0.000000\n"
       " 20  0\n"
       " 24  2.000000 6.000000 5.000000 3.000000\n",
       "-area / 1 0"},
      {"leftward x", 20, 0, 0, 20,
       " 24  10.000000 10.000000 0.000000 0.000000\n"
       " 20  0\n"
       " 24  5.000000 6.000000 2.000000 3.000000\n",
       "-area / 1 0"},
      {"downward y", 0, 20, 20, 0,
       " 24  0.000000 0.000000 10.000000 10.000000\n"
       " 20  0\n"
       " 24  2.000000 3.000000 5.000000 6.000000\n",
       "-area / 1 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block(c.x1, c.y1, c.x2, c.y2);
    // Every orientation needs an export opened with its own corners, so each turn has a separate
    // capture.
    RecordCapture area;
    Cad_Open_Export(area.file, c.x1, c.y1, c.x2, c.y2, 1, 0, "t");
    area.Take();
    Oli_Fill_Rectangle_With_Hole(0, 0, 10, 10, 5, 6, 2, 3);
    EXPECT_EQ(doc.Take(), c.records);
    const std::vector<std::string> lines = Split_Lines(area.Take());
    area.Close_Export();
    // One head line, four lines for the outer boundary and four for the hole, which therefore
    // starts at index 5. The ASSERT guards the indexing below.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], c.area_head);
    EXPECT_EQ(lines[5].substr(0, 4), " 4 0");  // the hole's boundary
  }
}

TEST_F(LinesTest, RectangleWithHoleInDownwardBlockFlipsTheHoleInThePlot) {
  Block(0, 20, 20, 0);  // flip_sum 20
  Plot(0, 20, 20, 0);
  Oli_Fill_Rectangle_With_Hole(0, 0, 10, 10, 2, 3, 5, 6);
  const std::vector<std::string> lines = Split_Lines(plot.Take());
  ASSERT_EQ(lines.size(), 9u);
  // The hole (2, 6), (2, 3), (5, 3), (5, 6) is stored with y as 20 - y.
  EXPECT_EQ(lines[5], " 4 0 ( @5 ( @5 2.000000 14.000000 ) #6 0 0 0 0.0 )");
  EXPECT_EQ(lines[8], " 0 ( @8 ( @8 5.000000 14.000000 ) #5 0 0 0 0.0 )");
  plot.Close_Export();
}

TEST_F(LinesTest, HoleOutsideTheRectangleIsNotDrawn) {
  Block(0, 0, 20, 20);
  // The hole reaches x = 12 while the rectangle ends at 10. Sticking out on one side is enough to
  // drop it, and the rectangle itself is still filled.
  Oli_Fill_Rectangle_With_Hole(0, 0, 10, 10, 5, 6, 12, 8);
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 24"), 1);
}

TEST_F(LinesTest, PolygonEdgeCounts) {
  const double xs[] = {0, 4, 4, 0};
  const double ys[] = {0, 0, 3, 3};
  struct Case {
    int n, lines;
  } cases[] = {{-3, 2}, {3, 3}, {4, 4}, {1, 0}, {-1, 0}, {0, 0}};
  Block(0, 0, 10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Oli_Draw_Polygon(c.n, xs, ys);
    EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 1 "), c.lines);
  }
  // Only the first three points are used, and the last edge returns to the first point.
  Oli_Draw_Polygon(3, xs, ys);
  EXPECT_EQ(doc.Take(),
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 1  4.000000 0.000000 4.000000 3.000000\n"
            " 1  4.000000 3.000000 0.000000 0.000000\n");
}

TEST_F(LinesTest, RectangleOutlinesGoUpFirst) {
  Block(0, 0, 10, 10);
  // Centre (2, 2), width 2 and height 4 give x 1 to 3 and y 0 to 4; the outline starts at the
  // lower left corner.
  Oli_Draw_Rectangle_Centered(2, 2, 2, 4);
  EXPECT_EQ(doc.Take(),
            " 1  1.000000 0.000000 1.000000 4.000000\n"
            " 1  1.000000 4.000000 3.000000 4.000000\n"
            " 1  3.000000 4.000000 3.000000 0.000000\n"
            " 1  3.000000 0.000000 1.000000 0.000000\n");
}

TEST_F(LinesTest, FilledPolygonRecordAreaAndTheCallersPointsAfterATurnedBlock) {
  Block(0, 0, 10, 10, 2, 2, 0.7);
  Plot(0, 0, 10, 10);
  double xs[] = {1, 5, 3};
  double ys[] = {1, 2, 6};
  // Copies of the points, because the call gets the arrays themselves and must hand them back
  // unchanged. The small tolerance allows for rounding.
  const double x0[] = {1, 5, 3}, y0[] = {1, 2, 6};
  Oli_Write_Filled_Polygon(3, xs, ys);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(xs[i], x0[i], 1e-12);
    EXPECT_NEAR(ys[i], y0[i], 1e-12);
  }
  const std::string record = doc.Take();
  EXPECT_EQ(record.substr(0, 5), " 18 3");
  EXPECT_EQ(record.substr(record.size() - 2), " \n");
  const std::vector<double> v = Record_Numbers(record);
  // The count of points followed by three pairs; the record's code is not among the numbers.
  ASSERT_EQ(v.size(), 7u);
  // The first point turned by -0.7 rad and scaled by 2.
  EXPECT_NEAR(v[1], 2 * (std::cos(0.7) + std::sin(0.7)), 1e-6);
  EXPECT_NEAR(v[2], 2 * (std::cos(0.7) - std::sin(0.7)), 1e-6);
  const std::vector<std::string> area = Split_Lines(plot.Take());
  // The head and one line per edge, the last of which leads back to #1.
  ASSERT_EQ(area.size(), 4u);
  EXPECT_EQ(area[0], "-area / 0 0");
  EXPECT_EQ(area[3].substr(area[3].size() - 15), " #1 0 0 1 0.0 )");
  plot.Close_Export();
}

TEST_F(LinesTest, FillPolygonFollowsTheFillingSwitchTriangleDoesNot) {
  Block(0, 0, 10, 10);
  double xs[] = {0, 1, 0};
  double ys[] = {0, 0, 1};
  // The switch stops Oli_Fill_Polygon, while Oli_Fill_Triangle writes its record regardless.
  Oli_Set_Filling_Enabled(0);
  Oli_Fill_Polygon(3, xs, ys);
  EXPECT_EQ(doc.Take(), "");
  Oli_Fill_Triangle(xs, ys);
  EXPECT_EQ(doc.Take(), " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");
}

TEST_F(LinesTest, BandIsARectangleAcrossTheSegment) {
  Block(0, 0, 10, 10);
  Oli_Draw_Band(0, 0, 0, 4, 2, 1);
  // A vertical segment: the corners lie 1 to either side in x.
  const std::string text = doc.Take();
  const std::vector<std::string> lines = Split_Lines(text);
  // One filled polygon and the four lines of the outline that the last argument asks for.
  ASSERT_EQ(lines.size(), 5u);
  const std::vector<double> v = Record_Numbers(lines[0]);
  // The count 4 and four corner pairs, so the coordinates start at index 1.
  ASSERT_EQ(v.size(), 9u);
  const double expect[8] = {1, 0, 1, 4, -1, 4, -1, 0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i + 1], expect[i], 1e-9) << i;
  EXPECT_EQ(Count_Lines_Starting(text, " 1 "), 4);  // the outline

  Oli_Set_Filling_Enabled(0);
  // With filling off and no outline requested, nothing is left to write.
  Oli_Draw_Band(0, 0, 0, 4, 2, 0);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(LinesTest, ArrowLineIsOneGroupOfShaftAndBarbs) {
  Block(0, 0, 10, 10);
  Oli_Draw_Arrow_Line(0, 0, 10, 0, 2, 1);
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  // Two lines open the group, three draw and two close it, so the drawn lines start at index 2.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[6], " 53");
  // Tip at (0, 0): the shaft to (10, 0), the barbs to (2, +-0.5).
  const double ends[3][2] = {{10, 0}, {2, 0.5}, {2, -0.5}};
  for (int i = 0; i < 3; ++i) {
    const std::vector<double> v = Record_Numbers(lines[2 + i]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 0, 1e-9);
    EXPECT_NEAR(v[1], 0, 1e-9);
    EXPECT_NEAR(v[2], ends[i][0], 1e-9);
    EXPECT_NEAR(v[3], ends[i][1], 1e-9);
  }
}

}  // namespace
