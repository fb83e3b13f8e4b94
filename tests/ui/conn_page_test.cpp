// The connection page: which sections stand for which joint and mode, the
// column geometry, the values it forces, the row lists and clamps, the haunch
// through its fields, the units of what is typed, bad input, and the shipped
// example edited as a user would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "conn_page_fixture.h"
#include "core/textutil.h"
#include "joint/jointdefaults.h"
#include "platform/kvrowin_draw.h"
#include "ui/sheet_fastener.h"
#include "ui/view.h"

namespace {

using conntest::Args;
using ConnPage = conntest::ConnPageTest;

bool Contains(const std::vector<std::string>& v, const char* s) { return std::find(v.begin(), v.end(), s) != v.end(); }


// Headings and options by joint, mode and switches.
TEST_F(ConnPage, TheSectionsFollowTypeSideKindAndMode) {
  struct Case {
    const char* key;
    Args args;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  Args left;
  left.side = 1;
  Args mode2;
  mode2.mode = 2;
  Args mode3;
  mode3.mode = 3;
  Args separate;
  separate.separate = 1;
  const Case cases[] = {
      {"B001", Args(), {"Anschluss rechts", "geschweißter Anschluss", "geschraubter Stirnblechanschluss",
                        "geschraubter Flanschwinkelanschluss", "Stirnblech", "Schweißnähte", "Schrauben",
                        "Schraubenreihen", "Stützenstegfeld"}, {"Anschlussparameter"}},
      {"V003", left, {"Anschluss links", "Stirnblech", "Schrauben"}, {"Anschluss rechts"}},
      {"V004", Args(), {"Anschlussparameter", "Stirnblech", "Schrauben", "Schraubenreihen"}, {"Stützenstegfeld"}},
      {"V004", mode2, {"Stirnblech", "thermische Trennschicht", "Schrauben"},
       {"geschweißter Anschluss", "geschraubter Stirnblechanschluss", "geschraubter Flanschwinkelanschluss"}},
      {"V007", mode3, {}, {"Anschlussparameter", "Anschluss rechts", "Stirnblech", "Schrauben"}},
      {"V005", Args(), {"geschweißter Anschluss", "Schweißnähte", "Stützenstegfeld"}, {"Schrauben", "Schraubenreihen"}},
      {"S003", Args(), {"Flanschwinkel", "Schrauben", "Schraubenreihen"}, {"Stirnblech", "Stützenstegfeld_x"}},
      {"B001", separate, {"Stirnblech", "Schraubenreihen"}, {}},
  };
  for (const Case& c : cases) {
    Load(c.key);
    Build(c.args);
    const std::vector<std::string> h = Headings();
    for (const char* p : c.present) EXPECT_TRUE(Contains(h, p)) << c.key << " mode " << c.args.mode << ": " << p;
    for (const char* p : c.absent) EXPECT_FALSE(Contains(h, p)) << c.key << " mode " << c.args.mode << ": " << p;
    if (c.args.mode == 2) {
      EXPECT_EQ(S().side_kind, SIDE_END_PLATE);
      EXPECT_EQ(M().layer_on, 1) << c.key;
    }
    if (c.args.mode == 3) {
      EXPECT_EQ(S().side_kind, SIDE_SPLICE_PLATES);
      // The splice plates stand in the page, not a note that they are missing.
      EXPECT_FALSE(Has(CONN_PAGE_SPLICE_MISSING));
      for (const char* t : {"Spalt zwischen den Trägern", "Gurtlaschen oben", "Steglaschen"})
        EXPECT_TRUE(Has(t)) << t;
    }
    Sheet_Pack_Joint(&g_joint);
  }
}

// One-sided joints have neither copy button nor offset row; the left page's
// button reads "wie rechts".
TEST_F(ConnPage, TheCopyButtonAndOffsetRowOnlyOnTwoSidedJoints) {
  Load("B001");
  Build();
  EXPECT_FALSE(Has("wie links"));
  EXPECT_FALSE(Has("Versatz OK Träger rechts - links"));
  EXPECT_EQ(Field(&g_joint.model.beam_level_offset), nullptr);
  Sheet_Pack_Joint(&g_joint);
  Load("V003");
  Build();
  EXPECT_NE(Field(&g_joint.model.beam_level_offset), nullptr);
  Args left;
  left.side = 1;
  Build(left);
  EXPECT_NE(Field(&g_joint.model.beam_level_offset), nullptr);
  EXPECT_EQ(g_sheet_mirror.last_page_side, 1);
  Picture("jc-conn-page-v003-left.png");
}

// Editable 0 greys every field and the title; "Voute" stays clickable.
TEST_F(ConnPage, AReadOnlyPageGreysAllButTheHaunchSwitches) {
  Load("V006");
  Args ro;
  ro.editable = 0;
  Build(ro);
  for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD)) EXPECT_FALSE(Active(n)) << n->y0;
  ViewNode* title = nullptr;
  for (ViewNode* n : Nodes(VIEW_TEXT))
    if (n->x1 == 1 && !title) title = n;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->colour, g_screen_style.grey_130);
  ViewNode* haunch = Bound(VIEW_CHECK_BOX, &M().haunch_on);
  ASSERT_NE(haunch, nullptr);
  EXPECT_TRUE(Active(haunch));
  for (ViewNode* n : Nodes(VIEW_CHECK_BOX))
    if (n != haunch && n->target != &M().haunch_both_sides) {
      EXPECT_FALSE(Active(n)) << n->text;
    }
}

