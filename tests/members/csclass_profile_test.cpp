// The stress distribution over the plate parts and the classification of
// whole profiles, with hand checks against EN 1993-1-1 Table 5.2.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "csclass_fixture.h"

namespace {

using StressRatios = CsclassTest;
using ProfileClass = CsclassTest;

struct Ratios {
  double a_up = -7, a_lo = -7, a_web = -7, s_up = -7, s_lo = -7, s_web = -7;
  int note = -1;
};

Ratios Ratios_Of(const ProfileRecord& p, double n, double m_y, double m_z, OliDoc* doc = nullptr) {
  Ratios r;
  r.note = Csclass_Part_Stress_Ratios(&p, n, m_y, m_z, &r.a_up, &r.a_lo, &r.a_web, &r.s_up, &r.s_lo, &r.s_web, doc);
  return r;
}

struct Classes {
  int result = -9, up = -7, lo = -7, web = -7;
  double u = -7.0;
};

Classes Classify(ProfileRecord& p, double n, double m_y, double m_z, int uc = 3, int no_relief = 1,
                 double gamma = 1.0, OliDoc* doc = nullptr, int detail = 0, int plain = 0) {
  Classes c;
  c.result = Csclass_Classify_Profile(&p, n, m_y, m_z, gamma, no_relief, plain, &c.up, &c.lo, &c.web, uc, &c.u, doc,
                                      detail, nullptr);
  return c;
}

// A profile typed by hand with its clear widths, for the combination rules.
ProfileRecord Hand_I(double c_fo, double c_fu, double d_w) {
  ProfileRecord p = ProfileTest::Parametrised(PROFILE_I, 200, 10, 200, 10, 200, 10, 0, 0);
  p.c_fo = c_fo;
  p.c_fu = c_fu;
  p.d_w = d_w;
  p.A = 1e4;
  p.material.yield_strength = 235.0;
  return p;
}

// IPE 200 under M_y: the flanges lie parallel to the neutral axis, so the
// lower (compressed) flange has alpha 1000 and the upper 0; the web between
// the roots of its fillets z = ±(100 − 8.5 − 12) = ±79.5 gets exactly 0.5.
// sigma = M·z/I_y with z to the flange's mid-plane, 95.75 mm.
TEST_F(StressRatios, ISectionUnderBending) {
  ProfileRecord p = Validated(Ipe200());
  DocCapture doc;
  Ratios r = Ratios_Of(p, 0.0, 1e6, 0.0, doc.f);
  EXPECT_EQ(r.a_up, 0.0);
  EXPECT_EQ(r.a_lo, 1000.0);
  EXPECT_DOUBLE_EQ(r.a_web, 0.5);
  EXPECT_NEAR(r.s_lo, 1e6 * 95.75 / p.I_y, 1e-9);
  EXPECT_NEAR(r.s_up, -1e6 * 95.75 / p.I_y, 1e-9);
  EXPECT_NEAR(r.s_web, 1e6 * 79.5 / p.I_y, 1e-9);
  EXPECT_EQ(r.note, 1);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(Lines_Of(doc.Bytes()), "Der Beiwert ║ wird elastisch ermittelt.\n");
  // Turned round, the upper flange is compressed.
  r = Ratios_Of(p, 0.0, -1e6, 0.0);
  EXPECT_EQ(r.a_up, 1000.0);
  EXPECT_EQ(r.a_lo, 0.0);
  // Under M_z the web lies on the neutral axis: not compressed; each flange
  // takes the half whose tip is compressed, tip 50 against root 2.8 + 12.
  r = Ratios_Of(p, 0.0, 0.0, 1e6);
  EXPECT_EQ(r.a_web, 0.0);
  EXPECT_NEAR(r.a_up, 50.0 / (50.0 - 14.8), 1e-9);
  EXPECT_NEAR(r.s_up, 1e6 * 50.0 / p.I_z, 1e-9);
  // With a tension force beside it the compressed portion shrinks:
  // tip 50·k − σ_N against root 14.8·k − σ_N.
  const double k = 1e6 / p.I_z, sn = -20000.0 / p.A;
  r = Ratios_Of(p, -20000.0, 0.0, 1e6);
  EXPECT_NEAR(r.a_lo, (50.0 * k + sn) / (50.0 * k - 14.8 * k), 1e-9);
}

// Axial force alone: every part uniformly compressed with N/A; in tension
// nothing; below 0.1 N and Nmm nothing at all, and no note.
TEST_F(StressRatios, AxialForceAndNoForces) {
  for (ProfileRecord p : {Validated(Ipe200()), Validated(Parametrised(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0))}) {
    SCOPED_TRACE(p.type);
    DocCapture doc;
    Ratios r = Ratios_Of(p, 1000.0, 0.0, 0.0, doc.f);
    EXPECT_EQ(r.a_web, 1000.0);
    EXPECT_NEAR(r.s_web, 1000.0 / p.A, 1e-12);
    EXPECT_EQ(r.a_up, 1000.0);
    EXPECT_NEAR(r.s_up, 1000.0 / p.A, 1e-12);
    r = Ratios_Of(p, -1000.0, 0.0, 0.0, doc.f);
    EXPECT_EQ(r.a_web, 0.0);
    EXPECT_EQ(r.s_web, 0.0);
    r = Ratios_Of(p, 0.05, 0.05, 0.05, doc.f);
    for (double v : {r.a_up, r.a_lo, r.a_web, r.s_up, r.s_lo, r.s_web}) EXPECT_EQ(v, 0.0);
    Oli_End_Text_Block(doc.f);
    EXPECT_EQ(Lines_Of(doc.Bytes()), "");
  }
}

// Tube 100 × 5: sigma_M = (d/2)·|M|/I. In tension with a moment too small to
// compress any fibre, alpha is 0; with a larger moment the most compressed
// fibre decides: alpha = s_m/(s_m − s_o).
TEST_F(StressRatios, Tube) {
  ProfileRecord p = Validated(Parametrised(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0));
  const double sn = -10000.0 / p.A, sm = 50.0 * 1000.0 / p.I_y;
  ASSERT_LT(sn + sm, 0.0);
  Ratios r = Ratios_Of(p, -10000.0, 1000.0, 0.0);
  EXPECT_EQ(r.a_web, 0.0);
  // M_y 3e6 and M_z 4e6 act as 5e6.
  r = Ratios_Of(p, -10000.0, 3e6, 4e6);
  const double s5 = 50.0 * 5e6 / p.I_y;
  EXPECT_NEAR(r.s_web, sn + s5, 1e-9);
  EXPECT_NEAR(r.a_web, (sn + s5) / (2.0 * s5), 1e-12);
}

// A T section whose stem is heavier than its flange has its centroid below the
// stem's root: sagging bending compresses the tip of the stem (alpha > 0),
// hogging its root (alpha < 0).
TEST_F(StressRatios, StemOfATee) {
  ProfileRecord p = Validated(Parametrised(PROFILE_T, 200, 20, 100, 10, 0, 0, 0, 0));
  ASSERT_GT(p.z_s, 10.0);
  Ratios r = Ratios_Of(p, 0.0, 1e6, 0.0);
  EXPECT_GT(r.a_web, 0.0);
  EXPECT_LT(r.a_web, 1.0);
  EXPECT_EQ(r.a_lo, 0.0);  // no lower flange: cleared
  r = Ratios_Of(p, 0.0, -1e6, 0.0);
  EXPECT_LT(r.a_web, 0.0);
  // Stem root z = t_f − z_s, tip h − z_s: alpha = −s_root/(s_root − s_tip).
  const double root = 10.0 - p.z_s, tip = 200.0 - p.z_s;
  EXPECT_NEAR(r.a_web, -(-root) / (-root + tip), 1e-9);
}

// A box under M_z: both webs are parallel to the neutral axis; the web on the
// compressed side decides, whichever side that is.
TEST_F(StressRatios, BoxUnderWeakAxisBending) {
  ProfileRecord p = Validated(Parametrised(PROFILE_BOX, 300, 10, 200, 15, 200, 15, 0, 0));
  const double s = 1e6 * 95.0 / p.I_z;
  for (double m : {1e6, -1e6}) {
    SCOPED_TRACE(m);
    Ratios r = Ratios_Of(p, 0.0, 0.0, m);
    EXPECT_EQ(r.a_web, 1000.0);
    EXPECT_NEAR(r.s_web, s, 1e-9);
  }
}

// A channel's flanges point away from its web to −y and the centroid lies off
// the web (EN 10365 UPN 200: e_y = 20.1 mm). Both flanges are looked at, so a
// sagging moment finds the compressed lower flange; under M_z the web, off
// the neutral axis, is uniformly compressed on its side.
TEST_F(StressRatios, ChannelFlangesAndWebAtTheirPlaces) {
  ProfileRecord p = Validated(Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5));
  ASSERT_LT(p.y_s, -15.0);  // from the back of the web
  Ratios r = Ratios_Of(p, 0.0, 1e6, 0.0);
  EXPECT_EQ(r.a_lo, 1000.0);
  EXPECT_EQ(r.a_up, 0.0);
  // The web at y = −t_w/2 − y_s from the centroid; M_z < 0 compresses +y.
  r = Ratios_Of(p, 0.0, 0.0, -1e6);
  EXPECT_EQ(r.a_web, 1000.0);
  EXPECT_NEAR(r.s_web, 1e6 * (-4.25 - p.y_s) / p.I_z, 1e-9);
  // The flanges then have their roots compressed, tips in tension.
  EXPECT_LT(r.a_up, 0.0);
}

