// The batch refresh of the extended end-plate joint (verification case V001)
// with 1, 10, 100 and 1000 load combinations, run as a user runs it
// ("jointcalc B100 0 1 1 -refresh" in a copy, printout written). Reports the
// time of a whole run, the time per combination and the peak memory of the
// run (the child's maximum resident set). The phase benchmarks run the same
// refresh through jc_refresh_probe, which tells how long reading the
// position and the run took: the fixed cost of a fresh process refreshing one
// position with one combination, and the detailed printout per combination.
// JC_BENCH_BINARY_DIR names another build to time (its programs and data).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRefreshDone = 1;

// The build whose programs and data are timed.
std::string Binary_Dir() {
  const char* other = std::getenv("JC_BENCH_BINARY_DIR");
  return other && *other ? other : JC_BINARY_DIR;
}

// JC_BENCH_ANY_EXIT=1 times runs whatever code they end with (while the
// calculation run still fails, to see what a run costs as it is); the code
// then shows as the counter exit_code.
bool Run_Counts(int rc) {
  const char* any = std::getenv("JC_BENCH_ANY_EXIT");
  return rc == kRefreshDone || (any && std::strcmp(any, "1") == 0 && rc >= 0);
}

// The environment of a timed run: this process's, with the program's folders
// and settings in place of any it has.
std::vector<std::string> Run_Environment(const fs::path& folder, const fs::path& dram) {
  const std::string binaries = Binary_Dir();
  const std::vector<std::string> own = {"DATA=" + binaries + "/data", "EXEC=" + binaries, "DRAM=" + dram.string(),
                                        "TEMP=" + folder.string(), "JOINTCALC_PLATFORM_LOG=0", "JOINTCALC_APP=153"};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    const auto same_name = [&](const std::string& o) { return o.compare(0, name.size() + 1, name + "=") == 0; };
    if (std::none_of(own.begin(), own.end(), same_name)) env.push_back(entry);
  }
  env.insert(env.end(), own.begin(), own.end());
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (std::string& t : texts) p.push_back(t.data());
  p.push_back(nullptr);
  return p;
}

// Starts program in folder with args and returns its exit code (-1 when it
// did not end normally) and its peak resident memory in kB. With out, the
// program's standard output goes there. The program is spawned, not forked:
// a copy of this process, which holds the joints of the benchmarks before,
// cost more than the program's own start and was timed with it.
int Run(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
        const fs::path& dram, long* max_rss_kb, std::string* out = nullptr) {
  int channel[2] = {-1, -1};
  if (out && pipe(channel) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (out) {
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_adddup2(&actions, channel[1], 1);
    posix_spawn_file_actions_addclose(&actions, channel[1]);
  }
  std::vector<std::string> argument_texts{program};
  argument_texts.insert(argument_texts.end(), args.begin(), args.end());
  std::vector<std::string> env = Run_Environment(folder, dram);
  std::vector<char*> argv = Pointers(argument_texts), envp = Pointers(env);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (out) {
    close(channel[1]);
    char buffer[512];
    ssize_t n;
    while (spawned == 0 && (n = read(channel[0], buffer, sizeof buffer)) > 0) out->append(buffer, size_t(n));
    close(channel[0]);
  }
  if (spawned != 0) return -1;
  int status = 0;
  rusage use{};
  if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status)) return -1;
  if (max_rss_kb) *max_rss_kb = use.ru_maxrss;
  return WEXITSTATUS(status);
}

// A new folder under the temporary folder; empty when none can be made.
fs::path New_Work_Folder(const char* stem) {
  std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "_XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) return {};
  return name.data();
}

