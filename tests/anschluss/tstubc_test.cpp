// The T-stub in compression on concrete (EN 1993-1-8 6.2.5, EN 1992-1-1 6.7).

#include <cmath>
#include <string>

#include "anschluss/tstubc.h"
#include "component_fixture.h"
#include "nad/nadec2.h"

namespace {

// Compares the resistance of a column plate's T-stub pressed onto concrete with hand calculations,
// and checks its refusals, utilisation, text form and settings. The tests start from a valid base
// plate record, change the few fields under test, run the calculation on it and read the results
// back from the same record and from the printed text. The concrete factors come from a parameter
// block outside the fixture, so the fixture puts fixed values there before a test and restores the
// old ones afterwards.
class TstubCompTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    NadEc2Block* ec2 = Nad_Ec2_Parameters();
    ASSERT_NE(ec2, nullptr);
    // The old values must be read before the next two lines overwrite them; TearDown writes these
    // copies back, so later tests see the block as it was.
    alpha_cc = ec2->alpha_cc;
    gamma_c = ec2->gamma_c[0];
    ec2->alpha_cc = 0.85;
    ec2->gamma_c[0] = 1.5;
    Partial_Factors_Init(&pf);
    // γ_M0 stands under the root of c = t·√(f_y/(3·f_jd·γ_M0)), so the expected 57.6 mm holds only
    // with 1.0 here.
    pf.gamma_M0 = 1.0;
  }
  void TearDown() override {
    Nad_Ec2_Parameters()->alpha_cc = alpha_cc;
    Nad_Ec2_Parameters()->gamma_c[0] = gamma_c;
    ComponentTest::TearDown();
  }
  // A base plate 300 × 300 × 20 S235 on concrete of f_ck 25 (user value),
  // column plate 10 × 200 at c1 = 50.
  TstubCompressionRecord Base_Plate(double spreading) {
    TstubCompressionRecord r;
    Tstub_Comp_Init_Record(&r);
    r.plate = Plate(kGradeS235, 20.0, 300.0, 300.0);
    r.concrete.user_values = 1;
    r.f_ck = 25.0;
    // A positive value is the given area ratio A_c1/A_c0, whose root scales f_jd; 0 makes the
    // calculation iterate the ratio itself.
    r.spreading = spreading;
    r.c1 = 50.0;
    r.t_s = 10.0;
    r.b_s = 200.0;
    // The record only points at the fixture's factors, so it must not be used after the fixture is
    // gone.
    r.partial_factors = &pf;
    return r;
  }
  double alpha_cc = 1.0, gamma_c = 1.5;
  PartialFactorRecord pf;
};

