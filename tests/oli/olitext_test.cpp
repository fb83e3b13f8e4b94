// Texts of the drawing writer: alignments, turned texts, boxed and circled
// labels and the sample sheet of the fill patterns.

#include "oli/olitext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/prefix.h"
#include "drawing_capture.h"
#include "oli/olipara.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"
#include "../test_folder.h"

namespace {

// Checks the records that the text functions write to a document stream and, alongside, to a plot
// file. Each test opens a drawing block and, where plot entities matter, a plot with the same
// corners, draws, then takes the captured text and compares it with exact records. Document
// coordinates are multiplied by the block's scales, while plot coordinates stay in model units.
// The drawing state is shared by the whole process, so it is reset before each test and the plot
// is ended after it.
class DrawTextTest : public ::testing::Test, protected DrawingStreams {
 protected:
  void SetUp() override { Reset_Drawing_State(); }
  void TearDown() override { End_Plot(); }
};

// The expected codes are sums: vertical 0 gives 200, 4 gives 208 and other values 224; horizontal
// 4 adds 2, 1 adds 4 and other values add 1. So 4/1 is 208 + 4 = 212, and 7/7 falls through to 224
// + 1 = 225. The plot alignment has no such fallback by parts: a pair outside the nine known ones
// becomes 5, the centred form.
TEST_F(DrawTextTest, AlignmentKindsGiveRecordCodesAndPlotAlignments) {
  struct Case {
    int vertical, horizontal, code, plot;
  } cases[] = {
      {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
      {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9},
      // Outside the table: the code by its rule, the plot text centred.
      {7, 7, 225, 5}, {0, 2, 201, 5}, {4, 0, 209, 5},
  };
  // Unequal scales tell the axes apart: (4, 8) becomes 4 * 0.5 = 2 and 8 * 0.25 = 2 in the record,
  // where exchanged scales would give 1 and 4. The plot entity keeps 4 and 8.
  Block(0, 0, 10, 10, 0.5, 0.25);
  Plot(0, 0, 10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertical << "/" << c.horizontal);
    Oli_Draw_Text_Format(4, 8, c.vertical, c.horizontal, "T%d", 5);
    char record[128], entity[128];
    std::snprintf(record, sizeof record, " 9 2.000000 2.000000 2.000000 2.000000 %d «T5»\n", c.code);
    std::snprintf(entity, sizeof entity, "-text / 1 3 0 2 1 %d 4.000000 8.000000 0.000000 1.2 0. 0.\n    «T5»\n",
                  c.plot);
    // Taking the text also empties the capture for the next round, so each case is compared with
    // its own output alone.
    EXPECT_EQ(doc.Take(), record);
    EXPECT_EQ(plot.Take(), entity);
  }
}

// The functions share one signature, so a table of function pointers can run them all. Their plot
// angle is a fixed text, "0." or "90.", unlike the six decimals of the formatted functions. The
// vertical text's code 466 is the centred code 210 plus 256.
TEST_F(DrawTextTest, PlainTextsHaveFixedCodesAndPlotForms) {
  using Writer = int (*)(double, double, const char*);
  struct Case {
    const char* name;
    Writer write;
    const char* record;
    const char* entity;
  } cases[] = {
      {"plain", Oli_Draw_Text, " 2 2.000000 2.000000 «ab»\n",
       "-text / 1 3 3 2 1 7 4.000000 8.000000 0. 1.2 0. 0.\n    «ab»\n"},
      {"middle right", Oli_Draw_Text_Middle_Right, " 9 2.000000 2.000000 2.000000 2.000000 212 «ab»\n",
       "-text / 1 3 3 2 1 6 4.000000 8.000000 0. 1.2 0. 0.\n    «ab»\n"},
      {"centred", Oli_Draw_Text_Centered, " 9 2.000000 2.000000 2.000000 2.000000 210 «ab»\n",
       "-text / 1 3 3 2 1 5 4.000000 8.000000 0. 1.2 0. 0.\n    «ab»\n"},
      {"vertical", Oli_Draw_Text_Vertical, " 9 2.000000 2.000000 2.000000 2.000000 466 «ab»\n",
       "-text / 1 3 3 2 1 5 4.000000 8.000000 90. 1.2 0. 0.\n    «ab»\n"},
      {"top centred", Oli_Draw_Text_Top_Centered, " 9 2.000000 2.000000 2.000000 2.000000 226 «ab»\n",
       "-text / 1 3 3 2 1 8 4.000000 8.000000 0. 1.2 0. 0.\n    «ab»\n"},
      {"bottom centred", Oli_Draw_Text_Bottom_Centered, " 9 2.000000 2.000000 2.000000 2.000000 202 «ab»\n",
       "-text / 1 3 3 2 1 2 4.000000 8.000000 0. 1.2 0. 0.\n    «ab»\n"},
  };
  Block(0, 0, 10, 10, 0.5, 0.25);
  Plot(0, 0, 10, 10);
  // A font other than 0 makes the third number of the entity show that the current font is written
  // and not a constant.
  Cad_Set_Font(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.write(4, 8, "ab"), 0);
    EXPECT_EQ(doc.Take(), c.record);
    EXPECT_EQ(plot.Take(), c.entity);  // in the plot file's current font
  }
}

