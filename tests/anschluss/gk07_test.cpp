// Basic component 7, the beam flange and web in compression: F_c,fb,Rd =
// M_c,Rd/(h - t_f) of EN 1993-1-8 6.2.6.7(1) with the shear reduction of
// EN 1993-1-1 6.2.8, the flange welds, the deep-beam web and the text form.

#include <cmath>
#include <string>

#include "anschluss/gk07.h"
#include "anschluss/gkkeep.h"
#include "component_fixture.h"
#include "core/textutil.h"
#include "platform/platform_test.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// The expected text with each '*' written as the printout's multiplication dot.
std::string Dots(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '*' ? std::string(g_oli_mult_dot) : std::string(1, c);
  return out;
}

class Gk07Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // The run computes with the plate outlines once the library has started.
    g_dwqb_plastic_enabled = 1;
    Ipe300(kGradeS235);
  }
  // IPE 300 by its section-table values: h 300, t_f 10.7, W_pl 628.4 cm³,
  // A_v 25.68 cm²; class 1, gamma_M0 1.0, gamma_M2 1.25.
  void Ipe300(int grade) {
    Gk07_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_M0 = 1.0;
    gk.gamma_M2 = 1.25;
    gk.section_class = 1;
    gk.h = 300.0;
    gk.t_f = 10.7;
    gk.W = 628.4e3;
    gk.A_v = 2568.0;
    gk.l_w = 150.0;
    gk.material = Grade(grade, 10.7);
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk07_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk07_Calc_Resistance(&gk, report, detail);
  }
  // V_pl,Rd = A_v·f_y/(sqrt(3)·gamma_M0) (EN 1993-1-1 (6.18)).
  double V_pl(double f_y) const { return gk.A_v * f_y / kSqrt3; }
  Gk07Record gk;
};

// IPE 300 S235: F_c,fb,Rd = 628.4·10³·235/(300 - 10.7) = 510.45 kN; S355:
// 628.4·10³·355/289.3 = 771.11 kN (EN 1993-1-8 6.2.6.7(1)).
TEST_F(Gk07Test, Ipe300ByGrade) {
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 510.45, 0.005);
  EXPECT_EQ(gk.V_pl_Rd, 0.0);
  EXPECT_TRUE(Printed_Has(Dots("(W╬\\pl╬r*f╬\\y╬r) / └╬\\M0╬r = 147.67 kNm,  W╬\\pl╬r = 628.40 cm·\n"))) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 510.45 kN,  (h - t╬\\f╬r) = 289.3 mm\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  Ipe300(kGradeS355);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 771.11, 0.005);
}

// Shear: V_Ed = 0.5·V_pl,Rd exactly has no influence; 0.75·V_pl,Rd gives f =
// 1.5, rho = (f - 1)² = 0.25 and f_y,red = 176.25 N/mm², so F_c,fb,Rd =
// 628.4·10³·176.25/289.3 = 382.84 kN (EN 1993-1-1 6.2.8(3)).
TEST_F(Gk07Test, ShearReducesTheYieldStrength) {
  gk.V_Ed = 0.5 * V_pl(235.0);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 510.45, 0.005);
  EXPECT_NEAR(gk.V_pl_Rd * 0.001, 348.42, 0.005);
  EXPECT_TRUE(Printed_Has("kein Einfluss auf die Biegetragfähigkeit !\n")) << Printed();

  Ipe300(kGradeS235);
  gk.V_Ed = -0.75 * V_pl(235.0);  // the sign does not count
  DocCapture full;
  EXPECT_EQ(Compute(full.f, 2), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 382.84, 0.005);
  std::string text = full.Bytes();
  EXPECT_NE(text.find("= 1.500 > 1"), std::string::npos) << text;
  EXPECT_NE(text.find("╦ = (f-1)² = 0.250"), std::string::npos) << text;
  EXPECT_NE(text.find(Dots("f╬\\y,red╬r = (1-╦)*f╬\\y╬r = 176.2 N/mm²")), std::string::npos) << text;
  EXPECT_NE(text.find("f╬\\y,red╬r)"), std::string::npos) << text;

  // The short form keeps the result on the heading's line.
  DocCapture brief;
  EXPECT_EQ(Compute(brief.f, 1), 0);
  text = brief.Bytes();
  EXPECT_NE(text.find(Dots("Beanspruchung durch Biegung mit Querkraft:  V╬\\Ed╬r > 0.5*V╬\\pl,Rd╬r")), std::string::npos) << text;
  EXPECT_NE(text.find("  mit  ╦ = 0.250"), std::string::npos) << text;

  // f = 2 leaves no strength: rho = 1.
  Ipe300(kGradeS235);
  gk.V_Ed = V_pl(235.0);
  EXPECT_EQ(Compute(nullptr, 0), 1);
  EXPECT_EQ(gk.F_c_fb_Rd, 0.0);
}

