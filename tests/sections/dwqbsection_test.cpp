// Section values, shear flows, warping and torsion of the outline model,
// checked against hand calculations and published section tables.

#include <cmath>
#include <cstring>

#include "dwqb_outline_fixture.h"
#include "sections/dwqbovals.h"
#include "sections/dwqbowarp.h"
#include "sections/dwqbstage.h"
#include "sections/dwqbushear.h"
#include "sections/dwqbvals.h"
#include "sections/dwqb.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class DwqbOutlineValuesTest : public DwqbOutlineTest {
 protected:
  // Signed circulation of a six-slot flow around the cell on the left of the
  // box's lines (BuildBox runs counter-clockwise).
  static double Circulation(int first_slot) {
    double sum = 0.0;
    for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
      const DwqbResultNode* E = l->element;
      // Simpson over the quintic: exact enough for the straight box walls.
      double s = 0.0;
      for (int i = 0; i <= 100; ++i) {
        const double xi = -1.0 + i / 50.0;
        const double w = (i == 0 || i == 100) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        s += w * Dwqb_Interpolate_Quintic(&E->slot[first_slot + 2], E->slot[first_slot], E->slot[first_slot + 1], xi);
      }
      sum += s / 150.0 * l->length / l->t_mean;
    }
    return sum;
  }
};

// Rolled I and H sections with their root fillets (EN 10365 dimensions),
// against the closed forms of the profile record (exact area and second
// moments of the shape with fillets r^2 (1 - pi/4)) and the published tables.
struct RolledCase {
  const char* name;
  double h, b, tw, tf, r;  // cm
  double A_table, Iy_table, Iz_table, Iw_table;  // EN 10365 / ArcelorMittal tables
};

double ClosedArea(const RolledCase& c) {
  return 2 * c.b * c.tf + (c.h - 2 * c.tf) * c.tw + 4 * (1 - kPi / 4) * c.r * c.r;
}

// I_y of the shape: flanges, web and four spandrels r^2 (1 - pi/4) with their
// own moments about their centroid at (10 - 3 pi) / (12 - 3 pi) r from the faces.
double ClosedIy(const RolledCase& c) {
  const double hw = c.h - 2 * c.tf;
  const double a = (1 - kPi / 4) * c.r * c.r;
  const double e = (10 - 3 * kPi) / (12 - 3 * kPi) * c.r;  // centroid from the flange face
  const double own = (1.0 / 3.0 - kPi / 16.0) * std::pow(c.r, 4) - a * std::pow(c.r - e, 2);
  const double z = hw / 2 - e;
  return c.b * std::pow(c.h, 3) / 12 - (c.b - c.tw) * std::pow(hw, 3) / 12 + 4 * (own + a * z * z);
}

double ClosedIz(const RolledCase& c) {
  const double a = (1 - kPi / 4) * c.r * c.r;
  const double e = (10 - 3 * kPi) / (12 - 3 * kPi) * c.r;
  const double own = (1.0 / 3.0 - kPi / 16.0) * std::pow(c.r, 4) - a * std::pow(c.r - e, 2);
  const double y = c.tw / 2 + e;
  return 2 * c.tf * std::pow(c.b, 3) / 12 + (c.h - 2 * c.tf) * std::pow(c.tw, 3) / 12 + 4 * (own + a * y * y);
}

