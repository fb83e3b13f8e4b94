// The fastener block's rows for the combinations of details, flags, grade,
// widths, hole, countersink and slip resistance: which notes show, whether
// the preload row is there, and which flags the build clears.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nad/nad.h"
#include "ui/sheet_blocks.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheetblock;

class FastenerBlockTest : public BlockTest {};

// Expected where grade 8.8 or 10.9 meets large widths, with or without slip resistance. Normal
// widths, grade 4.6 and size M10 do without it.
constexpr char kHv[] = "FK 8.8 oder 10.9: HV-Schraube";
// Belongs to flag 8: the note appears for a grade or for user strengths that the flag does not
// admit, while the record keeps them.
constexpr char kRefused[] = "nur Schrauben der Festigkeitsklassen 8.8 und 10.9 zulässig";

// One table for the whole block. Each row prepares a record, builds the block on an empty list
// memory, and then compares the texts, the preload field and the record itself, because the build
// also clears flags that do not fit the other inputs.
TEST_F(FastenerBlockTest, NotesPreloadRowAndClearedFlagsFollowTheInputs) {
  // One set of inputs and its result: set changes the record before the build, after looks at the
  // same record once the block is built. An empty set leaves the record as OnSheet makes it, 10.9
  // with large widths.
  struct Case {
    const char* what;
    // Edition 0 stands for the 2010 rules and 1 for the 2025 rules; details is handed on to the
    // build.
    int edition, details;
    // The bits add up: 6 is 2 and 4, 0xA is 2 and 8, 0x102 is 0x100 and 2. Bit 2 drops the choice
    // of kind, 4 the slip resistance, and 8 limits the grades.
    unsigned flags;
    std::function<void(FastenerRecord&)> set;
    std::vector<std::string> shown, not_shown;
    // True in one row, the slip-resistant bolt with large widths; there the force can be entered.
    bool preload_row;
    std::function<bool(const FastenerRecord&)> after;
  } cases[] = {
      {"10.9, large widths, normal hole", 1, 1, 2, [](FastenerRecord&) {}, {kHv, "planmäßig vorgespannt",
       "gleitfeste Verbindung"}, {"kontrolliert voll vorgespannt"}, false,
       [](const FastenerRecord& f) { return f.hv_set == 1; }},
      {"the same, slip-resistant", 1, 1, 2, [](FastenerRecord& f) { f.slip_resistant = 1; },
       {kHv, "kontrolliert voll vorgespannt", "Vorspannkraft je Schraube", "= 0: volle Vorspannung"},
       {"planmäßig vorgespannt"}, true, [](const FastenerRecord& f) { return f.slip_resistant == 1; }},
      {"flags 6: no slip resistance", 1, 1, 6, [](FastenerRecord& f) { f.slip_resistant = 1; },
       {kHv, "planmäßig vorgespannt"}, {"gleitfeste Verbindung"}, false,
       [](const FastenerRecord& f) { return f.slip_resistant == 0; }},
      {"normal widths", 1, 1, 2, [](FastenerRecord& f) { f.hv_set = 0; }, {"nicht vorgespannt", "Passschraube"},
       {kHv}, false, [](const FastenerRecord& f) { return f.hv_set == 0; }},
      {"8.8 with large widths, oversized hole", 1, 1, 0x102,
       [](FastenerRecord& f) { f.grade_index = FASTENER_GRADE_8_8, f.hole_kind = HOLE_OVERSIZED; },
       {kHv, "großes Lochspiel"}, {"planmäßig vorgespannt"}, false,
       [](const FastenerRecord& f) { return f.hole_kind == HOLE_OVERSIZED; }},
      {"4.6 with large widths", 1, 1, 2, [](FastenerRecord& f) { f.grade_index = FASTENER_GRADE_4_6; },
       {"vorgespannt"}, {kHv, "gleitfeste Verbindung"}, false, [](const FastenerRecord&) { return true; }},
      {"M10: no width options", 1, 1, 2, [](FastenerRecord& f) { f.size_index = FASTENER_SIZE_M10; },
       {"Passschraube"}, {"große Schlüsselweite", kHv}, false,
       [](const FastenerRecord& f) { return f.hv_set == 0; }},
      {"details 0: the note, widths set, slip and fitted cleared", 1, 0, 2,
       [](FastenerRecord& f) { f.slip_resistant = 1, f.fitted = 1; }, {kHv}, {"große Schlüsselweite",
       "Passschraube"}, false,
       [](const FastenerRecord& f) { return f.hv_set == 1 && f.slip_resistant == 0 && f.fitted == 0; }},
      {"flags 2: kind bolt, hole normal, no countersink, no tapped hole", 1, 1, 2,
       [](FastenerRecord& f) { f.kind = FASTENER_INJECTION, f.hole_kind = 4, f.tapped_hole = 1; },
       {"Schraubengröße"}, {"Verbindungsmittel", "normales Lochspiel", "Bohrloch mit Gewinde", "Senkschraube"},
       false, [](const FastenerRecord& f) {
         // Three of these were set to something else beforehand: the kind, the hole and the tapped
         // hole. The build takes them back, as their rows are not offered with flag 2 alone.
         return f.kind == FASTENER_BOLT && f.hole_kind == HOLE_NORMAL && f.tapped_hole == 0 && f.countersunk == 0;
       }},
      {"2025, M12, normal hole", 1, 1, 0, [](FastenerRecord& f) { f.size_index = FASTENER_SIZE_M12, f.hv_set = 0; },
       {"Lochspiel 2 mm", "kurzes Langloch \x87 Kraftrichtg.", "großes Langloch \x86 Kraftrichtg."}, {}, false,
       [](const FastenerRecord&) { return true; }},
      {"2025, M12, oversized hole", 1, 1, 0,
       [](FastenerRecord& f) { f.size_index = FASTENER_SIZE_M12, f.hv_set = 0, f.hole_kind = HOLE_OVERSIZED; },
       {"großes Lochspiel"}, {"Lochspiel 2 mm"}, false, [](const FastenerRecord&) { return true; }},
      {"2010, no slip: horizontal and vertical slots", 0, 1, 0, [](FastenerRecord& f) { f.hv_set = 0; },
       {"Langloch horizontal", "Langloch vertikal", "Senkschraube", "Bohrloch mit Gewinde"},
       {"Lochspiel 2 mm", "großes Langloch \x87 Kraftrichtg."}, false, [](const FastenerRecord&) { return true; }},
      {"2010 countersunk: head and nut", 0, 1, 0, [](FastenerRecord& f) { f.hv_set = 0, f.countersunk = 1; },
       {"Senkung des Kopfes", "Senkung der Mutter"}, {"normales Lochspiel"}, false,
       [](const FastenerRecord&) { return true; }},
      {"2025 countersunk: the head only", 1, 1, 0, [](FastenerRecord& f) { f.hv_set = 0, f.countersunk = 1; },
       {"Senkung des Kopfes"}, {"Senkung der Mutter"}, false,
       [](const FastenerRecord& f) { return f.nut_countersink == 0; }},
      {"2010 stainless ends after the hole", 0, 1, 0,
       [](FastenerRecord& f) { f.hv_set = 0, f.grade_index = FASTENER_GRADE_A70; }, {"Edelstahl", "normales Lochspiel"},
       {"Senkschraube", "Bohrloch mit Gewinde"}, false, [](const FastenerRecord&) { return true; }},
      {"flag 8 refuses user strengths 500/650 and keeps them", 1, 1, 0xA,
       [](FastenerRecord& f) { f.user_strengths = 1, f.yield_strength = 500, f.tensile_strength = 650; },
       {kRefused, "char. Streckgrenze"}, {"große Schlüsselweite"}, false,
       [](const FastenerRecord& f) {
         // Refusing is a matter of the note: the strengths stay as typed, and the large widths
         // stay set although their option is not shown.
         return f.yield_strength == 500 && f.tensile_strength == 650 && f.hv_set == 1;
       }},
      {"flag 8 refuses 4.6 and keeps it", 1, 1, 0xA, [](FastenerRecord& f) { f.grade_index = FASTENER_GRADE_4_6; },
       {kRefused}, {}, false, [](const FastenerRecord& f) { return f.grade_index == FASTENER_GRADE_4_6; }},
      {"flag 8 with 10.9: no refusal", 1, 1, 0xA, [](FastenerRecord&) {}, {kHv}, {kRefused}, false,
       [](const FastenerRecord&) { return true; }},
      {"injection bolt: resin row", 1, 1, 0, [](FastenerRecord& f) { f.kind = FASTENER_INJECTION; },
       {"Festigkeit des Injektionsharzes", "gleitfeste Verbindung"}, {"Passschraube"}, false,
       [](const FastenerRecord&) { return true; }},
      {"anchor: anchorage, material, embedment", 1, 1, 0,
       [](FastenerRecord& f) { f.kind = FASTENER_ANCHOR, f.material_choice = 3, f.tapped_hole = 1; },
       {"Verankerung mit", "Ankerwerkstoff", "Festigkeitsklasse", "Einbindetiefe"}, {"Senkschraube"}, false,
       [](const FastenerRecord& f) { return f.kind == FASTENER_ANCHOR; }},
  };
  for (const Case& c : cases) {
    // Must stand before the build, which chooses its rows and its list entries by the edition.
    g_ec3_edition = c.edition;
    // Without this the list position kept for the previous record would be taken for this one's,
    // and the build would write the old choice into the new record.
    Sheet_Reset_Fastener_List();  // each case's record has the same address
    OnSheet s(c.set);
    Build(&s.f, c.details, c.flags);
    const std::vector<std::string> texts = Texts(view);
    for (const std::string& t : c.shown) EXPECT_TRUE(Has(texts, t)) << c.what << ": " << t;
    for (const std::string& t : c.not_shown) EXPECT_FALSE(Has(texts, t)) << c.what << ": " << t;
    // Looks for a field bound to the force itself and not for its label, so the check holds
    // whatever the text beside it says.
    EXPECT_EQ(Field_Of(view, &s.f.preload_force) != nullptr, c.preload_row) << c.what;
    // Runs last, on the record as the build has left it; s lives until the end of the round.
    EXPECT_TRUE(c.after(s.f)) << c.what;
  }
}

