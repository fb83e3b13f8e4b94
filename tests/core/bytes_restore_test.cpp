// Putting a record back to its kept image by the stretches that differ:
// whatever was changed, and wherever, the record ends equal to the image,
// and bytes beyond the record are never touched.

#include "core/bytes_restore.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

struct Case {
  size_t size;
  std::vector<size_t> changed;  // bytes written between two restores
};

TEST(BytesRestore, TheRecordEndsEqualToItsImage) {
  constexpr size_t S = BYTES_RESTORE_STRETCH;
  const Case cases[] = {
      {0, {}},                                  // nothing to restore
      {1, {0}},                                 // shorter than a stretch
      {S, {S - 1}},                             // the last byte of the only stretch
      {S + 1, {S}},                             // a tail of one byte
      {3 * S + 17, {0, S - 1, S, 2 * S + 5}},   // stretch edges and a middle one
      {3 * S + 17, {3 * S + 16}},               // the last byte of the tail
      {5 * S, {}},                              // already equal
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> image(c.size), record(c.size + 8, 0xEE);
    for (size_t i = 0; i < c.size; ++i) image[i] = static_cast<unsigned char>(i * 7 + 3);
    Bytes_Restore(record.data(), image.data(), c.size);  // from a record not yet equal at all
    for (size_t i : c.changed) record[i] ^= 0x40;
    Bytes_Restore(record.data(), image.data(), c.size);
    for (size_t i = 0; i < c.size; ++i) ASSERT_EQ(record[i], image[i]) << "size " << c.size << ", byte " << i;
    for (size_t i = c.size; i < record.size(); ++i) ASSERT_EQ(record[i], 0xEE) << "size " << c.size << ", beyond";
  }
}

TEST(BytesRestore, ClearedEndsZeroAndNothingBeyond) {
  constexpr size_t S = BYTES_RESTORE_STRETCH;
  for (size_t size : {size_t{0}, size_t{1}, S - 1, S, 2 * S + 3}) {
    std::vector<unsigned char> record(size + 8, 0xEE);
    Bytes_Clear(record.data(), size);
    if (size > 0) record[size - 1] = 1;  // a stray byte at the very end
    Bytes_Clear(record.data(), size);
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(record[i], 0) << "size " << size << ", byte " << i;
    for (size_t i = size; i < record.size(); ++i) ASSERT_EQ(record[i], 0xEE) << "size " << size << ", beyond";
  }
}

}  // namespace
