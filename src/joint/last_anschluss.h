#pragma once
// The design internal forces of all load combinations of a position: per
// combination a name and twelve values (N, M, V at up to four cuts), in one
// entry array per representation, all of the same length; the active kind
// says which one is authoritative. Forces in N, moments in Nmm.

#include <cstdio>

// The kinds (representations) and the arrays they use.
inline constexpr int LOADS_AT_CUT_SYSTEM_AXES = 0;    // first array, EN 1993-1-8 signs
inline constexpr int LOADS_AT_AXES_INTERSECTION = 1;  // second array, signs of statics
inline constexpr int LOADS_AT_CUT_NORMAL = 2;         // third array
inline constexpr int LOADS_NO_VALUES = 3;             // no array
inline constexpr int LOADS_AT_CUT_STATICS = 4;        // first array, signs of statics

inline constexpr int LOAD_NAME_SIZE = 48;
inline constexpr int LOAD_NAME_WRITTEN = 40;  // characters a file holds of a name
inline constexpr int LOAD_VALUE_COUNT = 12;

// Version of the text form written by Load_Set_Write.
inline constexpr int LOAD_SET_VERSION = 6;
// Most combinations a file may hand us.
inline constexpr int LOAD_SET_MAX_COUNT = 10000;

struct LoadCaseEntry {
  char name[LOAD_NAME_SIZE];
  // N, M, V of the first beam (0-2), the second beam (3-5), the lower column
  // (6-8) and the upper column (9-11).
  double values[LOAD_VALUE_COUNT];
};

struct LoadCaseSet {
  int count;  // at least 1 once allocated; shared by the three arrays
  int kind;
  LoadCaseEntry* at_cut_system_axes;    // owned
  LoadCaseEntry* at_axes_intersection;  // owned
  LoadCaseEntry* at_cut_normal;         // owned
  int include_upper_column;  // "einschl. Stütze oben" / "einschl. Kragarm"
  int unhaunched_axis;       // forces refer to the beam axis without haunch
};

// A set that was never allocated is all zero. Every operation does nothing
// for a null set. Running out of memory ends the program.
void Load_Set_Alloc(LoadCaseSet* set, int count, int kind);
// Frees the three arrays; the set is all zero afterwards.
void Load_Set_Free(LoadCaseSet* set);
void Load_Set_Copy(const LoadCaseSet* source, LoadCaseSet* target);
// Kinds 0, 1 and 2 (different ones): the target array becomes a copy of the
// source array.
void Load_Set_Convert(LoadCaseSet* set, int source_kind, int target_kind);
// The array of a kind, null for a kind without one.
LoadCaseEntry* Load_Set_Array(const LoadCaseSet* set, int kind);
// 1 when a value of the combination in the active array exceeds 0.001 in
// magnitude.
int Load_Case_Has_Values(const LoadCaseSet* set, int index);
// Removes the combinations without values from the active array (one is
// always kept); a kind without array other than 3 keeps the first
// combination only.
void Load_Set_Drop_Zero_Cases(LoadCaseSet* set);

// The text form inside the position input file; 0 on success, 1 on a null
// argument or a failed write or read. Writing leaves each name trimmed and cut
// to LOAD_NAME_WRITTEN characters, as the file holds it. The reader refuses a
// newer version, a count outside 1 … LOAD_SET_MAX_COUNT and values that are
// not finite numbers of at most 1e15; a failed read keeps what was read.
int Load_Set_Write(FILE* file, LoadCaseSet* set);
int Load_Set_Read(FILE* file, LoadCaseSet* set);
