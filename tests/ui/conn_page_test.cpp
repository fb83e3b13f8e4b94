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
      EXPECT_TRUE(Has(CONN_PAGE_SPLICE_MISSING));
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
  Build();
  ASSERT_EQ(Nodes(VIEW_CALLBACK).size(), 1u);
  EXPECT_EQ(Nodes(VIEW_CALLBACK)[0]->x0, 10 + 450);
}

// Symbol, field and unit columns by mode; the unit colour while building.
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
      EXPECT_EQ(n->colour, GetQVXColor(-21));
    }
  }
  EXPECT_TRUE(symbol);
  EXPECT_TRUE(unit);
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
  double typed = 25;
  Conn_Page_Clamp_Bolt_Rows(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 20);
  typed = -2;
  Conn_Page_Clamp_Bolt_Rows(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 1);
  typed = 30;
  Conn_Page_Clamp_Strap_Rows(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 21);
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
  Build();
  Picture("jc-conn-page-b001-after.png");
  // Welded instead.
  S().side_kind = SIDE_WELDED;
  Build();
  EXPECT_TRUE(Has("Schweißnähte"));
  EXPECT_FALSE(Has("Schraubenreihen"));
  Picture("jc-conn-page-b001-welded.png");
}

}  // namespace