TEST_F(DwqbOutlineValuesTest, RolledSectionsAgainstClosedFormsAndTables) {
  const RolledCase cases[] = {
      {"IPE 200", 20, 10, 0.56, 0.85, 1.2, 28.5, 1943, 142.4, 12990},
      {"HE 200 A", 19, 20, 0.65, 1.0, 1.8, 53.8, 3690, 1336, 108000},
  };
  for (const RolledCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dwqb_Reset();
    BuildRolledI(c.h, c.b, c.tw, c.tf, c.r);
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    // The outline is the exact shape but for the fillets' chords (40 per
    // quarter): within 0.1 % of the closed forms.
    EXPECT_NEAR(V(0), ClosedArea(c), 1e-3 * ClosedArea(c));
    EXPECT_NEAR(V(9), ClosedIy(c), 1e-3 * ClosedIy(c));
    EXPECT_NEAR(V(10), ClosedIz(c), 1e-3 * ClosedIz(c));
    // Published tables, rounded to three or four figures: within 0.5 %.
    EXPECT_NEAR(V(0), c.A_table, 5e-3 * c.A_table);
    EXPECT_NEAR(V(9), c.Iy_table, 5e-3 * c.Iy_table);
    EXPECT_NEAR(V(10), c.Iz_table, 5e-3 * c.Iz_table);
    // I_omega from the strips, I_z,flanges h_m^2 / 4 as the tables take it: within 2 %.
    EXPECT_NEAR(V(29), c.Iw_table, 0.02 * c.Iw_table);
    const double hm = c.h - c.tf;
    EXPECT_NEAR(V(29), 2 * c.tf * std::pow(c.b, 3) / 12 * hm * hm / 4, 1e-6 * V(29));
    // Doubly symmetric: centroid and shear centre at the origin, alpha 0.
    EXPECT_NEAR(V(1), 0.0, 1e-9);
    EXPECT_NEAR(V(2), 0.0, 1e-9);
    EXPECT_NEAR(V(22), 0.0, 1e-9);
    EXPECT_NEAR(V(23), 0.0, 1e-9);
    EXPECT_EQ(V(13), 0.0);
    EXPECT_NEAR(V(20), 0.0, 1e-9);
    EXPECT_NEAR(V(21), 0.0, 1e-9);
    EXPECT_NEAR(V(36), -V(37), 1e-9);
    EXPECT_NEAR(V(37), c.b / 2 * hm / 2, 1e-9);  // omega at a flange tip
    EXPECT_NEAR(V(16), V(14) / (c.h / 2), 1e-9);  // I / z_max
    EXPECT_NEAR(V(17), -V(14) / (c.h / 2), 1e-9);
    EXPECT_NEAR(V(44), -c.b / 2, 1e-12);
    EXPECT_NEAR(V(47), c.h / 2, 1e-12);
    EXPECT_EQ(V(48), c.tf);
    const DwqbResultNode* R = Root();
    // Unit shear flows: sum int q_y dy = sum int q_z dz = 1, cross terms 0.
    EXPECT_NEAR(R->value[DWQB_VAL_VY_Y], 1.0, 1e-9);
    EXPECT_NEAR(R->value[DWQB_VAL_VZ_Z], 1.0, 1e-9);
    EXPECT_NEAR(R->value[DWQB_VAL_VZ_Y], 0.0, 1e-9);
    EXPECT_NEAR(R->value[DWQB_VAL_VY_Z], 0.0, 1e-9);
    // The warping shear flows have no resultant; an open section no cell.
    EXPECT_NEAR(R->value[DWQB_VAL_VY_OMEGA], 0.0, 1e-9);
    EXPECT_NEAR(R->value[DWQB_VAL_VZ_OMEGA], 0.0, 1e-9);
    EXPECT_EQ(R->tag, 0);
    EXPECT_EQ(R->items.children[0]->tag, 0);
    // Open: the unit-torque flows are all 0 (T = 0).
    for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next) EXPECT_EQ(l->element->slot[DWQB_SLOT_QT], 0.0);
    // I_T of the strips: 2 b tf^3 / 3 + (h - tf) tw^3 / 3 (the fillets' haunch
    // terms are kept apart in torsion_fillet).
    EXPECT_NEAR(V(8), 2 * c.b * std::pow(c.tf, 3) / 3 + hm * std::pow(c.tw, 3) / 3, 1e-9);
    EXPECT_NEAR(R->torsion, V(8), 1e-12);
    DwqbSectionValues sv;
    ASSERT_EQ(Dwqb_Get_Section_Values(&sv), 1);
    EXPECT_EQ(sv.part_count, 1);
    EXPECT_EQ(sv.I_T, V(8));
    EXPECT_EQ(sv.I_omega, V(29));
    EXPECT_NEAR(sv.A_v_z, V(0) / V(33), 1e-12);
  }
  // The closed-form section values of the IPE 200: A 2848.4 mm^2, I_y 1.9431e7 and
  // I_z 1.4231e6 mm^4: within 0.1 %.
  Dwqb_Reset();
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(0), 28.484, 1e-3 * 28.484);
  EXPECT_NEAR(V(9), 1943.1, 1e-3 * 1943.1);
  EXPECT_NEAR(V(10), 142.31, 1e-3 * 142.31);
}

