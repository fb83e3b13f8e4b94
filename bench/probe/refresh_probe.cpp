// The batch refresh of one position in its phases, for the benchmarks of
// bench_refresh.cpp, each run in a process of its own:
//   jc_refresh_probe --start                 returns at once: the start of the process alone
//   jc_refresh_probe KEY 0 1 1 -refresh      refreshes the position as jointcalc does and writes
//                                            "load_us <reading> run_us <calculation and printout>"
// Reading is the program's start (environment, names) and the position
// with its annex set; the run is the calculation with its printout and plot
// file. The exit codes are jointcalc's.

#include <chrono>
#include <cstdio>
#include <cstring>

#include "joint/jointdata.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

namespace {

double Microseconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--start") == 0) return 0;
  const auto begin = std::chrono::steady_clock::now();
  Jointcalc_Register_Hooks();
  const int start = Jointcalc_Start(argc, argv);
  if (start != JC_START_GO) return start;
  if (Check_Position_Label() != 0 || Load_Position() != 0) {
    Remove_Temporary_Files();
    return JC_EXIT_INPUT_UNREADABLE;
  }
  const auto loaded = std::chrono::steady_clock::now();
  const int written = Write_Printout_File();
  Remove_Temporary_Files();
  const auto done = std::chrono::steady_clock::now();
  std::printf("load_us %.1f run_us %.1f\n", Microseconds(begin, loaded), Microseconds(loaded, done));
  if (written != 0) return JC_EXIT_PRINTOUT_FAILED;
  return g_joint.proof_failed ? JC_EXIT_NOT_DESIGNED : JC_EXIT_SAVED;
}
