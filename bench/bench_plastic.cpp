// Plastic values and the plastic limit state of a rolled IPE 200 on its plate
// outlines: the eight solves of the plastic moduli (with the build of the
// outline section, as every profile of a run pays them), the limit state
// under combined forces (line resultants, line forces and the λ search), and
// its triangulation.

#include <benchmark/benchmark.h>

#include "sections/dwqb.h"
#include "sections/dwqbplast.h"
#include "sections/dwqbtri.h"
#include "sections/dwqbxsec.h"
#include "sections/plo.h"

namespace {

void CalculateRolledIpe200() {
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
  Dwqb_Calculate();
}

void BM_PlasticValuesIpe200(benchmark::State& state) {
  g_dwqb_plastic_enabled = 1;
  g_dwqb_thick_moments = 1;
  CalculateRolledIpe200();
  for (auto _ : state) {
    Dwqb_Drop_Outline_Sections();
    DwqbPlasticBlock block;
    benchmark::DoNotOptimize(Dwqb_Get_Plastic_Values(&block));
  }
  Dwqb_Reset();
  g_dwqb_plastic_enabled = g_dwqb_thick_moments = 0;
}
BENCHMARK(BM_PlasticValuesIpe200)->Unit(benchmark::kMicrosecond);

void BM_LimitStateIpe200(benchmark::State& state) {
  g_dwqb_plastic_enabled = 1;
  g_dwqb_thick_moments = 1;
  CalculateRolledIpe200();
  const PloMaterial m = {23.5, 23.5, 21000.0, 150.0, 0.001, 0.0, 1.0};
  const XsForces f = {-300.0, 10.0, 150.0, 20.0, 2000.0, 200.0, 0.0, 0.0};
  PloLineArray* lines = nullptr;
  for (auto _ : state) {
    PloResult r;
    benchmark::DoNotOptimize(Plo_Calc_Limit_State(&f, &m, nullptr, &r, &lines));
  }
  Plo_Free_Line_Array(lines);
  Dwqb_Reset();
  g_dwqb_plastic_enabled = g_dwqb_thick_moments = 0;
}
BENCHMARK(BM_LimitStateIpe200)->Unit(benchmark::kMicrosecond);

void BM_TriangulationIpe200(benchmark::State& state) {
  g_dwqb_plastic_enabled = 1;
  g_dwqb_thick_moments = 1;
  CalculateRolledIpe200();
  DwqbTriOptions o = DWQBTRI_DEFAULT_OPTIONS;
  o.refinement = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DwqbTriangulation* t = Dwqbtri_Triangulate_Outline(nullptr, &o);
    benchmark::DoNotOptimize(t);
    Dwqbtri_Free(t);
  }
  Dwqb_Reset();
  g_dwqb_plastic_enabled = g_dwqb_thick_moments = 0;
}
BENCHMARK(BM_TriangulationIpe200)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
