// Profile printout: the head, the dimension lines of each type with their
// rolled or welded suffix, the summary line, the section values and the
// material.

#include "sections/profprint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "profile_fixture.h"
#include "sections/profcheck.h"

namespace {

class Printout : public ProfileTest {
 protected:
  std::string Print(ProfileRecord p, int with_values = 0, int mode = 0) {
    DocCapture doc;
    Profile_Print(&p, doc.f, 1, with_values, mode);
    Oli_End_Text_Block(doc.f);
    bytes_ = doc.Bytes();
    return Lines_Of(bytes_);
  }
  std::string bytes_;
};

// The parametrised IPE 200, rolled with r = 12 mm: the head with the type
// name, the height and web line, the flange line with the rolled suffix, the
// summary line. The dimension block stands 0.3 cm further in.
TEST_F(Printout, GoldenParametrisedIpe200) {
  std::string lines = Print(Ipe200());
  EXPECT_EQ(lines,
            "Profilparameter (I-Profil):\n"
            "Gesamthöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 5.6 mm\n"
            "Flanschbreite b╬\\f╬r = 100.0 mm, Flanschdicke t╬\\f╬r = 8.5 mm, gewalzt mit r╬\\o╬r = 12.0 mm, "
            "r╬\\u╬r = 12.0 mm\n"
            "gewalztes Profil, Ausrundungsradius r = 12.0 mm\n");
  EXPECT_NE(bytes_.find("\n2 0.3 2 0\n"), std::string::npos);  // the indented block
  EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), 0.0);
}

TEST_F(Printout, WeldedISectionPrintsItsThroatTwice) {
  ProfileRecord p = Parametrised(PROFILE_I, 400, 10, 200, 16, 200, 16, 0, 0);
  p.a_o = p.a_u = 5;
  EXPECT_EQ(Print(p),
            "Profilparameter (I-Profil):\n"
            "Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
            "Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 16.0 mm\n"
            "Kehlnaht a = 5.0 mm\n"
            "geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n");
  // Different flanges and welds: top and bottom on the flange line and in the summary.
  p.t_fu = 20;
  p.a_u = 6;
  p.through_welded_o = 1;
  EXPECT_EQ(Print(p),
            "Profilparameter (I-Profil):\n"
            "Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
            "Flanschbreite oben b╬\\fo╬r = 200.0 mm, Flanschdicke oben t╬\\fo╬r = 16.0 mm\n"
            "Flanschbreite unten b╬\\fu╬r = 200.0 mm, Flanschdicke unten t╬\\fu╬r = 20.0 mm, oben durchgeschweißt, "
            "unten Kehlnaht a╬\\u╬r = 6.0 mm\n"
            "geschweißtes Profil: oben durchgeschweißt, unten Kehlnaht a╬\\u╬r = 6.0 mm\n");
}

TEST_F(Printout, SuffixesOfChannelsTubesAndHollowSections) {
  ProfileRecord c = Parametrised(PROFILE_C, 200, 8, 80, 10, 0, 0, 0, 0);
  c.a_o = 4;
  EXPECT_EQ(Print(c),
            "Profilparameter (C-Profil):\n"
            "Profilhöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"
            "Schenkellängen l = 80.0 mm, Schenkeldicken t╬\\f╬r = 10.0 mm, durchgeschweißt\n"
            "geschweißtes Profil (durchgeschweißt)\n");
  ProfileRecord t = Parametrised(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 1, 0);
  t.hot_finished = 1;
  EXPECT_EQ(Print(t), "Profilparameter (Rohr):\nDurchmesser d = 88.9 mm, Wanddicke t = 5.0 mm, warmgefertigt\n");
  t.hot_finished = 0;
  EXPECT_EQ(Print(t), "Profilparameter (Rohr):\nDurchmesser d = 88.9 mm, Wanddicke t = 5.0 mm, kaltgefertigt\n");
  // A rolled hollow section with both radii has the finish on a line of its own.
  ProfileRecord r = Parametrised(PROFILE_RHS, 120, 6, 80, 6, 80, 6, 1, 9);
  r.r_2o = 6;
  r.hot_finished = 1;
  EXPECT_EQ(Print(r),
            "Profilparameter (Rechteck):\n"
            "Gesamthöhe h = 120.0 mm, Stegdicke t╬\\w╬r = 6.0 mm\n"
            "Gesamtbreite b = 80.0 mm, Flanschdicke t╬\\f╬r = 6.0 mm, gewalzt mit r = 9.0 mm, r╬\\2╬r = 6.0 mm\n"
            "warmgefertigt\n");
  r.r_2o = 0;
  EXPECT_EQ(Print(r),
            "Profilparameter (Rechteck):\n"
            "Gesamthöhe h = 120.0 mm, Stegdicke t╬\\w╬r = 6.0 mm\n"
            "Gesamtbreite b = 80.0 mm, Flanschdicke t╬\\f╬r = 6.0 mm, gewalzt mit r = 9.0 mm, warmgefertigt\n");
}