// The two-column layout: no sketch, the rows section back at the first row.
TEST_F(ConnPage, TheSeparateWindowGivesTwoColumnsAndNoSketch) {
  Load("B001");
  Args sep;
  sep.separate = 1;
  Build(sep);
  EXPECT_TRUE(Nodes(VIEW_CALLBACK).empty());
  ViewNode* rows = Text("Schraubenreihen");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->y0, 20);
  EXPECT_EQ(rows->x0, 10 + 20 + 400 + 40);
  Picture("jc-conn-page-two-columns.png");
  EXPECT_LT(g_sheet_mirror.sketch_scale, 0.0);  // the sketches that read it fit themselves
  Build();
  EXPECT_GT(g_sheet_mirror.sketch_scale, 0.0);
  ASSERT_EQ(Nodes(VIEW_CALLBACK).size(), 1u);
  EXPECT_EQ(Nodes(VIEW_CALLBACK)[0]->x0, 10 + 450);
}

// Symbol, field and unit columns by mode; the units in the legible unit
// colour, the style left as it was after the build.
TEST_F(ConnPage, TheColumnsStandWhereTheModeSays) {
  Load("B001");
  Build();
  ViewNode* t = Field(&S().end_plate_overhang_top);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x0, 10 + 280);
  ViewNode* beta = Field(&S().beta_j);
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->x0, 10 + 280);
  bool symbol = false, unit = false;
  for (ViewNode* n : Nodes(VIEW_TEXT)) {
    if (n->y0 == t->y0 && n->x0 == 10 + 245 && std::string(n->text) == "h") symbol = true;
    if (n->y0 == t->y0 && n->x0 == 10 + 345 && std::string(n->text) == "mm") {
      unit = true;
      EXPECT_EQ(n->colour, g_screen_style.unit_text);
    }
  }
  EXPECT_TRUE(symbol);
  EXPECT_TRUE(unit);
  for (const double* v : {&M().bolt_rows, &S().bolt_e2, &S().bolt_e_top, &S().row_pitch[0]}) {
    ViewNode* f = Field(v);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x0, 10 + 280);
  }
  // The end-plate-only page keeps the columns.
  Load("S001");
  Args mode2;
  mode2.mode = 2;
  Build(mode2);
  for (const double* v : {&S().end_plate_overhang_top, &S().separation_layer_edge, &M().bolt_rows}) {
    ViewNode* f = Field(v);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x0, 10 + 280);
  }
  EXPECT_EQ(g_screen_style.grey_160, Nearest_RGB_Color(160, 160, 160));
}

