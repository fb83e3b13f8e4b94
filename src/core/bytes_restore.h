#pragma once
// Puts a record of trivially copyable bytes back to a kept image by copying
// only the stretches that differ: a run that changes a small part of a large
// record between two uses pays for comparing it, not for writing it whole.

#include <cstddef>
#include <cstring>

inline constexpr size_t BYTES_RESTORE_STRETCH = 256;

// After the call the n bytes at dst equal those at src (which must not
// overlap them).
inline void Bytes_Restore(void* dst, const void* src, size_t n) {
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  for (size_t at = 0; at < n; at += BYTES_RESTORE_STRETCH) {
    const size_t k = n - at < BYTES_RESTORE_STRETCH ? n - at : BYTES_RESTORE_STRETCH;
    if (std::memcmp(d + at, s + at, k) != 0) std::memcpy(d + at, s + at, k);
  }
}
