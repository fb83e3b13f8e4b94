// The look-ups on the joint that the data check and the printout use, by
// hand on IPE 200 (EN 10365: h 200, t_w 5.6, b 100, t_f 8.5, r 12) and
// HE 280 A (h 270, t_w 8, b 280, t_f 13, r 24).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "datacheck_fixture.h"
#include "joint/jointgeo.h"

namespace {

using Lookup = DataCheckTest;

TEST_F(Lookup, HalfThicknessWithOffset) {
  EXPECT_EQ(Half_Thickness_With_Offset(20.0, -0.05), 10.0);
  EXPECT_EQ(Half_Thickness_With_Offset(20.0, -4.0), 12.0);  // 0.5·(20 + 4)
  EXPECT_EQ(Half_Thickness_With_Offset(20.0, 30.0), 10.0);
}

TEST_F(Lookup, HaunchHeight) {
  char text[HAUNCH_HEIGHT_TEXT_SIZE] = "old";
  EXPECT_EQ(Haunch_Height_At_Connection(600.0, 5.0, 5.05, text, sizeof text), 0.0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(Haunch_Height_At_Connection(0.1, 0.0, 10.0, nullptr, 0), 0.0);
  // hand: 600·(tan 10° − tan 0°) = 600·0.176327 = 105.80 mm
  EXPECT_NEAR(Haunch_Height_At_Connection(600.0, 0.0, 10.0, text, sizeof text), 105.796, 1e-3);
  EXPECT_EQ(std::string(text), std::string("Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r") + g_oli_mult_dot +
                                   "(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = 105.8 mm");
  // An inclined beam: 600·(tan 15° − tan 5°) = 600·(0.267949 − 0.087489) = 108.28 mm
  EXPECT_NEAR(Haunch_Height_At_Connection(600.0, 5.0, 15.0, nullptr, 0), 108.276, 1e-3);
  char tiny[8];
  Haunch_Height_At_Connection(600.0, 0.0, 10.0, tiny, sizeof tiny);
  EXPECT_EQ(std::strlen(tiny), 7u);  // cut to the buffer
}

// The angle that gives a haunch height, and back: the two stay consistent.
TEST_F(Lookup, HaunchAngleFromHeight) {
  struct Case {
    double L_v, alpha_b, h_v, alpha_v;
  };
  const Case cases[] = {
      {500.0, 0.0, 50.0, 5.7106},   // atan(0.1)
      {500.0, 0.0, 100.0, 11.3099}, // atan(0.2)
      {400.0, 5.0, 60.0, 13.3596},  // atan(0.15 + 0.087489)
      // No haunch: the beam's own angle, so the height computed back is 0.
      {400.0, 5.0, 0.0, 5.0},
      {400.0, 5.0, 0.1, 5.0},
      {0.1, 5.0, 60.0, 5.0},
      {0.0, -3.0, 60.0, -3.0},
  };
  for (const Case& c : cases) {
    const double a = Haunch_Angle_From_Height(c.L_v, c.alpha_b, c.h_v);
    EXPECT_NEAR(a, c.alpha_v, 1e-4) << c.L_v << " " << c.alpha_b << " " << c.h_v;
    const double back = Haunch_Height_At_Connection(c.L_v, c.alpha_b, a, nullptr, 0);
    EXPECT_NEAR(back, c.h_v > 0.1 && c.L_v > 0.1 ? c.h_v : 0.0, 1e-9) << c.h_v;
  }
}

TEST_F(Lookup, ClearWebDepth) {
  ProfileRecord p = ProfileTest::Ipe200();
  Profile_Validate(&p, nullptr, 0, "");
  EXPECT_NEAR(Member_Clear_Web_Depth(&p, 0.0, 0.0), 200.0 - 17.0 - 24.0, 1e-9);  // 159
  // A fillet weld of a = t_w against the web gets no allowance.
  EXPECT_NEAR(Member_Clear_Web_Depth(&p, 5.6, 0.0), 159.0, 1e-9);
  // a 10 on a 12 mm plate: √2·10 = 14.14 > r = 12 at both corners.
  EXPECT_NEAR(Member_Clear_Web_Depth(&p, 10.0, 12.0), 200.0 - 17.0 - 2.0 * 14.142135623730951, 1e-9);
  EXPECT_EQ(Member_Clear_Web_Depth(nullptr, 0.0, 0.0), 0.0);
}

TEST_F(Lookup, VerticalHeight) {
  SideMemberBlock b;
  Init_Side_Member_Block(&b);
  b.beam_profile = ProfileTest::Ipe200();
  EXPECT_EQ(Member_Vertical_Height(&b), 200.0);
  b.beam_angle = 10.0;
  EXPECT_NEAR(Member_Vertical_Height(&b), 200.0 / std::cos(10.0 * M_PI / 180.0), 1e-9);  // 203.08
  b.beam_angle = 0.05;
  EXPECT_EQ(Member_Vertical_Height(&b), 200.0);
  b.beam_profile = ProfileTest::Parametrised(PROFILE_ANGLE, 150, 12, 90, 12, 0, 0, 1, 12);
  EXPECT_EQ(Member_Vertical_Height(&b), 90.0);  // the second leg
  b.beam_profile.type = PROFILE_TUBE;
  EXPECT_EQ(Member_Vertical_Height(&b), 0.0);
  b.beam_profile = ProfileTest::Ipe200();
  b.beam_profile.status = PROFILE_NONE;
  EXPECT_EQ(Member_Vertical_Height(&b), 0.0);
}

TEST_F(Lookup, ColumnHeadAngle) {
  ConnectionModel* m = &Default_Joint(154)->model;
  m->connection_type = JOINT_T_JOINT;
  m->corner_variant = 1;
  m->sides = SIDES_BOTH;
  m->beam_level_offset = 20.0;
  m->side[0].end_plate_overhang_top = 80.0;
  m->side[1].end_plate_overhang_top = 30.0;
  // hand: atan((20 + 80 − 30)/270) = atan(0.259259) = 0.253674 rad
  EXPECT_NEAR(Joint_Column_Head_Angle(m, 0), 0.253674, 1e-6);
  EXPECT_EQ(Joint_Column_Head_Angle(m, 1), 0.0);
  m->side[1].end_plate_overhang_top = -10.0;  // a plate standing back counts 0
  EXPECT_NEAR(Joint_Column_Head_Angle(m, 0), std::atan(100.0 / 270.0), 1e-12);
  m->corner_variant = 2;
  EXPECT_EQ(Joint_Column_Head_Angle(m, 0), 0.0);
  EXPECT_EQ(Joint_Column_Head_Angle(nullptr, 0), 0.0);
}

TEST_F(Lookup, HighStrengthSteel) {
  ConnectionModel* m = &Default_Joint(153)->model;
  m->side[0].end_plate.material.yield_strength = 460.0;
  Set_Ec3_Edition(0);
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 0), 0);
  Set_Ec3_Edition(1);
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 0), 1);
  m->side[0].end_plate.material.yield_strength = 459.999;
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 0), 0);
  m->column.profile.material.yield_strength = 500.0;
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 0), 1);
  m->connection_type = JOINT_BEAM_SPLICE;  // a splice has no column
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 0), 0);
  m->side[0].member.beam_profile.material.yield_strength = 690.0;
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 0), 1);
  EXPECT_EQ(Joint_Side_Has_High_Strength_Steel(m, 2), 0);
}

