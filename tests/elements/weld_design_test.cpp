// Design strengths of EN 1993-1-8 4.5.3 with the weaker plate, the German
// thick-plate rule and the filler metals of high-strength plates; the throat,
// length and hole rules of the validation and the input check.

#include <cmath>
#include <string>

#include "weld_fixture.h"

using WeldStrengthTest = WeldTest;

// Plate functions, gamma_M2 1.25 (hand values beside each row).
TEST_F(WeldStrengthTest, PlateFunctions) {
  using Fn = double (*)(const PlateRecord*, const PlateRecord*, double, double, OliDoc*, int);
  struct Case {
    const char* name;
    Fn fn;
    int grade1;
    double t1;
    int grade2;
    double t2;
    int annex_group;
    double f_u_fm, gamma, expected;
  } cases[] = {
      // 4.5.3.2(6): f_u/(beta_w gamma_M2); S355 over 40 mm: f_u 470, 490/(0.9*1.25) under NA-DE.
      {"S355 50 mm", Weld_Fillet_Strength, kS355, 50, kS355, 50, 0, 0, 1.25, 470.0 / 1.125},
      {"S355 50 mm NA-DE", Weld_Fillet_Strength, kS355, 50, kS355, 50, 1, 0, 1.25, 490.0 / 1.125},
      // NA-DE, both plates compared after the thick-plate rule: S355 H 20 mm (f_u 510) is weaker than
      // S420 M 50 mm (500, but 520 up to 40 mm): 510/(0.9*1.25).
      {"NA-DE weaker plate", Weld_Fillet_Strength, 17, 20, 10, 50, 1, 0, 1.25, 510.0 / 1.125},
      // The weaker plate is S235 (plate 2): 360/(0.8*1.25) = 360.
      {"S355 with S235", Weld_Fillet_Strength, kS355, 10, kS235, 10, 0, 0, 1.25, 360.0},
      // Filler G46 on S460: (0.25*540 + 0.75*530)/(0.85*1.25) = 532.5/1.0625.
      {"S460 G46", Weld_Fillet_Strength, kS460N, 20, kS460N, 20, 0, 530, 1.25, 532.5 / 1.0625},
      // No filler metal: the plate's f_u 540 and beta_w 1.0.
      {"S460 plain", Weld_Fillet_Strength, kS460N, 20, kS460N, 20, 0, 0, 1.25, 540.0 / 1.25},
      {"gamma 0", Weld_Fillet_Strength, kS235, 10, kS235, 10, 0, 0, 0.0, 0.0},
      // 4.5.3.3(3): 490/(sqrt3*0.9*1.25) = 251.47 N/mm².
      {"shear S355", Weld_Shear_Strength, kS355, 10, kS355, 10, 0, 0, 1.25, 251.4681},
      {"shear S235", Weld_Shear_Strength, kS235, 10, kS235, 10, 0, 0, 1.25, 207.8461},
      {"shear gamma 0", Weld_Shear_Strength, kS235, 10, kS235, 10, 0, 0, 0.0, 0.0},
      // Full penetration: 0.9*490/1.25 = 352.8 < f_y 355; S235: 259.2 is capped at f_y/gamma_M0 = 235.
      {"butt S355", Weld_Butt_Strength, kS355, 10, kS355, 10, 0, 0, 1.25, 352.8},
      {"butt S235", Weld_Butt_Strength, kS235, 20, kS235, 20, 0, 0, 1.25, 235.0},
  };
  for (const Case& c : cases) {
    Use_Annex_Group(c.annex_group);
    PlateRecord p1 = Plate(c.grade1, c.t1), p2 = Plate(c.grade2, c.t2);
    EXPECT_NEAR(c.fn(&p1, &p2, c.f_u_fm, c.gamma, nullptr, 0), c.expected, 1e-3) << c.name;
  }
}

