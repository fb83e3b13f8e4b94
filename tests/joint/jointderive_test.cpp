// The values the data check derives: welds, end plate and bolt pattern,
// flange reinforcement, preload, and the column stiffener levels. Beams of
// HE 280 A (h 270, t_f 13, t_w 8) unless a case says otherwise.

#include <gtest/gtest.h>

#include <cmath>

#include "datacheck_fixture.h"
#include "elements/fastener.h"
#include "joint/jointderive.h"

namespace {

using Derived = DataCheckTest;

// An end-plate side with a 300 × 150 × 7 × 12 beam (rolled, r 15).
TEST_F(Derived, FlangeWeldThroughTheFlange) {
  struct Case {
    double a;
    int kind;
    double expected;
  };
  for (Case c : {Case{12.0, WELD_BUTT, 12.0}, Case{11.9, WELD_FILLET, 11.9}, Case{14.0, WELD_BUTT, 12.0}}) {
    JointData* j = Default_Joint(153);
    ConnectionSide& s = j->model.side[0];
    s.member.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 7, 150, 12, 150, 12, 1, 15);
    s.welds[WELD_TOP_FLANGE].throat = c.a;
    Check(&j->model);
    const WeldGeometry& w = s.welds[WELD_TOP_FLANGE];
    EXPECT_EQ(w.kind, c.kind) << c.a;
    EXPECT_NEAR(w.throat, c.expected, 1e-9) << c.a;
    EXPECT_EQ(w.full_penetration, c.kind == WELD_BUTT ? 1 : 0) << c.a;
    EXPECT_EQ(w.angle, 90.0);
  }
}

// A welded beam splice without packing plate: butt welds; not through
// welded a flange-thick weld is 0.8 t (0.4 t with butt weld kind 2), the web
// weld 0.4 t_w; through welded every weld takes its plate.
TEST_F(Derived, ButtWeldsOfAWeldedSplice) {
  struct Case {
    int butt_kind;
    double top, web;
    int full;
  };
  for (Case c : {Case{0, 0.8 * 13.0, 0.4 * 8.0, 0}, Case{2, 0.4 * 13.0, 0.4 * 8.0, 0}, Case{1, 13.0, 8.0, 1}}) {
    JointData* j = Default_Joint(153);
    ConnectionModel& m = j->model;
    m.connection_type = JOINT_BEAM_SPLICE;
    ConnectionSide& s = m.side[0];
    s.side_kind = SIDE_WELDED;
    s.butt_weld_kind = c.butt_kind;
    m.packing_plate.thickness = 0.0;
    s.welds[WELD_TOP_FLANGE].throat = 13.0;
    s.welds[WELD_WEB].throat = 8.0;
    s.welds[WELD_BOTTOM_FLANGE].throat = 13.0;
    Check(&m);
    EXPECT_EQ(s.welds[WELD_TOP_FLANGE].kind, WELD_BUTT);
    EXPECT_EQ(s.welds[WELD_TOP_FLANGE].angle, 0.0);
    EXPECT_NEAR(s.welds[WELD_TOP_FLANGE].throat, c.top, 1e-5) << c.butt_kind;
    EXPECT_NEAR(s.welds[WELD_BOTTOM_FLANGE].throat, c.top, 1e-5) << c.butt_kind;
    EXPECT_NEAR(s.welds[WELD_WEB].throat, c.web, 1e-5) << c.butt_kind;
    EXPECT_EQ(s.welds[WELD_WEB].full_penetration, c.full);
  }
}

TEST_F(Derived, EndPlateAndBoltPattern) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  ConnectionSide& s = m.side[0];
  // l_p = 80 + 20 + 270 = 370; e_u = 370 − 40 − (90 + 170) = 70; gauge
  // 280 − 2·50 = 180.
  EXPECT_NEAR(s.end_plate.length, 370.0, 1e-4);
  EXPECT_NEAR(s.bolt_e_bottom, 70.0, 1e-4);
  EXPECT_NEAR(s.bolt_gauge, 180.0, 1e-9);
  // Pitches 3 and 4 of five rows not given: the pitch before them.
  s.bolt_rows = 5;
  s.row_pitch[0] = 60.0;
  s.row_pitch[1] = 0.0;
  s.row_pitch[2] = 0.0;
  s.row_pitch[3] = 50.0;
  s.row_pitch[4] = 33.0;  // beyond the rows: cleared
  s.end_plate_overhang_top = 5.0;
  Check(&m);
  EXPECT_EQ(s.row_pitch[1], 60.0);
  EXPECT_EQ(s.row_pitch[2], 60.0);
  EXPECT_EQ(s.row_pitch[3], 50.0);
  EXPECT_EQ(s.row_pitch[4], 0.0);
  EXPECT_NEAR(s.bolt_e_bottom, (5.0 + 20.0 + 270.0) - 40.0 - 230.0, 1e-4);
  for (int i = 0; i < JOINT_MAX_ROWS; ++i) {
    EXPECT_EQ(s.row_flag_a[i], 2) << i;
    EXPECT_EQ(s.row_flag_b[i], 1) << i;
  }
  // The overhang may stand back 0.8 t_f behind the flange: −0.8·13 = −10.4.
  s.end_plate_overhang_top = -30.0;
  Check(&m);
  EXPECT_NEAR(s.end_plate_overhang_top, -10.4, 1e-5);
  // Four bolts a row: the gauge less 2 w.
  m.connection_type = JOINT_BEAM_SPLICE;
  s.bolts_per_row = 4;
  s.bolt_w = 55.0;
  Check(&m);
  EXPECT_NEAR(s.bolt_gauge, 280.0 - 2.0 * 50.0 - 2.0 * 55.0, 1e-9);
}

