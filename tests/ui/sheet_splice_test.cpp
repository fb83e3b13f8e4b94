// The cover-plate splice on the connection page: the section hosted by a
// page of the test's own (the register frame calls it as it calls the
// connection page), the plate and bolt blocks on V007 of the generator
// (IPE 400 splice of application 165), clicks and typing through the
// platform's input queue, and pictures of the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/screen_style.h"
#include "sections/profile.h"
#include "sheet_block_fixture.h"
#include "sheet_frame_fixture.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_splice.h"
#include "ui/view_event.h"

namespace {

using sheetblock::Has;
using sheetblock::Texts;

// The connection page's stand-in line while the section was missing.
constexpr const char* kSpliceMissing = "Laschenstoß: Eingabe in dieser Fassung noch nicht enthalten";

// What the host page last did.
struct Host {
  // X and R are the edges of the first column. y_first is the y the page was entered with, before
  // the 5 px top margin, and y_end is the y after the section, so a test can compute expected
  // positions from them.
  int X, R, y_first, y_end;
  // Copied after the section has run. It therefore also carries what the section wrote back, such
  // as second_column and the shifted X and R that the two-column test reads.
  SpliceSectionColumns columns;
};
// Host_Page is registered as a plain function and has no other way to hand results to a test. Each
// call overwrites it, so read it after the build in question.
Host g_host;

// The connection page as far as the section needs it: the layouts, the
// mode-3 columns, the kind options of mode 0, then the section.
void Host_Page(ConnectionModel* m, int side, int view, int x, int* y, int step, int small_step, int right,
               int editable, int, int mode, int further, int separate) {
  const ScreenStyle& st = g_screen_style;
  // With a separate graphics window the column is indented by 20 and 400 px wide; otherwise it
  // starts at x and is 450 px wide.
  const int X = separate ? x + 20 : x, R = separate ? x + 420 : x + 450;
  // 245, 280 and 345 are the offsets from X of the symbol, the number field and the unit. Mode 3
  // replaces them with 220, 250 and 315 below; the tests check both sets against the drawn nodes.
  SpliceSectionColumns c{X, R, *y, separate, 245, 280, 345, 0, 0};
  (void)right;
  int yy = *y + 5;
  if (mode == 3) {
    // Mode 3 has no kind options, so the kind is forced here. Without it the condition further
    // down would skip the section. The value stays in the model after the build.
    m->side[side].side_kind = SIDE_SPLICE_PLATES;
    c.sx = 220, c.fx = 250, c.ux = 315;
  } else {
    // Nodes keep a pointer to their active flag and not its value, so the flag has to outlive this
    // function; a local variable would not do. Both options share this one.
    int* active = Sheet_Take_Field_Flag(editable ? st.active_value : st.inactive_value);
    for (const char* kind : {"geschweißter Anschluss", "geschraubter Stirnblechanschluss"}) {
      View_Add_Option(view, X + 20, yy, kind, st.font_bold, st.text_colour, 0, &m->side[side].side_kind, active);
      // Two options at the short step of 18 move the section to y = 5 + 2 * 18 = 41 when the page
      // starts at 0.
      yy += small_step;
    }
  }
  if (m->side[side].side_kind == SIDE_SPLICE_PLATES)
    Sheet_Splice_Plate_Section(m, side, view, &c, &yy, step, small_step, R - X, editable, further);
  // Must come before *y is advanced, because y_first is taken from the entry value.
  g_host = {X, R, *y, yy, c};
  *y = yy;
}

// Finds the nth node with this text in list order, counting from 0. The kinds are tested first and
// nth is decremented only on a text match, so other nodes do not use up the count: with nth = 1
// the first match lowers it to 0 and the second is returned. Returns null when there are too few
// matches.
const ViewNode* Text_Node(int view, const std::string& t, int nth = 0) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->text && n->kind != VIEW_NUMBER_FIELD && n->kind != VIEW_PICTURE && t == n->text && nth-- == 0) return n;
  return nullptr;
}

// Narrower than Text_Node: a string counts only on text, check box and option nodes, so the same
// string on a node of another kind does not alter the result.
int Count_Text(int view, const std::string& t) {
  int k = 0;
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->text && (n->kind == VIEW_TEXT || n->kind == VIEW_CHECK_BOX || n->kind == VIEW_OPTION) && t == n->text) ++k;
  return k;
}

// A picture node carries its file name in text, which is why Text_Node leaves this kind out.
const ViewNode* Picture(int view, const std::string& file) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == VIEW_PICTURE && file == n->text) return n;
  return nullptr;
}

// A field is identified by the address of the double it edits, not by its value. Pass the mirror's
// address for values edited through g_sheet_mirror and the model's address for those bound
// directly.
const ViewNode* Field(int view, const double* v) { return sheetblock::Field_Of(view, v); }

// A negative colour, the default, counts nodes of the kind in whatever colour.
int Count_Kind(int view, int kind, int colour = -1) {
  int k = 0;
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == kind && (colour < 0 || n->colour == colour)) ++k;
  return k;
}

// A text node at (x, y) of the given text.
const ViewNode* Text_At(int view, const std::string& t, int x, int y) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->text && n->kind == VIEW_TEXT && t == n->text && n->x0 == x && n->y0 == y) return n;
  return nullptr;
}

