// The geometric queries on the joint that the components, the stiffness and
// the checks share: the shear-lag factor of EN 1993-1-5 Table 3.1, the lever
// arm between the flange centres, the haunch and inclination geometry, the
// level difference of two beams, the web plates and their lengths. Hand
// values on IPE 300 (EN 10365: h 300, t_w 7.1, b 150, t_f 10.7, r 15) and
// the HE 280 A of the default joint (h 270, t_w 8, b 280, t_f 13, r 24).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "datacheck_fixture.h"
#include "joint/jointgeo.h"

namespace {

using Queries = DataCheckTest;

constexpr double kDeg = M_PI / 180.0;

TEST_F(Queries, ShearLagFactor) {
  struct Case {
    int kind;
    double b0, L_e;  // kappa = b0/L_e with alpha0 = 1
    double beta;
  };
  const Case cases[] = {
      {SHEAR_LAG_SAGGING, 2.0, 100.0, 1.0},  // kappa 0.02 <= 0.02: no shear lag
      {SHEAR_LAG_HOGGING, 2.0, 100.0, 1.0},
      {SHEAR_LAG_SAGGING, 70.0, 100.0, 1.0 / (1.0 + 6.4 * 0.49)},  // kappa 0.70: 0.24213
      {SHEAR_LAG_HOGGING, 70.0, 100.0, 1.0 / (1.0 + 6.0 * (0.7 - 1.0 / 1750.0) + 1.6 * 0.49)},
      {SHEAR_LAG_SAGGING, 100.0, 100.0, 1.0 / 5.9},  // kappa 1.0
      {SHEAR_LAG_HOGGING, 100.0, 100.0, 1.0 / 8.6},
      // kind 0: beta_0 = (0.55 + 0.025/kappa)·beta_1 while 0.025/kappa <= 0.45
      {SHEAR_LAG_END_SUPPORT, 10.0, 100.0, 0.8 / (1.0 + 6.4 * 0.01)},
      {SHEAR_LAG_END_SUPPORT, 5.0, 100.0, 1.0 / (1.0 + 6.4 * 0.0025)},  // 0.025/0.05 = 0.5: beta_1
      {3, 100.0, 100.0, 0.0},
  };
  for (const Case& c : cases) {
    double kappa = -1.0;
    EXPECT_NEAR(Shear_Lag_Factor(c.kind, &kappa, 0.0, c.b0, 1.0, c.L_e), c.beta, 1e-12) << c.kind << " " << c.b0;
    EXPECT_NEAR(kappa, c.b0 / c.L_e, 1e-15);
  }
  // alpha0 scales kappa: 2·35/100 = 0.7.
  EXPECT_NEAR(Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 2.0, 35.0, 1.0, 100.0), 1.0 / (1.0 + 6.4 * 0.49), 1e-12);
  double kappa = -1.0;
  EXPECT_EQ(Shear_Lag_Factor(SHEAR_LAG_SAGGING, &kappa, 1.0, 100.0, 0.0005, 100.0), 0.0);  // nothing to check
  EXPECT_EQ(kappa, 0.0);
  EXPECT_EQ(Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 1.0, 100.0, 1.0, 0.0), 0.0);
  EXPECT_EQ(Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 1.0, 0.0, 1.0, 100.0), 0.0);
}

