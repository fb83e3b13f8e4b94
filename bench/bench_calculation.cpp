// The calculation alone: the extended end-plate joint of the batch refresh
// (verification case V001) with 1, 10, 100 and 1000 load combinations, read
// once in this process and computed again and again without a document, the
// way the results register computes. Reports the time of a run and the time
// per combination; the slope benchmark gives the fixed cost of a run and the
// cost of one more combination from runs with 1 and 1000 combinations in the
// same iteration. The printout benchmark writes the printout file of the same
// position in the process under each printout mode (0 minimal, 1 standard,
// 2 detailed as the position has it, 3 the table, 4 the governing
// combination), to show what the printout lines of a combination cost. It
// registers the program's hooks first, as the program does at its start:
// without them the printout lacks the detail drawing and the weld pictures
// and is half its real size.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "bench_positions.h"
#include "joint/jointdata.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

namespace fs = std::filesystem;

namespace {

using bench_positions::Open_Position;
using bench_positions::Work_Folder;
using bench_positions::Write_Position;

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
  Jointcalc_Register_Hooks();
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
  bench_positions::Time_Few_And_Many(state, &joints[0], &joints[1]);
  for (JointData& j : joints) Free_Joint_Data(&j);
  fs::current_path(here);
}
BENCHMARK(BM_BatchCalculationSlope)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
