// The pages' sketch scale, clamps and haunch callbacks against hand values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "joint/jointdata.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"

namespace {

// Each test puts values into a model or into the global g_sheet_mirror, calls one page helper
// directly without building a view, and compares what the helper left behind. The sketch scale and
// the haunch fields live in that shared mirror, so the fixture resets it before and after each
// test. Within a test the state carries on from call to call, and the scale test depends on this.
class PageTools : public ::testing::Test {
 protected:
  void SetUp() override { Sheet_Mirror_Reset(); }
  void TearDown() override { Sheet_Mirror_Reset(); }
  static ProfileRecord Section(int type, double h, double b) {
    ProfileRecord p{};
    p.type = type;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = 10.0;
    return p;
  }
};

TEST_F(PageTools, TheSketchScaleFitsColumnAndBeams) {
  static ConnectionModel m{};
  m.sides = SIDES_RIGHT;
  m.column.profile = Section(4, 300.0, 300.0);
  m.side[0].member.beam_profile = Section(4, 400.0, 180.0);
  // If this beam counted, the scale would be 240 / 1000 = 0.24 instead of 0.6.
  m.side[1].member.beam_profile = Section(4, 1000.0, 1000.0);  // not present
  Sketch_Scale(&m, 240, 240);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.sketch_scale, 0.6);  // min(240 / 400, 240 / 300)
  // Nothing that contributes: the scale stays.
  m.column.profile = Section(8, 300.0, 200.0);
  // The column is type 8 from here until it is set back to 4. Counting it, or the type 0 beam,
  // would shrink the scale to 100 / 300 or 100 / 400, so an unchanged 0.6 shows that both were
  // skipped.
  m.side[0].member.beam_profile = Section(0, 400.0, 180.0);
  Sketch_Scale(&m, 100, 100);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.sketch_scale, 0.6);
  m.side[0].member.beam_profile = Section(14, 400.0, 180.0);
  Sketch_Scale(&m, 100, 100);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.sketch_scale, 0.6);
  // A rectangle adds b to the height and h to the width: 200 x 300 in 300 x 100.
  m.side[0].member.beam_profile = Section(8, 300.0, 200.0);
  // The unequal area tells the two directions apart: with h taken as the height the result would
  // be 100 / 300.
  Sketch_Scale(&m, 300, 100);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.sketch_scale, 0.5);  // min(100 / 200, 300 / 300)
  // Both beams of a two-sided joint.
  m.sides = SIDES_BOTH;
  m.column.profile = Section(4, 300.0, 300.0);
  m.side[0].member.beam_profile = Section(4, 400.0, 180.0);
  m.side[1].member.beam_profile = Section(4, 600.0, 220.0);
  // The taller beam governs, 240 / 600 = 0.4; adding the two heights would give 0.24.
  Sketch_Scale(&m, 240, 240);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.sketch_scale, 0.4);
}

