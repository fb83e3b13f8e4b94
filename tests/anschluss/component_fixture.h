#pragma once
// The set-up of the basic-component tests: the record fixture folders with
// the built-in annex set and the 2010 rules, the profile library started
// afresh (the generated profile file for the tests that name a library
// profile), a captured printout, the shared flags cleared, and the columns
// the hand calculations use.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../sections/profile_fixture.h"
#include "anschluss/gkcommon.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

// Built-in grade indices.
inline constexpr int kGradeS235 = 0;
inline constexpr int kGradeS355 = 2;

class ComponentTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    g_weld_governs = 0;
    g_ec3_condition_note_pending = 0;
    Set_Annex_Group(0);
  }
  void TearDown() override {
    g_weld_governs = 0;
    g_ec3_condition_note_pending = 0;
    Set_Annex_Group(0);
    ProfileTest::TearDown();
  }
  // 0 the recommended values of the set in force, non-zero national rules.
  static void Set_Annex_Group(int group) { const_cast<NadSet*>(Nad_Active_Set())->group = group; }

  // A material of a built-in grade with its strengths for thickness t.
  static MaterialRecord Grade(int grade, double t) {
    MaterialRecord m;
    Material_Set_Defaults(&m);
    m.grade = grade;
    Material_Validate(&m, t, nullptr, 0, "");
    return m;
  }
  // A plate of a built-in grade.
  static PlateRecord Plate(int grade, double t, double b, double l) {
    PlateRecord p;
    Plate_Init(&p);
    p.material = Grade(grade, t);
    p.thickness = t;
    p.width = b;
    p.length = l;
    return p;
  }

  std::string Printed() { return doc.Bytes(); }
  bool Printed_Has(const std::string& text) { return Printed().find(text) != std::string::npos; }
  int Printed_Count(const std::string& text) {
    std::string s = Printed();
    int n = 0;
    for (size_t pos = s.find(text); pos != std::string::npos; pos = s.find(text, pos + 1)) ++n;
    return n;
  }

  // The text a writer writes, and a reader's result on a text.
  template <class R>
  static std::string Text_Of(const R& rec, int (*writer)(FILE*, const R*)) {
    return Record_Text(rec, writer);
  }
  template <class R>
  static int Read_Text(const std::string& text, R* rec, int (*reader)(FILE*, R*)) {
    return Read_Record_Text(text, rec, reader);
  }

  DocCapture doc;
};
