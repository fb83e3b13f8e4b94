// Elastic cross-section check of a member: the closed form of flat and round
// bars, the entry rules, and the general-section route.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>

#include "core/ctools.h"
#include "core/textutil.h"
#include "csresist_fixture.h"
#include "sections/proflink.h"
#include "sections/secdesc.h"

namespace {

constexpr int kS460N = 7;  // f_y 460 up to 40 mm

struct Outcome {
  int flags;
  double slot[8];
  std::string text;
};

class ElasticCheck : public CsresistTest {
 public:
  // Forces in kN, kNm, kNm² (N, M_y, M_z, V_y, V_z, T_t, T_w, B), gamma_M0 1.0;
  // every slot starts at -7 so that an untouched slot shows.
  static Outcome Check(ProfileRecord* p, int method, int verify, std::initializer_list<double> forces, int detail = 2,
                       bool with_ct = true) {
    double f[8] = {};
    int i = 0;
    for (double x : forces) f[i++] = x;
    Outcome o;
    for (double& s : o.slot) s = -7.0;
    DocCapture doc;
    double* s = o.slot;
    o.flags = Csresist_Elastic_Check(p, 1.0, 0, 0, verify, method, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7],
                                     &s[0], &s[1], with_ct ? &s[2] : nullptr, &s[3], &s[4], &s[5], &s[6], &s[7],
                                     doc.f, detail);
    o.text = Text_Of(doc);
    return o;
  }
  static std::string Format(const char* format, double value) {
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
  }
};

// Round bar d 80 under M_y 3 and M_z 4 kNm: checked with M = 5 kNm, sigma =
// M/I·d/2 = 5e6·40/(π·40⁴/4) = 99.47 N/mm², U = 99.47/235 = 0.423 with
// f_y 235; the grade's f_y for 80 mm is 215 (EN 10025-2, 40 < t <= 80), U
// 0.463. One moment, printed without an axis letter; V is the resultant too.
TEST_F(ElasticCheck, RoundBarResultants) {
  ProfileRecord p = Validated(Parametrised(PROFILE_ROUND, 80, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(p.material.yield_strength, 215.0);
  const double sigma = 5e6 * 40.0 / (M_PI * std::pow(40.0, 4) / 4.0);
  EXPECT_NEAR(sigma, 99.47, 0.005);
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {0, 3, 4, 0, 0});
  EXPECT_EQ(o.flags, CSRESIST_CHECKED);
  EXPECT_NEAR(o.slot[1], sigma / 215.0, 1e-9);
  EXPECT_TRUE(Has(o.text, "elastischer Spannungsnachweis für  M╬\\,Ed╬r = 5.00 kNm\n")) << o.text;
  p.material.yield_strength = 235.0;
  EXPECT_NEAR(Check(&p, CSRESIST_ELASTIC, 1, {0, 3, 4, 0, 0}).slot[1], 0.423, 0.0005);
  o = Check(&p, CSRESIST_ELASTIC, 1, {0, 3, 4, 6, 8}, 1);
  EXPECT_NEAR(o.slot[3], sigma, 1e-6);
  EXPECT_NEAR(o.slot[4], -sigma, 1e-6);
  // tau = 4/3·V/A with V = 10 kN; sigma_v by (6.1).
  const double tau = 4.0 / 3.0 * 10e3 / (M_PI * 40.0 * 40.0);
  EXPECT_NEAR(o.slot[5], tau, 1e-9);
  EXPECT_NEAR(o.slot[1], std::sqrt(sigma * sigma + 3.0 * tau * tau) / 235.0, 1e-9);
  EXPECT_TRUE(Has(o.text, "M╬\\,Ed╬r = 5.00 kNm, V╬\\,Ed╬r = 10.00 kN\n")) << o.text;
}

// A flat bar under N and V: sigma_v = (sigma² + 3·tau²)^1/2 (EN 1993-1-1
// 6.2.1(5), eq. 6.1), not the greater of sigma and √3·tau. 40 × 10 under N =
// 50 kN and V_z = 20 kN: sigma = 125, tau = 1.5·20e3/400 = 75, sigma_v =
// 180.28 N/mm² (not 129.9).
TEST_F(ElasticCheck, ComparisonStressOfFlatBar) {
  ProfileRecord p = Validated(Parametrised(PROFILE_FLAT, 40, 10, 0, 0, 0, 0, 1, 0));
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {50, 0, 0, 0, 20});
  EXPECT_EQ(o.flags, CSRESIST_CHECKED);
  EXPECT_NEAR(o.slot[3], 125.0, 1e-9);
  EXPECT_NEAR(o.slot[5], 75.0, 1e-9);
  EXPECT_NEAR(o.slot[6], std::sqrt(125.0 * 125.0 + 3.0 * 75.0 * 75.0), 1e-9);
  EXPECT_NEAR(o.slot[6], 180.28, 0.005);
  EXPECT_NEAR(o.slot[1], o.slot[6] / 235.0, 1e-12);
  EXPECT_EQ(o.slot[7], 0.0);
}

