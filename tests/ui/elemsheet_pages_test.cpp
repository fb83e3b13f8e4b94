// The four input sheets of the connection-element document, hosted as a
// front end would: one scroll view, the document's conversions before the
// build and after each edit, the sheet built again once its sketch was
// painted, and Elemdoc_Print without a report for the result lines. Asserts
// on the recorded nodes, on typed input through the platform's input queue,
// and writes pictures of the sheets.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../anschluss/elemdoc_fixture.h"
#include "anschluss/elemdoc.h"
#include "core/pixel_shapes.h"
#include "core/textutil.h"
#include "ui/elemsheet.h"
#include "ui/elemsheet_pages.h"
#include "ui/elemsketch.h"
#include "ui/sheet_fastener.h"
#include "sheet_blocks_fixture.h"

namespace {

using namespace blocktest;

// Left edge and right limit handed to each sheet builder. The layout tests add their column
// offsets to kX, so a field at offset 310 is expected at x = 320.
constexpr int kX = 10, kRight = 975;

using Document = ElemdocPtr;

// The record is value-initialised, then Elemdoc_Init and Elemdoc_Defaults run in that order, so
// the defaults land on an initialised document. The returned pointer owns it.
Document New_Document() {
  Document d(new ElementDocument{});
  Elemdoc_Init(d.get());
  Elemdoc_Defaults(d.get());
  return d;
}

// Show and Compute call this again, so a test may replace doc or change a document-wide setting
// such as with_loads and rely on the next Show to link it.
void Link(ElementDocument* d) {
  Fgroup_Link_Document(d);
  Weld_Link_Document(d);
  Elemdoc_Link_Tstubs(d);
}

// Saves the document to a temporary file and reads the bytes back, so two documents can be
// compared as a whole. The buffer size comes from the write position, which has to be taken before
// the rewind, and the final resize cuts the string to the bytes really read.
std::string Text_Form(const ElementDocument* d) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Elemdoc_Save(f, d), 0);
  std::fflush(f);
  std::string out(size_t(std::ftell(f)), '\0');
  std::rewind(f);
  out.resize(std::fread(out.data(), 1, out.size(), f));
  std::fclose(f);
  return out;
}

// Selects which conversion pair and which builder the fixture uses. The three switches below
// handle the same four values, so a new page needs a case in each of them.
enum Page { BOLTED, WELDED, TSTUB, COMPRESSION };

// Drives one document through its sheets. Show converts the record of the current page into sheet
// units and builds the view, Edited and Compute work on the open sheet, and Close converts back.
// Between Show and Close that record holds sheet units, so values in its own units belong before
// Show or after Close, and page must stay the same in between.
class ElemSheetTest : public BlockTest {
 protected:
  // The sheet state and the release switch are globals that outlive a test, so they are put back
  // here before the document is created. DATA has to point at the data folder before the first
  // sheet looks for its pictures.
  void SetUp() override {
    BlockTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    Elemdoc_Reset_Sheet_State();
    g_weld_sheet = {1, 0};
    g_lstub_release = 0;
    doc = New_Document();
    Link(doc.get());
  }
  // Removes DATA whatever folder it names by then, which also ends the override made by the
  // missing-picture test.
  void TearDown() override {
    doc.reset();
    unsetenv("DATA");
    BlockTest::TearDown();
  }
  // Converts the record in place, and only the one belonging to the current page. A shear force of
  // 80000 in the record becomes 80 on the sheet. It has to alternate with From_Sheet, because the
  // record itself carries no mark of which units it is in.
  void To_Sheet() {
    switch (page) {
      case BOLTED: Elemdoc_Group_To_Sheet(&doc->group); break;
      case WELDED: Weld_To_Sheet_Units(&doc->weld); break;
      case TSTUB: Tstub_To_Sheet_Units(&doc->tstub); break;
      case COMPRESSION: Tstub_Comp_To_Sheet_Units(&doc->compression); break;
    }
  }
  // The way back from To_Sheet, chosen by page again. It also brings typed values into their
  // permitted form: 25 typed for the bolt rows ends up as 20 in the record.
  void From_Sheet() {
    switch (page) {
      case BOLTED: Elemdoc_Group_From_Sheet(&doc->group); break;
      case WELDED: Weld_From_Sheet_Units(&doc->weld); break;
      case TSTUB: Tstub_From_Sheet_Units(&doc->tstub); break;
      case COMPRESSION: Tstub_Comp_From_Sheet_Units(&doc->compression); break;
    }
  }
  void Sheet(int v, int* y) {
    // The fastener block's slot is not an argument of the builders, so it is set ahead of each
    // build.
    Sheet_Set_Fastener_Block_Slot(0);
    switch (page) {
      case BOLTED: Elemdoc_Sheet_Bolted(&doc->group, v, kX, y, 20, 16, kRight, editable); break;
      case WELDED: Elemdoc_Sheet_Welded(&doc->weld, v, kX, y, 20, 16, kRight, editable); break;
      case TSTUB: Elemdoc_Sheet_Tstub(&doc->tstub, v, kX, y, 20, 16, kRight, editable); break;
      case COMPRESSION: Elemdoc_Sheet_Tstub_Comp(&doc->compression, v, kX, y, 20, 16, kRight, editable); break;
    }
  }
  // Built, painted, and built again with the sketch's height known.
  void Rebuild() {
    // The first build lays the sheet out before the sketch has been drawn, and painting supplies
    // the height the second build uses. Node pointers taken earlier should be looked up again
    // afterwards, as the tests do.
    bottom = Build([&](int v, int* y) { Sheet(v, y); });
    Paint();
    bottom = Build([&](int v, int* y) { Sheet(v, y); });
  }
  // page is set first because the conversion and the build both read it. Linking comes before them
  // so that a document swapped in by the test is the one in use.
  void Show(Page p) {
    page = p;
    Link(doc.get());
    To_Sheet();
    Rebuild();
  }
  // Returns the record to its own units but leaves the view's nodes alone. It has to run before
  // another page is shown, since From_Sheet looks at the current page.
  void Close() { From_Sheet(); }
  // After an edit: the record back, the front end's checks, and again.
  void Edited() {
    // The round trip is what applies the limits and roundings to the typed value. The rebuild then
    // shows fields that depend on it, such as the method list after a change to four bolts.
    From_Sheet();
    To_Sheet();
    Rebuild();
  }
  // The calculation needs the record in its own units, so the sheet is closed first and converted
  // again afterwards. The null report leaves only the results in the records, and the rebuild
  // turns them into the result and model lines.
  void Compute() {
    From_Sheet();
    Link(doc.get());
    Elemdoc_Print(doc.get(), nullptr);
    To_Sheet();
    Rebuild();
  }
  // Calls the view's draw callback directly with the current scroll position and bounds. Recording
  // is on just around that call, so Platform_Draw_Calls can then be searched for what the sheet
  // drew.
  void Paint() {
    ScrollableViewArea& a = g_view_areas[view];
    Platform_Draw_Calls_Record(1);
    View_Area_Draw_Callback(0, a.scroll_x, a.scroll_y, a.x0, a.y0, a.x1, a.y1, &a);
    Platform_Draw_Calls_Record(0);
  }
  // Paints first because Rebuild ends with a build, so the latest nodes have not been drawn yet.
  void Picture(const char* name) {
    Paint();
    EXPECT_EQ(Platform_Write_Png(Picture_Path(name).c_str()), 0);
  }
  // Returns the first callback node of the view, which is where the tests expect the sketch, or
  // nullptr if the sheet has none.
  ViewNode* Callback() {
    std::vector<ViewNode*> n = Nodes(view, VIEW_CALLBACK);
    return n.empty() ? nullptr : n[0];
  }
  // The text node at the row of a node, starting at x.
  ViewNode* Text_At(int x, int y) {
    // Both coordinates must match exactly, so a label that is one pixel off its row or column
    // counts as missing.
    for (ViewNode* n : Nodes(view, VIEW_TEXT))
      if (n->x0 == x && n->y0 == y) return n;
    return nullptr;
  }
  Document doc;
  Page page = BOLTED;
  // Passed on to the builders. With 0 the bolted sheet leaves out its line for the maximum
  // utilisation.
  int editable = 1;
  int bottom = 0;
};

