// Load symbols, level markers and support symbols.

#include "oli/oliloads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_capture.h"
#include "oli/uoliplot.h"

namespace {

class LoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Block(0, 0, 100, 100);
  }
  void Block(double x1, double y1, double x2, double y2, double scale = 1) {
    Oli_Begin_Graphic(doc.file, x1, y1, x2, y2, scale, scale, 0, nullptr);
    doc.Take();
  }
  // The numbers of every record line that starts with the prefix.
  std::vector<std::vector<double>> Records(const std::string& records, const std::string& prefix) {
    std::vector<std::vector<double>> found;
    for (const std::string& line : Split_Lines(records))
      if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(Record_Numbers(line));
    return found;
  }
  static void Expect_Line(const std::vector<double>& line, double x1, double y1, double x2, double y2) {
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NEAR(line[0], x1, 1e-9);
    EXPECT_NEAR(line[1], y1, 1e-9);
    EXPECT_NEAR(line[2], x2, 1e-9);
    EXPECT_NEAR(line[3], y2, 1e-9);
  }
  RecordCapture doc;
};

// One band arrow of q = 1 with its tip at x: head 0.15 long and wide.
std::string Band_Arrow(const char* x, const char* left, const char* right) {
  return std::string(" 30\n 52\n 20  55\n") + " 1  " + x + " 0.150000 " + x + " 1.000000\n" + " 18 3 " + x +
         " 0.000000 " + left + " 0.150000 " + right + " 0.150000 \n 31\n 53\n";
}

TEST_F(LoadsTest, ConstantLoadOverOneUnitAtScaleOneHasSixArrows) {
  // Five arrows per paper centimetre: n = trunc(1 * 1 * 5) = 5 intervals.
  Oli_Draw_Constant_Load(0, 0, 1, 0, 1, 0.25, "q");
  const std::string expect =
      std::string(" 30\n 52\n 4 2\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n") +
      Band_Arrow("0.000000", "-0.075000", "0.075000") + Band_Arrow("0.200000", "0.125000", "0.275000") +
      Band_Arrow("0.400000", "0.325000", "0.475000") + Band_Arrow("0.600000", "0.525000", "0.675000") +
      Band_Arrow("0.800000", "0.725000", "0.875000") + Band_Arrow("1.000000", "0.925000", "1.075000") +
      " 1  0.000000 0.000000 1.000000 0.000000\n"
      " 1  0.000000 1.000000 1.000000 1.000000\n"
      // Blank box 1.3 h high and 0.75 h per character wide in the band's middle.
      " 20  0\n"
      " 24  0.406250 0.662500 0.593750 0.337500\n"
      " 14 0.000000 0\n"
      " 10 0.500000 0.500000 0.500000 0.500000 210 «q»\n"
      " 31\n 53\n";
  EXPECT_EQ(doc.Take(), expect);
}

TEST_F(LoadsTest, ConstantLoadArrowCounts) {
  struct Case {
    double x1, x2, scale;
    int arrows;
  } cases[] = {
      {0, 1, 1, 6},
      {0, 0.2, 1, 3},   // 0.2 cm on paper: one interval, raised to two
      {1, 0, 1, 3},     // leftward: a negative count, raised to two
      {0, 10, 0.1, 6},  // 1 cm on paper again
      {3, 3, 1, 0},     // a vertical member has no band
      {3, 3.000009, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x2);
    Block(-10, -10, 100, 100, c.scale);
    Oli_Draw_Constant_Load(c.x1, 0, c.x2, 0, 1, 0.25, "");
    const std::string records = doc.Take();
    EXPECT_EQ(Count_Lines_Starting(records, " 18 3"), c.arrows);
    if (c.arrows == 0) {
      EXPECT_EQ(records, "");
    }
  }
  // The leftward band runs from P1 towards P2 in negative steps.
  Block(-10, -10, 100, 100);
  Oli_Draw_Constant_Load(1, 0, 0, 0, 1, 0.25, nullptr);
  const std::vector<std::vector<double>> heads = Records(doc.Take(), " 18 3");
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_NEAR(heads[0][1], 1, 1e-9);
  EXPECT_NEAR(heads[1][1], 0.5, 1e-9);
  EXPECT_NEAR(heads[2][1], 0, 1e-9);
}

