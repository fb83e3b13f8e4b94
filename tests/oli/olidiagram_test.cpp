// Diagrams along a base line and distribution diagrams.

#include "oli/olidiagram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ulmo.h"
#include "drawing_capture.h"
#include "oli/uoliplot.h"

namespace {

class DiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Block(1);
  }
  void TearDown() override { Line_Diagram_Free(&d); }
  void Block(double scale) {
    Oli_Begin_Graphic(doc.file, -20, -20, 100, 100, scale, scale, 0, nullptr);
    doc.Take();
  }
  // A diagram over the base line (0, 0)-(10, 0).
  void Diagram(const std::vector<double>& stations, const std::vector<double>& values) {
    Line_Diagram_Free(&d);
    Line_Diagram_Init(&d, static_cast<int>(values.size()));
    d.end_x = 10;
    for (size_t i = 0; i < values.size(); ++i) d.stations[i] = stations[i], d.values[i] = values[i];
  }
  static std::vector<std::string> Texts(const std::string& records) {
    std::vector<std::string> texts;
    for (const TextRecord& t : Text_Records(records)) texts.push_back(t.text);
    return texts;
  }
  // The numbers of the record lines that start with the prefix.
  static std::vector<std::vector<double>> Records(const std::string& records, const std::string& prefix) {
    std::vector<std::vector<double>> found;
    for (const std::string& line : Split_Lines(records))
      if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(Record_Numbers(line));
    return found;
  }
  RecordCapture doc;
  OliLineDiagram d{};
};

TEST_F(DiagramTest, InitialRecordAndCopy) {
  Line_Diagram_Init(&d, 3);
  EXPECT_EQ(d.fill_pattern, 11);
  EXPECT_EQ(d.dashed_side, 1);
  EXPECT_EQ(d.spare, 2);
  EXPECT_EQ(d.count, 3);
  EXPECT_EQ(d.value_scale, 1.0);
  EXPECT_EQ(d.label_offset, 0.3);
  EXPECT_EQ(d.decimals, 2);
  EXPECT_EQ(d.side, 1);
  ASSERT_NE(d.values, nullptr);
  EXPECT_EQ(d.values[2], 0.0);
  std::strcpy(d.name, "My");
  d.values[1] = 4;

  OliLineDiagram copy{};
  Line_Diagram_Init(&copy, 1);
  Line_Diagram_Copy(&copy, &d);
  EXPECT_STREQ(copy.name, "My");
  EXPECT_EQ(copy.count, 3);
  ASSERT_NE(copy.values, d.values);
  EXPECT_EQ(copy.values[1], 4.0);

  // From a diagram without stations the copy's arrays are freed.
  OliLineDiagram empty{};
  Line_Diagram_Init(&empty, 0);
  EXPECT_EQ(empty.stations, nullptr);
  Line_Diagram_Copy(&copy, &empty);
  EXPECT_EQ(copy.count, 0);
  EXPECT_EQ(copy.stations, nullptr);
  EXPECT_EQ(copy.values, nullptr);
  Line_Diagram_Free(&copy);
}

TEST_F(DiagramTest, TwoStations) {
  Diagram({0, 10}, {1, 1});
  Oli_Draw_Line_Diagram(&d);
  // Positive values right of start -> end: below a base line running in +x.
  EXPECT_EQ(doc.Take(),
            " 38 0   0\n 4 1\n 20  11\n"
            " 18 4 0.000000 -1.000000 10.000000 -1.000000 10.000000 0.000000 0.000000 0.000000 \n"
            " 1  0.000000 -1.000000 10.000000 -1.000000\n"
            " 1  10.000000 -1.000000 10.000000 0.000000\n"
            " 1  10.000000 0.000000 0.000000 0.000000\n"
            " 1  0.000000 0.000000 0.000000 -1.000000\n"
            " 1  0.000000 0.000000 0.000000 -1.000000\n"
            " 9 0.000000 -1.300000 0.000000 -1.300000 210 «1.00»\n"
            " 1  10.000000 0.000000 10.000000 -1.000000\n"
            " 9 10.000000 -1.300000 10.000000 -1.300000 210 «1.00»\n"
            " 38 0   0\n 4 3\n"
            " 1  0.000000 0.000000 10.000000 0.000000\n"
            " 4 1\n 38 2 0.1 0.1 0\n"
            " 1  0.000000 -0.100000 10.000000 -0.100000\n");
}

