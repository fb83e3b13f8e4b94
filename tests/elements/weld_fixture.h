#pragma once
// Set-up of the weld tests: the built-in annex set in force under the 2010
// rules, plates of built-in grades with their strengths for their thickness,
// a captured printout and the message boxes of the platform log.

#include <gtest/gtest.h>

#include <string>

#include "../material/record_fixture.h"
#include "../oli/olitext_fixture.h"
#include "elements/weld.h"
#include "material/stbplate.h"
#include "nad/nad.h"
#include "oli/verdict.h"

// Built-in grade indices of the tests.
inline constexpr int kS235 = 0;
inline constexpr int kS355 = 2;
inline constexpr int kS460N = 7;   // f_y 460 up to 40 mm: a high-strength steel
inline constexpr int kS690Q = 34;  // 2025 rules only

class WeldTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    g_ec3_condition_note_pending = 0;
    Use_Annex_Group(0);
  }
  void TearDown() override {
    Use_Annex_Group(0);
    g_ec3_condition_note_pending = 0;
    RecordTest::TearDown();
  }
  // 0 the recommended values, non-zero the German annex.
  static void Use_Annex_Group(int group) { Nad_Ec3_Parameters()->group = group; }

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

  // A fillet weld between two plates, partial factors of the annex set.
  WeldRecord Fillet(double a, double l_w, double theta, int grade, double t1, double t2) {
    WeldRecord r;
    Weld_Init(&r);
    r.geometry.kind = WELD_FILLET;
    r.geometry.throat = a;
    r.geometry.length = l_w;
    r.geometry.angle = theta;
    r.geometry.full_length = 1;
    r.plate1 = Plate(grade, t1);
    r.plate2 = Plate(grade, t2);
    r.partial_factors = &factors_;
    r.check = 1;
    return r;
  }

  std::string Printed() { return doc.Bytes(); }
  bool Printed_Has(const std::string& text) { return Printed().find(text) != std::string::npos; }
  static int Messages_With(const std::string& text) { return Log_Lines_With("MSG " + text); }

  PartialFactorRecord factors_ = Annex_Factors();
  DocCapture doc;

 private:
  static PartialFactorRecord Annex_Factors() {
    PartialFactorRecord f;
    Partial_Factors_Init(&f);
    f.from_annex = 1;
    return f;
  }
};
