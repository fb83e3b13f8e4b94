// What one more load combination costs a calculation run without a
// document (the results register and the table mode compute so), on three
// joints read once into this process:
//   moment_shear  the bench joint (V001) under M 50 ... 250 kNm and V 100 kN;
//   mnv           the same with N = 150 kN (compression), more than 5 % of
//                 N_pl,Rd, so that every combination goes through the M-N-V
//                 programme;
//   example       the shipped example B001 with its own three combinations
//                 cycled (the third goes through the M-N-V programme);
//   example_bending, example_mnv  the example's first two combinations
//                 (moment and shear, the axial force below 5 %) and its
//                 third one (M-N-V) cycled apart;
//   shear_varies  the bench joint with V from 50 to 150 kN as well, so that
//                 no two combinations hand the same shear force to the
//                 beam's components (the outcome of a side is never taken
//                 whole).
// A run with the joint's few combinations and one with about a thousand
// more are timed in the same iteration; per_combination_us is their
// difference per further combination. Run with --benchmark_repetitions for
// min, median and max.
//
// The peak memory benchmark runs the batch refresh of the bench joint with
// 1000 and 10 000 combinations in table mode (printout mode 3) as a user
// runs it and reports the child's peak resident memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "bench_positions.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

namespace fs = std::filesystem;

namespace {

using bench_positions::Open_Position;
using bench_positions::Work_Folder;
using bench_positions::Write_Example;
using bench_positions::Write_Position;

enum Joint_Case { kMomentShear = 0, kMnv = 1, kExample = 2, kShearVaries = 3, kExampleBending = 4, kExampleMnv = 5 };

bool Example_Case(Joint_Case c) { return c == kExample || c == kExampleBending || c == kExampleMnv; }
constexpr int kMore = 999;
constexpr double kMnvAxialN = 150e3;

double Min_Of(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }
double Max_Of(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

// The joint's load set made count combinations long, its own ones from
// first to first + used cycled (names too); the active array only, as the
// file holds it.
void Cycle_Combinations(JointData* j, int count, int first = 0, int used = 0) {
  LoadCaseSet& loads = j->loads;
  const LoadCaseEntry* own = Load_Set_Array(&loads, loads.kind);
  if (!own) return;
  const std::vector<LoadCaseEntry> kept(own + first, own + first + (used > 0 ? used : loads.count - first));
  const int kind = loads.kind;
  Load_Set_Alloc(&loads, count, kind);
  LoadCaseEntry* e = Load_Set_Array(&loads, kind);
  for (int i = 0; i < count; ++i) e[i] = kept[size_t(i) % kept.size()];
}

void Set_Axial_Force(JointData* j, double n) {
  LoadCaseEntry* e = Load_Set_Array(&j->loads, j->loads.kind);
  for (int i = 0; e && i < j->loads.count; ++i) e[i].values[0] = n;
}

// The joint of the case with its few combinations (few) or about a thousand
// more, moved out of g_joint; an error text, empty when it is ready.
std::string Make_Joint(Joint_Case c, bool many, const fs::path& folder, JointData* joint) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const bool example = Example_Case(c);
  if (example ? !Write_Example(folder) : !Write_Position(folder, 1)) return "the position could not be written";
  std::string error = Open_Position(folder, example ? "B001" : "B100");
  if (!error.empty()) return error;
  const int first = c == kExampleMnv ? 2 : 0;
  const int used = c == kExampleBending ? 2 : c == kExampleMnv ? 1 : 0;
  const int few = used > 0 ? used : g_joint.loads.count;
  Cycle_Combinations(&g_joint, many ? few * (1 + (kMore + few - 1) / few) : few, first, used);
  if (!example && many) {
    // The bench joint's own spread of moments over the combinations.
    LoadCaseEntry* e = Load_Set_Array(&g_joint.loads, g_joint.loads.kind);
    for (int i = 0; i < g_joint.loads.count; ++i) {
      const double t = double(i) / (g_joint.loads.count - 1);
      e[i].values[1] = (50.0 + 200.0 * t) * 1e6;
      if (c == kShearVaries) e[i].values[2] = (50.0 + 100.0 * t) * 1e3;
    }
  }
  if (c == kMnv) Set_Axial_Force(&g_joint, kMnvAxialN);
  Nchw_Run_Calculation(&g_joint, nullptr);
  if (g_joint.proof_failed) return "the joint could not be designed";
  *joint = g_joint;
  g_joint = JointData{};
  return "";
}

void BM_FurtherCombination(benchmark::State& state) {
  const Joint_Case c = Joint_Case(state.range(0));
  Work_Folder work;
  const fs::path here = fs::current_path();
  JointData joints[2] = {};
  for (int k = 0; k < 2; ++k) {
    std::string error =
        work.path.empty() ? "no work folder" : Make_Joint(c, k == 1, work.path / (k ? "many" : "few"), &joints[k]);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      for (JointData& j : joints) Free_Joint_Data(&j);
      fs::current_path(here);
      return;
    }
  }
  bench_positions::Time_Few_And_Many(state, &joints[0], &joints[1]);
  state.counters["combinations"] = double(joints[1].loads.count);
  for (JointData& j : joints) Free_Joint_Data(&j);
  fs::current_path(here);
}
BENCHMARK(BM_FurtherCombination)
    ->ArgName("case")
    ->Arg(kMomentShear)
    ->Arg(kMnv)
    ->Arg(kExample)
    ->Arg(kShearVaries)
    ->Arg(kExampleBending)
    ->Arg(kExampleMnv)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->ComputeStatistics("min", Min_Of)
    ->ComputeStatistics("max", Max_Of);

// The bench joint with count combinations in table mode, written as the
// program writes a position.
bool Write_Table_Position(const fs::path& folder, int count) {
  if (!Write_Position(folder, count)) return false;
  if (!Open_Position(folder).empty()) return false;
  g_joint.print_control.detail_mode = 3;
  const int saved = Save_Position(0);
  Free_Joint_Data(&g_joint);
  g_joint = JointData{};
  return saved == 0;
}

void BM_PeakMemoryTableMode(benchmark::State& state) {
  const int count = int(state.range(0));
  Work_Folder work("jc_bench_memory");
  const fs::path here = fs::current_path();
  if (work.path.empty() || !Write_Table_Position(work.path, count)) {
    state.SkipWithError("the position could not be written");
    fs::current_path(here);
    return;
  }
  fs::current_path(here);
  long peak_kb = 0;
  for (auto _ : state) {
    long rss = 0;
    auto t0 = std::chrono::steady_clock::now();
    const int rc = bench_positions::Run_Program(JC_BINARY_DIR "/jointcalc", {"B100", "0", "1", "1", "-refresh"},
                                                work.path, &rss);
    auto t1 = std::chrono::steady_clock::now();
    if (rc != 1) {
      state.SkipWithError(("the batch refresh ended with " + std::to_string(rc)).c_str());
      return;
    }
    peak_kb = std::max(peak_kb, rss);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["peak_MB"] = double(peak_kb) / 1024.0;
  state.counters["combinations"] = count;
}
BENCHMARK(BM_PeakMemoryTableMode)
    ->ArgName("combinations")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->ComputeStatistics("min", Min_Of)
    ->ComputeStatistics("max", Max_Of);

}  // namespace