TEST_F(Queries, LeverArmBetweenFlanges) {
  ProfileRecord p = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  p.z_s = 150.0;
  double top = -1.0, bottom = -1.0;
  // hand: 300 − 10.7/2 − 10.7/2 = 289.3; each flange centre 150 − 5.35 from the centroid.
  EXPECT_NEAR(Joint_Lever_Arm_Between_Flanges(&p, 0.0, 0.0, &top, &bottom, nullptr, 0), 289.3, 1e-9);
  EXPECT_NEAR(top, 144.65, 1e-9);
  EXPECT_NEAR(bottom, 144.65, 1e-9);
  // An end plate standing back 4 mm below: m_u = (10.7 + 4)/2 = 7.35.
  EXPECT_NEAR(Joint_Lever_Arm_Between_Flanges(&p, 80.0, -4.0, &top, &bottom, nullptr, 0), 300.0 - 5.35 - 7.35, 1e-9);
  EXPECT_NEAR(top + bottom, 300.0 - 5.35 - 7.35, 1e-9);
  DocCapture out;
  Joint_Lever_Arm_Between_Flanges(&p, 0.0, 0.0, nullptr, nullptr, out.f, 1);
  EXPECT_EQ(out.Bytes().find("Hebelarm"), std::string::npos);
  Joint_Lever_Arm_Between_Flanges(&p, 0.0, 0.0, nullptr, nullptr, out.f, 2);
  Oli_End_Text_Block(out.f);
  EXPECT_NE(out.Bytes().find("Innerer Hebelarm z = 289.3 mm\n"), std::string::npos);
  EXPECT_EQ(Joint_Lever_Arm_Between_Flanges(nullptr, 0.0, 0.0, &top, &bottom, nullptr, 0), 0.0);
  EXPECT_EQ(top + bottom, 0.0);
}

TEST_F(Queries, HaunchTextIsCutToItsBuffer) {
  struct {
    char text[16];
    char guard[8];
  } buffer;
  char* text = buffer.text;
  std::memset(&buffer, 'g', sizeof buffer);
  // hand: 600·tan 10° = 105.80 mm; the text is longer than 16 bytes.
  EXPECT_NEAR(Haunch_Height_At_Connection(600.0, 0.0, 10.0, text, sizeof buffer.text), 105.796, 1e-3);
  EXPECT_EQ(text[15], '\0');
  EXPECT_EQ(std::strlen(text), 15u);
  EXPECT_EQ(std::string(text), std::string("Voutenhöhe im Anschluss").substr(0, 15));
  for (char g : buffer.guard) EXPECT_EQ(g, 'g');
  // A difference of 0.05° is no haunch: no height and an empty text.
  EXPECT_EQ(Haunch_Height_At_Connection(600.0, 5.0, 5.05, text, sizeof buffer.text), 0.0);
  EXPECT_STREQ(text, "");
}

TEST_F(Queries, HaunchAndInclinationGeometry) {
  SideMemberBlock b;
  Init_Side_Member_Block(&b);
  b.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  b.beam_profile.z_s = 150.0;
  // A straight beam: its depth and its centroid.
  EXPECT_EQ(Member_Haunch_Flange_Offset(&b, 20.0), 300.0);
  EXPECT_EQ(Member_Haunch_Adjusted_Depth(&b, 0), 150.0);
  // Inclined by 10°: 150/cos 10° = 152.31 mm; the flange offset
  // (300 + 20)/cos 10° − 0.5·12/cos 10° = 318.84 mm (no haunch length).
  b.beam_angle = 10.0;
  b.haunch_angle = 10.0;
  b.beam_inclined = 1;
  b.haunch_flange_t = 12.0;
  EXPECT_NEAR(Member_Haunch_Adjusted_Depth(&b, 0), 150.0 / std::cos(10 * kDeg), 1e-9);
  EXPECT_NEAR(Member_Haunch_Flange_Offset(&b, 20.0), (320.0 - 6.0) / std::cos(10 * kDeg), 1e-9);
  // A haunch at the bottom flange, 600 mm at 12° under a straight beam:
  // h_v = 600·tan 12° = 127.53, the offset 127.53 + 300 − 6/cos 12° = 421.40.
  b.beam_angle = 0.0;
  b.beam_inclined = 0;
  b.haunch = 1;
  b.haunch_angle = 12.0;
  b.haunch_length = 600.0;
  EXPECT_NEAR(Member_Haunch_Flange_Offset(&b, 0.0), 600.0 * std::tan(12 * kDeg) + 300.0 - 6.0 / std::cos(12 * kDeg),
              1e-9);
  // The centroid moves down with the haunch: m = 6°, d = 6°,
  // 150 + (600 − 150·sin 6°/cos 6°)·tan 6° = 150 + 584.235·0.105104 = 211.41 mm.
  EXPECT_NEAR(Member_Haunch_Adjusted_Depth(&b, 0), 150.0 + (600.0 - 150.0 * std::tan(6 * kDeg)) * std::tan(6 * kDeg),
              1e-9);
  EXPECT_EQ(Member_Haunch_Adjusted_Depth(&b, 1), 150.0);  // frame corner of variant 2
  b.haunch_both_sides = 1;
  EXPECT_EQ(Member_Haunch_Adjusted_Depth(&b, 0), 150.0);
  EXPECT_EQ(Member_Haunch_Flange_Offset(&b, 0.0), 300.0);
  EXPECT_EQ(Member_Haunch_Adjusted_Depth(nullptr, 0), 0.0);

  // atan(tan 5° + 50/1000) = atan(0.137489) = 7.828°.
  EXPECT_NEAR(Inclination_With_Rise(1000.0, 5.0, 50.0), std::atan(std::tan(5 * kDeg) + 0.05) / kDeg, 1e-12);
  EXPECT_EQ(Inclination_With_Rise(0.1, 5.0, 50.0), 0.0);
  EXPECT_EQ(Inclination_With_Rise(1000.0, 5.0, 0.05), 0.0);
}

