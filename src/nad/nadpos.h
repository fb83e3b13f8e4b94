#pragma once
// The national-annex set a position was designed with: the link block of its
// input file ("ACTIV_NADNAME"), and the import of the parameters that
// positions of older program versions carried themselves ("ACTIV_NAD_EC2").
// The writer of the link is Nad_Write_Position_Link (nad.h).

#include <cstdio>

#include "nad/nad.h"

// The keys that begin the link block and the block of older versions in a
// position file, after the position's own data.
inline constexpr const char* NAD_POSITION_LINK_KEY = "ACTIV_NADNAME";
inline constexpr const char* NAD_LEGACY_LINK_KEY = "ACTIV_NAD_EC2";

// One set known to the import of old positions.
struct NadLegacySet {
  int id;    // flag index: 19 built-in standard, 17 local definitions, else from the old file
  int kind;  // NAD_LEGACY_BUILTIN, NAD_LEGACY_OLD_FILE or NAD_LEGACY_LOCAL
  char name[32];
  NadEc2Block ec2;
  NadEc3Block ec3;
  NadEc5Block ec5;
  double gamma[4][7][2];  // gamma_sup, gamma_inf per design situation and action kind
  double psi[12][3];      // psi0, psi1, psi2 per action category
  NadLegacySet* prev;
  NadLegacySet* next;
};

inline constexpr int NAD_LEGACY_BUILTIN = 0;
inline constexpr int NAD_LEGACY_OLD_FILE = 1;
inline constexpr int NAD_LEGACY_LOCAL = 2;
inline constexpr int NAD_LEGACY_LOCAL_ID = 17;

// Activates the set the link of a position file names. An empty or missing
// link gives "Deutschland"; a name that is not installed gives "Deutschland"
// with the warning of Nad_Activate_Set.
int Nad_Read_Position_Link(FILE* file);

// 1 when the file holds the parameter block of an older program version; it
// is then read and matched against the known sets (see Nad_Legacy_Set_Name).
// 0 otherwise.
int Nad_Read_Legacy_Link(FILE* file);

// Name of the set the last old position was matched to: a set of the old
// combined annex file, "EC-Standardparameter", or "lokale Definitionen" when
// none matched. "*** unbekannt ***" when no set is known at all.
const char* Nad_Legacy_Set_Name(void);

// How the main program reads the set of a position: the parameter block of an
// older version when the file has one, otherwise the link. An old position
// whose own parameters differ from the set now in force gets a warning that
// names that set (in batch mode on the log instead of a box).
int Nad_Activate_Position_Set(FILE* file);

// The known sets in creation order (loads them once per run); null outside.
int Nad_Legacy_Set_Count(void);
const NadLegacySet* Nad_Legacy_Set_Entry(int i);
// Forgets the known sets, as at the start of a run.
void Nad_Reset_Legacy_Sets(void);
