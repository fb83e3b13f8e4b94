#pragma once
// The profile of a joint part in the printout: library name or parametrised
// dimensions, rolled with its radii or welded with its throats, optionally
// its section values and its material.

#include "platform/kvrogrft.h"
#include "sections/profile.h"

// Print modes.
inline constexpr int PROFILE_PRINT_MATERIAL = 0x1;        // the material at the end
inline constexpr int PROFILE_PRINT_MATERIAL_FLAGS = 0x6;  // handed on to Material_Print

// detailed: the dimension block (every caller passes 1); with_values: the
// dimension block of a library profile and the section values, for which the
// record is validated again with the plastic moduli.
void Profile_Print(ProfileRecord* profile, OliDoc* report, int detailed, int with_values, int mode);
