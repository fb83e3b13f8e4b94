// Point-group properties, checked against hand calculations.

#include "core/pointgroup.h"

#include <gtest/gtest.h>

namespace {

const double kZ[4] = {-50.0, -50.0, 50.0, 50.0};

}  // namespace

TEST(PointGroupTest, PropertiesAboutTheChosenReference) {
  // The square shifted by 100 mm in y: centroid (100, 0).
  const double y[4] = {50.0, 150.0, 150.0, 50.0};
  struct Case {
    int mode;
    double y_ref, z_ref, S_yy, S_zz;
  };
  const Case cases[] = {
      {0, 0.0, 0.0, 4 * 2500.0, 4 * 2500.0},                     // about the centroid
      {1, 7.0, 7.0, 2 * (50.0 * 50 + 150.0 * 150), 4 * 2500.0},  // about the origin, ref ignored
      {2, 100.0, 50.0, 4 * 2500.0, 2 * 100.0 * 100},             // about (100, 50)
  };
  for (const Case& c : cases) {
    double y_s = -1, z_s = -1, A = -1, S_zz = -1, S_yy = -1, I_p = -1;
    Point_Group_Properties(4, y, kZ, nullptr, &y_s, &z_s, &A, &S_zz, &S_yy, &I_p, c.mode, c.y_ref, c.z_ref);
    EXPECT_DOUBLE_EQ(A, 4.0) << c.mode;
    EXPECT_DOUBLE_EQ(y_s, 100.0) << c.mode;
    EXPECT_DOUBLE_EQ(z_s, 0.0) << c.mode;
    EXPECT_DOUBLE_EQ(S_yy, c.S_yy) << c.mode;
    EXPECT_DOUBLE_EQ(S_zz, c.S_zz) << c.mode;
    EXPECT_DOUBLE_EQ(I_p, c.S_yy + c.S_zz) << c.mode;
  }
  // Weights 3 and 1 at y = 0 and 100: A' = 4, y_s' = 100/4 = 25 mm,
  // S_yy = 3·25² + 1·75² = 7500 mm².
  const double yw[2] = {0.0, 100.0}, zw[2] = {0.0, 0.0}, w[2] = {3.0, 1.0};
  double y_s, A, S_yy;
  Point_Group_Properties(2, yw, zw, w, &y_s, nullptr, &A, nullptr, &S_yy, nullptr, 0, 0, 0);
  EXPECT_DOUBLE_EQ(A, 4.0);
  EXPECT_DOUBLE_EQ(y_s, 25.0);
  EXPECT_DOUBLE_EQ(S_yy, 7500.0);
  // No points: all sums 0.
  double s = -1, t = -1;
  Point_Group_Properties(0, yw, zw, nullptr, &s, nullptr, &t, nullptr, nullptr, nullptr, 0, 0, 0);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(t, 0.0);
}
