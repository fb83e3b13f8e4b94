// The component-sketch frame: the scale it chooses, the block it opens, the
// caption, and the note beside a narrow frame.

#include "drawings/sketchframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dimension_records.h"
#include "drawings_fixture.h"

namespace {

struct FrameCase {
  const char* what;
  double w, h, n;
  double k;                   // result
  double width, height;       // frame (cm)
  const char* caption;        // "" none
  bool note;
};

class SketchFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Plot_Reset_Palette();
  }
  RecordCapture doc;
};

// The block's box as written behind the header: x1 x2 y1 y2 in cm.
std::vector<double> Block_Box(const std::string& text) {
  const std::vector<std::string> lines = Split_Lines(text);
  for (size_t i = 0; i + 4 < lines.size(); ++i)
    if (lines[i] == "#SHOWGRAFIC") return Record_Numbers("0 " + lines[i + 4]);
  return {};
}

TEST_F(SketchFrame, ScaleBlockCaptionAndNote) {
  const FrameCase cases[] = {
      {"300 x 200, automatic", 300, 200, 0, 50, 7.6, 5.0, "", true},
      {"500 x 100 at 1:20", 500, 100, 20, 200, 4.1, 1.5, "M 1:20.0", true},
      {"500 x 100 at 1:5: wide, no note", 500, 100, 5, 50, 11.6, 3.0, "M 1:5.0", false},
      {"500 x 100 at 1:2 does not fit", 500, 100, 2, 34.73, 15.997, 3.8794, "", false},
  };
  for (const FrameCase& c : cases) {
    const double k = Open_Component_Sketch(c.w, 0, c.h, 0.6, 0.6, 0, 0, c.n, doc.file);
    EXPECT_NEAR(k, c.k, 0.005) << c.what;
    EXPECT_NEAR(g_sketch_frame_width, c.width, 0.001) << c.what;
    EXPECT_NEAR(g_sketch_frame_height, c.height, 0.001) << c.what;
    Close_Component_Sketch(doc.file);
    const std::string text = doc.Take();
    drawtest::Expect_Sound(text, c.what);
    EXPECT_EQ(drawtest::Count(text, "M 1:"), c.caption[0] ? 1 : 0) << c.what;
    if (c.caption[0]) {
      EXPECT_NE(text.find(c.caption), std::string::npos) << c.what;
    }
    EXPECT_EQ(drawtest::Count(text, "maßstäblich") > 0, c.note) << c.what;
    EXPECT_EQ(drawtest::Count(text, "#OLI_STORE_Y 1") > 0, c.note) << c.what;
    // The block is exactly the frame: its width and height on the page.
    const std::vector<double> box = Block_Box(text);
    ASSERT_EQ(box.size(), 4u) << c.what;
    EXPECT_NEAR(box[1] - box[0], c.width, 0.001) << c.what;
    EXPECT_NEAR(box[2] - box[3], c.height, 0.001) << c.what;
  }
}

TEST_F(SketchFrame, TheBlockOfTheFirstCaseInModelMillimetres) {
  const double k = Open_Component_Sketch(300, 0, 200, 0.6, 0.6, 0, 0, 0, doc.file);
  Close_Component_Sketch(doc.file);
  const std::vector<double> box = Block_Box(doc.Take());
  ASSERT_EQ(box.size(), 4u);
  // -10 .. 370 across and 240 .. -10 up: the left side gets none of m1.
  EXPECT_NEAR(box[0] * k, -10, 1e-6);
  EXPECT_NEAR(box[1] * k, 370, 1e-6);
  EXPECT_NEAR(box[2] * k, 240, 1e-6);
  EXPECT_NEAR(box[3] * k, -10, 1e-6);
}

