// Line forces of the plate lines: the shear stress of one line, the table
// with its residuals, the leaves of lines in pieces, reuse of the table.

#include "sections/tsg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dwqb_outline_fixture.h"
#include "sections/xscheck.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

XsForces Forces(double V_y, double V_z, double M_xp, double M_xs = 0.0) {
  XsForces f = {};
  f.V_y = V_y;
  f.V_z = V_z;
  f.M_xp = M_xp;
  f.M_xs = M_xs;
  return f;
}

// ---- one line ----

TEST(LineShearStress, CombinesTheCoefficients) {
  DwqbLineResultant l = {};
  l.line_id = 4;
  l.y = 1.0;
  l.z = 2.0;
  l.angle = 0.5;
  l.vy_y = 0.1;
  l.vz_y = 0.2;
  l.c_y = 0.3;
  l.t_y = 0.4;
  l.vy_z = 0.5;
  l.vz_z = 0.6;
  l.c_z = 0.7;
  l.t_z = 0.8;
  l.torsion_share = 0.25;
  l.inv_area_y = 0.5;
  l.inv_area_z = 0.25;
  l.inv_torsion_modulus = 2.0;
  XsForces f = Forces(10, 20, 4, 30);
  f.N = 1000;  // not read
  f.M_y = 1000;
  TsgLineRecord r;
  ASSERT_EQ(Xscheck_Line_Shear_Stress(&f, &l, 23.5, &r), 1);
  EXPECT_EQ(r.line_id, 4);
  EXPECT_EQ(r.angle, 0.5);
  // Q_y = 0.1·10 + 0.2·20 + 0.3·30 + 0.4·4 = 15.6; Q_z = 5 + 12 + 21 + 3.2 = 41.2; M_x = 1.
  EXPECT_NEAR(r.Q_y, 15.6, 1e-12);
  EXPECT_NEAR(r.Q_z, 41.2, 1e-12);
  EXPECT_NEAR(r.M_x, 1.0, 1e-12);
  // e = 0.5·2·1 = 1, τ = 1 + √(7.8² + 10.3² + 1) = 13.958
  const double tau = 1.0 + std::sqrt(7.8 * 7.8 + 10.3 * 10.3 + 1.0);
  EXPECT_NEAR(r.tau, tau, 1e-12);
  EXPECT_NEAR(r.U_tau, tau * kSqrt3 / 23.5, 1e-12);
  // Without a limit no utilisation; null arguments give 0.
  ASSERT_EQ(Xscheck_Line_Shear_Stress(&f, &l, 0.0, &r), 1);
  EXPECT_EQ(r.U_tau, 0.0);
  EXPECT_EQ(Xscheck_Line_Shear_Stress(nullptr, &l, 23.5, &r), 0);
  EXPECT_EQ(Xscheck_Line_Shear_Stress(&f, nullptr, 23.5, &r), 0);
  EXPECT_EQ(Xscheck_Line_Shear_Stress(&f, &l, 23.5, nullptr), 0);
}

// Torsion alone: the torsion part enters twice, τ = 2 τ_T; it is the exact
// load factor of (V/V_pl)² + M/M_pl = 1 of a plate with M_pl = τ_R W.
TEST(LineShearStress, TorsionAloneCountsTwice) {
  DwqbLineResultant l = {};
  l.torsion_share = 1.0;
  l.inv_torsion_modulus = 4.0 / 19.0;  // plate 10 × 1: W = t²(2b − t)/4 = 4.75
  XsForces f = Forces(0, 0, 9.5);
  TsgLineRecord r;
  ASSERT_EQ(Xscheck_Line_Shear_Stress(&f, &l, 23.5, &r), 1);
  EXPECT_NEAR(r.tau, 2.0 * 0.5 * (4.0 / 19.0) * 9.5, 1e-12);  // 2 kN/cm² = M / W
  EXPECT_NEAR(r.tau, 9.5 / 4.75, 1e-12);
}

// ---- the table ----

