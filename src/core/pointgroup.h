#pragma once
// Point groups (the bolts of a splice plate, optionally weighted) and their
// section properties; the force distribution with its printout is
// oli/olipoints.h. Lengths in mm. The caller's arrays are only read.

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

// Weight of point i: w[i], or 1 without weights.
inline double Point_Group_Weight(const double* w, int i) { return w ? w[i] : 1.0; }
