// The graphic records written without a format hold the bytes the formatted
// write gives them, also beyond the line's buffer; a null stream takes
// nothing, and a write that fails says so.

#include "core/textline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/ulmo.h"
#include "../write_failure.h"
#include "../test_folder.h"

namespace {

std::string Contents(FILE* f) {
  std::string s(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
  return s;
}

// What the writer puts into a fresh stream.
template <class Write>
std::string Written(Write write) {
  FILE* f = std::tmpfile();
  write(f);
  std::string s = Contents(f);
  std::fclose(f);
  return s;
}

TEST(TextLine, RecordsAsTheFormattedWriteHasThem) {
  const double x1 = 1.0 / 3.0, y1 = -2.5, x2 = 123456.7890125, y2 = -1e-9;
  EXPECT_EQ(Written([&](FILE* f) {
              TextLine(f).Text(" 1  ").Fixed(x1).Char(' ').Fixed(y1).Char(' ').Fixed(x2).Char(' ').Fixed(y2).Char('\n');
            }),
            Written([&](FILE* f) { Print_To_File(f, " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2); }));
  EXPECT_EQ(Written([&](FILE* f) {
              TextLine(f).Text("-line @").Int(-7).Text(" ( @").Int(2147483647).Char(' ').Fixed(x2, 4).Char(' ').Fixed(
                  0.125, 2);
            }),
            Written([&](FILE* f) { Print_To_File(f, "-line @%d ( @%d %.4lf %.2lf", -7, 2147483647, x2, 0.125); }));
}

// A polygon of 500 points runs far beyond the 2 kB the line gathers.
TEST(TextLine, ALongRecordIsWrittenWholeAndInOrder) {
  const std::string ours = Written([&](FILE* f) {
    TextLine line(f);
    line.Text(" 18 ").Int(500);
    for (int i = 0; i < 500; ++i) line.Char(' ').Fixed(i * 0.731).Char(' ').Fixed(-i * 1.25);
    line.Char('\n');
  });
  const std::string theirs = Written([&](FILE* f) {
    Print_To_File(f, " 18 %d", 500);
    for (int i = 0; i < 500; ++i) Print_To_File(f, " %lf %lf", i * 0.731, -i * 1.25);
    Print_To_File(f, "\n");
  });
  EXPECT_GT(ours.size(), 8000u);
  EXPECT_EQ(ours, theirs);
}

// Numbers written again come from what was written before, by their bits:
// each must still be the library's text of its own value and precision.
TEST(TextLine, RepeatedNumbersAsTheFormattedWriteHasThem) {
  struct Case {
    double value;
    int precision;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, -2},    {-0.0, -5},  // precisions the memo does not keep, beside its empty slots
      {0.0, 6},     {-0.0, 6},       {0.0, 2},     {-0.0, 0},           {0.5, 0},           {1.5, 0},
      {2.5, 0},     {0.125, 2},      {-0.125, 2},  {0.0000005, 6},      {-0.0000005, 6},    {1e20, 6},
      {-1e20, 2},   {123456789012.5, 6}, {1e14, 6}, {99999999999999.99, 6}, {nan, 6},        {-nan, 6},
      {inf, 6},     {-inf, 3},       {1.0 / 3, -1}, {1.0 / 3, 6},       {1.0 / 3, 17},      {1.0 / 3, 40},
      {2.0 / 3, 40}, {5e-324, 6},    {0.1, 1},     {0.15, 1},           {0.25, 1},          {-0.35, 1},
  };
  std::mt19937_64 random(118);
  std::vector<Case> pool(cases, cases + std::size(cases));
  // More values than the writer keeps, so that they meet and push each
  // other out; every precision the writers use, and some they do not.
  std::uniform_real_distribution<double> spread(-5000.0, 5000.0);
  const int precisions[] = {-1, 0, 1, 2, 4, 6, 9};
  for (int i = 0; i < 700; ++i) pool.push_back({spread(random), precisions[random() % std::size(precisions)]});
  std::vector<Case> order;
  for (int round = 0; round < 3; ++round)
    for (const Case& c : pool) order.push_back(c);
  for (int i = 0; i < 20000; ++i) order.push_back(pool[random() % pool.size()]);

  std::string expected;
  char text[512];
  for (const Case& c : order) {
    std::snprintf(text, sizeof text, "%.*f ", c.precision, c.value);
    expected += text;
  }
  const std::string ours = Written([&](FILE* f) {
    TextLine line(f);
    for (const Case& c : order) line.Fixed(c.value, c.precision).Char(' ');
  });
  const auto first = std::mismatch(ours.begin(), ours.end(), expected.begin(), expected.end());
  EXPECT_TRUE(first.first == ours.end() && first.second == expected.end())
      << "from byte " << (first.first - ours.begin()) << ": " << ours.substr(size_t(first.first - ours.begin()), 40)
      << " against " << expected.substr(size_t(first.second - expected.begin()), 40);
}

// Integers at every change of their number of digits and sign, as "%d".
TEST(TextLine, IntegersAsTheFormattedWriteHasThem) {
  const int values[] = {0,    1,    9,     10,    11,    99,    100,    101,   999,         1000,
                        1001, 9999, 10000, 10001, 65535, 99999, 100000, -1,    -9,          -10,
                        -99,  -100, -999,  -1000, -9999, -10000, 2147483647, -2147483647 - 1};
  std::string expected;
  for (int v : values) expected += std::to_string(v) + ' ';
  EXPECT_EQ(Written([&](FILE* f) {
              TextLine line(f);
              for (int v : values) line.Int(v).Char(' ');
            }),
            expected);
}

// A number's text made apart, for a point written into two records, comes
// from the memo the line uses: the same text whichever of the two made it.
TEST(TextLine, KeptTextsAsTheFormattedWriteHasThem) {
  std::mt19937_64 random(119);
  std::uniform_real_distribution<double> spread(-1e4, 1e4);
  std::vector<double> values = {0.0, -0.0, 1e30, -1e300, 0.1, 1.0 / 3};
  for (int i = 0; i < 6000; ++i) values.push_back(spread(random));
  std::string kept, expected_kept, expected_line;
  char text[TEXT_FIXED_ROOM + 2];
  const std::string line_text = Written([&](FILE* f) {
    TextLine line(f);
    for (int round = 0; round < 3; ++round)
      for (size_t i = 0; i < values.size(); ++i) {
        // The two take turns at each value, each meeting what the other kept.
        const double a = values[i], b = values[(i + 1 + size_t(round)) % values.size()];
        kept.append(text, Text_Fixed_Kept(text, a));
        kept += ' ';
        std::snprintf(text, sizeof text, "%f ", a);
        expected_kept += text;
        line.Fixed(b).Char(' ');
        std::snprintf(text, sizeof text, "%f ", b);
        expected_line += text;
      }
  });
  EXPECT_EQ(kept, expected_kept);
  EXPECT_EQ(line_text, expected_line);
}

TEST(TextLine, NullStreamTakesNothing) {
  TextLine line(nullptr);
  line.Text("x").Int(1).Fixed(2.0).Char('\n');
  EXPECT_TRUE(line.Write());
}

// A full disk: the line says that its stream took less.
TEST(TextLine, AFailedWriteIsReported) {
  TestFolder folder("textline");
  const std::string path = folder / "full.txt";
  EXPECT_EQ(Failure_Reported_Under_Size_Limit(4096,
                                              [&] {
                                                FILE* f = std::fopen(path.c_str(), "w");
                                                if (!f) return false;
                                                setvbuf(f, nullptr, _IONBF, 0);
                                                TextLine line(f);
                                                for (int i = 0; i < 2000; ++i) line.Fixed(i * 1.5).Char(' ');
                                                const bool ok = line.Write();
                                                std::fclose(f);
                                                return !ok;
                                              }),
            1);
  std::remove(path.c_str());
}

}  // namespace
