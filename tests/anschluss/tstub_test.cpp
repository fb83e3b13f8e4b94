// The equivalent T-stub's geometry: m of Figure 6.8, e_min, alpha of Figure
// 6.11, the distance check, the patterns of EN 1993-1-8 Tables 6.4 and 6.6
// and of rows with four bolts, and the sums of rows and groups.

#include <cmath>
#include <string>

#include "anschluss/tstub.h"
#include "component_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class TstubTest : public ComponentTest {
 protected:
  // m 30, e 50, p 80, e1 40.
  static TstubRowLengths Row(int individual, int inner, int beside) {
    TstubRowLengths L{};
    L.individual_row = individual;
    L.inner_row = inner;
    L.beside_stiffener = beside;
    L.m = 30.0;
    L.e = 50.0;
    L.p = 80.0;
    L.e1 = 40.0;
    L.m2 = 40.0;
    return L;
  }
  static TstubRecord Head(int rows, int inner, int beside) {
    TstubRecord r;
    Tstub_Reset_Geometry(&r);
    r.bolts_per_row = 2;
    r.rows = rows;
    r.inner_row = inner;
    r.beside_stiffener = beside;
    r.m = 30.0;
    r.e = 50.0;
    r.p = 80.0;
    r.e1 = 40.0;
    r.m2 = 40.0;
    return r;
  }
};

// Table 6.4 for m 30, e 50, p 80, e1 40: inner row 2πm = 188.50 and 4m +
// 1.25e = 182.50; end row min(2πm, πm + 2e1) = 174.25 and min(4m + 1.25e,
// 2m + 0.625e + e1) = 131.25; in a group inner 2p = 160 and p = 80, end row
// min(πm + p, 2e1 + p) = 160 and min(2m + 0.625e + 0.5p, e1 + 0.5p) = 80.
TEST_F(TstubTest, ColumnFlangePatterns) {
  struct Case {
    int individual, inner;
    double cp, nc;
  };
  const Case cases[] = {{1, 1, 188.50, 182.50}, {1, 0, 174.25, 131.25}, {0, 1, 160.0, 80.0}, {0, 0, 160.0, 80.0}};
  for (int edition : {0, 1}) {
    Set_Ec3_Edition(edition);
    for (const Case& c : cases) {
      TstubRowLengths L = Row(c.individual, c.inner, 0);
      Tstub_Lengths_Column_Flange(&L, doc.f, 2);
      EXPECT_NEAR(c.inner ? L.l_cp_i : L.l_cp_a, c.cp, 0.005) << edition << c.individual << c.inner;
      EXPECT_NEAR(c.inner ? L.l_nc_i : L.l_nc_a, c.nc, 0.005) << edition << c.individual << c.inner;
    }
  }
  // Without e1 the end row takes 2πm and 4m + 1.25e.
  TstubRowLengths L = Row(1, 0, 0);
  L.e1 = 0.0;
  Tstub_Lengths_Column_Flange(&L, nullptr, 0);
  EXPECT_NEAR(L.l_cp_a, 2.0 * kPi * 30.0, 1e-9);
  EXPECT_NEAR(L.l_nc_a, 182.5, 1e-9);
  EXPECT_TRUE(Printed_Has("l╬\\eff,nc,i╬r = 4" + std::string(g_oli_mult_dot) + "m + 1.25")) << Printed();
  // Beside a stiffener: alpha·m with alpha of Figure 6.11; in a group
  // 0.5p + alpha·m - (2m + 0.625e), and the end row beside it does not count.
  Set_Ec3_Edition(0);
  const double alpha = Tstub_Alpha_Factor(nullptr, 0, 30.0, 50.0, 40.0);
  L = Row(1, 1, 1);
  Tstub_Lengths_Column_Flange(&L, nullptr, 0);
  EXPECT_NEAR(L.l_cp_si, 188.50, 0.005);
  EXPECT_NEAR(L.l_nc_si, alpha * 30.0, 1e-9);
  L = Row(0, 1, 1);
  Tstub_Lengths_Column_Flange(&L, nullptr, 0);
  EXPECT_NEAR(L.l_cp_si, kPi * 30.0 + 80.0, 1e-9);
  EXPECT_NEAR(L.l_nc_si, 40.0 + alpha * 30.0 - 91.25, 1e-9);
  L = Row(0, 0, 1);
  Tstub_Lengths_Column_Flange(&L, nullptr, 0);
  EXPECT_EQ(L.l_cp_sa, 0.0);
  EXPECT_EQ(L.l_nc_sa, 0.0);
  // The end row beside a stiffener: 2010 e1 + alpha·m - (2m + 0.625e); the
  // 2025 rules limit it to alpha·m.
  L = Row(1, 0, 1);
  Tstub_Lengths_Column_Flange(&L, nullptr, 0);
  EXPECT_NEAR(L.l_nc_sa, 40.0 + alpha * 30.0 - 91.25, 1e-9);
  EXPECT_NEAR(L.l_cp_sa, 174.25, 0.005);
}

