// Fastener group record: initialisation, validation (adjustments by kind,
// categories of EN 1993-1-8 3.4, anchors in concrete, the spacing of Table 3.3
// with slotted holes), copy and text form with its migrations.

#include "elements/fgroup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/runmode.h"
#include "elements/fastener_text.h"
#include "fgroup_fixture.h"
#include "material/concgrade.h"
#include "material/concrete.h"

namespace {

class GroupRecord : public FgroupTest {
 protected:
  // M20 10.9 HV bolts in two S235 plates of 10 mm with distances that keep
  // Table 3.3 (d0 22).
  FastenerGroupRecord Bolted() {
    FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_10_9, 1));
    g.e1_1 = g.e1_2 = 40.0;
    g.e2_1 = g.e2_2 = 40.0;
    g.p1 = g.p2 = 70.0;
    return g;
  }
  // An anchor M20 of B500A with an anchor plate, embedment 100 mm, in C20/25.
  FastenerGroupRecord Anchored(double concrete_depth) {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = FASTENER_ANCHOR;
    f.material_choice = 0;
    f.anchorage_kind = ANCHORAGE_PLATE;
    f.anchor_plate_diameter = 100.0;
    f.anchor_plate_thickness = 20.0;
    f.thread_engagement = 100.0;
    Fastener_Validate(&f, nullptr, 0);
    FastenerGroupRecord g = Group(f, kGradeS235, 20.0);
    Concrete_Grade_Init(&g.plate2.material);
    g.plate2.thickness = concrete_depth;
    return g;
  }
  static int Validated(FastenerGroupRecord& g, std::string* text = nullptr, int message_box = 0) {
    DocCapture doc;
    int result = Fgroup_Validate(&g, doc.f, message_box);
    if (text) *text = Lines_Of(doc);
    return result;
  }
  static int Box_Lines(const std::string& text) { return Log_Lines_With("MSG " + text); }
  static std::string Saved(const FastenerGroupRecord& g) { return Record_Text(g, Fgroup_Save); }
  static int Loaded(const std::string& text, FastenerGroupRecord* g, int show_messages = 0) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    int r = Fgroup_Load(f, g, show_messages);
    std::fclose(f);
    return r;
  }
  static const std::string& Input_Error() {
    static const std::string line =
        Marked("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden #\n");
    return line;
  }
};

TEST_F(GroupRecord, InitAndBoltsPerRow) {
  FastenerGroupRecord g;
  std::memset(&g, 0x5A, sizeof g);
  EXPECT_EQ(Fgroup_Init(&g), 0);
  EXPECT_EQ(g.shear_category, FGROUP_CATEGORY_A);
  EXPECT_EQ(g.tension_category, FGROUP_CATEGORY_D);
  EXPECT_EQ(g.shear_planes, 1);
  EXPECT_EQ(g.check_punching + g.check_shear + g.check_bearing + g.check_slip + g.check_net_section + g.check_tension, 6);
  EXPECT_EQ(g.check_angle, 0);
  EXPECT_EQ(g.check_block_tearing, 0);
  EXPECT_EQ(g.alpha_m, 1.0);
  EXPECT_EQ(g.bolts_per_row, 0);
  EXPECT_EQ(g.partial_factors, nullptr);
  EXPECT_EQ(g.u_max, 0.0);
  EXPECT_EQ(Fgroup_Init(nullptr), 0);
  EXPECT_EQ(Fgroup_Validate(nullptr, nullptr, 1), 0);

  g = Bolted();
  std::string text;
  EXPECT_EQ(Validated(g, &text), 0);
  EXPECT_EQ(g.bolts_per_row, 1);
  // A preloaded bolt in category D is only a note; every given distance gets
  // its line of Table 3.3 (d0 22, t 10).
  EXPECT_EQ(text, Marked("vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich ~\n"
                         "Randabstand: ╬te╬\\1╬r = 40.0 mm > 1.2@d╬\\0╬r = 26.4 mm,  "
                         "╬te╬\\1╬r = 40.0 mm < 4@t╬\\1╬r + 40 mm = 80.0 mm\n"
                         "Lochabstand: ╬tp╬\\1╬r = 70.0 mm > 2.2@d╬\\0╬r = 48.4 mm,  "
                         "╬tp╬\\1╬r = 70.0 mm < min(14@t╬\\min╬r, 200 mm) = 140.0 mm\n"
                         "Randabstand: ╬te╬\\2╬r = 40.0 mm > 1.2@d╬\\0╬r = 26.4 mm,  "
                         "╬te╬\\2╬r = 40.0 mm < 4@t╬\\min╬r + 40 mm = 80.0 mm\n"
                         "Lochabstand: ╬tp╬\\2╬r = 70.0 mm > 2.4@d╬\\0╬r = 52.8 mm,  "
                         "╬tp╬\\2╬r = 70.0 mm < min(14@t╬\\min╬r, 200 mm) = 140.0 mm\n"));
}

