// Graphic block header, writer state, transform, group bracket and switches.

#include "oli/uoliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/polygon2d.h"
#include "oli/olilines.h"
#include "oli/plotexp.h"
#include "platform/platform_test.h"
#include "core/runmode.h"
#include "drawing_capture.h"
#include "../quiet_log.h"
#include "core/msg.h"

namespace {

// Runs the graphic block writer against a capture of its records and against g_oli_graphic, the
// global state that a block start fills and the drawing calls read. Since that state outlives a
// case, it is reset before each one. Cases compare the whole output with All, or call Take after
// the header so that the next Take returns just the records written since.
class GraphicBlockTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Drawing_State(); }
  // g_batch_mode is global and one case sets it; clearing it here also covers a case that ends
  // early.
  void TearDown() override { g_batch_mode = 0; }
  RecordCapture doc;
};

TEST_F(GraphicBlockTest, SampleSheetHeaderAndItsDownwardYAxis) {
  // The fill-pattern sample sheet: a 15 cm by 26 cm block at scale 1.
  Oli_Begin_Graphic(doc.file, 0, 26, 15, 0, 1, 1, 0, nullptr);
  // The two flag rows stand for captions, here none. The box line has the order x1 x2 y1 y2, so
  // the arguments (0, 26, 15, 0) come out as 0 15 26 0, which keeps the downward y visible.
  EXPECT_EQ(doc.All(),
            "#SHOWGRAFIC\n"
            " 0 0 0\n"
            " 0 0 0\n"
            "-1\n"
            "0.000000 15.000000 26.000000 0.000000\n");
  const OliGraphicState& g = g_oli_graphic;
  EXPECT_EQ(g.x_mode, 1);
  EXPECT_EQ(g.y_down, 1);
  EXPECT_EQ(g.flip_mode, 2);
  EXPECT_DOUBLE_EQ(g.flip_sum, 26.0);
  EXPECT_DOUBLE_EQ(g.mirror_sign, -1.0);
  EXPECT_DOUBLE_EQ(g.text_factor, 0.3);
}

// mirror_sign is the product of the two axis directions: one reversed axis gives -1, two give 1
// again. An upward y needs y2 greater than y1, so the flat box with 5 and 5 takes the downward
// values.
TEST_F(GraphicBlockTest, AxisDirectionsOfTheBox) {
  struct Case {
    double x1, y1, x2, y2;
    int x_mode, y_down, flip_mode;
    double mirror;
  } cases[] = {
      {0, 0, 10, 5, 1, 0, 0, 1.0},    // both rightward and upward
      {0, 5, 10, 0, 1, 1, 2, -1.0},   // y downward only
      {10, 0, 0, 5, 3, 0, 0, -1.0},   // x leftward only
      {10, 5, 0, 0, 3, 1, 2, 1.0},    // both reversed: same sense again
      {0, 5, 10, 5, 1, 1, 2, -1.0},   // a flat box counts as downward
  };
  for (const Case& c : cases) {
    // The state must be set up even without a stream, since callers read it while nothing is
    // printed.
    Oli_Begin_Graphic(nullptr, c.x1, c.y1, c.x2, c.y2, 1, 1, 0, nullptr);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    EXPECT_EQ(g_oli_graphic.x_mode, c.x_mode);
    EXPECT_EQ(g_oli_graphic.y_down, c.y_down);
    EXPECT_EQ(g_oli_graphic.flip_mode, c.flip_mode);
    EXPECT_DOUBLE_EQ(g_oli_graphic.mirror_sign, c.mirror);
    EXPECT_DOUBLE_EQ(g_oli_graphic.flip_sum, c.y1 + c.y2);
  }
}

// The six captions form two groups of three. Texts 0 and 2 give the flags 1 0 1 and text 5 gives 0
// 0 1, each row followed by its present texts. The box is written in paper size: 10 x 0.5 = 5 and
// 5 x 0.25 = 1.25.
TEST_F(GraphicBlockTest, CaptionGroupsListOnlyThePresentCaptions) {
  OliGraphicCaptions captions;
  std::memset(&captions, 0, sizeof captions);
  std::strcpy(captions.text[0], "Ansicht");
  std::strcpy(captions.text[2], "M 1:10");
  std::strcpy(captions.text[5], "Schnitt A - A");
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 5, 0.5, 0.25, 0, &captions);
  EXPECT_EQ(doc.All(),
            "#SHOWGRAFIC\n"
            " 1 0 1\n"
            " Ansicht\n"
            " M 1:10\n"
            " 0 0 1\n"
            " Schnitt A - A\n"
            "-1\n"
            "0.000000 5.000000 0.000000 1.250000\n");
  EXPECT_DOUBLE_EQ(g_oli_graphic.scale_min, 0.25);
  EXPECT_DOUBLE_EQ(g_oli_graphic.scale_max, 0.5);
}

