// The equivalent T-stub in tension (EN 1993-1-8 6.2.4, Table 6.2): modes 1
// to 3, the prying criterion, the L-stub, the methods for four bolts per
// row, the utilisation and its verdict, and the text form.

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "anschluss/tstub.h"
#include "component_fixture.h"
#include "elements/fastener.h"
#include "elements/fastener_text.h"
#include "platform/platform_test.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class TstubTensionTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Partial_Factors_Init(&pf);
    pf.gamma_M0 = 1.0;
    pf.gamma_M2 = 1.25;
    pf.gamma_M7 = 1.1;
  }
  // M20 10.9 without preload: A_s 244.8 mm² of the fastener table, so
  // F_t,Rd = 0.9·1000·244.8/1.25 = 176.26 kN (Table 3.4); d_p 37, t_p 3,
  // t_k 12.5, t_m 19.
  static FastenerRecord Bolt() {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.hv_set = 0;
    Fastener_Validate(&f, nullptr, 0);
    return f;
  }
  // A two-bolt row with given lengths l1, l2, flange t_f of S355.
  TstubRecord Two_Bolts(double l1, double l2, double t_f, double m, double e) {
    TstubRecord r;
    Tstub_Init_Record(&r);
    r.bolts_per_row = 2;
    r.lengths_given = 1;
    r.l_eff_1 = l1;
    r.l_eff_2 = l2;
    r.e = e;
    r.m = m;
    r.m_calc = m;
    r.e_min = e;
    r.flange = Plate(kGradeS355, t_f, 0.0, 300.0);
    r.fastener = Bolt();
    r.partial_factors = &pf;
    return r;
  }
  // Four bolts per row with given lengths (an end plate between the flanges).
  TstubRecord Four_Bolts(int method, double t_f) {
    TstubRecord r;
    Tstub_Init_Record(&r);
    r.bolts_per_row = 4;
    r.four_bolt_method = method;
    r.lengths_given = 1;
    r.l_eff_1 = r.l_eff_2 = 300.0;
    r.inner_row = 1;
    r.beside_stiffener = 1;
    r.e = 40.0;
    r.m = 40.0;
    r.m_calc = 40.0;
    r.e_min = 40.0;
    r.w2 = 60.0;
    r.m2 = 40.0;
    r.t_w = 10.0;
    r.flange = Plate(kGradeS355, t_f, 0.0, 300.0);
    r.second = Plate(kGradeS355, 15.0, 0.0, 200.0);
    r.fastener = Bolt();
    r.partial_factors = &pf;
    return r;
  }
  // Empties the captured printout.
  void Clear_Doc() {
    std::fflush(doc.f);
    ASSERT_EQ(ftruncate(fileno(doc.f), 0), 0);
    std::fseek(doc.f, 0, SEEK_SET);
  }
  PartialFactorRecord pf;
};

