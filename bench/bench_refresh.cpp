// The batch refresh of the extended end-plate joint (verification case V001)
// with 1, 10, 100 and 1000 load combinations, run as a user runs it
// ("jointcalc B100 0 1 1 -refresh" in a copy, printout written). Reports the
// time of a whole run, the time per combination and the peak memory of the
// run (the child's maximum resident set).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRefreshDone = 1;

// JC_BENCH_ANY_EXIT=1 times runs whatever code they end with (while the
// calculation run still fails, to see what a run costs as it is); the code
// then shows as the counter exit_code.
bool Run_Counts(int rc) {
  const char* any = std::getenv("JC_BENCH_ANY_EXIT");
  return rc == kRefreshDone || (any && std::strcmp(any, "1") == 0 && rc >= 0);
}

// Starts program in folder with args and returns its exit code (-1 when it
// did not end normally) and its peak resident memory in kB.
int Run(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
        const fs::path& dram, long* max_rss_kb) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    setenv("EXEC", JC_BINARY_DIR, 1);
    setenv("DRAM", dram.c_str(), 1);
    setenv("TEMP", folder.c_str(), 1);
    setenv("JOINTCALC_PLATFORM_LOG", "0", 1);
    setenv("JOINTCALC_APP", "153", 1);
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 1), dup2(null_fd, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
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

void BM_BatchRefresh(benchmark::State& state) {
  const int count = int(state.range(0));
  std::string tmpl = (fs::temp_directory_path() / "jc_bench_refresh_XXXXXX").string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fs::path work = name.data();
  fs::create_directories(work / "dram");
  long rss = 0;
  if (Run(JC_BINARY_DIR "/tools/examplegen/examplegen", {"--combinations", std::to_string(count), work.string()}, work,
          work / "dram", &rss) != 0) {
    state.SkipWithError("examplegen could not write the position");
    fs::remove_all(work);
    return;
  }
  long peak = 0;
  int last_rc = kRefreshDone;
  for (auto _ : state) {
    long run_rss = 0;
    int rc = Run(JC_BINARY_DIR "/jointcalc", {"B100", "0", "1", "1", "-refresh"}, work, work / "dram", &run_rss);
    if (!Run_Counts(rc)) {
      state.SkipWithError(("the batch refresh ended with " + std::to_string(rc) + " instead of 1").c_str());
      break;
    }
    last_rc = rc;
    peak = std::max(peak, run_rss);
  }
  state.counters["combinations"] = count;
  state.counters["per_combination"] =
      benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_MB"] = double(peak) / 1024.0;
  state.counters["exit_code"] = last_rc;
  std::error_code ec;
  fs::remove_all(work, ec);
}
BENCHMARK(BM_BatchRefresh)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fixed cost and the cost of one more combination from the same
// iteration: the run with 1 and with 1000 combinations one after the other;
// fixed_ms is the first, per_combination_us the slope between the two.
void BM_BatchRefreshSlope(benchmark::State& state) {
  std::string tmpl = (fs::temp_directory_path() / "jc_bench_slope_XXXXXX").string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fs::path work = name.data();
  fs::path one = work / "one", many = work / "many";
  for (const fs::path& p : {one, many, work / "dram"}) fs::create_directories(p);
  long rss = 0;
  if (Run(JC_BINARY_DIR "/tools/examplegen/examplegen", {"--combinations", "1", one.string()}, work, work / "dram", &rss) != 0 ||
      Run(JC_BINARY_DIR "/tools/examplegen/examplegen", {"--combinations", "1000", many.string()}, work, work / "dram", &rss) != 0) {
    state.SkipWithError("examplegen could not write the positions");
    fs::remove_all(work);
    return;
  }
  double fixed = 0, slope = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    int a = Run(JC_BINARY_DIR "/jointcalc", {"B100", "0", "1", "1", "-refresh"}, one, work / "dram", &rss);
    auto t1 = std::chrono::steady_clock::now();
    int b = Run(JC_BINARY_DIR "/jointcalc", {"B100", "0", "1", "1", "-refresh"}, many, work / "dram", &rss);
    auto t2 = std::chrono::steady_clock::now();
    if (!Run_Counts(a) || !Run_Counts(b)) {
      state.SkipWithError(("the batch refresh ended with " + std::to_string(a) + "/" + std::to_string(b) + " instead of 1").c_str());
      break;
    }
    double d1 = std::chrono::duration<double>(t1 - t0).count();
    double d1000 = std::chrono::duration<double>(t2 - t1).count();
    fixed += d1;
    slope += (d1000 - d1) / 999.0;
    state.SetIterationTime(d1 + d1000);
  }
  double n = double(state.iterations());
  if (n > 0) {
    state.counters["fixed_ms"] = fixed / n * 1e3;
    state.counters["per_combination_us"] = slope / n * 1e6;
  }
  std::error_code ec;
  fs::remove_all(work, ec);
}
BENCHMARK(BM_BatchRefreshSlope)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