TEST_F(Queries, BeamLevelDifference) {
  ConnectionModel* m = &Default_Joint(153)->model;
  EXPECT_EQ(Joint_Beam_Level_Difference(m), 0.0);  // one-sided
  m->sides = SIDES_BOTH;
  for (ConnectionSide& s : m->side) {
    s.side_kind = SIDE_WELDED;
    s.member.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    s.member.beam_profile.z_s = 150.0;
  }
  m->side[1].member.beam_profile.z_s = 200.0;
  m->beam_level_offset = 30.0;
  // Straight beams: (200 + 30) − 150 = 80 mm.
  EXPECT_NEAR(Joint_Beam_Level_Difference(m), 80.0, 1e-9);
  // Both beams rise by 5° to the right: the left beam's level at the column
  // face z_c from the centre, the right one's h_c − z_c (HE 280 A: z_c 135).
  for (ConnectionSide& s : m->side) {
    s.member.beam_angle = s.member.haunch_angle = 5.0;
    s.member.beam_inclined = 1;
  }
  m->column.profile.z_s = 135.0;
  double t = std::tan(5 * kDeg);
  double level0 = 150.0 / std::cos(5 * kDeg) + 135.0 * t;
  double level1 = 200.0 / std::cos(5 * kDeg) + 30.0 + 135.0 * t;
  EXPECT_NEAR(Joint_Beam_Level_Difference(m), level1 - level0, 1e-9);
  // An end plate 20 mm thick on the right side adds 20·tan 5°.
  m->side[0].side_kind = SIDE_END_PLATE;
  m->side[0].end_plate.thickness = 20.0;
  EXPECT_NEAR(Joint_Beam_Level_Difference(m), level1 - level0 - 20.0 * t, 1e-9);
  EXPECT_EQ(Joint_Beam_Level_Difference(nullptr), 0.0);
}

TEST_F(Queries, ASpliceHasNoTensionPlateAndNoWebPlate) {
  ConnectionModel* m = &Default_Joint(153)->model;
  m->connection_type = JOINT_BEAM_SPLICE;
  m->tension_strap_on = 1;
  m->tension_plate.thickness = 15.0;
  m->column.web_plate_count = 1;
  m->side[0].member.web_plate_count = 1;
  int present = -1;
  PlateRecord plate;
  Joint_Get_Tension_Plate(m, 0, 0, &present, nullptr, nullptr, nullptr, &plate);
  EXPECT_EQ(present, 0);
  EXPECT_EQ(plate.thickness, 0.0);
  for (int beam : {0, 1}) {
    EXPECT_EQ(Joint_Web_Plate_Length(m, 0, 0, beam), 0.0);
    present = -1;
    Joint_Get_Web_Plate(m, 0, 0, &present, 5.0, &plate, beam);
    EXPECT_EQ(present, 0) << beam;
  }
}

