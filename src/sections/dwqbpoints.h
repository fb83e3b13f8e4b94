#pragma once
// The two stages of the thin-walled module that fill the stress-point table of
// the section model (sections/xspoints.h) after a calculation: eleven stations
// of three points on every plate part with their stresses per unit internal
// force, and the plate parts of the calculation's plate-part division. The
// parts are the lines listed in the exchange block, in that order.

// Codes of the two stages (beside the model error codes).
inline constexpr int DWQB_ERR_STRESS_POINTS = 10;  // a listed line is not in the model, or the list was cut
inline constexpr int DWQB_ERR_PLATE_PARTS = 11;

// 0 on success; DWQB_ERR_STRESS_POINTS (the points filled so far stay).
int Dwqb_Fill_Stress_Points(void);
// 0 on success (also without lines), DWQB_ERR_PLATE_PARTS.
int Dwqb_Fill_Plate_Parts(void);
