// Dimension lines: the drawing, the texts in drawing units, units and metres,
// staggered texts and the chains.

#include "oli/olidim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/ptrarr.h"
#include "drawing_capture.h"
#include "oli/uoliplot.h"

namespace {

class DimensionTest : public ::testing::Test, protected DrawingStreams {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Ptrarr_Init(&points, 4);
    Block(0, 0, 100, 100);
  }
  void TearDown() override {
    for (int i = 0; i < Ptrarr_Count(&points); ++i) Mem_Free(__FILE__, __LINE__, "test", Ptrarr_Get(&points, i));
    Ptrarr_Clear(&points);
  }
  // Main text and superscript of the one dimension just drawn.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const TextRecord& t : Text_Records(doc.Take())) texts.push_back(t.text);
    return texts;
  }
  // The y of each dimension text (record 10) drawn since the last Take().
  std::vector<double> Text_Heights_Above_Line() {
    std::vector<double> ys;
    for (const std::string& line : Split_Lines(doc.Take()))
      if (line.compare(0, 4, " 10 ") == 0) ys.push_back(Record_Numbers(line)[1]);
    return ys;
  }
  PtrArray points{};
};

using Strings = std::vector<std::string>;

TEST_F(DimensionTest, DimensionLineRecords) {
  // Length 10 at scale 1, height 0.1: line 0.1 beyond both ends, strokes from
  // 0.4 above to 0.2 below, ticks of half extent 0.1 * 0.8485 * cos 45 = 0.06,
  // the text 2 * 0.1 * 0.8 = 0.16 above the middle and a blank raised digit
  // after it (0.4 * 2 * 0.21 = 0.168 along, 0.25 * 0.21 = 0.0525 up).
  EXPECT_EQ(Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 0), 0.0);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 1\n 38 0   0\n"
            " 1  -0.100000 0.000000 10.100000 0.000000\n"
            " 1  0.000000 0.400000 0.000000 -0.200000\n"
            " 1  10.000000 0.400000 10.000000 -0.200000\n"
            " 1  -0.060000 -0.060000 0.060000 0.060000\n"
            " 1  9.940000 -0.060000 10.060000 0.060000\n"
            " 13 0.210000\n 8 6\n"
            " 14 0.000000 0\n"
            " 10 5.000000 0.160000 5.000000 0.160000 210 «10»\n"
            " 13 0.157500\n"
            " 14 0.000000 0\n"
            " 3 5.168000 0.212500 « »\n"
            " 31\n 53\n");
}

