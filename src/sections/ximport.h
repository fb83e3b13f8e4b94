#pragma once
// Imported sections of the sibling cross-section program: each is the text of
// one exchange file kept in memory under a name, in one list that the
// position saves in its conversion file.

// Set once by the profile-library start; the exchange with the program
// answers only while it is set.
extern int g_ximport_enabled;

// Enables the imported sections and the plate-outline calculation they need.
void Ximport_Enable(void);