// Table 6.6: the same patterns between the flanges; the extended part with
// m_x 30, e_x 40, e 50, w 100, b_p 200: min(2πm_x, πm_x + w, πm_x + 2e) =
// 188.50 and min(4m_x + 1.25e_x, e + 2m_x + 0.625e_x, 0.5b_p, 0.5w + 2m_x +
// 0.625e_x) = min(170, 135, 100, 135) = 100.
TEST_F(TstubTest, EndPlatePatterns) {
  TstubRowLengths L = Row(1, 0, 1);
  L.m1 = 30.0;
  L.e1 = 40.0;
  L.w = 100.0;
  L.b_p = 200.0;
  Tstub_Lengths_End_Plate(&L, doc.f, 2);
  EXPECT_NEAR(L.l_cp_sa, 188.50, 0.005);
  EXPECT_NEAR(L.l_nc_sa, 100.0, 1e-9);
  EXPECT_TRUE(Printed_Has("äußere Schraubenreihe neben dem Trägerzugflansch, ohne Stirnblechsteife\n")) << Printed();
  // w not given: b_p - 2e, the same here.
  L.w = 0.0;
  Tstub_Lengths_End_Plate(&L, nullptr, 0);
  EXPECT_NEAR(L.l_nc_sa, 100.0, 1e-9);
  // The group's end row without e1: 2010 πm + p and 2m + 0.625e + 0.5p,
  // 2025 2p and p.
  L = Row(0, 0, 0);
  L.e1 = 0.0;
  Tstub_Lengths_End_Plate(&L, nullptr, 0);
  EXPECT_NEAR(L.l_cp_a, 174.25, 0.005);
  EXPECT_NEAR(L.l_nc_a, 131.25, 1e-9);
  Set_Ec3_Edition(1);
  Tstub_Lengths_End_Plate(&L, nullptr, 0);
  EXPECT_NEAR(L.l_cp_a, 160.0, 1e-9);
  EXPECT_NEAR(L.l_nc_a, 80.0, 1e-9);
  // A stiffened extension under the 2025 rules: a row beside a stiffener at
  // m_x, min(2πm, πm + 2e_x) and min(alpha·m, alpha·m - (2m + 0.625e) + e_x).
  L = Row(1, 0, 1);
  L.m1 = 40.0;
  L.e1 = 40.0;
  L.end_plate_stiffener = 1;
  Tstub_Lengths_End_Plate(&L, nullptr, 0);
  const double alpha = Tstub_Alpha_Factor(nullptr, 0, 30.0, 50.0, 40.0);
  EXPECT_NEAR(L.l_cp_sa, std::min(2.0 * kPi * 30.0, kPi * 30.0 + 80.0), 1e-9);
  EXPECT_NEAR(L.l_nc_sa, std::min(alpha * 30.0, alpha * 30.0 - 91.25 + 40.0), 1e-9);
}