// Tests begin in the unpacked state: the model is in sheet units and g_sheet_mirror is filled.
// They change the model or the mirror, or queue input, then rebuild with Page and look at the
// nodes. Stored values are checked after Sheet_Pack_Joint, and each such pack is followed by
// Sheet_Unpack_Joint before the next page is built.
class SpliceSheet : public frametest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Read("V007", &g_joint);
    Init_Screen_Style();
    Define_Sheet();
    view = View_Create_Area(20, 40, 1000, 740, 0, 1);
    Activate_Prop_Sheet();
    Sheet_Register_Connection_Page(Host_Page);
    // Points into the global joint, so tests, page and store all work on the same record; the
    // fixture does not own it.
    m = &g_joint.model;
    g_joint.separate_graphics_window = 0;
    g_joint.custom_settings = 1;
    // Loading writes to the mirror, so the overrides of the equality flags have to come after it.
    Sheet_Unpack_Joint(&g_joint);
    // Every group shown, whatever the position's own plates have in common.
    g_sheet_mirror.splice_bottom_equals_top = 0;
    for (int& equal : g_sheet_mirror.splice_right_equals_left) equal = 0;
    // Queued clicks are given in screen coordinates, while nodes hold positions inside the view.
    // This origin is the difference for an unscrolled view.
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  // The right-connection register as the main loop builds it.
  void Page() {
    // Clearing drops the nodes of the previous build. A node pointer taken before Page must be
    // looked up again afterwards, as the tests do with the contact switch.
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    Sheet_Page_Right_Connection(view, 0, 0, 1023);
    View_Update(view);
  }
  // One block from (20, 30), the ring reset.
  int Block(int part, int editable = 1, int uniform_bolts = 0) {
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    int y = 30, count = 7;
    // The steps are 22 and 18 and the width is 450. The 7 in count is an arbitrary start value;
    // the check that follows shows that drawing a block leaves the caller's counter alone.
    Splice_Plate_Block(Part(part), part, view, 20, &y, 22, 18, 450, editable, 0, uniform_bolts, 1, &count);
    EXPECT_EQ(count, 7);
    View_Update(view);
    return y;
  }
  // The same numbering indexes the mirror's arrays: splice_rows[1][0] belongs to the web,
  // splice_right_equals_left[0] to the top flange.
  SplicePlateRecord* Part(int k) {
    return k == 0 ? &m->splice_top : k == 1 ? &m->splice_web : &m->splice_bottom;
  }
  // The record state and back, as the change steps do.
  void Store_And_Load() {
    // Packing carries mirror values, equality copies and pending requests into the model;
    // unpacking then refills the mirror from it. The state is unpacked again afterwards, ready for
    // a build.
    Sheet_Pack_Joint(&g_joint);
    Sheet_Unpack_Joint(&g_joint);
  }
  // A click on a node, scrolled into view first.
  void Click_On(const ViewNode* n, int dx = 3) {
    // In a helper this assertion leaves the helper, not the test. The failure is recorded, but the
    // calling test goes on without a queued click.
    ASSERT_NE(n, nullptr);
    View_Scroll_Into_View(view, n->x0, n->y0 - 12, n->x1 + 5, n->y0 + 8);
    int sx = 0, sy = 0;
    View_Get_Scroll_Origin(view, &sx, &sy);
    // Screen position is origin plus node position minus scroll, and 4 px up lands within the text
    // line. With oy = 60, a node at y0 = 700 and a scroll of 300 the click goes to 60 + 700 - 4 -
    // 300 = 456.
    Platform_Queue_Click(ox + n->x0 + dx - sx, oy + n->y0 - 4 - sy);
  }
  // A queued click and the change sequence when something changed.
  int Event() {
    // Without a change neither the store nor the rebuild runs and existing node pointers stay
    // usable. After a change the page is new. Tests that must not run the store call
    // View_Handle_Event themselves.
    const int changed = View_Handle_Event(view);
    if (changed) {
      Store_And_Load();
      Page();
    }
    return changed;
  }
  // Queues the click and the text. The value does not change until the next call of Event or
  // View_Handle_Event.
  void Type_Into(const double* value, const char* text) {
    Click_On(Field(view, value), 5);
    Platform_Queue_Edit_Text(text, 0);
  }
  void Png(const char* name) {
    View_Set_Scroll_Fraction(view, 0, 0);
    View_Update(view);
    Paint(view);
    ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path(name).c_str()), 0);
  }
  void Png_Scrolled(const char* name, double fy) {
    View_Set_Scroll_Fraction(view, 0, fy);
    View_Update(view);
    int sx = 0, sy = 0;
    View_Get_Scroll_Origin(view, &sx, &sy);
    ScrollableViewArea& v = g_view_areas[view];
    // Draws with the scroll origin read after the update, so the picture shows the part of the
    // page at the requested fraction.
    View_Area_Draw_Callback(0, sx, sy, v.x0, v.y0, v.x1, v.y1, &v);
    ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path(name).c_str()), 0);
  }
  ConnectionModel* m = nullptr;
  int view = -1, ox = 0, oy = 0;
};

// ---------------------------------------------------------------------------
// The section.