// Flat bars: 40 × 10 (ratio 4) in closed form; 100 × 10 (ratio 10) under M_y
// alone goes to the general route standing on edge (orientation 2):
// sigma = M/W = 1e6/(10·100²/6) = 60 N/mm².
TEST_F(ElasticCheck, FlatBarRoutes) {
  ProfileRecord compact = Validated(Parametrised(PROFILE_FLAT, 40, 10, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(Check(&compact, CSRESIST_ELASTIC, 1, {0, 0.5}).flags, CSRESIST_CHECKED);
  ProfileRecord slender = Validated(Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0));
  Outcome o = Check(&slender, CSRESIST_ELASTIC, 1, {0, 1});
  EXPECT_NE(o.flags, CSRESIST_CHECKED);
  EXPECT_TRUE(o.flags & CSRESIST_CHECKED);
  EXPECT_NEAR(o.slot[3], 60.0, 0.01);
  ASSERT_EQ(g_section_descriptor.type, SECDESC_RHS);
  SectionShapeDims g;
  Section_Desc_Shape_Dims(&g_section_descriptor, &g, nullptr);
  EXPECT_NEAR(g.t_w, 0.5, 1e-9);  // half the bar's 10 mm, in cm: standing
}

// Zero forces: with verify only the note and the slots untouched; without it
// a full check with U = 0. N = 0.009 kN counts as 0 and is not printed;
// M_y = 0.0005 kNm enters the stresses but is not printed.
TEST_F(ElasticCheck, ZeroForces) {
  ProfileRecord p = Validated(Parametrised(PROFILE_FLAT, 40, 10, 0, 0, 0, 0, 1, 0));
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {0.009, 0.0005});
  EXPECT_EQ(o.flags, CSRESIST_NOT_CHECKED);
  EXPECT_EQ(o.text, "Schnittgrößen = 0: Nachweis nicht erforderlich " + Note() + "\n");
  for (double s : o.slot) EXPECT_EQ(s, -7.0);
  o = Check(&p, CSRESIST_ELASTIC, 0, {0.009, 0.0005});
  EXPECT_EQ(o.flags, CSRESIST_CHECKED);
  EXPECT_NEAR(o.slot[3], 0.0005e6 / (10.0 * 40.0 * 40.0 / 6.0), 1e-9);
  EXPECT_TRUE(Has(o.text, "elastischer Spannungsnachweis für  \n")) << o.text;
  o = Check(&p, CSRESIST_ELASTIC, 0, {0, 0});
  EXPECT_EQ(o.flags, CSRESIST_CHECKED);
  EXPECT_EQ(o.slot[0], 0.0);
}

// Under the 2025 rules a high-strength steel (f_y > 459.999) is refreshed
// from the grade table before the general route; 459.9 is not. The user
// values flag comes back as it was.
TEST_F(ElasticCheck, MaterialRefreshOf2025) {
  Set_Ec3_Edition(1);
  ProfileRecord p = Ipe300(kS460N);
  ASSERT_NEAR(p.material.yield_strength, 460.0, 1e-9);
  const double f_u = p.material.tensile_strength;
  p.material.tensile_strength = 1.0;
  Check(&p, CSRESIST_ELASTIC, 1, {0, 50}, 0);
  EXPECT_EQ(p.material.tensile_strength, f_u);
  EXPECT_EQ(p.material.user_values, 0);
  p.material.tensile_strength = 1.0;
  p.material.yield_strength = 459.9;
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {0, 50}, 0);
  EXPECT_EQ(p.material.tensile_strength, 1.0);
  EXPECT_TRUE(o.flags & CSRESIST_CHECKED);
}