// f_cd = 0.85·25/1.5 = 14.17 N/mm²; factor 1: f_jd = 2/3·1·14.17 = 9.44
// N/mm² (6.2.5(7)); c = 20·√(235/(3·9.44·1.0)) = 57.6 mm ((6.5)). c2 = 300 -
// 10 - 50 = 240 → 57.6, c3 = 50: l_eff = 300, b_eff = 50 + 10 + 57.6 = 117.6;
// F_c,Rd = 9.444·117.6·300 = 333.2 kN ((6.4)).
TEST_F(TstubCompTest, GivenSpreadingFactor) {
  TstubCompressionRecord r = Base_Plate(1.0);
  ASSERT_EQ(Tstub_Comp_Calc_Resistance(&r, doc.f, 2), 0) << Printed();
  EXPECT_TRUE(Printed_Has(" = 14.17 N/mm²")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 9.44 N/mm²")) << Printed();
  EXPECT_NEAR(r.c_max, 57.60, 0.005);
  // c3 = (300 - 200)/2 = 50 is less than c = 57.6, so the plate edge governs and l_eff = 200 +
  // 2·50 = 300.
  EXPECT_NEAR(r.l_eff, 300.0, 1e-9);
  EXPECT_NEAR(r.b_eff, 60.0 + r.c_max, 1e-9);
  // Kept unrounded: the rounded 9.44 would miss the 1e-6 tolerance on the force.
  const double f_jd = 2.0 / 3.0 * 0.85 * 25.0 / 1.5;
  EXPECT_NEAR(r.F_c_Rd, f_jd * (60.0 + r.c_max) * 300.0, 1e-6);
  EXPECT_TRUE(Printed_Has("c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 240.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("  ê  c╬\\2╬r = 57.6 mm")) << Printed();
  // Factors outside 1..9 are brought into the range and kept so.
  for (auto [given, kept] : {std::pair{0.5, 1.0}, std::pair{16.0, 9.0}}) {
    // 0.5 is raised to 1 and leaves f_jd at 9.44; 16 is cut to 9, whose root 3 gives f_jd = 28.33
    // and c = 33.2 mm.
    TstubCompressionRecord s = Base_Plate(given);
    ASSERT_EQ(Tstub_Comp_Calc_Resistance(&s, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(s.spreading, kept);
    const double fjd = 2.0 / 3.0 * std::sqrt(kept) * 0.85 * 25.0 / 1.5;
    EXPECT_NEAR(s.c_max, 20.0 * std::sqrt(235.0 / (3.0 * fjd)), 1e-9) << given;
  }
}

// Without a factor the ratio is iterated; the result is a fixed point of
// A_c1/A_c0 = (l_eff + t_p)(b_eff + t_p)/(l_eff·b_eff) with α = √ratio.
TEST_F(TstubCompTest, IteratedSpreading) {
  TstubCompressionRecord r = Base_Plate(0.0);
  ASSERT_EQ(Tstub_Comp_Calc_Resistance(&r, doc.f, 2), 0) << Printed();
  EXPECT_TRUE(Printed_Has("Ausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = ")) << Printed();
  EXPECT_TRUE(Printed_Has(" Iter.)")) << Printed();
  const double f_cd = 0.85 * 25.0 / 1.5;
  // With c near 54.4 mm, l_eff stays 300 and b_eff is about 114.4, so the ratio is
  // 320·134.4/(300·114.4) = 1.253 and α about 1.12.
  const double ratio = (r.l_eff + 20.0) * (r.b_eff + 20.0) / (r.l_eff * r.b_eff);
  // The record is not asked for f_jd; it is recovered as force over effective area. The tolerance
  // below leaves room for the iteration stopping just short of the fixed point.
  const double f_jd = r.F_c_Rd / (r.l_eff * r.b_eff);
  EXPECT_NEAR(f_jd / (2.0 / 3.0 * f_cd), std::sqrt(ratio), 2e-3);
  EXPECT_GT(f_jd, 2.0 / 3.0 * f_cd);
}

TEST_F(TstubCompTest, RefusedInput) {
  struct Case {
    const char* what;
    void (*change)(TstubCompressionRecord*);
    const char* line;
  };
  const Case cases[] = {
      {"f_ck 4.9", [](TstubCompressionRecord* r) { r->f_ck = 4.9; }, "Betonfestigkeit f╬\\ck╬r < 5 N/mm²"},
      {"c1 0.9", [](TstubCompressionRecord* r) { r->c1 = 0.9; }, "Fehler in den Geometriedaten"},
      {"t_s 0.9", [](TstubCompressionRecord* r) { r->t_s = 0.9; }, "Fehler in den Geometriedaten"},
      {"b_s 0.9", [](TstubCompressionRecord* r) { r->b_s = 0.9; }, "Fehler in den Geometriedaten"},
      {"b_s > b_p", [](TstubCompressionRecord* r) { r->b_s = 300.01; }, "Breite des Stützenblechs > Breite der Fußplatte"},
      {"flange c2 0.5", [](TstubCompressionRecord* r) { r->c2 = 0.5; r->c1 = 0.5; }, "Fehler in den Geometriedaten"},
  };
  for (const Case& c : cases) {
    TstubCompressionRecord r = Base_Plate(1.0);
    // Both switches are on so that a refusal must also set U_max to -1 and print the negative
    // verdict.
    r.utilisation_check = 1;
    r.final_verdict = 1;
    c.change(&r);
    // A fresh capture for each case: in a shared one, the geometry line of an earlier case would
    // satisfy the search of a later one.
    DocCapture d;
    EXPECT_EQ(Tstub_Comp_Calc_Resistance(&r, d.f, 1), 1) << c.what;
    EXPECT_EQ(r.error_bits & TSTUBC_ERROR_BIT, TSTUBC_ERROR_BIT) << c.what;
    EXPECT_EQ(r.U_max, -1.0) << c.what;
    const std::string text = d.Bytes();
    EXPECT_NE(text.find(c.line), std::string::npos) << c.what << text;
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos) << c.what;
  }
}

TEST_F(TstubCompTest, FlangeAndNarrowColumnPlate) {
  // A column plate 0.2 mm narrower than the plate: c3 = 0.1 unchecked.
  TstubCompressionRecord r = Base_Plate(1.0);
  // c3 = (300 - 299.8)/2 = 0.1 must be used as it is, giving l_eff = 299.8 + 0.2 = 300, and not be
  // refused or raised to 0.5.
  r.b_s = 299.8;
  ASSERT_EQ(Tstub_Comp_Calc_Resistance(&r, doc.f, 2), 0);
  EXPECT_NEAR(r.l_eff, 300.0, 1e-9);
  EXPECT_FALSE(Printed_Has("c╬\\3╬r = 0.5")) << Printed();
  // A T-stub flange: subscript f and no c2 expression.
  TstubCompressionRecord f = Base_Plate(1.0);
  // A c2 above zero turns the record into a flange with a given overhang, instead of c2 being
  // derived from the plate length.
  f.c2 = 30.0;
  DocCapture d;
  ASSERT_EQ(Tstub_Comp_Calc_Resistance(&f, d.f, 2), 0);
  const std::string text = d.Bytes();
  EXPECT_NE(text.find("c╬\\max╬r = t╬\\f╬r"), std::string::npos) << text;
  EXPECT_NE(text.find("c╬\\2╬r = 30.0 mm"), std::string::npos) << text;
  // c_max = 57.6 exceeds both c1 = 50 and c2 = 30, so the bracket is 0 and b_eff = 90; it would
  // shorten the c1 side only if c_max fell below 50.
  EXPECT_NEAR(f.b_eff, 50.0 + 10.0 + 30.0 - (50.0 - std::min(50.0, f.c_max)), 1e-9);
}

TEST_F(TstubCompTest, Utilisation) {
  TstubCompressionRecord r = Base_Plate(1.0);
  r.utilisation_check = 1;
  r.final_verdict = 1;
  r.F_c_Ed = 200000.0;
  ASSERT_EQ(Tstub_Comp_Calc_Resistance(&r, doc.f, 1), 0);
  // 200 kN against 333.2 kN gives 0.60; the 400 kN below gives 1.20, which returns 1 and sets the
  // error bit although the input is valid.
  EXPECT_NEAR(r.U_max, 200000.0 / r.F_c_Rd, 1e-12);
  EXPECT_TRUE(Printed_Has("Nachweis erbracht")) << Printed();
  TstubCompressionRecord over = Base_Plate(1.0);
  over.utilisation_check = 1;
  over.F_c_Ed = 400000.0;
  EXPECT_EQ(Tstub_Comp_Calc_Resistance(&over, nullptr, 0), 1);
  EXPECT_EQ(over.error_bits, TSTUBC_ERROR_BIT);
  // No force: the resistance stands, but no proof is claimed.
  TstubCompressionRecord idle = Base_Plate(1.0);
  idle.utilisation_check = 1;
  idle.final_verdict = 1;
  DocCapture d;
  ASSERT_EQ(Tstub_Comp_Calc_Resistance(&idle, d.f, 1), 0);
  EXPECT_GT(idle.F_c_Rd, 0.0);
  const std::string text = d.Bytes();
  EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;
  EXPECT_NE(text.find("Nachweis nicht geführt: keine Belastung"), std::string::npos) << text;
}

TEST_F(TstubCompTest, TextForm) {
  TstubCompressionRecord r = Base_Plate(2.5);
  r.beta_j = 0.7;
  r.c2 = 44.0;
  r.F_c_Ed = 1234.0;
  const std::string text = Text_Of(r, Tstub_Comp_Save_Record);
  TstubCompressionRecord back;
  Tstub_Comp_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Tstub_Comp_Load_Record), 0) << text;
  // Saving the loaded record again must give the same text, which compares all written fields at
  // once; the single values below show that they were really read.
  EXPECT_EQ(Text_Of(back, Tstub_Comp_Save_Record), text);
  EXPECT_DOUBLE_EQ(back.f_ck, 25.0);
  EXPECT_DOUBLE_EQ(back.b_s, 200.0);
  EXPECT_DOUBLE_EQ(back.beta_j, 0.7);
  std::string newer = text;
  // Swaps the three characters of the leading version line for a higher number of the same width,
  // so the rest of the text stays in place and only the version can cause the refusal.
  newer.replace(0, 3, " 3\n");
  EXPECT_EQ(Read_Text(newer, &back, Tstub_Comp_Load_Record), 1);
  // Settings and input printout.
  TstubDocumentLink link{&pf, 3, 1, nullptr, &r};
  Tstub_Comp_Attach_Settings(&link);
  EXPECT_EQ(r.final_verdict, 1);
  EXPECT_EQ(r.utilisation_check, 1);
  // Attaching already fills the full geometric sizes, before any c is known: 200 + 2·50 = 300 and
  // 50 + 44 + 10 = 104, without the limit c_max.
  EXPECT_DOUBLE_EQ(r.l_eff, 300.0);
  EXPECT_DOUBLE_EQ(r.b_eff, 50.0 + 44.0 + 10.0);
  Tstub_Comp_Print_Input(&r, doc.f, 0);
  EXPECT_TRUE(Printed_Has("╬HT-Stummelflansch╬r mit ")) << Printed();
  EXPECT_TRUE(Printed_Has("Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 2.500")) << Printed();
}

}  // namespace
