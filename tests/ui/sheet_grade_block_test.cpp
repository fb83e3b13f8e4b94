// The steel-grade block on a test sheet: the lists by kind and edition, the
// grades the lists do not offer, separators, slots, the user's own values in
// one range or three thickness ranges, the clamps, and pictures to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "material/steelgrade.h"
#include "sheet_blocks_fixture.h"

namespace {

using namespace blocktest;

constexpr int kX = 20;
// The block is given kX directly but takes its y from Build, so kY has to equal the y at which the
// fixture starts a page. The checks on y0 are offsets from it.
constexpr int kY = 40;

// The defaults go in first, so a test starts from a filled record and differs from it only in
// kind, grade and what it sets afterwards.
MaterialRecord Grade(int kind, int grade) {
  MaterialRecord r;
  Material_Set_Defaults(&r);
  r.kind = kind;
  r.grade = grade;
  return r;
}

class GradeBlock : public BlockTest {
 protected:
  // Lays out one block with a row height of 22 and a note step of 18, and returns the y below it.
  // The slot is the one the block takes; the counter g_grade_block_slot then stands one higher.
  int Build_Grade(MaterialRecord* r, int editable = 1, int flags = 0, bool by_thickness = false, int slot = 0) {
    return Build(
        [&](int v, int* y) {
          if (by_thickness)
            Sheet_Steel_Grade_Block_By_Thickness(r, v, kX, y, 22, 18, 400, editable, g_screen_style.text_colour,
                                                 flags);
          else
            Sheet_Steel_Grade_Block(r, v, kX, y, 22, 18, 400, editable, g_screen_style.text_colour, flags);
        },
        slot);
  }
  // Searches the view at each call, so no node pointer is carried over a rebuild. With no list in
  // the view, at(0) throws and the test fails there.
  ViewNode* List() { return Nodes(view, VIEW_CHOICE_LIST).at(0); }
  // extra3 holds the entry array and target the chosen position, so the position must lie below
  // aux2, the number of entries.
  const ViewChoiceEntry& Shown_Entry() {
    ViewNode* l = List();
    return static_cast<const ViewChoiceEntry*>(l->extra3)[*l->target];
  }
  std::string Shown_Text() { return Trimmed(Shown_Entry().text); }
  // Strips trailing blanks only, so entry texts can be compared without their padding; a text of
  // blanks alone becomes empty.
  static std::string Trimmed(const char* t) {
    std::string s = t;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // The user picks entry k of the list, as the open list stores it.
  void Pick(int k) { *List()->target = k; }
};

struct ListCase {
  const char* what;
  // Edition 0 stands for the 2010 rules and 1 for the 2025 rules. Kind 0 is the long steel list, 1
  // the short one and 2 the alloys.
  int edition, kind, grade;
  int count;        // entries shown
  const char* shown;
  bool grey_entry;  // the record's own grade as the extra, grey entry
};

// A grade outside the list adds one entry at the end. Under edition 0 the long list has 26
// entries, so grade 34 makes 27 and sits at position 26. Under edition 1 there are 31 and grade 34
// is among them, while grade 26 is not and makes 32.
TEST_F(GradeBlock, EachListOffersItsGradesAndKeepsAGradeItDoesNotOffer) {
  const ListCase cases[] = {
      {"S355, 2010", 0, 0, 2, 26, "S355", false},
      {"S690 under the 2010 rules", 0, 0, 34, 27, "S690 Q/QL/QL1", true},
      {"S690 under the 2025 rules", 1, 0, 34, 31, "S690 Q/QL/QL1", false},
      {"stainless", 1, 0, 26, 32, "1.4301", true},
      {"flat product", 1, 0, 40, 32, "S550 MC", true},
      {"index beyond the table", 1, 0, 60, 32, "?????", true},
      {"short list", 1, 1, 5, 11, "S355 N/NL", false},
      {"short list, beyond", 1, 1, 14, 12, "?????", true},
      {"short list, a stored separator", 1, 1, 3, 12, "---", true},
      {"alloy", 1, 2, 10, 97, "", false},
      {"alloy beyond the table", 1, 2, 120, 98, "?????", true},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    g_ec3_edition = c.edition;
    MaterialRecord r = Grade(c.kind, c.grade);
    Build_Grade(&r);
    // The second build starts from the position the first one left. It must not turn that position
    // into a grade, which matters most for the extra entry, whose position is not its grade.
    Build_Grade(&r);
    EXPECT_EQ(r.grade, c.grade) << "the record keeps its grade";
    EXPECT_EQ(List()->aux2, c.count);
    // A case with an empty text leaves the shown name unchecked.
    if (*c.shown) {
      EXPECT_EQ(Shown_Text(), c.shown);
    }
    // Only grey cases are really tested here: their selection must be the last entry. For the
    // others both sides are false wherever the selection stands.
    EXPECT_EQ(*List()->target == c.count - 1 && c.grey_entry, c.grey_entry);
    if (c.grey_entry) {
      EXPECT_EQ(Shown_Entry().colour, g_screen_style.grey_130);
    }
    EXPECT_EQ(Text(view, c.kind == 2 ? "Legierung" : "Stahlsorte")->x0, kX);
  }
}

TEST_F(GradeBlock, KindZeroEntriesAreGreenBrownOrTheGreySeparator) {
  // Entries 26 and 27 lie beyond the 26 that edition 0 offers, so edition 1 must be in force
  // before this build.
  MaterialRecord r = Grade(0, 0);
  Build_Grade(&r);
  const auto* e = static_cast<const ViewChoiceEntry*>(List()->extra3);
  const ScreenStyle& s = g_screen_style;
  EXPECT_EQ(e[0].colour, s.green);   // S235
  EXPECT_EQ(e[5].colour, s.brown);   // S355 N/NL
  EXPECT_EQ(e[14].colour, s.brown);  // S460 Q/QL/QL1
  EXPECT_EQ(e[25].colour, s.green);  // S460 MH/MLH
  EXPECT_STREQ(e[26].text, "-----");
  EXPECT_EQ(e[26].colour, s.grey_192);
  EXPECT_EQ(Trimmed(e[27].text), "S500 Q/QL/QL1");
  EXPECT_EQ(e[27].colour, s.brown);
}

// pick and shown_after are positions in the list, whereas grade and grade_after are grade numbers.
// The two differ behind the separator of the long list: position 27 is grade 31.
struct PickCase {
  const char* what;
  int edition, kind, grade;
  int pick;
  int grade_after;
  int shown_after;
};

// Position 26 of the long list means two things: the separator under edition 1, and the extra
// entry for grade 34 under edition 0. Picking either must leave the grade alone. In the short
// list, positions 3 and 7 are separators.
TEST_F(GradeBlock, AChoiceStoresItsGradeAndSeparatorsOrTheKeptEntryChangeNothing) {
  const PickCase cases[] = {
      {"high-strength under the 2025 rules", 1, 0, 0, 27, 31, 27},
      {"the separator", 1, 0, 2, 26, 2, 2},
      {"the kept entry of S690 under the 2010 rules", 0, 0, 34, 26, 34, 26},
      {"S275 instead of the kept S690", 0, 0, 34, 1, 1, 1},
      {"short list separator", 1, 1, 0, 3, 0, 0},
      {"short list separator, second", 1, 1, 5, 7, 5, 5},
      {"short list grade", 1, 1, 0, 9, 9, 9},
      {"alloy", 1, 2, 0, 40, 40, 40},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the positions held by the slots, so a case starts from its own grade and not from the
    // pick of the case before.
    Sheet_Reset_Grade_List();
    g_ec3_edition = c.edition;
    MaterialRecord r = Grade(c.kind, c.grade);
    Build_Grade(&r);
    // A pick moves only the list's position; the record changes when the next build takes the
    // position over.
    Pick(c.pick);
    Build_Grade(&r);
    EXPECT_EQ(r.grade, c.grade_after);
    EXPECT_EQ(*List()->target, c.shown_after);
    // A further build shows that the stored grade leads back to the same choice, for instance that
    // grade 31 is not read as position 31.
    Build_Grade(&r);
    EXPECT_EQ(r.grade, c.grade_after) << "and the next build agrees";
  }
}

TEST_F(GradeBlock, HighStrengthGradesShowTheirNoteBesideTheList) {
  MaterialRecord r = Grade(0, 0);
  Build_Grade(&r);
  EXPECT_EQ(Text(view, "hochfester"), nullptr);
  // Position 27 is the first entry behind the separator. The note must appear in the same build
  // that stores the grade, not one build later.
  Pick(27);
  Build_Grade(&r);
  EXPECT_EQ(r.grade, 31);
  ViewNode* high = Text(view, "hochfester");
  ViewNode* steel = Text(view, "Stahl");
  ASSERT_NE(high, nullptr);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(high->x0, kX + 307);
  EXPECT_EQ(high->y0, kY - 5);
  EXPECT_EQ(steel->y0, kY + 4);
  EXPECT_EQ(high->font, RFONT_SMALL);
  EXPECT_EQ(high->colour, g_screen_style.brown);
}

TEST_F(GradeBlock, TheSimpleLayoutCopiesTheTypedPairIntoAllRanges) {
  MaterialRecord r = Grade(0, 2);
  r.user_values = 1;
  r.fy_40 = 300;
  r.fu_40 = 420;
  int y = Build_Grade(&r);
  // This layout has fields for the first range only, so the other ranges and the general strengths
  // must follow it, or they would keep values the user cannot see here.
  for (double v : {r.fy_80, r.fy_over_80, r.yield_strength}) EXPECT_DOUBLE_EQ(v, 300);
  for (double v : {r.fu_80, r.fu_over_80, r.tensile_strength}) EXPECT_DOUBLE_EQ(v, 420);
  ViewNode* fy = Field_Of(view, &r.fy_40);
  ViewNode* fu = Field_Of(view, &r.fu_40);
  ASSERT_NE(fy, nullptr);
  ASSERT_NE(fu, nullptr);
  EXPECT_EQ(fy->x0, kX + 180);
  EXPECT_EQ(fy->y0, kY + 44);
  EXPECT_EQ(fu->y0, kY + 66);
  EXPECT_EQ(fu->colour, g_screen_style.text_colour);
  // Four rows of 22: the two value fields are the third and fourth.
  EXPECT_EQ(y, kY + 88);
  EXPECT_EQ(Field_Of(view, &r.fy_80), nullptr);
  // f_y above f_u marks f_u.
  r.fy_40 = 450;
  Build_Grade(&r);
  EXPECT_EQ(Field_Of(view, &r.fu_40)->colour, g_screen_style.red);
}

// Each range is judged by its own pair: 490 over 355 and 450 over 315 pass, 300 under 355 is
// marked.
TEST_F(GradeBlock, TheThicknessLayoutMarksOnlyTheFuBelowItsOwnFy) {
  MaterialRecord r = Grade(0, 2);
  r.user_values = 1;
  r.fy_40 = 355, r.fu_40 = 490;
  r.fy_80 = 355, r.fu_80 = 300;
  r.fy_over_80 = 315, r.fu_over_80 = 450;
  int y = Build_Grade(&r, 1, 0, true);
  const ScreenStyle& s = g_screen_style;
  EXPECT_EQ(Field_Of(view, &r.fu_40)->colour, s.text_colour);
  EXPECT_EQ(Field_Of(view, &r.fu_80)->colour, s.red);
  EXPECT_EQ(Field_Of(view, &r.fu_over_80)->colour, s.text_colour);
  EXPECT_DOUBLE_EQ(r.fu_80, 300) << "nothing is copied";
  // Pair 1 at rows 44 and 66, its note 12 below, pair 2 one note step lower.
  ViewNode* note = Text(view, "für Blechdicke max t \xF3 40 mm");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x0, kX + 20);
  EXPECT_EQ(note->y0, kY + 66 + 12);
  EXPECT_EQ(note->colour, s.blue);
  EXPECT_EQ(Field_Of(view, &r.fy_80)->y0, kY + 66 + 12 + 18);
  EXPECT_NE(Text(view, "y,\xEC"), nullptr);
  // Each range takes 22 + 12 + 18 = 52, so three ranges after the first 44 end at 200 below the
  // start.
  EXPECT_EQ(y, kY + 44 + 3 * (22 + 12 + 18));
}

TEST_F(GradeBlock, InstancesInTwoSlotsKeepTheirOwnPositionUntilTheListIsReset) {
  MaterialRecord a = Grade(0, 2), b = Grade(0, 7);
  auto both = [&] {
    Build([&](int v, int* y) {
      Sheet_Steel_Grade_Block(&a, v, kX, y, 22, 18, 400, 1, 0, 0);
      Sheet_Steel_Grade_Block(&b, v, kX, y, 22, 18, 400, 1, 0, 0);
    });
  };
  both();
  // Each block call takes the next slot, which is how two blocks in one page get separate
  // positions.
  EXPECT_EQ(g_grade_block_slot, 2);
  *Nodes(view, VIEW_CHOICE_LIST).at(0)->target = 0;
  both();
  EXPECT_EQ(a.grade, 0);
  EXPECT_EQ(b.grade, 7);
  EXPECT_EQ(g_grade_list_positions[0], 0);
  EXPECT_EQ(g_grade_list_positions[1], 7);
  // New data imported into both records: after the reset both read them.
  a.grade = 9, b.grade = 32;
  // The slots still hold positions 0 and 7 from the builds before. Afterwards grade 32 is found at
  // position 28, four lower because it lies behind the separator.
  Sheet_Reset_Grade_List();
  both();
  EXPECT_EQ(*Nodes(view, VIEW_CHOICE_LIST).at(0)->target, 9);
  EXPECT_EQ(*Nodes(view, VIEW_CHOICE_LIST).at(1)->target, 28);
  EXPECT_EQ(a.grade, 9);
  EXPECT_EQ(b.grade, 32);
}

TEST_F(GradeBlock, TwoRecordsBuiltInTurnThroughOneSlotKeepTheirGrades) {
  MaterialRecord column = Grade(0, 2), plate = Grade(0, 7);
  Build_Grade(&column, 1, 0, false, 8);
  Pick(1);
  Build_Grade(&column, 1, 0, false, 8);
  EXPECT_EQ(column.grade, 1);
  // No reset comes between the records, so the slot still holds position 1 from the column. Taking
  // that as a choice would overwrite the plate's grade 7.
  Build_Grade(&plate, 1, 0, false, 8);
  EXPECT_EQ(plate.grade, 7) << "the slot takes the position afresh from another record";
  Build_Grade(&column, 1, 0, false, 8);
  EXPECT_EQ(column.grade, 1);
  EXPECT_EQ(plate.grade, 7);
}

TEST_F(GradeBlock, ABlockThatIsNotEditableIsGreyAndLockedThroughout) {
  MaterialRecord r = Grade(0, 2);
  r.user_values = 1;
  Build_Grade(&r, 0, GRADE_ROW_E | GRADE_ROW_BETA_W | GRADE_ROW_ALPHA_T, true);
  const ScreenStyle& s = g_screen_style;
  const auto* e = static_cast<const ViewChoiceEntry*>(List()->extra3);
  for (int i = 0; i < List()->aux2; ++i) EXPECT_EQ(e[i].colour, s.grey_192) << i;
  EXPECT_EQ(Text(view, "Stahlsorte")->colour, s.grey_192);
  EXPECT_EQ(Text(view, "Kennung")->colour, s.grey_192);
  EXPECT_EQ(Text(view, "char. Streckgrenze")->colour, s.grey_130);
  std::vector<ViewNode*> fields = Nodes(view, VIEW_NUMBER_FIELD);
  // Three thickness ranges with two strengths each make six fields, and the three optional rows
  // add one each.
  EXPECT_EQ(fields.size(), 9u);
  for (int kind : {VIEW_CHOICE_LIST, VIEW_CHECK_BOX, VIEW_TEXT_FIELD, VIEW_NUMBER_FIELD})
    for (ViewNode* n : Nodes(view, kind)) EXPECT_FALSE(Active(n)) << kind;
  // Editable again: the list greys out only while user values are chosen.
  Build_Grade(&r, 1, 0, true);
  // User values lock the list, but the check box must stay active, or the user could not return to
  // the listed grades.
  EXPECT_FALSE(Active(List()));
  EXPECT_TRUE(Active(Node_Bound_To(view, VIEW_CHECK_BOX, &r.user_values)));
  r.user_values = 0;
  Build_Grade(&r);
  EXPECT_TRUE(Active(List()));
}

TEST_F(GradeBlock, NegativeValuesAreRefusedAndTheLabelCutAt25Characters) {
  MaterialRecord r = Grade(0, 2);
  r.user_values = 1;
  r.fy_40 = 355, r.fu_40 = 490;
  Build_Grade(&r, 1, GRADE_ROW_E | GRADE_ROW_BETA_W | GRADE_ROW_ALPHA_T);
  ViewNode* beta = Field_Of(view, &r.beta_w);
  ViewNode* e = Field_Of(view, &r.modulus);
  ViewNode* alpha = Field_Of(view, &r.alpha_t);
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(e->x0, kX + 164);
  EXPECT_EQ(Text(view, "-5")->y0, alpha->y0 - 6);
  Type(beta->x0, beta->y0, "1,7");
  EXPECT_DOUBLE_EQ(r.beta_w, 1);
  // A negative modulus or expansion is refused with the field's name; the
  // old value stays.
  const double modulus = r.modulus, alpha_t = r.alpha_t;
  Platform_Log_Clear();
  Type(e->x0, e->y0, "-5");
  EXPECT_DOUBLE_EQ(r.modulus, modulus);
  Type(alpha->x0, alpha->y0, "-1.2");
  EXPECT_DOUBLE_EQ(r.alpha_t, alpha_t);
  int refused = 0;
  // rfind with start 0 matches only at the beginning of the line. The log was cleared just before
  // the two entries, so each refusal counts once.
  for (const std::string& l : Platform_Log_Lines()) refused += l.rfind("MSG Außerhalb des zulässigen Bereichs: -", 0) == 0;
  EXPECT_EQ(refused, 2);
  MaterialRecord before = r;
  ViewNode* label = Node_Bound_To(view, VIEW_TEXT_FIELD, r.name);
  ASSERT_NE(label, nullptr);
  Type(label->x0, label->y0, "Baustahl nach Zulassung Z-30.3-6 mit Nachweis der Schweisseignung");
  // The kept part is 25 characters long, counting the three blanks.
  EXPECT_EQ(std::string(r.name), "Baustahl nach Zulassung Z");
  // With the new name copied over, the comparison below sees only the other fields and would catch
  // a label written past its own array.
  std::memcpy(before.name, r.name, sizeof r.name);
  EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0) << "every other field unchanged";
}

