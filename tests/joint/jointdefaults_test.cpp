// Defaults of the joint record per application, the application rules, the
// option defaults, the spread of the uniform grade and bolt, and the check of
// the profile kinds of a member.

#include <gtest/gtest.h>

#include <string>

#include "../oli/olitext_fixture.h"
#include "elements/fastener.h"
#include "joint/jointdefaults.h"
#include "joint_fixture.h"
#include "nad/nad.h"

namespace {

using Defaults = JointTest;

void Expect_HE280A(const ProfileRecord& p) {
  EXPECT_EQ(p.status, PROFILE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_H);
  EXPECT_EQ(std::string(p.name), "HE280A");
  EXPECT_NEAR(p.h, 270.0, 1e-4);  // EN 10365: HE 280 A 270 × 280 × 8 × 13
  EXPECT_NEAR(p.t_fo, 13.0, 1e-5);
}

std::vector<const FastenerRecord*> Splice_Fasteners(const ConnectionModel& m) {
  return {&m.splice_top.bolts_left.fastener,    &m.splice_top.bolts_right.fastener,
          &m.splice_web.bolts_left.fastener,    &m.splice_web.bolts_right.fastener,
          &m.splice_bottom.bolts_left.fastener, &m.splice_bottom.bolts_right.fastener};
}

TEST_F(Defaults, ClearedRecord) {
  JointData* j = New_Joint();
  Set_Ec3_Edition(1);
  Clear_Joint_Data(j);
  EXPECT_EQ(j->ec3_edition, 0);
  EXPECT_EQ(j->partial_factors.from_annex, 1);
  EXPECT_GT(j->partial_factors.gamma_M2, 1.0);  // from the annex in force
  EXPECT_EQ(j->component_mask, 790271);
  EXPECT_EQ(j->uniform_grade, 1);
  EXPECT_EQ(j->uniform_material.grade, 0);
  EXPECT_EQ(j->uniform_fastener.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(j->uniform_fastener.grade_index, FASTENER_GRADE_10_9);
  EXPECT_EQ(j->section_check_method, 1);
  EXPECT_EQ(j->check_web_stiffeners, 1);
  EXPECT_EQ(j->check_column_web_panel, 1);
  EXPECT_EQ(j->check_members_too, 1);
  EXPECT_EQ(j->loads.count, 1);
  EXPECT_EQ(j->loads.kind, LOADS_AT_AXES_INTERSECTION);
  EXPECT_EQ(j->print_control.annex_parameters, 0);
  EXPECT_EQ(j->print_control.additional_info, 0);
  EXPECT_EQ(j->print_control.intermediate_results, 0);
  EXPECT_EQ(j->print_control.sketches, 1);
  EXPECT_EQ(j->model.side[0].member.beam_profile.type, PROFILE_DEFAULT);
  Clear_Joint_Data(nullptr);
  Reset_Joint_Data(nullptr);
}

// A new position of each application.
TEST_F(Defaults, NewPositionPerApplication) {
  {
    Set_App(154);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    const ConnectionModel& m = j->model;
    EXPECT_EQ(m.connection_type, JOINT_FRAME_CORNER);
    EXPECT_EQ(m.sides, SIDES_RIGHT);
    EXPECT_EQ(j->ec3_edition, 1);
    EXPECT_EQ(g_ec3_edition, 1);
    Expect_HE280A(m.column.profile);
    Expect_HE280A(m.side[0].member.beam_profile);
    const ConnectionSide& s = m.side[0];
    EXPECT_EQ(s.side_kind, SIDE_END_PLATE);
    EXPECT_EQ(s.end_plate.thickness, 20.0);
    EXPECT_EQ(s.end_plate.width, 280.0);
    EXPECT_EQ(s.end_plate_overhang_top, 20.0);
    EXPECT_EQ(s.end_plate_overhang_bottom, 20.0);
    EXPECT_EQ(s.bolt_rows, 2);
    // Rows taken one by one in automatic groups: the data check of the new
    // model gives every row group all rows.
    EXPECT_EQ(s.tension_rows_top, 2);
    EXPECT_EQ(s.shear_rows_top, 2);
    EXPECT_EQ(s.bolt_e_top, 70.0);
    EXPECT_EQ(s.row_pitch[0], 170.0);
    EXPECT_EQ(m.column.stiffener_count, 1);
    EXPECT_NEAR(m.column.stiffener.thickness, 13.0, 1e-5);  // the beam's upper flange
    EXPECT_EQ(m.column.stiffener_weld_flange, 4.0);
    EXPECT_EQ(j->equilibrium_column_forces, 1);
    EXPECT_EQ(j->separate_graphics_window, 1);
    EXPECT_EQ(j->partial_forces_method, 0);
  }
  {
    Set_App(165);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    const ConnectionModel& m = j->model;
    EXPECT_EQ(m.connection_type, JOINT_BEAM_SPLICE);
    EXPECT_EQ(m.side[0].side_kind, SIDE_SPLICE_PLATES);
    EXPECT_EQ(m.splice_web.outer_plate.width, 190.0);
    EXPECT_EQ(m.splice_top.bolts_left.rows, 3);
    EXPECT_EQ(j->uniform_fastener.size_index, 5);
    EXPECT_NEAR(j->uniform_fastener.diameter, 16.0, 1e-9);
    for (const FastenerRecord* f : Splice_Fasteners(m)) EXPECT_EQ(f->size_index, 5);
    EXPECT_EQ(m.side[0].bolts.size_index, 5);
    EXPECT_EQ(j->partial_forces_method, 1);
    EXPECT_EQ(j->check_welds, 0);
    EXPECT_EQ(j->check_component_method, 0);
    EXPECT_EQ(j->custom_settings, 1);
    EXPECT_EQ(j->print_control.sketches, 0);
    EXPECT_EQ(j->print_control.intermediate_results, 1);
  }
  {
    Set_App(161);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    const ConnectionSide& s = j->model.side[0];
    EXPECT_EQ(j->model.connection_type, JOINT_BEAM_SPLICE);
    EXPECT_EQ(s.separation_layer_mode, LAYER_APPROVED_2029);
    EXPECT_EQ(s.bolts_thread_in_shear_plane, 1);
    EXPECT_EQ(j->check_additional, 1);
    EXPECT_EQ(j->check_buckling, 0);
  }
  {
    Set_App(153);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    const ConnectionModel& m = j->model;
    const ConnectionSide& s = m.side[0];
    EXPECT_EQ(m.connection_type, JOINT_BEAM_COLUMN);
    EXPECT_EQ(s.end_plate_overhang_top, 80.0);
    EXPECT_EQ(s.bolt_rows, 3);
    EXPECT_EQ(s.tension_rows_top, 3);  // all rows, as above
    EXPECT_EQ(s.row_pitch[0], 90.0);
    EXPECT_EQ(s.row_pitch[1], 170.0);
    EXPECT_EQ(s.bolt_e2, 50.0);
    EXPECT_EQ(s.bolt_w, 55.0);
    EXPECT_EQ(s.angle_rows, 2);
    EXPECT_EQ(s.angle_pitch, 70.0);
    EXPECT_EQ(s.welds[0].throat, 4.0);
    EXPECT_EQ(s.welds[2].length, 130.0);
    EXPECT_EQ(s.bolts_thread_in_shear_plane, 0);
    EXPECT_EQ(m.column.stiffener_count, 0);
    EXPECT_EQ(m.tension_strap_rows, 2);
    EXPECT_EQ(m.tension_strap_t, 0.0);  // a beam-to-column joint has no strap: the check clears the 15 mm
    EXPECT_NEAR(m.tension_strap_l, 470.0, 1e-4);  // column height + 200
    EXPECT_EQ(m.tension_strap_pitch[0], 80.0);
    EXPECT_EQ(m.web_splice_centring, 1);
    EXPECT_EQ(m.rows_individually, 1);
    EXPECT_EQ(m.side[1].bolt_rows, 3);  // both sides get the defaults
    EXPECT_EQ(j->equilibrium_column_forces, 0);
  }
}

// No series list holds L 150 × 90 × 12: the default angle is set by its
// dimensions and validated, never the library's not-found profile.
TEST_F(Defaults, DefaultAngle) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  const ConnectionSide& s = j->model.side[0];
  const ProfileRecord& a = s.angle_profile;
  EXPECT_EQ(a.status, PROFILE_PARAMETRISED);
  EXPECT_EQ(a.type, PROFILE_ANGLE);
  EXPECT_EQ(a.h, 150.0);
  EXPECT_EQ(a.b_fo, 90.0);
  EXPECT_EQ(a.t_w, 12.0);
  EXPECT_EQ(a.t_fo, 12.0);
  EXPECT_EQ(a.r_o, 12.0);
  EXPECT_EQ(a.material.grade, 0);
  EXPECT_EQ(std::string(a.name).find("???"), std::string::npos);
  // Hand: two legs less their overlap 12·(150 + 90 − 12) = 2736, plus the
  // root fillet (1 − π/4)·12² = 30.90, less two toe roundings (1 − π/4)·6²
  // = 7.73 each: A = 2751.45 mm².
  EXPECT_NEAR(a.A, 2751.45, 0.01);
  EXPECT_EQ(s.angle_length, 200.0);
  EXPECT_EQ(s.angle_gap, 6.0);
  // Centroid below the top of the long leg, without the radii: (1800·75 +
  // 936·144)/2736 = 98.6 mm; the root fillet moves it down a little.
  EXPECT_NEAR(a.z_s, 98.6, 1.0);
  EXPECT_GT(a.I_y, 0.0);
  ProfileRecord p;
  EXPECT_EQ(Joint_Default_Angle(&p), 0);  // validated
}

TEST_F(Defaults, ApplicationRulesOnTheModel) {
  struct Case {
    int app, type, sides, kind, layer;
    int type_after, sides_after, kind_after, layer_after, variant_after;
  };
  const Case cases[] = {
      {153, JOINT_FRAME_CORNER, SIDES_BOTH, 1, 0, JOINT_BEAM_COLUMN, SIDES_RIGHT, 1, 0, 1},
      {153, JOINT_T_JOINT, SIDES_BOTH, 1, 0, JOINT_BEAM_COLUMN, SIDES_BOTH, 1, 0, 1},
      {153, JOINT_BEAM_SPLICE, SIDES_BOTH, SIDE_SPLICE_PLATES, 0, JOINT_BEAM_SPLICE, SIDES_RIGHT, SIDE_END_PLATE, 0, 1},
      {153, JOINT_BEAM_COLUMN, SIDES_BOTH, 0, 0, JOINT_BEAM_COLUMN, SIDES_BOTH, 0, 0, 1},
      {154, JOINT_BEAM_COLUMN, SIDES_BOTH, 1, 0, JOINT_T_JOINT, SIDES_BOTH, 1, 0, 1},
      {154, JOINT_BEAM_COLUMN, SIDES_LEFT, 1, 0, JOINT_FRAME_CORNER, SIDES_LEFT, 1, 0, 1},
      {154, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, 0, JOINT_FRAME_CORNER, SIDES_RIGHT, 1, 0, 1},
      {161, JOINT_BEAM_COLUMN, SIDES_BOTH, 0, 0, JOINT_BEAM_SPLICE, SIDES_RIGHT, SIDE_END_PLATE, 2, 1},
      {161, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, 1, JOINT_BEAM_SPLICE, SIDES_RIGHT, SIDE_END_PLATE, 1, 1},
      {165, JOINT_FRAME_CORNER, SIDES_BOTH, 1, 0, JOINT_BEAM_SPLICE, SIDES_RIGHT, SIDE_SPLICE_PLATES, 0, 1},
      {167, JOINT_BEAM_COLUMN, SIDES_RIGHT, 1, 0, JOINT_BEAM_SPLICE, SIDES_RIGHT, SIDE_SPLICE_PLATES, 0, 1},
  };
  for (const Case& c : cases) {
    Set_App(c.app);
    ConnectionModel* m = new ConnectionModel();
    Init_Connection_Model(m);
    m->connection_type = c.type;
    m->sides = c.sides;
    m->side[0].side_kind = c.kind;
    m->side[0].separation_layer_mode = c.layer;
    m->side[0].member.stiffener_count = 1;
    m->side[0].member.beam_angle = 5.0;
    Restrict_Connection_Types(m);
    EXPECT_EQ(m->connection_type, c.type_after) << c.app << " " << c.type;
    EXPECT_EQ(m->sides, c.sides_after) << c.app << " " << c.type;
    EXPECT_EQ(m->side[0].side_kind, c.kind_after) << c.app << " " << c.type;
    EXPECT_EQ(m->side[0].separation_layer_mode, c.layer_after) << c.app << " " << c.type;
    EXPECT_EQ(m->corner_variant, c.variant_after) << c.app << " " << c.type;
    bool splice_app = c.app == 161 || c.app >= 165;
    EXPECT_EQ(m->side[0].member.stiffener_count, splice_app ? 0 : 1) << c.app;
    EXPECT_EQ(m->side[0].member.beam_angle, c.app >= 165 ? 0.0 : 5.0) << c.app;
    delete m;
  }
  EXPECT_EQ(Is_Frame_Corner_Variant_Enabled(), 1);
}

TEST_F(Defaults, ApplicationOptions) {
  Set_App(154);
  JointData* j = New_Joint();
  Clear_Joint_Data(j);
  j->model.connection_type = JOINT_T_JOINT;
  j->equilibrium_column_forces = 0;
  j->check_column_web_panel = 0;
  Apply_Application_Defaults(j);
  EXPECT_EQ(j->equilibrium_column_forces, 0);  // not for a T-joint
  EXPECT_EQ(j->check_column_web_panel, 1);
  Set_App(161);
  j->custom_settings = 1;
  j->check_rotational_stiffness = 1;
  Apply_Application_Defaults(j);
  EXPECT_EQ(j->custom_settings, 0);
  EXPECT_EQ(j->check_rotational_stiffness, 0);
  EXPECT_EQ(j->check_additional, 1);
}

// With "weitere Einstellungen" the options stay; the grade and bolt are still
// spread.
TEST_F(Defaults, JointOptions) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  j->custom_settings = 1;
  j->do_checks = 0;
  j->check_additional = 0;
  j->model.group_consideration = 0;
  j->model.tstub_welds = 0;
  j->model.side[0].bolts.size_index = 3;
  j->model.side[0].column_end_distance = 30.0;
  EXPECT_EQ(Default_Joint_Options(j), 1);
  EXPECT_EQ(j->do_checks, 0);
  EXPECT_EQ(j->check_additional, 0);
  EXPECT_EQ(j->model.group_consideration, 0);
  EXPECT_EQ(j->model.tstub_welds, 0);
  EXPECT_EQ(j->model.side[0].column_end_distance, 30.0);
  EXPECT_EQ(j->model.side[0].bolts.size_index, FASTENER_SIZE_M20);  // spread
  EXPECT_EQ(j->model.model_uniform_bolts, 1);

