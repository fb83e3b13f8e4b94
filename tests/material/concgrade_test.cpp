// Concrete grade record: name, f_ck and E_cm from the concrete classes, or the
// user's own strength.

#include "material/concgrade.h"

#include <gtest/gtest.h>

#include <cstring>

#include "material/concrete.h"

namespace {

// C20/25 of EN 1992-1-1 Table 3.1: f_ck 20, E_cm = 22 000·(28/10)^0.3 = 29 962 N/mm².
TEST(ConcreteGrade, InitIsC20) {
  ConcreteGradeRecord rec;
  std::memset(&rec, 0x5A, sizeof rec);
  Concrete_Grade_Init(&rec);
  EXPECT_EQ(rec.grade, CONCRETE_CLASS_DEFAULT);
  EXPECT_EQ(rec.user_values, 0);
  EXPECT_STREQ(rec.name, " C20/25");
  EXPECT_DOUBLE_EQ(rec.yield_strength, 20.0);
  EXPECT_NEAR(rec.modulus, 29962.0, 1.0);
  Concrete_Grade_Init(nullptr);
  Concrete_Grade_Set_Values(nullptr);
}

TEST(ConcreteGrade, SetValues) {
  ConcreteGradeRecord rec;
  Concrete_Grade_Init(&rec);
  // C30/37: f_ck 30, E_cm = 22 000·3.8^0.3 = 32 837 N/mm².
  rec.grade = 9;
  Concrete_Grade_Set_Values(&rec);
  EXPECT_STREQ(rec.name, " C30/37");
  EXPECT_DOUBLE_EQ(rec.yield_strength, 30.0);
  EXPECT_NEAR(rec.modulus, 32837.0, 1.0);
  // User-defined: the strength and the previous modulus stay, the name is blank.
  rec.user_values = 1;
  rec.yield_strength = 27.5;
  Concrete_Grade_Set_Values(&rec);
  EXPECT_STREQ(rec.name, " ");
  EXPECT_DOUBLE_EQ(rec.yield_strength, 27.5);
  EXPECT_NEAR(rec.modulus, 32837.0, 1.0);
  // A class outside the table gives no strength.
  rec.user_values = 0;
  rec.grade = 77;
  Concrete_Grade_Set_Values(&rec);
  EXPECT_EQ(rec.yield_strength, 0.0);
  EXPECT_STREQ(rec.name, "");
}

}  // namespace
