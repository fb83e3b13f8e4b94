// One reset over the modules' own.

#include "ui/ui_reset.h"

#include "ui/conn_page.h"
#include "ui/elemsheet.h"
#include "ui/elemsheet_pages.h"
#include "ui/elemsketch.h"
#include "ui/field_check.h"
#include "ui/force_import.h"
#include "ui/form_kit.h"
#include "ui/form_pages.h"
#include "ui/iconbar.h"
#include "ui/loads_page.h"
#include "ui/loads_table.h"
#include "ui/nadsheet_internal.h"
#include "ui/nadsheets.h"
#include "ui/oliprops_dialog.h"
#include "ui/rebar.h"
#include "ui/results_page.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_pages.h"
#include "ui/table_editor.h"
#include "ui/ui_comment.h"
#include "ui/ui_dialogs.h"
#include "ui/ui_world.h"
#include "ui/view.h"

void Ui_Reset(void) {
  Sheet_Frame_Reset();
  Sheet_Grade_Block_Reset();
  Sheet_Profile_Block_Reset();
  Sheet_Fastener_Block_Reset();
  Sheet_Concrete_Block_Reset();
  Sheet_Weld_Block_Reset();
  Sheet_Plate_Block_Reset();
  Sheet_Factor_Block_Reset();
  Sheet_Settings_Page_Reset();
  Conn_Page_Rows_Reset();
  Field_Check_Reset();
  Results_Page_Reset();
  Elemsheet_Reset();
  Elemsheet_Bolted_Lists_Reset();
  Elemsheet_Tstub_Lists_Reset();
  Elem_Sketch_Reset();
  Loads_Table_Reset();
  Loads_Page_Reset();
  BeamCut_Reset();
  Table_Editors_Reset();
  Form_Kit_Reset();
  Form_Grades_Reset();
  Ui_Dialogs_Reset();
  Nad_Select_Reset();
  nadsheet::Rows_Reset();
  nadsheet::Ec5_Sheet_Reset();
  Iconbar_Reset();
  Oliprops_Dialog_Reset();
  Rebar_Sheet_Reset();
  User_Comment_Reset();
  World_Reset();
  View_Reset();  // last: the resets above may still close their views
  View_Editor_Reset();  // the views closed, no editor is open
}