TEST_F(LoadsTest, FillingDisabledKeepsTheShaftsAndDropsTheHeads) {
  Oli_Set_Filling_Enabled(0);
  Oli_Draw_Constant_Load(0, 0, 1, 0, 1, 0.25, "");
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
  EXPECT_EQ(Count_Lines_Starting(records, " 20  55"), 0);
  EXPECT_EQ(Count_Lines_Starting(records, " 20  0"), 7);
  EXPECT_EQ(Count_Lines_Starting(records, " 1 "), 6 + 2);
}

TEST_F(LoadsTest, TrapezoidLoad) {
  // One arrow per two paper centimetres: x 0..4 has n = 2, q runs 0, 1, 2.
  // The first arrow has length 0 and is written all the same. The label's
  // height uses the ordinate one step past the last arrow (3).
  Oli_Draw_Trapezoid_Load(0, 0, 4, 0, 0, 2, 0.25, "p");
  const std::string records = doc.Take();
  const std::vector<std::vector<double>> lines = Records(records, " 1 ");
  ASSERT_EQ(lines.size(), 5u);
  Expect_Line(lines[0], 0, 0, 0, 0);
  Expect_Line(lines[1], 2, 0.15, 2, 1);
  Expect_Line(lines[2], 4, 0.3, 4, 2);
  Expect_Line(lines[3], 0, 0, 4, 0);
  Expect_Line(lines[4], 0, 0, 4, 2);
  EXPECT_NE(records.find(" 10 2.000000 1.500000 2.000000 1.500000 210 «p»\n"), std::string::npos);

  // In a block whose y runs downward the arrows start from -q1; the step is
  // not negated.
  Block(0, 100, 100, 0);
  Oli_Draw_Trapezoid_Load(0, 50, 4, 50, 1, 2, 0.25, "");
  const std::vector<std::vector<double>> flipped = Records(doc.Take(), " 1 ");
  ASSERT_EQ(flipped.size(), 5u);
  EXPECT_NEAR(flipped[0][3], 49, 1e-9);
  EXPECT_NEAR(flipped[1][3], 49.5, 1e-9);
  EXPECT_NEAR(flipped[2][3], 50, 1e-9);
}

TEST_F(LoadsTest, ZeroRowAlongTheLineIsOnlyTheLine) {
  Oli_Draw_Load_Arrows_Along(0, 0, 900, 0, 0, 0);
  EXPECT_EQ(doc.Take(), " 1  0.000000 0.000000 900.000000 0.000000\n");
}

TEST_F(LoadsTest, RowAlongTheLineFollowsTheSign) {
  // 900 units: three intervals of 300; values 2, 2/3, -2/3, -2. Each arrow
  // is one group: shaft from the tip to the tail, then the two barbs.
  Oli_Draw_Load_Arrows_Along(0, 0, 900, 0, 2, -2);
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 30"), 4);
  EXPECT_EQ(Count_Lines_Starting(records, " 38"), 0);
  const std::vector<std::vector<double>> lines = Records(records, " 1 ");
  ASSERT_EQ(lines.size(), 1u + 4 * 3);
  Expect_Line(lines[0], 0, 0, 900, 0);
  Expect_Line(lines[1], 300, 0, 0, 0);      // forward
  Expect_Line(lines[4], 600, 0, 300, 0);    // forward
  Expect_Line(lines[7], 600, 0, 900, 0);    // backward after the sign change
  Expect_Line(lines[10], 900, 0, 1200, 0);  // the last interval lies beyond P2
  // Head 0.35 s long and 0.22 s wide.
  Expect_Line(lines[2], 300, 0, 195, -33);

  // Ending at 0 the row stops before its last arrow.
  Oli_Draw_Load_Arrows_Along(0, 0, 900, 0, 2, 0);
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 30"), 3);
}

