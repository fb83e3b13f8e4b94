// The printout's formatting against the C library's vsnprintf, byte for
// byte: the numbers the printout has (coordinates, forces, halves that round
// to even, signed zeros, values far out) and the formats it leaves to
// vsnprintf.

#include "core/textformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

int Append(std::string* out, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Text_Format_Append(out, format, ap);
  va_end(ap);
  return n;
}

int Append_Nul(std::string* out, bool* nul, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Text_Format_Append(out, format, ap, nul);
  va_end(ap);
  return n;
}

std::string Ours(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string out = "vor ";
  const int n = Text_Format_Append(&out, format, ap);
  va_end(ap);
  EXPECT_EQ(n, int(out.size()) - 4) << format;
  return out.substr(4);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Libc(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  char buffer[4096];
  std::vsnprintf(buffer, sizeof buffer, format, ap);
  va_end(ap);
  return buffer;
}
#pragma GCC diagnostic pop

std::vector<double> Numbers() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> v = {0.0,       -0.0,       0.5,        1.5,     2.5,      -2.5,      0.125,    0.375,
                           0.0078125, -0.0078125, 1e-7,       -1e-7,   5e-7,     4.9999999e-7, 123.456, 1e15,
                           1e22,      1e300,      -1e300,     1e-300,  2.0 / 3,  0.1 + 0.2, 565.608,  34380.722,
                           inf,       -inf,       std::nan(""), -std::nan(""), 9007199254740993.0, 0.05, 0.005, 0.015};
  std::mt19937_64 random(4711);
  std::uniform_real_distribution<double> cm(-50.0, 50.0), kn(-1e4, 1e4);
  for (int i = 0; i < 20000; ++i) v.push_back(i % 2 ? cm(random) : kn(random));
  // Exact halves at each printed decimal.
  for (int k = 0; k <= 8; ++k)
    for (int m = -40; m <= 40; ++m) v.push_back((m + 0.5) / std::pow(2.0, k));
  return v;
}

TEST(TextFormat, FixedNumbersAreTheLibrarysByteForByte) {
  for (double x : Numbers()) {
    ASSERT_EQ(Ours("%lf", x), Libc("%lf", x)) << x;
    ASSERT_EQ(Ours("%f", x), Libc("%f", x)) << x;
    ASSERT_EQ(Ours("%.0f", x), Libc("%.0f", x)) << x;
    ASSERT_EQ(Ours("%.1lf", x), Libc("%.1lf", x)) << x;
    ASSERT_EQ(Ours("%.2lf kN", x), Libc("%.2lf kN", x)) << x;
    ASSERT_EQ(Ours("%.3f", x), Libc("%.3f", x)) << x;
    ASSERT_EQ(Ours("%.4f", x), Libc("%.4f", x)) << x;
    ASSERT_EQ(Ours("%.f", x), Libc("%.f", x)) << x;
    ASSERT_EQ(Ours("%g", x), Libc("%g", x)) << x;
    ASSERT_EQ(Ours("%d %.6g\n", 3, x), Libc("%d %.6g\n", 3, x)) << x;
    ASSERT_EQ(Ours("%.0g", x), Libc("%.0g", x)) << x;
    ASSERT_EQ(Ours("%.3g", x), Libc("%.3g", x)) << x;
    ASSERT_EQ(Ours("%.12lg", x), Libc("%.12lg", x)) << x;
  }
}

TEST(TextFormat, TextIntegersAndCharactersAsTheLibrary) {
  const int ints[] = {0, 7, -1, 2147483647, -2147483647 - 1};
  for (int i : ints) {
    EXPECT_EQ(Ours("Reihe %d:", i), Libc("Reihe %d:", i));
    EXPECT_EQ(Ours("%i", i), Libc("%i", i));
    EXPECT_EQ(Ours("%ld", long(i) * 65536), Libc("%ld", long(i) * 65536));
    EXPECT_EQ(Ours("0x%x %u", unsigned(i), unsigned(i)), Libc("0x%x %u", unsigned(i), unsigned(i)));
    EXPECT_EQ(Ours("%lx %lu", ~0ul - unsigned(i), ~0ul - unsigned(i)), Libc("%lx %lu", ~0ul - unsigned(i), ~0ul - unsigned(i)));
  }
  EXPECT_EQ(Ours(" 1  %lf %lf %lf %lf\n", 1.0, -2.5, 3.25, 1e-9), Libc(" 1  %lf %lf %lf %lf\n", 1.0, -2.5, 3.25, 1e-9));
  EXPECT_EQ(Ours("%s╬r = %.2lf%% %c", "F╬\\t,Rd", 12.345, 'x'), Libc("%s╬r = %.2lf%% %c", "F╬\\t,Rd", 12.345, 'x'));
  EXPECT_EQ(Ours("ohne Umwandlung"), "ohne Umwandlung");
  EXPECT_EQ(Ours(""), "");
}