TEST_F(DwqbOutlineValuesTest, PresetsReplaceTheComputedValues) {
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  g_dwqb_section.options = DWQB_OPT_PRESET_WARPING | DWQB_OPT_PRESET_SHEAR_CENTRE | DWQB_OPT_PRESET_PLASTIC;
  g_dwqb_values[29] = 13000.0;
  g_dwqb_values[22] = 0.5;
  g_dwqb_values[23] = -0.25;
  g_dwqb_values[25] = 1.5;
  g_dwqb_values[34] = 220.6;
  g_dwqb_values[35] = 44.61;
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_EQ(V(29), 13000.0);
  EXPECT_EQ(V(22), 0.5);
  EXPECT_EQ(V(23), -0.25);
  EXPECT_EQ(V(25), 1.5);
  EXPECT_EQ(V(34), 220.6);
  EXPECT_EQ(V(35), 44.61);
  // Option bit 1: area, centroid and principal values from the presets.
  Dwqb_Clear_Model();
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  g_dwqb_section.options = DWQB_OPT_PRESET_VALUES;
  g_dwqb_values[0] = 28.5;
  g_dwqb_values[1] = 0.0;
  g_dwqb_values[2] = 0.0;
  g_dwqb_values[13] = 0.0;
  g_dwqb_values[14] = 1940.0;
  g_dwqb_values[15] = 142.0;
  g_dwqb_values[16] = 194.0;
  g_dwqb_values[17] = -194.0;
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_EQ(V(0), 28.5);
  EXPECT_EQ(V(9), 1940.0);
  EXPECT_EQ(V(10), 142.0);
  EXPECT_EQ(V(16), 194.0);
  EXPECT_EQ(V(17), -194.0);
  EXPECT_NEAR(V(5), 1940.0, 1e-12);  // about the origin: the centroid lies on it
}

TEST_F(DwqbOutlineValuesTest, FilletHaunchesBringTheTorsionConstantToTheTable) {
  // IPE 200, EN 10365 / ArcelorMittal: I_T = 6.98 cm^4. The strips give 5.22;
  // with the fillet haunches at the joined ends the element sum is within 2 %.
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(8), 5.215, 1e-3);
  EXPECT_NEAR(Root()->torsion_fillet, 6.98, 0.02 * 6.98);
  // HE 200 A: I_T = 21.0 cm^4 (the strips give 15.0, the haunches 20.2).
  Dwqb_Reset();
  BuildRolledI(19, 20, 0.65, 1.0, 1.8);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(Root()->torsion_fillet, 21.0, 0.05 * 21.0);
}

TEST_F(DwqbOutlineValuesTest, ChannelShearCentreByTheThinWalledFormula) {
  // UPN 200 with parallel flanges of the nominal thickness on its centre
  // lines (h' = 20 - 1.15, b' = 7.5 - 0.425): e = 3 b'^2 tf / (6 b' tf + h' tw)
  // from the web's centre line, away from the flanges (Kollbrunner / Basler,
  // thin-walled channel).
  const double h = 18.85, b = 7.075, tf = 1.15, tw = 0.85;
  Dwqb_Add_Node(1, b, h / 2);
  Dwqb_Add_Node(2, 0, h / 2);
  Dwqb_Add_Node(3, 0, -h / 2);
  Dwqb_Add_Node(4, b, -h / 2);
  Dwqb_Add_Plain_Line(1, 1, 2, tf);
  Dwqb_Add_Plain_Line(2, 2, 3, tw);
  Dwqb_Add_Plain_Line(3, 3, 4, tf);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(22), -3 * b * b * tf / (6 * b * tf + h * tw), 1e-9);
  EXPECT_NEAR(V(23), 0.0, 1e-9);
  // Hand: I_w = tf b'^3 h'^2 / 12 (3 b' tf + 2 h' tw) / (6 b' tf + h' tw).
  EXPECT_NEAR(V(29), tf * std::pow(b, 3) * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw), 1e-6);
  EXPECT_NEAR(Root()->value[DWQB_VAL_VY_OMEGA], 0.0, 1e-9);
  EXPECT_NEAR(Root()->value[DWQB_VAL_VZ_OMEGA], 0.0, 1e-9);
}

