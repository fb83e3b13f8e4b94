// The weld group's calculation section with the profile drawing registered:
// the profile in a block of its own and the numbered lines and points over
// it in a block of the same box; without the drawing the list as before.

#include <gtest/gtest.h>

#include <string>

#include "../elements/weldgroup_fixture.h"
#include "drawings/profdraw.h"
#include "drawings_fixture.h"
#include "section_fixture.h"

namespace {

class WeldgroupDrawing : public WeldgroupTest {};

TEST_F(WeldgroupDrawing, CalculationSectionWithTheProfile) {
  WeldGroupRecord g = Ipe300_Group();
  g.n_ed = 100e3;
  {
    DocCapture doc;
    EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 1, 0), 0);
    Oli_End_Text_Block(doc.f);
    EXPECT_EQ(doc.Bytes().find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_TRUE(Has(doc.Bytes(), "╬HSchweißnähte:"));
  }
  Weldgroup_Set_Section_Drawer(&Partdraw_Weldgroup_Section);
  DocCapture doc;
  EXPECT_EQ(Weldgroup_Check(&g, doc.f, 1, 0, 1, 0), 0);
  Oli_End_Text_Block(doc.f);
  const std::string bytes = doc.Bytes();
  drawtest::Expect_Sound(bytes, "weld group");
  // The IPE's outline of 44 corners in the profile's block, the 8 end
  // points of the 4 lines as filled circles in the next, and both blocks
  // with the same box: the lines lie on the profile.
  const auto [first, second] = drawtest::Two_Blocks_After(bytes, "╬HBerechnungsquerschnitt:");
  ASSERT_FALSE(second.empty()) << bytes;
  EXPECT_EQ(drawtest::Fills(first)[0].points.size(), 44u);
  EXPECT_EQ(drawtest::Count(second, "\n 18 32 "), 8);
  EXPECT_EQ(drawtest::Block_Box(first), drawtest::Block_Box(second));
  const auto texts = drawtest::Texts(second);
  for (const char* n : {"1", "0"}) EXPECT_NE(std::find(texts.begin(), texts.end(), n), texts.end()) << n;
  EXPECT_FALSE(Has(bytes, "╬HSchweißnähte:"));
}

}  // namespace
