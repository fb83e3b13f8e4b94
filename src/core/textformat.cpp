// printf formatting of the printout's own formats without the C library's
// printf. A fixed-point number is rounded from its exact binary value with
// ties to even, as printf rounds it, so the bytes are the same; to_chars
// takes the rest, which rounds the same way.

#include "core/textformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/jc_assert.h"

namespace {

constexpr int kMaxPrecision = 40;
constexpr int kMaxWidth = 200;
constexpr int kExactPrecision = 17;  // 2^53 · 10^17 < 2^110 stays exact in 128 bits
constexpr int kFastPrecision = 9;    // 10^9 < 2^32: the decimals fit 32 bits

constexpr uint64_t kPow10[kExactPrecision + 1] = {1,
                                                  10,
                                                  100,
                                                  1000,
                                                  10000,
                                                  100000,
                                                  1000000,
                                                  10000000,
                                                  100000000,
                                                  1000000000,
                                                  10000000000,
                                                  100000000000,
                                                  1000000000000,
                                                  10000000000000,
                                                  100000000000000,
                                                  1000000000000000,
                                                  10000000000000000,
                                                  100000000000000000};

// "00" … "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The same from the product in double where that can be trusted: rounding
// keeps order, so a product above or below a half (which a double below 2^32
// holds exactly) stands for an exact value on the same side of it. Only a
// product on the half itself needs the exact value.
[[gnu::always_inline]] inline bool Scaled_Integer_By_Product(double value, int precision, uint64_t* out) {
  const double r = std::fabs(value) * double(kPow10[precision]);
  if (!(r < 4294967296.0)) return false;
  const double whole = std::floor(r);
  const double fraction = r - whole;
  if (fraction == 0.5) return false;
  *out = uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// The value times 10^precision rounded to an integer from its exact binary
// value, ties to even; false when the value is not finite or reaches 2^53
// (then the integer may not fit 64 bits).
[[gnu::always_inline]] inline bool Scaled_Integer(double value, int precision, uint64_t* out) {
  if (Scaled_Integer_By_Product(value, precision, out)) return true;
  if (!(std::fabs(value) < 9007199254740992.0)) return false;
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = int((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
  int shift = 1074;  // value = mantissa / 2^shift
  if (biased != 0) {
    mantissa |= uint64_t(1) << 52;
    shift = 1075 - biased;
  }
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPow10[precision];
  unsigned __int128 q = 0;
  if (shift == 0) {
    q = scaled;
  } else if (shift < 128) {
    q = scaled >> shift;
    const unsigned __int128 rest = scaled - (q << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  }  // else below 2^-18 of the last digit: 0
  if (q > ~uint64_t(0)) return false;
  *out = static_cast<uint64_t>(q);
  return true;
}

// The decimals: the last `count` digits of n, zeros in front.
void Put_Decimals(uint64_t n, int count, char* out) {
  int i = count;
  for (; i >= 2; i -= 2, n /= 100) std::memcpy(out + i - 2, kDigitPairs + 2 * (n % 100), 2);
  if (i == 1) out[0] = char('0' + n % 10);
}

// The same for a count known when compiling: unrolled, and its divisions by
// constants cost no division (and less in 32 bits, below 10^9).
template <int Count, class Unsigned>
[[gnu::always_inline]] inline void Put_Decimals(Unsigned n, char* out) {
  if constexpr (Count >= 2) {
    std::memcpy(out + Count - 2, kDigitPairs + 2 * (n % 100), 2);
    Put_Decimals<Count - 2>(n / 100, out);
  } else if constexpr (Count == 1) {
    out[0] = char('0' + n % 10);
  }
}

// The digits of the scaled integer with the point before the last
// `Precision` of them.
template <int Precision>
int Point_Digits(uint64_t n, char* out) {
  constexpr uint64_t unit = kPow10[Precision];
  const uint64_t whole = n / unit;
  char* o = out;
  if (whole < 10)
    *o++ = char('0' + whole);
  else
    o = std::to_chars(out, out + 20, whole).ptr;
  if constexpr (Precision > 0) {
    *o++ = '.';
    Put_Decimals<Precision>(n % unit, o);
    o += Precision;
  }
  return int(o - out);
}

[[gnu::always_inline]] inline int Point_Digits(uint64_t n, int precision, char* out) {
  switch (precision) {
    case 0: return Point_Digits<0>(n, out);
    case 1: return Point_Digits<1>(n, out);
    case 2: return Point_Digits<2>(n, out);
    case 3: return Point_Digits<3>(n, out);
    case 4: return Point_Digits<4>(n, out);
    case 5: return Point_Digits<5>(n, out);
    case 6: return Point_Digits<6>(n, out);
    default: break;
  }
  const uint64_t unit = kPow10[precision];
  char* o = std::to_chars(out, out + 20, n / unit).ptr;
  *o++ = '.';
  Put_Decimals(n % unit, precision, o);
  return int(o + precision - out);
}

// printf's "%.*f" of a value up to 2^53 with a precision of 0 to
// kFastPrecision, split into its whole part and its decimals (below
// 10^precision), rounded from the exact binary value with ties to even;
// false for any other value. The value is mantissa / 2^shift: its fraction,
// as a 64-bit binary fraction, times 10^precision gives the decimals in the
// high word and the exact rest in the low word, so one product decides the
// rounding. Below 2^-12 the fraction no longer fits 64 bits and the whole
// product is taken in 128 bits.
[[gnu::always_inline]] inline bool Fixed_Parts(uint64_t bits, int precision, uint64_t* whole, uint64_t* decimals) {
  const int biased = int((bits >> 52) & 0x7FF);
  uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (biased != 0 ? uint64_t(1) << 52 : 0);
  const int shift = biased != 0 ? 1075 - biased : 1074;
  const uint64_t unit = kPow10[precision];
  if (shift <= 0) {
    if (shift < 0) return false;  // 2^53 and beyond, infinities, NaN
    *whole = mantissa;
    *decimals = 0;
    return true;
  }
  if (shift <= 64) {
    const uint64_t fraction = shift == 64 ? mantissa : mantissa << (64 - shift);
    const unsigned __int128 scaled = static_cast<unsigned __int128>(fraction) * unit;
    uint64_t w = shift == 64 ? 0 : mantissa >> shift;
    uint64_t d = uint64_t(scaled >> 64);
    const uint64_t rest = uint64_t(scaled);
    const uint64_t half = uint64_t(1) << 63;
    // With ten to a positive power the parity is that of the decimals.
    const bool odd = ((precision == 0 ? w : d) & 1) != 0;
    if (rest > half || (rest == half && odd)) {
      if (++d == unit) {
        d = 0;
        ++w;
      }
    }
    *whole = w;
    *decimals = d;
    return true;
  }
  *whole = 0;
  // Below 10^-9 · 2^-1: zero, whatever the mantissa (mantissa · 10^9 < 2^83).
  if (shift > 83) {
    *decimals = 0;
    return true;
  }
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * unit;
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  // A rest above the half carries, and so does the half beside an odd
  // quotient; the quotient stays below 10^precision, below 2^-12 · 10^9.
  *decimals = uint64_t((scaled + (half - 1) + ((scaled >> shift) & 1)) >> shift);
  return true;
}

// The whole part's digits; most are short.
[[gnu::always_inline]] inline char* Put_Whole(uint64_t n, char* out) {
  if (n < 10) {
    *out = char('0' + n);
    return out + 1;
  }
  if (n < 100) {
    std::memcpy(out, kDigitPairs + 2 * n, 2);
    return out + 2;
  }
  if (n < 10000) {
    const uint64_t high = n / 100;
    char* o = out;
    if (high < 10) {
      *o++ = char('0' + high);
    } else {
      std::memcpy(o, kDigitPairs + 2 * high, 2);
      o += 2;
    }
    std::memcpy(o, kDigitPairs + 2 * (n % 100), 2);
    return o + 2;
  }
  return std::to_chars(out, out + 20, n).ptr;
}

template <int Precision>
[[gnu::always_inline]] inline int Put_Parts(uint64_t whole, uint64_t decimals, char* out) {
  char* o = Put_Whole(whole, out);
  if constexpr (Precision > 0) {
    *o++ = '.';
    Put_Decimals<Precision>(uint32_t(decimals), o);
    o += Precision;
  }
  return int(o - out);
}

// printf's "%.*f" of the value without its sign for a precision up to
// kFastPrecision and a value below 2^53; -1 (nothing written) otherwise.
[[gnu::always_inline]] inline int Unsigned_Fixed_Fast(uint64_t bits, int precision, char* out) {
  uint64_t whole, decimals;
  if (precision < 0 || precision > kFastPrecision || !Fixed_Parts(bits, precision, &whole, &decimals)) return -1;
  switch (precision) {
    case 0: return Put_Parts<0>(whole, decimals, out);
    case 1: return Put_Parts<1>(whole, decimals, out);
    case 2: return Put_Parts<2>(whole, decimals, out);
    case 3: return Put_Parts<3>(whole, decimals, out);
    case 4: return Put_Parts<4>(whole, decimals, out);
    case 5: return Put_Parts<5>(whole, decimals, out);
    case 6: return Put_Parts<6>(whole, decimals, out);
    case 7: return Put_Parts<7>(whole, decimals, out);
    case 8: return Put_Parts<8>(whole, decimals, out);
    default: return Put_Parts<9>(whole, decimals, out);
  }
}

// printf's "%.*f" of a number without its sign.
int Unsigned_Fixed(double value, int precision, char* out, size_t room) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int fast = Unsigned_Fixed_Fast(bits, precision, out);
  if (fast >= 0) return fast;
  uint64_t n;
  if (precision <= kExactPrecision && Scaled_Integer(value, precision, &n)) return Point_Digits(n, precision, out);
  return int(std::to_chars(out, out + room, std::fabs(value), std::chars_format::fixed, precision).ptr - out);
}

// printf's "%.*g" of a number without its sign (precision at least 1):
// the value rounded to `precision` significant digits, exponent X; from
// -4 up to precision - 1 written as fixed point with precision - 1 - X
// decimals, trailing zeros dropped. Its exponent comes from the rounding
// itself: a first guess is taken again until the rounded value has exactly
// `precision` digits. The exponent form and what the exact rounding cannot
// serve go to to_chars.
int Unsigned_General(double value, int precision, char* out, size_t room) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) {
    out[0] = '0';
    return 1;
  }
  if (std::isfinite(magnitude) && precision <= kExactPrecision) {
    int exponent = int(std::floor(std::log10(magnitude)));
    for (int tries = 0; tries < 3 && exponent >= -4 && exponent < precision; ++tries) {
      const int decimals = precision - 1 - exponent;
      uint64_t n;
      if (decimals > kExactPrecision || !Scaled_Integer(magnitude, decimals, &n)) break;
      if (n >= kPow10[precision]) {
        ++exponent;  // rounded up to the next power of ten
        continue;
      }
      if (n < kPow10[precision - 1]) {
        --exponent;
        continue;
      }
      int length = Point_Digits(n, decimals, out);
      if (decimals > 0) {
        while (out[length - 1] == '0') --length;
        if (out[length - 1] == '.') --length;
      }
      return length;
    }
  }
  return int(std::to_chars(out, out + room, magnitude, std::chars_format::general, precision).ptr - out);
}

// One conversion of the fast set, parsed.
struct Conversion {
  char kind = 0;  // 'd', 'u', 'x', 's', 'c', 'f', 'g'
  bool is_long = false;
  bool left = false;   // '-'
  bool zero = false;   // '0'
  bool plus = false;   // '+'
  bool space = false;  // ' '
  int width = 0;
  int precision = -1;  // -1: none given
  const char* next = nullptr;
};

bool Numeric(char kind) { return kind == 'd' || kind == 'f' || kind == 'g'; }

// The conversion at p (just after '%'); kind 0 when it is not one of ours.
Conversion Parse(const char* p) {
  Conversion c;
  // The printout's most frequent conversion first.
  if (p[0] == 'l' && p[1] == 'f') {
    c.kind = 'f';
    c.is_long = true;
    c.next = p + 2;
    return c;
  }
  for (;; ++p) {
    if (*p == '-') c.left = true;
    else if (*p == '0') c.zero = true;
    else if (*p == '+') c.plus = true;
    else if (*p == ' ') c.space = true;
    else break;
  }
  while (*p >= '0' && *p <= '9') {
    c.width = c.width * 10 + (*p - '0');
    if (c.width > kMaxWidth) return Conversion{};
    ++p;
  }
  if (*p == '.') {
    ++p;
    c.precision = 0;
    while (*p >= '0' && *p <= '9') {
      c.precision = c.precision * 10 + (*p - '0');
      if (c.precision > kMaxPrecision) return Conversion{};
      ++p;
    }
  }
  if (*p == 'l') {
    c.is_long = true;
    ++p;
  }
  switch (*p) {
    case 'd':
    case 'i': c.kind = 'd'; break;
    case 's': c.kind = c.is_long ? 0 : 's'; break;
    case 'c': c.kind = c.is_long ? 0 : 'c'; break;
    case 'u': c.kind = 'u'; break;
    case 'x': c.kind = 'x'; break;
    case 'f': c.kind = 'f'; break;
    case 'g': c.kind = 'g'; break;
    default: return Conversion{};
  }
  // What printf does with these beside the others is left to printf.
  if (c.precision >= 0 && c.kind != 'f' && c.kind != 'g') return Conversion{};
  if ((c.plus || c.space) && !Numeric(c.kind)) return Conversion{};
  if (c.zero && (c.kind == 's' || c.kind == 'c')) return Conversion{};
  c.next = p + 1;
  return c;
}

// The text being formatted: pieces gather in a buffer on the stack and go
// to the string in one append, most lines at the end.
class Sink {
 public:
  // The first and the last word of the count, which cover it between them.
  template <class Word>
  [[gnu::always_inline]] static void Copy_Ends(char* to, const char* from, size_t count) {
    Word first, last;
    std::memcpy(&first, from, sizeof first);
    std::memcpy(&last, from + count - sizeof last, sizeof last);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + count - sizeof last, &last, sizeof last);
  }
  // Most pieces are a few bytes: copied in place by overlapping words
  // instead of a call.
  [[gnu::always_inline]] static void Copy(char* to, const char* from, size_t count) {
    if (count > 16) {
      std::memcpy(to, from, count);
    } else if (count >= 8) {
      Copy_Ends<uint64_t>(to, from, count);
    } else if (count >= 4) {
      Copy_Ends<uint32_t>(to, from, count);
    } else if (count > 0) {
      to[0] = from[0];
      to[count / 2] = from[count / 2];
      to[count - 1] = from[count - 1];
    }
  }

  explicit Sink(std::string* out) : out_(out) {}
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  ~Sink() { Flush(); }
  [[gnu::always_inline]] void Put(const char* bytes, size_t count) {
    if (used_ + count > sizeof buffer_) {
      Flush();
      if (count > sizeof buffer_) {
        out_->append(bytes, count);
        return;
      }
    }
    Copy(buffer_ + used_, bytes, count);
    used_ += count;
  }
  void Put(char c, size_t count) {
    while (count > 0) {
      if (used_ == sizeof buffer_) Flush();
      const size_t n = std::min(count, sizeof buffer_ - used_);
      std::memset(buffer_ + used_, c, n);
      used_ += n;
      count -= n;
    }
  }
  void Flush() {
    out_->append(buffer_, used_);
    used_ = 0;
  }

 private:
  std::string* out_;
  char buffer_[480];
  size_t used_ = 0;
};

// A field (its sign or prefix, then the rest) placed in the width as
// printf places it.
void Put_Field(Sink* out, const Conversion& c, const char* text, int sign_length, int length, bool zero_pad) {
  const int fill = c.width - length;
  if (fill <= 0) {
    out->Put(text, size_t(length));
    return;
  }
  if (c.left) {
    out->Put(text, size_t(length));
    out->Put(' ', size_t(fill));
  } else if (zero_pad) {
    out->Put(text, size_t(sign_length));
    out->Put('0', size_t(fill));
    out->Put(text + sign_length, size_t(length - sign_length));
  } else {
    out->Put(' ', size_t(fill));
    out->Put(text, size_t(length));
  }
}

// The sign printf writes before a number: '-', or '+' or ' ' when asked
// for; its length.
int Put_Sign(bool negative, const Conversion& c, char* sign) {
  if (negative) sign[0] = '-';
  else if (c.plus) sign[0] = '+';
  else if (c.space) sign[0] = ' ';
  else return 0;
  return 1;
}

// False when printf must write it (a value that is not finite in a width
// or with flags, where printf pads differently).
bool Put_Double(Sink* out, const Conversion& c, double value) {
  const bool finite = std::isfinite(value);
  if (!finite && (c.width != 0 || c.plus || c.space)) return false;
  char text[1 + 320 + kMaxPrecision];
  const int s = Put_Sign(std::signbit(value), c, text);
  int n;
  if (c.kind == 'f') {
    n = Unsigned_Fixed(value, c.precision < 0 ? 6 : c.precision, text + s, sizeof text - 1);
  } else {
    // printf takes a precision of 0 as 1 for %g.
    const int precision = c.precision < 0 ? 6 : (c.precision == 0 ? 1 : c.precision);
    n = Unsigned_General(value, precision, text + s, sizeof text - 1);
  }
  Put_Field(out, c, text, s, s + n, c.zero && finite);
  return true;
}

template <class T>
void Put_Unsigned(Sink* out, const Conversion& c, T value, bool negative) {
  char text[1 + 24];
  const int s = Put_Sign(negative, c, text);
  const std::to_chars_result r = std::to_chars(text + s, text + sizeof text, value, c.kind == 'x' ? 16 : 10);
  Put_Field(out, c, text, s, int(r.ptr - text), c.zero);
}

template <class T>
void Put_Signed(Sink* out, const Conversion& c, T value) {
  using U = std::make_unsigned_t<T>;
  const bool negative = value < 0;
  const U magnitude = negative ? U(0) - U(value) : U(value);
  Put_Unsigned(out, c, magnitude, negative);
}

// One argument of the fast set into the text; false when printf must write
// it. A %c of 0 is told through *nul.
bool Put_Argument(Sink* out, const Conversion& c, va_list args, bool* nul) {
  switch (c.kind) {
    case 'd':
      if (c.is_long)
        Put_Signed(out, c, va_arg(args, long));
      else
        Put_Signed(out, c, va_arg(args, int));
      return true;
    case 'u':
    case 'x':
      if (c.is_long)
        Put_Unsigned(out, c, va_arg(args, unsigned long), false);
      else
        Put_Unsigned(out, c, va_arg(args, unsigned), false);
      return true;
    case 'c': {
      const char ch = static_cast<char>(va_arg(args, int));
      if (ch == '\0') *nul = true;
      Put_Field(out, c, &ch, 0, 1, false);
      return true;
    }
    case 'f':
    case 'g': return Put_Double(out, c, va_arg(args, double));
    case 's': {
      const char* s = va_arg(args, const char*);
      if (!s) return false;  // a null string: left to printf's own text
      Put_Field(out, c, s, 0, int(std::strlen(s)), false);
      return true;
    }
    default: return false;
  }
}

// A format taken apart once: its literal pieces and its conversions.
struct Step {
  uint32_t literal;  // offset of the literal text before the conversion
  uint32_t length;   // its length
  Conversion c;      // kind 0: the literal alone
};

struct ParsedFormat {
  const char* key = nullptr;
  bool parsed = false;  // false: seen once, not yet taken apart
  bool fast = false;    // every conversion is of the fast set
  std::string text;     // the format's bytes, to tell a new text at the same address
  std::vector<Step> steps;
};

// Takes the format apart into f; f->fast false at the first conversion not
// of the fast set.
[[gnu::noinline]] void Take_Apart(const char* format, ParsedFormat* f) {
  f->text.assign(format);
  f->steps.clear();
  f->fast = false;
  for (const char* p = format;;) {
    const char* q = strchrnul(p, '%');
    Step step{uint32_t(p - format), uint32_t(q - p), Conversion{}};
    if (!*q) {
      f->steps.push_back(step);
      f->fast = true;
      return;
    }
    if (q[1] == '%') {
      ++step.length;  // the first '%' ends the literal
      f->steps.push_back(step);
      p = q + 2;
      continue;
    }
    step.c = Parse(q + 1);
    if (step.c.kind == 0) return;
    f->steps.push_back(step);
    p = step.c.next;
  }
}

// Formats are literals, written again and again: each is taken apart the
// second time it is seen at its address, and found again when the address
// still holds the same text. A printout cycles through some hundreds of
// formats: the table holds many more, so that they seldom push each other
// out.
constexpr int kParsedBits = 12;
thread_local std::unique_ptr<ParsedFormat[]> t_parsed;

const ParsedFormat* Parsed_Format(const char* format) {
  if (!t_parsed) t_parsed.reset(new ParsedFormat[size_t(1) << kParsedBits]);
  const uintptr_t a = reinterpret_cast<uintptr_t>(format);
  ParsedFormat& f = t_parsed[(a * 0x9E3779B97F4A7C15ull) >> (64 - kParsedBits)];
  if (f.key != format) {
    f.key = format;
    f.parsed = false;
    return nullptr;
  }
  if (f.parsed) {
    const size_t n = f.text.size();
    if (std::strncmp(f.text.data(), format, n) == 0 && format[n] == '\0') return &f;
  }
  f.parsed = true;
  Take_Apart(format, &f);
  return &f;
}

// The formats of the fast set into text; false (text partly written) at the
// first conversion that is not.
bool Format_Fast(std::string* text, const char* format, va_list args, bool* nul) {
  Sink sink(text);
  Sink* out = &sink;
  if (const ParsedFormat* f = Parsed_Format(format)) {
    if (!f->fast) return false;
    const char* base = format;
    for (const Step& s : f->steps) {
      out->Put(base + s.literal, s.length);
      if (s.c.kind != 0 && !Put_Argument(out, s.c, args, nul)) return false;
    }
    return true;
  }
  for (const char* p = format;;) {
    // The printout's texts are long between their conversions.
    const char* q = strchrnul(p, '%');
    out->Put(p, size_t(q - p));
    if (!*q) return true;
    if (q[1] == '%') {
      out->Put("%", 1);
      p = q + 2;
      continue;
    }
    const Conversion c = Parse(q + 1);
    if (!Put_Argument(out, c, args, nul)) return false;
    p = c.next;
  }
}

}  // namespace

