// Plate-buckling formulas and the checks of single panels against hand
// calculations to EN 1993-1-5 (clauses named beside the figures). Plates of
// E 210000 and nu 0.3: sigma_E = pi²·210000/(12·0.91)·(t/b)² = 189800·(t/b)².

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "anschluss/buckling.h"
#include "anschluss/buckling_check.h"
#include "joint/jointgeo.h"
#include "component_fixture.h"

namespace {

const double kSigmaE1 = M_PI * M_PI / 12.0 * 210000.0 / 0.91;  // sigma_E for t/b = 1

class Buckling : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Nad_Ec3_Parameters()->part8.eta = 1.0;
    Nad_Ec3_Parameters()->part8.shear_lag_note = 3;
  }
  void TearDown() override {
    Nad_Ec3_Parameters()->part8.eta = 1.0;
    Nad_Ec3_Parameters()->part8.shear_lag_note = 3;
    ComponentTest::TearDown();
  }
  static PlateRecord Panel(double f_y, double t, double b, double a) {
    PlateRecord p;
    Plate_Init(&p);
    Material_Set_Defaults(&p.material);
    p.material.modulus = 210000.0;
    p.material.poisson = 0.3;
    p.material.yield_strength = f_y;
    p.thickness = t;
    p.width = b;
    p.length = a;
    return p;
  }
  // k_sigma as sigma_cr,p/sigma_E.
  static double K_Sigma(int two_edges, double sigma_a, double sigma_b, double* psi = nullptr) {
    PlateRecord p = Panel(355.0, 10.0, 100.0, 1000.0);
    return Buckling_Critical_Stress(&p, two_edges, psi, sigma_a, sigma_b, nullptr, 0) /
           Buckling_Reference_Stress(&p, 100.0);
  }
};

TEST_F(Buckling, ReferenceStress) {
  PlateRecord p = Panel(235.0, 10.0, 500.0, 1000.0);
  // b/t 50: 189800/2500 = 75.92 N/mm².
  EXPECT_NEAR(Buckling_Reference_Stress(&p, 500.0), 75.92, 0.005);
}

TEST_F(Buckling, BucklingCoefficients) {
  struct Case {
    int two_edges;
    double sigma_a, sigma_b, psi, k;
    const char* source;
  } cases[] = {
      {1, 100, 100, 1.0, 4.0, "Table 4.1: 8.2/(1+1.05)"},
      {1, 100, 0, 0.0, 7.81, "Table 4.1, psi 0"},
      {1, 100, -100, -1.0, 23.92, "Table 4.1, psi -1"},
      {1, 100, -400, -4.0, 23.92, "psi -4 keeps the value at -1"},
      {1, 100, -50, -0.5, 7.81 + 3.145 + 2.445, "Table 4.1: 7.81-6.29psi+9.78psi²"},
      {1, 100, -200, -2.0, 5.98 * 9.0, "Table 4.1: 5.98(1-psi)²"},
      {0, 100, 100, 1.0, 0.578 / 1.34, "Table 4.2, supported edge more compressed"},
      {0, 100, 0, 0.0, 1.70, "Table 4.2: 1.70 at psi 0"},
      {0, 100, -200, -2.0, 23.8, "Table 4.2 beyond -1"},
      // Larger stress at the free edge: the formula of Table 4.2 throughout.
      {0, 50, 100, 0.5, 0.4825, "0.57-0.105+0.0175 (not the straight line's 0.500)"},
      {0, -50, 100, -0.5, 0.6925, "0.57+0.105+0.0175 (not 0.710)"},
      {0, -300, 100, -3.0, 1.83, "0.57+0.63+0.63"},
      {0, -500, 100, -5.0, 1.83, "below -3 the value at -3"},
  };
  for (const Case& c : cases) {
    double psi = 9.0;
    EXPECT_NEAR(K_Sigma(c.two_edges, c.sigma_a, c.sigma_b, &psi), c.k, 1e-4) << c.source;
    EXPECT_NEAR(psi, c.psi, 1e-12) << c.source;
  }
  // Both orderings of an internal element agree.
  EXPECT_NEAR(K_Sigma(1, -100, 100), 23.92, 1e-9);
}