TEST_F(GraphicBlockTest, TurnedBlockTakesTheExtentOfItsTurnedCorners) {
  // Turning by minus 90 degrees maps (x, y) to (y, -x): the box (0,0)-(10,5)
  // covers x' 0..5 and y' -10..0.
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 5, 1, 1, M_PI / 2, nullptr);
  // Corner (10, 5) goes to (5, -10), and the line lists the smallest and largest x, then the
  // smallest and largest y, of the turned corners.
  EXPECT_EQ(Split_Lines(doc.All()).back(), "0.000000 5.000000 -10.000000 0.000000");
}

TEST_F(GraphicBlockTest, TinyRotationKeepsTheBoxButTurnsThePoints) {
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 1, 1, 0.0004, nullptr);
  // With the turn applied, the box would reach 10.004 in x and -0.004 in y; for so small an angle
  // the header keeps the plain corners.
  EXPECT_EQ(Split_Lines(doc.Take()).back(), "0.000000 10.000000 0.000000 10.000000");
  Oli_Draw_Line(0, 0, 10, 0);
  // (10, 0) turned by -0.0004 rad: (10 cos 0.0004, -10 sin 0.0004).
  EXPECT_EQ(doc.Take(), " 1  0.000000 0.000000 9.999999 -0.004000\n");
}

TEST_F(GraphicBlockTest, ModelToPaperTurnsAndScales) {
  Oli_Begin_Graphic(nullptr, 0, 0, 100, 100, 0.5, 0.25, M_PI / 2, nullptr);
  double X = 0, Y = 0;
  // The turn comes before the scale: (4, 2) becomes (2, -4), then 2 x 0.5 = 1 and -4 x 0.25 = -1.
  // In the other order the two scales would act on the wrong axes.
  Oli_Model_To_Paper(4, 2, &X, &Y);
  EXPECT_NEAR(X, 2 * 0.5, 1e-12);
  EXPECT_NEAR(Y, -4 * 0.25, 1e-12);
  Oli_Model_To_Paper(4, 2, nullptr, nullptr);
  double ax = 0, ay = 0;
  // Lengths are divided by the scale of each axis and not turned: 1 / 0.5 = 2 and 1 / 0.25 = 4.
  Oli_Paper_To_Model_Length(1.0, &ax, &ay);
  EXPECT_DOUBLE_EQ(ax, 2.0);
  EXPECT_DOUBLE_EQ(ay, 4.0);
}

// An unturned block turns its points as the general turn by +0 does, bit
// for bit: signed zeros, infinities and NaN come out as they did; a turn by
// -0 and a real one go the general way.
TEST_F(GraphicBlockTest, UnturnedPointsAreTheGeneralTurnsBitForBit) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0, -0.0, 1.5, -2.25, 1e-310, -1e300, inf, -inf, std::nan("")};
  for (double angle : {0.0, -0.0, 0.3}) {
    g_oli_graphic.rotation = angle;
    for (double x : values) {
      for (double y : values) {
        double ox = x, oy = y, gx = x, gy = y;
        Oli_Turn_Point(&ox, &oy);
        Transform_Points(&gx, &gy, 1, 0.0, 0.0, angle, 1.0);
        // The bytes are compared because == would call 0.0 and -0.0 equal and a NaN different from
        // itself.
        EXPECT_EQ(std::memcmp(&ox, &gx, sizeof ox), 0) << angle << " " << x << " " << y;
        EXPECT_EQ(std::memcmp(&oy, &gy, sizeof oy), 0) << angle << " " << x << " " << y;
      }
    }
  }
  g_oli_graphic.rotation = 0.0;
}

