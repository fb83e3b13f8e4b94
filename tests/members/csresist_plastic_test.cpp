// Plastic cross-section check of a member (EN 1993-1-1 6.2) and its printout.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "csresist_fixture.h"
#include "core/ctools.h"
#include "core/textutil.h"
#include "nad/nad.h"
#include "sections/profvalues.h"

namespace {

struct Outcome {
  int result;
  double U, U_stress, U_ct;
};

// Forces in N and Nmm, gamma_M0 1.0.
Outcome Plastic(ProfileRecord* p, double N, double M_y, double M_z, double V_y, double V_z, double T_t = 0.0,
                double T_w = 0.0, double B = 0.0, OliDoc* doc = nullptr, int detail = 0, int verify = 1) {
  Outcome o{-1, -1.0, -1.0, -1.0};
  o.result = Csresist_Plastic_Check(p, 1.0, 0, 0, verify, N, M_y, M_z, V_y, V_z, T_t, T_w, B, &o.U, &o.U_stress,
                                    &o.U_ct, doc, detail);
  return o;
}

using PlasticCheck = CsresistTest;

// IPE 300 in S355, gamma_M0 1.0, with the section values as the record has
// them (EN 10365: A 53.81 cm², W_pl,y 628.4 cm³):
//   N_pl,Rd = A·f_y ≈ 1910 kN (EN 1993-1-1 6.2.3(2)a),
//   M_pl,y,Rd = W_pl,y·f_y ≈ 223 kNm (6.2.5(2)),
//   V_pl,z,Rd = A_v,z·f_y/√3 ≈ 526 kN with A_v,z = A − 2b·t_f + (t_w + 2r)·t_f
//   ≈ 25.68 cm² (6.2.6(2), 6.2.6(3)a).
// Each resistance is the force over its utilisation.
TEST_F(PlasticCheck, PlasticResistancesOfIpe300) {
  ProfileRecord p = Ipe300(kS355);
  EXPECT_NEAR(p.A / 5381.0, 1.0, 0.01);
  EXPECT_NEAR(p.W_pl_y / 628.4e3, 1.0, 0.02);
  EXPECT_NEAR(p.A_vz, p.A - 2.0 * 150.0 * 10.7 + (7.1 + 2.0 * 15.0) * 10.7, 0.5);
  EXPECT_NEAR(p.A_vz / 2568.0, 1.0, 0.01);
  const double f_y = 355.0;

  Outcome o = Plastic(&p, 1000e3, 0, 0, 0, 0);
  ASSERT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  const double N_pl = 1000e3 / o.U_stress;
  EXPECT_NEAR(N_pl, p.A * f_y, 1e-6 * N_pl);
  EXPECT_NEAR(N_pl * 1e-3, 1910.0, 20.0);

  o = Plastic(&p, 0, 100e6, 0, 0, 0);
  const double M_pl = 100e6 / o.U_stress;
  EXPECT_NEAR(M_pl, p.W_pl_y * f_y, 1e-6 * M_pl);
  EXPECT_NEAR(M_pl * 1e-6, 223.0, 4.5);

  o = Plastic(&p, 0, 0, 0, 0, 100e3);
  const double V_pl = 100e3 / o.U_stress;
  EXPECT_NEAR(V_pl, p.A_vz * f_y / std::sqrt(3.0), 1e-6 * V_pl);
  EXPECT_NEAR(V_pl * 1e-3, 526.0, 5.0);
  // The overall utilisation holds the c/t ratio (class 2 reference) too.
  EXPECT_GE(o.U, o.U_stress);
}

// N = 0.3·N_pl,Rd (tension, so that the web stays in class 1) with M_y:
// N > N_c,lim = min(0.25·N_pl, 0.5·h_w·t_w·f_y) = min(477, 351) kN, so
// M_N,y,Rd = M_pl,y,Rd·(1 − n)/(1 − 0.5a) with a = (A − 2b·t_f)/A ≈ 0.403
// (EN 1993-1-1 6.2.9.1(4) and (5), eq. 6.33, 6.34, 6.36): ≈ 195 kNm.
TEST_F(PlasticCheck, BendingReducedByAxialForce) {
  ProfileRecord p = Ipe300(kS355);
  const double N_pl = p.A * 355.0, M_pl = p.W_pl_y * 355.0;
  const double a = (p.A - 2.0 * 150.0 * 10.7) / p.A;
  EXPECT_NEAR(a, 0.403, 0.005);
  const double M_N = M_pl * (1.0 - 0.3) / (1.0 - 0.5 * a);
  EXPECT_NEAR(M_N * 1e-6, 195.0, 4.0);
  Outcome o = Plastic(&p, 0.3 * N_pl, 150e6, 0, 0, 0);
  ASSERT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  EXPECT_NEAR(o.U_stress, 150e6 / M_N, 1e-9);
  EXPECT_GE(o.U, o.U_stress);
  // Below N_c,lim (here 0.15·N_pl ≈ 287 kN < 351 kN) no reduction (6.2.9.1(4)).
  o = Plastic(&p, 0.15 * N_pl, 150e6, 0, 0, 0);
  EXPECT_NEAR(o.U_stress, 150e6 / M_pl, 1e-9);
}

// Shear: rho = (2·V_Ed/V_pl,Rd − 1)² (EN 1993-1-1 6.2.8(3)): 0 at V_Ed =
// 0.5·V_pl, 0.25 at 0.75·V_pl. The web's part of W_pl,y is W_pl,y − W_pl,y,f
// with W_pl,y,f = 2·b·t_f·(z_s − t_f/2); it includes the fillets and so
// exceeds A_w²/(4·t_w) of 6.2.8(5) (a larger reduction, on the safe side).
TEST_F(PlasticCheck, ShearReductionFactor) {
  ProfileRecord p = Ipe300(kS355);
  const double V_pl = p.A_vz * 355.0 * kInvSqrt3, M_pl = p.W_pl_y * 355.0;
  {
    DocCapture doc;
    Outcome o = Plastic(&p, 0, 200e6, 0, 0, 0.5 * V_pl, 0, 0, 0, doc.f, 2);
    const std::string text = Text_Of(doc);
    EXPECT_TRUE(Has(text, ":  ╦╬\\z╬r = 0  (keine Abminderung)\n")) << text;
    EXPECT_NEAR(o.U_stress, 200e6 / M_pl, 1e-9);
  }
  {
    DocCapture doc;
    Outcome o = Plastic(&p, 0, 200e6, 0, 0, 0.75 * V_pl, 0, 0, 0, doc.f, 2);
    const std::string text = Text_Of(doc);
    EXPECT_TRUE(Has(text, ":  ╦╬\\z╬r = (|V╬\\z,Ed╬r|/(0.5╬/.╬rV╬\\pl,z,Rd╬r) - 1)² = 0.250\n")) << text;
    const double W_f = 2.0 * 150.0 * 10.7 * (p.z_s - 10.7 / 2.0);
    const double W_V = p.W_pl_y - 0.25 * (p.W_pl_y - W_f);
    EXPECT_NEAR(o.U_stress, 200e6 / (W_V * 355.0), 1e-9);
    EXPECT_GT(p.W_pl_y - W_f, Square(278.6 * 7.1) / (4.0 * 7.1));
    EXPECT_TRUE(Has(text, "|M╬\\y,Ed╬r|/M╬\\pl,V,y,Rd╬r")) << text;
  }
}

// Biaxial bending (EN 1993-1-1 6.2.9.1(6), eq. 6.41): I sections alpha = 2,
// beta = 5n but at least 1; at n = 0.1 beta = 1, at n = 0.3 beta = 1.5. The
// z resistance is not reduced while N <= h_w·t_w·f_y (6.35).
TEST_F(PlasticCheck, BiaxialExponentsOfI) {
  ProfileRecord p = Ipe300(kS355);
  const double N_pl = p.A * 355.0;
  const double M_y = 50e6, M_z = 10e6;
  struct {
    double n, beta;
    const char* printed;
  } rows[] = {{0.1, 1.0, "mit ║ = 2.00,  ╗ = 1.00 = 5╬/.╬rn ‗ 1"}, {0.3, 1.5, "mit ║ = 2.00,  ╗ = 1.50 = 5╬/.╬rn ‗ 1"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.n);
    DocCapture doc;
    Outcome o = Plastic(&p, row.n * N_pl, M_y, M_z, 0, 0, 0, 0, 0, doc.f, 1);
    EXPECT_TRUE(Has(Text_Of(doc), row.printed)) << Text_Of(doc);
    const double a = (p.A - 2.0 * 150.0 * 10.7) / p.A;
    const double N_c = std::min(0.25 * N_pl, 0.5 * (300.0 - 21.4) * 7.1 * 355.0);
    const double f_N = row.n * N_pl > N_c ? (1.0 - row.n) / (1.0 - 0.5 * a) : 1.0;
    const double U = Square(M_y / (p.W_pl_y * 355.0 * f_N)) + std::pow(M_z / (p.W_pl_z * 355.0), row.beta);
    EXPECT_NEAR(o.U_stress, std::max(U, row.n), 1e-9);
  }
}

// Rectangular hollow section: alpha = beta = 1.66/(1 − 1.13·n²), at most 6
// (EN 1993-1-1 eq. 6.41): n = 0.9 gives 1.66/0.0847 = 19.6, so 6; at n =
// 0.95 the denominator 1 − 1.13·0.9025 is negative and the value 1 is taken.
TEST_F(PlasticCheck, BiaxialExponentsOfRhs) {
  ProfileRecord p = With_Plastic_Moduli(Parametrised(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 0, 0), kS235);
  ASSERT_GT(p.W_pl_y, 0.0);
  const double N_pl = p.A * 235.0;
  struct {
    double n;
    const char* printed;
  } rows[] = {{0.9, "mit ║ = 6.00,  ╗ = 6.00\n"}, {0.95, "mit ║ = 1.00,  ╗ = 1.00\n"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.n);
    DocCapture doc;
    Outcome o = Plastic(&p, row.n * N_pl, 1e6, 0.5e6, 0, 0, 0, 0, 0, doc.f, 1);
    EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
    EXPECT_TRUE(Has(Text_Of(doc), row.printed)) << Text_Of(doc);
  }
}

// Refusals: result 2, the caller checks elastically.
TEST_F(PlasticCheck, Refusals) {
  {
    // Flanges 300 and 200 mm differ by more than 10 %; 300 and 280 (7 %) run.
    ProfileRecord p = Validated(Parametrised(PROFILE_I, 500, 10, 300, 20, 200, 20, 1, 20));
    DocCapture doc;
    EXPECT_EQ(Plastic(&p, 0, 100e6, 0, 0, 0, 0, 0, 0, doc.f, 1).result, CSRESIST_PLASTIC_NOT_POSSIBLE);
    EXPECT_EQ(Text_Of(doc), "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich " +
                                Failure() + "\n");
    ProfileRecord q = Validated(Parametrised(PROFILE_I, 500, 10, 300, 20, 280, 20, 1, 20));
    EXPECT_EQ(Plastic(&q, 0, 100e6, 0, 0, 0).result, CSRESIST_PLASTIC_DONE);
  }
  {
    ProfileRecord p = Validated(Parametrised(PROFILE_ROUND, 50, 0, 0, 0, 0, 0, 1, 0));
    DocCapture doc;
    EXPECT_EQ(Plastic(&p, 0, 1e6, 0, 0, 0, 0, 0, 0, doc.f, 1).result, CSRESIST_PLASTIC_NOT_POSSIBLE);
    // Nothing computed or printed beyond the refusal.
    EXPECT_EQ(Text_Of(doc),
              "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich " + Failure() + "\n");
  }
  {
    // Without a printout the refusal is silent.
    ProfileRecord p = Validated(Parametrised(PROFILE_ROUND, 50, 0, 0, 0, 0, 0, 1, 0));
    p.status = PROFILE_NONE;
    DocCapture doc;
    EXPECT_EQ(Plastic(&p, 0, 1e6, 0, 0, 0, 0, 0, 0, doc.f, 1).result, CSRESIST_PLASTIC_NOT_POSSIBLE);
    EXPECT_EQ(Text_Of(doc), "7R-XSEK-Profil: Berechnung nicht möglich " + Failure() + "\n");
  }
}

// Warping torsion: refused for I sections and rectangles with the clause of
// the edition; tubes and flat bars only note it (EN 1993-1-1 6.2.7(7)).
TEST_F(PlasticCheck, WarpingTorsion) {
  struct {
    int edition;
    const char* clause;
    const char* note_clause;
  } rows[] = {{0, "6.2", "6.2.7(7)"}, {1, "8.2", "8.2.7(7)"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.edition);
    Set_Ec3_Edition(row.edition);
    ProfileRecord p = Ipe300(kS355);
    DocCapture doc;
    EXPECT_EQ(Plastic(&p, 0, 50e6, 0, 0, 0, 0, 0, 2e9, doc.f, 1).result, CSRESIST_PLASTIC_NOT_POSSIBLE);
    EXPECT_TRUE(Has(Text_Of(doc), std::string("Wölbkrafttorsion: Nachweis nach EC 3-1-1, ") + row.clause +
                                      " nicht möglich " + Failure() + "\n"))
        << Text_Of(doc);
    ProfileRecord tube = With_Plastic_Moduli(Parametrised(PROFILE_TUBE, 219.1, 10, 0, 0, 0, 0, 1, 0), kS355);
    DocCapture doc2;
    Outcome o = Plastic(&tube, 0, 50e6, 0, 0, 0, 0, 1e6, 2e9, doc2.f, 1);
    EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
    EXPECT_TRUE(Has(Text_Of(doc2), std::string("Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, ") +
                                       row.note_clause + " nicht berücksichtigt.\n"))
        << Text_Of(doc2);
    EXPECT_GT(o.U_stress, 0.0);
    ProfileRecord flat = With_Plastic_Moduli(Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0), kS355);
    DocCapture doc3;
    EXPECT_EQ(Plastic(&flat, 0, 1e6, 0, 0, 0, 0, 0, 2e9, doc3.f, 1).result, CSRESIST_PLASTIC_DONE);
    EXPECT_TRUE(Has(Text_Of(doc3), std::string("Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, ") +
                                       row.note_clause + " nicht berücksichtigt.\n"));
  }
}

