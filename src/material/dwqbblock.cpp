// Exchange block of the thin-walled calculator and its switches.

#include "material/dwqbblock.h"

// The block starts as a reset leaves it: no section, no options, no values.
DwqbSectionBlock g_dwqb_section = {
    " ", -1, -1, -1, 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, 0, {}, 0, 0, 0,
};

int& g_dwqb_plastic_enabled = g_dwqb_section.g_dwqb_plastic_enabled;
int& g_dwqb_thick_moments = g_dwqb_section.g_dwqb_thick_moments;
