// QVXCopyFile under a write that fails part-way (a full file-size limit): it
// reports the failure, the target keeps every byte and no temporary file is
// left; without the limit the same copy replaces the target.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../write_failure.h"
#include "platform/kvrowin.h"

namespace {

TEST(WriteFailure, CopyKeepsTheTargetWholeAndLeavesNoTemporaryFile) {
  TestFolder folder("write_failure");
  const std::string from = folder / "a.EXP", to = folder / "b.EXP";
  const std::string source = Numbered_Lines(200), original = "altes Ziel\n";
  std::ofstream(from, std::ios::binary) << source;
  std::ofstream(to, std::ios::binary) << original;
  const std::vector<std::string> names = {"a.EXP", "b.EXP"};

  auto copy_fails = [&] { return QVXCopyFile(from.c_str(), to.c_str(), 0) != 1; };
  EXPECT_EQ(Failure_Reported_Under_Size_Limit(1024, copy_fails), 1);
  EXPECT_EQ(File_Bytes(to), original);
  EXPECT_EQ(Folder_Names(folder.path), names);

  EXPECT_EQ(Failure_Reported_Under_Size_Limit(RLIM_INFINITY, copy_fails), 0);
  EXPECT_TRUE(File_Bytes(to) == source);
  EXPECT_EQ(Folder_Names(folder.path), names);
}

}  // namespace