TEST_F(GroupRecord, AdjustmentsByKind) {
  // A single rivet in single shear is not admitted.
  FastenerRecord rivet;
  Fastener_Init(&rivet);
  rivet.kind = FASTENER_RIVET;
  rivet.plate.thickness = 21.0;
  FastenerGroupRecord g = Group(rivet);
  g.shear_category = FGROUP_CATEGORY_C;
  g.tension_category = FGROUP_CATEGORY_E;
  std::string text;
  Platform_Log_Clear();
  EXPECT_EQ(Validated(g, &text, 1), 1);
  EXPECT_NE(text.find(Marked("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden #\n")),
            std::string::npos);
  EXPECT_EQ(Box_Lines("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"), 1);
  EXPECT_EQ(g.shear_category, FGROUP_CATEGORY_A);
  EXPECT_EQ(g.tension_category, FGROUP_CATEGORY_D);
  EXPECT_EQ(g.check_net_section, 0);
  // With a pitch p1 of 60 mm (≥ 2.2·21 = 46.2, ≤ min(14·10, 200)) it passes.
  g = Group(rivet);
  g.p1 = 60.0;
  EXPECT_EQ(Validated(g, &text), 0) << text;

  // Fitted bolts have the shank in the shear plane.
  FastenerRecord fitted = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  fitted.fitted = 1;
  Fastener_Validate(&fitted, nullptr, 0);
  g = Group(fitted);
  g.e1_1 = 40.0;
  g.options = FGROUP_OPT_THREAD;
  Platform_Log_Clear();
  EXPECT_EQ(Validated(g, &text, 1), 1);
  EXPECT_EQ(text, Marked("Bei Passschrauben liegt der Schaft in der Scherfuge #\n") + Input_Error());
  EXPECT_EQ(Box_Lines("Bei Passschrauben liegt der Schaft in der Scherfuge !"), 1);
  // The same group of injection bolts loses the option and passes.
  g.fastener.kind = FASTENER_INJECTION;
  g.fastener.grade_index = FASTENER_GRADE_10_9;
  g.options = FGROUP_OPT_THREAD;
  EXPECT_EQ(Validated(g, &text), 0) << text;
  EXPECT_EQ(g.options & FGROUP_OPT_THREAD, 0);
  EXPECT_EQ(g.fastener.fitted, 0);

  // A bolt in a tapped hole: one shear plane, the thread in it; Δe beyond t2 is an error.
  FastenerRecord tapped = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  tapped.tapped_hole = 1;
  tapped.thread_engagement = 12.0;
  g = Group(tapped);
  g.e1_1 = 40.0;
  g.shear_planes = 2;
  EXPECT_EQ(Validated(g, &text), 1);
  EXPECT_EQ(g.shear_planes, 1);
  EXPECT_NE(g.options & FGROUP_OPT_THREAD, 0);
  EXPECT_NE(text.find(Marked("Schraube im Bohrloch mit Gewinde: úe > t╬\\2╬r #\n")), std::string::npos);
}

