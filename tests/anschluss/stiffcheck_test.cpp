// The design forces of the stiffening plates of a side and their checks:
// hand calculations on a welded IPE 300 to HEB 240 joint (z = 300 - 10.7 =
// 289.3 mm between the flange centres, z_o = z_u = 144.65 mm, Delta_s =
// t_fc/2 = 8.5 mm), column stiffeners 12 mm.

#include "anschluss/stiffcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "anschluss/checkutil.h"
#include "sections/profcheck.h"
#include "stiffness_fixture.h"

namespace {

class Stiffeners : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Welded_Joint_With_Column_Stiffeners();
    joint->check_web_stiffeners = 1;
    ColumnBlock& c = m->column;
    c.stiffener_weld_flange = c.stiffener_weld_web = 6.0;
    c.stiffener_cutout = 20.0;
    Ipe300(&r->member.connection_section);
    r->N_d = 50e3;
    r->M_d = 100e6;
    r->V_d = 80e3;
  }
  // A diagonal stiffener of type 1 at 40°, 12 × 110 × 300 mm of S355 with
  // 6 mm welds, between two column stiffeners.
  void Diagonal_Stiffener() {
    ColumnBlock& c = m->column;
    c.stiffener_count = 2;
    c.diagonal_stiffener_on = 1;
    c.diagonal_angle = 40.0;
    c.diagonal_stiffener_type = 0;
    Plate_Init(&c.diagonal_stiffener);
    c.diagonal_stiffener.thickness = 12.0;
    c.diagonal_stiffener.width = 110.0;
    c.diagonal_stiffener.length = 300.0;
    c.diagonal_stiffener.material = Grade(kGradeS355, 12);
    c.diagonal_weld_flange = c.diagonal_weld_web = 6.0;
  }
  // A triangular rib 10 × 100 × 150 mm of S355 with 5 mm welds.
  void Triangular_Rib() {
    r->rib_on = 1;
    r->rib_kind = 2;
    ConnectionSide& s = m->side[0];
    Plate_Init(&s.rib_plate);
    s.rib_plate.thickness = 10.0;
    s.rib_plate.width = 100.0;
    s.rib_plate.length = 150.0;
    s.rib_plate.material = Grade(kGradeS355, 10);
    s.rib_weld = 5.0;
  }
  // N_t = (-N_d·z_u + M_d + V_d·Delta_s)/z and N_c = (N_d·z_o + M_d + V_d·Delta_s)/z.
  static double N_t() { return (-50e3 * 144.65 + 100e6 + 80e3 * 8.5) / 289.3; }  // 323.01 kN
  static double N_c() { return (50e3 * 144.65 + 100e6 + 80e3 * 8.5) / 289.3; }   // 373.01 kN
};

TEST_F(Stiffeners, ForcesOfAOneSidedJoint) {
  EXPECT_EQ(Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2), 0);
  EXPECT_NEAR(Value_After("N╬\\R,t╬r = N╬\\t╬r / z = "), N_t() * 0.001, 0.006) << Printed();
  EXPECT_NEAR(Value_After("N╬\\R,c╬r = N╬\\c╬r / z = "), N_c() * 0.001, 0.006) << Printed();
  EXPECT_TRUE(Printed_Has("╬HZugsteife (oben)\n")) << Printed();
  EXPECT_TRUE(Printed_Has("╬HDrucksteife (unten)\n")) << Printed();
  EXPECT_NEAR(Value_After("F╬\\t,Ed╬r = N╬\\R,t╬r = "), N_t() * 0.001, 0.006);
  EXPECT_NEAR(Value_After("F╬\\c,Ed╬r = N╬\\R,c╬r = "), N_c() * 0.001, 0.006);
  EXPECT_GT(r->U_ss, 0.0);
  EXPECT_EQ(r->U, r->U_ss);
  EXPECT_EQ(results->U, r->U_ss);
  EXPECT_EQ(g_lever_arm_approximate, 0);
  // A reversed moment: the compression stiffener in tension with a note, no rib.
  r->M_d = -100e6;
  r->rib_on = 1;
  r->rib_kind = 2;
  EXPECT_EQ(Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("F╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = ")) << Printed();
  EXPECT_FALSE(Printed_Has("Dreieckrippe"));
}

