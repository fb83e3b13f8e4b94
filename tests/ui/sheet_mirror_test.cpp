// The sheet mirror: how it shows the model's values and writes the page's
// values back (counts, bolts per row, the splice geometry and bolt groups,
// switches of angles and layers), each against a hand value; and the faults
// it puts right (fasteners in the wrong units, shared side fields, rows past
// the arrays, truncated load arrays).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "joint/jointcheck.h"
#include "sections/proflib.h"
#include "sheet_frame_fixture.h"
#include "ui/sheet_fastener.h"

namespace {

using SheetMirrorTest = frametest::FrameTest;

SheetMirrorSide& Right() { return g_sheet_mirror.side[0]; }

// Counts are the integer part of value + 0.1, within the side's 20 rows.
TEST_F(SheetMirrorTest, CountsAreTheIntegerPartOfValuePlusATenth) {
  Read("B001", &a);
  const struct {
    double shown;
    int stored;
  } cases[] = {{2.95, 3}, {2.85, 2}, {1.0, 1}, {3.9, 4}, {20.0, 20}, {25.0, 20}};
  for (const auto& c : cases) {
    Sheet_Unpack_Joint(&a);
    Right().bolt_rows = c.shown;
    Right().tension_rows_top = c.shown;
    g_sheet_mirror.head_plate_rows = c.shown;
    Sheet_Pack_Joint(&a);
    EXPECT_EQ(a.model.side[0].tension_rows_top, c.stored) << c.shown;
    EXPECT_EQ(a.model.tension_strap_rows, c.stored) << c.shown;
    // The data check keeps at least one bolt row.
    EXPECT_EQ(a.model.side[0].bolt_rows, std::max(1, c.stored)) << c.shown;
  }
  // 25 rows on the page: 20 stored, and the field goes back to the bound.
  Sheet_Unpack_Joint(&a);
  Right().bolt_rows = 25;
  g_sheet_mirror.head_plate_rows = 25;
  for (int& r : Right().row_arrangement) r = 2;
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.model.side[0].bolt_rows, JOINT_MAX_ROWS);
  EXPECT_DOUBLE_EQ(Right().bolt_rows, 20.0);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.head_plate_rows, 20.0);
  EXPECT_EQ(a.model.tension_strap_rows, JOINT_MAX_ROWS);
}

// "2" to "4" bolts per row: every row gets four bolts (the second flag,
// which the store sets to 0 where the row's arrangement is 1, means nothing
// for a four-bolt row, and the data check makes it 1); unchanged, the
// arrangement is kept.
TEST_F(SheetMirrorTest, FourBoltsPerRowFollowTheArrangement) {
  Read("B001", &a);
  Sheet_Unpack_Joint(&a);
  ASSERT_EQ(Right().four_bolts, 0);
  Right().four_bolts = 1;
  Right().row_arrangement[1] = 1;
  Sheet_Pack_Joint(&a);
  const ConnectionSide& s = a.model.side[0];
  ASSERT_EQ(s.bolts_per_row, 4);
  for (int r = 0; r < s.bolt_rows; ++r) {
    EXPECT_EQ(s.row_flag_a[r], 4) << r;
    EXPECT_EQ(s.row_flag_b[r], 1) << r;
  }
  // Four bolts as loaded: arrangement 0 (4, 1), 1 (2, 0), 2 (2, 1).
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(Right().four_bolts_loaded, 1);
  for (int r = 0; r < 3; ++r) Right().row_arrangement[r] = r;
  Sheet_Pack_Joint(&a);
  const int expected[3][2] = {{4, 1}, {2, 0}, {2, 1}};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(s.row_flag_a[r], expected[r][0]) << r;
    EXPECT_EQ(s.row_flag_b[r], expected[r][1]) << r;
  }
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(Right().row_arrangement[0], 0);
  EXPECT_EQ(Right().row_arrangement[1], 1);
  EXPECT_EQ(Right().row_arrangement[2], 2);
  for (int r = s.bolt_rows; r < JOINT_MAX_ROWS; ++r) EXPECT_EQ(Right().row_arrangement[r], 0) << r;
}

