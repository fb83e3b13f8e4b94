// The calculation alone: the extended end-plate joint of the batch refresh
// (verification case V001) with 1, 10, 100 and 1000 load combinations, read
// once in this process and computed again and again without a document, the
// way the results register computes. Reports the time of a run and the time
// per combination; the slope benchmark gives the fixed cost of a run and the
// cost of one more combination from runs with 1 and 1000 combinations in the
// same iteration. The printout benchmark writes the printout file of the same
// position in the process under each printout mode (0 minimal, 1 standard,
// 2 detailed as the position has it, 3 the table, 4 the governing
// combination), to show what the printout lines of a combination cost.

#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include "joint/last_anschluss.h"
#include "nad/nadprog.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

namespace fs = std::filesystem;

namespace {

// The temporary folder as the process found it: the program's TEMP is set
// to a work folder later.
const fs::path& Temp_Root() {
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
  Work_Folder() {
    for (const char* name : {"TEMP", "DRAM"}) {
      if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
      else unset_after.emplace_back(name);
    }
    std::string tmpl = (Temp_Root() / "jc_bench_calc_XXXXXX").string();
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
void Set_Up_Process(const fs::path& folder) {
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

// The example generator writes the position with count combinations into folder.
bool Write_Position(const fs::path& folder, int count) {
  Set_Up_Process(folder);
  const std::string program = JC_BINARY_DIR "/tools/examplegen/examplegen";
  const std::string n = std::to_string(count);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 1), dup2(null_fd, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--combinations"),
                            const_cast<char*>(n.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reads the position in folder into g_joint as the batch start does; the
// working folder stays there. An error text, empty when the joint is ready.
std::string Open_Position(const fs::path& folder) {
  if (chdir(folder.c_str()) != 0) return "no working folder";
  Set_Up_Process(folder);
  std::vector<std::string> args{"jointcalc", "B100", "0", "1", "1", "-refresh"};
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

// Writes the position with count combinations into the work folder and
// reads it into the process; false (the benchmark skipped) when it fails.
bool Prepare_Position(benchmark::State& state, const Work_Folder& work, const fs::path& here, int count) {
  if (work.path.empty() || !Write_Position(work.path, count)) {
    state.SkipWithError("examplegen could not write the position");
    return false;
  }
  std::string error = Open_Position(work.path);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    fs::current_path(here);
    return false;
  }
  return true;
}

void BM_BatchCalculation(benchmark::State& state) {
  const int count = int(state.range(0));
  Work_Folder work;
  fs::path here = fs::current_path();
  if (!Prepare_Position(state, work, here, count)) return;
  for (auto _ : state) {
    Nchw_Run_Calculation(&g_joint, nullptr);
    benchmark::DoNotOptimize(g_joint.governing_U);
  }
  state.counters["combinations"] = count;
  state.counters["per_combination"] =
      benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  fs::current_path(here);
}
BENCHMARK(BM_BatchCalculation)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BatchPrintout(benchmark::State& state) {
  const int mode = int(state.range(0));
  const int count = int(state.range(1));
  Work_Folder work;
  fs::path here = fs::current_path();
  if (!Prepare_Position(state, work, here, count)) return;
  g_joint.print_control.detail_mode = mode;
  for (auto _ : state) {
    if (Write_Printout_File() != 0) {
      state.SkipWithError("the printout could not be written");
      break;
    }
  }
  std::error_code ec;
  state.counters["printout_kB"] = double(fs::file_size(work.path / "B100_01.OLI", ec)) / 1024.0;
  state.counters["per_combination"] =
      benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  fs::current_path(here);
}
BENCHMARK(BM_BatchPrintout)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 100}})
    ->ArgNames({"mode", "combinations"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Fixed cost and one more combination from the same iteration: the joint
// with 1 and with 1000 combinations computed one after the other.
void BM_BatchCalculationSlope(benchmark::State& state) {
  Work_Folder work;
  fs::path here = fs::current_path();
  const fs::path one = work.path / "one", many = work.path / "many";
  std::error_code ec;
  if (work.path.empty() || !fs::create_directories(one, ec) || !fs::create_directories(many, ec) ||
      !Write_Position(one, 1) || !Write_Position(many, 1000)) {
    state.SkipWithError("examplegen could not write the positions");
    return;
  }
  JointData joints[2] = {};
  for (int k = 0; k < 2; ++k) {
    std::string error = Open_Position(k == 0 ? one : many);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      for (JointData& j : joints) Free_Joint_Data(&j);
      fs::current_path(here);
      return;
    }
    // The record moves over whole; g_joint starts again from a clear one.
    joints[k] = g_joint;
    g_joint = JointData{};
  }
  double fixed = 0, slope = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Nchw_Run_Calculation(&joints[0], nullptr);
    auto t1 = std::chrono::steady_clock::now();
    Nchw_Run_Calculation(&joints[1], nullptr);
    auto t2 = std::chrono::steady_clock::now();
    const double d1 = std::chrono::duration<double>(t1 - t0).count();
    const double d1000 = std::chrono::duration<double>(t2 - t1).count();
    fixed += d1;
    slope += (d1000 - d1) / 999.0;
    state.SetIterationTime(d1 + d1000);
  }
  const double n = double(state.iterations());
  if (n > 0) {
    state.counters["fixed_us"] = fixed / n * 1e6;
    state.counters["per_combination_us"] = slope / n * 1e6;
  }
  for (JointData& j : joints) Free_Joint_Data(&j);
  fs::current_path(here);
}
BENCHMARK(BM_BatchCalculationSlope)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