// With flag 2 there is no row for the kind, so a rivet could not be changed by the user; the build
// turns it into a bolt and the first text is the size.
TEST_F(FastenerBlockTest, FlagsTwoStartWithTheSizeAndMakeTheKindABolt) {
  OnSheet s([](FastenerRecord& f) { f.kind = FASTENER_RIVET; });
  Build(&s.f, 1, 2);
  EXPECT_EQ(Texts(view).front(), "Schraubengröße");
  EXPECT_EQ(s.f.kind, FASTENER_BOLT);
}

// The same rivet is built under both editions. The hole and the note on the annex are common to
// them, the countersunk rivet comes with edition 1 alone, and a rivet has no bolt size in either.
TEST_F(FastenerBlockTest, ARivetEndsAfterItsHoleUnderThe2010Rules) {
  for (int edition : {0, 1}) {
    g_ec3_edition = edition;
    Sheet_Reset_Fastener_List();
    OnSheet s([](FastenerRecord& f) { f.kind = FASTENER_RIVET, f.material_choice = 0, f.plate.thickness = 21; });
    Build(&s.f, 1, 0);
    const std::vector<std::string> texts = Texts(view);
    EXPECT_TRUE(Has(texts, "Nietlochdurchmesser")) << edition;
    EXPECT_TRUE(Has(texts, "s. NA-DE")) << edition;
    EXPECT_EQ(Has(texts, "Senkniet"), edition == 1) << edition;
    EXPECT_FALSE(Has(texts, "Schraubengröße")) << edition;
    if (edition == 0) {
      // The last text being a unit shows that no row follows the hole. Under edition 1 more rows
      // come after it, so the check is limited to edition 0.
      EXPECT_EQ(texts.back(), "mm") << "the hole's unit is the last row";
    }
  }
}

