#pragma once
// The elastic normal stresses of a spliced beam's net section (the splice's
// bolt holes deducted) at its section points, for a normal force and a
// bending moment.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Modes: the beam of the side, or one web plate taken as a flat bar.
inline constexpr int SPLICE_STRESS_BEAM = 0;
inline constexpr int SPLICE_STRESS_WEB_PLATE = 1;

// side 0 (left beam, bolts_left) or 1 (right beam, bolts_right); N in N,
// tension positive; M_y in Nmm, positive for tension at the bottom. Holes of a
// flange with plates are deducted unless the flange's gross stress at
// mid-thickness is below -0.001 N/mm² (compression); web holes whenever the
// web plates are there. out: the stress of larger magnitude of points 1 and
// 2, of points 3 and 4 and of points 5 and 6 (the last two stay 0 for a flat
// bar). detail > 1 with intermediate prints the notes and the net section
// values, detail > 0 with intermediate the point stresses. 0 on success
// (also with N and M_y both zero: then all outputs 0), 1 for an unsupported
// profile (silently) or a net section that cannot be had. The model's
// profiles are not changed.
int Splice_Net_Section_Stresses(const ConnectionModel* m, int side, double out[3], double N, double M_y, int plate_mode,
                                OliDoc* doc, int detail, int intermediate);