TEST_F(WeldStrengthTest, RecordFunctions) {
  // Simplified method, a 5 on S355: F_w,Rd = 251.47*5 = 1257.34 kN/m (4.5.3.3(2)).
  WeldRecord r = Fillet(5, 200, 90, kS355, 10, 10);
  EXPECT_EQ(Weld_Simplified_Resistance(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.f_vw_d, 251.4681, 1e-3);
  EXPECT_NEAR(r.f_w_rd, 1257340.6, 1.0);
  EXPECT_EQ(factors_.gamma_M2, 1.25);  // refreshed from the annex

  // Filler class G46 on S460: f_vw,d = 532.5/sqrt3/(0.85*1.25) = 289.35 N/mm².
  r = Fillet(5, 200, 90, kS460N, 20, 20);
  r.geometry.filler_metal = 1;
  r.geometry.filler_class = 1;
  EXPECT_NEAR(Weld_Record_Shear_Strength(&r, nullptr), 289.3534, 1e-3);
  r.geometry.filler_metal = 0;
  EXPECT_NEAR(Weld_Record_Shear_Strength(&r, nullptr), 540.0 / std::sqrt(3.0) / 1.25, 1e-3);

  // Full-penetration butt weld, S235 20 mm: f_y*a/gamma_M0 = 235*20 = 4700 kN/m, not 0.9*360*20/1.25 = 5184.
  r = Fillet(20, 200, 0, kS235, 20, 20);
  r.geometry.kind = WELD_BUTT;
  r.geometry.full_penetration = 1;
  EXPECT_EQ(Weld_Butt_Resistance_Per_Length(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.f_w_rd, 4.7e6, 1.0);
  // S460 with filler class 0: (0.765*540 + 0.15*500)*10/1.25 = 3904.8 kN/m, below f_y*10 = 4600.
  r = Fillet(10, 200, 0, kS460N, 20, 20);
  r.geometry.kind = WELD_BUTT;
  r.geometry.full_penetration = 1;
  r.geometry.filler_metal = 1;
  r.geometry.filler_strength = 500.0;
  EXPECT_EQ(Weld_Resistance_Per_Length(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.f_w_rd, (0.765 * 540.0 + 75.0) * 10.0 * 1000.0 / 1.25, 1.0);
  // Slot and plug welds get no resistance per length.
  r.geometry.kind = WELD_PLUG;
  EXPECT_EQ(Weld_Resistance_Per_Length(&r, nullptr, 0), 0);
  EXPECT_EQ(r.f_w_rd, 0.0);
}

TEST_F(WeldStrengthTest, PrintoutNamesThePlateUsed) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 10, 10);
  Weld_Record_Shear_Strength(&r, doc.f);
  EXPECT_TRUE(Printed_Has(" (Blech 1)\n")) << Printed();
  EXPECT_TRUE(Printed_Has("= 207.8 N/mm²")) << Printed();
  WeldRecord s = Fillet(5, 200, 90, kS355, 10, 10);
  s.plate2 = Plate(kS235, 10);
  DocCapture other;
  Weld_Record_Shear_Strength(&s, other.f);
  EXPECT_NE(other.Bytes().find(" (Blech 2)"), std::string::npos) << other.Bytes();
}

using WeldValidateTest = WeldTest;

TEST_F(WeldValidateTest, EffectiveLength) {
  struct Case {
    int kind, full_length;
    double a, l_w, d, l, expected;
  } cases[] = {
      {WELD_SLOT, 0, 5, 0, 20, 60, 80},  // 2(l - d)
      {WELD_PLUG, 0, 10, 0, 20, 30, 30},
      {WELD_FILLET, 0, 5, 200, 0, 0, 190},  // l_w - 2a
      {WELD_FILLET, 1, 5, 200, 0, 0, 200},
      {WELD_BUTT, 0, 5, 200, 0, 0, 200},
      {WELD_FILLET, 0, 5, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    WeldGeometry g;
    Weld_Init_Geometry(&g);
    g.kind = c.kind;
    g.full_length = c.full_length;
    g.throat = c.a;
    g.length = c.l_w;
    g.opening_diameter = c.d;
    g.opening_length = c.l;
    EXPECT_EQ(Weld_Effective_Length(&g, nullptr), c.expected) << c.kind;
  }
}

// EN 1993-1-8 4.5.1(2): at least 30 mm and 6a.
TEST_F(WeldValidateTest, MinimumLength) {
  EXPECT_EQ(Weld_Check_Min_Length(WELD_FILLET, 0, 4, 25, doc.f, "", 0), 1);
  EXPECT_TRUE(Printed_Has("wirksame Nahtlänge l╬\\eff╬r = 25.0 mm < 30 mm  ê  statisch nicht wirksam")) << Printed();
  EXPECT_EQ(Weld_Check_Min_Length(WELD_FILLET, 0, 6, 33, nullptr, "", 0), 1);  // 6a = 36
  EXPECT_EQ(Weld_Check_Min_Length(WELD_FILLET, 0, 4, 60, nullptr, "", 0), 0);
  EXPECT_EQ(Weld_Check_Min_Length(WELD_BUTT, 1, 4, 10, nullptr, "", 0), 0);
  EXPECT_EQ(Weld_Check_Min_Length(WELD_SLOT, 0, 4, 10, nullptr, "", 0), 0);
}

TEST_F(WeldValidateTest, ThroatRules) {
  struct Case {
    const char* name;
    int annex_group;
    int kind, full_penetration;
    double a, t1, t2, theta;
    int mode, print_all;
    int result, pending;
    const char* present;
    const char* absent;
  } cases[] = {
      // 4.5.2(2): a >= 3 mm is a condition, not an error.
      {"a 2.5", 0, WELD_FILLET, 0, 2.5, 8, 8, 90, 0, 0, 0, 1, "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ", nullptr},
      // NA-DE t_max >= 30 mm: a >= 5 mm marked red, then only the 0.7 rule with t_ref 12: 8.4 mm.
      {"NA-DE 40/12 a 4", 1, WELD_FILLET, 0, 4, 40, 12, 90, 0, 1, 0, 0,
       "a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 8.4 mm (Schweißtechnik, s. DIN 18800)", "a╬\\min╬r = 3 mm"},
      {"NA-DE 40/12 red", 1, WELD_FILLET, 0, 4, 40, 12, 90, 0, 1, 0, 0,
       "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm", nullptr},
      // NA-DE: a >= sqrt(16) - 0.5 = 3.5 mm.
      {"NA-DE 16 a 3.4", 1, WELD_FILLET, 0, 3.4, 16, 10, 90, 0, 0, 0, 1, "= t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm", nullptr},
      {"NA-DE 16 a 3.5", 1, WELD_FILLET, 0, 3.5, 16, 10, 90, 0, 0, 0, 0, nullptr, "NA-DE"},
      // Partial penetration in line, 20 mm plates, both faces: (20 - 0.2*20)/2 = 8 mm.
      {"partial a 8.5", 0, WELD_BUTT, 0, 8.5, 20, 20, 0, 0, 0, 1, 0,
       "nicht durchgeschweißt: Nahtdicke a = 8.5 mm > (t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm", nullptr},
      {"partial a 8", 0, WELD_BUTT, 0, 8.0, 20, 20, 0, 0, 0, 0, 0, nullptr, "nicht durchgeschweißt"},
      // One face: t - 0.2t = 16 mm.
      {"partial one face", 0, WELD_BUTT, 0, 12.0, 20, 20, 0, 1, 0, 0, 0, nullptr, "nicht durchgeschweißt"},
      // Minimum plate thickness 4 mm under the 2010 rules.
      {"plate 3 mm", 0, WELD_FILLET, 0, 3, 3, 10, 90, 0, 0, 1, 0, "Blechdicke t╬\\1╬r = 3.0 mm < 4.0 mm", nullptr},
      // Full penetration: no throat rules.
      {"full butt", 0, WELD_BUTT, 1, 0.5, 3, 3, 90, 0, 0, 0, 0, nullptr, "Nahtdicke"},
  };
  for (const Case& c : cases) {
    Use_Annex_Group(c.annex_group);
    g_ec3_condition_note_pending = 0;
    DocCapture out;
    WeldGeometry g;
    Weld_Init_Geometry(&g);
    g.kind = c.kind;
    g.full_penetration = c.full_penetration;
    g.throat = c.a;
    g.angle = c.theta;
    EXPECT_EQ(Weld_Validate(&g, c.t1, c.t2, c.mode, 0, out.f, 0, "", c.print_all), c.result) << c.name;
    EXPECT_EQ(g_ec3_condition_note_pending, c.pending) << c.name;
    std::string text = out.Bytes();
    if (c.present) {
      EXPECT_NE(text.find(c.present), std::string::npos) << c.name << "\n" << text;
    }
    if (c.absent) {
      EXPECT_EQ(text.find(c.absent), std::string::npos) << c.name << "\n" << text;
    }
  }
}

TEST_F(WeldValidateTest, MarksOfTheThroatRules) {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.throat = 2.5;
  Weld_Validate(&g, 8, 8, 0, 0, doc.f, 0, "", 0);
  EXPECT_TRUE(Printed_Has(Verdict_Ec3_Condition_Mark())) << Printed();
  Use_Annex_Group(1);
  DocCapture red;
  g.throat = 4.0;
  Weld_Validate(&g, 40, 12, 0, 0, red.f, 1, "", 0);
  EXPECT_NE(red.Bytes().find(Verdict_Failure_Mark()), std::string::npos);
  EXPECT_EQ(Messages_With("NA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = 4.0 mm < amin = 5.00 mm"), 1);
}

TEST_F(WeldValidateTest, NormalisingOnly) {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.throat = 4.0;
  g.angle = 0.0;
  g.filler_class = 3;
  EXPECT_EQ(Weld_Validate(&g, 0, 0, 0, 0, doc.f, 0, "", 0), 0);
  EXPECT_EQ(g.angle, 90.0);
  EXPECT_EQ(g.filler_strength, 940.0);
  EXPECT_EQ(Printed(), "");
  // A user's filler strength stays.
  g.filler_user = 1;
  g.filler_strength = 612.0;
  Weld_Validate(&g, 0, 0, 0, 0, nullptr, 0, "", 0);
  EXPECT_EQ(g.filler_strength, 612.0);
  // Slot and plug welds are always at right angles.
  g.kind = WELD_SLOT;
  g.angle = 30.0;
  g.opening_diameter = 20.0;
  g.opening_length = 60.0;
  Weld_Validate(&g, 0, 0, 0, 0, nullptr, 0, "", 0);
  EXPECT_EQ(g.angle, 90.0);
}

// EN 1993-1-8 4.3.2.1: a fillet below 60° keeps its angle with the condition
// note; above 120° it is designed at 120°.
TEST_F(WeldValidateTest, OpeningAngleLimits) {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.throat = 5.0;
  g.angle = 45.0;
  EXPECT_EQ(Weld_Validate(&g, 10, 10, 0, 0, doc.f, 0, "", 0), 0);
  EXPECT_EQ(g.angle, 45.0);
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  EXPECT_TRUE(Printed_Has("Öffnungswinkel ┌ = 45.0° < 60°: Nachweis als nicht durchgeschweißte Stumpfnaht erforderlich "))
      << Printed();
  g_ec3_condition_note_pending = 0;
  DocCapture wide;
  g.angle = 130.0;
  EXPECT_EQ(Weld_Validate(&g, 10, 10, 0, 0, wide.f, 0, "", 0), 0);
  EXPECT_EQ(g.angle, 120.0);
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  EXPECT_NE(wide.Bytes().find("Öffnungswinkel ┌ = 130.0° > 120°: Tragfähigkeit durch Versuche nachzuweisen"),
            std::string::npos);
  // Without a report nothing is left pending.
  g_ec3_condition_note_pending = 0;
  g.angle = 45.0;
  Weld_Validate(&g, 10, 10, 0, 0, nullptr, 0, "", 0);
  EXPECT_EQ(g_ec3_condition_note_pending, 0);
}

TEST_F(WeldValidateTest, Holes) {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.kind = WELD_PLUG;
  g.opening_diameter = 26.0;
  g.opening_length = 20.0;
  EXPECT_EQ(Weld_Validate(&g, 10, 10, 1, 0, doc.f, 0, "", 0), 0);
  EXPECT_EQ(g.opening_length, 26.0);
  EXPECT_TRUE(Printed_Has("Lochlänge l = 20.0 mm < Lochdurchmesser d  ê  l = d\n")) << Printed();
  g.kind = WELD_SLOT;
  g.opening_length = 26.0;
  EXPECT_EQ(Weld_Validate(&g, 10, 10, 1, 0, nullptr, 1, "", 0), 1);
  EXPECT_EQ(Messages_With("Lochlänge l = 26.0 mm"), 1);
}

TEST_F(WeldValidateTest, InputCheck) {
  // A slot weld carries shear only: N_Ed is dropped with a note.
  WeldRecord r = Fillet(10, 0, 90, kS235, 10, 10);
  r.geometry.kind = WELD_SLOT;
  r.geometry.opening_diameter = 40.0;
  r.geometry.opening_length = 100.0;
  r.n_ed = 50000.0;
  r.v_p_ed = 20000.0;
  r.sides = WELD_SIDES_BOTH;
  EXPECT_EQ(Weld_Check_Input(&r, doc.f, 0, 0), 0);
  EXPECT_EQ(r.n_ed, 0.0);
  EXPECT_EQ(r.v_p_ed, 20000.0);
  EXPECT_EQ(r.sides, WELD_SIDE_1);
  EXPECT_EQ(r.effective_length, 120.0);
  EXPECT_TRUE(Printed_Has("Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und M╬\\Ed╬r werden "
                          "ignoriert\n"))
      << Printed();
  // 4.3.3(3): d >= 4t.
  r.geometry.opening_diameter = 30.0;
  DocCapture small;
  EXPECT_EQ(Weld_Check_Input(&r, small.f, 0, 0), 1);
  EXPECT_NE(small.Bytes().find("Fehler in den Eingabedaten"), std::string::npos);

  // 4.3.5: plug in 20 mm plate needs d >= 28 mm and a >= 16 mm.
  WeldRecord p = Fillet(12, 0, 90, kS235, 20, 20);
  p.geometry.kind = WELD_PLUG;
  p.geometry.opening_diameter = 30.0;
  EXPECT_EQ(Weld_Check_Input(&p, nullptr, 0, 0), 1);
  p.geometry.throat = 16.0;
  EXPECT_EQ(Weld_Check_Input(&p, nullptr, 0, 0), 0);

  // A full-penetration butt weld is checked with the plate as throat; the throat comes back.
  WeldRecord b = Fillet(3, 200, 0, kS235, 12, 20);
  b.geometry.kind = WELD_BUTT;
  b.geometry.full_penetration = 1;
  EXPECT_EQ(Weld_Check_Input(&b, doc.f, 0, 1), 0);
  EXPECT_EQ(b.geometry.throat, 3.0);
  EXPECT_TRUE(Printed_Has("wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 12.0 mm")) << Printed();

  // A plate that is too thin is an input error.
  WeldRecord t = Fillet(3, 200, 90, kS235, 0, 10);
  EXPECT_EQ(Weld_Check_Input(&t, nullptr, 0, 0), 1);
}

// The penetration of a deep-penetration fillet weld is limited before the
// validation: at 90° by a/cos45 - a sin45 = 0.707a.
TEST_F(WeldValidateTest, PenetrationLimit) {
  WeldRecord r = Fillet(5, 200, 90, kS235, 20, 20);
  r.sides = WELD_SIDE_1;
  r.geometry.penetration = 6.0;
  EXPECT_EQ(Weld_Check_Input(&r, nullptr, 0, 0), 0);
  EXPECT_NEAR(r.geometry.penetration, 5.0 * std::sqrt(0.5), 1e-9);
  r.geometry.penetration = 2.0;
  Weld_Check_Input(&r, nullptr, 0, 0);
  EXPECT_EQ(r.geometry.penetration, 2.0);
}
