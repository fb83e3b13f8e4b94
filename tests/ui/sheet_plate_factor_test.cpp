// The plate, partial-factor and concrete blocks on a test sheet: the lines
// each flag or selection shows and where, the label layouts, the annex
// switch, the refused factors, and the concrete records against EN 1992-1-1.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "material/concgrade.h"
#include "material/concrete.h"
#include "sheet_blocks_fixture.h"

namespace {

using namespace blocktest;

// Each test hands Build a lambda that draws one block from a local record, with the row cursor
// starting at kY and its end position returned. The tests then find nodes by their text or by the
// record member they are bound to, and compare positions, colours and active flags. Changes reach
// the record through a typed value, a direct assignment or the build itself, and a further build
// shows their effect on the page. Expected positions are therefore sums of kX or kY, column
// offsets and rows of 22.
constexpr int kX = 20;
constexpr int kY = 40;

class Blocks : public BlockTest {
 protected:
  // The label layout is a setting that outlasts a build, so it goes back to 0, the 110 wide labels
  // that the other plate tests reckon with.
  void TearDown() override {
    Sheet_Set_Label_Width(0);
    BlockTest::TearDown();
  }
  // The three dimensions differ, so a length overwritten by the width is noticed.
  PlateRecord Plate() {
    PlateRecord p;
    Plate_Init(&p);
    Material_Set_Defaults(&p.material);
    p.thickness = 20, p.width = 200, p.length = 300;
    return p;
  }
  // Collects addresses, not values, in node order. Comparing the whole list thus checks which
  // members are bound, their order and that no extra field appears.
  std::vector<const double*> Fields() {
    std::vector<const double*> out;
    for (ViewNode* n : Nodes(view, VIEW_NUMBER_FIELD)) out.push_back(n->number);
    return out;
  }
};

// The entries of fields index the bound array in the test below.
struct PlateCase {
  const char* what;
  int flags;
  std::vector<int> fields;  // 0 t, 1 b, 2 l
  int slots;                // ring slots taken
};

TEST_F(Blocks, EachPlateFlagShowsItsLineAndTakesTwoSlots) {
  // PLATE_ROUND drops the length line even when PLATE_LENGTH is set, since the width then serves
  // as the diameter. The slots don't follow the number of lines: any flag in this table costs two,
  // even where no line is shown.
  const PlateCase cases[] = {
      {"nothing", 0, {}, 0},
      {"thickness of a round plate", PLATE_THICKNESS | PLATE_ROUND, {0}, 2},
      {"round alone", PLATE_ROUND, {}, 2},
      {"all three", PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH, {0, 1, 2}, 2},
      {"diameter", PLATE_ROUND | PLATE_WIDTH | PLATE_LENGTH, {1}, 2},
      {"length", PLATE_LENGTH, {2}, 2},
  };
  for (const PlateCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlateRecord p = Plate();
    const double* bound[3] = {&p.thickness, &p.width, &p.length};
    int y = Build([&](int v, int* yy) { Sheet_Plate_Block(&p, v, kX, yy, 22, 18, 400, 1, 0, c.flags, "p"); });
    std::vector<const double*> want;
    for (int f : c.fields) want.push_back(bound[f]);
    EXPECT_EQ(Fields(), want);
    // The index names the last slot taken, so one more is the count; a block that takes none
    // leaves it at -1.
    EXPECT_EQ(g_field_active_ring.index + 1, c.slots);
    EXPECT_EQ(y, kY + 22 * int(c.fields.size()));
  }
}

TEST_F(Blocks, ARoundPlateTakesItsDiameterAsLengthAtEveryBuild) {
  PlateRecord p = Plate();
  Build([&](int v, int* y) { Sheet_Plate_Block(&p, v, kX, y, 22, 18, 400, 1, 0, PLATE_ROUND | PLATE_WIDTH, "R"); });
  EXPECT_DOUBLE_EQ(p.length, 200);
  ASSERT_NE(Text(view, "Durchmesser"), nullptr);
  ViewNode* sign = Text(view, "\x8C");
  ASSERT_NE(sign, nullptr);
  // The symbol stands 30 left of the field, at 20 + 110 - 30 = 100, and the index 8 further right.
  EXPECT_EQ(sign->x0, kX + 110 - 30);
  EXPECT_EQ(Text(view, "R")->x0, kX + 110 - 30 + 8);
  p.length = 55;
  // This time the width flag is missing, yet 55 still turns into 200: the copy depends on
  // PLATE_ROUND alone, and a length set by hand doesn't survive a build.
  Build([&](int v, int* y) { Sheet_Plate_Block(&p, v, kX, y, 22, 18, 400, 1, 0, PLATE_ROUND | PLATE_LENGTH, "R"); });
  EXPECT_DOUBLE_EQ(p.length, 200);
}

TEST_F(Blocks, TheLabelLayoutsPlaceLabelsAndFields) {
  struct Case {
    int layout;
    int width;
    const char* label;  // of the thickness, null for none
  };
  // Layout 5 gives the same width as 0. In layout 2 the field begins at 20 + 30 = 50 and its
  // symbol at 50 - 30 = 20, which is kX itself, so no room is left for a label.
  for (Case c : {Case{5, 110, "Blechdicke"}, Case{0, 110, "Blechdicke"}, Case{1, 80, "Dicke"}, Case{2, 30, nullptr}}) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(Sheet_Set_Label_Width(c.layout), c.width);
    PlateRecord p = Plate();
    Build([&](int v, int* y) {
      Sheet_Plate_Block(&p, v, kX, y, 22, 18, 400, 1, 0, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH, "st");
    });
    EXPECT_EQ(Field_Of(view, &p.thickness)->x0, kX + c.width);
    // The length is the third line, two rows of 22 below kY.
    EXPECT_EQ(Field_Of(view, &p.length)->y0, kY + 44);
    EXPECT_EQ(Text(view, "t")->x0, kX + c.width - 30);
    EXPECT_EQ(Text(view, "mm")->x0, kX + c.width + 65);
    if (c.label) {
      EXPECT_EQ(Text(view, c.label)->x0, kX);
    } else {
      EXPECT_EQ(Nodes(view, VIEW_TEXT).size(), 3u * 3u) << "symbol, index and unit only";
    }
  }
}

