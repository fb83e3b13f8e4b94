#pragma once
// Per-line resultants of the last outline-model calculation: one record per
// plate element with its geometry and its shares of a unit V_y, V_z and
// torque and of the warping shear flow (arc lines also as straight pieces),
// in one growable block with the totals about the shear centre; the shares
// are corrected so that they add up to the unit forces.

#include "sections/dwqbres.h"

struct DwqbShearEntry;
struct DwqbLine;

// One block: the header, then `capacity` records.
struct DwqbLineResultants {
  DwqbLineResultant* items;  // the records, right after the header
  int count;
  int capacity;
  int cell_count;      // of the calculation that filled the records
  double ref_y, ref_z;  // shear centre
  // Σvy_y, Σvz_y, Σc_y, Σt_y, Σvy_z, Σvz_z, Σc_z, Σt_z, the moments of the
  // V_y, V_z and warping shares about the reference point, four zeros, and
  // the torque of the unit-torque shares.
  double totals[DWQB_RESULTANT_TOTALS];
};

// Shares within this of the unit forces are left as they are.
inline constexpr double DWQB_RESULTANT_TOLERANCE = 1e-5;

// (Re)builds the array for the current result tree with room for at least
// `minimum` records; *slot is the caller's array, reused when large enough,
// and receives the block in use (null after an allocation failure). 1 on
// success, 0 when memory is short, the walk failed or slot is null.
int Dwqb_Build_Line_Resultants(DwqbLineResultants** slot, int minimum);
// Sorts by line id; returns count (0 for null).
int Dwqb_Sort_Line_Resultants(DwqbLineResultants* array);
// Frees the pieces of every record and the block; null-safe.
void Dwqb_Free_Line_Resultants(DwqbLineResultants* array);
// Frees the pieces of one record and clears its pointer.
void Dwqb_Free_Resultant_Pieces(DwqbLineResultant* record);

// Fills the (cleared) record for the line, with its arc pieces; returns 1.
int Dwqb_Fill_Line_Resultant(const DwqbLine* line, DwqbLineResultant* record);
// Clears the record (when given) and fills it; 0 for a null line.
int Dwqb_Clear_And_Fill_Line_Resultant(const DwqbLine* line, DwqbLineResultant* record);
// Entry step of the builder's walk; `array` is a DwqbLineResultants. 0 when
// the array is full, which stops the walk.
int Dwqb_Line_Resultant_Step(DwqbShearEntry* entry, void* array);
