// The data check of the joint as a whole: the normalisation by connection
// type, the phase order and output conventions, idempotence over the
// fixtures, and damaged models.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "datacheck_fixture.h"
#include "joint/jointparams.h"
#include "nad/nadgroup.h"

namespace {

using Normalise = DataCheckTest;

// The annex set in force with a group, as a national set has one.
struct AnnexGroup {
  explicit AnnexGroup(int group) : set(const_cast<NadSet*>(Nad_Active_Set())), old(set->group) { set->group = group; }
  ~AnnexGroup() { set->group = old; }
  NadSet* set;
  int old;
};

TEST_F(Normalise, ContactShare) {
  struct Case {
    int kind;
    int edition;
    int group;
    double entered;
    double expected;
  };
  const Case cases[] = {
      {SIDE_END_PLATE, 1, 0, 0.95, 0.75}, {SIDE_END_PLATE, 0, 0, 0.95, 0.75}, {SIDE_WELDED, 1, 1, 0.95, 0.9},
      {SIDE_WELDED, 0, 1, 0.95, 0.95},    {SIDE_WELDED, 1, 0, 0.95, 0.95},    {SIDE_WELDED, 0, 0, 1.2, 1.0},
      {SIDE_WELDED, 1, 0, -0.3, 0.0},
  };
  for (const Case& c : cases) {
    JointData* j = Default_Joint(153);
    Set_Ec3_Edition(c.edition);
    AnnexGroup group(c.group);
    ConnectionSide& s = j->model.side[0];
    s.side_kind = c.kind;
    s.contact_share = c.entered;
    Check(&j->model);
    EXPECT_DOUBLE_EQ(s.contact_share, c.expected) << c.kind << " " << c.edition << " " << c.group;
  }
}

TEST_F(Normalise, GroupConsiderationAndBeamOffset) {
  JointData* j = Default_Joint(153);
  j->model.group_consideration = 1;
  j->model.beam_level_offset = 25.0;
  Check(&j->model);
  EXPECT_EQ(j->model.group_consideration, 2);
  EXPECT_EQ(j->model.beam_level_offset, 0.0);  // one-sided
  j->model.sides = SIDES_BOTH;
  j->model.beam_level_offset = 25.0;
  Check(&j->model);
  EXPECT_EQ(j->model.beam_level_offset, 25.0);
}

TEST_F(Normalise, FrameCornerIsOneSidedWithEqualSides) {
  JointData* j = Default_Joint(154);
  ConnectionModel& m = j->model;
  m.sides = SIDES_BOTH;
  m.side[1].bolt_rows = 5;
  m.side[0].bolt_e_top = 55.0;
  Check(&m);
  EXPECT_EQ(m.sides, SIDES_RIGHT);
  EXPECT_EQ(m.side[1].bolt_rows, 2);
  EXPECT_EQ(m.side[1].bolt_e_top, 55.0);
  EXPECT_EQ(std::memcmp(&m.side[0], &m.side[1], sizeof m.side[0]), 0);
  // The left side of a frame corner is copied onto the right one.
  m.sides = SIDES_LEFT;
  m.side[1].bolt_e_top = 60.0;
  Check(&m);
  EXPECT_EQ(m.side[0].bolt_e_top, 60.0);
  EXPECT_EQ(std::memcmp(&m.side[0], &m.side[1], sizeof m.side[0]), 0);
}

TEST_F(Normalise, BeamSpliceLeavesTheColumnBlockAlone) {
  for (int app : {161, 165}) {
    JointData* j = Default_Joint(app);
    ConnectionModel& m = j->model;
    std::memset(static_cast<void*>(&m.column), 0xA5, sizeof m.column);
    std::vector<unsigned char> before(sizeof m.column);
    std::memcpy(before.data(), &m.column, sizeof m.column);
    Check(&m, doc.f, 2, 1);
    EXPECT_EQ(std::memcmp(before.data(), &m.column, sizeof m.column), 0) << app;
    ASSERT_TRUE(Has(doc.Bytes(), "Datencheck"));
  }
}

TEST_F(Normalise, SilentCallCorrectsAndReportsTheError) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.side[0].contact_share = 0.95;
  m.side[0].end_plate.thickness = 0.0;  // no end plate
  m.group_consideration = 1;
  Platform_Log_Clear();
  EXPECT_EQ(Check_Connection_Data(&m, 0, nullptr, 0, 0), 1);
  EXPECT_EQ(m.side[0].contact_share, 0.75);
  EXPECT_EQ(m.group_consideration, 2);
  EXPECT_EQ(Log_With("MSG"), 0);
  // With message boxes the same error shows.
  EXPECT_EQ(Check_Connection_Data(&m, 0, nullptr, 0, 1), 1);
  EXPECT_GE(Log_With("MSG"), 1);
  EXPECT_EQ(Check_Connection_Data(nullptr, 0, nullptr, 0, 1), 0);
}

