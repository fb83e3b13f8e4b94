// Composite elements: axis cross, arrows, markers, double arrow, section cut
// line, bolt symbols and the hatched strip.

#include "oli/olisymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_capture.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

class SymbolsTest : public ::testing::Test, protected DrawingStreams {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Block(0, 0, 100, 100);
  }
  void TearDown() override { End_Plot(); }
  // The values of the fill records, in order.
  static std::vector<int> Fills(const std::string& records) {
    std::vector<int> fills;
    for (const std::string& line : Split_Lines(records))
      if (line.compare(0, 4, " 20 ") == 0) fills.push_back(std::atoi(line.c_str() + 4));
    return fills;
  }
  // The alignment code of each aligned text record.
  static std::vector<int> Codes(const std::string& records) {
    std::vector<int> codes;
    for (const std::string& line : Split_Lines(records))
      if (line.compare(0, 3, " 9 ") == 0 || line.compare(0, 4, " 10 ") == 0)
        codes.push_back(static_cast<int>(Record_Numbers(line)[4]));
    return codes;
  }
};

TEST_F(SymbolsTest, AxisCrossAtAngleZero) {
  // t = 0.18 cm, L = 1 cm at scale 1. The first label stands t w/2 right of
  // and t above the first tip, the second t right of and t above the second.
  Oli_Draw_Axis_Cross(0, 0, "y", "z", 1, 0);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 4\n 38 0   0\n 20  55\n"
            " 1  0.000000 0.000000 0.900000 0.000000\n"
            " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
            " 7 0\n"
            " 9 1.090000 0.180000 1.090000 0.180000 210 «y»\n"
            " 1  0.000000 0.000000 0.000000 0.900000\n"
            " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
            " 7 0\n"
            " 9 0.180000 1.180000 0.180000 1.180000 210 «z»\n"
            " 31\n 53\n");
}

TEST_F(SymbolsTest, AxisCrossSwitchedOffWritesNothing) {
  Oli_Set_Axis_Crosses(0);
  Oli_Draw_Axis_Cross(0, 0, "y", "z", 1, 0);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(SymbolsTest, AxisLabelIndexIsDrawnAtItsOwnCode) {
  // "M" with the index "yz": width 1 + 0.8 * 2 = 2.6, anchor (1 + 0.18 * 1.3, 0.18);
  // the letter ends 0.25 t left of it, the index starts there 0.25 t lower.
  Oli_Draw_Axis_Cross(0, 0, "M╬\\yz", "N╬\\y", 1, 0);
  const std::string records = doc.Take();
  const std::vector<std::string> lines = Split_Lines(records);
  EXPECT_EQ(lines[8], " 9 1.189000 0.180000 1.189000 0.180000 212 «M»");
  EXPECT_EQ(lines[9], " 7 3");
  EXPECT_EQ(lines[10], " 9 1.234000 0.135000 1.234000 0.135000 209 «yz»");
  // A one-letter index is kept too.
  const std::vector<TextRecord> texts = Text_Records(records);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[2].text, "N");
  EXPECT_EQ(texts[3].text, "y");
  EXPECT_EQ(Codes(records), (std::vector<int>{212, 209, 212, 209}));

  // Another escape ends the label; nothing after it is drawn.
  Oli_Draw_Axis_Cross(0, 0, "M╬b", "N╬\\", 1, 0);
  const std::string plain = doc.Take();
  EXPECT_EQ(Codes(plain), (std::vector<int>{210, 210}));
  EXPECT_EQ(Count_Lines_Starting(plain, " 7 3"), 0);
}

TEST_F(SymbolsTest, FillingDisabledKeepsShaftsAndDropsHeads) {
  Oli_Set_Filling_Enabled(0);
  Oli_Draw_Axis_Cross(0, 0, "y", "z", 1, 0);
  Oli_Draw_Arrow_At(0, 0, 0, 5, 1, 1, OLI_ARROW_FILLED);
  Oli_Draw_Marker_Arrow_Vertical(0, 0, 10, "A");
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
  EXPECT_EQ(Fills(records), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 4);
}

