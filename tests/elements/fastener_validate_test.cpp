// Fastener validation under both editions and the German annex: flags by
// kind, table dimensions, admissible sizes, grades and materials, the preload
// decision, anchor limits and the nearest standard size and grade; and records
// a damaged file could leave.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "elements/fastener.h"
#include "fastener_fixture.h"

namespace {

using Validate = FastenerTest;

// One scenario for the table-driven tests: a change to the default record, the edition and annex
// it is validated under, and what must come out as return value, printed lines, first box and
// record fields.
struct Case {
  const char* name;
  int edition;  // 0 the 2010 rules, 1 the 2025 rules
  int group;    // annex group word; non-zero NA-DE
  // Applied to a record fresh from Fastener_Defaults, so an edit names only the fields that differ
  // from the default bolt. It holds no state, as the tests run it more than once.
  void (*edit)(FastenerRecord*);
  int result;
  const char* lines;  // printed lines, marks as Marked() writes them
  // Null demands an empty box list only when the result is 0; with a non-zero result it leaves the
  // boxes unchecked.
  const char* box;    // the first box, null when none is shown
  void (*check)(const FastenerRecord&);
};

// Stands in where the return value, lines and box say enough. The loop calls check
// unconditionally, so a null pointer in the table would crash it.
void No_Check(const FastenerRecord&) {}

// The default bolt the edits start from is an M20 of grade 10.9 with the HV set, which is why
// cases about those properties don't set them. The rows pair up around a limit, such as M24 and
// M27 or 640.05 and 641, so moving a limit should turn exactly one side of a pair.
const Case kCases[] = {
    {"countersunk 10.9 HV is not preloaded", 0, 0,
     [](FastenerRecord* f) {
       // The slip-resistant flag is requested along with the countersunk head so that the case can
       // show the whole chain falling: no HV set, hence no preload, hence no slip resistance. The
       // user gets a notice and a box, but the result stays 0.
       f->countersunk = 1;
       f->slip_resistant = 1;
     },
     0, "Senkschraube: Vorspannung der Schraube nicht möglich\n",
     "Senkschraube: Vorspannung der Schraube nicht möglich",
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.hv_set, 0);
       EXPECT_EQ(f.preloaded, 0);
       EXPECT_EQ(f.slip_resistant, 0);
       // The normal set, already in this pass: s 30, e 32.95 (ISO 4014 M20).
       EXPECT_DOUBLE_EQ(f.across_flats, 30.0);
       EXPECT_DOUBLE_EQ(f.across_corners, 32.95);
       // The head diameter is the mean of the widths across flats and corners, (30 + 32.95) / 2 =
       // 31.475. It therefore depends on the normal set's widths being loaded first; HV widths
       // left in place would give another value.
       EXPECT_DOUBLE_EQ(f.countersunk_head_diameter, (30.0 + 32.95) / 2);
       EXPECT_EQ(f.washers, 1);
     }},
    {"6.8 under NA-DE", 0, 1, [](FastenerRecord* f) { f->grade_index = FASTENER_GRADE_6_8; }, 1,
     "NA-DE: Schraubenklasse 6.8 nicht zugelassen #\n", "NA-DE: Schraubenklasse 6.8 nicht zugelassen",
     [](const FastenerRecord& f) {
       // A refused grade still gets its table strengths: 600 for f_ub and 0.8 · 600 = 480 for
       // f_yb. Refusal reports an error but does not stop the record from being filled.
       EXPECT_DOUBLE_EQ(f.yield_strength, 480.0);
       EXPECT_DOUBLE_EQ(f.tensile_strength, 600.0);
     }},
    {"6.8 under the standard set", 0, 0, [](FastenerRecord* f) { f->grade_index = FASTENER_GRADE_6_8; }, 0, "",
     nullptr, [](const FastenerRecord& f) { EXPECT_EQ(f.preloaded, 0); }},
    {"4.8 under NA-DE", 1, 7, [](FastenerRecord* f) { f->grade_index = FASTENER_GRADE_4_8; }, 1,
     "NA-DE: Schraubenklasse 4.8 nicht zugelassen #\n", "NA-DE: Schraubenklasse 4.8 nicht zugelassen", No_Check},
    {"injection bolt M10", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_INJECTION;
       f->size_index = FASTENER_SIZE_M10;
       f->grade_index = FASTENER_GRADE_8_8;
     },
     1, "Schraubengröße M10 nicht zugelassen #\n", "Schraubengröße M10 nicht zugelassen",
     [](const FastenerRecord& f) {
       // Filled all the same: d 10, A_s 0.58 cm², the normal widths.
       EXPECT_DOUBLE_EQ(f.diameter, 10.0);
       EXPECT_NEAR(f.stress_area, 58.0, 1e-9);
       EXPECT_DOUBLE_EQ(f.across_flats, 16.0);
       EXPECT_EQ(f.hv_set, 1);
       EXPECT_EQ(f.preloaded, 1);
       EXPECT_EQ(f.washers, 2);
     }},
    {"injection bolt with a slot gets an oversized hole", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_INJECTION;
       // An injection bolt does not keep a slot. The kind is replaced before the clearance is
       // looked up, so the 4.0 expected below belongs to the oversized hole and not to the slot
       // entered here.
       f->hole_kind = HOLE_SHORT_SLOT_ALONG;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.hole_kind, HOLE_OVERSIZED);
       EXPECT_DOUBLE_EQ(f.clearance, 4.0);  // oversized M20
       EXPECT_DOUBLE_EQ(f.large_clearance, 4.0);
       EXPECT_EQ(f.washers, 2);
     }},
    {"injection bolt 4.6", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_INJECTION;
       f->grade_index = FASTENER_GRADE_4_6;
     },
     1, "Schraubenklasse 4.6 nicht zugelassen #\n", "Schraubenklasse 4.6 nicht zugelassen", No_Check},
    {"stainless 70 M27", 0, 0,
     [](FastenerRecord* f) {
       f->grade_index = FASTENER_GRADE_A70;
       // Index 9 is M27, the first size refused for class 70 here; the next case takes index 8,
       // M24, which passes.
       f->size_index = 9;
     },
     1, "Edelstahl FK 70: Schraubengröße M27 nicht zugelassen #\n",
     "Edelstahl FK 70: Schraubengröße M27 nicht zugelassen", No_Check},
    {"stainless 70 M24 with the HV set", 0, 0,
     [](FastenerRecord* f) {
       f->grade_index = FASTENER_GRADE_A70;
       f->size_index = 8;
       f->slip_resistant = 1;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       // The HV set alone does not give preload. Class 70 has f_ub = 700, which is not above the
       // 700.1 the user strength cases name, while class 80 further down is preloaded with the
       // same set.
       EXPECT_EQ(f.preloaded, 0);
       EXPECT_EQ(f.slip_resistant, 0);
       EXPECT_DOUBLE_EQ(f.yield_strength, 450.0);
       EXPECT_DOUBLE_EQ(f.tensile_strength, 700.0);
       EXPECT_DOUBLE_EQ(f.elongation, 9.0);  // the stainless classes leave it
     }},
    {"stainless 50 with a user diameter of 40 mm", 0, 0,
     [](FastenerRecord* f) {
       f->grade_index = FASTENER_GRADE_A50;
       // With user dimensions there is no table size to name, so the message prints the diameter
       // itself. The limit on stainless sizes thus works on the diameter and can't be bypassed by
       // entering one.
       f->user_dimensions = 1;
       f->diameter = 40.0;
     },
     1, "Edelstahl FK 50: Schraubengröße d = 40.0 mm nicht zugelassen #\n", nullptr, No_Check},
    {"stainless 80 M20 with the HV set", 0, 0, [](FastenerRecord* f) { f->grade_index = FASTENER_GRADE_A80; }, 0,
     "", nullptr,
     [](const FastenerRecord& f) {
       // The counterpart to class 70: the same default M20 and HV set, but a class strong enough
       // for preload.
       EXPECT_EQ(f.preloaded, 1);
       EXPECT_EQ(f.washers, 2);
     }},
    {"anchor bolt f_yb 700", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_ANCHOR;
       f->material_choice = FASTENER_MATERIAL_BOLT_GRADE;
       f->user_strengths = 1;
       // 700 is above the limit for anchors in shear but below the general one, so only the notice
       // marked ~ appears and the result stays 0. The next case, 950, passes both limits and is
       // refused.
       f->yield_strength = 700.0;
       f->tensile_strength = 800.0;
     },
     0, "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen ~\n", nullptr,
     [](const FastenerRecord& f) {
       // The anchor kind overrides the default bolt's settings: a tapped hole is set, and the HV
       // set and preload are dropped without a message.
       EXPECT_EQ(f.tapped_hole, 1);
       EXPECT_EQ(f.hv_set, 0);
       EXPECT_EQ(f.preloaded, 0);
       EXPECT_EQ(f.washers, 2);
       // An anchor's head takes the height of the nut, 19 for M20.
       EXPECT_DOUBLE_EQ(f.head_height, f.nut_height);
       EXPECT_DOUBLE_EQ(f.head_height, 19.0);
       // The default grade is 10.9; the index moves to 8.8 because the user's f_ub of 800 is
       // nearest to that class.
       EXPECT_EQ(f.grade_index, FASTENER_GRADE_8_8);
     }},
    {"anchor bolt f_yb 950", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_ANCHOR;
       f->material_choice = FASTENER_MATERIAL_BOLT_GRADE;
       f->user_strengths = 1;
       f->yield_strength = 950.0;
       f->tensile_strength = 1000.0;
     },
     1,
     "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen ~\n"
     "Festigkeit der Ankerschrauben nicht zugelassen #\n",
     "Festigkeit der Ankerschrauben nicht zugelassen", No_Check},
    {"anchor bolt f_yb 200", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_ANCHOR;
       f->material_choice = FASTENER_MATERIAL_BOLT_GRADE;
       f->user_strengths = 1;
       // Yield strength also has a lower bound. A value of 200 is refused just as 950 is, though
       // nothing here is too strong.
       f->yield_strength = 200.0;
       f->tensile_strength = 340.0;
     },
     1, "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen ~\n",
     "Festigkeit der Ankerschrauben nicht zugelassen", No_Check},
    {"anchor bolt of grade 10.9", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_ANCHOR;
       // User strengths stay off, so the default 10.9 supplies the values. The grade is reported
       // before the strength derived from it, which makes the grade message the first box.
       f->material_choice = FASTENER_MATERIAL_BOLT_GRADE;
     },
     1,
     "Schraubenklasse 10.9 nicht zugelassen #\n"
     "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen ~\n",
     "Schraubenklasse 10.9 nicht zugelassen", No_Check},
    {"user strengths 640.05 over 640", 0, 0,
     [](FastenerRecord* f) {
       f->user_strengths = 1;
       // An excess of 0.05 over f_ub counts as rounding: f_yb is lowered to 640 and nothing is
       // reported. The next case exceeds it by 1, is refused, and keeps the 641 as entered so that
       // the user sees their own value.
       f->yield_strength = 640.05;
       f->tensile_strength = 640.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_DOUBLE_EQ(f.yield_strength, 640.0);
       EXPECT_EQ(f.preloaded, 0);  // f_ub 640 ≤ 700.1
     }},
    {"user strengths 641 over 640", 0, 0,
     [](FastenerRecord* f) {
       f->user_strengths = 1;
       f->yield_strength = 641.0;
       f->tensile_strength = 640.0;
     },
     1, "Streckgrenze > Zugfestigkeit #\n", "Streckgrenze > Zugfestigkeit",
     [](const FastenerRecord& f) { EXPECT_DOUBLE_EQ(f.yield_strength, 641.0); }},
    {"user strengths f_ub 900 map to 8.8", 0, 0,
     [](FastenerRecord* f) {
       f->user_strengths = 1;
       f->grade_index = FASTENER_GRADE_8_8;
       f->yield_strength = 700.0;
       f->tensile_strength = 900.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       // |800 − 900| = |1000 − 900|: the earlier entry.
       EXPECT_EQ(f.grade_index, FASTENER_GRADE_8_8);
       EXPECT_EQ(f.grade_used, FASTENER_GRADE_8_8);
       EXPECT_EQ(f.preloaded, 1);  // HV set and f_ub above 700.1
     }},
    {"user strengths of a stainless class map among 50, 70, 80", 0, 0,
     [](FastenerRecord* f) {
       f->user_strengths = 1;
       // The starting class selects the family searched. Within the stainless classes 760 is 40
       // away from 80 (f_ub 800) and 60 away from 70, so class 80 is taken.
       f->grade_index = FASTENER_GRADE_A50;
       f->yield_strength = 500.0;
       f->tensile_strength = 760.0;
     },
     0, "", nullptr, [](const FastenerRecord& f) { EXPECT_EQ(f.grade_index, FASTENER_GRADE_A80); }},
    {"user diameter 21 maps to M20", 0, 0,
     [](FastenerRecord* f) {
       f->user_dimensions = 1;
       f->diameter = 21.0;
       // A wrong index on purpose: the size must be derived from the diameter, and a stale index
       // must not survive.
       f->size_index = 0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.size_index, FASTENER_SIZE_M20);
       EXPECT_EQ(f.size_used, FASTENER_SIZE_M20);
       EXPECT_DOUBLE_EQ(f.diameter, 21.0);  // the user's dimensions stay
     }},
    {"user diameter 19 maps to M18, the smaller of two", 0, 0,
     [](FastenerRecord* f) {
       f->user_dimensions = 1;
       f->diameter = 19.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       // 19 is 1 mm from both M18 and M20, and the tie goes to the smaller diameter. M18 sits at
       // index 13, after M24 at 8 and M27 at 9, so the size table is not sorted by diameter and
       // index order can't stand in for it.
       EXPECT_EQ(f.size_index, 13);
       EXPECT_EQ(f.size_used, 13);
     }},
    {"2010: long slot in the force direction becomes a slot", 0, 0,
     [](FastenerRecord* f) { f->hole_kind = HOLE_LONG_SLOT_ALONG; }, 0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.hole_kind, HOLE_SHORT_SLOT_ALONG);
       EXPECT_DOUBLE_EQ(f.large_clearance, 2.0);  // the user's 0, at least Δd
     }},
    {"2010: a slip-resistant bolt keeps its long slot", 0, 0,
     [](FastenerRecord* f) {
       f->hole_kind = HOLE_LONG_SLOT_ALONG;
       // The default bolt is preloaded, so the slip-resistant flag survives validation, and with
       // it the long slot and the user's length of 25. The case before differs in this flag and
       // loses the slot.
       f->slip_resistant = 1;
       f->large_clearance = 25.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.hole_kind, HOLE_LONG_SLOT_ALONG);
       EXPECT_EQ(f.slip_resistant, 1);
       EXPECT_DOUBLE_EQ(f.large_clearance, 25.0);
     }},
    {"2025: the long slot takes the table's length", 1, 0,
     [](FastenerRecord* f) {
       f->hole_kind = HOLE_LONG_SLOT_ACROSS;
       // Under the 2025 rules the user's length is not kept: 25 is replaced by 1.5 · 20 = 30. The
       // bolt is not slip-resistant, yet the long slot stays.
       f->large_clearance = 25.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.hole_kind, HOLE_LONG_SLOT_ACROSS);
       EXPECT_DOUBLE_EQ(f.large_clearance, 30.0);  // 1.5 d
     }},
    {"anchor bolt: embedment and plate limited", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_ANCHOR;
       f->material_choice = 0;
       // Too short an embedment is raised to 40 without a message.
       f->thread_engagement = 25.0;
       f->anchorage_kind = ANCHORAGE_PLATE;
       // The plate counts only up to d + 6 t_h. With a thickness of 10 that is 80, so 20 of the
       // 100 entered is cut off, again without a message.
       f->anchor_plate_diameter = 100.0;
       f->anchor_plate_thickness = 10.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_DOUBLE_EQ(f.thread_engagement, 40.0);
       EXPECT_DOUBLE_EQ(f.anchor_plate_diameter, 80.0);  // d + 6 t_h = 20 + 60
       EXPECT_DOUBLE_EQ(f.yield_strength, 500.0);         // B500A
       EXPECT_DOUBLE_EQ(f.tensile_strength, 525.0);
       EXPECT_DOUBLE_EQ(f.elongation, 25.0);
     }},
    {"anchor plate too small and without thickness", 0, 0,
     [](FastenerRecord* f) {
       f->kind = FASTENER_ANCHOR;
       f->material_choice = 1;
       f->anchorage_kind = ANCHORAGE_PLATE;
       // Exactly 1.5 d is already refused; the plate must be wider. The missing thickness is
       // reported as a second line, so one fault does not hide the other.
       f->anchor_plate_diameter = 30.0;  // 1.5 d
       f->anchor_plate_thickness = 0.0;
     },
     1,
     "Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser $ 1.5@d #\n"
     "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0 #\n",
     "Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser \xF3 1.5d",
     [](const FastenerRecord& f) {
       EXPECT_DOUBLE_EQ(f.anchor_plate_diameter, 20.0);  // min(30, 20 + 0)
       EXPECT_DOUBLE_EQ(f.elongation, 50.0);             // B500B
     }},
    {"preloaded bolt in a tapped hole", 0, 0, [](FastenerRecord* f) { f->tapped_hole = 1; }, 0,
     "Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich ~\n", nullptr,
     [](const FastenerRecord& f) {
       // Preload in a tapped hole is allowed but flagged, with result 0. The tapped hole does cost
       // a washer: 1 instead of the 2 that other preloaded bolts get.
       EXPECT_EQ(f.preloaded, 1);
       EXPECT_EQ(f.washers, 1);
     }},
    {"fitted bolt", 0, 0,
     [](FastenerRecord* f) {
       // Fitting overrides the two hole settings below: the shank fills the hole, so there is no
       // clearance, no oversized hole and no thread.
       f->fitted = 1;
       f->hole_kind = HOLE_OVERSIZED;
       f->tapped_hole = 1;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       // The shank is 1 mm thicker than the nominal size, 20 + 1 = 21. Since the increase is
       // written into the record, a repeated validation must not add it again.
       EXPECT_DOUBLE_EQ(f.diameter, 21.0);
       EXPECT_DOUBLE_EQ(f.clearance, 0.0);
       EXPECT_EQ(f.hole_kind, HOLE_NORMAL);
       EXPECT_EQ(f.tapped_hole, 0);
     }},
    {"2025: M12 keeps the 2 mm clearance", 1, 0,
     [](FastenerRecord* f) {
       f->size_index = FASTENER_SIZE_M12;
       f->clearance_2mm = 1;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.clearance_2mm, 1);
       EXPECT_DOUBLE_EQ(f.clearance, 2.0);
     }},
    {"2010: no 2 mm clearance", 0, 0,
     [](FastenerRecord* f) {
       f->size_index = FASTENER_SIZE_M12;
       // The edition decides here: the same M12 keeps the option under the 2025 rules. The flag is
       // cleared and the clearance returns to the normal 1.0, so flag and value stay in step.
       f->clearance_2mm = 1;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.clearance_2mm, 0);
       EXPECT_DOUBLE_EQ(f.clearance, 1.0);
     }},
    {"2025: M20 loses the 2 mm clearance", 1, 0, [](FastenerRecord* f) { f->clearance_2mm = 1; }, 0, "", nullptr,
     [](const FastenerRecord& f) { EXPECT_EQ(f.clearance_2mm, 0); }},
    {"hole kind 9 is refused", 0, 0, [](FastenerRecord* f) { f->hole_kind = 9; }, 1, "Lochart 9 nicht zulässig #\n",
     "Lochart 9 nicht zulässig",
     [](const FastenerRecord& f) {
       // Even a refused kind leaves a usable clearance, so later calculations on the record don't
       // work with an undefined hole.
       EXPECT_DOUBLE_EQ(f.clearance, 2.0);  // the normal hole's clearance
       EXPECT_EQ(f.washers, 2);
     }},
    // An M10 has no oversized hole in the table; it keeps the normal 1 mm
    // rather than a hole as wide as the bolt.
    {"2025: oversized hole of an M10", 1, 0,
     [](FastenerRecord* f) {
       f->size_index = FASTENER_SIZE_M10;
       f->hv_set = 0;
       f->grade_index = FASTENER_GRADE_8_8;
       f->hole_kind = HOLE_OVERSIZED;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_DOUBLE_EQ(f.clearance, 1.0);
       EXPECT_DOUBLE_EQ(f.large_clearance, 1.0);
       EXPECT_DOUBLE_EQ(Fastener_Hole_Diameter(&f), 11.0);
     }},
    // Under the 2010 rules a stainless bolt is not countersunk; its head is
    // the table's, not the countersink depth.
    {"2010: countersunk stainless bolt", 0, 0,
     [](FastenerRecord* f) {
       f->grade_index = FASTENER_GRADE_A70;
       f->hv_set = 0;
       f->countersunk = 1;
       f->head_countersink = 8.0;
       // The oversized hole goes back to normal even though the countersunk flag itself does not
       // survive.
       f->hole_kind = HOLE_OVERSIZED;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.countersunk, 0);
       EXPECT_EQ(f.hole_kind, HOLE_NORMAL);
       EXPECT_DOUBLE_EQ(f.head_height, 12.5);
     }},
    {"2025: countersunk stainless bolt keeps the countersink", 1, 0,
     [](FastenerRecord* f) {
       f->grade_index = FASTENER_GRADE_A70;
       f->hv_set = 0;
       f->countersunk = 1;
       f->head_countersink = 8.0;
       f->nut_countersink = 5.0;
     },
     0, "", nullptr,
     [](const FastenerRecord& f) {
       EXPECT_EQ(f.countersunk, 1);
       // With the countersink kept, its depth of 8.0 replaces the table head height of 12.5 that
       // the 2010 case expects for the same size.
       EXPECT_DOUBLE_EQ(f.head_height, 8.0);
       EXPECT_DOUBLE_EQ(f.nut_countersink, 0.0);  // only the head side
       EXPECT_DOUBLE_EQ(f.nut_height, 19.0);
     }},
};

