#pragma once
// One session per position: a lock file beside the position's input file
// ("KEY_NN.LCK"), created exclusively, holding the process id and the start
// of the session that holds it. A lock whose process no longer runs (or is
// another process under a reused id) is stale and is taken over; a lock of
// this very process is left from a session of it that ended without its
// release and is taken over too.

// The session a lock names.
struct PositionLockHolder {
  long pid;
  long long started;       // wall clock at the session's start, seconds since 1970
  long long process_start;  // the process's start in clock ticks since boot (0: unknown)
};

inline constexpr int POSITION_LOCK_TAKEN = 0;
inline constexpr int POSITION_LOCK_HELD = 1;    // another running session holds it: *holder
inline constexpr int POSITION_LOCK_FAILED = 2;  // the file cannot be made: errno in *error

// Takes the lock at path. *stale is set when a stale lock was taken over
// (its holder in *holder).
int Position_Lock_Take(const char* path, PositionLockHolder* holder, bool* stale, int* error);
// Removes the lock at path when this process holds it.
void Position_Lock_Release(const char* path);
// The holder the lock at path names; false when there is none or it cannot
// be read.
bool Position_Lock_Read(const char* path, PositionLockHolder* holder);
// Whether the holder's process still runs (the same process, not one that
// got its id later).
bool Position_Lock_Holder_Runs(const PositionLockHolder& holder);