// A pin keeps its dimensions in the record's plate. The width must be bound to a field there, and
// the box for a replaceable pin closes the block.
TEST_F(FastenerBlockTest, APinShowsItsDiametersAndTheReplaceableBox) {
  OnSheet s([](FastenerRecord& f) { f.kind = FASTENER_PIN, f.plate.width = 30, f.plate.thickness = 31; });
  Build(&s.f, 1, 0);
  const std::vector<std::string> texts = Texts(view);
  EXPECT_TRUE(Has(texts, "Bolzendurchmesser"));
  EXPECT_TRUE(Has(texts, "Bolzenlochdurchmesser"));
  EXPECT_EQ(texts.back(), "Bolzen austauschbar");
  EXPECT_NE(Field_Of(view, &s.f.plate.width), nullptr);
}

// With its own steel grade the fastener takes the grade block into its rows. The cursor has to
// come back from that block, or the next row would be drawn over it.
TEST_F(FastenerBlockTest, RivetsPinsAndAnchorsOfASteelGradeEmbedTheGradeBlock) {
  struct Case {
    const char* what;
    int kind;
    const char* next;  // the row after the grade block
  } cases[] = {{"rivet", FASTENER_RIVET, "Nietlochdurchmesser"},
               {"pin", FASTENER_PIN, "Bolzendurchmesser"},
               {"anchor", FASTENER_ANCHOR, "Einbindetiefe"}};
  for (const Case& c : cases) {
    Sheet_Reset_Grade_List();
    // Starting the counter at 0 lets the check for 1 below prove that exactly one grade block was
    // built.
    Sheet_Set_Grade_Block_Slot(0);
    OnSheet s([&](FastenerRecord& f) { f.kind = c.kind, f.material_choice = FASTENER_MATERIAL_OWN; });
    Build(&s.f, 1, 0);
    const ViewNode* label = Node_With_Text(view, "Stahlsorte");
    ASSERT_NE(label, nullptr) << c.what;
    // The embedded block starts 135 px right of the fastener block's own x of 20.
    EXPECT_EQ(label->x0, 20 + 135) << c.what;
    EXPECT_EQ(g_grade_block_slot, 1) << c.what;
    const ViewNode* next = Node_With_Text(view, c.next);
    ASSERT_NE(next, nullptr) << c.what;
    // A larger y is further down, so the next row has been moved on by the embedded block.
    EXPECT_GT(next->y0, label->y0) << c.what << ": below the grade block";
    EXPECT_EQ(Has(Texts(view), "Festigkeitsklasse"), false) << c.what << ": no bolt grade";
  }
}