// Runs every row twice: once with report and boxes to compare all the output, then once silently.
TEST_F(Validate, Cases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Defaults are built under edition 0 and no annex for every row; without the reset, the
    // settings of the previous row would carry over. The row's own rules are set only after the
    // edit, just before validation.
    Set_Ec3_Edition(0);
    Use_Annex_Group(0);
    FastenerRecord f;
    ASSERT_EQ(Fastener_Defaults(&f), 0);
    c.edit(&f);
    Set_Ec3_Edition(c.edition);
    Use_Annex_Group(c.group);
    DocCapture doc;
    Platform_Log_Clear();
    EXPECT_EQ(Fastener_Validate(&f, doc.f, 1), c.result);
    EXPECT_EQ(Lines_Of(doc), Marked(c.lines));
    const std::vector<std::string> boxes = Boxes();
    if (c.box) {
      // ASSERT leaves the function here, so the first element is not read from an empty list. It
      // also ends the loop, and the rows after it don't run.
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes[0], c.box);
    } else if (c.result == 0) {
      // A refused row without an expected box is passed over; its box text may be anything.
      EXPECT_TRUE(boxes.empty());
    }
    c.check(f);
    // Without report and box the same result, silently.
    FastenerRecord again = f;
    // The edit goes onto the already validated record, not onto fresh defaults. What this pass
    // asserts is the empty log.
    c.edit(&again);
    Platform_Log_Clear();
    Fastener_Validate(&again, nullptr, 0);
    EXPECT_TRUE(Platform_Log_Lines().empty());
  }
}

