#pragma once
// The main sheet's register frame: the two states of the joint record (the
// record state that files, calculation and viewer read, and the sheet state
// the pages edit: fastener records in cm² and kN, preloads in kN, the sheet
// mirror and the component check boxes filled), the operations between them
// around every edit, the requests of the pages' buttons, the wrappers of the
// column and connection registers, the overview sketch of the joint, and the
// registers by application number as data for the main loop.

#include "joint/jointdata.h"
#include "ui/sheet_mirror.h"

// The component check boxes "Gk %d: %s" of register 1: one for each row of
// the component table with a box, in the order of the boxes
// (Gk_Component_Of_Box); room for every number a component can have.
inline constexpr int SHEET_COMPONENT_BOX_ROOM = 31;
extern int (&g_component_checkboxes)[SHEET_COMPONENT_BOX_ROOM];

// Requests of the pages' buttons, served by the next Sheet_After_Edit.
inline constexpr int SHEET_COMPONENTS_ALL_ON = 1;   // "alle an/aus": on
inline constexpr int SHEET_COMPONENTS_ALL_OFF = 2;  // off
extern int& g_components_toggle;
extern int& g_import_request;  // "Daten importieren"
extern int& g_export_request;  // "Daten exportieren"
// "= Träger links" of splice-plate splices, and whether the one test that
// sets it from the data has been made this run.
extern int& g_beams_equal;
extern int& g_beams_compared;

// Record state to sheet state; nothing for a record already in the sheet state.
void Sheet_Unpack_Joint(JointData* j);
// Sheet state to record state; nothing for a record in the record state.
void Sheet_Pack_Joint(JointData* j);
// Serves the pending requests and derives the record again; leaves it in the
// sheet state.
void Sheet_After_Edit(JointData* j);
// 1 while the record is in the sheet state.
int Sheet_Joint_In_Sheet_State(const JointData* j);
// Non-zero when the sketch shows in the viewer's window: the option is on
// and the desktop has room for that window beside the main sheet; else the
// sketch stays on the sheet's pages.
int Sheet_Sketch_In_Viewer(const JointData& j);
// Forgets every record's state, the mirror and the requests (a new run; tests).
void Sheet_Frame_Reset(void);

// The exchange through the copy-and-paste file lives above this folder: the
// shell registers its export and import at start-up (each returns 0 on
// success). Without them a request is cleared and nothing is exchanged.
using SheetExchangeFn = int (*)(void);
void Sheet_Register_Exchange(SheetExchangeFn export_data, SheetExchangeFn import_data);

// The pages the wrappers call (the column page is Sheet_Column_Page from the
// start). While a page is null, its wrapper shows SHEET_PAGE_MISSING_TEXT
// instead.
//   column page: (model, view, x, *y, step, small_step, width, editable,
//                 variant flag, mode, further_settings) -> the new y
//   connection page: (model, side, view, x, *y, step, small_step, right,
//                 editable, no_flange_angles, mode, further_settings,
//                 separate_window)
using SheetColumnPageFn = int (*)(ConnectionModel* m, int view, int x, int* y, int step, int small_step, int width,
                                  int editable, int variant, int mode, int further_settings);
using SheetConnectionPageFn = void (*)(ConnectionModel* m, int side, int view, int x, int* y, int step,
                                       int small_step, int right, int editable, int no_flange_angles, int mode,
                                       int further_settings, int separate_window);
void Sheet_Register_Column_Page(SheetColumnPageFn page);
void Sheet_Register_Connection_Page(SheetConnectionPageFn page);
inline constexpr const char* SHEET_PAGE_MISSING_TEXT = "Eingabeseite in dieser Programmfassung noch nicht enthalten";

// Registers 2, 3 and 6: (view, x0, y0, x1), x0 and y0 the sheet's
// displacement, x1 the screen width - 1. They read the application number
// and g_joint.
int Sheet_Page_Column(int view, int x0, int y0, int x1);
int Sheet_Page_Right_Connection(int view, int x0, int y0, int x1);
int Sheet_Page_Left_Connection(int view, int x0, int y0, int x1);

// What a wrapper does for a record and application, without building: a
// message (text set, page 0), a page call (page 1 column, 2 connection) or
// nothing (page 0, no text). Slots are profile / steel grade / fastener.
struct SheetPageCall {
  const char* message;
  int page;
  int side;
  int slot_profile, slot_grade, slot_fastener;
  int flag;  // no-flange-angles flag, or the column page's variant flag
  int mode;
};
SheetPageCall Sheet_Column_Page_Call(const ConnectionModel* m, int app);
SheetPageCall Sheet_Right_Connection_Page_Call(const ConnectionModel* m, int app);
SheetPageCall Sheet_Left_Connection_Page_Call(const ConnectionModel* m, int app);

void Sheet_Show_Settings_Hint(int show);

// The overview sketch of the connection as a draw-callback area of the view;
// what the adder returns.
int Sheet_Add_Joint_Sketch(int view, int x0, int y0, int x1, int y1, ConnectionModel* m);
// The draw callback of every connection sketch area (user data: the model):
// the model takes the mirror's values for the drawing and gives them back.
void Sheet_Joint_Sketch_Callback(int sx0, int sy0, int sx1, int sy1, void* m);

// The registers' labels: formats into buf, which holds MAIN_SPRINTF_SIZE
// bytes (a longer text is cut there); the count the whole text takes.
inline constexpr int MAIN_SPRINTF_SIZE = 256;
int Main_Sprintf(char* buf, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// ---------------------------------------------------------------------------
// The registers as data for the main loop.

inline constexpr int SHEET_REGISTER_CODE_BASE = 10000;  // register n returns 10000 + n
inline constexpr int SHEET_REGISTER_COUNT = 6;

using SheetRegisterBuilderFn = int (*)(int view, int x0, int y0, int x1, int y1);
struct SheetRegister {
  int number;   // 1 settings, 2 column, 3 right, 4 forces, 5 results, 6 left
  int code;     // 10000 + number
  const char* builder_name;
  SheetRegisterBuilderFn builder;  // null while the builder is not in this program
  int x0, x1;   // on the strip
  const char* help_topic;
  const char* label;  // written into the tab, broken at a blank when too wide
};
// The registers of an application in strip order; their number.
int Sheet_Registers(int app, SheetRegister out[SHEET_REGISTER_COUNT]);
// Each tab's label, centred in its x range and around y (the strip's
// outline is the platform's and leaves what is written inside the tabs);
// the label of register `current` in the accent colour, the others black.
void Sheet_Draw_Register_Labels(const SheetRegister* regs, int n, int y, int current);
// The register of a return code 10001 to 10006, else 0.
int Sheet_Register_Of_Code(int code);

// What the main loop does after a change on a register.
enum SheetChangeStep {
  SHEET_STEP_BUILD_AGAIN,  // build the register once more, not shown
  SHEET_STEP_PACK,
  SHEET_STEP_DERIVE,       // Apply_Uniform_Settings
  SHEET_STEP_UNPACK,
  SHEET_STEP_AFTER_EDIT,
  SHEET_STEP_HANDOVER,     // Write_Viewer_Handover
  SHEET_STEP_STORE_FORCES, // active representation 4: Loads_Store_Table, splices to representation 1
};
inline constexpr int SHEET_MAX_CHANGE_STEPS = 6;
// The steps for register 1 to 6 in their order; their number (0 otherwise).
int Sheet_Change_Steps(int reg, SheetChangeStep out[SHEET_MAX_CHANGE_STEPS]);
