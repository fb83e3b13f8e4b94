#pragma once
// The set-up of the plate component and the stiffener checks: the profile
// fixture (annex set, 2010 rules), plates of built-in grades, the printed
// text and the message boxes of the platform log.

#include <gtest/gtest.h>

#include <string>

#include "../members/csclass_fixture.h"
#include "core/textutil.h"
#include "material/stbplate.h"
#include "nad/nad.h"
#include "oli/verdict.h"

class StiffenerTest : public CsclassTest {
 public:
  static constexpr int kS235 = 0;
  static constexpr int kS355 = 2;

  // A plate t × b × l of a built-in grade with its strengths for t.
  static PlateRecord Plate(int grade, double t, double b, double l) {
    PlateRecord p;
    Plate_Init(&p);
    Material_Set_Defaults(&p.material);
    p.material.grade = grade;
    p.thickness = t;
    p.width = b;
    p.length = l;
    Plate_Validate(&p, nullptr, 0, PLATE_MATERIAL, "");
    return p;
  }
  static std::string Text_Of(DocCapture& doc) {
    Oli_End_Text_Block(doc.f);
    return ProfileTest::Lines_Of(doc.Bytes());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static int Messages_With(const std::string& text) { return Log_Lines_With("MSG " + text); }
};