// A record just validated is not changed by the next validation.
TEST_F(Validate, ASecondValidationChangesNothing) {
  for (const Case& c : kCases) {
    // Only accepted rows take part, since the second call is expected to return 0.
    if (c.result != 0) continue;
    SCOPED_TRACE(c.name);
    Set_Ec3_Edition(0);
    Use_Annex_Group(0);
    FastenerRecord f;
    Fastener_Defaults(&f);
    c.edit(&f);
    Set_Ec3_Edition(c.edition);
    Use_Annex_Group(c.group);
    Fastener_Validate(&f, nullptr, 0);
    FastenerRecord once = f;
    EXPECT_EQ(Fastener_Validate(&f, nullptr, 0), 0);
    // Comparing bytes covers fields that no check names, and relies on the record being plain data
    // without pointers to follow. It catches rules that would pile up, such as the fitted bolt's
    // extra millimetre turning 21 into 22.
    EXPECT_EQ(std::memcmp(&once, &f, sizeof f), 0);
  }
}

// Reaches the German rules through the installed annex sets instead of the Use_Annex_Group
// shortcut, so it ties the shipped data to the group word that validation looks at.
TEST_F(Validate, TheShippedGermanSetAppliesTheGermanRules) {
  Install_Shipped_Sets();
  ASSERT_EQ(Nad_Activate_Set(NAD_NAME_GERMANY), 0);
  ASSERT_NE(Nad_Ec3_Parameters()->group, 0);
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_5_8);
  EXPECT_EQ(Fastener_Validate(&f, nullptr, 0), 1);
  ASSERT_EQ(Nad_Activate_Set(NAD_NAME_STANDARD), 0);
  EXPECT_EQ(Nad_Ec3_Parameters()->group, 0);
  // The same record, refused a moment ago, passes once the standard set is active: a refusal
  // leaves nothing behind in it.
  EXPECT_EQ(Fastener_Validate(&f, nullptr, 0), 0);
}

