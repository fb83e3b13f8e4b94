// The bracket as a joint: the model the data check accepts, with the
// bracket's geometry, the rib rules of a haunch, both sides filled, the rows
// a joint can hold, and the same model on every call.

#include <gtest/gtest.h>

#include <cstring>

#include "konsole_fixture.h"

namespace {

class KonsoleJoint : public KonsoleTest {
 protected:
  ConnectionModel m{};
};

TEST_F(KonsoleJoint, ModelIsAcceptedAndHasTheBracketsGeometry) {
  User_Bracket(KONSOLE_BOTH);
  d.part.top_offset = 15.0;
  d.part.side[1].pitch[1] = 95.0;
  EXPECT_EQ(Konsole_To_Joint(&d.part, &m), 0);
  EXPECT_EQ(Check_Connection_Data(&m, 0, nullptr, 0, 0), 0);
  EXPECT_EQ(m.connection_type, JOINT_BEAM_COLUMN);
  EXPECT_EQ(m.ribs_bottom_only, 1);
  EXPECT_EQ(m.sides, SIDES_BOTH);
  EXPECT_EQ(m.beam_level_offset, 15.0);
  EXPECT_EQ(m.column.profile.h, 270.0);
  EXPECT_EQ(m.column.profile.b_fo, 280.0);
  for (int i = 0; i < 2; ++i) {
    const ConnectionSide& s = m.side[i];
    const KonsoleSide& k = d.part.side[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(s.side_kind, SIDE_END_PLATE);
    EXPECT_EQ(s.member.beam_profile.h, 270.0);
    EXPECT_EQ(s.end_plate.thickness, 20.0);
    EXPECT_EQ(s.end_plate.width, 280.0);
    EXPECT_EQ(s.end_plate_overhang_top, 20.0);
    EXPECT_EQ(s.end_plate_overhang_bottom, 20.0);
    EXPECT_EQ(s.bolt_e_top, 55.0);
    EXPECT_EQ(s.bolt_e2, 60.0);
    EXPECT_EQ(s.bolt_rows, 3);
    EXPECT_EQ(s.row_pitch[0], 85.0);
    EXPECT_EQ(s.row_pitch[1], k.pitch[1]);
    EXPECT_EQ(s.row_pitch[2], 0.0);
    EXPECT_EQ(s.bolts.diameter, 20.0);
    EXPECT_EQ(s.welds[WELD_TOP_FLANGE].throat, 7.0);
    EXPECT_EQ(s.welds[WELD_WEB].throat, 5.0);
    EXPECT_EQ(s.rib_position, 2);
  }
  // Rows that leave the end plate (55 + 2 · 200 > 20 + 270 + 20) the check
  // does not accept.
  d.part.side[0].pitch[0] = d.part.side[0].pitch[1] = 200.0;
  EXPECT_EQ(Konsole_To_Joint(&d.part, &m), 1);
}

TEST_F(KonsoleJoint, HaunchKeepsTheRibSwitchOfTheJointButTakesTheRib) {
  User_Bracket(KONSOLE_RIGHT);
  ConnectionModel defaults{};
  Default_Connection_Model(&defaults);
  struct Case {
    const char* what;
    int haunch;
    int rib_on;
  } cases[] = {{"haunch", 1, defaults.side[0].rib_on}, {"no haunch", 0, 1}};
  for (const Case& c : cases) {
    KonsoleSide& s = d.part.side[0];
    s.haunch = c.haunch;
    s.rib_on = 1;
    s.rib_plate.thickness = 12.0;
    s.rib_plate.width = 100.0;
    s.rib_plate.length = 150.0;
    s.rib_weld = 5.0;
    Konsole_To_Joint(&d.part, &m);
    EXPECT_EQ(m.side[0].rib_on, c.rib_on) << c.what;
    EXPECT_EQ(m.side[0].rib_plate.thickness, 12.0) << c.what;
    EXPECT_EQ(m.side[0].rib_position, 2) << c.what;
    EXPECT_EQ(m.side[0].rib_weld, 5.0) << c.what;
  }
}

TEST_F(KonsoleJoint, OneSidedBracketStillFillsTheLeftJointSide) {
  User_Bracket(KONSOLE_RIGHT);
  Library(&d.part.side[1].profile, "IPE200");
  d.part.side[1].bolt_e2 = 45.0;
  Konsole_To_Joint(&d.part, &m);
  EXPECT_EQ(m.sides, SIDES_RIGHT);
  EXPECT_EQ(m.side[1].member.beam_profile.h, 200.0);
  EXPECT_EQ(m.side[1].bolt_e2, 45.0);
  EXPECT_EQ(m.side[0].member.beam_profile.h, 270.0);
}

TEST_F(KonsoleJoint, TwoCallsGiveTheSameModel) {
  User_Bracket(KONSOLE_BOTH);
  ConnectionModel again{};
  std::memset(&again, 0x3c, sizeof again);  // whatever stood there
  Konsole_To_Joint(&d.part, &m);
  Konsole_To_Joint(&d.part, &again);
  EXPECT_EQ(std::memcmp(&m, &again, sizeof m), 0);
  Konsole_To_Joint(&d.part, &m);
  EXPECT_EQ(std::memcmp(&m, &again, sizeof m), 0);
  EXPECT_EQ(Konsole_To_Joint(nullptr, &m), 1);
}

// A bracket of 21 rows (20 pitches) on a joint of at most 20: the joint side
// gets 20 rows with their 19 pitches and nothing in the slot after them.
TEST_F(KonsoleJoint, RowsBeyondTheJointsRoomAreLeftOut) {
  User_Bracket(KONSOLE_RIGHT);
  KonsoleSide& s = d.part.side[0];
  s.bolt_rows = KONSOLE_MAX_ROWS;
  for (double& p : s.pitch) p = 70.0;
  s.pitch[18] = 75.0;
  s.pitch[19] = 80.0;
  Konsole_To_Joint(&d.part, &m);
  EXPECT_EQ(m.side[0].bolt_rows, JOINT_MAX_ROWS);
  EXPECT_EQ(m.side[0].row_pitch[18], 75.0);
  EXPECT_EQ(m.side[0].row_pitch[19], 0.0);
}

}  // namespace
