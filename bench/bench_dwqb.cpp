// Thin-walled calculator: one centre-line run of an I section and of a
// multi-cell box, model build included (what the profile record does per profile).

#include <benchmark/benchmark.h>

#include "sections/dwqb.h"

namespace {

void BuildI() {
  Dwqb_Reset();
  const double hm = 19.15;
  Dwqb_Add_Node(1, -5, hm / 2);
  Dwqb_Add_Node(2, 0, hm / 2);
  Dwqb_Add_Node(3, 5, hm / 2);
  Dwqb_Add_Node(4, -5, -hm / 2);
  Dwqb_Add_Node(5, 0, -hm / 2);
  Dwqb_Add_Node(6, 5, -hm / 2);
  Dwqb_Add_Plain_Line(1, 1, 2, 0.85);
  Dwqb_Add_Plain_Line(2, 2, 3, 0.85);
  Dwqb_Add_Plain_Line(3, 4, 5, 0.85);
  Dwqb_Add_Plain_Line(4, 5, 6, 0.85);
  Dwqb_Add_Plain_Line(5, 5, 2, 0.56);
}

void BuildLadder(int cells) {
  Dwqb_Reset();
  for (int i = 0; i <= cells; ++i) {
    Dwqb_Add_Node(2 * i + 1, i * 10.0, 0.0);
    Dwqb_Add_Node(2 * i + 2, i * 10.0, 10.0);
  }
  int id = 1;
  for (int i = 0; i <= cells; ++i) Dwqb_Add_Plain_Line(id++, 2 * i + 1, 2 * i + 2, 1.0);
  for (int i = 0; i < cells; ++i) {
    Dwqb_Add_Plain_Line(id++, 2 * i + 1, 2 * i + 3, 1.0);
    Dwqb_Add_Plain_Line(id++, 2 * i + 2, 2 * i + 4, 1.0);
  }
}

void BM_LineModelIpe200(benchmark::State& state) {
  g_dwqb_plastic_enabled = 0;
  g_dwqb_thick_moments = 1;
  for (auto _ : state) {
    BuildI();
    benchmark::DoNotOptimize(Dwqb_Calculate());
  }
}
BENCHMARK(BM_LineModelIpe200);

void BM_LineModelCells(benchmark::State& state) {
  g_dwqb_plastic_enabled = 0;
  g_dwqb_thick_moments = 0;
  for (auto _ : state) {
    BuildLadder(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(Dwqb_Calculate());
  }
}
BENCHMARK(BM_LineModelCells)->Arg(2)->Arg(8)->Arg(32);

}  // namespace
