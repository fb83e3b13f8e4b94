// The formulas the basic components share: omega of EN 1993-1-8 Table 6.3,
// rho of (6.13) under both rule sets, the web-panel and shear areas with
// supplementary web plates, the minimum stiffener length, the rows at and
// above stiffeners, and the T-stub failure lines.

#include <cmath>
#include <string>

#include "anschluss/gkcommon.h"
#include "component_fixture.h"
#include "joint/gkshared.h"

namespace {

class SharedFormulas : public ComponentTest {};

// x = b_eff·t_w/A = 200·10/3000 = 0.6667: omega_1 = 1/sqrt(1 + 1.3·0.4444) =
// 0.7961, omega_2 = 1/sqrt(1 + 5.2·0.4444) = 0.5496 (Table 6.3).
TEST_F(SharedFormulas, OmegaByTransformationParameter) {
  const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * (2.0 / 3.0) * (2.0 / 3.0));
  const double w2 = 1.0 / std::sqrt(1.0 + 5.2 * (2.0 / 3.0) * (2.0 / 3.0));
  struct Case {
    double beta, omega;
  };
  const Case cases[] = {
      {0.0, 1.0},
      {0.5, 1.0},                              // beta <= 0.5
      {0.75, w1 + 2.0 * 0.25 * (1.0 - w1)},    // 0.8981
      {1.0005, w1},                            // 0.7961
      {1.5, w1 + 0.5 * (w2 - w1)},             // 0.7961 + 0.5·(0.5496 - 0.7961) = 0.6729
      {2.0005, w2},                            // 0.5496
      {2.1, -1.0},
      {-0.5, -1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Gk_Shear_Interaction_Omega(200.0, 10.0, 3000.0, c.beta, nullptr, 0), c.omega, 1e-9) << c.beta;
    EXPECT_NEAR(Gk_Shear_Interaction_Omega(200.0, 10.0, 3000.0, c.beta, doc.f, 2), c.omega, 1e-9) << c.beta;
  }
  EXPECT_NEAR(w1, 0.7961, 5e-5);
  EXPECT_NEAR(w1 + 0.5 * (w2 - w1), 0.6729, 1e-4);  // 0.67284 unrounded
  EXPECT_NEAR(w2, 0.5496, 5e-5);
  EXPECT_TRUE(Printed_Has(" ╗ = 1  ê  ð = ð╬\\1╬r = 0.796\n")) << Printed();
  EXPECT_TRUE(Printed_Has(" 1 < ╗ < 2  ê ")) << Printed();
  EXPECT_TRUE(Printed_Has(" ╗ < 0  ")) << Printed();
}

// lambda_p = 0.932·sqrt(b·d·f_y/(E·t²)); 200·200, t 6, S235:
// 0.932·sqrt(9.4e6/7.56e6) = 1.0392; rho = 0.8392/1.0800 = 0.7771 (2010) and
// 0.8192/1.0800 = 0.7585 (2025, EN 1993-1-5 4.4).
TEST_F(SharedFormulas, RhoUnderBothRuleSets) {
  EXPECT_NEAR(Gk_Web_Buckling_Rho(200.0, 200.0, 210000.0, 6.0, 235.0, nullptr, 0), 0.7771, 5e-5);
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Gk_Web_Buckling_Rho(200.0, 200.0, 210000.0, 6.0, 235.0, nullptr, 0), 0.7585, 5e-5);
  // b_eff chosen for lambda_p = 0.70: below 0.72 (2010), above 0.673 (2025).
  const double ratio = 0.70 / 0.932;
  const double b = ratio * ratio * 210000.0 * 100.0 / (235.0 * 100.0);
  EXPECT_NEAR(Gk_Web_Buckling_Rho(b, 100.0, 210000.0, 10.0, 235.0, doc.f, 1), (0.70 - 0.22) / 0.49, 1e-9);
  EXPECT_NEAR((0.70 - 0.22) / 0.49, 0.9796, 5e-5);
  EXPECT_TRUE(Printed_Has("= 0.980  für ┼╬\\p╬r > 0.673\n")) << Printed();
  Set_Ec3_Edition(0);
  EXPECT_EQ(Gk_Web_Buckling_Rho(b, 100.0, 210000.0, 10.0, 235.0, doc.f, 1), 1.0);
  EXPECT_TRUE(Printed_Has("╦ = 1  für ┼╬\\p╬r ¾ 0.72\n")) << Printed();
}