TEST_F(DwqbOutlineValuesTest, RectangularHollowSectionIsTheExactRingAndBredt) {
  // RHS 200 x 100 x 10 with sharp corners: four centre lines 19 x 9, t 1.
  BuildBox(19, 9, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(0), 56.0, 1e-9 * 56);
  EXPECT_NEAR(V(10), (10 * 8000.0 - 8 * 5832.0) / 12, 1e-9 * V(10));  // (10 20^3 - 8 18^3) / 12
  EXPECT_NEAR(V(9), (20 * 1000.0 - 18 * 512.0) / 12, 1e-9 * V(9));    // 898.67
  // Bredt 4 A_m^2 / (ds/t) with A_m = 171, plus the open strips 56 / 3.
  EXPECT_NEAR(V(8), 4 * 171.0 * 171.0 / 56 + 56.0 / 3, 0.01 * V(8));
  EXPECT_NEAR(Root()->torsion_cells, 4 * 171.0 * 171.0 / 56, 1e-9);
  EXPECT_EQ(Root()->tag, 1);
  // Hand (constant t): I_w = t b^2 h^2 (b - h)^2 / (24 (b + h)).
  EXPECT_NEAR(V(29), 19.0 * 19 * 81 * 100 / (24 * 28), 1e-6);
  // After the cell correction each flow circulates 0 round the cell.
  EXPECT_NEAR(Circulation(DWQB_SLOT_QY), 0.0, 1e-9);
  EXPECT_NEAR(Circulation(DWQB_SLOT_QZ), 0.0, 1e-9);
  EXPECT_NEAR(Circulation(DWQB_SLOT_S_OMEGA), 0.0, 1e-9);
  // Per unit torque the cell flow is 1 / (2 A_m).
  EXPECT_NEAR(Dwqb_First_Line()->element->slot[DWQB_SLOT_QT], 1.0 / (2 * 171.0), 1e-12);
  EXPECT_NEAR(Root()->value[DWQB_VAL_VY_Y], 1.0, 1e-9);
  EXPECT_NEAR(Root()->value[DWQB_VAL_VZ_Z], 1.0, 1e-9);
}

TEST_F(DwqbOutlineValuesTest, RoundedHollowSectionAgainstEn10210) {
  // Hot-finished RHS 200 x 100 x 10, r_o 15, r_i 10 mm (EN 10210-2, the row
  // MSH200X100X10.0 of rhs.csv): A 54.9 cm^2, I_y 2660, I_z 869, I_T 2160 cm^4.
  // Centre lines 19 x 9, the outer corners rounded with 1.5, the inner with 1.0.
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 9, 0);
  Dwqb_Add_Node(3, 9, 19);
  Dwqb_Add_Node(4, 0, 19);
  const DwqbLineParams p = {1, 1, 0, 0, 0, 1.0, 1.5, 1.0, 1.5};  // left faces inside
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, DWQB_LINE_PLATE, i, i % 4 + 1, &p);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  // Hand: A = 2 t (b + h - 2 t) - (4 - pi)(r_o^2 - r_i^2) = 54.93.
  EXPECT_NEAR(V(0), 56 - (4 - kPi) * 1.25, 1e-3 * V(0));
  EXPECT_NEAR(V(0), 54.9, 5e-3 * 54.9);
  EXPECT_NEAR(V(9), 2660, 5e-3 * 2660);  // height along z
  EXPECT_NEAR(V(10), 869, 5e-3 * 869);
  // The cell is the polygon of the centre lines: Bredt with A_m 171 and 56 of
  // wall, 2.4 % below the table, whose EN 10210 formula rounds the centre line.
  EXPECT_NEAR(V(8), 2160, 0.03 * 2160);
}