TEST_F(Buckling, CriticalStressPrintout) {
  PlateRecord p = Panel(235.0, 10.0, 500.0, 1000.0);
  // 4.0·75.92 = 303.7 N/mm².
  EXPECT_NEAR(Buckling_Critical_Stress(&p, 1, nullptr, 100, 100, doc.f, 1), 303.68, 0.02);
  EXPECT_TRUE(Printed_Has("zweiseitig gestütztes Blechfeld: Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = 1.000  ê  "
                          "Beulwert k╬\\╠╬r = 4.00\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r"));
  EXPECT_TRUE(Printed_Has(" = 303.7 N/mm²,   ╠╬\\E╬r = 75.9 N/mm²\n")) << Printed();
  // Detail 0 computes silently.
  const std::string before = Printed();
  Buckling_Critical_Stress(&p, 0, nullptr, 100, 100, doc.f, 0);
  EXPECT_EQ(Printed(), before);
}

TEST_F(Buckling, ReductionFactor) {
  // 4.4(2): outstand rho = (lambda_p - 0.188)/lambda_p².
  EXPECT_EQ(Buckling_Reduction_Factor(0, nullptr, 0, 0.748, 1.0), 1.0);
  EXPECT_NEAR(Buckling_Reduction_Factor(0, nullptr, 0, 0.8, 1.0), 0.612 / 0.64, 1e-9);  // 0.956
  // Internal, psi 1: lambda_lim = 0.5 + 0.03^½ = 0.673; lambda_p 1.0 gives 1 - 0.22 = 0.78.
  EXPECT_EQ(Buckling_Reduction_Factor(1, nullptr, 0, 0.673, 1.0), 1.0);
  EXPECT_NEAR(Buckling_Reduction_Factor(1, nullptr, 0, 1.0, 1.0), 0.78, 1e-12);
  Buckling_Reduction_Factor(1, doc.f, 1, 1.0, 1.0);
  EXPECT_TRUE(Printed_Has(" = 0.673:  ╦ = (┼╬\\p╬r-0.055")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 0.780 ¾ 1\n")) << Printed();
  Buckling_Reduction_Factor(0, doc.f, 1, 0.748, 1.0);
  EXPECT_TRUE(Printed_Has("für ┼╬\\p╬r ¾ 0.748:  ╦ = 1\n")) << Printed();
}

TEST_F(Buckling, ShearCoefficientAndFactor) {
  // A.3: r = a/h_w, the switch at 1.001.
  PlateRecord p = Panel(355.0, 8.0, 1000.0, 1000.5);
  const double sE = kSigmaE1 * 6.4e-5;
  EXPECT_NEAR(Buckling_Critical_Shear_Stress(&p, nullptr, 0), (4.0 + 5.34 / (1.0005 * 1.0005)) * sE, 1e-3);
  p.length = 1002.0;
  EXPECT_NEAR(Buckling_Critical_Shear_Stress(&p, nullptr, 0), (5.34 + 4.0 / (1.002 * 1.002)) * sE, 1e-3);

  // Table 5.1.
  EXPECT_NEAR(Buckling_Shear_Reduction_Factor(0, nullptr, 0, 1.079), 0.83 / 1.079, 1e-12);
  EXPECT_NEAR(Buckling_Shear_Reduction_Factor(1, nullptr, 0, 1.079), 0.83 / 1.079, 1e-12);
  EXPECT_NEAR(Buckling_Shear_Reduction_Factor(0, nullptr, 0, 1.2), 0.6917, 1e-4);  // 0.83/1.2
  EXPECT_NEAR(Buckling_Shear_Reduction_Factor(1, nullptr, 0, 1.2), 0.7211, 1e-4);  // 1.37/1.9
  EXPECT_EQ(Buckling_Shear_Reduction_Factor(1, nullptr, 0, 0.5), 1.0);
  Nad_Ec3_Parameters()->part8.eta = 1.2;  // 5.1(2): eta 1.2 for steels up to S460
  EXPECT_EQ(Buckling_Shear_Reduction_Factor(1, doc.f, 1, 0.5), 1.2);
  EXPECT_TRUE(Printed_Has("für ┼╬\\w╬r < 0.83/┴ = 0.692:  ╝╬\\w╬r = 1.200 = ┴\n")) << Printed();

  // A guard below 0.001 gives 0 and prints nothing.
  Nad_Ec3_Parameters()->part8.eta = 1.0;
  const std::string before = Printed();
  EXPECT_EQ(Buckling_Web_Shear_Factor(&p, 1, doc.f, 0.0, 2), 0.0);
  EXPECT_EQ(Printed(), before);
}

TEST_F(Buckling, WebShearFactorOfASlenderWeb) {
  // Web 1000 × 8, a 1000, S355, rigid end post: k_tau = 4 + 5.34 = 9.34 (A.3),
  // tau_cr = 9.34·12.147 = 113.5, lambda_w = 0.76·(355/113.5)^½ = 1.344 (5.3(3)),
  // chi_w = 1.37/(0.7 + 1.344) = 0.670 (Table 5.1).
  PlateRecord web = Panel(355.0, 8.0, 1000.0, 1000.0);
  EXPECT_NEAR(Buckling_Critical_Shear_Stress(&web, nullptr, 0), 113.45, 0.01);
  EXPECT_NEAR(Buckling_Web_Shear_Factor(&web, 1, doc.f, 1.0, 2), 0.6701, 1e-4);
  EXPECT_TRUE(Printed_Has("Schubbeulwert für a/h╬\\w╬r = 1.00 ¾ 1:  k╬\\Í╬r = 4 + 5.34/(a/h╬\\w╬r)² = 9.34,  a = 1000.0 mm"))
      << Printed();
  EXPECT_TRUE(Printed_Has("(f╬\\yw╬r/Í╬\\cr,p╬r)╬/1/2╬r = 1.344,  f╬\\yw╬r = 355.0 N/mm²\n")) << Printed();
  EXPECT_TRUE(Printed_Has("╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = 0.670\n")) << Printed();
}

TEST_F(Buckling, EffectiveWidthOfAnInternalPanel) {
  // b/t 50, S235, psi 1: sigma_E 75.92, sigma_cr 303.7, lambda_p = (235/303.7)^½
  // = 0.8797, rho = (0.8797 - 0.22)/0.8797² = 0.8525 (4.4(2)); b_e1 = b_e2 = 0.5·b_c,eff
  // (Table 4.1).
  PlateRecord p = Panel(235.0, 10.0, 500.0, 2000.0);
  double e1 = 0, bt = -1;
  const double b_c = Buckling_Effective_Width(&p, SHEAR_LAG_HOGGING, 0.0, 1, 100, 100, 0, 1.0, &e1, &bt, doc.f, 1);
  EXPECT_NEAR(b_c, 0.8525 * 500.0, 0.05);
  EXPECT_NEAR(e1, 0.5 * b_c, 1e-9);
  EXPECT_EQ(bt, 0.0);
  EXPECT_TRUE(Printed_Has("Druckblech:  a = 2000.0 mm, b = 500.0 mm, t = 10.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("(f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r = 0.880\n")) << Printed();
  EXPECT_TRUE(Printed_Has("wirksame Breite b╬\\c,eff╬r = ╦")) << Printed();

  // psi -1: k 23.92, lambda_p = (235/(23.92·75.92))^½ = 0.3623 ≤ lambda_lim 0.5 + 0.14^½
  // = 0.874, rho 1; b_c,eff = b/(1-psi) = 250, b_t,eff 250, b_e1 = 0.4·b_c,eff = 100.
  const double b_c2 = Buckling_Effective_Width(&p, 0, 0.0, 1, 100, -100, 0, 1.0, &e1, &bt, doc.f, 1);
  EXPECT_NEAR(b_c2, 250.0, 1e-9);
  EXPECT_NEAR(bt, 250.0, 1e-9);
  EXPECT_NEAR(e1, 100.0, 1e-9);
  EXPECT_TRUE(Printed_Has("Beulfeld:  ")) << Printed();
  EXPECT_TRUE(Printed_Has("(b╬\\e1╬r = 100.0 mm,  b╬\\e2╬r = 150.0 mm),  b╬\\t,eff╬r = 250.0 mm\n")) << Printed();

  // A slender panel at psi -1: b/t 150 in S355: lambda_p = (355/(23.92·8.436))^½ = 1.326,
  // rho = (1.326 - 0.11)/1.326² = 0.6915; b_e1 = 0.4·rho·b/2.
  PlateRecord s = Panel(355.0, 10.0, 1500.0, 5000.0);
  const double lp = std::sqrt(355.0 / (23.92 * kSigmaE1 / 22500.0));
  const double rho = (lp - 0.11) / (lp * lp);
  const double b_c3 = Buckling_Effective_Width(&s, 0, 0.0, 1, 100, -100, 0, 1.0, &e1, &bt, nullptr, 0);
  EXPECT_NEAR(b_c3, rho * 750.0, 1e-6);
  EXPECT_NEAR(e1, 0.4 * b_c3, 1e-9);

  // A tension plate is fully effective.
  EXPECT_EQ(Buckling_Effective_Width(&p, 0, 0.0, 1, -10, 0.0005, 0, 1.0, &e1, &bt, doc.f, 1), 500.0);
  EXPECT_EQ(e1, 500.0);
  EXPECT_EQ(bt, 0.0);
  EXPECT_TRUE(Printed_Has("Zugblech:  b = 500.0 mm")) << Printed();
  // gamma_M0 below 0.001 makes lambda_p 0: fully effective.
  EXPECT_NEAR(Buckling_Effective_Width(&p, 0, 0.0, 1, 100, 100, 0, 0.0, &e1, &bt, nullptr, 0), 500.0, 1e-9);
}

TEST_F(Buckling, EffectiveWidthOfAnOutstand) {
  // c/t 15 in S355 (epsilon 0.814), free edge more compressed with psi 0.5:
  // k 0.4825 (Table 4.2), lambda_p = 15/(28.4·0.814·0.4825^½) = 0.935 and
  // rho = (0.935 - 0.188)/0.935² = 0.855 (4.4(2)); the straight line's 0.500 gave
  // 0.918 and 0.866.
  PlateRecord p = Panel(355.0, 10.0, 150.0, 1000.0);
  double e1 = 0, bt = -1;
  const double b_c = Buckling_Effective_Width(&p, 0, 0.0, 0, 50, 100, 0, 1.0, &e1, &bt, nullptr, 0);
  EXPECT_NEAR(b_c / 150.0, 0.855, 0.001);
  EXPECT_EQ(e1, b_c);  // no split
  // Uniform on b/t 20 in S235: k 0.431, lambda_p = (235/(0.431·474.5))^½ = 1.072,
  // rho = (1.072 - 0.188)/1.072² = 0.769.
  PlateRecord q = Panel(235.0, 10.0, 200.0, 1000.0);
  const double lp = std::sqrt(235.0 / (0.578 / 1.34 * kSigmaE1 / 400.0));
  EXPECT_NEAR(Buckling_Effective_Width(&q, 0, 0.0, 0, 100, 100, 0, 1.0, &e1, &bt, nullptr, 0),
              (lp - 0.188) / (lp * lp) * 200.0, 1e-6);
  EXPECT_NEAR(e1, (lp - 0.188) / (lp * lp) * 200.0, 1e-6);
}

TEST_F(Buckling, ColumnLikeBehaviour) {
  // Internal panel b/t 50 in S235 under uniform compression (k 4): r =
  // sigma_cr,p/sigma_cr,c = 4 (a/b)² (4.5.4). a = b/2: r = 1 and rho_c = chi_c.
  PlateRecord p = Panel(235.0, 10.0, 500.0, 250.0);
  double e1 = 0, bt = 0;
  // chi_c by curve c (alpha 0.49): lambda_c = a/(i·lambda_1), i = t/12^½,
  // lambda_1 = pi·(210000/235)^½ = 93.91.
  const double lc = 250.0 / (10.0 / std::sqrt(12.0) * M_PI * std::sqrt(210000.0 / 235.0));
  const double phi = 0.5 * (1 + 0.49 * (lc - 0.2) + lc * lc);
  const double chi = 1.0 / (phi + std::sqrt(phi * phi - lc * lc));
  EXPECT_NEAR(Buckling_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 1.0, &e1, &bt, doc.f, 2), chi * 500.0, 1e-6);
  EXPECT_TRUE(Printed_Has("Interaktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n")) << Printed();
  // The slenderness line shows the formula used, without (A_eff/A_p)^½.
  EXPECT_TRUE(Printed_Has("Schlankheitsgrad ┼ = L╬\\cr╬r / (i")) << Printed();
  EXPECT_FALSE(Printed_Has("A╬\\eff╬r/A╬\\p╬r"));
  // A shorter panel: rho_c = chi_c as well (r < 1).
  p.length = 200.0;
  const double lc2 = 200.0 / (10.0 / std::sqrt(12.0) * M_PI * std::sqrt(210000.0 / 235.0));
  const double phi2 = 0.5 * (1 + 0.49 * (lc2 - 0.2) + lc2 * lc2);
  EXPECT_NEAR(Buckling_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 1.0, &e1, &bt, nullptr, 0),
              500.0 / (phi2 + std::sqrt(phi2 * phi2 - lc2 * lc2)), 1e-6);
  // a = 0.75 b: r = 2.25 > 2, plate-like rho (0.8525) unchanged.
  p.length = 375.0;
  EXPECT_NEAR(Buckling_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 1.0, &e1, &bt, nullptr, 0), 0.8525 * 500.0,
              0.05);
  // Between: a = 0.6 b, r = 1.44, xi 0.44: rho_c = (rho - chi)·xi·(2 - xi) + chi.
  p.length = 300.0;
  const double lc3 = 300.0 / (10.0 / std::sqrt(12.0) * M_PI * std::sqrt(210000.0 / 235.0));
  const double phi3 = 0.5 * (1 + 0.49 * (lc3 - 0.2) + lc3 * lc3);
  const double chi3 = 1.0 / (phi3 + std::sqrt(phi3 * phi3 - lc3 * lc3));
  const double lp = std::sqrt(235.0 / (4.0 * kSigmaE1 / 2500.0));
  const double rho = (lp - 0.22) / (lp * lp);
  EXPECT_NEAR(Buckling_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 1.0, &e1, &bt, nullptr, 0),
              ((rho - chi3) * 0.44 * 1.56 + chi3) * 500.0, 1e-3);
  // lambda_c 0.2 (below 0.201): chi_c = 1 and the "keine Abminderung" line.
  p.length = 0.2 * 10.0 / std::sqrt(12.0) * M_PI * std::sqrt(210000.0 / 235.0);
  Buckling_Effective_Width(&p, 0, 0.0, 1, 100, 100, 1, 1.0, &e1, &bt, doc.f, 1);
  EXPECT_TRUE(Printed_Has("┼ ¾ 0.2  ê  keine Abminderung (╝ = 1.0)\n")) << Printed();
}

