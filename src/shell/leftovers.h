#pragma once
// Temporary files a save stopped by force (SIGKILL, a power cut) leaves
// beside the position: the program's own "<KEY_NN><name>.tmpXXXXXX", never
// renamed over their target.

#include <ctime>

// Removes the position's left-over temporary files that are regular files of
// this user and older than since (a session still writing one keeps it);
// the count removed.
int Remove_Leftover_Temporaries(std::time_t since);
// When this process started, for the call above.
std::time_t Process_Start_Time(void);