TEST_F(SpliceSheet, PlateGroupsFollowTheBeamsAndSwitches) {
  const ScreenStyle& st = g_screen_style;
  // Precondition for the rest of the test: the three plate groups are drawn for I-like beams only,
  // as the RHS cases below show.
  ASSERT_EQ(Splice_Beams_I_Like(m), 1);
  // A centred beam hides the offset row that is looked for below.
  m->beam_centred = 0;
  Page();
  for (const char* heading : {"Gurtlaschen oben", "Steglaschen", "Gurtlaschen unten"})
    EXPECT_NE(Text_Node(view, heading), nullptr) << heading;
  // One pale orange box frames each of the three plate groups; the case with two RHS expects none.
  EXPECT_EQ(Count_Kind(view, VIEW_BOX, st.orange_pale), 3);
  EXPECT_NE(Text_Node(view, "Laschen mittig bzgl. des Stegs"), nullptr);
  EXPECT_NE(Text_Node(view, "Versatz OK Träger links - rechts"), nullptr);
  EXPECT_NE(Field(view, &g_sheet_mirror.web_plate_position), nullptr);
  const ViewNode* contact = Text_Node(view, "Druckkraftübertragung über Kontakt");
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->target, &m->splice_contact);
  EXPECT_EQ(*contact->active, st.active_value);
  EXPECT_EQ(Text_Node(view, "Träger mittig bzgl. der Systemlinie")->target, &m->beam_centred);

  struct Case {
    const char* what;
    void (*change)(ConnectionModel*);
    std::vector<const char*> present, absent;
  };
  // Each case changes one thing in the unpacked model and names texts that must appear and must
  // vanish. The second case shows that one beam that is not I-like is enough to remove the groups.
  const Case cases[] = {
      {"two RHS",
       [](ConnectionModel* c) { c->side[0].member.beam_profile.type = c->side[1].member.beam_profile.type = PROFILE_RHS; },
       {"Laschen mittig bzgl. des Trägers", "Laschen beidseitig"},
       {"Gurtlaschen oben", "Steglaschen", "Gurtlaschen unten", "Außenlasche", "Laschen mittig bzgl. des Stegs"}},
      {"second beam an RHS", [](ConnectionModel* c) { c->side[1].member.beam_profile.type = PROFILE_RHS; },
       {"Laschen mittig bzgl. des Trägers"}, {"Gurtlaschen oben", "Steglaschen"}},
      {"centred", [](ConnectionModel* c) { c->beam_centred = 1; }, {"Träger mittig bzgl. der Systemlinie"},
       {"Versatz OK Träger links - rechts"}},
      {"web plates off", [](ConnectionModel* c) { c->splice_web.outer_on = 0; }, {"Laschen beidseitig"},
       {"Laschen mittig bzgl. der Systemlinie", "Laschenabstand", "OK Träger links"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Saved here and put back at the end of the loop, so that each case starts from the same model
    // and does not build on the previous one.
    const int types[2] = {m->side[0].member.beam_profile.type, m->side[1].member.beam_profile.type};
    const int centred = m->beam_centred, web_on = m->splice_web.outer_on;
    c.change(m);
    Page();
    for (const char* t : c.present) EXPECT_NE(Text_Node(view, t), nullptr) << t;
    for (const char* t : c.absent) EXPECT_EQ(Text_Node(view, t), nullptr) << t;
    if (std::string(c.what) == "two RHS") {
      EXPECT_EQ(Count_Kind(view, VIEW_BOX, st.orange_pale), 0);
      Png("jc-splice-rhs.png");
    }
    if (std::string(c.what) == "web plates off") {
      EXPECT_EQ(Field(view, &g_sheet_mirror.web_plate_position), nullptr);
    }
    m->side[0].member.beam_profile.type = types[0];
    m->side[1].member.beam_profile.type = types[1];
    m->beam_centred = centred;
    m->splice_web.outer_on = web_on;
  }
  // A flat bar on the page side greys the contact switch.
  m->side[0].member.beam_profile.type = PROFILE_FLAT;
  Page();
  contact = Text_Node(view, "Druckkraftübertragung über Kontakt");
  EXPECT_EQ(*contact->active, st.inactive_value);
  EXPECT_EQ(contact->colour, st.grey_130);
}

TEST_F(SpliceSheet, InModeThreeTheSectionStartsAtThePageTopWithTheModeThreeColumns) {
  Page();
  EXPECT_EQ(Text_Node(view, kSpliceMissing), nullptr);
  const int X = g_host.X, y = g_host.y_first + 5;
  EXPECT_EQ(g_view_areas[view].first->kind, VIEW_TEXT);
  EXPECT_STREQ(g_view_areas[view].first->text, "Spalt zwischen den Trägern");
  EXPECT_NE(Text_At(view, "Spalt zwischen den Trägern", X, y), nullptr);
  EXPECT_NE(Text_At(view, "s", X + 220, y), nullptr);
  const ViewNode* gap = Field(view, &m->splice_gap);
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->x0, X + 250);
  EXPECT_EQ(gap->y0, y);
  EXPECT_NE(Text_At(view, "mm", X + 315, y), nullptr);
  // The same section after the kind options in mode 0.
  EXPECT_EQ(m->side[0].side_kind, SIDE_SPLICE_PLATES);
  // Relies on the splice kind left behind by the mode 3 build. In mode 0 the host does not set it,
  // and with another kind no section would be drawn.
  View_Clear(view);
  Sheet_Reset_Field_Flags();
  int yy = 0;
  Host_Page(m, 0, view, 10, &yy, 22, 18, 980, 1, 0, 0, 1, 0);
  const ViewNode* first = Text_Node(view, "Spalt zwischen den Trägern");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y0, 5 + 2 * 18);
  EXPECT_EQ(Field(view, &m->splice_gap)->x0, 10 + 280);
  EXPECT_NE(Text_Node(view, "Gurtlaschen oben"), nullptr);
}

