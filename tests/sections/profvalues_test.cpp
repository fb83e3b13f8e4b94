// Closed-form section values of the profile record against hand calculations
// and the published section tables.

#include "sections/profvalues.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile_fixture.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double kSpandrel = 1.0 - PI / 4.0;

class ProfileValues : public ProfileTest {
 protected:
  static ProfileRecord Computed(ProfileRecord p) {
    Profile_Compute_Section_Values(&p);
    return p;
  }
};

// IPE 200 of EN 10365 (h 200, t_w 5.6, b 100, t_f 8.5, r 12), the composite
// of three rectangles and four root spandrels:
//   A = 2·100·8.5 + 5.6·183 + 4·0.2146·12² = 2848.4 mm²
//   A_vz = A − 2·b·t_f + (t_w + 2r)·t_f = 2848.4 − 1700 + 29.6·8.5 = 1400.0 mm²
//     (EN 1993-1-1 6.2.6(3)a; the table gives 14.0 cm²)
//   U = 2(h + 2b − t_w) − (2 − π/2)·4·r = 788.8 − 20.6 = 768.2 mm
//   d_w = 200 − 2·8.5 − 2·12 = 159.0 mm, c_f = (100 − 5.6)/2 − 12 = 35.2 mm
// I_y 1943 cm⁴ and I_z 142.4 cm⁴ in the tables.
TEST_F(ProfileValues, RolledIpe200) {
  ProfileRecord p = Computed(Ipe200());
  EXPECT_NEAR(p.A, 2848.4, 0.05);
  EXPECT_NEAR(p.I_y / 1e7, 1.9431, 0.00005);
  EXPECT_NEAR(p.I_z / 1e6, 1.4231, 0.00005);
  EXPECT_NEAR(p.A_vz, 1400.0, 0.05);
  EXPECT_NEAR(p.U, 768.2, 0.05);
  EXPECT_NEAR(p.d_w, 159.0, 1e-9);
  EXPECT_NEAR(p.c_fo, 35.2, 1e-9);
  EXPECT_NEAR(p.c_fu, 35.2, 1e-9);
  EXPECT_NEAR(p.z_s, 100.0, 1e-9);
  EXPECT_NEAR(p.y_s, -50.0, 1e-9);
  EXPECT_EQ(p.I_yz, 0.0);
  // A_vy = 2·b·t_f without toe radii.
  EXPECT_NEAR(p.A_vy, 1700.0, 1e-9);
  EXPECT_EQ(p.symmetric, 1);
}

// HE 300 B (300/11/300/19, r 27), EN 1993-1-1 6.2.6(3)(a) and the public
// section tables: A = 2·300·19 + 11·262 + 4·0.2146·27² = 14 907.8 mm²
// (table 149.1 cm²); A_vz = A − 2·b·t_f + (t_w + 2r)·t_f = 4742.8 mm² (table
// 47.43 cm²). I_y by the composite, which neglects the spandrels' own moments
// (0.03 r⁴ = 1.6 cm⁴): 2253.818 + 164.860 + 97.729 (spandrels at 124.969 mm)
// = 25 164.1 cm⁴ (table 25 170 cm⁴, with the fillets' own moments 25 166).
TEST_F(ProfileValues, RolledHe300B) {
  ProfileRecord p = Computed(Parametrised(PROFILE_H, 300, 11, 300, 19, 300, 19, 1, 27));
  EXPECT_NEAR(p.A / 100.0, 149.08, 0.005);
  EXPECT_NEAR(p.A_vz / 100.0, 47.43, 0.005);
  EXPECT_NEAR(p.I_y / 1e4, 25164.1, 0.1);
  EXPECT_NEAR(p.I_y / 1e4 / 25170.0, 1.0, 0.001);
}

// Saint-Venant coefficients: side ratio 10 → 0.313, beyond 10.001 → 1/3
// rounded to 0.333, a square 0.14 (torsion modulus 0.208).
TEST_F(ProfileValues, TorsionConstantOfARectangle) {
  double w = 0.0;
  EXPECT_NEAR(Profile_Rect_Torsion_Constant(100, 10, &w), 0.313 * 100 * 1000, 1e-9);
  EXPECT_NEAR(w, 0.313 * 100 * 100, 1e-9);
  EXPECT_NEAR(Profile_Rect_Torsion_Constant(10, 200, nullptr), 0.333 * 200 * 1000, 1e-9);
  EXPECT_NEAR(Profile_Rect_Torsion_Constant(100, 100, &w), 0.14 * 1e8, 1e-6);
  EXPECT_NEAR(w, 0.208 * 1e6, 1e-6);
  // Between the columns 4 and 6: α = 0.281 + (5 − 4)/2·(0.299 − 0.281) = 0.29.
  EXPECT_NEAR(Profile_Rect_Torsion_Constant(50, 10, nullptr), 0.29 * 50 * 1000, 1e-9);
  w = -1.0;
  EXPECT_EQ(Profile_Rect_Torsion_Constant(0.0005, 10, &w), 0.0);
  EXPECT_EQ(w, -1.0);
}

