/*
 * Checks names joined from one stored prefix and a suffix, the file operations on such names,
 * temporary files, and readers for numbers in text files. The prefix is shared state that lasts
 * from one call to the next, so each test that joins names sets its own first. Files are made in a
 * TestFolder, and the temporary file tests point TEMP there for their duration. Return values
 * follow no single convention: removing one file gives 0 on success, while renaming and copying
 * give 1. The line readers report whether a line was read, the scanners how many numbers they
 * converted.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../test_folder.h"
#include "core/prefix.h"

namespace {

// Binary mode keeps line ends as given, which the offsets in the line tests rely on. An existing
// file is replaced.
void Write_All(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A file that cannot be opened gives an empty string, not an error.
std::string Read_All(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// True for folders as well, which the pattern test uses.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Reuses the name lines.txt in dir, so a second call overwrites the first text; close the earlier
// stream before it. The caller closes the result.
FILE* Text_File(const std::string& dir, const char* text) {
  std::string path = dir + "/lines.txt";
  Write_All(path, text);
  return std::fopen(path.c_str(), "r");
}

TEST(FilePrefix, FolderAndNameSplitOfTheComponentPath) {
  char cwd[PREFIX_BUFFER_SIZE];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  struct {
    const char* prefix;
    const char* folder;
  } cases[] = {
      {"/home/statik/proj/P0001", "/home/statik/proj"},
      {"C:\\POS\\P0001", "C:\\POS"},
      {"C:P0001", "C:"},
      {"/P0001", "/"},
      {"P0001", cwd},
      {nullptr, cwd},
  };
  // The folder loses its trailing separator except for the root, and a drive without a backslash
  // is cut after the colon. With no separator, or a null prefix, the current folder is used.
  for (const auto& c : cases) {
    Set_File_Prefix(c.prefix);
    EXPECT_STREQ(Get_File_Prefix(), c.prefix ? c.prefix : "");
    EXPECT_STREQ(Get_File_Folder(), c.folder) << (c.prefix ? c.prefix : "(null)");
  }
}

// Once the prefix has been cut to 260 characters, a joined name would denote a different file, so
// each operation refuses with its own failure value. For the pattern removal that is -1, since 0
// would mean that nothing matched.
TEST(FilePrefix, PrefixLongerThanTheLimitIsCutAndRefusesJoinedNames) {
  std::string longer(300, 'p');
  Set_File_Prefix(longer.c_str());
  EXPECT_EQ(std::strlen(Get_File_Prefix()), 260u);
  EXPECT_EQ(Prefixed_Name("_01.INP"), nullptr);
  EXPECT_EQ(Open_Prefixed_File("_01.INP", "r"), nullptr);
  EXPECT_EQ(Prefixed_File_Exists("_01.INP"), 0);
  EXPECT_EQ(Remove_Prefixed_File("_01.INP"), 1);
  EXPECT_EQ(Rename_Prefixed_File("_01.INP", "x"), 0);
  EXPECT_EQ(Copy_Prefixed_File("_01.INP", "x", 0), 0);
  EXPECT_EQ(Remove_Prefixed_Files("*"), -1);
  ASSERT_NE(Prefixed_Name(""), nullptr);  // the prefix alone still fits
  // A null suffix counts as an empty one.
  EXPECT_EQ(std::strlen(Prefixed_Name(nullptr)), 260u);
}

// The size includes the terminating zero: 8 + 7 = 15 characters need 16 bytes.
TEST(FilePrefix, BuildPrefixedNameAtTheExactBufferSize) {
  Set_File_Prefix("/pos/P01");  // 8 characters
  char dest[32];
  // Joined "/pos/P01_01.INP" has 15 characters.
  EXPECT_EQ(Build_Prefixed_Name(dest, "_01.INP", 15), nullptr);
  // With one byte too few the result is null, yet dest holds the cut, terminated text. Callers
  // must go by the return value, not by the buffer.
  EXPECT_STREQ(dest, "/pos/P01_01.IN");
  EXPECT_EQ(Build_Prefixed_Name(dest, "_01.INP", 16), dest);
  EXPECT_STREQ(dest, "/pos/P01_01.INP");
  EXPECT_EQ(Build_Prefixed_Name(dest, nullptr, 32), dest);
  EXPECT_STREQ(dest, "/pos/P01");
  EXPECT_EQ(Build_Prefixed_Name(nullptr, "x", 32), nullptr);
}

TEST(FilePrefix, FileOperationsOnJoinedNames) {
  TestFolder dir_folder("prefix");
  const std::string& dir = dir_folder.path;
  Set_File_Prefix((dir + "/P0001").c_str());
  FILE* f = Open_Prefixed_File("_01.INP", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("daten\n", f);
  std::fclose(f);
  EXPECT_EQ(Prefixed_File_Exists("_01.INP"), 1);
  EXPECT_EQ(Prefixed_File_Exists("_02.INP"), 0);
  EXPECT_EQ(Copy_Prefixed_File("_01.INP", "_01.BAK", 0), 1);
  EXPECT_EQ(Read_All(dir + "/P0001_01.BAK"), "daten\n");
  EXPECT_EQ(Rename_Prefixed_File("_01.BAK", "_01.OLD"), 1);
  EXPECT_TRUE(Exists(dir + "/P0001_01.OLD"));
  // The first rename moved the source away, so repeating it fails.
  EXPECT_EQ(Rename_Prefixed_File("_01.BAK", "_01.OLD"), 0);
  EXPECT_EQ(Remove_Prefixed_File("_01.OLD"), 0);
  EXPECT_EQ(Remove_Prefixed_File("_01.OLD"), 1);
  EXPECT_STREQ(Prefixed_Name("_01.INP"), (dir + "/P0001_01.INP").c_str());
}

TEST(FilePrefix, RemoveByPatternCountsTheFilesRemoved) {
  TestFolder dir_folder("prefix");
  const std::string& dir = dir_folder.path;
  Set_File_Prefix((dir + "/P0001").c_str());
  Write_All(dir + "/P0001_01.tmp", "");
  Write_All(dir + "/P0001_02.TMP", "");
  Write_All(dir + "/P0001_01.INP", "");
  Write_All(dir + "/P0002_01.tmp", "");
  ASSERT_EQ(mkdir((dir + "/P0001_99.tmp").c_str(), 0700), 0);  // a folder is left alone
  EXPECT_EQ(Remove_Prefixed_Files("_*.tmp"), 2);
  EXPECT_FALSE(Exists(dir + "/P0001_01.tmp"));
  EXPECT_FALSE(Exists(dir + "/P0001_02.TMP"));
  EXPECT_TRUE(Exists(dir + "/P0001_01.INP"));
  EXPECT_TRUE(Exists(dir + "/P0002_01.tmp"));
  EXPECT_TRUE(Exists(dir + "/P0001_99.tmp"));
  // Only the folder still matches, and it is not counted.
  EXPECT_EQ(Remove_Prefixed_Files("_*.tmp"), 0);
}

// Points TEMP at a folder of its own and restores it afterwards, because the environment is shared
// by all tests of the process.
class TempFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* temp = std::getenv("TEMP");  // fixed-name-ok: kept to be put back
    // Kept apart from the text, so that an unset TEMP is unset again rather than left empty.
    had_temp_ = temp != nullptr;
    // Copied, because setenv may invalidate the pointer that getenv returned.
    if (temp) old_temp_ = temp;
    setenv("TEMP", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (had_temp_) setenv("TEMP", old_temp_.c_str(), 1);
    else unsetenv("TEMP");
  }
  // Must stay declared before dir_, which refers into it and is initialised after it.
  TestFolder folder_{"prefix"};
  const std::string& dir_ = folder_.path;
  bool had_temp_ = false;
  std::string old_temp_;
};

TEST_F(TempFiles, NameIsAFreshFileKeptInTemp) {
  char a[PREFIX_BUFFER_SIZE];
  char b[PREFIX_BUFFER_SIZE];
  ASSERT_EQ(Make_Temp_File_Name(a), a);
  ASSERT_EQ(Make_Temp_File_Name(b), b);
  EXPECT_STRNE(a, b);
  // rfind with position 0 can match only at the start, so this is a test for the beginning of the
  // name.
  EXPECT_EQ(std::string(a).rfind(dir_ + "/QVX", 0), 0u) << a;
  EXPECT_TRUE(Exists(a));  // created and kept, so no one else can take the name
  EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);
}

// Five temporary files can be open at once. Closing one frees its slot and deletes the file, and
// after that a single further open succeeds.
TEST_F(TempFiles, SixthOpenIsRefusedAndAFreedSlotIsReused) {
  FILE* open_files[5];
  for (FILE*& f : open_files) {
    f = Open_Temp_File("w+");
    ASSERT_NE(f, nullptr);
  }
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);
  std::fputs("x", open_files[2]);
  EXPECT_EQ(Close_Temp_File(open_files[2]), 1);
  EXPECT_EQ(Close_Temp_File(open_files[2]), 0);  // no longer one of ours
  FILE* again = Open_Temp_File("w");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Open_Temp_File("w"), nullptr);
  EXPECT_EQ(Close_Temp_File(again), 1);
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(Close_Temp_File(open_files[i]), 1);
  EXPECT_EQ(Close_Temp_File(nullptr), 0);
  // Every closed temporary file is gone from TEMP.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// Conversion stops at the first bad word and the rest of the array is set to 0: "12 x 7" gives 12,
// 0, 0. The result is still 1, because a line was read.
TEST(LineReaders, NumbersUpToTheFirstThatDoesNotConvert) {
  TestFolder dir_folder("prefix");
  const std::string& dir = dir_folder.path;
  FILE* f = Text_File(dir, "12 x 7\n0x10 010 -3\n1.5e3 2.25\n");
  ASSERT_NE(f, nullptr);
  int v[3] = {9, 9, 9};
  EXPECT_EQ(Read_Ints_From_Line(f, v, 3), 1);
  EXPECT_EQ(v[0], 12);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(Read_Ints_From_Line(f, v, 3), 1);
  EXPECT_EQ(v[0], 16);  // hexadecimal
  EXPECT_EQ(v[1], 8);   // octal
  EXPECT_EQ(v[2], -3);
  double d[3];
  EXPECT_EQ(Read_Doubles_From_Line(f, d, 3), 1);
  EXPECT_EQ(d[0], 1500.0);
  EXPECT_EQ(d[1], 2.25);
  EXPECT_EQ(d[2], 0.0);
  // A stale value shows that the array is cleared at the end of the file too.
  d[0] = 5;
  EXPECT_EQ(Read_Doubles_From_Line(f, d, 3), 0);  // end of file
  EXPECT_EQ(d[0], 0.0);
  std::fclose(f);
  EXPECT_EQ(Read_Doubles_From_Line(nullptr, d, 3), 0);
}

// The first line has 243 characters. What is not needed of it must be discarded, or the next call
// would return its nines instead of 4 and 5.
TEST(LineReaders, ALongLineDoesNotSpillIntoTheNext) {
  TestFolder dir_folder("prefix");
  const std::string& dir = dir_folder.path;
  std::string text = "1 2";
  for (int i = 0; i < 120; ++i) text += " 9";
  text += "\n4 5\n";
  FILE* f = Text_File(dir, text.c_str());
  ASSERT_NE(f, nullptr);
  int v[2];
  EXPECT_EQ(Read_Ints_From_Line(f, v, 2), 1);
  EXPECT_EQ(v[1], 2);
  // Asking for no numbers still consumes the line "4 5", so the next call finds the end of the
  // file.
  EXPECT_EQ(Read_Ints_From_Line(f, nullptr, 0), 1);  // n <= 0: a line was read
  EXPECT_EQ(Read_Ints_From_Line(f, v, 2), 0);
  std::fclose(f);

  f = Text_File(dir, text.c_str());
  EXPECT_EQ(Read_Ints_From_Line(f, v, 2), 1);
  EXPECT_EQ(Read_Ints_From_Line(f, v, 2), 1);
  EXPECT_EQ(v[0], 4);
  EXPECT_EQ(v[1], 5);
  std::fclose(f);
}

TEST(LineReaders, LineOfAnOffsetKeepsThePosition) {
  TestFolder dir_folder("prefix");
  struct Case {
    const char* text;
    long offset;
    int line;
  };
  const Case cases[] = {
      {"ab\ncd\n", 0, 1},   {"ab\ncd\n", 2, 1},  // the line end itself belongs to its line
      {"ab\ncd\n", 3, 2},   {"ab\ncd\n", 6, 2},  // the end after a final line end: the last line
      {"ab\ncd", 5, 2},      {"ab\n\n\n", 4, 3},  {"ab\n\n\nx", 5, 4},
      {"ab", 99, 1},         {"", 0, 1},           {"ab\n", -1, 0},
  };
  for (const Case& c : cases) {
    FILE* f = Text_File(dir_folder.path, c.text);
    ASSERT_NE(f, nullptr);
    // Moves the stream off its start, so that a position reset to 0 instead of restored would
    // show. The empty file stays at 0.
    std::fgetc(f);
    EXPECT_EQ(Line_Of_Offset(f, c.offset), c.line) << c.text << " " << c.offset;
    EXPECT_EQ(std::ftell(f), c.text[0] ? 1 : 0) << c.text;
    std::fclose(f);
  }
  EXPECT_EQ(Line_Of_Offset(nullptr, 0), 0);
}

// Unlike the line readers, the scanners treat a line end as plain white space and return the count
// of numbers. Entries that were not filled become 0.
TEST(Scanners, NumbersAcrossLines) {
  TestFolder dir_folder("prefix");
  const std::string& dir = dir_folder.path;
  FILE* f = Text_File(dir, "1.5\n  2.5\n");
  ASSERT_NE(f, nullptr);
  double d[4] = {7, 7, 7, 7};
  EXPECT_EQ(Scan_Doubles(f, d, 4), 2);
  EXPECT_EQ(d[0], 1.5);
  EXPECT_EQ(d[1], 2.5);
  EXPECT_EQ(d[2], 0.0);
  EXPECT_EQ(d[3], 0.0);
  std::fclose(f);

  f = Text_File(dir, "3 0x1F\n-4 x 5");
  int v[5] = {1, 1, 1, 1, 1};
  // Stops at x, so the 5 behind it is never reached and the count is 3.
  EXPECT_EQ(Scan_Ints(f, v, 5), 3);
  EXPECT_EQ(v[1], 31);
  EXPECT_EQ(v[2], -4);
  EXPECT_EQ(v[3], 0);
  std::fclose(f);
  EXPECT_EQ(Scan_Ints(nullptr, v, 5), 0);
  v[0] = 42;
  // f is assigned inside the call so that the stream can be closed below. With a count of 0 the
  // array is left untouched.
  EXPECT_EQ(Scan_Ints(f = Text_File(dir, "1"), v, 0), 0);
  EXPECT_EQ(v[0], 42);
  std::fclose(f);
}

}  // namespace