// N = 9 N and M_y = 99 Nmm are cleaned to 0: the note is the only line.
TEST_F(PlasticCheck, ForcesBelowThresholds) {
  ProfileRecord p = Ipe300(kS355);
  DocCapture doc;
  Outcome o = Plastic(&p, 9, 99, 0, 0, 0, 0, 0, 0, doc.f, 1);
  EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_EQ(o.U_stress, 0.0);
  EXPECT_EQ(Text_Of(doc), "Schnittgrößen = 0: Nachweis nicht erforderlich " + Note() + "\n");
}

// verify 0: only the resistances; the first line takes two, the third starts
// the continuation line.
TEST_F(PlasticCheck, ResistancesOnly) {
  ProfileRecord p = Ipe300(kS355);
  DocCapture doc;
  Outcome o = Plastic(&p, 100e3, 50e6, 0, 0, 50e3, 0, 0, 0, doc.f, 2, 0);
  EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_EQ(o.U_stress, 0.0);
  EXPECT_EQ(o.U_ct, 0.0);
  char expected[400];
  std::snprintf(expected, sizeof expected,
                "plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = %.2lf kN, M╬\\pl,y,Rd╬r = "
                "W╬\\pl,y╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n  V╬\\pl,z,Rd╬r = "
                "A╬\\vz╬r╬/.╬rf╬\\y╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = %.2lf kN\n",
                p.A * 0.355, p.W_pl_y * 355e-6, p.A_vz * 0.355 * kInvSqrt3);
  EXPECT_EQ(Text_Of(doc), expected);
}