int Text_Fixed(char* out, double value, int precision) {
  if (JC_NEVER(!out)) return 0;
  if (precision < 0) precision = 6;
  if (precision > kMaxPrecision) precision = kMaxPrecision;
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // The sign bit: "-0.00" for a negative value that rounds to zero, as
  // printf writes it.
  const int s = int(bits >> 63);
  out[0] = '-';  // no sign: the digits write over it
  const int fast = Unsigned_Fixed_Fast(bits, precision, out + s);
  if (fast >= 0) return s + fast;
  return s + Unsigned_Fixed(value, precision, out + s, TEXT_FIXED_ROOM - 1);
}

int Text_Format_Append(std::string* out, const char* format, va_list args) {
  bool nul = false;
  return Text_Format_Append(out, format, args, &nul);
}

int Text_Format_Append(std::string* out, const char* format, va_list args, bool* nul) {
  if (JC_NEVER(!out || !format || !nul)) return -1;
  *nul = false;
  const size_t start = out->size();
  va_list fast;
  va_copy(fast, args);
  const bool done = Format_Fast(out, format, fast, nul);
  va_end(fast);
  if (done) return static_cast<int>(out->size() - start);
  *nul = false;
  out->resize(start);
  va_list measure;
  va_copy(measure, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (n < 0) return n;
  out->resize(start + static_cast<size_t>(n) + 1);
  va_list again;
  va_copy(again, args);
  std::vsnprintf(out->data() + start, static_cast<size_t>(n) + 1, format, again);
  va_end(again);
#pragma GCC diagnostic pop
  out->resize(start + static_cast<size_t>(n));
  *nul = std::memchr(out->data() + start, '\0', size_t(n)) != nullptr;
  return n;
}
