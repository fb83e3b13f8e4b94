#pragma once
// Small pieces the input pages and the main program reuse: the clamps a
// number field runs after a change, bitmap push buttons and an invisible
// click area that report a click on the next build of the page, the modal
// end-of-editing dialog, the question or information dialog whose content a
// callback draws, and the utilisation bar.

// Change callbacks of number fields; each takes and returns the pointer.
double* Clamp_Non_Negative(double* v);
// Clamp_Non_Negative as a number field's change callback.
void Sheet_Clamp_Non_Negative(int, double* v);
double* Clamp_At_Least_One(double* v);
double* Clamp_Unit_Interval(double* v);
double* Make_Absolute(double* v);

// Buttons: at each build the button registers *pressed; when the user
// clicked it, the next build sets *pressed = 1 (up/down: 1 upper, 2 lower
// half) and returns pressed. Otherwise the pointer of the last build.
int* Sheet_Click_Area(int view, int x0, int y0, int x1, int y1, int* pressed, const char* label);
int* Sheet_Action_Button(int view, int x, int y, int* pressed, const char* label, int no_text);
int* Sheet_Work_Button(int view, int x, int y, int* pressed, const char* label);
int* Sheet_Updown_Button(int view, int x, int y, int* pressed);

// 1 "speichern und beenden", 0 "beenden ohne zu speichern" (application
// 166: 1, 2, 0), -1 when cancelled.
int Sheet_End_Dialog(void);

using SheetQueryBody = void (*)(int view, int x, int* y, void* user);
// mode < 0 "Info" with one close button; 0 and 1 "Nachfrage" with cancel and
// OK (the pointer on OK for 1); 2 and above cancel only. 1 for OK, else 0.
int Sheet_Query_Dialog(int mode, int width, int height, const char* help_topic, void* user, SheetQueryBody body);

// Box, frame and a shaded bar of 100 x ratio pixels; a ratio outside 0..1
// gives the red overflow box.
void Sheet_Utilisation_Bar(int view, int x, int y, double ratio);

// The sheet and view of the last end or question dialog opened.
struct SheetDialogFrame {
  int x0, y0, x1, y1;
  int slider;  // 17 with a slider, else 0
  int view_w, view_h;
};
SheetDialogFrame Sheet_Dialog_Last_Frame(void);

// Back to the start: the buttons forget their callers and the dialogs where
// they were left.
void Ui_Dialogs_Reset(void);