// alpha of Figure 6.11 (2010 rules) at lambda_1 0.4, lambda_2 0.6: the curve
// alpha = 6.0847 passes the point (below alpha = 6.3 the family's exponent is
// alpha/sqrt(2)), the digitised chart between its curves 6.2832 (0.37) and 6
// (0.43) gives 6.14; the bounds 4.45 and 8.
TEST_F(TstubTest, AlphaUnderThe2010Rules) {
  const double alpha = Tstub_Alpha_Factor(doc.f, 2, 40.0, 60.0, 60.0);
  EXPECT_NEAR(alpha, 6.0847, 0.0001);
  const double chart = Tstub_Alpha_From_Chart(0.4, 0.6);
  EXPECT_NEAR(chart, 6.1416, 0.0005);
  EXPECT_LT(std::fabs(alpha - chart), 0.1);
  EXPECT_NEAR(Tstub_Alpha_Scan(0.4, 0.6), alpha, 0.01);
  EXPECT_TRUE(Printed_Has("║ = 6.08 aus Bild 6.11 mit ┼╬\\1╬r = 0.400, ┼╬\\2╬r = 0.600\n")) << Printed();
  struct Case {
    double m, e, m2, alpha;
  };
  const Case cases[] = {
      {80.0, 20.0, 170.0, 4.45},  // lambda_2 1.7 >= 1.636, lambda_1 0.8 >= 0.7353
      {20.0, 80.0, 100.0, 8.0},   // lambda_1 0.2 below the alpha = 8 curve
      {30.0, 50.0, 0.0, 8.0},     // m2 = 0
      {0.0, 50.0, 40.0, -1.0},    // no m
  };
  for (const Case& c : cases) EXPECT_NEAR(Tstub_Alpha_Factor(nullptr, 0, c.m, c.e, c.m2), c.alpha, 1e-12) << c.m;
  EXPECT_EQ(Tstub_Alpha_From_Chart(0.95, 0.6), -1.0);
}

// alpha of Figure 6.11 (2010 rules) against readings of the chart, each
// within 1 % and never above it. Where a curve runs flat (lambda_2 at least
// lambda_2,lim = alpha·lambda_1,lim/2) the chart is exact: alpha·m = 4m +
// 1.25e, so alpha = 2.75 + 1.25/lambda_1.
TEST_F(TstubTest, AlphaAgainstReadingsOfTheChart) {
  Set_Ec3_Edition(0);
  struct Reading {
    double m, e, m2, alpha;
    const char* source;
  };
  const Reading readings[] = {
      // lambda_1 0.340, lambda_2 0.306.
      {38.6, 75.0, 34.8, 7.5, "SCI P398, worked example C.1, end-plate row below the tension flange"},
      // lambda_1 1.25/4.75 = 0.2632, lambda_2 1.2 above lambda_2,lim 0.987.
      {26.316, 73.684, 120.0, 7.5, "flat part of the curve 7.5, exact"},
      // lambda_1 1.25/3.25 = 0.3846, lambda_2 1.2 above lambda_2,lim 1.154.
      {38.462, 61.538, 120.0, 6.0, "flat part of the curve 6, exact"},
      // lambda_1 0.5, lambda_2 1.4 above lambda_2,lim 1.3125.
      {50.0, 50.0, 140.0, 5.25, "flat part of the curve 5.25, exact"},
  };
  for (const Reading& r : readings) {
    const double alpha = Tstub_Alpha_Factor(nullptr, 0, r.m, r.e, r.m2);
    EXPECT_NEAR(alpha, r.alpha, 0.01 * r.alpha) << r.source;
    EXPECT_LE(alpha, r.alpha + 1e-3) << r.source;
  }
}

