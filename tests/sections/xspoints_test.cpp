// Stress points of the section model: point stresses and their extremes, the
// force preparation by section kind, the transformation and transfer of
// forces, and the plate-part look-up.

#include "sections/xspoints.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric.h"
#include "sections/dwqb.h"

namespace {

class Points : public ::testing::Test {
 protected:
  void SetUp() override { Xsmodel_Clear_Points(); }
  void TearDown() override { Xsmodel_Clear_Points(); }
  // n points whose normal stress per unit N is c_N[i].
  static void Table(std::initializer_list<double> c_N, int kind = 1) {
    XsmodelPoints& p = g_xsmodel_points;
    p.section_kind = kind;
    p.point_count = 0;
    for (double c : c_N) p.c_N[p.point_count++] = c;
  }
  XsmodelPoints& P = g_xsmodel_points;
};

TEST_F(Points, ExtremesAndTheirIndices) {
  // One point: every index 0, the largest absolute values those of the point.
  Table({-2.0});
  P.c_V2[0] = 0.5;
  Xsmodel_Point_Stresses(1, 0, 2, 0, 0, 0, 0, 0);
  EXPECT_EQ(P.sigma_abs, 2.0);
  EXPECT_EQ(P.tau_abs, 1.0);
  EXPECT_NEAR(P.sigma_v_abs, std::sqrt(4.0 + 3.0), 1e-12);
  for (int i : {P.i_sigma_min, P.i_sigma_max, P.i_tau_min, P.i_tau_max, P.i_sigma_v_min, P.i_sigma_v_max,
                P.i_sigma_abs, P.i_tau_abs, P.i_sigma_v_abs})
    EXPECT_EQ(i, 0);
  // Equal values never replace an extreme.
  Table({5, 5, 5});
  Xsmodel_Point_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(P.i_sigma_min, 0);
  EXPECT_EQ(P.i_sigma_max, 0);
  // Minimum -7 and maximum 7: the maximum's index.
  Table({1, -7, 7, 3});
  Xsmodel_Point_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(P.sigma_abs, 7.0);
  EXPECT_EQ(P.i_sigma_abs, 2);
  Table({1, -8, 7});
  Xsmodel_Point_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(P.i_sigma_abs, 1);
  // No points: extremes and indices 0.
  Table({});
  P.sigma_max = 9;
  P.i_sigma_max = 4;
  EXPECT_EQ(Xsmodel_Point_Stresses(1, 2, 3, 4, 5, 6, 7, 8), 0);
  EXPECT_EQ(P.sigma_max, 0.0);
  EXPECT_EQ(P.i_sigma_max, 0);
}

TEST_F(Points, ForcesBySectionKind) {
  // One point with unit coefficients for every force.
  Table({1});
  P.c_M1[0] = 10, P.c_M2[0] = 100, P.c_B[0] = 1000;
  P.c_V1[0] = 1, P.c_V2[0] = 10, P.c_T[0] = 100, P.c_T2[0] = 1000;
  P.rot_cos = std::cos(0.3), P.rot_sin = std::sin(0.3);
  struct Row {
    int kind;
    double sigma, tau;
  };
  const double c = std::cos(0.3), s = std::sin(0.3);
  // N 1, V_1 3, V_2 4, T -2, M_1 1, M_2 2, T_2 0.5, B 0.25.
  const Row rows[] = {
      {1, 1 + 10 + 200 + 250, 3 + 40 - 200 + 500},
      {3, 1 + 10 + 200 + 250, 3 + 40 - 200 + 500},
      {2, 1 + 10 * (c + 2 * s) + 100 * (2 * c - s) + 250, (3 * c + 4 * s) + 10 * (4 * c - 3 * s) - 200 + 500},
      {5, 1 + 10 + 200 + 250, 10 * 5 + 200 + 500},                              // |V| = 5, |T|
      {6, 1 + 10 * (c + 2 * s) + 100 * (2 * c - s) + 250, 10 * 5 + 200 + 500},
      {7, 1 + 10 * std::sqrt(5.0) + 250, 10 * 5 + 200 + 500},                    // |M| = sqrt(5)
      {0, 0, 0},
      {8, 0, 0},
  };
  for (const Row& r : rows) {
    P.section_kind = r.kind;
    Xsmodel_Point_Stresses(1, 3, 4, -2, 1, 2, 0.5, 0.25);
    EXPECT_NEAR(P.sigma[0], r.sigma, 1e-9) << "kind " << r.kind;
    EXPECT_NEAR(P.tau[0], r.tau, 1e-9) << "kind " << r.kind;
  }
  // Without T_2.
  P.section_kind = 1;
  Xsmodel_Point_Stresses_No_T2(0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(P.tau[0], 0.0);
}

TEST_F(Points, KindFourSplitsOntoThePrincipalAxes) {
  Table({0}, 4);
  P.c_M1[0] = 1, P.c_M2[0] = 10, P.c_V1[0] = 1, P.c_V2[0] = 10;
  P.principal_angle = 0.2;
  P.rot_cos = std::cos(0.2), P.rot_sin = std::sin(0.2);
  g_dwqb_values[9] = 100;   // I_y
  g_dwqb_values[11] = -20;  // I_yz: k = 0.2
  const double c = std::cos(0.2), s = std::sin(0.2), k = 0.2;
  Xsmodel_Point_Stresses(0, 7, 2, 0, 3, 9, 0, 0);
  EXPECT_NEAR(P.sigma[0], 3 * (c + k * s) + 10 * 3 * (k * c - s), 1e-12);
  EXPECT_NEAR(P.tau[0], 2 * (s - k * c) + 10 * 2 * (c + k * s), 1e-12);
  // A principal angle below 0.001: as given.
  P.principal_angle = 0.0005;
  Xsmodel_Point_Stresses(0, 7, 2, 0, 3, 9, 0, 0);
  EXPECT_NEAR(P.sigma[0], 3 + 90, 1e-12);
  g_dwqb_values[9] = g_dwqb_values[11] = 0;
}

TEST_F(Points, TransformForces) {
  double N = 1, V1 = 3, V2 = 4, T = -2, M1 = 1, M2 = 2, T2 = 5, B = 6;
  EXPECT_EQ(Xsmodel_Transform_Forces(&N, &V1, &V2, &T, &M1, &M2, &T2, &B, 0.0, 7), 1);
  EXPECT_DOUBLE_EQ(V1, 0.0);
  EXPECT_DOUBLE_EQ(V2, 5.0);
  EXPECT_DOUBLE_EQ(T, 2.0);
  EXPECT_DOUBLE_EQ(M1, std::sqrt(5.0));
  EXPECT_DOUBLE_EQ(M2, 0.0);
  EXPECT_EQ(T2, 5.0);
  EXPECT_EQ(B, 6.0);
  V1 = 1, V2 = 0, M1 = 1, M2 = 0;
  Xsmodel_Transform_Forces(&N, &V1, &V2, &T, &M1, &M2, &T2, &B, NUM_PI / 2, 2);
  EXPECT_NEAR(V1, 0.0, 1e-12);
  EXPECT_NEAR(V2, -1.0, 1e-12);
  EXPECT_NEAR(M2, -1.0, 1e-12);
  Xsmodel_Transform_Forces(&N, &V1, &V2, &T, &M1, &M2, &T2, &B, 0.0, 9);
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(B, 0.0);
}

TEST_F(Points, TransferAndBackRestoreTheForces) {
  double f[8] = {10, 3, 4, 1, 2, 5, 0.5, 0.25};
  const double g[8] = {10, 3, 4, 1, 2, 5, 0.5, 0.25};
  Xsmodel_Transfer_Forces(f, 2, 3, 0.0);
  // N at the old point, 3 below the new one: M_1 loses 3·N; 2 to the side: M_2 gains 2·N.
  EXPECT_DOUBLE_EQ(f[4], 2 - 30.0);
  EXPECT_DOUBLE_EQ(f[5], 5 + 20.0);
  EXPECT_DOUBLE_EQ(f[3], 1 + 3 * 3 - 4 * 2.0);
  Xsmodel_Transfer_Forces(f, 0, 0, 0.7);
  Xsmodel_Transfer_Forces_Back(f, 0, 0, 0.7);
  Xsmodel_Transfer_Forces_Back(f, 2, 3, 0.0);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], g[i], 1e-12) << i;
}