// The page's end is never above the sketch's.
TEST_F(ConnPage, ThePageEndsBelowTheSketch) {
  Load("B001");
  g_sketch_height = 2000;
  const int end = Build();
  EXPECT_EQ(end, 20 + 2000);
  g_sketch_height = 10;
  EXPECT_GT(Build(), 20 + 10);
}

// Further settings off force the check switches.
TEST_F(ConnPage, FurtherSettingsOffForceTheDefaults) {
  Load("B001");
  ConnectionModel& m = g_joint.model;
  m.tstub_welds = 0;
  m.tstub_alternative = 0;
  m.tstub_row_in_extension = 0;
  m.skip_block_tearing = 1;
  m.local_shear_resistance = 0;
  m.limit_bolt_resistance = 1;
  S().bolts.slip_resistant = 1;
  S().slip_class = 3;
  Args off;
  off.further = 0;
  Build(off);
  EXPECT_EQ(m.tstub_welds, 1);
  EXPECT_EQ(m.tstub_alternative, 1);
  EXPECT_EQ(m.tstub_row_in_extension, 1);
  EXPECT_EQ(m.skip_block_tearing, 0);
  EXPECT_EQ(m.local_shear_resistance, 1);
  EXPECT_EQ(m.limit_bolt_resistance, 0);
  EXPECT_EQ(S().slip_class, 0);
  EXPECT_EQ(m.rows_individually, 1);
  EXPECT_TRUE(Has("Für weitere Einstellungen Button (s. Register 1) aktivieren"));
}

// The slip-class list by edition, with μ under the 2025 rules.
TEST_F(ConnPage, TheSlipClassesFollowTheEdition) {
  Load("B001");
  S().bolts.slip_resistant = 1;
  const int saved = g_ec3_edition;
  for (int edition : {0, 1}) {
    g_ec3_edition = edition;
    S().slip_class = 4;
    Build();
    ViewNode* list = Bound(VIEW_CHOICE_LIST, &S().slip_class);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aux2, edition == 0 ? 4 : 5) << edition;
    EXPECT_EQ(Field(&M().slip_factor) != nullptr, edition == 1);
    if (edition == 1) {
      EXPECT_DOUBLE_EQ(M().slip_factor, 0.35);
    }
  }
  g_ec3_edition = saved;
  EXPECT_STREQ(g_sheet_mirror.slip_class_texts[4], "C");
}

// Pitch rows by count, the bound of 20 rows.
TEST_F(ConnPage, ThePitchRowsFollowTheRowCount) {
  Load("B001");
  for (double n : {1.0, 4.0}) {
    M().bolt_rows = n;
    Build();
    const std::vector<std::string> idx = Texts_From("1-2");
    int count = 0;
    for (int i = 0; i < JOINT_MAX_ROWS; ++i)
      if (Field(&S().row_pitch[i])) ++count;
    EXPECT_EQ(count, int(n) - 1) << n;
  }
  std::vector<std::string> want = {"1-2", "2-3", "3-4"};
  for (const std::string& w : want) EXPECT_TRUE(Has(w.c_str())) << w;
  M().bolt_rows = 25;  // a record holding more than the arrays
  Build();
  int count = 0;
  for (int i = 0; i < JOINT_MAX_ROWS; ++i)
    if (Field(&S().row_pitch[i])) ++count;
  EXPECT_EQ(count, JOINT_MAX_ROWS - 1);
  double typed = 25, other = 99;
  Conn_Page_Clamp_Bolt_Rows(0, &other);  // the hint comes once per value, also in a repeated run
  Platform_Log_Clear();
  Conn_Page_Clamp_Bolt_Rows(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 20);
  bool hinted = false;
  for (const std::string& l : Platform_Log_Lines()) hinted = hinted || l.find("20 Schraubenreihen") != std::string::npos;
  EXPECT_TRUE(hinted);
  typed = -2;
  Conn_Page_Clamp_Bolt_Rows(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 1);
  // The head plate's rows stop at what the record stores, as the bolt rows do.
  typed = 30;
  Conn_Page_Clamp_Strap_Rows(0, &typed);
  EXPECT_DOUBLE_EQ(typed, JOINT_MAX_ROWS);
}