// A yield strength more than 1 N/mm² off the grade table: 0x80000, no check.
TEST_F(ElasticCheck, GradeMismatch) {
  ProfileRecord p = Ipe300(kS235);
  p.material.yield_strength = 236.5;
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {0, 50});
  EXPECT_EQ(o.flags, CSRESIST_GRADE_MISMATCH);
  EXPECT_EQ(o.slot[0], -7.0);
  p.material.yield_strength = 235.9;
  EXPECT_TRUE(Check(&p, CSRESIST_ELASTIC, 1, {0, 50}).flags & CSRESIST_CHECKED);
}

// The model input of the route: the pairs of 16-bit codes c·65536 + c + 0.1
// as floats; (2,2) for the elastic method, (3,3) for a plastic one where the
// partial-internal-forces method takes the section, its answer (2,2) where
// not; the fixed pair 268439552.0; the request {1, 0} or {0x80001, 0}.
TEST_F(ElasticCheck, ModelInputOfTheRoute) {
  ProfileRecord p = Ipe300(kS235);
  const SectionDescriptor* d = Profile_To_Section_Descriptor(&p, 1);
  ASSERT_NE(d, nullptr);
  SectionDescriptor ipe;
  Section_Desc_Init(&ipe);
  Section_Desc_Copy(&ipe, d);
  auto pair = [](int c) { return static_cast<float>(c * 65536.0 + c + 0.1); };
  XsmodelInput input;
  XsmodelValues values;
  char tag[XSMODEL_TAG_SIZE];
  SectionCheckOptions elastic = {0, 0, 0, {1, 0, 0, 0, 0, 1}, 1};
  ASSERT_EQ(Csresist_General_Model_Input(&ipe, &elastic, &input, &values, tag), 1);
  EXPECT_EQ(values.options[XSVALUES_OPT_METHOD], pair(2));
  EXPECT_EQ(values.options[XSVALUES_OPT_METHOD], 131074.1f);
  EXPECT_EQ(values.options[XSVALUES_OPT_CLASS_CHECK], pair(1));
  EXPECT_EQ(values.options[XSVALUES_OPT_STRESS_CHECKS], pair(4));
  EXPECT_EQ(values.options[XSVALUES_OPT_FURTHER], 268439552.0f);
  SectionCheckOptions both = {0, 1, 1, {1, 0, 0, 0, 0, 1}, 1};
  Csresist_General_Model_Input(&ipe, &both, &input, &values, tag);
  EXPECT_EQ(values.options[XSVALUES_OPT_STRESS_CHECKS], pair(7));
  SectionCheckOptions plastic = {1, 0, 0, {1, 0, 0, 0, 0, 1}, 1};
  ASSERT_EQ(Csresist_General_Model_Input(&ipe, &plastic, &input, &values, tag), 1);
  EXPECT_EQ(values.options[XSVALUES_OPT_METHOD], pair(3));
  ProfileRecord box = Parametrised(PROFILE_BOX, 400, 10, 300, 15, 300, 15, 0, 0);
  box.b_uo = box.b_uu = 20.0;
  box = Validated(box);
  d = Profile_To_Section_Descriptor(&box, 1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(Csresist_General_Model_Input(d, &plastic, &input, &values, tag), 1);
  EXPECT_EQ(values.options[XSVALUES_OPT_METHOD], pair(2));
  Section_Desc_Release(&ipe);
  // A descriptor that gives no model input (an imported section no longer
  // listed) leaves the words unset.
  SectionDescriptor none;
  Section_Desc_Init(&none);
  none.type = SECDESC_IMPORTED;
  EXPECT_EQ(Csresist_General_Model_Input(&none, &plastic, &input, &values, tag), 0);
  EXPECT_EQ(values.options[XSVALUES_OPT_METHOD], 0.0f);
  Section_Desc_Release(&none);

  XscheckRequest r = Csresist_General_Request();
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.situation, 0);
  Set_Ec3_Edition(1);
  r = Csresist_General_Request();
  EXPECT_EQ(r.code, 0x80001);
  EXPECT_EQ(r.situation, 0);
}