// A kind that the rules do not offer is not thrown away: it is added to the list as a grey entry,
// so that looking at an old joint does not change it.
TEST_F(FastenerBlockTest, AnAnchorBoltUnderThe2010RulesStaysAnAnchorBoltInGrey) {
  g_ec3_edition = 0;
  OnSheet s([](FastenerRecord& f) { f.kind = FASTENER_ANCHOR; });
  Build(&s.f, 1, 0);
  EXPECT_EQ(s.f.kind, FASTENER_ANCHOR);
  const ViewNode* list = List_Of(view, &s.f.kind);
  ASSERT_NE(list, nullptr);
  // aux2 holds the number of entries. The kept kind is the last of five, at index 4.
  EXPECT_EQ(list->aux2, 5) << "the four offered kinds and the kept one";
  EXPECT_STREQ(Entry(list, 4).text, "Ankerschraube");
  EXPECT_EQ(Entry(list, 4).colour, g_screen_style.grey_130);
  // Grey is for the kept entry alone; an offered kind has the normal text colour.
  EXPECT_EQ(Entry(list, 0).colour, g_screen_style.text_colour);
  // Under the 2025 rules it is offered like any other kind.
  g_ec3_edition = 1;
  Build(&s.f, 1, 0);
  EXPECT_EQ(Entry(List_Of(view, &s.f.kind), 4).colour, g_screen_style.text_colour);
}

// A grade outside the offered ones gets a grey entry at the end, and the list then works on a
// position of its own and not on grade_index. As soon as an offered grade is picked, the list is
// bound to the record again.
TEST_F(FastenerBlockTest, AStainlessGradeNotOfferedIsKeptUntilTheUserPicksAnother) {
  OnSheet s([](FastenerRecord& f) { f.grade_index = FASTENER_GRADE_A70, f.hv_set = 0; });
  Build(&s.f, 1, 0x200);
  EXPECT_EQ(s.f.grade_index, FASTENER_GRADE_A70);
  const ViewNode* list = List_At(view, 2);  // kind, size, grade
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->aux2, 8);
  // The position is 7, the last of eight entries, while the record still holds the A70 grade; the
  // two numbers are not the same thing.
  EXPECT_EQ(*list->target, 7) << "the grey entry";
  EXPECT_STREQ(Entry(list, 7).text, "70");
  EXPECT_EQ(Entry(list, 7).colour, g_screen_style.grey_130);
  // The second build reads position 7 back. It has to recognise the grey entry and must not write
  // 7 into the record as a grade.
  Build(&s.f, 1, 0x200);
  EXPECT_EQ(s.f.grade_index, FASTENER_GRADE_A70) << "a rebuild changes nothing";
  *List_At(view, 2)->target = FASTENER_GRADE_8_8;  // the user's pick
  // The pick reaches the record in the next build, not at the moment it is made.
  Build(&s.f, 1, 0x200);
  EXPECT_EQ(s.f.grade_index, FASTENER_GRADE_8_8);
  // No grey entry is needed any more, so the target is the record's own field.
  EXPECT_EQ(List_At(view, 2)->target, &s.f.grade_index);
}

