// The position file in the layouts of older versions: every gate of the
// format and the joint block, the defaults of what a layout lacks, and the
// migrations with their notices.

#include <gtest/gtest.h>

#include <string>

#include "jointfile_fixture.h"
#include "joint/jointdefaults.h"
#include "joint/jointupgrade.h"
#include "jointfile_layouts.h"
#include "nad/nad.h"

namespace {

class OldLayout : public JointFileTest {
 protected:
  static std::string Layout(JointData* j, int fv, int v, const layouts::Retired& r = layouts::Retired()) {
    return nadtest::Written([&](FILE* f) { layouts::Write(f, j, fv, v, r); });
  }
  // The record read from the layout; the reader's result in *result.
  JointData* Read_Layout(JointData* j, int fv, int v, int* result, const layouts::Retired& r = layouts::Retired()) {
    JointData* back = New_Joint();
    *result = Read_Text(Layout(j, fv, v, r), back);
    return back;
  }
};

// The writer of the current layout and the layout of 20/52 agree, and every
// earlier layout reads to its end.
TEST_F(OldLayout, EveryGateReadsToTheEnd) {
  g_batch_mode = 1;
  JointData* j = Full_Record();
  EXPECT_EQ(Layout(j, 20, 52), Written(j));
  for (int v = 0; v <= 52; ++v) {
    int result = -1;
    Read_Layout(j, 20, v, &result);
    EXPECT_EQ(result, JOINT_READ_OK) << "block " << v << ": " << Joint_Read_Last_Stop()->field << " "
                                     << Joint_Read_Reason_Text(Joint_Read_Last_Stop()->reason);
  }
  for (int fv = 0; fv <= 20; ++fv) {
    int result = -1;
    Read_Layout(j, fv, 52, &result);
    EXPECT_EQ(result, JOINT_READ_OK) << "format " << fv << ": " << Joint_Read_Last_Stop()->field;
  }
}

TEST_F(OldLayout, Block37) {
  g_batch_mode = 1;
  JointData* j = Full_Record();
  int result = -1;
  JointData* back = Read_Layout(j, 20, 37, &result);
  ASSERT_EQ(result, JOINT_READ_OK) << Joint_Read_Last_Stop()->field;
  const ConnectionModel& m = back->model;
  // The left side is the right one.
  EXPECT_EQ(m.side[1].side_kind, m.side[0].side_kind);
  EXPECT_EQ(m.side[1].bolt_rows, 20);
  EXPECT_EQ(m.side[1].row_pitch[18], m.side[0].row_pitch[18]);
  EXPECT_EQ(m.side[1].member.haunch_length, 600.0);
  EXPECT_EQ(m.side[1].slip_class, m.side[0].slip_class);
  EXPECT_EQ(m.side[0].rib_position, 2);
  // The column's diagonal welds are its stiffener welds.
  EXPECT_EQ(m.column.diagonal_weld_flange, 6.0);
  EXPECT_EQ(m.column.diagonal_weld_web, 5.5);
  EXPECT_EQ(m.column.diagonal_stiffener_type, 0);
  EXPECT_EQ(m.column.stiffeners_all_flanges, 0);
  EXPECT_EQ(m.side[0].member.diagonal_weld_flange, 4.0);  // and the beam's
  // Read past the retired values: what follows them is intact.
  EXPECT_EQ(m.column.diagonal_stiffener.thickness, 11.0);
  EXPECT_EQ(m.side[0].member.haunch_both_sides, 0);  // from 39
  EXPECT_EQ(m.side[0].member.web_plate_count, 2);
  EXPECT_EQ(m.group_consideration, 2);
  EXPECT_EQ(m.side[0].row_flag_b[2], 2);
  EXPECT_EQ(m.tension_strap_rows, 0);  // from 44
  EXPECT_EQ(m.filler_metal_on, 0);     // from 52
}

// Rows 41 to 58 stop at the first item a version lacks.
TEST_F(OldLayout, Block27) {
  g_batch_mode = 1;
  JointData* j = Full_Record();
  int result = -1;
  JointData* back = Read_Layout(j, 20, 27, &result);
  ASSERT_EQ(result, JOINT_READ_OK) << Joint_Read_Last_Stop()->field;
  const ConnectionModel& m = back->model;
  const ConnectionSide& s = m.side[0];
  EXPECT_EQ(s.contact_share, 0.4);
  EXPECT_EQ(m.check_dimensions, 0);
  EXPECT_EQ(s.rib_plate.thickness, 12.0);
  EXPECT_EQ(s.separation_layer_edge, 12.0);  // the last item read
  EXPECT_EQ(m.tstub_alternative, 1);         // cleared value, 28
  EXPECT_EQ(m.splice_gap, 0.0);              // 29
  EXPECT_EQ(m.splice_top.outer_on, 0);
  EXPECT_EQ(m.auto_bolt_groups, 0);
  EXPECT_EQ(m.tension_strap_t, 0.0);          // 33
  EXPECT_EQ(m.simplified_shear_resistance, 0);
  EXPECT_EQ(s.row_flag_b[2], 1);  // 36
  EXPECT_EQ(s.beta_j, 0.0);       // 41
}

TEST_F(OldLayout, ItemsOfTheGates) {
  g_batch_mode = 1;
  JointData* j = Full_Record();
  j->model.side[0].member.haunch_length = 0.0;
  j->model.side[0].member.haunch_angle = 0.0;
  struct Gate {
    int v;
    void (*expect)(const JointData&);
  };
  const Gate gates[] = {
      {4, [](const JointData& b) {
         EXPECT_EQ(b.model.side[0].member.haunch_angle, 3.0);  // the beam's angle
         EXPECT_EQ(b.model.side[0].bolts_per_row, 2);
       }},
      {6, [](const JointData& b) { EXPECT_EQ(b.model.four_bolt_method, 2); }},
      {7, [](const JointData& b) { EXPECT_EQ(b.model.four_bolt_method, 1); }},
      {8, [](const JointData& b) { EXPECT_EQ(b.model.side[0].member.stiffener_cutout, 0.0); }},
      {9, [](const JointData& b) { EXPECT_EQ(b.model.side[0].member.stiffener_cutout, 15.0); }},
      {10, [](const JointData& b) { EXPECT_EQ(b.model.corner_variant, 0); }},
      {35, [](const JointData& b) {
         EXPECT_EQ(b.model.side[0].row_flag_a[1], 4);
         EXPECT_EQ(b.model.side[0].row_flag_b[2], 1);  // flag b from 36
       }},
      {44, [](const JointData& b) { EXPECT_EQ(b.model.tension_strap_pitch[1], 85.0); }},
      {47, [](const JointData& b) {
         EXPECT_EQ(b.model.side[1].rib_position, 2);
         EXPECT_EQ(b.model.neglect_axial_in_moment, 1);
       }},
      {48, [](const JointData& b) {
         EXPECT_EQ(b.model.side[1].rib_position, 2);  // read
         EXPECT_EQ(b.model.side[0].rib_position, 2);  // before 49
         EXPECT_EQ(b.model.side[0].angle_bolts.size_index, 0);  // cleared
       }},
      {49, [](const JointData& b) {
         EXPECT_EQ(b.model.side[0].rib_position, 1);
         EXPECT_EQ(b.model.side[0].angle_bolts.size_index, 5);
       }},
  };
  for (const Gate& g : gates) {
    int result = -1;
    JointData* back = Read_Layout(j, 20, g.v, &result);
    ASSERT_EQ(result, JOINT_READ_OK) << g.v;
    SCOPED_TRACE(g.v);
    g.expect(*back);
  }
  // The haunch angle of blocks up to 4, seen in the member block itself: the
  // data check after the read gives a haunch of no length the beam's angle
  // in any version.
  for (int v : {4, 5}) {
    SideMemberBlock b;
    Init_Side_Member_Block(&b);
    FILE* f = nadtest::Stream_With(nadtest::Written([&](FILE* out) { layouts::Member(out, j->model.side[0].member, v); }));
    ASSERT_EQ(Read_Side_Member_Block(f, &b, v), 0) << v;
    std::fclose(f);
    EXPECT_EQ(b.haunch_angle, v == 4 ? 3.0 : 0.0) << v;
  }
}

TEST_F(OldLayout, WhatOlderFormatsLack) {
  g_batch_mode = 1;
  JointData* j = Full_Record();
  j->custom_settings = 0;
  j->model.limit_bolt_resistance = 0;
  j->model.tstub_welds = 1;
  int result = -1;
  JointData* b12 = Read_Layout(j, 12, 52, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_EQ(b12->uniform_bolts, 1);
  EXPECT_TRUE(Fastener_Equal(&b12->uniform_fastener, &b12->model.side[0].bolts));
  EXPECT_EQ(b12->custom_settings, 0);
  JointData* b9 = Read_Layout(j, 9, 52, &result);
  EXPECT_EQ(b9->custom_settings, 1);
  EXPECT_EQ(b9->do_checks, 0);
  JointData* b3 = Read_Layout(j, 3, 52, &result);
  EXPECT_EQ(b3->do_checks, 1);
  EXPECT_EQ(b3->check_buckling, 1);  // cleared value, format 6
  JointData* b0 = Read_Layout(j, 0, 52, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_EQ(b0->section_check_method, 1);  // cleared value, format 2
}

// Notices of the joint block, shown only outside batch and import mode.
TEST_F(OldLayout, NoticesOfTheBlock) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);  // 153: end plate with three rows
  int result = -1;
  Platform_Log_Clear();
  Read_Layout(j, 20, 29, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_EQ(Log_With("MSG Stirnblechanschluss:"), 1);
  EXPECT_EQ(Log_With("MSG 2.Registerblatt) unterdrückt"), 1);
  Platform_Log_Clear();
  Read_Layout(j, 20, 30, &result);
  EXPECT_EQ(Log_With("Stirnblechanschluss:"), 0);
  for (int mode : {1, 2}) {
    g_import_mode = mode == 1;
    g_batch_mode = mode == 2;
    Platform_Log_Clear();
    Read_Layout(j, 20, 29, &result);
    EXPECT_EQ(result, JOINT_READ_OK);
    EXPECT_EQ(Log_With("MSG"), 0) << mode;
  }
  g_import_mode = g_batch_mode = 0;
  // A fitted uniform bolt: the options become the user's, in any mode.
  j->uniform_fastener.fitted = 1;
  g_batch_mode = 1;
  JointData* back = Read_Layout(j, 20, 29, &result);
  EXPECT_EQ(back->custom_settings, 1);
  back = Read_Layout(j, 20, 30, &result);
  EXPECT_EQ(back->custom_settings, 0);
}

TEST_F(OldLayout, ThermalLayerNoticeIsSpelledRight) {
  Set_App(161);
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  j->model.side[0].separation_layer_mode = LAYER_APPROVED_2016;
  int result = -1;
  Platform_Log_Clear();
  Read_Layout(j, 20, 45, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_EQ(Log_With("MSG ein neues Kerncompactlager (Zulassung als Baulager bis 2029) zur Verfügung."), 1);
  EXPECT_EQ(Log_With("MSG Das bisherige Kerncompactlager (Zulassung bis 2016) wird nicht mehr vertrieben."), 1);
  // Without the groups' note in application 161: the first two lines only.
  EXPECT_EQ(Log_With("MSG --------------------"), 0);
}

// Head plates of old bolted frame corners take their thickness from the
// stiffeners that back them.
TEST_F(OldLayout, HeadPlateOfOldFrameCorners) {
  Set_App(154);
  JointData* j = New_Joint();
  Reset_Joint_Data(j);  // frame corner, variant 1, end plate, column stiffener 13 mm
  j->model.side[0].end_plate_overhang_top = 0.0;
  layouts::Retired retired;
  retired.corner_flag = 1;
  int result = -1;
  JointData* back = Read_Layout(j, 20, 32, &result, retired);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_NEAR(back->model.tension_strap_t, 13.0, 1e-5);
  EXPECT_EQ(back->model.head_plate_effective, 1);
  // Versions 7 to 12 keep the flag in the column block.
  retired = layouts::Retired();
  retired.column_flag = 1;
  back = Read_Layout(j, 20, 12, &result, retired);
  EXPECT_NEAR(back->model.tension_strap_t, 13.0, 1e-5);
  back = Read_Layout(j, 20, 32, &result);  // flag 0: nothing
  EXPECT_EQ(back->model.tension_strap_t, 0.0);
  // With an overhang the head plate is not effective, and the user is told.
  j->model.side[0].end_plate_overhang_top = 20.0;
  j->model.column.stiffener_count = 0;
  retired = layouts::Retired();
  retired.corner_flag = 1;
  Platform_Log_Clear();
  back = Read_Layout(j, 20, 32, &result, retired);
  EXPECT_EQ(back->model.head_plate_effective, 0);
  EXPECT_EQ(Log_With("MSG Kopfplatte bei geschraubten Rahmenecken:"), 1);
  EXPECT_EQ(Log_With("MSG Aussteifend wirken nur Stegbleche und Stegsteifen."), 1);
}

// Intermediate stiffeners of old frame corners: their distance counts from the
// upper column stiffeners, with an effective head plate of t_k = 15 and an
// overhang h = 20: t_k > h is false, so d = d + h − t_k/2 = 150 + 20 − 7.5.
TEST_F(OldLayout, IntermediateStiffenersOfOldJoints) {
  Set_App(154);
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  ConnectionSide& s = j->model.side[0];
  s.intermediate_stiffeners = 1;
  s.intermediate_stiffener_distance = 150.0;
  j->model.head_plate_effective = 1;
  j->model.tension_strap_t = 15.0;
  int result = -1;
  JointData* back = Read_Layout(j, 20, 41, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_DOUBLE_EQ(back->model.side[0].intermediate_stiffener_distance, 162.5);
  back = Read_Layout(j, 20, 42, &result);
  EXPECT_DOUBLE_EQ(back->model.side[0].intermediate_stiffener_distance, 150.0);
  // A thick head plate: d = d − h + t_k/2 with t_k 30 > h: 150 − 20 + 15.
  j->model.tension_strap_t = 30.0;
  back = Read_Layout(j, 20, 41, &result);
  EXPECT_DOUBLE_EQ(back->model.side[0].intermediate_stiffener_distance, 145.0);

  // Two-sided beam-to-column joints with stiffeners lose them, and the
  // column stiffener runs between the flanges.
  Set_App(153);
  JointData* k = New_Joint();
  Reset_Joint_Data(k);
  k->model.sides = SIDES_BOTH;
  k->model.column.stiffener_count = 1;
  k->model.column.stiffener.length = 200.0;  // shorter than 270 − 26
  for (ConnectionSide& side : k->model.side) {
    side.intermediate_stiffeners = 1;
    side.intermediate_stiffener_distance = 100.0;
  }
  Platform_Log_Clear();
  back = Read_Layout(k, 20, 42, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  for (const ConnectionSide& side : back->model.side) {
    EXPECT_EQ(side.intermediate_stiffeners, 0);
    EXPECT_EQ(side.intermediate_stiffener_distance, 0.0);
  }
  EXPECT_EQ(back->model.column.stiffener.length, 0.0);
  EXPECT_EQ(Log_With("MSG Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"), 2);
  EXPECT_EQ(Log_With("MSG Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"), 1);
  // From block 43 on the reader keeps them without a notice; the data check
  // after the read removes them from a two-sided joint all the same.
  Platform_Log_Clear();
  back = Read_Layout(k, 20, 43, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_EQ(Log_With("Zwischensteifen"), 0);
  EXPECT_EQ(back->model.side[1].intermediate_stiffeners, 0);
}

// The question about the local shear resistance of files before version 50.
TEST_F(OldLayout, LocalShearQuestion) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);  // end-plate side, shear included
  int result = -1;
  Platform_Queue_Answer(1);
  JointData* back = Read_Layout(j, 20, 49, &result);
  EXPECT_EQ(back->model.local_shear_resistance, 0);
  Platform_Queue_Answer(0);
  back = Read_Layout(j, 20, 49, &result);
  EXPECT_EQ(back->model.local_shear_resistance, 1);
  Platform_Log_Clear();
  back = Read_Layout(j, 20, 50, &result);
  EXPECT_EQ(Log_With("ASK"), 0);
  g_batch_mode = 1;
  Platform_Queue_Answer(1);  // never asked in batch mode
  back = Read_Layout(j, 20, 49, &result);
  EXPECT_EQ(back->model.local_shear_resistance, 1);
}

TEST_F(OldLayout, MigrationsOfTheFormat) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  j->check_welds = 1;
  int result = -1;
  Platform_Log_Clear();
  Read_Layout(j, 11, 52, &result);
  EXPECT_EQ(Log_With("MSG *** Nachweis der Schweißnähte ***"), 1);
  EXPECT_EQ(Log_With("MSG Jetzt erfolgt ein zusätzlicher Nachweis, der deaktiviert werden kann (s. weitere Einstellungen)"), 1);
  Platform_Log_Clear();
  Read_Layout(j, 18, 52, &result);
  EXPECT_EQ(Log_With("MSG ***"), 0);
  j->check_welds = 0;
  j->partial_forces_method = 1;
  Platform_Log_Clear();
  Read_Layout(j, 13, 52, &result);
  EXPECT_EQ(Log_With("MSG *** Grundkomponenten mit Teilschnittgrößen ***"), 1);
  // A column end distance in an old beam-to-column joint makes the options
  // the user's; application 153 knows no corner variant.
  g_batch_mode = 1;
  j->custom_settings = 0;
  j->model.side[0].column_end_distance = 50.0;
  JointData* back = Read_Layout(j, 10, 52, &result);
  EXPECT_EQ(back->custom_settings, 1);
  EXPECT_EQ(back->model.corner_variant, 0);
  back = Read_Layout(j, 11, 52, &result);
  EXPECT_EQ(back->custom_settings, 0);
  Set_App(154);
  JointData* k = New_Joint();
  Reset_Joint_Data(k);
  k->model.corner_variant = 0;
  back = Read_Layout(k, 20, 52, &result);
  EXPECT_EQ(back->model.corner_variant, 1);
  // A T-joint without the equilibrium option keeps its options as given.
  k->model.connection_type = JOINT_T_JOINT;
  k->model.sides = SIDES_BOTH;
  k->custom_settings = 0;
  k->equilibrium_column_forces = 0;
  back = Read_Layout(k, 20, 52, &result);
  EXPECT_EQ(back->model.connection_type, JOINT_T_JOINT);
  EXPECT_EQ(back->custom_settings, 1);
}

TEST_F(OldLayout, ImprovedGroupsNotice) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  j->model.group_consideration = 0;
  int result = -1;
  Platform_Log_Clear();
  Read_Layout(j, 20, 52, &result);
  EXPECT_EQ(Log_With("MSG Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde implementiert."), 1);
  j->model.group_consideration = 2;
  Platform_Log_Clear();
  Read_Layout(j, 20, 52, &result);
  EXPECT_EQ(Log_With("MSG Ein verbessertes Verfahren"), 0);
}

// The upgrade's notice names every setting that the next save changes, with
// the value the file holds and the one it gets; what it lists is what the
// default options then do. A position as the program writes it today gets
// no notice.
TEST_F(OldLayout, UpgradeNoticeListsTheSettingsItChanges) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  ConnectionModel& m = j->model;
  m.group_consideration = 0;
  m.tstub_alternative = 0;
  m.skip_block_tearing = 1;
  int result = -1;
  Platform_Log_Clear();
  JointData* back = Read_Layout(j, 20, 52, &result);
  ASSERT_EQ(result, JOINT_READ_OK) << Joint_Read_Last_Stop()->field;
  EXPECT_EQ(Log_With("MSG Beim Sichern werden folgende Einstellungen geändert (bisher -> neu):"), 1);
  EXPECT_EQ(Log_With("MSG Berücksichtigung der Schraubengruppen (0 der maßgeb., 2 aller) (m.group_consideration): 0 -> 2"), 1);
  EXPECT_EQ(Log_With("MSG T-Stummel: alternatives Verfahren (m.tstub_alternative): 0 -> 1"), 1);
  EXPECT_EQ(Log_With("MSG Blockversagen NICHT untersuchen (m.skip_block_tearing): 1 -> 0"), 1);
  JointUpgradeChanges changes;
  Joint_Upgrade_Changes(back, &changes);
  EXPECT_EQ(Log_With(" -> "), changes.count + 1) << "one line per change and the heading";
  JointData* saved = back;
  Default_Joint_Options(saved);
  EXPECT_EQ(saved->model.group_consideration, 2);
  EXPECT_EQ(saved->model.tstub_alternative, 1);
  EXPECT_EQ(saved->model.skip_block_tearing, 0);
  JointUpgradeChanges none;
  Joint_Upgrade_Changes(saved, &none);
  EXPECT_EQ(none.count, 0) << "a second save changes nothing more";
  // The same position in today's form, as the save writes it.
  Platform_Log_Clear();
  Read_Layout(saved, 20, 52, &result);
  ASSERT_EQ(result, JOINT_READ_OK);
  EXPECT_EQ(Log_With("MSG Ein verbessertes Verfahren"), 0);
  EXPECT_EQ(Log_With(" -> "), 0);
}

}  // namespace