TEST_F(SpliceSheet, GapOffsetContactAndCentringReachTheModel) {
  m->beam_centred = 0;
  Page();
  Type_Into(&m->splice_gap, "10");
  ASSERT_EQ(Event(), 1);
  EXPECT_DOUBLE_EQ(m->splice_gap, 10.0);
  // The gap is bound to the model directly, but the offset is typed into the mirror and reaches
  // the model through the store.
  Type_Into(&g_sheet_mirror.beam_offset, "-20");
  ASSERT_EQ(Event(), 1);
  // a = e_R + Δz - e_L through the store, and Δz back through the load.
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(m->splice_gap, 10.0);
  // Taken between pack and unpack, while the model is in its stored state.
  const double axis_offset = m->splice_axis_offset;
  Sheet_Unpack_Joint(&g_joint);
  EXPECT_NEAR(g_sheet_mirror.beam_offset, -20.0, 1e-9);
  // Both beams IPE 400 (e_L = e_R): a equals Δz.
  EXPECT_NEAR(axis_offset, -20.0, 1e-9);
  const int contact = m->splice_contact;
  Click_On(Text_Node(view, "Druckkraftübertragung über Kontakt"));
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(m->splice_contact, 1 - contact);
}

TEST_F(SpliceSheet, EqualGroupsAreShownOnceAndCopiedByTheStore) {
  Page();
  // One right-hand group each for the top flange, the web and the bottom flange, since SetUp
  // cleared the equality flags. The label has two blanks.
  EXPECT_EQ(Count_Text(view, "Schrauben  rechts"), 3);
  // Makes the right group differ from the left. Otherwise the equality check after the store would
  // hold even if nothing had been copied.
  m->splice_top.bolts_right.e1 += 7;
  g_sheet_mirror.splice_right_equals_left[0] = 0;
  Page();
  // The first such switch on the page belongs to the top flange, which is why flag 0 is expected
  // to change and one of the three right-hand groups to disappear.
  Click_On(Text_Node(view, "= rechts"));
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(g_sheet_mirror.splice_right_equals_left[0], 1);
  EXPECT_EQ(Count_Text(view, "Schrauben  rechts"), 2);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_EQ(Splice_Equal_Bolt_Groups(&m->splice_top.bolts_left, &m->splice_top.bolts_right), 1);
  Sheet_Unpack_Joint(&g_joint);
  // "= unten": no bottom group, and the whole top record copied.
  m->splice_bottom.outer_plate.thickness += 3;
  g_sheet_mirror.splice_bottom_equals_top = 0;
  Page();
  ASSERT_NE(Text_Node(view, "Gurtlaschen unten"), nullptr);
  Click_On(Text_Node(view, "= unten"));
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(Text_Node(view, "Gurtlaschen unten"), nullptr);
  // On this node x1 holds the bold flag and not a right edge.
  EXPECT_EQ(Text_Node(view, "= unten")->x1, 1) << "bold";
  Sheet_Pack_Joint(&g_joint);
  EXPECT_EQ(Splice_Equal(&m->splice_top, &m->splice_bottom), 1);
  Sheet_Unpack_Joint(&g_joint);
  Page();
  Png("jc-splice-equal.png");
}

TEST_F(SpliceSheet, TheTwoColumnLayoutKeepsTheBottomFlangeInTheFirstColumn) {
  g_joint.separate_graphics_window = 1;
  g_sheet_mirror.splice_bottom_equals_top = 0;
  Page();
  const ViewNode* top = Text_Node(view, "Gurtlaschen oben");
  const ViewNode* bottom = Text_Node(view, "Gurtlaschen unten");
  const ViewNode* web = Text_Node(view, "Steglaschen");
  ASSERT_TRUE(top && bottom && web);
  EXPECT_EQ(bottom->x0, top->x0);
  EXPECT_GT(bottom->y0, top->y0);
  // The web moves to a second column that starts 40 px right of the first and at its top, while
  // both flanges stay stacked in the first.
  EXPECT_EQ(web->x0, g_host.R + 40);
  EXPECT_EQ(web->y0, g_host.y_first + 5);
  EXPECT_EQ(g_host.columns.second_column, 1);
  EXPECT_EQ(g_host.columns.X, g_host.R + 40);
  EXPECT_EQ(g_host.columns.R, g_host.R + 440);
  EXPECT_GT(g_host.columns.first_column_end, bottom->y0);
  Png("jc-splice-two-columns.png");
}

// ---------------------------------------------------------------------------
// The blocks.

