// A number is taken byte by byte exactly as glibc's scanf takes it (which
// bytes it consumes, the one byte it puts back, what it refuses). Its value
// is the correctly rounded one strtod gives: computed exactly while the
// digits are read where that is possible, else by from_chars, strtod and
// strtol on the bytes taken. The common plain decimal that ends on a blank
// inside the stream's read-ahead buffer is read there in place, through the
// buffer pointers of glibc's FILE, which getc itself reads.

#include "core/numscan.h"

#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <string>

namespace {

// The bytes of one number; long ones spill to the heap as scanf's buffer grows.
class Token {
 public:
  void Add(int c) {
    if (!spilled_ && n_ < kSmall - 1) {
      small_[n_++] = char(c);
      return;
    }
    if (!spilled_) big_.assign(small_, size_t(n_));
    spilled_ = true;
    big_.push_back(char(c));
    ++n_;
  }
  int Size() const { return n_; }
  char Last() const { return n_ == 0 ? 0 : spilled_ ? big_.back() : small_[n_ - 1]; }
  const char* Text() {
    if (spilled_) return big_.c_str();
    small_[n_] = 0;
    return small_;
  }

 private:
  static constexpr int kSmall = 64;
  char small_[kSmall];
  std::string big_;
  int n_ = 0;
  bool spilled_ = false;
};

bool Is_Space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool Is_Digit(int c) { return c >= '0' && c <= '9'; }
bool Is_Hex_Digit(int c) { return Is_Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int Lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

int Next(FILE* f) { return getc_unlocked(f); }

// ungetc of the byte just taken: glibc's stream steps back over it when it is
// still in the buffer, as here, and clears the end flag.
void Unread(FILE* f, int c) {
  if (f->_IO_read_ptr > f->_IO_read_base && (unsigned char)f->_IO_read_ptr[-1] == c) {
    --f->_IO_read_ptr;
    f->_flags &= ~_IO_EOF_SEEN;
    return;
  }
  std::ungetc(c, f);
}

// The first byte after blanks, taken from the stream (EOF at its end).
int Skip_Space(FILE* f) {
  int c;
  do c = Next(f);
  while (Is_Space(c));
  return c;
}

// At most 19 significant digits whose integer is exact in a double, scaled
// by at most 22 powers of ten: one multiplication or division of two exact
// doubles, rounded once, is the correctly rounded value strtod gives
// (Clinger's fast path). False for any other number.
[[gnu::always_inline]] inline bool Exact_Scaled(unsigned long long digits, int power, bool negative, double* value) {
  static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits > (1ULL << 53) || power < -22 || power > 22) return false;
  double v = double(digits);
  if (digits != 0) v = power < 0 ? v / kPowers[-power] : v * kPowers[power];
  *value = negative ? -v : v;
  return true;
}

// The digits of a decimal number as they are read: the significant ones as
// an integer, the power of ten it is scaled by.
struct Decimal {
  unsigned long long digits = 0;
  int count = 0;  // significant digits, leading zeros not counted
  int scale = 0;
  int exponent = 0;
  bool exponent_down = false;
  bool fraction = false;

