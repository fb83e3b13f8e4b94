// Start of jointcalc: "Bauteilkennung Icon-Id File-Id Pos-Id" [-refresh].

#include <cstdio>

#include "core/codepage.h"
#include "core/ulmo.h"
#include "core/msg.h"
#include "nad/nadprog.h"
#include "shell/jointcalc.h"

int main(int argc, char** argv) {
  // Out of memory is reported through the program messages.
  Set_Program_Message_Hook(&Msg_Print);
  // The annex's rule counters ask this program which rules it uses.
  Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
  if (argc < 5) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
    return 0;
  }
  // Opening a position comes with the main program's start-up.
  std::fprintf(stderr, "%s\n",
               Cp850_To_Utf8("jointcalc: Das Öffnen einer Position ist in dieser Fassung noch nicht enthalten.").c_str());
  return 2;
}
