#pragma once
// Convex hull of the strain limits of a general cross section and the limit
// strain planes read from it. In the section frame a plane is e(y) = e0 + k y
// with k >= 0; every section point bounds e from below (its compressive
// limit), steel-type points also from above (their tensile limit). The
// admissible planes lie above the upper hull of the lower bounds (hull 1)
// and below the lower hull of the upper bounds (hull 2); the limit planes
// support them: t = 0 a uniform strain on hull 1, t = 16 the diagonal that
// touches both, t = 33 a uniform strain on hull 2.

#include "sections/xmasque.h"

struct XmasqueHullPoint {
  double y;      // frame coordinate
  double bound;  // limit strain less the prestrain at the point (per mille)
  const XmasqueNode* node;  // null for the pivot point
  const XmasqueGroup* group;
};

// One allocation: the record, then the two point lists and the two slope lists.
struct XmasqueHull {
  double angle;  // frame angle the hull was built for
  XmasqueHullPoint* lower;
  XmasqueHullPoint* upper;
  double* lower_slopes;  // U + 1: slope entering each vertex of hull 1
  double* upper_slopes;
  double slope_0, slope_16, slope_33;
  int capacity;
  int count_1, count_2;
  int top_1;        // highest vertex of hull 1; -1 without groups
  int diagonal_1;   // vertex of hull 1 on the diagonal; -1 when none
  int diagonal_2;   // vertex of hull 2 on the diagonal; -1 when none
  int top_2;        // vertex of hull 2 that a uniform strain touches (its lowest bound); -1 when none
};

// Builds the hull for the current frame angle of the prepared section; sets
// flag 0x800. 0 for a null section, no memory, a missing item.
int Convex_Hull(XmasqueSection* section);
int Xmasque_Update_Hull(XmasqueSection* section);
// request = (angle offset a, domain parameter t); out = (a, e0, k, 0). A hull
// that could not be built gives (a, 0, 0, 0) and 0.
int Xmasque_Limit_Strain_Plane(XmasqueSection* section, const double request[2], XsintegVector4* out);
