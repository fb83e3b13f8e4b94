// Force distribution over point groups and the epsilon factor, checked
// against hand calculations.

#include "oli/olipoints.h"

#include <cmath>
#include <string>
#include <vector>

#include "olitext_fixture.h"
#include "oli/verdict.h"

namespace {

// Head of the first paragraph block; every printout line then starts with a blank.
const std::string kHead = "\n#SHOWPARA\n0x0\n4\n-1\n";

// Four bolts at (±50, ±50) mm; the first of the two most loaded bolts under an
// eccentricity towards +y is point 2 (index 1).
const double kY[4] = {-50.0, 50.0, 50.0, -50.0};
const double kZ[4] = {-50.0, -50.0, 50.0, 50.0};

class PointGroupTest : public OliTextTest {};

}  // namespace

TEST_F(PointGroupTest, FourBoltsUnderCentricShear) {
  // V = 100 kN at the centroid: V/n = 100/4 = 25 kN per bolt; the first of
  // the equal maxima is reported.
  std::vector<double> y(kY, kY + 4), z(kZ, kZ + 4);
  for (int i = 0; i < 4; ++i) {
    double T_y = -1, T_z = -1;
    double T = Point_Group_Max_Force(4, y.data(), z.data(), nullptr, 0.0, 100000.0, 0.0, 0.0, 0.0, i, 0, &T_y,
                                     &T_z, nullptr, nullptr, 0);
    EXPECT_NEAR(T, 25000.0, 1e-6) << i;
    EXPECT_NEAR(T_y, 0.0, 1e-6) << i;
    EXPECT_NEAR(T_z, 25000.0, 1e-6) << i;
  }
  double T = Point_Group_Max_Force(4, y.data(), z.data(), nullptr, 0.0, 100000.0, 0.0, 0.0, 0.0, -1, 0, nullptr,
                                   nullptr, nullptr, doc.f, 0);
  EXPECT_NEAR(T, 25000.0, 1e-6);
  EXPECT_EQ(doc.Bytes(), kHead + " Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 25.00 kN  bei 4 Schrauben\n");
  // The caller's coordinates are only read.
  EXPECT_EQ(y, std::vector<double>(kY, kY + 4));
  EXPECT_EQ(z, std::vector<double>(kZ, kZ + 4));
}

TEST_F(PointGroupTest, FourBoltsUnderEccentricShear) {
  // Hand calculation: V_z = 100 kN acting 100 mm beside the centroid.
  //   M = 100 kN · 0.100 m = 10 kNm = 1e7 Nmm
  //   I_p = 4 · (50² + 50²) = 20 000 mm²
  //   direct share V/4 = 25 kN in z
  //   moment share M·r/I_p: M·50/I_p = 1e7·50/20 000 = 25 kN in y and in z
  //   bolts at y = +50: T_z = 25 + 25 = 50 kN, T_y = 25 kN
  //   max T = √(50² + 25²) = 55.90 kN
  const double expected = std::sqrt(50000.0 * 50000.0 + 25000.0 * 25000.0);
  double T_y = 0, T_z = 0;
  double T1 = Point_Group_Max_Force(4, kY, kZ, nullptr, 0.0, 100000.0, 0.0, 100.0, 0.0, 1, 0, &T_y, &T_z, nullptr,
                                    nullptr, 0);
  EXPECT_NEAR(T1, expected, 1e-6);
  EXPECT_NEAR(T_y, 25000.0, 1e-6);
  EXPECT_NEAR(T_z, 50000.0, 1e-6);
  // The bolt opposite: the moment share cancels the direct share in z.
  double T0 = Point_Group_Max_Force(4, kY, kZ, nullptr, 0.0, 100000.0, 0.0, 100.0, 0.0, 0, 0, &T_y, &T_z, nullptr,
                                    nullptr, 0);
  EXPECT_NEAR(T0, 25000.0, 1e-6);
  EXPECT_NEAR(T_z, 0.0, 1e-6);

  double T = Point_Group_Max_Force(4, kY, kZ, nullptr, 0.0, 100000.0, 0.0, 100.0, 0.0, -1, 0, nullptr, nullptr,
                                   nullptr, doc.f, 1);
  EXPECT_NEAR(T, expected, 1e-6);
  EXPECT_NEAR(T * 0.001, 55.90, 0.005);
  EXPECT_EQ(doc.Bytes(),
            kHead + " Schwerpunktskoordinaten  y╬\\s╬r' = 0.0 mm,  z╬\\s╬r' = 0.0 mm\n" +
                " Querschnittsfläche  A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 4,  polares Trägheitsmoment "
                "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 200.00 cm²\n" +
                " Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 100.0 kN,  M╬\\x╬r' = 10.00 kNm\n" +
                " Beanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'╬/.╬rz╬\\i╬r',  "
                "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'╬/.╬ry╬\\i╬r',  "
                "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n" +
                " Maximale Beanspruchung  max T╬\\i╬r = T╬\\2╬r = 55.90 kN  bei 4 Schrauben\n");
}