// Eight forces: four on the heading line, the fifth after "╬t"; items need
// more than 0.01 here (M_y 0.005 is left out).
TEST_F(ElasticCheck, GeneralHeading) {
  ProfileRecord p = Ipe300(kS355);
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {100, 50, 5, 20, 50, 1, 0.5, 0.2}, 1);
  EXPECT_TRUE(Has(o.text, "elastischer Spannungsnachweis für  N = 100.00 kN, M╬\\y╬r = 50.00 kNm, V╬\\z╬r = 50.00 kN, "
                          "M╬\\z╬r = 5.00 kNm\n╬tV╬\\y╬r = 20.00 kN, T╬\\t╬r = 1.00 kNm, T╬\\ð╬r = 0.50 kNm, B = "
                          "0.20 kNm²\n"))
      << o.text;
  o = Check(&p, CSRESIST_ELASTIC, 1, {100, 0.005, 0, 0, 50}, 1);
  EXPECT_TRUE(Has(o.text, "elastischer Spannungsnachweis für  N = 100.00 kN, V╬\\z╬r = 50.00 kN\n")) << o.text;
}

// verify 0: slots 1 to 7 are 0 and slot 8 holds M_pl,N,Q; for the IPE 300
// plates without fillets (as the descriptor gives them) W_pl,y = b·t_f·(h −
// t_f) + t_w·(h − 2t_f)²/4 = 602.1 cm³, M_pl = 602.1·35.5 = 213.7 kNm.
TEST_F(ElasticCheck, PlasticLimitMomentOnly) {
  ProfileRecord p = Ipe300(kS355);
  Outcome o = Check(&p, CSRESIST_ELASTIC_PLASTIC, 0, {0, 150}, 1);
  EXPECT_TRUE(o.flags & CSRESIST_PLASTIC_RESULT);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(o.slot[i], 0.0) << i;
  const double W = 150.0 * 10.7 * (300.0 - 10.7) + 7.1 * Square(300.0 - 21.4) / 4.0;
  EXPECT_NEAR(W / 1e3, 602.1, 0.05);
  EXPECT_NEAR(o.slot[7], W * 355.0 * 1e-6, 0.005 * W * 355.0 * 1e-6);
  EXPECT_TRUE(Has(o.text, Format("plastisches Grenzmoment: M╬\\pl,N,Q╬r = %.2lf kNm\n", o.slot[7]))) << o.text;
  EXPECT_TRUE(Has(o.text, "plastische Spannungen für  M╬\\y╬r = 150.00 kNm\n")) << o.text;
}

// A utilisation between 1 and 1.001 is 1.000 with "ok"; 1.002 is not ok.
// Pure bending is linear: the moment for a chosen utilisation follows from
// one run.
TEST_F(ElasticCheck, RoundingOfUtilisations) {
  ProfileRecord p = Ipe300(kS355);
  const double U_100 = Check(&p, CSRESIST_ELASTIC, 1, {0, 100}).slot[1];
  ASSERT_GT(U_100, 0.1);
  Outcome o = Check(&p, CSRESIST_ELASTIC, 1, {0, 100.0 * 1.0007 / U_100}, 1);
  EXPECT_EQ(o.slot[1], 1.0);
  EXPECT_EQ(o.slot[0], 1.0);
  EXPECT_TRUE(Has(o.text, "U╬\\╠╬r = 1.000  \xF3  1  " + Ok() + "\n")) << o.text;
  o = Check(&p, CSRESIST_ELASTIC, 1, {0, 100.0 * 1.002 / U_100}, 1);
  EXPECT_NEAR(o.slot[1], 1.002, 1e-6);
  EXPECT_TRUE(Has(o.text, "U╬\\╠╬r = 1.002  >  1  " + Not_Ok() + "\n")) << o.text;
}