// V007's beams as IPE 400 (left, e_L = 200) and IPE 360 (right, e_R = 180).
class SpliceMirror : public SheetMirrorTest {
 protected:
  void SetUp() override {
    SheetMirrorTest::SetUp();
    Read("V007", &a);
    Profile_Set_Library_Name(&a.model.side[1].member.beam_profile, "IPE360");
    a.model.beam_centred = 0;
    a.model.splice_axis_offset = 15.0;
    Check_Connection_Data(&a.model, 0, nullptr, 0, 0);
    ASSERT_DOUBLE_EQ(a.model.side[0].member.beam_profile.z_s, 200.0);
    ASSERT_DOUBLE_EQ(a.model.side[1].member.beam_profile.z_s, 180.0);
  }
};

// Δz = e_L + a − e_R on the page, a = e_R + Δz − e_L back.
TEST_F(SpliceMirror, TheBeamOffsetAndTheAxisOffsetGoBothWays) {
  Sheet_Unpack_Joint(&a);
  EXPECT_NEAR(g_sheet_mirror.beam_offset, 200.0 + 15.0 - 180.0, 1e-9);
  g_sheet_mirror.beam_offset = 50.0;
  Sheet_Pack_Joint(&a);
  EXPECT_NEAR(a.model.splice_axis_offset, 30.0, 1e-9);
  Sheet_Unpack_Joint(&a);
  EXPECT_NEAR(g_sheet_mirror.beam_offset, 50.0, 1e-9);
  Sheet_Pack_Joint(&a);
  // Beams centred on the system line: no offset, whatever the page shows.
  a.model.beam_centred = 1;
  Sheet_Unpack_Joint(&a);
  Sheet_Pack_Joint(&a);
  EXPECT_DOUBLE_EQ(a.model.splice_axis_offset, 0.0);
}

// The web plates' centre c below the left beam's axis by the position kind.
TEST_F(SpliceMirror, TheWebPlateCentreFollowsItsKind) {
  const double b_w = a.model.splice_web.outer_plate.width;
  struct Case {
    int kind;
    int welded_right;  // the right beam welded with 5 mm throats
    double web_position;
    double c;
  };
  // a = 15. Kind 0: c = b_w/2 − e_L + Δz_lw. Kind 1: c = a/2. Kind 2: the
  // straight web of the IPE 360 (d = 298.6 < 331.0) has its centre at
  // t_f + r + d/2 = 12.7 + 18 + 149.3 = 180 = e_R below its top: c = a; the
  // welded section the same with √2·a_w instead of r.
  const Case cases[] = {
      {0, 0, 10.0, b_w / 2.0 - 200.0 + 10.0},
      {1, 0, 0.0, 7.5},
      {2, 0, 0.0, 15.0},
      {2, 1, 0.0, 15.0},
  };
  for (const Case& c : cases) {
    ProfileRecord& right = a.model.side[1].member.beam_profile;
    if (c.welded_right) {
      ProfileRecord welded = right;
      welded.status = 0;
      welded.rolled = 0;
      welded.a_o = welded.a_u = 5.0;
      welded.r_o = welded.r_u = 0.0;
      welded.name[0] = '\0';
      right = welded;
      Check_Connection_Data(&a.model, 0, nullptr, 0, 0);
      ASSERT_NEAR(right.d_w, 360.0 - 2 * 12.7 - 2 * std::sqrt(2.0) * 5.0, 1e-6);
    }
    a.model.web_splice_centring = c.kind;
    Sheet_Unpack_Joint(&a);
    g_sheet_mirror.web_plate_position = c.web_position;
    g_sheet_mirror.beam_offset = 200.0 + 15.0 - 180.0;
    Sheet_Pack_Joint(&a);
    EXPECT_NEAR(a.model.web_splice_offset, c.c, 1e-6) << c.kind << " " << c.welded_right;
  }
}

