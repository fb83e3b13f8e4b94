/*
 * Checks counted memory blocks, output to files and the log, German number and list texts, version
 * strings, table interpolation, text replacement in files and the stack of progress callbacks.
 * File tests write their input into a folder of their own, call the function and read the result
 * back from disk. Several functions keep state for the whole process: the allocation reserve and
 * block count, the log and timing switches, the EXEC variable, remembered answers and the callback
 * stack. Tests therefore set this state first or put it back, and some depend on the order of
 * their calls.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/memory.h"
#include "core/numeric.h"
#include "core/ulmo.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_input.h"
#include "core/runmode.h"
#include "../quiet_log.h"

namespace {

// Binary mode keeps line ends as they are on disk. A file that can't be opened yields an empty
// string, not an error.
std::string Read_All(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The number of entries of dir other than keep.
int Count_Files_Except(const std::string& dir, const std::string& keep) {
  int others = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      // The entries for the folder itself and its parent are no files and would add two to the
      // count.
      if (n == "." || n == ".." || n == keep) continue;
      ++others;
    }
    closedir(d);
  }
  return others;
}

// Opening truncates, so a second call replaces the old contents. The stream closes on return, and
// the text is on disk before the tested function opens the file.
void Write_All(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// ---------------------------------------------------------------------------
// Counted blocks.

class CountedBlocks : public ::testing::Test {
 protected:
  // Reserve and counter outlive a single test. A leftover reserve would turn requests for zero
  // bytes into real blocks, and a leftover count would shift the expected numbers.
  void SetUp() override {
    Set_Allocation_Reserve(0);
    Reset_Block_Count();
  }
  void TearDown() override { Set_Allocation_Reserve(0); }
};

TEST_F(CountedBlocks, ResizeWithZeroFillClearsTheOldContentsToo) {
  unsigned char* b = static_cast<unsigned char*>(Resize_Block(nullptr, 32, 0));
  // A pattern other than zero, so bytes that were not cleared stand out.
  std::memset(b, 0xAB, 32);
  // The flag clears all 64 bytes, the 32 old ones included. A block whose contents must survive
  // growing therefore has to be resized with 0 here.
  b = static_cast<unsigned char*>(Resize_Block(b, 64, 1));
  for (int i = 0; i < 64; ++i) ASSERT_EQ(b[i], 0) << "byte " << i;
  EXPECT_EQ(Block_Count(), 1);  // a resize is no new block
  // Free_Block takes the address of the pointer and sets it to null, so a repeated call finds
  // nothing to release and the count doesn't drop below 0.
  Free_Block(&b);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(Block_Count(), 0);
  Free_Block(&b);  // already null: nothing
  EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedBlocks, NegativeReserveStoresZeroSoZeroSizeAllocatesNothing) {
  // The value returned is the one stored, not the one asked for: -5 becomes 0.
  EXPECT_EQ(Set_Allocation_Reserve(-5), 0);
  EXPECT_EQ(Resize_Block(nullptr, 0, 1), nullptr);
  EXPECT_EQ(Block_Count(), 0);

  EXPECT_EQ(Set_Allocation_Reserve(16), 16);
  void* b = Resize_Block(nullptr, 0, 1);  // the reserve alone
  ASSERT_NE(b, nullptr);
  // The reserve is added to the requested size and is cleared along with it, here 0 + 16 bytes.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<unsigned char*>(b)[i], 0);
  Free_Block(&b);
}

TEST_F(CountedBlocks, ZeroTotalLeavesAGivenBlockAlone) {
  char* b = static_cast<char*>(Resize_Block(nullptr, 8, 0));
  std::strcpy(b, "Steg");
  // Null here doesn't mean that b was released. Storing the result in b would lose the only
  // pointer to a block still in use.
  EXPECT_EQ(Resize_Block(b, 0, 1), nullptr);
  EXPECT_STREQ(b, "Steg");
  Free_Block(&b);
}

// Row pointers and values share one block, so a single Free_Block releases the matrix and the
// count rises by just one.
TEST_F(CountedBlocks, DoubleMatrixIsOneBlockWithRowPointers) {
  double** m = New_Double_Matrix(nullptr, 3, 4);
  ASSERT_NE(m, nullptr);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) m[i][j] = 10 * i + j;
  }
  // Rows lie directly behind each other: row 1 starts 4 doubles after row 0, so m[0] reaches all
  // 12 values.
  EXPECT_EQ(m[1] - m[0], 4);
  EXPECT_EQ(m[2][3], 23.0);
  EXPECT_EQ(Block_Count(), 1);

  // The result is deliberately not assigned to m: a matrix without columns gives null while the
  // old one stays valid.
  EXPECT_EQ(New_Double_Matrix(m, 3, 0), nullptr);  // m stays allocated
  EXPECT_EQ(m[2][3], 23.0);

  m = New_Double_Matrix(m, 5, 2);  // resized in place of the old one
  ASSERT_NE(m, nullptr);
  m[4][1] = 7;
  // The row pointers are set anew for the new width: row 4 starts 4 x 2 = 8 doubles after row 0.
  EXPECT_EQ(m[4] - m[0], 8);
  EXPECT_EQ(Block_Count(), 1);
  Free_Block(&m);
  EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedBlocks, AssignDoubleBlockCopiesAndReleasesWhenEmpty) {
  const double src[] = {1.5, 2.5, 3.5};
  double* b = nullptr;
  Assign_Double_Block(3, &b, src);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b[2], 3.5);
  EXPECT_EQ(Block_Count(), 1);
  // Source and destination are the same block, so the values must not be released or overwritten
  // before they are copied.
  Assign_Double_Block(2, &b, b);  // shrinking onto itself keeps the values
  EXPECT_EQ(b[1], 2.5);
  Assign_Double_Block(0, &b, src);  // no reserve: nothing to hold
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedBlocks, StringCopiesAreCounted) {
  char* s = Copy_String_Block("Kopfplatte");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s, "Kopfplatte");
  EXPECT_EQ(Block_Count(), 1);
  // Null in gives null out and adds nothing to the count.
  EXPECT_EQ(Copy_String_Block(nullptr), nullptr);
  EXPECT_EQ(Block_Count(), 1);
  Free_Block(&s);
  EXPECT_EQ(Block_Count(), 0);
  int x = 0;
  // A valid pointer passes through unchanged, so the check can be wrapped around an allocation;
  // null ends the program, as the death test shows.
  EXPECT_EQ(Check_Block(&x), &x);
}

// Stands in for the message display. It writes to stderr, since a death test matches the child's
// stderr, and its prefix tells it from the default output marked MSG.
void Message_To_Stderr(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::fputs("HOOK ", stderr);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

// For the matrix at the end, (2^31 - 1) squared times 8 bytes is about 3.7e19, twice what 64 bits
// can hold. The size must be recognised as too large before it is multiplied out.
TEST(CountedBlocksDeathTest, OutOfMemoryShowsTheMessageAndEndsWithNonZeroCode) {
  // In this style the child starts the test program afresh instead of going on from a bare fork,
  // which matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The log is unmuted inside the child because its message has to reach stderr to be matched.
  EXPECT_EXIT(
      {
        Platform_Reset();
        Platform_Log_Mute(0);
        Resize_Block(nullptr, SIZE_MAX, 0);
      },
      ::testing::ExitedWithCode(MEM_EXIT_OUT_OF_MEMORY), "MSG Speicher nicht aussreichend!");
  // The hook is set in the child process only, so the other tests keep the default message.
  EXPECT_EXIT(
      {
        Set_Program_Message_Hook(Message_To_Stderr);
        Check_Block(nullptr);
      },
      ::testing::ExitedWithCode(MEM_EXIT_OUT_OF_MEMORY), "HOOK Speicher nicht aussreichend!");
  // rows x cols doubles beyond the address range must not wrap into a small block.
  EXPECT_EXIT(New_Double_Matrix(nullptr, INT_MAX, INT_MAX), ::testing::ExitedWithCode(MEM_EXIT_OUT_OF_MEMORY),
              "");
}

// ---------------------------------------------------------------------------
// Output and log.

TEST(PrintToFile, NullFileWritesNothing) { EXPECT_EQ(Print_To_File(nullptr, "%d", 42), 0); }

// A layout record has to start at the beginning of a line. After "kNm" a newline is put in first;
// after "Zeile\n" none is added, so no empty line appears.
TEST(PrintToFile, LayoutRecordAfterAnOpenLineStartsOnAFreshLine) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/doc.oli";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Print_To_File(f, "M = %.2f kNm", 12.5), 13);
  OLI_setFlags(f, 896);
  EXPECT_EQ(Print_To_File(f, "Zeile\n"), 6);
  OLI_setLayout(f, 4115);
  // Closing flushes the buffered output; before that Read_All might see only a part.
  std::fclose(f);
  EXPECT_EQ(Read_All(path), "M = 12.50 kNm\n#OLI_FLAGS 896\nZeile\n#OLI_LAYOUT 4115\n");
}

TEST(PrintToFile, LongTextsAreWrittenWhole) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/long.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::string text(5000, 'x');
  // 5000 characters and the bar make 5001. The bar at the end would be missing if the text went
  // through a shorter buffer and was cut.
  EXPECT_EQ(Print_To_File(f, "%s|", text.c_str()), 5001);
  std::fclose(f);
  EXPECT_EQ(Read_All(path), text + "|");
}

// Both switches take a pointer: null turns the output off, a pointer to 1 turns it on. Timers 100
// and -1 lie outside the range and are ignored without a message.
TEST(LogOutput, SwitchAndTiming) {
  int on = 1;
  ProgramStreams streams;
  ::testing::internal::CaptureStdout();
  Log_Printf("a%d\n", 1);
  Set_Log_Output(nullptr);
  Log_Printf("b\n");
  Set_Log_Output(&on);
  Set_Timing(nullptr);  // was off: says nothing
  Set_Timing(&on);
  Timing_Start(100);  // out of range: nothing
  Timing_Stop(100, "x");
  Timing_Start(3);
  // Advances the virtual clock by 1500 ms without waiting, which gives the 1.5 seconds expected
  // below.
  QVXSleep(1500);  // headless: virtual time
  Timing_Stop(3, "Lauf");
  Timing_Stop(-1, nullptr);
  Set_Timing(nullptr);
  std::string out = ::testing::internal::GetCapturedStdout();
  // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
  // digits after 1.5 are left open.
  EXPECT_TRUE(out.rfind("a1\n\n>> Rechenzeitmessung aktiviert\n>> Rechenzeit  3:       1.5", 0) == 0) << out;
  EXPECT_NE(out.find(" sec (Lauf)\n\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos) << out;
  // No expected text contains the letter b, so finding one would mean the line logged while the
  // output was off got through.
  EXPECT_EQ(out.find('b'), std::string::npos);
}

// ---------------------------------------------------------------------------
// Strings.

TEST(CopyPadded, CutsOrPadsToExactLength) {
  // The length counts characters without the terminator, so the destination needs one byte more.
  // Null as a source counts as empty and gives blanks only.
  char d[8];
  EXPECT_STREQ(Copy_Padded(d, "IPE", 5), "IPE  ");
  EXPECT_STREQ(Copy_Padded(d, "HEB300X", 4), "HEB3");
  EXPECT_STREQ(Copy_Padded(d, nullptr, 3), "   ");
  std::strcpy(d, "keep");
  // Length 0 writes nothing at all, not even a terminator.
  EXPECT_STREQ(Copy_Padded(d, "neu", 0), "keep");
  EXPECT_EQ(Copy_Padded(nullptr, "x", 3), nullptr);
}

// The result is the index of the last character that is neither blank nor newline, and -1 if there
// is none. A newline is removed only at the very end: behind "abc" and before a blank it stays in
// the text, and the index is still 2.
TEST(TrimTrailingBlanks, Table) {
  struct {
    const char* in;
    const char* out;
    int index;
  } cases[] = {{"abc  ", "abc", 2}, {"abc \n", "abc", 2}, {"abc\n ", "abc\n", 2}, {"   ", "", -1}, {"", "", -1},
               {"a b", "a b", 2}};
  for (const auto& c : cases) {
    char buf[16];
    std::strcpy(buf, c.in);
    EXPECT_EQ(Trim_Trailing_Blanks(buf), c.index) << '"' << c.in << '"';
    EXPECT_STREQ(buf, c.out);
  }
  EXPECT_EQ(Trim_Trailing_Blanks(nullptr), 0);
}

// ---------------------------------------------------------------------------
// Number words.

TEST(NumberInWords, Table) {
  // German puts the units before the tens, as in 21, and the form of one depends on its place:
  // "eins" at the end, "ein" before hundred and thousand, "eine" before million. 4294967285 is the
  // largest number put into words; the next one gives the error text.
  struct {
    unsigned n;
    const char* words;
  } cases[] = {
      {0, "Null"},
      {1, "Eins"},
      {16, "Sechzehn"},
      {21, "Einundzwanzig"},
      {101, "Einhunderteins"},
      {1234, "Eintausendzweihundertvierunddreissig"},
      {1000000, "Einemillion"},
      {2000001, "Zweimillioneneins"},
      {2000000000u, "Zweimilliarden"},
      {1000000000u, "Einemilliarde"},
      {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausend"
                    "zweihundertfünfundachtzig"},
      {4294967286u, "Zahl zu gross"},
  };
  for (const auto& c : cases) EXPECT_STREQ(Number_In_Words(c.n), c.words) << c.n;
}

// The second argument asks for the final form "eins" instead of "ein". Each function covers a
// limited range and answers anything outside it with the text -Fehler-: Number_Word ends at 19,
// and the thousands and millions stop below 1000000 and 1000000000.
TEST(NumberWords, PartsAndRanges) {
  EXPECT_STREQ(Number_Word(1, 0), "ein");
  EXPECT_STREQ(Number_Word(1, 1), "eins");
  EXPECT_STREQ(Number_Word(16, 0), "sechzehn");
  EXPECT_STREQ(Number_Word(20, 0), "-Fehler-");
  EXPECT_STREQ(Number_Word(0, 0), "-Fehler-");
  EXPECT_STREQ(Tens_Word(57), "fünfzig");
  EXPECT_STREQ(Tens_Word(19), "-Fehler-");
  EXPECT_STREQ(Number_Word_99(30, 0), "dreissig");
  EXPECT_STREQ(Number_Word_99(31, 1), "einunddreissig");
  EXPECT_STREQ(Number_Word_999(101, 1), "einhunderteins");
  EXPECT_STREQ(Number_Word_999(101, 0), "einhundertein");
  EXPECT_STREQ(Number_Word_999(1000, 0), "-Fehler-");
  EXPECT_STREQ(Number_Word_Thousands(1000000), "-Fehler-");
  EXPECT_STREQ(Number_Word_Millions(1000000000u), "-Fehler-");
}

// 0 and 1 get the inflected forms "keiner" and "einer". 12 is written in digits although
// Number_Word has a word for numbers of that size.
TEST(CountWord, SmallCountsAsWordsOthersAsDigits) {
  EXPECT_STREQ(Count_Word(0), "keiner");
  EXPECT_STREQ(Count_Word(1), "einer");
  EXPECT_STREQ(Count_Word(4), "vier");
  EXPECT_STREQ(Count_Word(9), "neun");
  EXPECT_STREQ(Count_Word(12), "12");
  EXPECT_STREQ(Count_Word(-3), "-3");
}

// ---------------------------------------------------------------------------
// Lists, versions, tables, files.

TEST(IntListText, RunsCollapseAndTheLastSeparatorIsUnd) {
  // Two neighbours already form a run, as "2 bis 3" shows, but only rising ones do: 5, 4, 3 stays
  // a plain list.
  struct {
    std::vector<int> values;
    const char* text;
  } cases[] = {
      {{1, 2, 3, 4, 5, 7}, "1 bis 5 und 7"},
      {{1, 2, 3}, "1 bis 3"},
      {{7}, "7"},
      {{1, 3, 5}, "1, 3 und 5"},
      {{2, 3, 9, 10, 11, 20}, "2 bis 3, 9 bis 11 und 20"},
      {{-3, -2, -1, 5}, "-3 bis -1 und 5"},
      {{5, 4, 3}, "5, 4 und 3"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(Int_List_Text(int(c.values.size()), c.values.data()), c.text);
  }
  // A count of 0 or less gives an empty text, so the pointer may be null there.
  EXPECT_STREQ(Int_List_Text(0, nullptr), "");
  const int v[] = {1};
  EXPECT_STREQ(Int_List_Text(-1, v), "");
}

TEST(IntListText, WidestValuesFitTheText) {
  std::vector<int> v;
  // Alternating the extremes rules out runs and gives every number its full width. The text has
  // 525 characters of numbers, 48 separators of two and one of five, 626 in all.
  for (int i = 0; i < 50; ++i) v.push_back(i % 2 ? INT_MIN : INT_MAX);
  std::string text = Int_List_Text(int(v.size()), v.data());
  EXPECT_EQ(text.rfind("2147483647, -2147483648, ", 0), 0u);
  // The last 16 characters are " und " with 5 and the smallest int with 11.
  EXPECT_EQ(text.substr(text.size() - 16), " und -2147483648");
}

TEST(VersionTexts, ParseTheTokenAfterTheLastBlank) {
  int a = -1;
  int b = -1;
  char s[4];
  Parse_Version_Text("jointcalc 5.12.b", &a, &b, s);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 12);
  EXPECT_STREQ(s, "b");
  Parse_Version_Text("Version 2.3", &a, &b, s);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  EXPECT_STREQ(s, "???");
  Parse_Version_Text("V 7.1.abcdef", &a, &b, s);
  EXPECT_STREQ(s, "abc");
  // a and b still hold 7 and 1 here, so the zeros prove that a text without a blank sets both.
  Parse_Version_Text("Version", &a, &b, s);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // Outputs that aren't wanted may be null.
  Parse_Version_Text(nullptr, &a, nullptr, nullptr);
  EXPECT_EQ(a, 0);
}

// In the first pair 10 beats 9 although 1 is below 2; the first number counts only when the second
// ones are equal, then the suffix. The name before the blank plays no part.
TEST(VersionTexts, CompareSecondNumberFirstThenFirstThenSuffix) {
  EXPECT_GT(Compare_Version_Texts("P 1.10", "P 2.09"), 0);  // second number decides
  EXPECT_LT(Compare_Version_Texts("P 1.09", "P 2.09"), 0);
  EXPECT_GT(Compare_Version_Texts("P 2.09.b", "P 2.09.a"), 0);
  EXPECT_EQ(Compare_Version_Texts("P 2.09.a", "Q 2.09.a"), 0);
}

// The answer is the second number of the version, 12 out of 5.12.a. The file is read anew on each
// call, so rewriting it changes the answer.
TEST(VersionTexts, InstalledVersionNumberReadsTheProgramFolder) {
  TestFolder exec_folder("ulmo");
  const std::string& exec = exec_folder.path;
  ASSERT_EQ(mkdir((exec + "/7V-OR3").c_str(), 0700), 0);
  setenv("EXEC", exec.c_str(), 1);
  Write_All(exec + "/7V-OR3/VERSION", "jointcalc 5.12.a\n");
  EXPECT_EQ(Installed_Version_Number("7V-OR3"), 12);
  EXPECT_EQ(Installed_Version_Number("fehlt"), 12);  // unreadable: the previous answer
  // A file that can be read but has no second number gives 0; the previous answer is kept only
  // when reading fails.
  Write_All(exec + "/7V-OR3/VERSION", "ohneLeerzeichen\n");
  EXPECT_EQ(Installed_Version_Number("7V-OR3"), 0);
  Write_All(exec + "/7V-OR3/VERSION", "jointcalc 5\n");
  EXPECT_EQ(Installed_Version_Number("7V-OR3"), 0);
  // EXEC belongs to the whole process; left set, it would send later tests to this folder.
  unsetenv("EXEC");
}

// Sorted, the points are (1, 10), (2, 20) and (3, 30). Beyond the ends the outer slope goes on, so
// 4 gives 40 and 0 gives 0. One point acts as a constant, and none gives 0.
TEST(InterpolateUnsortedTable, SortsAndExtrapolates) {
  const double x[] = {3, 1, 2};
  const double y[] = {30, 10, 20};
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 4), 40);
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 1.5), 15);
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 0), 0);
  EXPECT_EQ(Interpolate_Unsorted_Table(1, x, y, 99), 30.0);
  EXPECT_EQ(Interpolate_Unsorted_Table(0, x, y, 99), 0.0);
}

TEST(InterpolateUnsortedTable, NearlyEqualXKeepTheirTableOrder) {
  // A jump at x = 1 written as 10 then 20: above the jump the 20 holds.
  const double x[] = {0, 1.00001, 1.0, 2};
  const double y[] = {0, 10, 20, 30};
  // 1.00001 and 1.0 count as equal, so the 20 stays behind the 10, and halfway to (2, 30) lies 25.
  // Strict sorting would put the 10 last and give about 20.
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(4, x, y, 1.5), 25);
  const double xs[] = {1, 1};
  const double ys[] = {5, 6};
  // Two points at the same x have no slope; NUM_HUGE comes back instead of a division by zero.
  EXPECT_EQ(Interpolate_Unsorted_Table(2, xs, ys, 1), NUM_HUGE);
}

TEST(ReplaceInFile, ReplacesEveryOccurrenceAndKeepsTheFileMode) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/pos.txt";
  Write_All(path, "HEA 200 HEA\nIPE 300\nHEA\n");
  // Rewriting through a new file would give it default rights, so a mode that differs from them is
  // set here to show that it is carried over.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // The result counts occurrences, not lines: two in the first line and one in the third.
  EXPECT_EQ(Replace_In_File(path.c_str(), "HEA", "HEB"), 3);
  EXPECT_EQ(Read_All(path), "HEB 200 HEB\nIPE 300\nHEB\n");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // st_mode also holds the file type; the mask leaves only the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Replace_In_File(path.c_str(), "fehlt", "x"), 0);
  // Only the target is left in the folder: no temporary file stays behind.
  EXPECT_EQ(Count_Files_Except(dir, "pos.txt"), 0);
}

// The first XYZ takes characters 1021 to 1023 and the second follows at once. Reading the line in
// pieces of fixed size could split a pattern and miss it; the line "ende" shows that the text
// after it survives.
TEST(ReplaceInFile, PatternsAreFoundAnywhereInLongLines) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/long.txt";
  // The pattern straddles the 1023rd character of the line.
  std::string line = std::string(1020, 'a') + "XYZXYZ" + std::string(2000, 'b') + "\n";
  Write_All(path, line + "ende\n");
  EXPECT_EQ(Replace_In_File(path.c_str(), "XYZ", "-"), 2);
  EXPECT_EQ(Read_All(path), std::string(1020, 'a') + "--" + std::string(2000, 'b') + "\nende\n");
}

TEST(ReplaceInFile, ALineIsNeverDropped) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/lines.txt";
  Write_All(path, "weg\nbleibt\n");
  // A pattern containing the line end finds nothing, so a replacement can't remove a line or join
  // two.
  EXPECT_EQ(Replace_In_File(path.c_str(), "weg\n", ""), 0);
  EXPECT_EQ(Read_All(path), "weg\nbleibt\n");
}

// Failure is -1, distinct from the 0 for a pattern that doesn't occur. An empty pattern is refused
// too, as it would match at every position.
TEST(ReplaceInFile, BadArgumentsAndMissingFileFail) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/a.txt";
  Write_All(path, "abc\n");
  EXPECT_EQ(Replace_In_File(nullptr, "a", "b"), -1);
  EXPECT_EQ(Replace_In_File(path.c_str(), nullptr, "b"), -1);
  EXPECT_EQ(Replace_In_File(path.c_str(), "a", nullptr), -1);
  EXPECT_EQ(Replace_In_File(path.c_str(), "", "b"), -1);
  EXPECT_EQ(Replace_In_File((dir + "/fehlt.txt").c_str(), "a", "b"), -1);
  EXPECT_EQ(Read_All(path), "abc\n");
}

TEST(FileStatus, ModificationTimeAndProbe) {
  TestFolder dir_folder("ulmo");
  const std::string& dir = dir_folder.path;
  std::string path = dir + "/t.txt";
  Write_All(path, "x");
  // The first value is the access time, the second the modification time; as they differ,
  // returning the wrong one would show.
  struct utimbuf times = {1000000000, 1234567890};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
  EXPECT_EQ(File_Modification_Time(path.c_str()), 1234567890);
  EXPECT_EQ(File_Modification_Time((dir + "/fehlt").c_str()), -1);
  EXPECT_EQ(File_Stat_Probe(path.c_str()), 1);
  EXPECT_EQ(File_Stat_Probe((dir + "/fehlt").c_str()), 0);
}

// The answer is kept from the first call on, so EXEC must be set before anything in the process
// asks. An empty file is enough, because only its presence counts.
TEST(CrossSectionProgram, LookedUpOnceBelowExec) {
  TestFolder exec_folder("ulmo");
  const std::string& exec = exec_folder.path;
  ASSERT_EQ(mkdir((exec + "/7R-XSEK").c_str(), 0700), 0);
  Write_All(exec + "/7R-XSEK/X.EXE", "");
  setenv("EXEC", exec.c_str(), 1);
  EXPECT_EQ(Cross_Section_Program_Available(), 1);
  unlink((exec + "/7R-XSEK/X.EXE").c_str());
  EXPECT_EQ(Cross_Section_Program_Available(), 1);  // the first answer stands
  unsetenv("EXEC");
}

// ---------------------------------------------------------------------------
// Progress callbacks.

int Progress_A() { return 1; }
// The different return values keep the two functions distinct: a linker that merges identical
// bodies could give both one address, and the tests compare addresses.
int Progress_B() { return 2; }

TEST(ProgressCallbacks, StackInstallsItsTop) {
  // The stack belongs to the process, so it is emptied before its depth matters.
  Clear_Progress_Callbacks();
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);
  Pop_Progress_Callback();  // depth stays at 0
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);

  Push_Progress_Callback(Progress_A);
  // Even values of i push Progress_B, so the last one, i = 10, leaves B on top of twelve entries.
  for (int i = 0; i < 11; ++i) Push_Progress_Callback(i % 2 ? Progress_A : Progress_B);  // grows past 10
  EXPECT_EQ(Installed_Progress_Callback(), &Progress_B);
  // Suspending takes the callback out of use but leaves the stack alone, so resuming can install
  // the same top again.
  Suspend_Progress_Callback();
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);
  Resume_Progress_Callback();
  EXPECT_EQ(Installed_Progress_Callback(), &Progress_B);
  // Eleven pops undo the loop exactly and bring back the entry pushed before it.
  for (int i = 0; i < 11; ++i) Pop_Progress_Callback();
  EXPECT_EQ(Installed_Progress_Callback(), &Progress_A);  // the first one pushed
  Pop_Progress_Callback();
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);
  Resume_Progress_Callback();
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);

  Push_Progress_Callback(Progress_A);
  Push_Progress_Callback(Progress_B);
  // Clearing empties the stack itself; after a mere suspension the resume below would install
  // Progress_B again.
  Clear_Progress_Callbacks();
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);
  Resume_Progress_Callback();
  EXPECT_EQ(Installed_Progress_Callback(), nullptr);
}

}  // namespace

namespace {

int g_calls = 0;
int Count_Call(void) {
  ++g_calls;
  return 0;
}

// Shows that the installed callback really is called while a sheet runs, and no longer after the
// pop.
TEST(SheetIdleFunction, TheProgressStackHandsItsTopToTheSheets) {
  Platform_Reset();
  Platform_Log_Mute(1);
  g_calls = 0;
  Push_Progress_Callback(&Count_Call);
  Platform_Queue_Code(1);
  Edit_Prop_Sheet();
  // How often the sheet calls it isn't fixed, so one call is enough.
  EXPECT_GE(g_calls, 1);
  Pop_Progress_Callback();
  // Comparing with the count taken after the pop shows that the second sheet adds no call,
  // whatever the first one reached.
  int before = g_calls;
  Platform_Queue_Code(1);
  Edit_Prop_Sheet();
  EXPECT_EQ(g_calls, before);
}

}  // namespace
