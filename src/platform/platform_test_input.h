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