TEST_F(DimensionTest, NothingBelowOneHundredth) {
  EXPECT_EQ(Oli_Draw_Dimension_Line(0, 0, 0.004, 0, 0.1, "x", "", 0, 0), 0.0);
  EXPECT_EQ(doc.Take(), " 30\n 52\n 31\n 53\n");
  EXPECT_EQ(Oli_Draw_Dimension_Metres(0, 0, 0.008, 0, 0.1), 0.0);
  EXPECT_EQ(doc.Take(), "");
  // A unit of 0 measures nothing.
  EXPECT_EQ(Oli_Draw_Dimension_Units(0, 0, 0, 10, 0, 0.1, 0), 0.0);
  EXPECT_EQ(Oli_Draw_Dimension_In_Unit(0, 0, 10, 0, 0.1, 1e-6, 0), 0.0);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(DimensionTest, MetreTexts) {
  struct Case {
    double length;
    Strings texts;
  } cases[] = {
      {0.455, {"45", "5"}},   // centimetres with the half mark
      {0.458, {"46"}},        // rounded to the whole centimetre
      {1.235, {"1.23", "5"}}, // metres from 1 m on
      {1.238, {"1.24"}},
      {0.25, {"25"}},
      {2.0, {"2.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Oli_Draw_Dimension_Metres(0, 0, c.length, 0, 0.1);
    EXPECT_EQ(Texts(), c.texts);
  }
  // With the number switch lengths below 1 m are metres too.
  Oli_Set_Dimension_Style(OLI_DIM_ALT_NUMBERS);
  Oli_Draw_Dimension_Metres(0, 0, 0.458, 0, 0.1);
  EXPECT_EQ(Texts(), Strings{"0.46"});
}

TEST_F(DimensionTest, DrawingUnitAndUnitTexts) {
  Oli_Draw_Dimension(0, 0, 12.34, 0, 0.1, 0);
  EXPECT_EQ(Texts(), (Strings{"12", "3"}));
  Oli_Draw_Dimension(0, 0, 12.02, 0, 0.1, 0);
  EXPECT_EQ(Texts(), (Strings{"12", " "}));

  struct Case {
    double unit, length;
    Strings texts;
  } cases[] = {
      {10, 125, {"12", "5"}},  // half a unit raised
      {10, 128, {"13"}},       // three quarters round up
      {10, 122, {"12"}},       // below a quarter nothing raised
      {-10, 123, {"12", "3"}}, // a negative unit raises the first decimal
      {10, 1250, {"1.25"}},    // from 100 units in hundreds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " " << c.length);
    Oli_Draw_Dimension_Units(0, 0, 0, 0, c.length, 0.1, c.unit);
    EXPECT_EQ(Texts(), c.texts);
  }
  Oli_Set_Dimension_Style(OLI_DIM_ALT_NUMBERS);
  Oli_Draw_Dimension_In_Unit(0, 0, 0, 1250, 0.1, 10, 0);
  EXPECT_EQ(Texts(), Strings{"125"});
}

TEST_F(DimensionTest, TextsThatDoNotFitAreStaggered) {
  // A text of length 5 on a dimension of 1: outside, 2 h * factor / scale_y
  // above the middle with factors 2.8 and 4.0 in turn.
  const double h = 0.1;
  auto outside = [&]() { return Oli_Draw_Dimension_Line(0, 0, 1, 0, h, "xx", "", 5, 0); };
  EXPECT_EQ(outside(), 2.0);
  EXPECT_EQ(outside(), 3.2);
  EXPECT_EQ(outside(), 2.0);
  std::vector<double> ys = Text_Heights_Above_Line();
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_NEAR(ys[0], 0.56, 1e-9);
  EXPECT_NEAR(ys[1], 0.80, 1e-9);
  EXPECT_NEAR(ys[2], 0.56, 1e-9);

  // A fitting text in between starts the alternation again.
  EXPECT_EQ(Oli_Draw_Dimension_Line(0, 0, 1, 0, h, "x", "", 0.5, 0), 0.0);
  EXPECT_EQ(outside(), 2.0);
  // A new block too.
  Block(0, 0, 100, 100);
  EXPECT_EQ(outside(), 2.0);

  Oli_Dimension_Stagger_Off();
  EXPECT_EQ(outside(), 2.0);
  EXPECT_EQ(outside(), 2.0);
  doc.Take();
  Oli_Dimension_Stagger_On();
  EXPECT_EQ(outside(), 3.2);
}

TEST_F(DimensionTest, PlacementBeyondAnEnd) {
  // Placement 2 with a short text stays in the middle.
  Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 2);
  std::vector<std::string> lines = Split_Lines(doc.Take());
  EXPECT_EQ(lines[12], " 10 5.000000 0.160000 5.000000 0.160000 210 «10»");
  // Its text is longer than the dimension: beyond the second point by n h.
  EXPECT_EQ(Oli_Draw_Dimension(0, 0, 0.5, 0, 0.5, 2), 0.0);
  lines = Split_Lines(doc.Take());
  EXPECT_EQ(lines[12], " 10 1.000000 0.800000 1.000000 0.800000 210 «0»");
  EXPECT_EQ(Oli_Draw_Dimension(0, 0, 0.5, 0, 0.5, -2), 0.0);
  lines = Split_Lines(doc.Take());
  EXPECT_EQ(lines[12], " 10 -0.500000 0.800000 -0.500000 0.800000 210 «0»");
}

TEST_F(DimensionTest, EndMarkStyles) {
  struct Case {
    int style, dots, strokes;
  } cases[] = {{0, 0, 2}, {OLI_DIM_DOTS, 2, 2}, {OLI_DIM_DOTS | OLI_DIM_NO_FIRST_END, 1, 1},
               {OLI_DIM_NO_FIRST_END | OLI_DIM_NO_SECOND_END, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Oli_Set_Dimension_Style(c.style);
    Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 0);
    const std::string records = doc.Take();
    EXPECT_EQ(Count_Lines_Starting(records, " 18 16"), c.dots);
    // Strokes run across the line from 0.4 above it.
    EXPECT_EQ(Count_Lines_Starting(records, " 1  0.000000 0.400000") +
                  Count_Lines_Starting(records, " 1  10.000000 0.400000"),
              c.strokes);
    if (c.style == (OLI_DIM_DOTS | OLI_DIM_NO_FIRST_END)) {
      // The one dot sits at the second point, diameter 0.075 cm.
      const size_t at = records.find(" 18 16 ");
      const std::vector<double> v = Record_Numbers(records.substr(at, records.find('\n', at) - at));
      EXPECT_NEAR(v[1], 10.0375, 1e-6);
    }
  }
}

// A dot is 0.075 cm across at the end point: its fill's 16 corners and the
// 16 chords of its outline lie on that circle and the outline closes on
// itself, in a plain and in a turned block.
TEST_F(DimensionTest, DotIsAFilledSixteenGonWithItsClosedOutline) {
  for (double turn : {0.0, 30.0}) {
    SCOPED_TRACE(turn);
    Block(0, 0, 100, 100, 1, 1, turn);
    Oli_Set_Dimension_Style(OLI_DIM_DOTS | OLI_DIM_NO_FIRST_END);
    doc.Take();
    Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 0);
    double cx = 10.0, cy = 0.0;
    Oli_Turn_Point(&cx, &cy);
    const std::vector<std::string> lines = Split_Lines(doc.Take());
    const auto fill = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" 18 ", 0) == 0; });
    ASSERT_NE(fill, lines.end());
    const std::vector<double> v = Record_Numbers(*fill);
    ASSERT_EQ(v.size(), 33u);
    EXPECT_EQ(v[0], 16.0);
    for (int j = 0; j < 16; ++j) EXPECT_NEAR(std::hypot(v[1 + 2 * j] - cx, v[2 + 2 * j] - cy), 0.0375, 2e-6) << j;
    std::vector<std::vector<double>> chords;
    for (auto l = fill + 1; l != lines.end() && l->rfind(" 1  ", 0) == 0; ++l) chords.push_back(Record_Numbers(*l));
    ASSERT_EQ(chords.size(), 16u);
    for (size_t k = 0; k < chords.size(); ++k) {
      const std::vector<double>& c = chords[k];
      EXPECT_NEAR(std::hypot(c[0] - cx, c[1] - cy), 0.0375, 2e-6) << k;
      EXPECT_NEAR(std::hypot(c[2] - cx, c[3] - cy), 0.0375, 2e-6) << k;
      const std::vector<double>& next = chords[(k + 1) % chords.size()];
      EXPECT_NEAR(c[2], next[0], 2e-6) << k;
      EXPECT_NEAR(c[3], next[1], 2e-6) << k;
    }
  }
}