TEST_F(SymbolsTest, ArrowStyles) {
  struct Case {
    int style, lines, filled;
    std::vector<int> fills;
  } cases[] = {
      {OLI_ARROW_OPEN, 3, 0, {}},
      {OLI_ARROW_OUTLINED, 4, 0, {}},
      {OLI_ARROW_FILLED, 1, 1, {55}},
      {3, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Oli_Draw_Arrow_At(10, 20, M_PI / 2, 5, 1, 1, c.style);
    const std::string records = doc.Take();
    EXPECT_EQ(Count_Lines_Starting(records, " 1 "), c.lines);
    EXPECT_EQ(Count_Lines_Starting(records, " 18 3"), c.filled);
    EXPECT_EQ(Fills(records), c.fills);
    if (c.style == 3) {
      EXPECT_EQ(records, " 30\n 52\n 31\n 53\n");
    }
  }
  // Pointing up with its tip at (10, 20): the tail 5 below, the head corners
  // 1 below the tip and 0.5 to either side.
  Oli_Draw_Arrow_At(10, 20, M_PI / 2, 5, 1, 1, OLI_ARROW_OPEN);
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  const double expect[3][4] = {{10, 20, 10, 15}, {10, 20, 10.5, 19}, {10, 20, 9.5, 19}};
  for (int i = 0; i < 3; ++i) {
    const std::vector<double> v = Record_Numbers(lines[2 + i]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], expect[i][k], 1e-9) << i << " " << k;
  }
}

TEST_F(SymbolsTest, ArrowBetweenHasItsTipAtTheFirstPoint) {
  Oli_Draw_Arrow_Between(0, 0, 10, 0, 1, 1, OLI_ARROW_OPEN);
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  ASSERT_EQ(lines.size(), 7u);
  const double expect[3][4] = {{0, 0, 10, 0}, {0, 0, 1, 0.5}, {0, 0, 1, -0.5}};
  for (int i = 0; i < 3; ++i) {
    const std::vector<double> v = Record_Numbers(lines[2 + i]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], expect[i][k], 1e-9) << i << " " << k;
  }
}

TEST_F(SymbolsTest, ForceArrowLabelSideFollowsTheAngle) {
  struct Case {
    double angle;
    int code;
  } cases[] = {
      {0, 212}, {M_PI / 2, 226}, {M_PI, 209}, {3 * M_PI / 2, 202},
      {-M_PI / 2, 202},  // taken as 3 pi / 2
      {7 * M_PI / 4 + 0.1, 212},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Oli_Set_Text_Angle(0.7);
    Oli_Draw_Force_Arrow(0, 0, c.angle, 5, 1, 2, OLI_ARROW_OPEN, 0.3, "F");
    const std::string records = doc.Take();
    EXPECT_EQ(Codes(records), std::vector<int>{c.code});
    EXPECT_NE(records.find(" 13 0.300000\n 8 6\n 14 0.000000 0\n"), std::string::npos);
    // The group gives the caller's text angle back.
    EXPECT_NEAR(g_oli_graphic.text_angle, 0.7, 1e-15);
  }
  // At -pi/2 the arrow points down: its label 5 + 2 above the tip.
  Oli_Draw_Force_Arrow(3, 4, -M_PI / 2, 5, 1, 2, OLI_ARROW_OPEN, 0.3, "F");
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  const std::vector<double> label = Record_Numbers(lines[lines.size() - 3]);
  EXPECT_NEAR(label[0], 3, 1e-9);
  EXPECT_NEAR(label[1], 11, 1e-9);
  // Without a label only the arrow.
  Oli_Draw_Force_Arrow(0, 0, 0, 5, 1, 2, OLI_ARROW_OPEN, 0.3, "");
  EXPECT_EQ(Text_Records(doc.Take()).size(), 0u);
}

TEST_F(SymbolsTest, MomentArrow) {
  // Without a label only the arc.
  Oli_Draw_Moment_Arrow(0, 0, 2, 0, M_PI / 2, 0.5, 0.3, OLI_ARROW_FILLED, 0.3, "");
  std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
  EXPECT_EQ(Count_Lines_Starting(records, " 30"), 1);
  EXPECT_GE(Count_Lines_Starting(records, " 1 "), 16);  // quarter circle on the pi/32 grid
  // With a label the arrow sits on the tangent at the arc's end (0, 2),
  // its tip 0.5 further along: at (-0.5, 2).
  Oli_Draw_Moment_Arrow(0, 0, 2, 0, M_PI / 2, 0.5, 0.3, OLI_ARROW_FILLED, 0.3, "M");
  records = doc.Take();
  const size_t at = records.find(" 18 3 ");
  ASSERT_NE(at, std::string::npos);
  const std::vector<double> head = Record_Numbers(records.substr(at, records.find('\n', at) - at));
  EXPECT_NEAR(head[1], -0.5, 1e-9);
  EXPECT_NEAR(head[2], 2, 1e-9);
  const std::vector<TextRecord> texts = Text_Records(records);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, "M");
}