// Classes 3 and 4 use W as given; a class outside 1 to 4 is an input error
// and, computed all the same, gives nothing.
TEST_F(Gk07Test, ClassesAndBadInput) {
  gk.section_class = 3;
  gk.W = 557.1e3;  // W_el,y of IPE 300
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd, 557.1e3 * 235.0 / 289.3, 1e-6);
  EXPECT_TRUE(Printed_Has(Dots("M╬\\el,Rd╬r = (W╬\\el,min╬r*f╬\\y╬r)"))) << Printed();
  gk.section_class = 5;
  EXPECT_EQ(Gk07_Prepare_Input(&gk, nullptr, 0, 0), 1);
  EXPECT_EQ(Gk07_Calc_Resistance(&gk, nullptr, 0), 1);
  EXPECT_EQ(gk.F_c_fb_Rd, 0.0);
  Ipe300(kGradeS235);
  gk.V_Ed = 1000.0;
  gk.A_v = 0.0;
  EXPECT_EQ(Gk07_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Ipe300(kGradeS235);
  gk.t_f = 0.0;
  EXPECT_EQ(Gk07_Prepare_Input(&gk, nullptr, 0, 0), 1);
}

// Contact share: 1.2 becomes 1, 0.95 stays under the 2010 rules; under the
// 2025 rules with an annex group both become 0.9, without one 1.2 becomes 1.
TEST_F(Gk07Test, ContactShareLimits) {
  struct Row {
    int edition, group;
    double in, out;
  } rows[] = {{0, 0, 1.2, 1.0}, {0, 0, 0.95, 0.95}, {0, 1, 1.2, 1.0}, {1, 1, 1.2, 0.9},
              {1, 1, 0.95, 0.9}, {1, 0, 1.2, 1.0},   {0, 0, -0.3, 0.0}};
  for (const Row& row : rows) {
    Set_Ec3_Edition(row.edition);
    Set_Annex_Group(row.group);
    Ipe300(kGradeS235);
    gk.contact_share = row.in;
    Gk07_Prepare_Input(&gk, nullptr, 0, 0);
    EXPECT_EQ(gk.contact_share, row.out) << row.edition << " " << row.group << " " << row.in;
  }
}

// Fillet welds a 4 on both sides of the 150 mm flange, simplified method:
// f_vw,d = 360/(sqrt(3)·0.8·1.25) = 207.85 N/mm² (EN 1993-1-8 (4.4)), so the
// welds carry 2·150·4·207.85 = 249.42 kN. The weld length is chosen for U =
// 1.25: F_c,fb,Rd becomes 510.45/1.25 = 408.36 kN and g_weld_governs is set.
// The cap is said in one line, and the welds are checked at the capped
// force (U = 1.000, the compression N_c,Ed = 408.4 kN), not "nicht ok" at the
// 510.45 kN the component never carries.
TEST_F(Gk07Test, OverloadedWeldsScaleTheResistance) {
  const double f_vw_d = 360.0 / (kSqrt3 * 0.8 * 1.25);
  const double F = 628.4e3 * 235.0 / 289.3;
  gk.welds = 1;
  gk.a_f = 4.0;
  gk.l_w = F / (1.25 * 2.0 * 4.0 * f_vw_d);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 408.36, 0.005);
  EXPECT_EQ(g_weld_governs, 1);
  EXPECT_TRUE(Printed_Has("Druckkraft begrenzt durch die Schweißnaht des Flanschs: F = F╬\\c,f,Rd╬r / max U = 408.36 kN"
                          "  (ohne Druckkontakt)"))
      << Printed();
  EXPECT_TRUE(Printed_Has("Druckkraft N╬\\c,Ed╬r = 408.4 kN\n")) << Printed();
  EXPECT_FALSE(Printed_Has("Druckkraft N╬\\c,Ed╬r = 510.4 kN")) << Printed();
  EXPECT_FALSE(Printed_Has("nicht ok")) << Printed();
  EXPECT_TRUE(Printed_Has("╬HTragfähigkeit der Schweißnähte ╬r(vereinfachtes Verfahren)")) << Printed();

  // Half of the force by contact: U 0.625, nothing changes.
  g_weld_governs = 0;
  gk.contact_share = 0.5;
  DocCapture other;
  EXPECT_EQ(Compute(other.f, 2), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 510.45, 0.005);
  EXPECT_EQ(g_weld_governs, 0);
  EXPECT_NE(other.Bytes().find(" (50% Druckkontakt)"), std::string::npos) << other.Bytes();
}

