// The face views' vertical chains stand on the view's side away from the
// elevation: right of the right view, left of the left one, so that they
// keep clear of the beams.

#include <gtest/gtest.h>

#include "detail_fixture.h"

namespace {

TEST_F(DetailTest, FaceViewChainsStandAwayFromTheElevation) {
  struct Case {
    int sides, view, side;
  };
  for (const Case c : {Case{SIDES_RIGHT, 0, 0}, Case{SIDES_BOTH, 1, 1}, Case{SIDES_BOTH, 2, 1}, Case{SIDES_LEFT, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.sides) + " " + std::to_string(c.view));
    joint.model.sides = c.sides;
    const std::string text = Draw(c.view, 10.0);
    DetailLayout L;
    Detail_Compute_Layout(&joint.model, c.view, &L);
    const DetailSideGeometry& g = L.side[c.side];
    // The end plate's length, 400, on the outer chain column.
    const double left = g.face_left / 100.0, right = (g.face_left + g.face_w) / 100.0;
    int outside = 0;
    const std::vector<drawtest::Segment> lines = drawtest::Segments(text);
    for (const drawtest::Segment& s : lines) {
      const bool vertical = std::fabs(s.x1 - s.x2) < 1e-6 && std::fabs(std::fabs(s.y2 - s.y1) - 4.2) < 1e-3;
      if (!vertical) continue;  // the 400 line reaches 0.1 beyond each end
      outside += c.side == 0 ? s.x1 > right : s.x1 < left;
    }
    EXPECT_EQ(outside, 1);
    // Within the block's box.
    const size_t at = text.find("#SHOWGRAFIC");
    ASSERT_NE(at, std::string::npos);
    const std::vector<double> box = Record_Numbers(" 0 " + Split_Lines(text.substr(at))[4]);
    ASSERT_EQ(box.size(), 4u);
    for (const drawtest::Segment& s : lines) {
      EXPECT_GE(std::min(s.x1, s.x2), box[0] - 1e-6);
      EXPECT_LE(std::max(s.x1, s.x2), box[1] + 1e-6);  // x1 x2 y1 y2
    }
  }
}

}  // namespace
