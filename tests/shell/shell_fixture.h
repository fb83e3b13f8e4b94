#pragma once
// The set-up of the main program's tests: a scratch position folder beside
// the fixture folders of DATA, DRAM, EXEC and TEMP; the program run there as
// the desktop environment starts it (its exit code, standard output and
// standard error); snapshots of a folder to show that nothing was touched;
// and the shipped example position.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../joint/jointfile_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"
#include "core/prefix.h"
#include "core/runmode.h"
#include "joint/jointdata.h"
#include "joint/jointread.h"
#include "oli/oliutil.h"
#include "platform/osl.h"
#include "platform/platform_test.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

#ifndef JC_SOURCE_DIR
#define JC_SOURCE_DIR "."
#endif

namespace shelltest {

using nadtest::Read_File;
using nadtest::Write_File;

// The shipped example position.
inline std::string Example_File(const std::string& name) { return std::string(JC_SOURCE_DIR) + "/examples/" + name; }

// Every file of a folder tree with its bytes and modification time.
struct FileState {
  std::string bytes;
  long long mtime_ns;
  bool is_directory;
};
using FolderState = std::map<std::string, FileState>;

inline FolderState Snapshot(const std::string& folder) {
  FolderState state;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
    // lstat, and only regular files read: a planted FIFO would block the
    // test, a link to a device never end; a link is kept as its target.
    struct stat st;
    if (lstat(e.path().c_str(), &st) != 0) continue;
    FileState f;
    f.is_directory = S_ISDIR(st.st_mode);
    if (S_ISREG(st.st_mode))
      f.bytes = Read_File(e.path().string());
    else if (S_ISLNK(st.st_mode))
      f.bytes = "-> " + std::filesystem::read_symlink(e.path(), ec).string();
    else if (!f.is_directory)
      f.bytes = "special " + std::to_string(st.st_mode & S_IFMT);
    f.mtime_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    state[std::filesystem::relative(e.path(), folder).string()] = f;
  }
  return state;
}

inline std::vector<std::string> Names_In(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [name, f] : Snapshot(folder)) names.push_back(name);
  return names;
}

inline bool Same(const FolderState& a, const FolderState& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [name, f] : a) {
    auto it = b.find(name);
    if (it == b.end() || it->second.bytes != f.bytes || it->second.mtime_ns != f.mtime_ns ||
        it->second.is_directory != f.is_directory)
      return false;
  }
  return true;
}

// The result blocks of a record, byte for byte.
inline std::string Blocks(const JointData* d) {
  if (!d->results || d->results_count < 1) return {};
  return std::string(reinterpret_cast<const char*>(d->results),
                     static_cast<size_t>(d->results_count) * sizeof(CombinationValues));
}

