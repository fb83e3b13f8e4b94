#pragma once
// Test hooks of the property sheets and the input queue; program code does not
// use them.

// Empties the input queue and the sheet stack.
void Platform_Reset_Sheets_And_Input();

// The next Edit_Prop_Sheet returns code directly.
void Platform_Queue_Code(int code);
// The user's drag of the current sheet.
void Platform_Queue_Drag(int dx, int dy);
// A text typed into the current sheet's text field (or an in-place editor);
// move_on non-zero when the user left with a key that moves on.
void Platform_Queue_Edit_Text(const char* text, int move_on);
// The answer of the next file dialog; null cancels it.
void Platform_Queue_File_Name(const char* path_or_null);

// Pointer events: a move, a press and a release of button 1 (left) or 2
// (right), and a click (press and release).
void Platform_Queue_Move(int x, int y);
void Platform_Queue_Press(int x, int y, int button);
void Platform_Queue_Release(int x, int y, int button);
void Platform_Queue_Click(int x, int y);
// The events still queued.
int Platform_Queued_Events(void);

// Wheel steps (negative towards the user) at the pointer, a key of the key
// codes (characters as code page 850 bytes), the window's close box, a
// resize of the window to width x height, one idle tick.
void Platform_Queue_Wheel(int steps);
void Platform_Queue_Key(int code);
void Platform_Queue_Close();
void Platform_Queue_Resize(int width, int height);
void Platform_Queue_Idle();
// Answers of the in-place number editor, the pop-up menu (its item by the
// text path "Spalte sortieren/aufsteigend") and the special-character picker.
void Platform_Queue_Edit_Value(double value, int move_on);
void Platform_Queue_Menu_Pick(const char* path);
void Platform_Queue_Special_Char(int c);
