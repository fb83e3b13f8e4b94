// Point stresses, unit normal stresses and resultant records of the outline model.

#include <cmath>
#include <cstring>

#include "dwqb_outline_fixture.h"
#include "sections/dwqbovals.h"
#include "sections/dwqbpstress.h"
#include "sections/dwqbres.h"

namespace {

class DwqbPointStresses : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    BuildRolledI(20, 10, 0.56, 0.85, 1.2);
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  }
  static DwqbPointStress At(int line, double y, double z, int flags = 0) {
    DwqbPointStress p;
    EXPECT_EQ(Dwqb_Point_Stress_Coefficients(line, y, z, flags, DWQB_REF_CENTROID, 0, 0, 0, 0, DWQB_REF_SHEAR_CENTRE,
                                             0, 0, &p),
              1);
    return p;
  }
};

TEST_F(DwqbPointStresses, NormalStressCoefficients) {
  // Top fibre of the top flange at the web: sigma = N / A + M1 z / I_y.
  const DwqbPointStress p = At(2, 0.0, 10.0);
  EXPECT_NEAR(p.sn_n, 1.0 / V(0), 1e-12);
  EXPECT_NEAR(p.sn_m1, 10.0 / V(14), 1e-12);
  EXPECT_NEAR(p.sn_m2, 0.0, 1e-12);
  EXPECT_NEAR(p.n, 1.0, 1e-12);
  EXPECT_NEAR(p.t, 0.85, 1e-12);
  EXPECT_NEAR(p.t_inv, 1.0 / 0.85, 1e-12);
  // An eccentric axial force at z = 2 from the centroid: sigma = N/A + N e z / I_y,
  // more tension on the side of the force (the sign of the written rule,
  // 1/A - e z / I, would relieve it).
  DwqbPointStress q;
  ASSERT_EQ(Dwqb_Point_Stress_Coefficients(2, 5.0, 10.0, 0, DWQB_REF_CENTROID, 0, 2, 0, 0, 0, 0, 0, &q), 1);
  EXPECT_NEAR(q.sn_n, 1.0 / V(0) + 2 * 10.0 / V(14), 1e-12);
  EXPECT_NEAR(q.sn_m2, -5.0 / V(15), 1e-12);
  // Principal axes with angle 0: the unit normal stresses unrotated.
  double u[3];
  Dwqb_Unit_Normal_Stress(u, 5.0, 10.0);
  EXPECT_NEAR(q.sn_m1, u[1], 1e-15);
  EXPECT_NEAR(q.sn_m2, u[2], 1e-15);
  DwqbPointStress r;
  ASSERT_EQ(Dwqb_Point_Stress_Coefficients(2, 5.0, 10.0, 0, DWQB_REF_CENTROID, 0, 0, DWQB_AXES_PRINCIPAL, 0, 0, 0, 0,
                                           &r),
            1);
  EXPECT_EQ(r.sn_m1, u[1]);
  EXPECT_EQ(r.sn_m2, u[2]);
  // Axes turned by 90 degrees: the first moment acts about the old zeta
  // axis, the second about -eta.
  ASSERT_EQ(Dwqb_Point_Stress_Coefficients(2, 5.0, 10.0, 0, DWQB_REF_CENTROID, 0, 0, 0, std::acos(-1.0) / 2, 0, 0, 0,
                                           &r),
            1);
  EXPECT_NEAR(r.sn_m1, u[2], 1e-15);
  EXPECT_NEAR(r.sn_m2, -u[1], 1e-15);
}

TEST_F(DwqbPointStresses, ShearAndTorsionCoefficients) {
  // Web middle: tau = V S / (I t) with the strips' first moment and second
  // moment (hand, centre lines): S = 10 0.85 9.575 + 0.56 9.575^2 / 2,
  // I = 2 10 0.85 9.575^2 + 0.56 19.15^3 / 12.
  const DwqbPointStress p = At(5, 0.0, 0.0);
  const double S = 10 * 0.85 * 9.575 + 0.56 * 9.575 * 9.575 / 2;
  const double I = 2 * 10 * 0.85 * 9.575 * 9.575 + 0.56 * std::pow(19.15, 3) / 12;
  EXPECT_NEAR(p.tau_v2, S / (I * 0.56), 1e-9);
  EXPECT_NEAR(p.tau_v1, 0.0, 1e-12);
  // St Venant at the web face: tau = T t / I_T.
  const DwqbPointStress f = At(5, 0.28, 0.0);
  EXPECT_NEAR(f.n, -1.0, 1e-12);
  EXPECT_NEAR(f.tau_t, 0.56 / V(8), 1e-12);
  // With a preset I_T (option bit 2) the preset divides.
  g_dwqb_section.options = DWQB_OPT_PRESET_TORSION;
  g_dwqb_values[8] = 6.98;
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_EQ(V(8), 6.98);
  EXPECT_NEAR(At(5, 0.28, 0.0).tau_t, 0.56 / 6.98, 1e-12);
}

