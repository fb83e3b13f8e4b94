#pragma once
// The printout of imported sections: a thin-walled section with its drawing,
// point and line tables and its values, a thick-walled one with its values.

#include "platform/olidocfwd.h"
#include "sections/ximport.h"

void Ximport_Print_Section(OliDoc* doc, const ImportedSection* s);
// Every listed section marked for printing, in list order; the number printed.
int Ximport_Print_Marked(OliDoc* doc);