void BM_BatchRefresh(benchmark::State& state) {
  const int count = int(state.range(0));
  fs::path work = New_Work_Folder("jc_bench_refresh");
  if (work.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fs::create_directories(work / "dram");
  long rss = 0;
  if (Run(Binary_Dir() + "/tools/examplegen/examplegen", {"--combinations", std::to_string(count), work.string()}, work,
          work / "dram", &rss) != 0) {
    state.SkipWithError("examplegen could not write the position");
    fs::remove_all(work);
    return;
  }
  long peak = 0;
  int last_rc = kRefreshDone;
  for (auto _ : state) {
    long run_rss = 0;
    int rc = Run(Binary_Dir() + "/jointcalc", {"B100", "0", "1", "1", "-refresh"}, work, work / "dram", &run_rss);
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
  fs::path work = New_Work_Folder("jc_bench_slope");
  if (work.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fs::path one = work / "one", many = work / "many";
  for (const fs::path& p : {one, many, work / "dram"}) fs::create_directories(p);
  long rss = 0;
  if (Run(Binary_Dir() + "/tools/examplegen/examplegen", {"--combinations", "1", one.string()}, work, work / "dram", &rss) != 0 ||
      Run(Binary_Dir() + "/tools/examplegen/examplegen", {"--combinations", "1000", many.string()}, work, work / "dram", &rss) != 0) {
    state.SkipWithError("examplegen could not write the positions");
    fs::remove_all(work);
    return;
  }
  double fixed = 0, slope = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    int a = Run(Binary_Dir() + "/jointcalc", {"B100", "0", "1", "1", "-refresh"}, one, work / "dram", &rss);
    auto t1 = std::chrono::steady_clock::now();
    int b = Run(Binary_Dir() + "/jointcalc", {"B100", "0", "1", "1", "-refresh"}, many, work / "dram", &rss);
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

// The probe of the build timed.
std::string Probe() {
  const char* other = std::getenv("JC_BENCH_BINARY_DIR");
  return other && *other ? std::string(other) + "/bench/jc_refresh_probe" : JC_REFRESH_PROBE;
}

// One refresh through the probe: its wall time from the start of the
// process to its end, and the phases it told (-1 when it failed).
struct Phases {
  double wall_us = -1.0, load_us = -1.0, run_us = -1.0;
};

Phases Probe_Refresh(const fs::path& folder, const fs::path& dram) {
  Phases p;
  std::string told;
  long rss = 0;
  const auto t0 = std::chrono::steady_clock::now();
  const int rc = Run(Probe(), {"B100", "0", "1", "1", "-refresh"}, folder, dram, &rss, &told);
  const auto t1 = std::chrono::steady_clock::now();
  if (!Run_Counts(rc) || std::sscanf(told.c_str(), "load_us %lf run_us %lf", &p.load_us, &p.run_us) != 2)
    return Phases{};
  p.wall_us = std::chrono::duration<double, std::micro>(t1 - t0).count();
  return p;
}

// The bench joint with each count of combinations in a folder of its own
// (named by the count) under work; false when the generator failed.
bool Write_Positions(const fs::path& work, const std::vector<int>& counts) {
  long rss = 0;
  fs::create_directories(work / "dram");
  for (int n : counts) {
    const fs::path folder = work / std::to_string(n);
    fs::create_directories(folder);
    if (Run(Binary_Dir() + "/tools/examplegen/examplegen", {"--combinations", std::to_string(n), folder.string()}, work,
            work / "dram", &rss) != 0)
      return false;
  }
  return true;
}

double Minimum(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }
double Maximum(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

// Timed by the benchmark itself, with the smallest and largest of the
// repetitions beside the median (--benchmark_repetitions).
void Manual_With_Spread(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->ComputeStatistics("min", Minimum)->ComputeStatistics("max", Maximum);
}

// The fixed cost of a fresh process refreshing one position with one
// combination: start_ms the process alone (exec, libraries, exit), load_ms
// reading the position (start, annex set, position file), run_ms the
// calculation with printout and plot file of the one combination,
// per_combination_ms what one more combination adds to the run (from 1 and
// 10 combinations), fixed_ms the whole fresh refresh less that combination.
// Each iteration's time is the whole fresh refresh with one combination.
void BM_FreshRefreshFixedCost(benchmark::State& state) {
  fs::path work = New_Work_Folder("jc_bench_fixed");
  if (work.empty() || !Write_Positions(work, {1, 10})) {
    state.SkipWithError("examplegen could not write the positions");
    return;
  }
  double start = 0, load = 0, run = 0, slope = 0, fixed = 0;
  for (auto _ : state) {
    long rss = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = Run(Probe(), {"--start"}, work, work / "dram", &rss);
    const auto t1 = std::chrono::steady_clock::now();
    const Phases one = Probe_Refresh(work / "1", work / "dram");
    const Phases ten = Probe_Refresh(work / "10", work / "dram");
    if (rc != 0 || one.wall_us < 0 || ten.wall_us < 0) {
      state.SkipWithError("the probe's refresh failed");
      break;
    }
    const double per = (ten.run_us - one.run_us) / 9.0;
    start += std::chrono::duration<double, std::milli>(t1 - t0).count();
    load += one.load_us / 1e3;
    run += one.run_us / 1e3;
    slope += per / 1e3;
    fixed += (one.wall_us - per) / 1e3;
    state.SetIterationTime(one.wall_us / 1e6);
  }
  const auto average = benchmark::Counter::kAvgIterations;
  state.counters["start_ms"] = benchmark::Counter(start, average);
  state.counters["load_ms"] = benchmark::Counter(load, average);
  state.counters["run_ms"] = benchmark::Counter(run, average);
  state.counters["per_combination_ms"] = benchmark::Counter(slope, average);
  state.counters["fixed_ms"] = benchmark::Counter(fixed, average);
  std::error_code ec;
  fs::remove_all(work, ec);
}
BENCHMARK(BM_FreshRefreshFixedCost)->Unit(benchmark::kMillisecond)->Iterations(10)->Apply(Manual_With_Spread);

// The detailed printout of the bench joint per combination: the run of 100
// combinations less the run of one, per further combination (each in a
// fresh process through the probe), with the printout's kilobytes per
// combination and the time per 100 kB. Each iteration's time is that of one
// further combination.
void BM_DetailedPrintoutPerCombination(benchmark::State& state) {
  fs::path work = New_Work_Folder("jc_bench_printout");
  if (work.empty() || !Write_Positions(work, {1, 100})) {
    state.SkipWithError("examplegen could not write the positions");
    return;
  }
  double kb = 0, per_us = 0;
  for (auto _ : state) {
    const Phases one = Probe_Refresh(work / "1", work / "dram");
    const Phases hundred = Probe_Refresh(work / "100", work / "dram");
    if (one.run_us < 0 || hundred.run_us < 0) {
      state.SkipWithError("the probe's refresh failed");
      break;
    }
    std::error_code ec;
    const double bytes = double(fs::file_size(work / "100" / "B100_01.OLI", ec)) -
                         double(fs::file_size(work / "1" / "B100_01.OLI", ec));
    kb = bytes / 99.0 / 1024.0;
    const double per = (hundred.run_us - one.run_us) / 99.0;
    per_us += per;
    state.SetIterationTime(per / 1e6);
  }
  state.counters["kB_per_combination"] = kb;
  state.counters["us_per_100kB"] =
      benchmark::Counter(kb > 0 ? per_us * 100.0 / kb : 0.0, benchmark::Counter::kAvgIterations);
  std::error_code ec;
  fs::remove_all(work, ec);
}
// A few iterations: each runs 101 combinations.
BENCHMARK(BM_DetailedPrintoutPerCombination)->Unit(benchmark::kMicrosecond)->Iterations(3)->Apply(Manual_With_Spread);

}  // namespace