// With the corners' y values 20 and 0, y = 5 is stored as 20 - 5 = 15 in the plot, while the
// document record keeps 5. Turning the point by 0.0004 would give about (3.002, 4.9988), which six
// decimals would show.
TEST_F(DrawTextTest, PlainTextsIgnoreTheRotationAndFlipTheirPlotY) {
  // y runs downward: flip_sum 20, so the plot stores 20 - y. The small
  // rotation leaves the box as it is but would move a turned point.
  Block(0, 20, 10, 0, 1, 1, 0.0004);
  Plot(0, 20, 10, 0);
  Oli_Draw_Text(3, 5, "x");
  Oli_Draw_Text_Centered(3, 5, "x");
  EXPECT_EQ(doc.Take(), " 2 3.000000 5.000000 «x»\n 9 3.000000 5.000000 3.000000 5.000000 210 «x»\n");
  const std::vector<std::string> lines = Split_Lines(plot.Take());
  // Each text entity takes two lines, the data and the quoted text, so the second entity's data is
  // at index 2.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "-text / 1 2 0 2 1 7 3.000000 15.000000 0. 1.2 0. 0.");
  EXPECT_EQ(lines[2], "-text / 1 2 0 2 1 5 3.000000 15.000000 0. 1.2 0. 0.");
}

// In the document a turned text is preceded by a record 14 with the angle, and its own record is 3
// or 10 where the unturned forms use 2 or 9. The plot has no separate angle record: the entity
// carries the angle itself, with the opposite sign, 90 against -90.
TEST_F(DrawTextTest, TurnedTextsWriteTheirAngleAndTheTurnedPoint) {
  // Turned by minus 90 degrees: (1, 2) becomes (2, -1).
  Block(0, 0, 10, 10, 1, 1, M_PI / 2);
  Plot(0, 0, 10, 10);
  Oli_Draw_Text_Angled(1, 2, "A");
  Oli_Draw_Text_Rotated_Centered(1, 2, "B");
  Oli_Draw_Text_Rotated_Format(1, 2, 4, 1, "%s", "C");
  EXPECT_EQ(doc.Take(),
            " 14 -90.000000 0\n 3 2.000000 -1.000000 «A»\n"
            " 14 -90.000000 0\n 10 2.000000 -1.000000 2.000000 -1.000000 210 «B»\n"
            " 14 -90.000000 0\n 10 2.000000 -1.000000 2.000000 -1.000000 212 «C»\n");
  EXPECT_EQ(plot.Take(),
            "-text / 1 2 0 2 1 7 2.000000 -1.000000 90.000000 1.2 0. 0.\n    «A»\n"
            "-text / 1 2 0 2 1 5 2.000000 -1.000000 90.000000 1.2 0. 0.\n    «B»\n"
            "-text / 1 2 0 2 1 6 2.000000 -1.000000 90.000000 1.2 0. 0.\n    «C»\n");
  // The formatted unrotated text carries rotation plus text angle in the plot.
  Oli_Set_Text_Angle(M_PI / 4);
  Oli_Draw_Text_Format(1, 2, 0, 3, "D");
  // The unrotated form leaves the point at (1, 2) in both outputs, although the block is turned.
  // Only the plot angle changes: 90 from the block plus 45 from the text angle gives 135.
  EXPECT_EQ(doc.Take(), " 9 1.000000 2.000000 1.000000 2.000000 201 «D»\n");
  EXPECT_EQ(Split_Lines(plot.Take())[0], "-text / 1 2 0 2 1 1 1.000000 2.000000 135.000000 1.2 0. 0.");
}

