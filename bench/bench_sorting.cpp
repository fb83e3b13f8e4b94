// Sort of 10 000 values with many keys within the tolerance of each other, as
// the drawing code's station lists have them.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/sorting.h"

namespace {

std::vector<double> Near_Equal_Values(int n) {
  std::mt19937 rng(4711);
  std::uniform_int_distribution<int> station(0, 99);
  std::uniform_real_distribution<double> jitter(-4e-6, 4e-6);
  std::vector<double> v(static_cast<size_t>(n));
  for (double& x : v) x = station(rng) * 12.5 + jitter(rng);
  return v;
}

void BM_Sort_Doubles_Tolerant(benchmark::State& state) {
  const std::vector<double> input = Near_Equal_Values(10000);
  std::vector<double> work(input.size());
  for (auto _ : state) {
    work = input;  // a fresh unsorted copy each round (about 1 % of the time)
    Sort_Doubles(int(work.size()), work.data(), 1);
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(input.size()));
}
BENCHMARK(BM_Sort_Doubles_Tolerant);

}  // namespace
