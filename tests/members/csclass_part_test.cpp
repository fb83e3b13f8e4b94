// Classification of one plate part against EN 1993-1-1 Table 5.2 (both
// editions) and EN 1999-1-1 Table 6.2, the stress-dependent class-3 limit,
// the utilisation and the printout.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "csclass_fixture.h"

namespace {

using PartClass = CsclassTest;

struct PartCase {
  const char* what;
  int edition;
  PlatePartKind kind;
  double c_t, alpha;
  int expected_class;
  double expected_limit;  // the limit of utilisation class 3 (0: not checked)
};

// S235, E 210000: epsilon = 1, so every limit reads as c/t.
TEST_F(PartClass, SteelLimitsOfBothEditions) {
  const PartCase cases[] = {
      // Table 5.2, internal part in compression: 33 / 38 / 42; 2025: 28 / 34 / 38.
      {"compression 33, 2010", 0, PART_INTERNAL, 33.0, 1000.0, 1, 42.0},
      {"compression 33.01, 2010", 0, PART_INTERNAL, 33.01, 1000.0, 2, 42.0},
      {"compression 33, 2025", 1, PART_INTERNAL, 33.0, 1000.0, 2, 38.0},
      {"compression 38.5, 2025", 1, PART_INTERNAL, 38.5, 1000.0, 4, 38.0},
      // alpha 1500 counts as uniform compression.
      {"alpha 1500", 0, PART_INTERNAL, 33.0, 1500.0, 1, 42.0},
      // Bending, alpha 0.5 +- 0.009: 72 / 83 / 124 (2025: 121).
      {"bending 72", 0, PART_INTERNAL, 72.0, 0.509, 1, 124.0},
      {"bending 72.01", 0, PART_INTERNAL, 72.01, 0.491, 2, 124.0},
      {"bending 2025", 1, PART_INTERNAL, 122.0, 0.5, 4, 121.0},
      // alpha 0.52: 396/(13·0.52 − 1) = 396/5.76 = 68.75.
      {"alpha 0.52 at the limit", 0, PART_INTERNAL, 68.75, 0.52, 1, 0.0},
      {"alpha 0.52 above", 0, PART_INTERNAL, 68.76, 0.52, 2, 0.0},
      // alpha 0.4: 36/0.4 = 90, 41.5/0.4 = 103.75.
      {"alpha 0.4", 0, PART_INTERNAL, 103.0, 0.4, 2, 0.0},
      // 2025, alpha 0.8: 126/(5.5·0.8 − 1) = 37.06, 188/(6.53·0.8 − 1) = 44.36.
      {"alpha 0.8, 2025", 1, PART_INTERNAL, 40.0, 0.8, 2, 0.0},
      // Not compressed: class 0.
      {"alpha 0.009", 0, PART_INTERNAL, 50.0, 0.009, 0, 0.0},
      {"negative alpha of an internal part", 0, PART_INTERNAL, 50.0, -0.6, 0, 0.0},
      {"zero ratio", 0, PART_INTERNAL, 0.0, 1000.0, 0, 0.0},
      // Outstand in compression: 9 / 10 / 14.
      {"outstand 9", 0, PART_OUTSTAND, 9.0, 1000.0, 1, 14.0},
      {"outstand 14.02", 0, PART_OUTSTAND, 14.02, 1000.0, 4, 14.0},
      // Tip compressed, alpha 0.6: 9/0.6 = 15, 10/0.6 = 16.67;
      // psi = −0.667, k = 0.57 + 0.14 + 0.0311 = 0.7411, 21·√0.7411 = 18.08.
      {"outstand, tip compressed", 0, PART_OUTSTAND, 16.0, 0.6, 2, 21.0 * std::sqrt(0.57 + 0.14 + 0.07 * 4.0 / 9.0)},
      // Root compressed, alpha −0.6 (EN 1993-1-5 Table 4.2):
      // k = 1.7 − 5ψ + 17.1ψ² = 1.7 + 3.333 + 7.6 = 12.633, 21·√12.633 = 74.64;
      // 10/(0.6·√0.6) = 21.52.
      {"outstand, root compressed", 0, PART_OUTSTAND, 74.6, -0.6, 3, 21.0 * std::sqrt(1.7 + 10.0 / 3.0 + 7.6)},
      {"outstand, root compressed, above", 0, PART_OUTSTAND, 74.7, -0.6, 4, 0.0},
      // Tube: 50 / 70 / 90 (ε²); 2025 in bending 140.
      {"tube 90", 0, PART_CIRCULAR_HOLLOW, 90.0, 1000.0, 3, 90.0},
      {"tube 90.1", 0, PART_CIRCULAR_HOLLOW, 90.1, 1000.0, 4, 90.0},
      {"tube bending 2010", 0, PART_CIRCULAR_HOLLOW, 100.0, 0.5, 4, 90.0},
      {"tube bending 2025", 1, PART_CIRCULAR_HOLLOW, 100.0, 0.5, 3, 140.0},
      // 2025, alpha 0.8 (psi = −0.25): 2520/(5·(−0.25) + 23) = 115.86.
      {"tube alpha 0.8, 2025", 1, PART_CIRCULAR_HOLLOW, 100.0, 0.8, 3, 2520.0 / 21.75},
      // Angles, Table 5.2 sheet 3: h/t ≤ 15ε, (b + h)/2t ≤ 11.5ε; only class 3 or 4.
      {"angle condition 1", 0, PART_ANGLE_COND1, 12.0, 1000.0, 3, 15.0},
      {"angle condition 2", 0, PART_ANGLE_COND2, 12.0, 1000.0, 4, 11.5},
  };
  MaterialRecord s235 = Steel(235.0);
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.what);
    Set_Ec3_Edition(c.edition);
    double u = -1.0;
    EXPECT_EQ(Csclass_Part_Class(&s235, c.kind, 0, c.c_t, c.alpha, 0.0, 0.0, 3, &u, nullptr, 0, nullptr),
              c.expected_class);
    if (c.expected_limit > 0.0) {
      EXPECT_NEAR(u, c.c_t / c.expected_limit, 1e-9);
    }
    if (c.expected_class == 0) {
      EXPECT_EQ(u, 0.0);
    }
  }
}