TEST_F(Lookup, ColumnWebPlateLength) {
  ConnectionModel* m = &Default_Joint(153)->model;
  ColumnBlock& c = m->column;
  EXPECT_EQ(Joint_Web_Plate_Length(m, 0, 0, 0), 0.0);  // no web plates
  c.web_plate_count = 1;
  c.web_plate.thickness = 8.0;
  c.web_plate_weld = 5.0;
  // One-sided, no stiffeners: the depth of the beam at the connection, HE 280 A.
  EXPECT_NEAR(Joint_Web_Plate_Length(m, 0, 0, 0), 270.0, 1e-4);
  // Stiffeners 12 mm at 250 mm: 250 − 2·√2·5 − 6 − 6 = 223.86 mm.
  c.stiffener_count = 1;
  c.stiffener.thickness = 12.0;
  c.stiffener_spacing = 250.0;
  EXPECT_NEAR(Joint_Web_Plate_Length(m, 0, 0, 0), 250.0 - 2.0 * 7.0710678118654755 - 12.0, 1e-9);
  c.stiffener_spacing = 0.0;  // never negative
  EXPECT_EQ(Joint_Web_Plate_Length(m, 0, 0, 0), 0.0);
  // Two-sided without stiffeners: max(h_1 + g, h_0) − min(g, 0).
  c.stiffener_count = 0;
  m->sides = SIDES_BOTH;
  m->side[0].member.connection_section.h = 200.0;
  m->side[1].member.connection_section.h = 300.0;
  m->beam_level_offset = -50.0;
  EXPECT_NEAR(Joint_Web_Plate_Length(m, 0, 0, 0), 300.0, 1e-9);  // max(250, 200) + 50
  for (auto [type, variant] : {std::pair{JOINT_BEAM_SPLICE, 1}, std::pair{JOINT_FRAME_CORNER, 3}}) {
    m->connection_type = type;
    m->corner_variant = variant;
    EXPECT_EQ(Joint_Web_Plate_Length(m, 0, 0, 0), 0.0) << type;
    EXPECT_EQ(Joint_Web_Plate_Length(m, 0, 0, 1), 0.0) << type;
  }
  EXPECT_EQ(Joint_Web_Plate_Length(nullptr, 0, 0, 0), 0.0);
}

}  // namespace
