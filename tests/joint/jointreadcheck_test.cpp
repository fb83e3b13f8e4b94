// Position files edited by hand with a value outside the range the joint's
// geometry gives it: the reader's data check would move it into the range.
// A value read is never moved in silence: the file reads back with the value
// as written, or it is refused with the field, the line of its value and the
// rule it breaks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "datacheck_fixture.h"
#include "elements/weld.h"
#include "joint/jointderive.h"
#include "joint/jointfields.h"
#include "joint/jointreadcheck.h"

namespace {

class GeometryRead : public DataCheckTest {
 protected:
  // The example, a splice-plate splice, a frame corner of variant 2 and 3
  // with an inclined end-plate beam, and the example with flange angles; each
  // as the data check leaves it, so that its file is one the program writes.
  JointData* Base(int which) {
    JointData* j = which == 0 || which == 4 ? Example_Joint() : Default_Joint(which == 1 ? 165 : 154);
    ConnectionModel& m = j->model;
    if (which == 4) {
      m.side[0].side_kind = SIDE_FLANGE_ANGLE;
      m.side[0].welds[WELD_WEB].throat = 0.0;
    }
    if (which == 2 || which == 3) {
      m.corner_variant = which == 2 ? 2 : 3;
      m.side[0].side_kind = SIDE_END_PLATE;
      m.side[0].member.beam_inclined = 1;
      m.side[0].member.beam_angle = which == 2 ? -30.0 : 20.0;
      m.side[0].member.haunch_angle = m.side[0].member.beam_angle;
    }
    Check(&m);
    Check(&m);
    return j;
  }
  // The line of the field's value in the text, from the reader's own naming
  // of the tokens: the token of the field (or of the record that holds it)
  // that holds the value.
  static int Line_Of(const std::string& text, const std::string& field, double value) {
    for (const JointFileToken& t : Joint_File_Fields(text)) {
      const bool named = t.field == field || field.rfind(t.field + ".", 0) == 0;
      if (named && std::fabs(std::strtod(t.text.c_str(), nullptr) - value) < 1e-6) return t.line;
    }
    return -1;
  }
};

struct Case {
  const char* what;
  int base;  // 0 example, 1 splice plates, 2 and 3 frame corners of that variant, 4 flange angles
  const char* field;
  std::function<double*(ConnectionModel&)> value;
  double written;
  const char* limit;  // what the refusal names; null: inside, read back as written
};

ConnectionSide& S(ConnectionModel& m) { return m.side[0]; }

ProfileRecord& Beam(ConnectionModel& m) { return S(m).member.beam_profile; }

// IPE 300: t_f 10.7, t_w 7.1; HE 240 B: t_f 17; end plate 180 wide; M20 with
// a 37 mm washer; the flange angle 150 × 90 × 12.
const Case kCases[] = {
    {"overhang above -0.8·t_f,o", 0, "s0.end_plate_overhang_top", [](ConnectionModel& m) { return &S(m).end_plate_overhang_top; },
     -5.0, nullptr},
    {"overhang below -0.8·t_f,o", 0, "s0.end_plate_overhang_top", [](ConnectionModel& m) { return &S(m).end_plate_overhang_top; },
     -20.0, "mindestens -0.8·t_f,o = -8.56"},
    {"overhang below -0.8·t_f,u", 0, "s0.end_plate_overhang_bottom",
     [](ConnectionModel& m) { return &S(m).end_plate_overhang_bottom; }, -9.0, "mindestens -0.8·t_f,u = -8.56"},
    {"flange throat beyond t_f,o", 0, "s0.welds[0].throat",
     [](ConnectionModel& m) { return &S(m).welds[WELD_TOP_FLANGE].throat; }, 12.0, "höchstens t_f,o = 10.7"},
    {"web throat beyond t_w", 0, "s0.welds[1].throat", [](ConnectionModel& m) { return &S(m).welds[WELD_WEB].throat; },
     8.0, "höchstens t_w = 7.1"},
    {"web throat within t_w", 0, "s0.welds[1].throat", [](ConnectionModel& m) { return &S(m).welds[WELD_WEB].throat; },
     5.0, nullptr},
    {"e_2 beyond the web and washer", 0, "s0.bolt_e2", [](ConnectionModel& m) { return &S(m).bolt_e2; }, 80.0,
     "höchstens (b_p - t_w - d_w)/2 = "},
    {"inner pitch not given", 0, "s0.row_pitch[1]", [](ConnectionModel& m) { return &S(m).row_pitch[1]; }, 0.0,
     "mindestens 0.1"},
    {"inclination beyond 70°", 0, "s0.member.beam_angle", [](ConnectionModel& m) { return &S(m).member.beam_angle; },
     75.0, "höchstens Grenze der Trägerneigung = 70"},
    {"contact beyond 75 % for an end plate", 0, "s0.contact_share",
     [](ConnectionModel& m) { return &S(m).contact_share; }, 0.9, "höchstens 0.75"},
    {"splice gap beyond 20 mm", 1, "m.splice_gap", [](ConnectionModel& m) { return &m.splice_gap; }, 25.0,
     "höchstens 20"},
    {"splice gap within 20 mm", 1, "m.splice_gap", [](ConnectionModel& m) { return &m.splice_gap; }, 15.0, nullptr},
    {"corner 2 below -45°", 2, "s0.member.beam_angle", [](ConnectionModel& m) { return &S(m).member.beam_angle; },
     -50.0, "mindestens Grenze der Rahmenecke = -45"},
    {"corner 2 within", 2, "s0.member.beam_angle", [](ConnectionModel& m) { return &S(m).member.beam_angle; }, -40.0,
     nullptr},
    {"corner 3 below 0°", 3, "s0.member.beam_angle", [](ConnectionModel& m) { return &S(m).member.beam_angle; }, -10.0,
     "mindestens Grenze der Rahmenecke = 0"},
    // A toe radius rounds the flange's tip: it cannot exceed the flange's
    // (an angle's leg's) thickness, which the profile's validation caps it at.
    {"beam toe radius above beyond t_f,o", 0, "s0.member.beam_profile.r_2o",
     [](ConnectionModel& m) { return &Beam(m).r_2o; }, 12.5, "höchstens t_f,o = 10.7"},
    {"beam toe radius below beyond t_f,u", 0, "s0.member.beam_profile.r_2u",
     [](ConnectionModel& m) { return &Beam(m).r_2u; }, 11.5, "höchstens t_f,u = 10.7"},
    {"beam toe radius within t_f", 0, "s0.member.beam_profile.r_2o", [](ConnectionModel& m) { return &Beam(m).r_2o; },
     8.5, nullptr},
    {"column toe radius beyond t_f,o", 0, "c.profile.r_2o", [](ConnectionModel& m) { return &m.column.profile.r_2o; },
     18.5, "höchstens t_f,o = 17"},
    {"angle toe radius of leg 2 beyond t_f", 4, "s0.angle_profile.r_2o",
     [](ConnectionModel& m) { return &S(m).angle_profile.r_2o; }, 13.5, "höchstens t_f = 12"},
    {"angle toe radius of leg 1 beyond t_w", 4, "s0.angle_profile.r_2u",
     [](ConnectionModel& m) { return &S(m).angle_profile.r_2u; }, 14.5, "höchstens t_w = 12"},
    {"angle toe radius within t_w", 4, "s0.angle_profile.r_2u", [](ConnectionModel& m) { return &S(m).angle_profile.r_2u; },
     9.5, nullptr},
};

TEST_F(GeometryRead, AValueOutsideTheGeometryIsReadAsWrittenOrRefusedWithItsFieldLineAndRule) {
  for (int base = 0; base < 5; ++base) {
    JointData* j = Base(base);
    JointData* back = New_Joint();
    EXPECT_EQ(Read_Text(Written(j), back), JOINT_READ_OK) << "base " << base << " as the program writes it: "
                                                          << Joint_Read_Last_Stop()->field;
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    JointData* j = Base(c.base);
    *c.value(j->model) = c.written;
    const std::string text = Written(j);
    JointData* back = New_Joint();
    g_batch_mode = 1;
    const int read = Read_Text(text, back);
    g_batch_mode = 0;
    const JointReadStop stop = *Joint_Read_Last_Stop();  // the lines below read again
    if (!c.limit) {
      EXPECT_EQ(read, JOINT_READ_OK) << stop.field << ": " << stop.limit;
      EXPECT_EQ(*c.value(back->model), c.written) << "read back as written";
      continue;
    }
    ASSERT_EQ(read, JOINT_READ_ERROR) << "moved to " << *c.value(back->model) << " without a word";
    EXPECT_EQ(stop.reason, READ_STOP_GEOMETRY);
    EXPECT_STREQ(stop.field, c.field);
    EXPECT_EQ(std::string(stop.limit).rfind(c.limit, 0), 0u) << stop.limit;
    EXPECT_EQ(stop.line, Line_Of(text, c.field, c.written));
    EXPECT_GT(stop.line, 0);
  }
}

// A value the joint's kind sets inside its range (a throat just short of the
// plate, which is taken as the full-penetration weld) is read; a person at
// the screen is told the field, the value read and the value taken.
TEST_F(GeometryRead, AValueSetInsideItsRangeIsNamedInANotice) {
  JointData* j = Base(0);
  S(j->model).welds[WELD_TOP_FLANGE].throat = 10.6995;
  JointData* back = New_Joint();
  Platform_Log_Clear();
  ASSERT_EQ(Read_Text(Written(j), back), JOINT_READ_OK);
  EXPECT_NEAR(S(back->model).welds[WELD_TOP_FLANGE].throat, 10.7, 1e-5);
  EXPECT_EQ(Boxes_With("s0.welds[0].throat: 10.6995 -> 10.7"), 1);
  // Not in batch mode.
  Platform_Log_Clear();
  g_batch_mode = 1;
  ASSERT_EQ(Read_Text(Written(j), back), JOINT_READ_OK);
  g_batch_mode = 0;
  EXPECT_EQ(Boxes_With("s0.welds[0].throat: 10.6995 -> 10.7"), 0);
}

// Of the values a check moved, the ones outside their range come first: the
// refusal names one of them, not a value the joint's kind set.
TEST_F(GeometryRead, TheMovesListTheFieldsOutsideFirst) {
  JointData* j = Base(0);
  ConnectionModel as_read = j->model;
  S(as_read).welds[WELD_TOP_FLANGE].throat = 10.6995;
  S(as_read).end_plate_overhang_bottom = -30.0;
  ConnectionModel checked = as_read;
  Check(&checked);
  const std::vector<JointGeometryMove> moves = Joint_Geometry_Moves(&as_read, &checked);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].field, "s0.end_plate_overhang_bottom");
  EXPECT_DOUBLE_EQ(moves[0].as_read, -30.0);
  EXPECT_NEAR(moves[0].checked, -8.56, 1e-5);
  EXPECT_EQ(moves[1].field, "s0.welds[0].throat");
  EXPECT_EQ(moves[1].limit, "");
}

}  // namespace
