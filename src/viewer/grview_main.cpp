// Start of grview: hand-over file and an optional window title.

#include <cstdio>
#include <cstring>

#include "core/ulmo.h"
#include "core/runmode.h"
#include "core/msg.h"
#include "platform/osl.h"
#include "ui/form_pages.h"

namespace {

// A call the program cannot work with: the usage went to standard error.
constexpr int kExitWrongCall = 2;
// The numbers of jointcalc, whose number it inherits, and 181 for the bracket.
constexpr int kKnownApplications[] = {153, 154, 161, 165, 181};
const char* const kUsage = "usage: %s Datei [Titel]\n";

bool Asks_For_Help(int argc, char** argv) {
  return argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  g_viewer_program = 1;
  Set_Program_Message_Hook(&Msg_Print);
  Msg_Set_Screen_List_Hook(&Msg_Screen_List_Line);
  if (Asks_For_Help(argc, argv)) {
    std::printf(kUsage, argv[0]);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, kUsage, argv[0]);
    return kExitWrongCall;
  }
  if (!Os_Check_Application_Number("grview", kKnownApplications, 5)) return kExitWrongCall;
  // Following the hand-over file comes with the viewer's own start-up.
  return 2;
}