// A splice with four bolts per row: pictures in place of the units.
TEST_F(ConnPage, FourBoltsPerRowShowTheArrangements) {
  Load("V004");
  M().four_bolts = 1;
  M().bolt_rows = 3;
  Build();
  EXPECT_EQ(Nodes(VIEW_PICTURE_CHOICE).size(), 3u);
  EXPECT_NE(Field(&S().bolt_w), nullptr);
  EXPECT_NE(Bound(VIEW_CHOICE_LIST, &g_joint.model.four_bolt_method), nullptr);
  EXPECT_STREQ(g_sheet_mirror.method_texts[1], "Dissert.");
  EXPECT_STREQ(g_sheet_mirror.method_texts[2], "Handbuch");
  EXPECT_FALSE(Has("lokale Schubtragfähigkeit des Stirnblechs/Trägerstegs"));
  Picture("jc-conn-page-four-bolts.png");
  // The lower part, as scrolled down by 500 px.
  ScrollableViewArea& area = g_view_areas[view];
  View_Area_Draw_Callback(0, 0, 500, area.x0, area.y0, area.x1, area.y1, &area);
  Platform_Write_Png(viewtest::Picture_Path("jc-conn-page-four-bolts-rows.png").c_str());
}

// The shipped example edited as a user would.
TEST_F(ConnPage, TheShippedExampleShowsItsEndPlateAndTakesATypedThickness) {
  Load("B001");
  Build();
  EXPECT_TRUE(Has("Anschluss rechts"));
  EXPECT_EQ(S().side_kind, SIDE_END_PLATE);
  ViewNode* tp = Field(&S().end_plate.thickness);
  ASSERT_NE(tp, nullptr);
  EXPECT_DOUBLE_EQ(S().end_plate.thickness, 20);
  EXPECT_DOUBLE_EQ(M().bolt_rows, 3);
  EXPECT_DOUBLE_EQ(S().row_pitch[0], 90);
  EXPECT_DOUBLE_EQ(S().row_pitch[1], 170);
  Picture("jc-conn-page-b001-before.png");
  Platform_Queue_Click(ox + tp->x0 + 5, oy + tp->y0 - 3);
  Platform_Queue_Edit_Value(25, 0);
  EXPECT_EQ(View_Handle_Event(view), 1);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(S().end_plate.thickness, 25);
  Sheet_Unpack_Joint(&g_joint);
  Sheet_After_Edit(&g_joint);
  // The register builds the page again, and the sketch beside it is drawn anew.
  // The example shows its graphics in a window of their own: two columns.
  View_Clear(view);
  ASSERT_EQ(g_joint.separate_graphics_window, 1);
  Sheet_Page_Right_Connection(view, 0, 0, 1023);
  View_Update(view);
  EXPECT_TRUE(Has("Anschluss rechts"));
  EXPECT_TRUE(Nodes(VIEW_CALLBACK).empty());
  EXPECT_DOUBLE_EQ(*Field(&S().end_plate.thickness)->number, 25);
  Picture("jc-conn-page-b001-register.png");
  g_joint.separate_graphics_window = 0;
  View_Clear(view);
  Sheet_Page_Right_Connection(view, 0, 0, 1023);
  View_Update(view);
  ASSERT_EQ(Nodes(VIEW_CALLBACK).size(), 1u);
  g_sketch_height = 0;
  Paint(view);
  EXPECT_GT(g_sketch_height, 0);
  Picture("jc-conn-page-b001-after.png");
  // Welded instead.
  S().side_kind = SIDE_WELDED;
  Build();
  EXPECT_TRUE(Has("Schweißnähte"));
  EXPECT_FALSE(Has("Schraubenreihen"));
  Picture("jc-conn-page-b001-welded.png");
}

}  // namespace

