// The graphic records written without a format hold the bytes the formatted
// write gives them, also beyond the line's buffer; a null stream takes
// nothing, and a write that fails says so.

#include "core/textline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
