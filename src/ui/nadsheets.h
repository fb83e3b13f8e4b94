#pragma once
// The national-annex sheets: the choice of the position's annex set with its
// flags, the warning when a position names a set that is not installed, the
// display options of the parameter printouts, and the parameter sheets of
// every Eurocode part, each built into a scroll view the caller owns.

#include "nad/nad.h"

// Registers the warning and the selection sheet with the annex module
// (start-up of the screen program).
void Nad_Register_Ui_Sheets(void);

// "Nationale Anwendungsdokumente": the result of Nad_Prepare_Active_Set for
// the set chosen (the previous set again after cancel).
int Nad_Selection_Sheet(void);
// The list of sets with their flags; a click chosen since the last fill
// becomes the active name first.
void Nad_Draw_Set_List(int view);
// Draw callback of a list row: user points to the row's flag index.
void Nad_Draw_List_Flag(int x0, int y0, int x1, int y1, void* user);
// The flag of the set in force with its top left corner at (x, y).
void Nad_Draw_Active_Flag(int x, int y);
// The flag of any index into the rectangle; 20 and above the local set's.
void Nad_Draw_Flag(int x0, int y0, int x1, int y1, int index);
// "Warnung": 0 after OK, the selection sheet's result after its button.
int Nad_Warning_Sheet(const char* requested, const char* active);
// "Darstellungsoptionen": 1 after "ok", 0 otherwise.
int Nad_Display_Options_Sheet(void);
// The editor of sets, started with the active name as its only argument; 1
// when it ran. The list must be read again afterwards either way.
int Nad_Start_Set_Editor(void);
// Back to the start: the selection sheets forget where they were left and
// which row was clicked.
void Nad_Select_Reset(void);

// Parameter sheets. Fields are bound to the block; editable 0 greys them.
// A partial factor typed as 0 or less (or not a number) is refused: the
// field shows its last value again and the next build a red note.
void Nad_Ec3_View(int view, NadEc3Block* block, int editable);
void Nad_Ec3_1_Sheet(int view, int* y, NadEc3Part1Block* block, int editable);
void Nad_Ec3_8_Sheet(int view, int* y, NadEc3Part8Block* block, int editable);
int Nad_Ec3_Sheet_Row(int view, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font);
void Nad_Ec0_Sheet(int view, NadEc0Block* block, int editable);
void Nad_Ec5_Sheet(int view, NadEc5Block* block, int editable);
void Nad_Ec5_Picture(int x0, int y0, int x1, int y1, void* user);
void Nad_Ec5_Crack_Rule_Changed(int value, double* number);
void Nad_Ec6_Sheet(int view, NadEc6Block* block, int editable);
void Nad_Ec9_Sheet(int view, NadEc9Block* block, int editable);
void Nad_Ec2_Sheet(int view, NadEc2Block* block, int editable);
int Nad_Ec2_Sheet_Row(int view, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font);

// Open states of the sheets' sections, for the caller that keeps them.
struct NadSheetSections {
  int ec3[6];  // 1-1, 1-2, 1-8, 1-5, 1-9, 6
  int ec0[2];  // buildings, bridges
  int ec5[10];
  int ec6;
  int ec2[3];  // 1-1, 1-2, 2
};
NadSheetSections* Nad_Sheet_Sections(void);
// 1 while a refused partial factor's note is due.
int Nad_Sheet_Factor_Refused(void);
// A sheet opened anew starts without the note of one refused before.
void Nad_Sheet_Clear_Refusal(void);