  j->custom_settings = 0;
  j->calc_scope = 1;
  j->model.tstub_check = 2;
  Set_Ec3_Edition(0);
  j->ec3_edition = 0;
  j->model.side[0].member.web_plate.width = 100.0;
  j->model.column.web_plate.width = 100.0;
  Default_Joint_Options(j);
  EXPECT_EQ(j->do_checks, 1);
  EXPECT_EQ(j->check_additional, 1);
  EXPECT_EQ(j->calc_scope, 0);
  EXPECT_EQ(j->model.group_consideration, 2);
  EXPECT_EQ(j->model.tstub_welds, 1);
  EXPECT_EQ(j->model.tstub_check, 1);
  EXPECT_EQ(j->model.side[0].column_end_distance, 0.0);
  EXPECT_EQ(j->model.side[0].member.web_plate.width, 0.0);  // under the 2010 rules
  EXPECT_EQ(j->model.column.web_plate.width, 0.0);
  EXPECT_EQ(j->model.side[0].flange_reinforcement.width, 80.0);  // 4 d of M20
  EXPECT_EQ(j->model.tension_plate.thickness, 0.0);
  // Under the 2025 rules the web-plate widths stay.
  j->ec3_edition = 1;
  Set_Ec3_Edition(1);
  j->model.column.web_plate.width = 100.0;
  Default_Joint_Options(j);
  EXPECT_EQ(j->model.column.web_plate.width, 100.0);
  Default_Connection_Options(nullptr, 0);
  j->model.tstub_check = 2;
  Default_Connection_Options(&j->model, 1);
  EXPECT_EQ(j->model.tstub_check, 2);
}