TEST_F(GradeBlock, SlotsBeyondTheArraysShareOneSpareSlotKeyedByTheRecord) {
  MaterialRecord r = Grade(0, 34), other = Grade(0, 5);
  g_ec3_edition = 0;
  Build_Grade(&r, 1, 0, false, 30);
  EXPECT_EQ(r.grade, 34);
  EXPECT_EQ(g_grade_block_slot, 31);
  Build_Grade(nullptr, 1, 0, false, 7);
  EXPECT_EQ(g_grade_block_slot, 8) << "a missing record still takes its slot";
  Build_Grade(&r, 1, 0, false, -4);
  EXPECT_EQ(r.grade, 34);
  Pick(3);
  // The pick was made while the block stood in slot -4 and is taken in slot 1000, which shows that
  // both use the same spare slot.
  Build_Grade(&r, 1, 0, false, 1000);
  EXPECT_EQ(r.grade, 3) << "the user's choice is taken";
  // This pick belongs to r but is never built for it, so r stays at 3 while the other record must
  // not receive 1.
  Pick(1);
  Build_Grade(&other, 1, 0, false, 31);
  EXPECT_EQ(other.grade, 5) << "another record: its own grade, not the choice made for the first";
  EXPECT_EQ(r.grade, 3);
}

TEST_F(GradeBlock, PicturesOfTheBlockEditableLockedAndByThickness) {
  const ScreenStyle& s = g_screen_style;
  MaterialRecord a = Grade(0, 34), b = Grade(0, 26), c = Grade(0, 2), d = Grade(2, 12);
  c.user_values = 1;
  c.fy_40 = 355, c.fu_40 = 490, c.fy_80 = 355, c.fu_80 = 300, c.fy_over_80 = 315, c.fu_over_80 = 450;
  auto page = [&](int v, int* y) {
    Sheet_Steel_Grade_Block(&a, v, kX, y, 22, 18, 400, 1, s.text_colour, 0);
    Sheet_Steel_Grade_Block(&b, v, kX, y, 22, 18, 400, 0, s.text_colour, 0);
    Sheet_Steel_Grade_Block_By_Thickness(&c, v, kX, y, 22, 18, 400, 1, s.text_colour, 6);
    Sheet_Steel_Grade_Block(&d, v, kX, y, 22, 18, 400, 1, s.text_colour, 0x80);
  };
  for (int edition : {0, 1}) {
    g_ec3_edition = edition;
    Build(page);
    // The edition changes without a reset, and the grades must survive it: grade 34 is an extra
    // entry under edition 0 and a listed one under edition 1, grade 26 is listed in neither.
    Build(page);
    std::string name = edition ? "jc-grade-block-2025.png" : "jc-grade-block-2010.png";
    EXPECT_EQ(Platform_Write_Png(Picture_Path(name.c_str()).c_str()), 0);
    EXPECT_EQ(a.grade, 34);
    EXPECT_EQ(b.grade, 26);
  }
  // The red f_u,80 on the screen: red ink in the field's row.
  ViewNode* fu = Field_Of(view, &c.fu_80);
  int sx, sy;
  View_Get_Scroll_Origin(view, &sx, &sy);
  int red = 0;
  // Sheet coordinates become screen pixels by adding the view's origin and taking off the scroll.
  // The area is 50 pixels wide and 13 high, ending at the field's y0, and only pure red counts.
  for (int yy = fu->y0 - 12; yy <= fu->y0; ++yy)
    for (int xx = fu->x0; xx < fu->x0 + 50; ++xx) red += Px(ox + xx - sx, oy + yy - sy) == Rgb(255, 0, 0);
  EXPECT_GT(red, 10);
}

}  // namespace