TEST_F(Normalise, TypeRules) {
  // Beam-to-column: no strap, no head plate, no splice in the beam, the
  // beam angle at most 70°, no separation layer.
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.tension_strap_on = 1;
  m.head_plate_effective = 1;
  m.column.stiffener_count = 2;
  m.column.stiffener.thickness = 12.0;
  m.column.diagonal_stiffener.thickness = 12.0;
  m.side[0].member.end_plate_splice = 1;
  m.side[0].member.beam_angle = 80.0;
  m.side[0].member.haunch_angle = 80.0;
  m.side[0].separation_layer_mode = LAYER_APPROVED_2029;
  m.side[0].rib_on = 1;
  Check(&m);
  EXPECT_EQ(m.tension_strap_on, 0);
  EXPECT_EQ(m.tension_strap_t, 0.0);
  EXPECT_EQ(m.head_plate_effective, 0);
  EXPECT_EQ(m.column.stiffener_count, 1);
  EXPECT_EQ(m.side[0].member.end_plate_splice, 0);
  EXPECT_EQ(m.side[0].member.beam_angle, 70.0);
  EXPECT_EQ(m.side[0].separation_layer_mode, LAYER_NONE);
  EXPECT_EQ(m.side[0].rib_on, 0);  // an inclined beam has no ribs
  // A negligible stiffener is none.
  m.column.stiffener.thickness = 2.0;
  Check(&m);
  EXPECT_EQ(m.column.stiffener_count, 0);

  // T-joints: variant 1 is two-sided, variant 2 one-sided with the haunch on
  // both sides and geometry 2; anything beyond 2 is variant 1.
  JointData* t = Default_Joint(154);
  ConnectionModel& tm = t->model;
  tm.connection_type = JOINT_T_JOINT;
  tm.corner_variant = 3;
  tm.tension_plate_weld_flange = 5.0;
  Check(&tm);
  EXPECT_EQ(tm.corner_variant, 1);
  EXPECT_EQ(tm.sides, SIDES_BOTH);
  EXPECT_EQ(tm.tension_plate_weld_flange, 0.0);
  tm.corner_variant = 2;
  tm.side[0].member.beam_angle = 5.0;
  Check(&tm);
  EXPECT_EQ(tm.sides, SIDES_RIGHT);
  EXPECT_EQ(tm.side[0].member.haunch_angle, 5.0);
  EXPECT_EQ(tm.side[0].member.haunch_both_sides, 0);  // set, then an inclined member cannot keep it
  EXPECT_EQ(tm.side[0].geometry_mode, 2);

  // Splice plates: the gap at most 20 mm and tstub_check at most 1.
  JointData* s = Default_Joint(165);
  s->model.splice_gap = 35.0;
  s->model.tstub_check = 2;
  Check(&s->model);
  EXPECT_EQ(s->model.splice_gap, 20.0);
  EXPECT_EQ(s->model.tstub_check, 1);
}