TEST_F(GraphicBlockTest, NestedGroupsRestoreTheInnerState) {
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 1, 1, 0, nullptr);
  doc.Take();
  // The values 0.3 and 0.5 are saved by the outer begin, then overwritten when the inner begin
  // saves 0.0 and 1.0. Both ends therefore bring back 0.0 and 1.0, and the outer values are lost.
  g_oli_graphic.rotation = 0.3;
  Oli_Set_Text_Angle(0.5);
  Oli_Begin_Group();
  g_oli_graphic.rotation = 0.0;  // as a dimension line does inside its group
  Oli_Set_Text_Angle(1.0);
  Oli_Begin_Group();
  Oli_Set_Text_Angle(1.5);
  g_oli_graphic.rotation = 0.7;
  Oli_End_Group();
  EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), 1.0);
  EXPECT_DOUBLE_EQ(g_oli_graphic.rotation, 0.0);
  Oli_Set_Text_Angle(2.0);
  Oli_End_Group();
  // One save slot: the outer end restores what the inner begin saved.
  EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), 1.0);
  EXPECT_DOUBLE_EQ(g_oli_graphic.rotation, 0.0);
  EXPECT_EQ(doc.Take(), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n");

  // Records 52 and 53 depend on the colour record switch; the group bracket 30 and 31 is written
  // either way.
  Oli_Set_Color_Records(0);
  Oli_Begin_Group();
  Oli_End_Group();
  EXPECT_EQ(doc.Take(), " 30\n 31\n");
}

TEST_F(GraphicBlockTest, GroupsSaveAndRestoreThePlotState) {
  RecordCapture plot;
  Oli_Begin_Graphic(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
  // The printout stream is null here, so this shows that the pen, filling, line type and font of
  // the export are saved by a group without any printout.
  Cad_Open_Export(plot.file, 0, 0, 10, 10, 1, 0, "t");
  Cad_Set_Pen(3);
  Cad_Set_Filling(5);
  Cad_Set_Line_Type(2);
  Cad_Set_Font(4);
  Oli_Begin_Group();
  Cad_Set_Pen(9);
  Cad_Set_Filling(-1);
  Cad_Set_Line_Type(1);
  Cad_Set_Font(8);
  Oli_End_Group();
  EXPECT_EQ(g_cad_export.pen, 3);
  EXPECT_EQ(g_cad_export.filling, 5);
  EXPECT_EQ(g_cad_export.line_type, 2);
  EXPECT_EQ(g_cad_export.font, 4);
  // g_cad_export outlives the case while plot is a local, so the export is closed before plot goes
  // away.
  plot.Close_Export();
}

TEST_F(GraphicBlockTest, TextAngleFollowsTheMirrorAndStaysBelowOneTurn) {
  Oli_Begin_Graphic(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
  // Whole turns are taken off, so 7.0 becomes about 0.717. A negative angle within one turn stays
  // negative, as -1.0 below shows.
  Oli_Set_Text_Angle(7.0);
  EXPECT_NEAR(Oli_Get_Text_Angle(), 7.0 - 2 * M_PI, 1e-12);
  Oli_Set_Text_Angle(-1.0);
  EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), -1.0);
  Oli_Begin_Graphic(nullptr, 0, 10, 10, 0, 1, 1, 0, nullptr);  // mirror -1
  Oli_Set_Text_Angle(1.0);
  EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), -1.0);
  Oli_Set_Text_Angle(2.0);
  Oli_Begin_Graphic(nullptr, 0, 10, 10, 0, 1, 1, 0, nullptr);
  EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), 0.0);  // each block starts unrotated
}

TEST_F(GraphicBlockTest, FillPatternAndLineTypeRecords) {
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 1, 1, 0, nullptr);
  doc.Take();
  Oli_Set_Fill_Pattern(5);
  // Disabling the filling writes no record itself; it turns the next pattern 5 into 0. After
  // enabling, 33 passes unchanged, so five calls leave three records.
  Oli_Set_Filling_Enabled(0);
  Oli_Set_Fill_Pattern(5);
  Oli_Set_Filling_Enabled(7);
  Oli_Set_Fill_Pattern(33);
  EXPECT_EQ(doc.Take(), " 20  5\n 20  0\n 20  33\n");

  // The first number counts the dash lengths that follow, such as 4 for type 3. Type 5 lies past
  // the four dashed types and gives the same record as type 0.
  for (int type = 0; type <= 5; ++type) Oli_Set_Line_Type(type);
  EXPECT_EQ(doc.Take(),
            " 38 0   0\n"
            " 38 2 0.1 0.1 0\n"
            " 38 2 0.03 0.05 0\n"
            " 38 4 0.28 0.05 0.04 0.05 0\n"
            " 38 2 0.01 0.28 0\n"
            " 38 0   0\n");
}

