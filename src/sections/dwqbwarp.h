#pragma once
// Warping of the line model: sectorial coordinates of every line end about the
// shear centre with zero mean, warping constant, sectorial products and the
// warping Wagner term.

// The driver calls it once the shear centre is known.
void Dwqb_Line_Model_Warping(void);
