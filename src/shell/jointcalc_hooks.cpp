// The calls of the lower folders into the program's own parts, registered
// once at start.

#include "anschluss/nchw_detail.h"
#include "anschluss/nchw_results.h"
#include "core/msg.h"
#include "core/ulmo.h"
#include "detail/detaildraw.h"
#include "drawings/profdraw.h"
#include "elements/weldgroup_check.h"
#include "nad/nadprog.h"
#include "shell/jointcalc.h"
#include "ui/desktop_tools.h"
#include "ui/form_pages.h"
#include "ui/loads_table.h"
#include "ui/nadsheets.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_pages.h"

void Jointcalc_Register_Hooks(void) {
  // Out of memory is reported through the program messages.
  Set_Program_Message_Hook(&Msg_Print);
  // Messages of mode 4 are lines of the list on the current page.
  Msg_Set_Screen_List_Hook(&Msg_Screen_List_Line);
  // The annex's rule counters ask this program which rules it uses.
  Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
  // A position's missing annex set opens the warning sheet; the main bar's
  // annex button opens the selection sheet.
  Nad_Register_Ui_Sheets();
  // The internal-force table shows the utilisation of each combination.
  Nchw_Register_Result_Readers();
  // The weld groups print their calculation section with the profile drawn.
  Weldgroup_Set_Section_Drawer(&Partdraw_Weldgroup_Section);
  // The run's printout shows the joint to scale.
  Nchw_Register_Detail_Drawing(&Draw_Joint_Detail_Drawing);
  // The internal-force register keeps its import log in the position's .EXP file.
  Loads_Register_Exp_File(&Exp_Open_File, &Exp_Import_Info_Text);
  // Its button takes the forces over from a component of the frame programs.
  Loads_Register_Component_Import(&Loads_Import_From_Component);
  // Register 2 builds the column page.
  Sheet_Register_Column_Page(&Sheet_Column_Page);
  // The results register's button prints the governing combination.
  Jointcalc_Register_Screen_Hooks();
}
