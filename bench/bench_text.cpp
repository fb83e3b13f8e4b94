// Printed length and code page conversion of a typical printout line.

#include <benchmark/benchmark.h>

#include <string>

#include "core/codepage.h"
#include "platform/kvrogrft.h"

namespace {

const char* kLine = "M╬\\j,Rd╬r = 123.45 kNm ╬{C 1 230 0 0}╬H!!╬r╬{C 768} Trägerstoß";

void BM_String_Length(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MT_String_Length(kLine));
}
BENCHMARK(BM_String_Length);

void BM_Cp850_To_Utf8(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Cp850_To_Utf8(kLine));
}
BENCHMARK(BM_Cp850_To_Utf8);

}  // namespace
