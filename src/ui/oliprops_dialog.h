#pragma once
// The printout-control dialog "Ausdrucksteuerung": what the printout shows,
// edited on a copy of the record; OK takes the copy over, cancel and the
// window's close leave the record as it was.

#include "oli/oliprops.h"

// The modal dialog; returns 0.
int Oliprops_Dialog(Oliprops* props);
// Back to the start: the dialog forgets where it was left and its choice of
// the detailed combination.
void Oliprops_Dialog_Reset(void);

// The page of the dialog in a view, for the record being edited (the
// dialog's state of the detailed combination applies).
void Oliprops_Dialog_Page(int view, Oliprops* work);
// The remark's line count as the dialog shows it: the line ends of the text
// with every line over 110 characters broken at its last blank within them.
// The text itself is not changed.
int Oliprops_Remark_Lines(const char* remarks);