TEST_F(SharedFormulas, WebPanelArea) {
  // HE 280 A: A_vz 3174 under the 2010 rules; 270·8 rolled, (270-26)·8 welded under the 2025 rules.
  EXPECT_EQ(Gk_Web_Panel_Area(3174.0, 1, 270.0, 13.0, 13.0, 8.0, nullptr, 2), 3174.0);
  Set_Ec3_Edition(1);
  EXPECT_EQ(Gk_Web_Panel_Area(3174.0, 1, 270.0, 13.0, 13.0, 8.0, doc.f, 2), 2160.0);
  EXPECT_EQ(Gk_Web_Panel_Area(3174.0, 0, 270.0, 13.0, 13.0, 8.0, nullptr, 2), 1952.0);
  EXPECT_TRUE(Printed_Has("A╬\\wp╬r = h")) << Printed();
}

// EN 1993-1-8 6.2.6.1(6): A_vc + b_s·t_wc for one plate at most; 2025 rules:
// two plates welded to flanges and stiffeners add 2·b_s·t_s, unlimited.
TEST_F(SharedFormulas, ShearAreaWithWebPlates) {
  struct Case {
    int edition, arrangement;
    double b_s, t_s;
    int stiffeners;
    double area;
  };
  const Case cases[] = {
      {0, 0, 196, 12, 0, 3174.0},
      {0, 1, 196, 12, 0, 3174.0 + 196 * 8},  // t_s limited to t_wc
      {0, 2, 196, 6, 1, 3174.0 + 196 * 6},   // one of two plates counts
      {0, 1, 196, 0.05, 0, 3174.0 + 196 * 8},  // no thickness: t_wc
      {1, 1, 196, 12, 0, 3174.0 + 196 * 8},  // contact
      {1, 2, 244, 12, 1, 3174.0 + 244 * 24},  // no contact, stiffeners: 2·t_s
      {1, 2, 244, 12, 0, 3174.0},             // no stiffeners
      {1, 1, 244, 12, 1, 3174.0},             // a single plate without contact
  };
  for (const Case& c : cases) {
    Set_Ec3_Edition(c.edition);
    EXPECT_NEAR(Gk_Shear_Area_With_Web_Plates(3174.0, c.arrangement, c.b_s, c.t_s, 196.0, 8.0, c.stiffeners, doc.f, 2),
                c.area, 1e-9)
        << c.edition << " " << c.arrangement << " " << c.b_s;
  }
  EXPECT_TRUE(Printed_Has("Stegblech wird nicht berücksichtigt")) << Printed();
  EXPECT_TRUE(Printed_Has("t╬\\s╬r = t╬\\wc╬r = 8.0 mm")) << Printed();
}

