#pragma once
// Point groups (the bolts of a splice plate, optionally weighted): their
// section properties and the elastic distribution of in-plane forces and a
// torsional moment over the points; and the epsilon factor of EN 1993. Both
// write their derivation into the printout when given a document and only
// compute with a null one. Forces in N, moments in Nmm, lengths in mm,
// strengths in N/mm². The caller's arrays are only read.

#include "platform/kvrogrft.h"

// A group as callers keep it: n points y[n], z[n] with optional weights w[n]
// (null: weight 1 each). The routines take the four as separate arguments.
struct PointGroup {
  int n;
  const double* y;
  const double* z;
  const double* w;
};

// Centroid (y_s, z_s), A' = sum of weights, S_yy = sum w (y - y0)^2,
// S_zz = sum w (z - z0)^2 and I_p = S_yy + S_zz about the reference point:
// the centroid for mode 0, the origin for mode 1, (y_ref, z_ref) otherwise.
// n <= 0 gives zeros. Every output pointer may be null.
void Point_Group_Properties(int n, const double* y, const double* z, const double* w, double* y_s, double* z_s,
                            double* A, double* S_zz, double* S_yy, double* I_p, int mode, double y_ref,
                            double z_ref);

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