TEST_F(Derived, FlangeReinforcementAndPreload) {
  JointData* j = Default_Joint(153);
  ConnectionSide& s = j->model.side[0];
  s.flange_reinforcement.width = 0.0;
  s.flange_reinforcement.length = 20.0;
  Check(&j->model);
  EXPECT_NEAR(s.flange_reinforcement.width, 80.0, 1e-9);   // 4 d of M20
  EXPECT_NEAR(s.flange_reinforcement.length, 37.0, 1e-9);  // at least the washer d_w 37
  // Slip resistant M20 10.9: F_p,C = 0.7·f_ub·A_s = 0.7·1000·244.8 = 171.36 kN
  // (EN 1993-1-8 3.9.1(2), eq. 3.7; A_s of the bolt table).
  s.bolts.slip_resistant = 1;
  Check(&j->model);
  ASSERT_EQ(s.bolts.preloaded, 1);
  EXPECT_NEAR(s.layer_preload, 171360.0, 1e-6);
  s.bolts.slip_resistant = 0;
  s.layer_preload = -5.0;
  Check(&j->model);
  EXPECT_EQ(s.layer_preload, 0.0);
  s.bolts.hv_set = 0;
  s.bolts.grade_index = FASTENER_GRADE_4_6;
  s.layer_preload = 500.0;
  Check(&j->model);
  EXPECT_EQ(s.bolts.preloaded, 0);
  EXPECT_EQ(s.layer_preload, 0.0);
}

// Two equal beams at the same level: the stiffeners sit at the flange
// centres, 270 − 13 = 257 mm apart, at both flanges of both beams.
TEST_F(Derived, StiffenerLevelsOfTwoEqualBeams) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.sides = SIDES_BOTH;
  m.column.stiffener_count = 1;
  m.column.stiffener.thickness = 12.0;
  Check(&m);
  const ColumnBlock& c = m.column;
  EXPECT_NEAR(c.stiffener_spacing, 257.0, 1e-5);
  EXPECT_NEAR(c.stiffener_top_level, 6.5, 1e-6);
  EXPECT_NEAR(c.flange_offset_right, 0.0, 1e-9);
  EXPECT_NEAR(c.flange_offset_left, 0.0, 1e-9);
  EXPECT_EQ(m.side[0].stiffener_level_flags, 3);
  EXPECT_EQ(m.side[1].stiffener_level_flags, 3);
  // The left beam 40 mm lower: the stiffeners span both.
  m.beam_level_offset = 40.0;
  Check(&m);
  EXPECT_NEAR(c.stiffener_spacing, 297.0, 1e-5);
  EXPECT_NEAR(c.flange_offset_left, 40.0, 1e-6);
  EXPECT_EQ(m.side[0].stiffener_level_flags, 1);
  EXPECT_EQ(m.side[1].stiffener_level_flags, 2);
  // With stiffeners at every flange, the inner flanges get their own:
  // 40 and 257 below the upper stiffener, both clear of 3·12 = 36 mm.
  m.column.stiffeners_all_flanges = 1;
  Check(&m);
  EXPECT_NEAR(c.extra_stiffener_level_1, 40.0, 1e-5);
  EXPECT_NEAR(c.extra_stiffener_level_2, 257.0, 1e-5);
  // Without column stiffeners no level flag.
  m.column.stiffener_count = 0;
  Check(&m);
  EXPECT_EQ(m.side[0].stiffener_level_flags, 0);
}

// An intermediate stiffener 20 mm below the upper one, thinner than 3 t
// (t of the 12 mm column stiffener): moved to 36 mm.
TEST_F(Derived, IntermediateStiffenerKeepsThreeThicknesses) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.column.stiffener_count = 1;
  m.column.stiffener.thickness = 12.0;
  ConnectionSide& s = m.side[0];
  s.intermediate_stiffeners = 1;
  s.intermediate_stiffener_distance = 20.0;
  Check(&m);
  EXPECT_NEAR(s.intermediate_stiffener_distance, 36.0, 1e-9);
  EXPECT_EQ(s.intermediate_stiffener_in_use, 1);
  // Closer than 3 t to the lower stiffener at 257: 257 − 36.
  s.intermediate_stiffener_distance = 240.0;
  Check(&m);
  EXPECT_NEAR(s.intermediate_stiffener_distance, 221.0, 1e-5);
}

// A frame corner of variant 1 with the default model: the stiffeners at the
// beam's flange centres, 257 mm apart.
TEST_F(Derived, FrameCornerStiffeners) {
  JointData* j = Default_Joint(154);
  ConnectionModel& m = j->model;
  EXPECT_NEAR(m.column.stiffener_spacing, 257.0, 1e-5);
  EXPECT_EQ(m.side[0].stiffener_level_flags, 3);
  // Diagonal stiffeners: a = 257 − 13/2 − 13/2 (end plate, no head plate),
  // h_w = 244; angle atan(244/244) = 45°.
  m.column.stiffener_count = 2;
  m.column.diagonal_stiffener.thickness = 13.0;
  Check(&m);
  EXPECT_EQ(m.column.diagonal_stiffener_on, 1);
  EXPECT_NEAR(m.column.diagonal_angle, 45.0, 1e-4);
  EXPECT_NEAR(m.column.diagonal_stiffener.length, 244.0 * std::sqrt(2.0), 1e-3);
}

}  // namespace