// Zoetemeijer's curves (exponent alpha/sqrt(2)) read the chart high near
// alpha = 8; the representation never reads above them anywhere on the
// chart, and they agree where alpha/sqrt(2) is the steeper exponent.
TEST_F(TstubTest, AlphaNeverAboveZoetemeijersCurves) {
  Set_Ec3_Edition(0);
  auto zoetemeijer_l1 = [](double a, double l2) {
    double l1lim = 1.25 / (a - 2.75);
    double l2lim = a * l1lim / 2.0;
    return l2 >= l2lim ? l1lim : l1lim + (1.0 - l1lim) * std::pow(1.0 - l2 / l2lim, a / std::sqrt(2.0));
  };
  auto zoetemeijer = [&](double l1, double l2) {
    if (l1 >= zoetemeijer_l1(4.45, l2)) return 4.45;
    if (l1 <= zoetemeijer_l1(8.0, l2)) return 8.0;
    double lo = 4.45, hi = 8.0;
    for (int i = 0; i < 60; ++i) (zoetemeijer_l1(0.5 * (lo + hi), l2) > l1 ? lo : hi) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
  };
  for (double l1 = 0.20; l1 < 0.9; l1 += 0.05) {
    for (double l2 = 0.05; l2 < 1.45; l2 += 0.05) {
      const double alpha = Tstub_Alpha_Factor(nullptr, 0, 100.0 * l1, 100.0 * (1.0 - l1), 100.0 * l2);
      const double z = zoetemeijer(l1, l2);
      EXPECT_LE(alpha, z + 1e-6) << l1 << " " << l2;
      if (z < 6.0) {
        EXPECT_NEAR(alpha, z, 1e-6) << l1 << " " << l2;
      }
    }
  }
}

// Every combination asks for the alpha of the same rows again: the answer
// given again, after a run without a document too, is the same value with
// the same printed line, whatever was asked in between.
TEST_F(TstubTest, AlphaAskedAgainIsTheSame) {
  Set_Ec3_Edition(0);
  const double first = Tstub_Alpha_Factor(nullptr, 0, 40.0, 60.0, 60.0);
  for (int k = 0; k < 40; ++k) Tstub_Alpha_Factor(nullptr, 0, 30.0 + 0.5 * k, 60.0, 60.0);
  EXPECT_EQ(Tstub_Alpha_Factor(nullptr, 0, 40.0, 60.0, 60.0), first);
  EXPECT_EQ(Tstub_Alpha_Factor(doc.f, 1, 40.0, 60.0, 60.0), first);
  EXPECT_TRUE(Printed_Has(" ║ = 6.08 aus Bild 6.11 mit ┼╬\\1╬r = 0.400, ┼╬\\2╬r = 0.600\n")) << Printed();
  // The 2025 closed form for the same rows: 4 + 1.67·1.5·(40/60)^(2/3) =
  // 5.91, not the 2010 value kept before.
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Tstub_Alpha_Factor(nullptr, 0, 40.0, 60.0, 60.0), 4.0 + 1.67 * 1.5 * std::pow(40.0 / 60.0, 2.0 / 3.0),
              1e-12);
  Set_Ec3_Edition(0);
  EXPECT_EQ(Tstub_Alpha_Factor(nullptr, 0, 40.0, 60.0, 60.0), first);
}

// 2025 rules: alpha = max(4 + 1.25e/m, min(4 + 1.67(e/m)(m/m2)^(2/3), 8)):
// e/m = 1, m2 = m: 5.67 > 5.25; e/m = 3.5, m2 = 2m: 8.375 > 7.68, not capped.
TEST_F(TstubTest, AlphaUnderThe2025Rules) {
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Tstub_Alpha_Factor(doc.f, 2, 30.0, 30.0, 30.0), 5.67, 1e-12);
  EXPECT_NEAR(Tstub_Alpha_Factor(doc.f, 2, 20.0, 70.0, 40.0), 8.375, 1e-12);
  EXPECT_NEAR(Tstub_Alpha_Factor(nullptr, 0, 30.0, 200.0, 10.0), 4.0 + 1.25 * 200.0 / 30.0, 1e-12);
  EXPECT_EQ(Tstub_Alpha_Factor(nullptr, 0, 30.0, 50.0, 0.0), 0.0);
  EXPECT_TRUE(Printed_Has(" < 4+1.25")) << Printed();
  EXPECT_TRUE(Printed_Has("= 8.38")) << Printed();
}

