// Starting the viewer: from an argument vector, the path and the title each
// one argument, never through a shell.

#include "shell/viewerstart.h"

#include <cstdio>
#include <cstdlib>

#include "platform/kvrowin.h"
#include "platform/kvrowin_frame.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"

int Raise_Running_Viewer(void) {
  if (g_viewer_process < 0 || CheckQVXProcess(g_viewer_process, nullptr) == 1) return 0;
  ShowQVXProcessWindow(g_viewer_process, 4);
  return 1;
}

void Start_Viewer(const char* path, const char* title, int application) {
  if (Raise_Running_Viewer()) return;
  char program[1200];
  if (std::snprintf(program, sizeof program, "%s/grview_%d.exe", CurOb_Programpath(), application) >=
      int(sizeof program))
    return;
  const char* const argv[] = {program, path ? path : "", title ? title : "", nullptr};
  g_viewer_process = QVXSpawnv(2, program, argv);
  // An end of the program past its end dialog (the window's connection
  // lost, the input guard) ends the viewer too.
  static bool at_exit = false;
  if (g_viewer_process >= 0 && !at_exit) {
    at_exit = true;
    std::atexit(End_Viewer);
  }
}
