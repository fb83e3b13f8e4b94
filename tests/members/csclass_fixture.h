#pragma once
// The set-up of the classification tests: the profile-record fixture (annex
// set, 2010 rules, profile library), materials of given strength, and the
// text a printout received.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../sections/profile_fixture.h"
#include "members/csclass.h"
#include "sections/profcheck.h"

class CsclassTest : public ProfileTest {
 protected:
  void TearDown() override {
    Set_Ec3_Edition(0);
    ProfileTest::TearDown();
  }

 public:
  // A steel of the given yield strength (E 210000).
  static MaterialRecord Steel(double f_y, double E = 210000.0) {
    MaterialRecord m;
    Material_Set_Defaults(&m);
    m.yield_strength = f_y;
    m.modulus = E;
    return m;
  }
  static MaterialRecord Aluminium(double f_o, int class_b) {
    MaterialRecord m;
    Material_Set_Defaults(&m);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.yield_strength = f_o;
    m.modulus = 70000.0;
    m.buckling_class_b = class_b;
    return m;
  }
  // A validated parametrised profile; grade 2 is S355.
  static ProfileRecord Validated(ProfileRecord p, int grade = 0) {
    p.material.grade = grade;
    EXPECT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0);
    return p;
  }
  // epsilon of S355: sqrt(235/355).
  static double Eps355() { return std::sqrt(235.0 / 355.0); }
};