// Σl_eff 200, t_f 20, f_y 355, m 40, e_min 60: M_pl,Rd = 0.25·200·20²·355 =
// 7.10 kNm; n = min(60, 1.25·40) = 50; F_T,1 = 4·7.1/0.040 = 710.0 kN,
// F_T,2 = (2·7.1e6 + 50·352.51e3)/90 = 353.62 kN, F_T,3 = 2·176.26 = 352.51
// kN (Table 6.2). L_b = 40 + 3 + (12.5 + 19)/2 = 58.75 mm < L_b* = 8.8·40³·
// 244.8/(200·20³) = 86.17 mm: prying forces develop.
TEST_F(TstubTensionTest, TwoBoltsModesWithPrying) {
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 2, 1), 0) << Printed();
  EXPECT_NEAR(r.F_T_Rd, 352512.0, 1.0);
  EXPECT_NEAR(r.l_eff, 200.0, 1e-9);
  EXPECT_EQ(r.error_bits, 0);
  EXPECT_TRUE(Printed_Has("M╬\\pl,Rd╬r = (0.25")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 7.10 kNm")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\T,1,Rd╬r = (4" + std::string(g_oli_mult_dot) + "M╬\\pl,1,Rd╬r) / m = 710.00 kN"))
      << Printed();
  EXPECT_TRUE(Printed_Has(" = 353.62 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 352.51 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("= 86.2 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("Abstützkräfte können auftreten")) << Printed();
  // A null report gives the same resistance.
  TstubRecord silent = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  ASSERT_EQ(Tstub_Calc_Resistance(&silent, nullptr, 2, 1), 0);
  EXPECT_DOUBLE_EQ(silent.F_T_Rd, r.F_T_Rd);

  // Alternative method, e_w = d_p/4 = 9.25: F_T,1 = (8·50 - 2·9.25)·7.1e6 /
  // (2·40·50 - 9.25·90) = 855.14 kN (Table 6.2); mode 3 still governs.
  TstubRecord alt = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  alt.alternative_method = 1;
  Clear_Doc();
  ASSERT_EQ(Tstub_Calc_Resistance(&alt, doc.f, 2, 1), 0);
  EXPECT_TRUE(Printed_Has(" = 855.14 kN")) << Printed();
  EXPECT_NEAR(alt.F_T_Rd, 352512.0, 1.0);

  // In the short printout the bolt's line ends before the sum of mode 3,
  // which is not glued to the bolt's "kN".
  TstubRecord brief = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  Clear_Doc();
  ASSERT_EQ(Tstub_Calc_Resistance(&brief, doc.f, 1, 1), 0);
  const std::string text = Printed();
  const size_t at = text.find("für Modus 3:");
  ASSERT_NE(at, std::string::npos) << text;
  const size_t line_start = text.rfind('\n', at);
  ASSERT_NE(line_start, std::string::npos) << text;
  EXPECT_EQ(text.substr(line_start + 1, at - line_start - 1).find_first_not_of(' '), std::string::npos)
      << text.substr(at > 200 ? at - 200 : 0, 260);
  // Nor is the heading's colon glued to the moments' "für".
  EXPECT_TRUE(Printed_Has("Grenzzugkraft des T-Stummelflanschs:  ")) << text;
}

// HEB 240 S355 column flange row, m 28.2, e 70: l_eff,1 = 2π·28.2 = 177.19,
// l_eff,2 = 4·28.2 + 1.25·70 = 200.30 (Table 6.4), t_fc 17. L_b* =
// 8.8·28.2³·244.8/(177.19·17³) = 55.50 mm.
TEST_F(TstubTensionTest, ColumnFlangeHeb240) {
  const double l1 = 2.0 * kPi * 28.2, l2 = 4.0 * 28.2 + 1.25 * 70.0;
  // L_b = 2·17 + 3 + 15.75 = 52.75 ≤ L_b*: M_pl,1 = 0.25·177.19·17²·355 =
  // 4.545 kNm, F_T,1 = 4·M/m = 644.62 kN, M_pl,2 = 5.137 kNm, n = min(70,
  // 35.25), F_T,2 = (2·5.137e6 + 35.25·352.51e3)/63.45 = 357.78 kN, F_T,3 =
  // 352.51 kN: mode 3 governs.
  TstubRecord r = Two_Bolts(l1, l2, 17.0, 28.2, 70.0);
  ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 2, 1), 0) << Printed();
  EXPECT_NEAR(r.F_T_Rd, 352512.0, 1.0);
  EXPECT_TRUE(Printed_Has("= 55.5 mm")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 644.62 kN")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 357.78 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("M╬\\pl,1,Rd╬r")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 4.54 kNm")) << Printed();
  // An end plate of 40 mm: L_b = 57 + 18.75 = 75.75 > 55.50, no prying:
  // F_T,1-2 = 2·4.545e6/28.2 = 322.31 kN < F_T,3 (6.2.4.1, Table 6.2).
  TstubRecord np = Two_Bolts(l1, l2, 17.0, 28.2, 70.0);
  np.t_2 = 40.0;
  Clear_Doc();
  ASSERT_EQ(Tstub_Calc_Resistance(&np, doc.f, 1, 1), 0);
  EXPECT_NEAR(np.F_T_Rd, 322311.0, 2.0);
  EXPECT_TRUE(Printed_Has("keine Abstützkräfte")) << Printed();
  EXPECT_FALSE(Printed_Has("F╬\\T,2,Rd╬r")) << Printed();
  // Under the L-stub rule (given lengths) the same is halved.
  TstubRecord half = Two_Bolts(l1, l2, 17.0, 28.2, 70.0);
  half.t_2 = 40.0;
  half.l_stub = 1;
  ASSERT_EQ(Tstub_Calc_Resistance(&half, nullptr, 0, 1), 0);
  EXPECT_NEAR(half.F_T_Rd, 0.5 * np.F_T_Rd, 1e-6);
  // With the prying forces the L-stub halves the mode-3 value.
  TstubRecord lp = Two_Bolts(l1, l2, 17.0, 28.2, 70.0);
  lp.l_stub = 1;
  ASSERT_EQ(Tstub_Calc_Resistance(&lp, nullptr, 0, 1), 0);
  EXPECT_NEAR(lp.F_T_Rd, 0.5 * 352512.0, 1.0);
}