TEST_F(SymbolsTest, MarkerArrows) {
  Oli_Draw_Marker_Arrow_Vertical(0, 0, 10, "A");
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 2\n 38 0   0\n 20  55\n"
            " 1  0.000000 1.500000 0.000000 10.000000\n"
            " 18 3 0.000000 0.000000 0.750000 1.500000 -0.750000 1.500000 \n"
            " 13 0.220000\n 8 6\n 14 0.000000 0\n"
            " 10 0.000000 12.250000 0.000000 12.250000 210 «A»\n"
            " 31\n 53\n");
  Oli_Draw_Marker_Arrow_Horizontal(0, 0, 10, "");
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 2\n 38 0   0\n 20  55\n"
            " 1  1.500000 0.000000 10.000000 0.000000\n"
            " 18 3 0.000000 0.000000 1.500000 0.750000 1.500000 -0.750000 \n"
            " 31\n 53\n");
  // In a block whose y runs downward the marker turns round.
  Block(0, 100, 100, 0);
  Oli_Draw_Marker_Arrow_Vertical(0, 50, 10, nullptr);
  EXPECT_NE(doc.Take().find(" 1  0.000000 48.500000 0.000000 40.000000\n"), std::string::npos);
}

TEST_F(SymbolsTest, DoubleArrowWithoutFirstTextWritesTheSecondInAGap) {
  // Gap 0.0625 cm per character of "50" on each side of the middle.
  Oli_Draw_Double_Arrow(0, 0, 10, 0, "", "50");
  const std::string records = doc.Take();
  const std::vector<std::string> lines = Split_Lines(records);
  EXPECT_EQ(lines[2], " 6 0.017000");
  EXPECT_EQ(lines[3], " 1  0.000000 0.000000 4.875000 0.000000");
  EXPECT_EQ(lines[4], " 1  5.125000 0.000000 10.000000 0.000000");
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 6);
  EXPECT_NE(records.find(" 10 5.000000 0.000000 5.000000 0.000000 210 «50»"), std::string::npos);
  // With both texts: no gap, first text 0.2 above, second 0.2 below.
  Oli_Draw_Double_Arrow(0, 0, 10, 0, "a", "b");
  const std::string both = doc.Take();
  EXPECT_NE(both.find(" 1  0.000000 0.000000 5.000000 0.000000\n"), std::string::npos);
  EXPECT_NE(both.find(" 10 5.000000 0.200000 5.000000 0.200000 210 «a»"), std::string::npos);
  EXPECT_NE(both.find(" 10 5.000000 -0.200000 5.000000 -0.200000 210 «b»"), std::string::npos);
}

TEST_F(SymbolsTest, DirectionArrow) {
  // Size 1 cm at angle 0: shaft to 0.9, head 0.8..1.0, text at 1.2, foot
  // stroke across the start.
  Oli_Draw_Direction_Arrow(0, 0, 1, 0, "x");
  const std::string records = doc.Take();
  const std::vector<std::string> lines = Split_Lines(records);
  EXPECT_EQ(lines[5], " 13 0.250000");
  EXPECT_EQ(lines[6], " 8 6");
  EXPECT_EQ(lines[7], " 1  0.000000 0.000000 0.900000 0.000000");
  EXPECT_EQ(lines[8], " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 ");
  EXPECT_EQ(lines[10], " 10 1.200000 0.000000 1.200000 0.000000 210 «x»");
  const std::vector<double> foot = Record_Numbers(lines[11]);
  EXPECT_NEAR(foot[0], 0, 1e-9);
  EXPECT_NEAR(foot[1], -0.1, 1e-9);
  EXPECT_NEAR(foot[3], 0.1, 1e-9);
}

TEST_F(SymbolsTest, CutLineWithoutLabelsIsOnlyTheDashDotLine) {
  Oli_Draw_Section_Cut_Line(0, 0, 10, 0, 0.5, nullptr, nullptr);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
            " 1  0.000000 0.000000 10.000000 0.000000\n"
            " 20  64\n 38 0   0\n 13 0.250000\n 8 6\n"
            " 31\n 53\n");
}