namespace {

// Through the field and its callback, as the view calls it after an edit.
void Type(ViewNode* n, double value) {
  ASSERT_NE(n, nullptr);
  *n->number = value;
  if (n->change_callback) n->change_callback(0, n->number);
}

// The haunch fields keep L_v, h_v, α_v and α_b consistent.
TEST_F(ConnPage, TheHaunchFieldsRecomputeEachOther) {
  Load("B001");
  SheetMirrorSide& v = M();
  v.haunch_on = 1;
  v.beam_inclined = 0;
  v.beam_angle = 0;
  v.haunch_length = 500;
  v.haunch_angle = 5.7106;
  Build();
  Type(Field(&v.haunch_length), 500);
  EXPECT_NEAR(v.haunch_height, 50.0, 0.01);
  Type(Field(&v.haunch_height), 100);
  EXPECT_NEAR(v.haunch_angle, 11.3099, 0.0001);
  v.beam_inclined = 1;
  v.beam_angle = 5;
  Build();
  Type(Field(&v.haunch_length), 400);
  Type(Field(&v.haunch_height), 60);
  EXPECT_NEAR(v.haunch_angle, 13.3596, 0.0001);
  // Cleared: no haunch, never a negative one.
  Type(Field(&v.haunch_height), 0);
  EXPECT_DOUBLE_EQ(v.haunch_angle, 5.0);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(S().member.haunch_angle, S().member.beam_angle);
  Sheet_Unpack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(M().haunch_height, 0.0);
}

// Clamps and rows that depend on the joint.
TEST_F(ConnPage, ClampsAndConditionalRows) {
  Load("B001");
  Build();
  Type(Field(&M().contact_share), 150);
  EXPECT_DOUBLE_EQ(M().contact_share, 100);
  Type(Field(&M().contact_share), -5);
  EXPECT_DOUBLE_EQ(M().contact_share, 0);
  // Inclination unclamped on a beam-to-column joint.
  M().beam_inclined = 1;
  Build();
  Type(Field(&M().beam_angle), 90);
  EXPECT_DOUBLE_EQ(M().beam_angle, 90);
  M().beam_angle = 0;
  // "Schraubentragfähigkeit beschränken" on.
  g_joint.model.limit_bolt_resistance = 1;
  Build();
  ViewNode* warn = Text("nicht EC 3-konform !");
  ASSERT_NE(warn, nullptr);
  EXPECT_EQ(warn->colour, g_screen_style.red);
  // All rows individually with automatic groups: no row counts.
  g_joint.model.rows_individually = 1;
  g_joint.model.auto_bolt_groups = 1;
  Build();
  EXPECT_EQ(Field(&M().tension_rows_top), nullptr);
  g_joint.model.auto_bolt_groups = 0;
  Build();
  EXPECT_NE(Field(&M().tension_rows_top), nullptr);
  EXPECT_EQ(Field(&M().shear_rows_top), nullptr);
  // Slip-resistant bolts have no layer preload row (a splice with its layer).
  Load("S001");
  S().bolts.hv_set = 1;
  S().bolts.slip_resistant = 0;
  Args mode2;
  mode2.mode = 2;
  Build(mode2);
  EXPECT_NE(Field(&S().layer_preload), nullptr);
  EXPECT_TRUE(Has("Zulassung bis 2029"));
  S().bolts.slip_resistant = 1;
  Build(mode2);
  EXPECT_EQ(Field(&S().layer_preload), nullptr);
  EXPECT_DOUBLE_EQ(S().separation_layer_gamma, 1.0);
  EXPECT_DOUBLE_EQ(S().separation_layer.material.modulus, 0.0);
}

// Frame corners: the inclination clamped, variant 3 without haunch and
// with the intermediate plate.
TEST_F(ConnPage, FrameCornerVariants) {
  Load("V006");
  ConnectionModel& m = g_joint.model;
  M().beam_inclined = 1;
  Build();
  Type(Field(&M().beam_angle), 90);
  EXPECT_DOUBLE_EQ(M().beam_angle, 85);
  M().beam_angle = 10;
  m.corner_variant = 3;
  S().side_kind = SIDE_WELDED;
  M().weld_kind = MIRROR_WELD_FULL;
  M().haunch_on = 1;
  Build();
  EXPECT_EQ(M().haunch_on, 0);
  EXPECT_EQ(Bound(VIEW_CHECK_BOX, &M().haunch_on), nullptr);
  EXPECT_TRUE(Has("Zwischenblech:"));
  EXPECT_EQ(M().weld_kind, MIRROR_WELD_PACKING);
  Picture("jc-conn-page-corner-variant-3.png");
  S().side_kind = SIDE_END_PLATE;
  Build();
  ViewNode* alpha = Field(&M().end_plate_inclination);
  ASSERT_NE(alpha, nullptr);
  EXPECT_FALSE(Active(alpha));
  // A welded corner in variant 1 with its tension plate; further settings off
  // zero the plate's thickness and width.
  m.corner_variant = 1;
  S().side_kind = SIDE_WELDED;
  m.tension_plate.thickness = 12;
  m.tension_plate.width = 150;
  Build();
  EXPECT_TRUE(Has("Zugblech:"));
  EXPECT_NE(Field(&m.tension_plate.thickness), nullptr);
  Picture("jc-conn-page-welded-corner.png");
  Args off;
  off.further = 0;
  Build(off);
  EXPECT_DOUBLE_EQ(m.tension_plate.thickness, 0);
  EXPECT_DOUBLE_EQ(m.tension_plate.width, 0);
}

// A T-joint in variant 2 loses its haunch with a real inclination only.
TEST_F(ConnPage, ATJointInVariantTwoKeepsItsHaunchOnlyWhenFlat) {
  Load("S002");
  g_joint.model.corner_variant = 2;
  M().beam_inclined = 1;
  for (double angle : {5.0, 0.005}) {
    M().beam_angle = angle;
    M().haunch_on = 1;
    Build();
    EXPECT_EQ(M().haunch_on, angle > 1 ? 0 : 1) << angle;
  }
}

// Welded splices: the full-penetration weld has no welds section, the
// partial one has; no local-shear box.
TEST_F(ConnPage, AWeldedSpliceShowsWeldsByItsWeldKind) {
  Load("V004");
  S().side_kind = SIDE_WELDED;
  M().weld_kind = MIRROR_WELD_FULL;
  Build();
  EXPECT_FALSE(Has("Schweißnähte"));
  M().weld_kind = MIRROR_WELD_PARTIAL;
  Build();
  EXPECT_TRUE(Has("Schweißnähte"));
  EXPECT_TRUE(Has("an den Flanschen einseitig"));
  EXPECT_EQ(Bound(VIEW_CHECK_BOX, &g_joint.model.local_shear_resistance), nullptr);
}

// The tension plate's rows: n_z 1 none, 3 two.
TEST_F(ConnPage, TheTensionPlateRowsFollowTheirCount) {
  Load("V006");
  ConnectionModel& m = g_joint.model;
  m.corner_variant = 1;
  S().side_kind = SIDE_END_PLATE;
  g_sheet_mirror.head_plate_on = 1;
  m.tension_strap_on = 1;
  m.tension_strap_t = 15;
  m.model_uniform_bolts = 0;
  for (double n : {1.0, 3.0, 30.0}) {
    g_sheet_mirror.head_plate_rows = n;
    Build();
    int count = 0;
    for (int i = 0; i < JOINT_MAX_ROWS; ++i)
      if (Field(&m.tension_strap_pitch[i])) ++count;
    EXPECT_EQ(count, n > JOINT_MAX_ROWS ? JOINT_MAX_ROWS - 1 : int(n) - 1) << n;
  }
  EXPECT_TRUE(Has("z,1-2"));
  EXPECT_TRUE(Has("z,19-20"));
  EXPECT_FALSE(Has("z,20-21")) << "no row the record cannot store";
  EXPECT_NE(Field(&m.tension_strap_l), nullptr);
}

// Values typed on the page land in the record in its units.
TEST_F(ConnPage, TypedValuesReachTheRecordInItsUnits) {
  Load("S001");
  Args mode2;
  mode2.mode = 2;
  S().bolts.hv_set = 1;
  S().bolts.slip_resistant = 0;
  S().layer_bolt_force_from_preload = 1;
  Build(mode2);
  Type(Field(&S().layer_preload), 150);
  S().angle_bolts.user_dimensions = 1;
  S().angle_bolts.stress_area = 3.03;
  g_joint.model.tension_strap_bolts.user_dimensions = 1;
  g_joint.model.tension_strap_bolts.stress_area = 3.03;
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(S().layer_preload, 150000);
  EXPECT_NEAR(S().angle_bolts.stress_area, 303, 1e-9);
  EXPECT_NEAR(g_joint.model.tension_strap_bolts.stress_area, 303, 1e-9);
  // Unpack and pack without edits: the same file.
  const std::string before = frametest::Written(&g_joint);
  Sheet_Unpack_Joint(&g_joint);
  Build(mode2);
  Sheet_Pack_Joint(&g_joint);
  const std::string after = frametest::Written(&g_joint);
  EXPECT_TRUE(after == before) << frametest::First_Difference(before, after);
}

// A layer thickness that is none of the four stays as stored.
TEST_F(ConnPage, AStoredLayerThicknessIsShownAndKept) {
  Sheet_Pack_Joint(&g_joint);
  Read("S001", &g_joint);
  view = -1;
  S().separation_layer.thickness = 12;
  Sheet_Unpack_Joint(&g_joint);
  Args mode2;
  mode2.mode = 2;
  Build(mode2);
  ViewNode* list = Bound(VIEW_CHOICE_LIST, &M().layer_thickness_index);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->aux2, MIRROR_LAYER_CHOICES);
  EXPECT_STREQ(g_sheet_mirror.layer_thickness_texts[MIRROR_LAYER_AS_STORED], "12");
  EXPECT_EQ(g_sheet_mirror.layer_thickness_list[MIRROR_LAYER_AS_STORED].colour, g_screen_style.grey_130);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(S().separation_layer.thickness, 12);
  Sheet_Unpack_Joint(&g_joint);
  M().layer_thickness_index = 1;
  Build(mode2);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(S().separation_layer.thickness, 10);
  Sheet_Unpack_Joint(&g_joint);
  Build(mode2);
  EXPECT_EQ(Bound(VIEW_CHOICE_LIST, &M().layer_thickness_index)->aux2, MIRROR_LAYER_THICKNESS_COUNT);
}

