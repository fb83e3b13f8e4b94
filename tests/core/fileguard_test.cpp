// Guarded opening, creation, copy and removal: what stands under a name in a
// folder the program does not control (a link, a FIFO, a device, a folder, a
// file too large) is refused with its reason and left as it is; nothing
// blocks, nothing is written through a link.

#include "core/fileguard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../test_folder.h"
#include "core/codepage.h"

namespace {

void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Is_Link(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

class FileGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(dir_ / "file", "Inhalt\n");
    Write(dir_ / "other", "fremd\n");
    ASSERT_EQ(symlink((dir_ / "other").c_str(), (dir_ / "link").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir_ / "zero").c_str()), 0);
    ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "folder");
    Write(dir_ / "large", std::string(2048, 'x'));
    Write(dir_ / "old", "alt\n");
  }
  TestFolder dir_{"fileguard"};
};

// Reading: only a regular file within the limit; a link is followed to one.
// A FIFO without a writer would block an ordinary open: the guarded one
// returns at once.
TEST_F(FileGuard, ReadsOnlyARegularFileWithinItsLimit) {
  struct Case {
    const char* name;
    long long limit;
    int refused;  // FILE_REFUSED_NONE: read
    const char* reason;
  };
  const Case cases[] = {
      {"file", 1024, FILE_REFUSED_NONE, ""},
      {"link", 1024, FILE_REFUSED_NONE, ""},
      {"large", 2048, FILE_REFUSED_NONE, ""},
      {"large", FILE_LIMIT_NONE, FILE_REFUSED_NONE, ""},
      {"large", 2047, FILE_REFUSED_TOO_LARGE, "größer als 2047 Bytes"},
      {"large", 1024, FILE_REFUSED_TOO_LARGE, "größer als 1 KiB"},
      {"absent", 1024, FILE_REFUSED_MISSING, "Datei nicht vorhanden"},
      {"fifo", 1024, FILE_REFUSED_FIFO, "keine gewöhnliche Datei (FIFO)"},
      {"zero", FILE_LIMIT_NONE, FILE_REFUSED_DEVICE, "keine gewöhnliche Datei (Gerät)"},
      {"folder", 1024, FILE_REFUSED_FOLDER, "keine gewöhnliche Datei (Ordner)"},
      {"file/inner", 1024, FILE_REFUSED_SYSTEM, "Not a directory"},
  };
  for (const Case& c : cases) {
    FileRefusal why{};
    FILE* f = Open_Regular_File((dir_ / c.name).c_str(), c.limit, &why);
    EXPECT_EQ(why.kind, c.refused) << c.name;
    EXPECT_EQ(File_Refusal_Text(why), std::string(c.reason)) << c.name;
    EXPECT_EQ(f != nullptr, c.refused == FILE_REFUSED_NONE) << c.name;
    if (!f) continue;
    // The stream reads as any other, blocking reads included.
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 6, f), 6u) << c.name;
    std::fclose(f);
  }
  FileRefusal why{};
  why.limit = 16LL * 1024 * 1024;
  why.kind = FILE_REFUSED_TOO_LARGE;
  EXPECT_EQ(File_Refusal_Text(why), std::string("größer als 16 MiB"));
}

