// Closed-form section values of basic shapes and parametric profiles.

#include "sections/basicshape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(ShapeRectangleTorsion, SquareAndDegenerateSides) {
  double it = 0;
  const double wt = Shape_Rectangle_Torsion(10, 10, &it);
  // Roark / Timoshenko: square of side a: I_T = 0.1406 a^4, W_T = 0.208 a^3.
  EXPECT_NEAR(it, 1406.0, 1.0);
  EXPECT_NEAR(wt, 208.0, 0.5);
  // A long strip tends to b t^3 / 3 (1 - 0.63 t/b): 100 x 2.
  Shape_Rectangle_Torsion(2, 100, &it);
  EXPECT_NEAR(it, 100 * 8 / 3.0 * (1 - 0.63 * 0.02), 0.01);
  EXPECT_EQ(Shape_Rectangle_Torsion(0, 10, &it), 0.0);
  EXPECT_EQ(it, 0.0);
  EXPECT_EQ(Shape_Rectangle_Torsion(10, 10, nullptr), wt);
}

TEST(ShapeBasicValues, RectangleRow) {
  const float p[2] = {6, 12};
  double r[SHAPE_ROW];
  EXPECT_EQ(Shape_Basic_Values(SHAPE_RECTANGLE, p, r, SHAPE_ROW), 0);
  EXPECT_EQ(r[0], 72.0);
  EXPECT_EQ(r[8], 72.0 * 144 / 12);  // b h^3 / 12
  EXPECT_EQ(r[9], 72.0 * 36 / 12);
  EXPECT_EQ(r[2], 864.0 / 6);
  EXPECT_EQ(r[3], -864.0 / 6);
  EXPECT_EQ(r[4], 216.0 / 3);
  EXPECT_EQ(r[6], 48.0);  // 2A/3
  EXPECT_EQ(r[12], 6.0);
  EXPECT_EQ(r[13], -3.0);
  EXPECT_EQ(r[16], 12.0);
}

TEST(ShapeBasicValues, CountLimitsTheRow) {
  const float p[2] = {6, 12};
  double r[20];
  for (double& v : r) v = -7.0;
  Shape_Basic_Values(SHAPE_RECTANGLE, p, r, 5);
  EXPECT_EQ(r[4], 216.0 / 3);
  for (int k = 5; k < 20; ++k) EXPECT_EQ(r[k], -7.0) << k;
  Shape_Basic_Values(SHAPE_RECTANGLE, p, r, 0);  // nothing
  EXPECT_EQ(r[5], -7.0);
  Shape_Basic_Values(SHAPE_RECTANGLE, p, r, 20);
  EXPECT_EQ(r[17], 0.0);
  EXPECT_EQ(r[19], 0.0);
}

TEST(ShapeBasicValues, TeeAndThreeRectangles) {
  // T: flange 10 x 2 on a stem 10 x 1. Hand: centroid 3 below the top,
  // I_y = 20 (2^2 + 4/12) + 10 ((-4)^2 + 100/12) = 330, A_vz = 2 I_y / 9^2.
  const float t[4] = {10, 10, 1, 2};
  double r[SHAPE_ROW];
  Shape_Basic_Values(SHAPE_TEE, t, r, SHAPE_ROW);
  EXPECT_DOUBLE_EQ(r[0], 30.0);
  EXPECT_NEAR(r[12], 3.0, 1e-12);
  EXPECT_NEAR(r[8], 330.0, 1e-9);
  EXPECT_NEAR(r[6], 2 * 330.0 / 81, 1e-9);
  EXPECT_NEAR(r[2], 330.0 / 9, 1e-9);
  EXPECT_NEAR(r[3], -330.0 / 3, 1e-9);
  // Three stacked rectangles that make the same T upside down: parts 1 (top,
  // the stem 10 x 1), 2 (0 height), 3 (bottom flange 2 x 10).
  const float s[6] = {10, 1, 0, 1, 2, 10};
  Shape_Basic_Values(SHAPE_THREE_RECTANGLES, s, r, SHAPE_ROW);
  EXPECT_DOUBLE_EQ(r[0], 30.0);
  EXPECT_NEAR(r[12], 3.0, 1e-12);  // from the bottom, where the flange is
  EXPECT_NEAR(r[8], 330.0, 1e-9);
  EXPECT_EQ(r[16], 12.0);
}

