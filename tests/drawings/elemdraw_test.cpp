// The connection-element drawings: the frame's scale and caption, the
// bolted connection's two fasteners, a record its check refuses, and the
// welded connections.

#include "drawings/elemdraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include "../elements/fgroup_fixture.h"
#include "../elements/weld_fixture.h"
#include "drawings/fastdraw.h"
#include "drawings_fixture.h"

namespace {

using drawtest::Fills;
using drawtest::Segments;
using drawtest::Texts;

bool Has_Text(const std::string& records, const std::string& text) {
  const auto texts = Texts(records);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class BoltedDrawing : public FgroupTest {
 protected:
  void SetUp() override {
    FgroupTest::SetUp();
    Reset_Drawing_State();
    g_fastener_detail_mode = 1;
  }
  // Two M20 4.6 in plates of 10 mm: e1 40, p1 70; d0 22, so the plates
  // reach 2·d0 = 44 beyond the fasteners: W = 2·44 + 40 + 70 + 40 = 238.
  FastenerGroupRecord Connection() {
    FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_4_6));
    g.e1_1 = g.e1_2 = 40;
    g.e2_1 = g.e2_2 = 40;
    g.p1 = 70;
    g.shear_category = FGROUP_CATEGORY_A;
    return g;
  }
  RecordCapture doc;
};

TEST_F(BoltedDrawing, ScaleCaptionAndTheSecondFastener) {
  const FastenerGroupRecord g = Connection();
  Elemdraw_Bolted_Connection(&g, doc.file, 20);
  const std::string r = doc.Take();
  drawtest::Expect_Sound(r, "bolted");
  // At 1:20 the block's factor is 0.1/20 = 0.005 cm per mm: 238 mm and one
  // cm on either side.
  const auto box = [&] {
    const size_t at = r.find("\n-1\n");
    std::istringstream in(r.substr(at + 4));
    std::vector<double> v(4);
    for (double& x : v) in >> x;
    return v;
  }();
  EXPECT_NEAR(box[0], -1.0, 1e-6);
  EXPECT_NEAR(box[1] - box[0], 238 * 0.005 + 2, 1e-6);
  EXPECT_TRUE(Has_Text(r, "Maßstab 1:20.0")) << r;
  // The first fastener in full (weight 2, "M20"), the second at e1 + p1 in
  // weight 1 without a label; the mode is 1 again afterwards.
  int labels = 0;
  for (const auto& t : Texts(r)) labels += t == "M20 ";
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(g_fastener_detail_mode, 1);
  const double first = (44 + 40 - 10) * 0.005, second = (44 + 40 + 70 - 10) * 0.005;
  int at_first = 0, at_second = 0;
  for (const auto& l : Segments(r)) {
    if (l.x1 != l.x2 || std::fabs(l.y1 - l.y2) < 1e-9) continue;
    if (std::fabs(l.x1 - first) < 1e-6) at_first += l.weight == 2;
    if (std::fabs(l.x1 - second) < 1e-6) at_second += l.weight == 1;
  }
  EXPECT_GE(at_first, 1);
  EXPECT_GE(at_second, 1);
  // The dimensions of e1 and p1 and of the two plates.
  const auto dims = drawtest::Dimension_Texts(r);
  ASSERT_GE(dims.size(), 4u);
  EXPECT_EQ(dims[0].first, "40");
  EXPECT_EQ(dims[1].first, "70");
  // Fitted: no caption.
  Elemdraw_Bolted_Connection(&g, doc.file, 0);
  const std::string fitted = doc.Take();
  EXPECT_NE(fitted.find("#SHOWGRAFIC"), std::string::npos);
  for (const auto& t : Texts(fitted)) EXPECT_EQ(t.find("Maßstab"), std::string::npos) << t;
}

TEST_F(BoltedDrawing, ARefusedRecordDrawsNoBlock) {
  FastenerGroupRecord g = Connection();
  g.plate1.thickness = 0;
  const FastenerGroupRecord before = g;
  Elemdraw_Bolted_Connection(&g, doc.file, 20);
  EXPECT_EQ(doc.Take(), "");
  EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0) << "the record is only read";
  Elemdraw_Bolted_Connection(nullptr, doc.file, 20);
  Elemdraw_Bolted_Connection(&before, nullptr, 20);
  EXPECT_EQ(doc.Take(), "");
}