TEST_F(Validate, KindsOutsideTheTableAreLeftAlone) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  for (int kind : {5, -1, 99}) {
    f.kind = kind;
    // Entered to be found unchanged: for an unknown kind validation must return before it touches
    // the hole or any other field.
    f.hole_kind = 7;
    FastenerRecord before = f;
    EXPECT_EQ(Fastener_Validate(&f, nullptr, 1), 0);
    EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
  }
  // A null record is accepted and gives 0, even with boxes switched on.
  EXPECT_EQ(Fastener_Validate(nullptr, nullptr, 1), 0);
  EXPECT_EQ(Fastener_Validate_Pin(nullptr, nullptr, 1), 0);
  // The pin check leaves other kinds alone.
  f.kind = FASTENER_BOLT;
  FastenerRecord before = f;
  EXPECT_EQ(Fastener_Validate_Pin(&f, nullptr, 1), 0);
  EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
}

// Rivets and pins: their steel from the table or their own material, the
// hole and pin diameters.
struct SteelCase {
  const char* name;
  int kind;
  int edition, group;
  // A small index picks a steel from the rivet or pin table; FASTENER_MATERIAL_OWN uses the
  // plate's own material, and only then does the grade below matter.
  int choice;
  int grade;        // the own material's built-in grade
  double hole, pin;  // plate thickness and width
  int result;
  const char* lines;
  double f_y, f_u;  // the material's current strengths afterwards; 0 unchecked
};

