#pragma once
// A folder of the test's own under the test temporary folder (TEST_TMPDIR,
// TMPDIR or /tmp), made with a unique name and removed with everything in it
// when the object goes: two test runs side by side never meet, and nothing is
// left behind.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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
