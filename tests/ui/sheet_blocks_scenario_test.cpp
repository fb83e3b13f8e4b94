// A user at a test sheet of the shipped example: the beam's profile block,
// the end plate with its grade and the partial factors, edited through the
// platform's input queue; the grades of two plates across both editions;
// and pictures of the sheet to look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "joint/jointdata.h"
#include "joint/jointfile.h"
#include "sheet_blocks_fixture.h"
#include "ui/view_popup.h"

namespace {

using namespace blocktest;

constexpr int kX = 20;
// The array goes to Sheet_Profile_Block without a length; the -1 closes it.
const int kBeamTypes[] = {4, 5, 7, 10, 13, -1};

// Drops every space, so a name padded or split with blanks still compares: "IPE 330" becomes
// "IPE330".
std::string No_Blanks(const char* t) {
  std::string s;
  for (; *t; ++t)
    if (*t != ' ') s += *t;
  return s;
}

// Runs the blocks on a joint read from the example file. The blocks are bound to the records
// inside joint, so input typed into the view lands there and the tests read it back directly.
class SheetScenario : public LibraryBlockTest {
 protected:
  // The base set-up comes first because it opens the view and resets the library. It also sets
  // edition 1, which the edition stored in the file then replaces. A failed ASSERT leaves here
  // early and the test body is not run, but TearDown still is.
  void SetUp() override {
    LibraryBlockTest::SetUp();
    FILE* f = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Joint_Data(f, &joint), JOINT_READ_OK);
    std::fclose(f);
    g_ec3_edition = joint.ec3_edition;
  }
  void TearDown() override {
    Free_Joint_Data(&joint);
    LibraryBlockTest::TearDown();
  }
  ProfileRecord& Beam() { return joint.model.side[0].member.beam_profile; }
  PlateRecord& End_Plate() { return joint.model.side[0].end_plate; }
  // Each block moves y on, so the next one starts below it. Build clears the view first, so node
  // pointers from an earlier page must be looked up again.
  void Page(int editable) {
    Build([&](int v, int* y) {
      const ScreenStyle& s = g_screen_style;
      Sheet_Profile_Block(&Beam(), v, kX, y, 22, 18, 400, editable, kBeamTypes, PROFILE_BLOCK_GRADE, 0, 0, 0, 0,
                          "Träger");
      *y += 10;
      Sheet_Plate_Block(&End_Plate(), v, kX, y, 22, 18, 400, editable, s.text_colour,
                        PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_BLOCK_GRADE, "p");
      *y += 10;
      Sheet_Partial_Factor_Block(&joint.partial_factors, v, kX, y, 22, 0, 0, editable, 0x20F, 1);
    });
  }
  // The screen pixels of a node's row from x0 on, w wide.
  std::vector<uint32_t> Row_Pixels(const ViewNode* n, int w) {
    std::vector<uint32_t> px;
    // Sixteen rows around the text's base line, from y0 - 12 to y0 + 3, so a width of 100 gives
    // 1600 values. Node coordinates are relative to the view; ox and oy turn them into screen
    // positions.
    for (int y = n->y0 - 12; y <= n->y0 + 3; ++y)
      for (int x = n->x0; x < n->x0 + w; ++x) px.push_back(Px(ox + x, oy + y));
    return px;
  }
  // Opens the list and clicks its entry k.
  void Choose(ViewNode* list, int k) {
    // The popup's layout is worked out before it opens, because both clicks are queued ahead of
    // the one View_Handle_Event call. Entry k must be among the visible rows: with p.first = 0 and
    // k = 0 the click falls at p.top + 8.
    ViewPopup p = Choice_Popup_Layout(ox + list->x0, oy + list->y0, list);
    Platform_Queue_Click(ox + list->x0 + 5, oy + list->y0 - 3);
    Platform_Queue_Click(p.text_x + 5, p.top + 3 + (k - p.first) * p.row_height + 5);
    View_Handle_Event(view);
  }
  ViewNode* Plate_Grade_List() {
    // The page has several choice lists, so the plate's is found by position: one row of 22 below
    // the length field. The page must therefore show that field.
    for (ViewNode* n : Nodes(view, VIEW_CHOICE_LIST))
      if (n->y0 == Field_Of(view, &End_Plate().length)->y0 + 22) return n;
    return nullptr;
  }
  JointData joint{};
};