// No plot is opened here, so only the document records are looked at. Both formatting functions
// get 300 characters and must keep the first 255.
TEST_F(DrawTextTest, FormattedTextsAreCutAt255Characters) {
  Block(0, 0, 10, 10);
  const std::string long_text(300, 'x');
  Oli_Draw_Text_Format(0, 0, 4, 4, "%s", long_text.c_str());
  Oli_Draw_Boxed_Text_Format(0, 0, 0.5, 1, "%s", long_text.c_str());
  for (const TextRecord& t : Text_Records(doc.Take())) EXPECT_EQ(t.text.size(), 255u);
  // Null texts are empty texts.
  Oli_Draw_Text(0, 0, nullptr);
  // The record is still written, with nothing between the quotes, so a null text does not drop a
  // record from the drawing.
  EXPECT_EQ(doc.Take(), " 2 0.000000 0.000000 «»\n");
}

// The order of the records matters: the blank field comes first, then its four frame lines, then
// the text, so that the text lies on top. The pairs 30/52 and 31/53 enclose the whole group, and a
// zero angle record precedes the text.
TEST_F(DrawTextTest, BoxedTextIsABlankFramedFieldAroundTheCentredText) {
  Block(0, 0, 10, 10);
  // Height 0.5 at scale 1: half height 0.4; one character: half width 0.4.
  Oli_Draw_Boxed_Text("7", 5, 5, 0.5, 1);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 20  0\n"
            " 24  4.600000 5.400000 5.400000 4.600000\n"
            " 1  4.600000 4.600000 4.600000 5.400000\n"
            " 1  4.600000 5.400000 5.400000 5.400000\n"
            " 1  5.400000 5.400000 5.400000 4.600000\n"
            " 1  5.400000 4.600000 4.600000 4.600000\n"
            " 14 0.000000 0\n"
            " 10 5.000000 5.000000 5.000000 5.000000 210 «7»\n"
            " 31\n 53\n");
  // Five characters: half width 0.8 * 5 = 4 times the half height.
  Oli_Set_Filling_Enabled(0);
  Oli_Draw_Boxed_Text("12345", 5, 5, 0.5, 1);
  const std::string records = doc.Take();
  // Half the width is 4 * 0.4 = 1.6, so x runs from 5 - 1.6 = 3.4 to 6.6. By the same rule one
  // character would get only 0.32, but it is given a square box of 0.4. The blank field is written
  // even with filling switched off, as the text needs a clear ground.
  EXPECT_NE(records.find(" 20  0\n 24  3.400000 5.400000 6.600000 4.600000\n"), std::string::npos);
}

TEST_F(DrawTextTest, BoxedTextVariantsWriteWeightOrHeightFirst) {
  Block(0, 0, 10, 10, 2, 0.5);
  Oli_Draw_Boxed_Text_Scaled(1, 1, 0.5, 1, "ab");
  std::vector<std::string> lines = Split_Lines(doc.Take());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 4 2");
  EXPECT_EQ(lines[1], " 30");
  Oli_Draw_Boxed_Text_Format(1, 1, 0.5, 1, "P%02d", 3);
  const std::vector<TextRecord> texts = Text_Records(doc.Take());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, "P03");
  // The height record, then a box at the block's y scale: half height
  // 0.8 * 0.25 / 0.5 = 0.4 model units, 0.2 cm on paper.
  Oli_Draw_Boxed_Number(1, 1, 0.25, 42);
  const std::string records = doc.Take();
  lines = Split_Lines(records);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], " 13 0.250000");
  // Two characters give a half width of 0.8 * 2 * 0.4 = 0.64 model units, or 1.28 at the x scale
  // of 2. Around the centre at x = 2 that is 0.72 to 3.28; around y = 0.5 the half height of 0.2
  // gives 0.7 and 0.3.
  EXPECT_EQ(lines[4], " 24  0.720000 0.700000 3.280000 0.300000");
  const std::vector<TextRecord> number = Text_Records(records);
  ASSERT_FALSE(number.empty());
  EXPECT_EQ(number[0].text, "42");
}

