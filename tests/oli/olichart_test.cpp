// Charts and curve plots.

#include "oli/olichart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawing_capture.h"
#include "oli/uoliplot.h"

namespace {

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Oli_Chart_Init(&chart);
  }
  static std::vector<std::string> Texts(const std::string& records) {
    std::vector<std::string> texts;
    for (const TextRecord& t : Text_Records(records)) texts.push_back(t.text);
    return texts;
  }
  RecordCapture doc;
  OliChart chart;
};

TEST_F(ChartTest, DefaultChartScalesAndBox) {
  // 4 cm of data over 100 units each way: 0.04 cm per unit; the 0.5 cm
  // margins are 12.5 units, so the box runs from -12.5 to 112.5.
  ASSERT_EQ(Oli_Begin_Chart(doc.file, &chart), 0);
  EXPECT_DOUBLE_EQ(g_oli_graphic.scale_x, 0.04);
  EXPECT_DOUBLE_EQ(g_oli_graphic.scale_y, 0.04);
  Oli_End_Chart();
  EXPECT_EQ(doc.Take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
            "-0.500000 4.500000 -0.500000 4.500000\n"
            " 13 0.250000\n 16 2.000000\n 38 0   0\n"
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
            " 14 0.000000 0\n 10 4.300000 0.000000 4.300000 0.000000 209 «»\n"
            " 4 2\n 13 0.250000\n 38 0   0\n"
            " 1  0.000000 0.000000 0.000000 4.000000\n"
            " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
            " 14 0.000000 0\n 10 0.000000 4.250000 0.000000 4.250000 226 «»\n"
            " -1\n");
}

TEST_F(ChartTest, EmptyRangeIsRefusedAndTheEndWritesNothing) {
  const double xs[2] = {1, 2}, ys[2] = {1, 2};
  for (int axis = 0; axis < 2; ++axis) {
    SCOPED_TRACE(axis);
    Oli_Chart_Init(&chart);
    if (axis == 0)
      chart.x_max = chart.x_min = 5;
    else
      chart.y_max = 0.0004;  // rounds to an empty range
    EXPECT_EQ(Oli_Begin_Chart(doc.file, &chart), 1);
    Oli_End_Chart();
    // A refused chart also keeps the quick plot from writing.
    Oli_Plot_Curve(doc.file, 2, xs, ys, 1, 0, 4, 4);
    EXPECT_EQ(doc.Take(), "");
  }
  // Margins that leave no room for the data.
  Oli_Chart_Init(&chart);
  chart.width = 1.0;
  EXPECT_EQ(Oli_Begin_Chart(doc.file, &chart), 1);
  EXPECT_EQ(doc.Take(), "");
  // The next good chart opens again.
  Oli_Chart_Init(&chart);
  EXPECT_EQ(Oli_Begin_Chart(doc.file, &chart), 0);
  Oli_End_Chart();
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " -1"), 1);
}

TEST_F(ChartTest, TickLabels) {
  struct Case {
    double x_min, x_max, step;
    std::vector<std::string> labels;
  } cases[] = {
      {-50, 50, 25, {"-25", "25"}},  // none at the range ends nor at 0
      {0, 0.1, 0.05, {"0.05"}},      // two decimals below 0.1
      {0, 1, 0.5, {"0.5"}},          // one below 1
      {0, 10, 5, {"5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Oli_Chart_Init(&chart);
    chart.x_min = c.x_min;
    chart.x_max = c.x_max;
    chart.x_step = c.step;
    ASSERT_EQ(Oli_Begin_Chart(doc.file, &chart), 0);
    std::vector<std::string> texts = Texts(doc.Take());
    ASSERT_EQ(texts.size(), c.labels.size() + 2);  // and the two axis labels
    texts.erase(texts.begin());
    texts.pop_back();
    EXPECT_EQ(texts, c.labels);
  }
}

TEST_F(ChartTest, TicksGridAndLabelSides) {
  chart.x_min = -100;
  chart.x_step = 50;
  chart.y_step = 50;
  chart.grid = 1;
  std::snprintf(chart.x_label, sizeof chart.x_label, "x");
  std::snprintf(chart.y_label, sizeof chart.y_label, "y");
  ASSERT_EQ(Oli_Begin_Chart(doc.file, &chart), 0);
  const std::string records = doc.Take();
  // 2 cm per 100 units along x, 4 cm along y; a tick is 1 mm each way.
  EXPECT_NE(records.find(" 13 0.200000\n"
                         " 14 0.000000 0\n 10 -1.000000 -0.200000 -1.000000 -0.200000 226 «-50»\n"
                         " 4 2\n 38 0   0\n"
                         " 1  -1.000000 -0.100000 -1.000000 0.100000\n"
                         " 4 1\n 38 2 0.03 0.05 0\n"
                         " 1  -1.000000 0.000000 -1.000000 4.000000\n"
                         " 14 0.000000 0\n 10 1.000000 -0.200000 1.000000 -0.200000 202 «50»\n"),
            std::string::npos);
  EXPECT_NE(records.find(" 10 -0.150000 2.000000 -0.150000 2.000000 212 «50»\n"), std::string::npos);
  EXPECT_NE(records.find(" 1  -2.000000 2.000000 2.000000 2.000000\n"), std::string::npos);
  EXPECT_EQ(Texts(records), (std::vector<std::string>{"x", "-50", "50", "y", "50"}));

  // x running leftward with code 3 right-aligns the x label and puts the y
  // tick labels right of the axis.
  Oli_Chart_Init(&chart);
  chart.x_direction = 3;
  chart.y_direction = 2;
  chart.y_step = 50;
  ASSERT_EQ(Oli_Begin_Chart(doc.file, &chart), 0);
  const std::string mirrored = doc.Take();
  EXPECT_EQ(g_oli_graphic.x_mode, 3);
  EXPECT_EQ(g_oli_graphic.y_down, 1);
  EXPECT_NE(mirrored.find(" 212 «»\n"), std::string::npos);
  EXPECT_NE(mirrored.find(" 202 «»\n"), std::string::npos);
  EXPECT_NE(mirrored.find(" 10 0.150000 2.000000 0.150000 2.000000 209 «50»\n"), std::string::npos);
}

TEST_F(ChartTest, PlotCurve) {
  // Points in the first quadrant: the ranges start at 0 and the box 1 cm
  // left of and below the origin.
  const double xs[3] = {1, 2, 4}, ys[3] = {1, 3, 2};
  Oli_Plot_Curve(doc.file, 3, xs, ys, 1, 0, 4, 3);
  EXPECT_EQ(doc.Take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
            "-1.000000 5.000000 -1.000000 4.000000\n"
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 1  0.000000 0.000000 0.000000 3.000000\n"
            " 1  1.000000 1.000000 2.000000 3.000000\n"
            " 1  2.000000 3.000000 4.000000 2.000000\n"
            " -1\n");
  // Reversed axes swap the pairs of the box.
  Oli_Plot_Curve(doc.file, 3, xs, ys, 3, 1, 8, 3);
  const std::vector<std::string> lines = Split_Lines(doc.Take());
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[4], "9.000000 -1.000000 4.000000 -1.000000");
  // No extent along an axis: nothing.
  const double zeros[2] = {0, 0};
  Oli_Plot_Curve(doc.file, 2, zeros, ys, 1, 0, 4, 3);
  Oli_Plot_Curve(doc.file, 0, xs, ys, 1, 0, 4, 3);
  EXPECT_EQ(doc.Take(), "");
}

}  // namespace