// Writing: a new file of its own under the name. A regular file left there
// by an earlier run is replaced; a link, a FIFO or a folder is refused and
// stays, and the file a link leads to is untouched.
TEST_F(FileGuard, CreatesANewFileNeverThroughALink) {
  struct Case {
    const char* name;
    int refused;
  };
  const Case cases[] = {
      {"new", FILE_REFUSED_NONE},
      {"file", FILE_REFUSED_NONE},
      {"link", FILE_REFUSED_LINK},
      {"fifo", FILE_REFUSED_FIFO},
      {"folder", FILE_REFUSED_FOLDER},
  };
  for (const Case& c : cases) {
    FileRefusal why{};
    const std::string path = dir_ / c.name;
    EXPECT_EQ(Replaceable_Target(path.c_str(), &why), c.refused == FILE_REFUSED_NONE ? 1 : 0) << c.name;
    FILE* f = Create_New_File(path.c_str(), &why);
    EXPECT_EQ(why.kind, c.refused) << c.name;
    if (c.refused != FILE_REFUSED_NONE) {
      EXPECT_EQ(f, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(f, nullptr) << c.name;
    std::fputs("neu\n", f);
    std::fclose(f);
    EXPECT_EQ(Read(path), "neu\n") << c.name;
  }
  EXPECT_TRUE(Is_Link(dir_ / "link"));
  EXPECT_EQ(Read(dir_ / "other"), "fremd\n");
}

// The copy reads only a regular source and replaces only a replaceable
// target; a refused copy leaves the target as it was and no file of its own.
TEST_F(FileGuard, CopiesARegularFileOverAReplaceableTarget) {
  struct Case {
    const char* source;
    const char* target;
    int refused;
    int at_target;
  };
  const Case cases[] = {
      {"file", "copy", FILE_REFUSED_NONE, 0},
      {"file", "old", FILE_REFUSED_NONE, 0},
      {"fifo", "copy2", FILE_REFUSED_FIFO, 0},
      {"zero", "copy3", FILE_REFUSED_DEVICE, 0},
      {"absent", "copy4", FILE_REFUSED_MISSING, 0},
      {"file", "link", FILE_REFUSED_LINK, 1},
      {"file", "folder", FILE_REFUSED_FOLDER, 1},
  };
  for (const Case& c : cases) {
    FileRefusal why{};
    int copied = Copy_Regular_File((dir_ / c.source).c_str(), (dir_ / c.target).c_str(), 1024, &why);
    EXPECT_EQ(copied, c.refused == FILE_REFUSED_NONE ? 1 : 0) << c.source << " " << c.target;
    EXPECT_EQ(why.kind, c.refused) << c.source << " " << c.target;
    EXPECT_EQ(why.at_target, c.at_target) << c.source << " " << c.target;
    if (copied) {
      EXPECT_EQ(Read(dir_ / c.target), "Inhalt\n") << c.target;
    }
  }
  // The limit holds for the copy too.
  FileRefusal why{};
  EXPECT_EQ(Copy_Regular_File((dir_ / "large").c_str(), (dir_ / "copy5").c_str(), 100, &why), 0);
  EXPECT_EQ(why.kind, FILE_REFUSED_TOO_LARGE);
  EXPECT_EQ(Read(dir_ / "other"), "fremd\n");
  for (const char* name : {"copy2", "copy3", "copy4", "copy5"}) EXPECT_FALSE(std::filesystem::exists(dir_ / name));
  for (const auto& e : std::filesystem::directory_iterator(dir_.path))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(FileGuard, RemovesOnlyRegularFiles) {
  EXPECT_EQ(Remove_Regular_File((dir_ / "link").c_str()), 0);
  EXPECT_EQ(Remove_Regular_File((dir_ / "fifo").c_str()), 0);
  EXPECT_EQ(Remove_Regular_File((dir_ / "absent").c_str()), 0);
  EXPECT_EQ(Remove_Regular_File((dir_ / "file").c_str()), 1);
  EXPECT_TRUE(Is_Link(dir_ / "link"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "file"));
  EXPECT_EQ(Read(dir_ / "other"), "fremd\n");
}

// Messages show what came from a file; its control bytes must not reach the
// terminal (a title set by ESC ] 0; ... BEL, colours by ESC [ ... m, CSI as
// the C1 byte), while the program's own letters stay as they are.
TEST(TerminalSafeText, ControlBytesAreShownAsHex) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"B001_01.INP", "B001_01.INP"},
      {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
      {"\x1b[31mrot\x1b[0m", "\\x1B[31mrot\\x1B[0m"},
      {"Zeile\nzwei\r\t", "Zeile\\x0Azwei\\x0D\\x09"},
      {"\x7f", "\\x7F"},
      {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},
      // UTF-8 of "Träger ╬ ≤": letters of any script stay.
      {"Tr\xc3\xa4ger \xe2\x95\xac \xe2\x89\xa4", "Tr\xc3\xa4ger \xe2\x95\xac \xe2\x89\xa4"},
      {"\x9b" "2J \xff", "\\x9B2J \\xFF"},
      {"\xe2\x94", "\\xE2\\x94"},
  };
  for (const Case& c : cases) EXPECT_EQ(Terminal_Safe_Text(c.text), c.shown) << c.shown;
}

}  // namespace
