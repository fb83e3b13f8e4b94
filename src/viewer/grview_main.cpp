// Start of grview: hand-over file and an optional window title.

#include <cstdio>

#include "core/ulmo.h"
#include "core/runmode.h"
#include "core/msg.h"

int main(int argc, char** argv) {
  g_viewer_program = 1;
  Set_Program_Message_Hook(&Msg_Print);
  if (argc < 2) {
    std::printf("usage: %s Datei [Titel]\n", argv[0]);
    return 0;
  }
  // Following the hand-over file comes with the viewer's own start-up.
  return 2;
}
