// Every file the interactive program, the viewer and the section exchange
// open in a folder the user controls goes through the guarded layer
// (core/fileguard.h, core/prefix.h, Open_Replacement): a bare open of a
// path would follow a planted link, block on a FIFO or read a device for
// ever. This walks the sources of those folders and names each bare open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"

namespace {

// Opens that are not of a user's file, each with why.
const std::set<std::string> kExceptions = {
    // The installed section table of DATA, opened non-blocking and checked
    // with fstat as a regular file before it is read.
    "src/sections/sectab.cpp",
};

std::vector<std::string> Bare_Opens(const std::string& root) {
  // fmemopen reads bytes already read; Open_Prefixed_File opens a path as
  // it stands.
  static const std::regex kBare(R"((\bfopen|\bfreopen|\bopen|std::ofstream|std::ifstream|std::fstream|Open_Prefixed_File)\s*\()");
  std::vector<std::string> found;
  for (const char* folder : {"src/ui", "src/viewer", "src/sections", "src/shell"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/" + folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = std::filesystem::relative(entry.path(), root).string();
      if (kExceptions.count(rel)) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        if (std::regex_search(code, kBare)) found.push_back(rel + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

TEST(HostileSources, NoBareOpenOfAUsersFile) {
  const std::vector<std::string> found = Bare_Opens(JC_SOURCE_DIR);
  std::ostringstream listed;
  for (const std::string& f : found) listed << f << "\n";
  EXPECT_TRUE(found.empty()) << listed.str();
}

// The walk finds what it looks for: a copy of a source with a bare open.
TEST(HostileSources, TheWalkFindsABareOpen) {
  TestFolder copy{"hostile_sources"};
  const std::string root = copy.path;
  for (const char* folder : {"src/ui", "src/viewer", "src/sections", "src/shell"})
    std::filesystem::create_directories(root + "/" + folder);
  std::ofstream(root + "/src/viewer/poll.cpp") << "// std::fopen in a comment\nFILE* f = std::fopen(path, \"r\");\n";
  const std::vector<std::string> found = Bare_Opens(root);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].rfind("src/viewer/poll.cpp:2:", 0), 0u) << found[0];
}

}  // namespace