// ---------------------------------------------------------------------------
// Bolted.

TEST_F(ElemSheetTest, BoltedSlipListAndDeformationByRules) {
  for (int edition : {0, 1}) {
    SCOPED_TRACE(edition);
    g_ec3_edition = edition;
    // Set again on each pass because showing the sheet under edition 0 clears it. The assertion
    // further down expects 0 for edition 0 and 1 for edition 1.
    doc->group.limit_bearing_deformation = 1;
    Show(BOLTED);
    ViewNode* slip = Node_Bound_To(view, VIEW_CHOICE_LIST, &doc->group.slip_class);
    ASSERT_NE(slip, nullptr);
    // aux2 holds the number of entries in the list: five slip classes for edition 1, four for
    // edition 0.
    EXPECT_EQ(slip->aux2, edition ? 5 : 4);
    ViewNode* mu = Field_Of(view, &g_bolted_sheet.slip_coefficient);
    // The slip coefficient appears for edition 1 alone, and there it is display only, hence the
    // check that the field is not active.
    EXPECT_EQ(mu != nullptr, edition == 1);
    if (mu) {
      EXPECT_FALSE(Active(mu));
    }
    EXPECT_EQ(Node_Bound_To(view, VIEW_CHECK_BOX, &doc->group.limit_bearing_deformation) != nullptr, edition == 1);
    EXPECT_EQ(doc->group.limit_bearing_deformation, edition);
    Close();
  }
}

TEST_F(ElemSheetTest, BoltedWithoutLoads) {
  // The flag belongs to the document while the builder receives just the group, so it is changed
  // before Show, which links again ahead of the build.
  doc->with_loads = 0;
  Show(BOLTED);
  for (double* f : {&doc->group.f_v_ed, &doc->group.f_v_ed_ser, &doc->group.sum_f_v_ed, &doc->group.f_t_ed,
                    &doc->group.f_t_ed_ser})
    EXPECT_EQ(Field_Of(view, f), nullptr);
  EXPECT_EQ(Text(view, "maximale Ausnutzung"), nullptr);
  doc->with_loads = 1;
  Close();
  Show(BOLTED);
  EXPECT_NE(Field_Of(view, &doc->group.f_v_ed), nullptr);
  EXPECT_NE(Text(view, "maximale Ausnutzung"), nullptr);
}

// Writes values in the record's own units, so it has to be called before Show. alpha_m runs from
// 1.0 for no restraint to 2.0 for full restraint, and the sheet prints the matching text.
void Make_Anchor(FastenerGroupRecord& g, double alpha_m) {
  g.fastener.kind = FASTENER_ANCHOR;
  g.fastener.anchorage_kind = ANCHORAGE_PLATE;
  g.fastener.thread_engagement = 120;
  g.plate2.thickness = 300;
  g.filler_layer = 1, g.filler_thickness = 10;
  g.alpha_m = alpha_m;
  g.shear_category = 1, g.tension_category = FGROUP_CATEGORY_D;
}