// A plastic method whose check has only elastic results (a box, which the
// partial-internal-forces method does not take): the line of step 7b with
// the failure mark, the elastic results, and the plastic-result flag.
TEST_F(ElasticCheck, PlasticMethodWithElasticResults) {
  ProfileRecord box = Parametrised(PROFILE_BOX, 400, 10, 300, 15, 300, 15, 0, 0);
  box.b_uo = box.b_uu = 20.0;
  box = Validated(box);
  Outcome o = Check(&box, CSRESIST_ELASTIC_PLASTIC, 1, {10, 5}, 1);
  EXPECT_TRUE(o.flags & CSRESIST_PLASTIC_RESULT);
  EXPECT_TRUE(Has(o.text, "Der Querschnitt kann plastisch nicht nachgewiesen werden " + Failure() + "\n")) << o.text;
  EXPECT_TRUE(Has(o.text, "Nachweis: ╬t╠╬\\v╬r = ")) << o.text;
  // Without a printout the flags are the same.
  double U = 0.0;
  const int flags = Csresist_Elastic_Check(&box, 1.0, 0, 0, 1, CSRESIST_ELASTIC_PLASTIC, 10, 5, 0, 0, 0, 0, 0, 0, &U,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(flags, o.flags);
  EXPECT_NEAR(U, o.slot[0], 1e-12);
}

// Warping torsion: a tube under the elastic method gets the note and is
// checked without T_w; a rectangle keeps T_w; under method 1 both are
// refused.
TEST_F(ElasticCheck, WarpingTorsionAndRefusals) {
  ProfileRecord tube = Validated(Parametrised(PROFILE_TUBE, 219.1, 10, 0, 0, 0, 0, 1, 0));
  Outcome o = Check(&tube, CSRESIST_ELASTIC, 1, {0, 20, 0, 0, 0, 0, 0.5}, 1);
  EXPECT_TRUE(Has(o.text, "Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"))
      << o.text;
  EXPECT_FALSE(Has(o.text, "T╬\\ð╬r")) << o.text;
  ProfileRecord rhs = Validated(Parametrised(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 0, 0));
  o = Check(&rhs, CSRESIST_ELASTIC, 1, {0, 20, 0, 0, 0, 0, 0.5}, 1);
  EXPECT_FALSE(Has(o.text, "Wölbkrafttorsion")) << o.text;
  EXPECT_TRUE(Has(o.text, "T╬\\ð╬r = 0.50 kNm")) << o.text;
  for (ProfileRecord* p : {&tube, &rhs}) {
    o = Check(p, CSRESIST_ELASTIC_PLASTIC, 1, {0, 20}, 1);
    EXPECT_EQ(o.flags, CSRESIST_NOT_CHECKED);
    EXPECT_EQ(o.text, "plastischer Nachweis für dieses Profil nicht möglich " + Failure() + "\n");
  }
  // A section of the cross-section program is refused under method 1.
  ProfileRecord imported = Ipe300(kS235);
  imported.status = PROFILE_NONE;
  o = Check(&imported, CSRESIST_ELASTIC_PLASTIC, 1, {0, 20}, 1);
  EXPECT_EQ(o.flags, CSRESIST_NOT_CHECKED);
  EXPECT_EQ(o.text, "7R-XSEK-Profil: Nachweis nicht möglich " + Failure() + "\n");
  o = Check(&imported, CSRESIST_ELASTIC, 1, {0, 20}, 1);
  EXPECT_FALSE(Has(o.text, "7R-XSEK")) << o.text;
}

// The two entries on the same forces, each in its own units (kNm against
// Nmm): a flat bar 40 × 10 under 0.5 kNm has U = M/(W_el·f_y) = 0.798
// elastically and M/(W_pl·f_y) = 0.532 plastically, the shape factor 1.5
// apart.
TEST_F(ElasticCheck, BothEntriesOnTheSameForces) {
  ProfileRecord p = With_Plastic_Moduli(Parametrised(PROFILE_FLAT, 40, 10, 0, 0, 0, 0, 1, 0), kS235);
  Outcome e = Check(&p, CSRESIST_ELASTIC, 1, {0, 0.5});
  double U = 0.0, U_stress = 0.0;
  ASSERT_EQ(Csresist_Plastic_Check(&p, 1.0, 0, 0, 1, 0, 0.5e6, 0, 0, 0, 0, 0, 0, &U, &U_stress, nullptr, nullptr, 0),
            CSRESIST_PLASTIC_DONE);
  EXPECT_NEAR(e.slot[1], 0.5e6 / (10.0 * 40.0 * 40.0 / 6.0) / 235.0, 1e-9);
  EXPECT_NEAR(e.slot[1], 0.798, 0.0005);
  EXPECT_NEAR(U_stress, 0.5e6 / (10.0 * 40.0 * 40.0 / 4.0) / 235.0, 1e-9);
  EXPECT_NEAR(e.slot[1] / U_stress, 1.5, 1e-9);
}

// A profile without section values is not checked; a force that is not a
// number is refused with utilisations of 1000.
TEST_F(ElasticCheck, BadInput) {
  ProfileRecord p = Validated(Parametrised(PROFILE_FLAT, 40, 10, 0, 0, 0, 0, 1, 0));
  ProfileRecord empty = p;
  empty.A = 0.0;
  Outcome o = Check(&empty, CSRESIST_ELASTIC, 1, {10, 0.5}, 0);
  EXPECT_EQ(o.flags, CSRESIST_NOT_CHECKED);
  EXPECT_EQ(o.text, "Querschnittswerte nicht ermittelbar " + Failure() + "\n");
  EXPECT_EQ(o.slot[0], -7.0);
  o = Check(&p, CSRESIST_ELASTIC, 1, {std::numeric_limits<double>::quiet_NaN(), 0.5}, 0);
  EXPECT_EQ(o.flags, CSRESIST_NOT_CHECKED);
  EXPECT_EQ(o.slot[0], 1000.0);
  EXPECT_EQ(o.slot[1], 1000.0);
  EXPECT_EQ(o.text, "ungültige Schnittgrößen: Nachweis nicht möglich " + Failure() + "\n");
}

}  // namespace