// Shear and welds together, at every detail: f = 1.5 gives rho = 0.25 and
// f_y,red = 176.25 N/mm², so M_c,Rd = 628.4·10³·176.25 = 110.76 kNm and
// F_c,fb,Rd = 110.76/289.3 = 382.84 kN (EN 1993-1-1 6.2.8(3), EN 1993-1-8
// (6.21)); welds of 2·4·l_w·f_vw,d = 382.84/1.25 kN cap it at 306.27 kN
// (EN 1993-1-8 4.5.3.3). The cap line, the weld check's force and the result
// are that one figure; the reduced strength is the one the moment uses.
TEST_F(Gk07Test, PrintedFiguresAreTheOnesUsed) {
  const double f_vw_d = 360.0 / (kSqrt3 * 0.8 * 1.25);
  struct Case {
    int detail;
    const char* shear;   // the line of the reduction, empty where not printed
    const char* moment;  // the line of M_c,Rd, likewise
  };
  const Case cases[] = {
      {0, "", ""},
      {1, "  mit  ╦ = 0.250\n", "(W╬\\pl╬r*f╬\\y,red╬r) / └╬\\M0╬r = 110.76 kNm"},
      {2, ",  f╬\\y╬r = 235.0 N/mm²\n", "(W╬\\pl╬r*f╬\\y,red╬r) / └╬\\M0╬r = 110.76 kNm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    Ipe300(kGradeS235);
    gk.V_Ed = 0.75 * V_pl(235.0);
    gk.welds = 1;
    gk.a_f = 4.0;
    gk.l_w = 628.4e3 * 176.25 / 289.3 / (1.25 * 2.0 * 4.0 * f_vw_d);
    g_weld_governs = 0;
    DocCapture out;
    EXPECT_EQ(Compute(out.f, c.detail), 0);
    EXPECT_NEAR(gk.F_c_fb_Rd * 0.001, 306.27, 0.005);
    EXPECT_EQ(g_weld_governs, 1);
    const std::string text = out.Bytes();
    EXPECT_NE(text.find("/ max U = 306.27 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("Druckkraft N╬\\c,Ed╬r = 306.3 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(h - t╬\\f╬r) = 382.84 kN"), std::string::npos) << text;
    for (const char* line : {c.shear, c.moment}) {
      if (*line) {
        EXPECT_NE(text.find(Dots(line)), std::string::npos) << text;
      }
    }
    EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  }
}

// A throat above the flange thickness is limited to it and the weld is a
// full-penetration butt weld.
TEST_F(Gk07Test, ThickThroatBecomesAButtWeld) {
  gk.welds = 1;
  gk.a_f = 12.0;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_EQ(gk.a_f, 10.7);
  EXPECT_TRUE(Printed_Has("durchgeschweißte Stumpfnaht,  Nahtlänge l╬\\w╬r = 150.0 mm")) << Printed();
}

// A weld check that reports an input error (-1) is no divisor: the result is
// 0, CALC fails and g_weld_governs stays as it was.
TEST_F(Gk07Test, WeldInputErrorFails) {
  gk.welds = 1;
  gk.a_f = 4.0;
  gk.l_w = 0.0;
  EXPECT_EQ(Compute(doc.f, 2), 1);
  EXPECT_EQ(gk.F_c_fb_Rd, 0.0);
  EXPECT_EQ(g_weld_governs, 0);
  EXPECT_FALSE(Printed_Has("max U")) << Printed();
  EXPECT_TRUE(Printed_Has("Widerstand = 0")) << Printed();
  // Nor does it clear a flag an earlier component set.
  g_weld_governs = 1;
  EXPECT_EQ(Compute(nullptr, 0), 1);
  EXPECT_EQ(g_weld_governs, 1);
}

// A library profile: the depth, the mean flange, the shear area, the flange
// width as weld length and W_pl of the section (HE 280 A: W_pl about 1112
// cm³ in the section tables).
TEST_F(Gk07Test, LibraryProfile) {
  Install_Profil();
  Start_Library();
  g_dwqb_plastic_enabled = 1;
  Gk07_Set_Defaults(&gk);
  EXPECT_EQ(gk.section_class, 1);
  EXPECT_EQ(gk.kind_word, 1);
  EXPECT_EQ(gk.gamma_M0, 1.0);
  EXPECT_EQ(gk.gamma_M2, 1.25);
  EXPECT_NEAR(gk.h, 270.0, 1e-4);
  EXPECT_NEAR(gk.t_f, 13.0, 1e-4);
  EXPECT_NEAR(gk.l_w, 280.0, 1e-4);
  EXPECT_NEAR(gk.W * 0.001, 1112.0, 0.01 * 1112.0);
  EXPECT_GT(gk.A_v, 3000.0);
  EXPECT_EQ(Gk07_Prepare_Input(&gk, doc.f, 1, 0), 0);
  EXPECT_TRUE(Printed_Has("plastisches Widerstandsmoment W╬\\pl╬r = ")) << Printed();
  EXPECT_EQ(Gk07_Calc_Resistance(&gk, nullptr, 0), 0);
  EXPECT_NEAR(gk.F_c_fb_Rd, gk.W * 235.0 / (gk.h - gk.t_f), 1e-6);
}

// A welded I 700 × 300 (t_f 20, t_w 10, no throats) is deeper than 600 mm:
// under the 2010 rules and the standard set only a fifth of the web counts,
// W_pl = 300·20·680 + 2·660²/4 = 4297.8 cm³; under an annex group the whole
// web, 300·20·680 + 10·660²/4 = 5169.0 cm³ (the plastic solver to 0.1 %).
TEST_F(Gk07Test, DeepBeamWeb) {
  gk.from_library = 1;
  gk.profile = Parametrised(PROFILE_I, 700.0, 10.0, 300.0, 20.0, 300.0, 20.0, 0, 0.0);
  EXPECT_EQ(Gk07_Prepare_Input(&gk, doc.f, 1, 0), 0);
  EXPECT_NEAR(gk.W * 0.001, 4297.8, 0.001 * 4297.8);
  EXPECT_EQ(gk.profile.t_w, 10.0);
  EXPECT_TRUE(Printed_Has(Dots("Höhe des Trägers h╬\\b╬r = 700.0 mm > 600 mm  ê  Annahme: t'╬\\w,v╬r = 0.2*t╬\\w,v╬r = 2.00 mm"))) << Printed();
  Set_Annex_Group(1);
  EXPECT_EQ(Gk07_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_NEAR(gk.W * 0.001, 5169.0, 0.001 * 5169.0);
}

// Text form version 6: every written field back; older versions stop where
// their version ends; a newer one, a cut text and a value that is no number
// give 1 with what was read so far.
TEST_F(Gk07Test, TextForm) {
  gk.V_Ed = 12345.0;
  gk.alpha_f = 7.5;
  gk.welds = 1;
  gk.a_f = 5.5;
  gk.contact_share = 0.3;
  gk.filler_rule = 1;
  gk.filler_class = 2;
  gk.filler_given = 1;
  gk.f_u_fm = 800.0;
  gk.from_library = 0;
  std::string text = Text_Of(gk, Gk07_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 6\n");
  Gk07Record back;
  Gk07_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk07_Load_Record), 0);
  EXPECT_EQ(back.section_class, 1);
  EXPECT_EQ(back.V_Ed, 12345.0);
  EXPECT_EQ(back.gamma_M0, 1.0);
  EXPECT_EQ(back.W, 628.4e3);
  EXPECT_EQ(back.alpha_f, 7.5);
  EXPECT_EQ(back.h, 300.0);
  EXPECT_EQ(back.t_f, 10.7);
  EXPECT_EQ(back.A_v, 2568.0);
  EXPECT_EQ(back.material.grade, kGradeS235);
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.from_library, 0);
  EXPECT_EQ(back.welds, 1);
  EXPECT_EQ(back.a_f, 5.5);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.l_w, 150.0);
  EXPECT_EQ(back.contact_share, 0.3);
  EXPECT_EQ(back.filler_rule, 1);
  EXPECT_EQ(back.filler_class, 2);
  EXPECT_EQ(back.filler_given, 1);
  EXPECT_EQ(back.f_u_fm, 800.0);

  // Version 3 ends after the profile: the welds keep their INIT values.
  std::string v3 = " 3" + text.substr(2);
  v3 = v3.substr(0, v3.find(" 1 5.500000"));
  Gk07Record old;
  Gk07_Init_Record(&old);
  ASSERT_EQ(Read_Text(v3, &old, Gk07_Load_Record), 0) << v3;
  EXPECT_EQ(old.W, 628.4e3);
  EXPECT_EQ(old.kind_word, 0);
  EXPECT_EQ(old.welds, 0);
  EXPECT_EQ(old.simplified_method, 1);

  Gk07Record r;
  Gk07_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk07_Load_Record), 1);
  EXPECT_EQ(r.section_class, 0);
  EXPECT_EQ(Read_Text(" 7" + text.substr(2), &r, Gk07_Load_Record), 1);
  EXPECT_EQ(r.section_class, 0);
  Gk07_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.size() / 2), &r, Gk07_Load_Record), 1);
  EXPECT_EQ(r.W, 628.4e3);
  Gk07_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 6\n 1\n 0 1 nan 0 300 10.7 2568\n", &r, Gk07_Load_Record), 1);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.W, 0.0);
  EXPECT_EQ(r.h, 0.0);
  EXPECT_EQ(Read_Text(" 0\n", &r, Gk07_Load_Record), 1);
}