TEST_F(DwqbOutlineValuesTest, CircularTubeOfFourArcs) {
  // Tube of centre-line radius 10, t 1, as four quarter arcs bulging outwards.
  // The outline samples each face in 2 x 10 chords per quarter, so the area
  // and I are those of 80-gons: 1 - sin(x)/x = 1.0e-3 low, x = 2 pi / 80.
  // Hand: A = pi (10.5^2 - 9.5^2), I = pi (10.5^4 - 9.5^4) / 4; Bredt on the
  // exact arcs 4 (pi R^2)^2 / (2 pi R / t) = 2 pi R^3 t, plus the strips' 2 pi R / 3;
  // shear coefficient 2 (shear area A/2) and no warping.
  const double R = 10, f = R - R / std::sqrt(2.0);
  Dwqb_Add_Node(1, R, 0);
  Dwqb_Add_Node(2, 0, R);
  Dwqb_Add_Node(3, -R, 0);
  Dwqb_Add_Node(4, 0, -R);
  const DwqbLineParams p = {1, 1, -f, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, DWQB_LINE_PLATE, i, i % 4 + 1, &p);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // every face met its neighbour
  EXPECT_NEAR(V(0), kPi * 20, 2e-3 * kPi * 20);
  const double I = kPi * (std::pow(10.5, 4) - std::pow(9.5, 4)) / 4;
  EXPECT_NEAR(V(9), I, 3e-3 * I);
  EXPECT_NEAR(V(10), I, 3e-3 * I);
  EXPECT_NEAR(V(8), 2 * kPi * 1000 + 2 * kPi * R / 3, 1e-9 * V(8));
  EXPECT_NEAR(V(32), 2.0, 1e-4);
  EXPECT_EQ(V(29), 0.0);
  EXPECT_NEAR(V(22), 0.0, 1e-12);
}

TEST_F(DwqbOutlineValuesTest, TwoCellBoxCorrectsBothCells) {
  // Two 10 x 10 cells, t 1 (hand, Bredt for two cells: I_T = 2690 with the
  // strips' 70 / 3).
  BuildLadder(2, 10, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(8), 2690.0, 1e-9);
  EXPECT_EQ(Root()->tag, 2);
}

TEST_F(DwqbOutlineValuesTest, EqualAngleAgainstEn10056) {
  // L 100 x 10, root radius 12, toe radii 6 mm (EN 10056-1, row of
  // angles_equal.csv): A 19.2 cm^2, I_y = I_z 177, I_u 280, I_v 73.0 cm^4.
  BuildAngle(10, 1, 1.2, 0.6);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(0), 19.2, 0.01 * 19.2);
  EXPECT_NEAR(V(9), 177.0, 0.01 * 177);
  EXPECT_NEAR(V(10), 177.0, 0.01 * 177);
  EXPECT_NEAR(std::fmax(V(14), V(15)), 280.0, 0.01 * 280);
  EXPECT_NEAR(std::fmin(V(14), V(15)), 73.0, 0.01 * 73);
  // |alpha| <= pi/4, and I_eta is the moment about the axis at alpha.
  EXPECT_LE(std::fabs(V(13)), kPi / 4 + 1e-12);
  const double c = std::cos(V(13)), s = std::sin(V(13));
  EXPECT_NEAR(V(14), V(9) * c * c + V(10) * s * s - 2 * V(11) * s * c, 1e-9);
  // Shear centre at the corner of the centre lines; no warping.
  EXPECT_NEAR(V(22), 0.5, 1e-9);
  EXPECT_NEAR(V(23), 0.5, 1e-9);
  EXPECT_EQ(V(29), 0.0);
  EXPECT_EQ(V(25), 0.0);
}

