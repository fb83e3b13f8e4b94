// The joint sketch's frame: the fit of the scale into the rectangle, the
// check of the member profiles with its red message, the list of failed
// names, the refusals of bad input, the setters and the extents of
// two-sided joints.

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "detail/sketch_internal.h"
#include "sketch_fixture.h"

using sketchtest::I_Of;

namespace {

// A right-only welded splice of one beam 500 mm deep, no welds: W = 2 · 500
// (no column, the reach is the beam depth on each side of the joint line)
// and H = 500 (nothing above or below the member).
JointData Square_Splice(int kind) {
  JointData j = sketchtest::Base(JOINT_BEAM_SPLICE, 1, kind);
  ConnectionModel& m = j.model;
  m.sides = SIDES_RIGHT;
  ConnectionSide& s = m.side[0];
  s.member.beam_profile = I_Of(500, 10, 200, 20, 0);
  for (WeldGeometry& w : s.welds) w.throat = 0;
  s.end_plate.thickness = 0;
  s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
  return j;
}

}  // namespace

TEST_F(SketchTest, FitsTheScaleIntoTheRectangle) {
  struct Case {
    int kind, width;
    double SC;
    int x2, y2, result;
  } cases[] = {
      // s_x = 600/1000 = 0.6 < s_y = 460/500 = 0.92: the height shrinks to 20 + 300.
      {SIDE_WELDED, 620, 0.6, 620, 320, 320},
      // A splice whose right side has an end plate keeps 40 px more below.
      {SIDE_END_PLATE, 620, 0.6, 620, 360, 360},
      // s_x = 2.0 > s_y = 0.92: the width shrinks to 20 + 920.
      {SIDE_WELDED, 2020, 0.92, 940, 480, 480},
  };
  for (const Case& c : cases) {
    JointData j = Square_Splice(c.kind);
    int r = Sketch(&j.model, 0, 0, c.width, 480);
    EXPECT_DOUBLE_EQ(Ext().W, 1000) << c.kind;
    EXPECT_DOUBLE_EQ(Ext().H, 500) << c.kind;
    EXPECT_NEAR(Ext().SC, c.SC, 1e-12) << c.kind << " " << c.width;
    EXPECT_EQ(Ext().x2, c.x2) << c.kind << " " << c.width;
    EXPECT_EQ(Ext().y2, c.y2) << c.kind << " " << c.width;
    EXPECT_EQ(r, c.result) << c.kind << " " << c.width;
    // The background covers exactly the rectangle used.
    auto bg = Rects(GetQVXColor(-21));
    ASSERT_FALSE(bg.empty());
    EXPECT_EQ(bg[0], (std::vector<int>{0, 0, c.x2, c.y2}));
  }
}

TEST_F(SketchTest, AGivenScaleIsUsedWithoutFit) {
  // The rectangle stays as given, also where a fit would keep room below.
  for (int kind : {SIDE_WELDED, SIDE_END_PLATE}) {
    JointData j = Square_Splice(kind);
    int r = Sketch(&j.model, 5, 7, 300, 200, 0.5);
    EXPECT_EQ(r, 193) << kind;
    EXPECT_EQ(Ext().SC, 0.5);
    EXPECT_EQ(Ext().x2, 300);
    EXPECT_DOUBLE_EQ(Ext().x0, 0);
    EXPECT_DOUBLE_EQ(Ext().top[0], 0);
  }
}

TEST_F(SketchTest, RefusesBadInputWithoutDrawing) {
  struct Case {
    const char* what;
    int x2, y2;
    double scale;
    std::function<void(ConnectionModel&)> change;
  } cases[] = {
      {"10 x 600 rectangle", 10, 600, 0, nullptr},
      {"600 x 20 rectangle", 600, 20, 0, nullptr},
      {"NaN scale", 600, 600, std::nan(""), nullptr},
      {"infinite scale", 600, 600, std::numeric_limits<double>::infinity(), nullptr},
      {"NaN column depth", 600, 600, 0, [](ConnectionModel& m) { m.column.profile.h = std::nan(""); }},
      {"NaN column depth, given scale", 600, 600, 1.0,
       [](ConnectionModel& m) { m.column.profile.h = std::nan(""); }},
      {"NaN overhang", 600, 600, 0, [](ConnectionModel& m) { m.side[0].end_plate_overhang_top = std::nan(""); }},
  };
  for (const Case& c : cases) {
    JointData j;
    detailtest::Example_Joint(&j);
    if (c.change) c.change(j.model);
    EXPECT_EQ(Sketch(&j.model, 0, 0, c.x2, c.y2, c.scale), 0) << c.what;
    EXPECT_EQ(Drawing_Calls(), 0) << c.what;
  }
  Restart();
  EXPECT_EQ(Draw_Joint_Sketch(0, 0, 600, 600, 0, nullptr), 0);
  EXPECT_EQ(Drawing_Calls(), 0);
}

