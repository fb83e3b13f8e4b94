#pragma once
// The cross-section of a weld between two plates in the printout's
// drawings: the weld triangles on one or both sides of the joint with their
// throat or leg dimensions, and the two plates with an optional filler
// plate, their number labels and thickness dimensions. Both read a weld
// geometry and change nothing in it.
//
// Plate 1 lies on the positive-y side of its face y = y0; plate 2 (t2)
// stands on the negative side and leans left by the weld angle (mirrored
// about x = x0 for the side selector 2). A filler of thickness D may lie
// between the end of plate 2 and plate 1.

#include "elements/weld.h"
#include "platform/olidocfwd.h"

// Side selectors.
inline constexpr int WELDDRAW_BOTH = 0;
inline constexpr int WELDDRAW_LEFT = 1;
inline constexpr int WELDDRAW_RIGHT = 2;  // the arrangement mirrored

// One weld triangle with its root at (xr, yr): kind 0 (throat dimension)
// or 2 (leg dimension), any other kind nothing. w is the leg along the
// face, h the depth below it, f the apex's offset back towards the root,
// (g, k) the throat foot's offsets from the face point.
void Elemdraw_Weld_Triangle(int left, int kind, int no_leg_dimension, double s, double xr, double yr, double w,
                            double h, double f, double g, double k, int turned, int with_dimension,
                            int outline_only);
// The weld triangles of the joint; other_side_outline adds the other side's
// welds as outlines. The document is not used.
void Elemdraw_Weld_Section(OliDoc* document, double s, double x0, double y0, const WeldGeometry* weld, int side,
                           double D, double t2, int other_side_outline);
// The plates with labels and thickness dimensions: d1 and d3 are x
// positions, d2 a y position of dimension lines. Document, s and d4 are not
// used.
void Elemdraw_Welded_Plates(OliDoc* document, double s, double x0, double y0, const WeldGeometry* weld, int side,
                            double D, double t1, double t2, int label1, int label2, double d1, double d2, double d3,
                            double d4);
// The extent of what Elemdraw_Welded_Plates draws about (x0, y0).
void Elemdraw_Welded_Plates_Extent(const WeldGeometry* weld, int side, double D, double t1, double t2, double* x_min,
                                   double* x_max, double* y_min, double* y_max);