TEST_F(Queries, WebPlateLengthIsNeverNegative) {
  JointData* j = Default_Joint(154);
  ConnectionModel* m = &j->model;
  m->column.web_plate_count = 1;
  m->column.web_plate.thickness = 10.0;
  m->column.web_plate_weld = 6.0;
  m->side[0].member.web_plate_count = 1;
  m->side[0].member.web_plate.length = 100.0;
  m->side[0].member.web_plate_weld = 5.0;
  m->side[0].member.stiffener_count = 1;
  m->side[0].member.stiffener.thickness = 40.0;
  m->tension_strap_t = 30.0;
  m->column.stiffener.thickness = 40.0;
  int cases = 0;
  for (int type : {JOINT_BEAM_COLUMN, JOINT_FRAME_CORNER, JOINT_T_JOINT})
    for (int variant : {1, 2})
      for (int stiffeners : {0, 1})
        for (double spacing : {0.0, 20.0, 400.0})
          for (double depth : {0.0, 30.0, 300.0})
            for (int head : {0, 1})
              for (int flag : {0, 1}) {
                m->connection_type = type;
                m->corner_variant = variant;
                m->column.stiffener_count = stiffeners;
                m->column.stiffener_spacing = spacing;
                m->side[0].member.connection_section.h = depth;
                m->head_plate_effective = head;
                m->side[0].side_kind = head ? SIDE_END_PLATE : SIDE_WELDED;
                for (int plate : {0, 1}) {
                  double L = Joint_Web_Plate_Length(m, 0, flag, plate);
                  EXPECT_GE(L, 0.0) << type << variant << stiffeners << spacing << depth << head << flag << plate;
                  ++cases;
                }
              }
  EXPECT_EQ(cases, 3 * 2 * 2 * 3 * 3 * 2 * 2 * 2);
}

TEST_F(Queries, WebPlateWithItsMissingDimensions) {
  ConnectionModel* m = &Default_Joint(153)->model;
  ColumnBlock& c = m->column;
  int present = -1;
  PlateRecord plate;
  Joint_Get_Web_Plate(m, 0, 0, &present, 0.0, &plate, 0);
  EXPECT_EQ(present, 0);  // no web plate
  c.web_plate_count = 2;
  c.web_plate_weld = 6.0;
  Joint_Get_Web_Plate(m, 0, 0, &present, 0.0, &plate, 0);
  EXPECT_EQ(present, 2);
  // HE 280 A: t = t_w 8; the weld √2·6 = 8.49 < r 24: b = 270 − (24 + 24 + 13 + 13) = 196.
  EXPECT_NEAR(plate.thickness, 8.0, 1e-5);  // the library's values are single precision
  EXPECT_NEAR(plate.width, 196.0, 1e-5);
  EXPECT_NEAR(plate.length, Joint_Web_Plate_Length(m, 0, 0, 0), 1e-12);
  c.web_plate.thickness = 12.0;
  c.web_plate.width = 150.0;
  c.web_plate.length = 320.0;
  Joint_Get_Web_Plate(m, 0, 0, &present, 0.0, &plate, 0);
  EXPECT_EQ(plate.thickness, 12.0);
  EXPECT_EQ(plate.width, 150.0);
  EXPECT_EQ(plate.length, 320.0);
  // A frame corner of variant 2 has no column web plate in its model, the
  // beam-to-column joint a beam web plate where the beam has one.
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 2;
  Joint_Get_Web_Plate(m, 0, 0, &present, 0.0, &plate, 0);
  EXPECT_EQ(present, 0);
  m->connection_type = JOINT_BEAM_COLUMN;
  SideMemberBlock& b = m->side[0].member;
  b.web_plate_count = 1;
  b.web_plate.length = 250.0;
  Joint_Get_Web_Plate(m, 0, 0, &present, 0.0, &plate, 1);
  EXPECT_EQ(present, 1);
  EXPECT_EQ(plate.thickness, b.beam_profile.t_w);
  EXPECT_EQ(plate.length, 250.0);
  Joint_Get_Web_Plate(m, 0, 0, nullptr, 0.0, &plate, 1);  // nothing happens
  Joint_Get_Web_Plate(m, 0, 0, &present, 0.0, nullptr, 1);
}

}  // namespace