TEST_F(LoadsTest, RowsFromAnOffsetLine) {
  // 200 units: one interval; the arrows come from the line value units away.
  Oli_Draw_Load_Arrows_Vertical(0, 0, 200, 0, 10, 20);
  std::vector<std::vector<double>> lines = Records(doc.Take(), " 1 ");
  ASSERT_EQ(lines.size(), 2u + 2 * 3);
  Expect_Line(lines[1], 0, 10, 200, 20);
  Expect_Line(lines[2], 0, 0, 0, 10);
  Expect_Line(lines[3], 0, 0, -20, 3.5);  // head 0.35 q long, 0.2 s wide
  Expect_Line(lines[5], 200, 0, 200, 20);

  Oli_Draw_Load_Arrows_Horizontal(0, 0, 0, 150, 10, 10);  // 150 units: n raised to 1
  lines = Records(doc.Take(), " 1 ");
  ASSERT_EQ(lines.size(), 2u + 2 * 3);
  Expect_Line(lines[1], -10, 0, -10, 150);
  Expect_Line(lines[2], 0, 0, -10, 0);
  Expect_Line(lines[3], 0, 0, -3.5, -15);
  Expect_Line(lines[5], 0, 150, -10, 150);

  // Normal to a line of direction (0.6, 0.8): the normal is (-0.8, 0.6).
  Oli_Draw_Load_Arrows_Normal(0, 0, 120, 160, 10, -10);
  lines = Records(doc.Take(), " 1 ");
  ASSERT_EQ(lines.size(), 2u + 2 * 3);
  Expect_Line(lines[1], -8, 6, 128, 154);
  Expect_Line(lines[2], 0, 0, -8, 6);
  Expect_Line(lines[5], 120, 160, 128, 154);
}

TEST_F(LoadsTest, LevelMarker) {
  Oli_Draw_Level_Marker(10, 20, "A", 0, 1);
  // Open marker: still a blank area under the outline.
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 20  0\n"
            " 18 3 10.000000 20.000000 10.160000 20.220000 9.840000 20.220000 \n"
            " 1  10.000000 20.000000 10.160000 20.220000\n"
            " 1  10.160000 20.220000 9.840000 20.220000\n"
            " 1  9.840000 20.220000 10.000000 20.000000\n"
            " 13 0.240000\n 14 0.000000 0\n"
            " 3 9.860000 20.330000 «A»\n"
            " 31\n 53\n");
  // In a block whose x runs leftward the marker mirrors: the text starts
  // 0.14 cm right of the tip, and stays upright.
  Block(100, 0, 0, 100);
  Oli_Draw_Level_Marker(10, 20, "A", 1, 1);
  const std::string mirrored = doc.Take();
  EXPECT_NE(mirrored.find(" 20  64\n"), std::string::npos);
  EXPECT_NE(mirrored.find(" 14 0.000000 0\n 3 10.140000 20.330000 «A»\n"), std::string::npos);
}

TEST_F(LoadsTest, LevelLineMarker) {
  Oli_Draw_Level_Line_Marker(0, 0, 1, "+0.00", "OK", 64, 1);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 6 0.035000\n 20  64\n"
            " 1  0.000000 0.000000 0.160000 0.220000\n"
            " 1  0.160000 0.220000 -0.160000 0.220000\n"
            " 1  -0.160000 0.220000 0.000000 0.000000\n"
            " 18 3 0.000000 0.000000 0.160000 0.220000 -0.160000 0.220000 \n"
            " 1  -0.170000 0.000000 1.000000 0.000000\n"
            " 13 0.240000\n 14 0.000000 0\n 3 -0.140000 0.330000 «+0.00»\n"
            " 13 0.200000\n 8 0\n 6 0.020000\n 16 0.050000\n"
            " 14 0.000000 0\n 3 0.250000 0.100000 «OK»\n"
            " 31\n 53\n");
}

