#pragma once
// What a test that runs the program's calculations in this process puts in
// place as the program's main does, and puts back afterwards: the hooks the
// main registers and the program number in the environment.

#include <cstdlib>
#include <string>

#include "anschluss/nchw_results.h"
#include "drawings/profdraw.h"
#include "elements/weldgroup_check.h"
#include "joint/jointforces.h"
#include "joint/jointparams.h"
#include "nad/nadprog.h"
#include "shell/jointcalc.h"

namespace shelltest {

// The hooks the program's main registers, for the test's lifetime.
struct ProgramHooks {
  ProgramHooks() {
    Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
    Nchw_Register_Result_Readers();
    Weldgroup_Set_Section_Drawer(&Partdraw_Weldgroup_Section);
  }
  ~ProgramHooks() {
    Nad_Set_Rule_Predicate(nullptr);
    Joint_Register_Utilisation_Reader(nullptr);
    Joint_Register_Beam_Weld_Lengths(nullptr);
    Weldgroup_Set_Section_Drawer(nullptr);
  }
  ProgramHooks(const ProgramHooks&) = delete;
  ProgramHooks& operator=(const ProgramHooks&) = delete;
};

// The program number each position sets in the environment, put back as it
// was: the tests after these would otherwise run as the last position's program.
struct AppEnvironment {
  const char* old = std::getenv("JOINTCALC_APP");
  std::string value = old ? old : "";
  bool had = old != nullptr;
  AppEnvironment() = default;
  AppEnvironment(const AppEnvironment&) = delete;
  AppEnvironment& operator=(const AppEnvironment&) = delete;
  ~AppEnvironment() {
    if (had)
      setenv("JOINTCALC_APP", value.c_str(), 1);
    else
      unsetenv("JOINTCALC_APP");
  }
};

}  // namespace shelltest