// Categories B and C need a slip-resistant bolt of 8.8 or above (3.4.1).
TEST_F(GroupRecord, CategoryErrors) {
  FastenerGroupRecord g = Bolted();
  g.fastener = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_6_8, 1);
  g.shear_category = FGROUP_CATEGORY_B;
  std::string text;
  Platform_Log_Clear();
  EXPECT_EQ(Validated(g, &text, 1), 1);
  EXPECT_EQ(text, Marked("vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich ~\n"
                         "Kategorie B/C: Fehler Festigkeitsklasse #\n"
                         "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt #\n") +
                      Input_Error());
  EXPECT_EQ(Box_Lines("Kategorie B/C: Fehler Festigkeitsklasse !!"), 1);
  EXPECT_EQ(Box_Lines("Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!"), 1);

  // Category E needs a preloaded bolt of 8.8 or above.
  g = Bolted();
  g.fastener = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8, 0);
  g.tension_category = FGROUP_CATEGORY_E;
  EXPECT_EQ(Validated(g, &text), 1);
  EXPECT_EQ(text, Marked("Kategorie E: Fehler - Schraube nicht vorgespannt #\n") + Input_Error());

  // A grade outside the table.
  g = Bolted();
  g.fastener.grade_index = 12;
  g.fastener.grade_used = 12;
  EXPECT_EQ(Validated(g, &text), 1);
  EXPECT_NE(text.find(Marked("Kategorie A: Fehler Festigkeitsklasse #\n")), std::string::npos);
  EXPECT_NE(text.find(Marked("Kategorie D: Fehler Festigkeitsklasse #\n")), std::string::npos);

  // The slip class is kept to the table of the edition.
  g = Bolted();
  g.slip_class = 12;
  Validated(g);
  EXPECT_EQ(g.slip_class, 3);
  Set_Ec3_Edition(1);
  g.slip_class = 12;
  Validated(g);
  EXPECT_EQ(g.slip_class, 4);
  g.slip_class = -3;
  Validated(g);
  EXPECT_EQ(g.slip_class, 0);
}

TEST_F(GroupRecord, AnchorsInConcrete) {
  // h_min = Δe + 30 + t_h = 100 + 30 + 20 = 150 mm; with p1 = p2 = 0 the
  // projected area is 3 Δe = 300 mm square.
  FastenerGroupRecord g = Anchored(140.0);
  g.shear_category = FGROUP_CATEGORY_C;
  g.check_slip = 1;
  g.alpha_m = 3.0;
  std::string text;
  Platform_Log_Clear();
  EXPECT_EQ(Validated(g, &text, 1), 1);
  EXPECT_EQ(text, Marked("Fehler: Dicke des Betonquerschnitts < 150.0 mm #\n") + Input_Error());
  EXPECT_EQ(Box_Lines("Fehler: Dicke des Betonquerschnitts < 150.0 mm !!"), 1);
  EXPECT_DOUBLE_EQ(g.plate2.width, 300.0);
  EXPECT_DOUBLE_EQ(g.plate2.length, 300.0);
  EXPECT_EQ(g.shear_category, FGROUP_CATEGORY_A);
  EXPECT_EQ(g.shear_planes, 1);
  EXPECT_EQ(g.check_slip, 0);
  EXPECT_EQ(g.check_punching, 0);
  EXPECT_DOUBLE_EQ(g.alpha_m, 2.0);
  EXPECT_NE(g.options & FGROUP_OPT_THREAD, 0);
  // The concrete grade is completed: C20/25, f_ck 20 N/mm².
  EXPECT_DOUBLE_EQ(g.plate2.material.yield_strength, 20.0);
  EXPECT_STREQ(g.plate2.material.name, " C20/25");

  g = Anchored(150.0);
  g.p1 = 100.0;
  EXPECT_EQ(Validated(g, &text), 0) << text;
  EXPECT_DOUBLE_EQ(g.plate2.width, 400.0);
  // An embedment beyond the concrete member.
  g = Anchored(90.0);
  EXPECT_EQ(Validated(g, &text), 1);
  EXPECT_NE(text.find(Marked("Ankerschraube: Verankerungstiefe úe > t╬\\f╬r #\n")), std::string::npos);
  // A concrete member thinner than 1 mm.
  g = Anchored(0.5);
  EXPECT_EQ(Validated(g, &text), 1);
  EXPECT_NE(text.find("Fehler in der Dicke des Betonquerschnitts\n"), std::string::npos);
}

