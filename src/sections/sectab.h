#pragma once
// The section values of the profile file's sections as the build computed
// them ("PROFIL.VAL" beside "PROFIL", written by tools/sectabgen): for each
// section the values its computation gives under each law of the default
// steel, keyed by the bytes of the section's own fields and of the
// calculator's settings. A section whose fields or settings differ from
// every entry (an edited profile, another program state) is not found and
// is computed.

#include <array>
#include <cstdint>
#include <vector>

#include "sections/valueskey.h"
#include "sections/xmasque.h"

inline constexpr char SECTAB_FILE_NAME[] = "PROFIL.VAL";

// What a computation of a profile's values leaves in its record (the fields
// that are kept: A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha,
// W_pl_y, W_pl_z, d_w, c_fo, c_fu, U, A_vy, A_vz) and its result.
inline constexpr int SECTAB_FIELDS = 19;
inline constexpr int SECTAB_FIELD_W_PL_Y = 11;
struct SectionValueSet {
  double fields[SECTAB_FIELDS];
  int32_t symmetric;
  int32_t result;
  int32_t refused;
  int32_t spare;
};

using SectabLaw = std::array<double, XMASQUE_PARAM_COUNT>;

// One section: its key, the law its computation makes while none is made
// (-1: it makes none) and its values under each law of its block (one set
// when the block has no laws).
struct SectabSection {
  std::vector<unsigned char> key;
  int32_t own_law = -1;
  std::vector<SectionValueSet> values;
};

// The sections computed under one set of settings. Without laws the values
// do not depend on the default steel (no plastic solve among them).
struct SectabBlock {
  std::vector<unsigned char> settings;
  std::vector<SectabLaw> laws;
  std::vector<SectabSection> sections;  // every key of one length
};

struct SectabTable {
  std::vector<SectabBlock> blocks;
};

// What a look-up found: the values, and whether the section's computation
// would have made the default steel's law (while none was made) and which.
struct SectabFound {
  SectionValueSet values;
  bool makes_law;
  SectabLaw made_law;
};
// The values stored for the section's key in the block of the settings,
// under the law made so far (null: none yet). False when the data folder
// holds no usable table or nothing in it fits.
bool Sectab_Find(const ValuesKey& section, const ValuesKey& settings, const double* law, SectabFound* found);
// How many look-ups found their values since the process started.
int Sectab_Hits(void);

// Writes the table (each block's sections sorted by key) under a temporary
// name beside path and renames it over path; 0 on failure.
int Sectab_Write(const char* path, SectabTable table);