// Five forces: four on the heading line, V_y on the continuation line.
TEST_F(PlasticCheck, HeadingWithFiveForces) {
  ProfileRecord p = Ipe300(kS355);
  DocCapture doc;
  Plastic(&p, 100e3, 50e6, 5e6, 20e3, 50e3, 0, 0, 0, doc.f, 1);
  EXPECT_TRUE(Has(Text_Of(doc),
                  "plastischer Spannungsnachweis für  N╬\\Ed╬r = 100.00 kN, M╬\\y,Ed╬r = 50.00 kNm, V╬\\z,Ed╬r = "
                  "50.00 kN, M╬\\z,Ed╬r = 5.00 kNm\n  V╬\\y,Ed╬r = 20.00 kN\n"))
      << Text_Of(doc);
}

// M_y reduced by shear and then by axial force: pl,V,N,y,Rd on the check line.
TEST_F(PlasticCheck, SubscriptOfTwiceReducedMoment) {
  ProfileRecord p = Ipe300(kS355);
  const double V_pl = p.A_vz * 355.0 * kInvSqrt3, N_pl = p.A * 355.0;
  for (int detail : {1, 2}) {
    SCOPED_TRACE(detail);
    DocCapture doc;
    Outcome o = Plastic(&p, 0.3 * N_pl, 100e6, 0, 0, 0.75 * V_pl, 0, 0, 0, doc.f, detail);
    EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
    const std::string text = Text_Of(doc);
    EXPECT_TRUE(Has(text, "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,V,N,y,Rd╬r = ")) << text;
    EXPECT_TRUE(Has(text, "|N╬\\Ed╬r|/N╬\\pl,V,Rd╬r")) << text;
  }
}

