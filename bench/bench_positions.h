#pragma once
// What the calculation benchmarks share: a work folder of their own, the
// program's environment and hooks, positions written by the example
// generator or copied from the shipped example, read into g_joint as the
// batch start reads them, and programs started as a user starts them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "core/msg.h"
#include "core/ulmo.h"
#include "joint/jointdata.h"
#include "nad/nadprog.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

namespace bench_positions {

namespace fs = std::filesystem;

// The temporary folder as the process found it: the program's TEMP is set
// to a work folder later.
inline const fs::path& Temp_Root() {
  static const fs::path root = fs::temp_directory_path();
  return root;
}

// A folder of its own under the temporary folder, removed with the object.
// The program's TEMP and DRAM point into it while it stands and are put
// back with it: the benchmarks after this one look for the temporary folder
// through TEMP as well.
struct Work_Folder {
  fs::path path;
  std::vector<std::pair<std::string, std::string>> saved;
  std::vector<std::string> unset_after;
  explicit Work_Folder(const char* stem = "jc_bench_calc") {
    for (const char* name : {"TEMP", "DRAM"}) {
      if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
      else unset_after.emplace_back(name);
    }
    std::string tmpl = (Temp_Root() / (std::string(stem) + "_XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path = name.data();
  }
  ~Work_Folder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : unset_after) unsetenv(name.c_str());
  }
  Work_Folder(const Work_Folder&) = delete;
  Work_Folder& operator=(const Work_Folder&) = delete;
};

// The environment of the program (the generator reads the profiles from the
// same data folder), and its hooks, once, as its main sets them.
inline void Set_Up_Process(const fs::path& folder) {
  static bool done = false;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  setenv("EXEC", JC_BINARY_DIR, 1);
  setenv("DRAM", folder.c_str(), 1);
  setenv("TEMP", folder.c_str(), 1);
  if (!std::getenv("JC_BENCH_LOG")) setenv("JOINTCALC_PLATFORM_LOG", "0", 1);
  setenv("JOINTCALC_APP", "153", 1);
  if (done) return;
  done = true;
  Set_Program_Message_Hook(&Msg_Print);
  Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
  Nchw_Register_Result_Readers();
}

// Starts program with args in folder (output thrown away) and answers its
// exit code, -1 when it did not end normally; max_rss_kb gets its peak
// resident memory.
inline int Run_Program(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
                       long* max_rss_kb = nullptr) {
  Set_Up_Process(folder);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 1), dup2(null_fd, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage use{};
  if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status)) return -1;
  if (max_rss_kb) *max_rss_kb = use.ru_maxrss;
  return WEXITSTATUS(status);
}

// The example generator writes the bench joint (V001) with count
// combinations into folder as B100.
inline bool Write_Position(const fs::path& folder, int count) {
  return Run_Program(JC_BINARY_DIR "/tools/examplegen/examplegen", {"--combinations", std::to_string(count), folder},
                     folder) == 0;
}

// The shipped example B001 as the example generator writes it into folder.
inline bool Write_Example(const fs::path& folder) {
  return Run_Program(JC_BINARY_DIR "/tools/examplegen/examplegen", {folder}, folder) == 0;
}

// Reads the position key in folder into g_joint as the batch start does and
// computes it once; the working folder stays there. An error text, empty
// when the joint is ready.
inline std::string Open_Position(const fs::path& folder, const char* key = "B100") {
  if (chdir(folder.c_str()) != 0) return "no working folder";
  Set_Up_Process(folder);
  std::vector<std::string> args{"jointcalc", key, "0", "1", "1", "-refresh"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (Jointcalc_Start(int(args.size()), argv.data()) != JC_START_GO) return "the start was refused";
  if (Load_Position() != 0) return "the position could not be read";
  Nchw_Run_Calculation(&g_joint, nullptr);
  if (g_joint.proof_failed || g_joint.results_count < 1)
    return "the position was not designed (" + std::to_string(g_joint.proof_failed) + ", " +
           std::to_string(g_joint.results_count) + ")";
  return "";
}

// The few-combination joint and the many-combination one computed one after
// the other in each iteration, without a document: fixed_us is the time of
// the first, per_combination_us the difference per further combination.
inline void Time_Few_And_Many(benchmark::State& state, JointData* few, JointData* many) {
  const double extra = double(many->loads.count - few->loads.count);
  double fixed = 0, slope = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Nchw_Run_Calculation(few, nullptr);
    auto t1 = std::chrono::steady_clock::now();
    Nchw_Run_Calculation(many, nullptr);
    auto t2 = std::chrono::steady_clock::now();
    const double d_few = std::chrono::duration<double>(t1 - t0).count();
    const double d_many = std::chrono::duration<double>(t2 - t1).count();
    fixed += d_few;
    slope += (d_many - d_few) / extra;
    state.SetIterationTime(d_few + d_many);
    benchmark::DoNotOptimize(many->governing_U);
  }
  const double n = double(state.iterations());
  if (n > 0) {
    state.counters["fixed_us"] = fixed / n * 1e6;
    state.counters["per_combination_us"] = slope / n * 1e6;
  }
}

}  // namespace bench_positions