TEST_F(TstubTest, DistanceCheck) {
  // e 8 < d_p/2 = 18.5 refuses with one box when asked.
  TstubRecord r = Head(1, 1, 0);
  r.e = 8.0;
  EXPECT_EQ(Tstub_Check_Distances(&r, TSTUB_COLUMN_FLANGE, 37.0, doc.f, 1), 1);
  EXPECT_EQ(Log_Lines_With("MSG Äquivalenter T-Stummel - Stützenflansch:"), 1);
  EXPECT_TRUE(Printed_Has("Äquivalenter T-Stummel: Abstand der Schraubenachse zum Rand e = 8.0 mm < d╬\\p╬r/2 = 18.5 mm\n"))
      << Printed();
  // Mode 2 writes the line but never refuses, and shows no box.
  Platform_Log_Clear();
  r.distance_check_mode = TSTUB_CHECK_REPORT;
  EXPECT_EQ(Tstub_Check_Distances(&r, TSTUB_COLUMN_FLANGE, 37.0, doc.f, 1), 0);
  EXPECT_EQ(Log_Lines_With("MSG Äquivalenter T-Stummel"), 0);
  EXPECT_EQ(Printed_Count("zum Rand e = 8.0 mm"), 2);
  // Mode 0 checks no distance, but still refuses a four-bolt group under a
  // method other than the textbook's.
  r.distance_check_mode = TSTUB_CHECK_NONE;
  EXPECT_EQ(Tstub_Check_Distances(&r, TSTUB_END_PLATE, 37.0, nullptr, 0), 0);
  TstubRecord g = Head(3, 0, 1);
  g.bolts_per_row = 4;
  g.four_bolt_method = TSTUB_FOUR_BOLTS_THESIS;
  g.distance_check_mode = TSTUB_CHECK_NONE;
  EXPECT_EQ(Tstub_Check_Distances(&g, TSTUB_END_PLATE, 37.0, nullptr, 0), 1);
  g.four_bolt_method = TSTUB_FOUR_BOLTS_TEXTBOOK;
  EXPECT_EQ(Tstub_Check_Distances(&g, TSTUB_END_PLATE, 37.0, nullptr, 0), 0);
  // A column flange with four bolts per row is taken with two.
  TstubRecord c = Head(1, 1, 0);
  c.bolts_per_row = 4;
  EXPECT_EQ(Tstub_Check_Distances(&c, TSTUB_COLUMN_FLANGE, 20.0, nullptr, 0), 0);
  EXPECT_EQ(c.bolts_per_row, 2);
  // The pitch of a group against d_p, m2 of a single row beside a stiffener against d_p/2.
  TstubRecord p = Head(2, 0, 0);
  p.p = 30.0;
  EXPECT_EQ(Tstub_Check_Distances(&p, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0), 1);
  TstubRecord s = Head(1, 1, 1);
  s.m2 = 15.0;
  EXPECT_EQ(Tstub_Check_Distances(&s, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0), 1);
  // The extended part makes a single individual row beside the flange.
  TstubRecord x = Head(3, 1, 0);
  x.m1 = 30.0;
  EXPECT_EQ(Tstub_Check_Distances(&x, TSTUB_EXTENDED, 37.0, nullptr, 0), 0);
  EXPECT_EQ(x.rows, 1);
  EXPECT_EQ(x.individual_row, 1);
  EXPECT_EQ(x.inner_row, 0);
  EXPECT_EQ(x.beside_stiffener, 1);
}

