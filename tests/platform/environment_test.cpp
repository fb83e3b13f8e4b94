/*
 * Checks how the platform layer deals with the operating system: environment variables, virtual
 * time, folder searches, path mapping, file copies, child processes and line reading. The tests on
 * the Folder fixture build real files below dir_, run one call and compare the names, the contents
 * or the log. Environment variables belong to the whole process, so tests that set them unset them
 * again. The virtual clock and the listing counter are compared as differences, because their
 * starting values are not fixed here.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/osl.h"
#include "platform/platform_test.h"
#include "../test_folder.h"

namespace {

// Reads in binary mode, so the bytes compare unchanged. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces any earlier content. The stream is closed on return, so the next call under test finds
// the whole text on disk. Creating a new file also sets the folder's modification time to now,
// which the listing test depends on.
void Write_File(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
  }
  TestFolder folder_{"platform"};
  // Refers into folder_, so folder_ must stay declared before it: members are constructed in the
  // order of their declaration.
  const std::string& dir_ = folder_.path;
};

TEST(ApplicationNumber, DefaultsTo153AndReadsTheEnvironment) {
  unsetenv("JOINTCALC_APP");
  // The reset comes after each change of the variable and before the number is read.
  Platform_Reset();
  EXPECT_EQ(CurOb_Application_Number(), 153);
  setenv("JOINTCALC_APP", "161", 1);
  Platform_Reset();
  EXPECT_EQ(CurOb_Application_Number(), 161);
  // The leading digits do not count on their own: the result is 153, not 16.
  setenv("JOINTCALC_APP", "16x", 1);  // not a number: the default
  Platform_Reset();
  EXPECT_EQ(CurOb_Application_Number(), 153);
  unsetenv("JOINTCALC_APP");
  Platform_Reset();
}

TEST(Environment, GetEnvAndUserSettings) {
  setenv("JC_TEST_VALUE", "abc", 1);
  ASSERT_NE(QVXGetEnv("JC_TEST_VALUE"), nullptr);
  EXPECT_STREQ(QVXGetEnv("JC_TEST_VALUE"), "abc");
  unsetenv("JC_TEST_VALUE");
  EXPECT_EQ(QVXGetEnv("JC_TEST_VALUE"), nullptr);

  char buf[21];
  // A setting is looked up under its name with JOINTCALC_SETTING_ in front. Result 0 means that it
  // is not set.
  unsetenv("JOINTCALC_SETTING_UseSheetOkShortKey");
  EXPECT_EQ(QVXGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
  setenv("JOINTCALC_SETTING_UseSheetOkShortKey", "F10", 1);
  EXPECT_NE(QVXGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "F10");
  unsetenv("JOINTCALC_SETTING_UseSheetOkShortKey");
}

TEST(Environment, PrivateDataPathFallsBackToData) {
  // With the private variable unset, DATA is the next choice; with both unset, the current folder
  // "." remains.
  unsetenv("JOINTCALC_PRIVATE_DATA");
  setenv("DATA", "/daten", 1);
  EXPECT_STREQ(CurOb_Privat_Datapath(), "/daten");
  unsetenv("DATA");
  EXPECT_STREQ(CurOb_Privat_Datapath(), ".");
}

TEST(Environment, ProgramPathIsTheFolderOfTheRunningProgram) {
  std::string p = CurOb_Programpath();
  ASSERT_FALSE(p.empty());
  // Relies on the test program being named tests_platform; renaming it means changing this line
  // too. Mode 0 asks only whether the file exists.
  EXPECT_EQ(Os_Access((p + "/tests_platform").c_str(), 0), 0) << p;
}

TEST(VirtualTime, HeadlessSleepAdvancesTheClockWithoutWaiting) {
  long long before = Platform_Virtual_Time_Ms();
  for (int i = 0; i < 30; ++i) QVXSleep(100);
  // 30 sleeps of 100 ms must add exactly 3000 ms, with no tolerance, since the clock is advanced
  // and not measured.
  EXPECT_EQ(Platform_Virtual_Time_Ms() - before, 3000);
}

TEST_F(Folder, FindFilesIgnoresCaseAndListsNamesInOrder) {
  Write_File(dir_ + "/APP0153.DEF", "x");
  Write_File(dir_ + "/app0161.def", "x");
  Write_File(dir_ + "/other.txt", "x");
  mkdir((dir_ + "/Sub").c_str(), 0755);
  // A set makes this comparison independent of the order in which the names arrive; the order
  // itself is checked in the test with the links.
  std::set<std::string> names;
  DOSFindRecord rec;
  // Must succeed before the loop, whose body reads the record before asking for the next one.
  ASSERT_EQ(DOSFindFirstFile((dir_ + "/APP*.DEF").c_str(), &rec), 1);
  do names.insert(rec.name);
  while (DOSFindNext(&rec));
  DOSFindClose(&rec);
  DOSFindClose(&rec);  // twice is safe
  EXPECT_EQ(names, (std::set<std::string>{"APP0153.DEF", "app0161.def"}));

  EXPECT_EQ(DOSFindFirst((dir_ + "/nothing*.x").c_str(), &rec), 0);
  DOSFindClose(&rec);

  // The folder search takes the bare folder without a pattern and passes over the three files, as
  // well as "." and "..".
  ASSERT_EQ(DOSFindFirstDirectory(dir_.c_str(), &rec), 1);
  EXPECT_STREQ(rec.name, "Sub");
  EXPECT_EQ(rec.is_directory, 1);
  EXPECT_EQ(DOSFindNext(&rec), 0);
  DOSFindClose(&rec);
}

// Links count by what they point to; plain files and dangling links are no
// folders.
TEST_F(Folder, FindTellsFoldersThroughLinks) {
  mkdir((dir_ + "/Real").c_str(), 0755);
  Write_File(dir_ + "/plain", "x");
  ASSERT_EQ(symlink((dir_ + "/Real").c_str(), (dir_ + "/Linked").c_str()), 0);
  ASSERT_EQ(symlink((dir_ + "/plain").c_str(), (dir_ + "/to_plain").c_str()), 0);
  ASSERT_EQ(symlink((dir_ + "/missing").c_str(), (dir_ + "/dangling").c_str()), 0);
  std::vector<std::pair<std::string, int>> all, folders;
  DOSFindRecord rec;
  ASSERT_EQ(DOSFindFirstFile((dir_ + "/*").c_str(), &rec), 1);
  do all.emplace_back(rec.name, rec.is_directory);
  while (DOSFindNext(&rec));
  DOSFindClose(&rec);
  ASSERT_EQ(DOSFindFirstDirectory(dir_.c_str(), &rec), 1);
  do folders.emplace_back(rec.name, rec.is_directory);
  while (DOSFindNext(&rec));
  DOSFindClose(&rec);
  using Listing = std::vector<std::pair<std::string, int>>;
  // Vectors keep the order of arrival, so this also checks the sorting: by byte value, capitals
  // before small letters, "Real" before "dangling". The pattern "*" also matches names without a
  // dot, and the dangling link is still listed.
  EXPECT_EQ(all, (Listing{{"Linked", 1}, {"Real", 1}, {"dangling", 0}, {"plain", 0}, {"to_plain", 0}}));
  EXPECT_EQ(folders, (Listing{{"Linked", 1}, {"Real", 1}}));
}

TEST_F(Folder, PathsOfTheOriginalPlatformAreMapped) {
  Write_File(dir_ + "/Buttons.bmp", "B");
  char out[512];
  // Two things are mapped at once: the backslash becomes a slash, and BUTTONS.BMP is found under
  // its real spelling Buttons.bmp.
  ASSERT_NE(Os_Map_Path((dir_ + "\\BUTTONS.BMP").c_str(), out, sizeof out), nullptr);
  EXPECT_EQ(std::string(out), dir_ + "/Buttons.bmp");
  // Mode 4 asks for read permission; the wrong case is resolved here as well.
  EXPECT_EQ(Os_Access((dir_ + "/buttons.BMP").c_str(), 4), 0);
  EXPECT_EQ(Os_Access((dir_ + "/missing.bmp").c_str(), 0), -1);
  // A name that exists nowhere stays as it was given.
  ASSERT_NE(Os_Map_Path((dir_ + "/Neu/Datei.txt").c_str(), out, sizeof out), nullptr);
  EXPECT_EQ(std::string(out), dir_ + "/Neu/Datei.txt");
  // "abc" needs four bytes with its terminator, so a size of 3 gives null.
  EXPECT_EQ(Os_Map_Path("abc", out, 3), nullptr);  // does not fit
}

// The folder's entries as changed at the time.
void Set_Changed_At(const std::string& folder, const timespec& when) {
  // utimensat takes the access time first and the modification time second; both get the same
  // value.
  const timespec times[2] = {when, when};
  // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

// Absent names in a folder that has stood still are matched against one
// listing; a file made there later, even with the folder's time set back,
// is found; a folder changed just now is listed for every lookup.
TEST_F(Folder, AStillFolderIsListedOnceForItsAbsentNames) {
  const std::string still = dir_ + "/Still";
  ASSERT_EQ(mkdir(still.c_str(), 0755), 0);
  Write_File(still + "/Daten.TXT", "D");
  timespec an_hour_ago;
  clock_gettime(CLOCK_REALTIME, &an_hour_ago);
  an_hour_ago.tv_sec -= 3600;
  // Has to follow Write_File, because creating the file has just set the folder's time to now.
  Set_Changed_At(still, an_hour_ago);
  char out[512];
  // The counter is not set back here, so the checks below use the increase since this point.
  const int before = Platform_Folder_Listings();
  // Two names that do not exist and one in the wrong case: all three lookups share a single
  // listing. Only the result of the last, Daten.TXT, is left in out.
  for (const char* name : {"fehlt.txt", "FEHLT.BAK", "daten.txt"})
    ASSERT_NE(Os_Map_Path((still + "/" + name).c_str(), out, sizeof out), nullptr);
  EXPECT_EQ(std::string(out), still + "/Daten.TXT");
  EXPECT_EQ(Platform_Folder_Listings() - before, 1);
  Write_File(still + "/Neu.txt", "N");
  // The modification time is now the same as before the new file, so it alone cannot reveal the
  // change. The inode's change time can, since utimensat cannot set that back.
  Set_Changed_At(still, an_hour_ago);
  ASSERT_NE(Os_Map_Path((still + "/NEU.TXT").c_str(), out, sizeof out), nullptr);
  EXPECT_EQ(std::string(out), still + "/Neu.txt");
  EXPECT_EQ(Platform_Folder_Listings() - before, 2);
  // The time is not set back this time, so the folder counts as just changed and both lookups list
  // it: 2 + 2 = 4.
  Write_File(still + "/Jetzt.txt", "J");
  for (const char* name : {"JETZT.TXT", "jetzt.TXT"}) {
    ASSERT_NE(Os_Map_Path((still + "/" + name).c_str(), out, sizeof out), nullptr);
    EXPECT_EQ(std::string(out), still + "/Jetzt.txt");
  }
  EXPECT_EQ(Platform_Folder_Listings() - before, 4);
}

TEST_F(Folder, CopyReplacesTheTargetAndRemoveDeletes) {
  Write_File(dir_ + "/a.EXP", "neu");
  // Longer than the new content, so that a copy which did not shorten the target would leave a
  // visible rest.
  Write_File(dir_ + "/b.EXP", "alter Inhalt");
  EXPECT_EQ(QVXCopyFile((dir_ + "/a.EXP").c_str(), (dir_ + "/b.EXP").c_str(), 0), 1);
  EXPECT_EQ(Read_File(dir_ + "/b.EXP"), "neu");
  EXPECT_EQ(QVXCopyFile((dir_ + "/fehlt.EXP").c_str(), (dir_ + "/b.EXP").c_str(), 0), 0);
  EXPECT_EQ(Read_File(dir_ + "/b.EXP"), "neu");  // a failed copy keeps the target
  // Success is 0 here but 1 for QVXCopyFile. The second removal finds no file and gives a nonzero
  // result.
  EXPECT_EQ(QVXRemoveFile((dir_ + "/b.EXP").c_str()), 0);
  EXPECT_NE(QVXRemoveFile((dir_ + "/b.EXP").c_str()), 0);
}

TEST_F(Folder, TemporaryFileIsCreatedAndKept) {
  char name[300];
  int fd = Os_Temp_File(dir_.c_str(), "QVX", name, sizeof name);
  ASSERT_GE(fd, 0);
  // The call returns an open descriptor that the caller must close; the file itself stays, as the
  // check by name below shows.
  close(fd);
  std::string n(name);
  // rfind with position 0 matches only at the start, so this tests that the name begins with the
  // folder and the prefix.
  EXPECT_EQ(n.rfind(dir_ + "/QVX", 0), 0u) << n;
  EXPECT_EQ(Os_Access(name, 0), 0);
  char other[300];
  // The first file still exists, so the same prefix has to lead to another name.
  int fd2 = Os_Temp_File(dir_.c_str(), "QVX", other, sizeof other);
  ASSERT_GE(fd2, 0);
  close(fd2);
  EXPECT_STRNE(name, other);
}

TEST_F(Folder, SpawnPassesEveryArgumentIntactWithoutAShell) {
  // The list starts with the program itself and ends with a null pointer. A shell would expand
  // $HOME and stumble over the parentheses; echo only joins its arguments with single blanks.
  const char* argv[] = {"/bin/echo", "mit Blank", "(Klammer)", "$HOME;", nullptr};
  std::string out = dir_ + "/out.txt";
  EXPECT_EQ(Os_Run_Wait("/bin/echo", argv, out.c_str()), 0);
  EXPECT_EQ(Read_File(out), "mit Blank (Klammer) $HOME;\n");
}

TEST(Spawn, WaitingStartReturnsTheExitStatus) {
  Platform_Log_Mute(1);
  const char* t[] = {"/bin/true", nullptr};
  // Mode 0 waits for the program and returns its exit status: 0 from true, 1 from false.
  EXPECT_EQ(QVXSpawnv(0, "/bin/true", t), 0);
  const char* f[] = {"/bin/false", nullptr};
  EXPECT_EQ(QVXSpawnv(0, "/bin/false", f), 1);
  // Mode 2 returns at once with a handle, which is then polled until CheckQVXProcess answers 1 for
  // ended.
  int h = QVXSpawnv(2, "/bin/true", t);
  ASSERT_GE(h, 0);
  while (CheckQVXProcess(h, nullptr) != 1) QVXSleep(1);
  // An invalid handle also counts as ended, so a polling loop does not hang on it.
  EXPECT_EQ(CheckQVXProcess(-1, nullptr), 1);
}

// A started program ended by its id: one that ends within the wait is
// only collected, one that does not is stopped; either way none is left.
TEST(Spawn, AProgramIsEndedByItsIdAfterAShortWait) {
  Platform_Reset();
  Platform_Log_Mute(1);
  const char* quick[] = {"/bin/true", nullptr};
  const int ended = QVXSpawnv(2, "/bin/true", quick);
  ASSERT_GT(ended, 0);
  // Result 1: the program ended by itself within the 5000 ms allowed.
  EXPECT_EQ(EndQVXProcess(ended, 5000), 1);
  const char* slow[] = {"/bin/sleep", "30", nullptr};
  const int stopped = QVXSpawnv(2, "/bin/sleep", slow);
  ASSERT_GT(stopped, 0);
  // The sleep of 30 s far outlasts the wait of 50 ms, so the program is stopped and the result is
  // 0.
  EXPECT_EQ(EndQVXProcess(stopped, 50), 0);
  EXPECT_EQ(CheckQVXProcess(stopped, nullptr), 1);
  // Signal 0 delivers nothing and only asks whether the process exists. An ended child that nobody
  // has collected would still answer 0, so a nonzero result shows that it was collected too.
  EXPECT_NE(kill(pid_t(stopped), 0), 0);
  EXPECT_EQ(EndQVXProcess(-1, 10), -1);
  const std::vector<std::string>& log = Platform_Log_Lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "SPAWN end " + std::to_string(stopped) + " -> stopped"), log.end());
}

TEST(Spawn, MissingToolOfTheMakerIsNotInstalled) {
  Platform_Reset();
  Platform_Log_Mute(1);
  const char* argv[] = {"C:\\QVX\\Kfwahl.exe", "x", nullptr};
  EXPECT_EQ(QVXSpawnv(1, "C:\\QVX\\Kfwahl.exe", argv), -1);
  // Must hold before back() is called, which is undefined on an empty vector.
  ASSERT_FALSE(Platform_Log_Lines().empty());
  EXPECT_EQ(Platform_Log_Lines().back().rfind("SPAWN ", 0), 0u);
}

TEST(Paths, SplitAndFullPath) {
  char drive[261], dir[261], name[261], ext[261];
  // The separators stay with the folder and the dot with the extension, so the four parts joined
  // give the path again.
  Os_Splitpath("C:\\Projekt\\Pos_01.OLI", drive, dir, name, ext);
  EXPECT_STREQ(drive, "C:");
  EXPECT_STREQ(dir, "\\Projekt\\");
  EXPECT_STREQ(name, "Pos_01");
  EXPECT_STREQ(ext, ".OLI");
  // The dot in "a.b" belongs to a folder, so it does not start an extension.
  Os_Splitpath("daten/a.b/datei", drive, dir, name, ext);
  EXPECT_STREQ(drive, "");
  EXPECT_STREQ(dir, "daten/a.b/");
  EXPECT_STREQ(name, "datei");
  EXPECT_STREQ(ext, "");

  char full[300];
  // "b/.." cancels out and "." is dropped, which leaves /a/c/d.
  ASSERT_NE(Os_Fullpath(full, "/a/b/../c/./d", sizeof full), nullptr);
  EXPECT_STREQ(full, "/a/c/d");
  EXPECT_EQ(Os_Fullpath(full, "/ein/langer/pfad", 5), nullptr);
}

TEST(ReadLine, WholeLinesWithoutTheirLineEnds) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // Long enough to show that a line is neither cut nor split because of its length.
  const std::string long_line(5000, 'x');
  // Covers a plain line end, one with a carriage return, an empty line and a last line without any
  // line end.
  std::fputs(("eins\nzwei\r\n\n" + long_line + "\nletzte").c_str(), f);
  std::rewind(f);
  std::string line;
  const std::string expected[] = {"eins", "zwei", "", long_line, "letzte"};
  for (const std::string& e : expected) {
    ASSERT_TRUE(Os_Read_Line(f, line));
    EXPECT_EQ(line, e);
  }
  // Only the false result marks the end of the file: the empty third line also gave "", but with
  // true.
  EXPECT_FALSE(Os_Read_Line(f, line));
  EXPECT_EQ(line, "");
  std::fclose(f);
}

}  // namespace
