// One warm calculation run of a position with a load set as a frame program
// hands it over, for bench/callgrind.sh, which counts the instructions of
// Probe_Measured_Run alone (callgrind --toggle-collect):
//   jc_combination_probe CASE COUNT KEY
// in the position's folder. The position is read as the batch start reads
// it, its load set made COUNT combinations long from its own ones cycled,
// each force of each combination scaled by its own factor in 0.7 ... 1.3
// (no two combinations hand the same forces to a component), computed once
// cold and then once more, measured. The cases:
//   example          the shipped example, all three combinations cycled
//   example_bending  its first two (moment and shear, N below 5 % of N_pl)
//   example_mnv      its third one (through the M-N-V programme)
//   bench            the bench joint, N within +-20 kN, M 50 ... 250 kNm,
//                    V 50 ... 150 kN, each scaled
//   bench_mnv        the same with N 150 kN compression scaled, so that every
//                    combination goes through the M-N-V programme
// The difference of two counts over their combinations is the cost of a
// further combination; COUNT 1 of the example is the warm one-combination run.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

namespace {

struct Case {
  const char* name;
  int first, used;  // the position's own combinations taken (used 0: all)
  bool bench;       // the bench joint's spread of forces
  double axial;     // the bench joint's N before scaling
};

constexpr Case kCases[] = {
    {"example", 0, 0, false, 0.0},      {"example_bending", 0, 2, false, 0.0}, {"example_mnv", 2, 1, false, 0.0},
    {"bench", 0, 0, true, 20e3},        {"bench_mnv", 0, 0, true, 150e3},
};

// A factor in 0.7 ... 1.3 of its own for force k of combination i: the
// golden ratio's fractions spread evenly and never repeat.
double Factor(int i, int k) {
  const double x = double(i) * 0.6180339887498949 + double(k) * 0.4142135623730951;
  return 0.7 + 0.6 * (x - std::floor(x));
}

void Make_Load_Set(JointData* j, const Case& c, int count) {
  LoadCaseSet& loads = j->loads;
  const LoadCaseEntry* own = Load_Set_Array(&loads, loads.kind);
  const int used = c.used > 0 ? c.used : loads.count - c.first;
  const std::vector<LoadCaseEntry> kept(own + c.first, own + c.first + used);
  const int kind = loads.kind;
  Load_Set_Alloc(&loads, count, kind);
  LoadCaseEntry* e = Load_Set_Array(&loads, kind);
  for (int i = 0; i < count; ++i) {
    e[i] = kept[size_t(i) % kept.size()];
    if (c.bench) {
      const double t = count > 1 ? double(i) / (count - 1) : 0.0;
      e[i].values[0] = c.axial * (c.axial > 50e3 ? 1.0 : std::cos(7.0 * t));
      e[i].values[1] = (50.0 + 200.0 * t) * 1e6;
      e[i].values[2] = (50.0 + 100.0 * t) * 1e3;
    }
    for (int k = 0; k < LOAD_VALUE_COUNT; ++k) e[i].values[k] *= Factor(i, k);
  }
}

}  // namespace

// Kept out of line: callgrind counts from its entry to its return.
__attribute__((noinline)) void Probe_Measured_Run(JointData* j) { Nchw_Run_Calculation(j, nullptr); }

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CASE COUNT KEY\n", argv[0]);
    return 2;
  }
  const Case* c = nullptr;
  for (const Case& k : kCases)
    if (std::strcmp(k.name, argv[1]) == 0) c = &k;
  const int count = std::atoi(argv[2]);
  if (!c || count < 1) {
    std::fprintf(stderr, "%s: unknown case %s or count %s\n", argv[0], argv[1], argv[2]);
    return 2;
  }
  Jointcalc_Register_Hooks();
  std::string key = argv[3];
  std::vector<std::string> args{"jointcalc", key, "0", "1", "1", "-refresh"};
  std::vector<char*> start_argv;
  for (auto& a : args) start_argv.push_back(a.data());
  start_argv.push_back(nullptr);
  if (Jointcalc_Start(int(args.size()), start_argv.data()) != JC_START_GO || Load_Position() != 0) {
    std::fprintf(stderr, "%s: the position %s could not be read\n", argv[0], argv[3]);
    return 5;
  }
  Make_Load_Set(&g_joint, *c, count);
  Nchw_Run_Calculation(&g_joint, nullptr);
  Probe_Measured_Run(&g_joint);
  std::printf("case %s combinations %d designed %d U %.6f\n", c->name, g_joint.loads.count, !g_joint.proof_failed,
              g_joint.governing_U);
  Remove_Temporary_Files();
  return g_joint.proof_failed ? 1 : 0;
}
