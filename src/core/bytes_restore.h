#pragma once
// Puts a record of trivially copyable bytes back to a kept image (or to
// zero) by writing only the stretches that differ: a run that changes a
// small part of a large record between two uses pays for comparing it, not
// for writing it whole.

#include <cstddef>
#include <cstring>

inline constexpr size_t BYTES_RESTORE_STRETCH = 1024;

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

// After the call the n bytes at dst are zero.
inline void Bytes_Clear(void* dst, size_t n) {
  static constexpr unsigned char kZero[BYTES_RESTORE_STRETCH] = {};
  auto* d = static_cast<unsigned char*>(dst);
  for (size_t at = 0; at < n; at += BYTES_RESTORE_STRETCH) {
    const size_t k = n - at < BYTES_RESTORE_STRETCH ? n - at : BYTES_RESTORE_STRETCH;
    if (std::memcmp(d + at, kZero, k) != 0) std::memset(d + at, 0, k);
  }
}
