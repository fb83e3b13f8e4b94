// The checks of the column and of a beam side's member on HE 280 A (EN 10365:
// h 270, t_w 8, b 280, t_f 13, r 24; h_w = 270 − 26 = 244 mm, clear web
// depth d = 244 − 48 = 196 mm, flange outstand (280 − 8)/2 = 136 mm).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "datacheck_fixture.h"
#include "joint/membercheck.h"

namespace {

class MemberCheck : public DataCheckTest {
 protected:
  void SetUp() override {
    DataCheckTest::SetUp();
    Init_Column_Block(&column);
    Profile_Default_HE280A(&column.profile);
    Init_Side_Member_Block(&beam);
    Profile_Default_HE280A(&beam.beam_profile);
  }
  int Check_Column(OliDoc* report = nullptr, int detail = 1) {
    return Check_Column_Data(&column, 1, report, detail, 0);
  }
  int Check_Beam(OliDoc* report = nullptr, int a = 0, int b = 0, int msgbox = 0) {
    return Check_Side_Member_Data(&beam, 1, a, b, &column.profile, report, 1, msgbox);
  }
  ColumnBlock column;
  SideMemberBlock beam;
};

TEST_F(MemberCheck, StiffenerWeldThroats) {
  struct Case {
    double entered;
    double expected;
    bool line;
  };
  // EN 1993-1-8 4.5.2(2): a ≥ 3 mm; a throat beyond the 10 mm stiffener is
  // the stiffener.
  for (Case c : {Case{2.0, 3.0, true}, Case{0.0, 0.0, false}, Case{0.01, 0.01, false}, Case{12.0, 10.0, false},
                 Case{5.0, 5.0, false}}) {
    TearDown();  // a fresh fixture per case, its folders removed
    SetUp();
    column.stiffener_count = 1;
    column.stiffener.thickness = 10.0;
    Material_Set_Defaults(&column.stiffener.material);
    column.stiffener_weld_flange = c.entered;
    DocCapture out;
    Check_Column(out.f);
    EXPECT_EQ(column.stiffener_weld_flange, c.expected) << c.entered;
    EXPECT_EQ(Has(out.Bytes(), "Stegsteifen: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm, wird auf a╬\\st,f╬r = 3.0 mm "
                               "gesetzt.\n"),
              c.line)
        << c.entered << out.Bytes();
  }
}

TEST_F(MemberCheck, StiffenerGeometry) {
  column.stiffener_count = 1;
  column.stiffener.thickness = 12.0;
  Material_Set_Defaults(&column.stiffener.material);
  column.stiffener_cutout = 20.0;
  // h_w − c_st + 0.002 = 224.002 reaches the flanges: h_w, full height.
  column.stiffener.length = 224.002;
  Check_Column();
  EXPECT_NEAR(column.stiffener.length, 244.0, 1e-5);  // the library holds float precision
  EXPECT_EQ(column.stiffener_full_height, 1);
  column.stiffener.length = 200.0;
  Check_Column();
  EXPECT_EQ(column.stiffener.length, 200.0);
  EXPECT_EQ(column.stiffener_full_height, 0);
  // Shorter than 2 c_st is none, and none given means the full height.
  column.stiffener.length = 39.0;
  Check_Column();
  EXPECT_EQ(column.stiffener.length, 0.0);
  EXPECT_EQ(column.stiffener_full_height, 1);
  // Wider than the outstand 136 plus the cut-out 20: the outstand.
  column.stiffener.width = 160.0;
  Check_Column();
  EXPECT_NEAR(column.stiffener.width, 136.0, 1e-5);
  column.stiffener.width = 150.0;  // fits beside the cut-out
  Check_Column();
  EXPECT_EQ(column.stiffener.width, 150.0);
  column.stiffener.width = 30.0;  // < 2·20
  Check_Column();
  EXPECT_EQ(column.stiffener.width, 0.0);
}

TEST_F(MemberCheck, TubeColumnLosesItsReinforcements) {
  Profile_Default_Tube_88_9x5(&column.profile);
  column.stiffener_count = 2;
  column.stiffeners_all_flanges = 1;
  column.web_plate_count = 1;
  column.stiffener_spacing = 100.0;
  Check_Column();
  EXPECT_EQ(column.stiffener_count, 0);
  EXPECT_EQ(column.web_plate_count, 0);
  EXPECT_EQ(column.stiffeners_all_flanges, 0);
  EXPECT_EQ(column.stiffener_spacing, 0.0);
}

TEST_F(MemberCheck, WebPlateWidthByEdition) {
  column.web_plate_count = 1;
  column.web_plate.thickness = 8.0;
  column.web_plate_weld = 5.0;
  column.web_plate.width = 150.0;
  Set_Ec3_Edition(0);
  Check_Column();
  EXPECT_EQ(column.web_plate.width, 0.0);
  Set_Ec3_Edition(1);
  Check_Column();
  EXPECT_EQ(column.web_plate.width, 0.0);  // 0 stays 0
  EXPECT_EQ(Column_Web_Plate_Between_Flanges(&column), 1);
  column.web_plate.width = 150.0;  // narrower than d = 196: the clear depth
  Check_Column();
  EXPECT_NEAR(column.web_plate.width, 196.0, 1e-6);
  // Wider, with full-height stiffeners: the depth between the flanges, two
  // plates, no longer between the flanges.
  column.web_plate.width = 230.0;
  column.stiffener_count = 1;
  column.stiffener.thickness = 12.0;
  Check_Column();
  EXPECT_NEAR(column.web_plate.width, 244.0, 1e-6);
  EXPECT_EQ(column.web_plate_count, 2);
  EXPECT_EQ(Column_Web_Plate_Between_Flanges(&column), 0);
  // The plate takes the column's material; a throat beyond the plate is the plate.
  EXPECT_EQ(column.web_plate.material.grade, column.profile.material.grade);
  column.web_plate_weld = 9.0;
  Check_Column();
  EXPECT_EQ(column.web_plate_weld, 8.0);
}

TEST_F(MemberCheck, FallingHaunchIsIgnoredWithItsLabel) {
  beam.beam_angle = 10.0;
  beam.haunch_angle = 4.0;
  beam.haunch_length = 500.0;
  DocCapture out;
  EXPECT_EQ(Check_Beam(out.f, 0, 0, 1), 0);
  const std::string line = std::string("Träger: Voute: Differenzwinkel negativ (ú║v = ║v-║b = 4.0 - 10.0 = -6.0 < 0)  ê  "
                                       "Die Voute wird ignoriert ") +
                           Verdict_Note_Mark() + "\n";
  EXPECT_TRUE(Has(out.Bytes(), line)) << out.Bytes();
  EXPECT_EQ(Boxes_With("Voute: Differenzwinkel negativ (ú║v = ║v-║b = 4.0 - 10.0 = -6.0 < 0)"), 1);
  EXPECT_EQ(beam.haunch, 0);
  EXPECT_EQ(beam.haunch_angle, 10.0);
  // The section at the connection is the inclined beam only: h/cos 10°.
  EXPECT_NEAR(beam.connection_section.h, 270.0 / std::cos(10.0 * M_PI / 180.0), 1e-6);
  // The column playing the member.
  beam.haunch_angle = 4.0;
  DocCapture column_member;
  Check_Beam(column_member.f, 1, 0);
  EXPECT_TRUE(Has(column_member.Bytes(), "Stütze: Voute: Differenzwinkel negativ")) << column_member.Bytes();
}

TEST_F(MemberCheck, HaunchSlopeNote) {
  struct Case {
    double alpha_v;
    bool note;
  };
  for (Case c : {Case{45.0, false}, Case{45.1, true}}) {
    TearDown();  // a fresh fixture per case, its folders removed
    SetUp();
    beam.haunch_angle = c.alpha_v;
    beam.haunch_length = 300.0;
    g_ec3_condition_note_pending = 0;
    DocCapture out;
    Check_Beam(out.f);
    EXPECT_EQ(Has(out.Bytes(), "Voutenneigung"), c.note) << c.alpha_v << out.Bytes();
    EXPECT_EQ(g_ec3_condition_note_pending, c.note ? 1 : 0);
    if (c.note) {
      EXPECT_TRUE(Has(out.Bytes(), std::string("Voutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = 45.1° > 45°  ") +
                                       Verdict_Ec3_Condition_Mark()));
    }
  }
  // A thin haunch flange against the beam's: the member word in the note.
  beam.haunch_angle = 10.0;
  beam.haunch_length = 300.0;
  beam.haunch_flange_t = 10.0;
  DocCapture out;
  Check_Beam(out.f);
  EXPECT_TRUE(Has(out.Bytes(), "Voutenflanschdicke t╬\\f,v╬r = 10.0 mm < Trägerflanschdicke t╬\\f,b╬r = 13.0 mm  "))
      << out.Bytes();
}

// A welded column plays the member: in a frame corner of variant 2 it gives
// the haunch nothing of its own, in a T-joint of variant 2 the haunch is cut
// from it.
TEST_F(MemberCheck, WeldedColumnAsMember) {
  for (int t_joint = 0; t_joint < 2; ++t_joint) {
    TearDown();  // a fresh fixture per case, its folders removed
    SetUp();
    column.profile = ProfileTest::Parametrised(PROFILE_I, 300, 10, 200, 15, 200, 15, 0, 0);
    column.profile.a_o = column.profile.a_u = 5.0;
    Profile_Validate(&column.profile, nullptr, 0, "");
    beam.haunch_angle = 10.0;
    beam.haunch_length = 400.0;
    beam.haunch_web_t = 7.0;
    beam.haunch_rolled = 1;
    Check_Beam(nullptr, t_joint ? 0 : 1, t_joint ? 1 : 0);
    if (t_joint) {
      EXPECT_EQ(beam.haunch_web_t, 10.0);
      EXPECT_EQ(beam.haunch_rolled, 0);
      EXPECT_EQ(beam.haunch_weld, 5.0);
    } else {
      EXPECT_EQ(beam.haunch_web_t, 7.0);
      EXPECT_EQ(beam.haunch_rolled, 1);
    }
    // The beam's profile is back afterwards.
    EXPECT_EQ(std::string(beam.beam_profile.name).substr(0, 6), "HE280A");
  }
}

// A haunch at the bottom of HE 280 A: 600·tan 10° = 105.80 mm deeper, its
// flange 13/cos 10° = 13.20 mm in the connection plane.
TEST_F(MemberCheck, SectionInTheConnectionPlane) {
  beam.haunch_angle = 10.0;
  beam.haunch_length = 600.0;
  Check_Beam();
  const ProfileRecord& s = beam.connection_section;
  EXPECT_EQ(s.status, PROFILE_PARAMETRISED);
  EXPECT_NEAR(s.h, 270.0 + 105.796, 1e-3);
  EXPECT_NEAR(s.t_fu, 13.0 / std::cos(10.0 * M_PI / 180.0), 1e-6);
  EXPECT_NEAR(s.t_fo, 13.0, 1e-6);
  EXPECT_NEAR(s.b_fu, 280.0, 1e-6);
  EXPECT_NEAR(beam.system_angle, 5.0, 1e-12);  // the mean of 0° and 10°
  // Both sides: twice the height, both flanges from the haunch.
  beam.haunch_both_sides = 1;
  Check_Beam();
  EXPECT_NEAR(beam.connection_section.h, 270.0 + 2 * 105.796, 1e-3);
  EXPECT_NEAR(beam.connection_section.t_fo, 13.0 / std::cos(10.0 * M_PI / 180.0), 1e-6);
  EXPECT_EQ(beam.system_angle, 0.0);
}

TEST_F(MemberCheck, EndPlateSpliceInTheBeam) {
  beam.end_plate_splice = 1;
  beam.splice_end_plate.thickness = 20.0;
  Material_Set_Defaults(&beam.splice_end_plate.material);
  beam.splice_e_top = 100.0;
  beam.splice_pitch = 170.0;  // 270 > 270 − 0.001: a row outside the plate
  DocCapture out;
  EXPECT_EQ(Check_Side_Member_Data(&beam, 1, 0, 0, &column.profile, out.f, 1, 1), 1);
  EXPECT_TRUE(Has(out.Bytes(), "Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"));
  EXPECT_EQ(Boxes_With("Schraubenreihe außerhalb des Stirnblechs!"), 1);
  EXPECT_NEAR(beam.splice_end_plate.width, 280.0, 1e-6);
  EXPECT_NEAR(beam.splice_end_plate.length, 270.0, 1e-6);
  beam.splice_pitch = 160.0;
  EXPECT_EQ(Check_Side_Member_Data(&beam, 1, 0, 0, &column.profile, nullptr, 1, 0), 0);
  EXPECT_EQ(Check_Side_Member_Data(nullptr, 1, 0, 0, nullptr, nullptr, 1, 0), 0);
  EXPECT_EQ(Check_Column_Data(nullptr, 1, nullptr, 1, 0), 0);
}

}  // namespace
