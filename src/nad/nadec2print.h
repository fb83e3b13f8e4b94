#pragma once
// The EN 1992 share of the printout of selected national-annex parameters:
// the tables of EN 1992-1-1, EN 1992-1-2 and EN 1992-2 with the rows the
// running program's rules select, with the values of the set in force.

#include "nad/nadec2.h"
#include "platform/olidocfwd.h"

inline constexpr int NAD_EC2_ROW_SWITCHES = 33;

// Sets the row switches from the program's rule word, else from its
// application number; every switch when the program shows every rule.
void Nad_Ec2_Rule_Flags(void);
// A switch as last set; 0 outside 0 ... 32.
int Nad_Ec2_Row_Switch(int position);
// The EN 1992-1-1 table (the switches are set anew first); nothing for a
// null document.
void Nad_Ec2_Print_Parameters(OliDoc* doc);
// EN 1992-1-2 (switch 27) and EN 1992-2 (switch 31), with the switches as
// they are; nothing for a null document.
void Nad_Ec2_1_2_Print(OliDoc* doc);
void Nad_Ec2_2_Print(OliDoc* doc);
// The whole EN 1992 share under its own heading.
void Nad_Ec2_Print(OliDoc* doc);