TEST_F(Stiffeners, IntermediateStiffener) {
  // d_st 400: p' 200 < z - t_st takes N_R,t·(d_st - z)/p' = 323.01·110.7/200 = 178.79 kN
  // and leaves the tension stiffener 144.22 kN; with l_st,z 100 of l_st 206 the share is
  // 100/206 of it.
  m->column.stiffener_spacing = 400.0;
  ConnectionSide& s = m->side[0];
  s.intermediate_stiffener_in_use = 1;
  s.intermediate_stiffener_distance = 200.0;
  const double z_share = N_t() * (400.0 - 289.3) / 200.0;
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  EXPECT_NEAR(Value_After("N╬\\R,z╬r = N╬\\R,t╬r ╬/.╬r (d╬\\st╬r-z)/d╬\\st,z╬r = "), z_share * 0.001, 0.006)
      << Printed();
  EXPECT_NEAR(Value_After("  ê  N╬\\R,t╬r = "), (N_t() - z_share) * 0.001, 0.006);
  EXPECT_TRUE(Printed_Has("╬HZwischensteife\n")) << Printed();
  s.intermediate_stiffener_length = 100.0;
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  EXPECT_NEAR(Value_After("l╬\\st,z╬r/l╬\\st╬r = "), z_share * 100.0 / 206.0 * 0.001, 0.006) << Printed();
  s.intermediate_stiffener_length = 0.0;
  // |z - p'| < t_st: the whole force, the tension stiffener none.
  s.intermediate_stiffener_distance = 285.0;
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  EXPECT_NEAR(Value_After("(d╬\\st╬r-z)/d╬\\st,z╬r = "), N_t() * 0.001, 0.006);
  EXPECT_NEAR(Value_After("  ê  N╬\\R,t╬r = "), 0.0, 1e-9);
  // z ≤ p': nothing.
  s.intermediate_stiffener_distance = 350.0;
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  EXPECT_NEAR(Value_After("(d╬\\st╬r-z)/d╬\\st,z╬r = "), 0.0, 1e-9);
  EXPECT_NEAR(Value_After("  ê  N╬\\R,t╬r = "), N_t() * 0.001, 0.006);
}

TEST_F(Stiffeners, DiagonalStiffener) {
  // Type 1, alpha_d 40°: N_R,dg = N_R,t/cos 40° = 421.66 kN in compression; the
  // compression stiffener keeps N_R,c - N_R,dg·cos 40° = 373.01 - 323.01 = 50.0 kN.
  Diagonal_Stiffener();
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  const double cos_d = std::cos(40.0 * M_PI / 180.0);
  EXPECT_NEAR(Value_After("/cos(║╬\\d╬r) = "), N_t() / cos_d * 0.001, 0.006) << Printed();
  EXPECT_TRUE(Printed_Has(" > 0 (Druckkraft)")) << Printed();
  EXPECT_NEAR(Value_After("Drucksteife: N╬\\R,c╬r = N╬\\R,c╬r - N╬\\R,dg╬r╬/.╬rcos(║╬\\d╬r)) = "),
              (N_c() - N_t()) * 0.001, 0.006)
      << Printed();
  EXPECT_TRUE(Printed_Has("╬HDiagonalsteife\n")) << Printed();
  EXPECT_TRUE(Printed_Has(" kN (Drucksteife)\n")) << Printed();
  // Turned: the type-2 path, N_t/cos(alpha_d) in tension, the tension stiffener none.
  r->turned = 1;
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  EXPECT_TRUE(Printed_Has("Diagonalsteife (Typ 2, ")) << Printed();
  EXPECT_TRUE(Printed_Has("Zugsteife: N╬\\R,t╬r = 0\n")) << Printed();
  EXPECT_TRUE(Printed_Has(" kN (Zugsteife)\n")) << Printed();
}

TEST_F(Stiffeners, TriangularRib) {
  // N_R,c = M_d/z = 100 kN: the rib takes 20 % of it, 20 kN.
  r->N_d = r->V_d = 0.0;
  r->M_d = 100e3 * 289.3;
  Triangular_Rib();
  Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 2);
  EXPECT_TRUE(Printed_Has("╬HDreieckrippe (Druck)\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Annahme: F╬\\c,Ed╬r = 20%╬/.╬rN╬\\R,c╬r = 20.00 kN\n")) << Printed();
}

TEST_F(Stiffeners, MissingCompressionStiffenerMarksTheSide) {
  // A welded frame corner of variant 1 without column stiffeners: the tension
  // plate is there, the compression stiffener is not.
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 1;
  m->column.stiffener_count = 0;
  Plate_Init(&m->tension_plate);
  m->tension_plate.thickness = 15.0;
  m->tension_plate.width = 240.0;
  m->tension_plate.length = 300.0;
  m->tension_plate.material = Grade(kGradeS355, 15);
  r->U = 0.3;
  results->U = 0.4;
  EXPECT_EQ(Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 1), 1);
  EXPECT_TRUE(Printed_Has("keine Drucksteifen vorhanden")) << Printed();
  EXPECT_TRUE(Printed_Has("Nachweis der Stegsteifen / des Zugblechs")) << Printed();
  EXPECT_TRUE(Printed_Has("╬HZugblech\n")) << Printed();
  EXPECT_EQ(r->U_ss, CHECK_ERROR_MARK);
  EXPECT_EQ(r->U, CHECK_ERROR_MARK);
  EXPECT_EQ(results->U, CHECK_ERROR_MARK);
  // A later, larger utilisation keeps the marker.
  Check_Enter_Utilisation(2.0, r, results);
  EXPECT_EQ(r->U, CHECK_ERROR_MARK);
  EXPECT_EQ(results->U, CHECK_ERROR_MARK);
}

