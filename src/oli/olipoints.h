#pragma once
// The elastic distribution of in-plane forces and a torsional moment over the
// points of a group (core/pointgroup.h), and the epsilon factor of EN 1993.
// Both write their derivation into the printout when given a document and
// only compute with a null one. Forces in N, moments in Nmm, lengths in mm,
// strengths in N/mm². The caller's arrays are only read.

#include "core/pointgroup.h"
#include "platform/olidocfwd.h"

// Distributes V_y, V_z acting at (y_F, z_F) and M_x over the points; mode 1
// carries the moment by the y distances only, mode 2 by the z distances only.
// point >= 0 returns that point's force and its components in T_y, T_z;
// point -1 (or a null T_y or T_z) returns the largest point force. residual
// (optional) receives the moment the group cannot carry (no inertia), else 0.
// level > 0 with mode 0 prints the group's properties before the result.
double Point_Group_Max_Force(int n, const double* y, const double* z, const double* w, double V_y, double V_z,
                             double M_x, double y_F, double z_F, int point, int mode, double* T_y, double* T_z,
                             double* residual, OliDoc* doc, int level);

// epsilon = sqrt(235/f_y * E/210000); E below 0.001 counts as 210000, f_y below
// 0.001 gives 0. With doc the derivation is written into the running line.
double Epsilon_Factor(double f_y, double E, OliDoc* doc);
