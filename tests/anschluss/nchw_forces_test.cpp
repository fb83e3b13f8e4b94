// The force each basic component is checked against: flange forces of the
// model, the beam shear per bolt row and the web-panel shear (EN 1993-1-8
// 6.2.6 and 5.3(3)). Beam IPE 300 (z between the flange centres
// 300 − 10.7 = 289.3 mm).

#include "anschluss/nchw_forces.h"

#include <gtest/gtest.h>

#include <string>

#include "stiffness_fixture.h"

namespace {

class FlangeForces : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
    m->side[0].bolts_per_row = 2;
    r->N_bt = 500e3;
    r->N_bc = 400e3;
    r->V_d = -90e3;
  }
  double F(int n, int load_case) { return Nchw_Flange_Forces(n, load_case, m, 0, results, nullptr, 0); }
  std::string Line(int n, int load_case, int detail = 2) {
    Nchw_Flange_Forces(n, load_case, m, 0, results, doc.f, detail);
    return Text();
  }
};

TEST_F(FlangeForces, WeldedSide) {
  struct Case {
    int n, load_case;
    double kN;
  };
  const Case cases[] = {
      {2, 0, 400},  {2, 1, -500}, {3, 0, 500},  {4, 0, 500},  {5, 0, 500}, {7, 0, 400}, {7, 1, 90},
      {7, 2, -500}, {9, 0, 500},  {9, 1, 400},  {11, 0, 90},  {11, 1, 250}, {11, 2, 200}, {12, 2, 200},
      {15, 0, 400}, {19, 0, 90},  {19, 1, 500}, {19, 2, 400}, {20, 0, 400},
      // Without a force of their own.
      {13, 0, 0}, {13, 1, 0}, {13, 2, 0}, {14, 0, 0}, {0, 0, 0}, {21, 0, 0}, {3, 1, 0}, {9, 2, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(F(c.n, c.load_case), c.kN * 1e3, 1e-6) << "component " << c.n << ", load case " << c.load_case;
}

TEST_F(FlangeForces, ColumnWebPanel) {
  // V_c,w,Ed = M_d/z = 50e6/289.3 = 172.83 kN.
  r->M_d = 50e6;
  EXPECT_NEAR(F(1, 0), 50e6 / 289.3, 1e-6);
  EXPECT_EQ(F(1, 1), 0.0);
}

TEST_F(FlangeForces, HaunchDeviationWithoutHaunchIsZero) {
  EXPECT_EQ(F(20, 1), 0.0);
  std::string text = Line(20, 1);
  EXPECT_EQ(text.find("tan("), std::string::npos) << text;
  EXPECT_NE(text.find("F╬\\Ed╬r = 0.00 kN"), std::string::npos) << text;
}

TEST_F(FlangeForces, EndPlateShearPerRowAndFlangeForces) {
  const double pitches[] = {100.0, 90.0};
  End_Plate_Side(3, pitches);
  m->side[0].bolt_rows = 3;
  // |V_d|/3 per row, the divisor printed.
  EXPECT_NEAR(F(11, 0), 30e3, 1e-9);
  EXPECT_NE(Line(11, 0).find("F╬\\Ed╬r = |V╬\\d╬r|/3 = 30.00 kN"), std::string::npos);
  EXPECT_NEAR(F(11, 1), 90e3, 1e-9);
  // One row: no "/1".
  m->side[0].bolt_rows = 1;
  std::string one = Line(12, 0);
  EXPECT_NE(one.find("F╬\\Ed╬r = |V╬\\d╬r| = 90.00 kN"), std::string::npos) << one;
  // Detail 1 gives the symbol and the value only.
  std::string short_line = Line(12, 0, 1);
  EXPECT_NE(short_line.find("F╬\\Ed╬r = 90.00 kN"), std::string::npos) << short_line;

  // A bolted side takes the flange forces with the inner lever arm of its
  // rows: one row, z = 300 + 80 − 40 − 5.35 = 334.65 mm, z_bu = 144.65 mm;
  // M_d 200 kNm, N_d 100 kN: N'_b,t = (200 − 100·0.14465)/0.33465 = 554.42 kN,
  // N'_b,c = (100·0.190 + 200)/0.33465 = 654.42 kN.
  r->tension_rows = 1;
  r->M_d = 200e6;
  r->N_d = 100e3;
  const double n_t = (200e6 - 100e3 * 144.65) / 334.65;
  const double n_c = (100e3 * 190.0 + 200e6) / 334.65;
  EXPECT_NEAR(F(3, 0), n_t, 1e-6);
  EXPECT_NEAR(F(10, 0), n_t, 1e-6);
  EXPECT_NEAR(F(2, 0), n_c, 1e-6);
  EXPECT_NEAR(F(2, 1), -n_t, 1e-6);
  EXPECT_NEAR(F(7, 0), n_c, 1e-6);
  EXPECT_NEAR(F(7, 2), -n_t, 1e-6);
  EXPECT_NEAR(F(15, 0), n_c, 1e-6);
  std::string text = Line(7, 0);
  EXPECT_NE(text.find("F╬\\Ed╬r = N'╬\\b,c╬r = 654.42 kN"), std::string::npos) << text;
}

TEST_F(FlangeForces, NullArguments) {
  EXPECT_EQ(Nchw_Flange_Forces(3, 0, nullptr, 0, results, nullptr, 0), 0.0);
  EXPECT_EQ(Nchw_Flange_Forces(3, 0, m, 0, nullptr, nullptr, 0), 0.0);
  EXPECT_EQ(Nchw_Flange_Forces(3, 0, m, 2, results, nullptr, 0), 0.0);
}

}  // namespace
