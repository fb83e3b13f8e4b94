// Start of jointcalc: "Bauteilkennung Icon-Id File-Id Pos-Id" [-refresh].

#include <cstdio>
#include <cstring>

#include "core/codepage.h"
#include "core/ulmo.h"
#include "core/msg.h"
#include "nad/nadprog.h"
#include "platform/osl.h"
#include "shell/jointcalc.h"

namespace {

// A call the program cannot work with: the usage went to standard error.
constexpr int kExitWrongCall = 2;
constexpr int kKnownApplications[] = {153, 154, 161, 165};
const char* const kUsage = "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n";

bool Asks_For_Help(int argc, char** argv) {
  return argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Out of memory is reported through the program messages.
  Set_Program_Message_Hook(&Msg_Print);
  // The annex's rule counters ask this program which rules it uses.
  Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
  if (Asks_For_Help(argc, argv)) {
    std::printf(kUsage, argv[0]);
    return 0;
  }
  if (argc < 5) {
    std::fprintf(stderr, kUsage, argv[0]);
    return kExitWrongCall;
  }
  if (!Os_Check_Application_Number("jointcalc", kKnownApplications, 4)) return kExitWrongCall;
  // Opening a position comes with the main program's start-up.
  std::fprintf(stderr, "%s\n",
               Cp850_To_Utf8("jointcalc: Das Öffnen einer Position ist in dieser Fassung noch nicht enthalten.").c_str());
  return 2;
}
