// Reading the geometry of an imported section: 160 000 nodes on a polyline
// and as many lines between them (6 MB, within the exchange reader's limit),
// held for drawing and turned into a line model.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "sections/linemodel.h"
#include "sections/xgeom.h"
#include "sections/ximport.h"

namespace {

std::string Polyline_Text(int nodes) {
  std::string text = "\nNODES " + std::to_string(nodes) + "\n";
  char line[96];
  // Numbered from the top down, so that a search from the front finds each
  // end late.
  for (int i = nodes; i >= 1; --i) {
    std::snprintf(line, sizeof line, "%d %.3f %.3f\n", i, 0.5 * i, (i % 2) * 3.0);
    text += line;
  }
  text += "LINES " + std::to_string(nodes - 1) + "\n";
  for (int i = 1; i < nodes; ++i) {
    std::snprintf(line, sizeof line, "%d %d %d 1.5\n", i, i, i + 1);
    text += line;
  }
  return text;
}

void BM_XgeomLargeSection(benchmark::State& state) {
  std::string text = Polyline_Text(int(state.range(0)));
  ImportedSection s{};
  s.type = 1;
  s.text = text.data();
  s.length = int(text.size()) + 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Ximport_Geometry_Hold(&s));
    LineModel* m = Ximport_Line_Model(&s);
    benchmark::DoNotOptimize(m);
    Line_Model_Free(m);
  }
  state.counters["lines"] = double(Ximport_Geometry_Line_Count());
}
BENCHMARK(BM_XgeomLargeSection)->Arg(20000)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