TEST_F(DwqbPointStresses, WarpingCoefficients) {
  // Flange tip: omega = int (y dz - z dy) from the web = -z_f y = -b/2 h_m/2
  // about the shear centre; sigma = omega B / I_w.
  const DwqbPointStress p = At(2, 5.0, 9.575);
  EXPECT_NEAR(p.omega, -5 * 9.575, 1e-9);
  EXPECT_NEAR(p.sn_b, -5 * 9.575 / V(29), 1e-12);
  // The warping shear flow is 0 at the free tip and largest at the web.
  EXPECT_NEAR(p.tau_tw, 0.0, 1e-12);
  const DwqbPointStress w = At(2, 0.0, 9.575);
  // Hand: at the web the half flange carries S_w = omega_max t (b/2) / 2,
  // tau = S_w / (I_w t).
  EXPECT_NEAR(std::fabs(w.tau_tw), 5 * 9.575 * 0.85 * 5 / 2 / (V(29) * 0.85), 1e-12);
}

TEST_F(DwqbPointStresses, StressesForForces) {
  const DwqbPointStress p = At(2, 5.0, 10.0);
  const DwqbForces f = {10, 200, 30, 4, 5, 6, 700, 8};
  double s[3];
  ASSERT_EQ(Dwqb_Point_Stresses_For_Forces(&p, &f, s), 1);
  const double sigma = p.sn_n * 10 + p.sn_m1 * 200 + p.sn_m2 * 30 + p.sn_b * 700;
  const double tau = p.tau_v1 * 4 + p.tau_v2 * 5 + p.tau_t * 6 + p.tau_tw * 8;
  EXPECT_NEAR(s[0], sigma, 1e-12);
  EXPECT_NEAR(s[1], tau, 1e-12);
  EXPECT_NEAR(s[2], std::sqrt(sigma * sigma + 3 * tau * tau), 1e-12);
  // flags 7: nothing for any forces.
  DwqbPointStress none = p;
  none.flags = DWQB_PS_NO_NORMAL | DWQB_PS_NO_SHEAR | DWQB_PS_NO_WARPING;
  ASSERT_EQ(Dwqb_Point_Stresses_For_Forces(&none, &f, s), 1);
  EXPECT_EQ(s[0], 0.0);
  EXPECT_EQ(s[1], 0.0);
  EXPECT_EQ(s[2], 0.0);
  // flags 1: sigma still gets the bimoment.
  DwqbPointStress bim = p;
  bim.flags = DWQB_PS_NO_NORMAL;
  ASSERT_EQ(Dwqb_Point_Stresses_For_Forces(&bim, &f, s), 1);
  EXPECT_NEAR(s[0], p.sn_b * 700, 1e-12);
  EXPECT_EQ(Dwqb_Point_Stresses_For_Forces(nullptr, &f, s), 0);
  EXPECT_EQ(s[0], 0.0);
  EXPECT_EQ(Dwqb_Point_Stresses_For_Forces(&p, &f, nullptr), 0);
}

