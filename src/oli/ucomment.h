#pragma once
// Printout of the user's free remarks: a multi-line text written as paragraph
// lines fitted to a pixel width in the current raster font.

#include "platform/olidocfwd.h"

// Writes text line by line, each line broken after its last blank that still
// fits the wrap width (a word wider than the width is cut); empty lines are
// written as a single blank. Nothing for a null or empty text.
void Print_Wrapped_Text(OliDoc* doc, const char* text);
// The pixel width Print_Wrapped_Text fits its lines to (600 at start); it
// stays for every later caller.
void Print_Wrapped_Text_Set_Width(int pixels);
int Print_Wrapped_Text_Width(void);
