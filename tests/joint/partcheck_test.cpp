// The part checks of the data check: separation layer, ribs, rows in the
// overhang, cover plates of a flat-bar splice, column end distances of
// two-sided joints, the parts themselves and the side groups of the
// printout.

#include <gtest/gtest.h>

#include <string>

#include "datacheck_fixture.h"
#include "joint/partcheck.h"

namespace {

using Parts = DataCheckTest;

// The layer is the end plate less the edge distance ü_e = 10 all round.
TEST_F(Parts, SeparationLayerSize) {
  struct Case {
    double b_p, l_p;
    int error;
    bool note;
  };
  // b_e 1000, l_e 1250: a layer in parts, no error; b_e 1250, l_e 1000: too big.
  for (Case c : {Case{1020.0, 1270.0, 0, true}, Case{1270.0, 1020.0, 1, false}, Case{300.0, 400.0, 0, false}}) {
    JointData* j = Default_Joint(161);
    ConnectionModel& m = j->model;
    m.tstub_check = 0;
    ConnectionSide& s = m.side[0];
    s.end_plate.width = c.b_p;
    // l_p = h_p,o + h_p,u + 270, the rows below the top overhang.
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = (c.l_p - 270.0) / 2.0;
    s.bolt_e_top = s.end_plate_overhang_top + 20.0;
    DocCapture out;
    EXPECT_EQ(Check(&m, out.f, 1, 1), c.error) << c.b_p << out.Bytes();
    EXPECT_NEAR(s.separation_layer.width, c.b_p - 20.0, 1e-5);
    EXPECT_NEAR(s.separation_layer.length, c.l_p - 20.0, 1e-4);
    std::string text = out.Bytes();
    EXPECT_EQ(Has(text, std::string("Die maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss "
                                    "mehrteilig eingebaut werden ") +
                            Verdict_Note_Mark()),
              c.note)
        << text;
    EXPECT_EQ(Has(text, "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten"), c.error == 1);
    EXPECT_EQ(Boxes_With("Maximale Trennschichtgröße überschritten!"), c.error);
    EXPECT_EQ(s.separation_layer_gamma, 1.0);
    EXPECT_EQ(s.separation_layer.material.modulus, 0.0);
    Platform_Log_Clear();
  }
}

TEST_F(Parts, SeparationLayerThickness) {
  struct Case {
    double t_p, t_e, kept;
    int error;
  };
  // t_e ≤ max(t_p, 20): 25 on 20 becomes 20; 15 on 12 stays and is thicker.
  for (Case c : {Case{20.0, 25.0, 20.0, 0}, Case{12.0, 15.0, 15.0, 1}, Case{25.0, 22.0, 22.0, 0}}) {
    JointData* j = Default_Joint(161);
    ConnectionModel& m = j->model;
    m.tstub_check = 0;
    ConnectionSide& s = m.side[0];
    s.end_plate.thickness = c.t_p;
    s.separation_layer.thickness = c.t_e;
    DocCapture out;
    EXPECT_EQ(Check(&m, out.f, 1, 1), c.error) << c.t_p;
    EXPECT_EQ(s.separation_layer.thickness, c.kept);
    EXPECT_EQ(Has(out.Bytes(), "Die Trennschichtdicke ist größer als die Stirnblechdicke"), c.error == 1);
    EXPECT_EQ(Boxes_With("Trennschichtdicke größer Stirnblechdicke!"), c.error);
    Platform_Log_Clear();
  }
}

// Ribs on the top flange of the default joint (overhang 80 mm).
TEST_F(Parts, RibSlopeAndWeld) {
  struct Case {
    double l_R, b_R;
    int edition;
    bool low_note;
  };
  // l_R = b_R (45°): no note; l_R/b_R = 0.5 (26.6°): the "<" note under 2025 only.
  for (Case c : {Case{60.0, 60.0, 1, false}, Case{60.0, 120.0, 1, true}, Case{60.0, 120.0, 0, false}}) {
    JointData* j = Default_Joint(153);
    Set_Ec3_Edition(c.edition);
    ConnectionSide& s = j->model.side[0];
    s.rib_on = 1;
    s.rib_position = 1;
    s.rib_plate.thickness = 10.0;
    s.rib_plate.length = c.l_R;
    s.rib_plate.width = c.b_R;
    s.rib_weld = 2.0;
    g_ec3_condition_note_pending = 0;
    DocCapture out;
    EXPECT_EQ(Check(&j->model, out.f), 0) << out.Bytes();
    std::string text = out.Bytes();
    EXPECT_EQ(Has(text, std::string("Dreieckrippe: Blechlänge/Blechbreite < 0.58 ") + Verdict_Ec3_Condition_Mark()),
              c.low_note)
        << text;
    EXPECT_FALSE(Has(text, "Blechlänge/Blechbreite >"));
    EXPECT_EQ(g_ec3_condition_note_pending, c.low_note ? 1 : 0);
    EXPECT_EQ(s.rib_weld, 3.0);
    EXPECT_TRUE(Has(text, "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r < 3.0 mm, wird auf a╬\\R╬r = 3.0 mm gesetzt.\n"));
  }
  // Longer than the overhang of 80 mm: an error with its box.
  JointData* j = Default_Joint(153);
  ConnectionSide& s = j->model.side[0];
  s.rib_on = 1;
  s.rib_position = 1;
  s.rib_plate.thickness = 10.0;
  s.rib_plate.length = 90.0;
  EXPECT_EQ(Check(&j->model, nullptr, 1, 1), 1);
  EXPECT_EQ(Boxes_With("Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"), 1);
}

// The top overhang of 80 mm holds the first row at 40; a second row at
// 40 + p_1 within it is one too many.
TEST_F(Parts, RowsInTheTopOverhang) {
  for (double p1 : {90.0, 30.0}) {
    JointData* j = Default_Joint(153);
    j->model.tstub_check = 0;
    j->model.side[0].row_pitch[0] = p1;
    DocCapture out;
    int error = p1 < 40.0 ? 1 : 0;
    EXPECT_EQ(Check(&j->model, out.f, 1, 1), error) << p1;
    EXPECT_EQ(Has(out.Bytes(), "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden"),
              error == 1);
    EXPECT_EQ(Boxes_With("Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !"), error);
    Platform_Log_Clear();
  }
}

TEST_F(Parts, FlatBarSplice) {
  for (int web : {1, 0}) {
    JointData* j = Default_Joint(165);
    ConnectionModel& m = j->model;
    Profile_Default_Flat_100x10(&m.side[0].member.beam_profile);
    Profile_Default_Flat_100x10(&m.side[1].member.beam_profile);
    m.splice_web.outer_on = web;
    m.splice_contact = 1;
    DocCapture out;
    EXPECT_EQ(Check(&m, out.f, 1, 1), web ? 0 : 1) << out.Bytes();
    EXPECT_EQ(m.splice_top.outer_on, 0);
    EXPECT_EQ(m.splice_bottom.outer_on, 0);
    EXPECT_EQ(m.splice_contact, 0);  // flat bars carry no compression by contact
    EXPECT_EQ(Has(out.Bytes(), "Laschenstoß: keine Laschen vorhanden!\n"), web == 0);
    EXPECT_EQ(Boxes_With("Laschenstoß: keine Laschen vorhanden!"), web ? 0 : 1);
    Platform_Log_Clear();
  }
  // An L profile as the beam of a splice is not allowed.
  JointData* j = Default_Joint(165);
  Joint_Default_Angle(&j->model.side[0].member.beam_profile);
  DocCapture out;
  EXPECT_EQ(Check(&j->model, out.f), 1);
  EXPECT_TRUE(Has(out.Bytes(), "Trägerprofil: Es sind nur Doppel-T-Profile, Flachstähle zugelassen!")) << out.Bytes();
}

// The left side's column end distance follows from the right side's (two
// sides, Δv = 20 mm): right e_o 40 and overhang 80, left e_o 50 and overhang 30.
TEST_F(Parts, ColumnEndDistancesOfTwoSides) {
  struct Case {
    int right_kind, left_kind;
    double right, left_overhang;
    double expected_right, expected_left;
  };
  const Case cases[] = {
      // bolted, bolted: x = 100 − 40 + 80 + 20 − 30 + 50 = 180
      {SIDE_END_PLATE, SIDE_END_PLATE, 100.0, 30.0, 100.0, 180.0},
      // bolted, bolted, x = 40 − 40 + 80 + 20 − 150 + 50 = 0 < 50: e'_l = 50,
      // e'_r = 40 − 20 + 150 − 80 = 90
      {SIDE_END_PLATE, SIDE_END_PLATE, 40.0, 150.0, 90.0, 50.0},
      // bolted, welded: 100 − 40 + 80 + 20 = 160
      {SIDE_END_PLATE, SIDE_WELDED, 100.0, 30.0, 100.0, 160.0},
      // welded, bolted: y = 100 + 20 − 30 = 90, e'_l = 90 + 50 = 140
      {SIDE_WELDED, SIDE_END_PLATE, 100.0, 30.0, 100.0, 140.0},
      // welded, welded: 100 + 20 = 120
      {SIDE_WELDED, SIDE_WELDED, 100.0, 30.0, 100.0, 120.0},
      // the column goes on
      {SIDE_END_PLATE, SIDE_END_PLATE, 0.0, 30.0, 0.0, 0.0},
      // bolted right raised to its e_o 40 first: x = 40 − 40 + 80 + 20 − 30 + 50 = 120
      {SIDE_END_PLATE, SIDE_END_PLATE, 20.0, 30.0, 40.0, 120.0},
  };
  for (const Case& c : cases) {
    JointData* j = Default_Joint(153);
    ConnectionModel& m = j->model;
    m.sides = SIDES_BOTH;
    m.beam_level_offset = 20.0;
    ConnectionSide& r = m.side[0];
    ConnectionSide& l = m.side[1];
    r.side_kind = c.right_kind;
    l.side_kind = c.left_kind;
    r.bolt_e_top = 40.0;
    l.bolt_e_top = 50.0;
    r.end_plate_overhang_top = 80.0;
    l.end_plate_overhang_top = c.left_overhang;
    r.column_end_distance = c.right;
    l.column_end_distance = 999.0;
    Check(&m);
    EXPECT_NEAR(r.column_end_distance, c.expected_right, 1e-9) << c.right_kind << c.left_kind << " " << c.right;
    EXPECT_NEAR(l.column_end_distance, c.expected_left, 1e-9) << c.right_kind << c.left_kind << " " << c.right;
  }
}

TEST_F(Parts, PartsAndBolts) {
  struct Case {
    const char* what;
    void (*spoil)(ConnectionModel*);
    const char* line;  // expected in the printout
  };
  const Case cases[] = {
      {"end plate", [](ConnectionModel* m) { m->side[0].end_plate.thickness = 0.0; }, "Stirnblech: "},
      {"fitted bolts",
       [](ConnectionModel* m) {
         m->side[0].bolts.fitted = 1;
         m->side[0].bolts_thread_in_shear_plane = 1;
       },
       "Bei Passschrauben liegt der Schaft in der Scherfuge "},
      {"four bolts", [](ConnectionModel* m) { m->side[0].bolts_per_row = 4; },
       "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden "},
      {"angle width",
       [](ConnectionModel* m) {
         m->side[0].side_kind = SIDE_FLANGE_ANGLE;
         m->side[0].angle_length = 0.5;
       },
       "Flanschwinkel: Winkelbreite überprüfen "},
      {"angle gap",
       [](ConnectionModel* m) {
         m->side[0].side_kind = SIDE_FLANGE_ANGLE;
         m->side[0].angle_gap = 13.0;  // the leg is 12 mm thick
       },
       "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels "},
      {"haunch width",
       [](ConnectionModel* m) {
         m->side[0].member.haunch_angle = 10.0;
         m->side[0].member.haunch_length = 400.0;
         m->side[0].member.haunch_flange_b = 300.0;  // the widest part is 280
       },
       "Voutenbreite > 280.0 mm "},
      {"rows outside", [](ConnectionModel* m) { m->side[0].bolt_e_top = 120.0; },
       "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs "},
  };
  for (const Case& c : cases) {
    JointData* j = Default_Joint(153);
    j->model.tstub_check = 0;
    c.spoil(&j->model);
    DocCapture out;
    EXPECT_EQ(Check(&j->model, out.f), 1) << c.what << out.Bytes();
    EXPECT_TRUE(Has(out.Bytes(), c.line)) << c.what << out.Bytes();
  }
}

TEST_F(Parts, WeldedFrameCornerTensionPlate) {
  JointData* j = Default_Joint(154);
  ConnectionModel& m = j->model;
  m.side[0].side_kind = SIDE_WELDED;
  m.tension_plate.thickness = 20.0;
  m.tension_plate.width = 280.0;
  Material_Set_Defaults(&m.tension_plate.material);
  // t_min = min(t_z 20, t_b,fo 13, t_c,fo 13) = 13: a_z,f 15 is too thick.
  m.tension_plate_weld_flange = 15.0;
  m.tension_plate_weld_web = 5.0;
  DocCapture out;
  EXPECT_EQ(Check(&m, out.f, 1, 1), 1);
  EXPECT_TRUE(Has(out.Bytes(), std::string("Schweißnaht am Zugblech a╬\\z,f╬r = 15.0 mm > Blechdicke min(t╬\\z╬r, "
                                           "t╬\\c,fo╬r, t╬\\b,fo╬r) = 13.00 mm ") +
                                   Verdict_Failure_Mark()))
      << out.Bytes();
  EXPECT_EQ(Boxes_With("Schweißnaht am Zugblech überprüfen!"), 1);
}

// Two sides, each group under its heading and one step in; a side without a
// finding ends with the violet "ok".
TEST_F(Parts, SideGroups) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.sides = SIDES_BOTH;
  m.tstub_check = 0;
  m.side[1].end_plate.thickness = 0.0;
  DocCapture out;
  EXPECT_EQ(Check(&m, out.f), 1);
  std::string text = out.Bytes();
  size_t right = text.find("Anschluss rechts:\n");
  size_t left = text.find("Anschluss links:\n");
  ASSERT_NE(right, std::string::npos) << text;
  ASSERT_NE(left, std::string::npos) << text;
  size_t ok = text.find(std::string(Verdict_Ok_Violet_Mark()) + "\n", right);
  ASSERT_NE(ok, std::string::npos);
  EXPECT_LT(ok, left);
  EXPECT_EQ(text.find(std::string(Verdict_Ok_Violet_Mark()) + "\n", left), std::string::npos);
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);  // every step taken back
  // Without detail no heading at all.
  DocCapture quiet;
  Check(&m, quiet.f, 0);
  EXPECT_FALSE(Has(quiet.Bytes(), "Datencheck"));
  EXPECT_FALSE(Has(quiet.Bytes(), "Anschluss rechts"));
}

TEST_F(Parts, IntermediateStiffenersOnEachOther) {
  JointData* j = Default_Joint(154);
  ConnectionModel& m = j->model;
  m.connection_type = JOINT_T_JOINT;
  m.corner_variant = 1;
  Check(&m);
  // A T-joint has no intermediate stiffeners; the overlap check needs both
  // sides' flags, which only a two-sided beam-to-column joint of old files
  // or a frame corner could give, so the check is looked at directly.
  m.column.stiffener_count = 1;
  m.column.stiffener.thickness = 12.0;
  for (ConnectionSide& s : m.side) {
    s.intermediate_stiffener_in_use = 1;
    s.intermediate_stiffener_distance = 100.0;
  }
  CheckRun run{nullptr, 1, 1, 0};
  Part_Check_Intermediate_Stiffeners(&run, &m);
  EXPECT_EQ(run.error, 1);
  EXPECT_EQ(Boxes_With("Zwischensteifen an Träger rechts und links liegen übereinander!"), 1);
  m.side[1].intermediate_stiffener_distance = 150.0;  // 50 mm apart, more than 12
  run.error = 0;
  Part_Check_Intermediate_Stiffeners(&run, &m);
  EXPECT_EQ(run.error, 0);
}

}  // namespace