// S355 under the 2010 rules (EN 1993-1-1 Table 3.1 as the grade table holds
// it): f_y 355 / f_u 490 N/mm² up to 40 mm, 335 / 470 from 40 to 80 mm.
TEST_F(Defaults, UniformGradeAndBolt) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  j->ec3_edition = 0;  // the 2010 tables
  ConnectionModel& m = j->model;
  m.sides = SIDES_BOTH;
  // IPE 300 of EN 10365: h 300, t_w 7.1, b 150, t_f 10.7, r 15.
  ProfileRecord ipe = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  Profile_Copy(&ipe, &m.side[0].member.beam_profile);
  m.side[0].end_plate.thickness = 20.0;
  m.side[1].end_plate.thickness = 50.0;
  j->uniform_material.grade = 2;  // S355
  j->uniform_fastener.size_index = FASTENER_SIZE_M20;
  j->uniform_fastener.grade_index = FASTENER_GRADE_10_9;
  for (ConnectionSide& s : m.side) {
    s.bolts.size_index = 3;
    s.angle_bolts.size_index = 3;
  }
  m.tension_strap_bolts.size_index = 3;
  m.splice_web.bolts_right.fastener.size_index = 3;
  EXPECT_EQ(Apply_Uniform_Settings(j), 1);
  const MaterialRecord& beam = m.side[0].member.beam_profile.material;
  EXPECT_EQ(beam.grade, 2);
  EXPECT_DOUBLE_EQ(beam.yield_strength, 355.0);
  EXPECT_DOUBLE_EQ(beam.tensile_strength, 490.0);
  EXPECT_DOUBLE_EQ(m.side[0].end_plate.material.yield_strength, 355.0);
  EXPECT_DOUBLE_EQ(m.side[0].end_plate.material.tensile_strength, 490.0);
  EXPECT_DOUBLE_EQ(m.side[1].end_plate.material.yield_strength, 335.0);
  EXPECT_DOUBLE_EQ(m.side[1].end_plate.material.tensile_strength, 470.0);
  EXPECT_EQ(m.column.profile.material.grade, 2);
  EXPECT_EQ(m.splice_top.outer_plate.material.grade, 2);
  EXPECT_EQ(m.model_uniform_grade, 1);
  for (const ConnectionSide& s : m.side) {
    EXPECT_EQ(s.bolts.size_index, FASTENER_SIZE_M20);
    EXPECT_EQ(s.angle_bolts.size_index, FASTENER_SIZE_M20);
    EXPECT_EQ(s.bolts.grade_index, FASTENER_GRADE_10_9);
  }
  for (const FastenerRecord* f : Splice_Fasteners(m)) EXPECT_EQ(f->size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(m.tension_strap_bolts.size_index, FASTENER_SIZE_M20);
  // Without the uniform switches nothing is spread.
  j->uniform_bolts = 0;
  j->uniform_grade = 0;
  m.side[0].bolts.size_index = 3;
  m.side[0].end_plate.material.grade = 0;
  EXPECT_EQ(Apply_Uniform_Settings(j), 0);
  EXPECT_EQ(m.side[0].bolts.size_index, 3);
  EXPECT_EQ(m.side[0].end_plate.material.grade, 0);
  EXPECT_EQ(m.model_uniform_bolts, 0);
}

