#pragma once
// The printed lines of the bracket's load conversion, for its converter.

#include <vector>

#include "platform/olidocfwd.h"
#include "viewer/konsole.h"

// The side's heading; the entries that follow are indented.
void Konsole_Print_Conversion_Heading(OliDoc* doc, const KonsoleData* d, int side);
// One entry of a side (0 right, 1 left): the values that were derived
// (number from 1) and, for joint forces given, the moment error dM when it
// is too large.
void Konsole_Print_Conversion_Line(OliDoc* doc, int representation, int side, int number, int fatigue,
                                   const KonsoleSideLoads& l, double dM);
void Konsole_Print_Conversion_End(OliDoc* doc);

// The columns of a side's results table that carry a value (indices into the
// table's column order: U_j, U_l, the U_j parts, the U_l parts); a single part
// of U_j or U_l is left out.
std::vector<int> Konsole_Result_Columns(const KonsoleResults& r, int side);
// The table of the side's utilisations per combination with its legend.
void Konsole_Print_Results_Table(const KonsoleData* d, int side, OliDoc* doc);

// The printout's head: title with the standard and annex, the remarks.
void Konsole_Print_Head(const KonsoleData* d, OliDoc* doc);
// The input protocol as the print control asks; 1 when a parameter check
// reported a fault.
int Konsole_Print_Input_Protocol(KonsoleData* d, OliDoc* doc, int detail);
// The column, the brackets and the connection; 1 when a check reported a fault.
int Konsole_Print_Parameters(KonsoleData* d, OliDoc* doc, int detail);
// The annex parameters and the standards used, as the print control asks.
void Konsole_Print_Closing_Blocks(const KonsoleData* d, OliDoc* doc);
