// The bracket's calculation run: the results block, the final lines of the
// maximum utilisation, and a run that never passes a bracket it did not check.

#include <gtest/gtest.h>

#include <string>

#include "../oli/olitext_fixture.h"
#include "konsole_fixture.h"
#include "oli/verdict.h"

namespace {

class KonsoleCalc : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    Verdict_Begin_Run();
    Konsole_Set_Defaults(&d);
  }
  std::string Final_Lines(double U, double tolerance) {
    d.results = KonsoleResults{};
    d.results.U[0] = U;
    d.print_control.tolerance = tolerance;
    DocCapture out;
    Konsole_Max_Utilisation(&d, 1, out.f);
    return out.Bytes();
  }
};

TEST_F(KonsoleCalc, TheFinalLinesOfTheMaximumUtilisation) {
  struct Case {
    double U, tolerance;
    std::string has, lacks;
  } const cases[] = {
      {1.02, 3.0, std::string(Verdict_Proof_Ok_Text()) + "╬r  (3% Toleranz)", Verdict_Not_Assured_Text()},
      {1.04, 3.0, Verdict_Not_Assured_Text(), "Toleranz"},
      {0.80, 3.0, "max U = 0.800", Verdict_Not_Assured_Text()},
      {-1.0, 3.0, "der maximalen Ausnutzung", "max U"},
      // A U a hair above 1 prints as 1.000 and passes, with no tolerance at
      // all: the one rule of every check (core/utilisation.h).
      {1.0004, 0.0, "max U = 1.000", "nicht ok"},
      {1.0004, 0.0, Verdict_Proof_Ok_Text(), Verdict_Not_Assured_Text()},
      // From 1.001 on it fails.
      {1.001, 0.0, "nicht ok", Verdict_Proof_Ok_Text()},
  };
  for (const Case& c : cases) {
    std::string text = Final_Lines(c.U, c.tolerance);
    EXPECT_NE(text.find(c.has), std::string::npos) << c.U << ": " << text;
    EXPECT_EQ(text.find(c.lacks), std::string::npos) << c.U << ": " << text;
  }
}

TEST_F(KonsoleCalc, ARunWithoutDocumentFillsTheResultsAndPassesNothingUnchecked) {
  Konsole_Alloc_Load_Cases(&d, 3, 0);
  d.loads.ultimate[1].side[0].F = 100e3;  // 100 kN on the right bracket
  EXPECT_EQ(Konsole_Calculate_And_Print(&d, nullptr), 1);
  ASSERT_NE(d.results.values, nullptr);
  EXPECT_EQ(d.results.count, 3);
  // U_j and U_l of the right side have no result in any combination.
  for (int i = 0; i < 3 * KONSOLE_RESULT_DOUBLES; ++i) {
    const int k = i % KONSOLE_RESULT_DOUBLES;
    EXPECT_EQ(d.results.values[i], k == 0 || k == 7 ? -1.0 : 0.0) << i;
  }
  EXPECT_EQ(d.results.U[0], -1.0);  // connection right
  EXPECT_EQ(d.results.U[2], -1.0);  // load introduction right
  EXPECT_EQ(d.results.U[4], 0.0);   // fatigue check off
  EXPECT_EQ(d.results.any_failure, 1);
  EXPECT_LT(d.results.governing_U, -0.1);
}

TEST_F(KonsoleCalc, AnUnloadedSideIsNotChecked) {
  DocCapture out;
  EXPECT_EQ(Konsole_Calculate_And_Print(&d, out.f), 0);
  std::string text = out.Bytes();
  EXPECT_NE(text.find("keine Belastung vorhanden  ê  Nachweise werden nicht geführt"), std::string::npos) << text;
  EXPECT_EQ(text.find("Anschluss an die Stütze (GZT)"), std::string::npos) << text;
  EXPECT_EQ(d.results.any_failure, 0);
}

}  // namespace