TEST_F(Gk07Test, CopyAndInputPrintout) {
  gk.welds = 1;
  gk.a_f = 5.0;
  gk.V_Ed = 50000.0;
  gk.contact_share = 0.25;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  Gk07Record copy;
  Gk07_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_c_fb_Rd, 0.0);
  EXPECT_EQ(copy.V_pl_Rd, 0.0);
  EXPECT_EQ(copy.a_f, 5.0);
  EXPECT_EQ(copy.W, 628.4e3);
  Gk07_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Profilhöhe h = 300.0 mm,  Flanschdicke t╬\\f╬r = 10.7 mm,  -breite b╬\\f╬r = 150.0 mm,  ")) << Printed();
  EXPECT_TRUE(Printed_Has("Querkraft V╬\\Ed╬r = 50.00 kN,  Schubfläche A╬\\v╬r = 2568.0 mm²\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Kehlnahtdicke a╬\\f╬r = 5.0 mm,  25% Spannungsabtrag über Druckkontakt\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n")) << Printed();
  EXPECT_EQ(Gk07_Clear_Results(&gk), &gk);
  EXPECT_EQ(gk.F_c_fb_Rd, 0.0);
}

// Within a run a shear force is read only through rho (EN 1993-1-1
// 6.2.8(2)): a second combination whose V_Ed stays at or below half of
// V_pl,Rd = 348.42 kN takes the first one's outcome, one above it is
// computed; either way the record holds its own V_Ed and the result a
// fresh calculation gives, bit for bit.
TEST_F(Gk07Test, KeptOutcomeIsTakenForTheSameRhoWithItsOwnShear) {
  const double Vpl = V_pl(235.0);
  struct Case {
    double first, second;  // V_Ed as parts of V_pl,Rd
    int calls;
    double F_kN;  // F_c,fb,Rd of the second
  };
  const Case cases[] = {
      {0.2, 0.45, 1, 510.45},   // both below half: rho = 0, 628.4·235/289.3
      {0.3, -0.3, 1, 510.45},   // the sense is not read
      {0.0, 0.3, 2, 510.45},    // without V_Ed there is no V_pl,Rd
      {0.4, 0.8, 2, 326.69},    // rho = (1.6 - 1)² = 0.36: 628.4·150.4/289.3 (EN 1993-1-8 6.2.6.7(1))
      {0.8, 0.9, 2, 183.76},    // rho = 0.64: 628.4·84.6/289.3
      {0.8, 0.8, 1, 326.69},
  };
  for (const Case& k : cases) {
    int calls = 0;
    auto step = [&] {
      ++calls;
      return Compute(nullptr, 0);
    };
    GkKeepRun run;
    Ipe300(kGradeS235);
    gk.V_Ed = k.first * Vpl;
    Gk_Kept_Step(7, 0, 0, false, gk, step);
    Ipe300(kGradeS235);
    gk.V_Ed = k.second * Vpl;
    const Gk07Record asked = gk;
    Gk_Kept_Step(7, 0, 0, false, gk, step);
    const Gk07Record kept = gk;
    EXPECT_EQ(calls, k.calls) << k.first << " then " << k.second;
    EXPECT_EQ(kept.V_Ed, asked.V_Ed) << k.first << " then " << k.second;
    gk = asked;
    Compute(nullptr, 0);
    EXPECT_EQ(kept.F_c_fb_Rd, gk.F_c_fb_Rd) << k.first << " then " << k.second;
    EXPECT_EQ(kept.V_pl_Rd, gk.V_pl_Rd) << k.first << " then " << k.second;
    EXPECT_NEAR(kept.F_c_fb_Rd * 0.001, k.F_kN, 0.01) << k.first << " then " << k.second;
  }
}

}  // namespace
