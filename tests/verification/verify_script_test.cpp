// scripts/verify.sh as a user starts it: its help through a symbolic link,
// which names the build folder the script found from its own path.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../spawned_program.h"
#include "../test_folder.h"

namespace {

TEST(VerifyScript, HelpThroughASymbolicLinkNamesTheRepositoryBuild) {
  TestFolder folder("verify_link");
  const std::string link = folder / "verify";
  ASSERT_EQ(symlink(JC_SOURCE_DIR "/scripts/verify.sh", link.c_str()), 0);
  // Without BUILD_DIR the script takes the build folder beside itself.
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    SpawnedRun r = Run_Spawned({link, "--steps", help}, Environment_Without({"BUILD_DIR="}), folder / "out",
                               folder / "err");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string& text = r.out;
    EXPECT_EQ(text.rfind("usage: scripts/verify.sh ", 0), 0u) << text;
    const std::string root = std::filesystem::canonical(JC_SOURCE_DIR).string();
    EXPECT_NE(text.find("The build folder is BUILD_DIR, now " + root + "/build.\n"), std::string::npos) << text;
  }
}

}  // namespace