// The class-3 limit of an internal part under compression and bending is
// that of EN 1993-1-1 Table 5.2, 42/(0.67 + 0.33ψ), not 126/(2 + ψ), which
// lies up to 2 % above it. alpha 0.8: psi = 1 − 1/0.8 = −0.25;
// 42/(0.67 − 0.0825) = 71.49 (126/1.75 = 72.00). At ψ ≤ −1: 62(1 − ψ)√(−ψ).
TEST_F(PartClass, InternalClass3OfTheTwoThousandTenRulesIsThatOfTheStandard) {
  MaterialRecord s235 = Steel(235.0);
  const double en = 42.0 / (0.67 + 0.33 * -0.25);
  double u = 0.0;
  EXPECT_EQ(Csclass_Part_Class(&s235, PART_INTERNAL, 0, 71.4, 0.8, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 3);
  EXPECT_NEAR(u, 71.4 / en, 1e-12);
  EXPECT_NEAR(en, 71.49, 0.005);
  EXPECT_EQ(Csclass_Part_Class(&s235, PART_INTERNAL, 0, 71.6, 0.8, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 4);
  // alpha 0.25: psi = −3: 62·4·√3 = 429.5.
  EXPECT_EQ(Csclass_Part_Class(&s235, PART_INTERNAL, 0, 429.0, 0.25, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 3);
  EXPECT_NEAR(u, 429.0 / (62.0 * 4.0 * std::sqrt(3.0)), 1e-12);
  // psi is held at −3: alpha 0.2 (psi −4) has the same class-3 limit.
  EXPECT_EQ(Csclass_Part_Class(&s235, PART_INTERNAL, 0, 429.0, 0.2, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 3);
  EXPECT_NEAR(u, 429.0 / (62.0 * 4.0 * std::sqrt(3.0)), 1e-12);
  // The 2025 rules as they stand: 38/(0.608 + 0.343ψ + 0.049ψ²) and 60.5(1 − ψ).
  Set_Ec3_Edition(1);
  Csclass_Part_Class(&s235, PART_INTERNAL, 0, 50.0, 0.8, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 50.0 / (38.0 / (0.608 - 0.343 * 0.25 + 0.049 * 0.0625)), 1e-12);
  Csclass_Part_Class(&s235, PART_INTERNAL, 0, 50.0, 0.25, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 50.0 / (60.5 * 4.0), 1e-12);
}

// An outstand whose supported edge is the most compressed: below ψ = −1 the
// buckling factor stays at its value at ψ = −1, 23.8 (EN 1993-1-5 Table 4.2
// ends there); alpha −0.25 gives ψ = −3, lim3 = 21·√23.8 = 102.45 rather than
// 21·√170.6 = 274.3 of the extrapolated parabola.
TEST_F(PartClass, RootCompressedOutstandKeepsItsBucklingFactorBelowMinusOne) {
  MaterialRecord s235 = Steel(235.0);
  const double lim3 = 21.0 * std::sqrt(23.8);
  EXPECT_NEAR(lim3, 102.45, 0.005);
  double u = 0.0;
  EXPECT_EQ(Csclass_Part_Class(&s235, PART_OUTSTAND, 0, 102.0, -0.25, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 3);
  EXPECT_NEAR(u, 102.0 / lim3, 1e-12);
  EXPECT_EQ(Csclass_Part_Class(&s235, PART_OUTSTAND, 0, 103.0, -0.25, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 4);
  // At ψ = −1 (alpha −0.5) the formula itself: 1.7 + 5 + 17.1 = 23.8.
  Csclass_Part_Class(&s235, PART_OUTSTAND, 0, 50.0, -0.5, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 50.0 / lim3, 1e-12);
}

// The printout of the 2025 tube limit in the combined case, and why ψ = 0
// takes the compression row: ψ = 1 − 1/α = 0 means α = 1, which is above
// 0.99, so the limit is 90 ε² (on the safe side of 2520/23 = 109.57 ε²).
TEST_F(PartClass, TubeOfTheTwentyTwentyFiveRules) {
  Set_Ec3_Edition(1);
  MaterialRecord s235 = Steel(235.0);
  double u = 0.0;
  Csclass_Part_Class(&s235, PART_CIRCULAR_HOLLOW, 0, 100.0, 1.0, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 100.0 / 90.0, 1e-12);
  // alpha 0.98 (ψ = −0.0204): 2520/(23 − 0.102) = 110.05.
  Csclass_Part_Class(&s235, PART_CIRCULAR_HOLLOW, 0, 100.0, 0.98, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 100.0 / (2520.0 / (5.0 * (1.0 - 1.0 / 0.98) + 23.0)), 1e-12);
  // In S355 the ratio is d/t / ε²: 60 / 0.6620 = 90.64 > 90: class 4 in
  // compression.
  MaterialRecord s355 = Steel(355.0);
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_CIRCULAR_HOLLOW, 0, 60.0, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr),
            4);
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_CIRCULAR_HOLLOW, 0, 59.5, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr),
            3);
}

// EN 1999-1-1 Table 6.2, f_o 250 (ε = 1): class A welded internal 9 / 13 / 18.
// In uniform compression lim1 takes lim2, so β = 12 is class 1; in bending
// β is taken times η = 0.4 (6.1.4.3).
TEST_F(PartClass, AluminiumLimits) {
  MaterialRecord a = Aluminium(250.0, 0);
  EXPECT_EQ(Csclass_Part_Class(&a, PART_INTERNAL, 0, 12.0, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 1);
  EXPECT_EQ(Csclass_Part_Class(&a, PART_INTERNAL, 0, 13.01, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 3);
  // Without welds 11 / 16 / 22: 16 is class 1.
  EXPECT_EQ(Csclass_Part_Class(&a, PART_INTERNAL, 1, 16.0, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 1);
  // Bending: 0.4·40 = 16 > 13 → 3 (welded class A).
  EXPECT_EQ(Csclass_Part_Class(&a, PART_INTERNAL, 0, 40.0, 0.5, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 3);
  // Compression and bending, alpha 0.8: ψ = −0.25, η = 0.70 − 0.075 = 0.625;
  // 0.625·20 = 12.5 ≤ 13 → 2 (lim1 stays 9 here).
  double u = 0.0;
  EXPECT_EQ(Csclass_Part_Class(&a, PART_INTERNAL, 0, 20.0, 0.8, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 2);
  EXPECT_NEAR(u, 0.625 * 20.0 / 18.0, 1e-12);
  // ψ below −1: η = 0.80/(1 − ψ); alpha 0.25, ψ = −3: 0.2.
  Csclass_Part_Class(&a, PART_INTERNAL, 0, 50.0, 0.25, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 0.2 * 50.0 / 18.0, 1e-12);
  // Class B welded outstand 3 / 3.5 / 4; tip compressed keeps η = 1.
  MaterialRecord b = Aluminium(250.0, 1);
  EXPECT_EQ(Csclass_Part_Class(&b, PART_OUTSTAND, 0, 3.6, 0.8, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 3);
  // Root compressed: η = 0.625, 0.625·3.6 = 2.25 → 1.
  EXPECT_EQ(Csclass_Part_Class(&b, PART_OUTSTAND, 0, 3.6, -0.8, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 1);
  // f_o 160: ε = √(250/160) = 1.25.
  MaterialRecord soft = Aluminium(160.0, 0);
  EXPECT_EQ(Csclass_Part_Class(&soft, PART_INTERNAL, 0, 16.25, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 1);
  EXPECT_EQ(Csclass_Part_Class(&soft, PART_INTERNAL, 0, 16.3, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 3);
  // No strength: ε = 0, not classified.
  MaterialRecord none = Aluminium(0.0, 0);
  EXPECT_EQ(Csclass_Part_Class(&none, PART_INTERNAL, 0, 10.0, 1000.0, 0.0, 0.0, 0, nullptr, nullptr, 0, nullptr), 0);
}

// EN 1993-1-1 5.5.2(9): a part stressed to σ_com,Ed below f_y may be as
// slender as √(f_y/(γ·σ_com,Ed)) times lim3. f_y 355, σ 100, γ 1:
// r = √3.55 = 1.884, lim3 = 42·1.884 = 79.13 (ε-multiples). The
// utilisation with respect to class 3 refers to the raised limit.
TEST_F(PartClass, StressDependentClassThreeLimit) {
  MaterialRecord s355 = Steel(355.0);
  const double eps = Eps355();
  const double c_t = 50.0 * eps;  // β = 50
  double u = 0.0;
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_INTERNAL, 0, c_t, 1000.0, 100.0, 0.0, 3, &u, nullptr, 0, nullptr), 4);
  EXPECT_NEAR(u, 50.0 / 42.0, 1e-12);
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_INTERNAL, 0, c_t, 1000.0, 100.0, 1.0, 3, &u, nullptr, 0, nullptr), 3);
  EXPECT_NEAR(std::sqrt(3.55), 1.884, 0.0005);
  EXPECT_NEAR(u, 50.0 / (42.0 * std::sqrt(3.55)), 1e-12);
  // Classes 1 and 2 are not raised.
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_INTERNAL, 0, 34.0 * eps, 1000.0, 100.0, 1.0, 2, &u, nullptr, 0, nullptr), 2);
  EXPECT_NEAR(u, 34.0 / 38.0, 1e-12);
  // A tube takes the ratio itself, not its root: 90·3.55 ε².
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_CIRCULAR_HOLLOW, 0, 100.0 * eps * eps, 1000.0, 100.0, 1.0, 3, &u,
                               nullptr, 0, nullptr),
            3);
  EXPECT_NEAR(u, 100.0 / (90.0 * 3.55), 1e-12);
  // Stressed to yield or above: no raise.
  EXPECT_EQ(Csclass_Part_Class(&s355, PART_INTERNAL, 0, c_t, 1000.0, 400.0, 1.0, 3, &u, nullptr, 0, nullptr), 4);
  // Aluminium is never raised: 19 > 18 (class A welded) stays class 4.
  MaterialRecord a = Aluminium(250.0, 0);
  EXPECT_EQ(Csclass_Part_Class(&a, PART_INTERNAL, 0, 19.0, 1000.0, 10.0, 1.0, 3, &u, nullptr, 0, nullptr), 4);
}

TEST_F(PartClass, UtilisationJustAboveOneCountsAsOne) {
  MaterialRecord s235 = Steel(235.0);
  double u = 0.0;
  Csclass_Part_Class(&s235, PART_INTERNAL, 0, 42.0 * 1.0005, 1000.0, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_EQ(u, 1.0);
  Csclass_Part_Class(&s235, PART_INTERNAL, 0, 42.0 * 1.0015, 1000.0, 0.0, 0.0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 1.0015, 1e-12);
  // Utilisation classes above 3 count as 3; the angle conditions have no
  // limit for classes 1 and 2, so no utilisation.
  Csclass_Part_Class(&s235, PART_INTERNAL, 0, 21.0, 1000.0, 0.0, 0.0, 7, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 0.5, 1e-12);
  Csclass_Part_Class(&s235, PART_ANGLE_COND1, 0, 12.0, 1000.0, 0.0, 0.0, 1, &u, nullptr, 0, nullptr);
  EXPECT_EQ(u, 0.0);
  // A null material or an unknown kind classifies nothing.
  EXPECT_EQ(Csclass_Part_Class(nullptr, PART_INTERNAL, 0, 21.0, 1000.0, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 0);
  EXPECT_EQ(Csclass_Part_Class(&s235, 9, 0, 21.0, 1000.0, 0.0, 0.0, 3, &u, nullptr, 0, nullptr), 0);
  EXPECT_EQ(u, 0.0);
}

// The printed texts, short and full.
TEST_F(PartClass, Printout) {
  MaterialRecord s235 = Steel(235.0);
  {
    DocCapture doc;
    double u = 0.0;
    Csclass_Part_Class(&s235, PART_OUTSTAND, 0, 5.0, 1000.0, 0.0, 0.0, 3, &u, doc.f, 1, "Flansch oben");
    Oli_Write_Text(doc.f, "\n");
    Oli_End_Text_Block(doc.f);
    EXPECT_EQ(Lines_Of(doc.Bytes()), "Flansch oben: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.357\n");
  }
  {
    // Full: root-compressed outstand of alpha −0.6 with the loading text.
    DocCapture doc;
    double u = 0.0;
    Csclass_Part_Class(&s235, PART_OUTSTAND, 0, 20.0, -0.6, 0.0, 0.0, 1, &u, doc.f, 2, "Steg");
    Oli_Write_Text(doc.f, "\n");
    Oli_End_Text_Block(doc.f);
    const std::string text = Lines_Of(doc.Bytes());
    // 9/(0.6·√0.6) = 19.36 < 20 ≤ 21.52: class 2, shown against lim2.
    EXPECT_EQ(text,
              "Steg\n  Q-Klasse 2 für c/t = 20.00 (einseitig gestützt, Druck+Biegung (Ê = -0.67, k╬\\╠╬r = 12.63)) "
              "< 21.52╬/.╬r¥ = 21.52\n"
              "  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 1.033,  max c/t = 19.36╬/.╬r¥ = 19.36\n");
  }
  {
    // The raised limit with utilisation class 3, and "Druck" never written.
    DocCapture doc;
    MaterialRecord s355 = Steel(355.0);
    double u = 0.0;
    Csclass_Part_Class(&s355, PART_INTERNAL, 0, 50.0 * Eps355(), 1000.0, 100.0, 1.0, 3, &u, doc.f, 2, nullptr);
    Oli_Write_Text(doc.f, "\n");
    Oli_End_Text_Block(doc.f);
    const std::string text = Lines_Of(doc.Bytes());
    EXPECT_NE(text.find("Q-Klasse 3 für ║ = 1.000,  c/t = 40.68 (beidseitig gestützt) < 79.13╬/.╬r¥ = 64.38"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("╠╬\\com,Ed╬r = 100.00 N/mm²:  max c/t = 1.88╬/.╬r42.00╬/.╬r¥ = 79.13╬/.╬r¥ = 64.38"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("= (c/t) / (max c/t) = 0.632\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Druck"), std::string::npos);
  }
  {
    // A tube: ε² and the ratio d/t.
    DocCapture doc;
    Csclass_Part_Class(&s235, PART_CIRCULAR_HOLLOW, 0, 60.0, 1000.0, 0.0, 0.0, 0, nullptr, doc.f, 2, nullptr);
    Oli_End_Text_Block(doc.f);
    EXPECT_EQ(Lines_Of(doc.Bytes()),
              "Q-Klasse 2 für c/t = 60.00 (runder Hohlquerschnitt) < 70.00╬/.╬r¥² = 70.00\n");
  }
  {
    // Aluminium names its welding; class 0 prints nothing.
    DocCapture doc;
    MaterialRecord a = Aluminium(250.0, 0);
    Csclass_Part_Class(&a, PART_INTERNAL, 1, 10.0, 1000.0, 0.0, 0.0, 0, nullptr, doc.f, 1, "Steg");
    Csclass_Part_Class(&a, PART_INTERNAL, 1, 10.0, 0.005, 0.0, 0.0, 0, nullptr, doc.f, 2, "Flansch");
    Oli_End_Text_Block(doc.f);
    EXPECT_EQ(Lines_Of(doc.Bytes()), "Steg (ungeschweißt): Q-Klasse 1\n");
  }
}

}  // namespace
