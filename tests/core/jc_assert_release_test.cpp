// In Release JC_ASSERT is off: the condition is compiled but never
// evaluated, and the program goes on as it did before the assertion.
#ifndef NDEBUG
#define NDEBUG
#endif
#include "core/jc_assert.h"

#include <gtest/gtest.h>

namespace {

TEST(JcAssertRelease, TheConditionIsNotEvaluated) {
#if JC_ASSERTS_ON
  GTEST_SKIP() << "a sanitizer build keeps the assertions on";
#else
  int evaluated = 0;
  JC_ASSERT(++evaluated == 0);
  EXPECT_EQ(evaluated, 0);
  // The guard stays a guard.
  const char* none = nullptr;
  EXPECT_TRUE(JC_NEVER(none == nullptr));
#endif
}

}  // namespace