TEST_F(GroupRecord, Spacing) {
  // e1 = 20 < 1.2·22 = 26.4 mm (Table 3.3): error, box and the final line.
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = 20.0;
  std::string text;
  Platform_Log_Clear();
  EXPECT_EQ(Validated(g, &text, 1), 1);
  const std::string red = Verdict_Sign_Ge(20.0, 26.4);
  EXPECT_EQ(text, Marked(("Randabstand: ╬te╬\\1╬r = 20.0 mm " + red +
                          " 1.2@d╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 20.0 mm < 4@t╬\\1╬r + 40 mm = 80.0 mm  #\n"
                          "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden #\n")
                             .c_str()) +
                      Input_Error());
  EXPECT_EQ(Box_Lines("Schraubenabstand e1 < 1.2 d0 = 26.4 mm"), 1);

  // e1 = 150 > 4·10 + 40 = 80 mm: only the note, which says that Table 3.3
  // sets this limit for steel exposed to the weather or corrosion.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e1_1 = 150.0;
  EXPECT_EQ(Validated(g, &text), 0);
  EXPECT_EQ(text, Marked("Randabstand: ╬te╬\\1╬r = 150.0 mm > 1.2@d╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 150.0 mm > "
                         "4@t╬\\1╬r + 40 mm = 80.0 mm  ~  (Grenzwert für Stahl, der der Witterung oder korrosiven "
                         "Einflüssen ausgesetzt ist)\n"
                         "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
                         "Verhinderung lokalen Beulens eingehalten werden.\n"));

  // Nothing given at all.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  g.e2_1 = 40.0;  // the smaller of e2,1 and e2,2 is 0
  EXPECT_EQ(Validated(g, &text), 1);
  EXPECT_EQ(text, Marked("Fehler bei den Schraubenabständen #\n") + Input_Error());
  // The switch skips the check.
  g.no_spacing_check = 1;
  EXPECT_EQ(Validated(g), 0);

  // Weathering steel of 20 mm: e_max = max(8·20, 125) = 160, p_max = min(14·20, 175) = 175.
  g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8), kGradeS235W, 20.0);
  g.e1_1 = 160.0;
  g.p1 = 176.0;
  EXPECT_EQ(Validated(g, &text), 0);
  EXPECT_NE(text.find(Marked("╬te╬\\1╬r = 160.0 mm $ max(8@t╬\\1╬r, 125 mm) = 160.0 mm\n")), std::string::npos) << text;
  EXPECT_NE(text.find(Marked("╬tp╬\\1╬r = 176.0 mm > min(14@t╬\\min╬r, 175 mm) = 175.0 mm  ~\n")), std::string::npos);
}

// A short slot in the force direction, Δd_groß 6 and Δd 2: ΔL = 2 mm raises
// e1,min = 1.5·22 to 35 mm and p1,min = 2.2·22 to 52.4 mm.
TEST_F(GroupRecord, SlottedHoles) {
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  f.hole_kind = HOLE_SHORT_SLOT_ALONG;
  f.large_clearance = 6.0;
  Fastener_Validate(&f, nullptr, 0);
  ASSERT_EQ(f.hole_kind, HOLE_SHORT_SLOT_ALONG);
  struct Case {
    double e1, p1;
    int result;
  };
  for (const Case& c : {Case{35.0, 52.4, 0}, Case{34.9, 52.4, 1}, Case{35.0, 52.3, 1}}) {
    FastenerGroupRecord g = Group(f);
    g.e1_1 = c.e1;
    g.p1 = c.p1;
    std::string text;
    EXPECT_EQ(Validated(g, &text), c.result) << c.e1 << " " << c.p1 << "\n" << text;
    if (c.result == 0) {
      EXPECT_EQ(text, Marked("Randabstand: ╬te╬\\1╬r = 35.0 mm = 1.5@d╬\\0╬r+úL = 35.0 mm,  "
                             "úL = (d╬\\L╬r-d╬\\0╬r)/2 = 2.0 mm\n"
                             "Lochabstand: ╬tp╬\\1╬r = 52.4 mm = 2.2@d╬\\0╬r+2@úL = 52.4 mm,  "
                             "úL = (d╬\\L╬r-d╬\\0╬r)/2 = 2.0 mm,  ╬tp╬\\1╬r = 52.4 mm < min(14@t╬\\min╬r, 200 mm) = 140.0 mm\n"));
    }
  }
  // Across the force (kind 2) the slot raises e2 and p2 instead: e2,min = 33 + 2.
  f.hole_kind = HOLE_SHORT_SLOT_ACROSS;
  FastenerGroupRecord g = Group(f);
  g.e1_1 = 33.0;
  g.e2_1 = 34.9;
  EXPECT_EQ(Validated(g), 1);
  g.e2_1 = 35.0;
  EXPECT_EQ(Validated(g), 0);
}

