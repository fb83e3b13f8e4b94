// Section values of the line model (centre lines) against hand calculations
// of thin-walled theory and published section tables.

#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"
#include "sections/dwqbcells.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class DwqbLineModel : public DwqbTest {
 protected:
  static double Simpson(const double* f, double L) {
    return L / 30 * (f[0] + 4 * (f[1] + f[3] + f[5] + f[7] + f[9]) + 2 * (f[2] + f[4] + f[6] + f[8]) + f[10]);
  }
  // Resultants of the stored flows of a unit V_z (or V_y) along y and z.
  static void Resultant(bool vz, double* fy, double* fz) {
    *fy = *fz = 0.0;
    for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
      const double q = Simpson(vz ? l->integration.flow_vz : l->integration.flow_vy, l->length);
      *fy += q * (l->end->y - l->start->y) / l->length;
      *fz += q * (l->end->z - l->start->z) / l->length;
    }
  }
  // Square integral of the stored sectorial ordinates (I_omega of the model).
  static double OmegaSquare() {
    double T = 0;
    for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next)
      T += l->area * (l->omega_start * l->omega_start + l->omega_start * l->omega_end + l->omega_end * l->omega_end) / 3;
    return T;
  }
};

TEST_F(DwqbLineModel, SinglePlateWithThicknessTerms) {
  g_dwqb_thick_moments = 1;
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_DOUBLE_EQ(V(0), 10.0);
  EXPECT_DOUBLE_EQ(V(1), 5.0);
  EXPECT_DOUBLE_EQ(V(2), 0.0);
  EXPECT_DOUBLE_EQ(V(44), 0.0);
  EXPECT_DOUBLE_EQ(V(45), 10.0);
  EXPECT_DOUBLE_EQ(V(46), -0.5);
  EXPECT_DOUBLE_EQ(V(47), 0.5);
  EXPECT_DOUBLE_EQ(V(48), 1.0);
  EXPECT_NEAR(V(8), 10.0 / 3.0, 1e-12);  // hand: t^3 L / 3
  EXPECT_NEAR(V(14), 10.0 / 12.0, 1e-12);  // I_eta = t^3 L / 12 with the thickness terms
  EXPECT_NEAR(V(15), 1000.0 / 12.0, 1e-9);  // I_zeta = t L^3 / 12
  const DwqbLine* l = Dwqb_First_Line();
  for (double s : l->integration.first_z) EXPECT_EQ(s, 0.0);
  // Walk from the start node: hand S_y(x) = 10 x (-5 + 5 x), S_y(0.5) = -12.5.
  EXPECT_DOUBLE_EQ(l->integration.first_y[5], -12.5);
  EXPECT_NEAR(l->integration.first_y[0], 0.0, 1e-12);
  EXPECT_NEAR(l->integration.first_y[10], 0.0, 1e-12);
  EXPECT_EQ(l->mark, 1);  // walked from its start
  // Shear coefficient of a rectangle for shear along it: 6/5 (Timoshenko).
  EXPECT_NEAR(V(32), 1.2, 1e-3);
  // Plastic modulus about the axis y = 5: hand t L^2 / 4 = 25.
  EXPECT_NEAR(V(35), 25.0, 1e-9);
}

TEST_F(DwqbLineModel, SinglePlateWithoutThicknessTermsIsDegenerateAtOnce) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_DEGENERATE);  // not only the next run
  EXPECT_EQ(V(14), 0.0);
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_DEGENERATE);  // and it stays pending
  Dwqb_Clear_Model();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  g_dwqb_section.options = DWQB_OPT_THICK_MOMENTS;  // the option bit acts as the switch
  EXPECT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(14), 10.0 / 12.0, 1e-12);
}

