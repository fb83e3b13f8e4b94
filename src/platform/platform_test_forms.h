#pragma once
// Test hook of the drawn forms; program code does not use it.

// Non-zero: the asking calls (menus, the letter sheet, the file chooser, the
// in-place editors, text fields) and the tool tips run their drawn forms over
// the queued pointer events and keys, as in the window; 0 (the start, and
// after Platform_Reset): they take queued answers.
void Platform_Test_Window_Forms(int on);