// The table's sizes fill positions 0 to 13, and the unknown size 20 gets a fifteenth entry at
// position 14. The record must keep 20, since the position is only the list's way of showing it.
TEST_F(FastenerBlockTest, ASizeOutsideTheTableShowsAsAQuestionMarkAndStays) {
  OnSheet s([](FastenerRecord& f) { f.user_dimensions = 1, f.size_used = 20; });
  s.f.size_index = 20;
  Build(&s.f, 1, 2);
  const ViewNode* list = List_At(view, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->aux2, 15);
  EXPECT_EQ(*list->target, 14);
  EXPECT_STREQ(Entry(list, 14).text, "?");
  EXPECT_EQ(s.f.size_index, 20);
}

// A slot remembers its list position together with the record it belongs to. That pairing lets a
// pick survive until the next build, yet keeps it away from another record that is built in the
// same slot.
TEST_F(FastenerBlockTest, SlotsKeepTheirPositionForTheirOwnRecordOnly) {
  OnSheet a, b([](FastenerRecord& f) { f.size_index = FASTENER_SIZE_M12; });
  Build(&a.f, 1, 2);
  *List_At(view, 0)->target = 10;  // M24 picked for a
  Build(&a.f, 1, 2);
  // Position and index differ: position 10 in the list is size_index 8 in the record.
  EXPECT_EQ(a.f.size_index, 8);
  Build(&b.f, 1, 2);  // another record in the same slot
  // Had the slot handed on position 10, b would have become M24 as well. Instead its own M12 is
  // looked up, which is position 4.
  EXPECT_EQ(b.f.size_index, FASTENER_SIZE_M12);
  EXPECT_EQ(*List_At(view, 0)->target, 4);
  // A slot beyond the arrays keeps nothing and locks its size list.
  View_Clear(view);
  Sheet_Reset_Field_Flags();
  // Far enough beyond the arrays that no entry belongs to the slot. With no place to keep a
  // position, a pick could not be carried to the next build, so the list is locked.
  Sheet_Set_Fastener_Block_Slot(FASTENER_BLOCK_SLOTS + 5);
  int y = 30;
  Sheet_Fastener_Block(&b.f, view, 20, &y, 22, 18, 400, 1, 2, 1);
  // The counter still moves on by one, from 5 to 6 beyond the array size, so later blocks keep
  // their numbering.
  EXPECT_EQ(g_fastener_block_slot, FASTENER_BLOCK_SLOTS + 6);
  EXPECT_EQ(*List_At(view, 0)->active, 0);
  EXPECT_EQ(b.f.size_index, FASTENER_SIZE_M12);
}

// The group is switched in the annex parameters themselves and the same bolt is built for each
// value. Group 1 greys 4.8, 5.8 and 6.8; the entries stay in the list.
TEST_F(FastenerBlockTest, TheAnnexGroupGreysTheGradesItExcludes) {
  NadEc3Block* ec3 = Nad_Ec3_Parameters();
  ASSERT_NE(ec3, nullptr);
  // Kept to be put back at the end, as the parameters are not the test's own.
  const int before = ec3->group;
  for (int group : {0, 1}) {
    ec3->group = group;
    // Each round's record may have the address of the one before, so the remembered positions have
    // to go.
    Sheet_Reset_Fastener_List();
    OnSheet s([](FastenerRecord& f) { f.hv_set = 0; });
    Build(&s.f, 1, 2);
    const ViewNode* grades = List_Of(view, &s.f.grade_index);
    ASSERT_NE(grades, nullptr);
    const int grey = g_screen_style.grey_130, black = g_screen_style.text_colour;
    for (int g : {FASTENER_GRADE_4_8, FASTENER_GRADE_5_8, FASTENER_GRADE_6_8})
      EXPECT_EQ(Entry(grades, g).colour, group ? grey : black) << group << " " << g;
    for (int g : {FASTENER_GRADE_4_6, FASTENER_GRADE_5_6, FASTENER_GRADE_8_8, FASTENER_GRADE_10_9})
      EXPECT_EQ(Entry(grades, g).colour, black) << group << " " << g;
    // The stainless grade has a colour of its own, in both groups.
    EXPECT_EQ(Entry(grades, FASTENER_GRADE_A50).colour, g_screen_style.brown);
  }
  ec3->group = before;
}