// "Schrauben gleichmäßig": p1 = ((l − g)/2 − 2 e1)/(n1 − 1), p2 = (b_w − 2 e2)/(n2 − 1).
TEST_F(SpliceMirror, SpreadRowsFillTheWebPlate) {
  SplicePlateRecord& w = a.model.splice_web;
  w.outer_on = 1;
  w.outer_plate.length = 500.0;
  w.outer_plate.width = 200.0;
  a.model.splice_gap = 10.0;
  w.bolts_left.e1 = 40.0;
  w.bolts_left.e2 = 40.0;
  Sheet_Unpack_Joint(&a);
  g_sheet_mirror.splice_right_equals_left[MIRROR_SPLICE_WEB] = 0;
  g_sheet_mirror.splice_rows[MIRROR_SPLICE_WEB][MIRROR_GROUP_LEFT] = 3;
  g_sheet_mirror.splice_bolts_per_row[MIRROR_SPLICE_WEB][MIRROR_GROUP_LEFT] = 3;
  g_sheet_mirror.spread_rows_request[MIRROR_GROUP_LEFT] = 1;
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(g_sheet_mirror.spread_rows_request[MIRROR_GROUP_LEFT], 0);
  EXPECT_DOUBLE_EQ(w.bolts_left.p1, ((500.0 - 10.0) / 2.0 - 80.0) / 2.0);
  EXPECT_DOUBLE_EQ(w.bolts_left.p1, 82.5);
  EXPECT_DOUBLE_EQ(w.bolts_left.p2, 60.0);
}

// Sameness flags: right-equals-left from the first load of the run only;
// bottom-equals-top makes the bottom plates a copy of the top ones.
TEST_F(SheetMirrorTest, TheSplicePartsKeepTheirSamenessFlags) {
  Read("V007", &a);
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_sheet_mirror.splice_right_equals_left[MIRROR_SPLICE_TOP], 1);
  EXPECT_EQ(g_sheet_mirror.splice_bottom_equals_top, 1);
  g_sheet_mirror.splice_right_equals_left[MIRROR_SPLICE_TOP] = 0;
  g_sheet_mirror.splice_rows[MIRROR_SPLICE_BOTTOM][MIRROR_GROUP_LEFT] = 5;
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.model.splice_bottom.bolts_left.rows, a.model.splice_top.bolts_left.rows);
  EXPECT_EQ(a.model.splice_bottom.bolts_left.rows, 3);
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_sheet_mirror.splice_right_equals_left[MIRROR_SPLICE_TOP], 0);
  // With the flag set the right group follows the left one.
  g_sheet_mirror.splice_right_equals_left[MIRROR_SPLICE_TOP] = 1;
  g_sheet_mirror.splice_rows[MIRROR_SPLICE_TOP][MIRROR_GROUP_LEFT] = 4;
  g_sheet_mirror.splice_rows[MIRROR_SPLICE_TOP][MIRROR_GROUP_RIGHT] = 2;
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.model.splice_top.bolts_left.rows, 4);
  EXPECT_EQ(a.model.splice_top.bolts_right.rows, 4);
}