TEST_F(Printout, AnglesTeesAndOtherShapes) {
  ProfileRecord l = Parametrised(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12);
  l.r_2o = l.r_2u = 6;
  EXPECT_EQ(Print(l),
            "Profilparameter (L-Profil):\n"
            "Schenkellängen l╬\\1╬r = 100.0 mm, l╬\\2╬r = 100.0 mm, Schenkeldicke t = 10.0 mm\n"
            "gewalztes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2,1╬r = 6.0 mm, r╬\\2,2╬r = 6.0 mm\n");
  ProfileRecord t = Parametrised(PROFILE_T, 100, 10, 100, 12, 0, 0, 0, 0);
  t.a_o = 4;
  EXPECT_EQ(Print(t),
            "Profilparameter (T-Profil):\n"
            "Gesamthöhe h = 100.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
            "Flanschbreite b╬\\f╬r = 100.0 mm, Flanschdicke t╬\\f╬r = 12.0 mm, Kehlnaht a = 4.0 mm\n"
            "geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n");
  EXPECT_EQ(Print(Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0)),
            "Profilparameter (Flachstahl):\nHöhe h = 100.0 mm, Dicke t = 10.0 mm\n");
  ProfileRecord box = Parametrised(PROFILE_BOX, 400, 10, 200, 16, 240, 20, 0, 0);
  box.b_uo = 15;
  box.b_uu = 20;
  EXPECT_EQ(Print(box),
            "Profilparameter (Hohlkasten):\n"
            "Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm, Flanschbreiten b╬\\fo╬r = 200.0 mm, "
            "b╬\\fu╬r = 240.0 mm\n"
            "Flanschdicken t╬\\fo╬r = 16.0 mm, t╬\\fu╬r = 20.0 mm, Überstande b╬\\üo╬r = 15.0 mm, "
            "b╬\\üu╬r = 20.0 mm\n");
  EXPECT_EQ(Print(Parametrised(PROFILE_TRAPEZOID, 60, 5, 40, 5, 100, 0, 0, 0)),
            "Profilparameter (Trapez):\n"
            "Profilhöhe h = 60.0 mm, Stegdicke t╬\\w╬r = 5.0 mm\n"
            "Flanschbreite b╬\\f╬r = 40.0 mm, Flanschdicke t╬\\f╬r = 5.0 mm, Fußbreite b = 100.0 mm\n");
  EXPECT_EQ(Print(Parametrised(PROFILE_DEFAULT, 60, 5, 40, 5, 100, 0, 0, 0)),
            "Profilparameter (Default):\n╬HProfil nicht möglich " + std::string(Verdict_Failure_Mark()) + "\n");
  EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), 0.0);
}

TEST_F(Printout, LibraryProfileAndNoProfile) {
  ProfileRecord p = Ipe200();
  p.status = PROFILE_LIBRARY;
  std::memset(p.name, ' ', sizeof p.name - 1);
  std::memcpy(p.name, "IPE200", 6);
  EXPECT_EQ(Print(p), "Profil  IPE200\n");
  // With the material on the same line.
  std::string with_material = Print(p, 0, PROFILE_PRINT_MATERIAL);
  EXPECT_EQ(with_material.rfind("Profil  IPE200, Stahlgüte S235", 0), 0u) << with_material;
  p.status = PROFILE_NONE;
  EXPECT_EQ(Print(p), "");
  std::string material = Print(p, 0, PROFILE_PRINT_MATERIAL);
  EXPECT_EQ(material.rfind("Stahlgüte S235", 0), 0u) << material;
  EXPECT_EQ(material.find("Profil"), std::string::npos);
  ProfileRecord nothing = Ipe200();
  Profile_Print(&nothing, nullptr, 1, 1, 1);
  Profile_Print(nullptr, nullptr, 1, 1, 1);
}

}  // namespace
