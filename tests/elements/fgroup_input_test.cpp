// Input printout of a fastener group.

#include "elements/fgroup_input.h"

#include <gtest/gtest.h>

#include <string>

#include "fgroup_fixture.h"
#include "material/concgrade.h"
#include "oli/olipara.h"

namespace {

// Compares the German text that Fgroup_Print_Input writes for bolts, pins and anchors with
// expected lines. A test fills a group record, mostly through the Group helper of the base
// fixture, passes it to Print and searches the returned text, then often changes a few fields and
// prints again. The left indent is state shared with the printing code, so Print sets it before
// the call and puts it back to 0 afterwards.
class GroupInput : public FgroupTest {
 protected:
  // The indent starts at 0.6 rather than 0 so that a printout which fails to restore it shows up
  // in indent_after, which is read before the reset.
  static std::string Print(const FastenerGroupRecord& g, int parameters = 0, double* indent_after = nullptr) {
    DocCapture doc;
    Oli_Para_Set_Left_Indent(0.6);
    Fgroup_Print_Input(&g, doc.f, parameters);
    if (indent_after) *indent_after = Oli_Para_Get_Left_Indent();
    Oli_Para_Set_Left_Indent(0.0);
    return Lines_Of(doc);
  }
  FastenerGroupRecord Anchor() {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = FASTENER_ANCHOR;
    f.hv_set = 0;
    f.material_choice = FASTENER_MATERIAL_BOLT_GRADE;
    f.grade_index = FASTENER_GRADE_4_6;
    f.thread_engagement = 100.0;
    // Validation has to come before Group, which copies the fastener into the record; later
    // changes to f would not reach g.
    Fastener_Validate(&f, nullptr, 0);
    FastenerGroupRecord g = Group(f, kGradeS235, 20.0);
    // Group made both plates 20 mm steel. Plate 2 becomes the concrete part here, its material
    // first and its thickness separately.
    Concrete_Grade_Init(&g.plate2.material);
    Concrete_Grade_Set_Values(&g.plate2.material);
    g.plate2.thickness = 300.0;
    g.with_forces = 1;
    g.f_v_ed = 5e3;
    g.f_t_ed = 10e3;
    return g;
  }
};

TEST_F(GroupInput, NothingWithoutReportOrGroup) {
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  Fgroup_Print_Input(&g, nullptr, 0);
  DocCapture doc;
  Fgroup_Print_Input(nullptr, doc.f, 0);
  EXPECT_EQ(Lines_Of(doc), "");
}

// Kinds without a name, including values out of range, must give an empty string; EXPECT_STREQ
// would fail on a null pointer.
TEST_F(GroupInput, KindNames) {
  EXPECT_STREQ(Fgroup_Kind_Name(FASTENER_BOLT), "Schraube");
  EXPECT_STREQ(Fgroup_Kind_Name(FASTENER_INJECTION), "Injektionsschraube");
  EXPECT_STREQ(Fgroup_Kind_Name(FASTENER_PIN), "Bolzen");
  EXPECT_STREQ(Fgroup_Kind_Name(FASTENER_ANCHOR), "");
  EXPECT_STREQ(Fgroup_Kind_Name(-1), "");
  EXPECT_STREQ(Fgroup_Kind_Name(7), "");
}

TEST_F(GroupInput, AnchorForcesHaveNoKindName) {
  const std::string t = Print(Anchor());
  EXPECT_TRUE(Has(t, "╬HAnschlusselemente\n")) << t;
  EXPECT_TRUE(Has(t, "Betonquerschnitt mit Dicke t╬\\f╬r = 300.0 mm")) << t;
  // Two blanks between "je" and the symbol.
  EXPECT_TRUE(Has(t, "Bemessungswert der einwirkenden Scherkraft je  F╬\\v,Ed╬r = 5.0 kN\n")) << t;
  EXPECT_TRUE(Has(t, "Bemessungswert der einwirkenden Zugkraft je  F╬\\t,Ed╬r = 10.0 kN\n")) << t;
  EXPECT_TRUE(Has(t, Marked("Hinweis: Querschnittsbreite > 3@úe"))) << t;
}

TEST_F(GroupInput, PinWithoutForcesEndsAfterTheEyeBars) {
  FastenerRecord pin;
  Fastener_Init(&pin);
  pin.kind = FASTENER_PIN;
  // For a pin, width holds the pin diameter and thickness the hole diameter, here 30 mm in a 31 mm
  // hole.
  pin.plate.width = 30.0;
  pin.plate.thickness = 31.0;
  Fastener_Validate(&pin, nullptr, 0);
  FastenerGroupRecord g = Group(pin);
  g.gap = 2.0;
  g.options |= FGROUP_OPT_NO_PLATE2;
  std::string t = Print(g);
  EXPECT_TRUE(Has(t, "Augenstab 2 (ohne Nachweis) mit ")) << t;
  EXPECT_FALSE(Has(t, "Nachweise")) << t;
  // Comparing everything from the last "Biegung:" onwards also proves that no further line follows
  // it.
  EXPECT_EQ(t.substr(t.rfind("Biegung:")), "Biegung:  Lochspiel zwischen den Augenstäben út = 2.0 mm\n") << t;
  // With forces and option B.
  g.with_forces = 1;
  // Forces are stored in N and printed in kN, so 100e3 appears as 100.0 kN.
  g.f_v_ed = 100e3;
  g.eye_bar_option = FGROUP_EYE_BAR_B;
  g.e1_1 = 60.0;
  t = Print(g);
  EXPECT_TRUE(Has(t, "Bemessungswert der einwirkenden Zugkraft im Blech je Bolzen F╬\\Ed╬r = 100.0 kN\n")) << t;
  EXPECT_TRUE(Has(t, "Geometrische Anforderungen an Augenstäbe mit Möglichkeit B: Geometrie ist vorgegeben\n")) << t;
  EXPECT_TRUE(Has(t, "Geometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = 60.0 mm\n")) << t;
}

TEST_F(GroupInput, EarlyEndsLeaveTheIndent) {
  for (int kind : {FASTENER_RIVET, FASTENER_INJECTION, FASTENER_BOLT}) {
    FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
    // Only the kind differs between the passes, so a missing section is due to the kind and not to
    // the input.
    g.fastener.kind = kind;
    g.with_forces = 1;
    g.tension_category = FGROUP_CATEGORY_D;
    g.check_block_tearing = 1;
    double indent = -1.0;
    const std::string t = Print(g, 0, &indent);
    EXPECT_DOUBLE_EQ(indent, 0.6) << kind;
    // Rivets and injection bolts end before block tearing; injection bolts
    // before the tension connection too.
    EXPECT_EQ(Has(t, "Blockversagen"), kind == FASTENER_BOLT) << t;
    EXPECT_EQ(Has(t, "Zugverbindung Kategorie D"), kind != FASTENER_INJECTION) << t;
  }
}

TEST_F(GroupInput, CategoryLine) {
  FastenerGroupRecord g = Group(Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8));
  // With neither check selected the category stands without the list in brackets.
  g.check_shear = g.check_bearing = 0;
  std::string t = Print(g);
  EXPECT_TRUE(Has(t, "Scherverbindung Kategorie A:\n")) << t;
  g.check_shear = g.check_bearing = 1;
  g.options |= FGROUP_OPT_THREAD;
  g.e1_1 = 50.0;
  g.p1 = 70.0;
  t = Print(g);
  EXPECT_TRUE(Has(t, "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n")) << t;
  EXPECT_TRUE(Has(t, "Abscheren:  Gewinde der Schraube liegt in der Scherfuge\n")) << t;
  EXPECT_TRUE(Has(t, "Randabstand e╬\\1,1╬r = 50.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n")) << t;
  // Category 0 drops the heading, but the line on the number of shear planes must remain.
  g.shear_category = 0;
  t = Print(g);
  EXPECT_FALSE(Has(t, "Scherverbindung")) << t;
  EXPECT_TRUE(Has(t, "einschnittiger Anschluss\n")) << t;
}

}  // namespace
