#pragma once
// Test hooks of the platform stand-in; program code does not use them.

#include <string>
#include <vector>

// Empties the queue and the log and resets the platform's state.
void Platform_Reset();

// The answer for the next Answer_is_Yes (non-zero yes).
void Platform_Queue_Answer(int yes);

// The platform log: one line per effect that has no screen.
const std::vector<std::string>& Platform_Log_Lines();
void Platform_Log_Clear();
// Non-zero keeps the log off standard error (it is still collected).
void Platform_Log_Mute(int mute);

// Replaces the process end that the platform performs itself (an accepted
// window close, the input guard); null restores exit().
void Platform_Set_Exit_Hook(void (*hook)(int code));

// The virtual clock of the headless sleeps, in milliseconds.
long long Platform_Virtual_Time_Ms();

// Windows of other programs that FindQVXWindow finds (titles in code page 850).
void Platform_Add_Window_Title(const char* title);
void Platform_Remove_Window_Title(const char* title);

// Where the button `index` (0 "OK" or "Ja", 1 "Nein") of the box being built
// (Init_Message ... Fill_Message) will stand when it is shown as a message
// (question 0) or a question (question 1); 0 when it has no such button.
int Platform_Pending_Box_Button(int question, int index, int* x0, int* y0, int* x1, int* y1);

// Called by the help window before each of its waits (the first shows the
// page as opened; a queued code ends a wait without closing the window).
void Platform_Set_Help_Wait_Hook(void (*hook)());
// Folder listings made so far for case-insensitive file lookups.
int Platform_Folder_Listings();
