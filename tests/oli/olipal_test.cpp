// Palette drawing helpers: pen lines, circles, polygon rings, band lines, arc
// bands and the labels of reinforcement layers.

#include "oli/olipal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "drawing_capture.h"
#include "oli/olicolor.h"
#include "oli/uoliplot.h"

namespace {

class PaletteDrawTest : public ::testing::Test, protected DrawingStreams {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Plot_Reset_Palette();
    Block(0, 0, 100, 100);
  }
  // The points of the one record 18 in the records.
  static std::vector<double> Filled_Points(const std::string& records) {
    for (const std::string& line : Split_Lines(records))
      if (line.compare(0, 4, " 18 ") == 0) {
        std::vector<double> v = Record_Numbers(line);
        v.erase(v.begin());
        return v;
      }
    return {};
  }
};

TEST_F(PaletteDrawTest, LineWithPen) {
  EXPECT_EQ(Plot_Draw_Line_With_Pen(0, 0, 1, 1, 3, -1), 0);
  EXPECT_EQ(Plot_Draw_Line_With_Pen(0, 0, 1, 1, -1, 2), 0);
  EXPECT_EQ(doc.Take(), "");
  Plot_Draw_Line_With_Pen(0, 0, 1, 2, 3, 2);
  EXPECT_EQ(doc.Take(), " 30\n 52\n50 255 100 100\n 4 2\n 1  0.000000 0.000000 1.000000 2.000000\n 31\n 53\n");
}

// With the plot entities going into the drawing's own stream, the line's
// entity follows its record inside the group.
TEST_F(PaletteDrawTest, LineWithPenInOneStreamWithItsPlot) {
  Cad_Open_Export(doc.file, 0, 0, 100, 100, 1, 0, "t");
  doc.Take();
  Plot_Draw_Line_With_Pen(0, 0, 1, 2, 3, 2);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n50 255 100 100\n 4 2\n 1  0.000000 0.000000 1.000000 2.000000\n"
            "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 1.000000 2.000000\n 31\n 53\n");
  doc.Close_Export();
}

TEST_F(PaletteDrawTest, CircleWithPens) {
  // Without fill and weight only the outline circle.
  Plot_Draw_Circle_With_Pens(0, 0, 1, -1, 5, -1, 3);
  std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
  EXPECT_EQ(Count_Lines_Starting(records, "50"), 0);
  EXPECT_EQ(Count_Lines_Starting(records, " 4 "), 0);
  EXPECT_GT(Count_Lines_Starting(records, " 1 "), 30);

  Plot_Draw_Circle_With_Pens(0, 0, 1, 9, 5, 2, 3);
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  EXPECT_EQ(lines[2], "50 0 98 0");  // fill slot 9
  EXPECT_EQ(lines[3], " 20  5");
  EXPECT_EQ(lines[4].substr(0, 20), " 18 32 1.000000 0.00");  // diameter 2
  EXPECT_EQ(lines[5], " 4 2");
  EXPECT_EQ(lines[6], "50 255 100 100");  // outline slot 3
}

TEST_F(PaletteDrawTest, PolygonRing) {
  // More than 64 corners, no fill slot, or neither weight nor outline: nothing.
  EXPECT_EQ(Plot_Draw_Polygon_Ring(0, 0, 2, 1, 65, 0, 1, 1, 0), 0);
  Plot_Draw_Polygon_Ring(0, 0, 2, 1, 4, -1, 1, 1, 0);
  Plot_Draw_Polygon_Ring(0, 0, 2, 1, 4, 0, 1, -1, -1);
  Plot_Draw_Polygon_Ring(0, 0, 2, 1, 0, 0, 1, 1, 0);
  EXPECT_EQ(doc.Take(), "");

  // r = 0: a plain square of radius 2, filled only (no outline slot).
  Plot_Draw_Polygon_Ring(0, 0, 2, 0, 4, 0, 7, 1, -1);
  std::string records = doc.Take();
  const std::vector<double> square = Filled_Points(records);
  const double expect_square[] = {2, 0, 0, 2, -2, 0, 0, -2};
  ASSERT_EQ(square.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(square[i], expect_square[i], 1e-9) << i;
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 0);

  // A ring between 2 and 1: 2n + 2 points, out along the cut and back round
  // the inner square the other way; outlined: 4 outer and 4 inner edges.
  Plot_Draw_Polygon_Ring(0, 0, 2, 1, 4, 0, 7, 1, 2);
  records = doc.Take();
  const std::vector<double> ring = Filled_Points(records);
  const double expect_ring[] = {2, 0, 0, 2, -2, 0, 0, -2, 2, 0, 1, 0, 0, -1, -1, 0, 0, 1, 1, 0};
  ASSERT_EQ(ring.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(ring[i], expect_ring[i], 1e-9) << i;
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 8);
  EXPECT_EQ(Count_Lines_Starting(records, " 4 1"), 1);
}