// One root spandrel alone shows where its centroid lies: an L 100 × 100 × 10
// with r = 10 and no toe radii. Leg 1 10 × 90 at u = 5, leg 2 100 × 10 at
// u = 50, the spandrel 0.2146·100 at u = 10 + 0.22337·10:
// e = (4500 + 50 000 + 21.460·12.2337)/1921.46 = 28.500 mm from the back.
TEST_F(ProfileValues, SpandrelCentroid) {
  ProfileRecord p = Parametrised(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 10);
  p.r_u = 0;
  p = Computed(p);
  double spandrel = kSpandrel * 100.0;
  EXPECT_NEAR(p.A, 1900.0 + spandrel, 1e-9);
  double e = (900.0 * 5.0 + 1000.0 * 50.0 + spandrel * (10.0 + 0.22337 * 10.0)) / (1900.0 + spandrel);
  EXPECT_NEAR(-p.y_s, e, 1e-9);
  EXPECT_NEAR(e, 28.500, 0.0005);
  // The same by symmetry from the top down: z_s = h − e.
  EXPECT_NEAR(p.z_s, 100.0 - e, 1e-9);
}

// Decision rows of the closed forms.
TEST_F(ProfileValues, WeldedChannelHasOneWebAsShearArea) {
  // EN 1993-1-1 6.2.6(3)(e): η·Σ h_w·t_w over the webs, one web of 8 × 180.
  ProfileRecord c = Computed(Parametrised(PROFILE_C, 200, 8, 80, 10, 0, 0, 0, 0));
  EXPECT_NEAR(c.A_vz, 8.0 * 180.0, 1e-9);
  // A rectangular hollow section has two: 2·6·(120 − 2·6).
  ProfileRecord rhs = Computed(Parametrised(PROFILE_RHS, 120, 6, 80, 6, 80, 6, 0, 0));
  EXPECT_NEAR(rhs.A_vz, 2.0 * 6.0 * 108.0, 1e-9);
}

TEST_F(ProfileValues, PerimetersAreTheLengthsOfTheOutlines) {
  // A tee 100 × 100 × 10 without radii: 2·(100 + 100).
  EXPECT_NEAR(Computed(Parametrised(PROFILE_T, 100, 10, 100, 10, 0, 0, 1, 0)).U, 400.0, 1e-9);
  // An angle 100 × 80 × 10: 2·(100 + 80).
  EXPECT_NEAR(Computed(Parametrised(PROFILE_ANGLE, 100, 10, 80, 10, 0, 0, 1, 0)).U, 360.0, 1e-9);
  // A channel 200 × 75 × 8.5/11.5: 2·200 + 4·75 − 2·8.5.
  EXPECT_NEAR(Computed(Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 0)).U, 683.0, 1e-9);
  // Rounded corners take (2 − π/2)·s each: a rolled T with r = 10 loses 2·0.4292·10.
  EXPECT_NEAR(Computed(Parametrised(PROFILE_T, 100, 10, 100, 10, 0, 0, 1, 10)).U, 400.0 - 8.584073464, 1e-6);
}