TEST(ShapeBasicValues, RoundBarAndTube) {
  double r[SHAPE_ROW];
  const float bar[2] = {20, 0};
  Shape_Basic_Values(SHAPE_ROUND, bar, r, SHAPE_ROW);
  EXPECT_NEAR(r[0], kPi * 100, 1e-9);
  EXPECT_NEAR(r[8], kPi / 4 * 1e4, 1e-9);
  EXPECT_NEAR(r[10], kPi / 2 * 1e4, 1e-9);
  EXPECT_NEAR(r[6], 0.75 * r[0], 1e-12);
  EXPECT_NEAR(r[1], r[10] / 10, 1e-12);
  const float tube[2] = {20, 16};
  Shape_Basic_Values(SHAPE_ROUND, tube, r, SHAPE_ROW);
  EXPECT_NEAR(r[0], kPi * (100 - 64), 1e-9);
  EXPECT_NEAR(r[7], 0.5 * r[0], 1e-12);
  EXPECT_EQ(r[16], 20.0);
}

TEST(ShapeBasicValues, GivenValuesInMetres) {
  // A 0.01 m2, I_y 2e-4 m4, I_z 1e-4, I_T 5e-5, b 0.2, h 0.4; W_y,top 1e-3 m3.
  const float p[13] = {0.01f, 2e-4f, 1e-4f, 5e-5f, 0.2f, 0.4f, 0, 0, 0, 1e-3f, 0, 0, 0};
  double r[SHAPE_ROW];
  Shape_Basic_Values(SHAPE_GIVEN_VALUES, p, r, SHAPE_ROW);
  EXPECT_NEAR(r[0], 100.0, 1e-4);
  EXPECT_NEAR(r[8], 2e4, 1e-1);
  EXPECT_NEAR(r[10], 5e3, 1e-2);
  EXPECT_NEAR(r[2], 1000.0, 1e-2);   // the given W_y,top in cm3
  EXPECT_NEAR(r[3], -1000.0, 1e-2);  // I_y / (-h/2)
  EXPECT_EQ(r[1], 0.0);
  const float other[4] = {0.01f, 0, 2e-4f, 3e-4f};
  Shape_Basic_Values(0, other, r, SHAPE_ROW);
  EXPECT_NEAR(r[0], 100.0, 1e-4);
  EXPECT_NEAR(r[2], 300.0, 1e-3);
  EXPECT_NEAR(r[3], 200.0, 1e-3);
  EXPECT_EQ(r[8], 0.0);
}

TEST(ShapeProfileValues, DoublySymmetricIAndItsTorsion) {
  // IPE 200 in mm: h 200, b 100, t_w 5.6, t_f 8.5.
  const float p[4] = {200, 100, 5.6f, 8.5f};
  ShapeProfileValues v;
  ASSERT_EQ(Shape_Profile_Values(SHAPE_PROFILE_I, p, SHAPE_ELASTIC | SHAPE_TORSION, &v), 1);
  EXPECT_EQ(v.flags, SHAPE_ELASTIC | SHAPE_TORSION);
  EXPECT_EQ(v.alpha, 0.0);
  EXPECT_EQ(v.y_s, 0.0);
  EXPECT_EQ(v.z_s, 0.0);
  const double tw = p[2], tf = p[3];
  // Plates without fillets: A = 2 b t_f + (h - 2 t_f) t_w = 2724.8 mm2.
  EXPECT_NEAR(v.area, 2 * 100 * tf + (200 - 2 * tf) * tw, 1e-6);
  EXPECT_NEAR(v.i_eta, (100 * std::pow(200.0, 3) - (100 - tw) * std::pow(200 - 2 * tf, 3)) / 12, 1.0);
  EXPECT_NEAR(v.w_eta_max, v.i_eta / 100, 1e-6);
  // Junction formula (hand): 2 (b - 0.63 t_f) t_f^3 / 3 + (h - 2 t_f) t_w^3 / 3
  // + 2 * 0.145 (t_w/t_f) ((t_f^2 + t_w^2/4)/t_f)^4 = 50,967 mm4, against 6.98 cm4
  // in the tables, which include the root fillets.
  const double D = (tf * tf + tw * tw / 4) / tf;
  const double hand = (2 * (100 - 0.63 * tf) * tf * tf * tf + (200 - 2 * tf) * tw * tw * tw) / 3 +
                      2 * 0.145 * tw / tf * D * D * D * D;
  EXPECT_NEAR(v.torsion, hand, 1e-6 * hand);
  EXPECT_NEAR(v.torsion, 50967.0, 5.0);
}

