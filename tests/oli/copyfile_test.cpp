// Copy_File_Bytes when writing fails: a write cut off by a file-size limit,
// a folder it may not write in, and a link planted under the temporary name
// the copy once used. Every time the old target stays byte for byte and no
// temporary file is left.

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "oli/olidoc.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> Names_In(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class CopyFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "copyfile_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    source_ = dir_ + "/source.txt";
    target_ = dir_ + "/target.txt";
    for (int i = 0; i < 4000; ++i) big_ += "Zeile " + std::to_string(i) + " der neuen Fassung\n";
    Write(source_, big_);
    Write(target_, "die alte Fassung\n");
  }
  void TearDown() override {
    chmod(dir_.c_str(), 0755);
    for (const std::string& n : Names_In(dir_)) unlink((dir_ + "/" + n).c_str());
    rmdir(dir_.c_str());
  }
  // Runs the copy in a child process after `limit` has been applied there;
  // the copy's result.
  template <class Limit>
  int Copy_In_Child(Limit limit) {
    pid_t pid = fork();
    if (pid == 0) {
      limit();
      _exit(Copy_File_Bytes(source_.c_str(), target_.c_str()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }
  std::string dir_, source_, target_, big_;
};

TEST_F(CopyFailure, AWriteCutOffByTheFileSizeLimitKeepsTheOldTarget) {
  int result = Copy_In_Child([] {
    signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Read(target_), "die alte Fassung\n");
  EXPECT_EQ(Names_In(dir_), (std::vector<std::string>{"source.txt", "target.txt"}));
  // Without the limit the same copy succeeds.
  EXPECT_EQ(Copy_In_Child([] {}), 0);
  EXPECT_EQ(Read(target_), big_);
  EXPECT_EQ(Names_In(dir_), (std::vector<std::string>{"source.txt", "target.txt"}));
}

TEST_F(CopyFailure, AFolderItMayNotWriteInKeepsTheOldTarget) {
  ASSERT_EQ(chmod(source_.c_str(), 0644), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  auto ordinary_user = [] {
    // The superuser writes in any folder: the child gives that up first.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(50);
  };
  EXPECT_EQ(Copy_In_Child(ordinary_user), 1);
  EXPECT_EQ(Read(target_), "die alte Fassung\n");
  EXPECT_EQ(Names_In(dir_), (std::vector<std::string>{"source.txt", "target.txt"}));
  // It was the folder: once it may be written, the same child copies.
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  EXPECT_EQ(Copy_In_Child(ordinary_user), 0);
  EXPECT_EQ(Read(target_), big_);
}

TEST_F(CopyFailure, ALinkUnderTheOldTemporaryNameIsNotFollowed) {
  std::string victim = dir_ + "/victim.txt";
  Write(victim, "fremd\n");
  ASSERT_EQ(symlink(victim.c_str(), (target_ + ".tmp").c_str()), 0);
  EXPECT_EQ(Copy_File_Bytes(source_.c_str(), target_.c_str()), 0);
  EXPECT_EQ(Read(target_), big_);
  EXPECT_EQ(Read(victim), "fremd\n");
  struct stat st;
  ASSERT_EQ(lstat((target_ + ".tmp").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Names_In(dir_), (std::vector<std::string>{"source.txt", "target.txt", "target.txt.tmp", "victim.txt"}));
}

TEST_F(CopyFailure, TheTargetKeepsItsPermissionsAndANewOneTakesTheUmask) {
  ASSERT_EQ(chmod(target_.c_str(), 0640), 0);
  EXPECT_EQ(Copy_File_Bytes(source_.c_str(), target_.c_str()), 0);
  struct stat st;
  ASSERT_EQ(stat(target_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  std::string fresh = dir_ + "/fresh.txt";
  mode_t old = umask(027);
  EXPECT_EQ(Copy_File_Bytes(source_.c_str(), fresh.c_str()), 0);
  umask(old);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);  // 0666 less 027
}

}  // namespace