// Preloaded M20 10.9 HV bolts (washers 4 mm, t_k 12.5, t_m 18) in the same
// flange with the 40 mm end plate: L_b = 57 + 8 + 15.25 = 80.25 > L_b* =
// 55.50 mm. The 2010 rules test L_b against L_b* for preloaded bolts too
// (EN 1993-1-8:2005 Table 6.2 makes no exception): no prying, F_T,1-2 =
// 2·M_pl,1,Rd/m = 322.31 kN. The 2025 rules assume prying for preloaded
// bolts: mode 3, ΣF_t,Rd = 352.51 kN.
TEST_F(TstubTensionTest, PreloadedBoltsTakeThePryingTestUnderThe2010Rules) {
  const double l1 = 2.0 * kPi * 28.2, l2 = 4.0 * 28.2 + 1.25 * 70.0;
  struct Case {
    int edition;
    double F_T_Rd;
    const char* line;
  };
  for (const Case& k : {Case{0, 322311.0, "keine Abstützkräfte"},
                        Case{1, 352512.0, "Abstützkräfte treten bei vorgespannten Schrauben immer auf"}}) {
    SCOPED_TRACE(k.edition);
    const int saved = g_ec3_edition;
    g_ec3_edition = k.edition;
    TstubRecord r = Two_Bolts(l1, l2, 17.0, 28.2, 70.0);
    r.t_2 = 40.0;
    Fastener_Defaults(&r.fastener);
    Fastener_Validate(&r.fastener, nullptr, 0);
    ASSERT_EQ(r.fastener.preloaded, 1);
    Clear_Doc();
    const int status = Tstub_Calc_Resistance(&r, doc.f, 2, 1);
    g_ec3_edition = saved;
    ASSERT_EQ(status, 0) << Printed();
    EXPECT_NEAR(r.F_T_Rd, k.F_T_Rd, 2.0);
    EXPECT_TRUE(Printed_Has(k.line)) << Printed();
  }
}