TEST_F(PointGroupTest, MomentCarriedByOneDirectionOnly) {
  // Mode 1: only the y lever arms carry M = 10 kNm, I = Σy² = 4·50² = 10 000 mm²:
  // M·50/I = 50 kN in z on top of V/4 = 25 kN, no moment share in y.
  double T_y = 0, T_z = 0;
  double T = Point_Group_Max_Force(4, kY, kZ, nullptr, 0.0, 100000.0, 0.0, 100.0, 0.0, 1, 1, &T_y, &T_z, nullptr,
                                   nullptr, 0);
  EXPECT_NEAR(T_y, 0.0, 1e-6);
  EXPECT_NEAR(T_z, 75000.0, 1e-6);
  EXPECT_NEAR(T, 75000.0, 1e-6);
  // Mode 2: only the z lever arms, I = Σz² = 10 000 mm²: 50 kN in y, 25 kN in z.
  T = Point_Group_Max_Force(4, kY, kZ, nullptr, 0.0, 100000.0, 0.0, 100.0, 0.0, 1, 2, &T_y, &T_z, nullptr, nullptr,
                            0);
  EXPECT_NEAR(T_y, 50000.0, 1e-6);
  EXPECT_NEAR(T_z, 25000.0, 1e-6);
}

TEST_F(PointGroupTest, WeightsShareTheForce) {
  // Weights 3 and 1, V_z = 100 kN at the weighted centroid y = 25 mm: the
  // points take 3/4 and 1/4 of it.
  const double y[2] = {0.0, 100.0}, z[2] = {0.0, 0.0}, w[2] = {3.0, 1.0};
  double T_y, T_z;
  EXPECT_NEAR(Point_Group_Max_Force(2, y, z, w, 0.0, 100000.0, 0.0, 25.0, 0.0, 0, 0, &T_y, &T_z, nullptr, nullptr, 0),
              75000.0, 1e-6);
  EXPECT_NEAR(Point_Group_Max_Force(2, y, z, w, 0.0, 100000.0, 0.0, 25.0, 0.0, 1, 0, &T_y, &T_z, nullptr, nullptr, 0),
              25000.0, 1e-6);
}

