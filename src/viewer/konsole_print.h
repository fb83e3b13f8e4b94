#pragma once
// The printed lines of the bracket's load conversion, for its converter.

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