TEST_F(Stiffeners, NothingToCheck) {
  m->column.stiffener_count = 0;
  const std::string before = Printed();
  EXPECT_EQ(Nchw_Check_Stiffeners(joint, 0, results, 0, doc.f, 1), 0);
  EXPECT_EQ(Printed(), before);
}

}  // namespace

// The compute step alone, with no printout: the same hand calculation as
// above read from the record.
TEST_F(Stiffeners, StepsHoldTheForcesWithoutAPrintout) {
  StiffenerSteps st;
  Stiffener_Compute_Steps(joint, 0, results, 0, &st);
  ASSERT_TRUE(st.column_part);
  ASSERT_TRUE(st.lever_arm);
  // EN 1993-1-8 6.2.7.1(2), Figure 6.15: z between the flange centres of the IPE 300.
  EXPECT_NEAR(st.z, 289.3, 1e-6);
  EXPECT_NEAR(st.z_o, 144.65, 1e-6);
  EXPECT_NEAR(st.z_u, 144.65, 1e-6);
  EXPECT_NEAR(st.ds, 8.5, 1e-9);  // t_fc/2 of the HE 240 B
  EXPECT_NEAR(st.N_t, N_t(), 1e-3);      // 323.01 kN
  EXPECT_NEAR(st.N_c, N_c(), 1e-3);      // 373.01 kN
  EXPECT_NEAR(st.N_R_t, N_t(), 1e-3);    // no inclination, no intermediate stiffener
  EXPECT_NEAR(st.N_R_c, N_c(), 1e-3);
  EXPECT_FALSE(st.diagonal);
  EXPECT_FALSE(st.triangular_rib);
  EXPECT_EQ(Printed(), "");
}

TEST_F(Stiffeners, StepsShareTheForceWithTheDiagonalAndTheRib) {
  Diagonal_Stiffener();
  Triangular_Rib();
  StiffenerSteps st;
  Stiffener_Compute_Steps(joint, 0, results, 0, &st);
  const double cos_d = std::cos(40.0 * M_PI / 180.0);
  ASSERT_TRUE(st.diagonal);
  EXPECT_TRUE(st.diagonal_type_1);
  EXPECT_NEAR(st.N_R_dg, N_t() / cos_d, 1e-3);  // 421.66 kN in compression
  EXPECT_NEAR(st.F_dg, st.N_R_dg, 1e-9);
  EXPECT_NEAR(st.N_R_c_0, N_c(), 1e-3);         // before the diagonal's share
  EXPECT_NEAR(st.N_R_c, N_c() - N_t(), 1e-3);   // 373.01 - 421.66·cos 40° = 50.0 kN
  EXPECT_TRUE(st.diagonal_checked);
  // The rib takes a fifth of what the compression stiffener keeps, on a
  // notional section 1.5·(l + 2·t_fc) = 1.5·(100 + 34) = 201 mm deep with
  // the beam flange (10.7 mm) as its web.
  ASSERT_TRUE(st.triangular_rib);
  EXPECT_FALSE(st.rib_skipped);
  EXPECT_NEAR(st.F_rib, 0.2 * (N_c() - N_t()), 1e-3);
  EXPECT_NEAR(st.rib.plate.length, 100.0, 1e-9);
  EXPECT_NEAR(st.rib.plate.width, 150.0, 1e-9);
  EXPECT_NEAR(st.notional.h, 201.0, 1e-9);
  EXPECT_NEAR(st.notional.t_w, 10.7, 1e-9);
  EXPECT_NEAR(st.notional.t_fo, 17.0, 1e-9);
}

TEST_F(Stiffeners, StepsStopWithoutALeverArm) {
  r->M_d = std::nan("");
  StiffenerSteps st;
  Stiffener_Compute_Steps(joint, 0, results, 0, &st);
  EXPECT_TRUE(st.column_part);
  EXPECT_FALSE(st.lever_arm);
  EXPECT_EQ(st.N_R_t, 0.0);
  EXPECT_EQ(st.N_R_c, 0.0);
}
