#pragma once
// A line of a file built piece by piece without a format, for the graphic
// records that write hundreds of thousands of numbers: texts, integers as
// printf's "%d" and numbers as its "%lf" (or "%.*f") write them, gathered
// and written to the stream in large pieces through the program's reporting
// writer. With a null stream nothing is formatted or written.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/textformat.h"

// The numbers written last, by their bits and precision. A drawing writes
// most points more than once (the end of one line starts the next, an arc
// traces the circle filled under it), and copying a text costs a fraction of
// making it: the same bits give the same text.
struct TextFixedMemo {
  struct Slot {
    uint64_t bits;
    int16_t precision;  // as asked, plus 2; 0 marks an empty slot
    uint8_t length;
    char text[21];
  };
  static constexpr int kIndexBits = 12;
  static size_t Index(uint64_t bits) { return size_t((bits * 0x9E3779B97F4A7C15u) >> (64 - kIndexBits)); }
  Slot slots[size_t(1) << kIndexBits];  // by the top bits of the bits' hash
};
extern constinit thread_local TextFixedMemo t_text_fixed_memo;

// The text TextLine::Fixed writes, into out (TEXT_FIXED_ROOM bytes) through
// the same memo; its length.
size_t Text_Fixed_Made(char* out, uint64_t bits, int precision);
inline size_t Text_Fixed_Kept(char* out, double value, int precision = 6) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const TextFixedMemo::Slot& slot = t_text_fixed_memo.slots[TextFixedMemo::Index(bits)];
  if (slot.bits == bits && slot.precision - 2 == precision && slot.precision != 0) {
    std::memcpy(out, slot.text, sizeof slot.text);
    return slot.length;
  }
  return Text_Fixed_Made(out, bits, precision);
}

// printf's "%d" of the value at out (room for 11 bytes); the end of the text.
char* Text_Int_Long(char* out, int value);
inline char* Text_Int(char* out, int value) {
  // Most records' pens, kinds and counts have one or two digits, the plot
  // file's entity and point numbers four or five.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const unsigned v = unsigned(value);
  if (v < 10) {
    out[0] = char('0' + v);
    return out + 1;
  }
  if (v < 100) {
    std::memcpy(out, kPairs + 2 * v, 2);
    return out + 2;
  }
  if (v < 1000) {
    out[0] = char('0' + v / 100);
    std::memcpy(out + 1, kPairs + 2 * (v % 100), 2);
    return out + 3;
  }
  if (v < 10000) {
    std::memcpy(out, kPairs + 2 * (v / 100), 2);
    std::memcpy(out + 2, kPairs + 2 * (v % 100), 2);
    return out + 4;
  }
  if (v < 100000) {
    const unsigned low = v % 10000;
    out[0] = char('0' + v / 10000);
    std::memcpy(out + 1, kPairs + 2 * (low / 100), 2);
    std::memcpy(out + 3, kPairs + 2 * (low % 100), 2);
    return out + 5;
  }
  return Text_Int_Long(out, value);
}

// The n bytes at out; their end.
inline char* Text_Put(char* out, const char* bytes, size_t n) {
  std::memcpy(out, bytes, n);
  return out + n;
}

class TextLine {
 public:
  explicit TextLine(FILE* stream) : stream_(stream) {}
  TextLine(const TextLine&) = delete;
  TextLine& operator=(const TextLine&) = delete;
  ~TextLine() { Write(); }

  TextLine& Text(const char* text) {
    // A literal's length is known when compiling.
    if (stream_ && text) Bytes(text, std::strlen(text));  // no stream or null text: the line writes nothing
    return *this;
  }
  TextLine& Char(char c) {
    if (!stream_) return *this;  // no stream: the line writes nothing
    if (used_ == sizeof buffer_) Write();
    buffer_[used_++] = c;
    return *this;
  }
  TextLine& Int(int value) {
    if (!stream_) return *this;  // no stream: the line writes nothing
    Room(12);
    used_ = size_t(Text_Int(buffer_ + used_, value) - buffer_);
    return *this;
  }
  // A number written before is a copy of its slot, in the caller.
  TextLine& Fixed(double value, int precision = 6) {
    if (!stream_) return *this;  // no stream: the line writes nothing
    Room(TEXT_FIXED_ROOM);
    used_ += Text_Fixed_Kept(buffer_ + used_, value, precision);
    return *this;
  }
  // Bytes made elsewhere, such as a point's text made once for two records.
  TextLine& Piece(const char* bytes, size_t n) {
    if (!stream_) return *this;  // no stream: the line writes nothing
    if (used_ + n > sizeof buffer_) return Bytes(bytes, n), *this;
    std::memcpy(buffer_ + used_, bytes, n);
    used_ += n;
    return *this;
  }
  // At most n bytes made in one go by make(out), which returns the end of
  // what it made: in the line's buffer, or apart when n exceeds it.
  template <class Make>
  TextLine& Made(size_t n, Make make) {
    if (!stream_) return *this;  // no stream: the line writes nothing
    if (n <= sizeof buffer_) {
      Room(n);
      used_ = size_t(make(buffer_ + used_) - buffer_);
    } else {
      const std::unique_ptr<char[]> apart(new char[n]);
      Bytes(apart.get(), size_t(make(apart.get()) - apart.get()));
    }
    return *this;
  }
  // Writes what is gathered; false when the stream took less.
  bool Write();

 private:
  void Room(size_t count) {
    if (used_ + count > sizeof buffer_) Write();
  }
  void Bytes(const char* bytes, size_t n);

  FILE* stream_;
  char buffer_[2048];
  size_t used_ = 0;
  bool failed_ = false;
};