// A frame corner of variant 1 whose head plate reaches over the flange:
// v = (13 − 13)/2 + 5 = 5 mm < t_k = 15 mm makes it effective, and it takes
// the 13 mm of the column stiffener behind it in the same check.
TEST_F(Normalise, HeadPlateMadeEffectiveTakesTheStiffener) {
  JointData* j = Default_Joint(154);
  ConnectionModel& m = j->model;
  ASSERT_EQ(m.connection_type, JOINT_FRAME_CORNER);
  m.side[0].end_plate_overhang_top = 5.0;
  m.tension_strap_t = 15.0;
  m.head_plate_effective = 0;
  Check(&m);
  EXPECT_EQ(m.head_plate_effective, 1);
  EXPECT_NEAR(m.tension_strap_t, 13.0, 1e-5);
  EXPECT_EQ(m.side[0].rib_position, 2);
}

// Every fixture leaves the first check as a second check finds it: not a
// byte of the record changes, working fields included.
class Idempotent : public DataCheckTest {
 protected:
  void Expect_Stable(JointData* j, const char* what) {
    Check(&j->model);
    std::vector<unsigned char> first = Bytes(j->model);
    std::string written = Written(j);
    DocCapture out;
    Check(&j->model, out.f, 2, 0);
    EXPECT_EQ(First_Difference(first, Bytes(j->model)), -1) << what;
    EXPECT_TRUE(Written(j) == written) << what;
  }
};

TEST_F(Idempotent, EveryFixture) {
  for (int app : {153, 154, 161, 165}) Expect_Stable(Default_Joint(app), "default");
  Expect_Stable(Example_Joint(), "example");
  {
    JointData* j = Default_Joint(154);
    j->model.side[0].end_plate_overhang_top = 5.0;
    Expect_Stable(j, "head plate made effective");
  }
  {
    JointData* j = Default_Joint(153);
    ConnectionModel& m = j->model;
    m.sides = SIDES_BOTH;
    m.beam_level_offset = 40.0;
    m.column.stiffener_count = 1;
    m.column.stiffener.thickness = 12.0;
    m.column.stiffeners_all_flanges = 1;
    m.side[1].side_kind = SIDE_WELDED;
    m.side[0].column_end_distance = 100.0;
    Library(&m.side[1].member.beam_profile, "IPE300");
    Expect_Stable(j, "two-sided");
  }
  for (int variant : {1, 2, 3}) {
    for (int kind : {SIDE_WELDED, SIDE_END_PLATE}) {
      JointData* j = Default_Joint(154);
      ConnectionModel& m = j->model;
      m.corner_variant = variant;
      m.side[0].side_kind = kind;
      m.side[0].member.beam_angle = 8.0;
      m.side[0].member.haunch_angle = 8.0;
      m.side[0].member.stiffener_count = 1;
      m.side[0].member.stiffener.thickness = 12.0;
      Expect_Stable(j, variant == 1 ? "corner 1" : variant == 2 ? "corner 2" : "corner 3");
    }
  }
  for (int variant : {1, 2}) {
    JointData* j = Default_Joint(154);
    j->model.connection_type = JOINT_T_JOINT;
    j->model.corner_variant = variant;
    j->model.side[0].member.haunch_angle = 12.0;
    j->model.side[0].member.haunch_length = 500.0;
    Expect_Stable(j, variant == 1 ? "T-joint 1" : "T-joint 2");
  }
  {
    // A haunched beam with stiffeners, an intermediate stiffener and web plates.
    JointData* j = Default_Joint(153);
    ConnectionModel& m = j->model;
    SideMemberBlock& b = m.side[0].member;
    b.haunch_angle = 10.0;
    b.haunch_length = 600.0;
    m.column.stiffener_count = 1;
    m.column.stiffener.thickness = 12.0;
    m.column.web_plate_count = 1;
    m.column.web_plate.thickness = 8.0;
    m.column.web_plate_weld = 5.0;
    m.side[0].intermediate_stiffeners = 1;
    m.side[0].intermediate_stiffener_distance = 20.0;
    Expect_Stable(j, "haunched");
  }
}