TEST_F(Points, PlatePartLookUp) {
  P.part_count = 2;
  P.part_support[0] = XSMODEL_PART_INTERNAL;
  P.part_support[1] = XSMODEL_PART_NONE;
  P.part_ct[0] = 0.5;
  P.part_points[0][0] = 0;
  P.part_points[0][1] = 30;
  P.sigma[0] = -2.0, P.sigma[30] = 1.0;
  double ct = -1, s1 = -1, s2 = -1;
  EXPECT_EQ(Xsmodel_Plate_Part(0, &ct, &s1, &s2), XSMODEL_PART_INTERNAL);
  EXPECT_EQ(ct, 1.0);  // at least 1
  EXPECT_EQ(s1, -20.0);  // kN/cm² to N/mm²
  EXPECT_EQ(s2, 10.0);
  // Reductions move the edge stresses towards each other.
  P.part_reduce[0][0] = 0.1, P.part_reduce[0][1] = 0.2;
  Xsmodel_Plate_Part(0, nullptr, &s1, &s2);
  EXPECT_NEAR(s1, -20 * 0.9 + 10 * 0.1, 1e-12);
  EXPECT_NEAR(s2, 10 * 0.8 - 20 * 0.2, 1e-12);
  for (int index : {1, 2, -1}) {
    ct = s1 = s2 = 9;
    EXPECT_EQ(Xsmodel_Plate_Part(index, &ct, &s1, &s2), XSMODEL_PART_NONE) << index;
    EXPECT_EQ(ct, 0.0);
    EXPECT_EQ(s1, 0.0);
    EXPECT_EQ(s2, 0.0);
  }
  EXPECT_EQ(Xsmodel_Plate_Part(0, nullptr, nullptr, nullptr), XSMODEL_PART_INTERNAL);
}

TEST_F(Points, ClearKeepsThePartWordsAndResetsTheTurn) {
  P.part_support[3] = 2;
  P.part_points[3][1] = 99;
  P.part_ct[3] = 4;
  P.rot_cos = 0.5;
  P.i_sigma_v_abs = 7;
  Xsmodel_Clear_Points();
  EXPECT_EQ(P.part_support[3], 2);
  EXPECT_EQ(P.part_points[3][1], 99);
  EXPECT_EQ(P.part_ct[3], 0.0);
  EXPECT_EQ(P.rot_cos, 1.0);
  EXPECT_EQ(P.rot_sin, 0.0);
  EXPECT_EQ(P.i_sigma_v_abs, 0);
  EXPECT_EQ(P.point_count, 0);
}

}  // namespace