TEST_F(Buckling, ShearLag) {
  // A compact panel (rho 1, b_c,eff = 100) with L_e 500, hogging: kappa = b0/L_e = 0.2,
  // beta_2 = 1/(1 + 6(0.2 - 1/500) + 1.6·0.04) = 0.4440 (Table 3.1), note 3:
  // beta_ult = beta^kappa = 0.8501 (3.3(1)).
  PlateRecord p = Panel(355.0, 10.0, 100.0, 1000.0);
  double e1 = 0, bt = 0;
  const double beta = 1.0 / (1.0 + 6.0 * 0.198 + 0.064);
  EXPECT_NEAR(Buckling_Effective_Width(&p, SHEAR_LAG_HOGGING, 500.0, 1, 100, 100, 0, 1.0, &e1, &bt, doc.f, 1),
              100.0 * std::pow(beta, 0.2), 1e-6);
  EXPECT_TRUE(Printed_Has("wirksame Breite aus Plattenbeulen b╬\\c,eff╬r")) << Printed();
  EXPECT_TRUE(Printed_Has("wirksame Breite aus Schubverzerrung b╬\\eff╬r")) << Printed();
  // Note 2: beta with alpha* = ((b_c,eff + b_t,eff)·t/(b·t))^½ = 1: the elastic beta.
  Nad_Ec3_Parameters()->part8.shear_lag_note = 2;
  EXPECT_NEAR(Buckling_Effective_Width(&p, SHEAR_LAG_HOGGING, 500.0, 1, 100, 100, 0, 1.0, &e1, &bt, nullptr, 0),
              100.0 * beta, 1e-6);
}