TEST_F(DwqbOutlineValuesTest, TeeHasNoWarping) {
  Dwqb_Add_Node(1, -5, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 5, 0);
  Dwqb_Add_Node(4, 0, -10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 2, 3, 1);
  Dwqb_Add_Plain_Line(3, 4, 2, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_EQ(V(29), 0.0);
  EXPECT_EQ(V(25), 0.0);
  EXPECT_EQ(Run()->torsion.v[DWQB_TR_BETA_OMEGA], 0.0);
  EXPECT_NEAR(V(22), 0.0, 1e-9);
  EXPECT_NEAR(V(23), 0.0, 1e-9);
}

TEST_F(DwqbOutlineValuesTest, SeparatePlatesShareOnePole) {
  // Two flanges without a web, 10 x 1 at z = 5 and 6 x 1 at z = -5: each
  // warps with zero mean about a common pole, which is where the shear
  // centre of the same I with a web lies: z = 5 - 10 I_2 / (I_1 + I_2), and
  // I_w = h^2 I_1 I_2 / (I_1 + I_2) (I_1 = 1000/12, I_2 = 216/12).
  Dwqb_Add_Node(1, -5, 5);
  Dwqb_Add_Node(2, 5, 5);
  Dwqb_Add_Node(3, -3, -5);
  Dwqb_Add_Node(4, 3, -5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 3, 4, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const double I1 = 1000.0 / 12, I2 = 216.0 / 12;
  EXPECT_NEAR(V(23), 5 - 10 * I2 / (I1 + I2), 1e-9);
  EXPECT_NEAR(V(22), 0.0, 1e-9);
  EXPECT_NEAR(V(29), 100 * I1 * I2 / (I1 + I2), 1e-6);
}

TEST_F(DwqbOutlineValuesTest, CentredRectangleModuliAndWagnerTerms) {
  // One plate 10 x 2 centred on the origin: alpha 0, moduli -/+ I / (h/2) and
  // -/+ I / (b/2), entries 14 and 15 zero.
  Dwqb_Add_Node(1, -5, 0);
  Dwqb_Add_Node(2, 5, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const double* v = Run()->outline_values.v;
  const double Iy = 10 * 8.0 / 12, Iz = 2 * 1000.0 / 12;
  EXPECT_NEAR(v[DWQB_OV_I_Y], Iy, 1e-12);
  EXPECT_NEAR(v[DWQB_OV_I_Z], Iz, 1e-12);
  EXPECT_EQ(v[DWQB_OV_ALPHA], 0.0);
  EXPECT_NEAR(v[22], -Iy / 1, 1e-12);
  EXPECT_NEAR(v[23], Iy / 1, 1e-12);
  EXPECT_NEAR(v[24], -Iz / 5, 1e-12);
  EXPECT_NEAR(v[25], Iz / 5, 1e-12);
  EXPECT_NEAR(v[14], 0.0, 1e-12);
  EXPECT_NEAR(v[15], 0.0, 1e-12);
  // The outline pass: the extreme unit stresses of M_y = 1 are -/+ 1 / (I / (h/2)).
  EXPECT_NEAR(v[26], -Iy, 1e-9);
  EXPECT_NEAR(v[27], Iy, 1e-9);
  EXPECT_NEAR(v[30], -5, 1e-12);
  EXPECT_NEAR(v[33], 1, 1e-12);
  EXPECT_NEAR(v[35], Iy, 1e-12);  // I_eta / zeta_max
  // Equal moments without a product keep alpha 0.
  double al = 1, e = 0, z = 0;
  Dwqb_Principal_Axes(5.0, 5.0, 0.0, &al, &e, &z);
  EXPECT_EQ(al, 0.0);
}

// int over [y0, y1] x [z0, z1] of y^p z^q.
double RectMoment(double y0, double y1, double z0, double z1, int p, int q) {
  return (std::pow(y1, p + 1) - std::pow(y0, p + 1)) / (p + 1) * (std::pow(z1, q + 1) - std::pow(z0, q + 1)) / (q + 1);
}

TEST_F(DwqbOutlineValuesTest, MonoSymmetricWagnerTermOfATee) {
  // T of a flange 10 x 1 (z -0.5 .. 0.5) and a stem 1 x 9.5 below it: the
  // outline is the exact T. Hand: z_s and int zeta (eta^2 + zeta^2) dA / I_eta
  // from the two rectangles' polynomial moments.
  Dwqb_Add_Node(1, -5, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 5, 0);
  Dwqb_Add_Node(4, 0, -10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 2, 3, 1);
  Dwqb_Add_Plain_Line(3, 4, 2, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const double r[2][4] = {{-5, 5, -0.5, 0.5}, {-0.5, 0.5, -10, -0.5}};
  auto m = [&](int p, int q) { return RectMoment(r[0][0], r[0][1], r[0][2], r[0][3], p, q) + RectMoment(r[1][0], r[1][1], r[1][2], r[1][3], p, q); };
  const double A = m(0, 0), zs = m(0, 1) / A;
  const double Iy = m(0, 2) - A * zs * zs;
  // int z'(y^2 + z'^2) with z' = z - zs.
  const double T = m(2, 1) - zs * m(2, 0) + m(0, 3) - 3 * zs * m(0, 2) + 3 * zs * zs * m(0, 1) - zs * zs * zs * A;
  const double* v = Run()->outline_values.v;
  EXPECT_NEAR(v[DWQB_OV_A], A, 1e-12);
  EXPECT_NEAR(v[DWQB_OV_Z_S], zs, 1e-12);
  EXPECT_NEAR(v[DWQB_OV_I_ETA], Iy, 1e-9);
  EXPECT_NEAR(v[DWQB_OV_WAGNER_ZETA], T / Iy, 1e-9);
  EXPECT_NEAR(V(20), T / Iy, 1e-9);
  EXPECT_NEAR(v[DWQB_OV_WAGNER_ETA], 0.0, 1e-12);
}

TEST_F(DwqbOutlineValuesTest, FlatPlateBentAboutItsWeakAxisHasNoQy) {
  // A vertical plate: its strip has no moment about z, so the coefficients of
  // q_y vanish; q_z carries V_z.
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  const DwqbResultNode* E = Dwqb_First_Line()->element;
  for (int k = 0; k < DWQB_FLOW_SLOTS; ++k) EXPECT_EQ(E->slot[DWQB_SLOT_QY + k], 0.0);
  // q_z = (1 - 4 z^2 / h^2) 3 / (2 h), 0.15 at the middle (hand, parabola),
  // running up the line with the force.
  EXPECT_NEAR(Dwqb_Interpolate_Quintic(&E->slot[DWQB_SLOT_QZ + 2], E->slot[DWQB_SLOT_QZ], E->slot[DWQB_SLOT_QZ + 1], 0.0),
              0.15, 1e-12);
  EXPECT_NEAR(Root()->value[DWQB_VAL_VZ_Z], 1.0, 1e-12);
  EXPECT_EQ(Root()->value[DWQB_VAL_VY_Y], 0.0);
}

TEST_F(DwqbOutlineValuesTest, FirstMomentsFromAZeroStartAndBackwards) {
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  DwqbLine* l = Dwqb_Find_Line(5);  // the web
  DwqbStageContext c = {};  // pole at the origin, alpha 0
  l->start->work_d[1] = 7.0;
  l->start->work_d[2] = 3.0;
  l->end->work_d[1] = 7.0;
  l->end->work_d[2] = 3.0;
  DwqbShearEntry e = {DWQB_SHEAR_FORWARD | DWQB_SHEAR_CHAIN_FIRST | DWQB_SHEAR_CELL_START, l};
  Dwqb_Line_First_Moments(&e, &c);
  const double* s = l->element->slot;
  EXPECT_EQ(s[DWQB_SLOT_QY], 0.0);  // starts at zero whatever the node holds
  EXPECT_EQ(s[DWQB_SLOT_QZ], 0.0);
  double fwd[6];
  std::memcpy(fwd, &s[DWQB_SLOT_QZ], sizeof(fwd));
  // The web's int z dA over its length is 0: forward from the pair it ends at 3.
  e.flags = DWQB_SHEAR_FORWARD;
  l->end->work_d[2] = 3.0;
  Dwqb_Line_First_Moments(&e, &c);
  EXPECT_NEAR(s[DWQB_SLOT_QZ], 3.0, 1e-12);
  EXPECT_NEAR(s[DWQB_SLOT_QZ + 1], 3.0, 1e-12);
  // Backwards from the same pair the end holds -3 and the stations are the same deviations.
  e.flags = DWQB_SHEAR_BACKWARD;
  l->end->work_d[2] = 3.0;
  Dwqb_Line_First_Moments(&e, &c);
  EXPECT_NEAR(s[DWQB_SLOT_QZ + 1], -3.0, 1e-12);
  EXPECT_NEAR(s[DWQB_SLOT_QZ], -3.0, 1e-12);
  for (int k = 2; k < 6; ++k) EXPECT_NEAR(s[DWQB_SLOT_QZ + k], fwd[k], 1e-12);
  // At the middle of the web, walked down from its end: 3 + t (h_w/2)^2 / 2,
  // counted against the line's direction.
  const double mid = Dwqb_Interpolate_Quintic(&s[DWQB_SLOT_QZ + 2], s[DWQB_SLOT_QZ], s[DWQB_SLOT_QZ + 1], 0.0);
  EXPECT_NEAR(mid, -(3.0 + 0.56 * 9.575 * 9.575 / 2), 1e-9);
}

TEST_F(DwqbOutlineValuesTest, IntegrationPiecesAndTheOnePointWarpingWalk) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  DwqbLine* l = Dwqb_First_Line();
  int calls = 0;
  auto count = [](const DwqbLine*, double, double* out, void* user) {
    ++*static_cast<int*>(user);
    out[0] = 1.0;
  };
  double sum;
  Dwqb_Line_Gauss(l, -1, 1, 1, count, &calls, &sum);
  EXPECT_EQ(calls, 5);  // straight: one piece of five points
  EXPECT_NEAR(sum, 1.0, 1e-12);
  l->geometry.subdivisions = 7;
  calls = 0;
  Dwqb_Line_Gauss(l, -1, 1, 1, count, &calls, &sum);
  EXPECT_EQ(calls, 20);  // at most four pieces
  EXPECT_NEAR(sum, 1.0, 1e-12);
  l->geometry.subdivisions = 0;

  Dwqb_Reset();
  BuildRolledI(20, 10, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  for (int normalised = 0; normalised < 2; ++normalised) {
    DwqbWarpingExtremes one = {}, eleven = {};
    one.n = 1;
    eleven.n = 11;
    one.normalised = eleven.normalised = normalised;
    one.reference = eleven.reference = DWQB_POLE_SHEAR_CENTRE;
    for (DwqbLine* m = Dwqb_First_Line(); m; m = m->next) {
      Dwqb_Warping_Extremes_Step(m, 1, &one);
      Dwqb_Warping_Extremes_Step(m, 1, &eleven);
    }
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(one.minimum[k], eleven.minimum[k]);
      EXPECT_EQ(one.maximum[k], eleven.maximum[k]);
    }
    // omega about the shear centre at a flange tip: b/2 h_m/2 (/ I_w when normalised).
    EXPECT_NEAR(eleven.maximum[0], 5 * 9.575 / (normalised ? V(29) : 1.0), 1e-9);
  }
  DwqbWarpingExtremes none = {};
  Dwqb_Warping_Extremes_Step(Dwqb_First_Line(), 1, &none);  // n = 0: nothing
  EXPECT_EQ(none.first, 0);
}

TEST_F(DwqbOutlineValuesTest, ElementTorsionOfFreePlates) {
  // Straight plates with free ends: J = L t^3 / 3, no haunch terms.
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  const DwqbLineParams p = {1, 1, 0, 0, 0, 0.3, 0.3, 0.3, 0.3};
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  double J = 0;
  Dwqb_Element_Torsion(Dwqb_First_Line(), &J);
  EXPECT_NEAR(J, 10.0 / 3, 1e-12);
  EXPECT_NEAR(Root()->torsion_fillet, 10.0 / 3, 1e-12);
  // Linearly varying thickness 1 .. 3: the exact int t^3 / 3 ds = L (t1^4 - t2^4)/(12 (t1 - t2)).
  Dwqb_Reset();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  const DwqbLineParams q = {1, 3, 0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &q);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
  EXPECT_NEAR(V(8), 10.0 * (81 - 1) / (12.0 * 2), 1e-12);
  Dwqb_Element_Torsion(nullptr, &J);
  EXPECT_EQ(J, 0.0);
}

TEST_F(DwqbOutlineValuesTest, TorsionRecordOfAGroupWithoutArea) {
  DwqbResultNode g = {};
  DwqbTorsionRecord r;
  r.v[0] = 9;
  Dwqb_Torsion_Record(&g, &r);
  for (double x : r.v) EXPECT_EQ(x, 0.0);
}

}  // namespace
