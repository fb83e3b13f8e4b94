#pragma once
// The checks of one side of the joint that follow its component summary.
// So far the two notes the component driver writes about a component.

#include "platform/olidocfwd.h"

// "Grundkomponente n muss zur Bestimmung der effektiven Breiten ebenfalls
// berechnet werden" with the note mark; 0, nothing for a null document.
int Nchw_Print_Component_Needed(OliDoc* doc, int n);
// "Die Berechnung der Grundkomponente ist nicht erforderlich" with the note
// mark; nothing for a null document.
void Nchw_Print_Component_Not_Required(OliDoc* doc);
