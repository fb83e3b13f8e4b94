#pragma once
// The EN 1993 share of the printout "Ausgewählte Bemessungsparameter des
// nationalen Anhangs": one small table per standard part with the values of
// the set in force, reduced to the rules the running program applies.

#include "platform/olidocfwd.h"

// The parameter tables of every annex printout start alike: a one-line
// heading table (the standard, maybe with the set), then the column heads
// "Kapitel  Wert  Bedeutung" of the table whose rows follow.
void Nad_Print_Table_Heading(OliDoc* doc, const char* heading);
void Nad_Print_Column_Heads(OliDoc* doc);

// Sets the row switches from the rules of the running program; every table
// does so itself before it writes.
void Nad_Ec3_Select_Rules(void);
// Switch k as last selected: 0 partial factors, 1 gamma_M2, 2 the joints'
// wording, 3 EN 1993-1-8, 4 the accidental situation, 5 lateral-torsional
// buckling, 6 EN 1993-1-5, 7 EN 1993-1-9, 8 EN 1993-6, 9 fire, 10
// imperfections; 0 outside.
int Nad_Ec3_Rule_Switch(int k);

// EN 1993-1-1 (always its heading) and, when switched on, EN 1993-1-2.
void Nad_Ec3_1_Print(OliDoc* doc);
void Nad_Ec3_1_8_Print(OliDoc* doc);
void Nad_Ec3_1_5_Print(OliDoc* doc);
void Nad_Ec3_1_9_Print(OliDoc* doc);
void Nad_Ec3_6_Print(OliDoc* doc);
// The whole EN 1993 share under its own heading.
void Nad_Ec3_Print(OliDoc* doc);
