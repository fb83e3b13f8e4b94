// Register 2: which sections the column page shows for each kind of joint,
// the values it resets while it is built, and the beam sections.

#include "sheet_pages_fixture.h"

#include "material/stbplate.h"
#include "joint/jointdefaults.h"

namespace {

using namespace pagestest;
using ColumnPage = PagesTest;

// One joint and what its page must show. The variant is used twice: it is the argument of
// Column_Page, and for a T-joint it also decides corner_variant.
struct Presence {
  int type, sides, variant;
  std::vector<std::string> headings;  // at X, in their order
  std::vector<int> sketches;          // -1 the column, else the beam's side
};

// The sketches in their order: -1 the column, 0 and 1 the beams' sides.
std::vector<int> Sketches(int view, const ConnectionModel& m) {
  std::vector<int> out;
  // A sketch is told by the address in extra1, so m must be the very model the page was built
  // from; a copy would match nothing. A callback node that belongs to neither the column nor a
  // beam adds no entry.
  for (ViewNode* n : Nodes(view, VIEW_CALLBACK)) {
    if (n->extra1 == &m.column) out.push_back(-1);
    for (int s = 0; s < 2; ++s)
      if (n->extra1 == &m.side[s].member) out.push_back(s);
  }
  return out;
}

// Looks for a horizontal line that starts at x 10, at y_min or a greater y. The test below passes
// 0, so there the height does not matter.
bool Separator(int view, int y_min) {
  for (ViewNode* n : Nodes(view, VIEW_LINE))
    if (n->y0 == n->y1 && n->x0 == 10 && n->y0 >= y_min) return true;
  return false;
}

// Rewrites the joint's kind, sides and variant in the loaded model and builds the page anew for
// each row. Side 0 is the right beam and side 1 the left one, so a left-sided beam-to-column joint
// gives {-1, 1}, and a two-sided one gives the right beam before the left.
TEST_F(ColumnPage, ShowsTheSectionsOfEachKindOfJoint) {
  const Presence cases[] = {
      {JOINT_BEAM_SPLICE, SIDES_BOTH, 0, {"Träger"}, {0}},
      {JOINT_BEAM_SPLICE, SIDES_RIGHT, 0, {"Träger"}, {0}},
      {JOINT_BEAM_COLUMN, SIDES_LEFT, 0, {"Stütze", "Träger links"}, {-1, 1}},
      {JOINT_FRAME_CORNER, SIDES_LEFT, 1, {"Stütze", "Träger"}, {-1, 1}},
      {JOINT_T_JOINT, SIDES_LEFT, 1, {"Stütze", "Träger links"}, {-1, 1}},
      {JOINT_T_JOINT, SIDES_LEFT, 0, {"Stütze", "Träger"}, {-1, 0}},
      {JOINT_T_JOINT, SIDES_BOTH, 0, {"Stütze", "Träger"}, {-1, 0}},
      {JOINT_BEAM_COLUMN, SIDES_BOTH, 0, {"Stütze", "Träger rechts", "Träger links"}, {-1, 0, 1}},
      {JOINT_FRAME_CORNER, SIDES_BOTH, 1, {"Stütze", "Träger", "Träger"}, {-1, 0, 1}},
      {JOINT_BEAM_COLUMN, SIDES_RIGHT, 0, {"Stütze", "Träger rechts"}, {-1, 0}},
  };
  // Loaded once for the whole table: what a row does not set itself comes from the example or from
  // the build before it.
  Load("V001");
  for (const Presence& c : cases) {
    ConnectionModel& m = g_joint.model;
    m.connection_type = c.type;
    m.sides = c.sides;
    // A T-joint with variant 0 gets corner_variant 2 and one with variant 1 gets 1; the other
    // kinds get 1. The row {JOINT_T_JOINT, SIDES_LEFT, 0} is thus built with 2 and must show side
    // 0 although its sides say left.
    m.corner_variant = c.type == JOINT_T_JOINT ? (c.variant ? 1 : 2) : 1;
    Column_Page(c.variant);
    const std::string what = std::to_string(c.type) + "/" + std::to_string(c.sides) + "/" + std::to_string(c.variant);
    EXPECT_EQ(Headings_At(view, kX), c.headings) << what;
    EXPECT_EQ(Sketches(view, m), c.sketches) << what;
    // The beam splice has no column section above its beam, hence no line between the two.
    EXPECT_EQ(Separator(view, 0), c.type != JOINT_BEAM_SPLICE) << what;
  }
}

// Building the page writes to the model: a value whose row is not shown goes to 0. The test runs
// through three builds of the same joint, so what one build has cleared stays cleared for the
// next.
TEST_F(ColumnPage, ResetsTheValuesItHides) {
  Load("V001");
  ConnectionModel& m = g_joint.model;
  ColumnBlock& c = m.column;
  SideMemberBlock& b = m.side[0].member;
  // Both stiffeners are switched on, so that the rows are missing because of custom_settings and
  // not because there is no stiffener.
  g_sheet_mirror.column_stiffeners_on = 1;
  g_sheet_mirror.side[0].stiffeners_on = 1;
  g_joint.custom_settings = 0;
  // Any value but 0 would do; it makes the reset visible.
  c.stiffener.width = c.stiffener.length = c.stiffener_cutout = 40.0;
  b.stiffener.width = b.stiffener.length = b.stiffener_cutout = 40.0;
  Column_Page(0);
  // The three values are checked as one sum: untouched they give 120, and a single one left over
  // gives 40.
  EXPECT_EQ(c.stiffener.width + c.stiffener.length + c.stiffener_cutout, 0.0);
  EXPECT_EQ(b.stiffener.width + b.stiffener.length + b.stiffener_cutout, 0.0);
  EXPECT_EQ(Text(view, "Aussparung"), nullptr);
  // The same rows with further settings, for a one-sided joint: t, b, l and the cut-out.
  g_joint.custom_settings = 1;
  Column_Page(0);
  for (double* v : {&c.stiffener.thickness, &c.stiffener.width, &c.stiffener.length, &c.stiffener_cutout,
                    &b.stiffener.width, &b.stiffener.length, &b.stiffener_cutout})
    EXPECT_NE(Field_Of(view, v), nullptr);
  EXPECT_NE(Text(view, "c    = 0:  1.5xRundungsradius"), nullptr);  // IPE and HE are rolled
  // A two-sided joint's column stiffener has no length.
  m.sides = SIDES_BOTH;
  // Set again because the first build has cleared it; without this the check for 0 below would
  // pass even if this build reset nothing.
  c.stiffener.length = 40.0;
  Column_Page(0);
  EXPECT_EQ(Field_Of(view, &c.stiffener.length), nullptr);
  EXPECT_EQ(c.stiffener.length, 0.0);
}

// In the table the width shows with edition 1 or with further settings. The length shows in one
// row alone: edition 0, further settings and no stiffeners; the same row with stiffeners loses it.
TEST_F(ColumnPage, TheColumnWebPlateOffersItsDimensionsByTheRules) {
  struct Case {
    int edition, further, stiffeners;
    bool b, l;
  };
  const Case cases[] = {{0, 0, 0, false, false}, {1, 0, 0, true, false}, {0, 1, 0, true, true},
                        {0, 1, 1, true, false},  {1, 1, 1, true, false}};
  Load("V001");
  ColumnBlock& c = g_joint.model.column;
  g_joint.model.model_uniform_grade = 0;
  for (const Case& k : cases) {
    g_ec3_edition = k.edition;
    g_joint.custom_settings = k.further;
    // The switches are written in each round, before the build, because building a page can itself
    // change the mirror.
    g_sheet_mirror.column_web_plates_on = 1;
    g_sheet_mirror.column_stiffeners_on = k.stiffeners;
    Column_Page(0);
    EXPECT_NE(Field_Of(view, &c.web_plate.thickness), nullptr);
    // The test is for a field bound to this very address, so a row for another plate's width would
    // not count. The message runs the three inputs together: 011 is edition 0, further settings,
    // stiffeners.
    EXPECT_EQ(Field_Of(view, &c.web_plate.width) != nullptr, k.b) << k.edition << k.further << k.stiffeners;
    EXPECT_EQ(Field_Of(view, &c.web_plate.length) != nullptr, k.l) << k.edition << k.further << k.stiffeners;
    EXPECT_FALSE(Binds_Into(view, &c.web_plate.material, sizeof c.web_plate.material)) << "never a grade";
    // The column's weld field stands 5 px left of the beam rows'.
    ASSERT_NE(Field_Of(view, &c.web_plate_weld), nullptr);
    EXPECT_EQ(Field_Of(view, &c.web_plate_weld)->x0, kX + 515);
  }
}

// The calls go from the variant with web plates to the one without. The last build switches the
// plates off in the mirror, so the checks that need the plate have to come before it.
TEST_F(ColumnPage, TheBeamWebPlateOfAFrameCorner) {
  Load("V006");  // frame corner
  ConnectionModel& m = g_joint.model;
  SideMemberBlock& b = m.side[0].member;
  m.model_uniform_grade = 0;
  g_sheet_mirror.side[0].web_plates_on = 1;
  // The weld field is there under both editions, the width under edition 1 alone.
  for (int edition : {0, 1}) {
    g_ec3_edition = edition;
    Column_Page(1);
    ASSERT_NE(Field_Of(view, &b.web_plate_weld), nullptr);
    EXPECT_EQ(Field_Of(view, &b.web_plate_weld)->x0, kX + 520);
    EXPECT_FALSE(Binds_Into(view, &b.web_plate.material, sizeof b.web_plate.material));
    EXPECT_EQ(Field_Of(view, &b.web_plate.width) != nullptr, edition == 1);
  }
  // A beam-to-column joint's beam web plate has its grade.
  m.connection_type = JOINT_BEAM_COLUMN;
  Column_Page(1);
  EXPECT_TRUE(Binds_Into(view, &b.web_plate.material, sizeof b.web_plate.material));
  // Without the variant flag the web plates are switched off.
  Column_Page(0);
  // The switch itself is cleared, not just the row hidden: a later build with the variant flag
  // would start without web plates.
  EXPECT_EQ(g_sheet_mirror.side[0].web_plates_on, 0);
  EXPECT_EQ(Field_Of(view, &b.web_plate_weld), nullptr);
}

// The first row is the one that shows the toggles; each other row differs from it in one value,
// the variant, the web plates or the kind of joint, and that one value is enough to hide them.
TEST_F(ColumnPage, DiagonalStiffenersOnlyForAFrameCornerWithStiffenersAndNoWebPlates) {
  struct Case {
    int type, variant, stiffeners, web_plates;
    bool shown;
  };
  const Case cases[] = {{JOINT_FRAME_CORNER, 1, 1, 0, true},  {JOINT_FRAME_CORNER, 0, 1, 0, false},
                        {JOINT_FRAME_CORNER, 1, 1, 1, false}, {JOINT_BEAM_COLUMN, 1, 1, 0, false},
                        {JOINT_T_JOINT, 1, 1, 0, false}};
  Load("V006");
  ConnectionModel& m = g_joint.model;
  for (const Case& k : cases) {
    m.connection_type = k.type;
    m.sides = SIDES_RIGHT;
    g_sheet_mirror.column_stiffeners_on = g_sheet_mirror.side[0].stiffeners_on = k.stiffeners;
    g_sheet_mirror.column_web_plates_on = g_sheet_mirror.side[0].web_plates_on = k.web_plates;
    // Both flags start at 1 in each round, so a 0 after the build was written by the build, and a
    // 1 shows that it left the user's choice alone.
    g_sheet_mirror.column_diagonal_stiffeners_on = g_sheet_mirror.side[0].diagonal_stiffeners_on = 1;
    Column_Page(k.variant);
    const ViewNode* column = Toggle(view, "Diagonalsteifen");
    EXPECT_EQ(column != nullptr, k.shown) << k.type << k.variant << k.web_plates;
    EXPECT_EQ(g_sheet_mirror.column_diagonal_stiffeners_on, k.shown ? 1 : 0);
    EXPECT_EQ(g_sheet_mirror.side[0].diagonal_stiffeners_on, k.shown ? 1 : 0);
    if (k.shown) {
      // Both toggles carry the same label, so the second one is asked for by its position.
      EXPECT_NE(Toggle(view, "Diagonalsteifen", 1), nullptr) << "the beam's too";
      EXPECT_NE(Field_Of(view, &m.column.diagonal_stiffener.thickness), nullptr);
    }
  }
}

// The two toggles exclude each other here: the first belongs to a one-sided joint with
// stiffener_count 1, the second to a two-sided one, and both need the column's stiffeners.
TEST_F(ColumnPage, IntermediateStiffenersAndAllFlanges) {
  struct Case {
    int sides, column_kind, stiffeners;
    bool intermediate, all_flanges;
  };
  const Case cases[] = {{SIDES_RIGHT, 1, 1, true, false}, {SIDES_BOTH, 1, 1, false, true},
                        {SIDES_RIGHT, 2, 1, false, false}, {SIDES_RIGHT, 0, 0, false, false},
                        {SIDES_BOTH, 0, 0, false, false}};
  Load("V001");
  ConnectionModel& m = g_joint.model;
  for (const Case& k : cases) {
    m.sides = k.sides;
    m.column.stiffener_count = k.column_kind;
    g_sheet_mirror.column_stiffeners_on = k.stiffeners;
    // Set before each build, to see that the flag falls to 0 when its toggle is hidden and stays 1
    // when it is shown.
    m.side[0].intermediate_stiffeners = m.side[1].intermediate_stiffeners = 1;
    Column_Page(0);
    EXPECT_EQ(Toggle(view, "Verstärkung der Verbindung durch Zwischensteifen") != nullptr, k.intermediate);
    EXPECT_EQ(m.side[0].intermediate_stiffeners, k.intermediate ? 1 : 0) << k.sides << k.column_kind;
    EXPECT_EQ(Toggle(view, "Stegsteifen in Höhe aller Flansche") != nullptr, k.all_flanges);
  }
}

TEST_F(ColumnPage, TheCutOutNotesFollowTheProfile) {
  Load("V001");
  ConnectionModel& m = g_joint.model;
  g_joint.custom_settings = 1;
  g_sheet_mirror.side[0].stiffeners_on = 1;
  // The column's stiffeners are off, so the notes counted below come from the beam's stiffeners
  // and ribs.
  g_sheet_mirror.column_stiffeners_on = 0;
  m.side[0].rib_on = 1;
  m.side[0].member.beam_profile.status = 0;  // parametrised: the library does not fill it again
  for (int rolled : {1, 0}) {
    // Written straight into the profile; status 0 above keeps the build from overwriting it.
    m.side[0].member.beam_profile.rolled = rolled;
    Column_Page(0);
    int rolled_notes = 0, welded_notes = 0;
    for (ViewNode* n : Nodes(view, VIEW_TEXT)) {
      // The comparison adds 1 for a text that matches as a whole and 0 for any other.
      rolled_notes += std::string(n->text) == "c    = 0:  1.5xRundungsradius";
      welded_notes += std::string(n->text) == "c    = 0:  1.5xNahtschenkel";
    }
    EXPECT_EQ(rolled_notes, rolled);          // the stiffeners
    // Rolled gives one note of each kind; welded gives none of the first and two of the second, 2
    // - 0.
    EXPECT_EQ(welded_notes, 2 - rolled);      // and always the ribs
  }
}

TEST_F(ColumnPage, ProfilesOnlyShowsTheBeamsHeadingAndProfile) {
  Load("V003");  // two-sided
  int count = 1;
  // Beam_Page is called directly here, so the view and the field flags are cleared by hand first.
  View_Clear(view);
  Sheet_Reset_Field_Flags();
  int y = 20;
  // The count goes in as 1 and comes back as 2. The cursor is moved through the pointer, and the
  // return value must agree with it.
  const int end = Beam_Page(&g_joint.model, 0, view, kX, &y, 22, 18, kWidth, 1, 0, 2, 0, &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(end, y);
  EXPECT_EQ(Headings_At(view, kX), std::vector<std::string>{"Träger rechts"});
  EXPECT_TRUE(Nodes(view, VIEW_CALLBACK).empty());
  EXPECT_EQ(Text(view, "Träger / Anschluss"), nullptr);
  // The column page in this mode: the column complete, each beam its profile.
  Column_Page(0, 2);
  EXPECT_EQ(Headings_At(view, kX), (std::vector<std::string>{"Stütze", "Träger rechts", "Träger links"}));
  EXPECT_EQ(Headings_At(view, kX + 320), std::vector<std::string>{"Stütze"});
  // The one sketch left is the column's; the beams, cut down to their profiles, have none.
  EXPECT_EQ(Nodes(view, VIEW_CALLBACK).size(), 1u);
}

}  // namespace
