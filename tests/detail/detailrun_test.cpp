// The detail drawing where the calculation run places it: the input record
// draws the joint (and a two-sided joint each side alone) and hands its
// scale to the later drawings; without the drawing registered the note
// line stands in its place.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "../test_folder.h"
#include "detail_fixture.h"
#include "anschluss/nchw_detail.h"
#include "anschluss/nchw_frame.h"
#include "oli/oliutil.h"

namespace {

using drawtest::Count;

class DetailRunTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    std::snprintf(folder, sizeof folder, "%s", own_.path.c_str());
    ASSERT_FALSE(own_.path.empty());
    spf = std::string(folder) + "/R0010001.SPF";
    std::snprintf(g_spf_path, sizeof g_spf_path, "%s", spf.c_str());
    Oliprops& pc = joint.print_control;
    pc.graphics = 1;
    pc.input_parameters = 0;
    pc.safety_factors = 0;
    Nchw_Register_Detail_Drawing(Draw_Joint_Detail_Drawing);
  }
  void TearDown() override {
    Nchw_Register_Detail_Drawing(nullptr);
    Nchw_Remember_Detail_Scale(0.0);
    std::remove(spf.c_str());
    rmdir(folder);
    DetailTest::TearDown();
  }
  // The input record as the run writes it; its text and the later scale.
  std::string Input_Record(double* later) {
    RecordCapture doc;
    *later = Nchw_Print_Input_Record(&joint, &joint, doc.file, 1, nullptr);
    Oli_End_Text_Block(doc.file);
    std::string text = doc.All();
    drawtest::Expect_Sound(text, "input record");
    return text;
  }
  TestFolder own_{"detailrun"};
  char folder[1024] = {};
  std::string spf;
};

// The scale the run hands on: a tenth of the drawing's u, of two sides the
// larger u cut to an integer; the remembered scale is the same.
TEST_F(DetailRunTest, InputRecordDrawsAndHandsOnItsScale) {
  struct Case {
    int sides;
    double scale;
    int blocks;
  };
  // Each side's drawing is followed by its member section and the end
  // plate and beam of its member details; the drawing of both sides by none.
  for (const Case c : {Case{SIDES_RIGHT, 20.0, 4}, Case{SIDES_BOTH, 20.0, 9}, Case{SIDES_BOTH, 0.0, 9}}) {
    SCOPED_TRACE(c.sides * 100 + c.scale);
    joint.model.sides = c.sides;
    joint.print_control.scale = c.scale;
    double later = -1.0;
    const std::string text = Input_Record(&later);
    EXPECT_EQ(Count(text, "#SHOWGRAFIC"), c.blocks);
    EXPECT_EQ(text.find("Detailzeichnung nicht dargestellt"), std::string::npos);
    double expected = 0.0;
    if (c.sides == SIDES_BOTH) {
      EXPECT_NE(text.find("Anschluss rechts"), std::string::npos);
      EXPECT_LT(text.find("Anschluss rechts"), text.find("Anschluss links"));
      const double r0 = Draw_Joint_Detail_Drawing(&joint, 0, nullptr, c.scale, -1, nullptr, 1, 0);
      const double r1 = Draw_Joint_Detail_Drawing(&joint, 1, nullptr, c.scale, -1, nullptr, 1, 0);
      expected = 0.1 * std::max(std::trunc(r0), std::trunc(r1));
    } else {
      expected = 0.1 * Draw_Joint_Detail_Drawing(&joint, 0, nullptr, c.scale, -1, nullptr, 1, 0);
    }
    if (c.scale > 0.0) {
      EXPECT_DOUBLE_EQ(expected, c.scale);
    }
    EXPECT_DOUBLE_EQ(later, expected);
    EXPECT_DOUBLE_EQ(Nchw_Remembered_Detail_Scale(), expected);
    // Only the whole joint goes to the plot file.
    EXPECT_EQ(access(spf.c_str(), F_OK), 0);
    std::remove(spf.c_str());
  }
}

TEST_F(DetailRunTest, WithoutTheDrawingTheNoteLineStands) {
  Nchw_Register_Detail_Drawing(nullptr);
  joint.print_control.scale = 20.0;
  double later = -1.0;
  const std::string text = Input_Record(&later);
  EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 0);
  EXPECT_NE(text.find("Detailzeichnung nicht dargestellt"), std::string::npos);
  EXPECT_DOUBLE_EQ(later, 0.0);
  EXPECT_NE(access(spf.c_str(), F_OK), 0);
}

// Graphics off: no drawing, no plot file, no scale for later drawings.
TEST_F(DetailRunTest, GraphicsOffDrawsNothing) {
  joint.print_control.graphics = 0;
  joint.print_control.scale = 20.0;
  double later = -1.0;
  const std::string text = Input_Record(&later);
  EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 0);
  EXPECT_DOUBLE_EQ(later, 0.0);
  EXPECT_DOUBLE_EQ(Nchw_Remembered_Detail_Scale(), 0.0);
  EXPECT_NE(access(spf.c_str(), F_OK), 0);
}

// A later drawing takes the remembered scale only when the print control
// gives one.
TEST_F(DetailRunTest, LaterDrawingsTakeTheRememberedScale) {
  joint.print_control.scale = 20.0;
  double later = 0.0;
  Input_Record(&later);
  EXPECT_DOUBLE_EQ(Nchw_Later_Detail_Scale(&joint), 20.0);
  joint.print_control.scale = 0.0;
  EXPECT_DOUBLE_EQ(Nchw_Later_Detail_Scale(&joint), 0.0);
}

}  // namespace