TEST_F(DiagramTest, LabelsAndSignCircles) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> texts;  // labels and signs in order
    int circles;
  } cases[] = {
      {{0, 5, 2}, {"0.00", "5.00", "+", "2.00"}, 1},      // maximum in the middle
      {{5, 2, 4}, {"5.00", "+", "2.00", "+", "4.00"}, 2},  // falls from the first, then a minimum
      // Falling from the first station makes it an extreme, also from 0.
      {{0, -5, -2}, {"0.00", "+", "-5.00", "-", "-2.00"}, 2},
      {{-1, -5, -2}, {"-1.00", "-", "-5.00", "-", "-2.00"}, 2},
      {{1, 2, 3}, {"1.00", "3.00"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.size());
    Diagram({0, 5, 10}, c.values);
    Oli_Draw_Line_Diagram(&d);
    const std::string records = doc.Take();
    EXPECT_EQ(Texts(records), c.texts);
    // Each sign circle is a blank round fill.
    EXPECT_EQ(Count_Lines_Starting(records, " 20  0"), c.circles);
    EXPECT_EQ(Count_Lines_Starting(records, " 18"), 1 + c.circles);
  }
  // The label of 5 stands 0.3 cm beyond the curve; its sign circle halfway up
  // the ordinate.
  Diagram({0, 5, 10}, {0, 5, 2});
  Oli_Draw_Line_Diagram(&d);
  const std::string records = doc.Take();
  EXPECT_NE(records.find(" 9 5.000000 -5.300000 5.000000 -5.300000 210 «5.00»\n"), std::string::npos);
  EXPECT_NE(records.find(" 9 5.000000 -2.500000 5.000000 -2.500000 210 «+»\n"), std::string::npos);
}

TEST_F(DiagramTest, StationBeyondTheBaseIsDrawnAtItsEnd) {
  Diagram({0, 5, 12}, {1, 1, 2});
  Oli_Draw_Line_Diagram(&d);
  const std::vector<std::vector<double>> lines = Records(doc.Take(), " 1 ");
  // Polygon outline (5 edges), then the ordinate of each station.
  ASSERT_GE(lines.size(), 8u);
  const std::vector<double>& last = lines[7];
  EXPECT_NEAR(last[0], 10, 1e-9);
  EXPECT_NEAR(last[2], 10, 1e-9);
  EXPECT_NEAR(last[3], -2, 1e-9);
}

TEST_F(DiagramTest, NothingForAShortBaseOrNoStations) {
  // 9 units at 0.01 cm per unit: 0.9 mm on paper.
  Block(0.01);
  Diagram({0, 5}, {1, 2});
  d.end_x = 9;
  Oli_Draw_Line_Diagram(&d);
  EXPECT_EQ(doc.Take(), "");
  d.end_x = 10;  // 1 mm
  Oli_Draw_Line_Diagram(&d);
  EXPECT_NE(doc.Take(), "");
  Diagram({}, {});
  Oli_Draw_Line_Diagram(&d);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(DiagramTest, SideFillAndDashedLine) {
  Diagram({0, 10}, {1, 1});
  d.side = 0;
  d.fill_pattern = -1;
  Oli_Draw_Line_Diagram(&d);
  const std::string records = doc.Take();
  // No fill record, but the area is still written; positive values on the
  // left, the dashed line on the side of negative values.
  EXPECT_EQ(Count_Lines_Starting(records, " 20 "), 0);
  EXPECT_NE(records.find(" 18 4 0.000000 1.000000 10.000000 1.000000 "), std::string::npos);
  EXPECT_NE(records.find(" 1  0.000000 -0.100000 10.000000 -0.100000\n"), std::string::npos);
  d.dashed_side = 0;
  Oli_Draw_Line_Diagram(&d);
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 38 2"), 0);
}

// --- Distribution diagrams -------------------------------------------------

TEST_F(DiagramTest, DistributionOfConstantValues) {
  // Box 10 x 10, h 0.5: values from base = 0.46 across W = 9.54. A constant
  // 5 is drawn from the zero line (closed to 0 at both ends), range 5: step
  // trunc(2.5) = 2, ticks at 2 and 4.
  const double stations[3] = {0, 5, 10};
  const double values[3] = {5, 5, 5};
  EXPECT_EQ(Oli_Draw_Distribution(0, 0, 10, 10, stations, values, 3, "sigma", "", 0.5), 1);
  const std::string records = doc.Take();
  EXPECT_EQ(Texts(records), (std::vector<std::string>{"2", "4", "sigma"}));
  EXPECT_NE(records.find(" 18 5 0.460000 0.000000 0.460000 0.000000 10.000000 5.000000 0.460000 10.000000 0.460000 "
                         "10.000000 \n"),
            std::string::npos);
  // Tick at 0.46 + 2 * 9.54 / 5, label 0.4 h + 0.08 above the axis.
  EXPECT_NE(records.find(" 1  4.276000 9.940000 4.276000 10.060000\n"), std::string::npos);
  EXPECT_NE(records.find(" 10 4.276000 10.280000 4.276000 10.280000 210 «2»\n"), std::string::npos);
  EXPECT_NE(records.find(" 7 7\n 20  0\n 23 1 0\n 13 0.500000\n 14 90.000000 0\n"), std::string::npos);

  double even[3] = {5, 5, 5};
  EXPECT_EQ(Oli_Draw_Distribution_Even(0, 0, 10, 10, 0, 10, even, 3, "sigma", "t", 0.5), 1);
  const std::vector<TextRecord> texts = Text_Records(doc.Take());
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[2].text, "sigma");
}