// The caption hangs from the block's edge into the margin below the
// drawing: with 0.4 cm there, dimension lines along the drawing's edges
// (reaching 0.1 cm beyond their ends, their strokes 0.2 cm outwards) stay
// clear of it; without, the one along the right edge runs into it.
TEST_F(SketchFrame, TheCaptionStandsInTheMarginBelowTheDrawing) {
  for (double m4 : {0.4, 0.0}) {
    Open_Component_Sketch(500, 0, 100, 0.6, 0.6, 0, m4, 20, doc.file);
    Oli_Draw_Dimension(500, 0, 500, 100, 0.1, -2);
    Oli_Draw_Dimension(0, 0, 500, 0, 0.1, 0);
    Close_Component_Sketch(doc.file);
    const std::vector<std::string> records = Split_Lines(doc.Take());
    ASSERT_TRUE(dimrec::Caption_Box(records).found) << m4;
    EXPECT_EQ(dimrec::Dimension_Lines(records).size(), 2u) << m4;
    EXPECT_EQ(dimrec::Lines_Under_Caption(records) == 0, m4 > 0.3) << m4;
  }
}

TEST_F(SketchFrame, NoExtentOpensNothingAndACloseWithoutAnOpenWritesNothing) {
  for (double h : {0.0, 0.0009, std::nan(""), -5.0}) {
    EXPECT_EQ(Open_Component_Sketch(300, 0, h, 0.6, 0.6, 0, 0, 7, doc.file), 7);
    EXPECT_FALSE(Component_Sketch_Open());
    Close_Component_Sketch(doc.file);
    EXPECT_EQ(doc.Take(), "") << h;
  }
  EXPECT_EQ(Open_Component_Sketch(0, 0, 100, 0.6, 0.6, 0, 0, 0, doc.file), 0);
  Close_Component_Sketch(doc.file);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(SketchFrame, BaseStateAndOneGroupPerFrame) {
  Open_Component_Sketch(300, 0, 200, 0.6, 0.6, 0, 0, 0, doc.file);
  EXPECT_TRUE(Component_Sketch_Open());
  // A second open while one is open would leave the first block unended.
  EXPECT_EQ(Open_Component_Sketch(300, 0, 200, 0.6, 0.6, 0, 0, 3, doc.file), 3);
  Close_Component_Sketch(doc.file);
  Close_Component_Sketch(doc.file);
  const std::string text = doc.Take();
  EXPECT_EQ(drawtest::Count(text, "#SHOWGRAFIC"), 1);
  EXPECT_EQ(Count_Lines_Starting(text, " -1"), 1);
  EXPECT_EQ(Count_Lines_Starting(text, " 30"), 1);
  for (const char* state : {"\n 8 6\n", "\n 7 9\n", "\n 4 1\n", "\n 38 0   0\n"})
    EXPECT_NE(text.find(state), std::string::npos) << state;
}

// Margins that leave no room, or values that are not numbers, open nothing;
// huge drawings are fitted within 16 x 5 cm.
TEST_F(SketchFrame, BadInputStaysWithinTheFrame) {
  EXPECT_EQ(Open_Component_Sketch(300, 0, 200, 8, 0, 0, 0, 0, doc.file), 0);
  EXPECT_EQ(Open_Component_Sketch(300, 0, 200, 0.6, std::nan(""), 0, 0, 0, doc.file), 0);
  EXPECT_EQ(Open_Component_Sketch(std::nan(""), 0, 200, 0.6, 0.6, 0, 0, 0, doc.file), 0);
  EXPECT_EQ(doc.Take(), "");
  for (double w : {1e9, 0.002}) {
    Open_Component_Sketch(w, 0, 1e9, 0.6, 0.6, 0, 0.6, std::nan(""), doc.file);
    EXPECT_LE(g_sketch_frame_width, 16.0 + 1e-9) << w;
    EXPECT_LE(g_sketch_frame_height, 5.0 + 1e-9) << w;
    Close_Component_Sketch(doc.file);
    drawtest::Expect_Sound(doc.Take(), "huge");
  }
}

}  // namespace