// A round bar under any compression is class 1; the full heading ends in ": ".
TEST_F(ProfileClass, RoundBar) {
  ProfileRecord p = Validated(Parametrised(PROFILE_ROUND, 20, 0, 0, 0, 0, 0, 0, 0));
  DocCapture doc;
  Classes c = Classify(p, 1000.0, 0.0, 0.0, 3, 1, 1.0, doc.f, 2);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.web, 1);
  EXPECT_EQ(c.up, 0);
  EXPECT_EQ(c.lo, 0);
  EXPECT_EQ(c.u, 0.0);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(Lines_Of(doc.Bytes()), "Querschnittsklasse (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3: Q-Klasse 1\n");
}

// No compression: class 0, everything 0; a type outside the table: -1 with the
// outputs left; a section without plate dimensions and a trapezoid: 0.
TEST_F(ProfileClass, NothingToClassify) {
  ProfileRecord p = Validated(Ipe200());
  Classes c = Classify(p, 0.005, 0.0, 0.0);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.up + c.lo + c.web, 0);
  EXPECT_EQ(c.u, 0.0);
  c = Classify(p, -100.0, 0.00005, 0.0);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.web, 0);
  for (int type : {PROFILE_DEFAULT, 18, -1}) {
    ProfileRecord q = p;
    q.type = type;
    c = Classify(q, 1e5, 0.0, 0.0);
    EXPECT_EQ(c.result, -1);
    EXPECT_EQ(c.up, -7);
    EXPECT_EQ(c.web, -7);
    EXPECT_EQ(c.u, -7.0);
  }
  ProfileRecord none = p;
  none.status = PROFILE_NONE;
  EXPECT_EQ(Classify(none, 1e5, 0.0, 0.0).result, 0);
  ProfileRecord trapezoid = p;
  trapezoid.type = PROFILE_TRAPEZOID;
  c = Classify(trapezoid, 1e5, 0.0, 0.0);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.web, 0);
  EXPECT_EQ(Csclass_Classify_Profile(nullptr, 1e5, 0, 0, 1, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0,
                                     nullptr),
            -1);
}

