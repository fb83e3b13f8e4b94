#pragma once
// The main sheet of the interactive program: the register strip of the
// application, the bar of eight buttons, the page's scroll view, and the loop
// that builds the page of the current register, lets the user edit it and
// acts on what the sheet returns; then the two ends of the program.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"
#include "ui/iconbar.h"

// Codes the sheet returns besides the registers' 10001 ... 10006.
inline constexpr int MAIN_CODE_BAR = 1;     // the pointer entered the bar
inline constexpr int MAIN_CODE_PAGE = 100;  // an event in the page

// The bar's buttons by the codes Iconbar_Track_Mouse returns.
inline constexpr int MAIN_BUTTON_PRINT_CONTROL = 1;
inline constexpr int MAIN_BUTTON_VIEW = 2;
inline constexpr int MAIN_BUTTON_PRINT = 3;
inline constexpr int MAIN_BUTTON_PLOT = 4;
inline constexpr int MAIN_BUTTON_SAVE = 5;
inline constexpr int MAIN_BUTTON_HELP = 6;
inline constexpr int MAIN_BUTTON_END = 7;
inline constexpr int MAIN_BUTTON_ANNEX = 8;
inline constexpr int MAIN_BAR_BUTTONS = 8;
inline constexpr int MAIN_BAR_WIDTH = 356;  // the bar starts this far left of the screen's right edge

// How the loop ended.
inline constexpr int MAIN_END_WITHOUT_SAVING = 0;
inline constexpr int MAIN_END_WITH_SAVING = 1;

extern IconBar g_main_iconbar;

// What the sheet is made of, and the loop's own state.
struct MainSheetState {
  int strip;            // register strip
  int bar_area;         // escape area of the bar (code 1)
  int page_area;        // escape area of the page (code 100)
  int view;             // the page's scroll view
  int origin_x, origin_y;  // the page origin: the sheet's displacement
  int saved_since_start;   // the bar's save button saved the input file
  int close_requested;     // the window's close box was answered yes
  int close_flag;          // bound to the sheet's wait by the close answer
};
extern MainSheetState g_main_sheet;

// The loop's own pack of the record and its calculation for the results
// register, called through these so that a test can count them.
struct MainSheetRecordCalls {
  void (*pack)(JointData* j);
  void (*calculate)(JointData* j, OliDoc* doc);
};
extern MainSheetRecordCalls g_main_sheet_calls;

// The help file of an application.
const char* Main_Help_File(int application);
// The help topic of a register.
const char* Main_Help_Topic(int reg);

// Step by step of the start (the sheet's frame, its strip, bar, escape areas
// and view); the view inactive.
void Main_Sheet_Build(void);
// Pack, derive, unpack and the pending requests; a load set of kind 4 stored
// (a beam splice then of kind 1).
void Main_Sheet_Derive(void);
// Builds the page of a register into the view.
void Main_Sheet_Build_Page(int reg);
// One code of Edit_Prop_Sheet; -1 while the loop goes on, else how it ends.
int Main_Sheet_Dispatch(int code);
// A field of the register's page changed.
void Main_Sheet_Change(int reg);
// One button of the bar; -1 while the loop goes on, else how it ends.
int Main_Sheet_Button(int button);
// The loop until the user ends: MAIN_END_WITH_SAVING (the printout written
// and the input file saved) or MAIN_END_WITHOUT_SAVING (also after the
// close box was answered yes).
int Main_Sheet_Loop(void);

// The window's close box: asks, and on yes has the loop end as "beenden ohne
// zu speichern" does; 0 (the platform never ends the program itself, so the
// exit code tells whether the data were saved).
int On_Close_Request(void);
// Before viewing or printing: more than 10 combinations printed in detail
// are asked about once per run; 0 when the user cancels.
int Confirm_Print_All_Combinations(void);

// Steps of the start after the batch branch, the loop and the end: the exit
// code (1 saved, 0 not saved).
int Jointcalc_Interactive(void);
