#pragma once
// Windowing library stand-in: string lists of choice fields in property sheets.
// Included by kvrowin.h; include kvrowin.h, not this file.

// Appends one text to the selection list with this handle, shown in the colour
// (a colour index such as BLACK_CI). Texts are kept in call order.
void Fill_Stringlist_of_PS(int list, const char* text, int colour);

// Appends one text to the selection list of a field of a sheet, in call order.
void Fill_Stringlist_of_PS(int sheet, int field, const char* text);
