// Reinforcement layer label, bold text and leaders.

#include "oli/olirebar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_capture.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

class RebarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Oli_Begin_Graphic(doc.file, 0, 0, 100, 100, 1, 1, 0, nullptr);
    doc.Take();
  }
  void TearDown() override {
    if (g_cad_export.file == plot.file) plot.Close_Export();
  }
  RecordCapture doc;
  RecordCapture plot;
};

TEST_F(RebarTest, ReinforcementLayerLabel) {
  // Bar of 10 units, size 0.1 cm: diameter index 2 (12 mm) at 15 cm, grade 2
  // with bar mark 3; a cover of 0.035 m prints as 4 cm.
  Oli_Draw_Rebar_Layer(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.035, 2, 3);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 1\n 38 0   0\n"
            // bar line 0.1 cm beyond both ends, end lines 0.6 left and 0.44 right
            " 1  -0.100000 0.000000 10.100000 0.000000\n"
            " 1  0.000000 0.600000 0.000000 -0.440000\n"
            " 1  10.000000 0.600000 10.000000 -0.440000\n"
            // slashes of 1.5 x 0.0566 cm half length at 45 degrees
            " 1  -0.060000 -0.060000 0.060000 0.060000\n"
            " 1  9.940000 -0.060000 10.060000 0.060000\n"
            " 13 0.210000\n 8 6\n"
            " 14 0.000000 0\n 10 5.000000 0.160000 5.000000 0.160000 210 « 7.54 cm²»\n"
            " 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"
            " 14 0.000000 0\n 10 5.000000 0.480000 5.000000 0.480000 210 «   12/15.0»\n"
            " 13 0.180000\n"
            " 14 0.000000 0\n 10 5.000000 -0.160000 5.000000 -0.160000 210 «C=4cm V=2»\n"
            " 14 0.000000 0\n 10 5.000000 -0.400000 5.000000 -0.400000 210 «BSt 500S Nr. 3»\n"
            " 31\n 53\n");
}

TEST_F(RebarTest, ReinforcementLabelTexts) {
  struct Case {
    int grade, diameter, mark;
    double spacing;
    const char* bar_text;
    const char* grade_text;
  } cases[] = {
      {0, 0, 0, 20, "   6/20.0", "BSt 220/340"},
      {1, 9, 1, 12.5, "   28/12.5", "BSt 420S Nr. 1"},
      {2, 8, -1, 7.5, "   25/ 7.5", "BSt 500S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade_text);
    Oli_Draw_Rebar_Layer(0, 0, 0, 5, 0.1, c.grade, c.diameter, c.spacing, 12.3, 0.05, 1, c.mark);
    const std::vector<TextRecord> texts = Text_Records(doc.Take());
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "12.30 cm²");
    EXPECT_EQ(texts[1].text, c.bar_text);
    EXPECT_EQ(texts[2].text, "C=5cm V=1");
    EXPECT_EQ(texts[3].text, c.grade_text);
  }
}

TEST_F(RebarTest, ReinforcementLabelRefusals) {
  // A bar shorter than 5 units, or a table index that does not exist.
  Oli_Draw_Rebar_Layer(0, 0, 4.9, 0, 0.1, 2, 2, 15, 7.54, 0.035, 2, 3);
  Oli_Draw_Rebar_Layer(0, 0, 10, 0, 0.1, 3, 2, 15, 7.54, 0.035, 2, 3);
  Oli_Draw_Rebar_Layer(0, 0, 10, 0, 0.1, -1, 2, 15, 7.54, 0.035, 2, 3);
  Oli_Draw_Rebar_Layer(0, 0, 10, 0, 0.1, 2, 10, 15, 7.54, 0.035, 2, 3);
  Oli_Draw_Rebar_Layer(0, 0, 10, 0, 0.1, 2, -1, 15, 7.54, 0.035, 2, 3);
  EXPECT_EQ(doc.Take(), "");
  Oli_Draw_Rebar_Layer(0, 0, 3, 4, 0.1, 2, 2, 15, 7.54, 0.035, 2, 3);
  EXPECT_EQ(Text_Records(doc.Take()).size(), 4u);
}