// Fields in a width, left or right, zero-filled, with a sign asked for:
// the printout's tables and records write them so.
TEST(TextFormat, WidthsAndFlagsAsTheLibrary) {
  const char* const double_formats[] = {"%8.3f", "%-9.2lf|", "%+.1f", "% .2f", "%08.3lf", "%-08.2f|", "%+09.1f",
                                        "%12lf",  "%3.1f",    "%10.4g", "%-10g|", "%+g",    "%010.3g", "% 7.0f"};
  for (double x : {0.0, -0.0, 3.14159, -2.5, 1234.5678, -0.004, 1e-9, 1e20, -1e20, 123456789.0, 2.0 / 3}) {
    for (const char* f : double_formats) ASSERT_EQ(Ours(f, x), Libc(f, x)) << f << " " << x;
  }
  const char* const int_formats[] = {"%5d", "%-5d|", "%+d", "% d", "%05d", "%-05d|", "%+06d", "%08x", "%-6u|", "%2d"};
  for (int i : {0, 7, -7, 42, -12345, 2147483647, -2147483647 - 1}) {
    for (const char* f : int_formats) ASSERT_EQ(Ours(f, i), Libc(f, i)) << f << " " << i;
    ASSERT_EQ(Ours("%+12ld|%-3ld|", long(i) * 65536, long(i)), Libc("%+12ld|%-3ld|", long(i) * 65536, long(i))) << i;
  }
  EXPECT_EQ(Ours("%-12s|%12s|%3s|%c|%3c|%-3c|", "Schraube", "M 20", "lang", 'a', 'b', 'c'),
            Libc("%-12s|%12s|%3s|%c|%3c|%-3c|", "Schraube", "M 20", "lang", 'a', 'b', 'c'));
}

// The fixed-point numbers of every magnitude and precision the exact
// rounding serves (up to 2^53 and 17 decimals), and the limits beyond which
// to_chars takes over, as the library writes them.
TEST(TextFormat, FixedPointOfEveryMagnitudeAsTheLibrary) {
  std::mt19937_64 random(1861);
  std::uniform_real_distribution<double> exponent(-30.0, 16.5), mantissa(1.0, 10.0);
  char format[16];
  for (int i = 0; i < 200000; ++i) {
    double x = mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
    if (i % 3 == 0) x = -x;
    // Values that are halves at some decimal, where ties go to even.
    if (i % 7 == 0) x = std::ldexp(std::floor(x * 1024.0) + 0.5, -10);
    const int precision = int(random() % 20);
    std::snprintf(format, sizeof format, "%%.%dlf", precision);
    ASSERT_EQ(Ours(format, x), Libc(format, x)) << format << " " << x;
  }
  for (double x : {9007199254740991.0, 9007199254740992.0, 9007199254740993.0, 18446744073709551615.0, 4.9e-324,
                   2.2250738585072014e-308, 0.5e-17, 1.5e-17, 9.999999999999999e15}) {
    for (const char* f : {"%lf", "%.0f", "%.3f", "%.17f", "%.18f", "%.20f"}) ASSERT_EQ(Ours(f, x), Libc(f, x)) << f << " " << x;
  }
}

// The shortest forms of the records' lengths and factors, "%.6g" and the
// like, of every magnitude, next to powers of ten where the rounding moves
// the exponent, and at the changes to the exponent form.
TEST(TextFormat, GeneralNumbersOfEveryMagnitudeAsTheLibrary) {
  std::mt19937_64 random(1862);
  std::uniform_real_distribution<double> exponent(-8.0, 19.0), mantissa(1.0, 10.0);
  char format[16];
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) values.push_back(mantissa(random) * std::pow(10.0, std::floor(exponent(random))));
  for (int k = -7; k <= 18; ++k)
    for (double d : {-1e-9, -1e-12, 0.0, 1e-12, 1e-9}) values.push_back(std::pow(10.0, k) * (1.0 + d));
  for (double v : {9.9999995, 9.99999949, 99999.95, 999999.5, 0.000099999995, 0.0001, 0.00009999, 123456.5, 0.5,
                   2.5, 1e-5, 1.0 / 3.0})
    values.push_back(v);
  for (size_t i = 0; i < values.size(); ++i) {
    const double x = i % 2 ? -values[i] : values[i];
    const int precision = int(i % 18);
    std::snprintf(format, sizeof format, "%%.%dg", precision);
    ASSERT_EQ(Ours(format, x), Libc(format, x)) << format << " " << x;
    ASSERT_EQ(Ours("%g", x), Libc("%g", x)) << x;
  }
}