  void Digit(int c) {
    if (fraction) --scale;
    if (digits == 0 && c == '0') return;
    if (++count <= 19) digits = digits * 10 + unsigned(c - '0');
  }
  void Exponent_Digit(int c) {
    if (exponent < 100000) exponent = exponent * 10 + (c - '0');
  }
  bool Value(bool negative, double* value) const {
    if (digits == 0) {
      *value = negative ? -0.0 : 0.0;
      return true;
    }
    return count <= 19 && Exact_Scaled(digits, scale + (exponent_down ? -exponent : exponent), negative, value);
  }
};

// 1 with the value, 0 when the bytes taken hold no number.
int Convert_Double(Token* t, bool plain, double* value) {
  const char* text = t->Text();
  if (plain) {
    // from_chars reads neither a plus sign nor an unfinished exponent,
    // which strtod leaves unread; the value is the same.
    const char* begin = text + (text[0] == '+' ? 1 : 0);
    const char* end = text + t->Size();
    if (end - begin >= 2 && (end[-1] == '+' || end[-1] == '-') && Lower(end[-2]) == 'e') end -= 2;
    else if (end > begin && Lower(end[-1]) == 'e') --end;
    double v;
    auto r = std::from_chars(begin, end, v, std::chars_format::general);
    if (r.ec == std::errc() && r.ptr == end) {
      *value = v;
      return 1;
    }
  }
  char* stop = nullptr;
  double v = std::strtod(text, &stop);
  if (stop == text) return 0;
  *value = v;
  return 1;
}

// The letters after the first of "nan" or "inf[inity]"; 0 on the first
// byte that differs, which stays taken as scanf leaves it.
int Special_Double(FILE* f, int c, Token* t, double* value) {
  t->Add(c);
  const char* rest = Lower(c) == 'n' ? "an" : "nf";
  for (const char* p = rest; *p; ++p) {
    c = Next(f);
    if (c == EOF || Lower(c) != *p) return 0;
    t->Add(c);
  }
  if (Lower(t->Last()) == 'f') {
    c = Next(f);
    if (Lower(c) == 'i') {
      t->Add(c);
      for (const char* p = "nity"; *p; ++p) {
        c = Next(f);
        if (c == EOF || Lower(c) != *p) return 0;
        t->Add(c);
      }
    } else if (c != EOF) {
      Unread(f, c);
    }
  }
  return Convert_Double(t, false, value);
}

// c: the first byte after the blanks.
int Read_Double(FILE* f, int c, double* value) {
  if (c == EOF) return EOF;
  Token t;
  int sign = 0;
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    t.Add(c);
    sign = 1;
    c = Next(f);
    if (c == EOF) return 0;
  }
  if (Lower(c) == 'n' || Lower(c) == 'i') return Special_Double(f, c, &t, value);
  bool hex = false, digit = false, dot = false, exponent = false;
  int exponent_char = 'e';
  Decimal d;
  if (c == '0') {
    t.Add(c);
    c = Next(f);
    if (Lower(c) == 'x') {
      t.Add(c);
      hex = true;
      exponent_char = 'p';
      c = Next(f);
    } else {
      digit = true;
    }
  }
  while (c != EOF) {
    if (Is_Digit(c)) {
      t.Add(c);
      digit = true;
      if (exponent) d.Exponent_Digit(c);
      else d.Digit(c);
    } else if (hex && !exponent && Is_Hex_Digit(c)) {
      t.Add(c);
      digit = true;
    } else if (exponent && t.Last() == exponent_char && (c == '-' || c == '+')) {
      t.Add(c);
      d.exponent_down = c == '-';
    } else if (digit && !exponent && Lower(c) == exponent_char) {
      t.Add(exponent_char);
      exponent = dot = true;
    } else if (!dot && c == '.') {
      t.Add(c);
      dot = d.fraction = true;
    } else {
      Unread(f, c);
      break;
    }
    c = Next(f);
  }
  if (t.Size() == sign || (hex && t.Size() == 2 + sign)) return 0;
  if (!hex && digit && d.Value(negative, value)) return 1;
  return Convert_Double(&t, !hex, value);
}

// Decimal digits as %d and %lld take them; long_value: strtol's value,
// which %d then cuts to int as glibc does.
int Read_Integer(FILE* f, int c, long* long_value) {
  if (c == EOF) return EOF;
  Token t;
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    t.Add(c);
    c = Next(f);
  }
  long v = 0;
  int digits = 0;
  while (Is_Digit(c)) {
    t.Add(c);
    if (++digits <= 18) v = v * 10 + (c - '0');
    c = Next(f);
  }
  if (c != EOF) Unread(f, c);
  if (digits == 0) return 0;
  *long_value = digits <= 18 ? (negative ? -v : v) : std::strtol(t.Text(), nullptr, 10);
  return 1;
}

// The common numbers, read in place from the bytes the stream holds read
// ahead: a plain decimal ended by a blank that is itself in the buffer. The
// bytes taken are then the ones getc would take, and the stream is left on
// the blank as scanf leaves it after putting that blank back. Anything else
// (a number at the buffer's end, hex, inf, nan, an unfinished exponent, a
// value out of range) is left to the byte by byte reader: false, nothing taken.
struct InPlace {
  const char* p;
  const char* end;
};

InPlace Buffered(FILE* f) {
  InPlace b{f->_IO_read_ptr, f->_IO_read_end};
  if (b.p == nullptr || b.p > b.end) b.end = b.p;
  while (b.p < b.end && Is_Space((unsigned char)*b.p)) ++b.p;
  return b;
}

// The digits from p: their integer and count, added to those of the run
// before. The integer is exact while the count is at most 19 (it wraps
// beyond, where the count refuses it).
struct DigitRun {
  const char* p;
  unsigned long long u;
  int n;
};

[[gnu::always_inline]] inline DigitRun Digits(const char* p, const char* end, unsigned long long u, int n) {
  for (; p < end; ++p) {
    const unsigned d = unsigned((unsigned char)*p) - '0';
    if (d > 9) break;
    u = u * 10 + d;
    ++n;
  }
  return {p, u, n};
}