TEST_F(Blocks, APlateWithItsGradeAddsTheGradeBlockBelowItsLines) {
  PlateRecord p = Plate();
  p.material.grade = 2;
  p.thickness = -3;
  int y = Build([&](int v, int* yy) {
    // The 0 after the width 400, where the other tests pass 1, makes the block inactive: grey
    // label, locked field. The thickness of -3 doesn't change that.
    Sheet_Plate_Block(&p, v, kX, yy, 22, 18, 400, 0, 0, PLATE_THICKNESS | PLATE_BLOCK_GRADE, "p");
  });
  ViewNode* grade = Text(view, "Stahlsorte");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->y0, kY + 22);
  // One plate line and two rows of the grade block: 40 + 22 + 44 = 106.
  EXPECT_EQ(y, kY + 66);
  EXPECT_EQ(Text(view, "Blechdicke")->colour, g_screen_style.grey_192);
  EXPECT_FALSE(Active(Field_Of(view, &p.thickness)));
}

// Rows are pointers to members, so the table can name factors before a record exists. Symbol and
// field are offsets from kX.
struct FactorCase {
  const char* what;
  int selection;
  std::vector<double PartialFactorRecord::*> rows;
  int symbol, field;
};

using F = PartialFactorRecord;

TEST_F(Blocks, TheSelectionChoosesTheFactorRowsAndTheirColumns) {
  // Bits and rows don't match one to one: 0x7 has three bits but gives two rows, and 0x20 alone
  // gives two. A selection of 0 means all factors, while a selection without a known bit leaves
  // just the heading. The columns shift with the selection, so each case carries its own offsets.
  const FactorCase cases[] = {
      {"sections and fasteners", 0x7, {&F::gamma_M0, &F::gamma_M2}, 325, 360},
      {"with stability and preload", 0x20F, {&F::gamma_M0, &F::gamma_M1, &F::gamma_M2, &F::gamma_M7}, 350, 385},
      {"everything",
       0,
       {&F::gamma_M0, &F::gamma_M1, &F::gamma_M2, &F::gamma_M3, &F::gamma_M3_ser, &F::gamma_M4, &F::gamma_M6_ser,
        &F::gamma_M5, &F::gamma_M7, &F::gamma_M_ser, &F::gamma_M_fi, &F::gamma_Mu},
       335,
       385},
      {"injection bolts", 0x20, {&F::gamma_M2, &F::gamma_M4}, 350, 385},
      {"serviceability", 0x400, {&F::gamma_M_ser}, 310, 360},
      {"no known bit", 0x4000, {}, 0, 0},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.what);
    PartialFactorRecord r;
    Partial_Factors_Init(&r);
    int y = Build([&](int v, int* yy) { Sheet_Partial_Factor_Block(&r, v, kX, yy, 22, 0, 0, 1, c.selection, 1); });
    std::vector<const double*> want;
    // Applies the member pointer to this record, which gives the address a field node must hold.
    for (auto m : c.rows) want.push_back(&(r.*m));
    EXPECT_EQ(Fields(), want);
    // The heading takes one row, so 0x7 ends at 40 + 22 + 44 = 106.
    EXPECT_EQ(y, kY + 22 + 22 * int(c.rows.size()));
    ASSERT_NE(Text(view, "Materialsicherheit"), nullptr);
    // Without rows there is no number field, and index 0 below would read past the end of an empty
    // vector.
    if (c.rows.empty()) continue;
    EXPECT_EQ(Nodes(view, VIEW_NUMBER_FIELD)[0]->x0, kX + c.field);
    EXPECT_EQ(Text(view, "\xC0")->x0, kX + c.symbol);
    EXPECT_EQ(Nodes(view, VIEW_NUMBER_FIELD)[0]->y0, kY + 22);
  }
}

