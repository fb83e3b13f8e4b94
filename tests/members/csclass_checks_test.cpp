// Stiffener class, verification method, plate and shear buckling, and the
// flange widths of I-like profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "csclass_fixture.h"

namespace {

using Checks = CsclassTest;

std::string Text_Of(DocCapture& doc) {
  Oli_End_Text_Block(doc.f);
  return ProfileTest::Lines_Of(doc.Bytes());
}

// A stiffener is an outstand in uniform compression (S235, ε = 1): 100 × 10
// has c/t = 10 > 9, class 2, not at risk; 150 × 10 has 15 > 14, class 4.
TEST_F(Checks, StiffenerClass) {
  MaterialRecord s235 = Steel(235.0);
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Stiffener_Class_Check(100.0, 10.0, &s235, 0.0, 1.0, doc.f, 0), 0);
    EXPECT_EQ(Text_Of(doc), "Q-Klasse der Steifen 2  " + std::string(Verdict_Ok_Violet_Mark()) + "\n");
  }
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Stiffener_Class_Check(150.0, 10.0, &s235, 0.0, 1.0, doc.f, 1), 1);
    // The short class text of the part comes first, then the check's own.
    EXPECT_EQ(Text_Of(doc), "Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 4,  Q-Klasse 4 " +
                                std::string(Verdict_Color_Red()) + "╬H>╬r" + Verdict_Color_Reset() + " 3  " +
                                Verdict_Not_Ok_Mark() + "\n");
  }
  {
    // No thickness: class 0 and kept.
    DocCapture doc;
    EXPECT_EQ(Csclass_Stiffener_Class_Check(100.0, 0.0, &s235, 0.0, 1.0, doc.f, 2), 0);
    EXPECT_EQ(Text_Of(doc), "Voraussetzung: Steifen nicht beulgefährdet:\n,  Q-Klasse 0 \xF3 3  " +
                                std::string(Verdict_Ok_Violet_Mark()) + "\n");
  }
  // Without a document only the result.
  EXPECT_EQ(Csclass_Stiffener_Class_Check(150.0, 10.0, &s235, 0.0, 1.0, nullptr, 2), 1);
}