// The table steels come from the German annex, so under the standard set they bring a notice with
// result 0 and under NA-DE they pass silently. Own steels are the reverse: S275 is refused under
// NA-DE, for rivets and pins alike, and accepted for a pin under the standard set.
const SteelCase kSteelCases[] = {
    {"rivet USt 36 under the standard set", FASTENER_RIVET, 0, 0, 0, 0, 17, 0, 0,
     "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n", 205, 330},
    {"rivet RSt 38 under NA-DE", FASTENER_RIVET, 0, 1, 1, 0, 17, 0, 0, "", 225, 370},
    {"rivet of S235 under NA-DE", FASTENER_RIVET, 0, 1, FASTENER_MATERIAL_OWN, 0, 17, 0, 0, "", 235, 400},
    {"rivet of S275 under NA-DE", FASTENER_RIVET, 0, 1, FASTENER_MATERIAL_OWN, 1, 17, 0, 1,
     "NA-DE: Stahlgüte S275 nicht zugelassen #\n", 275, 0},
    {"rivet without a hole", FASTENER_RIVET, 0, 0, FASTENER_MATERIAL_OWN, 0, 0, 0, 1,
     "Nietlochdurchmesser = 0.0 mm #\n", 0, 0},
    {"pin of S235J2 + C450 under the standard set", FASTENER_PIN, 0, 0, 1, 0, 31, 30, 0,
     "Bolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n", 350, 450},
    {"pin of S275 under NA-DE", FASTENER_PIN, 0, 1, FASTENER_MATERIAL_OWN, 1, 31, 30, 1,
     "NA-DE: Stahlgüte S275 nicht zugelassen #\n", 275, 0},
    {"pin of S355 under NA-DE", FASTENER_PIN, 0, 1, FASTENER_MATERIAL_OWN, 2, 31, 30, 0, "", 355, 0},
    {"pin of S275 under the standard set", FASTENER_PIN, 0, 0, FASTENER_MATERIAL_OWN, 1, 31, 30, 0, "", 275, 0},
    {"pin without a diameter", FASTENER_PIN, 0, 0, FASTENER_MATERIAL_OWN, 0, 31, 0, 1,
     "Bolzendurchmesser = 0.0 mm #\n", 0, 0},
    {"pin hole smaller than the pin", FASTENER_PIN, 0, 1, 0, 0, 20, 30, 0, "", 340, 420},
};

