// Graphic records without a format: the pieces go into the buffer, which
// goes to the stream when it is full and at the end.

#include "core/textline.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/stdio_table.h"
#include "core/textformat.h"

static_assert(sizeof(TextFixedMemo::Slot) == 32);
static_assert(sizeof(TextFixedMemo::Slot::text) <= TEXT_FIXED_ROOM);

constinit thread_local TextFixedMemo t_text_fixed_memo{};

void TextLine::Bytes(const char* bytes, size_t n) {
  if (n > sizeof buffer_) {
    Write();
    if (Stdio_Write_Bytes(stream_, bytes, n) < 0) failed_ = true;
    return;
  }
  Room(n);
  std::memcpy(buffer_ + used_, bytes, n);
  used_ += n;
}

char* Text_Int_Long(char* out, int value) { return std::to_chars(out, out + 11, value).ptr; }

namespace {

// The text made into out and kept in its slot.
int Make_And_Keep(char* out, uint64_t bits, int precision) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  const bool kept = precision >= -1 && precision <= 1000;
  TextFixedMemo::Slot& slot = t_text_fixed_memo.slots[TextFixedMemo::Index(bits)];
  const int n = Text_Fixed(out, value, precision);
  if (kept && size_t(n) <= sizeof slot.text) {
    slot.bits = bits;
    slot.precision = int16_t(precision + 2);
    slot.length = uint8_t(n);
    std::memcpy(slot.text, out, size_t(n));
  }
  return n;
}

}  // namespace

size_t Text_Fixed_Made(char* out, uint64_t bits, int precision) {
  return size_t(Make_And_Keep(out, bits, precision));
}

bool TextLine::Write() {
  if (stream_ && used_ > 0 && Stdio_Write_Bytes(stream_, buffer_, used_) < 0) failed_ = true;
  used_ = 0;
  return !failed_;
}