// Groups: each row counted once. End plate, 3 rows: l_a + 2·l_i, with a row
// beside the tension flange l_a + l_si + l_i.
TEST_F(TstubTest, GroupSums) {
  TstubRecord r = Head(3, 0, 0);
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_END_PLATE, 20.0, doc.f, 2, 0), 0);
  EXPECT_NEAR(r.l_eff_1, 80.0 + 2.0 * 80.0, 1e-9);  // min(160 + 2·160, 80 + 2·80)
  EXPECT_NEAR(r.l_eff_2, 240.0, 1e-9);
  const std::string dot = g_oli_mult_dot;
  EXPECT_TRUE(Printed_Has("▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + 2" + dot + "l╬\\eff,cp,i╬r = 480.0 mm\n")) << Printed();
  const double alpha = Tstub_Alpha_Factor(nullptr, 0, 30.0, 50.0, 40.0);
  r = Head(3, 0, 1);
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_END_PLATE, 20.0, nullptr, 0, 0), 0);
  const double cp = 160.0 + (kPi * 30.0 + 80.0) + 160.0;
  const double nc = 80.0 + (40.0 + alpha * 30.0 - 91.25) + 80.0;
  EXPECT_NEAR(r.l_eff_2, nc, 1e-9);
  EXPECT_NEAR(r.l_eff_1, std::min(cp, nc), 1e-9);
  // A group of two with the row beside the flange: l_a + l_si.
  r = Head(2, 0, 1);
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_COLUMN_FLANGE, 20.0, nullptr, 0, 0), 0);
  EXPECT_NEAR(r.l_eff_2, 80.0 + (40.0 + alpha * 30.0 - 91.25), 1e-9);
  // Groups of four-bolt rows are not covered.
  r = Head(3, 0, 1);
  r.bolts_per_row = 4;
  r.w2 = 40.0;
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_END_PLATE, 20.0, nullptr, 0, 0), 0);
  EXPECT_EQ(r.l_eff_1, 0.0);
  EXPECT_EQ(r.l_eff_2, 0.0);
  // Given lengths stay; a refused check leaves -1.
  r = Head(1, 1, 0);
  r.lengths_given = 1;
  r.l_eff_1 = 12.0;
  r.l_eff_2 = 13.0;
  EXPECT_EQ(Tstub_Effective_Lengths(&r, TSTUB_COLUMN_FLANGE, 20.0, nullptr, 0, 0), 1);
  EXPECT_EQ(r.l_eff_1, 12.0);
  r = Head(1, 1, 0);
  r.e = 5.0;
  EXPECT_EQ(Tstub_Effective_Lengths(&r, TSTUB_COLUMN_FLANGE, 20.0, nullptr, 0, 0), 1);
  EXPECT_EQ(r.l_eff_1, -1.0);
  EXPECT_EQ(r.l_eff_2, -1.0);
}