TEST_F(PaletteDrawTest, BandLine) {
  // Width 2 along the x axis: the band between y = 1 and y = -1.
  Plot_Draw_Band_Line(0, 0, 10, 0, 2, 0);
  const std::vector<double> band = Filled_Points(doc.Take());
  const double expect_band[] = {0, 1, 10, 1, 10, -1, 0, -1};
  ASSERT_EQ(band.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(band[i], expect_band[i], 1e-9) << i;
  // Too narrow, or another mode: the plain line.
  Plot_Draw_Band_Line(0, 0, 10, 0, 0.005, 0);
  Plot_Draw_Band_Line(0, 0, 10, 0, 2, 1);
  EXPECT_EQ(doc.Take(), " 1  0.000000 0.000000 10.000000 0.000000\n 1  0.000000 0.000000 10.000000 0.000000\n");
}

TEST_F(PaletteDrawTest, ArcBandOnTheSixteenthGrid) {
  EXPECT_EQ(Plot_Draw_Arc_Band(0, 0, 1, 0, 0.0005, 0, 1, 0, 0, 1), 0);
  EXPECT_EQ(doc.Take(), "");

  // 0 to 90 degrees: grid steps 0 .. 8, nine points from the left of the
  // centre to above it.
  Plot_Draw_Arc_Band(0, 0, 1, 0, 90, 0, 7, 2, 0, 1);
  const std::string records = doc.Take();
  const std::vector<double> arc = Filled_Points(records);
  ASSERT_EQ(arc.size(), 18u);
  EXPECT_NEAR(arc[0], -1, 1e-9);
  EXPECT_NEAR(arc[1], 0, 1e-9);
  EXPECT_NEAR(arc[16], 0, 1e-9);
  EXPECT_NEAR(arc[17], 1, 1e-9);
  // Eight band lines (plain lines in mode 1) between neighbours.
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 8);
  EXPECT_EQ(Count_Lines_Starting(records, " 20  7"), 2);

  // 10 to 100 degrees: 10 * 16/180 = 0.89 rounds to 1, 100 to 9; no fill.
  Plot_Draw_Arc_Band(0, 0, 1, 10, 90, -1, 7, 2, 0, 1);
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 1 "), 8);
}

TEST_F(PaletteDrawTest, BarLabels) {
  struct Case {
    int count;
    double diameter, spacing;
    std::string label, field;
  } cases[] = {
      {5, 1.2, 15, std::string("5") + CP_DIAMETER_STR + "12/15", "    "},
      {5, 0.85, 12.5, std::string("5") + CP_DIAMETER_STR + "8.5/12.5", "     "},
      {3, 1.0, 0, std::string("3") + CP_DIAMETER_STR + "10", "   "},
      {2, 0.85, 0, std::string("2") + CP_DIAMETER_STR + "8.5", "    "},
      {0, 1.2, 20, std::string(CP_DIAMETER_STR) + "12/20", "   "},
      {0, 0.85, 15, std::string(CP_DIAMETER_STR) + "8.5/15.0", "    "},
  };
  g_plot_pen_roles[22] = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Plot_Draw_Bar_Label(4, 5, c.count, c.diameter, c.spacing);
    const std::string records = doc.Take();
    const std::vector<TextRecord> texts = Text_Records(records);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].record, 10);  // the blank framed field
    EXPECT_EQ(texts[0].text, c.field);
    EXPECT_EQ(texts[1].record, 9);
    EXPECT_EQ(texts[1].text, c.label);
    EXPECT_NE(records.find(" 13 0.200000\n 30\n"), std::string::npos);
    // The text in the colour of pen role 22, centred on the field.
    EXPECT_NE(records.find("50 255 100 100\n 9 4.000000 5.000000 4.000000 5.000000 210 "), std::string::npos);
  }
  // No diameter, a negative one, or neither count nor spacing: nothing.
  Plot_Draw_Bar_Label(0, 0, 5, 0.0005, 15);
  Plot_Draw_Bar_Label(0, 0, 5, -1.2, 15);
  Plot_Draw_Bar_Label(0, 0, 0, 1.2, 0.01);
  EXPECT_EQ(doc.Take(), "");
}

}  // namespace