TEST_F(SymbolsTest, CutLineStrokesHeadsAndLabels) {
  struct Case {
    double d;
    double stroke_y;  // 2 d
    double label_y;   // beyond the head by (1 + 0.5) * 0.0926 cm
    double base_y;    // the head's base, 0.26 cos 30 cm from its tip towards the line
  } cases[] = {
      {0.5, 1.0, 1.0 + 1.5 * 0.09259259259259259, 1.0 - 0.26 * std::sqrt(3.0) / 2},
      {-0.5, -1.0, -1.0 - 1.5 * 0.09259259259259259, -1.0 + 0.26 * std::sqrt(3.0) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Oli_Draw_Section_Cut_Line(0, 0, 10, 0, c.d, "A", "A");
    const std::string records = doc.Take();
    const std::vector<std::string> lines = Split_Lines(records);
    EXPECT_NEAR(Record_Numbers(lines[4])[1], c.stroke_y, 1e-9);  // stroke A - P1
    EXPECT_NEAR(Record_Numbers(lines[6])[3], c.stroke_y, 1e-9);  // stroke P2 - B
    const std::vector<double> head = Record_Numbers(lines[9]);
    ASSERT_EQ(head.size(), 7u);
    EXPECT_NEAR(head[2], c.stroke_y, 1e-9);  // tip at the stroke's end
    EXPECT_NEAR(head[4], c.base_y, 1e-6);
    EXPECT_NEAR(head[6], c.base_y, 1e-6);
    const std::vector<TextRecord> texts = Text_Records(records);
    ASSERT_EQ(texts.size(), 2u);
    const size_t at = records.find(" 10 ");
    EXPECT_NEAR(Record_Numbers(records.substr(at, records.find('\n', at) - at))[1], c.label_y, 1e-6);
  }
  // An empty label keeps its stroke and head; filling off drops the heads.
  Oli_Set_Filling_Enabled(0);
  Oli_Draw_Section_Cut_Line(0, 0, 10, 0, 0.5, "", "");
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 3);
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
  EXPECT_EQ(Fills(records), std::vector<int>{0});
  EXPECT_EQ(Text_Records(records).size(), 0u);
}