// HEB 240 column flange with the gauge w = 100: e = (240 - 100)/2 = 70, m =
// 0.5·(240 - 10) - 0.8·21 - 70 = 28.2 mm (Figure 6.8); inner row l_eff,cp =
// 2πm = 177.19 and l_eff,nc = 4m + 1.25e = 200.30 mm; end row with e1 = 50:
// 177.19 and min(200.30, 2m + 0.625e + e1) = 150.15 mm (Table 6.4).
TEST_F(TstubTest, Heb240ColumnFlange) {
  const double m = Tstub_Bolt_Distance_M(TSTUB_COLUMN_FLANGE, 240.0, 10.0, 0.8 * 21.0, 70.0, 0.0, 0.0, doc.f, 2);
  EXPECT_NEAR(m, 28.2, 1e-9);
  EXPECT_TRUE(Printed_Has("= 28.2 mm,  e = 70.0 mm,  w╬\\s╬r = 16.8 mm\n")) << Printed();
  TstubRecord r;
  Tstub_Reset_Geometry(&r);
  r.bolts_per_row = 2;
  r.individual_row = 1;
  r.inner_row = 1;
  r.m = m;
  r.e = 70.0;
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_COLUMN_FLANGE, 37.0, doc.f, 1, 0), 0);
  EXPECT_NEAR(r.l_eff_1, 2.0 * kPi * 28.2, 1e-9);
  EXPECT_NEAR(r.l_eff_1, 177.19, 0.005);
  EXPECT_NEAR(r.l_eff_2, 200.30, 1e-9);
  EXPECT_TRUE(Printed_Has("für Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 200.3 mm\n")) << Printed();
  r.inner_row = 0;
  r.e1 = 50.0;
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0, 0), 0);
  EXPECT_NEAR(r.l_eff_1, 150.15, 1e-9);
  EXPECT_NEAR(r.l_eff_2, 150.15, 1e-9);
  // The circular patterns alone.
  ASSERT_EQ(Tstub_Effective_Lengths(&r, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0, 1), 0);
  EXPECT_NEAR(r.l_eff_1, 177.19, 0.005);
}

TEST_F(TstubTest, DistancesMAndEmin) {
  // Kind 2 takes m1 and e1 as they are; a user m of 0.0009 is ignored.
  EXPECT_EQ(Tstub_Bolt_Distance_M(TSTUB_EXTENDED, 240.0, 10.0, 16.8, 70.0, 33.0, 0.0, nullptr, 0), 33.0);
  EXPECT_EQ(Tstub_Bolt_Distance_M(TSTUB_COLUMN_FLANGE, 240.0, 10.0, 15.0, 70.0, 0.0, 0.0009, nullptr, 0), 30.0);
  EXPECT_EQ(Tstub_Bolt_Distance_M(TSTUB_COLUMN_FLANGE, 240.0, 10.0, 15.0, 70.0, 0.0, 25.0, nullptr, 0), 25.0);
  EXPECT_EQ(Tstub_Bolt_Distance_M(TSTUB_COLUMN_FLANGE, 240.0, 10.0, 15.0, 100.0, 0.0, 0.0, doc.f, 2), 0.0);
  EXPECT_TRUE(Printed_Has("Abstand m ¾ 0  ê  Fehler")) << Printed();
  EXPECT_EQ(Tstub_Edge_Distance_Emin(TSTUB_EXTENDED, 240.0, 200.0, 70.0, 45.0, nullptr, 0), 45.0);
  EXPECT_EQ(Tstub_Edge_Distance_Emin(TSTUB_END_PLATE, 240.0, 0.0, 70.0, 45.0, nullptr, 0), 70.0);
  EXPECT_EQ(Tstub_Edge_Distance_Emin(TSTUB_END_PLATE, 240.0, 260.0, 70.0, 45.0, nullptr, 0), 70.0);
  EXPECT_EQ(Tstub_Edge_Distance_Emin(TSTUB_END_PLATE, 240.0, 200.0, 70.0, 45.0, nullptr, 0), 50.0);
}