TEST_F(Buckling, ShearResistanceOfASlenderWeb) {
  // Web 1000 × 8, a 1000, S355, rigid end post, gamma_M1 1.0: V_bw,Rd =
  // 0.6701·355·1000·8/3^½ = 1098.8 kN (5.2(1), 5.3(1)).
  PlateRecord web = Panel(355.0, 8.0, 1000.0, 1000.0);
  PlateRecord f1 = Panel(355.0, 20.0, 200.0, 1000.0);
  PlateRecord f2 = f1;
  double V_bw = 0;
  // M_Ed ≥ M_f,Rd: no flange share.
  const double M_f_Rd = 4000.0 * 355.0 * 1020.0;
  EXPECT_NEAR(Buckling_Shear_Resistance(&web, &f1, 0, &f2, 0, 1, 0.0, M_f_Rd, 1.0, 1.0, &V_bw, doc.f, 1), 1098.78e3,
              0.5e3);
  EXPECT_NEAR(V_bw, 1098.78e3, 0.5e3);
  EXPECT_TRUE(Printed_Has("M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n")) << Printed();

  // No moment: flanges 200 × 20, epsilon 0.814, b_f' = min(200, 30·0.814·20 + 8) = 200,
  // c = 1000·(0.25 + 1.6·200·20²·355/(8·1000²·355)) = 266 mm, V_bf,Rd = 200·20²·355/266
  // = 106.8 kN (5.4(1)); equal flanges: no "maßgeb." remark.
  EXPECT_NEAR(Buckling_Shear_Resistance(&web, &f1, 0, &f2, 0, 1, 0.0, 0.0, 1.0, 1.0, &V_bw, doc.f, 2),
              V_bw + 28.4e6 / 266.0, 1e-3);
  EXPECT_TRUE(Printed_Has("c = a")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 266.0 mm\n")) << Printed();
  EXPECT_FALSE(Printed_Has("maßgeb."));
  // Half of M_f,Rd: (1 - 0.25) of it.
  EXPECT_NEAR(Buckling_Shear_Resistance(&web, &f1, 0, &f2, 0, 1, 0.0, -0.5 * M_f_Rd, 1.0, 1.0, &V_bw, nullptr, 0),
              V_bw + 0.75 * 28.4e6 / 266.0, 1e-3);
  // A thinner second flange governs: F = 355·200·10 < F of flange 1.
  f2.thickness = 10.0;
  const double c2 = 1000.0 * (0.25 + 1.6 * 200.0 * 100.0 / 8e6);
  const double M_f2 = 2000.0 * 355.0 * 1015.0;
  const double M = 0.2 * M_f2;
  EXPECT_NEAR(Buckling_Shear_Resistance(&web, &f1, 0, &f2, 0, 1, 0.0, M, 1.0, 1.0, &V_bw, doc.f, 2),
              V_bw + 200.0 * 100.0 * 355.0 / c2 * (1 - 0.04), 1e-3);
  EXPECT_TRUE(Printed_Has("  (Flansch 2 maßgeb.)")) << Printed();
  // N_Ed above the flanges' squash load: M_f,Rd = 0, no flange share.
  f2.thickness = 20.0;
  EXPECT_NEAR(Buckling_Shear_Resistance(&web, &f1, 0, &f2, 0, 1, 3.0e6, 0.0, 1.0, 1.0, &V_bw, nullptr, 0), V_bw,
              1e-6);
}

TEST_F(Buckling, ShearResistanceLimit) {
  // A stocky web 200 × 8: chi_w = eta = 1, V_bw,Rd = 355·200·8/3^½ = 327.9 kN; the
  // flanges' 43.7 kN would exceed eta·f_yw·h_w·t_w/(3^½·gamma_M1) (5.2(1)): cut to it.
  PlateRecord web = Panel(355.0, 8.0, 200.0, 1000.0);
  PlateRecord f = Panel(355.0, 20.0, 200.0, 1000.0);
  double V_bw = 0;
  const double limit = 355.0 * 1600.0 / std::sqrt(3.0);
  EXPECT_NEAR(Buckling_Shear_Resistance(&web, &f, 0, &f, 0, 1, 0.0, 0.0, 1.0, 1.0, &V_bw, doc.f, 1), limit, 1e-6);
  EXPECT_NEAR(V_bw, limit, 1e-6);
  EXPECT_TRUE(Printed_Has("  >  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = 327.9 kN\n")) << Printed();
  EXPECT_TRUE(Printed_Has("  mit lim V╬\\b,Rd╬r = (┴")) << Printed();
}

TEST_F(Buckling, ReducedStressCheck) {
  // Panel 1000 × 8, a 1000, S355, gamma_M1 1.0 (EN 1993-1-5 section 10).
  // tau only, 50 N/mm²: alpha_ult = 355/(3^½·50) = 4.099, alpha_cr = 113.45/50 = 2.269,
  // lambda_p = 1.344, chi_w = 0.6702, tau_Rd = 237.9: sqrt3·tau/tau_Rd = 0.3640; the shear
  // check of 5.3 alone: 50/(0.6701·355/3^½) = 0.3640.
  PlateRecord p = Panel(355.0, 8.0, 1000.0, 1000.0);
  double U = Buckling_Reduced_Stress_Check(&p, 1000.0, 1, 0, 0, 50.0, 0, 1.0, 1.0, doc.f, 1);
  EXPECT_NEAR(U, 0.36403, 1e-4);
  EXPECT_TRUE(Printed_Has("Nachweis: 3╬/1/2╬r")) << Printed();
  EXPECT_TRUE(Printed_Has("Nachweis: Í╬\\Ed╬r/Í╬\\Rd╬r = 0.364")) << Printed();
  // Both: sigma 50 uniform, tau 50: alpha_ult = 3.55, alpha_cr = 0.8389, lambda_p = 2.057,
  // rho = 0.4341, chi_w = 0.4969: (50/154.1)² + 3·(50/176.4)² = 0.346; the shear check alone
  // (0.364) governs.
  U = Buckling_Reduced_Stress_Check(&p, 1000.0, 1, 50, 50, 50.0, 0, 1.0, 1.0, doc.f, 1);
  EXPECT_NEAR(U, 0.36403, 1e-4);
  EXPECT_TRUE(Printed_Has("╬_Plattenbeulen\n")) << Printed();
  EXPECT_TRUE(Printed_Has("╬_Schubbeulen\n")) << Printed();
  EXPECT_TRUE(Printed_Has("(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 0.346  <  1  ")) << Printed();
  EXPECT_EQ(p.width, 1000.0);
  // sigma only: lambda_p = (f_y/sigma_cr)^½ = 2.703, rho = 0.3398, sigma_Rd = 120.6;
  // sigma = 1.0005·sigma_Rd prints 1.000 and passes.
  const double lp = std::sqrt(355.0 / (4.0 * kSigmaE1 * 6.4e-5));
  const double sigma_Rd = (lp - 0.22) / (lp * lp) * 355.0;
  U = Buckling_Reduced_Stress_Check(&p, 1000.0, 1, 1.0005 * sigma_Rd, 1.0005 * sigma_Rd, 0.0, 0, 1.0, 1.0, doc.f,
                                    1);
  EXPECT_EQ(U, 1.0);
  EXPECT_TRUE(Printed_Has("╠╬\\Ed╬r/╠╬\\Rd╬r = 1.000  ¾  1  " + std::string(Verdict_Ok_Mark()))) << Printed();
  // No stress: 0.
  EXPECT_EQ(Buckling_Reduced_Stress_Check(&p, 1000.0, 1, -20, -10, 0.0, 0, 1.0, 1.0, doc.f, 1), 0.0);
  EXPECT_TRUE(Printed_Has("Beulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n")) << Printed();
  // A plate in tension with shear: the tension gives no buckling (rho 1), only its
  // share of the von Mises sum.
  U = Buckling_Reduced_Stress_Check(&p, 1000.0, 1, -50, -50, 50.0, 0, 1.0, 1.0, nullptr, 0);
  EXPECT_GE(U, 0.364);
  EXPECT_LT(U, 1.0);
}

TEST_F(Buckling, DegeneratePanelsGiveErrorsNotDivisions) {
  // Floating-point traps on: a division by zero or an invalid operation on the way
  // ends the test program.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  PlateRecord good = Panel(355.0, 8.0, 1000.0, 1000.0);
  PlateRecord no_t = good, no_a = good, no_b = good;
  no_t.thickness = 0.0;
  no_a.length = 0.0;
  no_b.width = 0.0;
  double e1 = 0, bt = 0, V_bw = 0;
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  const double w1 = Buckling_Effective_Width(&no_t, 0, 0.0, 1, 100, 100, 0, 1.0, &e1, &bt, doc.f, 1);
  const double w2 = Buckling_Effective_Width(&good, 0, 0.0, 1, nan, 100, 1, 1.0, &e1, &bt, doc.f, 1);
  const double w3 = Buckling_Effective_Width(&no_a, 0, 0.0, 1, 100, 100, 1, 1.0, &e1, &bt, doc.f, 1);
  const double v1 = Buckling_Shear_Resistance(&no_t, &good, 0, &good, 0, 1, 0, 0, 1.0, 1.0, &V_bw, doc.f, 1);
  const double v2 = Buckling_Shear_Resistance(&no_b, &good, 0, &good, 0, 1, 0, 0, 1.0, 1.0, &V_bw, doc.f, 1);
  const double v3 = Buckling_Shear_Resistance(&good, &good, 0, &good, 0, 1, nan, 0, 1.0, 1.0, &V_bw, doc.f, 1);
  const double u1 = Buckling_Reduced_Stress_Check(&no_t, 1000.0, 1, 50, 50, 50, 0, 1.0, 1.0, doc.f, 1);
  const double u2 = Buckling_Reduced_Stress_Check(&no_a, 1000.0, 1, 50, 50, 50, 0, 1.0, 1.0, doc.f, 1);
  PlateRecord g2 = good;
  const double u3 = Buckling_Reduced_Stress_Check(&g2, 0.0, 1, 50, 50, 50, 0, 1.0, 1.0, doc.f, 1);
  const double u4 = Buckling_Reduced_Stress_Check(&g2, 1000.0, 1, nan, 50, 50, 0, 1.0, 1.0, doc.f, 1);
  const double k1 = Buckling_Critical_Shear_Stress(&no_a, nullptr, 0);
  const double k2 = Buckling_Critical_Stress(&no_b, 1, nullptr, 100, 100, nullptr, 0);
  fedisableexcept(FE_DIVBYZERO | FE_INVALID);
  EXPECT_EQ(w1, 0.0);
  EXPECT_EQ(w2, 0.0);
  EXPECT_EQ(w3, 0.0);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(v2, 0.0);
  EXPECT_EQ(v3, 0.0);
  EXPECT_EQ(u1, BUCKLING_ERROR_MARK);
  EXPECT_EQ(u2, BUCKLING_ERROR_MARK);
  EXPECT_EQ(u3, BUCKLING_ERROR_MARK);
  EXPECT_EQ(u4, BUCKLING_ERROR_MARK);
  EXPECT_EQ(k1, 0.0);
  EXPECT_EQ(k2, 0.0);
  EXPECT_EQ(Printed_Count("Fehler bei der Berechnung"), 10) << Printed();
}

}  // namespace
