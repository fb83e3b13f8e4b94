// Stress integration of a general section: resultants alone and with the
// tangent, for an I outline of three plates (the thin-walled calculator's
// kind of section) and for a reinforced concrete rectangle.

#include <benchmark/benchmark.h>

#include "sections/xmasque.h"
#include "sections/xsinteg.h"

namespace {

void Add_Rectangle(XmasqueSection* s, XmasqueMaterial* m, double y0, double z0, double y1, double z1) {
  XmasqueGroup* g = Xmasque_New_Polygon(0, m);
  Xmasque_Add_Group(s, g);
  const double c[4][2] = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
  XmasqueNode* n[4];
  for (int i = 0; i < 4; ++i) {
    n[i] = Xmasque_New_Node(0, c[i][0], c[i][1]);
    Xmasque_Add_Node(s, n[i]);
  }
  for (int i = 0; i < 4; ++i) {
    XmasqueEdge* e = Xmasque_New_Edge(0, n[i], n[(i + 1) % 4], 0.0);
    Xmasque_Add_Edge(s, e);
    Xmasque_Polygon_Add_Edge(g, e);
  }
}

XmasqueSection* I_Section() {
  XmasqueSection* s = Xmasque_New_Section(1, 0);
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 235, 150, 210, p);
  for (int plate = 0; plate < 3; ++plate) {
    XmasqueMaterial* m = Xmasque_New_Material(plate, XMASQUE_TYP_STEEL, "DWQB", p);
    Xmasque_Add_Material(s, m);
  }
  // IPE 300 plates without fillets, in m.
  Add_Rectangle(s, Xmasque_Material_At(s, 0), -0.075, 0.1393, 0.075, 0.15);
  Add_Rectangle(s, Xmasque_Material_At(s, 1), -0.00355, -0.1393, 0.00355, 0.1393);
  Add_Rectangle(s, Xmasque_Material_At(s, 2), -0.075, -0.15, 0.075, -0.1393);
  return s;
}

XmasqueSection* Rc_Section() {
  XmasqueSection* s = Xmasque_New_Section(1, 0);
  const XmasqueMaterial* c = Xmasque_Find_Builtin_Material("C30/37");
  const XmasqueMaterial* b = Xmasque_Find_Builtin_Material("BSt 500 S");
  XmasqueMaterial* mc = Xmasque_New_Material(1, XMASQUE_TYP_CONCRETE, "C30/37", c->params);
  XmasqueMaterial* ms = Xmasque_New_Material(2, XMASQUE_TYP_STEEL, "BSt 500 S", b->params);
  Xmasque_Add_Material(s, mc);
  Xmasque_Add_Material(s, ms);
  Add_Rectangle(s, mc, -0.15, -0.25, 0.15, 0.25);
  XmasqueGroup* bars = Xmasque_New_Point_Group(0, ms);
  Xmasque_Add_Group(s, bars);
  for (int i = 0; i < 8; ++i) {
    XmasqueNode* n = Xmasque_New_Node(0, -0.1 + 0.2 * (i % 2), -0.2 + 0.4 * (i / 4) + 0.02 * (i % 4));
    Xmasque_Add_Node(s, n);
    Xmasque_Point_Group_Add(bars, n, 3.14e-4);
  }
  return s;
}

void BM_Resultants_I(benchmark::State& st) {
  XmasqueSection* s = I_Section();
  XsintegVector4 state = {{0.3, 0.1, 20.0, 0.0}}, out;
  for (auto _ : st) {
    Xsinteg_Integrate_Section(s, &state, 1.0, &out);
    benchmark::DoNotOptimize(out);
  }
  Xmasque_Free_Section(s);
}
BENCHMARK(BM_Resultants_I);

void BM_Tangent_I(benchmark::State& st) {
  XmasqueSection* s = I_Section();
  XsintegVector4 state = {{0.3, 0.1, 20.0, 0.0}};
  XsintegIntegral out;
  for (auto _ : st) {
    Xsinteg_Integrate_Section_Tangent(s, &state, 1.0, &out);
    benchmark::DoNotOptimize(out);
  }
  Xmasque_Free_Section(s);
}
BENCHMARK(BM_Tangent_I);

void BM_Tangent_Rc(benchmark::State& st) {
  XmasqueSection* s = Rc_Section();
  XsintegVector4 state = {{0.2, -1.0, 12.0, 0.0}};
  XsintegIntegral out;
  for (auto _ : st) {
    Xsinteg_Integrate_Section_Tangent(s, &state, 1.0, &out);
    benchmark::DoNotOptimize(out);
  }
  Xmasque_Free_Section(s);
}
BENCHMARK(BM_Tangent_Rc);

}  // namespace