// Inclination and haunch switches come from the load only above 0.1°; a
// switch off writes α_b = 0, and without a haunch α_v = α_b.
TEST_F(SheetMirrorTest, AngleSwitchesAndAngles) {
  Read("B001", &a);
  SideMemberBlock& b = a.model.side[0].member;
  b.beam_angle = 0.05;
  b.haunch_angle = 0.05;
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(Right().beam_inclined, 0);
  EXPECT_EQ(Right().haunch_on, 0);
  Sheet_Pack_Joint(&a);
  EXPECT_DOUBLE_EQ(b.beam_angle, 0.0);
  EXPECT_DOUBLE_EQ(b.haunch_angle, 0.0);
  b.beam_angle = 5.0;
  b.haunch_angle = 5.05;
  b.haunch_length = 500.0;
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(Right().beam_inclined, 1);
  EXPECT_EQ(Right().haunch_on, 0);
  Sheet_Pack_Joint(&a);
  EXPECT_DOUBLE_EQ(b.haunch_angle, 5.0);
  Sheet_Unpack_Joint(&a);
  EXPECT_DOUBLE_EQ(Right().haunch_height, 0.0);
  // A haunch of 5.7106° over 500 mm on a level beam: h_v = 500·tan 5.7106° = 50 mm.
  Right().beam_inclined = 0;
  Right().haunch_on = 1;
  Right().haunch_angle = std::atan(0.1) * 180.0 / M_PI;
  Sheet_Pack_Joint(&a);
  Sheet_Unpack_Joint(&a);
  EXPECT_NEAR(Right().haunch_height, 50.0, 1e-9);
  EXPECT_NEAR(90.0 - a.model.side[0].end_plate_inclination, Right().end_plate_inclination, 1e-12);
}

// A layer switched on where there was none is approved until 2029.
TEST_F(SheetMirrorTest, ANewLayerIsApprovedUntil2029) {
  Read("S001", &a);
  ConnectionSide& s = a.model.side[0];
  s.separation_layer_mode = LAYER_NONE;
  Sheet_Unpack_Joint(&a);
  Right().layer_on = 1;
  Right().layer_approval = 0;
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(s.separation_layer_mode, LAYER_APPROVED_2029);
  EXPECT_EQ(Right().layer_approval, 1);
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(Right().layer_approval, 1);
  Right().layer_approval = 0;  // the user's choice of the older approval stays
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(s.separation_layer_mode, LAYER_APPROVED_2016);
  Sheet_Unpack_Joint(&a);
  Right().layer_on = 0;
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(s.separation_layer_mode, LAYER_NONE);
}

// Both sides keep their own web-stiffener orientation and cut.
TEST_F(SheetMirrorTest, EachSideKeepsItsOrientation) {
  Read("V003", &a);
  a.model.side[0].geometry_mode = 0;
  a.model.side[1].geometry_mode = 2;
  for (int i = 0; i < 10; ++i) {
    Sheet_Unpack_Joint(&a);
    Sheet_Pack_Joint(&a);
  }
  EXPECT_EQ(a.model.side[0].geometry_mode, 0);
  EXPECT_EQ(a.model.side[1].geometry_mode, 2);
  a.model.side[0].geometry_mode = 1;
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_sheet_mirror.side[0].beam_cut_vertically, 1);
  EXPECT_EQ(g_sheet_mirror.side[1].beam_cut_vertically, 0);
  EXPECT_EQ(g_sheet_mirror.side[1].web_stiffener_orientation, 2);
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.model.side[0].geometry_mode, 1);
  EXPECT_EQ(a.model.side[1].geometry_mode, 2);
}

// The tension plate's bolt and the flange angles' second bolt are edited in
// cm² and kN like the others, and validated when stored.
TEST_F(SheetMirrorTest, TheTensionPlateAndAngleBoltsAreInSheetUnits) {
  Read("S003", &a);
  a.uniform_bolts = 0;
  for (FastenerRecord* f : {&a.model.tension_strap_bolts, &a.model.side[0].angle_bolts}) {
    f->user_dimensions = 1;
    f->stress_area = 245.0;
    f->diameter = 20.0;
  }
  Sheet_Unpack_Joint(&a);
  for (FastenerRecord* f : {&a.model.tension_strap_bolts, &a.model.side[0].angle_bolts}) {
    EXPECT_TRUE(Fastener_In_Sheet_Units(f));
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.3f", f->stress_area);
    EXPECT_STREQ(shown, "2.450");
  }
  Sheet_Pack_Joint(&a);
  for (FastenerRecord* f : {&a.model.tension_strap_bolts, &a.model.side[0].angle_bolts}) {
    EXPECT_FALSE(Fastener_In_Sheet_Units(f));
    EXPECT_DOUBLE_EQ(f->stress_area, 245.0);
  }
  // A value typed in cm² is stored in mm².
  Sheet_Unpack_Joint(&a);
  a.model.tension_strap_bolts.stress_area = 3.03;
  Sheet_Pack_Joint(&a);
  EXPECT_NEAR(a.model.tension_strap_bolts.stress_area, 303.0, 1e-9);
}