class LineForces : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    g_dwqb_thick_moments = 1;
  }
  void TearDown() override {
    Tsg_Free_Line_Forces(table_);
    Dwqb_Free_Line_Resultants(lines_);
    DwqbOutlineTest::TearDown();
  }
  void Lines() {
    ASSERT_EQ(Dwqb_Calculate(), 0);
    ASSERT_EQ(Dwqb_Build_Line_Resultants(&lines_, 0), 1);
    Dwqb_Sort_Line_Resultants(lines_);
  }
  DwqbLineResultants* lines_ = nullptr;
  TsgLineForces* table_ = nullptr;
};

// Own check, EN 1993-1-1 6.2.6(2): plate 100 × 10 mm, S235, V = 50 kN in
// its plane. The plastic limit state works with the plastic shear capacity
// V_pl = A f_y/√3 = 10·23.5/√3 = 135.7 kN, so the line's shear stress is the
// mean V/A = 5 kN/cm² (50 N/mm²) and U = 50·√3/235 = 0.369; the elastic peak
// of 6.2.6(4), 1.5 V/A = 75 N/mm², belongs to the elastic check.
TEST_F(LineForces, PlateInShear) {
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Lines();
  const XsForces f = Forces(0, 50, 0);
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, lines_, 23.5, &table_, 0, 0), 1);
  ASSERT_EQ(table_->count, 1);
  EXPECT_NEAR(table_->items[0].Q_z, 50.0, 1e-9);
  EXPECT_NEAR(table_->items[0].tau, 5.0, 1e-9);
  EXPECT_NEAR(table_->U_max, 50.0 * kSqrt3 / 235.0, 1e-9);
  EXPECT_NEAR(table_->U_max, 0.369, 5e-4);
  EXPECT_NEAR(table_->residual_z, 0.0, 1e-9);
  // f_y = 0: no utilisation at all.
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, lines_, 0.0, &table_, 0, 0), 1);
  EXPECT_EQ(table_->items[0].U_tau, 0.0);
  EXPECT_EQ(table_->U_max, 0.0);
}

// IPE 200 under V_z, V_y and M_xp through the shear centre: the lines carry
// the forces, the residuals vanish; the status word is the cell count.
TEST_F(LineForces, ResidualsOfAnI) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  Lines();
  const XsForces f = Forces(30, 100, 20, 5);
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, lines_, 23.5, &table_, 0, 0), 1);
  EXPECT_EQ(table_->count, 5);
  EXPECT_EQ(table_->status, 0);
  EXPECT_NEAR(table_->residual_y, 0.0, 1e-6);
  EXPECT_NEAR(table_->residual_z, 0.0, 1e-6);
  EXPECT_EQ(table_->residual_0, 0.0);
  // The warping shear flow's moment is 1 per M_xs within the outline's 0.13 %.
  EXPECT_NEAR(table_->residual_t, 0.0, 0.002 * 25);
  double U = 0.0;
  for (int i = 0; i < table_->count; ++i) U = std::fmax(U, table_->items[i].U_tau);
  EXPECT_EQ(table_->U_max, U);
}

TEST_F(LineForces, NoLinesGiveTheNegatedForces) {
  DwqbLineResultants empty = {};
  const XsForces f = Forces(3, 4, 5, 6);
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, &empty, 23.5, &table_, 0, 0), 1);
  EXPECT_EQ(table_->count, 0);
  EXPECT_EQ(table_->U_max, 0.0);
  EXPECT_EQ(table_->residual_y, -3.0);
  EXPECT_EQ(table_->residual_z, -4.0);
  EXPECT_EQ(table_->residual_0, 0.0);
  EXPECT_EQ(table_->residual_t, -11.0);
  // Missing forces or lines: 0 and the table stays.
  TsgLineForces* kept = table_;
  EXPECT_EQ(Tsg_Build_Line_Forces(nullptr, &empty, 23.5, &table_, 0, 0), 0);
  EXPECT_EQ(Tsg_Build_Line_Forces(&f, nullptr, 23.5, &table_, 0, 0), 0);
  EXPECT_EQ(table_, kept);
}