TEST_F(ElemSheetTest, AnchorsGetCheckBoxesAndTheRestraintText) {
  const struct {
    double alpha_m;
    const char* text;
  } cases[] = {{1.0, "keine Einspannung"}, {1.5, "Teileinspannung"}, {2.0, "Volleinspannung"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    Make_Anchor(doc->group, k.alpha_m);
    Show(BOLTED);
    FastenerGroupRecord& g = doc->group;
    // For anchors both categories are bound to check boxes instead of choice lists, so the same
    // record members are looked up under a different node kind.
    EXPECT_NE(Node_Bound_To(view, VIEW_CHECK_BOX, &g.shear_category), nullptr);
    EXPECT_NE(Node_Bound_To(view, VIEW_CHECK_BOX, &g.tension_category), nullptr);
    EXPECT_EQ(Node_Bound_To(view, VIEW_CHOICE_LIST, &g.slip_class), nullptr);
    for (double* f : {&g.e1_2, &g.e2_2, &g.l_j, &g.a_net}) EXPECT_EQ(Field_Of(view, f), nullptr);
    EXPECT_EQ(Node_Bound_To(view, VIEW_CHECK_BOX, &g_bolted_sheet.long_joint), nullptr);
    EXPECT_EQ(Node_Bound_To(view, VIEW_CHECK_BOX, &g_bolted_sheet.single_lap_one_row), nullptr);
    EXPECT_NE(Field_Of(view, &g.alpha_m), nullptr);
    EXPECT_NE(Text(view, k.text), nullptr);
    // Showing the sheet also sets the check switches in the record. Slip and punching are off for
    // an anchor.
    EXPECT_EQ(g.check_slip, 0);
    EXPECT_EQ(g.check_punching, 0);
    Close();
  }
}

TEST_F(ElemSheetTest, BoltedResultLine) {
  // Utilisations below 0.01 or above 999.9 give the placeholder text instead of a number. The flag
  // rows show that a geometry or thread-engagement note is added in red beside a verdict that
  // stays ok at 0.5.
  const struct {
    double u;
    int flags;
    const char* text;
    const char* red;
  } cases[] = {{0.0, 0, "XXXXXX", nullptr},
               {0.456, 0, "0.456  \xF3 1  ok", nullptr},
               {1.25, 0, "1.250  > 1  nicht ok !!", nullptr},
               {1000.0, 0, "XXXXXX", nullptr},
               {0.5, 0x200, "0.500  \xF3 1  ok", "Geometrie !!"},
               {0.5, 0x20000, "0.500  \xF3 1  ok", "Einschraubtiefe !!"}};
  // The results are written by hand, so no calculation and no Show is needed. One conversion
  // before the loop is enough, as the loop does nothing but rebuild.
  page = BOLTED;
  To_Sheet();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    doc->group.u_max = k.u, doc->group.result_flags = k.flags;
    Rebuild();
    ViewNode* n = Text(view, k.text);
    ASSERT_NE(n, nullptr);
    // The range test comes first: 1000.0 is above 1 but also above 999.9, so it is grey rather
    // than red. A value of exactly 1 would still count as green.
    EXPECT_EQ(n->colour, k.u > 999.9 || k.u < 0.01 ? g_screen_style.grey_192
                         : k.u <= 1                ? g_screen_style.green
                                                   : g_screen_style.red);
    if (k.red) {
      ASSERT_NE(Text(view, k.red), nullptr);
      EXPECT_EQ(Text(view, k.red)->colour, g_screen_style.red);
    }
  }
  editable = 0;
  Rebuild();
  EXPECT_EQ(Text(view, "maximale Ausnutzung"), nullptr);
}