// The diagrams sort the stations and scale the values on copies: unsorted
// stations and values of both signs, in writable arrays, come back as they
// were given, and a second drawing of the same arrays is the same.
TEST_F(DiagramTest, DistributionWorksOnACopy) {
  double stations[4] = {10, 0, 5, 2.5};
  double values[4] = {3, -7, 12, 0.5};
  const std::vector<double> given_stations(stations, stations + 4), given_values(values, values + 4);
  ASSERT_EQ(Oli_Draw_Distribution(0, 0, 10, 10, stations, values, 4, "sigma", "", 0.5), 1);
  const std::string first = doc.Take();
  EXPECT_EQ(std::vector<double>(stations, stations + 4), given_stations);
  EXPECT_EQ(std::vector<double>(values, values + 4), given_values);
  ASSERT_EQ(Oli_Draw_Distribution(0, 0, 10, 10, stations, values, 4, "sigma", "", 0.5), 1);
  EXPECT_EQ(doc.Take(), first);

  ASSERT_EQ(Oli_Draw_Distribution_Even(0, 0, 10, 10, 0, 10, values, 4, "sigma", "t", 0.5), 1);
  const std::string even = doc.Take();
  EXPECT_EQ(std::vector<double>(values, values + 4), given_values);
  ASSERT_EQ(Oli_Draw_Distribution_Even(0, 0, 10, 10, 0, 10, values, 4, "sigma", "t", 0.5), 1);
  EXPECT_EQ(doc.Take(), even);
}

TEST_F(DiagramTest, DistributionTickSteps) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> labels;
  } cases[] = {
      {{-3, 7}, {"0", "5"}},         // range 10: step 5; -5 lies below the smallest value
      {{0, 0.05}, {"0.02", "0.04"}},  // range 0.05: step 0.02, two decimals
      {{0, 1000}, {"500", "1000"}},   // range 1000: step 500, no decimals
      {{2, 12}, {"5", "10"}},         // only values above the smallest
      {{-7, -1}, {"-3", "-6"}},       // all negative: from the zero line at the right
      {{0, 0}, {}},                   // nothing to scale: no ticks
  };
  const double stations[2] = {0, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values[1]);
    ASSERT_EQ(Oli_Draw_Distribution(0, 0, 10, 10, stations, c.values.data(), 2, "", "", 0.5), 1);
    const std::string records = doc.Take();
    std::vector<std::string> labels = Texts(records);
    ASSERT_FALSE(labels.empty());
    labels.pop_back();  // the quantity's label
    EXPECT_EQ(labels, c.labels);
    if (c.labels.empty()) {
      EXPECT_EQ(Count_Lines_Starting(records, " 18"), 0);
      // Zero line and a value axis of length 0.
      EXPECT_NE(records.find(" 6 0.040000\n 1  0.460000 0.000000 0.460000 10.000000\n"
                             " 1  0.460000 10.000000 0.460000 10.000000\n"),
                std::string::npos);
    }
  }
  // Mixed: the "0" stands at the zero line 0.46 + 3 * 0.954 without a tick.
  const double mixed[2] = {-3, 7};
  Oli_Draw_Distribution(0, 0, 10, 10, stations, mixed, 2, "", "", 0.5);
  const std::string records = doc.Take();
  EXPECT_NE(records.find(" 1  3.322000 0.000000 3.322000 10.000000\n"), std::string::npos);
  EXPECT_NE(records.find(" 10 3.322000 10.280000 3.322000 10.280000 210 «0»\n"), std::string::npos);
  EXPECT_EQ(Count_Lines_Starting(records, " 1  8.092000 9.940000"), 1);
}