// The preload per bolt is in kN on the sheet, once however often the record
// is unpacked.
TEST_F(SheetMirrorTest, ThePreloadIsScaledOnce) {
  Read("S001", &a);
  ASSERT_DOUBLE_EQ(a.model.side[0].layer_preload, 100000.0);
  Sheet_Unpack_Joint(&a);
  Sheet_Unpack_Joint(&a);
  Sheet_Mirror_Load(&a.model);
  Sheet_Mirror_Load_Side(&a.model.side[0], 0);
  EXPECT_DOUBLE_EQ(a.model.side[0].layer_preload, 100.0);
  a.model.side[0].layer_preload = 120.0;
  Sheet_Pack_Joint(&a);
  Sheet_Mirror_Store(&a.model);
  Sheet_Mirror_Store_Side(&a.model.side[0], 0);
  EXPECT_DOUBLE_EQ(a.model.side[0].layer_preload, 120000.0);
}

// Dropping an empty combination keeps the three arrays in step.
TEST_F(SheetMirrorTest, AfterDroppingAnEmptyCombinationTheArraysAgree) {
  Read("B001", &a);
  LoadCaseSet& l = a.loads;
  ASSERT_EQ(l.count, 3);
  ASSERT_EQ(l.kind, LOADS_AT_CUT_SYSTEM_AXES);
  for (double& v : l.at_cut_system_axes[1].values) v = 0.0;
  Sheet_Unpack_Joint(&a);
  Sheet_Pack_Joint(&a);
  ASSERT_EQ(l.count, 2);
  EXPECT_STREQ(l.at_cut_system_axes[1].name, "Grundkombination 3");
  for (const LoadCaseEntry* other : {l.at_axes_intersection, l.at_cut_normal})
    for (int i = 0; i < l.count; ++i) {
      EXPECT_STREQ(other[i].name, l.at_cut_system_axes[i].name) << i;
      for (int k = 0; k < LOAD_VALUE_COUNT; ++k) EXPECT_EQ(other[i].values[k], l.at_cut_system_axes[i].values[k]);
    }
  // Nothing dropped: arrays that differ on purpose stay as they are.
  Read("V007", &a);
  const std::string before = frametest::Written(&a);
  Sheet_Unpack_Joint(&a);
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(frametest::Written(&a), before);
}

// The user's scenario on the shipped example: the overview sketch of the
// register, a row count typed as 2.95, the sketch with the new row.
TEST_F(SheetMirrorTest, TheOverviewFollowsTheTypedRowCount) {
  Read("B001", &a);
  const int view = Open_View();
  Sheet_Unpack_Joint(&a);
  // First two rows, as the page would leave them after a count of 1.95.
  Right().bolt_rows = 1.95;
  Sheet_Pack_Joint(&a);
  ASSERT_EQ(a.model.side[0].bolt_rows, 2);
  Sheet_Unpack_Joint(&a);
  Sheet_Add_Joint_Sketch(view, 0, 0, 900, 660, &a.model);
  View_Update(view);
  Paint(view);
  ASSERT_GT(g_sketch_height, 0);
  ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-overview-two-rows.png").c_str()), 0);
  const std::vector<uint32_t> two = Screen();
  // The page's field takes 2.95: the sketch draws what is typed, before the pack.
  Right().bolt_rows = 2.95;
  a.model.side[0].row_pitch[1] = 200.0;
  Paint(view);
  ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-overview-three-rows.png").c_str()), 0);
  const std::vector<uint32_t> three = Screen();
  // Row 3, 200 mm below row 2 (at y 520 on this screen), shows a bolt head
  // like row 1's (at y 230) where the column web was.
  const size_t w = 1024, x = 245;
  EXPECT_EQ(three[520 * w + x], three[230 * w + x]);
  EXPECT_NE(two[520 * w + x], three[520 * w + x]);
  EXPECT_EQ(two[520 * w + x], two[470 * w + x]);
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.model.side[0].bolt_rows, 3);
  EXPECT_DOUBLE_EQ(a.model.side[0].row_pitch[1], 200.0);
}

}  // namespace

