// Thin-walled calculator, outline model: one run of a rolled IPE 200 with its
// root fillets and of multi-cell boxes, model build included (what every
// profile of a run costs once the profile catalogue has switched it on).

#include <benchmark/benchmark.h>

#include "sections/dwqb.h"

namespace {

void BuildRolledIpe200() {
  Dwqb_Reset();
  const double zf = (20.0 - 0.85) / 2, r = 1.2;
  Dwqb_Add_Node(1, -5, zf);
  Dwqb_Add_Node(2, 0, zf);
  Dwqb_Add_Node(3, 5, zf);
  Dwqb_Add_Node(4, -5, -zf);
  Dwqb_Add_Node(5, 0, -zf);
  Dwqb_Add_Node(6, 5, -zf);
  DwqbLineParams f = {0.85, 0.85, 0, 0, 0, 0, 0, 0, 0};
  DwqbLineParams a = f, b = f, c = f, d = f;
  a.corner_4 = b.corner_2 = c.corner_3 = d.corner_1 = r;
  const DwqbLineParams web = {0.56, 0.56, 0, 0, 0, r, r, r, r};
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &a);
  Dwqb_Add_Line(2, DWQB_LINE_PLATE, 2, 3, &b);
  Dwqb_Add_Line(3, DWQB_LINE_PLATE, 4, 5, &c);
  Dwqb_Add_Line(4, DWQB_LINE_PLATE, 5, 6, &d);
  Dwqb_Add_Line(5, DWQB_LINE_PLATE, 5, 2, &web);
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

void BM_OutlineModelIpe200(benchmark::State& state) {
  g_dwqb_plastic_enabled = 1;
  for (auto _ : state) {
    BuildRolledIpe200();
    benchmark::DoNotOptimize(Dwqb_Calculate());
  }
  g_dwqb_plastic_enabled = 0;
}
BENCHMARK(BM_OutlineModelIpe200);

void BM_OutlineModelLadder(benchmark::State& state) {
  g_dwqb_plastic_enabled = 1;
  const int cells = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BuildLadder(cells);
    benchmark::DoNotOptimize(Dwqb_Calculate());
  }
  g_dwqb_plastic_enabled = 0;
}
BENCHMARK(BM_OutlineModelLadder)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
