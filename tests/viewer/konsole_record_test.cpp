// The bracket record: its initial values, the copies of part and side, the
// derived materials, and the slip-surface classes.

#include <gtest/gtest.h>

#include <cstring>

#include "konsole_fixture.h"

namespace {

using KonsoleRecord = KonsoleTest;

TEST_F(KonsoleRecord, InitGivesTheInitialValues) {
  EXPECT_EQ(d.partial_factors.from_annex, 1);
  EXPECT_GT(d.partial_factors.gamma_M2, 1.0);
  EXPECT_EQ(d.uniform_grade, 1);
  MaterialRecord s235;
  Material_Set_Defaults(&s235);
  EXPECT_EQ(Material_Equal(&d.uniform_material, &s235), 1);
  EXPECT_EQ(d.connection_check, 1);
  EXPECT_EQ(d.load_introduction_check, 1);
  EXPECT_EQ(d.fatigue_check, 0);
  // The loop reports the position in this array, not the switch's number: i = 4 is switch_8.
  const int switches[] = {d.switch_2, d.switch_3, d.switch_4, d.switch_5, d.switch_8};
  const int expected[] = {1, 0, 1, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(switches[i], expected[i]) << i;
  for (const KonsoleSide& s : d.part.side) EXPECT_EQ(s.bolt_rows, 1);
  EXPECT_EQ(d.part.check_option_1, 1);
  EXPECT_EQ(d.part.check_option_2, 1);
  EXPECT_EQ(d.part.web_plate_weld_option, 1);
  EXPECT_EQ(d.part.sides, KONSOLE_RIGHT);
  ASSERT_NE(d.loads.ultimate, nullptr);
  EXPECT_EQ(d.loads.ultimate_count, 1);
  EXPECT_STREQ(d.loads.ultimate[0].name, " ");
  EXPECT_EQ(d.loads.fatigue, nullptr);  // left as it was
  EXPECT_EQ(d.results.values, nullptr);
}

TEST_F(KonsoleRecord, InitAgainKeepsTheFatigueListAndRenewsTheUltimateOne) {
  // The last argument picks the list: 1 is the fatigue list, here with three cases, 0 the ultimate
  // one with four.
  Konsole_Alloc_Load_Cases(&d, 3, 1);
  Konsole_Alloc_Load_Cases(&d, 4, 0);
  // Kept to compare addresses: Konsole_Clear must leave the same block in place, not a new one of
  // equal size, while the four ultimate cases shrink to one.
  KonsoleLoadCase* fatigue = d.loads.fatigue;
  Konsole_Clear(&d);
  EXPECT_EQ(d.loads.ultimate_count, 1);
  EXPECT_EQ(d.loads.fatigue, fatigue);
  EXPECT_EQ(d.loads.fatigue_count, 3);
  // Null is allowed as the first argument of these four; the calls have nothing to expect and pass
  // by returning.
  Konsole_Clear(nullptr);
  Konsole_Init_Part_If(nullptr);
  Konsole_Copy_Side_If(nullptr, &d.part.side[0]);
  Konsole_Copy_Part(nullptr, &d.part);
}

TEST_F(KonsoleRecord, SideCopyClearsTheTargetAndCarriesEveryField) {
  KonsoleSide& a = d.part.side[0];
  Library(&a.profile, "IPE200");
  Bolted(&a);
  // 21 rows have 20 pitches, so the last one used is pitch[19] = 70 + 19 = 89.
  a.bolt_rows = 21;
  for (int i = 0; i < KONSOLE_PITCHES; ++i) a.pitch[i] = 70.0 + i;
  a.haunch = 1;
  a.haunch_length = 400.0;
  a.slip_class = 4;
  a.damage_factors[1] = 0.8;
  KonsoleSide b;
  // The memcmp below also looks at padding and unused fields, so a byte the copy left alone would
  // still hold 0x5a and fail the test.
  std::memset(&b, 0x5a, sizeof b);  // whatever stood there before
  Konsole_Copy_Side(&a, &b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_DOUBLE_EQ(b.pitch[19], 89.0);

  KonsolePart copy;
  Konsole_Init_Part(&copy);
  d.part.sides = KONSOLE_BOTH;
  d.part.stiffener_positions[3] = 12.0;
  Konsole_Copy_Part(&d.part, &copy);
  EXPECT_EQ(std::memcmp(&copy, &d.part, sizeof copy), 0);
}

TEST_F(KonsoleRecord, InitOfTheMemberHalfLeavesTheConnection) {
  KonsoleSide& s = d.part.side[1];
  Library(&s.profile, "IPE200");
  Bolted(&s);
  s.haunch = 1;
  s.haunch_length = 300.0;
  s.system_angle = 5.0;
  // Resets the profile, haunch and system angle; bolts and end plate must survive, with the three
  // rows and the 20 mm that Bolted gave.
  Konsole_Init_Side_Member(&s);
  EXPECT_EQ(s.haunch, 0);
  EXPECT_EQ(s.haunch_length, 0.0);
  EXPECT_EQ(s.system_angle, 0.0);
  EXPECT_EQ(s.profile.h, 0.0);
  EXPECT_EQ(s.bolt_rows, 3);
  EXPECT_EQ(s.end_plate.thickness, 20.0);
}

// The uniform grade with its strengths for each part's own thickness
// (EN 1993-1-1 Table 3.1: S355 f_y 355 up to 40 mm, 335 over 40 up to 80 mm).
TEST_F(KonsoleRecord, DeriveGivesEveryPresentPartTheUniformMaterialByItsThickness) {
  Hand_Bracket(KONSOLE_RIGHT);
  d.uniform_material.grade = 2;  // S355
  d.part.stiffener.thickness = 12.0;
  d.part.web_plate.thickness = 0.0;  // takes t_w 8 of the column
  KonsoleSide& r = d.part.side[0];
  Bolted(&r);
  r.stiffener.thickness = 10.0;
  // The one thickness over 40 mm, so this plate alone drops to 335.
  r.filler.thickness = 50.0;
  KonsoleSide& l = d.part.side[1];
  // The left side holds a plate with a material of its own although the bracket is right-sided;
  // were absent sides derived too, its grade would turn from 0 to 2.
  Material_Set_Defaults(&l.end_plate.material);
  l.end_plate.thickness = 30.0;
  d.loads.representation = KONSOLE_LOADS_JOINT;
  // The representation of the loads is returned and also copied into the part, together with the
  // uniform switch.
  EXPECT_EQ(Konsole_Derive_Values(&d), KONSOLE_LOADS_JOINT);
  EXPECT_EQ(d.part.representation, KONSOLE_LOADS_JOINT);
  EXPECT_EQ(d.part.uniform_grade, 1);
  struct Case {
    const char* part;
    // Points into d, so the loop reads what Konsole_Derive_Values wrote.
    const MaterialRecord* m;
    double fy;
  } cases[] = {
      {"column (t_f 13)", &d.part.column.material, 355},
      {"column web plate (t_w 8)", &d.part.web_plate.material, 355},
      {"column stiffener 12", &d.part.stiffener.material, 355},
      {"bracket (t_f 13)", &r.profile.material, 355},
      {"bracket stiffener 10", &r.stiffener.material, 355},
      {"filler plate 50", &r.filler.material, 335},
      {"end plate 20", &r.end_plate.material, 355},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.m->grade, 2) << c.part;
    EXPECT_DOUBLE_EQ(c.m->yield_strength, c.fy) << c.part;
  }
  // The left side is not there: its end plate keeps S235.
  EXPECT_EQ(l.end_plate.material.grade, 0);
}

TEST_F(KonsoleRecord, SlipSurfaceClassesKeepTheirIndex) {
  const char* names[] = {"A", "B", "C", "D", "C"};
  const double mu[] = {0.5, 0.4, 0.3, 0.2, 0.35};
  for (int i = 0; i < KONSOLE_SLIP_CLASS_COUNT; ++i) {
    EXPECT_STREQ(g_konsole_slip_classes[i].name, names[i]);
    EXPECT_DOUBLE_EQ(g_konsole_slip_classes[i].mu, mu[i]);
  }
}

}  // namespace