// With the plot entities going into the drawing's own stream, each entity
// follows the record it belongs to: a stroke's line entity its line record,
// a dot's area its circle record, and the dot's arc follows both.
TEST_F(DimensionTest, DimensionInOneStreamWithItsPlotKeepsEachEntityAfterItsRecord) {
  Cad_Open_Export(doc.file, 0, 0, 100, 100, 1, 0, "t");
  for (int style : {0, OLI_DIM_DOTS}) {
    SCOPED_TRACE(style);
    doc.Take();
    Oli_Set_Dimension_Style(style);
    Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 0);
    const std::vector<std::string> lines = Split_Lines(doc.Take());
    int entities = 0, areas = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].rfind("-line ", 0) == 0) {
        ++entities;
        EXPECT_EQ(lines[i - 1].rfind(" 1  ", 0), 0u) << i;
      }
      if (lines[i].rfind("-area ", 0) == 0) {
        ++areas;
        ASSERT_GE(i, 2u);
        EXPECT_EQ(lines[i - 1], "-opengroup");
        EXPECT_EQ(lines[i - 2].rfind(" 18 16 ", 0), 0u) << i;
      }
    }
    // The line, two strokes and two ticks, or the line, two strokes and two
    // dots of 16 chords each.
    EXPECT_EQ(entities, style ? 3 + 2 * 16 : 5);
    EXPECT_EQ(areas, style ? 2 : 0);
    // The text comes after every stroke and dot.
    const auto text =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" 13 ", 0) == 0; });
    ASSERT_NE(text, lines.end());
    EXPECT_EQ(std::count_if(text, lines.end(), [](const std::string& l) { return l.rfind("-line ", 0) == 0; }), 0);
  }
  doc.Close_Export();
}

