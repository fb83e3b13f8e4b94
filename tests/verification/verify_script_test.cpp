// scripts/verify.sh as a user starts it: its help through a symbolic link,
// which names the build folder the script found from its own path.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"

extern char** environ;

namespace {

std::string Slurp_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(VerifyScript, HelpThroughASymbolicLinkNamesTheRepositoryBuild) {
  TestFolder folder("verify_link");
  const std::string link = folder / "verify";
  ASSERT_EQ(symlink(JC_SOURCE_DIR "/scripts/verify.sh", link.c_str()), 0);
  // Without BUILD_DIR the script takes the build folder beside itself.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("BUILD_DIR=", 0) != 0) env.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    std::vector<std::string> words = {link, "--steps", help};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string out = folder / "out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, link.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = Slurp_Text(out);
    EXPECT_EQ(text.rfind("usage: scripts/verify.sh ", 0), 0u) << text;
    const std::string root = std::filesystem::canonical(JC_SOURCE_DIR).string();
    EXPECT_NE(text.find("The build folder is BUILD_DIR, now " + root + "/build.\n"), std::string::npos) << text;
  }
}

}  // namespace