class ProfileKind : public JointTest {
 protected:
  DocCapture doc_;
};

TEST_F(ProfileKind, AnglesAreRefusedWhereDoubleTProfilesAreAsked) {
  ProfileRecord angle;
  Joint_Default_Angle(&angle);
  const int i_only[] = {PROFILE_KIND_I, PROFILE_KIND_LIST_END};
  Platform_Log_Clear();
  EXPECT_EQ(Check_Member_Profile_Kind(&angle, i_only, doc_.f, 1, "Trägerprofil rechts: "), 1);
  EXPECT_EQ(Log_With("MSG Trägerprofil rechts: Es sind nur Doppel-T-Profile zugelassen!"), 1);
  Oli_End_Text_Block(doc_.f);
  EXPECT_NE(doc_.Bytes().find("Trägerprofil rechts: Es sind nur Doppel-T-Profile zugelassen!"), std::string::npos);

  const int several[] = {PROFILE_KIND_I, PROFILE_KIND_FLAT, 5, PROFILE_KIND_LIST_END};
  Platform_Log_Clear();
  EXPECT_EQ(Check_Member_Profile_Kind(&angle, several, nullptr, 1, ""), 1);
  EXPECT_EQ(Log_With("MSG Es sind nur Doppel-T-Profile, Flachstähle zugelassen!"), 1);
  // A prefix of more than 50 characters keeps 49.
  std::string prefix(60, 'p');
  Platform_Log_Clear();
  Check_Member_Profile_Kind(&angle, i_only, nullptr, 1, prefix.c_str());
  EXPECT_EQ(Log_With("MSG " + std::string(49, 'p') + "Es sind nur"), 1);
  // No name to list: nothing is shown.
  const int unnamed[] = {5, 7, PROFILE_KIND_LIST_END};
  Platform_Log_Clear();
  EXPECT_EQ(Check_Member_Profile_Kind(&angle, unnamed, nullptr, 1, ""), 1);
  EXPECT_EQ(Log_With("Es sind nur"), 0);
}