TEST_F(DwqbPointStresses, MissingLineAndRecord) {
  DwqbPointStress p;
  EXPECT_EQ(Dwqb_Point_Stress_Coefficients(99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p), 0);
  EXPECT_EQ(p.line_id, 99);  // the inputs are stored
  EXPECT_EQ(Dwqb_Point_Stress_Coefficients(99, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
  EXPECT_EQ(Dwqb_Point_Stress_Coefficients(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 0);
  // A force point given about the shear centre: its absolute position.
  ASSERT_EQ(Dwqb_Point_Stress_Coefficients(1, 0, 10, 0, DWQB_REF_SHEAR_CENTRE, 1, 2, 0, 0, DWQB_REF_CENTROID, 3, 4, &p), 1);
  EXPECT_NEAR(p.force_y_abs, 1.0, 1e-9);
  EXPECT_NEAR(p.twist_z_abs, 4.0, 1e-9);
}

TEST_F(DwqbPointStresses, UnitStressExtremes) {
  double lo[3], hi[3];
  ASSERT_EQ(Dwqb_Unit_Stress_Extremes(DWQB_REF_CENTROID, 0, 0, 0, 0, lo, hi), 1);
  EXPECT_NEAR(lo[0], 1.0 / V(0), 1e-12);
  EXPECT_NEAR(hi[0], 1.0 / V(0), 1e-12);
  EXPECT_NEAR(hi[1], 10.0 / V(14), 1e-12);
  EXPECT_NEAR(lo[1], -10.0 / V(14), 1e-12);
  EXPECT_NEAR(hi[2], 5.0 / V(15), 1e-12);
  // An axial force 2 above the centroid: the top fibre 10 gets the most.
  ASSERT_EQ(Dwqb_Unit_Stress_Extremes(DWQB_REF_CENTROID, 0, 2, 0, 0, lo, hi), 1);
  EXPECT_NEAR(hi[0], 1.0 / V(0) + 2 * 10.0 / V(14), 1e-12);
  EXPECT_NEAR(lo[0], 1.0 / V(0) - 2 * 10.0 / V(14), 1e-12);
  double wl[5], wh[5];
  ASSERT_EQ(Dwqb_Warping_Extremes_Normalised(DWQB_REF_SHEAR_CENTRE, 0, 0, 1, wl, wh), 1);
  EXPECT_NEAR(wh[0], 5 * 9.575 / V(29), 1e-12);
  EXPECT_NEAR(wl[0], -wh[0], 1e-12);
  ASSERT_EQ(Dwqb_Warping_Extremes(DWQB_REF_SHEAR_CENTRE, 0, 0, 11, wl, wh), 1);
  EXPECT_NEAR(wh[0], 5 * 9.575, 1e-9);
  EXPECT_EQ(Dwqb_Unit_Stress_Extremes(0, 0, 0, 0, 0, nullptr, nullptr), 1);
}

TEST_F(DwqbOutlineTest, ConnectingLineHasShearButNoNormalCoefficients) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 10, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  const DwqbLineParams p = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(2, DWQB_LINE_CONNECTING, 2, 3, &p);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  DwqbPointStress s;
  ASSERT_EQ(Dwqb_Point_Stress_Coefficients(2, 10, 5, 0, DWQB_REF_CENTROID, 0, 0, 0, 0, 0, 0, 0, &s), 1);
  EXPECT_EQ(s.sn_n, 0.0);
  EXPECT_EQ(s.sn_m1, 0.0);
  EXPECT_EQ(s.sn_m2, 0.0);
  EXPECT_NE(s.tau_v2, 0.0);
}

TEST_F(DwqbOutlineTest, UnitNormalStressAtTheCentroid) {
  double out[3] = {9, 9, 9};
  Dwqb_Free_Work_Buffers();
  Dwqb_Unit_Normal_Stress(out, 1, 1);  // no result: zeros
  EXPECT_EQ(out[0], 0.0);
  BuildAngle(10, 1, 1.2, 0.6);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  Dwqb_Unit_Normal_Stress(out, V(1), V(2));
  EXPECT_NEAR(out[0], 1.0 / V(0), 1e-12);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  // Along the principal axis eta the first coefficient stays 0.
  const double a = V(13);
  Dwqb_Unit_Normal_Stress(out, V(1) + std::cos(a), V(2) + std::sin(a));
  EXPECT_NEAR(out[1], 0.0, 1e-12);
  EXPECT_NEAR(out[2], -1.0 / V(15), 1e-12);
}

TEST(DwqbResultants, TotalsOfRecordsAndPieces) {
  DwqbLineResultant a = {};
  a.y = 2;
  a.z = 3;
  a.vy_y = 0.5;
  a.vy_z = 0.25;
  a.t_z = 1;
  a.torsion_share = 0.1;
  a.area = 4;
  DwqbResultantPieces empty = {nullptr, 0, 0};
  a.pieces = &empty;  // no pieces: added as such
  double t[DWQB_RESULTANT_TOTALS] = {}, w = 0;
  Dwqb_Add_Resultant_Totals(t, &w, &a, 1, 1);
  EXPECT_EQ(t[0], 0.5);
  EXPECT_EQ(t[4], 0.25);
  EXPECT_EQ(t[8], 0.25 * 1 - 0.5 * 2);  // vy_z d_y - vy_y d_z
  EXPECT_EQ(t[15], 0.1 + 1 * 1);
  EXPECT_EQ(w, 4);
  // A record with two pieces adds its pieces, not itself.
  DwqbLineResultant pieces[2] = {a, a};
  pieces[0].pieces = pieces[1].pieces = nullptr;
  pieces[1].vy_y = 0.125;
  DwqbResultantPieces block = {pieces, 2, 2};
  DwqbLineResultant arc = a;
  arc.vy_y = 99;
  arc.pieces = &block;
  std::memset(t, 0, sizeof(t));
  w = 0;
  Dwqb_Add_Resultant_Totals(t, &w, &arc, 0, 0);
  EXPECT_EQ(t[0], 0.625);
  EXPECT_EQ(w, 8);
  // Corrections: factors 0 change nothing; others go by each piece's area.
  DwqbLineResultant before = arc;
  DwqbLineResultant before0 = pieces[0];
  Dwqb_Correct_Resultant_Shares(&arc, 0, 0, 0, 0);
  EXPECT_EQ(std::memcmp(&arc, &before, sizeof(arc)), 0);
  EXPECT_EQ(std::memcmp(&pieces[0], &before0, sizeof(before0)), 0);
  pieces[1].area = 2;
  Dwqb_Correct_Resultant_Shares(&arc, 0.5, 0, 0, 1);
  EXPECT_EQ(pieces[0].vy_y, 0.5 + 0.5 * 4);
  EXPECT_EQ(pieces[1].vy_y, 0.125 + 0.5 * 2);
  EXPECT_EQ(pieces[1].vz_z, 2);
  EXPECT_EQ(arc.vy_y, 99 + 0.5 * 4);
}

}  // namespace