TEST_F(DimensionTest, TurnedBlockAndDownwardBlock) {
  Block(0, 0, 100, 100, 1, 1, M_PI / 2);
  Oli_Set_Text_Angle(0.3);
  Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 0);
  // The group brings back rotation and text angle.
  EXPECT_EQ(g_oli_graphic.rotation, M_PI / 2);
  EXPECT_NEAR(g_oli_graphic.text_angle, 0.3, 1e-15);
  // Drawn in the turned frame: along -y; the text, at 270 degrees upside
  // down, is turned to read from the right (90 degrees).
  const std::string records = doc.Take();
  EXPECT_NE(records.find(" 14 90.000000 0\n"), std::string::npos);

  // y downward, x rightward: the text angle gets pi and the mirror sign,
  // -180 degrees, which reads upside down and is turned to 0.
  Block(0, 100, 100, 0);
  Oli_Draw_Dimension(0, 0, 10, 0, 0.1, 0);
  EXPECT_NE(doc.Take().find(" 14 0.000000 0\n"), std::string::npos);
}

TEST_F(DimensionTest, OffsetMovesBothPointsToTheLeft) {
  Oli_Draw_Dimension_Offset(0, 0, 10, 0, 2, 0.1, 0);
  EXPECT_EQ(Split_Lines(doc.Take())[4], " 1  -0.100000 2.000000 10.100000 2.000000");
}