// A frame corner of variant 1 gets the same end plate whether it was read
// from its file or checked as the other callers check it. A file of variant
// 2 or 3 that holds a value the check moves (an overhang below what the
// inclined beam needs, an α_b below 0°) is refused, with the bound the check
// moves it to.
TEST_F(Normalise, ReadAndCheckedFrameCornersAgree) {
  for (int variant : {1, 2, 3}) {
    JointData* j = Default_Joint(154);
    ConnectionModel& m = j->model;
    m.corner_variant = variant;
    SideMemberBlock& b = m.side[0].member;
    b.beam_angle = -10.0;
    b.haunch_angle = -10.0;
    b.stiffener_count = 1;
    b.stiffener.thickness = 12.0;
    std::string text = Written(j);
    Check(&m);
    JointData* back = New_Joint();
    const int read = Read_Text(text, back);
    const JointReadStop& stop = *Joint_Read_Last_Stop();
    if (variant == 3) {
      // Variant 3 takes α_b from 0°: the file's -10° is refused, not moved.
      EXPECT_EQ(read, JOINT_READ_ERROR);
      EXPECT_STREQ(stop.field, "s0.member.beam_angle");
      continue;
    }
    if (variant == 2) {
      // The overhang the file holds lies below the one the inclined beam
      // needs: refused with the bound the check raises it to.
      char bound[64];
      std::snprintf(bound, sizeof bound, " = %.6g", m.side[0].end_plate_overhang_top);
      EXPECT_EQ(read, JOINT_READ_ERROR);
      EXPECT_STREQ(stop.field, "s0.end_plate_overhang_top");
      const std::string limit = stop.limit;
      EXPECT_NE(limit.find("sin"), std::string::npos) << limit;
      EXPECT_EQ(limit.substr(limit.size() - std::strlen(bound)), bound) << limit;
      continue;
    }
    ASSERT_EQ(read, JOINT_READ_OK) << variant << ": " << Joint_Read_Last_Stop()->field;
    const ConnectionSide& a = m.side[0];
    const ConnectionSide& r = back->model.side[0];
    // The file holds six decimals.
    EXPECT_NEAR(r.end_plate_overhang_top, a.end_plate_overhang_top, 1e-5) << variant;
    EXPECT_NEAR(r.end_plate.length, a.end_plate.length, 1e-5) << variant;
  }
}

TEST_F(Normalise, DamagedModelsGiveADefinedResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int damage = 0; damage < 6; ++damage) {
    JointData* j = Default_Joint(damage % 2 ? 154 : 153);
    ConnectionModel& m = j->model;
    for (ConnectionSide& s : m.side) {
      switch (damage) {
        case 0:
          s.end_plate.thickness = 0.0;
          s.member.beam_profile.t_fo = -5.0;
          m.column.stiffener_count = 99;
          break;
        case 1:
          s.end_plate.thickness = nan;
          s.member.stiffener.thickness = nan;
          s.member.stiffener_count = 99;
          break;
        case 2:
          s.bolt_rows = JOINT_MAX_ROWS;
          s.bolts_per_row = 4;
          for (double& p : s.row_pitch) p = 0.0;
          break;
        case 3: m.connection_type = 7; break;
        case 4: s.side_kind = -2; break;
        default:
          s.bolt_rows = 500;
          m.tension_strap_rows = -4;
          m.column.web_plate_count = 9;
          break;
      }
    }
    DocCapture out;
    int r = Check(&m, out.f, 2, 1);
    EXPECT_TRUE(r == 0 || r == 1);
    EXPECT_GE(m.connection_type, JOINT_BEAM_COLUMN);
    EXPECT_LE(m.connection_type, JOINT_T_JOINT);
    for (const ConnectionSide& s : m.side) {
      EXPECT_GE(s.bolt_rows, 1);
      EXPECT_LE(s.bolt_rows, JOINT_MAX_ROWS);
      EXPECT_GE(s.side_kind, SIDE_WELDED);
      EXPECT_LE(s.side_kind, SIDE_SPLICE_PLATES);
      EXPECT_LE(s.member.stiffener_count, 2);
    }
    EXPECT_LE(m.column.stiffener_count, 2);
    EXPECT_LE(m.column.web_plate_count, 2);
    DocCapture params;
    Print_Joint_Parameters(&m, params.f, 2);
  }
}

}  // namespace