TEST_F(DiagramTest, DistributionRefusals) {
  std::vector<double> s(101), v(101, 1.0);
  for (int i = 0; i < 101; ++i) s[i] = i;
  struct Case {
    double x2, y2;
    int n;
  } cases[] = {
      {10, 10, 1}, {10, 10, 101}, {10, 10, 0},
      {0.5, 10, 3},   // no room for the values beside the label column
      {10, 0.05, 3},  // no height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Oli_Draw_Distribution(0, 0, c.x2, c.y2, s.data(), v.data(), c.n, "", "", 0.5), 0);
    EXPECT_EQ(Oli_Draw_Distribution_Even(0, 0, c.x2, c.y2, 0, 10, v.data(), c.n, "", "", 0.5), 0);
  }
  // Stations spanning less than 0.1.
  const double close[2] = {1, 1.05};
  EXPECT_EQ(Oli_Draw_Distribution(0, 0, 10, 10, close, v.data(), 2, "", "", 0.5), 0);
  EXPECT_EQ(Oli_Draw_Distribution_Even(0, 0, 10, 10, 1, 1.05, v.data(), 2, "", "", 0.5), 0);
  EXPECT_EQ(doc.Take(), "");
  EXPECT_EQ(Oli_Draw_Distribution(0, 0, 10, 10, s.data(), v.data(), 100, "", "", 0.5), 1);
}

TEST_F(DiagramTest, DistributionStationsAndTitle) {
  // Stations 10, 20, 30 span the box from y = 0 to y = 5.
  const double stations[3] = {10, 20, 30};
  const double values[3] = {1, 2, 3};
  Oli_Draw_Distribution(0, 0, 10, 5, stations, values, 3, "", "", 0.5);
  std::vector<std::vector<double>> area = Records(doc.Take(), " 18");
  ASSERT_EQ(area.size(), 1u);
  EXPECT_NEAR(area[0][2], 0, 1e-9);
  EXPECT_NEAR(area[0][4], 0, 1e-9);
  EXPECT_NEAR(area[0][6], 2.5, 1e-9);
  EXPECT_NEAR(area[0][8], 5, 1e-9);

  // A title takes 1.3 h off the bottom and stands 0.95 h below the lowest
  // station.
  Oli_Draw_Distribution(0, 0, 10, 5, stations, values, 3, "", "T", 0.5);
  const std::string titled = doc.Take();
  area = Records(titled, " 18");
  ASSERT_EQ(area.size(), 1u);
  EXPECT_NEAR(area[0][2], 0.65, 1e-9);
  const std::vector<std::vector<double>> texts = Records(titled, " 10 ");
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts.back()[1], 0.65 - 0.475, 1e-9);

  // The even form writes its label turned (466) and its title unrotated.
  Oli_Draw_Distribution_Even(0, 0, 10, 5, 0, 1, values, 3, "L", "T", 0.5);
  const std::string even = doc.Take();
  EXPECT_NE(even.find(" 13 0.400000\n"), std::string::npos);
  EXPECT_NE(even.find(" 466 «L»\n"), std::string::npos);
  EXPECT_NE(even.find(" 9 5.230000 0.175000 5.230000 0.175000 210 «T»\n"), std::string::npos);
}

}  // namespace
