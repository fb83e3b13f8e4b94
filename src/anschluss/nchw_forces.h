#pragma once
// The design force F_Ed each basic component of a side is checked against,
// from the side's design values: the flange forces of the beam, the shear of
// the web panel or the beam shear. Forces in N.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// F_Ed of basic component `component` in its load case (0, 1 or
// 2) on side (0 or 1) of the combination's results; 0 for a pair without a
// force and for null arguments. With a document and detail >= 1 writes
// "F╬\Ed╬r = … kN" (detail >= 2 with its formula), no line prefix and no
// line end: the caller's check line goes on.
double Nchw_Flange_Forces(int component, int load_case, const ConnectionModel* model, int side,
                          const CombinationResults* results, OliDoc* doc, int detail);

// The force of each kind of component, as Nchw_Flange_Forces describes it;
// the rows of the component table name them, and Nchw_Flange_Forces finds
// them through the rows.
using NchwForce = double(int component, int load_case, const ConnectionModel* model, int side,
                         const CombinationResults* results, OliDoc* doc, int detail);
NchwForce Nchw_Force_Web_Panel, Nchw_Force_Column_Web_Compression, Nchw_Force_Tension_Flange, Nchw_Force_Bolted_Tension,
    Nchw_Force_Beam_Compression, Nchw_Force_Plate, Nchw_Force_Bolt_Rows_Shear, Nchw_Force_Layer, Nchw_Force_Welds,
    Nchw_Force_Haunch;
