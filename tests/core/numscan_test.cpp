// The number reader against fscanf and sscanf on the same bytes: value bit
// for bit, return, and what is left in the stream, for the numbers the
// writers write, hand-picked edges and a fuzzed set.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "core/numscan.h"
#include "textfile_fixture.h"

namespace {

// A stream over a copy of the bytes; in memory, as the fuzzed set is large.
struct Bytes_Stream {
  explicit Bytes_Stream(const std::string& bytes) : copy(bytes) {
    file = bytes.empty() ? std::tmpfile() : fmemopen(copy.data(), copy.size(), "r");
  }
  ~Bytes_Stream() { std::fclose(file); }
  std::string copy;
  FILE* file;
};

uint64_t Bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

struct Outcome {
  int result = 0;
  uint64_t bits = 0;
  long long whole = 0;
  std::string rest;
  bool at_end = false;
};

enum class Kind { Int, LongLong, Double };

// by_reader: the number reader, else fscanf.
Outcome Read_By(bool by_reader, const std::string& bytes, Kind kind) {
  Bytes_Stream stream(bytes);
  FILE* f = stream.file;
  Outcome o;
  double d = 0.125;
  int i = 7;
  long long q = 9;
  if (kind == Kind::Int) o.result = by_reader ? Scan_Numbers(f, "%d", &i) : std::fscanf(f, "%d", &i);
  if (kind == Kind::LongLong) o.result = by_reader ? Scan_Numbers(f, "%lld", &q) : std::fscanf(f, "%lld", &q);
  if (kind == Kind::Double) o.result = by_reader ? Scan_Numbers(f, "%lf", &d) : std::fscanf(f, "%lf", &d);
  o.bits = Bits(d);
  o.whole = kind == Kind::Int ? i : q;
  o.at_end = std::feof(f) != 0;
  std::clearerr(f);
  o.rest = Rest_Of(f);
  return o;
}

Outcome By_Fscanf(const std::string& bytes, Kind kind) { return Read_By(false, bytes, kind); }
Outcome By_Reader(const std::string& bytes, Kind kind) { return Read_By(true, bytes, kind); }

void Expect_As_Fscanf(const std::string& bytes, Kind kind) {
  Outcome want = By_Fscanf(bytes, kind), got = By_Reader(bytes, kind);
  SCOPED_TRACE("input \"" + bytes + "\"");
  EXPECT_EQ(got.result, want.result);
  EXPECT_EQ(got.bits, want.bits);
  EXPECT_EQ(got.whole, want.whole);
  EXPECT_EQ(got.rest, want.rest);
  EXPECT_EQ(got.at_end, want.at_end);
  if (kind == Kind::Double && bytes.find('\0') == std::string::npos) {
    double s = 0.125;
    if (std::sscanf(bytes.c_str(), "%lf", &s) == 1) {
      EXPECT_EQ(got.bits, Bits(s));
    }
  }
}

void Expect_All_Kinds(const std::string& bytes) {
  Expect_As_Fscanf(bytes, Kind::Double);
  Expect_As_Fscanf(bytes, Kind::Int);
  Expect_As_Fscanf(bytes, Kind::LongLong);
}

// Texts of random length drawn byte by byte from an alphabet: the fuzzed
// inputs of the readers' comparisons, the same sequence for the same seed.
class Random_Texts {
 public:
  Random_Texts(unsigned seed, std::string alphabet, int shortest, int longest)
      : random_(seed), alphabet_(std::move(alphabet)), pick_(0, alphabet_.size() - 1), length_(shortest, longest) {}
  std::string Next() {
    std::string text;
    for (int k = length_(random_); k > 0; --k) text += alphabet_[pick_(random_)];
    return text;
  }