// The graphic writers' numbers without a format: "%.*f" for every
// precision the printout writes and beyond.
TEST(TextFormat, FixedPointWithoutAFormatAsTheLibrary) {
  std::vector<double> values = Numbers();
  values.resize(4000);
  for (double x : values) {
    for (int precision : {0, 1, 2, 3, 4, 6, 7, 12, 17, 18, 25, 40}) {
      char ours[TEXT_FIXED_ROOM];
      const int n = Text_Fixed(ours, x, precision);
      ASSERT_EQ(std::string(ours, size_t(n)), Libc("%.*f", precision, x)) << precision << " " << x;
    }
  }
  char ours[TEXT_FIXED_ROOM];
  const int n = Text_Fixed(ours, -1e308, 40);
  EXPECT_EQ(std::string(ours, size_t(n)), Libc("%.40f", -1e308));
}

// Numbers whose last printed decimal is followed by a five and little else,
// a few steps of the last bit to either side, and those where the scaled
// value reaches 2^32: there a rounding of the product in double is not to
// be trusted.
TEST(TextFormat, FixedPointBesideAHalfAsTheLibrary) {
  std::mt19937_64 random(1863);
  for (int precision = 0; precision <= 8; ++precision) {
    const double unit = std::pow(10.0, precision);
    std::uniform_int_distribution<long long> whole(0, (long long)(4294967296.0 * 2 / unit) + 10);
    for (int i = 0; i < 3000; ++i) {
      const double near_half = (double(whole(random)) + 0.5) / unit;
      double below = near_half, above = near_half;
      for (int step = 0; step < 4; ++step) {
        for (double x : {below, above, -below}) {
          char ours[TEXT_FIXED_ROOM];
          const int n = Text_Fixed(ours, x, precision);
          ASSERT_EQ(std::string(ours, size_t(n)), Libc("%.*f", precision, x)) << precision << " " << x;
        }
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e300);
      }
    }
  }
}

// Other conversions, flags beside conversions printf treats in its own way,
// a null text and a precision beyond the fast set are the library's.
TEST(TextFormat, OtherFormatsGoToTheLibrary) {
  EXPECT_EQ(Ours("%e %#g %X %o", 1234.5, 0.0001, 255, 8u), Libc("%e %#g %X %o", 1234.5, 0.0001, 255, 8u));
  EXPECT_EQ(Ours("%s und %.2f", static_cast<const char*>(nullptr), 1.0),
            Libc("%s und %.2f", static_cast<const char*>(nullptr), 1.0));
  EXPECT_EQ(Ours("%.60f", 0.1), Libc("%.60f", 0.1));
  EXPECT_EQ(Ours("%.3s|%5s", "abcdef", "ab"), Libc("%.3s|%5s", "abcdef", "ab"));
  EXPECT_EQ(Ours("%5.3d|%+u|%*d", 42, 7u, 6, 3), Libc("%5.3d|%+u|%*d", 42, 7u, 6, 3));
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Ours("%08.2f|%-6f|%+f|% f", inf, -inf, std::nan(""), -std::nan("")),
            Libc("%08.2f|%-6f|%+f|% f", inf, -inf, std::nan(""), -std::nan("")));
}

// A format vsnprintf refuses writes nothing and says so, as vsnprintf does.
TEST(TextFormat, RefusedFormatAppendsNothing) {
  std::string out = "vor";
  EXPECT_LT(Append(&out, "Ende %"), 0);
  EXPECT_EQ(out, "vor");
}

// Formats are kept taken apart by their address: a buffer that holds one
// format and then another (longer, shorter, with other conversions or with
// one the library must write) gives each its own bytes, whichever came
// first and however often.
TEST(TextFormat, AnAddressThatHoldsAnotherFormatIsFormattedAnew) {
  struct Case {
    const char* format;
    double value;
  };
  const Case cases[] = {
      {"%.1f mm", 12.25},  {"%.3f kN = %.1f", 7.0625}, {"%.1f", 0.05},    {"%e", 1234.5},
      {"%6.2f|%g", 2.5},   {"%.1f mm", 3.75},          {"Breite %.0f", 9.5}, {"%.1f%%", 8.25},
  };
  char buffer[64];
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      std::snprintf(buffer, sizeof buffer, "%s", c.format);
      for (int time = 0; time < 3; ++time)
        EXPECT_EQ(Ours(buffer, c.value, c.value), Libc(c.format, c.value, c.value)) << c.format << " " << time;
    }
  }
}

