#pragma once
// Warping of the line model: sectorial coordinates of every line end about the
// shear centre with zero mean, warping constant, sectorial products and the
// warping Wagner term.

// The driver calls it once the shear centre is known.
void Dwqb_Line_Model_Warping(void);

struct DwqbResultNode;

// Outline model: shifts the sectorial ordinates (element slots 0 and 1) of
// the part's elements so that they agree at the part's nodes; a chain that
// starts at a cut node (shear entry bit 0x10000) is matched at its far node.
// `flags` is not used.
void Calc_Part_Warping(DwqbResultNode* part, int flags);
