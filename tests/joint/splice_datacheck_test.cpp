// The splice checks as the data check of the connection calls them: a new
// splice-plate position passes, a web plate wider than the room between the
// flanges makes the data check fail. Unless a test installs others, the data
// check uses the splice checks themselves.

#include <gtest/gtest.h>

#include <string>

#include "datacheck_fixture.h"
#include "joint/splice_check.h"

namespace {

class SpliceDataCheck : public DataCheckTest {
 protected:
  void TearDown() override {
    Joint_Register_Splice_Checks(nullptr, nullptr);
    DataCheckTest::TearDown();
  }
};

TEST_F(SpliceDataCheck, SpliceChecksRunInTheDataCheck) {
  JointData* j = Default_Joint(165);
  ConnectionModel& m = j->model;
  ASSERT_EQ(m.side[0].side_kind, SIDE_SPLICE_PLATES);
  Joint_Reset_Splice_Checks();
  EXPECT_EQ(Joint_Splice_Widths_Check(), &Splice_Check_Plate_Widths);
  EXPECT_EQ(Joint_Splice_Spacing_Check(), &Splice_Check_Bolt_Spacing);
  DocCapture report;
  EXPECT_EQ(Check(&m, report.f, 0), 0) << Lines_Of(report.Bytes());
  // The computed distances are there for the design.
  EXPECT_GT(m.splice_web.bolts_left.e1_beam, 0.0);
  EXPECT_EQ(m.splice_web.bolts_left.e2_far, 30.0);

  // Two HE 280 A: 98 mm of room above and below the axis (135 − 13 − 24).
  m.splice_web.outer_plate.width = 250.0;
  DocCapture wide;
  EXPECT_EQ(Check(&m, wide.f, 0), 1);
  Oli_End_Text_Block(wide.f);
  const std::string text = Lines_Of(wide.Bytes());
  EXPECT_NE(text.find("Breite der Steglasche 250.0 mm > max b = 196.0 mm"), std::string::npos) << text;
}

}  // namespace