TEST_F(SketchTest, AProfileTheConnectionCannotTakeGivesTheRedText) {
  const std::string text = "Der Anschluss kann mit diesem Profil nicht ausgef\x81hrt werden";
  struct Case {
    const char* what;
    bool library;
  } cases[] = {{"library angle", true}, {"parametrised angle", false}};
  for (const Case& c : cases) {
    JointData j = Square_Splice(SIDE_END_PLATE);
    ProfileRecord& beam = j.model.side[0].member.beam_profile;
    beam = c.library ? Library("L100X10") : Parametrised(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 0, 0);
    EXPECT_EQ(Sketch(&j.model, 20, 30, 400, 300), 0) << c.what;
    auto texts = Named("pxBTxt");
    ASSERT_EQ(texts.size(), c.library ? 2u : 1u) << c.what;
    EXPECT_EQ(texts[0].text, text);
    EXPECT_EQ(texts[0].args, (std::vector<int>{20, 30, 400, 300, 192}));
    EXPECT_EQ(texts[0].text.size(), 60u);
    EXPECT_EQ(texts[0].rgb, Rgb(255, 0, 0));
    EXPECT_EQ(texts[0].font, 4097);
    if (c.library) {
      EXPECT_EQ(texts[1].text, "L100X10");
      EXPECT_EQ(texts[1].args, (std::vector<int>{20, 70, 400, 300, 192}));
    }
    EXPECT_TRUE(Named("pxRect").empty()) << "no background: " << c.what;
    EXPECT_TRUE(Named("pxFill").empty()) << c.what;
  }
}

TEST_F(SketchTest, TheColumnAndTheLeftBeamAreBothChecked) {
  JointData j;
  detailtest::Example_Joint(&j);
  j.model.sides = SIDES_BOTH;
  j.model.column.profile = Library("L100X10");
  j.model.side[1].member.beam_profile = Library("L120X12");
  EXPECT_EQ(Sketch(&j.model, 0, 0, 400, 300), 0);
  auto texts = Named("pxBTxt");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "L100X10, L120X12");
  // Flange cleats allow angles: the side's cleat is checked, not its beam.
  detailtest::Example_Joint(&j);
  detailtest::Angle_Side(&j.model.side[0]);
  EXPECT_GT(Sketch(&j.model, 0, 0, 400, 300), 0);
}

TEST(SketchNames, TheListEndsInDotsWithinItsBuffer) {
  const std::string forty(40, 'N');
  struct Case {
    int names;
    std::string expected;
  } cases[] = {
      {1, forty},
      {2, forty + ", " + forty},  // 82 characters and the terminator fit the 84 bytes
      {3, forty + ", " + forty.substr(0, 38) + "..."},
  };
  for (const Case& c : cases) {
    char list[SK_NAME_LIST_SIZE + 8];
    std::memset(list, '#', sizeof list);
    list[0] = '\0';
    for (int i = 0; i < c.names; ++i) Sketch_Append_Profile_Name(list, SK_NAME_LIST_SIZE, forty.c_str());
    EXPECT_EQ(std::string(list), c.expected) << c.names;
    EXPECT_LT(std::strlen(list), SK_NAME_LIST_SIZE);
    for (size_t i = SK_NAME_LIST_SIZE; i < sizeof list; ++i) EXPECT_EQ(list[i], '#') << "written beyond at " << i;
  }
  // Once ended the list takes no further name.
  char list[SK_NAME_LIST_SIZE] = "";
  for (int i = 0; i < 5; ++i) Sketch_Append_Profile_Name(list, sizeof list, forty.c_str());
  EXPECT_EQ(std::string(list).find("...") , std::string(list).size() - 3);
}

