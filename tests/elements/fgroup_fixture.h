#pragma once
// Set-up of the fastener group tests: the fastener fixture, partial factors
// of the recommended values (γM0 1.0, γM2 1.25, γM3 1.25, γM3,ser 1.1,
// γM6,ser 1.0, γM7 1.1), plates of built-in grades with their strengths, and
// a group of two plates with a validated bolt.

#include <gtest/gtest.h>

#include <string>

#include "elements/fgroup.h"
#include "fastener_fixture.h"
#include "material/stbgamma.h"
#include "material/stbplate.h"

// Built-in grade indices of the tests.
inline constexpr int kGradeS235 = 0;
inline constexpr int kGradeS275 = 1;
inline constexpr int kGradeS355 = 2;
inline constexpr int kGradeS460N = 7;
inline constexpr int kGradeS235W = 12;

class FgroupTest : public FastenerTest {
 protected:
  void SetUp() override {
    FastenerTest::SetUp();
    Partial_Factors_Init(&factors_);
    factors_.gamma_M0 = 1.0;
    factors_.gamma_M1 = 1.0;
    factors_.gamma_M2 = 1.25;
    factors_.gamma_M3 = 1.25;
    factors_.gamma_M3_ser = 1.1;
    factors_.gamma_M6_ser = 1.0;
    factors_.gamma_M7 = 1.1;
  }

  // A plate of a built-in grade with the strengths of its thickness.
  static PlateRecord Plate(int grade, double t) {
    PlateRecord p;
    Plate_Init(&p);
    Material_Set_Defaults(&p.material);
    p.material.grade = grade;
    p.thickness = t;
    Plate_Validate(&p, nullptr, 0, PLATE_MATERIAL, "");
    return p;
  }

  // Two plates of the grade and thickness with a validated bolt, single shear,
  // the recommended partial factors.
  FastenerGroupRecord Group(const FastenerRecord& f, int grade = kGradeS235, double t = 10.0) {
    FastenerGroupRecord g;
    Fgroup_Init(&g);
    g.fastener = f;
    g.plate1 = Plate(grade, t);
    g.plate2 = Plate(grade, t);
    g.partial_factors = &factors_;
    return g;
  }

  // The printed lines of a capture.
  static std::string Text(DocCapture& doc) { return Lines_Of(doc); }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  PartialFactorRecord factors_;
};