TEST_F(ProfileKind, PassingProfiles) {
  const int i_only[] = {PROFILE_KIND_I, PROFILE_KIND_LIST_END};
  ProfileRecord he;
  Profile_Default_HE280A(&he);  // an H profile is of the I kind
  he.A = 0.0;
  EXPECT_EQ(Check_Member_Profile_Kind(&he, i_only, nullptr, 1, ""), 0);
  EXPECT_GT(he.A, 9000.0);  // validated: HE 280 A has A = 97.3 cm²
  ProfileRecord none;
  Profile_Init(&none);
  none.status = PROFILE_NONE;
  none.type = PROFILE_ANGLE;
  EXPECT_EQ(Check_Member_Profile_Kind(&none, i_only, nullptr, 1, ""), 0);
  ProfileRecord angle;
  Joint_Default_Angle(&angle);
  const int angles[] = {PROFILE_KIND_ANGLE, PROFILE_KIND_LIST_END};
  EXPECT_EQ(Check_Member_Profile_Kind(&angle, angles, nullptr, 0, ""), 0);
  const int empty[] = {PROFILE_KIND_LIST_END};
  EXPECT_EQ(Check_Member_Profile_Kind(&angle, empty, nullptr, 1, ""), 0);
  EXPECT_EQ(Check_Member_Profile_Kind(nullptr, i_only, nullptr, 1, ""), 0);
  EXPECT_EQ(Check_Member_Profile_Kind(&angle, nullptr, nullptr, 1, ""), 0);
}

}  // namespace
