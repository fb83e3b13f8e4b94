// The T-stub drawings of the connection-element document: the plan with a
// bolt at every position and the row numbers, the section, a refused
// record, and the T-stub in compression.

#include "anschluss/tstub_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../drawings/drawings_fixture.h"
#include "component_fixture.h"
#include "drawings/fastdraw.h"

namespace {

using drawtest::Fills;
using drawtest::Texts;

class TstubDrawing : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Reset_Drawing_State();
    Partial_Factors_Init(&pf);
    pf.gamma_M0 = 1.0;
    pf.gamma_M2 = 1.25;
  }
  // Three rows of four M20 at a pitch of 90 in an end plate of 20 mm: web
  // 10, m 40, w2 60, e 40.
  TstubRecord Three_Rows() {
    TstubRecord r;
    Tstub_Init_Record(&r);
    r.bolts_per_row = 4;
    r.rows = 3;
    r.four_bolt_method = TSTUB_FOUR_BOLTS_TEXTBOOK;
    r.lengths_given = 1;
    r.l_eff_1 = r.l_eff_2 = 300.0;
    r.e = 40, r.m = 40, r.w2 = 60, r.p = 90, r.t_w = 10;
    r.flange = Plate(kGradeS355, 20.0, 0.0, 300.0);
    r.second = Plate(kGradeS355, 15.0, 0.0, 200.0);
    Fastener_Defaults(&r.fastener);
    r.partial_factors = &pf;
    return r;
  }
  PartialFactorRecord pf;
  RecordCapture out;
};

TEST_F(TstubDrawing, PlanWithABoltAtEveryPositionAndTheRowNumbers) {
  const TstubRecord r = Three_Rows();
  TstubRecord checked = r;
  ASSERT_EQ(Tstub_Check_Input(&checked, nullptr, 0, 0), 0);
  ASSERT_EQ(checked.bolts_per_row, 4);
  Elemdraw_Tstub_Tension(&r, out.file, 10, 0);
  const std::string plan = out.Take();
  drawtest::Expect_Sound(plan, "plan");
  // At 1:10 the records are in cm: the hexagons' centres at the bolts.
  const double f = 0.01;
  std::vector<drawtest::Point> bolts;
  for (const auto& fill : Fills(plan))
    if (fill.points.size() == 6 && fill.colour == "30 150 30") {
      const drawtest::Box b = drawtest::Extent(fill.points);
      bolts.push_back({(b.x0 + b.x1) / 2 / f, (b.y0 + b.y1) / 2 / f});
    }
  ASSERT_EQ(bolts.size(), 12u);
  std::sort(bolts.begin(), bolts.end(), [](auto a, auto b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  // Rows 90 apart; in a row the bolts at -105, -45, 45, 105 from the web's centre line.
  for (int row = 0; row < 3; ++row) {
    EXPECT_NEAR(bolts[row * 4].y + 90 * (2 - row), bolts[8].y, 1e-4);
    const double c = (bolts[row * 4].x + bolts[row * 4 + 3].x) / 2;
    EXPECT_NEAR(bolts[row * 4 + 1].x - c, -45, 1e-4);
    EXPECT_NEAR(bolts[row * 4 + 3].x - c, 105, 1e-4);
  }
  const auto texts = Texts(plan);
  for (const char* n : {"1", "2", "3"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), n), 4) << n;
  // The flange's dash-dot outline; no caption in the plan.
  EXPECT_NE(plan.find(" 38 4 0.28 0.05 0.04 0.05 0\n"), std::string::npos);
  for (const auto& t : texts) EXPECT_EQ(t.find("Maßstab"), std::string::npos);

  // The section first, with the caption and the bolt's label.
  Elemdraw_Tstub_Tension(&r, out.file, 10, 1);
  const std::string section = out.Take();
  drawtest::Expect_Sound(section, "section");
  const auto st = Texts(section);
  EXPECT_NE(std::find(st.begin(), st.end(), "Maßstab 1:10.0"), st.end());
  EXPECT_NE(std::find(st.begin(), st.end(), "M20 "), st.end());
  EXPECT_EQ(g_fastener_detail_mode, 1);
}

TEST_F(TstubDrawing, RefusedRecordsDrawNoBlock) {
  TstubRecord r = Three_Rows();
  r.flange.thickness = 0;
  Elemdraw_Tstub_Tension(&r, out.file, 10, 0);
  Elemdraw_Tstub_Tension(&r, out.file, 10, 1);
  TstubCompressionRecord c;
  Tstub_Comp_Init_Record(&c);
  Elemdraw_Tstub_Compression(&c, out.file, 0);
  Elemdraw_Tstub_Compression(nullptr, out.file, 0);
  EXPECT_EQ(out.Take(), "");
}

TEST_F(TstubDrawing, Compression) {
  // A base plate 300 x 20 with a column plate of 10 at c1 = 50 on concrete.
  TstubCompressionRecord c;
  Tstub_Comp_Init_Record(&c);
  c.plate = Plate(kGradeS235, 20.0, 300.0, 300.0);
  c.concrete.user_values = 1;
  c.f_ck = 25.0;
  c.c1 = 50.0;
  c.t_s = 10.0;
  c.b_s = 200.0;
  c.partial_factors = &pf;
  Elemdraw_Tstub_Compression(&c, out.file, 0);
  const std::string r = out.Take();
  drawtest::Expect_Sound(r, "compression");
  const auto dims = drawtest::Dimension_Texts(r);
  ASSERT_EQ(dims.size(), 5u);
  EXPECT_EQ(dims[0].first, "20");
  EXPECT_EQ(dims[1].first, "50");
  EXPECT_EQ(dims[2].first, "10");
  EXPECT_EQ(dims[3].first, "240");
  EXPECT_EQ(dims[4].first, "300");
  bool concrete = false;
  for (const auto& f : Fills(r)) concrete |= f.colour == "110 110 110" && f.pattern == 26;
  EXPECT_TRUE(concrete);
}

}  // namespace