namespace {

// The packing plate of a connection whose only side is the left one (a
// diagonal frame corner) follows the left side's weld kind.
TEST_F(SheetMirrorTest, ALeftOnlyCornerDecidesItsPackingPlateByTheLeftSide) {
  Read("V006", &a);
  ConnectionModel& m = a.model;
  m.corner_variant = 3;
  m.sides = SIDES_LEFT;
  Copy_Connection_Side(&m.side[0], &m.side[1]);
  m.side[1].member.haunch = 0;
  m.side[1].member.haunch_from_profile = 0;
  m.side[1].side_kind = SIDE_WELDED;
  m.side[0].butt_weld_kind = 1;  // the unused right side: "durchgeschweißt"
  m.packing_plate.thickness = 0.0;
  Sheet_Unpack_Joint(&a);
  g_sheet_mirror.side[1].weld_kind = MIRROR_WELD_PACKING;
  Sheet_Pack_Joint(&a);
  EXPECT_DOUBLE_EQ(m.packing_plate.thickness, m.side[1].member.beam_profile.t_w);
  EXPECT_GT(m.packing_plate.thickness, 0.1);
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_sheet_mirror.side[1].weld_kind, MIRROR_WELD_PACKING);
}

// "= Träger links": set once per run from the data, then the user's; while
// set, the right beam takes the left beam's profile after each edit.
TEST_F(SheetMirrorTest, EqualBeamsOfASplicePlateSplice) {
  Read("V007", &a);
  ProfileRecord& left = a.model.side[0].member.beam_profile;
  ProfileRecord& right = a.model.side[1].member.beam_profile;
  const ProfileRecord ipe400 = left;
  ProfileRecord ipe360 = left;
  ASSERT_EQ(Profile_Set_Library_Name(&ipe360, "IPE360"), 0);
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_beams_compared, 1);
  EXPECT_EQ(g_beams_equal, 1);
  Profile_Copy(&ipe360, &left);
  Sheet_After_Edit(&a);
  EXPECT_TRUE(Profile_Equal(&right, &ipe360));
  // The user clears the box: the beams go their own ways, and a later
  // unpack does not set it again.
  g_beams_equal = 0;
  Profile_Copy(&ipe400, &left);
  Sheet_After_Edit(&a);
  EXPECT_TRUE(Profile_Equal(&right, &ipe360));
  Sheet_Pack_Joint(&a);
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_beams_equal, 0);
  // Another position read meanwhile: its beams are left alone.
  g_beams_equal = 1;
  Sheet_Pack_Joint(&a);
  Read("V003", &a);
  Sheet_Unpack_Joint(&a);
  Profile_Copy(&ipe360, &a.model.side[1].member.beam_profile);
  Sheet_After_Edit(&a);
  EXPECT_TRUE(Profile_Equal(&a.model.side[1].member.beam_profile, &ipe360));
  EXPECT_FALSE(Profile_Equal(&a.model.side[0].member.beam_profile, &ipe360));
}

}  // namespace
