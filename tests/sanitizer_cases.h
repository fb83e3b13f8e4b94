#pragma once
// The tests that walk every entry of a large table (every rolled section of
// the profile file) take every kSanitizerStride-th entry in the sanitizer
// build, where each case costs about three times as long; the plain pass
// walks them all. Never fewer than one.

#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::size_t kSanitizerStride = 5;
#else
inline constexpr std::size_t kSanitizerStride = 1;
#endif

template <typename T>
std::vector<T> Sanitizer_Sample(const std::vector<T>& all) {
  std::vector<T> kept;
  for (std::size_t i = 0; i < all.size(); i += kSanitizerStride) kept.push_back(all[i]);
  return kept;
}