// The per-side fields of the left page never reach the right side.
TEST_F(ConnPage, TheLeftPageBindsItsOwnSide) {
  Load("V003");
  Args left;
  left.side = 1;
  Build(left);
  EXPECT_NE(Field(&M(1).bolt_rows), nullptr);
  EXPECT_EQ(Field(&M(0).bolt_rows), nullptr);
  EXPECT_NE(Field(&S(1).end_plate.thickness), nullptr);
  EXPECT_EQ(Field(&S(0).end_plate.thickness), nullptr);
  EXPECT_TRUE(Has("wie rechts"));
  EXPECT_FALSE(Active(Field(&S(1).column_end_distance)));
}

// "abc", "nan" and "1e400" keep the thickness and the file.
TEST_F(ConnPage, BadNumbersKeepTheThickness) {
  Load("B001");
  Build();  // the compact weld rows make their welds full-length fillets once
  Sheet_Pack_Joint(&g_joint);
  const std::string before = frametest::Written(&g_joint);
  Sheet_Unpack_Joint(&g_joint);
  for (const char* typed : {"abc", "nan", "1e400"}) {
    Build();
    ViewNode* tp = Field(&S().end_plate.thickness);
    ASSERT_NE(tp, nullptr);
    Platform_Log_Clear();
    Platform_Queue_Click(ox + tp->x0 + 5, oy + tp->y0 - 3);
    Platform_Queue_Edit_Text(typed, 0);
    View_Handle_Event(view);
    EXPECT_DOUBLE_EQ(S().end_plate.thickness, 20) << typed;
    bool boxed = false;
    for (const std::string& l : Platform_Log_Lines())
      boxed = boxed || l.find(std::string("Keine gültige Zahl: ") + typed) != std::string::npos;
    EXPECT_TRUE(boxed) << typed;
  }
  Sheet_Pack_Joint(&g_joint);
  const std::string after = frametest::Written(&g_joint);
  EXPECT_TRUE(after == before) << frametest::First_Difference(before, after);
}

