// Start of grview: hand-over file and an optional window title.

#include "core/msg.h"
#include "core/runmode.h"
#include "core/ulmo.h"
#include "ui/form_pages.h"
#include "viewer/grview.h"

int main(int argc, char** argv) {
  g_viewer_program = 1;
  // The hooks of the libraries, in one place.
  Set_Program_Message_Hook(&Msg_Print);
  Msg_Set_Screen_List_Hook(&Msg_Screen_List_Line);
  return Viewer_Main(argc, argv);
}