TEST_F(DwqbLineModel, ClosedSquareTubeByBredt) {
  BuildBox(10, 10, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  // Bredt: I_T = 4 A_m^2 / (oint ds/t) plus the open part 4 * 10 / 3.
  EXPECT_NEAR(V(8), 4 * 10.0 / 3 + 4 * 100.0 * 100.0 / 40.0, 1e-9);
  EXPECT_NEAR(V(22), 5.0, 1e-9);  // shear centre at the centre by symmetry
  EXPECT_NEAR(V(23), 5.0, 1e-9);
  EXPECT_EQ(g_dwqb_section.cell_count, 0);  // chains given back
  // A square tube of equal walls does not warp (Vlasov: omega_bar = 0).
  EXPECT_EQ(V(29), 0.0);
  // Cell correction per line: q / I_T with q = 2 A_m / (oint ds/t) = 5.
  const double q = 200.0 / 40.0;
  for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next)
    EXPECT_NEAR(std::fabs(l->omega_cell), q / V(8), 1e-12);
  EXPECT_NEAR(V(38), Dwqb_First_Line()->omega_cell, 1e-15);
  EXPECT_NEAR(V(39), Dwqb_First_Line()->omega_cell, 1e-15);
  // The corrected flows carry the unit force and no circulation; with
  // q = S / I the flows of a unit V act against it.
  double fy, fz;
  Resultant(true, &fy, &fz);
  EXPECT_NEAR(fy, 0.0, 1e-12);
  EXPECT_NEAR(fz, -1.0, 1e-12);
  double circ = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) circ += Simpson(l->integration.flow_vz, l->length);
  EXPECT_NEAR(circ, 0.0, 1e-12);  // same t everywhere: oint q / t ds = oint q ds / t
}

TEST_F(DwqbLineModel, TwoCellBoxByBredt) {
  BuildLadder(2, 10.0, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(8), 7 * 10.0 / 3 + 2 * 200.0 * 200.0 / 30.0, 1e-9);  // hand, Bredt for two cells
  EXPECT_NEAR(V(22), 10.0, 1e-9);
  EXPECT_NEAR(V(23), 5.0, 1e-9);
  double fy, fz;
  Resultant(false, &fy, &fz);
  EXPECT_NEAR(fy, -1.0, 1e-12);
  EXPECT_NEAR(fz, 0.0, 1e-12);
}

TEST_F(DwqbLineModel, DoublySymmetricI) {
  // h = 20 between the flange centre lines, flanges 10 x 1, web 0.5.
  BuildI(20, 10, 1, 10, 1, 0.5, -10);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_DOUBLE_EQ(V(0), 30.0);
  EXPECT_EQ(V(13), 0.0);
  EXPECT_NEAR(V(9), 2 * 10 * 100 + 0.5 * 8000 / 12.0, 1e-9);  // hand: 2 A_f (h/2)^2 + t_w h^3 / 12
  EXPECT_NEAR(V(10), 2 * 1000 / 12.0, 1e-9);
  for (int k : {20, 21, 25, 26, 27}) EXPECT_NEAR(V(k), 0.0, 1e-9) << k;
  EXPECT_NEAR(V(22), 0.0, 1e-12);
  EXPECT_NEAR(V(23), 0.0, 1e-12);
  // Centre-line I: I_omega = I_z,flanges h^2 / 4.
  EXPECT_NEAR(V(29), (2 * 1000 / 12.0) * 400 / 4, 1e-8);
  EXPECT_NEAR(V(36), -50.0, 1e-9);  // omega at the tips: (b/2)(h/2)
  EXPECT_NEAR(V(37), 50.0, 1e-9);
  EXPECT_NEAR(V(8), (4 * 5 * 1 + 20 * 0.125) / 3, 1e-12);  // sum b t^3 / 3
  EXPECT_NEAR(V(34), 2 * 10 * 10 + 2 * 0.5 * 10 * 5, 1e-9);  // W_pl,y by area halves
  EXPECT_NEAR(V(35), 4 * 5 * 2.5, 1e-9);
  EXPECT_NEAR(V(30), 0.0, 1e-3);
  EXPECT_NEAR(V(31), 0.0, 1e-3);
  // The web gets the first moments of the two flange halves that meet there.
  const DwqbLine* web = Dwqb_Find_Line(5);
  EXPECT_NEAR(web->integration.first_z[0], 2 * (5 * 1) * (-10), 1e-9);
  double fy, fz;
  Resultant(true, &fy, &fz);
  EXPECT_NEAR(fz, -1.0, 1e-12);
}

