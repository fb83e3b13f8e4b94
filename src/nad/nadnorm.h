#pragma once
// Names of the standards a design rests on, and their reference lines for the
// list "Vorschriften" of a printout.

// Index 0..35 of a standard; long or short form, with or without its edition
// date. Empty for an index without a name. Valid until the next call.
const char* Nad_Standard_Name(unsigned index, int with_date, int short_form);

// Fills lines[0 ...] (at most six) with the reference lines of the standard,
// the national annex included while "Deutschland" is in force; returns their
// number. The lines stay valid until the next call.
int Nad_Print_Bibliography(unsigned index, const char* lines[]);

// Non-zero lists the prestandard ENV 1992-1-2 in place of EN 1992-1-2.
int Nad_Set_Prestandard_Switch(int word);
int Nad_Prestandard_Switch(void);