namespace {

// The c/t check with its printout (no caller in the system): zero forces
// give the note; IPE 300 in S355 under compression has the all-parts ratio
// of the model's plate parts to class 3 (web c/t ≈ 248.6/7.1 = 35 against
// 42·ε = 34.2, EN 1993-1-1 Table 5.2: just above 1).
TEST_F(ElasticCheck, CtCheckPrintout) {
  ProfileRecord p = Ipe300(kS355);
  double U = -1.0;
  DocCapture zero;
  EXPECT_EQ(Csresist_Print_Ct_Check(&p, 1.0, 0, 0, 0.0, 0, 0.005, 0, 0, 0, 0, 0, 0, 0, &U, zero.f, 1), 0);
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(Text_Of(zero), "Schnittgrößen = 0: Nachweis nicht erforderlich " + Note() + "\n");
  DocCapture doc;
  EXPECT_EQ(Csresist_Print_Ct_Check(&p, 1.0, 0, 0, 0.0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U, doc.f, 2), 0);
  EXPECT_GT(U, 0.9);
  EXPECT_LT(U, 1.2);
  const std::string text = Text_Of(doc);
  EXPECT_TRUE(Has(text, "c/t-Nachweis: ")) << text;
  EXPECT_TRUE(Has(text, "  (bzgl. Querschnittsklasse 3)\n")) << text;
  EXPECT_TRUE(Has(text, "Materialbeiwert ¥ = (235/355)╬/0.5╬r = 0.814")) << text;
  // Class 2 as the reference of the plastic methods gives a larger ratio.
  double U_2 = 0.0;
  EXPECT_EQ(Csresist_Print_Ct_Check(&p, 1.0, 0, 0, 0.0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &U_2, nullptr, 0), 0);
  EXPECT_GT(U_2, U);
}

}  // namespace