// A plain decimal from p on, [+-]digits[.digits][(e|E)[+-]digits] with a
// digit in its mantissa: where it ends, with its correctly rounded value;
// null for anything else and for a value out of range. exact_only: also null
// unless digits and scale are exact in doubles (no underflow then either).
[[gnu::always_inline]] inline const char* Plain_Decimal(const char* p, const char* end, double* value,
                                                      bool exact_only) {
  if (p == end) return nullptr;
  const bool negative = *p == '-';
  const char* unsigned_begin = p + (*p == '-' || *p == '+' ? 1 : 0);
  DigitRun m = Digits(unsigned_begin, end, 0, 0);
  int fraction = 0;
  if (m.p < end && *m.p == '.') {
    const int before = m.n;
    m = Digits(m.p + 1, end, m.u, m.n);
    fraction = m.n - before;
  }
  if (m.n == 0) return nullptr;
  const unsigned long long u = m.u;
  const int digits = m.n;
  p = m.p;
  int exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool down = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    const DigitRun e = Digits(p, end, 0, 0);
    if (e.n == 0 || e.n > 6) return nullptr;
    p = e.p;
    exponent = down ? -int(e.u) : int(e.u);
  }
  if (digits > 19 || !Exact_Scaled(u, exponent - fraction, negative, value)) {
    if (exact_only) return nullptr;
    auto r = std::from_chars(negative ? unsigned_begin - 1 : unsigned_begin, p, *value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != p) return nullptr;
  }
  return p;
}

bool In_Place_Double(FILE* f, double* value) {
  InPlace b = Buffered(f);
  double v = 0;
  const char* p = Plain_Decimal(b.p, b.end, &v, false);
  if (p == nullptr || p == b.end || !Is_Space((unsigned char)*p)) return false;
  *value = v;
  f->_IO_read_ptr = const_cast<char*>(p);
  return true;
}

// Up to 18 digits, ended by any other byte in the buffer.
bool In_Place_Integer(FILE* f, long* value) {
  InPlace b = Buffered(f);
  if (b.p == b.end) return false;
  const bool negative = *b.p == '-';
  if (*b.p == '-' || *b.p == '+') ++b.p;
  const DigitRun d = Digits(b.p, b.end, 0, 0);
  if (d.n == 0 || d.n > 18 || d.p == b.end) return false;
  *value = negative ? -long(d.u) : long(d.u);
  f->_IO_read_ptr = const_cast<char*>(d.p);
  return true;
}

constexpr int kUnknown = -2;

// One directive of the format at *format (past its '%'): the value stored
// through the next argument. 1, 0 or EOF as for one number; kUnknown for a
// directive this reader does not know, which stops the read unconverted.
int Directive(FILE* f, const char** format, va_list* args) {
  const char* p = *format;
  const bool whole = p[0] == 'd', longer = p[0] == 'l' && p[1] == 'l' && p[2] == 'd';
  if (whole || longer) {
    *format = p + (whole ? 1 : 3);
    long v = 0;
    int r = In_Place_Integer(f, &v) ? 1 : Read_Integer(f, Skip_Space(f), &v);
    if (r == 1 && whole) *va_arg(*args, int*) = int(v);
    if (r == 1 && longer) *va_arg(*args, long long*) = v;
    return r;
  }
  if (p[0] == 'l' && p[1] == 'f') {
    *format = p + 2;
    double v = 0;
    int r = In_Place_Double(f, &v) ? 1 : Read_Double(f, Skip_Space(f), &v);
    if (r == 1) *va_arg(*args, double*) = v;
    return r;
  }
  int c = Skip_Space(f);
  if (c != EOF) Unread(f, c);
  return kUnknown;
}

int Scan_List(FILE* f, const char* format, va_list* args) {
  int done = 0;
  bool trailing_space = false;
  for (const char* p = format; *p;) {
    if (Is_Space((unsigned char)*p)) {
      trailing_space = true;
      ++p;
      continue;
    }
    trailing_space = false;
    if (*p != '%') break;
    ++p;
    int r = Directive(f, &p, args);
    if (r == EOF) return done == 0 ? EOF : done;
    if (r != 1) return done;
    ++done;
  }
  if (trailing_space) {
    int c = Skip_Space(f);
    if (c != EOF) Unread(f, c);
  }
  return done;
}

}  // namespace

int Scan_Numbers(FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  flockfile(file);
  int r = Scan_List(file, format, &args);
  funlockfile(file);
  va_end(args);
  return r;
}


int Scan_Word(FILE* file, char* word, int width) {
  flockfile(file);
  int c = Skip_Space(file);
  int n = 0;
  if (c != EOF) {
    while (true) {
      word[n++] = char(c);
      if (n == width) break;
      c = Next(file);
      if (c == EOF) break;
      if (Is_Space(c)) {
        Unread(file, c);
        break;
      }
    }
    word[n] = 0;
  }
  funlockfile(file);
  return n > 0 ? 1 : EOF;
}

int Skip_To_Blank(FILE* file) {
  flockfile(file);
  int c = Next(file);
  const bool at_end = c == EOF;
  while (c != EOF && c != ' ' && c != '\t' && c != '\r' && c != '\n') c = Next(file);
  if (c != EOF) Unread(file, c);
  funlockfile(file);
  return at_end ? EOF : 0;
}

bool Plain_Decimal_Value(const char* text, size_t length, double* value) {
  double v = 0;
  if (Plain_Decimal(text, text + length, &v, true) != text + length) return false;
  *value = v;
  return true;
}