// Not editable has two sides, and both are checked: the flag behind each field is 0, and the texts
// and list entries are in the lighter grey_192, not the grey_130 of an entry that is no longer
// offered.
TEST_F(FastenerBlockTest, ABlockNotEditableIsGreyAndLocked) {
  OnSheet s([](FastenerRecord& f) { f.slip_resistant = 1, f.user_dimensions = 1; });
  Build(&s.f, 1, 0, 0);
  int fields = 0;
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next) {
    // A node without an active pointer cannot be edited anyway and is passed over.
    if (n->active) {
      EXPECT_EQ(*n->active, 0) << n->kind;
      ++fields;
    }
    if (n->kind == VIEW_TEXT) {
      EXPECT_EQ(n->colour, g_screen_style.grey_192) << n->text;
    }
    if (n->kind == VIEW_CHOICE_LIST) {
      for (int i = 0; i < n->aux2; ++i) EXPECT_EQ(Entry(n, i).colour, g_screen_style.grey_192);
    }
  }
  // Guards the loop above, which would also pass on an empty view.
  EXPECT_GT(fields, 15);
  EXPECT_EQ(g_field_active_ring.slots[g_field_active_ring.index], 0) << "the next block starts locked";
}

// The record is filled with its defaults but never taken to sheet units. Although the build is
// asked for an editable block, its fields must be locked: a typed value would otherwise mix sheet
// units into a record in model units.
TEST_F(FastenerBlockTest, ARecordNotInSheetUnitsIsShownLocked) {
  FastenerRecord f{};
  Fastener_Defaults(&f);
  Build(&f, 1, 2, 1);
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->active) {
      EXPECT_EQ(*n->active, 0) << n->kind;
    }
}

// The address comes from Fastener_Sheet_Slot_Length, the same function for test and block. Edition
// 0 lets the user edit the length; edition 1 keeps the field in place but locks it.
TEST_F(FastenerBlockTest, TheSlotLengthFieldEditsTheRecordsOwnSlotLength) {
  g_ec3_edition = 0;
  OnSheet s([](FastenerRecord& f) { f.hv_set = 0, f.hole_kind = HOLE_SHORT_SLOT_ACROSS, f.large_clearance = 12; });
  Build(&s.f, 1, 0);
  const ViewNode* field = Field_Of(view, Fastener_Sheet_Slot_Length(&s.f));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(*field->active, 1) << "editable under the 2010 rules";
  EXPECT_TRUE(Has(Texts(view), "Lochlänge"));
  g_ec3_edition = 1;
  Build(&s.f, 1, 0);
  EXPECT_EQ(*Field_Of(view, Fastener_Sheet_Slot_Length(&s.f))->active, 0) << "the table's under the 2025 rules";
}

TEST_F(FastenerBlockTest, TheCursorEndsBelowTheBlockAndTheSlotCounts) {
  OnSheet s;
  const int y = Build(&s.f, 1, 2);
  // The block starts at y 30 with rows of 22, so the cursor must pass 118, which is more than four
  // rows.
  EXPECT_GT(y, 30 + 4 * 22);
  EXPECT_EQ(g_fastener_block_slot, 1);
  int bottom = 0;
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next) bottom = std::max(bottom, n->y0);
  // Allows a note up to 20 px below the cursor: with y at 300 a node at 320 still passes, one at
  // 321 does not.
  EXPECT_GT(y, bottom - 22 + 1) << "no row below the cursor but notes";
}

TEST_F(FastenerBlockTest, TheFourBoltsNoteHasFiveLinesAndMovesTheCursor) {
  View_Clear(view);
  int y = 100;
  Sheet_Four_Bolts_Note(view, 20, &y, 22, g_screen_style.blue);
  const std::vector<std::string> texts = Texts(view);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit");
  EXPECT_EQ(texts[4], "Randbedingungen durchgeführt.");
  // The cursor goes from 100 to 198: 54 for the lines of the note and two rows of 22 after them.
  EXPECT_EQ(y, 100 + 54 + 2 * 22);
}

}  // namespace