// A trapezoid whose foot (40) is narrower than its top (60), h 100, t_w 5,
// t_fo 8: tan θ = −10/100; the top flange is a trapezoid 8 high from 60 to
// 60 − 2·0.8 = 58.4 wide, the webs 5/cos θ = 5.02494 wide and 92 high:
// A = 8·59.2 + 2·5.02494·92 = 473.6 + 924.59 = 1398.19 mm².
TEST_F(ProfileValues, TrapezoidNarrowingDownwardsHasItsArea) {
  ProfileRecord p = Computed(Parametrised(PROFILE_TRAPEZOID, 100, 5, 60, 8, 40, 0, 0, 0));
  double web = 5.0 / std::cos(std::atan(-0.1));
  EXPECT_NEAR(p.A, 8.0 * 59.2 + 2.0 * web * 92.0, 1e-9);
  EXPECT_NEAR(p.A, 1398.19, 0.01);
  double a, i, c, iz;
  Profile_Trapezoid_Values(10, 6, 4, &a, &i, &c, &iz);
  EXPECT_NEAR(a, 50.0, 1e-12);
  // From the top: h − h(2·b1 + b2)/(3(b1 + b2)) = 10 − 10·16/30.
  EXPECT_NEAR(c, 10.0 - 160.0 / 30.0, 1e-12);
  EXPECT_NEAR(i, 1000.0 * (36 + 96 + 16) / 360.0, 1e-9);
  EXPECT_NEAR(iz, 10.0 * 10.0 * 52.0 / 48.0, 1e-9);
  // Equal widths are a rectangle.
  Profile_Trapezoid_Values(10, 6, 6.0005, &a, &i, &c, nullptr);
  EXPECT_NEAR(a, 60.0, 1e-12);
  EXPECT_NEAR(i, 6.0 * 1000.0 / 12.0, 1e-12);
  Profile_Trapezoid_Values(0.0005, 6, 4, &a, nullptr, nullptr, nullptr);
  EXPECT_EQ(a, 0.0);
}

// Aluminium hollow sections with a root radius have their clear widths from
// the wall faces: d_w = h − 2·t_fo, c_f = b − 2·t_w.
TEST_F(ProfileValues, AluminiumHollowSectionKeepsTheWallFaces) {
  ProfileRecord p = Parametrised(PROFILE_RHS, 120, 6, 80, 6, 80, 6, 1, 9);
  p.r_2o = 6;
  ProfileRecord steel = Computed(p);
  EXPECT_NEAR(steel.d_w, 120.0 - 12.0 - 12.0, 1e-9);
  EXPECT_NEAR(steel.c_fo, 80.0 - 12.0 - 12.0, 1e-9);
  p.material.kind = MATERIAL_KIND_ALUMINIUM;
  ProfileRecord alu = Computed(p);
  EXPECT_NEAR(alu.d_w, 108.0, 1e-9);
  EXPECT_NEAR(alu.c_fo, 68.0, 1e-9);
  // A_vz = A·h/(b + h) for the rolled section (EN 1993-1-1 6.2.6(3)(f)).
  EXPECT_NEAR(steel.A_vz, steel.A * 120.0 / 200.0, 1e-9);
}