// A tube under V_y = V_z = 30 kN and M_y = M_z = 40 kNm is checked with the
// resultants V = 42.43 kN and M = 56.57 kNm; the heading names only M and V.
TEST_F(PlasticCheck, TubeResultants) {
  ProfileRecord p = With_Plastic_Moduli(Parametrised(PROFILE_TUBE, 219.1, 10, 0, 0, 0, 0, 1, 0), kS355);
  DocCapture doc;
  Outcome o = Plastic(&p, 0, 40e6, 40e6, 30e3, 30e3, 0, 0, 0, doc.f, 1);
  const std::string text = Text_Of(doc);
  EXPECT_TRUE(Has(text, "Kreis-Hohlprofil:  V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = 42.43 kN,  M = "
                        "(M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = 56.57 kNm\n"))
      << text;
  EXPECT_TRUE(Has(text, "plastischer Spannungsnachweis für  M╬\\Ed╬r = 56.57 kNm, V╬\\Ed╬r = 42.43 kN\n")) << text;
  // M against M_pl,Rd alone (V < 0.5·V_pl,Rd).
  EXPECT_NEAR(o.U_stress, std::sqrt(2.0) * 40e6 / (p.W_pl_y * 355.0), 1e-9);
}

// A torsion stress equal to tau_Rd (EN 1993-1-1 6.2.7) passes with 1.000 but
// leaves a tube no shear resistance ((6.28): 1 − tau_t/tau_Rd = 0): the shear
// check fails with 1000, not infinitely, and the check ends there.
TEST_F(PlasticCheck, ShearResistanceGoneByTorsion) {
  ProfileRecord p = With_Plastic_Moduli(Parametrised(PROFILE_TUBE, 219.1, 10, 0, 0, 0, 0, 1, 0), kS355);
  const double r_m = (219.1 - 10.0) / 2.0;
  const double W_t = 2.0 * M_PI * 10.0 * r_m * r_m;
  const double tau_Rd = 355.0 * kInvSqrt3;
  DocCapture doc;
  Outcome o = Plastic(&p, 0, 50e6, 0, 0, 20e3, tau_Rd * W_t, 0, 0, doc.f, 1);
  EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  EXPECT_EQ(o.U_stress, 1000.0);
  EXPECT_EQ(o.U, 1000.0);
  const std::string text = Text_Of(doc);
  EXPECT_TRUE(Has(text, "Í╬\\t,Ed╬r/Í╬\\Rd╬r = 1.000  \xF3  1  " + Ok())) << text;
  EXPECT_TRUE(Has(text, "V╬\\pl,T,Rd╬r = V╬\\pl,Rd╬r╬/.╬rf╬\\T╬r = 0.00 kN\n")) << text;
  EXPECT_TRUE(Has(text, "V╬\\Ed╬r/V╬\\pl,T,Rd╬r = 1000.000  >  1  " + Not_Ok())) << text;
  EXPECT_FALSE(Has(text, "Biegung")) << text;
  EXPECT_FALSE(Has(text, "inf")) << text;
}

