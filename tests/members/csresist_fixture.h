#pragma once
// The set-up of the member resistance checks: the classification fixture with
// the thin-walled calculator on the plate outlines (as a run has it once the
// profile library is up, so that the plastic moduli exist), the profiles of
// the tests, and the printed text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "csclass_fixture.h"
#include "members/csresist.h"
#include "oli/verdict.h"
#include "sections/csvalues.h"

class CsresistTest : public CsclassTest {
 protected:
  void SetUp() override {
    CsclassTest::SetUp();
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
  }

 public:
  static constexpr int kS235 = 0;
  static constexpr int kS355 = 2;

  // IPE 300 of EN 10365 (h 300, t_w 7.1, b 150, t_f 10.7, r 15), validated
  // with its plastic moduli.
  static ProfileRecord Ipe300(int grade) {
    return With_Plastic_Moduli(Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15), grade);
  }
  static ProfileRecord With_Plastic_Moduli(ProfileRecord p, int grade) {
    Csclass_Set_Plastic_Moduli_Flag(1);
    ProfileRecord v = Validated(p, grade);
    Csclass_Set_Plastic_Moduli_Flag(0);
    return v;
  }
  static std::string Text_Of(DocCapture& doc) {
    Oli_End_Text_Block(doc.f);
    return ProfileTest::Lines_Of(doc.Bytes());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static std::string Ok() { return Verdict_Ok_Mark(); }
  static std::string Not_Ok() { return Verdict_Not_Ok_Mark(); }
  static std::string Failure() { return Verdict_Failure_Mark(); }
  static std::string Note() { return Verdict_Note_Mark(); }
  static constexpr double kInvSqrt3 = 0.5773502691896258;
};