TEST_F(Blocks, TheShortStyleAndTheBracketOfApplication145) {
  PartialFactorRecord r;
  Partial_Factors_Init(&r);
  // The last argument 0 selects the short style. It starts 5 below kY and uses three rows, ending
  // at 40 + 5 + 66 = 111.
  int y = Build([&](int v, int* yy) { Sheet_Partial_Factor_Block(&r, v, kX, yy, 22, 0, 0, 1, 0x7, 0); });
  EXPECT_EQ(y, kY + 5 + 3 * 22);
  EXPECT_EQ(Text(view, "Querschnitte")->x0, kX);
  EXPECT_EQ(Field_Of(view, &r.gamma_M0)->x0, kX + 200);
  EXPECT_EQ(Node_Bound_To(view, VIEW_CHECK_BOX, &r.from_annex)->x0 - kX, 137);
  // The bracket depends on the running application, so the block is built again after the restart,
  // now in the long style.
  Restart_As("145");
  Build([&](int v, int* yy) { Sheet_Partial_Factor_Block(&r, v, kX, yy, 22, 0, 0, 1, 0x7, 1); });
  ASSERT_NE(Text(view, "für Anschlüsse"), nullptr);
  EXPECT_EQ(Text(view, "(")->x0, kX + 110 + 92);
}

TEST_F(Blocks, FactorsOfTheAnnexAreBlueAndReadOnlyButTheBoxStaysEditable) {
  PartialFactorRecord r;
  Partial_Factors_Init(&r);
  r.from_annex = 1;
  Build([&](int v, int* y) { Sheet_Partial_Factor_Block(&r, v, kX, y, 22, 0, 0, 1, 0x20F, 1); });
  // The selection 0x20F yields four fields, so this loop can't pass by finding nothing.
  for (ViewNode* f : Nodes(view, VIEW_NUMBER_FIELD)) {
    EXPECT_FALSE(Active(f));
    EXPECT_EQ(f->colour, g_screen_style.blue);
  }
  // If the box were locked along with the fields, the user could not return to factors of their
  // own.
  EXPECT_TRUE(Active(Node_Bound_To(view, VIEW_CHECK_BOX, &r.from_annex)));
  EXPECT_EQ(Text(view, "Beanspruchbarkeit von Querschnitten")->colour, g_screen_style.blue);
  r.from_annex = 0;
  Build([&](int v, int* y) { Sheet_Partial_Factor_Block(&r, v, kX, y, 22, 0, 0, 1, 0x20F, 1); });
  for (ViewNode* f : Nodes(view, VIEW_NUMBER_FIELD)) {
    EXPECT_TRUE(Active(f));
    EXPECT_EQ(f->colour, g_screen_style.text_colour);
  }
}

TEST_F(Blocks, AFactorOfZeroOrBelowIsRefusedWithARedNote) {
  PartialFactorRecord r;
  Partial_Factors_Init(&r);
  r.from_annex = 0;
  r.gamma_M0 = 1.0, r.gamma_M2 = 1.25;
  auto page = [&](int v, int* y) { Sheet_Partial_Factor_Block(&r, v, kX, y, 22, 0, 0, 1, 0x7, 1); };
  const char* note = "Teilsicherheitsbeiwerte müssen größer als 0 sein";
  // Covers the limit itself and a value below it; numbers are typed with a decimal comma.
  for (const char* typed : {"0", "-1,5"}) {
    SCOPED_TRACE(typed);
    Build(page);
    ViewNode* f = Field_Of(view, &r.gamma_M2);
    Type(f->x0, f->y0, typed);
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
    // The refusal keeps the old factor at once, while the note is looked for after the next build,
    // below the heading and the two factor rows.
    Build(page);
    ViewNode* red = Text(view, note);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, g_screen_style.red);
    EXPECT_EQ(red->y0, kY + 22 + 44);
  }
  // An accepted value clears the note at the next build, and the other factor is left as it was.
  ViewNode* f = Field_Of(view, &r.gamma_M2);
  Type(f->x0, f->y0, "1,3");
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  Build(page);
  EXPECT_EQ(Text(view, note), nullptr);
  EXPECT_DOUBLE_EQ(r.gamma_M0, 1.0);
}