TEST_F(BoltedDrawing, PinWithItsEyeBar) {
  FastenerGroupRecord g = Connection();
  g.fastener.kind = FASTENER_PIN;
  g.fastener.plate.width = 30;      // pin diameter
  g.fastener.plate.thickness = 31;  // hole
  g.shear_planes = 2;
  g.gap = 2;
  g.e1_1 = 60;
  g.e2_1 = 45;
  g.eye_bar_option = FGROUP_EYE_BAR_B;
  FastenerGroupRecord checked = g;
  if (Fgroup_Validate(&checked, nullptr, 0) != 0) GTEST_SKIP() << "the pin's check refuses this pin";
  Elemdraw_Bolted_Connection(&g, doc.file, 0);
  const std::string r = doc.Take();
  drawtest::Expect_Sound(r, "pin");
  EXPECT_TRUE(Has_Text(r, "Schnitt A-A"));
  const auto texts = Texts(r);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("A")), 2) << "the labels of the cut";
  // The hole in white.
  bool white = false;
  for (const auto& f : Fills(r)) white |= f.colour == "255 255 255";
  EXPECT_TRUE(white);
}

class WeldedDrawing : public WeldTest {
 protected:
  void SetUp() override {
    WeldTest::SetUp();
    Reset_Drawing_State();
  }
  RecordCapture out;
};

TEST_F(WeldedDrawing, SlotWeldOpening) {
  // Width 20, throat 5: an opening of 20 - 2·5·√2 = 5.86 inside the weld.
  WeldRecord w = Fillet(5, 0, 90, kS235, 5, 5);
  w.geometry.kind = WELD_SLOT;
  w.geometry.opening_diameter = 20;
  w.geometry.opening_length = 60;
  Elemdraw_Welded_Connection(&w, out.file, 10);
  const std::string r = out.Take();
  ASSERT_NE(r.find("#SHOWGRAFIC"), std::string::npos) << r;
  drawtest::Expect_Sound(r, "slot weld");
  const double f = 0.1 / 10;
  std::vector<drawtest::Box> slots;
  for (const auto& fill : Fills(r))
    if (fill.points.size() > 4 && fill.colour != "0 0 0") slots.push_back(drawtest::Extent(fill.points));
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_NEAR(slots[0].Height() / f, 20, 1e-4);
  EXPECT_NEAR(slots[0].Width() / f, 60, 1e-4);
  EXPECT_NEAR(slots[1].Height() / f, 20 - 10 * std::sqrt(2.0), 1e-4);
  EXPECT_TRUE(Has_Text(r, "a = 5.0 mm"));
  EXPECT_TRUE(Has_Text(r, "Maßstab 1:10.0"));
}

TEST_F(WeldedDrawing, FilletAndButtWelds) {
  // A T-joint: plates 1 and 2 and the weld section on both sides.
  WeldRecord w = Fillet(5, 100, 90, kS235, 15, 10);
  Elemdraw_Welded_Connection(&w, out.file, 0);
  std::string r = out.Take();
  drawtest::Expect_Sound(r, "T-joint");
  int welds = 0;
  for (const auto& f : Fills(r)) welds += f.colour == "30 150 30";
  EXPECT_EQ(welds, 2);
  EXPECT_TRUE(Has_Text(r, "1"));
  EXPECT_TRUE(Has_Text(r, "2"));
  // Plates in line: the thicker plate 2 is drawn first, on the left.
  WeldRecord b = Fillet(10, 100, 0, kS235, 10, 20);
  b.geometry.kind = WELD_BUTT;
  b.geometry.full_penetration = 1;
  Elemdraw_Welded_Connection(&b, out.file, 0);
  r = out.Take();
  drawtest::Expect_Sound(r, "in line");
  const auto texts = Texts(r);
  ASSERT_GE(texts.size(), 1u);
  EXPECT_EQ(texts[0], "2");
  // A weld its check refuses draws no block.
  WeldRecord bad = Fillet(5, 100, 90, kS235, 15, 10);
  bad.plate1.thickness = 0;
  Elemdraw_Welded_Connection(&bad, out.file, 0);
  EXPECT_EQ(out.Take(), "");
}

}  // namespace