// An I profile of class 3 in compression: web c/t 40 (33 < 38 < 40 ≤ 42) and
// compact flanges. Elastic-plastic admits class 2 and fails, elastic-elastic
// admits 3 and passes; a negative method checks nothing and writes nothing.
TEST_F(Checks, VerificationMethod) {
  ProfileRecord p = Parametrised(PROFILE_I, 440, 10, 200, 20, 200, 20, 0, 0);
  p.c_fo = p.c_fu = 50.0;
  p.d_w = 400.0;
  p.A = 1.2e4;
  p.material.yield_strength = 235.0;
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Method_Class(&p, CSCLASS_METHOD_PLASTIC, 1e5, 0, 0, 1.0, 1, 0, doc.f, 2), 1);
    const std::string text = Text_Of(doc);
    EXPECT_NE(text.find("Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Q-Klasse des Profils 3 " + std::string(Verdict_Color_Red()) + "╬H>╬r" +
                        Verdict_Color_Reset() + " 2  ê  genauer Nachweis erforderlich " + Verdict_Failure_Mark() +
                        "\n"),
              std::string::npos)
        << text;
  }
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Method_Class(&p, CSCLASS_METHOD_ELASTIC, 1e5, 0, 0, 1.0, 1, 0, doc.f, 1), 0);
    EXPECT_EQ(Text_Of(doc), "Q-Klasse des Profils 3 \xF3 3  " + std::string(Verdict_Ok_Violet_Mark()) + "\n");
  }
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Method_Class(&p, CSCLASS_METHOD_NONE, 1e5, 0, 0, 1.0, 1, 0, doc.f, 2), 0);
    EXPECT_EQ(Csclass_Ct_Utilisation(&p, CSCLASS_METHOD_NONE, 1e5, 0, 0, 1.0, 1, 0, doc.f, 2), 0.0);
    EXPECT_EQ(Text_Of(doc), "");
  }
  // U_c/t with respect to the admitted class: 40/38 (plastic), 40/42 (elastic).
  EXPECT_NEAR(Csclass_Ct_Utilisation(&p, CSCLASS_METHOD_PLASTIC, 1e5, 0, 0, 1.0, 1, 0, nullptr, 0), 40.0 / 38.0,
              1e-12);
  EXPECT_NEAR(Csclass_Ct_Utilisation(&p, CSCLASS_METHOD_ELASTIC, 1e5, 0, 0, 1.0, 1, 0, nullptr, 0), 40.0 / 42.0,
              1e-12);
  // Plate buckling of the profile and of its web, always without the relief:
  // the web alone is class 3.
  EXPECT_EQ(Csclass_Check_Method_Profile(&p, CSCLASS_METHOD_PLASTIC, 1e5, 0, 0, 1.0, nullptr, 0), 1);
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Method_Web_Plate(&p, CSCLASS_METHOD_ELASTIC, 1e5, 0, 0, 1.0, doc.f, 0), 0);
    EXPECT_EQ(Text_Of(doc),
              "Plattenbeulen: Q-Klasse des Stegblechs 3 \xF3 3  " + std::string(Verdict_Ok_Violet_Mark()) + "\n");
  }
  // No compression: class 0 and no class line for the profile.
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Method_Profile(&p, CSCLASS_METHOD_PLASTIC, -1e5, 0, 0, 1.0, doc.f, 1), 0);
    EXPECT_EQ(Text_Of(doc), "");
  }
  // A section without plate dimensions is not checked.
  p.status = PROFILE_NONE;
  EXPECT_EQ(Csclass_Check_Method_Class(&p, CSCLASS_METHOD_PLASTIC, 1e5, 0, 0, 1.0, 1, 0, nullptr, 0), 0);
}

// Shear buckling, EN 1993-1-1 6.2.6(6): h_w/t_w ≤ 72ε/η. S235, E 210000,
// η 1.2 (EN 1993-1-5 5.1(2)): limit 60.00; 60.0005 passes within the
// tolerance of 0.001, 60.002 fails.
TEST_F(Checks, ShearBuckling) {
  Nad_Ec3_Parameters()->part8.eta = 1.2;
  EXPECT_EQ(Csclass_Check_Shear_Buckling(600.005, 10.0, 235.0, 210000.0, nullptr, 0), 0);
  EXPECT_EQ(Csclass_Check_Shear_Buckling(600.02, 10.0, 235.0, 210000.0, nullptr, 0), 1);
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Shear_Buckling(500.0, 10.0, 235.0, 210000.0, doc.f, 2), 0);
    EXPECT_EQ(Text_Of(doc), "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 50.00 \xF3 72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 500.0 mm,  "
                            "t╬\\p╬r = 10.0 mm  " +
                                std::string(Verdict_Ok_Violet_Mark()) + "\n");
  }
  {
    DocCapture doc;
    EXPECT_EQ(Csclass_Check_Shear_Buckling(700.0, 10.0, 235.0, 210000.0, doc.f, 1), 1);
    EXPECT_EQ(Text_Of(doc), "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 70.00 " + std::string(Verdict_Color_Red()) + "╬H>╬r" +
                                Verdict_Color_Reset() + " 72╬/.╬r¥/┴ = 60.00  ê  genauer Nachweis erforderlich " +
                                Verdict_Failure_Mark() + "\n");
  }
  // S355: 72·0.8136/1.2 = 48.82; η 1.0 gives 58.58.
  EXPECT_EQ(Csclass_Check_Shear_Buckling(488.0, 10.0, 355.0, 210000.0, nullptr, 0), 0);
  EXPECT_EQ(Csclass_Check_Shear_Buckling(489.0, 10.0, 355.0, 210000.0, nullptr, 0), 1);
  Nad_Ec3_Parameters()->part8.eta = 1.0;
  EXPECT_EQ(Csclass_Check_Shear_Buckling(585.0, 10.0, 355.0, 210000.0, nullptr, 0), 0);
  // Nonsense input never passes: no thickness, a NaN height, no strength.
  EXPECT_EQ(Csclass_Check_Shear_Buckling(100.0, 0.0, 235.0, 210000.0, nullptr, 0), 1);
  EXPECT_EQ(Csclass_Check_Shear_Buckling(std::nan(""), 10.0, 235.0, 210000.0, nullptr, 0), 1);
  EXPECT_EQ(Csclass_Check_Shear_Buckling(100.0, 10.0, 0.0, 210000.0, nullptr, 0), 1);
  // η of 0 from a damaged annex counts as 1.
  Nad_Ec3_Parameters()->part8.eta = 0.0;
  EXPECT_EQ(Csclass_Check_Shear_Buckling(710.0, 10.0, 235.0, 210000.0, nullptr, 0), 0);
  Nad_Ec3_Parameters()->part8.eta = 1.2;
}

