// Fastener text form (structure version 9 and the migrations from older
// versions) and the fastener description in the printout.

#include "elements/fastener_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/textutil.h"
#include "fastener_fixture.h"

namespace {

class FastenerText : public FastenerTest {
 protected:
  static std::string Saved(const FastenerRecord& f) { return Record_Text(f, Fastener_Save); }
  static int Loaded(const std::string& text, FastenerRecord* f) { return Read_Record_Text(text, f, Fastener_Load); }
  // The text form of a fresh material.
  static std::string Material_Text() {
    MaterialRecord m;
    Material_Init(&m);
    return Record_Text(m, Material_Write);
  }
  // The 28 values every version has, with the size index and kind given.
  static std::string First_Values(int kind, int size_index, int hole_kind = 0, int material_choice = 0) {
    char line[512];
    std::snprintf(line, sizeof line,
                  " %d 5 0 %d 0.0 1 0 %d 0 0 640.0 800.0 20.0 2.0 0.0 314.16 244.8 30.0 32.95 3.0 37.0 12.5 19.0 150.0"
                  " 0.0 0.0 0 %d",
                  kind, hole_kind, size_index, material_choice);
    return line;
  }
  static std::string Printed(const FastenerRecord& f, int shear_plane, int flags, int detail) {
    DocCapture doc;
    Fastener_Print(&f, shear_plane, flags, doc.f, detail);
    return Lines_Of(doc);
  }
};

// A record of each kind survives the text form.
TEST_F(FastenerText, RoundTripOfEveryKind) {
  struct Case {
    const char* name;
    void (*edit)(FastenerRecord*);
  };
  const Case cases[] = {
      {"default bolt", [](FastenerRecord*) {}},
      {"slip-resistant bolt with a preload and a long slot",
       [](FastenerRecord* f) {
         f->slip_resistant = 1;
         f->preload_force = 150000.0;
         f->hole_kind = HOLE_LONG_SLOT_ALONG;
         f->large_clearance = 30.0;
       }},
      {"countersunk bolt in a tapped hole",
       [](FastenerRecord* f) {
         f->hv_set = 0;
         f->countersunk = 1;
         f->head_countersink = 8.0;
         f->nut_countersink = 6.0;
         f->tapped_hole = 1;
         f->thread_engagement = 25.0;
       }},
      {"bolt of user dimensions and strengths",
       [](FastenerRecord* f) {
         f->user_dimensions = 1;
         f->user_strengths = 1;
         f->diameter = 21.0;
         f->clearance = 2.5;
         f->yield_strength = 500.0;
         f->tensile_strength = 650.0;
       }},
      {"rivet",
       [](FastenerRecord* f) {
         f->kind = FASTENER_RIVET;
         f->material_choice = 1;
         f->plate.thickness = 21.0;
       }},
      {"injection bolt",
       [](FastenerRecord* f) {
         f->kind = FASTENER_INJECTION;
         f->grade_index = FASTENER_GRADE_8_8;
         f->hole_kind = HOLE_OVERSIZED;
         f->plate.length = 130.0;
       }},
      {"replaceable pin of S355",
       [](FastenerRecord* f) {
         f->kind = FASTENER_PIN;
         f->material_choice = FASTENER_MATERIAL_OWN;
         f->plate.material.grade = 2;
         f->plate.width = 30.0;
         f->plate.thickness = 31.0;
         f->pin_replaceable = 1;
       }},
      {"anchor bolt with an anchor plate",
       [](FastenerRecord* f) {
         f->kind = FASTENER_ANCHOR;
         f->material_choice = FASTENER_MATERIAL_BOLT_GRADE;
         f->grade_index = FASTENER_GRADE_4_6;
         f->anchorage_kind = ANCHORAGE_PLATE;
         f->anchor_plate_diameter = 70.0;
         f->anchor_plate_thickness = 12.0;
         f->thread_engagement = 200.0;
       }},
      {"anchor rod with suitability tests",
       [](FastenerRecord* f) {
         f->kind = FASTENER_ANCHOR;
         f->material_choice = 1;
         f->suitability_tests = 1;
         f->thread_engagement = 300.0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FastenerRecord a;
    Fastener_Defaults(&a);
    c.edit(&a);
    Fastener_Validate(&a, nullptr, 0);
    const std::string text = Saved(a);
    EXPECT_EQ(text.rfind(" 9\n", 0), 0u);
    FastenerRecord b;
    Fastener_Init(&b);
    ASSERT_EQ(Loaded(text, &b), 0);
    // The current strengths of the rivet or pin steel are not stored: the
    // holder validates a record it has read.
    Fastener_Validate(&b, nullptr, 0);
    EXPECT_EQ(Fastener_Equal(&a, &b), 1);
    // Not compared by the equality test, but stored.
    EXPECT_EQ(b.suitability_tests, a.suitability_tests);
    EXPECT_EQ(b.washers, a.washers);
  }
  FastenerRecord f;
  Fastener_Defaults(&f);
  EXPECT_EQ(Fastener_Save(nullptr, &f), 1);
  EXPECT_EQ(Fastener_Save(stdout, nullptr), 1);
  EXPECT_EQ(Fastener_Load(nullptr, &f), 1);
}

TEST_F(FastenerText, OlderVersions) {
  // Version 0 counted the sizes from M12: index 2 is M20.
  FastenerRecord f;
  Fastener_Init(&f);
  ASSERT_EQ(Loaded(" 0\n" + First_Values(FASTENER_BOLT, 2) + "\n" + Material_Text(), &f), 0);
  EXPECT_EQ(f.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(f.grade_index, FASTENER_GRADE_8_8);
  EXPECT_DOUBLE_EQ(f.plate.length, 150.0);
  EXPECT_EQ(f.anchorage_kind, ANCHORAGE_ROD);

  // Version 7: the anchor values get their defaults, whatever the record held.
  Fastener_Init(&f);
  f.anchorage_kind = ANCHORAGE_PLATE;
  f.anchor_plate_diameter = 55.0;
  f.anchor_plate_thickness = 5.0;
  f.suitability_tests = 1;
  f.elongation = 77.0;
  const std::string v7 = " 7\n" + First_Values(FASTENER_ANCHOR, 6) + " 0 0.0 0.0 25.0 0.0 2 1 150.0 0\n" + Material_Text();
  ASSERT_EQ(Loaded(v7, &f), 0);
  EXPECT_EQ(f.size_index, 6);
  EXPECT_EQ(f.anchorage_kind, ANCHORAGE_ROD);
  EXPECT_DOUBLE_EQ(f.anchor_plate_diameter, 100.0);
  EXPECT_DOUBLE_EQ(f.anchor_plate_thickness, 20.0);
  EXPECT_EQ(f.suitability_tests, 0);
  EXPECT_DOUBLE_EQ(f.elongation, 25.0);
  EXPECT_EQ(f.washers, 2);
  EXPECT_EQ(f.tapped_hole, 1);
  EXPECT_DOUBLE_EQ(f.thread_engagement, 150.0);

  // Version 2 has no elongation: the record keeps its own.
  Fastener_Init(&f);
  f.elongation = 12.5;
  ASSERT_EQ(Loaded(" 2\n" + First_Values(FASTENER_BOLT, 6) + " 1 4.0 30.0\n" + Material_Text(), &f), 0);
  EXPECT_EQ(f.countersunk, 1);
  EXPECT_DOUBLE_EQ(f.countersunk_head_diameter, 30.0);
  EXPECT_DOUBLE_EQ(f.elongation, 12.5);
}

// Version 10 and the end sentinel 9999 are refused with the message.
TEST_F(FastenerText, NewerVersionsAreRefused) {
  FastenerRecord before;
  Fastener_Defaults(&before);
  std::string v9 = Saved(before);
  for (const std::string& version : {std::string(" 10"), std::string(" 9999")}) {
    Platform_Log_Clear();
    FastenerRecord f = before;
    EXPECT_EQ(Loaded(version + v9.substr(2), &f), 1) << version;
    EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
    EXPECT_EQ(Log_Lines_With("MSG Die Eingabedatei ist aktueller als die Programmversion"), 1) << version;
  }
}

// A damaged file: no table is read with an index it carries, and the record
// stays as it was.
TEST_F(FastenerText, BadInputIsRefused) {
  FastenerRecord before;
  Fastener_Defaults(&before);
  const std::string tail = " 0 0.0 0.0 9.0 0.0 2 0 0.0 0\n" + Material_Text() + " 0 100.0 20.0 0\n";
  const std::string cases[] = {
      " 9\n" + First_Values(7, 6) + tail,                        // kind 7
      " 9\n" + First_Values(FASTENER_BOLT, 6, 9) + tail,         // hole kind 9
      " 9\n" + First_Values(FASTENER_BOLT, 6, -1) + tail,        // hole kind -1
      " 9\n" + First_Values(FASTENER_ANCHOR, 6, 0, 4) + tail,    // material choice 4
      " 9\n" + First_Values(FASTENER_BOLT, 6).substr(0, 40),     // truncated line
      " 9\n" + First_Values(FASTENER_BOLT, 6) + " 0 nan",        // not a number
      " 9\n" + First_Values(FASTENER_BOLT, 6) + " 0 0.0 0.0 inf" + tail.substr(14),
      " 9\n" + First_Values(FASTENER_BOLT, 6) + tail.substr(0, tail.size() - 4),  // no suitability value
      "",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    FastenerRecord f = before;
    EXPECT_EQ(Loaded(text, &f), 1);
    EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
  }
  // The same line with sound indices is read.
  FastenerRecord f = before;
  EXPECT_EQ(Loaded(" 9\n" + First_Values(FASTENER_BOLT, 6, 5, 3) + tail, &f), 0);
  EXPECT_EQ(f.hole_kind, HOLE_LONG_SLOT_ALONG);
}

TEST_F(FastenerText, DefaultBoltInTwoLines) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  // Regular preload 0.7·f_yb·A_s = 0.7·900·244.8 = 154 224 N (EN 1090-2).
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0),
            Marked("Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n"
                   "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
                   "F╬\\p,C╬r* = 0.7@f╬\\yb╬r@A╬\\s╬r = 154.2 kN)\n"));
  // The shear plane adds its line; flags leave out the kind name.
  EXPECT_EQ(Printed(f, FASTENER_PRINT_THREAD, 2, 0),
            Marked("Festigkeitsklasse 10.9, Schraubengröße M20\n"
                   "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
                   "F╬\\p,C╬r* = 0.7@f╬\\yb╬r@A╬\\s╬r = 154.2 kN)\n"
                   "Gewinde in der Scherfuge\n"));
  // Flag 0x08 leaves out the widths and the preload, 0x20 all after the material.
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, FASTENER_PRINT_NO_PRELOAD, 0),
            "Festigkeitsklasse 10.9, Schraubengröße M20\n");
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, FASTENER_PRINT_MATERIAL_ONLY, 0), "Festigkeitsklasse 10.9\n");
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0).find("normales Lochspiel"), std::string::npos);
}

