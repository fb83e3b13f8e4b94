#pragma once
// The EN 1990 factors of a national-annex set: partial factors for actions and
// combination factors psi for buildings and for road, pedestrian and railway
// bridges, with their section "#EC0" of the set file and their printout.

#include <cstdio>

#include "platform/olidocfwd.h"

struct NadEc0Block {
  int version;                    // layout of the section last read: 0 defaults, 2 without number, else read
  double building_gamma[4][7][2];  // situation (persistent, accidental, earthquake, serviceability), action, sup/inf
  double building_psi[12][4];      // psi0, psi1, psi2, psi2 of the earthquake situation
  double bridge_gamma[4][15][2];
  double road_bridge_psi[14][3];
  double footbridge_psi[7][3];
  double rail_bridge_psi[31][3];   // psi1 of rows 0, 1 and 8 is printed as the letter a
  double rail_track_factor[3];     // a for 1, 2 and 3 or more loaded tracks
};

// Layout version the writer produces.
inline constexpr int NAD_EC0_VERSION = 5;

void Nad_Ec0_Defaults(NadEc0Block* block);
void Nad_Ec0_Write(FILE* file, const NadEc0Block* block);
// in_set_file 1: the stream stands behind the "#EC0" marker; 0: the entry of
// the old combined file, searched from its key line " Lastfaktoren" up to the
// next "#NAD". Returns 1 when the body was read as far as its layout goes,
// 0 when it was missing or ended early (what was not read keeps its value).
int Nad_Ec0_Read(FILE* file, NadEc0Block* block, int in_set_file);
// 1 when any factor differs by more than 0.0001.
int Nad_Ec0_Compare(const NadEc0Block* a, const NadEc0Block* b);
// Copies the factors, not the version.
void Nad_Ec0_Copy(NadEc0Block* dst, const NadEc0Block* src);

// The factors of the set in force as printout tables: buildings and bridges,
// each when the running program shows that rule of EN 1990.
void Nad_Ec0_Print(OliDoc* doc);

// Row texts of the printout (and of the sheet that edits the block).
extern const char* const g_nad_ec0_building_actions[7];
extern const char* const g_nad_ec0_building_psi_actions[12];
extern const char* const g_nad_ec0_building_psi_categories[12];
extern const char* const g_nad_ec0_bridge_actions[15];
extern const char* const g_nad_ec0_road_bridge_actions[14];
extern const char* const g_nad_ec0_footbridge_actions[7];
extern const char* const g_nad_ec0_rail_bridge_actions[31];