TEST_F(LoadsTest, BarredLevelMarker) {
  Oli_Draw_Level_Marker_Barred(10, 20, "B", 2);
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 30"), 2);
  EXPECT_NE(records.find(" 20  64\n"), std::string::npos);
  const std::vector<std::vector<double>> lines = Records(records, " 1 ");
  ASSERT_EQ(lines.size(), 5u);
  Expect_Line(lines[3], 9.68, 19.84, 10.32, 19.84);
  Expect_Line(lines[4], 9.8, 19.68, 10.2, 19.68);
}

TEST_F(LoadsTest, HingeTriangle) {
  Oli_Draw_Hinge_Triangle(10, 20, 0, 5, 1, 1, 1);
  std::string records = doc.Take();
  std::vector<std::string> lines = Split_Lines(records);
  EXPECT_EQ(lines[2], " 20  5");
  EXPECT_EQ(lines[3], " 18 3 10.000000 20.000000 10.080000 19.850000 9.920000 19.850000 ");
  EXPECT_EQ(lines[4], " 6 0.015000");
  EXPECT_EQ(lines[8], " 1  10.080000 19.810000 9.920000 19.810000");  // base line 0.04 below
  EXPECT_EQ(lines[9], " 20  0");
  EXPECT_EQ(Count_Lines_Starting(records, " 18"), 2);  // triangle and circle

  // Filling disabled: outlines and the circle's outline stay.
  Oli_Set_Filling_Enabled(0);
  Oli_Draw_Hinge_Triangle(10, 20, 0, 5, 1, 1, 1);
  const std::string unfilled = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(unfilled, " 18"), 0);
  EXPECT_EQ(Count_Lines_Starting(unfilled, " 1 "), Count_Lines_Starting(records, " 1 "));
  Oli_Set_Filling_Enabled(1);

  // The base line lies 0.19 cm from the tip on paper in both kinds of block.
  for (bool down : {false, true}) {
    SCOPED_TRACE(down);
    if (down)
      Block(0, 100, 100, 0, 2);
    else
      Block(0, 0, 100, 100, 2);
    Oli_Draw_Hinge_Triangle(10, 20, 0, 5, 0, 1, 1);
    const std::vector<std::vector<double>> found = Records(doc.Take(), " 1 ");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_NEAR(std::fabs(found[3][1] - 40), 0.19, 1e-9);
    EXPECT_NEAR(found[3][1] - 40, down ? 0.19 : -0.19, 1e-9);
  }
}

TEST_F(LoadsTest, HatchedBase) {
  Oli_Draw_Hatched_Base(0, 0, 0, 1);
  std::string records = doc.Take();
  EXPECT_NE(records.find(" 30\n 52\n 6 0.015000\n 1  0.150000 0.000000 -0.150000 0.000000\n 4 1\n"),
            std::string::npos);
  std::vector<std::vector<double>> lines = Records(records, " 1 ");
  ASSERT_EQ(lines.size(), 7u);
  for (int k = 0; k < 6; ++k) Expect_Line(lines[1 + k], -0.1 + 0.05 * k, 0, -0.15 + 0.05 * k, 0.1);

  // A quarter turn clockwise: the base runs down the y axis, the strokes lean
  // to the right.
  Oli_Draw_Hatched_Base(0, 0, 90, 1);
  lines = Records(doc.Take(), " 1 ");
  ASSERT_EQ(lines.size(), 7u);
  Expect_Line(lines[0], 0, -0.15, 0, 0.15);
  Expect_Line(lines[1], 0, 0.1, 0.1, 0.15);
}

}  // namespace