TEST_F(PointGroupTest, OneBoltCannotCarryAMoment) {
  const double y[1] = {0.0}, z[1] = {0.0};
  double T_y = 0, T_z = 0, residual = 0;
  // V_y = 30 kN, V_z = 40 kN and M_x = 5 kNm: the bolt takes √(30² + 40²) = 50 kN.
  double T = Point_Group_Max_Force(1, y, z, nullptr, 30000.0, 40000.0, 5e6, 0.0, 0.0, 0, 0, &T_y, &T_z, &residual,
                                   doc.f, 0);
  EXPECT_NEAR(T, 50000.0, 1e-6);
  EXPECT_NEAR(T_y, 30000.0, 1e-6);
  EXPECT_NEAR(T_z, 40000.0, 1e-6);
  EXPECT_NEAR(residual, 5e6, 1e-6);
  std::string out = doc.Bytes();
  EXPECT_NE(out.find("Punkt 1: ╬ty╬\\1╬r' = 0.0 mm ╬tz╬\\1╬r' = 0.0 mm ╬t"
                     "T╬\\y,1╬r = 30.00 kN ╬tT╬\\z,1╬r = 40.00 kN ╬tT╬\\1╬r = 50.00 kN\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = 5.00 kNm kann nicht aufgenommen werden "
                     "(n╬\\x╬r╬/.╬rn╬\\z╬r < 2)"),
            std::string::npos)
      << out;

  // A pure moment leaves the bolt without force: no largest force to report.
  DocCapture d;
  Oli_End_Text_Block(nullptr);
  EXPECT_EQ(Point_Group_Max_Force(1, y, z, nullptr, 0.0, 0.0, 5e6, 0.0, 0.0, -1, 0, nullptr, nullptr, &residual,
                                  d.f, 0),
            0.0);
  EXPECT_NEAR(residual, 5e6, 1e-6);
  out = d.Bytes();
  EXPECT_NE(out.find(std::string(" Maximale Beanspruchung nicht ermittelbar ") + "╬{C 1 230 0 0}╬H!!"),
            std::string::npos)
      << out;
}

TEST_F(PointGroupTest, NoForcesNoResultNoPrintout) {
  double T_y = 7, T_z = 7, residual = 7;
  EXPECT_EQ(Point_Group_Max_Force(4, kY, kZ, nullptr, 0.0005, -0.0005, 0.0009, 0.0, 0.0, 2, 0, &T_y, &T_z, &residual,
                                  doc.f, 1),
            0.0);
  EXPECT_EQ(T_y, 0.0);
  EXPECT_EQ(T_z, 0.0);
  EXPECT_EQ(residual, 0.0);
  EXPECT_EQ(Point_Group_Max_Force(0, kY, kZ, nullptr, 1000.0, 0.0, 0.0, 0.0, 0.0, -1, 0, nullptr, nullptr, nullptr,
                                  doc.f, 1),
            0.0);
  EXPECT_EQ(doc.Bytes(), "");
}

// EN 1993-1-1 Table 5.2: ε = √(235/f_y), for another modulus √(235/f_y · E/210 000).
TEST_F(PointGroupTest, EpsilonFactor) {
  EXPECT_NEAR(Epsilon_Factor(355.0, 0.0, nullptr), 0.814, 0.0005);   // Table 5.2: S355 → 0.81
  EXPECT_NEAR(Epsilon_Factor(235.0, 210000.0, nullptr), 1.0, 1e-12);
  EXPECT_NEAR(Epsilon_Factor(235.0, 70000.0, nullptr), std::sqrt(1.0 / 3.0), 1e-12);
  EXPECT_EQ(Epsilon_Factor(0.0005, 210000.0, doc.f), 0.0);
  EXPECT_EQ(doc.Bytes(), "");
}

TEST_F(PointGroupTest, EpsilonDerivationLines) {
  struct Case {
    double f_y, E;
    std::string line;
  };
  // 0xBE is the epsilon sign of the document font.
  const Case cases[] = {
      {235.0, 210000.0, "\xBE = (235/235)╬/0.5╬r = 1.000"},
      {355.0, 0.0, "\xBE = (235/355)╬/0.5╬r = 0.814"},
      // √(200 000/210 000) = 0.976
      {235.0, 200000.0, "\xBE = (235/235╬/.╬r200000/210000)╬/0.5╬r = 0.976"},
      // 235/2500 ≤ 0.1: only the modulus; √(0.094 · 0.952) = 0.299
      {2500.0, 200000.0, "\xBE = (200000/210000)╬/0.5╬r = 0.299"},
      {2500.0, 210000.0, "\xBE = 0.307"},
  };
  for (const Case& c : cases) {
    DocCapture d;
    Oli_End_Text_Block(nullptr);
    Epsilon_Factor(c.f_y, c.E, d.f);
    EXPECT_EQ(d.Bytes(), kHead + " " + c.line) << c.f_y << " " << c.E;
  }
}