// The number 7 has one character and gets 1.5 * 1.52 * 0.5 = 1.14; the number 12 has two and gets
// 1.52. The factor 1.5 keeps a single character from sitting in a circle that is too tight.
TEST_F(DrawTextTest, CircledTextDiameterGrowsWithTheText) {
  Block(0, 0, 10, 10);
  struct Case {
    int number;
    double diameter;  // n * h / s * 1.52, times 1.5 for one character
  } cases[] = {{7, 1.5 * 1.52 * 0.5}, {12, 2 * 1.52 * 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Oli_Draw_Circled_Number(5, 5, 0.5, 1, c.number);
    const std::vector<std::string> lines = Split_Lines(doc.Take());
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[2], " 38 0   0");
    EXPECT_EQ(lines[3], " 20  0");
    EXPECT_EQ(lines[4], " 4 2");
    const std::vector<double> circle = Record_Numbers(lines[5]);
    // One leading number and then 32 coordinate pairs make 65, so index 1 is the x of the first
    // point. At angle 0 that point lies exactly one radius to the right of the centre.
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_NEAR(circle[1] - 5, c.diameter / 2, 1e-6);  // first point at angle 0
    // The text record is third from the end because the closing records 31 and 53 follow it. The
    // compared part stops at the opening quote, so one prefix serves both numbers.
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 45), " 10 5.000000 5.000000 5.000000 5.000000 210 «");
    EXPECT_EQ(lines.back(), " 53");
  }
  Oli_Draw_Circled_Text_Format(5, 5, 0.5, 1, "%c", 'K');
  const std::vector<TextRecord> texts = Text_Records(doc.Take());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, "K");
}

TEST_F(DrawTextTest, FillPatternSheetShowsAllPatternsInRowsOfSix) {
  // The sheet starts with a text heading, so no text block may be left open from an earlier test.
  Oli_End_Text_Block(nullptr);
  Oli_Write_Fill_Pattern_Sheet(doc.file);
  const std::string all = doc.All();
  EXPECT_NE(all.find("╬bAuswahl an Füllmustern zur Schichtdarstellung im Ausdruck:"), std::string::npos);
  EXPECT_EQ(all.find("Schichtdarstelllung"), std::string::npos);

  const size_t block = all.find("#SHOWGRAFIC\n");
  ASSERT_NE(block, std::string::npos);
  const std::string graphic = all.substr(block);
  // A 15 cm by 26 cm block whose y runs downward, and the first field.
  const std::string head =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"
      " 20  0\n"
      " 24  0.000000 0.000000 2.500000 2.000000\n"
      " 1  0.000000 0.000000 0.000000 2.000000\n"
      " 1  0.000000 2.000000 2.500000 2.000000\n"
      " 1  2.500000 2.000000 2.500000 0.000000\n"
      " 1  2.500000 0.000000 0.000000 0.000000\n"
      " 20  0\n"
      " 24  1.000000 0.750000 1.500000 1.250000\n"
      " 9 1.250000 1.000000 1.250000 1.000000 210 «0»\n"
      " 20  1\n";
  EXPECT_EQ(graphic.substr(0, head.size()), head);
  EXPECT_EQ(graphic.substr(graphic.size() - 4), " -1\n");

  // 65 labelled fields in 11 rows, the last row holding 5.
  std::set<double> rows;
  // Six fields of 2.5 cm fill the width of 15 cm, and 65 fields make ten full rows and one of 5.
  // The labels sit at the field centres, so the row heights run 1, 3, 5 and so on to 1 + 10 * 2 =
  // 21.
  int in_last_row = 0, labels = 0;
  for (const std::string& line : Split_Lines(graphic)) {
    // Only the labels are written as record 9 here, so counting these records counts the fields.
    if (line.compare(0, 3, " 9 ") != 0) continue;
    const std::vector<double> v = Record_Numbers(line);
    rows.insert(v[1]);
    if (v[1] == 21.0) ++in_last_row;
    ++labels;
  }
  EXPECT_EQ(labels, 65);
  EXPECT_EQ(rows.size(), 11u);
  EXPECT_EQ(in_last_row, 5);
  const std::vector<TextRecord> texts = Text_Records(graphic);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, "64");
}

TEST_F(DrawTextTest, ShownSheetIsWrittenBesideThePositionFiles) {
  TestFolder folder("olitext");
  const std::string base = folder / "P0001";
  Set_File_Prefix(base.c_str());
  Oli_Begin_Graphic(doc.file, 0, 0, 1, 1, 1, 1, 0, nullptr);
  Oli_Show_Fill_Pattern_Sheet();
  // The caller's drawing stream comes back.
  EXPECT_EQ(g_oli_graphic.stream, doc.file);
  std::ifstream in(base + ".TMP", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_NE(content.str().find("#SHOWGRAFIC\n"), std::string::npos);
  EXPECT_EQ(content.str().substr(content.str().size() - 4), " -1\n");

  // The folder in this path does not exist, so the file cannot be created; the call must return 0
  // instead of writing to a null stream.
  Set_File_Prefix((base + "/missing/P").c_str());
  EXPECT_EQ(Oli_Show_Fill_Pattern_Sheet(), 0);
}

}  // namespace