// The steps build on each other: each edit is followed by a new page, and fields are looked up
// again before the next input.
TEST_F(SheetScenario, TheUserEditsTheExampleThroughTheInputQueue) {
  Page(1);
  ASSERT_EQ(No_Blanks(Beam().name), "IPE300");
  EXPECT_EQ(Beam().material.grade, 2) << "S355";
  EXPECT_NEAR(Beam().h, 300, 1e-9);
  ViewNode* list = Plate_Grade_List();
  ASSERT_NE(list, nullptr);
  int grade_before = End_Plate().material.grade;
  // Entry 0 is chosen below, so a grade that was already 0 would prove nothing.
  ASSERT_NE(grade_before, 0);
  // Kept as pixel values, since the list node itself does not outlast the next page.
  std::vector<uint32_t> before = Row_Pixels(list, 100);
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-sheet-blocks-example.png").c_str()), 0);

  // "S235" from the plate's grade list.
  Choose(list, 0);
  Page(1);
  EXPECT_EQ(End_Plate().material.grade, 0);
  EXPECT_NE(Row_Pixels(Plate_Grade_List(), 100), before) << "the list shows another grade";

  // The plate thickness.
  ViewNode* t = Field_Of(view, &End_Plate().thickness);
  Type(t->x0, t->y0, "25");
  Page(1);
  EXPECT_DOUBLE_EQ(End_Plate().thickness, 25);

  // Another beam by name, then one the library does not know.
  ViewNode* name = Node_Bound_To(view, VIEW_TEXT_FIELD, Beam().name);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(Active(name)) << "without the tool the name is typed by hand";
  Type(name->x0, name->y0, "IPE 330");
  Page(1);
  EXPECT_NEAR(Beam().h, 330, 1e-9);
  Platform_Log_Clear();
  name = Node_Bound_To(view, VIEW_TEXT_FIELD, Beam().name);
  Type(name->x0, name->y0, "XYZ 999");
  // Built twice to show that the message for the unknown name appears once and not on each page.
  Page(1);
  Page(1);
  EXPECT_EQ(Count_Log("MSG Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."), 1);
  EXPECT_EQ(Count_Log("MSG Träger"), 1);
  EXPECT_EQ(No_Blanks(Beam().name), "IPE330");
  EXPECT_NEAR(Beam().h, 330, 1e-9);

  // The annex cleared, then a partial factor of 0 and one that is no number.
  PartialFactorRecord& pf = joint.partial_factors;
  ViewNode* box = Node_Bound_To(view, VIEW_CHECK_BOX, &pf.from_annex);
  ASSERT_EQ(pf.from_annex, 1);
  // The box is drawn to the left of its label, hence the click 14 to the left of the node's
  // origin.
  Click(box->x0 - 14, box->y0 - 4);
  EXPECT_EQ(pf.from_annex, 0);
  Page(1);
  // A copy, not a reference: both refused inputs below must leave the factors equal to it.
  PartialFactorRecord kept = pf;
  ViewNode* m2 = Field_Of(view, &pf.gamma_M2);
  ASSERT_TRUE(Active(m2));
  Type(m2->x0, m2->y0, "0");
  // The old value is already back before the next page; the red note is looked for only after that
  // page is built.
  EXPECT_DOUBLE_EQ(pf.gamma_M2, 1.25);
  Page(1);
  ViewNode* note = Text(view, "Teilsicherheitsbeiwerte müssen größer als 0 sein");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->colour, g_screen_style.red);
  EXPECT_TRUE(Partial_Factors_Equal(&kept, &pf));
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-sheet-blocks-refused.png").c_str()), 0);
  Platform_Log_Clear();
  m2 = Field_Of(view, &pf.gamma_M2);
  Type(m2->x0, m2->y0, "abc");
  EXPECT_EQ(Count_Log("MSG Keine gültige Zahl: abc"), 1);
  EXPECT_TRUE(Partial_Factors_Equal(&kept, &pf));
}

TEST_F(SheetScenario, TwoPlateGradesSurviveBothEditions) {
  // Copies, so the grades set here leave the joint untouched.
  PlateRecord high = End_Plate(), stainless = End_Plate();
  high.material.grade = 34;       // S690 Q/QL/QL1
  stainless.material.grade = 26;  // 1.4301
  auto page = [&](int v, int* y) {
    for (PlateRecord* p : {&high, &stainless})
      Sheet_Plate_Block(p, v, kX, y, 22, 18, 400, 1, 0, PLATE_THICKNESS | PLATE_BLOCK_GRADE, "p");
  };
  // Covers a change in each direction and a repeated build within each edition, as a grade could
  // be lost at either.
  for (int edition : {1, 0, 0, 1, 1}) {
    SCOPED_TRACE(edition);
    g_ec3_edition = edition;
    Build(page);
    EXPECT_EQ(high.material.grade, 34);
    EXPECT_EQ(stainless.material.grade, 26);
  }
}

TEST_F(SheetScenario, PicturesOfTheSheetEditableLockedAndInBothEditions) {
  for (int edition : {0, 1})
    for (int editable : {1, 0}) {
      g_ec3_edition = edition;
      Page(editable);
      Page(editable);
      char name[64];
      std::snprintf(name, sizeof name, "jc-sheet-blocks-%s-%d.png", editable ? "editable" : "locked",
                    edition ? 2025 : 2010);
      EXPECT_EQ(Platform_Write_Png(Picture_Path(name).c_str()), 0);
      // A locked page must have no active number field; on an editable one the blue fields stay
      // inactive too.
      for (ViewNode* n : Nodes(view, VIEW_NUMBER_FIELD)) EXPECT_EQ(Active(n), editable && n->colour != g_screen_style.blue);
    }
  // A parametrised welded section of its own beside the pictures.
  ProfileRecord p = Beam();
  // A copy of the beam turned into a welded section. The fields point into p, so it has to outlive
  // the lookups below.
  p.status = PROFILE_PARAMETRISED;
  p.rolled = 0;
  p.a_o = 5;
  Build([&](int v, int* y) {
    Sheet_Profile_Block(&p, v, kX, y, 22, 18, 400, 1, kBeamTypes, PROFILE_BLOCK_GRADE, 0, 1, 0, 0, nullptr);
  });
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-sheet-blocks-welded.png").c_str()), 0);
  EXPECT_NE(Field_Of(view, &p.a_u), nullptr);
  // The log is not cleared in this test, so the pages built in the loop count as well.
  EXPECT_EQ(Count_Log("BITMAP-MISSING bmp_t\\SektorbankS.bmp"), 0);
}

}  // namespace