// l_min = 0.5·F/(t·tau_Rd) + r with tau_Rd = f_y/(sqrt(3)·gamma_M0).
TEST_F(SharedFormulas, MinimumLength) {
  PlateRecord st = Plate(kGradeS235, 10.0, 100.0, 100.0);
  const double tau = 235.0 / std::sqrt(3.0);
  double l_min = 0.0;
  // 0.0005 mm above the length passes and reports the length.
  double F = (100.0005 - 5.0) * 2.0 * 10.0 * tau;
  EXPECT_EQ(Gk_Check_Min_Length(1, &st, 5.0, 10.0, F, 235.0, 1.0, "wc", &l_min, doc.f, 2), 0);
  EXPECT_EQ(l_min, 100.0);
  EXPECT_TRUE(Printed_Has("l╬\\st,min╬r")) << Printed();
  // 0.002 mm above fails.
  F = (100.002 - 5.0) * 2.0 * 10.0 * tau;
  EXPECT_EQ(Gk_Check_Min_Length(1, &st, 5.0, 10.0, F, 235.0, 1.0, "wc", &l_min, nullptr, 0), 1);
  EXPECT_NEAR(l_min, 100.002, 1e-9);
  // Missing inputs: 1 without output.
  l_min = -7.0;
  EXPECT_EQ(Gk_Check_Min_Length(0, &st, 0.0, 0.0, F, 235.0, 1.0, "R", &l_min, nullptr, 0), 1);
  EXPECT_EQ(Gk_Check_Min_Length(0, &st, 0.0, 10.0, F, 235.0, 0.0, "R", nullptr, nullptr, 0), 1);
  EXPECT_EQ(l_min, -7.0);
}

// Rows at 50 and 110, stiffener zones ± (10/2 + 5 + 20/2) = ± 20.
TEST_F(SharedFormulas, RowsAtStiffenerZoneEdges) {
  const double row_pitch[] = {60.0};
  const double t[] = {10.0, 10.0};
  const double allowance[] = {5.0, 5.0};
  int rows = 2;
  // The first row on the lower edge of the first zone (stiffener at 70) is at the stiffener.
  double none[] = {0.0};
  EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(&rows, row_pitch, 50.0, 1, none, 20.0, t, allowance, 20.0, nullptr, 0), 1);
  // A later row on the upper edge of a zone (stiffeners at 10 and 130) is not.
  const double st_pitch[] = {120.0};
  EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(&rows, row_pitch, 50.0, 2, st_pitch, -40.0, t, allowance, 20.0, nullptr, 0), 0);
  const double st_pitch_in[] = {119.0};
  EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(&rows, row_pitch, 50.0, 2, st_pitch_in, -40.0, t, allowance, 20.0, nullptr, 0),
            1);
}

// Rows 50, 110, 170; the last stiffener at 130 has its upper zone edge at
// 130 - 5 - 5 - 10 + 0.001 = 110.001: the row at 170 and those after go.
TEST_F(SharedFormulas, RowsAboveTheLastStiffener) {
  const double pitches[] = {60.0, 60.0, 60.0};
  const double t[] = {10.0};
  const double allowance[] = {5.0};
  int rows = 4;
  Gk_Rows_Above_Last_Stiffener(&rows, pitches, 50.0, 1, nullptr, 80.0, t, allowance, 20.0);
  EXPECT_EQ(rows, 2);
  rows = 1;
  Gk_Rows_Above_Last_Stiffener(&rows, pitches, 50.0, 1, nullptr, 0.0, t, allowance, 20.0);
  EXPECT_EQ(rows, 1);
  rows = 3;
  Gk_Rows_Above_Last_Stiffener(&rows, pitches, 50.0, 1, nullptr, 500.0, t, allowance, 20.0);
  EXPECT_EQ(rows, 3);
}

TEST_F(SharedFormulas, ModuliAndFailureLines) {
  EXPECT_EQ(Gk_Rect_Plastic_Modulus(280.0, 13.0), 280.0 * 169.0 / 4.0);
  EXPECT_EQ(Gk_Rect_Elastic_Modulus(10.0, 60.0), 6000.0);
  Gk_Print_Tstub_Length_Error(nullptr);
  Gk_Print_Tstub_Length_Error(doc.f);
  Gk_Print_Tstub_Resistance_Error(doc.f);
  EXPECT_TRUE(Printed_Has("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !")) << Printed();
  EXPECT_TRUE(Printed_Has("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !")) << Printed();
}

}  // namespace