// Whether the text holds a NUL, told by the formatter: only a %c of 0 puts
// one in, on its own path and on the library's.
TEST(TextFormat, TellsWhetherTheTextHoldsANul) {
  struct Case {
    const char* format;
    int character;
    bool nul;
  };
  const Case cases[] = {{"a%cb", 'x', false}, {"a%cb", 0, true},   {"%e %c", 'x', false},
                        {"%e %c", 0, true},   {"%3c|", 0, true}, {"kein Zeichen", 0, false}};
  for (const Case& c : cases) {
    for (int time = 0; time < 3; ++time) {
      std::string out = "vor";
      bool nul = !c.nul;
      const int n = Append_Nul(&out, &nul, c.format, c.character, c.character);
      EXPECT_EQ(nul, c.nul) << c.format << " " << c.character;
      EXPECT_EQ(n, int(out.size()) - 3) << c.format;
    }
  }
}

// A text longer than the formatter's own buffer, in its literal parts and
// its fields, comes out whole, each time the format is used.
TEST(TextFormat, TextsLongerThanTheFormattersBufferAsTheLibrary) {
  const std::string literal(700, 'L');
  const std::string format = literal + " %s %-150d|%.2f " + literal;
  const std::string field(900, 'S');
  for (int time = 0; time < 3; ++time)
    EXPECT_EQ(Ours(format.c_str(), field.c_str(), 42, 1.005), Libc(format.c_str(), field.c_str(), 42, 1.005));
}

}  // namespace

namespace {

std::string Fixed_Text(double x, int precision) {
  char ours[TEXT_FIXED_ROOM];
  const int n = Text_Fixed(ours, x, precision);
  return std::string(ours, size_t(n));
}

// Ties that go to even and their neighbours one bit away, signed zeros,
// negatives that round to zero, the ends of the 53-bit range, denormals.
TEST(TextFormat, FixedPointEdgesAsTheLibrary) {
  std::vector<double> values = {0.125, 2.5, 0.5, 1.5, -2.5, 3.5, 0.375, -0.625, 1e15, 9007199254740991.0,
                                9007199254740994.0, 9007199254740992.0, 4503599627370495.5, 4503599627370496.5,
                                -0.0, 0.0, -0.0001, -1e-300, -5e-324, 5e-324, 2.2250738585072014e-308,
                                2.2250738585072009e-308, 0.1 + 0.2, 0.3, 1e-10, 5e-10, 4.9999999999999995e-10,
                                0.000244140625, 0.0001220703125, 1.0 / 3, 999999.9999995, 9999.5, 99.995,
                                18446744073.709551615, 1844674407370.9551};
  for (int k = 1; k <= 40; ++k) values.push_back(std::ldexp(1.0, -k) * 3);  // x.5 ... at every binary place
  const size_t plain = values.size();
  for (size_t i = 0; i < plain; ++i) {
    values.push_back(std::nextafter(values[i], 1e300));
    values.push_back(std::nextafter(values[i], -1e300));
  }
  for (double x : values) {
    for (double v : {x, -x}) {
      for (int precision = 0; precision <= 9; ++precision) {
        ASSERT_EQ(Fixed_Text(v, precision), Libc("%.*f", precision, v)) << precision << " " << v;
        const std::string format = "%." + std::to_string(precision) + "f";
        ASSERT_EQ(Ours(format.c_str(), v), Libc(format.c_str(), v)) << format << " " << v;
      }
    }
  }
}

// Random bits, random decimals of 0 to 9 digits and random integers over a
// power of two, at every precision from 0 to 9.
TEST(TextFormat, FixedPointOfRandomValuesAsTheLibrary) {
  std::mt19937_64 random(2026);
  std::uniform_int_distribution<int> digits(0, 9), power(0, 60), magnitude(0, 15);
  for (int i = 0; i < 300000; ++i) {
    double x;
    switch (i % 3) {
      case 0: {
        const uint64_t bits = random();
        std::memcpy(&x, &bits, sizeof x);
        break;
      }
      case 1: {
        const int d = digits(random);
        x = double(int64_t(random() % 10000000000000000ull) / int64_t(std::pow(10.0, magnitude(random)))) /
            std::pow(10.0, d);
        break;
      }
      default: x = std::ldexp(double(int64_t(random() >> 11)), -power(random)); break;
    }
    if (random() & 1) x = -x;
    for (int precision = 0; precision <= 9; ++precision)
      ASSERT_EQ(Fixed_Text(x, precision), Libc("%.*f", precision, x)) << precision << " " << x;
  }
}

}  // namespace