TEST_F(SpliceSheet, TheBlocksEdgeCases) {
  const ScreenStyle& st = g_screen_style;
  // Outer plate off: only its check box, y by the short step.
  m->splice_top.outer_on = 0;
  // With the outer plate off the block ends after one short step: 30 + 18 = 48.
  EXPECT_EQ(Block(0), 30 + 18);
  EXPECT_EQ(Texts(view), std::vector<std::string>{"Außenlasche"});
  m->splice_top.outer_on = 1;
  // A flange without inner plates.
  m->splice_top.inner_on = 0;
  // Set on purpose, because building a flange block without inner plates clears this flag in the
  // model. Drawing is not free of side effects here; the web block below keeps its flag.
  m->splice_top.edges_chamfered = 1;
  Block(0);
  EXPECT_EQ(Field(view, &m->splice_top.inner_plate.thickness), nullptr);
  EXPECT_EQ(Picture(view, SPLICE_INNER_PICTURE), nullptr);
  EXPECT_NE(Text_Node(view, "Innenlasche"), nullptr);
  EXPECT_EQ(m->splice_top.edges_chamfered, 0);
  // w2 shown, e22 not.
  EXPECT_NE(Field(view, &m->splice_top.bolt_line_gap), nullptr);
  EXPECT_EQ(Field(view, &m->splice_top.bolts_left.e2_far), nullptr);
  m->splice_top.inner_on = 1;
  Block(0);
  EXPECT_NE(Field(view, &m->splice_top.inner_plate.thickness), nullptr);
  EXPECT_NE(Picture(view, SPLICE_INNER_PICTURE), nullptr);
  EXPECT_NE(Field(view, &m->splice_top.bolts_left.e2_far), nullptr);
  // A web part: no inner plates, its chamfer flag kept, e22 and never w2,
  // the spread button.
  m->splice_web.edges_chamfered = 1;
  // Both web groups have to be visible, so the spread label is expected twice.
  g_sheet_mirror.splice_right_equals_left[1] = 0;
  Block(1);
  EXPECT_EQ(Text_Node(view, "Innenlasche"), nullptr);
  EXPECT_EQ(m->splice_web.edges_chamfered, 1);
  EXPECT_EQ(Text_Node(view, "Laschenkanten ggf. profilfolgend abgefast")->target, &m->splice_web.edges_chamfered);
  EXPECT_NE(Field(view, &m->splice_web.bolts_left.e2_far), nullptr);
  EXPECT_EQ(Field(view, &m->splice_web.bolt_line_gap), nullptr);
  EXPECT_NE(Text_Node(view, "Schrauben links"), nullptr);
  EXPECT_NE(Text_Node(view, "Schrauben  rechts"), nullptr);
  EXPECT_EQ(Count_Text(view, "Schrauben gleichmäßig"), 2);
  EXPECT_NE(Text_Node(view, "horizontal"), nullptr);
  EXPECT_EQ(Text_Node(view, "horizontal")->colour, st.green);
  // Uniform bolts: the thread options directly followed by "Anzahl".
  Block(0, 1, 1);
  std::vector<std::string> t = Texts(view);
  auto shank = std::find(t.begin(), t.end(), "Schaft liegt in der Scherfuge");
  ASSERT_NE(shank, t.end());
  EXPECT_EQ(*(shank + 1), "Anzahl");
  // Uniform bolts drop the rows between the thread options and the count, and with them the two
  // green lines that the next build shows again.
  EXPECT_EQ(Count_Kind(view, VIEW_LINE, st.green), 0);
  Block(0, 1, 0);
  EXPECT_EQ(Count_Kind(view, VIEW_LINE, st.green), 2);
}

TEST_F(SpliceSheet, PitchAndFillerRowsAndTheBlockEnd) {
  SheetMirror& v = g_sheet_mirror;
  SplicePlateRecord& r = m->splice_top;
  v.splice_right_equals_left[0] = 1;
  struct Case {
    double n1, n2;
    bool p1, p2;
  };
  // The counts are tested as typed, without rounding: 1.95 rows still hide p1, and 2.5 bolts per
  // row show p2. A pitch needs a count of at least 2.
  for (const Case& c : {Case{1, 1, false, false}, Case{2, 1, true, false}, Case{1, 3, false, true},
                        Case{1.95, 2.5, false, true}}) {
    // No store runs between this and the build, so the block sees these fractions unchanged.
    v.splice_rows[0][0] = c.n1, v.splice_bolts_per_row[0][0] = c.n2;
    Block(0);
    EXPECT_EQ(Field(view, &r.bolts_left.p1) != nullptr, c.p1) << c.n1;
    EXPECT_EQ(Field(view, &r.bolts_left.p2) != nullptr, c.p2) << c.n2;
  }
  // Fillers only above 0.1 mm; an inner one without an outer one is shown.
  struct Filler {
    double outer, inner;
    bool row, outer_shown, inner_shown;
  };
  r.inner_on = 1;
  for (const Filler& f : {Filler{0, 0, false, false, false}, Filler{0.1, 0.1, false, false, false},
                          Filler{2, 0, true, true, false}, Filler{0, 3, true, false, true},
                          Filler{2, 3, true, true, true}}) {
    v.splice_filler[0][0] = f.outer, v.splice_filler[0][1] = f.inner;
    Block(0);
    EXPECT_EQ(Text_Node(view, "Futter") != nullptr, f.row) << f.outer << " " << f.inner;
    const ViewNode* outer = Field(view, &v.splice_filler[0][0]);
    const ViewNode* inner = Field(view, &v.splice_filler[0][1]);
    EXPECT_EQ(outer != nullptr, f.outer_shown);
    EXPECT_EQ(inner != nullptr, f.inner_shown);
    if (outer) {
      EXPECT_EQ(outer->colour, g_screen_style.blue);
      // The outer filler is shown but cannot be edited.
      EXPECT_EQ(*outer->active, g_screen_style.inactive_value);
    }
  }
  // The block's end: 15 px below the picture.
  int y = Block(0);
  const ViewNode* flange = Picture(view, SPLICE_FLANGE_PICTURE);
  ASSERT_NE(flange, nullptr);
  EXPECT_EQ(flange->y1 - flange->y0, SPLICE_FLANGE_PICTURE_H);
  EXPECT_EQ(flange->x1 - flange->x0, SPLICE_FLANGE_PICTURE_W);
  EXPECT_EQ(y, flange->y1 + 15);
  y = Block(1);
  const ViewNode* web = Picture(view, SPLICE_WEB_PICTURE);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->x1 - web->x0, SPLICE_WEB_PICTURE_W);
  EXPECT_EQ(y, web->y1 + 15);
}