TEST_F(LineForces, TableIsReusedOrReplaced) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  Lines();
  const XsForces f = Forces(0, 10, 0);
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, lines_, 23.5, &table_, 8, 0), 1);
  EXPECT_EQ(table_->capacity, 8);
  TsgLineForces* first = table_;
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, lines_, 23.5, &table_, 0, 0), 1);
  EXPECT_EQ(table_, first);
  ASSERT_EQ(Tsg_Build_Line_Forces(&f, lines_, 23.5, &table_, 20, 0), 1);
  EXPECT_EQ(table_->capacity, 20);
  EXPECT_EQ(table_->count, 5);
}

// The tube of four quarter arcs: 4 lines of 4 pieces, 16 leaves; with the
// leaves the torque of the cell flow comes out at the pieces.
TEST_F(LineForces, LeavesOfLinesInPieces) {
  const double R = 10.0, f = R - R / std::sqrt(2.0);
  Dwqb_Add_Node(1, R, 0);
  Dwqb_Add_Node(2, 0, R);
  Dwqb_Add_Node(3, -R, 0);
  Dwqb_Add_Node(4, 0, -R);
  const DwqbLineParams p = {1, 1, -f, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, DWQB_LINE_PLATE, i, i % 4 + 1, &p);
  Lines();
  EXPECT_EQ(Tsg_Line_Count(lines_, 0), 4);
  EXPECT_EQ(Tsg_Line_Count(lines_, 1), 16);
  int top = 0, sub = 0;
  const DwqbLineResultant* leaf = Tsg_Line_At(lines_, 5, 1, &top, &sub);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(sub, 1);
  EXPECT_EQ(leaf, &lines_->items[1].pieces->items[1]);
  EXPECT_EQ(Tsg_Line_At(lines_, 16, 1, &top, &sub), nullptr);
  EXPECT_EQ(Tsg_Line_At(lines_, 2, 0, &top, &sub), &lines_->items[2]);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(sub, -1);
  EXPECT_EQ(Tsg_Line_At(lines_, 4, 0, &top, &sub), nullptr);
  EXPECT_EQ(Tsg_Line_At_Forward(lines_, 5, 1, nullptr, nullptr), leaf);
  const XsForces t = Forces(0, 0, 100);
  ASSERT_EQ(Tsg_Build_Line_Forces(&t, lines_, 23.5, &table_, 0, 1), 1);
  EXPECT_EQ(table_->count, 16);
  EXPECT_NEAR(table_->residual_t, 0.0, 0.01 * 100);
  TsgLineRecord r;
  ASSERT_EQ(Tsg_Line_Forces_Forward(&t, leaf, 23.5, &r), 1);
  EXPECT_EQ(std::memcmp(&r, &table_->items[5], sizeof r), 0);
}

// A sub-line array of exactly one entry: the line is its own leaf.
TEST_F(LineForces, OneSubLineIsNoSplit) {
  DwqbLineResultant items[2] = {};
  DwqbLineResultant one = {};
  one.line_id = 99;
  DwqbResultantPieces sub = {&one, 1, 1};
  items[0].line_id = 1;
  items[0].pieces = &sub;
  items[1].line_id = 2;
  DwqbLineResultants lines = {};
  lines.items = items;
  lines.count = lines.capacity = 2;
  EXPECT_EQ(Tsg_Line_Count(&lines, 1), 2);
  EXPECT_EQ(Tsg_Count_Leaves(&sub), 1);
  int top = 0, sub_index = 0;
  EXPECT_EQ(Tsg_Line_At(&lines, 0, 1, &top, &sub_index), &items[0]);
  EXPECT_EQ(sub_index, -1);
  int count = 0;
  EXPECT_EQ(Tsg_Leaf_In_Node(&items[0], 0, &count), &items[0]);
  EXPECT_EQ(count, 1);
}

}  // namespace