TEST(ShapeProfileValues, EqualLegAngleLiesOnItsDiagonal) {
  const float p[4] = {100, 100, 10, 10};
  ShapeProfileValues v;
  ASSERT_EQ(Shape_Profile_Values(SHAPE_PROFILE_ANGLE, p, SHAPE_ELASTIC, &v), 1);
  EXPECT_NEAR(std::fabs(v.alpha), kPi / 4, 1e-9);
  EXPECT_GT(std::fabs(v.i_eta - v.i_zeta), 1.0);
  // L 100 x 10 (EN 10056 table): A 19.2 cm2, I_u 280 cm4, I_v 72.9 cm4 with
  // fillets; without them the hand values are A 1900 mm2 and I_u + I_v = 2 I_y.
  EXPECT_NEAR(v.area, 1900.0, 1e-9);
  EXPECT_NEAR(std::max(v.i_eta, v.i_zeta), 2.8e6, 0.03 * 2.8e6);
}

TEST(ShapeProfileValues, HollowSections) {
  // RHS 200 x 100 x 10 (mm): hand A = 20000 - 180 * 80 = 5600;
  // Bredt I_T = 2 t t (190 * 90)^2 / (10 * 190 + 10 * 90).
  const float r[4] = {200, 100, 10, 10};
  ShapeProfileValues v;
  ASSERT_EQ(Shape_Profile_Values(SHAPE_PROFILE_RHS, r, SHAPE_ELASTIC | SHAPE_TORSION, &v), 1);
  EXPECT_NEAR(v.area, 5600.0, 1e-3);
  EXPECT_NEAR(v.i_eta, (8e6 * 100 - 180.0 * 180 * 180 * 80) / 12, 1.0 * 10);
  EXPECT_NEAR(v.torsion, 2 * 10 * 10 * std::pow(190.0 * 90, 2) / 2800, 1e-3);
  // CHS 100 x 5: I = pi (D^4 - d^4) / 64, I_T = 2 I.
  const float c[3] = {100, 0, 5};
  ASSERT_EQ(Shape_Profile_Values(SHAPE_PROFILE_CHS, c, SHAPE_ELASTIC | SHAPE_TORSION, &v), 1);
  const double I = kPi * (1e8 - std::pow(90.0, 4)) / 64;
  EXPECT_NEAR(v.i_eta, I, 1e-5 * I);  // single precision
  EXPECT_NEAR(v.torsion, 2 * I, 1e-9 * I);
}

TEST(ShapeProfileValues, UnsupportedCodesClearTheRecord) {
  const float p[4] = {1, 2, 3, 4};
  ShapeProfileValues v;
  v.area = 5;
  EXPECT_EQ(Shape_Profile_Values(0, p, SHAPE_ELASTIC, &v), 0);
  EXPECT_EQ(v.area, 0.0);
  EXPECT_EQ(v.flags, 0);
  EXPECT_EQ(Shape_Profile_Values(9, p, SHAPE_ELASTIC, &v), 0);
  EXPECT_EQ(Shape_Profile_Values(SHAPE_PROFILE_I, nullptr, SHAPE_ELASTIC, &v), 0);
  EXPECT_EQ(Shape_Profile_Values(SHAPE_PROFILE_I, p, SHAPE_ELASTIC, nullptr), 0);
}

TEST(ShapeProfileValues, MonoSymmetricIAndChannel) {
  // h 300, top flange 200 x 10, bottom 100 x 10, web 8: centroid towards the
  // wide flange (relative to the box centre, z down to the bottom flange).
  const float m[6] = {300, 10, 10, 8, 200, 100};
  ShapeProfileValues v;
  ASSERT_EQ(Shape_Profile_Values(SHAPE_PROFILE_MONO_I, m, SHAPE_ELASTIC | SHAPE_TORSION, &v), 1);
  const double At = 2000, Ab = 1000, Aw = 8 * 280;
  EXPECT_NEAR(v.z_s, (-At * 145 + Ab * 145) / (At + Ab + Aw), 1e-9);
  EXPECT_EQ(v.b, 200.0);
  const float ch[4] = {200, 80, 6, 10};
  ASSERT_EQ(Shape_Profile_Values(SHAPE_PROFILE_CHANNEL, ch, SHAPE_ELASTIC, &v), 1);
  EXPECT_NEAR(v.y_s, (6 * 180 * 37.0) / (2 * 800 + 6 * 180), 1e-9);
  EXPECT_EQ(v.alpha, 0.0);
}

}  // namespace