TEST_F(SpliceSheet, TheFlangeGroupsColumnsAndTheInnerFiller) {
  SheetMirror& v = g_sheet_mirror;
  m->splice_top.inner_on = 1;
  // Both values are above 0.1, so both filler fields are drawn and their columns can be measured.
  v.splice_filler[0][0] = 2, v.splice_filler[0][1] = 3;
  Block(0);
  // X repeats the x that Block draws from and w is the width of the label column, so the first
  // field lies at 130 and the second at 270.
  const int X = 20, w = 110;
  const ViewNode* e1 = Field(view, &m->splice_top.bolts_left.e1);
  ASSERT_NE(e1, nullptr);
  const int y = e1->y0;
  EXPECT_NE(Text_At(view, "Randabstand", X, y), nullptr);
  EXPECT_NE(Text_At(view, "e", X + w - 30, y), nullptr);
  EXPECT_NE(Text_At(view, "1", X + w - 22, y + 2), nullptr);
  EXPECT_EQ(e1->x0, X + w);
  EXPECT_NE(Text_At(view, "mm", X + w + 65, y), nullptr);
  EXPECT_NE(Text_At(view, "e", X + w + 110, y), nullptr);
  EXPECT_NE(Text_At(view, "2", X + w + 118, y + 2), nullptr);
  EXPECT_EQ(Field(view, &m->splice_top.bolts_left.e2)->x0, X + w + 140);
  EXPECT_NE(Text_At(view, "mm", X + w + 205, y), nullptr);
  const ViewNode* inner = Field(view, &v.splice_filler[0][1]);
  ASSERT_NE(inner, nullptr);
  const int yF = inner->y0;
  EXPECT_NE(Text_At(view, "Futter", X, yF), nullptr);
  EXPECT_NE(Text_At(view, "t", X + 30 + 170, yF), nullptr);
  EXPECT_NE(Text_At(view, "fli", X + 30 + 176, yF + 2), nullptr);
  EXPECT_EQ(inner->x0, X + 30 + 200);
  EXPECT_NE(Text_At(view, "mm", X + 30 + 265, yF), nullptr);
  EXPECT_EQ(Field(view, &v.splice_filler[0][0])->x0, X + 80);
}

TEST_F(SpliceSheet, AnInactiveBlockIsGreyAndIgnoresClicks) {
  const ScreenStyle& st = g_screen_style;
  g_sheet_mirror.splice_right_equals_left[0] = 1;
  // Two ways to an inactive block: pass 0 has a read-only page with the outer plate on, pass 1 an
  // editable page with the outer plate off. Both must look and behave the same.
  for (int editable : {0, 1}) {
    SCOPED_TRACE(editable);
    m->splice_top.outer_on = 1;
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    int y = 30;
    // With the outer plate off the bolt block is inactive whatever the page.
    if (editable) m->splice_top.outer_on = 0;
    // Called directly because the whole plate block would end after its check box in the pass with
    // the outer plate off.
    Bolt_Row_Block(&m->splice_top, 0, 0, view, 20, &y, 22, 18, 450, editable, 1, 1);
    View_Update(view);
    const ViewNode* e1 = Field(view, &m->splice_top.bolts_left.e1);
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(*e1->active, 0);
    EXPECT_EQ(e1->colour, st.grey_130);
    EXPECT_EQ(Text_Node(view, "Randabstand")->colour, st.grey_130);
    EXPECT_EQ(Text_Node(view, "mm")->colour, st.grey_130);
    EXPECT_EQ(Text_Node(view, "Gewinde ........")->colour, st.grey_130);
    EXPECT_EQ(Field(view, &m->splice_top.row_gap)->colour, st.grey_130);
    const double before = m->splice_top.bolts_left.e1;
    const int thread = m->splice_top.bolts_left.thread_in_shear_plane;
    Type_Into(&m->splice_top.bolts_left.e1, "77");
    View_Handle_Event(view);
    EXPECT_EQ(m->splice_top.bolts_left.e1, before);
    // Picks the option that is not selected at present; clicking the selected one could not change
    // the value and would prove nothing.
    Click_On(Text_Node(view, thread ? "Schaft liegt in der Scherfuge" : "Gewinde ........"));
    View_Handle_Event(view);
    EXPECT_EQ(m->splice_top.bolts_left.thread_in_shear_plane, thread);
  }
  m->splice_top.outer_on = 1;
}