 private:
  std::mt19937 random_;
  std::string alphabet_;
  std::uniform_int_distribution<size_t> pick_;
  std::uniform_int_distribution<int> length_;
};

TEST(NumberScan, EdgesTakeAndLeaveWhatFscanfDoes) {
  const char* inputs[] = {
      "", " ", "\n\t\v\f\r", "12", "  -3.25 x", "+7", "-", "+", "- 1", ".", "-.", ".5", "5.", "1.5.3", "1e5", "1E-5",
      "1e", "1e+", "1e-x", "1ex", "2.5e+03,", "e5", ".e5", "1e5.3", "0", "-0", "0x", "0x1p3", "0X1.8P+1", "0xg",
      "-0x", "0xe", "0x1e", "0x1p", "0x.8", "00012", "007x", "inf", "-INF", "infinity", "Infinit", "infx", "in",
      "nan", "NaN ", "-nan", "na", "nax", "i", "n", "1,5", "\xae", "1\xff", "9007199254740993", "1e308", "1e309",
      "-1e400", "4.9e-324", "2e-324", "1e-310", "2.2250738585072011e-308", "0.1000000000000000055511151231257827",
      "123456789012345678901234567890", "2147483647", "2147483648", "-2147483649", "4294967297",
      "9223372036854775807", "9223372036854775808", "-9223372036854775809", "99999999999999999999999",
      "000000000000000000000000000001", "12\n34", "1e4294967297", "1e-4294967295", "0e99999999999",
      "3.14159265358979323846264338327950288419716939937510582097494",
  };
  for (const char* in : inputs) Expect_All_Kinds(in);
  Expect_All_Kinds(std::string("12\0 3", 5));
  Expect_All_Kinds(std::string("\0", 1));
  Expect_All_Kinds("1." + std::string(300, '5') + "e-2");
  Expect_All_Kinds(std::string(400, '9'));
}

// Every number the writers write: fixed and general formats over a wide
// spread of magnitudes, integers over the int range and beyond.
TEST(NumberScan, WhatTheWritersWriteReadsBackAsFscanf) {
  std::mt19937_64 random(20261217);
  const char* formats[] = {"%f", "%.1f", "%.2f", "%.3f", "%.4f", "%.6f", "%g", "%.10g", "%.15g", "%.17g", "%e", "%.3e"};
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  char text[512];
  for (int n = 0; n < 2000; ++n) {
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    for (const char* format : formats) {
      std::snprintf(text, sizeof text, format, v);
      std::string line = std::string(" ") + text + "\n";
      Expect_As_Fscanf(line, Kind::Double);
      ASSERT_EQ(By_Reader(line, Kind::Double).result, 1) << text;
    }
  }
  std::uniform_int_distribution<long long> whole(-5000000000LL, 5000000000LL);
  for (int n = 0; n < 2000; ++n) {
    std::snprintf(text, sizeof text, "%lld ", whole(random));
    Expect_All_Kinds(text);
  }
}

// Random bytes from the alphabet of numbers, blanks and near misses.
TEST(NumberScan, FuzzedBytesReadAsFscanf) {
  Random_Texts texts(118, "0123456789000111+-..eEeExXpPinfatyINFANTY \n\t\r\v\f,;a\xae\x80", 0, 24);
  for (int n = 0; n < 40000; ++n) {
    const std::string bytes = texts.Next();
    Expect_All_Kinds(bytes);
    if (HasFailure()) return;
  }
}

// Formats of several directives, as the record readers use them: count,
// values, and the EOF that only a stream ended before the first number gives.
TEST(NumberScan, FormatsOfSeveralNumbersCountAsFscanf) {
  struct Case {
    const char* bytes;
  } cases[] = {{"1 2 3.5 4.5 5.5"}, {"1 2 x"}, {"1 2"}, {""}, {"   "}, {"x"}, {"1 2 3.5\n4.5 -"},
               {"  7\n-8\t9e1 10.25 11 1e400"}, {"1 2 3 4 5.5 6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    int a[2] = {-1, -1}, b[2] = {-1, -1};
    double x[3] = {-1, -1, -1}, y[3] = {-1, -1, -1};
    long long p = -1, q = -1;
    FILE* f = Stream_With(c.bytes);
    FILE* g = Stream_With(c.bytes);
    int want = std::fscanf(f, "%d%d%lf %lf%lf %lld ", &a[0], &a[1], &x[0], &x[1], &x[2], &p);
    int got = Scan_Numbers(g, "%d%d%lf %lf%lf %lld ", &b[0], &b[1], &y[0], &y[1], &y[2], &q);
    EXPECT_EQ(got, want);
    EXPECT_EQ(b[0], a[0]);
    EXPECT_EQ(b[1], a[1]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bits(y[i]), Bits(x[i]));
    EXPECT_EQ(q, p);
    EXPECT_EQ(Rest_Of(g), Rest_Of(f));
    std::fclose(f);
    std::fclose(g);
  }
}

// A word of at most so many bytes and the skip of its overlong rest, as
// the record readers take a name: against fscanf on fuzzed bytes.
TEST(NumberScan, WordsAndTheirRestsReadAsFscanf) {
  Random_Texts texts(27, "ab~1 \t\r\n\v\f\xae", 0, 12);
  for (int n = 0; n < 20000; ++n) {
    const std::string bytes = texts.Next();
    SCOPED_TRACE("input \"" + bytes + "\"");
    Bytes_Stream a(bytes), b(bytes);
    char want[8] = "?", got[8] = "?";
    EXPECT_EQ(Scan_Word(b.file, got, 3), std::fscanf(a.file, "%3s", want));
    EXPECT_STREQ(got, want);
    EXPECT_EQ(Skip_To_Blank(b.file), std::fscanf(a.file, "%*[^ \t\r\n]"));
    EXPECT_EQ(std::feof(b.file) != 0, std::feof(a.file) != 0);
    std::clearerr(a.file);
    std::clearerr(b.file);
    EXPECT_EQ(Rest_Of(b.file), Rest_Of(a.file));
    if (HasFailure()) return;
  }
}

// A file stream of the bytes whose buffer holds only so many of them.
struct Small_Buffer_Stream {
  Small_Buffer_Stream(const std::string& bytes, size_t size) : buffer(size) {
    file = std::tmpfile();
    std::setvbuf(file, buffer.data(), _IOFBF, size);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
  }
  ~Small_Buffer_Stream() { std::fclose(file); }
  std::vector<char> buffer;
  FILE* file;
};

// Runs of numbers through buffers of a few bytes, so that numbers end inside
// a buffer, on its last byte and beyond it: each read's count and values,
// the position and the rest as fscanf has them.
TEST(NumberScan, NumbersAcrossBufferEndsReadAsFscanf) {
  Random_Texts texts(1217, "0123456789012345+-..eE   \n\tx", 0, 48);
  for (size_t size : {1, 2, 3, 5, 8, 13, 64, 4096}) {
    for (int n = 0; n < 1500; ++n) {
      const std::string bytes = texts.Next();
      SCOPED_TRACE("buffer " + std::to_string(size) + ", input \"" + bytes + "\"");
      Small_Buffer_Stream a(bytes, size), b(bytes, size);
      for (int step = 0; step < 12; ++step) {
        int i[2] = {-1, -1}, j[2] = {-1, -1};
        double x[2] = {-1, -1}, y[2] = {-1, -1};
        long long p = -1, q = -1;
        int want = std::fscanf(a.file, "%d%lf %lld%lf ", &i[0], &x[0], &p, &x[1]);
        int got = Scan_Numbers(b.file, "%d%lf %lld%lf ", &j[0], &y[0], &q, &y[1]);
        ASSERT_EQ(got, want);
        EXPECT_EQ(j[0], i[0]);
        EXPECT_EQ(Bits(y[0]), Bits(x[0]));
        EXPECT_EQ(q, p);
        EXPECT_EQ(Bits(y[1]), Bits(x[1]));
        ASSERT_EQ(std::ftell(b.file), std::ftell(a.file));
        ASSERT_EQ(std::feof(b.file) != 0, std::feof(a.file) != 0);
        if (want <= 0) break;
      }
      std::clearerr(a.file);
      std::clearerr(b.file);
      EXPECT_EQ(Rest_Of(b.file), Rest_Of(a.file));
      if (HasFailure()) return;
    }
  }
}

// What the token readers convert without strtod: exactly the plain
// decimals whose digits and scale are exact, to strtod's value, with strtod
// setting no ERANGE for any of them; everything else is left to strtod.
TEST(NumberScan, PlainDecimalsTakeStrtodsValue) {
  struct Case {
    const char* text;
    bool plain;
  } cases[] = {{"12", true},     {"-3.25", true}, {"+7", true},      {"1e5", true},   {"1E-5", true},  {"5.", true},
               {".5", true},     {"-.5", true},   {"-0", true},      {"00012", true}, {"1e22", true},  {"1e-22", true},
               {"210000.000000", true},           {"9007199254740992", true},         {"", false},     {"-", false},
               {".", false},     {"1e", false},   {"1e+", false},    {"0x10", false}, {"inf", false},  {"nan", false},
               {"1.5.3", false}, {"1,5", false},  {"12 ", false},    {"1e400", false}, {"4.9e-324", false},
               {"1e23", false},  {"1e-23", false}, {"9007199254740993", false},      {"12345678901234567890", false}};
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(Plain_Decimal_Value(c.text, std::strlen(c.text), &v), c.plain) << c.text;
    if (c.plain) {
      EXPECT_EQ(Bits(v), Bits(std::strtod(c.text, nullptr))) << c.text;
    }
  }
  Random_Texts texts(1219, "0123456789000+-.eE", 1, 22);
  for (int n = 0; n < 40000; ++n) {
    const std::string text = texts.Next();
    double v;
    if (!Plain_Decimal_Value(text.data(), text.size(), &v)) continue;
    char* end = nullptr;
    errno = 0;
    const double want = std::strtod(text.c_str(), &end);
    ASSERT_EQ(errno, 0) << text;
    ASSERT_EQ(end, text.c_str() + text.size()) << text;
    ASSERT_EQ(Bits(v), Bits(want)) << text;
  }
}

TEST(NumberScan, UnknownDirectiveStopsUnconverted) {
  FILE* f = Stream_With("4 word 5");
  int n = 0;
  char word[8] = "";
  EXPECT_EQ(Scan_Numbers(f, "%d%7s%d", &n, word, &n), 1);
  EXPECT_EQ(n, 4);
  std::fclose(f);
}

}  // namespace