// EN 1992-1-1 Table 3.1: E_cm = 22000 ((f_ck + 8) / 10)^0.3 N/mm².
TEST_F(Blocks, ConcreteRecordsTakeTheirValuesFromTheClass) {
  ConcreteGradeRecord c;
  Concrete_Grade_Init(&c);
  EXPECT_STREQ(c.name, " C20/25");
  // The member called yield_strength holds f_ck for concrete, 20 for C20/25. The modulus follows
  // as 22000 · 2.8^0.3 = 29962; for C30/37 it is 22000 · 3.8^0.3 = 32837.
  EXPECT_DOUBLE_EQ(c.yield_strength, 20);
  EXPECT_NEAR(c.modulus, 22000 * std::pow(2.8, 0.3), 0.01);
  EXPECT_NEAR(c.modulus, 29962, 1);
  EXPECT_EQ(c.user_values, 0);
  c.grade = 9;  // C30/37
  Concrete_Grade_Set_Values(&c);
  EXPECT_NEAR(c.modulus, 32837, 1);
  // With user_values set, the call leaves strength and modulus alone and blanks the name, so
  // values of the user's own don't carry the name of a class.
  c.user_values = 1;
  c.yield_strength = 27, c.modulus = 31000;
  Concrete_Grade_Set_Values(&c);
  EXPECT_STREQ(c.name, " ");
  EXPECT_DOUBLE_EQ(c.yield_strength, 27);
  EXPECT_DOUBLE_EQ(c.modulus, 31000);
}

TEST_F(Blocks, TheConcreteBlockShowsTheStrengthOnlyWithVorgabe) {
  ConcreteGradeRecord c;
  Concrete_Grade_Init(&c);
  auto page = [&](int v, int* y) { Sheet_Concrete_Grade_Block(&c, v, kX, y, 240, 22, 0, 0, 1); };
  int y = Build(page);
  ViewNode* list = Nodes(view, VIEW_CHOICE_LIST).at(0);
  // aux2 is the number of entries in the list.
  EXPECT_EQ(list->aux2, 20);
  EXPECT_EQ(list->target, &c.grade);
  EXPECT_TRUE(Active(list));
  EXPECT_EQ(list->x0, kX + 240);
  EXPECT_EQ(Node_Bound_To(view, VIEW_CHECK_BOX, &c.user_values)->x0, kX + 240 + 130);
  EXPECT_EQ(Field_Of(view, &c.yield_strength), nullptr);
  EXPECT_EQ(y, kY + 22);
  c.user_values = 1;
  c.yield_strength = 33;
  y = Build(page);
  // Own values lock the class list and add the strength row, which moves the end from 62 to 84.
  EXPECT_FALSE(Active(Nodes(view, VIEW_CHOICE_LIST).at(0)));
  ViewNode* fck = Field_Of(view, &c.yield_strength);
  ASSERT_NE(fck, nullptr);
  EXPECT_EQ(fck->x0, kX + 240);
  EXPECT_EQ(Text(view, "ck")->x0, kX + 240 - 24);
  EXPECT_EQ(y, kY + 44);
  c.user_values = 0;
  Build(page);
  EXPECT_EQ(Field_Of(view, &c.yield_strength), nullptr);
  // Building the block doesn't recompute the record; that is the work of
  // Concrete_Grade_Set_Values. After the box is cleared, the old 33 stays until that call.
  EXPECT_DOUBLE_EQ(c.yield_strength, 33) << "unchanged until the values are set again";
}

TEST_F(Blocks, AConcreteClassTheListDoesNotOfferIsKept) {
  ConcreteGradeRecord c;
  Concrete_Grade_Init(&c);
  c.grade = 24;
  auto page = [&](int v, int* y) { Sheet_Concrete_Grade_Block(&c, v, kX, y, 240, 22, 0, 0, 1); };
  Build(page);
  // The second build shows that the extra entry is not added twice and that the kept class isn't
  // replaced by its position in the list.
  Build(page);
  EXPECT_EQ(c.grade, 24);
  ViewNode* list = Nodes(view, VIEW_CHOICE_LIST).at(0);
  ASSERT_EQ(list->aux2, 21);
  const auto* e = static_cast<const ViewChoiceEntry*>(list->extra3);
  EXPECT_EQ(*list->target, 20);
  EXPECT_EQ(e[20].colour, g_screen_style.grey_130);
  EXPECT_EQ(e[20].text, std::string(Stbmat_Concrete_Class_Name(24)).substr(0, 15));
  *list->target = 9;
  // The assignment above acts as the user's choice. This build carries 9 over into c.grade and
  // binds the list to the record again, as the extra entry is no longer needed.
  Build(page);
  EXPECT_EQ(c.grade, 9);
  EXPECT_EQ(Nodes(view, VIEW_CHOICE_LIST).at(0)->target, &c.grade);
}

}  // namespace