// A welded I with b_fo 200, t_w 10, a 5: 10 + 2·√2·5 + 2·10 = 44.14 ≤ 200;
// a flange welded through counts only t_w + 2·t_w. Rolled: t_w + 2r + 2t_w.
TEST_F(Checks, FlangeWidths) {
  ProfileRecord p = Parametrised(PROFILE_I, 300, 10, 200, 15, 200, 15, 0, 0);
  p.a_o = p.a_u = 5.0;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&p), 0);
  p.b_fo = 44.0;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&p), 1);
  p.through_welded_o = 1;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&p), 0);
  p.b_fo = 29.9;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&p), 1);
  ProfileRecord r = Parametrised(PROFILE_I, 300, 10, 200, 15, 200, 15, 1, 20);
  r.b_fu = 69.0;  // 10 + 40 + 20 = 70
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&r), 1);
  r.b_fu = 70.0;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&r), 0);
  // Only parametrised I-like profiles.
  r.b_fu = 10.0;
  r.status = PROFILE_LIBRARY;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&r), 0);
  r.status = PROFILE_PARAMETRISED;
  r.type = PROFILE_U;
  EXPECT_EQ(Csclass_Flange_Too_Narrow(&r), 0);
  EXPECT_EQ(Csclass_Flange_Too_Narrow(nullptr), 0);
  // The outstand of the narrower flange: (200 − 10)/2 = 95; never below 0.
  ProfileRecord o = Parametrised(PROFILE_I, 300, 10, 300, 15, 200, 15, 0, 0);
  EXPECT_EQ(Csclass_Flange_Outstand(&o), 95.0);
  o.t_w = 400.0;
  EXPECT_EQ(Csclass_Flange_Outstand(&o), 0.0);
  EXPECT_EQ(Csclass_Flange_Outstand(nullptr), 0.0);
}

// The single plate of a splice or tension plate: uniform compression n/(c·t).
TEST_F(Checks, PlatePartClass) {
  MaterialRecord s235 = Steel(235.0);
  EXPECT_EQ(Csclass_Plate_Part_Class(PART_OUTSTAND, 100.0, 10.0, &s235, 1e5, 0.0, nullptr, 0), 2);
  EXPECT_EQ(Csclass_Plate_Part_Class(PART_INTERNAL, 450.0, 10.0, &s235, 1e5, 0.0, nullptr, 0), 4);
  // σ = 1e5/4500 = 22.2: r = √(235/22.2) = 3.25, lim3 = 136.5 > 45 → class 3.
  EXPECT_EQ(Csclass_Plate_Part_Class(PART_INTERNAL, 450.0, 10.0, &s235, 1e5, 1.0, nullptr, 0), 3);
  EXPECT_EQ(Csclass_Plate_Part_Class(PART_INTERNAL, 0.0, 10.0, &s235, 1e5, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Csclass_Plate_Part_Class(PART_INTERNAL, 100.0, 0.0, &s235, 1e5, 1.0, nullptr, 0), 0);
}

}  // namespace