TEST_F(DimensionTest, ChainAlongALine) {
  const double xs[] = {0, 0.5, 0.2};
  const double ys[] = {1, 2, 3};
  // Projected onto the x axis and ordered along it: 0 - 0.2 - 0.5.
  Oli_Draw_Chain_Dimension(3, xs, ys, 0, 0, 1, 0, 0.1);
  EXPECT_EQ(Texts(), (Strings{"20", "30"}));
  Oli_Draw_Chain_Dimension(3, xs, ys, 1, 0, 0, 0, 0.1);
  EXPECT_EQ(Texts(), (Strings{"30", "20"}));
  // On a vertical line by y.
  Oli_Draw_Chain_Dimension(3, ys, xs, 0, 0, 0, 1, 0.1);
  EXPECT_EQ(Texts(), (Strings{"20", "30"}));
  Oli_Draw_Chain_Dimension(1, xs, ys, 0, 0, 1, 0, 0.1);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(DimensionTest, PointChainsConsumeTheirPoints) {
  EXPECT_EQ(Oli_Add_Dimension_Point(nullptr, 0, 0), 0);
  const double px[] = {0, 2, 1};
  for (double x : px) ASSERT_EQ(Oli_Add_Dimension_Point(&points, x, 5 + x), 1);
  // Along the x axis, in units of 1: 0 - 1 - 2.
  EXPECT_EQ(Oli_Draw_Point_Chain_Dimension(&points, "cm", 0, 0, 0, 0.1, 1, 0), 0.0);
  EXPECT_EQ(Ptrarr_Count(&points), 0);
  const std::string records = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(records, " 30"), 2);
  EXPECT_NE(records.find(" 1  -0.100000 0.000000 1.100000 0.000000\n"), std::string::npos);

  struct Case {
    const char* unit;
    double unit_value;
    int mode;
    double angle;
    Strings texts;
  } cases[] = {
      {"mm", 1, 1, 0, {"10", " ", "10", " "}},      // x descending: 20 - 10 - 0
      {"cm", 10, 2, 0, {"1", "1"}},                 // x ascending, units of 10
      {"cm", 10, 4, M_PI / 2, {"1", "1"}},          // on the y axis, y ascending
      {"mm", 1, 3, M_PI / 2, {"10", " ", "10", " "}},
      {"cm", 0, 2, 0, {}},                          // no unit value: nothing
      {nullptr, 1, 2, 0, {"10.00", "10.00"}},       // metres
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    for (double x : px) Oli_Add_Dimension_Point(&points, 10 * x, 10 * x);
    Oli_Draw_Point_Chain_Dimension_Sorted(&points, c.unit, 0, 0, c.angle, 0.1, c.unit_value, 0, c.mode);
    EXPECT_EQ(Ptrarr_Count(&points), 0);
    EXPECT_EQ(Texts(), c.texts);
  }

  // Onto the line at 45 degrees through the origin: (2, 0) lands on (1, 1),
  // (0, 4) on (2, 2); the dimension runs 0.1 beyond both.
  Oli_Add_Dimension_Point(&points, 0, 4);
  Oli_Add_Dimension_Point(&points, 2, 0);
  Oli_Draw_Point_Chain_Dimension(&points, "mm", 0, 0, M_PI / 4, 0.1, 1, 0);
  const std::string chain = doc.Take();
  const std::vector<TextRecord> chain_texts = Text_Records(chain);
  ASSERT_FALSE(chain_texts.empty());
  EXPECT_EQ(chain_texts[0].text, "1");  // sqrt 2 = 1.4
  const std::vector<double> line = Record_Numbers(Split_Lines(chain)[4]);
  ASSERT_EQ(line.size(), 4u);
  const double e = 0.1 / std::sqrt(2.0);
  EXPECT_NEAR(line[0], 1 - e, 1e-6);
  EXPECT_NEAR(line[1], 1 - e, 1e-6);
  EXPECT_NEAR(line[2], 2 + e, 1e-6);
  EXPECT_NEAR(line[3], 2 + e, 1e-6);

  // One point is no chain; it stays.
  Oli_Add_Dimension_Point(&points, 2, 0);
  EXPECT_EQ(Oli_Draw_Point_Chain_Dimension(&points, "mm", 0, 0, 0, 0.1, 1, 0), 0.0);
  EXPECT_EQ(Ptrarr_Count(&points), 1);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(DimensionTest, AxisChainSkipsPointsThatFallTogether) {
  for (double x : {120.0, 0.0, 50.0, 0.0}) Oli_Add_Dimension_Point(&points, x, 7);
  EXPECT_EQ(Oli_Draw_Axis_Chain_Dimension(&points, "mm", 2, -3, 0.1, 1, 0), 0.0);
  EXPECT_EQ(Ptrarr_Count(&points), 0);
  const std::string records = doc.Take();
  std::vector<std::string> texts;
  for (const TextRecord& t : Text_Records(records)) texts.push_back(t.text);
  EXPECT_EQ(texts, (Strings{"50", " ", "70", " "}));
  EXPECT_EQ(Count_Lines_Starting(records, " 30"), 2);
  // Both on the line y = -3, from 0 to 50 and from 50 to 120.
  EXPECT_NE(records.find(" 1  -0.100000 -3.000000 50.100000 -3.000000\n"), std::string::npos);
  EXPECT_NE(records.find(" 1  49.900000 -3.000000 120.100000 -3.000000\n"), std::string::npos);

  // Vertical, y descending, all x = 4.
  for (double y : {1.0, 3.0}) Oli_Add_Dimension_Point(&points, 9, y);
  Oli_Draw_Axis_Chain_Dimension(&points, "mm", 1, 4, 0.1, 1, 0);
  EXPECT_NE(doc.Take().find(" 1  4.000000 3.100000 4.000000 0.900000\n"), std::string::npos);

  // An unknown mode leaves the points.
  for (double x : {1.0, 3.0}) Oli_Add_Dimension_Point(&points, x, 0);
  EXPECT_EQ(Oli_Draw_Axis_Chain_Dimension(&points, "mm", 7, 0, 0.1, 1, 0), 0.0);
  EXPECT_EQ(Ptrarr_Count(&points), 2);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(DimensionTest, PointComparators) {
  const DimensionPoint a{1, 5}, b{2, 3}, c{1, 5};
  EXPECT_EQ(Point_Cmp_X_Asc(&a, &b), -1);
  EXPECT_EQ(Point_Cmp_X_Desc(&a, &b), 1);
  EXPECT_EQ(Point_Cmp_Y_Asc(&a, &b), 1);
  EXPECT_EQ(Point_Cmp_Y_Desc(&a, &b), -1);
  EXPECT_EQ(Point_Cmp_X_Asc(&a, &c), 0);
  EXPECT_EQ(Point_Cmp_Y_Desc(&a, &c), 0);
}

// Where the page puts a dimension's texts: page x and y (up) of a block
// point, as the renderer maps the block's box, and the angle (degrees,
// counter-clockwise) of the text record before it.
struct PageText {
  double x, y, angle;
  std::string text;
};

std::vector<PageText> Page_Texts(const std::string& records, double x1, double y1, double x2, double y2) {
  const double sx = x2 >= x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
  std::vector<PageText> out;
  double angle = 0;
  for (const std::string& line : Split_Lines(records)) {
    const int record = std::atoi(line.c_str());
    const std::vector<double> v = Record_Numbers(line);
    if (record == 14 && !v.empty()) angle = v[0];
    if ((record == 10 || record == 3) && v.size() >= 2) {
      const std::vector<TextRecord> t = Text_Records(line);
      out.push_back({sx * v[0], sy * v[1], angle, t.empty() ? "" : t[0].text});
    }
  }
  return out;
}

// An angle in (-180, 180].
double Signed_Degrees(double a) {
  a = std::fmod(a, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

// The raised tenth along the reading direction of its text and above it,
// in each direction of the block's axes and of the line: the page turns
// no text of a dimension (none reads from above or the left), so the tenth
// it draws stands where the writer put it, after the number and raised.
TEST_F(DimensionTest, TenthAfterTheNumberAndRaisedAsTheTextReads) {
  const double boxes[][4] = {{0, 0, 100, 100}, {0, 100, 100, 0}, {100, 0, 0, 100}, {100, 100, 0, 0}};
  const double kDeg = std::acos(-1.0) / 180.0;
  for (const auto& b : boxes) {
    for (double direction : {0.0, 30.0, 90.0, 150.0, 180.0, 225.0, 270.0, 300.0}) {
      SCOPED_TRACE(testing::Message() << "box " << b[0] << "," << b[1] << " - " << b[2] << "," << b[3]
                                      << ", line at " << direction << " degrees");
      Reset_Drawing_State();
      Block(b[0], b[1], b[2], b[3]);
      const double x = 50, y = 50, l = 12.34;
      Oli_Draw_Dimension(x, y, x + l * std::cos(direction * kDeg), y + l * std::sin(direction * kDeg), 0.1, 0);
      const std::vector<PageText> t = Page_Texts(doc.Take(), b[0], b[1], b[2], b[3]);
      ASSERT_EQ(t.size(), 2u);
      EXPECT_EQ(t[0].text, "12");
      EXPECT_EQ(t[1].text, "3");
      const double a = Signed_Degrees(t[0].angle);
      EXPECT_TRUE(a > -90.001 && a <= 90.001) << "the number reads at " << a << " degrees";
      EXPECT_NEAR(Signed_Degrees(t[1].angle - t[0].angle), 0.0, 1e-6);
      const double dx = t[1].x - t[0].x, dy = t[1].y - t[0].y;
      const double along = dx * std::cos(a * kDeg) + dy * std::sin(a * kDeg);
      const double up = -dx * std::sin(a * kDeg) + dy * std::cos(a * kDeg);
      // 0.4 · 2 characters · 0.21 along, a quarter of 0.21 up.
      EXPECT_NEAR(along, 0.168, 1e-5);
      EXPECT_NEAR(up, 0.0525, 1e-5);
    }
  }
}

// The plot file's texts of the same dimension: upright, the tenth after
// the number and raised, in the plot's frame (y up).
TEST_F(DimensionTest, PlotFileTenthAfterTheNumberAndRaised) {
  const double kDeg = std::acos(-1.0) / 180.0;
  for (bool y_down : {false, true}) {
    for (double direction : {0.0, 90.0, 180.0, 270.0}) {
      SCOPED_TRACE(testing::Message() << (y_down ? "y downward" : "y upward") << ", line at " << direction);
      Reset_Drawing_State();
      if (y_down) Block(0, 100, 100, 0), Plot(0, 100, 100, 0);
      else Block(0, 0, 100, 100), Plot(0, 0, 100, 100);
      const double x = 50, y = 50, l = 12.34;
      Oli_Draw_Dimension(x, y, x + l * std::cos(direction * kDeg), y + l * std::sin(direction * kDeg), 0.1, 0);
      doc.Take();
      std::vector<PageText> t;
      const std::vector<std::string> lines = Split_Lines(plot.Take());
      for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].compare(0, 6, "-text ") != 0) continue;
        std::istringstream in(lines[i].substr(8));
        double skip, px, py, angle;
        in >> skip >> skip >> skip >> skip >> skip >> skip >> px >> py >> angle;
        const std::vector<TextRecord> text = Text_Records(lines[i + 1]);
        t.push_back({px, py, angle, text.empty() ? "" : text[0].text});
      }
      ASSERT_EQ(t.size(), 2u);
      EXPECT_EQ(t[1].text, "3");
      const double a = Signed_Degrees(t[0].angle);
      EXPECT_TRUE(a > -90.001 && a <= 90.001) << "the number reads at " << a << " degrees";
      const double dx = t[1].x - t[0].x, dy = t[1].y - t[0].y;
      EXPECT_GT(dx * std::cos(a * kDeg) + dy * std::sin(a * kDeg), 0.1);
      EXPECT_GT(-dx * std::sin(a * kDeg) + dy * std::cos(a * kDeg), 0.04);
    }
  }
  End_Plot();
}

}  // namespace
