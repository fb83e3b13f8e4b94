#pragma once
// A folder of the test's own under the test temporary folder (TEST_TMPDIR,
// TMPDIR or /tmp), made with a unique name and removed with everything in it
// when the object goes: two test runs side by side never meet, and nothing is
// left behind.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

struct TestFolder {
  std::string path;  // without a trailing '/'

  explicit TestFolder(const char* tag = "test") {
    std::string pattern = ::testing::TempDir() + "jc_" + tag + "_XXXXXX";
    if (mkdtemp(pattern.data())) path = pattern;
    EXPECT_FALSE(path.empty()) << "cannot make a folder like " << pattern;
  }
  ~TestFolder() {
    if (path.empty()) return;
    // A test may have taken the write bits of a folder inside.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The path of a name inside the folder.
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// The running test's own folder, made at the first call within the test and
// removed when the test ends, for helpers that only have a name to go on.
namespace test_folder_detail {
inline std::unique_ptr<TestFolder> g_own;
struct Own_Folder_Ends : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { g_own.reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override { g_own.reset(); }
};
inline const bool g_own_registered =
    (::testing::UnitTest::GetInstance()->listeners().Append(new Own_Folder_Ends), true);
}  // namespace test_folder_detail

inline const TestFolder& Test_Own_Folder() {
  if (!test_folder_detail::g_own) test_folder_detail::g_own = std::make_unique<TestFolder>("own");
  return *test_folder_detail::g_own;
}

// A picture or page for a person to look at: kept in the folder JC_PICTURES
// names when that is set, else in the running test's own folder.
inline std::string Picture_File(const std::string& name) {
  const char* kept = std::getenv("JC_PICTURES");
  if (kept && *kept) {
    std::error_code ec;
    std::filesystem::create_directories(kept, ec);
    return std::string(kept) + "/" + name;
  }
  return Test_Own_Folder() / name;
}