TEST_F(Validate, RivetsAndPins) {
  for (const SteelCase& c : kSteelCases) {
    SCOPED_TRACE(c.name);
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = c.kind;
    f.material_choice = c.choice;
    Material_Init(&f.plate.material);
    // Set after Material_Init, so that the initialisation can't overwrite the grade of the row.
    f.plate.material.grade = c.grade;
    f.plate.thickness = c.hole;
    f.plate.width = c.pin;
    // This flag and the next three settings belong to bolts. They are switched on so that the
    // checks below can show validation clearing them.
    f.countersunk = 1;
    f.fitted = 1;
    f.tapped_hole = 1;
    f.hole_kind = HOLE_OVERSIZED;
    Set_Ec3_Edition(c.edition);
    Use_Annex_Group(c.group);
    DocCapture doc;
    Platform_Log_Clear();
    EXPECT_EQ(Fastener_Validate(&f, doc.f, 1), c.result);
    EXPECT_EQ(Lines_Of(doc), Marked(c.lines));
    // A box appears exactly when the row is refused; the notices about the annex steels are
    // printed only.
    EXPECT_EQ(Boxes().empty(), c.result == 0);
    if (c.f_y > 0) {
      EXPECT_DOUBLE_EQ(f.plate.material.yield_strength, c.f_y);
    }
    if (c.f_u > 0) {
      EXPECT_DOUBLE_EQ(f.plate.material.tensile_strength, c.f_u);
    }
    if (c.kind == FASTENER_RIVET && c.grade == 1) {
      // The S275 row leaves f_u unchecked. This bound makes sure its values were loaded although
      // the steel is refused, as S235 would give just 400.
      EXPECT_GT(f.plate.material.tensile_strength, 400.0);
    }
    EXPECT_EQ(f.hole_kind, HOLE_NORMAL);
    EXPECT_EQ(f.fitted, 0);
    EXPECT_EQ(f.countersunk, 0);  // pins always, rivets under the 2010 rules
    if (c.kind == FASTENER_RIVET) {
      EXPECT_EQ(f.tapped_hole, 0);
    }
    if (c.kind == FASTENER_PIN) {
      // A hole can't be smaller than its pin, so the larger value is stored: hole 20 with pin 30
      // becomes 30, while 31 with 30 stays 31. No message is given.
      EXPECT_DOUBLE_EQ(f.plate.thickness, c.hole > c.pin ? c.hole : c.pin);
    }
  }
}