TEST_F(PageTools, TheClampsLimitTheirFields) {
  const struct {
    void (*clamp)(int, double*);
    double in, out;
  } cases[] = {{Clamp_Angle_85, 90.0, 85.0},   {Clamp_Angle_85, -90.0, -85.0}, {Clamp_Angle_85, 12.5, 12.5},
               {Clamp_Percentage, 120.0, 100.0}, {Clamp_Percentage, -3.0, 0.0}, {Clamp_Percentage, 40.0, 40.0}};
  for (const auto& c : cases) {
    double v = c.in;
    // The clamp rewrites the value through the pointer. A value inside the range must come back
    // bit for bit, hence the exact comparison.
    c.clamp(0, &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
  EXPECT_DOUBLE_EQ(Sketch_Web_Plate_Weld(5.0, 10.0), 5.0);
  // The limit is 10 - 0.001 = 9.999, and 9.9995 lies above it.
  EXPECT_DOUBLE_EQ(Sketch_Web_Plate_Weld(9.9995, 10.0), 0.0);  // above t - 0.001: full penetration
  EXPECT_DOUBLE_EQ(Sketch_Web_Plate_Weld(12.0, 10.0), 0.0);
}

// The haunch of the page side: (side, L_v, α_b, α_v, h_v) typed, then what
// the other values become.
TEST_F(PageTools, TheHaunchFieldsStayConsistent) {
  enum Field { LENGTH, ANGLE, HEIGHT };
  struct Case {
    Field typed;
    double L_v, alpha_b, alpha_v, h_v;
    double want_alpha_v, want_h_v;
  };
  // A typed height moves the angle; a typed length or angle moves the height. The length -10
  // becomes 0, which leaves no height but keeps the angle of 10°; 600 tan 10° gives 105.796.
  const Case cases[] = {
      {ANGLE, 500.0, 0.0, 5.7106, 0.0, 5.7106, 50.0},     // 500 tan 5.7106° = 50.0
      {HEIGHT, 500.0, 0.0, 0.0, 100.0, 11.3099, 100.0},   // atan(0.2)
      {HEIGHT, 400.0, 5.0, 0.0, 60.0, 13.3596, 60.0},     // atan(0.15 + tan 5°)
      {HEIGHT, 400.0, 5.0, 13.0, 0.0, 5.0, 0.0},          // no haunch: α_v = α_b
      {HEIGHT, 400.0, 5.0, 13.0, -20.0, 5.0, 0.0},        // negative becomes 0
      {ANGLE, 400.0, 5.0, 5.05, 30.0, 5.05, 0.0},         // within 0.1° of α_b
      {ANGLE, 400.0, 0.0, 90.0, 0.0, 85.0, 400.0 * std::tan(85.0 * M_PI / 180.0)},
      {LENGTH, -10.0, 0.0, 10.0, 50.0, 10.0, 0.0},
      {LENGTH, 600.0, 0.0, 10.0, 0.0, 10.0, 105.796},
  };
  for (int side : {0, 1}) {
    for (const Case& c : cases) {
      // Without the reset, a length from the side 0 pass would still stand when side 1 is tested,
      // and the check of the other side would fail.
      Sheet_Mirror_Reset();
      g_sheet_mirror.last_page_side = side;
      SheetMirrorSide& s = g_sheet_mirror.side[side];
      s.haunch_length = c.L_v;
      s.beam_angle = c.alpha_b;
      s.haunch_angle = c.alpha_v;
      s.haunch_height = c.h_v;
      if (c.typed == LENGTH) Haunch_Length_Changed(0, &s.haunch_length);
      if (c.typed == ANGLE) Haunch_Angle_Changed(0, &s.haunch_angle);
      if (c.typed == HEIGHT) Haunch_Height_Changed(0, &s.haunch_height);
      // The tolerances absorb the rounding of the hand values in the table.
      EXPECT_NEAR(s.haunch_angle, c.want_alpha_v, 1e-4) << side << " " << c.h_v;
      EXPECT_NEAR(s.haunch_height, c.want_h_v, 2e-3) << side << " " << c.alpha_v;
      EXPECT_GE(s.haunch_length, 0.0);
      EXPECT_EQ(g_sheet_mirror.side[1 - side].haunch_length, 0.0) << "the other side stays";
    }
  }
}

TEST_F(PageTools, PagesSprintfCutsAtItsBuffer) {
  char buf[PAGES_SPRINTF_SIZE];
  EXPECT_EQ(Pages_Sprintf(buf, "c    = 0:  %.1lfx%s", 1.5, "Nahtschenkel"), 27);
  EXPECT_STREQ(buf, "c    = 0:  1.5xNahtschenkel");
  std::string long_text(400, 'x');
  // The return value is the full length of the text, not the length stored, so a caller can't use
  // it as an index into buf.
  EXPECT_EQ(Pages_Sprintf(buf, "%s", long_text.c_str()), 400);
  EXPECT_EQ(std::strlen(buf), size_t(PAGES_SPRINTF_SIZE - 1));
}

}  // namespace
