#pragma once
// The national-annex set in force and the settings other modules hand to it.

// The EN 1993 edition of the open position (0 = rules of 2010, 1 = rules of
// 2025); the names of standards and the bibliography follow it.
int Nad_Set_Ec3_Edition(int edition);
int Nad_Ec3_Edition(void);

// The word of the concrete material code that picks the older (1) or newer (0)
// editions of the German concrete standards.
int Nad_Set_Standard_Context(int word);
int Nad_Standard_Context(void);
