#pragma once
// The modal editor of a free remark text and a wrapping adder that places a
// multi-line text into a scroll view line by line.

// Shows the editor; returns the text to keep: on "bestätigen" a new copy of
// the edited text (the old text freed), otherwise the text passed in. The
// caller stores the result in place of its pointer.
char* Edit_User_Comment(char* text, const char* title);
// The capacity of the edit buffer of the last editor opened.
int User_Comment_Last_Capacity(void);
// Back to the start: the editor centred at its next opening, no capacity.
void User_Comment_Reset(void);

// Text nodes at (x, *y), wrapped to width pixels in the font; *y grows by
// step for every line, empty lines included.
void View_Add_Wrapped_Text(int view, int x, int width, int* y, const char* text, int font, int colour, int step);
