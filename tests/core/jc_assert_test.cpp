// JC_ASSERT stops at a caller's bug with the place and the condition, and
// passes a kept promise by without a word. This file compiles it as the
// debug and sanitizer builds do, whatever the build type of the tests.
#undef NDEBUG
#include "core/jc_assert.h"

#include <gtest/gtest.h>

namespace {

int Checked_Half(int even) {
  JC_ASSERT(even % 2 == 0);
  return even / 2;
}

TEST(JcAssertOn, AKeptPromisePassesAndABrokenOneStopsWithItsPlace) {
  static_assert(JC_ASSERTS_ON == 1);
  EXPECT_EQ(Checked_Half(8), 4);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Checked_Half(7), "jc_assert_test.cpp:[0-9]+: JC_ASSERT\\(even % 2 == 0\\) failed");
}

int Guarded_Length(const char* text) {
  if (JC_NEVER(!text)) return 0;
  int n = 0;
  while (text[n]) ++n;
  return n;
}

TEST(JcAssertOn, ANeverGuardPassesAGoodInputAndStopsAtABadOne) {
  EXPECT_EQ(Guarded_Length("abc"), 3);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Guarded_Length(nullptr), "JC_ASSERT\\(never !text\\) failed");
}

}  // namespace