// Torsion at tau_Rd without shear reduces both areas fully (rho = 1): no
// area is left for N. The check fails with 1000 and its failure line instead
// of leaving a utilisation below 1.
TEST_F(PlasticCheck, NoAreaLeftForAxialForce) {
  ProfileRecord p = Ipe300(kS355);
  const double W_t = p.I_T / 10.7;
  const double tau_Rd = 355.0 * kInvSqrt3;
  DocCapture doc;
  Outcome o = Plastic(&p, 100e3, 0, 0, 0, 0, tau_Rd * W_t, 0, 0, doc.f, 1);
  EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  EXPECT_EQ(o.U_stress, 1000.0);
  EXPECT_EQ(o.U, 1000.0);
  const std::string text = Text_Of(doc);
  EXPECT_TRUE(Has(text, "keine weitere Lastaufnahme möglich " + Failure() + "\n")) << text;
  EXPECT_FALSE(Has(text, "|N╬\\Ed╬r|/")) << text;
}

// detail 0: only the check lines, without "Nachweis: " and headings.
TEST_F(PlasticCheck, CheckLinesOnly) {
  ProfileRecord p = Ipe300(kS355);
  DocCapture doc;
  Outcome o = Plastic(&p, 0.3 * p.A * 355.0, 150e6, 0, 0, 0, 0, 0, 0, doc.f, 0);
  const std::string text = Text_Of(doc);
  char expected[200];
  std::snprintf(expected, sizeof expected, "|M╬\\y,Ed╬r|/M╬\\pl,N,y,Rd╬r = %.3lf  <  1  %s╬r\n", o.U_stress,
                Ok().c_str());
  EXPECT_TRUE(Has(text, "|N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.300  <  1  " + Ok() + "╬r\n")) << text;
  EXPECT_TRUE(Has(text, expected)) << text;
  EXPECT_FALSE(Has(text, "Nachweis: ")) << text;
  EXPECT_FALSE(Has(text, "╬_")) << text;
}

// Bad input: a force that is not a number is a failed check with a defined
// result.
TEST_F(PlasticCheck, ForceNotANumber) {
  ProfileRecord p = Ipe300(kS355);
  DocCapture doc;
  Outcome o = Plastic(&p, std::numeric_limits<double>::quiet_NaN(), 50e6, 0, 0, 0, 0, 0, 0, doc.f, 1);
  EXPECT_EQ(o.result, CSRESIST_PLASTIC_DONE);
  EXPECT_EQ(o.U, 1000.0);
  EXPECT_EQ(o.U_stress, 1000.0);
  EXPECT_EQ(Text_Of(doc), "ungültige Eingabewerte: Nachweis nicht möglich " + Failure() + "\n");
}

}  // namespace
