#pragma once
// JC_ASSERT(condition): what a caller must never pass, checked where the
// code relies on it. A quiet guard (`if (!x) return`) answers a legal empty
// input and a caller's bug alike; an assertion stops at the bug with the
// place and the condition, so the tests and the sanitizer pass find it.
//
// On in builds without NDEBUG and in the sanitizer builds (gcc defines
// __SANITIZE_ADDRESS__ there, whatever the build type); off in Release,
// where the condition is not evaluated and the program goes on as before.
// A condition must therefore have no effect of its own.

#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define JC_ASSERTS_ON 1
#else
#define JC_ASSERTS_ON 0
#endif

[[noreturn]] inline void Jc_Assert_Failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: JC_ASSERT(%s) failed\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

// JC_NEVER(condition): a guard against what a caller must never pass that
// Release keeps as a quiet guard, for a place where going on after the bug
// would do harm (`if (JC_NEVER(!list)) return;`). Asserted like JC_ASSERT.
#if JC_ASSERTS_ON
#define JC_NEVER(condition) ((condition) ? (Jc_Assert_Failed("never " #condition, __FILE__, __LINE__), true) : false)
#else
#define JC_NEVER(condition) (condition)
#endif

#if JC_ASSERTS_ON
#define JC_ASSERT(condition) ((condition) ? static_cast<void>(0) : Jc_Assert_Failed(#condition, __FILE__, __LINE__))
#else
// Still compiled, so that an assertion cannot rot unseen in Release.
#define JC_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