TEST_F(GroupRecord, Pins) {
  FastenerRecord pin;
  Fastener_Init(&pin);
  pin.kind = FASTENER_PIN;
  pin.material_choice = 1;
  pin.plate.width = 30.0;
  pin.plate.thickness = 30.5;
  FastenerGroupRecord g = Group(pin);
  std::string text;
  EXPECT_EQ(Validated(g, &text), 0) << text;
  EXPECT_EQ(g.shear_planes, 2);
  EXPECT_EQ(g.bolts_per_row, 1);
  g.plate2.thickness = 0.5;
  Platform_Log_Clear();
  EXPECT_EQ(Validated(g, &text, 1), 1);
  EXPECT_NE(text.find("Fehler in den Blechdicken\n"), std::string::npos);
  EXPECT_EQ(Box_Lines("Fehler in den Blechdicken"), 1);
}

TEST_F(GroupRecord, CopyTakesTheInputOnly) {
  FastenerGroupRecord a = Bolted();
  a.options = FGROUP_OPT_SINGLE_LAP | FGROUP_OPT_PIN_MOMENT;
  a.m_ed_Nm = 600.0;
  a.f_v_ed = 50000.0;
  a.a_gv = 1200.0;
  a.l_j = 400.0;
  a.with_forces = 1;
  a.k2_switch = 1;
  a.f_v_rd = 1234.0;
  a.u_max = 0.7;
  FastenerGroupRecord b;
  std::memset(&b, 0x33, sizeof b);
  Fgroup_Copy(&a, &b);
  EXPECT_EQ(Saved(a), Saved(b));
  EXPECT_EQ(b.partial_factors, nullptr);
  EXPECT_EQ(b.with_forces, 0);
  EXPECT_EQ(b.k2_switch, 0);
  EXPECT_EQ(b.f_v_rd, 0.0);
  EXPECT_EQ(b.u_max, 0.0);
  Fgroup_Copy(nullptr, &b);
  EXPECT_EQ(b.shear_category, FGROUP_CATEGORY_A);
  EXPECT_EQ(b.e1_1, 0.0);
}

TEST_F(GroupRecord, TextFormRoundTrip) {
  FastenerGroupRecord a = Bolted();
  a.options = FGROUP_OPT_SINGLE_LAP | FGROUP_OPT_CONCENTRIC;
  a.filler_layer = 1;
  a.filler_thickness = 4.0;
  a.shear_planes = 2;
  a.slip_class = 2;
  a.e1_2 = 45.0;
  a.e2_2 = 35.0;
  a.a_net = 1800.0;
  a.a_nt = 400.0;
  a.a_nv = 1000.0;
  a.a_gv = 1200.0;
  a.check_block_tearing = 1;
  a.l_j = 500.0;
  a.limit_bearing_deformation = 1;
  a.f_v_ed = 50000.0;
  a.f_t_ed_ser = 12000.0;
  a.n_ed = 70000.0;
  a.no_spacing_check = 1;
  a.check_slip = 0;
  const std::string text = Saved(a);
  EXPECT_EQ(text.rfind(" 8\n", 0), 0u);
  FastenerGroupRecord b;
  Fgroup_Init(&b);
  ASSERT_EQ(Loaded(text, &b), 0);
  EXPECT_EQ(Saved(b), text);
  EXPECT_EQ(Fastener_Equal(&a.fastener, &b.fastener), 1);
  EXPECT_DOUBLE_EQ(b.filler_thickness, 4.0);
  EXPECT_DOUBLE_EQ(b.a_gv, 1200.0);
  EXPECT_EQ(b.check_slip, 0);

  // The concrete of an anchor group travels in the material's text form.
  a = Anchored(200.0);
  Fgroup_Validate(&a, nullptr, 0);
  Fgroup_Init(&b);
  ASSERT_EQ(Loaded(Saved(a), &b), 0);
  EXPECT_DOUBLE_EQ(b.plate2.material.yield_strength, 20.0);
  EXPECT_EQ(b.plate2.material.grade, CONCRETE_CLASS_DEFAULT);
}