// epsilon without the modulus ratio: E 70000 would give √(1/3) = 0.58, the
// plain value is 1.00; E is back afterwards, also after a -1.
TEST_F(ProfileClass, PlainEpsilonRestoresTheModulus) {
  ProfileRecord p = Validated(Ipe200());
  p.material.modulus = 70000.0;
  DocCapture doc;
  Classify(p, 1e5, 0.0, 0.0, 0, 1, 1.0, doc.f, 2, 1);
  EXPECT_EQ(p.material.modulus, 70000.0);
  Classify(p, 1e5, 0.0, 0.0, 0, 1, 1.0, doc.f, 2, 0);
  Oli_End_Text_Block(doc.f);
  const std::string text = Lines_Of(doc.Bytes());
  EXPECT_NE(text.find("Querschnittsklasse (¥ = 1.00)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Querschnittsklasse (¥ = 0.58)\n"), std::string::npos) << text;
  p.type = PROFILE_DEFAULT;
  EXPECT_EQ(Classify(p, 1e5, 0.0, 0.0, 0, 1, 1.0, nullptr, 0, 1).result, -1);
  EXPECT_EQ(p.material.modulus, 70000.0);
}

// An equal-leg angle 150 × 12 without radii in S235: each leg c/t = 138/12 =
// 11.5, class 3 (10 < 11.5 ≤ 14). In pure compression the conditions of
// Table 5.2 sheet 3 take over: h/t = 12.5 ≤ 15 → 3, (b + h)/2t = 12.5 > 11.5 →
// 4, and U_c/t = 12.5/11.5 = 1.087. With a moment beside the force the legs
// are no longer uniformly compressed and their own classes stand.
TEST_F(ProfileClass, AngleConditionsInPureCompression) {
  ProfileRecord p = Validated(Parametrised(PROFILE_ANGLE, 150, 12, 150, 12, 0, 0, 1, 0));
  ASSERT_NEAR(p.c_fo, 138.0, 1e-9);
  ASSERT_NEAR(p.d_w, 138.0, 1e-9);
  DocCapture doc;
  Classes c = Classify(p, 1e5, 0.0, 0.0, 3, 1, 1.0, doc.f, 2);
  EXPECT_EQ(c.result, 4);
  EXPECT_EQ(c.up, 3);
  EXPECT_EQ(c.web, 4);
  EXPECT_NEAR(c.u, 12.5 / 11.5, 1e-12);
  Oli_End_Text_Block(doc.f);
  const std::string text = Lines_Of(doc.Bytes());
  EXPECT_NE(text.find("L-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Bedingung 1\n  Q-Klasse 3 für c/t = 12.50 (knickstabähnl. Verhalten) < 15.00"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Bedingung 2\n  Q-Klasse 4 für ║ = 1.000,  c/t = 12.50 > 11.50"), std::string::npos) << text;
  c = Classify(p, 1e5, 1e5, 0.0);
  EXPECT_EQ(c.result, 3);
  EXPECT_EQ(c.up, 3);
  EXPECT_EQ(c.web, 3);
  EXPECT_NEAR(c.u, 11.5 / 14.0, 1e-12);
}

// A box prints the overhang of a flange only where it exceeds 0.001 mm.
TEST_F(ProfileClass, BoxOverhangs) {
  ProfileRecord p = Parametrised(PROFILE_BOX, 300, 10, 200, 15, 200, 15, 0, 0);
  p.b_uo = 0.001;
  p.b_uu = 25.0;
  p = Validated(p);
  DocCapture doc;
  Classes c = Classify(p, 1e5, 0.0, 0.0, 3, 1, 1.0, doc.f, 2);
  EXPECT_EQ(c.result, 1);
  Oli_End_Text_Block(doc.f);
  const std::string text = Lines_Of(doc.Bytes());
  EXPECT_EQ(text.find("Überstand oben"), std::string::npos) << text;
  EXPECT_NE(text.find("Überstand unten\n  Q-Klasse 1"), std::string::npos) << text;
}

// The summary line: U_c/t 1.0005 is reported as 1.000 and "ok", 1.001 as
// 1.001 and "nicht ok". Flanges c/t 10.005 and 10.01 against lim2 = 10 (S235).
TEST_F(ProfileClass, SummaryLine) {
  struct {
    double c_fo;
    const char* shown;
    bool ok;
  } cases[] = {{100.05, "1.000", true}, {100.1, "1.001", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.shown);
    ProfileRecord p = Hand_I(k.c_fo, 50.0, 100.0);
    for (int detail : {2, 0}) {
      DocCapture doc;
      Classes c = Classify(p, 1e5, 0.0, 0.0, 2, 1, 1.0, doc.f, detail);
      EXPECT_EQ(c.result, 3);
      EXPECT_EQ(c.up, 3);
      EXPECT_EQ(c.lo, 1);
      EXPECT_EQ(c.web, 1);
      Oli_End_Text_Block(doc.f);
      const std::string mark = k.ok ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark();
      const std::string sign = k.ok ? "\xF3" : ">";
      const std::string line = detail ? std::string("Gesamt: Q-Klasse 3,  c/t-Ausnutzung U╬\\c/t╬r = ") + k.shown
                                      : std::string("Q-Klasse 3,  U╬\\c/t╬r = ") + k.shown;
      EXPECT_NE(Lines_Of(doc.Bytes()).find(line + "  " + sign + "  1  " + mark + "╬r\n"), std::string::npos)
          << Lines_Of(doc.Bytes());
    }
  }
}

// A welded channel whose web (12) is thicker than its flanges (10): the
// flange c/t is taken over its own thickness, 95/10 = 9.5 → class 2, never
// the 95/12 = 7.9 (class 1) of the web thickness. A rolled channel
// (t_w 8.5 < t_f 11.5) keeps c/t_w: 80/8.5 = 9.41 → 2 (80/11.5 = 6.96 → 1).
TEST_F(ProfileClass, ChannelFlangeThickness) {
  ProfileRecord p = Parametrised(PROFILE_U, 200, 12, 100, 10, 0, 0, 0, 0);
  p.c_fo = 95.0;
  p.d_w = 150.0;
  p.A = 4000.0;
  Classes c = Classify(p, 1e5, 0.0, 0.0);
  EXPECT_EQ(c.up, 2);
  EXPECT_EQ(c.lo, 0);
  ProfileRecord r = Parametrised(PROFILE_U, 200, 8.5, 100, 11.5, 0, 0, 1, 11.5);
  r.c_fo = 80.0;
  r.d_w = 150.0;
  r.A = 4000.0;
  EXPECT_EQ(Classify(r, 1e5, 0.0, 0.0).up, 2);
}

// UPN 200 under a sagging moment: the lower flange is the compressed one and
// is classified (c/t = 46.5/8.5 = 5.47, class 1), where the upper flange alone
// would have left the flanges unclassified.
TEST_F(ProfileClass, ChannelUnderSaggingMoment) {
  ProfileRecord p = Validated(Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5));
  Classes c = Classify(p, 0.0, 1e7, 0.0);
  EXPECT_EQ(c.up, 1);
  EXPECT_EQ(c.web, 1);
  EXPECT_EQ(c.result, 1);
}

// IPE 300 in S355 from the shipped profile data (EN 10365: h 300, b 150,
// t_w 7.1, t_f 10.7, r 15), ε = √(235/355) = 0.8136 (EN 1993-1-1 Table 5.2).
// Web c = 300 − 2·10.7 − 2·15 = 248.6, c/t = 35.01; flange c = (150 − 7.1 −
// 30)/2 = 56.45, c/t = 5.28.
// Bending: web 35.01 ≤ 72ε = 58.58, flange 5.28 ≤ 9ε = 7.32: class 1.
// Compression without the stress relief: web 35.01 > 42ε = 34.17: class 4,
// U_c/t = 35.01/34.17 = 1.025 for class 3.
TEST_F(ProfileClass, Ipe300InS355) {
  Install_Profil();
  ProfileRecord p;
  Profile_Init(&p);
  Material_Set_Defaults(&p.material);
  ASSERT_EQ(Profile_Set_Library_Name(&p, "IPE300"), 0);
  p = Validated(p, 2);
  ASSERT_NEAR(p.material.yield_strength, 355.0, 1e-9);
  ASSERT_NEAR(p.d_w, 248.6, 1e-4);
  ASSERT_NEAR(p.c_fo, 56.45, 1e-4);
  const double eps = Eps355();
  EXPECT_NEAR(eps, 0.8136, 5e-5);
  Classes c = Classify(p, 0.0, 1e8, 0.0, 1);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.lo, 1);
  EXPECT_EQ(c.up, 0);
  EXPECT_EQ(c.web, 1);
  EXPECT_NEAR(c.u, (56.45 / 10.7) / (9.0 * eps), 1e-4);  // the flange: 0.720
  c = Classify(p, 1e6, 0.0, 0.0, 3);
  EXPECT_EQ(c.result, 4);
  EXPECT_EQ(c.web, 4);
  EXPECT_EQ(c.up, 1);
  EXPECT_NEAR(c.u, (248.6 / 7.1) / (42.0 * eps), 1e-4);
  DocCapture doc;
  Classify(p, 1e6, 0.0, 0.0, 3, 1, 1.0, doc.f, 2);
  Oli_End_Text_Block(doc.f);
  const std::string text = Lines_Of(doc.Bytes());
  EXPECT_NE(text.find("Querschnittsklasse (¥ = 0.81),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Steg\n  Q-Klasse 4 für ║ = 1.000,  c/t = 35.01 (beidseitig gestützt) > 42.00╬/.╬r¥ = 34.17"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Gesamt: Q-Klasse 4,  c/t-Ausnutzung U╬\\c/t╬r = 1.025  >  1  "), std::string::npos) << text;
}

// HE 240 B in S355 in compression (EN 10365: h 240, b 240, t_w 10, t_f 17,
// r 21): web c/t = (240 − 34 − 42)/10 = 16.4, flange (240 − 10 − 42)/2/17 =
// 5.53, both class 1.
TEST_F(ProfileClass, He240bInS355) {
  Install_Profil();
  ProfileRecord p;
  Profile_Init(&p);
  Material_Set_Defaults(&p.material);
  ASSERT_EQ(Profile_Set_Library_Name(&p, "HE240B"), 0);
  p = Validated(p, 2);
  ASSERT_NEAR(p.d_w / p.t_w, 16.4, 1e-4);
  ASSERT_NEAR(p.c_fo / p.t_fo, 5.53, 0.005);
  Classes c = Classify(p, 1e6, 0.0, 0.0, 1);
  EXPECT_EQ(c.result, 1);
  EXPECT_NEAR(c.u, 5.5294 / (9.0 * Eps355()), 1e-3);
}

// A welded plate girder with a slender web, S355: h 1200, web 8, flanges
// 300 × 20, throats 5. Web c = 1200 − 40 − 2·5√2 = 1145.86, c/t = 143.2 >
// 124ε = 100.9: class 4 in bending; flanges c = 146 − 7.07 = 138.93, c/t =
// 6.95 ≤ 9ε = 7.32: class 1.
TEST_F(ProfileClass, WeldedPlateGirderWithSlenderWeb) {
  ProfileRecord p = Parametrised(PROFILE_I, 1200, 8, 300, 20, 300, 20, 0, 0);
  p.a_o = p.a_u = 5.0;
  p = Validated(p, 2);
  ASSERT_NEAR(p.d_w, 1200.0 - 40.0 - 10.0 * std::sqrt(2.0), 1e-9);
  Classes c = Classify(p, 0.0, 1e9, 0.0, 3);
  EXPECT_EQ(c.web, 4);
  EXPECT_EQ(c.lo, 1);
  EXPECT_EQ(c.result, 4);
  EXPECT_NEAR(c.u, (p.d_w / 8.0) / (124.0 * Eps355()), 1e-9);
  // Bending with the stress relief: the web's largest stress is below f_y, so
  // lim3 rises by √(f_y/σ) (EN 1993-1-1 5.5.2(9)).
  Classes relieved = Classify(p, 0.0, 1e9, 0.0, 3, 0, 1.0);
  EXPECT_LT(relieved.u, c.u);
}

}  // namespace