TEST_F(TstubTensionTest, BackingPlateOnlyOnTwoBoltColumnFlanges) {
  // Column flange: (4·M_pl,1 + 2·M_bp)/m with M_bp = 0.25·200·10²·355 = 1.775
  // kNm: (28.4 + 3.55)e6/40 = 798.75 kN (Table 6.2), mode 3 still governs.
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  r.backing_plate = 1;
  r.t_bp = 10.0;
  ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 2, 1), 0);
  EXPECT_TRUE(Printed_Has(" = 798.75 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("Flanschverstärkung")) << Printed();
  // Kind 2 ignores it.
  TstubRecord ext = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  ext.lengths_given = 0;
  ext.kind = TSTUB_EXTENDED;
  ext.e1 = 60.0;
  ext.m1 = 40.0;
  ext.p = 0.0;
  ext.b_p = 300.0;
  ext.backing_plate = 1;
  ext.t_bp = 10.0;
  ext.l_eff_1 = ext.l_eff_2 = 200.0;
  ext.flange.length = 300.0;
  Clear_Doc();
  Tstub_Calc_Resistance(&ext, doc.f, 2, 1);
  EXPECT_FALSE(Printed_Has("M╬\\bp,Rd╬r")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 710.00 kN")) << Printed();
}

// Four bolts per row; M_pl = 0.25·300·20²·355 = 10.65 kNm, m 40, e_min 40,
// w 60, ΣF_t,Rd = 4·176.26 = 705.02 kN. Methods outside EN 1993-1-8, the
// figures by hand from the method's formulas.
TEST_F(TstubTensionTest, FourBoltMethods) {
  struct Case {
    int method, alt_in, alt_out;
    double t_f, F_T_Rd;
    const char* line;
  };
  const Case cases[] = {
      // Method 2 (standard always): n = min(100, 50), n1 60, n2 40; F_T,1 =
      // 4M/m = 1065, F_T,2 = (2M + 100·0.25·ΣF·(3.6 - 1.6·0.6))/140 = 484.51,
      // F_T,3 = 0.9·ΣF = 634.52, F_T,4 = 3.6M/(72 + 48) = 319.50 kN.
      {TSTUB_FOUR_BOLTS_TEXTBOOK, 1, 0, 20.0, 484511.3, ",  F╬\\T,4,Rd╬r = (3.6"},
      // t_f 30: F_T,2 674.69 > F_T,3 = 634.52 < F_T,4 = 718.88 kN.
      {TSTUB_FOUR_BOLTS_TEXTBOOK, 0, 0, 30.0, 634521.6, "Zusatzbedingung"},
      // Method 0 (alternative always), e_w = d_e/4 = 32.95/4: F_T,1 = 1253.46,
      // F_T,2,p = 444.22, F_T,2,np = (2M + 0.5·ΣF·60)/100 = 424.51 kN.
      {TSTUB_FOUR_BOLTS_REPORT, 0, 1, 20.0, 424507.2, "F╬\\T,2,np,Rd╬r"},
  };
  for (const Case& c : cases) {
    TstubRecord r = Four_Bolts(c.method, c.t_f);
    r.alternative_method = c.alt_in;
    Clear_Doc();
    ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 2, 1), 0) << c.method << Printed();
    EXPECT_EQ(r.alternative_method, c.alt_out) << c.method;
    EXPECT_EQ(r.kind, TSTUB_END_PLATE) << c.method;
    EXPECT_NEAR(r.F_T_Rd, c.F_T_Rd, 0.5) << c.method << c.t_f;
    EXPECT_TRUE(Printed_Has(c.line)) << c.method << Printed();
    EXPECT_DOUBLE_EQ(r.delta_F, 0.0);
  }
  // Method 1 (standard): δ_F = (2/40³)/(2/40³ + 1/100³ + 1/40³) = 0.6527,
  // δ_S = 0.3473, ρ_Fi = (100 + 60)/200 = 0.8; F_T,1 = 4M·δ_F/m_s + 4M·δ_S/m
  // = 1065, F_T,2 = F + S = 226.74 + 401.61 = 628.35 kN < ΣF_t,Rd = 705.02.
  TstubRecord r = Four_Bolts(TSTUB_FOUR_BOLTS_THESIS, 20.0);
  ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 3, 1), 0) << Printed();
  EXPECT_NEAR(r.delta_F, 0.6527, 5e-5);
  EXPECT_TRUE(Printed_Has("¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = 0.347")) << Printed();
  EXPECT_NEAR(r.F_T_Rd, 628346.7, 0.5);
  // The tension flange, (200·15 + 300·0.3473·10)·355 = 1434.83 kN, does not govern.
  EXPECT_TRUE(Printed_Has(" = 1434.83 kN")) << Printed();
}

TEST_F(TstubTensionTest, RefusedAndNotComputable) {
  // Σl_eff,1 = 0.0009: not computable before any mode.
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  r.lengths_given = 0;
  r.l_eff_1 = 0.0009;
  ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 2, 1), 1);
  EXPECT_EQ(r.error_bits & TSTUB_ERROR_BIT, TSTUB_ERROR_BIT);
  EXPECT_EQ(r.U_max, -1.0);
  EXPECT_FALSE(Printed_Has("Modus")) << Printed();
  // A flange without thickness is refused with its line.
  TstubRecord t = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  t.flange.thickness = 0.0;
  Clear_Doc();
  EXPECT_EQ(Tstub_Check_Input(&t, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("Fehler in den Abmessungen des T-Stummelflanschs")) << Printed();
  EXPECT_TRUE(Printed_Has("Fehler in den Eingabedaten")) << Printed();
  Clear_Doc();
  EXPECT_EQ(Tstub_Calc_Resistance(&t, doc.f, 1, 0), 1);
  EXPECT_EQ(t.U_max, -1.0);
}

