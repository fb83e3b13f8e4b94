#pragma once
// The four input sheets of the connection-element document and the live
// sketches of its bolted and welded connection. A sheet adds its nodes to a
// scroll view from the row *y down, between x and the right edge, with its
// fields bound to the record; the record holds the sheet's units while the
// sheet is shown (the conversions before the build and after each edit are
// the front end's). Editable 0 shows every field grey and locked.

#include "anschluss/tstub.h"
#include "anschluss/tstubc.h"
#include "elements/fgroup.h"
#include "elements/weld.h"

// Draw callbacks of the sketch areas; user data the record in sheet units.
// Both draw a checked copy: the record and the sheet's switches stay as they
// are.
void Elemdoc_Sketch_Bolted(int x0, int y0, int x1, int y1, void* group);
void Elemdoc_Sketch_Welded(int x0, int y0, int x1, int y1, void* weld);

void Elemdoc_Sheet_Bolted(FastenerGroupRecord* group, int view, int x, int* y, int line_step, int option_step,
                          int right, int editable);
void Elemdoc_Sheet_Welded(WeldRecord* weld, int view, int x, int* y, int line_step, int option_step, int right,
                          int editable);
void Elemdoc_Sheet_Tstub(TstubRecord* tstub, int view, int x, int* y, int line_step, int option_step, int right,
                         int editable);
void Elemdoc_Sheet_Tstub_Comp(TstubCompressionRecord* tstub, int view, int x, int* y, int line_step, int option_step,
                              int right, int editable);
// The bolted and T-stub sheets' choice lists emptied (each build fills them).
void Elemsheet_Bolted_Lists_Reset(void);
void Elemsheet_Tstub_Lists_Reset(void);

// The group with its fastener in the sheet's units, and back (the fastener
// validated on the way back).
void Elemdoc_Group_To_Sheet(FastenerGroupRecord* group);
void Elemdoc_Group_From_Sheet(FastenerGroupRecord* group);

// The welded sheet's switches while it is shown.
struct WeldSheetState {
  int directional;  // 1 "Richtungsbezogenes Verfahren", 0 the simplified method
  int converted;    // the conversion to the sheet has run
};
extern WeldSheetState& g_weld_sheet;

// A fillet or butt weld longer than this holds its forces in the weld plane
// as totals over the weld (kN) on the sheet, any other weld per length (kN/m).
inline constexpr double WELD_SHEET_TOTALS_LENGTH = 0.1;
int Weld_Sheet_Shows_Totals(const WeldRecord* weld);

// Forces in kN and kNm on the sheet (N and N·m in the record); the method
// switch from the options. Back, the options are 40 (directional) or 32
// once the conversion to the sheet has run, and the weld block's check runs.
void Weld_To_Sheet_Units(WeldRecord* weld);
void Weld_From_Sheet_Units(WeldRecord* weld);

// The L-stub of two bolts in the extended part of an end plate is offered
// only while this is set; nothing in the program sets it.
extern int& g_lstub_release;