// The given moment of a pin is stored from version 8; an older file loses the
// option, so that the moment is computed from the eye bars.
TEST_F(GroupRecord, PinMomentAndOlderVersions) {
  FastenerRecord pin;
  Fastener_Init(&pin);
  pin.kind = FASTENER_PIN;
  pin.plate.width = 30.0;
  pin.plate.thickness = 31.0;
  FastenerGroupRecord a = Group(pin);
  a.options = FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_SEPARATING_LAYER;
  a.m_ed_Nm = 1234.5;
  FastenerGroupRecord b;
  Fgroup_Init(&b);
  const std::string v8 = Saved(a);
  ASSERT_EQ(Loaded(v8, &b), 0);
  EXPECT_DOUBLE_EQ(b.m_ed_Nm, 1234.5);
  EXPECT_EQ(b.options, FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_SEPARATING_LAYER);

  // Version 7: the same text without the moment.
  std::string v7 = " 7" + v8.substr(2);
  const size_t last = v7.find_last_of(' ');
  v7 = v7.substr(0, last) + "\n";
  Fgroup_Init(&b);
  b.m_ed_Nm = 99.0;
  ASSERT_EQ(Loaded(v7, &b), 0);
  EXPECT_EQ(b.options, FGROUP_OPT_SEPARATING_LAYER);
  EXPECT_DOUBLE_EQ(b.m_ed_Nm, 0.0);
  EXPECT_DOUBLE_EQ(b.alpha_m, 1.0);

  // Version 0: the 27 values only; plate 2 of a pin is halved, with the box
  // outside batch mode.
  a.plate2.thickness = 20.0;
  a.shear_planes = 2;
  a.e1_1 = 40.0;
  a.e2_1 = 35.0;
  const std::string values =
      " 1 4 1000.0 0.0 0.0 0.0 0.0 0.0 8 40.0 35.0 0.0 0.0\n 0 0.0 2 0 0 0.0 0.0 0 1 0.0 0.0 0.0 0 1\n";
  const std::string v0 = " 0\n" + Record_Text(a.fastener, Fastener_Save) + Record_Text(a.plate1, Plate_Write) +
                         Record_Text(a.plate2, Plate_Write) + Record_Text(a.plate1, Plate_Write) + values;
  for (int batch : {0, 1}) {
    g_batch_mode = batch;
    Platform_Log_Clear();
    Fgroup_Init(&b);
    ASSERT_EQ(Loaded(v0, &b, 1), 0);
    g_batch_mode = 0;
    EXPECT_DOUBLE_EQ(b.plate2.thickness, 10.0);
    EXPECT_EQ(b.no_spacing_check, 0);
    EXPECT_EQ(b.check_shear + b.check_bearing + b.check_slip + b.check_net_section + b.check_tension, 5);
    EXPECT_DOUBLE_EQ(b.e1_2, 40.0);
    EXPECT_DOUBLE_EQ(b.e2_2, 35.0);
    EXPECT_EQ(b.filler_layer, 1);  // the filler (plate 1 of 10 mm) is thicker than 0.1 mm
    EXPECT_EQ(Box_Lines("*** Bolzenverbindung ***"), batch ? 0 : 1);
  }
  // Without show_messages no box either.
  Platform_Log_Clear();
  ASSERT_EQ(Loaded(v0, &b, 0), 0);
  EXPECT_EQ(Box_Lines("*** Bolzenverbindung ***"), 0);
}

TEST_F(GroupRecord, NewerAndBadFilesAreRefused) {
  FastenerGroupRecord a = Bolted();
  const std::string v8 = Saved(a);
  FastenerGroupRecord before = Bolted();
  before.f_v_rd = 17.0;
  for (const std::string& text : {" 9" + v8.substr(2), " 9999" + v8.substr(2), v8.substr(0, v8.size() / 2),
                                  v8.substr(0, v8.rfind(' ')) + " nan\n", std::string("")}) {
    Platform_Log_Clear();
    FastenerGroupRecord b = before;
    EXPECT_EQ(Loaded(text, &b), 1) << text;
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
  }
  EXPECT_EQ(Fgroup_Load(nullptr, &a, 0), 1);
  EXPECT_EQ(Fgroup_Save(nullptr, &a), 1);
}

}  // namespace