// A component never opens a message box; the stand-alone document does.
TEST_F(TstubTensionTest, MessageBoxesOnlyStandAlone) {
  auto boxes = [] {
    int n = 0;
    for (const std::string& line : Platform_Log_Lines()) n += line.rfind("MSG", 0) == 0 ? 1 : 0;
    return n;
  };
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  r.flange.thickness = 0.0;
  Platform_Log_Clear();
  EXPECT_EQ(Tstub_Calc_Resistance(&r, nullptr, 0, 1), 1);
  EXPECT_EQ(boxes(), 0);
  TstubRecord s = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  s.flange.thickness = 0.0;
  EXPECT_EQ(Tstub_Calc_Resistance(&s, nullptr, 0, 0), 1);
  EXPECT_GT(boxes(), 0);
}

// The utilisation of the stand-alone document, and its final verdict.
TEST_F(TstubTensionTest, UtilisationAndVerdict) {
  struct Case {
    double gamma_M2, force, U;
    const char* verdict;
  };
  const Case cases[] = {
      // 2·150 kN against 352.51 kN: U = 0.851.
      {1.25, 150000.0, 300.0 / 352.512, "Nachweis erbracht"},
      // 2·176.3 kN: U = 1.0005 counts as 1.
      {1.25, 176256.0 * 1.0005, 1.0, "Nachweis erbracht"},
      {1.25, 200000.0, 400.0 / 352.512, "Tragfähigkeit nicht gewährleistet !!"},
      // No bolt resistance (gamma_M2 0): F_T,Rd 0 under 100 kN is no proof.
      {0.0, 50000.0, 0.0, "Tragfähigkeit nicht gewährleistet !!"},
  };
  for (const Case& c : cases) {
    pf.gamma_M2 = c.gamma_M2;
    TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
    r.utilisation_check = 1;
    r.final_verdict = 1;
    r.F_t_Ed[0] = c.force;
    Clear_Doc();
    ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 1, 0), 0) << Printed();
    EXPECT_NEAR(r.U_max, c.U, 1e-4) << c.force;
    EXPECT_TRUE(Printed_Has(c.verdict)) << c.force << Printed();
    EXPECT_EQ((r.error_bits & TSTUB_ERROR_BIT) != 0, std::string(c.verdict) != "Nachweis erbracht") << c.force;
  }
  EXPECT_TRUE(Printed_Has("F╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt")) << Printed();
  // No forces: nothing is checked, so no proof is claimed, at any detail.
  pf.gamma_M2 = 1.25;
  for (int detail : {0, 1, 2}) {
    TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
    r.utilisation_check = 1;
    r.final_verdict = 1;
    Clear_Doc();
    ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, detail, 0), 0);
    EXPECT_FALSE(Printed_Has("Ausnutzung U =")) << Printed();
    EXPECT_FALSE(Printed_Has("Nachweis erbracht")) << detail << Printed();
    EXPECT_TRUE(Printed_Has("Nachweis nicht geführt: keine Belastung")) << detail << Printed();
  }
}

// The welds of the T-stub web at the extended part: 2·f_vw,d·a·l_eff with
// f_vw,d = 510/(√3·0.9·1.25) = 261.73 N/mm² for S355 at t = 20 (4.5.3.3):
// a = 3, l_eff 200 gives 2·261.73·3·200 = 314.08 kN < 352.51 kN.
TEST_F(TstubTensionTest, WeldsOfTheWeb) {
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  r.second = Plate(kGradeS355, 10.0, 0.0, 200.0);
  r.a_st = 3.0;
  ASSERT_EQ(Tstub_Calc_Resistance(&r, doc.f, 2, 1), 0) << Printed();
  const double f_vw = r.flange.material.tensile_strength / (std::sqrt(3.0) * 0.9 * 1.25);
  EXPECT_NEAR(r.F_T_Rd, 2.0 * f_vw * 3.0 * 200.0, 1.0);
  EXPECT_EQ(g_weld_governs, 1);
  EXPECT_TRUE(Printed_Has("Gesamttragfähigkeit des T-Stummelflanschs")) << Printed();
  // Thick welds do not govern; the no-weld-check flag skips them.
  g_weld_governs = 0;
  TstubRecord thick = r;
  thick.a_st = 8.0;
  Clear_Doc();
  ASSERT_EQ(Tstub_Calc_Resistance(&thick, doc.f, 1, 1), 0);
  EXPECT_NEAR(thick.F_T_Rd, 352512.0, 1.0);
  EXPECT_TRUE(Printed_Has("nicht maßgebend")) << Printed();
  EXPECT_EQ(g_weld_governs, 0);
  TstubRecord skipped = r;
  skipped.no_weld_check = 1;
  ASSERT_EQ(Tstub_Calc_Resistance(&skipped, nullptr, 0, 1), 0);
  EXPECT_NEAR(skipped.F_T_Rd, 352512.0, 1.0);
}