// The example generator with its arguments and the position folder last,
// its output nowhere; true when it ended with 0.
inline bool Run_Example_Generator(const std::vector<std::string>& args, const std::string& folder) {
  const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
  std::vector<const char*> argv{program.c_str()};
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(folder.c_str());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 1), dup2(null_fd, 2);
    execv(program.c_str(), const_cast<char**>(argv.data()));
    _exit(127);
  }
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What starting the program in-process changes (batch mode, the plate
// outlines the started profile library switches on, the working folder),
// put back however the test ends.
struct StartedProgramState {
  int plastic = g_dwqb_plastic_enabled, thick = g_dwqb_thick_moments;
  std::string cwd = std::filesystem::current_path().string();
  StartedProgramState() = default;
  StartedProgramState(const StartedProgramState&) = delete;
  StartedProgramState& operator=(const StartedProgramState&) = delete;
  ~StartedProgramState() {
    g_batch_mode = 0;
    g_dwqb_plastic_enabled = plastic;
    g_dwqb_thick_moments = thick;
    if (chdir(cwd.c_str()) != 0) std::perror("chdir");
  }
};

struct RunResult {
  int code;
  std::string out;
  std::string err;
};

// The fixture folders of the joint tests, a position folder "pos" for the
// program's files and TEMP; the environment the program needs.
class ShellTest : public JointFileTest {
 protected:
  // The position read into g_joint as the batch refresh starts on it, the
  // working copy freed: false (with a failure) when it cannot be read.
  static bool Start_Refresh(const std::string& key, int app) {
    JointTest::Set_App(app);
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
    Nad_Reset_Module_State();
    Free_Joint_Data(&g_joint);
    Free_Joint_Data(&g_joint_work);
    const char* argv[] = {"jointcalc", key.c_str(), "0", "1", "1", "-refresh", nullptr};
    EXPECT_EQ(Jointcalc_Start(6, const_cast<char**>(argv)), JC_START_GO) << key;
    if (Load_Position() == 0) return true;
    ADD_FAILURE() << key << " not read";
    return false;
  }
  void SetUp() override {
    JointFileTest::SetUp();
    Install_Shipped_Sets();
    // The annex set is chosen anew on first use, as at a program start.
    Nad_Reset_Module_State();
    Platform_Log_Mute(1);
    pos_ = root_ + "/pos";
    temp_ = root_ + "/TEMP";
    std::filesystem::create_directories(pos_);
    std::filesystem::create_directories(temp_);
    std::filesystem::create_directories(root_ + "/out");
    setenv("TEMP", temp_.c_str(), 1);
  }
  void TearDown() override {
    Free_Joint_Data(&g_joint);
    Set_File_Prefix("");
    g_oli_file_path[0] = '\0';
    g_position_label.number[0] = '\0';
    g_position_label.title[0] = '\0';
    unsetenv("TEMP");
    JointFileTest::TearDown();
  }

  // The example position in the position folder.
  void Install_Example() {
    for (const char* name : {"B001_01.INP", "B001_01.TXT"})
      std::filesystem::copy_file(Example_File(name), pos_ + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  // jointcalc with the arguments after its name, started in the position
  // folder. env: values set (or, with a null value, removed) on top of the
  // program's environment (EXEC the build, DATA the build's data folder,
  // DRAM and TEMP of the fixture, the platform log muted).
  RunResult Run(const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, const char*>>& env = {}) {
    std::string program = std::string(JC_BINARY_DIR) + "/jointcalc";
    std::vector<const char*> argv = {program.c_str()};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    std::vector<std::pair<std::string, const char*>> all = {{"EXEC", JC_BINARY_DIR},
                                                             {"DATA", JC_BINARY_DIR "/data"},
                                                             {"DRAM", dram_.c_str()},
                                                             {"TEMP", temp_.c_str()},
                                                             {"JOINTCALC_PLATFORM_LOG", "0"}};
    all.insert(all.end(), env.begin(), env.end());
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::string> unset_after;
    for (const auto& [name, value] : all) {
      const char* old = std::getenv(name.c_str());
      if (old)
        saved.emplace_back(name, old);
      else
        unset_after.push_back(name);
      if (value)
        setenv(name.c_str(), value, 1);
      else
        unsetenv(name.c_str());
    }
    std::string out = root_ + "/out/stdout.txt";
    std::string err = root_ + "/out/stderr.txt";
    char cwd[4096];
    EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(chdir(pos_.c_str()), 0);
    std::fflush(stderr);
    int kept_stderr = dup(STDERR_FILENO);
    int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err_fd, STDERR_FILENO);
    close(err_fd);

    RunResult r;
    r.code = guard_.deadline_s > 0 || guard_.ordinary_user ? Run_Guarded(program, argv.data(), out)
                                                           : Os_Run_Wait(program.c_str(), argv.data(), out.c_str());

    std::fflush(stderr);
    dup2(kept_stderr, STDERR_FILENO);
    close(kept_stderr);
    EXPECT_EQ(chdir(cwd), 0);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : unset_after) unsetenv(name.c_str());
    r.out = Read_File(out);
    r.err = Read_File(err);
    // A sanitizer build reports its findings on standard error.
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error:"), std::string::npos) << r.err;
    return r;
  }

  // The position's files as the program forms them, in-process.
  void Form_Names(const char* key = "B001", int file_id = 1) {
    std::string prefix = pos_ + "/" + key;
    ASSERT_EQ(Form_Position_Names(prefix.c_str(), file_id, 1, nullptr), 0);
  }
  std::string Pos(const std::string& name) const { return pos_ + "/" + name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Pos(name)); }

  // How the next runs are started: a program still running after
  // deadline_s seconds is ended by the alarm it inherits (a run that blocks
  // fails instead of holding the test); ordinary_user gives up the
  // superuser's rights first, so that file permissions hold for it.
  struct RunGuard {
    int deadline_s = 0;
    bool ordinary_user = false;
  };
  RunGuard guard_;

  std::string pos_, temp_;

 private:
  // The exit code, or 128 + the signal that ended the program.
  int Run_Guarded(const std::string& program, const char* const* argv, const std::string& out) const {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out_fd >= 0) dup2(out_fd, STDOUT_FILENO);
      if (guard_.ordinary_user && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(125);
      if (guard_.deadline_s > 0) alarm(static_cast<unsigned>(guard_.deadline_s));
      execv(program.c_str(), const_cast<char* const*>(argv));
      _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
};

}  // namespace shelltest
