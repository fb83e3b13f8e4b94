// A save ended by SIGKILL leaves its "KEY_NN.INP.tmpXXXXXX" and
// "KEY_NN_BAK.INP.tmpXXXXXX" beside the position; the next start removes
// them, and only them: not a newer one a running session may be writing,
// not another position's, not a link or a folder of that pattern.

#include "shell/leftovers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../test_folder.h"
#include "core/prefix.h"

namespace {

void Put(const std::string& path, std::time_t mtime) {
  std::ofstream(path) << "halb geschrieben";
  const timeval times[2] = {{mtime, 0}, {mtime, 0}};
  ASSERT_EQ(utimes(path.c_str(), times), 0);
}

bool There(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

TEST(Leftovers, OnlyTheOwnOlderTemporariesOfThePositionGo) {
  TestFolder folder{"leftovers"};
  Set_File_Prefix((folder.path + "/B001").c_str());
  g_file_id = 1;
  const std::time_t start = std::time(nullptr);
  const std::string p = folder.path + "/";
  struct Case {
    const char* name;
    bool old;
    bool removed;
  } const cases[] = {
      {"B001_01.INP.tmpA1b2C3", true, true},
      {"B001_01_BAK.INP.tmpZz9Yy8", true, true},
      {"B001_01.tmp.tmpq1w2e3", true, true},
      {"B001_01.INP.tmpN3w3r1", false, false},   // a session may be writing it
      {"B001_02.INP.tmpA1b2C3", true, false},    // another position
      {"B001_01.INP", true, false},              // the position itself
      {"B001_01.INP.tmpA1b2", true, false},      // not mkstemp's six
      {"B001_010.INP.tmpA1b2C3", true, false},   // another key
      {"notes.tmpA1b2C3", true, false},
  };
  for (const Case& c : cases) Put(p + c.name, c.old ? start - 3600 : start + 3600);
  ASSERT_EQ(symlink((p + "B001_01.INP").c_str(), (p + "B001_01.EXP.tmpL1nk00").c_str()), 0);
  ASSERT_EQ(mkdir((p + "B001_01.OLI.tmpF0ld3r").c_str(), 0700), 0);
  EXPECT_EQ(Remove_Leftover_Temporaries(start), 3);
  for (const Case& c : cases) EXPECT_EQ(There(p + c.name), !c.removed) << c.name;
  EXPECT_TRUE(There(p + "B001_01.EXP.tmpL1nk00"));
  EXPECT_TRUE(There(p + "B001_01.OLI.tmpF0ld3r"));
  EXPECT_LE(Process_Start_Time(), start);
}

}  // namespace