TEST_F(SpliceSheet, SpreadRowsThroughThePage) {
  SplicePlateRecord& w = m->splice_web;
  g_sheet_mirror.splice_right_equals_left[1] = 0;
  w.outer_plate.length = 500;
  m->splice_gap = 10;
  w.bolts_left.e1 = 40;
  g_sheet_mirror.splice_rows[1][0] = 3;
  // Carries the 3 rows from the mirror into the model, so that the page offers a pitch to spread.
  Store_And_Load();
  Page();
  // The web's left group is the first button of that label.
  Click_On(Text_Node(view, "Schrauben gleichmäßig", 0), 20);
  View_Handle_Event(view);
  Page();  // the build after the click sets the request
  EXPECT_EQ(g_sheet_mirror.spread_rows_request[0], 1);
  Sheet_Pack_Joint(&g_joint);
  // Half the plate without the gap is (500 - 10) / 2 = 245. Less the edge distance of 40 at both
  // ends, 165 remain, and 3 rows have 2 spaces of 82.5 each.
  EXPECT_DOUBLE_EQ(w.bolts_left.p1, ((500.0 - 10.0) / 2.0 - 2.0 * 40.0) / 2.0);
  EXPECT_DOUBLE_EQ(w.bolts_left.p1, 82.5);
  Sheet_Unpack_Joint(&g_joint);
  // The request is gone after one store and load, so a pitch typed later is not overwritten by an
  // old click.
  EXPECT_EQ(g_sheet_mirror.spread_rows_request[0], 0);
  Page();
  const ViewNode* p1 = Field(view, &w.bolts_left.p1);
  ASSERT_NE(p1, nullptr);
  EXPECT_DOUBLE_EQ(*p1->number, 82.5);
}

TEST_F(SpliceSheet, BadInputKeepsTheValueAndTheFile) {
  // The file text is taken in the stored state, both here and after the bad input, since the
  // unpacked model holds sheet units.
  Sheet_Pack_Joint(&g_joint);
  const std::string before = frametest::Written(&g_joint);
  Sheet_Unpack_Joint(&g_joint);
  Page();
  const double e1 = m->splice_top.bolts_left.e1;
  Type_Into(&m->splice_top.bolts_left.e1, "abc");
  Event();
  EXPECT_DOUBLE_EQ(m->splice_top.bolts_left.e1, e1);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_EQ(frametest::Written(&g_joint), before) << frametest::First_Difference(before, frametest::Written(&g_joint));
  Sheet_Unpack_Joint(&g_joint);
  // A negative count is refused and the rows stay; 2.95 is stored as 3.
  g_sheet_mirror.splice_right_equals_left[0] = 1;
  Page();
  const int rows = m->splice_top.bolts_left.rows;
  Type_Into(&g_sheet_mirror.splice_rows[0][0], "-3");
  // The view accepts -3 as a number and reports a change; the refusal shows only in the model's
  // row count after the store that Event runs.
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(m->splice_top.bolts_left.rows, rows);
  Type_Into(&g_sheet_mirror.splice_rows[0][0], "2.95");
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(m->splice_top.bolts_left.rows, 3);
  EXPECT_NE(Field(view, &m->splice_top.bolts_left.p1), nullptr);
}

TEST_F(SpliceSheet, ZeroAndNanPlatesBuildWithoutHarm) {
  for (double d : {0.0, std::nan("")}) {
    for (SplicePlateRecord* r : {&m->splice_top, &m->splice_web, &m->splice_bottom}) {
      r->outer_plate.thickness = r->outer_plate.width = r->outer_plate.length = d;
      r->inner_plate.thickness = r->inner_plate.width = d;
      r->bolts_left.e1 = r->bolts_left.p1 = d;
    }
    // Pending requests make the following store work out the spread with the zero or NaN lengths
    // as well, not just draw them.
    g_sheet_mirror.spread_rows_request[0] = g_sheet_mirror.spread_rows_request[1] = 1;
    Store_And_Load();
    Page();
    EXPECT_NE(Text_Node(view, "Steglaschen"), nullptr);
  }
}

