// The triangular rib: the two sections of the rib each to the von Mises
// limit with H/F = e_1/e_2, the weld limit, the 20 % limit of the 2010
// rules and the check of the rib between column and beam.

#include <cmath>
#include <string>

#include "anschluss/rib.h"
#include "component_fixture.h"
#include "core/textutil.h"

namespace {

class RibTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Install_Profil();
    Start_Library();
    rib = Plate(kGradeS235, 10.0, 100.0, 100.0);
  }
  double Rib(double a_R, double F_c_fb_Rd, OliDoc* report, int detail) {
    return Joint_Triangular_Rib_Resistance(&rib, &dV, report, 0.0, a_R, 0.0, 1.0, 1.25, F_c_fb_Rd, detail);
  }
  PlateRecord rib;
  double dV = -7.0;
};

// A square rib (b_R = l_R = L, c_R = 0): e_1 = L/2, e_2 = 2L/3; per unit of
// L·t_R·f_yd at the column F_1 = 1/sqrt(1 + 3·0.75²) = 0.6100, H_1 = 0.4575,
// S_1 = 0.7625, at the beam H_2 = 1/sqrt(1 + 3·(4/3)²) = 0.3974, F_2 =
// 0.5298, S_2 = 0.6623. The beam section governs. With L 100, t_R 10, S235
// and gamma_M0 1.0 the unit is 235 kN: 143.35, 107.51, 179.19 and 124.51,
// 93.38, 155.63 kN. The rib check at the beam section is then used to U = 1.
TEST_F(RibTest, SquareRibSections) {
  const double unit = 100.0 * 10.0 * 235.0;
  const double dF = Rib(0.0, 1e12, doc.f, 2);
  EXPECT_NEAR(dF / unit, 0.5298, 0.00005);
  EXPECT_NEAR(dV / unit, 0.3974, 0.00005);
  EXPECT_EQ(g_weld_governs, 0);
  EXPECT_TRUE(Printed_Has("an der Stütze F╬\\1╬r = 143.35 kN,  H╬\\1╬r = 107.51 kN  ê  S╬\\1╬r = 179.19 kN\n")) << Printed();
  EXPECT_TRUE(Printed_Has("am Träger F╬\\2╬r = 124.51 kN,  H╬\\2╬r = 93.38 kN  ê  S╬\\2╬r = 155.63 kN\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Maximal zulässige Schnittgrößen F = 124.51 kN,  H = 93.38 kN,  S = 155.63 kN \n")) << Printed();
  EXPECT_TRUE(Printed_Has("Nachweise für F = 124.51 kN:\n")) << Printed();
  EXPECT_TRUE(Printed_Has("úF╬\\c,f,Rd╬r = 124.51 kN,  úV╬\\Rd╬r = 93.38 kN\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
}

// b_R 100, l_R 60: e_1 = 30, e_2 = 66.67, H/F = 0.45; at the column F_1 =
// 60·10·235/sqrt(1 + 3·0.45²) = 111.21 kN, H_1 = 50.04 kN, S_1 = 121.95 kN
// against S_2 = 144.00 kN at the beam, so the column section governs. The
// rib check then finds U above 1.001 and the rib adds nothing.
TEST_F(RibTest, ColumnSectionAndFailedCheck) {
  rib = Plate(kGradeS235, 10.0, 100.0, 60.0);
  EXPECT_EQ(Rib(0.0, 1e12, doc.f, 2), 0.0);
  EXPECT_EQ(dV, 0.0);
  EXPECT_TRUE(Printed_Has("Maximal zulässige Schnittgrößen F = 111.21 kN,  H = 50.04 kN,  S = 121.95 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("Tragfähigkeit überschritten  ê  Dreieckrippe unwirksam")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  // Without a printout the same; detail 0 prints the failure line only.
  DocCapture brief;
  EXPECT_EQ(Rib(0.0, 1e12, brief.f, 0), 0.0);
  EXPECT_EQ(Lines_Of(brief.Bytes()).find("Tragfähigkeit überschritten  ê  Dreieckrippe unwirksam"), 0u)
      << brief.Bytes();
}

// Fillet welds a 3 along l_w = 100: S_w = 2·f_vw,d·a·l_w = 2·207.85·3·100 =
// 124.71 kN < S_2 = 155.63 kN, so F and H scale by S_w/S_2: F = 99.77 kN,
// H = 74.82 kN, and g_weld_governs is set. Welds equal to S within 0.01 N
// do not govern.
TEST_F(RibTest, WeldLimit) {
  const double dF = Rib(3.0, 1e12, doc.f, 2);
  EXPECT_NEAR(dF * 0.001, 99.77, 0.005);
  EXPECT_NEAR(dV * 0.001, 74.82, 0.005);
  EXPECT_EQ(g_weld_governs, 1);
  EXPECT_TRUE(Printed_Has("S╬\\w╬r = 2")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 124.71 kN,  l╬\\w╬r = min(b╬\\R╬r,l╬\\R╬r)-c╬\\R╬r = 100.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has(std::string("S = 124.71 kN ") + Verdict_Note_Mark() + "\n")) << Printed();

  g_weld_governs = 0;
  const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
  const double S_2 = 100.0 * 10.0 * 235.0 * std::sqrt(1.0 / (1.0 + 3.0 * 16.0 / 9.0) + 16.0 / 9.0 / (1.0 + 3.0 * 16.0 / 9.0));
  const double equal = Rib((S_2 - 0.005) / (2.0 * f_vw_d * 100.0), 1e12, nullptr, 0);
  EXPECT_NEAR(equal / (100.0 * 10.0 * 235.0), 0.5298, 0.00005);
  EXPECT_EQ(g_weld_governs, 0);
}

// 2010 rules with F = 300 kN and F_c,fb,Rd = 1000 kN: the rib adds 20 % of
// the flange, 200 kN, and ΔV = H stays; the 2025 rules add all 300 kN. The
// square rib L·20·235 with F_2 = (4/3)·sqrt(3/19)·L·t·f_yd = 300 kN.
TEST_F(RibTest, TwentyPerCentOf2010) {
  const double L = 300000.0 / (4.0 / 3.0 * std::sqrt(3.0 / 19.0) * 20.0 * 235.0);
  rib = Plate(kGradeS235, 20.0, L, L);
  const double H = 300000.0 * 0.75;
  EXPECT_NEAR(Rib(0.0, 1000000.0, doc.f, 1), 200000.0, 1e-6);
  EXPECT_NEAR(dV, H, 1e-6);
  EXPECT_TRUE(Printed_Has(std::string("úF╬\\c,f,Rd╬r = 300.00 kN > 20%") + g_oli_mult_dot +
                          "F╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = 200.00 kN,  úV╬\\Rd╬r = 225.00 kN\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("Zusatztragfähigkeit durch eine Dreieckrippe úF")) << Printed();
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Rib(0.0, 1000000.0, nullptr, 0), 300000.0, 1e-6);
  EXPECT_NEAR(dV, H, 1e-6);
}

// A weld length below 0.001 mm: nothing, no line, ΔV untouched.
TEST_F(RibTest, TooShortToWeld) {
  rib = Plate(kGradeS235, 10.0, 100.0, 150.0);
  EXPECT_EQ(Joint_Triangular_Rib_Resistance(&rib, &dV, doc.f, 99.9995, 4.0, 0.0, 1.0, 1.25, 1e6, 2), 0.0);
  EXPECT_EQ(dV, -7.0);
  EXPECT_EQ(Lines_Of(Printed()), "");
}

// Detail 0 with a printout: the result line alone.
TEST_F(RibTest, ResultLineOnly) {
  EXPECT_GT(Rib(0.0, 1e12, doc.f, 0), 0.0);
  EXPECT_EQ(Lines_Of(Printed()), "úF╬\\c,f,Rd╬r = 124.51 kN,  úV╬\\Rd╬r = 93.38 kN\n");
}

}  // namespace
