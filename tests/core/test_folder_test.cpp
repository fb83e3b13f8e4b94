// The tests' own folders: unique, removed whole, and the running test's
// folder made once and gone when the test ends.

#include "../test_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TestFolders, TwoAreApartAndEachGoesWithWhatIsInIt) {
  std::string kept;
  {
    TestFolder a("twice"), b("twice");
    ASSERT_FALSE(a.path.empty());
    EXPECT_NE(a.path, b.path);
    fs::create_directories(a / "locked");
    std::ofstream(a / "locked/file") << "x";
    chmod((a / "locked").c_str(), 0500);  // a test may take the write bits
    kept = a.path;
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(TestFolders, TheRunningTestsFolderIsOneAndGoesAtItsEnd) {
  const std::string first = Test_Own_Folder().path;
  EXPECT_EQ(Test_Own_Folder().path, first);
  ASSERT_TRUE(fs::is_directory(first));
  std::ofstream(first + "/x") << "x";
  test_folder_detail::Own_Folder_Ends().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
  EXPECT_FALSE(fs::exists(first));
  EXPECT_NE(Test_Own_Folder().path, first);
}

}  // namespace