// The text form keeps every field, the no-weld-check flag included.
TEST_F(TstubTensionTest, TextFormRoundTrip) {
  TstubRecord r = Four_Bolts(TSTUB_FOUR_BOLTS_THESIS, 20.0);
  r.rows = 3;
  r.individual_row = 1;
  r.free_end = 1;
  r.end_plate_stiffener = 1;
  r.p = 85.0;
  r.e1 = 33.0;
  r.m1 = 31.0;
  r.w = 101.0;
  r.b_p = 280.0;
  r.b_st = 150.0;
  r.a_st = 6.0;
  r.backing_plate = 1;
  r.t_bp = 12.0;
  r.kind = TSTUB_EXTENDED;
  r.alternative_method = 1;
  r.t_2 = 25.0;
  r.t_w = 11.5;
  r.flush_end_plate = 1;
  r.no_weld_check = 1;
  r.l_stub = 1;
  r.one_bolt_in_extension = 1;
  r.F_t_Ed[0] = 1000.0;
  r.F_t_Ed[1] = 2000.0;
  r.F_t_Ed[2] = 3000.0;
  const std::string text = Text_Of(r, Tstub_Save_Record);
  TstubRecord back;
  Tstub_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Tstub_Load_Record), 0) << text;
  EXPECT_EQ(Text_Of(back, Tstub_Save_Record), text);
  EXPECT_EQ(back.no_weld_check, 1);
  EXPECT_EQ(back.one_bolt_in_extension, 1);
  EXPECT_EQ(back.rows, 3);
  EXPECT_DOUBLE_EQ(back.F_t_Ed[2], 3000.0);
  EXPECT_DOUBLE_EQ(back.second.thickness, 15.0);
  EXPECT_DOUBLE_EQ(back.t_bp, 12.0);
  // A cleared flag stays cleared.
  r.no_weld_check = 0;
  Tstub_Init_Record(&back);
  ASSERT_EQ(Read_Text(Text_Of(r, Tstub_Save_Record), &back, Tstub_Load_Record), 0);
  EXPECT_EQ(back.no_weld_check, 0);
  // Under the 2025 rules the one-bolt check is dropped.
  Set_Ec3_Edition(1);
  ASSERT_EQ(Read_Text(text, &back, Tstub_Load_Record), 0);
  EXPECT_EQ(back.one_bolt_in_extension, 0);
  Set_Ec3_Edition(0);
}

// A head of version 0 lacks the four-bolt values, w and the two flags:
// they keep the defaults of the head.
TEST_F(TstubTensionTest, TextFormOldHead) {
  TstubRecord r = Four_Bolts(TSTUB_FOUR_BOLTS_THESIS, 20.0);
  r.free_end = 1;
  r.w = 90.0;
  std::string text = Text_Of(r, Tstub_Save_Record);
  text.replace(3, 3, " 0\n");
  size_t at = 0;
  for (int i = 0; i < 4; ++i) at = text.find('\n', at) + 1;
  const size_t first = text.find(' ', at + 1);
  text.erase(first, text.find('\n', at) - first);
  TstubRecord back;
  Tstub_Init_Record(&back);
  back.w2 = 5.0;
  ASSERT_EQ(Read_Text(text, &back, Tstub_Load_Record), 0) << text;
  EXPECT_EQ(back.bolts_per_row, 0);
  EXPECT_EQ(back.four_bolt_method, TSTUB_FOUR_BOLTS_TEXTBOOK);
  EXPECT_EQ(back.w2, 0.0);
  EXPECT_EQ(back.w, 0.0);
  EXPECT_EQ(back.free_end, 0);
  EXPECT_EQ(back.individual_row, r.individual_row);
  EXPECT_DOUBLE_EQ(back.t_w, 10.0);
}

