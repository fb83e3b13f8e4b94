#pragma once
// The EN 1995 share of the printout of selected national-annex parameters:
// the tables the running program's rules select, then the chapter table of
// EN 1995-1-1 with the partial factors and the national switches.

#include "platform/olidocfwd.h"

inline constexpr int NAD_EC5_RULE_SWITCHES = 9;

// Sets the nine switches from the program's rule word, else from its
// application number; all of them when the program shows every rule.
void Nad_Ec5_Rule_Flags(void);
// A switch as last set; 0 outside 0 ... 8.
int Nad_Ec5_Rule_Switch(int k);
// 1 when the chapter table was written; 0 without it or without output.
int Nad_Ec5_Print(OliDoc* doc);