// Four bolts, extended part (textbook): w3 40, w2 60, m_x 30, e_x 40. With
// b_p 300 (w1 100) cp2 = πm_x + 2w2 + w1 = 314.25 is not below cp1 =
// 2(πm_x + w2) = 308.50 and is left out; nc2 = 195 < nc1 = 230 counts.
TEST_F(TstubTest, FourBoltExtendedPart) {
  TstubRowLengths L{};
  L.individual_row = 1;
  L.beside_stiffener = 1;
  L.m1 = 30.0;
  L.e1 = 40.0;
  L.e = 40.0;
  L.w2 = 60.0;
  L.b_p = 300.0;
  Tstub_Lengths_Four_Bolts(&L, doc.f, 2, TSTUB_FOUR_BOLTS_TEXTBOOK);
  EXPECT_NEAR(L.l_cp_sa, kPi * 30.0 + 200.0, 1e-9);  // cp3 294.25
  EXPECT_NEAR(L.l_nc_sa, 150.0, 1e-9);               // nc5 = w2 + w3 + 0.5w1
  EXPECT_TRUE(Printed_Has("l╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,3╬r, l╬\\eff,cp,4╬r) = 294.2 mm\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r, "
                          "l╬\\eff,nc,5╬r) = 150.0 mm\n"))
      << Printed();
  // b_p 400 (w1 200): nc2 = 245 is not below nc1 = 230 either.
  L.b_p = 400.0;
  Tstub_Lengths_Four_Bolts(&L, doc.f, 2, TSTUB_FOUR_BOLTS_TEXTBOOK);
  EXPECT_NEAR(L.l_nc_sa, 185.0, 1e-9);  // nc3 = 2m_x + 0.625e_x + w2 + w3
  EXPECT_TRUE(Printed_Has("min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r, l╬\\eff,nc,5╬r) = 185.0 mm\n")) << Printed();
  // Under the other methods an inner row away from a stiffener has no pattern.
  TstubRowLengths I{};
  I.individual_row = 1;
  I.inner_row = 1;
  I.m = 30.0;
  I.e = 40.0;
  I.w2 = 60.0;
  Tstub_Lengths_Four_Bolts(&I, nullptr, 0, TSTUB_FOUR_BOLTS_REPORT);
  EXPECT_EQ(I.l_cp_i, 0.0);
  Tstub_Lengths_Four_Bolts(&I, nullptr, 0, TSTUB_FOUR_BOLTS_TEXTBOOK);
  EXPECT_NEAR(I.l_nc_i, 4.0 * 30.0 + 1.25 * 100.0, 1e-9);
}

TEST_F(TstubTest, FourBoltNote) {
  Tstub_Print_Four_Bolt_Note(TSTUB_FOUR_BOLTS_TEXTBOOK, 1, doc.f, 2);
  Tstub_Print_Four_Bolt_Note(TSTUB_FOUR_BOLTS_THESIS, 2, doc.f, 1);
  Tstub_Print_Four_Bolt_Note(TSTUB_FOUR_BOLTS_REPORT, 0, nullptr, 2);
  EXPECT_TRUE(Printed_Has("IH2-Anschluss: ╬tStirnblechverbindung ohne Überstand")) << Printed();
  EXPECT_TRUE(Printed_Has("╬tDie Bemessung erfolgt nach Verfahren 2 (Fachbuch).\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Die Bemessung erfolgt nach Verfahren 1 (Dissertation).\n")) << Printed();
  EXPECT_TRUE(Printed_Has("im EC 3-1-8 ╬_nicht╬r behandelt.\n")) << Printed();
}

}  // namespace

TEST_F(TstubTest, DistanceBoxesNameTheirTstub) {
  // Without a printout the boxes still name the T-stub the check is of.
  struct Case {
    int kind;
    const char* box;
  };
  const Case cases[] = {
      {TSTUB_COLUMN_FLANGE, "MSG Äquivalenter T-Stummel - Stützenflansch:"},
      {TSTUB_END_PLATE, "MSG Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):"},
      {TSTUB_EXTENDED, "MSG Äquivalenter T-Stummel - Stirnblech (Überstand):"},
  };
  for (const Case& c : cases) {
    Platform_Log_Clear();
    TstubRecord r = Head(1, 1, 0);
    r.e = 8.0;
    r.e1 = 8.0;
    EXPECT_EQ(Tstub_Check_Distances(&r, c.kind, 37.0, nullptr, 1), 1) << c.box;
    EXPECT_GE(Log_Lines_With(c.box), 1) << c.box;
    EXPECT_EQ(Log_Lines_With("MSG Äquivalenter T-Stummel"), Log_Lines_With(c.box)) << c.box;
  }
}