TEST_F(SketchTest, TheSettersStoreTheBracketValues) {
  ProfileRecord p = I_Of(200, 6, 100, 8, 10);
  PlateRecord pl = sketchtest::Plate(10, 100, 100);
  Sketch_Set_Side_Values(0, 1, 2, nullptr, &pl, 30, 0);
  EXPECT_EQ(g_sketch.plate[0], nullptr);
  EXPECT_EQ(g_sketch.s_s[0], 30);
  EXPECT_EQ(g_sketch.v, 0);
  Sketch_Set_Side_Values(1, 3, 4, &p, nullptr, 30, 1);
  EXPECT_EQ(g_sketch.profile[1], &p);
  EXPECT_EQ(g_sketch.s_s[1], 0);
  EXPECT_EQ(g_sketch.a[1], 3);
  EXPECT_EQ(g_sketch.h[1], 4);
  Sketch_Set_Side_Values(1, 3, 4, &p, &pl, 30, 1);
  EXPECT_EQ(g_sketch.plate[1], &pl);
  EXPECT_EQ(g_sketch.s_s[1], 30);
  Sketch_Set_Side_Values(2, 9, 9, &p, &pl, 9, 9);  // no such side
  EXPECT_EQ(g_sketch.v, 1);
  EXPECT_EQ(Sketch_Set_Mode(0, 2), 2);
  EXPECT_EQ(g_sketch.mode, 0);
  EXPECT_EQ(g_sketch.filter, 2);
}

TEST_F(SketchTest, TwoSidedJointsKeepTheRoomOfBothSides) {
  JointData j;
  detailtest::Example_Joint(&j);
  ConnectionModel& m = j.model;
  m.sides = SIDES_BOTH;
  Sketch_Set_Mode(1, 2);
  Sketch(&m, 0, 0, 1400, 700);
  const SketchExtents both = Ext();
  // The example side on each side of the HE 240 B: W = 260 + 240 + 260.
  EXPECT_DOUBLE_EQ(both.W, 760);
  EXPECT_DOUBLE_EQ(both.H, 640);
  EXPECT_DOUBLE_EQ(both.x0, 500);
  Sketch_Set_Mode(1, 0);
  Sketch(&m, 0, 0, 1400, 700);
  EXPECT_DOUBLE_EQ(Ext().W, both.W) << "the left side's room stays with filter 0";
  EXPECT_DOUBLE_EQ(Ext().H, both.H);
  // The right beam 50 mm below the left one.
  m.beam_level_offset = -50;
  Sketch(&m, 0, 0, 1400, 700);
  EXPECT_DOUBLE_EQ(Ext().top[0] - Ext().top[1], 50);
  EXPECT_DOUBLE_EQ(Ext().H, both.H + 50);
  m.beam_level_offset = 50;
  Sketch(&m, 0, 0, 1400, 700);
  EXPECT_DOUBLE_EQ(Ext().top[1] - Ext().top[0], 50);
}

TEST_F(SketchTest, TheFullModeAddsTheFrontViews) {
  JointData j;
  detailtest::Example_Joint(&j);
  ConnectionModel& m = j.model;
  Sketch_Set_Mode(1, 0);
  Sketch(&m, 0, 0, 1000, 700);
  EXPECT_DOUBLE_EQ(Ext().W, 500);
  // Right front view: the gap h_c/2 = 120 and the widest part, the column's 240 mm flange.
  Sketch_Set_Mode(0, 0);
  Sketch(&m, 0, 0, 1000, 700);
  EXPECT_DOUBLE_EQ(Ext().W, 860);
  EXPECT_DOUBLE_EQ(Ext().s0, 620);
  EXPECT_DOUBLE_EQ(Ext().x0, 240);
  // Both sides with filter 2: the left front view lies left of the elevation.
  m.sides = SIDES_BOTH;
  Sketch_Set_Mode(0, 2);
  Sketch(&m, 0, 0, 1400, 700);
  EXPECT_DOUBLE_EQ(Ext().d1, 240);
  EXPECT_DOUBLE_EQ(Ext().W, 240 + 120 + 760 + 120 + 240);
  EXPECT_DOUBLE_EQ(Ext().x0, 360 + 500);
}