// Closed forms of the other shapes against textbook formulas.
TEST_F(ProfileValues, OtherShapes) {
  // Round bar d 20: π d²/4, π d⁴/64; A_vz = A.
  ProfileRecord r = Computed(Parametrised(PROFILE_ROUND, 20, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_NEAR(r.A, PI * 100.0, 1e-9);
  EXPECT_NEAR(r.I_y, PI * 160000.0 / 64.0, 1e-9);
  EXPECT_NEAR(r.I_z, r.I_y, 1e-9);
  EXPECT_NEAR(r.y_s, -10.0, 1e-12);
  EXPECT_NEAR(r.U, PI * 20.0, 1e-9);
  // Tube 88.9 × 5: π t (d − t) = 1317.9 mm², I = π(d⁴ − (d − 2t)⁴)/64 = 116.37 cm⁴
  // (EN 10210-2: 13.2 cm², 116 cm⁴); A_v = 2A/π (EN 1993-1-1 6.2.6(3)(g)).
  ProfileRecord t = Computed(Parametrised(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 1, 0));
  EXPECT_NEAR(t.A, PI * 5.0 * 83.9, 1e-9);
  EXPECT_NEAR(t.I_y / 1e4, 116.37, 0.005);
  EXPECT_NEAR(t.A_vz, 2.0 * t.A / PI, 1e-9);
  // Flat bar 100 × 10: A = 1000, I_y = 10·100³/12, I_z = 100·10³/12.
  ProfileRecord f = Computed(Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0));
  EXPECT_NEAR(f.A, 1000.0, 1e-9);
  EXPECT_NEAR(f.I_y, 1e7 / 12.0, 1e-6);
  EXPECT_NEAR(f.I_z, 1e5 / 12.0, 1e-6);
  EXPECT_NEAR(f.y_s, -5.0, 1e-12);
  EXPECT_NEAR(f.z_s, 50.0, 1e-12);
  // Welded I 400 × 10 / 200 × 20, 150 × 15: z_s from the top
  // (4000·10 + 3650·202.5 + 2250·392.5)/9900 = 167.90 mm.
  ProfileRecord w = Computed(Parametrised(PROFILE_I, 400, 10, 200, 20, 150, 15, 0, 0));
  double A = 4000.0 + 3650.0 + 2250.0;
  EXPECT_NEAR(w.A, A, 1e-9);
  double zs = (4000.0 * 10.0 + 3650.0 * 202.5 + 2250.0 * 392.5) / A;
  EXPECT_NEAR(w.z_s, zs, 1e-9);
  EXPECT_NEAR(zs, 167.904, 0.0005);
  double iy = 200.0 * 8000.0 / 12.0 + 4000.0 * std::pow(10.0 - zs, 2) + 10.0 * std::pow(365.0, 3) / 12.0 +
              3650.0 * std::pow(202.5 - zs, 2) + 150.0 * 3375.0 / 12.0 + 2250.0 * std::pow(392.5 - zs, 2);
  EXPECT_NEAR(w.I_y, iy, 1e-6);
  EXPECT_NEAR(w.A_vz, 10.0 * 365.0, 1e-9);  // welded: t_w·h_w
  EXPECT_EQ(w.symmetric, 0);
  // Box 300 × 200 (webs 8, flanges 12/12, overhangs 20): the webs stand at the
  // width over the webs; I_z = 2·12·240³/12 + 2·(276·8³/12 + 2208·96²).
  ProfileRecord b = Parametrised(PROFILE_BOX, 300, 8, 200, 12, 200, 12, 0, 0);
  b.b_uo = b.b_uu = 20;
  b = Computed(b);
  EXPECT_NEAR(b.A, 2 * 240 * 12 + 2 * 276 * 8, 1e-9);
  EXPECT_NEAR(b.I_z, 2.0 * 12.0 * std::pow(240.0, 3) / 12.0 + 2.0 * (276.0 * 512.0 / 12.0 + 2208.0 * 96.0 * 96.0),
              1e-6);
  EXPECT_NEAR(b.y_s, -120.0, 1e-12);
  EXPECT_NEAR(b.A_vz, 2.0 * 8.0 * 276.0, 1e-9);
}

// Angles and Z sections have a product moment, taken with the record's y
// (negative towards the inside): an L 100 × 50 × 10 without radii, legs
// 10 × 90 at (5, 45) and 50 × 10 at (25, 95), A = 1400, centroid (12.143,
// 62.857): Σ a(u − u_s)(z − z_s) = 900·(−7.143)(−17.857) + 500·12.857·32.143
// = 321 429 mm⁴, so I_yz = −321 429 mm⁴.
TEST_F(ProfileValues, ProductMomentOfAnAngle) {
  ProfileRecord p = Computed(Parametrised(PROFILE_ANGLE, 100, 10, 50, 10, 0, 0, 1, 0));
  EXPECT_NEAR(p.A, 1400.0, 1e-9);
  EXPECT_NEAR(p.y_s, -17000.0 / 1400.0, 1e-9);
  EXPECT_NEAR(p.z_s, 88000.0 / 1400.0, 1e-9);
  double us = 17000.0 / 1400.0, zs = 88000.0 / 1400.0;
  EXPECT_NEAR(p.I_yz, -(900.0 * (5.0 - us) * (45.0 - zs) + 500.0 * (25.0 - us) * (95.0 - zs)), 1e-6);
  EXPECT_NEAR(p.I_yz, -321428.6, 0.1);
}

TEST_F(ProfileValues, NetAreaOfAnAngleIsTakenOnTheConnectedLeg) {
  ProfileRecord i = Computed(Ipe200());
  EXPECT_NEAR(Profile_Net_Area(&i, 0, 2, 22, 8.5), i.A - 2 * 22 * 8.5, 1e-9);
  // L 100 × 50 × 10 connected by its short leg: an L 50 × 50 × 10, A = 900.
  ProfileRecord l = Parametrised(PROFILE_ANGLE, 100, 10, 50, 10, 0, 0, 1, 0);
  EXPECT_NEAR(Profile_Net_Area(&l, 1, 1, 14, 10), 900.0 - 140.0, 1e-9);
  // By its long leg the angle stays as it is, A = 1400.
  EXPECT_NEAR(Profile_Net_Area(&l, 0, 1, 14, 10), 1400.0 - 140.0, 1e-9);
}

}  // namespace
