#pragma once
// Set-up of the weld group tests: the profile fixture (library started, the
// centre-line thin-walled model), the recommended annex values under the 2010
// rules, validated parametrised profiles, a group with the line numbers of the
// profile type, and the printed lines of a captured printout.

#include <gtest/gtest.h>

#include <string>

#include "../oli/olitext_fixture.h"
#include "../sections/profile_fixture.h"
#include "elements/weld.h"
#include "elements/weldgroup.h"
#include "elements/weldgroup_check.h"
#include "nad/nad.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"

class WeldgroupTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Nad_Ec3_Parameters()->group = 0;
    g_ec3_condition_note_pending = 0;
    Weldgroup_Set_Section_Drawer(nullptr);
  }
  void TearDown() override {
    Weldgroup_Set_Section_Drawer(nullptr);
    g_ec3_condition_note_pending = 0;
    Oli_Free_All_Y_Slots();
    ProfileTest::TearDown();
  }

  static ProfileRecord Validated(ProfileRecord p) {
    EXPECT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0);
    return p;
  }
  // IPE 300 of EN 10365: h 300, t_w 7.1, b 150, t_f 10.7, r 15 (d_w 248.6).
  static ProfileRecord Ipe300() { return Validated(Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15)); }

  static PlateRecord Plate(double t) {
    PlateRecord p;
    Plate_Init(&p);
    Material_Set_Defaults(&p.material);
    p.thickness = t;
    Plate_Validate(&p, nullptr, 0, PLATE_MATERIAL, "");
    return p;
  }

  // A cleared group on the profile with the line numbers of its type, a
  // 20 mm plate of S235, γM2 1.25, fillet welds at 90°, stresses only.
  static WeldGroupRecord Group(const ProfileRecord& profile) {
    WeldGroupRecord g;
    Weldgroup_Clear(&g);
    g.profile = profile;
    g.plate = Plate(20.0);
    g.gamma_m2 = 1.25;
    double lengths[WELDGROUP_POSITIONS];
    Weldgroup_Default_Lines(&g.profile, lengths, g.line_number);
    return g;
  }

  // The IPE 300 group of the hand check: a_f 6 on both outer flange faces
  // (l 150), a_w 4 on both web faces (l = d_w = 248.6).
  static WeldGroupRecord Ipe300_Group() {
    WeldGroupRecord g = Group(Ipe300());
    g.a_w[0] = g.a_w[3] = 6.0;
    g.a_w[2] = g.a_w[6] = 4.0;
    return g;
  }

  // The printed lines without the records (text lines start with a blank).
  static std::string Text(DocCapture& doc) {
    Oli_End_Text_Block(doc.f);
    return Lines_Of(doc.Bytes());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
  }
};