TEST_F(RebarTest, BoldText) {
  Oli_Draw_Text_Bold(1, 2, "A");
  EXPECT_EQ(doc.Take(),
            " 2 1.000000 2.000000 «A»\n"
            " 2 1.010000 2.000000 «A»\n"
            " 2 1.000000 2.010000 «A»\n"
            " 2 1.010000 2.010000 «A»\n");
  Cad_Open_Export(plot.file, 0, 0, 100, 100, 1, 0, "t");
  plot.Take();
  Oli_Draw_Text_Bold(1, 2, "A");
  const std::vector<std::string> lines = Split_Lines(plot.Take());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "-opengroup");
  EXPECT_EQ(lines.back(), "-closegroup");
  EXPECT_EQ(Count_Lines_Starting(doc.Take(), " 2 "), 4);
}

TEST_F(RebarTest, LeaderAttachesAtTheShoulderEndOrTheKnee) {
  // "ab" plus three blanks measures two letters: the shoulder is 3 h long.
  // The target on the right lies farther than the shoulder's end: the leader
  // goes to the end and the text ends 0.6 h before it.
  Oli_Draw_Leader_Text(10, 0, 0, 0, 0.2, "%s   ", "ab");
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 1\n 38 0   0\n"
            " 1  10.000000 0.000000 0.600000 0.000000\n"
            " 1  0.000000 0.000000 0.600000 0.000000\n"
            " 14 0.000000 0\n 10 0.480000 0.040000 0.480000 0.040000 228 «ab»\n"
            " 31\n 53\n");
  // A target on the left attaches at the knee; the text starts after it.
  Oli_Draw_Leader_Text(-5, 3, 0, 0, 0.2, "ab");
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 1\n 38 0   0\n"
            " 1  -5.000000 3.000000 0.000000 0.000000\n"
            " 1  0.000000 0.000000 0.600000 0.000000\n"
            " 14 0.000000 0\n 10 0.120000 0.040000 0.120000 0.040000 225 «ab»\n"
            " 31\n 53\n");
}

TEST_F(RebarTest, MarkedLeader) {
  Oli_Draw_Leader_Text_Marked(-5, 3, 0, 0, 0, 0.2, "%d", 12);
  EXPECT_EQ(doc.Take(),
            " 30\n 52\n 4 1\n 38 0   0\n 13 0.200000\n"
            " 1  -5.000000 3.000000 0.000000 0.000000\n"
            " 1  0.000000 0.000000 0.656000 0.000000\n"
            " 14 0.000000 0\n 10 0.020000 0.040000 0.020000 0.040000 225 «12»\n"
            " 20  1\n"
            " 18 3 0.384000 0.040000 0.584000 0.040000 0.384000 0.240000 \n"
            " 4 2\n"
            " 1  0.384000 0.040000 0.584000 0.040000\n"
            " 1  0.584000 0.040000 0.384000 0.240000\n"
            " 1  0.384000 0.240000 0.384000 0.040000\n"
            " 31\n 53\n");
  // Without the marker nothing of the triangle is drawn.
  Oli_Draw_Leader_Text_Marked(-5, 3, 0, 0, 1, 0.2, "%d", 12);
  const std::string bare = doc.Take();
  EXPECT_EQ(Count_Lines_Starting(bare, " 18"), 0);
  EXPECT_EQ(Count_Lines_Starting(bare, " 1 "), 2);
  EXPECT_NE(bare.find(" 20  1\n 4 2\n 31\n"), std::string::npos);

  // With y running downward the text and the triangle move to the other side
  // of the shoulder in model units, the same side on paper.
  Oli_Begin_Graphic(doc.file, 0, 100, 100, 0, 1, 1, 0, nullptr);
  doc.Take();
  Oli_Draw_Leader_Text_Marked(-5, 3, 0, 0, 0, 0.2, "%d", 12);
  const std::string down = doc.Take();
  EXPECT_NE(down.find(" 10 0.020000 -0.040000 0.020000 -0.040000 225 «12»\n"), std::string::npos);
  EXPECT_NE(down.find(" 18 3 0.384000 -0.040000 0.584000 -0.040000 0.384000 -0.240000 \n"), std::string::npos);
}

}  // namespace