TEST_F(Validate, CountersunkRivetUnderThe2025Rules) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.kind = FASTENER_RIVET;
  f.material_choice = 0;
  f.plate.thickness = 17.0;
  f.countersunk = 1;
  f.head_countersink = 6.0;
  Set_Ec3_Edition(1);
  EXPECT_EQ(Fastener_Validate(&f, nullptr, 0), 0);
  EXPECT_EQ(f.countersunk, 1);
  // The rivet's head countersink of 6.0 is carried over to the nut side. A countersunk bolt
  // differs: its nut side is set to 0.
  EXPECT_DOUBLE_EQ(f.nut_countersink, 6.0);
}

// Records as a damaged file could leave them: sizes and grades outside the
// tables keep the record's own values, the names are empty, a hole kind
// outside the table is refused; nothing reads beyond a table (see the
// sanitizer build).
TEST_F(Validate, DamagedRecordsGiveDefinedResults) {
  struct Damage {
    // Sizes and grades here are raw indices, most of them outside the tables.
    int kind, size, grade, hole;
    int result;
  };
  // An index outside the size or grade table alone still gives 0; the three refused rows are those
  // with a hole kind of 9 or -2.
  const Damage damages[] = {
      {FASTENER_BOLT, -3, FASTENER_GRADE_8_8, HOLE_NORMAL, 0},
      {FASTENER_BOLT, 99, FASTENER_GRADE_8_8, HOLE_OVERSIZED, 0},
      {FASTENER_BOLT, FASTENER_SIZE_M20, 42, HOLE_SHORT_SLOT_ALONG, 0},
      {FASTENER_BOLT, FASTENER_SIZE_M20, -5, 9, 1},
      {FASTENER_INJECTION, 99, 42, -2, 1},
      {FASTENER_ANCHOR, -3, 42, 9, 1},
  };
  for (int edition : {0, 1}) {
    for (const Damage& d : damages) {
      SCOPED_TRACE(::testing::Message() << "edition " << edition << " kind " << d.kind << " size " << d.size
                                        << " grade " << d.grade << " hole " << d.hole);
      FastenerRecord f;
      Fastener_Defaults(&f);
      f.kind = d.kind;
      f.size_index = d.size;
      f.grade_index = d.grade;
      f.hole_kind = d.hole;
      // User strengths are off, so the strengths would normally be read from the grade table. If
      // they come back unchanged, the lookup was skipped for the bad index.
      f.user_strengths = 0;
      f.material_choice = FASTENER_MATERIAL_BOLT_GRADE;
      // Taken before validation, as it writes table values into the same fields.
      const double d_before = f.diameter, f_ub_before = f.tensile_strength;
      Set_Ec3_Edition(edition);
      DocCapture doc;
      EXPECT_EQ(Fastener_Validate(&f, doc.f, 1), d.result);
      if (d.size < 0 || d.size >= FASTENER_SIZE_COUNT) {
        EXPECT_DOUBLE_EQ(f.diameter, d_before);
        EXPECT_EQ(f.size_used, d.size);
        // The cast turns -3 into a very large number, so negative and too large indices both have
        // to end in the empty name.
        EXPECT_STREQ(Fastener_Size_Name(static_cast<unsigned>(f.size_used)), "");
      }
      if (d.grade < 0 || d.grade >= FASTENER_GRADE_COUNT) {
        EXPECT_DOUBLE_EQ(f.tensile_strength, f_ub_before);
        EXPECT_STREQ(Fastener_Grade_Name(f.grade_used), "");
        // The strength kept in the record does not earn preload; that needs a known grade.
        EXPECT_EQ(f.preloaded, 0);
      }
      // The message is looked for on the other kinds only. For the anchor row the result of 1
      // checked above has to do.
      if (d.hole == 9 && d.kind != FASTENER_ANCHOR) {
        EXPECT_NE(Lines_Of(doc).find(Marked("Lochart 9 nicht zulässig #\n")), std::string::npos);
      }
      // The other operations on such a record stay within their tables too.
      Fastener_Check_Spacing(&f, 10, 30, 60, 1, 0, nullptr, doc.f, 1, 1, 1);
      // The return values are ignored here: the calls matter for the table reads they make with
      // bad indices, including while printing at detail 2.
      Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, doc.f, 2);
      Fastener_Elongation_Length(&f, 30, doc.f, 2);
      EXPECT_GE(Fastener_Default_End_Distance(&f), 0.0);
    }
  }
}

}  // namespace