// The remaining pictures: a flange-angle side and a splice of 161 with its layer.
TEST_F(ConnPage, PicturesOfFlangeAnglesAndALayeredSplice) {
  Load("S003");
  Build();
  EXPECT_TRUE(Has("Flanschwinkel"));
  Picture("jc-conn-page-flange-angles.png");
  Sheet_Pack_Joint(&g_joint);
  App(161);
  view = -1;
  for (const frametest::Sample& s : frametest::Samples()) {
    if (s.key == "V004") {
      ASSERT_TRUE(frametest::Read_File(s, &g_joint));
    }
  }
  Sheet_Unpack_Joint(&g_joint);
  Args mode2;
  mode2.mode = 2;
  Build(mode2);
  EXPECT_EQ(M().layer_on, 1);
  EXPECT_TRUE(Has("Zulassung bis 2016"));
  Picture("jc-conn-page-161-layer.png");
}

}  // namespace

namespace {

// With a haunch the bolts open the second column, else the bolt rows.
TEST_F(ConnPage, TheSecondColumnStartsWhereTheHaunchSays) {
  Load("B001");
  Args sep;
  sep.separate = 1;
  M().haunch_on = 1;
  Build(sep);
  ViewNode* bolts = Text("Schrauben");
  ASSERT_NE(bolts, nullptr);
  EXPECT_EQ(bolts->x0, 10 + 20 + 400 + 40);
  EXPECT_EQ(bolts->y0, 20 + 10);
  EXPECT_EQ(Text("Schraubenreihen")->x0, bolts->x0);
}

// A welded side with further settings off takes the local shear check.
TEST_F(ConnPage, AWeldedSideForcesTheLocalShearCheck) {
  Load("V005");
  g_joint.model.local_shear_resistance = 0;
  Args off;
  off.further = 0;
  Build(off);
  EXPECT_EQ(g_joint.model.local_shear_resistance, 1);
}

// The layer's approval rows only for the applications that know them.
TEST_F(ConnPage, TheLayerApprovalRowsBelongToThreeApplications) {
  for (int app : {153, 165}) {
    Sheet_Pack_Joint(&g_joint);
    App(app);
    view = -1;
    for (const frametest::Sample& s : frametest::Samples()) {
      if (s.key == "V004") {
        ASSERT_TRUE(frametest::Read_File(s, &g_joint));
      }
    }
    Sheet_Unpack_Joint(&g_joint);
    S().side_kind = SIDE_END_PLATE;
    M().layer_on = 1;
    Build();
    EXPECT_EQ(Has("Zulassung bis 2016"), app == 153) << app;
    EXPECT_TRUE(Has("Schichtdicke")) << app;
  }
}

}  // namespace