// Bad texts: newer versions, row counts outside 0..20, numbers that are not finite.
TEST_F(TstubTensionTest, TextFormRefusals) {
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  r.rows = 2;
  const std::string text = Text_Of(r, Tstub_Save_Record);
  TstubRecord back;
  Tstub_Init_Record(&back);
  // " 8\n 6\n ...": the versions lead.
  for (const char* version : {" 9\n", " 9999\n"}) {
    std::string t = text;
    t.replace(0, 3, version);
    EXPECT_EQ(Read_Text(t, &back, Tstub_Load_Record), 1) << version;
  }
  std::string head = text;
  head.replace(3, 3, " 7\n");
  EXPECT_EQ(Read_Text(head, &back, Tstub_Load_Record), 1);
  // The row count: the fifth number of the fourth line (l1 l2 e e1 rows ...).
  auto with_rows = [&](const char* rows) {
    size_t at = 0;
    for (int i = 0; i < 3; ++i) at = text.find('\n', at) + 1;
    std::string t = text;
    size_t pos = at;
    for (int k = 0; k < 4; ++k) pos = t.find(' ', pos + 1);
    const size_t end = t.find(' ', pos + 1);
    t.replace(pos, end - pos, rows);
    return t;
  };
  EXPECT_EQ(Read_Text(with_rows(" 2"), &back, Tstub_Load_Record), 0);
  for (const char* rows : {" 25", " -1", " 21"}) {
    TstubRecord target;
    Tstub_Init_Record(&target);
    EXPECT_EQ(Read_Text(with_rows(rows), &target, Tstub_Load_Record), 1) << rows;
    for (double f : target.F_t_Ed) EXPECT_EQ(f, 0.0);
  }
  // A row force "nan".
  std::string t = text;
  const size_t kind_line = t.find("\n 0 0 0.000000 0.000000\n");
  ASSERT_NE(kind_line, std::string::npos) << t;
  t.replace(kind_line, 24, "\n 0 0 nan 0.000000\n");
  EXPECT_EQ(Read_Text(t, &back, Tstub_Load_Record), 1);
}

TEST_F(TstubTensionTest, SettingsPredicateAndInputPrintout) {
  TstubRecord r = Two_Bolts(200.0, 200.0, 20.0, 40.0, 60.0);
  r.fracture = 1;
  r.weld_method = 0;
  PartialFactorRecord other = pf;
  TstubDocumentLink link{&other, 7, 1, &r, nullptr};
  Tstub_Attach_Settings(&link);
  EXPECT_EQ(r.partial_factors, &other);
  EXPECT_EQ(r.final_verdict, 1);
  EXPECT_EQ(r.weld_method, 1);
  EXPECT_EQ(r.fracture, 0);
  EXPECT_EQ(r.document_option, 7);
  EXPECT_EQ(r.utilisation_check, 1);
  // The L-stub rule needs given lengths or the extended part.
  r.l_stub = 1;
  EXPECT_EQ(Tstub_Option_Applies(&r), 1);
  r.lengths_given = 0;
  EXPECT_EQ(Tstub_Option_Applies(&r), 0);
  r.kind = TSTUB_EXTENDED;
  EXPECT_EQ(Tstub_Option_Applies(&r), 1);
  r.F_t_Ed[0] = 12345.0;
  Tstub_Print_Input(&r, doc.f, 0);
  EXPECT_TRUE(Printed_Has("╬HT-Stummelflansch╬r mit ")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\t,Ed╬r = 12.3 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("Nachweis des überstehenden Teils des Anschlussblechs (Stirnblech)")) << Printed();
  EXPECT_TRUE(Printed_Has("Berechnung als L-Stummelflansch")) << Printed();
}

}  // namespace
