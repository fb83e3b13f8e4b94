#pragma once
// The profile-manager tool: the user picks a rolled profile in the maker's
// tool, which this module starts with the current name as its default and a
// filter of admissible kinds, waits for behind a small animated box, and whose
// answer file it reads back.

// The default name for the next selection; null or a name that is empty
// after trimming leaves none. Its blanks go to the tool as '~'.
void Profile_Manager_Set_Default(const char* name);
// The filter for the next selection, kept as given; null leaves none.
void Profile_Manager_Set_Filter(const char* filter);
// Mode 1: runs the selection and returns the chosen name (a static buffer,
// valid until the next call) or null. Mode 0: starts the older tool for
// browsing and returns null.
const char* Profile_Manager_Select(int mode);

// 1 when the modeller of the cross-section program lies beside it under EXEC;
// asked once per run.
int Profile_Manager_Modeller_Installed(void);

// The wait box on the middle of the screen, with what lay beneath saved, and
// its removal, which puts that back.
void Profile_Manager_Show_Wait_Box(void);
void Profile_Manager_Remove_Wait_Box(void);

// Forgets default, filter and the cached modeller test (tests).
void Profile_Manager_Reset(void);
