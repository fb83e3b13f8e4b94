// The concrete and reinforcing-steel grade inputs: the lists, the parameter
// rows in display units, the free-definition dialogs and a user choosing
// "frei" and typing f_ck.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "form_pages_fixture.h"
#include "material/rcmat.h"
#include "ui/form_pages.h"

namespace {

using formpages::Click_View;
using formpages::FormPagesTest;
using formpages::g_draw;
using formpages::g_view;
using formpages::Logged;
using formpages::Nodes;
using formpages::Shown;

// Separators are collected like other entries, so a position in the vector is also the index that
// Grade_List_Find and Grade_List_Value work with.
std::vector<std::string> Names(const GradeChoiceList* l) {
  std::vector<std::string> out;
  for (int i = 0; i < l->count; ++i) out.push_back(Grade_List_Name(l, i));
  return out;
}

// Starts from a zeroed record and lets Rc_Concrete_Set_Class fill it. Class 3 gives an f_ck of 25
// MN/m² in the tests below, and 2200 is the density that the first row shows as 2200.0.
RcConcreteGrade Concrete(int cls) {
  RcConcreteGrade r{};
  Rc_Concrete_Set_Class(&r, cls, 0, 2200);
  return r;
}

TEST(GradeLists, EntriesOrderAndSearch) {
  GradeChoiceList* all = Grade_List_Concrete(1, 1 | 2 | 4);
  std::vector<std::string> n = Names(all);
  // The 35 entries are 5 old grades, 15 normal grades, 11 lightweight grades and "frei", with a
  // separator between the groups: 5 + 1 + 15 + 1 + 11 + 1 + 1. The fixed indices below follow from
  // these group lengths.
  ASSERT_EQ(all->count, 35);
  const std::vector<std::string> head = {"B15", "B25", "B35", "B45", "B55", "-------", "C12/15"};
  EXPECT_EQ(std::vector<std::string>(n.begin(), n.begin() + 7), head);
  EXPECT_EQ(n[20], "C100/115");
  EXPECT_EQ(n[21], "-------");
  EXPECT_EQ(n[22], "LC12/13");
  EXPECT_EQ(n[32], "LC60/66");
  EXPECT_EQ(n[33], "-------");
  EXPECT_EQ(n[34], "frei");
  // An id alone does not name an entry: 5 is C12/15 with mask 0 and LC12/13 with mask 2. The 11
  // lightweight ids run from 5 to 15, so 16 with mask 2 finds nothing.
  struct Find {
    int id, mask;
    const char* name;  // null: none
  } finds[] = {{5, 2, "LC12/13"}, {5, 0, "C12/15"}, {20, 4, "frei"}, {0, 1, "B15"}, {99, 0, nullptr},
               {16, 2, nullptr}};
  for (const Find& f : finds) {
    int i = Grade_List_Find(all, f.id, f.mask);
    if (f.name)
      EXPECT_EQ(Grade_List_Name(all, i), std::string(f.name)) << f.id << " " << f.mask;
    else
      EXPECT_EQ(i, -1) << "no entry of id " << f.id;
  }
  // A separator answers for the entry above it: index 5 gives id 4 of B55 and index 21 gives id 19
  // of C100/115. An index outside 0 to 34 gives id -1 and no attributes.
  struct Value {
    int index, id, attributes;
  } values[] = {{5, 4, GRADE_OLD_CONCRETE}, {21, 19, 0}, {22, 5, GRADE_LIGHTWEIGHT}, {34, 20, GRADE_FREE_CONCRETE},
                {35, -1, 0}, {-1, -1, 0}};
  for (const Value& v : values) {
    int id = 0, attributes = 7;
    Grade_List_Value(all, v.index, &id, &attributes);
    EXPECT_EQ(id, v.id) << "index " << v.index;
    EXPECT_EQ(attributes, v.attributes) << "index " << v.index;
  }
  Grade_List_Free(all);
  // Flag 4 adds a separator and "frei", 15 + 2 = 17, while flag 8 adds no entry and sets
  // alpha_field instead. Mode 0 without flags gives a list of length 0, which is freed like the
  // others.
  struct Size {
    int mode, flags, count;
  } sizes[] = {{0, 1, 5}, {0, 0, 0}, {1, 0, 15}, {1, 4, 17}, {1, 8, 15}};
  for (const Size& s : sizes) {
    GradeChoiceList* l = Grade_List_Concrete(s.mode, s.flags);
    EXPECT_EQ(l->count, s.count) << s.mode << " " << s.flags;
    EXPECT_EQ(l->alpha_field, s.flags & 8 ? 1 : 0);
    Grade_List_Free(l);
  }
  // There is no value to compare here: the check is that freeing a null list returns.
  Grade_List_Free(nullptr);
}

TEST(GradeLists, ReinforcingSteel) {
  // Null names mark the short list of mode 0, whose indices end at 2, so entries 4, 5 and 7 are
  // looked at in the longer lists alone. Modes 1 and 2 spell entries 4 and 5 differently.
  struct Case {
    int mode, count;
    const char* a;
    const char* b;
  } cases[] = {{0, 3, nullptr, nullptr}, {1, 8, "BSt 500 (A)", "BSt 500 (B)"}, {2, 8, "B500A", "B500B"}};
  for (const Case& c : cases) {
    GradeChoiceList* l = Grade_List_Rebar(c.mode);
    ASSERT_EQ(l->count, c.count);
    EXPECT_STREQ(Grade_List_Name(l, 1), "BSt 420 S");
    EXPECT_STREQ(Grade_List_Name(l, 2), "BSt 500 S");
    if (c.a) {
      EXPECT_STREQ(Grade_List_Name(l, 4), c.a);
      EXPECT_STREQ(Grade_List_Name(l, 5), c.b);
      EXPECT_EQ(Grade_List_Find(l, GRADE_ID_FREE_REBAR, GRADE_FREE_REBAR), 7);
    }
    Grade_List_Free(l);
  }
}

TEST_F(FormPagesTest, TheChoiceShowsTheEntryAboveASeparatorAndTheFirstForAnIndexOutside) {
  GradeChoiceList* l = Grade_List_Concrete(1, 1 | 2 | 4);
  // A separator cannot stay selected: 21 moves up to 20, the last normal grade. The pair 12 and 12
  // shows that an ordinary entry is left as it was.
  struct Case {
    int index, shown;
  } cases[] = {{5, 4}, {21, 20}, {33, 32}, {-1, 0}, {99, 0}, {12, 12}};
  for (const Case& c : cases) {
    int index = c.index, state = 1;
    g_draw = [&](int) { Form_Grade_Choice(20, 30, l, &index, &state); };
    // The code has to be queued before Run, which draws the page through g_draw and ends when it
    // takes this 200.
    Platform_Queue_Code(200);
    Run();
    EXPECT_EQ(index, c.shown) << "from " << c.index;
  }
  Grade_List_Free(l);
}

TEST_F(FormPagesTest, AChoiceListWithAnIndexOutsideShowsTheFirstEntry) {
  GradeChoiceList* l = Grade_List_Concrete(1, 0);
  // Flags 0 give 15 entries, 0 to 14, so 15 is the first index past the end.
  for (int index : {-1, 15, 99}) {
    int kept = index, state = 1;
    g_draw = [&](int) {
      Form_Choice_List(20, 30, l->names, l->colours, l->stride, l->count, &kept, &state);
    };
    Platform_Draw_Calls_Record(1);
    Platform_Queue_Code(200);
    Run();
    Platform_Draw_Calls_Record(0);
    bool first = false;
    for (const PlatformDrawCall& c : viewtest::Calls("pxText")) first = first || c.text == "C12/15";
    EXPECT_TRUE(first) << index;
  }
  Grade_List_Free(l);
}

// The parameter rows inline: seven fields, each in the units shown.
TEST_F(FormPagesTest, FreeConcreteInlineShowsSevenRowsInDisplayUnits) {
  GradeChoiceList* l = Grade_List_Concrete(1, 4);
  RcConcreteGrade rec = Concrete(3);
  int index = Grade_List_Find(l, GRADE_ID_FREE_CONCRETE, 0);
  // Switch 0 puts the parameter rows on the page itself; with 1 the block shrinks to a link of
  // height 23 that opens the dialog.
  Form_Set_Grade_Dialog_Switch(0);
  std::vector<std::string> shown;
  int height = 0;
  g_draw = [&](int view) {
    height = Form_Concrete_Grade_Block(view, 20, 40, &rec, l, &index);
    // The page may be drawn more than once, so the list is emptied in each pass and ends up
    // holding the fields of the last one.
    shown.clear();
    for (ViewNode* n : Nodes(view, VIEW_NUMBER_FIELD)) shown.push_back(Shown(n));
  };
  Platform_Queue_Code(200);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(height, 183);
  // Density, alpha_cc, f_ck, eps_c2, eps_c2u, n, E_cm. E_cm of C25/30 by
  // DIN 1045-1: 9500 * 33^(1/3) * (0.8 + 33/440) = 26662.6 MN/m².
  const std::vector<std::string> expected = {"2200.0", "0.850", "25.00", "2.000", "3.500", "2.00", "26662.6"};
  EXPECT_EQ(shown, expected);
  EXPECT_NEAR(rec.f_ck, 25000, 1e-6) << "back in kN/m²";
  // The record keeps the strain as a negative ratio and the row shows it positive in per mille:
  // -0.002 appears as 2.000.
  EXPECT_NEAR(rec.eps_c2, -0.002, 1e-15);
  // The expected value is the rounded one from the field. One decimal in MN/m² can be off by 0.05
  // MN/m², which is 50 kN/m², and the tolerance of 60 covers that.
  EXPECT_NEAR(rec.E_cm, 26662.6e3, 60);
  Grade_List_Free(l);
}

TEST_F(FormPagesTest, OtherEntriesAddTheDensityAndTheCoefficient) {
  GradeChoiceList* l = Grade_List_Concrete(1, 2 | 4 | 8);
  RcConcreteGrade rec = Concrete(2);
  // Flag 8 in the list gives both entries the coefficient row, and the lightweight one shows the
  // density as well. A row takes 23, hence 23 and 46. Both entries have id 7, so the mask has to
  // pick the right one.
  struct Case {
    const char* entry;
    int mask, height, fields;
  } cases[] = {{"C20/25", 0, 23, 1}, {"LC20/22", GRADE_LIGHTWEIGHT, 46, 2}};
  for (const Case& c : cases) {
    int index = Grade_List_Find(l, 7, c.mask);
    ASSERT_STREQ(Grade_List_Name(l, index), c.entry);
    int height = 0, fields = 0;
    g_draw = [&](int view) {
      height = Form_Concrete_Grade_Fields(view, 95, 40, &rec, l, &index);
      fields = int(Nodes(view, VIEW_NUMBER_FIELD).size());
    };
    Platform_Queue_Code(200);
    Run();
    EXPECT_EQ(height, c.height) << c.entry;
    EXPECT_EQ(fields, c.fields) << c.entry;
  }
  Grade_List_Free(l);
}

TEST_F(FormPagesTest, SteelBlockShowsFourRowsOrTheLink) {
  GradeChoiceList* l = Grade_List_Rebar(1);
  RcRebarGrade rec{};
  Rc_Rebar_Set_Grade(&rec, 1);
  // The free entry 7 shows its four rows or the link, depending on the switch. Entry 4 is a fixed
  // grade and takes no height at all.
  struct Case {
    int dialog_switch, entry, height;
    size_t fields;
  } cases[] = {{0, 7, 107, 4}, {1, 7, 23, 0}, {0, 4, 0, 0}};
  for (const Case& c : cases) {
    // The height starts at -1 so that the 0 expected for the fixed grade cannot come from a block
    // that was not drawn.
    int index = c.entry, height = -1;
    std::vector<std::string> shown, texts;
    Form_Set_Grade_Dialog_Switch(c.dialog_switch);
    g_draw = [&](int view) {
      height = Form_Steel_Grade_Block(view, 20, 40, &rec, l, &index);
      shown.clear();
      for (ViewNode* n : Nodes(view, VIEW_NUMBER_FIELD)) shown.push_back(Shown(n));
      texts = formpages::Texts(view);
    };
    if (c.fields) formpages::Snap_Next_Pass("form_steel_block.png");
    Platform_Queue_Code(200);
    Run();
    EXPECT_EQ(height, c.height);
    ASSERT_EQ(shown.size(), c.fields);
    if (c.fields) {
      // B: f_yk 500, f_tk 1.08 * 500 = 540, eps_uk 5 % = 50 per mille, E_s 200000.
      EXPECT_EQ(shown, (std::vector<std::string>{"500.00", "540.00", "50.000", "200000.0"}));
    }
    EXPECT_EQ(formpages::Has(texts, "-> Stahlparameter definieren"), c.dialog_switch == 1);
  }
  // The switch is not tied to a page or a list, so a value of 1 left here would carry over into
  // the next test.
  Form_Set_Grade_Dialog_Switch(0);
  Grade_List_Free(l);
}

// The position of a shown number on the screen, from the recorded drawing.
bool Find_Text(const char* text, int* x, int* y) {
  // The first drawn text that contains the searched one wins, and x and y stay untouched when
  // nothing matches. A searched number must therefore not be part of another one drawn earlier.
  for (const PlatformDrawCall& c : Platform_Draw_Calls())
    if (c.name == "pxText" && c.text.find(text) != std::string::npos) {
      *x = c.args[0];
      *y = c.args[1];
      return true;
    }
  return false;
}

TEST_F(FormPagesTest, TheFreeDefinitionOpensWithTheRecordAndCancelRestoresIt) {
  // An f_ck of 31234 kN/m² shows as 31.23. Accepting must not write the shown digits back, which
  // would leave 31230, so an untouched field keeps its full value. The empty record opens with 25
  // MN/m² and has it after accepting.
  struct Case {
    const char* what;
    double f_ck;  // 0: a record without values
    int code;
    double f_ck_after;
  } cases[] = {{"cancelled", 31234, 100, 31234}, {"accepted", 31234, 200, 31234}, {"empty record", 0, 200, 25000}};
  for (const Case& c : cases) {
    RcConcreteGrade rec{};
    if (c.f_ck > 0) {
      rec = Concrete(4);
      rec.f_ck = c.f_ck;
      rec.ecm_from_fck = 0;
      rec.E_cm = 3.1e7;
    }
    Platform_Draw_Calls_Record(1);
    Platform_Queue_Code(c.code);
    EXPECT_EQ(Form_Concrete_Dialog(&rec), c.code == 200 ? 1 : 0) << c.what;
    Platform_Draw_Calls_Record(0);
    int x = 0, y = 0;
    const char* fck_shown = c.f_ck > 0 ? "31.23" : "25.00";
    EXPECT_TRUE(Find_Text(fck_shown, &x, &y)) << c.what << ": opened with the record's f_ck";
    EXPECT_TRUE(Logged("Freie Definition des Betons")) << c.what;
    EXPECT_NEAR(rec.f_ck, c.f_ck_after, 1e-6) << c.what;
  }
}

TEST_F(FormPagesTest, TheSteelDialogCancelKeepsTheRecord) {
  RcRebarGrade rec{};
  Rc_Rebar_Set_Grade(&rec, 1);
  rec.f_yk = 455000;
  RcRebarGrade before = rec;
  Platform_Queue_Code(100);
  EXPECT_EQ(Form_Rebar_Dialog(&rec), 0);
  EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
  RcRebarGrade empty{};
  Platform_Queue_Code(200);
  EXPECT_EQ(Form_Rebar_Dialog(&empty), 1);
  EXPECT_NEAR(empty.f_yk, 500000, 1e-6) << "a record without values starts from grade 0";
  EXPECT_TRUE(Logged("Freie Definition des Stahls"));
}

// As a user: a page with the concrete block over C30/37, "frei" chosen with
// the keys, f_ck typed; then the same through the dialog link.
TEST_F(FormPagesTest, AUserDefinesTheConcreteFreely) {
  GradeChoiceList* l = Grade_List_Concrete(1, 4);
  RcConcreteGrade rec = Concrete(4);
  int index = Grade_List_Find(l, 9, 0);
  ASSERT_STREQ(Grade_List_Name(l, index), "C30/37");
  Form_Set_Grade_Dialog_Switch(0);
  // The draw function runs again as the page changes. These flags make sure that each step queues
  // its input once: choose "frei", type f_ck, then accept.
  bool chosen = false, typed = false, accepted = false;
  std::string ecm_shown;
  g_draw = [&](int view) {
    Form_Concrete_Grade_Block(view, 20, 40, &rec, l, &index);
    std::vector<ViewNode*> fields = Nodes(view, VIEW_NUMBER_FIELD);
    if (fields.size() == 7) ecm_shown = Shown(fields[6]);
    if (!chosen) {
      chosen = true;
      // The field drops keys typed ahead of its list; they come after a move.
      // "frei" is the last entry, the Down keys stop there.
      Click_View(95 + 7 + 4, 36);
      Platform_Queue_Move(formpages::g_ox + 500, formpages::g_oy + 36);
      // C30/37 is index 4 of 17 and "frei" is index 16, so 12 moves are enough and the rest run
      // against the end of the list.
      for (int i = 0; i < 20; ++i) Platform_Queue_Key(KEY_DOWN);
      Platform_Queue_Key(KEY_ENTER);
    } else if (fields.size() == 7 && !typed) {
      typed = true;
      formpages::Snap_Next_Pass("form_concrete_inline.png");
      // The point works out to (106, 105), and the check of rec.f_ck below shows that it hits the
      // f_ck field. Waiting for seven fields makes sure that "frei" has already brought up the
      // rows.
      Click_View(95 + 7 + 4, 40 - 34 + 103 - 4);
      Platform_Queue_Edit_Value(35, 0);
    } else if (typed && !accepted) {
      // The accepting code waits for a pass after the typing, so that the page is drawn again with
      // the new f_ck and ecm_shown picks up the E_cm that follows from it.
      accepted = true;
      Platform_Queue_Code(200);
    }
  };
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(index, Grade_List_Find(l, GRADE_ID_FREE_CONCRETE, 0));
  // 9500 * 43^(1/3) * (0.8 + 43/440) = 29878.4 MN/m² (DIN 1045-1).
  EXPECT_EQ(ecm_shown, "29878.4");
  EXPECT_NEAR(rec.f_ck, 35000, 1e-6);
  EXPECT_NEAR(rec.E_cm, 29878412, 1);

  // The dialog link: the free definition opens with these values; "abc"
  // into eps_c2 is refused and cancel leaves the record byte for byte.
  Form_Set_Grade_Dialog_Switch(1);
  // The dialog is first run on a copy and cancelled, just to record where it draws "2.000", the
  // eps_c2 value. The click further down relies on the dialog opening at the same place again.
  RcConcreteGrade dry = rec;
  formpages::Snap_Next_Pass("form_concrete_dialog.png");
  Platform_Draw_Calls_Record(1);
  Platform_Queue_Code(100);
  Form_Concrete_Dialog(&dry);
  Platform_Draw_Calls_Record(0);
  int ex = 0, ey = 0;
  ASSERT_TRUE(Find_Text("2.000", &ex, &ey));
  RcConcreteGrade before = rec;
  bool linked = false, clicked = false;
  g_draw = [&](int view) {
    int h = Form_Concrete_Grade_Block(view, 20, 40, &rec, l, &index);
    if (!clicked) {
      clicked = true;
      EXPECT_EQ(h, 23);
      linked = formpages::Has(formpages::Texts(view), "-> Betonparameter definieren");
      // The queued input is used up in order: this click on the link opens the dialog, the next
      // one goes into the eps_c2 field, and "abc" is typed there. Of the two cancel codes one ends
      // the dialog and the other the page.
      Click_View(25, 40 + 23 - 4);
      Platform_Queue_Click(ex + 4, ey - 4);
      Platform_Queue_Edit_Text("abc", 1);
      Platform_Queue_Code(100);
      Platform_Queue_Code(100);
    }
  };
  Run();
  EXPECT_TRUE(linked);
  EXPECT_TRUE(Logged("Keine gültige Zahl: abc"));
  EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
  Form_Set_Grade_Dialog_Switch(0);
  Grade_List_Free(l);
}

}  // namespace
