#pragma once
// The flange angles of a bolted flange-angle side: the section along the
// beam through column flange, angle and beam flange, and the view onto the
// angle along the beam axis. With a document both stand on a band of their
// own; without one only the angle with its bolts and packing is drawn into
// the open block at (x0, y0).

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

inline constexpr int ANGLE_DETAIL_SECTION = 2;
inline constexpr int ANGLE_DETAIL_FRONT = 4;
inline constexpr int ANGLE_DETAIL_LOWER = 8;  // the angle at the lower beam flange

// The width used by the section view on the page (cm), 0 when it drew none
// (side kind other than flange angles, no usable extent or scale).
double Draw_Flange_Angle_Details(int fill_colour, int fill_pattern, const ConnectionModel* model, double x0,
                                 double y0, double u, int side, OliDoc* doc, int flags);