// Stainless bolts: neither the regular preload nor the preload against loosening.
TEST_F(FastenerText, StainlessBoltWithoutPreloadInformation) {
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_A70, 1);
  ASSERT_EQ(f.preloaded, 0);
  std::string text = Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0);
  EXPECT_EQ(text, "Schraube: Festigkeitsklasse 70 (Edelstahl), Schraubengröße M20\ngroße Schlüsselweite\n");
  f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_A80, 1);
  ASSERT_EQ(f.preloaded, 1);
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0),
            "Schraube: Festigkeitsklasse 80 (Edelstahl), Schraubengröße M20\ngroße Schlüsselweite, vorgespannt\n");
  // A bolt that is not stainless and not preloaded gets the value against loosening:
  // 0.5·0.7·640·244.8 = 54 835 N.
  f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8, 0);
  EXPECT_TRUE(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0).find("normale Schlüsselweite") != std::string::npos);
  f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_5_6, 1);
  EXPECT_NE(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0)
                .find(Marked("große Schlüsselweite (zur Info: Vorspannkraft gegen Lockern 0.5@F╬\\p,C╬r* = 25.7 kN)")),
            std::string::npos);
}

TEST_F(FastenerText, DetailedDescriptions) {
  // A slip-resistant bolt with a preload above 0.7·f_ub·A_s = 171.4 kN is marked.
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.slip_resistant = 1;
  f.preload_force = 180000.0;
  f.hole_kind = HOLE_OVERSIZED;
  Fastener_Validate(&f, nullptr, 0);
  std::string text = Printed(f, FASTENER_PRINT_NO_PLANE, 0, 1);
  EXPECT_NE(text.find("Vorspannkraft je Schraube F╬\\p,C╬r = 180.0 kN  >  zul "), std::string::npos) << text;
  EXPECT_NE(text.find(Verdict_Not_Ok_Mark()), std::string::npos);
  EXPECT_NE(text.find("übergroßes Loch (Lochspiel úd╬\\groß╬r = 4.0 mm)\n"), std::string::npos);
  EXPECT_NE(text.find("Rechenparameter:\n"), std::string::npos);
  EXPECT_NE(text.find("Lochdurchmesser d╬\\0╬r = 24.0 mm\n"), std::string::npos);

  // User dimensions: the clearance beyond the table's is noted.
  Fastener_Defaults(&f);
  f.user_dimensions = 1;
  f.diameter = 20.0;
  f.clearance = 3.0;
  Fastener_Validate(&f, nullptr, 0);
  text = Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0);
  EXPECT_NE(text.find(Marked("Schraubengröße nicht normiert")), std::string::npos);
  EXPECT_NE(text.find(Marked("normales Lochspiel (Nennlochspiel úd = 3.0 mm > 2.0 mm ~)\nAbmessungen:\n")),
            std::string::npos)
      << text;

  // A rivet and a pin.
  Fastener_Init(&f);
  f.kind = FASTENER_RIVET;
  f.plate.thickness = 21.0;
  Fastener_Validate(&f, nullptr, 0);
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0),
            "Niet: Nietwerkstoff: USt 36\nDurchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n");
  Fastener_Init(&f);
  f.kind = FASTENER_PIN;
  f.material_choice = 1;
  f.plate.width = 30.0;
  f.plate.thickness = 31.0;
  Fastener_Validate(&f, nullptr, 0);
  EXPECT_EQ(Printed(f, FASTENER_PRINT_NO_PLANE, 0, 1),
            "Bolzen: \nBolzenwerkstoff: S235J2 + C450        \nRechenparameter:\n"
            "char. Streckgrenze f╬\\yp╬r = 350.0 N/mm²\nchar. Zugfestigkeit f╬\\up╬r = 450.0 N/mm²\n"
            "Durchmesser des Bolzens d = 30.0 mm\nDurchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n");

  // An anchor rod of reinforcing steel.
  Fastener_Init(&f);
  f.kind = FASTENER_ANCHOR;
  f.size_index = FASTENER_SIZE_M20;
  f.material_choice = 0;
  f.thread_engagement = 250.0;
  Fastener_Validate(&f, nullptr, 0);
  text = Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0);
  EXPECT_EQ(text.rfind("Ankerschraube: Ausführung als Rippenstahl/Gewindestange ohne Eignungsprüfungen\n"
                       "Bewehrungsstahl B500A, Schraubengröße M20, Einbindetiefe úe = 250.0 mm\n",
                       0),
            0u)
      << text;
  EXPECT_EQ(Printed(f, 0, 0, 0), Printed(f, FASTENER_PRINT_NO_PLANE, 0, 0));  // no shear plane line
  FastenerRecord bad = f;
  bad.kind = 5;
  EXPECT_EQ(Printed(bad, 0, 0, 1), "");
}

}  // namespace
