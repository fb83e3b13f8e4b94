#pragma once
// Plate parts of the thin-walled model: chains of collinear lines between free
// edges and junctions, with their end supports, effective width and thickness.

struct DwqbLine;
struct DwqbNode;

// End-support codes (negated on every line of a part but its first).
inline constexpr int DWQB_PART_BOTH_FREE = 0;
inline constexpr int DWQB_PART_START_SUPPORTED = 1;  // end free
inline constexpr int DWQB_PART_END_SUPPORTED = 2;    // start free
inline constexpr int DWQB_PART_BOTH_SUPPORTED = 3;
inline constexpr int DWQB_PART_NONE = -2;  // a connecting line of the outline model

// Returns the number of parts.
int Dwqb_Plate_Parts(int with_outline, int second_variant);
// The line that continues the part of `first` at `node`, or null.
DwqbLine* Dwqb_Next_Part_Line(const DwqbLine* first, const DwqbLine* previous, const DwqbNode* node);