TEST_F(SpliceSheet, AsAUserWouldDoIt) {
  g_sheet_mirror.splice_right_equals_left[0] = 0;
  g_sheet_mirror.splice_bottom_equals_top = 0;
  Page();
  EXPECT_NE(Picture(view, SPLICE_FLANGE_PICTURE), nullptr);
  EXPECT_NE(Picture(view, SPLICE_WEB_PICTURE), nullptr);
  Png("jc-splice-v007-top.png");
  Png_Scrolled("jc-splice-v007-middle.png", 0.45);
  Png_Scrolled("jc-splice-v007-bottom.png", 1.0);
  View_Set_Scroll_Fraction(view, 0, 0);
  // The user's path: one edge distance is typed, then copied to the right group, then the whole
  // top record to the bottom. Every step builds on the one before, so the order matters.
  Type_Into(&m->splice_top.bolts_left.e1, "45");
  ASSERT_EQ(Event(), 1);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(m->splice_top.bolts_left.e1, 45.0);
  Sheet_Unpack_Joint(&g_joint);
  Page();
  Click_On(Text_Node(view, "= rechts"));
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(Count_Text(view, "Schrauben  rechts"), 2);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_EQ(Splice_Equal_Bolt_Groups(&m->splice_top.bolts_left, &m->splice_top.bolts_right), 1);
  // The left group is the source of the copy: the 45 typed there replaces the right group's value.
  EXPECT_DOUBLE_EQ(m->splice_top.bolts_right.e1, 45.0);
  Sheet_Unpack_Joint(&g_joint);
  Page();
  Click_On(Text_Node(view, "= unten"));
  ASSERT_EQ(Event(), 1);
  EXPECT_EQ(Text_Node(view, "Gurtlaschen unten"), nullptr);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_EQ(Splice_Equal(&m->splice_top, &m->splice_bottom), 1);
  Sheet_Unpack_Joint(&g_joint);
  Page();
  Png("jc-splice-v007-equal.png");
}

}  // namespace

namespace {

TEST_F(SpliceSheet, TheGroupsFastenersAreInSheetUnits) {
  FastenerRecord& f = m->splice_web.bolts_right.fastener;
  // Confirms that SetUp left the fastener unpacked. Packing multiplies the area by 100, from 3.525
  // cm² to 352.5 mm², and unpacking divides it again.
  ASSERT_EQ(Fastener_In_Sheet_Units(&f), 1);
  // M24: A_s = 352.5 mm² (EN ISO 898-1), 3.525 cm² on the page.
  EXPECT_NEAR(f.stress_area, 3.525, 1e-12);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_NEAR(f.stress_area, 352.5, 1e-9);
  Sheet_Unpack_Joint(&g_joint);
  EXPECT_NEAR(f.stress_area, 3.525, 1e-12);
}

TEST_F(SpliceSheet, OnAReadOnlyPageTheSwitchesStayActive) {
  const ScreenStyle& st = g_screen_style;
  View_Clear(view);
  Sheet_Reset_Field_Flags();
  int y = 0;
  // The eighth argument, 0, makes the page read-only, and mode 3 makes the host select the splice
  // kind itself.
  Host_Page(m, 0, view, 10, &y, 22, 18, 980, 0, 0, 3, 1, 0);
  for (const char* on : {"= unten", "= rechts", "Laschen mittig bzgl. der Systemlinie", "Laschenabstand"})
    EXPECT_EQ(*Text_Node(view, on)->active, st.active_value) << on;
  for (const char* off : {"Druckkraftübertragung über Kontakt", "Außenlasche", "Innenlasche", "Laschen beidseitig"})
    EXPECT_EQ(*Text_Node(view, off)->active, st.inactive_value) << off;
  EXPECT_EQ(*Field(view, &m->splice_gap)->active, st.inactive_value);
  EXPECT_EQ(*Field(view, &m->splice_top.bolts_left.e1)->active, st.inactive_value);
  EXPECT_EQ(*Field(view, &m->splice_top.outer_plate.thickness)->active, st.inactive_value);
}

}  // namespace

namespace {

// The pictures the generator writes, in the sizes the blocks draw them, on
// white (the key colour) at the corners.
TEST(SplicePictures, TheGeneratorWritesThemInTheirSizes) {
  struct Want {
    const char* file;
    int w, h;
  };
  for (const Want& p : {Want{SPLICE_FLANGE_PICTURE, SPLICE_FLANGE_PICTURE_W, SPLICE_FLANGE_PICTURE_H},
                        Want{SPLICE_INNER_PICTURE, SPLICE_INNER_PICTURE_W, SPLICE_INNER_PICTURE_H},
                        Want{SPLICE_WEB_PICTURE, SPLICE_WEB_PICTURE_W, SPLICE_WEB_PICTURE_H}}) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    FILE* f = std::fopen((std::string(JC_BINARY_DIR "/data/") + p.file).c_str(), "rb");
    ASSERT_NE(f, nullptr) << p.file;
    // A BMP file starts with a 14-byte file header and a 40-byte info header; the 3 bytes after
    // these 54 are the first pixel at 24 bits.
    unsigned char head[54 + 3] = {};
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    ASSERT_EQ(got, sizeof head) << p.file;
    // BMP stores numbers with the low byte first, so they are put together byte by byte, whatever
    // the machine's own order. Width is at offset 18 and height at 22.
    auto le32 = [&](int at) { return int(head[at] | head[at + 1] << 8 | head[at + 2] << 16 | head[at + 3] << 24); };
    EXPECT_EQ(le32(18), p.w) << p.file;
    EXPECT_EQ(le32(22), p.h) << p.file;
    // The bottom-left pixel: white.
    EXPECT_EQ(head[54] & head[55] & head[56], 255) << p.file;
  }
}

}  // namespace