TEST_F(GraphicBlockTest, NullStreamWritesNothingButKeepsTheBoundingBox) {
  Oli_Begin_Graphic(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
  Oli_Reset_Bounding_Box();
  double min_x, min_y, max_x, max_y;
  Oli_Get_Bounding_Box(&min_x, &min_y, &max_x, &max_y);
  // The empty box is inverted, minimum at 1e100 and maximum at -1e100, so the first point drawn
  // replaces all four limits.
  EXPECT_EQ(min_x, 1e100);
  EXPECT_EQ(max_y, -1e100);
  // The call reports -1 for the null stream, yet the line's ends must still widen the box.
  EXPECT_EQ(Oli_Draw_Line(-2, 3, 8, -1), -1);
  Oli_Get_Bounding_Box(&min_x, &min_y, &max_x, &max_y);
  EXPECT_EQ(min_x, -2);
  EXPECT_EQ(min_y, -1);
  EXPECT_EQ(max_x, 8);
  EXPECT_EQ(max_y, 3);
  Oli_Get_Bounding_Box(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(GraphicBlockTest, PushAndPopOneStream) {
  RecordCapture other;
  Oli_Begin_Graphic(doc.file, 0, 0, 10, 10, 1, 1, 0, nullptr);
  doc.Take();
  Oli_Push_Stream(other.file);
  Oli_Set_Fill_Pattern(1);
  Oli_Pop_Stream();
  Oli_Set_Fill_Pattern(2);
  EXPECT_EQ(other.All(), " 20  1\n");
  EXPECT_EQ(doc.Take(), " 20  2\n");
}

TEST_F(GraphicBlockTest, SwitchesAndLayoutVersionKeepTheirValues) {
  EXPECT_EQ(Oli_Get_Layout_Version(), 338);
  Oli_Set_Layout_Version(400);
  Oli_Set_Color_Records(0);
  Oli_Set_Axis_Crosses(0);
  // A new block resets the text angle but must leave these switches and the layout version as the
  // caller set them.
  Oli_Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
  EXPECT_EQ(Oli_Get_Layout_Version(), 400);
  EXPECT_EQ(Oli_Get_Color_Records(), 0);
  EXPECT_EQ(g_oli_graphic.axis_crosses, 0);
}

TEST_F(GraphicBlockTest, PickDrawingScaleTakesTheFirstFittingDenominator) {
  // 16 cm by 22 cm of paper for 400 by 300 model units: 0.04 cm per unit.
  const double denominators[] = {10, 20, 25, 50, 100};
  // 1/25 is 0.04 exactly as well: the fit must be strictly better.
  EXPECT_EQ(Oli_Pick_Drawing_Scale(16, 22, 400, 300, 5, denominators), 3);
  // Here the limit is 16 / 100 = 0.16, and 1/10 is already smaller, so index 0 is returned.
  EXPECT_EQ(Oli_Pick_Drawing_Scale(16, 22, 100, 100, 5, denominators), 0);
  EXPECT_TRUE(Platform_Log_Lines().empty());
}

TEST_F(GraphicBlockTest, PickDrawingScaleShowsItsBoxWithoutTouchingTheMessageMode) {
  const double denominators[] = {10, 20};
  Msg_Set_Mode(3);  // messages dropped: the box is still shown
  // The finest choice, 1/20 = 0.05, is still above the 0.04 that fits, so no index can be
  // returned.
  EXPECT_EQ(Oli_Pick_Drawing_Scale(16, 22, 400, 300, 2, denominators), -1);
  EXPECT_EQ(g_msg_mode, 3);
  bool shown = false;
  for (const std::string& line : Platform_Log_Lines())
    if (line.find("Geometriedaten überprüfen und korrigieren.") != std::string::npos) shown = true;
  EXPECT_TRUE(shown);
  Msg_Set_Mode(0);
}

TEST_F(GraphicBlockTest, PickDrawingScaleLogsItsBoxInBatchMode) {
  const double denominators[] = {10};
  // In batch mode the same box has to appear as text on standard output, with no MSG line in the
  // platform log.
  g_batch_mode = 1;
  ProgramStreams streams;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Oli_Pick_Drawing_Scale(16, 22, 400, 300, 1, denominators), -1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!"), std::string::npos);
  for (const std::string& line : Platform_Log_Lines()) EXPECT_EQ(line.rfind("MSG", 0), std::string::npos) << line;
  EXPECT_EQ(g_msg_mode, 0);
}

}  // namespace
