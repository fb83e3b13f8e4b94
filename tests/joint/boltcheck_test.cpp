// The bolt-distance phase of the data check against EN 1993-1-8 Table 3.3
// (M20: d0 = 22 mm, e ≥ 1.2 d0 = 26.4, p1 ≥ 2.2 d0 = 48.4, p2 ≥ 2.4 d0 =
// 52.8, e ≤ 4t + 40, p ≤ min(14t, 200)), the lateral room of the bolts, the
// T-stub note of a row in the overhang, the rows at the flanges, the splice
// bolt groups, the shipped example by hand, and where a frame corner's
// tension strap puts its rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacheck_fixture.h"
#include "joint/jointcheck.h"

namespace {

using Bolts = DataCheckTest;

TEST_F(Bolts, OffWritesNothing) {
  JointData* j = Default_Joint(153);
  j->model.tstub_check = 0;
  j->model.side[0].bolt_e2 = 10.0;  // far below 26.4
  DocCapture out;
  EXPECT_EQ(Check(&j->model, out.f, 2, 1), 0);
  std::string text = out.Bytes();
  EXPECT_FALSE(Has(text, "Schraubenabst")) << text;
  EXPECT_FALSE(Has(text, "horizontal:")) << text;
  EXPECT_EQ(Log_With("MSG"), 0);
}

// e2 = 20 mm < 1.2·22 = 26.4 mm.
TEST_F(Bolts, SeverityOfTheTwoModes) {
  for (int mode : {1, 2}) {
    JointData* j = Default_Joint(153);
    j->model.tstub_check = mode;
    j->model.side[0].bolt_e2 = 20.0;
    DocCapture out;
    int r = Check(&j->model, out.f, 1, 1);
    std::string text = out.Bytes();
    if (mode == 1) {
      EXPECT_EQ(r, 1);
      EXPECT_TRUE(Has(text, std::string("Schraubenabstände am Stirnblech überprüfen ") + Verdict_Failure_Mark()));
      EXPECT_TRUE(Has(text, "Minimale Rand- und Lochabstände müssen immer eingehalten werden"));
      EXPECT_EQ(Boxes_With("Schraubenabstände am Stirnblech überprüfen !"), 1);
      EXPECT_TRUE(Has(text, "Schraubenabstände am Stirnblech\n"));  // the table heading
    } else {
      EXPECT_EQ(r, 0);
      EXPECT_TRUE(Has(text, std::string(Verdict_Color_Red()) +
                                "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
                                "einzuhalten !!" +
                                Verdict_Color_Reset()))
          << text;
      EXPECT_EQ(Log_With("MSG"), 0);
      EXPECT_FALSE(Has(text, "╬_Schraubenabstände am Stirnblech"));  // no tables
    }
    Platform_Log_Clear();
  }
}

// Only the second of the three pitches is too small: one line of it.
TEST_F(Bolts, EveryPitchIsChecked) {
  JointData* j = Default_Joint(153);
  j->model.tstub_check = 2;
  ConnectionSide& s = j->model.side[0];
  s.bolt_rows = 4;
  s.row_pitch[0] = 90.0;
  s.row_pitch[1] = 30.0;
  s.row_pitch[2] = 60.0;
  s.end_plate_overhang_bottom = 60.0;
  DocCapture out;
  Check(&j->model, out.f, 1, 0);
  std::string text = out.Bytes();
  EXPECT_EQ(Count(text, "oben-unten:"), 1) << text;
  EXPECT_TRUE(Has(text, "p╬\\1╬r = 30.0 mm")) << text;
}

TEST_F(Bolts, TstubNoteOfARowInTheOverhang) {
  // One row at 40 in the 80 mm overhang: Δ = 40, the distance is l_p = 370.
  JointData* j = Default_Joint(153);
  ConnectionSide& s = j->model.side[0];
  s.bolt_rows = 1;
  DocCapture out;
  Check(&j->model, out.f);
  EXPECT_TRUE(Has(out.Bytes(), "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 370.0 mm >> 40.0 mm.\n"))
      << out.Bytes();
  EXPECT_TRUE(Has(out.Bytes(), std::string(" ê  bei positivem Moment Berechnung als L-Stummel ") + Verdict_Note_Mark()));
  // Rows of the default joint: the second row 90 − 13 + 40 − 80 = 37 mm
  // below the flange, within 2Δ = 80: no note.
  JointData* k = Default_Joint(153);
  DocCapture quiet;
  Check(&k->model, quiet.f);
  EXPECT_FALSE(Has(quiet.Bytes(), "T-Stummel-Modell")) << quiet.Bytes();
}

// The bolts outside the beam flange: e2 = 20 on a 400 mm plate over a
// 280 mm flange gives Δe2 = (280 + 40 − 400)/2 = −40 mm.
TEST_F(Bolts, BoltOutsideTheBeamFlange) {
  JointData* j = Default_Joint(153);
  ConnectionSide& s = j->model.side[0];
  s.end_plate.width = 400.0;
  s.bolt_e2 = 50.0;  // Δe2 = (280 + 100 − 400)/2 = −10
  DocCapture out;
  Check(&j->model, out.f, 1, 1);
  std::string text = out.Bytes();
  EXPECT_TRUE(Has(text, "Der seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = -10.0 "
                        "mm < 0.\n"))
      << text;
  EXPECT_TRUE(Has(text, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"));
  EXPECT_EQ(g_method_validity_note_pending, 1);
  // The column flange of 280 gives e'2 = (280 + 100 − 400)/2 = −10 too.
  EXPECT_TRUE(Has(text, std::string("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = -10.0 mm ¾ 0) ") +
                            Verdict_Failure_Mark()));
  EXPECT_EQ(Boxes_With("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -10.0 mm ¾ 0) !"), 1);
}

// A both-sided haunch of 100·tan 1° = 1.75 mm: on a rolled beam four parts
// cross the plate, the haunch flanges 1.75 mm from the beam flanges; a welded
// beam has only the two haunch flanges, 270 + 3.5 − 13 mm apart.
TEST_F(Bolts, FlangesAtAHaunchOnBothSides) {
  for (int rolled : {1, 0}) {
    JointData* j = Default_Joint(153);
    SideMemberBlock& b = j->model.side[0].member;
    if (!rolled) {
      b.beam_profile = ProfileTest::Parametrised(PROFILE_I, 270, 8, 280, 13, 280, 13, 0, 0);
      b.beam_profile.a_o = b.beam_profile.a_u = 5.0;
    }
    b.haunch_angle = 1.0;
    b.haunch_length = 100.0;
    b.haunch_both_sides = 1;
    DocCapture out;
    Check(&j->model, out.f);
    std::string text = out.Bytes();
    EXPECT_EQ(Has(text, "Abstand zwischen den Steifen (Flansche) p╬\\st,1-2╬r = 1.7 mm ¾ t╬\\st╬r = 13.0 mm"),
              rolled == 1)
        << text;
    EXPECT_EQ(Has(text, "p╬\\st,3-4╬r = 1.7 mm"), rolled == 1) << text;
    EXPECT_FALSE(Has(text, "p╬\\st,2-3"));
  }
}

std::vector<int> spacing_calls;
int Record_Spacing(SplicePlateRecord*, const ProfileRecord*, const ProfileRecord*, int kind, OliDoc*, int, int) {
  spacing_calls.push_back(kind);
  return 0;
}

TEST_F(Bolts, SpliceGroupsOnceWhenTopAndBottomAreEqual) {
  Joint_Register_Splice_Checks(nullptr, Record_Spacing);
  JointData* j = Default_Joint(165);
  ASSERT_TRUE(Splice_Equal(&j->model.splice_top, &j->model.splice_bottom));
  spacing_calls.clear();
  Check(&j->model);
  EXPECT_EQ(spacing_calls, (std::vector<int>{SPLICE_TOP_FLANGE, SPLICE_WEB}));
  j->model.splice_bottom.bolts_left.rows = 4;
  spacing_calls.clear();
  Check(&j->model);
  EXPECT_EQ(spacing_calls, (std::vector<int>{SPLICE_TOP_FLANGE, SPLICE_WEB, SPLICE_BOTTOM_FLANGE}));
  Joint_Register_Splice_Checks(nullptr, nullptr);
}

// Two sides, each bolt group under "Schrauben rechts:" / "links:" with "ok".
TEST_F(Bolts, SideGroups) {
  JointData* j = Default_Joint(153);
  j->model.sides = SIDES_BOTH;
  j->model.tstub_check = 2;
  DocCapture out;
  EXPECT_EQ(Check(&j->model, out.f), 0);
  std::string text = out.Bytes();
  EXPECT_TRUE(Has(text, "Schrauben rechts:\n")) << text;
  EXPECT_TRUE(Has(text, "Schrauben links:\n")) << text;
  EXPECT_EQ(Count(text, std::string(Verdict_Ok_Violet_Mark()) + "\n"), 4);  // two side groups, two bolt groups
}

// The shipped example (EN 1993-1-8 Table 3.3, d0 22, t = min(t_p 20,
// t_fc 17) = 17): l_p = 80 + 300 + 20 = 400, e_u = 400 − 40 − (90 + 170) =
// 100, gauge 180 − 2·40 = 100; e ≥ 26.4, p1 ≥ 48.4, p2 ≥ 52.8, e ≤ 4·17 + 40
// = 108 and p ≤ min(14·17, 200) = 200 all hold; at the column web Δe_wc =
// ((180 − 80) − (37 + 10))/2 − 21 = 5.5 ≥ 0, at the column flange e'2 =
// (240 + 80 − 180)/2 = 70.
TEST_F(Bolts, ShippedExampleByHand) {
  JointData* j = Example_Joint();
  const ConnectionSide& s = j->model.side[0];
  EXPECT_NEAR(s.member.beam_profile.h, 300.0, 1e-4);
  EXPECT_NEAR(j->model.column.profile.t_fu, 17.0, 1e-5);
  EXPECT_NEAR(s.end_plate.length, 400.0, 1e-4);
  EXPECT_NEAR(s.bolt_e_bottom, 100.0, 1e-4);
  EXPECT_NEAR(s.bolt_gauge, 100.0, 1e-9);
  EXPECT_NEAR(s.bolts.washer_diameter, 37.0, 1e-9);
  DocCapture out;
  EXPECT_EQ(Check(&j->model, out.f, 1, 1), 0);
  std::string text = out.Bytes();
  EXPECT_TRUE(Has(text, "Datencheck"));
  EXPECT_FALSE(Has(text, Verdict_Failure_Mark())) << text;
  EXPECT_FALSE(Has(text, Verdict_Note_Mark())) << text;
  EXPECT_TRUE(Has(text, "e╬\\2╬r = 70.0 mm")) << text;  // the column edge, call 7
  EXPECT_TRUE(Has(text, "4╬/.╬rt + 40 mm = 108.0 mm")) << text;
  EXPECT_EQ(Log_With("MSG"), 0);
  // Less room at the column web: e2 = 45 leaves Δe_wc = ((180 − 90) − 47)/2
  // − 21 = 0.5 mm, e2 = 47 leaves −1.5 mm, a finding that is no error.
  j->model.side[0].bolt_e2 = 45.0;
  DocCapture tight;
  Check(&j->model, tight.f);
  EXPECT_FALSE(Has(tight.Bytes(), "Stützensteg"));
  j->model.side[0].bolt_e2 = 47.0;
  DocCapture close;
  EXPECT_EQ(Check(&j->model, close.f), 0);
  EXPECT_TRUE(Has(close.Bytes(), "Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = -1.5 mm ¾ 0)"))
      << close.Bytes();
}

// A vertical frame corner whose head plate is a tension strap, as the
// generator's S004: IPE 400 on HE 300 B, end plate 20 mm, strap 15 × 500
// with two rows, e_z1 50 and p_z 80.
class StrapRows : public DataCheckTest {
 protected:
  JointData* Strap_Corner() {
    JointData* j = Default_Joint(154);
    ConnectionModel& m = j->model;
    m.connection_type = JOINT_FRAME_CORNER;
    m.corner_variant = 1;
    Library(&m.column.profile, "HE300B");
    ConnectionSide& s = m.side[0];
    Library(&s.member.beam_profile, "IPE400");
    s.side_kind = SIDE_END_PLATE;
    s.end_plate.thickness = 20.0;
    m.tension_strap_on = 1;
    m.tension_strap_t = 15.0;
    m.tension_strap_l = 500.0;
    m.tension_strap_rows = 2;
    m.tension_strap_e1 = 50.0;
    m.tension_strap_pitch[0] = 80.0;
    Check(&m);
    Platform_Log_Clear();
    return j;
  }
  static constexpr const char* kOff = "nicht auf dem Trägerflansch";
};

// The strap starts at the far flange's inner face: the beam's top flange
// begins h_c − t_f + t_p = 300 − 19 + 20 = 301 mm along it (on a beam
// inclined by α, 301/cos α), and the row nearest the column stands e_z1 +
// p_z = 50 + 80 = 130 mm from the free end. Its axis lies on the flange
// only when l_z > 301 + 130 = 431 mm; at 10° when l_z > 301/0.984808 + 130
// = 435.6 mm; with one row when l_z > 301 + 50 = 351 mm.
TEST_F(StrapRows, TheRowsMustLieOnTheBeamFlange) {
  struct Case {
    double l_z;
    double angle;
    int rows;
    int tstub_check;
    const char* line;  // null: no error
  } const cases[] = {
      {500.0, 0.0, 2, 1, nullptr},
      {431.5, 0.0, 2, 1, nullptr},
      {431.0, 0.0, 2, 1, "Zuglasche: Schraubenreihe 2 liegt nicht auf dem Trägerflansch (l╬\\z╬r = 431.0 mm ¾ 431.0 mm)"},
      {430.0, 0.0, 2, 0, "Zuglasche: Schraubenreihe 2 liegt nicht auf dem Trägerflansch (l╬\\z╬r = 430.0 mm ¾ 431.0 mm)"},
      {350.0, 0.0, 2, 2,
       "Zuglasche: Schraubenreihen 1-2 liegen nicht auf dem Trägerflansch (l╬\\z╬r = 350.0 mm ¾ 431.0 mm)"},
      {436.0, 10.0, 2, 1, nullptr},
      {435.0, 10.0, 2, 1, "Zuglasche: Schraubenreihe 2 liegt nicht auf dem Trägerflansch (l╬\\z╬r = 435.0 mm ¾ 435.6 mm)"},
      {352.0, 0.0, 1, 1, nullptr},
      {350.0, 0.0, 1, 1, "Zuglasche: Schraubenreihe 1 liegt nicht auf dem Trägerflansch (l╬\\z╬r = 350.0 mm ¾ 351.0 mm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "l_z " << c.l_z << ", " << c.angle << "°, " << c.rows << " rows");
    JointData* j = Strap_Corner();
    ConnectionModel& m = j->model;
    m.tension_strap_l = c.l_z;
    m.tension_strap_rows = c.rows;
    m.tstub_check = c.tstub_check;
    m.side[0].member.beam_angle = c.angle;
    DocCapture out;
    const int r = Check(&m, out.f, 1, 1);
    ASSERT_NEAR(m.side[0].member.beam_angle, c.angle, 1e-12);
    const std::string text = out.Bytes();
    EXPECT_EQ(r, c.line ? 1 : 0) << text;
    if (c.line) {
      EXPECT_EQ(Count(text, std::string(c.line) + " " + Verdict_Failure_Mark() + "\n"), 1) << text;
      std::string box = std::string(c.line) + " !";
      box.replace(box.find("l╬\\z╬r"), std::string("l╬\\z╬r").size(), "lz");
      EXPECT_EQ(Boxes_With(box), 1) << box;
    } else {
      EXPECT_FALSE(Has(text, kOff)) << text;
    }
    Platform_Log_Clear();
  }
}

// The far flange is the column's flange away from the beam: t_fo for the
// right side, t_fu for the left. A column of 19 and 30 mm flanges puts the
// left beam's flange at 300 − 30 + 20 = 290 mm: l_z = 425 holds there
// (> 290 + 130 = 420) and not on the right (≤ 431).
TEST_F(StrapRows, TheFarFlangeOfEachSide) {
  for (int side : {0, 1}) {
    JointData* j = Strap_Corner();
    ConnectionModel& m = j->model;
    m.column.profile = ProfileTest::Parametrised(PROFILE_H, 300, 11, 300, 19, 300, 30, 0, 0);
    m.column.profile.a_o = m.column.profile.a_u = 6.0;
    m.column.profile.material = m.side[0].member.beam_profile.material;
    if (side == 1) {
      m.side[1] = m.side[0];
      m.sides = SIDES_LEFT;
    }
    m.tension_strap_l = 425.0;
    DocCapture out;
    Check(&m, out.f, 1, 0);
    const std::string text = out.Bytes();
    EXPECT_EQ(Has(text, "Zuglasche: Schraubenreihe 2 liegt nicht auf dem Trägerflansch (l╬\\z╬r = 425.0 mm ¾ 431.0 mm)"),
              side == 0)
        << side << "\n" << text;
    EXPECT_FALSE(side == 1 && Has(text, kOff)) << text;
  }
}

// The other end: a first row at or beyond the free end, or two rows at one
// place, is refused with its value; the rows still lie on the flange.
TEST_F(StrapRows, FirstRowAndPitchesArePositive) {
  struct Case {
    double e1, p;
    const char* line;
    const char* box;
  } const cases[] = {
      {0.0, 80.0, "Zuglasche: Randabstand der Endreihe e╬\\z1╬r = 0.0 mm ¾ 0",
       "Zuglasche: Randabstand der Endreihe ez1 = 0.0 mm ¾ 0 !"},
      {-10.0, 80.0, "Zuglasche: Randabstand der Endreihe e╬\\z1╬r = -10.0 mm ¾ 0",
       "Zuglasche: Randabstand der Endreihe ez1 = -10.0 mm ¾ 0 !"},
      {50.0, 0.0, "Zuglasche: Abstand der Schraubenreihen p╬\\z,1-2╬r = 0.0 mm ¾ 0",
       "Zuglasche: Abstand der Schraubenreihen pz,1-2 = 0.0 mm ¾ 0 !"},
  };
  for (const Case& c : cases) {
    JointData* j = Strap_Corner();
    ConnectionModel& m = j->model;
    m.tstub_check = 0;
    m.tension_strap_e1 = c.e1;
    m.tension_strap_pitch[0] = c.p;
    DocCapture out;
    EXPECT_EQ(Check(&m, out.f, 1, 1), 1) << c.line;
    const std::string text = out.Bytes();
    EXPECT_TRUE(Has(text, std::string(c.line) + " " + Verdict_Failure_Mark() + "\n")) << text;
    EXPECT_EQ(Boxes_With(c.box), 1) << c.box;
    EXPECT_FALSE(Has(text, kOff)) << text;
    Platform_Log_Clear();
  }
}

// Only a vertical corner's strap lies over the column head: without the
// switch, or in a horizontal corner, the same short length is no error of
// this check.
TEST_F(StrapRows, OnlyAVerticalCornersStrap) {
  for (int variant : {1, 2}) {
    JointData* j = Strap_Corner();
    ConnectionModel& m = j->model;
    m.corner_variant = variant;
    m.tension_strap_on = variant == 2;
    m.tension_strap_l = 300.0;
    DocCapture out;
    Check(&m, out.f, 1, 0);
    EXPECT_FALSE(Has(out.Bytes(), kOff)) << variant << "\n" << out.Bytes();
  }
}

}  // namespace