TEST_F(DwqbLineModel, ChannelShearCentreAndWarping) {
  // Web on y = 0 from z = -10 to 10 (t_w 0.6), flanges of b = 8 (t_f 1) to +y.
  Dwqb_Add_Node(1, 8, 10);
  Dwqb_Add_Node(2, 0, 10);
  Dwqb_Add_Node(3, 0, -10);
  Dwqb_Add_Node(4, 8, -10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Dwqb_Add_Plain_Line(2, 2, 3, 0.6);
  Dwqb_Add_Plain_Line(3, 3, 4, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const double b = 8, h = 20, tf = 1, tw = 0.6;
  // Textbook: e = 3 b^2 t_f / (6 b t_f + h t_w) from the web, away from the flanges.
  EXPECT_NEAR(V(22), -3 * b * b * tf / (6 * b * tf + h * tw), 1e-9);
  EXPECT_NEAR(V(23), 0.0, 1e-12);
  // Kollbrunner/Basler: I_omega = t_f b^3 h^2 / 12 (3 b t_f + 2 h t_w) / (6 b t_f + h t_w).
  EXPECT_NEAR(V(29), tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw), 1e-7);
  EXPECT_NEAR(V(1), 2 * 8 * 4.0 / 28.0, 1e-12);  // centroid: 2 A_f (b/2) / A
}

TEST_F(DwqbLineModel, EqualLegAngle) {
  Dwqb_Add_Node(1, 10, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 0, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Dwqb_Add_Plain_Line(2, 2, 3, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(std::fabs(V(13)), kPi / 4, 1e-12);
  EXPECT_GE(V(14), V(15));
  // Hand (centroid at 2.5, 2.5): I_y = 1000/12 + 10 * 2.5^2 (vertical leg)
  // + 10 * 2.5^2 (horizontal leg) = 208.33; I_yz = 2 * 10 * (-2.5)(2.5) = -125.
  EXPECT_NEAR(V(9), 1000.0 / 12 + 10 * 6.25 + 10 * 6.25, 1e-9);
  EXPECT_NEAR(V(10), V(9), 1e-9);
  EXPECT_NEAR(V(11), -125.0, 1e-9);
  EXPECT_NEAR(V(14), 333.333333333, 1e-6);
  EXPECT_NEAR(V(15), 83.333333333, 1e-6);
  // The shear centre lies where the legs meet; an angle does not warp.
  EXPECT_NEAR(V(22), 0.0, 1e-9);
  EXPECT_NEAR(V(23), 0.0, 1e-9);
  EXPECT_EQ(V(29), 0.0);
}

TEST_F(DwqbLineModel, MonoSymmetricIShearCentreAndWarping) {
  // Top flange 20 x 1, bottom flange 10 x 1, web 30 x 0.8 between the flange
  // centre lines. I_1 = 20^3/12, I_2 = 10^3/12.
  BuildI(30, 20, 1, 10, 1, 0.8, 0.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const double I1 = 8000.0 / 12, I2 = 1000.0 / 12;
  // Thin-walled theory: shear centre h I_2 / (I_1 + I_2) below the top flange,
  // I_omega = h^2 I_1 I_2 / (I_1 + I_2).
  EXPECT_NEAR(V(23), 30 - 30 * I2 / (I1 + I2), 1e-6 * 30);
  EXPECT_NEAR(V(29), 900 * I1 * I2 / (I1 + I2), 1e-6 * 66666.67);
  EXPECT_NEAR(V(22), 0.0, 1e-12);
  EXPECT_NEAR(V(13), 0.0, 1e-15);
  EXPECT_NE(V(20), 0.0);  // mono-symmetric: a Wagner term about eta
  EXPECT_NEAR(V(21), 0.0, 1e-9);
}

TEST_F(DwqbLineModel, Ipe200AgainstItsTable) {
  // IPE 200 on centre lines in cm: h = 20, b = 10, t_w = 0.56, t_f = 0.85;
  // flange centre lines 19.15 apart, web between them, thickness terms on.
  g_dwqb_thick_moments = 1;
  const double hm = 20 - 0.85;
  BuildI(hm, 10, 0.85, 10, 0.85, 0.56, -hm / 2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  // Hand, centre-line model: A = 2 * 8.5 + 19.15 * 0.56 = 27.724.
  EXPECT_NEAR(V(0), 27.724, 1e-9);
  // Hand: I_y = 2 * 8.5 * 9.575^2 + 2 * 10 * 0.85^3 / 12 + 0.56 * 19.15^3 / 12 = 1887.32.
  EXPECT_NEAR(V(9), 2 * 8.5 * 9.575 * 9.575 + 2 * 10 * std::pow(0.85, 3) / 12 + 0.56 * std::pow(hm, 3) / 12, 1e-9);
  // Hand: I_z = 2 * 0.85 * 10^3 / 12 + 19.15 * 0.56^3 / 12 = 141.95.
  EXPECT_NEAR(V(10), 2 * 0.85 * 1000 / 12 + hm * std::pow(0.56, 3) / 12, 1e-9);
  // Hand: I_T = (2 * 10 * 0.85^3 + 19.15 * 0.56^3) / 3 = 5.215.
  EXPECT_NEAR(V(8), (20 * std::pow(0.85, 3) + hm * std::pow(0.56, 3)) / 3, 1e-12);
  // Hand: I_omega = I_z,flanges h_m^2 / 4 = 141.67 * 19.15^2 / 4 = 12988.
  EXPECT_NEAR(V(29), 2 * 0.85 * 1000 / 12 * hm * hm / 4, 1e-6);
  // ArcelorMittal / EN 10365 table: A 28.48 cm2, I_y 1943 cm4, I_z 142.4 cm4,
  // I_t 6.98 cm4, I_w 12.99e3 cm6, W_pl,y 220.6 cm3. The centre-line model
  // has no root fillets (r = 12 mm): A and I_y come out about 3 % low, I_t
  // about 25 % low, I_z and I_w agree within 0.5 %.
  EXPECT_NEAR(V(0), 28.48, 0.03 * 28.48);
  EXPECT_NEAR(V(9), 1943.0, 0.03 * 1943.0);
  EXPECT_NEAR(V(10), 142.4, 0.005 * 142.4);
  EXPECT_NEAR(V(29), 12990.0, 0.005 * 12990.0);
  EXPECT_NEAR(V(34), 220.6, 0.03 * 220.6);
  EXPECT_LT(V(8), 6.98);
  EXPECT_NEAR(V(44), -5.0, 1e-12);  // box of the plates
  EXPECT_NEAR(V(47), 10.0, 1e-12);
}

TEST_F(DwqbLineModel, RotatedPlateWidensTheBoxByItsProjectedHalfThickness) {
  g_dwqb_thick_moments = 1;
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 2.0 * std::sqrt(2.0));
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(44), -1.0, 1e-12);  // half thickness sqrt 2, projected: 1
  EXPECT_NEAR(V(45), 11.0, 1e-12);
  EXPECT_NEAR(V(46), -1.0, 1e-12);
  EXPECT_NEAR(V(47), 11.0, 1e-12);
}

TEST_F(DwqbLineModel, NodeReachedBySixtyLines) {
  // A at the bottom, B at the top, 60 nodes between, each joined to both:
  // B is reached by 60 lines, A reaches 60 nodes (59 cells).
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 0, 20);
  for (int i = 0; i < 60; ++i) Dwqb_Add_Node(10 + i, i - 29.5, 10);
  for (int i = 0; i < 60; ++i) {
    Dwqb_Add_Plain_Line(100 + i, 1, 10 + i, 0.5);
    Dwqb_Add_Plain_Line(200 + i, 10 + i, 2, 0.5);
  }
  Dwqb_Find_Cells();
  EXPECT_EQ(g_dwqb_section.cell_count, 59);
  ASSERT_GE(Dwqb_Tree_Entry_Count(), 2);
  EXPECT_EQ(Dwqb_Tree_Entry(0)->down_count, 60);
  int most_up = 0;
  for (int k = 0; k < Dwqb_Tree_Entry_Count(); ++k) most_up = std::max(most_up, Dwqb_Tree_Entry(k)->up_count);
  EXPECT_EQ(most_up, 60);
  Dwqb_Release_Cells();
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(22), 0.0, 1e-9);  // symmetric about y = 0
  EXPECT_GT(V(8), 0.0);
}

TEST_F(DwqbLineModel, PresetsReplaceComputedValues) {
  BuildI(20, 10, 1, 10, 1, 0.5, -10);
  {
    SCOPED_TRACE("torsion preset 0 keeps the computed value, a positive one replaces it");
    g_dwqb_section.options = DWQB_OPT_PRESET_TORSION;
    g_dwqb_values[8] = 0.0;
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_NEAR(V(8), 7.5, 1e-12);
    g_dwqb_values[8] = 6.25;
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_EQ(V(8), 6.25);
  }
  {
    SCOPED_TRACE("warping preset: ordinates scaled to its square integral");
    g_dwqb_section.options = DWQB_OPT_PRESET_WARPING;
    g_dwqb_values[29] = 20000.0;
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_EQ(V(29), 20000.0);
    EXPECT_NEAR(OmegaSquare(), 20000.0, 1e-8);
    EXPECT_NEAR(V(37), 50.0 * std::sqrt(20000.0 / 16666.666666666667), 1e-9);
  }
  {
    SCOPED_TRACE("plastic presets only when both are given");
    g_dwqb_section.options = DWQB_OPT_PRESET_PLASTIC;
    g_dwqb_values[34] = 300.0;
    g_dwqb_values[35] = 0.0;
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_NEAR(V(34), 250.0, 1e-9);
    EXPECT_NEAR(V(35), 50.0, 1e-9);
    g_dwqb_values[34] = 300.0;
    g_dwqb_values[35] = 60.0;
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_EQ(V(34), 300.0);
    EXPECT_EQ(V(35), 60.0);
  }
  {
    SCOPED_TRACE("area and principal values from their presets");
    g_dwqb_section.options = DWQB_OPT_PRESET_VALUES;
    g_dwqb_values[0] = 32.0;
    g_dwqb_values[1] = 0.0;
    g_dwqb_values[2] = 0.0;
    g_dwqb_values[13] = 0.0;
    g_dwqb_values[14] = 2400.0;
    g_dwqb_values[15] = 170.0;
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    EXPECT_EQ(V(0), 32.0);
    EXPECT_EQ(V(9), 2400.0);
    EXPECT_EQ(V(10), 170.0);
    EXPECT_EQ(V(14), 2400.0);
  }
}

TEST_F(DwqbLineModel, TwoLinesJoiningTheSameNodesShareTheFlow) {
  // Two equal plates between the same two nodes, with a flange at each end to
  // carry them: by symmetry each plate takes half of the shear.
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 0, 10);
  Dwqb_Add_Node(3, -5, 0);
  Dwqb_Add_Node(4, -5, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 0.5);
  Dwqb_Add_Plain_Line(2, 1, 2, 0.5);
  Dwqb_Add_Plain_Line(3, 3, 1, 1.0);
  Dwqb_Add_Plain_Line(4, 4, 2, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const DwqbLine* a = Dwqb_Find_Line(1);
  const DwqbLine* b = Dwqb_Find_Line(2);
  for (int i = 0; i < DWQB_STATIONS; ++i) EXPECT_NEAR(a->integration.flow_vz[i], b->integration.flow_vz[i], 1e-12) << i;
}

}  // namespace