TEST_F(SymbolsTest, BoltSymbolKinds) {
  // Kind 8 is no symbol: only the group and its line width.
  Oli_Draw_Fastener_Symbol(0, 8, 20, 0, 0, 50);
  EXPECT_EQ(doc.Take(), " 30\n 52\n 6 0.020000\n 31\n 53\n");

  struct Case {
    int kind;
    std::vector<int> fills;
    int quads, hexagons, circles, lines;
  } cases[] = {
      {0, {1, 19, 11, 1}, 4, 0, 0, 1},
      {1, {1, 19, 11, 1, 20}, 5, 0, 0, 1},
      {2, {43}, 0, 1, 0, 2},
      {3, {43, 1}, 0, 2, 0, 2},
      {4, {}, 0, 0, 0, 5},
      {5, {}, 0, 0, 0, 3},
      {6, {64}, 0, 0, 1, 4},
      {7, {64}, 0, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Oli_Draw_Fastener_Symbol(0, c.kind, 20, 0, 0, 50);
    const std::string records = doc.Take();
    EXPECT_EQ(Fills(records), c.fills);
    EXPECT_EQ(Count_Lines_Starting(records, " 18 4 "), c.quads);
    EXPECT_EQ(Count_Lines_Starting(records, " 18 6 "), c.hexagons);
    EXPECT_EQ(Count_Lines_Starting(records, " 18 32 "), c.circles);
    EXPECT_EQ(Count_Lines_Starting(records, " 1 "), c.lines);
  }

  // Kind 0, d = 20 at (0, 0): washer x -4..0, y -14..14; the head bands from
  // x -14 to -4; the dash-dot centre line from -34 to 16.
  Oli_Draw_Fastener_Symbol(0, 0, 20, 0, 0, 0);
  const std::string head = doc.Take();
  EXPECT_NE(head.find(" 18 4 -4.000000 -14.000000 0.000000 -14.000000 0.000000 14.000000 -4.000000 14.000000 \n"),
            std::string::npos);
  EXPECT_NE(head.find(" 18 4 -14.000000 -10.000000 -4.000000 -10.000000 -4.000000 -5.000000 -14.000000 -5.000000 \n"),
            std::string::npos);
  EXPECT_NE(head.find(" 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n 1  -34.000000 0.000000 16.000000 0.000000\n"),
            std::string::npos);
}

TEST_F(SymbolsTest, BoltSymbolsInAFlippedBlock) {
  // The outer head bands swap fills 19 and 1, so the shading stays on paper.
  Block(0, 100, 100, 0);
  Oli_Draw_Fastener_Symbol(0, 0, 20, 50, 50, 0);
  EXPECT_EQ(Fills(doc.Take()), (std::vector<int>{1, 1, 11, 19}));
  // The hook of kind 4 turns round: from (xe - d/4, y - d/4) to (xe, y - d/2).
  Oli_Draw_Fastener_Symbol(0, 4, 20, 0, 50, 30);
  EXPECT_NE(doc.Take().find(" 1  35.000000 45.000000 40.000000 40.000000\n"), std::string::npos);
}

TEST_F(SymbolsTest, BoltSymbolsWithFillingDisabled) {
  Oli_Set_Filling_Enabled(0);
  Oli_Draw_Fastener_Symbol(0, 0, 20, 0, 0, 0);
  Oli_Draw_Fastener_Symbol(0, 6, 20, 0, 0, 0);
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
  EXPECT_EQ(Fills(records), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 1 + 4);
}

TEST_F(SymbolsTest, HatchedStripExtent) {
  // From (0, 0) to (10, 0), side 0, width 2: the band between y = 0 and -2;
  // the other way round between y = 0 and 2.
  struct Case {
    double x1, x2, far_y;
  } cases[] = {{0, 10, -2}, {10, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    Oli_Draw_Hatched_Strip(c.x1, 0, c.x2, 0, 2, 0);
    const std::string records = doc.Take();
    const std::vector<std::string> lines = Split_Lines(records);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], " 6 0.000000");
    EXPECT_EQ(lines[3], " 38 2 0.01 0.55 0");
    EXPECT_EQ(lines[4], " 20  45");
    const std::vector<double> quad = Record_Numbers(lines[5]);
    ASSERT_EQ(quad.size(), 9u);
    const double expect[8] = {c.x1, 0, c.x2, 0, c.x2, c.far_y, c.x1, c.far_y};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(quad[1 + i], expect[i], 1e-9) << i;
  }
}

TEST_F(SymbolsTest, HatchedStripGoesToThePlotFileAsHatchLines) {
  // Side 1 above the line: start points every 2 along the lower edge, each
  // hatch line 1.41 * 2 * cos 45 = 1.994 to the upper left, inside the strip.
  Plot(0, 0, 100, 100);
  Oli_Draw_Hatched_Strip(0, 0, 10, 0, 2, 1);
  const std::vector<std::string> lines = Split_Lines(plot.Take());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0");
  EXPECT_EQ(lines[1], "-point @2 -1.994041 1.994041");
  EXPECT_EQ(lines[10], "-line @6 ( @11 10.000000 0.000000 ) #12 0 0 1 0.0");
  EXPECT_EQ(lines[11], "-point @12 8.005959 1.994041");
  // The strip itself is only in the printout.
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 18 4"), 1);

  // In a block whose y runs downward the plot stores 20 - y: the strip from
  // y = 5 to 7 lies between 15 and 13 there.
  Block(0, 20, 100, 0);
  Plot(0, 20, 100, 0);
  Oli_Draw_Hatched_Strip(0, 5, 10, 5, 2, 1);
  const std::vector<std::string> flipped = Split_Lines(plot.Take());
  ASSERT_EQ(flipped.size(), 12u);
  EXPECT_EQ(flipped[0], "-line @1 ( @1 0.000000 13.000000 ) #2 0 0 1 0.0");
  EXPECT_EQ(flipped[1], "-point @2 -1.994041 14.994041");

  // No width or an unknown side: no hatch, and no endless stepping.
  Oli_Draw_Hatched_Strip(0, 5, 10, 5, 0, 1);
  Oli_Draw_Hatched_Strip(0, 5, 10, 5, 2, 9);
  EXPECT_EQ(plot.Take(), "");
}

}  // namespace
