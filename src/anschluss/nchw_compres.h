#pragma once
// The resistance F_Rd of one basic component at one force position of a
// side, from what the component driver stored in the side's results: the
// row values of the tension components turned into one force through the
// rows' lever arms (with the group limit of EN 1993-1-8 6.2.7.2(8) and the
// bolts' tension resistance as the row limit), the bolt rows in shear and
// in bearing averaged per shear row. Forces in N.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// A row limit below this stands for none.
inline constexpr double COMPONENT_NO_LIMIT = 1e20;

// F_Rd of component n at position p (0, 1, 2) of side (0 or 1);
// 0 when the component was not computed for the side, for a pair without a
// resistance and for null arguments. With a document writes the line
// "F╬\Rd╬r = … kN" (no line end) when F_Rd exceeds 0.001 N; detail
// (the printout's intermediate results) adds the group table of
// component 5.
double Nchw_Component_Resistance(int n, int p, const ConnectionModel* model, int side, const SideResults* results,
                                 OliDoc* doc, int detail);

// The resistance of each kind of component, as Nchw_Component_Resistance
// describes it; the rows of the component table name them, and
// Nchw_Component_Resistance finds them through the rows.
using NchwResistance = double(int n, int p, const ConnectionModel* model, int side, const SideResults* results,
                              OliDoc* doc, int detail);
NchwResistance Nchw_Resistance_Web_Panel, Nchw_Resistance_Column_Web_Compression, Nchw_Resistance_Column_Web_Tension,
    Nchw_Resistance_Column_Flange, Nchw_Resistance_End_Plate, Nchw_Resistance_Flange_Cleat,
    Nchw_Resistance_Beam_Compression, Nchw_Resistance_Beam_Web_Tension, Nchw_Resistance_Plate,
    Nchw_Resistance_Bolts_Tension, Nchw_Resistance_Bolts_Shear, Nchw_Resistance_Bearing, Nchw_Resistance_Layer,
    Nchw_Resistance_Welds, Nchw_Resistance_Haunch;
