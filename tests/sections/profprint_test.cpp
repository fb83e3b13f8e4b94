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

// With the section values (the record is validated again with the plastic
// moduli on). IPE 200 by hand (see the closed forms): d_w 159.0, c_f 35.2,
// A 28.48 cm², U 76.82 cm, I_y 1943.11 cm⁴, I_z 142.31 cm⁴, A_vy = 2·b·t_f
// = 17.00 cm², A_vz 14.00 cm², I_T = 1.3·Σ L·t³/3 = 6.78 cm⁴, I_w =
// I_z,flanges·h_m²/4 = 12 988.09 cm⁶. The plastic moduli of a model are not
// computed yet, so their line is missing.
TEST_F(Printout, GoldenParametrisedIpe200WithValues) {
  std::string lines = Print(Ipe200(), 1);
  EXPECT_EQ(lines,
            "Profilparameter (I-Profil):\n"
            "Gesamthöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 5.6 mm\n"
            "Flanschbreite b╬\\f╬r = 100.0 mm, Flanschdicke t╬\\f╬r = 8.5 mm, gewalzt mit r╬\\o╬r = 12.0 mm, "
            "r╬\\u╬r = 12.0 mm\n"
            "gewalztes Profil, Ausrundungsradius r = 12.0 mm\n"
            "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 159.0 mm\n"
            "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 35.2 mm\n"
            "Schwerpunktabstand von oben z╬\\s╬r = 100.0 mm\n"
            "Querschnittsfläche A = 28.48 cm², Umfang U = 76.82 cm\n"
            "Flächenträgheitsmomente I╬\\y╬r = 1943.11 cm╬/4╬r, I╬\\z╬r = 142.31 cm╬/4╬r\n"
            "wirksame Schubflächen A╬\\vy╬r = 17.00 cm², A╬\\vz╬r = 14.00 cm²\n"
            "Torsionsträgheitsmoment I╬\\T╬r = 6.78 cm╬/4╬r\n"
            "Wölbträgheitsmoment I╬\\ð╬r = 12988.09 cm╬/6╬r\n");
  EXPECT_EQ(g_csclass_plastic_moduli, 0);  // switched back
}

// An equal-leg angle L 100 × 100 × 10 without radii has I_y = I_z: its
// principal moments are printed with φ = 2α, no division by zero. By hand
// (legs 10 × 90 and 100 × 10): I_y = I_z = 180.00 cm⁴, I_yz = −106.58 cm⁴,
// I_η,ζ = 180.00 ± 106.58 = 286.58 and 73.43 cm⁴ at 45°.
TEST_F(Printout, EqualLegAngleWithItsPrincipalMoments) {
  std::string lines = Print(Parametrised(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 0), 1);
  EXPECT_NE(lines.find("Flächenträgheitsmomente I╬\\y╬r = 180.00 cm╬/4╬r, I╬\\z╬r = 180.00 cm╬/4╬r, "
                       "I╬\\yz╬r = -106.58 cm╬/4╬r\n"
                       "Hauptträgheitsmomente I╬\\┴╬r = 286.58 cm╬/4╬r, I╬\\Ë╬r = 73.43 cm╬/4╬r, "
                       "Hauptachsendrehwinkel ║ = 45.00°\n"),
            std::string::npos)
      << lines;
  EXPECT_NE(lines.find("Schwerpunktabstand von links oben y╬\\s╬r = -28.7 mm, z╬\\s╬r = 71.3 mm\n"),
            std::string::npos)
      << lines;
}

}  // namespace