TEST_F(ElemSheetTest, TappedHoleAndPin) {
  // A bolt in a tapped hole makes a joint with a single shear plane, so the sheet states this as
  // text and drops the choice of shear planes.
  doc->group.fastener.tapped_hole = 1, doc->group.fastener.thread_engagement = 20;
  Show(BOLTED);
  EXPECT_NE(Text(view, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss"), nullptr);
  EXPECT_EQ(Node_Bound_To(view, VIEW_OPTION, &doc->group.shear_planes), nullptr);
  Close();
  FastenerGroupRecord& g = doc->group;
  // The same record goes on to serve as a pin, so the tapped hole has to be cleared before the
  // kind changes.
  g.fastener.tapped_hole = 0;
  g.fastener.kind = FASTENER_PIN, g.fastener.plate.thickness = 31, g.fastener.plate.width = 30;
  g.gap = 2, g.tension_category = 0;
  // Option 0 hides both the end and edge distances and the option buttons, while 1 and 2 show
  // them.
  for (int option : {0, 1, 2}) {
    SCOPED_TRACE(option);
    g.eye_bar_option = option;
    Show(BOLTED);
    EXPECT_NE(Field_Of(view, &g.gap), nullptr);
    EXPECT_EQ(Field_Of(view, &g.e1_1) != nullptr, option != 0);
    EXPECT_EQ(Field_Of(view, &g.e2_1) != nullptr, option != 0);
    EXPECT_EQ(Node_Bound_To(view, VIEW_OPTION, &g_bolted_sheet.eye_bar_option) != nullptr, option != 0);
    EXPECT_EQ(Node_Bound_To(view, VIEW_OPTION, &g.shear_planes), nullptr);
    EXPECT_EQ(Node_Bound_To(view, VIEW_CHOICE_LIST, &g.shear_category), nullptr);
    Close();
    // The buttons are bound to the copy in g_bolted_sheet, so this checks that Show and Close
    // carry the option out of the record and back without changing it.
    EXPECT_EQ(g.eye_bar_option, option);
  }
}

TEST_F(ElemSheetTest, BoltedCheckSwitchesFollowTheSheet) {
  // Expected switches after the sheet was shown. Block tearing starts at 1 in each case: it
  // survives for the rivet and the anchor, and the bolt case clears it.
  const struct {
    int kind, slip, net, punching, block;
  } cases[] = {{FASTENER_BOLT, 1, 1, 1, 0}, {FASTENER_RIVET, 1, 0, 1, 1}, {FASTENER_ANCHOR, 0, 0, 0, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    // A fresh document for each kind, since showing a sheet changes the switches and one case
    // would otherwise feed the next.
    doc = New_Document();
    doc->group.check_block_tearing = 1, doc->group.check_angle = 1;
    if (k.kind == FASTENER_ANCHOR)
      Make_Anchor(doc->group, 1.0);
    else
      doc->group.fastener.kind = k.kind;
    Show(BOLTED);
    const FastenerGroupRecord& g = doc->group;
    EXPECT_EQ(g.check_shear, 1);
    EXPECT_EQ(g.check_bearing, 1);
    EXPECT_EQ(g.check_tension, 1);
    EXPECT_EQ(g.check_slip, k.slip);
    EXPECT_EQ(g.check_net_section, k.net);
    EXPECT_EQ(g.check_punching, k.punching);
    EXPECT_EQ(g.check_block_tearing, k.block);
    Close();
  }
}

// ---------------------------------------------------------------------------
// Welded.

TEST_F(ElemSheetTest, WeldOptionsAfterTheConversions) {
  for (int directional : {1, 0}) {
    SCOPED_TRACE(directional);
    // Several options are set at once to see which ones the conversions keep. The two expected
    // results, 40 and 32, differ by 8, the part that depends on the directional method.
    doc->weld.options = WELD_OPT_NO_VALIDATION | WELD_OPT_SUMMARY_ONLY | WELD_OPT_NO_VERDICT |
                        (directional ? WELD_OPT_DIRECTIONAL : 0);
    Show(WELDED);
    // The buttons work on this global and not on the option bits. Show fills it from weld.options,
    // and Close writes it back.
    EXPECT_EQ(g_weld_sheet.directional, directional);
    Close();
    EXPECT_EQ(doc->weld.options, directional ? 40 : 32);
  }
}

TEST_F(ElemSheetTest, SlotAndPlugWeldsEditPlateOne) {
  for (int kind : {1, 3}) {
    SCOPED_TRACE(kind);
    WeldGeometry& w = doc->weld.geometry;
    // Kind 1 gets an opening of 24 by 72, kind 3 one as long as it is wide, 24 by 24. The weld
    // length follows the opening length.
    w.kind = kind, w.opening_diameter = 24, w.opening_length = kind == 1 ? 72 : 24, w.length = w.opening_length;
    doc->weld.force_input = WELD_FORCES_STRESSES;
    Show(WELDED);
    // Stress input is not offered for these welds, so the stored choice falls back to sectional
    // forces once the sheet is shown.
    EXPECT_EQ(doc->weld.force_input, WELD_FORCES_SECTIONAL);
    EXPECT_NE(Text(view, "Bemessungsschnittgrößen im Anschlussblech 1"), nullptr);
    EXPECT_NE(Field_Of(view, &doc->weld.v_p_ed), nullptr);
    EXPECT_EQ(Field_Of(view, &doc->weld.n_ed), nullptr);
    EXPECT_EQ(Node_Bound_To(view, VIEW_OPTION, &g_weld_sheet.directional) != nullptr, kind == 1);
    EXPECT_TRUE(Nodes(view, VIEW_PICTURE).empty());
    Close();
  }
  // The weld is still kind 3 from the last pass. Without loads that sheet has nothing left to
  // enter and says so.
  doc->with_loads = 0;
  Show(WELDED);
  EXPECT_NE(Text(view, "keine Parameter erforderlich"), nullptr);
}

TEST_F(ElemSheetTest, SimplifiedMethodAndShortWeld) {
  g_weld_sheet.directional = 0;
  // The sheet's directional flag is filled from these options during Show, so setting the global
  // alone would not be enough to select the simplified method.
  doc->weld.options = 32;
  doc->weld.force_input = WELD_FORCES_STRESSES;
  Show(WELDED);
  // The simplified method has no stress input and switches to forces per length, unlike the slot
  // and plug welds, which go to sectional forces.
  EXPECT_EQ(doc->weld.force_input, WELD_FORCES_PER_LENGTH);
  EXPECT_NE(Field_Of(view, &doc->weld.f_w_ed_given), nullptr);
  EXPECT_EQ(Field_Of(view, &doc->weld.tau_perp), nullptr);
  Close();
  // A fillet weld of length 0: the red note in mode 0, forces per length in mode 1.
  doc->weld.geometry.length = 0;
  // Set back by hand because the previous Show left the record at forces per length.
  doc->weld.force_input = WELD_FORCES_SECTIONAL;
  Show(WELDED);
  ViewNode* note = Text(view, "Schweißnahtlänge l  = 0  ê  kein Nachweis !!");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->colour, g_screen_style.red);
  Close();
  doc->weld.force_input = WELD_FORCES_PER_LENGTH;
  Show(WELDED);
  EXPECT_NE(Text(view, "kN/m"), nullptr);
  EXPECT_NE(Text(view, "bezogen auf die gesamte wirksame Nahtlänge"), nullptr);
  Close();
}

// ---------------------------------------------------------------------------
// T-stubs.

TEST_F(ElemSheetTest, TstubRowsPositionsAndFourBolts) {
  TstubRecord& t = doc->tstub;
  t.kind = TSTUB_COLUMN_FLANGE;
  Show(TSTUB);
  // The row count is edited as a floating-point number and stored as a whole one. 2.95 has to
  // become 3, which shows that it is rounded and not cut off to 2.
  g_tstub_sheet.rows = 2.95;
  Edited();
  EXPECT_EQ(t.rows, 3);
  EXPECT_NE(Field_Of(view, &t.p), nullptr);
  EXPECT_NE(Field_Of(view, &t.m), nullptr);
  EXPECT_EQ(Field_Of(view, &t.m1), nullptr);
  Close();
  t.kind = TSTUB_EXTENDED;
  Show(TSTUB);
  // The record still holds 3 rows from the column flange. The extended kind works with a single
  // row, so the conversion resets the value and the sheet omits its field.
  EXPECT_EQ(g_tstub_sheet.rows, 1.0);
  EXPECT_NE(Field_Of(view, &t.m1), nullptr);
  EXPECT_EQ(Field_Of(view, &t.m), nullptr);
  EXPECT_EQ(Field_Of(view, &t.p), nullptr);
  EXPECT_EQ(Field_Of(view, &g_tstub_sheet.rows), nullptr);
  ViewNode* bolts = Node_Bound_To(view, VIEW_CHOICE_LIST, &g_tstub_sheet.four_bolts);
  ASSERT_NE(bolts, nullptr);
  // The list node keeps its entries in extra3. The entry for four bolts is marked red as a warning
  // even before it is chosen.
  const ViewChoiceEntry* entries = static_cast<const ViewChoiceEntry*>(bolts->extra3);
  EXPECT_EQ(entries[1].colour, g_screen_style.red);
  EXPECT_EQ(Node_Bound_To(view, VIEW_CHOICE_LIST, &t.four_bolt_method), nullptr);
  EXPECT_EQ(Text(view, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"), nullptr);
  // Changes the sheet's copy as the list would. Edited then converts it, and the method list, the
  // extra fields and the note about EC 3-1-8 appear with the rebuild.
  g_tstub_sheet.four_bolts = 1;
  Edited();
  ViewNode* method = Node_Bound_To(view, VIEW_CHOICE_LIST, &t.four_bolt_method);
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->aux2, 3);
  const ViewChoiceEntry* names = static_cast<const ViewChoiceEntry*>(method->extra3);
  EXPECT_STREQ(names[0].text, "AIF-Bericht");
  EXPECT_STREQ(names[1].text, "Dissert.");
  EXPECT_STREQ(names[2].text, "Handbuch");
  EXPECT_NE(Field_Of(view, &t.w2), nullptr);
  EXPECT_NE(Field_Of(view, &t.a_st), nullptr);
  EXPECT_EQ(Field_Of(view, &t.t_w), nullptr);
  EXPECT_NE(Text(view, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"), nullptr);
  Close();
  EXPECT_EQ(t.bolts_per_row, 4);
  // Four bolts per row stay selected, so the change of kind alone swaps a_st for t_w.
  t.kind = TSTUB_END_PLATE;
  Show(TSTUB);
  EXPECT_NE(Field_Of(view, &t.t_w), nullptr);
  EXPECT_EQ(Field_Of(view, &t.a_st), nullptr);
  Close();
}

TEST_F(ElemSheetTest, LStubOfTwoBoltsOnlyWithTheRelease) {
  TstubRecord& t = doc->tstub;
  t.kind = TSTUB_EXTENDED, t.l_stub = 1;
  for (int release : {0, 1}) {
    SCOPED_TRACE(release);
    // The release is a global read while the sheet is built. It changes here between two Shows of
    // the same record, so it alone decides whether the text appears.
    g_lstub_release = release;
    Show(TSTUB);
    EXPECT_EQ(Text(view, "Zugsteife") != nullptr, release == 1);
    Close();
  }
  g_lstub_release = 0;
}

TEST_F(ElemSheetTest, ModelLinesAfterAComputation) {
  const char* line = "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung";
  // Given in the record's own units, ahead of Show. Loads alone do not bring up the model line; it
  // waits for a utilisation above the lower limit, which is why U_max is asserted before the text.
  doc->tstub.F_t_Ed[0] = 50000;
  Show(TSTUB);
  EXPECT_EQ(Text(view, line), nullptr);
  Compute();
  ASSERT_GT(doc->tstub.U_max, 0.01);
  EXPECT_NE(Text(view, line), nullptr);
  Close();
  const char* comp = "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung";
  doc->compression.F_c_Ed = 300000;
  Show(COMPRESSION);
  EXPECT_EQ(Text(view, comp), nullptr);
  Compute();
  ASSERT_GT(doc->compression.U_max, 0.01);
  EXPECT_NE(Text(view, comp), nullptr);
  Close();
}

TEST_F(ElemSheetTest, CompressionSheetStartsWithItsSketch) {
  // The limit lies at 0.1. With 0.0 the sheet speaks of a base plate and offers b_s, with 30.0 it
  // speaks of a T-stub flange and hides that field.
  for (double c2 : {0.0, 30.0}) {
    SCOPED_TRACE(c2);
    doc->compression.c2 = c2;
    Show(COMPRESSION);
    ViewNode* sketch = Callback();
    ASSERT_NE(sketch, nullptr);
    // The sketch is the view's first node here, while the other three sheets place theirs in the
    // right-hand column.
    EXPECT_EQ(sketch, g_view_areas[view].first);
    EXPECT_EQ(sketch->x0, kX + 10);
    EXPECT_EQ(sketch->x1, kX + 462);
    EXPECT_EQ(sketch->y1 - sketch->y0, 160);
    EXPECT_NE(Text(view, c2 >= 0.1 ? "T-Stummelflansch" : "Fußplatte"), nullptr);
    EXPECT_EQ(Text(view, c2 >= 0.1 ? "Fußplatte" : "T-Stummelflansch"), nullptr);
    ViewNode* params = Text(view, "Nachweisparameter");
    ASSERT_NE(params, nullptr);
    // The parameters start below the height the sketch really took when painted, so this depends
    // on the second build in Rebuild.
    EXPECT_GT(params->y0, sketch->y0 + g_elem_sketch_height);
    EXPECT_EQ(Field_Of(view, &doc->compression.b_s) != nullptr, c2 < 0.1);
    Close();
  }
}

// ---------------------------------------------------------------------------
// Layout.

TEST_F(ElemSheetTest, ColumnsReadBack) {
  // Offsets from kX for the symbol, the field and the unit of one row. For e1_1 they give x = 260,
  // 320 and 385, and the three nodes must share the same y.
  struct Column {
    Page page;
    double* value;
    const char* symbol;
    int sx, fx, ux;
  };
  const Column columns[] = {
      {BOLTED, &doc->group.e1_1, "e", 250, 310, 375},
      {BOLTED, &doc->group.f_t_ed, "F", 742, 802, 867},
      {WELDED, &doc->weld.n_ed, "N", 280, 320, 401},
      {TSTUB, &doc->tstub.e, "e", 190, 220, 285},
      {COMPRESSION, &doc->compression.c1, "c", 210, 240, 305},
  };
  for (const Column& c : columns) {
    SCOPED_TRACE(c.symbol);
    Show(c.page);
    ViewNode* field = Field_Of(view, c.value);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x0, kX + c.fx);
    ASSERT_NE(Text_At(kX + c.sx, field->y0), nullptr);
    EXPECT_STREQ(Text_At(kX + c.sx, field->y0)->text, c.symbol);
    EXPECT_NE(Text_At(kX + c.ux, field->y0), nullptr);
    bool divider = false;
    // The divider is a vertical line, so both of its ends must lie at x = 482.
    for (ViewNode* n : Nodes(view, VIEW_LINE)) divider |= n->x0 == kX + 472 && n->x1 == kX + 472;
    EXPECT_TRUE(divider);
    Close();
  }
  // The sketch areas.
  const struct {
    Page page;
    int x0, x1, height;
  } areas[] = {{BOLTED, kX + 492, kRight, 200}, {WELDED, kX + 492, kRight - 10, 200},
               {TSTUB, kX + 492, kRight, 200},  {COMPRESSION, kX + 10, kX + 462, 160}};
  for (const auto& a : areas) {
    SCOPED_TRACE(a.page);
    Show(a.page);
    ViewNode* n = Callback();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->x0, a.x0);
    EXPECT_EQ(n->x1, a.x1);
    EXPECT_EQ(n->y1 - n->y0, a.height);
    Close();
  }
  Show(BOLTED);
  ViewNode* plates = Text(view, "Anschlussbleche");
  ASSERT_NE(plates, nullptr);
  EXPECT_EQ(plates->x0, kX + 492);
  ViewNode* tension = Node_Bound_To(view, VIEW_CHOICE_LIST, &doc->group.tension_category);
  ASSERT_NE(tension, nullptr);
  // The tension category lines up with the input fields of the right-hand column, the same offset
  // of 802 used for f_t_ed above.
  EXPECT_EQ(tension->x0, kX + 802);
  Close();
}

// ---------------------------------------------------------------------------
// Bad input.

TEST_F(ElemSheetTest, BadInputKeepsTheRecordSound) {
  using Doc = ElementDocument*;
  // The field is given as a function because each case creates new documents, and an address taken
  // when the table is set up would belong to another one. A null log means that no message is
  // checked.
  struct Case {
    const char* what;
    Page page;
    bool anchor;
    std::function<double*(Doc)> field;
    const char* typed;
    std::function<void(Doc)> expected;  // the record in its own units afterwards
    const char* log;
  };
  // Unreadable text leaves the value as it was and logs a message. Numbers out of range are
  // corrected without a log check: -30 kN becomes 30000, 25 rows become 20, beta_j 0 becomes 2/3
  // and alpha_M 0.5 becomes 1.0.
  const Case cases[] = {
      {"abc in e1,1", BOLTED, false, [](Doc d) { return &d->group.e1_1; }, "abc", [](Doc) {},
       "MSG Keine gültige Zahl: abc"},
      {"-30 kN shear", BOLTED, false, [](Doc d) { return &d->group.f_v_ed; }, "-30",
       [](Doc d) { d->group.f_v_ed = 30000; }, nullptr},
      {"n_b 25", TSTUB, false, [](Doc) { return &g_tstub_sheet.rows; }, "25", [](Doc d) { d->tstub.rows = 20; },
       nullptr},
      {"beta_j 0", COMPRESSION, false, [](Doc d) { return &d->compression.beta_j; }, "0",
       [](Doc d) { d->compression.beta_j = 2.0 / 3.0; }, nullptr},
      {"alpha_M 0.5", BOLTED, true, [](Doc d) { return &d->group.alpha_m; }, "0.5",
       [](Doc d) { d->group.alpha_m = 1.0; }, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // What the document must hold afterwards, by its text form: the sheet
    // shown and closed untouched, with the one value changed.
    doc = New_Document();
    if (k.anchor) Make_Anchor(doc->group, 1.5);
    // Showing and closing can change the record by itself, for instance the check switches. Doing
    // the same for the expected document leaves the typed value as the one difference.
    Show(k.page);
    Close();
    k.expected(doc.get());
    const std::string want = Text_Form(doc.get());
    doc = New_Document();
    if (k.anchor) Make_Anchor(doc->group, 1.5);
    Show(k.page);
    // Cleared just before typing, so the count of 1 refers to this input alone.
    Platform_Log_Clear();
    ViewNode* field = Field_Of(view, k.field(doc.get()));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Active(field));
    Type(field->x0, field->y0, k.typed);
    if (k.log) {
      EXPECT_EQ(Count_Log(k.log), 1);
    }
    Edited();
    Close();
    // Comparing the complete text form also catches a bad input that spills over into some other
    // value of the document.
    EXPECT_EQ(Text_Form(doc.get()), want);
  }
}

TEST_F(ElemSheetTest, SheetsWithZeroAndNanDimensions) {
  // Comparisons with NaN are false, so a check written for zero or negative sizes may let it
  // through. Both values are therefore sent through each sheet and its sketch.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {0.0, nan}) {
    SCOPED_TRACE(v);
    doc = New_Document();
    FastenerGroupRecord& g = doc->group;
    g.e1_1 = v, g.p1 = v, g.plate1.thickness = v, g.plate2.thickness = v, g.fastener.diameter = v;
    WeldRecord& w = doc->weld;
    w.geometry.throat = v, w.geometry.length = v, w.geometry.angle = v, w.plate1.thickness = v;
    doc->tstub.e = v, doc->tstub.m = v, doc->tstub.flange.thickness = v;
    doc->compression.plate.thickness = v, doc->compression.c1 = v, doc->compression.t_s = v;
    for (Page p : {BOLTED, WELDED, TSTUB, COMPRESSION}) {
      SCOPED_TRACE(p);
      Show(p);
      // Show painted the first build only, so this paint draws the final nodes. Coordinates are
      // limited to 20000 to catch a scale that ran away through a division by zero or a NaN.
      Paint();
      for (const PlatformDrawCall& c : Platform_Draw_Calls())
        for (int a : c.args) EXPECT_LE(std::abs(a), 20000) << c.name;
      Close();
    }
  }
}

// ---------------------------------------------------------------------------
// As a user would do it.

TEST_F(ElemSheetTest, UserEditsAndComputesTheDocument) {
  // The default document through its file.
  FILE* f = std::tmpfile();
  ASSERT_EQ(Elemdoc_Save(f, doc.get()), 0);
  // The stream was just written, and C requires repositioning before it is read. The load also has
  // to begin at the start.
  std::rewind(f);
  Document loaded = New_Document();
  ASSERT_EQ(Elemdoc_Load(f, loaded.get()), 0);
  std::fclose(f);
  // The loaded document takes the place of the fixture's own. The following Show links it before
  // anything is built from it.
  doc = std::move(loaded);
  Show(BOLTED);
  // Measures the dimension line of p1 in the recorded drawing and works out the scale the sketch
  // should have used. The caller has to Paint first, as the lambda only searches the recorded
  // calls.
  auto p1_span = [&](double* s) {
    const std::vector<PlatformDrawCall>& calls = Platform_Draw_Calls();
    ViewNode* area = Callback();
    // Node coordinates are relative to the scrolled view, while the draw calls use window
    // coordinates, hence the view origin and the scroll offset.
    const int fx = ox + area->x0 - g_view_areas[view].scroll_x, fy = oy + area->y0 - g_view_areas[view].scroll_y;
    PlatformDrawCall line, frame;
    for (const PlatformDrawCall& c : calls) {
      // The sketch's frame is recognised by its colour and by its corner lying on the callback
      // node's origin.
      if (c.name == "pxRect" && c.rgb == Rgb_Of(GetQVXColor(-21)) && c.args[0] == fx && c.args[1] == fy)
        frame = c;
      // The loop stops at the label, so line holds the last line drawn before it, which is taken
      // as the dimension line.
      if (c.name == "pxText" && c.text == "p1") break;
      if (c.name == "pxLine") line = c;
    }
    // The sketch's width limits its scale.
    *s = (frame.args[2] - frame.args[0] - 20) / (doc->group.p1 + 1.5 * (50 + 40));
    return std::abs(line.args[2] - line.args[0]);
  };
  double s = 0;
  Paint();
  const int span70 = p1_span(&s);
  ASSERT_GT(s, 1.0);
  EXPECT_EQ(span70, Px_Round(70 * s));
  ViewNode* p1 = Field_Of(view, &doc->group.p1);
  ASSERT_NE(p1, nullptr);
  Type(p1->x0, p1->y0, "90");
  // Typing writes straight into the record, which is in sheet units now. p1 has the same number in
  // both units, whereas the 80 typed for the shear force becomes 80000 on Close.
  EXPECT_EQ(doc->group.p1, 90.0);
  Edited();
  Paint();
  double s2 = 0;
  const int span90 = p1_span(&s2);
  ASSERT_GT(s2, 1.0);
  EXPECT_EQ(span90, Px_Round(90 * s2));
  ViewNode* fv = Field_Of(view, &doc->group.f_v_ed);
  ASSERT_NE(fv, nullptr);
  Type(fv->x0, fv->y0, "80");
  Edited();
  Compute();
  ASSERT_GT(doc->group.u_max, 0.01);
  // The text expected below is the one with ok, so the default joint must stay within a
  // utilisation of 1 under this load.
  ASSERT_LE(doc->group.u_max, 1.0);
  char text[40];
  std::snprintf(text, sizeof text, "%.3lf  \xF3 1  ok", doc->group.u_max);
  EXPECT_NE(Text(view, text), nullptr);
  Picture("jc-elemsheet-user-bolted.png");
  Close();
  EXPECT_DOUBLE_EQ(doc->group.f_v_ed, 80000.0);
  // The welded sheet: a stress input, then the simplified method.
  Show(WELDED);
  ViewNode* stresses = nullptr;
  // The buttons of one group share a target and differ in aux, the value they store, so both are
  // needed to find a particular one.
  for (ViewNode* n : Nodes(view, VIEW_OPTION))
    if (n->target == &doc->weld.force_input && n->aux == WELD_FORCES_STRESSES) stresses = n;
  ASSERT_NE(stresses, nullptr);
  // The click goes slightly to the right of and above the node's origin to land on the button
  // itself.
  Click(stresses->x0 + 4, stresses->y0 - 4);
  EXPECT_EQ(doc->weld.force_input, WELD_FORCES_STRESSES);
  Edited();
  ViewNode* simplified = nullptr;
  for (ViewNode* n : Nodes(view, VIEW_OPTION))
    if (n->target == &g_weld_sheet.directional && n->aux == 0) simplified = n;
  ASSERT_NE(simplified, nullptr);
  Click(simplified->x0 + 4, simplified->y0 - 4);
  EXPECT_EQ(g_weld_sheet.directional, 0);
  Edited();
  // The stress input chosen by the first click does not survive the second: the conversions in
  // Edited move it to forces per length, as the simplified method requires.
  EXPECT_EQ(doc->weld.force_input, WELD_FORCES_PER_LENGTH);
  Close();
  EXPECT_EQ(doc->weld.options, 32);
  // Saved and read again.
  const std::string saved = Text_Form(doc.get());
  FILE* g = std::tmpfile();
  ASSERT_EQ(Elemdoc_Save(g, doc.get()), 0);
  std::rewind(g);
  Document again = New_Document();
  ASSERT_EQ(Elemdoc_Load(g, again.get()), 0);
  std::fclose(g);
  EXPECT_EQ(again->group.p1, 90.0);
  EXPECT_DOUBLE_EQ(again->group.f_v_ed, 80000.0);
  EXPECT_EQ(again->weld.force_input, WELD_FORCES_PER_LENGTH);
  EXPECT_EQ(again->weld.options & WELD_OPT_DIRECTIONAL, 0);
  EXPECT_EQ(Text_Form(again.get()), saved);
}

// ---------------------------------------------------------------------------
// Pictures.

TEST_F(ElemSheetTest, PicturesOfTheSheets) {
  // One picture: set changes a fresh document in its own units before the sheet is shown, so the
  // shots do not depend on their order.
  struct Shot {
    const char* name;
    Page page;
    std::function<void(ElementDocument&)> set;
  };
  const Shot shots[] = {
      {"jc-elemsheet-bolt.png", BOLTED, [](ElementDocument&) {}},
      {"jc-elemsheet-pin.png", BOLTED,
       [](ElementDocument& d) {
         FastenerGroupRecord& g = d.group;
         g.fastener.kind = FASTENER_PIN, g.fastener.plate.thickness = 31, g.fastener.plate.width = 30;
         g.gap = 2, g.tension_category = 0, g.eye_bar_option = FGROUP_EYE_BAR_A;
         g.plate1.thickness = 20, g.plate2.thickness = 12, g.e1_1 = 60, g.e2_1 = 50;
       }},
      {"jc-elemsheet-anchor.png", BOLTED, [](ElementDocument& d) { Make_Anchor(d.group, 1.5); }},
      {"jc-elemsheet-fillet.png", WELDED, [](ElementDocument&) {}},
      {"jc-elemsheet-slot.png", WELDED,
       [](ElementDocument& d) {
         WeldGeometry& w = d.weld.geometry;
         w.kind = 1, w.opening_diameter = 24, w.opening_length = 72, w.length = 72, w.throat = 5;
         d.weld.plate1.thickness = 6;
       }},
      {"jc-elemsheet-tstub2.png", TSTUB, [](ElementDocument&) {}},
      {"jc-elemsheet-tstub4.png", TSTUB,
       [](ElementDocument& d) {
         d.tstub.bolts_per_row = 4, d.tstub.kind = TSTUB_END_PLATE, d.tstub.w2 = 60, d.tstub.t_w = 12;
         d.tstub.second.thickness = 15;
       }},
      {"jc-elemsheet-compression.png", COMPRESSION, [](ElementDocument&) {}},
      {"jc-elemsheet-error.png", BOLTED, [](ElementDocument& d) { d.group.plate1.thickness = 0; }},
  };
  for (const Shot& k : shots) {
    SCOPED_TRACE(k.name);
    doc = New_Document();
    k.set(*doc);
    Show(k.page);
    Picture(k.name);
    // Only the fillet weld is checked for its load picture: the node must name the bitmap, and
    // painting must not have reported it as missing.
    if (std::string(k.name) == "jc-elemsheet-fillet.png") {
      bool shown = false;
      for (ViewNode* n : Nodes(view, VIEW_PICTURE)) shown |= std::string(n->text) == "schweisslast.bmp";
      EXPECT_TRUE(shown);
      EXPECT_EQ(Count_Log("BITMAP-MISSING schweisslast.bmp"), 0);
    }
    Close();
  }
}

TEST_F(ElemSheetTest, MissingPictureLeavesItsPlaceEmpty) {
  // The overwrite argument matters, as SetUp has already set DATA. It is changed before Show so
  // that the first paint already looks in the wrong folder.
  setenv("DATA", "/nonexistent-folder", 1);
  Show(WELDED);
  Paint();
  bool logged = false;
  // rfind with position 0 can match only at the start of the line, so this tests for the prefix. A
  // missing bitmap is logged, and the fields beside it are still built.
  for (const std::string& l : Platform_Log_Lines()) logged |= l.rfind("BITMAP-MISSING", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_NE(Field_Of(view, &doc->weld.n_ed), nullptr);
  Close();
}

}  // namespace
